// The rule functions that look across the report: occurrences and unique
// values, code lists, the seat of competence, the capital, the address state
// and the persons in office.

#include "automation/rules/Scripting.h"
#include "automation/tests/support/ProveModello.h"
#include "platform/com/Registro.h"
#include "platform/vb/Errore.h"

#include <gtest/gtest.h>

using namespace newZelvoDll3;

namespace {

// Fixture for the rule tests. GoogleTest builds a new object for each test, so funzioni and doc
// start fresh, while the database behind prove::database() is shared. A test builds a small
// report, passes one of its nodes to a rule, then checks the return value, the mark left on that
// node, or both. prove::marca reads the mark as three parts joined by "|": "||" when the rule left
// none, "0|VE|text" for a typical refusal.
class RegoleRapporto : public ::testing::Test {
protected:
    // The parameterised class below inherits this function and forms a test suite of its own, so
    // GoogleTest calls it once for each suite. The static flag keeps the second call from
    // inserting the same rows again into the shared database.
    static void SetUpTestSuite() {
        static bool fatto = false;
        if (fatto) return;
        fatto = true;
        // The IDModulo values 61, 62 and 63 are the id attributes used by the base form tests, and
        // tipoModulo is the kind those tests expect: 2 for form C, 0 for form 2, 3 for form 5. The
        // Trascod_Lookup row renames a municipality, which the address test sees as "SANT'ANGELO
        // ROMANO". A doubled apostrophe is one apostrophe inside an SQL literal.
        prove::database().run(QStringLiteral(
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, tipoModulo) VALUES (960, 1, 61, 'C', True, 2);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, tipoModulo) VALUES (961, 1, 62, '2', True, 0);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, tipoModulo) VALUES (962, 1, 63, '5', True, 3);"
            "INSERT INTO Trascod_Lookup (PRV_DA, COM_DA, PRV_A, COM_A) VALUES ('RM', 'SANT''ANGELO', 'RM', 'SANT''ANGELO ROMANO')"));
    }
    // Runs before each test, after SetUpTestSuite, so the rows above are in place when the new
    // Scripting object receives its database.
    void SetUp() override {
        funzioni.setDatabaseValidazione(prove::database().handle());
        funzioni.setPratica(prove::pratica(0, QStringLiteral("2")));
    }
    // Parses a report and returns the field at a "form-panel-field" coordinate: "2-13-10" is
    // modulo 2, riquadro 13, campo 10. Each call replaces doc, so a test that needs a second node
    // of the same report asks prove::campo or prove::nodo with doc instead of calling da again.
    xml::Node da(const QString& testo, const QString& coordinata) {
        doc = prove::rapporto(testo);
        return prove::campo(doc, coordinata);
    }
    // Held by the fixture, not by da, so that the report outlives the call that parsed it and can
    // be searched again.
    xml::Document doc;
    Scripting funzioni;
};

// CDA stands twice in panel 13. COLL stands once in panel 13 and once in panel 14, so it repeats
// only when the whole report is searched. UNICO occurs once. Adding or moving a value here changes
// the counts that several tests rely on.
const char* kOccorrenze = R"(<pratica>
<modulo codice="2"><riquadro y="13">
 <occorrenza tipo="o" ordinale="1"><campo z="10" titolo="Organo">CDA</campo></occorrenza>
 <occorrenza tipo="o" ordinale="2"><campo z="10" titolo="Organo">COLL</campo></occorrenza>
 <occorrenza tipo="o" ordinale="3"><campo z="10" titolo="Organo">CDA</campo></occorrenza>
</riquadro>
<riquadro y="14"><campo z="10" titolo="Altro">COLL</campo></riquadro>
<riquadro y="3"><campo z="10" titolo="Nome">UNICO</campo></riquadro></modulo>
</pratica>)";

// The last argument sets the scope: true compares within the field's own panel, false across the
// report. The first argument is a condition, and an empty one lets the rule apply.
TEST_F(RegoleRapporto, SingoloValoreSeWithinAPanelAndOverTheWholeReport) {
    xml::Node primo = da(QString::fromLatin1(kOccorrenze), QStringLiteral("2-13-10"));
    EXPECT_FALSE(funzioni.SingoloValoreSe(QString(), primo, true));
    // The message takes the field's name from its titolo attribute, here "Organo".
    EXPECT_EQ(prove::marca(primo).toStdString(), "0|VE|Errore: campo Organo duplicato");
    xml::Node coll = prove::nodo(doc, QStringLiteral("//occorrenza[@ordinale='2']/campo"));
    EXPECT_TRUE(funzioni.SingoloValoreSe(QString(), coll, true));
    // The same COLL node that passed within panel 13 fails now because panel 14 holds another
    // COLL. This refusal carries the code P9 with no text, unlike the VE message of the panel
    // check.
    EXPECT_FALSE(funzioni.SingoloValoreSe(QString(), coll, false));
    EXPECT_EQ(prove::marca(coll).toStdString(), "0|P9|");
    // A lone value is no repeat, although its panel's and form's texts equal it.
    xml::Node unico = prove::campo(doc, QStringLiteral("2-3-10"));
    EXPECT_TRUE(funzioni.SingoloValoreSe(QString(), unico, false));
    // Field 2-3-10 holds UNICO, so the condition is false and the rule does not apply: the
    // repeated CDA passes.
    EXPECT_TRUE(funzioni.SingoloValoreSe(QStringLiteral("2-3-10=ALTRO"), primo, false));
}

