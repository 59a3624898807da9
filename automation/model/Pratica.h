#pragma once
// Pratica: the library's view of one filing, a row of PRATICHE, bound to an
// open database by Init. This is the part of the class that the binding class
// and the desktop program use: identity, code, base form and state.
//
// - Init(db, id) keeps the database (shared, never closed here) and the key,
//   reads Stato and codiceZelvo (no row, or an empty value: state 0 and an
//   empty code) and loads the base form (ModBase, ModBaseTipo,
//   IDModBase from the MODULI_X_PRATICHE row with ModuloBase True; no such row
//   leaves them as they were).
// - CodiceZelvo() reads the row again; setCodiceZelvo changes the object only.
// - Stato(postazione, profilo) reads PRATICHE.Stato (empty counts as 0);
//   setStato(postazione, profilo, nuovo) writes a new state unless the
//   transition rule keeps the stored one or it equals the stored one. A write
//   also stamps IDPostazione ("DEFAULT" when empty) and configurazione (the
//   profile's file name, "ZELVONEW.INI" when it has none).
// - A key below 1 or a key without a row is reported in errore() ("Pratica
//   non identificata", "Pratica non esistente") and nothing is written.
// Nothing is trapped: database errors reach the caller.
//
// By name (late binding, "NewZelvoDll3.Pratica"): Init(db, id) with the
// database in a Variant, Id, CodiceZelvo, ModBase, ModBaseTipo, IDModBase,
// errore, DatiModBase, and Stato read and written with the two arguments
// IDPostazione and File_Ini as its index.

#include "platform/com/Oggetto.h"
#include "platform/dao/Dao.h"
#include "platform/vb/Variant.h"

#include <QString>

namespace newZelvoDll3 {

class Pratica : public com::DispatchObject {
public:
    Pratica();
    Pratica(const Pratica&) = delete;
    Pratica& operator=(const Pratica&) = delete;

    void Init(const dao::DatabasePtr& varMyDb, const vb::Variant& vId);
    void DatiModBase();

    long Id() const { return id_; }
    void setId(long id) { id_ = id; }

    QString CodiceZelvo();
    void setCodiceZelvo(const QString& codice) { codice_ = codice; }

    int Stato(const QString& IDPostazione, const QString& File_Ini);
    void setStato(const QString& IDPostazione, const QString& File_Ini, int nuovoStato);

    QString errore() const { return errore_; }

    QString ModBase() const { return modBase_; }
    void setModBase(const QString& v) { modBase_ = v; }
    QString ModBaseTipo() const { return modBaseTipo_; }
    void setModBaseTipo(const QString& v) { modBaseTipo_ = v; }
    long IDModBase() const { return idModBase_; }
    void setIDModBase(long v) { idModBase_ = v; }

    // The state the transition rule leaves when nuovo is asked on stored.
    static int statoDopoTransizione(int stored, int nuovo);

private:
    dao::RecordsetPtr rigaPratica(dao::RecordsetTypeEnum tipo) const;
    dao::Database& db() const;

    dao::DatabasePtr db_;
    long id_ = 0;
    int stato_ = 0;
    QString errore_;
    QString codice_;
    QString modBase_;
    QString modBaseTipo_;
    long idModBase_ = 0;
};

}  // namespace newZelvoDll3
