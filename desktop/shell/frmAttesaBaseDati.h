#pragma once
// What the program shows of the database server (dao::ServerWait; the
// windowed start installs it, a silent run has none):
// - while a wait on the server lasts, the user's input is held and given to
//   the program in its order once the wait is over (ui::InputHold);
// - after about two seconds of a wait, the window "Base dati in rete" says
//   that the server has not answered yet, and "Abbandona" gives the
//   operation up (the data layer cancels it; nothing of a write is kept);
//   the window takes no focus, so what the user types meanwhile still goes
//   where it was going;
// - when the link does not answer, a notice in the same kind of window
//   says so, and again once it is back (a box still open then that says the
//   link could not be made again says instead that it was, later);
// - a save whose answer was lost: how it turned out, once the server said.

#include "platform/ui/Ui.h"

class frmAttesaBaseDati : public ui::Form {
public:
    // attesa: the wait window (with "Abbandona"); else the link's notice.
    explicit frmAttesaBaseDati(bool attesa);

    ui::Label* lblMessaggio;
    ui::Label* lblTempo;
    ui::CommandButton* cmdAbbandona;

    // Shown without taking the focus, above the main window.
    void mostra();
    // The time waited so far: true once the user gave up.
    bool abbandonata(qint64 atteso);
    void fine();

private:
    bool abbandonata_ = false;
};

// Installs the program's part as the data layer's (dao::setServerWait).
void installaAttesaBaseDati();
