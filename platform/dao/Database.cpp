#include "platform/dao/Core.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace dao::detail {

namespace {

std::shared_ptr<const Translation> translated(const QString& sql, bool ignoreRefused) {
    static QHash<QString, std::shared_ptr<const Translation>> cache[2];
    auto& c = cache[ignoreRefused ? 1 : 0];
    auto it = c.constFind(sql);
    if (it != c.constEnd()) return it.value();
    auto tr = std::make_shared<const Translation>(translate(sql, ignoreRefused));
    if (c.size() > 5000) c.clear();
    c.insert(sql, tr);
    return tr;
}

// Binds every parameter; gives whether the values are small enough to stay
// bound once the statement is given back (see Connection::release).
bool bindParams(sqlite3_stmt* st, const Params& params) {
    const int n = sqlite3_bind_parameter_count(st);
    if (params.size() < n) raise(jet::ParametriInsufficienti, QString::number(n - params.size()));
    if (params.size() > n) raise(jet::ArgomentoNonValido);
    for (int i = 0; i < n; ++i) bindVariant(st, i + 1, params[i]);
    return smallParams(params);
}

bool isInternal(const QString& name) {
    return name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("dao_"), Qt::CaseInsensitive);
}

QString textColumn(sqlite3_stmt* st, int i) {
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(st, i)) : QString();
}

void bindText(sqlite3_stmt* st, int i, const QString& s) {
    QByteArray u = s.toUtf8();
    sqlite3_bind_text(st, i, u.constData(), u.size(), SQLITE_TRANSIENT);
}

bool internalTableExists(Connection& c) {
    Stmt st(c, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'dao_tabelle'", {});
    return sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) > 0;
}

// Attaches the file of a link (once per file); gives its schema name. check:
// first open the file on its own, for the precise error of a bad file or key.
QString attachFile(Connection& c, ConnectionState& s, const QString& path, const QString& key, bool check = true) {
    const QString abs = QFileInfo(path).absoluteFilePath();
    if (auto it = s.aliases.constFind(abs); it != s.aliases.constEnd()) return it.value();
    if (!sqlite3_get_autocommit(c.handle())) raise(jet::OperazioneNonValida);
    QFileInfo fi(abs);
    if (!fi.exists()) {
        if (!fi.absoluteDir().exists()) raise(jet::PercorsoNonValido, path);
        raise(jet::FileNonTrovato, path);
    }
    // The file's own checks (key, format, damage) are those of an open.
    if (check) Connection::open(abs, key, true, false);
    if (!c.holdAttached(abs)) raise(jet::AperturaEsclusiva, path);
    const QString alias = QStringLiteral("dao_%1").arg(s.nextAlias++);
    {
        QFile f(abs);
        bool plain = f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3\0", 16);
        Stmt st(c, QStringLiteral("ATTACH DATABASE ?1 AS %1 KEY ?2").arg(quoteName(alias)).toUtf8(), {});
        bindText(st, 1, abs);
        bindText(st, 2, plain ? QString() : key);
        int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) {
            c.releaseAttached(abs);
            raiseSqlite(c.handle(), rc);
        }
    }
    if (scratchDatabases())
        sqlite3_exec(c.handle(), QStringLiteral("PRAGMA %1.synchronous = OFF").arg(quoteName(alias)).toUtf8().constData(),
                     nullptr, nullptr, nullptr);
    if (!check) {
        // Reopening a link made before: a file that no longer reads is detached.
        int rc = sqlite3_exec(c.handle(), QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(quoteName(alias)).toUtf8().constData(),
                              nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_exec(c.handle(), QStringLiteral("DETACH DATABASE %1").arg(quoteName(alias)).toUtf8().constData(), nullptr,
                         nullptr, nullptr);
            c.releaseAttached(abs);
            raise(jet::DatabaseDanneggiato, path);
        }
    }
    s.aliases.insert(abs, alias);
    return alias;
}

void detachIfUnused(Connection& c, ConnectionState& s, const QString& alias) {
    for (const Link& l : s.links)
        if (l.alias == alias) return;
    if (!sqlite3_get_autocommit(c.handle())) return;  // kept until it can go
    if (sqlite3_exec(c.handle(), QStringLiteral("DETACH DATABASE %1").arg(quoteName(alias)).toUtf8().constData(), nullptr,
                     nullptr, nullptr) == SQLITE_OK) {
        for (auto it = s.aliases.begin(); it != s.aliases.end(); ++it)
            if (it.value() == alias) {
                c.forgetStatements();
                c.releaseAttached(it.key());
                s.aliases.erase(it);
                break;
            }
    }
}

}  // namespace

