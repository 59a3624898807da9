// Token-level mapping of the engine's SQL onto SQLite's, and script splitting.

#include "platform/dao/Dao.h"
#include "platform/dao/Functions.h"
#include "platform/dao/JetSql.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using dao::detail::translate;

// Shared by three suites below. The result must equal out exactly, blanks included, so a case also
// fixes the spaces that a dropped word leaves behind.
struct Mapping {
    const char* in;
    const char* out;
};

// GoogleTest finds this overload through the namespace of Mapping, so it has to stay beside the
// struct. Without it a failing case would be listed as the raw bytes of two pointers.
void PrintTo(const Mapping& m, std::ostream* os) { *os << m.in; }

class SqlMapping : public ::testing::TestWithParam<Mapping> {};

TEST_P(SqlMapping, MapsTokensOutsideQuotes) {
    EXPECT_EQ(translate(QString::fromUtf8(GetParam().in)).text, QString::fromUtf8(GetParam().out));
}

// True becomes (-1) with its parentheses because "-True" would otherwise turn into "--1", which
// SQL reads as the start of a comment. The same word stays a name in brackets or after a point,
// and stays text in quotes. LEFT and RIGHT are functions only when a parenthesis follows, with or
// without a blank between; LEFT JOIN is untouched.
INSTANTIATE_TEST_SUITE_P(
    Spellings, SqlMapping,
    ::testing::Values(
        Mapping{"SELECT * FROM T WHERE a = True AND b=false", "SELECT * FROM T WHERE a = (-1) AND b=0"},
        Mapping{"SELECT * FROM T WHERE s = 'True' AND [True] = 1", "SELECT * FROM T WHERE s = 'True' AND \"True\" = 1"},
        Mapping{"SELECT -True FROM T", "SELECT -(-1) FROM T"},
        Mapping{"DELETE * FROM [RIQUADRI_X_MODULO] WHERE x = 1", "DELETE  FROM \"RIQUADRI_X_MODULO\" WHERE x = 1"},
        Mapping{"DELETE T.* FROM T", "DELETE  FROM T"},
        Mapping{"DELETE FROM T", "DELETE FROM T"},
        Mapping{"SELECT DISTINCTROW a FROM T", "SELECT  a FROM T"},
        Mapping{"SELECT [CODICE ATTIVITA'] FROM [T x]", "SELECT \"CODICE ATTIVITA'\" FROM \"T x\""},
        Mapping{"SELECT Left(a, 2), RIGHT (a,1) FROM T LEFT JOIN U ON T.k = U.k",
                "SELECT dao_left(a, 2), dao_right (a,1) FROM T LEFT JOIN U ON T.k = U.k"},
        Mapping{"SELECT T.True FROM T", "SELECT T.True FROM T"},
        Mapping{"SELECT 'it''s -- not a comment' FROM T;", "SELECT 'it''s -- not a comment' FROM T"}));

// The second argument asks for OR IGNORE. A statement that already has its own conflict clause
// keeps it, as SQLite's grammar takes only one. These plain tests may share the suite name because
// the parameterized ones run as Spellings/SqlMapping.
TEST(SqlMapping, AddsOrIgnoreOnlyWhenAskedAndNotAlreadyGiven) {
    EXPECT_EQ(translate(QStringLiteral("INSERT INTO T VALUES (1)"), true).text, QStringLiteral("INSERT OR IGNORE INTO T VALUES (1)"));
    EXPECT_EQ(translate(QStringLiteral("UPDATE T SET a = 1"), true).text, QStringLiteral("UPDATE OR IGNORE T SET a = 1"));
    EXPECT_EQ(translate(QStringLiteral("INSERT OR REPLACE INTO T VALUES (1)"), true).text,
              QStringLiteral("INSERT OR REPLACE INTO T VALUES (1)"));
    EXPECT_EQ(translate(QStringLiteral("INSERT INTO T VALUES (1)"), false).text, QStringLiteral("INSERT INTO T VALUES (1)"));
}

