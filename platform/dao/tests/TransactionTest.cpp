// Workspace transactions: nesting, a second workspace outside the first one's
// transaction, and statements that fail leaving the file as it was.

#include "platform/dao/Dao.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using daotest::errorOf;
using daotest::scalar;
using support::FreshDatabase;
using vb::Variant;

// Checks what workspace transactions leave in a small table, Pratiche, that starts with one row,
// key 1. Each test gets its own database from the Transactions fixture, writes through the
// engine's workspace 0 and compares row counts or error numbers after a commit, a rollback, a
// close or a failure. MassimoTenuto builds on that fixture and compares the result of maxValue
// with a plain SELECT MAX after each kind of change made inside an open transaction. Workspace 0
// belongs to the engine and not to the fixture, so a test has to end the transactions it begins.
const char* kSchemaTransazioni =
    "CREATE TABLE Pratiche (IDPratica LONG CONSTRAINT pk PRIMARY KEY, Codice TEXT(10) NOT NULL);"
    "INSERT INTO Pratiche VALUES (1, 'A')";

// The count is the one seen through the handle passed in: two handles in different workspaces can
// give different numbers for the same file.
long rows(dao::Database& db) { return scalar(db, QStringLiteral("SELECT Count(*) FROM Pratiche")).toLong(); }

class Transactions : public ::testing::Test {
protected:
    FreshDatabase f{QString::fromUtf8(kSchemaTransazioni)};
    dao::Workspace& ws() { return *dao::dbEngine().workspace(0); }
    // With dbFailOnError a refused row raises an error; without it a duplicate id would be skipped
    // and the test would go on with a wrong count.
    void add(long id) {
        f.db().execute(QStringLiteral("INSERT INTO Pratiche VALUES (?, 'X')"), {Variant(static_cast<long long>(id))},
                       dao::dbFailOnError);
    }
};

TEST_F(Transactions, NestedLevelsCommitAndRollBackSeparately) {
    ws().beginTrans();
    add(2);
    ws().beginTrans();
    add(3);
    EXPECT_EQ(rows(f.db()), 3);
    // Undoes only the inner level: row 3 goes, row 2 stays with the outer one, and the count falls
    // from 3 to 2.
    ws().rollback();
    EXPECT_EQ(rows(f.db()), 2);
    ws().beginTrans();
    add(4);
    ws().commitTrans();
    ws().commitTrans();
    // Rows 1, 2 and 4 are left, counted through a reopened database so that the answer does not
    // rest on the old handle.
    EXPECT_EQ(rows(f.reopen()), 3);
    ws().beginTrans();
    add(5);
    ws().beginTrans();
    add(6);
    ws().commitTrans();
    // The commit of the inner level only passes row 6 to the outer one. Rolling that back removes
    // 5 and 6 together, and the count is still 3.
    ws().rollback();
    EXPECT_EQ(rows(f.db()), 3);
    // Each beginTrans has had its end by now, so a further commit or rollback has no level to act
    // on and gives 3034.
    EXPECT_EQ(errorOf([&] { ws().commitTrans(); }), 3034);
    EXPECT_EQ(errorOf([&] { ws().rollback(); }), 3034);
}

TEST_F(Transactions, RowsAddedInsideAreSeenByLaterReadsOfTheSameConnection) {
    ws().beginTrans();
    add(2);
    // Another handle on the same file in the same workspace shares the transaction.
    auto second = dao::openDatabase(f.path(), f.connect());
    // The uncommitted row 2 is the largest, so the next key is 3; a handle outside the transaction
    // would have computed 2.
    EXPECT_EQ(scalar(*second, QStringLiteral("SELECT Max(IDPratica) + 1 FROM Pratiche")).toLong(), 3);
    ws().rollback();
    EXPECT_EQ(rows(*second), 1);
}

