// Fuzz harness: any bytes as page text, through the page split and the
// rendering (with the base font, so that no font file is read per input).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "components/pageout/Pageout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 200000) return 0;
    const auto pagine = pageout::impagina(std::string_view(reinterpret_cast<const char*>(data), size));
    pageout::Opzioni opzioni;
    std::string pdf, errore;
    pageout::rendiPdf(pagine, opzioni, pdf, errore);
    return 0;
}
