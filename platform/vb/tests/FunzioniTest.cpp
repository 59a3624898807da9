/*
 * Pins down the language's text, number, format, date and comparison functions through their
 * results and error numbers. Where a function has many cases, a struct holds one row, a fixture
 * takes it as parameter, a TEST_P body states the rule and an INSTANTIATE table lists the rows;
 * the stream operator beside it names the row when it fails. errorOf runs a callable and gives the
 * number of the error raised. Plain literals reach the Variant parameters through its implicit
 * constructors, so the C++ type of a literal picks the kind under test. The clock is shared state,
 * and the Clock fixture puts it back.
 */
#include "tests/support/ErrorOf.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using vb::CompareMode;
using vb::Variant;

namespace {

using testsupport::errorOf;

// ---- Val ---------------------------------------------------------------------

struct ValCase {
    const char* text;
    double expected;
};
// GoogleTest finds this operator by the parameter's type and uses it in failure messages; the
// quotes make leading and trailing blanks visible.
std::ostream& operator<<(std::ostream& os, const ValCase& c) { return os << '"' << c.text << '"'; }

class Val : public ::testing::TestWithParam<ValCase> {};
TEST_P(Val, ReadsTheLeadingNumber) { EXPECT_DOUBLE_EQ(vb::val(QString::fromUtf8(GetParam().text)), GetParam().expected); }
// Blanks, tabs and line breaks are skipped even between digits, so "1\t2\n3" is 123. The decimal
// point is the full stop and a comma ends the number: "1,5" gives 1, where textToNumber gives 1.5.
// Reading stops at the first character that does not fit, and an exponent without digits is left
// out, so "1E+x" is 1. "&hffff" is a 16-bit -1, but "&H10000" needs a Long and is 65536.
INSTANTIATE_TEST_SUITE_P(
    Cases, Val,
    ::testing::Values(ValCase{"123", 123}, ValCase{"  12 34 ", 1234}, ValCase{"1\t2\n3", 123},
                      ValCase{"- 5", -5}, ValCase{"+7", 7}, ValCase{"3.25", 3.25}, ValCase{"1.2.3", 1.2},
                      ValCase{".5", 0.5}, ValCase{"1,5", 1}, ValCase{"12abc", 12}, ValCase{"abc", 0},
                      ValCase{"", 0}, ValCase{"-", 0}, ValCase{"--5", 0}, ValCase{"1E3", 1000},
                      ValCase{"2.5d-1", 0.25}, ValCase{"1e", 1}, ValCase{"1E+x", 1}, ValCase{"&HFF", 255},
                      ValCase{"&hffff", -1}, ValCase{"&H10000", 65536}, ValCase{"&HFFFFFFFF", -1},
                      ValCase{"&O17", 15}, ValCase{"&H1G", 1}, ValCase{"&X1", 0}, ValCase{"2024\r1", 2024},
                      ValCase{"1 000 000", 1000000}));

TEST(ValOverflow, RaisesError6) {
    // A number too large raises the overflow error instead of giving infinity; the second text has
    // nine hex digits, more than 32 bits hold.
    EXPECT_EQ(errorOf([] { vb::val("1E400"); }), 6);
    EXPECT_EQ(errorOf([] { vb::val("&H123456789"); }), 6);
}

// ---- Strings -----------------------------------------------------------------

TEST(Strings, PositionsAreOneBasedAndMidPastTheEndIsEmpty) {
    EXPECT_EQ(vb::mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(vb::mid("abcdef", 4), "def");
    // A start just past the end gives an empty text, while a start of 0 is an error further down:
    // positions begin at 1.
    EXPECT_EQ(vb::mid("abc", 4), "");
    EXPECT_EQ(vb::mid("abc", 2, 100), "bc");
    EXPECT_EQ(vb::left("abc", 5), "abc");
    EXPECT_EQ(vb::right("abc", 2), "bc");
    // Characters are counted, not bytes: these three take seven bytes in UTF-8.
    EXPECT_EQ(vb::len("àè€"), 3);
    EXPECT_EQ(errorOf([] { vb::mid("abc", 0); }), 5);
    EXPECT_EQ(errorOf([] { vb::mid("abc", 1, -2); }), 5);
    EXPECT_EQ(errorOf([] { vb::left("abc", -1); }), 5);
    EXPECT_EQ(errorOf([] { vb::space(-1); }), 5);
    EXPECT_EQ(vb::space(3), "   ");
}

TEST(Strings, TrimRemovesBlanksOnly) {
    EXPECT_EQ(vb::trim("  a b  "), "a b");
    // Only the space counts as a blank here, unlike QString::trimmed, which would also take the
    // tab and the line break.
    EXPECT_EQ(vb::trim("\ta\n"), "\ta\n");
    EXPECT_EQ(vb::lTrim("  a  "), "a  ");
    EXPECT_EQ(vb::rTrim("  a  "), "  a");
    EXPECT_EQ(vb::trim("   "), "");
}

TEST(Strings, CaseChangesKeepTheLength) {
    EXPECT_EQ(vb::uCase(QString::fromUtf8("forlì via dell'àncora 3")), QString::fromUtf8("FORLÌ VIA DELL'ÀNCORA 3"));
    EXPECT_EQ(vb::lCase(QString::fromUtf8("ÈÙ ABC")), QString::fromUtf8("èù abc"));
    // Six characters must stay six, so that positions found in one text hold in the other; a full
    // Unicode upper case would give seven.
    EXPECT_EQ(vb::uCase(QString::fromUtf8("straße")), QString::fromUtf8("STRAßE"));  // not "STRASSE"
    EXPECT_EQ(vb::uCase(""), "");
}

TEST(Strings, SearchesWithAndWithoutCase) {
    // Case counts by default: the "bc" at position 2 is passed over for the "BC" at 5.
    EXPECT_EQ(vb::inStr("abcABC", "BC"), 5);
    EXPECT_EQ(vb::inStr("abcABC", "BC", CompareMode::text), 2);
    // The search begins at the third character, but the result still counts from the start of the
    // text.
    EXPECT_EQ(vb::inStr(3, "abcabc", "a"), 4);
    EXPECT_EQ(vb::inStr(7, "abcabc", "a"), 0);
    // An empty search text is found at the start position, even though nothing is compared.
    EXPECT_EQ(vb::inStr("abc", ""), 1);
    EXPECT_EQ(vb::inStr("", "a"), 0);
    EXPECT_EQ(vb::inStr("abc", "z"), 0);
    EXPECT_EQ(errorOf([] { vb::inStr(0, "abc", "a"); }), 5);
    // The C++ escapes stand for C:\a\b.txt, whose last backslash is the fifth character.
    EXPECT_EQ(vb::inStrRev("C:\\a\\b.txt", "\\"), 5);
    // The match must end by the start position: the "bc" at 5 would reach 6, so the one at 2 is
    // found.
    EXPECT_EQ(vb::inStrRev("abcabc", "bc", 5), 2);
    // A start of -1 means the end of the text.
    EXPECT_EQ(vb::inStrRev("abcabc", "BC", -1, CompareMode::text), 5);
    EXPECT_EQ(vb::inStrRev("abc", "z"), 0);
    EXPECT_EQ(vb::inStrRev("abc", "", 2), 2);
    EXPECT_EQ(vb::inStrRev("abc", "a", 9), 0);
    // By code "a" (97) comes after "B" (66); without case it comes before.
    EXPECT_EQ(vb::strComp("a", "B"), 1);
    EXPECT_EQ(vb::strComp("a", "B", CompareMode::text), -1);
    EXPECT_EQ(vb::strComp("Roma", "ROMA", CompareMode::text), 0);
}

TEST(Strings, ReplaceStartsTheResultAtStart) {
    EXPECT_EQ(vb::replace("a'b'c", "'", "''"), "a''b''c");
    EXPECT_EQ(vb::replace("aXbxc", "x", "-", 1, -1, CompareMode::text), "a-b-c");
    EXPECT_EQ(vb::replace("aXbxc", "x", "-"), "aXb-c");
    // Characters before the start are dropped from the result, not copied: from position 3 the
    // text is "cabc", which becomes "cac".
    EXPECT_EQ(vb::replace("abcabc", "b", "", 3), "cac");
    // The count limits the replacements to the first two, and the rest of the text is kept.
    EXPECT_EQ(vb::replace("aaa", "a", "b", 1, 2), "bba");
    EXPECT_EQ(vb::replace("abc", "", "x"), "abc");
    EXPECT_EQ(vb::replace("abc", "a", "x", 9), "");
    EXPECT_EQ(errorOf([] { vb::replace("abc", "a", "b", 0); }), 5);
}

// One row of the split table; a limit of -1 sets no limit on the number of pieces.
struct SplitCase {
    const char* expr;
    const char* delimiter;
    int limit;
    QStringList expected;
};
std::ostream& operator<<(std::ostream& os, const SplitCase& c) {
    return os << '"' << c.expr << "\" by \"" << c.delimiter << "\" limit " << c.limit;
}
class Split : public ::testing::TestWithParam<SplitCase> {};
TEST_P(Split, KeepsEmptyPieces) {
    const auto& c = GetParam();
    QStringList got = vb::split(c.expr, c.delimiter, c.limit);
    EXPECT_EQ(got, c.expected);
    // Without a limit nothing may be lost, so joining the pieces on the same delimiter must give
    // the text back: "a,,b," returns only if the empty pieces are kept. Rows with no pieces at all
    // are left out.
    if (!c.expected.isEmpty() && c.limit == -1) {
        EXPECT_EQ(vb::join(got, c.delimiter), c.expr);
    }
}
// With a limit of 2 the last piece holds the unsplit rest, "b|c|d". An empty text gives no pieces,
// not one empty piece, and an empty delimiter gives the whole text as one piece.
INSTANTIATE_TEST_SUITE_P(Cases, Split,
                         ::testing::Values(SplitCase{"a,b,c", ",", -1, {"a", "b", "c"}},
                                           SplitCase{"a,,b,", ",", -1, {"a", "", "b", ""}},
                                           SplitCase{"", ",", -1, {}}, SplitCase{"abc", "", -1, {"abc"}},
                                           SplitCase{"a|b|c|d", "|", 2, {"a", "b|c|d"}},
                                           SplitCase{"uno due", " ", -1, {"uno", "due"}},
                                           SplitCase{"a<>b", "<>", -1, {"a", "b"}}));

TEST(Strings, SplitWithoutCase) {
    EXPECT_EQ(vb::split("1x2X3", "x", -1, CompareMode::text), QStringList({"1", "2", "3"}));
}

// A Windows-1252 code and the UTF-16 unit it stands for.
struct CodeCase {
    int code;
    char16_t unicode;
};
std::ostream& operator<<(std::ostream& os, const CodeCase& c) { return os << c.code; }
class Windows1252 : public ::testing::TestWithParam<CodeCase> {};
TEST_P(Windows1252, ChrAndAscAreInverse) {
    const auto& c = GetParam();
    EXPECT_EQ(vb::chr(c.code), QString(QChar(c.unicode)));
    EXPECT_EQ(vb::asc(QString(QChar(c.unicode))), c.code);
}
// From 128 to 159 the code and the Unicode value can differ: 128 is the euro sign, U+20AC. Code
// 129 has no character in the set and must still go both ways, as the control U+0081. From 160 up
// the two are the same number. Code 0 checks that a text can hold a zero character.
INSTANTIATE_TEST_SUITE_P(Cases, Windows1252,
                         ::testing::Values(CodeCase{65, u'A'}, CodeCase{128, u'\u20AC'}, CodeCase{145, u'\u2018'},
                                           CodeCase{146, u'\u2019'}, CodeCase{147, u'\u201C'},
                                           CodeCase{148, u'\u201D'}, CodeCase{129, u'\u0081'},
                                           CodeCase{159, u'\u0178'}, CodeCase{163, u'\u00A3'},
                                           CodeCase{224, u'\u00E0'}, CodeCase{255, u'\u00FF'}, CodeCase{0, u'\0'}));

TEST(Windows1252Texts, UnmappableCharactersBecomeQuestionMarks) {
    // 63 is the code of the question mark.
    EXPECT_EQ(vb::asc(QString::fromUtf8("\u0141")), 63);
    EXPECT_EQ(vb::asc(QString::fromUtf8("\U0001F600")), 63);
    // The last character takes two UTF-16 units in a QString but must give a single question mark.
    EXPECT_EQ(vb::toWindows1252(QString::fromUtf8("è€\u0141\U0001F600")), QByteArray("\xE8\x80??"));
    EXPECT_EQ(vb::fromWindows1252(QByteArray("\xE8\x80\x92")), QString::fromUtf8("è€’"));
    EXPECT_EQ(errorOf([] { vb::chr(256); }), 5);
    EXPECT_EQ(errorOf([] { vb::chr(-1); }), 5);
    EXPECT_EQ(errorOf([] { vb::asc(""); }), 5);
}

// ---- Numbers and kinds ---------------------------------------------------------

struct KindCase {
    Variant value;
    bool numeric;
    bool date;
    const char* label;
};
std::ostream& operator<<(std::ostream& os, const KindCase& c) { return os << c.label; }
class Kinds : public ::testing::TestWithParam<KindCase> {};
TEST_P(Kinds, IsNumericAndIsDate) {
    EXPECT_EQ(vb::isNumeric(GetParam().value), GetParam().numeric);
    EXPECT_EQ(vb::isDate(GetParam().value), GetParam().date);
}
// Empty counts as a number but an empty text does not. The two answers do not both hold for one
// value here: a Date is not numeric, and 45000 is not a date although CDate would convert it.
// "31/02/2024" is neither, as the day does not exist and the slash stops the number.
INSTANTIATE_TEST_SUITE_P(
    Cases, Kinds,
    ::testing::Values(KindCase{Variant(), true, false, "Empty"}, KindCase{Variant::null(), false, false, "Null"},
                      KindCase{Variant(""), false, false, "empty text"}, KindCase{Variant("1,5"), true, false, "1,5"},
                      KindCase{Variant(" 1.234 "), true, false, "thousands"}, KindCase{Variant("12a"), false, false, "12a"},
                      KindCase{Variant(3), true, false, "Long"}, KindCase{Variant(true), true, false, "Boolean"},
                      KindCase{Variant("15/05/2024"), false, true, "date text"},
                      KindCase{Variant("31/02/2024"), false, false, "no such day"},
                      KindCase{Variant("15/05/2024 10:30"), false, true, "date and time"},
                      KindCase{Variant("10:30"), false, true, "time"},
                      KindCase{Variant(QDate(2024, 5, 15)), false, true, "Date"},
                      KindCase{Variant(45000.0), true, false, "serial number"}));

TEST(Round, HalfToEven) {
    EXPECT_DOUBLE_EQ(vb::round(2.5), 2);
    EXPECT_DOUBLE_EQ(vb::round(3.5), 4);
    EXPECT_DOUBLE_EQ(vb::round(-2.5), -2);
    // 1.25 is exact in binary, so this is a true tie and goes to the even digit 2.
    EXPECT_DOUBLE_EQ(vb::round(1.25, 1), 1.2);
    // The sum may be off in its last bits; rounding to ten decimals must hide that.
    EXPECT_DOUBLE_EQ(vb::round(1.0 / 3 + 2.0 / 3, 10), 1.0);
    EXPECT_DOUBLE_EQ(vb::round(0.33333333333333, 10), 0.3333333333);
    EXPECT_EQ(errorOf([] { vb::round(1, -1); }), 5);
}

// ---- Format --------------------------------------------------------------------

struct FormatCase {
    Variant value;
    const char* pattern;
    const char* expected;
};
std::ostream& operator<<(std::ostream& os, const FormatCase& c) {
    // toText is used because toString raises 94 on Null, and the table has a Null row.
    return os << "Format(" << c.value.toText().toStdString() << ", \"" << c.pattern << "\")";
}
class Format : public ::testing::TestWithParam<FormatCase> {};
TEST_P(Format, WritesTheRegionalText) {
    const auto& c = GetParam();
    EXPECT_EQ(vb::format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected));
}
// Day, month, hour, minute and second are different single digits, so a swapped part or a lost
// leading zero shows in the result.
const QDateTime kMoment(QDate(2024, 3, 5), QTime(9, 7, 3));
// Patterns use "." for decimals and "," for thousands, and the output swaps them. Halves go away
// from zero, unlike Round: 2.5 gives "3". 1.005 gives "1,01" although its Double lies slightly
// below the tie. Digits fill a pattern from the right, so 1052024 in "00/00/0000" is "01/05/2024".
// A trailing comma divides by a thousand: 1234567 becomes 1234.567 and "1235". A second section
// writes negatives without their sign, and -0.001 rounded to zero loses its minus. Numeric texts
// are converted first; other texts come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Format,
    ::testing::Values(FormatCase{6, "00", "06"}, FormatCase{12, "00", "12"}, FormatCase{123, "00", "123"},
                      FormatCase{"6", "00", "06"}, FormatCase{5, "000", "005"}, FormatCase{42, "0000000", "0000042"},
                      FormatCase{1234567, "#,##0", "1.234.567"}, FormatCase{1234567.891, "#,##0.00", "1.234.567,89"},
                      FormatCase{1234, "#,0", "1.234"}, FormatCase{999, "#,0", "999"},
                      FormatCase{0, "#,0", "0"}, FormatCase{0, "#,#", ""}, FormatCase{1234567, "#,#", "1.234.567"},
                      FormatCase{-1234.5, "#,0.00", "-1.234,50"}, FormatCase{1.005, "0.00", "1,01"},
                      FormatCase{2.5, "0", "3"}, FormatCase{-2.5, "0", "-3"}, FormatCase{0.125, "0.00", "0,13"},
                      FormatCase{-0.001, "0.00", "0,00"}, FormatCase{0.5, "#.##", ",5"}, FormatCase{5, "#.##", "5,"},
                      FormatCase{15052024, "00/00/0000", "15/05/2024"}, FormatCase{1052024, "00/00/0000", "01/05/2024"},
                      FormatCase{"15052024", "00/00/0000", "15/05/2024"}, FormatCase{"1505202x", "00/00/0000", "1505202x"},
                      FormatCase{0.256, "0%", "26%"}, FormatCase{1234567, "0,", "1235"},
                      FormatCase{5, "0 \"anni\"", "5 anni"}, FormatCase{-5, "0;(0)", "(5)"},
                      FormatCase{0, "0;-0;\"zero\"", "zero"}, FormatCase{"1.500,25", "0.0", "1500,3"},
                      FormatCase{true, "0", "-1"}, FormatCase{1e20, "0", "100000000000000000000"},
                      FormatCase{Variant(), "0", ""}, FormatCase{Variant::null(), "00", ""},
                      FormatCase{1.5, "", "1,5"}));
