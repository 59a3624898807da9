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
// - The other members hand their arguments to the data-access procedures of
//   commonDB (and the key issuer of the shared helpers) unchanged and return
//   what they return; display is their switch for messages.
// By name (late binding, "NewZelvoDll3.clsDatabase"): LeggiModelloBase and
// LeggiCodiceControllo, the database and the recordset in Variants.
// A missing database handle raises 91 (IDVersioneSpec and the version
// look-ups answer 0 and "" instead).

#include "platform/com/Oggetto.h"
#include "platform/dao/Dao.h"
#include "platform/vb/Variant.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace newZelvoDll3 {

class clsDatabase : public com::DispatchObject {
public:
    clsDatabase();
    // A call by name starts an action of the user (ChiamataDellaLibreria).
    vb::Variant call(const QString& name, com::Args& args) override;
    using com::DispatchObject::call;
    long IDVersioneSpec(const dao::DatabasePtr& MyDb);
    // Its query.
    static QString sqlVersioni();
    QString VersioneSpecifica(const dao::DatabasePtr& MyDb);
    void setDB(const dao::DatabasePtr& db);
    long GeneraIDTabella(const dao::DatabasePtr& MyDb, const QString& nomeTabella, const QString& campoChiave,
                         bool cercaIDSecondario = false, const QString& nomeCampoIDSecondario = QString(),
                         long valoreIDsecondario = 0);
    bool creaVersioniSMART(const dao::DatabasePtr& dbZelvo);
    void LeggiTabellaIntermedia(const dao::DatabasePtr& dbZelvo, const QString& tabella, const QString& codice_modulo,
                                QString& tabella_1, QString& nomeID_1, bool display);
    QString LeggiNomeID(const dao::DatabasePtr& dbZelvo, const QString& tabella, const QString& codice_modulo,
                        bool display);
    QString LeggiCampoChiave(const dao::DatabasePtr& dbZelvo, const QString& nomeTabella);
    void LeggiOccorrenza(const QString& CodX_Riquadro, const QString& tabella, short& livello_occorrenza,
                         QStringList& tipo_occorrenza, bool& occorrenza_padre);
    bool OrdinaModuli(const dao::DatabasePtr& dbZelvo, long IDPratica, bool display);
    QString LeggiTabellaModulo(const dao::DatabasePtr& dbZelvo, const QString& CodiceModulo, QString& nomeID);
    void ScriviCampo(dao::Recordset& rsTabella, const QString& nomeCampo, const QString& valore);
    bool EliminaPratica(const dao::DatabasePtr& dbZelvo, long IDPratica, bool display);
    QString LeggiVersioneSpecifica(const dao::DatabasePtr& dbZelvo) { return VersioneSpecifica(dbZelvo); }
    QString LeggiPathDbAnagrafiche(const dao::DatabasePtr& dbZelvo);
    QString LeggiCodiceControllo(const dao::DatabasePtr& dbZelvo, dao::Recordset& rs_carica_moduli, bool display);
    QString LeggiModelloBase(const dao::DatabasePtr& dbZelvo, const vb::Variant& IDPratica);
};

// The control code of one module row of a filing (see LeggiCodiceControllo).
// Of a module without a parent, the code of its parent is the filing's base
// form, read by sqlCodiceModuloBase (the filing's id).
QString sqlCodiceModuloBase();
// Its two queries: the parent's code of the module row, and the control code
// for that parent's code.
std::pair<QString, dao::Params> LetturaCodicePadre(dao::Recordset& modulo);
std::pair<QString, dao::Params> LetturaCodiceControllo(dao::Recordset& modulo, const QString& codicePadre);
QString EstraiCodiceControllo(const dao::DatabasePtr& db, dao::Recordset& modulo, bool display);
// The Ctr_Master query and its parameters by which it reads that code (its
// parent's code read first), for a caller that reads it ahead. Raises.
std::pair<QString, dao::Params> letturaCodiceControllo(const dao::DatabasePtr& db, dao::Recordset& modulo);
// The rule-set master whole (a small table), for a caller that reads it
// ahead with the parents' codes: then codiceControlloPrevisto works out,
// without a round trip, the code that a LetturaCodiceControllo reads, so
// that what is read by that code can go with that read. It is a forecast:
// the code read is the one that counts.
QString sqlTabellaControlli();
// The code of the first row of the master (as sqlTabellaControlli reads it)
// that a LetturaCodiceControllo's parameters pick; empty for none.
QString codiceControlloPrevisto(dao::Database& db, const dao::Params& lettura);

}  // namespace newZelvoDll3
