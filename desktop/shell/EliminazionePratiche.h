#pragma once
// The main window's deletion commands on the index of filings: "Elimina"
// (the selected filing, or the Del key's ordinary meaning in the index's
// filter boxes) and "Elimina tutte le pratiche" (every filing the grid lists,
// so the index's filters decide which go). Each filing goes through
// commonDB::EliminaPratica, which removes all its rows in one transaction;
// output folders are left alone. Afterwards the grid is reloaded with the
// main window's own index query. Both do nothing while the index is closed.

#include "platform/dao/Dao.h"

#include <QString>

class MDIFrm;

namespace EliminazionePratiche {

// The reload query (without its order); conPostazione adds the workstation
// column. Filings whose base form is the composition with creditors are left out.
QString TestoQueryIndice(bool conPostazione);
// The reload query, newest filing first, as a read-only snapshot of dbZelvo.
dao::RecordsetPtr ApriRecordsetIndice(bool conPostazione);

void mnuEliminaPratica_Click(MDIFrm& principale);
void mnuEliminaAllPratiche_Click(MDIFrm& principale);

}  // namespace EliminazionePratiche
