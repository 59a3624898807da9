#pragma once
// Hands the start-up and the main window the frame's own windows through
// their entry points (PuntiDiIngresso): the configuration window, the
// version notice in its start-up form and the stored-message window.

namespace FinestreShell {

void installa();

}  // namespace FinestreShell
