#pragma once
// Whether a start needs a window, and whether this machine offers a screen
// for one. A start that needs a window on a machine without a screen is told
// so on standard error in one line and ends with kUscitaSenzaSchermo, before
// the window toolkit is started (the toolkit would abort the process).

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace Schermo {

constexpr int kUscitaSenzaSchermo = 2;

// The split command line (commandLine::LeggiRigaComando): the windowed start
// (an empty line or a single word) and the requests "/p" and "/a" need a
// window; "/s" with its request and any other first word do not.
bool serveFinestra(const QStringList& args);

// True when the window toolkit can show windows here: a platform chosen
// through QT_QPA_PLATFORM that needs no display server (offscreen, minimal,
// vnc, eglfs, linuxfb, ...), a Wayland display, or an X display (for a local
// one, its socket exists). variabile reads the environment.
bool schermoDisponibile(const std::function<QByteArray(const char*)>& variabile);
bool schermoDisponibile();

// The one line said on standard error.
QByteArray messaggioSenzaSchermo();

}  // namespace Schermo
