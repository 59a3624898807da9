/*
 * Runs the win:: file calls on real files in a scratch program folder and looks at the disk
 * afterwards through the folder helper and Qt. Paths are mostly given with backslashes and often
 * in another letter case than on disk, so path resolution is exercised along the way. Errors are
 * compared as numbers through errorOf, which gives 0 when nothing was raised. The WholeFile tests
 * look at the folder before, during and after a commit, and DiscoPieno puts several writers
 * through one scenario on a small file system that is filled up.
 */
#include "tests/support/ErrorOf.h"
#include "platform/vb/Errore.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include "platform/win/Profili.h"
#include "tests/support/DiscoPiccolo.h"
#include "tests/support/ScratchProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <functional>
#include <ostream>

namespace {

using testsupport::errorOf;

class Files : public ::testing::Test {
protected:
    // Built anew for each test, since googletest makes a fixture object per test, so files left by
    // one do not reach the next. While it lives it is the program folder, which is why the
    // relative paths below land in it.
    testsupport::ScratchProgramFolder folder;
};

TEST_F(Files, CopyFileHonoursFailIfExists) {
    folder.writeFile("db/zelvo.mdb", "new");
    folder.writeFile("db/copia.mdb", "old");
    // With true as third argument an existing target refuses the copy and must keep its content;
    // with false the same call overwrites it.
    EXPECT_FALSE(win::copyFile("DB\\ZELVO.MDB", "db\\copia.mdb", true));
    EXPECT_EQ(folder.readFile("db/copia.mdb"), "old");
    EXPECT_TRUE(win::copyFile("DB\\ZELVO.MDB", "db\\copia.mdb", false));
    EXPECT_EQ(folder.readFile("db/copia.mdb"), "new");
    // The flag refuses only an existing target: here there is none, and the new file keeps the
    // case it was written with.
    EXPECT_TRUE(win::copyFile("db\\zelvo.mdb", "db\\Nuova.mdb", true));
    EXPECT_EQ(folder.readFile("db/Nuova.mdb"), "new");
    EXPECT_FALSE(win::copyFile("db\\manca.mdb", "db\\x.mdb", false));
    // The target's folder is not created on the way; a missing one makes the copy fail.
    EXPECT_FALSE(win::copyFile("db\\zelvo.mdb", "nessuna\\x.mdb", false));
    EXPECT_FALSE(win::copyFile("db\\zelvo.mdb", "db\\ZELVO.mdb", false));  // onto itself
    // Checks the content too, because a copy that emptied its target before reading would have
    // destroyed the source.
    EXPECT_EQ(folder.readFile("db/zelvo.mdb"), "new");
}

// Unlike copyFile, which answers false, fileCopy raises: 53 for a source that is not found, 76 for
// a target path that is not found.
TEST_F(Files, FileCopyRaisesTheLanguagesNumbers) {
    folder.writeFile("a.txt", "a");
    EXPECT_EQ(errorOf([] { win::fileCopy("manca.txt", "b.txt"); }), 53);
    EXPECT_EQ(errorOf([] { win::fileCopy("a.txt", "nessuna\\b.txt"); }), 76);
    // An empty root leaves the letter without a folder, so the result does not depend on what Q
    // might stand for on the machine.
    win::setDrive('Q', QString());
    EXPECT_EQ(errorOf([] { win::fileCopy("a.txt", "Q:\\b.txt"); }), 76);  // a letter with no folder
    EXPECT_EQ(errorOf([] { win::fileCopy("a.txt", "b.txt"); }), 0);
    EXPECT_EQ(folder.readFile("b.txt"), "a");
}

TEST_F(Files, NameRenamesAndMoves) {
    folder.writeFile("db/a.mdb", "A");
    folder.writeFile("db/b.mdb", "B");
    // An existing target gives 58 and is not overwritten. The rename of a.mdb further down also
    // shows that the failed calls left the source in place.
    EXPECT_EQ(errorOf([] { win::name("db\\a.mdb", "db\\b.mdb"); }), 58);
    EXPECT_EQ(errorOf([] { win::name("db\\manca.mdb", "db\\c.mdb"); }), 53);
    EXPECT_EQ(errorOf([] { win::name("db\\a.mdb", "nessuna\\c.mdb"); }), 76);
    win::name("DB\\A.MDB", "db\\a.mdb.bak");
    EXPECT_EQ(folder.readFile("db/a.mdb.bak"), "A");
    // A move to another folder and a change of name in one call.
    win::name("db\\a.mdb.bak", "LIB\\A.mdb");
    EXPECT_EQ(folder.readFile("LIB/A.mdb"), "A");
    // Without regard to case the target is the source itself, so this must not count as an
    // existing target (58). The listing is compared because it gives the name as stored on disk,
    // which a lookup that ignores case would not show.
    win::name("LIB\\A.mdb", "LIB\\a.MDB");  // only the case changes
    EXPECT_EQ(QDir(folder.path("LIB")).entryList(QDir::Files), QStringList{"a.MDB"});
    win::name("EsitiValidazione", "Esiti.DEL");  // folders too
    EXPECT_TRUE(QFileInfo(folder.path("Esiti.DEL")).isDir());
}

// A folder made aside takes the place of the one it replaces in one step,
// and the same call puts the earlier one back.
TEST_F(Files, PlaceFolderPutsAFolderInPlaceWholeAndBack) {
    folder.writeFile("out/~A.U3A/A.U3T", "nuovo");
    // Nothing is in the target's place yet, so the folder just moves there and the name with "~"
    // disappears. The trailing backslash makes no difference.
    win::placeFolder("out\\~A.U3A", "out\\A.U3A\\");
    EXPECT_EQ(folder.readFile("out/A.U3A/A.U3T"), "nuovo");
    EXPECT_FALSE(QFileInfo::exists(folder.path("out/~A.U3A")));

    folder.writeFile("out/~A.U3A/A.U3T", "ancora");
    folder.writeFile("out/~A.U3A/sotto/A.PDF", "pdf");
    // Now the target exists and the two folders change places: the new one, subfolder included, is
    // under A.U3A and the earlier one under ~A.U3A.
    win::placeFolder("out\\~A.U3A", "out\\A.U3A");
    EXPECT_EQ(folder.readFile("out/A.U3A/sotto/A.PDF"), "pdf");
    EXPECT_EQ(folder.readFile("out/~A.U3A/A.U3T"), "nuovo") << "the earlier one, aside";
    // A second exchange undoes the first: "nuovo" is back in place and "ancora" is aside, where
    // removeFolder then deletes it with its subfolder.
    win::placeFolder("out\\~A.U3A", "out\\A.U3A");
    EXPECT_EQ(folder.readFile("out/A.U3A/A.U3T"), "nuovo");
    win::removeFolder("out\\~A.U3A");
    EXPECT_FALSE(QFileInfo::exists(folder.path("out/~A.U3A")));
    win::removeFolder("out\\~A.U3A");  // missing: nothing
    EXPECT_EQ(errorOf([] { win::placeFolder("out\\manca", "out\\A.U3A"); }), 53);
    // The source exists here, so 76 can only come from the target's missing parent folder.
    EXPECT_EQ(errorOf([] { win::placeFolder("out\\A.U3A", "nessuna\\A.U3A"); }), 76);
}

TEST_F(Files, KillDeletesWhatMatches) {
    folder.writeFile("out/a.txt", "");
    folder.writeFile("out/B.TXT", "");
    folder.writeFile("out/c.pdf", "");
    // A folder whose name fits the pattern: kill deletes files only, so it must survive both
    // calls.
    QDir().mkpath(folder.path("out/sub.txt"));
    win::kill("OUT\\*.txt");
    EXPECT_EQ(QDir(folder.path("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"c.pdf", "sub.txt"}));
    // Only the folder sub.txt still fits, and a pattern that matches no file raises 53.
    EXPECT_EQ(errorOf([] { win::kill("out\\*.txt"); }), 53);
    win::kill("out\\*.*");
    EXPECT_EQ(QDir(folder.path("out")).entryList(QDir::Files), QStringList());
    // A missing folder gives 53 as well, not the 76 that other calls raise for it.
    EXPECT_EQ(errorOf([] { win::kill("manca\\*.*"); }), 53);
}

TEST_F(Files, FoldersAndSizes) {
    EXPECT_EQ(errorOf([] { win::mkDir("SPEDIX"); }), 0);
    EXPECT_TRUE(win::folderExists("spedix"));
    EXPECT_FALSE(win::fileExists("spedix"));
    // The name is taken although the case differs, so this is 75 and no second folder appears
    // beside SPEDIX.
    EXPECT_EQ(errorOf([] { win::mkDir("Spedix"); }), 75);
    // Only the last folder of a path is created; a missing parent is 76.
    EXPECT_EQ(errorOf([] { win::mkDir("manca\\DATI"); }), 76);
    folder.writeFile("SPEDIX/DATI/a.bin", QByteArray(100, 'x'));
    folder.writeFile("SPEDIX/b.bin", QByteArray(20, 'x'));
    EXPECT_EQ(win::fileLen("spedix\\dati\\A.BIN"), 100);
    // Subfolders count: 100 bytes in DATI and 20 beside it make 120.
    EXPECT_EQ(win::folderSize("SPEDIX"), 120);
    EXPECT_EQ(errorOf([] { win::fileLen("spedix\\manca"); }), 53);
    // A folder has no file length: it is answered like a missing file.
    EXPECT_EQ(errorOf([] { win::fileLen("spedix"); }), 53);
    EXPECT_EQ(errorOf([] { win::folderSize("manca"); }), 76);
    EXPECT_EQ(errorOf([] { win::rmDir("SPEDIX"); }), 75);  // not empty
    EXPECT_EQ(errorOf([] { win::rmDir("manca"); }), 76);
    // rmDir takes only an empty folder, so the file inside has to go first.
    win::kill("spedix\\dati\\*.*");
    win::rmDir("spedix\\dati");
    EXPECT_FALSE(win::folderExists("SPEDIX\\DATI"));
}

struct DirCase {
    const char* pattern;
    win::DirEntries entries;
    QStringList expected;
};
// Lets googletest name a failing case by its pattern instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const DirCase& c) { return os << c.pattern; }
class Dir : public ::testing::TestWithParam<DirCase> {
protected:
    void SetUp() override {
        // The names cover mixed case, two dots, no extension and a leading dot. The two entries
        // ending in /x are there for their folders, which writeFile creates.
        for (const char* n : {"LIB/zelvonew.ini", "LIB/Prova.INI", "LIB/firma.ini", "LIB/a.ini.bak", "LIB/leggimi",
                              "LIB/.nascosto.ini", "LIB/ABC12345.U3A/x", "LIB/abc9.U3A/x"})
            folder.writeFile(n, "");
    }
    testsupport::ScratchProgramFolder folder;
};
TEST_P(Dir, ListsMatchesInSortedOrder) {
    const auto& c = GetParam();
    EXPECT_EQ(win::dir(c.pattern, c.entries), c.expected);
}
// "*.*" also matches leggimi, which has no dot, and a path ending in a backslash lists the same. A
// name with a leading dot shows up only for a pattern that begins with one, so "*.ini" leaves
// .nascosto.ini out. The order ignores case: firma.ini comes before Prova.INI, where byte order
// would put the capital first. No match and a missing folder both give an empty list, not an
// error.
INSTANTIATE_TEST_SUITE_P(
    Cases, Dir,
    ::testing::Values(DirCase{"LIB\\*.ini", win::DirEntries::files, {"firma.ini", "Prova.INI", "zelvonew.ini"}},
                      DirCase{"lib\\PROVA.ini", win::DirEntries::files, {"Prova.INI"}},
                      DirCase{"lib\\?rova.ini", win::DirEntries::files, {"Prova.INI"}},
                      DirCase{"LIB\\*.*", win::DirEntries::files,
                              {"a.ini.bak", "firma.ini", "leggimi", "Prova.INI", "zelvonew.ini"}},
                      DirCase{"LIB\\", win::DirEntries::files,
                              {"a.ini.bak", "firma.ini", "leggimi", "Prova.INI", "zelvonew.ini"}},
                      DirCase{"LIB\\abc*", win::DirEntries::folders, {"ABC12345.U3A", "abc9.U3A"}},
                      DirCase{"LIB\\*.u3a", win::DirEntries::all, {"ABC12345.U3A", "abc9.U3A"}},
                      DirCase{"LIB\\.*", win::DirEntries::files, {".nascosto.ini"}},
                      DirCase{"LIB\\manca.ini", win::DirEntries::files, {}},
                      DirCase{"manca\\*.*", win::DirEntries::files, {}}));

TEST_F(Files, InUseWhileAnyoneHoldsTheFileOpen) {
    folder.writeFile("out/pageOUT.pdf", "%PDF");
    EXPECT_FALSE(win::fileInUse("OUT\\PAGEOUT.PDF"));
    {
        // Opening for reading is enough, and a handle of this same process counts. The block's end
        // destroys the QFile and so closes it, after which the file is free again.
        QFile held(folder.path("out/pageOUT.pdf"));
        ASSERT_TRUE(held.open(QIODevice::ReadOnly));
        EXPECT_TRUE(win::fileInUse("out\\pageOUT.pdf"));
    }
    EXPECT_FALSE(win::fileInUse("out\\pageOUT.pdf"));
    // A missing file answers true, so true does not prove that the file exists.
    EXPECT_TRUE(win::fileInUse("out\\manca.pdf"));
}

// A file written whole replaces the old one only at its commit, keeps its
// permissions, and leaves nothing beside it; one given up leaves no trace.
TEST_F(Files, WholeFileReplacesOnlyAtItsCommit) {
    folder.writeFile("out/dati.xml", "vecchio");
    const QString file = folder.path("out/dati.xml");
    // Owner only, so that a replacement made with default permissions would be noticed after the
    // commit.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        // This writer leaves its block without a commit, which gives the new content up: the old
        // file must read the same during the writing and after it.
        win::WholeFile nuovo(file);
        ASSERT_TRUE(nuovo.open());
        ASSERT_TRUE(nuovo.write(QByteArray(200000, 'n')));
        EXPECT_EQ(folder.readFile("out/dati.xml"), "vecchio");
    }
    EXPECT_EQ(folder.readFile("out/dati.xml"), "vecchio");
    EXPECT_EQ(QDir(folder.path("out")).entryList(QDir::Files | QDir::Hidden).size(), 1);
    win::WholeFile nuovo(file);
    ASSERT_TRUE(nuovo.open());
    // Small, large and small again: the pieces must come out in the order written, however each is
    // buffered.
    ASSERT_TRUE(nuovo.write("nuovo") && nuovo.write(QByteArray(100000, 'x')) && nuovo.write("fine"));
    ASSERT_TRUE(nuovo.commit());
    EXPECT_EQ(folder.readFile("out/dati.xml"), "nuovo" + QByteArray(100000, 'x') + "fine");
    // The mask keeps the digits for owner, group and others. It drops the one for the current user
    // (0x0700), which Qt fills in by itself and which would spoil the comparison.
    EXPECT_EQ(QFileInfo(file).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Hidden files are listed too, so a leftover whose name begins with a dot would be counted.
    EXPECT_EQ(QDir(folder.path("out")).entryList(QDir::Files | QDir::Hidden).size(), 1);
    win::WholeFile senzaCartella(folder.path("manca/dati.xml"));
    EXPECT_FALSE(senzaCartella.open());
    // open does not create the folder; failure gives the cause for code to test and reason the
    // text for the user.
    EXPECT_EQ(senzaCartella.failure(), win::WholeFile::Failure::missingFolder);
    EXPECT_EQ(senzaCartella.reason(), "la cartella non esiste");
}

// While it is written the new file has no name, so a kill leaves nothing
// beside the target; a new file an earlier write left named (a kill between
// its naming and its rename) goes as the next write of the target begins.
TEST_F(Files, WholeFileLeavesNoTemporaryBehind) {
    folder.writeFile("out/dati.xml", "vecchio");
    // The form of a leftover: the target's name, ".~" and six characters. The next file resembles
    // it but ends in note.txt, so it is somebody else's and must stay.
    folder.writeFile("out/dati.xml.~3k9x0a", "lasciato");
    folder.writeFile("out/dati.xml.~note.txt", "altro");
    const QString file = folder.path("out/dati.xml");
    // The first target exists, the second does not; neither may show a temporary name during the
    // write.
    for (const QString& bersaglio : {file, folder.path("out/nuovo.xml")}) {
        SCOPED_TRACE(bersaglio.toStdString());
        win::WholeFile nuovo(bersaglio);
        ASSERT_TRUE(nuovo.open());
        ASSERT_TRUE(nuovo.write(QByteArray(300000, 'n')));
        const QStringList durante = QDir(folder.path("out")).entryList(QDir::Files | QDir::Hidden);
        EXPECT_FALSE(durante.join(QLatin1Char(' ')).contains(QStringLiteral(".xml.~3k9x0a"))) << "left by a kill: gone";
        // Two files in both rounds: dati.xml and the note. In the first the leftover is already
        // gone, in the second nuovo.xml has no name before its commit.
        EXPECT_EQ(durante.size(), 2) << durante.join(QLatin1Char(' ')).toStdString();
        ASSERT_TRUE(nuovo.commit());
        EXPECT_EQ(QFileInfo(bersaglio).size(), 300000);
    }
    EXPECT_EQ(QDir(folder.path("out")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"dati.xml", "dati.xml.~note.txt", "nuovo.xml"}));
}

// A file is left as it is when it already holds the very bytes written,
// synced to the disk or not; anything else is written whole, as ever. The
// bytes come in pieces that straddle the blocks the old file is read in.
struct Riscrittura {
    const char* nome;
    QByteArray nuovo;
    // True when the commit must leave the very same file on disk, false when a new one must take
    // its place.
    bool resta;
};

class Riscritture : public ::testing::TestWithParam<Riscrittura> {
protected:
    testsupport::ScratchProgramFolder folder;
};

// 150000 bytes of a repeating alphabet. Its period of 26 does not divide the 7000 bytes of a piece
// (6 remain), so a comparison one piece out of step would find differences.
QByteArray contenutoVecchio() {
    QByteArray b;
    for (int i = 0; i < 150000; ++i) b += static_cast<char>('a' + i % 26);
    return b;
}

TEST_P(Riscritture, UnFileUgualeResta) {
    const QString file = folder.path("out/rapporto.xml");
    for (const auto sync : {win::WholeFile::Sync::system, win::WholeFile::Sync::disk}) {
        SCOPED_TRACE(sync == win::WholeFile::Sync::system ? "system" : "disk");
        // Written again for each sync mode, since the round before may have replaced the file.
        folder.writeFile("out/rapporto.xml", contenutoVecchio());
        struct stat prima {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &prima), 0);
        win::WholeFile w(file, sync);
        ASSERT_TRUE(w.open());
        const QByteArray& nuovo = GetParam().nuovo;
        // 21 pieces of 7000 bytes and a last one of 3000. For the empty case the loop does not run
        // at all, and open followed by commit must still produce an empty file.
        for (qsizetype i = 0; i < nuovo.size(); i += 7000) ASSERT_TRUE(w.write(nuovo.mid(i, 7000)));
        ASSERT_TRUE(w.commit()) << w.reason().toStdString();
        EXPECT_EQ(folder.readFile("out/rapporto.xml"), nuovo);
        EXPECT_EQ(QDir(folder.path("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"rapporto.xml"});
        struct stat dopo {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &dopo), 0);
        // The inode tells the two outcomes apart, which the content cannot when the bytes are
        // equal. A replacement is created while the old file still exists, so it cannot have the
        // same number.
        EXPECT_EQ(dopo.st_ino == prima.st_ino, GetParam().resta)
            << "the same file, not one written in its place";
    }
}

// The changed bytes were both "f" (100001 and 149999 leave 5 when divided by 26), so "!" is a real
// difference. PiuCorto agrees with the old file in each byte it has and PiuLungo differs only
// after the old file's end, so in both the length must decide.
INSTANTIATE_TEST_SUITE_P(
    Casi, Riscritture,
    ::testing::Values(Riscrittura{"Uguale", contenutoVecchio(), true},
                      Riscrittura{"DiversoNelMezzo", QByteArray(contenutoVecchio()).replace(100001, 1, "!"), false},
                      Riscrittura{"DiversoAllUltimo", QByteArray(contenutoVecchio()).replace(149999, 1, "!"), false},
                      Riscrittura{"PiuCorto", contenutoVecchio().left(149999), false},
                      Riscrittura{"PiuLungo", contenutoVecchio() + "x", false}, Riscrittura{"Vuoto", QByteArray(), false}),
    [](const testing::TestParamInfo<Riscrittura>& i) { return std::string(i.param.nome); });

// Every writer of files on a disk that is really full: the file stays as it
// was and nothing is left beside it, however much of the new one fitted;
// once there is room again, the file is written whole.
struct Scrittore {
    const char* nome;
    // Writes testo to file in its own way and returns whether that writer reported success; the
    // test holds the answer against what is on disk.
    std::function<bool(const QString& file, const QByteArray& testo)> scrivi;
};

class DiscoPieno : public ::testing::TestWithParam<Scrittore> {};

TEST_P(DiscoPieno, IlFileRestaComeEra) {
    testsupport::DiscoPiccolo disco(256);
    // Where the small file system cannot be mounted the case is skipped with the reason, not
    // failed.
    if (!disco.montato()) GTEST_SKIP() << "no small file system: " << disco.motivo().toStdString();
    const QString file = disco.path("dati.ini");
    const QByteArray vecchio = "[A]\r\nvecchio=1\r\n";
    // A small file (it would sit in a write buffer whole) and a large one.
    for (const qsizetype dimensione : {qsizetype(40), qsizetype(180 * 1024)}) {
        const QByteArray nuovo = "[A]\r\n" + QByteArray(dimensione, 'n') + "=1\r\n";
        for (qint64 liberi : {0, 4096, 64 * 1024}) {
            SCOPED_TRACE(testing::Message() << dimensione << " bytes, " << liberi << " free");
            {
                // Puts the old content back, as the round before may have succeeded. It needs
                // room, so it comes before the disk is filled.
                QFile f(file);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(vecchio) == vecchio.size());
            }
            // Fills the disk up to the given free space with a file named zavorra, which the
            // listing below therefore expects.
            ASSERT_TRUE(disco.riempi(liberi));
            const bool scritto = GetParam().scrivi(file, nuovo);
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray dopo = f.readAll();
            // Whole, or as it was.
            if (scritto) EXPECT_TRUE(dopo.contains(QByteArray(dimensione, 'n') + "=1\r\n")) << dopo.size();
            else EXPECT_EQ(dopo, vecchio);
            if (liberi == 0) EXPECT_FALSE(scritto);
            // The large text, 184320 bytes, exceeds even 65536 + 4096 = 69632, so it must fail in
            // all three rounds. The small one with some space free may go either way, as long as
            // the answer agrees with the disk.
            if (dimensione > liberi + 4096) EXPECT_FALSE(scritto);
            EXPECT_EQ(QDir(disco.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"dati.ini", "zavorra"}));
            QFile::remove(disco.path("zavorra"));
        }
        EXPECT_TRUE(GetParam().scrivi(file, nuovo));
        // Not an exact size: the profile writer sets a key in the file that is there, and other
        // lines of it may remain.
        EXPECT_GE(QFileInfo(file).size(), nuovo.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scrittori, DiscoPieno,
    ::testing::Values(Scrittore{"WriteWholeFile", [](const QString& f, const QByteArray& t) { return win::writeWholeFile(f, t); }},
                      Scrittore{"WholeFileAPezzi",
                                [](const QString& f, const QByteArray& t) {
                                    win::WholeFile w(f);
                                    if (!w.open()) return false;
                                    for (qsizetype i = 0; i < t.size(); i += 1000)
                                        if (!w.write(t.mid(i, 1000))) return false;
                                    const bool fatto = w.commit();
                                    // When the commit is what fails, the cause must be the lack of
                                    // space; a write that fails has already returned above.
                                    EXPECT_TRUE(fatto || w.failure() == win::WholeFile::Failure::noSpace) << w.reason().toStdString();
                                    return fatto;
                                }},
                      Scrittore{"WholeFileRiscritto",
                                [](const QString& f, const QByteArray& t) {
                                    // Its first bytes as the old file's: the new one begins with a copy of them.
                                    win::WholeFile w(f, win::WholeFile::Sync::system);
                                    if (!w.open()) return false;
                                    // In pieces of 3 against the old "[A]\r\nvecchio=1", the
                                    // first, "[A]", is equal. The second, "\r\nn", departs from
                                    // "\r\nv" at its last byte, so the change from equal to
                                    // different falls inside a piece.
                                    for (qsizetype i = 0; i < t.size(); i += 3)
                                        if (!w.write(t.mid(i, 3))) return false;
                                    return w.commit();
                                }},
                      Scrittore{"CopyFile",
                                [](const QString& f, const QByteArray& t) {
                                    // The source lies in a scratch folder of its own, outside the
                                    // small disk, so only the target can run out of room.
                                    testsupport::ScratchProgramFolder altra;
                                    altra.writeFile("copia.ini", t);
                                    return win::copyFile(altra.path("copia.ini"), f, false);
                                }},
                      Scrittore{"FileCopy",
                                [](const QString& f, const QByteArray& t) {
                                    testsupport::ScratchProgramFolder altra;
                                    altra.writeFile("copia.ini", t);
                                    const long numero = errorOf([&] { win::fileCopy(altra.path("copia.ini"), f); });
                                    // Either no error or the one for a full disk; another number
                                    // would mislead the caller about the cause.
                                    EXPECT_TRUE(numero == 0 || numero == vb::err::DiscoPieno) << numero;
                                    return numero == 0;
                                }},
                      Scrittore{"WritePrivateProfileString",
                                [](const QString& f, const QByteArray& t) {
                                    // Cuts the 5 bytes of "[A]\r\n" and the 4 of "=1\r\n" away: of
                                    // 49 bytes the 40 letters remain as the key. With the value 1
                                    // the profile writer then produces the line the test searches
                                    // for.
                                    return win::writePrivateProfileString("A", QString::fromLatin1(t.mid(5, t.size() - 9)), "1", f);
                                }}),
    [](const testing::TestParamInfo<Scrittore>& i) { return std::string(i.param.nome); });

TEST(DecodeText, Utf8AndWindows1252) {
    EXPECT_EQ(win::decodeText("citt\xC3\xA0 \xE2\x82\xAC"), QString::fromUtf8("città €"));
    // The byte order mark is dropped. The literal is split because "a" is a hex digit and would
    // otherwise be read as part of \xBF.
    EXPECT_EQ(win::decodeText("\xEF\xBB\xBF" "a"), "a");
    // E0 followed by a space is not valid UTF-8, so the text is read as Windows-1252, where E0 is
    // "à" and 80 is "€".
    EXPECT_EQ(win::decodeText("citt\xE0 \x80"), QString::fromUtf8("città €"));
}

}  // namespace
