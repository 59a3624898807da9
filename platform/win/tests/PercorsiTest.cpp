/*
 * Checks how Windows paths become local ones and back, how drives are found and shown, and how a
 * path is split into its parts. The Paths fixture gives the program folder, drive E and the
 * network root temporary folders whose names mix upper and lower case, so a result shows whether
 * the case came from the disk or from the caller. PathText works on text alone, and the test of
 * drive A mounts small file systems of its own.
 */
#include "platform/win/Percorsi.h"

#include "tests/support/DiscoPiccolo.h"
#include "tests/support/ScratchProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>

#include <sys/mount.h>

namespace {

// Drive letters and the network root are settings of the whole process, not of the fixture, so
// what SetUp changes here would otherwise reach the tests that run later.
class Paths : public ::testing::Test {
protected:
    void SetUp() override {
        folder.writeFile("LIB/ZelvoNew.ini", "[a]\n");
        folder.writeFile("EsitiValidazione/errori.LOG", "");
        QDir().mkpath(drive.path() + "/SPEDIX/Dati");
        QDir().mkpath(network.path() + "/server/Condivisa");
        win::setDrive('E', drive.path());
        win::setDrive('Q', QString());
        // Saved before it is replaced, so that TearDown can restore it.
        previousNetwork = win::networkRoot();
        win::setNetworkRoot(network.path());
    }
    void TearDown() override {
        // Runs before the members are destroyed, so E and the network root stop pointing at the
        // temporary folders before these are deleted.
        win::setDrive('E', QString());
        win::setNetworkRoot(previousNetwork);
    }
    testsupport::ScratchProgramFolder folder;
    QTemporaryDir drive, network;
    QString previousNetwork;
};

TEST_F(Paths, ResolvesUnderTheProgramFolderWithoutRegardToCase) {
    const QString pf = folder.path();
    EXPECT_EQ(win::resolvePath("LIB\\zelvonew.ini"), pf + "/LIB/ZelvoNew.ini");
    EXPECT_EQ(win::resolvePath("lib/ZELVONEW.INI"), pf + "/LIB/ZelvoNew.ini");
    EXPECT_EQ(win::resolvePath("EsitiValidazione\\Errori.log"), pf + "/EsitiValidazione/errori.LOG");
    // Names not on disk keep the case they were written with, under the folders found.
    EXPECT_EQ(win::resolvePath("esitivalidazione\\ABC123.xml"), pf + "/EsitiValidazione/ABC123.xml");
    // Nothing of this exists: the parts are joined as written and no folder is created or
    // demanded.
    EXPECT_EQ(win::resolvePath("Nuova\\Sotto\\File.txt"), pf + "/Nuova/Sotto/File.txt");
    // "LIB\.." cancels out and "." disappears, so the result holds neither.
    EXPECT_EQ(win::resolvePath("LIB\\..\\db\\.\\x.mdb"), pf + "/db/x.mdb");
    // An empty path stays empty and does not turn into the program folder.
    EXPECT_EQ(win::resolvePath(""), "");
}

TEST_F(Paths, DrivesNetworkPathsAndLocalPaths) {
    EXPECT_EQ(win::resolvePath("E:\\spedix\\DATI\\ABC.U3A"), drive.path() + "/SPEDIX/Dati/ABC.U3A");
    // The letter alone and the letter with a backslash both give the drive's folder, without a
    // slash at the end.
    EXPECT_EQ(win::resolvePath("e:"), drive.path());
    EXPECT_EQ(win::resolvePath("E:\\"), drive.path());
    EXPECT_EQ(win::resolvePath("Q:\\x"), "");  // a letter with no folder
    // Server and share are looked up as folders under the network root, again without regard to
    // case.
    EXPECT_EQ(win::resolvePath("\\\\SERVER\\condivisa\\a.mdb"), network.path() + "/server/Condivisa/a.mdb");
    // A path that is already local gets its case from the disk too.
    EXPECT_EQ(win::resolvePath(folder.path() + "/lib/zelvonew.ini"), folder.path() + "/LIB/ZelvoNew.ini");
    EXPECT_EQ(win::driveRoot('e'), drive.path());
    EXPECT_TRUE(win::driveReady('E'));
    EXPECT_FALSE(win::driveReady('Q'));
}

// A list shows a drive as its folder; the item, or a letter typed, gives the
// drive back.
TEST_F(Paths, ADriveIsShownAsItsFolder) {
    win::Drive e;
    for (const win::Drive& d : win::drives())
        if (d.letter == 'E') e = d;
    // Stops here if drives() did not list E, as the caption checks below would mean nothing
    // without it.
    ASSERT_EQ(e.letter, 'E');
    EXPECT_EQ(win::driveCaption(e), drive.path());
    EXPECT_EQ(win::driveOfCaption(win::driveCaption(e)), 'E');
    EXPECT_EQ(win::driveOfCaption(drive.path() + "/"), 'E');
    // A single letter typed in lower case is enough, whether or not the drive has a folder in this
    // fixture.
    EXPECT_EQ(win::driveOfCaption("d"), 'D');
    EXPECT_EQ(win::driveOfCaption("E:\\"), 'E');
    EXPECT_TRUE(win::driveOfCaption(drive.path() + "/SPEDIX").isNull()) << "a folder on the drive is not the drive";
    EXPECT_TRUE(win::driveOfCaption("").isNull());
}

TEST_F(Paths, WindowsPathsOfLocalOnes) {
    EXPECT_EQ(win::windowsPath(drive.path() + "/SPEDIX/Dati"), "E:\\SPEDIX\\Dati");
    EXPECT_EQ(win::windowsPath(drive.path()), "E:\\");
    // Outside the drives only the slashes change.
    EXPECT_EQ(win::windowsPath("relative/name.txt"), "relative\\name.txt");
    // There and back gives the same path, so the Windows form can be stored and resolved later.
    EXPECT_EQ(win::resolvePath(win::windowsPath(drive.path() + "/SPEDIX/Dati")), drive.path() + "/SPEDIX/Dati");
    // A sibling whose name only begins like the drive's folder is not on the drive.
    EXPECT_NE(win::windowsPath(drive.path() + "x/a").left(2), "E:");
}

// What a message shows of a configured path: the folder it stands for here,
// never a drive letter or a backslash.
TEST_F(Paths, APathIsShownAsTheFolderItStandsFor) {
    // The trailing backslash is dropped and the case comes from the disk: "DATI" is shown as
    // "Dati".
    EXPECT_EQ(win::userPath("E:\\SPEDIX\\DATI\\"), drive.path() + "/SPEDIX/Dati");
    EXPECT_EQ(win::userPath("e:\\spedix\\dati\\ABC.U3A"), drive.path() + "/SPEDIX/Dati/ABC.U3A");
    EXPECT_EQ(win::userPath("LIB\\zelvonew.ini"), folder.path() + "/LIB/ZelvoNew.ini");
    EXPECT_EQ(win::userPath(drive.path() + "/SPEDIX/Dati"), drive.path() + "/SPEDIX/Dati");
    EXPECT_EQ(win::userPath("Q:\\x"), "Q:\\x");  // a letter with no folder: as written
    EXPECT_EQ(win::userPath(""), "");
}

TEST(ProgramFolder, DefaultsToTheExecutablesFolderAndIsSettable) {
    const QString before = win::programFolder();
    EXPECT_FALSE(before.isEmpty());
    {
        // The scratch folder makes itself the program folder while it lives; after the block the
        // earlier one must be back.
        testsupport::ScratchProgramFolder folder;
        EXPECT_EQ(win::programFolder(), folder.path());
        EXPECT_TRUE(QDir(folder.path("LIB/FORM50")).exists());
        EXPECT_TRUE(QDir(folder.path("EsitiValidazione")).exists());
        // Brings the installed files but not those that serve only the source tree, such as
        // CMakeLists.txt and .gitkeep.
        folder.copyFromInstall();
        EXPECT_TRUE(QFile::exists(folder.path("LIB/installazione.ini")));
        EXPECT_FALSE(QFile::exists(folder.path("CMakeLists.txt")));
        EXPECT_FALSE(QFile::exists(folder.path("LIB/FORM50/.gitkeep")));
    }
    EXPECT_EQ(win::programFolder(), before);
}

TEST(Drives, DriveCIsTheHomeFolder) {
    EXPECT_EQ(win::driveRoot('C'), QDir::homePath());
    bool listed = false;
    // The list must agree with driveRoot, so letter and root are compared together.
    for (const win::Drive& d : win::drives()) listed = listed || (d.letter == 'C' && d.root == QDir::homePath());
    EXPECT_TRUE(listed);
}

struct NameCase {
    const char* path;
    const char* fileName;
    const char* baseName;
    const char* extension;
    const char* parent;
    const char* drive;
};
std::ostream& operator<<(std::ostream& os, const NameCase& c) { return os << c.path; }
class PathText : public ::testing::TestWithParam<NameCase> {};
// Only the text is taken apart: none of these paths has to exist.
TEST_P(PathText, PartsOfAPath) {
    const auto& c = GetParam();
    EXPECT_EQ(win::fileName(c.path), c.fileName);
    EXPECT_EQ(win::baseName(c.path), c.baseName);
    EXPECT_EQ(win::extensionName(c.path), c.extension);
    EXPECT_EQ(win::parentFolderName(c.path), c.parent);
    EXPECT_EQ(win::driveName(c.path), c.drive);
}
// Only the last dot starts the extension, so b.tar.gz has the base name b.tar. A backslash at the
// end is ignored, and the parent of "C:\a" keeps its own as "C:\". A drive's root has neither name
// nor parent. For a network path server and share together act as the drive.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathText,
    ::testing::Values(NameCase{"C:\\a\\b.txt", "b.txt", "b", "txt", "C:\\a", "C:"},
                      NameCase{"C:\\a\\b.tar.gz", "b.tar.gz", "b.tar", "gz", "C:\\a", "C:"},
                      NameCase{"C:\\a\\", "a", "a", "", "C:\\", "C:"},
                      NameCase{"C:\\a", "a", "a", "", "C:\\", "C:"}, NameCase{"C:\\", "", "", "", "", "C:"},
                      NameCase{"b.txt", "b.txt", "b", "txt", "", ""},
                      NameCase{"LIB\\zelvonew.ini", "zelvonew.ini", "zelvonew", "ini", "LIB", ""},
                      NameCase{"\\\\srv\\sh\\x\\y.mdb", "y.mdb", "y", "mdb", "\\\\srv\\sh\\x", "\\\\srv\\sh"},
                      NameCase{"\\\\srv\\sh\\y.mdb", "y.mdb", "y", "mdb", "\\\\srv\\sh", "\\\\srv\\sh"},
                      NameCase{"/home/u/a.U3T.XML", "a.U3T.XML", "a.U3T", "XML", "/home/u", ""},
                      NameCase{"/a", "a", "a", "", "/", ""}, NameCase{"", "", "", "", "", ""}));

}  // namespace

