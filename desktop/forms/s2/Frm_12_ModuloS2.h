#pragma once
// Frm_12_ModuloS2, "(12) Registro delle Imprese - Modulo S2": form S2, the
// changes to a registered company (form code "4", kind 0), on the
// form-window skeleton. One MODULO_S2 row (key IDMODULO_S2) and the rows of
// twelve grid panels. The workbench opens it with the company's tax code and
// name (OpenForm).
//
// Panels by their code (the number the data and the rules use; the caption
// prints another: "22 / LIMITAZIONI RESPONSABILITA' SOCI" is 32, A and B are
// 65 and 66), with the tab of SSTab1(0) that shows them: 65 66 (0); 23 24 21
// 22 (1); 25 40 (2); 8 10 (3); 11 12 (4, SSTab2 0 and 1); 13 14 (5, SSTab1(1)
// 0 and 1); 18 19 (6); 26 7 28 20 (7); 32 (8); 33 (9); 34 (10); 36 (11); 37
// (12); 39 (13); 27 (14). Each panel is the frame fraRiquadro(code); the grid
// of grid panel g is Grid(g), its detail frame Fra(.) and its buttons in Cmd
// (the tables in Frm_12_ModuloS2Tabelle.cpp); the other controls carry the
// names the rule tables use ("txt(34)", "TxtSedeINPS", "Opt(11)").
//
// The window reads as its tables (binding lists, grid panels, code fields,
// help anchors, the behaviours of its boxes, the seat's address block, the
// INPS-office rule of a chamber in Rome) plus what is its own:
// - input: the duration, merger, demerger and currency choices, the yes/no
//   pairs, the name lines that move on when full, the limits of day, month
//   and days of extension, the INPS employer number, the detail edits that
//   open a grid row, the changes that the save offers to copy into the
//   company registry;
// - the legal form: a change re-plans the filing's INT S panels (refused when
//   data would be lost, and then the window stands where it stood before the
//   change) and says what it means for the INT S capital; the INT S itself is
//   converted by the save, in its transaction, once;
// - the state and the EUID register of the seat and of a merging company;
// - the company registry: the buttons that copy a part of the registry row
//   into the form, the company pickers of the merger, demerger and network
//   rows, and the save's questions whether each changed part goes into the
//   registry (asked before the save's transaction, written inside it);
// - the save's checks (tax codes of the company, of the network and of the
//   open merger, demerger and network rows; the VAT number) before anything
//   is written; the open grid rows are written in the save's transaction.

