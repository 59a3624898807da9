/*
 * Registers the I1 window with the window factory under its class name.
 */
#include "desktop/forms/i1/FinestreI1.h"

#include "desktop/forms/i1/frm_36_ModuloI1.h"

void registraFinestre_i1(RegistroFinestre& r) { r.aggiungi<frm_36_ModuloI1>(QStringLiteral("frm_36_ModuloI1")); }
