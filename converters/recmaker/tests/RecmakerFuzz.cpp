// Fuzz harness: any bytes as tagged text through the line reader and the U3T
// writer; the file written must keep its frame.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "converters/recmaker/Recmaker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    std::FILE* out = std::tmpfile();
    if (!in || !out) std::abort();
    recmaker::Esito esito = recmaker::converti(in, out);
    std::fclose(in);
    std::string file;
    std::rewind(out);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) file.append(buf, n);
    std::fclose(out);
    const char* bytes = file.data();
    const std::size_t lunghezza = file.size();
    if (esito == recmaker::Esito::Ok) {
        // A multiple of 80, NumRec in six digits, the tail where the header says.
        if (lunghezza % 80 != 0 || lunghezza < 480) std::abort();
        long numRec = std::strtol(std::string(bytes + 21, 6).c_str(), nullptr, 10);
        if (std::size_t(numRec + 1) * 80 != lunghezza) std::abort();
        std::uint32_t offset;
        std::memcpy(&offset, bytes + 80, 4);
        if (std::size_t(offset) + 80 + 360 > lunghezza || bytes[offset + 80] != 0x05) std::abort();
    }
    return 0;
}
