// The exchange with the server: a statement or a batch of them in one
// round trip (the server's pipeline), each prepared once per session,
// guarded by a savepoint inside a transaction, with the transaction's
// commands not sent yet, the rows held back and the conditions of its
// writes; the wait for the answer, which the user may give up.

#include "platform/dao/Pg.h"

#include "platform/dao/Core.h"

#include <QTimer>

#include <poll.h>
#include <sys/socket.h>

#include <cstdio>
#include <thread>
#include <utility>

namespace dao::detail {

namespace {

// How long a link that was asked to cancel a statement the user gave up
// has to answer before it is closed.
constexpr int kCancelAnswerMs = 800;

long long roundTrips = 0;
long long clockTrips = 0;

}  // namespace

void trip(const QByteArray& what) {
    ++roundTrips;
    static const bool shown = qEnvironmentVariableIsSet("ZELVO_PG_GIRI");
    if (shown) std::fprintf(stderr, "dao trip %lld: %s\n", roundTrips, what.left(300).simplified().constData());
}

void clockTrip() {
    ++clockTrips;
    static const bool shown = qEnvironmentVariableIsSet("ZELVO_PG_GIRI");
    if (shown) std::fprintf(stderr, "dao trip of the clock\n");
}

Bound boundOf(const vb::Variant& v, Kind kind) {
    Bound b;
    switch (v.varType()) {
    case vb::VarType::Empty:
    case vb::VarType::Null: return b;
    case vb::VarType::Boolean:
        b.text = v.toBool() ? "-1" : "0";
        b.type = 20;
        break;
    case vb::VarType::Integer:
    case vb::VarType::Long:
    case vb::VarType::Byte:
        b.text = QByteArray::number(static_cast<qlonglong>(v.toLong()));
        b.type = 20;
        break;
    case vb::VarType::Single:
    case vb::VarType::Double:
    case vb::VarType::Currency:
        b.text = QByteArray::number(v.toDouble(), 'g', 17);
        b.type = 701;
        break;
    case vb::VarType::Date: b.text = isoFromSerial(v.toDateSerial()); break;
    case vb::VarType::String:
        if (kind == Kind::Binary) {
            b.text = v.toString().toLatin1();
            b.binary = true;
        } else {
            b.text = v.toString().toUtf8();
        }
        break;
    case vb::VarType::Object: throw vb::Errore(vb::err::TipoNonCorrispondente);
    }
    b.null = false;
    return b;
}

void PgConnection::beforeOwnStatement() {
    ready();
    // The conditions of the transaction's writes before what begins it.
    askRequirements();
    sendDeferred();
    if (inTransaction()) {
        xidMayBeAssigned_ = true;
        closeReads();
    }
}

PGresult* PgConnection::simple(const char* sql) {
    beforeOwnStatement();
    if (!pending_.isEmpty()) {
        // The transaction's commands not sent yet, first.
        QByteArray first;
        for (const Pending& p : std::exchange(pending_, {})) first += p.sql + "; ";
        trip(first);
        PgResult r(exchange(first.constData()));
        afterExchange();
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) return r.release();
    }
    trip(sql);
    PGresult* r = exchange(sql);
    afterExchange();
    return r;
}

PGresult* PgConnection::exchange(const char* sql) { return collect(PQsendQuery(pg_, sql) != 0); }

std::vector<PgResult> PgConnection::exchangeAll(const QByteArray& sql) {
    trip(sql);
    std::vector<PgResult> out;
    if (PQsendQuery(pg_, sql.constData())) {
        for (;;) {
            await();
            PGresult* r = PQgetResult(pg_);
            if (!r) break;
            out.emplace_back(r);
            if (PQstatus(pg_) != CONNECTION_OK) break;
        }
    }
    afterExchange();
    return out;
}

PGresult* PgConnection::collect(bool sent) {
    PGresult* last = nullptr;
    if (sent) {
        for (;;) {
            await();
            PGresult* r = PQgetResult(pg_);
            if (!r) break;
            // After an error the rest is not run: the error is the answer.
            if (last && PQresultStatus(last) == PGRES_FATAL_ERROR) {
                PQclear(r);
                continue;
            }
            if (last) PQclear(last);
            last = r;
            // A COPY goes on with its data: the caller's.
            const ExecStatusType st = PQresultStatus(r);
            if (st == PGRES_COPY_IN || st == PGRES_COPY_OUT || st == PGRES_COPY_BOTH) break;
        }
    }
    return last ? last : PQmakeEmptyPGresult(pg_, PGRES_FATAL_ERROR);
}

