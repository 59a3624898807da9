#pragma once
// Internal: the server engine, the one place that includes libpq. A
// PgConnection is one session with a PostgreSQL server, working in the
// schema its descriptor names. The layer keeps there, beside the tables:
//   dao_schema   the canonical text of each table and index (as the local
//                engine keeps them), from which fields, kinds, sizes,
//                rules and the names as written read back;
//   dao_tabelle  hidden attributes and links, as in a local file.
// A table has the column "dao_rowid" (its row key, in the order rows were
// added) before its own; names are kept in small letters (quoted), so that
// they match however the program spells them; text columns are citext in
// the "C" collation, which compares ASCII letters without regard to case
// and orders as the local engine does. The Jet functions live in the schema
// "dao", made once per database by the role that signs in and called by
// their qualified names with arguments of their exact types; the operators
// go by their schema too (PgSql.cpp).
//
// Nothing of another role is trusted. The session searches the office's
// schema, then "dao", then "public" (where the text type lives), and is
// refused (3033) when any of them is owned by another role, lets another
// role create objects, or holds an object of another role (superusers, and
// the database's owner when it is the role itself or a superuser, are not
// other roles). Every session holds the database's lock, an advisory lock
// of its own under the schema's oid (dao.dao_session_lock), which no lock
// of another role keeps it from having; an exclusive open is had only
// without other sessions of the role, and keeps them out. A session that is not on TLS is closed at once.

#include "platform/dao/Connection.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Sqlite.h"

#include <libpq-fe.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QSet>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// What the server engine leaves for the log: the words of libpq and of the
// server that the user is not shown.
Q_DECLARE_LOGGING_CATEGORY(lcServer)

namespace dao::detail {

struct Translation;
struct TableModel;
struct TableInfo;

// ---- waiting on a server ------------------------------------------------
// The program's wait window (dao::setServerWait); none by default.
std::shared_ptr<ServerWait>& serverWait();
// A wait of this process on a server is under way: statements asked
// meanwhile (by a timer, a queued call) are refused (3218).
bool& serverWaiting();

// Runs f from the event loop once no wait is under way (and, with
// noTransaction, no server transaction is open), queued on context (the
// application when none); nothing without an application.
void whenIdle(QObject* context, bool noTransaction, std::function<void()> f);

// The user gave up a wait (ServerWait::abandoned): until the event loop
// turns again, the statements that the operation under way asks are given
// up at once (3059), rather than trying the server again.
bool& operationGivenUp();

enum class Waited { Ready, Timeout, Abandoned };

// One wait of the window thread on a server: a statement's answer, a
// connection being made, a pause between tries. For its first moments the
// socket is polled; then the thread's event loop runs until the socket is
// ready or the time is up, so the program paints and its timers and queued
// calls run, while the user's input is held: by the wait window
// (ServerWait::begin to end), or, without one, left queued by the loop.
// Every 50 ms the wait window is asked whether the user gave up. Off the
// application's thread, or without an application, the socket is polled.
class WaitScope {
public:
    explicit WaitScope(bool abandonable = true);
    ~WaitScope();
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;
    // Until fd (-1: none) is ready for events (POLLIN, POLLOUT) or ms have
    // passed (-1: no limit). Abandoned once, when the user gives up; the
    // scope is not abandonable from then on.
    Waited on(int fd, short events, int ms = -1);
    qint64 elapsed() const { return since_.elapsed(); }

private:
    std::shared_ptr<ServerWait> hook_;
    QElapsedTimer since_;
    bool abandonable_;
    bool begun_ = false;
    bool gaveUp_ = false;
    bool wasWaiting_;
};

// A connection to a server made without waiting on it: the server's name
// looked up in a thread of its own (the resolver waits on the network),
// then libpq's steps, each once the socket is ready for it; given up after
// kConnectMs. keys and values as PQconnectdbParams takes them; the values
// are wiped once libpq has its copies.
// How far a sign-in went before it stopped: the server's name not known to
// this computer, the server not reached (or not answering in time), its TLS
// handshake (where its certificate and name are checked), a handshake done
// with a certificate authority's certificate (refused as no server's), its
// answer.
enum class Reached { NoName, Nothing, Tls, Authority, Answer };

class Connecting {
public:
    static constexpr qint64 kConnectMs = 10000;
    Connecting(std::vector<QByteArray> keys, std::vector<QByteArray> values);
    ~Connecting();
    Connecting(const Connecting&) = delete;
    Connecting& operator=(const Connecting&) = delete;
    enum class State { Looking, Polling, Connected, Failed };
    State state() const { return state_; }
    bool busy() const { return state_ == State::Looking || state_ == State::Polling; }
    // What the next step waits for.
    int socket() const;
    short events() const;
    qint64 remaining() const;
    // The step the socket is ready for; Failed once the time is up.
    void step();
    // The connection made, now the caller's (Connected).
    PGconn* take();
    // libpq's words for a failure, and how far the sign-in went.
    const QString& failure() const { return failure_; }
    Reached reached() const { return reached_; }

private:
    struct Lookup;
    void start();
    std::vector<QByteArray> keys_, values_;
    std::shared_ptr<Lookup> lookup_;
    PGconn* conn_ = nullptr;
    PostgresPollingStatusType status_ = PGRES_POLLING_WRITING;
    State state_ = State::Polling;
    Reached reached_ = Reached::Nothing;
    QString failure_;
    QElapsedTimer since_;
};

// The statement of the caller's text for the server: SQL, the names SQLite
// would give its result columns, and what else the engine needs of it.
struct PgStatement {
    QByteArray sql;
    int params = 0;  // the number of "$n" marks
    // Per result column of a SELECT (after "*" was spelled out): the name
    // written (an alias, or the expression's text), "" where a column of a
    // table stands alone (its name comes from the table).
    std::vector<QString> names;
    std::vector<bool> aliased;
};

// A result of the server, freed when it goes.
class PgResult {
public:
    PgResult() = default;
    explicit PgResult(PGresult* r) : r_(r) {}
    ~PgResult() { if (r_) PQclear(r_); }
    PgResult(PgResult&& o) noexcept : r_(o.r_) { o.r_ = nullptr; }
    PgResult& operator=(PgResult&& o) noexcept {
        if (this != &o) {
            if (r_) PQclear(r_);
            r_ = o.r_;
            o.r_ = nullptr;
        }
        return *this;
    }
    PGresult* get() const { return r_; }
    int rows() const { return r_ ? PQntuples(r_) : 0; }
    int columns() const { return r_ ? PQnfields(r_) : 0; }
    bool isNull(int row, int col) const { return PQgetisnull(r_, row, col) != 0; }
    const char* value(int row, int col) const { return PQgetvalue(r_, row, col); }
    int length(int row, int col) const { return PQgetlength(r_, row, col); }
    PGresult* release() { return std::exchange(r_, nullptr); }
    QString text(int row, int col) const { return QString::fromUtf8(value(row, col), length(row, col)); }

private:
    PGresult* r_ = nullptr;
};

struct References;

class PgConnection : public Connection {
public:
    // Opens a session on the database a descriptor names (errors of Dao.h:
    // 3024 for a database or schema that is not there, 3031 for a refused
    // sign-in, 3151 for a server that cannot be reached, 3045/3356 for an
    // exclusive open against other sessions).
    static std::shared_ptr<PgConnection> open(const QString& path, bool readOnly, bool exclusive);
    // Makes the layer's tables in the (new or empty) schema a descriptor
    // names: 3204 when it already holds a database. With level > 0, inside
    // a transaction left open at that level.
    static std::shared_ptr<PgConnection> create(const QString& path, int level = 0);
    ~PgConnection() override;

