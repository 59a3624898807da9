// The reads kept: a query's result given again, without asking the
// server, while nothing it read from has changed (the reference tables' at
// any time, the others' while the change log says so), and a row just
// written as a read of it would find it.

#include "platform/dao/Pg.h"

#include "platform/dao/Core.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace dao::detail {

References& references() {
    static References r;
    return r;
}

namespace {

// The largest result kept, and all of a connection's together.
constexpr size_t kLargestKept = 8u << 20;
constexpr size_t kAllKept = 64u << 20;

}  // namespace

bool PgConnection::reference(const QString& name) { return references().names.contains(physical(name)); }

const PgConnection::Reading& PgConnection::reading(const QString& source, const QByteArray& sql) {
    if (readingsGeneration_ != schemas()) {
        readings_.clear();
        readingsGeneration_ = schemas();
    }
    auto it = readings_.constFind(sql);
    if (it != readings_.constEnd()) return it.value();
    // The tables a statement names (every name that is one of the schema's
    // tables): its result holds while none of them changes, when each
    // logs its changes (or is a reference table); never one that gives
    // another result by itself or reads the server's own catalogue.
    Reading rd;
    const References& r = references();
    bool logs = true;
    for (const Token& t : tokenize(source)) {
        if (t.type != Token::Word && t.type != Token::Name) continue;
        const QString p = physical(t.text);
        const bool ref = r.names.contains(p);
        if (!ref && !tableByPhysical(p)) continue;
        if (std::find(rd.tables.begin(), rd.tables.end(), p) != rd.tables.end()) continue;
        rd.tables.push_back(p);
        if (!ref) {
            rd.reference = false;
            if (!logged(p)) logs = false;
        }
    }
    const QByteArray lower = sql.toLower();
    rd.keep = !rd.tables.empty() && logs && !variesBySelf(sql) && !lower.contains("information_schema") &&
              !lower.contains(("\"" + schema_.toLower() + "\".").toUtf8());
    // A query of one table whose whole condition is false ("WHERE 1 = 0",
    // the way to open a table to add rows to) reads no row, whatever the
    // table holds: only its columns, which change with the schema alone.
    static const QRegularExpression reNone(QStringLiteral("^select [^()]* from \"[^\"]+\" where (1 = 0|0 = 1|false)( order by [^()]*)?$"));
    rd.none = rd.tables.size() == 1 && rd.keep && reNone.match(QString::fromUtf8(lower.simplified())).hasMatch();
    if (readings_.size() > 4000) readings_.clear();
    return readings_.insert(sql, rd).value();
}

bool PgConnection::keepable(const QString& source, const QByteArray& sql) {
    const Reading& rd = reading(source, sql);
    return rd.keep && rd.reference;
}

bool PgConnection::variesBySelf(const QByteArray& sql) {
    // The server's functions named with their schema are judged by their names.
    const QByteArray lower = sql.toLower().replace("pg_catalog.", "");
    for (const char* w : {"now", "random", "current_", "clock_", "timeofday", "nextval", "currval", "setval", "pg_", "txid"})
        if (lower.contains(w)) return true;
    return false;
}

void PgConnection::dropReadsIfReferencesWritten(const References& refs) {
    if (readsWrites_ == refs.writes) return;
    reads_.clear();
    readsBytes_ = 0;
    readsWrites_ = refs.writes;
    dropReadInTransaction();
}

std::shared_ptr<PgResult> PgConnection::query(const QByteArray& sql, const Params& params, const ErrorContext& ctx, const QString& source) {
    const References& refs = references();
    dropReadsIfReferencesWritten(refs);
    // A result is given again while nothing it was read from has changed:
    // a reference table's at any time (nobody writes them while the program
    // works), others' outside a transaction begun on the server (inside
    // one, what it reads of them is read every time).
    const Reading* rd = source.isEmpty() ? nullptr : &reading(source, sql);
    const bool keep = rd && rd->keep && (rd->none || (rd->reference ? !referenceWritten_ : !begunOnServer()));
    auto stampsOf = [&] {
        std::vector<quint64> stamps;
        if (!rd->none)
            for (const QString& t : rd->tables) stamps.push_back(stampOf(t));
        return stamps;
    };
    QByteArray key;
    if (keep) {
        key = keptKey(sql, params);
        // Known without asking: what reads no row, what reads reference
        // tables alone, the rest while the last look at the server's log of
        // changes holds.
        const bool withoutLook = rd->none || rd->reference || !lookDue();
        if (withoutLook || lookDueByClock()) {
            auto it = reads_.constFind(key);
            if (it != reads_.constEnd()) {
                if (it->stamps == stampsOf()) {
                    if (withoutLook) return it->result;
                    clockTrip();
                } else {
                    readsBytes_ -= it->bytes;
                    reads_.erase(it);
                }
            }
        }
    }
    // Read together ahead of it inside the transaction.
    if (!keep && rd && !readInTransaction_.isEmpty() && begunOnServer()) {
        if (readInTransactionAction_ != currentAction()) dropReadInTransaction();
        auto it = readInTransaction_.constFind(keptKey(sql, params));
        if (it != readInTransaction_.constEnd() && it->stamps == stampsOf()) return it->result;
    }
    // A plain read may go ahead of the transaction's BEGIN; one that may
    // act by itself (a lock, a sequence) goes inside it. A look at the log
    // goes ahead of it when due.
    auto r = std::make_shared<PgResult>(exec(sql, params, nullptr, inTransaction(), ctx, !variesBySelf(sql)));
    // Kept with the stamps as the look before it left them.
    if (keep && readsWrites_ == refs.writes && (rd->none || rd->reference || !begunOnServer())) keepResult(key, r, stampsOf());
    return r;
}

