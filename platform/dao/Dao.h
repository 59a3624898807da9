#pragma once
// dao: the data-access objects of the system, over an encrypted SQLite file.
//
// Engine, workspaces, databases, recordsets, fields and table definitions with
// the behaviour the system's data code was written against. Values are
// vb::Variant; every failure is a vb::Errore with the engine's number and an
// Italian description ("Nessun record corrente.", ...). Handles are used from
// one thread. A Database closes when its handle goes (or on close()); its
// recordsets then answer 3420.
//
// Opening and files
// - openDatabase(path, ";pwd=KEY"): the key of the encrypted file. A file
//   without a key (a plain file) opens whatever key is given. Opened shared and
//   writable unless asked otherwise. Errors: 3024 missing file, 3044 bad path,
//   3031 wrong key, 3343 not a database, 3049 damaged file, 3045 file in use
//   (exclusive open of a file open elsewhere), 3356 file held exclusively, 3051
//   no permission. A failed open changes nothing on disk.
// - While a file is open (or attached through a link) by any connection, of
//   this or another process, its lock file lies beside it: the name with the
//   extension "ldb" ("zelvo.ldb" for "zelvo.mdb"); the last one to close
//   removes it, and a lock file left by a program that did not close is taken
//   over. Through it an exclusive open (3045) and a compaction (3356) see the
//   users of other processes and machines, and an open sees an exclusive
//   holder elsewhere (3356).
// - The same file opened twice in one workspace shares one connection, so the
//   workspace's transaction covers both handles. A second workspace opens its
//   own connection: it reads only committed rows, and while the first holds an
//   open write transaction its writes wait briefly and then fail with 3218.
// - createDatabase(path, locale) takes the key from ";pwd=" in the locale text
//   (the rest of it is ignored); 3204 when the file exists.
// - compactDatabase(src, dst, ";pwd=KEY") writes a compacted copy with the same
//   key; dst must not exist (3204) and src must not be open anywhere (3356).
//   The copy is checked before the call returns (the engine's integrity check,
//   and every table with the source's row count: 3049 otherwise) and is on the
//   disk (file and folder synced: 3043 otherwise); a copy that fails is removed.
// - compactInPlace(path, work, backup, ";pwd=KEY", step) compacts a file in its
//   own place so that a stop at any moment leaves a whole database at path:
//   the checked copy is written to work (a leftover work file is replaced);
//   then, with path still held exclusively, its present file is kept as backup
//   (an older backup goes; a hard link, or a copy where the volume has none)
//   and the copy takes path's place in one rename, the folder synced after
//   each step. The three names lie in one folder. A failure leaves path as it
//   was and removes work. step, when given, is called now and then during the
//   copy with "in corso", and after each step with "copia", "riserva" and
//   "sostituita" (tests stop the work there); what it raises stops the work.
//
// Recordsets
// - Kinds: snapshot (read-only, rows as of the open), dynaset (updatable when
//   the SQL is a plain SELECT over one table: no join, DISTINCT, GROUP BY or
//   UNION; a row is re-read when it becomes current after any change on the
//   file), table (a local table by name, all its rows, exact record count).
//   Omitted kind: table for a local table name, dynaset otherwise.
// - The result is read whole at the open, so other statements may run while a
//   recordset is open; recordCount still follows the engine's rule: the rows
//   reached so far (1 after opening a non-empty set), complete after moveLast.
// - Navigation past either end sets eof/bof; moving further raises 3021, as do
//   moveFirst/moveLast on an empty set and reading a field with no current row.
//   A deleted current row raises 3167 when read. A closed recordset (or one of
//   a closed database) raises 3420.
// - Fields by name without regard to case (3265 when missing) or by position,
//   in the order of the SELECT (for "SELECT *" the table's column order).
//   Unnamed expressions are called Expr1000, Expr1001, ...
// - edit/addNew copy values into a buffer; update writes them (only the fields
//   set), cancelUpdate or any move drops them. An added row stays pending while
//   other statements run on the database. After update of an added row it is
//   the last row of the set, and the row current before addNew stays current
//   (lastModified gives the new row's bookmark). Writing a field outside
//   edit/addNew raises 3020; a snapshot or a non-updatable set raises 3027; an
//   expression field 3164.
// - bookmark/setBookmark (3159 for a foreign value) and clone share the rows;
//   a clone has its own position, starting at the first row.
// - findFirst/Last/Next/Previous take criteria in the engine's SQL ("[Codice]
//   = 'X' AND Attivo = True", LIKE patterns, functions); a failed find sets
//   noMatch and leaves the position unchanged. Unknown name 3070, syntax 3077.
//
// Values
// - Text columns compare without regard to case (COLLATE NOCASE: ASCII letters)
//   in =, <, IN, ORDER BY, GROUP BY and indexes; Null and "" stay apart.
// - Booleans are stored as -1 and 0, so "50 * flag" and "ORDER BY flag"
//   behave as in the engine: True sorts first. A row added without a value
//   for a Boolean column has False there (or the column's default), so
//   "flag = False" finds it; a Null written on purpose stays Null.
// - Dates are stored as text "yyyy-mm-dd" or "yyyy-mm-dd hh:mm:ss" and read
//   back as Date Variants. A result column without a declared type (an
//   expression) holding such a text is read as a Date too.
// - Values written by recordsets, and by INSERT ... VALUES and UPDATE ... SET
//   (literals or parameters), are stored in that form: a text such as
//   "15/06/2024" or a serial number in a date column becomes that date (a text
//   that is no date raises 3421), any true value in a Boolean column -1.
//   INSERT ... SELECT stores what its SELECT gives.
// - Numbers read back by the declared type: Byte, Integer (16 bits), Long,
//   Currency (stored as a double, read back at four decimals), Single,
//   Double; Booleans as Boolean. Binary values travel as
//   strings of Latin-1 characters, one per byte.
// - A text longer than its column is refused (3163), "" where the column does
//   not allow it (3315), Null in a required column (3314), a duplicate key
//   (3022). Assigning a value that does not convert raises 3421.
//
// SQL text (Database::execute, openRecordset, criteria). Token-level changes
// only, outside quotes: True/False become -1/0; "DELETE * FROM" and "DELETE
// T.* FROM" drop the star; DISTINCTROW is dropped; [brackets] quote names;
// Left( and Right( are the engine's functions. LIKE uses the engine's
// patterns without regard to case: * any run, ? one character, # one digit,
// [abc], [a-z], [!abc]; % and _ are plain characters. Registered functions:
// UCase, LCase, Trim, LTrim, RTrim, Mid, Left, Right, Len, Year, Month, Day,
// CLng, CInt, CStr, Val, IIf, Nz, Format (dates: d dd m mm yy yyyy h hh n nn s
// ss and the separators; numbers: 0 # . , and literal text).
// Jet DDL: CREATE TABLE with TEXT(n) VARCHAR(n) CHAR(n) MEMO LONGTEXT BYTE
// SHORT SMALLINT INTEGER LONG COUNTER AUTOINCREMENT SINGLE REAL DOUBLE FLOAT
// CURRENCY DATETIME DATE BIT YESNO LOGICAL BINARY LONGBINARY OLEOBJECT, NOT
// NULL, DEFAULT, PRIMARY KEY, UNIQUE and CONSTRAINT names; ALTER TABLE ADD
// [COLUMN] / DROP [COLUMN]; DROP TABLE; CREATE [UNIQUE] INDEX ... ON; DROP
// INDEX ... ON. INTEGER and LONG are Long (4), SHORT and SMALLINT Integer (3),
// TEXT without a size is TEXT(255). Text columns made by SQL allow "" ; fields
// made by createField do not until allowZeroLength is set. Fixed-length text
// (CHAR) keeps the value as written, without padding.
// Forms written at the call site in SQLite's form instead (they need real
// parsing): ORDER BY inside a UNION branch; the bracketed derived table
// "[SELECT ...]. AS T" (write "(SELECT ...) AS T"); text joined with + or &
// (write || with the Null rule wanted: Null in, Null out for +; IFNULL(x,'')
// for &); "UPDATE T SET T.col" (write "SET col"); "SELECT ... INTO ... IN
// 'file'" (create the table and INSERT ... SELECT); date literals #...#; a
// comparison used as a number (SQLite gives 1 for true: write -(a = b) or
// IIf(a = b, -1, 0)); Mod and \ (write % and CAST); a date column compared
// with a text (bind a Date, or write the text 'yyyy-mm-dd').
// execute runs one statement (a trailing ";" is allowed, 3142 for more). As
// in the engine, without dbFailOnError rows that an INSERT or UPDATE would
// make break a key or a column rule are skipped without an error (a text
// longer than its column still fails the statement, 3163); with it the
// statement fails and leaves the file as it was. Syntax errors raise 3075
// (3131 in the FROM clause), unknown tables 3078, unknown columns 3061.
// Values from outside go in as parameters: "?" marks bound from Params.
//
// Table definitions
// - tableDefs lists the local tables and the attached tables by name, with the
//   engine's attributes: dbSystemObject for the engine's own tables,
//   dbAttachedTable for links. Fields carry type code, size, allowZeroLength,
//   required, defaultValue; indexes carry name, primary, unique and fields.
// - Renaming or deleting a field, adding a key or counter field, and changing
//   required/allowZeroLength/defaultValue rebuild the table inside a
//   savepoint (SQLite cannot alter it in place), keeping its rows (as they
//   are, also where the new rule would refuse them), keys, indexes, the
//   counter and the column order. A field in an index cannot be deleted
//   (3280). A required field added to a table with rows leaves them Null.
// - A table definition with connect ";DATABASE=path" and sourceTableName equal
//   to its name, appended to tableDefs, attaches that table of the other file
//   (keyed with this database's key, or ";PWD=" in the connect text); it is
//   then read and written under its plain name, and the link is kept in this
//   database, so reopening restores it. Dropping the link (DROP TABLE or
//   tableDefs().del) leaves the other file's data alone. Links cannot be made
//   inside a transaction. Links made or dropped through another connection to
//   the file (another workspace or process) are seen at the next look at the
//   table definitions, recordset open or DDL statement, without reopening. A name that an attached file holds without a link
//   may also resolve to it.

