/*
 * Carries out file and folder operations on paths that resolvePath first turns into paths of the
 * disk. Most public functions check their arguments in a fixed order and raise a vb::Errore that
 * carries the path as the caller wrote it; copyFile, fileInUse and writeWholeFile answer with a
 * bool instead. Copies and whole writes go through WholeFile, used as open, then write as often as
 * needed, then commit. Until commit the old target is left in place, and a failure or an early
 * destruction drops the new content. While the incoming bytes equal those of the old file nothing
 * is written, and a new file is begun at the first difference.
 */
#include "platform/win/File.h"

#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/NewFile.h"
#include "platform/win/Percorsi.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace win {

namespace {

// The path travels as the source of the error, and the null description lets the number supply its
// own text. The switches of fileCopy and writeWholeFileOrRaise rely on this never returning, as
// their cases have no break.
[[noreturn]] void raise(long number, const QString& path) {
    throw vb::Errore(number, QString(), path);
}

// The folder part and the last name of a pattern, split at its last separator.
void splitPattern(const QString& pattern, QString& folder, QString& last) {
    // "C:\DATI\*.txt" gives "C:\DATI\" and "*.txt". Without a separator sep stays -1, so the
    // folder is null and the whole pattern becomes the last name.
    qsizetype sep = -1;
    for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
        if (pattern.at(i) == QLatin1Char('\\') || pattern.at(i) == QLatin1Char('/')) {
            sep = i;
            break;
        }
    }
    if (sep < 0 && pattern.size() >= 2 && pattern.at(1) == QLatin1Char(':')) sep = 1;  // "C:*.txt"
    folder = sep < 0 ? QString() : pattern.left(sep + 1);
    last = pattern.mid(sep + 1);
}

// An empty folder means the program's own folder, so a bare "*.txt" searches there.
QString resolvedFolder(const QString& folder) {
    return folder.isEmpty() ? programFolder() : resolvePath(folder);
}

// "*" and "?" against a name, without regard to case.
bool wildcardMatch(const QString& pattern, const QString& name) {
    // star is the place of the last "*" met, and mark the point in the name where the text it
    // swallows ends. Both let the loop go back without recursion.
    qsizetype p = 0, n = 0, star = -1, mark = 0;
    auto same = [](QChar a, QChar b) { return a.toCaseFolded() == b.toCaseFolded(); };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern.at(p) == QLatin1Char('?') || same(pattern.at(p), name.at(n)))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern.at(p) == QLatin1Char('*')) {
            star = p++;
            mark = n;
        } else if (star >= 0) {
            // On a mismatch the last star takes one more character and matching resumes after it.
            // With "*ab" and "aab", the first "a" matches, "b" fails on the second "a", the star
            // swallows one "a", and the rest then matches.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern.at(p) == QLatin1Char('*')) ++p;
    // The name is used up, so what remains of the pattern may only be stars: "a*" matches "a",
    // "a?" does not.
    return p == pattern.size();
}

// The canonical path is empty for a file that does not exist, so two missing files are not taken
// for the same one. Links are followed on both sides.
bool sameFile(const QString& a, const QString& b) {
    QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

// The reasons a copy can fail: copyFile reduces them to false, fileCopy turns them into error
// numbers.
enum class CopyResult { ok, missingSource, exists, missingFolder, notWritable, noSpace, failed };

CopyResult copyResolved(const QString& from, const QString& to, bool failIfExists) {
    QFileInfo src(from), dst(to);
    if (from.isEmpty() || !src.isFile()) return CopyResult::missingSource;
    if (to.isEmpty() || !QFileInfo(dst.absolutePath()).isDir()) return CopyResult::missingFolder;
    if (dst.exists()) {
        // A folder in the target's place is refused even when overwriting is allowed.
        if (failIfExists || dst.isDir()) return CopyResult::exists;
        // Copying a file onto itself is refused, and reported like a target that cannot be
        // written.
        if (!dst.isWritable() || sameFile(from, to)) return CopyResult::notWritable;
    }
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return CopyResult::failed;
    // An existing target is replaced only by a whole copy.
    WholeFile out(to);
    if (!out.open()) return out.failure() == WholeFile::Failure::noSpace ? CopyResult::noSpace : CopyResult::notWritable;
    QByteArray chunk;
    // read gives an empty array both at the end and on a failure, so the error is looked at after
    // the loop, before the commit. Returning early leaves the target as it was, because out
    // discards its new file when destroyed.
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (!out.write(chunk)) return out.failure() == WholeFile::Failure::noSpace ? CopyResult::noSpace : CopyResult::failed;
    }
    if (in.error() != QFileDevice::NoError) return CopyResult::failed;
    if (!out.commit()) return out.failure() == WholeFile::Failure::noSpace ? CopyResult::noSpace : CopyResult::failed;
    // Done after the commit, when the name already leads to the new file. A failure here does not
    // undo the copy.
    QFile::setPermissions(to, src.permissions());
    return CopyResult::ok;
}

}  // namespace

