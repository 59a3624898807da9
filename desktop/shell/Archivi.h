#pragma once
// Split and merge of the archives: the registry tables (ANAGRAFICA_...) go to
// dbAnagrafiche.daf and the lookup tables (TABELLA_...) to dbLKP.mdb, beside
// the main database, and are attached back into it under their own names, so
// every window keeps reading them through the main database. Each archive
// carries a version table (versioneAnagrafiche, versioneLKP) whose link
// marks a split database. The archives are keyed with the installation's
// password, like the main database.
//
// The split copies the tables into the archives, commits them and checks them
// (every table with the main database's rows, through a connection of its
// own) before the main database renames or links anything; an archive that is
// there already is reused only when it reads whole, and the tables it holds
// of the same names are replaced by the main database's. The merge brings back
// only the tables linked to the archives, in one transaction, and deletes the
// archive files only when every table came back and the work committed.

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

// Run at the start on the open main database: a split stopped between a
// table's rename to its _BCK backup and its link leaves the table without its
// name; the backup takes it back (the archive's copy is the same). Gives the
// one log line written (category "zelvo.archivi"), "" when nothing was found.
QString RecuperaSeparazione(dao::Database& db);

}  // namespace Archivi
