#pragma once
// The filing data file: the XML image of a filing's validated panels, named
// after the filing's code with ".U3T.XML", written by the output, by the
// workbench's previews and by the filing export, and read by the first
// converter and by the import.
//
// Layout (ISO-8859-1, the declaration <?xml version='1.0'
// encoding='ISO-8859-1'?> first, nothing between elements but elements):
//   FILEZELVO_U3T
//     CCIAA_DESTINATARIA size="2"          the destination chamber
//     RECORD_DATI [NATGIU]                 NATGIU in an export only
//       MODELLO codx                       one per validated form entry
//         RIQUADRO cody="0"                with CODZ_CAMPO codz="1" "000000"
//         RIQUADRO cody                    one per validated panel
//           CODZ_CAMPO codz maxsize="80"   one piece (at most 80 characters)
//     RECORD_CODA                          eleven children (Crea_Coda_XML)
// Readers take the first attribute of MODELLO, RIQUADRO and CODZ_CAMPO as
// form, panel and field: the attribute order is part of the format.
//
// The routines share one writer state (stato()), replaced by each run; one
// run at a time. Values from the rule tables and the coordinate map name
// tables and columns: they are checked against the schema before they reach
// SQL, and key values are bound as parameters.

#include "automation/model/Pratica.h"
#include "desktop/output/DatiDistinta.h"
#include "platform/dao/Dao.h"
#include "platform/xml/Document.h"

#include <QHash>
#include <QString>

#include <memory>

namespace XmlPratica {

using PraticaPtr = std::shared_ptr<newZelvoDll3::Pratica>;

// One row of the coordinate map XMLCodifica.
struct CampoXml {
    QString codX;     // form code
    QString codY;     // two-character panel number
    QString codZ;     // three-character field number
    QString tabella;  // the table holding the value (compared exactly)
    QString campo;    // its column, blanks around it dropped
    bool flgMemo = false;
    bool flgScelta = false;
    bool flgSiNo = false;
    long orderKey = 0;
};
// The current row of an open XMLCodifica record set.
CampoXml leggiCampoXml(dao::Recordset& rs);

// ---- the document and its elements -----------------------------------------

struct StatoScrittura {
    xml::Document documento;
    xml::Node radice;
    xml::Node testa;       // CCIAA_DESTINATARIA
    xml::Node recordDati;  // RECORD_DATI
    xml::Node modello;     // the current MODELLO
    xml::Node riquadro;    // the current RIQUADRO
    xml::Node campo;       // the last CODZ_CAMPO written
    xml::Node coda;        // RECORD_CODA
    QString nomeFile;
    PraticaPtr pratica;
    // Whether a field keeps its letter case, by "X|Y|Z", as read from the
    // rule table during this run.
    QHash<QString, bool> mantieneMaiuscole;
    // The coordinate-map rows of a panel from an order key on, by
    // "X|Y|order key", read once while a writer run is on (pratica set): each
    // walk of a row gets a clone with its own position.
    QHash<QString, dao::RecordsetPtr> campiRiquadro;
};
StatoScrittura& stato();

// A new document with its declaration and the root element; errors are shown
// (with mostraMessaggi) titled "Sub Definisci_Documento_XML".
void Definisci_Documento_XML(bool mostraMessaggi);
// The head: CCIAA_DESTINATARIA with the chamber (cfgProvincia when empty) and
// RECORD_DATI, which in an export (modoScarico false) carries NATGIU, the
// filing's FormaGiuridica or "DI". Errors reach the caller.
void Crea_Testa_XML(long idPratica, const QString& cciaaDestinataria, bool mostraMessaggi, bool modoScarico);
// A MODELLO (codx = valore) or RIQUADRO (cody = valore) under padre, left in
// nuovo; panel "0" gets its field "000000". False after "Si è verificato il
// seguente errore: " + description (critical, "CreaTag", with mostraMessaggi).
bool CreaTag(xml::Node& padre, xml::Node& nuovo, const QString& valore, const QString& nomeTag, bool mostraMessaggi);
// One CODZ_CAMPO per piece of the value under the panel: line feeds dropped,
// lines split at carriage returns, an empty line gives nothing, a line of at
// most 80 characters is one piece as it is, a longer one is cut at the last
// blank of each 80-character window (inside a word when it has none) and each
// piece trimmed. Capitals unless the field's rule names campoIMF or
// campoEUID. Errors are always shown ("CreaTagCodZ"); pieces already written
// stay.
void CreaTagCodZ(xml::Node& riquadro, xml::Node& campo, int numeroCampo, const QString& valore);
// The tail record and the save of the file into percorsoDatiScarico (see the
// .cpp for the eleven children). nrREA comes back in its seven-digit form.
// Without a code (and no new code) shows "Manca il codice Zelvo della Pratica"
// (with mostraMessaggi) and saves nothing. Errors reach the caller.
void Crea_Coda_XML(newZelvoDll3::Pratica& pratica, QString& nrREA, const DatiDistinta& depositante, bool mostraMessaggi,
                   bool modoScarico, bool nuovoCodice);
// The program's version, each number with at least two digits, joined by the
// separator ("069509" for 6.95.9 with "").
QString VersioneApplicazione(const QString& separatore);

// ---- values -----------------------------------------------------------------

// The value of a coordinate as the format wants it: one line unless a memo,
// thousands dots dropped and zero amounts emptied where the register asks,
// currency marks written as fields of their own (before the field), coded
// flags; leading blanks dropped.
QString CodificaValore(const QString& valore, const QString& codX, const QString& codY, const QString& codZ, bool memo);
// Writes the value (not empty) of field campo read from the current row of
// dati into the current panel: choice boxes "X" or "D"/"R", yes/no fields
// "S"/"N", dates "ddmmyyyy", a document's file name without its folder. A
// choice-box value that is no Boolean raises 13.
void ScriviValoreCampo(const QString& valore, const CampoXml& campo, dao::Recordset& dati);

// ---- extraction by coordinates --------------------------------------------

// Writes the fields of one panel from rows of table tabella (see the .cpp):
// the name of the table whose rows the caller walks next, or "" when the panel
// is done. The record set is shared with the caller (its cursor moves).
QString estrazione_xml(long idPratica, const QString& codiceModulo, const QString& riquadro, const dao::RecordsetPtr& righe,
                       const QString& tabella, long idModulo, bool mostraMessaggi, long orderKeyIniziale,
                       bool rinomina);
// The simple walker of panel 54 of forms I2 and S5: the form row's fields, and
// each child block whole at its first field. Errors are always shown.
void EstraiRiquadroConFigli(const QString& codiceModulo, long idModulo, const QString& riquadro);
// All the fields of table tabella in the panel, for every row of righe.
void EstraiRigheFiglie(dao::Recordset& righe, const QString& codiceModulo, const QString& codiceRiquadro,
                       const QString& tabella);
// The key column by which the rows of a further table of the same form are
// selected, from the table's name and the key column in use.
QString CampoChiavePadre(const QString& tabella, const QString& chiave);

// ---- the writer run ---------------------------------------------------------

// Writes the filing's data file into cartella (ending in "\"), which becomes
// percorsoDatiScarico. True unless nothing was validated or an error reached
// the run's trap ("Si è verificato il seguente errore:" / description,
// critical, "CreaXml", with mostraMessaggi); no file is saved then.
bool CreaXml(const PraticaPtr& pratica, const QString& cartella, const QString& cciaaDestinataria, QString& nrREA,
             const DatiDistinta& depositante, bool mostraMessaggi, bool modoScarico, bool soloDocumenti,
             bool nuovoCodice);

}  // namespace XmlPratica