#include "platform/vb/Errore.h"
#include "platform/vb/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <memory>
#include <utility>
#include <vector>

namespace dao {

class Database;
class DBEngine;
class Field;
class Fields;
class Index;
class Indexes;
class Recordset;
class TableDef;
class TableDefs;
class Workspace;

using DatabasePtr = std::shared_ptr<Database>;
using RecordsetPtr = std::shared_ptr<Recordset>;
using TableDefPtr = std::shared_ptr<TableDef>;
using FieldPtr = std::shared_ptr<Field>;
using IndexPtr = std::shared_ptr<Index>;
using WorkspacePtr = std::shared_ptr<Workspace>;

// Values bound to the "?" marks of a statement, in order.
using Params = QList<vb::Variant>;

namespace detail {
class DatabaseCore;
class RecordsetCore;
class TableDefCore;
class FieldOwner;
struct FieldInfo;
struct FieldNames;
struct Access;
}  // namespace detail

// Recordset kinds. 0 (omitted): table for a local table name, else dynaset.
enum RecordsetTypeEnum : int {
    dbOpenTable = 1,
    dbOpenDynaset = 2,
    dbOpenSnapshot = 4,
    dbOpenForwardOnly = 8,
};

// Options of openRecordset and execute. dbReadOnly makes a dynaset read-only;
// dbFailOnError makes execute fail on refused rows; the others are accepted
// and change nothing here.
enum RecordsetOptionEnum : int {
    dbDenyWrite = 1,
    dbReadOnly = 4,
    dbAppendOnly = 8,
    dbFailOnError = 128,
    dbSeeChanges = 512,
};
constexpr RecordsetOptionEnum operator|(RecordsetOptionEnum a, RecordsetOptionEnum b) {
    return static_cast<RecordsetOptionEnum>(static_cast<int>(a) | static_cast<int>(b));
}

// Field type codes.
enum DataTypeEnum : int {
    dbBoolean = 1,
    dbByte = 2,
    dbInteger = 3,
    dbLong = 4,
    dbCurrency = 5,
    dbSingle = 6,
    dbDouble = 7,
    dbDate = 8,
    dbText = 10,
    dbLongBinary = 11,
    dbMemo = 12,
    dbChar = 18,
};

// Table attributes (32-bit, as the language holds them).
constexpr int dbHiddenObject = 1;
constexpr int dbSystemObject = static_cast<int>(0x80000002u);
constexpr int dbAttachedTable = 0x40000000;

// Field attributes.
constexpr int dbFixedField = 1;
constexpr int dbVariableField = 2;
constexpr int dbAutoIncrField = 16;
constexpr int dbUpdatableField = 32;

// Recordset::editMode.
constexpr int dbEditNone = 0;
constexpr int dbEditInProgress = 1;
constexpr int dbEditAdd = 2;

// A column of a recordset (its value follows the current row), of a table
// definition (its properties persist on the table) or of an index (name only).
class Field {
public:
    ~Field();
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    QString name() const;
    void setName(const QString& name);  // on a table's field: renames the column
    int type() const;
    void setType(int type);  // only before the field is appended
    long size() const;  // characters for text; bytes of the type for numbers; 0 for memo
    void setSize(long size);  // only before the field is appended
    bool allowZeroLength() const;
    void setAllowZeroLength(bool allow);
    bool required() const;
    void setRequired(bool required);
    QString defaultValue() const;  // the default's SQL text ("0", "'X'"), "" for none
    void setDefaultValue(const QString& expression);
    int ordinalPosition() const;  // 0-based
    int attributes() const;  // dbFixedField/dbVariableField, dbAutoIncrField, dbUpdatableField
    QString sourceTable() const;  // base table of a recordset field ("" for expressions)
    QString sourceField() const;

