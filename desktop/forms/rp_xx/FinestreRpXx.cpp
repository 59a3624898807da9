/*
 * Registers the family's two window classes with the factory, each under its own class name.
 */
#include "desktop/forms/rp_xx/FinestreRpXx.h"

#include "desktop/forms/rp_xx/frm_50_ModuloXX.h"
#include "desktop/forms/rp_xx/frm_60_Riepilogo.h"

void registraFinestre_rp_xx(RegistroFinestre& r) {
    r.aggiungi<frm_60_Riepilogo>(QStringLiteral("frm_60_Riepilogo"));
    r.aggiungi<frm_50_ModuloXX>(QStringLiteral("frm_50_ModuloXX"));
}
