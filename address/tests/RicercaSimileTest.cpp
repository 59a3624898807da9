// The similar-street search: candidates in score order for misspelt streets,
// the word list, the score expression, the levels and the dictionary.

#include "address/RicercaSimileDeque.h"
#include "address/clsIndirizzario.h"
#include "address/clsIndirizzi.h"
#include "address/clsIndirizzo.h"
#include "address/tests/IndirizzarioDiProva.h"

#include <gtest/gtest.h>

namespace {

using namespace Vavavuzidadevev;

// Offers two ways in: libro runs the whole search, while ricerca exposes its steps, such as the
// word list and the score, on the same open database.
class Simili : public prova::ConIndirizzario {
protected:
    void SetUp() override {
        // The base goes first, and ricerca receives the database only once libro has opened it. A
        // failed opening ends SetUp, and the test body is then not run.
        ConIndirizzario::SetUp();
        ASSERT_TRUE(libro.ApriIndirizzario());
        ricerca.setDbVavavuzidadevev(libro.database());
    }
    void TearDown() override {
        // Reverse order of SetUp: the book lets go of the database before the base fixture is torn
        // down.
        libro.ChiudiIndirizzario();
        ConIndirizzario::TearDown();
    }
    // livello works both ways: it goes in as the level to start from and comes back as the level
    // of the last pass, so callers must set it before every call.
    std::shared_ptr<clsIndirizzi> cerca(const QString& provincia, const QString& comune, const QString& strada, const QString& civico,
                                        int16_t& livello) {
        clsIndirizzo a;
        a.Init("I", provincia, comune, "", strada, civico, "");
        return libro.CercaIndirizziSimili(a, livello);
    }
    clsIndirizzario libro;
    RicercaSimileDeque ricerca;
};

// ---- misspelt streets ---------------------------------------------------------

struct Errata {
    const char* provincia;
    const char* comune;
    const char* digitata;
    // The spelling as stored, compared exactly, which is why one row expects two blanks in "VIA DE
    // TORNABUONI".
    const char* attesa;
};

// Simili already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StradaErrata : public Simili, public ::testing::WithParamInterface<Errata> {};

TEST_P(StradaErrata, ComesBackWithTheRightStreetFirst) {
    const Errata& e = GetParam();
    int16_t livello = 0;
    const auto candidati = cerca(e.provincia, e.comune, e.digitata, "12", livello);
    ASSERT_NE(candidati, nullptr);
    ASSERT_GE(candidati->Count(), 1) << e.digitata;
    // Item counts from 1, so this is the best candidate. The ones after it may be other streets.
    EXPECT_EQ(candidati->Item(1)->strada(), e.attesa) << e.digitata;
    EXPECT_EQ(livello, 0) << "found at the first level";
    // Unlike the street, the municipality is not matched by likeness: it must be exact for every
    // candidate, not just for the first.
    for (const auto& c : *candidati) {
        EXPECT_EQ(c->Stato(), "I");
        EXPECT_EQ(c->frazione(), "");
        EXPECT_EQ(c->comune(), e.comune);
    }
}

// A row may combine errors: "VIA CALZAIOLI" lacks both a letter and the article, and "VIA CAVUR"
// also lacks the first name. They still match because each word is scored on its own against the
// stored name.
INSTANTIATE_TEST_SUITE_P(
    Strade, StradaErrata,
    ::testing::Values(
        // A letter left out, doubled, swapped or wrong, at the end, inside or at the start of a word.
        Errata{"FI", "FIRENZE", "VIA DEI CALZAIOLI", "VIA DEI CALZAIUOLI"}, Errata{"FI", "FIRENZE", "VIA CALZAIOLI", "VIA DEI CALZAIUOLI"},
        Errata{"FI", "FIRENZE", "VIA GHIBELINA", "VIA GHIBELLINA"}, Errata{"FI", "FIRENZE", "VIA NAZZIONALE", "VIA NAZIONALE"},
        Errata{"FI", "FIRENZE", "VIA CAVUR", "VIA CAMILLO CAVOUR"}, Errata{"FI", "FIRENZE", "VIA DEI SERVII", "VIA DEI SERVI"},
        Errata{"FI", "FIRENZE", "VIA GUICCIARDIN", "VIA GUICCIARDINI"}, Errata{"FI", "FIRENZE", "VIA MASSACCIO", "VIA MASACCIO"},
        Errata{"FI", "FIRENZE", "VIA ARETTINA", "VIA ARETINA"}, Errata{"FI", "FIRENZE", "VIA BOLOGNESSE", "VIA BOLOGNESE"},
        // An article left out, an apostrophe left out.
        Errata{"FI", "FIRENZE", "PIAZZA SIGNORIA", "PIAZZA DELLA SIGNORIA"},
        Errata{"FI", "FIRENZE", "VIA DE TORNABUONI", "VIA DE  TORNABUONI"},
        Errata{"PI", "PISA", "BORGO STRETO", "BORGO STRETTO"}));

TEST_F(Simili, TheStretchesThatHoldTheTypedNumberComeFirst) {
    int16_t livello = 0;
    const auto candidati = cerca("FI", "FIRENZE", "VIA DEI CALZAIOLI", "12", livello);
    ASSERT_NE(candidati, nullptr);
    ASSERT_GE(candidati->Count(), 4);
    // All four rows belong to one street and so tie on the word part of the score, leaving the
    // number terms to decide. Those add up to at most 4+3+2+1 = 10, whereas the weakest word match
    // is worth 100*10 = 1000, so a fitting number cannot lift a street with no word match above
    // one that has it.
    QStringList civici;
    for (long i = 1; i <= 4; ++i) {
        EXPECT_EQ(candidati->Item(i)->strada(), "VIA DEI CALZAIUOLI");
        civici << candidati->Item(i)->civico();
    }
    // The even stretches hold 12 and its parity (-5), the odd ones only the number (-4).
    EXPECT_TRUE(civici[0].startsWith("pari") && civici[1].startsWith("pari")) << civici.join(", ").toStdString();
    EXPECT_TRUE(civici[2].startsWith("dispari") && civici[3].startsWith("dispari")) << civici.join(", ").toStdString();
    // Looked up anywhere in the list, since both even stretches score the same and their mutual
    // order is not fixed.
    EXPECT_TRUE(civici.contains("pari dal 2 al 118 ROSSO"));
    EXPECT_EQ(candidati->Item(1)->cap(), "50122");
}

TEST_F(Simili, AStreetWithoutStretchesIsOfferedForEveryNumber) {
    int16_t livello = 0;
    const auto candidati = cerca("FI", "FIRENZE", "VIA PANZANI", "", livello);
    ASSERT_NE(candidati, nullptr);
    ASSERT_GE(candidati->Count(), 1);
    EXPECT_EQ(candidati->Item(1)->strada(), "VIA PANZANI");
    // With no stretch the bounds are Null, which the description renders as "tutti" and the score
    // treats as a number that fits.
    EXPECT_EQ(candidati->Item(1)->civico(), "tutti");
    EXPECT_EQ(candidati->Item(1)->cap(), "50123");
}

// ---- levels -----------------------------------------------------------------------

TEST_F(Simili, LevelsRunUpwardsAndReadBackTheLevelOfTheLastPass) {
    // The odd starting value shows that livello is left alone: an empty street gives an empty
    // list, not a null pointer, and no level is tried.
    int16_t livello = 5;
    auto c = cerca("FI", "FIRENZE", "", "", livello);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Count(), 0);
    EXPECT_EQ(livello, 5) << "an empty street runs no pass";
    // The same misspelling is found from level 0, but a search started at 20 returns nothing and
    // leaves livello there.
    livello = 20;
    c = cerca("FI", "FIRENZE", "VIA DEI CALZAIOLI", "", livello);
    EXPECT_EQ(c->Count(), 0);
    EXPECT_EQ(livello, 20);
    // With no street to find in that municipality, each empty pass moves on to the next level
    // until 20 ends the search.
    livello = 0;
    c = cerca("XX", "COMUNE SENZA STRADE", "VIA ROMA", "", livello);
    EXPECT_EQ(c->Count(), 0);
    EXPECT_EQ(livello, 20) << "every level up to 20 ran";
    // The search begins at the level given and does not go back to 0; it stops at the first level
    // that yields rows.
    livello = 3;
    c = cerca("FI", "FIRENZE", "VIA DEI CALZAIOLI", "", livello);
    ASSERT_GE(c->Count(), 1);
    EXPECT_EQ(livello, 3) << "the first pass found rows";
}

