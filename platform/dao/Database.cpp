// The handles' side of a database: statements dispatched to the engine,
// Jet DDL read here and carried out by the engine, the table list.

#include "platform/dao/Core.h"

#include <QRegularExpression>

#include <algorithm>

namespace dao::detail {

// The cache key is the exact SQL text, in one table for each value of ignoreRefused, since that
// flag is an input to translate(). Callers share the stored result, and their pointer keeps it
// alive after the cache is emptied.
std::shared_ptr<const Translation> translatedSql(const QString& sql, bool ignoreRefused) {
    static QHash<QString, std::shared_ptr<const Translation>> cache[2];
    auto& c = cache[ignoreRefused ? 1 : 0];
    auto it = c.constFind(sql);
    if (it != c.constEnd()) return it.value();
    auto tr = std::make_shared<const Translation>(translate(sql, ignoreRefused));
    // The test comes before the insert, so a table can reach 5001 entries; the next new text
    // empties it and starts again with one.
    if (c.size() > 5000) c.clear();
    c.insert(sql, tr);
    return tr;
}

// The result points into the caller's list and holds only while that list is unchanged. The first
// match wins, and null means no link of that name.
const Link* findLinkOf(const QList<Link>& links, const QString& n) {
    for (const Link& l : links)
        if (l.name.compare(n, Qt::CaseInsensitive) == 0) return &l;
    return nullptr;
}

QString passwordOf(const QString& connect) {
    // The key must open the string or follow a semicolon, and the value runs to the next
    // semicolon: ";DATABASE=a;PWD=b" gives "b". Spaces around the value are kept as part of it,
    // unlike in databaseOf().
    static const QRegularExpression re(QStringLiteral("(?:^|;)\\s*pwd\\s*=([^;]*)"), QRegularExpression::CaseInsensitiveOption);
    auto m = re.match(connect);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString databaseOf(const QString& connect) {
    static const QRegularExpression re(QStringLiteral("(?:^|;)\\s*database\\s*=([^;]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    auto m = re.match(connect);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// ---- FieldOwner defaults ------------------------------------------------

vb::Variant FieldOwner::fieldValue(int) const { raise(jet::OperazioneNonValida); }
// An owner that leaves one of these operations at its default refuses it with this error, rather
// than ignoring the call.
void FieldOwner::setFieldValue(int, const vb::Variant&) { raise(jet::OperazioneNonValida); }
void FieldOwner::changeField(int, FieldProp, const vb::Variant&) { raise(jet::OperazioneNonValida); }
void FieldOwner::appendField(const FieldPtr&) { raise(jet::OperazioneNonValida); }
void FieldOwner::deleteField(const QString&) { raise(jet::OperazioneNonValida); }

// ---- DatabaseCore -------------------------------------------------------

void DatabaseCore::ensureOpen() const {
    if (closed || !conn) raise(jet::OggettoNonValido);
}

// A second call does nothing. Open recordsets are marked closed and give up their rows while the
// connection is still held; the list has weak pointers, so recordsets already gone are skipped.
void DatabaseCore::close() {
    if (closed) return;
    for (auto& w : recordsets)
        if (auto r = w.lock()) {
            r->closed = true;
            r->rows.reset();
        }
    recordsets.clear();
    closed = true;
    conn.reset();
}

ErrorContext DatabaseCore::context(const QString& sql, const QString& table) const {
    ErrorContext ctx;
    ctx.sql = sql;
    ctx.table = table;
    // The lambda captures its own share of the connection, not this object, so a context still
    // works after close() and keeps the connection alive until then. The links are read when the
    // lambda is called, not when it is made.
    auto s = conn;
    ctx.brokenLink = [s](const QString& name) -> QString {
        if (!s) return QString();
        // Links with an alias are passed over; an empty result means that no link without one has
        // this name.
        for (const Link& l : s->links)
            if (l.name.compare(name, Qt::CaseInsensitive) == 0 && l.alias.isEmpty()) return l.path;
        return QString();
    };
    return ctx;
}

void DatabaseCore::syncLinks() {
    ensureOpen();
    conn->syncLinks(nullptr);
}

vb::Variant DatabaseCore::maxValue(const QString& table, const QString& column, bool keep) {
    ensureOpen();
    if (keep) {
        bool null = true;
        qint64 value = 0;
        // A kept answer returns before the name checks and without a query. The null flag is what
        // tells a Null maximum from a maximum of 0.
        if (conn->keptMax(table, column, &null, &value)) return null ? vb::Variant::null() : vb::Variant(static_cast<long long>(value));
    }
    // The names enter the SQL text, so they must be those of the schema.
    const TableEntry* e = findTable(table);
    if (!e) raise(jet::TabellaNonTrovata, table);
    if (tableDef(*e)->fields().indexOf(column) < 0) raise(jet::ParametriInsufficienti, column);
    RecordsetPtr rs = Access::recordset(openRecordset(QStringLiteral("SELECT MAX([") + column + QStringLiteral("]) FROM [") + e->name +
                                                          QStringLiteral("]"),
                                                      {}, dbOpenSnapshot, 0));
    const vb::Variant v = rs->fields(0).value();
    rs->close();
    // Kept for a local table, when the engine gave a whole number (or Null).
    if (keep && !(e->attributes & dbAttachedTable) && (v.isNull() || v.varType() == vb::VarType::Long))
        conn->keepMax(e->name, table, column, v.isNull(), v.isNull() ? 0 : v.toLong());
    return v;
}

// Looks only at the links the connection holds now, without syncing them, and gives null rather
// than an error when the database is closed.
const Link* DatabaseCore::findLink(const QString& n) const {
    if (!conn) return nullptr;
    return findLinkOf(conn->links, n);
}

namespace {

// a.compare(b, Qt::CaseInsensitive) < 0, with the ASCII prefix of both
// compared here (table names are ASCII; the rest is Qt's comparison).
bool primaSenzaMaiuscole(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    for (; i < n; ++i) {
        char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        // The first non-ASCII character in either name ends the fast loop; from that position on,
        // Qt compares the rest.
        if (x >= 128 || y >= 128) break;
        if (x >= u'A' && x <= u'Z') x += 32;
        if (y >= u'A' && y <= u'Z') y += 32;
        // Both sides are folded to lower case, so "_" (95) sorts before "a" (97). Sorting and
        // searching must use this same order, or the binary search in findTable() would miss
        // entries.
        if (x != y) return x < y;
    }
    // One name is a prefix of the other, so the shorter comes first: "ORDINI" goes before
    // "ordini2", as 6 < 7. Equal names give false both ways, as std::sort requires.
    if (i == n) return a.size() < b.size();
    return QStringView(a).mid(i).compare(QStringView(b).mid(i), Qt::CaseInsensitive) < 0;
}

}  // namespace

const std::vector<TableEntry>& DatabaseCore::tables() {
    // Links are synced before the generation is compared, so the list is judged against the state
    // after the sync.
    syncLinks();
    // An empty list never counts as cached and is read again on each call.
    if (tablesGeneration_ == schemaGeneration() && !tables_.empty()) return tables_;
    tables_.clear();
    conn->listTables(tables_);
    std::sort(tables_.begin(), tables_.end(), [](const TableEntry& a, const TableEntry& b) {
        return primaSenzaMaiuscole(a.name, b.name);
    });
    tablesGeneration_ = schemaGeneration();
    return tables_;
}

// The pointer goes into tables_ and is good only until the list is next rebuilt, so copy what must
// outlive a schema change.
const TableEntry* DatabaseCore::findTable(const QString& n) {
    // The list is sorted without regard to case: the first entry of that name
    // by binary search.
    const std::vector<TableEntry>& all = tables();
    auto it = std::lower_bound(all.begin(), all.end(), n, [](const TableEntry& e, const QString& name) {
        return primaSenzaMaiuscole(e.name, name);
    });
    // lower_bound gives the first entry not below n, which may be another table: with "Articoli"
    // and "Fatture", a search for "Clienti" lands on "Fatture" and must return null.
    if (it != all.end() && (it->name == n || it->name.compare(n, Qt::CaseInsensitive) == 0)) return &*it;
    return nullptr;
}

// The callers below read a null result as no local table of that name.
std::shared_ptr<TableInfo> DatabaseCore::localTable(const QString& n) {
    ensureOpen();
    return conn->localTable(n);
}

// The database must be open here: conn is used directly, and close() empties it.
std::shared_ptr<TableInfo> DatabaseCore::linkTable(const Link& link) { return conn->linkTable(link); }

void DatabaseCore::createTable(TableModel model, int attributes) {
    ensureOpen();
    // The name is checked against the table list only when the model has no schema; a name in
    // another schema goes straight to the connection.
    if (model.schema.isEmpty() && findTable(model.name)) raise(jet::TabellaEsistente, model.name);
    conn->createTable(*this, std::move(model), attributes);
    // Zero marks the sorted list as stale, so the next tables() reads it again. This relies on
    // schemaGeneration() not returning 0, and each method that changes the schema has to do the
    // same.
    tablesGeneration_ = 0;
}

void DatabaseCore::appendLink(const QString& n, const QString& connectText, const QString& sourceName) {
    ensureOpen();
    QString source = sourceName.isEmpty() ? n : sourceName;
    // A link must bear the name of its source table, apart from case: "Clienti" on "CLIENTI" is
    // accepted, "Clienti2" on "Clienti" is refused. An empty source stands for the same name.
    if (source.compare(n, Qt::CaseInsensitive) != 0) raise(jet::OperazioneNonValida);
    if (findTable(n)) raise(jet::TabellaEsistente, n);
    conn->appendLink(*this, n, connectText, source);
    tablesGeneration_ = 0;
}

void DatabaseCore::dropTable(const QString& n) {
    ensureOpen();
    conn->dropTable(*this, n);
    tablesGeneration_ = 0;
}

void DatabaseCore::renameTable(const QString& from, const QString& to) {
    ensureOpen();
    if (findLink(from)) raise(jet::OperazioneNonValida);
    auto info = localTable(from);
    if (!info) raise(jet::TabellaNonTrovata, from);
    if (to.isEmpty()) raise(jet::ArgomentoNonValido);
    // A change of case alone skips this test, because findTable() would find the very table being
    // renamed.
    if (from.compare(to, Qt::CaseInsensitive) != 0 && findTable(to)) raise(jet::TabellaEsistente, to);
    conn->renameTable(*this, from, to);
    tablesGeneration_ = 0;
}

void DatabaseCore::setAttributes(const QString& table, int attributes) {
    ensureOpen();
    if (!localTable(table)) raise(jet::OperazioneNonValida);
    conn->setAttributes(*this, table, attributes);
    tablesGeneration_ = 0;
}

void DatabaseCore::addColumn(const QString& table, ColumnDef col, QList<IndexDef> indexes) {
    ensureOpen();
    if (findLink(table)) raise(jet::DdlSuCollegata);
    auto info = localTable(table);
    if (!info) raise(jet::TabellaNonTrovata, table);
    if (info->model.columnIndex(col.name) >= 0) raise(jet::CampoEsistente, col.name, info->model.name);
    // Indexes that come with a column definition cover just the new column, whatever columns they
    // listed before.
    for (IndexDef& i : indexes) i.columns = QStringList{col.name};
    const bool simple = indexes.isEmpty() && !col.autoIncrement;
    TableModel target = info->model;
    // In the target model, from names the existing column that each column comes from. Adding Note
    // to Id and Nome gives "Id", "Nome" and an empty from for Note, which has no source.
    for (ColumnDef& c : target.columns) c.from = c.name;
    col.from.clear();
    target.columns.append(col);
    for (const IndexDef& i : indexes) {
        // The test runs on the target as it grows, so it also sees the indexes appended in earlier
        // turns of this loop.
        if (i.primary && target.primaryKey()) raise(jet::ChiavePrimariaEsistente);
        target.indexes.append(i);
    }
    conn->addColumn(*this, *info, col, target, simple);
    tablesGeneration_ = 0;
}

void DatabaseCore::dropColumn(const QString& table, const QString& column) {
    ensureOpen();
    if (findLink(table)) raise(jet::DdlSuCollegata);
    auto info = localTable(table);
    if (!info) raise(jet::TabellaNonTrovata, table);
    int ci = info->model.columnIndex(column);
    if (ci < 0) raise(jet::CampoInesistente, column, info->model.name);
    // A column used by any index is refused; that index has to be dropped first.
    for (const IndexDef& i : info->model.indexes)
        for (const QString& c : i.columns)
            if (c.compare(column, Qt::CaseInsensitive) == 0) raise(jet::CampoInIndice);
    // A table must keep at least one column.
    if (info->model.columns.size() == 1) raise(jet::OperazioneNonValida);
    TableModel target = info->model;
    for (ColumnDef& c : target.columns) c.from = c.name;
    target.columns.removeAt(ci);
    conn->alterTable(*this, info->model, target);
    tablesGeneration_ = 0;
}

void DatabaseCore::changeColumn(const QString& table, int index, FieldProp prop, const vb::Variant& v) {
    ensureOpen();
    if (findLink(table)) raise(jet::DdlSuCollegata);
    auto info = localTable(table);
    if (!info || index < 0 || index >= info->model.columns.size()) raise(jet::OggettoNonValido);
    // Edits go to a copy, so an error raised below leaves the table and its cached model as they
    // were.
    TableModel target = info->model;
    // Set before any rename, so from keeps the old name: changing Nome to Cognome gives name
    // "Cognome" with from "Nome".
    for (ColumnDef& c : target.columns) c.from = c.name;
    ColumnDef& col = target.columns[index];
    switch (prop) {
    case FieldProp::Name: {
        QString n = v.toText();
        if (n.isEmpty()) raise(jet::ArgomentoNonValido);
        int other = target.columnIndex(n);
        // Finding the column itself is allowed, which lets a name change only in case.
        if (other >= 0 && other != index) raise(jet::CampoDuplicato);
        // The indexes must be updated before col.name is assigned, as the old name is what finds
        // their entries.
        for (IndexDef& i : target.indexes)
            for (QString& c : i.columns)
                if (c.compare(col.name, Qt::CaseInsensitive) == 0) c = n;
        col.name = n;
        break;
    }
    case FieldProp::AllowZeroLength: col.allowZeroLength = v.toBool(); break;
    case FieldProp::Required: col.required = v.toBool(); break;
    case FieldProp::DefaultValue: {
        QString d = v.toText().trimmed();
        if (!d.isEmpty()) {
            // The default is translated as the only expression of a SELECT, then the 7 characters
            // of "SELECT " are cut off: "SELECT 5" leaves "5".
            Translation tr = translate(QStringLiteral("SELECT ") + d);
            d = tr.text.mid(7).trimmed();
            // SQLite accepts a default that is an expression only in parentheses, so a text not
            // starting like a quoted string or a number is wrapped: f() becomes (f()). An empty
            // default skips all this and is stored empty.
            if (!(d.startsWith(QLatin1Char('\'')) || d.front().isDigit() || d.startsWith(QLatin1Char('-'))))
                d = QLatin1Char('(') + d + QLatin1Char(')');
        }
        col.defaultSql = d;
        break;
    }
    case FieldProp::Type:
    case FieldProp::Size: raise(jet::OperazioneNonValida);
    }
    conn->alterTable(*this, info->model, target);
    tablesGeneration_ = 0;
}

void DatabaseCore::refreshLink(const QString& n) {
    ensureOpen();
    conn->refreshLink(*this, n);
    tablesGeneration_ = 0;
}

// ---- statements ---------------------------------------------------------

void DatabaseCore::execute(const QString& sql, const Params& params, int options) {
    ensureOpen();
    // Cleared before anything can fail, so a refused statement does not leave an earlier held
    // value behind.
    heldChanges.reset();
    // Any statement may end or open a transaction or write rows in bulk.
    conn->beforeStatement();
    // The translation serves here to choose the route; the connection and executeDdl() both
    // receive the SQL as written.
    const std::shared_ptr<const Translation> tr = translatedSql(sql, false);
    switch (tr->kind) {
    case StatementKind::Empty: raise(jet::IstruzioneNonValida);
    case StatementKind::Select: raise(jet::QuerySelezione);
    case StatementKind::CreateTable:
    case StatementKind::AlterTable:
    case StatementKind::DropTable:
    case StatementKind::CreateIndex:
    // Parameters and options are not passed on to DDL.
    case StatementKind::DropIndex: executeDdl(*tr, sql); return;
    default: break;
    }
    // If the call raises, changes keeps the count of the previous statement.
    changes = conn->execute(*this, sql, params, options);
}

void DatabaseCore::executeDdl(const Translation& tr, const QString& sql) {
    if (conn->readOnly()) raise(jet::SolaLettura);
    // findLink() does not sync by itself, so the links are brought up to date before the cases
    // below test for them.
    syncLinks();
    changes = 0;
    QList<Token> ts;
    // With spaces, comments and semicolons removed, words have fixed positions: in DROP TABLE t,
    // the name is at index 2.
    for (const Token& t : tokenize(sql))
        if (t.type != Token::Space && t.type != Token::Comment && !(t.type == Token::Punct && t.text == QLatin1String(";")))
            ts.push_back(t);
    // False past the last token, so callers need no length check. Only plain words match; a Name
    // token spelled like a keyword is not taken for one.
    auto word = [&](int i, const char* w) {
        return i < ts.size() && ts[i].type == Token::Word && ts[i].text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    };
    auto nameAt = [&](int i, long err) {
        if (i >= ts.size() || (ts[i].type != Token::Word && ts[i].type != Token::Name)) raise(err);
        return ts[i].text;
    };
    switch (tr.kind) {
    case StatementKind::CreateTable: {
        // CREATE TABLE ... AS SELECT is SQLite's own: passed on as written.
        for (int i = 2; i < ts.size() && i < 6; ++i)
            if (word(i, "AS")) {
                conn->createTableAs(*this, tr, sql);
                tablesGeneration_ = 0;
                return;
            }
        TableModel m = parseCreateTable(sql, true);
        // Dropping an explicit "main" makes createTable() test the name against the table list, as
        // for an unqualified one.
        if (!m.schema.isEmpty() && m.schema.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0) m.schema.clear();
        createTable(m, 0);
        return;
    }
    case StatementKind::DropTable: {
        QString n = nameAt(2, jet::SintassiDrop);
        // Exactly three tokens are accepted, so DROP TABLE IF EXISTS t, with five, is a syntax
        // error here.
        if (ts.size() > 3) raise(jet::SintassiDrop);
        dropTable(n);
        return;
    }
    case StatementKind::AlterTable: {
        QString n = nameAt(2, jet::SintassiAlterTable);
        int i = 3;
        if (word(i, "ADD")) {
            ++i;
            if (word(i, "COLUMN")) ++i;
            if (i >= ts.size() || word(i, "CONSTRAINT") || word(i, "PRIMARY")) raise(jet::SintassiAlterTable);
            // The definition is cut from the original text at the token's offset, keeping its
            // spacing and quoting: ALTER TABLE t ADD COLUMN c TEXT; gives "c TEXT" once the
            // semicolon is removed.
            QString def = sql.mid(ts[i].start).trimmed();
            while (def.endsWith(QLatin1Char(';'))) def.chop(1);
            QList<IndexDef> idx;
            ColumnDef col = parseColumn(def, &idx);
            addColumn(n, col, idx);
            return;
        }
        if (word(i, "DROP")) {
            ++i;
            if (word(i, "COLUMN")) ++i;
            if (word(i, "CONSTRAINT")) raise(jet::SintassiAlterTable);
            QString c = nameAt(i, jet::SintassiAlterTable);
            // One column per statement: anything after the name is refused.
            if (i + 1 < ts.size()) raise(jet::SintassiAlterTable);
            if (!findTable(n)) raise(jet::TabellaNonTrovata, n);
            dropColumn(n, c);
            return;
        }
        raise(jet::SintassiAlterTable);
    }
    case StatementKind::CreateIndex: {
        QString table, schema;
        IndexDef idx = parseCreateIndex(sql, &table, &schema);
        if (findLink(table)) raise(jet::DdlSuCollegata);
        auto info = localTable(table);
        if (!info) raise(jet::TabellaNonTrovata, table);
        for (const QString& c : idx.columns)
            if (info->model.columnIndex(c) < 0) raise(jet::ElementoNonTrovato);
        // Index names are compared only within this table.
        for (const IndexDef& x : info->model.indexes)
            if (x.name.compare(idx.name, Qt::CaseInsensitive) == 0) raise(jet::OggettoEsistente, idx.name);
        // Columns take the spelling of the schema. The lookup cannot give -1, because the loop
        // above has already refused unknown columns.
        for (QString& c : idx.columns) c = info->model.columns[info->model.columnIndex(c)].name;
        conn->createIndex(*this, info->model, idx, sql);
        tablesGeneration_ = 0;
        return;
    }
    case StatementKind::DropIndex: {
        QString n = nameAt(2, jet::SintassiDrop);
        // The table is required, as in Jet: DROP INDEX i ON t has ON at index 3 and the table at
        // 4.
        if (!word(3, "ON")) raise(jet::SintassiDrop);
        QString table = nameAt(4, jet::SintassiDrop);
        if (findLink(table)) raise(jet::DdlSuCollegata);
        auto info = localTable(table);
        if (!info) raise(jet::TabellaNonTrovata, table);
        for (int i = 0; i < info->model.indexes.size(); ++i) {
            // Held as a copy, so the definition passed on does not depend on the model's list
            // staying unchanged during the call.
            const IndexDef x = info->model.indexes[i];
            if (x.name.compare(n, Qt::CaseInsensitive) != 0) continue;
            conn->dropIndex(*this, info->model, x, sql);
            tablesGeneration_ = 0;
            return;
        }
        raise(jet::IndiceNonTrovato);
    }
    default: break;
    }
    // Reached only by a kind with no case above, since each case returns or raises.
    raise(jet::IstruzioneNonValida);
}

}  // namespace dao::detail
