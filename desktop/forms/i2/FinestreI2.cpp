/*
 * Registers the I2 form window in the window factory under its class name.
 */
#include "desktop/forms/i2/FinestreI2.h"

#include "desktop/forms/i2/frm_37_ModuloI2.h"

void registraFinestre_i2(RegistroFinestre& r) { r.aggiungi<frm_37_ModuloI2>(QStringLiteral("frm_37_ModuloI2")); }
