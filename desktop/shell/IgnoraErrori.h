#pragma once
// Runs one step whose failure the procedure accepts (the engine's and the
// language's errors); true when it ran through.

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
