#pragma once
// Support logs in the program folder: EsitiValidazione\Errori.log, or a named
// log "<name>.txt" in the program folder itself. Each write replaces the file:
// a log holds the lines of its last write, one per element, each ended by
// CR LF, in Windows-1252.

#include <QString>
#include <QStringList>

namespace LogErrori {

// Writes the lines; nome empty means the default log. Failures raise the
// platform's errors to the caller: 76 for a missing folder, 70 for a file
// that cannot be written.
void ScriviLogErrori(const QStringList& righe, const QString& nome = QString());

}  // namespace LogErrori
