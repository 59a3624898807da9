// The local engine's catalogue and statements: links as attached files,
// tables read from the file's own schema, DDL (rebuilding a table where
// SQLite cannot alter it), and INSERT, UPDATE and DELETE.

#include "platform/dao/Core.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace dao::detail {

namespace {

// Binds every parameter; gives whether the values are small enough to stay
// bound once the statement is given back (see Connection::release).
bool bindParams(sqlite3_stmt* st, const Params& params) {
    // The count is the largest parameter index in the statement, and the list must match it
    // exactly. With three wanted and two given, the error carries 1, the number missing; a longer
    // list is refused as well instead of being cut.
    const int n = sqlite3_bind_parameter_count(st);
    if (params.size() < n) raise(jet::ParametriInsufficienti, QString::number(n - params.size()));
    if (params.size() > n) raise(jet::ArgomentoNonValido);
    // SQLite numbers parameters from 1 while the list starts at 0, hence i + 1.
    for (int i = 0; i < n; ++i) bindVariant(st, i + 1, params[i]);
    return smallParams(params);
}

// Goes by the prefix alone, in any case, so a table called DAO_Something counts as internal too;
// listTables then shows it as a system object whatever attributes are stored for it.
bool isInternal(const QString& name) {
    return name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("dao_"), Qt::CaseInsensitive);
}

// A NULL column gives a null string. The text is asked for before its length, because that call
// settles the UTF-8 form whose bytes are then counted.
QString textColumn(sqlite3_stmt* st, int i) {
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(st, i)) : QString();
}

void bindText(sqlite3_stmt* st, int i, const QString& s) {
    QByteArray u = s.toUtf8();
    // SQLITE_TRANSIENT makes the engine take its own copy: u is gone when this function returns,
    // before the statement is stepped.
    sqlite3_bind_text(st, i, u.constData(), u.size(), SQLITE_TRANSIENT);
}

// A file without links or stored attributes may lack the table, so its readers here ask first; a
// failed step also answers false.
bool internalTableExists(SqliteConnection& c) {
    Stmt st(c, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'dao_tabelle'", {});
    return sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) > 0;
}

// Attaches the file of a link (once per file); gives its schema name. check:
// first open the file on its own, for the precise error of a bad file or key.
QString attachFile(SqliteConnection& c, int& nextAlias, const QString& path, const QString& key, bool check = true) {
    // The absolute path is the key of aliases, so a relative and an absolute spelling of one file
    // share one attachment.
    const QString abs = QFileInfo(path).absoluteFilePath();
    if (auto it = c.aliases.constFind(abs); it != c.aliases.constEnd()) return it.value();
    // A file already attached was answered above and stays usable inside a transaction; only a new
    // attachment is refused there.
    if (!sqlite3_get_autocommit(c.handle())) raise(jet::OperazioneNonValida);
    QFileInfo fi(abs);
    if (!fi.exists()) {
        if (!fi.absoluteDir().exists()) raise(jet::PercorsoNonValido, path);
        raise(jet::FileNonTrovato, path);
    }
    // The file's own checks (key, format, damage) are those of an open.
    if (check) SqliteConnection::open(abs, key, true, false);
    // Taken before ATTACH, so an exclusive holder elsewhere stops the attachment before this
    // handle touches the file.
    if (!c.holdAttached(abs)) raise(jet::AperturaEsclusiva, path);
    // The counter is the connection's own and moves even when the attachment then fails, so a name
    // such as dao_3 is not given out twice.
    const QString alias = QStringLiteral("dao_%1").arg(nextAlias++);
    {
        QFile f(abs);
        // An unencrypted SQLite file begins with these 16 bytes, the closing zero included; the
        // length is spelled out because the literal contains that zero. A file that cannot be
        // opened here counts as not plain.
        bool plain = f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3\0", 16);
        // The schema name can only stand in the text, so it is quoted there; path and key are
        // bound, which spares escaping them and keeps the key out of the statement cache's texts.
        Stmt st(c, QStringLiteral("ATTACH DATABASE ?1 AS %1 KEY ?2").arg(quoteName(alias)).toUtf8(), {});
        bindText(st, 1, abs);
        bindText(st, 2, plain ? QString() : key);
        int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) {
            // raiseSqlite throws, so the lock has to be given up before it.
            c.releaseAttached(abs);
            raiseSqlite(c.handle(), rc);
        }
    }
    // The setting belongs to each attached schema, so every new attachment needs it. Its result is
    // ignored: without it commits are merely slower.
    if (scratchDatabases())
        sqlite3_exec(c.handle(), QStringLiteral("PRAGMA %1.synchronous = OFF").arg(quoteName(alias)).toUtf8().constData(),
                     nullptr, nullptr, nullptr);
    if (!check) {
        // Reopening a link made before: a file that no longer reads is detached.
        int rc = sqlite3_exec(c.handle(), QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(quoteName(alias)).toUtf8().constData(),
                              nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            // No entry in aliases exists yet, so detaching the file and giving up its lock undoes
            // everything done above.
            sqlite3_exec(c.handle(), QStringLiteral("DETACH DATABASE %1").arg(quoteName(alias)).toUtf8().constData(), nullptr,
                         nullptr, nullptr);
            c.releaseAttached(abs);
            raise(jet::DatabaseDanneggiato, path);
        }
    }
    // Recorded only once the file is attached and, for a reopened link, has been read, so a failed
    // attempt leaves no name for a later link to find.
    c.aliases.insert(abs, alias);
    return alias;
}

