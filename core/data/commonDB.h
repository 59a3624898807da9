#pragma once
// commonDB: how the rest of the system reaches a filing's forms and the
// registry in the database, without knowing which forms they are.
//
// Conventions of the module:
// - A database argument is a handle (callers pass dbZelvo); a missing handle
//   raises 91 unless a procedure says what it does without one. Procedures
//   that take no database work on globali().dbZelvo.
// - Values go into SQL as parameters; table and column names taken from the
//   catalogue or from a caller are checked against the schema first (a name
//   the database lacks raises 3265).
// - Unless a procedure says otherwise it traps nothing: a database error
//   reaches the caller with the engine's number.
// - display / !silenzioso allow the procedure's own message boxes; with them
//   off the procedure is silent and reports through its result.
// - The deletions run in one transaction of the default workspace (nested in
//   the caller's when there is one): a failure anywhere leaves every row as it
//   was.

#include "platform/dao/Dao.h"

#include <functional>
#include <optional>
#include <utility>

#include <QString>
#include <QStringList>

namespace ui {
class ComboBox;
class TextBox;
}  // namespace ui

namespace commonDB {

// ---- form catalogue, keys and form order ---------------------------------

// Modello of the filing's base form ("" when Null). No base form: the box
// "Errore di lettura del modulo base!" (title "LeggiModuloBase") and "".
// IDPratica is a number written as text (13 when it is not one).
QString LeggiModuloBase(const QString& IDPratica);
// tipoModulo of the filing's base form; no base form: the same box and -1.
// A Null tipoModulo raises 94.
short LeggiTipoModuloBase(const QString& IDPratica);

// NomeTabella of the form code, with NomeCampoChiave as stored written into
// nomeID (Null as ""). A code not catalogued gives "" and leaves nomeID alone.
QString LeggiNomeTabella(const dao::DatabasePtr& db, const QString& CodiceModulo, QString& nomeID);
// The catalogue's queries of LeggiNomeTabella and LeggiNomeID, each with the
// form code as its one parameter (for a caller that reads them ahead).
QString sqlNomeTabella();
QString sqlNomeCampoChiave();
// LeggiVersioneU3T's query (for a caller that reads it ahead).
QString sqlVersioneU3T();

// The column by which the rows of tabella point at their parent row, for a
// form of code codice_modulo: for the forms' child tables the catalogue key in
// its link-column spelling (idINTS -> IDMODULO_INTS, ...); for the three
// second-level tables their parent key; for any other table its primary key.
// Table names are recognised exactly (case included) after trimming. Traps
// every failure: with display, the box "Errore " + number + ": " + description
// titled "LeggiNomeID"; the result is then what was found ("" as a rule).
QString LeggiNomeID(const dao::DatabasePtr& db, const QString& tabella, const QString& codice_modulo, bool display);
// The same with the primary key of a table read by chiavePrimaria (a caller
// that keeps the keys it has read).
QString LeggiNomeID(const dao::DatabasePtr& db, const QString& tabella, const QString& codice_modulo, bool display,
                    const std::function<QString(const QString&)>& chiavePrimaria);
// The same with, besides, the catalogue's NomeCampoChiave of a form code read
// by campoChiave (nullopt for a code not catalogued; a caller that keeps the
// catalogue rows it has read).
QString LeggiNomeID(const dao::DatabasePtr& db, const QString& tabella, const QString& codice_modulo, bool display,
                    const std::function<QString(const QString&)>& chiavePrimaria,
                    const std::function<std::optional<QString>(const QString&)>& campoChiave);

// The first column of the table's primary index (the last primary index
// wins); "" for a table without one and on any failure, silently.
QString LeggiChiavePrimaria(const dao::DatabasePtr& db, const QString& nomeTabella);

// For a second-level child table: its parent table into tabella_1 and the
// parent's link column to the form into nomeID_1. Other tables leave both.
void LeggiTabellaPadre(const dao::DatabasePtr& db, const QString& tabella, const QString& codice_modulo,
                       QString& tabella_1, QString& nomeID_1, bool display);

// Tabella of the Ctr_Detail rule whose Coord_X, Coord_Y and Coord_z equal
// coordinata[0], [1] and [2] (the last two as numbers); "" when there is none.
// A Null Tabella raises 94, a short array 9.
QString LeggiTabellaCtrDetail(const dao::DatabasePtr& db, const QStringList& coordinata);

// The occurrence level, label and parent flag of a child table, by the
// table's exact name: the label goes into tipo_occorrenza[livello_occorrenza]
// (9 when the list does not reach that index). Unlisted tables: level 0,
// flag true, list untouched.
void LeggiDescrizioneOccorrenza(const QString& CodX_Riquadro, const QString& tabella, short& livello_occorrenza,
                                QStringList& tipo_occorrenza, bool& occorrenza_padre);

// Renumbers OrdineModuli of the filing's forms: the base form (number 1),
// then each main form by catalogue rank followed by its sub-forms (by
// IDPadreModPrat, ID_SottoModulo). Numbers are 16-bit. Traps failures: the
// renumbering stops where it is; with display the box "Errore " + number +
// ": " + description titled "OrdinaModuli"; False.
bool OrdinaModuli(const dao::DatabasePtr& db, long IDPratica, bool display);
// The queries OrdinaModuli reads, in its order, each with the filing's
// number as its one parameter (for those that read them ahead).
QStringList sqlOrdinaModuli();

// ---- deletion of filings and forms ---------------------------------------

// Deletes the filing: its panel states, every form with its child rows, its
// form rows, its PRATICHE row and, with the DIA component present, its
// DIA_Pratiche rows. A form whose code the catalogue lacks (or names no
// table for) loses its child rows by the code's list and its own row in the
// table keyed by the code's link column, when the schema has one; a form row
// without a key has no rows of its own. All or nothing: on a failure nothing
// is deleted, and unless silenzioso the box "EliminaPratica: " + number +
// " - " + description. In network mode the deletion is made under the
// filing's lock: one held by another workstation is not deleted (unless
// silenzioso, the box names who holds it); the lock is asked with the
// deletion's first statement. motivo, when given, takes the failure's
// description.
bool EliminaPratica(const dao::DatabasePtr& db, long IDPratica, bool silenzioso, QString* motivo = nullptr);

// For a write that replaces the filing with a code (an import that
// overwrites it), inside its open transaction, before EliminaPratica:
// takes letta, the filing read under that code, as dati::riservaPratica
// takes it, and gives the filing that stands under the code once it is
// held. Another write may have replaced letta after it was read (its lock
// gone with its commit): the filing that stands there now is then taken
// instead, and so on. 0 when none stands there any more, or when
// sostituibile (when given) refuses the one that does (not taken then).
// Raises dati::PraticaNonRiservata as riservaPratica does, and when the
// code's filing was replaced again at each of a few looks. On a server the
// look under the lock goes with the deletion's first read.
long RiservaPraticaDaSostituire(const QString& codice, long letta, const std::function<bool(long)>& sostituibile = {});

// Deletes one form: its child rows and its row in the form's table (the row
// ID_SottoModulo for a sub-form, else IDModulo). Its MODULI_X_PRATICHE row
// stays. All or nothing; a failure (a code not catalogued included) shows,
// unless silenzioso, "EliminaModulo: " + number + " - " + description.
void EliminaModulo(const dao::DatabasePtr& db, long IDModulo, long ID_SottoModulo, const QString& codiceModulo,
                   bool silenzioso);

// Deletes the child rows of one form row by the fixed table of its code
// (compared in capitals); second-level rows before their parents. All or
// nothing; a failure reaches the caller.
void EliminaDettagliModulo(const dao::DatabasePtr& db, const QString& codiceModulo, long idModulo);

// Deletes the rows of tabella whose campoChiave equals valore. A failure
// shows, unless silenzioso, "EliminaRecTab: " + number + "-" + description;
// the caller is not told.
void EliminaRecTab(const dao::DatabasePtr& db, long valore, const QString& tabella, const QString& campoChiave,
                   bool silenzioso);

// ---- attached archives ----------------------------------------------------

// Attaches into destinazione the tables of origine (only nomeTabella, compared
// exactly, when it is not empty), skipping system and hidden tables. A
// namesake already attached to that file stays; one attached elsewhere is
// dropped; a local one becomes NAME_BCK in capitals unless that backup exists.
// An append refused because the name exists shows "Tabella " + name +
// " già esistente" and goes on. False when either database is missing;
// other failures reach the caller (tables attached before stay attached).
bool CollegaTabelle(const dao::DatabasePtr& destinazione, const dao::DatabasePtr& origine, const QString& nomeTabella);

// True when the database has a table named nomeTabella in capitals that is
// neither a system nor a hidden object. Turns nomeTabella into capitals in
// place. False without a database.
bool EsisteTabella(const dao::DatabasePtr& db, QString& nomeTabella);

// The file an attached table points to: its connection text after
// "DATABASE=" (found without regard to case), or the whole text when it holds
// none. "" for a local table, a name the database does not have (compared
// exactly) and without a database.
QString LeggiPercorsoTabellaCollegata(const dao::DatabasePtr& db, const QString& nomeTabella);

// The registry archive's file: where ANAGRAFICA_IMPRESE is attached from; ""
// when the registry tables are local.
QString LeggiPercorsoArchivioAnagrafiche(const dao::DatabasePtr& db);

// ---- look-ups of filings, registry and codes ------------------------------

// The persons in charge (Qualifica_Preposto "S") among the collaborators of an
// INT P ("P"), I1 ("1") or I2 ("3") form row, leaving out idCollaboratore when
// it is 1 or more, counting only event kinds "I" and "M" when soloIM. A form
// key below 1 gives 0; another code shows "Alla funzione VerificaPreposto è
// stato passatto un Modello non Ammesso!" titled nomeApplicazione and gives 0.
short VerificaPreposto(long idModulo, long idCollaboratore, const QString& codiceModulo, bool soloIM);

// Fills the combo with the states of TABELLA_STA by description, as
// "DESCRIZIONE [CODICE]", and selects the state whose code is the text box's
// text, else (unless nessunDefault) the first "ITALIA"; else nothing.
void CaricaComboStati(ui::ComboBox& combo, const ui::TextBox& codice, bool nessunDefault);

// DESCRIZIONE of the lookup table's row with that CODICE ("" when none).
QString LeggiDescrizioneDaCodice(const QString& tabella, const QString& codice);
// The description as stored when the table has it ("" otherwise).
QString VerificaDescrizione(const QString& tabella, const QString& descrizione);

// The filing whose code is codice (in capitals), with its base model into
// modello; 0 and modello untouched when there is none.
long LeggiPraticaDaCodice(const QString& codice, QString& modello);
// Its query and parameters (for a caller that reads it ahead).
std::pair<QString, dao::Params> letturaPraticaDaCodice(const QString& codice);
// The newest filing imported from that data file, with its base model.
long LeggiPraticaDaFileOrigine(const QString& fileOrigine, QString& modello);

// A company with that tax code and either name.
bool EsisteImpresa(const QString& codiceFiscale, const QString& denominazione1, const QString& denominazione2);
// A company (imprese) or a natural person with either tax code.
bool EsisteCodiceFiscale(const QString& codiceFiscale1, const QString& codiceFiscale2, bool imprese);

// The filing's produttore ("" for Null or no filing).
QString LeggiProduttore(long IDPratica);
// versioneU3T of the newest versioneSPECIFICHE row; "" on any failure.
QString LeggiVersioneU3T(const dao::DatabasePtr& db);

// Writes the chamber, the REA number (Null when empty; 13 when not a number)
// and, for B and INT S, the legal form into the filing's base form. "" when
// done, "La provincia della CCIAA è un dato obbligatorio" when the chamber is
// empty and the base form needs it. Updates already made stay made.
QString AggiornaCCIAAeREAModuloBase(long IDPratica, const QString& CCIAA, const QString& REA,
                                    const QString& formaGiuridica);

// A field's value as the rule checks compare it: "boolTrue"/"boolFalse" for
// Booleans (Null is false), otherwise the text trimmed and in capitals.
QString ConvertiValoreCampo(const dao::Field& campo);

// The file copy: true when copied (with failIfExists an existing target gives
// false and stays as it was).
bool CopiaFile(const QString& origine, const QString& destinazione, bool failIfExists);
// Writes one key of a profile file; the outcome is not reported.
void ScriviValoreINI(const QString& sezione, const QString& chiave, const QString& valore, const QString& fileINI);

}  // namespace commonDB