    // The value in the current row (or in the edit buffer); 3021 without one.
    vb::Variant value() const;
    // Sets the buffer's value during edit/addNew, converted to the column's type.
    void setValue(const vb::Variant& v);
    Field& operator=(const vb::Variant& v) {
        setValue(v);
        return *this;
    }

private:
    friend struct detail::Access;
    Field(std::shared_ptr<detail::FieldInfo> info, detail::FieldOwner* owner, int index);
    std::shared_ptr<detail::FieldInfo> info_;
    detail::FieldOwner* owner_;
    int index_;
};

// The fields of a recordset, table definition or index, in order.
class Fields {
public:
    int count() const;
    Field& operator[](int index);  // 3265 out of range
    Field& operator[](const QString& name);  // without regard to case; 3265 when missing
    Field& item(int index) { return (*this)[index]; }
    Field& item(const QString& name) { return (*this)[name]; }
    // Table definitions only: append a field made by createField (3191 when the
    // name exists), delete a field by name.
    void append(const FieldPtr& field);
    void del(const QString& name);
    int indexOf(const QString& name) const;  // -1 when missing

private:
    friend struct detail::Access;
    std::vector<FieldPtr> items_;
    detail::FieldOwner* owner_ = nullptr;
    // Positions by name, built at the first look-up by name (shared by the
    // recordsets over the same rows); dropped whenever the items change.
    mutable std::shared_ptr<detail::FieldNames> names_;
};

// An index of a table: its name, the primary and unique flags and its fields.
class Index {
public:
    QString name() const { return name_; }
    bool primary() const { return primary_; }
    bool unique() const { return unique_; }
    Fields& fields() { return fields_; }

private:
    friend struct detail::Access;
    QString name_;
    bool primary_ = false;
    bool unique_ = false;
    Fields fields_;
};

class Indexes {
public:
    int count() const { return static_cast<int>(items_.size()); }
    Index& operator[](int index);
    Index& operator[](const QString& name);

private:
    friend struct detail::Access;
    std::vector<IndexPtr> items_;
};

// A table definition: a local table, a link to a table of another file, or a
// new definition not yet appended.
class TableDef {
public:
    ~TableDef();
    QString name() const;
    void setName(const QString& name);  // renames an appended local table (3010 when taken)
    int attributes() const;
    void setAttributes(int attributes);  // before append
    QString connect() const;  // ";DATABASE=path" for a link, "" for a local table
    void setConnect(const QString& connect);  // before append
    QString sourceTableName() const;
    void setSourceTableName(const QString& name);  // before append
    Fields& fields();
    Field& fields(int index) { return fields()[index]; }
    Field& fields(const QString& name) { return fields()[name]; }
    Indexes& indexes();
    // A new field for append: text fields default to 255 characters; allowZeroLength
    // and required start False.
    FieldPtr createField(const QString& name, int type = dbText, long size = 0);
    // Re-reads a link's table from its file (3024 when the file is gone).
    void refreshLink();

private:
    friend struct detail::Access;
    explicit TableDef(std::shared_ptr<detail::TableDefCore> core);
    std::shared_ptr<detail::TableDefCore> core_;
};

class TableDefs {
public:
    int count();
    TableDefPtr operator[](int index);  // 3265 out of range
    TableDefPtr operator[](const QString& name);  // without regard to case; 3265 when missing
    TableDefPtr item(int index) { return (*this)[index]; }
    TableDefPtr item(const QString& name) { return (*this)[name]; }
    // Creates the table (or the link) of a new definition: 3010 when the name
    // exists, 3264 without fields, 3024/3031/3011 for a link whose file or table
    // cannot be reached.
    void append(const TableDefPtr& table);
    // Drops a local table, or removes a link leaving the other file alone.
    void del(const QString& name);
    void refresh() {}

private:
    friend struct detail::Access;
    friend class Database;
    explicit TableDefs(detail::DatabaseCore* db) : db_(db) {}
    detail::DatabaseCore* db_;
};

class Recordset : public vb::Object {
public:
    ~Recordset() override;

    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(long rows);
    long absolutePosition() const;  // 0-based; -1 without a current row
    void setAbsolutePosition(long position);  // 3001 outside the set
    long recordCount() const;