TEST_F(Simili, ProvinceFOSearchesEveryProvinceAndOtherCodesAreExact) {
    int16_t livello = 0;
    // "FO" lifts the restriction on the province, so the row found in FI is accepted; the
    // municipality still applies.
    auto c = cerca("FO", "FIRENZE", "VIA NAZZIONALE", "", livello);
    ASSERT_GE(c->Count(), 1);
    EXPECT_EQ(c->Item(1)->provincia(), "FI");
    // The code is compared with its letter case: "fo" is taken as an ordinary province, matches no
    // row, and the search climbs from 18 to 20.
    livello = 18;
    c = cerca("fo", "FIRENZE", "VIA NAZZIONALE", "", livello);
    EXPECT_EQ(c->Count(), 0);
    EXPECT_EQ(livello, 20);
}

// ---- words, scores and the dictionary ------------------------------------------------

TEST_F(Simili, TheWordListDropsTheFirstStreetTypeAbbreviationsAndEmptyWords) {
    // A street type on its own leaves a list holding one empty word, not an empty list, so users
    // of the result must cope with "".
    EXPECT_EQ(ricerca.EstraiParole("VIA"), QStringList{""});
    EXPECT_EQ(ricerca.EstraiParole("VIA DELL'ORTO"), (QStringList{"DELL", "ORTO"}));
    EXPECT_EQ(ricerca.EstraiParole("VIA NUOVA DE' CACCINI"), (QStringList{"NUOVA", "DE", "CACCINI"}));
    // "S." is dropped as an abbreviation and the double blank makes no empty word.
    EXPECT_EQ(ricerca.EstraiParole("via S. MARIA  NOVELLA"), (QStringList{"MARIA", "NOVELLA"}));
    // Only a street type is removed from the front: DELLA is not one and stays.
    EXPECT_EQ(ricerca.EstraiParole("DELLA SIGNORIA"), (QStringList{"DELLA", "SIGNORIA"}));
}