TEST_F(Transactions, ASecondWorkspaceStaysOutsideTheFirstOnesTransaction) {
    auto other = dao::dbEngine().createWorkspace(QStringLiteral("myWorkspace"), QStringLiteral("admin"), QString());
    auto outside = other->openDatabase(f.path(), false, false, f.connect());
    ws().beginTrans();
    add(2);
    EXPECT_EQ(rows(f.db()), 2);
    // The count is 2 inside the transaction and 1 outside it until the commit.
    EXPECT_EQ(rows(*outside), 1);
    ws().commitTrans();
    EXPECT_EQ(rows(*outside), 2);

    // The same in the other direction: the delete is pending in the second workspace, so the first
    // one still counts both rows.
    other->beginTrans();
    outside->execute(QStringLiteral("DELETE FROM Pratiche WHERE IDPratica = 2"));
    EXPECT_EQ(rows(f.db()), 2);
    other->rollback();
    EXPECT_EQ(rows(f.db()), 2);
    other->close();
    // Closing the workspace closed the database opened in it, and the handle still held here
    // answers 3420.
    EXPECT_EQ(errorOf([&] { outside->execute(QStringLiteral("DELETE FROM Pratiche")); }), 3420);
}

TEST_F(Transactions, ClosingTheDefaultWorkspaceClosesItsDatabasesOnly) {
    // Held apart from the fixture, so the old database can still be asked whether it is open after
    // f.db() has moved on to a new one.
    auto handle = f.handle();
    ws().beginTrans();
    add(2);
    dao::dbEngine().workspace(0)->close();
    EXPECT_FALSE(handle->isOpen());
    EXPECT_EQ(rows(f.db()), 1);  // rolled back; the workspace opens files again
    EXPECT_EQ(errorOf([&] { ws().commitTrans(); }), 3034);
}

TEST_F(Transactions, AFailingStatementLeavesTheFileAsItWas) {
    // Of the rows to copy, 7 is good, 1 repeats a key already in Pratiche and 8 has a Null for the
    // NOT NULL Codice.
    f.run(QStringLiteral("CREATE TABLE Nuove (IDPratica LONG, Codice TEXT(10));"
                         "INSERT INTO Nuove VALUES (7, 'B');"
                         "INSERT INTO Nuove VALUES (1, 'C');"
                         "INSERT INTO Nuove VALUES (8, NULL)"));
    dao::Database& db = f.db();
    const QString copy = QStringLiteral("INSERT INTO Pratiche SELECT * FROM Nuove");
    // The duplicate key stops the whole statement, and row 7 must not stay behind: the count is 1
    // as before.
    EXPECT_EQ(errorOf([&] { db.execute(copy, dao::dbFailOnError); }), 3022);
    EXPECT_EQ(rows(db), 1);
    // Without dbFailOnError the refused rows are skipped, as the engine does.
    db.execute(copy);
    // This time row 7 goes in while 1 and 8 are skipped, so one row is affected and the table
    // holds two.
    EXPECT_EQ(rows(db), 2);
    EXPECT_EQ(db.recordsAffected(), 1);
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("UPDATE Pratiche SET Codice = NULL"), dao::dbFailOnError); }), 3314);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Count(*) FROM Pratiche WHERE Codice IS NULL")).toLong(), 0);
}

// Inside a transaction a read that fails leaves it as it was, whatever came
// before it (writes, reads, another failed read) and after.
TEST_F(Transactions, AReadThatFailsInsideATransactionLeavesItAsItWas) {
    dao::Database& db = f.db();
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    // CInt gives a 16-bit integer, at most 32767. Key 1 already makes 100000, so the query fails
    // on whichever row it reads first.
    const QString guasta = QStringLiteral("SELECT CInt(IDPratica * 100000) FROM Pratiche");
    auto conta = [&] { return scalar(db, QStringLiteral("SELECT Count(*) FROM Pratiche")).toLong(); };
    ws->beginTrans();
    db.execute(QStringLiteral("INSERT INTO Pratiche VALUES (2, 'B')"), dao::dbFailOnError);
    EXPECT_EQ(conta(), 2);
    EXPECT_NE(errorOf([&] { scalar(db, guasta); }), 0);
    EXPECT_NE(errorOf([&] { scalar(db, guasta); }), 0);
    EXPECT_EQ(conta(), 2);
    db.execute(QStringLiteral("INSERT INTO Pratiche VALUES (3, 'C')"), dao::dbFailOnError);
    EXPECT_NE(errorOf([&] { scalar(db, guasta); }), 0);
    // The failed read now falls inside a nested level. The rollback must take away row 4 alone and
    // leave 1, 2 and 3.
    ws->beginTrans();
    db.execute(QStringLiteral("INSERT INTO Pratiche VALUES (4, 'D')"), dao::dbFailOnError);
    EXPECT_NE(errorOf([&] { scalar(db, guasta); }), 0);
    ws->rollback();
    EXPECT_EQ(conta(), 3);
    EXPECT_NE(errorOf([&] { scalar(db, guasta); }), 0);
    ws->commitTrans();
    EXPECT_EQ(conta(), 3);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Codice FROM Pratiche WHERE IDPratica = 3")).toText(), QStringLiteral("C"));
}