    Fields& fields();
    Field& fields(int index) { return fields()[index]; }
    Field& fields(const QString& name) { return fields()[name]; }
    Field& operator[](int index) { return fields()[index]; }
    Field& operator[](const QString& name) { return fields()[name]; }
    // rs!name and rs!name = v.
    vb::Variant value(const QString& name) { return fields()[name].value(); }
    void setValue(const QString& name, const vb::Variant& v) { fields()[name].setValue(v); }

    void edit();
    void addNew();
    void update();
    void cancelUpdate();
    void del();  // deletes the current row
    int editMode() const;

    vb::Variant bookmark() const;
    void setBookmark(const vb::Variant& bookmark);
    vb::Variant lastModified() const;
    RecordsetPtr clone();

    void findFirst(const QString& criteria);
    void findLast(const QString& criteria);
    void findNext(const QString& criteria);
    void findPrevious(const QString& criteria);
    bool noMatch() const;

    void requery();  // runs the query again and goes to the first row
    void close();
    int type() const;
    bool updatable() const;
    QString name() const;  // the source text

private:
    friend struct detail::Access;
    explicit Recordset(std::shared_ptr<detail::RecordsetCore> core);
    std::shared_ptr<detail::RecordsetCore> core_;
};

// An open database. Shared: it travels in a Variant to components, and a
// component may hand back another handle for the same file.
class Database : public vb::Object, public std::enable_shared_from_this<Database> {
public:
    ~Database() override;

    QString name() const;  // the full path of the file
    QString connect() const;  // the connect text it was opened with
    bool updatable() const;

    RecordsetPtr openRecordset(const QString& source, RecordsetTypeEnum type = RecordsetTypeEnum(0), int options = 0);
    RecordsetPtr openRecordset(const QString& source, const Params& params, RecordsetTypeEnum type = RecordsetTypeEnum(0),
                               int options = 0);
    void execute(const QString& sql, RecordsetOptionEnum options = RecordsetOptionEnum(0));
    void execute(const QString& sql, const Params& params, RecordsetOptionEnum options = RecordsetOptionEnum(0));
    long recordsAffected() const;  // rows changed by the last execute

    // The largest value of a column of a table (local or link), as
    // "SELECT MAX([column]) FROM [table]" reads it: Null for no value. 3078
    // for a table that does not exist, 3061 for a column it does not have.
    // With keep, inside a transaction, the value read from a local table is
    // kept and follows the rows that recordsets of the same connection add to
    // it (a whole number in an integer column), so that a writer asking
    // before each row it adds reads the table once. Anything else that may
    // change it makes the next call read it again: any other row written on
    // the connection (a statement, an edited or deleted row of that column,
    // a trigger's rows), a commit or rollback at any level, any execute, any
    // schema change. Other connections cannot write to the file while the
    // transaction holds it. A server keeps nothing (its keys: newKey).
    vb::Variant maxValue(const QString& table, const QString& column, bool keep = false);

    TableDefs& tableDefs();
    TableDefPtr createTableDef(const QString& name = QString(), int attributes = 0,
                               const QString& sourceTableName = QString(), const QString& connect = QString());

    // Closes this handle and its recordsets; the file closes with its last handle.
    void close();
    bool isOpen() const;

    // Whether it lives on a server (opened by a descriptor).
    bool onServer() const;
    // Runs one statement in the engine's own SQL on this database's session
    // (on a server: the workstation's session, whose locks, such as
    // pg_try_advisory_lock, last as long as it does), with "?" marks bound
    // from params. The first value of its first row, Null for none.
    vb::Variant sessionValue(const QString& sql, const Params& params = {});
    // On a server: the value of a query of the session's own (as
    // sessionValue gives it) asked without waiting for its answer: answered
    // is called from the event loop with the value, or with the error. It is
    // sent once the session is idle (no wait, no transaction open); a
    // statement that needs the session meanwhile first waits for its answer.
    // A session found lost is opened again without waiting (the connection
    // made step by step from the event loop), with what the open set up, and
    // the query sent there; when that fails, the error is the answer (3043,
    // the link not back yet: linkLost)
    // and the next question tries again. Questions asked while one waits go
    // after it, in their order. Unanswered for about three seconds:
    // ServerWait::link(false). On a local database, answered at once
    // (queued). Nothing is answered once the database is closed.
    void askLater(const QString& sql, const Params& params,
                  std::function<void(const vb::Variant& value, const vb::Errore* error)> answered);