// Several links may share one attached file. The caller must take its own link out of the
// connection's list first, or that link is found here and keeps the file attached.
void detachIfUnused(SqliteConnection& c, const QString& alias) {
    for (const Link& l : c.links)
        if (l.alias == alias) return;
    // The entry in aliases stays with the file, so a later link to the same path gets the same
    // schema name back.
    if (!sqlite3_get_autocommit(c.handle())) return;  // kept until it can go
    if (sqlite3_exec(c.handle(), QStringLiteral("DETACH DATABASE %1").arg(quoteName(alias)).toUtf8().constData(), nullptr,
                     nullptr, nullptr) == SQLITE_OK) {
        for (auto it = c.aliases.begin(); it != c.aliases.end(); ++it)
            if (it.value() == alias) {
                // Only after a successful DETACH: when it fails, the alias, the lock and the
                // statements all stay as they were, matching the file that is still attached. The
                // lock is released before the erase because it.key() belongs to the entry, and the
                // loop ends there because the erase invalidates the iterator.
                c.forgetStatements();
                c.releaseAttached(it.key());
                c.aliases.erase(it);
                break;
            }
    }
}

// The links come back with an empty alias, to be attached by the caller. The query sets no order,
// and syncLinks compares by position, so a mere change of order counts as a change there.
std::vector<Link> storedLinks(SqliteConnection& c) {
    std::vector<Link> found;
    if (!internalTableExists(c)) return found;
    Stmt st(c, "SELECT nome, connessione, origine FROM dao_tabelle WHERE connessione IS NOT NULL AND connessione <> ''",
            {});
    while (sqlite3_step(st) == SQLITE_ROW)
        found.push_back(Link{textColumn(st, 0), textColumn(st, 1), databaseOf(textColumn(st, 1)), textColumn(st, 2), {}});
    return found;
}

// Used for links already stored. A failure is swallowed here so that one missing or damaged file
// does not keep the others, or the database itself, from opening. A link without a password of its
// own is tried with this connection's key.
void attachLink(SqliteConnection& c, int& nextAlias, Link& l) {
    QString key = passwordOf(l.connect);
    if (key.isEmpty()) key = c.key();
    try {
        l.alias = attachFile(c, nextAlias, l.path, key, false);
    } catch (const vb::Errore&) {
        l.alias.clear();  // the table answers 3024 when used
    }
}

// One table serves both uses: a row with a connection is a link, a row without one holds a local
// table's attributes. The NOCASE primary key makes names differing only in ASCII case the same
// row, which lets INSERT OR REPLACE overwrite it.
void ensureInternalTable(SqliteConnection& c) {
    c.exec(
        "CREATE TABLE IF NOT EXISTS dao_tabelle (nome TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, "
        "attributi INTEGER NOT NULL DEFAULT 0, connessione TEXT, origine TEXT)");
}

}  // namespace

