/*
 * Adds two window classes to the registry passed in, each keyed by its own class name.
 */
#include "desktop/forms/s3_s6/FinestreS3S6.h"

#include "desktop/forms/s3_s6/frm_30_ModuloS3.h"
#include "desktop/forms/s3_s6/frm_31_ModuloS6.h"

void registraFinestre_s3_s6(RegistroFinestre& r) {
    r.aggiungi<frm_30_ModuloS3>(QStringLiteral("frm_30_ModuloS3"));
    r.aggiungi<frm_31_ModuloS6>(QStringLiteral("frm_31_ModuloS6"));
}
