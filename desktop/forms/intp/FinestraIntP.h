#pragma once
// FinestraIntP: what the three windows of the persons-in-office form INT P
// (form code "P") have in common on the form-window skeleton: one
// MODULO_INTP row (key IDMODULO_INTP) with the rows of its sections in grid
// panels, the control arrays under the names the field table and the rules
// use ("txt(36)", "txtStato(2)", "Grid(5)"), the layout of their panels, the
// person and company pick lists of the registry with its look-ups and its
// match of a typed subject, the switch between registry selection and manual
// entry, the squaring of the contributions on "&Chiudi".
//
// Each window numbers its controls its own way: the helpers take the
// controls they work on.

#include "automation/model/clsDatiAnagrafici.h"
#include "desktop/framework/FormModulo.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace impaginazione {
class Pagina;
}

class FinestraIntP : public FormModulo {
public:
    FinestraIntP(const QString& nome, const Identita& identita);
    ~FinestraIntP() override;

    // What every INT P window's identity holds: form code "P", the
    // MODULO_INTP row, its help page and notes, the closing question. The
    // window sets its caption, kind and what else is its own.
    static Identita identitaIntP(const QString& didascalia, int tipoModulo);

    // The grid panel of a section ("3", "AB", "AC"...); null when the window
    // has none in its mode, or before the first load.
    PannelloGriglia* pannello(const QString& sezione);

    // ---- Controls ------------------------------------------------------------
    ui::ControlArray<ui::Frame> Fra{QStringLiteral("Fra")};
    ui::ControlArray<ui::Frame> Frm{QStringLiteral("Frm")};
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::TextBox> txtStato{QStringLiteral("txtStato")};
    ui::ControlArray<ui::ComboBox> cmbStato{QStringLiteral("cmbStato")};
    ui::ControlArray<ui::TextBox> txtPrv{QStringLiteral("txtPrv")};
    ui::ControlArray<ui::ComboBox> CmbPrv{QStringLiteral("CmbPrv")};
    ui::ControlArray<ui::TextBox> txtComune{QStringLiteral("txtComune")};
    ui::ControlArray<ui::TextBox> TxtDurata{QStringLiteral("TxtDurata")};
    ui::ControlArray<ui::ComboBox> CmbDurata{QStringLiteral("CmbDurata")};
    ui::ControlArray<ui::TextBox> TxtGradoPar{QStringLiteral("TxtGradoPar")};
    ui::ControlArray<ui::ComboBox> CmbGradoPar{QStringLiteral("CmbGradoPar")};
    ui::ControlArray<ui::TextBox> txtDescGradoPar{QStringLiteral("txtDescGradoPar")};
    ui::ControlArray<ui::TextBox> TxtTipoEvento{QStringLiteral("TxtTipoEvento")};
    ui::ControlArray<ui::ComboBox> CmbTipoEvento{QStringLiteral("CmbTipoEvento")};
    ui::ControlArray<ui::ComboBox> cmb1{QStringLiteral("cmb1")};
    ui::ControlArray<ui::ComboBox> cmbSesso{QStringLiteral("cmbSesso")};
    ui::ControlArray<ui::DBCombo> cmb{QStringLiteral("cmb")};
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<ui::OptionButton> OptPersona{QStringLiteral("OptPersona")};
    ui::ControlArray<ui::CheckBox> chk{QStringLiteral("chk")};
    ui::ControlArray<ui::FlexGrid> Grid{QStringLiteral("Grid")};
    ui::ControlArray<ui::CommandButton> cmd_Cerca{QStringLiteral("cmd_Cerca")};
    ui::ControlArray<ui::CommandButton> cmdCerca{QStringLiteral("cmdCerca")};
    ui::ControlArray<ui::CommandButton> cmdNormalizza{QStringLiteral("cmdNormalizza")};
    ui::ControlArray<ui::CommandButton> CmdAnagrafica{QStringLiteral("CmdAnagrafica")};
    ui::ControlArray<ui::CommandButton> CmdaggResidenza{QStringLiteral("CmdaggResidenza")};

    // Code boxes and their combos (null where a window has none).
    ui::TextBox *TxtCarica = nullptr, *TxtAltreCariche = nullptr, *TxtPoteriAss = nullptr, *TxtTipoDir = nullptr,
                *TxtInfoPersona = nullptr, *TxtStatoDi = nullptr, *TxtEnteAutorita = nullptr, *TxtDenAlbo = nullptr,
                *TxtLettera = nullptr, *TxtPartLav = nullptr, *txtCodSelezionato = nullptr, *txtCodINPS = nullptr;
    ui::ComboBox *CmbCarica = nullptr, *CmbAltreCariche = nullptr, *CmbPoteriAss = nullptr, *CmbTipoDir = nullptr,
                 *CmbInfoPersona = nullptr, *CmbStatoDi = nullptr, *CmbEnteAutorita = nullptr, *cmbDenAlbo = nullptr,
                 *CmbLettera = nullptr, *CmbPartLav = nullptr, *CmbCodSelezionato = nullptr;
    // Registry pick lists laid over their surname (or name) boxes: panel 1's
    // persons and companies, the holder of a contribution, the artisan's
    // family member, the AC collaborator.
    ui::ComboBox *CmbAnagrafica = nullptr, *cmbImprese = nullptr, *CmbAnagrafica6 = nullptr,
                 *CmbAnagraficaAB = nullptr, *CmbAnagraficaAC = nullptr;
    ui::CheckBox* chkTipoSelezione = nullptr;
    ui::Label* lblCondizione = nullptr;
    ui::CommandButton* cmdDettagli = nullptr;
    // Panel AC's declaration: the operation (the options it stands for are
    // hidden), its text, the continuation declared and its hidden carrier;
    // the stored description of the participation in the work.
    ui::ComboBox* CmbOperazione = nullptr;
    ui::Label* LblIntestazione = nullptr;
    ui::CheckBox* chkDichiaraProsecuzione = nullptr;
    ui::TextBox *TxtProsecuzione = nullptr, *TxtDescPartLav = nullptr;

