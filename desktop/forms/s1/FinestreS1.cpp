#include "desktop/forms/s1/FinestreS1.h"

#include "desktop/forms/s1/frm_11_ModuloS1.h"

namespace FinestreS1 {

std::unique_ptr<ui::Form> crea_frm_11_ModuloS1() { return std::make_unique<frm_11_ModuloS1>(); }

}  // namespace FinestreS1
