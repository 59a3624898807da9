// The control-expression language: cutting, running and folding the items of
// an expression, the check classes it names, the walkers and the carrying of
// an outcome to the ancestors.

#include "desktop/validation/tests/Prove.h"

#include "automation/model/OggettiVariant.h"
#include "desktop/validation/EspressioniControllo.h"
#include "platform/com/Registro.h"
#include "platform/ui/MsgBox.h"

#include <gtest/gtest.h>

namespace prova {
namespace {

using namespace EspressioniControllo;

// Common ground for the tests here: one filing with a module S in the fixture's data, an
// initialised filing object over it, and builders for the report the checks run on. The number 1
// ties them together, since it keys the filing rows, is passed to Init and to each Contesto, and
// is the id of the report's root.
class Espressioni : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // The base set-up comes first because handle() is used below, and the filing and its
        // module are in place before Init is called with key 1.
        pratica(1, QStringLiteral("PROVA001"));
        modulo(1, 1, QStringLiteral("S"), 1, true, 1);
        filing = std::make_shared<newZelvoDll3::Pratica>();
        filing->Init(handle(), vb::Variant(1L));
    }

    // Wraps the body in the root element and parses it. The body goes in as it is, so it must
    // already be well-formed. The root carries no valido attribute, which the test of the
    // ancestors relies on. A parse failure is recorded with EXPECT because gtest's ASSERT macros
    // cannot be used in a function that returns a value; the document is returned all the same.
    xml::Document rapporto(const QString& corpo) {
        xml::Document d;
        EXPECT_TRUE(d.loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><pratica id=\"1\" "
                                             "codice_zelvo=\"PROVA001\">") +
                              corpo + QStringLiteral("</pratica>")));
        return d;
    }
    // A report with the guide field S-10-10 "X" and the field under test S-10-20.
    xml::Document conCampo(const QString& controllo, const QString& testo) {
        // The controllo text is escaped because an expression may hold an ampersand, as in
        // Dipendenza(O,A-1-10=X&B-2-10=Y), which would break the attribute. The field's text is
        // not escaped, so it must hold no markup. An operand such as S-10-10 is found through the
        // module's codice, the panel's y and the field's z.
        return rapporto(QStringLiteral("<modulo id=\"1\" codice=\"S\" valido=\"1\"><riquadro y=\"10\" titolo=\"10 / PROVA\" "
                                       "valido=\"1\"><occorrenza tipo=\"atto\" ordinale=\"1\" valido=\"1\"><campo z=\"10\" "
                                       "nome=\"guida\" titolo=\"Guida\" valido=\"1\">X</campo><campo z=\"20\" nome=\"prova\" "
                                       "titolo=\"Prova\" valido=\"1\" controllo=\"") +
                        controllo.toHtmlEscaped() + QStringLiteral("\">") + testo +
                        QStringLiteral("</campo></occorrenza></riquadro></modulo>"));
    }

    std::shared_ptr<newZelvoDll3::Pratica> filing;
};

// One row: an expression, the field text it runs on, and all that may be seen afterwards. In
// esito, 0 stands for a failure and 1 for a pass, while -1 keeps a null result apart from both.
// The last three members are compared or used even when empty, so a row also states that no avviso
// was added.
struct CasoEspressione {
    const char* controllo;
    const char* testo;
    bool completa;
    int esito;           // -1: no outcome
    const char* box;     // the box shown, "" for none
    const char* marca;   // the field afterwards
    const char* avviso;  // "codice|descrizione" of an avviso appended, "" for none
};

class Linguaggio : public Espressioni, public ::testing::WithParamInterface<CasoEspressione> {};

