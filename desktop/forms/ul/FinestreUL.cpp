/*
 * Registers the UL form class with the window factory under three names, each paired with the kind
 * its window is built for.
 */
#include "desktop/forms/ul/FinestreUL.h"

#include "desktop/forms/ul/frm_33_ModuloUL.h"

void registraFinestre_ul(RegistroFinestre& r) {
    r.aggiungi<frm_33_ModuloUL>(QStringLiteral("frm_33_ModuloUL_Iscrizione"), frm_33_ModuloUL::iscrizione);
    r.aggiungi<frm_33_ModuloUL>(QStringLiteral("frm_33_ModuloUL_Modifica"), frm_33_ModuloUL::modifica);
    r.aggiungi<frm_33_ModuloUL>(QStringLiteral("frm_33_ModuloUL_Cessazione"), frm_33_ModuloUL::cessazione);
}
