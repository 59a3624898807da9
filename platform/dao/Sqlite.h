#pragma once
// Internal: the one place that includes the engine's header. A Connection is
// one keyed SQLite handle with its prepared statements kept for reuse.

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>

#include "platform/dao/Errors.h"
#include "platform/dao/LockFile.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

namespace dao::detail {

// The engine's own key-derivation rounds (the scratch switch lowers the default).
int engineKdfIterations();

struct TableInfo;

class Connection {
public:
    // Opens and keys the file, checks that it reads, registers the functions,
    // and holds the file's lock file (3045 for an exclusive open of a file in
    // use elsewhere, 3356 for a file held exclusively elsewhere). Raises the
    // open errors of Dao.h; changes nothing on disk when it fails.
    // createAttached lets ATTACH make a new file (compaction writes its copy so).
    static std::shared_ptr<Connection> open(const QString& path, const QString& key, bool readOnly, bool exclusive,
                                            bool createAttached = false);
    // Creates a new keyed file (3204 when it exists).
    static std::shared_ptr<Connection> create(const QString& path, const QString& key);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db_; }
    const QString& path() const { return path_; }
    const QString& key() const { return key_; }
    bool readOnly() const { return readOnly_; }
    bool exclusive() const { return exclusive_; }

    // The lock file of a file attached to this handle, held while it stays
    // attached; false when an exclusive holder refuses it.
    bool holdAttached(const QString& path);
    void releaseAttached(const QString& path);

    // Runs statements without results; raises on failure.
    void exec(const QByteArray& sql, const ErrorContext& context = {});

    // A prepared statement from the cache (prepared when missing); raises on a
    // preparation failure. Give it back with release() when done.
    sqlite3_stmt* acquire(const QByteArray& sql, const ErrorContext& context);
    // The same without raising: nullptr and the engine's code in rc on failure.
    sqlite3_stmt* tryAcquire(const QByteArray& sql, int* rc);
    // Resets the statement and clears its bound values. keepBindings leaves
    // them (small values only, and only where every use binds each parameter
    // again): the engine then reuses their buffers for the next values.
    void release(sqlite3_stmt* stmt, bool keepBindings = false);
    void clearStatements();
    // Drops the kept statements (those in use go when given back): after a
    // DETACH their column metadata may still name the detached file.
    void forgetStatements();

    // Grows with every write made through the layer in this process (any
    // connection), so recordsets know when a row may have to be read again.
    static quint64 stamp();
    static void changed();

    // Open transaction levels of the workspace applied to this connection.
    int transactionLevel = 0;

    // Table descriptions read from the schema, dropped whenever it changes.
    std::shared_ptr<TableInfo> cachedTable(const QString& key);
    void cacheTable(const QString& key, std::shared_ptr<TableInfo> info);
    void schemaChanged();

private:
    Connection() = default;
    sqlite3* db_ = nullptr;
    QString path_;
    QString key_;
    bool readOnly_ = false;
    bool exclusive_ = false;
    QHash<QByteArray, sqlite3_stmt*> statements_;
    QHash<sqlite3_stmt*, quint64> lastUse_;  // of the kept statements: the least used go first
    quint64 uses_ = 0;
    QHash<sqlite3_stmt*, bool> inUse_;  // kept statements given out
    QHash<sqlite3_stmt*, bool> loose_;  // prepared while the cached copy was busy
    QHash<QString, std::shared_ptr<TableInfo>> tables_;
    quint64 schemaGeneration_ = 0;
    // Declared last, so the locks go only after the handle has closed.
    QHash<QString, std::shared_ptr<LockFile>> attachedLocks_;
    LockFile lock_;
};

// A statement borrowed from a connection for one call: reset and given back
// when it goes out of scope.
class Stmt {
public:
    Stmt(Connection& c, const QByteArray& sql, const ErrorContext& context) : c_(c), s_(c.acquire(sql, context)) {}
    ~Stmt() { c_.release(s_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    sqlite3_stmt* get() const { return s_; }
    operator sqlite3_stmt*() const { return s_; }

private:
    Connection& c_;
    sqlite3_stmt* s_;
};

// Process-wide count of schema changes made through the layer.
quint64& schemaGeneration();

// Registers the engine's functions and LIKE on a new handle (Functions.cpp).
void registerFunctions(sqlite3* db);

}  // namespace dao::detail
