#pragma once
// The windows of every form family, registered (the definition is generated
// by the build from the list of family folders in desktop/forms/CMakeLists.txt).

#include "desktop/framework/RegistroFinestre.h"

void registraFinestreModuli(RegistroFinestre& registro);
