// The destination-body analysis and its value expressions.

#include "automation/model/AnaEntiSolvenda.h"
#include "automation/model/Pratica.h"
#include "automation/tests/support/ProveModello.h"
#include "platform/vb/Errore.h"
#include "tests/support/UiTest.h"

#include <gtest/gtest.h>

using namespace newZelvoDll3;

namespace {

// One case for Eval: the value, the condition expression and whether the condition holds.
struct CasoEval {
    const char* valore;
    const char* espressione;
    bool atteso;
};

class EvalEnti : public ::testing::TestWithParam<CasoEval> {};

TEST_P(EvalEnti, ComparesTheValueWithEachCondition) {
    const CasoEval c = GetParam();
    EXPECT_EQ(AnaEntiSolvenda::Eval(QString::fromUtf8(c.valore), QString::fromUtf8(c.espressione)), c.atteso);
}

// Operators are compared numerically where both sides allow it, so 10 is greater than 9, and as
// text otherwise, so "A" also exceeds "9". Equality respects case, and a blank after the operator
// belongs to the operand. Parts joined by & must all hold: 5 passes >1 but fails <3. An expression
// that is empty or has no operator holds, and text before the operator is ignored.
INSTANTIATE_TEST_SUITE_P(
    Condizioni, EvalEnti,
    ::testing::Values(CasoEval{"A", "=A", true}, CasoEval{"A", "=a", false}, CasoEval{"A", "= A", false},
                      CasoEval{"10", ">9", true}, CasoEval{"A", ">9", true}, CasoEval{"5", ">1&<3", false},
                      CasoEval{"2", ">1&<3", true}, CasoEval{"x", "", true}, CasoEval{"x", "senza operatore", true},
                      CasoEval{"2,5", ">2", false}, CasoEval{"3", "<>3", false}, CasoEval{"3", "<=3", true},
                      CasoEval{"3", ">=4", false}, CasoEval{"7", "qualunque=7", true}, CasoEval{"10", "<9", false},
                      CasoEval{"b", "<a", false}, CasoEval{"NULL", "<>", true}));

// The value is over the 32-bit maximum of 2147483647, and the overflow reaches the caller as an
// error, not as False.
TEST(EvalEnti, ANumberBeyond32BitsFails) { EXPECT_THROW(AnaEntiSolvenda::Eval(QStringLiteral("99999999999"), QStringLiteral(">1")), vb::Errore); }

// Filing 1 has base module 2, whose panel 5 is initialised, and a second module O. XMLCodifica
// maps zero-padded coordinates to table columns, so 2/04/010 leads to formaGiuridica. G_ATTI holds
// two rows for the same module, 508 before 520, which the field rules below rely on.
const char* kSchemaEnti = R"(
CREATE TABLE PRATICHE (IDPratica LONG PRIMARY KEY, Stato SHORT, codiceZelvo TEXT(8));
CREATE TABLE MODULI_X_PRATICHE (IDPratica LONG, IDModxPratica SHORT, IDModulo LONG, ID_SottoModulo LONG DEFAULT 0,
  IDPadreModPrat SHORT DEFAULT 0, codiceModulo TEXT(2), moduloBase BIT, tipoModulo SHORT);
CREATE TABLE RIQUADRI_X_MODULO (IDPratica LONG, IDModulo LONG, CodiceModulo TEXT(2), IDRiquadro SHORT, Inizializzata BIT);
CREATE TABLE CODIFICA_MODULO (Identificativo TEXT(2) PRIMARY KEY, Modello TEXT(50), NomeTabella TEXT(64), NomeCampoChiave TEXT(64));
CREATE TABLE Ctr_Solvenda_Enti (ente TEXT(10), azione TEXT(1), [x-base] TEXT(2), x TEXT(2), y SHORT, z SHORT, valore TEXT(255));
CREATE TABLE XMLCodifica (CodX TEXT(2), CodY TEXT(2), CodZ TEXT(3), Tabella TEXT(64), Campo TEXT(64));
CREATE TABLE MODULO_S1 (IDMODULO_S1 LONG PRIMARY KEY, formaGiuridica TEXT(2));
CREATE TABLE G_ATTI (IDAtto LONG PRIMARY KEY, IDMODULO_S1 LONG, codiceAtto TEXT(3));
INSERT INTO CODIFICA_MODULO VALUES ('2', 'S1', 'MODULO_S1', 'IDMODULO_S1');
INSERT INTO PRATICHE VALUES (1, 20, 'P1');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase) VALUES (1, 1, 10, '2', True);
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase) VALUES (1, 2, 11, 'O', False);
INSERT INTO RIQUADRI_X_MODULO VALUES (1, 10, '2', 5, True);
INSERT INTO XMLCodifica VALUES ('2', '04', '010', 'MODULO_S1', 'formaGiuridica');
INSERT INTO XMLCodifica VALUES ('2', '66', '010', 'G_ATTI', 'codiceAtto');
INSERT INTO MODULO_S1 VALUES (10, 'sr');
INSERT INTO G_ATTI VALUES (1, 10, '508');
INSERT INTO G_ATTI VALUES (2, 10, '520');
)";