TEST_F(Simili, TheScoreCountsEverySatisfiedConditionAsMinusItsWeight) {
    clsIndirizzo a;
    a.Init("I", "FI", "FIRENZE", "", "VIA CALZAIUOLI", "12/B ROSSO", "");
    const SqlComposto e = ricerca.SqlValutazioneSomiglianza(a, ricerca.EstraiParole(a.strada()), 0);
    // Expected text for number 12, exponent B, colour R and parity P. The five word tests run from
    // the whole name (50) down to the word found anywhere (10), and several can hold at once,
    // adding up. The shown text leaves out the minus sign that the instruction puts before each
    // condition.
    EXPECT_EQ(e.testoMostrato(),
              "(10000*(strNomeAbbreviato LIKE '*VIA CALZAIUOLI*')+100*((50*(strNome = 'CALZAIUOLI')+40*(strNome LIKE '* CALZAIUOLI *')"
              "+30*(strNome LIKE '* CALZAIUOLI*')+20*(strNome LIKE '*CALZAIUOLI *')+10*(strNome LIKE '*CALZAIUOLI*')))"
              "+4*((arcNDal <= 12 AND arcNAl >= 12) OR arcNDal IS NULL)+3*(arcColore = 'R')"
              "+2*((arcEsponenteDal <= 'B' AND arcEsponenteAl >= 'B') OR arcEsponenteDal IS NULL)+1*((arcParita = 'P') OR arcParita IS NULL))");
    EXPECT_TRUE(e.istruzione().startsWith("(10000*-(strNomeAbbreviato LIKE ?)+100*((50*-(strNome = ?)+40*-(strNome LIKE ?)"));
    EXPECT_FALSE(e.istruzione().contains("CALZAIUOLI")) << "the typed words are bound, never written";
    // "B" has no leading digits, so it is all exponent: the tests on number and parity vanish
    // while the exponent test remains.
    a.setCivico("B");
    const QString senzaNumero = ricerca.SqlValutazioneSomiglianza(a, ricerca.EstraiParole(a.strada()), 0).testoMostrato();
    EXPECT_FALSE(senzaNumero.contains("arcNDal <=") || senzaNumero.contains("arcParita =")) << "no leading digits: no number, no parity";
    EXPECT_TRUE(senzaNumero.contains("arcEsponenteDal <= 'B'"));

    // Evaluated by the database for the street itself: every word condition but the whole-name one, and the stretch terms.
    dao::RecordsetPtr rs = libro.database()->openRecordset(
        QStringLiteral("SELECT ") + e.istruzione() +
            " AS somiglianza FROM VistaIndirizzario WHERE strNome = 'DEI CALZAIUOLI' AND arcParita = 'P' AND arcColore = 'R'",
        e.valori(), dao::dbOpenSnapshot);
    ASSERT_FALSE(rs->eof());
    // "DEI CALZAIUOLI" has a blank before the word and none after it, so only the tests worth 30
    // and 10 hold, giving -4000. "VIA CALZAIUOLI" is not in the abbreviated name, so the 10000
    // term adds nothing. Number, colour, exponent and parity all fit and bring the total to -4010;
    // the lower the score, the better the match.
    EXPECT_EQ(rs->fields()[0].value().toLong(), -100 * (30 + 10) - 4 - 3 - 2 - 1);
    rs->close();
}

