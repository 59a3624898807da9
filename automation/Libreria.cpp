#include "automation/Libreria.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace newZelvoDll3 {

QString cartellaLibreria() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&cartellaLibreria), &info) == 0 || !info.dli_fname) return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

}  // namespace newZelvoDll3
