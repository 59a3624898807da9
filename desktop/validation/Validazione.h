#pragma once
// The validation engine: a whole filing, or one form right after its save, is
// judged against the rule tables and the judgement is written as the filing's
// validation report, EsitiValidazione\<codiceZelvo>.xml under the program
// folder.
//
// The report (ISO-8859-1, an XML declaration first, no added whitespace;
// attributes in the order listed, element order the order of creation):
//   pratica   id codice_zelvo
//   modulo    id codice nome descrizione ordinale valido      (no valido after
//             a single-form run; "0" and no children: a form without rule set)
//   riquadro  y titolo valido errore controllo                (errore O, S, V)
//   sottoriquadro titolo valido errore controllo             (errore V, O)
//   occorrenza tipo ordinale valido                          (level 1 under
//             riquadro, level 2 under its level-1 occurrence)
//   campo     z nome titolo controllo tipocampo valido errore dipendenza scelta,
//             its text the value as shown ("SI"/"NO" for yes/no columns)
//   atto      codice descrizione_atto descrizione_documento
//   avviso    codice_errore descrizione_errore
// pratica holds the modulo elements first, then atto, then avviso. A
// whole-filing run judges the filing from the report itself: a modulo with
// valido "0", any element with codice_errore or an atto is an error; an
// element with codice_warning or a modulo with valido "2" a warning.
//
// The rule tables (read only): Ctr_Master gives each form of a filing its
// rule set (CodiceControllo); Ctr_Detail holds one row per panel (Coord_Z 0:
// title, action "O"/"V", control expression) and one per element of the
// panel (table, column, control action, conditions, control expression);
// Ctr_Forma_Giuridica_Registro_Imprese replaces an element's action for the
// filing's legal form (a column per code, "DI" without a legal form);
// XMLCodifica tells which panels go into the filing data file.
//
// One validation runs at a time; its state is the module's (stato()). Values
// taken from outside are bound as parameters; table and column names taken
// from the rule tables are checked against the schema before they reach SQL.
// Procedures trap their errors as their comment says: the box, only when the
// run shows messages, is critical, titled with the procedure's name, with the
// text "Errore " + number + ": " + description. A run that shows no messages
// never opens a window and never waits.

#include "automation/model/EsitoValidazione.h"
#include "automation/model/Pratica.h"
#include "automation/rules/Scripting.h"
#include "desktop/framework/ListaRiquadri.h"
#include "platform/dao/Dao.h"
#include "platform/xml/Document.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

namespace Validazione {

using newZelvoDll3::EsitoPtr;
using PraticaPtr = std::shared_ptr<newZelvoDll3::Pratica>;

// ---- progress ---------------------------------------------------------------

// The progress bar of the validation window and its percentage label.
struct BarraProgresso {
    ui::ProgressBar* progressBar = nullptr;
    ui::Label* lblProgresso = nullptr;
};

// ---- module state -----------------------------------------------------------

struct StatoValidazione {
    // The report under construction: every element of it is created here.
    xml::Document xmlValidazione;
    // True during a whole-filing run, False during a single-form run.
    bool validazioneCompleta = false;
    // The report file the viewer shows (set before it opens).
    QString percorsoRapporto;
    // The progress bar of the validation window while it runs a validation.
    BarraProgresso* barraFinestra = nullptr;
    // A notice of the run that its caller shows ("Validazione della pratica
    // in corso"): hidden, like the progress window, once the checks are over
    // and before the outcome is offered.
    QPointer<QWidget> avvisoInCorso;
};
StatoValidazione& stato();

// The filing a run validates and what the run keeps for it. Every entry point
// of the engine opens one; procedures called outside a run (tests) open their
// own. Nested contexts take the outer one's place until they end.
class Contesto {
public:
    // mostraMessaggi: the run may show boxes; completa: a whole-filing run.
    Contesto(dao::DatabasePtr db, long idPratica, bool completa, bool mostraMessaggi);
    ~Contesto();
    Contesto(const Contesto&) = delete;
    Contesto& operator=(const Contesto&) = delete;