#include "desktop/framework/CampoEUID.h"
#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class Frm_12_ModuloS2 : public FormModulo {
public:
    Frm_12_ModuloS2();
    ~Frm_12_ModuloS2() override;

    // The company's tax code and name as the workbench's header holds them.
    void OpenForm(const ArgomentiApertura& argomenti) override;
    using FormModulo::OpenForm;

    // ---- Controls ------------------------------------------------------------
    ui::ControlArray<ui::SSTab> SSTab1{QStringLiteral("SSTab1")};
    ui::SSTab* SSTab2;
    ui::ControlArray<ui::Frame> fraRiquadro{QStringLiteral("fraRiquadro")};
    ui::ControlArray<ui::Frame> Fra{QStringLiteral("Fra")};
    ui::ControlArray<ui::Frame> Frm{QStringLiteral("Frm")};
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::TextBox> txtStato{QStringLiteral("txtStato")};
    ui::ControlArray<ui::TextBox> txtPrv{QStringLiteral("txtPrv")};
    ui::ControlArray<ui::TextBox> TxtStatoEUID{QStringLiteral("TxtStatoEUID")};
    ui::ControlArray<ui::TextBox> TxtCodRegistroEUID{QStringLiteral("TxtCodRegistroEUID")};
    ui::ControlArray<ui::ComboBox> cmbStato{QStringLiteral("cmbStato")};
    ui::ControlArray<ui::ComboBox> CmbPrv{QStringLiteral("CmbPrv")};
    ui::ControlArray<ui::ComboBox> CmbStatoEUID{QStringLiteral("CmbStatoEUID")};
    ui::ControlArray<ui::ComboBox> CmbCodRegistroEUID{QStringLiteral("CmbCodRegistroEUID")};
    ui::ControlArray<ui::ComboBox> cmbImprese{QStringLiteral("cmbImprese")};
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<ui::CheckBox> Chc{QStringLiteral("Chc")};
    ui::ControlArray<ui::CommandButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<ui::CommandButton> CmdAnagrafica{QStringLiteral("CmdAnagrafica")};
    ui::ControlArray<ui::CommandButton> cmdCercaAttEUID{QStringLiteral("cmdCercaAttEUID")};
    ui::ControlArray<ui::CommandButton> cmdImprese{QStringLiteral("cmdImprese")};
    ui::ControlArray<ui::CommandButton> cmdNormalizza{QStringLiteral("cmdNormalizza")};
    ui::ControlArray<ui::FlexGrid> Grid{QStringLiteral("Grid")};

    // Code boxes and their combos (the seat's state and province are
    // txtStato(0)/cmbStato(0) and txtPrv(1)/CmbPrv(1), the province of origin
    // of a seat transfer txtPrv(0)/CmbPrv(0)).
    ui::TextBox *txtFormaAtto, *txtCodAtto, *txtCodUffReg, *TxtFormaGiur, *TxtSedeINPS, *txtValuta, *TxtCCC,
        *TxtOrgSoc, *TxtOrgani, *TxtAttiFatti, *TxtStrumenti, *TxtPatrimonio, *TxtTipoPatto, *txtCodClausola,
        *TxtTipoSezione, *TxtCategoria, *TxtCatCoopSociali, *TxtTipoInfo, *TxtTipoAdempimento;
    ui::ComboBox *CmbFormaAtto, *CmbCodAtto, *CmbUffReg, *CmbFormaGiur, *CmbSedeINPS, *CmbValuta, *CmbCCC, *CmbOrgSoc,
        *CmbOrgani, *CmbAttiFatti, *CmbStrumenti, *CmbPatrimonio, *CmbTipoPatto, *CmbCodClausola, *CmbTipoSezione,
        *CmbCategoria, *CmbCatCoopSociali, *CmbTipoInfo, *CmbTipoAdempimento;
    // The registry's companies of the network rows.
    ui::ComboBox* CmbImpresa;
    // Hidden holders of the currency's description, the accounting records
    // and the professionals' section, and the ticks that show the last two.
    ui::TextBox *TxtDescValuta, *TxtScrittureContab, *TxtSocProf;
    ui::CheckBox *ChkScrittureContab, *chkSocProf;
    // The legal form's banner.
    ui::Frame* fraAvviso;
    ui::Label* lblAvviso;
    ui::Image* imgAvviso;
    ui::CommandButton* cmdCerca;
    ui::Frame *Frame4, *Frame5, *Frame10;

    // ---- State ---------------------------------------------------------------
    // The company as the workbench names it (the tax code trimmed).
    QString codiceFiscaleImpresa;
    QString denominazioneImpresa;
    // The name and tax code of the stored row, and the registry's query of
    // the company (PreparaRicercaImpresa).
    QString denominazioneModulo;
    QString codiceFiscaleModulo;
    QString sqlImpresaAnagrafica;
    QStringList parametriImpresaAnagrafica;
    // The legal form the window stands on, what its change means for the
    // INT S ("A", "Q", "N" or ""; the save converts the INT S for "A" and
    // "Q"), and the changed parts the save offers to copy into the registry.
    QString formaGiuridicaCorrente;
    QString tipoConversioneIntS;
    // An accepted change of legal form the save re-plans the INT S panels
    // for (the legal form, the registered one for an emptied box); "" none.
    QString pianoIntSDaRegistrare;
    bool modificataDenominazione = false;
    bool modificataFormaGiuridica = false;
    bool modificatoCodiceFiscale = false;
    bool modificataSede = false;
    bool modificataPEC = false;

    // ---- Operations ----------------------------------------------------------
    // The network companies' list: the registry's companies with a company
    // tax code or none; idImpresa > 0 selects it.
    void CaricaElencoImprese(long idImpresa);
    // The merger or demerger company picker: the registry's companies that
    // are not individual enterprises (item data their key), an empty first
    // item unless senzaRigaVuota; selects idImpresa, else the last of that
    // exact name.
    void CaricaComboImprese(ui::ComboBox& combo, long idImpresa, const QString& denominazione, bool senzaRigaVuota);
    void PreparaRicercaImpresa();
    void CercaImpresaPerDenominazione(const QString& denominazione);
    // Writes a part of the form ("denominazione", "forma_giuridica",
    // "codice_fiscale", "sede", "PEC") into the registry row idImpresa.
    void AggiornaAnagraficaImpresa(const QString& parte, long idImpresa);

    // Event handlers.
    void txt_Change(int Index);
    void txt_LostFocus(int Index);
    void txt_Validate(int Index, bool& Cancel);
    void Opt_Click(int Index);
    void Opt_KeyDown(int Index, int& KeyCode, int Shift);
    void TxtFormaGiur_Change();
    void TxtFormaGiur_LostFocus();
    // A legal-form code of one letter, or of two that the list lacks, is
    // refused as on leaving its box: the message, the box emptied, the focus
    // back. True when it was (the save refuses one that the focus never left:
    // the window's close box, a menu).
    bool rifiutaFormaGiuridica();
    void TxtStatoEUID_Change(int Index);
    void TxtCodRegistroEUID_Change(int Index);
    void TxtCodRegistroEUID_LostFocus(int Index);
    void TxtCategoria_Change();
    void txtValuta_Change();
    void TxtDescValuta_Change();
    void CmdAnagrafica_Click(int Index);
    void CmbImpresa_Click();
    void cmbImprese_Click(int Index);
    void cmdImprese_Click(int Index);
    void cmdCercaAttEUID_Click(int Index);

    using FormModulo::griglie;
    using FormModulo::infoControl;

