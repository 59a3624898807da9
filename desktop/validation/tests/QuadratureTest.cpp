// The squaring of shares, quotas and contributions, the kind of capital, the
// representatives, and the filing pre-checks that report them.

#include "desktop/validation/tests/Prove.h"

#include "desktop/validation/ControlliGeneraliPratica.h"
#include "desktop/validation/PuntiDiIngressoValidazione.h"
#include "desktop/validation/Quadrature.h"
#include "platform/com/Registro.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"

#include <gtest/gtest.h>

namespace prova {
namespace {

using namespace Quadrature;

// Every test starts from filing 1 with its default state of 20 and no forms, then adds just the
// rows its case needs through the helpers below. The helpers write straight to the tables with
// SQL, so the code under test reads what it would find in a real filing.
class Squadra : public Fixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the filing row belongs inside the transaction
        // that the fixture rolls back after the test.
        Fixture::SetUp();
        pratica(1, QStringLiteral("PROVA001"));
    }
    // Reads the state back from the table rather than from memory, so a test sees what a squaring
    // really stored. The filing starts at 20, which makes a later 10 or 15 proof of a write.
    int stato(long id = 1) {
        return valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}).toInteger();
    }
    // Last row key handed out. It is raised before use, so the first row gets 1, and both parte
    // and conferimento draw from it, so their keys do not repeat within a test. GoogleTest builds
    // a new fixture object per test, which restarts it at 0.
    long persone = 0;
    // A transferor or transferee of TA form 1: role, right, numerator, denominator (-1: Null).
    void parte(const char* ruolo, const char* diritto, long numeratore = -1, long denominatore = -1) {
        // Any negative value becomes Null, while 0 is stored as a real zero. That keeps "no
        // fraction given" (-1) apart from a zero denominator such as 3/0, which has its own case
        // in the table below.
        auto n = [](long v) { return v < 0 ? vb::Variant::null() : vb::Variant(v); };
        esegui(QStringLiteral("INSERT INTO MODULO_TA_CEDENTI_CESSIONARI (IDPersona, IDMODULO_TA, codiceTipoRuolo, codiceTipoDiritto, "
                              "frazioneNumeratore, frazioneDenominatore) VALUES (?, 1, ?, ?, ?, ?)"),
               {vb::Variant(++persone), QString::fromLatin1(ruolo), QString::fromLatin1(diritto), n(numeratore), n(denominatore)});
    }
    // Unlike parte, which always writes to TA form 1, this takes the form's id, because the tests
    // put contributions on INT P forms 4 and 5. The id must match the one given to modulo, or the
    // squaring of that form will not find the rows.
    void conferimento(long idModulo, const char* diritto, long numeratore = -1, long denominatore = -1) {
        auto n = [](long v) { return v < 0 ? vb::Variant::null() : vb::Variant(v); };
        esegui(QStringLiteral("INSERT INTO MODULO_INTP_CONFERIMENTI (IDConferimento, IDMODULO_INTP, TipoDiritto, InRagioneDiNum, "
                              "InRagioneDiDenom) VALUES (?, ?, ?, ?, ?)"),
               {vb::Variant(++persone), vb::Variant(idModulo), QString::fromLatin1(diritto), n(numeratore), n(denominatore)});
    }
    // INT S form 1 of filing 1 as base form, its capital and packages.
    void ints(const QString& forma, const char* capitale, const char* decimali, const char* quote = nullptr) {
        // The legal form goes on the filing, not on the INT S row, so this replaces the default SR
        // set by SetUp. Call the helper once per test: the form row and the capital row both use
        // the fixed id 1.
        esegui(QStringLiteral("UPDATE PRATICHE SET FormaGiuridica = ? WHERE IDPratica = 1"), {forma});
        modulo(1, 1, QStringLiteral("S"), 1, true, 1);
        // Capital is stored as text in two columns, whole part and decimals. When quote is left
        // out, QuoteAzioni is Null, meaning the kind of capital is still undecided and the code
        // under test has to determine it.
        esegui(QStringLiteral("INSERT INTO MODULO_INTS (idINTS, capitaleSociale, capitaleDecimali, QuoteAzioni) VALUES (1, ?, ?, ?)"),
               {QString::fromLatin1(capitale), QString::fromLatin1(decimali),
                quote ? vb::Variant(QString::fromLatin1(quote)) : vb::Variant::null()});
    }
    // Adds a package to INT S form 1. The nominal value is split into whole and decimal text like
    // the capital, and the caller picks the id so that a test can later update one package by
    // idPacchetto.
    void pacchetto(long id, const char* nominali, const char* decimali, const char* azioni = "") {
        esegui(QStringLiteral("INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS, nominali, nominaliDecimali, "
                              "numeroAzioni) VALUES (?, 1, ?, ?, ?)"),
               {vb::Variant(id), QString::fromLatin1(nominali), QString::fromLatin1(decimali), QString::fromLatin1(azioni)});
    }
};