// Evaluates one row and checks the outcome, the mark left on the field and the avviso under the
// root. These are separate on purpose: a row can fail with an avviso while its field keeps the
// mark 1.
TEST_P(Linguaggio, ItemsRunInOrderUntilTheFirstThatFails) {
    const CasoEspressione& c = GetParam();
    xml::Document d = conCampo(QString::fromUtf8(c.controllo), QString::fromUtf8(c.testo));
    xml::Node campo = d.selectSingleNode(QStringLiteral("//campo[@z='20']"));
    // The context is not handed to the evaluator, yet the two EsistenzaInTabella rows differ only
    // in completa and end differently. It must therefore be built before the call and stay alive
    // through it, which a named local ensures.
    Validazione::Contesto contesto(handle(), 1, c.completa, true);
    // An answer is lined up only for the rows that name a box, and before the call, since the box
    // comes up during the evaluation.
    if (*c.box) boxes->answer(ui::vbOK, QString::fromUtf8(c.box));
    const newZelvoDll3::EsitoPtr esito = EsecuzioneFunzioniControllo(filing, campo, d);
    EXPECT_EQ(esito ? static_cast<int>(esito->Esito()) : -1, c.esito);
    EXPECT_EQ(marca(campo), QString::fromUtf8(c.marca));
    const xml::Node avviso = d.selectSingleNode(QStringLiteral("/pratica/avviso"));
    // Tested for null first, so that a report without an avviso gives an empty string and not a
    // lone "|".
    EXPECT_EQ(avviso.isNull() ? QString()
                              : avviso.getAttribute(QStringLiteral("codice_errore")) + QLatin1Char('|') +
                                    avviso.getAttribute(QStringLiteral("descrizione_errore")),
              QString::fromUtf8(c.avviso));
}

// The part after the equals sign is the field's text, so this mark fits only rows whose text is
// 12a.
const char* const kNumerico = "0|VE|CampoNumerico: Ci sono caratteri non ammissibili per un campo numerico.|=12a";
const char* const kParametri = "Funzione con numero errato di parametri";

// FermaSe ends the run with a pass when its condition holds: the guide is X, so abc never reaches
// CampoNumerico, while with Y the run goes on and 12a fails. A name without parentheses, a
// trailing semicolon or three parameters for RangeValidoOccorrenze bring the box and no outcome; a
// non-numeric x or an unclosed parenthesis give no outcome and no box. Names are matched exactly:
// the blank after a semicolon stays in " CampoData", hence the two spaces in its message, and
// campoNumerico differs from CampoNumerico. Both then count as missing classes and give 0.
INSTANTIATE_TEST_SUITE_P(
    Validazione, Linguaggio,
    ::testing::Values(
        CasoEspressione{"CampoNumerico();LimitiLunghezza(1,2)", "12a", true, 0, "", kNumerico, ""},
        CasoEspressione{"FermaSe(S-10-10=X);CampoNumerico()", "abc", true, 1, "", "1|||=abc", ""},
        CasoEspressione{"FermaSe(S-10-10=Y);CampoNumerico()", "12a", true, 0, "", kNumerico, ""},
        CasoEspressione{"CampoNumerico()", "", true, 1, "", "1|||=", ""},
        CasoEspressione{"CampoNumerico", "12", true, -1, kParametri, "1|||=12", ""},
        CasoEspressione{"CampoNumerico();", "12", true, -1, kParametri, "1|||=12", ""},
        CasoEspressione{"RangeValidoOccorrenze(c,10,1)", "12", true, -1, kParametri, "1|||=12", ""},
        CasoEspressione{"RangeValidoOccorrenze(c,x,1,5)", "12", true, -1, "", "1|||=12", ""},
        CasoEspressione{"CampoNumerico(", "12", true, -1, "", "1|||=12", ""},
        CasoEspressione{"CampoNumerico(); CampoData()", "12", true, 0, "", "1|||=12",
                        "ERR- CampoData|Manca la classe per il controllo di validazione  CampoData"},
        CasoEspressione{"campoNumerico()", "12", true, 0, "", "1|||=12",
                        "ERR-campoNumerico|Manca la classe per il controllo di validazione campoNumerico"},
        CasoEspressione{"diap_Prova()", "12", true, -1, "", "1|||=12", ""},
        CasoEspressione{"SingoloValoreSe(c)", "12", false, 1, "", "1|||=12", ""},
        CasoEspressione{"Dipendenza(O,A-1-10=X&B-2-10=Y)", "12", false, 1, "", "1|||=12", ""},
        CasoEspressione{"EsistenzaInTabella(TABELLA_VAL,CODICE)", "XYZ", false, 1, "", "1|||=XYZ", ""},
        CasoEspressione{"EsistenzaInTabella(TABELLA_VAL,CODICE)", "XYZ", true, 0, "", "0|P3||=XYZ", ""}));

