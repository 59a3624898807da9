#pragma once
// The windows of the summary of documents and of the free annotation, as the
// filing workbench's window factory creates them by the window name of the
// form catalogue (CODIFICA_MODULO.nomeForm): a new window, not loaded yet,
// that the caller keeps while it is loaded and shows with show() (not
// modal). The program-wide current filing, form row, form code and filing
// object are set before it is shown.

#include "platform/ui/Form.h"

#include <memory>

namespace FinestreRpXx {

// "frm_60_Riepilogo": form RP.
std::unique_ptr<ui::Form> crea_frm_60_Riepilogo();
// "frm_50_ModuloXX": form XX.
std::unique_ptr<ui::Form> crea_frm_50_ModuloXX();

}  // namespace FinestreRpXx
