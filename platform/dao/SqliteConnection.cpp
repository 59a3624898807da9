/*
 * Opens, keys and closes SQLite files, and runs a connection's nested transactions, statement
 * cache and short-lived caches of file facts. A database file is checked, keyed, locked and read
 * once before open() hands it out; its handle then enters a process-wide table, so that a failure
 * known only by its sqlite3 pointer finds its connection. Statements are lent by tryAcquire() and
 * must come back through release(). When the engine drops a transaction by itself, ended_ keeps
 * the error and statements are refused until level 1 is rolled back. Kept data versions and
 * largest values hold only within one transaction, judged by epoch_.
 */
#include "platform/dao/Dao.h"
#include "platform/dao/Sqlite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <openssl/evp.h>

#include <algorithm>
#include <vector>

namespace dao::detail {

namespace {

constexpr int kPageSize = 1024;  // the cipher's page size
constexpr int kBusyTimeoutMs = 2000;
// Kept statements: a run over a filing of a hundred forms reads hundreds of
// distinct queries over and over. When full, the least recently used half goes.
constexpr int kStatementCacheSize = 1000;

// Bytes from 128 up pass, so accented text still counts as text, and so does an empty head. Of the
// 256 byte values 27 are refused (0 to 8 and 14 to 31), so the 512 random-looking bytes of an
// enciphered file practically always contain one.
bool looksLikeText(const QByteArray& head) {
    if (head.isEmpty()) return true;
    for (char c : head) {
        auto u = static_cast<unsigned char>(c);
        if (u == 0 || (u < 9) || (u > 13 && u < 32)) return false;
    }
    return true;
}

int run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Tells apart cases the engine would report alike: a missing folder is a bad path, a missing file
// in an existing folder is not found, and a folder given as the file cannot be opened.
void checkPath(const QString& path) {
    if (path.isEmpty()) raise(jet::PercorsoNonValido, path);
    QFileInfo fi(path);
    if (!fi.exists()) {
        if (!fi.absoluteDir().exists()) raise(jet::PercorsoNonValido, path);
        raise(jet::FileNonTrovato, path);
    }
    if (fi.isDir()) raise(jet::FileNonApribile, path);
}

// The open connections by their handle, for the failures raiseSqlite reports.
// Never destroyed: connections held by static objects close after exit
// has destroyed the other statics.
QMutex& handlesMutex() {
    static auto* m = new QMutex;
    return *m;
}
QHash<sqlite3*, SqliteConnection*>& handles() {
    static auto* h = new QHash<sqlite3*, SqliteConnection*>;
    return *h;
}

// Opening a keyed file derives the cipher's key from the password and the
// salt the file begins with, in the engine's rounds: most of an open's time.
// The key derived for a password, salt and rounds is kept for the process,
// and the next open of a file with that salt hands it to the engine as a raw
// key. Only keys that opened a file are kept; a file the raw key does not
// open is keyed with the password.
constexpr int kSaltSize = 16;
constexpr int kKeySize = 32;

QMutex& keysMutex() {
    static auto* m = new QMutex;
    return *m;
}
QHash<QByteArray, QByteArray>& keptKeys() {
    static auto* h = new QHash<QByteArray, QByteArray>;
    return *h;
}

// Named by the salt, the rounds and a digest of the password (the password
// itself is not kept).
QByteArray keyId(const QByteArray& password, const QByteArray& salt, int rounds) {
    // The parts cannot run into each other: the salt has a fixed 16 bytes and the digits of the
    // rounds end at the colon.
    return salt + QByteArray::number(rounds) + ':' + QCryptographicHash::hash(password, QCryptographicHash::Sha256);
}

// The raw key ("x'...'") of a password, salt and rounds: the kept one, else derived.
QByteArray rawKey(const QByteArray& password, const QByteArray& salt, int rounds) {
    {
        // The lock covers the lookup alone, so a slow derivation does not hold up other opens. Two
        // threads may then derive the same key at once, which costs time but gives the same bytes.
        QMutexLocker lock(&keysMutex());
        auto it = keptKeys().constFind(keyId(password, salt, rounds));
        if (it != keptKeys().cend()) return *it;
    }
    unsigned char key[kKeySize];
    // A failed derivation gives an empty array, on which open() stops trying raw keys and hands
    // the engine the password itself.
    if (PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()),
                               reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), rounds,
                               kKeySize, key) != 1)
        return QByteArray();
    // The 32 key bytes become 64 hex digits, 67 characters with the x and the two quotes. That
    // form makes the engine take the bytes as the key instead of deriving one.
    return "x'" + QByteArray(reinterpret_cast<const char*>(key), kKeySize).toHex() + "'";
}

