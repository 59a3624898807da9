#pragma once
// The counter window shown while a long list loads: "Posizioni:", the
// current position, "di", the total, and a progress bar. The caller sets
// lProgressivo, lTotale and ProgressBar1 (found by name too) as it works, and
// unloads the window at the end.

#include "platform/ui/Ui.h"

class frm_204_caricamento : public ui::Form {
public:
    frm_204_caricamento();

    // Shows the window modeless and returns it.
    frm_204_caricamento& OpenForm();

    ui::Label* Label1;
    ui::Label* lProgressivo;
    ui::Label* Label2;
    ui::Label* lTotale;
    ui::ProgressBar* ProgressBar1;
};
