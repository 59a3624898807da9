/*
 * Stores a descriptor's control after checking its kind; a null control is sent through the
 * QObject overload so that it meets the same refusal.
 */
#include "automation/binding/clsInfoControl.h"

#include "platform/ui/MsgBox.h"

namespace newZelvoDll3 {

void clsInfoControl::setControllo(QObject* val) {
    auto* c = dynamic_cast<ui::Control*>(val);
    if (!c) {
        ui::msgBox(QStringLiteral("Parametro val di tipo non corretto [Control]"), ui::vbCritical,
                   QStringLiteral("clsInfoControl.controllo"));
        return;
    }
    setControllo(c);
}

void clsInfoControl::setControllo(ui::Control* val) {
    if (!val) {
        setControllo(static_cast<QObject*>(nullptr));
        return;
    }
    controllo_ = val;
    // controllo() tests this pointer before it returns controllo_, so both must change together.
    oggetto_ = val->object();
}

}  // namespace newZelvoDll3
