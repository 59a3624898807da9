// The session lost and opened again, and the commits whose answer never
// came: a session found gone is opened again before the next statement (a
// transaction that had begun on the server is lost, and said so); a commit
// without an answer is settled by asking the server on a new session, now
// or once the link is back. The program is told when the link stops or
// starts answering.

#include "platform/dao/Pg.h"

#include <QCoreApplication>
#include <QMap>
#include <QTimer>

#include <poll.h>

#include <utility>

namespace dao::detail {

namespace {

bool anyTransactionOpen() {
    for (const PgConnection* c : connections())
        if (c->inTransaction()) return true;
    return false;
}

// The link as last found (down: it does not answer), and as last told to
// the program; a telling is queued.
bool linkDown = false;
bool linkToldDown = false;
bool linkTelling = false;
QString linkRefusal, linkToldRefusal;

// Commits whose answer never came and that could not be settled at once.
struct Settlements {
    quint64 next = 1;
    quint64 last = 0;
    QHash<quint64, bool> outcome;
    QHash<quint64, std::vector<std::function<void(bool)>>> handlers;
};

Settlements& settlements() {
    static auto* s = new Settlements;
    return *s;
}

QMap<int, std::function<void(const QString&)>>& reopenedHandlers() {
    static QMap<int, std::function<void(const QString&)>> h;
    return h;
}

int nextReopenedHandler = 1;

}  // namespace

bool PgConnection::alive() {
    if (!pg_ || PQstatus(pg_) != CONNECTION_OK) return false;
    // An idle session has nothing to read but what the server sends by
    // itself: a notice, or the end of the session (a last notice, then the
    // end of the connection). Read without waiting.
    for (int i = 0; i < 4; ++i) {
        pollfd p{PQsocket(pg_), POLLIN, 0};
        if (p.fd < 0) return false;
        if (::poll(&p, 1, 0) <= 0) return true;
        if (!PQconsumeInput(pg_) || PQstatus(pg_) != CONNECTION_OK) return false;
        // Nothing is listened to: whatever came is dropped.
        while (PGnotify* n = PQnotifies(pg_)) PQfreemem(n);
    }
    return PQstatus(pg_) == CONNECTION_OK;
}

void PgConnection::markLost() {
    readSavepoint_ = false;
    dropReadInTransaction();
    // A transaction whose reads went ahead of its start read them on this
    // session: it does not go on on another.
    session_ = begunOnServer() || readAhead_ ? Session::TransactionGone : Session::Gone;
    // What the session held: its prepared statements, the tables locked for
    // the transaction's kept values.
    preparedNames_.clear();
}

void PgConnection::probe() {
    if (session_ == Session::Live && !alive()) markLost();
}

void PgConnection::ready(bool carryAsked) {
    // A statement asked from an event handled while another waits (a timer
    // or a queued call of the wait's loop): not now.
    if (serverWaiting())
        throw vb::Errore(jet::Bloccato, QStringLiteral("La base dati in rete sta ancora rispondendo a un'altra operazione."),
                         QStringLiteral("dao"));
    abandoned_ = false;
    // The user gave up a wait of the operation under way: its statements
    // after that are given up too, until the event loop has taken it back.
    if (operationGivenUp()) raise(jet::Annullata);
    // A question of askLater on its way: its answer first, but where the
    // statement's batch follows it in the pipeline of a live session.
    if (!carryAsked || session_ != Session::Live) finishAsked();
    if (abandoned_) raise(jet::Annullata);
    if (session_ == Session::Live) {
        // Under a question on its way the session is idle (one is asked
        // only outside a transaction).
        const PGTransactionStatusType was = inFlight_ ? PQTRANS_IDLE : PQtransactionStatus(pg_);
        if (alive()) return;
        // The question went with the session.
        finishAsked();
        markLost();
        // A sequence of the layer's own had begun a transaction there: what
        // it did went with the session.
        if (session_ == Session::Gone && was != PQTRANS_IDLE) raiseLinkLost();
    }
    if (session_ == Session::TransactionGone) raiseTransactionLost();
    reopen();
}

void PgConnection::reopen() {
    const QString path = path_;
    // The caller's levels not sent yet wait for the new session.
    const QList<Pending> waiting = std::exchange(pending_, {});
    // A link the user was told is down is tried once: the event loop keeps
    // trying (askLater), and says when it is back.
    const int tries = linkDown ? 1 : 3;
    for (int attempt = 1;; ++attempt) {
        session_ = Session::Live;
        try {
            startSession(path);
            break;
        } catch (const vb::Errore& e) {
            session_ = Session::Gone;
            const bool again = e.number() == jet::ConnessioneNonRiuscita || e.number() == jet::ErroreDisco;
            if (again) tellNotBack(e);
            if (!again || attempt >= tries) {
                pending_ = waiting;
                // The server not reached: the link is still down, and the
                // operation says so.
                throw linkStillDown(e);
            }
            WaitScope pause;
            if (pause.on(-1, 0, attempt * 500) == Waited::Abandoned) {
                pending_ = waiting;
                raise(jet::Annullata);
            }
        }
    }
    pending_ = waiting;
    sessionOpenedAgain();
}

void PgConnection::sessionOpenedAgain() {
    preparedNames_.clear();
    // What the statements lost with the old session did is not known.
    changedTable(nullptr);
    const auto handlers = reopenedHandlers();
    for (const auto& h : handlers) {
        try {
            h(path_);
        } catch (...) {
        }
    }
    tellLink(true);
    settleUnsettled();
}

void whenIdle(QObject* context, bool noTransaction, std::function<void()> f) {
    if (!QCoreApplication::instance()) return;
    QTimer::singleShot(0, context ? context : QCoreApplication::instance(), [context, noTransaction, f = std::move(f)]() mutable {
        if (serverWaiting() || (noTransaction && anyTransactionOpen())) {
            QObject* at = context ? context : QCoreApplication::instance();
            QTimer::singleShot(100, at, [context, noTransaction, f = std::move(f)]() mutable { whenIdle(context, noTransaction, std::move(f)); });
            return;
        }
        f();
    });
}

void PgConnection::tellNotBack(const vb::Errore& e) { tellLink(false, signInAnswered() ? e.description() : QString()); }

void PgConnection::tellLink(bool answering, const QString& refusal) {
    linkDown = !answering;
    linkRefusal = answering ? QString() : refusal;
    if (!QCoreApplication::instance()) {
        linkToldDown = linkDown;
        linkToldRefusal = linkRefusal;
        return;
    }
    if (std::exchange(linkTelling, true)) return;
    // Told once the loop is free, as it is then: a link that went and came
    // back meanwhile is not told twice.
    whenIdle(nullptr, false, [] {
        linkTelling = false;
        if (linkToldDown == linkDown && linkToldRefusal == linkRefusal) return;
        linkToldDown = linkDown;
        linkToldRefusal = linkRefusal;
        if (auto w = serverWait()) w->link(!linkDown, linkRefusal);
    });
}

QByteArray PgConnection::nextMark() {
    static quint64 n = 0;
    return processToken() + '.' + QByteArray::number(++n);
}

QByteArray PgConnection::markSql() const {
    return "INSERT INTO " + quotedSchema_.toUtf8() +
           ".dao_modifiche (xid, tabella, sessione) VALUES (0 OPERATOR(pg_catalog.-) pg_catalog.pg_current_xact_id()::pg_catalog.text"
           "::pg_catalog.int8, 'dao_modifiche', $1) RETURNING (0 OPERATOR(pg_catalog.-) xid)::pg_catalog.text";
}

void PgConnection::settleCommit(const Settle& s) {
    // The transaction is over here either way: the next statement opens a
    // new session.
    session_ = Session::Gone;
    pending_.clear();
    requirements_.clear();
    transactionLevel = 0;
    // Nothing was written: nothing to keep or to lose.
    if (s.xid.isEmpty() && s.mark.isEmpty()) return;
    const std::optional<bool> outcome = askOutcome(s, true);
    if (!outcome) {
        Settlements& all = settlements();
        const quint64 ticket = all.next++;
        all.last = ticket;
        unsettled_.push_back(Unsettled{ticket, s});
        throw vb::Errore(jet::ErroreDisco,
                         QStringLiteral("Il collegamento con la base dati si è interrotto durante il salvataggio e non è ancora noto "
                                        "se sia stato eseguito: il programma lo chiederà al server appena il collegamento tornerà, "
                                        "e lo dirà."),
                         linkLostSource());
    }
    if (*outcome) {
        // The commit returns: the user is told that it went through.
        if (auto w = serverWait()) w->settled(true);
        return;
    }
    throw vb::Errore(jet::ErroreDisco,
                     QStringLiteral("Il collegamento con la base dati si è interrotto durante il salvataggio: salvataggio "
                                    "non eseguito. I dati sono come prima del salvataggio."),
                     linkLostSource());
}

std::optional<bool> PgConnection::askOutcome(const Settle& s, bool patient) {
    QElapsedTimer t;
    t.start();
    bool ended = false;
    const QByteArray pid = QByteArray::number(s.pid);
    try {
        for (;;) {
            if (s.xid.isEmpty()) {
                // By the mark: seen, the commit took place. Not seen while the
                // session that sent it is there, not known yet; once it is gone,
                // a statement after that (a snapshot of its own) tells.
                const QByteArray found = "EXISTS (SELECT 1 FROM " + quotedSchema_.toUtf8() +
                                         ".dao_modifiche m WHERE m.xid OPERATOR(pg_catalog.<) 0 AND m.sessione OPERATOR(pg_catalog.=) $1)";
                PgResult r = command("SELECT " + found +
                                         ", EXISTS (SELECT 1 FROM pg_catalog.pg_stat_get_activity($2::pg_catalog.int4) a "
                                         "WHERE a.backend_start OPERATOR(pg_catalog.=) $3::pg_catalog.timestamptz)",
                                     {s.mark, pid, s.start});
                if (r.rows() != 1) return std::nullopt;
                if (qstrcmp(r.value(0, 0), "t") == 0) return true;
                if (qstrcmp(r.value(0, 1), "t") != 0) {
                    PgResult after = command("SELECT " + found, {s.mark});
                    if (after.rows() != 1) return std::nullopt;
                    return qstrcmp(after.value(0, 0), "t") == 0;
                }
                if (!ended && (!patient || t.elapsed() > 6000)) {
                    // Its COMMIT may still reach it: ended, only that very session.
                    command("SELECT pg_catalog.pg_terminate_backend(a.pid, 3000) FROM pg_catalog.pg_stat_get_activity($1::pg_catalog.int4) a "
                            "WHERE a.backend_start OPERATOR(pg_catalog.=) $2::pg_catalog.timestamptz",
                            {pid, s.start});
                    ended = true;
                    continue;
                }
            } else {
                // Opens the session again when need be (ready), then asks.
                PgResult r = command("SELECT pg_xact_status($1::xid8)", {s.xid});
                const QByteArray status = r.rows() == 1 && !r.isNull(0, 0) ? QByteArray(r.value(0, 0)) : QByteArray();
                if (status == "committed") return true;
                if (status == "aborted") return false;
                if (status != "in progress") return std::nullopt;
                if (!ended && s.pid > 0 && (!patient || t.elapsed() > 6000)) {
                    // The COMMIT has not reached the old session, which the server
                    // keeps while it has not seen its link die: it never will. Ended
                    // only while it still holds that very transaction.
                    command("SELECT pg_catalog.pg_terminate_backend(a.pid, 3000::pg_catalog.int8) FROM pg_catalog.pg_stat_activity a "
                            "WHERE a.pid OPERATOR(pg_catalog.=) $1::pg_catalog.int4 AND a.backend_xid::pg_catalog.text OPERATOR(pg_catalog.=) "
                            "($2::pg_catalog.numeric OPERATOR(pg_catalog.%) 4294967296::pg_catalog.numeric)::pg_catalog.text",
                            {pid, s.xid});
                    ended = true;
                    continue;
                }
            }
            if (t.elapsed() > 15000) return std::nullopt;
            WaitScope pause;
            if (pause.on(-1, 0, 100) == Waited::Abandoned) return std::nullopt;
        }
    } catch (const vb::Errore& e) {
        qCInfo(lcServer).noquote() << "esito di un commit non chiesto al server:" << e.description();
        return std::nullopt;
    }
}

void PgConnection::settleUnsettled() {
    if (settling_ || unsettled_.empty() || transactionLevel > 0) return;
    settling_ = true;
    struct Fine {
        bool& f;
        ~Fine() { f = false; }
    } fine{settling_};
    for (size_t i = 0; i < unsettled_.size();) {
        const Unsettled u = unsettled_[i];
        const std::optional<bool> outcome = askOutcome(u.settle, false);
        if (!outcome) {
            ++i;
            continue;
        }
        unsettled_.erase(unsettled_.begin() + static_cast<std::ptrdiff_t>(i));
        settlements().outcome.insert(u.ticket, *outcome);
        whenIdle(nullptr, true, [ticket = u.ticket, committed = *outcome] {
            for (const auto& h : settlements().handlers.take(ticket)) h(committed);
            if (auto w = serverWait()) w->settled(committed);
        });
    }
}

bool PgConnection::holdsUnsettled(quint64 ticket) const {
    for (const Unsettled& u : unsettled_)
        if (u.ticket == ticket) return true;
    return false;
}

}  // namespace dao::detail

