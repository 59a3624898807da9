#pragma once
// The windows of the I2 family for the window factory (RegistroFinestre.h).

#include "desktop/framework/RegistroFinestre.h"

// "frm_37_ModuloI2": form I2.
void registraFinestre_i2(RegistroFinestre& r);
