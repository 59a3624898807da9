// Transactions: a level's BEGIN or SAVEPOINT sent with the next statement
// (a transaction that sends none costs none), its release with what
// follows, COMMIT with what is still pending, and the rollbacks.

#include "platform/dao/Pg.h"

#include "platform/dao/Core.h"

#include <utility>

namespace dao::detail {

bool PgConnection::begunOnServer() const {
    if (transactionLevel == 0) return false;
    // Levels not sent are at the end of pending_: the outermost BEGIN is
    // first when it is one of them.
    return pending_.isEmpty() || !(pending_.first().begins && pending_.first().level == 1);
}

void PgConnection::closeReads() {
    if (!std::exchange(readSavepoint_, false)) return;
    pending_.append(Pending{transactionLevel, false, "RELEASE SAVEPOINT dao_r"});
}

void PgConnection::beginLevels(int level) {
    boundary();
    // Sent with the next statement, in its round trip: a transaction that
    // sends none costs none.
    if (transactionLevel == 0) {
        xid_.clear();
        kept_.clear();
        xidMayBeAssigned_ = false;
        readSavepoint_ = false;
    } else if (level > transactionLevel) {
        closeReads();
    }
    // Rows held back belong to the levels open now: the new levels begin
    // after them.
    for (int l = transactionLevel + 1; l <= level; ++l) {
        const QByteArray sql = l == 1 ? QByteArray("BEGIN") : "SAVEPOINT dao_t" + QByteArray::number(l);
        if (l > 1 && !deferred_.empty()) holdCommand(l, true, sql);
        else pending_.append(Pending{l, true, sql});
    }
    if (level > transactionLevel) transactionLevel = level;
}

void PgConnection::dropDeferred(size_t from) {
    // What a statement dropped changed: nothing.
    for (size_t i = from; i < deferred_.size(); ++i)
        if (deferred_[i].changes) *deferred_[i].changes = 0;
    deferred_.erase(deferred_.begin() + static_cast<std::ptrdiff_t>(std::min(from, deferred_.size())), deferred_.end());
}

void PgConnection::holdCommand(int level, bool begins, const QByteArray& sql) {
    Deferred d;
    d.call.sql = sql;
    d.call.command = true;
    d.level = level;
    d.begins = begins;
    deferred_.push_back(std::move(d));
}

bool PgConnection::unsentLevel(int level) {
    if (!deferred_.empty()) {
        if (!deferred_.back().call.command || !deferred_.back().begins || deferred_.back().level != level) return false;
        // Nothing was held since it began: nothing to end.
        deferred_.pop_back();
        transactionLevel = level - 1;
        return true;
    }
    if (pending_.isEmpty() || !pending_.last().begins || pending_.last().level != level) return false;
    // Nothing was sent since it began: nothing to end.
    pending_.removeLast();
    transactionLevel = level - 1;
    return true;
}

void PgConnection::commitLevel(int level) {
    boundary();
    raiseIfRefused();
    // Ending a level ends the reads' savepoint made inside it.
    readSavepoint_ = false;
    if (session_ == Session::TransactionGone) raiseTransactionLost();
    // The rows held back go with the COMMIT, and what settles a commit whose
    // answer never came with them: the transaction's id when it is known,
    // else its mark in the change log (written in the same round trip);
    // without either (a database without the log), ahead of it.
    const bool markable = logging_ && !backendStart_.isEmpty();
    const bool carry = level == 1 && !deferred_.empty() && session_ == Session::Live && (!xid_.isEmpty() || markable);
    if (level == 1 && !carry) sendDeferred();
    // A transaction that began nothing on the server by now wrote nothing:
    // its conditions are not asked (those of one whose rows go with the
    // COMMIT go with its BEGIN).
    if (level == 1 && !carry) requirements_.clear();
    if (deferredLost_)
        throw vb::Errore(jet::ErroreMotore,
                         QStringLiteral("Righe rifiutate dal server: la transazione può essere solo annullata."), QStringLiteral("dao"));
    // Rows written whose table nothing else changed since.
    std::vector<WrittenRead> kept;
    if (level == 1)
        for (WrittenRead& w : std::exchange(writtenReads_, {}))
            if (stampOf(w.table) == w.stamp) kept.push_back(std::move(w));
    if (level == 1) {
        ddlInTransaction_ = false;
        dropReadInTransaction();
        // What it wrote is there for every connection now.
        if (std::exchange(referenceWritten_, false)) ++references().writes;
        transactionEnded();
        keysEnded();
        for (WrittenRead& w : kept) w.committed = stampOf(w.table);
    }
    if (unsentLevel(level)) return;
    if (level > 1) {
        // A savepoint's release goes with what follows (after the rows held).
        const QByteArray release = "RELEASE SAVEPOINT dao_t" + QByteArray::number(level);
        if (!deferred_.empty()) holdCommand(level, false, release);
        else pending_.append(Pending{level, false, release});
        transactionLevel = level - 1;
        return;
    }
    // Before the levels not sent are taken: a session that cannot be
    // opened again leaves them waiting.
    ready();
    PgResult r;
    if (carry) {
        Settle settle;
        settle.pid = PQbackendPID(pg_);
        settle.start = backendStart_;
        const QByteArray mark = xid_.isEmpty() ? nextMark() : QByteArray();
        std::vector<PgResult> results;
        try {
            // A row refused raises, the transaction still open (to be rolled back).
            execBatch({}, true, true, results, "COMMIT", &r, mark);
        } catch (const vb::Errore&) {
            if (session_ == Session::Live) throw;
            // Whether the COMMIT went through is not known: the server is
            // asked, by the transaction's id when its answer came.
            settle.xid = std::exchange(xid_, {});
            if (settle.xid.isEmpty()) settle.mark = mark;
            transactionLevel = 0;
            settleCommit(settle);
            return;
        }
        // Sent by then with what a condition's handler asked: COMMIT alone, below.
        if (r.get()) {
            xid_.clear();
            transactionLevel = 0;
            if (PQresultStatus(r.get()) == PGRES_COMMAND_OK) {
                for (const WrittenRead& w : kept)
                    if (stampOf(w.table) == w.committed) keepWrittenRead(w);
                return;
            }
            commitRefused_ = true;
            fail(r.get(), {});
        }
    }
    QByteArray sql;
    for (const Pending& p : std::exchange(pending_, {})) sql += p.sql + "; ";
    sql += "COMMIT";
    trip(sql);
    Settle settle;
    settle.xid = std::exchange(xid_, {});
    settle.pid = PQbackendPID(pg_);
    r = PgResult(exchange(sql.constData()));
    transactionLevel = 0;
    afterExchange();
    if (PQresultStatus(r.get()) == PGRES_COMMAND_OK) {
        // Kept unless the table changed meanwhile.
        for (const WrittenRead& w : kept)
            if (stampOf(w.table) == w.committed) keepWrittenRead(w);
        return;
    }
    // An answer that refuses the commit, or none: the server is asked.
    if (session_ == Session::Live) {
        commitRefused_ = true;
        fail(r.get(), {});
    }
    settleCommit(settle);
}

void PgConnection::rollbackLevel(int level) {
    boundary();
    readSavepoint_ = false;
    writtenReads_.clear();
    dropReadInTransaction();
    // Rows held back go with the transaction; with a savepoint, those held
    // since it began (rows held before it went with the command that began
    // it, or are held before its own command, which goes too).
    if (level == 1) {
        dropDeferred(0);
        deferredLost_ = false;
    } else {
        size_t from = 0;
        bool unsent = false;
        for (size_t i = deferred_.size(); i-- > 0;)
            if (deferred_[i].call.command && deferred_[i].begins && deferred_[i].level == level) {
                from = i;
                unsent = true;
                break;
            }
        dropDeferred(from);
        if (unsent) {
            // Its savepoint was never sent: nothing to undo on the server.
            transactionLevel = level - 1;
            Connection::changed();
            return;
        }
    }
    // What a connection read meanwhile may be gone with it.
    if (level == 1) {
        if (std::exchange(referenceWritten_, false)) ++references().writes;
        transactionEnded();
        keysEnded();
        requirements_.clear();
        refusal_.reset();
    }
    if (unsentLevel(level)) {
        if (level == 1) {
            ddlInTransaction_ = false;
            // Its reads went ahead on a session now lost: the next statement opens another.
            if (session_ == Session::TransactionGone) session_ = Session::Gone;
        }
        return;
    }
    probe();
    if (session_ != Session::Live) {
        // The server undid the transaction when the session ended (or never
        // saw it): nothing to send.
        lostRollback(level);
        return;
    }
    // Releases not sent are of deeper levels, which the rollback ends too.
    pending_.clear();
    const QByteArray sql = level == 1 ? QByteArray("ROLLBACK")
                                      : "ROLLBACK TO SAVEPOINT dao_t" + QByteArray::number(level) + "; RELEASE SAVEPOINT dao_t" +
                                            QByteArray::number(level);
    PgResult r(simple(sql.constData()));
    if (session_ != Session::Live) {
        lostRollback(level);
        return;
    }
    transactionLevel = level - 1;
    // Rows read since may have to be read again; what is known of the
    // tables only when the transaction changed them.
    if (ddlInTransaction_) schemaChanged();
    else Connection::changed();
    if (level == 1) ddlInTransaction_ = false;
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) {
        if (PQstatus(pg_) != CONNECTION_OK) raiseLinkLost();
        raise(jet::ErroreMotore, QString::fromUtf8(PQresultErrorMessage(r.get())).trimmed());
    }
}

void PgConnection::lostRollback(int level) {
    pending_.removeIf([level](const Pending& p) { return p.level >= level; });
    transactionLevel = level - 1;
    if (level > 1) return;
    requirements_.clear();
    refusal_.reset();
    xid_.clear();
    dropDeferred(0);
    deferredLost_ = false;
    transactionEnded();
    keysEnded();
    session_ = Session::Gone;
    const bool ddl = std::exchange(ddlInTransaction_, false);
    if (ddl) schemaChanged();
    else Connection::changed();
}

}  // namespace dao::detail
