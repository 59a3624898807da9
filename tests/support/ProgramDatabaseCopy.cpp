/*
 * Opens a private copy of the built program database when that is current, or else a FreshDatabase
 * of the installed schema. Either way the result is one open handle. condivisa keeps such copies
 * for the whole test run, and a Google Test environment lets them go at its end.
 */
#include "tests/support/ProgramDatabaseCopy.h"

#include "platform/win/Profili.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>

namespace support {

namespace {

// Only a strictly newer source makes the build stale; equal times count as current.
bool upToDate(const QString& built) {
    const QFileInfo base(built);
    if (!base.exists()) return false;
    const std::pair<const char*, const char*> sources[] = {{ZELVO_SOURCE_DIR "/install/db", "*.sql"},
                                                           {ZELVO_SOURCE_DIR "/install/campi", "*.campi"}};
    for (const auto& [folder, pattern] : sources)
        for (const QFileInfo& f : QDir(QString::fromUtf8(folder)).entryInfoList({QString::fromLatin1(pattern)}, QDir::Files))
            if (f.lastModified() > base.lastModified()) return false;
    return true;
}

// The shared copies, closed before the process's statics go.
class CopieCondivise : public ::testing::Environment {
public:
    void TearDown() override { copie.clear(); }
    std::map<void (*)(dao::Database&), std::unique_ptr<ProgramDatabaseCopy>> copie;
};
// Google Test owns the environment and deletes it, so this pointer is only for reaching the map.
CopieCondivise* const copieCondivise =
    static_cast<CopieCondivise*>(::testing::AddGlobalTestEnvironment(new CopieCondivise));

}  // namespace

dao::DatabasePtr ProgramDatabaseCopy::condivisa(void (*completa)(dao::Database&)) {
    // The function's address is the key: cases passing the same completa share a copy, and another
    // function gets its own.
    std::unique_ptr<ProgramDatabaseCopy>& copia = copieCondivise->copie[completa];
    if (!copia) {
        copia = std::make_unique<ProgramDatabaseCopy>();
        completa(*copia->handle());
    }
    return copia->handle();
}

ProgramDatabaseCopy::ProgramDatabaseCopy() {
    const QString built = QStringLiteral(ZELVO_DIST_DIR "/db/zelvo.mdb");
    if (upToDate(built)) {
        const QString copy = dir_.filePath(QStringLiteral("zelvo.mdb"));
        QFile::copy(built, copy);
        const QString ini = QStringLiteral(ZELVO_DIST_DIR "/LIB/installazione.ini");
        const QString key =
            win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"), QString(), ini);
        if (serverMode()) moveToServer(copy, key);
        db_ = dao::openDatabase(copy, QStringLiteral(";pwd=") + key);
    } else {
        // Kept as a member because the fixture's destructor closes the database and its folder
        // goes with it.
        fresh_ = std::make_unique<FreshDatabase>(FreshDatabase::installedSchema());
        db_ = fresh_->handle();
    }
}

}  // namespace support
