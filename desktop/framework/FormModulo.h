#pragma once
// FormModulo: the skeleton of every statutory form window, written once. A
// form window derives from it, creates its controls in its constructor with
// the layout kit (Impaginazione.h: one frame per panel, rows of caption and
// controls, tab pages that scroll), declares its tables, and writes only the
// handlers particular to it. It registers itself with the window factory in
// its family's Finestre<family>.cpp (RegistroFinestre.h).
//
// Tables a window fills in its constructor (or in CostruisciInfoControl,
// which runs at every load and then builds its lists afresh); the skeleton
// connects them once, at the first load, after the handlers the window set
// in its constructor (a handler set later replaces the skeleton's):
// - Identita: module code, kind, table and key column of the form row, help
//   page, origin code for the notes archive, window caption;
// - infoControl: the binding list of the form row (funzioniGUI.h);
// - griglie: one PannelloGriglia per grid panel (its grid, buttons, detail
//   frame, child table, the binding list of the detail and the grid columns
//   that fill the detail controls);
// - campiCodice: the code fields (a code box paired with a combo of a code
//   table);
// - ancore: the help anchors by tab;
// - pulsanteSvuota(riquadro, ...) creates the panel's "Svuota il riquadro"
//   button cmdCancellaRiquadro(riquadro); collegamentoNote(i, ..., box) the
//   "Importa Note" link lblNote(i) that appends a note to box;
// - schedePrincipali: the window's outer tab control, hidden while marks
//   are drawn;
// - comportamentiTesto, valoriNascosti, cancellabiliConTasto: the behaviours
//   of its controls (key filters, the clean-up of a box when it is left,
//   thousands, date boxes, hidden value boxes, Delete clearing:
//   ComportamentiControlli.h);
// - valoreProprio(box, value): a value the window puts into a bound box by
//   itself, which is no data of the user's for the panel flags;
// - indirizzi: the address blocks (BloccoIndirizzo.h);
// - sedeINPS: the INPS-office rule (RegolaSedeINPS below).
//
// Hooks for what varies between windows, each with the default most windows
// use: OpenForm(ArgomentiApertura) for a window that takes data when it
// opens; Identita::cancellazioni (the queued deletions before or after the
// form row, always in the save's transaction), ricaricaAzzeraCancellazioni,
// annullaMantieneCancellazioni; SalvaPerChiusura (what Yes on the closing
// question saves; SalvaSoloRiga for a window whose question saves the form
// row alone); ModificheDaSalvare (when the closing question is asked);
// ControlloChiusura (a check on "&Chiudi"), ConfermaChiusura (a question of
// a closing with nothing to save); Identita::tipoModulo (a window
// class over one form with a kind: one constructor argument); and
// Identita::senzaStatiRiquadri, the older variant without panel states.
//
// Load (Form_Load, when the window is shown), in this order: caption with
// " - Pratica: " and the filing's code, font Tahoma, "Validazione
// Immediata" ticked when the profile's setting is "S"; with
// caricamentoInCorso set: RiempiCombo and the code fields' lists; the panel
// list (CaricaStatiRiquadri); CostruisciInfoControl and the maximum lengths;
// the mandatory marks; the data (RicaricaModulo); the read-only switch ("La
// pratica non è modificabile!" + CR + "Eventuali modifiche nel modulo saranno
// ignorate.", before the mandatory marks with avvisoSolaLetturaPrima;
// Applica, Annulla, every grid button and "Svuota il riquadro" hidden, then
// SolaLettura); DopoCaricamento; the tab of the panel chosen
// in the workbench (after the window's own choice of a first tab). The main window shows "Controllo contestuale" and
// "&Validazione Pratica" and hides "&Colonne" while the window is open (the
// first two stay hidden for a read-only filing).
//
// RicaricaModulo: with caricamentoInCorso set, the form row (LeggiGUI, marked
// from the last report when "Validazione Immediata" is ticked), the panels'
// field flags, DopoLettura, then every grid (loaded, marked, browsing state;
// a row being added is given up); a detail laid over its grid is closed
// (dopoChiusuraDettaglio when it was open) and its frame and controls
// enabled, its Ok and cancel off; the tab marks; datiModificati False.
//
// "&Applica" (SalvaModulo): the clean-up of the boxes marked alSalvataggio,
// the address blocks' normalisation and municipality checks,
// ControlliSalvataggio (the window's own checks; False stops; a refusal is
// shown with funzioniGUI::avvisoControllo and its tab with mostraScheda),
// the rows still open in the grid panels are confirmed (a new row that holds
// only what "Aggiungi" preset is left alone; before the checks
// with Identita::righePrimaDeiControlli; or, with
// Identita::righeNellaTransazione, checked now and written first in the
// transaction); then ONE transaction holds the form row (SalvaGUI), the
// queued grid deletions (before or after the row, as Identita::cancellazioni
// says; fail-on-error, values bound) and the window's own ScrittureCollegate.
// Boxes raised inside it are held back (MessaggiTrattenuti.h) and shown
// after it ends. A refused row write ("Errore di salvataggio", shown after
// the rollback) or an error rolls everything back and keeps the queue and
// datiModificati (an error then reaches the command). After the commit:
// ScrittureCollegateConfermate, the form validated when "Validazione
// Immediata" is ticked (the validation entry point), everything read again;
// a link lost there leaves the window saved (Applica off) and says that the
// data were saved but could not be read back. A commit whose answer was
// lost is told as the data layer settles it: done, or not done (the
// window still to be saved), or not known yet, said in words; the window
// then follows the server's answer when it comes (see inSospeso_), and a
// save asked before that asks the server first.
// A SalvaModulo called while one runs (a row's dopoOk that saves the form
// while the save confirms that row) does nothing and answers false.
// "A&nnulla": open grid rows dropped, everything read again, queued
// deletions discarded (kept with annullaMantieneCancellazioni). "&Chiudi",
// when ControlloChiusura agrees, stores the panel states (SalvaStatiRiquadri:
// every panel examined, its data flags as last read) and then unloads the
// window, so they are stored also when the closing question then keeps it
// open; the close box, Esc and the end of the program unload it without
// storing them. Nothing is stored for a filing that is gone ("Pratica non
// trovata!", the window closes). Every closing but a read-only window's asks,
// while ModificheDaSalvare, the window's closing question (by default "Vuoi
// salvare i dati modificati?"; Yes runs SalvaPerChiusura and stays open when
// it answers false, No closes, Cancel stays), and otherwise
// ConfermaChiusura. In network mode the closing first asks whether the
// filing can still be written here (dati::statoRiserva): one that another
// workstation holds (it took it from this one) closes asking nothing and
// storing nothing, panel states included; when the server does not answer,
// no panel state is stored and the question's default is Cancel. When the
// window does close idModuloCorrente becomes 0 and the workbench is asked to
// refresh.
//
// Every change of a bound control, grid detail control or code box outside
// caricamentoInCorso marks the window modified (datiModificati, Applica and
// Annulla enabled); a change in a grid's detail puts that grid into row
// editing, a key that leaves a detail's option unchosen (Delete) included.
// The skeleton adds these reactions after the handlers the window set in its
// constructor.
//
// Grid panels (their four buttons, "Apri dettaglio" and the grid's
// SelChange are the skeleton's; see PannelloGriglia for the callbacks):
// Aggiungi starts a row (refused at massimoRighe rows not marked deleted,
// or at massimoRighe rows marked or not with contaEliminate), Salva stores it
// at once in a transaction of its own (the grid is read again, so a new row
// counts at once and deleted marks stay), Annulla drops the edit, Cancella
// asks and queues the deletion until "&Applica" (the row shows "X"; at once
// in the older variant). Only a deletion that was made marks the window
// modified: a refused one, or one with no row, changes nothing.
//
// Read-only (praticaNonModificabile): Applica, Annulla, every add, delete,
// Ok, cancel and detail button of every grid panel and every "Svuota il
// riquadro" are hidden, then SolaLettura for the window's own extras.
//
// A window whose filing no longer exists (removed meanwhile) says so when it
// is activated and on "&Applica" or "A&nnulla" ("Pratica non trovata!") and
// closes; closing it then asks nothing and stores no panel states.
//
// Errors of the commands are reported with the procedure's name (Errori.h);
// errors of the load reach the code that shows the window.

