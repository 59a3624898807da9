#pragma once
// Pratica: the library's view of one filing, a row of PRATICHE with the rows
// that hang from it, bound to an open database by Init. Most properties query
// the database on every read; the state, the code and the base form are kept
// from the last Init or Refresh. The object never opens or closes the
// database. Nothing is trapped unless said: database errors reach the caller.
//
// Identity, loading and state
// - Init(db, id) keeps the database (shared) and the key, reads Stato and
//   codiceZelvo (no row, or an empty value: state 0 and an empty code), loads
//   the base form (DatiModBase) and ties a DIA filing to its outside component
//   (InitDIAP). Refresh does the same again for the same database and key;
//   both leave every other value (records, bodies, constraints, form types,
//   DIA flag, loaded data file, indice, Schema) as it was.
// - DatiModBase: ModBase, ModBaseTipo, IDModBase from the MODULI_X_PRATICHE
//   row with ModuloBase True; no such row leaves them as they were.
// - InitDIAP: for a base form "D0" or "D6" (exact) sets PraticaDIAP and
//   creates a new "zelvoDIA.clsPraticaDIAP", calls its Init(filing, database)
//   with the database by reference and adopts the database it leaves. When
//   the component is not installed the filing cannot be handled: Init still
//   succeeds, ObjectDIAP stays Nothing and errore() says so. Always True.
// - CodiceZelvo() reads the row again (a missing row keeps the code last
//   loaded or set); setCodiceZelvo changes the object only.
// - Stato(postazione, profilo) reads PRATICHE.Stato (empty counts as 0);
//   setStato(postazione, profilo, nuovo) writes a new state unless the
//   transition rule keeps the stored one or it equals the stored one. A write
//   also stamps IDPostazione ("DEFAULT" when empty) and configurazione (the
//   profile's file name, "ZELVONEW.INI" when it has none). The rule is
//   applied by one UPDATE (one round trip on a server) in a transaction of
//   the default workspace, under the row's write lock, so two workstations
//   cannot both apply it to the same stored state; a caller's transaction
//   encloses it.
//   In network mode the write is made under the filing's lock: a filing
//   held by another workstation, or lost to one, keeps its state and
//   errore() gives the refusal's text.
//   setStatoInsieme makes the same write inside a transaction of the
//   caller's that holds the filing and sends its writes together
//   (dao::HeldInserts): the statement is held with them and refused with
//   them (at the caller's commit), and nothing is read. statoInsiemeScritto,
//   called once that transaction is committed and before any other
//   statement, sets errore() for a filing that is not there.
// - A key below 1 or a key without a row is reported in errore() ("Pratica
//   non identificata", "Pratica non esistente") and nothing is written.
// - FormaGiuridicaImpresa: PRATICHE.FormaGiuridica, or the non-blank
//   codiceFormaGiuridica of the filing's S2 form, trimmed in capitals.
// - IDRiepilogo: IDModulo of the filing's RP form (none raises 3021).
// - Quote: the filing's INT S form holds its capital in quotas ("Q"); False
//   without an INT S form or row; an empty choice raises 94.
// - PercorsoDiScarico: drive + ":\SPEDIX\DATI\" + code (+ ".U3A" with
//   firmaDigitaleSI, else ".Floppy" with firmaDigitaleNO), read through the
//   library's shared database; "" without a row, a drive or a code.
//
// Forms, panels, bodies and sequences
// - HasModulo(code), HasRiquadro(code, panel): the filing holds a form of that
//   code (upper-cased), and some form of it has that panel initialised.
// - StringaCodiciModuli: the form codes in their order, joined ("2O5").
// - Modelli: the form-type collection (keys: each type's indice as text when
//   added). AggiungiModello refuses a type without Id (False, silently) and a
//   key already present (a box, False); RemoveModello renumbers indice 1, 2 ...
// - SequenzaEnti: five positions E, A/B/C/F/G/H/L, D, I, R. The Let takes one
//   letter (or "" to blank all five); SetSequenzaEnti keeps the chosen bodies
//   and rebuilds the sequence from those selected. IsEnteDestinatario: the
//   body (exact code) is among the chosen ones and selected.
// - Vincoli (created on first use, or set), GetDatiImpresa (the company's
//   record from PRATICHE, the same object on every call).
//
// Files and DIA depositor
// - GetXmlValidazione(folder): the report folder + code + ".xml" loaded, or
//   nothing when it is missing or not well-formed.
// - CaricaU3T(path): loads a filing data file, validated against Schema when
//   Schema names an existing file; any failure leaves no loaded file, silently.
//   RiqIniz_da_XML(path) turns it into one Modello per MODELLO (the first the
//   base) with one ClsRiquadro per RIQUADRO numbered above 0; a file that did
//   not load raises 91 and adds nothing.
// - GetDatiDepositanteDIAP: the depositor from DIA_Modello_A ("D0") or
//   DIA_Modello_B (any other base form).
//
// Specification version and weight
// - Specifiche: the number (versioneU3T) of the filing's specification, the
//   newest when its key is not listed. HasOldSpefication: a newer one exists
//   (a read sets the flag, never clears it); its Let sets the flag and
//   restamps the filing with the newest specification.
// - VersioneSpecifichePratica: the Versione of the filing's specification.
// - VersionePratica: the program version in PRATICHE.LOG as "06.12.15".
// - peso: the data rows of all the filing's forms (see Pratica.cpp).
//
// Bodies to notify
// - GetEntiDestinatari: the destination-body analysis of the filing
//   (AnaEntiSolvenda) run on its database; its collection.
//
// By name ("NewZelvoDll3.Pratica"): every member above under its own name,
// the form-type members with objects in Variants, Stato with IDPostazione and
// File_Ini as its index, GetXmlValidazione giving Nothing or the document.

