// Round trips to a server kept few, and never at the price of a stale read:
// the reads of the reference tables kept by the connection and dropped by
// every write of this process to one of them, whichever road it takes;
// transactions that send nothing cost nothing; what is known of the tables
// survives the rollback of rows. Every case reads the same on both engines;
// the counts are the server's.

#include "platform/dao/Dao.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ServerRoles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using daotest::errorOf;
using daotest::scalar;
using support::FreshDatabase;
using vb::Variant;

const char* kTabelle =
    "CREATE TABLE Codici (Codice TEXT(5) CONSTRAINT PrimaryKey PRIMARY KEY, Descrizione TEXT(40));"
    "INSERT INTO Codici VALUES ('A', 'prima');"
    "INSERT INTO Codici VALUES ('B', 'seconda');"
    "CREATE TABLE Altri (Codice TEXT(5), Valore LONG);"
    "INSERT INTO Altri VALUES ('A', 1);"
    "CREATE TABLE Pratiche (ID LONG CONSTRAINT PrimaryKey PRIMARY KEY, Codice TEXT(5));"
    "INSERT INTO Pratiche VALUES (1, 'A');"
    "CREATE TABLE Righe (ID LONG, Riga LONG, CONSTRAINT PrimaryKey PRIMARY KEY (ID, Riga));"
    "INSERT INTO Righe VALUES (7, 1)";

// The round trips that f sends to the server (0 on a local file).
long long giri(const std::function<void()>& f) {
    const long long prima = dao::serverStatements();
    f();
    return dao::serverStatements() - prima;
}

// SQL run on the database a descriptor names by the test server's
// administrator through the server's own socket: another session, of
// another process.
void comeAltraSessione(const QString& descrittore, const QString& sql) {
    const QString ini = qEnvironmentVariable("ZELVO_TEST_SERVER");
    const dao::ServerDescriptor d = dao::readServerDescriptor(descrittore);
    QSettings prova(ini, QSettings::IniFormat);
    QProcess p;
    p.start(qEnvironmentVariable("ZELVO_PG_BIN", QStringLiteral("/usr/lib/postgresql/15/bin")) + QStringLiteral("/psql"),
            {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
             prova.value(QStringLiteral("Prova/Socket")).toString(), QStringLiteral("-p"), QString::number(d.port), QStringLiteral("-U"),
             prova.value(QStringLiteral("Prova/Admin")).toString(), QStringLiteral("-d"), d.database, QStringLiteral("-c"), sql});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// The program's event loop waits for the next event: the user's next action.
QCoreApplication& applicazione() {
    static int argc = 1;
    static char nome[] = "platform_dao_tests";
    static char* argv[] = {nome, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return *app;
}
void nuovaAzione() {
    applicazione();
    QEventLoop loop;
    QTimer::singleShot(1, &loop, &QEventLoop::quit);
    loop.exec();
}

class RoundTrips : public ::testing::Test {
protected:
    void SetUp() override {
        applicazione();
        dao::setReferenceTables({QStringLiteral("codici"), QStringLiteral("ALTRI")});
    }
    void TearDown() override { dao::setReferenceTables({}); }
    FreshDatabase f{QString::fromUtf8(kTabelle)};
    dao::Database& db() { return f.db(); }
    QString descrizione(const QString& codice = QStringLiteral("A")) {
        return scalar(db(), QStringLiteral("SELECT Descrizione FROM Codici WHERE Codice = ?"), {Variant(codice)}).toText();
    }
};

TEST_F(RoundTrips, AReadIsKeptForTheSameTextAndParameters) {
    EXPECT_EQ(descrizione(), QStringLiteral("prima"));
    EXPECT_EQ(giri([&] { EXPECT_EQ(descrizione(), QStringLiteral("prima")); }), 0);
    EXPECT_EQ(giri([&] {
                  EXPECT_EQ(scalar(db(), QStringLiteral("select c.descrizione from CODICI c inner join [Altri] a on a.codice = c.codice"))
                                .toText(),
                            QStringLiteral("prima"));
              }),
              support::serverMode() ? 1 : 0);
    EXPECT_EQ(giri([&] { scalar(db(), QStringLiteral("select c.descrizione from CODICI c inner join [Altri] a on a.codice = c.codice")); }), 0);
    // Other parameters, the session's own: read each time; another table
    // beside is kept too while nothing changes it.
    EXPECT_EQ(descrizione(QStringLiteral("B")), QStringLiteral("seconda"));
    const long long server = support::serverMode() ? 1 : 0;
    for (long long attesi : {server, 0LL}) {
        EXPECT_EQ(giri([&] {
                      EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Descrizione FROM Codici INNER JOIN Pratiche ON Pratiche.Codice = "
                                                            "Codici.Codice WHERE ID = 1"))
                                    .toText(),
                                QStringLiteral("prima"));
                  }),
                  attesi);
        EXPECT_EQ(giri([&] { db().openRecordset(QStringLiteral("SELECT Codice FROM Codici WHERE Codice IN (SELECT Codice FROM Pratiche)"),
                                                dao::dbOpenSnapshot); }),
                  attesi);
    }
    if (support::serverMode()) {
        EXPECT_EQ(giri([&] { scalar(db(), QStringLiteral("SELECT Descrizione FROM Codici WHERE pg_backend_pid() > 0")); }), 1);
        EXPECT_EQ(giri([&] { scalar(db(), QStringLiteral("SELECT Descrizione FROM Codici WHERE pg_backend_pid() > 0")); }), 1);
    }
}

TEST_F(RoundTrips, AReadOfOtherTablesIsKeptUntilAWriteAndNotInsideATransactionThatWrote) {
    dao::setReferenceTables({QStringLiteral("Codici")});
    const long long server = support::serverMode() ? 1 : 0;
    auto codice = [&] { return scalar(db(), QStringLiteral("SELECT Codice FROM Pratiche WHERE ID = 1")).toText(); };
    EXPECT_EQ(codice(), QStringLiteral("A"));
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(), QStringLiteral("A")); }), 0);
    // Another table written: still kept.
    db().execute(QStringLiteral("UPDATE Altri SET Valore = 2"), dao::dbFailOnError);
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(), QStringLiteral("A")); }), 0);
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    // Before the transaction's first write the kept read still holds.
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(), QStringLiteral("A")); }), 0);
    db().execute(QStringLiteral("UPDATE Altri SET Valore = 3"), dao::dbFailOnError);
    // Once the transaction has begun on the server, others' commits are not
    // announced to it until it ends: read there every time.
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(), QStringLiteral("A")); }), server);
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(), QStringLiteral("A")); }), server);
    ws->commitTrans();
    EXPECT_EQ(codice(), QStringLiteral("A"));
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(), QStringLiteral("A")); }), 0);
}

TEST_F(RoundTrips, AReadKeptIsReadAgainOnceAnotherSessionCommitsToItsTable) {
    if (!support::serverMode()) GTEST_SKIP() << "a local file has no other sessions";
    const QString schema = QLatin1Char('"') + dao::readServerDescriptor(f.path()).schema + QLatin1Char('"');
    auto codice = [&] { return scalar(db(), QStringLiteral("SELECT Codice FROM Pratiche WHERE ID = 1")).toText(); };
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Pratiche WHERE ID = 1"), dao::dbOpenDynaset);
    EXPECT_EQ(codice(), QStringLiteral("A"));
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(), QStringLiteral("A")); }), 0);
    // Each action of the user looks at the server's log of changes with its
    // first statement, here in a round trip of its own: another table
    // changed elsewhere leaves the read kept for the rest of the action.
    comeAltraSessione(f.path(), QStringLiteral("UPDATE %1.altri SET valore = 9").arg(schema));
    nuovaAzione();
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(), QStringLiteral("A")); }), 1);
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(), QStringLiteral("A")); }), 0);
    // Its table changed: the next action reads it again, in the same round trip.
    comeAltraSessione(f.path(), QStringLiteral("UPDATE %1.pratiche SET codice = 'Q' WHERE id = 1").arg(schema));
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(), QStringLiteral("A")); }), 0) << "kept for the action under way";
    nuovaAzione();
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(), QStringLiteral("Q")); }), 1);
    EXPECT_EQ(giri([&] {
                  rs->moveFirst();
                  EXPECT_EQ(rs->value(QStringLiteral("Codice")).toText(), QStringLiteral("Q")) << "a recordset's row is read again";
              }),
              1);
    // A rolled back change is not in the log.
    comeAltraSessione(f.path(), QStringLiteral("BEGIN; UPDATE %1.pratiche SET codice = 'R' WHERE id = 1; ROLLBACK").arg(schema));
    nuovaAzione();
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(), QStringLiteral("Q")); }), 1);
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(), QStringLiteral("Q")); }), 0);
    // A requery looks there at once, inside the action too.
    auto tutte = db().openRecordset(QStringLiteral("SELECT Codice FROM Pratiche ORDER BY ID"), dao::dbOpenSnapshot);
    comeAltraSessione(f.path(), QStringLiteral("UPDATE %1.pratiche SET codice = 'S' WHERE id = 1").arg(schema));
    EXPECT_EQ(giri([&] {
                  tutte->requery();
                  EXPECT_EQ(tutte->value(QStringLiteral("Codice")).toText(), QStringLiteral("S"));
              }),
              1);
    // A statement that goes to the server anyway takes the action's look with it.
    EXPECT_EQ(codice(), QStringLiteral("S"));
    nuovaAzione();
    EXPECT_EQ(giri([&] { db().execute(QStringLiteral("UPDATE Righe SET Riga = 2"), dao::dbFailOnError); }), 1);
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(), QStringLiteral("S")); }), 0);
}

