// The panel list of a form window and the stored panel states: building them
// for a new filing, the panel rules and the legal-form look-ups, the opening
// of a window (repair, tabs), the closing, and the change of legal form.

#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/RegoleRiquadri.h"
#include "desktop/framework/funzioniGUIFormaGiuridica.h"
#include "desktop/framework/tests/ModuloDiProva.h"
#include "platform/com/Registro.h"
#include "tests/support/ErrorOf.h"

namespace {

using namespace GestioneRiquadri;

// Shared helpers for the panel tests. They read the states straight from the table
// RIQUADRI_X_MODULO, so a test checks what was stored and not what a list in memory claims.
class Riquadri : public prova::BaseModulo {
protected:
    struct Stato {
        bool daCompilare, vietato, nascosto, obbligatorio, inizializzata, esaminato;
    };
    // A state is found by four values together: filing, module row, module code and panel. The
    // defaults name the sample form, so stato(2) is its panel 2.
    Stato stato(long riquadro, long pratica = 1, long modulo = 1, const char* codice = "9") {
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND IDModulo = ? "
                                                   "AND CodiceModulo = ? AND IDRiquadro = ?"),
                                    dao::Params{vb::Variant(pratica), vb::Variant(modulo), QString::fromLatin1(codice),
                                                vb::Variant(riquadro)},
                                    dao::dbOpenSnapshot);
        EXPECT_FALSE(rs->eof()) << "no state for panel " << riquadro;
        // The expectation above records a failure but does not stop the function. Returning a
        // state with every flag false keeps the code below from reading a row that is not there.
        if (rs->eof()) return {};
        auto b = [&](const char* c) { return rs->value(QString::fromLatin1(c)).toBool(); };
        return {b("daCompilare"), b("vietato"), b("nascosto"), b("Obbligatorio"), b("Inizializzata"), b("Esaminato")};
    }
    // Counts the rows of the whole filing, whatever module they belong to.
    long stati(long pratica = 1) { return conta(QStringLiteral("RIQUADRI_X_MODULO"), QStringLiteral("IDPratica = %1").arg(pratica)); }

    // Filing 2: a company's registration (S1, module row 2) with the rule set
    // "2" of panels 1 and 28.
    void praticaS1(const QString& formaGiuridica, bool senzaCodiceFiscale) {
        // No panel states are written here; the test builds them afterwards. The first placeholder
        // is the legal form of the filing, the second the company's flag for a missing tax code.
        esegui(QStringLiteral(
                   "INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica) VALUES (2, 'S1', 20, "
                   "'BIANCHI SCARL', '%1');"
                   "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, codiceModulo, "
                   "moduloBase, tipoModulo, OrdineModuli) VALUES (2, 1, 2, 0, '2', True, 0, 1);"
                   "INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, Denominazione1, senzaCodiceFiscale) VALUES (1, 'BIANCHI SCARL', %2);"
                   "INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, nomeCampo) VALUES ('2', '2', 1, 0, 'UNO');"
                   "INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, nomeCampo) VALUES ('2', '2', 28, 0, 'COOP')")
                   .arg(formaGiuridica, senzaCodiceFiscale ? QStringLiteral("True") : QStringLiteral("False")));
    }

    // Filing 3: a change of a company (S2, module row 3, legal form SR) with
    // its shareholder list INT S (module row 5, rule set "S4": panels 3 and 86).
    void praticaConINTS(const char* quoteAzioni = "Q") {
        // The row that assigns a rule set to S under 4 is deleted before the new one goes in, so
        // that set S4, with its two panels, is the only one found. The placeholder sets whether
        // the capital is held in quotas or shares.
        esegui(QStringLiteral(
                   "INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica) VALUES (3, 'S2', 20, "
                   "'VERDI SRL', 'SR');"
                   "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, codiceModulo, "
                   "moduloBase, tipoModulo, OrdineModuli) VALUES (3, 1, 3, 0, '4', True, 0, 1);"
                   "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, codiceModulo, "
                   "moduloBase, tipoModulo, OrdineModuli) VALUES (3, 2, 5, 0, 'S', False, 0, 2);"
                   "INSERT INTO MODULO_S2 (IDMODULO_S2) VALUES (3);"
                   "INSERT INTO MODULO_INTS (idINTS, QuoteAzioni) VALUES (5, '%1');"
                   "DELETE FROM Ctr_Master WHERE CodiceModulo = 'S' AND TipoModulo = 0 AND CodiceModuloPadre = '4';"
                   "INSERT INTO Ctr_Master VALUES ('S', 0, '4', 'S4');"
                   "INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, nomeCampo) VALUES ('S4', 'S', 3, 0, 'SOCI');"
                   "INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, nomeCampo) VALUES ('S4', 'S', 86, 0, 'GENERALITA')")
                   .arg(QString::fromLatin1(quoteAzioni)));
        // Makes filing 3 the current one. The notice on the legal form is asked for without a
        // filing number, so it has only this program-wide value to go by.
        globali().idPraticaCorrente = 3;
    }
};