QString passwordOf(const QString& connect) {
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

void bindForKind(sqlite3_stmt* st, int index, const vb::Variant& v, Kind kind) {
    if (kind == Kind::Binary && v.isString()) {
        QByteArray b = v.toString().toLatin1();
        sqlite3_bind_blob(st, index, b.constData(), b.size(), SQLITE_TRANSIENT);
        return;
    }
    bindVariant(st, index, v);
}

// ---- FieldOwner defaults ------------------------------------------------

vb::Variant FieldOwner::fieldValue(int) const { raise(jet::OperazioneNonValida); }
void FieldOwner::setFieldValue(int, const vb::Variant&) { raise(jet::OperazioneNonValida); }
void FieldOwner::changeField(int, FieldProp, const vb::Variant&) { raise(jet::OperazioneNonValida); }
void FieldOwner::appendField(const FieldPtr&) { raise(jet::OperazioneNonValida); }
void FieldOwner::deleteField(const QString&) { raise(jet::OperazioneNonValida); }

// ---- DatabaseCore -------------------------------------------------------

void DatabaseCore::ensureOpen() const {
    if (closed || !conn) raise(jet::OggettoNonValido);
}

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
    state.reset();
}

ErrorContext DatabaseCore::context(const QString& sql, const QString& table) const {
    ErrorContext ctx;
    ctx.sql = sql;
    ctx.table = table;
    auto s = state;
    ctx.brokenLink = [s](const QString& name) -> QString {
        if (!s) return QString();
        for (const Link& l : s->links)
            if (l.name.compare(name, Qt::CaseInsensitive) == 0 && l.alias.isEmpty()) return l.path;
        return QString();
    };
    return ctx;
}

namespace {

std::vector<Link> storedLinks(Connection& c) {
    std::vector<Link> found;
    if (!internalTableExists(c)) return found;
    Stmt st(c, "SELECT nome, connessione, origine FROM dao_tabelle WHERE connessione IS NOT NULL AND connessione <> ''",
            {});
    while (sqlite3_step(st) == SQLITE_ROW)
        found.push_back(Link{textColumn(st, 0), textColumn(st, 1), databaseOf(textColumn(st, 1)), textColumn(st, 2), {}});
    return found;
}

void attachLink(Connection& c, ConnectionState& s, Link& l) {
    QString key = passwordOf(l.connect);
    if (key.isEmpty()) key = c.key();
    try {
        l.alias = attachFile(c, s, l.path, key, false);
    } catch (const vb::Errore&) {
        l.alias.clear();  // the table answers 3024 when used
    }
}

}  // namespace

void DatabaseCore::loadLinks(Connection& c, ConnectionState& s) {
    s.dataVersion = c.dataVersion();
    for (Link& l : storedLinks(c)) {
        attachLink(c, s, l);
        s.links.append(l);
    }
}

void DatabaseCore::syncLinks() {
    ensureOpen();
    const qint64 v = conn->dataVersion();
    if (v == state->dataVersion) return;
    state->dataVersion = v;
    std::vector<Link> found = storedLinks(*conn);
    QList<Link> old = state->links;
    auto same = [](const Link& a, const Link& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) == 0 && a.connect == b.connect && a.source == b.source;
    };
    bool changed = found.size() != static_cast<size_t>(old.size());
    for (size_t i = 0; !changed && i < found.size(); ++i) changed = !same(found[i], old[static_cast<int>(i)]);
    if (!changed) return;
    state->links.clear();
    for (Link& l : found) {
        auto kept = std::find_if(old.begin(), old.end(), [&](const Link& o) { return same(o, l); });
        if (kept != old.end() && !kept->alias.isEmpty()) l.alias = kept->alias;
        else if (sqlite3_get_autocommit(conn->handle())) attachLink(*conn, *state, l);
        state->links.append(l);
    }
    for (const Link& o : old)
        if (!o.alias.isEmpty()) detachIfUnused(*conn, *state, o.alias);
    tablesChanged();
}

void DatabaseCore::syncLinks(Connection::VersionRead& read) {
    if (read.value() == state->dataVersion) return;
    read.end();  // attaching and detaching want the file free of readers
    syncLinks();
}

