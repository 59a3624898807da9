// The scratch-database switch of test fixtures (see Dao.h).
#include "platform/dao/Dao.h"
#include "platform/dao/Sqlite.h"

namespace dao {

namespace {

bool scratchOn = false;

// The engine's own iteration count, read before the first change.
int engineKdfRounds = 0;

int runScratchPragma(const char* sql) {
    sqlite3* db = nullptr;
    int value = 0;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            value = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

}  // namespace

namespace detail {
int engineKdfIterations() {
    if (engineKdfRounds == 0) engineKdfRounds = runScratchPragma("PRAGMA cipher_default_kdf_iter");
    return engineKdfRounds;
}
}  // namespace detail

void setScratchDatabases(bool on) {
    if (on == scratchOn) return;
    const int rounds = detail::engineKdfIterations();
    // The default applies to every key set from now on: opens, creations,
    // attachments and the copy a compaction writes.
    const QByteArray sql = "PRAGMA cipher_default_kdf_iter = " + QByteArray::number(on ? 1 : rounds);
    runScratchPragma(sql.constData());
    scratchOn = on;
}

bool scratchDatabases() { return scratchOn; }

}  // namespace dao
