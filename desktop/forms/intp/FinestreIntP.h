#pragma once
// The windows of the INT P family for the window factory (RegistroFinestre.h).

#include "desktop/framework/RegistroFinestre.h"

// "frm_13_ModuloIntP_modifica": form INT P, change and termination.
void registraFinestre_intp(RegistroFinestre& r);