vb::Variant DatabaseCore::maxValue(const QString& table, const QString& column, bool keep) {
    ensureOpen();
    if (keep) {
        if (const Connection::KeptMax* k = conn->keptMax(table, column))
            return k->null ? vb::Variant::null() : vb::Variant(static_cast<long long>(k->value));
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

const Link* DatabaseCore::findLink(const QString& n) const {
    if (!state) return nullptr;
    for (const Link& l : state->links)
        if (l.name.compare(n, Qt::CaseInsensitive) == 0) return &l;
    return nullptr;
}

void DatabaseCore::tablesChanged() {
    conn->schemaChanged();
    tablesGeneration_ = 0;
}

namespace {

// a.compare(b, Qt::CaseInsensitive) < 0, with the ASCII prefix of both
// compared here (table names are ASCII; the rest is Qt's comparison).
bool primaSenzaMaiuscole(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    for (; i < n; ++i) {
        char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        if (x >= 128 || y >= 128) break;
        if (x >= u'A' && x <= u'Z') x += 32;
        if (y >= u'A' && y <= u'Z') y += 32;
        if (x != y) return x < y;
    }
    if (i == n) return a.size() < b.size();
    return QStringView(a).mid(i).compare(QStringView(b).mid(i), Qt::CaseInsensitive) < 0;
}

}  // namespace

const std::vector<TableEntry>& DatabaseCore::tables() {
    syncLinks();
    if (tablesGeneration_ == schemaGeneration() && !tables_.empty()) return tables_;
    tables_.clear();
    QHash<QString, int> attrs;
    if (internalTableExists(*conn)) {
        Stmt st(*conn, "SELECT nome, attributi FROM dao_tabelle WHERE connessione IS NULL OR connessione = ''", {});
        while (sqlite3_step(st) == SQLITE_ROW) attrs.insert(textColumn(st, 0).toLower(), sqlite3_column_int(st, 1));
    }
    {
        Stmt st(*conn, "SELECT name FROM sqlite_master WHERE type = 'table'", {});
        while (sqlite3_step(st) == SQLITE_ROW) {
            TableEntry e;
            e.name = textColumn(st, 0);
            e.attributes = isInternal(e.name) ? dbSystemObject : attrs.value(e.name.toLower());
            tables_.push_back(e);
        }
    }
    for (const Link& l : state->links) tables_.push_back(TableEntry{l.name, dbAttachedTable, l.connect, l.source});
    std::sort(tables_.begin(), tables_.end(), [](const TableEntry& a, const TableEntry& b) {
        return primaSenzaMaiuscole(a.name, b.name);
    });
    tablesGeneration_ = schemaGeneration();
    return tables_;
}

const TableEntry* DatabaseCore::findTable(const QString& n) {
    // The list is sorted without regard to case: the first entry of that name
    // by binary search.
    const std::vector<TableEntry>& all = tables();
    auto it = std::lower_bound(all.begin(), all.end(), n, [](const TableEntry& e, const QString& name) {
        return primaSenzaMaiuscole(e.name, name);
    });
    if (it != all.end() && (it->name == n || it->name.compare(n, Qt::CaseInsensitive) == 0)) return &*it;
    return nullptr;
}

std::shared_ptr<TableInfo> DatabaseCore::localTable(const QString& n) {
    ensureOpen();
    return loadTable(*conn, QString(), n);
}

std::shared_ptr<TableInfo> DatabaseCore::linkTable(const Link& link) {
    if (link.alias.isEmpty()) return nullptr;
    return loadTable(*conn, link.alias, link.source);
}

void DatabaseCore::ensureInternalTable() {
    conn->exec(
        "CREATE TABLE IF NOT EXISTS dao_tabelle (nome TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, "
        "attributi INTEGER NOT NULL DEFAULT 0, connessione TEXT, origine TEXT)");
}

void DatabaseCore::createTable(TableModel model, int attributes) {
    ensureOpen();
    if (model.schema.isEmpty() && findTable(model.name)) raise(jet::TabellaEsistente, model.name);
    conn->exec("SAVEPOINT dao_create");
    try {
        detail::createTable(*conn, model);
        const int kept = attributes & dbHiddenObject;
        if (kept && model.schema.isEmpty()) {
            ensureInternalTable();
            Stmt st(*conn, "INSERT OR REPLACE INTO dao_tabelle (nome, attributi) VALUES (?1, ?2)", {});
            bindText(st, 1, model.name);
            sqlite3_bind_int(st, 2, kept);
            if (int rc = sqlite3_step(st); rc != SQLITE_DONE) raiseSqlite(conn->handle(), rc);
        }
        conn->exec("RELEASE dao_create");
    } catch (...) {
        sqlite3_exec(conn->handle(), "ROLLBACK TO dao_create; RELEASE dao_create", nullptr, nullptr, nullptr);
        tablesChanged();
        throw;
    }
    tablesChanged();
}

void DatabaseCore::appendLink(const QString& n, const QString& connectText, const QString& sourceName) {
    ensureOpen();
    QString source = sourceName.isEmpty() ? n : sourceName;
    if (source.compare(n, Qt::CaseInsensitive) != 0) raise(jet::OperazioneNonValida);
    if (findTable(n)) raise(jet::TabellaEsistente, n);
    if (!sqlite3_get_autocommit(conn->handle())) raise(jet::OperazioneNonValida);
    const QString path = databaseOf(connectText);
    if (path.isEmpty()) raise(jet::PercorsoNonValido, path);
    QString key = passwordOf(connectText);
    if (key.isEmpty()) key = conn->key();
    const QString alias = attachFile(*conn, *state, path, key);
    auto info = loadTable(*conn, alias, source);
    if (!info) {
        detachIfUnused(*conn, *state, alias);
        raise(jet::OggettoNonTrovato, source);
    }
    ensureInternalTable();
    {
        Stmt st(*conn, "INSERT INTO dao_tabelle (nome, attributi, connessione, origine) VALUES (?1, ?2, ?3, ?4)", {});
        bindText(st, 1, n);
        sqlite3_bind_int(st, 2, dbAttachedTable);
        bindText(st, 3, connectText);
        bindText(st, 4, info->model.name);
        if (int rc = sqlite3_step(st); rc != SQLITE_DONE) raiseSqlite(conn->handle(), rc);
    }
    state->links.append(Link{n, connectText, path, info->model.name, alias});
    tablesChanged();
}

void DatabaseCore::dropTable(const QString& n) {
    ensureOpen();
    if (const Link* l = findLink(n)) {
        QString alias = l->alias;
        QString linkName = l->name;
        Stmt st(*conn, "DELETE FROM dao_tabelle WHERE nome = ?1", {});
        bindText(st, 1, linkName);
        if (int rc = sqlite3_step(st); rc != SQLITE_DONE) raiseSqlite(conn->handle(), rc);
        state->links.erase(std::remove_if(state->links.begin(), state->links.end(),
                                          [&](const Link& x) { return x.name.compare(linkName, Qt::CaseInsensitive) == 0; }),
                           state->links.end());
        if (!alias.isEmpty()) detachIfUnused(*conn, *state, alias);
        tablesChanged();
        return;
    }
    auto info = localTable(n);
    if (!info) raise(jet::TabellaInesistente, n);
    conn->exec(QStringLiteral("DROP TABLE %1").arg(quoteName(info->model.name)).toUtf8(), context(QString()));
    if (internalTableExists(*conn)) {
        Stmt st(*conn, "DELETE FROM dao_tabelle WHERE nome = ?1", {});
        bindText(st, 1, info->model.name);
        sqlite3_step(st);
    }
    tablesChanged();
}

void DatabaseCore::renameTable(const QString& from, const QString& to) {
    ensureOpen();
    if (findLink(from)) raise(jet::OperazioneNonValida);
    auto info = localTable(from);
    if (!info) raise(jet::TabellaNonTrovata, from);
    if (to.isEmpty()) raise(jet::ArgomentoNonValido);
    if (from.compare(to, Qt::CaseInsensitive) != 0 && findTable(to)) raise(jet::TabellaEsistente, to);
    conn->exec("SAVEPOINT dao_rename");
    try {
        const QString old = info->model.name;
        if (old.compare(to, Qt::CaseInsensitive) == 0) {
            conn->exec(QStringLiteral("ALTER TABLE %1 RENAME TO \"dao_renaming\"").arg(quoteName(old)).toUtf8());
            conn->exec(QStringLiteral("ALTER TABLE \"dao_renaming\" RENAME TO %1").arg(quoteName(to)).toUtf8());
        } else {
            conn->exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteName(old), quoteName(to)).toUtf8());
        }
        if (internalTableExists(*conn)) {
            Stmt st(*conn, "UPDATE dao_tabelle SET nome = ?2 WHERE nome = ?1", {});
            bindText(st, 1, old);
            bindText(st, 2, to);
            sqlite3_step(st);
        }
        conn->exec("RELEASE dao_rename");
    } catch (...) {
        sqlite3_exec(conn->handle(), "ROLLBACK TO dao_rename; RELEASE dao_rename", nullptr, nullptr, nullptr);
        tablesChanged();
        throw;
    }
    tablesChanged();
}

