#pragma once
// A fully filled S1 filing for the tests that take it through validation,
// output and import: row 1 of PRATICHE with its form tree (S1 base form, RP,
// an INT P of appointment), an S1 with every panel and child table filled,
// the company it succeeds, the summary's data-file and cover-sheet rows, and
// the INT P of its legal representative.

#include "platform/dao/Dao.h"

#include <QString>

#include <functional>

namespace support {

// esegui runs one statement with its values; cf and cfPredecessore are valid
// numeric tax codes, codice the filing's code.
void scriviPraticaS1Completa(const std::function<void(const QString&, const dao::Params&)>& esegui, const QString& codice,
                             const QString& forma, const QString& nome, const QString& cf, const QString& cfPredecessore);

}  // namespace support
