#pragma once
// The controls placed inside one container (a frame) of a window: only the
// controls whose own container is that very control count, and frames
// among them are searched in turn; controls inside picture boxes or tab
// controls placed in the frame are not reached.

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

namespace commonContenitori {

// Enables or disables the container and its controls, with colours:
// text boxes and combos get the window background when enabled and the
// button face when disabled; check boxes and option buttons the button
// face either way; date pickers, labels and command buttons only change
// their Enabled; inner frames are treated the same way; other kinds are
// left alone.
void AbilitaDisabilitaControlliFigli(ui::Form& FormPadre, ui::Control& contenitore, bool abilitazione);

// True when a control inside the container holds a value: a text box or
// combo with some text, a date picker with a date, a check box not
// unchecked (greyed counts), a chosen option, an inner frame holding one
// (searched whatever soloControlliVisibili says). With
// soloControlliVisibili, only controls whose own Visible is set count.
bool FrameValorizzato(ui::Form& FormPadre, ui::Control& contenitore, bool soloControlliVisibili = false);

}  // namespace commonContenitori