void DatabaseCore::setAttributes(const QString& table, int attributes) {
    ensureOpen();
    if (!localTable(table)) raise(jet::OperazioneNonValida);
    ensureInternalTable();
    Stmt st(*conn, "INSERT OR REPLACE INTO dao_tabelle (nome, attributi) VALUES (?1, ?2)", {});
    bindText(st, 1, localTable(table)->model.name);
    sqlite3_bind_int(st, 2, attributes & dbHiddenObject);
    if (int rc = sqlite3_step(st); rc != SQLITE_DONE) raiseSqlite(conn->handle(), rc);
    tablesChanged();
}

void DatabaseCore::addColumn(const QString& table, ColumnDef col, QList<IndexDef> indexes) {
    ensureOpen();
    if (findLink(table)) raise(jet::DdlSuCollegata);
    auto info = localTable(table);
    if (!info) raise(jet::TabellaNonTrovata, table);
    if (info->model.columnIndex(col.name) >= 0) raise(jet::CampoEsistente, col.name, info->model.name);
    for (IndexDef& i : indexes) i.columns = QStringList{col.name};
    const bool simple = indexes.isEmpty() && !col.autoIncrement;
    TableModel target = info->model;
    for (ColumnDef& c : target.columns) c.from = c.name;
    col.from.clear();
    target.columns.append(col);
    for (const IndexDef& i : indexes) {
        if (i.primary && target.primaryKey()) raise(jet::ChiavePrimariaEsistente);
        target.indexes.append(i);
    }
    if (simple) {
        conn->exec("SAVEPOINT dao_add");
        try {
            conn->exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteName(info->model.name), columnSql(col)).toUtf8(),
                       context(QString(), info->model.name));
            conn->exec("RELEASE dao_add");
        } catch (...) {
            sqlite3_exec(conn->handle(), "ROLLBACK TO dao_add; RELEASE dao_add", nullptr, nullptr, nullptr);
            tablesChanged();
            throw;
        }
        tablesChanged();
        return;
    }
    rebuildTable(*conn, info->model, target);
    tablesChanged();
}

