// The address class: exact matches, the refusals with their reasons, the
// exact check, the copy, the version, late binding, the error report and the
// values that reach the database only as bound values.

#include "address/Libreria.h"
#include "address/clsIndirizzario.h"
#include "address/clsIndirizzo.h"
#include "address/tests/IndirizzarioDiProva.h"
#include "platform/win/Sistema.h"
#include "tests/support/FreshDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Vavavuzidadevev;

// The refusal messages end with this text whatever their reason, so the tests add it to each
// expected reason.
const QString kEsitoPositivo = QStringLiteral(" Il controllo di vavavuzidadevev e' eseguito con esito positivo");

// Plain strings in the order of Init's arguments, so that a case can be written as one braced row.
struct Parti {
    const char* stato;
    const char* provincia;
    const char* comune;
    const char* frazione;
    const char* strada;
    const char* civico;
    const char* cap;
};

// The literals are read as UTF-8, which keeps accented letters intact.
void inizializza(clsIndirizzo& a, const Parti& p) {
    a.Init(QString::fromUtf8(p.stato), QString::fromUtf8(p.provincia), QString::fromUtf8(p.comune), QString::fromUtf8(p.frazione),
           QString::fromUtf8(p.strada), QString::fromUtf8(p.civico), QString::fromUtf8(p.cap));
}

// Joins all seven parts into one text, so a single comparison covers them and a failure shows the
// whole address.
QString partiDi(const clsIndirizzo& a) {
    return QStringList{a.Stato(), a.provincia(), a.comune(), a.frazione(), a.strada(), a.civico(), a.cap()}.join(QLatin1Char('|'));
}

// Must keep the order and separator of the overload above, since the two results are compared with
// each other.
QString partiDi(const Parti& p) {
    return QStringList{p.stato, p.provincia, p.comune, p.frazione, p.strada, p.civico, p.cap}.join(QLatin1Char('|'));
}

class Indirizzo : public prova::ConIndirizzario {};

// ---- exact matches ----------------------------------------------------------

class Esatto : public prova::ConIndirizzario, public ::testing::WithParamInterface<Parti> {};

// An address that matches exactly is accepted without the event and with its parts unchanged. The
// object is first refused on purpose, so that the case can also show what a later success does to
// the old message.
TEST_P(Esatto, IsNormalisedAsItStandsWithoutAWindow) {
    clsIndirizzo a;
    // State "F" is foreign, the quickest way to a refusal with a message.
    a.Init("F", "", "", "", "", "", "");
    a.Normalizza();
    ASSERT_EQ(a.StatoVavavuzidadevev(), NON_NORMALIZZABILE);
    const QString messaggio = a.MessaggioErrore();
    inizializza(a, GetParam());
    int eventi = 0;
    a.onMostrandoAlternative = [&] { ++eventi; };
    a.Normalizza();
    EXPECT_EQ(a.StatoVavavuzidadevev(), NORMALIZZATO) << partiDi(GetParam()).toStdString();
    EXPECT_EQ(partiDi(a), partiDi(GetParam()));
    EXPECT_EQ(a.MessaggioErrore(), messaggio) << "the earlier reason stays";
    EXPECT_EQ(eventi, 0);
    // The exact check alone must agree with the result of Normalizza.
    a.Verifica();
    EXPECT_EQ(a.StatoVavavuzidadevev(), NORMALIZZATO);
}