    // ---- State ---------------------------------------------------------------
    // The subject of panel 1 differs from the registry (edited, or not there).
    bool anagraficaDaAggiornare = false;
    // The open AC collaborator holds edits not stored yet.
    bool dettaglioACModificato = false;
    // The user changed the AC operation: its fields are emptied once.
    bool svuotaCampiCollegati = false;
    // The next click of chkTipoSelezione is the echo of a refused change.
    bool ignoraClickTipoSelezione = false;
    // A check of the save (or of a row the save confirms) failed.
    bool erroreControlli = false;
    // The AC collaborator selected in its grid (0: a new one).
    long idCollaboratoreCorrente = 0;

    // ---- Registry --------------------------------------------------------------
    // The registry's persons ("COGNOME - NOME") into combo; the person of
    // idPersona selected when above 0, else none.
    void CaricaComboPersone(ui::ComboBox& combo, long idPersona = 0);
    // The registry's companies (Denominazione1) into combo, without the
    // individual enterprises when impreseSoloSocieta; the company of
    // idImpresa selected when above 0, else none.
    void CaricaListaImprese(ui::ComboBox& combo, long idImpresa);
    bool impreseSoloSocieta = false;
    // True when the stored contributions square: ownership ("01", "09",
    // "20") with bare ownership ("05") makes one whole, and bare ownership
    // equals usufruct ("02", "14").
    bool QuadraturaConferimenti();

    // The holder of a contribution: a person or a company, its fields
    // unlocked by the choice; Delete clears the choice and locks them.
    void OptPersona_Click(int Index);
    void OptPersona_KeyDown(int Index, int& KeyCode, int Shift);
    // Delete clears the option (the only key that changes anything); a pair
    // of coppieOpzioni left without a choice takes back what it had opened.
    virtual void Opt_KeyDown(int Index, int& KeyCode, int Shift);

    // A registry person, by key (above 0) or by exact surname and name with
    // the occurrence picker among namesakes, copied into panels 1 and 2
    // (ruoli.riquadro1), the holder of section 6 (6), the artisan's family
    // member (ruoli.riquadroArtigiani) or the AC collaborator
    // (ruoli.riquadroAC). No person: nothing is written.
    void CaricaPersonaDaAnagrafica(int riquadro, const QString& cognome, const QString& nome, long idPersona);
    // A registry company, by key or by Denominazione1, into panels 1 and 2
    // (ruoli.riquadro1) or the holder of section 6 (6).
    void CaricaImpresaDaAnagrafica(int riquadro, const QString& denominazione, long idImpresa);
    // The registry address of the subject of panel 1 (a person by surname and
    // name with the occurrence picker for "PF", else a company by its first
    // name line) into panel 2.
    void CaricaDomicilioDaAnagrafica(const QString& nome1, const QString& nome2, const QString& tipo);
    // The pick lists of panel 1's companies, the holder, the family member
    // and the collaborator.
    void cmbImprese_Click();
    void CmbAnagrafica6_Click();
    void CmbAnagraficaAB_Click();
    void CmbAnagraficaAC_Click();
    // The registry pick of the family member (0), the AC collaborator (1) or
    // the holder of section 6 (2, a person or a company).
    void CmdAnagrafica_Click(int Index);
    // Registry selection (pick lists shown, name boxes locked) or manual
    // entry of panels 1 and 2.
    virtual void ImpostaTipoCompilazione(bool manuale, bool selezione);
    // The AC operation chosen (none, "ISCRIZIONE", "NON ISCRIZIONE",
    // "CANCELLAZIONE"): its option, the declaration frame and text, the
    // boxes it asks for (the others emptied); a change by the user empties
    // the declaration once.
    void CmbOperazione_Click();
    // A province code typed: panels 1 and 2 differ from the registry, or the
    // AC collaborator's detail holds edits.
    virtual void txtPrv_Change(int Index);
    void chkDichiaraProsecuzione_Click();
    // The company's registry button of panel 1: saves the typed company, or
    // picks one in registry selection.
    ui::CommandButton* CmdaggDitta = nullptr;
    void CmdaggDitta_Click();
    // The handlers each window has its own of.
    virtual void Opt_Click(int Index) = 0;
    virtual void txt_Change(int Index) = 0;
    virtual void Dtp_Change(int Index) = 0;
    virtual void txtStato_Change(int Index) = 0;
    virtual void chkTipoSelezione_Click() = 0;
    virtual void CmbAnagrafica_Click() = 0;
    // The preposto rule of the AC collaborator held in txt(indice): none
    // under a registration, at most one where the window counts them.
    void ControllaPreposto(int indice, long idCollaboratore);

