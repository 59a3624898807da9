#pragma once
// clsDatabase: the data-access procedures of the library over a database that
// the caller passes in (open, shared, never closed here).
//
// - setDB sets the library-wide database (dbZelvo of the program-wide
//   values); nullptr raises 5 and changes nothing.
// - IDVersioneSpec: the highest Id of versioneSPECIFICHE; 0 on any error.
// - creaVersioniSMART creates the table versioniSMART in a transaction of the
//   default workspace: True, or False after a rollback (also when it exists).
// - ScriviCampo writes a text into a field of the recordset's current row,
//   which the caller has put in edit or add mode, by the field's type: Integer
//   and Long only when the text is a number (else the field is left as it
//   is), Text and Memo trimmed, Boolean from "true"/"false" (any case, also
//   "vero"/"falso") or a number, Date from its first ten characters; other
//   types are left alone. Conversion errors and unknown fields are raised.
// - EliminaPratica deletes a filing in a transaction of the default
//   workspace, committed only when the deletion succeeds.
// - LeggiCodiceControllo: the rule-set code (Ctr_Master.CodiceControllo) of
//   the module on the recordset's current MODULI_X_PRATICHE row, by its code
//   ("0" for the base form), kind (-1 as 0) and parent's code (the base
//   form's for a module at the top of the tree). "" when there is none; with
//   display the reason is shown in a critical box titled
//   "EstraiCodiceControllo". Never raises.
// - LeggiModelloBase: the Modello of the filing's base form in CODIFICA_MODULO;
//   a filing without one, or a code the catalogue lacks, raises 3021.

#include "platform/dao/Dao.h"
#include "platform/vb/Variant.h"

#include <QString>

namespace newZelvoDll3 {

class clsDatabase {
public:
    long IDVersioneSpec(dao::Database& MyDb);
    void setDB(const dao::DatabasePtr& db);
    bool creaVersioniSMART(dao::Database& dbZelvo);
    void ScriviCampo(dao::Recordset& rsTabella, const QString& nomeCampo, const QString& valore);
    QString LeggiCodiceControllo(dao::Database& dbZelvo, dao::Recordset& rs_carica_moduli, bool display);
    QString LeggiModelloBase(dao::Database& dbZelvo, const vb::Variant& IDPratica);
};

// The control code of one module row of a filing (see LeggiCodiceControllo).
QString EstraiCodiceControllo(dao::Database& db, dao::Recordset& modulo, bool display);

}  // namespace newZelvoDll3
