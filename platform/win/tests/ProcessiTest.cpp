/*
 * Runs short shell scripts from a scratch folder through the win process functions and checks what
 * a caller gets back: exit codes, arguments, search order, working folder, time-outs and signals.
 * Tests write a script first, then name it with backslashes or another case than on disk. Scripts
 * with more to tell than an exit code write a file, which the test reads through the same folder
 * object. After a waiting call the file can be read at once; after a call that only starts a
 * program it has to be awaited.
 */
#include "platform/win/Processi.h"

#include "tests/support/ScratchProgramFolder.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <signal.h>

namespace {

class Processes : public ::testing::Test {
protected:
    // A shell script of the scratch program folder, made executable.
    void script(const QString& relative, const QByteArray& body) {
        folder.writeFile(relative, "#!/bin/sh\n" + body + "\n");
        // Sets the whole permission set, not just one bit: the shell needs to read the script, and
        // without the execute bit the program counts as not started.
        QFile::setPermissions(folder.path(relative), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Waits up to two minutes for a file to appear and returns its content.
    // The scripts that are waited for write beside it and rename it whole, so
    // that the file is never seen half written.
    QByteArray awaitFile(const QString& relative) {
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(folder.path(relative)) && t.elapsed() < 120000) QThread::msleep(20);
        // Also reached when the two minutes run out, so the caller's comparison is what tells
        // success from a time-out.
        return folder.readFile(relative);
    }
    testsupport::ScratchProgramFolder folder;
};

TEST_F(Processes, RunAndWaitGivesTheExitCode) {
    script("LIB/esce", "exit \"$1\"");
    EXPECT_EQ(win::runAndWait("LIB\\esce", {"3"}), 3);
    EXPECT_EQ(win::runAndWait("LIB\\esce", {"0"}), 0);
    EXPECT_EQ(win::runAndWait("lib/ESCE", {"255"}), 255);
}

TEST_F(Processes, ArgumentsArriveExactlyAsGiven) {
    // Puts a bar after each argument, so that an empty one still shows: the last two, a quote and
    // nothing, come out as a quote and two bars.
    script("LIB/eco", "for a in \"$@\"; do printf '%s|' \"$a\"; done > \"$0.out\"");
    // A shell on the way would split, expand or run these; they must arrive as plain text.
    const QStringList args{"C:\\dati\\file con spazi.xml", "a; rm -rf x", "$(echo no)", "`id`", "\"", ""};
    ASSERT_EQ(win::runAndWait("LIB\\eco", args), 0);
    EXPECT_EQ(folder.readFile("LIB/eco.out"), "C:\\dati\\file con spazi.xml|a; rm -rf x|$(echo no)|`id`|\"||");
}

TEST_F(Processes, FindsProgramsAsWindowsDid) {
    script("tagflat", "exit 7");
    script("LIB/pageout", "exit 8");
    EXPECT_EQ(win::runAndWait("tagflat", {}), 7);             // a bare name: the program folder first
    // The .EXE ending and the case are both ignored: this reaches the script tagflat, hence 7
    // again.
    EXPECT_EQ(win::runAndWait("TAGFLAT.EXE", {}), 7);
    EXPECT_EQ(win::runAndWait("LIB\\PAGEOUT.EXE", {}), 8);
    EXPECT_EQ(win::runAndWait("true", {}), 0);                // then the PATH
    EXPECT_EQ(win::runAndWait("LIB\\manca.exe", {}), win::kRunNotStarted);
    EXPECT_EQ(win::runAndWait("", {}), win::kRunNotStarted);
    // Written without script(), so it has no execute bit; its exit 0 would show up here if it were
    // run all the same.
    folder.writeFile("LIB/nonEseguibile", "#!/bin/sh\nexit 0\n");
    EXPECT_EQ(win::runAndWait("LIB\\nonEseguibile", {}), win::kRunNotStarted);
}

TEST_F(Processes, RunsInTheWorkingFolderGiven) {
    // The relative name makes the file land in the working folder, so both its place and its
    // content prove which folder was used.
    script("LIB/dove", "pwd > dove.txt");
    ASSERT_EQ(win::runAndWait("LIB\\dove", {}, win::kDefaultRunTimeoutMs, "EsitiValidazione"), 0);
    EXPECT_EQ(folder.readFile("EsitiValidazione/dove.txt").trimmed(), folder.path("EsitiValidazione").toUtf8());
    EXPECT_EQ(win::runAndWait("LIB\\dove", {}, win::kDefaultRunTimeoutMs, "manca"), win::kRunNotStarted);
}

bool processGone(qint64 pid) {
    // Signal 0 delivers nothing; the call only tells whether the process can be signalled.
    if (::kill(static_cast<pid_t>(pid), 0) != 0) return true;
    // The state letter follows the program name in brackets, as in "123 (sleep) Z 1".
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));  // a zombie nobody reaped has ended too
    return stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z ");
}