// ---- fractions ------------------------------------------------------------------------

struct Parte {
    const char* ruolo;
    const char* diritto;
    long numeratore;
    long denominatore;
};
// One row of the table of fraction cases: the parties to insert, the expected result, and the
// reason, which is printed when the expectation fails.
struct CasoFrazioni {
    std::vector<Parte> parti;
    bool atteso;
    const char* perche;
};
class Frazioni : public Squadra, public ::testing::WithParamInterface<CasoFrazioni> {};

// The parties are inserted in the order listed, all on form 1, the same id the squaring is then
// asked about. An empty list leaves the table without rows for the form, which must count as
// squared.
TEST_P(Frazioni, TitlesAddUpToOneAndBareOwnershipToUsufruct) {
    Validazione::Contesto c(handle(), 1, true, false);
    for (const Parte& p : GetParam().parti) parte(p.ruolo, p.diritto, p.numeratore, p.denominatore);
    EXPECT_EQ(QuadraturaFrazioni(1, QStringLiteral("MODULO_TA_CEDENTI_CESSIONARI")), GetParam().atteso) << GetParam().perche;
}

// Titles must add up to 1 and bare ownership must equal usufruct. In the passing mixed case 01 and
// 05 give 1/2 + 1/2 = 1, and usufruct 02 and 14 give 1/4 + 1/4 = 1/2, equal to the 1/2 of bare
// ownership 05. With 02 at 1/3 the titles still make 1, but 1/3 differs from 1/2, so it fails.
// Adding 1/10 ten times in double precision gives 0.9999999999999999, which is why the sum is
// rounded before it is compared with 1.
INSTANTIATE_TEST_SUITE_P(
    Validazione, Frazioni,
    ::testing::Values(
        CasoFrazioni{{}, true, "no rows"},
        CasoFrazioni{{{"CD", "07", 1, 2}, {"CS", "99", 1, 3}}, true, "no right that counts"},
        CasoFrazioni{{{"CD", "01", -1, -1}, {"CS", "01", -1, -1}}, true, "rows without fractions count as whole"},
        CasoFrazioni{{{"CD", "01", 1, 2}, {"CD", "01", 1, 2}}, false, "no transferee"},
        CasoFrazioni{{{"CD", "01", 1, -1}, {"CS", "01", -1, -1}}, false, "half a fraction"},
        CasoFrazioni{{{"CD", "01", 3, 0}, {"CS", "01", -1, -1}}, true, "a zero denominator counts as whole"},
        CasoFrazioni{{{"CD", "01", 1, 10}, {"CD", "01", 1, 10}, {"CD", "01", 1, 10}, {"CD", "01", 1, 10}, {"CD", "01", 1, 10},
                      {"CD", "01", 1, 10}, {"CD", "01", 1, 10}, {"CD", "01", 1, 10}, {"CD", "01", 1, 10}, {"CD", "01", 1, 10},
                      {"CS", "23", -1, -1}},
                     true, "ten tenths, rounded to 10 decimals"},
        CasoFrazioni{{{"CD", "01", 1, 2}, {"CD", "05", 1, 2}, {"CD", "02", 1, 4}, {"CD", "14", 1, 4}, {"CS", "09", -1, -1}},
                     true, "bare ownership equal to usufruct"},
        CasoFrazioni{{{"CD", "01", 1, 2}, {"CD", "05", 1, 2}, {"CD", "02", 1, 3}, {"CS", "01", -1, -1}}, false,
                     "usufruct 1/3 against bare ownership 1/2"},
        CasoFrazioni{{{"CD", "01", 1, 2}, {"CS", "01", -1, -1}}, false, "titles of a half"}));

// The two rights 02 and 14 add up to 1/2 + 1/2 = 1, yet both are usufruct, so no title is there to
// make a whole and the result is false. The same form id with an unknown table name gives true,
// because there is nothing to square.
TEST_F(Squadra, ContributionsWithOnlyUsufructDoNotSquare) {
    Validazione::Contesto c(handle(), 1, true, false);
    conferimento(4, "02", 1, 2);
    conferimento(4, "14", 1, 2);
    EXPECT_FALSE(QuadraturaFrazioni(4, QStringLiteral("MODULO_INTP_CONFERIMENTI")));
    EXPECT_TRUE(QuadraturaFrazioni(4, QStringLiteral("ALTRA_TABELLA")));
}

// ---- the three squarings and the filing's state ----------------------------------------

