#pragma once
// The query runner of the windows' data controls (Data and DBCombo): a
// record source runs on the open main database when the control names its
// file, else on the file it names, opened with the control's connect text.

#include <QString>

namespace OrigineDati {

// Installs the runner for the program's data controls (once is enough).
void installaEsecutore();

// The connect text the data controls of the main database carry.
QString connessione();

}  // namespace OrigineDati