TEST(SqlMapping, FindsTheTableWrittenAndTheSingleTableOfASelect) {
    auto ins = translate(QStringLiteral("INSERT INTO [Pratiche] (a) VALUES (1)"));
    EXPECT_EQ(ins.target, QStringLiteral("Pratiche"));
    auto del = translate(QStringLiteral("DELETE * FROM Pratiche WHERE a = 1"));
    EXPECT_EQ(del.target, QStringLiteral("Pratiche"));
    auto one = translate(QStringLiteral("SELECT p.*, a+1 AS b FROM PRATICHE AS p WHERE a > 1 ORDER BY a"));
    EXPECT_TRUE(one.singleTable);
    EXPECT_EQ(one.fromTable, QStringLiteral("PRATICHE"));
    EXPECT_EQ(one.alias, QStringLiteral("p"));
    // DISTINCT, a second source, UNION, grouping or a derived table each rule out singleTable. The
    // statement is streamed into the check so that a failure inside the loop tells which one
    // broke.
    for (const char* sql : {"SELECT DISTINCT a FROM T", "SELECT a FROM T, U", "SELECT a FROM T INNER JOIN U ON T.k=U.k",
                            "SELECT a FROM T UNION SELECT a FROM U", "SELECT count(*) FROM T GROUP BY a",
                            "SELECT * FROM (SELECT a FROM T) AS x"})
        EXPECT_FALSE(translate(QString::fromUtf8(sql)).singleTable) << sql;
    // Only the outermost FROM decides: the two tables U, V of the subquery do not count.
    EXPECT_TRUE(translate(QStringLiteral("SELECT a FROM T WHERE a IN (SELECT b FROM U, V)")).singleTable);
}

TEST(SqlMapping, RefusesTextAfterTheStatement) {
    // EXPECT_THROW would check only the type of the exception, so the number is read in a catch.
    // FAIL() covers the case where nothing is thrown.
    try {
        translate(QStringLiteral("DELETE FROM T; DELETE FROM U"));
        FAIL() << "no error";
    } catch (const vb::Errore& e) {
        EXPECT_EQ(e.number(), 3142);
    }
    // Semicolons and blanks alone after the statement are no second statement.
    EXPECT_NO_THROW(translate(QStringLiteral("DELETE FROM T ; ; ")));
}

class WriteWrapping : public ::testing::TestWithParam<Mapping> {};

TEST_P(WriteWrapping, WrapsValuesOfDateAndBooleanColumns) {
    // Stands in for the schema lookup. The order of the list matters: an INSERT without column
    // names pairs its values by position, so 1, '15/06/2024', 1 meet ID, Dal and Base. An unknown
    // table gives an empty list, and its statement comes back unchanged.
    auto columns = [](const QString& schema, const QString& table) {
        QList<QPair<QString, dao::detail::Wrap>> out;
        if (table.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0 && (schema.isEmpty() || schema == QLatin1String("a")))
            out = {{"ID", dao::detail::Wrap::None}, {"Dal", dao::detail::Wrap::Date}, {"Base", dao::detail::Wrap::Boolean}};
        return out;
    };
    EXPECT_EQ(dao::detail::wrapWrites(QString::fromUtf8(GetParam().in), columns), QString::fromUtf8(GetParam().out));
}

// A written column list replaces the table's order, and every row of a multi-row VALUES is
// wrapped. Commas within parentheses or quotes do not split values: Nz(?, 0) and Format(x, 'a,b')
// are each wrapped whole. Conditions in WHERE and rows coming from a SELECT stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Statements, WriteWrapping,
    ::testing::Values(
        Mapping{"INSERT INTO T VALUES (1, '15/06/2024', 1)", "INSERT INTO T VALUES (1, dao_todate('15/06/2024'), dao_tobool(1))"},
        Mapping{"INSERT OR IGNORE INTO \"t\" (Base, ID) VALUES (?, ?), (Nz(?, 0), 2)",
                "INSERT OR IGNORE INTO \"t\" (Base, ID) VALUES (dao_tobool(?), ?), (dao_tobool(Nz(?, 0)), 2)"},
        Mapping{"UPDATE a.T SET dal = Format(x, 'a,b'), ID = 3, T.Base = (-1) WHERE ID = 1",
                "UPDATE a.T SET dal = dao_todate(Format(x, 'a,b')), ID = 3, T.Base = dao_tobool((-1)) WHERE ID = 1"},
        Mapping{"INSERT INTO T SELECT * FROM U", "INSERT INTO T SELECT * FROM U"},
        Mapping{"INSERT INTO U VALUES (1, 2)", "INSERT INTO U VALUES (1, 2)"},
        Mapping{"DELETE FROM T WHERE Dal = '01/01/2000'", "DELETE FROM T WHERE Dal = '01/01/2000'"}));

