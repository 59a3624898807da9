#pragma once
// The cover sheet's hand-back of the output folder to the workbench. The
// validation gate is joined by the program (desktop/shell
// CollegamentoValidazione), the output's steps and windows by
// CollegamentoScarico. Run once at start-up.

namespace CollegamentoValidazioneScarico {

void installa();

}  // namespace CollegamentoValidazioneScarico
