#pragma once
// The main window's archive commands: the split of the main database into
// its three archives and their merge ("Separazione archivi", "Riunione
// archivi", kept hidden by the window), and under "Archivio Anagrafiche" the
// attachment of another registry archive ("Modifica Connessione") and the
// move of the registry archive ("Sposta Archivio").

#include <QString>

class MDIFrm;

namespace ComandiArchivi {

void mnuSepara_Click(MDIFrm& principale);
void mnuRiunisci_Click();
// Attaches the registry tables of a chosen file; refused while the index or
// a filing is open, and for a file that is no registry archive.
void mnunewconnection_Click(MDIFrm& principale);
// The move dialog on the current registry archive.
void mnumoveAnagrafica_Click();

// The move itself: closes the main database, copies the archive file
// (refused while its lock file exists or when the destination holds one
// already), opens the copy, reopens the main database and attaches the
// registry tables from the copy; only then the old file is deleted. esito:
// true when moved and attached again. Any failure leaves the main database
// open on the archive it used before; errors go to the error log.
void SpostaAnagrafica(const QString& percorsoOrigine, const QString& cartellaDestinazione, bool& esito);

}  // namespace ComandiArchivi
