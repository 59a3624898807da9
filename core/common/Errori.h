#pragma once
// The standard report of a trapped error: a critical box whose title is the
// procedure's name and whose text is "Errore n. " + number + " - " +
// description. Written once for every window and procedure. The database's
// disk that filled (3026) is told as a full disk instead: the folder, and to
// free room and try again (DiscoPieno). Both reports are shown as error
// boxes (ui::errorBox): a fault, whatever the words. What the database server
// or its link says is no fault and is told as it is (segnalaAvviso).

#include "platform/vb/Errore.h"

#include <QString>

void segnalaErrore(const QString& procedura, const vb::Errore& e);
// The same for an error that is not a vb::Errore (a C++ exception caught at
// a handler's edge): number 0 would hide it, so it is reported as 51.
void segnalaErrore(const QString& procedura, const std::exception& e);

// The other standard report, of the commands and viewers: "Errore " + number
// + ": " + description, in a box with the given icon and title (the program's
// default title when empty); an error that is not a vb::Errore is 51.
QString testoErroreComando(const std::exception& e);
void segnalaErroreComando(const QString& titolo, const std::exception& e, int icona);

// An error of the database server or of its link, told in the program's
// words instead of as a fault: the link lost or not back yet
// (dao::linkLost), the server's lock table full (3035). Its description
// alone, with the exclamation icon, titled "Base dati in rete". True when e
// was one (and has been told).
bool segnalaAvviso(const std::exception& e);
