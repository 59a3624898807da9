// The server engine's statements and rows: a SELECT's result read whole
// into the row store (columns described by the table each comes from, named
// as the local engine names them), rows read again, written and deleted by
// their key, and INSERT, UPDATE and DELETE with the engine's rule on
// refused rows.

#include "platform/dao/Pg.h"

#include "platform/dao/Core.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace dao::detail {

// Gives the index of the column that doubles as the row key, negative when the table has none;
// holdable decides by it whether a new row's key is the value written or one drawn from the
// counter.
int pgRowidColumn(const TableModel& m);

namespace {

// Tells whether a text can serve as a field name as it stands: letters, digits, "_", "$", blanks
// and anything from 0x80 up. "Total 2024" passes; "COUNT(*)", "a+b" and an empty text do not, and
// readRows then looks for another name.
bool pgSimpleName(const QString& name) {
    if (name.isEmpty()) return false;
    for (QChar ch : name) {
        const ushort c = ch.unicode();
        if (!(c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ' ' ||
              c == '$'))
            return false;
    }
    return true;
}

// The column that a written "T.col" (or "[T].[col]", "\"T\".\"col\"") names, "" for any other
// text: a column of a derived table keeps its name, as the local engine gives it.
QString pgReferencedColumn(const QString& written) {
    const int dot = written.lastIndexOf(QLatin1Char('.'));
    // Without a dot, or with nothing before it, there is no table part, so the text is not a
    // reference.
    if (dot <= 0) return QString();
    auto plain = [](QString part) {
        part = part.trimmed();
        // A lone quote both starts and ends with a quote, hence the size test on that side;
        // brackets differ from each other, so a match already means two characters.
        if ((part.startsWith(QLatin1Char('[')) && part.endsWith(QLatin1Char(']'))) ||
            (part.size() > 1 && part.startsWith(QLatin1Char('"')) && part.endsWith(QLatin1Char('"'))))
            part = part.mid(1, part.size() - 2);
        return pgSimpleName(part) ? part : QString();
    };
    // Every part before the last dot must be a plain name too. "Sum(T.a)" splits into "Sum(T" and
    // "a)", fails here and gives "", while "[T].[col]" gives "col".
    for (const QString& part : written.left(dot).split(QLatin1Char('.')))
        if (plain(part).isEmpty()) return QString();
    return plain(written.mid(dot + 1));
}

// The kind of a column that no table describes, taken from its first cell that is not null. Cells
// lie row after row, so with 3 columns, column 1 is found at 1, 4, 7 and so on. A column with no
// rows, or only nulls, counts as Text.
Kind pgInferred(const CellStore& cells, int ncols, int col) {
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

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// A negative expected count means the number is not known and nothing is checked. With 3 expected
// and 1 given, the error carries "2", the number still missing; too many raise a different error.
void checkParams(int expected, const Params& params) {
    if (expected < 0) return;
    if (params.size() < expected) raise(jet::ParametriInsufficienti, QString::number(expected - params.size()));
    if (params.size() > expected) raise(jet::ArgomentoNonValido);
}

// The errors that mean a table's rule turned a row down: duplicate value, missing required value,
// empty text. Only these let execute skip a row; any other number stops the whole statement.
bool refusal(long n) {
    return n == jet::ValoriDuplicati || n == jet::RequiredNull || n == jet::LunghezzaZero;
}

}  // namespace

// Turns one value of the server's text format into a cell. The column's type picks the reading,
// and kind matters only for texts that may be dates. A null returns at once with the cell
// untouched, so callers must pass a fresh one, or an old value would stay.
void PgConnection::loadCell(const PgResult& r, int row, int col, Oid type, Kind kind, Arena& arena, Cell& c) const {
    if (r.isNull(row, col)) return;
    const char* p = r.value(row, col);
    const int n = r.length(row, col);
    switch (type) {
    case 16:  // bool
        c.type = Cell::Int;
        c.i = p[0] == 't' ? 1 : 0;
        return;
    case 20:
    case 21:
    case 23:
    case 26:
        c.type = Cell::Int;
        c.i = std::strtoll(p, nullptr, 10);
        return;
    case 700:
    case 701:
    case 1700:
        c.type = Cell::Real;
        // The server writes numbers with a point whatever the process's
        // locale: strtod would stop at it under an Italian LC_NUMERIC.
        c.d = 0;
        // from_chars writes nothing when it cannot parse the text or the number is out of range,
        // so such a value stays at the zero set just before.
        std::from_chars(p, p + n, c.d);
        return;
    case 17: {  // bytea, "\x" and hex digits
        QByteArray b;
        if (n >= 2 && p[0] == '\\' && p[1] == 'x') {
            b.resize((n - 2) / 2);
            // Two digits make one byte: "\x4142" has length 6, so b gets 2 bytes, 0x41 from the
            // first pair and 0x42 from the second.
            for (int i = 0; i + 1 < n - 2; i += 2) b[i / 2] = static_cast<char>(hexValue(p[2 + i]) * 16 + hexValue(p[3 + i]));
        } else {
            b = QByteArray(p, n);
        }
        setBytes(c, Cell::Blob, b.constData(), static_cast<size_t>(b.size()), arena);
        return;
    }
    default:
        // Only a column known as Date, or one of unknown kind, is tried as an ISO date.
        // "2024-01-31" in a Text column therefore stays text, and a text that does not parse is
        // kept as text even under Date.
        if ((kind == Kind::Date || kind == Kind::Unknown) && serialFromIso(p, n, &c.d)) {
            c.type = Cell::Date;
            return;
        }
        setBytes(c, Cell::Text, p, static_cast<size_t>(n), arena);
        return;
    }
}

// Looks the column up without regard to case. No value means that the table is not a local one or
// has no such column, which differs from a column found with kind Unknown.
std::optional<Kind> PgConnection::columnKind(const QString& table, const QString& column) {
    if (auto info = localTable(table))
        for (const ColumnDef& c : info->model.columns)
            if (c.name.compare(column, Qt::CaseInsensitive) == 0) return c.kind;
    return std::nullopt;
}

// Returns the server's form of a statement, translated once and then kept by its SQL text. The
// reference points into the cache and ends when a later call clears it; planFor takes a copy for
// that reason of lifetime.
const PgStatement& PgConnection::statement(const QString& sql, bool forExecute) {
    // Translations contain column names and kinds, so a change of schema makes all of them stale.
    // Both caches go together, before either is searched.
    if (statementsGeneration_ != schemas()) {
        statements_[0].clear();
        statements_[1].clear();
        statementsGeneration_ = schemas();
    }
    // The same SQL can be translated differently for reading and for executing, as forExecute also
    // reaches pgTranslate, so each use has its own cache.
    auto& cache = statements_[forExecute ? 1 : 0];
    auto it = cache.constFind(sql);
    if (it != cache.constEnd()) return it.value();
    const std::shared_ptr<const Translation> tr = translatedSql(sql, false);
    QString text = tr->text;
    auto columnsOf = [this](const QString& table) {
        QStringList out;
        if (auto info = localTable(table))
            for (const ColumnDef& c : info->model.columns) out << c.name;
        return out;
    };
    // Only these two kinds store values in columns. Each column is listed, with Date and Boolean
    // ones marked for conversion and the others marked None, before the text goes on to
    // pgTranslate.
    if (tr->kind == StatementKind::Insert || tr->kind == StatementKind::Update)
        text = wrapWrites(text, [this](const QString&, const QString& table) {
            QList<QPair<QString, Wrap>> out;
            if (auto info = localTable(table))
                for (const ColumnDef& c : info->model.columns)
                    out.append({c.name, c.kind == Kind::Date ? Wrap::Date : c.kind == Kind::Boolean ? Wrap::Boolean : Wrap::None});
            return out;
        });
    PgStatement st = pgTranslate(text, *tr, columnsOf, !forExecute, [this](const QString& table, const QString& column) {
        return columnKind(table, column);
    });
    // The size is tested before the insertion, so the cache can hold 2001 entries; the next new
    // statement empties it and starts again from one.
    if (cache.size() > 2000) cache.clear();
    return cache.insert(sql, st).value();
}

// Prepares what a recordset needs: the plain query and, when it reads a single local table without
// a schema prefix, three more forms built from it. These are the query with the row key in front,
// the query that reads one row again by key, and the list a write returns. Anything but a SELECT
// is refused.
std::shared_ptr<QueryPlan> PgConnection::planFor(DatabaseCore&, const QString& sql) {
    const std::shared_ptr<const Translation> tr = translatedSql(sql, false);
    if (tr->kind != StatementKind::Select) raise(jet::OperazioneNonValida);
    const PgStatement st = statement(sql, false);
    auto plan = std::make_shared<QueryPlan>();
    plan->plainSql = st.sql;
    plan->source = sql;
    plan->planGeneration = schemas();
    plan->writtenNames = st.names;
    plan->writtenAliased = st.aliased;
    plan->paramCount = st.params;
    if (tr->singleTable && tr->fromSchema.isEmpty()) {
        if (auto info = localTable(tr->fromTable)) {
            plan->canUpdate = true;
            plan->baseTable = info->model.name;
            // The key is put before the written list: a query "SELECT a FROM t" becomes SELECT
            // "t"."dao_rowid", a FROM t. readRows counts on finding it in column 0, and the alias
            // before it keeps it bound to this table.
            QByteArray rest = st.sql.trimmed();
            if (rest.left(6).toUpper() == "SELECT") rest = rest.mid(6);
            plan->rowidSql = "SELECT " + quoted(tr->alias).toUtf8() + ".\"dao_rowid\", " + rest;
            // The query for a single row binds one value, the key. A parameter inside the list
            // would come before it and take that value, so such a list gets no refetchSql, and
            // writeRow then asks for no row back.
            bool listHasParams = false;
            for (const Token& t : tokenize(tr->selectList))
                if (t.type == Token::Param) listHasParams = true;
            if (!listHasParams) {
                Translation one;
                one.kind = StatementKind::Select;
                QString from = quoteName(tr->fromTable);
                // An alias is written only when it differs from the table's name; the list and the
                // key test refer to the table through it.
                if (tr->alias != tr->fromTable) from += QStringLiteral(" AS ") + quoteName(tr->alias);
                const QString text = QStringLiteral("SELECT ") + tr->selectList + QStringLiteral(" FROM ") + from + QStringLiteral(" WHERE ") +
                                     quoteName(tr->alias) + QStringLiteral(".rowid = ?");
                auto columnsOf = [this](const QString& table) {
                    QStringList out;
                    if (auto i = localTable(table))
                        for (const ColumnDef& c : i->model.columns) out << c.name;
                    return out;
                };
                plan->refetchSql = pgTranslate(text, one, columnsOf, false, [this](const QString& table, const QString& column) {
                                       return columnKind(table, column);
                                   }).sql;
                // "SELECT <list> FROM <table> WHERE <key>": a write gives
                // the row back through the same list.
                const QByteArray& f = plan->refetchSql;
                // The search runs from the end because the list may hold a subquery with its own
                // FROM and WHERE; the ones added here come last.
                const int fromAt = f.lastIndexOf(" FROM "), whereAt = f.lastIndexOf(" WHERE ");
                // For SELECT "a" FROM "t" WHERE ..., fromAt is 10 and whereAt is 19: the list is
                // the 3 characters from 7, the table the 3 from 16. fromAt above 7 makes sure the
                // list is not empty. The table part keeps its alias, which the list may use.
                if (f.startsWith("SELECT ") && fromAt > 7 && whereAt > fromAt) {
                    plan->returningList = f.mid(7, fromAt - 7);
                    plan->returningTable = f.mid(fromAt + 6, whereAt - fromAt - 6);
                }
            }
        }
    }
    return plan;
}

// Runs the recordset's query and fills the row set. The column descriptions are worked out once
// per plan and schema generation and used again by later reads; the cells are loaded on every
// read.
void PgConnection::readRows(RecordsetCore& r, RowSet& rows) {
    RowSet* rs = &rows;
    const std::shared_ptr<QueryPlan>& plan = r.plan;
    DatabaseCore* db = r.db.get();
    if (plan->planGeneration != schemas() && !plan->source.isEmpty()) {
        // The schema changed since: the statement is written again for the
        // tables as they are now ("*", the columns' names).
        auto fresh = planFor(*db, plan->source);
        // Whether the recordset was using the keyed form must be settled before the plan is
        // overwritten, since the old rowidSql is gone afterwards. Assigning through the pointer
        // renews the plan for every recordset that shares it and drops its old column
        // descriptions.
        const bool rowid = r.sql == plan->rowidSql && !plan->rowidSql.isEmpty();
        *plan = std::move(*fresh);
        r.sql = rowid ? plan->rowidSql : plan->plainSql;
        if (rows.updatable) rows.refetchSql = plan->refetchSql;
    }
    checkParams(plan->paramCount, r.params);
    ErrorContext ctx = db->context(r.source);
    ctx.translated = QString::fromUtf8(r.sql);
    // The rows' stamp, as the look at the log that went before them left it
    // (see refetchRow).
    const QString base = rs->updatable ? physical(rs->baseTable) : QString();
    const std::shared_ptr<PgResult> kept = query(r.sql, r.params, ctx, plan->source);
    const quint64 stamp = rs->updatable ? stampOf(base) : 0;
    const PgResult& res = *kept;
    // An updatable row set has the row key in column 0, so its own columns start at 1. The same
    // number picks the plan's descriptions, which are kept apart for the two forms.
    const int first = rs->updatable ? 1 : 0;
    const int n = res.columns() - first;
    rs->ncols = n;
    std::vector<ColumnMeta>& meta = plan->meta[first];
    std::vector<Oid> types(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) types[static_cast<size_t>(i)] = PQftype(res.get(), i + first);
    // Descriptions are made again when the schema moved on or the column count differs. The write
    // statements go with them, because they are keyed by flags set per column position and would
    // name the wrong columns.
    if (plan->metaGeneration[first] != schemas() || static_cast<int>(meta.size()) != n) {
        meta.clear();
        plan->writeSql.clear();
        // Numbers the columns that have no usable name, in order of appearance: the first is
        // Expr1000, the second Expr1001.
        int expr = 1000;
        // The names written in the query are used only when there is exactly one per result
        // column; a "*" that opens into several columns breaks that match.
        const bool named = static_cast<int>(plan->writtenNames.size()) == n;
        {
            std::vector<Oid> tables;
            for (int i = 0; i < n; ++i) tables.push_back(PQftable(res.get(), i + first));
            // The tables behind all the columns are passed on together, before origin is asked
            // about each column in turn.
            knowRelations(tables);
        }
        for (int i = 0; i < n; ++i) {
            const int col = i + first;
            ColumnMeta m;
            FieldInfo& f = m.info;
            std::shared_ptr<TableInfo> info;
            int ci = -1;
            // libpq reports no table for a computed column, so such a column ends up not described
            // and its kind is inferred from the rows at the end.
            const bool described = origin(PQftable(res.get(), col), PQftablecol(res.get(), col), &info, &ci);
            const QString written = named ? plan->writtenNames[static_cast<size_t>(i)] : QString();
            const bool aliased = named && plan->writtenAliased[static_cast<size_t>(i)];
            // The order of these tests sets the name: an alias wins, then the table's own
            // spelling, then a plain written name, then the column part of a reference, and last a
            // number. In SELECT a AS x, T.b, a+b over a derived table T, the names are x, b and
            // Expr1000.
            if (aliased) f.name = written;
            else if (described) f.name = info->model.columns[ci].name;
            else if (named && !written.isEmpty() && pgSimpleName(written)) f.name = written;
            else if (named && !pgReferencedColumn(written).isEmpty()) f.name = pgReferencedColumn(written);
            else if (named && !written.isEmpty()) f.name = QStringLiteral("Expr%1").arg(expr++);
            else f.name = QString::fromUtf8(PQfname(res.get(), col));
            // Reached when the name came from the server alone. It calls an unnamed expression
            // "?column?", which is not a simple name, so that becomes a numbered one as well.
            if (!aliased && !described && !named && !pgSimpleName(f.name)) f.name = QStringLiteral("Expr%1").arg(expr++);
            f.ordinal = i;
            if (described) {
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
                f.sourceTable = info->model.name;
                // A column can be written only if it belongs to the table the row set updates. For
                // the others the base name stays empty, and writeRow builds its statements from
                // these base names.
                if (rs->updatable && info->model.name.compare(rs->baseTable, Qt::CaseInsensitive) == 0) {
                    f.updatable = true;
                    m.base = cd.name;
                }
            } else {
                m.kind = Kind::Unknown;
                f.kind = Kind::Unknown;
                f.size = 0;
            }
            meta.push_back(m);
        }
        plan->metaGeneration[first] = schemas();
        plan->names[first].reset();
    }
    if (!plan->names[first]) plan->names[first] = std::make_shared<FieldNames>();
    rs->names = plan->names[first];
    rs->fields.reserve(meta.size());
    rs->kinds.reserve(meta.size());
    rs->baseColumns.reserve(meta.size());
    for (ColumnMeta& m : meta) {
        // A column of unknown kind gets its own FieldInfo for each row set, because its kind is
        // filled in below from the rows read; sharing it would let one result change another's.
        // Described columns share one.
        if (m.kind == Kind::Unknown) {
            rs->fields.push_back(std::make_shared<FieldInfo>(m.info));
        } else {
            if (!m.shared) m.shared = std::make_shared<FieldInfo>(m.info);
            rs->fields.push_back(m.shared);
        }
        rs->kinds.push_back(m.kind);
        rs->baseColumns.push_back(m.base);
    }
    const int count = res.rows();
    rs->deleted.reserve(static_cast<size_t>(count));
    if (first) rs->rowids.reserve(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row) {
        if (first) rs->rowids.push_back(std::strtoll(res.value(row, 0), nullptr, 10));
        for (int i = 0; i < n; ++i)
            loadCell(res, row, i + first, types[static_cast<size_t>(i)], rs->kinds[static_cast<size_t>(i)], rs->arena, rs->cells.append());
        rs->deleted.push_back(0);
    }
    plan->rowsHint[first] = std::min<size_t>(rs->deleted.size(), 65536);
    // Rows read inside a transaction begun on the server are stamped 0 rather than with the
    // table's stamp, unless it is a reference table. It is the same value refetchRow gives to rows
    // that have no stamp yet.
    if (rs->updatable) rs->engineStamps.assign(rs->deleted.size(), begunOnServer() && !reference(base) ? 0 : stamp);
    // This must follow the loading of all rows, since the kind is taken from the cells themselves.
    for (int i = 0; i < n; ++i)
        if (rs->kinds[static_cast<size_t>(i)] == Kind::Unknown) rs->fields[static_cast<size_t>(i)]->kind = pgInferred(rs->cells, n, i);
}

// Brings one row up to date by its key, or leaves it alone when its stamp shows nothing changed.
// Returns false when the row no longer exists, with the old cells left in place. The query used
// needs refetchSql to have been set by the plan.
bool PgConnection::refetchRow(RecordsetCore& rs, long row) {
    RowSet& r = *rs.rows;
    // A row whose table has not changed since it was read is as it was
    // (known outside a transaction begun on the server, and for a
    // reference table at any time).
    const QString base = physical(r.baseTable);
    const bool known = reference(base) || (logged(base) && !begunOnServer() && !lookDue());
    if (r.engineStamps.size() < static_cast<size_t>(r.size())) r.engineStamps.resize(static_cast<size_t>(r.size()), 0);
    // An equal stamp is enough only when it can be relied on as current; otherwise the row is read
    // again even though the stamps agree.
    if (r.engineStamps[static_cast<size_t>(row)] == stampOf(base)) {
        if (known) return true;
        if (logged(base) && !begunOnServer() && lookDueByClock()) clockTrip();
    }
    const PgResult res = exec(r.refetchSql, Params{vb::Variant(static_cast<long long>(r.rowids[static_cast<size_t>(row)]))}, nullptr,
                              inTransaction(), rs.db->context(rs.source), true);
    if (res.rows() == 0) return false;
    // The row's first cell: row 2 of a 5-column set starts at 10. This query returns no key
    // column, so result column i goes straight to cell i.
    const size_t at = static_cast<size_t>(row) * static_cast<size_t>(r.ncols);
    for (int i = 0; i < r.ncols; ++i) {
        // A new cell on every turn, because loadCell does nothing for a null: the empty cell is
        // what replaces a value that has since become null.
        Cell c;
        loadCell(res, 0, i, PQftype(res.get(), i), r.kinds[static_cast<size_t>(i)], r.arena, c);
        r.cells[at + static_cast<size_t>(i)] = c;
    }
    r.engineStamps[static_cast<size_t>(row)] = begunOnServer() && !reference(base) ? 0 : stampOf(base);
    return true;
}

// Inserts or updates the row in the edit buffer, writing the columns in idx. Returns the new row's
// key for an insert and 0 for an update. The statement is kept under the dirty flags plus "u" or
// "i", so idx must list the same columns each time for the same flags.
qint64 PgConnection::writeRow(RecordsetCore& c, const std::vector<int>& idx, bool editing) {
    RowSet& r = *c.rows;
    QByteArray key(reinterpret_cast<const char*>(c.dirty.data()), static_cast<qsizetype>(c.dirty.size()));
    key.append(editing ? 'u' : 'i');
    QByteArray& sql = c.plan->writeSql[key];
    // The row as stored comes back with the write, through the recordset's
    // own list, when its rows are read again by key.
    const bool back = !r.refetchSql.isEmpty() && !c.plan->returningList.isEmpty();
    if (sql.isEmpty()) {
        // With a row to return, the table is written with its alias, since the returned list may
        // refer to the columns through it.
        const QString table = back ? QString::fromUtf8(c.plan->returningTable) : quoted(r.baseTable);
        QStringList cols, marks;
        int k = 0;
        for (int i : idx) {
            cols << quoted(r.baseColumns[static_cast<size_t>(i)]);
            marks << QStringLiteral("$%1").arg(++k);
        }
        if (editing) {
            QStringList sets;
            for (int j = 0; j < cols.size(); ++j) sets << cols[j] + QStringLiteral(" = ") + marks[j];
            // With two columns k is 2, giving UPDATE "t" SET "a" = $1, "b" = $2 WHERE "dao_rowid"
            // = $3. The key is therefore bound last.
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE \"dao_rowid\" = $%3").arg(table, sets.join(QStringLiteral(", "))).arg(k + 1).toUtf8();
            if (back) sql += " RETURNING \"dao_rowid\", " + c.plan->returningList;
        } else {
            // With no column set, an empty pair of parentheses would not be valid SQL, so the row
            // is made from the defaults.
            if (idx.empty())
                sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES RETURNING \"dao_rowid\"").arg(table).toUtf8();
            else
                sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING \"dao_rowid\"")
                          .arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
                          .toUtf8();
            if (back) sql += ", " + c.plan->returningList;
        }
    }
    Params values;
    std::vector<Kind> kinds;
    // Values and kinds are filled in the order of idx, the order in which the "$" marks were
    // numbered.
    for (int i : idx) {
        values << c.buffer[static_cast<size_t>(i)];
        kinds.push_back(r.kinds[static_cast<size_t>(i)]);
    }
    if (editing) {
        values << vb::Variant(static_cast<long long>(r.rowids[static_cast<size_t>(c.editRow)]));
        kinds.push_back(Kind::Long);
    }
    wrote(&r.baseTable);
    // Drops any row left by an earlier write, so that readBack cannot load it into this one.
    written_ = PgResult();
    qint64 held = 0;
    bool drawn = false;
    if (!editing && holdable(c, idx, &held, &drawn)) {
        // Sent with the next statement; the row is read back at its first
        // use. A row key drawn here is written with the row.
        QByteArray heldSql = sql;
        if (drawn) {
            // The added "h" keeps this form apart from the plain insert of the same columns, which
            // has no key among its values and so numbers its marks differently.
            QByteArray& withKey = c.plan->writeSql[key + 'h'];
            if (withKey.isEmpty()) {
                QStringList cols{QStringLiteral("\"dao_rowid\"")}, marks{QStringLiteral("$1")};
                int k = 1;
                for (int i : idx) {
                    cols << quoted(r.baseColumns[static_cast<size_t>(i)]);
                    marks << QStringLiteral("$%1").arg(++k);
                }
                withKey = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(quoted(r.baseTable), cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
                              .toUtf8();
            }
            heldSql = withKey;
            // The drawn key is $1 in this form, so it goes before all the column values, and its
            // kind with it to keep the two lists in step.
            values.prepend(vb::Variant(static_cast<long long>(held)));
            kinds.insert(kinds.begin(), Kind::Long);
        }
        deferred_.push_back(Deferred{Call{heldSql, std::move(values), std::move(kinds)}, c.db->context(QString(), r.baseTable)});
        Connection::changed();
        return held;
    }
    PgResult res = run(sql, values, c.db->context(QString(), r.baseTable), &kinds);
    Connection::changed();
    const qint64 rowKey = editing || res.rows() == 0 ? 0 : std::strtoll(res.value(0, 0), nullptr, 10);
    // The row is kept for readBack only if exactly one came back, with the key plus every column.
    // Otherwise written_ stays empty and readBack answers false.
    if (back && res.rows() == 1 && res.columns() == r.ncols + 1) {
        if (editing) {
            auto row = std::make_shared<PgResult>(std::move(res));
            noteWrittenRead(c, idx, row);
            // readBack takes a result of its own.
            written_ = PgResult(PQcopyResult(row->get(), PG_COPYRES_ATTRS | PG_COPYRES_TUPLES));
        } else {
            written_ = std::move(res);
        }
    }
    return rowKey;
}