    PGconn* handle() const { return pg_; }
    // After a lock waited for in vain (and the work undone): raises naming
    // another role whose session holds the schema's tables, if one does.
    void nameLockHolders();
    const QString& schema() const { return schema_; }

    // Runs one statement with parameters ("$n", values as the layer binds
    // them); raises the engine error mapped from the server's. Inside a
    // transaction a failing statement leaves the transaction as it was.
    PgResult run(const QByteArray& sql, const Params& params = {}, const ErrorContext& ctx = {},
                 const std::vector<Kind>* kinds = nullptr);
    // The same for a statement of the layer's own (no guard, no mapping of
    // refused rows): raises 3000 with the server's message.
    PgResult command(const QByteArray& sql, const QList<QByteArray>& params = {});
    // Statements in text alone, one or more separated by ";", in one round
    // trip (the server's simple protocol): the result of the last.
    PGresult* simple(const char* sql);
    // simple's, raising 3000 with the server's message when it fails.
    void script(const QByteArray& sql);
    // What goes before a statement of the layer's own: the session ready,
    // what the transaction's writes need and the rows held back sent.
    void beforeOwnStatement();
    // The session's answer to a ROLLBACK and nothing else: a statement of the
    // layer's own that undoes its work; on a session lost it is answered
    // here, as the server undid everything when the session ended.
    PGresult* undo(const char* sql);
    // The caller's text for the server (kept per text and schema generation).
    const PgStatement& statement(const QString& sql, bool forExecute);
    // The kind of a column of a table of the schema (nullopt when unknown).
    std::optional<Kind> columnKind(const QString& table, const QString& column);
    // The physical name of a table or column.
    static QString physical(const QString& name);
    static QString quoted(const QString& name) { return quoteName(physical(name)); }

    // What the layer knows of the tables of its schema, by physical name.
    std::shared_ptr<TableInfo> tableByPhysical(const QString& physical);
    // A SELECT's result column: the table column it comes from.
    bool origin(Oid table, int column, std::shared_ptr<TableInfo>* info, int* index);
    // Reads the names and columns of the tables not known yet, in one round trip.
    void knowRelations(const std::vector<Oid>& tables);

    // ---- the reads of the reference tables (dao::setReferenceTables)
    // A SELECT of the caller's source (written for the server as sql): the
    // result kept for the same text and parameters when it reads reference
    // tables alone, else read from the server.
    std::shared_ptr<PgResult> query(const QByteArray& sql, const Params& params, const ErrorContext& ctx, const QString& source);
    // A write through this process: to table, or to any table (nullptr).
    void wrote(const QString* table);
    // Whether a name is one of the reference tables'.
    static bool reference(const QString& name);
    // Grows with every change of a server's schema made through this
    // process: what the layer knows of the server's tables and statements
    // holds while it stays (a local file's changes leave it alone).
    static quint64 schemas();

    // ---- Connection
    void beginLevels(int level) override;
    void commitLevel(int level) override;
    void rollbackLevel(int level) override;
    bool inTransaction() const override { return transactionLevel > 0; }
    void beginRead(ReadHold& h) override { h.value = -1; }
    void endRead(ReadHold&) override {}
    qint64 syncLinks(Read*) override { return -1; }
    long execute(DatabaseCore& db, const QString& sql, const Params& params, int options) override;
    std::shared_ptr<QueryPlan> planFor(DatabaseCore& db, const QString& sql) override;
    void readRows(RecordsetCore& rs, RowSet& rows) override;
    bool refetchRow(RecordsetCore& rs, long row) override;
    qint64 writeRow(RecordsetCore& rs, const std::vector<int>& idx, bool editing) override;
    void deleteRow(RecordsetCore& rs, long row) override;
    bool readBack(RecordsetCore& rs, long row) override;
    bool variesAlone(const QByteArray&) const override { return true; }
    void askAgain() override;
    SqliteConnection& evaluator() override;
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
    void analyze() override;
    void schemaChanged() override;
    // A result column's value as a cell of the row store.
    void loadCell(const PgResult& r, int row, int col, Oid type, Kind kind, Arena& arena, Cell& c) const;

