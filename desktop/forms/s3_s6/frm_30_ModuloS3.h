#pragma once
// frm_30_ModuloS3, "(30) Registro delle Imprese - Modulo S3": form S3, the
// dissolution, liquidation and cancellation of a company (form code "6"), on
// the form-window skeleton. One MODULO_S3 row (key IDMODULO_S3), its deeds
// (G_ATTI, panel B) and its successor companies
// (MODULO_S3_IMPRESE_SUBENTRANTI, panel 8, two at most).
//
// Tabs of SSTab1 and their panels: 0 A (65), 1 B (66), 2 panel 1, 3 panels 2
// and 19 (handled as 17), 4 panel 6A (6), 5 panel 8, 6 panel 10. Panel A is
// bound only once the filing's base form is known; otherwise its frame stays
// disabled and its fields are neither read nor written.
//
// The window's own behaviour beyond its tables:
// - the choices of panel 1 (the kind of dissolution enables or clears the
//   causes; causes 14 and 15 show the expiry date at the end of their line)
//   and of panel 6A (each reason enables its date or the other-reasons text);
// - the cancellation cause "TE" opens the fields of a transfer abroad;
// - the court is stored by its description: the code box and its combo are
//   not bound, the hidden txtDescTribunale is;
// - the INPS employer number is checked when its box is left;
// - the successor's tax code is checked before its row is written: a wrong
//   one stops the save, which leaves the window modified, so that Yes on the
//   closing question keeps the window open;
// - the company picker of the successor row and the notice of panel 6A.

#include "desktop/framework/ComponentiSocietari.h"
#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <memory>

class frm_30_ModuloS3 : public FormModulo {
public:
    frm_30_ModuloS3();
    ~frm_30_ModuloS3() override;

    ui::SSTab* SSTab1;
    ui::Frame *Frame1, *Frame2;
    ui::ControlArray<ui::Frame> Fra{QStringLiteral("Fra")};
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::Label> lblOpt14_15{QStringLiteral("lblOpt14_15")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<ui::OptionButton> Option1{QStringLiteral("Option1")};
    ui::ControlArray<ui::CheckBox> Chc{QStringLiteral("Chc")};
    ui::ControlArray<ui::CommandButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<ui::CommandButton> cmdImprese{QStringLiteral("cmdImprese")};
    ui::ControlArray<ui::CommandButton> cmbInfo{QStringLiteral("cmbInfo")};
    ui::ControlArray<ui::ComboBox> cmbImprese{QStringLiteral("cmbImprese")};
    ui::ControlArray<ui::FlexGrid> Grid{QStringLiteral("Grid")};
    ui::ControlArray<ui::TextBox> TxtTipoLiq{QStringLiteral("TxtTipoLiq")};
    ui::ControlArray<ui::ComboBox> cmbTipoLiq{QStringLiteral("cmbTipoLiq")};
    ui::ControlArray<ui::TextBox> txtStato{QStringLiteral("txtStato")};
    ui::ControlArray<ui::ComboBox> cmbStato{QStringLiteral("cmbStato")};
    ui::TextBox *TxtSedeINPS, *TxtCausaleCess, *TxtTribunale, *txtDescTribunale, *TxtTitoloSub;
    ui::ComboBox *CmbSedeINPS, *CmbCausaleCess, *CmbTribunale, *CmbTitoloSub;
    std::unique_ptr<societari::PannelloAtti> atti;

    // Handlers with the names the window's design gives them.
    void Opt_Click(int Index);
    void Opt_KeyDown(int Index, int& KeyCode);
    void cmbInfo_Click(int Index);
    void txt_Validate(int Index, bool& Cancel);
    void TxtCausaleCess_Change();
    void TxtTribunale_Change();
    void txtDescTribunale_Change();
    void CmbTribunale_Click();
    void cmbImprese_Click(int Index);
    void cmbImprese_Change(int Index);
    void cmdImprese_Click(int Index);

protected:
    void CostruisciInfoControl() override;
    void DopoLettura() override;
    void DopoCaricamento() override;
    void CopiaSegni() override;

private:
    void costruisciSchede();
    void costruisciTabelle();
    void collegaEventiS3();
    void abilitaTrasferimentoEstero();
};