class Enti : public uitest::UiTest {
protected:
    // The database is created once for the whole suite and shared by its tests, so rules written
    // by one test remain until the next call of regole.
    static void SetUpTestSuite() { db = new support::FreshDatabase(QString::fromLatin1(kSchemaEnti)); }
    static void TearDownTestSuite() {
        delete db;
        db = nullptr;
    }
    // Replaces the rules by rows of (ente, azione, x-base, x, y, z, valore), "" for Null.
    void regole(std::initializer_list<std::array<const char*, 7>> righe) {
        // Old rules go first, so a test sees just the rows it passes in.
        db->run(QStringLiteral("DELETE FROM Ctr_Solvenda_Enti"));
        for (const auto& r : righe) {
            dao::Params v;
            // An empty string becomes Null, which leaves that condition of the rule unset.
            for (const char* c : r) v.append(*c ? vb::Variant(QString::fromLatin1(c)) : vb::Variant::null());
            db->db().execute(QStringLiteral("INSERT INTO Ctr_Solvenda_Enti VALUES (?, ?, ?, ?, ?, ?, ?)"), v);
        }
    }
    // The bodies found, as "ente:selezionato abilitato" with 1 and 0.
    std::string analizza(long id = 1) {
        // A new filing object per call reads the current rules and tables, and Init has to load it
        // before the bodies are requested.
        auto p = std::make_shared<Pratica>();
        p->Init(db->handle(), vb::Variant(id));
        std::string r;
        for (const auto& e : p->GetEntiDestinatari()->elementi())
            r += e->ente.toStdString() + ":" + (e->selezionato ? "1" : "0") + (e->abilitato ? "1" : "0") + " ";
        return r;
    }
    static support::FreshDatabase* db;
};
// The pointer stays null until SetUpTestSuite runs and is set back to null when the suite ends.
support::FreshDatabase* Enti::db = nullptr;

TEST_F(Enti, TheFirstRuleThatHoldsDecidesABodysFlags) {
    // Action o gives 10, f gives 01 and n gives 11. Both ae rules hold, and the result is that of
    // o although f was inserted first. For inail the o rule needs base module 4, so f decides. A
    // body whose rules do not hold is left out, and so is ri, whose rule has no condition at all.
    regole({{"ae", "f", "", "O", "", "", ""},
            {"ae", "o", "2", "", "", "", ""},
            {"inail", "f", "2", "", "", "", ""},
            {"inail", "o", "4", "", "", "", ""},
            {"inps-dm", "n", "", "O", "", "", ""},
            {"inps-com", "o", "", "C", "", "", ""},
            {"ri", "o", "", "", "", "", ""}});
    EXPECT_EQ(analizza(), "ae:10 inail:01 inps-dm:11 ");
}

TEST_F(Enti, PanelAndFieldRulesReadTheFormsOfTheFiling) {
    // Rule a2 fails because the filing has no module 5. Rule a3 needs no comparison, as field 10
    // of panel 4 has a value. Panel 66 has two rows, but 508 holds and 520 does not. Rule a6 holds
    // for the stored "sr", so the value is raised to upper case before the case-sensitive Eval.
    regole({{"a1", "o", "2", "", "5", "", ""},
            {"a2", "o", "2", "5", "5", "", ""},
            {"a3", "o", "2", "", "4", "10", ""},
            {"a4", "o", "", "2", "66", "10", "=508"},
            {"a5", "o", "", "2", "66", "10", "=520"},
            {"a6", "o", "", "2", "4", "10", "=SR&<>RS"}});
    EXPECT_EQ(analizza(), "a1:10 a3:10 a4:10 a6:10 ");
}

TEST_F(Enti, ACoordinateMissingFromTheMapIsReportedAndTheRuleDoesNotHold) {
    regole({{"ae", "o", "2", "", "5", "7", ""}, {"ri", "o", "", "O", "", "", ""}});
    // The reply must be queued before the analysis, which shows this message while it runs. The
    // rule for ae is then dropped and the one for ri is still evaluated.
    boxes->answer(ui::vbOK, QStringLiteral("Errore: le coordinate 2 5 7 non esistono."));
    EXPECT_EQ(analizza(), "ri:10 ");
}

TEST_F(Enti, AFilingWithoutKeyHasNoBodies) {
    AnaEntiSolvenda a;
    auto p = std::make_shared<Pratica>();
    // The filing is handed over without Init, so it has no key. Analizza then returns False and
    // leaves the list empty, without raising an error.
    a.Ctor(p);
    EXPECT_FALSE(a.Analizza(db->handle()));
    EXPECT_EQ(a.entiDestinatari()->Count(), 0);
}

TEST(EntiInstallati, AnS1FilingHasTheRegisterCompulsoryAndTheOtherBodiesOffered) {
    // This test uses the rules already in the shared test database instead of rows of its own, and
    // adds filing 940 with base module 2 and module O.
    prove::database().run(QStringLiteral(
        "INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato) VALUES (940, 'S1A', 20);"
        "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase) VALUES (940, 1, 80, '2', True);"
        "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase) VALUES (940, 2, 81, 'O', False)"));
    auto enti = [] {
        std::string r;
        // The filing is loaded again on each call, so the second call sees the modules inserted in
        // between.
        for (const auto& e : prove::pratica(940)->GetEntiDestinatari()->elementi())
            r += e->ente.toStdString() + ":" + (e->selezionato ? "1" : "0") + (e->abilitato ? "1" : "0") + " ";
        return r;
    };
    EXPECT_EQ(enti(), "ae:01 inail:01 inps-dm:01 ri:10 ");
    prove::database().run(QStringLiteral(
        "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase) VALUES (940, 3, 82, 'A', False);"
        "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase) VALUES (940, 4, 83, 'C', False)"));
    // With modules A and C added, ae changes from offered (01) to compulsory (10), and three more
    // inps bodies appear as offered. The entries for inail, inps-dm and ri stay as they were.
    EXPECT_EQ(enti(), "ae:10 inail:01 inps-agr:01 inps-art:01 inps-com:01 inps-dm:01 ri:10 ");
}

}  // namespace
