#pragma once
// Internal: the local engine, the one place that includes its header. A
// SqliteConnection is one keyed SQLite handle with its prepared statements
// kept for reuse.

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>

#include "platform/dao/Connection.h"
#include "platform/dao/Errors.h"
#include "platform/dao/LockFile.h"
#include "platform/vb/Variant.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace dao::detail {

// The engine's own key-derivation rounds (the scratch switch lowers the default).
int engineKdfIterations();

// The page cache of every connection (at most 64 MiB, taken as pages are
// read): the pages a full read of the index of filings touches, some 26 MiB
// at 100,000 filings, stay decrypted between reads instead of being read and
// decrypted again each time. Benchmarks open their raw connections with it.
inline constexpr const char* kCacheSizePragma = "PRAGMA cache_size = -65536";

struct TableInfo;

struct TableInfo;

// A statement as given to SQLite on one connection: mapped, and with its
// date and Boolean writes wrapped for that file's tables.
struct PreparedSql {
    std::shared_ptr<const Translation> tr;
    QByteArray utf8;
    std::shared_ptr<QueryPlan> plan;  // SELECTs, made on first open
};

class SqliteConnection : public Connection {
public:
    // Opens and keys the file, checks that it reads, registers the functions,
    // and holds the file's lock file (3045 for an exclusive open of a file in
    // use elsewhere, 3356 for a file held exclusively elsewhere). Raises the
    // open errors of Dao.h; changes nothing on disk when it fails.
    // createAttached lets ATTACH make a new file (compaction writes its copy so).
    static std::shared_ptr<SqliteConnection> open(const QString& path, const QString& key, bool readOnly, bool exclusive,
                                                  bool createAttached = false);
    // Creates a new keyed file (3204 when it exists).
    static std::shared_ptr<SqliteConnection> create(const QString& path, const QString& key);
    // An in-memory database with the engine's functions, for expressions.
    static std::shared_ptr<SqliteConnection> memory();
    ~SqliteConnection() override;

    sqlite3* handle() const { return db_; }

    // The lock file of a file attached to this handle, held while it stays
    // attached; false when an exclusive holder refuses it.
    bool holdAttached(const QString& path);
    void releaseAttached(const QString& path);

    // Runs statements without results; raises on failure. Whatever the
    // connection keeps for its open transaction (below) goes: these are its
    // BEGIN, COMMIT, ROLLBACK and savepoints.
    void exec(const QByteArray& sql, const ErrorContext& context = {});
    // exec for one statement run again and again (a transaction's BEGIN,
    // COMMIT, SAVEPOINT and RELEASE): it is kept prepared between runs.
    void execKept(const QByteArray& sql, const ErrorContext& context = {});

    // The data version of the main file (PRAGMA main.data_version): it moves
    // when another connection commits to the file. Inside a transaction the
    // value read after it began is kept: its first statement takes the
    // file's shared lock (or, in WAL mode, its snapshot) and holds it until
    // the transaction ends, so no commit of another connection can reach
    // what it reads until then.
    qint64 dataVersion();

    // The data version read in a read of the file that stays open while
    // the object lives. Outside a transaction the statement that read it is
    // left unfinished, so the file's shared lock stays taken: the statements
    // run meanwhile read the file as it was when the version was read, and
    // the lock is taken once for all of them instead of once per statement.
    // Meanwhile dataVersion() gives the value read. Inside a transaction it
    // is dataVersion() alone. Nothing that needs the file free of readers
    // (ATTACH, DETACH, a write) may run while it lasts: end() it first.
    // (Connection::Read over beginRead/endRead.)