TEST_F(Squadra, FailedSquaringsGiveTheirMessagesInOrderAndState10) {
    Validazione::Contesto c(handle(), 1, true, false);
    // Capital 1000 against a single package of 500 makes the first squaring fail. The kind of
    // capital is left Null on purpose, so that the last check can show it being filled in on the
    // way.
    ints(QStringLiteral("SR"), "1000", "0");
    pacchetto(1, "500", "0");
    modulo(1, 2, QStringLiteral("T"), 1, false, 2);
    // Half a title and no transferee, so the TA squaring fails as well. That shows a failed INT S
    // does not stop TA from being checked.
    parte("CD", "01", 1, 2);
    modulo(1, 3, QStringLiteral("P"), 4, false, 3, 1);
    // This usufruct alone would fail too, as the contributions test above shows. Its empty slot in
    // the list therefore means the INT P squaring was skipped, not that it passed.
    conferimento(4, "02", 1, 2);
    QStringList messaggi;
    EXPECT_FALSE(VerificaQuadrature(1, messaggi, false));
    // The list has a fixed size with one slot per check, and callers read messages by position:
    // slot 1 is INT S, slot 2 is TA, slot 3 is INT P. Slots without a finding hold an empty
    // string.
    ASSERT_EQ(messaggi.size(), 21);
    EXPECT_EQ(messaggi.mid(0, 4), (QStringList{QString(), QStringLiteral("Modulo S Quadratura di azioni/quote"),
                                               QStringLiteral("Modulo TA Quadratura di Cedente e/o Cessionario"), QString()}))
        << "INT P is not squared after a failure";
    EXPECT_EQ(stato(), 10);
    EXPECT_EQ(valore(QStringLiteral("SELECT QuoteAzioni FROM MODULO_INTS WHERE idINTS = 1")).toText(), QStringLiteral("Q"))
        << "the kind of capital of SR is stored";
}

TEST_F(Squadra, SquaringsThatPassGiveState15AndNoneLeaveTheStateAlone) {
    Validazione::Contesto c(handle(), 1, true, false);
    // The old entry stands for a list reused from an earlier run. It must be gone afterwards, or
    // stale messages would be reported again.
    QStringList messaggi{QStringLiteral("vecchio")};
    EXPECT_TRUE(VerificaQuadrature(1, messaggi, false));
    EXPECT_EQ(messaggi.at(0), QString());
    // With no forms there is nothing to square: the result is true, but the state stays 20 instead
    // of moving to 15.
    EXPECT_EQ(stato(), 20);
    modulo(1, 3, QStringLiteral("P"), 4, false, 3, 2, 0, 0);
    modulo(1, 4, QStringLiteral("P"), 5, false, 4, 3);
    conferimento(4, "01");
    // Form 5 holds nothing but usufruct, which would fail if it were squared. The result can be
    // true only because its kind 3 is left out, while form 4, with a title and no fraction, counts
    // as whole and passes.
    conferimento(5, "02");
    EXPECT_TRUE(VerificaQuadrature(1, messaggi, false)) << "an INT P of kind 3 is not squared";
    EXPECT_EQ(stato(), 15);
}

TEST_F(Squadra, CapitalAgainstPackagesInCurrency) {
    Validazione::Contesto c(handle(), 1, true, false);
    // The decimals "5" mean fifty hundredths, so the capital is 1000,50. The packages give 500,25
    // + 500,25 = 1000,50. Reading "5" as five hundredths would give 1000,05 and break the match.
    ints(QStringLiteral("SR"), "1000", "5");
    pacchetto(1, "500", "25");
    pacchetto(2, "500", "25");
    EXPECT_TRUE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QStringLiteral("EURO"), true, QStringLiteral("SR"), true))
        << "1000,50 on both sides";
    // Writing the decimals as "50" must give the same 1000,50, so both spellings are accepted.
    esegui(QStringLiteral("UPDATE MODULO_INTS SET capitaleDecimali = '50' WHERE idINTS = 1"));
    EXPECT_TRUE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QStringLiteral("EURO"), true, QStringLiteral("SR"), true));
    // The capital is now 1000,00 against 1000,50 in packages. The CO call passes with the same
    // amounts that the SR calls below reject, so the legal form decides it, not the sums.
    esegui(QStringLiteral("UPDATE MODULO_INTS SET capitaleDecimali = '0' WHERE idINTS = 1"));
    EXPECT_TRUE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QStringLiteral("EURO"), true, QStringLiteral("CO"), true))
        << "a consortium is not squared";
    // The expected box is set up before the call that raises it. The last argument of the squaring
    // is the silent flag: false shows this message, true gives the same result without a box. The
    // amounts appear without trailing zeros, 1000,5 for 1000,50.
    boxes->answer(ui::vbOK, QStringLiteral("Quadratura pacchetti quote/azioni non corretta!\rIl capitale sociale dichiarato nel "
                                           "modello (S) risulta pari a EURO 1000\rLa somma delle quote nel 'Modello S' è pari a "
                                           "EURO 1000,5"));
    EXPECT_FALSE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QStringLiteral("EURO"), true, QStringLiteral("SR"), false));
    EXPECT_FALSE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QStringLiteral("EURO"), true, QStringLiteral("SR"), true))
        << "silent: no box";
    boxes->answer(ui::vbOK, QStringLiteral("Modulo base non riconosciuto!"));
    EXPECT_FALSE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("XY"), QString(), true, QStringLiteral("SR"), true))
        << "an unknown base form is told also in silence";
    EXPECT_EQ(boxes->shown().last().request.title, QStringLiteral("function QuadraturaPacchettiAzionari"));
}

