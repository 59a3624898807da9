#pragma once
// What the three S5 windows share: their identity, and their pages over the
// layout kit: a tab page whose panels scroll
// when they do not fit and keep their own height, the date boxes, the panel
// rows the three S5 windows lay out alike (A, C3) and the INPS employer
// number's check they share.

#include "desktop/framework/FormModulo.h"
#include "desktop/framework/Impaginazione.h"
#include "platform/ui/Ui.h"

#include <QString>
#include <QVBoxLayout>

#include <initializer_list>

namespace pagineS5 {

// What the window of each kind is (1 start, 2 change, 3 cessation): one
// MODULO_S5 row of form "C", its caption, help page, notes and closing
// question; the start and change windows run the queued grid deletions with
// the row (after it, before it), the start window drops them at a reload.
// The cessation window's clearing forgets a panel's field data also when
// the panel is not to be filled.
FormModulo::Identita identita(int tipo);

// The column of panels of a tab; the panels are created in its widget
// (colonna->parentWidget()); the room left stays under them.
QVBoxLayout* pagina(ui::SSTab& schede, int scheda);

// A box for a date (dd/mm/yyyy).
ui::TextBox* casellaData(QWidget* genitore);

// The panel's clearing button, at the right end of a line of its own.
void svuota(impaginazione::Pagina& righe, ui::CommandButton* pulsante);

// The rows of panel A: chamber and REA number, INPS office, employer number.
impaginazione::Pagina righeEstremi(QWidget* riquadro, ui::TextBox* sigla, ui::TextBox* rea, ui::TextBox* sede,
                                   ui::ComboBox* sedi, ui::TextBox* matricola);
// The rows of panel C3: the date, the three reasons (options of the panel),
// the cessation code and its combo.
impaginazione::Pagina righeCancellazioneAgricola(QWidget* riquadro, ui::TextBox* data,
                                                 std::initializer_list<ui::OptionButton*> motivi,
                                                 ui::TextBox* causale, ui::ComboBox* causali);

// The INPS employer number's check as its box is left: a number
// VerificaMatricolaINPS refuses shows "Codice Matricola INPS non corretto.";
// true keeps the focus in the box. An empty box passes.
bool matricolaINPSRifiutata(const ui::TextBox& matricola);

}  // namespace pagineS5
