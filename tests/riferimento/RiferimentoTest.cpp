// The municipalities, provinces and states of the shipped database: what the
// tables hold, the form of their names, and the checks and searches that read
// them (the tax code's place of birth, the municipality look-up).

#include "core/common/Globali.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "platform/ui/TextBox.h"
#include "platform/win/Profili.h"
#include "tests/support/UiTest.h"

#include <QRegularExpression>
#include <QSet>

#include <memory>

namespace {

// The database the build ships, opened read-only once for the suite.
class Riferimento : public uitest::UiTest {
protected:
    static void SetUpTestSuite() {
        // The build keys it with the password of the source tree's settings.
        const QString password = win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"), QString(),
                                                               QStringLiteral(ZELVO_SOURCE_DIR "/install/LIB/installazione.ini"));
        // If the settings lack the password, the default is empty and the connection string ends
        // at "pwd=".
        db = dao::openDatabase(QStringLiteral(ZELVO_DIST_DIR "/db/zelvo.mdb"), false, true, QStringLiteral(";pwd=") + password);
    }
    // The pointer is static, so it is released here and does not live on until the program's exit.
    static void TearDownTestSuite() {
        db->close();
        db.reset();
    }
    // Each test gets its own globals that point at the suite's shared database. A test may
    // therefore reset dbZelvo, as the one without a database does, and the next still finds db
    // open.
    void SetUp() override {
        UiTest::SetUp();
        g = std::make_unique<GlobaliDiProva>();
        (*g)->dbZelvo = db;
    }
    // Undoes SetUp in reverse: the globals go before the base fixture they were built on.
    void TearDown() override {
        g.reset();
        UiTest::TearDown();
    }

    // Returns the first field of each row as text, in the order of the query. No rows give an
    // empty list, on which value(0) is an empty string, so a missing record shows up as a failed
    // comparison and not as a crash.
    static QStringList colonna(const QString& sql, const dao::Params& valori = {}) {
        QStringList out;
        auto rs = db->openRecordset(sql, valori, dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) out << rs->fields(0).value().toText();
        return out;
    }
    // Takes the first row as given, with no test for the end: pass it queries that yield one, such
    // as Count(*).
    static long numero(const QString& sql, const dao::Params& valori = {}) {
        return db->openRecordset(sql, valori, dao::dbOpenSnapshot)->fields(0).value().toLong();
    }

    static dao::DatabasePtr db;
    std::unique_ptr<GlobaliDiProva> g;
};

dao::DatabasePtr Riferimento::db;

// ---- What the tables hold ------------------------------------------------------

TEST_F(Riferimento, EveryProvinceAndOnlyTheCurrentOnes) {
    const QStringList province = colonna("SELECT CODICE FROM TABELLA_PRV ORDER BY CODICE");
    // An exact count, to be changed together with the table when a province is created or
    // abolished.
    EXPECT_EQ(province.size(), 107);
    for (const char* sigla : {"AO", "BT", "FM", "MB", "RM", "SU", "VV"}) EXPECT_TRUE(province.contains(sigla)) << sigla;
    for (const char* abolita : {"CI", "OG", "OT", "VS", "FO", "PS"}) EXPECT_FALSE(province.contains(abolita)) << abolita;
    EXPECT_EQ(numero("SELECT Count(*) FROM TABELLA_PRV WHERE DESCRIZIONE IS NULL OR REGIONE IS NULL"), 0);
    // The accent of Forlì is stored as an apostrophe after a plain capital, the same form the test
    // of typed names relies on.
    EXPECT_EQ(colonna("SELECT DESCRIZIONE FROM TABELLA_PRV WHERE CODICE = 'FC'").value(0), "FORLI'-CESENA");
    EXPECT_EQ(numero("SELECT Count(*) FROM TABELLA_COM WHERE CODICEPV NOT IN (SELECT CODICE FROM TABELLA_PRV)"), 0)
        << "every current municipality lies in a current province";
}

