#pragma once
// frm_37_ModuloI2, "(37) Registro delle Imprese - Modulo I2": form I2, the
// changes to and the cancellation of an individual enterprise (form code
// "3", kind 0), on the form-window skeleton. One MODULO_I2 row (key
// IDMODULO_I2) and the rows of ten grid tables keyed by it.
//
// Tabs: SSTab(0) with sixteen tabs; SSTab(1) nested in its tab 1 (panels 1,
// 2, 3, 4, 5, 6), SSTab(2) nested in its tab 6 (panels 11, 12, 13, 19).
// Panels by label and number: A 65, B 66, 1 1, 2 2, 3 28, 4 23, 5 25, 6 52,
// 7 9, 7B 60, 9 54, 9B 62, 10 10, 11 58, 12 44, 13 48, 15 15, 16 17, 17 36,
// 19 64, 20 24, 21 30, 29 40, 30 26, 31 19, 32 27, AB 18, AC 33.
//
// Grid groups (grid, detail frame, add/delete/Ok/cancel), indexing griglie
// through gruppo(): 0 rolls Grd(0) Fra(5) Cmd(0)/Cmd(5)/Cmd(8)/Cmd(7) (8
// rows), 1 licences Grd(1) Fra(6) Cmd(1)/Cmd(6)/Cmd(9)/Cmd(10) (2), 2
// family members taking part Grd(2) Fra(9) Cmd(2)/Cmd(12)/Cmd(13)/Cmd(11)
// (8), 3 family collaborators Grd(3) Fra(10) Cmd(3)/Cmd(4)/Cmd(15)/Cmd(14),
// 5 the holder's collaborators Grd(5) with the detail Fra(0) laid over panel
// AC, Cmd(20)/Cmd(21)/Cmd(22) "Salva Dettaglio"/Cmd(23) "Chiudi Dettaglio"
// and "Apri Dettaglio" cmdDettagli, 6 other deeds and facts Grd(6) Fra(7)
// Cmd(25)/Cmd(24)/Cmd(17)/Cmd(16) (10), 7 deeds Grid(0) Fra(13)
// Cmd(18)/Cmd(19)/Cmd(27)/Cmd(26), 8 network companies Grd(8) Fra(15)
// Cmd(30)/Cmd(31)/Cmd(28)/Cmd(29), 9 categories of works Grd(9) Fra(16)
// Cmd(34)/Cmd(35)/Cmd(32)/Cmd(33), 10 public-works qualifications Grd(10)
// Fra(17) Cmd(38)/Cmd(39)/Cmd(37)/Cmd(36).
//
// The window's sources: frm_37_ModuloI2.cpp the controls and their layout;
// frm_37_ModuloI2Tabelle.cpp the binding list, grid panels, code fields,
// behaviours and help anchors; frm_37_ModuloI2Input.cpp the handlers of
// options, check boxes, combos, tabs and text boxes; frm_37_ModuloI2Salva.cpp
// the load steps, the checks before saving, the save and the collaborator's
// row check (his detail is the form kit's DettaglioCollaboratori);
// frm_37_ModuloI2Anagrafica.cpp the registry side (copy-back, fetch
// buttons, pickers, the INPS declaration, place fields, INPS code, look-ups).

#include "desktop/framework/DettaglioCollaboratori.h"
#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <QString>

class frm_37_ModuloI2 : public FormModulo {
public:
    frm_37_ModuloI2();
    ~frm_37_ModuloI2() override;

    // The grid groups by their number (4 does not exist).
    static constexpr int kAlbi = 0, kLicenze = 1, kPartecipi = 2, kFamiliari = 3, kCollaboratori = 5, kAltriAtti = 6,
                         kAtti = 7, kImpreseRete = 8, kOpere = 9, kOpereLavPubbl = 10;
    // The panel of griglie of grid group g (nullptr for 4 or out of range).
    PannelloGriglia* gruppo(int g);

