#pragma once
// Conversioni: changes to the definition of a column of an existing table,
// for the schema upgrade. Both procedures trap every error and end silently.

#include "platform/dao/Dao.h"

#include <QString>

namespace Conversioni {

// Lets text columns accept "": the column named colonna (compared exactly,
// case included), or, with an empty colonna, every text, memo and fixed-length
// text column of the table.
void ConsentiLunghezzaZero(const dao::DatabasePtr& db, const QString& tabella, const QString& colonna);

// Gives the column (compared exactly) the size dimensione and the type text
// (tipo "TESTO" without regard to case) or fixed-length text (any other word),
// keeping its values: the column moves aside as colonna + "old", a new column
// takes its place and receives the values, the old one goes. A column that
// already has that size is left as it is, whatever its type. The steps run in
// one transaction of the default workspace (nested in the caller's): when the
// values cannot be copied (one longer than the new size), or the program stops
// half way, the column stays as it was. A column left beside its "old" copy by
// a conversion that stopped half way gets its values back and loses the copy.
void ConvertiCampo(const dao::DatabasePtr& db, const QString& tabella, const QString& colonna, const QString& tipo,
                   short dimensione);

}  // namespace Conversioni
