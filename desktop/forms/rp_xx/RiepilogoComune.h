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

// The rows keep a file's path the system's way: drive letter, "\" and
// capitals ("C:\BILANCIO.PDF"). What the user reads and types is the path of
// this machine; these two convert at that boundary, and every comparison with
// a row is made on the stored form.
// A stored path as this machine's ("/home/anna/bilancio.pdf", the case of the
// name on disk); a name without a folder, or a path on a drive this machine
// lacks, is shown as stored.
QString percorsoMostrato(const QString& registrato);
// A path the user sees or types (this machine's, or the system's own form) as
// the rows store it; "" for "".
QString percorsoRegistrato(const QString& mostrato);

}  // namespace RiepilogoComune