    // ---- Controls ------------------------------------------------------------
    ui::ControlArray<ui::SSTab> SSTab{QStringLiteral("SSTab")};
    ui::ControlArray<ui::Frame> Fra{QStringLiteral("Fra")};
    ui::ControlArray<ui::Frame> Frm{QStringLiteral("Frm")};
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<ui::CheckBox> Chc{QStringLiteral("Chc")};
    ui::ControlArray<ui::CheckBox> chk{QStringLiteral("chk")};
    ui::ControlArray<ui::CheckBox> ChkScrittureContab{QStringLiteral("ChkScrittureContab")};
    ui::ControlArray<ui::TextBox> TxtScrittureContab{QStringLiteral("TxtScrittureContab")};
    ui::ControlArray<ui::TextBox> txtStato{QStringLiteral("txtStato")};
    ui::ControlArray<ui::ComboBox> cmbStato{QStringLiteral("cmbStato")};
    ui::ControlArray<ui::TextBox> txtPrv{QStringLiteral("txtPrv")};
    ui::ControlArray<ui::ComboBox> CmbPrv{QStringLiteral("CmbPrv")};
    ui::ControlArray<ui::TextBox> txtComune{QStringLiteral("txtComune")};
    ui::ControlArray<ui::CommandButton> cmdCerca{QStringLiteral("cmdCerca")};
    ui::ControlArray<ui::CommandButton> cmdNormalizza{QStringLiteral("cmdNormalizza")};
    ui::ControlArray<ui::TextBox> TxtFasciaCL{QStringLiteral("TxtFasciaCL")};
    ui::ControlArray<ui::ComboBox> CmbFasciaCL{QStringLiteral("CmbFasciaCL")};
    ui::ControlArray<ui::TextBox> TxtLicenza{QStringLiteral("TxtLicenza")};
    ui::ControlArray<ui::ComboBox> CmbLicenza{QStringLiteral("CmbLicenza")};
    ui::ControlArray<ui::TextBox> TxtGradoPar{QStringLiteral("TxtGradoPar")};
    ui::ControlArray<ui::ComboBox> CmbGradoPar{QStringLiteral("CmbGradoPar")};
    ui::ControlArray<ui::TextBox> txtDescGradoPar{QStringLiteral("txtDescGradoPar")};
    ui::ControlArray<ui::TextBox> TxtTipoEvento{QStringLiteral("TxtTipoEvento")};
    ui::ControlArray<ui::ComboBox> CmbTipoEvento{QStringLiteral("CmbTipoEvento")};
    ui::ControlArray<ui::TextBox> TxtOpere{QStringLiteral("TxtOpere")};
    ui::ControlArray<ui::ComboBox> CmbOpere{QStringLiteral("CmbOpere")};
    // cmbCol(0) "S"/"N" coltivatore diretto (panel 20 detail), cmbCol(1)
    // "F"/"M" the holder's sex (panel 1); cmbSesso(0) panel AB detail,
    // cmbSesso(1) panel AC detail.
    ui::ControlArray<ui::ComboBox> cmbCol{QStringLiteral("cmbCol")};
    ui::ControlArray<ui::ComboBox> cmbSesso{QStringLiteral("cmbSesso")};
    ui::ControlArray<ui::CommandButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<ui::FlexGrid> Grd{QStringLiteral("Grd")};
    ui::ControlArray<ui::FlexGrid> Grid{QStringLiteral("Grid")};
    // Registry: CmdAnagrafica(i) "Anagrafica Persone" of panels AB (0), AC
    // (1) and 20 (2); cmbImprese(0) and cmdImprese(0) the subentrant company
    // of panel 17.
    ui::ControlArray<ui::CommandButton> CmdAnagrafica{QStringLiteral("CmdAnagrafica")};
    ui::ControlArray<ui::ComboBox> cmbImprese{QStringLiteral("cmbImprese")};
    ui::ControlArray<ui::CommandButton> cmdImprese{QStringLiteral("cmdImprese")};

    // Code boxes and their combos (single ones).
    ui::TextBox *TxtSedeINPS, *TxtLimitazioni, *TxtSettMerc, *TxtMotivoCess, *TxtTitoloSub, *TxtTipoAdempimento,
        *TxtTipologia, *txtCodSelezionato, *txtFormaAtto, *txtCodAtto, *txtCodUffReg, *TxtEnte, *TxtDenAlbo, *TxtLettera,
        *TxtDenLic, *TxtAttiFatti, *TxtQualificazione, *TxtTribunale;
    ui::ComboBox *CmbSedeINPS, *CmbLimitazioni, *cmbSettMerc, *cmbMotivoCess, *CmbTitoloSub, *CmbTipoAdempimento,
        *CmbTipologia, *CmbCodSelezionato, *CmbFormaAtto, *CmbCodAtto, *CmbUffReg, *CmbEnte, *cmbDenAlbo, *CmbLettera,
        *CmbDenLic, *CmbAttiFatti, *CmbQualificazione, *CmbTribunale;
    // Bound boxes with a name of their own: the court's description (panel
    // 10), the INPS company code (AC), the value boxes of chk(2), chk(3) and
    // chkDichiaraProsecuzione.
    ui::TextBox *txtDescTribunale, *txtCodINPS, *txtLavSerie, *TxtCuafScelta, *TxtProsecuzione;
    ui::CheckBox* chkDichiaraProsecuzione;
    // Panel AC's declaration: the options of frame Frm(2) "Operazione" and
    // the choice CmbOperazione ("", "ISCRIZIONE", "NON ISCRIZIONE",
    // "CANCELLAZIONE"); Frm(3) "Cancellazione Titolare/Socio".
    ui::OptionButton *OptIscr, *OptNonIscr, *OptCanc;
    ui::ComboBox* CmbOperazione;
    // The declaration text of the operation chosen (inside Frm(3)).
    ui::Label* LblIntestazione;
    // Registry pickers: panel 1, 20, AB, AC; the network company (panel 32
    // detail); "&Nota informativa" of panel 15.
    ui::ComboBox *CmbAnagrafica, *CmbAnagrafica20, *CmbAnagraficaAB, *CmbAnagraficaAC, *CmbImpresa;
    ui::CommandButton* cmbInfo;
    // Registry buttons: "Persona in anagrafica", "Re&sidenza in anagrafica",
    // "&Denominazione in anagrafica", "&Sede in anagrafica"; "Apri Dettaglio".
    ui::CommandButton *CmdaggAnagrafica, *CmdaggResidenza, *cmdDitta, *cmdSede, *cmdDettagli;
    ui::Frame* frImpreseFacchinaggio;

