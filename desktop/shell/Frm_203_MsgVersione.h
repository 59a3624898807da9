#pragma once
// Frm_203_MsgVersione, "(203) Controllo Versione": the notice of a newer
// published version. It shows testoAvvisoVersione and its "Chiudi" button;
// with no notice text it closes at once. Shown modally by the version check.

#include "platform/ui/Ui.h"

class Frm_203_MsgVersione : public ui::Form {
public:
    Frm_203_MsgVersione();

    ui::Label* Label1;
    // The site link: laid out under the text and never shown.
    ui::Label* LabIndUpdate;
    ui::CommandButton* ComOK;

private:
    void Form_Load();
};
