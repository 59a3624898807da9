/*
 * Registers the S1 form under the name its constructor uses.
 */
#include "desktop/forms/s1/FinestreS1.h"

#include "desktop/forms/s1/frm_11_ModuloS1.h"

void registraFinestre_s1(RegistroFinestre& r) { r.aggiungi<frm_11_ModuloS1>(QStringLiteral("frm_11_ModuloS1")); }