    // ---- for the copy between engines
    // Creates a table of the model (with its indexes and counter) and keeps
    // its text in dao_schema.
    void makeTable(const TableModel& model, int attributes);
    // Rows in COPY's text form, one line each, into a table's columns
    // ("dao_rowid" first).
    void copyIn(const QString& table, const QStringList& columns, const QByteArray& lines);
    // Sets a table's counter to at least value.
    void raiseCounter(const QString& table, const QString& column, qint64 value);

    // ---- keys and claims (Database::newKey, Database::claimValue), physical names
    // Inside a transaction the keys of a column are drawn in blocks, kept
    // until it ends: the first as large as the column's last transaction
    // took (or as announced, keysAhead), each further one sixteen times the
    // one before (at most 4096; row keys at least 64). Blocks are drawn together, in one
    // question: a transaction that starts drawing as the last one did draws
    // the first blocks of all that one's columns, the first draw draws the
    // blocks announced, and every draw refills the blocks taken from since
    // the last one that are half spent.
    qint64 newKey(const QString& table, const QString& column);
    // Database::keysAhead: count keys of a column (row keys: column "",
    // table by its physical name) drawn with the transaction's next draw.
    void keysAhead(const QString& table, const QString& column, int count);
    bool claimValue(const QString& kind, const QString& value, const QString& table, const QString& column);
    // The first of values free, claimed as claimValue does, in one
    // statement: its position, -1 for none.
    int claimFirst(const QString& kind, const QStringList& values, const QString& table, const QString& column);
    // Database::keepValue: the values of each kind kept by this transaction
    // (cleared as the next one begins).
    void keepValue(const QString& kind, const QString& value);
    QHash<QString, QStringList> kept_;
    // Database::holdInserts.
    void holdInserts(bool on) { deferInserts_ = on ? deferInserts_ + 1 : std::max(0, deferInserts_ - 1); }
    // The rows and statements held back, sent now (Database::recordsAffected
    // of a statement held).
    void sendHeld() { sendDeferred(); }
    // Database::readTogether.
    void readTogether(DatabaseCore& db, const std::vector<std::pair<QString, Params>>& queries,
                      const std::vector<std::pair<QString, Params>>& toWrite);
    // Database::requireWithBegin.
    void requireWithBegin(const QString& sql, const Params& params, std::function<void()> refused);
    // Database::serverProcess, sessionBeganAs, takeSessionStartAnswer.
    int serverProcess() const { return pg_ && session_ == Session::Live ? PQbackendPID(pg_) : 0; }
    bool beganAs(const QString& name) const;
    std::optional<vb::Variant> takeStartAnswer(const QString& sql) {
        if (session_ != Session::Live || !startAnswers_.contains(sql)) return std::nullopt;
        return startAnswers_.take(sql);
    }
    // Database::askLater.
    void askLater(const QString& sql, const Params& params, std::function<void(const vb::Variant&, const vb::Errore*)> answered);
    // The commits whose answer never came and that the server could not be
    // asked about yet (dao::unsettledCommit): whether one is this
    // connection's; asking about them now, on a session opened again when
    // need be (settled ones are told, queued, to their handlers and to
    // ServerWait::settled).
    bool holdsUnsettled(quint64 ticket) const;
    void settleUnsettled();
    // The error of a sign-in that failed, by how far it went (and, for the
    // server's answer, the database it names): 3024 for a database that is
    // not there, 3031 for a sign-in refused, 3151 for a server whose
    // certificate is not the office's or that was not reached. failure:
    // libpq's words, given in parentheses.
    [[noreturn]] static void raiseSignInFailure(const ServerDescriptor& d, Reached reached, const QString& failure);
    // Whether the sign-in that raiseSignInFailure raised last reached a
    // server that answered (and refused it), rather than none.
    static bool signInAnswered();

private:
    PgConnection();

    // ==== opening (PgOpen.cpp)
    // Signs in and sets the session up: the layer's settings and functions,
    // the database there, its lock held (shared, or alone for an exclusive
    // open), read-only when asked.
    void startSession(const QString& path);
    // The link: signing in (the password asked again when refused), then
    // setUpLink. A connection the event loop was making (reconnectLater) is
    // waited for instead of a new one. With whole, the rest of
    // startSession's work too when it can all go in one round trip with the
    // settings (beginWhole): true when it went so.
    bool connectSession(const QString& path, bool whole = false);
    // On a link just made: TLS checked, the session's settings, the schemas
    // of its search path looked at, the functions made when need be; with
    // whole, as connectSession.
    bool setUpLink(const QString& server, bool whole = false);
    // The session begun in one round trip, as startSession begins it step
    // by step: the settings, what the schemas of the search path hold of
    // other roles (anything found stops all that follows), the office's
    // search path, the database's lock, the mark of its keys, its log
    // brought about (logTables), and what the session knows of its tables
    // (their models and attributes, the catalogue's columns). False, the
    // session's settings untouched, when any of it is not as a database in
    // use has it: the steps then do it and say what is wrong.
    bool beginWhole();
    QByteArray settingsSql() const;
    // The database's lock (shared, or alone for an exclusive open) of the
    // schema named by an SQL expression.
    QByteArray sessionLockSql(const QByteArray& schema) const;
    // Then the database's lock, read-only when asked, the keys prepared,
    // the tables announcing their changes.
    void setUpDatabase(const QString& path);
    // The sessions' name as the last connection's keys were made, and the
    // session open now's: that name, and the count of the changes of the
    // program's settings as it was set up.
    QString nameGiven_;
    QString setUpName_;
    quint64 setUpSettings_ = 0;
    // What the session's first round trip answered to the program's
    // questions (dao::setSessionQuestions), by question, until taken.
    QHash<QString, vb::Variant> startAnswers_;
    // The keys and values of a connection to the descriptor's server.
    static void connectParams(const ServerDescriptor& d, const QString& secret, std::vector<QByteArray>& keys,
                              std::vector<QByteArray>& values);
    // Waits for a connection being made (WaitScope): it, or nullptr when it
    // failed (c.failure() says why); 3059 when the user gave up.
    PGconn* connectNow(Connecting& c);
    // The session's connection replaced by conn.
    void adopt(PGconn* conn);
    // Makes the functions when their version (of schema "dao", 0 for none)
    // is older than the layer's; the schema only when absent.
    void installFunctions(int version);
    // The office's schema as a literal of SQL.
    QByteArray officeLiteral() const;
    PGconn* pg_ = nullptr;
    QString schema_;        // as the descriptor names it
    QString quotedSchema_;  // quoted for SQL
    Oid citext_ = 0;
    qint64 lockKey_ = 0;
    int savepoints_ = 0;

