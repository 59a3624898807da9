#pragma once
// The main window that the form windows of the field-table tests open under,
// and the closing of those windows at the end of a case.

#include "platform/ui/Ui.h"

#include <memory>

namespace provacampi {

// The program's main window as the form windows use it (the image list of the
// tab marks, ImageList1), shown and active.
std::unique_ptr<ui::MdiForm> finestraPrincipale();

// Unloads every window but the main one, asking nothing.
void chiudiFinestre(const ui::Form* principale);

}  // namespace provacampi
