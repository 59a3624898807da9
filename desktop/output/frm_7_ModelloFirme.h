#pragma once
// frm_7_ModelloFirme, "(7) Stampa modello firme in bianco": the number of
// signatories for which the blank signatures form is printed. Its caller
// shows it modally and then reads sceltaModelloFirme: 0 prints nothing.
//
// The number is typed (digits only, at most 99) or set with the up-down
// buttons beside it; "&Stampa" accepts a number above 0 and closes, else it
// shows "Attenzione non hai inserito il numero di firme" and waits. Closing
// the window any other way leaves 0.

#include "platform/ui/Ui.h"

class QToolButton;

// The number chosen in the window; 0 when it was closed without a choice.
extern long sceltaModelloFirme;

class frm_7_ModelloFirme : public ui::Form {
public:
    frm_7_ModelloFirme();

    // The up-down control: its value (1 to 99) and a change of it.
    int valoreUpDown() const { return valore_; }
    void impostaUpDown(int valore);
    static constexpr int kMinimo = 1;
    static constexpr int kMassimo = 99;

    void txtNumFirmatari_Change();
    void UpDown_Change();
    void Cmd_Click();

    ui::Frame* Frame1;
    ui::Label* Label1;
    ui::TextBox* txtNumFirmatari;
    QWidget* UpDown;
    QToolButton* UpDownSu;
    QToolButton* UpDownGiu;
    ui::CommandButton* Cmd;

private:
    void Form_Unload(bool& cancel);
    int valore_ = kMinimo;
    bool confermato_ = false;
};
