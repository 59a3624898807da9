#pragma once
// Copying a whole table from one database file into another, as the engine's
// "SELECT T.* INTO T IN 'file' FROM T" does: the table is created in the
// destination with the source's columns (names, types, sizes, order,
// required, default values, whether text takes ""), its primary key and its
// other indexes (names, unique flags, fields), and every row is copied. A
// destination that has a table of that name already refuses the copy with
// error 3010 and stays as it was.

#include "platform/dao/Dao.h"

#include <QString>

namespace TrasferimentoTabelle {

// tabella is a table (local or attached) of origine; spazio is the workspace
// destinazione belongs to, whose transaction (nested in one already open)
// holds the table and its rows until they are all written. Errors of the
// engine reach the caller; a failed copy leaves no table behind.
void CopiaTabella(dao::Database& origine, dao::Database& destinazione, const QString& tabella, dao::Workspace& spazio);

// True when db has a table (local or attached) of that name, without regard to case.
bool HaTabella(dao::Database& db, const QString& tabella);

}  // namespace TrasferimentoTabelle
