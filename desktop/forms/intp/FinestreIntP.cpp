/*
 * Binds three window classes to the names the registry creates them by; each string repeats its
 * class name, so a rename has to change both.
 */
#include "desktop/forms/intp/FinestreIntP.h"

#include "desktop/forms/intp/frm_13_ModuloIntP.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_modifica.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_nomina.h"

void registraFinestre_intp(RegistroFinestre& r) {
    r.aggiungi<frm_13_ModuloIntP>(QStringLiteral("frm_13_ModuloIntP"));
    r.aggiungi<frm_13_ModuloIntP_nomina>(QStringLiteral("frm_13_ModuloIntP_nomina"));
    r.aggiungi<frm_13_ModuloIntP_modifica>(QStringLiteral("frm_13_ModuloIntP_modifica"));
}
