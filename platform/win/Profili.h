#pragma once
// Profile (INI) files with the rules of the Windows profile functions.
//
// A profile is made of section lines "[name]" and key lines "key=value";
// lines beginning with ";" are comments. The file path goes through
// resolvePath (Percorsi.h): "LIB\zelvonew.ini" is the file of the program folder.
//
// Reading (getPrivateProfileString):
// - sections and keys are matched without regard to case, the first of each kind;
// - blanks around names and values are dropped, and a value wrapped in one
//   pair of double or single quotes loses them;
// - a missing file, section or key gives the default without its trailing
//   blanks; a key present with an empty value gives "" (not the default);
// - at most 254 characters come back (the 255-character buffer the callers use);
// - files in UTF-8 and in Windows-1252 are both read as such.
//
// Writing (writePrivateProfileString) creates the file and the section when
// missing, replaces the value of an existing key or adds the key at the end of
// its section, and keeps every other line (comments, blank lines, the keys of
// other programs) as it stands. The file is written in UTF-8, with its own
// line ends (CR LF for a new file), replaced in one step so that a failed
// write leaves it as it was. The result is false when the file cannot be
// written (a missing folder, no permission) or when a name or the value would
// break the file's lines (a line break anywhere, "]" in a section, "=" in a
// key, an empty key); nothing is written then.

#include <QString>
#include <QStringList>

namespace win {

QString getPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& file);

bool writePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file);

// The names of the file's sections, in file order (each name once).
QStringList getPrivateProfileSectionNames(const QString& file);

// The installation's settings: a key of the program folder's
// "LIB\installazione.ini" (for example section "Base dati", key "Password"),
// read as getPrivateProfileString does.
QString installationSetting(const QString& section, const QString& key, const QString& defaultValue = QString());

}  // namespace win