// A check class of the test: remembers how it was called and answers as told.
class ControlloDiProva : public com::DispatchObject {
public:
    // Static because the evaluator gets its own instance from the registered factory and the test
    // never holds it. The values outlive each instance and each test.
    static inline QStringList parametri;
    static inline bool completa = false;
    static inline bool risposta = true;
    ControlloDiProva() {
        addMethod(QStringLiteral("Init"), [](com::Args& a) {
            // Exactly six arguments are accepted. The item's parameters are at index 3 and the
            // completa flag of the context at index 5.
            com::checkArgs(a, 6, 6);
            parametri = newZelvoDll3::testiDa(a[3]);
            completa = a[5].toBool();
            return vb::Variant();
        });
        // The answer is read when the property is asked for, so a test can change risposta between
        // two evaluations without registering the class again.
        addProperty(QStringLiteral("Esito"), [](const com::Args&) { return vb::Variant(risposta); });
    }
};

TEST_F(Espressioni, NamedCheckClassIsCreatedCalledAndFolded) {
    // The item ProvaEsito is looked up under its name with "NewZelvoDll3.cls" in front, so the
    // registered name must follow that pattern. The registration is taken back at the end of the
    // test.
    com::registerClass(QStringLiteral("NewZelvoDll3.clsProvaEsito"), [] { return std::make_shared<ControlloDiProva>(); });
    Validazione::Contesto contesto(handle(), 1, true, false);
    xml::Document d = conCampo(QStringLiteral("ProvaEsito(uno, due);CampoNumerico()"), QStringLiteral("12a"));
    xml::Node campo = d.selectSingleNode(QStringLiteral("//campo[@z='20']"));
    ControlloDiProva::risposta = false;
    EXPECT_EQ(EsecuzioneFunzioniControllo(filing, campo, d)->Esito(), newZelvoDll3::ERRORI);
    EXPECT_EQ(ControlloDiProva::parametri, (QStringList{QStringLiteral("uno"), QStringLiteral(" due")})) << "nothing trimmed";
    EXPECT_TRUE(ControlloDiProva::completa);
    EXPECT_EQ(marca(campo), QStringLiteral("1|||=12a")) << "the items after a failure do not run";
    ControlloDiProva::risposta = true;
    // The first run left the field untouched, so the same node serves again. Now ProvaEsito passes
    // and the second item meets 12a, which shows that a pass lets the run continue.
    EXPECT_EQ(EsecuzioneFunzioniControllo(filing, campo, d)->Esito(), newZelvoDll3::ERRORI) << "then CampoNumerico fails";
    com::unregisterClass(QStringLiteral("NewZelvoDll3.clsProvaEsito"));
}

// ---- walkers and the carrying of outcomes -----------------------------------------

TEST_F(Espressioni, FieldWalkerCarriesFailuresUpAndDropsEmptyValidFields) {
    // Four fields, one case each. Field 10 is empty and passes, so it is removed; 20 passes with
    // text and stays; 30 names a missing class, which fails and adds an avviso; 40 is empty too
    // but has valido 0, so it is neither evaluated nor removed.
    xml::Document d = rapporto(QStringLiteral(
        "<modulo id=\"1\" codice=\"S\" valido=\"1\"><riquadro y=\"10\" valido=\"1\"><campo z=\"10\" valido=\"1\" "
        "controllo=\"CampoNumerico()\"/><campo z=\"20\" valido=\"1\" controllo=\"CampoNumerico()\">7</campo><campo z=\"30\" "
        "valido=\"1\" controllo=\"campoNumerico()\">1</campo><campo z=\"40\" valido=\"0\" controllo=\"campoNumerico()\"/></riquadro>"
        "</modulo>"));
    Validazione::Contesto contesto(handle(), 1, true, false);
    EXPECT_EQ(ControlloCampiDaScript(filing, d)->Esito(), newZelvoDll3::ERRORI);
    QStringList restano;
    for (const xml::Node& c : d.selectNodes(QStringLiteral("//campo")))
        restano << c.getAttribute(QStringLiteral("z")) + QLatin1Char(':') + c.getAttribute(QStringLiteral("valido"));
    // Field 30 keeps valido 1 although its evaluation failed: the failure shows only in the panel
    // and module above it, checked next.
    EXPECT_EQ(restano, (QStringList{QStringLiteral("20:1"), QStringLiteral("30:1"), QStringLiteral("40:0")}));
    EXPECT_EQ(d.selectSingleNode(QStringLiteral("//riquadro")).getAttribute(QStringLiteral("valido")), QStringLiteral("0"));
    EXPECT_EQ(d.selectSingleNode(QStringLiteral("//modulo")).getAttribute(QStringLiteral("valido")), QStringLiteral("0"));
    EXPECT_EQ(d.selectNodes(QStringLiteral("/pratica/avviso")).size(), 1) << "field 40 was not valid: not evaluated";
}