protected:
    void RiempiCombo() override;
    void CostruisciInfoControl() override;
    void DopoLettura() override;
    bool ControlliSalvataggio() override;
    void ScrittureCollegate() override;
    void ScrittureCollegateConfermate() override;
    void DopoCaricamento() override;
    void AnnullaModifiche() override;

private:
    void costruisciSchede();
    void costruisciGriglie();
    void tabelleGriglie();
    void costruisciCampiCodice();
    void costruisciComportamenti();
    void collegaEventiS2();
    QWidget* pagina(ui::SSTab& schede, int scheda);
    CampoEUID campoEUID(int i) const;
    // The option reactions of the merger and demerger panels.
    void sceltaFusione(int Index, bool daTastiera);
    void sceltaScissione(int Index, bool daTastiera);
    void sceltaDurata(int Index);
    // The registry's rows of the company; the one to use (the chooser among
    // several); 0 when none.
    long impresaDaUsare(dao::Recordset& rs);
    void copiaParte(dao::Recordset& rs, int parte);
    bool controllaRigheAperte();
    bool domandeAnagrafica();
    void bannerNelBanco();

    // The registry row the save's answers go to, and the parts answered Yes.
    long impresaDaAggiornare_ = 0;
    QStringList partiDaAggiornare_;
    // The INT S conversion the current save carries.
    QString conversioneInCorso_;
    // A name line filled by the key just pressed: the focus moves on once the
    // key is in.
    int rigaDaLasciare_ = -1;
    bool pulsantiGriglieCollegati_ = false;
    QMap<QPair<ui::SSTab*, int>, QWidget*> pagine_;
};
