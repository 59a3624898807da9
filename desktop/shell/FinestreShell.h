#pragma once
// Hands the start-up and the main window the frame's own windows through
// their entry points (PuntiDiIngresso): the configuration window, the
// version notice in its start-up form and the stored-message window. An entry
// point already filled (a test's own) is left as it is.

namespace FinestreShell {

void installa();

}  // namespace FinestreShell