void keepKey(const QByteArray& password, const QByteArray& salt, int rounds, const QByteArray& raw) {
    QMutexLocker lock(&keysMutex());
    keptKeys().insert(keyId(password, salt, rounds), raw);
}

}  // namespace

// Called once db_ is the handle that stays: open() may close and reopen it several times before,
// and an entry for a closed handle would point failures at the wrong connection.
void SqliteConnection::enrol() {
    QMutexLocker lock(&handlesMutex());
    handles().insert(db_, this);
}

// Reached with the bare handle of a failed call. Most errors leave the transaction standing, and
// then nothing happens here; only when the engine has gone back to autocommit is the error noted.
// A later error does not replace the first one.
void SqliteConnection::failed(sqlite3* db, const vb::Errore& e) {
    SqliteConnection* c = nullptr;
    {
        QMutexLocker lock(&handlesMutex());
        c = handles().value(db);
    }
    if (!c || c->ended_ || c->transactionLevel == 0 || !sqlite3_get_autocommit(db)) return;
    c->ended_ = e;
    c->boundary();
    Connection::changed();  // rows read inside it may be gone
}

bool SqliteConnection::transactionEnded() {
    // transactionLevel is what the callers believe is open, autocommit is what the engine really
    // has. A level above 0 with autocommit on means that the transaction is gone.
    if (!ended_ && transactionLevel > 0 && sqlite3_get_autocommit(db_)) {
        // Ended by a failure that was not raised (a step whose error is
        // passed over): the disk is the engine's only reason to do so.
        ended_ = vb::Errore(jet::ErroreDisco, descrizione(jet::ErroreDisco), QStringLiteral("dao"));
        boundary();
        Connection::changed();
    }
    return ended_.has_value();
}

// Without this a statement sent after the engine's own rollback would run in autocommit and be
// permanent at once, while its caller still counts on being able to roll it back.
void SqliteConnection::refuseWhenEnded() {
    if (transactionLevel > 0 && transactionEnded()) throw *ended_;
}

