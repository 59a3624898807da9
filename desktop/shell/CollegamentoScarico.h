#pragma once
// The filing output joined at start-up: the workbench's cover sheet, previews,
// produced-folder and earlier-outputs windows, the index's state refresh and
// legend, and the filing export of the main window and of silent mode.

namespace CollegamentoScarico {

// Fills the entry points that are still empty (run once, before Avvio::Main).
void installa();

}  // namespace CollegamentoScarico
