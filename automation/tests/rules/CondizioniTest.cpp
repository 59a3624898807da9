// The condition language of the rule functions, on a small report.

#include "automation/model/OggettiVariant.h"
#include "automation/rules/Scripting.h"
#include "automation/tests/support/ProveModello.h"
#include "platform/com/Registro.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <gtest/gtest.h>

using namespace newZelvoDll3;

namespace {

// Terms address a field as form-panel-field, that is codice, y and z: 2-5-30 is the CAP 00187 and
// A-34-10 is 9C. Field 60 has no text and field 70 only a blank, while panel 13 repeats fields 10
// and 20 in two occurrences and keeps field 5 outside them. The cases below depend on these
// values, so a change here can turn several of them.
const char* kRapporto = R"(<pratica id="1" codice_zelvo="X">
<modulo id="10" codice="2" nome="S1">
 <riquadro y="3" titolo="Denominazione"><campo z="10" nome="denominazione" titolo="Denominazione">ROSSI SRL</campo></riquadro>
 <riquadro y="5" titolo="Sede">
  <campo z="20" nome="provincia" titolo="Provincia">RM</campo>
  <campo z="30" nome="cap" titolo="CAP">00187</campo>
  <campo z="40" nome="comune" titolo="Comune">ROMA</campo>
  <campo z="50" nome="data" titolo="Data atto">15/03/2024</campo>
  <campo z="60" nome="vuoto" titolo="Vuoto"></campo>
  <campo z="70" nome="IQRiq5" titolo="Stato indirizzo"> </campo>
  <campo z="80" nome="decimale" titolo="Decimale">2,5</campo>
 </riquadro>
 <riquadro y="13" titolo="Organi">
  <occorrenza tipo="organo sociale" ordinale="1"><campo z="10" titolo="Organo">CDA</campo><campo z="20" titolo="Numero">5</campo></occorrenza>
  <occorrenza tipo="organo sociale" ordinale="2"><campo z="10" titolo="Organo">COLL</campo><campo z="20" titolo="Numero">3</campo></occorrenza>
  <campo z="5" titolo="Totale">8</campo>
 </riquadro>
</modulo>
<modulo id="11" codice="A" nome="IVA"><riquadro y="34" titolo="Dichiarazione"><campo z="10" titolo="Tipo">9C</campo></riquadro></modulo>
</pratica>)";

struct Caso {
    const char* espressione;
    const char* contesto;  // an XPath from the report's root
    bool atteso;
    // The text expected in the output argument after the call, for failing expressions as well as
    // for true ones.
    const char* descrizione;
};

class EvalBool : public ::testing::TestWithParam<Caso> {
protected:
    static void SetUpTestSuite() {
        // Field 2-9-98 is not in the report, so its title can come only from this row. Its
        // neighbour 2-9-99 has no row and falls back to "altro dato".
        prove::database().run(QStringLiteral(
            "INSERT INTO Ctr_Detail (Coord_X, Coord_Y, Coord_z, Descrizione_Campo) VALUES ('2', 9, 98, 'Campo descritto')"));
        // Two rule sets describe the same field of another form: the first row counts.
        prove::database().run(QStringLiteral("INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, Descrizione_Campo) "
                                             "VALUES ('R1', 'Q', 9, 97, 'Primo'), ('R2', 'Q', 9, 97, 'Secondo')"));
    }
    void SetUp() override {
        // The fixed clock makes DATASISTEMA equal to 01/03/2024 whatever day the tests run.
        vb::setClock([] { return QDateTime(QDate(2024, 3, 1), QTime(10, 0)); });
        rapporto = prove::rapporto(QString::fromUtf8(kRapporto));
        pratica = prove::pratica(0, QStringLiteral("2"));
        auto enti = std::make_shared<EntiDestinatari>();
        // One selected body is enough for both outcomes: $ente=inps-dm holds, while inps-com,
        // which is not in the list, does not. The capitals in INPS-DM do not match either, unlike
        // the keys of the constraints.
        auto dm = std::make_shared<EnteDestinatario>();
        dm->ente = QStringLiteral("inps-dm");
        dm->selezionato = true;
        enti->Add(dm);
        pratica->SetSequenzaEnti(enti);
        pratica->Vincoli()->Add(QStringLiteral("sede operativa da indicare in UL allegato"), QStringLiteral("soneqsl"));
        // The key exists but its text is blank, and $vincolo=vuoto must then be false, just like a
        // key that was never added.
        pratica->Vincoli()->Add(QStringLiteral("  "), QStringLiteral("vuoto"));
        funzioni.setPratica(pratica);
        funzioni.setDatabaseValidazione(prove::database().handle());
    }
    // The clock is shared by the whole program. Without this reset the fixed date would reach the
    // tests that run afterwards.
    void TearDown() override { vb::setClock({}); }
    xml::Document rapporto;
    std::shared_ptr<Pratica> pratica;
    Scripting funzioni;
};

