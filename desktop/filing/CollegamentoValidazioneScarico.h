#pragma once
// The workbench joined to the validation engine and to the output: fills the
// entry points of the validation gate, the cover sheet and the previews
// (PuntiDiIngressoPratica.h) with the libraries below the workbench, and the
// cover sheet's hand-back of the output folder to the workbench. Run once at
// start-up; tests that drive the workbench alone leave the entry points
// empty or script them.

namespace CollegamentoValidazioneScarico {

void installa();

}  // namespace CollegamentoValidazioneScarico
