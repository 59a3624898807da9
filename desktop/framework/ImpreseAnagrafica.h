#pragma once
// The company registry (ANAGRAFICA_IMPRESE) as the company forms (S1, S2)
// use it: a company by its key, the choice among the rows a look-up found,
// and a combo of the registry's companies. Keys are Long; every value
// reaches SQL as a parameter.

#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace ImpreseAnagrafica {

// The columns the choice among a company's rows shows (and their titles).
QString colonneScelta();
QStringList intestazioniScelta();
// The number of rows of rs (left on its first row).
long conta(dao::Recordset& rs);
// Every column of the company of that key (eof when there is none).
dao::RecordsetPtr perChiave(long idImpresa);

// What the choice among several rows says above the grid: the rows of one
// company ("Per l'impresa selezionata sono state trovate n occorrenze.") or
// of one name ("Sono state riscontrate n occorrenze per la denominazione
// selezionata.").
enum class Scelta { impresa, denominazione };
// The key of the row of rs to use: its only row, or the one the user chooses
// among several in the occurrence chooser (rs then stands on it); 0 when rs
// is empty or the chosen row is not found again.
long scegli(dao::Recordset& rs, const QStringList& intestazioni, Scelta scelta);

// Fills combo with the registry's companies by name (each item its
// Denominazione1, its item data the key), those of condizione (a fixed SQL
// condition; empty: all) that ammessa lets through (none given: all), after
// an empty item of key 0 when rigaVuota. Selects the company idImpresa when
// it is above 0, else the last of exactly that name; nothing when neither.
void riempiCombo(ui::ComboBox& combo, const QString& condizione, long idImpresa, const QString& denominazione,
                 bool rigaVuota, const std::function<bool(dao::Recordset&)>& ammessa = {});

}  // namespace ImpreseAnagrafica
