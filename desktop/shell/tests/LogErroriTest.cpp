// Support logs: the default log and the named ones, each write replacing the file.

#include "desktop/shell/ComputerID.h"
#include "desktop/shell/LogErrori.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(LogErrori, EachWriteReplacesTheDefaultLog) {
    prova::ProgrammaDiProva p;
    LogErrori::ScriviLogErrori({"prima", "seconda"});
    LogErrori::ScriviLogErrori({"città", "ultima"});
    EXPECT_EQ(p.folder.readFile("EsitiValidazione/Errori.log"), QByteArray("citt\xe0\r\nultima\r\n"));
}

TEST(LogErrori, ANamedLogLiesInTheProgramFolder) {
    prova::ProgrammaDiProva p;
    LogErrori::ScriviLogErrori({""}, "InfoConf");
    EXPECT_EQ(p.folder.readFile("InfoConf.txt"), QByteArray("\r\n"));
    EXPECT_TRUE(p.folder.readFile("EsitiValidazione/InfoConf.txt").isEmpty());
}

TEST(LogErrori, AMissingFolderReachesTheCaller) {
    prova::ProgrammaDiProva p;
    QDir(p.percorso("EsitiValidazione")).removeRecursively();
    EXPECT_EQ(prova::errore([] { LogErrori::ScriviLogErrori({"x"}); }), 76);
}

// LeggiNomeComputer in a child process that has a host name of its own (its
// own user and host-name namespaces); "" when the system gives none.
std::optional<QString> nomeConHost(const QByteArray& host) {
    int tubo[2];
    if (::pipe(tubo) != 0) return std::nullopt;
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::close(tubo[0]);
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWUTS) != 0) ::_exit(2);
        auto scrivi = [](const char* file, const QByteArray& testo) {
            const int fd = ::open(file, O_WRONLY);
            const bool fatto = fd >= 0 && ::write(fd, testo.constData(), static_cast<size_t>(testo.size())) == testo.size();
            if (fd >= 0) ::close(fd);
            return fatto;
        };
        if (!scrivi("/proc/self/setgroups", "deny") || !scrivi("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
            !scrivi("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1") ||
            ::sethostname(host.constData(), static_cast<size_t>(host.size())) != 0)
            ::_exit(2);
        const QByteArray nome = ComputerID::LeggiNomeComputer().toUtf8();
        const bool scritto = ::write(tubo[1], nome.constData(), static_cast<size_t>(nome.size())) == nome.size();
        ::_exit(scritto ? 0 : 1);
    }
    ::close(tubo[1]);
    QByteArray letto;
    char buf[256];
    for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;) letto.append(buf, n);
    ::close(tubo[0]);
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) return std::nullopt;
    return QString::fromUtf8(letto);
}

// The whole name in upper case: two long names that begin alike stay two
// workstations; a domain after the first "." is not the computer's.
TEST(NomeComputer, IsTheWholeHostNameInUpperCase) {
    const std::optional<QString> primo = nomeConHost("postazione-ufficio-1");
    if (!primo) GTEST_SKIP() << "no host-name namespace on this machine";
    EXPECT_EQ(*primo, "POSTAZIONE-UFFICIO-1");
    EXPECT_EQ(nomeConHost("postazione-ufficio-2"), QStringLiteral("POSTAZIONE-UFFICIO-2"));
    EXPECT_EQ(nomeConHost("postazione-della-segreteria-generale.ufficio.example"),
              QStringLiteral("POSTAZIONE-DELLA-SEGRETERIA-GENERALE"));
}

}  // namespace
