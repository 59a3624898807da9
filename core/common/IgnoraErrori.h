#pragma once
// Runs one step whose failure the procedure accepts (the engine's and the
// language's errors, vb::Errore); true when it ran through, false when the
// step failed and its error was dropped. The one helper of this kind: every
// "try this step, go on without it" uses it.

#include "platform/vb/Errore.h"

template <class F>
bool ignoraErrori(F&& passo) {
    try {
        passo();
        return true;
    } catch (const vb::Errore&) {
        return false;
    }
}