void bindForKind(sqlite3_stmt* st, int index, const vb::Variant& v, Kind kind) {
    // Text meant for a binary column is stored as one byte per character: é becomes the single
    // byte E9, not its two UTF-8 bytes. Characters beyond Latin-1 do not survive this.
    if (kind == Kind::Binary && v.isString()) {
        QByteArray b = v.toString().toLatin1();
        sqlite3_bind_blob(st, index, b.constData(), b.size(), SQLITE_TRANSIENT);
        return;
    }
    bindVariant(st, index, v);
}

// ---- links --------------------------------------------------------------

void SqliteConnection::loadLinks() {
    // The version is read before the rows. If another connection commits in between, the
    // remembered version is the older one and the next syncLinks reads the links again; the other
    // order could miss that commit.
    linksVersion_ = dataVersion();
    for (Link& l : storedLinks(*this)) {
        attachLink(*this, nextAlias_, l);
        links.append(l);
    }
}

// Brings the links in line with what other connections have committed and returns the data version
// they were read at. An unchanged version costs no query of the stored links.
qint64 SqliteConnection::syncLinks(Read* read) {
    if (read) {
        if (read->value() == linksVersion_) return linksVersion_;
        read->end();  // attaching and detaching want the file free of readers
    }
    // Read afresh, since another connection may have committed after the caller's read ended.
    const qint64 v = dataVersion();
    if (v == linksVersion_) return linksVersion_;
    linksVersion_ = v;
    std::vector<Link> found = storedLinks(*this);
    QList<Link> old = links;
    // The name is compared without case, but the connection text and source exactly: a changed
    // password or path makes it a different link that must be attached anew.
    auto same = [](const Link& a, const Link& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) == 0 && a.connect == b.connect && a.source == b.source;
    };
    // The sizes are compared first; the loop runs only when they are equal, which keeps the index
    // into old within range.
    bool changed = found.size() != static_cast<size_t>(old.size());
    for (size_t i = 0; !changed && i < found.size(); ++i) changed = !same(found[i], old[static_cast<int>(i)]);
    if (!changed) return linksVersion_;
    links.clear();
    for (Link& l : found) {
        auto kept = std::find_if(old.begin(), old.end(), [&](const Link& o) { return same(o, l); });
        // A link that was attached keeps its schema. One that is new, or failed before, is
        // attached now, but only outside a transaction; otherwise its alias stays empty and
        // linkTable gives null for it.
        if (kept != old.end() && !kept->alias.isEmpty()) l.alias = kept->alias;
        else if (sqlite3_get_autocommit(db_)) attachLink(*this, nextAlias_, l);
        links.append(l);
    }
    // Runs after the new list is complete, because detachIfUnused searches it. If two old links
    // shared dao_1 and one is gone, the other still holds the file.
    for (const Link& o : old)
        if (!o.alias.isEmpty()) detachIfUnused(*this, o.alias);
    schemaChanged();
    return linksVersion_;
}

// ---- tables -------------------------------------------------------------

void SqliteConnection::listTables(std::vector<TableEntry>& out) {
    // Keyed by lower-cased name, since the case in the stored row may differ from the schema's. A
    // table without a row gets 0.
    QHash<QString, int> attrs;
    if (internalTableExists(*this)) {
        Stmt st(*this, "SELECT nome, attributi FROM dao_tabelle WHERE connessione IS NULL OR connessione = ''", {});
        while (sqlite3_step(st) == SQLITE_ROW) attrs.insert(textColumn(st, 0).toLower(), sqlite3_column_int(st, 1));
    }
    {
        Stmt st(*this, "SELECT name FROM sqlite_master WHERE type = 'table'", {});
        while (sqlite3_step(st) == SQLITE_ROW) {
            TableEntry e;
            e.name = textColumn(st, 0);
            e.attributes = isInternal(e.name) ? dbSystemObject : attrs.value(e.name.toLower());
            out.push_back(e);
        }
    }
    // Links have no entry in this file's sqlite_master, so they are added from the connection's
    // list, including those whose file could not be attached.
    for (const Link& l : links) out.push_back(TableEntry{l.name, dbAttachedTable, l.connect, l.source});
}

