// Files, folders and the output folder, on a scratch drive.

#include "core/common/commonFile.h"
#include "core/common/tests/Ambiente.h"
#include "platform/win/Percorsi.h"
#include "tests/support/ScratchProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace commonFile;

namespace {

// Maps drive Q to a temporary folder, so that the functions under test work on drive-letter paths
// while the helpers look at the same files through their real paths.
class File : public prova::Ambiente {
protected:
    void SetUp() override {
        prova::Ambiente::SetUp();
        // The current folder belongs to the whole process and several tests change it, so it is
        // kept for TearDown.
        corrente = QDir::currentPath();
        // Has to precede any use of a Q path. The settings below name the same drive, and the file
        // type U3A becomes the extension of the output folders.
        win::setDrive('Q', disco.path());
        (*g)->cfgDrive = "Q";
        (*g)->tipoFileDati = "U3A";
        (*g)->nomeApplicazione = "Zelvo Zodu";
    }
    // Leaves the scratch folder before the mapping is removed. The temporary folder is deleted
    // later, with the fixture's members, and a folder that is still current may refuse to go.
    void TearDown() override {
        QDir::setCurrent(corrente);
        win::setDrive('Q', QString());
        prova::Ambiente::TearDown();
    }
    // Gives the real path for a name on the scratch drive, which lets a test check the disk
    // without going through the code it tests.
    QString su(const QString& relativo) const { return disco.filePath(relativo); }
    // Creates missing parent folders, so a test can name a deep path at once. The file is closed
    // when f goes out of scope, so its content is on disk before the next call.
    void scrivi(const QString& relativo, const QByteArray& contenuto = "dati") {
        QDir().mkpath(QFileInfo(su(relativo)).absolutePath());
        QFile f(su(relativo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    // True for folders as well as files.
    bool esiste(const QString& relativo) const { return QFileInfo::exists(su(relativo)); }
    // Leaves subfolders out and returns the names sorted, so they can be compared with a fixed
    // list.
    QStringList file(const QString& relativo) const { return QDir(su(relativo)).entryList(QDir::Files); }
    QString cartellaCorrente() const { return QDir::currentPath(); }

    testsupport::ScratchProgramFolder programma;
    // Removes itself and its content when the fixture is destroyed.
    QTemporaryDir disco;
    QString corrente;
};

// ---- The output folder ----------------------------------------------------------------

TEST_F(File, AFirstPreparationMakesTheFoldersAndStaysInTheTopFolder) {
    // The filing's own folder is only named here, not created. Its path is put together from the
    // settings: drive Q, the fixed folders, then 315N0509 and the type U3A as extension.
    EXPECT_TRUE(PreparaCartellaDati("315N0509", false));
    EXPECT_TRUE(esiste("SPEDIX/DATI"));
    EXPECT_FALSE(esiste("SPEDIX/DATI/315N0509.U3A")) << "the output makes it, whole";
    EXPECT_EQ((*g)->percorsoDatiScarico.toStdString(), "Q:\\SPEDIX\\DATI\\315N0509.U3A");
    // Compared in canonical form, because the temporary folder may be reached through a link while
    // the current folder is reported resolved.
    EXPECT_EQ(cartellaCorrente(), QDir(su("SPEDIX/DATI")).canonicalPath());
    EXPECT_EQ(PercorsoCartellaPratica("315N0509").toStdString(), "Q:\\SPEDIX\\DATI\\315N0509.U3A");
}

// Without a filing name the output goes to TMP, and unlike a filing's folder this one exists as
// soon as the call returns.
TEST_F(File, APreviewUsesTheFolderTmp) {
    EXPECT_TRUE(PreparaCartellaDati("", true));
    EXPECT_TRUE(esiste("SPEDIX/DATI/TMP"));
    EXPECT_EQ((*g)->percorsoDatiScarico.toStdString(), "Q:\\SPEDIX\\DATI\\TMP");
}

// The cover sheet marks a folder as earlier output. Without it, files found in TMP may belong to
// something else and are kept.
TEST_F(File, ThePreviewFolderIsEmptiedOnlyWhenItsCoverSheetIsThereAndFree) {
    scrivi("SPEDIX/DATI/TMP/dati.xml");
    EXPECT_TRUE(PreparaCartellaDati(""));
    EXPECT_EQ(file("SPEDIX/DATI/TMP"), QStringList{"dati.xml"}) << "no cover sheet: the files stay";

    // Written in capitals on purpose: the cover sheet has to be found whatever the case of its
    // name.
    scrivi("SPEDIX/DATI/TMP/PAGEOUT.PDF");
    scrivi("SPEDIX/DATI/TMP/sotto/resta.txt");
    EXPECT_TRUE(PreparaCartellaDati(""));
    EXPECT_TRUE(file("SPEDIX/DATI/TMP").isEmpty());
    EXPECT_TRUE(esiste("SPEDIX/DATI/TMP/sotto/resta.txt")) << "subfolders stay";
}

// A filing's earlier output stays until a new one replaces it whole; what
// an output cut short left aside goes.
TEST_F(File, AFilingsEarlierOutputStaysAndWhatWasLeftAsideGoes) {
    scrivi("SPEDIX/DATI/ABC.U3A/pageOUT.pdf");
    scrivi("SPEDIX/DATI/ABC.U3A/ABC.U3T");
    // The tilde in front of the folder name marks the place where output is built aside. Preparing
    // the same filing again removes it, while the finished folder next to it keeps both files.
    scrivi("SPEDIX/DATI/~ABC.U3A/ABC.U3T");
    EXPECT_TRUE(PreparaCartellaDati("ABC"));
    EXPECT_EQ(file("SPEDIX/DATI/ABC.U3A"), (QStringList{"ABC.U3T", "pageOUT.pdf"}));
    EXPECT_FALSE(esiste("SPEDIX/DATI/~ABC.U3A"));
    // The tilde goes before the last folder name, and the trailing backslash is dropped first, as
    // otherwise there would be no name to put it on.
    EXPECT_EQ(CartellaAParte("Q:\\SPEDIX\\DATI\\ABC.U3A\\").toStdString(), "Q:\\SPEDIX\\DATI\\~ABC.U3A");
}

TEST_F(File, ACoverSheetHeldOpenStopsThePreparation) {
    scrivi("SPEDIX/DATI/ABC.U3A/pageOUT.pdf");
    scrivi("SPEDIX/DATI/ABC.U3A/dati.xml");
    // Kept open until the end of the test to stand for another application that is showing the
    // document.
    QFile aperto(su("SPEDIX/DATI/ABC.U3A/pageOUT.pdf"));
    ASSERT_TRUE(aperto.open(QIODevice::ReadOnly));
    boxes->answer(ui::vbOK, QStringLiteral(
        "File della distinta o della visura a quadri (pageOUT.pdf) già in uso da un'altra applicazione.\r"
        "Chiudere tale applicazione e ripetere l'operazione."));
    EXPECT_FALSE(PreparaCartellaDati("ABC"));
    // Both files must still be there: the preparation gives up before it touches anything.
    EXPECT_EQ(file("SPEDIX/DATI/ABC.U3A").size(), 2);
    EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, ui::vbInformation);
}

TEST_F(File, AnUnreachableDriveIsReported) {
    (*g)->cfgDrive = "W";
    (*g)->nomeApplicazione = "Pirel Zodu";
    // W is mapped to nothing. The message names both the drive and the application from the
    // settings, which is why the two are changed for this test.
    boxes->answer(ui::vbOK, QStringLiteral(
        "Impossibile accedere a W:\\SPEDIX\rLa risorsa deve essere disponibile durante il funzionamento di Pirel Zodu.\r"
        "Accedere al form (5) di configurazione e correggere l'errore"));
    EXPECT_FALSE(PreparaCartellaDati("ABC"));
    EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, ui::vbCritical);
    EXPECT_EQ(boxes->shown()[0].request.title, ui::appTitle()) << "no title of its own";
}

// ---- Deleting a folder ---------------------------------------------------------------------

TEST_F(File, AFolderGoesWithItsFilesAndLosesItsTrailingBackslash) {
    scrivi("vecchia/a.txt");
    scrivi("vecchia/b.txt");
    // A variable rather than a literal, since EliminaCartella takes the path by reference and
    // strips the trailing backslash from it. The capitals check that the folder is found
    // regardless of case.
    QString cartella = "Q:\\VECCHIA\\";
    EliminaCartella(cartella, true, false);
    EXPECT_FALSE(esiste("vecchia"));
    EXPECT_EQ(cartella.toStdString(), "Q:\\VECCHIA");

    QDir().mkpath(su("vuota"));
    cartella = "Q:\\vuota";
    EliminaCartella(cartella, true, false);
    EXPECT_FALSE(esiste("vuota")) << "an empty folder is removed too";
}

// The files directly in the folder are deleted, but it does not descend, so the subfolder keeps
// its file and its parent cannot be removed. That is not reported, and no answer is queued.
TEST_F(File, AFolderWithASubfolderStaysWithoutAMessage) {
    scrivi("piena/a.txt");
    scrivi("piena/sotto/b.txt");
    QString cartella = "Q:\\piena";
    EliminaCartella(cartella, true, false);
    EXPECT_TRUE(esiste("piena/sotto/b.txt"));
    EXPECT_FALSE(esiste("piena/a.txt"));
}

// With the last argument true the folder is renamed with .DEL added instead of being deleted.
TEST_F(File, RenamingKeepsTheFilesAndRefusesAnExistingTwin) {
    scrivi("rinomina/a.txt");
    QString cartella = "Q:\\rinomina\\";
    EliminaCartella(cartella, true, true);
    EXPECT_TRUE(esiste("rinomina.DEL/a.txt"));
    EXPECT_FALSE(esiste("rinomina"));

    // The first call moved the folder away, so it is made anew. Its twin rinomina.DEL now exists,
    // and the rename raises error 58, file already exists, instead of overwriting it.
    scrivi("rinomina/b.txt");
    cartella = "Q:\\rinomina";
    EXPECT_EQ(errore([&] { EliminaCartella(cartella, true, true); }), 58);
}

// Covers a missing folder on a mapped drive and one on a drive that is not there at all.
TEST_F(File, AMissingFolderEndsSilently) {
    QString cartella = "Q:\\manca";
    EliminaCartella(cartella, true, false);
    cartella = "W:\\manca";
    EliminaCartella(cartella, true, false);
    EXPECT_TRUE(boxes->shown().isEmpty());
}

// ---- Current folder ---------------------------------------------------------------------------

TEST_F(File, ChangingTheFolderComparesAsWritten) {
    QDir().mkpath(su("SPEDIX/DATI"));
    // Lower case is accepted, so the comparison with the folder reached ignores case.
    EXPECT_TRUE(CambiaDirectory("q:\\spedix\\dati", true));
    EXPECT_EQ(cartellaCorrente(), QDir(su("SPEDIX/DATI")).canonicalPath());
    // The root is the exception to the rule below, as its path does end in a backslash.
    EXPECT_TRUE(CambiaDirectory("Q:\\", false));
    EXPECT_EQ(cartellaCorrente(), QDir(su("")).canonicalPath());

    EXPECT_FALSE(CambiaDirectory("Q:\\SPEDIX\\", false)) << "the current folder carries no trailing backslash";
    boxes->answer(ui::vbOK, QStringLiteral("Operazione di cambio directory non riuscita!"));
    // The second argument decides whether a failed change is shown; the result is false either
    // way.
    EXPECT_FALSE(CambiaDirectory("Q:\\SPEDIX\\", true));
    EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, ui::vbInformation);