TEST_F(Riquadri, ANewFilingGetsOneRowPerPanelOfItsRules) {
    creaStati();
    // The rule set lists four panels, and the forbidden one gets its row like the others, with the
    // flags that forbid and hide it.
    EXPECT_EQ(stati(), 4);
    const Stato uno = stato(1);
    EXPECT_TRUE(uno.daCompilare && uno.obbligatorio && uno.esaminato);
    EXPECT_FALSE(uno.vietato || uno.nascosto);
    const Stato quattro = stato(4);
    EXPECT_TRUE(quattro.vietato && quattro.nascosto);
    EXPECT_FALSE(quattro.daCompilare);
    EXPECT_EQ(valore(QStringLiteral("SELECT DescrizioneRiquadro FROM RIQUADRI_X_MODULO WHERE IDRiquadro = 2")).toText().toStdString(),
              "2 / SEDE");
    EXPECT_EQ(valore(QStringLiteral("SELECT orderKey FROM RIQUADRI_X_MODULO WHERE IDRiquadro = 3")).toLong(), 30);
    EXPECT_FALSE(EsistonoRiquadriNonEsaminati(1));
}

// What a building mode must give for panel 2, which is neither mandatory nor forbidden, and for
// panel 4, which is forbidden.
struct Modo {
    const char* modo;
    bool daCompilare2, esaminato2, daCompilare4;
};
// GoogleTest finds this function by the type of the parameter and prints the mode's text in place
// of the raw bytes of the struct.
void PrintTo(const Modo& m, std::ostream* os) { *os << m.modo; }
class ModiDiCostruzione : public Riquadri, public ::testing::WithParamInterface<Modo> {};

TEST_P(ModiDiCostruzione, DecideToCompileAndExamined) {
    CreaListaRiquadri(1, 1, QStringLiteral("9"), QString::fromLatin1(GetParam().modo), false, QStringLiteral("9"), QString());
    EXPECT_EQ(stato(2).daCompilare, GetParam().daCompilare2);
    EXPECT_EQ(stato(2).esaminato, GetParam().esaminato2);
    EXPECT_EQ(stato(4).daCompilare, GetParam().daCompilare4);
    EXPECT_TRUE(stato(4).vietato) << "the rules forbid it in every mode";
    // The filing has unexamined panels exactly when panel 2 is unexamined: false for N and true
    // for the other three modes.
    EXPECT_EQ(EsistonoRiquadriNonEsaminati(1), !GetParam().esaminato2);
}

INSTANTIATE_TEST_SUITE_P(Modi, ModiDiCostruzione,
                         ::testing::Values(Modo{"N", false, true, false}, Modo{"V", true, false, false},
                                           Modo{"I", true, false, true}, Modo{"False", false, false, false}),
                         [](const auto& info) { return std::string(info.param.modo); });

TEST_F(Riquadri, AFilingThatHasStatesGetsNoMore) {
    // This row belongs to a module row and a code that are not the sample form's, and it still
    // stops the building: the check is on the filing as a whole, not on the module.
    esegui(QStringLiteral("INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro) VALUES (1, 77, 'Q', 1)"));
    CreaListaRiquadriPratica(1, QStringLiteral("N"));
    EXPECT_EQ(stati(), 1);
    // With the odd row gone the same call builds the four states, here in mode I, which leaves
    // them unexamined.
    esegui(QStringLiteral("DELETE FROM RIQUADRI_X_MODULO"));
    CreaListaRiquadriPratica(1, QStringLiteral("I"));
    EXPECT_EQ(stati(), 4);
    EXPECT_TRUE(EsistonoRiquadriNonEsaminati(1));
}

TEST_F(Riquadri, AModuleWithoutItsRowIsReported) {
    boxes->answer(ui::vbOK, QStringLiteral("Errore durante la creazione della lista Riquadri per la pratica con ID: 1 e Modulo: 7"));
    // Neither row 9 nor code 7 is the sample form's. The failure is told in a box, and no state is
    // left half built.
    CreaListaRiquadri(1, 9, QStringLiteral("7"), QStringLiteral("N"), false, QString(), QString());
    EXPECT_EQ(stati(), 0);
}

TEST_F(Riquadri, TheCompanyWithoutTaxCodeAndTheLegalFormDecideS1Panels) {
    praticaS1(QStringLiteral("SC"), true);
    // The last argument is empty, so the legal form comes from the filing itself, here SC.
    CreaListaRiquadri(2, 2, QStringLiteral("2"), QStringLiteral("N"), false, QStringLiteral("2"), QString());
    EXPECT_TRUE(stato(1, 2, 2, "2").vietato) << "no tax code: panel 1 forbidden";
    EXPECT_TRUE(stato(28, 2, 2, "2").obbligatorio) << "a cooperative";
    // The first set of states is removed, so the flags read next can only come from the second
    // building, where the given SR takes the place of SC.
    EliminaRiquadriModulo(2, 2, QStringLiteral("2"));
    CreaListaRiquadri(2, 2, QStringLiteral("2"), QStringLiteral("N"), false, QStringLiteral("2"), QStringLiteral("SR"));
    EXPECT_TRUE(stato(28, 2, 2, "2").vietato) << "a legal form given replaces the filing's";
}

