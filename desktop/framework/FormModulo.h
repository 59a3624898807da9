#pragma once
// FormModulo: the skeleton of every statutory form window, written once. A
// form window derives from it, creates its controls in its constructor (one
// frame per panel, tabs as its Parts list them), declares its tables, and
// writes only the handlers particular to it.
//
// Tables a window fills in its constructor (or in CostruisciInfoControl,
// which runs at every load and then builds its lists afresh):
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
//   are drawn.
//
// Load (Form_Load, when the window is shown), in this order: caption with
// " - Pratica: " and the filing's code, font Tahoma, "Validazione
// Immediata" ticked when the profile's setting is "S"; with
// caricamentoInCorso set: RiempiCombo and the code fields' lists; the panel
// list (CaricaStatiRiquadri); CostruisciInfoControl and the maximum lengths;
// the mandatory marks; the data (RicaricaModulo); the read-only switch ("La
// pratica non è modificabile!" + CR + "Eventuali modifiche nel modulo saranno
// ignorate."; Applica, Annulla, every grid button and "Svuota il riquadro"
// hidden, then SolaLettura); the tab of the panel chosen in the workbench;
// DopoCaricamento. The main window shows "Controllo contestuale" and
// "&Validazione Pratica" and hides "&Colonne" while the window is open (the
// first two stay hidden for a read-only filing).
//
// RicaricaModulo: with caricamentoInCorso set, the form row (LeggiGUI, marked
// from the last report when "Validazione Immediata" is ticked), the panels'
// field flags, DopoLettura, then every grid (loaded, marked, browsing state;
// a row being added is given up), the tab marks; datiModificati False.
//
// "&Applica" (SalvaModulo): ControlliSalvataggio (the window's clean-up and
// checks; False stops), the rows still open in the grid panels are
// confirmed, the form row is written (SalvaGUI; a failure shows "Errore di
// salvataggio" and stops), the queued grid deletions and the window's own
// ScrittureCollegate run in one transaction (an error rolls both back, keeps
// the queue and reaches the command), ScrittureCollegateConfermate follows
// the commit, the form is validated when "Validazione Immediata" is ticked (the
// validation entry point), and everything is read again.
// "A&nnulla": open grid rows dropped, everything read again, queued
// deletions discarded. "&Chiudi" unloads the window. Closing with unsaved
// changes asks the window's closing question (by default "Vuoi salvare i dati
// modificati?"; Yes saves and stays open
// when the save fails, No closes, Cancel stays); a read-only window closes
// without asking. When the window does close its panel states are stored
// (SalvaStatiRiquadri), idModuloCorrente becomes 0 and the workbench is
// asked to refresh.
//
// Every change of a bound control, grid detail control or code box outside
// caricamentoInCorso marks the window modified (datiModificati, Applica and
// Annulla enabled); a change in a grid's detail puts that grid into row
// editing. The skeleton adds these reactions after the handlers the window
// set in its constructor.
//
// Grid panels (their four buttons and the grid's SelChange are the
// skeleton's): Aggiungi starts a row (refused beyond massimoRighe rows not
// marked deleted), Salva stores it at once (the grid is read again, so a new
// row counts at once and deleted marks stay), Annulla drops the edit,
// Cancella asks and queues the deletion until "&Applica" (the row shows "X").
//
// Errors of the commands are reported with the procedure's name (Errori.h);
// errors of the load reach the code that shows the window.

#include "core/common/Errori.h"
#include "core/common/commonFlexGrid.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/framework/funzioniGUIGriglie.h"
#include "platform/ui/Ui.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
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
    // campoChiave is its key, shown in grid column 1.
    QString tabella;
    QString campoPadre;
    QString campoChiave;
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
    int campoZ = 0;        // the field whose outcome marks a row (0: the whole row)
    ui::FlexGrid* secondaGriglia = nullptr;

    // Kept by the skeleton.
    long modalita = 0;  // 0 none, 1 new row, 2 row stored
    ui::TextBox* chiavePadre = nullptr;
};

// One code field: a code box paired with a combo listing a code table
// (CODICE, DESCRIZIONE) as "DESCRIPTION [CODE]".
struct CampoCodice {
    ui::TextBox* codice = nullptr;
    ui::ComboBox* combo = nullptr;
    QString tabella;
    bool rigaVuota = true;              // the list starts with an empty item
    int quietoDa = 0, quietoA = 0;      // lengths looked up without a message (0, 0: none)
    int strettoDa = 1, strettoA = 0;    // lengths looked up with "VALORE NON CORRETTO!" (A 0: no bound)
    std::function<void(int&)> filtro;   // key filter of the code box
    // Leaving the box with a wrong code shows messaggio (information, titolo),
    // empties it and gives the focus back unless it went to an empty field.
    // A code is wrong when it is shorter than strettoDa and not in the quiet
    // range (segnalaCorto), or has an unselected combo; with
    // segnalaVuotoScelto also when it is empty with an item chosen.
    QString messaggio;
    QString titolo;
    bool segnalaCorto = true;
    bool segnalaVuotoScelto = false;
    int griglia = -1;  // the index in griglie of the grid whose row the box edits
    // The row of this code first in the list the window opens with, every
    // other row after it ("": the table's order); a lookup refills as usual.
    QString codiceInTesta;
};