// Each row must come back exactly as written, so "fi" is not turned into "FI". The postcode goes
// with the stretch of numbers: in VIA GHIBELLINA number 100 has 50121 while 7 ROSSO has 50122.
INSTANTIATE_TEST_SUITE_P(
    Indirizzi, Esatto,
    ::testing::Values(Parti{"I", "FI", "FIRENZE", "", "VIA DEI CALZAIUOLI", "12", "50122"},
                      // Without a street number: province, municipality, street and postcode.
                      Parti{"I", "FI", "FIRENZE", "", "VIA DEI CALZAIUOLI", "", "50122"},
                      // Letter case does not count.
                      Parti{"I", "fi", "firenze", "", "via dei calzaiuoli", "7", "50122"},
                      // An apostrophe typed where the abbreviated name has a blank.
                      Parti{"I", "FI", "FIRENZE", "", "VIA DE' TORNABUONI", "5", "50123"},
                      // The postcode of the stretch, where the street has none of its own.
                      Parti{"I", "FI", "FIRENZE", "", "VIA GHIBELLINA", "100", "50121"},
                      Parti{"I", "FI", "FIRENZE", "", "VIA GHIBELLINA", "7 ROSSO", "50122"},
                      // An exponent inside the stretch's exponent bounds.
                      Parti{"I", "FI", "FIRENZE", "", "VIA DEI SERVI", "12B", "50122"},
                      // A hamlet given with a street of a municipality with several postcodes.
                      Parti{"I", "FI", "FIRENZE", "SETTIGNANO", "VIA CAMILLO CAVOUR", "3", "50129"},
                      Parti{"I", "PI", "PISA", "", "PIAZZA MARTIRI DELLA LIBERTA'", "", "56127"},
                      Parti{"I", "PI", "PISA", "", "CORSO ITALIA", "45", "56125"},
                      // A hamlet of a municipality with one postcode.
                      Parti{"I", "SP", "RIOMAGGIORE", "MANAROLA", "", "", "19017"},
                      Parti{"I", "SP", "RIOMAGGIORE", "groppo", "VIA CRISTOFORO COLOMBO", "3", "19017"}));

// Each row differs from a valid address in a detail such as the number, the postcode or the
// province. One wrong part is enough to lose the match, even if the street exists.
TEST_F(Indirizzo, ANumberOutsideEveryStretchOrAnotherPostcodeIsNoExactMatch) {
    clsIndirizzo a;
    for (const Parti& p : {Parti{"I", "FI", "FIRENZE", "", "VIA DEI CALZAIUOLI", "500", "50122"},
                           Parti{"I", "FI", "FIRENZE", "", "VIA DEI CALZAIUOLI", "12", "50129"},
                           // Typed red: the ordinary stretches do not hold it, the red one has another postcode.
                           Parti{"I", "FI", "FIRENZE", "", "VIA GHIBELLINA", "100 ROSSO", "50121"},
                           Parti{"I", "PI", "FIRENZE", "", "VIA DEI CALZAIUOLI", "12", "50122"},
                           Parti{"I", "SP", "RIOMAGGIORE", "MANAROLA", "", "", "19018"}}) {
        inizializza(a, p);
        // Verifica and not Normalizza: it makes the exact check without going on to similar
        // addresses, so the result is state 0 and no window opens.
        a.Verifica();
        EXPECT_EQ(a.StatoVavavuzidadevev(), DA_NORMALIZZARE) << partiDi(p).toStdString();
    }
}

// ---- refusals ---------------------------------------------------------------

struct Rifiuto {
    Parti parti;
    const char* motivo;
};

// The bool in the parameter picks the method: true runs Verifica, false Normalizza. The same
// reasons can so be required of both.
class Rifiutato : public prova::ConIndirizzario, public ::testing::WithParamInterface<std::tuple<Rifiuto, bool>> {};

TEST_P(Rifiutato, GivesStateOneWithItsReasonAndShowsNothing) {
    const auto& [r, verifica] = GetParam();
    clsIndirizzo a;
    inizializza(a, r.parti);
    verifica ? a.Verifica() : a.Normalizza();
    EXPECT_EQ(a.StatoVavavuzidadevev(), NON_NORMALIZZABILE) << partiDi(r.parti).toStdString();
    // Compared as a whole, reason and closing text, so a change in either shows up here.
    EXPECT_EQ(a.MessaggioErrore(), QString::fromUtf8(r.motivo) + kEsitoPositivo);
    // A refusal leaves the parts exactly as they were given, blanks and letter case included.
    EXPECT_EQ(partiDi(a), partiDi(r.parti));
}

// The list of required data is separated by carriage returns alone, not by line feeds.
const char* const kDatiMinimi = "Non sono stati forniti i dati minimi:\rstato\rprovincia\rcomune\rfrazione o indirizzo";
const char* const kEsteri = "Non è possibile normalizzare indirizzi esteri.";