int dao::addSessionReopenedHandler(std::function<void(const QString& path)> handler) {
    const int id = detail::nextReopenedHandler++;
    detail::reopenedHandlers().insert(id, std::move(handler));
    return id;
}

void dao::removeSessionReopenedHandler(int id) { detail::reopenedHandlers().remove(id); }

void dao::setServerWait(std::shared_ptr<ServerWait> wait) { detail::serverWait() = std::move(wait); }

quint64 dao::unsettledCommit() { return detail::settlements().last; }

void dao::whenSettled(quint64 ticket, std::function<void(bool committed)> handler) {
    detail::Settlements& all = detail::settlements();
    if (auto it = all.outcome.constFind(ticket); it != all.outcome.constEnd()) {
        const bool committed = it.value();
        detail::whenIdle(nullptr, true, [handler = std::move(handler), committed] { handler(committed); });
        return;
    }
    all.handlers[ticket].push_back(std::move(handler));
}

std::optional<bool> dao::settleNow(quint64 ticket) {
    detail::Settlements& all = detail::settlements();
    if (auto it = all.outcome.constFind(ticket); it != all.outcome.constEnd()) return it.value();
    for (detail::PgConnection* c : detail::connections())
        if (c->holdsUnsettled(ticket)) {
            c->settleUnsettled();
            break;
        }
    if (auto it = all.outcome.constFind(ticket); it != all.outcome.constEnd()) return it.value();
    return std::nullopt;
}