// A prefix LIKE on a text column gets the range an index can serve; nothing
// else changes. T has the text columns s and "Nome x", U's n is a number.
class PrefixRanges : public ::testing::TestWithParam<Mapping> {};

TEST_P(PrefixRanges, AddTheRangeOnlyWhereItKeepsEveryRow) {
    // Answers yes for s in any case and for "Nome x" as spelled, unqualified or under T or x. So n
    // and U.s are refused, which the last case below relies on.
    auto isText = [](const QString& qualifier, const QString& column) {
        return (qualifier.isEmpty() || qualifier == QLatin1String("T") || qualifier == QLatin1String("x")) &&
               (column.compare(QLatin1String("s"), Qt::CaseInsensitive) == 0 || column == QLatin1String("Nome x"));
    };
    EXPECT_EQ(dao::detail::addPrefixRanges(QString::fromUtf8(GetParam().in), isText), QString::fromUtf8(GetParam().out));
}

// The range runs from the lower-cased prefix to the same prefix with its last letter raised by
// one: 'RoM*' gives 'rom' up to but excluding 'ron'. The prefix ends before an i, so 'SAN GI*'
// uses only 'san g' and 'IS*' gets no range. The LIKE itself remains, so a range wider than the
// pattern admits no extra rows, and the parentheses let a preceding NOT cover all three
// conditions. Other wildcards, a non-ASCII letter, an empty prefix, an expression around the LIKE
// or a parameter leave the text alone.
INSTANTIATE_TEST_SUITE_P(
    Patterns, PrefixRanges,
    ::testing::Values(
        Mapping{"SELECT * FROM T WHERE s LIKE 'RoM*' ORDER BY s",
                "SELECT * FROM T WHERE (s LIKE 'RoM*' AND s >= 'rom' AND s < 'ron') ORDER BY s"},
        Mapping{"SELECT * FROM T x WHERE x.s LIKE 'L''A**' AND NOT \"Nome x\" LIKE 'b*'",
                "SELECT * FROM T x WHERE (x.s LIKE 'L''A**' AND x.s >= 'l''a' AND x.s < 'l''b') AND NOT (\"Nome x\" LIKE 'b*' "
                "AND \"Nome x\" >= 'b' AND \"Nome x\" < 'c')"},
        Mapping{"SELECT * FROM T WHERE s LIKE 'SAN GI*'", "SELECT * FROM T WHERE (s LIKE 'SAN GI*' AND s >= 'san g' AND s < 'san h')"},
        Mapping{"SELECT * FROM T WHERE s LIKE 'IS*'", "SELECT * FROM T WHERE s LIKE 'IS*'"},
        Mapping{"SELECT * FROM T WHERE s LIKE 'a?c*' OR s LIKE 'a#*' OR s LIKE '[ab]*' OR s LIKE 'abc'",
                "SELECT * FROM T WHERE s LIKE 'a?c*' OR s LIKE 'a#*' OR s LIKE '[ab]*' OR s LIKE 'abc'"},
        Mapping{"SELECT * FROM T WHERE s LIKE 'Cantù*' OR s LIKE '*'", "SELECT * FROM T WHERE s LIKE 'Cantù*' OR s LIKE '*'"},
        Mapping{"SELECT * FROM T WHERE a || s LIKE 'x*' OR s LIKE 'x*' = 0 OR s LIKE 'x*' ESCAPE '!'",
                "SELECT * FROM T WHERE a || s LIKE 'x*' OR s LIKE 'x*' = 0 OR s LIKE 'x*' ESCAPE '!'"},
        Mapping{"SELECT * FROM T WHERE n LIKE '12*' OR U.s LIKE 'a*' OR s LIKE ?",
                "SELECT * FROM T WHERE n LIKE '12*' OR U.s LIKE 'a*' OR s LIKE ?"}));