    // ==== the exchange (PgExchange.cpp)
    // Statements in text sent in one exchange: the result of each, up to
    // the first that failed (its error is the last).
    std::vector<PgResult> exchangeAll(const QByteArray& sql);
    // One statement (guard: in a savepoint of its own inside a transaction);
    // a read may go ahead of the BEGIN of a transaction that sent nothing
    // yet. Raises the engine error.
    PgResult exec(const QByteArray& sql, const Params& params, const std::vector<Kind>* kinds, bool guard,
                  const ErrorContext& ctx, bool read = false);
    // A statement of a batch, in the server's text.
    struct Call {
        QByteArray sql;
        Params params;
        std::vector<Kind> kinds;
        bool read = false;  // a plain read: it cannot give the transaction an id
        // A command of the transaction in text (a level's savepoint or its
        // release) among the rows held back, in their order.
        bool command = false;
    };
    // The statements in one round trip (with the transaction's commands not
    // sent yet when withPending), each prepared once per session: inside a
    // transaction each in a savepoint of its own (guard), and those after a
    // failure not run; outside one each on its own. results: each
    // statement's result, or its failure. Gives the first that failed, -1
    // for none; raises only for the session lost.
    // With tail (the transaction's COMMIT), that command last, in the same
    // round trip, its result in *tailResult.
    // With mark (the commit's mark, see Settle), the mark written just
    // before the tail, in place of the question of the transaction's id
    // (which its answer gives).
    int execBatch(const std::vector<Call>& calls, bool guard, bool withPending, std::vector<PgResult>& results,
                  const char* tail = nullptr, PgResult* tailResult = nullptr, const QByteArray& mark = {});
    // A command of a pipeline: a statement in text with its parameters in
    // text, a statement prepared under a name, or a prepared one run.
    struct Step {
        enum Kind { Text, Prepare, Prepared, Sync } kind = Text;
        QByteArray sql;
        QByteArray name;
        int n = 0;
        const char* const* values = nullptr;
        const int* lengths = nullptr;
        const int* formats = nullptr;
        const Oid* types = nullptr;
    };
    // The transaction's commands not sent yet (withPending), then the steps,
    // in one round trip: the first result of each (those before a failure,
    // the failure, then results of steps skipped after it up to the next
    // sync point), and last the final sync point's. A sync point's result is
    // the error of the commit the server refused there, if it did.
    std::vector<PgResult> pipeline(const std::vector<Step>& steps, bool withPending = true);
    // What came of the last pipeline before its link was lost (the results
    // read by then, in its order), until the next.
    std::vector<PgResult> lostAnswers_;
    // Waits for the server's answer to what was sent (the wait window after
    // about two seconds, dao::ServerWait); returns when a result can be read
    // without waiting, or the link is gone.
    void await();
    // Sends a statement in text (one or more, the simple protocol) and gives
    // its last result (an error stops it), as PQexec does, with await.
    PGresult* exchange(const char* sql);
    // The results of what was sent, as PQexec gives them.
    PGresult* collect(bool sent);
    // The open transaction's id, once it has one (read with the statements
    // that may give it one, in their round trip, or with the next statement
    // after a command of the layer's own).
    QByteArray xid_;
    bool xidMayBeAssigned_ = false;
    // The statement waited on was given up by the user.
    bool abandoned_ = false;
    // The failure at hand is the server's refusal of a commit (an explicit
    // one, or a statement's own outside a transaction).
    bool commitRefused_ = false;
    QHash<QByteArray, QByteArray> preparedNames_;
    int nextPrepared_ = 1;
    // ---- rows held back (holdInserts)
    // A new row held back: sent, in one savepoint with the others, ahead of
    // the next statement (execBatch) or of the commit; raised with its own
    // context when refused.
    struct Deferred {
        Call call;
        ErrorContext ctx;
        // A statement of execute's held back: where the count of the rows it
        // changed goes once it is sent (-1 until then).
        std::shared_ptr<long> changes;
        // A command (call.command): the level it begins (begins) or ends.
        int level = 0;
        bool begins = false;
    };
    // A level's command while rows are held back: after them, in their order.
    void holdCommand(int level, bool begins, const QByteArray& sql);
    // The rows held from the one at from on dropped (a rollback's).
    void dropDeferred(size_t from);
    std::vector<Deferred> deferred_;
    int deferInserts_ = 0;  // holdInserts(true) not yet paired
    // Rows held back were refused and undone: the transaction can only be
    // rolled back (its commits raise 3000).
    bool deferredLost_ = false;
    // Whether a new row may be held back: no rule of its columns refuses it
    // here, and its row key is known: its whole-number key, given, or drawn
    // (drawn) from the table's counter of row keys.
    bool holdable(RecordsetCore& c, const std::vector<int>& idx, qint64* key, bool* drawn);
    // A row key of a table (physical name) whose rows are not keyed by one
    // whole-number column, from its counter, in blocks as newKey's; 0 when
    // the table has none.
    qint64 newRowid(const QString& table);
    // Sends the rows held back, in a round trip of their own.
    void sendDeferred();