// "m" is the month, except after an hour, where it is the minute: "hh:mm:ss" gives "09:07:03". "n"
// is the minute anywhere. "y" alone is the day of the year: 31 + 29 + 5 = 65 in a leap year. In
// "yyyy\\mmm" the backslash makes the first "m" a literal and leaves "mm", hence "2024m03". A
// number is taken as a serial date, and a text that is no date comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Dates, Format,
    ::testing::Values(FormatCase{kMoment, "dd/mm/yyyy", "05/03/2024"}, FormatCase{kMoment, "DD/MM/YYYY", "05/03/2024"},
                      FormatCase{kMoment, "yyyymmdd", "20240305"}, FormatCase{kMoment, "ddmmyy", "050324"},
                      FormatCase{kMoment, "hh:nn:ss", "09:07:03"}, FormatCase{kMoment, "hh:mm:ss", "09:07:03"},
                      FormatCase{kMoment, "dd/mm/yyyy hh.mm", "05/03/2024 09.07"},
                      FormatCase{kMoment, "d/m/yy h:n:s", "5/3/24 9:7:3"}, FormatCase{kMoment, "mmm mmmm", "mar marzo"},
                      FormatCase{kMoment, "dddd d", "martedì 5"}, FormatCase{kMoment, "ddddd", "05/03/2024"},
                      FormatCase{kMoment, "y", "65"}, FormatCase{kMoment, "yyyy\\mmm", "2024m03"},
                      FormatCase{"15/05/2024", "yyyymmdd", "20240515"}, FormatCase{"non data", "dd/mm/yyyy", "non data"},
                      FormatCase{45000, "dd/mm/yyyy", "15/03/2023"}));

