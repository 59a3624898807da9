#pragma once
// The schema steps of the upgrade, driven by the upgrade database:
// AggiornaTabelle refreshes every table the upgrade database ships (tables
// listed in Drop_Table are dropped and copied again whole, in the main
// database or in the archive they belong to; the others get their rows
// replaced), ModificaStrutturaTabelle applies the column and table changes
// of Tabella_AddDelColonna. Both may run again on a database that had them:
// the engine's answers that a column or table already exists, or does not
// exist, count as done.
//
// Table and column names come from the upgrade database; a name that is not
// a plain identifier (letters, digits, "_") is refused before it reaches SQL.

#include "platform/dao/Dao.h"

#include <QString>

namespace ModificheStruttura {

// versioneRichiesta: the version the upgrade database must have (empty: no
// check); versioneTrovata receives the version found, "nessuna" when none.
// False after the refusals (upgrade database missing or older than required,
// each with its message).
bool AggiornaTabelle(const QString& versioneRichiesta, QString& versioneTrovata);

// Replaces the rows of tabella in destinazione by those of origine, column
// by column by name. Each statement that fails is skipped; True when none did.
bool CopiaDatiTabella(dao::Database& origine, dao::Database& destinazione, const QString& tabella);

// Applies Tabella_AddDelColonna in the order Nome_Tab, Ordine_Esecuzione to
// the main database or to the archive that holds each table. True when every
// row succeeded; the first failing row stops the walk.
bool ModificaStrutturaTabelle();

// One schema change on db: operazione AC (add column), DC (drop column), MC
// (resize a text column), AT (create a table with one key column), DT (drop a
// table); tipo is the type word (intero, testo, carattere, data, boolean,
// double, currency, long, memo). False for an unknown operation. Engine
// errors other than the tolerated ones (3380, 3381, 3376, 3010) reach the
// caller.
bool EseguiModificaColonna(dao::Database& db, const QString& tabella, const QString& campo, const QString& tipo, int dimensione,
                           bool ammetteNull, const QString& operazione);

}  // namespace ModificheStruttura
