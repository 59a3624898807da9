// Waiting on a server without stopping the window thread: the wait loop
// (WaitScope) and a connection made step by step (Connecting).

#include "platform/dao/Pg.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <thread>

namespace dao::detail {

std::shared_ptr<ServerWait>& serverWait() {
    static std::shared_ptr<ServerWait> w;
    return w;
}

bool& serverWaiting() {
    static bool w = false;
    return w;
}

bool& operationGivenUp() {
    static bool g = false;
    return g;
}

namespace {

// How long a wait polls the socket before it lets the event loop run: most
// answers come within it, and nothing else of the program runs meanwhile.
constexpr int kQuietMs = 50;
// How often a wait asks the wait window whether the user gave up.
constexpr int kTickMs = 50;

int pollOnce(int fd, short events, int ms) {
    for (;;) {
        if (fd < 0) {
            if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
            return 0;
        }
        pollfd p{fd, events, 0};
        const int rc = ::poll(&p, 1, ms);
        if (rc < 0 && errno == EINTR) continue;
        return rc;
    }
}

bool onAppThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

}  // namespace

WaitScope::WaitScope(bool abandonable) : abandonable_(abandonable), wasWaiting_(serverWaiting()) {
    since_.start();
    serverWaiting() = true;
}

WaitScope::~WaitScope() {
    if (begun_ && hook_) hook_->end();
    serverWaiting() = wasWaiting_;
    // Given up for the operation under way: until the loop runs again (after
    // it, or in its own box), which this call is queued to.
    if (gaveUp_) QTimer::singleShot(0, QCoreApplication::instance(), [] { operationGivenUp() = false; });
}

Waited WaitScope::on(int fd, short events, int ms) {
    QElapsedTimer t;
    t.start();
    const auto left = [&]() -> int { return ms < 0 ? -1 : static_cast<int>(std::max<qint64>(0, ms - t.elapsed())); };
    if (since_.elapsed() < kQuietMs) {
        int slice = static_cast<int>(kQuietMs - since_.elapsed());
        if (ms >= 0) slice = std::min(slice, ms);
        if (pollOnce(fd, events, slice) > 0) return Waited::Ready;
        if (ms >= 0 && t.elapsed() >= ms) return Waited::Timeout;
    }
    if (!onAppThread()) return pollOnce(fd, events, left()) > 0 ? Waited::Ready : Waited::Timeout;
    if (!begun_) {
        begun_ = true;
        hook_ = serverWait();
        if (hook_) hook_->begin();
    }
    QEventLoop loop;
    Waited result = Waited::Timeout;
    std::unique_ptr<QSocketNotifier> reading, writing;
    const auto ready = [&] {
        result = Waited::Ready;
        loop.quit();
    };
    if (fd >= 0 && (events & POLLIN)) {
        reading = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(reading.get(), &QSocketNotifier::activated, &loop, ready);
    }
    if (fd >= 0 && (events & POLLOUT)) {
        writing = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
        QObject::connect(writing.get(), &QSocketNotifier::activated, &loop, ready);
    }
    QTimer tick;
    tick.setInterval(kTickMs);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (ms >= 0 && t.elapsed() >= ms) {
            loop.quit();
            return;
        }
        if (abandonable_ && hook_ && hook_->abandoned(since_.elapsed())) {
            abandonable_ = false;
            result = Waited::Abandoned;
            operationGivenUp() = true;
            gaveUp_ = true;
            loop.quit();
        }
    });
    tick.start();
    // With a wait window the program holds the user's input itself (the
    // window takes its own); without one, the loop leaves it queued.
    loop.exec(hook_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return result;
}

// ---- a connection made step by step ----------------------------------------

// The look-up of a server's name, in a thread of its own (the system's
// resolver waits on the network): the first address, as text.
struct Connecting::Lookup {
    std::mutex m;
    QByteArray address;
    QString failure;
    int fd = -1;  // readable once done
    ~Lookup() {
        if (fd >= 0) ::close(fd);
    }
};

Connecting::Connecting(std::vector<QByteArray> keys, std::vector<QByteArray> values)
    : keys_(std::move(keys)), values_(std::move(values)) {
    since_.start();
    QByteArray host, port;
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == "host") host = values_[i];
        if (keys_[i] == "port") port = values_[i];
    }
    in6_addr scratch;
    const bool numeric = host.isEmpty() || host.startsWith('/') || ::inet_pton(AF_INET, host.constData(), &scratch) == 1 ||
                         ::inet_pton(AF_INET6, host.constData(), &scratch) == 1;
    if (numeric) {
        start();
        return;
    }
    lookup_ = std::make_shared<Lookup>();
    lookup_->fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (lookup_->fd < 0) {
        // No thread to wait for: libpq looks the name up itself.
        lookup_.reset();
        start();
        return;
    }
    state_ = State::Looking;
    std::thread([l = lookup_, host, port] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const int rc = ::getaddrinfo(host.constData(), port.isEmpty() ? nullptr : port.constData(), &hints, &found);
        QByteArray address;
        QString failure;
        if (rc == 0 && found) {
            char text[INET6_ADDRSTRLEN] = {};
            const void* a = found->ai_family == AF_INET6 ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(found->ai_addr)->sin6_addr)
                                                         : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr);
            if (::inet_ntop(found->ai_family, a, text, sizeof text)) address = text;
        } else {
            failure = QStringLiteral("could not translate host name \"%1\" to address: %2")
                          .arg(QString::fromUtf8(host), QString::fromUtf8(::gai_strerror(rc)));
        }
        if (found) ::freeaddrinfo(found);
        {
            std::lock_guard<std::mutex> lock(l->m);
            l->address = address;
            l->failure = failure;
        }
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t w = ::write(l->fd, &one, sizeof one);
    }).detach();
}