// A caller whose actions follow one another without a wait of the event
// loop (a silent run, another program's script) marks each one: every read
// then sees what another process committed before the action began, read
// after read, while a transaction left open elsewhere on the server keeps
// every row of the log alive; a commit of a transaction that was running at
// the last look is seen too.
TEST_F(RoundTrips, EachActionBegunWithoutAWaitReadsWhatAnotherProcessCommittedBefore) {
    if (!support::serverMode()) GTEST_SKIP() << "a local file has no other sessions";
    const QString schema = QLatin1Char('"') + dao::readServerDescriptor(f.path()).schema + QLatin1Char('"');
    support::ForeignSession lunga(QStringLiteral("postgres"));
    ASSERT_FALSE(lunga.run(QStringLiteral("BEGIN; SELECT pg_current_xact_id()::text")).isEmpty());
    auto codice = [&] { return scalar(db(), QStringLiteral("SELECT Codice FROM Pratiche WHERE ID = 1")).toText(); };
    EXPECT_EQ(codice(), QStringLiteral("A"));
    for (int i = 0; i < 12; ++i) {
        const QString atteso = QStringLiteral("V%1").arg(i);
        comeAltraSessione(f.path(), QStringLiteral("UPDATE %1.pratiche SET codice = '%2' WHERE id = 1").arg(schema, atteso));
        dao::beginAction();
        EXPECT_EQ(codice(), atteso) << "read " << i;
        EXPECT_EQ(giri([&] { EXPECT_EQ(codice(), atteso); }), 0) << "kept for the rest of the action";
    }
    // Another process's transaction, open across a look, committed after it.
    QProcess psql;
    const dao::ServerDescriptor d = dao::readServerDescriptor(f.path());
    QSettings prova(qEnvironmentVariable("ZELVO_TEST_SERVER"), QSettings::IniFormat);
    psql.start(qEnvironmentVariable("ZELVO_PG_BIN", QStringLiteral("/usr/lib/postgresql/15/bin")) + QStringLiteral("/psql"),
               {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"), prova.value(QStringLiteral("Prova/Socket")).toString(),
                QStringLiteral("-p"), QString::number(d.port), QStringLiteral("-U"), prova.value(QStringLiteral("Prova/Admin")).toString(),
                QStringLiteral("-d"), d.database});
    ASSERT_TRUE(psql.waitForStarted(30000));
    auto manda = [&](const QString& sql) {
        psql.write((sql + QStringLiteral("\n\\echo fatto\n")).toUtf8());
        QByteArray letto;
        while (!letto.contains("fatto") && psql.waitForReadyRead(30000)) letto += psql.readAllStandardOutput();
        ASSERT_TRUE(letto.contains("fatto")) << psql.readAllStandardError().toStdString();
    };
    manda(QStringLiteral("BEGIN; UPDATE %1.pratiche SET codice = 'T' WHERE id = 1;").arg(schema));
    dao::beginAction();
    EXPECT_EQ(codice(), QStringLiteral("V11"));
    manda(QStringLiteral("COMMIT;"));
    dao::beginAction();
    EXPECT_EQ(codice(), QStringLiteral("T"));
    psql.closeWriteChannel();
    psql.waitForFinished(30000);
    lunga.run(QStringLiteral("COMMIT"));
}