TEST_F(Processes, ATimeOutStopsTheProgramAndWhatItStarted) {
    // The final wait keeps the script alive beside its background sleep; without it the script
    // would end at once and no time-out would occur. The pid has to be on file within the 500 ms
    // allowed.
    script("LIB/lento", "sleep 30 &\necho $! > \"$0.pid\"\nwait");
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(win::runAndWait("LIB\\lento", {}, 500), win::kRunTimedOut);
    EXPECT_LT(t.elapsed(), 10000);
    const qint64 child = folder.readFile("LIB/lento.pid").trimmed().toLongLong();
    // Unreadable text converts to 0, and kill with pid 0 addresses the caller's own process group
    // instead of one child.
    ASSERT_GT(child, 0);
    QElapsedTimer w;
    w.start();
    while (!processGone(child) && w.elapsed() < 120000) QThread::msleep(20);
    EXPECT_TRUE(processGone(child));
}

TEST_F(Processes, ASignalEndsTheProgram) {
    script("LIB/muore", "kill -9 $$");
    // A program ended by a signal has no exit code of its own; it is reported the way shells do,
    // here as 137.
    EXPECT_EQ(win::runAndWait("LIB\\muore", {}), 128 + 9);
}

TEST_F(Processes, StartWithoutWaiting) {
    script("LIB/scrive", "sleep 0.2; echo fatto > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"");
    EXPECT_TRUE(win::startProcess("LIB\\scrive", {}));
    EXPECT_EQ(awaitFile("LIB/scrive.out"), "fatto\n");
    EXPECT_FALSE(win::startProcess("LIB\\manca", {}));
}

TEST_F(Processes, OpenDocumentHandsTheDocumentToTheOpener) {
    script("LIB/apri", "printf '%s' \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"");
    folder.writeFile("EsitiValidazione/ABC.xml", "<pratica/>");
    win::setDocumentOpener(folder.path("LIB/apri"));
    EXPECT_TRUE(win::openDocument("esitivalidazione\\abc.XML"));
    EXPECT_EQ(awaitFile("LIB/apri.out"), folder.path("EsitiValidazione/ABC.xml").toUtf8());
    // Without this, awaitFile would find the first document's result and return it at once.
    QFile::remove(folder.path("LIB/apri.out"));
    EXPECT_TRUE(win::openDocument("https://example.invalid/a b?x=1&y=2"));
    EXPECT_EQ(awaitFile("LIB/apri.out"), "https://example.invalid/a b?x=1&y=2");
    EXPECT_FALSE(win::openDocument("EsitiValidazione\\manca.xml"));
    // The reverse of the check before: the document exists, the opener does not.
    win::setDocumentOpener(folder.path("LIB/manca"));
    EXPECT_FALSE(win::openDocument("EsitiValidazione\\ABC.xml"));
    win::setDocumentOpener(QString());
}

}  // namespace
