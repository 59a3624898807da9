#pragma once
// The library itself: the folder it was loaded from (its "lib\help.xsl" and
// other shipped files lie under it) and the registration of its classes
// with platform/com under "NewZelvoDll3." + the class name, done once when
// the library is loaded.

#include <QString>

namespace newZelvoDll3 {

// The folder that holds the loaded library file.
QString cartellaLibreria();

}  // namespace newZelvoDll3