// A help anchor: shown while the tab control has that tab in front and is on
// screen; the last such entry of the table wins.
struct AncoraAiuto {
    ui::SSTab* schede = nullptr;
    int scheda = 0;
    QString ancora;  // "#SedeLegale"; "" the page alone
};

class FormModulo : public ui::Form {
public:
    struct Identita {
        QString didascalia;      // "(11) Modulo S1"
        QString codiceModulo;    // "2"
        int tipoModulo = 0;      // TipoMod
        bool sottoModulo = false;
        QString tabella;         // "MODULO_S1"
        QString campoChiave;     // "IDMODULO_S1"
        QString paginaAiuto;     // "MODULO-S1.htm"
        QString origineNote;     // "S1"
        // The question of a closing with unsaved changes (Yes, No, Cancel).
        QString domandaChiusura = QStringLiteral("Vuoi salvare i dati modificati?");
    };

    ~FormModulo() override;

    // Shows the window, not modal.
    void OpenForm();
    // The help page of the tab in front.
    QString FileHelp() const;
    // Opens FileHelp in the help viewer (its entry point).
    void MostraAiuto();

    // "&Applica": true when the form row was written.
    bool SalvaModulo();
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
    // false (the queue kept) when one fails.
    bool EseguiCancellazioniInSospeso();

    // Grid commands of panel i of griglie (the buttons call them).
    void AggiungiRiga(int i);
    void SalvaRiga(int i);
    void AnnullaRiga(int i);
    void CancellaRiga(int i);
    void SelezionaRiga(int i);

    const Identita& identita() const { return identita_; }
    long idModulo = 0;
    bool datiModificati = false;
    bool caricamentoInCorso = false;
    QStringList cancellazioniInSospeso;

    ui::CommandButton* cmd_Salva;
    ui::CommandButton* cmd_Annulla;
    ui::CommandButton* cmd_Chiudi;
    ui::CheckBox* ChkValidazione;
    ui::ControlArray<ui::CommandButton> cmdCancellaRiquadro{QStringLiteral("cmdCancellaRiquadro")};
    ui::ControlArray<ui::Label> lblNote{QStringLiteral("lblNote")};

    // Read-only views of the window's tables, for checks of the window
    // against its declarations (the binding list is built at load).
    const ListaInfoControlli& legamiModulo() const { return infoControl; }
    const std::deque<PannelloGriglia>& pannelliGriglia() const { return griglie; }
    const std::vector<AncoraAiuto>& ancoreAiuto() const { return ancore; }

protected:
    FormModulo(const QString& nome, const Identita& identita);

    // The row of "Validazione Immediata", "&Applica", "A&nnulla" and "&Chiudi",
    // for the window's layout.
    QWidget* barraComandi() const { return barra_; }
    // cmdCancellaRiquadro(riquadro), "Svuota il riquadro", in genitore.
    ui::CommandButton* pulsanteSvuota(int riquadro, QWidget* genitore);
    // lblNote(indice), "Importa Note", in genitore; the note goes into destinazione.
    ui::Label* collegamentoNote(int indice, QWidget* genitore, ui::TextBox* destinazione);

    ListaInfoControlli infoControl;
    std::deque<PannelloGriglia> griglie;
    std::vector<CampoCodice> campiCodice;
    std::vector<AncoraAiuto> ancore;
    ui::SSTab* schedePrincipali = nullptr;

    // Steps the window adds (empty by default).
    virtual void RiempiCombo() {}
    virtual void CostruisciInfoControl() {}
    virtual void DopoLettura() {}
    virtual bool ControlliSalvataggio() { return true; }
    // Writes of the window that go with a save of its form row: run after the
    // row was written, in the transaction of the queued grid deletions; the
    // second runs once that transaction is committed. No box may wait in the
    // first.
    virtual void ScrittureCollegate() {}
    virtual void ScrittureCollegateConfermate() {}
    virtual void DopoCaricamento() {}
    virtual void SolaLettura() {}

private:
    void Form_Load();
    void Form_QueryUnload(bool& cancel, int unloadMode);
    void Form_Unload(bool& cancel);
    void collegaEventi();
    void collegaCampoCodice(CampoCodice& campo);
    void codiceCambiato(CampoCodice& campo);
    void codiceLasciato(CampoCodice& campo);
    void caricaGriglia(PannelloGriglia& p, bool mantieniEliminate);
    void inModifica(PannelloGriglia& p);
    void scriviCancellazioni(bool conScrittureCollegate);
    QString sqlGriglia(const PannelloGriglia& p) const;
    void menuPrincipale(bool moduloAperto);
    bool riquadroConDati(int riquadro) const;

    Identita identita_;
    QWidget* barra_;
    QMap<int, ui::TextBox*> destinazioniNote_;
    bool eventiCollegati_ = false;
};