// Decides whether an insert may wait, which requires knowing its row key without asking the
// server. False means it must be sent now. Duplicate values are not looked for, so a held row can
// still be refused when it is finally sent.
bool PgConnection::holdable(RecordsetCore& c, const std::vector<int>& idx, qint64* key, bool* drawn) {
    if (!deferInserts_ || !inTransaction() || session_ != Session::Live) return false;
    const RowSet& r = *c.rows;
    const QString table = physical(r.baseTable);
    const std::shared_ptr<TableInfo> info = tableByPhysical(table);
    if (!info) return false;
    const TableModel& m = info->model;
    const int keyColumn = pgRowidColumn(m);
    // One place per table column, pointing at the buffered value; a null pointer means the insert
    // does not mention the column, which is not the same as writing a null into it.
    std::vector<const vb::Variant*> given(static_cast<size_t>(m.columns.size()), nullptr);
    for (int i : idx) {
        const int at = m.columnIndex(r.baseColumns[static_cast<size_t>(i)]);
        if (at < 0) return false;
        given[static_cast<size_t>(at)] = &c.buffer[static_cast<size_t>(i)];
    }
    // What the table's rules would refuse goes at once, refused by its write.
    for (int j = 0; j < m.columns.size(); ++j) {
        const ColumnDef& col = m.columns[j];
        const vb::Variant* v = given[static_cast<size_t>(j)];
        if (!v) {
            // A required column left out is acceptable only if a default will fill it.
            if (col.required && col.defaultSql.trimmed().isEmpty()) return false;
            continue;
        }
        if (col.required && (v->isNull() || v->isEmpty())) return false;
        // A null passes this test; only a value that is present and reads as empty text is turned
        // down.
        if (!col.allowZeroLength && (col.kind == Kind::Text || col.kind == Kind::Memo) && !v->isNull() && v->toText().isEmpty())
            return false;
    }
    if (keyColumn < 0) {
        // The row key from the table's own counter, drawn in blocks.
        const qint64 rowid = newRowid(table);
        if (rowid <= 0) return false;
        *key = rowid;
        *drawn = true;
        return true;
    }
    const vb::Variant* k = given[static_cast<size_t>(keyColumn)];
    // The table has a key column of its own. If it is not given, the server will choose its value,
    // and the key cannot be known before sending.
    if (!k || k->isNull() || k->isEmpty()) return false;
    bool ok = false;
    // The key must read as a whole number: "42" gives 42, while "4.5" fails and sends the insert
    // at once.
    const qint64 value = k->toText().toLongLong(&ok);
    if (!ok) return false;
    *key = value;
    *drawn = false;
    return true;
}

