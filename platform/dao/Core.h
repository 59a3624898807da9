#pragma once
// Internal: the objects behind the public handles of Dao.h.

#include "platform/dao/Dao.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Schema.h"
#include "platform/dao/Sqlite.h"
#include "platform/dao/Values.h"

#include <QHash>

#include <memory>
#include <vector>

namespace dao::detail {

// Properties of one field of a recordset, table definition or index.
struct FieldInfo {
    QString name;
    Kind kind = Kind::Text;
    long size = 0;
    bool allowZeroLength = false;
    bool required = false;
    bool autoIncrement = false;
    QString defaultSql;
    int ordinal = 0;
    QString sourceTable;
    QString sourceField;
    bool updatable = false;  // a recordset field bound to a column of the base table
    vb::Variant defaultValue = vb::Variant::null();
};

enum class FieldProp { Name, Type, Size, AllowZeroLength, Required, DefaultValue };

// The positions of a field list by name, without regard to case: an open
// addressing table of the names' folded hashes. Only an accelerator: a name
// found is checked against the field it points to, and a name not found is
// looked for in the list itself, so a stale table gives no wrong answer.
struct FieldNames {
    bool built = false;
    std::vector<size_t> hashes;  // per field
    std::vector<int> buckets;      // field position + 1, 0 for free; size a power of two
    static size_t hash(QStringView name);
    void build(const std::vector<FieldPtr>& items);
    // The first field of that name, -1 when the table does not have it.
    int find(const std::vector<FieldPtr>& items, const QString& name) const;
};

// What a Field delegates to: its recordset or its table definition.
class FieldOwner {
public:
    virtual ~FieldOwner() = default;
    virtual vb::Variant fieldValue(int index) const;
    virtual void setFieldValue(int index, const vb::Variant& v);
    virtual void changeField(int index, FieldProp prop, const vb::Variant& v);
    virtual void appendField(const FieldPtr& field);
    virtual void deleteField(const QString& name);
};

// What a SELECT needs to be opened as a recordset, worked out once per
// connection and statement: whether its rows can be written back, the SQL
// that also reads their rowids, and the column metadata of each form.
struct ColumnMeta {
    FieldInfo info;
    // info, shared by the row sets of the plan (never changed: a recordset's
    // field properties cannot be set); made at the first load.
    std::shared_ptr<FieldInfo> shared;
    Kind kind = Kind::Unknown;
    QString base;  // the base table's column ("" for none)
};
struct QueryPlan {
    bool canUpdate = false;
    QString baseSchema;
    QString baseTable;
    QByteArray plainSql;
    QByteArray rowidSql;    // "SELECT alias.rowid, <list> <from ...>"
    QByteArray refetchSql;  // one row again by rowid; empty when the list takes parameters
    // The server engine's: the table as refetchSql names it and its select
    // list, for a write to give the row back as stored.
    QByteArray returningTable, returningList;
    // The schema generation the column metadata was read in (0: not read):
    // a schema change since (a column added, dropped or renamed) reads it again.
    quint64 metaGeneration[2] = {0, 0};
    std::vector<ColumnMeta> meta[2];  // [with rowid]
    // The rows the last load gave (at most 65,536): the next load reserves
    // room for as many instead of growing its row lists step by step.
    size_t rowsHint[2] = {0, 0};
    // The look-up by name of those columns, shared by every load of the
    // plan (it depends on the names alone); made again with the columns.
    std::shared_ptr<FieldNames> names[2];
    // Recordset::update's statements by the columns written (a byte per
    // column) and 'i' (insert) or 'u' (update); dropped with the columns.
    QHash<QByteArray, QByteArray> writeSql;
    // The server engine's: the names of the result columns as written (see
    // PgStatement) and the number of "?" marks.
    QString source;             // the SQL the plan was made for
    quint64 planGeneration = 0;  // the schema generation it was made in
    std::vector<QString> writtenNames;
    std::vector<bool> writtenAliased;
    int paramCount = -1;
    // The field objects of recordsets of the plan that went, for the next
    // ones to rebind instead of making their own (a few kept).
    std::vector<std::vector<FieldPtr>> spareFields;
};

class RecordsetCore;

class DatabaseCore : public std::enable_shared_from_this<DatabaseCore> {
public:
    DatabaseCore(std::shared_ptr<Connection> c, const QString& name, const QString& connect)
        : conn(std::move(c)), name(name), connect(connect) {}

