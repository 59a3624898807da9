// Round trips to a server kept few, and never at the price of a stale read:
// the reads of the reference tables kept by the connection and dropped by
// every write of this process to one of them, whichever road it takes;
// transactions that send nothing cost nothing; what is known of the tables
// survives the rollback of rows. Every case reads the same on both engines;
// the counts are the server's.

#include "platform/dao/Dao.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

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
    "INSERT INTO Pratiche VALUES (1, 'A')";

// The round trips that f sends to the server (0 on a local file).
long long giri(const std::function<void()>& f) {
    const long long prima = dao::serverStatements();
    f();
    return dao::serverStatements() - prima;
}

class RoundTrips : public ::testing::Test {
protected:
    void SetUp() override { dao::setReferenceTables({QStringLiteral("codici"), QStringLiteral("ALTRI")}); }
    void TearDown() override { dao::setReferenceTables({}); }
    FreshDatabase f{QString::fromUtf8(kTabelle)};
    dao::Database& db() { return f.db(); }
    QString descrizione(const QString& codice = QStringLiteral("A")) {
        return scalar(db(), QStringLiteral("SELECT Descrizione FROM Codici WHERE Codice = ?"), {Variant(codice)}).toText();
    }
};

TEST_F(RoundTrips, AReadOfReferenceTablesAloneIsKeptForTheSameTextAndParameters) {
    EXPECT_EQ(descrizione(), QStringLiteral("prima"));
    EXPECT_EQ(giri([&] { EXPECT_EQ(descrizione(), QStringLiteral("prima")); }), 0);
    EXPECT_EQ(giri([&] {
                  EXPECT_EQ(scalar(db(), QStringLiteral("select c.descrizione from CODICI c inner join [Altri] a on a.codice = c.codice"))
                                .toText(),
                            QStringLiteral("prima"));
              }),
              support::serverMode() ? 1 : 0);
    EXPECT_EQ(giri([&] { scalar(db(), QStringLiteral("select c.descrizione from CODICI c inner join [Altri] a on a.codice = c.codice")); }), 0);
    // Other parameters, another table beside, the session's own: read each time.
    EXPECT_EQ(descrizione(QStringLiteral("B")), QStringLiteral("seconda"));
    const long long conPratiche = support::serverMode() ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(giri([&] {
                      EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Descrizione FROM Codici INNER JOIN Pratiche ON Pratiche.Codice = "
                                                            "Codici.Codice WHERE ID = 1"))
                                    .toText(),
                                QStringLiteral("prima"));
                  }),
                  conPratiche);
        EXPECT_EQ(giri([&] { db().openRecordset(QStringLiteral("SELECT Codice FROM Codici WHERE Codice IN (SELECT Codice FROM Pratiche)"),
                                                dao::dbOpenSnapshot); }),
                  conPratiche);
    }
    if (support::serverMode())
        EXPECT_EQ(giri([&] { scalar(db(), QStringLiteral("SELECT Descrizione FROM Codici WHERE pg_backend_pid() > 0")); }), 1);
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
    // A server keeps nothing (its keys come from its sequences): it reads again.
    EXPECT_EQ(giri([&] { EXPECT_EQ(db().maxValue(QStringLiteral("Pratiche"), QStringLiteral("ID")), Variant(1LL)); }), server);
    db().execute(QStringLiteral("INSERT INTO Pratiche VALUES (7, 'X')"), dao::dbFailOnError);
    EXPECT_EQ(giri([&] { EXPECT_EQ(db().maxValue(QStringLiteral("Pratiche"), QStringLiteral("ID")), Variant(7LL)); }), server);
    ws->rollback();
    EXPECT_EQ(db().maxValue(QStringLiteral("Pratiche"), QStringLiteral("ID")), Variant(1LL));
}

}  // namespace