TEST_F(RegoleRapporto, EsisteAlmenoUnoSeLooksForAnyOfTheValues) {
    xml::Node c = da(QString::fromLatin1(kOccorrenze), QStringLiteral("2-3-10"));
    // The values are alternatives split at "|". Node c itself holds UNICO, so the match comes from
    // the COLL fields elsewhere in the report.
    EXPECT_TRUE(funzioni.EsisteAlmenoUnoSe(QStringLiteral("X|COLL"), QString(), c));
    EXPECT_FALSE(funzioni.EsisteAlmenoUnoSe(QStringLiteral("A|B"), QString(), c));
    // A refusal has the code P12 and lists the values sought, with "|" turned into " o ".
    EXPECT_EQ(prove::marca(c).toStdString(), "0|P12|A o B");
}

TEST_F(RegoleRapporto, RangeValidoOccorrenzeCountsTheFieldInThePanel) {
    struct Caso {
        int16_t min, max;
        const char* marca;
    };
    // Panel 13 holds field 10 three times. Three lies within 2 to 5, is too few for 4 to 5 and too
    // many for 1 to 2. A maximum of 0 means no upper limit, so the message for 4 and 0 names only
    // the minimum. With a maximum of -1 nothing is marked, even though 3 is below the minimum of
    // 9.
    for (const Caso& k : {Caso{2, 5, "||"}, Caso{4, 5, "0|VE|Il dato deve essere presente almeno 4 volte e al massimo 5 volte."},
                          Caso{1, 2, "0|VE|Il dato deve essere presente almeno 1 volte e al massimo 2 volte."},
                          Caso{4, 0, "0|VE|Il dato deve essere presente almeno 4 volte."}, Caso{9, -1, "||"}}) {
        // The report is parsed again for each case, so a mark left by the case before cannot be
        // taken for the result of this one.
        xml::Node c = da(QString::fromLatin1(kOccorrenze), QStringLiteral("2-13-10"));
        funzioni.RangeValidoOccorrenze(QString(), 10, k.min, k.max, c);
        EXPECT_EQ(prove::marca(c).toStdString(), k.marca) << k.min << " " << k.max;
    }
    // Panel 3 has no field 20, so the count is 0 and a minimum of 1 fails. The same call passes
    // when its condition is false, since 2-3-10 is not X, and also when the node is null.
    xml::Node c = da(QString::fromLatin1(kOccorrenze), QStringLiteral("2-3-10"));
    EXPECT_FALSE(funzioni.RangeValidoOccorrenze(QString(), 20, 1, 0, c));
    EXPECT_TRUE(funzioni.RangeValidoOccorrenze(QStringLiteral("2-3-10=X"), 20, 1, 0, c));
    EXPECT_TRUE(funzioni.RangeValidoOccorrenze(QString(), 20, 1, 0, xml::Node()));
}

TEST_F(RegoleRapporto, CodeListsAdmitTheirCodes) {
    // Field 20 is fixed at RM and serves the conditions below. Only the code in field 30 changes
    // from case to case.
    const QString s1 = QStringLiteral("<pratica><modulo codice=\"2\"><riquadro y=\"5\"><campo z=\"20\">RM</campo>"
                                      "<campo z=\"30\" titolo=\"Codice\">%1</campo></riquadro></modulo></pratica>");
    // The admitted codes are split at "-" and compared without regard to case, so "b" matches B.
    EXPECT_TRUE(funzioni.RangeCodiciValidi(QStringLiteral("A-B-C"), da(s1.arg(QStringLiteral("b")), QStringLiteral("2-5-30"))));
    xml::Node c = da(s1.arg(QStringLiteral("D")), QStringLiteral("2-5-30"));
    EXPECT_FALSE(funzioni.RangeCodiciValidi(QStringLiteral("A-B-C"), c));
    EXPECT_EQ(prove::marca(c).toStdString(), "0|VE|Il Codice non è tra quelli ammissibili!");
    // An empty list admits nothing; it does not switch the check off.
    EXPECT_FALSE(funzioni.RangeCodiciValidi(QString(), da(s1.arg(QStringLiteral("A")), QStringLiteral("2-5-30"))));

    // The rule text alternates codes and conditions: "X-Y|2-5-20=MI" restricts X and Y to reports
    // whose field 20 is MI. Z is not named, so it is not restricted and passes even though field
    // 20 is RM.
    EXPECT_TRUE(funzioni.CodiceValidoSE(QStringLiteral("X-Y|2-5-20=MI"), da(s1.arg(QStringLiteral("Z")), QStringLiteral("2-5-30"))));
    c = da(s1.arg(QStringLiteral("x")), QStringLiteral("2-5-30"));
    // The first pair names X and needs MI, but field 20 is RM. The code is refused although the
    // second pair, X with RM, would hold: a later pair does not make up for an earlier one that
    // fails. The lower-case "x" shows that case is ignored here too.
    EXPECT_FALSE(funzioni.CodiceValidoSE(QStringLiteral("X-Y|2-5-20=MI|X|2-5-20=RM"), c));
    EXPECT_EQ(prove::marca(c).toStdString(), "0|VE|Codice non ammissibile per ''");
    c = da(s1.arg(QStringLiteral("Y")), QStringLiteral("2-5-30"));
    // The condition may also use "<>". Field 20 is RM, so "<>RM" is false and Y is refused, while
    // "=RM" two checks below admits it.
    EXPECT_FALSE(funzioni.CodiceValidoSE(QStringLiteral("Y|2-5-20<>RM"), c));
    EXPECT_EQ(prove::marca(c).toStdString(), "0|VE|Codice non ammissibile per ''");
    EXPECT_TRUE(funzioni.CodiceValidoSE(QStringLiteral("Y|2-5-20=RM"), da(s1.arg(QStringLiteral("Y")), QStringLiteral("2-5-30"))));
    // Codes and conditions must come in pairs. A code with no condition after it raises vb::Errore
    // and is not treated as unrestricted.
    EXPECT_THROW(funzioni.CodiceValidoSE(QStringLiteral("Y"), da(s1.arg(QStringLiteral("Y")), QStringLiteral("2-5-30"))), vb::Errore);
}

