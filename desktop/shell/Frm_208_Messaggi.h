#pragma once
// Messages kept in the main database (table MsgErrore) rather than in the
// program, so that their text and link change with the database.
//
// LeggiMessaggio reads one by its identifier (bound as a parameter); no row
// gives the empty record, a Null column an empty text; a database failure
// reaches the caller. Frm_208_Messaggi, "(208) Messaggi", shows the body and,
// when the message has one, a link that opens its address with the desktop's
// handler; a message with an empty body shows nothing.

#include "platform/ui/Ui.h"

#include <QString>

struct MessaggioMemorizzato {
    QString Title;
    QString Corpo;
    QString Type;
    QString NomeCollegamento;
    QString IndirizzoHTTP;
};

MessaggioMemorizzato LeggiMessaggio(const QString& IDMessaggio);

class Frm_208_Messaggi : public ui::Form {
public:
    Frm_208_Messaggi();

    // Shows the message modally; returns when the window is closed (at once
    // when there is nothing to show).
    void OpenForm(const QString& IDMessaggio);

    ui::Label* Label1;
    ui::Label* LabIndUpdate;
    ui::CommandButton* ComOK;

private:
    void Form_Load();
    void LabIndUpdate_Click();

    MessaggioMemorizzato messaggio_;
};

// Lays out a notice window: the text label at its place, the (possibly
// hidden) link line 150 twips below it, the button 100 below that, the
// window as tall as its button plus 500 and as wide as the text with its
// left margin on both sides, the button centred.
void ImpaginaAvviso(ui::Form& finestra, ui::Label& testo, ui::Label& collegamento, ui::CommandButton& pulsante);