// ---- Dates ---------------------------------------------------------------------

struct SerialCase {
    int y, m, d;
    QDate expected;
};
std::ostream& operator<<(std::ostream& os, const SerialCase& c) { return os << c.y << '-' << c.m << '-' << c.d; }
class DateSerial : public ::testing::TestWithParam<SerialCase> {};
TEST_P(DateSerial, RollsOver) {
    const auto& c = GetParam();
    EXPECT_EQ(vb::dateSerial(c.y, c.m, c.d), c.expected);
}
// Month 0 is December of the year before and day 0 the last day of the month before. Month -11
// lies twelve months before January 2024, so it gives January 2023. Day 366 stays within 2024
// because that year is a leap year. Two-digit years are completed: 24 to 2024 and 95 to 1995.
INSTANTIATE_TEST_SUITE_P(Cases, DateSerial,
                         ::testing::Values(SerialCase{2024, 2, 29, QDate(2024, 2, 29)},
                                           SerialCase{2023, 2, 29, QDate(2023, 3, 1)},
                                           SerialCase{2024, 13, 1, QDate(2025, 1, 1)},
                                           SerialCase{2024, 0, 1, QDate(2023, 12, 1)},
                                           SerialCase{2024, 3, 0, QDate(2024, 2, 29)},
                                           SerialCase{2024, -11, 1, QDate(2023, 1, 1)},
                                           SerialCase{24, 1, 1, QDate(2024, 1, 1)}, SerialCase{95, 1, 1, QDate(1995, 1, 1)},
                                           SerialCase{2024, 1, 366, QDate(2024, 12, 31)}));