    // ==== what the program is told (PgErrors.cpp)
    [[noreturn]] void fail(PGresult* r, const ErrorContext& ctx);
    // The failure of a statement of the layer's own: the link lost, a lock
    // waited for in vain and the server's lock table full as fail tells
    // them, else 3000 with the server's message.
    [[noreturn]] void failOwn(PGresult* r);
    // 3043 for the link lost (3059 when the user gave the statement up).
    [[noreturn]] void raiseLinkLost();
    [[noreturn]] void raiseTransactionLost();
    vb::Errore linkLostError() const;
    // A session lost that could not be opened again for want of the server
    // (3151): the link lost (3043), why in the program's words; any other
    // error as it is.
    static vb::Errore linkStillDown(const vb::Errore& e);
    // Raises 3033 for what the schemas of the search path hold of another
    // role (kind, schema, role and object, separated by tabs), naming what
    // the server's administrator must change.
    [[noreturn]] void refuseSchemas(const QString& found);
    // Raises number for the database's lock held elsewhere: naming the role
    // when sessions of another role hold it.
    [[noreturn]] void refuseLock(const QString& path, long number);
    // The roles other than this session's whose sessions hold a lock of the
    // database that condition (on pg_locks l) picks, ", " between them.
    QString otherRolesHolding(const QByteArray& condition, const QList<QByteArray>& params = {});
    // Raises number: what (a sentence's start) is held by a session of
    // roles, not a workstation of the office; the administrator is told
    // which grants let it connect.
    [[noreturn]] void refuseOtherRoles(long number, const QString& what, const QString& roles);
    // A lock was waited for in vain; nameLockHolders, once the session can
    // ask, raises naming the roles other than the office's whose sessions
    // hold the schema's tables.
    bool lockTimedOut_ = false;

    // ==== the session lost, and commits whose answer never came (PgSessionLost.cpp)
    // Found before anything of a statement is sent (what the server sent
    // while the session was idle: its notice, then the end of the
    // connection), or by an exchange that got no answer. Gone: the next
    // statement opens the session again (a few tries), then runs; a
    // statement whose answer never came is not sent again (3043).
    // TransactionGone: the caller's transaction had begun on the server;
    // every statement and commit is refused (3043) until the rollback of
    // level 1, which is answered here; the next statement opens again.
    enum class Session { Live, Gone, TransactionGone };
    Session session_ = Session::Live;
    // Whether the open transaction sent reads ahead of its BEGIN: a session
    // lost then takes the transaction with it (TransactionGone).
    bool readAhead_ = false;
    // The session still there, as far as can be told without sending.
    bool alive();
    // The state a session found gone leaves.
    void markLost();
    // After an exchange: marks the session lost when it went.
    void afterExchange() {
        if (session_ == Session::Live && PQstatus(pg_) != CONNECTION_OK) markLost();
    }
    // Before every exchange of a statement: raises when the session is gone
    // and cannot be opened again here; else leaves it live.
    // carryAsked: the statement goes as a batch of the server's pipeline
    // (pipeline), which follows a question of askLater on its way without
    // waiting for its answer.
    void ready(bool carryAsked = false);
    // Looks without raising (for the ends of a transaction).
    void probe();
    void reopen();
    // What settles a commit whose answer never came: the transaction's id
    // (text), when its answer came; else its mark, a row of the change log
    // that the transaction wrote with its COMMIT (a negative id, out of
    // every reader's range, and mark in the column of the writing process),
    // found once the session that sent it (pid, and its start as the
    // server gave it, against a number given again) is gone. Both empty:
    // it wrote nothing.
    struct Settle {
        QByteArray xid;
        int pid = 0;
        QByteArray start;
        QByteArray mark;
    };
    // The link went while COMMIT was on its way: asks the server, on a new
    // session, whether the transaction took place.
    void settleCommit(const Settle& s);
    // Asks the server whether the transaction took place: none when it
    // cannot be asked (or said nothing). A session that still holds that
    // transaction open is ended first (patient: after six seconds in case
    // its COMMIT is still being carried out); by its mark, the session that
    // sent it is ended whatever it holds, and the mark looked for after it
    // is gone.
    std::optional<bool> askOutcome(const Settle& s, bool patient);
    // The session's start as the server gives it (text), learnt with the
    // registry of its log: "" when not known (no commit is marked then).
    QByteArray backendStart_;
    // A new mark: this process's token and a number of its own.
    static QByteArray nextMark();
    // The statement that writes the mark $1, giving the transaction's id.
    QByteArray markSql() const;
    struct Unsettled {
        quint64 ticket;
        Settle settle;
    };
    std::vector<Unsettled> unsettled_;
    bool settling_ = false;
    // A session opened again: what it held is gone, the handlers are told,
    // the program learns that the link answers, commits not settled are asked about.
    void sessionOpenedAgain();
    // The link found answering or not: told to the program (ServerWait::link)
    // from the event loop, once per change; with the server's refusal when
    // it answered but did not take the session again.
    static void tellLink(bool answering, const QString& refusal = {});
    // tellLink(false) for a session that could not be opened again (e).
    static void tellNotBack(const vb::Errore& e);