// An empty schema name stands for the connection's own file; prepare uses the same convention.
std::shared_ptr<TableInfo> SqliteConnection::localTable(const QString& n) { return loadTable(*this, QString(), n); }

std::shared_ptr<TableInfo> SqliteConnection::linkTable(const Link& link) {
    if (link.alias.isEmpty()) return nullptr;
    return loadTable(*this, link.alias, link.source);
}

void SqliteConnection::createTable(DatabaseCore& db, TableModel model, int attributes) {
    // A savepoint works both inside a caller's transaction and outside one, and makes the table
    // and its attribute row appear together or not at all.
    exec("SAVEPOINT dao_create");
    try {
        // The qualifier is needed: inside this method the plain name would find the member
        // createTable.
        detail::createTable(*this, model);
        // Only the hidden flag is stored, and only for a table of this file; other bits are
        // dropped silently.
        const int kept = attributes & dbHiddenObject;
        if (kept && model.schema.isEmpty()) {
            ensureInternalTable(*this);
            Stmt st(*this, "INSERT OR REPLACE INTO dao_tabelle (nome, attributi) VALUES (?1, ?2)", {});
            bindText(st, 1, model.name);
            sqlite3_bind_int(st, 2, kept);
            if (int rc = sqlite3_step(st); rc != SQLITE_DONE) raiseSqlite(db_, rc);
        }
        exec("RELEASE dao_create");
    } catch (...) {
        // ROLLBACK TO leaves the savepoint itself open, so it must be released too. The plain
        // engine call is used because exec raises on failure, and a second error would replace the
        // one being passed on.
        sqlite3_exec(db_, "ROLLBACK TO dao_create; RELEASE dao_create", nullptr, nullptr, nullptr);
        schemaChanged();
        throw;
    }
    schemaChanged();
}

void SqliteConnection::createTableAs(DatabaseCore& db, const Translation& tr, const QString& sql) {
    // The engine runs the translated text, while the error context carries the SQL as the caller
    // wrote it.
    exec(tr.utf8, db.context(sql));
    schemaChanged();
}

void SqliteConnection::appendLink(DatabaseCore& db, const QString& n, const QString& connectText, const QString& source) {
    if (!sqlite3_get_autocommit(db_)) raise(jet::OperazioneNonValida);
    const QString path = databaseOf(connectText);
    if (path.isEmpty()) raise(jet::PercorsoNonValido, path);
    QString key = passwordOf(connectText);
    if (key.isEmpty()) key = key_;
    // Here the file is first opened on its own, so a wrong key or damaged file reaches the caller
    // as its own error, unlike in attachLink.
    const QString alias = attachFile(*this, nextAlias_, path, key);
    auto info = loadTable(*this, alias, source);
    if (!info) {
        // The new link is not in the list yet, so the file is detached again unless an older link
        // uses it.
        detachIfUnused(*this, alias);
        raise(jet::OggettoNonTrovato, source);
    }
    ensureInternalTable(*this);
    {
        Stmt st(*this, "INSERT INTO dao_tabelle (nome, attributi, connessione, origine) VALUES (?1, ?2, ?3, ?4)", {});
        bindText(st, 1, n);
        sqlite3_bind_int(st, 2, dbAttachedTable);
        bindText(st, 3, connectText);
        // The source is stored with the spelling found in the other file's schema, not the one the
        // caller typed.
        bindText(st, 4, info->model.name);
        if (int rc = sqlite3_step(st); rc != SQLITE_DONE) raiseSqlite(db_, rc);
    }
    // Added only after the row is stored, so a failed INSERT leaves no link in memory that the
    // file does not know.
    links.append(Link{n, connectText, path, info->model.name, alias});
    schemaChanged();
}