#include "core/common/Errori.h"
#include "core/common/commonFlexGrid.h"
#include "core/data/RiservaPratica.h"
#include "desktop/framework/ArgomentiApertura.h"
#include "desktop/framework/BloccoIndirizzo.h"
#include "desktop/framework/ComportamentiControlli.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/framework/funzioniGUIGriglie.h"
#include "platform/ui/Ui.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

// Runs a command of a form window: an error it raises is reported with the
// procedure's name (segnalaErrore), the mouse pointer put back first.
template <class F>
void comandoModulo(const char* procedura, F f) {
    try {
        f();
    } catch (const vb::Errore& e) {
        ui::setScreenMousePointer(ui::vbDefault);
        segnalaErrore(QString::fromLatin1(procedura), e);
    } catch (const std::exception& e) {
        ui::setScreenMousePointer(ui::vbDefault);
        segnalaErrore(QString::fromLatin1(procedura), e);
    }
}

// One grid panel of a form window.
struct PannelloGriglia {
    int riquadro = 0;
    ui::FlexGrid* griglia = nullptr;
    PulsantiGriglia pulsanti;
    ui::Frame* dettaglio = nullptr;
    // The child table: its rows belong to the form row through campoPadre;
    // campoChiave is its key, shown in grid column 1. A panel whose rows are
    // kept in the form's own table names that table, the form's key as
    // campoPadre and the row number within the form as campoChiave: a new
    // row takes the next number of its form row.
    QString tabella;
    QString campoPadre;
    QString campoChiave;
    // A further condition on the rows shown ("altraCarica = 0"): a table that
    // holds the rows of two panels.
    QString condizione;
    // The columns shown after the key ("" all of them, key first), their
    // titles and the title indexes to hide.
    QString colonne;
    QStringList intestazioni;
    QList<long> colonneNascoste;
    // The detail controls bound to the child row; the skeleton adds the
    // binding of campoPadre itself.
    ListaInfoControlli infoControl;
    // The detail controls that show the grid's columns (FG_LeggiRiga).
    QList<commonFlexGrid::ColonnaGriglia> colonneDettaglio;
    int massimoRighe = 0;  // 0: no limit
    // The icon of the limit's message (0: none).
    int iconaLimite = 0;
    // Rows marked deleted count toward the limit until the save deletes
    // them (S1's grids); the others count the rows not marked deleted.
    bool contaEliminate = false;
    int campoZ = 0;        // the field whose outcome marks a row (0: the whole row)
    ui::FlexGrid* secondaGriglia = nullptr;

