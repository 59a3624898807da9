#pragma once
// The window of form S1 as the filing workbench's window factory creates it
// by the window name of the form catalogue (CODIFICA_MODULO.nomeForm): a new
// window, not loaded yet, that the caller keeps while it is loaded and shows
// with show() (not modal). The program-wide current filing, form row, node
// kind and panel to open are set before it is shown.

#include "platform/ui/Form.h"

#include <memory>

namespace FinestreS1 {

// "frm_11_ModuloS1": form S1.
std::unique_ptr<ui::Form> crea_frm_11_ModuloS1();

}  // namespace FinestreS1
