// Tax codes and VAT numbers: the formal checks, the agreement with the
// person's data and its messages, and the code of a new filing.

#include "core/common/commonCodiceFiscale.h"
#include "core/common/tests/Ambiente.h"

#include <gtest/gtest.h>

using namespace commonCodiceFiscale;

namespace {

// Valid codes computed independently: ROSSI MARIO M 10/12/1985 Roma (H501);
// BIANCHI ANNA F 05/03/1990 Milano (F205); FO IO M 01/01/2001 Torino (L219);
// D'ANGELO GIANFRANCO M 29/02/1964 L'Aquila (A345); DE LUCA MARIA GRAZIA F
// 31/07/1978 Napoli (F839); each also with homonym letters in place of digits.
const char* const kRossi = "RSSMRA85T10H501O";
// The last digit of the place, 1, is written as M, and the check character moves from O to G
// because it is computed over the letter now standing there.
const char* const kRossiOmocodia = "RSSMRA85T10H50MG";
// All seven digits are letters here: 85 becomes UR, 10 becomes ML and 501 becomes RLM.
const char* const kRossiOmocodiaTutte = "RSSMRAURTMLHRLMJ";
// A woman's day of birth has 40 added, so 5 March is written C45.
const char* const kBianchi = "BNCNNA90C45F205N";
const char* const kBianchiOmocodia = "BNCNNAVLCQRFNLRP";
// Names too short for their three places are filled with X: FO gives FOX and IO gives IOX.
const char* const kFo = "FOXIOX01A01L219F";
// The apostrophe is skipped. GIANFRANCO has more than three consonants, so the first, third and
// fourth are taken: G, F, R.
const char* const kDAngelo = "DNGGFR64B29A345H";
// Several words are read as one: DE LUCA gives DLC, and MARIA GRAZIA, with the consonants M, R, G,
// R, Z, gives MGR. Day 31 of a woman becomes 71.
const char* const kDeLuca = "DLCMGR78L71F839V";
const char* const kDeLucaOmocodia = "DLCMGR78L71F83VK";

class Formale : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(Formale, CheckCharacterOrCheckDigit) {
    EXPECT_EQ(verificaCodiceFiscale(QString::fromLatin1(GetParam().first)), GetParam().second) << GetParam().first;
}

// Blank input passes, outer blanks are cut, lower case is refused. Eleven digits are checked as a
// VAT number. For 0123456789 the digits in odd places add up to 20; those in even places, doubled
// and less 9 when above 9, add up to 23. The total 43 needs 7 to reach 50, so the last digit must
// be 7. Eleven zeros satisfy that sum and are refused all the same.
INSTANTIATE_TEST_SUITE_P(Tabella, Formale, ::testing::Values(
    std::pair{"", true}, std::pair{"   ", true},
    std::pair{kRossi, true}, std::pair{kRossiOmocodia, true}, std::pair{kRossiOmocodiaTutte, true},
    std::pair{kBianchi, true}, std::pair{kBianchiOmocodia, true}, std::pair{kFo, true}, std::pair{kDAngelo, true},
    std::pair{kDeLuca, true}, std::pair{kDeLucaOmocodia, true},
    std::pair{"  RSSMRA85T10H501O  ", true},
    std::pair{"RSSMRA85T10H501A", false}, std::pair{"rssmra85t10h501o", false}, std::pair{"RSSMRA85T10H501o", false},
    std::pair{"RSSMRA85T10H5 1O", false}, std::pair{"RSSMRA85T10H50MO", false} /* homonym letter, old check */,
    std::pair{"RSSMRA85T10H501", false}, std::pair{"RSSMRA85T10H501OO", false},
    std::pair{"01234567897", true}, std::pair{"12345678903", true}, std::pair{"00000000018", true},
    std::pair{"00000000190", true} /* a total multiple of 10 ends in 0 */, std::pair{"00000000191", false},
    std::pair{"01234567890", false}, std::pair{"00000000000", false}, std::pair{"0123456789A", false},
    std::pair{"A1234567897", false}, std::pair{" 01234567897", true}, std::pair{"1234567890", false}));

// Unlike verificaCodiceFiscale, this check does not trim and fails on an empty string, so a caller
// with an optional or padded field has to deal with that first.
TEST(PartitaIva, ElevenCharactersAsGiven) {
    EXPECT_TRUE(verificaPartitaIva("01234567897"));
    EXPECT_FALSE(verificaPartitaIva("01234567897 "));
    EXPECT_FALSE(verificaPartitaIva("01234567890"));
    EXPECT_FALSE(verificaPartitaIva(""));
    EXPECT_FALSE(verificaPartitaIva(kRossi));
}

struct Congruenza {
    const char* codice;
    // UTF-16, so that a row can hold an accented letter such as the one in "De Lùca".
    const char16_t* cognome;
    const char16_t* nome;
    // Day, month and four-digit year without separators, as in 10121985; empty when the date is
    // not given.
    const char* data;
    const char* sesso;
    // 0 when all agrees, 1 for the surname, 2 for the name, 3 for the birth date or the sex.
    int esito;
};

class Concordanza : public ::testing::TestWithParam<Congruenza> {};

TEST_P(Concordanza, CodeAgainstThePersonsData) {
    const Congruenza& c = GetParam();
    EXPECT_EQ(CheckCodFiscPer(c.codice, QString::fromUtf16(c.cognome), QString::fromUtf16(c.nome), c.data, c.sesso), c.esito)
        << c.codice;
}

// An empty date or sex is left out of the comparison, but a sex given alone still counts: day 10
// is a man's, so "F" without a date gives 3. MARIA and MARIO both give MRA, two consonants and the
// first vowel, so they cannot be told apart. The VAT number in the last row disagrees with both
// names, and the surname's 1 is what comes back.
INSTANTIATE_TEST_SUITE_P(Tabella, Concordanza, ::testing::Values(
    Congruenza{kRossi, u"ROSSI", u"MARIO", "10121985", "M", 0},
    Congruenza{kRossi, u"Rossi", u"Mario", "10121985", "m", 0},
    Congruenza{kRossi, u"ROSSI", u"MARIO", "", "", 0},
    Congruenza{kRossiOmocodiaTutte, u"ROSSI", u"MARIO", "10121985", "M", 0},
    Congruenza{kRossi, u"VERDI", u"MARIO", "10121985", "M", 1},
    Congruenza{kRossi, u"RUSSO", u"MARIA", "10121985", "M", 0} /* same letters: RSS, MRA */,
    Congruenza{kRossi, u"ROSSI", u"LUIGI", "10121985", "M", 2},
    Congruenza{kRossi, u"ROSSI", u"MARIO", "11121985", "M", 3},
    Congruenza{kRossi, u"ROSSI", u"MARIO", "10111985", "M", 3},
    Congruenza{kRossi, u"ROSSI", u"MARIO", "10121986", "M", 3},
    Congruenza{kRossi, u"ROSSI", u"MARIO", "10121985", "F", 3},
    Congruenza{kRossi, u"ROSSI", u"MARIO", "10121985", "X", 3},
    Congruenza{kRossi, u"ROSSI", u"MARIO", "", "F", 3},
    Congruenza{kRossi, u"ROSSI", u"MARIO", "10121985", "", 0},
    Congruenza{kBianchi, u"BIANCHI", u"ANNA", "05031990", "F", 0},
    Congruenza{kBianchi, u"BIANCHI", u"ANNA", "05031990", "M", 3},
    Congruenza{kBianchiOmocodia, u"BIANCHI", u"ANNA", "05031990", "F", 0},
    Congruenza{kFo, u"FO", u"IO", "01012001", "M", 0},
    Congruenza{kDAngelo, u"D'ANGELO", u"GIANFRANCO", "29021964", "M", 0},
    Congruenza{kDAngelo, u"D'ANGELO", u"GIANFRANCO", "29021965", "M", 3} /* no such day */,
    Congruenza{kDeLuca, u"DE LUCA", u"MARIA GRAZIA", "31071978", "F", 0},
    Congruenza{kDeLuca, u"De Lùca", u"Maria Grazia", "31071978", "F", 0},
    Congruenza{kDeLuca, u"DELUCA", u"MARIA", "31071978", "F", 2},
    Congruenza{"01234567897", u"ROSSI", u"MARIO", "", "", 1}));

class DatiAnagrafici : public prova::Ambiente {};

TEST_F(DatiAnagrafici, AValidCodeThatAgreesPasses) {
    EXPECT_TRUE(verificaCFDatiAnagrafici(kRossi, "ROSSI", "MARIO", QDate(1985, 12, 10), "M", true));
    EXPECT_TRUE(boxes->shown().isEmpty());
}

struct Rifiuto {
    const char* codice;
    const char* cognome;
    const char* nome;
    QDate nascita;
    const char* sesso;
    const char* messaggio;
};

// WithParamInterface is used instead of TestWithParam because the fixture already brings the test
// base class, and a second one would be ambiguous.
class RifiutiDatiAnagrafici : public prova::Ambiente, public ::testing::WithParamInterface<Rifiuto> {};

TEST_P(RifiutiDatiAnagrafici, EachRefusalHasItsMessage) {
    const Rifiuto& r = GetParam();
    boxes->answer(ui::vbOK);
    EXPECT_FALSE(verificaCFDatiAnagrafici(r.codice, r.cognome, r.nome, r.nascita, r.sesso, true));
    // An assertion that ends the test, since the lines below index the first box.
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].request.prompt.toStdString(), r.messaggio);
    EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "Controllo codice fiscale");
    // The mask keeps just the icon bits, so the kind of buttons does not affect the comparison.
    EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, ui::vbExclamation);
}

