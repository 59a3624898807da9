#pragma once
// The named check classes: each holds one rule across the whole filing that
// the rule tables cannot express. The validation engine creates a check by
// identifier ("NewZelvoDll3.cls" + the check's name, without regard to case:
// "NewZelvoDll3.clsContrDM1" is ClsContrDM1), runs it once through Init,
// reads Esito and releases it.
//
// Init(filing, database, report, parameters, element, whole run) keeps its
// arguments (the report and the element are shared, the parameters copied),
// sets Esito to True, runs the check and keeps its result: True when the rule
// holds (or does not apply), False when the check wrote its finding into the
// report, either as a filing-level notice (an avviso with codice_errore
// "ERR-05" appended to pratica) or as a mark on the element (valido "0",
// errore "VE", dipendenza the message). Messages are the MsgErrore rows of
// Type 'VE' named in each class. Nothing is trapped: an error raised by the
// check leaves Esito True and reaches the caller of Init.
//
// By name: Init with the six arguments (the filing as a Pratica object, the
// database, the report and the element as NodoXml objects, the parameters as
// MatriceTesti; the last two optional) and Esito. ClsContrVE42 takes eight
// (see below).

#include "automation/model/Pratica.h"
#include "platform/com/Oggetto.h"
#include "platform/dao/Dao.h"
#include "platform/xml/Document.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace newZelvoDll3 {

class ClasseControllo : public com::DispatchObject {
public:
    ClasseControllo();
    ClasseControllo(const ClasseControllo&) = delete;
    ClasseControllo& operator=(const ClasseControllo&) = delete;

    bool Esito() const { return esito_; }
    void Init(std::shared_ptr<Pratica> varPratica, dao::DatabasePtr DB, xml::Document varXMLPratica,
              const QStringList& varParametri, xml::Node varXMLCampo = {}, bool ValidazioneCompleta = false);

protected:
    // The check itself, on the kept arguments.
    virtual bool Controlla() = 0;

    Pratica& pratica() const;
    // A filing-level notice with the text of the message.
    void avvisoMessaggio(const QString& idMsg);
    void avvisoTesto(const QString& testo);
    // The element's mark with the text of the message.
    void marcaMessaggio(xml::Node elemento, const QString& idMsg);
    QString messaggio(const QString& idMsg) const;

    bool esito_ = false;
    xml::Node campo_;
    xml::Document rapporto_;
    QStringList parametri_;
    dao::DatabasePtr db_;
    std::shared_ptr<Pratica> pratica_;
    bool completa_ = false;
};

// At most one operating-seat mark "SO" among the local-unit forms (notice 'DM1').
class ClsContrDM1 : public ClasseControllo {
protected:
    bool Controlla() override;
};

// A filled field needs a place of activity somewhere in the filing (mark 'DM2'); whole runs only.
class ClsContrDM2 : public ClasseControllo {
protected:
    bool Controlla() override;
};

// The office codes RD1, RD2, RF1, RF6, RF8 once only across the INT P forms (notice).
class ClsContrVE29 : public ClasseControllo {
protected:
    bool Controlla() override;
};

// With the constraint "soneqsl", exactly one "SO" mark among the UL forms (notice 'VE30').
class ClsContrVE30 : public ClasseControllo {
protected:
    bool Controlla() override;
};

// A financial-statement document row repeats form B's reference and deed code (mark 'VE31a/b/c').
class ClsContrVE31 : public ClasseControllo {
protected:
    bool Controlla() override;
};

// The documents against T_CoerenzaDocAtti, the XBRL file and the mix of types (notice 'VE32_n').
class ClsContrVE32 : public ClasseControllo {
public:
    // The extension of a file name: its last 3 characters when a "." stands
    // before them, else its last 4; a signed or time-stamped envelope (P7M,
    // M7M, TSD in capitals) is taken off first. A name shorter than four
    // characters gives the text after its last "." ("" without one).
    static QString estensione(const QString& nome);

protected:
    bool Controlla() override;
};

// The holder not among the collaborators, no tax code twice (marks the panel and the form).
class ClsContrVE33 : public ClasseControllo {
protected:
    bool Controlla() override;
};

// No document C17 with panel 28 of S1 or S2 (notice 'VE34').
class ClsContrVE34 : public ClasseControllo {
protected:
    bool Controlla() override;
};

// A cooperative's S1 name holds "COOPERATIVA" (notice 'VE35').
class ClsContrVE35 : public ClasseControllo {
protected:
    bool Controlla() override;
};

// The composition of the field-30 code list of S1 and S2 (mark 'VE36_n'). A
// base form whose code is no number has no list to check.
class ClsContrVE36 : public ClasseControllo {
public:
    // The message number for the base form and the codes as the report holds them.
    static int numeroMessaggio(const QString& modBase, const QStringList& codici);

protected:
    bool Controlla() override;
};

// A register section ("RAL") or letter ("LET") against TABELLA_ALB_RAL_LET (mark 'VE37_n').
class ClsContrVE37 : public ClasseControllo {
protected:
    bool Controlla() override;
};

// Form B panel 3 present exactly with a deposit kind, for SG, OC, SM, SC (mark 'VE38').
class ClsContrVE38 : public ClasseControllo {
protected:
    bool Controlla() override;
};

// For RC, CZ, CO, CM, CF no value 0 and none above 1 (mark 'VE39').
class ClsContrVE39 : public ClasseControllo {
protected:
    bool Controlla() override;
};

// An XBRL file needs form B's XBRL flag (mark 'VE40').
class ClsContrVE40 : public ClasseControllo {
protected:
    bool Controlla() override;
};

// The summary lists a document of the type the deposit kind needs (mark 'VE41').
class ClsContrVE41 : public ClasseControllo {
protected:
    bool Controlla() override;
};

// A date no further ahead than the allowance, unless the field is exempt
// (mark 'VE42'). Init takes (filing, database, allowance in days, report,
// parameters, exempt fields as "X-Y-Z" texts, element, whole run).
class ClsContrVE42 : public ClasseControllo {
public:
    ClsContrVE42();
    void Init(std::shared_ptr<Pratica> varPratica, dao::DatabasePtr DB, int16_t varDelta, xml::Document varXMLPratica,
              const QStringList& varParametri, const QStringList& varDateDaNonControllare, xml::Node varXMLCampo = {},
              bool ValidazioneCompleta = false);

protected:
    bool Controlla() override;

private:
    int16_t delta_ = 0;
    QStringList esenti_;
};

}  // namespace newZelvoDll3