TEST(Dates, DateSerialOutOfRangeRaises5) { EXPECT_EQ(errorOf([] { vb::dateSerial(10000, 1, 1); }), 5); }

// number is a Double because the function accepts fractions, as the -1.5 row shows.
struct AddCase {
    const char* interval;
    double number;
    QDateTime from;
    QDateTime expected;
};
std::ostream& operator<<(std::ostream& os, const AddCase& c) { return os << c.interval << ' ' << c.number; }
class DateAdd : public ::testing::TestWithParam<AddCase> {};
TEST_P(DateAdd, MovesOnTheCalendar) {
    const auto& c = GetParam();
    EXPECT_EQ(vb::dateAdd(c.interval, c.number, c.from), c.expected);
}
// Shortens the tables below; the time is midnight unless given.
QDateTime at(int y, int m, int d, int h = 0, int n = 0, int s = 0) { return QDateTime(QDate(y, m, d), QTime(h, n, s)); }
// Months, quarters and years keep the day where they can and otherwise take the month's last: 31
// January plus a month is 29 February in 2024, and 30 November plus a quarter is 28 February 2025.
// -1.5 days counts as -2, from 1 March back to 28 February. Interval names ignore case, and the
// time of day is kept when days are added.
INSTANTIATE_TEST_SUITE_P(Cases, DateAdd,
                         ::testing::Values(AddCase{"m", 1, at(2024, 1, 31), at(2024, 2, 29)},
                                           AddCase{"m", -1, at(2024, 3, 31), at(2024, 2, 29)},
                                           AddCase{"yyyy", 1, at(2024, 2, 29), at(2025, 2, 28)},
                                           AddCase{"q", 1, at(2024, 11, 30), at(2025, 2, 28)},
                                           AddCase{"d", 1, at(2024, 12, 31, 10), at(2025, 1, 1, 10)},
                                           AddCase{"D", -1.5, at(2024, 3, 1), at(2024, 2, 28)},
                                           AddCase{"ww", 2, at(2024, 1, 1), at(2024, 1, 15)},
                                           AddCase{"h", 25, at(2024, 1, 1, 23), at(2024, 1, 3, 0)},
                                           AddCase{"n", -1, at(2024, 1, 1), at(2023, 12, 31, 23, 59)},
                                           AddCase{"s", 61, at(2024, 1, 1), at(2024, 1, 1, 0, 1, 1)}));

