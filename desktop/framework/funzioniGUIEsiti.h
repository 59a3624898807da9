#pragma once
// The outcome of the last validation on a form window, read from the
// filing's validation report EsitiValidazione\<codiceZelvo>.xml under the
// program folder: a picture on the tabs of each panel (from the main window's
// image list ImageList1, see ImmaginiSegni.h), a yellow marker cell "!" on
// each invalid grid row, and the back colour and tool tip of the detail
// controls of the grid row in hand. A missing or unreadable report marks
// nothing and says nothing; other errors reach the calling window.
//
// Tab pictures: a reset puts picture 2 back on a tab of the mandatory family
// (2, 6, 7, 8) and takes any other picture away; marking a panel moves its
// tabs' pictures by the panel's outcome so that a tab shows the worst outcome
// of its panels (invalid over warnings over valid), keeping the mandatory
// family.

#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/funzioniGUI.h"
#include "platform/ui/Control.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"

#include <QString>

namespace funzioniGUI {

// The picture a tab takes (0 none, 1 to 9 as in ImmaginiSegni.h) when it
// shows immagineAttuale and one of its panels has the outcome valido ("1"
// valid, "2" warnings, "0" invalid; anything else leaves it).
int immagineEsito(int immagineAttuale, const QString& valido);

// Resets the tabs of the form and marks those of every panel of the list that
// is to compile.
void EvidenziaEsitoValidazione(long idPratica, long idModulo, const QString& codiceModulo, ui::Form& form,
                               const ListaRiquadri& lista);
// With attiva, marks the grid's rows (not those marked deleted) that the
// report finds invalid, for the panel and, when campoZ is not 0, that field;
// the grid's tool tip then tells whether some row was marked.
void EvidenziaOccorrenzeErrate(ui::FlexGrid& griglia, long idPratica, long idModulo, int riquadro, bool attiva,
                               int campoZ);
// Marks the detail controls of the grid's current row from its fields in the
// report.
void EvidenziaCampiOccorrenza(ui::FlexGrid& griglia, long idPratica, long idModulo, int riquadro,
                              const ListaInfoControlli& lista);
// After a grid row was stored or deleted: validates the form (the validation
// entry point) with contenitore hidden meanwhile, then marks that panel's
// tabs and the grid's rows again.
void ValidaRiquadroGriglia(long idPratica, long idModulo, const QString& codiceModulo, int riquadro,
                           const ListaRiquadri& lista, ui::Form& form, ui::FlexGrid& griglia,
                           ui::Control* contenitore);

}  // namespace funzioniGUI
