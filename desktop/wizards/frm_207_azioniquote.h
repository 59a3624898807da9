#pragma once
// frm_207_azioniquote: asks whether the company's capital is divided into
// quotas or into shares. OpenForm(QA) shows it modally and, once it has
// closed, sets QA to "Q" (QUOTE), "A" (AZIONI) or, when it was closed
// without a choice, the empty text. "Salva" with no option chosen asks for
// one and keeps the window open. Every opening starts with no option chosen.
//
// installa() makes it the validation's way of asking the question.

#include "platform/ui/Ui.h"

#include <QString>

class frm_207_azioniquote : public ui::Form {
public:
    frm_207_azioniquote();

    static void OpenForm(QString& QA);
    static void installa();

    ui::Label* Label1;
    ui::ControlArray<ui::OptionButton> OptAQ{QStringLiteral("OptAQ")};
    ui::CommandButton* CmdSalva;

private:
    QString scelta_;
};
