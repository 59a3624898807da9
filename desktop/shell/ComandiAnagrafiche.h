#pragma once
// The main window's registry commands: "Anagrafiche" > "Imprese" and
// "Persone" > "Esplora" open the company and person registries for
// browsing, "Note" the notes archive for maintenance. Each window is modal
// and the command returns when it has closed.

namespace ComandiAnagrafiche {

void mnuAnagraficheImprese_Click();
void mnuAnagrafichePersone_Click();
void mnuNote_Click();

}  // namespace ComandiAnagrafiche
