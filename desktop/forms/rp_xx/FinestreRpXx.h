#pragma once
// The windows of the RP and XX family for the window factory
// (RegistroFinestre.h).

#include "desktop/framework/RegistroFinestre.h"

// "frm_60_Riepilogo": the summary of documents RP; "frm_50_ModuloXX": the
// free annotation XX.
void registraFinestre_rp_xx(RegistroFinestre& r);