// The office's writes send no notification and its sessions listen to none:
// another role listening on the channel an older layer used, or on any,
// learns nothing of them, and its notifications reach nothing of the office.
TEST_F(RoundTrips, TheOfficesWritesAreAnnouncedToNoOneAndNoOnesNoticesAreHeard) {
    if (!support::serverMode()) GTEST_SKIP() << "a local file has no other sessions";
    const QString schema = dao::readServerDescriptor(f.path()).schema;
    const QString channel = QStringLiteral("dao_") + QString::fromLatin1(QCryptographicHash::hash(schema.toUtf8(), QCryptographicHash::Md5).toHex());
    const QString database = support::databaseOf(f.path());
    support::asAdministrator(database, QStringLiteral("GRANT CONNECT ON DATABASE \"%1\" TO zelvo_estraneo").arg(database));
    support::ForeignSession other(database);
    other.run(QStringLiteral("LISTEN \"%1\"").arg(channel));
    // Listening inside a transaction it leaves open, as one that would hold
    // the server's queue of notifications.
    other.run(QStringLiteral("BEGIN; SELECT 1"));
    EXPECT_EQ(db().sessionValue(QStringLiteral("SELECT count(*) FROM pg_listening_channels()")).toLong(), 0);
    db().execute(QStringLiteral("UPDATE Pratiche SET Codice = 'B' WHERE ID = 1"), dao::dbFailOnError);
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    db().execute(QStringLiteral("INSERT INTO Pratiche VALUES (2, 'C')"), dao::dbFailOnError);
    ws->commitTrans();
    other.run(QStringLiteral("COMMIT"));
    EXPECT_EQ(other.run(QStringLiteral("SELECT pg_notification_queue_usage() = 0")), QStringLiteral("t"));
    EXPECT_EQ(other.notices(), 0) << "the other role heard the office's writes";
    // A flood of forged notices on that channel: the office's session takes
    // none of them, and its reads are as they were.
    other.run(QStringLiteral("SELECT pg_notify('%1', 'pratiche') FROM generate_series(1, 2000)").arg(channel));
    other.run(QStringLiteral("SELECT pg_notify('%1', repeat('x', 7000)) FROM generate_series(1, 200)").arg(channel));
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Codice FROM Pratiche WHERE ID = 2")).toText(), QStringLiteral("C"));
    EXPECT_EQ(giri([&] { EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Codice FROM Pratiche WHERE ID = 2")).toText(), QStringLiteral("C")); }), 0);
}


// A fresh session's first action: its start (settings, trust, lock, marks,
// models, attributes and the catalogue's columns) is one round trip, and
// each first read of its tables one more, with nothing asked of the
// catalogue; a table made since is learnt with the read that meets it.
TEST_F(RoundTrips, AFreshSessionBeginsInOneRoundTripAndReadsItsTablesWithoutAskingTheCatalogue) {
    const long long server = support::serverMode() ? 1 : 0;
    f.close();
    dao::DatabasePtr aperto;
    EXPECT_EQ(giri([&] { aperto = dao::openDatabase(f.path(), false, false, f.connect()); }), server);
    EXPECT_EQ(giri([&] {
                  auto rs = aperto->openRecordset(QStringLiteral("SELECT * FROM Codici ORDER BY Codice"), dao::dbOpenDynaset);
                  EXPECT_EQ(rs->fields(QStringLiteral("descrizione")).value().toText(), QStringLiteral("prima"));
                  EXPECT_EQ(rs->fields(QStringLiteral("Descrizione")).size(), 40);
              }),
              server);
    EXPECT_EQ(giri([&] {
                  auto rs = aperto->openRecordset(QStringLiteral("SELECT Pratiche.ID, Righe.Riga, Altri.Valore FROM (Pratiche INNER JOIN "
                                                                 "Altri ON Altri.Codice = Pratiche.Codice) LEFT JOIN Righe ON Righe.ID = 7"),
                                                  dao::dbOpenSnapshot);
                  EXPECT_EQ(rs->fields(QStringLiteral("Riga")).value().toLong(), 1);
                  EXPECT_EQ(rs->fields(1).type(), dao::dbLong);
              }),
              server);
    aperto->execute(QStringLiteral("CREATE TABLE Nuova (N LONG, T TEXT(7))"), dao::dbFailOnError);
    aperto->execute(QStringLiteral("INSERT INTO Nuova VALUES (3, 'tre')"), dao::dbFailOnError);
    auto rs = aperto->openRecordset(QStringLiteral("SELECT * FROM Nuova"), dao::dbOpenDynaset);
    EXPECT_EQ(rs->fields(QStringLiteral("t")).value().toText(), QStringLiteral("tre"));
    EXPECT_EQ(rs->fields(QStringLiteral("T")).size(), 7);
    rs->close();
    aperto->close();
}

// The catalogue a start finds kept from the last one is used only while it
// is the server's: a table another workstation made since, a kept file that
// says otherwise of a table or that is no catalogue at all, are each met
// as the server has them, in the start's one round trip.
TEST_F(RoundTrips, TheCatalogueKeptFromTheLastStartIsUsedOnlyWhileItIsTheServers) {
    if (!support::serverMode()) GTEST_SKIP() << "a local file's catalogue is in the file";
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    const QByteArray prima = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    f.close();
    auto apri = [&] {
        dao::DatabasePtr d;
        EXPECT_EQ(giri([&] { d = dao::openDatabase(f.path(), false, false, f.connect()); }), 1);
        return d;
    };
    auto larghezza = [](dao::Database& d, const QString& tabella, const QString& campo) {
        auto rs = d.openRecordset(QStringLiteral("SELECT * FROM ") + tabella, dao::dbOpenDynaset);
        const long n = rs->fields(campo).size();
        rs->close();
        return n;
    };
    apri()->close();
    const QStringList kept = QDir(cache.path() + QStringLiteral("/newZelvo")).entryList({QStringLiteral("catalogo-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1) << "the start keeps its catalogue";
    const QString file = cache.path() + QStringLiteral("/newZelvo/") + kept.front();
    // Another workstation makes a table.
    {
        dao::DatabasePtr altra = dao::openDatabase(f.path(), false, false, f.connect());
        altra->execute(QStringLiteral("CREATE TABLE Nuova (N LONG, T TEXT(7))"), dao::dbFailOnError);
        altra->close();
    }
    {
        dao::DatabasePtr d = apri();
        EXPECT_EQ(larghezza(*d, QStringLiteral("Nuova"), QStringLiteral("T")), 7);
        EXPECT_EQ(larghezza(*d, QStringLiteral("Codici"), QStringLiteral("Descrizione")), 40);
        d->close();
    }
    // A kept file that says otherwise of a table, and nothing of the others.
    {
        QFile falso(file);
        ASSERT_TRUE(falso.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QDataStream out(&falso);
        out.setVersion(QDataStream::Qt_6_0);
        const QList<QList<QByteArray>> modelli{{"table", "Nuova", "Nuova", "CREATE TABLE Nuova (N LONG, T TEXT(3))"}};
        out << QByteArray("newZelvo catalogo 1") << modelli << QList<QList<QByteArray>>();
    }
    {
        dao::DatabasePtr d = apri();
        EXPECT_EQ(larghezza(*d, QStringLiteral("Nuova"), QStringLiteral("T")), 7);
        EXPECT_EQ(larghezza(*d, QStringLiteral("Codici"), QStringLiteral("Descrizione")), 40);
        d->close();
    }
    // One that is no catalogue.
    {
        QFile rotto(file);
        ASSERT_TRUE(rotto.open(QIODevice::WriteOnly | QIODevice::Truncate));
        rotto.write("newZelvo catalogo 1 ma rotto");
    }
    {
        dao::DatabasePtr d = apri();
        EXPECT_EQ(larghezza(*d, QStringLiteral("Nuova"), QStringLiteral("T")), 7);
        d->close();
    }
    if (prima.isNull()) qunsetenv("XDG_CACHE_HOME");
    else qputenv("XDG_CACHE_HOME", prima);
}

TEST_F(RoundTrips, ATableOfAnOlderDatabaseIsMadeToLogItsChangesWhenOpened) {
    if (!support::serverMode()) GTEST_SKIP() << "a local file has no other sessions";
    const QString schema = QLatin1Char('"') + dao::readServerDescriptor(f.path()).schema + QLatin1Char('"');
    // As an older layer left it: its tables announced their changes, and
    // there was no log.
    comeAltraSessione(f.path(), QStringLiteral("DROP TRIGGER dao_segna ON %1.pratiche; DROP TRIGGER dao_segna ON %1.altri;"
                                               "CREATE TRIGGER dao_avviso AFTER INSERT OR UPDATE OR DELETE ON %1.pratiche "
                                               "FOR EACH STATEMENT EXECUTE FUNCTION dao.dao_avvisa();"
                                               "DROP TABLE %1.dao_modifiche, %1.dao_potatura")
                                    .arg(schema));
    f.reopen();
    auto codice = [&] { return scalar(db(), QStringLiteral("SELECT Codice FROM Pratiche WHERE ID = 1")).toText(); };
    EXPECT_EQ(codice(), QStringLiteral("A"));
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(), QStringLiteral("A")); }), 0);
    comeAltraSessione(f.path(), QStringLiteral("UPDATE %1.pratiche SET codice = 'Q' WHERE id = 1").arg(schema));
    nuovaAzione();
    EXPECT_EQ(codice(), QStringLiteral("Q"));
    const QString database = support::databaseOf(f.path());
    EXPECT_EQ(support::asAdministrator(database, QStringLiteral("SELECT string_agg(c.relname || ':' || t.tgname, ' ' ORDER BY c.relname) FROM pg_trigger t "
                                                                "JOIN pg_class c ON c.oid = t.tgrelid WHERE c.relnamespace = '%1'::regnamespace "
                                                                "AND t.tgname LIKE 'dao\\_%'")
                                                    .arg(schema))
                  .toStdString(),
              "altri:dao_segna codici:dao_segna pratiche:dao_segna righe:dao_segna");
}

TEST_F(RoundTrips, ARecordsetRowIsNotReadAgainWhileItsTableIsUnchangedAndComesBackWithItsWrite) {
    dao::setReferenceTables({QStringLiteral("Codici")});
    const long long server = support::serverMode() ? 1 : 0;
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Pratiche WHERE ID = 1"), dao::dbOpenDynaset);
    db().execute(QStringLiteral("UPDATE Altri SET Valore = 4"), dao::dbFailOnError);
    EXPECT_EQ(giri([&] {
                  rs->moveFirst();
                  rs->edit();
                  rs->setValue(QStringLiteral("Codice"), Variant("ab"));
              }),
              0);
    // The row as stored comes back with the write: "ab" as written.
    EXPECT_EQ(giri([&] { rs->update(); }), server);
    EXPECT_EQ(giri([&] { EXPECT_EQ(rs->value(QStringLiteral("Codice")).toText(), QStringLiteral("ab")); }), 0);
    // Written by another statement: read again.
    db().execute(QStringLiteral("UPDATE Pratiche SET Codice = 'C' WHERE ID = 1"), dao::dbFailOnError);
    EXPECT_EQ(giri([&] {
                  rs->moveFirst();
                  EXPECT_EQ(rs->value(QStringLiteral("Codice")).toText(), QStringLiteral("C"));
              }),
              server);
    // A row added comes back with its INSERT.
    EXPECT_EQ(giri([&] {
                  rs->addNew();
                  rs->setValue(QStringLiteral("ID"), Variant(5));
                  rs->update();
                  rs->moveLast();
                  EXPECT_EQ(rs->value(QStringLiteral("ID")).toLong(), 5);
                  EXPECT_TRUE(rs->value(QStringLiteral("Codice")).isNull());
              }),
              server);
}

TEST_F(RoundTrips, ARowEditedAndCommittedAnswersItsReadAgainUntilAnythingElseChangesItsTable) {
    const long long server = support::serverMode() ? 1 : 0;
    const QString perChiave = QStringLiteral("SELECT * FROM Pratiche WHERE ID = ?");
    auto codice = [&](const QString& sql, const Variant& v) {
        auto rs = db().openRecordset(sql, {v}, dao::dbOpenSnapshot);
        return rs->eof() ? QStringLiteral("(none)") : rs->value(QStringLiteral("Codice")).toText();
    };
    // Edits in a transaction, through a dynaset of sql, then the commit or a rollback.
    auto scrivi = [&](const QString& sql, const Variant& v, const char* nuovo, bool conferma,
                      const std::function<void()>& poi = {}) {
        dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
        ws->beginTrans();
        auto rs = db().openRecordset(sql, {v}, dao::dbOpenDynaset);
        rs->edit();
        rs->setValue(QStringLiteral("Codice"), Variant(nuovo));
        rs->update();
        rs->close();
        if (poi) poi();
        if (conferma) ws->commitTrans();
        else ws->rollback();
    };
    scrivi(perChiave, Variant(1), "B", true);
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(perChiave, Variant(1)), QStringLiteral("B")); }), 0);
    {
        // Its fields as a read describes them.
        auto rs = db().openRecordset(perChiave, {Variant(1)}, dao::dbOpenSnapshot);
        ASSERT_EQ(rs->fields().count(), 2);
        EXPECT_EQ(rs->fields(0).name(), QStringLiteral("ID"));
        EXPECT_EQ(rs->fields(1).name(), QStringLiteral("Codice"));
        EXPECT_EQ(rs->fields(0).type(), dao::dbLong);
        EXPECT_EQ(rs->fields(1).type(), dao::dbText);
        EXPECT_EQ(rs->fields(1).size(), 5);
        EXPECT_EQ(rs->fields(0).value().toLong(), 1);
    }
    // Its dynaset too, as the next edit opens it.
    EXPECT_EQ(giri([&] {
                  auto rs = db().openRecordset(perChiave, {Variant(1)}, dao::dbOpenDynaset);
                  EXPECT_EQ(rs->value(QStringLiteral("Codice")).toText(), QStringLiteral("B"));
              }),
              0);
    // Rolled back: read again, as stored.
    scrivi(perChiave, Variant(1), "E", false);
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(perChiave, Variant(1)), QStringLiteral("B")); }), server);
    // Written again after the edit in the same transaction: read again.
    scrivi(perChiave, Variant(1), "C", true,
           [&] { db().execute(QStringLiteral("UPDATE Pratiche SET Codice = 'D' WHERE ID = 1"), dao::dbFailOnError); });
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(perChiave, Variant(1)), QStringLiteral("D")); }), server);
    // A query that names the column written no longer finds the row.
    const QString perCodice = QStringLiteral("SELECT * FROM Pratiche WHERE Codice = ?");
    scrivi(perCodice, Variant("D"), "F", true);
    EXPECT_EQ(giri([&] { EXPECT_EQ(codice(perCodice, Variant("D")), QStringLiteral("(none)")); }), server);
    EXPECT_EQ(codice(perChiave, Variant(1)), QStringLiteral("F"));
}

