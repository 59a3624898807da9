#pragma once
// The legal-form code as a column name of Ctr_Forma_Giuridica_Registro_Imprese,
// where each legal form has a column: the code is checked against the table's
// columns before it enters a query, so that no text of a filing can change
// what the query does.

#include "platform/dao/Dao.h"

#include <QString>

namespace NomiFormaGiuridica {

inline const QString kTabella = QStringLiteral("Ctr_Forma_Giuridica_Registro_Imprese");

// "[code]" for a legal-form column of the table (compared without regard to
// case); any other text raises 3061, as an unknown column in the query would.
QString colonna(dao::Database& db, const QString& codice);

}  // namespace NomiFormaGiuridica