// One question to the panel rules with its answer. The one-letter fields are passed to
// ValutaRegoleRiquadro in the order they stand here; the four flags at the end are what must come
// back.
struct Regola {
    const char* nome;
    long n;
    const char* m;
    long t;
    bool b;
    const char* f;
    const char* c;
    bool appartiene, vietato, nascosto, obbligatorio;
};
void PrintTo(const Regola& r, std::ostream* os) { *os << r.nome; }
class RegoleDeiRiquadri : public Riquadri, public ::testing::WithParamInterface<Regola> {};

// Whether the panel belongs is the return value, and the other three flags come back through the
// EsitoRegole argument. They are checked for a panel that does not belong too, and must then all
// be false.
TEST_P(RegoleDeiRiquadri, DecideBelongingAndFlags) {
    const Regola& r = GetParam();
    EsitoRegole e;
    EXPECT_EQ(ValutaRegoleRiquadro(r.n, QString::fromLatin1(r.m), r.t, r.b, QString::fromLatin1(r.f),
                                   QString::fromLatin1(r.c), e),
              r.appartiene);
    EXPECT_EQ(e.vietato, r.vietato);
    EXPECT_EQ(e.nascosto, r.nascosto);
    EXPECT_EQ(e.obbligatorio, r.obbligatorio);
}

