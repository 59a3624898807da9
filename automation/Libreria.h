#pragma once
// The library itself: the folder it was loaded from (its "lib\help.xsl" and
// other shipped files lie under it), and the registration with platform/com,
// when the library is loaded, of the classes other programs create by
// identifier: "NewZelvoDll3." + clsParametriCFGZelvo, Pratica, clsDatabase,
// clsCodiceZelvo, clsFilesFunctions, clsMsgBoxExt, clsPortaDelegata; the
// object model EsitoValidazione, Modello, Modulo, ClsRiquadro,
// AnaEntiSolvenda, EnteDestinatario, Vincoli, clsDatiAnagrafici and the rule
// functions Scripting (model/RegistrazioneModello.cpp); the check classes
// ClsContrDM1, ClsContrDM2, ClsContrVE29 to ClsContrVE42
// (checks/RegistrazioneControlli.cpp). Identifiers compare without regard to
// case; members by name, with Variant arguments. The classes that take windows and controls (GUI,
// clsInfoControl, clsCombo, clsControlloInput, clsFlexGrid and the window
// wrappers) are used from C++ through the public header newZelvoDll3.h.

#include "platform/dao/Dao.h"

#include <QString>

namespace newZelvoDll3 {

// The folder that holds the loaded library file.
QString cartellaLibreria();

// The library's own state, set by an outside program through the DB and
// PathExeChiamante properties (clsDatabase, clsCombo, clsAnagraficaPersone);
// the library never writes the desktop program's values. Members that need a
// database and were given none use db, or, while it is not set (inside the
// desktop program), the program's own dbZelvo.
struct ContestoLibreria {
    dao::DatabasePtr db;
    QString percorsoProgramma;
};
ContestoLibreria& contesto();
// contesto().db, else the desktop program's dbZelvo (possibly null).
dao::DatabasePtr databaseLibreria();

// Held for a member of the library called by name: the outermost such call
// of another program (one that gave the library its database, whose calls
// follow one another without a wait of this program's event loop) starts
// an action of the user for the data layer (dao::beginAction), so that it
// reads what other workstations wrote before it; the calls it makes itself
// start none.
class ChiamataDellaLibreria {
public:
    ChiamataDellaLibreria();
    ~ChiamataDellaLibreria();
    ChiamataDellaLibreria(const ChiamataDellaLibreria&) = delete;
    ChiamataDellaLibreria& operator=(const ChiamataDellaLibreria&) = delete;
};

}  // namespace newZelvoDll3
