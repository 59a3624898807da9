/*
 * Lets the window factory find the INT S form by name.
 */
#include "desktop/forms/ints/FinestreINTS.h"

#include "desktop/forms/ints/frm_14_ModuloINTS.h"

void registraFinestre_ints(RegistroFinestre& r) { r.aggiungi<frm_14_ModuloINTS>(QStringLiteral("frm_14_ModuloINTS")); }
