#include "tests/support/ErrorOf.h"
#include "tests/support/ErrorOf.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Variant.h"

#include <gtest/gtest.h>

#include <functional>

using vb::Errore;
using vb::Variant;
using vb::VarType;

namespace {

using testsupport::errorOf;

TEST(Variant, EmptyAndNullStayApart) {
    Variant e, n = Variant::null();
    EXPECT_TRUE(e.isEmpty());
    EXPECT_FALSE(e.isNull());
    EXPECT_TRUE(n.isNull());
    EXPECT_NE(e, n);
    EXPECT_EQ(e.toString(), "");
    EXPECT_EQ(e.toDouble(), 0.0);
    EXPECT_EQ(errorOf([&] { (void)n.toString(); }), 94);
    EXPECT_EQ(errorOf([&] { (void)n.toLong(); }), 94);
    EXPECT_EQ(n.toText(), "");
    EXPECT_EQ(vb::typeName(n), "Null");
    EXPECT_EQ(vb::typeName(Variant::nothing()), "Nothing");
}

struct WholeCase {
    double in;
    long expected;
};
class RoundHalfEven : public ::testing::TestWithParam<WholeCase> {};
TEST_P(RoundHalfEven, CInt) { EXPECT_EQ(Variant(GetParam().in).toInteger(), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfEven,
                         ::testing::Values(WholeCase{2.5, 2}, WholeCase{3.5, 4}, WholeCase{-2.5, -2},
                                           WholeCase{0.5, 0}, WholeCase{1.5, 2}, WholeCase{2.4999, 2},
                                           WholeCase{-32768.4, -32768}));

TEST(Variant, SixteenBitOverflowIsError6) {
    EXPECT_EQ(errorOf([] { (void)Variant(32767.5).toInteger(); }), 6);  // rounds to the even 32768
    EXPECT_EQ(errorOf([] { (void)Variant(40000).toInteger(); }), 6);
    EXPECT_EQ(errorOf([] { (void)Variant::integer(32768); }), 6);
    EXPECT_EQ(Variant(40000).toLong(), 40000);
}

struct TextNumber {
    const char* text;
    bool ok;
    double value;
};
class RegionalText : public ::testing::TestWithParam<TextNumber> {};
TEST_P(RegionalText, CDbl) {
    const auto& c = GetParam();
    if (c.ok) {
        EXPECT_DOUBLE_EQ(Variant(c.text).toDouble(), c.value) << c.text;
    } else {
        EXPECT_EQ(errorOf([&] { (void)Variant(c.text).toDouble(); }), 13) << c.text;
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, RegionalText,
                         ::testing::Values(TextNumber{"1,5", true, 1.5}, TextNumber{" 12 ", true, 12},
                                           TextNumber{"1.500,25", true, 1500.25}, TextNumber{"-3", true, -3},
                                           TextNumber{"1E3", true, 1000}, TextNumber{"&HFF", true, 255},
                                           TextNumber{"&HFFFF", true, -1}, TextNumber{"abc", false, 0},
                                           TextNumber{"", false, 0}, TextNumber{"12abc", false, 0}));

TEST(Variant, TextForms) {
    EXPECT_EQ(Variant(true).toString(), "Vero");
    EXPECT_EQ(Variant(false).toString(), "Falso");
    EXPECT_EQ(Variant(1.5).toString(), "1,5");
    EXPECT_EQ(Variant(1e20).toString(), "1E+20");
    EXPECT_EQ(Variant(0.00001).toString(), "1E-05");
    EXPECT_EQ(Variant(vb::Currency::fromDouble(12.5)).toString(), "12,5");
    EXPECT_EQ(Variant(QDate(2024, 5, 15)).toString(), "15/05/2024");
    EXPECT_EQ(Variant(QDateTime(QDate(2024, 5, 15), QTime(8, 5, 0))).toString(), "15/05/2024 08:05:00");
    EXPECT_EQ(Variant(true).toLong(), -1);
}

TEST(Variant, DatesFromTextAndSerials) {
    EXPECT_EQ(Variant("15/05/2024").toQDate(), QDate(2024, 5, 15));
    EXPECT_EQ(Variant("1/2/29").toQDate(), QDate(2029, 2, 1));
    EXPECT_EQ(Variant("1/2/30").toQDate(), QDate(1930, 2, 1));
    EXPECT_EQ(Variant("2024-05-15").toQDate(), QDate(2024, 5, 15));
    EXPECT_EQ(errorOf([] { (void)Variant("31/02/2024").toQDate(); }), 13);
    EXPECT_DOUBLE_EQ(Variant(QDate(1900, 1, 1)).toDouble(), 2.0);
    EXPECT_EQ(vb::serialToDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_DOUBLE_EQ(vb::dateToSerial(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
}

TEST(Variant, BooleansFromText) {
    EXPECT_TRUE(Variant("Vero").toBool());
    EXPECT_FALSE(Variant("false").toBool());
    EXPECT_TRUE(Variant("2").toBool());
    EXPECT_EQ(errorOf([] { (void)Variant("forse").toBool(); }), 13);
}

TEST(Errore, TextOfTheBoxes) {
    Errore e(13);
    EXPECT_EQ(e.description(), "Tipo non corrispondente");
    EXPECT_EQ(vb::testoErrore(e), "Errore n. 13 - Tipo non corrispondente");
    EXPECT_EQ(vb::testoErrore(Errore(3021, "Nessun record corrente.")), "Errore n. 3021 - Nessun record corrente.");
}

}  // namespace
