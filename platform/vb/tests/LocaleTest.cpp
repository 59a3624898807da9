// The conversions read and write numbers the same on any desktop: the C
// library's numeric conventions of an Italian session (a comma as its
// decimal point) change nothing.

#include "platform/vb/Funzioni.h"
#include "platform/vb/Locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

class SessioneItaliana : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::setlocale(LC_NUMERIC, nullptr);
        if (!std::setlocale(LC_NUMERIC, "it_IT.UTF-8")) GTEST_SKIP() << "it_IT.UTF-8 is not installed";
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, previous_.c_str()); }

private:
    std::string previous_;
};

TEST_F(SessioneItaliana, NumbersKeepTheirDecimals) {
    EXPECT_EQ(vb::val("10000.50"), 10000.5);
    EXPECT_EQ(vb::val("0.50"), 0.5);
    EXPECT_EQ(vb::val("2.5E3"), 2500.0);
    EXPECT_EQ(vb::Variant(QStringLiteral("0,50")).toDouble(), 0.5);
    EXPECT_EQ(vb::Variant(0.5).toString(), "0,5");
    EXPECT_EQ(vb::Variant(1.25e-7).toString(), "1,25E-07");
    EXPECT_EQ(vb::format(vb::Variant(1234.5), "#,##0.00"), "1.234,50");
    EXPECT_EQ(vb::format(vb::Variant(0.125), "0.00"), "0,13");
}

TEST_F(SessioneItaliana, TheProgramKeepsTheNumericLocaleOfC) {
    vb::keepNumericLocaleC();
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

}  // namespace
