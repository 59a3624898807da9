#pragma once
// The program's frame and the filing workbench joined at start-up: the
// workbench opens the filings of the index, of "/p" and "/a" and of the
// new-filing wizard, "Nuova..." starts the wizard, and the workbench reaches
// the frame's log, index and stored messages through its entry points.

namespace CollegamentoPratiche {

// Fills the entry points (run once, before Avvio::Main), those of
// installaValidazioneEUscita included.
void installa();

// The validation engine and the output behind the workbench's and the
// frame's entry points: the output run's gate, the cover sheet, the previews,
// the states of produced filings and their legend, the panel lists of
// imported filings. An entry point is filled only here.
void installaValidazioneEUscita();

}  // namespace CollegamentoPratiche