bool fileExists(const QString& path) {
    const QString p = resolvePath(path);
    return !p.isEmpty() && QFileInfo(p).isFile();
}

bool folderExists(const QString& path) {
    const QString p = resolvePath(path);
    return !p.isEmpty() && QFileInfo(p).isDir();
}

bool copyFile(const QString& from, const QString& to, bool failIfExists) {
    return copyResolved(resolvePath(from), resolvePath(to), failIfExists) == CopyResult::ok;
}

void fileCopy(const QString& from, const QString& to) {
    switch (copyResolved(resolvePath(from), resolvePath(to), false)) {
    case CopyResult::ok:
        return;
    case CopyResult::missingSource:
        raise(vb::err::FileNonTrovato, from);
    case CopyResult::missingFolder:
        raise(vb::err::PercorsoNonTrovato, to);
    case CopyResult::notWritable:
        raise(vb::err::AutorizzazioneNegata, to);
    case CopyResult::noSpace:
        raise(vb::err::DiscoPieno, to);
    // Covers failed and exists; as overwriting is allowed in this call, exists can only mean that
    // the target is a folder.
    default:
        raise(vb::err::AccessoPercorso, to);
    }
}

void name(const QString& from, const QString& to) {
    const QString src = resolvePath(from);
    QString dst = resolvePath(to);
    if (src.isEmpty() || !QFileInfo::exists(src)) raise(vb::err::FileNonTrovato, from);
    if (dst.isEmpty() || !QFileInfo(QFileInfo(dst).absolutePath()).isDir()) raise(vb::err::PercorsoNonTrovato, to);
    if (QFileInfo::exists(dst)) {
        // The same entry found under another case: a change of the name's case.
        if (!sameFile(src, dst) || fileName(to).isEmpty()) raise(vb::err::FileGiaEsistente, to);
        // When "dati.txt" is renamed to "DATI.TXT", resolvePath may have found the existing entry.
        // The name is put back as the caller wrote it, or the rename would go from the old name to
        // itself and change nothing.
        dst = QFileInfo(dst).absolutePath() + QLatin1Char('/') + fileName(to);
    }
    // rename does not copy between file systems; it fails with EXDEV, which has its own error
    // number.
    if (std::rename(QFile::encodeName(src).constData(), QFile::encodeName(dst).constData()) != 0)
        raise(errno == EXDEV ? vb::err::RinominaAltraUnita : vb::err::AccessoPercorso, to);
}