    EXPECT_TRUE(CambiaDirectory(programma.path(), false));
    // A folder that does not exist raises error 76, path not found, rather than returning false,
    // even with messages turned off.
    EXPECT_EQ(errore([&] { CambiaDirectory("Q:\\manca", false); }), 76);
}

TEST_F(File, ANetworkShareIsNoDrive) {
    QTemporaryDir rete;
    QDir().mkpath(rete.filePath("server/condivisa/dati"));
    // The network root is a global setting, so it is saved here and put back at the end of the
    // test.
    const QString radicePrima = win::networkRoot();
    win::setNetworkRoot(rete.path());
    // The message names just the server and the share, in capitals, not the folder below them.
    boxes->answer(ui::vbOK, QStringLiteral("\\\\SERVER\\CONDIVISA non è un drive valido!\rMapparlo come unità di rete"));
    // The notice does not make the call fail: it returns true with messages on, and also in the
    // silent call further down.
    EXPECT_TRUE(CambiaDirectory("\\\\server\\condivisa\\dati", true));
    EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, ui::vbExclamation);
    EXPECT_TRUE(CambiaDirectory("\\\\server\\condivisa\\dati", false));
    // Leaves the share first, because the temporary folder behind it is deleted when rete goes out
    // of scope.
    QDir::setCurrent(corrente);
    win::setNetworkRoot(radicePrima);
}

