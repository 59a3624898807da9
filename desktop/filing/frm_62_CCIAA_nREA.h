#pragma once
// frm_62_CCIAA_nREA, "(62) Dati della sede": the chamber of commerce (province
// of the seat, mandatory) and the REA number of the seat (optional) of the
// current filing, asked for when a form that needs them is added while the
// header lacks them. "&Ok" writes them, in one transaction, into the filing's
// PRATICHE row (the REA number only when given) and into the registry
// companies that carry the header's tax code, then shows them in the loaded
// workbench's header and closes. Closed any other way it writes nothing.

#include "platform/ui/Ui.h"

class frm_62_CCIAA_nREA : public ui::Form {
public:
    frm_62_CCIAA_nREA();

    // Shows the dialog modally.
    void OpenForm();

    void Cmd_Click();

    ui::Label* lbl7;
    ui::DBCombo* cmbCCIAA;
    ui::Label* Lbl;
    ui::TextBox* txtNrRea;
    ui::CommandButton* Cmd;

private:
    void Form_Load();
};
