#pragma once
// The library's own message box, for the programs that use the library.
//
// frm_msgbox::OpenForm(message, kind, caption) shows the message in the
// library's window and returns the button pressed: kind 1 "Ok" (1) with
// picture 4; kinds 2, 3 and 4 "Sì" (6) and "No" (7) with pictures 3, 1 and 5
// (critical, information and exclamation icons); any other kind "Ok" alone
// and no picture, so that the window can still be closed. Only a button ends
// the window: its close box is refused until one is pressed. The window goes
// through the program's message-box service (platform/ui msgBoxWindow): in
// the program it is shown; a run without a user logs the box and answers its
// default button at once, a test answers it.
//
// The window is laid out in twips as it was drawn: the picture at (120, 300),
// the label at (900, 120), the buttons' frame 2805 x 615 with "Sì" at
// (330, 120), "Ok" at (990, 120) and "No" at (1590, 120), each 885 x 405. A
// carriage return breaks the message into lines (a line feed after it stays
// part of the next line): a message of at most 400 characters without one is
// one line, its label 100 twips a character wide and 255 high; any other is
// 100 twips a character of its longest line wide and 200 a line high, with
// no upper bound. The frame stands 150 twips below the label at its left
// edge; the window is the label's width + 400 wide and its height + 1500
// high (misure). Beyond these sizes the window grows where the text in its
// font or the buttons' frame need more room, and a line wider than the
// screen is broken, so that no word and no button is cut off.
// clsMsgBoxExt::MsgBoxExt does the same for its caller.

#include "platform/ui/Ui.h"

#include <QString>

namespace newZelvoDll3 {

class frm_msgbox : public ui::Form {
public:
    frm_msgbox();

    static int OpenForm(const QString& messaggio, int tipo, const QString& caption);
    // The picture of a kind: 4, 3, 1, 5 for kinds 1 to 4, 0 for any other.
    static int numeroImmagine(int tipo);

    // The sizes of the drawn layout for a message, in twips.
    struct Misure {
        long larghezzaEtichetta = 0, altezzaEtichetta = 0;
        long sinistraTasti = 0, altoTasti = 0;
        long larghezza = 0, altezza = 0;
    };
    static Misure misure(const QString& messaggio);

    ui::PictureBox* Picture1;
    ui::Label* Label1;
    ui::Frame* FrmTasti;
    ui::CommandButton *CmdYes, *CmdOk, *CmdNo;
    ui::ImageList* ImageList1;

    // The code of the button pressed; 0 until one is.
    int risultato() const { return risultato_; }

private:
    // Loads the window for the message (Form_Load of the drawn window).
    void prepara(const QString& messaggio, int tipo, const QString& caption);
    void premuto(int codice);

    int risultato_ = 0;
};

class clsMsgBoxExt {
public:
    int MsgBoxExt(const QString& Messaggio, int Tipo, const QString& Title) {
        return frm_msgbox::OpenForm(Messaggio, Tipo, Title);
    }
};

}  // namespace newZelvoDll3