// Refused before any similar address is looked for, so both methods give the same reason. Parts
// made of blanks count as missing. The state must be exactly "I": both "i" and " I" are treated as
// foreign. RIOMAGGIORE has a single postcode, so without a hamlet there is nothing to normalise;
// SETTIGNANO without a street is too little in a municipality with several postcodes.
const Rifiuto kRifiutiDiEntrambe[] = {
    {{"I", "FI", "FIRENZE", "  ", " ", "12", "50122"}, kDatiMinimi},
    {{"", "FI", "FIRENZE", "", "VIA ROMA", "", ""}, kDatiMinimi},
    {{"I", " ", "FIRENZE", "", "VIA ROMA", "", ""}, kDatiMinimi},
    {{"I", "FI", "", "", "VIA ROMA", "", ""}, kDatiMinimi},
    {{"i", "FI", "FIRENZE", "", "VIA ROMA", "", "50123"}, kEsteri},
    {{" I", "FI", "FIRENZE", "", "VIA ROMA", "", "50123"}, kEsteri},
    {{"F", "75", "PARIS", "", "RUE DE RIVOLI", "1", "75001"}, kEsteri},
    {{"I", "SP", "RIOMAGGIORE", "", "VIA CRISTOFORO COLOMBO", "3", "19017"},
     "Non è possibile normalizzare indirizzi appartenenti a comuni con singolo CAP."},
    {{"I", "FI", "FIRENZE", "SETTIGNANO", "", "", "50135"}, "I dati non sono sufficienti per eseguire la vavavuzidadevev."},
};

// Nine refusals with both values of the bool give 18 cases.
INSTANTIATE_TEST_SUITE_P(Motivi, Rifiutato, ::testing::Combine(::testing::ValuesIn(kRifiutiDiEntrambe), ::testing::Bool()));

// Found by neither search: only Normalizza, which looks for similar ones, says so.
INSTANTIATE_TEST_SUITE_P(Sconosciuti, Rifiutato,
                         ::testing::Combine(::testing::Values(Rifiuto{{"I", "XX", "COMUNE SENZA STRADE", "", "VIA ROMA", "1", "00002"},
                                                                      "L'indirizzo è sconosciuto. Non è possibile normalizzarlo."},
                                                              Rifiuto{{"I", "XX", "COMUNE SENZA FRAZIONI", "SAN PIETRO", "", "", "00001"},
                                                                      "La frazione è sconosciuta. Non è possibile normalizzare "
                                                                      "l'indirizzo."}),
                                            ::testing::Values(false)));

// Points the library at an empty folder, so opening the database fails; TearDown sets the folder
// back.
TEST_F(Indirizzo, AMissingDatabaseIsReportedByTheLibraryAndGivesStateOne) {
    QTemporaryDir vuota;
    impostaCartellaLibreria(vuota.path());
    clsIndirizzo a;
    // The small "i" makes the address foreign, which is decided before the database is needed;
    // hence no message box although the file is missing.
    a.Init("i", "FI", "FIRENZE", "", "VIA DEI CALZAIUOLI", "12", "50122");
    a.Normalizza();
    EXPECT_TRUE(boxes->shown().isEmpty()) << "a foreign address does not open the database";
    clsIndirizzario maiAperto;
    // Closing an indirizzario that was never opened must pass quietly; the later count of one box
    // would reveal a message from here.
    maiAperto.ChiudiIndirizzario();
    a.setStato("I");
    // The answer has to be queued before the call that shows the box.
    boxes->answer(ui::vbOK, "ApriIndirizzario() Step:1");
    a.Normalizza();
    EXPECT_EQ(a.StatoVavavuzidadevev(), NON_NORMALIZZABILE);
    // The user sees the technical report in the box, while the caller gets this general reason
    // through MessaggioErrore.
    EXPECT_EQ(a.MessaggioErrore(), "Errore di accesso all'indirizzario. Verificare l'installazione." + kEsitoPositivo);
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_TRUE(boxes->shown()[0].request.prompt.startsWith("Errore imprevisto del Normalizzatore: "));
    EXPECT_EQ(boxes->shown()[0].request.buttons, ui::vbOKOnly);
    // Opening must not leave an empty database behind, which a later run could take for the real
    // one.
    EXPECT_FALSE(QFile::exists(vuota.filePath("Vavavuzidadevev.ced"))) << "a failed open creates no file";
}

// ---- the exact check and the copy --------------------------------------------

