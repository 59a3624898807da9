#pragma once
// What the summary-of-documents and annotation windows share: their error
// report, the boxes held back while a transaction is open, and small helpers
// over file names.

#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"

#include <QList>
#include <QString>

#include <exception>
#include <memory>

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

// While it lives, boxes are not shown: each is answered at once with its
// default button and kept, so that nothing waits for the user inside a
// transaction (the binding's save shows only notices, which need no answer).
// mostra() shows the kept boxes, in order, through the service that was in
// use before; the end of its life puts that service back and shows what is
// still kept.
class MessaggiTrattenuti {
public:
    MessaggiTrattenuti();
    ~MessaggiTrattenuti();
    MessaggiTrattenuti(const MessaggiTrattenuti&) = delete;
    MessaggiTrattenuti& operator=(const MessaggiTrattenuti&) = delete;

    void mostra();

private:
    class Raccolta;
    std::shared_ptr<ui::MessageBoxService> precedente_;
    std::shared_ptr<Raccolta> raccolta_;
};

// The name of a file without its folders ("\" or "/" separate them); the
// whole text when it has no folder.
QString nomeSenzaCartella(const QString& percorso);

}  // namespace RiepilogoComune
