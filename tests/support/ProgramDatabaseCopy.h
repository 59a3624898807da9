#pragma once
// The program's database as the build made it (the program folder's
// db/zelvo.mdb, keyed as its installation file says), copied into a temporary
// folder and open; when the build's file is missing or older than an SQL
// script or a field table it is made from, a fresh database of the installed
// schema instead. For fixtures that share one database across their cases.

#include "platform/dao/Dao.h"
#include "tests/support/FreshDatabase.h"

#include <QTemporaryDir>

#include <memory>

namespace support {

class ProgramDatabaseCopy {
public:
    ProgramDatabaseCopy();
    ProgramDatabaseCopy(const ProgramDatabaseCopy&) = delete;
    ProgramDatabaseCopy& operator=(const ProgramDatabaseCopy&) = delete;

    const dao::DatabasePtr& handle() const { return db_; }

    // One copy for all the cases of a test executable, completed once by
    // completa on first use and closed when the executable's cases are done.
    static dao::DatabasePtr condivisa(void (*completa)(dao::Database&));

private:
    QTemporaryDir dir_;
    std::unique_ptr<FreshDatabase> fresh_;
    dao::DatabasePtr db_;
};

}  // namespace support
