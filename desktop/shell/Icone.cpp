/*
 * Finds the icon file of an edition under lib\images and applies it to the program or to a window.
 * The other functions go through percorsoIconaEdizione, whose empty answer for a missing file
 * makes them leave the present icon alone.
 */
#include "desktop/shell/Icone.h"

#include "core/common/Globali.h"
#include "desktop/shell/Edizione.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QGuiApplication>
#include <QWidget>

namespace Icone {

QString percorsoIconaEdizione() { return percorsoIconaEdizione(globali().nomeApplicazione); }

QString percorsoIconaEdizione(const QString& edizione) {
    // Any edition name other than kPirel gets the ZelvoZodu icon.
    const bool pirel = edizione == Edizione::kPirel;
    const QString percorso = win::resolvePath(pirel ? QStringLiteral("lib\\images\\PirelZodu.ico") : QStringLiteral("lib\\images\\ZelvoZodu.ico"));
    return win::fileExists(percorso) ? percorso : QString();
}

QIcon iconaEdizione() {
    const QString percorso = percorsoIconaEdizione();
    return percorso.isEmpty() ? QIcon() : QIcon(percorso);
}

void ImpostaIconaProgramma(const QString& edizione) {
    const QString percorso = percorsoIconaEdizione(edizione);
    // The cast fails when there is no application object or only a console one, and the icon is
    // then not set.
    if (!percorso.isEmpty() && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setWindowIcon(QIcon(percorso));
}

void ImpostaIconaEdizione(QWidget& finestra) {
    const QIcon icona = iconaEdizione();
    if (!icona.isNull()) finestra.setWindowIcon(icona);
}

}  // namespace Icone
