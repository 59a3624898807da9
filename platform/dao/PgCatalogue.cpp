// The server engine's catalogue: the tables' models kept in dao_schema in
// the local engine's canonical text, their physical tables (row key first,
// names in small letters, rules as named checks as the local engine names
// them), indexes with NULLs first, counters, and the DDL that changes them.

#include "platform/dao/Pg.h"

#include "platform/dao/Core.h"

#include <QCryptographicHash>
#include <QSet>

#include <algorithm>

namespace dao::detail {

namespace {

// Names an index, trigger, function or sequence from a table and, where given, a column or index.
// These objects are found again by computing the same hash, so a changed formula would lose track
// of those already made. Case does not count, and the bar keeps the pair ab, c apart from a, bc. A
// prefix of two letters and 24 digits makes 26 characters, well under the server's 63 bytes for a
// name.
QString shortName(const char* prefix, const QString& a, const QString& b = QString()) {
    const QByteArray h = QCryptographicHash::hash((a.toLower() + QLatin1Char('|') + b.toLower()).toUtf8(), QCryptographicHash::Md5)
                             .toHex()
                             .left(24);
    return QString::fromLatin1(prefix) + QString::fromLatin1(h);
}

// Quotes a text as an SQL string by doubling its quotes: O'Brien becomes 'O''Brien'.
QString literal(const QString& s) { return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\''); }

// Booleans are kept as numbers, which is why pgColumn gives them the default 0. Text kinds use
// citext, so comparisons ignore case, while the C collation keeps the order independent of the
// server's language. Counters do not take their type from here: pgColumn writes integer for them.
QString pgType(const ColumnDef& c) {
    switch (c.kind) {
    case Kind::Boolean:
    case Kind::Byte:
    case Kind::Integer: return QStringLiteral("smallint");
    case Kind::Long: return QStringLiteral("integer");
    case Kind::Currency:
    case Kind::Single:
    case Kind::Double: return QStringLiteral("double precision");
    case Kind::Date: return QStringLiteral("text COLLATE \"C\"");
    case Kind::Text:
    case Kind::Memo:
    case Kind::Char: return QStringLiteral("public.citext COLLATE \"C\"");
    case Kind::Binary: return QStringLiteral("bytea");
    case Kind::Unknown: return QStringLiteral("text");
    }
    return QStringLiteral("text");
}

// A default in the local engine's text, for the server.
QString pgDefault(const QString& sqliteText) {
    // The translator takes whole statements, so the expression goes in as a SELECT and the word is
    // cut off again afterwards. If the translation leaves 5 as it is, the result is (5). An empty
    // default comes back empty, without parentheses.
    const QString d = sqliteText.trimmed();
    if (d.isEmpty()) return d;
    Translation tr;
    tr.kind = StatementKind::Select;
    const PgStatement st = pgTranslate(QStringLiteral("SELECT ") + d, tr, {}, false);
    QString out = QString::fromUtf8(st.sql).trimmed();
    if (out.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) out = out.mid(6).trimmed();
    return QLatin1Char('(') + out + QLatin1Char(')');
}

}  // namespace

// The column that is the row key itself (as in the local engine, where a key
// of one whole-number column is the rowid): -1 for none.
int pgRowidColumn(const TableModel& m) {
    // Four conditions must hold: a primary key, of one column, ascending, of kind Long. A key of
    // kind Integer does not count here, though keyColumn accepts it. createPhysical derives
    // dao_rowid from the column found, so the answer also decides whether dao_rowid can be written
    // at all.
    const IndexDef* pk = m.primaryKey();
    if (!pk || pk->columns.size() != 1 || pk->descending.value(0)) return -1;
    const int ci = m.columnIndex(pk->columns.first());
    return ci >= 0 && m.columns[ci].kind == Kind::Long ? ci : -1;
}

// The server cuts names at 63 bytes, so the length is measured in UTF-8 and not in characters.
// With dao_req: (8 bytes), a column name of 28 two-byte letters makes 64 and gets the hashed name
// instead. The readable form keeps the column's name visible in the server's error messages.
QString pgCheckName(const char* prefix, const QString& column) {
    const QString n = QString::fromLatin1(prefix) + PgConnection::physical(column);
    if (n.toUtf8().size() <= 63) return n;
    return shortName(prefix, column);
}

// ---- models ---------------------------------------------------------------

namespace {
// One number for all connections of the process: a change made through one makes the models cached
// by the others out of date. It starts at 1, so a generation of 0 can stand for nothing loaded.
quint64 serverSchemas = 1;
}  // namespace

quint64 PgConnection::schemas() { return serverSchemas; }

// Drops what the session knows of tables and columns. Nothing is read here: the next loadModels,
// listTables or knowRelations asks the server again when it finds its generation or its relations
// gone. The DDL methods call this after their step has succeeded, and atomically calls it after a
// rollback.
void PgConnection::schemaChanged() {
    Connection::schemaChanged();
    ++serverSchemas;
    wrote(nullptr);
    if (transactionLevel > 0) ddlInTransaction_ = true;
    modelsGeneration_ = 0;
    relations_.clear();
    relationsComplete_ = false;
}

QByteArray PgConnection::modelsSql() { return "SELECT tipo, nome, tabella, sql FROM dao_schema ORDER BY tipo DESC"; }

// The models are read again only when the schema number has moved since the last load, so calling
// this before every lookup costs nothing while the schema stands still.
void PgConnection::loadModels() {
    if (modelsGeneration_ == schemas() && modelsGeneration_ != 0) return;
    takeModels(rowsOf(command(modelsSql())));
}

// Copies the values out, so the rows outlive the result. A NULL becomes a null QByteArray and an
// empty text an empty one that is not null; takeRelations relies on that difference.
PgConnection::Rows PgConnection::rowsOf(const PgResult& r) {
    Rows out;
    out.reserve(r.rows());
    for (int i = 0; i < r.rows(); ++i) {
        QList<QByteArray> row;
        row.reserve(r.columns());
        for (int c = 0; c < r.columns(); ++c)
            row.append(r.isNull(i, c) ? QByteArray() : QByteArray(r.value(i, c), r.length(i, c)));
        out.append(std::move(row));
    }
    return out;
}

// Rebuilds the cache from rows in the column order of modelsSql: tipo, nome, tabella, sql. Tables
// are entered under their physical names, and indexes wait in a list until every table is there,
// so the result does not depend on the order of the rows.
void PgConnection::takeModels(const Rows& r) {
    models_.clear();
    QList<QPair<QString, QString>> indexes;
    for (const QList<QByteArray>& row : r) {
        if (row.size() < 4) continue;
        const QString tipo = QString::fromUtf8(row[0]), nome = QString::fromUtf8(row[1]), tabella = QString::fromUtf8(row[2]),
                      sql = QString::fromUtf8(row[3]);
        if (tipo == QLatin1String("table")) {
            auto info = std::make_shared<TableInfo>();
            info->model = parseCreateTable(sql, false);
            info->model.schema.clear();
            // The name in the registry wins over the one in the stored text.
            info->model.name = nome;
            models_.insert(physical(nome), info);
        } else {
            indexes.append({tabella, sql});
        }
    }
    for (const auto& [tabella, sql] : indexes) {
        auto it = models_.find(physical(tabella));
        // An index whose table has no model is passed over; one whose text does not parse is left
        // out of its table's model, and the load goes on.
        if (it == models_.end()) continue;
        try {
            QString t, s;
            it.value()->model.indexes.append(parseCreateIndex(sql, &t, &s));
        } catch (const vb::Errore&) {
        }
    }
    // Defaults evaluated as the local engine evaluates them.
    SqliteConnection& ev = evaluator();
    // One default is appended per column, in column order, so defaults[i] belongs to columns[i]. A
    // Boolean starts from False and the other kinds from Null; that value stays when there is no
    // default or when its evaluation raises an error.
    for (auto& info : models_) {
        for (const ColumnDef& col : info->model.columns) {
            vb::Variant d = col.kind == Kind::Boolean ? vb::Variant(false) : vb::Variant::null();
            if (!col.defaultSql.isEmpty()) {
                try {
                    Stmt st(ev, (QStringLiteral("SELECT ") + col.defaultSql).toUtf8(), {});
                    if (sqlite3_step(st) == SQLITE_ROW) d = readColumn(st, 0, col.kind);
                } catch (const vb::Errore&) {
                }
            }
            info->defaults.append(d);
        }
    }
    // Set last, so that a load broken off by an exception is tried again at the next call.
    modelsGeneration_ = schemas();
}