// One case for CodiceValidoXModBase. The id has to match an IDModulo inserted by SetUpTestSuite,
// since the kind of the form is stored there as tipoModulo. The rule text is codes, "|", then the
// forms that admit them, each with optional kinds after ":".
struct CasoBase {
    const char* base;   // code, id of the first form
    const char* id;
    const char* regola;
    bool atteso;
};

// Adds a parameter to the fixture and inherits its database rows, its SetUp and da.
class CodiceXModBase : public RegoleRapporto, public ::testing::WithParamInterface<CasoBase> {};

TEST_P(CodiceXModBase, TheBaseFormAndItsKindAdmitTheCode) {
    const CasoBase k = GetParam();
    // All three fields of panel 85 are filled, so the panel alone cannot tell which kind of form
    // this is. The expected results follow the tipoModulo of the inserted row.
    const QString testo =
        QStringLiteral("<pratica><modulo codice=\"%1\" id=\"%2\" nome=\"Base\"><riquadro y=\"85\">"
                       "<campo z=\"10\" titolo=\"Uno\">x</campo><campo z=\"20\" titolo=\"Tipo due\">x</campo>"
                       "<campo z=\"30\" titolo=\"Tre\">x</campo></riquadro>"
                       "<riquadro y=\"7\"><campo z=\"10\">K1</campo></riquadro></modulo></pratica>")
            .arg(QString::fromLatin1(k.base), QString::fromLatin1(k.id));
    // The field under test is always K1, in panel 7 of the base form, so its coordinate begins
    // with the form code of the case.
    EXPECT_EQ(funzioni.CodiceValidoXModBase(QString::fromLatin1(k.regola), da(testo, QString::fromLatin1(k.base) + QStringLiteral("-7-10"))),
              k.atteso);
}

// Form C has kind 2: "C:1&3" lacks it and refuses K1, "C:2" has it, and a bare "C" admits any
// kind. K9 is not the field's code, so that rule does not touch K1. "c-2" lists two forms, split
// at "-" and compared without regard to case. "12" is form 12 as a whole and does not match form
// 2. Form 5 has kind 3, which is not in "1&2".
INSTANTIATE_TEST_SUITE_P(
    Basi, CodiceXModBase,
    ::testing::Values(CasoBase{"C", "61", "K1|C:1&3", false}, CasoBase{"C", "61", "K1|C:2", true},
                      CasoBase{"C", "61", "K1|C", true}, CasoBase{"C", "61", "K9|C:1", true},
                      CasoBase{"2", "62", "K1|2", true}, CasoBase{"2", "62", "K1|c-2", true},
                      // An entry names its form by the text before ":": R:2 is form R, not form 2.
                      CasoBase{"2", "62", "K1|R:2", false}, CasoBase{"2", "62", "K1|12", false},
                      CasoBase{"5", "63", "K1|5:1&2", false}));

TEST_F(RegoleRapporto, ARefusedCodeNamesTheBaseFormAndItsKind) {
    xml::Node c = da(QStringLiteral("<pratica><modulo codice=\"C\" id=\"61\" nome=\"S5\" titolo=\"Modulo S5\"><riquadro y=\"85\">"
                                    "<campo z=\"20\" titolo=\"Modifica\">x</campo></riquadro><riquadro y=\"7\"><campo z=\"10\">K1</campo>"
                                    "</riquadro></modulo></pratica>"),
                     QStringLiteral("C-7-10"));
    // Form 61 has kind 2 and the rule admits only kind 1. The message joins the form's nome, not
    // its titolo, to the title of the field in panel 85, giving "S5 di Modifica".
    EXPECT_FALSE(funzioni.CodiceValidoXModBase(QStringLiteral("K1|C:1"), c));
    EXPECT_EQ(prove::marca(c).toStdString(), "0|VE|Codice non ammissibile per il modello base 'S5 di Modifica'");
    c = da(QStringLiteral("<pratica><modulo codice=\"5\" id=\"63\" nome=\"UL\"><riquadro y=\"85\"><campo z=\"20\" titolo=\"Cessazione\">x</campo>"
                          "</riquadro><riquadro y=\"7\"><campo z=\"10\">K1</campo></riquadro></modulo></pratica>"),
           QStringLiteral("5-7-10"));
    // Form 63 has kind 3 and the rule wants 1, so the refusal is built in the same way from
    // another form's name and field title.
    EXPECT_FALSE(funzioni.CodiceValidoXModBase(QStringLiteral("K1|5:1"), c));
    EXPECT_EQ(prove::marca(c).toStdString(), "0|VE|Codice non ammissibile per il modello base 'UL di Cessazione'");
}

TEST_F(RegoleRapporto, AmbitoStessoModelloTellsWhetherTheExpressionStaysInTheFirstForm) {
    xml::Node c = da(QString::fromLatin1(kOccorrenze), QStringLiteral("2-3-10"));
    // The leading "!" is dropped first, then both terms name form 2.
    EXPECT_TRUE(funzioni.AmbitoStessoModello(QStringLiteral("!2-5-20=RM&2-3-10<>X"), c));
    // As in the condition language, a "!" anywhere drops the first character.
    EXPECT_FALSE(funzioni.AmbitoStessoModello(QStringLiteral("2-5-20=RM&!2-3-10<>X"), c));
    EXPECT_TRUE(funzioni.AmbitoStessoModello(QStringLiteral("!2-5-20=RM"), c));
    // The second term names form A, so the expression leaves form 2. A "$" term, in the next
    // check, names no form and gives false as well, while an empty expression gives true.
    EXPECT_FALSE(funzioni.AmbitoStessoModello(QStringLiteral("2-5-20=RM&A-34-10=9C"), c));
    EXPECT_FALSE(funzioni.AmbitoStessoModello(QStringLiteral("$ente=ae"), c));
    EXPECT_TRUE(funzioni.AmbitoStessoModello(QString(), c));
    // This function only answers a question. The same node went through all the calls above,
    // including those that returned false, and carries no mark.
    EXPECT_EQ(prove::marca(c).toStdString(), "||");
}

