#pragma once
// The main window's maintenance and document commands: the compaction of the
// main database, the supporting documentation in the web browser, opening a
// register data file ("Importa dati RI", the same request as the command
// line's "/a") and the ministerial decree in the help viewer.

#include <QString>

class MDIFrm;

namespace ComandiManutenzione {

// Compacts the main database in place (progress window, ".bak" copy) and
// tells the outcome.
void mnuCompattazione_Click();
// The documentation entry of the profile in the web browser; an empty entry
// only tells that it is missing.
void mnuDOC_Click();
// Chooses a ".u3x" data file and opens it: the filing already imported from
// it, else its import. A cancelled dialog does nothing.
void mnuApriU3X_Click(MDIFrm& principale);
// "DecretiM.pdf" of the help folder in the viewer.
void mnuCircolareMin_Click();

// Starts the web browser that the machine names for web pages with the one
// argument indirizzo, without waiting. A browser that cannot be found is
// reported in a critical box (titoloChiave over the failed opening of its
// key); true when it was started.
bool AvviaBrowser(const QString& indirizzo, const QString& titoloChiave);

}  // namespace ComandiManutenzione
