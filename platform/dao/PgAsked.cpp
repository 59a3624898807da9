// The questions the window thread does not wait for (Database::askLater):
// sent once the session is idle, answered from the event loop; a session
// lost meanwhile is opened again there, without waiting on it.

#include "platform/dao/Pg.h"

#include "platform/dao/Core.h"

#include <QSocketNotifier>
#include <QTimer>

#include <poll.h>
#include <sys/socket.h>

#include <utility>

namespace dao::detail {

namespace {

// How long a question of askLater may go unanswered before the program is
// told that the link does not answer.
constexpr int kSilentMs = 3000;

}  // namespace

// The receiver of the timers and notifiers here, made on first use. Qt drops their calls once it
// is destroyed, so none reaches a connection that has let go of it.
QObject* PgConnection::context() {
    if (!context_) context_ = std::make_unique<QObject>();
    return context_.get();
}

// Sends nothing itself: the question joins the end of asked_ and pumpAsked runs from the event
// loop. The parameters are bound now, into four parallel vectors that must keep one entry each per
// parameter.
void PgConnection::askLater(const QString& sql, const Params& params, std::function<void(const vb::Variant&, const vb::Errore*)> answered) {
    Asked a;
    // The "?" marks numbered as the server wants them, as sessionValue does.
    a.sql = numberedMarks(sql);
    for (const vb::Variant& v : params) {
        const Bound b = boundOf(v, Kind::Unknown);
        a.values.push_back(b.text);
        a.nulls.push_back(b.null);
        a.types.push_back(b.binary ? 17 : b.type);
        a.formats.push_back(b.binary ? 1 : 0);
    }
    a.answered = std::move(answered);
    asked_.push_back(std::move(a));
    QTimer::singleShot(0, context(), [this] { pumpAsked(); });
}

// Sends at most one question, the oldest. It is called again after each answer and after a
// reconnection, which is why it can simply return while either is under way.
void PgConnection::pumpAsked() {
    if (inFlight_ || asked_.empty() || reconnecting_) return;
    // Not inside a wait or a transaction: the session is the caller's then.
    if (serverWaiting() || transactionLevel > 0 || !pending_.isEmpty()) {
        QTimer::singleShot(100, context(), [this] { pumpAsked(); });
        return;
    }
    // The question is still in asked_ at this point, so it outlives the reconnection and is sent
    // by the pumpAsked that ends reconnected.
    if (session_ == Session::Live && !alive()) markLost();
    if (session_ != Session::Live) {
        reconnectLater();
        return;
    }
    Asked a = std::move(asked_.front());
    asked_.pop_front();
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (size_t i = 0; i < a.values.size(); ++i) {
        // These pointers lead into a.values, which must stay unchanged until the send. A null
        // pointer is an SQL NULL, while an empty value keeps a pointer and a length of 0.
        values.push_back(a.nulls[i] ? nullptr : a.values[i].constData());
        lengths.push_back(static_cast<int>(a.values[i].size()));
    }
    trip(a.sql);
    // In the server's pipeline, so that a batch of statements that comes
    // while it is on its way follows it at once (pipeline) rather than
    // waiting for its answer.
    if (!PQenterPipelineMode(pg_) ||
        !PQsendQueryParams(pg_, a.sql.constData(), static_cast<int>(values.size()), a.types.data(), values.data(), lengths.data(),
                           a.formats.data(), 0) ||
        !PQpipelineSync(pg_) || PQflush(pg_) != 0) {
        // A non-zero PQflush, which includes data still unsent, counts as a lost link too. This
        // question is answered with the error rather than queued again, so a statement that may
        // have gone out is not run twice; those behind it stay queued.
        markLost();
        answerAsked(a, vb::Variant::null(), linkLostError());
        QTimer::singleShot(0, context(), [this] { pumpAsked(); });
        return;
    }
    inFlight_ = std::move(a);
    inFlightSince_.start();
    askNotifier_ = new QSocketNotifier(PQsocket(pg_), QSocketNotifier::Read, context());
    // The notifier is also the context of its own connection, so the two end together.
    QObject::connect(askNotifier_, &QSocketNotifier::activated, askNotifier_, [this] { readAsked(); });
    askTimer_ = new QTimer(context());
    askTimer_->setInterval(500);
    QObject::connect(askTimer_, &QTimer::timeout, askTimer_, [this] {
        // Unanswered for a while: the user is told the link does not answer.
        if (inFlight_ && inFlightSince_.elapsed() >= kSilentMs) tellLink(false);
    });
    askTimer_->start();
}

// Can run inside the notifier's own signal, hence deleteLater. Until that takes effect the objects
// are alive, so they are silenced first; the members are already null, which makes a second call
// harmless.
void PgConnection::stopWatchingAsked() {
    for (QObject* o : {static_cast<QObject*>(std::exchange(askNotifier_, nullptr)), static_cast<QObject*>(std::exchange(askTimer_, nullptr))}) {
        if (!o) continue;
        if (auto* n = qobject_cast<QSocketNotifier*>(o)) n->setEnabled(false);
        if (auto* t = qobject_cast<QTimer*>(o)) t->stop();
        o->deleteLater();
    }
}

void PgConnection::readAsked() {
    if (!inFlight_) return;
    // The outcome is not tested here because askedResults looks at PQstatus. If the answer is
    // incomplete the notifier stays on and the next bytes bring control back.
    PQconsumeInput(pg_);
    if (!askedResults(false)) return;
    stopWatchingAsked();
    settleAsked(true);
    QTimer::singleShot(0, context(), [this] { pumpAsked(); });
}

// Returns false only when not blocking and more is to come; true means finished or link lost, and
// settleAsked tells which. A plain SELECT gives its rows, a null, then the sync result: true with
// nulls at 1. The limit of 4 ends the loop if no sync result comes.
bool PgConnection::askedResults(bool block) {
    // Its results, a null, then its sync point's.
    for (int nulls = 0; nulls < 4;) {
        if (PQstatus(pg_) != CONNECTION_OK) return true;
        if (PQisBusy(pg_)) {
            if (!block) return false;
            await();
            if (PQisBusy(pg_) && PQstatus(pg_) == CONNECTION_OK) {
                // Given up, or no socket: the link is not used again.
                ::shutdown(PQsocket(pg_), SHUT_RDWR);
                // Reading after the shutdown lets libpq meet the end of the stream, which turns
                // PQstatus bad for settleAsked.
                PQconsumeInput(pg_);
                return true;
            }
            continue;
        }
        PGresult* r = PQgetResult(pg_);
        if (!r) {
            ++nulls;
            continue;
        }
        if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            return true;
        }
        // Only the first result is kept, across calls if need be; the others must be cleared here.
        if (!askedFirst_.get()) askedFirst_ = PgResult(r);
        else PQclear(r);
    }
    return true;
}

