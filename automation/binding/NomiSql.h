#pragma once
// Table and column names that reach the binding's queries. They come from the
// windows' descriptors and are written bracketed; a table the database does
// not have, or a name that would break out of its brackets, raises the
// engine's error for an unknown table (3078) or column (3061), as the query
// itself would.

#include "platform/dao/Dao.h"

#include <QString>

namespace newZelvoDll3::sql {

QString tabella(dao::Database& db, const QString& nome);
QString colonna(const QString& nome);

// "SELECT * FROM [tabella] WHERE [nomeID] = ?" with " AND " + condizione when
// one is given (the program's own SQL text), opened with valoreID bound.
QString testoRigheChiave(dao::Database& db, const QString& nomeTabella, const QString& nomeID, const QString& condizione);
dao::RecordsetPtr righeChiave(dao::Database& db, const QString& nomeTabella, const QString& nomeID, long valoreID,
                              const QString& condizione, dao::RecordsetTypeEnum tipo);

}  // namespace newZelvoDll3::sql
