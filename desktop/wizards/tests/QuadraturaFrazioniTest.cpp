// The fraction balance of a package's holders, or of one side of a transfer.

#include "desktop/wizards/QuadraturaFrazioni.h"
#include "tests/support/UiTest.h"

namespace {

// Checks the result of QuadraturaFrazioni::quadratura for lists of right codes and fractions.
// Table rows go through one parameterised test, while the malformed fraction has a test of its own
// because it also brings up a message box. The expected values are 0 for a balance, -1 when the
// whole is not matched and 1 when rights 02 and 14 together do not match right 05.
struct Caso {
    const char* nome;
    QList<QuadraturaFrazioni::Quota> quote;
    // When false, the shares need not add up to 1, so 3/4 alone gives 0; the comparison with right
    // 05 still applies.
    bool conUnita;
    int atteso;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

QuadraturaFrazioni::Quota q(const char* diritto, const char* frazione) {
    return {QString::fromLatin1(diritto), QString::fromLatin1(frazione)};
}

class Quadratura : public uitest::UiTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(Quadratura, SumsByRightAndComparesRoundedToTenDecimals) {
    const Caso& c = GetParam();
    EXPECT_EQ(QuadraturaFrazioni::quadratura(c.quote, c.conUnita), c.atteso);
}

// Rounding belongs to the sums, not to the single shares: three thirds rounded first would give
// 0.9999999999. Right 05 counts towards the whole, rights 02 and 14 do not: 1/2 under 01 and 1/2
// under 05 make 1, then 1/3 under 14 falls short of 05's 1/2 and the result is 1.
INSTANTIATE_TEST_SUITE_P(
    Casi, Quadratura,
    ::testing::Values(
        Caso{"NessunTitolare", {}, true, -1},
        Caso{"UnTitolareIntero", {q("01", "1/1")}, true, 0},
        Caso{"TreTerzi", {q("01", "1/3"), q("01", "1/3"), q("01", "1/3")}, true, 0},
        Caso{"SetteSettimi",
             {q("01", "1/7"), q("01", "1/7"), q("01", "1/7"), q("01", "1/7"), q("01", "1/7"), q("01", "1/7"),
              q("01", "1/7")},
             true, 0},
        Caso{"DecimiDiversi", {q("01", "1/10"), q("01", "2/10"), q("01", "7/10")}, true, 0},
        Caso{"MetaSoltanto", {q("01", "1/2")}, true, -1},
        Caso{"OltreLUnita", {q("01", "1/2"), q("09", "2/3")}, true, -1},
        Caso{"NudaConUsufrutto", {q("01", "1/2"), q("05", "1/2"), q("02", "1/2")}, true, 0},
        Caso{"NudaSenzaUsufrutto", {q("01", "1/2"), q("05", "1/2")}, true, 1},
        Caso{"UsufruttoNonContaNellIntero", {q("01", "1/2"), q("14", "1/2")}, true, -1},
        Caso{"UsufruttoMinore", {q("01", "1/2"), q("05", "1/2"), q("14", "1/3")}, true, 1},
        Caso{"DueUsufrutti", {q("05", "1/1"), q("02", "1/2"), q("14", "1/2")}, true, 0},
        Caso{"AltriTitoliDellIntero", {q("20", "1/4"), q("22", "1/4"), q("23", "1/2")}, true, 0},
        Caso{"DirittoNovantanoveNonConta", {q("99", "1/1")}, true, -1},
        Caso{"DirittoNovantanoveAccanto", {q("01", "1/1"), q("99", "1/2")}, true, 0},
        Caso{"DenominatoreNulloNonFaQuadrare", {q("01", "1/0")}, true, -1},
        Caso{"SenzaUnitaSoloLaNuda", {q("01", "3/4")}, false, 0},
        Caso{"SenzaUnitaNudaDiversa", {q("05", "1/2")}, false, 1}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

class Frazione : public uitest::UiTest {};

TEST_F(Frazione, AFractionWithoutSlashIsReportedAndCountsNothing) {
    boxes->answer(ui::vbOK, QStringLiteral("Segno frazionario (/) non trovato"));
    // The "1" without a slash adds nothing, which leaves 1/1; read as a whole share it would bring
    // the sum to 2.
    EXPECT_EQ(QuadraturaFrazioni::quadratura({q("01", "1"), q("01", "1/1")}), 0);
    EXPECT_EQ(boxes->shown().size(), 1u);
}

}  // namespace
