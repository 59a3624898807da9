#pragma once
// The registry windows joining the program: installs the person registry as
// the shared person window (FinestreCondivise.h) that the automation library
// opens for other programs (clsAnagraficaPersone) and the form framework
// opens for choosing a person (SceltaPersone), so that it no longer answers
// 429. Called once at start-up.

namespace registro {

void installaFinestreRegistro();

}  // namespace registro
