/*
 * Finds a program on this machine, prepares a QProcess for it and runs it, either waiting with a
 * time limit or detached. Both ways go through prepare and locateProgram, so they accept the same
 * program names and working folders. Opening a document is a detached start of a handler program,
 * whose name is shared between calls under a mutex.
 */
#include "platform/win/Processi.h"

#include "platform/win/Percorsi.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <mutex>

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

namespace win {

namespace {

std::mutex& openerMutex() {
    static std::mutex m;
    return m;
}

QString& openerSlot() {
    static QString opener;
    return opener;
}

bool isExecutableFile(const QString& path) {
    QFileInfo fi(path);
    return !path.isEmpty() && fi.isFile() && fi.isExecutable();
}

// The executable a program name stands for, or "" when there is none.
QString locateProgram(const QString& program) {
    if (program.isEmpty()) return QString();
    QStringList names{program};
    // "PAGEOUT.EXE" gives the names "PAGEOUT.EXE" and then "PAGEOUT"; the name as given comes
    // first in each place searched.
    if (program.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) names << program.chopped(4);
    const bool pathLike = program.contains(QLatin1Char('/')) || program.contains(QLatin1Char('\\')) ||
                          (program.size() >= 2 && program.at(1) == QLatin1Char(':'));
    for (const QString& n : names) {
        const QString p = resolvePath(n);  // a bare name: the program folder's
        if (isExecutableFile(p)) return p;
    }
    // A name with a folder or a drive means that place only, so it does not fall back to a
    // namesake on the PATH.
    if (!pathLike) {
        for (const QString& n : names) {
            const QString p = QStandardPaths::findExecutable(n);
            if (!p.isEmpty()) return p;
        }
    }
    return QString();
}

// Prepares a process; false when the program or the working folder is missing.
bool prepare(QProcess& proc, const QString& program, const QStringList& arguments, const QString& workingFolder) {
    const QString exe = locateProgram(program);
    if (exe.isEmpty()) return false;
    proc.setProgram(exe);
    proc.setArguments(arguments);
    if (!workingFolder.isEmpty()) {
        const QString wd = resolvePath(workingFolder);
        if (wd.isEmpty() || !QFileInfo(wd).isDir()) return false;
        proc.setWorkingDirectory(wd);
    }
    // A program that asks for input meets the end of file at once instead of waiting.
    proc.setStandardInputFile(QProcess::nullDevice());
    return true;
}

}  // namespace

int runAndWait(const QString& program, const QStringList& arguments, int timeoutMs, const QString& workingFolder) {
    QProcess proc;
    if (!prepare(proc, program, arguments, workingFolder)) return kRunNotStarted;
    proc.setProcessChannelMode(QProcess::ForwardedChannels);
    // Its own process group, so that a time-out stops whatever it started too.
    proc.setChildProcessModifier([] { ::setpgid(0, 0); });
    proc.start();
    // Once this returns true the child has run the modifier above, so its process group exists and
    // the kill below can address it.
    if (!proc.waitForStarted(-1)) return kRunNotStarted;
    const auto pid = static_cast<pid_t>(proc.processId());
    // waitForFinished also returns false for a process that is already over; the state tells that
    // case from a time-out.
    if (!proc.waitForFinished(timeoutMs < 0 ? -1 : timeoutMs) && proc.state() != QProcess::NotRunning) {
        if (::kill(-pid, SIGKILL) != 0) proc.kill();
        proc.waitForFinished(-1);
        return kRunTimedOut;
    }
    if (proc.exitStatus() == QProcess::CrashExit) return 128 + proc.exitCode();
    return proc.exitCode();
}

bool startProcess(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    QProcess proc;
    if (!prepare(proc, program, arguments, workingFolder)) return false;
    // Detached, the program outlives proc; a QProcess that still owned it would kill it on
    // destruction.
    return proc.startDetached();
}

bool openDocument(const QString& fileOrAddress) {
    const bool address = fileOrAddress.contains(QLatin1String("://")) ||
                         fileOrAddress.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
    QString target = fileOrAddress;
    if (!address) {
        target = resolvePath(fileOrAddress);
        if (target.isEmpty() || !QFileInfo::exists(target)) return false;
    }
    QString opener;
    {
        std::lock_guard<std::mutex> lock(openerMutex());
        // The name is copied under the lock, so the start itself runs without holding it.
        opener = openerSlot().isEmpty() ? QStringLiteral("xdg-open") : openerSlot();
    }
    return startProcess(opener, {target});
}

void setDocumentOpener(const QString& program) {
    std::lock_guard<std::mutex> lock(openerMutex());
    openerSlot() = program;
}

}  // namespace win
