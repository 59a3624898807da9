#pragma once
// The windows of forms R, AA and TA for the window factory (RegistroFinestre.h).

#include "desktop/framework/RegistroFinestre.h"

// "Frm_35_ModuloR_InizioAtt", "Frm_35_ModuloR_ModAtt", "Frm_35_ModuloR_CessAtt"
// (form R by kind), "Frm_34_ModuloAA", "Frm_38_ModuloTA".
void registraFinestre_aa_r_ta(RegistroFinestre& r);
