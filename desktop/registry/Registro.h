#pragma once
// The registry windows joining the program: installs the person registry as
// the window the automation library opens for other programs
// (clsAnagraficaPersone), so that it no longer answers 429. Called once at
// start-up.

namespace registro {

void installaFinestreRegistro();

}  // namespace registro
