// The change log: every statement that changes a table of the office's
// schema leaves a row in its dao_modifiche; a look at it with the first
// statement of each action tells which tables other processes changed,
// and so how long what this process kept of them holds.

#include "platform/dao/Pg.h"

#include "platform/dao/Core.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QUuid>

#include <algorithm>
#include <utility>

namespace dao::detail {

// This process's name for the server's log of changes: what its own
// sessions write is known here already.
const QByteArray& processToken() {
    static const QByteArray t = QUuid::createUuid().toByteArray(QUuid::Id128);
    return t;
}

namespace {

// What this process knows of the changes to the tables of each server
// database (by the descriptor's path): a version per table (physical
// name), raised by every write this process makes to it and by every commit
// to it of another process that the server's log shows; "all" raised when
// anything may have changed (a statement whose target is not known, the
// first look at the log, a log whose part not yet seen was dropped).
// Versions come from one counter, so that a row's stamp (the larger of its
// table's and "all") can never come back. The log is looked at with the
// first statement of each action of the user (the program's events between
// two waits for the next one) that sends anything, and at least once a
// second: the snapshot of the last look tells what it saw.
struct Versions {
    QHash<QString, quint64> tables;
    quint64 all = 1;
    QByteArray snapshot;  // "" before the first look
    quint64 action = 0;
    QElapsedTimer looked;
};

quint64 lastVersion = 1;

QHash<QString, Versions>& versionsByPath() {
    static auto* v = new QHash<QString, Versions>;
    return *v;
}

constexpr qint64 kLookMs = 1000;

quint64 actions = 1;

}  // namespace

quint64 currentAction() {
    static bool watching = false;
    if (!watching && QCoreApplication::instance()) {
        if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread())) {
            watching = true;
            QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, d, [] {
                if (!serverWaiting()) ++actions;
            });
        }
    }
    return actions;
}

quint64 PgConnection::stampOf(const QString& physicalTable) const {
    const Versions& v = versionsByPath()[path_];
    return std::max(v.all, v.tables.value(physicalTable, 0));
}

void PgConnection::changedTable(const QString* physicalTable) {
    Versions& v = versionsByPath()[path_];
    if (physicalTable) v.tables[*physicalTable] = ++lastVersion;
    else v.all = ++lastVersion;
}

void PgConnection::wrote(const QString* table) {
    // Every write, to any table: what this process kept of it goes, now and
    // again at the end of the transaction (other connections may have read
    // meanwhile what it had not committed yet).
    const QString p = table ? physical(*table) : QString();
    changedTable(table ? &p : nullptr);
    if (inTransaction()) {
        if (table) writtenInTransaction_.insert(p);
        else wroteAnyInTransaction_ = true;
    }
    References& r = references();
    if (table && !r.names.contains(p)) return;
    ++r.writes;
    if (inTransaction()) referenceWritten_ = true;
}

void PgConnection::transactionEnded() {
    readAhead_ = false;
    for (const QString& t : std::exchange(writtenInTransaction_, {})) changedTable(&t);
    if (std::exchange(wroteAnyInTransaction_, false)) changedTable(nullptr);
}

bool PgConnection::lookDue() const {
    if (!logging_) return false;
    const Versions& v = versionsByPath()[path_];
    return v.snapshot.isEmpty() || v.action != currentAction() || !v.looked.isValid() || v.looked.elapsed() >= kLookMs;
}

bool PgConnection::lookDueByClock() const {
    if (!logging_) return false;
    const Versions& v = versionsByPath()[path_];
    return !v.snapshot.isEmpty() && v.action == currentAction() && v.looked.isValid() && v.looked.elapsed() >= kLookMs;
}