    // ==== questions the window thread does not wait for (askLater), and a
    // session opened again from the event loop (PgAsked.cpp)
    struct Asked {
        QByteArray sql;
        std::vector<QByteArray> values;
        std::vector<char> nulls;
        std::vector<Oid> types;
        std::vector<int> formats;
        std::function<void(const vb::Variant&, const vb::Errore*)> answered;
    };
    std::deque<Asked> asked_;
    std::optional<Asked> inFlight_;
    QElapsedTimer inFlightSince_;
    // The parent of what the event loop runs for this connection (notifiers,
    // timers, queued calls), gone with it.
    std::unique_ptr<QObject> context_;
    QObject* context();
    QSocketNotifier* askNotifier_ = nullptr;
    QTimer* askTimer_ = nullptr;
    std::unique_ptr<Connecting> reconnecting_;
    QSocketNotifier* connectNotifier_ = nullptr;
    QTimer* connectTimer_ = nullptr;
    // Sends the next question once the session is idle (opening it again
    // from the event loop when it was lost).
    void pumpAsked();
    // Reads what came for the question on its way.
    void readAsked();
    void stopWatchingAsked();
    // Before a statement: the answer of the question on its way, waited for.
    void finishAsked();
    // Takes in what came of the question on its way (sent in the server's
    // pipeline): true once all of it came, or the link failed; with block,
    // waits for it. settleAsked then gives its answer, leaving the pipeline
    // unless a batch that followed it is still in it.
    bool askedResults(bool block);
    void settleAsked(bool leavePipeline);
    PgResult askedFirst_;
    void answerAsked(const Asked& a, const vb::Variant& value, std::optional<vb::Errore> error);
    void failAsked(const vb::Errore& e);
    void reconnectLater();
    void watchReconnecting();
    void stopReconnecting();
    // The connection made from the event loop: adopted and set up (once no
    // wait or transaction is under way), or its failure answered.
    void reconnected();

    // ==== conditions of the transaction's writes (requireWithBegin, PgConditions.cpp)
    // Those not asked yet, in their order: each goes with the transaction's
    // BEGIN (execBatch puts it right after it, made to fail its statement
    // when it does not give true, so that nothing after it runs); what
    // cannot carry them asks them first in a round trip of their own
    // (askRequirements). Dropped when level 1 ends.
    struct Requirement {
        QByteArray sql;  // the query, its marks numbered
        Params params;
        std::function<void()> refused;
    };
    std::vector<Requirement> requirements_;
    // The error a refused condition's handler raised: every statement and
    // commit of the transaction raises it again until level 1 rolls back.
    std::optional<vb::Errore> refusal_;
    void raiseIfRefused() const {
        if (refusal_ && transactionLevel > 0) throw *refusal_;
    }
    // Whether the conditions would go with what is sent now: some are
    // waiting and the transaction's BEGIN has not been sent.
    bool requirementsWaiting() const { return !requirements_.empty() && inTransaction() && !begunOnServer(); }
    // Asks the conditions waiting, each in a round trip of its own, as reads
    // ahead of the transaction's BEGIN; one that does not give true is taken
    // out and its handler called (refusal_ when it raises).
    void askRequirements();
    // A condition taken out and refused: its handler, what it raises kept.
    void refuse(Requirement r);

    // ==== transactions (PgTransactions.cpp)
    // Whether the caller's transaction has sent its BEGIN.
    bool begunOnServer() const;
    // Commands of the transaction not sent yet: BEGIN and SAVEPOINT of the
    // levels begun since the last statement sent, RELEASE of the levels
    // committed since. They go with the next statement, or with COMMIT.
    struct Pending {
        int level;
        bool begins;
        QByteArray sql;
    };
    QList<Pending> pending_;
    // Inside a transaction a read that fails goes back to a savepoint that
    // reads share (dao_r): open, with only reads since it was made. It ends
    // (its release sent with what follows, closeReads) before anything that
    // may write, a level's start or end, or a command of the layer's own.
    bool readSavepoint_ = false;
    void closeReads();
    // Ends a level that sent nothing (its BEGIN or SAVEPOINT is still
    // pending): true when it was one.
    bool unsentLevel(int level);
    // The open transaction changed the schema: its rollback changes it back.
    bool ddlInTransaction_ = false;
    // The rollback of a level on a session lost.
    void lostRollback(int level);

    // ==== the reads kept (PgReadCache.cpp), and announced ahead (PgReadAhead.cpp)
    // Results of queries kept, by statement and parameters, with the stamps
    // of the tables they read (as they were before the read went); their
    // size; dropped all when the process's count of writes to the reference
    // tables moves from readsWrites_; reference tables' not kept while the
    // open transaction has written one of them.
    struct Kept {
        std::shared_ptr<PgResult> result;
        std::vector<quint64> stamps;
        size_t bytes = 0;
    };
    QHash<QByteArray, Kept> reads_;
    size_t readsBytes_ = 0;
    // What readTogether read inside a transaction begun on the server (of
    // tables other than the reference ones): given to the opens that follow
    // in the same action while none of its tables is written; all dropped
    // at any level's rollback, at the transaction's end and when the action
    // or the reference tables' writes move on.
    QHash<QByteArray, Kept> readInTransaction_;
    quint64 readInTransactionAction_ = 0;
    void dropReadInTransaction() { readInTransaction_.clear(); }
    // Every read kept goes once the reference tables were written.
    void dropReadsIfReferencesWritten(const References& refs);
    quint64 readsWrites_ = 0;
    bool referenceWritten_ = false;
    // What a statement reads, by its text, for the schema generation it was
    // decided in: whether its result may be kept, the tables (physical
    // names) it names, whether they are all reference tables.
    struct Reading {
        bool keep = false;
        bool reference = true;
        bool none = false;  // reads no row whatever the table holds
        std::vector<QString> tables;
    };
    QHash<QByteArray, Reading> readings_;
    quint64 readingsGeneration_ = 0;
    const Reading& reading(const QString& source, const QByteArray& sql);
    bool keepable(const QString& source, const QByteArray& sql);
    // Whether a statement's text calls what gives another result by itself
    // (the time, chance, sequences, the server's own functions).
    static bool variesBySelf(const QByteArray& sql);
    // ---- a row just written, as a read of it will find it
    // A row edited through a recordset that read that one row of its table
    // by a statement naming none of the columns written: the row the UPDATE
    // gave back answers that statement again (in the recordset's text and
    // in its plain text), kept once the write is committed, unless anything
    // else changed the table meanwhile (stamp: the table's just after the
    // write; committed: just after the transaction's end).
    struct WrittenRead {
        QString table;
        QByteArray withRowid, plainKey;  // the kept keys
        std::shared_ptr<PgResult> row, plain;  // the row with its key first, and without
        quint64 stamp = 0;
        quint64 committed = 0;
    };
    std::vector<WrittenRead> writtenReads_;
    void noteWrittenRead(RecordsetCore& c, const std::vector<int>& idx, const std::shared_ptr<PgResult>& row);
    void keepWrittenRead(const WrittenRead& w);
    // A kept read's key: the statement and its parameters.
    static QByteArray keptKey(const QByteArray& sql, const Params& params);
    // Keeps a result under a key with the stamps of the tables it read.
    void keepResult(const QByteArray& key, const std::shared_ptr<PgResult>& r, std::vector<quint64> stamps);