// ---- Profile key and programs folder ----------------------------------------------------------

TEST_F(File, ProfileKeysAndTheProgramsFolder) {
    // Section, key and file name are matched without regard to case. The default "C" is returned
    // for a missing key or a missing file, but a key that is present without a value gives an
    // empty text.
    programma.writeFile("LIB/prova.ini", "[Percorsi]\nDrive=D\nVuota=\n");
    EXPECT_EQ(LeggiINI("percorsi", "drive", "C", "LIB\\PROVA.INI").toStdString(), "D");
    EXPECT_EQ(LeggiINI("Percorsi", "Manca", "C", "LIB\\prova.ini").toStdString(), "C");
    EXPECT_EQ(LeggiINI("Percorsi", "Vuota", "C", "LIB\\prova.ini").toStdString(), "");
    EXPECT_EQ(LeggiINI("Percorsi", "Drive", "C", "LIB\\manca.ini").toStdString(), "C");

    // Hides the fixture's helper of the same name within this test. The programs folder is
    // expected to be the parent of the application's own folder.
    QDir su(programma.path());
    su.cdUp();
    EXPECT_EQ(LeggiCartellaProgrammi(), su.absolutePath());
}

// ---- Path helpers --------------------------------------------------------------------------------

TEST_F(File, NamesFoldersAndExtensionsOfExistingFiles) {
    scrivi("Dir/File.TXT");
    scrivi("radice.txt");
    // The name comes back as spelled on disk, not as written in the argument, so the file has to
    // exist; a path to a missing file gives an empty name.
    EXPECT_EQ(fileInfoName("q:\\DIR\\file.txt").toStdString(), "File.TXT");
    EXPECT_EQ(fileInfoName("manca.txt").toStdString(), "manca.txt") << "no backslash: the argument itself";
    EXPECT_EQ(fileInfoName("Q:\\Dir\\manca.txt").toStdString(), "");
    // Unlike the name, the folder is returned in capitals. For a file in the root the backslash
    // stays, since "Q:" alone would not mean the root.
    EXPECT_EQ(fileInfoPath("q:\\dir\\file.txt").toStdString(), "Q:\\DIR");
    EXPECT_EQ(fileInfoPath("Q:\\radice.txt").toStdString(), "Q:\\");
    EXPECT_EQ(fileInfoPath("radice.txt").toStdString(), "");
    // Error 53 is file not found, while 76 below is path not found.
    EXPECT_EQ(errore([&] { fileInfoPath("Q:\\Dir\\manca.txt"); }), 53);
    EXPECT_EQ(fileInfoDrive("q:\\dir").toStdString(), "Q:");
    EXPECT_EQ(fileInfoDrive("dir").toStdString(), "");
    EXPECT_EQ(errore([&] { fileInfoDrive("Q:\\manca"); }), 76);
    // Works on the text alone, as this file is never created. What counts is the last dot after
    // the last backslash, so "tar" is ignored here, and the dot in the folder a.b gives no
    // extension in the next line.
    EXPECT_EQ(fileInfoExtension("Q:\\a.b\\archivio.tar.gz").toStdString(), "GZ");
    EXPECT_EQ(fileInfoExtension("Q:\\a.b\\senza").toStdString(), "");
    EXPECT_EQ(fileInfoDriveName("c:\\a\\b").toStdString(), "c:");
    EXPECT_EQ(fileInfoDriveName("\\\\srv\\sh\\a").toStdString(), "\\\\srv\\sh");
    EXPECT_EQ(fileInfoDriveName("a\\b").toStdString(), "");
}

