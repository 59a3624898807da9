#pragma once
// Internal: the engine boundary. A Connection is one open database on one
// engine, shared by every handle of a workspace on it: the local encrypted
// file (SqliteConnection, Sqlite.h) or a database on a server
// (PgConnection, Pg.h). Handles, row sets, navigation, edit buffers,
// bookmarks, clones, conversions and error texts stay on this side; what
// the engine does (statements and their caches, reads with their columns'
// origin and kind, writing a row back by its key, transactions and
// savepoints, catalogue and DDL, links, change detection, error mapping)
// is behind the virtual functions below. Nothing per row or per value goes
// through them: an engine reads a whole result into the row set itself.

#include "platform/dao/Dao.h"
#include "platform/dao/Errors.h"
#include "platform/dao/Values.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace dao::detail {

class DatabaseCore;
class RecordsetCore;
class SqliteConnection;
struct QueryPlan;
struct RowSet;
struct TableInfo;
struct TableModel;
struct ColumnDef;
struct IndexDef;
struct Translation;
enum class FieldProp;

// A link to a table of another database, as kept in dao_tabelle.
struct Link {
    QString name;
    QString connect;
    QString path;
    QString source;
    QString alias;  // where the engine finds it ("" when it could not be reached)
};

struct TableEntry {
    QString name;
    int attributes = 0;
    QString connect;
    QString source;
};

enum class EngineKind { Local, Server };

class Connection {
public:
    virtual ~Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    EngineKind engine() const { return engine_; }
    // The file it was opened by (the database, or the descriptor of a
    // server database), absolute.
    const QString& path() const { return path_; }
    const QString& key() const { return key_; }
    bool readOnly() const { return readOnly_; }
    bool exclusive() const { return exclusive_; }

    // Open transaction levels of the workspace applied to this connection.
    int transactionLevel = 0;
    // Short texts read from rows, shared by the values read.
    TextCache texts;
    // The links of the database, as last read.
    QList<Link> links;

    // ---- transactions: level 1 is the transaction, deeper levels savepoints.
    // Opens the levels from transactionLevel + 1 up to level.
    virtual void beginLevels(int level) = 0;
    virtual void commitLevel(int level) = 0;
    virtual void rollbackLevel(int level) = 0;
    virtual bool inTransaction() const = 0;

    // ---- reads held open over the statements that follow (an engine that
    // cannot tell other connections' commits apart gives -1, read anew).
    struct ReadHold {
        void* handle = nullptr;
        bool held = false;
        qint64 value = -1;
    };
    virtual void beginRead(ReadHold& h) = 0;
    virtual void endRead(ReadHold& h) = 0;
    class Read {
    public:
        explicit Read(Connection& c) : c_(c) { c_.beginRead(h_); }
        ~Read() { end(); }
        Read(const Read&) = delete;
        Read& operator=(const Read&) = delete;
        qint64 value() const { return h_.value; }
        void end() {
            if (h_.handle || h_.held) c_.endRead(h_);
            h_.handle = nullptr;
            h_.held = false;
        }

    private:
        Connection& c_;
        ReadHold h_;
    };
    // Reads the links again when another connection has changed them since;
    // gives the data version the rows that follow are read under.
    virtual qint64 syncLinks(Read* read) = 0;

    // ---- statements
    // Before any statement of the caller's (execute): what the engine keeps
    // for the open transaction may be stale after it.
    virtual void beforeStatement() { boundary(); }
    // An INSERT, UPDATE, DELETE or other statement that is no SELECT and no
    // Jet DDL; gives the rows it changed.
    virtual long execute(DatabaseCore& db, const QString& sql, const Params& params, int options) = 0;
    // What a SELECT needs to be opened as a recordset, kept per statement.
    virtual std::shared_ptr<QueryPlan> planFor(DatabaseCore& db, const QString& sql) = 0;
    // Runs the recordset's statement (rs.sql, rs.params) into rows: its
    // columns (fields, kinds, baseColumns, ncols), cells and, for an
    // updatable set, row keys; sizes and names through rs.plan.
    virtual void readRows(RecordsetCore& rs, RowSet& rows) = 0;
    // Reads one row of an updatable set again by its key: false when it is gone.
    virtual bool refetchRow(RecordsetCore& rs, long row) = 0;
    // Writes the edit buffer's columns idx of the current edit (editing) or
    // of a new row; gives the new row's key.
    virtual qint64 writeRow(RecordsetCore& rs, const std::vector<int>& idx, bool editing) = 0;
    virtual void deleteRow(RecordsetCore& rs, long row) = 0;
    // After writeRow: puts the row as stored (defaults, values as the engine
    // keeps them) into the row set's row, when the write gave it back; false
    // when it is to be read again.
    virtual bool readBack(RecordsetCore&, long) { return false; }
    // Whether a statement may give other rows on the same data (time,
    // chance, files not followed): a requery then always reads again.
    virtual bool variesAlone(const QByteArray& sql) const = 0;
    // Before a requery: what it reads sees every commit made before it,
    // also those of other processes that the engine would learn of only
    // at its next look.
    virtual void askAgain() {}
    // Database::sessionValue: one statement in the engine's own SQL.
    virtual vb::Variant sessionValue(const QString& sql, const Params& params) = 0;
    // The engine that evaluates find criteria over a row's values.
    virtual SqliteConnection& evaluator() = 0;