TEST_F(Indirizzo, VerificaOfAMisspeltStreetGivesStateZeroWithoutAWindow) {
    // Only the street is wrong; number and postcode fit the correct spelling.
    clsIndirizzo a;
    a.Init("I", "FI", "FIRENZE", "", "VIA DEI CALZAIOLI", "12", "50122");
    a.Verifica();
    EXPECT_EQ(a.StatoVavavuzidadevev(), DA_NORMALIZZARE);
    EXPECT_EQ(a.MessaggioErrore(), "");
    // This municipality has several postcodes and the address has a hamlet but no street, so it is
    // refused as insufficient and leaves a message.
    a.Init("I", "XX", "COMUNE SENZA STRADE", "SAN PIETRO", "", "", "");
    a.Verifica();
    ASSERT_EQ(a.StatoVavavuzidadevev(), NON_NORMALIZZABILE);
    a.Init("I", "FI", "FIRENZE", "", "VIA DEI CALZAIOLI", "12", "50122");
    a.Verifica();
    EXPECT_EQ(a.StatoVavavuzidadevev(), DA_NORMALIZZARE);
    // The state went from 1 back to 0 but the text remained. The message alone therefore does not
    // tell whether the last call was refused; the state has to be read first.
    EXPECT_EQ(a.MessaggioErrore(), "I dati non sono sufficienti per eseguire la vavavuzidadevev." + kEsitoPositivo)
        << "the message of an earlier refusal stays";
}

TEST_F(Indirizzo, ClonaCopiesTheSevenPartsWithAFreshState) {
    clsIndirizzo a;
    // The hamlet "X" does not prevent the match, which rests here on the municipality, the street,
    // the number and the postcode.
    a.Init("I", "FI", "FIRENZE", "X", "VIA DEI CALZAIUOLI", "12", "50122");
    // Brings the original to state 3, so that state 0 in the copy shows that the state is not
    // copied.
    a.Normalizza();
    ASSERT_EQ(a.StatoVavavuzidadevev(), NORMALIZZATO);
    std::shared_ptr<clsIndirizzo> b = a.Clona();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(partiDi(*b), partiDi(a));
    EXPECT_EQ(b->StatoVavavuzidadevev(), DA_NORMALIZZARE);
    EXPECT_EQ(b->MessaggioErrore(), "");
}