void PgConnection::settleAsked(bool leavePipeline) {
    if (!inFlight_) return;
    // The question and its result leave the members before anything else happens, so the next
    // question starts with both empty.
    Asked a = std::move(*inFlight_);
    inFlight_.reset();
    const PgResult first = std::exchange(askedFirst_, PgResult());
    if (PQstatus(pg_) != CONNECTION_OK) {
        markLost();
        tellLink(false);
        answerAsked(a, vb::Variant::null(), linkLostError());
        return;
    }
    // libpq leaves pipeline mode only when no results are pending, so askedResults must have read
    // up to the sync point.
    if (leavePipeline) PQexitPipelineMode(pg_);
    // Nothing is listened to: whatever came besides is dropped.
    while (PGnotify* n = PQnotifies(pg_)) PQfreemem(n);
    tellLink(true);
    // With no result at all, libpq reports a fatal error for the null pointer, so that case takes
    // the error branch.
    const ExecStatusType st = PQresultStatus(first.get());
    if (st == PGRES_TUPLES_OK || st == PGRES_COMMAND_OK) {
        vb::Variant value = vb::Variant::null();
        // The answer is the first column of the first row: 3 rows of 2 columns still give one
        // value. No rows, or a command that returns none, give null without an error.
        if (first.rows() > 0 && first.columns() > 0) {
            Arena arena;
            Cell c;
            loadCell(first, 0, 0, PQftype(first.get(), 0), Kind::Unknown, arena, c);
            value = variantOf(c, Kind::Unknown);
        }
        answerAsked(a, value, std::nullopt);
    } else {
        answerAsked(a, vb::Variant::null(),
                    vb::Errore(jet::ErroreMotore, QString::fromUtf8(PQresultErrorMessage(first.get())).trimmed(), QStringLiteral("dao")));
    }
}

// The waiting counterpart of readAsked. The watchers go first so that they do not act on a
// question being finished here.
void PgConnection::finishAsked() {
    if (!inFlight_) return;
    stopWatchingAsked();
    askedResults(true);
    settleAsked(true);
    QTimer::singleShot(0, context(), [this] { pumpAsked(); });
}

void PgConnection::answerAsked(const Asked& a, const vb::Variant& value, std::optional<vb::Errore> error) {
    // The callback, value and error are copied because the caller's question is a local that may
    // be gone by then. The error pointer is valid only during the call, and null on success.
    whenIdle(context(), false, [answered = a.answered, value, error] { answered(value, error ? &*error : nullptr); });
}

