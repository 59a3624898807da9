#pragma once
// frm_11_ModuloS1, "(11) Registro delle Imprese - Modulo S1": form S1, the
// registration of a company (form code "2", kind 0), on the form-window
// skeleton. One MODULO_S1 row (key IDMODULO_S1) and the rows of ten grid
// panels.
//
// Panels by their number in code, with the tab of SSTab1 that shows them
// (SSTab2 inside tab 5): 66 "B" (0), 1 2 3 4 6 7 (1), 5 (2), 8 9 (3), 10 (4),
// 13 (5, SSTab2 0), 15 (5, SSTab2 1), 16 (6), 17 (7), 18 (8), 34 (9), 36 (10),
// 37 (11), 39 (12), 28 (13), 20 (14), 19 (15); a panel row of the rule set
// names them as "SSTab1-2" (panel 5) or "SSTab1-5|SSTab2-1" (panel 15). Each
// panel is the frame fraRiquadro(n); the grid of grid panel g is Grid(g), its
// detail frame Fra(.) and its buttons in Cmd (see the tables in
// frm_11_ModuloS1Tabelle.cpp); the other controls carry the names the rule
// tables use for them ("txt(42)", "TxtSedeINPS", "Opt(11)").
//
// The window reads as its tables (binding lists, grid panels, code fields,
// help anchors, the behaviours of its boxes, the seat's address block, the
// INPS-office rule) plus what is its own:
// - input: the duration and currency blocks, the code fields' dependants
//   (legal form, EUID state and register, currency, INPS office of a seat in
//   Rome, cooperative category), the name lines that move on when full;
// - the save's checks (tax code, the predecessor's tax code, VAT number)
//   before anything is written, the open grid rows
//   confirmed in a fixed order; the INT S clean-up for a changed kind of
//   capital runs with the queued grid deletions in the save's transaction,
//   and only once;
// - the company from the registry: the first-opening pre-fill, the name
//   look-up that marks a company missing from the registry, the registry
//   button that copies the company back, aligns the filing's header and
//   converts the INT S form, the predecessor's registry button and the seat's
//   municipality search;
// - the EUID register search and the seat's normalisation on demand.
//
// The legal form is looked up among the forms of the register's companies
// and of the other subjects that register with S1 (TABELLA_FGO).

#include "automation/model/clsDatiAnagrafici.h"
#include "core/common/INPSDM.h"
#include "desktop/framework/CampoEUID.h"
#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <QMap>
#include <QPair>
#include <QString>

#include <memory>

class frm_11_ModuloS1 : public FormModulo {
public:
    frm_11_ModuloS1();
    ~frm_11_ModuloS1() override;

    // ---- Controls ------------------------------------------------------------
    ui::SSTab* SSTab1;
    ui::SSTab* SSTab2;
    ui::ControlArray<ui::Frame> fraRiquadro{QStringLiteral("fraRiquadro")};
    ui::ControlArray<ui::Frame> Fra{QStringLiteral("Fra")};
    ui::ControlArray<ui::Frame> Frm{QStringLiteral("Frm")};
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::TextBox> txtStato{QStringLiteral("txtStato")};
    ui::ControlArray<ui::TextBox> txtPrv{QStringLiteral("txtPrv")};
    ui::ControlArray<ui::ComboBox> cmbStato{QStringLiteral("cmbStato")};
    ui::ControlArray<ui::ComboBox> CmbPrv{QStringLiteral("CmbPrv")};
    ui::ControlArray<ui::ComboBox> cmbImprese{QStringLiteral("cmbImprese")};
    ui::ControlArray<ui::DBCombo> cmb{QStringLiteral("cmb")};
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<ui::CheckBox> Chc{QStringLiteral("Chc")};
    ui::ControlArray<ui::CommandButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<ui::CommandButton> cmdCerca{QStringLiteral("cmdCerca")};
    ui::ControlArray<ui::CommandButton> cmdNormalizza{QStringLiteral("cmdNormalizza")};
    ui::ControlArray<ui::CommandButton> cmdImprese{QStringLiteral("cmdImprese")};
    ui::ControlArray<ui::FlexGrid> Grid{QStringLiteral("Grid")};

