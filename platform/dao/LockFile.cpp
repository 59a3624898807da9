#include "platform/dao/LockFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dao::detail {

namespace {

// Locks on the open file description: they conflict between connections of
// one process as between processes, and closing one descriptor leaves the
// others' locks alone.
bool lock(int fd, short type) {
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// The descriptor still names the file at the path (a last holder may have
// removed it between our open and our lock).
bool samePlace(int fd, const QByteArray& path) {
    struct stat a = {}, b = {};
    if (::fstat(fd, &a) != 0 || ::stat(path.constData(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

QString LockFile::pathFor(const QString& database) {
    QFileInfo fi(database);
    const QString name = fi.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    return fi.absoluteDir().filePath(base + QStringLiteral(".ldb"));
}

LockFile::Result LockFile::acquire(const QString& database, bool exclusive) {
    release();
    const QString path = pathFor(database);
    const QByteArray native = QFile::encodeName(path);
    const short type = exclusive ? F_WRLCK : F_RDLCK;
    for (int attempt = 0; attempt < 20; ++attempt) {
        bool created = false;
        int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            created = fd >= 0;
            if (fd < 0 && errno == EEXIST) continue;
        }
        if (fd < 0 && !exclusive) fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return Result::Unavailable;
        if (!lock(fd, type)) {
            const int error = errno;
            const bool stillThere = samePlace(fd, native);
            ::close(fd);
            if (error != EAGAIN && error != EACCES) {
                if (created) ::unlink(native.constData());
                return Result::Unavailable;
            }
            // A last holder removing the file holds it alone for a moment.
            if (!stillThere || attempt < 3) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            return Result::Refused;
        }
        if (!samePlace(fd, native)) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        path_ = path;
        return Result::Held;
    }
    return Result::Unavailable;
}

void LockFile::release() {
    if (fd_ < 0) return;
    const QByteArray native = QFile::encodeName(path_);
    if (lock(fd_, F_WRLCK) && samePlace(fd_, native)) ::unlink(native.constData());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

}  // namespace dao::detail