    dao::DatabasePtr db;
    long idPratica = 0;
    bool mostraMessaggi = false;
    // The legal form of the validated filing (its FormaGiuridicaImpresa).
    QString formaGiuridica;
    // The legal-form table's action per coordinate (panel, field) for that
    // legal form, by form code; read once per form code.
    QHash<QString, QHash<std::pair<long, long>, QString>> azioniFormaGiuridica;
    // The last form code asked for and its actions (a shared copy): the
    // fields of a form ask for the same code one after the other.
    QString ultimoCodiceAzioni;
    QHash<std::pair<long, long>, QString> ultimeAzioni;
    bool ultimeAzioniLette = false;
    // The panels of the base form that the run found coded (RIQUADRI_X_PRATICA):
    // form code and panel title; written at the end of a whole-filing run only.
    QList<QPair<QString, QString>> riquadriPratica;
    // The file names of the summary's documents (MODULO_RP.Val_nomefile) that
    // the run refreshes: the summary's key and, by IDInterno, the new name.
    // Written when the run ends, with its other writes (scriviNomiFileRiepilogo);
    // until then the run's reads of those rows see them as written.
    long idRiepilogo = 0;
    QHash<long, QString> nomiFileRiepilogo;

    // What the run reads once (Memoria.cpp): the rule tables, the schema's
    // names and keys, the coded panels, and the data rows of the rule-table
    // pass (forgotten when the run writes a form's rows).
    // Outside runs (the reserve context) only the database is used.
    struct Memoria;
    Memoria& memoria();

private:
    std::shared_ptr<Memoria> memoria_;
    friend Contesto& contesto();
    struct Riserva {};
    Contesto(Riserva, dao::DatabasePtr db, long idPratica);
    void leggiFormaGiuridica();
    Contesto* precedente_ = nullptr;
    bool registrato_ = false;
};
// The context of the run in progress; outside any run one on globali().dbZelvo
// and idPraticaCorrente, silent, kept until either changes (what it
// remembers too: callers outside a run open a Contesto of their own).
Contesto& contesto();
// The legal form of the filing idPratica: during a run, for the run's own
// filing on its database, the one read when the run opened; else read now.
QString formaGiuridicaDi(const dao::Database& db, long idPratica);

// ---- progress steps -------------------------------------------------------------

// One step: Value + 1 (held at Max), the label the rounded percentage + "%".
void AvanzaProgresso(BarraProgresso* barra);

// ---- the rule rows ----------------------------------------------------------

// One row of Ctr_Detail, as the walk reads it.
struct Regola {
    QString CodiceControllo;
    QString Coord_X;
    long Coord_Y = 0;
    long Coord_Z = 0;
    long Orderkey = 0;
    QString NomeCampo;
    bool nomeCampoNullo = false;
    QString Tabella;
    QString AzioneControllo;
    long AzioneAlternativa = 0;
    QString AzioneC;
    QString controlloValore;
    QString Descrizione_Campo;
    QString Descrizione_Sottoriquadro;
};
// Rule rows kept elsewhere (the run's memory, which holds each row once), in
// an order of their own: a rule set, a form code's rows, a panel's. Rows are
// added by reference and must outlive the list.
class Regole {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Regola;
        using difference_type = std::ptrdiff_t;
        using pointer = const Regola*;
        using reference = const Regola&;
        const_iterator() = default;
        explicit const_iterator(std::vector<const Regola*>::const_iterator i) : i_(i) {}
        const Regola& operator*() const { return **i_; }
        const Regola* operator->() const { return *i_; }
        const_iterator& operator++() { ++i_; return *this; }
        const_iterator operator++(int) { return const_iterator(i_++); }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }
        bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

    private:
        std::vector<const Regola*>::const_iterator i_;
    };
    const_iterator begin() const { return const_iterator(righe_.cbegin()); }
    const_iterator end() const { return const_iterator(righe_.cend()); }
    size_t size() const { return righe_.size(); }
    bool empty() const { return righe_.empty(); }
    const Regola& operator[](size_t i) const { return *righe_[i]; }
    const Regola& at(size_t i) const { return *righe_.at(i); }
    void reserve(size_t n) { righe_.reserve(n); }
    void push_back(const Regola& r) {
        righe_.push_back(&r);
        coordinate_.clear();
    }
    // Orders the rows by prima (a strict weak order), keeping equal rows as they are.
    template <typename Prima>
    void ordinaStabile(Prima prima) {
        std::stable_sort(righe_.begin(), righe_.end(), [&](const Regola* a, const Regola* b) { return prima(*a, *b); });
        coordinate_.clear();
    }
    // The position of the first row at panel y and field z from da on, size()
    // when none is. The rows' coordinates are kept side by side at the first
    // search, so that a search reads them and not each row.
    size_t trova(long y, long z, size_t da = 0) const;