    using FormModulo::griglie;
    using FormModulo::infoControl;

protected:
    /// Key code of the Delete key in the key-down handlers.
    static constexpr int kTastoCanc = 46;
    // The title of panel AC's messages.
    static constexpr const char* kTitoloAC = "Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO";

    // The marks of the hidden yes/no boxes go to their options (the
    // skeleton's copy), the preposto's to its options, the chosen
    // operation's to the operation combo where the window has one.
    void CopiaSegni() override;
    // The free texts txt(i) that are not empty, through trasformaTesto (line
    // breaks kept), as the save's checks begin.
    void normalizzaTesti(std::initializer_list<int> caselle);
    // Two options of one choice (Opt) and what their emptying takes back.
    struct CoppiaOpzioni {
        int prima, seconda;
        std::function<void()> svuota;
    };
    std::vector<CoppiaOpzioni> coppieOpzioni;

    // Read-only: the entry-mode switch is locked too.
    void SolaLettura() override { chkTipoSelezione->setEnabled(false); }

    // The contributions' grid panel (null when the mode has none) and the
    // index of the holder's citizenship box (txtStato, cmbStato).
    virtual PannelloGriglia* pannelloConferimenti() = 0;
    int statoTitolare = 4;
    // The holder's fields emptied and locked until its kind is chosen; a
    // selected row without a kind keeps them so.
    void bloccaTitolare6();
    void selezioneConferimento();
    // The duration of an office (TxtDurata(0) offices, (1) other offices):
    // the number of years or financial years (NA, NE) in caselleAnni[i] with
    // lbl(25) / lbl(44), the balance-sheet approval (AB, offices only) in
    // Dtp(13) with lbl(75); the description of the offices' duration copied
    // into descrizioneDurata.
    void durataCambiata(int i);
    ui::TextBox* caselleAnni[2] = {nullptr, nullptr};
    ui::TextBox* descrizioneDurata = nullptr;
    // The kind of right "99" shows the other right's description txt(19).
    void tipoDirittoCambiato();

    // "&Chiudi" with contributions that do not square asks whether to close.
    bool ControlloChiusura() override;

    // ---- Roles ---------------------------------------------------------------------
    // The controls and numbers that play one role in each window, which
    // numbers its controls its own way; set by the window's constructor.
    // A person's boxes: tax code, names, birth, sex, citizenship, the place
    // of birth.
    struct Persona {
        ui::TextBox *codiceFiscale = nullptr, *cognome = nullptr, *nome = nullptr, *dataNascita = nullptr;
        ui::ComboBox* sesso = nullptr;
        ui::TextBox *cittadinanza = nullptr, *statoNascita = nullptr, *provinciaNascita = nullptr,
                    *comuneNascita = nullptr;
    };
    // An address: state, province and municipality codes, postcode, hamlet,
    // street, number, the normalisation state.
    struct Indirizzo {
        ui::TextBox *stato = nullptr, *provincia = nullptr, *comune = nullptr, *cap = nullptr, *frazione = nullptr,
                    *via = nullptr, *civico = nullptr, *normalizzazione = nullptr;
    };
    struct Ruoli {
        // Panel numbers of the form kind: panels 1 and 2, the artisan's
        // family members, the AC collaborators; the artisan section's and
        // panel AC's tabs.
        int riquadro1 = 0, riquadro2 = 0, riquadroArtigiani = 0, riquadroAC = 0;
        int schedaArtigiani = 0, schedaAC = 0;
        // Panel 1: the person, the company (its name lines, tax code and
        // state), the frames of the person, the company and panel 2.
        Persona persona;
        ui::TextBox *denominazione1 = nullptr, *denominazione2 = nullptr, *cfSocieta = nullptr,
                    *statoCostituzione = nullptr;
        ui::Frame *framePersona = nullptr, *frameImpresa = nullptr, *frameDomicilio = nullptr;
        // Panel 2: the address, "presso", the telephone prefix and number,
        // the fax prefix and number; a company's numbers come from and go to
        // the registry too (telefoniImpresa).
        Indirizzo domicilio;
        ui::TextBox* presso = nullptr;
        ui::TextBox* telefoni[4] = {nullptr, nullptr, nullptr, nullptr};
        bool telefoniImpresa = false;
        // The artisan's family member.
        Persona artigiano;
        // The AC collaborator, his residence, the indices of his citizenship
        // and birth state (txtStato, cmbStato), the grid, the registration
        // option; the preposto count over events I and M only.
        Persona collaboratore;
        Indirizzo residenzaAC;
        int cittadinanzaAC = 0, statoNascitaAC = 0;
        ui::FlexGrid* grigliaAC = nullptr;
        ui::OptionButton* iscrizioneAC = nullptr;
        bool prepostiPerEvento = false;
        // The AC declaration: the caption of "Altre informazioni", the
        // caption of the date under a cancellation, the company's tax code
        // emptied by a cancellation chosen by the user.
        ui::Label* etichettaAltreInformazioni = nullptr;
        const char* didascaliaFineAttivita = "Data Fine attività";
        bool cfEnteSvuotatoInCancellazione = true;
        // A company registry closed without a pick or a save reloads the
        // company lists (panel 1's always, panel 6's); else panel 1's list
        // keeps its choice and panel 6's is reloaded only when it shows a name.
        bool impreseRicaricateSenzaScelta = true;
    } ruoli;

