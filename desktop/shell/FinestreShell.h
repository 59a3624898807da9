#pragma once
// Hands the start-up and the main window the frame's own windows through
// their entry points: the configuration window, the version notice in its
// start-up form, the stored-message window and the report viewer's validation
// (PuntiDiIngresso); the option request and the information window for the
// filing workbench (PuntiDiIngressoPratica); the help viewer and the zoom for
// the form windows (PuntiDiIngressoModuli). An entry point already filled (a
// test's own) is left as it is.

namespace FinestreShell {

void installa();

}  // namespace FinestreShell