private:
    std::vector<const Regola*> righe_;
    mutable std::vector<std::pair<long, long>> coordinate_;  // Coord_Y and Coord_Z of each row, or empty
};

// a and b equal without regard to case, as QString::compare with
// Qt::CaseInsensitive tells: ASCII texts are told without it.
bool ugualiSenzaMaiuscole(const QString& a, const QString& b);

// The current row of a Ctr_Detail recordset (columns it lacks read as empty).
Regola regolaDa(dao::Recordset& rs);

// ---- what a run reads once -------------------------------------------------------

// The rows of a rule set, in the table's order.
const Regole& regoleDi(const QString& codiceControllo);
// The rows of a rule set on panel y (Coord_Y), in the set's order.
const Regole& regoleDelRiquadro(const QString& codiceControllo, long y);
// Those of form code x (compared without case), by Orderkey then Coord_Z.
const Regole& regoleDelRiquadro(const QString& codiceControllo, const QString& x, long y);
// Reads the rows of a form's rule set and of its form code in one query.
void caricaRegole(const QString& codiceControllo, const QString& x);
// For a run that reads ahead: the query of the form codes of the filing (its
// id the parameter) by which the rows by form code are read, and the reads
// by which the forms' rule sets (their codes in the forms' order) are read.
QString sqlCodiciPratica();
void lettureRegole(const QStringList& insiemi, std::vector<std::pair<QString, dao::Params>>& letture);
// The rows of Ctr_Detail of a form code in every rule set, in the table's order.
const Regole& regoleDelModulo(const QString& x);
// The first of these with that panel and field; nullptr when none.
const Regola* regolaCoordinata(const QString& x, long y, long z);
// A snapshot of the data rows of the query (the run's copy: a cursor of its own).
dao::RecordsetPtr righeDati(const QString& sql, const dao::Params& parametri);
// Gives back a cursor of righeDati or righeChiave that the caller is done
// with: the next call for the same rows takes it again, at its first row,
// instead of making another. Any other recordset is closed. Resets righe.
void restituisciRighe(dao::RecordsetPtr& righe);
// "SELECT * FROM [tabella] WHERE [colonna] = valore ORDER BY [primary key]":
// the rows of a table for one key, as the walks and the look-ups read them.
dao::RecordsetPtr righeChiave(const QString& tabella, const QString& colonna, const vb::Variant& valore);
// The first of those rows, read in place (nullptr when there is none): the
// run's own copy, which nobody moves; valid until the rows are forgotten.
dao::Recordset* primaRiga(const QString& sql, const dao::Params& parametri);
dao::Recordset* primaRigaChiave(const QString& tabella, const QString& colonna, const vb::Variant& valore);
// Forgets the data rows read so far (the run has written some).
void dimenticaRighe();
// A column of the current row of a data recordset as the run sees it: the
// stored value, but for a summary's file name that the run refreshes (see
// Contesto::nomiFileRiepilogo); as read, and as commonDB::ConvertiValoreCampo
// gives it. campoCompilato: neither "boolFalse" nor blank.
vb::Variant valoreInRiga(dao::Recordset& riga, const QString& colonna);
// The same for campo, riga's column of that name, already looked up.
vb::Variant valoreInRiga(dao::Recordset& riga, dao::Field& campo, const QString& colonna);
QString valoreConvertitoInRiga(dao::Recordset& riga, const QString& colonna);
// riga.fields(colonna) for a row of one table (whose columns have distinct
// names), found first at the position after the column found last.
dao::Field& campoInRiga(dao::Recordset& riga, const QString& colonna);
bool campoCompilatoInRiga(dao::Recordset& riga, const QString& colonna);
// Writes the file names the run refreshed (each row by its key) and forgets
// them: inside the caller's transaction, whose held writes they join.
void scriviNomiFileRiepilogo(dao::Database& d);
// commonDB's LeggiChiavePrimaria and LeggiNomeID, read once per table.
QString chiavePrimaria(const QString& tabella);
QString nomeID(const QString& tabella, const QString& x, bool mostraMessaggi);
// A table or column checked against the schema, bracketed for SQL (3265 when
// missing), and a column's DAO type.
QString sqlTabella(const QString& tabella);
QString sqlColonna(const QString& tabella, const QString& colonna);
// The query by which righeChiave and primaRigaChiave read a table's rows
// for one value of a column (3265 for a table or column the schema lacks).
QString sqlChiave(const QString& tabella, const QString& colonna);
// The catalogue's row of a form code (CODIFICA_MODULO: Modello, Descrizione,
// NomeTabella, NomeCampoChiave), read once per run as primaRiga reads it
// (nullptr when the code is not catalogued), and its query (the code its
// parameter).
dao::Recordset* catalogoModulo(const QString& x);
QString sqlCatalogoModulo();
// The form's table in the catalogue (NomeTabella of CODIFICA_MODULO), "" when none.
QString tabellaModulo(const QString& x);
// A panel of the form code has a coding in XMLCodifica.
bool riquadroCodificato(const QString& x, long y);
// For a run that reads ahead, with the form code as their one parameter: the
// query of riquadroCodificato, and that of the legal-form overrides of the
// field actions.
QString sqlRiquadriCodificati();
QString sqlAzioniFormaGiuridica();
// The filing's summary form (RP), its id the parameter; the rows of the
// summary, as the walks read them, and its documents that name a deed, as
// the deed check reads them (the summary form's key their parameter).
QString sqlModuloRiepilogo();
QString sqlRigheRiepilogo();
QString sqlDocumentiRiepilogo();
// The queries (and their parameters) by which the walks read the rows of the
// form's child tables that hang off its key (chiaveModulo), as they read them.
void lettureTabelleModulo(const QString& x, long chiaveModulo, std::vector<std::pair<QString, dao::Params>>& letture);
// The run's rule-function object (its database and filing set by the caller).
newZelvoDll3::Scripting& funzioniRegole();

