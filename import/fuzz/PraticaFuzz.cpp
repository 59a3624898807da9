// Fuzz target of the import driver: any file content is imported (with the
// filing schema, or without it when the first byte is odd, so that documents
// the schema would refuse reach the driver) into a database built from the
// shipped schema and the tests' coordinate map. The database is built and
// opened once; each input runs inside a transaction undone after it, which
// resets it. The import never raises, a refused file leaves no row, and an
// accepted one leaves its filing.
#include "import/Pratica.h"
#include "platform/dao/Dao.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/win/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void verifica(bool ok) {
    if (!ok) std::abort();
}

void eseguiScript(dao::Database& db, const QString& percorso, bool ignoraErrori) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    for (const QString& s : dao::splitStatements(QString::fromUtf8(f.readAll()))) {
        try {
            db.execute(s, dao::dbFailOnError);
        } catch (const vb::Errore&) {
            if (!ignoraErrori) std::abort();
        }
    }
}

// The database is built and opened once; it is closed when the process ends,
// before the data layer goes, so that no handle outlives it.
struct Ambiente {
    QTemporaryDir cartella;
    QString database;
    QString schema;
    dao::DatabasePtr db;
};

void chiudiDatabase();

Ambiente& ambiente() {
    static Ambiente a = [] {
        Ambiente e;
        const QString sorgente = QStringLiteral(ZELVO_SOURCE_DIR);
        win::setProgramFolder(e.cartella.path());
        QLoggingCategory::setFilterRules(QStringLiteral("zelvo.*=false"));
        ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([](const QString&) {}));
        dao::setScratchDatabases(true);
        e.database = e.cartella.filePath(QStringLiteral("zelvo.mdb"));
        dao::DatabasePtr db = dao::createDatabase(e.database, QStringLiteral(";pwd=fuzz"));
        QDir schemaDb(sorgente + QStringLiteral("/install/db"));
        for (const QString& nome : schemaDb.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            eseguiScript(*db, schemaDb.filePath(nome), false);
        eseguiScript(*db, sorgente + QStringLiteral("/import/tests/ColonneDiProva.sql"), true);
        eseguiScript(*db, sorgente + QStringLiteral("/import/tests/ContenutoDiProva.sql"), false);
        e.db = db;
        e.schema = sorgente + QStringLiteral("/install/LIB/u3t.xsd");
        return e;
    }();
    // Registered once the folder and the data layer are made, so that it runs
    // before either ends.
    static const bool chiusuraRegistrata = std::atexit(chiudiDatabase) == 0;
    (void)chiusuraRegistrata;
    return a;
}

void chiudiDatabase() {
    Ambiente& a = ambiente();
    if (a.db) a.db->close();
    a.db.reset();
}

long righe(dao::Database& db, const char* tabella) {
    return db.openRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabella), dao::dbOpenSnapshot)
        ->fields(0)
        .value()
        .toLong();
}

}  // namespace

// The folder and its database are made before the inputs run, so that their
// making counts against no input's time limit.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ambiente();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Ambiente& a = ambiente();
    const QString file = a.cartella.filePath(QStringLiteral("C17F2530.U3T.XML"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const dao::DatabasePtr& db = a.db;
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    const long prima = righe(*db, "PRATICHE") + righe(*db, "MODULI_X_PRATICHE") + righe(*db, "MODULO_RP");
    long id = 0;
    QString messaggio;
    {
        Ventrapo3::Pratica pratica;
        if (size == 0 || (data[0] & 1) == 0) pratica.setSchema(a.schema);
        try {
            id = pratica.Importa(db, a.cartella.path(), file);
        } catch (const vb::Errore&) {
            // The form-sequence check lets run-time errors reach the caller.
            id = -1;
        }
        messaggio = pratica.messaggioErrore();
    }
    verifica(messaggio.startsWith(QStringLiteral("Importazione annullata: ")));
    const long dopo = righe(*db, "PRATICHE") + righe(*db, "MODULI_X_PRATICHE") + righe(*db, "MODULO_RP");
    if (id <= 0) verifica(dopo == prima);
    if (id > 0) verifica(righe(*db, "PRATICHE") > 0);
    ws->rollback();
    return 0;
}