std::shared_ptr<TableInfo> PgConnection::tableByPhysical(const QString& p) {
    loadModels();
    return models_.value(p);
}

std::shared_ptr<TableInfo> PgConnection::localTable(const QString& name) { return tableByPhysical(physical(name)); }

std::shared_ptr<TableInfo> PgConnection::linkTable(const Link&) { return nullptr; }

// Builds the query that takeRelations reads. schema and others are pieces of SQL, such as a
// literal or a parameter mark, and not bare values. others adds tables by oid whatever their
// schema or kind. The text ends in GROUP BY, so a caller can append a HAVING.
QByteArray PgConnection::relationsSql(const QByteArray& schema, const QByteArray& others) {
    // A row per table: its oid, its name, and its columns as number and name
    // (separated by characters no name of ours holds).
    return "SELECT c.oid, c.relname, pg_catalog.string_agg(a.attnum::text OPERATOR(pg_catalog.||) pg_catalog.chr(1) "
           "OPERATOR(pg_catalog.||) a.attname::text, pg_catalog.chr(2) ORDER BY a.attnum) "
           "FROM pg_catalog.pg_class c LEFT JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
           "WHERE c.relnamespace = pg_catalog.to_regnamespace(pg_catalog.quote_ident(" +
           schema + ")) AND (c.relkind IN ('r', 'p', 'v')" + (others.isEmpty() ? QByteArray() : " OR c.oid = ANY(" + others + "::oid[])") +
           ") GROUP BY c.oid, c.relname";
}

// Reads rows of oid, name and packed columns. With 1 and 2 standing for the separator characters,
// the text 1(1)dao_rowid(2)2(1)id gives column 1 as dao_rowid and column 2 as id. A table without
// columns has a NULL there and is stored with its name alone. With all set, later questions are
// limited to the tables still missing.
void PgConnection::takeRelations(const Rows& r, bool all) {
    if (all) relationsComplete_ = true;
    for (const QList<QByteArray>& row : r) {
        if (row.size() < 3) continue;
        Relation rel;
        rel.name = QString::fromUtf8(row[1]);
        bool whole = true;
        if (!row[2].isNull())
            for (const QString& c : QString::fromUtf8(row[2]).split(QChar(2))) {
                const qsizetype at = c.indexOf(QChar(1));
                bool number = false;
                const int n = at > 0 ? c.left(at).toInt(&number) : 0;
                if (!number) whole = false;
                else rel.columns.insert(n, c.mid(at + 1));
            }
        // A name that holds a separator: that table is asked again by itself.
        if (whole) relations_.insert(static_cast<Oid>(row[0].toUInt()), std::move(rel));
    }
}

// Makes sure relations_ has an entry for each of the given oids, skipping 0 and those already
// known. For 16401 and 16420 the array text becomes {16401,16420}.
void PgConnection::knowRelations(const std::vector<Oid>& tables) {
    QByteArray wanted;
    std::vector<Oid> asked;
    for (Oid t : tables)
        if (t != 0 && !relations_.contains(t)) {
            wanted += (wanted.isEmpty() ? "{" : ",") + QByteArray::number(t);
            asked.push_back(t);
        }
    // With nothing missing there is no round trip, the usual case once the schema's tables are
    // known.
    if (wanted.isEmpty()) return;
    // Every table of a result and all its columns, in one round trip; the
    // schema's other tables with them when the session does not know them
    // (since its start, or since the schema changed).
    const QByteArray wantedSql = "'" + wanted + "}'";
    PgResult r = command(relationsComplete_ ? relationsSql(officeLiteral(), wantedSql) + " HAVING c.oid = ANY(" + wantedSql + "::oid[])"
                                            : relationsSql(officeLiteral(), wantedSql));
    // The second argument is read before takeRelations sets the flag: the first, unrestricted
    // answer counts as the whole schema, and one narrowed by HAVING does not. An oid still without
    // an entry afterwards gets an empty one, which origin reads as no table of ours and which
    // spares asking again.
    takeRelations(rowsOf(r), !relationsComplete_);
    // Another schema's, or none.
    for (Oid t : asked)
        if (!relations_.contains(t)) relations_.insert(t, Relation{});
}

// Traces a result's column back to a table's model by the table's oid and the column's number. A
// computed column carries oid 0 and ends at once. dao_rowid is no column of the model, so it too
// gives false. info and index are written only when the answer is true.
bool PgConnection::origin(Oid table, int column, std::shared_ptr<TableInfo>* info, int* index) {
    if (table == 0 || column <= 0) return false;
    knowRelations({table});
    const Relation& rel = relations_[table];
    if (rel.name.isEmpty()) return false;
    auto t = tableByPhysical(rel.name);
    if (!t) return false;
    // Physical columns: dao_rowid, then the model's in order; a column
    // dropped or added by ALTER keeps its number, so ask by name.
    const QString name = rel.columns.value(column);
    for (int i = 0; i < t->model.columns.size(); ++i)
        if (physical(t->model.columns[i].name) == name) {
            *info = t;
            *index = i;
            return true;
        }
    return false;
}

QByteArray PgConnection::attributesSql() { return "SELECT nome, attributi, connessione, origine FROM dao_tabelle"; }

// Keeps the attributes by name in small letters. Rows with a connection text are links, which
// listTables takes from links instead, so they are passed over here.
void PgConnection::takeAttributes(const PgResult& r) {
    attributes_.clear();
    for (int i = 0; i < r.rows(); ++i) {
        if (!r.isNull(i, 2) && r.length(i, 2) > 0) continue;
        attributes_.insert(r.text(i, 0).toLower(), QByteArray(r.value(i, 1)).toInt());
    }
    attributesGeneration_ = schemas();
}

// The registry itself is listed first, as a system object, then the tables with models, then the
// links. A table without a row in dao_tabelle gets attributes 0.
void PgConnection::listTables(std::vector<TableEntry>& out) {
    loadModels();
    if (attributesGeneration_ != schemas()) takeAttributes(command(attributesSql()));
    const QHash<QString, int>& attrs = attributes_;
    out.push_back(TableEntry{QStringLiteral("dao_tabelle"), dbSystemObject, QString(), QString()});
    for (const auto& info : std::as_const(models_))
        out.push_back(TableEntry{info->model.name, attrs.value(info->model.name.toLower()), QString(), QString()});
    for (const Link& l : links) out.push_back(TableEntry{l.name, dbAttachedTable, l.connect, l.source});
}

// ---- DDL ------------------------------------------------------------------

