#pragma once
// What the multi-workstation tests and their workstation process share.
//
// A workstation process (rete_postazione) runs the program on a program
// folder of its own, whose profile names the workstation and the shared
// server database, with its windows offscreen; it is told what to do by its
// environment:
//   ZELVO_POSTAZIONE_CARTELLA  the program folder
//   ZELVO_POSTAZIONE_DISCO     the folder of its drive C
//   ZELVO_POSTAZIONE_SIGLA     a short tag, unique among the workstations
//   ZELVO_POSTAZIONE_COMANDO   "crea": a new filing, left open in its workbench
//                              until the process is ended;
//                              "lavora": once the file ZELVO_POSTAZIONE_VIA
//                              exists and for ZELVO_POSTAZIONE_SECONDI
//                              seconds, new filings one after the other, each
//                              with its base form's seat typed and saved,
//                              and its workbench closed.
// It writes what it did on its standard output, one line each, after the
// prefix "@@ ": "AVVIATA", "CREATA <id>", "SALVATA <id> <street>",
// "BOX <title> | <text>" for every message box (answered with its default
// button), "FINE" when it has done its work.

#include <QString>

namespace postazioni {

// A company's VAT number (11 digits with its check digit), from a tag and a
// number: different tags or numbers give different numbers.
QString partitaIva(int tag, int numero);

}  // namespace postazioni
