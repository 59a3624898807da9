/*
 * Keeps the candidates as shared pointers in a vector, turning positions from 1 into indexes from
 * 0 and refusing null entries, so a walk meets none.
 */
#include "address/clsIndirizzi.h"

#include "platform/vb/Errore.h"

namespace Vavavuzidadevev {

bool clsIndirizzi::Aggiungi(const std::shared_ptr<clsIndirizzo>& indirizzo) {
    if (!indirizzo) return false;
    try {
        elementi_.push_back(indirizzo);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

std::shared_ptr<clsIndirizzo> clsIndirizzi::Item(long vntIndexKey) const {
    if (vntIndexKey < 1 || vntIndexKey > Count()) return nullptr;
    return elementi_[static_cast<size_t>(vntIndexKey - 1)];
}

void clsIndirizzi::Remove(long vntIndexKey) {
    if (vntIndexKey < 1 || vntIndexKey > Count()) throw vb::Errore(vb::err::IndiceFuoriIntervallo);
    // Later entries move up: removing 1 and then 2 from A, B, C leaves B.
    elementi_.erase(elementi_.begin() + (vntIndexKey - 1));
}

}  // namespace Vavavuzidadevev
