#pragma once
// The program's frame and the filing workbench joined at start-up: the
// workbench opens the filings of the index, of "/p" and "/a" and of the
// new-filing wizard, "Nuova..." starts the wizard, and the workbench reaches
// the frame's log, index and stored messages through its entry points.

namespace CollegamentoPratiche {

// Fills the entry points (run once, before Avvio::Main).
void installa();

}  // namespace CollegamentoPratiche