// An S1 seat in Rome: office 7001 serves 00184-00187 (shipped rows).
QString sedeS1(const char* provincia, const char* cap, const char* comune, const char* sede) {
    return QStringLiteral("<pratica><modulo codice=\"2\"><riquadro y=\"5\"><campo z=\"20\">%1</campo><campo z=\"30\">%2</campo>"
                          "<campo z=\"40\">%3</campo><campo z=\"90\">%4</campo></riquadro></modulo></pratica>")
        .arg(QString::fromLatin1(provincia), QString::fromLatin1(cap), QString::fromLatin1(comune), QString::fromLatin1(sede));
}

// Two refusals are kept apart. One says that the seat does not suit the postcode, the other that
// the data needed for the check are lacking.
TEST_F(RegoleRapporto, TheSeatMustServeTheRomanPostcode) {
    const std::string mancano = "0|VE|Sede di competenza vietata: mancano i prerequisiti per poterne verificare la correttezza.";
    const std::string errata = "0|VE|Sede di Competenza scelta non valida rispetto al CAP";
    struct Caso {
        QString rapporto;
        std::string marca;
    };
    // For 00187 in ROMA only 7001 passes; 7002 and 0000 are wrong seats. With TIVOLI as
    // municipality, or with postcode 00199, which lies outside the range of office 7001, the rule
    // reports missing prerequisites although the seat is still 7001.
    for (const Caso& k : {Caso{sedeS1("RM", "00187", "ROMA", "7001"), "||"}, Caso{sedeS1("RM", "00187", "ROMA", "7002"), errata},
                          Caso{sedeS1("RM", "00187", "ROMA", "0000"), errata}, Caso{sedeS1("RM", "00187", "TIVOLI", "7001"), mancano},
                          Caso{sedeS1("RM", "00199", "ROMA", "7001"), mancano}}) {
        xml::Node c = da(k.rapporto, QStringLiteral("2-5-90"));
        funzioni.SedeCompetenzaValida(c);
        EXPECT_EQ(prove::marca(c).toStdString(), k.marca);
    }
    // Form B holds the seat but no address, and there is no other form to take one from, so this
    // too ends in missing prerequisites.
    xml::Node c = da(QStringLiteral("<pratica><modulo codice=\"B\"><riquadro y=\"1\"><campo z=\"90\">7001</campo></riquadro></modulo></pratica>"),
                     QStringLiteral("B-1-90"));
    EXPECT_FALSE(funzioni.SedeCompetenzaValida(c));
    EXPECT_EQ(prove::marca(c).toStdString(), mancano);
}

// The seat stays 7001 in form B and the address, when present, stands in panel 5 of form 5. The
// value in field 5-7-20 decides: with SO the seat passes, with XY the same Rome address does not
// help. With SO it passes even when panel 5 is absent.
TEST_F(RegoleRapporto, AUlFormChoosesTheAddressByItsOperatingSeat) {
    const QString ul = QStringLiteral(
        "<pratica><modulo codice=\"B\"><riquadro y=\"1\"><campo z=\"90\">7001</campo></riquadro></modulo>"
        "<modulo codice=\"5\"><riquadro y=\"85\"><campo z=\"10\">A</campo></riquadro>"
        "<riquadro y=\"7\"><campo z=\"10\">XX</campo><campo z=\"20\">%1</campo></riquadro>%2</modulo></pratica>");
    const QString sede = QStringLiteral("<riquadro y=\"5\"><campo z=\"20\">RM</campo><campo z=\"30\">00187</campo>"
                                        "<campo z=\"40\">ROMA</campo></riquadro>");
    EXPECT_TRUE(funzioni.SedeCompetenzaValida(da(ul.arg(QStringLiteral("SO"), sede), QStringLiteral("B-1-90"))));
    EXPECT_FALSE(funzioni.SedeCompetenzaValida(da(ul.arg(QStringLiteral("XY"), sede), QStringLiteral("B-1-90"))));
    EXPECT_TRUE(funzioni.SedeCompetenzaValida(da(ul.arg(QStringLiteral("SO"), QString()), QStringLiteral("B-1-90"))));
}

// The rule refuses the filing's own tax code only when the flag field beside it, named by the
// first argument, is exactly "X". The flag is compared with regard to case, unlike the code lists
// above: "x" passes, as do an empty flag and "Y".
TEST_F(RegoleRapporto, TheFilingsOwnCodeBesideTheContinuationFlag) {
    const QString testo = QStringLiteral("<pratica><modulo codice=\"2\"><riquadro y=\"16\"><occorrenza tipo=\"i\" ordinale=\"1\">"
                                         "<campo z=\"10\">01234567897</campo><campo z=\"20\">%1</campo></occorrenza></riquadro>"
                                         "</modulo></pratica>");
    for (const char* flag : {"", "x", "Y"})
        EXPECT_TRUE(funzioni.ConfrontaCFRecCoda(QStringLiteral("20"), QStringLiteral("01234567897"),
                                                da(testo.arg(QString::fromLatin1(flag)), QStringLiteral("2-16-10")), QStringLiteral("M")));
    xml::Node c = da(testo.arg(QStringLiteral("X")), QStringLiteral("2-16-10"));
    // The last argument is the text of the refusal and appears unchanged in the mark.
    EXPECT_FALSE(funzioni.ConfrontaCFRecCoda(QStringLiteral("20"), QStringLiteral("01234567897"), c, QStringLiteral("Codice ripetuto")));
    EXPECT_EQ(prove::marca(c).toStdString(), "0|VE|Codice ripetuto");
}

