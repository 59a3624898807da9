/*
 * Enters the five windows of forms AA, R and TA in the registry handed in, each class under a text
 * key equal to its name. The compiler does not check the keys, so renaming a class means changing
 * its string too.
 */
#include "desktop/forms/aa_r_ta/FinestreAaRTa.h"

#include "desktop/forms/aa_r_ta/Frm_34_ModuloAA.h"
#include "desktop/forms/aa_r_ta/Frm_35_ModuloR_CessAtt.h"
#include "desktop/forms/aa_r_ta/Frm_35_ModuloR_InizioAtt.h"
#include "desktop/forms/aa_r_ta/Frm_35_ModuloR_ModAtt.h"
#include "desktop/forms/aa_r_ta/Frm_38_ModuloTA.h"

void registraFinestre_aa_r_ta(RegistroFinestre& r) {
    r.aggiungi<Frm_34_ModuloAA>(QStringLiteral("Frm_34_ModuloAA"));
    r.aggiungi<Frm_35_ModuloR_InizioAtt>(QStringLiteral("Frm_35_ModuloR_InizioAtt"));
    r.aggiungi<Frm_35_ModuloR_ModAtt>(QStringLiteral("Frm_35_ModuloR_ModAtt"));
    r.aggiungi<Frm_35_ModuloR_CessAtt>(QStringLiteral("Frm_35_ModuloR_CessAtt"));
    r.aggiungi<Frm_38_ModuloTA>(QStringLiteral("Frm_38_ModuloTA"));
}