namespace {

// Runs f as one step: inside the caller's transaction in a savepoint of its
// own, else in a transaction.
template <class F>
void atomically(PgConnection& c, F f) {
    // Asked once, before anything is sent, so the closing command matches the opening one. The
    // savepoint lets a failed step be undone while the caller's earlier work in the same
    // transaction stays.
    const bool inside = c.inTransaction();
    c.command(inside ? "SAVEPOINT dao_ddl" : "BEGIN");
    try {
        f();
        c.command(inside ? "RELEASE SAVEPOINT dao_ddl" : "COMMIT");
    } catch (...) {
        // Rolling back to a savepoint leaves the savepoint in place, so it is released as well;
        // otherwise each failed step would leave one behind until the transaction ends.
        PQclear(c.undo(inside ? "ROLLBACK TO SAVEPOINT dao_ddl; RELEASE SAVEPOINT dao_ddl" : "ROLLBACK"));
        // Models or relations read during the step may describe tables that the rollback has just
        // taken away.
        c.schemaChanged();
        // A lock waited for in vain, now that the session can ask whose.
        c.nameLockHolders();
        throw;
    }
}

}  // namespace

// One column's definition, for CREATE TABLE or ADD COLUMN. table is the name the counter's
// sequence is computed from, which during a rebuild differs from the table being created. With
// withChecks false the rules are left to addChecks, which must keep the same names and conditions
// as here.
QString PgConnection::pgColumn(const ColumnDef& c, bool withChecks, const QString& table) const {
    const QString name = quoted(c.name);
    QString s = name + QLatin1Char(' ') + pgType(c);
    if (c.autoIncrement) {
        // The default refers to the sequence as a regclass, so the sequence must exist before the
        // table does; makeTable and alterTable create or rename it first.
        s = name + QStringLiteral(" integer DEFAULT pg_catalog.nextval(") + literal(sequenceOf(table, c.name)) +
            QStringLiteral("::pg_catalog.regclass)");
    } else if (!c.defaultSql.isEmpty()) {
        s += QStringLiteral(" DEFAULT ") + pgDefault(c.defaultSql);
    } else if (c.kind == Kind::Boolean) {
        s += QStringLiteral(" DEFAULT 0");
    }
    if (!withChecks) return s;
    // A CHECK passes when its condition is NULL, so the length and empty-text rules below let NULL
    // through, and this one alone refuses it. A size of 0 counts as 255 in the length rule.
    if (c.required) s += QStringLiteral(" CONSTRAINT %1 CHECK (%2 IS NOT NULL)").arg(quoteName(pgCheckName("dao_req:", c.name)), name);
    if (c.kind == Kind::Text || c.kind == Kind::Char)
        s += QStringLiteral(" CONSTRAINT %1 CHECK (pg_catalog.char_length(%2) OPERATOR(pg_catalog.<=) %3)")
                 .arg(quoteName(pgCheckName("dao_len:", c.name)), name)
                 .arg(c.size > 0 ? c.size : 255);
    if (isTextKind(c.kind) && !c.allowZeroLength)
        s += QStringLiteral(" CONSTRAINT %1 CHECK (%2 OPERATOR(public.<>) '')").arg(quoteName(pgCheckName("dao_zls:", c.name)), name);
    return s;
}

// physicalName is the table to create, while m.name still names the counters' sequences:
// alterTable passes dao_rebuild here together with the target's model.
void PgConnection::createPhysical(const TableModel& m, const QString& physicalName, bool withChecks) {
    QStringList items;
    // With a whole-number key, dao_rowid is computed from it and cannot be written. Without one it
    // is an identity BY DEFAULT, which gives numbers on its own but also accepts given ones, as
    // alterTable needs to carry old row keys over.
    const int key = pgRowidColumn(m);
    if (key >= 0)
        items << QStringLiteral("\"dao_rowid\" bigint GENERATED ALWAYS AS (%1) STORED").arg(quoted(m.columns[key].name));
    else
        items << QStringLiteral("\"dao_rowid\" bigint GENERATED BY DEFAULT AS IDENTITY");
    for (const ColumnDef& c : m.columns) items << pgColumn(c, withChecks, m.name);
    exec(("CREATE TABLE " + quotedSchema_ + QLatin1Char('.') + quoteName(physicalName) + " (" + items.join(QStringLiteral(", ")) + ")").toUtf8(),
         {}, nullptr, false, {});
    command(logTrigger(physicalName));
}

// Adds the rules of pgColumn to a table that already has rows. NOT VALID makes the server skip the
// rows present and check the rows inserted or updated from then on, so old data that breaks a new
// rule does not stop the change.
void PgConnection::addChecks(const TableModel& m) {
    const QString t = quotedSchema_ + QLatin1Char('.') + quoted(m.name);
    for (const ColumnDef& c : m.columns) {
        const QString name = quoted(c.name);
        if (c.required)
            command(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 CHECK (%3 IS NOT NULL) NOT VALID")
                        .arg(t, quoteName(pgCheckName("dao_req:", c.name)), name)
                        .toUtf8());
        if (c.kind == Kind::Text || c.kind == Kind::Char)
            command(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 CHECK (pg_catalog.char_length(%3) OPERATOR(pg_catalog.<=) %4) NOT VALID")
                        .arg(t, quoteName(pgCheckName("dao_len:", c.name)), name)
                        .arg(c.size > 0 ? c.size : 255)
                        .toUtf8());
        if (isTextKind(c.kind) && !c.allowZeroLength)
            command(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 CHECK (%3 OPERATOR(public.<>) '') NOT VALID")
                        .arg(t, quoteName(pgCheckName("dao_zls:", c.name)), name)
                        .toUtf8());
    }
}

namespace {
// The column whose keys a table's sequence gives: the first of its primary
// key when that is a whole number and no counter (a key of several columns
// draws its first, the rows of one group sharing it); -1 for none.
int keyColumn(const TableModel& m) {
    // Wider than pgRowidColumn: the key may have several columns, may descend and may be of kind
    // Integer. A key of two whole numbers gives its first column here and -1 there.
    const IndexDef* pk = m.primaryKey();
    if (!pk || pk->columns.isEmpty()) return -1;
    const int ci = m.columnIndex(pk->columns.first());
    if (ci < 0 || m.columns[ci].autoIncrement) return -1;
    const Kind k = m.columns[ci].kind;
    return k == Kind::Long || k == Kind::Integer ? ci : -1;
}
}  // namespace

// The statements that make the sequence of a table's keys and move it past
// the table's keys; "" for a table keyed otherwise. With onlyMissing, a
// sequence already there is left as it is (sessions may be drawing from it),
// and one another session makes meanwhile is taken as made.
QByteArray PgConnection::keySequenceSql(const TableModel& m, bool onlyMissing) const {
    const int ci = keyColumn(m);
    if (ci < 0) return {};
    // keySequence must compute this same name, since drawSql asks for the keys through it.
    const QString seq = quotedSchema_ + QLatin1Char('.') +
                        quoteName(shortName("k_", physical(m.name), physical(m.columns[ci].name)));
    const QString largest =
        "coalesce((SELECT pg_catalog.max(" + quoted(m.columns[ci].name) + ") FROM " + quotedSchema_ + "." + quoted(m.name) + "), 0)";
    // Checking, creating and setting happen inside one DO block, so a sequence that exists is not
    // moved. The last argument, false, means the number set is the next one given: with 41 as the
    // largest key it is set to 42, and 42 is drawn first.
    if (onlyMissing)
        return ("DO $$ BEGIN IF pg_catalog.to_regclass(" + literal(seq) + ") IS NULL THEN CREATE SEQUENCE " + seq +
                "; PERFORM pg_catalog.setval(" + literal(seq) + "::pg_catalog.regclass, " + largest +
                " OPERATOR(pg_catalog.+) 1, false); END IF; EXCEPTION WHEN duplicate_table OR unique_violation THEN NULL; END $$; ")
            .toUtf8();
    // Here an existing sequence is moved too, though not back below what it has given: with a
    // largest key of 41 and a last number of 50, the next is 51. An empty table with a fresh
    // sequence starts at 1.
    return ("CREATE SEQUENCE IF NOT EXISTS " + seq + "; SELECT pg_catalog.setval(" + literal(seq) + "::pg_catalog.regclass, greatest(" +
            largest + ", coalesce(pg_catalog.pg_sequence_last_value(" + literal(seq) +
            "::pg_catalog.regclass), 0)) OPERATOR(pg_catalog.+) 1, false); ")
        .toUtf8();
}

