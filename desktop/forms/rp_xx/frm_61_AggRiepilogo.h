#pragma once
// frm_61_AggRiepilogo, "(61) Dati aggiuntivi": the modal dialog that asks,
// for a balance sheet whose accounts statement (PC) and notes (NI) share its
// file, where the one ends and the other begins. "&Ok" checks both pages
// against the balance sheet's range and writes the PC row's last page and
// the NI row's first page, both in one transaction, then closes; any other
// closing writes nothing. Only the two accounts rows named at the opening are
// written.

#include "platform/ui/Ui.h"

class frm_61_AggRiepilogo : public ui::Form {
public:
    frm_61_AggRiepilogo();
    ~frm_61_AggRiepilogo() override;

    // Keeps the summary key, the balance sheet's first and last page and the
    // row keys (IDInterno) of its PC and NI rows, and shows the dialog
    // modally; returns when it closes.
    void OpenForm(long id_Riepilogo, long pagIniziale, long pagFinale, long idInternoPC, long idInternoNI);

    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::CommandButton* cmd;

    void Cmd_Click();

private:
    void Form_Load();

    long id_Riepilogo_ = 0;
    long pagIniziale_ = 0;
    long pagFinale_ = 0;
    long idInternoPC_ = 0;
    long idInternoNI_ = 0;
};