TEST_F(RoundTrips, ReadsAskedTogetherTravelInOneRoundTripAndAnswerTheirOpens) {
    const long long server = support::serverMode() ? 1 : 0;
    const QString pratica = QStringLiteral("SELECT Codice FROM Pratiche WHERE ID = ?");
    // The table known, and written since.
    EXPECT_EQ(scalar(db(), pratica, {Variant(1)}).toText(), QStringLiteral("A"));
    db().execute(QStringLiteral("INSERT INTO Pratiche VALUES (2, 'B')"), dao::dbFailOnError);
    const QString tutte = QStringLiteral("SELECT COUNT(*) FROM Pratiche WHERE Codice <> ?");
    const QString assente = QStringLiteral("SELECT * FROM Mancante WHERE ID = ?");
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    // Ahead of a transaction that has sent nothing yet; a query that fails is its open's.
    EXPECT_EQ(giri([&] {
                  db().readTogether({{pratica, {Variant(1)}}, {pratica, {Variant(2)}}, {tutte, {Variant("A")}}, {assente, {Variant(1)}}});
              }),
              server);
    EXPECT_EQ(giri([&] {
                  EXPECT_EQ(scalar(db(), pratica, {Variant(1)}).toText(), QStringLiteral("A"));
                  EXPECT_EQ(scalar(db(), pratica, {Variant(2)}).toText(), QStringLiteral("B"));
                  EXPECT_EQ(scalar(db(), tutte, {Variant("A")}).toLong(), 1);
              }),
              0);
    EXPECT_THROW(db().openRecordset(assente, {Variant(1)}, dao::dbOpenSnapshot), vb::Errore);
    // What is kept is not asked again.
    EXPECT_EQ(giri([&] { db().readTogether({{pratica, {Variant(1)}}, {pratica, {Variant(2)}}}); }), 0);
    db().execute(QStringLiteral("UPDATE Pratiche SET Codice = 'C' WHERE ID = 2"), dao::dbFailOnError);
    // Inside the transaction begun: read ahead for the opens that follow,
    // which see its write.
    EXPECT_EQ(giri([&] { db().readTogether({{pratica, {Variant(2)}}, {assente, {Variant(1)}}, {tutte, {Variant("A")}}}); }), server);
    EXPECT_EQ(giri([&] {
                  EXPECT_EQ(scalar(db(), pratica, {Variant(2)}).toText(), QStringLiteral("C"));
                  EXPECT_EQ(scalar(db(), tutte, {Variant("A")}).toLong(), 1);
                  db().readTogether({{pratica, {Variant(2)}}});
              }),
              0);
    // A write to its table: read again.
    db().execute(QStringLiteral("UPDATE Pratiche SET Codice = 'E' WHERE ID = 2"), dao::dbFailOnError);
    EXPECT_EQ(giri([&] { EXPECT_EQ(scalar(db(), pratica, {Variant(2)}).toText(), QStringLiteral("E")); }), server);
    // Read inside a level that rolls back: gone with it.
    ws->beginTrans();
    db().execute(QStringLiteral("UPDATE Pratiche SET Codice = 'G' WHERE ID = 2"), dao::dbFailOnError);
    db().readTogether({{pratica, {Variant(2)}}});
    ws->rollback();
    EXPECT_EQ(giri([&] { EXPECT_EQ(scalar(db(), pratica, {Variant(2)}).toText(), QStringLiteral("E")); }), server);
    ws->commitTrans();
    EXPECT_EQ(scalar(db(), pratica, {Variant(2)}).toText(), QStringLiteral("E"));
    // A query that reads no row: its columns for both kinds of open.
    const QString nessuna = QStringLiteral("SELECT * FROM Pratiche WHERE 1 = 0");
    EXPECT_EQ(giri([&] { db().readTogether({{nessuna, {}}}); }), server);
    EXPECT_EQ(giri([&] {
                  EXPECT_TRUE(db().openRecordset(nessuna, dao::dbOpenDynaset)->eof());
                  EXPECT_TRUE(db().openRecordset(nessuna, dao::dbOpenSnapshot)->eof());
              }),
              0);
}