// The same rows with the last argument false: the refusal stays and only the box goes.
TEST_P(RifiutiDatiAnagrafici, SilentWithoutMessages) {
    const Rifiuto& r = GetParam();
    EXPECT_FALSE(verificaCFDatiAnagrafici(r.codice, r.cognome, r.nome, r.nascita, r.sesso, false));
    EXPECT_TRUE(boxes->shown().isEmpty());
}

// Each row spoils one thing. Missing data has its own messages, and a surname of blanks counts as
// missing. A wrong day and a wrong sex share one message, as the code holds both in the same two
// digits.
INSTANTIATE_TEST_SUITE_P(Tabella, RifiutiDatiAnagrafici, ::testing::Values(
    Rifiuto{kRossi, "  ", "MARIO", QDate(1985, 12, 10), "M", "Inserire il cognome relativo al codice fiscale RSSMRA85T10H501O"},
    Rifiuto{kRossi, "ROSSI", "", QDate(1985, 12, 10), "M", "Inserire il nome relativo al codice fiscale RSSMRA85T10H501O"},
    Rifiuto{kRossi, "ROSSI", "MARIO", QDate(1985, 12, 10), " ", "Inserire il sesso relativo al codice fiscale RSSMRA85T10H501O"},
    Rifiuto{kRossi, "VERDI", "MARIO", QDate(1985, 12, 10), "M", "Codice fiscale RSSMRA85T10H501O non congruente col cognome!"},
    Rifiuto{kRossi, "ROSSI", "LUIGI", QDate(1985, 12, 10), "M", "Codice fiscale RSSMRA85T10H501O non congruente col nome!"},
    Rifiuto{kRossi, "ROSSI", "MARIO", QDate(1985, 12, 11), "M",
            "Codice fiscale RSSMRA85T10H501O non congruente con la data di nascita e/o sesso!"},
    Rifiuto{kRossi, "ROSSI", "MARIO", QDate(1985, 12, 10), "F",
            "Codice fiscale RSSMRA85T10H501O non congruente con la data di nascita e/o sesso!"},
    Rifiuto{"RSSMRA85T10H501A", "ROSSI", "MARIO", QDate(1985, 12, 10), "M", "Codice fiscale errato."}));

