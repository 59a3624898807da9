/*
 * Checks how a vb::Variant converts between its kinds and which error number a refused conversion
 * raises. A conversion that must fail runs in a lambda given to errorOf, whose result is compared
 * with the number: 6 for a value out of range, 13 for a wrong type, 94 for Null. Rules with many
 * inputs are tables of structs run through TEST_P, so a new case is one more row. Expected texts
 * follow Italian habits: a decimal comma, the day before the month, Vero and Falso. The closing
 * tests cover the texts that Errore builds from its number.
 */
#include "tests/support/ErrorOf.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Variant.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

using vb::Errore;
using vb::Variant;
using vb::VarType;

namespace {

using testsupport::errorOf;

// Empty converts quietly, to "" and 0, while Null refuses toString and toLong with error 94.
// toText is the lenient way out: it gives "" for Null where toString raises.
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
// Ties go to the even neighbour, so 2.5 and 1.5 both give 2 while 3.5 gives 4. The last row shows
// that the range is checked after rounding: -32768.4 lies below the 16 bit minimum, but rounds to
// -32768 and is accepted.
INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfEven,
                         ::testing::Values(WholeCase{2.5, 2}, WholeCase{3.5, 4}, WholeCase{-2.5, -2},
                                           WholeCase{0.5, 0}, WholeCase{1.5, 2}, WholeCase{2.4999, 2},
                                           WholeCase{-32768.4, -32768}));

// The limit belongs to the 16 bit target, not to the value: 40000 fails as an Integer and passes
// unchanged through toLong. Variant::integer applies the same limit when it builds a value.
TEST(Variant, SixteenBitOverflowIsError6) {
    EXPECT_EQ(errorOf([] { (void)Variant(32767.5).toInteger(); }), 6);  // rounds to the even 32768
    EXPECT_EQ(errorOf([] { (void)Variant(40000).toInteger(); }), 6);
    EXPECT_EQ(errorOf([] { (void)Variant::integer(32768); }), 6);
    EXPECT_EQ(Variant(40000).toLong(), 40000);
}

// CLng and CByte round half to even too, and check their own ranges. A
// result of 0 with error 0 means "no error"; a nonzero error means the
// conversion raises it.
struct WholeConversion {
    Variant in;
    long cLng;
    long cLngError;
    long cByte;
    long cByteError;
    const char* label;
};
// GoogleTest prints a failing parameter with this operator, which must stay in the namespace of
// WholeConversion to be found. Without it the report would show the bytes of the struct in place
// of its label.
std::ostream& operator<<(std::ostream& os, const WholeConversion& c) { return os << c.label; }
class WholeConversions : public ::testing::TestWithParam<WholeConversion> {};
TEST_P(WholeConversions, CLngAndCByte) {
    const auto& c = GetParam();
    // When an error is expected, the value column of the row is not looked at; the 0 written there
    // only fills the place.
    if (c.cLngError) {
        EXPECT_EQ(errorOf([&] { (void)c.in.toLong(); }), c.cLngError);
    } else {
        EXPECT_EQ(c.in.toLong(), c.cLng);
    }
    if (c.cByteError) {
        EXPECT_EQ(errorOf([&] { (void)c.in.toByte(); }), c.cByteError);
    } else {
        EXPECT_EQ(c.in.toByte(), c.cByte);
    }
}
// 255.5 is a tie that goes to 256, which fits a Long but not a Byte, hence 256 in one column and
// error 6 in the other. -0.5 rounds to 0 and is a valid Byte, while -0.6 rounds to -1 and is not.
// True counts as -1, so it overflows a Byte too. The smallest Long is written as a subtraction
// because 2147483648 alone does not fit a 32 bit int.
INSTANTIATE_TEST_SUITE_P(
    Cases, WholeConversions,
    ::testing::Values(WholeConversion{Variant(2.5), 2, 0, 2, 0, "2.5"},
                      WholeConversion{Variant(254.5), 254, 0, 254, 0, "254.5"},
                      WholeConversion{Variant(255.5), 256, 0, 0, 6, "255.5 rounds past a Byte"},
                      WholeConversion{Variant(-0.5), 0, 0, 0, 0, "-0.5 rounds to 0"},
                      WholeConversion{Variant(-0.6), -1, 0, 0, 6, "-0.6"},
                      WholeConversion{Variant(2147483647.5), 0, 6, 0, 6, "past a Long"},
                      WholeConversion{Variant(-2147483648.0), -2147483647 - 1, 0, 0, 6, "the smallest Long"},
                      WholeConversion{Variant("2,5"), 2, 0, 2, 0, "regional text"},
                      WholeConversion{Variant("3,5"), 4, 0, 4, 0, "regional text to even"},
                      WholeConversion{Variant(true), -1, 0, 0, 6, "True"},
                      WholeConversion{Variant(), 0, 0, 0, 0, "Empty"},
                      WholeConversion{Variant::null(), 0, 94, 0, 94, "Null"},
                      WholeConversion{Variant("abc"), 0, 13, 0, 13, "not a number"},
                      WholeConversion{Variant(vb::Currency::fromDouble(2.5)), 2, 0, 2, 0, "Currency"}));

