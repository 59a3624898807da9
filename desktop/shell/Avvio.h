#pragma once
// The program's start: Main records the program folder, the development
// flag and the edition, splits the command line and takes one of three
// roads: a silent request ("/s"), a windowed start followed by a start-up
// request ("/p", "/a"), or the plain windowed start AvvioInterattivo.
//
// The getters create the optional outside components by their programmatic
// identifiers; each gives no object (nullptr) when its component cannot be
// created, without a message. The caller owns what it gets.

#include "platform/com/Oggetto.h"

#include <QString>

#include <functional>

namespace Avvio {

// The entry procedure. True when the program goes on living with its windows
// (the main window is shown); false when it must end now.
bool Main();

// The profile's label in the status bar: its file name in capitals without
// the extension; the base profile is "BASE".
QString etichettaProfilo();

// The windowed start: refuses a second running instance, shows the start
// window, loads the profile, opens and checks the database and shows the main
// window (and the configuration window over it when operator data are
// missing). True when the main window is shown.
bool AvvioInterattivo();

// Makes sure the folder EsitiValidazione exists in the program folder.
void VerificaCartellaEsiti();

com::ObjectPtr CreaComponenteRete();   // "Net.clsRete"
com::ObjectPtr CreaComponenteDIA();    // "zelvoDIA.clsDIA"
com::ObjectPtr CreaComponenteTest();   // "ZelvoTest.clsCampo"
com::ObjectPtr CreaComponenteZip();    // "CGZipLibrary.CGZipFiles"
com::ObjectPtr CreaStampaIVA();        // "ProgStampaIVA.ClsStampa"

// True when the program folder holds a project file whose name begins with
// newZelvo and a sub-folder DocumentazioneDiProgetto.
bool cartellaDiSviluppo(const QString& percorsoProgramma);

// Hands the data subsystem's procedures (compaction, the fatal-error box)
// this program's opening and closing of the main database, its progress
// window and, when one is set, its end of the program. Main runs it first.
void installaServiziProgramma();

// The system's request to stop (SIGTERM, SIGHUP), installed by
// AvvioInterattivo once the main window is shown: the main window closes as
// when the user closes it (database closed, clean close recorded, its lock
// file gone) and the program ends; when the window does not close, the
// database is closed and the program ends all the same. One log line says so.
void ChiusuraDiSistema(int segnale);

// Ends the program (the event loop stops); tests put their own in its place.
void terminaProgramma();
void impostaTerminaProgramma(std::function<void()> termina);

// The name of the running-instance claim of a program folder: one windowed
// instance per installation.
QString nomeIstanzaUnica(const QString& percorsoProgramma);

// Gives up this run's claim to be the running instance (tests start the
// program more than once in one process).
void rilasciaIstanza();

}  // namespace Avvio