TEST_P(EvalBool, EvaluatesTheTermsOnTheReport) {
    const Caso c = GetParam();
    // The starting text must be gone after the call, even for the empty expression, which holds
    // without looking at a single term.
    QString descrizione = QStringLiteral("da cancellare");
    const xml::Node contesto = prove::nodo(rapporto, QString::fromLatin1(c.contesto));
    EXPECT_EQ(funzioni.EvalBool(QString::fromUtf8(c.espressione), contesto, descrizione), c.atteso);
    EXPECT_EQ(descrizione.toStdString(), c.descrizione);
}

// The field under check in most cases. Terms on this same field, such as 2-5-30=00187, add no
// title to the description, which is why those cases expect an empty one.
const char* kCap = "//campo[@nome='cap']";
// Starts inside the second occurrence, so 2-13-10 has to give COLL from the same occurrence and
// not CDA from the first.
const char* kNumero2 = "//occorrenza[@ordinale='2']/campo[@z='20']";
const char* kOrgano1 = "//occorrenza[@ordinale='1']/campo[@z='10']";

// Some rows traced. For !A-34-10<>9C&A-34-10<>04 the first term is false, since the field is 9C,
// so the whole is false and the negation true. ?2-13-20=3 passes over the 5 of the first
// occurrence and stops at the 3 of the second. The text 2,5 satisfies <=2 but not =2, so equality
// does not follow from the ordering. The term abc, which has no operator, does not make its
// expression fail.
INSTANTIATE_TEST_SUITE_P(
    Espressioni, EvalBool,
    ::testing::Values(
        Caso{"", kCap, true, ""}, Caso{"2-5-30=00187", kCap, true, ""},
        // Blank and missing fields are NULL; a missing one is described by the rule table.
        Caso{"2-5-60=NULL", kCap, true, "Vuoto"}, Caso{"2-5-60<>NULL", kCap, false, "Vuoto"},
        Caso{"2-9-99=NULL", kCap, true, "altro dato"}, Caso{"2-9-98=NULL", kCap, true, "Campo descritto"},
        // The form code as the table compares it (without regard to case), the first row in its order.
        Caso{"q-9-97=NULL", kCap, true, "Primo"}, Caso{"Q-9-097=NULL", kCap, true, "Primo"},
        Caso{"2-5-70=0", kCap, true, "Stato indirizzo"},
        // Whole numbers first, then dates, then texts by character code.
        Caso{"5<10", kCap, true, ""}, Caso{"b<a", kCap, false, ""}, Caso{"A<B", kCap, true, ""},
        Caso{"2-5-80<=2", kCap, true, "Decimale"}, Caso{"2-5-80=2", kCap, false, "Decimale"},
        Caso{"2-5-50>01/03/2024", kCap, true, "Data atto"}, Caso{"2-5-50<01/04/2024", kCap, true, "Data atto"},
        Caso{"DATASISTEMA<=2-5-50", kCap, true, "Data atto"}, Caso{"datasistema=01/03/2024", kCap, true, ""},
        // A date written with hyphens is a coordinate, and so NULL.
        Caso{"2-5-50>01-03-2024", kCap, false, "altro dato"},
        // The operators are looked for in the order <>, <=, >=, =, <, >.
        Caso{"2-5-30<>00187", kCap, false, ""}, Caso{"2-5-30<=00187", kCap, true, ""},
        Caso{"2-5-30>=00188", kCap, false, ""}, Caso{"abc&2-5-30=00187", kCap, true, ""},
        // "!" negates the whole expression and drops its first character.
        Caso{"!2-5-60=NULL", kCap, false, "Vuoto"}, Caso{"!2-5-30=NULL", kCap, true, ""},
        Caso{"!A-34-10<>9C&A-34-10<>04", kCap, true, "Tipo"}, Caso{"!A-34-10<>04&A-34-10<>05", kCap, false, "Tipo"},
        // Bodies and constraints.
        Caso{"$ente=inps-dm&2-3-10<>NULL", kCap, true, "Ente destinatario inps-dm e Denominazione"},
        Caso{"$ente=inps-com&2-3-10<>NULL", kCap, false, ""}, Caso{"$ente=INPS-DM", kCap, false, ""},
        Caso{"$vincolo=SONEQSL", kCap, true, "sede operativa da indicare in UL allegato"},
        Caso{"$vincolo=vuoto", kCap, false, ""}, Caso{"$vincolo=mai", kCap, false, ""},
        // "?" finds the first field that satisfies the operator.
        Caso{"?2-13-20=3", kCap, true, "Numero"}, Caso{"?2-13-20=7", kCap, false, "altro dato"},
        Caso{"?2-13-20<>X", kCap, true, "Numero"}, Caso{"?2-13-20>4", kCap, true, "Numero"},
        // By position: the same occurrence, then the enclosing levels up to the panel.
        Caso{"2-13-10=COLL", kNumero2, true, "Organo"}, Caso{"2-13-20=5", kOrgano1, true, "Numero"},
        Caso{"2-13-5=8", kNumero2, true, "Totale"}, Caso{"2-13-20=5", "//riquadro[@y='13']", true, "Numero"},
        Caso{"2-3-10=ROSSI SRL", kCap, true, "Denominazione"}, Caso{"A-34-10=9C", kCap, true, "Tipo"},
        // Titles gather once, joined by " e "; a failing term keeps what the others gave.
        Caso{"2-3-10<>NULL&2-5-20=RM&2-3-10<>X", kCap, true, "Denominazione e Provincia"},
        Caso{"2-3-10<>NULL&2-5-40=MILANO", kCap, false, "Denominazione"},
        Caso{"2-5-40=MILANO", kCap, false, "Comune"}));

