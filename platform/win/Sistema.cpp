#include "platform/win/Sistema.h"

#include "VersioneProgramma.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace win {

QString computerName() {
    char buf[256] = {};
    if (::gethostname(buf, sizeof buf - 1) != 0) return QString();
    QString name = QString::fromLocal8Bit(buf);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    return name.toUpper().left(15);
}

namespace {

QString lockFolder() {
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime;
    return QDir::tempPath();
}

QString lockPath(const QString& name) {
    QString safe;
    for (QChar c : name) safe += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') ? c : QLatin1Char('_');
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return lockFolder() + QStringLiteral("/%1-%2-%3.lock")
                              .arg(safe.left(40), QString::fromLatin1(digest), QString::number(::getuid()));
}

}  // namespace

// flock locks belong to the open file: the system drops them when the
// descriptor closes, also when the process dies.
InstanceLock::InstanceLock(const QString& name) {
    const QByteArray path = QFile::encodeName(lockPath(name));
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

ProgramVersion programVersion() {
    return {ZELVO_VERSION_MAJOR, ZELVO_VERSION_MINOR, ZELVO_VERSION_REVISION,
            QString::fromUtf8(ZELVO_VERSION_COMMENTS)};
}

QString localeInfo(LocaleItem item) {
    switch (item) {
    case LocaleItem::decimalSeparator: return QStringLiteral(",");
    case LocaleItem::thousandSeparator: return QStringLiteral(".");
    case LocaleItem::dateSeparator: return QStringLiteral("/");
    case LocaleItem::timeSeparator: return QStringLiteral(":");
    case LocaleItem::shortDate: return QStringLiteral("dd/MM/yyyy");
    }
    return QString();
}

}  // namespace win
