#include "tests/support/FreshDatabase.h"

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

}  // namespace support