// Run after the rows are in place when a table is rebuilt. Each table gets a unique index on
// dao_rowid besides those of its model; a primary key is a unique index here and not a constraint
// of the server.
void PgConnection::createIndexes(const TableModel& m) {
    const QString t = quotedSchema_ + QLatin1Char('.') + quoted(m.name);
    command(("CREATE UNIQUE INDEX " + quoteName(shortName("r_", m.name)) + " ON " + t + " (\"dao_rowid\")").toUtf8());
    for (const IndexDef& idx : m.indexes) {
        QStringList cols;
        // The server sorts NULLs after all values by default. These clauses make NULL the
        // smallest, first when ascending and last when descending, as the local engine orders it.
        for (int i = 0; i < idx.columns.size(); ++i)
            cols << quoted(idx.columns[i]) + (idx.descending.value(i) ? QStringLiteral(" DESC NULLS LAST") : QStringLiteral(" NULLS FIRST"));
        exec(("CREATE " + QString(idx.unique || idx.primary ? QStringLiteral("UNIQUE ") : QString()) + "INDEX " +
              quoteName(shortName("i_", m.name, idx.name)) + " ON " + t + " (" + cols.join(QStringLiteral(", ")) + ")")
                 .toUtf8(),
             {}, nullptr, false, {});
    }
    // The text holds two statements sent together, and the result may be that of a command or of a
    // query, so both states count as success.
    if (const QByteArray seq = keySequenceSql(m); !seq.isEmpty()) {
        PgResult r(simple(seq.constData()));
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK && PQresultStatus(r.get()) != PGRES_COMMAND_OK)
            raise(jet::ErroreMotore, QString::fromUtf8(PQresultErrorMessage(r.get())).trimmed());
    }
}

// Writes a table's rows afresh: the deletion by tabella removes the table's row and its indexes'
// rows, in any case of the letters, since the comparison is citext's. It looks under the model's
// present name, so a rename must delete the old name's rows itself.
void PgConnection::storeModel(const TableModel& m) {
    command("DELETE FROM dao_schema WHERE tabella OPERATOR(public.=) $1", {m.name.toUtf8()});
    command("INSERT INTO dao_schema (tipo, nome, tabella, sql) VALUES ('table', $1, $1, $2)",
            {m.name.toUtf8(), createTableSql(m, m.name).toUtf8()});
    for (const IndexDef& idx : m.indexes)
        if (!idx.constraint)
            command("INSERT INTO dao_schema (tipo, nome, tabella, sql) VALUES ('index', $1, $2, $3)",
                    {idx.name.toUtf8(), m.name.toUtf8(), createIndexSql(m, idx).toUtf8()});
}

// The sequence of a counter, with schema and quotes, ready for SQL. RENAME TO takes a bare name,
// so the renames build theirs from shortName.
QString PgConnection::sequenceOf(const QString& table, const QString& column) const {
    return quotedSchema_ + QLatin1Char('.') + quoteName(shortName("s_", table, column));
}

// Binds a counter to its table, which must already exist along with the sequence. OWNED BY makes
// the sequence go when the table is dropped. The trigger gets the sequence's name as text, so a
// renamed sequence needs its trigger made again.
void PgConnection::counterTrigger(const QString& table, const QString& column) {
    const QString t = quotedSchema_ + QLatin1Char('.') + quoted(table);
    command(("DROP TRIGGER IF EXISTS " + quoteName(shortName("c_", table, column)) + " ON " + t).toUtf8());
    command(("ALTER SEQUENCE " + sequenceOf(table, column) + " OWNED BY " + t + QLatin1Char('.') + quoted(column)).toUtf8());
    command(("CREATE TRIGGER " + quoteName(shortName("c_", table, column)) + " BEFORE INSERT ON " + t +
             " FOR EACH ROW EXECUTE FUNCTION dao.dao_contatore(" + literal(physical(column)) + ", " + literal(sequenceOf(table, column)) + ")")
                .toUtf8());
}

void PgConnection::keyTrigger(const TableModel& m) {
    // Tables without a single whole-number key, and those whose key is a counter, need no such
    // trigger: the first have an identity and the second their own sequence.
    const int key = pgRowidColumn(m);
    if (key < 0 || m.columns[key].autoIncrement) return;
    // A row added without its key takes the next one, as the local engine's rowid.
    const QString t = quotedSchema_ + QLatin1Char('.') + quoted(m.name);
    const QString f = quotedSchema_ + QLatin1Char('.') + quoteName(shortName("k_", m.name));
    const QString col = quoted(m.columns[key].name);
    // The function's body holds the table's name as text, which is why renameTable makes it again.
    // It sets its own search_path, so names resolve the same way for every session. With 7 as the
    // largest key a row without one gets 8, and in an empty table 1.
    command(("CREATE OR REPLACE FUNCTION " + f + "() RETURNS trigger LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$ BEGIN IF NEW." + col +
             " IS NULL THEN SELECT coalesce(max(" + col + "), 0) + 1 INTO NEW." + col + " FROM " + t + "; END IF; RETURN NEW; END $$")
                .toUtf8());
    command(("DROP TRIGGER IF EXISTS " + quoteName(shortName("k_", m.name)) + " ON " + t).toUtf8());
    command(("CREATE TRIGGER " + quoteName(shortName("k_", m.name)) + " BEFORE INSERT ON " + t + " FOR EACH ROW EXECUTE FUNCTION " + f + "()")
                .toUtf8());
}

// The order matters: sequences before the table whose defaults refer to them, the table before its
// indexes and triggers, the model last. It opens no transaction; createTable wraps it in one so
// that a failure leaves nothing half made.
void PgConnection::makeTable(const TableModel& m, int attributes) {
    for (const ColumnDef& c : m.columns)
        if (c.autoIncrement) command(("CREATE SEQUENCE " + sequenceOf(m.name, c.name) + " MINVALUE 0 START 1").toUtf8());
    createPhysical(m, physical(m.name), true);
    createIndexes(m);
    keyTrigger(m);
    for (const ColumnDef& c : m.columns)
        if (c.autoIncrement) counterTrigger(m.name, c.name);
    storeModel(m);
    // Of the attributes only the hidden flag is stored; without it no row is written, and
    // listTables then reports 0.
    const int kept = attributes & dbHiddenObject;
    if (kept)
        command("INSERT INTO dao_tabelle (nome, attributi) VALUES ($1, $2) ON CONFLICT (nome) DO UPDATE SET attributi = EXCLUDED.attributi",
                {m.name.toUtf8(), QByteArray::number(kept)});
}