    std::shared_ptr<Connection> conn;
    QString name;
    QString connect;
    bool closed = false;
    long changes = 0;
    // The last execute's count when the engine held the statement back
    // (-1 until it is sent).
    std::shared_ptr<long> heldChanges;
    std::vector<std::weak_ptr<RecordsetCore>> recordsets;

    void ensureOpen() const;
    void close();
    ErrorContext context(const QString& sql, const QString& table = QString()) const;

    void execute(const QString& sql, const Params& params, int options);
    std::shared_ptr<RecordsetCore> openRecordset(const QString& source, const Params& params, int type, int options);
    vb::Variant maxValue(const QString& table, const QString& column, bool keep);

    // Tables.
    const std::vector<TableEntry>& tables();
    // The definition of a table found by findTable: one object per table,
    // kept while the schema stays as it is (any table created, altered,
    // renamed or dropped through the layer, a link made or dropped, or a
    // rollback drops them all).
    TableDefPtr tableDef(const TableEntry& e);
    const TableEntry* findTable(const QString& name);  // local or link, without regard to case
    const Link* findLink(const QString& name) const;
    std::shared_ptr<TableInfo> localTable(const QString& name);  // main schema only
    std::shared_ptr<TableInfo> linkTable(const Link& link);
    void createTable(TableModel model, int attributes);
    void appendLink(const QString& name, const QString& connect, const QString& source);
    void dropTable(const QString& name);
    void renameTable(const QString& from, const QString& to);
    void setAttributes(const QString& table, int attributes);
    void addColumn(const QString& table, ColumnDef col, QList<IndexDef> indexes);
    void dropColumn(const QString& table, const QString& column);
    void changeColumn(const QString& table, int index, FieldProp prop, const vb::Variant& v);
    void refreshLink(const QString& name);

    // Reads the links again when another connection (of any workspace or
    // process) has written to the file since.
    void syncLinks();

private:
    void executeDdl(const Translation& tr, const QString& sql);
    std::vector<TableEntry> tables_;
    quint64 tablesGeneration_ = 0;
    QHash<QString, TableDefPtr> tableDefs_;  // by name in lower case
    quint64 tableDefsGeneration_ = 0;
};

// The Jet text mapped onto the local engine's spelling, kept per text.
std::shared_ptr<const Translation> translatedSql(const QString& sql, bool ignoreRefused);

// The rows of a recordset, shared with its clones.
struct RowSet {
    std::vector<std::shared_ptr<FieldInfo>> fields;
    std::vector<Kind> kinds;
    std::vector<QString> baseColumns;  // the base table's column of each field ("" for none)
    int ncols = 0;
    CellStore cells;  // row-major
    Arena arena;
    std::vector<qint64> rowids;  // the engine's key of each row
    // The server engine's, per row: its table's stamp when it was read (0:
    // read it again when asked).
    std::vector<quint64> engineStamps;
    std::vector<unsigned char> deleted;
    std::vector<quint64> stamps;
    int deletedCount = 0;
    long highWater = 0;
    bool updatable = false;
    QString baseSchema;
    QString baseTable;
    QByteArray refetchSql;  // empty: rows are not re-read
    // Per column, how its short texts fared in the connection's text cache:
    // a column whose texts are not read again (a name per row) stops asking
    // it, and asks again now and then.
    struct TextUse {
        quint32 reads = 0, asked = 0, hits = 0;
    };
    mutable std::vector<TextUse> textUse;
    std::shared_ptr<FieldNames> names;  // of fields, for every recordset on these rows (the plan's, set by the load)
    long size() const { return static_cast<long>(deleted.size()); }
};

class RecordsetCore : public FieldOwner, public std::enable_shared_from_this<RecordsetCore> {
public:
    ~RecordsetCore() override;  // leaves its field objects to the plan
    std::shared_ptr<DatabaseCore> db;
    std::shared_ptr<RowSet> rows;
    std::shared_ptr<QueryPlan> plan;
    QString source;
    QByteArray sql;
    Params params;
    int type = dbOpenDynaset;
    bool closed = false;
    long pos = 0;
    int editMode = dbEditNone;
    long editRow = -1;
    std::vector<vb::Variant> buffer;
    std::vector<unsigned char> dirty;
    bool noMatch = false;
    long lastModified = -1;
    Fields fields;

