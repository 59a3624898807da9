#pragma once
// The address library Vavavuzidadevev as a whole: where it lies, its version,
// the key of its database, its error report and whether it may show a window.
//
// The library is loaded by identifier through platform/com: the program
// folder's LIB\components\Vavavuzidadevev.ini names this file for
// "Vavavuzidadevev.clsIndirizzo" and "Vavavuzidadevev.clsHashToponimi", and
// zelvoCreateObject makes the object of either identifier. Its database
// "Vavavuzidadevev.ced" and the picture "info_large.gif" lie beside the
// library file; the database's key is the installation's password, the
// Password of section [Base dati] of LIB\installazione.ini under that same
// folder (the library lies in the program folder), never a text of the
// library.

#include "platform/com/Oggetto.h"

#include <QString>

#include <exception>

namespace Vavavuzidadevev {

// The folder that holds the library file (or the one set below).
QString cartellaLibreria();
// Makes the library look for its files in another folder (tests); "" goes
// back to the library file's own folder.
void impostaCartellaLibreria(const QString& cartella);

// The library's product name and version: "Normalizza 6.95.9" (major, minor
// and revision in plain decimal).
QString versione();

// The connect text of the address database: ";pwd=" and the installation's
// password.
QString connessione();

// The error report of an unexpected failure: "Errore imprevisto del
// Normalizzatore: ", the description and the tail (operation, step, SQL),
// in a box with OK only and no title of its own. In a run without a user the
// message-box service logs it and answers at once; without a window system
// at all it goes to the log.
void MostraErrore(const QString& descrizione, const QString& coda);
// The description of a caught failure (the run-time error's own text).
QString descrizione(const std::exception& e);

// Whether the library may show its choice window: a window system is there
// and the run has a user (the dialog service is not the silent one of runs
// without a user, a silent request or its validation).
bool finestreAmmesse();

// The hourglass pointer (11) and the default one (0) for the whole user
// interface, when there is one.
void puntatoreMouse(int forma);

}  // namespace Vavavuzidadevev

// The factory that platform/com calls for the identifiers above; the caller
// owns the object. nullptr for any other identifier.
extern "C" com::Object* zelvoCreateObject(const char* progId);
