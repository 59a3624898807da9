// A recordset keeps what it has worked out about its statement (the columns,
// their kinds, the positions of their names): after each change of data or
// schema, the values it gives by name are those of a recordset opened afresh.

#include "platform/dao/Dao.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using daotest::errorOf;
using support::FreshDatabase;
using vb::Variant;

// More than eight columns: names are looked up through the recordset's table.
const char* kCampi =
    "CREATE TABLE Campi (ID COUNTER CONSTRAINT primaryKey PRIMARY KEY, A TEXT(20), B TEXT(20), C TEXT(20), "
    "D TEXT(20), E TEXT(20), F TEXT(20), G TEXT(20), H TEXT(20), N LONG);"
    "INSERT INTO Campi (A, B, C, D, E, F, G, H, N) VALUES ('a1', 'b1', 'c1', 'd1', 'e1', 'f1', 'g1', 'h1', 1);"
    "INSERT INTO Campi (A, B, C, D, E, F, G, H, N) VALUES ('a2', 'b2', 'c2', 'd2', 'e2', 'f2', 'g2', 'h2', 2)";

const char* kSql = "SELECT * FROM Campi ORDER BY ID";

struct Change {
    const char* name;
    // Changes the data or the schema; rs is the recordset that read the rows.
    std::function<void(dao::Database&, dao::Recordset&)> apply;
    const char* asked;     // the name read afterwards
    const char* expected;  // its value in the first row afterwards
};

std::ostream& operator<<(std::ostream& os, const Change& c) { return os << c.name; }

class AfterAChange : public ::testing::TestWithParam<Change> {
protected:
    FreshDatabase f{QString::fromUtf8(kCampi)};
    dao::Database& db() { return f.db(); }
    // Every field by name, in the first row, read twice.
    static QStringList readTwice(dao::Recordset& rs) {
        QStringList out;
        rs.moveFirst();
        for (int pass = 0; pass < 2; ++pass) {
            out.clear();
            for (int i = 0; i < rs.fields().count(); ++i) {
                const QString name = rs.fields(i).name();
                out << name + QLatin1Char('=') + rs.value(name).toText();
            }
        }
        return out;
    }
};

TEST_P(AfterAChange, MatchAFreshRecordsetAfterTheChange) {
    const Change& c = GetParam();
    auto rs = db().openRecordset(QString::fromUtf8(kSql), dao::dbOpenDynaset);
    readTwice(*rs);
    ASSERT_EQ(rs->value(QStringLiteral("B")), Variant("b1"));
    c.apply(db(), *rs);
    rs->moveFirst();
    EXPECT_EQ(rs->value(QString::fromUtf8(c.asked)), Variant(c.expected));
    auto fresh = db().openRecordset(QString::fromUtf8(kSql), dao::dbOpenDynaset);
    EXPECT_EQ(readTwice(*rs), readTwice(*fresh));
}

INSTANTIATE_TEST_SUITE_P(
    DataAndSchema, AfterAChange,
    ::testing::Values(
        Change{"EditThroughTheRecordset",
               [](dao::Database&, dao::Recordset& rs) {
                   rs.moveFirst();
                   rs.edit();
                   rs.setValue(QStringLiteral("B"), Variant("nuovo"));
                   rs.update();
               },
               "B", "nuovo"},
        Change{"UpdateByAnotherStatement",
               [](dao::Database& db, dao::Recordset&) {
                   db.execute(QStringLiteral("UPDATE Campi SET B = 'altro' WHERE N = 1"), dao::dbFailOnError);
               },
               "b", "altro"},
        Change{"UpdateThenRequery",
               [](dao::Database& db, dao::Recordset& rs) {
                   db.execute(QStringLiteral("UPDATE Campi SET H = 'ultimo' WHERE N = 1"), dao::dbFailOnError);
                   rs.requery();
               },
               "H", "ultimo"},
        Change{"RowAddedFirst",
               [](dao::Database& db, dao::Recordset& rs) {
                   db.execute(QStringLiteral("DELETE FROM Campi"), dao::dbFailOnError);
                   db.execute(QStringLiteral("INSERT INTO Campi (A, B, N) VALUES ('x', 'y', 0)"), dao::dbFailOnError);
                   rs.requery();
               },
               "B", "y"},
        Change{"ColumnAddedThenRequery",
               [](dao::Database& db, dao::Recordset& rs) {
                   db.execute(QStringLiteral("ALTER TABLE Campi ADD COLUMN Z TEXT(10)"), dao::dbFailOnError);
                   db.execute(QStringLiteral("UPDATE Campi SET Z = 'zeta'"), dao::dbFailOnError);
                   rs.requery();
               },
               "Z", "zeta"},
        Change{"ColumnDroppedThenRequery",
               [](dao::Database& db, dao::Recordset& rs) {
                   db.execute(QStringLiteral("ALTER TABLE Campi DROP COLUMN A"), dao::dbFailOnError);
                   rs.requery();
               },
               "B", "b1"},
        Change{"ColumnRenamedThenRequery",
               [](dao::Database& db, dao::Recordset& rs) {
                   db.tableDefs()[QStringLiteral("Campi")]->fields()[QStringLiteral("B")].setName(QStringLiteral("Bis"));
                   rs.requery();
               },
               "Bis", "b1"}));

// A name looked up before a rename is not found by its old spelling after it.
TEST(Requery, FindsARenamedColumnOnlyByItsNewName) {
    FreshDatabase f{QString::fromUtf8(kCampi)};
    const QString b = QStringLiteral("B");
    auto rs = f.db().openRecordset(QString::fromUtf8(kSql), dao::dbOpenSnapshot);
    EXPECT_EQ(rs->value(b), Variant("b1"));
    f.db().tableDefs()[QStringLiteral("Campi")]->fields()[b].setName(QStringLiteral("Bis"));
    rs->requery();
    EXPECT_EQ(errorOf([&] { rs->value(b); }), 3265);
    EXPECT_EQ(rs->value(QStringLiteral("bis")), Variant("b1"));
}

}  // namespace