TEST_F(Riferimento, TheCurrentMunicipalitiesAreAllOfThemAndTheCeasedOnesApart) {
    const long correnti = numero("SELECT Count(*) FROM TABELLA_COM");
    // A range and not a number, because mergers change the count of municipalities from one year
    // to the next.
    EXPECT_GE(correnti, 7800);
    EXPECT_LE(correnti, 8000);
    // The anchors make the whole code match: H501 passes, while a foreign code such as Z112 fails
    // on its letter.
    const QRegularExpression catastale(QStringLiteral("^[A-M]\\d{3}$"));
    for (const QString& codice : colonna("SELECT CODICE FROM TABELLA_COM")) ASSERT_TRUE(catastale.match(codice).hasMatch()) << codice.toStdString();
    EXPECT_GE(numero("SELECT Count(*) FROM TABELLA_COM_CESSATI"), 2000);
    EXPECT_EQ(numero("SELECT Count(*) FROM TABELLA_COM_CESSATI WHERE CODICE IN (SELECT CODICE FROM TABELLA_COM)"), 0)
        << "a code is either current or ceased";
    EXPECT_EQ(numero("SELECT Count(*) FROM TABELLA_COM WHERE CODICEISTAT IS NULL"), numero("SELECT Count(*) FROM TABELLA_COM WHERE CAP IS NULL"))
        << "only the municipalities newer than the statistics data lack both";
    EXPECT_LE(numero("SELECT Count(*) FROM TABELLA_COM WHERE CAP IS NULL"), 10);
    // Bardello merged with its neighbours: its code is ceased, the merger current.
    EXPECT_EQ(colonna("SELECT DESCRIZIONE FROM TABELLA_COM_CESSATI WHERE CODICE = 'A645'").value(0), "BARDELLO");
    EXPECT_EQ(colonna("SELECT CODICEPV FROM TABELLA_COM WHERE CODICE = 'M433'").value(0), "VA");
}

TEST_F(Riferimento, RomeAndMilanAnswerWithTheirPostcodeRanges) {
    struct Citta {
        const char* codice;
        const char* nome;
        const char* generico;
        // First and last postcode, both included. They are numbers without leading zeros, since
        // C++ would read 00118 as octal and reject the 8.
        int da, a;
    };
    for (const Citta& c : {Citta{"H501", "ROMA", "00100", 118, 199}, Citta{"F205", "MILANO", "20100", 20121, 20162}}) {
        EXPECT_EQ(colonna("SELECT DESCRIZIONE FROM TABELLA_COM WHERE CODICE = ?", {c.codice}).value(0), c.nome);
        EXPECT_EQ(colonna("SELECT CAP FROM TABELLA_COM WHERE CODICE = ?", {c.codice}).value(0), c.generico);
        QStringList attesi;
        // Pads to five digits, so 118 becomes "00118". Rome gets 82 codes (118 to 199) and Milan
        // 42 (20121 to 20162). The lists are compared whole, so a gap, an extra code or a
        // duplicate in the table fails; with equal lengths, the text order of the query is also
        // the numeric one.
        for (int n = c.da; n <= c.a; ++n) attesi << QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
        EXPECT_EQ(colonna("SELECT CAP FROM TABELLA_COM_CAP WHERE CODICE = ? ORDER BY CAP", {c.codice}), attesi) << c.nome;
    }
    EXPECT_EQ(colonna("SELECT CAP FROM TABELLA_COM_CAP WHERE CODICE = 'F206'"), QStringList{"98057"}) << "Milazzo has one";
    EXPECT_EQ(colonna("SELECT CAP FROM TABELLA_COM WHERE CODICE = 'F206'").value(0), "98057");
    EXPECT_EQ(numero("SELECT Count(*) FROM TABELLA_COM_CAP WHERE CODICE NOT IN (SELECT CODICE FROM TABELLA_COM)"), 0);
}

