#pragma once
// The windows of the S2 family for the window factory (RegistroFinestre.h).

#include "desktop/framework/RegistroFinestre.h"

// "Frm_12_ModuloS2": form S2.
void registraFinestre_s2(RegistroFinestre& r);
