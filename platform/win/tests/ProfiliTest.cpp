/*
 * Checks reading and writing of INI profiles against exact bytes and values. One sample profile,
 * kProfile, serves the parameterised reading cases as well as the tests that rewrite it or list
 * its sections; the other tests write small files of their own. Writing tests compare the whole
 * file afterwards, so a change to any line that was not asked for shows up.
 */
#include "platform/win/Profili.h"

#include "tests/support/ScratchProgramFolder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <ostream>

namespace {

// Each oddity here backs a case below: blanks around a key and its value, an empty value, quotes,
// a commented key, a line without an equals sign, a doubled key, and a section that comes back in
// another case. The blank line before [Percorsi] matters too, since it shows where a new key is
// inserted.
const QByteArray kProfile =
    "; profilo di prova\r\n"
    "[Parametri Zelvo]\r\n"
    "DENOMINAZIONE=ROSSI SPA\r\n"
    "Drive = E \r\n"
    "VUOTO=\r\n"
    "Citato=\"  tra virgolette  \"\r\n"
    "Apice='x'\r\n"
    ";COMMENTATO=1\r\n"
    "senza uguale\r\n"
    "DOPPIO=primo\r\n"
    "DOPPIO=secondo\r\n"
    "\r\n"
    "[Percorsi]\r\n"
    "FIRMA=C:\\Programmi\\Vesk\\vesk.exe\r\n"
    "NOTA=a;b=c\r\n"
    "[parametri zelvo]\r\n"
    "ALTRO=seconda sezione\r\n";

// One lookup in the sample profile; defaultValue is chosen to differ from expected wherever the
// two could be confused.
struct ReadCase {
    const char* section;
    const char* key;
    const char* defaultValue;
    const char* expected;
};
// Lets GoogleTest name a failing case by section and key instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const ReadCase& c) { return os << '[' << c.section << "] " << c.key; }

class ProfileRead : public ::testing::TestWithParam<ReadCase> {
protected:
    // Stored in lower case but read as ZelvoNew.ini, so each case also depends on file names
    // matching without regard to case.
    void SetUp() override { folder.writeFile("LIB/zelvonew.ini", kProfile); }
    testsupport::ScratchProgramFolder folder;
};
TEST_P(ProfileRead, FollowsTheWindowsRules) {
    const auto& c = GetParam();
    EXPECT_EQ(win::getPrivateProfileString(QString::fromUtf8(c.section), c.key, c.defaultValue, "LIB\\ZelvoNew.ini"),
              QString::fromUtf8(c.expected));
}
// "Drive = E " reads as "E". One pair of quotes goes, but the blanks inside it stay. VUOTO is
// present and gives an empty text, while a missing key gives the default with its trailing blanks
// cut. Of two equal keys, or two sections equal but for case, only the first counts: DOPPIO is
// "primo" and ALTRO is not found.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    ::testing::Values(ReadCase{"Parametri Zelvo", "DENOMINAZIONE", "x", "ROSSI SPA"},
                      ReadCase{"PARAMETRI ZELVO", "denominazione", "x", "ROSSI SPA"},
                      ReadCase{"Parametri Zelvo", "drive", "C", "E"},
                      ReadCase{"Parametri Zelvo", "VUOTO", "predefinito", ""},
                      ReadCase{"Parametri Zelvo", "MANCA", "predefinito  ", "predefinito"},
                      ReadCase{"Parametri Zelvo", "MANCA", " ", ""},
                      ReadCase{"Parametri Zelvo", "Citato", "", "  tra virgolette  "},
                      ReadCase{"Parametri Zelvo", "Apice", "", "x"},
                      ReadCase{"Parametri Zelvo", "COMMENTATO", "no", "no"},
                      ReadCase{"Parametri Zelvo", "senza uguale", "no", "no"},
                      ReadCase{"Parametri Zelvo", "DOPPIO", "", "primo"},
                      ReadCase{"Parametri Zelvo", "ALTRO", "solo la prima", "solo la prima"},
                      ReadCase{"Percorsi", "FIRMA", "", "C:\\Programmi\\Vesk\\vesk.exe"},
                      ReadCase{"Percorsi", "NOTA", "", "a;b=c"},
                      ReadCase{"Manca", "FIRMA", "d", "d"}));

class Profiles : public ::testing::Test {
protected:
    testsupport::ScratchProgramFolder folder;
};