    // ---- Callbacks and variants (all optional) -------------------------------
    // Before a row is written (Ok, or the save confirming an open row): false
    // keeps the row open and stops a save (the check shows its own message).
    std::function<bool()> controlloRiga;
    // After a row was written and the grid read again.
    std::function<void()> dopoOk;
    // After "Aggiungi" started a row, outside the loading flag: preset values
    // of the new row (a change made here opens the row for editing). A new
    // row that still holds only what was preset is neither checked nor
    // written by "&Applica": the user has entered nothing in it.
    std::function<void()> presetAggiungi;
    // The panel is validated (ValidaRiquadroGriglia) after a row's Ok and
    // after a deletion.
    bool validaDopoOk = false;
    // With "Validazione Immediata" ticked, the panel is validated after a
    // row's Ok (a deletion validates nothing).
    bool validaDopoOkSeImmediata = false;
    // Detail controls whose change starts the row's editing (its buttons
    // switch) while the grid stays enabled, so another row can be chosen.
    QList<ui::Control*> grigliaAttiva;
    // A row chosen leaves the panel's cancel enabled (by default it is
    // disabled until the row is edited).
    bool annullaAllaScelta = false;
    // The window has no Ok/cancel for the rows: the two buttons stay hidden
    // and an open row is confirmed by "&Applica".
    bool senzaConferma = false;
    // The detail is a frame laid over the grid: hidden while browsing, shown
    // and raised from "Aggiungi" or "Apri dettaglio" (apriDettaglio: the
    // current row, in mode 2) until Ok or cancel closes it; its controls stay
    // enabled when the grid is loaded.
    bool dettaglioSovrapposto = false;
    ui::CommandButton* apriDettaglio = nullptr;
    // After the overlaid detail closed (Ok or cancel).
    std::function<void()> dopoChiusuraDettaglio;

    // Kept by the skeleton.
    long modalita = 0;  // 0 none, 1 new row, 2 row stored
    ui::TextBox* chiavePadre = nullptr;
    QStringList valoriAggiunta;  // the detail as "Aggiungi" left it
};