void DatabaseCore::dropColumn(const QString& table, const QString& column) {
    ensureOpen();
    if (findLink(table)) raise(jet::DdlSuCollegata);
    auto info = localTable(table);
    if (!info) raise(jet::TabellaNonTrovata, table);
    int ci = info->model.columnIndex(column);
    if (ci < 0) raise(jet::CampoInesistente, column, info->model.name);
    for (const IndexDef& i : info->model.indexes)
        for (const QString& c : i.columns)
            if (c.compare(column, Qt::CaseInsensitive) == 0) raise(jet::CampoInIndice);
    if (info->model.columns.size() == 1) raise(jet::OperazioneNonValida);
    TableModel target = info->model;
    for (ColumnDef& c : target.columns) c.from = c.name;
    target.columns.removeAt(ci);
    rebuildTable(*conn, info->model, target);
    tablesChanged();
}

void DatabaseCore::changeColumn(const QString& table, int index, FieldProp prop, const vb::Variant& v) {
    ensureOpen();
    if (findLink(table)) raise(jet::DdlSuCollegata);
    auto info = localTable(table);
    if (!info || index < 0 || index >= info->model.columns.size()) raise(jet::OggettoNonValido);
    TableModel target = info->model;
    for (ColumnDef& c : target.columns) c.from = c.name;
    ColumnDef& col = target.columns[index];
    switch (prop) {
    case FieldProp::Name: {
        QString n = v.toText();
        if (n.isEmpty()) raise(jet::ArgomentoNonValido);
        int other = target.columnIndex(n);
        if (other >= 0 && other != index) raise(jet::CampoDuplicato);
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
            Translation tr = translate(QStringLiteral("SELECT ") + d);
            d = tr.text.mid(7).trimmed();
            if (!(d.startsWith(QLatin1Char('\'')) || d.front().isDigit() || d.startsWith(QLatin1Char('-'))))
                d = QLatin1Char('(') + d + QLatin1Char(')');
        }
        col.defaultSql = d;
        break;
    }
    case FieldProp::Type:
    case FieldProp::Size: raise(jet::OperazioneNonValida);
    }
    rebuildTable(*conn, info->model, target);
    tablesChanged();
}

