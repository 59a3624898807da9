#include "platform/dao/Core.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dao {

using namespace detail;

struct Workspace::State {
    QString name;
    int level = 0;
    bool closed = false;
    bool isDefault = false;
    std::vector<std::weak_ptr<DatabaseCore>> databases;
    struct Shared {
        std::weak_ptr<Connection> conn;
        std::weak_ptr<ConnectionState> state;
    };
    QHash<QString, Shared> connections;  // absolute path -> connection of this workspace

    std::vector<std::shared_ptr<Connection>> liveConnections() {
        std::vector<std::shared_ptr<Connection>> out;
        for (auto& s : connections)
            if (auto c = s.conn.lock()) out.push_back(c);
        return out;
    }
};

namespace {

QString savepoint(int level) { return QStringLiteral("dao_t%1").arg(level); }

void applyLevel(Connection& c, int level) {
    for (int l = c.transactionLevel + 1; l <= level; ++l)
        c.exec(l == 1 ? QByteArray("BEGIN") : (QStringLiteral("SAVEPOINT ") + savepoint(l)).toUtf8());
    c.transactionLevel = level;
}

}  // namespace

// ---- Database -----------------------------------------------------------

Database::Database(std::shared_ptr<DatabaseCore> core) : core_(std::move(core)), tableDefs_(core_.get()) {}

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
    return Access::recordset(core_->openRecordset(source, {}, type, options));
}

RecordsetPtr Database::openRecordset(const QString& source, const Params& params, RecordsetTypeEnum type, int options) {
    return Access::recordset(core_->openRecordset(source, params, type, options));
}

void Database::execute(const QString& sql, RecordsetOptionEnum options) { core_->execute(sql, {}, options); }

void Database::execute(const QString& sql, const Params& params, RecordsetOptionEnum options) {
    core_->execute(sql, params, options);
}

long Database::recordsAffected() const { return core_->changes; }

TableDefs& Database::tableDefs() {
    core_->ensureOpen();
    return tableDefs_;
}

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

// ---- Workspace ----------------------------------------------------------

Workspace::Workspace(const QString& name) : state_(std::make_unique<State>()) { state_->name = name; }

Workspace::~Workspace() {
    for (auto& w : state_->databases)
        if (auto d = w.lock()) d->close();
}

QString Workspace::name() const { return state_->name; }

DatabasePtr Workspace::openDatabase(const QString& name, const QString& connect) {
    return openDatabase(name, false, false, connect);
}

DatabasePtr Workspace::openDatabase(const QString& name, bool exclusive, bool readOnly, const QString& connect) {
    if (state_->closed) raise(jet::OggettoNonValido);
    const QString key = passwordOf(connect);
    const QString abs = name.isEmpty() ? name : QFileInfo(name).absoluteFilePath();
    bool otherExclusive = false;
    if (!abs.isEmpty() && isOpenInProcess(abs, &otherExclusive)) {
        if (exclusive) raise(jet::FileInUso, name);
        if (otherExclusive) raise(jet::AperturaEsclusiva, name);
    }
    std::shared_ptr<Connection> conn;
    std::shared_ptr<ConnectionState> cstate;
    auto it = state_->connections.find(abs);
    if (it != state_->connections.end()) {
        conn = it->conn.lock();
        cstate = it->state.lock();
        // Shared only when opened the same way with the same key.
        if (conn && (conn->readOnly() != readOnly || (!conn->key().isEmpty() && conn->key() != key))) {
            conn.reset();
            cstate.reset();
        }
    }
    if (!conn || !cstate) {
        conn = Connection::open(name, key, readOnly, exclusive);
        cstate = std::make_shared<ConnectionState>();
        DatabaseCore::loadLinks(*conn, *cstate);
        applyLevel(*conn, state_->level);
        state_->connections.insert(abs, State::Shared{conn, cstate});
    }
    auto core = std::make_shared<DatabaseCore>(conn, cstate, abs, connect);
    state_->databases.push_back(core);
    return Access::database(core);
}

DatabasePtr Workspace::createDatabase(const QString& name, const QString& locale) {
    if (state_->closed) raise(jet::OggettoNonValido);
    const QString key = passwordOf(locale);
    auto conn = Connection::create(name, key);
    try {
        conn->exec(
            "CREATE TABLE dao_tabelle (nome TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, "
            "attributi INTEGER NOT NULL DEFAULT 0, connessione TEXT, origine TEXT)");
    } catch (...) {
        QString path = conn->path();
        conn.reset();
        QFile::remove(path);
        throw;
    }
    auto cstate = std::make_shared<ConnectionState>();
    applyLevel(*conn, state_->level);
    const QString abs = conn->path();
    state_->connections.insert(abs, State::Shared{conn, cstate});
    auto core = std::make_shared<DatabaseCore>(conn, cstate, abs, locale);
    state_->databases.push_back(core);
    return Access::database(core);
}