TEST_F(Profiles, MissingFileGivesTheDefault) {
    EXPECT_EQ(win::getPrivateProfileString("S", "K", "d", "LIB\\manca.ini"), "d");
    EXPECT_EQ(win::getPrivateProfileString("S", "K", "d", ""), "d");
}

TEST_F(Profiles, AtMost254CharactersComeBack) {
    const QByteArray longValue(300, 'x');
    // One value beyond the limit and one exactly on it: 300 characters are cut to 254, and 254
    // come back whole. The default of 300 below is cut in the same way.
    folder.writeFile("LIB/p.ini", "[S]\nK=" + longValue + "\nL=" + QByteArray(254, 'y') + "\n");
    EXPECT_EQ(win::getPrivateProfileString("S", "K", "", "LIB\\p.ini"), QString(254, 'x'));
    EXPECT_EQ(win::getPrivateProfileString("S", "L", "", "LIB\\p.ini"), QString(254, 'y'));
    EXPECT_EQ(win::getPrivateProfileString("S", "M", QString(300, 'z'), "LIB\\p.ini"), QString(254, 'z'));
}

TEST_F(Profiles, ReadsUtf8AndWindows1252Files) {
    folder.writeFile("LIB/utf8.ini", "[S]\nCOMUNE=FORL\xC3\x8C\nEURO=\xE2\x82\xAC\n");
    // The byte CC followed by a line end cannot be UTF-8, so the content alone tells the two
    // encodings apart. The byte 80 is the euro sign in Windows-1252 but a control character in
    // ISO-8859-1, so reading the file as the latter would fail here.
    folder.writeFile("LIB/ansi.ini", "[S]\r\nCOMUNE=FORL\xCC\r\nEURO=\x80\r\n");
    for (const char* file : {"LIB\\utf8.ini", "LIB\\ansi.ini"}) {
        EXPECT_EQ(win::getPrivateProfileString("S", "COMUNE", "", file), QString::fromUtf8("FORLÌ")) << file;
        EXPECT_EQ(win::getPrivateProfileString("S", "EURO", "", file), QString::fromUtf8("€")) << file;
    }
}

TEST_F(Profiles, WritingCreatesFileAndSection) {
    ASSERT_TRUE(win::writePrivateProfileString("Parametri Zelvo", "Drive", "E", "LIB\\nuovo.ini"));
    ASSERT_TRUE(win::writePrivateProfileString("Percorsi", "DOC", "città", "LIB\\nuovo.ini"));
    // A new file gets CR LF line ends and UTF-8 without a byte order mark, and a new section
    // follows the last line directly.
    EXPECT_EQ(folder.readFile("LIB/nuovo.ini"),
              QByteArray("[Parametri Zelvo]\r\nDrive=E\r\n[Percorsi]\r\nDOC=citt\xC3\xA0\r\n"));
    EXPECT_EQ(win::getPrivateProfileString("parametri zelvo", "DRIVE", "", "LIB\\nuovo.ini"), "E");
}

TEST_F(Profiles, WritingKeepsEveryOtherLine) {
    folder.writeFile("LIB/zelvonew.ini", kProfile);
    ASSERT_TRUE(win::writePrivateProfileString("PARAMETRI ZELVO", "drive", "F", "LIB\\zelvonew.ini"));
    ASSERT_TRUE(win::writePrivateProfileString("Parametri Zelvo", "NUOVA", "1", "LIB\\zelvonew.ini"));
    ASSERT_TRUE(win::writePrivateProfileString("Percorsi", "VUOTA", "", "LIB\\zelvonew.ini"));
    QByteArray expected = kProfile;
    // The file's spelling of the key is kept although the caller wrote "drive"; the blanks around
    // the equals sign go.
    expected.replace("Drive = E \r\n", "Drive=F\r\n");
    // A new key goes after the last filled line of its section, before the blank line, and into
    // the first of the two sections that match.
    expected.replace("DOPPIO=secondo\r\n", "DOPPIO=secondo\r\nNUOVA=1\r\n");
    expected.replace("NOTA=a;b=c\r\n", "NOTA=a;b=c\r\nVUOTA=\r\n");
    EXPECT_EQ(folder.readFile("LIB/zelvonew.ini"), expected);
    // An empty value still leaves the key in place, so the default is not used.
    EXPECT_EQ(win::getPrivateProfileString("Percorsi", "VUOTA", "d", "LIB\\zelvonew.ini"), "");
}