// Loads the row that writeRow got back, sparing a query by key. The result is moved out of
// written_, so it serves one call, even if that call returns false.
bool PgConnection::readBack(RecordsetCore& rs, long row) {
    if (!written_.get()) return false;
    const PgResult res = std::move(written_);
    RowSet& r = *rs.rows;
    const int first = res.columns() - r.ncols;  // the new row's key before its columns
    const size_t base = static_cast<size_t>(row) * static_cast<size_t>(r.ncols);
    // The row must already have its place in the store: row 3 of a 4-column set starts at 12 and
    // needs at least 16 cells.
    if (base + static_cast<size_t>(r.ncols) > r.cells.size()) return false;
    for (int i = 0; i < r.ncols; ++i) {
        Cell cell;
        loadCell(res, 0, i + first, PQftype(res.get(), i + first), r.kinds[static_cast<size_t>(i)], r.arena, cell);
        r.cells[base + static_cast<size_t>(i)] = cell;
    }
    const QString table = physical(r.baseTable);
    if (r.engineStamps.size() < static_cast<size_t>(r.size())) r.engineStamps.resize(static_cast<size_t>(r.size()), 0);
    r.engineStamps[static_cast<size_t>(row)] = begunOnServer() && !reference(table) ? 0 : stampOf(table);
    return true;
}

