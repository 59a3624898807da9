#pragma once
// Scripting: the library of rule functions that the control expressions of
// the rule table name. The validation engine creates one object per report
// element whose expression it evaluates, sets DatabaseValidazione and
// Pratica, calls the functions of the expression one after another and
// releases it; FunzioniControllo.h is the table by which it calls them by name.
//
// Every rule function takes the report element under check (xmlCampo: a
// campo as a rule, or a riquadro / sottoriquadro carrying an expression),
// returns True when its rule holds and, when it fails, marks the element:
// valido "0", errore (VE, C, P3, P6, P7, P8, P9 or P12) and, where the code
// has one, dipendenza (the explanation). Nothing is written when the rule
// holds. Vavavuzidadevev alone returns an outcome. No function traps an
// error: a failing query or report access, or a rule text that cannot be
// read, reaches the engine, which counts the element as failed.
//
// The condition language of EvalBool (most functions evaluate their
// conditions with it):
// - terms joined by "&", all of which must hold; a "!" anywhere negates the
//   whole expression and its first character is dropped (so it stands first);
// - a term's operator is the first of <>, <=, >=, =, <, > that it holds; the
//   term is cut at that operator into the left and the right operand;
// - an operand is a coordinate X-Y-Z (a text with exactly two "-": dates in
//   expressions are written with "/"), a left coordinate "?X-Y-Z", "$ente",
//   "$vincolo", "DATASISTEMA" (today, any case), "NULL", or a literal;
// - a coordinate becomes the field's text as the report holds it, found from
//   the element under check (another form: the first such field of any form
//   of that code; another panel: in the element's own form; the same panel:
//   the element itself, then its occurrence, then the enclosing levels up to
//   the panel); a missing or blank field becomes "NULL" (a blank field whose
//   nome holds "iqriq" becomes "0"); "?X-Y-Z" is the first field X-Y-Z whose
//   text satisfies the operator against the right operand as written;
// - "$ente=code" holds when the filing notifies that body; "$vincolo=key"
//   when the filing's constraints hold a non-blank text under that key;
// - = and <> compare texts exactly; the others compare whole numbers when
//   both operands are numbers (regional format, rounded half to even), else
//   dates when both are dates (dd/mm/yyyy), else texts by character code;
// - descrizione collects the titles of the other fields named ("altro dato"
//   or the rule table's description for a missing field), joined by " e ",
//   and "Ente destinatario <code>" or the constraint's text for $ente and
//   $vincolo.
// For DIA filings (base form "D0" or "D6") every term is also handed to the
// outside component "zelvoDIA.clsValidazioneDIAP" (ValutazioniDiap, operands
// and description by reference); when it is not installed the call raises 429
// with a description saying that the DIA filing cannot be validated.
//
// By name ("NewZelvoDll3.Scripting"): every member under its own name, the
// report element and document as NodoXml objects (OggettiVariant.h), the
// filing as a Pratica object, the database as a DAO database.

#include "automation/model/EsitoValidazione.h"
#include "automation/model/Pratica.h"
#include "platform/com/Oggetto.h"
#include "platform/dao/Dao.h"
#include "platform/xml/Document.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace newZelvoDll3 {

class Scripting : public com::DispatchObject {
public:
    Scripting();
    Scripting(const Scripting&) = delete;
    Scripting& operator=(const Scripting&) = delete;

    void setPratica(std::shared_ptr<newZelvoDll3::Pratica> pratica) { pratica_ = std::move(pratica); }
    // The rule table's descriptions read once are kept while the database stays the same.
    void setDatabaseValidazione(dao::DatabasePtr db) {
        if (db != db_) descrizioni_.reset();
        db_ = std::move(db);
    }
    const std::shared_ptr<newZelvoDll3::Pratica>& pratica() const { return pratica_; }
    const dao::DatabasePtr& databaseValidazione() const { return db_; }

    // ---- the condition language
    bool EvalBool(const QString& espressione, const xml::Node& xmlCampo, QString& descrizione);

    // ---- table and lookup rules
    bool EsistenzaInTabella(const dao::DatabasePtr& dbZelvo, const QString& tabella, const QString& campo,
                            xml::Node xmlCampo, int16_t Lunghezza = 0);
    // The query and parameter by which EsistenzaInTabella looks valore up;
    // nullopt where it reads nothing (a number column, a value that is none).
    // Raises as it does for a table or column the schema lacks.
    static std::optional<std::pair<QString, dao::Params>> letturaEsistenzaInTabella(dao::Database& db, const QString& tabella,
                                                                                   const QString& campo, const QString& valore,
                                                                                   int16_t Lunghezza);
    bool EsistenzaInQuery(const dao::DatabasePtr& dbZelvo, const QString& query, const QString& campo,
                          const QString& TipoCampo, xml::Node xmlCampo);
    bool CoerenzaLookup(const QString& tabella, const QString& valoreRiferimento, const QString& colonnaValore,
                        const QString& colonnaRiferimento, xml::Node xmlCampo);

