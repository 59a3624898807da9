// The throwaway server's script stops only what it started: a process id
// that its folder's files name, or a data folder they name, is nobody's to
// end or remove unless it is the server of a cluster the script made.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

void write(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Running, and no zombie waiting to be reaped.
bool running(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray stat = f.readAll();
    const int close = stat.lastIndexOf(')');
    return close > 0 && stat.size() > close + 2 && stat[close + 2] != 'Z';
}

int stop(const QString& folder) {
    QProcess p;
    p.start(QStringLiteral("bash"), {QStringLiteral(ZELVO_SOURCE_DIR "/scripts/server-prova"), QStringLiteral("stop"), folder});
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST(ServerProva, StopEndsNoProcessAndRemovesNoFolderThatAreNotItsServers) {
    QTemporaryDir folder, elsewhere;
    write(elsewhere.filePath(QStringLiteral("dati")), "di qualcun altro");
    QProcess someone;
    someone.start(QStringLiteral("sleep"), {QStringLiteral("120")});
    ASSERT_TRUE(someone.waitForStarted());
    const QByteArray pid = QByteArray::number(someone.processId());

    // A pid file of an earlier run whose number another process has now,
    // and a data folder named as the script's are, followed by "..".
    write(folder.filePath(QStringLiteral("server.pid")), pid + '\n');
    write(folder.filePath(QStringLiteral("dati")), "/tmp/zelvo-pg.abcdef/../.." + QFile::encodeName(elsewhere.path()) + '\n');
    EXPECT_EQ(stop(folder.path()), 0);
    EXPECT_TRUE(running(someone.processId()));
    EXPECT_TRUE(QFile::exists(elsewhere.filePath(QStringLiteral("dati"))));

    // A folder of the script's kind whose cluster names that process: it is
    // no server of that cluster, and is left running.
    QByteArray made = "/tmp/zelvo-pg.XXXXXX";
    ASSERT_NE(::mkdtemp(made.data()), nullptr);
    ASSERT_TRUE(QDir().mkpath(QString::fromLocal8Bit(made) + QStringLiteral("/db")));
    write(QString::fromLocal8Bit(made) + QStringLiteral("/db/postmaster.pid"), pid + "\n/tmp\n");
    write(folder.filePath(QStringLiteral("dati")), made + '\n');
    EXPECT_EQ(stop(folder.path()), 0);
    EXPECT_TRUE(running(someone.processId()));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("dati"))));
    QDir(QString::fromLocal8Bit(made)).removeRecursively();
    someone.kill();
    someone.waitForFinished();
}

}  // namespace
