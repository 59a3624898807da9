#include "tests/guasti/figlio/DiscoTmpfs.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace guasti {

namespace {

bool scrivi(const char* file, const QByteArray& testo) {
    const int fd = ::open(file, O_WRONLY);
    if (fd < 0) return false;
    const bool fatto = ::write(fd, testo.constData(), static_cast<size_t>(testo.size())) == testo.size();
    ::close(fd);
    return fatto;
}

bool avvia() {
    const char* cartella = std::getenv("GUASTI_TMPFS");
    if (!cartella || !*cartella) return true;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // The same user and group inside, so the files keep their owner.
    scrivi("/proc/self/setgroups", "deny");
    if (!scrivi("/proc/self/uid_map", QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1") ||
        !scrivi("/proc/self/gid_map", QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1"))
        return false;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const char* mb = std::getenv("GUASTI_TMPFS_MB");
    if (!montaTmpfs(QString::fromLocal8Bit(cartella), mb ? std::atoi(mb) : 64)) return false;
    ::setenv("TMPDIR", cartella, 1);
    return true;
}

}  // namespace

bool tmpfsChiesto() {
    const char* cartella = std::getenv("GUASTI_TMPFS");
    return cartella && *cartella;
}

bool tmpfsAvviato() {
    static const bool fatto = avvia();
    return fatto;
}

// Before main, while the process has one thread.
[[maybe_unused]] static const bool kAvviato = tmpfsAvviato();

bool montaTmpfs(const QString& cartella, int mb) {
    if (!QDir().mkpath(cartella)) return false;
    const QByteArray opzioni = "size=" + QByteArray::number(mb) + "m";
    return ::mount("tmpfs", QFile::encodeName(cartella).constData(), "tmpfs", MS_NOSUID | MS_NODEV, opzioni.constData()) == 0;
}

bool riempi(const QString& cartella, qint64 liberi) {
    struct statvfs s {};
    const QByteArray c = QFile::encodeName(cartella);
    if (::statvfs(c.constData(), &s) != 0) return false;
    const qint64 disponibili = static_cast<qint64>(s.f_bavail) * static_cast<qint64>(s.f_frsize);
    const qint64 zavorra = disponibili - liberi;
    if (zavorra <= 0) return true;
    const int fd = ::open((c + "/zavorra").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const bool fatto = ::posix_fallocate(fd, 0, zavorra) == 0;
    ::close(fd);
    return fatto;
}

}  // namespace guasti
