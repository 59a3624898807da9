// What both engines keep of the engine's meaning where the server's own
// would differ: NULLs in ORDER BY, the order of a table's rows, "SELECT *",
// names without regard to case, a failed statement inside a transaction,
// and a write that waits for another workspace's lock.

#include "platform/dao/Dao.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"

#include <gtest/gtest.h>

namespace {

using daotest::errorOf;
using daotest::scalar;
using support::FreshDatabase;
using vb::Variant;

// The rows go in as 3, 1, 2, 5, 4 in both tables, so key order and order of insertion can be told
// apart. Righe has a primary key on ID; Voci has none, and its ID is an ordinary column. The
// indexes on the text columns offer an engine yet another order to read in, which the tests must
// not see.
const char* kRighe =
    "CREATE TABLE Righe (ID LONG CONSTRAINT PrimaryKey PRIMARY KEY, CodiceFiscale TEXT(16), Peso DOUBLE);"
    "CREATE INDEX ixCF ON Righe (CodiceFiscale);"
    "INSERT INTO Righe VALUES (3, 'ccc', 2.5);"
    "INSERT INTO Righe VALUES (1, NULL, NULL);"
    "INSERT INTO Righe VALUES (2, 'AAA', 1);"
    "INSERT INTO Righe VALUES (5, 'bbb', NULL);"
    "INSERT INTO Righe VALUES (4, NULL, 7);"
    "CREATE TABLE Voci (Codice TEXT(5), ID LONG);"
    "CREATE INDEX ixCodice ON Voci (Codice);"
    "INSERT INTO Voci VALUES ('m', 3);"
    "INSERT INTO Voci VALUES ('a', 1);"
    "INSERT INTO Voci VALUES ('z', 2);"
    "INSERT INTO Voci VALUES (NULL, 5);"
    "INSERT INTO Voci VALUES ('b', 4)";

// Keeps the order in which the recordset gives the rows, so the lists compared are about order as
// well as content. The statement must yield a column named ID.
QList<long> ids(dao::Database& db, const QString& sql) {
    QList<long> out;
    auto rs = db.openRecordset(sql, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) out << rs->value(QStringLiteral("ID")).toLong();
    return out;
}

// One database serves the whole suite, so its tests may only read it; a test that writes opens a
// FreshDatabase of its own.
class EngineMeaning : public ::testing::Test {
protected:
    static FreshDatabase* f;
    static void SetUpTestSuite() { f = new FreshDatabase(QString::fromUtf8(kRighe)); }
    static void TearDownTestSuite() {
        delete f;
        f = nullptr;
    }
    dao::Database& db() { return f->db(); }
};
FreshDatabase* EngineMeaning::f = nullptr;

TEST_F(EngineMeaning, NullsComeFirstGoingUpAndLastGoingDown) {
    // Rows 1 and 4 have no CodiceFiscale and come first, by ID; then AAA (2), bbb (5) and ccc (3).
    // The descending query gives exactly the reverse.
    EXPECT_EQ(ids(db(), QStringLiteral("SELECT ID FROM Righe ORDER BY CodiceFiscale, ID")), (QList<long>{1, 4, 2, 5, 3}));
    EXPECT_EQ(ids(db(), QStringLiteral("SELECT ID FROM Righe ORDER BY CodiceFiscale DESC, ID DESC")), (QList<long>{3, 5, 2, 4, 1}));
    EXPECT_EQ(ids(db(), QStringLiteral("SELECT ID FROM Righe ORDER BY Peso ASC, ID")), (QList<long>{1, 5, 2, 3, 4}));
    // Numbers in ORDER BY are column positions: Peso going down gives 7, 2.5 and 1 (rows 4, 3, 2),
    // then the NULLs of rows 1 and 5 with ID still going up.
    EXPECT_EQ(ids(db(), QStringLiteral("SELECT ID, Peso FROM Righe ORDER BY 2 DESC, 1")), (QList<long>{4, 3, 2, 1, 5}));
}

// The rows in the order of their row key: the order they were added in, or
// a key of one whole-number column where the table has one.
TEST_F(EngineMeaning, ATableReadWithoutOrderGivesItsRowsInTheOrderOfTheirKey) {
    // The order of insertion. Reading through ixCodice with NULL first would give 5, 1, 4, 3, 2
    // instead.
    EXPECT_EQ(ids(db(), QStringLiteral("SELECT * FROM Voci")), (QList<long>{3, 1, 2, 5, 4}));
    EXPECT_EQ(ids(db(), QStringLiteral("Voci")), (QList<long>{3, 1, 2, 5, 4}));
    // Comparing NULL with 'a' is not true, so row 5 is there only thanks to IS NULL; row 1 is the
    // one left out.
    EXPECT_EQ(ids(db(), QStringLiteral("SELECT ID FROM Voci WHERE Codice <> 'a' OR Codice IS NULL")), (QList<long>{3, 2, 5, 4}));
    EXPECT_EQ(ids(db(), QStringLiteral("SELECT * FROM Righe")), (QList<long>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ids(db(), QStringLiteral("SELECT ID FROM Righe WHERE Peso IS NULL OR Peso > 2")), (QList<long>{1, 3, 4, 5}));
    // A row added without its key takes the next one.
    FreshDatabase g(QString::fromUtf8(kRighe));
    g.db().execute(QStringLiteral("INSERT INTO Righe (CodiceFiscale) VALUES ('x')"), dao::dbFailOnError);
    // The highest key is 5, so the new row gets 6. It is found by 'X' though stored as 'x', since
    // text is compared without regard to case.
    EXPECT_EQ(scalar(g.db(), QStringLiteral("SELECT ID FROM Righe WHERE CodiceFiscale = 'X'")).toLong(), 6);
}

TEST_F(EngineMeaning, SelectStarGivesTheTablesColumnsOnly) {
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Righe"), dao::dbOpenDynaset);
    // An exact count, so that a column an engine might hold for its own use, such as a row key,
    // would show up here.
    ASSERT_EQ(rs->fields().count(), 3);
    EXPECT_EQ(rs->fields(0).name(), QStringLiteral("ID"));
    EXPECT_EQ(rs->fields(1).name(), QStringLiteral("CodiceFiscale"));
    EXPECT_EQ(rs->fields(2).name(), QStringLiteral("Peso"));
    auto joined = db().openRecordset(QStringLiteral("SELECT a.*, b.ID AS Altro FROM Righe a INNER JOIN Righe b ON a.ID = b.ID"),
                                     dao::dbOpenSnapshot);
    // Three columns from a.* and the one named Altro.
    EXPECT_EQ(joined->fields().count(), 4);
}

TEST_F(EngineMeaning, NamesMatchHoweverTheyAreSpelledAndComeBackAsDeclared) {
    // One statement mixes the spellings: other case, square brackets, a table prefix and double
    // quotes. The names that come back are those of the table's declaration, or the alias as
    // written, and the parameter aaa finds the stored AAA.
    auto rs = db().openRecordset(
        QStringLiteral("select codicefiscale, [CODICEFISCALE] AS Bis, righe.peso from RIGHE where CODICEfiscale = ? AND \"id\" = 2"),
        {Variant("aaa")}, dao::dbOpenSnapshot);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->fields(0).name(), QStringLiteral("CodiceFiscale"));
    EXPECT_EQ(rs->fields(1).name(), QStringLiteral("Bis"));
    EXPECT_EQ(rs->fields(2).name(), QStringLiteral("Peso"));
    EXPECT_EQ(rs->value(QStringLiteral("codiceFISCALE")), Variant("AAA"));
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Count(*) FROM righe WHERE codiceFiscale IN ('AAA', 'CCC')")).toLong(), 2);
}

TEST(EngineTransactions, AFailedStatementInsideATransactionLeavesItOpenWithItsRows) {
    FreshDatabase f(QString::fromUtf8(kRighe));
    dao::Database& db = f.db();
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    db.execute(QStringLiteral("INSERT INTO Righe (ID) VALUES (10)"), dao::dbFailOnError);
    // PostgreSQL by itself refuses every statement after an error until the transaction is rolled
    // back. The duplicate key here and the unknown column after it must not have that effect: the
    // insert of row 11 has to succeed and the commit has to keep both rows.
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("INSERT INTO Righe (ID) VALUES (10)"), dao::dbFailOnError); }), 3022);
    EXPECT_EQ(errorOf([&] { scalar(db, QStringLiteral("SELECT Nessuna FROM Righe")); }), 3061);
    db.execute(QStringLiteral("INSERT INTO Righe (ID) VALUES (11)"), dao::dbFailOnError);
    ws->commitTrans();
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Count(*) FROM Righe WHERE ID >= 10")).toLong(), 2);
}

