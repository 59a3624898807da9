#pragma once
// The windows of the UL family for the window factory (RegistroFinestre.h).

#include "desktop/framework/RegistroFinestre.h"

// "frm_33_ModuloUL_Iscrizione", "frm_33_ModuloUL_Modifica" and
// "frm_33_ModuloUL_Cessazione": form UL of kind 1, 2 and 3.
void registraFinestre_ul(RegistroFinestre& r);