TEST_F(Espressioni, PanelWalkerCountsAFailedEvaluationAsErrors) {
    // Panel 10 lacks the parentheses, so its evaluation yields no outcome at all, which the walker
    // must turn into errors rather than skip. Panel 11 passes and has no children.
    xml::Document d = rapporto(QStringLiteral(
        "<modulo id=\"1\" codice=\"S\" valido=\"1\"><riquadro y=\"10\" valido=\"1\" controllo=\"CampoNumerico\"><campo z=\"10\" "
        "valido=\"1\">1</campo></riquadro><riquadro y=\"11\" valido=\"1\" controllo=\"CampoNumerico()\"/></modulo>"));
    Validazione::Contesto contesto(handle(), 1, true, false);
    EXPECT_EQ(ControlloRiquadriDaScript(filing, d)->Esito(), newZelvoDll3::ERRORI);
    EXPECT_EQ(d.selectSingleNode(QStringLiteral("//modulo")).getAttribute(QStringLiteral("valido")), QStringLiteral("0"));
    EXPECT_TRUE(d.selectSingleNode(QStringLiteral("//riquadro[@y='11']")).isNull()) << "valid and without children";
    EXPECT_FALSE(d.selectSingleNode(QStringLiteral("//riquadro[@y='10']")).isNull());
}

TEST_F(Espressioni, OutcomeIsFoldedIntoEveryAncestorBelowPratica) {
    // The starting values cover the cases of the fold: valido missing on the module and the
    // occorrenza, 1 on the sottoriquadro, 0 on the panel.
    xml::Document d = rapporto(QStringLiteral(
        "<modulo id=\"1\" codice=\"S\"><riquadro y=\"10\" valido=\"0\"><sottoriquadro valido=\"1\"><occorrenza tipo=\"a\" "
        "ordinale=\"1\"><campo z=\"10\" valido=\"1\">A</campo></occorrenza></sottoriquadro></riquadro></modulo>"));
    // The field itself is left alone and the walk starts at its parent. A warning replaces a
    // missing value or a 1 with 2, but does not soften the 0 of the panel, and the module above
    // that panel still receives its 2.
    PropagaEsito(d.selectSingleNode(QStringLiteral("//campo")), newZelvoDll3::AVVISI);
    auto valido = [&](const char* xpath) {
        return d.selectSingleNode(QLatin1String(xpath)).getAttribute(QStringLiteral("valido"));
    };
    EXPECT_EQ(valido("//campo"), QStringLiteral("1"));
    EXPECT_EQ(valido("//occorrenza"), QStringLiteral("2"));
    EXPECT_EQ(valido("//sottoriquadro"), QStringLiteral("2"));
    EXPECT_EQ(valido("//riquadro"), QStringLiteral("0"));
    EXPECT_EQ(valido("//modulo"), QStringLiteral("2"));
    // Null, not merely empty: the attribute must not have been created on the root.
    EXPECT_TRUE(valido("/pratica").isNull());
}

// A check class that writes down the element it is called with ("n" of the
// element) and answers OK, so nothing is carried up or dropped.
class ControlloOrdine : public com::DispatchObject {
public:
    // Grows by one entry per call and is shared by all instances, so its order is the order of
    // evaluation. It has to be cleared before each run.
    static inline QStringList visti;
    ControlloOrdine() {
        addMethod(QStringLiteral("Init"), [](com::Args& a) {
            // Index 4 of the Init arguments is the element under check.
            visti << newZelvoDll3::nodoDa(a[4]).getAttribute(QStringLiteral("n"));
            return vb::Variant();
        });
        addProperty(QStringLiteral("Esito"), [](const com::Args&) { return vb::Variant(true); });
    }
};

