/*
 * Enters the B, SE and CF window classes in the registry passed by the caller, each under a text
 * key spelled like its class. The compiler does not tie the two together, so renaming a class
 * leaves its key unchanged.
 */
#include "desktop/forms/se_b_cf/frm_10_ModuloB.h"
#include "desktop/forms/se_b_cf/frm_39_ModuloSE_cancellazione.h"
#include "desktop/forms/se_b_cf/frm_39_ModuloSE_istituzione.h"
#include "desktop/forms/se_b_cf/frm_39_ModuloSE_modifica.h"
#include "desktop/forms/se_b_cf/frm_40_ModuloCF.h"
#include "desktop/framework/RegistroFinestre.h"

void registraFinestre_se_b_cf(RegistroFinestre& r) {
    r.aggiungi<frm_10_ModuloB>(QStringLiteral("frm_10_ModuloB"));
    r.aggiungi<frm_39_ModuloSE_istituzione>(QStringLiteral("frm_39_ModuloSE_istituzione"));
    r.aggiungi<frm_39_ModuloSE_cancellazione>(QStringLiteral("frm_39_ModuloSE_cancellazione"));
    r.aggiungi<frm_39_ModuloSE_modifica>(QStringLiteral("frm_39_ModuloSE_modifica"));
    r.aggiungi<frm_40_ModuloCF>(QStringLiteral("frm_40_ModuloCF"));
}
