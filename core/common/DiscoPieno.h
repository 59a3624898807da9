#pragma once
// A disk with no room left, told the same way wherever the program meets it:
// "Spazio su disco insufficiente nella cartella <folder>.", the folder as the
// user knows it, and what to do. The data layer's full disk (3026) is the
// database's; a file the program or a converter could not write is known by
// the room left on the disk that holds its folder.

#include <QString>

#include <exception>

namespace DiscoPieno {

// The main database's file: the open one, or else PATH_DB_ZELVO as read at
// the start, or the program folder's db\zelvo.mdb; a path of this machine.
QString percorsoBaseDati();
// Whether the error is the data layer's full disk (3026).
bool erroreBaseDati(const std::exception& e);
// Whether the error is a full disk: the data layer's, or a file's that could
// not be written for want of room (61).
bool errore(const std::exception& e);
// Whether the disk that holds the folder (a path of the program's, Windows-
// style or of this machine) is full: less than 1 MB left.
bool pieno(const QString& cartella);
// "Spazio su disco insufficiente nella cartella <folder>."
QString testo(const QString& cartella);
// The box: the text, then "Liberare spazio sul disco e ripetere l'operazione."
void avvisa(const QString& cartella);

}  // namespace DiscoPieno