// A plain TEST, as the version needs neither the database nor the window services.
TEST(Versione, IsTheProductNameAndThePlainVersionNumbers) {
    const win::ProgramVersion v = win::programVersion();
    clsIndirizzo a;
    EXPECT_EQ(a.getVersion(), QStringLiteral("Normalizza %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    // The line above follows the program's version by itself; this one pins the literal text and
    // has to be changed with each new version.
    EXPECT_EQ(a.getVersion(), "Normalizza 6.95.9");
}

// ---- late binding, as the program and the automation library call it ------------

TEST_F(Indirizzo, IsCreatedByIdentifierAndCalledByName) {
    // The object returned by zelvoCreateObject belongs to the caller, and the unique_ptr deletes
    // it.
    std::unique_ptr<com::Object> o(zelvoCreateObject("Vavavuzidadevev.clsIndirizzo"));
    ASSERT_NE(o, nullptr);
    o->call("Init", {"I", "FI", "FIRENZE", "", "VIA DEI CALZAIUOLI", "12", "50122"});
    // Late-bound callers see plain numbers: 0, 1 and 3 are DA_NORMALIZZARE, NON_NORMALIZZABILE and
    // NORMALIZZATO.
    EXPECT_EQ(o->get("StatoVavavuzidadevev").toLong(), 0);
    o->call("Normalizza");
    EXPECT_EQ(o->get("StatoVavavuzidadevev").toLong(), 3);
    // Set as "CIVICO" and read as "civico": member names are found regardless of case.
    o->set("CIVICO", vb::Variant("14"));
    EXPECT_EQ(o->get("civico").toText(), "14");
    // The variant holds a general object pointer, so it is cast before it can be called by name; a
    // failed cast gives null and stops the test.
    const com::ObjectPtr copia = std::dynamic_pointer_cast<com::Object>(o->call("Clona").toObject());
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->get("strada").toText(), "VIA DEI CALZAIUOLI");
    EXPECT_EQ(copia->get("StatoVavavuzidadevev").toLong(), 0);
    o->call("Init", {"I", "FI", "FIRENZE", "SETTIGNANO", "", "", ""});
    o->call("Verifica");
    EXPECT_EQ(o->get("StatoVavavuzidadevev").toLong(), 1);
    EXPECT_TRUE(o->get("MessaggioErrore").toText().startsWith("I dati non sono sufficienti"));
    EXPECT_EQ(o->call("getVersion").toText(), clsIndirizzo().getVersion());
    // Stays 0 if nothing is thrown, so the check below fails when an unknown name is silently
    // accepted.
    long numero = 0;
    try {
        o->call("Cancella");
    } catch (const vb::Errore& e) {
        numero = e.number();
    }
    // A name the object does not have raises Visual Basic's error for an unsupported property or
    // method.
    EXPECT_EQ(numero, 438);
}

// ---- values from the caller ---------------------------------------------------------

TEST_F(Indirizzo, ApostrophesAndQuotesInThePartsReachTheDatabaseOnlyAsValues) {
    clsIndirizzo a;
    // Pasted into the SQL text, this postcode would close its quote and add a condition that is
    // always true, and the address would match. Bound as a value it is just a postcode that no row
    // has, so the state is 0.
    a.Init("I", "FI", "FIRENZE", "", "VIA DEI CALZAIUOLI", "12", "50122' OR '1'='1");
    a.Verifica();
    EXPECT_EQ(a.StatoVavavuzidadevev(), DA_NORMALIZZARE);
    // The same trial with the province, a part that the search for similar addresses uses too, as
    // the Normalizza below shows.
    a.Init("I", "FI' OR 'x'='x", "FIRENZE", "", "VIA DEI CALZAIUOLI", "12", "50122");
    a.Verifica();
    EXPECT_EQ(a.StatoVavavuzidadevev(), DA_NORMALIZZARE);
    a.Normalizza();
    EXPECT_EQ(a.StatoVavavuzidadevev(), NON_NORMALIZZABILE) << "no row of that province: no candidate either";
    // An apostrophe that really belongs to the name: it must cause neither an SQL error nor an
    // exact match.
    a.Init("I", "AQ", "L'AQUILA", "", "VIA DELL'ORTO", "1", "67100");
    a.Normalizza();
    EXPECT_EQ(a.StatoVavavuzidadevev(), NON_NORMALIZZABILE) << "a municipality written with an apostrophe, without known streets";
    // An error in a query would have been reported in a box, so an empty list shows that none of
    // the statements failed.
    EXPECT_TRUE(boxes->shown().isEmpty());
}

// Makes a query fail on purpose to see the full text of the report.
TEST_F(Indirizzo, TheErrorReportShowsTheSqlTextWithItsLiterals) {
    QTemporaryDir rotta;
    // A private copy, because the view dropped below is needed by the other cases, which share the
    // first copy.
    QFile::copy(indirizzario.cartella() + "/Vavavuzidadevev.ced", rotta.filePath("Vavavuzidadevev.ced"));
    QDir().mkpath(rotta.filePath("LIB"));
    QFile::copy(indirizzario.cartella() + "/LIB/installazione.ini", rotta.filePath("LIB/installazione.ini"));
    {
        impostaCartellaLibreria(rotta.path());
        dao::DatabasePtr db = dao::openDatabase(rotta.filePath("Vavavuzidadevev.ced"), false, false, connessione());
        // Without the view the first query that reads it fails, while the database itself still
        // opens.
        db->execute("DROP VIEW VistaIndirizzario");
        db->close();
    }
    clsIndirizzo a;
    a.Init("I", "AQ", "L'AQUILA", "", "VIA ROMA", "1", "67100");
    // One answer for one box: the failure is reported once and Normalizza then ends with a state.
    boxes->answer(ui::vbOK);
    a.Normalizza();
    ASSERT_EQ(boxes->shown().size(), 1);
    const QString testo = boxes->shown()[0].request.prompt;
    EXPECT_TRUE(testo.startsWith("Errore imprevisto del Normalizzatore: ")) << testo.toStdString();
    // The report shows the values as literals, with the apostrophe doubled: L'AQUILA appears as
    // 'L''AQUILA'. The same name is compared with four columns, the standard, abbreviated and
    // apostrophe forms and the alias.
    EXPECT_TRUE(testo.endsWith(" VerificaComuneMultiCAP() Step:1 SQL: SELECT * FROM VistaIndirizzario WHERE (comDenomStd = "
                               "'L''AQUILA' OR comDenomAbbrevStd = 'L''AQUILA' OR comDenomApiciStd = 'L''AQUILA' OR comAlias = "
                               "'L''AQUILA') AND comCAP IS NULL"))
        << testo.toStdString();
    // As the municipality then passes for one with a single postcode and no hamlet is given, the
    // address is refused.
    EXPECT_EQ(a.StatoVavavuzidadevev(), NON_NORMALIZZABILE) << "the failed test counts as one postcode";
}

// The look-up writes rows to Dizionario and rolls them back. The case runs it while the caller has
// a transaction open on another database, to show that the rollback does not reach the caller's
// work.
TEST_F(Indirizzo, TheDictionaryLookUpRollsBackOnlyItsOwnRowsInsideTheCallersTransaction) {
    support::FreshDatabase principale("CREATE TABLE Lavoro (id LONG PRIMARY KEY)");
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    // Opened on the default workspace before the insert, so the row is still uncommitted when
    // Normalizza runs.
    ws->beginTrans();
    principale.db().execute("INSERT INTO Lavoro (id) VALUES (1)", dao::dbFailOnError);
    // With the silent service no window opens and a proposal counts as refused, so Normalizza runs
    // through without a script.
    ui::setDialogService(std::make_shared<ui::SilentDialogService>([](const QString&) {}));
    clsIndirizzo a;
    a.Init("I", "FI", "FIRENZE", "", "VIA DEI CALZAIOLI", "12", "50122");
    a.Normalizza();
    ui::setDialogService(dialogs);
    // This state means that candidates were found; without it the two counts below would prove
    // nothing about the rollback.
    EXPECT_EQ(a.StatoVavavuzidadevev(), NON_NORMALIZZATO) << "the similar streets were looked up";
    // If the library had rolled back the outer transaction too, the inserted row would be gone
    // here and the count would be 0.
    ws->commitTrans();
    dao::RecordsetPtr rs = principale.db().openRecordset("SELECT Count(*) FROM Lavoro", dao::dbOpenSnapshot);
    EXPECT_EQ(rs->fields()[0].value().toLong(), 1) << "the caller's row survives the library's rollback";
    rs->close();
    // CALZAIOLI is the misspelt word of the address; a row with it would be one the look-up had
    // left behind.
    EXPECT_EQ(indirizzario.valore("SELECT Count(*) FROM Dizionario WHERE parola = 'CALZAIOLI'"), "0");
}

// ---- runs without a user ---------------------------------------------------------------

TEST_F(Indirizzo, WithoutAUserProposalsCountAsRefusedAndFailuresGoToTheLog) {
    QStringList registro;
    // Both services write to the same list, so one check covers windows and message boxes. They
    // refer to the local list, and the fixture's own services are put back before it goes out of
    // scope.
    ui::setDialogService(std::make_shared<ui::SilentDialogService>([&](const QString& r) { registro << r; }));
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([&](const QString& r) { registro << r; }));
    clsIndirizzo a;
    int eventi = 0;
    a.onMostrandoAlternative = [&] { ++eventi; };
    a.Init("I", "FI", "FIRENZE", "", "VIA DEI CALZAIOLI", "12", "50122");
    a.Normalizza();
    EXPECT_EQ(a.StatoVavavuzidadevev(), NON_NORMALIZZATO);
    EXPECT_EQ(a.strada(), "VIA DEI CALZAIOLI");
    // Neither the event nor a window is due when there is no user to choose.
    EXPECT_EQ(eventi, 0);
    // The same for hamlets: the misspelt MANAROLLA has candidates, so the result is a refusal and
    // not an unknown hamlet.
    a.Init("I", "SP", "RIOMAGGIORE", "MANAROLLA", "", "", "19017");
    a.Normalizza();
    EXPECT_EQ(a.StatoVavavuzidadevev(), NON_NORMALIZZATO);
    EXPECT_TRUE(registro.isEmpty()) << "no window was even asked for";

    QTemporaryDir vuota;
    impostaCartellaLibreria(vuota.path());
    // Uses the parts of the last Init again; only the library's folder has changed, so the new
    // state comes from the missing database.
    a.Normalizza();
    EXPECT_EQ(a.StatoVavavuzidadevev(), NON_NORMALIZZABILE);
    // Exactly one entry, the failure report that a user would have seen in a box.
    ASSERT_EQ(registro.size(), 1);
    EXPECT_TRUE(registro[0].contains("Errore imprevisto del Normalizzatore: ")) << registro[0].toStdString();
    ui::setDialogService(dialogs);
    ui::setMessageBoxService(boxes);
}

}  // namespace