// Amounts beyond what can be counted (a nominal value of fifteen nines, or
// packages that add up beyond it): the squaring fails with its message in
// Italian, never an overflow.
TEST_F(Squadra, AnAmountTooLargeIsAFinding) {
    Validazione::Contesto c(handle(), 1, true, false);
    const QString troppo = QStringLiteral("Quadratura pacchetti quote/azioni non corretta!\r%1 supera l'importo massimo ammesso "
                                          "(EURO 922.337.203.685.477).");
    ints(QStringLiteral("SR"), "1000", "0");
    // 999.999.999.999.999 is above the limit of 922.337.203.685.477, so this one value is already
    // too large before anything is added.
    pacchetto(1, "999999999999999", "99");
    boxes->answer(ui::vbOK, troppo.arg(QStringLiteral("Il valore nominale delle quote")));
    EXPECT_FALSE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QStringLiteral("EURO"), true, QStringLiteral("SR"), false));
    EXPECT_FALSE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QStringLiteral("EURO"), true, QStringLiteral("SR"), true));
    // Each package is now 900.000.000.000.000, under the limit, but together they make
    // 1.800.000.000.000.000. The limit therefore has to hold for the running sum as well as for
    // each value.
    esegui(QStringLiteral("UPDATE MODULO_INTS_AZIONIQUOTE SET nominali = '900000000000000' WHERE idPacchetto = 1"));
    pacchetto(2, "900000000000000", "0");
    boxes->answer(ui::vbOK, troppo.arg(QStringLiteral("Il valore nominale delle quote")));
    EXPECT_FALSE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QStringLiteral("EURO"), true, QStringLiteral("SR"), false))
        << "their sum";
    // The packages still exceed the limit here, yet the message names the capital, so the capital
    // is examined before the packages.
    esegui(QStringLiteral("UPDATE MODULO_INTS SET capitaleSociale = '999999999999999' WHERE idINTS = 1"));
    boxes->answer(ui::vbOK, troppo.arg(QStringLiteral("Il capitale sociale dichiarato nel modello (S)")));
    EXPECT_FALSE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QStringLiteral("EURO"), true, QStringLiteral("SR"), false));
    // Three calls were not silent and one was, so three boxes prove that the silent call failed
    // without showing anything.
    EXPECT_EQ(boxes->shown().size(), 3);
}

TEST_F(Squadra, ShareCountsOfEveryPackage) {
    Validazione::Contesto c(handle(), 1, true, false);
    ints(QStringLiteral("SP"), "100", "0");
    // The ints helper does not set the number of shares, so it is added here. The packages must
    // then add up to 10 as well as matching the capital of 100.
    esegui(QStringLiteral("UPDATE MODULO_INTS SET nrAzioni = '10' WHERE idINTS = 1"));
    pacchetto(1, "50", "0", "5");
    pacchetto(2, "50", "0", "");
    boxes->answer(ui::vbOK, QStringLiteral("In una o più occorrenze dell'elenco soci manca la compilazione del numero azioni!"));
    EXPECT_FALSE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QString(), false, QStringLiteral("SP"), true))
        << "a package without its share count is told also in silence";
    esegui(QStringLiteral("UPDATE MODULO_INTS_AZIONIQUOTE SET numeroAzioni = '5' WHERE idPacchetto = 2"));
    // Now 5 + 5 = 10 shares and 50 + 50 = 100 of capital, so both comparisons hold. Raising the
    // declared number to 11 below breaks the share count alone.
    EXPECT_TRUE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QString(), false, QStringLiteral("SP"), true));
    esegui(QStringLiteral("UPDATE MODULO_INTS SET nrAzioni = '11' WHERE idINTS = 1"));
    EXPECT_FALSE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QString(), false, QStringLiteral("SP"), true));
    // The fifth argument says that the capital is in quotas. With it true, the mismatch of 11
    // against 10 is ignored and the nominal values alone decide.
    EXPECT_TRUE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QString(), true, QStringLiteral("SP"), true))
        << "quotas: no share count";
}

