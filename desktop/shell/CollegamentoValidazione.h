#pragma once
// The validation engine joined at start-up: the workbench's output gate and
// previews validate through it, the progress window runs a large filing's
// validation, the help window writes its report through it, and a form
// window's save validates that form alone.

namespace CollegamentoValidazione {

// Fills the entry points (run once, before Avvio::Main).
void installa();

}  // namespace CollegamentoValidazione