PgConnection::Call PgConnection::lookCall() const {
    const QByteArray& snapshot = versionsByPath()[path_].snapshot;
    const QByteArray s = quotedSchema_.toUtf8();
    // The tables written by the transactions that the last look's snapshot
    // did not see and this one does, other processes': those that began
    // after it and those it saw running, read through the log's index of
    // ids at those ids alone, so that neither the rows seen before nor the
    // dead ones that a long transaction anywhere on the server keeps are
    // read; whether rows it did not see were dropped since. The marks of
    // commits (negative ids) are in no such range. Every name of the
    // server's own is named with its schema.
    Call c;
    c.read = true;
    c.sql = "SELECT pg_catalog.pg_current_snapshot()::pg_catalog.text, coalesce(coalesce((SELECT pg_catalog.max(p.fino) FROM " + s +
            ".dao_potatura p), 0) OPERATOR(pg_catalog.>=) pg_catalog.pg_snapshot_xmin($1::pg_catalog.text::pg_catalog.pg_snapshot)"
            "::pg_catalog.text::pg_catalog.int8, true), "
            "(SELECT pg_catalog.string_agg(DISTINCT m.tabella, pg_catalog.chr(9)) FROM " + s +
            ".dao_modifiche m WHERE (m.xid OPERATOR(pg_catalog.>=) pg_catalog.pg_snapshot_xmax($1::pg_catalog.text::pg_catalog.pg_snapshot)"
            "::pg_catalog.text::pg_catalog.int8 OR m.xid OPERATOR(pg_catalog.=) ANY (ARRAY(SELECT x::pg_catalog.text::pg_catalog.int8 "
            "FROM pg_catalog.pg_snapshot_xip($1::pg_catalog.text::pg_catalog.pg_snapshot) x))) "
            "AND NOT pg_catalog.pg_visible_in_snapshot(GREATEST(m.xid, 0)::pg_catalog.text::pg_catalog.xid8, $1::pg_catalog.text::pg_catalog.pg_snapshot) "
            "AND m.sessione IS DISTINCT FROM $2)";
    c.params = {snapshot.isEmpty() ? vb::Variant::null() : vb::Variant(QString::fromLatin1(snapshot)),
                vb::Variant(QString::fromLatin1(processToken()))};
    return c;
}

void PgConnection::lookedAtOpen(const QByteArray& snapshot) {
    Versions& v = versionsByPath()[path_];
    if (!v.snapshot.isEmpty()) return;  // what another session of the process saw goes on
    v.snapshot = snapshot;
    v.action = currentAction();
    v.looked.start();
}

void PgConnection::askAgain() {
    // The next statement looks at the log.
    versionsByPath()[path_].looked.invalidate();
}

void PgConnection::takeLook(const PgResult& r) {
    Versions& v = versionsByPath()[path_];
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK || r.rows() != 1 || r.isNull(0, 0)) {
        // Not seen: looked at again with the next statement, from the last
        // snapshot seen.
        v.looked.invalidate();
        return;
    }
    // The first look of the process at the database: nothing kept here
    // depends on what it saw before (everything kept was read after a look).
    bool changed = false;
    if (v.snapshot.isEmpty()) {
    } else if (qstrcmp(r.value(0, 1), "t") == 0) {
        changedTable(nullptr);
        changed = true;
    } else if (!r.isNull(0, 2)) {
        // Names of the schema's tables: only the office's sessions write its log.
        for (const QString& t : r.text(0, 2).split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
            changedTable(&t);
            changed = true;
        }
    }
    // Recordsets' rows of those tables are read again when visited.
    if (changed) Connection::changed();
    v.snapshot = QByteArray(r.value(0, 0));
    v.action = currentAction();
    v.looked.start();
}

// ---- the log brought about

QByteArray PgConnection::logTrigger(const QString& physicalName) const {
    return ("CREATE TRIGGER dao_segna AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON " + quotedSchema_ + QLatin1Char('.') +
            quoteName(physicalName) + " FOR EACH STATEMENT EXECUTE FUNCTION dao.dao_segna()")
        .toUtf8();
}

QByteArray PgConnection::registrySql(const QByteArray& schema) const {
    // With each row the session's start as the server gives it (what tells
    // its session from a later one of the same number).
    return "SELECT r.r, (SELECT a.backend_start::pg_catalog.text FROM pg_catalog.pg_stat_get_activity(pg_catalog.pg_backend_pid()) a) "
           "FROM dao.dao_registro(" +
           schema + (readOnly_ ? ", false)" : ", true)") + " AS r(r)";
}

void PgConnection::logTables() {
    // One round trip, on the server: a database made by an older layer is
    // brought to log its changes (waiting little on other sessions' locks),
    // and what does not log is known.
    takeRegistry(command(registrySql("$1"), {schema_.toUtf8()}));
}

void PgConnection::takeRegistry(const PgResult& r) {
    unlogged_.clear();
    logging_ = r.rows() > 0;
    backendStart_ = logging_ && r.columns() > 1 && !r.isNull(0, 1) ? QByteArray(r.value(0, 1)) : QByteArray();
    if (logging_) lookedAtOpen(QByteArray(r.value(0, 0)));
    for (int i = 1; i < r.rows(); ++i) unlogged_.insert(r.text(i, 0));
}

}  // namespace dao::detail

void dao::beginAction() { ++detail::actions; }
