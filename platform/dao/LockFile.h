#pragma once
// Internal: the locking-information file beside a database, as the engine
// keeps one ("zelvo.ldb" beside "zelvo.mdb"). It exists while some connection,
// in this or another process, on this or another machine sharing the folder,
// has the database open, and goes with the last of them; a file left by a
// program that did not close is taken over and removed at the next close.
// Every holder keeps a lock on it, shared or (for an exclusive open) sole, so
// an exclusive open or a compaction sees the users of other processes.

#include <QString>

namespace dao::detail {

class LockFile {
public:
    enum class Result {
        Held,        // the file is there and this holder counts in it
        Refused,     // another holder's lock stands in the way
        Unavailable  // no lock file can be kept (read-only folder, no locks)
    };

    LockFile() = default;
    ~LockFile() { release(); }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // The lock file of a database: its name with the extension replaced by
    // "ldb" (".ldb" added to a name without one).
    static QString pathFor(const QString& database);

    Result acquire(const QString& database, bool exclusive);
    // Drops the lock; the last holder removes the file.
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    QString path_;
};

}  // namespace dao::detail
