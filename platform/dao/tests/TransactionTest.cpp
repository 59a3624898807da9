// Workspace transactions: nesting, a second workspace outside the first one's
// transaction, and statements that fail leaving the file as it was.

#include "platform/dao/Dao.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"

#include <gtest/gtest.h>

namespace {

using daotest::errorOf;
using daotest::scalar;
using support::FreshDatabase;
using vb::Variant;

const char* kSchemaTransazioni =
    "CREATE TABLE Pratiche (IDPratica LONG CONSTRAINT pk PRIMARY KEY, Codice TEXT(10) NOT NULL);"
    "INSERT INTO Pratiche VALUES (1, 'A')";

long rows(dao::Database& db) { return scalar(db, QStringLiteral("SELECT Count(*) FROM Pratiche")).toLong(); }

class Transactions : public ::testing::Test {
protected:
    FreshDatabase f{QString::fromUtf8(kSchemaTransazioni)};
    dao::Workspace& ws() { return *dao::dbEngine().workspace(0); }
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
    ws().rollback();
    EXPECT_EQ(rows(f.db()), 2);
    ws().beginTrans();
    add(4);
    ws().commitTrans();
    ws().commitTrans();
    EXPECT_EQ(rows(f.reopen()), 3);
    ws().beginTrans();
    add(5);
    ws().beginTrans();
    add(6);
    ws().commitTrans();
    ws().rollback();
    EXPECT_EQ(rows(f.db()), 3);
    EXPECT_EQ(errorOf([&] { ws().commitTrans(); }), 3034);
    EXPECT_EQ(errorOf([&] { ws().rollback(); }), 3034);
}

TEST_F(Transactions, RowsAddedInsideAreSeenByLaterReadsOfTheSameConnection) {
    ws().beginTrans();
    add(2);
    // Another handle on the same file in the same workspace shares the transaction.
    auto second = dao::openDatabase(f.path(), f.connect());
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
    EXPECT_EQ(rows(*outside), 1);
    ws().commitTrans();
    EXPECT_EQ(rows(*outside), 2);

    other->beginTrans();
    outside->execute(QStringLiteral("DELETE FROM Pratiche WHERE IDPratica = 2"));
    EXPECT_EQ(rows(f.db()), 2);
    other->rollback();
    EXPECT_EQ(rows(f.db()), 2);
    other->close();
    EXPECT_EQ(errorOf([&] { outside->execute(QStringLiteral("DELETE FROM Pratiche")); }), 3420);
}

TEST_F(Transactions, ClosingTheDefaultWorkspaceClosesItsDatabasesOnly) {
    auto handle = f.handle();
    ws().beginTrans();
    add(2);
    dao::dbEngine().workspace(0)->close();
    EXPECT_FALSE(handle->isOpen());
    EXPECT_EQ(rows(f.db()), 1);  // rolled back; the workspace opens files again
    EXPECT_EQ(errorOf([&] { ws().commitTrans(); }), 3034);
}

TEST_F(Transactions, AFailingStatementLeavesTheFileAsItWas) {
    f.run(QStringLiteral("CREATE TABLE Nuove (IDPratica LONG, Codice TEXT(10));"
                         "INSERT INTO Nuove VALUES (7, 'B');"
                         "INSERT INTO Nuove VALUES (1, 'C');"
                         "INSERT INTO Nuove VALUES (8, NULL)"));
    dao::Database& db = f.db();
    const QString copy = QStringLiteral("INSERT INTO Pratiche SELECT * FROM Nuove");
    EXPECT_EQ(errorOf([&] { db.execute(copy, dao::dbFailOnError); }), 3022);
    EXPECT_EQ(rows(db), 1);
    // Without dbFailOnError the refused rows are skipped, as the engine does.
    db.execute(copy);
    EXPECT_EQ(rows(db), 2);
    EXPECT_EQ(db.recordsAffected(), 1);
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("UPDATE Pratiche SET Codice = NULL"), dao::dbFailOnError); }), 3314);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Count(*) FROM Pratiche WHERE Codice IS NULL")).toLong(), 0);
}

}  // namespace
