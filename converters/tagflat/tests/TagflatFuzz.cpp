// Fuzz harness: any bytes through the parser and the three handlers.
#include <cstddef>
#include <cstdint>

#include "converters/tagflat/Tagflat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > tagflat::dimensioneBuff) return 0;
    tagflat::Uscita uscita;
    tagflat::converti(reinterpret_cast<const char*>(data), size, uscita);
    return 0;
}