namespace {

// The file or folder reaches the disk; false when it could not be opened or synced.
bool syncPath(const QByteArray& path, bool folder) {
    // fsync works on a descriptor opened only for reading, so no write permission is asked.
    // O_DIRECTORY makes the open fail if the path is not a folder.
    const int fd = ::open(path.constData(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

// Puts the folder from under the name to in one step. If to already exists the two are swapped, so
// afterwards from holds the former content and its removal is left to the caller.
void placeFolder(const QString& from, const QString& to) {
    const QString src = resolvePath(from);
    // The final slashes are cut below because absolutePath of "/a/b/" would be "/a/b" itself
    // instead of the parent "/a" that the checks need.
    QString dst = resolvePath(to);
    while (dst.size() > 1 && dst.endsWith(QLatin1Char('/'))) dst.chop(1);
    if (src.isEmpty() || !QFileInfo(src).isDir()) raise(vb::err::FileNonTrovato, from);
    if (dst.isEmpty() || !QFileInfo(QFileInfo(dst).absolutePath()).isDir()) raise(vb::err::PercorsoNonTrovato, to);
    // The content is synced before the rename, so that the new name is not given to data still
    // waiting in memory. Links are skipped, since opening one would sync what it points to.
    for (QDirIterator it(src, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        it.next();
        if (!it.fileInfo().isSymLink() && !syncPath(QFile::encodeName(it.filePath()), it.fileInfo().isDir()))
            raise(vb::err::AccessoPercorso, to);
    }
    if (!syncPath(QFile::encodeName(src), true)) raise(vb::err::AccessoPercorso, to);
    const QByteArray a = QFile::encodeName(src), b = QFile::encodeName(dst);
    const bool exists = QFileInfo::exists(dst);
    // RENAME_EXCHANGE leaves no moment in which the target name is missing. RENAME_NOREPLACE makes
    // the call fail if something took the name after the check above.
    const int r = exists ? ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE)
                         : ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE);
    if (r != 0) raise(errno == EXDEV ? vb::err::RinominaAltraUnita : vb::err::AccessoPercorso, to);
    // Syncs the entry in the parent folder. The result is ignored because the rename has already
    // happened.
    syncPath(QFile::encodeName(QFileInfo(dst).absolutePath()), true);
}

// A folder that is already gone is not an error, so the call can be repeated. The content goes
// with it, unlike rmDir, which needs an empty folder.
void removeFolder(const QString& path) {
    const QString p = resolvePath(path);
    if (p.isEmpty() || !QFileInfo::exists(p)) return;
    if (!QDir(p).removeRecursively()) raise(vb::err::AccessoPercorso, path);
}

void kill(const QString& pattern) {
    QString folder, last;
    splitPattern(pattern, folder, last);
    // The names come from dir, so its rules hold here too: case is ignored, folders are left out,
    // and names starting with a dot match only a pattern that starts with one. The first file that
    // cannot be removed stops the loop, with the earlier ones already deleted.
    const QStringList names = dir(pattern, DirEntries::files);
    if (names.isEmpty()) raise(vb::err::FileNonTrovato, pattern);
    const QString base = resolvedFolder(folder);
    for (const QString& n : names)
        if (!QFile::remove(base + QLatin1Char('/') + n)) raise(vb::err::AutorizzazioneNegata, n);
}

void mkDir(const QString& path) {
    const QString p = resolvePath(path);
    if (p.isEmpty()) raise(vb::err::PercorsoNonTrovato, path);
    if (QFileInfo::exists(p)) raise(vb::err::AccessoPercorso, path);
    // One level at a time: the parent must already exist.
    if (!QFileInfo(QFileInfo(p).absolutePath()).isDir()) raise(vb::err::PercorsoNonTrovato, path);
    if (!QDir().mkdir(p)) raise(vb::err::AccessoPercorso, path);
}

void rmDir(const QString& path) {
    const QString p = resolvePath(path);
    if (p.isEmpty() || !QFileInfo(p).isDir()) raise(vb::err::PercorsoNonTrovato, path);
    if (!QDir().rmdir(p)) raise(vb::err::AccessoPercorso, path);
}

qint64 fileLen(const QString& path) {
    const QString p = resolvePath(path);
    QFileInfo fi(p);
    if (p.isEmpty() || !fi.isFile()) raise(vb::err::FileNonTrovato, path);
    return fi.size();
}

qint64 folderSize(const QString& path) {
    const QString p = resolvePath(path);
    if (p.isEmpty() || !QFileInfo(p).isDir()) raise(vb::err::PercorsoNonTrovato, path);
    qint64 total = 0;
    // Without Hidden, files whose names start with a dot would be missing from the total.
    QDirIterator it(p, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

QStringList dir(const QString& pattern, DirEntries entries) {
    QString folder, last;
    splitPattern(pattern, folder, last);
    // On Windows "*.*" means any name. Taken literally by wildcardMatch it would ask for a dot and
    // miss a name such as "LEGGIMI".
    if (last.isEmpty() || last == QLatin1String("*.*")) last = QStringLiteral("*");
    const QString base = resolvedFolder(folder);
    // A missing folder gives an empty list, not an error; kill turns that into a file not found.
    if (base.isEmpty() || !QFileInfo(base).isDir()) return {};
    QDir::Filters filters = QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    if (entries != DirEntries::folders) filters |= QDir::Files;
    if (entries != DirEntries::files) filters |= QDir::Dirs;
    const bool hidden = last.startsWith(QLatin1Char('.'));
    QStringList out;
    for (const QString& n : QDir(base).entryList(filters, QDir::Unsorted)) {
        if (n.startsWith(QLatin1Char('.')) && !hidden) continue;
        if (wildcardMatch(last, n)) out << n;
    }
    // The exact comparison breaks ties between names that differ only in case, so the order does
    // not depend on how the disk lists them.
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return out;
}

// A path that is not a file, or a file that cannot be opened for reading, also counts as in use.
bool fileInUse(const QString& path) {
    const QString p = resolvePath(path);
    if (p.isEmpty() || !QFileInfo(p).isFile()) return true;
    {
        // The block closes this descriptor before the search below, which would otherwise find it
        // in our own process and answer true.
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly)) return true;
    }
    // Linux has no exclusive opens: a file counts as in use when any process
    // we can see holds a descriptor on it.
    const QString target = QFileInfo(p).canonicalFilePath();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        // Only the numeric entries of /proc are processes.
        if (!pid.front().isDigit()) continue;
        const QString fdDir = QStringLiteral("/proc/") + pid + QStringLiteral("/fd");
        for (const QString& fd : QDir(fdDir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            // These links show resolved paths, hence the canonical target. A process whose fd
            // folder cannot be listed yields no entries and is passed over.
            if (QFileInfo(fdDir + QLatin1Char('/') + fd).symLinkTarget() == target) return true;
        }
    }
    return false;
}

// ---- WholeFile -------------------------------------------------------------

namespace {

constexpr qint64 kWholeFileBuffer = 64 * 1024;

// Writes all of it, through interrupted and partial writes.
bool writeAll(int fd, const char* data, qint64 length, int& error) {
    while (length > 0) {
        // The cap keeps one call at 1 GiB; the loop carries on from wherever a partial write
        // stopped.
        const ssize_t n = ::write(fd, data, static_cast<size_t>(std::min<qint64>(length, 1 << 30)));
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        // A write that makes no progress is reported as a full disk; trying again could loop
        // forever.
        if (n == 0) {
            error = ENOSPC;
            return false;
        }
        data += n;
        length -= n;
    }
    return true;
}

// Up to length bytes of fd from offset, through interrupted reads.
ssize_t readAt(int fd, char* into, qint64 length, qint64 offset) {
    // pread takes its own offset and leaves that of the descriptor alone. The result may be
    // shorter than asked, 0 at the end of the file, or negative with errno set.
    ssize_t n;
    do n = ::pread(fd, into, static_cast<size_t>(length), offset);
    while (n < 0 && errno == EINTR);
    return n;
}

}  // namespace

WholeFile::WholeFile(const QString& path, Sync sync) : path_(path), sync_(sync) {
    // A symbolic link keeps pointing where it did: the file it points to is replaced.
    const QFileInfo info(path);
    target_ = QFile::encodeName(info.isSymLink() ? info.symLinkTarget() : path);
}

WholeFile::~WholeFile() { discard(); }

// fd_ is borrowed from new_, so it is only forgotten here, while old_ is owned and closed. With
// both at -1, write and commit return false until open is called again.
void WholeFile::discard() {
    if (old_ >= 0) ::close(old_);
    old_ = -1;
    new_.reset();
    fd_ = -1;
}

// Error 0 becomes EIO, so that failure() cannot answer none after something went wrong. It returns
// false to let callers write "return fail(...)".
bool WholeFile::fail(int error) {
    error_ = error ? error : EIO;
    discard();
    return false;
}

// Leaves the object in one of two states: comparing, with old_ open and no new file, or writing,
// with fd_ open and old_ at -1. Calling it again drops unfinished work and starts afresh.
bool WholeFile::open() {
    discard();
    error_ = 0;
    written_ = used_ = 0;
    if (target_.isEmpty()) return fail(ENOENT);
    struct stat old {};
    replaces_ = ::stat(target_.constData(), &old) == 0;
    if (replaces_ && S_ISDIR(old.st_mode)) return fail(EISDIR);
    newfile::removeLeftovers(target_.toStdString());
    oldMode_ = old.st_mode & 07777;
    buffer_ = std::make_unique<char[]>(kWholeFileBuffer);
    // The file replaced is compared first: one that already holds the bytes stays.
    if (replaces_ && S_ISREG(old.st_mode)) {
        old_ = ::open(target_.constData(), O_RDONLY | O_CLOEXEC);
        // An old file that cannot be read is no obstacle: the comparison is skipped and a new file
        // is begun at once.
        if (old_ >= 0) {
            oldSize_ = old.st_size;
            oldAt_ = oldHeld_ = 0;
            oldBuffer_ = std::make_unique<char[]>(kWholeFileBuffer);
            return true;
        }
    }
    return create();
}

bool WholeFile::create() {
    new_ = std::make_unique<NewFile>(target_.toStdString());
    if (!new_->open()) return fail(new_->error());
    fd_ = new_->fd();
    return true;
}

// Tells whether the next bytes equal the old file at position written_. It does not move written_;
// the caller does so after a match.
bool WholeFile::sameAsOld(const char* data, qint64 length) {
    if (written_ + length > oldSize_) return false;
    // The old file is read a block at a time, as the new bytes come in order.
    for (qint64 at = written_; length > 0;) {
        // The block in memory covers oldAt_ up to oldAt_ + oldHeld_. Given 70000 bytes against an
        // old file of 100000, the first block compares 65536 of them, then a block of 34464 is
        // read and the other 4464 are compared.
        if (at < oldAt_ || at >= oldAt_ + oldHeld_) {
            const ssize_t n = readAt(old_, oldBuffer_.get(), std::min(kWholeFileBuffer, oldSize_ - at), at);
            // A failed read, or a file that has become shorter, counts as a difference; diverge
            // then reports the error if the matched part cannot be read either.
            if (n <= 0) return false;
            oldAt_ = at;
            oldHeld_ = n;
        }
        const qint64 pezzo = std::min(length, oldAt_ + oldHeld_ - at);
        if (std::memcmp(oldBuffer_.get() + (at - oldAt_), data, static_cast<size_t>(pezzo)) != 0) return false;
        data += pezzo;
        length -= pezzo;
        at += pezzo;
    }
    return true;
}

bool WholeFile::diverge() {
    // The new file begins with what matched the old one.
    if (!create()) return false;
    // Here written_ counts only the bytes that matched; the piece that differed is added later by
    // write. buffer_ is still empty, so writing straight to fd_ keeps the order.
    for (qint64 copiati = 0; copiati < written_;) {
        const ssize_t n = readAt(old_, oldBuffer_.get(), std::min(written_ - copiati, kWholeFileBuffer), copiati);
        if (n <= 0) return fail(n < 0 ? errno : EIO);
        if (!writeAll(fd_, oldBuffer_.get(), n, error_)) return fail(error_);
        copiati += n;
    }
    ::close(old_);
    // From here on the object is in its writing state.
    old_ = -1;
    oldBuffer_.reset();
    return true;
}

bool WholeFile::flush() {
    if (fd_ < 0) return false;
    if (used_ > 0 && !writeAll(fd_, buffer_.get(), used_, error_)) return fail(error_);
    // A file synced at its commit has its writeback begun as it goes, so
    // that the sync waits for little more than the last buffer.
    if (used_ > 0 && sync_ == Sync::disk) ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
    used_ = 0;
    return true;
}

bool WholeFile::write(const char* data, qint64 length) {
    // Not opened, already committed or failed: nothing can be written.
    if (fd_ < 0 && old_ < 0) return false;
    if (length <= 0) return true;
    if (old_ >= 0) {
        if (sameAsOld(data, length)) {
            written_ += length;
            return true;
        }
        if (!diverge()) return false;
    }
    // Counts bytes still in the buffer as well, since commit hands this total to place after the
    // flush.
    written_ += length;
    if (used_ + length <= kWholeFileBuffer) {
        std::memcpy(buffer_.get() + used_, data, static_cast<size_t>(length));
        used_ += length;
        return true;
    }
    // With 60000 bytes waiting, 10000 more would pass 65536: the 60000 are written out and the
    // 10000 start the buffer again. A piece of 65536 or more skips the buffer, but only after this
    // flush, which keeps the bytes in order.
    if (!flush()) return false;
    if (length >= kWholeFileBuffer) {
        if (!writeAll(fd_, data, length, error_)) return fail(error_);
        if (sync_ == Sync::disk) ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
        return true;
    }
    std::memcpy(buffer_.get(), data, static_cast<size_t>(length));
    used_ = length;
    return true;
}

bool WholeFile::commit() {
    if (old_ >= 0) {
        // The file already holds every byte, and no more: it stays, and
        // reaches the disk with its name when asked.
        if (written_ == oldSize_) {
            // Equal content may still be unsynced from an earlier write, so both the data and the
            // folder entry are synced before success is reported.
            if (sync_ == Sync::disk) {
                if (::fdatasync(old_) != 0) return fail(errno);
                if (!syncPath(QByteArray::fromStdString(newfile::folderOf(target_.toStdString())), true)) return fail(EIO);
            }
            discard();
            return true;
        }
        // Everything matched but the old file is longer: 80 equal bytes against 100 need a new
        // file of 80.
        if (!diverge()) return false;
    }
    if (!flush()) return false;
    // Forgotten before place, so a later write or a second commit returns false.
    fd_ = -1;
    if (!new_->place(written_, sync_ == Sync::disk)) return fail(new_->error());
    new_.reset();
    return true;
}

// Groups the system's errors into the classes that callers act on. reason() is finer: a read-only
// disk is permission here but has a text of its own there.
WholeFile::Failure WholeFile::failure() const {
    switch (error_) {
    case 0: return Failure::none;
    case ENOENT:
    case ENOTDIR: return Failure::missingFolder;
    case EACCES:
    case EPERM:
    case EROFS: return Failure::permission;
    case ENOSPC:
    case EDQUOT: return Failure::noSpace;
    default: return Failure::other;
    }
}

QString WholeFile::reason() const {
    switch (error_) {
    case 0: return QString();
    case ENOENT:
    case ENOTDIR: return QStringLiteral("la cartella non esiste");
    case EACCES:
    case EPERM: return QStringLiteral("permesso negato");
    case EROFS: return QStringLiteral("il disco è di sola lettura");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("spazio su disco insufficiente");
    case EFBIG: return QStringLiteral("il file è troppo grande per il disco");
    case EISDIR: return QStringLiteral("è una cartella");
    case EIO: return QStringLiteral("errore del disco o della rete");
    case ENAMETOOLONG: return QStringLiteral("il nome è troppo lungo");
    default: return QStringLiteral("errore di scrittura (%1)").arg(QString::fromLocal8Bit(std::strerror(error_)));
    }
}

// Built from the path the caller gave, not from target_, which may lie elsewhere when the path is
// a link.
QString WholeFile::folder() const { return userPath(QFileInfo(path_).absolutePath()); }

bool writeWholeFile(const QString& path, QByteArrayView bytes, WholeFile::Sync sync) {
    WholeFile file(path, sync);
    // The chain stops at the first failure, and the destructor then drops the unfinished file.
    return file.open() && file.write(bytes) && file.commit();
}

void writeWholeFileOrRaise(const QString& path, QByteArrayView bytes, WholeFile::Sync sync) {
    WholeFile file(path, sync);
    if (file.open() && file.write(bytes) && file.commit()) return;
    switch (file.failure()) {
    case WholeFile::Failure::missingFolder: raise(vb::err::PercorsoNonTrovato, path);
    case WholeFile::Failure::permission: raise(vb::err::AutorizzazioneNegata, path);
    case WholeFile::Failure::noSpace: raise(vb::err::DiscoPieno, path);
    default: raise(vb::err::AccessoPercorso, path);
    }
}

QString decodeText(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(view);
    if (!utf8.hasError()) return text;
    // Text that is not valid UTF-8 is read as Windows-1252. A lone byte E8 before a space is
    // invalid UTF-8 and becomes "è", while the pair C3 A8 has already been decoded to the same
    // letter above.
    return vb::fromWindows1252(bytes);
}

}  // namespace win
