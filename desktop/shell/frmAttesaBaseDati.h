#pragma once
// The window shown while the database server keeps a statement waiting
// (about two seconds and more): it says that the server has not answered
// yet, and "Abbandona" gives the operation up (the data layer cancels the
// statement; nothing of a write is kept). It also tells the user how a save
// whose answer was lost turned out, once the server has been asked. The
// windowed start installs it (dao::setServerWait); a silent run has none.

#include "platform/ui/Ui.h"

class frmAttesaBaseDati : public ui::Form {
public:
    frmAttesaBaseDati();

    ui::Label* lblMessaggio;
    ui::Label* lblTempo;
    ui::CommandButton* cmdAbbandona;

    // The wait began, goes on (runs the window's events; true once the user
    // gave up), ended.
    void inizio();
    bool abbandonata();
    void fine();

private:
    bool abbandonata_ = false;
    qint64 inizio_ = 0;
};

// Installs the window as the data layer's wait window.
void installaAttesaBaseDati();
