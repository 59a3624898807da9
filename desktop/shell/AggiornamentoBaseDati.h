#pragma once
// The version check and upgrade of the main database, run each time the
// program has opened one. The upgrade database dbAggiorna61.mdb of the
// program folder says which schema version the program expects; an older
// main database gets its safety copies, its tables refreshed and changed
// (ModificheStruttura), the release's statements, and a new version row. The
// main database is closed and reopened at the end of every check, so no
// recordset opened before the check survives it.
//
// The upgrade database is keyed with the installation's password like the
// main one (a plain file opens as well); it is never written.

#include "platform/dao/Dao.h"

#include <QString>

namespace AggiornamentoBaseDati {

// The upgrade database: the program folder + "\dbaggiorna61.mdb".
QString percorsoDatabaseAggiornamento();
// Opens it read-only (errors reach the caller: 3024 when it is missing).
dao::DatabasePtr apriDatabaseAggiornamento();

// Works on dbZelvo, percorsoDB and modoSviluppo. True when the database may
// be used after the check; False when the user refused the upgrade of a
// database below 6.1, a safety copy failed, or an upgrade step failed. On a
// database on a server the upgrade waits (False, after a box) while other
// workstations are connected, and runs with the database held exclusively;
// a database newer than the program is refused there (False, after a box).
// Errors the check does not trap (a missing upgrade database, a version
// table missing, a failing release statement) reach the caller.
bool ControllaVersioneDB();

// The version and id of the main database's current version row; "0" and 0
// for an empty table.
QString LeggiUltimaVersione(long& id);

// True when the main database's specification version is lower than the
// upgrade database's.
bool SpecificheCambiate(dao::Database& aggiornamento);

// Closes the main database, writes a compacted copy of that name beside it
// and opens it again. Empty on success, else the text of the failure.
QString CreaCopiaBaseDati(const QString& nomeCopia);

// Adds or updates the versioneSPECIFICHE row of that data-file specification.
void AggiornaVersioneSpecifiche(const QString& versione, const QString& versioneU3T);

// When the upgrade says so, every validated filing (state 40) goes back to 20.
void AggiornaStatoPratiche(dao::Database& aggiornamento);

// Executes the upgrade's QueryDaLanciare statements in IndexOrder.
void EseguiQueryAggiornamento(dao::Database& aggiornamento);

}  // namespace AggiornamentoBaseDati
