/*
 * Derives the edition from the executable's base name, or from the name set through
 * impostaNomeEseguibile while that is not empty.
 */
#include "desktop/shell/Edizione.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Edizione {

namespace {
QString& impostato() {
    static QString n;
    return n;
}
}  // namespace

QString nomeEseguibile() {
    if (!impostato().isEmpty()) return impostato();
    // Without an application object Qt cannot give the file path, so the Zelvo name is assumed.
    if (!QCoreApplication::instance()) return kEseguibileZelvo;
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void impostaNomeEseguibile(const QString& nome) { impostato() = nome; }

bool eseguibilePirel() { return nomeEseguibile().compare(kEseguibilePirel, Qt::CaseInsensitive) == 0; }

QString nomeApplicazioneDaEseguibile() { return eseguibilePirel() ? kPirel : kZelvo; }

}  // namespace Edizione
