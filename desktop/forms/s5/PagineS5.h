#pragma once
// The layout of the S5 windows' pages: a tab page whose panels scroll when
// they do not fit, rows of a caption and its controls inside a panel, the
// boxes of short codes and their combos, and strips of option buttons; the
// panels the three S5 windows lay out alike (A, C3) and the INPS employer
// number's check they share.

#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QString>
#include <QVBoxLayout>

#include <initializer_list>

namespace pagineS5 {

// The column of panels of a tab; the panels are created in its widget
// (colonna->parentWidget()).
QVBoxLayout* pagina(ui::SSTab& schede, int scheda);

// Rows of a panel: a caption, then its controls side by side; the last
// control of a row takes the room left.
class Righe {
public:
    explicit Righe(QWidget* contenitore);
    Righe& riga(const QString& didascalia, std::initializer_list<QWidget*> controlli);
    // A control or a strip across the whole row.
    Righe& intera(QWidget* w);

private:
    QGridLayout* griglia_;
    int riga_ = 0;
};

// A box for a code of that many characters, and the combo of its table.
ui::TextBox* casellaCodice(QWidget* genitore, int caratteri);
ui::ComboBox* comboCodice(QWidget* genitore);
// A box for a date (dd/mm/yyyy).
ui::TextBox* casellaData(QWidget* genitore);
// Controls side by side, left aligned. As a group of options of their own
// (gruppo) they sit in a borderless picture box; otherwise in a plain strip
// whose options belong to the frame around it.
QWidget* striscia(QWidget* genitore, std::initializer_list<QWidget*> controlli, bool gruppo = false);

// The rows of panel A: chamber and REA number, INPS office, employer number.
Righe righeEstremi(QWidget* riquadro, ui::TextBox* sigla, ui::TextBox* rea, ui::TextBox* sede, ui::ComboBox* sedi,
                   ui::TextBox* matricola);
// The rows of panel C3: the date, the three reasons (options of the panel),
// the cessation code and its combo.
Righe righeCancellazioneAgricola(QWidget* riquadro, ui::TextBox* data, std::initializer_list<QWidget*> motivi,
                                 ui::TextBox* causale, ui::ComboBox* causali);

// The INPS employer number's check as its box is left: a number
// VerificaMatricolaINPS refuses shows "Codice Matricola INPS non corretto.";
// true keeps the focus in the box. An empty box passes.
bool matricolaINPSRifiutata(const ui::TextBox& matricola);

// The free descriptions of those boxes cleaned before a save (trasformaTesto,
// line breaks kept, its own notice when characters were replaced).
void pulisciDescrizioni(ui::ControlArray<ui::TextBox>& caselle, std::initializer_list<int> indici);

}  // namespace pagineS5
