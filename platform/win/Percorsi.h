#pragma once
// The program folder, drives and the resolution of Windows-style paths.
//
// The system's code writes paths as the Windows program did: relative paths
// with backslashes under the program folder ("LIB\zelvonew.ini"), drive paths
// ("C:\SPEDIX\DATI\ABC.U3A") and network paths ("\\server\share\file").
// resolvePath turns any of them into a path of this machine:
// - "\" and "/" both separate names;
// - a relative path lies under the program folder;
// - "X:" stands for the root folder mapped to the drive letter X (see below);
// - "\\server\share\rest" lies under the network root (default "/mnt"), as
//   <network root>/server/share/rest;
// - an absolute path of this machine ("/home/...") stays as it is;
// - each name is found without regard to case: the name on disk is taken when
//   only its case differs (the exact name first, else the first in sorted
//   order); names that do not exist yet are kept as written, so a file created
//   through the resolved path gets the name the caller wrote.
//
// Drives: a drive letter stands for a folder. By default C is the user's home
// folder and D, E, ... are the volumes mounted under /media, /run/media and
// /mnt, in sorted order; A is the removable medium, the first volume mounted
// under /media or /run/media at the moment it is asked for (none when there is
// none; drives() does not list it); setDrive changes the map (tests, or a
// folder the user chose). A letter with no folder resolves to an empty path, which every file
// function treats as a path that is not found.
//
// All functions are safe to call from several threads.

#include <QChar>
#include <QList>
#include <QString>

namespace win {

// The program folder: the folder of the running executable unless set.
QString programFolder();
// Sets the program folder (tests, or a program started from elsewhere); an
// empty path goes back to the executable's folder.
void setProgramFolder(const QString& folder);

struct Drive {
    QChar letter;    // upper case
    QString root;    // the folder it stands for
    QString volume;  // the name shown next to the letter (the root folder's name)
};

// Maps a drive letter (either case) to a folder; an empty folder removes it.
void setDrive(QChar letter, const QString& root);
// The folder of a drive letter, or "" when the letter has none.
QString driveRoot(QChar letter);
// Every mapped drive, by letter.
QList<Drive> drives();
// How a list shows a drive to the user: the folder it stands for
// ("/home/anna"); the letter stays inside the path layer.
QString driveCaption(const Drive& drive);
// The drive a list item or a typed text names: the drive whose folder (or
// caption) it is, else a text that is a letter alone ("D", "D:", "D:\");
// a null QChar when it names none.
QChar driveOfCaption(const QString& caption);
// True when the drive's folder exists and can be written to.
bool driveReady(QChar letter);

QString networkRoot();
void setNetworkRoot(const QString& folder);

// A Windows-style or local path as a path of this machine (see above). "" for "".
QString resolvePath(const QString& path);

// A path as the user is shown it (messages, captions, lists): the folder or
// file of this machine it stands for, spelt as this system spells it
// ("E:\SPEDIX\DATI\" gives "/home/anna/SPEDIX/DATI", a local path stays as it
// is, without a trailing separator); a path on a letter with no folder stays
// as written. Every path the program shows goes through here. "" for "".
QString userPath(const QString& path);

// A local path written the Windows way: "\" separators, and "X:" in place of
// the folder of the drive that holds it (the longest matching drive root).
QString windowsPath(const QString& localPath);

// Pure text operations on a path with "\" or "/" separators, as the scripting
// file-system object gives them; the disk is not consulted. A trailing
// separator is ignored (except for a drive's root).
//   fileName("C:\a\b.txt") "b.txt"    baseName("C:\a\b.tar.gz") "b.tar"
//   extensionName("b.tar.gz") "gz"    parentFolderName("C:\a\b.txt") "C:\a"
//   parentFolderName("C:\a") "C:\"     driveName("C:\a") "C:", driveName("\\srv\sh\a") "\\srv\sh"
QString fileName(const QString& path);
QString baseName(const QString& path);
QString extensionName(const QString& path);
QString parentFolderName(const QString& path);
QString driveName(const QString& path);

}  // namespace win
