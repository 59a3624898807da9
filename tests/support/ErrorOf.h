#pragma once
// The number of the vb::Errore that f raises, 0 when it raises none: the
// usual way a test checks which error a call gives.

#include "platform/vb/Errore.h"

#include <functional>

namespace testsupport {

inline long errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Errore& e) {
        return e.number();
    }
    return 0;
}

}  // namespace testsupport
