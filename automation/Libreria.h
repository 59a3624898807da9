#pragma once
// The library itself: the folder it was loaded from (its "lib\help.xsl" and
// other shipped files lie under it), and the registration with platform/com,
// when the library is loaded, of the classes other programs create by
// identifier: "NewZelvoDll3." + clsParametriCFGZelvo, Pratica, clsDatabase,
// clsCodiceZelvo, clsFilesFunctions, clsMsgBoxExt, clsPortaDelegata
// (identifiers compare without regard to case; members by name, with Variant
// arguments). The classes that take windows and controls (GUI,
// clsInfoControl, clsCombo, clsControlloInput, clsFlexGrid and the window
// wrappers) are used from C++ through the public header newZelvoDll3.h.

#include <QString>

namespace newZelvoDll3 {

// The folder that holds the loaded library file.
QString cartellaLibreria();

}  // namespace newZelvoDll3
