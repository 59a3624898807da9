#pragma once
// Tesko: small services of the data subsystem that several windows call:
// the fatal-error box, the filing header getters, the forced filing state,
// the registry copy into the filing header, fractions, the currency combo,
// the default of empty ownership fractions, the look-up of an open window by
// name, and the compaction of the main database.
//
// They work on the open main database (globali().dbZelvo) and trap nothing
// unless a procedure says so: a database error reaches the caller.

#include "platform/dao/Dao.h"
#include "platform/vb/Errore.h"

#include <QString>

#include <functional>

namespace ui {
class ComboBox;
}  // namespace ui

namespace Tesko {

// ---- the program's services these procedures call --------------------------

// How the main database is opened and closed, how the progress window is
// shown, and how the program ends. The program's start-up installs its own;
// empty members keep the defaults:
// - ApriBaseDati(mostra): opens globali().percorsoDB (the program folder's
//   "db\zelvo.mdb" when it is empty) with the installation's password into
//   dbZelvo; false when the file is missing or does not open.
// - ChiudiBaseDati(mostra): closes dbZelvo and the default workspace; with
//   mostra it records the clean close ("1" under [Percorsi] CLEAN of
//   "LIB\zelvonew.ini"). Errors are swallowed.
// - MostraAvanzamento(testo) / ChiudiAvanzamento(): the progress window; by
//   default nothing is shown.
// - TerminaProgramma(): ends the program at once, without unloading windows:
//   by default ChiudiBaseDati(true), then the process exits with code 1.
struct ServiziProgramma {
    std::function<bool(bool mostra)> ApriBaseDati;
    std::function<void(bool mostra)> ChiudiBaseDati;
    std::function<void(const QString& testo)> MostraAvanzamento;
    std::function<void()> ChiudiAvanzamento;
    std::function<void()> TerminaProgramma;
};

// Installs services (empty members: the defaults) and returns those in use
// before, so a test can put them back.
ServiziProgramma impostaServiziProgramma(ServiziProgramma servizi);
const ServiziProgramma& serviziProgramma();

// Raised by MostraErroreFatale when an installed TerminaProgramma returns
// (tests): the program would have ended there.
struct FineProgramma {};

// ---- fatal errors -----------------------------------------------------------

// The box (critical icon, title titolo, "ERRORE" when it is empty, which is
// also written back) with "Errore n." + number, "Descrizione: " + description
// and "L'applicazione sarà terminata!" on three lines; then TerminaProgramma.
// Never returns.
[[noreturn]] void MostraErroreFatale(const vb::Errore& errore, QString& titolo);

// ---- filing header ----------------------------------------------------------

// Writes Stato of the current filing (idPraticaCorrente) as given, without the
// filing object's state rules. No filing row: the box "Pratica non trovata!"
// titled "sub forzaStatoPratica".
void forzaStatoPratica(long stato);

// FormaGiuridica, PartitaIVA_CF and ImpresaSoggetto of the filing ("" when
// Null). No filing row: the box "Pratica non trovata!" titled "function " +
// the getter's name, and "0".
QString getFormaGiuridica(long IDPratica);
QString getCodFiscaleImpresa(long IDPratica);
QString getDenominazioneImpresa(long IDPratica);

// Copies the company's registry data into the filing's header row, and shows
// them in the loaded workbench window ("frm_4_GruppoModelliPratiche": its
// letturaDati property is raised meanwhile, its txt(0), txt(1), txtFormaG and,
// without saltaREA, txt(34) receive the texts, its cmb(4) the chamber when
// TABELLA_PRV has it). The REA number is copied only without saltaREA. A
// missing filing or company shows "Pratica non trovata!" / "Impresa non
// trovata!" titled "Sub allineaCambiamentiAnagraficiNellaPratica" and changes
// nothing.
void allineaCambiamentiAnagraficiNellaPratica(long IDImpresa, long IDPratica, bool saltaREA);

// ---- fractions and the currency combo ---------------------------------------

// Numerator divided by denominator of "n/d" (decimal comma; further pieces
// ignored). No "/": the box "Segno frazionario (/) non trovato" titled
// "Funzione CALCOLAFRAZIONE" and 0. A piece that is no number raises 13, a
// zero denominator 11 (6 for 0/0).
double CALCOLAFRAZIONE(const QString& frazione);
// The first two pieces of "n/d", as text. No "/": the same box titled
// "Funzione spezzaFrazione" and False.
bool spezzaFrazione(const QString& frazione, QString& numeratore, QString& denominatore);

// Fills the combo with "EURO [EU]" and the currencies of TABELLA_VAL by
// description ("DESCRIZIONE [CODICE]", the columns named by the caller) and
// selects the code (in capitals); an unknown code other than "EU" selects
// nothing and, with avvisa, shows "VALORE NON CORRETTO!" titled
// "Controllo VALORE".
void CaricaComboValuta(ui::ComboBox& combo, const QString& campoCodice, const QString& campoDescrizione,
                       const QString& codice, bool avvisa);

// On the current row of an updatable recordset: when both frazioneNumeratore
// and frazioneDenominatore are Null, sets both to 1 and saves the row. Traps
// its errors in an information box titled
// "Routine aggiustaNumeratoreDenominatoreFrazioni".
void aggiustaNumeratoreDenominatoreFrazioni(dao::Recordset& rs);

// The index among the loaded windows of the first one named nome (without
// regard to case); -1 when none is.
int CercaFormAperta(const QString& nome);

// ---- compaction -------------------------------------------------------------

// Purges the panel-state snapshots older than one month, closes the main
// database, compacts it and opens it again. In place (nomeCopia empty) the
// compacted copy is written beside the database as its name + ".nuovo",
// checked (the engine's integrity check, every table's row count) and made
// durable, and only then takes the database's place; the previous file stays
// as its name + ".bak" until the next compaction. A stop at any moment leaves
// a whole database. With nomeCopia the checked copy goes into that file beside
// the database, which is left as it was. True when compacted and open again. A
// database open elsewhere is put off ("La base dati non è accessibile in
// modalità esclusiva."), an unknown format and a missing file are reported; a
// failed compaction leaves the database as it was. On a server the snapshots
// (rows of filings other workstations may hold) are purged only once this
// workstation has the database alone; one put off purges nothing.
bool CompattaBaseDati(bool mostra, const QString& nomeCopia);
// Whether the last CompattaBaseDati was put off because the database was open
// elsewhere (another workstation on a server database) or its copy found no
// room on the disk ("Spazio su disco insufficiente nella cartella ..."): its
// result then only says that the database, as it was, is open again.
bool compattazioneRimandata();
// The copy an in-place compaction keeps beside the database (its name +
// ".bak"), as the user is shown it; "" when there is none.
QString copiaCompattazione();

// For tests: called with "copia", "riserva" and "sostituita" as a compaction
// in place reaches each step (empty: nothing is called).
void impostaPassiCompattazione(std::function<void(const char* passo)> passi);

// Run at the start, before the database is opened: puts back the last whole
// copy of a compaction that was stopped. A missing database with a ".bak"
// copy gets the copy back; a damaged database (3049, 3343) with a ".bak"
// copy that opens is set aside as its name + ".danneggiato" and the copy takes
// its place; the ".nuovo" work file of a stopped compaction is removed when no
// one else has the database open. The only whole copy is never deleted. Gives
// the one log line written (category "zelvo.basedati"), "" when nothing was
// found.
QString RecuperaBaseDati();

}  // namespace Tesko