TEST_F(RegoleRapporto, TheResidencePermitFollowsTheCitizenship) {
    const QString testo = QStringLiteral("<pratica><modulo codice=\"P\"><riquadro y=\"1\"><campo z=\"50\">%1</campo>"
                                         "<campo z=\"60\">%2</campo></riquadro></modulo></pratica>");
    struct Caso {
        const char* cittadinanza;
        const char* permesso;
        const char* marca;
    };
    // D counts as an EU citizenship, for which a permit is forbidden; USA does not, and the permit
    // is required. An empty citizenship is treated like one from outside the EU, so it also
    // requires the permit.
    for (const Caso& k : {Caso{"D", "", "||"}, Caso{"D", "P123", "0|VE|Permesso di soggiorno vietato per cittadini UE"},
                          Caso{"USA", "P123", "||"}, Caso{"USA", "", "0|VE|Permesso di soggiorno obbligatorio per cittadini extra UE"},
                          Caso{"", "", "0|VE|Permesso di soggiorno obbligatorio per cittadini extra UE"}}) {
        xml::Node c = da(testo.arg(QString::fromLatin1(k.cittadinanza), QString::fromLatin1(k.permesso)), QStringLiteral("P-1-60"));
        funzioni.SeCittadinoUE(c, QStringLiteral("P-1-50"));
        EXPECT_EQ(prove::marca(c).toStdString(), k.marca) << k.cittadinanza;
    }
    xml::Node c = da(testo.arg(QStringLiteral("USA"), QString()), QStringLiteral("P-1-60"));
    // Panel 2 does not exist, so there is no citizenship field to judge by and the rule passes,
    // even with no permit. That differs from a field that exists but is empty. A coordinate with
    // fewer than three parts raises vb::Errore.
    EXPECT_TRUE(funzioni.SeCittadinoUE(c, QStringLiteral("P-2-50")));
    EXPECT_THROW(funzioni.SeCittadinoUE(c, QStringLiteral("P-1")), vb::Errore);
}

// Puts the legal form in 2-4-10 and the given fields in panel 8. The second argument is XML
// inserted as it stands, so it must already be well formed.
QString capitaleS1(const char* forma, const char* campi) {
    return QStringLiteral("<pratica><modulo codice=\"2\"><riquadro y=\"4\"><campo z=\"10\">%1</campo></riquadro>"
                          "<riquadro y=\"8\">%2</riquadro></modulo></pratica>")
        .arg(QString::fromLatin1(forma), QString::fromLatin1(campi));
}

TEST_F(RegoleRapporto, TheCapitalMeetsTheMinimumOfTheLegalForm) {
    struct Caso {
        const char* forma;
        const char* z;
        const char* importo;
        bool atteso;
    };
    // RS admits 1 to 9999: both ends pass, while 0 and 10000 fail. SR needs at least 1, and a text
    // such as "mille" is refused. SP needs 50000 in field 10, yet 10000 is enough in field 30. A
    // legal form with no limit of its own, here XX, passes even with 0.
    for (const Caso& k : {Caso{"RS", "10", "1", true}, Caso{"RS", "10", "9999", true}, Caso{"RS", "10", "0", false},
                          Caso{"RS", "10", "10000", false}, Caso{"SR", "10", "1", true}, Caso{"SR", "10", "0", false},
                          Caso{"SR", "10", "mille", false}, Caso{"SP", "10", "50000", true}, Caso{"SP", "10", "49999", false},
                          Caso{"SP", "30", "10000", true}, Caso{"XX", "10", "0", true}}) {
        const QString campi = QStringLiteral("<campo z=\"%1\">%2</campo>").arg(QString::fromLatin1(k.z), QString::fromLatin1(k.importo));
        // The temporary made by toLatin1 lives until the end of this full expression, so the
        // pointer stays valid while capitaleS1 copies the text. Storing the pointer in a variable
        // first would leave it dangling.
        xml::Node c = da(capitaleS1(k.forma, campi.toLatin1().constData()), QStringLiteral("2-8-") + QString::fromLatin1(k.z));
        EXPECT_EQ(funzioni.ValutaCapitaleSociale(c), k.atteso) << k.forma << " " << k.importo;
    }
    // An amount of 0 passes in form 4, and also in form 2 when the legal form is absent: without a
    // known legal form there is no minimum to apply.
    xml::Node altro = da(QStringLiteral("<pratica><modulo codice=\"4\"><riquadro y=\"8\"><campo z=\"10\">0</campo></riquadro></modulo></pratica>"),
                         QStringLiteral("4-8-10"));
    EXPECT_TRUE(funzioni.ValutaCapitaleSociale(altro));
    xml::Node senzaForma = da(QStringLiteral("<pratica><modulo codice=\"2\"><riquadro y=\"8\"><campo z=\"10\">0</campo></riquadro></modulo></pratica>"),
                              QStringLiteral("2-8-10"));
    EXPECT_TRUE(funzioni.ValutaCapitaleSociale(senzaForma));
}

