/*
 * Registers the S5 windows by name: start and change share one class, told apart by 1 or 2;
 * cessation has its own.
 */
#include "desktop/forms/s5/FinestreS5.h"

#include "desktop/forms/s5/Frm_32_ModuloS5.h"
#include "desktop/forms/s5/Frm_32_ModuloS5_cess.h"

void registraFinestre_s5(RegistroFinestre& r) {
    r.aggiungi<Frm_32_ModuloS5>(QStringLiteral("Frm_32_ModuloS5_iniz"), 1);
    r.aggiungi<Frm_32_ModuloS5>(QStringLiteral("Frm_32_ModuloS5_modi"), 2);
    r.aggiungi<Frm_32_ModuloS5_cess>(QStringLiteral("Frm_32_ModuloS5_cess"));
}
