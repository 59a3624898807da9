// The engine's value semantics kept over SQLite: text compared without regard
// to case, LIKE patterns, Null apart from "", Booleans as -1, dates, types.

#include "platform/dao/Dao.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using support::FreshDatabase;
using vb::Variant;

using daotest::errorOf;
using daotest::scalar;

// Runs SQL through the dao layer on fresh databases and compares the values, counts and error
// numbers that come back. Most suites are tables of cases: a struct holds the input and the
// expected result, PrintTo names the case in a failure, and one TEST_P body runs it. Suites whose
// cases just read share one static database, built before the first case and deleted after the
// last; tests that write build their own. Single values come through scalar(), row counts on
// Persone through count(), and refused statements through errorOf().
long count(dao::Database& db, const QString& where, const dao::Params& params = {}) {
    return scalar(db, QStringLiteral("SELECT Count(*) FROM Persone WHERE ") + where, params).toLong();
}

// Expected counts in several tests rest on these four rows: names in mixed case, one Null Note (2)
// beside one empty Note (3), a Null Codice (3) and a name with an apostrophe (4). A row added here
// changes those counts.
const char* kPersone =
    "CREATE TABLE Persone (ID LONG CONSTRAINT pk PRIMARY KEY, Cognome TEXT(30), Note MEMO, Codice CHAR(4));"
    "INSERT INTO Persone VALUES (1, 'Rossi', 'prima nota', 'AB01');"
    "INSERT INTO Persone VALUES (2, 'BIANCHI', NULL, 'ab02');"
    "INSERT INTO Persone VALUES (3, 'verdi', '', NULL);"
    "INSERT INTO Persone VALUES (4, 'D''Amico', 'n.d.', 'CD03');";

struct Where {
    const char* clause;
    long rows;
};

// GoogleTest finds PrintTo by the type of its argument; without it a failed case would be shown as
// the raw bytes of the struct.
void PrintTo(const Where& w, std::ostream* os) { *os << w.clause; }

class TextComparison : public ::testing::TestWithParam<Where> {
protected:
    // One database for the whole suite, since its cases do not write; a case that did would change
    // the counts of those run after it.
    static FreshDatabase* db;
    static void SetUpTestSuite() { db = new FreshDatabase(QString::fromUtf8(kPersone)); }
    static void TearDownTestSuite() {
        delete db;
        db = nullptr;
    }
};
FreshDatabase* TextComparison::db = nullptr;

TEST_P(TextComparison, IgnoresCase) { EXPECT_EQ(count(db->db(), QString::fromUtf8(GetParam().clause)), GetParam().rows); }

// "Cognome > 'c'" tells folding from a byte comparison: folded, D'Amico, Rossi and verdi come
// after c (3), while by bytes the capitals come before it and verdi alone would be left. The space
// at the end of 'rossi ' counts, so no row matches. Text in double quotes is a literal, not a
// column name.
INSTANTIATE_TEST_SUITE_P(
    Clauses, TextComparison,
    ::testing::Values(Where{"Cognome = 'ROSSI'", 1}, Where{"Cognome = 'bianchi'", 1}, Where{"[Cognome] = 'Verdi'", 1},
                      Where{"Cognome IN ('rossi', 'VERDI')", 2}, Where{"Cognome > 'c'", 3},
                      Where{"Codice = 'AB02'", 1}, Where{"Note = 'PRIMA NOTA'", 1},
                      Where{"Cognome = 'rossi ' ", 0}, Where{"Cognome = \"Rossi\"", 1},
                      Where{"Cognome LIKE 'd''a*'", 1}));

// A text bound where a number is compared (what a user typed into a search
// field of numbers) is compared as its number when it is one; any other text
// matches no row, on the server as on the local engine, rather than the
// server refusing it.
struct TextBound {
    const char* clause;
    const char* text;
    long rows;
};

void PrintTo(const TextBound& b, std::ostream* os) { *os << b.clause << " [" << b.text << "]"; }