// A is the medium the desktop mounted under /media, looked for when asked:
// a stick put in after the start is found, and none is "" (the program then
// says that no medium is in).
TEST(Drives, DriveAIsTheMediumMountedUnderMedia) {
    testsupport::DiscoPiccolo spazio(64);  // a mount namespace of the test's own
    if (!spazio.montato()) GTEST_SKIP() << spazio.motivo().toStdString();
    // Must follow the mount namespace set up above: inside it this covers /media for the test
    // only, and the machine's own media stay out of sight.
    ASSERT_TRUE(testsupport::montaTmpfs(QStringLiteral("/media"), 64)) << "a /media of the test's own";
    // Unmounts however the test ends, as a failed ASSERT returns early. Being declared after
    // spazio it is destroyed first, and MNT_DETACH lets the unmount succeed even if something
    // below is still in use.
    struct Smonta {
        ~Smonta() { ::umount2("/media", MNT_DETACH); }
    } smonta;
    EXPECT_EQ(win::driveRoot('A').toStdString(), "") << "no medium in";
    EXPECT_FALSE(win::driveReady('A'));
    // Mounted only now, after A was already asked for once: the answer must not have been
    // remembered.
    ASSERT_TRUE(testsupport::montaTmpfs(QStringLiteral("/media/utente/CHIAVETTA"), 64));
    EXPECT_EQ(win::driveRoot('a').toStdString(), "/media/utente/CHIAVETTA");
    EXPECT_TRUE(win::driveReady('A'));
    // The medium is still mounted, yet an empty folder set for A outweighs the search, and
    // drives() then leaves the letter out.
    win::setDrive('A', QString());
    EXPECT_EQ(win::driveRoot('A').toStdString(), "") << "a map of its own wins";
    for (const win::Drive& d : win::drives()) EXPECT_NE(d.letter, QLatin1Char('A'));
}