// Only starts the attempt; watchReconnecting carries it on. A failure before that, such as an
// empty password, answers every queued question with the error.
void PgConnection::reconnectLater() {
    if (reconnecting_) return;
    try {
        const ServerDescriptor d = readServerDescriptor(path_);
        QString secret;
        if (d.authentication == QLatin1String("password")) {
            secret = serverPassword(d, false);
            if (secret.isEmpty()) raise(jet::PasswordNonValida);
            noCoreDumps();
        }
        std::vector<QByteArray> keys, values;
        connectParams(d, secret, keys, values);
        nameGiven_ = sessionName();
        secret.fill(QLatin1Char('\0'));
        reconnecting_ = std::make_unique<Connecting>(std::move(keys), std::move(values));
    } catch (const vb::Errore& e) {
        failAsked(e);
        return;
    }
    watchReconnecting();
}

// Removes only the watchers: the attempt itself stays in reconnecting_.
void PgConnection::stopReconnecting() {
    if (connectNotifier_) {
        connectNotifier_->setEnabled(false);
        connectNotifier_->deleteLater();
        connectNotifier_ = nullptr;
    }
    if (connectTimer_) {
        connectTimer_->stop();
        connectTimer_->deleteLater();
        connectTimer_ = nullptr;
    }
}

// Runs again after each step and makes new watchers, since both the socket and the direction
// waited for can change while libpq connects.
void PgConnection::watchReconnecting() {
    stopReconnecting();
    if (!reconnecting_) return;
    if (!reconnecting_->busy()) {
        reconnected();
        return;
    }
    auto step = [this] {
        if (!reconnecting_) return;
        reconnecting_->step();
        watchReconnecting();
    };
    connectNotifier_ = new QSocketNotifier(reconnecting_->socket(),
                                           reconnecting_->events() == POLLOUT ? QSocketNotifier::Write : QSocketNotifier::Read, context());
    QObject::connect(connectNotifier_, &QSocketNotifier::activated, connectNotifier_, step);
    connectTimer_ = new QTimer(context());
    connectTimer_->setSingleShot(true);
    QObject::connect(connectTimer_, &QTimer::timeout, connectTimer_, step);
    // The 10 ms extra make the timer fire after the time left has run out: with 2000 left, at
    // about 2010.
    connectTimer_->start(static_cast<int>(reconnecting_->remaining()) + 10);
}

void PgConnection::reconnected() {
    // The session is the caller's while a wait or a transaction is under way.
    if (serverWaiting() || transactionLevel > 0) {
        // reconnecting_ stays set meanwhile, which keeps pumpAsked from sending and reconnectLater
        // from starting a second attempt.
        QTimer::singleShot(50, context(), [this] {
            if (reconnecting_ && !reconnecting_->busy()) reconnected();
        });
        return;
    }
    // Emptied before the outcome is known: pumpAsked below would return at once otherwise, and
    // after a failure a later question can start a new attempt.
    const std::unique_ptr<Connecting> c = std::move(reconnecting_);
    if (!c) return;
    PGconn* conn = c->take();
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        QString why = c->failure();
        if (conn) {
            // The message belongs to the connection, so it is copied before PQfinish.
            why = QString::fromUtf8(PQerrorMessage(conn));
            PQfinish(conn);
        }
        if (qEnvironmentVariableIsSet("ZELVO_PG_TRACE")) qWarning("dao: reconnection failed: %s", qPrintable(why));
        try {
            // Called for the exception it throws, which the handler turns into the answer for the
            // whole queue.
            raiseSignInFailure(readServerDescriptor(path_), c->reached(), why);
        } catch (const vb::Errore& e) {
            if (e.number() == jet::ConnessioneNonRiuscita) tellNotBack(e);
            failAsked(linkStillDown(e));
        }
        return;
    }
    adopt(conn);
    session_ = Session::Live;
    try {
        const ServerDescriptor d = readServerDescriptor(path_);
        setUpLink(d.host + QLatin1Char(':') + QString::number(d.port));
        setUpDatabase(path_);
    } catch (const vb::Errore& e) {
        // Only a session still marked Live is changed, so another state set during the setup is
        // kept.
        if (session_ == Session::Live) session_ = Session::Gone;
        failAsked(e);
        return;
    }
    sessionOpenedAgain();
    pumpAsked();
}

void PgConnection::failAsked(const vb::Errore& e) {
    // The queue is emptied before the answers go out, so a question added later is not caught by
    // this error.
    for (Asked& a : std::exchange(asked_, {})) answerAsked(a, vb::Variant::null(), e);
}

}  // namespace dao::detail
