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

#include <QList>
#include <QPair>
#include <QString>

#include <vector>

namespace ModificheStruttura {

// What the steps leave to their caller when they run inside its transaction
// (the release of ControllaVersioneDB): the links of tables newly made in an
// archive, which cannot be made inside a transaction; the archives they
// opened, kept open until the transaction ends (closing one would drop its
// part); and the text of a failed table refresh, for a box once the
// transaction is over.
struct Rinvio {
    QList<QPair<QString, QString>> collegamenti;  // archive file, table
    std::vector<dao::DatabasePtr> aperti;
    QString errore;
};

// The checks of AggiornaTabelle, with their messages: the upgrade database is
// in the program folder and, when versioneRichiesta is not empty, has at least
// that version; versioneTrovata receives the version found, "nessuna" when
// none. False after a refusal.
bool VerificaAggiornamento(const QString& versioneRichiesta, QString& versioneTrovata);

// Without rinvio: the checks of VerificaAggiornamento, then the refresh. With
// rinvio the checks are the caller's and nothing is shown: the refresh runs in
// the caller's transaction and leaves its links and its failure in rinvio.
// Each table's refresh is all or nothing: one whose rows or copy cannot be
// written keeps its old rows and stops the walk. False after a refusal or a
// failed refresh (its message: "Impossibile aggiornare la tabella ...").
bool AggiornaTabelle(const QString& versioneRichiesta, QString& versioneTrovata, Rinvio* rinvio = nullptr);

// Makes the links a refresh inside a transaction left to do; failures are
// ignored, as the refresh ignores them.
void CollegaRinviati(const Rinvio& rinvio);

// Replaces the rows of tabella in destinazione by those of origine, column
// by column by name, in one nested transaction of the default workspace (the
// one destinazione belongs to). Columns destinazione lacks are skipped; a row
// that cannot be written leaves the old rows in place and gives False.
bool CopiaDatiTabella(dao::Database& origine, dao::Database& destinazione, const QString& tabella);

// Applies Tabella_AddDelColonna in the order Nome_Tab, Ordine_Esecuzione to
// the main database or to the archive that holds each table. True when every
// row succeeded; the first failing row stops the walk. With rinvio the
// archives it opens stay open in rinvio until the caller's transaction ends.
bool ModificaStrutturaTabelle(Rinvio* rinvio = nullptr);

// One schema change on db: operazione AC (add column), DC (drop column), MC
// (resize a text column), AT (create a table with one key column), DT (drop a
// table); tipo is the type word (intero, testo, carattere, data, boolean,
// double, currency, long, memo). False for an unknown operation. Engine
// errors other than the tolerated ones (3380, 3381, 3376, 3010) reach the
// caller.
bool EseguiModificaColonna(dao::Database& db, const QString& tabella, const QString& campo, const QString& tipo, int dimensione,
                           bool ammetteNull, const QString& operazione);

}  // namespace ModificheStruttura