TEST(Variant, CurrencySingleAndByteKinds) {
    const Variant c(vb::Currency::fromDouble(1.23456));
    EXPECT_EQ(c.varType(), VarType::Currency);
    // A Currency holds its amount times 10000 as a whole number: 1.23456 becomes 12345.6 and
    // rounds to 12346, which reads back as 1,2346.
    EXPECT_EQ(c.toCurrency().scaled, 12346);  // four decimals
    EXPECT_EQ(c.toString(), "1,2346");
    EXPECT_EQ(Variant(vb::Currency::fromDouble(-0.5)).toString(), "-0,5");
    EXPECT_EQ(Variant("12,5").toCurrency().scaled, 125000);
    EXPECT_EQ(errorOf([] { (void)Variant(1e16).toCurrency(); }), 6);
    // The Single nearest to 0.1 is about 0.10000000149, so printing it with the digits of a Double
    // would show the tail. The Double on the next line gives the same text.
    EXPECT_EQ(Variant::single(0.1).toString(), "0,1");  // seven significant digits
    EXPECT_EQ(Variant(0.1).toString(), "0,1");
    // The largest Single is about 3.4E38, so 1e39 overflows both when converting and when building
    // one.
    EXPECT_EQ(errorOf([] { (void)Variant(1e39).toSingle(); }), 6);
    EXPECT_EQ(errorOf([] { (void)Variant::single(1e39); }), 6);
    EXPECT_EQ(Variant::byte(255).toString(), "255");
    EXPECT_EQ(errorOf([] { (void)Variant::byte(256); }), 6);
    EXPECT_EQ(errorOf([] { (void)Variant::byte(-1); }), 6);
    // One past the largest 32 bit value, 2147483647; the LL suffix lets the number reach the check
    // whole.
    EXPECT_EQ(errorOf([] { (void)Variant::longValue(2147483648LL); }), 6);
}

// A serial counts days from 30 December 1899. The two ends accepted here are the first day of the
// year 100 and the last of 9999; one day more raises error 6, and so does a plain Double of 3e6
// when it is read as a date. An impossible QDate becomes Null instead of raising.
TEST(Variant, DateSerialsHaveTheLanguagesRange) {
    EXPECT_EQ(Variant::date(-657434.0).toQDate(), QDate(100, 1, 1));
    EXPECT_EQ(Variant::date(2958465.0).toQDate(), QDate(9999, 12, 31));
    EXPECT_EQ(errorOf([] { (void)Variant::date(2958466.0); }), 6);
    EXPECT_EQ(errorOf([] { (void)Variant(3e6).toQDate(); }), 6);
    EXPECT_EQ(Variant::date(0.5).toString(), "12:00:00");  // a time alone
    EXPECT_TRUE(Variant(QDate(2024, 2, 30)).isNull());     // no such day
}

// Two unrelated classes, so that as<> can be seen to give the pointer for the right type and
// nullptr for the wrong one.
struct Thing : vb::Object {};
struct Other : vb::Object {};

// Nothing is still of the object kind, with a null pointer inside, so toObject returns nullptr for
// it but raises 13 for a number. Objects have no text or numeric value here, and both conversions
// raise 13.
TEST(Variant, ObjectsAndNothing) {
    auto thing = std::make_shared<Thing>();
    const Variant o(thing);
    EXPECT_TRUE(o.isObject());
    EXPECT_FALSE(o.isNothing());
    EXPECT_EQ(o.as<Thing>(), thing);
    EXPECT_EQ(o.as<Other>(), nullptr);
    EXPECT_EQ(o.toObject(), thing);
    EXPECT_EQ(vb::typeName(o), "Object");
    const Variant nothing = Variant::nothing();
    EXPECT_TRUE(nothing.isObject());
    EXPECT_TRUE(nothing.isNothing());
    EXPECT_EQ(nothing.toObject(), nullptr);
    EXPECT_EQ(errorOf([] { (void)Variant(1).toObject(); }), 13);
    EXPECT_EQ(errorOf([&] { (void)o.toString(); }), 13);
    EXPECT_EQ(errorOf([&] { (void)o.toDouble(); }), 13);
    EXPECT_EQ(o, Variant(thing));
    // Equality is identity: a second Thing with the same content is a different object.
    EXPECT_NE(o, Variant(std::make_shared<Thing>()));
}