TEST_F(RegoleRapporto, ASimplifiedCompanysThreeAmountsMustCoincide) {
    // The amounts are pairs of whole part and decimals: fields 10 and 15, 20 and 25, 30 and 35.
    // The decimals 5 and 50 count as equal, since 100,5 and 100,50 are the same amount.
    const char* uguali = "<campo z=\"10\">100</campo><campo z=\"15\">5</campo><campo z=\"20\">100</campo><campo z=\"25\">50</campo>"
                         "<campo z=\"30\">100</campo><campo z=\"35\">5</campo>";
    EXPECT_TRUE(funzioni.ValutaCapitaleSocialeRiq(da(capitaleS1("RS", uguali), QStringLiteral("2-8-10"))));
    // The second amount is now 100,6 against 100,5 for the others. RS refuses this, while SR is
    // not held to equal amounts and accepts the same fields.
    const char* diversi = "<campo z=\"10\">100</campo><campo z=\"15\">5</campo><campo z=\"20\">100</campo><campo z=\"25\">6</campo>"
                          "<campo z=\"30\">100</campo><campo z=\"35\">5</campo>";
    xml::Node c = da(capitaleS1("RS", diversi), QStringLiteral("2-8-10"));
    EXPECT_FALSE(funzioni.ValutaCapitaleSocialeRiq(c));
    EXPECT_EQ(prove::marca(c).toStdString(), "0|VE|Il capitale Deliberato, Sottoscritto e Versato devono coincidere");
    EXPECT_TRUE(funzioni.ValutaCapitaleSocialeRiq(da(capitaleS1("SR", diversi), QStringLiteral("2-8-10"))));
    // Field 35 is missing, so the amounts are not compared and the rule passes, although 100 and 1
    // clearly differ.
    const char* senzaDecimali = "<campo z=\"10\">100</campo><campo z=\"15\">5</campo><campo z=\"20\">1</campo><campo z=\"25\">6</campo>"
                                "<campo z=\"30\">100</campo>";
    EXPECT_TRUE(funzioni.ValutaCapitaleSocialeRiq(da(capitaleS1("RS", senzaDecimali), QStringLiteral("2-8-10"))));
}

TEST_F(RegoleRapporto, NotAllThreeDeclarationTypesAtOnce) {
    const QString d6 = QStringLiteral("<pratica><modulo codice=\"%1\"><riquadro y=\"%2\"><campo z=\"10\">%3</campo>"
                                      "<campo z=\"20\">SI</campo><campo z=\"30\">SI</campo></riquadro></modulo></pratica>");
    // Returns the panel node, not a field, because this rule works on a whole riquadro and leaves
    // its mark there. It replaces doc, so doc holds the report of the latest call.
    auto riquadro = [&](const char* modulo, const char* y, const char* primo) {
        doc = prove::rapporto(d6.arg(QString::fromLatin1(modulo), QString::fromLatin1(y), QString::fromLatin1(primo)));
        return prove::nodo(doc, QStringLiteral("//riquadro"));
    };
    EXPECT_TRUE(funzioni.ValutaTipoDichiarazione(riquadro("D6", "60", "NO")));
    xml::Node r = riquadro("D6", "60", "SI");
    EXPECT_FALSE(funzioni.ValutaTipoDichiarazione(r));
    EXPECT_EQ(prove::marca(r).toStdString(), "0|VE|La combinazione dei Tipi Dichiarazione non è ammissibile (Riq. DICHIARA Inoltre)");
    // Panel 61 follows the same rule as panel 60 but has its own message, so the panel number
    // selects the text.
    r = riquadro("D6", "61", "SI");
    EXPECT_FALSE(funzioni.ValutaTipoDichiarazione(r));
    EXPECT_EQ(prove::marca(r).toStdString(),
              "0|VE|La combinazione dei Tipi Dichiarazione non è ammissibile (Riq. DICHIARA INOLTRE  - CAMBIAMENTO RAGIONE SOCIALE)");
    // The rule concerns form D6: the same three SI values pass in form 2.
    EXPECT_TRUE(funzioni.ValutaTipoDichiarazione(riquadro("2", "60", "SI")));
    // A field in place of a panel raises vb::Errore. The coordinate 2-60-10 exists only because
    // the check just above left its form 2 report in doc, so the order of these two lines matters.
    EXPECT_THROW(funzioni.ValutaTipoDichiarazione(prove::campo(doc, QStringLiteral("2-60-10"))), vb::Errore);
}

// A stand-in for the address library: it records the address it is given and
// leaves the state it is told to.
class IndirizzoProva : public com::DispatchObject {
public:
    // Static because the object is created by the factory registered with com, where the test has
    // no hold on it. The test sets stato and reads ricevuto through the class instead.
    static inline QStringList ricevuto;
    static inline long stato = 3;
    IndirizzoProva() {
        // Clears the list before recording, so ricevuto holds only the arguments of the latest
        // Init.
        addMethod(QStringLiteral("Init"), [](com::Args& a) {
            ricevuto.clear();
            for (const auto& v : a) ricevuto.append(v.toText());
            return vb::Variant();
        });
        addMethod(QStringLiteral("Verifica"), [](com::Args&) { return vb::Variant(); });
        // Reads stato when the property is asked for, so a test can set it after registering the
        // class.
        addProperty(QStringLiteral("StatoVavavuzidadevev"), [](const com::Args&) { return vb::Variant(stato); });
    }
};

