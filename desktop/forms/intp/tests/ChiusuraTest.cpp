// "&Chiudi" squares the stored contributions first: the ownership titles
// with bare ownership make one whole and bare ownership equals usufruct, or
// the window asks whether to close anyway.

#include "desktop/forms/intp/frm_13_ModuloIntP_modifica.h"
#include "desktop/forms/intp/tests/BaseIntP.h"

#include <vector>

namespace {

using provaintp::BaseIntP;

// A nullptr is stored as a database null, which is a different case from a text such as "00".
struct Titolo {
    const char* diritto;  // nullptr: no kind of right
    const char* num;      // nullptr: no numerator
    const char* den;
};

// nome becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct Quadratura {
    const char* nome;
    std::vector<Titolo> titoli;
    bool quadra;
};

void PrintTo(const Quadratura& q, std::ostream* os) { *os << q.nome; }

const char* const kDomanda =
    "Impossibile chiudere il modello! La quadratura del Riq 6 non è corretta. Vuoi proseguire con la chiusura?";

class ChiusuraIntP : public BaseIntP, public ::testing::WithParamInterface<Quadratura> {};

// The rows are inserted before the window opens, so it finds them as already stored. A case that
// does not square closes twice: No must leave the window loaded, then the Yes queued next lets the
// common click at the end close it.
TEST_P(ChiusuraIntP, CloseSquaresTheStoredContributions) {
    const Quadratura& q = GetParam();
    long id = 1;
    for (const Titolo& t : q.titoli)
        esegui(QStringLiteral("INSERT INTO MODULO_INTP_CONFERIMENTI (IDConferimento, IDMODULO_INTP, TipoDiritto, "
                              "InRagioneDiNum, InRagioneDiDenom) VALUES (?, 10, ?, ?, ?)"),
               {vb::Variant(id++), t.diritto ? vb::Variant(QString::fromLatin1(t.diritto)) : vb::Variant(),
                t.num ? vb::Variant(QString::fromLatin1(t.num)) : vb::Variant(),
                t.den ? vb::Variant(QString::fromLatin1(t.den)) : vb::Variant()});
    auto& f = mostra<frm_13_ModuloIntP_modifica>(2);
    if (!q.quadra) {
        boxes->answer(ui::vbNo, QString::fromUtf8(kDomanda));
        premi(f.cmd_Chiudi);
        ASSERT_TRUE(f.loaded()) << "No keeps the window open";
        boxes->answer(ui::vbYes, QString::fromUtf8(kDomanda));
    }
    premi(f.cmd_Chiudi);
    // f can still be read here, because the fixture owns the window and closing only unloads it.
    EXPECT_FALSE(f.loaded());
    finestra = nullptr;
}

// The window's close box closes as "&Chiudi" does: it squares the
// contributions and asks the same.
TEST_F(BaseIntP, TheCloseBoxSquaresTheContributionsAsChiudiDoes) {
    // Half a usufruct with no ownership fails both conditions: the ownership is 0 instead of 1,
    // and the bare ownership 0 differs from 1/2.
    esegui(QStringLiteral("INSERT INTO MODULO_INTP_CONFERIMENTI (IDConferimento, IDMODULO_INTP, TipoDiritto, "
                          "InRagioneDiNum, InRagioneDiDenom) VALUES (1, 10, '02', '1', '2')"));
    auto& f = mostra<frm_13_ModuloIntP_modifica>(2);
    boxes->answer(ui::vbNo, QString::fromUtf8(kDomanda));
    f.close();
    ASSERT_TRUE(f.loaded()) << "No keeps the window open";
    boxes->answer(ui::vbYes, QString::fromUtf8(kDomanda));
    f.close();
    EXPECT_FALSE(f.loaded());
    finestra = nullptr;
}

// In HalfOwnershipHalfBareHalfUsufruct, 1/2 of "01" and 1/2 of "05" make 1, and the 1/2 of "05"
// equals the 1/2 of "02". BareOwnershipWithoutUsufruct also reaches 1 but has no usufruct to
// match. Ten times 1/10 may miss 1 slightly in floating point, hence the case for rounding. A
// title without a fraction counts as a whole, and no rows at all square too.
const Quadratura kQuadrature[] = {
    {"NoRows", {}, true},
    {"OneWholeOwnershipWithoutFraction", {{"01", nullptr, nullptr}}, true},
    {"TenTenthsRoundToOne", std::vector<Titolo>(10, Titolo{"01", "1", "10"}), true},
    {"HalfOwnershipHalfBareHalfUsufruct", {{"01", "1", "2"}, {"05", "1", "2"}, {"02", "1", "2"}}, true},
    {"BareOwnershipWithoutUsufruct", {{"05", "1", "1"}}, false},
    {"UsufructAlone", {{"02", "1", "2"}}, false},
    {"OtherRightsAndNoRightIgnored", {{"01", "1", "1"}, {"99", "1", "3"}, {nullptr, "1", "5"}}, true},
    {"ThreeQuarters", {{"01", "1", "2"}, {"09", "1", "4"}}, false},
    {"ZeroDenominatorDoesNotSquare", {{"01", "1", "00"}}, false},
};

// Names each case after its nome instead of its position, so adding a row does not rename the
// others.
INSTANTIATE_TEST_SUITE_P(Quadrature, ChiusuraIntP, ::testing::ValuesIn(kQuadrature),
                         [](const ::testing::TestParamInfo<Quadratura>& i) { return std::string(i.param.nome); });

}  // namespace
