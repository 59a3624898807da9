// The local engine's reads and row writes: a SELECT's rows and columns
// (their origin and declared kind from the engine), rows read again and
// written back by their rowid.

#include "platform/dao/Core.h"

#include <algorithm>

namespace dao::detail {

namespace {

// The counts must match exactly. Three placeholders and one value raise the error with 2, the
// number missing. The engine counts placeholders from 1, the list from 0.
void bindAll(sqlite3_stmt* st, const Params& params) {
    const int n = sqlite3_bind_parameter_count(st);
    if (params.size() < n) raise(jet::ParametriInsufficienti, QString::number(n - params.size()));
    if (params.size() > n) raise(jet::ArgomentoNonValido);
    for (int i = 0; i < n; ++i) bindVariant(st, i + 1, params[i]);
}

// For an unnamed expression the engine gives its text as the name, such as SUM(x), and the
// brackets fail here. Bytes from 0x80 up are parts of UTF-8 letters and pass.
bool simpleName(const char* name) {
    if (!name || !*name) return false;
    for (const char* p = name; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (!(c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
              c == ' ' || c == '$'))
            return false;
    }
    return true;
}

QString utf8(const char* p) { return p ? QString::fromUtf8(p) : QString(); }

// Cells lie row after row, so a column is followed in steps of ncols: column 1 of 3 is at cells 1,
// 4, 7. The first value that is not null decides; a column without any is taken as text.
Kind inferred(const CellStore& cells, int ncols, int col) {
    for (size_t r = static_cast<size_t>(col); r < cells.size(); r += static_cast<size_t>(ncols)) {
        switch (cells[r].type) {
        case Cell::Null: continue;
        case Cell::Int: return Kind::Long;
        case Cell::Real: return Kind::Double;
        case Cell::Date: return Kind::Date;
        case Cell::Blob: return Kind::Binary;
        case Cell::Text: return Kind::Text;
        }
    }
    return Kind::Text;
}

}  // namespace

// Builds what a recordset needs from a SELECT once and leaves it on the prepared entry. Only a
// query on a single table whose description is found becomes updatable; others get plainSql alone.
std::shared_ptr<QueryPlan> SqliteConnection::planFor(DatabaseCore& db, const QString& sql) {
    PreparedSql& prepared = prepare(sql, false);
    if (prepared.plan) return prepared.plan;
    const auto keep = prepared.tr;
    const Translation& tr = *keep;
    if (tr.kind != StatementKind::Select) raise(jet::OperazioneNonValida);
    auto plan = std::make_shared<QueryPlan>();
    plan->plainSql = prepared.utf8;
    if (tr.singleTable) {
        QString schema = tr.fromSchema;
        QString table = tr.fromTable;
        if (schema.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0) schema.clear();
        std::shared_ptr<TableInfo> info;
        if (schema.isEmpty()) {
            // A link is looked for before a table of that name in the main file. When found, the
            // plan's base becomes the attached file's alias and the source table, so that row
            // writes go there.
            if (const Link* l = findLinkOf(links, table)) {
                schema = l->alias;
                info = linkTable(*l);
            } else {
                info = loadTable(*this, QString(), table);
            }
        } else {
            info = loadTable(*this, schema, table);
        }
        if (info) {
            plan->canUpdate = true;
            plan->baseSchema = schema;
            plan->baseTable = info->model.name;
            const QString alias = quoteName(tr.alias);
            // The rowid comes first, ahead of the query's own columns. readRows() relies on this
            // place and shifts its column numbers by one.
            plan->rowidSql = (QStringLiteral("SELECT ") + alias + QStringLiteral(".rowid, ") + tr.selectList +
                              QLatin1Char(' ') + tr.fromRest)
                                 .toUtf8();
            // The refetch statement binds one value, the rowid, as parameter 1. A parameter in the
            // select list would take that place, so such a query gets no refetch statement.
            bool listHasParams = false;
            for (const Token& t : tokenize(tr.selectList))
                if (t.type == Token::Param) listHasParams = true;
            if (!listHasParams) {
                QString from = qualifiedName(tr.fromSchema, tr.fromTable);
                if (tr.alias != tr.fromTable) from += QStringLiteral(" AS ") + alias;
                plan->refetchSql = (QStringLiteral("SELECT ") + tr.selectList + QStringLiteral(" FROM ") + from +
                                    QStringLiteral(" WHERE ") + alias + QStringLiteral(".rowid = ?"))
                                       .toUtf8();
            }
        }
    }
    // The cache entry stays until the schema changes; later opens reuse it.
    prepared.plan = plan;
    return plan;
}

// Whether the statement may give other rows on the same data: time, chance
// and the connection's own counters.
// A statement reading an attached file counts as one: that file's
// commits are not followed.
bool SqliteConnection::variesAlone(const QByteArray& sql) const {
    // The words are sought anywhere in the text, which errs towards true: a column called
    // knowledge contains now and makes the statement count as varying.
    const QByteArray s = sql.toLower();
    for (const char* w : {"now", "random", "current_", "changes", "last_insert_rowid", "sqlite_"})
        if (s.contains(w)) return true;
    for (const QString& alias : aliases)
        if (s.contains(alias.toLower().toUtf8())) return true;
    return false;
}

// Runs the recordset's statement to its end and fills rows with cells, rowids and column
// descriptions. The descriptions are kept on the plan, so a later load of the same query on an
// unchanged schema only copies or shares them.
void SqliteConnection::readRows(RecordsetCore& r, RowSet& rows) {
    SqliteConnection& c = *this;
    RowSet* rs = &rows;
    const std::shared_ptr<QueryPlan>& plan = r.plan;
    const QByteArray& sql = r.sql;
    const Params& params = r.params;
    DatabaseCore* db = r.db.get();
    // The error's context is made only when there is an error.
    auto fail = [&](int code) {
        ErrorContext ctx = db->context(r.source);
        ctx.translated = QString::fromUtf8(sql);
        raiseSqlite(c.handle(), code, ctx);
    };
    int prepared = SQLITE_OK;
    sqlite3_stmt* const st = c.tryAcquire(sql, &prepared);
    if (!st) {
        if (prepared == SQLITE_OK) raise(jet::IstruzioneNonValida);
        fail(prepared);
    }
    // Declared before the parameters are bound, so that a raise from there on still gives the
    // statement back to the cache.
    const struct Release {
        SqliteConnection& c;
        sqlite3_stmt* s;
        ~Release() { c.release(s); }
    } release{c, st};
    bindAll(st, params);
    // The first step comes before the columns are read: a statement kept
    // from before a schema change is prepared again there, and its columns
    // (those of a "*" among them) are then the table's as it is now.
    int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(rc);
    // 1 when the rowid leads the columns, else 0. It also picks the plan's slot for descriptions,
    // names and row hint, so the two forms of the query do not mix theirs.
    const int first = rs->updatable ? 1 : 0;
    const int n = sqlite3_column_count(st) - first;
    rs->ncols = n;
    std::vector<ColumnMeta>& meta = plan->meta[first];
    // A changed column count also forces a rebuild. The write statements go at the same time,
    // because they are built from the column names found here.
    if (plan->metaGeneration[first] != schemaGeneration() || static_cast<int>(meta.size()) != n) {
        meta.clear();
        plan->writeSql.clear();
        int expr = 1000;
        int nextColumn = 0;
        for (int i = 0; i < n; ++i) {
            const int col = i + first;
            ColumnMeta m;
            FieldInfo& f = m.info;
            const char* origin = sqlite3_column_origin_name(st, col);
            const char* table = sqlite3_column_table_name(st, col);
            const char* dbName = sqlite3_column_database_name(st, col);
            const char* decl = sqlite3_column_decltype(st, col);
            const char* name = sqlite3_column_name(st, col);
            // Expressions without a usable name become Expr1000, Expr1001 and so on, in column
            // order. A plain alias given to an expression is kept.
            f.name = (!origin && !simpleName(name)) ? QStringLiteral("Expr%1").arg(expr++) : utf8(name);
            f.ordinal = i;
            bool described = false;  // by the table's own column
            if (table && origin) {
                QString schema = utf8(dbName);
                // The main file is written as an empty schema, as in the plan's baseSchema, so
                // that the comparison further down can match.
                if (schema == QLatin1String("main")) schema.clear();
                if (auto info = loadTable(c, schema, utf8(table))) {
                    // Columns mostly come in the table's order (SELECT *): the
                    // one after the last found is tried first.
                    const QString originName = utf8(origin);
                    const QList<ColumnDef>& cols = info->model.columns;
                    int ci = nextColumn < cols.size() && cols[nextColumn].name.compare(originName, Qt::CaseInsensitive) == 0
                                 ? nextColumn
                                 : info->model.columnIndex(originName);
                    // A column not found gives -1, which starts the guess at the table's first
                    // column again.
                    nextColumn = ci + 1;
                    if (ci >= 0) {
                        described = true;
                        const ColumnDef& cd = info->model.columns[ci];
                        f.kind = cd.kind;
                        m.kind = cd.kind;
                        f.size = (cd.kind == Kind::Text || cd.kind == Kind::Char) ? cd.size : fixedSize(cd.kind);
                        f.required = cd.required;
                        f.allowZeroLength = isTextKind(cd.kind) && cd.allowZeroLength;
                        f.autoIncrement = cd.autoIncrement;
                        f.defaultSql = cd.defaultSql;
                        f.defaultValue = info->defaults.value(ci);
                        f.sourceField = cd.name;
                        // A column from an attached file is reported under the link's name, the
                        // one the caller knows, and not under the source table's.
                        const Link* link = nullptr;
                        if (!schema.isEmpty())
                            for (const Link& l : links)
                                if (l.alias == schema && l.source.compare(info->model.name, Qt::CaseInsensitive) == 0)
                                    link = &l;
                        f.sourceTable = link ? link->name : info->model.name;
                        // In a query on a linked table two files may hold a table of the same
                        // name, so schema and table must both match. Columns that do not come from
                        // the base table keep m.base empty and stay read-only.
                        if (rs->updatable && schema.compare(rs->baseSchema, Qt::CaseInsensitive) == 0 &&
                            info->model.name.compare(rs->baseTable, Qt::CaseInsensitive) == 0) {
                            f.updatable = true;
                            m.base = cd.name;
                        }
                    }
                }
            }
            // An expression has no declared type and stays Unknown until its values are in; a
            // column whose table could not be described falls back on its declared type.
            if (!described) {
                long size = 0;
                m.kind = decl ? kindOfDeclared(utf8(decl), &size) : Kind::Unknown;
                f.kind = m.kind;
                f.size = size;
            }
            meta.push_back(m);
        }
        // Stamped only after the loop, so a raise half way leaves the old stamp and does not pass
        // off a partial list as current.
        plan->metaGeneration[first] = schemaGeneration();
        plan->names[first].reset();
    }
    if (!plan->names[first]) plan->names[first] = std::make_shared<FieldNames>();
    rs->names = plan->names[first];
    rs->fields.reserve(meta.size());
    rs->kinds.reserve(meta.size());
    rs->baseColumns.reserve(meta.size());
    for (ColumnMeta& m : meta) {
        // A column without a declared kind gets the one its values show, per load.
        if (m.kind == Kind::Unknown) {
            // This column gets its own FieldInfo because the kind found at the end is written into
            // it. On a shared one, the result of one load would show in other recordsets of the
            // plan.
            rs->fields.push_back(std::make_shared<FieldInfo>(m.info));
        } else {
            if (!m.shared) m.shared = std::make_shared<FieldInfo>(m.info);
            rs->fields.push_back(m.shared);
        }
        rs->kinds.push_back(m.kind);
        rs->baseColumns.push_back(m.base);
    }
    const Kind* kinds = rs->kinds.data();
    rs->deleted.reserve(plan->rowsHint[first]);
    if (first) rs->rowids.reserve(plan->rowsHint[first]);
    // Starts from the step already taken above, so the first row is not skipped.
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        if (first) rs->rowids.push_back(sqlite3_column_int64(st, 0));
        for (int i = 0; i < n; ++i) loadCell(st, i + first, kinds[i], rs->arena, rs->cells.append());
        rs->deleted.push_back(0);
    }
    if (rc != SQLITE_DONE) fail(rc);
    // The next load reserves this many rows at once. The cap keeps one huge result from making
    // later small ones reserve as much.
    plan->rowsHint[first] = std::min<size_t>(rs->deleted.size(), 65536);
    // Only the field's kind is filled in; kinds keeps Unknown, the value the cells were loaded
    // with.
    for (int i = 0; i < n; ++i)
        if (rs->kinds[static_cast<size_t>(i)] == Kind::Unknown) rs->fields[static_cast<size_t>(i)]->kind = inferred(rs->cells, n, i);
}