TEST(Dates, DateAddTakesTextsAndRefusesBadIntervals) {
    EXPECT_EQ(vb::dateAdd("d", 10, "25/12/2024"), at(2025, 1, 4));
    EXPECT_EQ(errorOf([] { vb::dateAdd("x", 1, at(2024, 1, 1)); }), 5);
    // 2024 + 8000 is past the year 9999 and raises 5, the same number as an unknown interval.
    EXPECT_EQ(errorOf([] { vb::dateAdd("yyyy", 8000, at(2024, 1, 1)); }), 5);
    EXPECT_EQ(errorOf([] { vb::dateAdd("d", 1, Variant::null()); }), 94);
}

// The result is signed: a later a gives a negative number.
struct DiffCase {
    const char* interval;
    QDateTime a, b;
    long long expected;
};
std::ostream& operator<<(std::ostream& os, const DiffCase& c) { return os << c.interval; }
class DateDiff : public ::testing::TestWithParam<DiffCase> {};
TEST_P(DateDiff, CountsBoundaries) {
    const auto& c = GetParam();
    EXPECT_EQ(vb::dateDiff(c.interval, c.a, c.b), c.expected);
}
// Boundaries crossed are counted, not time elapsed: 31 December to 1 January is one year, and
// 10:59 to 11:01 one hour. For months only year and month matter: January 2023 against March 2024
// gives -12 - 2 = -14. "w" counts full weeks, so 13 days give 1, while "ww" counts the Sundays
// reached, so a single day can give 1.
INSTANTIATE_TEST_SUITE_P(Cases, DateDiff,
                         ::testing::Values(DiffCase{"yyyy", at(2023, 12, 31), at(2024, 1, 1), 1},
                                           DiffCase{"m", at(2024, 1, 31), at(2024, 2, 1), 1},
                                           DiffCase{"m", at(2024, 3, 1), at(2023, 1, 31), -14},
                                           DiffCase{"q", at(2024, 3, 31), at(2024, 4, 1), 1},
                                           DiffCase{"d", at(2024, 1, 1, 23), at(2024, 1, 2, 1), 1},
                                           DiffCase{"d", at(2024, 1, 10), at(2024, 1, 1), -9},
                                           DiffCase{"d", at(2024, 1, 1), at(2025, 1, 1), 366},
                                           DiffCase{"w", at(2024, 1, 1), at(2024, 1, 14), 1},
                                           DiffCase{"ww", at(2024, 1, 6), at(2024, 1, 7), 1},  // Saturday to Sunday
                                           DiffCase{"h", at(2024, 1, 1, 10, 59), at(2024, 1, 1, 11, 1), 1},
                                           DiffCase{"n", at(2024, 1, 1, 0, 0, 59), at(2024, 1, 1, 0, 1, 0), 1},
                                           DiffCase{"s", at(2024, 1, 1), at(2024, 1, 2), 86400}));

