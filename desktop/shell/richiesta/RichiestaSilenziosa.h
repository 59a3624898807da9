#pragma once
// The request and response files of silent mode, apart from what the actions
// do: reading the request (validated against a schema when one is given),
// the response document, the run of the actions in order with each answered
// by an azione, and the message boxes of a silent run. The actions
// themselves ("importazione", "esportazione") are handed in by the program.
//
// Request: a root with the attribute software; each child element an action,
// run in order; any name but the two is answered "Operazione non supportata.".
// Response (ISO-8859-1): the root risposta (richiesta, data, stato, errore)
// with one azione (id, stato, errore) per action. An action that failed gets
// stato "0" and in errore its reason followed by the texts of the boxes it
// showed; one that was done and left something out (the action's notices, the
// boxes it answered) lists that in the attribute avvisi. Each text of errore
// and avvisi starts a line and keeps its own line breaks (written as
// character references); a question's text ends with the answer given, as
// " (risposta: Sì)". An unexpected error inside an action (a fatal-error box
// included) is its answer; the other actions still run.

#include "platform/ui/MsgBox.h"
#include "platform/xml/Document.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace RichiestaSilenziosa {

// The message boxes of a silent run: each is logged and answered with its
// default button; the texts shown since the last call of raccogli are kept
// for the response, a question's with its answer.
class MessaggiSilenziosi : public ui::MessageBoxService {
public:
    int show(const ui::MessageBoxRequest& r) override;
    QStringList raccogli();

private:
    QStringList testi_;
};

// An action: the action element, its azione (stato "0", errore "" on entry),
// and the notices of what it left out, for a done action.
using Azione = std::function<void(const xml::Node& azione, xml::Node& esito, QStringList& avvisi)>;
struct Azioni {
    Azione importazione;
    Azione esportazione;
};

// The risposta element of a new response document (the run's one document).
xml::Node CreaRisposta(xml::Document& documento, const QString& percorsoRichiesta);
// A new element of the response document.
xml::Node NuovoElemento(const QString& nome);
// The request's root element; or a null node after writing stato "0" and, in
// errore, "File di richiesta non valido." (the parser's reason is logged).
// schema: the request schema's path, "" for none.
xml::Node CaricaRichiesta(const QString& percorsoRichiesta, const QString& schema, xml::Node& risposta);
// Runs every action of the request, each answered by an azione of risposta;
// messaggi (may be null) gives the texts of the boxes each action showed.
void EseguiRichiesta(xml::Node& radice, xml::Node& risposta, const Azioni& azioni, MessaggiSilenziosi* messaggi);

// What the actions read of the request: the child element of that name (null
// when none); a truth value written "true"/"false", "1"/"0" (anything else
// raises 13); a text on one line, its line breaks as "; ".
xml::Node Figlio(const xml::Node& azione, const char* nome);
bool Vero(const QString& testo);
QString SuUnaRiga(QString testo);

}  // namespace RichiestaSilenziosa
