/*
 * Answers questions about the machine and the program, keeps a second instance out and turns stop
 * signals into ordinary calls. Most functions stand alone and keep nothing between calls.
 * InstanceLock holds an open descriptor for as long as it lives. onStopRequest passes a signal
 * through a socket pair to a notifier in the event loop, so the caller's function runs only while
 * the application's loop does.
 */
#include "platform/win/Sistema.h"

#include "VersioneProgramma.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/file.h>
#include <unistd.h>

namespace win {

QString computerName() {
    char buf[256] = {};
    // The last byte stays zero from the initialiser, so a name cut at the buffer's end is still
    // terminated.
    if (::gethostname(buf, sizeof buf - 1) != 0) return QString();
    QString name = QString::fromLocal8Bit(buf);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    // The whole name: two long names that begin alike stay two workstations.
    return name.toUpper();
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
    // The digest of the whole name separates names that become alike above: "A 1" and "A_1" both
    // give "A_1". The user id keeps users apart in a shared temporary folder.
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return lockFolder() + QStringLiteral("/%1-%2-%3.lock")
                              .arg(safe.left(40), QString::fromLatin1(digest), QString::number(::getuid()));
}

}  // namespace

// flock locks belong to the open file: the system drops them when the
// descriptor closes, also when the process dies.
InstanceLock::InstanceLock(const QString& name) {
    const QByteArray path = QFile::encodeName(lockPath(name));
    // Without O_CLOEXEC a started program would inherit the descriptor and could hold the lock
    // after this one ends.
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

InstanceLock::~InstanceLock() {
    // The file stays on disk: removing it could let one process lock the old file while another
    // locks a new one of the same name.
    if (fd_ >= 0) ::close(fd_);
}

namespace {

// The signal handler only writes the signal's number into a socket; the event
// loop reads it and runs the handler.
int richiestaFd[2] = {-1, -1};

std::function<void(int)>& gestoreRichiesta() {
    static std::function<void(int)> f;
    return f;
}

extern "C" void segnaleRicevuto(int segnale) {
    const unsigned char b = static_cast<unsigned char>(segnale);
    // write may change errno, which the interrupted code could be about to read.
    const int salvato = errno;
    [[maybe_unused]] const ssize_t n = ::write(richiestaFd[1], &b, 1);
    errno = salvato;
}

}  // namespace

void onStopRequest(std::function<void(int signal)> handler) {
    gestoreRichiesta() = std::move(handler);
    static QPointer<QSocketNotifier> avviso;
    if (!gestoreRichiesta()) {
        ::signal(SIGTERM, SIG_DFL);
        ::signal(SIGHUP, SIG_DFL);
        // The sockets stay open and serve a later call.
        delete avviso;
        return;
    }
    if (avviso) return;
    if (richiestaFd[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, richiestaFd) != 0) return;
        ::fcntl(richiestaFd[1], F_SETFL, O_NONBLOCK);
    }
    avviso = new QSocketNotifier(richiestaFd[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(avviso, &QSocketNotifier::activated, [] {
        unsigned char b = 0;
        if (::read(richiestaFd[0], &b, 1) != 1) return;
        if (gestoreRichiesta()) gestoreRichiesta()(b);
    });
    // The signals are redirected last, once the socket and the notifier exist; earlier, the
    // handler could write to descriptor -1.
    struct sigaction sa {};
    sa.sa_handler = segnaleRicevuto;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
}

bool hasDefaultRoute(const QByteArray& ipv4Routes, const QByteArray& ipv6Routes) {
    constexpr uint kUp = 0x1;  // RTF_UP
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...: hexadecimal, after a header line.
    const QList<QByteArray> v4 = ipv4Routes.split('\n');
    for (qsizetype i = 1; i < v4.size(); ++i) {
        const QList<QByteArray> f = v4.at(i).simplified().split(' ');
        if (f.size() < 8 || f.at(0) == "lo") continue;
        bool ok = false;
        const uint flags = f.at(3).toUInt(&ok, 16);
        if (ok && f.at(1).toUInt(nullptr, 16) == 0 && f.at(7).toUInt(nullptr, 16) == 0 && (flags & kUp)) return true;
    }
    // Destination, its prefix length, source, its prefix length, next hop,
    // metric, use, references, flags, device: no header line.
    for (const QByteArray& line : ipv6Routes.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 10 || f.at(9) == "lo") continue;
        bool ok = false;
        const uint flags = f.at(8).toUInt(&ok, 16);
        // The 32 zeros are the address :: in full and "00" is the prefix length, so this matches
        // ::/0.
        if (ok && f.at(0) == QByteArray(32, '0') && f.at(1) == "00" && (flags & kUp)) return true;
    }
    return false;
}

bool internetConnected() {
    auto read = [](const char* path) {
        QFile f(QString::fromLatin1(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // A table that cannot be opened counts as empty. Nothing is sent: a route shows a way out, not
    // that a server answers.
    return hasDefaultRoute(read("/proc/net/route"), read("/proc/net/ipv6_route"));
}

ProgramVersion programVersion() {
    return {ZELVO_VERSION_MAJOR, ZELVO_VERSION_MINOR, ZELVO_VERSION_REVISION,
            QString::fromUtf8(ZELVO_VERSION_COMMENTS)};
}

// The Italian forms are fixed here, whatever the system's locale says.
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
