#include "desktop/forms/rp_xx/FinestreRpXx.h"

#include "desktop/forms/rp_xx/frm_50_ModuloXX.h"
#include "desktop/forms/rp_xx/frm_60_Riepilogo.h"

namespace FinestreRpXx {

std::unique_ptr<ui::Form> crea_frm_60_Riepilogo() { return std::make_unique<frm_60_Riepilogo>(); }

std::unique_ptr<ui::Form> crea_frm_50_ModuloXX() { return std::make_unique<frm_50_ModuloXX>(); }

}  // namespace FinestreRpXx
