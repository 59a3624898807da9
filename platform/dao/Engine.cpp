/*
 * Opens, creates, compacts and closes databases, and carries transactions across them. A workspace
 * finds or makes a connection for a path, wraps it in a DatabaseCore that keeps it alive, and
 * hands out a Database that passes calls on to that core. The workspace holds weak references
 * only, yet its transaction level is applied to the connections still living, and a new connection
 * is brought up to that level. Server-only calls find their engine by a cast to PgConnection; with
 * a local file they raise, do nothing or give a neutral answer. The schema and write counters are
 * shared by the whole process, so connections learn of each other's changes. Compaction works on a
 * checked copy and needs the source to itself.
 */
#include "platform/dao/Core.h"
#include "platform/dao/Pg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

namespace dao {

using namespace detail;

// Both containers hold weak pointers: a workspace does not keep a database or connection open, so
// entries may have expired and must be locked before use.
struct Workspace::State {
    QString name;
    // The number of beginTrans calls not yet ended by commitTrans or rollback; 0 means no
    // transaction.
    int level = 0;
    bool closed = false;
    bool isDefault = false;
    std::vector<std::weak_ptr<DatabaseCore>> databases;
    QHash<QString, std::weak_ptr<Connection>> connections;  // absolute path -> connection of this workspace