    // The largest value of a column kept for the transaction (see
    // Database::maxValue): true and *null/*value when kept.
    virtual bool keptMax(const QString& table, const QString& column, bool* null, qint64* value) = 0;
    virtual void keepMax(const QString& table, const QString& asked, const QString& column, bool null, qint64 value) = 0;

    // ---- catalogue and DDL
    virtual void listTables(std::vector<TableEntry>& out) = 0;
    virtual std::shared_ptr<TableInfo> localTable(const QString& name) = 0;
    virtual std::shared_ptr<TableInfo> linkTable(const Link& link) = 0;
    virtual void createTable(DatabaseCore& db, TableModel model, int attributes) = 0;
    // CREATE TABLE ... AS SELECT, passed on to the engine.
    virtual void createTableAs(DatabaseCore& db, const Translation& tr, const QString& sql) = 0;
    virtual void appendLink(DatabaseCore& db, const QString& name, const QString& connect, const QString& source) = 0;
    virtual void dropTable(DatabaseCore& db, const QString& name) = 0;
    virtual void renameTable(DatabaseCore& db, const QString& from, const QString& to) = 0;
    virtual void setAttributes(DatabaseCore& db, const QString& table, int attributes) = 0;
    virtual void addColumn(DatabaseCore& db, const TableInfo& info, const ColumnDef& col, const TableModel& target,
                           bool simple) = 0;
    // Rebuilds or alters a table into target (columns carry their "from").
    virtual void alterTable(DatabaseCore& db, const TableModel& old, const TableModel& target) = 0;
    virtual void createIndex(DatabaseCore& db, const TableModel& table, const IndexDef& index, const QString& sql) = 0;
    virtual void dropIndex(DatabaseCore& db, const TableModel& table, const IndexDef& index, const QString& sql) = 0;
    virtual void refreshLink(DatabaseCore& db, const QString& name) = 0;

    // ---- the copy between engines (copyDatabase)
    // Adds the rows of a recordset whose first column is the row key and the
    // others the table's columns in order, keys kept.
    virtual void copyRows(const TableModel& table, RecordsetCore& rows) = 0;
    // A counter column's value so far (0 for none), and raising it to at least value.
    virtual qint64 counterOf(const QString& table, const QString& column) = 0;
    virtual void setCounter(const QString& table, const QString& column, qint64 value) = 0;
    // Makes the statistics of the tables anew (a compaction on a server).
    virtual void analyze() {}

    // ---- shared by both engines
    // Table descriptions read from the schema, dropped whenever it changes.
    std::shared_ptr<TableInfo> cachedTable(const QString& key);
    void cacheTable(const QString& key, std::shared_ptr<TableInfo> info);
    // After any schema change made through this connection.
    virtual void schemaChanged();
    // Drops what is kept for the open transaction.
    void boundary() { ++epoch_; }

    // Grows with every write made through the layer in this process (any
    // connection), so recordsets know when a row may have to be read again.
    static quint64 stamp();
    static void changed();

protected:
    explicit Connection(EngineKind engine) : engine_(engine) {}
    EngineKind engine_;
    QString path_;
    QString key_;
    bool readOnly_ = false;
    bool exclusive_ = false;
    quint64 epoch_ = 1;

private:
    QHash<QString, std::shared_ptr<TableInfo>> tables_;
    quint64 schemaGeneration_ = 0;
};

// Process-wide count of schema changes made through the layer.
quint64& schemaGeneration();

// Opens a database by what its file is (a local database, or the descriptor
// of a server database) with the errors of Dao.h; its links are attached.
std::shared_ptr<Connection> openConnection(const QString& path, const QString& key, bool readOnly, bool exclusive);
// Creates a new database: a new local file, or the schema a descriptor names
// (with level > 0, inside a transaction of that level left open: it is
// there only once the transaction commits).
std::shared_ptr<Connection> createConnection(const QString& path, const QString& key, int level = 0);

}  // namespace dao::detail