void PgConnection::createTable(DatabaseCore& db, TableModel model, int attributes) {
    if (!model.schema.isEmpty()) raise(jet::OperazioneNonValida);
    atomically(*this, [&] { makeTable(model, attributes); });
    schemaChanged();
}

void PgConnection::createTableAs(DatabaseCore&, const Translation&, const QString&) { raise(jet::NonSupportata); }

void PgConnection::appendLink(DatabaseCore&, const QString&, const QString&, const QString&) {
    // A server database cannot read another workstation's file.
    raise(jet::OperazioneNonValida);
}

void PgConnection::refreshLink(DatabaseCore&, const QString&) { raise(jet::OperazioneNonValida); }

// For a link, its registry row and its entry in links go, and the table it points to is not
// touched. For a table of its own, the server's table and both registries change in one step.
void PgConnection::dropTable(DatabaseCore& db, const QString& n) {
    if (const Link* l = db.findLink(n)) {
        // A copy, because l may point into the list that erase rearranges below.
        const QString name = l->name;
        command("DELETE FROM dao_tabelle WHERE nome OPERATOR(public.=) $1", {name.toUtf8()});
        links.erase(std::remove_if(links.begin(), links.end(), [&](const Link& x) { return x.name.compare(name, Qt::CaseInsensitive) == 0; }),
                    links.end());
        schemaChanged();
        return;
    }
    auto info = localTable(n);
    if (!info) raise(jet::TabellaInesistente, n);
    // The model's spelling, which may differ in case from the name asked for.
    const QString name = info->model.name;
    atomically(*this, [&] {
        exec(("DROP TABLE " + quotedSchema_ + QLatin1Char('.') + quoted(name)).toUtf8(), {}, nullptr, false, db.context(QString()));
        command("DELETE FROM dao_schema WHERE tabella OPERATOR(public.=) $1", {name.toUtf8()});
        command("DELETE FROM dao_tabelle WHERE nome OPERATOR(public.=) $1", {name.toUtf8()});
    });
    schemaChanged();
}

void PgConnection::renameTable(DatabaseCore&, const QString& from, const QString& to) {
    auto info = localTable(from);
    TableModel m = info->model;
    const QString old = m.name;
    atomically(*this, [&] {
        // Physical names are in small letters, so a change from orders to Orders leaves the
        // server's table alone and rewrites only the registries.
        if (physical(old) != physical(to)) {
            command(("ALTER TABLE " + quotedSchema_ + QLatin1Char('.') + quoted(old) + " RENAME TO " + quoted(to)).toUtf8());
            // Index names follow the table's, so that another table may take the old name.
            command(("ALTER INDEX " + quotedSchema_ + QLatin1Char('.') + quoteName(shortName("r_", old)) + " RENAME TO " +
                     quoteName(shortName("r_", to)))
                        .toUtf8());
            for (const IndexDef& idx : m.indexes)
                command(("ALTER INDEX " + quotedSchema_ + QLatin1Char('.') + quoteName(shortName("i_", old, idx.name)) + " RENAME TO " +
                         quoteName(shortName("i_", to, idx.name)))
                            .toUtf8());
            // Trigger names survive the table's rename with the old hash in them. The old trigger
            // is dropped by that name, on the table as it is now called, before keyTrigger adds
            // one under the new name.
            command(("DROP TRIGGER IF EXISTS " + quoteName(shortName("k_", old)) + " ON " + quotedSchema_ + QLatin1Char('.') + quoted(to)).toUtf8());
            {
                TableModel renamed = m;
                renamed.name = to;
                keyTrigger(renamed);
            }
            for (const ColumnDef& c : m.columns)
                if (c.autoIncrement) {
                    command(("DROP TRIGGER IF EXISTS " + quoteName(shortName("c_", old, c.name)) + " ON " + quotedSchema_ + QLatin1Char('.') +
                             quoted(to))
                                .toUtf8());
                    // The sequence takes its new name before counterTrigger runs, because that
                    // method looks it up under the new table's name.
                    command(("ALTER SEQUENCE " + sequenceOf(old, c.name) + " RENAME TO " + quoteName(shortName("s_", to, c.name))).toUtf8());
                    counterTrigger(to, c.name);
                }
        }
        // storeModel below deletes under the new name only, so the rows of the old one go here.
        command("DELETE FROM dao_schema WHERE tabella OPERATOR(public.=) $1", {old.toUtf8()});
        m.name = to;
        storeModel(m);
        command("UPDATE dao_tabelle SET nome = $2 WHERE nome OPERATOR(public.=) $1", {old.toUtf8(), to.toUtf8()});
    });
    schemaChanged();
}

// Unlike makeTable, this writes a row even when the hidden flag is off, so that an earlier flag is
// cleared. schemaChanged makes listTables read the attributes again.
void PgConnection::setAttributes(DatabaseCore&, const QString& table, int attributes) {
    command("INSERT INTO dao_tabelle (nome, attributi) VALUES ($1, $2) ON CONFLICT (nome) DO UPDATE SET attributi = EXCLUDED.attributi",
            {localTable(table)->model.name.toUtf8(), QByteArray::number(attributes & dbHiddenObject)});
    schemaChanged();
}

// target is the whole model after the change and col the new column alone. When simple is false
// the table is rebuilt by alterTable, which brings its own transaction step and its own
// schemaChanged.
void PgConnection::addColumn(DatabaseCore& db, const TableInfo& info, const ColumnDef& col, const TableModel& target, bool simple) {
    if (!simple) {
        alterTable(db, info.model, target);
        return;
    }
    atomically(*this, [&] {
        exec(("ALTER TABLE " + quotedSchema_ + QLatin1Char('.') + quoted(info.model.name) + " ADD COLUMN " + pgColumn(col, false, info.model.name)).toUtf8(),
             {}, nullptr, false, db.context(QString(), info.model.name));
        // A model with just the new column, so that addChecks does not add again the rules the
        // other columns already have.
        TableModel one;
        one.name = info.model.name;
        one.columns.append(col);
        addChecks(one);
        storeModel(target);
    });
    schemaChanged();
}

