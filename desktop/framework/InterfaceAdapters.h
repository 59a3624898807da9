#pragma once
// The window's side of the binding class: a form window's binding records
// become descriptors for one GUI call, with the program's open database,
// workstation, profile, current filing and program folder taken from the
// program-wide values. Nothing is trapped: errors reach the window.

#include "automation/binding/clsInfoControl.h"
#include "desktop/framework/funzioniGUI.h"

#include <QString>

#include <utility>
#include <vector>

namespace InterfaceAdapters {

// One new descriptor per record, at the same index. A record without a
// control gives a descriptor without one (after the descriptor's own box),
// which the save passes over.
void ConvertiInfoControl(const ListaInfoControlli& records, newZelvoDll3::ListaInfoControl& risultato);

// GUI::Salva with dbZelvo, idPostazione, fileINI and idPraticaCorrente; a key
// of 0 adds a new row (the key drawn is not handed back).
bool SalvaGUI(const ListaInfoControlli& records, const QString& nomeID, long valoreID, const QString& condizione);

// What SalvaGUI of records reads before its first write, for
// dao::Database::readTogether ahead of it: the filing's row (into letture)
// and the first row set it opens to write (into daScrivere; none when no
// record is saved, or its table is not the database's).
void LettureSalvaGUI(const ListaInfoControlli& records, const QString& nomeID, long valoreID, const QString& condizione,
                     std::vector<std::pair<QString, dao::Params>>& letture,
                     std::vector<std::pair<QString, dao::Params>>& daScrivere);

// GUI::Leggi with dbZelvo, idPraticaCorrente and percorsoProgramma, without a
// condition.
bool LeggiGUI(const ListaInfoControlli& records, const QString& nomeID, long valoreID, bool attiva);

}  // namespace InterfaceAdapters