    // Hooks of the registry copies (the appointment's defaults: always).
    // The domicile of panel 2 comes with the subject of panel 1.
    virtual bool domicilioDaAnagrafica() const { return true; }
    // The registry subject of panel 1 is checked for missing data (with its
    // address when conIndirizzo).
    virtual bool verificaAnagrafica1(bool persona, bool& conIndirizzo) const;
    // The collaborator's residence is checked for missing registry data.
    virtual bool residenzaACVerificata() const { return true; }
    // The domicile's boxes follow the entry mode.
    virtual bool domicilioModificabile() const { return true; }
    // A preposto collaborator counts against the others.
    virtual bool prepostoContato() const = 0;
    // The collaborator's event falls under the preposto rule (else "Sì" is
    // always taken).
    virtual bool prepostoRegolato() const { return true; }
    // The artisan's family members' grid panel (null when the mode has none).
    virtual PannelloGriglia* pannelloArtigiani() = 0;

    // Panel 1 shows a person or a company: its frame, the pick list, its tax
    // code box, the caption of panel 2; outside loading panel 2 is emptied.
    void sceltaSoggetto(bool persona);
    // With no subject chosen (tenuto) what the choice of a person shows is
    // hidden and keeps its place, so that the window opens at the size the
    // choice needs; sceltaSoggetto gives the place back.
    void postoDelSoggetto(bool tenuto = true);
    // The boxes of panel 2 emptied before a registry company is copied in.
    virtual void svuotaDomicilio();
    // The person or company of panel 1 goes to the registry window: with a
    // selection the window opens for a pick, else for a save of the typed
    // subject (refused when the registry has it); the subject picked or
    // saved is then copied in.
    void salvaPersonaInAnagrafica(bool selezione);
    void salvaImpresaInAnagrafica(bool selezione);
    std::unique_ptr<newZelvoDll3::clsDatiAnagrafici> datiPersona, datiImpresa;

    // The open rows that the save confirms: the holder's tax code of section
    // 6 (titolo, tab), the family member's (the artisan tab).
    bool controlloTitolareAperto(const QString& titolo, int scheda);
    bool controlloArtigianoAperto();
    // The tax code of the subject of panel 1: a person's needs the birth
    // date and agrees with the personal data (whose check gives its own
    // messages), a company's passes the formal check; a refusal brings the
    // tab scheda forward (-1: none).
    bool controlloCodiceFiscale1(int scheda);
    // The AC collaborator's row: its tax code and its birth and residence
    // places (the places first with luoghiPrima, both always checked); the
    // residence normalised silently.
    bool controlloRigaCollaboratore(bool luoghiPrima);
    // A stored collaborator saves the whole form, after a question when the
    // window held other changes when the detail opened (altreModificheAC).
    void dopoCollaboratore();
    bool altreModificheAC = false;
    // A collaborator selected in its grid: its key, its residence state,
    // its preposto choice.
    void selezioneCollaboratore();
    // The collaborator's detail opens over its tab, or closes (stored or
    // given up).
    virtual void apreCollaboratore() = 0;
    virtual void chiusoCollaboratore() = 0;
    // The marks of the preposto's hidden box go to its options.
    void segniPreposto();
    // The mark of the chosen AC operation's hidden option goes to the
    // operation combo (an unmarked option leaves it white).
    void segniOperazione();
    // The AC collaborator's detail laid over the declaration of panel AC
    // (its frames Frm(2) and Frm(3)): opened (the declaration and the
    // panel's clear button make room, the pick list refilled, the detail's
    // and the window's Annulla enabled) or closed (the declaration laid out
    // again under the loading flag, the detail emptied, "Apri dettaglio"
    // disabled).
    void apreDettaglioAC();
    void chiusoDettaglioAC();

