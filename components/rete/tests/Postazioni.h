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
//                              and its workbench closed;
//                              "apri": the filing ZELVO_POSTAZIONE_PRATICA
//                              opened from the index as soon as it can be,
//                              and held until the process is ended;
//                              "anagrafiche": once the file ZELVO_POSTAZIONE_VIA
//                              exists, the companies' exchange file
//                              ZELVO_POSTAZIONE_FILE imported through the
//                              registry menu, every company found taken
//                              from the file ("Tutti").
//   ZELVO_POSTAZIONE_PAROLA    the server's password, typed when the program
//                              asks for it (it must then be asked once);
//                              without it, no password window may open.
// It writes what it did on its standard output, one line each, after the
// prefix "@@ ": "AVVIATA", "CREATA <id>", "APERTA <id>", "SALVATA <id> <street>",
// "BOX <title> | <text>" for every message box (answered with its default
// button), "PAROLA <request>" when the password is asked, "FINE" when it has
// done its work.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace postazioni {

// A company's VAT number (11 digits with its check digit), from a tag and a
// number: different tags or numbers give different numbers.
QString partitaIva(int tag, int numero);

// A workstation process, on a program folder of its own, and what it said.
struct Postazione {
    QString sigla;
    QTemporaryDir cartella;
    QTemporaryDir disco;
    QProcess processo;
    QStringList righe;   // after "@@ "
    QByteArray uscita;   // all of it, for a failure's message

    void leggi();
    // The first line that starts with inizio, waited for (at most ms); "" when none came.
    QString attendi(const QString& inizio, int ms);
    QStringList conInizio(const QString& inizio) const;
};

// A copy of the program folder programma whose profile names the
// workstation POSTAZIONE-<sigla>, no process started (a silent run's).
std::unique_ptr<Postazione> cartella(const QString& programma, const QString& sigla);

// Starts the workstation process eseguibile (rete_postazione) on a copy of
// the program folder programma whose profile names it POSTAZIONE-<sigla>,
// with the command and the further environment entries ("NAME=value").
std::unique_ptr<Postazione> avvia(const QString& eseguibile, const QString& programma, const QString& sigla, const QString& comando,
                                  const QStringList& altro = {});

}  // namespace postazioni