TEST_F(Squadra, MainWindowCarriesTheSquaringMark) {
    Validazione::Contesto c(handle(), 1, true, false);
    // The mark is written to panel 2 of the status bar StatusBar1 on the window MDIFrm, so the
    // test builds a window with exactly these names.
    ui::MdiForm principale(QStringLiteral("MDIFrm"));
    auto* barra = new ui::StatusBar(principale.body(), 2);
    barra->setName(QStringLiteral("StatusBar1"));
    barra->setPanelText(2, QStringLiteral("Pratica"));
    ints(QStringLiteral("SR"), "100", "0");
    pacchetto(1, "50", "0");
    EXPECT_FALSE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QString(), true, QStringLiteral("SR"), true));
    // The second failure checks that the mark is not added twice: the panel must read "Pratica"
    // followed by a single mark.
    EXPECT_FALSE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QString(), true, QStringLiteral("SR"), true));
    EXPECT_EQ(barra->panelText(2), QStringLiteral("PraticaQuadratura errata!"));
    esegui(QStringLiteral("UPDATE MODULO_INTS_AZIONIQUOTE SET nominali = '100'"));
    EXPECT_TRUE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QString(), true, QStringLiteral("SR"), true));
    // Clearing puts a space where the mark was, so the text does not return exactly to "Pratica".
    // Code comparing this panel's text has to allow for that.
    EXPECT_EQ(barra->panelText(2), QStringLiteral("Pratica "));
    EXPECT_FALSE(QuadraturaErrataSegnalata());
    // A squaring that ends early leaves the mark as it was: the packages of
    // a consortium (not squared), an unknown base form, a package without
    // its nominal value; neither mark nor clear.
    esegui(QStringLiteral("UPDATE MODULO_INTS_AZIONIQUOTE SET nominali = '50'"));
    // Sets the mark again so that the consortium call has something to leave in place. That call
    // returns true with the mark still showing, so a true result does not imply a cleared mark.
    EXPECT_FALSE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QString(), true, QStringLiteral("SR"), true));
    EXPECT_TRUE(QuadraturaErrataSegnalata());
    EXPECT_TRUE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QString(), true, QStringLiteral("CO"), true));
    EXPECT_TRUE(QuadraturaErrataSegnalata()) << "a consortium's packages are not squared";
    esegui(QStringLiteral("UPDATE MODULO_INTS_AZIONIQUOTE SET nominali = '100'"));
    // Clears the mark for the opposite check: the two calls that follow return false for an early
    // end, and the mark must stay off.
    EXPECT_TRUE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QString(), true, QStringLiteral("SR"), true));
    EXPECT_FALSE(QuadraturaErrataSegnalata());
    boxes->answer(ui::vbOK, QStringLiteral("Modulo base non riconosciuto!"));
    EXPECT_FALSE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("XY"), QString(), true, QStringLiteral("SR"), true));
    EXPECT_FALSE(QuadraturaErrataSegnalata()) << "an unknown base form";
    pacchetto(2, "", "0");
    boxes->answer(ui::vbOK, QStringLiteral("manca la compilazione del valore nominale azioni/quote!"));
    EXPECT_FALSE(QuadraturaPacchettiAzionari(1, 1, QStringLiteral("S"), QString(), true, QStringLiteral("SR"), true));
    EXPECT_FALSE(QuadraturaErrataSegnalata()) << "a package without its nominal value";
}

// The capital not declared while the packages carry nominal values is told
// also in silence, and the squaring goes on: its mismatch stays silent.
struct CapitaleNonDichiarato {
    // The base form's code passed to the squaring, the text of the expected box and its title. An
    // empty title means that the box carries the application's own title.
    const char* base;
    const char* testo;
    const char* titolo;
};
class CapitaleMancante : public Squadra, public ::testing::WithParamInterface<CapitaleNonDichiarato> {};

TEST_P(CapitaleMancante, IsToldAlsoInSilence) {
    Validazione::Contesto c(handle(), 1, true, false);
    ints(QStringLiteral("SR"), "0", "0");
    // Both the INT S row and the S1 row are written with a capital of zero whatever the parameter,
    // so the base code passed in is the one thing that differs between the two cases.
    esegui(QStringLiteral("INSERT INTO MODULO_S1 (IDMODULO_S1, capitaleSottoscritto, capitaleSottoscritto_decimali) VALUES (1, '0', '0')"));
    pacchetto(1, "50", "0");
    boxes->answer(ui::vbOK, QString::fromUtf8(GetParam().testo));
    EXPECT_FALSE(QuadraturaPacchettiAzionari(1, 1, QString::fromLatin1(GetParam().base), QStringLiteral("EURO"), true,
                                             QStringLiteral("SR"), true));
    // The undeclared capital counts as 0 against packages of 50, so the squaring also fails as a
    // mismatch. Exactly one box shows that the silent flag holds back the mismatch but not the
    // missing capital.
    ASSERT_EQ(boxes->shown().size(), 1) << "the mismatch that follows is silent";
    const QString titolo = QString::fromLatin1(GetParam().titolo);
    EXPECT_EQ(boxes->shown().first().request.title, titolo.isEmpty() ? ui::appTitle() : titolo);
}