void PgConnection::await() {
    if (!PQisBusy(pg_)) return;
    WaitScope wait;
    qint64 cancelled = -1;
    while (PQisBusy(pg_)) {
        const int fd = PQsocket(pg_);
        if (fd < 0) return;
        int ms = -1;
        if (cancelled >= 0) {
            ms = static_cast<int>(kCancelAnswerMs - (wait.elapsed() - cancelled));
            if (ms <= 0) {
                // The server did not answer the cancel: the link is given up,
                // and with it whatever the session held.
                ::shutdown(fd, SHUT_RDWR);
                PQconsumeInput(pg_);
                return;
            }
        }
        switch (wait.on(fd, POLLIN, ms)) {
        case Waited::Ready:
            if (!PQconsumeInput(pg_)) return;
            break;
        case Waited::Timeout: break;
        case Waited::Abandoned:
            abandoned_ = true;
            cancelled = wait.elapsed();
            // Sent on a connection of its own, which a dead link may keep
            // waiting: not on this thread.
            if (PGcancel* c = PQgetCancel(pg_))
                std::thread([c] {
                    char why[256];
                    PQcancel(c, why, sizeof why);
                    PQfreeCancel(c);
                }).detach();
            break;
        }
    }
}

PGresult* PgConnection::undo(const char* sql) {
    probe();
    // The server undid everything when the session ended.
    if (session_ != Session::Live) return PQmakeEmptyPGresult(pg_, PGRES_COMMAND_OK);
    // Going back is no command that may write: the reads' savepoint stays
    // (it may be the one gone back to).
    const bool reads = std::exchange(readSavepoint_, false);
    PGresult* r = simple(sql);
    readSavepoint_ = reads;
    return r;
}

