// Builds U3T files for the checker's tests: header, data records, a tail given
// byte by byte (offsets as the checker reads them), padding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace prova {

struct Record {
    char modulo;
    int riquadro;
    int campo;
    std::string testo;
};

inline std::string le32(std::uint32_t v) {
    return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

inline std::string bytesRecord(const Record& r) {
    std::string b{r.modulo, char(r.riquadro), char(r.campo & 0xFF), char((r.campo >> 8) & 0xFF), '\0', '\0'};
    return b + r.testo + "|";
}

// A tail that passes every check for a base model 2 filing whose form-opening
// records carry the codes of sequenza (placed from offset 136 on).
inline std::string codaValida(const std::string& sequenza = "2") {
    std::string c(360, ' ');
    c[0] = 0x05;
    c.replace(1, 16, "     01234567890");
    c.replace(17, 12, "ZELVO+069509");
    c.replace(29, 3, "650");
    c.replace(38, 7, "0123456");
    c[45] = '2';
    c.replace(46, 9, "ROSSI SRL");
    c.replace(136, sequenza.size(), sequenza);
    c[206] = 'T';
    return c;
}

// Sets the layout marker that selects the FORM41 guide set.
inline void marcaForm41(std::string& coda) {
    coda.replace(296, 8, std::string(8, '\0'));
    coda[306] = 4;
    coda[307] = 0;
    coda[308] = 0;
}

inline std::string fileU3T(const std::vector<Record>& records, const std::string& coda) {
    std::string dati;
    for (const Record& r : records) dati += bytesRecord(r);
    std::string f = std::string(80, ' ') + le32(std::uint32_t(8 + dati.size())) + le32(360) + dati + coda;
    if (f.size() % 80) f.append(80 - f.size() % 80, ' ');
    return f;
}

}  // namespace prova
