#pragma once
// Small shapes shared by the data-access modules (not for outside use).

#include "core/data/Transazione.h"
#include "platform/dao/Dao.h"

#include <QString>

namespace dati {

// The database behind a handle; a missing one raises 91, as using an object
// variable that is Nothing does.
dao::Database& aperto(const dao::DatabasePtr& db);
// The open main database (dbZelvo), or 91.
dao::Database& dbZelvo();

// A table name checked against the schema: the table's own name, quoted for
// SQL. A name the database does not have raises 3265.
QString tabella(dao::Database& db, const QString& nome);
// A column of a table checked against the schema, quoted for SQL; 3265 when
// the table or the column is missing.
QString campo(dao::Database& db, const QString& tabella, const QString& nome);
// A name written in the code, quoted for SQL.
QString nome(const QString& nome);

// The first row's column of a query, or Empty when the query gives no row.
vb::Variant primoValore(dao::Database& db, const QString& sql, const dao::Params& params = {});


}  // namespace dati