TEST_F(RegoleRapporto, TheAddressStateBecomesAnOutcome) {
    const QString testo = QStringLiteral("<pratica><modulo codice=\"2\"><riquadro y=\"5\"><campo z=\"20\">RM</campo>"
                                         "<campo z=\"40\">SANT'ANGELO</campo><campo z=\"50\">VIA ROMA</campo>"
                                         "<campo z=\"70\">%1</campo></riquadro></modulo></pratica>");
    // Runs the rule on a new report with the given state in field 70 and returns the outcome. The
    // optional pointer hands back the field, so that its text and mark can be read after the call.
    auto esito = [&](const char* stato, xml::Node* campo = nullptr) {
        doc = prove::rapporto(testo.arg(QString::fromLatin1(stato)));
        xml::Node c = prove::campo(doc, QStringLiteral("2-5-70"));
        if (campo) *campo = c;
        return funzioni.Vavavuzidadevev(QStringLiteral("=I"), QStringLiteral("20"), QStringLiteral("40"), QStringLiteral("99"),
                                        QStringLiteral("50"), QStringLiteral("=10"), QStringLiteral("30"), c)
            ->Esito();
    };
    xml::Node c;
    EXPECT_EQ(esito("3", &c), OK);
    EXPECT_EQ(prove::marca(c).toStdString(), "||");
    EXPECT_EQ(esito("1"), OK);
    EXPECT_EQ(esito("2", &c), AVVISI);
    EXPECT_EQ(prove::marca(c).toStdString(), "2|VE|L'indirizzo potrebbe non essere normale");
    // The state is compared without trimming: " 3 " is not 3, and gives ERRORI with no mark.
    EXPECT_EQ(esito(" 3 ", &c), ERRORI);
    EXPECT_EQ(prove::marca(c).toStdString(), "||");
    // Without the address library the state stays to be normalised.
    EXPECT_EQ(esito("", &c), ERRORI);
    // An empty state is written back to the field as 0.
    EXPECT_EQ(c.text().toStdString(), "0");
    EXPECT_EQ(prove::marca(c).toStdString(), "0|VE|L'indirizzo deve essere normalizzato");

    // Registered only here because the checks above need the library to be absent. The registry
    // outlives this test, hence the unregisterClass at the end; the checks between are EXPECT, not
    // ASSERT, so a failure does not skip it.
    com::registerClass(QStringLiteral("Vavavuzidadevev.clsIndirizzo"), [] { return std::make_shared<IndirizzoProva>(); });
    IndirizzoProva::stato = 2;
    // With state 0 the rule now asks the library, writes the returned 2 into the field and gives
    // the warning outcome.
    EXPECT_EQ(esito("0", &c), AVVISI);
    EXPECT_EQ(c.text().toStdString(), "2");
    // The seven arguments in order: the literal I, the province, the municipality after the
    // Trascod_Lookup translation, empty for 99, the street, the literal 10, and empty for 30.
    EXPECT_EQ(IndirizzoProva::ricevuto.join(QLatin1Char('|')).toStdString(), "I|RM|SANT'ANGELO ROMANO||VIA ROMA|10|");
    com::unregisterClass(QStringLiteral("Vavavuzidadevev.clsIndirizzo"));
}

// INT P forms: persons in panels 1 and 21, offices in occurrences of panels 7, 27, 3 and 23.
QString intp(const QString& riquadri) {
    return QStringLiteral("<modulo codice=\"P\"><riquadro y=\"1\"><campo z=\"10\">PF</campo><campo z=\"20\">RSSMRA80A01H501U</campo>"
                          "</riquadro>") +
           riquadri + QStringLiteral("</modulo>");
}
// Builds a panel with one office, and with the field for its end when zCessata is given. The field
// numbers depend on the panel: in these tests the code is field 110 in panels 7 and 3, 150 in 27
// and 50 in 23, and the end is 140 in 27 and 40 in 23.
QString carica(const char* y, const char* z, const char* codice, const char* zCessata = nullptr, const char* cessata = nullptr) {
    QString c = QStringLiteral("<campo z=\"%1\">%2</campo>").arg(QString::fromLatin1(z), QString::fromLatin1(codice));
    if (zCessata) c += QStringLiteral("<campo z=\"%1\">%2</campo>").arg(QString::fromLatin1(zCessata), QString::fromLatin1(cessata));
    return QStringLiteral("<riquadro y=\"%1\"><occorrenza tipo=\"carica\" ordinale=\"1\">%2</occorrenza></riquadro>")
        .arg(QString::fromLatin1(y), c);
}