#include "automation/model/Collezione.h"
#include "automation/model/Modello.h"
#include "automation/model/Vincoli.h"
#include "automation/model/clsDatiAnagrafici.h"
#include "platform/com/Oggetto.h"
#include "platform/dao/Dao.h"
#include "platform/vb/Variant.h"
#include "platform/xml/Document.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace newZelvoDll3 {

using EntiDestinatari = Collezione<EnteDestinatario>;

class Pratica : public com::DispatchObject, public std::enable_shared_from_this<Pratica> {
public:
    Pratica();
    // A call by name starts an action of the user (ChiamataDellaLibreria).
    vb::Variant call(const QString& name, com::Args& args) override;
    using com::DispatchObject::call;
    Pratica(const Pratica&) = delete;
    Pratica& operator=(const Pratica&) = delete;

    // ---- identity, loading and state
    void Init(const dao::DatabasePtr& varMyDb, const vb::Variant& vId);
    void Refresh();
    void DatiModBase();
    bool InitDIAP();
    // The queries that Init opens, each with the filing's number as its one
    // parameter: its row of PRATICHE and its base form's row of
    // MODULI_X_PRATICHE; and the two with the number id, for those that read
    // them ahead.
    static QString sqlRigaPratica();
    static QString sqlModuloBase();
    static std::vector<std::pair<QString, dao::Params>> lettureInit(long id);
    // The query of the specification versions, newest first, that
    // Specifiche and HasOldSpefication read (no parameter).
    static QString sqlVersioniSpecifiche();

    long Id() const { return id_; }
    void setId(long id) { id_ = id; }

    QString CodiceZelvo();
    void setCodiceZelvo(const QString& codice) { codice_ = codice; }

    int Stato(const QString& IDPostazione, const QString& File_Ini);
    void setStato(const QString& IDPostazione, const QString& File_Ini, int nuovoStato);
    void setStatoInsieme(const QString& IDPostazione, const QString& File_Ini, int nuovoStato);
    void statoInsiemeScritto();

    QString errore() const { return errore_; }

    QString ModBase() const { return modBase_; }
    void setModBase(const QString& v) { modBase_ = v; }
    QString ModBaseTipo() const { return modBaseTipo_; }
    void setModBaseTipo(const QString& v) { modBaseTipo_ = v; }
    long IDModBase() const { return idModBase_; }
    void setIDModBase(long v) { idModBase_ = v; }
    QString DescModulo() const { return descModulo_; }

    int16_t indice() const { return indice_; }
    void setIndice(int16_t v) { indice_ = v; }
    void setSchema(const QString& percorso) { schema_ = percorso; }

    com::ObjectPtr ObjectDIAP() const { return objectDIAP_; }
    void setObjectDIAP(com::ObjectPtr o) { objectDIAP_ = std::move(o); }
    bool PraticaDIAP() const { return praticaDIAP_; }
    void setPraticaDIAP(bool v) { praticaDIAP_ = v; }

    QString FormaGiuridicaImpresa();
    // The same for the filing id of db, without an object (nor its members).
    static QString FormaGiuridicaImpresa(dao::Database& db, long id);
    // For a caller that reads them ahead: the queries of the form S2 legal
    // form and of peso's list of forms (the filing's id their parameter),
    // and of the tables a form code's rules name (the code its parameter).
    static QString sqlFormaGiuridicaS2();
    static QString sqlModuliPeso();
    static QString sqlTabelleModulo();
    long IDRiepilogo();
    bool Quote();
    QString PercorsoDiScarico();

