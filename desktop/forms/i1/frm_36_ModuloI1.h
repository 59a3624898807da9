#pragma once
// frm_36_ModuloI1, "(36) Registro delle Imprese - Modulo I1 ": form I1, the
// registration of an individual enterprise (form code "1", kind 0), on the
// form-window skeleton. One MODULO_I1 row (key IDMODULO_I1) and the rows of
// five grid panels.
//
// Panels by their number in code (the number printed in the title in
// brackets), with the tab that shows them: 85 TIPO DOMANDA (SSTab1 0); 1, 2,
// 14 (3), 3 (4), 49 and 51 (14) (SSTab1 1, SSTab2 0 to 4); 5 (SSTab1 2); 31
// AC (SSTab1 3); 55 (8), 59 (9), 61 (11), 53 (10), 57 (13) (SSTab1 4, SSTab3
// 0 to 2); 10 (12) (SSTab1 6); 41 (15), 43 (16), 47 (17), 63 (18) (SSTab1 7,
// SSTab4 0 to 3); 4 (20) (SSTab1 8); 6 AA (SSTab1 9); 20 (21) (SSTab1 10).
// Tabs 5 of SSTab1 and 3 of SSTab3 ("Annullato") are switched off.
//
// Grid panels (grid, detail, add/delete/confirm/cancel): licences Grid(0)
// Fra(6) cmd(16)/cmd(17)/cmd(1)/cmd(0) (at most 2 rows), relatives taking
// part Grid(2) Fra(1) cmd(6)/cmd(11)/cmd(4)/cmd(5) (8), family collaborators
// Grid(3) Fra(5) cmd(14)/cmd(15)/cmd(10)/cmd(9), registers Grid(4) Fra(7)
// cmd(12)/cmd(13)/cmd(8)/cmd(7) (8): their rows are confirmed by "&Applica"
// and dropped by "A&nnulla" (the Ok and cancel buttons stay hidden); the
// owner's collaborators Grid(5) with the detail Fra(9) laid over panel AC,
// cmd(20)/cmd(21)/cmd(22) "Salva dettaglio"/cmd(23) "Chiudi dettaglio" and
// "Apri Dettaglio".
//
// The window reads as its tables (bindings, grid panels, code fields, the
// behaviours of its boxes, the address blocks, the INPS-office rule, help
// anchors) plus what is its own: the entrepreneur and the enterprise from
// and to the registry, the trade social-security declaration of panel AC
// and its frames, the INPS company code and office rules, the preposto rule,
// the save's checks and the collaborator's row check (his detail is the form
// kit's DettaglioCollaboratori).

#include "automation/model/clsDatiAnagrafici.h"
#include "core/common/INPSDM.h"
#include "desktop/framework/DettaglioCollaboratori.h"
#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <QString>

#include <memory>

class frm_36_ModuloI1 : public FormModulo {
public:
    frm_36_ModuloI1();
    ~frm_36_ModuloI1() override;

    // The grid panels by their place in griglie.
    static constexpr int kLicenze = 0, kPartecipi = 1, kFamiliari = 2, kAlbi = 3, kCollaboratori = 4;