// GoogleTest does not let TEST_F and TEST_P share one fixture class. This empty subclass keeps the
// same preparation for a plain test, which therefore must not ask for a parameter.
class EvalBoolDIA : public EvalBool {};

TEST_F(EvalBoolDIA, ADIAFilingHandsEachTermToTheComponentOrCannotBeValidated) {
    // The rule functions already hold this same filing, so changing its base form here is enough
    // to send the next evaluation to the component.
    pratica->setModBase(QStringLiteral("D6"));
    QString descrizione;
    try {
        funzioni.EvalBool(QStringLiteral("2-5-30=X"), prove::nodo(rapporto, QString::fromLatin1(kCap)), descrizione);
        FAIL() << "a DIA filing without its component";
    } catch (const vb::Errore& e) {
        // In Visual Basic 429 means that a component cannot create the object, here because the
        // class is not registered yet. The description has to mention DIA so that the user can
        // tell which component is wanted.
        EXPECT_EQ(e.number(), 429);
        EXPECT_NE(e.description().indexOf(QStringLiteral("DIA")), -1);
    }
    class Valutazioni : public com::DispatchObject {
    public:
        Valutazioni() {
            addMethod(QStringLiteral("ValutazioniDiap"), [](com::Args& a) {
                // The first argument carries the operands of the term as a list of texts. Copying
                // the first over the second makes them equal, so 2-5-30=X becomes true although
                // the report holds 00187. The result can be true only if the evaluation reads the
                // list back after the call.
                QStringList operandi = testiDa(a[0]);
                operandi[1] = operandi[0];
                a[0] = variantTesti(operandi);
                // The second argument returns the description, which must reach the caller
                // unchanged.
                a[1] = vb::Variant(QStringLiteral("dal componente"));
                return vb::Variant();
            });
        }
    };
    com::registerClass(QStringLiteral("zelvoDIA.clsValidazioneDIAP"), [] { return std::make_shared<Valutazioni>(); });
    EXPECT_TRUE(funzioni.EvalBool(QStringLiteral("2-5-30=X"), prove::nodo(rapporto, QString::fromLatin1(kCap)), descrizione));
    EXPECT_EQ(descrizione.toStdString(), "dal componente");
    // Registrations outlive the test, and a component left behind would keep the 429 case above
    // from being raised if the tests were repeated.
    com::unregisterClass(QStringLiteral("zelvoDIA.clsValidazioneDIAP"));
}

}  // namespace