void SqliteConnection::dropTable(DatabaseCore& db, const QString& n) {
    // Links are looked up first. Dropping one removes its row and its entry in memory; the table
    // in the other file is left alone.
    if (const Link* l = db.findLink(n)) {
        // Copied because l points into the list from which the entry is erased below.
        QString alias = l->alias;
        QString linkName = l->name;
        Stmt st(*this, "DELETE FROM dao_tabelle WHERE nome = ?1", {});
        bindText(st, 1, linkName);
        if (int rc = sqlite3_step(st); rc != SQLITE_DONE) raiseSqlite(db_, rc);
        links.erase(std::remove_if(links.begin(), links.end(),
                                   [&](const Link& x) { return x.name.compare(linkName, Qt::CaseInsensitive) == 0; }),
                    links.end());
        if (!alias.isEmpty()) detachIfUnused(*this, alias);
        schemaChanged();
        return;
    }
    auto info = localTable(n);
    if (!info) raise(jet::TabellaInesistente, n);
    exec(QStringLiteral("DROP TABLE %1").arg(quoteName(info->model.name)).toUtf8(), db.context(QString()));
    // The attribute row goes too, or a new table of the same name would inherit the hidden flag.
    if (internalTableExists(*this)) {
        Stmt st(*this, "DELETE FROM dao_tabelle WHERE nome = ?1", {});
        bindText(st, 1, info->model.name);
        sqlite3_step(st);
    }
    schemaChanged();
}

void SqliteConnection::renameTable(DatabaseCore& db, const QString& from, const QString& to) {
    auto info = localTable(from);
    exec("SAVEPOINT dao_rename");
    try {
        const QString old = info->model.name;
        // SQLite compares table names without ASCII case, so renaming Clienti to CLIENTI directly
        // fails as a name already taken. The detour through a third name avoids that, and the
        // savepoint keeps the table from being stranded under it.
        if (old.compare(to, Qt::CaseInsensitive) == 0) {
            exec(QStringLiteral("ALTER TABLE %1 RENAME TO \"dao_renaming\"").arg(quoteName(old)).toUtf8());
            exec(QStringLiteral("ALTER TABLE \"dao_renaming\" RENAME TO %1").arg(quoteName(to)).toUtf8());
        } else {
            exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteName(old), quoteName(to)).toUtf8());
        }
        // Attributes are found by table name, so the row has to follow the rename.
        if (internalTableExists(*this)) {
            Stmt st(*this, "UPDATE dao_tabelle SET nome = ?2 WHERE nome = ?1", {});
            bindText(st, 1, old);
            bindText(st, 2, to);
            sqlite3_step(st);
        }
        exec("RELEASE dao_rename");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK TO dao_rename; RELEASE dao_rename", nullptr, nullptr, nullptr);
        schemaChanged();
        throw;
    }
    schemaChanged();
}

void SqliteConnection::setAttributes(DatabaseCore& db, const QString& table, int attributes) {
    ensureInternalTable(*this);
    // REPLACE writes a whole new row with no connection, which is right only for a local table. A
    // call without the hidden flag stores 0, which also unhides the table.
    Stmt st(*this, "INSERT OR REPLACE INTO dao_tabelle (nome, attributi) VALUES (?1, ?2)", {});
    bindText(st, 1, localTable(table)->model.name);
    sqlite3_bind_int(st, 2, attributes & dbHiddenObject);
    if (int rc = sqlite3_step(st); rc != SQLITE_DONE) raiseSqlite(db_, rc);
    schemaChanged();
}

void SqliteConnection::addColumn(DatabaseCore& db, const TableInfo& info, const ColumnDef& col, const TableModel& target,
                                 bool simple) {
    // The caller decides whether ALTER TABLE ADD COLUMN can express the new column; otherwise the
    // table is rebuilt to the target model.
    if (simple) {
        exec("SAVEPOINT dao_add");
        try {
            exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteName(info.model.name), columnSql(col)).toUtf8(),
                 db.context(QString(), info.model.name));
            exec("RELEASE dao_add");
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK TO dao_add; RELEASE dao_add", nullptr, nullptr, nullptr);
            schemaChanged();
            throw;
        }
        schemaChanged();
        return;
    }
    rebuildTable(*this, info.model, target);
    schemaChanged();
}

void SqliteConnection::alterTable(DatabaseCore& db, const TableModel& old, const TableModel& target) {
    rebuildTable(*this, old, target);
    schemaChanged();
}

void SqliteConnection::createIndex(DatabaseCore& db, const TableModel& table, const IndexDef& index, const QString& sql) {
    exec(createIndexSql(table, index).toUtf8(), db.context(sql));
    schemaChanged();
}

