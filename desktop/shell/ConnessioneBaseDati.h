#pragma once
// The one connection to the main database (dbZelvo) for the whole run.
//
// PreparaAmbiente runs once per start: it loads the active profile, decides
// where the database is and which workstation this is, puts back what a
// stopped compaction left (Tesko::RecuperaBaseDati), opens the database,
// gives back the tables a stopped split left as backups
// (Archivi::RecuperaSeparazione), has it upgraded, repairs it after a
// windowed run that did not close it (CLEAN of the base profile empty) and
// returns the texts to show. ApriBaseDati
// and ChiudiBaseDati are the only ones that open and close dbZelvo;
// CollegaNuovaBaseDati moves the connection to percorsoDB, falling back to the
// standard file db\zelvo.mdb of the program folder.
//
// The database is opened shared with the installation's password
// (LIB\installazione.ini, [Base dati] Password), which is never shown or logged.

#include "platform/dao/Dao.h"

#include <QString>

#include <utility>
#include <vector>

namespace ConnessioneBaseDati {

constexpr int kSilenzioso = 1;
constexpr int kInterattivo = 0;

// The standard database file: the program folder + "\db\zelvo.mdb".
QString percorsoStandard();
// ";pwd=" and the installation's password: the connect text of the main
// database and of its archives.
QString connessione();
// The database the program works on, as a user knows it: the local file's
// full path, or the server's database ("zelvo sul server db.example:5432")
// for a descriptor; percorsoDB empty names the standard file.
QString nomeBaseDati();
// The base profile, where CLEAN lives: the program folder + "\lib\zelvonew.ini".
QString profiloBase();

// modo: kSilenzioso or kInterattivo (which also shows progress in the start
// window). The result is empty when all went well, else the texts to show,
// joined by CR LF; when the database is open and the result is empty the run
// may go on. avvisi, when given, receives the texts that do not stop the run
// (tools missing from LIB), which the result then leaves out.
QString PreparaAmbiente(int modo, QString* avvisi = nullptr);

// Opens percorsoDB (the standard file when empty) into dbZelvo. False, with
// dbZelvo null, when the file is missing (no message), cannot be opened (the
// engine's error in a box titled "Fallita l'apertura degli archivi!"), cannot
// be read, or belongs to the other edition (its refusal message).
// mostraChiusura: a refused database is closed with the progress window.
bool ApriBaseDati(bool mostraChiusura);
// Queries (SQL text and parameters) that the next open of ApriBaseDati reads
// with its own (in its round trip on a server), for a caller that knows
// what it will read first once the database is open; the open takes them.
void LeggiAncheAllApertura(std::vector<std::pair<QString, dao::Params>> letture);

// Closes dbZelvo when open. mostra: shows the progress window and records the
// clean close (CLEAN = "1" in the base profile). Never raises.
void ChiudiBaseDati(bool mostra);

// Reconnects to percorsoDB, falling back to the standard file with its
// messages; True when some database is open afterwards.
bool CollegaNuovaBaseDati();

}  // namespace ConnessioneBaseDati