    // ---- The sections' steps both windows share -------------------------------------
    // Set with the grid panels, before the first load: the holder's preset
    // of section 6, the family member's presets (the registry list, Italy),
    // the collaborator's check (luoghiPrima: see controlloRigaCollaboratore),
    // presets and closing.
    void callbackSezioniComuni(bool luoghiPrima);
    // Chained once after the skeleton's own handlers: a contribution without
    // a holder kind keeps the holder locked, the family list refilled on a
    // selection and the family detail emptied by its Annulla, the
    // collaborator's selection, the detail opened.
    void collegaSezioniComuni();
    // The handlers of the controls both windows have: the holder's kind,
    // the sex lists' keys, the pick lists of the holder, the family member
    // and the collaborator, the registry buttons, the kinship description,
    // the office description copied into descrizioneCarica, the duration,
    // the kind of right, the INPS code left, a ratio's part of zero.
    void collegaEventiComuni(ui::TextBox& descrizioneCarica);
    // The handlers all three windows wire alike, once (false when already
    // wired): the shared sections' (collegaEventiComuni with
    // descrizioneCarica), the options, text, date, state and province
    // changes, the AC operation and continuation where the window has them,
    // the entry-mode switch, the person pick list, the company's registry
    // button, the tab change, the double click on the AC grid, the INPS and
    // declaration codes. The window wires its own after.
    bool collegaEventiFinestra(ui::TextBox& descrizioneCarica);
    // The AC frames shown for the tab and the declaration chosen.
    virtual void regolaFrameAC() = 0;
    // The INPS company code typed, the declaration code typed and left.
    virtual void codiceINPSCambiato() = 0;
    virtual void codiceSelezionatoCambiato() = 0;
    virtual void codiceSelezionatoLasciato() = 0;
    // The panel of a grid, or null.
    PannelloGriglia* pannelloDi(const ui::FlexGrid* griglia);
    // A row's province: two letters of the list, or none; else the message
    // (titolo) on its tab.
    bool rigaProvinciaCoerente(const ui::TextBox& codice, const ui::ComboBox& combo, const char* titolo, int scheda);
    // The INPS company code: eight digits where the reason asks for them
    // (none, 1, 4); the refusal of a first digit other than 1 or 2 (the
    // message, the box emptied, the focus back); a code's first digit (0
    // for none or a non-digit).
    void codiceINPSLasciato();
    void rifiutaPrimaCifraINPS(const QString& titolo);
    // A declaration code left that its list lacks: "Codice Selezionato non
    // Corretto!", the box emptied, the focus back; false.
    bool codiceSelezionatoValido();
    static int primaCifra(const QString& codice);