// Reads one row again by its rowid and overwrites its cells in place. The refetch statement has no
// leading rowid, so its columns start at 0. False means that the row is gone, and its cells stay
// as they were.
bool SqliteConnection::refetchRow(RecordsetCore& rs, long row) {
    RowSet& r = *rs.rows;
    Stmt st(*this, r.refetchSql, rs.db->context(rs.source));
    sqlite3_bind_int64(st, 1, r.rowids[static_cast<size_t>(row)]);
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        // Row 2 of a set with 5 columns has its cells at 10 to 14.
        const size_t base = static_cast<size_t>(row) * static_cast<size_t>(r.ncols);
        for (int i = 0; i < r.ncols; ++i) r.cells[base + static_cast<size_t>(i)] = loadCell(st, i, r.kinds[static_cast<size_t>(i)], r.arena);
        return true;
    }
    if (rc == SQLITE_DONE) return false;  // deleted by another statement
    raiseSqlite(db_, rc, rs.db->context(rs.source));
}

namespace {

// The largest values the connection keeps follow the row just written.
void followKept(RecordsetCore& c, const std::vector<int>& idx, int before, bool added) {
    SqliteConnection& conn = static_cast<SqliteConnection&>(*c.db->conn);
    if (!conn.keepsMax()) return;
    const RowSet& r = *c.rows;
    if (!r.baseSchema.isEmpty()) return;  // a link's table: what is kept is read again
    std::vector<SqliteConnection::Written> written;
    // With nothing kept for this table the list stays empty, but followRow() still has to run: it
    // moves the entries of other tables on to the new change count.
    if (conn.keepsMaxOf(r.baseTable)) {
        written.reserve(idx.size());
        for (int i : idx) {
            const Kind k = r.kinds[static_cast<size_t>(i)];
            written.push_back({&r.baseColumns[static_cast<size_t>(i)], &c.buffer[static_cast<size_t>(i)],
                               k == Kind::Long || k == Kind::Integer || k == Kind::Byte});
        }
    }
    conn.followRow(before, r.baseTable, written, added);
}

}  // namespace