TEST(Dates, PartsAndWeekdays) {
    const Variant d(at(2024, 5, 15, 13, 45, 30));  // a Wednesday
    EXPECT_EQ(vb::year(d), 2024);
    EXPECT_EQ(vb::month(d), 5);
    EXPECT_EQ(vb::day(d), 15);
    EXPECT_EQ(vb::hour(d), 13);
    EXPECT_EQ(vb::minute(d), 45);
    EXPECT_EQ(vb::second(d), 30);
    // The week starts on Sunday by default, which makes Wednesday day 4. With 2 it starts on
    // Monday and Wednesday is 3; 0 asks for the regional setting and must give the same.
    EXPECT_EQ(vb::weekday(d), 4);
    EXPECT_EQ(vb::weekday(d, 2), 3);
    EXPECT_EQ(vb::weekday(d, 0), 3);
    EXPECT_EQ(vb::weekday(Variant(at(2024, 5, 19)), 1), 1);  // Sunday
    // A text is converted to a date first, so the parts can be taken from it directly.
    EXPECT_EQ(vb::year("01/02/2029"), 2029);
    EXPECT_EQ(errorOf([] { vb::year(Variant::null()); }), 94);
    EXPECT_EQ(errorOf([] { vb::month("non data"); }), 13);
    EXPECT_EQ(errorOf([&] { vb::weekday(d, 8); }), 5);
}

