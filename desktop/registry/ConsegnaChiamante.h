#pragma once
// The hand-over of a new subject: once the subject the calling window
// passed is saved in the registry and chosen, the registry window clears
// the caller's "not in the registry" marks (a button captioned for saving
// into the registry, names in italics) by writing the caller's controls by
// name. The names, indices and captions are an interface of the calling
// windows; a window not listed gets no writes, and a control a listed window
// lacks is passed over.

#include "platform/ui/Form.h"

namespace registro {

// After a person was chosen (frm_17_InserisciTitolare, frm_36_ModuloI1 and
// the three INT P windows).
void consegnaPersona(ui::Form& chiamante);
// After a company was saved (frm_17_InserisciTitolare, frm_11_ModuloS1,
// frm_36_ModuloI1, the three INT P windows, frm_4_GruppoModelliPratiche).
void consegnaImpresa(ui::Form& chiamante);

}  // namespace registro
