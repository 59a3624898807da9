/*
 * Registers two handlers with the event boundary. The first appends the error lines it is given to
 * the log as Windows-1252 text, and the second picks the notice by the kind of error.
 */
#include "desktop/framework/ReteErrori.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/data/RiservaPratica.h"
#include "platform/ui/EventBoundary.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QFile>
#include <QFileInfo>

void installaReteErrori() {
    ui::setErrorLogWriter([](const QStringList& righe) {
        const QString cartella = globali().percorsoProgramma;
        const QString percorso = win::resolvePath((cartella.isEmpty() ? QString() : cartella + QLatin1Char('\\')) +
                                                  QStringLiteral("EsitiValidazione\\Errori.log"));
        // The folder is not created here: while it is missing, nothing is logged.
        if (!win::folderExists(QFileInfo(percorso).absolutePath())) return;
        QFile f(percorso);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
        QByteArray testo;
        for (const QString& riga : righe) testo += vb::toWindows1252(riga) + "\r\n";
        f.write(testo);
    });
    // What the database server or its link says (the link down, a wait
    // given up, another workstation's filing) is told in its own words.
    ui::setErrorTeller([](const std::exception& e) {
        // The cast gives null for exceptions outside vb::Errore, so these go to segnalaAvviso,
        // whose answer is passed on. A network error is always answered with true.
        const auto* v = dynamic_cast<const vb::Errore*>(&e);
        if (!v || !dati::erroreDiRete(*v)) return segnalaAvviso(e);
        dati::avvisoDiRete(*v);
        return true;
    });
}
