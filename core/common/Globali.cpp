/*
 * Keeps a pointer to the Globali in use: the static instance by default, a fresh one while a
 * GlobaliDiProva lives.
 */
#include "core/common/Globali.h"

namespace {
Globali* corrente() {
    static Globali programma;
    return &programma;
}
Globali* inUso = nullptr;
}  // namespace

Globali& globali() {
    if (!inUso) inUso = corrente();
    return *inUso;
}

GlobaliDiProva::GlobaliDiProva() : fresh_(std::make_unique<Globali>()), previous_(&globali()) { inUso = fresh_.get(); }

GlobaliDiProva::~GlobaliDiProva() { inUso = previous_; }
