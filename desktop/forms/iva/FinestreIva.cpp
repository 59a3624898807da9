/*
 * Enters the IVA window in the registry under its class name.
 */
#include "desktop/forms/iva/frm_41_ModuloIVA.h"
#include "desktop/framework/RegistroFinestre.h"

void registraFinestre_iva(RegistroFinestre& r) { r.aggiungi<frm_41_ModuloIVA>(QStringLiteral("frm_41_ModuloIVA")); }