    // ---- Layout ------------------------------------------------------------------
    // The window's body: the ten tabs SSTab captioned schede (the outer tab
    // control), the command bar below them, the hidden box of the form row's
    // key txt(36).
    ui::SSTab* schedeEChiave(const char* const (&schede)[10]);
    ui::TextBox* testo(int i, QWidget* g, bool multiriga = false);
    ui::TextBox* data(int i, QWidget* g);
    ui::Label* etichetta(int i, QWidget* g, const QString& t);
    ui::OptionButton* opzione(int i, QWidget* g, const QString& t);
    static ui::CommandButton* pulsante(QWidget* g, const QString& t, const char* nome);
    template <class C>
    static C* nominata(C* c, const char* nome) {
        c->setName(QString::fromLatin1(nome));
        return c;
    }
    // A state (txtStato(i), cmbStato(i)) or province (txtPrv(i), CmbPrv(i))
    // code pair side by side.
    // Panel 1's person in the frame Fra(fra) of p, titled titolo: surname
    // with the registry's list CmbAnagrafica, name, sex cmb1(sesso) and
    // birth date, citizenship, state, province txtPrv(0) and municipality of
    // birth with cmd_Cerca(1), the representative's answer (Opt(si) "Sì",
    // Opt(no) "No") kept in the hidden txt(rappresentante). The window adds
    // its own rows to the page it gives back.
    struct IndiciPersona1 {
        int sesso, rappresentante, cognome, nome, nascita, cittadinanza, statoNascita, comune, si, no;
        const char* cerca;           // cmd_Cerca(1)'s caption
        const char* rappresentanza;  // the answer's caption
        bool etichetteBrevi;         // "Stato nascita" for "Stato di nascita", and so on
    };
    impaginazione::Pagina datiAnagrafici1(QWidget* p, int fra, const QString& titolo, const IndiciPersona1& i);
    // Panel 2 of the appointment and change windows, the frame Fra(4) of p:
    // state txtStato(2), province txtPrv(1), municipality txt(comune) with
    // cmd_Cerca(0), cmdNormalizza(0) and, conDomicilio, the registry's
    // domicile CmdaggResidenza(1); post code txt(6), hamlet txt(7), street
    // txt(8), number txt(9) with the hidden normalisation state txt(41),
    // presso txt(presso), the certified e-mail txt(60) @ txt(61), telephone
    // and fax txt(telefoni[0] to [3]), the clear button svuota (-1: none)
    // after them. The window adds its own rows to the page it gives back.
    impaginazione::Pagina domicilio2(QWidget* p, int comune, int presso, const int (&telefoni)[4], bool conDomicilio,
                                     int svuota);
    // The last rows of section 3's detail d: the powers to act alone
    // chk(sola) "da sola" and jointly chk(congiunta) "congiuntamente", the
    // section's Salva and Annulla.
    void poteriDettaglioCarica(impaginazione::Pagina& pagina, QWidget* d, int sola, int congiunta,
                               ui::CommandButton*& salva, ui::CommandButton*& annulla);
    // The artisan's family member's detail frame Fra(14) in r (surname with
    // its pick list and registry button, name, tax code, birth, citizenship
    // cittadinanza, birth place, kinship, start, event) with the section's
    // Salva and Annulla.
    ui::Frame* dettaglioFamiliare(QWidget* r, int cittadinanza, ui::CommandButton*& salva, ui::CommandButton*& annulla,
                                  const char* sezione);
    // Panel AC's collaborator detail Fra(9) in p (surname with its pick list
    // and registry button, name, tax code, birth and sex, kinship, the
    // residence with its hidden normalisation box txt(normalizzata), the
    // preposto yes/no, the dates, the event) with the panel's Salva and
    // Annulla. The boxes' indices differ by window; the single page keeps
    // the residence in Italy (its state box hidden beside the province) and
    // capitalises its captions.
    struct IndiciCollaboratore {
        int cittadinanza, statoNascita, provinciaNascita, statoResidenza, provinciaResidenza, normalizzata,
            dataEffetto;
        bool paginaSingola;
    };
    ui::Frame* dettaglioCollaboratore(QWidget* p, const IndiciCollaboratore& i, ui::CommandButton*& salva,
                                      ui::CommandButton*& annulla);
    // Section 6's holder detail Fra(fra) in r (share and ratio, kind of
    // right and the other right, the holder's kind with its registry button,
    // surname with its pick list, name, tax code, birth and sex, citizenship
    // txtStato(cittadinanza) captioned by lbl(etichettaCittadinanza) when that
    // is not -1) with the section's Salva and Annulla; capFisica is the
    // person option's caption.
    ui::Frame* dettaglioTitolare(QWidget* r, int fra, int cittadinanza, int etichettaCittadinanza,
                                 const QString& capFisica, ui::CommandButton*& salva, ui::CommandButton*& annulla);
    // Section 6b in the rows rr of panel r: its title, Grid(7), the row
    // buttons and the detail Fra(fra) with the information code and its
    // description txt(descrizione).
    void sezioneInfoPersona(impaginazione::Pagina& rr, QWidget* r, int fra, int descrizione,
                            ui::CommandButton*& aggiungi, ui::CommandButton*& cancella, ui::CommandButton*& salva,
                            ui::CommandButton*& annulla);
    // Section 9's registration detail Fra(11) in r9, titled titolo (body,
    // register, date and number, province, letter, other information) with
    // the section's Salva and Annulla.
    ui::Frame* dettaglioIscrizione(QWidget* r9, const QString& titolo, ui::CommandButton*& salva,
                                   ui::CommandButton*& annulla);
    QWidget* stato(int i, QWidget* g);
    QWidget* provincia(int i, QWidget* g);
    // A sex list: M and F, with an empty item first when vuoto.
    static ui::ComboBox* sesso(ui::ComboBox* c, bool vuoto);
    ui::FlexGrid* griglia(int i, QWidget* g);
    // A section's Aggiungi and Cancella (beside the grid) or Salva and
    // Annulla (in the detail): cmd_<sezione>_Aggiungi ... _Annulla.
    static QWidget* pulsantiRiga(QWidget* g, const char* sezione, ui::CommandButton*& aggiungi,
                                 ui::CommandButton*& cancella, const QString& capAggiungi, const QString& capCancella);
    static QWidget* pulsantiDettaglio(QWidget* g, const char* sezione, ui::CommandButton*& salva,
                                      ui::CommandButton*& annulla, const QString& capSalva, const QString& capAnnulla);
    // A tab of one grid section: on the scrolling page of tab scheda of
    // schede, the section's frame titled titolo holding, in this order, the
    // date row (a caption, Dtp(data) and the panel's emptying button svuota)
    // when dal is given, the grid griglia(indiceGriglia) and the section's
    // Aggiungi and Cancella. The caller makes the detail in riquadro, then chiudi places
    // it (and the widgets dopo after it) and ends the page.
    struct RigaDal {
        const char* didascalia;
        int data, svuota;
    };
    struct SchedaSezione {
        ui::Frame* riquadro;
        QVBoxLayout* corpo;
        QVBoxLayout* pagina;
        void chiudi(ui::Frame* dettaglio, std::initializer_list<QWidget*> dopo = {});
    };
    SchedaSezione schedaSezione(ui::SSTab& schede, int scheda, const QString& titolo, std::optional<RigaDal> dal,
                                int indiceGriglia, const char* sezione, ui::CommandButton*& aggiungi,
                                ui::CommandButton*& cancella);