// One code field: a code box paired with a combo listing a code table
// (CODICE, DESCRIZIONE) as "DESCRIPTION [CODE]".
struct CampoCodice {
    ui::TextBox* codice = nullptr;
    ui::ComboBox* combo = nullptr;
    QString tabella;
    bool rigaVuota = true;              // the list starts with an empty item
    // The list refilled by a look-up starts with an empty item (unset: as
    // rigaVuota, which then says what the list opens with).
    std::optional<bool> rigaVuotaRicerca;
    int quietoDa = 0, quietoA = 0;      // lengths looked up without a message (0, 0: none)
    int strettoDa = 1, strettoA = 0;    // lengths looked up with "VALORE NON CORRETTO!" (A 0: no bound)
    std::function<void(int&)> filtro;   // key filter of the code box
    // A looked-up code the table lacks ("VALORE NON CORRETTO!") empties the
    // box at once; false: the text stays until the box is left (codes of any
    // length, looked up at every key).
    bool svuotaSeAssente = true;
    // Leaving the box with a wrong code shows messaggio (icona, titolo),
    // empties it and gives the focus back unless it went to an empty field.
    // A code is wrong when it is shorter than strettoDa and not in the quiet
    // range (segnalaCorto), or has an unselected combo; with
    // segnalaVuotoScelto also when it is empty with an item chosen.
    QString messaggio;
    QString titolo;
    int icona = ui::vbInformation;
    bool segnalaCorto = true;
    bool segnalaVuotoScelto = false;
    // The focus comes back to the box after a wrong code whatever control
    // got it (not only one holding a value).
    bool fuocoSempre = false;
    // The field's own search button: leaving the box by clicking it checks
    // nothing, so the search gets the part of a code the user typed.
    ui::CommandButton* cerca = nullptr;
    // Who marks the window modified outside loading: a change of the box (the
    // default); that and a choice in the combo, the item already shown
    // included (casellaEScelta); only a choice in the combo, also the one a
    // look-up makes, the box's change then enabling "&Applica" and "A&nnulla"
    // alone (soloScelta).
    enum class Modifica { casella, casellaEScelta, soloScelta };
    Modifica modifica = Modifica::casella;
    int griglia = -1;  // the index in griglie of the grid whose row the box edits
    // The row of this code first in the list the window opens with, every
    // other row after it ("": the table's order); a lookup refills as usual.
    QString codiceInTesta;
    // A query over the code table in place of tabella: the list holds only
    // its rows, in its order, their descriptions as stored ("": the table).
    QString query;
};

// A help anchor: shown while the tab control has that tab in front and is on
// screen; the last such entry of the table wins.
struct AncoraAiuto {
    ui::SSTab* schede = nullptr;
    int scheda = 0;
    QString ancora;  // "#SedeLegale"; "" the page alone
};

// The INPS-office rule: the chamber of commerce of the filing, read at load
// from column campo of tabella (the form's own table: the form row;
// "PRATICHE": the filing), trimmed and in capitals, equal to "RM" enables the
// office's code box and combo, any other value disables them. When the
// window binds that column to a text box, every change of the box gates the
// pair again, also while loading, once the box holds a whole code (its code
// field's combo shows that code; a plain box holds two characters): "RM"
// enables the pair, another chamber disables it and, outside loading,
// empties the office's box. An empty or partial chamber leaves the pair as
// it was.
struct RegolaSedeINPS {
    ui::Control* casella = nullptr;
    ui::Control* combo = nullptr;
    QString tabella;
    QString campo;
};

// One queued deletion of a grid row: DELETE FROM tabella WHERE campoChiave =
// chiave AND campoPadre = padre, both values bound; run in fail-on-error mode
// inside the save's transaction.
struct CancellazioneInSospeso {
    QString tabella;
    QString campoChiave;
    long chiave = 0;
    QString campoPadre;
    long padre = 0;
};

class FormModulo : public ui::Form {
public:
    // When the queued deletions run within the save's transaction.
    enum class OrdineCancellazioni { dopoLaRiga, primaDellaRiga };