// Rebuilds a table: a new one is made under a working name, the rows are copied, the old one is
// dropped and the new one takes the target's name. In target, each column's from names the old
// column it is filled from; an empty from marks a new column, which gets its default.
void PgConnection::alterTable(DatabaseCore&, const TableModel& old, const TableModel& target) {
    atomically(*this, [&] {
        const QString t = quotedSchema_ + QLatin1Char('.') + quoted(old.name);
        // The counters' sequences go to the columns they are copied to.
        QHash<QString, qint64> counters;
        QSet<QString> kept;
        for (const ColumnDef& c : old.columns)
            if (c.autoIncrement) {
                PgResult r = command(("SELECT coalesce(pg_catalog.pg_sequence_last_value(" + literal(sequenceOf(old.name, c.name)) +
                                      "::pg_catalog.regclass), 0)")
                                         .toUtf8());
                counters.insert(c.name.toLower(), QByteArray(r.value(0, 0)).toLongLong());
                // Without this the sequence would go with the old table when that is dropped
                // below, although a column of the new one may still use it.
                command(("ALTER SEQUENCE " + sequenceOf(old.name, c.name) + " OWNED BY NONE").toUtf8());
            }
        for (const ColumnDef& c : target.columns) {
            if (!c.autoIncrement) continue;
            const QString from = c.from.toLower();
            // The first target column filled from an old counter takes over its sequence. A second
            // one filled from the same column finds it in kept and gets a new sequence.
            if (counters.contains(from) && !kept.contains(from)) {
                kept.insert(from);
                const QString was = shortName("s_", old.name, c.from), now = shortName("s_", target.name, c.name);
                if (was != now) command(("ALTER SEQUENCE " + quotedSchema_ + QLatin1Char('.') + quoteName(was) + " RENAME TO " + quoteName(now)).toUtf8());
            } else {
                command(("CREATE SEQUENCE " + sequenceOf(target.name, c.name) + " MINVALUE 0 START 1").toUtf8());
            }
        }
        const QString work = QStringLiteral("dao_rebuild");
        // Made without checks, so that rows breaking a new rule can still be copied; addChecks
        // adds the rules later, when the rows are in.
        createPhysical(target, work, false);
        QStringList to, from;
        // The row keys are carried over where dao_rowid is an identity. Where it is computed from
        // the key, the server refuses a value for it.
        if (pgRowidColumn(target) < 0) {
            to << QStringLiteral("\"dao_rowid\"");
            from << QStringLiteral("\"dao_rowid\"");
        }
        for (const ColumnDef& c : target.columns) {
            if (c.from.isEmpty()) continue;
            to << quoted(c.name);
            from << quoted(c.from);
        }
        command(("INSERT INTO " + quotedSchema_ + "." + quoteName(work) + " (" + to.join(QStringLiteral(", ")) + ") SELECT " +
                 from.join(QStringLiteral(", ")) + " FROM " + t)
                    .toUtf8());
        // The old table must go before the rename, which may need its name, and before
        // createIndexes, since index names are unique in the schema and may be the same as the old
        // ones.
        command(("DROP TABLE " + t).toUtf8());
        // Sequences that no column took over were detached from the old table above, so they are
        // dropped by name.
        for (auto it = counters.cbegin(); it != counters.cend(); ++it)
            if (!kept.contains(it.key()))
                for (const ColumnDef& c : old.columns)
                    if (c.name.toLower() == it.key()) command(("DROP SEQUENCE IF EXISTS " + sequenceOf(old.name, c.name)).toUtf8());
        command(("ALTER TABLE " + quotedSchema_ + "." + quoteName(work) + " RENAME TO " + quoted(target.name)).toUtf8());
        const QString nt = quotedSchema_ + QLatin1Char('.') + quoted(target.name);
        // Moves the identity past the copied row keys: with 57 as the largest, the next is 58. For
        // an empty table it is set to 1 as not yet given, so the first row gets 1. Where dao_rowid
        // is computed there is no such sequence, the name is NULL and setval does nothing.
        command(("SELECT pg_catalog.setval(pg_catalog.pg_get_serial_sequence(" + literal(nt) + ", 'dao_rowid'), greatest((SELECT "
                 "pg_catalog.max(\"dao_rowid\") FROM " + nt +
                 "), 1), (SELECT pg_catalog.count(*) OPERATOR(pg_catalog.>) 0 FROM " + nt + "))")
                    .toUtf8());
        addChecks(target);
        createIndexes(target);
        keyTrigger(target);
        for (const ColumnDef& c : target.columns)
            if (c.autoIncrement) {
                counterTrigger(target.name, c.name);
                // The old counter's last number is passed on, so numbers of deleted rows do not
                // come back: with a last number of 120 and a largest value of 97, the next is 121.
                raiseCounter(target.name, c.name, counters.value(c.from.toLower(), 0));
            }
        storeModel(target);
    });
    schemaChanged();
}

// The order of NULLs is written as in createIndexes. sql serves as context for the execution; the
// text stored in the registry is written anew from the model.
void PgConnection::createIndex(DatabaseCore& db, const TableModel& table, const IndexDef& index, const QString& sql) {
    atomically(*this, [&] {
        QStringList cols;
        for (int i = 0; i < index.columns.size(); ++i)
            cols << quoted(index.columns[i]) + (index.descending.value(i) ? QStringLiteral(" DESC NULLS LAST") : QStringLiteral(" NULLS FIRST"));
        exec(("CREATE " + QString(index.unique ? QStringLiteral("UNIQUE ") : QString()) + "INDEX " +
              quoteName(shortName("i_", table.name, index.name)) + " ON " + quotedSchema_ + QLatin1Char('.') + quoted(table.name) + " (" +
              cols.join(QStringLiteral(", ")) + ")")
                 .toUtf8(),
             {}, nullptr, false, db.context(sql));
        command("INSERT INTO dao_schema (tipo, nome, tabella, sql) VALUES ('index', $1, $2, $3)",
                {index.name.toUtf8(), table.name.toUtf8(), createIndexSql(table, index).toUtf8()});
    });
    schemaChanged();
}

void PgConnection::dropIndex(DatabaseCore& db, const TableModel& table, const IndexDef& index, const QString& sql) {
    // An index from a constraint lives in the CREATE TABLE text and has no row of its own, so the
    // table is rebuilt from a model without it.
    if (index.constraint) {
        TableModel target = table;
        // alterTable copies only columns with a from, so each column names itself; without this
        // the rebuilt table would lose its data.
        for (ColumnDef& c : target.columns) c.from = c.name;
        for (int i = 0; i < target.indexes.size(); ++i)
            if (target.indexes[i].name.compare(index.name, Qt::CaseInsensitive) == 0) {
                target.indexes.removeAt(i);
                break;
            }
        alterTable(db, table, target);
        return;
    }
    atomically(*this, [&] {
        command(("DROP INDEX " + quotedSchema_ + QLatin1Char('.') + quoteName(shortName("i_", table.name, index.name))).toUtf8());
        command("DELETE FROM dao_schema WHERE tipo = 'index' AND nome OPERATOR(public.=) $1 AND tabella OPERATOR(public.=) $2", {index.name.toUtf8(), table.name.toUtf8()});
    });
    schemaChanged();
}

// ---- for the copy ---------------------------------------------------------

void PgConnection::copyIn(const QString& table, const QStringList& columns, const QByteArray& lines) {
    QStringList q;
    for (const QString& c : columns) q << (c == QLatin1String("dao_rowid") ? QStringLiteral("\"dao_rowid\"") : quoted(c));
    PgResult r(simple(("COPY " + quotedSchema_ + QLatin1Char('.') + quoted(table) + " (" + q.join(QStringLiteral(", ")) + ") FROM STDIN")
                               .toUtf8()
                               .constData()));
    if (PQresultStatus(r.get()) != PGRES_COPY_IN) fail(r.get(), {});
    // The data is queued in one piece and then ended. A failure here is taken as a lost
    // connection, unlike an error in the rows, which arrives with the result below.
    if (PQputCopyData(pg_, lines.constData(), static_cast<int>(lines.size())) != 1 || PQputCopyEnd(pg_, nullptr) != 1) {
        markLost();
        raiseLinkLost();
    }
    await();
    // The first result tells whether the rows were accepted. The others are read until none is
    // left, because the connection takes no new command before that.
    PgResult end(PQgetResult(pg_));
    while (PGresult* more = PQgetResult(pg_)) PQclear(more);
    if (PQresultStatus(end.get()) != PGRES_COMMAND_OK) fail(end.get(), {});
    const QString t = quotedSchema_ + QLatin1Char('.') + quoted(table);
    // As in alterTable: the next row key is one past the largest, or 1 for an empty table.
    command(("SELECT pg_catalog.setval(pg_catalog.pg_get_serial_sequence(" + literal(t) + ", 'dao_rowid'), greatest((SELECT "
                 "pg_catalog.max(\"dao_rowid\") FROM " + t +
             "), 1), (SELECT pg_catalog.count(*) OPERATOR(pg_catalog.>) 0 FROM " + t + "))")
                .toUtf8());
    // The keys' sequence past the keys copied in.
    if (auto info = tableByPhysical(physical(table)))
        if (const QByteArray seq = keySequenceSql(info->model); !seq.isEmpty()) PQclear(simple(seq.constData()));
}