// setClock changes state that outlives the test. TearDown runs even after a failed assertion, so
// later tests never see a clock that stands still.
class Clock : public ::testing::Test {
protected:
    void TearDown() override { vb::setClock({}); }
};

TEST_F(Clock, TestsSetTodayAndNow) {
    // The last moments of a leap day, with milliseconds, which the check on now() expects to be
    // dropped.
    vb::setClock([] { return QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 750)); });
    EXPECT_EQ(vb::date(), QDate(2024, 2, 29));
    EXPECT_EQ(vb::now(), at(2024, 2, 29, 23, 59, 58));
    EXPECT_EQ(vb::format(vb::date(), "yyyymmdd"), "20240229");
    vb::setClock({});
    // An empty function brings the real clock back; two seconds are allowed between the two
    // readings.
    EXPECT_LE(qAbs(vb::now().secsTo(QDateTime::currentDateTime())), 2);
}

// ---- Comparison ------------------------------------------------------------------

struct CompareCase {
    Variant a, b;
    CompareMode mode;
    std::optional<int> expected;
    const char* label;
};
std::ostream& operator<<(std::ostream& os, const CompareCase& c) { return os << c.label; }
class Compare : public ::testing::TestWithParam<CompareCase> {};
TEST_P(Compare, FollowsTheLanguage) {
    const auto& c = GetParam();
    EXPECT_EQ(vb::compareVariant(c.a, c.b, c.mode), c.expected);
    // An empty optional is not equal to 0, so this also requires isEqual to be false when either
    // side is Null.
    EXPECT_EQ(vb::isEqual(c.a, c.b, c.mode), c.expected == 0);
    // The optional is tested before it is read, and a Null must make isLess false too.
    EXPECT_EQ(vb::isLess(c.a, c.b, c.mode), c.expected && *c.expected < 0);
}
// Numbers compare by value across kinds, and True is -1. A number comes before a text whatever
// they contain, so "1" is greater than 9 and 5 is less than "5". Empty takes the other side's
// kind: it equals both 0 and the empty text. Null gives no result even against another Null,
// unlike operator== of Variant, for which two Nulls are equal.
INSTANTIATE_TEST_SUITE_P(
    Cases, Compare,
    ::testing::Values(CompareCase{2, 2.0, CompareMode::binary, 0, "Long = Double"},
                      CompareCase{Variant::integer(1), 2, CompareMode::binary, -1, "Integer < Long"},
                      CompareCase{"abc", "ABC", CompareMode::binary, 1, "binary texts"},
                      CompareCase{"abc", "ABC", CompareMode::text, 0, "texts without case"},
                      CompareCase{Variant(), 0, CompareMode::binary, 0, "Empty = 0"},
                      CompareCase{Variant(), "", CompareMode::binary, 0, "Empty = empty text"},
                      CompareCase{Variant(), "a", CompareMode::binary, -1, "Empty < text"},
                      CompareCase{5, "5", CompareMode::binary, -1, "number < text"},
                      CompareCase{"1", 9, CompareMode::binary, 1, "text > number"},
                      CompareCase{true, -1, CompareMode::binary, 0, "True = -1"},
                      CompareCase{Variant(QDate(2024, 1, 2)), Variant(QDate(2024, 1, 1)), CompareMode::binary, 1,
                                  "dates"},
                      CompareCase{Variant::null(), Variant::null(), CompareMode::binary, std::nullopt, "Null, Null"},
                      CompareCase{Variant::null(), 1, CompareMode::binary, std::nullopt, "Null, number"}));

TEST(CompareObjects, RaiseTypeMismatch) {
    // Nothing is still an Object, so comparing it raises 13; it is not treated as Null or Empty.
    EXPECT_EQ(errorOf([] { vb::compareVariant(Variant::nothing(), 1); }), 13);
}

}  // namespace