// The largest values kept for a transaction: after each kind of change the
// kept answer is the one a plain read gives.
struct CambioMassimo {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores only.
    const char* nome;
    // Runs inside the transaction that the test has opened. Levels it begins it must also end,
    // since the test's own rollback is meant for the outer one.
    std::function<void(dao::Database&, dao::Workspace&)> cambia;
};

class MassimoTenuto : public Transactions, public ::testing::WithParamInterface<CambioMassimo> {
protected:
    // These rows go in before any transaction begins, so every rollback comes back to keys 1, 5
    // and 9, with 9 the largest.
    void SetUp() override {
        f.run(QStringLiteral("INSERT INTO Pratiche VALUES (5, 'B'); INSERT INTO Pratiche VALUES (9, 'C');"
                             "CREATE TABLE Altre (ID LONG, Testo TEXT(10))"));
    }
    // The names are given in lower case, unlike the table's own, so the lookup must not depend on
    // case.
    Variant tenuto() { return f.db().maxValue(QStringLiteral("pratiche"), QStringLiteral("idpratica"), true); }
    Variant letto() { return scalar(f.db(), QStringLiteral("SELECT MAX(IDPratica) FROM Pratiche")); }
};

// The condition 1 = 0 opens the recordset with no rows, enough for addNew. Codice is filled
// because the table refuses a Null there.
void aggiungi(dao::Database& db, const Variant& chiave) {
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Pratiche WHERE 1 = 0"), dao::dbOpenDynaset);
    rs->addNew();
    rs->setValue(QStringLiteral("IDPratica"), chiave);
    rs->setValue(QStringLiteral("Codice"), Variant(QStringLiteral("N")));
    rs->update();
}

// Edits the row the recordset opens on, so chiave must be a key that exists. The new value may be
// the key itself.
void correggi(dao::Database& db, long chiave, const char* campo, const Variant& valore) {
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Pratiche WHERE IDPratica = ?"), {Variant(static_cast<long long>(chiave))},
                               dao::dbOpenDynaset);
    rs->edit();
    rs->setValue(QString::fromLatin1(campo), valore);
    rs->update();
}

TEST_P(MassimoTenuto, FollowsOrReadsAgain) {
    ws().beginTrans();
    // This call has to come before the change: it gives the transaction a largest value to keep,
    // which the change may then make stale.
    ASSERT_EQ(tenuto(), Variant(9LL));
    GetParam().cambia(f.db(), ws());
    EXPECT_EQ(tenuto(), letto());
    // And once more after a row added through a recordset.
    aggiungi(f.db(), Variant(40));
    EXPECT_EQ(tenuto(), letto());
    // What was kept inside must not outlive the rollback: the answer is 9 again, even after 40 or
    // 70 had been the largest.
    ws().rollback();
    EXPECT_EQ(tenuto(), Variant(9LL));
}