QByteArray PgConnection::keptKey(const QByteArray& sql, const Params& params) {
    QByteArray key = sql;
    for (const vb::Variant& v : params) {
        const Bound b = boundOf(v, Kind::Unknown);
        key += '\0';
        key += b.null ? 'n' : b.type == 20 ? 'i' : b.type == 701 ? 'r' : 't';
        key += b.text;
    }
    return key;
}

void PgConnection::keepResult(const QByteArray& key, const std::shared_ptr<PgResult>& r, std::vector<quint64> stamps) {
    const size_t bytes = PQresultMemorySize(r->get());
    if (bytes > kLargestKept) return;
    auto old = reads_.find(key);
    if (old != reads_.end()) {
        readsBytes_ -= old->bytes;
        reads_.erase(old);
    }
    if (readsBytes_ + bytes > kAllKept) {
        reads_.clear();
        readsBytes_ = 0;
    }
    reads_.insert(key, Kept{r, std::move(stamps), bytes});
    readsBytes_ += bytes;
}

void PgConnection::noteWrittenRead(RecordsetCore& c, const std::vector<int>& idx, const std::shared_ptr<PgResult>& row) {
    const RowSet& r = *c.rows;
    const QueryPlan& plan = *c.plan;
    if (r.size() != 1 || r.deletedCount != 0 || c.editRow != 0 || plan.source.isEmpty() || plan.plainSql.isEmpty() ||
        c.sql != plan.rowidSql || row->rows() != 1 || row->columns() != r.ncols + 1)
        return;
    const QString table = physical(r.baseTable);
    const Reading& rd = reading(plan.source, c.sql);
    if (!rd.keep || rd.none || rd.tables.size() != 1 || rd.tables.front() != table || !logged(table)) return;
    // The row stays the one row the statement reads when nothing of the
    // statement names a column written, and it picks no row by order.
    QSet<QString> written;
    for (int i : idx) written.insert(physical(r.baseColumns[static_cast<size_t>(i)]));
    for (const Token& t : tokenize(plan.source)) {
        if (t.type != Token::Word && t.type != Token::Name) continue;
        const QString w = physical(t.text);
        if (written.contains(w) || w == QLatin1String("top") || w == QLatin1String("distinct") || w == QLatin1String("group") ||
            w == QLatin1String("union"))
            return;
    }
    // The plain statement's result: the same row without its key.
    PGresult* plain = PQmakeEmptyPGresult(nullptr, PGRES_TUPLES_OK);
    std::vector<PGresAttDesc> atts(static_cast<size_t>(r.ncols));
    std::vector<QByteArray> names(static_cast<size_t>(r.ncols));
    for (int i = 0; i < r.ncols; ++i) {
        names[static_cast<size_t>(i)] = PQfname(row->get(), i + 1);
        PGresAttDesc& a = atts[static_cast<size_t>(i)];
        a.name = names[static_cast<size_t>(i)].data();
        a.tableid = PQftable(row->get(), i + 1);
        a.columnid = PQftablecol(row->get(), i + 1);
        a.format = PQfformat(row->get(), i + 1);
        a.typid = PQftype(row->get(), i + 1);
        a.typlen = PQfsize(row->get(), i + 1);
        a.atttypmod = PQfmod(row->get(), i + 1);
    }
    bool made = plain && PQsetResultAttrs(plain, r.ncols, atts.data());
    for (int i = 0; made && i < r.ncols; ++i)
        made = row->isNull(0, i + 1) ? PQsetvalue(plain, 0, i, nullptr, -1)
                                     : PQsetvalue(plain, 0, i, const_cast<char*>(row->value(0, i + 1)), row->length(0, i + 1));
    if (!made) {
        if (plain) PQclear(plain);
        return;
    }
    WrittenRead w{table, keptKey(c.sql, c.params), keptKey(plan.plainSql, c.params), row, std::make_shared<PgResult>(plain),
                  stampOf(table), 0};
    if (inTransaction()) writtenReads_.push_back(std::move(w));
    else if (readsWrites_ == references().writes) keepWrittenRead(w);
}

void PgConnection::keepWrittenRead(const WrittenRead& w) {
    if (readsWrites_ != references().writes) return;
    keepResult(w.withRowid, w.row, {stampOf(w.table)});
    keepResult(w.plainKey, w.plain, {stampOf(w.table)});
}

}  // namespace dao::detail

void dao::setReferenceTables(const QStringList& tables) {
    detail::References& r = detail::references();
    r.names.clear();
    for (const QString& t : tables) r.names.insert(detail::PgConnection::physical(t));
    ++r.writes;
}
