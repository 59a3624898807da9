#pragma once
// Table and column names that the object model takes from the rule tables,
// the form catalogue or a rule's arguments, checked against the schema before
// they go into SQL: the name as the database spells it, in brackets. A table
// or column the database does not have raises 3265.

#include "platform/dao/Dao.h"

#include <QString>

namespace newZelvoDll3::schema {

QString tabella(dao::Database& db, const QString& nome);
QString colonna(dao::Database& db, const QString& tabella, const QString& nome);
// The DAO type code of the column.
int tipoColonna(dao::Database& db, const QString& tabella, const QString& nome);

}  // namespace newZelvoDll3::schema
