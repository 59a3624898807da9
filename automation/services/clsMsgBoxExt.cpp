#include "automation/services/clsMsgBoxExt.h"

#include "platform/ui/MsgBox.h"

namespace newZelvoDll3 {

int frm_msgbox::numeroImmagine(int tipo) {
    switch (tipo) {
    case 1: return 4;
    case 2: return 3;
    case 3: return 1;
    case 4: return 5;
    default: return 0;
    }
}

int frm_msgbox::OpenForm(const QString& messaggio, int tipo, const QString& caption) {
    // Picture number -> buttons and icon of the platform's box. Kind 3 is the
    // validation's "no errors" question and kind 2 its "errors found" one: the
    // icon tells them apart at a glance.
    int pulsanti = ui::vbOKOnly;
    switch (numeroImmagine(tipo)) {
    case 4: pulsanti = ui::vbOKOnly | ui::vbInformation; break;
    case 3: pulsanti = ui::vbYesNo | ui::vbCritical; break;
    case 1: pulsanti = ui::vbYesNo | ui::vbInformation; break;
    case 5: pulsanti = ui::vbYesNo | ui::vbExclamation; break;
    default: break;
    }
    return ui::msgBox(messaggio, pulsanti, caption);
}

}  // namespace newZelvoDll3
