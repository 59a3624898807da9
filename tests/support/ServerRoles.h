#pragma once
// The test server's roles beside the office's (scripts/server-prova, section
// [Prova] of its server.ini): its administrator, through the server's own
// socket, and "zelvo_estraneo", another program's role on the same server,
// signed in over TLS with its password as another program would be. Server
// runs only (support::serverMode()); a failure of theirs fails the test.

#include <QString>

struct pg_conn;

namespace support {

// A value of section [Prova] of the test server's server.ini (of the one
// ini names, when given: a server of the test's own).
QString serverSetting(const char* key, const QString& ini = {});

// Runs sql (one or more statements) as the administrator on database: the
// first value of the last result, "" when it gives none.
QString asAdministrator(const QString& database, const QString& sql, const QString& ini = {});

// A throwaway server of a test's own (scripts/server-prova, as the shared
// one, with the same roles and files), for what would disturb the tests
// that share the other: few connections (max_connections) and a small lock
// table (max_locks_per_transaction) that the test fills. Stopped, and its
// data removed, when it goes; a server that does not start fails the test.
class OwnServer {
public:
    OwnServer(int connections, int locks);
    ~OwnServer();
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;
    // Its server.ini: a descriptor of the office's database there (no
    // schema), and its section [Prova].
    QString ini() const;
    bool started() const { return started_; }
    // Restarts it as an office's server is restarted (pg_ctl restart -m
    // fast: every session ended); true once it answers again.
    bool restart();

private:
    QString folder_;
    bool started_ = false;
};

// Waits (a minute at most, else the test fails) until the server has ended
// the session of its process pid: a session whose link was closed, and the
// locks it held, go only a moment after the close.
void awaitSessionEnd(int pid);

// Functions and aggregates of the server's names, of the text type's and
// other better-fitting types, made in schema of database (as the
// administrator), each raising "PIANTATA <name>" when called: what a
// statement that names a built-in without its schema would call.
void plantBuiltIns(const QString& database, const QString& schema);

// What the other program's role plants once the administrator lets it
// create in the archive's schema and in "dao" (as for a while after a
// workstation opened): the text type's comparisons and concatenation, and
// LIKE's operator, in the archive's schema; in "dao", overloads of the
// layer's functions and operators of better-fitting types (the text type
// for the functions' text, integer for their bigint); and in the archive's
// schema better fits than the server's own for what the layer's statements
// of tables, keys, counters and locks give them. Each, when called,
// writes its name to a table of that role's and answers as no statement
// expects; plantedCalls gives what was written, "" when nothing ran.
void plantOperators(const QString& database, const QString& schema);
QString plantedCalls(const QString& database);

// The database and schema of a descriptor written by the fixtures.
QString databaseOf(const QString& descriptor);
QString schemaOf(const QString& descriptor);

// A session of the other program's role on a database of the test server,
// held while it lives (the administrator lets that role connect there first).
class ForeignSession {
public:
    explicit ForeignSession(const QString& database, const QString& ini = {});
    // Whether it signed in (a failure of the constructor fails the test
    // unless mayFail).
    ForeignSession(const QString& database, const QString& ini, bool mayFail);
    bool connected() const;
    ~ForeignSession();
    ForeignSession(const ForeignSession&) = delete;
    ForeignSession& operator=(const ForeignSession&) = delete;

    // The first value of the result of sql, "" when it gives none.
    QString run(const QString& sql);
    // Sends sql and goes on without its answer (a lock it queues for): the
    // statement is cancelled when the session goes.
    void send(const QString& sql);
    int pid() const;
    // The notifications it has received so far (those that came are dropped).
    int notices();

private:
    pg_conn* c_ = nullptr;
};

// A session of the administrator on database, held while it lives: for a
// lock the test holds while the program's question waits on it.
class AdministratorSession {
public:
    explicit AdministratorSession(const QString& database);
    ~AdministratorSession();
    AdministratorSession(const AdministratorSession&) = delete;
    AdministratorSession& operator=(const AdministratorSession&) = delete;
    // The first value of the result of sql, "" when it gives none.
    QString run(const QString& sql);

private:
    pg_conn* c_ = nullptr;
};

}  // namespace support