// A server keeps no largest value for a transaction: its keys come from its
// sequences (newKey), and no table is locked against the other sessions.
bool PgConnection::keptMax(const QString&, const QString&, bool*, qint64*) { return false; }

// There is nothing to keep, since keptMax always answers that it has no value.
void PgConnection::keepMax(const QString&, const QString&, const QString&, bool, qint64) {}

// Deletes the row on the server by its key and reports the change. The row set's own cells and
// deletion marks are left as they are here.
void PgConnection::deleteRow(RecordsetCore& c, long row) {
    RowSet& r = *c.rows;
    wrote(&r.baseTable);
    run(QStringLiteral("DELETE FROM %1 WHERE \"dao_rowid\" = $1").arg(quoted(r.baseTable)).toUtf8(),
        Params{vb::Variant(static_cast<long long>(r.rowids[static_cast<size_t>(row)]))}, c.db->context(QString(), r.baseTable));
    Connection::changed();
}

vb::Variant PgConnection::sessionValue(const QString& sql, const Params& params) {
    // The "?" marks numbered as the server wants them; nothing else changes.
    // Any statement but a query may change the schema or write a reference
    // table; a query that names one may write it too.
    const bool select = sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
    bool writes = !select;
    QString text;
    int n = 0;
    // The text is built again from the tokens alone, so they must cover all of it, blanks
    // included. "a = ? AND b = ?" becomes "a = $1 AND b = $2".
    for (const Token& t : tokenize(sql)) {
        if (t.type == Token::Param) text += QStringLiteral("$%1").arg(++n);
        else text += sql.mid(t.start, t.length);
        if ((t.type == Token::Word || t.type == Token::Name) && reference(t.text)) writes = true;
    }
    if (writes) wrote(nullptr);
    // The largest values kept may change with it.
    if (!select) boundary();
    // A query that changes nothing by itself (no lock, sequence, signal or
    // setting) may go ahead of the transaction's start, as other reads.
    const QByteArray lower = text.toLower().toUtf8();
    bool acts = !select;
    for (const char* w : {"advisory_", "nextval", "setval", "pg_terminate", "pg_cancel", "pg_notify", "set_config", "pg_sleep",
                          "dao.", "pg_reload", "pg_rotate", "txid_current", "pg_current_xact"})
        if (lower.contains(w)) acts = true;
    const PgResult r = exec(text.toUtf8(), params, nullptr, inTransaction(), {}, !acts);
    Connection::changed();
    if (inTransaction() && !select) ddlInTransaction_ = true;
    return firstValue(r);
}

