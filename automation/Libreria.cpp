#include "automation/Libreria.h"

#include "automation/model/Pratica.h"
#include "automation/services/clsDatabase.h"
#include "automation/services/clsParametriCFGZelvo.h"
#include "platform/com/Registro.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace newZelvoDll3 {

namespace {

// The classes reachable by identifier, registered when the library loads.
struct Registrazione {
    Registrazione() {
        const struct {
            const char* classe;
            com::Factory crea;
        } classi[] = {
            {"clsParametriCFGZelvo", [] { return std::make_shared<clsParametriCFGZelvo>(); }},
            {"Pratica", [] { return std::make_shared<Pratica>(); }},
            {"clsDatabase", [] { return std::make_shared<clsDatabase>(); }},
        };
        for (const auto& c : classi)
            com::registerClass(QStringLiteral("NewZelvoDll3.") + QString::fromLatin1(c.classe), c.crea);
    }
};
const Registrazione registrazione;

}  // namespace

QString cartellaLibreria() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&cartellaLibreria), &info) == 0 || !info.dli_fname) return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

}  // namespace newZelvoDll3
