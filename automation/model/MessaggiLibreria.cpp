/*
 * Picks the message-box route at each call, so an application object created later is taken into
 * account.
 */
#include "automation/model/MessaggiLibreria.h"

#include "platform/ui/MsgBox.h"

#include <QApplication>

namespace newZelvoDll3 {

// A process without an application object also counts as windowless, since the cast of null is
// null.
bool conFinestre() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

int msgBoxLibreria(const QString& prompt, int buttons, const QString& title) {
    if (!conFinestre()) {
        ui::SilentMessageBoxService silenzioso;
        return silenzioso.show({prompt, buttons, title.isEmpty() ? ui::appTitle() : title});
    }
    return ui::msgBox(prompt, buttons, title);
}

}  // namespace newZelvoDll3
