#pragma once
// The windows of the S1 family for the window factory (RegistroFinestre.h).

#include "desktop/framework/RegistroFinestre.h"

// "frm_11_ModuloS1": form S1.
void registraFinestre_s1(RegistroFinestre& r);