    // ---- Tables ------------------------------------------------------------------
    static InfoControl legame(ui::Control* c, const QString& tabella, int riquadro, const QString& campo,
                              bool obbligatorio, bool migliaia = false, bool imf = false);
    // A grid column: the query column, its title, the detail control it fills.
    struct Colonna {
        const char* campo;
        const char* titolo;
        ui::Control* controllo;
    };
    // A binding of the detail: written always (sempre) or only while its
    // control is visible and enabled; thousands separators removed.
    struct Legame {
        ui::Control* controllo;
        const char* campo;
        bool sempre;
        bool migliaia;
    };
    // A section's grid panel: grid g, panel, detail frame Fra(fra), table and
    // key, the key's title, the columns, the detail's bindings in their save
    // order (the parent key box chiaveRiga with them), the row buttons, the
    // row limit (0: none). Appended to griglie; returns its index.
    int pannelloSezione(int g, int riquadro, int fra, const char* tabella, const char* chiave,
                        const char* titoloChiave, std::initializer_list<Colonna> colonne,
                        std::initializer_list<Legame> legami, ui::CommandButton* aggiungi,
                        ui::CommandButton* cancella, ui::CommandButton* salva, ui::CommandButton* annulla,
                        int limite);
    int pannelloSezione(int g, int riquadro, int fra, const char* tabella, const char* chiave,
                        const char* titoloChiave, const std::vector<Colonna>& colonne,
                        const std::vector<Legame>& legami, ui::CommandButton* aggiungi, ui::CommandButton* cancella,
                        ui::CommandButton* salva, ui::CommandButton* annulla, int limite);
    // The grid panels of the sections both windows have, on pannelloSezione.
    // Section 9's registrations in Grid(g) of panel riquadro, with the
    // province and letter written always when provinciaLetteraSempre.
    int pannelloRegistrazioni(int g, int riquadro, bool provinciaLetteraSempre, ui::CommandButton* aggiungi,
                              ui::CommandButton* cancella, ui::CommandButton* salva, ui::CommandButton* annulla);
    // The artisan's family members in Grid(g) of panel ruoli.riquadroArtigiani
    // with the detail Fra(fra): the birth province written always, the other
    // fields when sempre. The boxes' indices differ by window.
    struct IndiciFamiliare {
        int fra = 14, cognome = 23, nome = 24, codiceFiscale = 25, nascita = 11, sesso = 1, cittadinanza = 4,
            statoNascita = 5, provincia = 3, comune = 26, inizio = 12;
    };
    int pannelloFamiliari(int g, const IndiciFamiliare& i, bool sempre, ui::CommandButton* aggiungi,
                          ui::CommandButton* cancella, ui::CommandButton* salva, ui::CommandButton* annulla);
    // Panel AC's collaborators in Grid(g) with the detail Fra(fra): the
    // person and residence columns, then the window's own; the residence's
    // normalisation state with the address library; the detail laid over
    // its tab, opened by cmdDettagli.
    int pannelloCollaboratori(int g, int fra, std::initializer_list<Colonna> altreColonne,
                              std::initializer_list<Legame> altriLegami, ui::CommandButton* aggiungi,
                              ui::CommandButton* cancella, ui::CommandButton* salva, ui::CommandButton* annulla);
    // Section 6b in Grid(7), its description txt(descrizione), at most five
    // rows, secondaGriglia the contributions' grid.
    int pannelloInfoPersona(int riquadro, int fra, int descrizione, ui::FlexGrid* secondaGriglia,
                            ui::CommandButton* aggiungi, ui::CommandButton* cancella, ui::CommandButton* salva,
                            ui::CommandButton* annulla);
    // The box that holds the form row's key, written into every child row.
    ui::TextBox* chiaveRiga = nullptr;
    // The index in griglie of each section's panel, set by costruisciGriglie.
    QHash<QString, int> sezioni;
    // The first load's list of bindings: the key written into chiaveRiga,
    // the row's bindings by legaRiga, the grid panels built and their steps
    // set once (the skeleton connects their commands once).
    void costruisciLegami(const std::function<void()>& legaRiga);
    virtual void costruisciGriglie() = 0;
    virtual void callbackGriglie() = 0;
    // The key filters and the clean-up on leaving of the boxes: the dates
    // (those of nascite may not lie in the future), the digits of cifre,
    // the contribution's amounts (txt(13), 15, 16 with their thousands, the
    // decimals txt(14)) where conQuote, the certified e-mail txt(60) and 61,
    // plain text in every other box but the hidden ones of nascoste, the
    // places and the INPS code.
    void comportamentiCaselle(const QList<int>& nascite, const QList<int>& cifre, bool conQuote,
                              const QList<int>& nascoste);
    // The columns of section 6's grid, the holder's citizenship the window's own.
    std::vector<Colonna> colonneConferimenti(ui::TextBox* cittadinanza);
    // The collaborator's preposto answer (Opt(35) yes, Opt(36) no) kept in
    // txt(74), the detail changed; nothing while loading.
    void rispostaPreposto();

private:
    bool eventiFinestra_ = false;

protected:

    // A code field: code box, combo, table, empty first item, the lengths
    // looked up quietly and with "VALORE NON CORRETTO!", the key filter, the
    // message and title of a wrong code left in the box, whether an empty
    // box with an item chosen is wrong too.
    struct VoceCodice {
        ui::TextBox* codice;
        ui::ComboBox* combo;
        const char* tabella;
        bool rigaVuota;
        int quietoDa, quietoA, strettoDa;
        void (*filtro)(int&);
        const char* messaggio;
        const char* titolo;
        bool segnalaVuotoScelto;
        int icona = ui::vbInformation;  // of the leaving check's message
    };
    void aggiungiCampiCodice(std::initializer_list<VoceCodice> voci);
    // An address block of the window's tab control: the panel, its tab, the
    // title of its messages, the state and province pairs (txtStato,
    // cmbStato; txtPrv, CmbPrv), the municipality and its search; with the
    // rest of an address (the state, province and municipality already
    // there) and its "Normalizza" when indirizzo is given.
    BloccoIndirizzo& aggiungiIndirizzo(int riquadro, int scheda, const char* titolo, int stato, int provincia,
                                       ui::TextBox* comune, ui::CommandButton* cerca,
                                       const Indirizzo* indirizzo = nullptr, ui::CommandButton* normalizza = nullptr);
    // The address blocks both windows have (ruoli): the birth place of panel
    // 1, the domicile, the birth place of the artisan's family member (its
    // messages titled titoloArtigiani), the collaborator's birth place and
    // residence.
    void indirizziSezioni(const char* titoloArtigiani);
    // Leaving the birth municipality of panel 1 or the domicile's checks it
    // against its state and province; a refused one is emptied.
    void luoghiControllatiAllUscita();
    // The artisan's family member's place of birth, checked when his row is
    // stored; false after the check's messages, his tab in front.
    bool luogoArtigianoCoerente();
    // The code fields of the sections that the change and the appointment
    // windows share: offices, durations, powers, kind of right, person
    // information, other offices, limitation, registers, kinship, the family
    // member's event; the artisan section's title, the limitation's message.
    void campiCodiceSezioni(const char* titoloArtigiani, const char* messaggioLimitazione);

    // ---- Registry helpers ---------------------------------------------------------
    static dao::Database& db();
    static QString testo(dao::Recordset& rs, const char* campo);
    // The rows of rs (moved back to the first).
    static long conta(dao::Recordset& rs);
    static QStringList titoli(std::initializer_list<const char*> t);
    // The surname and name halves of a pick-list item ("COGNOME - NOME"):
    // the first hyphen splits them.
    static void dividiVoce(const QString& voce, QString& cognome, QString& nome);
    // The panel's record in the panel list; null when the list lacks it.
    static const InfoRiquadro* riquadro(int numero);
    // A registry person by surname, name and tax code (an empty one: a
    // person registered without one); a company by its name lines (an empty
    // second line matches any).
    static bool personaInAnagrafica(const QString& cognome, const QString& nome, const QString& codiceFiscale);
    static bool impresaInAnagrafica(const QString& denominazione1, const QString& denominazione2);
    // The match while typing: a subject the registry lacks turns the window
    // to manual entry and shows in italics with the hint to save it there.
    void confrontaPersona(ui::TextBox& cognome, ui::TextBox& nome, const ui::TextBox& codiceFiscale);
    void confrontaImpresa(ui::TextBox& denominazione1, ui::TextBox& denominazione2);
    // After the row is read: a subject the registry lacks (the person by
    // surname and name) is one to save there; one it has shows upright.
    void confrontaDopoLettura(ui::TextBox& cognome, ui::TextBox& nome, ui::TextBox& denominazione1,
                              ui::TextBox& denominazione2);
    // The click of chkTipoSelezione: refused while the subject was edited,
    // else captions and ImpostaTipoCompilazione.
    void cambiaTipoSelezione(ui::CommandButton& persone, ui::CommandButton& ditta);
    // lblCondizione names the mode chkTipoSelezione shows.
    void didascaliaTipoSelezione();
    // The look-up of a registry person (by key above 0, else by exact surname
    // and name) or company (by key above 0, else by Denominazione1) with the
    // occurrence picker among several: the statement positioned on the row,
    // or null when there is none.
    dao::RecordsetPtr cercaPersona(const QString& colonne, const QStringList& titoliPicker,
                                   const QList<long>& nascoste, const QString& cognome, const QString& nome,
                                   long idPersona);
    dao::RecordsetPtr cercaImpresa(const QString& colonne, const QStringList& titoliPicker,
                                   const QList<long>& nascoste, const QString& denominazione, long idImpresa);
    // Copies the columns of the current row into the controls (a text box's
    // text, a combo's text); a Null value gives "".
    static void copia(dao::Recordset& rs, std::initializer_list<std::pair<ui::Control*, const char*>> campi);
    // A registry person's row into a person's boxes, its tax code aside:
    // names, citizenship, sex, birth date, state, province and place.
    static void copiaDatiPersona(dao::Recordset& rs, const Persona& r);

    // ---- Small helpers ----------------------------------------------------------------
    // A box shown with the default pointer, which comes back afterwards.
    static int avviso(const QString& testo, int stile, const QString& titolo);
    // Brings the tab forward, unless the mode hides it.
    static void mostraScheda(ui::SSTab& schede, int scheda);
    static QDate dataDi(const ui::TextBox& t);
    // A code box and its combo disagree: a code without a chosen item, or an
    // item chosen for an empty code.
    static bool codiceIncoerente(const ui::TextBox& codice, const ui::ComboBox& combo);
    // The description of a combo's item without its bracketed code, else its
    // first 40 characters.
    static QString descrizioneVoce(const QString& testo);
    // The province check of a grid row: two letters of the list, or none.
    static bool provinciaCoerente(const ui::TextBox& codice, const ui::ComboBox& combo);
};
