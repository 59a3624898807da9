/*
 * Passes key filters and container operations on to the common modules. The container members
 * receive generic references, so they go through argomenti() before dereferencing them; the
 * filters change the caller's key code in place and need no check.
 */
#include "automation/services/clsControlloInput.h"

#include "core/common/commonContenitori.h"
#include "core/common/commonControlloInput.h"
#include "platform/ui/MsgBox.h"

namespace newZelvoDll3 {

namespace {
bool argomenti(RiferimentoOggetto FormPadre, RiferimentoOggetto contenitore) {
    // Both references must resolve, because the callers dereference form() and controllo() without
    // testing them again. The message title is fixed, so it is the same when FrameValorizzato is
    // the one refused.
    if (FormPadre.form() && contenitore.controllo()) return true;
    ui::msgBox(QStringLiteral("I parametri non sono del tipo richiesto!"), ui::vbCritical,
               QStringLiteral("AbilitaDisabilitaControlliFigli"));
    return false;
}
}  // namespace

void clsControlloInput::FiltroPassaCaratteri(int& myCharAscii) { commonControlloInput::FiltroPassaCaratteri(myCharAscii); }

void clsControlloInput::FiltroPassaNumeri(int& myCharAscii) { commonControlloInput::FiltroPassaNumeri(myCharAscii); }

void clsControlloInput::AbilitaDisabilitaControlliFigli(RiferimentoOggetto FormPadre, RiferimentoOggetto contenitore,
                                                        bool abilitazione) {
    if (argomenti(FormPadre, contenitore))
        commonContenitori::AbilitaDisabilitaControlliFigli(*FormPadre.form(), *contenitore.controllo(), abilitazione);
}

bool clsControlloInput::FrameValorizzato(RiferimentoOggetto FormPadre, RiferimentoOggetto contenitore,
                                         bool soloControlliVisibili) {
    // False therefore has two meanings: the container holds no value, or the arguments were
    // refused.
    if (!argomenti(FormPadre, contenitore)) return false;
    return commonContenitori::FrameValorizzato(*FormPadre.form(), *contenitore.controllo(), soloControlliVisibili);
}

}  // namespace newZelvoDll3
