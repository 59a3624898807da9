// Synchronous runs, documents opened with the desktop's handler and the
// registry values the program reads.

#include "core/common/APIRegistry.h"
#include "core/common/Stringa.h"
#include "core/common/shellSincrona.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Processi.h"
#include "tests/support/ScratchProgramFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Small shell scripts in a scratch program folder play the programs to be run, so exit codes,
// delays and received arguments can be chosen by each test.
class Esecuzioni : public ::testing::Test {
protected:
    void script(const QString& relativo, const QByteArray& corpo) {
        folder.writeFile(relativo, "#!/bin/sh\n" + corpo + "\n");
        // A script is started through its first line only if it is executable, so the owner's
        // execute permission is set explicitly.
        QFile::setPermissions(folder.path(relativo), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    testsupport::ScratchProgramFolder folder;
};

TEST_F(Esecuzioni, TheExitCodeTheTimeOutAndAMissingProgram) {
    script("LIB/esce", "exit \"$1\"");
    // The script exits with its first argument, so 3 comes back unchanged. Negative results are
    // kept for runs without an exit code: -1 when the program is missing, -10 when time runs out.
    EXPECT_EQ(shellSincrona::EseguiSincrono("LIB\\esce", {"3"}), 3);
    EXPECT_EQ(shellSincrona::EseguiSincrono("LIB\\esce", {"0"}), 0);
    EXPECT_EQ(shellSincrona::EseguiSincrono("LIB\\manca.exe", {}), -1);

    script("LIB/lento", "sleep 30");
    QElapsedTimer t;
    t.start();
    // The limit is in milliseconds. The bound of 20000 below leaves room for a slow machine yet
    // stays under the script's 30 seconds.
    EXPECT_EQ(shellSincrona::EseguiSincrono("LIB\\lento", {}, 300), -10);
    EXPECT_LT(t.elapsed(), 20000) << "the slow program is stopped, not waited for";
}

TEST_F(Esecuzioni, ArgumentsAreNeverReadByAShell) {
    script("LIB/eco", "for a in \"$@\"; do printf '%s|' \"$a\"; done > \"$0.out\"");
    // A shell would split the first argument at its spaces, run the second and expand the third.
    // The program's path has its backslashes translated, the arguments do not.
    EXPECT_EQ(shellSincrona::EseguiSincrono("LIB\\eco", {"C:\\file con spazi.u3t", "; rm -rf x", "$(id)"}), 0);
    EXPECT_EQ(folder.readFile("LIB/eco.out"), "C:\\file con spazi.u3t|; rm -rf x|$(id)|");
}

TEST_F(Esecuzioni, DocumentsGoToTheDesktopsHandler) {
    script("LIB/apri", "printf '%s' \"$1\" > \"$0.out\"");
    win::setDocumentOpener(folder.path("LIB/apri"));
    folder.writeFile("help/manuale.pdf", "%PDF");
    // The name differs in case and separator from the file on disk; the handler must receive the
    // real path.
    EXPECT_TRUE(shellSincrona::ApriDocumento("help\\MANUALE.PDF"));
    // The handler may still be running when ApriDocumento returns, so its output is polled for.
    QElapsedTimer t;
    t.start();
    while (folder.readFile("LIB/apri.out").isEmpty() && t.elapsed() < 120000) QThread::msleep(20);
    EXPECT_EQ(folder.readFile("LIB/apri.out"), folder.path("help/manuale.pdf").toUtf8());
    EXPECT_FALSE(shellSincrona::ApriDocumento("help\\manca.pdf"));
    // A web address goes to the handler without being looked up as a file.
    EXPECT_TRUE(shellSincrona::ApriDocumento("https://esempio.invalid/pagina"));
    win::setDocumentOpener(QString());
}

TEST_F(Esecuzioni, TheProgramsFolderIsTheProgramFoldersParent) {
    long chiave = 0;
    ASSERT_EQ(APIRegistry::RegOpenKeyEx(APIRegistry::HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", 0,
                                        APIRegistry::KEY_READ, chiave),
              APIRegistry::ERROR_SUCCESS);
    vb::Variant valore;
    EXPECT_EQ(APIRegistry::LeggiValoreRegistro(chiave, "ProgramFilesDir", valore), 0);
    QDir su(folder.path());
    su.cdUp();
    EXPECT_EQ(valore.toText(), su.absolutePath() + QChar(0)) << "with the NUL the registry counts";
    EXPECT_EQ(Stringa::TroncaAlNullo(valore.toText()), su.absolutePath());

    // A failed read must leave the caller's variable as it was, which the earlier text makes
    // visible.
    vb::Variant resta("prima");
    EXPECT_EQ(APIRegistry::LeggiValoreRegistro(chiave, "Manca", resta), APIRegistry::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(resta.toText().toStdString(), "prima");
    EXPECT_EQ(APIRegistry::RegCloseKey(chiave), 0);
    // Once closed, the key is refused for reading and for a second close alike.
    EXPECT_EQ(APIRegistry::LeggiValoreRegistro(chiave, "ProgramFilesDir", resta), APIRegistry::ERROR_INVALID_HANDLE);
    EXPECT_EQ(APIRegistry::RegCloseKey(chiave), APIRegistry::ERROR_INVALID_HANDLE);
}

TEST_F(Esecuzioni, TheBrowserIsTheDesktopsHandlerAndOtherKeysAreMissing) {
    long chiave = 0;
    ASSERT_EQ(APIRegistry::RegOpenKeyEx(APIRegistry::HKEY_LOCAL_MACHINE,
                                        "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\iexplore.exe", 0,
                                        APIRegistry::KEY_QUERY_VALUE, chiave),
              0);
    vb::Variant valore;
    // An empty value name reads the key's default value.
    EXPECT_EQ(APIRegistry::LeggiValoreRegistro(chiave, "", valore), 0);
    EXPECT_EQ(Stringa::TroncaAlNullo(valore.toText()).toStdString(), "xdg-open");
    APIRegistry::RegCloseKey(chiave);

    long altra = 0;
    EXPECT_EQ(APIRegistry::RegOpenKeyEx(APIRegistry::HKEY_LOCAL_MACHINE, "Software\\Manca", 0, APIRegistry::KEY_READ, altra),
              APIRegistry::ERROR_FILE_NOT_FOUND);
    // The same path opens under HKEY_LOCAL_MACHINE, so the root key takes part in the lookup.
    EXPECT_EQ(APIRegistry::RegOpenKeyEx(0x80000001L, "Software\\Microsoft\\Windows\\CurrentVersion", 0,
                                        APIRegistry::KEY_READ, altra),
              APIRegistry::ERROR_FILE_NOT_FOUND);
}

}  // namespace
