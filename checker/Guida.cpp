/*
 * Reads guide files of fixed-column text and hands out their rows by module and riquadro.
 * FileGuida::apri loads a whole file, cleaning each line with rigaGuida and parsing it with the
 * leggiVoce overload for its row type. FileGuida::carica then copies out one block of consecutive
 * rows, searching forward from the block it last found. nomeGuida stands apart and turns a module
 * code into its short name.
 */
#include "checker/Guida.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "converters/Decimale.h"

namespace kz {

namespace {

constexpr std::size_t maxRiga = 200;
// The shortest lines that contain all the fixed columns: the last one ends at index 25 for a key
// row and at 11 for a model row. The text after them may be missing.
constexpr std::size_t minChiave = 26;
constexpr std::size_t minModello = 12;
constexpr std::size_t maxTestoChiave = 150;
constexpr std::size_t maxTestoModello = 79;

struct NomeGuida {
    char codice;
    const char* nome;
};
constexpr std::array<NomeGuida, 25> nomiGuida{{
    {'1', "I1"}, {'2', "S1"}, {'3', "I2"}, {'4', "S2"}, {'5', "UL"}, {'6', "S3"}, {'7', "AA"},
    {'B', "B"},  {'C', "S5"}, {'E', "CF"}, {'F', "SE"}, {'G', "N1"}, {'H', "N2"}, {'K', "PROT"},
    {'L', "A1"}, {'M', "A2"}, {'N', "A5"}, {'O', "RP"}, {'P', "P"},  {'Q', "S6"}, {'R', "R"},
    {'S', "S"},  {'T', "TA"}, {'Y', "PIVB"}, {'Z', "XX"},
}};

int decimale(const std::string& riga, std::size_t da, std::size_t n) {
    return int(std::int32_t(converters::decimaleIniziale(std::string_view(riga).substr(da, n))));
}

// substr throws when the start lies past the end, as with a 26-character key row whose text would
// begin at 27; such a row gets an empty text.
std::string parte(const std::string& riga, std::size_t da, std::size_t n) {
    return da < riga.size() ? riga.substr(da, n) : std::string();
}

}  // namespace

std::string nomeGuida(char codice, int selettoreIva) {
    if (codice == 'A') return selettoreIva == 4 ? "PIVA" : "IVA";
    for (const NomeGuida& n : nomiGuida)
        if (n.codice == codice) return n.nome;
    return {};
}

std::string rigaGuida(std::string_view grezza) {
    if (!grezza.empty() && grezza.back() == '\n') grezza.remove_suffix(1);
    if (!grezza.empty() && grezza.back() == '\r') grezza.remove_suffix(1);
    // The cut comes before the trimming, so blanks left at the end by the cut go too.
    grezza = grezza.substr(0, maxRiga);
    while (!grezza.empty() && grezza.back() == ' ') grezza.remove_suffix(1);
    return std::string(grezza);
}

// Returns false and leaves v untouched when the line is too short.
bool leggiVoce(const std::string& riga, VoceChiave& v) {
    if (riga.size() < minChiave) return false;
    v.modulo = riga[0];
    v.riquadro = decimale(riga, 2, 3);
    v.campo = decimale(riga, 6, 4);
    v.lettera = riga[11];
    v.gruppo = riga.substr(13, 4);
    v.tipo = riga[18];
    v.cornice = riga[20];
    v.formato = riga[22];
    v.larghezza = decimale(riga, 24, 2);
    v.testo = parte(riga, 27, maxTestoChiave);
    return true;
}

bool leggiVoce(const std::string& riga, RigaModello& v) {
    if (riga.size() < minModello) return false;
    v.modulo = riga[0];
    v.riquadro = decimale(riga, 2, 3);
    v.gruppo = riga.substr(6, 4);
    v.cornice = riga[11];
    v.testo = parte(riga, 13, maxTestoModello);
    return true;
}

template <class Voce>
bool FileGuida<Voce>::apri(const std::string& path) {
    righe_.clear();
    inizio_ = 0;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) return false;
    char* buf = nullptr;
    std::size_t cap = 0;
    ssize_t n;
    while ((n = ::getline(&buf, &cap, f.get())) >= 0) {
        Riga r;
        r.voce = leggiVoce(rigaGuida(std::string_view(buf, std::size_t(n))), r.v);
        // Lines that do not parse are kept as well, marked by voce, and end a block in carica.
        righe_.push_back(std::move(r));
    }
    std::free(buf);
    return true;
}

template <class Voce>
bool FileGuida<Voce>::carica(char f, int p, std::vector<Voce>& tabella) {
    auto delRiquadro = [&](const Riga& r) { return r.voce && r.v.modulo == f && r.v.riquadro == p; };
    std::size_t i = inizio_;
    while (i < righe_.size() && !delRiquadro(righe_[i])) ++i;
    if (i == righe_.size()) return false;
    // Keeping the start of the block lets the same one be asked for again, but an earlier block is
    // no longer found until apri is called. A failed search changes neither this position nor
    // tabella.
    inizio_ = i;
    tabella.clear();
    for (; i < righe_.size() && delRiquadro(righe_[i]); ++i) tabella.push_back(righe_[i].v);
    return true;
}

// The member bodies are in this source file, so each row type needs its instantiation here,
// besides a leggiVoce overload.
template class FileGuida<VoceChiave>;
template class FileGuida<RigaModello>;

}  // namespace kz