    // ---- State ---------------------------------------------------------------
    // The company's tax code and name the window was opened with (the name
    // replaced by a different stored new firm name, and after a copy-back of
    // the firm name).
    QString codiceFiscaleImpresa;
    QString denominazioneImpresa;
    // The stored row's new tax code and firm name and the registry queries
    // built from them (parameters in the order of their ?).
    QString nuovoCodiceFiscale;
    QString nuovaDenominazione;
    QString sqlAnagraficaPersona;
    QStringList parametriAnagraficaPersona;
    QString sqlAnagraficaImpresa;
    QStringList parametriAnagraficaImpresa;
    // A datum of that group changed since the last save: the save offers to
    // copy it back into the registry.
    bool anagraficaModificata = false;
    bool residenzaModificata = false;
    bool denominazioneModificata = false;
    bool sedeModificata = false;
    bool pecModificata = false;
    // A check before saving, or the collaborator's store, failed.
    bool erroreControlli = false;
    // The holder's collaborators (panel AC): their detail's flags and steps.
    DettaglioCollaboratori collaboratori{*this, erroreControlli};
    // A declaration option of panel AC was chosen by the user.
    bool operazioneACModificata = false;

    // ---- Operations ----------------------------------------------------------
    // Opened by the workbench with the filing header's tax code and company
    // name.
    void OpenForm(const ArgomentiApertura& argomenti) override;
    using FormModulo::OpenForm;
    // "&Applica" (also behind the closing question and "Salva Dettaglio").
    bool SalvaDatiModulo();
    // The marks of the value boxes copied to the options that show them.
    void EvidenziaOpzioniCollegate();
    // The company list of the panel 32 detail, IDImpresa selected (0: none).
    void CaricaComboImpreseRete(long IDImpresa);
    // Empties the new residence of panel 2 (its normalisation status stays).
    void SvuotaResidenza();
    // The chamber CCIAAdi of the stored row, trimmed and in capitals.
    QString LeggiCCIAAModulo();
    // datiModificati drives "&Applica" and "A&nnulla".
    void AggiornaPulsantiSalvataggio();

    // Event handlers.
    void Cmd_Click(int Index);
    void Grd_DblClick(int Index);
    void Opt_Click(int Index);
    void Opt_KeyDown(int Index, int& KeyCode, int Shift);
    void OptIscr_Click();
    void OptNonIscr_Click();
    void OptCanc_Click();
    void SSTab_Click(int Index, int PreviousTab);
    void cmbCol_Click(int Index);
    void CmbGradoPar_Click(int Index);
    void CmbTribunale_Click();
    void txt_Change(int Index);
    void txtDescTribunale_Change();

    using FormModulo::griglie;
    using FormModulo::infoControl;

