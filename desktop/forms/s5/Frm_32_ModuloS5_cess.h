#pragma once
// Frm_32_ModuloS5_cess: form S5 of kind 3, the cessation of an activity at
// the seat, over the same MODULO_S5 row as the start and change windows.
// Three panels on three tabs: B2 (the cessation and the activities left,
// tab 0), C3 (the cancellation from the farmers' section, tab 1), A (the
// filing's particulars, tab 2). No grid panels, no checks of its own besides
// the clean-up of the descriptions before the save.

#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

class Frm_32_ModuloS5_cess : public FormModulo {
public:
    Frm_32_ModuloS5_cess();
    ~Frm_32_ModuloS5_cess() override;

    ui::SSTab* SSTab1 = nullptr;
    // The panels' frames: Frm(6) B2, Frm(11) C3, Fra(31) A.
    ui::ControlArray<ui::Frame> Frm{QStringLiteral("Frm")};
    ui::ControlArray<ui::Frame> Fra{QStringLiteral("Fra")};
    // txt(0) the row's key (hidden), txt(2) and txt(3) the chamber and REA
    // number (read only), txt(47) the INPS employer number, txt(19) and
    // txt(1) the activities left.
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};
    ui::CheckBox* chk = nullptr;
    ui::TextBox* TxtSedeINPS = nullptr;
    ui::ComboBox* CmbSedeINPS = nullptr;
    ui::TextBox* TxtCessazione = nullptr;
    ui::ComboBox* CmbCessazione = nullptr;

    void txt_Validate(int Index, bool& Cancel);

    using FormModulo::campiCodice;

protected:
    void CostruisciInfoControl() override;
    void DopoCaricamento() override;
};
