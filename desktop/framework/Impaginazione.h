#pragma once
// The layout kit of the program's windows (form windows, the registry's
// windows, wizards): pages of rows, each a caption and the controls side by
// side, one frame per panel, tab pages that scroll.
//
//   QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 2);  // tab 2, inside a scroll area
//   auto* r5 = fraRiquadro.add(5, new ui::Frame(p, "5 / SEDE"));
//   impaginazione::Pagina(r5)
//       .etichette(lbl, nLbl)                     // captions become lbl(nLbl++)
//       .riga("Stato", {&txtStato(0), &cmbStato(0)})
//       .riga("Comune", {&txt(42), &cmdCerca(2)}) // a closing button keeps its size, at the right
//       .intera(fraINPS);
//   impaginazione::colonna(p)->addWidget(r5);     // the page's column of panels
//
// A row's controls sit in one line after the caption column; the last one
// takes the rest of the row (Allarga::ultimo, the default), the first
// (Allarga::primo) or none (Allarga::nessuno: the row ends with a stretch).
// A command button closing a row of several controls keeps its size at the
// row's right end, and the control before it counts as the last. A box of
// limited width (a maximum width) never stretches.
// A page or frame given to Pagina gets its grid layout; give each container
// one Pagina. Windows keep their contents growing with their frame: a
// maximised child window stretches its pages.

#include "desktop/framework/PaginaScorrevole.h"
#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include <initializer_list>

namespace impaginazione {

enum class Allarga { ultimo, primo, nessuno };

class Pagina {
public:
    explicit Pagina(QWidget* contenitore);

    // The captions of the next rows become elements of etichette, numbered
    // from prossima (which advances).
    Pagina& etichette(ui::ControlArray<ui::Label>& etichette, int& prossima);
    // A row: the caption (none when it is a null QString; a Label named
    // "lbl" + nome when nome is given and no array is set) and the controls.
    Pagina& riga(const QString& didascalia, std::initializer_list<QWidget*> controlli,
                 Allarga allarga = Allarga::ultimo, const QString& nome = QString());
    // A row whose caption the window made itself (an element numbered out
    // of turn, say); nullptr for none.
    Pagina& riga(ui::Label* didascalia, std::initializer_list<QWidget*> controlli, Allarga allarga = Allarga::ultimo);
    // A widget or a layout across the whole row.
    Pagina& intera(QWidget* w);
    Pagina& intera(QLayout* l);
    // The rows stay at the top: what is left of the height goes below them.
    Pagina& chiudi();
    // The caption of the last row (nullptr when it had none).
    ui::Label* ultimaEtichetta() const { return ultima_; }
    QGridLayout* griglia() const { return griglia_; }
    QWidget* contenitore() const { return contenitore_; }

private:
    QWidget* contenitore_;
    QGridLayout* griglia_;
    int righe_ = 0;
    ui::ControlArray<ui::Label>* etichette_ = nullptr;
    int* prossima_ = nullptr;
    ui::Label* ultima_ = nullptr;
};

// The inner widget of tab `scheda`, inside a scroll area that fills the tab:
// a window whose pages are taller than the screen still fits (1366x768).
QWidget* paginaScorrevole(ui::SSTab& schede, int scheda);
// A part of a window that scrolls when the window cannot show it whole: a
// scroll area, placed in genitore, whose widget() takes the contents. The
// window grows to show them whole as far as the room around it allows (the
// main window's area for a child window, the screen for a top-level one);
// beyond, they scroll inside the window, and what the window holds outside
// this part (its own buttons) stays in view.
QScrollArea* parteScorrevole(QWidget* genitore);
// The vertical layout of a widget (made when it has none): a page's column
// of panels.
QVBoxLayout* colonna(QWidget* w);
// Panels side by side, sharing the width in the proportions given (equal
// when none are given).
QHBoxLayout* affiancati(std::initializer_list<QWidget*> riquadri, std::initializer_list<int> proporzioni = {});
// A line of controls: those of sinistra at the left, those of destra at the
// right (a panel's buttons: "Aggiungi", "Cancella" ... "Svuota il riquadro").
QHBoxLayout* fila(std::initializer_list<QWidget*> sinistra, std::initializer_list<QWidget*> destra = {});

// A label that names control (a row's caption, a unit after a box: "anni")
// greys with it: disabled whenever control is, enabled with it again. A row's
// caption gets this from riga; a label laid out by hand gets it here.
void grigiaConIlControllo(QWidget* etichetta, QWidget* controllo);

// w, named nome: a control made and named in one line.
template <class W>
W* nominato(W* w, const QString& nome) {
    w->setName(nome);
    return w;
}
// A text box named nome, limited to massimo characters (0: none).
ui::TextBox* nuovaCasella(QWidget* genitore, const QString& nome, int massimo, const QString& tooltip = QString());
// A drop-down list named nome.
ui::ComboBox* nuovaLista(QWidget* genitore, const QString& nome, const QString& tooltip = QString());
// The code box of a code field, as wide as `caratteri` characters, and its
// list (named when a name is given).
ui::TextBox* casellaCodice(QWidget* genitore, int caratteri, const QString& nome = QString());
ui::ComboBox* comboCodice(QWidget* genitore, const QString& nome = QString());
// A code box and its list are one Tab stop: Tab from the box goes past the
// list to the next field (what is typed there would otherwise pick another
// entry of the list); the list is chosen with the mouse. While the box is
// hidden, the list takes Tab in its place.
void unaFermata(ui::TextBox& codice, ui::ComboBox& lista);
// A hidden text box (a hidden value box, a key).
ui::TextBox* casellaNascosta(QWidget* genitore, const QString& nome = QString());
// A row of option buttons: as a group of their own (gruppo) inside a
// borderless picture box named nome; otherwise in a plain row whose options
// belong to the frame around it.
QWidget* rigaOpzioni(QWidget* genitore, std::initializer_list<ui::OptionButton*> opzioni, const QString& nome = QString(),
                     bool gruppo = false);

}  // namespace impaginazione