// ---- whole filing (run, report, snapshots) ------------------------------------

// The entry of a whole-filing validation: validates, sets the state (40 for OK
// and warnings, 30 otherwise; proceed becomes False on errors), and with
// messages asks (interactive) whether to see the report and shows it in the
// viewer, whose answer becomes proceed. True for OK and warnings. Traps its
// errors (result False).
bool PraticaValida(const PraticaPtr& pratica, bool interattivo, bool& procedi, bool mostraMessaggi);

// Validates the filing into the report file of cartellaRapporto (it must
// exist) and rewrites the filing's snapshot rows (riquadri_X_Xml and
// RIQUADRI_X_PRATICA, in one transaction once the report is saved); changes
// no state. barra may be null. Traps its errors: the outcome folded with
// False, the earlier report and snapshot rows left as they were.
EsitoPtr ValidazionePratica(const dao::DatabasePtr& db, const PraticaPtr& pratica, const QString& cartellaRapporto,
                            bool mostraMessaggi, BarraProgresso* barra);

// ValidazionePratica for a caller that holds the filing as an automation
// object (the help window's report): a filing of the automation library is
// validated as it is, any other object is read again by its Id. The outcome
// as an automation object; an object without a filing's Id is refused with
// 13 (a caller's fault, not trapped).
com::ObjectPtr ValidazioneOggettoPratica(const dao::DatabasePtr& db, const com::ObjectPtr& pratica,
                                         const QString& cartellaRapporto, bool mostraMessaggi);

// Deletes the filing's snapshot rows (both tables); traps its errors.
void EliminaRiquadriXML(const dao::DatabasePtr& db, long idPratica, bool mostraMessaggi);

// Every deed of the summary of documents must appear among the deeds of the
// forms that carry deeds: an atto element under pratica for each missing one.
// False when it added one or the filing has no summary form. Errors reach the
// caller.
bool ControlloAttiRiepilogo(const dao::DatabasePtr& db, long idPratica, xml::Document& documento,
                            xml::Node elementoPratica, bool mostraMessaggi);

// The single-form validation after a save: a report of the filing that holds
// this form alone (its modulo without valido) plus the cross-form checks over
// it, written over the filing's report file; no state, no snapshot rows. A
// form row not found shows "Questo modulo non risulta validabile." and writes
// nothing. Errors of the database and of the save reach the caller.
void ValidazioneImmediataModulo(const dao::DatabasePtr& db, long idPratica, long idModulo, const QString& codiceModulo,
                                const ListaRiquadri& riquadri);

