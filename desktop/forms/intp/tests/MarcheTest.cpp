// Each INT P window marks what its rule rows ask of the subject: the tab of
// the personal data and the subject's fields in red bold, while a field of
// an optional panel stays plain.

#include "desktop/forms/intp/frm_13_ModuloIntP_modifica.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_nomina.h"
#include "desktop/forms/intp/tests/PaginaSingola.h"

#include <functional>

namespace {

using provasingola::PaginaSingola;

class MarcheIntP;

struct CasoMarche {
    const char* nome;
    std::function<void(MarcheIntP&)> apri;
    const char* schede;      // the tab control of the personal data (tab 0)
    const char* obbligato;   // a field the rule rows make mandatory
    const char* facoltativo; // a field of an optional panel
};

void PrintTo(const CasoMarche& c, std::ostream* os) { *os << c.nome; }

class MarcheIntP : public PaginaSingola, public ::testing::WithParamInterface<CasoMarche> {
public:
    using PaginaSingola::apri;
    template <class F>
    F& tipo(int n) {
        return mostra<F>(n);
    }
};

bool marcato(ui::Control& c) { return c.foreColor() == 255 && c.fontBold(); }

TEST_P(MarcheIntP, TheSubjectsMandatoryFieldsAreMarked) {
    GetParam().apri(*this);
    EXPECT_TRUE(marcato(controllo(QString::fromLatin1(GetParam().obbligato)))) << GetParam().obbligato;
    EXPECT_FALSE(marcato(controllo(QString::fromLatin1(GetParam().facoltativo)))) << GetParam().facoltativo;
    auto* schede = dynamic_cast<ui::SSTab*>(&controllo(QString::fromLatin1(GetParam().schede)));
    ASSERT_NE(schede, nullptr);
    EXPECT_FALSE(schede->tabPicture(0).isNull()) << "the personal data's tab";
}

const CasoMarche kCasi[] = {
    {"SinglePageOfAChange", [](MarcheIntP& p) { p.apri(false); },
     "SSTab1", "txt(7)", "txt(1)"},
    {"SinglePageUnderARegistration", [](MarcheIntP& p) { p.apri(true); },
     "SSTab1", "txt(9)", "txt(1)"},
    {"Appointment", [](MarcheIntP& p) { p.tipo<frm_13_ModuloIntP_nomina>(1); },
     "SSTab", "txt(0)", "txt(8)"},
    {"Change", [](MarcheIntP& p) { p.tipo<frm_13_ModuloIntP_modifica>(2); },
     "SSTab", "txt(1)", "txt(8)"},
    {"Termination", [](MarcheIntP& p) { p.tipo<frm_13_ModuloIntP_modifica>(3); },
     "SSTab", "txt(2)", "txt(8)"},
};

INSTANTIATE_TEST_SUITE_P(Finestre, MarcheIntP, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<CasoMarche>& i) { return std::string(i.param.nome); });

}  // namespace
