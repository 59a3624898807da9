// The reads announced ahead (Database::readTogether): what the opens that
// follow will ask, read in one round trip, ahead of a transaction that has
// sent nothing yet or inside one begun, for the same action.

#include "platform/dao/Pg.h"

#include "platform/dao/Core.h"

#include <QSet>

namespace dao::detail {

void PgConnection::readTogether(DatabaseCore& db, const std::vector<std::pair<QString, Params>>& queries,
                                const std::vector<std::pair<QString, Params>>& toWrite) {
    // What query() would keep, read where it would read it: ahead of a
    // transaction that has sent nothing yet; inside one begun, for the
    // opens that follow (rows held back go first, as with any statement).
    const bool inside = begunOnServer();
    if (!inside && !deferred_.empty()) return;
    const References& refs = references();
    dropReadsIfReferencesWritten(refs);
    if (inside && readInTransactionAction_ != currentAction()) dropReadInTransaction();
    // With a look at the log due, it goes first and everything is read
    // (inside a transaction begun there is no look).
    const bool due = !inside && lookDue();
    // Whether anything is asked that is not kept (else the round trip is the
    // clock's, when the look came due by it).
    bool unkept = false;
    std::vector<Call> calls;
    std::vector<std::pair<QByteArray, std::vector<QString>>> keys;
    std::vector<bool> referenceAt;
    QSet<QByteArray> asked;
    const size_t all = queries.size() + toWrite.size();
    for (size_t q = 0; q < all; ++q) {
        const bool writes = q >= queries.size();
        const auto& [source, params] = writes ? toWrite[q - queries.size()] : queries[q];
        std::shared_ptr<QueryPlan> plan;
        try {
            plan = planFor(db, source);
        } catch (const vb::Errore&) {
            continue;  // its open raises it
        }
        if (plan->paramCount != params.size()) continue;
        // What its open reads: a row set to write reads its rows' keys with
        // them, as openRecordset decides.
        const QByteArray& sql = writes && plan->canUpdate && !readOnly() && !plan->rowidSql.isEmpty() ? plan->rowidSql : plan->plainSql;
        const Reading& rd = reading(plan->source, sql);
        if (rd.none) {
            // A query that reads no row, the way to open a table to add rows
            // to: its columns, for a snapshot and for a row set that adds.
            for (const QByteArray& each : {plan->plainSql, plan->rowidSql}) {
                if (each.isEmpty() || !reading(plan->source, each).none) continue;
                QByteArray key = keptKey(each, params);
                if (asked.contains(key) || reads_.contains(key)) continue;
                asked.insert(key);
                unkept = true;
                calls.push_back(Call{each, params, {}, true});
                keys.emplace_back(std::move(key), std::vector<QString>{});
                referenceAt.push_back(true);
            }
            continue;
        }
        if (!rd.keep || (rd.reference && referenceWritten_) || variesBySelf(sql)) continue;
        QByteArray key = keptKey(sql, params);
        if (asked.contains(key)) continue;
        auto stampsOf = [&] {
            std::vector<quint64> stamps;
            for (const QString& t : rd.tables) stamps.push_back(stampOf(t));
            return stamps;
        };
        const QHash<QByteArray, Kept>& held = inside && !rd.reference ? readInTransaction_ : reads_;
        const auto it = held.constFind(key);
        const bool kept = it != held.constEnd() && it->stamps == stampsOf();
        if (!due && kept) continue;
        if (!kept) unkept = true;
        asked.insert(key);
        calls.push_back(Call{sql, params, {}, true});
        keys.emplace_back(std::move(key), rd.tables);
        referenceAt.push_back(rd.reference);
    }
    if (calls.empty()) return;
    if (!unkept && due && lookDueByClock()) clockTrip();
    std::vector<PgResult> results;
    // Inside the transaction each read under its savepoint: one that fails
    // undoes nothing, and those after it are left to their opens.
    execBatch(calls, inside, inside, results);
    for (size_t i = 0; i < calls.size() && i < results.size(); ++i) {
        if (PQresultStatus(results[i].get()) != PGRES_TUPLES_OK || readsWrites_ != refs.writes) continue;
        std::vector<quint64> stamps;
        for (const QString& t : keys[i].second) stamps.push_back(stampOf(t));
        auto r = std::make_shared<PgResult>(std::move(results[i]));
        if (inside && !referenceAt[i]) {
            readInTransactionAction_ = currentAction();
            readInTransaction_.insert(keys[i].first, Kept{std::move(r), std::move(stamps), 0});
        } else {
            keepResult(keys[i].first, r, std::move(stamps));
        }
    }
}

}  // namespace dao::detail
