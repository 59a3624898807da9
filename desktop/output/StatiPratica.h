#pragma once
// The states of produced filings (PRATICHE.Stato from 60 up), refreshed from
// what the signing application and the filing service leave in the output
// folders. The folders lie on the profile's drive, "\SPEDIX\DATI\", named
// after the filing's code with an ending:
//   ".U3A"  as the output run made it: without the code's ".U3T" and with its
//           ".PRK" the filing service has parked it (130); with the U3T file
//           back, signed files (".P7M", ".TSD") and signature markers (".SIG")
//           it is ready (100), without markers it still has files to sign (70);
//   ".BAK"  taken over by the filing service: sent (140) when it holds the
//           code's ".sig", deleted by the service (135) otherwise;
//   other endings (removable-media copies) are left alone.
// Names are compared without regard to case. The states and their meanings:
//   0 none; 10/15 in compilation, squaring failed/passed; 20 in compilation;
//   30 not validated; 40 validated; 60 attachments missing; 70 files to sign;
//   100 ready (to send, or to copy to removable media); 110 output folder
//   made; 120 copied to removable media; 130 parked; 135 deleted by the
//   filing service; 140 sent; 150 handled like 135 and 140.

#include <QString>

namespace StatiPratica {

// Derives the states of the produced filings (state 70 or more) from their
// output folders: every filing, or the one filing. A new state is written
// straight into the row (the filing service's traces are facts, not requests
// that the state rule could refuse), under the filing's lock: in network
// mode a filing held by another workstation is left to it. Errors reach the
// caller.
void AggiornaStatiPratiche(bool tutte, long idPratica);

// The user deleted the filing's output folder (the workbench's "Cancella"):
// a state that tells what the folder holds (60 attachments missing, 70 files
// to sign, 100 ready to send, 130 parked) goes back to 110 (produced), so
// that the index no longer says there is something to send. Other states
// stay; a folder of the code still there leaves it alone. Under the
// filing's lock, like the refresh. Errors reach the caller.
void CartellaEliminata(long idPratica);

// The file an output folder holds from the moment "Avvia" puts it in place
// to the moment the archive records the filing as produced (the folder's
// path, with or without its trailing backslash).
QString FileDaRegistrare(const QString& cartella);

// An output folder that still holds FileDaRegistrare's file: the program
// ended between putting it in place and recording it, or just after. A
// filing the archive records as produced keeps its output and the file
// goes; one it does not gets back the folder it had before (none, as a
// filing that "Avvia" may produce has none), so that the folder and the
// archive agree. Nothing for a folder without the file, nor for a filing
// held by another workstation (left to it). Errors reach the caller.
void ScaricoInterrotto(long idPratica, const QString& cartella);

// 2 when the folder holds the code's ".sig" (the filing was sent), else 1.
int EsisteFileFirma(const QString& cartella, const QString& codice);

}  // namespace StatiPratica