TEST_F(RoundTrips, ARowSetToWriteReadAheadAnswersItsOpenAndIsWrittenThrough) {
    const long long server = support::serverMode() ? 1 : 0;
    const QString perChiave = QStringLiteral("SELECT * FROM Pratiche WHERE ID = ?");
    const QString pratica = QStringLiteral("SELECT Codice FROM Pratiche WHERE ID = ?");
    db().execute(QStringLiteral("INSERT INTO Pratiche VALUES (2, 'B')"), dao::dbFailOnError);
    auto modifica = [&](const char* nuovo) {
        auto rs = db().openRecordset(perChiave, {Variant(2)}, dao::dbOpenDynaset);
        EXPECT_FALSE(rs->eof());
        rs->edit();
        rs->setValue(QStringLiteral("Codice"), Variant(nuovo));
        rs->update();
    };
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    // Ahead of a transaction that has sent nothing yet, with a plain read.
    ws->beginTrans();
    EXPECT_EQ(giri([&] { db().readTogether({{pratica, {Variant(1)}}}, {{perChiave, {Variant(2)}}}); }), server);
    EXPECT_EQ(giri([&] {
                  auto rs = db().openRecordset(perChiave, {Variant(2)}, dao::dbOpenDynaset);
                  EXPECT_EQ(rs->value(QStringLiteral("Codice")).toText(), QStringLiteral("B"));
                  EXPECT_EQ(scalar(db(), pratica, {Variant(1)}).toText(), QStringLiteral("A"));
              }),
              0);
    // Not what a snapshot of it reads.
    EXPECT_EQ(giri([&] {
                  auto rs = db().openRecordset(perChiave, {Variant(2)}, dao::dbOpenSnapshot);
                  EXPECT_EQ(rs->value(QStringLiteral("Codice")).toText(), QStringLiteral("B"));
              }),
              server);
    modifica("C");
    ws->commitTrans();
    EXPECT_EQ(scalar(db(), pratica, {Variant(2)}).toText(), QStringLiteral("C"));
    // Inside a transaction begun: for the open that follows, which sees its writes.
    ws->beginTrans();
    db().execute(QStringLiteral("UPDATE Pratiche SET Codice = 'D' WHERE ID = 2"), dao::dbFailOnError);
    EXPECT_EQ(giri([&] { db().readTogether({}, {{perChiave, {Variant(2)}}}); }), server);
    EXPECT_EQ(giri([&] {
                  auto rs = db().openRecordset(perChiave, {Variant(2)}, dao::dbOpenDynaset);
                  EXPECT_EQ(rs->value(QStringLiteral("Codice")).toText(), QStringLiteral("D"));
              }),
              0);
    modifica("E");
    ws->commitTrans();
    EXPECT_EQ(scalar(db(), pratica, {Variant(2)}).toText(), QStringLiteral("E"));
    if (!server) return;
    // Another session's write to its table: read again with the next action's look.
    const QString schema = QLatin1Char('"') + dao::readServerDescriptor(f.path()).schema + QLatin1Char('"');
    comeAltraSessione(f.path(), QStringLiteral("UPDATE %1.pratiche SET codice = 'F' WHERE id = 2").arg(schema));
    nuovaAzione();
    EXPECT_EQ(giri([&] { db().readTogether({}, {{perChiave, {Variant(2)}}}); }), 1);
    EXPECT_EQ(giri([&] {
                  auto rs = db().openRecordset(perChiave, {Variant(2)}, dao::dbOpenDynaset);
                  EXPECT_EQ(rs->value(QStringLiteral("Codice")).toText(), QStringLiteral("F"));
              }),
              0);
    modifica("G");
    EXPECT_EQ(scalar(db(), pratica, {Variant(2)}).toText(), QStringLiteral("G"));
}

// A condition of a transaction's writes (requireWithBegin) goes with its
// BEGIN, in the round trip of its first write; one that does not hold lets
// nothing of the transaction run, and what its handler raises is raised by
// the statement, the rest of the transaction and its commit until the
// rollback; a handler that returns lets the statement go on. It is asked at
// once outside a transaction, in one begun on the server and on a local
// file, and not at all by a transaction that writes nothing.
TEST_F(RoundTrips, AConditionOfTheWritesGoesWithTheBeginAndOneThatFailsLetsNothingRunUntilTheRollback) {
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    auto codice = [&] { return scalar(db(), QStringLiteral("SELECT Codice FROM Pratiche WHERE ID = 1")).toText(); };
    auto scrivi = [&](const char* c) {
        db().execute(QStringLiteral("UPDATE Pratiche SET Codice = ? WHERE ID = 1"), {Variant(QString::fromLatin1(c))}, dao::dbFailOnError);
    };
    int rifiutate = 0;
    auto rifiuta = [&] {
        ++rifiutate;
        throw vb::Errore(3260, QStringLiteral("rifiutata"), QStringLiteral("prova"));
    };
    if (!support::serverMode()) {
        ws->beginTrans();
        EXPECT_EQ(errorOf([&] { db().requireWithBegin(QStringLiteral("SELECT 1 = 0"), {}, rifiuta); }), 3260) << "asked at once";
        db().requireWithBegin(QStringLiteral("SELECT 1 = ?"), {Variant(1)}, rifiuta);
        ws->rollback();
        EXPECT_EQ(rifiutate, 1);
        return;
    }
    const QString condizione = QStringLiteral("SELECT current_setting('dao.prova', true) = ?");
    const dao::Params si{Variant(QStringLiteral("si"))};
    auto imposta = [&](const char* v) {
        db().sessionValue(QStringLiteral("SELECT set_config('dao.prova', ?, false)"), {Variant(QString::fromLatin1(v))});
    };
    imposta("si");
    ws->beginTrans();
    EXPECT_EQ(giri([&] { db().requireWithBegin(condizione, si, rifiuta); }), 0);
    EXPECT_EQ(giri([&] { scrivi("B"); }), 1) << "with the BEGIN";
    EXPECT_EQ(giri([&] { ws->commitTrans(); }), 1);
    EXPECT_EQ(codice(), QStringLiteral("B"));

    // Not holding: nothing of it is written, and the transaction only rolls back.
    imposta("no");
    ws->beginTrans();
    ws->beginTrans();
    db().requireWithBegin(condizione, si, rifiuta);
    EXPECT_EQ(errorOf([&] { scrivi("C"); }), 3260);
    EXPECT_EQ(errorOf([&] { scrivi("D"); }), 3260) << "the rest of the transaction";
    EXPECT_EQ(errorOf([&] { ws->commitTrans(); }), 3260);
    ws->rollback();
    ws->rollback();
    EXPECT_EQ(rifiutate, 1);
    EXPECT_EQ(codice(), QStringLiteral("B"));

    // A handler that mends it lets the statement go on, and the rest after it.
    ws->beginTrans();
    db().requireWithBegin(condizione, si, [&] {
        ++rifiutate;
        imposta("si");
    });
    scrivi("E");
    scrivi("F");
    ws->commitTrans();
    EXPECT_EQ(rifiutate, 2);
    EXPECT_EQ(codice(), QStringLiteral("F"));

    // Asked at once outside a transaction and in one begun on the server;
    // a transaction that writes nothing asks nothing.
    imposta("no");
    int dette = 0;
    auto conta = [&] { ++dette; };
    EXPECT_EQ(giri([&] { db().requireWithBegin(condizione, si, conta); }), 1);
    EXPECT_EQ(dette, 1);
    EXPECT_EQ(giri([&] {
                  ws->beginTrans();
                  db().requireWithBegin(condizione, si, conta);
                  ws->beginTrans();
                  ws->commitTrans();
                  ws->commitTrans();
              }),
              0);
    EXPECT_EQ(dette, 1);
    ws->beginTrans();
    scrivi("G");
    db().requireWithBegin(condizione, si, conta);
    EXPECT_EQ(dette, 2);
    ws->commitTrans();
    EXPECT_EQ(codice(), QStringLiteral("G"));

    // A change of the schema asks it first, and is refused as a write.
    ws->beginTrans();
    db().requireWithBegin(condizione, si, rifiuta);
    EXPECT_EQ(errorOf([&] { db().execute(QStringLiteral("CREATE TABLE Nuova (X LONG)")); }), 3260);
    ws->rollback();
    EXPECT_NE(errorOf([&] { scalar(db(), QStringLiteral("SELECT COUNT(*) FROM Nuova")); }), 0) << "nothing made";
    EXPECT_EQ(rifiutate, 3);

    // Rows held back go with the BEGIN too, and wait again with the
    // transaction when the condition does not hold.
    imposta("no");
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Pratiche WHERE ID = 0"), dao::dbOpenDynaset);
    ws->beginTrans();
    {
        dao::HeldInserts tenute(db());
        db().requireWithBegin(condizione, si, [&] {
            ++rifiutate;
            imposta("si");
        });
        for (int id : {40, 41}) {
            rs->addNew();
            rs->setValue(QStringLiteral("ID"), Variant(id));
            rs->setValue(QStringLiteral("Codice"), Variant(QStringLiteral("T")));
            rs->update();
        }
        scrivi("H");
    }
    ws->commitTrans();
    EXPECT_EQ(rifiutate, 4);
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM Pratiche WHERE Codice = 'T'")).toLong(), 2);

    // Asked on the session that writes: one lost before the transaction sent
    // anything is opened again, and asked there (its settings gone with it).
    const long pid = db().serverProcess();
    EXPECT_EQ(pid, db().sessionValue(QStringLiteral("SELECT pg_backend_pid()")).toLong());
    dao::WorkspacePtr altre = dao::dbEngine().createWorkspace(QStringLiteral("ALTRE"));
    dao::DatabasePtr altra = altre->openDatabase(f.path(), f.connect());
    ws->beginTrans();
    db().requireWithBegin(condizione, si, rifiuta);
    ASSERT_TRUE(altra->sessionValue(QStringLiteral("SELECT pg_terminate_backend(?::integer, 5000)"), {Variant(pid)}).toBool());
    EXPECT_EQ(errorOf([&] { scrivi("I"); }), 3260);
    ws->rollback();
    EXPECT_NE(db().serverProcess(), pid) << "a new session";
    EXPECT_EQ(rifiutate, 5);
    EXPECT_EQ(codice(), QStringLiteral("H"));
    altre->close();
}