// The last argument names each case after its base code, S or S1. GoogleTest needs these names to
// be unique and made of letters, digits or underscores, so a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(
    Basi, CapitaleMancante,
    ::testing::Values(CapitaleNonDichiarato{"S", "CAPITALE SOCIALE non dichiarato!\rTornare sulla scheda GENERALITA' e compilarlo", ""},
                      CapitaleNonDichiarato{"S1",
                                            "CAPITALE SOTTOSCRITTO non dichiarato!\rTornare alla compilazione del MODULO S1 di "
                                            "questa pratica scheda CAPITALE SOCIALE (8-9) e completarla",
                                            "manca CAPITALE SOTTOSCRITTO"}),
    [](const ::testing::TestParamInfo<CapitaleNonDichiarato>& i) { return std::string(i.param.base); });

// ---- the kind of capital ------------------------------------------------------------------

TEST_F(Squadra, KindOfCapitalIsStoredOnceAndAskedOnlyWhenAllowed) {
    Validazione::Contesto c(handle(), 1, true, false);
    int richieste = 0;
    // Stands in for the dialog that asks for the kind of capital: it counts the questions and
    // answers A. It captures a local by reference, so it may be called only while this test body
    // is running.
    puntiDiIngressoValidazione().sceltaQuoteAzioni = [&](QString& scelta) {
        ++richieste;
        scelta = QStringLiteral("A");
    };
    ints(QStringLiteral("SC"), "100", "0");
    int modo = 32;
    // Form SC cannot be decided without asking. With the last argument false the function returns
    // false and leaves the column Null, so a later interactive run can still ask.
    EXPECT_FALSE(DeterminaQuoteAzioni(QStringLiteral("SC"), 1, modo, false));
    EXPECT_EQ(richieste, 0) << "a silent validation asks nothing";
    EXPECT_TRUE(valore(QStringLiteral("SELECT QuoteAzioni FROM MODULO_INTS WHERE idINTS = 1")).isNull()) << "nothing stored";
    EXPECT_FALSE(DeterminaQuoteAzioni(QStringLiteral("SC"), 1, modo, true));
    EXPECT_EQ(richieste, 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT QuoteAzioni FROM MODULO_INTS WHERE idINTS = 1")).toText(), QStringLiteral("A"));
    // The result is true for quotas and false for shares. The stored A wins here even though SR on
    // its own gives quotas, as the call after the reset to Null shows.
    EXPECT_FALSE(DeterminaQuoteAzioni(QStringLiteral("SR"), 1, modo, true));
    EXPECT_EQ(richieste, 1) << "a stored kind is read, not decided again";
    esegui(QStringLiteral("UPDATE MODULO_INTS SET QuoteAzioni = NULL"));
    EXPECT_TRUE(DeterminaQuoteAzioni(QStringLiteral("SR"), 1, modo, true)) << "from T_INFO_TipoSocieta";
    esegui(QStringLiteral("UPDATE MODULO_INTS SET QuoteAzioni = NULL"));
    EXPECT_FALSE(DeterminaQuoteAzioni(QStringLiteral("ZZ"), 1, modo, true));
    EXPECT_EQ(valore(QStringLiteral("SELECT QuoteAzioni FROM MODULO_INTS WHERE idINTS = 1")).toText(), QStringLiteral("A"));
}

// ---- representatives -----------------------------------------------------------------------

TEST_F(Squadra, OneRepresentativePerPackageAndPerTransferSide) {
    Validazione::Contesto c(handle(), 1, true, false);
    ints(QStringLiteral("SR"), "100", "0");
    QStringList messaggi;
    pacchetto(1, "100", "0");
    // Two members of package 1 are both marked as representative, which breaks the rule of exactly
    // one.
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, Rappresentante) VALUES (1, 1, 'X')"));
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, Rappresentante) VALUES (2, 1, 'X')"));
    EXPECT_TRUE(VerificaRappresentanti(1, messaggi, 3)) << "panel 3 not initialised";
    // A panel is checked only once its state row says it is initialised. Until then the same two
    // representatives pass, as the call above shows.
    statoRiquadro(1, 1, QStringLiteral("S"), 3, true, false, true);
    statoRiquadro(1, 1, QStringLiteral("S"), 4, true, false, true);
    EXPECT_FALSE(VerificaRappresentanti(1, messaggi, 3));
    // Messages are read by position: 0 for the members' panel 3, 1 for the transfers' panel 4.
    // QList::value returns an empty string for a missing index, so a short list fails the
    // comparison instead of stopping the run.
    EXPECT_EQ(messaggi.value(0),
              QStringLiteral("Modello S / Elenco Soci: Deve esistere un solo Rappresentante per ogni Pacchetto Azionario"));
    // Transfer 1 has no persons at all and still passes, because its type 08 asks for no
    // representative. It stays in place during the later checks without affecting them.
    esegui(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, codiceTipoTrasferimento) VALUES (1, 1, '08')"));
    esegui(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, codiceTipoTrasferimento) VALUES (2, 1, '07')"));
    esegui(QStringLiteral("INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, codiceTipoRuolo, "
                          "Rappresentante) VALUES (1, 2, 'AV', 'X')"));
    EXPECT_TRUE(VerificaRappresentanti(1, messaggi, 4)) << "08 needs none, 07 the AV/SA side only";
    // Type 01 needs a representative on both sides. The one AV person that was enough for 07
    // leaves the DA/SP side empty, so the same rows now fail.
    esegui(QStringLiteral("UPDATE G_TRASFERIMENTI SET codiceTipoTrasferimento = '01' WHERE IDTrasferimento = 2"));
    EXPECT_FALSE(VerificaRappresentanti(1, messaggi, 4));
    EXPECT_TRUE(messaggi.value(1).endsWith(QStringLiteral("(DA/SP)")));
}