    struct Identita {
        QString didascalia;      // "(11) Modulo S1"
        QString codiceModulo;    // "2"
        int tipoModulo = 0;      // TipoMod: the kind of a window over one form with kinds (1, 2, 3), else 0
        bool sottoModulo = false;
        QString tabella;         // "MODULO_S1"
        QString campoChiave;     // "IDMODULO_S1"
        QString paginaAiuto;     // "MODULO-S1.htm"
        QString origineNote;     // "S1"
        // A note chosen whose archive row has gone marks the window changed
        // all the same (by default it changes nothing).
        bool notaMancanteModifica = false;
        // The question of a closing with unsaved changes (Yes, No, Cancel).
        QString domandaChiusura = QStringLiteral("Vuoi salvare i dati modificati?");
        OrdineCancellazioni cancellazioni = OrdineCancellazioni::dopoLaRiga;
        // A reload drops the queued deletions (the rows come back).
        bool ricaricaAzzeraCancellazioni = false;
        // "A&nnulla" keeps the queued deletions.
        bool annullaMantieneCancellazioni = false;
        // The older variant of a window: no panel states (none read, none
        // stored, no tab chosen by panel), no immediate validation (the box
        // hidden and unticked), no panel clearing, no notes links, grid
        // deletions run at once.
        bool senzaStatiRiquadri = false;
        // The names of "&Applica", "A&nnulla" and "&Chiudi" as the window's
        // rules and tests find them.
        QString nomeApplica = QStringLiteral("cmd_Salva");
        QString nomeAnnulla = QStringLiteral("cmd_Annulla");
        QString nomeChiudi = QStringLiteral("cmd_Chiudi");
        // The box after a refused write of the form row ("Errore di
        // salvataggio"); false for a window whose binding's own notices say
        // enough.
        bool avvisoErroreSalvataggio = true;
        // The icon of "Valore data errato!" (0: none).
        int iconaDataErrata = ui::vbCritical;
        // "&Applica" writes the rows still open in the grid panels in its
        // transaction, before the queued deletions and the form row, in
        // place of confirming each at once: their controlloRiga run before
        // the transaction opens (false stops the save), an open row whose
        // detail holds nothing visible is left open, a refused row write
        // rolls the whole save back (the rows stay open as they were) and
        // the reload after the commit shows the rows written (dopoOk and
        // validaDopoOk are not run).
        bool righeNellaTransazione = false;
        // Clearing a panel clears its field-data flag also when the panel is
        // not to be filled (by default only for a panel to be filled).
        bool svuotaAzzeraSempre = false;
        // A read-only filing's notice comes before the data are read (by
        // default once they are shown).
        bool avvisoSolaLetturaPrima = false;
        // "&Applica" confirms the rows still open in the grid panels before
        // the address blocks' checks and the window's own checks (by default
        // after them).
        bool righePrimaDeiControlli = false;
        // The title of the question before a grid row is deleted.
        QString titoloCancellazioneRiga = QStringLiteral("Cancellazione occorrenza");
    };

    ~FormModulo() override;

    // Shows the window, not modal.
    void OpenForm();
    // Shows the window for the data it is opened with (the window factory's
    // entry). The default keeps them in argomentiApertura and shows the
    // window; a window that takes data overrides it (and then brings
    // OpenForm() into view with a using-declaration).
    virtual void OpenForm(const ArgomentiApertura& argomenti);
    // The help page of the tab in front.
    QString FileHelp() const;
    // Opens FileHelp in the help viewer (its entry point).
    void MostraAiuto();

    // "&Applica": true when the form row was written.
    bool SalvaModulo();
    // A SalvaModulo is running (its checks, the rows it confirms, its writes).
    bool salvataggioInCorso() const { return salvataggioInCorso_; }
    void RicaricaModulo();

    void cmd_Salva_Click();
    void cmd_Annulla_Click();
    void cmd_Chiudi_Click();
    void cmdCancellaRiquadro_Click(int Index);
    void lblNote_Click(int Index);

    void AbilitaApplicaAnnulla();
    // datiModificati = True and the buttons follow.
    void ImpostaModificato();
    void AzzeraCancellazioniInSospeso();
    // Runs the queued deletions in one transaction and empties the queue;
    // an error rolls them back, keeps the queue and reaches the caller.
    bool EseguiCancellazioniInSospeso();

    // Grid commands of panel i of griglie (the buttons call them).
    void AggiungiRiga(int i);
    void SalvaRiga(int i);
    void AnnullaRiga(int i);
    void CancellaRiga(int i);
    void SelezionaRiga(int i);
    // "Apri dettaglio" of a panel with an overlaid detail: the current row.
    void ApriDettaglio(int i);
    // Panel i enters row editing as a change in its detail does (its Ok and
    // cancel enabled, its add and delete disabled, its grid disabled, the
    // window modified), for what the window handles itself and no control's
    // change reports: a key on an option that leaves it as it was. Nothing
    // while the window loads.
    void ModificaRiga(int i);

    // The date box rule: ControllaCaratteriData then CompletaData; a wrong
    // date shows "Valore data errato!", empties the box and gives the focus
    // back (riportaFuoco). A birth date (nascita) may not lie in the future
    // (CompletaData's own message, the box emptied). False when the date was
    // refused.
    bool ControllaData(ui::TextBox& casella, bool nascita = false);

    const Identita& identita() const { return identita_; }
    // The panels ticked or unticked in the workbench while the window is
    // open: their controls enabled or disabled, the tabs and the notice of
    // the unticked panels as the window's load makes them; what was typed
    // stays.
    void AggiornaRiquadriSpuntati();
    long idModulo = 0;
    bool datiModificati = false;
    bool caricamentoInCorso = false;
    QList<CancellazioneInSospeso> cancellazioniInSospeso;
    ArgomentiApertura argomentiApertura;