// What the program gives every session to begin with goes in the round trip
// that begins it: its name, its settings, its questions, whose answers are
// taken once; whether a session began as the program names it now is told
// without asking, and so is its server process. A question that fails
// leaves the session begun step by step, unanswered.
TEST_F(RoundTrips, TheProgramsNameSettingsAndQuestionsGoWithTheRoundTripThatBeginsASession) {
    if (!support::serverMode()) {
        EXPECT_EQ(db().serverProcess(), 0);
        EXPECT_FALSE(db().sessionBeganAs(QStringLiteral("newZelvo")));
        EXPECT_FALSE(db().takeSessionStartAnswer(QStringLiteral("SELECT 1")).has_value());
        return;
    }
    struct Fine {
        ~Fine() {
            dao::setSessionName(QString());
            dao::setSessionSettings({});
            dao::setSessionQuestions({});
        }
    } fine;
    const QString domanda = QStringLiteral("SELECT current_setting('application_name') || ' ' || current_setting('dao.prova')");
    dao::setSessionName(QStringLiteral("newZelvo PROVA"));
    dao::setSessionSettings({{QStringLiteral("dao.prova"), QStringLiteral("l'altra")}});
    dao::setSessionQuestions({domanda});
    EXPECT_EQ(errorOf([] { dao::setSessionSettings({{QStringLiteral("x; RESET ALL"), QStringLiteral("1")}}); }), 5);
    dao::WorkspacePtr altro = dao::dbEngine().createWorkspace(QStringLiteral("ALTRO"));
    dao::DatabasePtr b;
    EXPECT_EQ(giri([&] { b = altro->openDatabase(f.path(), f.connect()); }), 1) << "begun in one round trip";
    EXPECT_EQ(giri([&] {
                  EXPECT_TRUE(b->sessionBeganAs(QStringLiteral("newZelvo PROVA")));
                  EXPECT_FALSE(b->sessionBeganAs(QStringLiteral("newZelvo ALTRA")));
                  const std::optional<Variant> risposta = b->takeSessionStartAnswer(domanda);
                  ASSERT_TRUE(risposta.has_value());
                  EXPECT_EQ(risposta->toText(), QStringLiteral("newZelvo PROVA l'altra"));
                  EXPECT_FALSE(b->takeSessionStartAnswer(domanda).has_value()) << "taken once";
              }),
              0);
    EXPECT_EQ(b->serverProcess(), b->sessionValue(QStringLiteral("SELECT pg_backend_pid()")).toLong());
    // Settings changed since: it began otherwise.
    dao::setSessionSettings({{QStringLiteral("dao.prova"), QStringLiteral("terza")}});
    EXPECT_FALSE(b->sessionBeganAs(QStringLiteral("newZelvo PROVA")));
    b->close();

    dao::setSessionQuestions({QStringLiteral("SELECT 1 / (SELECT count(*) - count(*) FROM pg_database)")});
    dao::DatabasePtr c = altro->openDatabase(f.path(), f.connect());
    EXPECT_TRUE(c->sessionBeganAs(QStringLiteral("newZelvo PROVA")));
    EXPECT_EQ(c->sessionValue(QStringLiteral("SELECT current_setting('dao.prova')")).toText(), QStringLiteral("terza"));
    EXPECT_FALSE(c->takeSessionStartAnswer(QStringLiteral("SELECT 1 / (SELECT count(*) - count(*) FROM pg_database)")).has_value());
    altro->close();
}

// Every road of a write through this process: the next read sees it.
struct Scrittura {
    const char* nome;
    std::function<void(dao::Database& db, FreshDatabase& f)> scrivi;
    const char* attesa;
};
void PrintTo(const Scrittura& s, std::ostream* os) { *os << s.nome; }

class AWriteOfAReferenceTable : public RoundTrips, public ::testing::WithParamInterface<Scrittura> {};

TEST_P(AWriteOfAReferenceTable, IsSeenByTheNextRead) {
    EXPECT_EQ(descrizione(), QStringLiteral("prima"));
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Count(*) FROM Codici")).toLong(), 2);
    GetParam().scrivi(db(), f);
    EXPECT_EQ(descrizione(), QString::fromUtf8(GetParam().attesa));
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Count(*) FROM Codici")).toLong(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Strade, AWriteOfAReferenceTable,
    ::testing::Values(
        Scrittura{"a statement", [](dao::Database& db, FreshDatabase&) {
                      db.execute(QStringLiteral("UPDATE codici SET Descrizione = 'nuova' WHERE Codice = 'A'"), dao::dbFailOnError);
                  }, "nuova"},
        Scrittura{"a recordset's row", [](dao::Database& db, FreshDatabase&) {
                      auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Codici WHERE Codice = 'A'"), dao::dbOpenDynaset);
                      rs->edit();
                      rs->setValue(QStringLiteral("Descrizione"), Variant("dal recordset"));
                      rs->update();
                  }, "dal recordset"},
        Scrittura{"another workspace", [](dao::Database&, FreshDatabase& f) {
                      dao::WorkspacePtr ws = dao::dbEngine().createWorkspace(QStringLiteral("altra"));
                      ws->openDatabase(f.path(), f.connect())
                          ->execute(QStringLiteral("UPDATE Codici SET Descrizione = 'altrove' WHERE Codice = 'A'"), dao::dbFailOnError);
                      ws->close();
                  }, "altrove"},
        Scrittura{"a committed transaction", [](dao::Database& db, FreshDatabase&) {
                      dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
                      ws->beginTrans();
                      db.execute(QStringLiteral("UPDATE Codici SET Descrizione = 'in transazione' WHERE Codice = 'A'"), dao::dbFailOnError);
                      EXPECT_EQ(scalar(db, QStringLiteral("SELECT Descrizione FROM Codici WHERE Codice = ?"), {Variant("A")}).toText(),
                                QStringLiteral("in transazione"));
                      ws->commitTrans();
                  }, "in transazione"},
        Scrittura{"a transaction rolled back", [](dao::Database& db, FreshDatabase&) {
                      dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
                      ws->beginTrans();
                      db.execute(QStringLiteral("UPDATE Codici SET Descrizione = 'annullata' WHERE Codice = 'A'"), dao::dbFailOnError);
                      // Read inside it (and not kept beyond it).
                      EXPECT_EQ(scalar(db, QStringLiteral("SELECT Descrizione FROM Codici WHERE Codice = ?"), {Variant("A")}).toText(),
                                QStringLiteral("annullata"));
                      ws->rollback();
                  }, "prima"},
        Scrittura{"the engine's own SQL", [](dao::Database& db, FreshDatabase&) {
                      db.sessionValue(support::serverMode() ? QStringLiteral("UPDATE codici SET descrizione = 'diretta' WHERE codice = 'A'")
                                                            : QStringLiteral("UPDATE Codici SET Descrizione = 'diretta' WHERE Codice = 'A'"));
                  }, "diretta"},
        Scrittura{"a change of the schema", [](dao::Database& db, FreshDatabase&) {
                      db.execute(QStringLiteral("DELETE FROM Codici WHERE Codice = 'A'"), dao::dbFailOnError);
                      db.execute(QStringLiteral("ALTER TABLE Codici ADD COLUMN Nota TEXT(10)"), dao::dbFailOnError);
                      db.execute(QStringLiteral("INSERT INTO Codici (Codice, Descrizione) VALUES ('A', 'rifatta')"), dao::dbFailOnError);
                  }, "rifatta"}));

