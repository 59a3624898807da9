#include "tests/support/FreshDatabase.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace support {

FreshDatabase::FreshDatabase(const QString& sql, const QString& password) : password_(password) {
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
    path_ = dir_.filePath(QStringLiteral("prova.mdb"));
    db_ = dao::createDatabase(path_, connect());
    run(sql);
}

FreshDatabase::~FreshDatabase() { close(); }

dao::Database& FreshDatabase::db() { return *handle(); }

dao::DatabasePtr FreshDatabase::handle() {
    if (!db_ || !db_->isOpen()) db_ = dao::openDatabase(path_, connect());
    return db_;
}

void FreshDatabase::run(const QString& sql) {
    for (const QString& statement : dao::splitStatements(sql)) db().execute(statement, dao::dbFailOnError);
}

void FreshDatabase::close() {
    if (db_ && db_->isOpen()) db_->close();
    db_.reset();
}

dao::Database& FreshDatabase::reopen() {
    close();
    return db();
}

QString FreshDatabase::installedSchema() {
    QDir dir(QStringLiteral(ZELVO_SOURCE_DIR "/install/db"));
    QString sql;
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + name.toStdString());
        sql += QString::fromUtf8(f.readAll());
        if (!sql.trimmed().endsWith(QLatin1Char(';'))) sql += QLatin1Char(';');
        sql += QLatin1Char('\n');
    }
    return sql;
}

}  // namespace support
