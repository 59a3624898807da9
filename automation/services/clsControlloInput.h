#pragma once
// clsControlloInput: key filters and containers for other programs.
//
// The two filters are the key-press filters of commonControlloInput (the
// key code by reference: 0 drops it). AbilitaDisabilitaControlliFigli and
// FrameValorizzato are the container procedures of commonContenitori; both
// first check that FormPadre is a window and contenitore a control, else
// they show "I parametri non sono del tipo richiesto!" titled
// "AbilitaDisabilitaControlliFigli" and do nothing (FrameValorizzato: False).

#include "automation/binding/Riferimento.h"

namespace newZelvoDll3 {

class clsControlloInput {
public:
    void FiltroPassaCaratteri(int& myCharAscii);
    void FiltroPassaNumeri(int& myCharAscii);
    void AbilitaDisabilitaControlliFigli(RiferimentoOggetto FormPadre, RiferimentoOggetto contenitore, bool abilitazione);
    bool FrameValorizzato(RiferimentoOggetto FormPadre, RiferimentoOggetto contenitore,
                          bool soloControlliVisibili = false);
};

}  // namespace newZelvoDll3