TEST_F(RoundTrips, ATransactionThatSendsNothingCostsNothingAndOneThatWritesOnlyItsCommit) {
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Codice FROM Pratiche WHERE ID = 1")).toText(), QStringLiteral("A"));
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    EXPECT_EQ(giri([&] {
                  ws->beginTrans();
                  ws->beginTrans();
                  ws->rollback();
                  ws->commitTrans();
              }),
              0);
    // BEGIN goes with the first statement, a nested level's savepoint with
    // the next one, its release with the commit.
    const long long server = support::serverMode() ? 1 : 0;
    EXPECT_EQ(giri([&] {
                  ws->beginTrans();
                  db().execute(QStringLiteral("UPDATE Pratiche SET Codice = 'B' WHERE ID = 1"), dao::dbFailOnError);
                  ws->beginTrans();
                  db().execute(QStringLiteral("UPDATE Pratiche SET Codice = 'C' WHERE ID = 1"), dao::dbFailOnError);
                  ws->rollback();
                  EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Codice FROM Pratiche WHERE ID = 1")).toText(), QStringLiteral("B"));
                  ws->beginTrans();
                  db().execute(QStringLiteral("UPDATE Pratiche SET Codice = 'D' WHERE ID = 1"), dao::dbFailOnError);
                  ws->commitTrans();
                  ws->commitTrans();
              }),
              6 * server);
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Codice FROM Pratiche WHERE ID = 1")).toText(), QStringLiteral("D"));
    // What a rollback ends is gone, what the outer level keeps stays.
    ws->beginTrans();
    db().execute(QStringLiteral("UPDATE Pratiche SET Codice = 'E' WHERE ID = 1"), dao::dbFailOnError);
    ws->beginTrans();
    db().execute(QStringLiteral("UPDATE Pratiche SET Codice = 'F' WHERE ID = 1"), dao::dbFailOnError);
    ws->commitTrans();
    ws->rollback();
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Codice FROM Pratiche WHERE ID = 1")).toText(), QStringLiteral("D"));
}

TEST_F(RoundTrips, ANewStatementIsPreparedAndRunInOneRoundTripAndTheTablesStayKnownAfterARollback) {
    const long long server = support::serverMode() ? 1 : 0;
    auto leggi = [&] { return db().openRecordset(QStringLiteral("SELECT * FROM Pratiche WHERE ID = ?"), {Variant(1)}, dao::dbOpenDynaset); };
    leggi();
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    db().execute(QStringLiteral("UPDATE Pratiche SET Codice = 'Z' WHERE ID = 1"), dao::dbFailOnError);
    ws->rollback();
    EXPECT_EQ(giri([&] { EXPECT_EQ(leggi()->value(QStringLiteral("Codice")).toText(), QStringLiteral("A")); }), server);
    EXPECT_EQ(giri([&] { scalar(db(), QStringLiteral("SELECT Valore + 1 FROM Altri INNER JOIN Pratiche ON Pratiche.Codice = Altri.Codice")); }),
              server);
}

TEST_F(RoundTrips, ALargestValueKeptForTheTransactionAnswersEveryCallerUntilAStatement) {
    const long long server = support::serverMode() ? 1 : 0;
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    EXPECT_EQ(db().maxValue(QStringLiteral("Pratiche"), QStringLiteral("ID"), true), Variant(1LL));
    // A server keeps nothing for the transaction (its keys come from its
    // sequences): the next action reads again (within one, a read ahead of
    // the transaction's first write is kept as any other).
    nuovaAzione();
    EXPECT_EQ(giri([&] { EXPECT_EQ(db().maxValue(QStringLiteral("Pratiche"), QStringLiteral("ID")), Variant(1LL)); }), server);
    db().execute(QStringLiteral("INSERT INTO Pratiche VALUES (7, 'X')"), dao::dbFailOnError);
    EXPECT_EQ(giri([&] { EXPECT_EQ(db().maxValue(QStringLiteral("Pratiche"), QStringLiteral("ID")), Variant(7LL)); }), server);
    ws->rollback();
    EXPECT_EQ(db().maxValue(QStringLiteral("Pratiche"), QStringLiteral("ID")), Variant(1LL));
}

