#pragma once
// The desktop entry "newZelvo.desktop" of the program folder: the build writes
// it with the folder it built, so a program folder copied or moved elsewhere
// would start another folder's program. At every windowed start the entry is
// brought to the folder the program runs from.

#include <QString>

namespace VoceDesktop {

// Rewrites the entry in cartella (the program folder) when its Path names
// another folder: every occurrence of that folder becomes cartella. False
// when there is no entry, it already points here, or it cannot be written.
bool Aggiorna(const QString& cartella);

}  // namespace VoceDesktop