    // Code boxes and their combos (the seat's state and province are
    // txtStato(0)/cmbStato(0) and txtPrv(0)/CmbPrv(0)).
    ui::TextBox *txtCodAtto, *txtCodUffReg, *txtFormaAtto, *TxtFormaGiur, *TxtSedeINPS, *TxtStatoEUID,
        *TxtCodRegistroEUID, *txtValuta, *TxtCCC, *TxtOrgSoc, *TxtOrgani, *TxtTitoloSub, *TxtAttiFatti, *TxtStrumenti,
        *TxtPatrimonio, *TxtTipoPatto, *txtCodClausola, *TxtTipoSezione, *TxtCategoria, *TxtCatCoopSociali,
        *TxtTipoInfo;
    ui::ComboBox *CmbCodAtto, *CmbUffReg, *CmbFormaAtto, *CmbFormaGiur, *CmbSedeINPS, *CmbStatoEUID,
        *CmbCodRegistroEUID, *CmbValuta, *CmbCCC, *CmbOrgSoc, *CmbOrgani, *CmbTitoloSub, *CmbAttiFatti, *CmbStrumenti,
        *CmbPatrimonio, *CmbTipoPatto, *CmbCodClausola, *CmbTipoSezione, *CmbCategoria, *CmbCatCoopSociali,
        *CmbTipoInfo;
    // Hidden holders of the currency, the professionals' section and the
    // accounting records, and the ticks that show the last two.
    ui::TextBox *TxtDescValuta, *TxtSocProf, *TxtScrittureContab;
    ui::CheckBox *chkSocProf, *ChkScrittureContab;
    // The entry-mode toggle and its labels; the INT S notice of panel 4.
    ui::CheckBox* chkTipoSelezione;
    ui::Label *lblCondizione, *lblCondizione2, *lblAvviso;
    ui::CommandButton *cmdModificaimpresa, *cmdCercaAttEUID;
    ui::Frame *Frame5, *Frame10, *Frame11;

    // ---- State ---------------------------------------------------------------
    QString formaGiuridicaIniziale;
    // "A" or "Q": the INT S form must be cleaned for that kind of capital at
    // the next save; "" none.
    QString tipoAllineamentoINTS;
    INPSDM::SediINPS sediINPS;
    // The company typed on the form is not in the registry.
    bool nuovaImpresa = false;
    // The form's company as handed to the registry window (made on first need).
    std::unique_ptr<newZelvoDll3::clsDatiAnagrafici> datiImpresa;

    // ---- Operations ----------------------------------------------------------
    void ImpostaModoCompilazione(bool abilita, bool selezione);
    // Fills the combo with the registry's companies (an empty first item,
    // item data the company's key) and selects the one of idImpresa, else the
    // last of that name; none when neither is given or found.
    void CaricaComboImprese(ui::ComboBox& combo, long idImpresa, const QString& denominazione);
    void CaricaImpresaDellaPratica();
    void CaricaImpresaDaDenominazione(const QString& denominazione);
    void ApriAnagraficaImpresa(long& idImpresa);
    // The INT S form of the filing in shares ("A") or quotas ("Q"): at once
    // its kind and share counts, and at the save (in its transaction) the
    // data of packages, holders and transfers of the old kind.
    void ConvertiQuoteAzioniIntercalareS(const QString& tipo);
    void RipulisciIntercalareS(const QString& tipo);

    // Event handlers.
    void txt_Change(int Index);
    void txt_LostFocus(int Index);
    void Dtp_Change(int Index);
    void Opt_Click(int Index);
    void Opt_KeyDown(int Index, int& KeyCode, int Shift);
    void Chc_Click(int Index);
    void cmb_Change(int Index);
    void chkTipoSelezione_Click();
    void cmbImprese_Click(int Index);
    void cmdImprese_Click(int Index);
    void cmdModificaimpresa_Click();
    void cmdCercaAttEUID_Click();

    using FormModulo::griglie;
    using FormModulo::infoControl;

protected:
    void RiempiCombo() override;
    void CostruisciInfoControl() override;
    void DopoLettura() override;
    bool ControlliSalvataggio() override;
    void LettureControlliSalvataggio(std::vector<std::pair<QString, dao::Params>>& letture) override;
    void ScrittureCollegate() override;
    void ScrittureCollegateConfermate() override;
    void DopoCaricamento() override;
    void SolaLettura() override;

private:
    // The tax code empty or well formed (the save's first check).
    bool codiceFiscaleValido();
    void costruisciSchede();
    // The page of a tab, in its scroll area (made at the first call).
    QWidget* paginaScheda(ui::SSTab& schede, int scheda);
    void costruisciGriglie();
    void tabelleGriglie();
    void costruisciCampiCodice();
    void costruisciComportamenti();
    void collegaEventiS1();
    void TxtFormaGiur_Change();
    void TxtSedeINPS_Change();
    void TxtStatoEUID_Change();
    void TxtCodRegistroEUID_Change();
    void TxtCodRegistroEUID_LostFocus();
    void txtValuta_Change();
    void TxtDescValuta_Change();
    void TxtCategoria_Change();
    void riempiRegistriEUID(const QString& stato, const QString& valore, bool rigaVuota);
    CampoEUID campoEUID() const {
        return {TxtStatoEUID, CmbStatoEUID, TxtCodRegistroEUID, CmbCodRegistroEUID, cmdCercaAttEUID};
    }
    void cercaNomeInAnagrafica();
    void copiaImpresa(dao::Recordset& rs, bool conNome, bool perPulsante, bool conOggetto);
    void bloccoDurata(int caso);
    void confermaGriglia(int griglia);

    // The INT S clean-up the current save carries (set while its
    // transaction runs).
    QString allineamentoInCorso_;
    bool pulsantiImpreseCollegati_ = false;
    QMap<QPair<ui::SSTab*, int>, QWidget*> pagine_;
};