// ---- one form -------------------------------------------------------------

// The form key of a MODULI_X_PRATICHE row: ID_SottoModulo for a sub-form
// (IDPadreModPrat > 0), else IDModulo.
long LeggiChiaveModulo(dao::Recordset& modulo);
// The query of LeggiRiquadriModulo: the panel states of a form of a filing
// (IDPratica, IDModulo, CodiceModulo).
QString sqlRiquadriModulo();

// Validates the form of the current row into elementoModulo, panel by panel;
// riquadri collects "@" + the number of each validated panel that has a
// coding in XMLCodifica. False when a reported panel failed or the form has
// no rule set. Traps its errors (result False, what was written stays).
bool ValidazioneModulo(const dao::DatabasePtr& db, long idPratica, dao::Recordset& modulo, xml::Node elementoModulo,
                       QString& riquadri, bool mostraMessaggi, const ListaRiquadri& lista, BarraProgresso* barra);

bool RiquadroDaCompilare(int riquadro, const ListaRiquadri& lista);
bool RiquadroVietato(int riquadro, const ListaRiquadri& lista);

// The panel states of a form instance (RIQUADRI_X_MODULO), created first when
// it has none. Errors reach the caller.
ListaRiquadri LeggiRiquadriModulo(long idPratica, long idModulo, const QString& codiceModulo);

// ---- one panel ------------------------------------------------------------

// Walks the element rules of a filled panel over the form's row and the
// occurrence rows of its child tables (two levels), writing sottoriquadro,
// occorrenza and campo elements under elementoRiquadro. Traps its errors.
bool ValidazioneRiquadro(const dao::DatabasePtr& db, const QString& codiceControllo, long chiaveModulo, long riquadro,
                         xml::Node elementoRiquadro, bool mostraMessaggi, BarraProgresso* barra);

// The rows that RiquadroVuoto reads of the form whose key is chiaveModulo
// for those panels, on a server read together ahead (rows of a child's
// child, which depend on their parent's, are read as the walk meets them).
void LeggiRiquadriInAnticipo(const dao::DatabasePtr& db, const QString& codiceControllo, const QString& x,
                             const QList<long>& riquadri, long chiaveModulo);
// Its queries (SQL text and parameters), for a caller that reads them with
// others; none on a local file.
std::vector<std::pair<QString, dao::Params>> LettureRiquadriInAnticipo(const dao::DatabasePtr& db, const QString& codiceControllo,
                                                                    const QString& x, const QList<long>& riquadri,
                                                                    long chiaveModulo);
// True when no field of the panel named by coordinata (its "*"-parts 1 and 2:
// form code and panel number) holds a value for the form row chiaveModulo;
// titolo receives the panel's title when its row is read first. Traps its
// errors (answer False).
bool RiquadroVuoto(const dao::DatabasePtr& db, const QString& codiceControllo, const QString& coordinata,
                   long chiaveModulo, QString& titolo, bool mostraMessaggi);
// The same for the panel y of the form code x.
bool RiquadroVuoto(const dao::DatabasePtr& db, const QString& codiceControllo, const QString& x, long y, long chiaveModulo,
                   QString& titolo, bool mostraMessaggi);

// ---- one field --------------------------------------------------------------

// Judges one field rule against the data row (current, not moved) and writes
// its campo element under padre as its action says. True when it passed or
// nothing is written.
bool ValidazioneCampo(const dao::DatabasePtr& db, const Regola& regola, dao::Recordset& riga, xml::Node& padre,
                      bool mostraMessaggi, long chiaveModulo);
xml::Node CreaElementoCampo(const Regola& regola);
// Admitted characters (Windows-1252 codes): marks the element ("P5" on failure).
bool ControlloCaratteri(const QString& valore, xml::Node& elemento, bool imf, bool euid);
// Memo fields: at most 24000 characters ("P10").
bool ControlloLunghezza(const QString& valore, xml::Node& elemento);
// "SI" for "boolTrue", "NO" for "boolFalse", the value otherwise.
QString FormattaValore(const QString& valore);

// ---- rule and value lookup ---------------------------------------------------

