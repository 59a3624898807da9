#pragma once
// The windows of the INT S family for the window factory (RegistroFinestre.h).

#include "desktop/framework/RegistroFinestre.h"

// "frm_14_ModuloINTS": form INT S.
void registraFinestre_ints(RegistroFinestre& r);