    ui::CommandButton* cmd_Salva;
    ui::CommandButton* cmd_Annulla;
    ui::CommandButton* cmd_Chiudi;
    ui::CheckBox* ChkValidazione;
    // Beside "Validazione Immediata": the panels not ticked in the filing's
    // panel list (their tabs hidden, their fields disabled) and where to
    // tick them; hidden when every panel the form offers is ticked.
    ui::Label* lblRiquadriNonSpuntati;
    ui::ControlArray<ui::CommandButton> cmdCancellaRiquadro{QStringLiteral("cmdCancellaRiquadro")};
    ui::ControlArray<ui::Label> lblNote{QStringLiteral("lblNote")};

    // Read-only views of the window's tables, for checks of the window
    // against its declarations (the binding list is built at load).
    const ListaInfoControlli& legamiModulo() const { return infoControl; }
    const std::deque<PannelloGriglia>& pannelliGriglia() const { return griglie; }
    const std::vector<AncoraAiuto>& ancoreAiuto() const { return ancore; }
    const std::vector<CampoCodice>& campiCodiceModulo() const { return campiCodice; }

protected:
    FormModulo(const QString& nome, const Identita& identita);

    // The row of "Validazione Immediata", "&Applica", "A&nnulla" and "&Chiudi",
    // under the note on the unticked panels, for the window's layout.
    QWidget* barraComandi() const { return barra_; }
    // Writes lblRiquadriNonSpuntati from the panel states read at load.
    void avvisoRiquadriNonSpuntati();
    // cmdCancellaRiquadro(riquadro), "Svuota il riquadro", in genitore.
    ui::CommandButton* pulsanteSvuota(int riquadro, QWidget* genitore);
    // lblNote(indice), "Importa Note", in genitore; the note goes into destinazione.
    ui::Label* collegamentoNote(int indice, QWidget* genitore, ui::TextBox* destinazione);

    // Declares the behaviour of a text box, or of the listed indices of a
    // control array of text boxes (ComportamentiControlli.h).
    ComportamentoTesto& comportamento(ui::TextBox* casella, FiltroTasti filtro,
                                      PuliziaUscita pulizia = PuliziaUscita::nessuna, bool migliaia = false);
    void comportamenti(ui::ControlArray<ui::TextBox>& array, std::initializer_list<int> indici, FiltroTasti filtro,
                       PuliziaUscita pulizia = PuliziaUscita::nessuna, bool migliaia = false);
    // c is cleared by Delete, and by altroTasto too when given (Space,
    // Backspace: the window's own keys).
    void cancellabile(ui::Control* c, int altroTasto = 0) {
        cancellabiliConTasto << c;
        if (altroTasto) altroTastoCancella.insert(c, altroTasto);
    }
    // Every element of the array (present now), as cancellabile.
    template <class T>
    void cancellabili(ui::ControlArray<T>& array, int altroTasto = 0) {
        for (T* c : array.items()) cancellabile(c, altroTasto);
    }
    // Gives the focus back to c after a refused value, unless the focus went
    // to a field that is still empty (the rule every window follows).
    void riportaFuoco(ui::Control& c);
    // Applies the state rule of the address blocks whose state box is stato
    // again (BloccoIndirizzo.h), whatever their panel: a window that enabled
    // a block's controls itself puts the rule back.
    void RegolaItalia(const ui::TextBox* stato);
    // The save's check of one address block (BloccoIndirizzo.h), for a window
    // that runs it among its own checks (the block's controlloAlSalvataggio
    // false); false after its message.
    bool controllaIndirizzo(const BloccoIndirizzo& b);
    // What controllaIndirizzo(b) reads of the places, added to letture.
    void lettureIndirizzo(const BloccoIndirizzo& b, std::vector<std::pair<QString, dao::Params>>& letture);

    // A value the window puts into a bound text box by itself (a default):
    // the box holding only that holds no data of the user's, so a panel
    // with nothing else is neither ticked nor compiled, and not filed. The
    // skeleton marks the box's binding after CostruisciInfoControl.
    void valoreProprio(ui::TextBox* casella, const QString& valore);

    ListaInfoControlli infoControl;
    std::deque<PannelloGriglia> griglie;
    std::vector<CampoCodice> campiCodice;
    std::vector<AncoraAiuto> ancore;
    std::vector<ComportamentoTesto> comportamentiTesto;
    std::vector<ValoreNascosto> valoriNascosti;
    QList<ui::Control*> cancellabiliConTasto;
    QHash<const ui::Control*, int> altroTastoCancella;
    std::vector<BloccoIndirizzo> indirizzi;
    RegolaSedeINPS sedeINPS;
    ui::SSTab* schedePrincipali = nullptr;

