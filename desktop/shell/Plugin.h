#pragma once
// Plug-ins: outside components hooked into the main window without changing
// the program. plugin.config in the program folder lists them: every element
// "plugin" (anywhere, in document order) with the children "nome" (the
// caption of its item under "Gestione semplificata"), "activex" and "classe"
// (the two parts of the component's identifier, joined by "."). A plugin
// element lacking one of the three is left out. A click creates the component
// and calls its Avvio with the connection text of the main database and the
// program folder.
//
// The registry import through the plug-in ("Importa da Zelvo") creates the
// component {88DAF0EF-0FF7-40FA-96E8-72A0FA538C31} and calls its operation
// ImportaAnagrafiche with the main database (by reference) and the product
// word ("Pirel" in the sibling edition, else "Zelvo").

class MDIFrm;

namespace Plugin {

// Builds the items of "Gestione semplificata" from plugin.config.
void CaricaMenuPlugin(MDIFrm& principale);
// Starts the plug-in of item indice of mnuPlugin.
void mnuPlugin_Click(MDIFrm& principale, int indice);
void ImportaAnagraficheDaPlugin();

}  // namespace Plugin