TEST_F(Riferimento, StatesCarryTheRegisterCodesAndTheirCadastralCodes) {
    EXPECT_EQ(colonna("SELECT DESCRIZIONE FROM TABELLA_STA WHERE CODICE = 'I'").value(0), "ITALIA");
    EXPECT_EQ(colonna("SELECT CODICECATASTALE FROM TABELLA_STA WHERE CODICE = 'D'").value(0), "Z112");
    EXPECT_EQ(colonna("SELECT CODICE FROM TABELLA_STA WHERE CODICECATASTALE = 'Z404'").value(0), "USA");
    EXPECT_GE(numero("SELECT Count(*) FROM TABELLA_STA"), 150);
    const QRegularExpression codice(QStringLiteral("^[A-Z]{1,3}$"));
    for (const QString& c : colonna("SELECT CODICE FROM TABELLA_STA")) EXPECT_TRUE(codice.match(c).hasMatch()) << c.toStdString();
    // Italy is left out because its places of birth carry municipal codes; every other state's
    // cadastral code must be listed among the foreign places.
    EXPECT_EQ(numero("SELECT Count(*) FROM TABELLA_STA WHERE CODICE <> 'I' AND CODICECATASTALE NOT IN "
                     "(SELECT CODICE FROM TABELLA_COM_ESTERI)"),
              0);
    // In this database's LIKE, # stands for one digit, so Z404 fits the pattern and Z40 does not.
    EXPECT_EQ(numero("SELECT Count(*) FROM TABELLA_COM_ESTERI WHERE CODICE NOT LIKE 'Z###'"), 0);
}

// Every name is in the form the clean-up of typed text leaves, so that the
// typed name finds it.
TEST_F(Riferimento, NamesAreStoredAsATypedNameIsCleanedUp) {
    for (const char* tabella : {"TABELLA_COM", "TABELLA_COM_CESSATI", "TABELLA_PRV", "TABELLA_STA", "TABELLA_COM_ESTERI"}) {
        for (const QString& nome : colonna(QStringLiteral("SELECT DESCRIZIONE FROM %1").arg(QLatin1String(tabella)))) {
            QString messaggio = QStringLiteral("-");
            // Cleaning a stored name must give the same name back, otherwise a user who types it
            // would search for a different text. The assertion stops at the first bad name instead
            // of reporting thousands.
            ASSERT_EQ(commonControlloInput::trasformaTesto(nome, messaggio), nome) << tabella << " " << nome.toStdString();
        }
    }
    struct Digitato {
        // UTF-16 literals bring the accents and the curly apostrophe to QString whatever encoding
        // the compiler uses for plain strings.
        const char16_t* testo;
        const char* provincia;
    };
    for (const Digitato& d : {Digitato{u"Forlì", "FC"}, Digitato{u"Cantù", "CO"}, Digitato{u"Città di Castello", "PG"},
                              Digitato{u"Reggio nell'Emilia", "RE"}, Digitato{u"Fénis", "AO"}, Digitato{u"Sant’Angelo Lodigiano", "LO"}}) {
        QString messaggio = QStringLiteral("-");
        const QString nome = commonControlloInput::trasformaTesto(QString::fromUtf16(d.testo), messaggio);
        // Comparing the whole list asks for exactly one match: a name not found gives an empty
        // list, and one found twice gives two entries.
        EXPECT_EQ(colonna("SELECT CODICEPV FROM TABELLA_COM WHERE DESCRIZIONE = ?", {nome}), QStringList{d.provincia})
            << nome.toStdString();
    }
}

// ---- The checks and searches that read them -----------------------------------------

// ROSSI MARIO, male, born on 10/12/1985, in the place of each code.
struct NatoA {
    const char* codice;
    const char* luogo;
    // The result expected from CheckCodFiscPer: 0 accepts the code, 4 refuses its place of birth.
    int esito;
};

class LuogoDiNascita : public Riferimento, public ::testing::WithParamInterface<NatoA> {};