    // The largest value of a column of a local table kept for the open
    // transaction (DatabaseCore::maxValue): the whole number, or none for a
    // Null. Kept while the transaction lasts and nothing but the rows
    // followed below changes a row: every row written on the connection
    // (statements, triggers) moves the engine's change count, and a commit,
    // a rollback (at any level), a statement through the layer's execute and
    // a schema change drop them all.
    struct KeptMax {
        QString table;   // as found in the schema
        QString asked;   // as the caller named it
        QString column;  // as the caller named it
        bool null = true;
        qint64 value = 0;
        quint64 epoch = 0;
        int changes = 0;
        quint64 schema = 0;
    };
    // Follows one row written by a recordset into table (main schema) with a
    // statement that began at the change count before: the kept values of
    // that table follow the row's written values (an added row's whole
    // number in an integer column; any other written value, a column left to
    // its default, an edited kept column drop them). columns and values are
    // the written ones with their values and whether the column holds
    // whole numbers. When the statement wrote other rows too (a trigger), what is kept no
    // longer matches the change count and is read again.
    struct Written {
        const QString* column;
        const vb::Variant* value;
        bool integerColumn;
    };
    void followRow(int before, const QString& table, const std::vector<Written>& written, bool added);
    bool keepsMax() const { return !keptMax_.empty(); }
    bool keepsMaxOf(const QString& table) const;  // written is needed only then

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

    // The links stored in the file, attached (on opening).
    void loadLinks();
    // A statement mapped for this file: prepared once per schema.
    PreparedSql& prepare(const QString& sql, bool ignoreRefused);

    // ---- a transaction the engine ended by itself
    // On a full disk, and on some I/O errors, the engine rolls the whole
    // transaction back by itself while the caller still counts its levels.
    // After every failure (raiseSqlite tells the connection) and before every
    // statement the engine is asked whether the caller's transaction is still
    // open. One it ended is refused from then on: every statement, read,
    // commit and savepoint raises the error that ended it, so nothing runs
    // outside the transaction, until the rollback of level 1, which sends
    // nothing; inner levels begin and roll back meanwhile without a statement.
    // The failure about to be raised on the handle db.
    static void failed(sqlite3* db, const vb::Errore& e);
    // Whether the engine ended the caller's transaction.
    bool transactionEnded();

    // ---- Connection
    void beginLevels(int level) override;
    void commitLevel(int level) override;
    void rollbackLevel(int level) override;
    bool inTransaction() const override { return !sqlite3_get_autocommit(db_); }
    void beginRead(ReadHold& h) override;
    void endRead(ReadHold& h) override;
    qint64 syncLinks(Read* read) override;
    long execute(DatabaseCore& db, const QString& sql, const Params& params, int options) override;
    std::shared_ptr<QueryPlan> planFor(DatabaseCore& db, const QString& sql) override;
    void readRows(RecordsetCore& rs, RowSet& rows) override;
    bool refetchRow(RecordsetCore& rs, long row) override;
    qint64 writeRow(RecordsetCore& rs, const std::vector<int>& idx, bool editing) override;
    void deleteRow(RecordsetCore& rs, long row) override;
    bool variesAlone(const QByteArray& sql) const override;
    SqliteConnection& evaluator() override { return *this; }
    vb::Variant sessionValue(const QString& sql, const Params& params) override;
    bool keptMax(const QString& table, const QString& column, bool* null, qint64* value) override;
    void keepMax(const QString& table, const QString& asked, const QString& column, bool null, qint64 value) override;
    void listTables(std::vector<TableEntry>& out) override;
    std::shared_ptr<TableInfo> localTable(const QString& name) override;
    std::shared_ptr<TableInfo> linkTable(const Link& link) override;
    void createTable(DatabaseCore& db, TableModel model, int attributes) override;
    void createTableAs(DatabaseCore& db, const Translation& tr, const QString& sql) override;
    void appendLink(DatabaseCore& db, const QString& name, const QString& connect, const QString& source) override;
    void dropTable(DatabaseCore& db, const QString& name) override;
    void renameTable(DatabaseCore& db, const QString& from, const QString& to) override;
    void setAttributes(DatabaseCore& db, const QString& table, int attributes) override;
    void addColumn(DatabaseCore& db, const TableInfo& info, const ColumnDef& col, const TableModel& target,
                   bool simple) override;
    void alterTable(DatabaseCore& db, const TableModel& old, const TableModel& target) override;
    void createIndex(DatabaseCore& db, const TableModel& table, const IndexDef& index, const QString& sql) override;
    void dropIndex(DatabaseCore& db, const TableModel& table, const IndexDef& index, const QString& sql) override;
    void refreshLink(DatabaseCore& db, const QString& name) override;
    void copyRows(const TableModel& table, RecordsetCore& rows) override;
    qint64 counterOf(const QString& table, const QString& column) override;
    void setCounter(const QString& table, const QString& column, qint64 value) override;