// Rows held back (holdInserts) go to a server together, with the next
// statement; the rows read the same as rows written one by one. A row the
// server refuses fails that statement or the commit with its own error, and
// the transaction then only rolls back; a row a rule of its table refuses is
// refused by its own update, on both engines.
TEST_F(RoundTrips, HeldRowsGoTogetherWithTheNextStatementAndARefusedOneLeavesOnlyTheRollback) {
    const long long server = support::serverMode() ? 1 : 0;
    db().execute(QStringLiteral("CREATE TABLE Obbligo (ID LONG CONSTRAINT PrimaryKey PRIMARY KEY, Nome TEXT(10) NOT NULL)"));
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    db().holdInserts(true);
    struct Fine {
        dao::Database& d;
        ~Fine() { d.holdInserts(false); }
    } fine{db()};
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Pratiche WHERE ID = 0"), dao::dbOpenDynaset);
    auto aggiungi = [&](dao::Recordset& r, int id, const Variant& codice) {
        r.addNew();
        r.setValue(QStringLiteral("ID"), Variant(id));
        r.setValue(r.fields(1).name(), codice);
        r.update();
    };
    ws->beginTrans();
    EXPECT_EQ(giri([&] {
                  for (int id = 2; id <= 201; ++id) aggiungi(*rs, id, Variant(QStringLiteral("R%1").arg(id % 100)));
              }),
              0);
    EXPECT_EQ(giri([&] { EXPECT_EQ(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM Pratiche")).toLong(), 201); }), server)
        << "the rows held and the read in one round trip";
    aggiungi(*rs, 202, Variant(QStringLiteral("ULT")));
    rs->moveLast();
    EXPECT_EQ(rs->value(QStringLiteral("Codice")).toText(), QStringLiteral("ULT")) << "a row held is read back at its first use";
    ws->commitTrans();
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Codice FROM Pratiche WHERE ID = 150")).toText(), QStringLiteral("R50"));

    // A duplicate key: refused at its update on a local file, with the
    // commit on a server, which then only rolls back.
    ws->beginTrans();
    aggiungi(*rs, 300, Variant(QStringLiteral("NUOVA")));
    long rifiuto = 0;
    try {
        aggiungi(*rs, 150, Variant(QStringLiteral("DUP")));
    } catch (const vb::Errore& e) {
        rifiuto = e.number();
        rs->cancelUpdate();
    }
    if (rifiuto == 0) {
        try {
            ws->commitTrans();
        } catch (const vb::Errore& e) {
            rifiuto = e.number();
        }
        EXPECT_THROW(ws->commitTrans(), vb::Errore) << "only the rollback is left";
    }
    EXPECT_EQ(rifiuto, 3022);
    ws->rollback();
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM Pratiche WHERE ID = 300")).toLong(), 0);
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Codice FROM Pratiche WHERE ID = 150")).toText(), QStringLiteral("R50"));

    // A required column left empty is refused by its own update.
    auto obbligo = db().openRecordset(QStringLiteral("SELECT * FROM Obbligo WHERE ID = 0"), dao::dbOpenDynaset);
    ws->beginTrans();
    aggiungi(*obbligo, 1, Variant(QStringLiteral("UNO")));
    EXPECT_THROW(aggiungi(*obbligo, 2, Variant::null()), vb::Errore);
    obbligo->cancelUpdate();
    ws->commitTrans();
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM Obbligo")).toLong(), 1);
}

// While rows are held, the statements of execute that write with
// dbFailOnError are held with them: their counts come once they are sent
// (recordsAffected sends them), and the commit carries the last of them. A
// level begun and ended among them costs nothing, and its rollback undoes
// its own alone. A statement refused is raised with its own error by the
// statement that sends it, and the transaction then only rolls back.
TEST_F(RoundTrips, HeldStatementsGoWithTheRowsAndTheCommitCarriesTheLast) {
    const bool server = support::serverMode();
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Pratiche WHERE ID = 0"), dao::dbOpenDynaset);
    auto aggiungi = [&](int id) {
        rs->addNew();
        rs->setValue(QStringLiteral("ID"), Variant(id));
        rs->setValue(QStringLiteral("Codice"), Variant(QStringLiteral("P")));
        rs->update();
    };
    ws->beginTrans();
    {
        dao::HeldInserts tenute(db());
        // The transaction's id comes with its first rows.
        aggiungi(10);
        EXPECT_EQ(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM Pratiche")).toLong(), 2);
        EXPECT_EQ(giri([&] {
                      for (int id : {11, 12, 13}) aggiungi(id);
                      db().execute(QStringLiteral("UPDATE Pratiche SET Codice = 'Q' WHERE ID >= 11"), dao::dbFailOnError);
                      // A level begun and committed, and one rolled back, among them.
                      ws->beginTrans();
                      db().execute(QStringLiteral("DELETE FROM Pratiche WHERE ID = 13"), dao::dbFailOnError);
                      ws->commitTrans();
                      ws->beginTrans();
                      aggiungi(14);
                      db().execute(QStringLiteral("DELETE FROM Pratiche WHERE ID = 1"), dao::dbFailOnError);
                      ws->rollback();
                  }),
                  0);
        db().execute(QStringLiteral("UPDATE Pratiche SET Codice = 'R' WHERE ID IN (10, 11)"), dao::dbFailOnError);
        EXPECT_EQ(giri([&] { EXPECT_EQ(db().recordsAffected(), 2); }), server ? 1 : 0);
        db().execute(QStringLiteral("DELETE FROM Pratiche WHERE ID = 12"), dao::dbFailOnError);
    }
    EXPECT_EQ(giri([&] { ws->commitTrans(); }), server ? 1 : 0) << "the commit with the last statement";
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM Pratiche")).toLong(), 3);
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM Pratiche WHERE Codice = 'R'")).toLong(), 2);
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM Pratiche WHERE ID = 1")).toLong(), 1);

    // Refused: by the statement that sends it on a server, at once on a local file.
    ws->beginTrans();
    long rifiuto = 0;
    {
        dao::HeldInserts tenute(db());
        aggiungi(20);
        try {
            db().execute(QStringLiteral("UPDATE Pratiche SET ID = 10 WHERE ID = 11"), dao::dbFailOnError);
            scalar(db(), QStringLiteral("SELECT COUNT(*) FROM Pratiche"));
        } catch (const vb::Errore& e) {
            rifiuto = e.number();
        }
    }
    EXPECT_EQ(rifiuto, 3022);
    if (server) EXPECT_THROW(ws->commitTrans(), vb::Errore) << "only the rollback is left";
    ws->rollback();
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM Pratiche WHERE ID IN (11, 20)")).toLong(), 1);
}

// Keys announced ahead of a transaction's first draw come with it, in one
// statement: the row keys of rows to be held too.
TEST_F(RoundTrips, KeysAnnouncedComeWithTheFirstDraw) {
    if (!support::serverMode()) GTEST_SKIP() << "a local file's keys are the caller's";
    db().execute(QStringLiteral("CREATE TABLE Senza (Nome TEXT(10))"));
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    auto senza = db().openRecordset(QStringLiteral("SELECT * FROM Senza WHERE 1 = 0"), dao::dbOpenDynaset);
    ws->beginTrans();
    dao::HeldInserts tenute(db());
    db().keysAhead(QStringLiteral("Righe"), QStringLiteral("ID"), 3);
    db().keysAhead(QStringLiteral("Senza"), QString(), 20);
    EXPECT_EQ(giri([&] { db().newKey(QStringLiteral("Pratiche"), QStringLiteral("ID")); }), 1);
    EXPECT_EQ(giri([&] {
                  for (int i = 0; i < 3; ++i) db().newKey(QStringLiteral("Righe"), QStringLiteral("ID"));
                  for (int i = 0; i < 20; ++i) {
                      senza->addNew();
                      senza->setValue(QStringLiteral("Nome"), Variant(QStringLiteral("N%1").arg(i)));
                      senza->update();
                  }
              }),
              0);
    // Announced, they go with the next statement sent inside the transaction.
    db().keysAhead(QStringLiteral("Righe"), QStringLiteral("ID"), 2);
    EXPECT_EQ(giri([&] { scalar(db(), QStringLiteral("SELECT COUNT(*) FROM Pratiche")); }), 1);
    EXPECT_EQ(giri([&] {
                  for (int i = 0; i < 2; ++i) db().newKey(QStringLiteral("Righe"), QStringLiteral("ID"));
              }),
              0);
    ws->commitTrans();
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM Senza")).toLong(), 20);
    EXPECT_EQ(errorOf([&] { db().keysAhead(QStringLiteral("Nessuna"), QStringLiteral("ID")); }), 0) << "outside a transaction: nothing";
}

// On a server the keys of a transaction come in blocks: many keys cost a
// few round trips, and the next transaction that takes as many one; every
// key is above the table's and none is another session's.
TEST_F(RoundTrips, KeysOfATransactionComeInBlocksThatNoOtherSessionShares) {
    if (!support::serverMode()) GTEST_SKIP() << "a local file's keys are the caller's";
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    dao::WorkspacePtr altro = dao::dbEngine().createWorkspace(QStringLiteral("ALTRO"));
    dao::DatabasePtr b = altro->openDatabase(f.path(), f.connect());
    std::vector<qint64> chiavi;
    auto prendi = [&](int n) {
        for (int i = 0; i < n; ++i) chiavi.push_back(db().newKey(QStringLiteral("Pratiche"), QStringLiteral("ID")));
    };
    prendi(1);  // outside a transaction: one key, and the tables known
    ws->beginTrans();
    EXPECT_LE(giri([&] { prendi(300); }), 5);
    const qint64 dellAltro = b->newKey(QStringLiteral("Pratiche"), QStringLiteral("ID"));
    ws->commitTrans();
    ws->beginTrans();
    EXPECT_EQ(giri([&] { prendi(300); }), 1) << "as many as the last transaction took, at once";
    ws->rollback();
    EXPECT_GT(chiavi.front(), 1);
    for (size_t i = 1; i < chiavi.size(); ++i) ASSERT_LT(chiavi[i - 1], chiavi[i]) << i;
    EXPECT_EQ(std::count(chiavi.begin(), chiavi.end(), dellAltro), 0);
    EXPECT_GT(chiavi[301], dellAltro) << "a new transaction draws above the other session's";
    b->close();
}

// Ten workstations making filings at once each draw the key of a table
// keyed by several columns (the summary's rows) inside their transaction:
// its sequence is there from the table's making, or from the first open of
// a database made before, so no session waits for another's transaction to
// make it, and none is told that it does not exist.
TEST_F(RoundTrips, TwoOpenTransactionsDrawKeysOfATableOfSeveralKeyColumnsWithoutWaiting) {
    if (!support::serverMode()) GTEST_SKIP() << "a local file's keys are the caller's";
    auto aperteInsieme = [&](dao::Workspace& prima, dao::Database& a, const QString& nome) {
        dao::WorkspacePtr altro = dao::dbEngine().createWorkspace(nome);
        dao::DatabasePtr b = altro->openDatabase(f.path(), f.connect());
        prima.beginTrans();
        altro->beginTrans();
        qint64 primo = 0, secondo = 0;
        try {
            primo = a.newKey(QStringLiteral("Righe"), QStringLiteral("ID"));
            QElapsedTimer t;
            t.start();
            secondo = b->newKey(QStringLiteral("Righe"), QStringLiteral("ID"));
            EXPECT_LT(t.elapsed(), 1500) << "the second session waited for the first one's transaction";
        } catch (const vb::Errore& e) {
            ADD_FAILURE() << e.description().toStdString();
        }
        altro->commitTrans();
        prima.commitTrans();
        EXPECT_GT(primo, 7);
        EXPECT_GT(secondo, 7);
        EXPECT_NE(primo, secondo);
        b->close();
    };
    aperteInsieme(*dao::dbEngine().workspace(0), db(), QStringLiteral("ALTRO"));

    // A database made before: its sequence and the claims' table's mark gone.
    const QString schema = dao::readServerDescriptor(f.path()).schema;
    comeAltraSessione(f.path(), QStringLiteral("DO $$ DECLARE s record; BEGIN FOR s IN SELECT c.oid::regclass AS q FROM pg_class c "
                                               "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = '%1' AND c.relkind = 'S' "
                                               "AND c.relname LIKE 'k\\_%' LOOP EXECUTE 'DROP SEQUENCE ' || s.q; END LOOP; END $$; "
                                               "COMMENT ON TABLE \"%1\".dao_codici IS NULL")
                                    .arg(schema));
    dao::WorkspacePtr dopo = dao::dbEngine().createWorkspace(QStringLiteral("DOPO"));
    dao::DatabasePtr riaperta = dopo->openDatabase(f.path(), f.connect());
    aperteInsieme(*dopo, *riaperta, QStringLiteral("ALTRO2"));
    riaperta->close();
}

}  // namespace