TEST_F(Profiles, WritingKeepsLineFeedFilesAndRewritesWindows1252AsUtf8) {
    folder.writeFile("LIB/lf.ini", "; altro programma\n[S]\nA=\xE0\n");
    ASSERT_TRUE(win::writePrivateProfileString("S", "B", "2", "LIB\\lf.ini"));
    // The new line takes the file's own LF ending. The line A was not asked for, yet its byte E0
    // becomes C3 A0, because the file is encoded as a whole.
    EXPECT_EQ(folder.readFile("LIB/lf.ini"), QByteArray("; altro programma\n[S]\nA=\xC3\xA0\nB=2\n"));
}

TEST_F(Profiles, WritingRefusesWhatWouldBreakTheFile) {
    folder.writeFile("LIB/p.ini", "[S]\nA=1\n");
    // Written as it stands, this value would add a section [T] with a key B.
    EXPECT_FALSE(win::writePrivateProfileString("S", "A", "1\r\n[T]\r\nB=2", "LIB\\p.ini"));
    EXPECT_FALSE(win::writePrivateProfileString("S]x", "A", "1", "LIB\\p.ini"));
    // This would read back as key A with the value "B=1".
    EXPECT_FALSE(win::writePrivateProfileString("S", "A=B", "1", "LIB\\p.ini"));
    EXPECT_FALSE(win::writePrivateProfileString("S", "", "1", "LIB\\p.ini"));
    EXPECT_FALSE(win::writePrivateProfileString("S", "A", "1", "manca\\p.ini"));
    EXPECT_EQ(folder.readFile("LIB/p.ini"), "[S]\nA=1\n");
}

TEST_F(Profiles, WritingToAReadOnlyFileFails) {
    folder.writeFile("LIB/ro.ini", "[S]\nA=1\n");
    QFile::setPermissions(folder.path("LIB/ro.ini"), QFile::ReadOwner);
    // Some accounts, such as root, may write despite the permissions. This probe empties the file
    // when it succeeds, which does no harm as the test then stops.
    if (QFile(folder.path("LIB/ro.ini")).open(QIODevice::WriteOnly)) GTEST_SKIP() << "running with rights to write anything";
    EXPECT_FALSE(win::writePrivateProfileString("S", "A", "2", "LIB\\ro.ini"));
    QFile::setPermissions(folder.path("LIB/ro.ini"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(folder.readFile("LIB/ro.ini"), "[S]\nA=1\n");
}

TEST_F(Profiles, SectionNames) {
    folder.writeFile("LIB/zelvonew.ini", kProfile);
    // The second [parametri zelvo] is not listed again; the first spelling stands for both.
    EXPECT_EQ(win::getPrivateProfileSectionNames("LIB\\zelvonew.ini"), QStringList({"Parametri Zelvo", "Percorsi"}));
    EXPECT_EQ(win::getPrivateProfileSectionNames("LIB\\manca.ini"), QStringList());
}

TEST_F(Profiles, ALoneCarriageReturnEndsALine) {
    // Two returns in a row make an empty line, and the last line has no ending at all.
    folder.writeFile("LIB/cr.ini", "[Percorsi]\rDRIVE=E\r\r[Altro]\rX=1");
    EXPECT_EQ(win::getPrivateProfileString("Percorsi", "drive", "", "LIB\\cr.ini"), "E");
    ASSERT_TRUE(win::writePrivateProfileString("Parametri Zelvo", "Drive", "F", "LIB\\cr.ini"));
    EXPECT_EQ(win::getPrivateProfileSectionNames("LIB\\cr.ini"), QStringList({"Percorsi", "Altro", "Parametri Zelvo"}));
    // The appended section must start on a line of its own; joined to the last line, its header
    // would become part of the value of X.
    EXPECT_EQ(win::getPrivateProfileString("Altro", "X", "", "LIB\\cr.ini"), "1");
}

TEST_F(Profiles, InstallationSettingsOfTheShippedFile) {
    // The calls below name no file, so the copy has to be in place before them.
    folder.copyFromInstall("LIB/installazione.ini");
    EXPECT_FALSE(win::installationSetting("Base dati", "Password").isEmpty());
    EXPECT_EQ(win::installationSetting("Base dati", "Manca", "d"), "d");
}

}  // namespace