// Pairs an element name with the walker that handles it. The document is passed by non-const
// reference because walkers rewrite valido and remove elements.
struct CasoCammino {
    const char* nome;
    EsitoPtr (*cammina)(const PraticaPtr&, xml::Document&);
};

class Cammini : public Espressioni, public ::testing::WithParamInterface<CasoCammino> {};

// Each walker runs the elements the path query selects, in its order: nested
// and repeated elements, valido other than "1" or missing, controllo empty or
// missing, an element of the name under another of the same name.
TEST_P(Cammini, RunTheElementsThePathQuerySelectsInItsOrder) {
    com::registerClass(QStringLiteral("NewZelvoDll3.clsProvaOrdine"), [] { return std::make_shared<ControlloOrdine>(); });
    const QString e = QString::fromLatin1(GetParam().nome);
    // Builds one element of the kind under test, with the name filled into both tags. The default
    // text V keeps it from being empty, and passing other elements as content gives the nesting.
    auto el = [&](const char* n, const char* attributi, const QString& dentro = QStringLiteral("V")) {
        return QStringLiteral("<%1 n=\"%2\" %3>%4</%1>").arg(e, QLatin1String(n), QLatin1String(attributi), dentro);
    };
    const char* c = "valido=\"1\" controllo=\"ProvaOrdine()\"";
    // Of the twelve elements, b has valido 0, c lacks valido, d has an empty controllo and e has
    // none, so these are passed over. Inside f, the element h is not selected, yet i below it is:
    // a walker must go down through elements it does not run. The last one, l, has its attributes
    // in reverse order and sits in a second module. The fixed wrappers have no controllo, so they
    // are not selected even when they share the name under test.
    const QString corpo =
        QStringLiteral("<modulo id=\"1\" codice=\"S\" valido=\"1\"><riquadro y=\"1\" valido=\"1\"><sottoriquadro valido=\"1\">") +
        el("a", c) + el("b", "valido=\"0\" controllo=\"ProvaOrdine()\"") + el("c", "controllo=\"ProvaOrdine()\"") +
        el("d", "valido=\"1\" controllo=\"\"") + el("e", "valido=\"1\"") +
        QStringLiteral("<occorrenza tipo=\"t\" ordinale=\"1\">") + el("f", c, el("g", c) + el("h", "valido=\"0\"", el("i", c))) +
        QStringLiteral("</occorrenza>") + el("j", c) + QStringLiteral("</sottoriquadro>") + el("k", c) +
        QStringLiteral("</riquadro></modulo><modulo id=\"2\" codice=\"R\" valido=\"1\">") + el("l", "controllo=\"ProvaOrdine()\" valido=\"1\"") +
        QStringLiteral("</modulo>");
    QStringList attesi;
    // The query runs on a document of its own, so nothing the walker does can affect the expected
    // list. A missing controllo also fails the comparison with the empty string, which leaves out
    // e as well as d.
    for (const xml::Node& n : rapporto(corpo).selectNodes(QStringLiteral("//%1[@valido='1' and @controllo!='']").arg(e)))
        attesi << n.getAttribute(QStringLiteral("n"));
    // Pins the query's result to a written list before it is used as the measure, so two empty
    // lists could not pass as equal. Document order puts f before g and i, which lie inside it.
    ASSERT_EQ(attesi, (QStringList{"a", "f", "g", "i", "j", "k", "l"}));
    xml::Document d = rapporto(corpo);
    Validazione::Contesto contesto(handle(), 1, true, false);
    ControlloOrdine::visti.clear();
    EXPECT_EQ(GetParam().cammina(filing, d)->Esito(), newZelvoDll3::OK);
    EXPECT_EQ(ControlloOrdine::visti, attesi);
    com::unregisterClass(QStringLiteral("NewZelvoDll3.clsProvaOrdine"));
}

// The same body is run three times, once per walker. Each name must be the element its walker
// looks for, because the test builds both the report and the query from it.
INSTANTIATE_TEST_SUITE_P(Walkers, Cammini,
                         ::testing::Values(CasoCammino{"campo", &ControlloCampiDaScript},
                                           CasoCammino{"sottoriquadro", &ControlloDaScript},
                                           CasoCammino{"riquadro", &ControlloRiquadriDaScript}));

}  // namespace
}  // namespace prova