// Writes the edit buffer as an UPDATE of the row at editRow or as an INSERT, and returns the new
// rowid, or 0 for an edit. The statement is looked up by the dirty flags but built from idx, so
// both must name the same columns.
qint64 SqliteConnection::writeRow(RecordsetCore& c, const std::vector<int>& idx, bool editing) {
    RowSet& r = *c.rows;
    SqliteConnection& conn = *this;
    // The statement of these columns, built once per query plan (its table
    // and columns stand until the schema changes, and the plan with them).
    QByteArray key(reinterpret_cast<const char*>(c.dirty.data()), static_cast<qsizetype>(c.dirty.size()));
    key.append(editing ? 'u' : 'i');
    QByteArray& sql = c.plan->writeSql[key];
    if (sql.isEmpty()) {
        const QString table = qualifiedName(r.baseSchema, r.baseTable);
        // Two columns give SET a = ?, b = ? WHERE rowid = ?, which makes the rowid parameter 3. An
        // INSERT without columns needs DEFAULT VALUES, as an empty column list is not valid SQL;
        // an edit needs at least one column.
        QStringList cols;
        for (int i : idx) cols << quoteName(r.baseColumns[static_cast<size_t>(i)]);
        if (editing)
            sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(table, cols.join(QStringLiteral(" = ?, "))).toUtf8();
        else if (idx.empty())
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table).toUtf8();
        else
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, cols.join(QStringLiteral(", ")),
                           QStringList(static_cast<int>(idx.size()), QStringLiteral("?")).join(QStringLiteral(", ")))
                      .toUtf8();
    }
    ErrorContext ctx = c.db->context(QString(), r.baseTable);
    Stmt st(conn, sql, ctx);
    for (size_t k = 0; k < idx.size(); ++k)
        bindForKind(st, static_cast<int>(k) + 1, c.buffer[static_cast<size_t>(idx[k])], r.kinds[static_cast<size_t>(idx[k])]);
    if (editing) sqlite3_bind_int64(st, static_cast<int>(idx.size()) + 1, r.rowids[static_cast<size_t>(c.editRow)]);
    // Read right before the step, so that the difference afterwards comes from this write and its
    // triggers alone.
    const int before = sqlite3_total_changes(db_);
    int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) raiseSqlite(db_, rc, ctx);
    Connection::changed();
    followKept(c, idx, before, !editing);
    return editing ? 0 : sqlite3_last_insert_rowid(db_);
}