TEST(Script, SplitsAtSemicolonsOutsideQuotesAndDropsComments) {
    // The tail holds a piece with only a comment and one with only blanks; neither may count as a
    // statement. Brackets protect a semicolon just as quotes do.
    QStringList s = dao::splitStatements(QStringLiteral(
        "-- schema\nCREATE TABLE [a;b] (x TEXT(5));\n\nINSERT INTO [a;b] VALUES ('1;2'); -- tail\n;  \n"));
    // ASSERT rather than EXPECT, since the lines below index the list and must not run on a
    // shorter one.
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0], QStringLiteral("CREATE TABLE [a;b] (x TEXT(5))"));
    EXPECT_EQ(s[1], QStringLiteral("INSERT INTO [a;b] VALUES ('1;2')"));
}

struct ValCase {
    const char* text;
    double value;
};

// The quotes make leading blanks and the empty text visible in the test output.
void PrintTo(const ValCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ValReading : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValReading, ReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(dao::detail::valOf(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// Blanks, tabs and line feeds are skipped even between digits, so " 1 2 3" is 123. Reading stops
// at the first character that does not fit: "-3,5" gives -3, because only a point is a decimal
// sign here. &HFFFF is taken as a signed 16-bit number, hence -1, and D marks an exponent like E.
INSTANTIATE_TEST_SUITE_P(Texts, ValReading,
                         ::testing::Values(ValCase{"12.5abc", 12.5}, ValCase{" 1 2 3", 123}, ValCase{"abc", 0},
                                           ValCase{"-3,5", -3}, ValCase{"&H10", 16}, ValCase{"&HFFFF", -1},
                                           ValCase{"1E3x", 1000}, ValCase{"2D2", 200}, ValCase{"", 0},
                                           ValCase{"\t7\n8", 78}));

struct FormatCase {
    vb::Variant value;
    const char* format;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.format << " -> " << c.text; }

class Formatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, WritesWithItalianSeparators) {
    EXPECT_EQ(dao::detail::formatValue(GetParam().value, QString::fromUtf8(GetParam().format)),
              QString::fromUtf8(GetParam().text));
}

// Patterns use the point for decimals and the comma for thousands, while the output swaps them. In
// dates mm is the month and nn the minutes. Halves round away from zero: 2.5 gives 3, where
// rounding to even would give 2. With "00/00/0000" the digits of 15062024 fill the places and the
// slashes are copied. Text that is no number passes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Formats, Formatting,
    ::testing::Values(FormatCase{vb::Variant::date(2024, 6, 5), "dd/mm/yyyy", "05/06/2024"},
                      FormatCase{vb::Variant::date(2024, 6, 5), "yyyymmdd", "20240605"},
                      FormatCase{vb::Variant::date(2024, 6, 5), "d/m/yy", "5/6/24"},
                      FormatCase{vb::Variant(QDateTime(QDate(2024, 1, 2), QTime(7, 8, 9))), "hh:nn:ss", "07:08:09"},
                      FormatCase{vb::Variant(1234.5), "#,##0.00", "1.234,50"},
                      FormatCase{vb::Variant(42), "0000000", "0000042"},
                      FormatCase{vb::Variant(15062024), "00/00/0000", "15/06/2024"},
                      FormatCase{vb::Variant(2.5), "0", "3"}, FormatCase{vb::Variant(0.5), "0.0#", "0,5"},
                      FormatCase{vb::Variant(-7), "0", "-7"}, FormatCase{vb::Variant("abc"), "0", "abc"}));

}  // namespace
