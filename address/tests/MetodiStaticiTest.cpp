// Street numbers and postcodes: the split of a typed number, the text of a
// stretch, the postcode of a row and the street-number conditions.

#include "address/MetodiStatici.h"
#include "address/clsIndirizzo.h"
#include "address/tests/IndirizzarioDiProva.h"

#include <gtest/gtest.h>

namespace {

using namespace Vavavuzidadevev;

// One typed number with the parts expected from it. numero stays text, so a run of digits too long
// for a 64-bit integer is still compared digit by digit.
struct Civico {
    const char* testo;
    const char* numero;
    const char* parita;
    const char* esponente;
    const char* colore;
};

// Supplies the parameter only. The plain TEST cases that share this name run on ::testing::Test
// and have no GetParam.
class Scomposizione : public ::testing::TestWithParam<Civico> {};

TEST_P(Scomposizione, GivesNumberParityExponentAndColour) {
    const Civico& c = GetParam();
    // Fresh strings for each row, because ScomponiCivico appends to esponente and a reused string
    // would carry the suffix of an earlier row.
    QString numero, parita, esponente, colore;
    MetodiStatici::ScomponiCivico(QString::fromUtf8(c.testo), numero, parita, esponente, colore);
    EXPECT_EQ(numero, c.numero) << c.testo;
    EXPECT_EQ(parita, c.parita) << c.testo;
    EXPECT_EQ(esponente, c.esponente) << c.testo;
    EXPECT_EQ(colore, c.colore) << c.testo;
}

// Digits count as the number only at the very start: " 5" and "A12" give no number and no parity,
// and their characters go to the exponent. "12/B ROSSO" splits into 12, P, B and R, the slash and
// the spaces being dropped. NERO alone leaves colour and exponent empty, yet after ROSSO it ends
// up in the exponent. Parity follows the last digit, so the twenty-digit number ending in 1 is D.
INSTANTIATE_TEST_SUITE_P(Civici, Scomposizione,
                         ::testing::Values(Civico{"12", "12", "P", "", ""}, Civico{"7B", "7", "D", "B", ""},
                                           Civico{"15 bis", "15", "D", "bis", ""}, Civico{"10 rosso", "10", "P", "", "R"},
                                           Civico{"10 ROSSO", "10", "P", "", "R"}, Civico{"10 NERO", "10", "P", "", ""},
                                           Civico{"3/12", "3", "D", "12", ""}, Civico{"12/B ROSSO", "12", "P", "B", "R"},
                                           Civico{" 5", "", "", "5", ""}, Civico{"A12", "", "", "A12", ""},
                                           Civico{"4 ROSSO NERO", "4", "P", "NERO", "R"},
                                           Civico{"98765432109876543211", "98765432109876543211", "D", "", ""},
                                           Civico{"9 è", "9", "D", "", ""}));

TEST(Scomposizione, AnEmptyNumberLeavesThePartsAsTheyWere) {
    QString numero = "n", parita = "p", esponente = "e", colore = "c";
    MetodiStatici::ScomponiCivico(QString(), numero, parita, esponente, colore);
    // One comparison covers all four strings: an empty input returns without clearing the outputs,
    // so callers must not read them as the parts of that input.
    EXPECT_EQ(numero + parita + esponente + colore, "npec");
    MetodiStatici::ScomponiCivico("3C", numero, parita, esponente, colore);
    EXPECT_EQ(esponente, "eC") << "the exponent is appended to";
}

TEST(Scomposizione, FiltraCaratterePassesUpperCasedLettersAndDigitsOnly) {
    for (const auto& [dato, atteso] : std::vector<std::pair<int16_t, int16_t>>{{'a', 'A'}, {'Z', 'Z'}, {'7', '7'}, {'/', 0}, {' ', 0}}) {
        // A copy, because FiltraCarattere rewrites its argument in place: 'a' becomes 'A', while a
        // rejected character such as '/' becomes 0.
        int16_t c = dato;
        MetodiStatici::FiltraCarattere(c);
        EXPECT_EQ(c, atteso) << dato;
    }
}

class Tratti : public prova::ConIndirizzario {
protected:
    // Selects literals without a FROM clause, so the single row holds just the fields under test
    // and depends on no stored street. The '|' between description and postcode keeps an empty
    // half visible, as in "tutti|".
    QString descrizione(const QString& colonne) {
        dao::DatabasePtr db = indirizzario.apri();
        dao::RecordsetPtr rs = db->openRecordset(QStringLiteral("SELECT ") + colonne, dao::dbOpenSnapshot);
        const QString d = MetodiStatici::DescrizioneCivici(*rs) + QLatin1Char('|') + MetodiStatici::CapIndirizzo(*rs);
        rs->close();
        db->close();
        return d;
    }
    // The arguments are pasted in as SQL, so text needs its own quotes and a missing value is
    // written Null. That lets a row tell Null from the empty string ''.
    static QString riga(const QString& dal, const QString& al, const QString& parita, const QString& espDal, const QString& espAl,
                        const QString& colore, const QString& arc, const QString& str, const QString& com) {
        return QStringLiteral("%1 AS arcNDal, %2 AS arcNAl, %3 AS arcParita, %4 AS arcEsponenteDal, %5 AS arcEsponenteAl, %6 AS arcColore, "
                              "%7 AS arcCAP, %8 AS strCAP, %9 AS comCAP")
            .arg(dal, al, parita, espDal, espAl, colore, arc, str, com);
    }
};

// The postcode is the first one filled in among stretch, street and municipality, and '' counts as
// missing just like Null: the third row skips two empty ones and takes 19017. A Null parity adds
// no word but its separating space stays, hence the leading blank in " dal 3 al 9 C".
TEST_F(Tratti, AreDescribedInWordsAndGiveTheNearestPostcode) {
    EXPECT_EQ(descrizione(riga("2", "40", "'P'", "Null", "Null", "Null", "Null", "'50122'", "Null")), "pari dal 2 al 40|50122");
    EXPECT_EQ(descrizione(riga("1", "15", "'D'", "'A'", "''", "'R'", "'50121'", "'50122'", "Null")), "dispari dal 1 A al 15 ROSSO|50121");
    EXPECT_EQ(descrizione(riga("3", "9", "Null", "Null", "'C'", "''", "''", "''", "'19017'")), " dal 3 al 9 C|19017");
    EXPECT_EQ(descrizione(riga("Null", "Null", "Null", "Null", "Null", "Null", "Null", "Null", "Null")), "tutti|");
}

TEST(FiltroCivico, WritesTheConditionsOfTheTypedNumberWithTheValuesBound) {
    clsIndirizzo i;
    // Without a street number there is nothing to restrict, so the fragment is empty and can be
    // added to a query as it is.
    EXPECT_TRUE(MetodiStatici::SqlFiltroCivico(i).vuoto());
    i.setCivico("12");
    SqlComposto sql = MetodiStatici::SqlFiltroCivico(i);
    EXPECT_EQ(sql.testoMostrato(), " AND (arcNDal IS NULL OR arcNDal <= 12) AND (arcNAl IS NULL OR arcNAl >= 12)"
                                   " AND (arcParita IS NULL OR arcParita = 'P')");
    // Same conditions as the shown text, with a marker for each value. The three values must stay
    // in marker order: lower bound, upper bound, parity.
    EXPECT_EQ(sql.istruzione(), " AND (arcNDal IS NULL OR arcNDal <= ?) AND (arcNAl IS NULL OR arcNAl >= ?)"
                                " AND (arcParita IS NULL OR arcParita = ?)");
    ASSERT_EQ(sql.valori().size(), 3);
    EXPECT_EQ(sql.valori()[0].toDouble(), 12.0);
    // A new number replaces the parts of the old one: 7 is odd, so parity turns to 'D', and B and
    // ROSSO each bring in their own conditions, which "12" did not have.
    i.setCivico("7B ROSSO");
    EXPECT_EQ(MetodiStatici::SqlFiltroCivico(i).testoMostrato(),
              " AND (arcNDal IS NULL OR arcNDal <= 7) AND (arcNAl IS NULL OR arcNAl >= 7) AND (arcParita IS NULL OR arcParita = 'D')"
              " AND (arcEsponenteDal IS NULL OR arcEsponenteDal <= 'B') AND (arcEsponenteDal IS NULL OR arcEsponenteAl >= 'B')"
              " AND (arcColore IS NULL OR arcColore = 'R')");
}

}  // namespace