    // On a server: the next key of a column of a table (names checked
    // against the schema: 3078, 3061), from the server's sequence for that
    // column, in one statement and without any lock: a number no other
    // session gets, above every key the table holds (its rows written with
    // keys of their own included). A number given and not used leaves a gap.
    // On a local file: 3251 (the largest key plus one is the caller's).
    qint64 newKey(const QString& table, const QString& column);
    // On a server, inside a transaction: count keys of a column of a table
    // (names checked as newKey checks them) that the transaction is about to
    // draw, or with column empty, count rows it is about to add to a table
    // keyed by its counter of row keys (holdInserts): drawn with the
    // transaction's next draw of keys, all in one statement, instead of each
    // first in one of its own. Keys announced and not used leave gaps, as
    // newKey's do. Nothing outside a transaction, nor on a local file.
    void keysAhead(const QString& table, const QString& column, int count = 1);
    // On a server: claims a value of a kind (a filing's code, ...) for this
    // session through the server's unique index of claimed values, in one
    // statement: true when no row of table has it in column and no other
    // live session holds its claim (a claim of a session that is gone, with
    // no row written, is free again). The claim lasts as long as the row
    // that uses it, and lives as long as this session otherwise; inside a
    // transaction, until it ends when it rolls back. table and column are
    // checked against the schema. On a local file: 3251.
    bool claimValue(const QString& kind, const QString& value, const QString& table, const QString& column);
    // On a server: the first of values that is free, claimed as claimValue
    // claims one, all in one statement: its position in values, -1 when none
    // is. On a local file: 3251.
    int claimFirstValue(const QString& kind, const QStringList& values, const QString& table, const QString& column);
    // On a server, inside a transaction that has just deleted the row that
    // had value in the claimed column, to write it again: the value is this
    // transaction's to claim (claimValue, claimFirstValue) while no row has
    // it, whatever claim another session holds, none waited for; nothing is
    // sent. Kept until the transaction ends. Nothing outside a transaction,
    // nor on a local file. A claim's column is kept unique on a server by
    // an index made at its first claim, without the values that several
    // rows already share.
    void keepValue(const QString& kind, const QString& value);
    // On a server, while on and inside a transaction: a row a recordset adds
    // (to a table keyed by one whole-number column, with its key given, or
    // with a row key drawn from the table's counter of row keys), goes
    // to the server with the next statement sent (or the commit), all such
    // rows together, instead of in a round trip of its own; it is read back
    // when it is first used. A row the server refuses then is raised by that
    // statement (or the commit) with the row's own error, the rows held with
    // it are undone, and the transaction can only be rolled back (a commit
    // raises 3000). A row that a rule of its table refuses here (a required
    // column without a value, a zero-length text where none is allowed) is
    // written at once, refused by its own update. The statements of execute
    // that write with dbFailOnError are held with the rows, in their order
    // (their count, recordsAffected, sends them; one a rollback drops counts
    // 0), and so are the levels of the transaction begun and ended among
    // them: a level that holds nothing but them costs nothing, and its
    // rollback drops them. The commit carries the last of them once the
    // transaction has sent a write before. For writers that add many rows
    // in one transaction and stop at the first refusal. A local file writes
    // every row at once. Calls nest: rows are held until as many
    // holdInserts(false) as holdInserts(true) came (HeldInserts pairs them).
    void holdInserts(bool on);
    // Queries (SQL text and parameters) the caller is about to open as
    // snapshots: on a server, those whose results the connection keeps (see
    // above) and does not hold now are read together in one round trip and
    // kept, so that opening them then sends nothing. Inside a transaction
    // begun on the server (where a read of other tables is not kept) the
    // queries are read as well, with the rows held back (holdInserts) ahead
    // of them, and given to the opens that follow in the same action while
    // none of the tables a query names is written and no level of the
    // transaction rolls back; the transaction's end drops them. A query that
    // reads no row ("WHERE 1 = 0", to add rows) is read for both kinds of
    // open, a snapshot and a dynaset. A query that fails here is left for its
    // own open to raise. toWrite: queries the caller is about to open as
    // dynasets to write, read as that open reads them (with their rows'
    // keys, when the open can write them), and kept, stamped and dropped as
    // that open's own read is, for it. A local file reads nothing ahead.
    void readTogether(const std::vector<std::pair<QString, Params>>& queries,
                      const std::vector<std::pair<QString, Params>>& toWrite = {});
    // A condition that the writes of the transaction open on this database's
    // workspace need (a lock of the session's, ...), asked without a round
    // trip of its own. sql is a query of the session's own, as sessionValue
    // takes it ("?" marks bound from params), that reads and changes
    // nothing; the condition holds when its first value is true (a query
    // that fails does not hold either, but for a wait given up). On a
    // server, in a transaction that has sent nothing to the server yet, it
    // goes with the transaction's BEGIN, ahead of everything else of the
    // transaction, in the round trip of the first statement that begins it
    // there (a write, a statement that goes inside it; a command of the
    // layer's own, as a change of the schema, asks it first in a round trip
    // of its own, as a read ahead of the BEGIN); a transaction that begins
    // nothing there before its commit wrote nothing, and asks nothing. When
    // it does not hold, nothing of that statement or of the transaction has
    // run: the server forgets the transaction's start, and refused is called
    // from inside that statement, with the transaction still open here and
    // nothing of it on the server (what refused sends goes inside the
    // transaction, which then begins with it). When refused returns, the
    // statement is sent again as if asked then, without that condition;
    // what it raises is the statement's error, and every further statement
    // of the transaction that goes to the server, and its commit, raise it
    // again until its outermost level is rolled back. Outside a transaction, or in one begun on the server,
    // it is asked at once (and refused called then); so it is on a local
    // file, with sessionValue. Several conditions are asked in the order
    // given. Without refused, a condition that does not hold raises 3000.
    void requireWithBegin(const QString& sql, const Params& params, std::function<void()> refused);
    // On a server, without a round trip: the server's number of the session
    // open now (its process, as pg_backend_pid() gives it); 0 on a local
    // file, or while no session is open (one lost is opened again by the
    // next statement).
    int serverProcess();
    // Whether the session open now began with that name (setSessionName's
    // as its connection was made) and with the settings in force now
    // (setSessionSettings): false on a local file, with no session open,
    // and for a session that began before the settings last changed.
    bool sessionBeganAs(const QString& name);
    // The answer that the session open now gave in its first round trip to
    // a question of the program's (setSessionQuestions), taken: none once it
    // is taken, on a local file, and when that round trip did not ask it (a
    // session begun before the question was given, or step by step).
    std::optional<vb::Variant> takeSessionStartAnswer(const QString& sql);

private:
    friend struct detail::Access;
    explicit Database(std::shared_ptr<detail::DatabaseCore> core);
    std::shared_ptr<detail::DatabaseCore> core_;
    TableDefs tableDefs_;
};

// Database::holdInserts for as long as it lives.
class HeldInserts {
public:
    explicit HeldInserts(Database& db) : db_(db) { db_.holdInserts(true); }
    ~HeldInserts() { db_.holdInserts(false); }
    HeldInserts(const HeldInserts&) = delete;
    HeldInserts& operator=(const HeldInserts&) = delete;

private:
    Database& db_;
};

class Workspace : public vb::Object, public std::enable_shared_from_this<Workspace> {
public:
    ~Workspace() override;
    QString name() const;