    // ---- conditional error and dependency rules
    bool ErroreSe(const QString& condizioni, xml::Node xmlCampo, const QString& DescrErrore);
    bool Dipendenza(const QString& tipoDipendenza, const QString& condizioni, xml::Node xmlCampo,
                    const QString& DescrErrore = QString());
    bool DipendenzaFG(const QString& tipoDipendenza, const QString& formaG, xml::Node xmlCampo,
                      newZelvoDll3::Pratica& varPratica, const QString& DescrErrore = QString());
    bool ValutaQuoteAzioni(const QString& condizione, bool Quote, xml::Node xmlCampo, QString& MsgErrore);
    bool ValutaQuoteAzioni(const QString& condizione, bool Quote, xml::Node xmlCampo) {
        QString nessuno;
        return ValutaQuoteAzioni(condizione, Quote, std::move(xmlCampo), nessuno);
    }

    // ---- comparison, character and code rules
    bool Confronto(const QString& espressione, xml::Node xmlCampo);
    bool CaratteriValidi(const QString& caratteri, xml::Node xmlCampo);
    bool CodiceValido(const QString& tipoCodice, xml::Node xmlCampo);
    // The set with its ranges written out ("A-Z0-9" gives the 26 capitals and
    // the ten digits); a "-" with nothing on one side adds nothing.
    static QString EspandiIntervalli(const QString& testo);

    // ---- occurrence and uniqueness rules
    bool SingoloValoreSe(const QString& condizione, xml::Node xmlCampo, bool Riquadro = false);
    bool EsisteAlmenoUnoSe(const QString& valoriValidi, const QString& condizione, xml::Node xmlCampo);
    bool RangeValidoOccorrenze(const QString& condizioni, int16_t coordZ, int16_t Min, int16_t Max, xml::Node xmlCampo);

    // ---- code-list rules
    bool CodiceValidoSE(const QString& condizione, xml::Node xmlCampo);
    bool RangeCodiciValidi(const QString& condizione, xml::Node xmlCampo);
    bool CodiceValidoXModBase(const QString& condizione, xml::Node xmlCampo, const QString& Messaggio = QString());
    bool AmbitoStessoModello(const QString& espressione, const xml::Node& xmlCampo);

    // ---- seat of competence, repeated tax code and citizenship
    bool SedeCompetenzaValida(xml::Node xmlCampo);
    bool ConfrontaCFRecCoda(const QString& CoordZ_Prosecuzione, const QString& CFPratica, xml::Node xmlCampo,
                            const QString& Messaggio);
    bool SeCittadinoUE(xml::Node xmlCampo, const QString& CoordCittadinanza, const xml::Node& xmlPratica = {});

    // ---- share capital and declaration type
    bool ValutaCapitaleSociale(xml::Node xmlCampo, const xml::Node& xmlPratica = {},
                               const std::shared_ptr<newZelvoDll3::Pratica>& varPratica = nullptr);
    bool ValutaCapitaleSocialeRiq(xml::Node xmlCampo, const xml::Node& xmlPratica = {},
                                  const std::shared_ptr<newZelvoDll3::Pratica>& varPratica = nullptr);
    bool ValutaTipoDichiarazione(xml::Node xmlCampo, const xml::Node& xmlPratica = {});

    // ---- field formats
    bool CampoData(xml::Node xmlCampo);
    bool CampoNumerico(xml::Node xmlCampo);
    bool campoIMF(xml::Node xmlCampo);
    bool campoEUID(xml::Node xmlCampo);
    bool AnnoNascitaCorretto(xml::Node xmlCampo);
    bool LimitiLunghezza(const QString& Min, const QString& Max, xml::Node xmlCampo);
    bool LimitiNRighe(const QString& Min, const QString& Max, const QString& Separatore, xml::Node xmlCampo);

    // ---- address normalisation
    EsitoPtr Vavavuzidadevev(const QString& zStato, const QString& zProvincia, const QString& zComune,
                             const QString& zFrazione, const QString& zIndirizzo, const QString& zCivico,
                             const QString& zCap, xml::Node xmlCampo);

    // ---- persons in office
    bool ControlloP19(xml::Node xmlCampo, const xml::Node& xmlPratica = {});
    bool ControlloVE28(xml::Node xmlCampo, const xml::Node& xmlPratica = {});

    // The form code, panel number and field number of an element.
    static QStringList CoordinateCampo(const xml::Node& campo);
    // The rule table's description of a field, or "altro dato".
    QString DescrizioneCampo(const QString& x, const QString& y, const QString& z);
    // The query (no parameters) by which DescrizioneCampo reads every form's
    // descriptions at its first call: for a caller that reads ahead.
    static QString sqlDescrizioni();

private:
    // Replaces every coordinate operand by the referenced field's value.
    void RisolviOperandi(QStringList& operandi, const xml::Node& xmlCampo, QString& descrizione, const QString& op);
    void ValutaEnte(QStringList& operandi, QString& descrizione);
    void ValutaVincolo(QStringList& operandi, QString& descrizione);
    void registraMembri();

    std::shared_ptr<newZelvoDll3::Pratica> pratica_;
    dao::DatabasePtr db_;
    // The fields' descriptions of the rule table by form code, panel and
    // field number (the first row of each), read once.
    std::optional<QHash<QString, QString>> descrizioni_;
};

}  // namespace newZelvoDll3
