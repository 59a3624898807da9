#pragma once
// clsIndirizzi: the candidate addresses of a search, in the order they were
// added (positions from 1); duplicates are kept. Item of a position that does
// not exist gives nullptr; Remove of one raises error 9.

#include "address/clsIndirizzo.h"

#include <memory>
#include <vector>

namespace Vavavuzidadevev {

class clsIndirizzi {
public:
    // Appends; false when it could not be appended.
    bool Aggiungi(const std::shared_ptr<clsIndirizzo>& indirizzo);
    std::shared_ptr<clsIndirizzo> Item(long vntIndexKey) const;
    long Count() const { return static_cast<long>(elementi_.size()); }
    void Remove(long vntIndexKey);

    // Walking the candidates in insertion order.
    auto begin() const { return elementi_.begin(); }
    auto end() const { return elementi_.end(); }

private:
    std::vector<std::shared_ptr<clsIndirizzo>> elementi_;
};

}  // namespace Vavavuzidadevev
