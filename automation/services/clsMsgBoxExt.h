#pragma once
// The library's own message box, for the programs that use the library.
//
// frm_msgbox::OpenForm(message, kind, caption) shows the message with the
// picture and the buttons of its kind and returns the button pressed: kind 1
// "Ok" (1); kinds 2, 3 and 4 "Sì" (6) and "No" (7), each with its own
// picture (question, critical and exclamation icons); any other kind shows
// "Ok" alone and no picture. Only a button ends the box. It goes through the
// program's message-box service (platform/ui), so a run without a user logs
// it and answers the default button instead of waiting, a test answers it,
// and a long message wraps.
// clsMsgBoxExt::MsgBoxExt does the same for its caller.

#include <QString>

namespace newZelvoDll3 {

class frm_msgbox {
public:
    static int OpenForm(const QString& messaggio, int tipo, const QString& caption);
    // The picture of a kind: 4, 3, 1, 5 for kinds 1 to 4, 0 for any other.
    static int numeroImmagine(int tipo);
};

class clsMsgBoxExt {
public:
    int MsgBoxExt(const QString& Messaggio, int Tipo, const QString& Title) {
        return frm_msgbox::OpenForm(Messaggio, Tipo, Title);
    }
};

}  // namespace newZelvoDll3