    // The database the filing is bound to (nullptr before Init).
    const dao::DatabasePtr& database() const { return db_; }

    // The state the transition rule leaves when nuovo is asked on stored.
    static int statoDopoTransizione(int stored, int nuovo);
    // The same rule as a condition of SQL on the column Stato: true where
    // asking nuovo changes the stored state.
    static QString condizioneTransizione(int nuovo);

    // ---- forms, panels, bodies and sequences
    bool HasModulo(const QString& CodiceModulo);
    bool HasRiquadro(const QString& CodiceModulo, int16_t codiceRiquadro);
    QString StringaCodiciModuli();

    Collezione<Modello>& Modelli();
    bool AggiungiModello(const std::shared_ptr<Modello>& ModelloNew);
    std::shared_ptr<Modello> ItemModello(const vb::Variant& vntIndexKey);
    long CountModelli();
    void RemoveModello(const vb::Variant& vntIndexKey);
    QList<std::shared_ptr<Modello>> NewEnumMod();

    bool IsEnteDestinatario(const QString& codiceEnte) const;
    QString SequenzaEnti() const;
    void setSequenzaEnti(const QString& valore);
    vb::Variant SetSequenzaEnti(const std::shared_ptr<EntiDestinatari>& entiDestinatari);

    std::shared_ptr<newZelvoDll3::Vincoli> Vincoli();
    void setVincoli(std::shared_ptr<newZelvoDll3::Vincoli> v) { vincoli_ = std::move(v); }
    std::shared_ptr<clsDatiAnagrafici> GetDatiImpresa();

    // ---- files and DIA depositor
    std::optional<xml::Document> GetXmlValidazione(const QString& percorsoEsitiValidazione);
    void CaricaU3T(const QString& u3t);
    bool RiqIniz_da_XML(const QString& PathU3T);
    std::shared_ptr<clsDatiAnagrafici> GetDatiDepositanteDIAP();

    // ---- specification version and weight
    int16_t Specifiche();
    bool HasOldSpefication();
    void setHasOldSpefication(bool valore);
    QString VersioneSpecifichePratica();
    QString VersionePratica();
    long peso();
    // The counts of rows that peso reads last (after the catalogue and rule
    // reads it makes first), for a caller that reads them ahead with others.
    // Raises as peso does.
    std::vector<std::pair<QString, dao::Params>> conteggiPeso();

    // ---- bodies to notify
    std::shared_ptr<EntiDestinatari> GetEntiDestinatari();

private:
    dao::RecordsetPtr rigaPratica(dao::RecordsetTypeEnum tipo) const;
    dao::Database& db() const;
    void caricaStato();
    // The state write of setStato; held, with its count read later, for setStatoInsieme.
    void scriviStato(const QString& IDPostazione, const QString& File_Ini, int nuovoStato, bool insieme);
    // The filing's specification number and the newest one.
    std::pair<int16_t, int16_t> numeriSpecifiche();
    // A form's weight but for the rows of its tables, whose counts it adds
    // to conteggi (queries of one count each).
    long pesoModulo(long chiave, const QString& codice, std::vector<std::pair<QString, dao::Params>>& conteggi);
    // The forms' weights but for the rows of their tables, whose counts go
    // to conteggi.
    long pesoFisso(std::vector<std::pair<QString, dao::Params>>& conteggi);
    std::shared_ptr<Pratica> se();
    void registraMembri();

    com::ObjectPtr objectDIAP_;
    QString lettere_[5];
    std::shared_ptr<EntiDestinatari> entiScelti_;
    long id_ = 0;
    int stato_ = 0;
    QString errore_;
    bool statoInAttesa_ = false;  // a write of setStatoInsieme whose count is not read yet
    QString modBase_;
    QString modBaseTipo_;
    long idModBase_ = 0;
    QString codice_;
    std::shared_ptr<clsDatiAnagrafici> datiImpresa_;
    QString versionePratica_;
    std::shared_ptr<newZelvoDll3::Vincoli> vincoli_;
    QString descModulo_;
    bool oldSpec_ = false;
    dao::DatabasePtr db_;
    std::shared_ptr<clsDatiAnagrafici> depositante_;
    int16_t indice_ = 0;
    bool praticaDIAP_ = false;
    std::shared_ptr<Collezione<Modello>> modelli_;
    std::optional<xml::Document> datiU3T_;
    QString schema_;
};

}  // namespace newZelvoDll3