    // ---- registry and look-ups (frm_37_ModuloI2Anagrafica.cpp) ---------------
    // Connects the handlers of this block to their controls; the constructor
    // calls it once the controls exist.
    void collegaEventiAnagrafica();
    // Load steps of this block: the person list of panel 1 (after the
    // binding list is built, before the row is read), and what follows the
    // first load (registry buttons, registry queries).
    void CaricaComboTitolare();
    void DopoCaricamentoAnagrafica();
    // After a save that was committed: asks, group by group, whether the
    // changed data go back into the registry (the five flags above).
    void CopiaInAnagrafica();
    // Copy-back into the registry.
    void AggiornaAnagrafica(const QString& parte);
    void CmdaggAnagrafica_Click();
    void CmdaggResidenza_Click();
    void CaricaComboPersone(ui::ComboBox& combo, long IDPersona);
    // The registry row of the holder (impresa false) or of the enterprise, the
    // occurrence picker choosing among several: its key, 0 for none; and one
    // part written into that row, without any box (inside a transaction).
    long RigaAnagrafica(bool impresa);
    void ScriviAnagrafica(const QString& parte, long id);
    // Registry fetch buttons.
    void CmdAnagrafica_Click(int Index);
    void cmdDitta_Click();
    void cmdSede_Click();
    void cmdImprese_Click(int Index);
    // Registry pickers.
    void CompilaPersonaDaAnagrafica(int riquadro, const QString& cognome, const QString& nome, long idPersona);
    void CompilaImpresaReteDaAnagrafica(const QString& denominazione);
    void CmbAnagrafica_Click();
    void CmbAnagraficaAB_Click();
    void CmbAnagrafica20_Click();
    void CmbAnagraficaAC_Click();
    void cmbImprese_Click(int Index);
    void CmbImpresa_Click();
    void cmbInfo_Click();
    // The INPS commerce declaration of panel AC.
    void CmbOperazione_Click();
    // Place fields: country, province and municipality.
    void txtStato_Change(int Index);
    void txtStato_KeyPress(int Index, int& KeyAscii);
    void txtStato_LostFocus(int Index);
    void txtPrv_Change(int Index);
    void txtPrv_KeyPress(int Index, int& KeyAscii);
    void txtPrv_LostFocus(int Index);
    void txtComune_Change(int Index);
    void txtComune_KeyPress(int Index, int& KeyAscii);
    // INPS company code and the selected declaration code.
    void txtCodINPS_Change();
    void txtCodINPS_KeyPress(int& KeyAscii);
    void txtCodINPS_LostFocus();
    void txtCodSelezionato_Change();
    void txtCodSelezionato_KeyPress(int& KeyAscii);
    void txtCodSelezionato_LostFocus();
    // The first digit of the INPS company code against the declaration code
    // (sempreFuoco: the refused box always takes the focus back).
    void controllaCodiceINPS(bool sempreFuoco);
    // Registry look-ups, the preposto check, the company list, minor fields.
    void PreparaRicercheAnagrafica();
    void ControllaQualificaPreposto(int indice, long IDCollaboratore);
    void CaricaListaImprese(ui::ComboBox& combo, long IDImpresa, const QString& nome, bool senzaRigaVuota);
    void TxtTipologia_Change();
    void TxtTipologia_KeyPress(int& KeyAscii);
    void TxtTipologia_LostFocus();
    // ---- end of the registry block -------------------------------------------

protected:
    void RiempiCombo() override;
    void CostruisciInfoControl() override;
    void DopoLettura() override;
    bool ControlliSalvataggio() override;
    void ScrittureCollegateConfermate() override;
    void DopoCaricamento() override;
    void SolaLettura() override;
    bool SalvaPerChiusura() override;
    void AnnullaModifiche() override;
    void CopiaSegni() override;

private:
    // The layout (frm_37_ModuloI2.cpp).
    ui::TextBox* testo(int i, QWidget* genitore, bool multiriga = false);
    ui::TextBox* data(int i, QWidget* genitore);
    ui::CommandButton* pulsante(int i, QWidget* genitore, const QString& didascalia);
    ui::OptionButton* opzione(int i, QWidget* genitore, const QString& didascalia);
    // The row of the limitation's code ("lo stato di :"), on the line of the
    // wording chosen, "è cessato" (Opt(23)) or "è stato attribuito " (Opt(24)).
    QWidget* statoDi_ = nullptr;
    void statoDiAccanto();
    void stato(int i, QWidget* genitore);
    void provincia(int i, QWidget* genitore);
    ui::TextBox* comune(int i, QWidget* genitore);
    void costruisciSchede();
    void schedaEstremi();
    void schedaDatiGenerali();
    void schedaTrasferimento();
    void schedaVariazioniAttivita();
    void schedaAttivitaPrevalente();
    void schedaAgricola();
    void schedaTitoli();
    void schedaAddetti();
    void schedaCancellazione();
    void schedaLavoro();
    void schedaArtigiani();
    void schedaAbilitazioni();
    void schedaQualifiche();
    void schedaAltriAtti();
    void schedaReti();
    void schedaAC();
    ui::Frame* dettaglioCollaboratore(QWidget* genitore);
    void statoIniziale();
    // The tables (frm_37_ModuloI2Tabelle.cpp).
    void costruisciGriglie();
    void costruisciCampiCodice();
    void costruisciComportamenti();
    void costruisciAncore();
    // The handlers (frm_37_ModuloI2Input.cpp).
    void collegaEventiI2();
    void dipendenzeOpzioni();
    // The checks before saving and the collaborator's row check
    // (frm_37_ModuloI2Salva.cpp).
    bool controllaCodiciFiscali();
    bool controllaComuni();
    bool controllaFamiliarePartecipe();
    bool controllaFamiliareCollaboratore();
    void collegaDopoCaricamento();
    bool controllaCollaboratore();

    // The wiring after the first load is done once per window; what follows
    // it in DopoCaricamento runs after every load.
    bool collegatoDopoCaricamento_ = false;
};