TEST_F(File, AnEmptyArgumentShowsItsMessage) {
    // Pairs the expected box title with the call that must raise it. The order has to match the
    // list of prompts below, which is read with the same index.
    const std::pair<const char*, std::function<void()>> casi[] = {
        {"Function fileInfoName", [] { EXPECT_EQ(fileInfoName("").toStdString(), ""); }},
        {"Function fileInfoPath", [] { EXPECT_EQ(fileInfoPath("").toStdString(), ""); }},
        {"Function fileInfoDrive", [] { EXPECT_EQ(fileInfoDrive("").toStdString(), ""); }},
        {"Function fileInfoExtension", [] { EXPECT_EQ(fileInfoExtension("").toStdString(), ""); }},
    };
    for (const auto& [titolo, chiamata] : casi) {
        boxes->answer(ui::vbOK);
        chiamata();
    }
    // Each call must have opened exactly one box, or the indexes below would pair a box with the
    // wrong title.
    ASSERT_EQ(boxes->shown().size(), 4u);
    const char* testi[] = {"fullPathFileName vuoto!", "filespec vuoto!", "folderspec vuoto!", "filespec vuoto!"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(boxes->shown()[i].request.prompt.toStdString(), testi[i]);
        EXPECT_EQ(boxes->shown()[i].request.title.toStdString(), casi[i].first);
        EXPECT_EQ(boxes->shown()[i].request.buttons & 0x70, ui::vbInformation);
    }
}

