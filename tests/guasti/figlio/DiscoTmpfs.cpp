/*
 * Moves the process into its own user and mount namespaces and mounts a tmpfs there, once, during
 * static initialization; later calls to tmpfsAvviato get that first result back.
 */
#include "tests/guasti/figlio/DiscoTmpfs.h"

#include "tests/support/DiscoPiccolo.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace guasti {

namespace {

bool scrivi(const char* file, const QByteArray& testo) {
    const int fd = ::open(file, O_WRONLY);
    if (fd < 0) return false;
    // The kernel takes an id map in one write, so a short count is a failure, not something to
    // resume.
    const bool fatto = ::write(fd, testo.constData(), static_cast<size_t>(testo.size())) == testo.size();
    ::close(fd);
    return fatto;
}

bool avvia() {
    const char* cartella = std::getenv("GUASTI_TMPFS");
    // Not asked counts as success, with the process left untouched.
    if (!cartella || !*cartella) return true;
    // Read before unshare: inside the new namespace both ids read as the overflow id until the
    // maps are written.
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // The same user and group inside, so the files keep their owner.
    scrivi("/proc/self/setgroups", "deny");
    // User 1000 writes "1000 1000 1", one id mapped to itself; without privileges, gid_map is
    // accepted only after setgroups is denied.
    if (!scrivi("/proc/self/uid_map", QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1") ||
        !scrivi("/proc/self/gid_map", QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1"))
        return false;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const char* mb = std::getenv("GUASTI_TMPFS_MB");
    // Megabytes times 1024: unset gives 65536.
    if (!testsupport::montaTmpfs(QString::fromLocal8Bit(cartella), (mb ? std::atoi(mb) : 64) * 1024)) return false;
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

}  // namespace guasti
