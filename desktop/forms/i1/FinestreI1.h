#pragma once
// The windows of the I1 family for the window factory (RegistroFinestre.h).

#include "desktop/framework/RegistroFinestre.h"

// "frm_36_ModuloI1": form I1.
void registraFinestre_i1(RegistroFinestre& r);
