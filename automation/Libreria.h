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

#include <QString>

namespace newZelvoDll3 {

// The folder that holds the loaded library file.
QString cartellaLibreria();

}  // namespace newZelvoDll3