void SqliteConnection::dropIndex(DatabaseCore& db, const TableModel& table, const IndexDef& index, const QString& sql) {
    // An index made by a constraint belongs to the table's definition and SQLite refuses to DROP
    // it, so that case goes on to rebuild the table without it.
    if (!index.constraint) {
        exec(QStringLiteral("DROP INDEX %1").arg(quoteName(index.storage)).toUtf8(), db.context(sql));
        schemaChanged();
        return;
    }
    TableModel target = table;
    // The columns themselves do not change, so each new column names itself as its origin.
    for (ColumnDef& c : target.columns) c.from = c.name;
    for (int i = 0; i < target.indexes.size(); ++i)
        if (target.indexes[i].name.compare(index.name, Qt::CaseInsensitive) == 0) {
            target.indexes.removeAt(i);
            break;
        }
    rebuildTable(*this, table, target);
    schemaChanged();
}

void SqliteConnection::refreshLink(DatabaseCore& db, const QString& n) {
    const Link* l = db.findLink(n);
    if (!l) raise(jet::OperazioneNonValida);
    // A link already attached is not attached again; only its source table is checked below.
    if (l->alias.isEmpty()) {
        QString key = passwordOf(l->connect);
        if (key.isEmpty()) key = key_;
        QString alias = attachFile(*this, nextAlias_, l->path, key);
        // Copied because l points into the list that the loop writes to. The loop repairs every
        // link with this path, not just the one asked for.
        const QString path = l->path;
        for (Link& x : links)
            if (x.path == path) x.alias = alias;
    }
    schemaChanged();
    // The file may open and still lack the source table, so a successful attachment alone does not
    // make the link good.
    if (!linkTable(*db.findLink(n))) raise(jet::OggettoNonTrovato, n);
}

// ---- statements ---------------------------------------------------------

