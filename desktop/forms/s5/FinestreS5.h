#pragma once
// The windows of the S5 family for the window factory (RegistroFinestre.h).

#include "desktop/framework/RegistroFinestre.h"

// "Frm_32_ModuloS5_iniz", "Frm_32_ModuloS5_modi", "Frm_32_ModuloS5_cess":
// form S5 of kind 1 (start), 2 (change), 3 (cessation).
void registraFinestre_s5(RegistroFinestre& r);