// Several rows differ from a neighbour in one argument, so a failure points at the rule behind it.
// Panel 65 of P is absent with false and hidden with true; panel 85 of 5 is hidden with 1 and
// shown with 3; panel 86 of S is forbidden with 2 and mandatory with 4.
INSTANTIATE_TEST_SUITE_P(
    Tabella, RegoleDeiRiquadri,
    ::testing::Values(Regola{"S1CooperativeMandatory", 28, "2", 0, true, "SC", "2", true, false, false, true},
                      Regola{"S2LimitedCompanyForbidden", 28, "4", 0, true, "SR", "4", true, true, false, false},
                      Regola{"NoLegalFormNoFlag", 28, "2", 0, true, "", "2", true, false, false, false},
                      Regola{"IntPSinglePageLacksPanel25", 25, "P", 0, false, "", "", false, false, false, false},
                      Regola{"IntPAppointmentHasIt", 25, "P", 1, false, "", "", true, false, false, false},
                      Regola{"IntP65OnlyInTheBaseForm", 65, "P", 1, false, "", "", false, false, false, false},
                      Regola{"IntP65Hidden", 65, "P", 1, true, "", "", true, false, true, false},
                      Regola{"UL65ForbiddenOutsideTheBase", 65, "5", 1, false, "", "", true, true, false, false},
                      Regola{"UL85HiddenOnOpening", 85, "5", 1, true, "", "", true, false, true, false},
                      Regola{"UL85ShownOnClosing", 85, "5", 3, true, "", "", true, false, false, false},
                      Regola{"S5_65HiddenOutsideTheBase", 65, "C", 1, false, "", "", true, false, true, false},
                      Regola{"IntS86ForbiddenUnderS1", 86, "S", 0, false, "SR", "2", true, true, false, false},
                      Regola{"IntS86MandatoryUnderS2", 86, "S", 0, false, "SR", "4", true, false, false, true},
                      Regola{"IntS3ForbiddenForAPartnership", 3, "S", 0, false, "SN", "2", true, true, false, false},
                      Regola{"IntS6ForbiddenUnderB", 6, "S", 0, false, "", "B", true, true, false, false},
                      Regola{"IntS87NeverBelongs", 87, "S", 0, false, "", "", false, false, false, false},
                      Regola{"S6_65Hidden", 65, "Q", 0, false, "", "", true, false, true, false},
                      // R's kinds have rule sets of their own: the rules flag no
                      // panel of R but 85.
                      Regola{"RStartFlagsNoChangePanel", 65, "R", 1, true, "", "R", true, false, false, false},
                      Regola{"RStartHasItsSeat", 5, "R", 1, true, "", "R", true, false, false, false},
                      Regola{"RChangeFlagsNoStartSeat", 5, "R", 2, true, "", "R", true, false, false, false},
                      Regola{"RCessationFlagsNoTransfer", 40, "R", 3, true, "", "R", true, false, false, false},
                      Regola{"R85HiddenInEveryKind", 85, "R", 3, true, "", "R", true, false, true, false},
                      Regola{"OtherPanelsBelong", 12, "2", 0, true, "SR", "2", true, false, false, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// The outside component's rules for the filings that belong to it.
class RegoleDIA : public com::DispatchObject {
public:
    RegoleDIA() {
        addMethod(QStringLiteral("RegoleRiquadro"), [](com::Args& a) {
            a[2] = vb::Variant(a[1].toLong() == 7);  // hidden
            a[4] = vb::Variant(a[0].toText() == QLatin1String("2"));  // forbidden
            return vb::Variant();
        });
    }
};
class PraticaDIA : public com::DispatchObject {
public:
    // The property that marks a filing as one of the component's; with it true, the rules turn to
    // the component.
    PraticaDIA() { addProperty(QStringLiteral("PraticaDIAP"), [](const com::Args&) { return vb::Variant(true); }); }
};

TEST_F(Riquadri, AFilingOfTheDIAComponentTakesItsRules) {
    // The class is registered under its program name because the rules create the component by
    // that name.
    com::registerClass(QStringLiteral("zelvoDIA.ClsRiquadri"), [] { return std::make_shared<RegoleDIA>(); });
    globali().praticaCorrente = std::make_shared<PraticaDIA>();
    EsitoRegole e;
    EXPECT_TRUE(ValutaRegoleRiquadro(7, QStringLiteral("2"), 0, true, QString(), QString(), e));
    EXPECT_TRUE(e.nascosto && e.vietato);
    EXPECT_FALSE(e.obbligatorio);
    com::unregisterClass(QStringLiteral("zelvoDIA.ClsRiquadri"));
    // With the class gone the same call raises 429, the usual error for an object that cannot be
    // created. It also shows that the earlier answers came from the component and not from the
    // built-in rules.
    EXPECT_EQ(testsupport::errorOf([&] { ValutaRegoleRiquadro(7, QStringLiteral("2"), 0, true, QString(), QString(), e); }), 429);
}

TEST_F(Riquadri, ALegalFormThatNamesNoColumnIsRefused) {
    // The legal form selects a column, so a text that is no legal form must end in an error and
    // not in an answer. The three cases are an unknown code, a text with query syntax in it, and
    // Coord_X, which does exist as a column of the rules but is no legal form.
    for (const char* f : {"XX", "SR] = 'V' OR 1=1 OR [SR", "Coord_X"})
        EXPECT_EQ(testsupport::errorOf([&] { RiquadroVietatoPerFormaGiuridica(QStringLiteral("2"), 28, QString::fromLatin1(f)); }),
                  3061)
            << f;
    EXPECT_TRUE(RiquadroVietatoPerFormaGiuridica(QStringLiteral("2"), 28, QStringLiteral("sr"))) << "codes without regard to case";
}

// The rules evaluated once to read their legal-form questions ahead: each
// question collected as it would be asked, answered no, and the DIA
// component not made; once that is over, asked again.
TEST_F(Riquadri, TheLegalFormQuestionsAreCollectedWithoutBeingAsked) {
    std::vector<std::pair<QString, dao::Params>> letture;
    {
        // Collecting lasts as long as this object lives, hence the inner block. Its list is copied
        // out before the block ends, because the object and its members go with it.
        RegoleRiquadri::DomandeFormaGiuridica domande;
        // The answer is a placeholder: the same question gives true once collecting is over, as
        // checked at the end.
        EXPECT_FALSE(RiquadroVietatoPerFormaGiuridica(QStringLiteral("2"), 28, QStringLiteral("SR")));
        globali().praticaCorrente = std::make_shared<PraticaDIA>();
        EsitoRegole e;
        // No component is registered at this point, so trying to create one would raise 429.
        // Getting true back shows that the rules stepped over it.
        EXPECT_TRUE(ValutaRegoleRiquadro(7, QStringLiteral("2"), 0, true, QString(), QString(), e)) << "no component made";
        globali().praticaCorrente.reset();
        letture = domande.letture;
    }
    // One question only, from the direct call above; the evaluation of panel 7 was given no legal
    // form and added none.
    ASSERT_EQ(letture.size(), 1u);
    EXPECT_FALSE(db->openRecordset(letture[0].first, letture[0].second, dao::dbOpenSnapshot)->eof()) << "the question itself";
    EXPECT_TRUE(RiquadroVietatoPerFormaGiuridica(QStringLiteral("2"), 28, QStringLiteral("SR")));
    // The object must sign off when it is destroyed, or later questions would go on being
    // collected and answered with no.
    EXPECT_EQ(RegoleRiquadri::DomandeFormaGiuridica::attive(), nullptr);
}

TEST_F(Riquadri, TheFirstOpeningAddsTheMissingStatesTheNextListsThem) {
    prova::FinestraProva w;
    // The first call finds no states and stores four, but the list in memory holds a single empty
    // record. That is why no tab is hidden yet. Only the second call reads the stored rows and
    // hides tabs by them.
    CaricaStatiRiquadri(w, 1, 1, QStringLiteral("9"), 0, false);
    ASSERT_EQ(riquadriModulo().size(), 1u);
    EXPECT_EQ(riquadriModulo()[0].idRiquadro, 0);
    EXPECT_EQ(stati(), 4);
    EXPECT_TRUE(w.SSTab1->tabVisible(3)) << "no tab is hidden by a list without panels";
    CaricaStatiRiquadri(w, 1, 1, QStringLiteral("9"), 0, false);
    ASSERT_EQ(riquadriModulo().size(), 4u);
    // Entry 2 is panel 3, since a list loaded for a window starts with panel 1 at index 0. The
    // panel was found on tab 2 of the window's tab control.
    EXPECT_EQ(riquadriModulo()[2].schede[0], w.SSTab1);
    EXPECT_EQ(riquadriModulo()[2].numeroScheda[0], 2);
    EXPECT_EQ(riquadriModulo()[2].indiceScheda[0], -1);
    EXPECT_FALSE(w.SSTab1->tabVisible(1)) << "panels 2 and 3 are not to compile in a new filing";
    EXPECT_TRUE(w.SSTab1->tabVisible(0));
}

// A hidden panel to compile counts among the panels to compile: with it the
// only one, the tabs of the panels that are not to compile are hidden.
TEST_F(Riquadri, AHiddenPanelToCompileCountsForTheTabsToHide) {
    creaStati();
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET nascosto = True WHERE IDRiquadro = 1"));
    // The fixture ticks panels 2 and 3 as a user would, so they have to be unticked to leave panel
    // 1 as the only one to compile.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET daCompilare = False WHERE IDRiquadro IN (2, 3)"));
    prova::FinestraProva w;
    CaricaStatiRiquadri(w, 1, 1, QStringLiteral("9"), 0, false);
    EXPECT_FALSE(w.SSTab1->tabVisible(1)) << "panel 2 is not to compile";
    EXPECT_FALSE(w.SSTab1->tabVisible(2)) << "panel 3 is not to compile";
}

TEST_F(Riquadri, AStateTheRulesNoLongerListIsRemovedWhenTheUserAgrees) {
    creaStati();
    // Panel 9 is in no rule of the sample form, which makes its stored row the stale one.
    esegui(QStringLiteral("INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro) VALUES (1, 1, '9', 9)"));
    prova::FinestraProva w;
    const QString domanda = QStringLiteral("Alcuni Riquadri nel modulo non sono più gestiti dalle specifiche!");
    boxes->answer(ui::vbNo, domanda);
    CaricaStatiRiquadri(w, 1, 1, QStringLiteral("9"), 0, false);
    // After a No the fifth row stays in the table, yet the list in memory leaves the panel out.
    // After a Yes the row itself is deleted and four remain.
    EXPECT_EQ(stati(), 5);
    EXPECT_EQ(TrovaRiquadro(riquadriModulo(), 9), -1);
    boxes->answer(ui::vbYes, domanda);
    CaricaStatiRiquadri(w, 1, 1, QStringLiteral("9"), 0, false);
    EXPECT_EQ(stati(), 4);
    EXPECT_EQ(riquadriModulo().back().idRiquadro, 0) << "the row read last left an empty record";
}

TEST_F(Riquadri, ClosingAWindowStoresWhatItsPanelsHold) {
    creaStati();
    ListaRiquadri lista;
    LeggiStatiRiquadri(1, 1, QStringLiteral("9"), lista);
    // This reader puts an empty record in front, so four rows give five entries and a panel's
    // number is also its index here. The test still looks panels up by number and does not rely on
    // that.
    ASSERT_EQ(lista.size(), 5u) << "an empty record, then the rows";
    lista[TrovaRiquadro(lista, 4)].datiCampi = true;  // forbidden and not to compile, holding data
    lista[TrovaRiquadro(lista, 2)].datiCampi = false;
    // Data in a grid counts like data in fields: either one makes the panel an initialised one.
    lista[TrovaRiquadro(lista, 3)].datiGriglia = true;
    SalvaStatiRiquadri(1, 1, QStringLiteral("9"), lista);
    // Saving with data ticks the panel and marks it as initialised, even though the rules forbid
    // it and it was not ticked before.
    EXPECT_TRUE(stato(4).daCompilare && stato(4).inizializzata);
    EXPECT_FALSE(stato(2).inizializzata);
    // A panel without data loses only the mark for data; the tick set by the user stays.
    EXPECT_TRUE(stato(2).daCompilare);
    EXPECT_TRUE(stato(3).inizializzata && stato(3).esaminato);
    // The column is named by a text, and this one is not among those the function writes, so the
    // call passes without effect.
    ImpostaStatoRiquadro(1, 1, 2, QStringLiteral("9"), QStringLiteral("Vietato"), true);
    EXPECT_FALSE(stato(2).vietato) << "another column changes nothing";
    // The same list written by the other function takes the data mark off panel 4 again, so the
    // two are not interchangeable when a forbidden panel is involved.
    ScriviStatiRiquadri(1, 1, QStringLiteral("9"), lista);
    EXPECT_FALSE(stato(4).inizializzata) << "a forbidden panel holds no data";
}

// The panels are written together, a statement for each set of values: a
// panel listed twice keeps the values it was listed with last, and the
// states of another module of the filing stay as they are.
TEST_F(Riquadri, APanelListedTwiceKeepsItsLastValuesAndOtherModulesKeepTheirStates) {
    creaStati();
    // Same filing, code and panel number as a sample row, with only the module row different. A
    // statement that left the module row out of its condition would change this one too.
    esegui(QStringLiteral("INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro, daCompilare, "
                          "nascosto, Inizializzata, Esaminato) VALUES (1, 7, '9', 3, False, True, False, False)"));
    const Stato altroPrima = stato(3, 1, 7);
    ListaRiquadri lista;
    LeggiStatiRiquadri(1, 1, QStringLiteral("9"), lista);
    lista[TrovaRiquadro(lista, 3)].datiCampi = true;
    // A copy, not a reference, because push_back can move the list's elements. The copy goes to
    // the end, while looking up panel 3 still finds the entry further up.
    InfoRiquadro vuoto = lista[TrovaRiquadro(lista, 3)];
    vuoto.datiCampi = false;
    lista.push_back(vuoto);
    lista[TrovaRiquadro(lista, 1)].datiGriglia = true;
    SalvaStatiRiquadri(1, 1, QStringLiteral("9"), lista);
    // The two entries of panel 3 disagree: the first says it has data, the one at the end says it
    // has none, and the later one is what must be stored.
    EXPECT_FALSE(stato(3).inizializzata) << "listed last without data";
    EXPECT_TRUE(stato(3).esaminato);
    EXPECT_TRUE(stato(1).inizializzata && stato(1).daCompilare && stato(1).esaminato);
    const Stato altro = stato(3, 1, 7);
    EXPECT_EQ(altro.inizializzata, altroPrima.inizializzata);
    EXPECT_EQ(altro.esaminato, altroPrima.esaminato);

    // Now the other writer gets the same kind of contradiction: hidden in the first entry, shown
    // and initialised in the last. Again the last must win on every column.
    lista[TrovaRiquadro(lista, 3)].nascosto = true;
    lista.back().nascosto = false;
    lista.back().inizializzata = true;
    ScriviStatiRiquadri(1, 1, QStringLiteral("9"), lista);
    EXPECT_FALSE(stato(3).nascosto) << "listed last as shown";
    EXPECT_TRUE(stato(3).inizializzata && stato(3).daCompilare);
    EXPECT_EQ(stato(3, 1, 7).nascosto, altroPrima.nascosto);
}

TEST_F(Riquadri, StatesAreAskedByCriterion) {
    creaStati();
    EXPECT_TRUE(EsisteRiquadroInStato(1, 1, QStringLiteral("9"), 1, false)) << "no condition: any row";
    EXPECT_FALSE(EsisteRiquadroInStato(1, 1, QStringLiteral("9"), 3, true)) << "every panel examined";
    EXPECT_TRUE(EsisteRiquadroInStato(1, 1, QStringLiteral("9"), 2, false)) << "a mandatory panel";
    EXPECT_TRUE(EsisteRiquadroInStato(1, 1, QStringLiteral("9"), 15, false)) << "to compile and examined";
    EXPECT_FALSE(EsisteRiquadroInStato(1, 1, QStringLiteral("9"), 0, false)) << "all four at once";
    // The same criterion matched any row for module row 1, so false here can only mean that module
    // row 2 has no states at all.
    EXPECT_FALSE(EsisteRiquadroInStato(1, 2, QStringLiteral("9"), 1, false));
}

TEST_F(Riquadri, AChangeOfLegalFormThatForbidsAPanelWithDataIsRefused) {
    praticaConINTS();
    CreaListaRiquadri(3, 5, QStringLiteral("S"), QStringLiteral("N"), false, QStringLiteral("4"), QString());
    // Marks panel 3 as holding data. This is what later makes a legal form that forbids the panel
    // unacceptable.
    ImpostaStatoRiquadro(3, 5, 3, QStringLiteral("S"), QStringLiteral("Inizializzata"), true);
    ASSERT_FALSE(stato(3, 3, 5, "S").vietato);
    // A fresh build in mode N would mark panel 86 as examined. Setting it to false by hand lets
    // the check after the refusal tell rows that were really kept from rows that were built again.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET Esaminato = False WHERE IDRiquadro = 86"));

    boxes->answer(ui::vbOK, QStringLiteral("Il Riquadro 3 è inizializzato! Rischio di perdita di dati."));
    // With SN panel 3 becomes forbidden while it holds data, so the change is refused, the panel
    // is named in the box, and the stored states come out exactly as before.
    EXPECT_FALSE(VerificaCambioFormaGiuridica(QStringLiteral("4"), 3, QStringLiteral("S"), QStringLiteral("SN")));
    EXPECT_EQ(boxes->shown().back().request.title.toStdString(), "È stata modificata la forma giuridica!");
    EXPECT_TRUE(boxes->shown().back().request.prompt.startsWith(
        QStringLiteral("La Forma giuridica scelta è incompatibile con l'attuale configurazione del modello Intercalare S.")));
    EXPECT_FALSE(stato(3, 3, 5, "S").vietato) << "the old states stay";
    EXPECT_TRUE(stato(3, 3, 5, "S").inizializzata);
    EXPECT_FALSE(stato(86, 3, 5, "S").esaminato) << "exactly as they were";

    // SP allows panel 3, so the change goes through. Its data mark and its tick are carried over,
    // and panel 86 now has the flags of a new building, examined included.
    EXPECT_TRUE(VerificaCambioFormaGiuridica(QStringLiteral("4"), 3, QStringLiteral("S"), QStringLiteral("SP")));
    EXPECT_TRUE(stato(3, 3, 5, "S").inizializzata && stato(3, 3, 5, "S").daCompilare);
    EXPECT_TRUE(stato(86, 3, 5, "S").obbligatorio);
    EXPECT_TRUE(stato(86, 3, 5, "S").esaminato);
    // Filing 1 has no S module, so nothing can clash and even the form refused above is accepted.
    EXPECT_TRUE(VerificaCambioFormaGiuridica(QStringLiteral("4"), 1, QStringLiteral("S"), QStringLiteral("SN")))
        << "a filing without the form";
}

TEST_F(Riquadri, ThePanelsOfTheOldListMissingFromTheNewOneAreNamed) {
    // Entry 0 of both lists is the empty record and must not be reported. Panel 5 stands only in
    // the old list, so it is the one named. No database row is involved, the two lists alone
    // decide.
    ListaRiquadri vecchia(2), nuova(1);
    vecchia[1].idRiquadro = 5;
    QString messaggio;
    ConfrontaListeRiquadri(vecchia, nuova, messaggio, QStringLiteral("S2"));
    EXPECT_EQ(messaggio.toStdString(), "Il Riquadro 5 Inatteso nel Modello S2, il Riquadro non verrà gestito.");
}

// A way the capital is held, a new legal form, and the notice expected: A, Q, or an empty text
// when the two agree.
struct Conversione {
    const char* nome;
    const char* quoteAzioni;
    const char* forma;
    const char* tipo;
};
void PrintTo(const Conversione& c, std::ostream* os) { *os << c.nome; }
class AvvisoFormaGiuridica : public Riquadri, public ::testing::WithParamInterface<Conversione> {};

TEST_P(AvvisoFormaGiuridica, NamesTheConversion) {
    praticaConINTS(GetParam().quoteAzioni);
    // The caption starts with a known word, so a label that was left alone can be told from one
    // that was written.
    ui::Label etichetta(nullptr, QStringLiteral("prima"));
    QString tipo;
    const bool scritto = funzioniGUI::SegnalaCambioFormaGiuridica(QString::fromLatin1(GetParam().forma), etichetta, tipo);
    EXPECT_EQ(tipo.toStdString(), GetParam().tipo);
    // The return value and the type must agree: true comes with a type, and false with an empty
    // one.
    EXPECT_EQ(scritto, !tipo.isEmpty());
    if (tipo == QLatin1String("A")) {
        EXPECT_TRUE(etichetta.caption().startsWith(QStringLiteral("È allegato Intercalare S in cui il capitale è suddiviso in quote.")));
    }
    if (tipo.isEmpty()) {
        EXPECT_EQ(etichetta.caption().toStdString(), "prima");
    }
}

// The lower-case q is read like Q. The unknown form ZZ is taken as one with shares, so against
// quotas it gives the same notice as SP. Q with SR agree, and nothing is written.
INSTANTIATE_TEST_SUITE_P(Casi, AvvisoFormaGiuridica,
                         ::testing::Values(Conversione{"QuoteToJointStock", "q", "SP", "A"},
                                           Conversione{"UnknownLegalFormCountsAsAzioni", "Q", "ZZ", "A"},
                                           Conversione{"AzioniToLimited", "A", "SR", "Q"},
                                           Conversione{"Agreeing", "Q", "SR", ""}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Riquadri, WithoutAnINTSThereIsNoNotice) {
    ui::Label etichetta(nullptr, QStringLiteral("prima"));
    QString tipo;
    // The current filing is the sample one, which has no S module, so a form that gave a notice
    // above gives none here. An empty legal form gives none either.
    EXPECT_FALSE(funzioniGUI::SegnalaCambioFormaGiuridica(QStringLiteral("SP"), etichetta, tipo));
    EXPECT_TRUE(tipo.isEmpty());
    EXPECT_FALSE(funzioniGUI::SegnalaCambioFormaGiuridica(QString(), etichetta, tipo));
}

TEST_F(Riquadri, TheFieldFlagsFollowTheBoundControls) {
    // Three records, of which the first keeps panel number 0 and the other two share number 2. A
    // control bound to panel 2 must reach index 1, the first match.
    riquadriModulo().assign(3, InfoRiquadro());
    riquadriModulo()[1].idRiquadro = 2;
    riquadriModulo()[2].idRiquadro = 2;  // twice: the lower index is the one
    ui::Form w(QStringLiteral("frm_Prova"));
    // The list has an entry but none is chosen, so it counts as empty.
    auto* lista = new ui::ComboBox(w.body(), ui::vbComboDropDownList);
    lista->addItem(QStringLiteral("UNO"));
    auto* data = new ui::DTPicker(w.body(), true);
    data->setValue(vb::Variant(QDate(2024, 1, 1)));
    ListaInfoControlli b(2);
    // The number after the field name is the panel. The list is bound to panel 2 and the date to
    // panel 0, so the date marks the first record and the list leaves index 1 without data.
    b[0] = {lista, {}, true, false, false, QStringLiteral("T"), QStringLiteral("A"), 2, 0};
    b[1] = {data, {}, true, false, false, QStringLiteral("T"), QStringLiteral("B"), 0, 0};
    ControllaRiqInizializ(b);
    EXPECT_FALSE(riquadriModulo()[1].datiCampi) << "a list without a choice holds nothing";
    EXPECT_TRUE(riquadriModulo()[0].datiCampi) << "a date";
    EXPECT_EQ(TrovaRiquadro(riquadriModulo(), 2), 1);
    // No record has panel 8. The box names control 1, the index in b, and the mark set by the
    // first pass is gone: the flags are cleared before the walk, and the walk ends at the control
    // whose panel is missing.
    b[1].coordY = 8;
    boxes->answer(ui::vbOK, QStringLiteral("La Lista Riquadri contiene degli errori! Riquadro 8 Non trovato! Infoncontrol N° 1"));
    ControllaRiqInizializ(b);
    EXPECT_FALSE(riquadriModulo()[0].datiCampi) << "reset, and the walk stopped";
    SvuotaListaRiquadri();
    // Emptying leaves one blank record and not a list of size zero.
    EXPECT_EQ(riquadriModulo().size(), 1u);
}

TEST_F(Riquadri, ATabStaysWhenOneOfItsPanelsIsToCompileAndTheChosenPanelComesToFront) {
    ui::Form w(QStringLiteral("frm_Prova"));
    auto* esterno = new ui::SSTab(w.body(), 3);
    esterno->setName(QStringLiteral("SSTab1"));
    // The second tab control lies on page 2 of the first, so reaching a panel on it means bringing
    // two tabs to the front.
    auto* interno = new ui::SSTab(esterno->page(2), 2);
    interno->setName(QStringLiteral("SSTab2"));
    ListaRiquadri lista(3);
    for (int i = 0; i < 3; ++i) {
        lista[i].idRiquadro = i + 1;
        lista[i].schede[0] = esterno;
        lista[i].indiceScheda[0] = -1;
        lista[i].numeroSchede = 1;
    }
    // Panels 1 and 2 share tab 1, one forbidden and one to compile, and the second is enough to
    // keep the tab. Panel 3 is alone on tab 2 and not to compile, so that tab goes.
    lista[0].numeroScheda[0] = 1;
    lista[0].vietato = true;
    lista[1].numeroScheda[0] = 1;
    lista[1].daCompilare = true;
    lista[2].numeroScheda[0] = 2;
    lista[2].schede[1] = interno;
    lista[2].indiceScheda[1] = -1;
    lista[2].numeroScheda[1] = 1;
    // Replaces the 1 set in the loop: panel 3 is reached through the outer tab first and then the
    // inner one, in the order of the two entries.
    lista[2].numeroSchede = 2;
    NascondiSchedeRiquadri(lista);
    EXPECT_TRUE(esterno->tabVisible(1)) << "a forbidden panel and one to compile";
    EXPECT_FALSE(esterno->tabVisible(2));
    // The second argument is a panel number, not an index in the list. No record has number 0, so
    // the front tab stays where it was; number 2, which stands at index 1, brings tab 1 to the
    // front.
    SelezionaSchedaRiquadro(lista, 0);
    EXPECT_EQ(esterno->tab(), 0);
    SelezionaSchedaRiquadro(lista, 2);
    EXPECT_EQ(esterno->tab(), 1);
    boxes->answer(ui::vbOK, QStringLiteral("Errore nel folder da caricare!"));
    SelezionaSchedaRiquadro(lista, 3);  // its tab is hidden
}

}  // namespace
