/*
 * Gives the registry tests one database per process, chosen and opened at the first call of
 * baseInstallata() and held by a GoogleTest environment until the tests have run. Registro::SetUp
 * puts its handle into new program-wide state and clears three tables, so changes to other tables
 * carry over to later tests. conta and valore query that same database.
 */
#include "desktop/registry/tests/Prova.h"

#include "platform/win/Profili.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace provaregistro {

namespace {

// The program folder's database, copied: opening a copy costs far less than
// running the schema scripts in every test process.
class CopiaBase : public BaseInstallata {
public:
    explicit CopiaBase(const QString& origine) {
        const QString copia = dir_.filePath(QStringLiteral("zelvo.mdb"));
        QFile::copy(origine, copia);
        const QString ini = QStringLiteral(ZELVO_DIST_DIR "/LIB/installazione.ini");
        const QString chiave = win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"), QString(), ini);
        db_ = dao::openDatabase(copia, QStringLiteral(";pwd=") + chiave);
    }
    dao::Database& db() override { return *db_; }
    dao::DatabasePtr handle() override { return db_; }

private:
    // Declared before db_, so destroyed after it: this object's database handle is let go before
    // the folder holding the file is removed.
    QTemporaryDir dir_;
    dao::DatabasePtr db_;
};

class BaseDaScript : public BaseInstallata {
public:
    BaseDaScript() : base_(support::FreshDatabase::installedSchema()) {}
    dao::Database& db() override { return base_.db(); }
    dao::DatabasePtr handle() override { return base_.handle(); }

private:
    support::FreshDatabase base_;
};

// True when the built database is newer than every schema script.
bool baseAggiornata(const QString& costruita) {
    const QFileInfo base(costruita);
    if (!base.exists()) return false;
    const QDir script(QStringLiteral(ZELVO_SOURCE_DIR "/install/db"));
    // One newer script is enough to reject the built database; equal times still count as up to
    // date.
    for (const QFileInfo& f : script.entryInfoList({QStringLiteral("*.sql")}, QDir::Files))
        if (f.lastModified() > base.lastModified()) return false;
    return true;
}

class AmbienteRegistro : public ::testing::Environment {
public:
    // Lets go of the database at the end of the run instead of during static destruction.
    void TearDown() override { base.reset(); }
    std::unique_ptr<BaseInstallata> base;
};
// Registered during static initialisation, before the tests start. GoogleTest owns and deletes the
// object, so this pointer must not be deleted.
AmbienteRegistro* const ambiente =
    static_cast<AmbienteRegistro*>(::testing::AddGlobalTestEnvironment(new AmbienteRegistro));

}  // namespace

BaseInstallata& baseInstallata() {
    if (!ambiente->base) {
        const QString costruita = QStringLiteral(ZELVO_DIST_DIR "/db/zelvo.mdb");
        if (baseAggiornata(costruita))
            ambiente->base = std::make_unique<CopiaBase>(costruita);
        else
            ambiente->base = std::make_unique<BaseDaScript>();
    }
    return *ambiente->base;
}

void Registro::SetUp() {
    uitest::UiTest::SetUp();
    g = std::make_unique<GlobaliDiProva>();
    (*g)->dbZelvo = baseInstallata().handle();
    // Cleared before the test, not after, so rows left by an earlier one do not matter.
    for (const char* t : {"ANAGRAFICA_PERSONE_FISICHE", "ANAGRAFICA_IMPRESE", "ARCHIVIO_NOTE"})
        db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
}

void Registro::TearDown() {
    g.reset();
    uitest::UiTest::TearDown();
}

long Registro::conta(const QString& sql, const dao::Params& parametri) {
    auto rs = db().openRecordset(sql, parametri, dao::dbOpenSnapshot);
    long n = 0;
    for (; !rs->eof(); rs->moveNext()) ++n;
    return n;
}

vb::Variant Registro::valore(const QString& sql, const dao::Params& parametri) {
    auto rs = db().openRecordset(sql, parametri, dao::dbOpenSnapshot);
    // A query without rows gives an empty Variant.
    return rs->eof() ? vb::Variant() : rs->fields(0).value();
}

}  // namespace provaregistro
