/*
 * Puts a size-limited tmpfs over a temporary folder and can use up its space with one allocated
 * file. The constructor goes from scratch folder to private namespace to mount and stops at the
 * first step that fails, leaving the reason in motivo_. Only a successful mount sets montato_, on
 * which both riempi and the unmounting depend.
 */
#include "tests/support/DiscoPiccolo.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace testsupport {

namespace {

// A mount namespace of this thread's own, its mounts kept from the rest of
// the system: entered once.
QString spazioProprio() {
    // The outcome is kept, failure included: a later call returns the same text without trying
    // again.
    static const QString motivo = [] {
        if (::unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("no mount namespace of its own: ") + QString::fromLocal8Bit(std::strerror(errno));
        // A new mount namespace can inherit shared propagation, so this must come before the tmpfs
        // is mounted.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("mounts not private: ") + QString::fromLocal8Bit(std::strerror(errno));
        return QString();
    }();
    return motivo;
}

}  // namespace

DiscoPiccolo::DiscoPiccolo(int kb) {
    if (!cartella_.isValid()) {
        motivo_ = QStringLiteral("no scratch folder");
        return;
    }
    motivo_ = spazioProprio();
    if (!motivo_.isEmpty()) return;
    montato_ = montaTmpfs(cartella_.path(), kb);
    if (!montato_) motivo_ = QStringLiteral("tmpfs not mounted: ") + QString::fromLocal8Bit(std::strerror(errno));
}

DiscoPiccolo::~DiscoPiccolo() {
    // Detaching works even while files are still open there; it runs before cartella_ removes its
    // folder.
    if (montato_) ::umount2(QFile::encodeName(cartella_.path()).constData(), MNT_DETACH);
}

bool DiscoPiccolo::riempi(qint64 liberi) const { return montato_ && testsupport::riempi(cartella_.path(), liberi); }

bool montaTmpfs(const QString& cartella, int kb) {
    if (!QDir().mkpath(cartella)) return false;
    const QByteArray opzioni = "size=" + QByteArray::number(kb) + "k";
    return ::mount("tmpfs", QFile::encodeName(cartella).constData(), "tmpfs", MS_NOSUID | MS_NODEV, opzioni.constData()) == 0;
}

bool riempi(const QString& cartella, qint64 liberi) {
    struct statvfs s {};
    const QByteArray c = QFile::encodeName(cartella);
    if (::statvfs(c.constData(), &s) != 0) return false;
    // f_bavail counts blocks of f_frsize bytes: 256 blocks of 4096 are 1048576 bytes, so liberi
    // 4096 gives a zavorra of 1044480.
    const qint64 disponibili = static_cast<qint64>(s.f_bavail) * static_cast<qint64>(s.f_frsize);
    const qint64 zavorra = disponibili - liberi;
    if (zavorra <= 0) return true;
    const int fd = ::open((c + "/zavorra").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    // Allocates real blocks, where merely setting the length would leave a sparse file that takes
    // no space.
    const bool fatto = ::posix_fallocate(fd, 0, zavorra) == 0;
    ::close(fd);
    return fatto;
}

}  // namespace testsupport