TEST_F(RegoleRapporto, P19RequiresTheOfficesOfTheDeclaration) {
    // Puts the declaration value in 2-40-10, adds the other forms after form 2 and returns the
    // mark as text.
    auto p19 = [&](const char* valore, const QString& altri) {
        doc = prove::rapporto(QStringLiteral("<pratica><modulo codice=\"2\"><riquadro y=\"40\"><campo z=\"10\">%1</campo></riquadro></modulo>")
                                  .arg(QString::fromLatin1(valore)) +
                              altri + QStringLiteral("</pratica>"));
        xml::Node c = prove::campo(doc, QStringLiteral("2-40-10"));
        funzioni.ControlloP19(c);
        return prove::marca(c).toStdString();
    };
    // Pieces of the long messages. Value A with no INTP form gives m1, m2 and m6; B gives m1, m3
    // and m4; C gives m1, m3 and m5. The spaces at the joins belong to the pieces, and the
    // comparison is exact.
    const std::string m1 = "Manca un INTP ";
    const std::string m2 = "con (C.F. Persona Fisica) RIQ. 1 (DATI ANAGRAFICI) e carica(codice) = RF1 o RF6 o RF8 e per i quali non sia valorizzato il campo(è cessata dalla) RIQ. 7";
    const std::string m3 = "con carica(codice) = RF1 o RF6 o RF8 e per i quali non sia valorizzato il campo(è cessata dalla) RIQ. 7";
    const std::string m4 = " e/o Manca un INTP con campo carica(codice) Riq. 3 = CUF o LIG o COL o CMS o AMS o COG o COZ o AMG o GSG o CSG o LI";
    const std::string m5 = " e/o Manca un INTP con campo carica(codice) Riq. 3 = a CUF o LIG o COL o CMS o AMS o COG o COZ o AMG o GSG o CSG o LI e per i quali non sia valorizzato il campo(è cessata dalla) RIQ. 3";
    const std::string m6 = " e/o Manca un INTP con (C.F. Persona Fisica) carica(codice) Riq. 3 = CUF o LIG o COL o CMS o AMS o COG o COZ o AMG o GSG o CSG o LI e per i quali non sia valorizzato il campo(è cessata dalla) RIQ. 3";
    EXPECT_EQ(p19("3", QString()), "||");
    EXPECT_EQ(p19("Z", QString()), "||");
    EXPECT_EQ(p19("A", QString()), "0|VE|Controllo P19: " + m1 + m2 + m6);
    // One form with a current RF6 is enough; the next check adds a second person without an office
    // and still passes.
    EXPECT_EQ(p19("B", intp(carica("7", "110", "RF6"))), "||");
    EXPECT_EQ(p19("B", intp(carica("7", "110", "RF6")) + intp(QString())), "||");
    // RF8 is an accepted code, but field 140 says that the office has ended, so it does not count
    // for B.
    EXPECT_EQ(p19("B", intp(carica("27", "150", "RF8", "140", "SI"))), "0|VE|Controllo P19: " + m1 + m3 + m4);
    // For C an office such as LIG in panel 3 is enough without any RF code, but in the next check
    // the same code in panel 23 fails because it has ended.
    EXPECT_EQ(p19("C", intp(carica("3", "110", "LIG"))), "||");
    EXPECT_EQ(p19("C", intp(carica("23", "50", "LIG", "40", "SI"))), "0|VE|Controllo P19: " + m1 + m3 + m5);
    const QString iva = QStringLiteral("<modulo codice=\"A\"><riquadro y=\"33\"><campo z=\"10\">X</campo></riquadro></modulo>");
    // For value 1, beside a form A with panel 33, RF8 passes even though it has ended. RF1,
    // accepted for the other values, is not in the shorter list of RF6 and RF8 and is refused.
    EXPECT_EQ(p19("1", iva + intp(carica("27", "150", "RF8", "140", "SI"))), "||");
    EXPECT_EQ(p19("1", iva + intp(carica("7", "110", "RF1"))),
              "0|VE|Controllo P19: Obbligatoria la presenza di un INTP con il campo (Cod.Fiscale Persona Fisica) RIQ. 1 (DATI "
              "ANAGRAFICI) e con il campo carica(codice) = RF6 o RF8 nel RIQ. 7 (ALTRE CARICHE O QUALIFICHE)");
    EXPECT_EQ(p19("2", intp(QString())), "||");
    const QString i1 = QStringLiteral("<modulo codice=\"1\"><riquadro y=\"5\"><campo z=\"10\">I</campo></riquadro></modulo>");
    EXPECT_EQ(p19("2", i1), "||");
}

TEST_F(RegoleRapporto, VE28WantsANaturalPersonWithADomicile) {
    // Places the office code in field 110 of the chosen panel, after the given panels, and returns
    // the mark. The form is P unless the last argument says otherwise.
    auto ve28 = [&](const char* codice, const char* y, const QString& riquadri, const char* modulo = "P") {
        doc = prove::rapporto(QStringLiteral("<pratica><modulo codice=\"%1\">%2<riquadro y=\"%3\"><occorrenza tipo=\"c\" ordinale=\"1\">"
                                             "<campo z=\"110\">%4</campo></occorrenza></riquadro></modulo></pratica>")
                                  .arg(QString::fromLatin1(modulo), riquadri, QString::fromLatin1(y), QString::fromLatin1(codice)));
        xml::Node c = prove::nodo(doc, QStringLiteral("//campo[@z='110']"));
        funzioni.ControlloVE28(c);
        return prove::marca(c).toStdString();
    };
    const QString uno = QStringLiteral("<riquadro y=\"1\"><campo z=\"10\">X</campo></riquadro>");
    const QString due = QStringLiteral("<riquadro y=\"2\"><campo z=\"10\">X</campo></riquadro>");
    EXPECT_EQ(ve28("RD1", "7", uno + due), "||");
    // Panel 1 is there and panel 2 is not, so only the domicile is missing. In the next check
    // panel 1 is missing, and the message asks for a natural person instead.
    EXPECT_EQ(ve28("RD1", "7", uno), "0|VE|VE28: Per codice Altra Carica (Riq. 7) uguale a RD1 o RD2 è obbligatorio anche il Riq. Domicilio della Persona");
    EXPECT_EQ(ve28("RD1", "7", due), "0|VE|VE28: Per codice Altra Carica (Riq. 7) uguale a RD1 o RD2 è una Persona Fisica");
    // An office in panel 27 belongs to the person in panels 21 and 22, so panels 1 and 2 do not
    // help. Both needed panels are missing and the person message is the one reported, so that
    // check comes first.
    EXPECT_EQ(ve28("RD2", "27", uno + due), "0|VE|VE28: Per codice Altra Carica (Riq. 7) uguale a RD1 o RD2 è una Persona Fisica");
    EXPECT_EQ(ve28("RD2", "27",
                   QStringLiteral("<riquadro y=\"21\"><campo z=\"10\">X</campo></riquadro><riquadro y=\"22\"><campo z=\"10\">X</campo></riquadro>")),
              "||");
    // RD3 is outside the rule and passes with no person panels at all. RD1 in a form other than P
    // is refused even when panels 1 and 2 are present.
    EXPECT_EQ(ve28("RD3", "7", QString()), "||");
    EXPECT_EQ(ve28("RD1", "7", uno + due, "2"), "0|VE|VE28: Per codice Altra Carica (Riq. 7) uguale a RD1 o RD2 è una Persona Fisica");
}

}  // namespace