    // The returned shared pointers keep the connections alive while the caller walks them, even if
    // a database goes away meanwhile. Expired entries are passed over but stay in the map.
    std::vector<std::shared_ptr<Connection>> liveConnections() {
        std::vector<std::shared_ptr<Connection>> out;
        for (auto& s : connections)
            if (auto c = s.lock()) out.push_back(c);
        return out;
    }
};

// ---- Connection ---------------------------------------------------------

quint64& detail::schemaGeneration() {
    // One counter for the process, given by reference so that schemaChanged can raise it. A
    // connection whose schemaGeneration_ differs from it holds table descriptions that may be out
    // of date.
    static quint64 g = 1;
    return g;
}

namespace {
// Raised by changed() and read by stamp(). It belongs to no single connection, so a write through
// one alters the stamp the others see.
quint64 writesMade = 1;
}

// Two equal stamps mean that changed() was not called between them; the difference between two
// stamps says nothing of how many rows were written.
quint64 detail::Connection::stamp() { return writesMade; }
void detail::Connection::changed() { ++writesMade; }

// Drops the whole cache when the schema has changed anywhere in the process. With two connections
// at generation 4, a schemaChanged on the first makes it 5; the second finds 4 here, empties its
// tables and notes 5. A table not cached gives an empty pointer, and the caller must then build
// the description and pass it to cacheTable.
std::shared_ptr<TableInfo> detail::Connection::cachedTable(const QString& key) {
    if (schemaGeneration_ != schemaGeneration()) {
        tables_.clear();
        schemaGeneration_ = schemaGeneration();
    }
    return tables_.value(key);
}

// The generation is compared here too: otherwise a fresh entry would be filed under the old
// number, and the next cachedTable would throw it away with the stale ones.
void detail::Connection::cacheTable(const QString& key, std::shared_ptr<TableInfo> info) {
    if (schemaGeneration_ != schemaGeneration()) {
        tables_.clear();
        schemaGeneration_ = schemaGeneration();
    }
    tables_.insert(key, std::move(info));
}

// Empties this connection's cache at once; the others empty theirs at their next cachedTable or
// cacheTable, when they see the new generation. It also counts as a write, so stamps taken earlier
// no longer match.
void detail::Connection::schemaChanged() {
    boundary();
    ++schemaGeneration();
    changed();
    tables_.clear();
}

// The file's content decides the engine, not its name. A file that is missing or can't be read is
// no descriptor and so takes the SQLite way. The key serves only SQLite; a server's password comes
// through serverPassword.
std::shared_ptr<Connection> detail::openConnection(const QString& path, const QString& key, bool readOnly, bool exclusive) {
    if (isServerDescriptor(path)) return PgConnection::open(path, readOnly, exclusive);
    auto c = SqliteConnection::open(path, key, readOnly, exclusive);
    c->loadLinks();
    return c;
}

// The level goes only to the server engine. For a local file the table dao_tabelle is part of
// creation: if it can't be made, the new file is removed and the error goes on to the caller.
std::shared_ptr<Connection> detail::createConnection(const QString& path, const QString& key, int level) {
    if (isServerDescriptor(path)) return PgConnection::create(path, level);
    auto conn = SqliteConnection::create(path, key);
    try {
        conn->exec(
            "CREATE TABLE dao_tabelle (nome TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, "
            "attributi INTEGER NOT NULL DEFAULT 0, connessione TEXT, origine TEXT)");
    } catch (...) {
        // The path is copied first because it comes from conn, which is let go before the file is
        // removed.
        QString p = conn->path();
        conn.reset();
        QFile::remove(p);
        throw;
    }
    return conn;
}

// ---- Database -----------------------------------------------------------

Database::Database(std::shared_ptr<DatabaseCore> core) : core_(std::move(core)), tableDefs_(core_.get()) {}

// Runs after an explicit close() as well, so DatabaseCore::close must bear a second call. The core
// is empty only when it was moved away.
Database::~Database() {
    if (core_) core_->close();
}

QString Database::name() const { return core_->name; }
QString Database::connect() const { return core_->connect; }

bool Database::updatable() const {
    core_->ensureOpen();
    return !core_->conn->readOnly();
}

RecordsetPtr Database::openRecordset(const QString& source, RecordsetTypeEnum type, int options) {
    return Access::recordset(core_->openRecordset(source, dao::Params(), type, options));
}

RecordsetPtr Database::openRecordset(const QString& source, const Params& params, RecordsetTypeEnum type, int options) {
    return Access::recordset(core_->openRecordset(source, params, type, options));
}

void Database::execute(const QString& sql, RecordsetOptionEnum options) { core_->execute(sql, {}, options); }

void Database::execute(const QString& sql, const Params& params, RecordsetOptionEnum options) {
    core_->execute(sql, params, options);
}

// A negative held count marks a statement not yet sent, so asking for the count can itself send
// it: with -1 held, sendHeld runs, and if the server then reports 3 rows, 3 is returned.
long Database::recordsAffected() const {
    // A statement held back tells its count once it is sent.
    if (core_->heldChanges && *core_->heldChanges < 0)
        if (auto* pg = dynamic_cast<detail::PgConnection*>(core_->conn.get())) pg->sendHeld();
    // The held count is read again because sendHeld may have filled it in; with none, the count of
    // the core's last direct statement is used.
    return core_->heldChanges && *core_->heldChanges >= 0 ? *core_->heldChanges : core_->changes;
}

vb::Variant Database::maxValue(const QString& table, const QString& column, bool keep) {
    return core_->maxValue(table, column, keep);
}

TableDefs& Database::tableDefs() {
    core_->ensureOpen();
    return tableDefs_;
}

// Only fills in a description in memory: nothing is run on the database here, and the name is not
// checked against existing tables.
TableDefPtr Database::createTableDef(const QString& name, int attributes, const QString& sourceTableName,
                                     const QString& connect) {
    core_->ensureOpen();
    auto t = std::make_shared<TableDefCore>();
    t->db = core_;
    t->name = name;
    t->attributes = attributes;
    t->source = sourceTableName;
    t->connect = connect;
    return Access::tableDef(t);
}

void Database::close() {
    core_->ensureOpen();
    core_->close();
}

bool Database::isOpen() const { return !core_->closed; }

bool Database::onServer() const {
    core_->ensureOpen();
    return core_->conn->engine() == EngineKind::Server;
}

vb::Variant Database::sessionValue(const QString& sql, const Params& params) {
    core_->ensureOpen();
    return core_->conn->sessionValue(sql, params);
}

void Database::askLater(const QString& sql, const Params& params,
                        std::function<void(const vb::Variant& value, const vb::Errore* error)> answered) {
    core_->ensureOpen();
    if (auto* pg = dynamic_cast<detail::PgConnection*>(core_->conn.get())) {
        pg->askLater(sql, params, std::move(answered));
        return;
    }
    // A local file answers at once.
    std::optional<vb::Errore> error;
    // Stays Null when the question fails, so the callback must look at error before it trusts
    // value. Only vb::Errore is turned into an answer; another exception leaves this call
    // directly.
    vb::Variant value = vb::Variant::null();
    try {
        value = core_->conn->sessionValue(sql, params);
    } catch (const vb::Errore& e) {
        error = e;
    }
    // The lambda owns copies of value and error, since the locals here may be gone when it runs.
    // The error pointer leads into that copy and is good only during the callback.
    detail::whenIdle(nullptr, false, [answered = std::move(answered), value, error] { answered(value, error ? &*error : nullptr); });
}

namespace {
// The server engine of a database, with the names of a table and a column
// of its schema as it has them.
detail::PgConnection& serverColumn(detail::DatabaseCore& core, const QString& table, const QString& column, QString* t, QString* c) {
    core.ensureOpen();
    auto* pg = dynamic_cast<detail::PgConnection*>(core.conn.get());
    // Hence newKey, claimValue and claimFirstValue raise NonSupportata on a local file, whereas
    // keepValue, holdInserts and readTogether quietly do nothing there.
    if (!pg) detail::raise(detail::jet::NonSupportata);
    const detail::TableEntry* e = core.findTable(table);
    if (!e) detail::raise(detail::jet::TabellaNonTrovata, table);
    const int i = core.tableDef(*e)->fields().indexOf(column);
    if (i < 0) detail::raise(detail::jet::ParametriInsufficienti, column);
    *t = e->name;
    *c = core.tableDef(*e)->fields()[i].name();
    // Borrowed from core.conn: the reference is good only while the core keeps this connection.
    return *pg;
}
}  // namespace

qint64 Database::newKey(const QString& table, const QString& column) {
    QString t, c;
    detail::PgConnection& pg = serverColumn(*core_, table, column, &t, &c);
    return pg.newKey(t, c);
}

void Database::keysAhead(const QString& table, const QString& column, int count) {
    core_->ensureOpen();
    auto* pg = dynamic_cast<detail::PgConnection*>(core_->conn.get());
    // Asking ahead is optional, so a local file or a missing transaction ends the call quietly.
    // This must stay before serverColumn, which raises for a local file.
    if (!pg || !pg->inTransaction()) return;
    // An empty column asks for the table alone, so no column is looked up and the empty name is
    // passed on.
    if (column.isEmpty()) {
        const detail::TableEntry* e = core_->findTable(table);
        if (!e) detail::raise(detail::jet::TabellaNonTrovata, table);
        pg->keysAhead(detail::PgConnection::physical(e->name), QString(), count);
        return;
    }
    QString t, c;
    serverColumn(*core_, table, column, &t, &c);
    pg->keysAhead(t, c, count);
}

bool Database::claimValue(const QString& kind, const QString& value, const QString& table, const QString& column) {
    QString t, c;
    detail::PgConnection& pg = serverColumn(*core_, table, column, &t, &c);
    return pg.claimValue(kind, value, t, c);
}

int Database::claimFirstValue(const QString& kind, const QStringList& values, const QString& table, const QString& column) {
    QString t, c;
    detail::PgConnection& pg = serverColumn(*core_, table, column, &t, &c);
    return pg.claimFirst(kind, values, t, c);
}

void Database::keepValue(const QString& kind, const QString& value) {
    core_->ensureOpen();
    if (auto* pg = dynamic_cast<detail::PgConnection*>(core_->conn.get())) pg->keepValue(kind, value);
}

void Database::holdInserts(bool on) {
    core_->ensureOpen();
    if (auto* pg = dynamic_cast<detail::PgConnection*>(core_->conn.get())) pg->holdInserts(on);
}

// 0 tells the caller that the database is a local file with no server process behind it.
int Database::serverProcess() {
    core_->ensureOpen();
    auto* pg = dynamic_cast<detail::PgConnection*>(core_->conn.get());
    return pg ? pg->serverProcess() : 0;
}

bool Database::sessionBeganAs(const QString& name) {
    core_->ensureOpen();
    auto* pg = dynamic_cast<detail::PgConnection*>(core_->conn.get());
    return pg && pg->beganAs(name);
}

std::optional<vb::Variant> Database::takeSessionStartAnswer(const QString& sql) {
    core_->ensureOpen();
    auto* pg = dynamic_cast<detail::PgConnection*>(core_->conn.get());
    return pg ? pg->takeStartAnswer(sql) : std::nullopt;
}

// The condition must give a true value. On a local file it is settled before this returns; on the
// server PgConnection takes over both the question and the callback.
void Database::requireWithBegin(const QString& sql, const Params& params, std::function<void()> refused) {
    core_->ensureOpen();
    if (auto* pg = dynamic_cast<detail::PgConnection*>(core_->conn.get())) {
        pg->requireWithBegin(sql, params, std::move(refused));
        return;
    }
    // A local file: asked at once.
    const vb::Variant v = core_->conn->sessionValue(sql, params);
    // No answer counts as a refusal, just like false. When refused is given and returns without
    // raising, this call returns normally too, so a callback meant to stop the caller has to
    // raise.
    if (v.isNull() || v.isEmpty() || !v.toBool()) {
        if (!refused) detail::raise(detail::jet::ErroreMotore);
        refused();
    }
}

void Database::readTogether(const std::vector<std::pair<QString, Params>>& queries,
                            const std::vector<std::pair<QString, Params>>& toWrite) {
    core_->ensureOpen();
    if (auto* pg = dynamic_cast<detail::PgConnection*>(core_->conn.get())) pg->readTogether(*core_, queries, toWrite);
}

// ---- Workspace ----------------------------------------------------------

Workspace::Workspace(const QString& name) : state_(std::make_unique<State>()) { state_->name = name; }

// Database objects may outlive the workspace; their cores are closed here, and isOpen() then
// answers false.
Workspace::~Workspace() {
    for (auto& w : state_->databases)
        if (auto d = w.lock()) d->close();
}

QString Workspace::name() const { return state_->name; }

DatabasePtr Workspace::openDatabase(const QString& name, const QString& connect) {
    return openDatabase(name, false, false, connect);
}

// Refuses first, then shares or opens. The check covers every workspace of the process, this one
// included: an exclusive opening needs the path to be open nowhere, and an ordinary one needs
// nobody to hold it exclusively.
DatabasePtr Workspace::openDatabase(const QString& name, bool exclusive, bool readOnly, const QString& connect) {
    if (state_->closed) raise(jet::OggettoNonValido);
    const QString key = passwordOf(connect);
    // An empty name stays empty, as Qt defines no absolute path for it, and it skips the check for
    // other users.
    const QString abs = name.isEmpty() ? name : QFileInfo(name).absoluteFilePath();
    bool otherExclusive = false;
    if (!abs.isEmpty() && isOpenInProcess(abs, &otherExclusive)) {
        if (exclusive) raise(jet::FileInUso, name);
        if (otherExclusive) raise(jet::AperturaEsclusiva, name);
    }
    std::shared_ptr<Connection> conn;
    auto it = state_->connections.find(abs);
    if (it != state_->connections.end()) {
        // An entry whose databases are all gone locks to null, and a new connection is then
        // opened. A connection without a key of its own is shared whatever key the caller gives.
        conn = it->lock();
        // Shared only when opened the same way with the same key.
        if (conn && (conn->readOnly() != readOnly || (!conn->key().isEmpty() && conn->key() != key))) conn.reset();
    }
    if (!conn) {
        conn = openConnection(name, key, readOnly, exclusive);
        // A database opened inside a transaction must join it: at level 2 the new connection is
        // brought to 2. Left at 0, it would be skipped by commitTrans and rollback, and its writes
        // would not belong to the transaction.
        conn->beginLevels(state_->level);
        state_->connections.insert(abs, conn);
    }
    // From here on the core is what keeps the connection alive, since the map holds it weakly.
    auto core = std::make_shared<DatabaseCore>(conn, abs, connect);
    state_->databases.push_back(core);
    return Access::database(core);
}

DatabasePtr Workspace::createDatabase(const QString& name, const QString& locale) {
    return Access::createDatabase(*this, name, locale, false);
}

// inTransaction only decides which level the server engine is told at creation; the connection
// joins the workspace's level in both cases. For a local file dao_tabelle is made before
// beginLevels, so a later rollback does not undo it.
DatabasePtr detail::Access::createDatabase(Workspace& w, const QString& name, const QString& locale, bool inTransaction) {
    auto& state_ = w.state_;
    if (state_->closed) raise(jet::OggettoNonValido);
    const QString key = passwordOf(locale);
    auto conn = createConnection(name, key, inTransaction ? state_->level : 0);
    conn->beginLevels(state_->level);
    // The connection's own path is the map's key, the same text that isOpenInProcess compares.
    const QString abs = conn->path();
    state_->connections.insert(abs, conn);
    auto core = std::make_shared<DatabaseCore>(conn, abs, locale);
    state_->databases.push_back(core);
    return Access::database(core);
}

// The new level is stored last: if a connection raises, the workspace still counts the old one.
// With no connection open the level rises all the same, and databases opened later join it.
void Workspace::beginTrans() {
    if (state_->closed) raise(jet::OggettoNonValido);
    const int level = state_->level + 1;
    for (auto& c : state_->liveConnections()) c->beginLevels(level);
    state_->level = level;
}

// Ends the innermost level only: at level 2 the connections commit level 2 and the workspace goes
// to 1, where the outer transaction is still open.
void Workspace::commitTrans() {
    if (state_->level == 0) raise(jet::TransazioneNonIniziata);
    const int level = state_->level;
    for (auto& c : state_->liveConnections()) {
        // A connection already below this level has nothing left to commit at it.
        if (c->transactionLevel < level) continue;
        c->commitLevel(level);
    }
    // Lowered only after the loop, so when a commit raises the level still stands and rollback()
    // can be called for it.
    state_->level = level - 1;
    Connection::changed();  // another workspace may now see these rows
}

// Undoes the innermost level only, with the same walk as commitTrans; from level 2 the workspace
// returns to 1.
void Workspace::rollback() {
    if (state_->level == 0) raise(jet::TransazioneNonIniziata);
    const int level = state_->level;
    for (auto& c : state_->liveConnections()) {
        if (c->transactionLevel < level) continue;
        c->rollbackLevel(level);
    }
    state_->level = level - 1;
}

// Closes the databases whoever still holds them, then forgets the connections and the transaction
// level. It commits nothing itself, so work to be kept needs commitTrans first.
void Workspace::close() {
    for (auto& w : state_->databases)
        if (auto d = w.lock()) d->close();
    state_->databases.clear();
    state_->connections.clear();
    state_->level = 0;
    // The default workspace stays usable: closing it closes its databases.
    if (state_->isDefault) return;
    state_->closed = true;
    // The list may hold the last pointer to this workspace, so the erase can destroy it: it must
    // remain the last step, with no member used afterwards.
    auto& list = dbEngine().workspaces_;
    list.erase(std::remove_if(list.begin(), list.end(), [this](const WorkspacePtr& w) { return w.get() == this; }),
               list.end());
}

QStringList splitStatements(const QString& script) { return splitScript(script); }

// ---- DBEngine -----------------------------------------------------------

DBEngine& dbEngine() {
    static DBEngine engine;
    return engine;
}

// The default workspace is made at the first request for index 0. Another index on an empty list
// raises instead of making one.
WorkspacePtr DBEngine::workspace(int index) {
    if (index == 0 && workspaces_.empty()) {
        workspaces_.push_back(WorkspacePtr(new Workspace(QStringLiteral("#Default Workspace#"))));
        workspaces_.front()->state_->isDefault = true;
    }
    if (index < 0 || index >= static_cast<int>(workspaces_.size())) raise(jet::ElementoNonTrovato);
    return workspaces_[static_cast<size_t>(index)];
}

// Does not make the default workspace, so it is 0 until one has been asked for; isOpenInProcess
// can therefore count without side effects.
int DBEngine::workspaceCount() const { return static_cast<int>(workspaces_.size()); }

WorkspacePtr DBEngine::createWorkspace(const QString& name, const QString&, const QString&) {
    // The default must take index 0 first; otherwise the new workspace would land there and
    // workspace(0) would give it out as the default. The last two arguments are not used.
    if (workspaces_.empty()) workspace(0);
    auto w = WorkspacePtr(new Workspace(name));
    workspaces_.push_back(w);
    return w;
}

DatabasePtr DBEngine::openDatabase(const QString& name, const QString& connect) {
    return workspace(0)->openDatabase(name, connect);
}

DatabasePtr DBEngine::openDatabase(const QString& name, bool exclusive, bool readOnly, const QString& connect) {
    return workspace(0)->openDatabase(name, exclusive, readOnly, connect);
}

DatabasePtr DBEngine::createDatabase(const QString& name, const QString& locale) {
    return workspace(0)->createDatabase(name, locale);
}

namespace {

// Writes what fsync has of a file or a folder to the disk; false when the
// system refuses.
bool syncPath(const QString& path, bool folder) {
    // Syncing a file covers its content; a new, linked or renamed name is an entry of the folder,
    // which needs its own sync. O_DIRECTORY makes the opening fail if the path is no folder.
    const int fd = ::open(QFile::encodeName(path).constData(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void syncOrRaise(const QString& path, bool folder) {
    if (!syncPath(path, folder)) raise(jet::ErroreDisco, path);
}

// The journal goes too: SQLite could take one left under this name for the unfinished transaction
// of the next file made here, and play it back into that file.
void removeCopy(const QString& target) {
    QFile::remove(target);
    QFile::remove(target + QStringLiteral("-journal"));
}

// Opens the source of a compaction on its own, exclusively: another user
// here or elsewhere gives 3356.
std::shared_ptr<SqliteConnection> openForCompaction(const QString& source, const QString& key) {
    QFileInfo src(source);
    // A missing folder and a missing file are told apart here, before SQLite is asked to open
    // anything.
    if (!src.exists()) {
        if (!src.absoluteDir().exists()) raise(jet::PercorsoNonValido, source);
        raise(jet::FileNonTrovato, source);
    }
    if (isOpenInProcess(src.absoluteFilePath())) raise(jet::AperturaEsclusiva, source);
    try {
        return SqliteConnection::open(source, key, false, true, true);
    } catch (const vb::Errore& e) {
        // Open in another process: the same answer as here.
        if (e.number() == jet::FileInUso) raise(jet::AperturaEsclusiva, source);
        throw;
    }
}

long countRows(SqliteConnection& c, const QString& schema, const QString& table) {
    // The schema name goes in unquoted, so it must be a fixed one such as main or dao_copia; the
    // table name comes from the data and is quoted. A count always gives one row, so any other
    // result is an error.
    Stmt st(c, QStringLiteral("SELECT count(*) FROM %1.%2").arg(schema, quoteName(table)).toUtf8(), {});
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) raiseSqlite(c.handle(), rc);
    return static_cast<long>(sqlite3_column_int64(st, 0));
}

// The copy of the source's content into target (a new file), checked (the
// engine's integrity check, and every table with the source's row count) and
// on the disk before this returns. A copy that fails is removed.
// The progress of an export: the caller's step "in corso" now and then; what
// it raises stops the export (the engine is interrupted, the error kept).
struct ExportProgress {
    // Borrowed from the caller: it must outlive the export.
    const std::function<void(const char*)>* step = nullptr;
    std::exception_ptr failure;
};

// SQLite calls this from C code, which an exception must not cross. It is therefore kept in
// failure, and the 1 returned makes SQLite interrupt the running statement; writeCheckedCopy
// throws it again.
int exportProgress(void* data) {
    auto* p = static_cast<ExportProgress*>(data);
    try {
        (*p->step)("in corso");
        return 0;
    } catch (...) {
        p->failure = std::current_exception();
        return 1;
    }
}

// Roughly how many instructions of SQLite's virtual machine run between two calls of the step:
// fewer calls it more often and slows the export.
constexpr int kExportProgressOps = 20000;

// Attaches the target to the source's connection, exports into it, checks it, detaches it and
// syncs it, in that order. The source's path serves only to name the file in an error.
void writeCheckedCopy(SqliteConnection& c, const QString& source, const QString& target,
                      const std::function<void(const char*)>* step = nullptr) {
    try {
        // The copy is given the source's key, so it opens with the same password.
        Stmt st(c, "ATTACH DATABASE ?1 AS dao_copia KEY ?2", {});
        QByteArray p = QFile::encodeName(target);
        QByteArray k = c.key().toUtf8();
        sqlite3_bind_text(st, 1, p.constData(), p.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, k.constData(), k.size(), SQLITE_TRANSIENT);
        int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) raiseSqlite(c.handle(), rc);
        // SQLite then doesn't wait for the disk while it fills the copy; the syncs at the end are
        // done all the same.
        if (scratchDatabases()) c.exec("PRAGMA dao_copia.synchronous = OFF");
    } catch (...) {
        removeCopy(target);
        throw;
    }
    try {
        ExportProgress progress{step, nullptr};
        // The handler keeps a pointer to progress, a local, so it must be taken off on every way
        // out of the export, failure included; otherwise SQLite would later call into a dead stack
        // frame.
        if (step && *step) sqlite3_progress_handler(c.handle(), kExportProgressOps, exportProgress, &progress);
        try {
            c.exec("SELECT sqlcipher_export('dao_copia')");
        } catch (...) {
            sqlite3_progress_handler(c.handle(), 0, nullptr, nullptr);
            // The caller's own exception goes first: the engine's error would only say that the
            // statement was interrupted.
            if (progress.failure) std::rethrow_exception(progress.failure);
            throw;
        }
        sqlite3_progress_handler(c.handle(), 0, nullptr, nullptr);
        if (progress.failure) std::rethrow_exception(progress.failure);
        {
            // A sound database gives the single row "ok"; anything else in the first row is a
            // fault found. The braces end the statement before the DETACH, which SQLite refuses
            // while the attached database is being read.
            Stmt st(c, "PRAGMA dao_copia.integrity_check", {});
            const int rc = sqlite3_step(st);
            if (rc != SQLITE_ROW) raiseSqlite(c.handle(), rc);
            const char* esito = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (!esito || qstrcmp(esito, "ok") != 0) raise(jet::DatabaseDanneggiato, target);
        }
        QStringList tables;
        {
            // The underscore is a wildcard of LIKE, hence the escape: sqlite_sequence is left out,
            // but a table called sqliteria is still checked.
            Stmt st(c, "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", {});
            while (sqlite3_step(st) == SQLITE_ROW)
                tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        // The names come from the source, so a table the copy lacks makes countRows raise, and
        // 1200 rows against 1199 raise DatabaseDanneggiato.
        for (const QString& t : tables)
            if (countRows(c, QStringLiteral("main"), t) != countRows(c, QStringLiteral("dao_copia"), t))
                raise(jet::DatabaseDanneggiato, target);
        c.exec("DETACH DATABASE dao_copia");
        // Content first, then the folder's entry, and both after the DETACH, when SQLite has
        // finished with the file.
        syncOrRaise(target, false);
        syncOrRaise(QFileInfo(target).absolutePath(), true);
    } catch (const vb::Errore& e) {
        // Called directly with its result ignored: the copy may already be detached, and an error
        // raised here would hide the first one.
        sqlite3_exec(c.handle(), "DETACH DATABASE dao_copia", nullptr, nullptr, nullptr);
        removeCopy(target);
        // The target has just been removed, so the error names the source, the file the caller
        // knows.
        if (e.number() == jet::DatabaseDanneggiato) raise(jet::DatabaseDanneggiato, source);
        throw;
    } catch (...) {
        sqlite3_exec(c.handle(), "DETACH DATABASE dao_copia", nullptr, nullptr, nullptr);
        removeCopy(target);
        throw;
    }
}

}  // namespace

// Leaves the source as it is and refuses a destination that exists. Errors come in a fixed order:
// missing source, bad destination, existing destination, then a source in use or one that can't be
// opened.
void DBEngine::compactDatabase(const QString& source, const QString& destination, const QString& connect) {
    if (isServerDescriptor(source)) {
        // A server database's compacted copy is its local backup.
        QFileInfo dst(destination);
        if (destination.isEmpty() || !dst.absoluteDir().exists()) raise(jet::PercorsoNonValido, destination);
        if (dst.exists()) raise(jet::DatabaseEsistente);
        copyDatabase(source, connect, dst.absoluteFilePath(), connect);
        return;
    }
    const QString key = passwordOf(connect);
    QFileInfo dst(destination);
    // Called only for the error it raises, so that a missing source is reported before anything
    // about the destination.
    if (!QFileInfo(source).exists()) openForCompaction(source, key);  // the missing file's error
    if (destination.isEmpty() || !dst.absoluteDir().exists()) raise(jet::PercorsoNonValido, destination);
    if (dst.exists()) raise(jet::DatabaseEsistente);
    std::shared_ptr<SqliteConnection> conn = openForCompaction(source, key);
    writeCheckedCopy(*conn, source, dst.absoluteFilePath());
}

// Replaces the file at path by its compacted copy and keeps the old one as backup. The step is
// told "in corso" during the export, then "copia", "riserva" and "sostituita" as each stage is
// done. A server descriptor uses neither work, backup nor step.
void DBEngine::compactInPlace(const QString& path, const QString& work, const QString& backup, const QString& connect,
                              const std::function<void(const char*)>& step) {
    if (isServerDescriptor(path)) {
        // The server keeps its own files: its statistics are made anew, with
        // no other session on the database meanwhile.
        if (isOpenInProcess(QFileInfo(path).absoluteFilePath())) raise(jet::AperturaEsclusiva, path);
        std::shared_ptr<Connection> c;
        try {
            // Opened exclusively, and a database in use elsewhere gets the same error as one open
            // in this process.
            c = openConnection(path, passwordOf(connect), false, true);
        } catch (const vb::Errore& e) {
            if (e.number() == jet::FileInUso) raise(jet::AperturaEsclusiva, path);
            throw;
        }
        c->analyze();
        return;
    }
    const QString key = passwordOf(connect);
    // Held until the end, so the file stays exclusively open from the copying to the replacement.
    std::shared_ptr<SqliteConnection> conn = openForCompaction(path, key);
    const QString file = QFileInfo(path).absoluteFilePath();
    const QString copy = QFileInfo(work).absoluteFilePath();
    const QString kept = QFileInfo(backup).absoluteFilePath();
    const QString folder = QFileInfo(file).absolutePath();
    // All three names must differ and share a folder: rename can't cross volumes, and syncing that
    // one folder covers both the backup's name and the replacement. A work file in another folder
    // is refused before anything is written.
    if (QFileInfo(copy).absolutePath() != folder || QFileInfo(kept).absolutePath() != folder || copy == file || kept == file ||
        copy == kept)
        raise(jet::PercorsoNonValido, work);
    // A work file left by a compaction that stopped is no database of anyone's.
    removeCopy(copy);
    writeCheckedCopy(*conn, path, copy, &step);
    if (step) step("copia");

    // The present file is kept under the backup's name before the copy takes
    // its place: a link where the volume has them, else a copy.
    if (QFileInfo::exists(kept) && !QFile::remove(kept)) {
        removeCopy(copy);
        raise(jet::FileNonApribile, backup);
    }
    const QByteArray fileName = QFile::encodeName(file), keptName = QFile::encodeName(kept);
    // A link gives the old content a second name without copying it, so it survives when the
    // rename takes the first name away. Neither link nor QFile::copy overwrites an existing file,
    // hence the removal of the earlier backup above.
    if (::link(fileName.constData(), keptName.constData()) != 0) {
        if (!QFile::copy(file, kept) || !syncPath(kept, false)) {
            QFile::remove(kept);
            removeCopy(copy);
            raise(jet::ErroreDisco, backup);
        }
    }
    // The backup's name must be on the disk before the old file loses its own; otherwise a crash
    // could leave the replacement without its backup.
    if (!syncPath(folder, true)) {
        removeCopy(copy);
        raise(jet::ErroreDisco, folder);
    }
    if (step) step("riserva");

    // rename swaps the name in one step: whoever opens path finds the old file or the new one,
    // never a partial one. If it fails, the old file is still in place and only the work copy is
    // removed.
    if (::rename(QFile::encodeName(copy).constData(), fileName.constData()) != 0) {
        removeCopy(copy);
        raise(jet::FileNonApribile, path);
    }
    // An error here comes after the swap: path already names the compacted file.
    syncOrRaise(folder, true);
    if (step) step("sostituita");
    // Let go only after the swap; where the backup is a link, the file this connection had open is
    // now the one under the backup's name.
    conn.reset();
}

}  // namespace dao

namespace dao::detail {

std::vector<std::shared_ptr<Connection>> Access::connections(Workspace& w) { return w.state_->liveConnections(); }

// Compares paths as text, so abs must be absolute and written as the connection has it. *exclusive
// is only ever set to true: the caller must start it at false. The loop doesn't stop at the first
// match, since a later connection may be the exclusive one.
bool isOpenInProcess(const QString& abs, bool* exclusive) {
    bool found = false;
    for (int i = 0; i < dbEngine().workspaceCount(); ++i) {
        auto w = dbEngine().workspace(i);
        for (auto& c : Access::connections(*w)) {
            if (c->path() == abs) {
                found = true;
                if (exclusive && c->exclusive()) *exclusive = true;
            }
        }
    }
    return found;
}

}  // namespace dao::detail