class TextBoundAsNumber : public ::testing::TestWithParam<TextBound> {
protected:
    static FreshDatabase* db;
    static void SetUpTestSuite() { db = new FreshDatabase(QString::fromUtf8(kPersone)); }
    static void TearDownTestSuite() {
        delete db;
        db = nullptr;
    }
};
FreshDatabase* TextBoundAsNumber::db = nullptr;

// The text goes in as a bound parameter, not as part of the SQL, so it is the binding that has to
// turn it into a number.
TEST_P(TextBoundAsNumber, IsItsNumberOrMatchesNoRow) {
    const TextBound& b = GetParam();
    EXPECT_EQ(count(db->db(), QString::fromUtf8(b.clause), {Variant(QString::fromUtf8(b.text))}), b.rows);
}

// "1.5" must be neither cut nor rounded, since 1 and 2 are both IDs in the table and either would
// find a row. The twenty-digit text is beyond a 64-bit integer and must match nothing rather than
// fail. In "ID IN (?, 3)" a text that is no number drops out alone: "x" still finds row 3. "ID +
// 0" and "Len(Cognome)" compare with a computed number rather than a plain column, and "? = ID"
// puts the parameter first.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextBoundAsNumber,
    ::testing::Values(TextBound{"ID = ?", "2", 1}, TextBound{"ID = ?", " 2 ", 1}, TextBound{"ID = ?", "abc", 0}, TextBound{"ID = ?", "", 0},
                      TextBound{"ID = ?", "99999999999999999999", 0}, TextBound{"ID = ?", "0,50", 0}, TextBound{"ID = ?", "1.5", 0},
                      TextBound{"ID = ?", "-1", 0}, TextBound{"ID IN (?, 3)", "2", 2}, TextBound{"ID IN (?, 3)", "x", 1},
                      TextBound{"ID + 0 = ?", "x", 0}, TextBound{"Len(Cognome) = ?", "cinque", 0},
                      TextBound{"? = ID", "3", 1}, TextBound{"? = ID", "€", 0}));