void DatabaseCore::refreshLink(const QString& n) {
    ensureOpen();
    const Link* l = findLink(n);
    if (!l) raise(jet::OperazioneNonValida);
    if (l->alias.isEmpty()) {
        QString key = passwordOf(l->connect);
        if (key.isEmpty()) key = conn->key();
        QString alias = attachFile(*conn, *state, l->path, key);
        for (Link& x : state->links)
            if (x.path == l->path) x.alias = alias;
    }
    tablesChanged();
    if (!linkTable(*findLink(n))) raise(jet::OggettoNonTrovato, n);
}

// ---- statements ---------------------------------------------------------

PreparedSql& DatabaseCore::prepare(const QString& sql, bool ignoreRefused) {
    ConnectionState& s = *state;
    if (s.preparedGeneration != schemaGeneration()) {
        s.prepared[0].clear();
        s.prepared[1].clear();
        s.preparedGeneration = schemaGeneration();
    }
    auto& cache = s.prepared[ignoreRefused ? 1 : 0];
    auto it = cache.find(sql);
    if (it != cache.end()) return it.value();
    PreparedSql p;
    p.tr = translated(sql, ignoreRefused);
    p.utf8 = p.tr->utf8;
    if (p.tr->kind == StatementKind::Select && p.tr->singleTable) {
        // Prefix LIKEs on the table's text columns get the range an index serves.
        std::shared_ptr<TableInfo> info;
        const QString& schema = p.tr->fromSchema;
        if (schema.isEmpty() || schema.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0) {
            if (const Link* l = findLink(p.tr->fromTable)) info = linkTable(*l);
            else info = loadTable(*conn, QString(), p.tr->fromTable);
        } else {
            info = loadTable(*conn, schema, p.tr->fromTable);
        }
        if (info) {
            const Translation& tr = *p.tr;
            auto isText = [&](const QString& qualifier, const QString& column) {
                if (!qualifier.isEmpty() && qualifier.compare(tr.alias, Qt::CaseInsensitive) != 0 &&
                    qualifier.compare(tr.fromTable, Qt::CaseInsensitive) != 0)
                    return false;
                const int i = info->model.columnIndex(column);
                return i >= 0 && isTextKind(info->model.columns[i].kind);
            };
            const QString text = addPrefixRanges(tr.text, isText);
            if (text != tr.text) {
                auto ranged = std::make_shared<Translation>(tr);
                ranged->text = text;
                ranged->utf8 = text.toUtf8();
                ranged->fromRest = addPrefixRanges(tr.fromRest, isText);
                p.tr = ranged;
                p.utf8 = ranged->utf8;
            }
        }
    }
    if (p.tr->kind == StatementKind::Insert || p.tr->kind == StatementKind::Update) {
        const QString wrapped = wrapWrites(p.tr->text, [this](const QString& schema, const QString& table) {
            QList<QPair<QString, Wrap>> out;
            std::shared_ptr<TableInfo> info;
            if (schema.isEmpty() || schema.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0) {
                if (const Link* l = findLink(table)) info = linkTable(*l);
                else info = loadTable(*conn, QString(), table);
            } else {
                info = loadTable(*conn, schema, table);
            }
            if (info)
                for (const ColumnDef& c : info->model.columns)
                    out.append({c.name, c.kind == Kind::Date ? Wrap::Date : c.kind == Kind::Boolean ? Wrap::Boolean : Wrap::None});
            return out;
        });
        p.utf8 = wrapped.toUtf8();
    }
    if (cache.size() > 2000) cache.clear();  // bounded; a run over a large filing uses a few hundred
    return cache.insert(sql, p).value();
}