TEST(EngineTransactions, AWriteWaitingForAnotherWorkspacesLockAnswers3218) {
    FreshDatabase f(QString::fromUtf8(kRighe));
    // Transactions belong to a workspace, so two are needed for one connection to hold a lock
    // against the other.
    dao::WorkspacePtr first = dao::dbEngine().createWorkspace(QStringLiteral("primo"));
    dao::WorkspacePtr second = dao::dbEngine().createWorkspace(QStringLiteral("secondo"));
    dao::DatabasePtr a = first->openDatabase(f.path(), f.connect());
    dao::DatabasePtr b = second->openDatabase(f.path(), f.connect());
    first->beginTrans();
    a->execute(QStringLiteral("UPDATE Righe SET Peso = 9 WHERE ID = 1"), dao::dbFailOnError);
    // The first workspace has changed row 1 and not committed, so this write cannot go ahead and
    // must end with an error instead of waiting for ever.
    EXPECT_EQ(errorOf([&] { b->execute(QStringLiteral("UPDATE Righe SET Peso = 8 WHERE ID = 1"), dao::dbFailOnError); }), 3218);
    first->rollback();
    b->execute(QStringLiteral("UPDATE Righe SET Peso = 8 WHERE ID = 1"), dao::dbFailOnError);
    // Read through the first connection: it sees the 8 that the second one wrote, and its own 9 is
    // gone with the rollback.
    EXPECT_EQ(scalar(*a, QStringLiteral("SELECT Peso FROM Righe WHERE ID = 1")).toDouble(), 8.0);
    first->close();
    second->close();
}

}  // namespace
