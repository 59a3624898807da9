#pragma once
// What the summary-of-documents and annotation windows share: their error
// report and small helpers over file names (the boxes held back while a
// transaction is open are the framework's MessaggiTrattenuti).

#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"

#include <QList>
#include <QString>

#include <exception>

namespace RiepilogoComune {

// The windows' report of a trapped error: the procedure's name, ": ", the
// error number, " - " and its description; OK, no icon, the application's
// title. Other exceptions are reported as error 51.
void segnalaErrore(const QString& procedura, const vb::Errore& e);
void segnalaErrore(const QString& procedura, const std::exception& e);

// Runs f and reports its error under the procedure's name.
template <class F>
void comando(const char* procedura, F f) {
    try {
        f();
    } catch (const vb::Errore& e) {
        RiepilogoComune::segnalaErrore(QString::fromLatin1(procedura), e);
    } catch (const std::exception& e) {
        RiepilogoComune::segnalaErrore(QString::fromLatin1(procedura), e);
    }
}

// The name of a file without its folders ("\" or "/" separate them); the
// whole text when it has no folder.
QString nomeSenzaCartella(const QString& percorso);

}  // namespace RiepilogoComune
