// The object model and the rule functions reachable by identifier
// ("NewZelvoDll3." + the class name), registered when the library loads.

#include "automation/model/AnaEntiSolvenda.h"
#include "automation/model/EsitoValidazione.h"
#include "automation/model/Modello.h"
#include "automation/model/Vincoli.h"
#include "automation/model/clsDatiAnagrafici.h"
#include "automation/rules/Scripting.h"
#include "platform/com/Registro.h"

namespace newZelvoDll3 {

namespace {

// Registration is a side effect of the constructor, so building the one object below is enough and
// nobody has to call it.
struct RegistrazioneModello {
    RegistrazioneModello() {
        // Each entry pairs a name with a function that makes a new object at each call, so
        // "NewZelvoDll3.Vincoli" yields a separate, empty Vincoli every time. The name need not be
        // the C++ type: clsDatiAnagrafici creates a DatiAnagraficiPerNome.
        const struct {
            const char* classe;
            com::Factory crea;
        } classi[] = {
            {"EsitoValidazione", [] { return std::make_shared<EsitoValidazione>(); }},
            {"Modello", [] { return std::make_shared<Modello>(); }},
            {"Modulo", [] { return std::make_shared<Modulo>(); }},
            {"ClsRiquadro", [] { return std::make_shared<ClsRiquadro>(); }},
            {"AnaEntiSolvenda", [] { return std::make_shared<AnaEntiSolvenda>(); }},
            {"EnteDestinatario", [] { return std::make_shared<EnteDestinatario>(); }},
            {"Vincoli", [] { return std::make_shared<Vincoli>(); }},
            {"Scripting", [] { return std::make_shared<Scripting>(); }},
            {"clsDatiAnagrafici", [] { return std::make_shared<DatiAnagraficiPerNome>(); }},
        };
        for (const auto& c : classi)
            com::registerClass(QStringLiteral("NewZelvoDll3.") + QString::fromLatin1(c.classe), c.crea);
    }
};
// Built during static initialisation, whose order across source files is not fixed, so
// registerClass must not depend on another file's globals being ready.
const RegistrazioneModello registrazioneModello;

}  // namespace

}  // namespace newZelvoDll3