std::shared_ptr<SqliteConnection> SqliteConnection::open(const QString& path, const QString& key, bool readOnly, bool exclusive,
                                             bool createAttached) {
    checkPath(path);
    QFileInfo fi(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) raise(jet::FileNonApribile, path);
    const QByteArray head = f.read(512);
    f.close();
    if (!readOnly && !fi.isWritable()) raise(jet::FileNonApribile, path);
    const qint64 size = fi.size();
    if (size == 0) raise(jet::FormatoNonRiconosciuto, path);
    // The length 16 takes in the closing zero byte of the header. An enciphered file has its salt
    // in that place, so the header alone tells the two apart, and a key given for a plain file is
    // dropped.
    const bool plain = head.startsWith(QByteArray("SQLite format 3\0", 16));

    // From here the shared pointer owns the handle, so each raise below closes it through the
    // destructor.
    std::shared_ptr<SqliteConnection> c(new SqliteConnection);
    c->path_ = fi.absoluteFilePath();
    c->key_ = plain ? QString() : key;
    c->readOnly_ = readOnly;
    c->exclusive_ = exclusive;
    // Without the engine's mutex, two threads must not use the connection at the same time.
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    // The file itself was found to exist above, so the flag matters only for databases attached
    // later, which take over the flags of the main open.
    if (createAttached && !readOnly) flags |= SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(QFile::encodeName(c->path_).constData(), &c->db_, flags, nullptr);
    if (rc != SQLITE_OK) raise(jet::FileNonApribile, path);
    bool keyed = false;
    if (!c->key_.isEmpty() && head.size() >= kSaltSize && size >= kPageSize) {
        // The raw key of the file's salt, in the rounds a file of this
        // process is keyed with, then (scratch databases) the engine's.
        const QByteArray k = c->key_.toUtf8();
        const QByteArray salt = head.left(kSaltSize);
        // A scratch process tries 1 round first and then the engine's count; any other tries the
        // engine's count alone. When the engine's count is itself 1 it is listed once.
        std::vector<int> rounds{scratchDatabases() ? 1 : detail::engineKdfIterations()};
        if (rounds.front() != detail::engineKdfIterations()) rounds.push_back(detail::engineKdfIterations());
        for (int r : rounds) {
            const QByteArray raw = rawKey(k, salt, r);
            if (raw.isEmpty()) break;
            sqlite3_key(c->db_, raw.constData(), int(raw.size()));
            // sqlite3_key does not notice a wrong key; it shows at the first read of the file. The
            // key is therefore kept only after this read has worked.
            if (run(c->db_, "SELECT count(*) FROM sqlite_master") == SQLITE_OK) {
                keepKey(k, salt, r, raw);
                keyed = true;
                break;
            }
            // A key counts only when set before the first read, so the next try needs a fresh
            // handle. Any failure leads here, a busy file included; the verdict on the file is
            // left to the read after the lock is taken.
            sqlite3_close(c->db_);
            c->db_ = nullptr;
            if (sqlite3_open_v2(QFile::encodeName(c->path_).constData(), &c->db_, flags, nullptr) != SQLITE_OK)
                raise(jet::FileNonApribile, path);
        }
    }
    // No raw key opened the file, or it is too short for one to be tried. The engine now derives
    // the key from the password at the next read.
    if (!c->key_.isEmpty() && !keyed) {
        QByteArray k = c->key_.toUtf8();
        sqlite3_key(c->db_, k.constData(), k.size());
    }
    // The timeout belongs to the handle and is lost with it, which is why the reopening further
    // down sets it again.
    sqlite3_busy_timeout(c->db_, kBusyTimeoutMs);
    // Users elsewhere first: an exclusive holder answers at once, without
    // waiting for the engine's lock.
    if (c->lock_.acquire(c->path_, exclusive) == LockFile::Result::Refused)
        raise(exclusive ? jet::FileInUso : jet::AperturaEsclusiva, path);
    rc = run(c->db_, "SELECT count(*) FROM sqlite_master");
    // The low byte is the primary result code, the rest an extended detail: 261 is 5 + 256, a kind
    // of SQLITE_BUSY, and 261 & 0xff gives 5 back.
    if ((rc & 0xff) == SQLITE_NOTADB && !plain && !c->key_.isEmpty() && scratchDatabases()) {
        // A test fixture also reads the files the build keyed as the program
        // does (the shipped databases): the key again with the engine's rounds.
        sqlite3_close(c->db_);
        c->db_ = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(c->path_).constData(), &c->db_, flags, nullptr) != SQLITE_OK)
            raise(jet::FileNonApribile, path);
        const QByteArray k = c->key_.toUtf8();
        sqlite3_key(c->db_, k.constData(), k.size());
        // The rounds must be set after the key and before the first read, since that read is what
        // derives the key.
        run(c->db_, QByteArray("PRAGMA kdf_iter = " + QByteArray::number(detail::engineKdfIterations())).constData());
        sqlite3_busy_timeout(c->db_, kBusyTimeoutMs);
        rc = run(c->db_, "SELECT count(*) FROM sqlite_master");
    }
    // The engine gives the same code for a wrong key, a damaged file and a foreign one, so header,
    // size and content decide. An unreadable file of 2500 bytes is no whole number of 1024-byte
    // pages (452 left over) and counts as damaged; one of 3072 bytes is 3 pages, and the password
    // is blamed.
    if ((rc & 0xff) == SQLITE_NOTADB) {
        if (plain) raise(jet::DatabaseDanneggiato, path);
        if (size < kPageSize || looksLikeText(head)) raise(jet::FormatoNonRiconosciuto, path);
        if (size % kPageSize != 0) raise(jet::DatabaseDanneggiato, path);
        raise(jet::PasswordNonValida);
    }
    if ((rc & 0xff) == SQLITE_CORRUPT) raise(jet::DatabaseDanneggiato, path);
    // Another process kept its lock for longer than the busy timeout of 2000 ms.
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) raise(jet::AperturaEsclusiva, path);
    if (rc != SQLITE_OK) raiseSqlite(c->db_, rc);

    // A file cut short still reads its first page: compare its length with the
    // size the header records.
    {
        sqlite3_stmt* st = nullptr;
        qint64 pages = 0, pageSize = 0;
        if (sqlite3_prepare_v2(c->db_, "PRAGMA page_count", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            pages = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        if (sqlite3_prepare_v2(c->db_, "PRAGMA page_size", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            pageSize = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        if (pageSize > 0 && pages * pageSize > size) raise(jet::DatabaseDanneggiato, path);
    }

    if (exclusive) {
        run(c->db_, "PRAGMA locking_mode = EXCLUSIVE");
        // The locking mode alone takes no lock: it only keeps locks once they are taken. The empty
        // transaction takes the exclusive one, and after the COMMIT it stays with the connection.
        rc = run(c->db_, "BEGIN EXCLUSIVE");
        if (rc != SQLITE_OK) raise(jet::FileInUso, path);
        run(c->db_, "COMMIT");
    }
    run(c->db_, kCacheSizePragma);
    if (scratchDatabases()) run(c->db_, "PRAGMA synchronous = OFF");
    registerFunctions(c->db_);
    c->enrol();
    return c;
}

// Never overwrites: an existing file is an error. The key is set before anything is written, so
// the file is enciphered from its first page on.
std::shared_ptr<SqliteConnection> SqliteConnection::create(const QString& path, const QString& key) {
    QFileInfo fi(path);
    if (path.isEmpty() || !fi.absoluteDir().exists()) raise(jet::PercorsoNonValido, path);
    if (fi.exists()) raise(jet::DatabaseEsistente);
    std::shared_ptr<SqliteConnection> c(new SqliteConnection);
    c->path_ = fi.absoluteFilePath();
    c->key_ = key;
    int rc = sqlite3_open_v2(QFile::encodeName(c->path_).constData(), &c->db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still leave a handle, which has to be closed. The file was absent at
        // the check above, so what is removed can only be what came into being since.
        sqlite3_close(c->db_);
        c->db_ = nullptr;
        QFile::remove(c->path_);
        raise(jet::FileNonApribile, path);
    }
    if (!key.isEmpty()) {
        QByteArray k = key.toUtf8();
        sqlite3_key(c->db_, k.constData(), k.size());
    }
    sqlite3_busy_timeout(c->db_, kBusyTimeoutMs);
    run(c->db_, kCacheSizePragma);
    if (scratchDatabases()) run(c->db_, "PRAGMA synchronous = OFF");
    registerFunctions(c->db_);
    c->lock_.acquire(c->path_, false);
    c->enrol();
    return c;
}

// A path already held answers true without being counted, so a single releaseAttached() lets it go
// however often it was asked for. Paths are compared as they are given.
bool SqliteConnection::holdAttached(const QString& path) {
    if (attachedLocks_.contains(path)) return true;
    auto lock = std::make_shared<LockFile>();
    if (lock->acquire(path, false) == LockFile::Result::Refused) return false;
    attachedLocks_.insert(path, std::move(lock));
    return true;
}

void SqliteConnection::releaseAttached(const QString& path) { attachedLocks_.remove(path); }

SqliteConnection::~SqliteConnection() {
    {
        // The entry goes before the handle is closed, since a later open may get the same address.
        // A connection that never enrolled, such as an in-memory one or one whose open failed, has
        // no entry to remove.
        QMutexLocker lock(&handlesMutex());
        auto it = handles().find(db_);
        if (it != handles().end() && it.value() == this) handles().erase(it);
    }
    clearStatements();
    if (db_) sqlite3_close_v2(db_);
}

// Takes no file lock and does not enrol, so failed() does not find it; an ended transaction is
// noticed by transactionEnded() instead.
std::shared_ptr<SqliteConnection> SqliteConnection::memory() {
    std::shared_ptr<SqliteConnection> c(new SqliteConnection);
    c->path_ = QStringLiteral(":memory:");
    if (sqlite3_open_v2(":memory:", &c->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK)
        raise(jet::ErroreMotore, QStringLiteral("memory"));
    registerFunctions(c->db_);
    return c;
}

namespace {
QString savepointName(int level) { return QStringLiteral("dao_t%1").arg(level); }
}  // namespace

// Opens each level still missing up to the one asked: from 0 to 3 it sends BEGIN, SAVEPOINT dao_t2
// and SAVEPOINT dao_t3. A level already open sends nothing more.
void SqliteConnection::beginLevels(int level) {
    if (transactionLevel > 0 && transactionEnded()) {
        // Counted only: its statements are refused, its rollback sends nothing.
        if (level > transactionLevel) transactionLevel = level;
        return;
    }
    for (int l = transactionLevel + 1; l <= level; ++l)
        execKept(l == 1 ? QByteArray("BEGIN") : (QStringLiteral("SAVEPOINT ") + savepointName(l)).toUtf8());
    transactionLevel = level;
}

// Releasing a savepoint only folds its work into the level around it; the disk has it for good at
// the COMMIT of level 1. After the engine's own rollback execKept() throws the kept error here, so
// a lost transaction is not reported as committed.
void SqliteConnection::commitLevel(int level) {
    execKept(level == 1 ? QByteArray("COMMIT") : (QStringLiteral("RELEASE ") + savepointName(level)).toUtf8());
    transactionLevel = level - 1;
}

void SqliteConnection::rollbackLevel(int level) {
    if (transactionEnded()) {
        // The engine rolled it all back already: nothing to send.
        transactionLevel = level - 1;
        // Inner levels only count down and leave ended_ set, so the levels around them are refused
        // too. After a failure at level 3, the rollbacks of 3 and 2 leave the level at 1, and that
        // of 1 clears the error.
        if (level == 1) {
            ended_.reset();
            boundary();
            schemaChanged();
        }
        return;
    }
    // ROLLBACK TO undoes the work but leaves the savepoint open, hence the RELEASE after it. These
    // are two statements in one text, which exec() runs and execKept(), preparing one, would not.
    if (level == 1) exec("ROLLBACK");
    else exec((QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(savepointName(level))).toUtf8());
    transactionLevel = level - 1;
    // The work undone may have created or altered tables, so what was learnt of the schema inside
    // it cannot stand.
    schemaChanged();
}

void SqliteConnection::exec(const QByteArray& sql, const ErrorContext& context) {
    refuseWhenEnded();
    boundary();
    int rc = sqlite3_exec(db_, sql.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) raiseSqlite(db_, rc, context);
}

// For single statements sent over and over, such as BEGIN and COMMIT. One step is taken: a row
// counts as success and further rows are not read.
void SqliteConnection::execKept(const QByteArray& sql, const ErrorContext& context) {
    refuseWhenEnded();
    boundary();
    Stmt st(*this, sql, context);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) raiseSqlite(db_, rc, context);
}

// Text holding only blanks or a comment prepares without error but yields no statement, which is
// raised here as an invalid one.
sqlite3_stmt* SqliteConnection::acquire(const QByteArray& sql, const ErrorContext& context) {
    int rc = SQLITE_OK;
    sqlite3_stmt* st = tryAcquire(sql, &rc);
    if (rc != SQLITE_OK) raiseSqlite(db_, rc, context);
    if (!st) raise(jet::IstruzioneNonValida);
    return st;
}

// Lends a statement until release(). A cache hit leaves *rc as it was, so callers set it to
// SQLITE_OK beforehand. Null with SQLITE_OK means that the text held no statement.
sqlite3_stmt* SqliteConnection::tryAcquire(const QByteArray& sql, int* rc) {
    refuseWhenEnded();
    auto it = statements_.constFind(sql);
    if (it != statements_.constEnd() && !inUse_.contains(it.value())) {
        inUse_.insert(it.value(), true);
        lastUse_[it.value()] = ++uses_;
        return it.value();
    }
    sqlite3_stmt* st = nullptr;
    *rc = sqlite3_prepare_v2(db_, sql.constData(), sql.size(), &st, nullptr);
    if (*rc != SQLITE_OK) {
        sqlite3_finalize(st);
        return nullptr;
    }
    if (!st) return nullptr;
    // The same text is being read further up the call chain, and sharing its statement would lose
    // that reader's place. The second borrower gets one of its own, which release() finalizes
    // instead of keeping.
    if (it != statements_.constEnd()) {
        loose_.insert(st, true);
        return st;
    }
    if (statements_.size() >= kStatementCacheSize) {
        std::vector<quint64> used;
        used.reserve(static_cast<size_t>(statements_.size()));
        for (auto i = statements_.cbegin(); i != statements_.cend(); ++i) used.push_back(lastUse_.value(i.value()));
        // Finds the middle stamp without sorting the whole list. With 1000 statements the limit is
        // the 501st oldest stamp, so 501 go if none is lent. Lent ones stay whatever their age,
        // and the cache may then pass its size.
        std::nth_element(used.begin(), used.begin() + static_cast<std::ptrdiff_t>(used.size() / 2), used.end());
        const quint64 limit = used[used.size() / 2];
        for (auto i = statements_.begin(); i != statements_.end();) {
            if (!inUse_.contains(i.value()) && lastUse_.value(i.value()) <= limit) {
                lastUse_.remove(i.value());
                sqlite3_finalize(i.value());
                i = statements_.erase(i);
            } else {
                ++i;
            }
        }
    }
    statements_.insert(sql, st);
    inUse_.insert(st, true);
    lastUse_.insert(st, ++uses_);
    return st;
}

// The reset ends the statement's read of the file, which would otherwise keep its lock. Bindings
// are cleared so that the next borrower does not inherit values and large texts are not held.
void SqliteConnection::release(sqlite3_stmt* stmt, bool keepBindings) {
    if (!stmt) return;
    sqlite3_reset(stmt);
    if (loose_.remove(stmt)) {
        sqlite3_finalize(stmt);
        return;
    }
    if (!keepBindings) sqlite3_clear_bindings(stmt);
    inUse_.remove(stmt);
}

// Statements lent out cannot be finalized under their holder. They move to loose_, and their own
// release() finalizes them.
void SqliteConnection::forgetStatements() {
    for (auto i = statements_.begin(); i != statements_.end(); i = statements_.erase(i)) {
        if (inUse_.remove(i.value())) loose_.insert(i.value(), true);
        else sqlite3_finalize(i.value());
    }
    lastUse_.clear();
}

// Finalizes lent statements as well, so no holder may use one afterwards. The destructor runs it
// before closing the handle.
void SqliteConnection::clearStatements() {
    for (sqlite3_stmt* st : std::as_const(statements_)) sqlite3_finalize(st);
    statements_.clear();
    lastUse_.clear();
    inUse_.clear();
    for (auto it = loose_.begin(); it != loose_.end(); ++it) sqlite3_finalize(it.key());
    loose_.clear();
}

namespace {
const QByteArray& dataVersionSql() {
    static const QByteArray sql = QByteArrayLiteral("PRAGMA main.data_version");  // no copy per read
    return sql;
}
}  // namespace

// The number changes when another connection commits to the file, not for this connection's own
// writes. It is -1 when it could not be read.
qint64 SqliteConnection::dataVersion() {
    if (versionReads_ > 0) return heldVersion_;
    const bool inTransaction = !sqlite3_get_autocommit(db_);
    // Once the transaction has read the file, other connections' commits cannot show in it, so the
    // number is asked once per epoch.
    if (inTransaction && versionEpoch_ == epoch_) return version_;
    qint64 v = -1;
    bool read = false;
    {
        Stmt st(*this, dataVersionSql(), {});
        if (sqlite3_step(st) == SQLITE_ROW) {
            v = sqlite3_column_int64(st, 0);
            read = true;
        }
    }
    // Read inside the transaction, the statement has taken the lock.
    versionEpoch_ = read && inTransaction && !sqlite3_get_autocommit(db_) ? epoch_ : 0;
    version_ = v;
    return v;
}

// Keeps the file's data version from moving while a caller reads. Only the outermost hold owns a
// statement; one begun inside it or in a transaction gets the value with a null handle, and its
// endRead() does nothing.
void SqliteConnection::beginRead(ReadHold& h) {
    if (versionReads_ > 0 || !sqlite3_get_autocommit(db_)) {
        h.value = dataVersion();  // a read already open, or the transaction's
        return;
    }
    auto* st = acquire(dataVersionSql(), {});
    h.handle = st;
    // The one row is read and the statement left on it: its read of the
    // file stays open until it is reset.
    if (sqlite3_step(st) != SQLITE_ROW) {
        // held is still false here, so endRead() gives the statement back without lowering a count
        // that was never raised.
        endRead(h);
        h.handle = nullptr;
        return;
    }
    h.value = sqlite3_column_int64(st, 0);
    heldVersion_ = h.value;
    ++versionReads_;
    h.held = true;
}

void SqliteConnection::endRead(ReadHold& h) {
    if (!h.handle) return;
    if (h.held) --versionReads_;
    h.held = false;
    release(static_cast<sqlite3_stmt*>(h.handle));
    h.handle = nullptr;
}

namespace {

// Inside a transaction only this connection can alter what it sees, so its own change counter, the
// epoch and the schema generation are enough to prove a kept value current.
bool keptStill(const SqliteConnection::KeptMax& k, quint64 epoch, int changes) {
    return k.epoch == epoch && k.changes == changes && k.schema == schemaGeneration();
}

}  // namespace

// Outside a transaction another connection may commit at any moment, so everything kept is
// dropped. The pointer returned is good only until keptMax_ is next altered.
const SqliteConnection::KeptMax* SqliteConnection::findKept(const QString& table, const QString& column) {
    if (keptMax_.empty()) return nullptr;
    if (sqlite3_get_autocommit(db_)) {
        keptMax_.clear();
        return nullptr;
    }
    const int changes = sqlite3_total_changes(db_);
    for (const KeptMax& k : keptMax_)
        if (keptStill(k, epoch_, changes) && sameName(k.column, column) && (sameName(k.asked, table) || sameName(k.table, table)))
            return &k;
    return nullptr;
}

void SqliteConnection::keepMax(const QString& table, const QString& asked, const QString& column, bool null, qint64 value) {
    if (sqlite3_get_autocommit(db_)) return;
    const int changes = sqlite3_total_changes(db_);
    // Takes out stale entries and the earlier one for this table and column, so that there is
    // never more than one for a pair.
    keptMax_.erase(std::remove_if(keptMax_.begin(), keptMax_.end(),
                                  [&](const KeptMax& k) {
                                      return !keptStill(k, epoch_, changes) ||
                                             (sameName(k.table, table) && sameName(k.column, column));
                                  }),
                   keptMax_.end());
    keptMax_.push_back(KeptMax{table, asked, column, null, value, epoch_, changes, schemaGeneration()});
}

bool SqliteConnection::keptMax(const QString& table, const QString& column, bool* null, qint64* value) {
    const KeptMax* k = findKept(table, column);
    if (!k) return false;
    *null = k->null;
    *value = k->value;
    return true;
}

bool SqliteConnection::keepsMaxOf(const QString& table) const {
    for (const KeptMax& k : keptMax_)
        if (sameName(k.table, table)) return true;
    return false;
}

// Carries kept largest values over one row write, where they would otherwise go stale with the
// change counter. The argument before is that counter as read just ahead of the write.
void SqliteConnection::followRow(int before, const QString& table, const std::vector<Written>& written, bool added) {
    if (keptMax_.empty()) return;
    const int after = sqlite3_total_changes(db_);
    // One row takes the counter from 41 to 42. If a trigger wrote another it stands at 43, and the
    // entries, left at 41, no longer pass keptStill().
    if (after != before + 1) return;  // other rows written too: what is kept is read again
    for (auto k = keptMax_.begin(); k != keptMax_.end();) {
        if (!keptStill(*k, epoch_, before)) {
            k = keptMax_.erase(k);
            continue;
        }
        if (sameName(k->table, table)) {
            const Written* w = nullptr;
            for (const Written& x : written)
                if (sameName(*x.column, k->column)) w = &x;
            // An edit that writes the column may lower the largest value, so the entry is dropped.
            // An added row that does not name the column is dropped too, since a default may have
            // filled it.
            bool follows = !added && !w;  // an edit that leaves the column alone
            if (added && w && w->integerColumn) {
                const vb::VarType t = w->value->varType();
                if (t == vb::VarType::Long || t == vb::VarType::Integer || t == vb::VarType::Byte) {
                    const qint64 v = w->value->toLong();
                    // With 120 kept, a new 121 becomes the largest and a new 7 leaves 120. The
                    // first value in a column without any is taken whatever its size.
                    if (k->null || v > k->value) k->value = v;
                    k->null = false;
                    follows = true;
                } else if (t == vb::VarType::Null || t == vb::VarType::Empty) {
                    follows = true;  // a Null does not count for the largest value
                }
            }
            if (!follows) {
                k = keptMax_.erase(k);
                continue;
            }
        }
        // Entries of other tables come here as well: their values are untouched, but the counter
        // has moved and they must move with it.
        k->changes = after;
        ++k;
    }
}

}  // namespace dao::detail