// The field's action: the legal-form table's, else the rule's own, then the
// fixed overrides of forms S2, INT S and INT P; "?" after an error.
QString LeggiAzioneControllo(const Regola& regola, dao::Recordset& riga, bool mostraMessaggi);
// The legal-form table's action for the coordinate and the validated filing's
// legal form ("DI" without one), trimmed in capitals; "" when none.
QString ControlloPerFormaGiuridica(const QString& x, long y, long z, bool mostraMessaggi);
// The field's value text in the data row, a row of one table ("boolTrue"/"boolFalse", dates
// "dd/mm/yyyy", Null ""), with the special empties of INT S; tipo receives
// the column's DAO type. "" after an error, which is logged in
// EsitiValidazione\Errori.log (each entry kept).
QString LeggiValoreCampo(const Regola& regola, dao::Recordset& riga, bool mostraMessaggi, int& tipo);
// The value of the field a condition names (parti 1..3: form, panel, field)
// in the row of its table selected by the key; "NULL" when there is no row;
// "" after an error. descrizione receives the field's Descrizione_Campo.
QString ValoreCheCreaDipendenza(const dao::DatabasePtr& db, const QString& nomeChiave, long valoreChiave,
                                const QStringList& parti, QString& descrizione, bool mostraMessaggi, long numeroRiga);

// ---- dependency checks (conditions "k*X*Y*Z*v&...|...") ----------------------

// A condition text split once: its groups (joined by "|"), each a list of
// conditions (joined by "&"), each with its text and its "*"-parts.
struct Condizione {
    QString testo;
    QStringList parti;
};
using CondizioniDivise = QList<QList<Condizione>>;
// The text split, kept by the run for the next rule that has the same text
// (a shared copy).
CondizioniDivise condizioniDi(const QString& testo);
// The text's "*"-parts, kept by the run the same way.
QStringList partiDi(const QString& testo);

bool ControlloDipendenzaDaValore(const Regola& regola, const QString& valore, const QString& nomeChiave, long valoreChiave,
                                 QString& dipendenza, bool mostraMessaggi, long chiaveModulo, long numeroRiga);
bool ControlloAlternativaDipendenteDaValore(const dao::DatabasePtr& db, const Regola& regola, const QString& valore,
                                            const QString& nomeChiave, long valoreChiave, QString& dipendenza,
                                            bool mostraMessaggi);
// The sub-panel that opens at regole[indice] against its presence condition.
bool ControlloSottoriquadroDipendenteDaValore(const dao::DatabasePtr& db, const Regole& regole, size_t indice,
                                              const QString& nomeChiave, long valoreChiave, bool mostraMessaggi);
// Whether a field of the sub-panel that opens at regole[indice] holds a value.
bool SottoriquadroCompilato(const dao::DatabasePtr& db, const Regole& regole, size_t indice, const QString& nomeChiave,
                            long valoreChiave, bool mostraMessaggi);
// "A" exactly one member of the group filled, "AF" at most one, "M" at least one.
bool AlternativaCorretta(const dao::DatabasePtr& db, const Regola& regola, const QString& nomeChiave, long valoreChiave,
                         const QString& tipo, bool mostraMessaggi);

// ---- helpers shared by the engine's modules ----------------------------------

// QString::number(n); the texts of 0 to 1023 (the coordinates and types the
// report writes for each element) are made once and shared.
QString numeroCondiviso(long n);
// A part of a condition read as a whole number, as vb::val reads it (a text
// of digits alone, as coordinates are, is read here without it).
long numeroParte(const QString& parte);

// Whether an error says that the link with the database server died, or
// that the user gave up waiting for it: the run cannot go on reading what
// it checks, and ends with no outcome.
bool collegamentoPerso(const std::exception& e);
// The error box of the engine (only when mostra): critical, titled procedura,
// "Errore " + number + ": " + description. An error of collegamentoPerso is
// raised again instead, so that the run ends at the first.
void mostraErrore(const QString& procedura, const std::exception& e, bool mostra);
// Appends one entry to EsitiValidazione\Errori.log; a log that cannot be
// written is passed over.
void ScriviLogErrori(const QString& voce);
// The part of a path after its last backslash.
QString EstraiNomeFile(const QString& percorso);
// The report path of a filing code.
QString percorsoRapportoDi(const QString& codiceZelvo);

}  // namespace Validazione