void Workspace::beginTrans() {
    if (state_->closed) raise(jet::OggettoNonValido);
    const int level = state_->level + 1;
    for (auto& c : state_->liveConnections()) applyLevel(*c, level);
    state_->level = level;
}

void Workspace::commitTrans() {
    if (state_->level == 0) raise(jet::TransazioneNonIniziata);
    const int level = state_->level;
    for (auto& c : state_->liveConnections()) {
        if (c->transactionLevel < level) continue;
        c->exec(level == 1 ? QByteArray("COMMIT") : (QStringLiteral("RELEASE ") + savepoint(level)).toUtf8());
        c->transactionLevel = level - 1;
    }
    state_->level = level - 1;
    Connection::changed();  // another workspace may now see these rows
}

void Workspace::rollback() {
    if (state_->level == 0) raise(jet::TransazioneNonIniziata);
    const int level = state_->level;
    for (auto& c : state_->liveConnections()) {
        if (c->transactionLevel < level) continue;
        if (level == 1) c->exec("ROLLBACK");
        else c->exec((QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(savepoint(level))).toUtf8());
        c->transactionLevel = level - 1;
        c->schemaChanged();
    }
    state_->level = level - 1;
}

void Workspace::close() {
    for (auto& w : state_->databases)
        if (auto d = w.lock()) d->close();
    state_->databases.clear();
    state_->connections.clear();
    state_->level = 0;
    // The default workspace stays usable: closing it closes its databases.
    if (state_->isDefault) return;
    state_->closed = true;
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

WorkspacePtr DBEngine::workspace(int index) {
    if (index == 0 && workspaces_.empty()) {
        workspaces_.push_back(WorkspacePtr(new Workspace(QStringLiteral("#Default Workspace#"))));
        workspaces_.front()->state_->isDefault = true;
    }
    if (index < 0 || index >= static_cast<int>(workspaces_.size())) raise(jet::ElementoNonTrovato);
    return workspaces_[static_cast<size_t>(index)];
}

int DBEngine::workspaceCount() const { return static_cast<int>(workspaces_.size()); }

WorkspacePtr DBEngine::createWorkspace(const QString& name, const QString&, const QString&) {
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

void DBEngine::compactDatabase(const QString& source, const QString& destination, const QString& connect) {
    const QString key = passwordOf(connect);
    QFileInfo src(source), dst(destination);
    if (!src.exists()) {
        if (!src.absoluteDir().exists()) raise(jet::PercorsoNonValido, source);
        raise(jet::FileNonTrovato, source);
    }
    if (destination.isEmpty() || !dst.absoluteDir().exists()) raise(jet::PercorsoNonValido, destination);
    if (dst.exists()) raise(jet::DatabaseEsistente);
    if (isOpenInProcess(src.absoluteFilePath())) raise(jet::AperturaEsclusiva, source);
    std::shared_ptr<Connection> conn;
    try {
        conn = Connection::open(source, key, false, true, true);
    } catch (const vb::Errore& e) {
        // Open in another process: the same answer as here.
        if (e.number() == jet::FileInUso) raise(jet::AperturaEsclusiva, source);
        throw;
    }
    const QString target = dst.absoluteFilePath();
    try {
        Stmt st(*conn, "ATTACH DATABASE ?1 AS dao_copia KEY ?2", {});
        QByteArray p = QFile::encodeName(target);
        QByteArray k = conn->key().toUtf8();
        sqlite3_bind_text(st, 1, p.constData(), p.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, k.constData(), k.size(), SQLITE_TRANSIENT);
        int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) raiseSqlite(conn->handle(), rc);
        if (scratchDatabases()) conn->exec("PRAGMA dao_copia.synchronous = OFF");
    } catch (...) {
        conn.reset();
        QFile::remove(target);
        throw;
    }
    try {
        conn->exec("SELECT sqlcipher_export('dao_copia')");
        conn->exec("DETACH DATABASE dao_copia");
    } catch (const vb::Errore& e) {
        conn.reset();
        QFile::remove(target);
        QFile::remove(target + QStringLiteral("-journal"));
        if (e.number() == jet::DatabaseDanneggiato) raise(jet::DatabaseDanneggiato, source);
        throw;
    }
}

}  // namespace dao

namespace dao::detail {

std::vector<std::shared_ptr<Connection>> Access::connections(Workspace& w) { return w.state_->liveConnections(); }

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
