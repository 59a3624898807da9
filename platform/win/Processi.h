#pragma once
// Starting other programs. Programs are always started with a list of
// arguments, never through a shell: nothing in a file name or an argument can
// change the command.
//
// The program is found as the Windows program did: a path (with "\" or "/" or
// a drive) goes through resolvePath; a bare name is looked for in the program
// folder first, then on the PATH. A name ending in ".exe" (any case) that does
// not exist is also tried without that ending ("LIB\PAGEOUT.EXE" finds
// LIB/pageout). The started program inherits our standard output and error,
// reads nothing from its standard input, and runs in the working folder given
// (resolved the same way), else in ours.

#include <QString>
#include <QStringList>

namespace win {

constexpr int kRunTimedOut = -10;   // the program did not end in time (it has been stopped)
constexpr int kRunNotStarted = -1;  // the program could not be started
constexpr int kDefaultRunTimeoutMs = 180000;

// Runs a program and waits for it: its exit code; kRunTimedOut when it runs
// longer than timeoutMs (negative: no limit), in which case the program and
// the processes it started are stopped before returning; kRunNotStarted when
// it cannot be started; 128 + the signal number when a signal ended it.
int runAndWait(const QString& program, const QStringList& arguments, int timeoutMs = kDefaultRunTimeoutMs,
               const QString& workingFolder = QString());

// Starts a program without waiting for it; true when it started.
bool startProcess(const QString& program, const QStringList& arguments, const QString& workingFolder = QString());

// Opens a document, a folder or a web address with the desktop's handler
// ("xdg-open" unless set otherwise). A file or folder path goes through
// resolvePath and must exist; an address ("scheme://...", "mailto:...") is
// passed as it is. True when the handler was started; whether it found an
// application for the document is the handler's to report.
bool openDocument(const QString& fileOrAddress);

// The program that opens documents (a program found as above); an empty name
// restores "xdg-open". Tests set a program of their own.
void setDocumentOpener(const QString& program);

}  // namespace win
