#pragma once
// Silent mode: another program writes a request file, starts the program
// with "/s" request [response] and reads the response file when the process
// has ended. No window is shown and nothing waits for a click: every message
// box goes to the log with its default answer, and the texts of the boxes
// shown while a step failed are added to that step's error in the response
// (those of a step that was done, to its avvisi).
//
// Request (validated against sdk\richiesta.xsd when the file is there): a
// root with the attribute software; each child element an action, run in
// order: "importazione" (a data file imported as a new filing), "esportazione"
// (a filing exported to a folder); any other name is answered "Operazione non
// supportata.". Response (ISO-8859-1): the root risposta (richiesta, data,
// stato, errore) with one azione (id, stato, errore) per action; a successful
// import adds two parametro elements, the code asked for and the code given.
// An "importazione" without pathU3t imports nothing and says so.
// An "importazione" that replaces a filing (sovrascrittura, state below 110)
// deletes it and imports in one transaction: a failed import, or a request
// without pathU3t, keeps the old filing.
// An unexpected error inside an action (a fatal-error box included) is
// answered in its azione with stato "0" and the error's text; the other
// actions still run and the response is always written.

#include "platform/xml/Document.h"

#include <QString>
#include <QStringList>

namespace ModalitaSilenziosa {

// The whole "/s" run: args[1] the request file, args[2] (optional) the
// response file, else "risposta.xml" in the current folder. The request and
// response files are RichiestaSilenziosa's; the actions are these two.
void EseguiRichiestaSilenziosa(const QStringList& args);

// The actions: the action element, its azione, and what a done action left
// out (the import's notices).
void EseguiImportazione(const xml::Node& azione, xml::Node& esito, QStringList& avvisi);
void EseguiEsportazione(const xml::Node& azione, xml::Node& esito, QStringList& avvisi);

}  // namespace ModalitaSilenziosa