// ---- the pre-checks -------------------------------------------------------------------------

class PreControlli : public Squadra {
protected:
    // Runs all the pre-checks on filing 1 and returns the findings as "code description", in
    // report order, leaving the overall result in esito. Each call opens its own context and
    // starts a new report, so a test can change rows and call again without seeing earlier
    // findings.
    QStringList avvisi(bool interattivo = false) {
        Validazione::Contesto c(handle(), 1, true, interattivo);
        // The new report has to exist before the next line takes the document from the validation
        // state, because the checks write their findings into that document.
        xml::Node modulo = nuovoRapporto();
        xml::Document d = Validazione::stato().xmlValidazione;
        esito = ControlliGeneraliPratica::ControlliGeneraliPratica(1, d, d.documentElement(), interattivo);
        QStringList t;
        for (const xml::Node& a : d.selectNodes(QStringLiteral("/pratica/avviso")))
            t << a.getAttribute(QStringLiteral("codice_errore")) + QLatin1Char(' ') + a.getAttribute(QStringLiteral("descrizione_errore"));
        return t;
    }
    // Starts as true, so a test that expects false can pass only if the checks really returned it.
    bool esito = true;
};

TEST_F(PreControlli, SquaringAndRepresentativeMessagesBecomeFindings) {
    ints(QStringLiteral("SR"), "100", "0");
    pacchetto(1, "50", "0");
    // Package 1 has no members, so it has no representative either. None is as wrong as two, and
    // initialising panel 3 is what brings this second finding out.
    statoRiquadro(1, 1, QStringLiteral("S"), 3, true, false, true);
    EXPECT_EQ(avvisi(), (QStringList{QStringLiteral("ERR-01 Modulo S Quadratura di azioni/quote"),
                                     QStringLiteral("ERR-01 Modello S / Elenco Soci: Deve esistere un solo Rappresentante per "
                                                    "ogni Pacchetto Azionario")}));
    EXPECT_FALSE(esito);
}

TEST_F(PreControlli, StateOfTheAttachmentsAndTheDeedsOfINTS) {
    // There are no forms yet, so no squaring runs to overwrite the state that the test sets by
    // hand. The INT S form is added only after the two state checks.
    esegui(QStringLiteral("UPDATE PRATICHE SET Stato = 70 WHERE IDPratica = 1"));
    EXPECT_EQ(avvisi(), QStringList{QStringLiteral("ERR-02 Non tutti gli allegati per cui è prevista la firma digitale ne sono provvisti")});
    esegui(QStringLiteral("UPDATE PRATICHE SET Stato = 60 WHERE IDPratica = 1"));
    EXPECT_EQ(avvisi(), QStringList{QStringLiteral("ERR-03 Non sono presenti tutti i files da allegare")});
    esegui(QStringLiteral("UPDATE PRATICHE SET Stato = 20 WHERE IDPratica = 1"));
    modulo(1, 1, QStringLiteral("S"), 1, true, 1);
    esegui(QStringLiteral("INSERT INTO MODULO_INTS (idINTS, QuoteAzioni) VALUES (1, 'Q')"));
    esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_INTS, codiceAtto) VALUES (1, 1, '520')"));
    QString messaggio;
    // Opened only now because avvisi makes its own context on each call, while the checks below
    // call the function directly and need one around them.
    Validazione::Contesto c(handle(), 1, true, false);
    EXPECT_FALSE(ControlliGeneraliPratica::ControlloAttiElencoSoci(1, messaggio));
    EXPECT_EQ(messaggio, QStringLiteral("Incongruenza nella compilazione dei dati: Nel modello S è stato inserito un cod Atto "
                                        "508, 520, A19 o A25\rma non è stato compilato l'Elenco Soci."));
    esegui(QStringLiteral("UPDATE MODULO_INTS SET [508_confermaES] = '' WHERE idINTS = 1"));
    EXPECT_TRUE(ControlliGeneraliPratica::ControlloAttiElencoSoci(1, messaggio)) << "any confirmation, an empty one too";
    // Back to Null, so that the lower-case legal form is the only reason for the next check to
    // pass.
    esegui(QStringLiteral("UPDATE MODULO_INTS SET [508_confermaES] = NULL WHERE idINTS = 1"));
    esegui(QStringLiteral("UPDATE PRATICHE SET FormaGiuridica = 'sr' WHERE IDPratica = 1"));
    EXPECT_TRUE(ControlliGeneraliPratica::ControlloAttiElencoSoci(1, messaggio)) << "legal forms compared exactly";
    // The exact legal form is restored for the same reason: the deed code 999, which is not among
    // the four in the message, must be what makes the last check pass.
    esegui(QStringLiteral("UPDATE PRATICHE SET FormaGiuridica = 'SR' WHERE IDPratica = 1"));
    esegui(QStringLiteral("UPDATE G_ATTI SET codiceAtto = '999'"));
    EXPECT_TRUE(ControlliGeneraliPratica::ControlloAttiElencoSoci(1, messaggio));
}