std::vector<PgResult> PgConnection::pipeline(const std::vector<Step>& steps, bool withPending) {
    lostAnswers_.clear();
    {
        QByteArray what;
        if (withPending)
            for (const Pending& p : pending_) what += p.sql + "; ";
        for (const Step& st : steps)
            if (st.kind != Step::Prepare && st.kind != Step::Sync) what += st.sql.left(160) + " | ";
        trip(what);
    }
    // A question of askLater on its way is in the pipeline already: the
    // batch follows it, and its answer is read first.
    const bool afterAsked = inFlight_.has_value();
    if (afterAsked) stopWatchingAsked();
    else if (!PQenterPipelineMode(pg_)) {
        markLost();
        raiseLinkLost();
    }
    // Sent without waiting on the socket: a long pipeline whose answers fill
    // the server's side while it is still being sent would block both ends.
    PQsetnonblocking(pg_, 1);
    struct Leave {
        PGconn* c;
        ~Leave() {
            PQsetnonblocking(c, 0);
            PQexitPipelineMode(c);
        }
    } leave{pg_};
    const QList<Pending> first = withPending ? std::exchange(pending_, {}) : QList<Pending>();
    bool sent = true;
    auto flush = [&] {
        // What is queued goes out; answers that come meanwhile are taken in.
        std::optional<WaitScope> wait;
        for (;;) {
            const int f = PQflush(pg_);
            if (f == 0) return;
            if (f < 0) {
                sent = false;
                return;
            }
            if (!wait) wait.emplace();
            if (wait->on(PQsocket(pg_), POLLOUT | POLLIN) == Waited::Abandoned) {
                // Given up halfway through: the session is not used again.
                abandoned_ = true;
                ::shutdown(PQsocket(pg_), SHUT_RDWR);
                sent = false;
                return;
            }
            if (!PQconsumeInput(pg_)) {
                sent = false;
                return;
            }
        }
    };
    for (const Pending& p : first) sent = PQsendQueryParams(pg_, p.sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0) && sent;
    int queued = 0;
    for (const Step& st : steps) {
        switch (st.kind) {
        case Step::Text:
            sent = PQsendQueryParams(pg_, st.sql.constData(), st.n, st.types, st.values, st.lengths, st.formats, 0) && sent;
            break;
        case Step::Prepare: sent = PQsendPrepare(pg_, st.name.constData(), st.sql.constData(), st.n, st.types) && sent; break;
        case Step::Prepared:
            sent = PQsendQueryPrepared(pg_, st.name.constData(), st.n, st.values, st.lengths, st.formats, 0) && sent;
            break;
        case Step::Sync: sent = PQpipelineSync(pg_) && sent; break;
        }
        if (++queued % 64 == 0) flush();
    }
    sent = PQpipelineSync(pg_) && sent;
    flush();
    if (afterAsked) {
        PQsetnonblocking(pg_, 0);
        askedResults(true);
        settleAsked(false);
        QTimer::singleShot(0, context(), [this] { pumpAsked(); });
    }
    if (!sent) {
        // Whether any of it reached the server is not known.
        markLost();
        raiseLinkLost();
    }
    PQsetnonblocking(pg_, 0);
    // Each command's results end with a null; after an error the rest up to
    // the next sync point come back aborted. The first result of each is
    // kept. A sync point ends with its own result, after the error of the
    // implicit transaction's commit when the server refused it (then a
    // null): that error is its result.
    const size_t n = static_cast<size_t>(first.size()) + steps.size();
    std::vector<PgResult> out(n + 1);
    for (size_t i = 0; i <= n; ++i) {
        PgResult& r = out[i];
        const bool sync = i == n || (i >= static_cast<size_t>(first.size()) && steps[i - static_cast<size_t>(first.size())].kind == Step::Sync);
        for (int nulls = 0; nulls < (sync ? 2 : 1);) {
            await();
            PGresult* got = PQgetResult(pg_);
            if (!got) {
                ++nulls;
                if (PQstatus(pg_) != CONNECTION_OK) break;
                continue;
            }
            const ExecStatusType st = PQresultStatus(got);
            if (!r.get() || (st == PGRES_FATAL_ERROR && PQresultStatus(r.get()) != PGRES_FATAL_ERROR)) r = PgResult(got);
            else PQclear(got);
            if (PQstatus(pg_) != CONNECTION_OK || (sync && st == PGRES_PIPELINE_SYNC)) break;
        }
    }
    afterExchange();
    if (PQstatus(pg_) != CONNECTION_OK) {
        lostAnswers_ = std::move(out);
        raiseLinkLost();
    }
    return out;
}

void PgConnection::script(const QByteArray& sql) {
    PgResult r(simple(sql.constData()));
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK && PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        raise(jet::ErroreMotore, QString::fromUtf8(PQresultErrorMessage(r.get())).trimmed());
}

PgResult PgConnection::command(const QByteArray& sql, const QList<QByteArray>& params) {
    raiseIfRefused();
    std::vector<const char*> values;
    for (const QByteArray& p : params) values.push_back(p.constData());
    beforeOwnStatement();
    abandoned_ = false;
    lockTimedOut_ = false;
    PgResult r;
    if (pending_.isEmpty()) {
        trip(sql);
        r = PgResult(collect(PQsendQueryParams(pg_, sql.constData(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                                               nullptr, 0) != 0));
        afterExchange();
    } else {
        // The transaction's commands not sent yet go first, in the same round trip.
        Step st;
        st.kind = Step::Text;
        st.sql = sql;
        st.n = static_cast<int>(values.size());
        st.values = values.data();
        std::vector<PgResult> all = pipeline({st});
        for (size_t i = 0; i + 2 < all.size(); ++i)
            if (PQresultStatus(all[i].get()) != PGRES_COMMAND_OK) {
                r = std::move(all[i]);
                break;
            }
        if (!r.get()) r = std::move(all[all.size() - 2]);
        if (PQresultStatus(all.back().get()) == PGRES_FATAL_ERROR && PQresultStatus(r.get()) != PGRES_FATAL_ERROR) r = std::move(all.back());
    }
    const ExecStatusType s = PQresultStatus(r.get());
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) failOwn(r.get());
    return r;
}

PgResult PgConnection::run(const QByteArray& sql, const Params& params, const ErrorContext& ctx, const std::vector<Kind>* kinds) {
    return exec(sql, params, kinds, inTransaction(), ctx);
}

