#pragma once
// Two small utilities: the count of the filings and the packing of files
// into a zip archive through the outside zip component.

#include "platform/com/Oggetto.h"

#include <QString>
#include <QStringList>

namespace commonUtilita {

// The number of rows of PRATICHE in globali().dbZelvo.
long ContaPratiche();

// Packs the files of percorsi (from index 1; index 0 is not used; a path
// ending in "\" stands for all the files of that folder) into a new archive
// cartella + "\ZelvoPlus" + day + "." + month + "." + year + ".ZIP" (today,
// day and month without leading zeros) through the zip component's members
// ZipFileName, UpdatingZip, AddFile, MakeZipFile and GetLastMessage. True
// when the archive was made. A component's failure (MakeZipFile not 0)
// shows its last message and gives false; a failing call (a missing
// component among them) shows the error's number and description and gives
// false.
bool CreaArchivioZip(const QStringList& percorsi, const QString& cartella, com::ObjectPtr zip);

}  // namespace commonUtilita
