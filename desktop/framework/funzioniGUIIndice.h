#pragma once
// The index of filings and the reconfiguration of the shared database: with
// the network component, the component shows its configuration and leaves
// the workstation id and the database path in the active profile ("Percorsi":
// ID_POSTAZIONE, PATH_DB_ZELVO); a new path moves the program to that database
// and refills the index of filings.

#include "platform/com/Oggetto.h"
#include "platform/dao/Dao.h"
#include "platform/ui/FlexGrid.h"

#include <QString>

namespace funzioniGUI {

// Calls the component's ApriConfigurazione, takes idPostazione from the
// profile and, when PATH_DB_ZELVO differs from percorsoDB (exactly), sets it
// and reconnects: a failed reconnection ends the program (the shell's entry
// point); after a successful one every loaded frm_1_Indice is activated,
// emptied (header kept) and filled from the index again.
void ApplicaConfigurazioneRete(const com::ObjectPtr& componente);
// The index of filings without its ordering: one row per filing through its
// base form, with its legal form's description (empty when the code is in
// neither legal-form table); filings whose base form is "Concordato
// fallimentare" are left out.
QString QueryIndicePratiche();
// The index, newest filing first, as a snapshot of dbZelvo.
void ApriIndicePratiche(dao::RecordsetPtr& rs);
// Empties a grid to one row; mantieniIntestazione keeps the texts of row 0.
void SvuotaGriglia(ui::FlexGrid& griglia, bool mantieniIntestazione);

}  // namespace funzioniGUI
