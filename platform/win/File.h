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
#include <QString>
#include <QStringList>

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

// Text of a file's bytes: UTF-8 (with or without its byte-order mark) when the
// bytes are valid UTF-8, else Windows-1252.
QString decodeText(const QByteArray& bytes);

}  // namespace win