// The C++ type of the argument picks the kind: 1 makes a Long and 1.0 a Double, so Integer, Single
// and Byte need their named builders. An empty text is a String, not Empty.
TEST(Variant, TypeNames) {
    EXPECT_EQ(vb::typeName(Variant()), "Empty");
    EXPECT_EQ(vb::typeName(Variant::integer(1)), "Integer");
    EXPECT_EQ(vb::typeName(Variant(1)), "Long");
    EXPECT_EQ(vb::typeName(Variant(1.0)), "Double");
    EXPECT_EQ(vb::typeName(Variant::single(1.0)), "Single");
    EXPECT_EQ(vb::typeName(Variant(vb::Currency{})), "Currency");
    EXPECT_EQ(vb::typeName(Variant(QDate(2024, 1, 1))), "Date");
    EXPECT_EQ(vb::typeName(Variant("")), "String");
    EXPECT_EQ(vb::typeName(Variant(false)), "Boolean");
    EXPECT_EQ(vb::typeName(Variant::byte(1)), "Byte");
}

// When ok is false the text must raise 13, and value is not read.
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
// The dot groups thousands and the comma starts the decimals, so "1.500,25" is 1500.25. Four
// hexadecimal digits are read as a signed 16 bit number: &HFFFF is 65535 - 65536 = -1, while &HFF
// stays 255. An empty text is an error, unlike an Empty Variant, which gives 0.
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
    // A date at midnight is written without its time; the next line has a time, and shows both.
    EXPECT_EQ(Variant(QDate(2024, 5, 15)).toString(), "15/05/2024");
    EXPECT_EQ(Variant(QDateTime(QDate(2024, 5, 15), QTime(8, 5, 0))).toString(), "15/05/2024 08:05:00");
    EXPECT_EQ(Variant(true).toLong(), -1);
}

TEST(Variant, DatesFromTextAndSerials) {
    EXPECT_EQ(Variant("15/05/2024").toQDate(), QDate(2024, 5, 15));
    // The pivot for two digit years lies between 29 and 30: 29 becomes 2029 and 30 becomes 1930.
    // The day comes first, so 1/2 is 1 February.
    EXPECT_EQ(Variant("1/2/29").toQDate(), QDate(2029, 2, 1));
    EXPECT_EQ(Variant("1/2/30").toQDate(), QDate(1930, 2, 1));
    EXPECT_EQ(Variant("2024-05-15").toQDate(), QDate(2024, 5, 15));
    // Text naming an impossible day raises 13, where an invalid QDate gives Null.
    EXPECT_EQ(errorOf([] { (void)Variant("31/02/2024").toQDate(); }), 13);
    EXPECT_DOUBLE_EQ(Variant(QDate(1900, 1, 1)).toDouble(), 2.0);
    // In a negative serial the whole part counts days back but the fraction still counts forward.
    // -1.25 is one day before 30 December 1899, then a quarter of a day onward: 29 December at
    // 06:00, not 28 December at 18:00.
    EXPECT_EQ(vb::serialToDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_DOUBLE_EQ(vb::dateToSerial(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
}

// Italian and English words are both understood, and a text holding a nonzero number is True;
// another word raises 13.
TEST(Variant, BooleansFromText) {
    EXPECT_TRUE(Variant("Vero").toBool());
    EXPECT_FALSE(Variant("false").toBool());
    EXPECT_TRUE(Variant("2").toBool());
    EXPECT_EQ(errorOf([] { (void)Variant("forse").toBool(); }), 13);
}

TEST(Errore, DescriptionsOfTheNumbers) {
    EXPECT_EQ(vb::descrizioneErrore(53), "Impossibile trovare il file");
    EXPECT_EQ(vb::descrizioneErrore(9), "Indice non compreso nell'intervallo");
    // A number without a text of its own gets the general one.
    EXPECT_EQ(vb::descrizioneErrore(99999), "Errore definito dall'applicazione o dall'oggetto");
    // A null description is filled in from the number. The third argument is kept as the source
    // and does not appear in what().
    const Errore e(76, QString(), "LIB\\manca");
    EXPECT_EQ(e.description(), "Impossibile trovare il percorso");
    EXPECT_EQ(e.source(), "LIB\\manca");
    EXPECT_STREQ(e.what(), "Errore n. 76 - Impossibile trovare il percorso");
}

TEST(Errore, TextOfTheBoxes) {
    Errore e(13);
    EXPECT_EQ(e.description(), "Tipo non corrispondente");
    EXPECT_EQ(vb::testoErrore(e), "Errore n. 13 - Tipo non corrispondente");
    // A description given by the caller takes the place of the standard one.
    EXPECT_EQ(vb::testoErrore(Errore(3021, "Nessun record corrente.")), "Errore n. 3021 - Nessun record corrente.");
}

}  // namespace
