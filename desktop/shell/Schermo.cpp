/*
 * Decides from the split command line, the environment and the X socket files, without starting
 * the toolkit. The overload without arguments feeds the real environment to the other one.
 */
#include "desktop/shell/Schermo.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace Schermo {

bool serveFinestra(const QStringList& args) {
    if (args.size() <= 1) return true;
    const QString& richiesta = args.first();
    return richiesta == QStringLiteral("/p") || richiesta == QStringLiteral("/a");
}

bool schermoDisponibile(const std::function<QByteArray(const char*)>& variabile) {
    // The first platform named (a list separated by ";" is tried in order).
    const QByteArray piattaforma = variabile("QT_QPA_PLATFORM").split(';').first().split(':').first().trimmed();
    if (!piattaforma.isEmpty() && piattaforma != "xcb" && piattaforma != "wayland" && !piattaforma.startsWith("wayland-"))
        return true;
    // With xcb named, a Wayland display does not count; otherwise it is enough by itself.
    if (piattaforma != "xcb" && !variabile("WAYLAND_DISPLAY").isEmpty()) return true;
    // Wayland was asked for by name but has no display: X is not tried in its place.
    if (piattaforma.startsWith("wayland")) return false;
    const QString display = QString::fromLocal8Bit(variabile("DISPLAY")).trimmed();
    if (display.isEmpty()) return false;
    // ":0" or ":0.0" is a server of this machine, reached through its socket.
    static const QRegularExpression locale(QStringLiteral("^(unix)?:(\\d+)(\\.\\d+)?$"));
    const QRegularExpressionMatch m = locale.match(display);
    // ":1.0" captures "1" in group 2, so the socket looked for is /tmp/.X11-unix/X1.
    if (m.hasMatch()) return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + m.captured(2));
    // A display on another machine, such as "host:0", is accepted without trying to reach it.
    return true;
}

bool schermoDisponibile() {
    return schermoDisponibile([](const char* nome) { return qgetenv(nome); });
}

QByteArray messaggioSenzaSchermo() {
    return "newZelvo: nessuno schermo disponibile (DISPLAY e WAYLAND_DISPLAY non impostati o non raggiungibili): "
           "il programma a finestre non può partire.\n";
}

}  // namespace Schermo