TEST_F(Simili, AWordTypedTwiceCountsOnceAndAnUnknownWordIsReplacedByItsNeighbours) {
    clsIndirizzo a;
    a.Init("I", "FI", "FIRENZE", "", "VIA SERVI SERVI", "", "");
    // Without the merging of repeated words, a word typed twice would weigh double in the score.
    QString t = ricerca.SqlValutazioneSomiglianza(a, ricerca.EstraiParole(a.strada()), 0).testoMostrato();
    EXPECT_EQ(t.count("strNome = 'SERVI'"), 1) << t.toStdString();
    a.setStrada("VIA CALZAIOLI");
    // The unknown word itself is not scored at all; its dictionary neighbours stand in its place,
    // which is how the right spelling gets into the expression.
    t = ricerca.SqlValutazioneSomiglianza(a, ricerca.EstraiParole(a.strada()), 0).testoMostrato();
    EXPECT_FALSE(t.contains("strNome = 'CALZAIOLI'")) << "a word the dictionary lacks";
    EXPECT_TRUE(t.contains("strNome = 'CALZAIUOLI'")) << t.toStdString();
    a.setStrada("VIA SERVI");
    // SERVI is in the dictionary and is scored as typed at level 0. From a higher level its
    // neighbours replace it, widening the search when the typed word led nowhere.
    t = ricerca.SqlValutazioneSomiglianza(a, ricerca.EstraiParole(a.strada()), 2).testoMostrato();
    EXPECT_FALSE(t.contains("strNome = 'SERVI'")) << "at level 2 every word is replaced by its neighbours";
}

TEST_F(Simili, NeighboursLieTheLevelsPlacesAwayAndTheDictionaryNeverChanges) {
    // Taken before the first lookup, so that the count at the end covers every CercaSimile call
    // and the full search.
    const QString prima = indirizzario.valore("SELECT Count(*) FROM Dizionario");
    const std::optional<QStringList> vicini = ricerca.CercaSimile("CALZAIOLI", 1);
    ASSERT_TRUE(vicini.has_value());
    EXPECT_TRUE(vicini->contains("CALZAIUOLI")) << vicini->join(",").toStdString();
    EXPECT_LE(vicini->size(), 4);
    const QString primaParola = indirizzario.valore("SELECT parola FROM Dizionario ORDER BY parola");
    // "A" sorts ahead of the whole dictionary, so neighbours exist on one side only, beginning
    // with the first word.
    const std::optional<QStringList> inCima = ricerca.CercaSimile("A", 1);
    ASSERT_TRUE(inCima.has_value());
    EXPECT_LT(inCima->size(), 4) << "nothing sorts before it";
    EXPECT_TRUE(inCima->contains(primaParola));
    const std::optional<QStringList> presente = ricerca.CercaSimile("SERVI", 1);
    ASSERT_TRUE(presente.has_value());
    EXPECT_FALSE(presente->contains("SERVI")) << "a word the dictionary holds is not added twice";
    // The comparison also requires the optional to hold a value: a blank word yields an empty
    // list, not a missing result.
    EXPECT_EQ(ricerca.CercaSimile(" ", 3), QStringList{}) << "a blank word has no neighbours";
    int16_t livello = 0;
    cerca("FI", "FIRENZE", "VIA KAVOUR ZZZZ", "", livello);
    EXPECT_EQ(indirizzario.valore("SELECT Count(*) FROM Dizionario"), prima);
    // Checks the looked-up words by name as well, since an equal count alone would miss one word
    // added and another removed.
    EXPECT_EQ(indirizzario.valore("SELECT Count(*) FROM Dizionario WHERE parola IN ('CALZAIOLI', 'A', 'KAVOUR', 'ZZZZ')"), "0");
}

}  // namespace