    // Runs the query into a new row set. version: the file's data version,
    // read before the rows (in the same read of the file where it is held
    // open, see Connection::VersionRead).
    void load(qint64 version);
    // requery: loads again unless nothing the rows came from can have changed
    // since the last load (no write through the layer, no commit by another
    // connection to the file, a query free of time, chance and attached files).
    void requery();
    quint64 loadStamp = 0;   // 0: load again
    qint64 loadVersion = -1;  // the file's data version at the load
    void bindFields();
    // 3420 once the recordset or its database is closed.
    void ensureOpen() const {
        if (closed || !rows || !db || db->closed) raiseClosed();
    }
    [[noreturn]] static void raiseClosed();
    bool eof() const;
    bool bof() const;
    long visibleCount() const;
    void moveTo(long row);
    void refresh(long row);
    void cancelEdit() {
        editMode = dbEditNone;
        editRow = -1;
    }
    void find(const QString& criteria, long start, int step);
    long fieldIndex(const QString& name) const;

    vb::Variant fieldValue(int index) const override;
    void setFieldValue(int index, const vb::Variant& v) override;
};

class TableDefCore : public FieldOwner, public std::enable_shared_from_this<TableDefCore> {
public:
    std::weak_ptr<DatabaseCore> db;
    bool appended = false;
    QString name;
    int attributes = 0;
    QString connect;
    QString source;
    std::shared_ptr<TableInfo> info;
    Fields fields;
    Indexes indexes;
    std::vector<std::shared_ptr<FieldInfo>> pending;  // fields of a definition not yet appended

    std::shared_ptr<DatabaseCore> database() const;
    void reload();  // reads the table again and brings fields and indexes up to date
    TableModel modelForCreate() const;

    void changeField(int index, FieldProp prop, const vb::Variant& v) override;
    void appendField(const FieldPtr& field) override;
    void deleteField(const QString& name) override;
};

// Builds and opens the public handles.
struct Access {
    static FieldPtr field(std::shared_ptr<FieldInfo> info, FieldOwner* owner, int index) {
        return FieldPtr(new Field(std::move(info), owner, index));
    }
    static std::shared_ptr<FieldInfo>& info(Field& f) { return f.info_; }
    static void bind(Field& f, FieldOwner* owner, int index) {
        f.owner_ = owner;
        f.index_ = index;
    }
    // The items, to be changed: the look-up by name is dropped.
    static std::vector<FieldPtr>& items(Fields& fs) {
        fs.names_.reset();
        return fs.items_;
    }
    // Shares a look-up by name among field lists with the same names.
    static void shareNames(Fields& fs, std::shared_ptr<FieldNames> names) { fs.names_ = std::move(names); }
    // Fields of the infos, all in one allocation, bound to owner.
    static void makeFields(std::vector<FieldPtr>& out, const std::vector<std::shared_ptr<FieldInfo>>& infos, FieldOwner* owner);
    static void setOwner(Fields& fs, FieldOwner* o) { fs.owner_ = o; }
    static std::vector<IndexPtr>& items(Indexes& is) { return is.items_; }
    static IndexPtr index(const IndexDef& def);
    static RecordsetPtr recordset(std::shared_ptr<RecordsetCore> core) { return RecordsetPtr(new Recordset(std::move(core))); }
    static DatabasePtr database(std::shared_ptr<DatabaseCore> core) { return DatabasePtr(new Database(std::move(core))); }
    static TableDefPtr tableDef(std::shared_ptr<TableDefCore> core) { return TableDefPtr(new TableDef(std::move(core))); }
    static std::shared_ptr<TableDefCore> core(const TableDef& t) { return t.core_; }
    static std::shared_ptr<DatabaseCore> core(const Database& d) { return d.core_; }
    static std::vector<std::shared_ptr<Connection>> connections(Workspace& w);
    // Workspace::createDatabase; with inTransaction, a server database is
    // made inside the workspace's open transaction.
    static DatabasePtr createDatabase(Workspace& w, const QString& name, const QString& locale, bool inTransaction);
};

// The link of that name in a list, without regard to case.
const Link* findLinkOf(const QList<Link>& links, const QString& name);

// Key given in a connect text: the text after "pwd=" up to ";".
QString passwordOf(const QString& connect);
// Path given in a connect text after "DATABASE=".
QString databaseOf(const QString& connect);

// Every connection open in this process, for compaction and exclusive opens.
bool isOpenInProcess(const QString& absolutePath, bool* exclusive = nullptr);

// Binds a value for a column of the given kind (Binary as a blob).
void bindForKind(sqlite3_stmt* st, int index, const vb::Variant& v, Kind kind);

}  // namespace dao::detail