    // ==== the change log (PgChangeLog.cpp)
    // The schema's tables log every statement that changes them in the
    // schema's dao_modifiche (a trigger of each table, dao.dao_segna): its
    // transaction's id, the table, the writing process. A look at the log
    // (lookCall, with the first statement of an action that goes to the
    // server, see Versions) gives the tables that other processes' commits
    // changed since the last look, whose versions it raises (takeLook).
    // Nothing depends on what another role may do: no notification is sent
    // or listened to.
    bool logging_ = false;  // the schema has its log
    // The tables of the schema that do not log their changes (a database
    // made by an older layer that could not be brought up to date): never
    // kept; none is kept without the log.
    QSet<QString> unlogged_;
    bool lookDue() const;
    // Due only because a second has passed since the last look within the
    // same action: the round trip a kept answer then costs is the clock's
    // (clockTrip).
    bool lookDueByClock() const;
    Call lookCall() const;
    void takeLook(const PgResult& r);
    // The server's snapshot when the session opened: the process's first
    // look at the database.
    void lookedAtOpen(const QByteArray& snapshot);
    // The stamp of a table now (see Versions), and raising it (nullptr: every table).
    quint64 stampOf(const QString& physicalTable) const;
    void changedTable(const QString* physicalTable);
    // The tables the open transaction wrote, raised again when it ends.
    QSet<QString> writtenInTransaction_;
    bool wroteAnyInTransaction_ = false;
    void transactionEnded();
    // Brings the schema's log about (made when missing, every table logging
    // its changes, the rows no session needs dropped), when the session may
    // write; then knows what logs.
    void logTables();
    // logTables's statement for the schema named by an SQL expression, and
    // what the session takes of its result.
    QByteArray registrySql(const QByteArray& schema) const;
    void takeRegistry(const PgResult& r);
    QByteArray logTrigger(const QString& physicalName) const;
    // Whether a table's reads may be kept outside a transaction.
    bool logged(const QString& physicalName) const { return logging_ && !unlogged_.contains(physicalName); }

    // ==== the catalogue (PgCatalogue.cpp): models, relations, tables, keys
    void loadModels();
    static QByteArray modelsSql();
    // A result's rows as the server sent them, a NULL as a null array.
    using Rows = QList<QList<QByteArray>>;
    static Rows rowsOf(const PgResult& r);
    void takeModels(const Rows& r);
    static QByteArray attributesSql();
    void takeAttributes(const PgResult& r);
    // The tables and views of the schema named by an SQL expression, and its
    // other relations among others (an SQL array of oids), as takeRelations
    // reads them (all: the schema's whole catalogue).
    static QByteArray relationsSql(const QByteArray& schema, const QByteArray& others = {});
    void takeRelations(const Rows& r, bool all);