// Sets a counter so that its next number is above both value and the column's largest. Value 7
// with a largest of 5 gives 8 next; value 0 with a largest of 12 gives 13. Value 0 in an empty
// table sets 1 as not yet given, so 1 comes first.
void PgConnection::raiseCounter(const QString& table, const QString& column, qint64 value) {
    const QString seq = sequenceOf(table, column);
    const QString t = quotedSchema_ + QLatin1Char('.') + quoted(table);
    command(("SELECT pg_catalog.setval(" + literal(seq) + "::pg_catalog.regclass, greatest(" + QString::number(value) +
             ", coalesce((SELECT pg_catalog.max(" + quoted(column) + ") FROM " + t + "), 0), 1), " +
             (value > 0 ? "true" : "(SELECT pg_catalog.count(*) OPERATOR(pg_catalog.>) 0 FROM " + t + ")") + ")")
                .toUtf8());
}

}  // namespace dao::detail

// ---- keys and claims --------------------------------------------------------

namespace dao::detail {

namespace {
// The sequence of a column's keys, in the schema (search_path's first).
QString keySequence(const QString& table, const QString& column) {
    // The same hash as in keySequenceSql, here without schema and quotes, since it travels as a
    // parameter beside the schema's name.
    return shortName("k_", PgConnection::physical(table), PgConnection::physical(column));
}

// The claims of values: one row per kind and value, with the session that
// claimed it (its process and start, which no other session shares).
const char* kClaimsColumns =
    " (tipo text NOT NULL, valore public.citext NOT NULL, sessione text NOT NULL, "
    "momento timestamptz NOT NULL DEFAULT now(), PRIMARY KEY (tipo, valore))";
}  // namespace

namespace {
// The numbers of an array's text ({k1,k2,...}) in a result's column, in
// ascending order.
std::vector<qint64> numbersOf(const PgResult& r, int column) {
    // For {7,5,6} the braces are cut off and the result is 5, 6, 7. A NULL, a missing column or a
    // result of other than one row gives an empty list, which the callers read as no keys.
    std::vector<qint64> keys;
    if (r.rows() == 1 && column < r.columns() && !r.isNull(0, column))
        for (const QByteArray& k : QByteArray(r.value(0, column)).mid(1).chopped(1).split(','))
            if (!k.isEmpty()) keys.push_back(std::strtoll(k.constData(), nullptr, 10));
    std::sort(keys.begin(), keys.end());
    return keys;
}
}  // namespace

// Builds one expression that yields n keys as an array. The parameters go to the caller's list and
// are numbered from its present length, so several expressions fit one statement: a block of row
// keys takes $1 and $2, and a column's block after it $3 to $7.
QByteArray PgConnection::drawSql(const KeyBlock& b, int n, Params& params) const {
    auto mark = [&](const vb::Variant& v) {
        params << v;
        return "$" + QByteArray::number(params.size());
    };
    // An empty column means row keys, drawn from the identity's own sequence. A table whose
    // dao_rowid is computed has none: the inner SELECT then leaves no row, the array is NULL and
    // fromBlock gives 0.
    if (b.column.isEmpty()) {
        const QByteArray t = mark(vb::Variant(quotedSchema_ + QLatin1Char('.') + quoteName(b.table)));
        return "(SELECT pg_catalog.array_agg(pg_catalog.nextval(s::pg_catalog.regclass)) FROM (SELECT "
               "pg_catalog.pg_get_serial_sequence(" + t + "::pg_catalog.text, 'dao_rowid') AS s) q CROSS JOIN pg_catalog.generate_series(1, " +
               mark(vb::Variant(static_cast<int32_t>(n))) + "::pg_catalog.int4) WHERE s IS NOT NULL)";
    }
    const QByteArray a = mark(vb::Variant(schema_)), sq = mark(vb::Variant(keySequence(b.table, b.column))),
                     t = mark(vb::Variant(physical(b.table))), c = mark(vb::Variant(physical(b.column)));
    return "dao.dao_chiavi(" + a + "::pg_catalog.text, " + sq + "::pg_catalog.text, " + t + "::pg_catalog.text, " + c +
           "::pg_catalog.text, " + mark(vb::Variant(static_cast<int32_t>(n))) + "::pg_catalog.int4)";
}

size_t PgConnection::KeyBlock::wanted() const {
    // The first draw follows the appetite, the number used in an earlier transaction; later ones
    // take 16 times the last block. Row keys with an appetite of 10 come as 64, then 1024, then
    // 4096, the upper limit. An announcement of 500 with 20 keys left asks for at least 480.
    const size_t left = keys.size() - next;
    const size_t announced = ahead > left ? ahead - left : 0;
    // Row keys, which nobody sees, come at least 64 at a time.
    const size_t least = column.isEmpty() ? 64 : 1;
    return std::clamp<size_t>(std::max({drawn == 0 ? appetite : 16 * block, announced, least}), 1, 4096);
}

// One SELECT with one array per block, so that all of them cost a single round trip. Column i of
// the result belongs to blocks[i], and takeBlocks must be given the same list.
QByteArray PgConnection::drawTogether(const QStringList& blocks, Params& params) const {
    QByteArray sql = "SELECT ";
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const KeyBlock& k = keyBlocks_[blocks[i]];
        sql += (i ? ", " : "") + drawSql(k, static_cast<int>(k.wanted()), params);
    }
    return sql;
}

void PgConnection::takeBlocks(const QStringList& blocks, const PgResult& r) {
    // The marks start afresh with each draw, so touched means that keys were taken since the last
    // one. They are cleared on all blocks, including those not part of this draw.
    for (KeyBlock& o : keyBlocks_) o.touched = false;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        auto it = keyBlocks_.find(blocks[i]);
        if (it == keyBlocks_.end()) continue;
        KeyBlock& k = *it;
        std::vector<qint64> keys = numbersOf(r, static_cast<int>(i));
        // A block that got nothing keeps its keys and its announcement.
        if (keys.empty()) continue;
        // The keys left go first: every key drawn now is above them.
        std::vector<qint64> all(k.keys.begin() + static_cast<std::ptrdiff_t>(k.next), k.keys.end());
        all.insert(all.end(), keys.begin(), keys.end());
        k.drawn += keys.size();
        k.block = keys.size();
        k.keys = std::move(all);
        k.next = 0;
        k.ahead = 0;
    }
}

// The blocks whose announced rows outnumber the keys left, so a caller can draw them along with
// other work. Outside a transaction the list is empty, because no keys are kept there.
QStringList PgConnection::announcedBlocks() const {
    QStringList due;
    if (!inTransaction()) return due;
    for (auto it = keyBlocks_.constBegin(); it != keyBlocks_.constEnd(); ++it)
        if (it->ahead > it->keys.size() - it->next) due << it.key();
    return due;
}

