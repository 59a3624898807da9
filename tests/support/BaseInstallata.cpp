/*
 * Picks the quicker of two ways to get a test database and leaves db, percorso and connessione
 * filled alike, so that callers need not know which one was taken.
 */
#include "tests/support/BaseInstallata.h"

#include "platform/win/Profili.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace support {

namespace {
const QString kCostruita = QStringLiteral(ZELVO_DIST_DIR "/db/zelvo.mdb");
}

bool BaseInstallata::costruitaAggiornata() {
    const QFileInfo base(kCostruita);
    if (!base.exists()) return false;
    const QDir script(QStringLiteral(ZELVO_SOURCE_DIR "/install/db"));
    // One script newer than the database is enough to rule it out, while an equal time still
    // counts as up to date.
    for (const QFileInfo& f : script.entryInfoList({QStringLiteral("*.sql")}, QDir::Files))
        if (f.lastModified() > base.lastModified()) return false;
    return true;
}

BaseInstallata::BaseInstallata() {
    percorso = cartella_.filePath(QStringLiteral("zelvo.mdb"));
    // A copy that fails is no error: control falls through to building from the scripts.
    if (costruitaAggiornata() && QFile::copy(kCostruita, percorso)) {
        const QString ini = QStringLiteral(ZELVO_DIST_DIR "/LIB/installazione.ini");
        connessione = QStringLiteral(";pwd=") +
                      win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"), QString(), ini);
        db = dao::openDatabase(percorso, connessione);
        return;
    }
    fresca_ = std::make_unique<FreshDatabase>(FreshDatabase::installedSchema());
    percorso = fresca_->path();
    connessione = fresca_->connect();
    db = fresca_->handle();
}

}  // namespace support
