#pragma once
// Grid panels: a panel of repeated rows ("occorrenze") shown as a flex grid
// with a detail frame of bound controls beside it and four buttons. Row 0 of
// the grid is the header, column 0 the marker column ("X" deleted, "!"
// invalid, ">" current, "?" in the header while a row is added), column 1
// the row's key in its child table.
//
// The row mode of a panel (a Long kept by the window): 0 no row in progress,
// 1 a new row is being entered, 2 the row was stored.
//
// States of one panel (buttons Aggiungi, Cancella, Salva, Annulla):
// browsing: grid enabled, on/on/off/off, detail frame disabled;
// new row: grid disabled, all off (the window's Annulla on), frame enabled and
// empty; editing: grid disabled, off/off/on/on, frame enabled.
//
// No handler of its own: database errors reach the calling window.

#include "core/common/commonFlexGrid.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/funzioniGUI.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"

#include <QList>
#include <QString>
#include <QStringList>

// The four buttons of one grid panel.
struct PulsantiGriglia {
    ui::CommandButton* Aggiungi = nullptr;
    ui::CommandButton* Cancella = nullptr;
    ui::CommandButton* Salva = nullptr;
    ui::CommandButton* Annulla = nullptr;
};

namespace funzioniGUI {

// Cuts the grid to its header and fills it from the query (read only), one
// row per record with a blank marker cell; with evidenzia the invalid rows
// are marked from the validation report. The button is disabled when the
// query has no row, enabled otherwise.
void CaricaGrigliaOccorrenze(const QString& sql, ui::FlexGrid& griglia, long idPratica, long idModulo, int riquadro,
                             ui::CommandButton* pulsante, bool evidenzia, int campoZ);
// Browsing state for a panel to compile (datiGriglia from the grid or the
// second grid); the detail frame is disabled in any case, and its controls
// follow the frame.
void ImpostaGrigliaRiquadro(int riquadro, ListaRiquadri& lista, ui::Form& form, ui::FlexGrid& griglia,
                            const PulsantiGriglia& pulsanti, ui::Frame& dettaglio, ui::FlexGrid* secondaGriglia);
// Starts a new row: 1, or 0 (after "Non è possibile aggiungere più di N
// occorrenze!", with the icon iconaLimite) when massimo is above 0 and that
// many rows not marked deleted are there (with contaEliminate, that many
// rows, marked deleted or not).
long AggiungiOccorrenza(ui::Form& form, ui::FlexGrid& griglia, const QList<commonFlexGrid::ColonnaGriglia>& colonne,
                        ui::Frame& dettaglio, const PulsantiGriglia& pulsanti, ui::CommandButton* extra,
                        bool& caricamento, int massimo, int iconaLimite = 0, bool contaEliminate = false);
// Stores the detail row: a new one (key 0) in row mode 1, otherwise the row
// whose key stands in column colonnaChiave of the current row. Nothing, and
// false, when no visible detail control holds a value.
bool SalvaOccorrenza(ui::Form& form, ui::FlexGrid& griglia, ui::Frame& dettaglio, const ListaInfoControlli& lista,
                     const QString& campoChiave, long colonnaChiave, ui::CommandButton* aggiungi,
                     ui::CommandButton* cancella, long& modalita);
// Drops the edit: the detail shows the current row again, browsing state.
void AnnullaOccorrenza(ui::Form& form, ui::FlexGrid& griglia, const QList<commonFlexGrid::ColonnaGriglia>& colonne,
                       ui::Frame& dettaglio, const PulsantiGriglia& pulsanti, bool& caricamento);
// Deletes the current row after "Si vuole eliminare la riga evidenziata?":
// the statement runs at once, or joins inSospeso when one is given (a row
// without a key runs nothing); the row stays marked "X". True when a row
// was deleted. titolo: the question's title (empty: "Cancellazione occorrenza").
bool CancellaOccorrenza(const QString& sql, long idPratica, long idModulo, const QString& codiceModulo, int riquadro,
                        ListaRiquadri& lista, ui::Form& form, ui::Control* contenitore, ui::FlexGrid& griglia,
                        const PulsantiGriglia& pulsanti, bool validaSubito, ui::Frame* dettaglio,
                        QStringList* inSospeso, bool& caricamento, const QString& titolo = QString());
// The numbers of the rows marked deleted, in row order (an empty list when none).
QList<int> ElencaRigheEliminate(ui::FlexGrid& griglia);
void MarcaRigheEliminate(ui::FlexGrid& griglia, const QList<int>& righe);

}  // namespace funzioniGUI