    // ==== the catalogue kept between runs (PgKeptCatalogue.cpp): the models
    // and relations a session of this workstation last started with, in a
    // file of the user's cache. A start sends their digests and the server
    // sends its own, and its rows only when they differ: what is used is
    // always what the server holds, and a start of an unchanged archive
    // brings no catalogue down the link.
    struct KeptCatalogue {
        Rows models, relations;
    };
    QString keptCatalogueFile() const;
    static KeptCatalogue readKeptCatalogue(const QString& file);
    // Written whole or not at all; the oldest files beyond a few go.
    static void writeKeptCatalogue(const QString& file, const KeptCatalogue& k);
    // The digest of rows as the server computes it (hex of SHA-256).
    static QByteArray digestOf(const Rows& rows);
    // Two statements each: the server's digest, then its rows unless their
    // digest is the one given (in the order the digest reads them).
    static QByteArray modelsStartSql(const QByteArray& digest);
    static QByteArray relationsStartSql(const QByteArray& schema, const QByteArray& digest);
    // Models of the schema's tables by physical name, and the hidden
    // attributes of dao_tabelle, read once per generation of schemas().
    QHash<QString, std::shared_ptr<TableInfo>> models_;
    quint64 modelsGeneration_ = 0;
    QHash<QString, int> attributes_;
    quint64 attributesGeneration_ = 0;
    // The schema's tables seen in results, by oid ("" for another schema's),
    // with their physical columns by number.
    struct Relation {
        QString name;
        QHash<int, QString> columns;
    };
    QHash<Oid, Relation> relations_;
    bool relationsComplete_ = false;  // holds every table of the schema
    void storeModel(const TableModel& m);
    void dropModel(const QString& name);
    QString pgColumn(const ColumnDef& c, bool withChecks, const QString& table) const;
    QString sequenceOf(const QString& table, const QString& column) const;
    void counterTrigger(const QString& table, const QString& column);
    void keyTrigger(const TableModel& m);
    void createPhysical(const TableModel& m, const QString& physicalName, bool withChecks);
    void createIndexes(const TableModel& m);
    void addChecks(const TableModel& m);
    // ---- key blocks (newKey, newRowid), by table and column ("" for the
    // row keys)
    struct KeyBlock {
        QString table, column;
        std::vector<qint64> keys;
        size_t next = 0;
        size_t drawn = 0;     // blocks' sizes summed in this transaction
        size_t appetite = 1;  // keys the last transaction that drew any took
        bool last = false;    // whether it drew keys there
        size_t used = 0;
        size_t block = 0;      // the last block's size
        size_t ahead = 0;      // keys announced for this transaction, not drawn yet
        bool touched = false;  // a key taken since the last draw
        // The size of its next block.
        size_t wanted() const;
    };
    // The statement that draws the next blocks of some (by name), its values
    // in params; the blocks taken from its result.
    QByteArray drawTogether(const QStringList& blocks, Params& params) const;
    void takeBlocks(const QStringList& blocks, const PgResult& r);
    // The blocks announced and not drawn yet: drawn with the next statement
    // that goes inside the transaction.
    QStringList announcedBlocks() const;
    QHash<QString, KeyBlock> keyBlocks_;
    bool keysInTransaction_ = false;  // a block was drawn in this transaction
    // The next key of a block, drawn when it is spent.
    qint64 fromBlock(const QString& table, const QString& column);
    // The expression that draws n keys of a block, its values in params.
    QByteArray drawSql(const KeyBlock& b, int n, Params& params) const;
    // At the end of a transaction: the blocks' appetites, and their keys dropped.
    void keysEnded();
    // Once per database, by its first session that may write: the claims'
    // table and a sequence for the key of every table whose primary key
    // starts with a whole number, above its keys; the claims' table then
    // bears kKeysMark, which keysPrepared looks for.
    static constexpr char kKeysMark[] = "newZelvo chiavi 2";
    bool keysPrepared();
    static QByteArray keysPreparedSql(const QByteArray& schema);
    void prepareKeys();
    QByteArray keySequenceSql(const TableModel& m, bool onlyMissing = false) const;

    // ==== statements and rows (PgRows.cpp)
    QHash<QString, PgStatement> statements_[2];
    quint64 statementsGeneration_ = 0;
    // The first value of a query's result as sessionValue gives it.
    vb::Variant firstValue(const PgResult& r) const;
    std::shared_ptr<SqliteConnection> evaluator_;
    // The row the last writeRow gave back, for readBack.
    PgResult written_;
};

// ---- what the engine's files share
// Of the descriptor (Descriptor.cpp): the password of a server's sign-in
// (asked again after a refusal), and the check of an archive's schema name.
QString serverPassword(const ServerDescriptor& d, bool again);
void checkArchiveSchema(const QString& path, const QString& schema);

// Opening (PgOpen.cpp): the sessions' name as the server shows it
// (dao::setSessionName); the live server connections of the process; no
// core dump from the moment a password is held (libpq keeps the one it
// signed in with for as long as the session lasts).
QString& sessionName();
QSet<PgConnection*>& connections();
void noCoreDumps();

// The exchange (PgExchange.cpp): a value as the server reads it in text
// form, and one more exchange with the server (dao::serverStatements); with
// ZELVO_PG_GIRI set, what it carries is written to the error output (to see
// where an action's round trips go).
struct Bound {
    QByteArray text;
    bool null = true;  // sent as Null
    bool binary = false;
    Oid type = 0;  // whole numbers and numbers as such, the rest as the statement takes them
};
Bound boundOf(const vb::Variant& v, Kind kind);
void trip(const QByteArray& what);
// A round trip sent only because the look at the log came due by the clock.
void clockTrip();

// Whether the certificate the server presented on a link whose TLS
// handshake is done is a certificate authority's (PgCertificate.cpp).
bool serverCertificateIsAuthority(PGconn* conn);

// What the program is told (PgErrors.cpp): a field of a result's error, ""
// when it has none.
QString diag(PGresult* r, int field);

// The reads kept (PgReadCache.cpp): the reference tables (their physical
// names, dao::setReferenceTables) and the count of writes this process made
// to any of them.
struct References {
    QSet<QString> names;
    quint64 writes = 1;
};
References& references();

// The change log (PgChangeLog.cpp): this process's name in the server's log
// of changes (what its own sessions write is known here already); the
// user's actions, one more whenever the program's event loop goes to wait
// for the next event, unless a statement is what it waits for.
const QByteArray& processToken();
quint64 currentAction();

// The conditions (PgConditions.cpp): the "?" marks of a statement in the
// engine's own SQL numbered as the server wants them; nothing else changes.
QByteArray numberedMarks(const QString& sql);

// The text of a SELECT, INSERT, UPDATE or DELETE in the local engine's
// spelling (JetSql's translation) written for the server. tableColumns gives
// a table's columns (as written) for "*" and for INSERTs without a column
// list; it gives an empty list for a table it does not know.
// columnKind gives the kind of a table's column (nullopt for a column or
// table it does not know): what the operators and the calls into "dao" are
// chosen by, each by its schema, so that nothing made later in a schema the
// session searches is ever the one run.
PgStatement pgTranslate(const QString& sqliteText, const Translation& tr,
                        const std::function<QStringList(const QString& table)>& tableColumns, bool orderByRow,
                        const std::function<std::optional<Kind>(const QString& table, const QString& column)>& columnKind = {});

}  // namespace dao::detail
