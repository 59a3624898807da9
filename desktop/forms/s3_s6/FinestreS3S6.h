#pragma once
// The windows of the S3 and S6 family for the window factory (RegistroFinestre.h).

#include "desktop/framework/RegistroFinestre.h"

// "frm_30_ModuloS3": form S3; "frm_31_ModuloS6": form S6.
void registraFinestre_s3_s6(RegistroFinestre& r);
