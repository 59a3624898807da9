#pragma once
// The windows of the INT P family for the window factory (RegistroFinestre.h).

#include "desktop/framework/RegistroFinestre.h"

// "frm_13_ModuloIntP" (the single page), "frm_13_ModuloIntP_nomina" (appointment)
// and "frm_13_ModuloIntP_modifica" (change and termination): form INT P.
void registraFinestre_intp(RegistroFinestre& r);
