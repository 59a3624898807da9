#pragma once
// The pictures of the program folder's lib\images: the icon of each edition
// (ZelvoZodu.ico, PirelZodu.ico) and the sibling edition's product picture
// (PirelZodu.png). The program's icon is the running edition's; every window
// shows it, and the windows that name the edition's icon set it themselves.

#include <QIcon>
#include <QString>

class QWidget;

namespace Icone {

// The icon file of an edition (the running one by nomeApplicazione), as a
// path of this machine; "" when it is not installed.
QString percorsoIconaEdizione(const QString& edizione);
QString percorsoIconaEdizione();
// The running edition's icon (empty when not installed).
QIcon iconaEdizione();
// Gives the whole program the edition's icon (windows without one of their own).
void ImpostaIconaProgramma(const QString& edizione);
// Gives one window the edition's icon.
void ImpostaIconaEdizione(QWidget& finestra);

}  // namespace Icone
