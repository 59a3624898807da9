#pragma once
// The INPS offices and the postcodes each serves, from TABELLA_CSI, whose
// DESCRIZIONE holds the office's name, " CAP " and the postcodes separated
// by single blanks.

#include "platform/dao/Dao.h"

#include <QString>

#include <array>
#include <vector>

namespace INPSDM {

// Row i (from 1) is office i: [1] its code, [2] its postcodes, [3] its name;
// row 0 and column 0 stay empty. The calling window owns it.
using SediINPS = std::vector<std::array<QString, 4>>;

// Fills the list from the table, replacing what it held; an empty table
// leaves it as it was. Every row must hold "CAP" (a row without raises 5).
void CaricaSediINPS(SediINPS& elencoSedi, dao::Database& db);

// True when the first office of that code (compared exactly) serves the postcode.
bool SedeINPSAmmessa(const SediINPS& elencoSedi, const QString& codiceSede, const QString& cap);

// True when some office serves the postcode.
bool EsisteSedeINPSPerCap(const SediINPS& elencoSedi, const QString& cap);

}  // namespace INPSDM
