#pragma once
// Layout helpers of the individual-enterprise windows (I1, I2): panels laid
// out as rows of a caption and its controls, code boxes sized to their code,
// code combos, the narrow registry lists beside a name box, hidden value
// boxes, rows of widgets.

#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QString>

#include <initializer_list>

namespace impaginazione {

// Rows of a grid layout in a container: a caption in column 0, then the
// controls side by side; the last control of a row takes what is left.
class Righe {
public:
    explicit Righe(QWidget* contenitore, int colonne = 6);
    Righe& riga(const QString& didascalia, std::initializer_list<QWidget*> controlli);
    // A widget across the whole row.
    Righe& intera(QWidget* w);
    QGridLayout* layout() const { return g_; }
    int righe() const { return r_; }

private:
    QGridLayout* g_;
    int colonne_;
    int r_ = 0;
};

// A box for a code of that many characters.
ui::TextBox* casellaCodice(QWidget* genitore, int caratteri);
// The combo of a code field ("DESCRIPTION [CODE]"), a drop-down list.
ui::ComboBox* comboCodice(QWidget* genitore);
// A registry list beside a name box: only its button shows, its list opens
// wide.
ui::ComboBox* listaAnagrafica(QWidget* genitore);
// A list of fixed short values ("M", "F").
ui::ComboBox* listaFissa(QWidget* genitore, std::initializer_list<const char*> voci);
// A hidden text box (a stored value shown by other controls, a key).
ui::TextBox* nascosta(QWidget* genitore);
// A box for a date typed as text.
ui::TextBox* casellaData(QWidget* genitore);
// A row of widgets without margins, left aligned; the widgets are moved
// into it.
QWidget* fila(QWidget* genitore, std::initializer_list<QWidget*> controlli);
// A fixed text that wraps.
ui::Label* testoFisso(QWidget* genitore, const QString& testo);

}  // namespace impaginazione