    // Steps the window adds (empty by default).
    virtual void RiempiCombo() {}
    virtual void CostruisciInfoControl() {}
    virtual void DopoLettura() {}
    virtual bool ControlliSalvataggio() { return true; }
    // What ControlliSalvataggio reads of the database when its checks pass,
    // read ahead with the rest of the save on a server (none by default).
    virtual void LettureControlliSalvataggio(std::vector<std::pair<QString, dao::Params>>& letture) { (void)letture; }
    // Writes of the window that go with a save of its form row: run in the
    // save's transaction, after the row and the queued deletions; the second
    // runs once that transaction is committed. No box may wait in the first
    // (a notice raised there is shown after the transaction).
    virtual void ScrittureCollegate() {}
    virtual void ScrittureCollegateConfermate() {}
    // The validation after a save that went through: by default, with
    // "Validazione Immediata" ticked, the validation entry point over the
    // window's panel list.
    virtual void ValidaDopoSalvataggio();
    virtual void DopoCaricamento() {}
    virtual void SolaLettura() {}
    // What Yes on the closing question saves: true lets the window close.
    virtual bool SalvaPerChiusura() { return SalvaModulo(); }
    // Whether the closing question is asked.
    virtual bool ModificheDaSalvare() const { return datiModificati; }
    // A check of "&Chiudi" before it writes anything: false keeps the window
    // open, nothing written (the other ways of closing run none).
    virtual bool ControlloChiusura() { return true; }
    // The last step of the closing question, in every closing of a window
    // that may change and has nothing to save: false keeps it open.
    virtual bool ConfermaChiusura() { return true; }
    // The first step of an unload that goes ahead: what the window leaves
    // behind goes here.
    virtual void AllaChiusura() {}
    // The form row alone, as a closing question's Yes saves it in the windows
    // whose question saves no more: the write of SalvaModulo (one
    // transaction with the queued deletions and ScrittureCollegate, boxes
    // held back, "Errore di salvataggio" when refused) without its clean-up,
    // checks, open rows, validation and reading again. True when written.
    bool SalvaSoloRiga();
    // The rows still open in the grid panels confirmed (or only checked, when
    // the transaction writes them), in the order of griglie, as the save does
    // after the window's checks: for a window whose checks store them part
    // way. False when one was refused: the save stops, that row and those
    // after it stay open as typed. The first primiSempre panels are all
    // tried, a refusal among them stopping only the panels after them.
    bool confermaRigheAperte(size_t primiSempre = 0);
    // The write of the form row inside the save's transaction; false rolls
    // the save back and shows "Errore di salvataggio" after it (unless
    // Identita::avvisoErroreSalvataggio is false). By default
    // SalvaGUI of infoControl (nothing to write for an empty list).
    virtual bool ScriviRigaModulo();
    // "A&nnulla": by default the open grid rows dropped, everything read
    // again, the queue dropped (unless annullaMantieneCancellazioni), the
    // window clean.
    virtual void AnnullaModifiche();
    // How an error that reaches a command of the skeleton is reported: by
    // default segnalaErrore (Errori.h) under the procedure's name.
    virtual void SegnalaErrore(const QString& procedura, const std::exception& e);
    // Runs f as a command of the window: an error is reported through
    // SegnalaErrore, the mouse pointer put back first.
    template <class F>
    void comando(const char* procedura, F f) {
        try {
            f();
        } catch (const std::exception& e) {
            ui::setScreenMousePointer(ui::vbDefault);
            SegnalaErrore(QString::fromLatin1(procedura), e);
        }
    }
    // After the marks were drawn: the hidden value boxes' and the address
    // blocks' marks are copied to the controls that show them. A window with
    // further such controls adds its own copies (calling this first).
    virtual void CopiaSegni();

private:
    void Form_Load();
    void avvisoSolaLettura();
    void Form_QueryUnload(bool& cancel, int unloadMode);
    void Form_Unload(bool& cancel);
    // What "&Chiudi" does before the window unloads: nothing for a filing
    // that is gone (the window closes at once), ControlloChiusura, then the
    // panel states (while the filing can be written here). True when the
    // window is to unload.
    bool preparaChiusura();
    // riserva_ as the closing finds it (read once per closing).
    void leggiRiserva();
    bool riservaLetta_ = false;
    void collegaEventi();
    void collegaCampoCodice(CampoCodice& campo);
    void codiceCambiato(CampoCodice& campo);
    void codiceLasciato(CampoCodice& campo);
    void caricaGriglia(PannelloGriglia& p, bool mantieniEliminate);
    // A change in p's detail: the row's buttons switch to editing and, unless
    // bloccaGriglia is false, the grid is disabled.
    void inModifica(PannelloGriglia& p, bool bloccaGriglia = true);
    // The values of p's detail controls, as the row would be written.
    QStringList valoriDettaglio(const PannelloGriglia& p) const;
    // A row still open in p that "&Applica" leaves alone: a new row holding
    // only what "Aggiungi" preset.
    bool soloPreimpostata(const PannelloGriglia& p) const;
    // A row still open in p that "&Applica" confirms (or writes).
    bool rigaDaConfermare(const PannelloGriglia& p) const;
    void chiudiDettaglio(PannelloGriglia& p);
    void scriviCancellazioni();
    bool scriviRigheAperte();
    bool scriviModulo();
    // A save that met the link with the server lost, with no commit in doubt:
    // nothing of it was kept, and what is in the window is still to be saved.
    static void avvisoNonSalvato(const vb::Errore& e);
    QString sqlGriglia(const PannelloGriglia& p) const;
    void menuPrincipale(bool moduloAperto);
    // At closing, the main window's menus of the window that comes back in
    // front: as they were before this window opened.
    void ripristinaMenuPrincipale();
    struct MenuPrima {
        bool salvati = false;
        bool validazionePratica = false;
        bool colonne = false;
    };
    MenuPrima menuPrima_;
    bool riquadroConDati(int riquadro) const;
    QList<QPair<ui::TextBox*, QString>> valoriPropri_;
    // The control behaviours and address blocks (FormModuloComportamenti.cpp).
    void collegaComportamenti();
    void collegaCancellabili();
    // The leave clean-up of a text box (not the date box's); the boxes marked
    // alSalvataggio get it again when the save starts.
    void pulisci(const ComportamentoTesto& regola);
    void pulisciAlSalvataggio();
    void collegaIndirizzi();
    bool riquadroDaCompilare(int riquadro) const;
    // The enabling of the state rule for one block.
    void regolaItalia(const BloccoIndirizzo& b);
    // The state rule of the blocks inside p's detail, once the detail's
    // controls were enabled all together.
    void regolaItaliaDettaglio(const PannelloGriglia& p);
    // After the form row was read: the state rule of the blocks outside the
    // grid details whose state is empty, which no change of the box has run
    // (an empty state counts as not Italy).
    void regolaStatiVuoti();
    // The block's municipality search; true when it searched.
    bool cercaComune(const BloccoIndirizzo& b);
    void aggiungiCampiIndirizzi();
    bool controllaIndirizzi();
    // What controllaIndirizzi reads of the places, for every block it checks.
    void lettureControlloIndirizzi(std::vector<std::pair<QString, dao::Params>>& letture);
    void applicaRegolaSedeINPS();
    void collegaSedeINPS();
    void abilitaSedeINPS(bool roma);