Connecting::~Connecting() {
    if (conn_) PQfinish(conn_);
    for (QByteArray& v : values_) v.fill('\0');
}

void Connecting::start() {
    std::vector<const char*> k, v;
    for (size_t i = 0; i < keys_.size(); ++i) {
        k.push_back(keys_[i].constData());
        v.push_back(values_[i].constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    conn_ = PQconnectStartParams(k.data(), v.data(), 0);
    // libpq keeps its own copies from here on.
    for (QByteArray& x : values_) x.fill('\0');
    state_ = State::Polling;
    status_ = PGRES_POLLING_WRITING;
    if (!conn_ || PQstatus(conn_) == CONNECTION_BAD) {
        failure_ = conn_ ? QString::fromUtf8(PQerrorMessage(conn_)) : QStringLiteral("out of memory");
        state_ = State::Failed;
        return;
    }
    // A refusal of the server's carries its code in the text (the only place
    // libpq gives it before a session exists).
    PQsetErrorVerbosity(conn_, PQERRORS_VERBOSE);
}

int Connecting::socket() const {
    if (state_ == State::Looking) return lookup_->fd;
    if (state_ == State::Polling) return PQsocket(conn_);
    return -1;
}

short Connecting::events() const {
    if (state_ == State::Polling && status_ == PGRES_POLLING_WRITING) return POLLOUT;
    return POLLIN;
}

qint64 Connecting::remaining() const { return std::max<qint64>(0, kConnectMs - since_.elapsed()); }

void Connecting::step() {
    if (state_ != State::Looking && state_ != State::Polling) return;
    if (remaining() == 0) {
        // Whatever it had begun, the server did not answer in time.
        failure_ = QStringLiteral("timeout expired");
        reached_ = Reached::Nothing;
        state_ = State::Failed;
        return;
    }
    if (state_ == State::Looking) {
        if (pollOnce(lookup_->fd, POLLIN, 0) <= 0) return;
        QByteArray address;
        {
            std::lock_guard<std::mutex> lock(lookup_->m);
            address = lookup_->address;
            failure_ = lookup_->failure;
        }
        lookup_.reset();
        if (address.isEmpty()) {
            reached_ = Reached::NoName;
            state_ = State::Failed;
            return;
        }
        // The name stays for the certificate's check; the address is where it goes.
        keys_.emplace_back("hostaddr");
        values_.push_back(address);
        start();
        return;
    }
    // The TLS request answered (libpq may read the answer and go through
    // the whole handshake, where the certificate and the name are checked,
    // in one step): the server said something. Sent and not answered, or
    // the connection closed, it has said nothing.
    if (PQstatus(conn_) == CONNECTION_SSL_STARTUP && reached_ == Reached::Nothing) {
        char first;
        if (::recv(PQsocket(conn_), &first, 1, MSG_PEEK | MSG_DONTWAIT) > 0) reached_ = Reached::Tls;
    }
    status_ = PQconnectPoll(conn_);
    const ConnStatusType now = PQstatus(conn_);
    // The handshake done, the sign-in is sent next: what fails from then on
    // is the server's answer.
    if (PQsslInUse(conn_) && now != CONNECTION_SSL_STARTUP && now != CONNECTION_STARTED && now != CONNECTION_BAD) {
        // An authority's certificate is no server's, whatever it names:
        // refused before the sign-in goes.
        if (reached_ == Reached::Tls && serverCertificateIsAuthority(conn_)) {
            reached_ = Reached::Authority;
            failure_ = QStringLiteral("the server's certificate is a certificate authority's (CA:TRUE)");
            PQfinish(conn_);
            conn_ = nullptr;
            state_ = State::Failed;
            return;
        }
        reached_ = Reached::Answer;
    }
    if (status_ == PGRES_POLLING_OK) {
        state_ = State::Connected;
    } else if (status_ == PGRES_POLLING_FAILED) {
        failure_ = QString::fromUtf8(PQerrorMessage(conn_));
        state_ = State::Failed;
    }
}

PGconn* Connecting::take() {
    PGconn* c = conn_;
    conn_ = nullptr;
    // A session's own errors in libpq's usual words.
    if (c && state_ == State::Connected) PQsetErrorVerbosity(c, PQERRORS_DEFAULT);
    return c;
}

}  // namespace dao::detail