TEST_F(PreControlli, FormCFNeedsOneOfItsFourPanels) {
    modulo(1, 1, QStringLiteral("E"), 8, true, 1);
    esegui(QStringLiteral("INSERT INTO MODULO_CF (IDMODULO_CF) VALUES (8)"));
    const QString cf = QStringLiteral("ERR-05 Nel modulo CF deve essere obbligatoriamente compilato almeno uno dei riquadri A, B, L, E");
    EXPECT_EQ(avvisi(), QStringList{cf}) << "no rule rows at all";
    // Gives the form a rule set with panel 8 and one field, Curatore. The field is still Null, so
    // having rules is not enough and the finding remains.
    regole({pannello(QStringLiteral("CTR149"), QStringLiteral("E"), 8, QStringLiteral("8 / CURATORE")),
            elemento(QStringLiteral("CTR149"), QStringLiteral("E"), 8, 10, QStringLiteral("MODULO_CF"), QStringLiteral("Curatore"),
                     QStringLiteral("F"))});
    EXPECT_EQ(avvisi(), QStringList{cf});
    // Filling the single field of panel 8 completes it. One completed panel satisfies the check,
    // so A, B and the others may stay empty.
    esegui(QStringLiteral("UPDATE MODULO_CF SET Curatore = 'BIANCHI'"));
    EXPECT_TRUE(avvisi().isEmpty());
    EXPECT_TRUE(esito);
}

// The outside pre-validation component of the test: refuses every filing.
class PrevalidazioneDiProva : public com::DispatchObject {
public:
    // Static because the registered factory creates the object and the test never holds it.
    // Nothing resets it between tests, so another test using this class would have to allow for
    // earlier calls.
    static inline int chiamate = 0;
    PrevalidazioneDiProva() {
        addMethod(QStringLiteral("PrevalidazioneDIAP"), [](com::Args& a) {
            // The method accepts exactly four arguments, so a change in how the program calls it
            // shows up here.
            com::checkArgs(a, 4, 4);
            ++chiamate;
            return vb::Variant(false);
        });
    }
};

TEST_F(PreControlli, FailedOutsidePreValidationIsAFinding) {
    com::registerClass(QStringLiteral("zelvoDIA.ClsValidazioneDIAP"), [] { return std::make_shared<PrevalidazioneDiProva>(); });
    // The filing is marked as a combined one, yet the component is not called while the flag is
    // off. Both the row and the flag are in place when the finding appears.
    esegui(QStringLiteral("INSERT INTO DIA_Pratiche (IDPratica) VALUES (1)"));
    EXPECT_TRUE(avvisi().isEmpty()) << "the component is not present";
    EXPECT_EQ(PrevalidazioneDiProva::chiamate, 0);
    globali().componenteDIAPresente = true;
    EXPECT_EQ(avvisi(), QStringList{QStringLiteral("ERR-DIAP La prevalidazione della pratica combinata non è stata superata")});
    EXPECT_FALSE(esito);
    EXPECT_EQ(PrevalidazioneDiProva::chiamate, 1);
    // The class registry is not part of the database, so the rollback does not undo the
    // registration and it has to be removed by hand.
    com::unregisterClass(QStringLiteral("zelvoDIA.ClsValidazioneDIAP"));
}

TEST_F(PreControlli, SilentRunAsksNothingAboutTheKindOfCapital) {
    int richieste = 0;
    puntiDiIngressoValidazione().sceltaQuoteAzioni = [&](QString& scelta) {
        ++richieste;
        scelta = QStringLiteral("Q");
    };
    ints(QStringLiteral("SC"), "100", "0");
    // The silent run must also leave the kind of capital unstored. Had it saved one, the
    // interactive run below would read it and the count would stay at 0 instead of reaching 1.
    avvisi(false);
    EXPECT_EQ(richieste, 0);
    avvisi(true);
    EXPECT_EQ(richieste, 1);
}

}  // namespace
}  // namespace prova