    // Whether the filing the window was opened on is still in the database
    // (its base form removed in the workbench, another workstation's work).
    bool praticaEsiste() const;
    // The same, said to the user: a window whose filing is gone shows
    // "Pratica non trovata!" and closes without asking or writing anything.
    bool praticaAncoraPresente();
    // On a server, what a save surely reads before its first write, read
    // in one round trip as its command starts: the filing's existence, the
    // address checks' places, the filing's row and the form's row.
    void annunciaLettureSalvataggio();

    Identita identita_;
    QWidget* barra_;
    QMap<int, ui::TextBox*> destinazioniNote_;
    long idPraticaModulo_ = 0;
    // The filing has gone: the window closes leaving nothing behind.
    bool praticaPersa_ = false;
    // Whether the filing can be written here, as the closing found it: held
    // elsewhere or not answering, the closing writes nothing.
    dati::Riserva riserva_ = dati::Riserva::scrivibile;
    // A save whose commit's answer was lost and which the server could not
    // be asked about yet (dao::unsettledCommit): the window as it was then,
    // and which grids had a new row in that save. Once the server says,
    // esitoSalvataggio shows the truth: done, the window is read again (or,
    // changed since, keeps what was typed and shows the rows stored); not
    // done, it stays to be saved. A save asked meanwhile asks the server
    // first.
    struct SalvataggioInSospeso {
        quint64 biglietto = 0;
        QStringList istantanea;
        std::vector<bool> righeScritte;
    };
    std::optional<SalvataggioInSospeso> inSospeso_;
    QStringList istantanea() const;
    void attendiEsito(quint64 biglietto);
    void esitoSalvataggio(bool eseguito);
    bool eventiCollegati_ = false;
    bool salvataggioInCorso_ = false;
    bool rigaRifiutata_ = false;
};
