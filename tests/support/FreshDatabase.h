#pragma once
// A fresh encrypted database for tests: a new file in its own temporary
// folder, keyed with a test password and filled from SQL text (statements
// separated by ";", Jet DDL type names). The folder goes with the fixture.
// It is a scratch database (dao::setScratchDatabases): while it lives, every
// database of the process is keyed in one round and written without waiting
// for the disk. A test of the key itself, or one whose files another process
// opens (dao-shell), uses RealKeyDatabase instead.

#include "platform/dao/Dao.h"

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace support {

// Server runs: with ZELVO_TEST_SERVER naming the description that the
// throwaway server's script writes (scripts/server-prova, "server.ini"),
// the fixtures' databases live on that server: each FreshDatabase is a
// schema of its own there, filled by copying a local database made from
// the same SQL, and its path is a descriptor file; only the office's role
// (the server's certificate role) may connect to it. Tests mark with it what
// truly differs between the engines (a lock file, a key, a damaged file).
bool serverMode();
// A name for a database, schema or role a test makes on the test server, of
// this process alone: the server lives for the whole run, which starts more
// processes than there are process ids, so the id alone may come back.
QString uniqueServerName(const char* prefix);
// Writes at path a descriptor of a new, empty schema on the test server.
void writeServerDescriptor(const QString& path);
// Moves the database at path (a local file, keyed with password) to a new
// schema of the test server: the file is replaced by the descriptor.
void moveToServer(const QString& path, const QString& password);
// Drops a database of the test server that moveToServer made (its sessions
// ended): a fixture's, when the fixture goes.
void dropServerDatabase(const QString& database);

// Scratch databases while at least one holder lives (holders nest); the
// engine's settings come back when the last one goes. A fixture that makes
// its own throw-away databases holds one for as long as they are used.
class ScratchDatabases {
public:
    ScratchDatabases();
    ~ScratchDatabases();
    ScratchDatabases(const ScratchDatabases&) = delete;
    ScratchDatabases& operator=(const ScratchDatabases&) = delete;
};

// Writes at path a new database keyed with password and filled from sql, as
// FreshDatabase does. The first one made from the same SQL, password and key
// setting in this process is kept as a model and the later ones are copies of
// it: most tests start from the same schema.
void buildDatabase(const QString& path, const QString& sql, const QString& password);

class FreshDatabase {
public:
    explicit FreshDatabase(const QString& sql = QString(), const QString& password = QStringLiteral("chiave-di-prova"));
    ~FreshDatabase();
    FreshDatabase(const FreshDatabase&) = delete;
    FreshDatabase& operator=(const FreshDatabase&) = delete;

    const QString& path() const { return path_; }
    const QString& password() const { return password_; }
    QString connect() const { return QStringLiteral(";pwd=") + password_; }
    QString folder() const { return dir_.path(); }
    // A file name inside the fixture's folder.
    QString file(const QString& name) const { return dir_.filePath(name); }

    // The database, open in the default workspace (reopened if it was closed).
    dao::Database& db();
    dao::DatabasePtr handle();
    // Runs further statements.
    void run(const QString& sql);
    void close();
    dao::Database& reopen();

    // The SQL of the program's own database: install/db/*.sql and the scripts
    // the build generates from the field tables, in the order of their names,
    // as the build applies them. FreshDatabase(installedSchema())
    // is a database like the shipped one.
    static QString installedSchema();
    // Runs installedSchema() here statement by statement, leaving out the
    // transaction statements and the rows of the tables whose names match
    // tablesWithoutRows (a regular expression, e.g. "TABELLA_STA|Ctr_\\w+",
    // case-insensitive): a fixture that makes those rows itself.
    void runInstalledSchema(const QString& tablesWithoutRows);

protected:
    struct RealKeys {};
    FreshDatabase(RealKeys, const QString& sql, const QString& password, bool scratch);

private:
    std::optional<ScratchDatabases> scratch_;
    QTemporaryDir dir_;
    QString path_;
    QString password_;
    dao::DatabasePtr db_;
};

// A FreshDatabase keyed as the program keys its files; no scratch holder may
// live meanwhile (its file would be a scratch one).
class RealKeyDatabase : public FreshDatabase {
public:
    explicit RealKeyDatabase(const QString& sql = QString(), const QString& password = QStringLiteral("chiave-di-prova"));
};

}  // namespace support