void DatabaseCore::execute(const QString& sql, const Params& params, int options) {
    ensureOpen();
    // Any statement may end or open a transaction or write rows in bulk.
    conn->boundary();
    // Without dbFailOnError the engine skips the rows that break a key or a
    // column rule, but a text too long for its column fails the statement. So
    // the statement runs as written first; when a rule other than the length
    // refused a row, it runs again skipping the refused rows (the failed run
    // left nothing behind).
    const bool skipRefused = !(options & dbFailOnError);
    const PreparedSql p = prepare(sql, false);
    const Translation& tr = *p.tr;
    switch (tr.kind) {
    case StatementKind::Empty: raise(jet::IstruzioneNonValida);
    case StatementKind::Select: raise(jet::QuerySelezione);
    case StatementKind::CreateTable:
    case StatementKind::AlterTable:
    case StatementKind::DropTable:
    case StatementKind::CreateIndex:
    case StatementKind::DropIndex: {
        auto keep = p.tr;
        executeDdl(*keep, sql);
        return;
    }
    default: break;
    }
    auto run = [&](const QByteArray& utf8, bool lastTry) -> bool {
        auto fail = [&](int rc) {
            ErrorContext ctx = context(sql, tr.target);
            ctx.translated = QString::fromUtf8(utf8);
            raiseSqlite(conn->handle(), rc, ctx);
        };
        int rc = SQLITE_OK;
        sqlite3_stmt* st = conn->tryAcquire(utf8, &rc);
        if (!st) {
            if (rc == SQLITE_OK) raise(jet::IstruzioneNonValida);
            fail(rc);
        }
        struct Release {
            Connection& c;
            sqlite3_stmt* s;
            bool keep = false;
            ~Release() { c.release(s, keep); }
        } release{*conn, st};
        release.keep = bindParams(st, params);
        rc = sqlite3_step(st);
        while (rc == SQLITE_ROW) rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) {
            const bool tooLong = std::strstr(sqlite3_errmsg(conn->handle()), "dao_len:") != nullptr;
            if (!lastTry && (rc & 0xff) == SQLITE_CONSTRAINT && !tooLong) return false;
            fail(rc);
        }
        changes = sqlite3_changes(conn->handle());
        if (!sqlite3_stmt_readonly(st)) {
            Connection::changed();
            if (tr.kind == StatementKind::Other) tablesChanged();
        }
        return true;
    };
    if (run(p.utf8, !skipRefused)) return;
    const QByteArray skipping = prepare(sql, true).utf8;
    run(skipping, true);
}

void DatabaseCore::executeDdl(const Translation& tr, const QString& sql) {
    if (conn->readOnly()) raise(jet::SolaLettura);
    syncLinks();
    changes = 0;
    QList<Token> ts;
    for (const Token& t : tokenize(sql))
        if (t.type != Token::Space && t.type != Token::Comment && !(t.type == Token::Punct && t.text == QLatin1String(";")))
            ts.push_back(t);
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
                conn->exec(tr.utf8, context(sql));
                tablesChanged();
                return;
            }
        TableModel m = parseCreateTable(sql, true);
        if (!m.schema.isEmpty() && m.schema.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0) m.schema.clear();
        createTable(m, 0);
        return;
    }
    case StatementKind::DropTable: {
        QString n = nameAt(2, jet::SintassiDrop);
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
        for (const IndexDef& x : info->model.indexes)
            if (x.name.compare(idx.name, Qt::CaseInsensitive) == 0) raise(jet::OggettoEsistente, idx.name);
        for (QString& c : idx.columns) c = info->model.columns[info->model.columnIndex(c)].name;
        conn->exec(createIndexSql(info->model, idx).toUtf8(), context(sql));
        tablesChanged();
        return;
    }
    case StatementKind::DropIndex: {
        QString n = nameAt(2, jet::SintassiDrop);
        if (!word(3, "ON")) raise(jet::SintassiDrop);
        QString table = nameAt(4, jet::SintassiDrop);
        if (findLink(table)) raise(jet::DdlSuCollegata);
        auto info = localTable(table);
        if (!info) raise(jet::TabellaNonTrovata, table);
        for (int i = 0; i < info->model.indexes.size(); ++i) {
            const IndexDef& x = info->model.indexes[i];
            if (x.name.compare(n, Qt::CaseInsensitive) != 0) continue;
            if (!x.constraint) {
                conn->exec(QStringLiteral("DROP INDEX %1").arg(quoteName(x.storage)).toUtf8(), context(sql));
                tablesChanged();
                return;
            }
            TableModel target = info->model;
            for (ColumnDef& c : target.columns) c.from = c.name;
            target.indexes.removeAt(i);
            rebuildTable(*conn, info->model, target);
            tablesChanged();
            return;
        }
        raise(jet::IndiceNonTrovato);
    }
    default: break;
    }
    raise(jet::IstruzioneNonValida);
}

}  // namespace dao::detail