// Neither date nor sex is passed, so only the check character, the surname and the name can make
// this fail.
TEST(CodiceEsterno, SurnameAndNameOnlyAfterTheFormalCheck) {
    EXPECT_TRUE(verificaCFEsterna(kRossi, "ROSSI", "MARIO"));
    EXPECT_TRUE(verificaCFEsterna(kBianchiOmocodia, "BIANCHI", "ANNA"));
    EXPECT_FALSE(verificaCFEsterna(kRossi, "ROSSI", "LUIGI"));
    EXPECT_FALSE(verificaCFEsterna(kRossi, "BIANCHI", "MARIO"));
    EXPECT_FALSE(verificaCFEsterna("RSSMRA85T10H501A", "ROSSI", "MARIO"));
    // A month letter that is no month: the date does not agree (3), which this check accepts.
    EXPECT_EQ(CheckCodFiscPer("RSSMRA85Z10H501O", "ROSSI", "MARIO", "", ""), 3);
}

struct Istante {
    QDateTime quando;
    const char* codice;
};

class CodicePratica : public prova::Ambiente, public ::testing::WithParamInterface<Istante> {};

// For 15 March at 14:05:09 the parts are 3, 15, N (the fourteenth letter), 05 and 09, giving
// 315N0509.
TEST_P(CodicePratica, MonthDayHourLetterMinutesSeconds) {
    orologio(GetParam().quando);
    EXPECT_EQ(CreaCodice().toStdString(), GetParam().codice);
}

// Month and hour take one character each, which keeps the code at eight. Months 10 to 12 are A to
// C; hours 1 to 23 are A to W, and midnight is X, so 00:30 on 2 December gives C02X3000.
INSTANTIATE_TEST_SUITE_P(Tabella, CodicePratica, ::testing::Values(
    Istante{QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9)), "315N0509"},
    Istante{QDateTime(QDate(2023, 12, 2), QTime(0, 30, 0)), "C02X3000"},
    Istante{QDateTime(QDate(2024, 1, 1), QTime(1, 0, 0)), "101A0000"},
    Istante{QDateTime(QDate(2024, 10, 31), QTime(23, 59, 59)), "A31W5959"},
    Istante{QDateTime(QDate(2025, 11, 9), QTime(12, 0, 1)), "B09L0001"},
    Istante{QDateTime(QDate(2025, 3, 15), QTime(14, 5, 9)), "315N0509"} /* no year in the code */));

}  // namespace
