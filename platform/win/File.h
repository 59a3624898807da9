#pragma once
// Files and folders. Every path goes through resolvePath (Percorsi.h), so the
// system's backslash paths and drive letters work, each name found without
// regard to case.
//
// Two styles, as on the platform the system was written for:
// - the Windows functions answer with a Boolean (copyFile, fileExists, ...);
// - the language's statements raise vb::Errore with the numbers callers test:
//   53 file not found, 58 file already exists, 70 permission denied (also a
//   file held open), 74 rename across devices, 75 path/file access error,
//   76 path not found.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>

namespace win {

bool fileExists(const QString& path);    // an existing file (not a folder)
bool folderExists(const QString& path);  // an existing folder

// CopyFile: false when the source is missing, the target exists and
// failIfExists is set, or the copy fails. An existing target is replaced
// whole (a failed copy leaves it as it was).
bool copyFile(const QString& from, const QString& to, bool failIfExists);

// FileCopy: as copyFile with an existing target replaced; raises 53 for a
// missing source, 76 for a missing target folder, 70 when the target cannot
// be written, 75 for other failures.
void fileCopy(const QString& from, const QString& to);

// Name: renames or moves a file or folder. 53 when from is missing, 58 when
// to exists, 76 when to's folder is missing, 74 across devices, 75 otherwise.
void name(const QString& from, const QString& to);

// Kill: deletes the files that match the pattern (wildcards * and ? in the
// last name, as in dir). 53 when none matches, 70 when one cannot be deleted
// (those deleted before it stay deleted).
void kill(const QString& pattern);

// MkDir: 75 when the folder exists or cannot be made, 76 when its parent is missing.
void mkDir(const QString& path);
// RmDir: 76 when missing, 75 when not empty or not removable.
void rmDir(const QString& path);

// A folder made aside put in place whole: every file it holds (and the
// folder) synced to the disk first, then `from` takes the name `to` in one
// step. A missing `to` is made by the rename; an existing one changes place
// with it, so what `to` held is then at `from` (for the caller to remove, or
// to put back by the same call). A kill at any moment leaves `to` as it was
// or as `from` made it. Raises as name: 53 when from is missing, 76 when
// to's folder is missing, 74 across devices, 75 otherwise.
void placeFolder(const QString& from, const QString& to);
// Removes the folder and all it holds; nothing when it is missing; 75 when
// something of it stays.
void removeFolder(const QString& path);

// FileLen: the size in bytes; 53 when the file is missing.
qint64 fileLen(const QString& path);
// The size in bytes of a folder and all it holds; 76 when missing.
qint64 folderSize(const QString& path);

enum class DirEntries { files, folders, all };
// Dir: the names (not paths) in the pattern's folder that match its last name
// without regard to case, in sorted order (case ignored). "*" any run of
// characters, "?" one character, "*.*" everything; a name without wildcards
// finds that entry with its name as on disk. Hidden entries (names beginning
// with ".") are left out unless the pattern begins with ".". A missing folder
// gives an empty list.
QStringList dir(const QString& pattern, DirEntries entries = DirEntries::files);

// True when the file cannot be opened for reading alone: missing, not
// readable, or open in a process of this machine (ours included), as an
// exclusive open of the file would fail.
bool fileInUse(const QString& path);

// A file written whole or not at all: the one road of every file the program
// writes (data files, reports, profiles, copies). The bytes go to a new file
// in the target's folder (without a name while it is written where the file
// system allows it, else a name of its own beside the target; the
// permissions of the file it replaces, or those a new file gets); a new file
// of an earlier write that a kill left named beside the target is removed as
// the next write of it begins; commit writes what is
// still buffered, syncs the new file to the disk, checks that it holds every
// byte written, closes it and only then renames it over the target (a
// symbolic link keeps pointing where it did: the file it points to is
// replaced), and syncs the folder. Until then the target stays as it was; a
// step that fails, or the object's end without a commit, removes the new
// file, so a full disk never leaves a file cut short or of 0 bytes. Its
// writeback to the disk is begun as its buffers are written, so the sync of
// the commit waits for little more than the last one.
// system: the sync to the disk is left to the system (files every run writes
// again); every write is checked all the same.
// A file that already holds exactly the bytes written is left as it is (with
// disk, it and its folder are synced all the same, as an earlier writer may
// have left that to the system): they are compared with it as they come, and the new
// file is begun (with what matched so far) only at the first byte that
// differs.
// Paths are of this machine (resolvePath done by the caller).
class NewFile;  // NewFile.h

class WholeFile {
public:
    enum class Sync { disk, system };
    enum class Failure { none, missingFolder, permission, noSpace, other };

    explicit WholeFile(const QString& path, Sync sync = Sync::disk);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    bool open();
    bool write(const char* data, qint64 length);
    bool write(QByteArrayView bytes) { return write(bytes.data(), bytes.size()); }
    bool commit();

    // Why the last step failed; none while nothing did.
    Failure failure() const;
    // The same in Italian, for a message ("spazio su disco insufficiente").
    QString reason() const;
    // The target, as given, and its folder as the user knows it (userPath).
    const QString& path() const { return path_; }
    QString folder() const;

private:
    bool fail(int error);
    bool create();
    bool sameAsOld(const char* data, qint64 length);
    bool diverge();
    bool flush();
    void discard();

    QString path_;
    QByteArray target_;
    // The new file (its descriptor is fd_ while it is written).
    std::unique_ptr<NewFile> new_;
    Sync sync_;
    int fd_ = -1;
    // The file replaced, while what is written matches it; its size and mode.
    int old_ = -1;
    qint64 oldSize_ = 0;
    unsigned oldMode_ = 0;
    // A block of it, from oldAt_, oldHeld_ bytes.
    std::unique_ptr<char[]> oldBuffer_;
    qint64 oldAt_ = 0, oldHeld_ = 0;
    bool replaces_ = false;
    int error_ = 0;
    qint64 written_ = 0;
    std::unique_ptr<char[]> buffer_;
    qint64 used_ = 0;
};

// The bytes as the whole content of the file, through WholeFile; false when
// they could not be written (the file then stays as it was).
bool writeWholeFile(const QString& path, QByteArrayView bytes, WholeFile::Sync sync = WholeFile::Sync::disk);

// The same as a statement of the language: raises 76 when the folder is
// missing, 70 without permission, 61 on a disk with no room left, 75 for
// other failures (the path as the error's source).
void writeWholeFileOrRaise(const QString& path, QByteArrayView bytes, WholeFile::Sync sync = WholeFile::Sync::disk);

// Text of a file's bytes: UTF-8 (with or without its byte-order mark) when the
// bytes are valid UTF-8, else Windows-1252.
QString decodeText(const QByteArray& bytes);

}  // namespace win
