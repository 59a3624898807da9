#pragma once
// The main window's network commands: "Configurazione &Rete" (the network
// component's own configuration, then the workstation and database path it
// left in the profile; refused while a new-filing window, the workbench or
// the configuration window is open), the operations of "Rete" that the
// component lists, and "Ripulisci db" of the pre-validation component. Each
// command creates its own network component and releases it at the end; an
// absent component makes the command do nothing.

class MDIFrm;

namespace ComandiRete {

void mnuReteConfigurazione_Click(MDIFrm& principale);
// The operation of item indice of mnuFunzioniRete.
void mnuFunzioniRete_Click(MDIFrm& principale, int indice);
void mnuRipulisciDB_Click();

}  // namespace ComandiRete
