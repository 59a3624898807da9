#pragma once
// The validation engine joined at start-up for the program's frame: the help
// window writes its report through it (the workbench's gate, previews,
// progress window and a form's save are joined by the workbench's installer,
// CollegamentoValidazioneScarico).

namespace CollegamentoValidazione {

// Fills the entry points (run once, before Avvio::Main).
void installa();

}  // namespace CollegamentoValidazione
