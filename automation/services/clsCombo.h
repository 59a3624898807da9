#pragma once
// clsCombo: code-table combo boxes for other programs. A combo box here is a
// control whose type name is "ComboBox"; any other object shows
// "myControl deve essere un comboBox!" and the member does nothing else.
//
// - setDB sets the library-wide database on which the filling members run
//   their queries; nullptr raises 5 and changes nothing.
// - GetCodiceCombo, CaricaComboLookup (no order column, with the blank row),
//   CaricaCombo (nothing to select, no warning, with the blank row) and
//   SelezionaElementoCombo are the code-table combo procedures of commonCombo.
//   CaricaCombo's refusal reads "myControl deve essere un ComboBox!"; the
//   refusals are titled "GetCodiceCombo" for the first, "CaricaCombo" for
//   the others, and GetCodiceCombo then gives "".
// - CaricaComboComposita(combo, query, code field, fields, separator) puts a
//   blank item (data 0) at the top, above the items already there, then one
//   item per row: the listed fields' trimmed values each followed by the
//   separator (also after the last), the whole trimmed; its item data is the
//   code field. Errors are swallowed, keeping the items added so far.

#include "automation/binding/Riferimento.h"
#include "platform/dao/Dao.h"

#include <QString>

namespace newZelvoDll3 {

class clsCombo {
public:
    void setDB(const dao::DatabasePtr& db);
    QString GetCodiceCombo(RiferimentoOggetto myControl);
    void CaricaComboLookup(RiferimentoOggetto myControl, const QString& nomeTabellaLK, const QString& nomeCampoCodice,
                           const QString& nomeCampoDescrizione, const QString& valoreDaSelezionare = QString(),
                           bool display = false);
    void CaricaCombo(RiferimentoOggetto combo, const QString& sqlQuery, const QString& nomeCampoDescrizione,
                     const QString& nomeCampoCodice = QString());
    void SelezionaElementoCombo(RiferimentoOggetto myControl, const QString& mystring);
    void CaricaComboComposita(RiferimentoOggetto myControl, const QString& sqlQuery, const QString& nomeCampoCodice,
                              const QString& campiDaEstrarre, const QString& separatoreCampi);
};

}  // namespace newZelvoDll3
