#include "tests/support/ErrorOf.h"
#include "platform/vb/Errore.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include "tests/support/ScratchProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <ostream>

namespace {

using testsupport::errorOf;

class Files : public ::testing::Test {
protected:
    testsupport::ScratchProgramFolder folder;
};

TEST_F(Files, CopyFileHonoursFailIfExists) {
    folder.writeFile("db/zelvo.mdb", "new");
    folder.writeFile("db/copia.mdb", "old");
    EXPECT_FALSE(win::copyFile("DB\\ZELVO.MDB", "db\\copia.mdb", true));
    EXPECT_EQ(folder.readFile("db/copia.mdb"), "old");
    EXPECT_TRUE(win::copyFile("DB\\ZELVO.MDB", "db\\copia.mdb", false));
    EXPECT_EQ(folder.readFile("db/copia.mdb"), "new");
    EXPECT_TRUE(win::copyFile("db\\zelvo.mdb", "db\\Nuova.mdb", true));
    EXPECT_EQ(folder.readFile("db/Nuova.mdb"), "new");
    EXPECT_FALSE(win::copyFile("db\\manca.mdb", "db\\x.mdb", false));
    EXPECT_FALSE(win::copyFile("db\\zelvo.mdb", "nessuna\\x.mdb", false));
    EXPECT_FALSE(win::copyFile("db\\zelvo.mdb", "db\\ZELVO.mdb", false));  // onto itself
    EXPECT_EQ(folder.readFile("db/zelvo.mdb"), "new");
}

TEST_F(Files, FileCopyRaisesTheLanguagesNumbers) {
    folder.writeFile("a.txt", "a");
    EXPECT_EQ(errorOf([] { win::fileCopy("manca.txt", "b.txt"); }), 53);
    EXPECT_EQ(errorOf([] { win::fileCopy("a.txt", "nessuna\\b.txt"); }), 76);
    win::setDrive('Q', QString());
    EXPECT_EQ(errorOf([] { win::fileCopy("a.txt", "Q:\\b.txt"); }), 76);  // a letter with no folder
    EXPECT_EQ(errorOf([] { win::fileCopy("a.txt", "b.txt"); }), 0);
    EXPECT_EQ(folder.readFile("b.txt"), "a");
}

TEST_F(Files, NameRenamesAndMoves) {
    folder.writeFile("db/a.mdb", "A");
    folder.writeFile("db/b.mdb", "B");
    EXPECT_EQ(errorOf([] { win::name("db\\a.mdb", "db\\b.mdb"); }), 58);
    EXPECT_EQ(errorOf([] { win::name("db\\manca.mdb", "db\\c.mdb"); }), 53);
    EXPECT_EQ(errorOf([] { win::name("db\\a.mdb", "nessuna\\c.mdb"); }), 76);
    win::name("DB\\A.MDB", "db\\a.mdb.bak");
    EXPECT_EQ(folder.readFile("db/a.mdb.bak"), "A");
    win::name("db\\a.mdb.bak", "LIB\\A.mdb");
    EXPECT_EQ(folder.readFile("LIB/A.mdb"), "A");
    win::name("LIB\\A.mdb", "LIB\\a.MDB");  // only the case changes
    EXPECT_EQ(QDir(folder.path("LIB")).entryList(QDir::Files), QStringList{"a.MDB"});
    win::name("EsitiValidazione", "Esiti.DEL");  // folders too
    EXPECT_TRUE(QFileInfo(folder.path("Esiti.DEL")).isDir());
}

TEST_F(Files, KillDeletesWhatMatches) {
    folder.writeFile("out/a.txt", "");
    folder.writeFile("out/B.TXT", "");
    folder.writeFile("out/c.pdf", "");
    QDir().mkpath(folder.path("out/sub.txt"));
    win::kill("OUT\\*.txt");
    EXPECT_EQ(QDir(folder.path("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"c.pdf", "sub.txt"}));
    EXPECT_EQ(errorOf([] { win::kill("out\\*.txt"); }), 53);
    win::kill("out\\*.*");
    EXPECT_EQ(QDir(folder.path("out")).entryList(QDir::Files), QStringList());
    EXPECT_EQ(errorOf([] { win::kill("manca\\*.*"); }), 53);
}

TEST_F(Files, FoldersAndSizes) {
    EXPECT_EQ(errorOf([] { win::mkDir("SPEDIX"); }), 0);
    EXPECT_TRUE(win::folderExists("spedix"));
    EXPECT_FALSE(win::fileExists("spedix"));
    EXPECT_EQ(errorOf([] { win::mkDir("Spedix"); }), 75);
    EXPECT_EQ(errorOf([] { win::mkDir("manca\\DATI"); }), 76);
    folder.writeFile("SPEDIX/DATI/a.bin", QByteArray(100, 'x'));
    folder.writeFile("SPEDIX/b.bin", QByteArray(20, 'x'));
    EXPECT_EQ(win::fileLen("spedix\\dati\\A.BIN"), 100);
    EXPECT_EQ(win::folderSize("SPEDIX"), 120);
    EXPECT_EQ(errorOf([] { win::fileLen("spedix\\manca"); }), 53);
    EXPECT_EQ(errorOf([] { win::fileLen("spedix"); }), 53);
    EXPECT_EQ(errorOf([] { win::folderSize("manca"); }), 76);
    EXPECT_EQ(errorOf([] { win::rmDir("SPEDIX"); }), 75);  // not empty
    EXPECT_EQ(errorOf([] { win::rmDir("manca"); }), 76);
    win::kill("spedix\\dati\\*.*");
    win::rmDir("spedix\\dati");
    EXPECT_FALSE(win::folderExists("SPEDIX\\DATI"));
}

struct DirCase {
    const char* pattern;
    win::DirEntries entries;
    QStringList expected;
};
std::ostream& operator<<(std::ostream& os, const DirCase& c) { return os << c.pattern; }
class Dir : public ::testing::TestWithParam<DirCase> {
protected:
    void SetUp() override {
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
        QFile held(folder.path("out/pageOUT.pdf"));
        ASSERT_TRUE(held.open(QIODevice::ReadOnly));
        EXPECT_TRUE(win::fileInUse("out\\pageOUT.pdf"));
    }
    EXPECT_FALSE(win::fileInUse("out\\pageOUT.pdf"));
    EXPECT_TRUE(win::fileInUse("out\\manca.pdf"));
}

TEST(DecodeText, Utf8AndWindows1252) {
    EXPECT_EQ(win::decodeText("citt\xC3\xA0 \xE2\x82\xAC"), QString::fromUtf8("città €"));
    EXPECT_EQ(win::decodeText("\xEF\xBB\xBF" "a"), "a");
    EXPECT_EQ(win::decodeText("citt\xE0 \x80"), QString::fromUtf8("città €"));
}

}  // namespace