TEST_F(File, OnePathNamesOneFile) {
    scrivi("LIB/zelvonew.ini");
    // The short form depends on the volume, so the test does not spell it out. It requires a
    // non-empty text in capitals and then compares the other spellings with it.
    const QString a = LeggiPercorsoCorto("Q:\\lib\\ZELVONEW.INI");
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(a, a.toUpper());
    EXPECT_EQ(LeggiPercorsoCorto("q:\\LIB\\.\\zelvonew.ini"), a);
    // Reaches the same file without the mapped drive, and must still give the same path.
    EXPECT_EQ(LeggiPercorsoCorto(su("LIB/zelvonew.ini")), a);
    EXPECT_EQ(LeggiPercorsoCorto("Q:\\LIB\\manca.ini").toStdString(), "");
    EXPECT_TRUE(EsisteFile("q:\\lib\\zelvonew.ini"));
    EXPECT_FALSE(EsisteFile("Q:\\LIB"));
    EXPECT_FALSE(FileInUso("Q:\\LIB\\zelvonew.ini"));
    // A file that cannot be opened counts as in use, and a missing one is no exception.
    EXPECT_TRUE(FileInUso("Q:\\LIB\\manca.ini"));
}

// The sizes are chosen so that each sum shows what was counted: 100 + 20 + 3 + 4 = 127 for the
// whole tree, and 20 + 3 + 4 = 27 without the file at the top. The 3 bytes lie two levels down and
// prove that the count goes deeper than the first.
TEST_F(File, FolderSizes) {
    scrivi("dim/a.bin", QByteArray(100, 'a'));
    scrivi("dim/uno/b.bin", QByteArray(20, 'b'));
    scrivi("dim/uno/dentro/c.bin", QByteArray(3, 'c'));
    scrivi("dim/due/d.bin", QByteArray(4, 'd'));
    EXPECT_EQ(DimensioneCartella("Q:\\dim").toStdString(), "127");
    EXPECT_EQ(DimensioneSottocartelle("Q:\\dim\\"), 27);
    // On a missing folder the two differ: DimensioneSottocartelle shows a message and returns 0,
    // while DimensioneCartella raises error 76.
    boxes->answer(ui::vbOK, QStringLiteral("Periferica non disponibile"));
    EXPECT_EQ(DimensioneSottocartelle("Q:\\manca\\"), 0);
    EXPECT_EQ(errore([&] { DimensioneCartella("Q:\\manca"); }), 76);
}

// The backslash is added only when it is missing, so repeated calls do no harm. An empty path
// becomes a lone backslash.
TEST(Percorsi, ABackslashAtTheEnd) {
    EXPECT_EQ(CompletaPercorso("").toStdString(), "\\");
    EXPECT_EQ(CompletaPercorso("C:\\A").toStdString(), "C:\\A\\");
    EXPECT_EQ(CompletaPercorso("C:\\A\\").toStdString(), "C:\\A\\");
}

}  // namespace