// Gives the next key of a column, or of the row keys when column is empty; 0 means the server gave
// none. Each table and column has its own block, and while it lasts a key costs no round trip.
qint64 PgConnection::fromBlock(const QString& table, const QString& column) {
    const QString name = table + QChar(0x1F) + column;
    KeyBlock& b = keyBlocks_[name];
    b.table = table;
    b.column = column;
    if (b.next < b.keys.size()) {
        ++b.used;
        b.touched = true;
        return b.keys[b.next++];
    }
    Params params;
    if (!inTransaction()) {
        // Outside a transaction one key.
        const std::vector<qint64> one = numbersOf(run("SELECT " + drawSql(b, 1, params), params, {}), 0);
        return one.empty() ? 0 : one.front();
    }
    // Inside one, a block kept until it ends, drawn with the others due now:
    // those of the columns the last transaction drew, when this one starts
    // as it did; those announced; those taken from since the last draw and
    // half spent.
    QStringList together{name};
    // True at the first draw of a transaction, when this column was also used in the last
    // transaction that drew keys. The other columns of that transaction are then drawn at once,
    // before they are asked for.
    const bool startsAsLast = !keysInTransaction_ && b.last;
    for (auto it = keyBlocks_.constBegin(); it != keyBlocks_.constEnd(); ++it) {
        const KeyBlock& o = *it;
        if (&o == &b) continue;
        const size_t left = o.keys.size() - o.next;
        // Half spent is counted against the keys held after the last draw: of 64 keys, a block
        // joins in once 32 or fewer are left, provided some were taken since that draw.
        if ((startsAsLast && o.last && o.drawn == 0) || o.ahead > left || (o.touched && o.drawn > 0 && 2 * left <= o.keys.size()))
            together << it.key();
    }
    keysInTransaction_ = true;
    takeBlocks(together, run(drawTogether(together, params), params, {}));
    // Looked up again by name, since the keys have been replaced by the draw; it may still be
    // empty when the server gave none.
    KeyBlock& drawn = keyBlocks_[name];
    if (drawn.next >= drawn.keys.size()) return 0;
    ++drawn.used;
    drawn.touched = true;
    return drawn.keys[drawn.next++];
}

qint64 PgConnection::newKey(const QString& table, const QString& column) { return fromBlock(table, column); }

qint64 PgConnection::newRowid(const QString& table) { return fromBlock(table, QString()); }

// Announces that count rows are coming, without asking the server. The number raises the size of
// the next draw through wanted and makes the block due in announcedBlocks. Announcements do not
// add up: 100 and then 40 stay at 100.
void PgConnection::keysAhead(const QString& table, const QString& column, int count) {
    if (!inTransaction() || count <= 0) return;
    // Rows keyed by a whole-number column of their own draw no row keys.
    if (column.isEmpty()) {
        const std::shared_ptr<TableInfo> info = tableByPhysical(table);
        if (!info || pgRowidColumn(info->model) >= 0) return;
    }
    KeyBlock& b = keyBlocks_[table + QChar(0x1F) + column];
    b.table = table;
    b.column = column;
    b.ahead = std::max(b.ahead, static_cast<size_t>(count));
}

// Closes the blocks at the end of a transaction. What was used becomes the appetite for the next
// one, while a column that was not used keeps its earlier appetite but loses its last mark.
void PgConnection::keysEnded() {
    // Keys left over are not given again: their order among other
    // sessions' keys would not be the order the rows were written in.
    const bool drew = std::exchange(keysInTransaction_, false);
    for (KeyBlock& b : keyBlocks_) {
        b.ahead = 0;
        // A transaction that drew nothing leaves the marks of the one before it, so the pattern of
        // columns is still known at the next draw.
        if (!drew) continue;
        b.last = b.used > 0;
        if (b.last) b.appetite = b.used;
        b.keys.clear();
        b.next = b.drawn = b.used = b.block = 0;
        b.touched = false;
    }
}

// A list of one value: position 0 means that it was claimed.
bool PgConnection::claimValue(const QString& kind, const QString& value, const QString& table, const QString& column) {
    return claimFirst(kind, QStringList{value}, table, column) == 0;
}

void PgConnection::keepValue(const QString& kind, const QString& value) {
    // Remembered per kind within a transaction only; claimFirst sends these values along with its
    // request.
    if (transactionLevel > 0) kept_[kind] << value;
}

// Asks the server to claim one of the values and returns its position in the list, from 0, or -1
// when none was claimed. The server counts from 1: an answer of 3 becomes 2, and 0 or NULL becomes
// -1.
int PgConnection::claimFirst(const QString& kind, const QStringList& values, const QString& table, const QString& column) {
    if (values.isEmpty()) return -1;
    // The values as an array literal of text.
    auto array = [](const QStringList& values) {
        QString array = QStringLiteral("{");
        for (int i = 0; i < values.size(); ++i) {
            QString v = values[i];
            // Backslashes are doubled before quotes are escaped; the other way round, the
            // backslash put before a quote would be doubled too. The value a"b is sent as "a\"b",
            // and the quotes around each value keep commas and braces inside it from splitting it.
            v.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
            array += (i ? QStringLiteral(",\"") : QStringLiteral("\"")) + v + QLatin1Char('"');
        }
        return array + QLatin1Char('}');
    };
    const QStringList kept = transactionLevel > 0 ? kept_.value(kind) : QStringList();
    const PgResult r = run("SELECT dao.dao_riserva($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.text[], $4::pg_catalog.text, "
                           "$5::pg_catalog.text, $6::pg_catalog.text[])",
                           Params{vb::Variant(schema_), vb::Variant(kind), vb::Variant(array(values)), vb::Variant(physical(table)),
                                  vb::Variant(physical(column)), vb::Variant(array(kept))},
                           {});
    const int at = r.rows() == 1 && !r.isNull(0, 0) ? std::atoi(r.value(0, 0)) : 0;
    return at - 1;
}

// The mark is the comment on the table dao_codici, compared with kKeysMark. A table that is not
// there gives a NULL comment, turned into an empty text, so the query still returns a row. schema
// is a piece of SQL, a parameter mark in keysPrepared.
QByteArray PgConnection::keysPreparedSql(const QByteArray& schema) {
    return "SELECT coalesce(pg_catalog.obj_description(pg_catalog.to_regclass(pg_catalog.quote_ident(" + schema +
           ") OPERATOR(pg_catalog.||) '.dao_codici'), 'pg_class'), '') OPERATOR(pg_catalog.=) '" +
           QByteArray(kKeysMark) + "'";
}

bool PgConnection::keysPrepared() {
    PgResult r = command(keysPreparedSql("$1"), {schema_.toUtf8()});
    return r.rows() == 1 && qstrcmp(r.value(0, 0), "t") == 0;
}

void PgConnection::prepareKeys() {
    loadModels();
    command("BEGIN");
    try {
        // One preparer at a time, the others find it done: a lock of the
        // archive's registry that only its writers take (another role can
        // take none that this one waits for), not a key another role could.
        command(("LOCK TABLE " + quotedSchema_ + ".dao_schema IN SHARE ROW EXCLUSIVE MODE").toUtf8());
        // Asked under the lock, so a session that waited for another preparer sees its work and
        // skips its own.
        if (!keysPrepared()) {
            QByteArray sql;
            for (const auto& info : std::as_const(models_)) sql += keySequenceSql(info->model, true);
            sql += ("CREATE TABLE IF NOT EXISTS " + quotedSchema_ + ".dao_codici").toUtf8() + kClaimsColumns + "; ";
            // The mark is written last and in the same transaction as the sequences and the table,
            // so a session that finds it finds them as well.
            sql += ("COMMENT ON TABLE " + quotedSchema_ + ".dao_codici IS '").toUtf8() + kKeysMark + "'";
            script(sql);
        }
        command("COMMIT");
    } catch (...) {
        PQclear(undo("ROLLBACK"));
        throw;
    }
}

}  // namespace dao::detail
