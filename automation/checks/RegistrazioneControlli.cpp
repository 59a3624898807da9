// The named check classes reachable by identifier ("NewZelvoDll3." + the
// class name, so "NewZelvoDll3.cls" + the check's name in any letter case),
// registered when the library loads.

#include "automation/checks/ClasseControllo.h"
#include "platform/com/Registro.h"

namespace newZelvoDll3 {

namespace {

// Each call of the factory builds a new object, so two users of the same check do not share its
// state.
template <class T>
com::Factory fabbricaControllo() {
    return [] { return std::make_shared<T>(); };
}

// The constructor does all the work, and the type has no data of its own.
struct RegistrazioneControlli {
    RegistrazioneControlli() {
        // A new check class needs a row here to be reachable by name. The text and the template
        // argument must name the same class, because the compiler does not compare them.
        const struct {
            const char* classe;
            com::Factory crea;
        } classi[] = {
            {"ClsContrDM1", fabbricaControllo<ClsContrDM1>()},   {"ClsContrDM2", fabbricaControllo<ClsContrDM2>()},
            {"ClsContrVE29", fabbricaControllo<ClsContrVE29>()}, {"ClsContrVE30", fabbricaControllo<ClsContrVE30>()},
            {"ClsContrVE31", fabbricaControllo<ClsContrVE31>()}, {"ClsContrVE32", fabbricaControllo<ClsContrVE32>()},
            {"ClsContrVE33", fabbricaControllo<ClsContrVE33>()}, {"ClsContrVE34", fabbricaControllo<ClsContrVE34>()},
            {"ClsContrVE35", fabbricaControllo<ClsContrVE35>()}, {"ClsContrVE36", fabbricaControllo<ClsContrVE36>()},
            {"ClsContrVE37", fabbricaControllo<ClsContrVE37>()}, {"ClsContrVE38", fabbricaControllo<ClsContrVE38>()},
            {"ClsContrVE39", fabbricaControllo<ClsContrVE39>()}, {"ClsContrVE40", fabbricaControllo<ClsContrVE40>()},
            {"ClsContrVE41", fabbricaControllo<ClsContrVE41>()}, {"ClsContrVE42", fabbricaControllo<ClsContrVE42>()},
        };
        for (const auto& c : classi)
            com::registerClass(QStringLiteral("NewZelvoDll3.") + QString::fromLatin1(c.classe), c.crea);
    }
};
// Built during static initialization, which is what triggers the registration. registerClass
// therefore runs before main or the library's callers, and must not rely on statics of other
// source files being ready.
const RegistrazioneControlli registrazioneControlli;

}  // namespace

}  // namespace newZelvoDll3
