#pragma once
// A fresh encrypted database for tests: a new file in its own temporary
// folder, keyed with a test password and filled from SQL text (statements
// separated by ";", Jet DDL type names). The folder goes with the fixture.

#include "platform/dao/Dao.h"

#include <QString>
#include <QTemporaryDir>

namespace support {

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

    // The SQL of the program's own database: install/db/*.sql in the order of
    // their names, as the build applies them. FreshDatabase(installedSchema())
    // is a database like the shipped one.
    static QString installedSchema();

private:
    QTemporaryDir dir_;
    QString path_;
    QString password_;
    dao::DatabasePtr db_;
};

}  // namespace support
