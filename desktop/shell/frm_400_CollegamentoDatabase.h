#pragma once
// The start-up and database window: in its splash form the product picture
// and the version while the program starts; in its plain form one line while
// the database is closed, reconnected or compacted. Callers close it by
// unloading it.

#include "platform/ui/Ui.h"

class frm_400_CollegamentoDatabase : public ui::Form {
public:
    frm_400_CollegamentoDatabase();

    // Shows the window modeless with the message, in the splash or plain
    // form, and returns at once (the window is painted before it returns).
    void OpenForm(const QString& Messaggio, bool splash);
    // Replaces the message and paints it at once.
    void MostraMessaggio(const QString& Messaggio);

    ui::Label* Label1;  // the message
    ui::Label* Label2;  // the version, in the splash form
    ui::Image* Image1;  // the product picture

private:
    ui::Picture immagineProdotto_;
};

// The window of the run (created on first use, never destroyed before the
// program ends).
frm_400_CollegamentoDatabase& collegamentoDatabase();

// The version as the window and the main window's caption write it: major,
// minor and revision with two digits each, joined by points ("06.95.09").
QString versioneDueCifre();