PgResult PgConnection::exec(const QByteArray& sql, const Params& params, const std::vector<Kind>* kinds, bool guard,
                            const ErrorContext& ctx, bool read) {
    Call call;
    call.sql = sql;
    call.params = params;
    call.read = read;
    if (kinds) call.kinds = *kinds;
    std::vector<PgResult> results;
    // A read ahead of the transaction's first write goes without it.
    const bool withPending = !read || begunOnServer();
    if (execBatch({call}, guard, withPending, results) >= 0) {
        // The server's positions are in the statement it was sent.
        ErrorContext sent = ctx;
        sent.translated = QString::fromUtf8(sql);
        fail(results[0].get(), sent);
    }
    return std::move(results[0]);
}

int PgConnection::execBatch(const std::vector<Call>& asked, bool guard, bool withPending, std::vector<PgResult>& results,
                            const char* tail, PgResult* tailResult, const QByteArray& mark) {
    raiseIfRefused();
    // Before anything depends on the session (its prepared statements).
    ready(true);
    abandoned_ = false;
    commitRefused_ = false;
    lockTimedOut_ = false;
    results.clear();
    results.resize(asked.size());
    // As asked, for this statement asked again after a condition of the
    // transaction's writes that did not hold (see below).
    const bool guardAsked = guard, withPendingAsked = withPending, readSavepointBefore = readSavepoint_;
    // The rows held back go first, in one savepoint of their own, and the
    // statements asked only after them (with the transaction's commands
    // not sent yet, which come before them).
    std::vector<Deferred> held;
    if (inTransaction()) held = std::exchange(deferred_, {});
    const size_t nd = held.size();
    // What goes back to wait should a condition not hold.
    const std::vector<Deferred> heldBefore = nd && requirementsWaiting() ? held : std::vector<Deferred>();
    if (asked.empty() && nd == 0) return -1;
    // A look at the server's log of changes, when due, goes first outside
    // a transaction (inside one begun, nothing but the reference tables'
    // reads is kept).
    const bool look = nd == 0 && lookDue() && !(inTransaction() && (begunOnServer() || (withPending && !pending_.isEmpty())));
    std::vector<Call> joined;
    if (nd) {
        withPending = true;
        joined.reserve(nd + asked.size());
        for (Deferred& d : held) joined.push_back(std::move(d.call));
        joined.insert(joined.end(), asked.begin(), asked.end());
        results.clear();
        results.resize(joined.size());
    } else if (look) {
        joined.reserve(asked.size() + 1);
        joined.push_back(lookCall());
        joined.insert(joined.end(), asked.begin(), asked.end());
        results.clear();
        results.resize(joined.size());
    }
    // The keys announced go with what is sent inside the transaction, last.
    const bool inside = inTransaction() && (begunOnServer() || (withPending && !pending_.isEmpty()));
    const QStringList ahead = guard && inside && !tail ? announcedBlocks() : QStringList();
    if (!ahead.isEmpty()) {
        if (!nd && !look) {
            joined = asked;
            results.resize(joined.size());
        }
        Call draw;
        draw.sql = drawTogether(ahead, draw.params);
        joined.push_back(std::move(draw));
        results.resize(joined.size());
        keysInTransaction_ = true;
    }
    const std::vector<Call>& calls = nd || look || !ahead.isEmpty() ? joined : asked;
    // Inside a transaction (begun on the server by now) each statement has a
    // savepoint before it and its release after, so that a failure goes back
    // to the savepoint and the transaction stays; outside one, each is a
    // sync point of its own, so that statements stay apart as they would one
    // by one.
    if (!(inTransaction() && (begunOnServer() || (withPending && !pending_.isEmpty())))) guard = false;
    struct Values {
        std::vector<Bound> bound;
        std::vector<const char*> values;
        std::vector<int> lengths, formats;
        std::vector<Oid> types;
        QByteArray key, name;
        bool known = false;
    };
    std::vector<Values> vs(calls.size());
    QHash<QByteArray, QByteArray> preparing;
    for (size_t c = 0; c < calls.size(); ++c) {
        const Call& call = calls[c];
        Values& v = vs[c];
        if (call.command) {
            v.known = true;
            continue;
        }
        v.bound.reserve(static_cast<size_t>(call.params.size()));
        for (int i = 0; i < call.params.size(); ++i)
            v.bound.push_back(boundOf(call.params[i], static_cast<size_t>(i) < call.kinds.size() ? call.kinds[static_cast<size_t>(i)] : Kind::Unknown));
        QByteArray signature;
        for (const Bound& b : v.bound) {
            v.values.push_back(b.null ? nullptr : b.text.constData());
            v.lengths.push_back(static_cast<int>(b.text.size()));
            v.formats.push_back(b.binary ? 1 : 0);
            v.types.push_back(b.binary ? 17 : b.type);
            signature += b.binary ? 'b' : b.type == 20 ? 'i' : b.type == 701 ? 'r' : 't';
        }
        // Kept prepared per text (and per binary parameters): parsed and planned
        // once; a new statement twice in one batch is prepared once.
        v.key = signature + '|' + call.sql;
        if (auto it = preparedNames_.constFind(v.key); it != preparedNames_.constEnd()) {
            v.name = it.value();
            v.known = true;
        } else if (auto in = preparing.constFind(v.key); in != preparing.constEnd()) {
            v.name = in.value();
            v.known = true;
        } else {
            v.name = "dao_p" + QByteArray::number(nextPrepared_++);
            preparing.insert(v.key, v.name);
        }
    }
    const bool pendingGoes = withPending && !pending_.isEmpty();
    if (inTransaction() && !begunOnServer() && !pendingGoes) readAhead_ = true;
    // The conditions of the transaction's writes go with its BEGIN, right
    // after it (requireWithBegin).
    const size_t carried = pendingGoes && requirementsWaiting() ? requirements_.size() : 0;
    // A statement alone, but after a question on its way: in the pipeline.
    if (calls.size() == 1 && !guard && vs[0].known && !pendingGoes && nd == 0 && !inFlight_) {
        Values& v = vs[0];
        trip(calls[0].sql);
        results[0] = PgResult(collect(PQsendQueryPrepared(pg_, v.name.constData(), static_cast<int>(v.values.size()), v.values.data(),
                                                          v.lengths.data(), v.formats.data(), 0) != 0));
        afterExchange();
        const ExecStatusType s = PQresultStatus(results[0].get());
        return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK ? -1 : 0;
    }
    // One round trip: the transaction's commands not sent yet, then per
    // statement its savepoint or sync point, its preparation when new, the
    // statement.
    std::vector<Step> steps;
    std::vector<size_t> statementAt(calls.size()), prepareAt(calls.size(), SIZE_MAX), savepointAt(calls.size(), SIZE_MAX);
    std::vector<bool> readAt(calls.size(), false);  // under the reads' savepoint
    const size_t before = pendingGoes ? static_cast<size_t>(pending_.size()) + carried : 0;
    auto text = [&](const char* sql) {
        Step st;
        st.kind = Step::Text;
        st.sql = sql;
        steps.push_back(st);
    };
    // Held rows go in a savepoint of their own, after the reads' one ends.
    if (nd && readSavepoint_) {
        text("RELEASE SAVEPOINT dao_r");
        readSavepoint_ = false;
    }
    // The held part: its first and last steps; its savepoint dao_d ends
    // before each of the levels' commands among the rows, and begins again
    // after it.
    size_t heldFrom = SIZE_MAX, heldTo = 0, segment = SIZE_MAX;
    bool segmentOpen = false;
    for (size_t c = 0; c < calls.size(); ++c) {
        Values& v = vs[c];
        const int n = static_cast<int>(v.values.size());
        const bool ofGroup = c < nd;
        const bool read = !ofGroup && guard && calls[c].read;
        if (guard && !read && readSavepoint_) {
            // What follows may write: the reads' savepoint ends here.
            text("RELEASE SAVEPOINT dao_r");
            readSavepoint_ = false;
        }
        if (ofGroup && calls[c].command) {
            if (segmentOpen) text("RELEASE SAVEPOINT dao_d");
            segmentOpen = false;
            savepointAt[c] = statementAt[c] = before + steps.size();
            if (heldFrom == SIZE_MAX) heldFrom = statementAt[c];
            text(calls[c].sql.constData());
            if (c + 1 == nd) heldTo = statementAt[c];
            continue;
        }
        if (ofGroup) {
            if (!segmentOpen) {
                segment = before + steps.size();
                if (heldFrom == SIZE_MAX) heldFrom = segment;
                text("SAVEPOINT dao_d");
                segmentOpen = true;
            }
            savepointAt[c] = segment;
        } else if (read) {
            // Reads share one savepoint, from the first of them on: going
            // back to it after a read that failed undoes nothing else.
            if (!readSavepoint_) {
                savepointAt[c] = before + steps.size();
                text("SAVEPOINT dao_r");
                readSavepoint_ = true;
            }
        } else if (guard) {
            savepointAt[c] = before + steps.size();
            text("SAVEPOINT dao_s");
        }
        if (!v.known) {
            Step st;
            st.kind = Step::Prepare;
            st.name = v.name;
            st.sql = calls[c].sql;
            st.n = n;
            st.types = v.types.data();
            prepareAt[c] = before + steps.size();
            steps.push_back(st);
        }
        Step st;
        st.kind = Step::Prepared;
        st.name = v.name;
        st.sql = calls[c].sql;
        st.n = n;
        st.values = v.values.data();
        st.lengths = v.lengths.data();
        st.formats = v.formats.data();
        statementAt[c] = before + steps.size();
        steps.push_back(st);
        if (ofGroup) {
            if (c + 1 == nd) {
                heldTo = before + steps.size();
                text("RELEASE SAVEPOINT dao_d");
                segmentOpen = false;
            }
        } else if (read) {
            readAt[c] = true;
        } else if (guard) text("RELEASE SAVEPOINT dao_s");
        else if (c + 1 < calls.size()) {
            Step sync;
            sync.kind = Step::Sync;
            steps.push_back(sync);
        }
    }
    // The transaction's id, once a statement has given it one: what a
    // commit whose answer never came is settled by.
    // Plain reads give it none: asked once anything may have.
    bool writes = nd > 0 || xidMayBeAssigned_;
    for (size_t c = nd; c < calls.size() && !writes; ++c) writes = !calls[c].read;
    // Given one now, if it has none yet: the commit may then carry the last
    // rows held back.
    // With the COMMIT, a mark of the transaction's instead (which gives it).
    const bool marked = tail && !mark.isEmpty();
    const bool askXid = marked || ((guard || nd > 0) && xid_.isEmpty() && writes);
    const size_t xidAt = before + steps.size();
    const QByteArray markText = marked ? markSql() : QByteArray();
    const char* const markValues[] = {mark.constData()};
    if (marked) {
        Step st;
        st.kind = Step::Text;
        st.sql = markText;
        st.n = 1;
        st.values = markValues;
        steps.push_back(st);
    } else if (askXid) {
        text("SELECT pg_current_xact_id()::text");
    }
    const size_t tailAt = before + steps.size();
    if (tail) text(tail);
    // The conditions: each made to fail its statement when it does not give
    // true (by a function the planner cannot compute ahead), so that nothing
    // after it runs. The transaction's commands go as steps of their own
    // then, the conditions after its BEGIN.
    QList<Pending> sentPending;
    std::vector<QByteArray> conditions;
    std::vector<std::vector<Bound>> conditionBound(carried);
    std::vector<std::vector<const char*>> conditionValues(carried);
    std::vector<std::vector<int>> conditionLengths(carried), conditionFormats(carried);
    std::vector<std::vector<Oid>> conditionTypes(carried);
    if (carried) {
        sentPending = std::exchange(pending_, {});
        std::vector<Step> first;
        for (qsizetype p = 0; p < sentPending.size(); ++p) {
            Step st;
            st.kind = Step::Text;
            st.sql = sentPending[p].sql;
            first.push_back(st);
            if (p > 0) continue;
            for (size_t k = 0; k < carried; ++k) {
                const Requirement& r = requirements_[k];
                conditions.push_back("SELECT CASE WHEN (" + r.sql + ") IS TRUE THEN NULL ELSE dao.dao_fail(0) END");
                for (const vb::Variant& v : r.params) {
                    const Bound b = boundOf(v, Kind::Unknown);
                    conditionBound[k].push_back(b);
                }
                for (const Bound& b : conditionBound[k]) {
                    conditionValues[k].push_back(b.null ? nullptr : b.text.constData());
                    conditionLengths[k].push_back(static_cast<int>(b.text.size()));
                    conditionFormats[k].push_back(b.binary ? 1 : 0);
                    conditionTypes[k].push_back(b.binary ? 17 : b.type);
                }
                Step c;
                c.kind = Step::Text;
                c.sql = conditions.back();
                c.n = static_cast<int>(conditionValues[k].size());
                c.values = conditionValues[k].data();
                c.lengths = conditionLengths[k].data();
                c.formats = conditionFormats[k].data();
                c.types = conditionTypes[k].data();
                first.push_back(c);
            }
        }
        steps.insert(steps.begin(), first.begin(), first.end());
    }
    std::vector<PgResult> all;
    try {
        all = pipeline(steps, withPending && !carried);
    } catch (const vb::Errore&) {
        // The transaction's id, when its answer came before the link went.
        if (askXid && xidAt < lostAnswers_.size()) {
            const PgResult& x = lostAnswers_[xidAt];
            if (PQresultStatus(x.get()) == PGRES_TUPLES_OK && x.rows() == 1 && !x.isNull(0, 0)) xid_ = QByteArray(x.value(0, 0));
        }
        lostAnswers_.clear();
        throw;
    }
    if (carried) {
        for (size_t k = 0; k < carried; ++k) {
            if (PQresultStatus(all[1 + k].get()) != PGRES_FATAL_ERROR) continue;
            // A wait given up stays given up: the statement fails below.
            if (abandoned_) break;
            // Nothing of the transaction ran: the server forgets its start,
            // and the transaction is here as it was before this statement
            // (its commands and rows waiting), without that condition.
            trip("ROLLBACK");
            PgResult back(exchange("ROLLBACK"));
            pending_ = sentPending;
            deferred_ = heldBefore;
            readSavepoint_ = readSavepointBefore;
            afterExchange();
            if (PQstatus(pg_) != CONNECTION_OK) raiseLinkLost();
            Requirement r = std::move(requirements_[k]);
            requirements_.erase(requirements_.begin() + static_cast<std::ptrdiff_t>(k));
            // Its handler raises the statement's error, or lets it go on.
            refuse(std::move(r));
            return execBatch(asked, guardAsked, withPendingAsked, results, tail, tailResult, mark);
        }
        // Asked with the BEGIN: they hold for the whole transaction.
        if (!abandoned_) requirements_.clear();
    }
    if (askXid && xidAt < all.size()) {
        const PgResult& x = all[xidAt];
        if (PQresultStatus(x.get()) == PGRES_TUPLES_OK && x.rows() == 1 && !x.isNull(0, 0)) {
            xid_ = QByteArray(x.value(0, 0));
            xidMayBeAssigned_ = false;
        }
    }
    for (size_t c = 0; c < calls.size(); ++c)
        if (prepareAt[c] != SIZE_MAX && PQresultStatus(all[prepareAt[c]].get()) == PGRES_COMMAND_OK) preparedNames_.insert(vs[c].key, vs[c].name);
    // A command of the transaction not sent before that failed fails the first statement.
    for (size_t i = 0; i < before; ++i)
        if (PQresultStatus(all[i].get()) == PGRES_FATAL_ERROR) {
            readSavepoint_ = false;
            if (nd) {
                deferredLost_ = true;
                fail(all[i].get(), held[0].ctx);
            }
            results[0] = std::move(all[i]);
            return 0;
        }
    if (nd) {
        // A row refused: the rows held back are undone together (the
        // statements asked did not run), and the transaction can only be
        // rolled back now; the refusal is the row's.
        for (size_t i = heldFrom; i <= heldTo && i < all.size(); ++i) {
            if (PQresultStatus(all[i].get()) != PGRES_FATAL_ERROR) continue;
            size_t row = 0;
            while (row + 1 < nd && statementAt[row] < i) ++row;
            deferredLost_ = true;
            readSavepoint_ = false;
            const bool gaveUp = abandoned_;
            if (!held[row].call.command && i > savepointAt[row])
                PQclear(undo("ROLLBACK TO SAVEPOINT dao_d; RELEASE SAVEPOINT dao_d"));
            abandoned_ = gaveUp;
            fail(all[i].get(), held[row].ctx);
        }
        for (size_t row = 0; row < nd; ++row)
            if (held[row].changes) *held[row].changes = std::atol(PQcmdTuples(all[statementAt[row]].get()));
    }
    if (tail) {
        // A mark refused: nothing was committed, and the transaction is
        // still open (to be rolled back).
        if (marked && PQresultStatus(all[xidAt].get()) == PGRES_FATAL_ERROR) fail(all[xidAt].get(), {});
        *tailResult = std::move(all[tailAt]);
        return -1;
    }
    int failed = -1;
    for (size_t c = nd; c < calls.size(); ++c) {
        size_t bad = SIZE_MAX;
        const size_t from = guard && savepointAt[c] != SIZE_MAX ? savepointAt[c]
                                                                 : (prepareAt[c] != SIZE_MAX ? prepareAt[c] : statementAt[c]);
        for (size_t i = from; i <= statementAt[c]; ++i)
            if (PQresultStatus(all[i].get()) == PGRES_FATAL_ERROR) {
                bad = i;
                break;
            }
        if (bad == SIZE_MAX && guard && !readAt[c] && PQresultStatus(all[statementAt[c] + 1].get()) == PGRES_FATAL_ERROR)
            bad = statementAt[c] + 1;
        // Outside a transaction its sync point is its commit: refused there,
        // nothing of it was kept.
        if (bad == SIZE_MAX && !guard) {
            const size_t sync = c + 1 < calls.size() ? statementAt[c] + 1 : all.size() - 1;
            if (PQresultStatus(all[sync].get()) == PGRES_FATAL_ERROR) {
                bad = sync;
                commitRefused_ = true;
            }
        }
        if (bad != SIZE_MAX) {
            results[c] = std::move(all[bad]);
            if (failed < 0) failed = static_cast<int>(c);
            if (readAt[c]) {
                // Back to the reads' savepoint (a failed one was never made):
                // only reads ran since, and the rest did not run.
                if (bad == savepointAt[c]) {
                    readSavepoint_ = false;
                } else {
                    const bool gaveUp = abandoned_;
                    PQclear(undo("ROLLBACK TO SAVEPOINT dao_r"));
                    abandoned_ = gaveUp;
                    readSavepoint_ = true;
                }
                break;
            }
            // Inside a transaction the rest did not run: back to the failed one's savepoint.
            if (guard) {
                // The reads' savepoint, if any, ended before it.
                readSavepoint_ = false;
                if (bad > savepointAt[c]) {
                    // A statement the user gave up stays given up.
                    const bool gaveUp = abandoned_;
                    PQclear(undo("ROLLBACK TO SAVEPOINT dao_s; RELEASE SAVEPOINT dao_s"));
                    abandoned_ = gaveUp;
                }
                break;
            }
            continue;
        }
        results[c] = std::move(all[statementAt[c]]);
    }
    // A refusal at the final sync point otherwise is the last statement's.
    if (failed < 0 && calls.size() > nd && PQresultStatus(all.back().get()) == PGRES_FATAL_ERROR) {
        failed = static_cast<int>(calls.size() - 1);
        results[calls.size() - 1] = std::move(all.back());
    }
    if (!ahead.isEmpty()) {
        // The keys' draw is none of the caller's: failed, they are drawn later.
        const size_t at = calls.size() - 1;
        if (PQresultStatus(results[at].get()) == PGRES_TUPLES_OK) {
            takeBlocks(ahead, results[at]);
        } else if (PQresultStatus(results[at].get()) == PGRES_FATAL_ERROR) {
            for (const QString& name : ahead) keyBlocks_[name].ahead = 0;
        }
        results.pop_back();
        if (failed == static_cast<int>(at)) failed = -1;
    }
    if (look) {
        // Each statement outside a transaction on its own: the look's
        // failure is no other's.
        takeLook(results[0]);
        results.erase(results.begin());
        failed = -1;
        for (size_t c = 0; c < results.size(); ++c) {
            const ExecStatusType st = PQresultStatus(results[c].get());
            if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
                failed = static_cast<int>(c);
                break;
            }
        }
    }
    if (nd) {
        results.erase(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(nd));
        if (failed >= 0) failed -= static_cast<int>(nd);
    }
    return failed;
}

void PgConnection::sendDeferred() {
    if (deferred_.empty() || !inTransaction()) return;
    std::vector<PgResult> results;
    execBatch({}, true, true, results);
}

}  // namespace dao::detail

long long dao::serverStatements() { return detail::roundTrips; }

long long dao::serverStatementsByClock() { return detail::clockTrips; }
