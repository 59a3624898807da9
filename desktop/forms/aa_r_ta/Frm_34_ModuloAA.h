#pragma once
// Frm_34_ModuloAA, "(34) Registro delle Imprese - Modulo AA": the artisan
// data of a company (form code "7"), one MODULO_AA row and two grid panels,
// the workers employed (MODULO_AA_MAESTRANZE, panel 4) and the integrative
// data (MODULO_AA_DATI_INTEGRATIVI, panel 7), both linked by ID_MODULO_AA.
//
// Tabs of SSTab1: general data and declarations (panel 65), the seat of the
// artisan activity (2), the activity (3), the workers (4), equipment (5),
// cancellation from the artisan register (6), integrative data (7).
//
// The prevalent character of the activity is stored as its description
// (TxtCarAttivDesc), which chooses its code again when read; the workers'
// kind is stored with its description too. The save stores the totals of
// the workers rows in the form row, summed inside the save's transaction
// once the queued row deletions have run, so that deleted rows no longer
// count.

#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <vector>

class Frm_34_ModuloAA : public FormModulo {
public:
    Frm_34_ModuloAA();
    ~Frm_34_ModuloAA() override;

    ui::SSTab* SSTab1;
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::CheckBox> Chc{QStringLiteral("Chc")};
    ui::ControlArray<ui::Frame> Fra{QStringLiteral("Fra")};
    ui::ControlArray<ui::FlexGrid> Grid{QStringLiteral("Grid")};
    ui::ControlArray<ui::CommandButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<ui::TextBox> txtStato{QStringLiteral("txtStato")};
    ui::ControlArray<ui::ComboBox> cmbStato{QStringLiteral("cmbStato")};
    ui::ControlArray<ui::TextBox> txtPrv{QStringLiteral("txtPrv")};
    ui::ControlArray<ui::ComboBox> CmbPrv{QStringLiteral("CmbPrv")};
    ui::ControlArray<ui::CommandButton> cmdCerca{QStringLiteral("cmdCerca")};
    ui::ControlArray<ui::CommandButton> cmdNormalizza{QStringLiteral("cmdNormalizza")};
    ui::TextBox* txtComune;
    ui::TextBox *TxtCodCarAttiv, *TxtCarAttivDesc, *TxtCodReqArtig, *TxtCodMaestranze, *TxtMaestranzeDesc,
        *txtCodCancAlbo, *txtDescCancAlbo, *TxtCodDatiInteg;
    ui::ComboBox *CmbCodCarAttiv, *CmbCodReqArtig, *CmbCodMaestranze, *CmbCodCancAlbo, *CmbCodDatiInteg;

    void Chc_Click(int Index);
    // Empties the seat's address frame, then enables or locks it.
    void AbilitaIndirizzoSede(bool abilita);

protected:
    void CostruisciInfoControl() override;
    void DopoLettura() override;
    bool ScriviRigaModulo() override;
    void CopiaSegni() override;
    void DopoCaricamento() override;

private:
    void costruisciSchede();
    void costruisciGriglie();
    void costruisciComportamenti();
    void totaleMaestranze();
    // lunghezza: the length of the code the change started from, before its
    // look-up may have emptied it.
    void requisitiCambiati(int lunghezza);
    std::vector<int> lunghezzeRequisiti_;
    bool collegato_ = false;
};