PreparedSql& SqliteConnection::prepare(const QString& sql, bool ignoreRefused) {
    // Translations depend on the tables and links as they were, so both caches are dropped when
    // the schema generation has moved.
    if (preparedGeneration_ != schemaGeneration()) {
        prepared_[0].clear();
        prepared_[1].clear();
        preparedGeneration_ = schemaGeneration();
    }
    // One SQL text has two mappings, as written and skipping refused rows, so each has its own
    // cache.
    auto& cache = prepared_[ignoreRefused ? 1 : 0];
    auto it = cache.find(sql);
    if (it != cache.end()) return it.value();
    PreparedSql p;
    p.tr = translatedSql(sql, ignoreRefused);
    p.utf8 = p.tr->utf8;
    if (p.tr->kind == StatementKind::Select && p.tr->singleTable) {
        // Prefix LIKEs on the table's text columns get the range an index serves.
        std::shared_ptr<TableInfo> info;
        const QString& schema = p.tr->fromSchema;
        // A link's name wins over a local table's, as in dropTable. An explicit schema other than
        // main is looked up directly.
        if (schema.isEmpty() || schema.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0) {
            if (const Link* l = findLinkOf(links, p.tr->fromTable)) info = linkTable(*l);
            else info = loadTable(*this, QString(), p.tr->fromTable);
        } else {
            info = loadTable(*this, schema, p.tr->fromTable);
        }
        if (info) {
            const Translation& tr = *p.tr;
            auto isText = [&](const QString& qualifier, const QString& column) {
                // With a single table in the statement, an unqualified column must be its own; a
                // qualifier has to match the alias or table name. Anything unknown is treated as
                // not text, so its LIKE stays untouched.
                if (!qualifier.isEmpty() && qualifier.compare(tr.alias, Qt::CaseInsensitive) != 0 &&
                    qualifier.compare(tr.fromTable, Qt::CaseInsensitive) != 0)
                    return false;
                const int i = info->model.columnIndex(column);
                return i >= 0 && isTextKind(info->model.columns[i].kind);
            };
            const QString text = addPrefixRanges(tr.text, isText);
            if (text != tr.text) {
                // The translation is shared and const, so a changed copy is made. p.tr is replaced
                // last, because tr refers to the object it held until then.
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
        // Only utf8 receives the wrapped text; p.tr->text and p.tr->utf8 keep the unwrapped one.
        // Writes must therefore run p.utf8, or dates and Booleans reach the file unconverted.
        const QString wrapped = wrapWrites(p.tr->text, [this](const QString& schema, const QString& table) {
            QList<QPair<QString, Wrap>> out;
            std::shared_ptr<TableInfo> info;
            if (schema.isEmpty() || schema.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0) {
                if (const Link* l = findLinkOf(links, table)) info = linkTable(*l);
                else info = loadTable(*this, QString(), table);
            } else {
                info = loadTable(*this, schema, table);
            }
            // Every column is listed, those needing no conversion as Wrap::None. An unknown table
            // gives an empty list, leaving the engine to report it when the statement is prepared.
            if (info)
                for (const ColumnDef& c : info->model.columns)
                    out.append({c.name, c.kind == Kind::Date ? Wrap::Date : c.kind == Kind::Boolean ? Wrap::Boolean : Wrap::None});
            return out;
        });
        p.utf8 = wrapped.toUtf8();
    }
    if (cache.size() > 2000) cache.clear();  // bounded; a run over a large filing uses a few hundred
    // The reference points into the hash and holds only until the next prepare, which may insert
    // or clear.
    return cache.insert(sql, p).value();
}

long SqliteConnection::execute(DatabaseCore& db, const QString& sql, const Params& params, int options) {
    // Without dbFailOnError the engine skips the rows that break a key or a
    // column rule, but a text too long for its column fails the statement. So
    // the statement runs as written first; when a rule other than the length
    // refused a row, it runs again skipping the refused rows (the failed run
    // left nothing behind).
    const bool skipRefused = !(options & dbFailOnError);
    // A copy, not the reference prepare returns: the second prepare at the end may move or clear
    // the cache while tr is still in use.
    const PreparedSql p = prepare(sql, false);
    const Translation& tr = *p.tr;
    long changes = 0;
    // Gives false only when a row was refused and another try is allowed; every other failure
    // raises.
    auto run = [&](const QByteArray& utf8, bool lastTry) -> bool {
        auto fail = [&](int rc) {
            ErrorContext ctx = db.context(sql, tr.target);
            ctx.translated = QString::fromUtf8(utf8);
            raiseSqlite(db_, rc, ctx);
        };
        int rc = SQLITE_OK;
        sqlite3_stmt* st = tryAcquire(utf8, &rc);
        if (!st) {
            // No statement and no error code means the text held nothing to run, such as blanks or
            // only a comment.
            if (rc == SQLITE_OK) raise(jet::IstruzioneNonValida);
            fail(rc);
        }
        // Gives the statement back on every way out, exceptions included. keep stays false until
        // all values are bound, so a list of the wrong length leaves no bindings behind.
        struct Release {
            SqliteConnection& c;
            sqlite3_stmt* s;
            bool keep = false;
            ~Release() { c.release(s, keep); }
        } release{*this, st};
        release.keep = bindParams(st, params);
        // Rows a statement returns are stepped over and discarded; it has done its work only at
        // SQLITE_DONE.
        rc = sqlite3_step(st);
        while (rc == SQLITE_ROW) rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) {
            // Read straight after the failing step, before another call on the handle can replace
            // the message.
            const bool tooLong = std::strstr(sqlite3_errmsg(db_), "dao_len:") != nullptr;
            // The low byte is the primary code: a unique violation may arrive as 2067, and 2067 &
            // 0xff is 19, SQLITE_CONSTRAINT.
            if (!lastTry && (rc & 0xff) == SQLITE_CONSTRAINT && !tooLong) return false;
            fail(rc);
        }
        changes = sqlite3_changes(db_);
        if (!sqlite3_stmt_readonly(st)) {
            Connection::changed();
            // Whatever is not a recognised kind may be DDL, so it counts as a schema change.
            if (tr.kind == StatementKind::Other) schemaChanged();
        }
        return true;
    };
    // With dbFailOnError the first run is also the last. Without it, inserting ten rows of which
    // two repeat a key fails and is undone, then the second run inserts eight and changes is 8.
    if (run(p.utf8, !skipRefused)) return changes;
    const QByteArray skipping = prepare(sql, true).utf8;
    run(skipping, true);
    return changes;
}

}  // namespace dao::detail
