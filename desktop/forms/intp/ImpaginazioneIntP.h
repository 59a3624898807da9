#pragma once
// Layout helpers of the INT P windows: panels laid out as rows of a caption
// and its controls, code boxes sized to their code, code combos, hidden
// carriers, rows of option buttons.

#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QString>

#include <initializer_list>

namespace intp {

// Rows of a grid layout in a container: a caption in column 0, then the
// controls side by side; the last control of a row takes what is left.
class Righe {
public:
    explicit Righe(QWidget* contenitore, int colonne = 6);
    Righe& riga(const QString& didascalia, std::initializer_list<QWidget*> controlli);
    // A row whose caption is the given label (a label the window names).
    Righe& riga(ui::Label* didascalia, std::initializer_list<QWidget*> controlli);
    // A widget across the whole row.
    Righe& intera(QWidget* w);
    QGridLayout* layout() const { return g_; }

private:
    void controlli(std::initializer_list<QWidget*> controlli);
    QGridLayout* g_;
    int colonne_;
    int r_ = 0;
};

// A box for a code of that many characters.
ui::TextBox* casellaCodice(QWidget* genitore, int caratteri);
// The combo of a code field ("DESCRIPTION [CODE]"), a drop-down list.
ui::ComboBox* comboCodice(QWidget* genitore);
// A hidden text box (a stored value shown by other controls, a key).
ui::TextBox* nascosta(QWidget* genitore);
// A row of widgets without margins, left aligned.
QWidget* fila(QWidget* genitore, std::initializer_list<QWidget*> controlli);
// A row of controls in a borderless frame of their own: option buttons that
// exclude each other (the frame is their container), cleared and locked with
// the frame around it.
ui::Frame* gruppo(QWidget* genitore, std::initializer_list<QWidget*> controlli);
// A fixed text that wraps.
ui::Label* testoFisso(QWidget* genitore, const QString& testo);
// A frameless scroll area in genitore showing contenuto (a tab too tall for
// the window).
QScrollArea* scorrevole(QWidget* genitore, QWidget* contenuto);

}  // namespace intp
