// Fuzz harness: any bytes as a U3T file through the check and the record reader.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "checker/Controllo.h"
#include "checker/U3T.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::FILE* f = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!f) std::abort();
    int codice = kz::controllaU3T(f, size);
    if (codice > 0 || codice < -10 || codice == -8) std::abort();
    kz::RecordU3T r;
    kz::LettoreRecord lettore(f, size);
    while (lettore.prossimo(r))
        if (r.testo.size() > kz::lgtTestoRecord) std::abort();
    kz::versioneFile(f);
    std::fclose(f);
    return 0;
}