    // Attached files: absolute path -> schema name.
    QHash<QString, QString> aliases;

private:
    SqliteConnection() : Connection(EngineKind::Local) {}
    const KeptMax* findKept(const QString& table, const QString& column);
    // Raises the error that ended the transaction, when the engine ended it.
    void refuseWhenEnded();
    // Known by its handle to failed() while open.
    void enrol();
    sqlite3* db_ = nullptr;
    std::optional<vb::Errore> ended_;  // what ended the caller's transaction
    QHash<QByteArray, sqlite3_stmt*> statements_;
    QHash<sqlite3_stmt*, quint64> lastUse_;  // of the kept statements: the least used go first
    quint64 uses_ = 0;
    QHash<sqlite3_stmt*, bool> inUse_;  // kept statements given out
    QHash<sqlite3_stmt*, bool> loose_;  // prepared while the cached copy was busy
    quint64 versionEpoch_ = 0;  // of version_; 0: none kept
    qint64 version_ = -1;
    int versionReads_ = 0;  // reads holding the file's read open
    qint64 heldVersion_ = -1;
    std::vector<KeptMax> keptMax_;  // a few tables: searched in order
    int nextAlias_ = 1;
    qint64 linksVersion_ = -1;  // of the file when the links were last read
    QHash<QString, PreparedSql> prepared_[2];  // [ignore refused rows]
    quint64 preparedGeneration_ = 0;
    // Declared last, so the locks go only after the handle has closed.
    QHash<QString, std::shared_ptr<LockFile>> attachedLocks_;
    LockFile lock_;
    friend class SqliteAttach;
};

// A statement borrowed from a connection for one call: reset and given back
// when it goes out of scope.
class Stmt {
public:
    Stmt(SqliteConnection& c, const QByteArray& sql, const ErrorContext& context) : c_(c), s_(c.acquire(sql, context)) {}
    ~Stmt() { c_.release(s_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    sqlite3_stmt* get() const { return s_; }
    operator sqlite3_stmt*() const { return s_; }

private:
    SqliteConnection& c_;
    sqlite3_stmt* s_;
};

// Names compared without regard to case, as Qt compares them: equal texts
// first, then ASCII characters folded here; from the first other pair that
// differs on, Qt compares.
// Equal names have equal lengths (case folding keeps the length).
inline bool sameName(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    if (a == b) return true;  // the usual case, settled by a block compare
    const char16_t* p = a.utf16();
    const char16_t* q = b.utf16();
    for (qsizetype i = 0, n = a.size(); i < n; ++i) {
        const char16_t x = p[i], y = q[i];
        if (x == y) continue;
        if ((x | y) >= 0x80) {
            const qsizetype from = i > 0 && QChar::isHighSurrogate(p[i - 1]) ? i - 1 : i;  // a pair stays whole
            return a.sliced(from).compare(b.sliced(from), Qt::CaseInsensitive) == 0;
        }
        if ((x | 0x20) != (y | 0x20) || static_cast<char16_t>((x | 0x20) - u'a') > u'z' - u'a') return false;
    }
    return true;
}

// Registers the engine's functions and LIKE on a new handle (Functions.cpp).
void registerFunctions(sqlite3* db);

}  // namespace dao::detail