    // ---- Controls ------------------------------------------------------------
    ui::SSTab *SSTab1, *SSTab2, *SSTab3, *SSTab4;
    ui::ControlArray<ui::Frame> Fra{QStringLiteral("Fra")};
    ui::ControlArray<ui::Frame> Frm{QStringLiteral("Frm")};
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> dtp{QStringLiteral("dtp")};
    ui::ControlArray<ui::TextBox> TxtStato{QStringLiteral("TxtStato")};
    ui::ControlArray<ui::ComboBox> CmbStato{QStringLiteral("CmbStato")};
    ui::ControlArray<ui::TextBox> TxtPrv{QStringLiteral("TxtPrv")};
    ui::ControlArray<ui::ComboBox> CmbPrv{QStringLiteral("CmbPrv")};
    ui::ControlArray<ui::TextBox> TxtLicenza{QStringLiteral("TxtLicenza")};
    ui::ControlArray<ui::ComboBox> CmbLicenza{QStringLiteral("CmbLicenza")};
    ui::ControlArray<ui::TextBox> TxtFasciaCL{QStringLiteral("TxtFasciaCL")};
    ui::ControlArray<ui::ComboBox> CmbFasciaCL{QStringLiteral("CmbFasciaCL")};
    ui::ControlArray<ui::TextBox> TxtGradoPar{QStringLiteral("TxtGradoPar")};
    ui::ControlArray<ui::ComboBox> CmbGradoPar{QStringLiteral("CmbGradoPar")};
    ui::ControlArray<ui::TextBox> txtDescGradoPar{QStringLiteral("txtDescGradoPar")};
    ui::ControlArray<ui::TextBox> txtComune{QStringLiteral("txtComune")};
    ui::ControlArray<ui::TextBox> TxtScrittureContab{QStringLiteral("TxtScrittureContab")};
    ui::ControlArray<ui::CheckBox> ChkScrittureContab{QStringLiteral("ChkScrittureContab")};
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<ui::CheckBox> Chc{QStringLiteral("Chc")};
    ui::ControlArray<ui::ComboBox> Com{QStringLiteral("Com")};
    ui::ControlArray<ui::ComboBox> cmbSesso{QStringLiteral("cmbSesso")};
    ui::ControlArray<ui::CommandButton> cmd{QStringLiteral("cmd")};
    ui::ControlArray<ui::CommandButton> cmdCerca{QStringLiteral("cmdCerca")};
    ui::ControlArray<ui::CommandButton> cmdNormalizza{QStringLiteral("cmdNormalizza")};
    ui::ControlArray<ui::CommandButton> CmdAnagrafica{QStringLiteral("CmdAnagrafica")};
    ui::ControlArray<ui::FlexGrid> Grid{QStringLiteral("Grid")};
    ui::ControlArray<ui::CheckBox> chkTipoSelezione{QStringLiteral("chkTipoSelezione")};
    ui::ControlArray<ui::Label> lblCondizione{QStringLiteral("lblCondizione")};

    // Code boxes and their combos.
    ui::TextBox *TxtTipologia, *TxtLimitazioni, *TxtEnte, *TxtDenAlbo, *TxtLettera, *TxtDenLic, *TxtSettMerc,
        *txtCodSelezionato, *TxtSedeINPS;
    ui::ComboBox *CmbTipologia, *CmbLimitazioni, *CmbEnte, *cmbDenAlbo, *CmbLettera, *CmbDenLic, *cmbSettMerc,
        *CmbCodSelezionato, *CmbSedeINPS;
    ui::TextBox *txtCodINPS, *txtLavSerie, *TxtCuafScelta;
    ui::CheckBox *ChkLavSerie, *chkCuafScelta;
    ui::ComboBox* cmbColDiretto;
    // The registry lists over the surname and name boxes and the details.
    ui::ComboBox *CmbCognome, *CmbImprese, *CmbAnagrafica20, *CmbAnagraficaAB, *CmbAnagraficaAC;
    ui::CommandButton *cmdAggPersona, *CmdaggDitta, *cmdDettagli;
    ui::Label *lblAvviso, *Label1, *Label3;

    // ---- State ---------------------------------------------------------------
    // The tax code of the individual enterprise as the filing knows it.
    QString codiceFiscaleDitta;
    // No tax-code or birth-date check has failed since the window opened.
    bool codiciFiscaliValidi = true;
    // A check before the save, or the collaborator's store, failed.
    bool erroreControlli = false;
    // The owner's collaborators (panel AC): their detail's flags and steps.
    DettaglioCollaboratori collaboratori{*this, erroreControlli};
    INPSDM::SediINPS sediINPS;
    // The entrepreneur and the enterprise as handed to the registry windows
    // (filled from the stored row when the look-up misses).
    std::unique_ptr<newZelvoDll3::clsDatiAnagrafici> datiPersona, datiImpresa;

    // ---- Operations ----------------------------------------------------------
    // The save behind the closing question and the collaborator's detail:
    // nothing (false) while the form has no changes.
    bool salvaModulo();
    // The checks the binding cannot make: code pairs, tax codes, VAT number.
    bool verificaDatiModulo();
    // The registry.
    void caricaListaImprese();
    void selezionaImpresa(const QString& denominazione);
    // tipo 1 the entrepreneur, 4 a relative taking part, 6 a family
    // collaborator, 31 an owner's collaborator.
    void selezionaPersona(int tipo, const QString& cognome, const QString& nome, long idPersona);
    void autocompilaDatiImprenditore(const QString& codiceFiscale, long& esito);
    // Panel AC's frames for the declaration chosen.
    void disponiDichiarazione();
    void mostraFrameDichiarazione();
    // The closing question about the entrepreneur's tax code: true when the
    // user wants to correct it (the closing stops).
    bool codiciFiscaliDisallineati();