    DatabasePtr openDatabase(const QString& name, const QString& connect = QString());
    DatabasePtr openDatabase(const QString& name, bool exclusive, bool readOnly, const QString& connect);
    DatabasePtr createDatabase(const QString& name, const QString& locale);

    // Nested transactions over every database of the workspace. commitTrans or
    // rollback without beginTrans raise 3034. A transaction the engine ended
    // by itself (a local file on a full disk, 3026, or after an I/O error,
    // 3043; a server session lost, 3043) is refused from then on: every
    // statement, read and commit raises that error until the rollback of the
    // outermost level, which succeeds; inner levels begin and roll back
    // meanwhile. Nothing runs outside the transaction.
    void beginTrans();
    void commitTrans();
    void rollback();

    // Closes the databases of the workspace (rolling back what is pending). A
    // workspace made by createWorkspace is then gone (3420 on use); the
    // default one stays usable.
    void close();

private:
    friend struct detail::Access;
    friend class DBEngine;
    struct State;
    explicit Workspace(const QString& name);
    std::unique_ptr<State> state_;
};

class DBEngine {
public:
    // Index 0 is the default workspace, made on first use.
    WorkspacePtr workspace(int index = 0);
    int workspaceCount() const;
    WorkspacePtr createWorkspace(const QString& name, const QString& user = QString(),
                                 const QString& password = QString());
    DatabasePtr openDatabase(const QString& name, const QString& connect = QString());
    DatabasePtr openDatabase(const QString& name, bool exclusive, bool readOnly, const QString& connect);
    DatabasePtr createDatabase(const QString& name, const QString& locale);
    void compactDatabase(const QString& source, const QString& destination, const QString& connect = QString());
    void compactInPlace(const QString& path, const QString& work, const QString& backup, const QString& connect,
                        const std::function<void(const char* step)>& step = {});

private:
    friend DBEngine& dbEngine();
    friend class Workspace;
    DBEngine() = default;
    std::vector<WorkspacePtr> workspaces_;
};

DBEngine& dbEngine();

// Shorthands for the default workspace and the engine.
inline DatabasePtr openDatabase(const QString& name, const QString& connect = QString()) {
    return dbEngine().openDatabase(name, connect);
}
inline DatabasePtr openDatabase(const QString& name, bool exclusive, bool readOnly, const QString& connect) {
    return dbEngine().openDatabase(name, exclusive, readOnly, connect);
}
inline DatabasePtr createDatabase(const QString& name, const QString& locale) {
    return dbEngine().createDatabase(name, locale);
}
inline void compactDatabase(const QString& source, const QString& destination, const QString& connect = QString()) {
    dbEngine().compactDatabase(source, destination, connect);
}
inline void compactInPlace(const QString& path, const QString& work, const QString& backup, const QString& connect,
                           const std::function<void(const char* step)>& step = {}) {
    dbEngine().compactInPlace(path, work, backup, connect, step);
}

// ---- Databases on a server ---------------------------------------------
//
// A database may live on a PostgreSQL server instead of a local file. Its
// place is then a descriptor file where the database file would be, a
// small text that names the server and never holds a secret:
//   [Server]
//   Host=db.example        (or an address; the server's certificate must name it)
//   Port=5432
//   Database=zelvo
//   Schema=zelvo           (the archive's; at most 63 bytes; never "dao",
//                           "public", "pg_..." or "information_schema", in
//                           any case; a name the server has in another case
//                           is that archive)
//   User=zelvo
//   TLS=verify-full        (the only value: the server's certificate and name are checked)
//   Authority=ca.crt       (the authority that signed it; relative to the descriptor)
//   Authentication=certificate   (Certificate=, Key=: the client's, relative as above)
//   Authentication=password      (asked of the password source below)
// A descriptor with a Password key in any section is refused (3343); with a
// password, the sign-in is bound to the TLS session (channel binding), so
// that a server that asks for it otherwise gets nothing. A key file that
// other users may read is refused naming its permissions (3051); a server
// whose schemas would let another role's objects into the session is
// refused naming the change to make (3033). Opening a path picks
// the engine from what the file is, so whatever expects a file (its
// existence, its folder) keeps working; the errors of a server that cannot
// be reached, or whose certificate is refused (not the authority's, made for
// a client, for another name), are 3151, a sign-in refused 3031 (a wrong
// password, no line of pg_hba.conf for the way it signs in), a database or
// an archive missing 3024, each with a message of its own. A refusal is told
// by the server's code: a server with no free connection, a role or a
// database at its connection limit, a full lock table, a server starting or
// stopping (3151 each), a wrong password, no line of pg_hba.conf (or no role
// of that name), no right to connect to the database (3031 each); a name
// this computer does not know and a server that does not answer within ten
// seconds are 3151 too. Each message says what the user or the server's
// administrator can do, in Italian; libpq's and the server's own words go
// to the log (category zelvo.dao.server) and never into a message. A
// statement that finds the server's lock table full raises 3035, saying so. The data layer behaves the same on both engines; what differs:
// - no lock file: an exclusive open, and a compaction, see the other
//   sessions on the same schema (3045, 3356) through the server's locks;
// - a second workspace writing while another holds a transaction waits
//   only for the rows the other has written (3218 after two seconds);
// - compactDatabase from a server database writes a local copy of it (its
//   backup); compactInPlace refreshes the server's statistics;
// - a server database has no links (a link cannot be appended, 3219): the
//   copy to the server copies a link's table in;
// - a row's rules (required, zero length) are checked whenever it is
//   written, not only where the write changes their column; a row refused
//   may use up a counter value;
// - whole numbers bound as parameters are bigint, other numbers double
//   precision (sessionValue's SQL casts where a function wants another type).
struct ServerDescriptor {
    QString host;
    int port = 5432;
    QString database;
    QString schema = QStringLiteral("public");
    QString user;
    QString tls = QStringLiteral("verify-full");
    QString authority;
    QString authentication = QStringLiteral("certificate");
    QString certificate;
    QString key;
};
// On a server every session open on a database (the schema a descriptor
// names) holds an advisory lock of two keys for as long as it lasts: the
// schema's oid as an integer and a number of its own, drawn at random, odd
// for an exclusive open. The sessions of one database are the sessions of
// the office's role that hold such a lock.
// Whether the file at path is a descriptor (without reading more than its start).
bool isServerDescriptor(const QString& path);
// Reads one (3024 when missing; 3343 when it is none, holds a password key
// in any section, gives a key of [Server] twice, asks for TLS other than
// "verify-full", names a socket folder or a list of servers as its host, or
// a schema longer than the 63 bytes the server keeps or one an archive may
// not be in); file names come back absolute. Without Schema it reads
// "public", which an open or a creation refuses (3343) before signing in.
ServerDescriptor readServerDescriptor(const QString& path);
// Why an archive may not be in a schema of that name, as the end of a
// sentence ("lo schema «public» è quello comune a tutti i ruoli della base
// dati"); "" when it may.
QString archiveSchemaRefusal(const QString& schema);
// Writes one (file names as given).
void writeServerDescriptor(const QString& path, const ServerDescriptor& descriptor);

// Where the password of a server role comes from when its descriptor asks
// for one: the program's source (a window that asks the user, ...) with
// again set after a refused try; "" gives up (3031). Without a source of the
// program's, the desktop's keyring is asked (the Secret Service of the
// session, item "newZelvo" with the server, port, database and user), and
// nothing else: no password is ever read from or written to a file.
using PasswordSource = std::function<QString(const ServerDescriptor& descriptor, bool again)>;
void setPasswordSource(PasswordSource source);

// The copy of a whole database into a new one of the other engine (or of the
// same): a local file to a server database named by a descriptor whose schema
// is new or empty, or a server database to a new local file (a local backup).
// Every table (a link's table too, copied in as a table of the copy), its
// rows in their order with their keys, indexes, counters, hidden attributes;
// in one transaction of the target, checked against the source table by
// table (rows and a checksum of their values) before it commits. A copy that
// fails, or a process that dies during one, leaves no target behind and the
// source as it was: on a server the database is made inside that
// transaction (a schema that was there keeps whatever else it holds); a
// local copy is written as "<target>.parziale" and takes the target's name
// once complete. progress, when given, is told each table as it starts.
// A check that refuses raises 3049 whose description names, in words, the
// table and the row (its first column's value) that differ.
// Gives the tables with their rows and checksums.
struct CopiedTable {
    QString name;
    long rows = 0;
    QString checksum;  // of the values in row order, the same on both engines
};
std::vector<CopiedTable> copyDatabase(const QString& source, const QString& sourceConnect, const QString& target,
                                      const QString& targetConnect,
                                      const std::function<void(const QString& table)>& progress = {});
// A server session lost (the server ended it, the network went): outside a
// transaction the next statement opens a new session on the same database
// (three tries; one while the program is told that the link does not
// answer), with what the open set up (the database's lock, shared or
// exclusive, read-only, the session's settings), and runs there when
// nothing of it had been sent; a statement whose answer never came is not
// sent again and fails with 3043 (whether a write took place is to be
// checked). A session that cannot be opened again for want of the server
// gives 3043, saying that the link is lost and why in the program's words
// (linkLost; a sign-in refused then keeps its own number), and is tried
// again at the next statement. Inside a transaction that had begun on the
// server, every statement and commit fails with 3043 until the rollback of
// the outermost level; the next statement then opens the session again.
// What the caller set on the session itself (sessionValue: its locks, its
// settings) is not there any more: the handlers added here are told the
// database's path once a new session is open, before the statement goes
// on; they must not use the database from inside the call (they can post
// the work to the event loop). Gives the handler's id.
int addSessionReopenedHandler(std::function<void(const QString& path)> handler);
void removeSessionReopenedHandler(int id);

// The application name of every server session this process opens from now
// on (the server shows it to the other sessions): the workstation's, so
// that a session is named from its start. "newZelvo" until set.
void setSessionName(const QString& name);
// Settings of the server (name and value: parameters a session may set,
// as the keepalives of the server's side) that every server session this
// process opens from now on sets in its first round trip, after the
// layer's own; the list given replaces the one before. A name that is no
// parameter's name raises 5 here; one the server refuses makes the
// sessions fail to open (3000).
void setSessionSettings(const QList<std::pair<QString, QString>>& settings);
// Questions of the program's: queries of the session's own (the server's
// SQL without "?" marks, reading and changing nothing) that every server
// session this process opens from now on asks in the round trip that
// begins it, when it begins in one (a question that fails leaves the
// session to begin step by step, where none is asked); the list given
// replaces the one before. Database::takeSessionStartAnswer gives each
// answer.
void setSessionQuestions(const QStringList& questions);

// Waiting on a server. The window thread never waits on a server with its
// event loop stopped: a statement's answer, a connection being made, a
// pause between tries are waited for (after their first 50 ms) in a loop of
// their own, in which the program paints and its timers and queued calls
// run. A statement asked from there meanwhile is refused (3218), so that
// nothing enters a session that is waiting for an answer.
//
// ServerWait is what the program shows and holds meanwhile, and what it is
// told of the link and of commits whose answer never came. Set by the
// program (none by default: the loop then leaves the user's input queued,
// and a wait ends only with the server's answer, the link found dead, or a
// lock wait timed out).
//
// - begin: a wait begins. Until end, the program holds the user's input
//   (keys, clicks, closings of windows) but what is meant for its wait
//   window, and delivers it in its order once no wait is left; it holds
//   deferred deletions too (a wait is a nested loop).
// - abandoned(waited): asked about every 50 ms with the milliseconds waited
//   so far: the window shows itself from about two seconds; true when the
//   user gave up. A statement given up is cancelled on the server (3059,
//   the transaction as it was before it); when the server has not answered
//   the cancel within about a second, its session is closed (3059 too; a
//   transaction that had begun on the server is then lost, as with a
//   session lost). A connection being made is given up (3059). Until the
//   event loop turns again, every further statement of that operation is
//   given up at once (3059), without trying the server again.
// - end: the wait is over.
// - link(answering): the link with a server does not answer (a question of
//   askLater unanswered for about three seconds, or a session found lost),
//   then, once, that it answers again (the answer came, or a session was
//   opened again). Told from the event loop, never inside a wait.
// - settled(committed): how a commit whose answer never came went, once the
//   server said (below): settled(true) for one settled at once, which
//   returns as done (one that was not done raises, saying so); either, for
//   one settled later, from the event loop with no wait under way and no
//   transaction open.
//
// A commit whose answer never came (the link died while COMMIT was on its
// way) is settled by asking the server, on a new session, whether that
// transaction took place (by its id, which outlives the session; a session
// that still holds it open, never having got the COMMIT, is ended first):
// committed, and the commit returns; not, and it raises 3043 saying so
// (nothing of the transaction was kept). When the server cannot be asked
// now, the commit raises 3043 saying that whether it took place is not
// known yet, and the layer asks as soon as a session of that database is
// open again (a statement, askLater's reconnection, settleNow); it then
// tells settled and the handlers given to whenSettled.
class ServerWait {
public:
    virtual ~ServerWait() = default;
    virtual void begin() = 0;
    virtual bool abandoned(qint64 waited) = 0;
    virtual void end() = 0;
    // refusal: when the server answered but did not take the session again
    // (full, its lock table full, ...), why, in the program's words; empty
    // when it did not answer.
    virtual void link(bool answering, const QString& refusal) = 0;
    virtual void settled(bool committed) = 0;
};
void setServerWait(std::shared_ptr<ServerWait> wait);

// Whether an error says that the link with a server is lost, or not back
// yet (3043: a session found gone, a statement or a commit whose answer
// never came, a session that could not be opened again): its description
// says so, and what became of the operation, in the program's words; it is
// shown as it is, never as a fault.
bool linkLost(const vb::Errore& e);

// The commit that raised last with its outcome not known: its ticket (0 for
// none).
quint64 unsettledCommit();
// Calls handler once the outcome of that commit is known, from the event
// loop (queued, also when it is known already).
void whenSettled(quint64 ticket, std::function<void(bool committed)> handler);
// Asks the server now about that commit, opening a session as a statement
// does (and waiting as it does): its outcome, none when it cannot be asked
// yet.
std::optional<bool> settleNow(quint64 ticket);

// The statements this process has sent to database servers so far (each a
// round trip: a statement with its savepoint inside a transaction counts
// once), for measures of the round trips an action costs.
long long serverStatements();
// Of those, the ones sent only because the once-a-second look at a server's
// log of changes came due within an action while what the process kept
// would have answered: as many as the action's seconds, the machine's pace
// and not the action's.
long long serverStatementsByClock();

// What a connection to a server keeps. Each connection keeps the results of
// its queries (by text and parameters) and gives them again without a round
// trip while none of the tables they name has changed since: every write of
// this process (a statement, a recordset's row, a statement of the engine's
// own SQL other than a query, any change of the schema) counts at once and
// again when its transaction ends, and the commits of other processes are
// read from the database's log of changes (each table of the database logs
// the transactions that change it; a database made before is brought to it
// when opened, and a table that cannot be is read every time). The log is
// looked at with the first statement that an action of the user sends (the
// program's events between two waits of its event loop for the next one),
// at least once a second within one action, and before a requery: what an
// action reads was committed before it began at the latest. Nothing of it
// depends on the server's notifications, which any role may send or listen
// to. Never kept: a query that gives
// another result by itself (the time, chance, sequences, the server's own
// functions). A recordset's row whose table has not changed is not read
// again when it is visited or edited, and a row written comes back with its
// write. A row edited through a recordset that read that one row by a query
// naming none of the columns written answers that query again, once its
// transaction is committed, while nothing else changed its table. Inside a
// transaction begun on the server (by its first write: reads
// before it go ahead of it, as they would see the same) only the reference
// tables' reads are kept. A local database reads its file every time.
//
// The reference tables of the program: tables that nobody writes while the
// program works (codes, rules, catalogues; only the installation and the
// upgrade, which holds the database alone, write them). Their reads are kept
// inside transactions too; anything this process writes to one of them drops
// what every connection kept, and inside a transaction that wrote one none
// is kept until it ends. Names without regard to case; none by default.
void setReferenceTables(const QStringList& tables);

// A new action of the user begins, for what the connections to servers keep:
// the next statement looks at the log of changes, as the first of an
// action between two waits of the event loop does. For callers whose
// actions follow one another without such a wait (each request of a silent
// run, each call of the automation library that starts an action).
void beginAction();

// The checksums of a database's tables as copyDatabase gives them.
std::vector<CopiedTable> tableChecksums(const QString& path, const QString& connect);

// Scratch databases, for test fixtures only. While on, the databases this
// process creates, opens, attaches or compacts derive their key in a single
// round instead of the engine's 64,000, and their writes are not waited for
// on disk. Tests make and open thousands of throw-away files, and with the
// engine's settings most of their time goes to those two. A file keyed while
// it is on opens only while it is on (3031 otherwise); while it is on, a file
// keyed with the engine's settings (a shipped database) opens as well. The program and its tools never turn it on: their files, and the
// tests of the key itself, keep the engine's settings. Off by default.
void setScratchDatabases(bool on);
bool scratchDatabases();

// The statements of an SQL script (for tools and fixtures): split at ";"
// outside quotes and brackets, "--" comments and blank statements dropped.
QStringList splitStatements(const QString& script);

}  // namespace dao
