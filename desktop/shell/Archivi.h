#pragma once
// Split and merge of the archives: the registry tables (ANAGRAFICA_...) go to
// dbAnagrafiche.daf and the lookup tables (TABELLA_...) to dbLKP.mdb, beside
// the main database, and are attached back into it under their own names, so
// every window keeps reading them through the main database. Each archive
// carries a version table (versioneAnagrafiche, versioneLKP) whose link
// marks a split database. The archives are keyed with the installation's
// password, like the main database.
//
// The merge copies every table back into the main database and deletes the
// archive files only when every table was copied and the work committed: a
// table that could not be copied leaves everything as it was.

#include "platform/dao/Dao.h"

#include <QString>

namespace Archivi {

// Moves the archives' tables out of db (the open main database) and attaches
// them; asks first when the database is split already. True when both
// archives were made and attached.
bool SeparaArchivi(dao::Database& db);

// Brings the archives' tables back into the main database's file and deletes
// the archives. True when both were brought back.
bool RiunisciArchivi();

}  // namespace Archivi
