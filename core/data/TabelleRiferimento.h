#pragma once
// The program's reference tables: codes, rules and catalogues that no
// workstation writes while the program works. Only the installation and the
// upgrade of the database write them, and the upgrade of a shared database
// holds it alone. The data layer may keep what it read of them on a server
// database (dao::setReferenceTables).

#include <QStringList>

namespace dati {

QStringList tabelleRiferimento();
// Tells the data layer; called before the main database is opened.
void dichiaraTabelleRiferimento();

}  // namespace dati