// Puts one code through three checks that must agree. The first returns a number and the other two
// a bool, hence the comparison with esito == 0. "10121985" and QDate(1985, 12, 10) are the same
// day, written day first in the text.
TEST_P(LuogoDiNascita, APlaceOfBirthIsAnyCadastralCodeTheDatabaseKnows) {
    const NatoA& n = GetParam();
    EXPECT_EQ(commonCodiceFiscale::CheckCodFiscPer(n.codice, "ROSSI", "MARIO", "10121985", "M"), n.esito) << n.luogo;
    EXPECT_EQ(commonCodiceFiscale::verificaCFDatiAnagrafici(n.codice, "ROSSI", "MARIO", QDate(1985, 12, 10), "M", true), n.esito == 0)
        << n.luogo;
    EXPECT_EQ(commonCodiceFiscale::verificaCFEsterna(n.codice, "ROSSI", "MARIO"), n.esito == 0) << n.luogo;
    EXPECT_TRUE(boxes->shown().isEmpty()) << "an unknown place is refused without a message of its own";
}

// In RSSMRA85T10H501O, 85T10 is 10 December 1985, H501 the place and O the check letter, which has
// to be worked out again whenever the place changes. The homonym row writes the last two digits of
// A645 as letters, 4 as Q and 5 as R, which gives A6QR and another check letter.
INSTANTIATE_TEST_SUITE_P(Codici, LuogoDiNascita, ::testing::Values(
    NatoA{"RSSMRA85T10H501O", "Roma, current", 0},
    NatoA{"RSSMRA85T10A645A", "Bardello, ceased", 0},
    NatoA{"RSSMRA85T10A6QRH", "Bardello, homonym letters", 0},
    NatoA{"RSSMRA85T10Z112Z", "Germany", 0},
    NatoA{"RSSMRA85T10Z201Y", "a former protectorate", 0},
    NatoA{"RSSMRA85T10Z999S", "no such country", 4},
    NatoA{"RSSMRA85T10A000W", "no such municipality", 4}));

TEST_F(Riferimento, WithoutTheDatabaseThePlaceIsNotLookedUp) {
    (*g)->dbZelvo.reset();
    // The same code is refused with 4 when the database is there. Getting 0 here shows that the
    // rest of the code is in order and that the place alone caused the refusal.
    EXPECT_EQ(commonCodiceFiscale::CheckCodFiscPer("RSSMRA85T10Z999S", "ROSSI", "MARIO", "10121985", "M"), 0);
}

TEST_F(Riferimento, TheMunicipalityLookUpFillsRomeWithItsGenericPostcode) {
    ui::TextBox comune, provincia, cap;
    comune.setText("ROMA");
    provincia.setText("RM");
    commonCombo::RicercaComune(comune, provincia, &cap, false);
    EXPECT_EQ(comune.text().toStdString(), "ROMA");
    EXPECT_EQ(cap.text().toStdString(), "00100");

    // cap still holds Rome's 00100 at this point, so the second look-up must also overwrite what
    // it finds in the box.
    comune.setText("SAN TEODORO");
    provincia.setText("SS");
    commonCombo::RicercaComune(comune, provincia, &cap, false);
    EXPECT_EQ(cap.text().toStdString(), "07052") << "a name two provinces share, told apart by the province";
}

TEST_F(Riferimento, TheCheckOfAnAddressOffersOnlyCurrentMunicipalities) {
    ui::TextBox stato, provincia, comune;
    stato.setText("I");
    provincia.setText("VA");
    comune.setText("BARDELLO CON MALGESSO E BREGANO");
    EXPECT_TRUE(commonControlloInput::VerificaComune(&stato, provincia, comune, "Sede"));
    comune.setText("BARDELLO");
    // The answer is prepared after the first check, which is expected to pass without a message.
    // BARDELLO is ceased: accepted as a place of birth, it is refused in an address.
    boxes->answer(ui::vbOK, "Il comune BARDELLO, inserito nel riquadro Sede non è stato identificato");
    EXPECT_FALSE(commonControlloInput::VerificaComune(&stato, provincia, comune, "Sede"));
}

}  // namespace
