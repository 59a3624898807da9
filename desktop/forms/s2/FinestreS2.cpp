/*
 * Adds the S2 window to the factory under its class name.
 */
#include "desktop/forms/s2/FinestreS2.h"

#include "desktop/forms/s2/Frm_12_ModuloS2.h"

void registraFinestre_s2(RegistroFinestre& r) { r.aggiungi<Frm_12_ModuloS2>(QStringLiteral("Frm_12_ModuloS2")); }