    // Event handlers.
    void txt_Change(int Index);
    void txt_KeyDown(int Index, int& KeyCode, int Shift);
    void Opt_Click(int Index);
    void Opt_KeyDown(int Index, int& KeyCode, int Shift);
    void Com_Click(int Index);
    void Com_KeyDown(int Index, int& KeyCode, int Shift);
    void chkTipoSelezione_Click(int Index);
    void cmbImprese_Click();
    void CmbCognome_Click();
    void CmbAnagraficaPersone_Click(int tipo);
    void CmdAnagrafica_Click(int Index);
    void CmdaggDitta_Click();
    void cmdAggPersona_Click();
    void TxtGradoPar_Change(int Index);
    void TxtTipologia_Change();
    void TxtTipologia_LostFocus();
    void TxtSettMerc_Change();
    void TxtSettMerc_LostFocus();
    void txtCodSelezionato_Change();
    void txtCodSelezionato_LostFocus();
    void txtCodINPS_Change();
    void txtCodINPS_LostFocus();
    void TxtSedeINPS_Change();
    void Grid_DblClick(int Index);
    void SSTab1_Click(int PreviousTab);
    void Form_Activate();

    using FormModulo::griglie;
    using FormModulo::infoControl;

protected:
    void RiempiCombo() override;
    void CostruisciInfoControl() override;
    void DopoLettura() override;
    bool ControlliSalvataggio() override;
    void LettureControlliSalvataggio(std::vector<std::pair<QString, dao::Params>>& letture) override;
    void DopoCaricamento() override;
    void SolaLettura() override;
    bool SalvaPerChiusura() override;

private:
    // The layout.
    ui::TextBox* testo(int i, QWidget* genitore, bool multiriga = false);
    ui::TextBox* data(int i, QWidget* genitore);
    ui::CommandButton* pulsante(int i, QWidget* genitore, const QString& didascalia);
    void codice(QWidget* genitore, const char* nomeCasella, const char* nomeCombo, int caratteri, ui::TextBox*& casella,
                ui::ComboBox*& combo);
    void stato(int i, QWidget* genitore);
    void provincia(int i, QWidget* genitore);
    void costruisciSchede();
    void schedaTipoDomanda();
    void schedaDatiGenerali();
    void schedaSede();
    void schedaAC();
    ui::Frame* dettaglioCollaboratore(QWidget* genitore);
    void schedaAttivita();
    void schedaCapitale();
    void schedaTitoli();
    void schedaLavoro();
    void schedaArtigiani();
    void schedaAbilitazioni();
    void statoIniziale();
    // The tables.
    void costruisciGriglie();
    void allargaColonne();
    void costruisciCampiCodice();
    void costruisciComportamenti();
    void collegaEventiI1();
    void collegaDopoCaricamento();

    // The checks of the grid rows before they are stored.
    bool controllaFamiliarePartecipe();
    bool controllaFamiliareCollaboratore();
    bool controllaAlboRuolo();
    // The address block whose municipality box is comune.
    const BloccoIndirizzo* bloccoDi(const ui::TextBox& comune) const;
    bool controllaCollaboratore();
    void validaPannello(int pannello, ui::Control* schede);
    void regolaPreposto();

    void abilitaDatiImpresa();
    void primaCifraINPS(char variante);
    void cercaPersonaDigitata();
    void cercaImpresaDigitata();
    void copiaImpresa(dao::Recordset& rs);
    void svuotaImprenditore(bool conIdentita);

    // The wiring after the first load is done once per window; what follows
    // it in DopoCaricamento runs after every load.
    bool collegatoDopoCaricamento_ = false;
    // The name line whose last character was typed: the key's release moves
    // on to the next line (-1: none).
    int rigaDaLasciare_ = -1;
    // The opening filled the entrepreneur in from the enterprise's tax code:
    // the window opens changed, so that the data are offered for saving.
    bool autocompilato_ = false;
};
