/*
 * Validates a U3T file and reports the outcome as a code, 0 or negative, with a fixed Italian
 * text. DoCheckU3TFile checks the name, opens the file and measures it, then hands it to
 * controllaU3T, which stops at the first failing check. That function finds the tail record
 * through an offset stored in the file, checks its fields, and then compares its list of modules
 * with the data records. The tables are constant, so nothing is carried from one call to the next.
 */
#include "checker/Controllo.h"

#include <array>
#include <cstring>
#include <memory>

#include "checker/KZ.h"
#include "checker/U3T.h"

namespace kz {

namespace {

// Allowed sequences: the first character is the base model, the other eleven
// the codes allowed after it (blanks pad).
constexpr std::array<const char*, 28> sequenzeAmmesse{
    "2CNSPF5ZAO  ", "4CNSPF5ZO   ", "6CNPF5ZO    ", "CPF5ZO      ", "QZO         ", "GCNPF5ZO    ",
    "HCNPF5ZO    ", "1PF5ZAO     ", "3PF5ZO      ", "LPF5ZO      ", "MPF5ZO      ", "NPF5ZO      ",
    "PPZOO       ", "SZ  O       ", "FPF5Z       ", "5P5ZO       ", "TZO         ", "46CNSPF5ZQ7O",
    "3MPF5Z7O    ", "E5FPZO      ", "CNPF5Z7O    ", "RCP5ZAO     ", "BSZO        ", "2CNSPF5ZA7O ",
    "6CNPF5Z7O   ", "1PF5ZA7O    ", "FPF5Z7 O    ", "5P5Z7  O    ",
};

// Key (first code of the sequence) to row, in each key set; -1: no row.
struct Chiave {
    char codice;
    // Row numbers in sequenzeAmmesse, one for each version. Inserting a row there shifts those
    // after it, and these numbers must follow.
    int form41, form50;
};
// Key '2', for example, takes row 0 (2CNSPF5ZAO) for Form41 and row 23 (2CNSPF5ZA7O) for Form50,
// which also allows a 7.
constexpr std::array<Chiave, 20> chiavi{{
    {'1', 7, 25}, {'2', 0, 23}, {'3', 8, 18}, {'4', 1, 17}, {'5', 15, 27}, {'6', 2, 24}, {'B', -1, 22},
    {'C', 3, 20}, {'E', -1, 19}, {'F', 14, 26}, {'G', 5, 5},  {'H', 6, 6},   {'L', 9, 9},  {'M', 10, 10},
    {'N', 11, 11}, {'P', 12, 12}, {'Q', 4, 4},  {'R', -1, 21}, {'S', 13, 13}, {'T', 16, 16},
}};

// Null means either an unknown key or one without a row in that version, such as 'B', 'E' and 'R'
// for Form41.
const char* rigaSequenza(std::uint8_t chiave, Versione v) {
    for (const Chiave& c : chiavi)
        if (std::uint8_t(c.codice) == chiave) {
            int r = v == Versione::Form41 ? c.form41 : c.form50;
            return r < 0 ? nullptr : sequenzeAmmesse[std::size_t(r)];
        }
    return nullptr;
}

// The base models are the keys of the fuller set.
bool modelloBaseNoto(std::uint8_t codice) {
    // The version plays no part here: 'B' is accepted even though it has no Form41 row.
    for (const Chiave& c : chiavi)
        if (std::uint8_t(c.codice) == codice) return true;
    return false;
}

// Positions count from 0 at the first byte of the tail record.
constexpr std::size_t posModelloBase = 45;
constexpr std::size_t posSequenza = 136;   // first code, the key
constexpr std::size_t posUltimoModulo = 195;
constexpr std::size_t posOrigine = 206;
// The length of the sequence area, 195 - 136 + 1, so a comparison never goes past posUltimoModulo.
constexpr std::size_t maxConfronti = 60;
constexpr std::uint64_t limiteOffset = 2147483647;

struct Testo {
    int codice;
    const char* testo;
};
constexpr std::array<Testo, 10> testi{{
    {-1, "Ultimi due caratteri dell'estesione del file diversi da 3T"},
    {-2, "Fallita apertura file U3T"},
    {-3, "Dimensione non multiplo di 80"},
    {-4, "Offset del record di coda errato"},
    {-5, "Primo carattere del record di coda errato"},
    {-6, "Modello base non previsto"},
    {-7, "Origine pratica diverso sia da T che da F"},
    {-8, "Richiesta Visura diversa sia da S che da N"},
    {-9, "Modelli allegati non compatibili con il modello base"},
    {-10, "Sequenza moduli diversa da quella contenuta nel record dati"},
}};

// Only the last two characters and a minimum length of three count: "a.3t" passes, "3T" alone does
// not.
bool nomeValido(const char* path) {
    if (!path) return false;
    std::size_t n = std::strlen(path);
    return n >= 3 && path[n - 2] == '3' && (path[n - 1] == 'T' || path[n - 1] == 't');
}

}  // namespace

const char* testoRisultato(int codice) {
    if (codice == 0) return "";
    for (const Testo& t : testi)
        if (t.codice == codice) return t.testo;
    return "ERRORE NON GESTITO";
}

int controllaU3T(std::FILE* f, std::uint64_t dimensione) {
    // An empty file has remainder 0, so the quotient has to be tested as well.
    if (dimensione / lgtRecord == 0 || dimensione % lgtRecord != 0) return -3;

    std::uint32_t valore;
    if (!leggiUint32(f, offsetCoda, valore)) return -4;
    // The stored offset leaves out the first 80 bytes: a value of 800 puts the tail at byte 880.
    // The sum is made in 64 bits so that a huge stored value cannot wrap round to a small one.
    std::uint64_t inizioCoda = std::uint64_t(valore) + 80;
    if (valore >= limiteOffset || inizioCoda >= limiteOffset || inizioCoda >= dimensione) return -4;
    std::uint8_t coda[lgtCodaLetta];
    leggiBytes(f, inizioCoda, coda, sizeof coda);

    if (coda[0] != 0x05) return -5;
    if (!modelloBaseNoto(coda[posModelloBase])) return -6;
    if (coda[posOrigine] != 'T' && coda[posOrigine] != 'F') return -7;
    // The visura request (-8) is not tested.

    Versione versione = marcatoreForm41(coda) ? Versione::Form41 : Versione::Form50;
    const char* riga = rigaSequenza(coda[posSequenza], versione);
    if (!riga) return -9;
    // Each later code must be blank or among the eleven after the key; order and repeats are not
    // examined here. With key '5' in Form50 the row is 5P5Z7  O, so P, Z or 7 pass and A gives -9.
    for (std::size_t i = posSequenza + 1; i <= posUltimoModulo; ++i) {
        std::uint8_t c = coda[i];
        if (c != ' ' && !std::memchr(riga + 1, c, 11)) return -9;
    }

    if (!rigaSequenza(coda[posSequenza], versione)) return -10;
    LettoreRecord lettore(f, inizioCoda);
    RecordU3T r;
    std::size_t confrontati = 0;
    bool trovato = false;
    while (lettore.prossimo(r)) {
        if (!r.apreModulo()) continue;
        // Without a single record that opens a module the result is -10, even though no comparison
        // failed.
        trovato = true;
        if (confrontati < maxConfronti) {
            // The n-th module opened in the data must equal the n-th code of the tail. A module
            // beyond the listed ones meets a padding blank and also gives -10.
            if (r.modulo != coda[posSequenza + confrontati]) return -10;
            ++confrontati;
        }
    }
    return trovato ? 0 : -10;
}

}  // namespace kz

extern "C" int32_t DoCheckU3TFile(const char* path, char* msg, int32_t len) {
    int codice;
    if (!kz::nomeValido(path)) {
        // The handle declared in this condition stays in scope through the branches below and is
        // closed when the whole chain ends.
        codice = -1;
    } else if (std::unique_ptr<std::FILE, decltype(&std::fclose)> f(std::fopen(path, "rb"), &std::fclose); !f) {
        codice = -2;
    } else if (std::uint64_t dimensione; !kz::dimensioneFile(f.get(), dimensione)) {
        codice = -2;
    } else {
        codice = kz::controllaU3T(f.get(), dimensione);
    }
    if (msg) {
        const char* testo = kz::testoRisultato(codice);
        std::size_t n = len > 0 ? ::strnlen(testo, std::size_t(len)) : 0;
        std::memcpy(msg, testo, n);
        msg[n] = '\0';
    }
    return codice;
}