INSTANTIATE_TEST_SUITE_P(
    Cambi, MassimoTenuto,
    ::testing::Values(
        CambioMassimo{"riga_con_chiave_maggiore", [](dao::Database& db, dao::Workspace&) { aggiungi(db, Variant(12)); }},
        CambioMassimo{"riga_con_chiave_minore", [](dao::Database& db, dao::Workspace&) { aggiungi(db, Variant(2)); }},
        CambioMassimo{"chiave_corretta_in_meno", [](dao::Database& db, dao::Workspace&) { correggi(db, 9, "IDPratica", Variant(3)); }},
        CambioMassimo{"altro_campo_corretto", [](dao::Database& db, dao::Workspace&) { correggi(db, 9, "Codice", Variant(QStringLiteral("Z"))); }},
        CambioMassimo{"riga_eliminata",
                      [](dao::Database& db, dao::Workspace&) {
                          // Deletes the row that holds the maximum. The next largest, 5, cannot be
                          // worked out from the old value 9 and has to be read.
                          auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Pratiche WHERE IDPratica = 9"), dao::dbOpenDynaset);
                          rs->del();
                      }},
        CambioMassimo{"istruzione",
                      [](dao::Database& db, dao::Workspace&) { db.execute(QStringLiteral("INSERT INTO Pratiche VALUES (70, 'S')")); }},
        CambioMassimo{"eliminazione_con_istruzione",
                      [](dao::Database& db, dao::Workspace&) { db.execute(QStringLiteral("DELETE FROM Pratiche WHERE IDPratica > 4")); }},
        CambioMassimo{"riga_di_altra_tabella",
                      [](dao::Database& db, dao::Workspace&) {
                          auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Altre"), dao::dbOpenDynaset);
                          rs->addNew();
                          // Far above the keys of Pratiche: if the kept value followed rows of
                          // other tables, it would wrongly become 1000.
                          rs->setValue(QStringLiteral("ID"), Variant(1000));
                          rs->update();
                      }},
        CambioMassimo{"livello_annullato",
                      [](dao::Database& db, dao::Workspace& ws) {
                          ws.beginTrans();
                          aggiungi(db, Variant(50));
                          // Row 50 is undone with its level, so a maximum raised to 50 has to fall
                          // back to 9.
                          ws.rollback();
                      }},
        CambioMassimo{"livello_confermato",
                      [](dao::Database& db, dao::Workspace& ws) {
                          ws.beginTrans();
                          aggiungi(db, Variant(60));
                          // Row 60 passes to the outer level and stays the largest, also after the
                          // test adds 40.
                          ws.commitTrans();
                      }},
        CambioMassimo{"tabella_svuotata_e_cambiata",
                      [](dao::Database& db, dao::Workspace&) {
                          // An empty table has a Null maximum. The row with key 40 that follows is
                          // then added to a table whose columns have changed too.
                          db.execute(QStringLiteral("DELETE FROM Pratiche"));
                          db.execute(QStringLiteral("ALTER TABLE Pratiche ADD COLUMN Nota TEXT(5)"));
                      }}),
    [](const ::testing::TestParamInfo<CambioMassimo>& i) { return std::string(i.param.nome); });

TEST_F(MassimoTenuto, OutsideATransactionEveryCallReads) {
    EXPECT_EQ(tenuto(), Variant(9LL));
    // No transaction is open, so the 9 just returned must not be reused: the next call has to find
    // 5.
    f.db().execute(QStringLiteral("DELETE FROM Pratiche WHERE IDPratica = 9"));
    EXPECT_EQ(tenuto(), Variant(5LL));
    ws().beginTrans();
    EXPECT_EQ(tenuto(), Variant(5LL));
    ws().commitTrans();
    // A row of another connection after the commit is seen.
    auto altro = dao::dbEngine().createWorkspace(QStringLiteral("altro"));
    auto db2 = altro->openDatabase(f.path(), f.connect());
    db2->execute(QStringLiteral("INSERT INTO Pratiche VALUES (30, 'W')"));
    // The earlier transaction ended with 5 as its answer. A new one must start from a fresh read
    // and find the 30 written by the other connection.
    ws().beginTrans();
    EXPECT_EQ(tenuto(), Variant(30LL));
    ws().rollback();
    db2->close();
    altro->close();
    // A missing table gives 3078 and a missing field 3061, so neither passes for an empty table
    // with a Null maximum.
    EXPECT_EQ(errorOf([&] { f.db().maxValue(QStringLiteral("Manca"), QStringLiteral("ID"), true); }), 3078);
    EXPECT_EQ(errorOf([&] { f.db().maxValue(QStringLiteral("Pratiche"), QStringLiteral("Manca"), true); }), 3061);
}

}  // namespace
