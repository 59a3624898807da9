// Profiles: choosing the active one, loading it with its defaults, resets
// and completeness rule, the tool checks, the future-date file, the proxy
// password's scrambling and the file-name helper.

#include "desktop/shell/Configurazione.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"

#include <gtest/gtest.h>

namespace {

using Configurazione::kSezioneParametri;
using Configurazione::kSezionePercorsi;

// An input and its expected result, shared by the letter-shifting and the file-name tests. The
// texts are UTF-8 and are converted with fromUtf8, which the accented case depends on.
struct Coppia {
    const char* da;
    const char* a;
};

class Rot13 : public ::testing::TestWithParam<Coppia> {};

// Applying the shift twice must give back the input, since 13 + 13 is the whole alphabet of 26;
// the same function therefore serves for writing and for reading.
TEST_P(Rot13, MovesLettersWithinTheirCaseAndBack) {
    const QString da = QString::fromUtf8(GetParam().da);
    EXPECT_EQ(commonConfigurazione::InvertiRot13(da), QString::fromUtf8(GetParam().a));
    EXPECT_EQ(commonConfigurazione::InvertiRot13(commonConfigurazione::InvertiRot13(da)), da);
}

// In the first pair A becomes N, b becomes o, c becomes p, and Z wraps round to M, while the
// hyphen and the 9 stay. Accented letters are not shifted either.
INSTANTIATE_TEST_SUITE_P(Testi, Rot13,
                         ::testing::Values(Coppia{"Abc-Z9", "Nop-M9"}, Coppia{"", ""}, Coppia{"nOPQ zm", "aBCD mz"},
                                           Coppia{"èé_12!", "èé_12!"}));

// Kept apart from the pairs above because the way back does not hold here: "a", the foreign
// character and "b" give "n?o", and a second pass could only give "a?b".
TEST(Rot13Ansi, ACharacterOutsideTheCodePageBecomesAQuestionMark) {
    EXPECT_EQ(commonConfigurazione::InvertiRot13(QStringLiteral("a\u4e2db")), QStringLiteral("n?o"));
}

class NomeFile : public ::testing::TestWithParam<Coppia> {};

TEST_P(NomeFile, IsTheTextAfterTheLastBackslash) {
    EXPECT_EQ(Configurazione::EstraiNomeFile(QString::fromUtf8(GetParam().da)), QString::fromUtf8(GetParam().a));
}

// Without a backslash the whole text is the name; with one at the very end the name is empty. In a
// network path the leading double backslash plays no part, as only the last separator counts.
INSTANTIATE_TEST_SUITE_P(Percorsi, NomeFile,
                         ::testing::Values(Coppia{"C:\\a\\b.txt", "b.txt"}, Coppia{"b.txt", "b.txt"}, Coppia{"C:\\a\\", ""},
                                           Coppia{"", ""}, Coppia{"\\\\srv\\cond\\x.ini", "x.ini"}));

// The settings are one global object, and g is just a reference to it: what a test reads through g
// after carica() is what the load left there.
class Profili : public ::testing::Test {
protected:
    prova::ProgrammaDiProva p;
    Globali& g = globali();
    // Chooses the profile, then loads it, in the order the program needs. Only the load's text is
    // returned; the message from the choice is dropped, so tests about that message call
    // ScegliFileConfigurazione() themselves.
    QString carica() {
        Configurazione::ScegliFileConfigurazione();
        return Configurazione::CaricaConfigurazione(g.percorsoProgramma);
    }
};

TEST_F(Profili, AnEmptyBaseProfileTakesEveryDefaultAndWritesThemBack) {
    p.folder.writeFile("LIB/zelvonew.ini", "");
    // The returned text concerns missing tools, not missing data: it is empty here although the
    // profile is incomplete, which only configurazioneCompleta reports.
    EXPECT_EQ(carica(), "");
    EXPECT_FALSE(g.configurazioneCompleta);
    EXPECT_EQ(g.cfgDrive, "C");
    EXPECT_EQ(p.chiave(kSezionePercorsi, "FIRMA"), "") << "the signing application was searched and its (empty) path written";
    EXPECT_EQ(p.chiave(kSezionePercorsi, "VARNISOL"), commonConfigurazione::kIndirizzoServizio);
    EXPECT_EQ(p.chiave(kSezionePercorsi, "ZELVO_LIVEUPDATE"), commonConfigurazione::kIndirizzoAggiornamenti);
    EXPECT_EQ(p.chiave(kSezionePercorsi, "ZELVO_LIVEUPDATE_AVVIO"), "0");
    EXPECT_EQ(g.cfgAnnoMinimoPratiche, 0);
    // A column whose switch is absent from the profile counts as shown.
    for (bool colonna : {g.cfgColFG, g.cfgColPRT, g.cfgColCREAZIONE, g.cfgColCODZELVO, g.cfgColANNOTAZIONI, g.cfgColSTATO, g.cfgColDRV,
                         g.cfgColPOSTAZIONE, g.cfgColCONFIG})
        EXPECT_TRUE(colonna);
}

TEST_F(Profili, AMissingBaseProfileIsCreatedEmpty) {
    QFile::remove(p.percorso("LIB/zelvonew.ini"));
    EXPECT_EQ(Configurazione::ScegliFileConfigurazione(), "");
    // On a case-sensitive disk the two spellings are different files, so either is accepted,
    // whereas the path in fileINI must end with the exact spelling below.
    EXPECT_TRUE(QFile::exists(p.percorso("LIB/zelvoNew.ini")) || QFile::exists(p.percorso("LIB/zelvonew.ini")));
    EXPECT_TRUE(g.fileINI.endsWith("\\LIB\\zelvoNew.ini"));
}

// The path in fileINI is made from the stored choice in capitals, not from the name on disk, so
// the load must find prova.ini through "PROVA.INI". The name read from the file proves that it
// did.
TEST_F(Profili, ANamedProfileIsFoundWithoutRegardToCase) {
    p.scriviChiave(kSezionePercorsi, "LAST_CONFIG", "PROVA");
    p.folder.writeFile("LIB/prova.ini", "[Parametri Zelvo]\nDENOMINAZIONE=STUDIO PROVA\n");
    EXPECT_EQ(carica(), "");
    EXPECT_TRUE(g.fileINI.endsWith("\\LIB\\PROVA.INI"));
    EXPECT_EQ(g.cfgDenominazione, "STUDIO PROVA");
}

TEST_F(Profili, AMissingNamedProfileFallsBackToTheBaseOneAndClearsTheChoice) {
    p.scriviChiave(kSezionePercorsi, "LAST_CONFIG", "SPARITO");
    // The message is returned to the caller. The stored choice is cleared as well, so that the
    // next start goes straight to the base profile and does not report the same missing file
    // again.
    EXPECT_EQ(Configurazione::ScegliFileConfigurazione(),
              "File di configurazione personalizzata non trovato.\rSarà caricato quello base.");
    EXPECT_EQ(p.chiave(kSezionePercorsi, "LAST_CONFIG"), "");
    EXPECT_TRUE(g.fileINI.endsWith("\\LIB\\zelvoNew.ini"));
}

// One key to overwrite in a complete profile, the value to give it, and whether the profile still
// counts as complete.
struct Completezza {
    const char* chiave;
    const char* valore;
    bool completa;
};

// Profili already derives from the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class Completa : public Profili, public ::testing::WithParamInterface<Completezza> {};

// Every case starts from a complete profile and changes a single key, so that key alone decides
// the outcome.
TEST_P(Completa, FollowsTheMandatoryKeys) {
    p.completaProfilo();
    p.scriviChiave(kSezioneParametri, QString::fromLatin1(GetParam().chiave), QString::fromUtf8(GetParam().valore));
    carica();
    EXPECT_EQ(g.configurazioneCompleta, GetParam().completa) << GetParam().chiave << "=" << GetParam().valore;
}

// The first four keys may be blank, the next three may not. A QUALITADI of "altro", in any case
// and with or without more words, needs a text in QUALITADIALTRO; with another capacity that text
// may be blank, as the last case shows.
INSTANTIATE_TEST_SUITE_P(Chiavi, Completa,
                         ::testing::Values(Completezza{"CAP", "", true}, Completezza{"PCCIAA", "", true},
                                           Completezza{"modoBollo", "", true}, Completezza{"Validazione", "", true},
                                           Completezza{"DENOMINAZIONE", "", false}, Completezza{"TELEFONO", "", false},
                                           Completezza{"drive", "", false},
                                           Completezza{"QUALITADI", "ALTRO PREVISTO DALLA VIGENTE NORMATIVA", false},
                                           Completezza{"QUALITADI", "altro", false}, Completezza{"QUALITADIALTRO", "", true}));

// The counterpart of the table above: the same capacity that made the profile incomplete is
// accepted once its text is filled in.
TEST_F(Profili, TheOtherCapacityNeedsItsTextOnlyWithAltro) {
    p.completaProfilo();
    p.scriviChiave(kSezioneParametri, "QUALITADI", "ALTRO PREVISTO DALLA VIGENTE NORMATIVA");
    p.scriviChiave(kSezioneParametri, "QUALITADIALTRO", "PROCURATORE");
    carica();
    EXPECT_TRUE(g.configurazioneCompleta);
}

// An address stored under one of two keys, and whether loading must replace it with the current
// default.
struct Indirizzo {
    const char* chiave;
    const char* valore;
    bool sostituito;
};

class Indirizzi : public Profili, public ::testing::WithParamInterface<Indirizzo> {};

TEST_P(Indirizzi, OutdatedAddressesAreReplacedAndWrittenBack) {
    const QString chiave = QString::fromLatin1(GetParam().chiave);
    const QString valore = QString::fromUtf8(GetParam().valore);
    p.scriviChiave(kSezionePercorsi, chiave, valore);
    carica();
    // A kept address is expected back unchanged; a replaced one becomes the default that belongs
    // to its own key.
    const QString atteso = !GetParam().sostituito ? valore
                           : chiave == "VARNISOL"  ? commonConfigurazione::kIndirizzoServizio
                                                   : commonConfigurazione::kIndirizzoAggiornamenti;
    // Both places are checked: a replacement made only in memory would leave the old address in
    // the profile.
    EXPECT_EQ(p.chiave(kSezionePercorsi, chiave), atteso);
    EXPECT_EQ(chiave == "VARNISOL" ? g.cfgIndirizzoServizio : g.cfgIndirizzoAggiornamenti, atteso);
}

// The two keys have separate rules: "pelk" in the path condemns a service address in the first row
// but not an update address in the last. For updates, swzelvoplus10 and swzelvo are replaced while
// swzelvoplus6 is kept.
INSTANTIATE_TEST_SUITE_P(
    Valori, Indirizzi,
    ::testing::Values(Indirizzo{"VARNISOL", "https://servizio.example/PELK/vecchio", true},
                      Indirizzo{"VARNISOL", "http://www.servizi-varnisol.example/", true},
                      Indirizzo{"VARNISOL", "https://nuovo.example/sportello", false},
                      Indirizzo{"ZELVO_LIVEUPDATE", "http://host.example/SWZELVOPLUS10/", true},
                      Indirizzo{"ZELVO_LIVEUPDATE", "http://host.example/swzelvo/", true},
                      Indirizzo{"ZELVO_LIVEUPDATE", "http://host.example/pelk/rootdata/swzelvoplus6/", false}));

TEST_F(Profili, TheSiblingEditionGetsItsOwnUpdateAddress) {
    // The application's name has to be set before loading, because it selects the default that
    // fills the blank address.
    g.nomeApplicazione = "Pirel Zodu";
    p.scriviChiave(kSezionePercorsi, "ZELVO_LIVEUPDATE", "");
    carica();
    EXPECT_EQ(g.cfgIndirizzoAggiornamenti, commonConfigurazione::kIndirizzoAggiornamentiPirel);
}

TEST_F(Profili, TheProxyPasswordIsReadUnscrambledUnlessItIsBlank) {
    p.scriviChiave(kSezionePercorsi, "PW_PROXY", commonConfigurazione::InvertiRot13("Segreto1"));
    carica();
    EXPECT_EQ(g.cfgPasswordProxy, "Segreto1");
    // The quotes keep the three blanks from being trimmed as the value is read; they are not part
    // of it. A password of blanks must come through as it is.
    p.folder.writeFile("LIB/zelvonew.ini", "[Percorsi]\nPW_PROXY=\"   \"\n");
    carica();
    EXPECT_EQ(g.cfgPasswordProxy, "   ");
}

TEST_F(Profili, YearAndColumnSwitchesAreRead) {
    // The blanks around the year check that it is still read as the number 2021.
    p.scriviChiave(kSezioneParametri, "ANNO_MINIMO_PRATICHE", " 2021 ");
    p.scriviChiave(kSezioneParametri, "mnuColDRV", "0");
    p.scriviChiave(kSezioneParametri, "mnuColSTATO", "1");
    // Only a numeric zero hides a column; text that cannot be read as a number must not make one
    // disappear.
    p.scriviChiave(kSezioneParametri, "mnuColFG", "non numerico");
    carica();
    EXPECT_EQ(g.cfgAnnoMinimoPratiche, 2021);
    EXPECT_FALSE(g.cfgColDRV);
    EXPECT_TRUE(g.cfgColSTATO);
    EXPECT_TRUE(g.cfgColFG) << "a switch that is no number counts as shown";
}

TEST_F(Profili, ALongValueIsCutTo254Characters) {
    // Of the 300 letters written, the last 46 are lost in reading.
    p.scriviChiave(kSezioneParametri, "DENOMINAZIONE", QString(300, QLatin1Char('A')));
    carica();
    EXPECT_EQ(g.cfgDenominazione.size(), 254);
}

TEST_F(Profili, TheSigningApplicationFoundIsWrittenToTheProfile) {
    // The programs folder stands for the program folder's parent.
    const QString cartella = QFileInfo(p.cartella()).absolutePath() + "/Tarnwick/Vesk";
    QDir().mkpath(cartella);
    // An empty file is enough: the search looks for the program's presence and does not run it.
    QFile f(cartella + "/Vesk.exe");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    carica();
    EXPECT_FALSE(g.cfgFirma.isEmpty());
    EXPECT_EQ(p.chiave(kSezionePercorsi, "FIRMA"), g.cfgFirma);
    // This folder lies beside the test program's folder, not inside it, so it is removed here;
    // left behind, it could be found by other tests that expect no signing application.
    QDir(QFileInfo(p.cartella()).absolutePath() + "/Tarnwick").removeRecursively();
}

TEST(Strumenti, MissingToolsAreListedAndTurnTheConvertersOff) {
    prova::ProgrammaDiProva p(false);
    // The argument false starts without the external tools. One is then put back by hand, so the
    // test can tell the tool found from those missing.
    p.folder.writeFile("LIB/tagflat", "x");
    Configurazione::ScegliFileConfigurazione();
    const QString testo = Configurazione::CaricaConfigurazione(globali().percorsoProgramma);
    const QStringList righe = testo.split("\r\n");
    // There is one line per missing tool, joined by CR LF with none at the end; a trailing one
    // would make split() return a third, empty element.
    ASSERT_EQ(righe.size(), 2) << testo.toStdString();
    EXPECT_TRUE(righe[0].startsWith("Non trovato il file ") && righe[0].endsWith("PAGEOUT.EXE; non è possibile produrre la distinta."));
    EXPECT_TRUE(righe[1].endsWith("recmaker.exe; non è possibile scaricare una pratica."));
    // One missing converter is enough to turn the flag off, even though tagflat was found and its
    // path is set.
    EXPECT_FALSE(globali().convertitoriPresenti);
    EXPECT_TRUE(globali().percorsoPAGEOUT.isEmpty());
    EXPECT_EQ(globali().percorsoTagflat, p.folder.path("LIB/tagflat"));  // the file found, ready to run
}

TEST(Strumenti, WithEveryToolTheTextIsEmpty) {
    prova::ProgrammaDiProva p;
    Configurazione::ScegliFileConfigurazione();
    EXPECT_EQ(Configurazione::CaricaConfigurazione(globali().percorsoProgramma), "");
    EXPECT_TRUE(globali().convertitoriPresenti);
}

// The content of the future-date file, with the number of days and the exempt entries expected
// from it.
struct DateFuture {
    const char* file;
    int delta;
    QStringList esenti;
};

class FileDateFuture : public ::testing::TestWithParam<DateFuture> {};

TEST_P(FileDateFuture, GivesTheDeltaAndTheExemptEntries) {
    prova::ProgrammaDiProva p;
    p.folder.writeFile("LIB/dateFuture.ini", GetParam().file);
    // Choosing the profile is enough: dateFuture.ini is read at that point, so no load follows.
    Configurazione::ScegliFileConfigurazione();
    EXPECT_EQ(globali().deltaDateFuture, GetParam().delta);
    EXPECT_EQ(globali().dateNonControllate, GetParam().esenti);
}

// Section names match in any case, "12,6" is cut to 12, and a line without a number gives 0. From
// [da_noncontrollare] on, every line up to the end is an exempt entry, blank ones included; in the
// last case even "[delta]" and "gg=9" are entries, so the delta stays 0.
INSTANTIATE_TEST_SUITE_P(
    File, FileDateFuture,
    ::testing::Values(DateFuture{"[delta]\r\ngg=10\r\n", 10, {}}, DateFuture{"[DELTA]\ngg=12,6\n", 12, {}},
                      DateFuture{"x\n[delta]\nxx\n", 0, {}},
                      DateFuture{"[delta]\ngg=3\n[da_noncontrollare]\n2-5-3\n\n4-1-2\n", 3, {"2-5-3", "", "4-1-2"}},
                      DateFuture{"[da_noncontrollare]\na\n[delta]\ngg=9\n", 0, {"a", "[delta]", "gg=9"}}));

}  // namespace
