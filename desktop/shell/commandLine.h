#pragma once
// The program's command line: "/s" request [response] runs a silent request,
// "/p" code opens a filing by its code, "/a" file opens a filing data file.
//
// The line is split on blanks alone; a word in double quotes keeps its
// blanks and loses its quotes (and the blanks just inside them). A line with
// an odd number of double quotes is ignored as a whole. Switches compare
// exactly, case included.

#include <QString>
#include <QStringList>

namespace commandLine {

// The command-line text after the program's name. The entry procedure sets
// it from the process's arguments (componiTestoRigaComando).
QString testoRigaComando();
void impostaTestoRigaComando(const QString& testo);
// The process's arguments as one command-line text: each joined by a blank,
// those holding a blank (or empty) written between double quotes.
QString componiTestoRigaComando(const QStringList& argomenti);

// Splits the command-line text into args: at least one element, one empty
// element for an empty line or one with an odd number of double quotes.
// Element 0 is the switch, 1 its argument, 2 the response file of "/s".
void LeggiRigaComando(QStringList& args);
// Appends a piece to args (an empty piece is dropped); a piece in double
// quotes is stored without them and without the blanks inside them.
void AggiungiArgomento(QStringList& args, const QString& pezzo);
// Non-overlapping occurrences of cercato in testo, counted from the left.
long ContaOccorrenze(const QString& testo, const QString& cercato);

// Carries out the request of args (more than one element): "/s" the silent
// run, "/p" and "/a" the windowed start and then the filing; any other first
// word does nothing.
void EseguiRigaComando(const QStringList& args);
// The "/a" request: opens the filing already imported from that file, or
// imports the file as a new filing.
void ApriFileDatiPratica(const QString& percorso);

}  // namespace commandLine