TEST(TextComparisonOrder, SortsAndGroupsWithoutRegardToCase) {
    FreshDatabase f(QString::fromUtf8(kPersone));
    auto rs = f.db().openRecordset(QStringLiteral("SELECT Cognome FROM Persone ORDER BY Cognome"), dao::dbOpenSnapshot);
    QStringList order;
    for (; !rs->eof(); rs->moveNext()) order << rs->fields(0).value().toText();
    EXPECT_EQ(order, (QStringList{"BIANCHI", "D'Amico", "Rossi", "verdi"}));
    // A second Rossi in capitals: five rows now, but DISTINCT must still find four names.
    f.run(QStringLiteral("INSERT INTO Persone (ID, Cognome) VALUES (5, 'ROSSI')"));
    EXPECT_EQ(scalar(f.db(), QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT Cognome FROM Persone)")).toLong(), 4);
    // Rows 3 and 5 both have a Null Codice and the index must still be built, so Nulls do not
    // count as duplicates. After that 'cd03' clashes with the 'CD03' of row 4.
    f.run(QStringLiteral("CREATE UNIQUE INDEX ixCodice ON Persone (Codice)"));
    EXPECT_EQ(errorOf([&] { f.db().execute(QStringLiteral("INSERT INTO Persone (ID, Codice) VALUES (6, 'cd03')"), dao::dbFailOnError); }),
              3022);
}

struct Pattern {
    const char* text;
    const char* pattern;
    bool match;
};

void PrintTo(const Pattern& p, std::ostream* os) { *os << p.text << " LIKE " << p.pattern; }

class LikePatterns : public ::testing::TestWithParam<Pattern> {
protected:
    static FreshDatabase* db;
    static void SetUpTestSuite() { db = new FreshDatabase(QStringLiteral("CREATE TABLE T (s TEXT(50))")); }
    static void TearDownTestSuite() {
        delete db;
        db = nullptr;
    }
};
FreshDatabase* LikePatterns::db = nullptr;

TEST_P(LikePatterns, FollowTheEngineWildcards) {
    const Pattern& p = GetParam();
    // Text and pattern are both bound, so quotes and backslashes reach the matcher as written,
    // without SQL quoting in between. IIf turns the outcome into 1 or 0.
    Variant r = scalar(db->db(), QStringLiteral("SELECT IIf(? LIKE ?, 1, 0)"),
                       {QString::fromUtf8(p.text), QString::fromUtf8(p.pattern)});
    EXPECT_EQ(r.toLong(), p.match ? 1 : 0) << p.text << " LIKE " << p.pattern;
}

// "*" stands for any run of characters, even an empty one, "?" for exactly one and "#" for one
// digit; "%" and "_", the wildcards of SQLite's own LIKE, are plain characters here. "* roma *"
// fails on "VIA ROMA" because the pattern wants a space after the name. "[*]" is a literal star.
// "!" negates a set but "^" does not: "[^a]" holds the two characters ^ and a, so it matches "^"
// and not "x". A hyphen at the end of a set stands for itself.
INSTANTIATE_TEST_SUITE_P(
    Wildcards, LikePatterns,
    ::testing::Values(Pattern{"Rossi", "ros*", true}, Pattern{"Rossi", "*SS*", true}, Pattern{"Rossi", "*x*", false},
                      Pattern{"Rossi", "R?ssi", true}, Pattern{"Rossi", "R?si", false}, Pattern{"A12", "A##", true},
                      Pattern{"A1B", "A##", false}, Pattern{"bravo", "[a-c]*", true}, Pattern{"delta", "[a-c]*", false},
                      Pattern{"delta", "[!a-c]*", true}, Pattern{"x", "[xyz]", true}, Pattern{"50%", "50%", true},
                      Pattern{"500", "50%", false}, Pattern{"a_b", "a_b", true}, Pattern{"acb", "a_b", false},
                      Pattern{"a*b", "a[*]b", true}, Pattern{"axb", "a[*]b", false},
                      Pattern{"VIA ROMA 1", "* roma *", true}, Pattern{"VIA ROMA", "* roma *", false},
                      Pattern{"Città", "CITTÀ", true}, Pattern{"", "*", true}, Pattern{"", "?", false},
                      Pattern{"abc", "", false},
                      // Sets as the engine reads them: the first "]" closes one, a set
                      // holding nothing matches no character (negated, any one), a
                      // reversed range holds nothing, letters in any case.
                      Pattern{"abc", "a[]c", false}, Pattern{"a]c", "a[]]c", false}, Pattern{"abc", "a[!]c", true},
                      Pattern{"ac", "a[!]c", false}, Pattern{"abc", "a[z-a]c", false}, Pattern{"abc", "a[!z-a]c", true},
                      Pattern{"abc", "a[bz-a]c", true}, Pattern{"aBc", "a[A-C]c", true}, Pattern{"abc", "a[B]c", true},
                      Pattern{"x", "[^a]", false}, Pattern{"^", "[^a]", true}, Pattern{"a-c", "a[x-]c", true},
                      Pattern{"a\\c", "a[\\]c", true}, Pattern{"a[c", "a[[]c", true}, Pattern{"à", "[À-Ý]", true}));

// A prefix search finds through the index exactly the rows the pattern finds
// without it (the parenthesised column keeps the plain scan).
TEST(LikePrefix, FindsThroughTheIndexWhatTheScanFinds) {
    // The rows sit on the edges of a prefix range: 'Rom' is the bare prefix, 'RON' comes just
    // after it, 'ROM~' goes on with a high ASCII character, 'Rómulo' and 'İSTANBUL' have letters
    // beyond ASCII, one value is Null, and 12 is a number written into a text column.
    FreshDatabase f(QStringLiteral("CREATE TABLE T (s TEXT(50), n LONG); CREATE INDEX T_s ON T (s);"
                                   "INSERT INTO T VALUES ('ROMA', 1), ('romagnano', 2), ('Rom', 3), ('RON', 4), (NULL, 5), "
                                   "('RO', 6), ('ROM~', 7), ('Rómulo', 8), ('İSTANBUL', 9), ('ISTRIA', 10), ('L''AQUILA', 11), (12, 12)"));
    // Ordered by n, so that the two searches can be compared as strings whatever order the index
    // or the scan gives the rows in.
    auto numbers = [&](const QString& where) {
        QStringList out;
        auto rs = f.db().openRecordset(QStringLiteral("SELECT n FROM T WHERE ") + where + QStringLiteral(" ORDER BY n"), dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) out << rs->fields(0).value().toText();
        return out.join(QLatin1Char(' '));
    };
    for (const char* p : {"'ROM*'", "'rom*'", "'R*'", "'RO*'", "'IS*'", "'ist*'", "'L''A*'", "'1*'", "'ROM~*'"}) {
        const QString pattern = QString::fromUtf8(p);
        EXPECT_EQ(numbers(QStringLiteral("s LIKE ") + pattern), numbers(QStringLiteral("(s) LIKE ") + pattern)) << p;
        // The negated form is checked apart: a range that narrows the rows for LIKE would lose
        // rows if it were applied the same way under NOT.
        EXPECT_EQ(numbers(QStringLiteral("NOT s LIKE ") + pattern), numbers(QStringLiteral("NOT (s) LIKE ") + pattern)) << p;
    }
    // A fixed answer as well, because the comparisons above would also hold if both searches were
    // wrong alike. ROMA, romagnano, Rom and ROM~ match; Rómulo (8) does not, since ó is not o.
    EXPECT_EQ(numbers(QStringLiteral("s LIKE 'rom*'")), QStringLiteral("1 2 3 7"));
}

TEST(LikeWithNull, GivesNoRow) {
    FreshDatabase f(QString::fromUtf8(kPersone));
    // "*" matches any text, even an empty one, but not Null: three of the four codes.
    EXPECT_EQ(count(f.db(), QStringLiteral("Codice LIKE '*'")), 3);
    // Negating a comparison with Null gives Null, not True, so row 3 stays out here too. AB01 and
    // ab02 both match the pattern, which leaves CD03.
    EXPECT_EQ(count(f.db(), QStringLiteral("NOT Codice LIKE 'ab*'")), 1);
}

TEST(NullAndEmpty, StayApart) {
    FreshDatabase f(QString::fromUtf8(kPersone));
    dao::Database& db = f.db();
    EXPECT_EQ(count(db, QStringLiteral("Note IS NULL")), 1);
    EXPECT_EQ(count(db, QStringLiteral("Note = ''")), 1);
    // 'prima nota' and 'n.d.' count; the Null of row 2 is neither equal to "" nor different from
    // it.
    EXPECT_EQ(count(db, QStringLiteral("Note <> ''")), 2);
    auto rs = db.openRecordset(QStringLiteral("SELECT Note, Nz(Note, 'vuota') AS n FROM Persone ORDER BY ID"), dao::dbOpenSnapshot);
    // The recordset opens on ID 1, so one step reaches the Null of ID 2 and the next the empty
    // text of ID 3.
    rs->moveNext();
    EXPECT_TRUE(rs->fields("Note").value().isNull());
    EXPECT_EQ(rs->fields("n").value(), Variant("vuota"));
    rs->moveNext();
    EXPECT_EQ(rs->fields("Note").value(), Variant(""));
    // Parameters must keep the two apart as literals do. Row 1 becomes Null and row 2 empty, so
    // there is again one Null, while rows 2 and 3 now hold "".
    db.execute(QStringLiteral("UPDATE Persone SET Note = ? WHERE ID = 1"), {Variant::null()});
    db.execute(QStringLiteral("UPDATE Persone SET Note = ? WHERE ID = 2"), {Variant("")});
    EXPECT_EQ(count(db, QStringLiteral("Note IS NULL")), 1);
    EXPECT_EQ(count(db, QStringLiteral("Note = '' AND ID IN (2, 3)")), 2);
}

TEST(Booleans, AreMinusOneInArithmeticAndSortFirst) {
    FreshDatabase f(QStringLiteral(
        "CREATE TABLE M (ID LONG, Base BIT, Nome TEXT(10));"
        "INSERT INTO M VALUES (1, False, 'a');"
        "INSERT INTO M VALUES (2, True, 'b');"
        "INSERT INTO M VALUES (3, 1, 'c');"
        "INSERT INTO M VALUES (4, 0, 'd')"));
    dao::Database& db = f.db();
    db.execute(QStringLiteral("INSERT INTO M VALUES (5, ?, 'e')"), {Variant(true)});
    // True came in as the word (2), as the number 1 (3) and as a parameter (5); all three must be
    // kept as -1 for the sum to be -3.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Sum(Base) FROM M")).toLong(), -3);
    // 50 * -1 + 1 = -49; with True kept as 1 it would be 51.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT 50 * Base + 1 FROM M WHERE ID = 3")).toLong(), -49);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Count(*) FROM M WHERE Base = True")).toLong(), 3);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Count(*) FROM M WHERE (((M.Base)=False))")).toLong(), 2);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Count(*) FROM M WHERE Base <> 0")).toLong(), 3);
    // -1 sorts before 0, so the True rows come first, and ID settles the order among them: 2
    // leads.
    auto rs = db.openRecordset(QStringLiteral("SELECT Base, ID FROM M ORDER BY Base, ID"), dao::dbOpenSnapshot);
    EXPECT_EQ(rs->fields("Base").value(), Variant(true));
    EXPECT_EQ(rs->fields("ID").value().toLong(), 2);
    rs->moveLast();
    EXPECT_EQ(rs->fields("Base").value(), Variant(false));
    // A number other than 0 is kept as True, not as itself. Adding 0 makes the result a number,
    // which shows -1 and not 7.
    db.execute(QStringLiteral("UPDATE M SET Base = 7 WHERE ID = 4"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Base + 0 FROM M WHERE ID = 4")).toLong(), -1);
}

TEST(Booleans, StartFalseInRowsAddedWithoutThem) {
    FreshDatabase f(QStringLiteral(
        "CREATE TABLE M (ID LONG, Base BIT, Vietato YESNO DEFAULT True);"
        "INSERT INTO M (ID) VALUES (1);"
        "INSERT INTO M VALUES (2, NULL, NULL)"));
    dao::Database& db = f.db();
    auto rs = db.openRecordset(QStringLiteral("M"));
    rs->addNew();
    // The new row shows its starting values before update(): False for a Boolean with no default
    // declared, and the declared True for Vietato.
    EXPECT_EQ(rs->value("Base"), Variant(false));
    EXPECT_EQ(rs->value("Vietato"), Variant(true));
    rs->setValue("ID", Variant(3));
    rs->update();
    f.run(QStringLiteral("ALTER TABLE M ADD COLUMN Nuovo BIT"));
    // Rows 1 and 3 were added without these columns and took the starting values; row 2 was given
    // Nulls and is not counted.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Count(*) FROM M WHERE Base = False AND Vietato = True")).toLong(), 2);
    // The rows already there get False in the added column, row 2 among them.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Count(*) FROM M WHERE Nuovo = False")).toLong(), 3);
    // A Null written on purpose stays apart.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Count(*) FROM M WHERE Base IS NULL AND Vietato IS NULL")).toLong(), 1);
    auto td = db.tableDefs()["M"];
    // The False that Base starts with is not reported as a declared default, whereas the True of
    // Vietato reads back as its number, -1.
    EXPECT_EQ(td->fields("Base").defaultValue(), QString());
    EXPECT_EQ(td->fields("Vietato").defaultValue(), QStringLiteral("-1"));
    td->fields("Base").setName(QStringLiteral("Principale"));  // a rebuild keeps the rule
    db.execute(QStringLiteral("INSERT INTO M (ID) VALUES (4)"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Principale FROM M WHERE ID = 4")), Variant(false));
}

// One way of writing a date. The SQL has a "?" when param is given; an empty param means the
// statement runs without parameters. stored is the text kept in the column with an "x" in front,
// as the test reads it.
struct DateWrite {
    const char* label;
    const char* sql;  // writes into D.Quando for ID 1
    Variant param;
    Variant expected;
    const char* stored;
};

void PrintTo(const DateWrite& w, std::ostream* os) { *os << w.label; }

class DateRoundTrip : public ::testing::TestWithParam<DateWrite> {};

TEST_P(DateRoundTrip, StoresIsoTextAndReadsADate) {
    // Row 1 starts out Null so that the reads below, which skip Nulls, find just the row that was
    // written: row 1 after an UPDATE, row 2 after the INSERT.
    FreshDatabase f(QStringLiteral("CREATE TABLE D (ID LONG, Quando DATETIME); INSERT INTO D VALUES (1, NULL)"));
    dao::Database& db = f.db();
    const DateWrite& w = GetParam();
    if (w.param.isEmpty()) db.execute(QString::fromUtf8(w.sql));
    else db.execute(QString::fromUtf8(w.sql), {w.param});
    Variant v = scalar(db, QStringLiteral("SELECT Quando FROM D WHERE Quando IS NOT NULL"));
    // Checked apart from the value: what comes back must be of the date kind, not text that looks
    // like a date.
    EXPECT_TRUE(v.isDate()) << w.label;
    EXPECT_EQ(v, w.expected) << w.label;
    // Joining the column to a text keeps the result from being turned back into a date, so the
    // stored form itself can be seen.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT 'x' || Quando FROM D WHERE Quando IS NOT NULL")), Variant(w.stored)) << w.label;
}

// Text with slashes is read day first: "01/02/2023" is 1 February. A number counts days from 30
// December 1899, so 45000 is 15 March 2023. The time is stored when there is one; a date alone
// stays ten characters long.
INSTANTIATE_TEST_SUITE_P(
    Writes, DateRoundTrip,
    ::testing::Values(
        DateWrite{"Date parameter", "UPDATE D SET Quando = ?", Variant::date(2024, 6, 15), Variant::date(2024, 6, 15), "x2024-06-15"},
        DateWrite{"text literal", "UPDATE D SET Quando = '15/06/2024'", {}, Variant::date(2024, 6, 15), "x2024-06-15"},
        DateWrite{"text parameter", "UPDATE D SET Quando = ?", Variant("01/02/2023"), Variant::date(2023, 2, 1), "x2023-02-01"},
        DateWrite{"ISO literal", "UPDATE D SET Quando = '2020-12-31'", {}, Variant::date(2020, 12, 31), "x2020-12-31"},
        DateWrite{"serial number", "UPDATE D SET Quando = 45000", {}, Variant::date(45000.0), "x2023-03-15"},
        DateWrite{"date and time", "UPDATE D SET Quando = ?", Variant(QDateTime(QDate(2024, 3, 4), QTime(10, 20, 30))),
                  Variant(QDateTime(QDate(2024, 3, 4), QTime(10, 20, 30))), "x2024-03-04 10:20:30"},
        DateWrite{"insert text", "INSERT INTO D VALUES (2, '29/02/2024')", {}, Variant::date(2024, 2, 29), "x2024-02-29"}));

TEST(Dates, RefuseTextThatIsNoDateAndCompareInOrder) {
    FreshDatabase f(QStringLiteral("CREATE TABLE D (ID LONG, Quando DATE)"));
    dao::Database& db = f.db();
    // Text that is no date is refused with 3421 instead of being kept as text, and the count below
    // shows that no row was left behind.
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("INSERT INTO D VALUES (1, 'domani')")); }), 3421);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Count(*) FROM D")).toLong(), 0);
    db.execute(QStringLiteral("INSERT INTO D VALUES (1, '31/01/2024')"));
    db.execute(QStringLiteral("INSERT INTO D VALUES (2, '01/12/2023')"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT ID FROM D WHERE Quando < ?"), {Variant::date(2024, 1, 1)}).toLong(), 2);
    // The result of an aggregate must still come back as a date, not as the text it is stored as.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Max(Quando) FROM D")), Variant::date(2024, 1, 31));
    // 2023 * 100 + 12 = 202312.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Year(Quando) * 100 + Month(Quando) FROM D WHERE ID = 2")).toLong(), 202312);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Format(Quando, 'dd/mm/yyyy') FROM D WHERE ID = 1")), Variant("31/01/2024"));
}

// A column type as written in SQL, with the DAO type code and size it must report. The size is in
// characters for text, in bytes for numbers, dates and Booleans, and 0 for memo and long binary
// columns.
struct DdlType {
    const char* ddl;
    int type;
    long size;
};

void PrintTo(const DdlType& t, std::ostream* os) { *os << t.ddl; }

class DdlTypes : public ::testing::TestWithParam<DdlType> {};

// Reads type and size by two ways, the table definition and a recordset. The table has no rows, so
// the recordset must take them from the column and cannot infer them from a value. Asking for "c"
// and then "C" also checks that field names ignore case.
TEST_P(DdlTypes, ReadBackTypeCodeAndSize) {
    FreshDatabase f(QStringLiteral("CREATE TABLE T (C %1)").arg(QString::fromUtf8(GetParam().ddl)));
    auto td = f.db().tableDefs()["T"];
    EXPECT_EQ(td->fields("c").type(), GetParam().type) << GetParam().ddl;
    EXPECT_EQ(td->fields("C").size(), GetParam().size) << GetParam().ddl;
    auto rs = f.db().openRecordset(QStringLiteral("SELECT * FROM T"), dao::dbOpenSnapshot);
    EXPECT_EQ(rs->fields(0).type(), GetParam().type) << GetParam().ddl;
    EXPECT_EQ(rs->fields(0).size(), GetParam().size) << GetParam().ddl;
}

// Some names do not mean what they suggest: INTEGER is the 4-byte type, the same as LONG, and the
// 2-byte one is SHORT or SMALLINT; FLOAT is a double. TEXT without a length gets 255. CHAR keeps a
// code of its own, 18 against the 10 of TEXT, and COUNTER reports as a LONG.
INSTANTIATE_TEST_SUITE_P(
    JetNames, DdlTypes,
    ::testing::Values(DdlType{"TEXT(50)", 10, 50}, DdlType{"VARCHAR(12)", 10, 12}, DdlType{"TEXT", 10, 255},
                      DdlType{"CHAR(5)", 18, 5}, DdlType{"MEMO", 12, 0}, DdlType{"LONGTEXT", 12, 0},
                      DdlType{"LONG", 4, 4}, DdlType{"INTEGER", 4, 4}, DdlType{"SHORT", 3, 2},
                      DdlType{"SMALLINT", 3, 2}, DdlType{"BYTE", 2, 1}, DdlType{"BIT", 1, 1}, DdlType{"YESNO", 1, 1},
                      DdlType{"DOUBLE", 7, 8}, DdlType{"FLOAT", 7, 8}, DdlType{"SINGLE", 6, 4},
                      DdlType{"CURRENCY", 5, 8}, DdlType{"DATETIME", 8, 8}, DdlType{"DATE", 8, 8},
                      DdlType{"COUNTER", 4, 4}, DdlType{"LONGBINARY", 11, 0}));

TEST(NumberKinds, ReadBackAsTheirVariantKinds) {
    FreshDatabase f(QStringLiteral(
        "CREATE TABLE N (b BYTE, i SHORT, l LONG, c CURRENCY, s SINGLE, d DOUBLE);"
        "INSERT INTO N VALUES (200, -300, 70000, 12.3456, 1.5, 2.25)"));
    auto rs = f.db().openRecordset(QStringLiteral("N"));
    EXPECT_EQ(rs->fields("b").value().varType(), vb::VarType::Byte);
    EXPECT_EQ(rs->fields("i").value(), Variant::integer(-300));
    EXPECT_EQ(rs->fields("l").value(), Variant(70000));
    // Currency holds a whole number of ten-thousandths: 12.3456 is 123456.
    EXPECT_EQ(rs->fields("c").value(), Variant(vb::Currency{123456}));
    // 1.5 and 2.25 have exact binary forms, so they can be compared for equality in single and
    // double precision.
    EXPECT_EQ(rs->fields("s").value(), Variant::single(1.5));
    EXPECT_EQ(rs->fields("d").value(), Variant(2.25));
}

struct FunctionCase {
    const char* expression;
    Variant expected;
};

void PrintTo(const FunctionCase& c, std::ostream* os) { *os << c.expression; }

class JetFunctions : public ::testing::TestWithParam<FunctionCase> {
protected:
    static FreshDatabase* db;
    static void SetUpTestSuite() {
        // The text has two spaces before and one after, so that Trim and Len have something to
        // show: 2 + 10 + 1 = 13 characters. z is Null for the functions that must pass a Null on,
        // replace it or take it as False.
        db = new FreshDatabase(QStringLiteral(
            "CREATE TABLE T (s TEXT(20), d DATETIME, n DOUBLE, z TEXT(5));"
            "INSERT INTO T VALUES ('  Bella Ciao ', '2024-06-15', 1234.5, NULL)"));
    }
    static void TearDownTestSuite() {
        delete db;
        db = nullptr;
    }
};
FreshDatabase* JetFunctions::db = nullptr;

TEST_P(JetFunctions, EvaluateAsTheEngine) {
    EXPECT_EQ(scalar(db->db(), QStringLiteral("SELECT %1 FROM T").arg(QString::fromUtf8(GetParam().expression))),
              GetParam().expected)
        << GetParam().expression;
}

// Conversions round a half to the even number: CLng('12,5') is 12 and CLng(13.5) is 14. CStr, CLng
// and Format follow the Italian signs, a comma for decimals and a point for thousands, whereas Val
// reads a point and stops at the first character that is not part of a number. Len passes a Null
// on, IIf takes it as False, and Nz without a second argument turns it into "".
INSTANTIATE_TEST_SUITE_P(
    Functions, JetFunctions,
    ::testing::Values(FunctionCase{"UCase(Trim(s))", Variant("BELLA CIAO")}, FunctionCase{"LCase(s)", Variant("  bella ciao ")},
                      FunctionCase{"Mid(Trim(s), 7)", Variant("Ciao")}, FunctionCase{"Mid(Trim(s), 2, 3)", Variant("ell")},
                      FunctionCase{"Left(Trim(s), 5)", Variant("Bella")}, FunctionCase{"Right(Trim(s), 4)", Variant("Ciao")},
                      FunctionCase{"Len(s)", Variant(13)}, FunctionCase{"Len(z)", Variant::null()},
                      FunctionCase{"Year(d)", Variant(2024)}, FunctionCase{"Month(d)", Variant(6)},
                      FunctionCase{"Day('03/04/2021')", Variant(3)}, FunctionCase{"CLng('12,5')", Variant(12)},
                      FunctionCase{"CLng(13.5)", Variant(14)}, FunctionCase{"CInt('7')", Variant(7)},
                      FunctionCase{"CStr(n)", Variant("1234,5")}, FunctionCase{"Val('12.5 euro')", Variant(12.5)},
                      FunctionCase{"IIf(n > 1000, 'alto', 'basso')", Variant("alto")},
                      FunctionCase{"IIf(z, 1, 2)", Variant(2)}, FunctionCase{"Nz(z, 'x')", Variant("x")},
                      FunctionCase{"Nz(z)", Variant("")}, FunctionCase{"Format(n, '#,##0.00')", Variant("1.234,50")},
                      FunctionCase{"Format(d, 'yyyymmdd')", Variant("20240615")}));

TEST(JetFunctionErrors, RaiseTheLanguageNumbers) {
    FreshDatabase f(QStringLiteral("CREATE TABLE T (z TEXT(5)); INSERT INTO T VALUES (NULL)"));
    // A Null has no number to convert to and gives 94, while text that is no number gives 13, a
    // type mismatch.
    EXPECT_EQ(errorOf([&] { scalar(f.db(), QStringLiteral("SELECT CLng(z) FROM T")); }), 94);
    EXPECT_EQ(errorOf([&] { scalar(f.db(), QStringLiteral("SELECT CLng('abc') FROM T")); }), 13);
    // Positions in Mid start from 1, so 0 is an invalid argument.
    EXPECT_EQ(errorOf([&] { scalar(f.db(), QStringLiteral("SELECT Mid('abc', 0) FROM T")); }), 5);
    // CInt is held to the 16-bit range, up to 32767: 70000 overflows here although a LONG column
    // would hold it.
    EXPECT_EQ(errorOf([&] { scalar(f.db(), QStringLiteral("SELECT CInt(70000) FROM T")); }), 6);
}

}  // namespace