// The first column of the first row, or null when there is none. With no kind known, a text that
// reads as an ISO date comes out as a date.
vb::Variant PgConnection::firstValue(const PgResult& r) const {
    if (r.rows() == 0 || r.columns() == 0) return vb::Variant::null();
    Arena arena;
    Cell c;
    loadCell(r, 0, 0, PQftype(r.get(), 0), Kind::Unknown, arena, c);
    return variantOf(c, Kind::Unknown);
}

// Runs a statement and returns the number of rows it changed. It first tries the statement whole;
// if a rule refuses a row and dbFailOnError is not given, an INSERT or UPDATE is repeated row by
// row, and only the accepted rows are counted.
long PgConnection::execute(DatabaseCore& db, const QString& sql, const Params& params, int options) {
    const std::shared_ptr<const Translation> tr = translatedSql(sql, false);
    const PgStatement& st = statement(sql, true);
    checkParams(st.params, params);
    ErrorContext ctx = db.context(sql, tr->target);
    ctx.translated = QString::fromUtf8(st.sql);
    if (tr->kind == StatementKind::Insert || tr->kind == StatementKind::Update || tr->kind == StatementKind::Delete) wrote(&tr->target);
    else if (tr->kind != StatementKind::Select) wrote(nullptr);
    long changes = 0;
    // Rows written in bulk while inserts are held, inside a transaction,
    // where a refusal stops the writer: held back as the rows are, their
    // count told once they are sent.
    if ((options & dbFailOnError) && deferInserts_ && inTransaction() && session_ == Session::Live &&
        (tr->kind == StatementKind::Insert || tr->kind == StatementKind::Update || tr->kind == StatementKind::Delete)) {
        // The count stays at -1 until the statement is sent. The 0 returned below is not the
        // result; db.heldChanges shares the place where it will appear.
        auto count = std::make_shared<long>(-1);
        deferred_.push_back(Deferred{Call{st.sql, params, {}}, ctx, count});
        db.heldChanges = count;
        Connection::changed();
        return 0;
    }
    auto done = [&](const PgResult& r) {
        // libpq gives an empty text for a statement that has no row count, and atol reads that as
        // 0.
        changes = std::atol(PQcmdTuples(r.get()));
        Connection::changed();
        if (tr->kind == StatementKind::Other) schemaChanged();
    };
    try {
        const PgResult r = run(st.sql, params, ctx);
        done(r);
        return changes;
    } catch (const vb::Errore& e) {
        // Only a refused row in an INSERT or UPDATE without dbFailOnError goes on to the second
        // attempt; everything else leaves as it came.
        if ((options & dbFailOnError) || !refusal(e.number()) ||
            (tr->kind != StatementKind::Insert && tr->kind != StatementKind::Update))
            throw;
    }
    // Without dbFailOnError the rows a rule refuses are skipped: the
    // statement again row by row, each row in a savepoint, the whole in one
    // step (a text too long still fails it all).
    const QByteArray pgSql = st.sql;
    const bool inside = inTransaction();
    // Inside the caller's transaction a savepoint marks where to return to, so a failure undoes
    // this statement and not the caller's earlier work. Outside one, the rows get a transaction of
    // their own.
    command(inside ? "SAVEPOINT dao_skip" : "BEGIN");
    try {
        auto attempt = [&](const QByteArray& one, const Params& values) {
            // After an error PostgreSQL accepts nothing more in a transaction until it is rolled
            // back to a savepoint. With one for each row, a refused row is undone alone and the
            // next can go on; an error of another sort is thrown on and undoes them all.
            command("SAVEPOINT dao_row");
            try {
                const PgResult r = exec(one, values, nullptr, false, ctx);
                changes += std::atol(PQcmdTuples(r.get()));
                command("RELEASE SAVEPOINT dao_row");
            } catch (const vb::Errore& e) {
                PQclear(undo("ROLLBACK TO SAVEPOINT dao_row; RELEASE SAVEPOINT dao_row"));
                if (!refusal(e.number())) throw;
            }
        };
        const int selectAt = tr->kind == StatementKind::Insert ? pgSql.toUpper().indexOf(" SELECT ") : -1;
        if (tr->kind == StatementKind::Insert && selectAt < 0) {
            // One row of VALUES: it is the refused one.
        } else if (tr->kind == StatementKind::Insert) {
            const QByteArray head = pgSql.left(selectAt);
            // The source is read completely before the first insert, so rows added to a table that
            // the query also reads do not feed it. INSERT INTO "t" ("a", "b") SELECT ... is split
            // before SELECT, and each row is sent with VALUES ($1, $2) after the head.
            const PgResult source = exec(pgSql.mid(selectAt), params, nullptr, false, ctx);
            const int cols = source.columns();
            QStringList marks;
            for (int k = 1; k <= cols; ++k) marks << QStringLiteral("$%1").arg(k);
            const QByteArray one = head + " VALUES (" + marks.join(QStringLiteral(", ")).toUtf8() + ")";
            for (int row = 0; row < source.rows(); ++row) {
                Params values;
                // Nulls are told apart from empty texts here, since the two fall under different
                // rules.
                for (int k = 0; k < cols; ++k) values << (source.isNull(row, k) ? vb::Variant::null() : vb::Variant(source.text(row, k)));
                attempt(one, values);
            }
        } else {
            // UPDATE t SET ... [WHERE w]: the rows it reaches, one by one.
            const QByteArray upper = pgSql.toUpper();
            const int setAt = upper.indexOf(" SET ");
            const int whereAt = upper.lastIndexOf(" WHERE ");
            // For UPDATE "t" SET "a" = 1 WHERE "b" = 2, setAt is 10, and what lies between the 6
            // letters of UPDATE and that point is the table. sets keeps its leading " SET ", so it
            // can be joined straight to the table's name.
            const QByteArray table = pgSql.mid(6, setAt - 6).trimmed().replace("UPDATE", "").trimmed();
            const QByteArray where = whereAt > setAt ? pgSql.mid(whereAt + 7) : QByteArray();
            const QByteArray sets = whereAt > setAt ? pgSql.mid(setAt, whereAt - setAt) : pgSql.mid(setAt);
            const PgResult keys = exec("SELECT \"dao_rowid\" FROM " + table + (where.isEmpty() ? QByteArray() : " WHERE " + where),
                                       params, nullptr, false, ctx);
            // The key takes the first number after the statement's own parameters: with 2 of them
            // it is $3, and it is appended last to the values.
            const QByteArray mark = "$" + QByteArray::number(st.params + 1);
            // The condition is tested again with each key, so a row that an earlier update made no
            // longer match is left alone. The parentheses keep an OR in it from reaching past the
            // key test.
            const QByteArray one = "UPDATE " + table + sets + " WHERE \"dao_rowid\" = " + mark +
                                   (where.isEmpty() ? QByteArray() : " AND (" + where + ")");
            for (int row = 0; row < keys.rows(); ++row) {
                Params values = params;
                values << vb::Variant(static_cast<long long>(std::strtoll(keys.value(row, 0), nullptr, 10)));
                attempt(one, values);
            }
        }
        command(inside ? "RELEASE SAVEPOINT dao_skip" : "COMMIT");
    } catch (...) {
        // Undoes the rows already accepted too, so a failure that is not a refusal leaves nothing
        // half done.
        PQclear(undo(inside ? "ROLLBACK TO SAVEPOINT dao_skip; RELEASE SAVEPOINT dao_skip" : "ROLLBACK"));
        throw;
    }
    Connection::changed();
    return changes;
}

}  // namespace dao::detail