// Kept largest values are deliberately not carried over: the delete moves the change counter, they
// go stale, and the next request reads the table again, as the row may have held the largest
// value. The row's cells and its deleted mark are not touched here.
void SqliteConnection::deleteRow(RecordsetCore& c, long row) {
    RowSet& r = *c.rows;
    ErrorContext ctx = c.db->context(QString(), r.baseTable);
    Stmt st(*this, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(qualifiedName(r.baseSchema, r.baseTable)).toUtf8(), ctx);
    sqlite3_bind_int64(st, 1, r.rowids[static_cast<size_t>(row)]);
    int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) raiseSqlite(db_, rc, ctx);
    Connection::changed();
}

}  // namespace dao::detail

namespace dao::detail {

// Runs a statement on the connection itself and gives the first column of its first row; further
// rows are not read.
vb::Variant SqliteConnection::sessionValue(const QString& sql, const Params& params) {
    boundary();
    Stmt st(*this, sql.toUtf8(), {});
    bindAll(st, params);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) return readColumn(st, 0, Kind::Unknown);
    if (rc != SQLITE_DONE) raiseSqlite(db_, rc, {});
    // No row came back, so the statement is taken as one that may have written, and the change is
    // announced. A SELECT that finds nothing also ends here and gives Null.
    Connection::changed();
    return vb::Variant::null();
}

}  // namespace dao::detail
