#include "converters/recmaker/Recmaker.h"

#include "platform/win/NewFile.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <sys/stat.h>

#include "converters/Decimale.h"

namespace recmaker {

namespace {

constexpr std::size_t lgtTestata = 80;
// Header, tail offset and tail length: the bytes before the first record.
constexpr std::uint64_t inizioDati = lgtTestata + 8;
// Largest file, before padding, whose NumRec still has six digits.
constexpr std::uint64_t maxDimensione = std::uint64_t(maxNumRec + 1) * lgtRecord;

// Removes up to two trailing CR or LF characters.
std::string_view senzaFineRiga(std::string_view riga) {
    for (int i = 0; i < 2 && !riga.empty() && (riga.back() == '\n' || riga.back() == '\r'); ++i)
        riga.remove_suffix(1);
    return riga;
}

void scriviLE32(char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = char((v >> (8 * i)) & 0xFF);
}

// Tail tags and the value each one fills; the tag is six characters and the
// value starts after the blank that follows it.
struct TagCoda {
    const char* tag;
    std::string ValoriCoda::*valore;
};
constexpr std::array<TagCoda, 9> tagCoda{{
    {"<NREA>", &ValoriCoda::nrea},
    {"<CFSC>", &ValoriCoda::cf},
    {"<SE  >", &ValoriCoda::enti},
    {"<DU  >", &ValoriCoda::datiUtente},
    {"<DP  >", &ValoriCoda::denominazione},
    {"<IS  >", &ValoriCoda::tipoSoftware},
    {"<VS  >", &ValoriCoda::versione},
    {"<NP  >", &ValoriCoda::protocollo},
    {"<UIR >", &ValoriCoda::userId},
}};
constexpr std::size_t scostamentoValore = 7;
// Reads and writes go in blocks of this size (a line longer than a block grows
// the read buffer).
constexpr std::size_t bloccoIO = 1 << 17;

// Tail fields: offset, width, alignment.
struct CampoCoda {
    std::size_t inizio, larghezza;
    bool destra;
};
void poni(char* coda, CampoCoda c, const std::string& v) {
    std::size_t n = v.size() < c.larghezza ? v.size() : c.larghezza;
    std::memcpy(coda + c.inizio + (c.destra ? c.larghezza - n : 0), v.data(), n);
}

// Reads lines (LF kept) from large blocks of the file. A line longer than
// maxRigaLetta gives its first maxRigaLetta bytes; the rest of it, up to its LF,
// is dropped, so that memory stays bounded whatever the input. A line stays
// valid until the next call.
class LettoreRighe {
public:
    explicit LettoreRighe(std::FILE* f) : f_(f), buf_(std::make_unique_for_overwrite<char[]>(bloccoIO)) {}
    bool leggi(std::string_view& riga) {
        for (;;) {
            const char* inizio = buf_.get() + pos_;
            const std::size_t disponibili = fine_ - pos_;
            const void* lf = std::memchr(inizio, '\n', disponibili);
            if (salta_) {
                if (lf) {
                    pos_ += std::size_t(static_cast<const char*>(lf) - inizio) + 1;
                    salta_ = false;
                    continue;
                }
                pos_ = fine_;
                if (finito_) return false;
            } else if (lf) {
                std::size_t n = std::size_t(static_cast<const char*>(lf) - inizio) + 1;
                riga = std::string_view(inizio, n < maxRigaLetta ? n : maxRigaLetta);
                pos_ += n;
                return true;
            } else if (disponibili >= maxRigaLetta) {
                riga = std::string_view(inizio, maxRigaLetta);
                pos_ += maxRigaLetta;
                salta_ = true;
                return true;
            } else if (finito_) {
                if (disponibili == 0) return false;
                riga = std::string_view(inizio, disponibili);
                pos_ = fine_;
                return true;
            }
            // Keep the partial line at the front and read more after it.
            std::size_t resto = fine_ - pos_;
            std::memmove(buf_.get(), buf_.get() + pos_, resto);
            pos_ = 0;
            fine_ = resto;
            if (fine_ == capacita_) {
                auto grande = std::make_unique_for_overwrite<char[]>(capacita_ * 2);
                std::memcpy(grande.get(), buf_.get(), fine_);
                buf_ = std::move(grande);
                capacita_ *= 2;
            }
            std::size_t n = std::fread(buf_.get() + fine_, 1, capacita_ - fine_, f_);
            finito_ = n == 0;
            fine_ += n;
        }
    }

private:
    std::FILE* f_;
    std::unique_ptr<char[]> buf_;   // not cleared: only the bytes read are looked at
    std::size_t capacita_ = bloccoIO;
    std::size_t pos_ = 0, fine_ = 0;
    bool finito_ = false;
    bool salta_ = false;   // dropping the rest of an over-long line
public:
    // True when the end of the lines came from a read error.
    bool errore() const { return std::ferror(f_) != 0; }
};

// Collects the bytes written in large blocks.
class ScrittoreBlocchi {
public:
    explicit ScrittoreBlocchi(std::FILE* f) : f_(f) { buf_.reserve(bloccoIO); }
    std::string& buffer() { return buf_; }
    // Written out when the next record might not fit.
    bool svuotaSePieno() { return buf_.size() + 6 + lgtTesto + 1 <= bloccoIO || svuota(); }
    bool svuota() {
        bool ok = std::fwrite(buf_.data(), 1, buf_.size(), f_) == buf_.size();
        buf_.clear();
        return ok;
    }

private:
    std::FILE* f_;
    std::string buf_;
};

}  // namespace

bool WriteRec(std::string_view riga, RecordU3T& rec) {
    riga = senzaFineRiga(riga);
    if (riga.size() < lgtCodici) return false;
    rec.modulo = riga[0];
    rec.riquadro = std::uint8_t(converters::decimaleIniziale(riga.substr(2, 3)));
    rec.campo = std::uint16_t(converters::decimaleIniziale(riga.substr(6, 4)));
    rec.testo = riga.size() > 11 ? riga.substr(11, lgtTesto) : std::string_view();
    return true;
}

std::string bytesRecord(const RecordU3T& rec) {
    std::string b;
    accodaRecord(rec, b);
    return b;
}

void accodaRecord(const RecordU3T& rec, std::string& b) {
    const char testa[6] = {rec.modulo, char(rec.riquadro), char(rec.campo & 0xFF), char(rec.campo >> 8), '\0', '\0'};
    b.append(testa, sizeof testa);
    b.append(rec.testo);
    b.push_back('|');
}

void leggiRigaCoda(std::string_view riga, ValoriCoda& valori) {
    riga = senzaFineRiga(riga);
    for (const TagCoda& t : tagCoda) {
        std::size_t pos = riga.find(t.tag);
        if (pos == std::string_view::npos) continue;
        pos += scostamentoValore;
        valori.*t.valore = pos < riga.size() ? std::string(riga.substr(pos)) : std::string();
    }
}

void WriteTailRec(char* coda, const ValoriCoda& v) {
    std::memset(coda, ' ', lgtCoda);
    coda[0] = 0x05;
    // A tax code or REA number longer than its field keeps its first characters.
    poni(coda, {1, 16, true}, v.cf.substr(0, 16));
    poni(coda, {17, 12, false}, v.tipoSoftware);
    poni(coda, {29, 3, false}, v.versione);
    poni(coda, {38, 7, true}, v.nrea.substr(0, 7));
    coda[45] = v.SequenzaModuli.empty() ? '\0' : v.SequenzaModuli[0];
    poni(coda, {46, 84, false}, v.denominazione);
    poni(coda, {130, 5, false}, v.enti);
    poni(coda, {135, maxModuli, false}, v.SequenzaModuli);
    poni(coda, {195, 8, false}, v.userId);
    coda[205] = 'F';   // originePratica
    poni(coda, {208, 80, false}, v.datiUtente);
    poni(coda, {340, 20, false}, v.protocollo);
}

long numRec(std::uint64_t dimensione) {
    if (dimensione == 0 || dimensione > maxDimensione) return -1;
    return long((dimensione - 1) / lgtRecord);
}

bool leggiRigaProvincia(std::string_view riga, char provincia[2]) {
    provincia[0] = provincia[1] = '\0';
    if (riga.empty() || riga[0] != '!') return false;
    std::size_t pos = riga.find("!PROV!");
    if (pos != std::string_view::npos) {
        riga = senzaFineRiga(riga);
        for (std::size_t i = 0; i < 2 && pos + 7 + i < riga.size(); ++i) provincia[i] = riga[pos + 7 + i];
    }
    return true;
}

Esito converti(std::FILE* in, std::FILE* out) {
    ScrittoreBlocchi scrittore(out);
    std::string& b = scrittore.buffer();
    char testata[inizioDati];
    std::memset(testata, ' ', lgtTestata);
    scriviLE32(testata + 80, 0);
    scriviLE32(testata + 84, std::uint32_t(lgtCoda));
    b.append(testata, sizeof testata);
    std::uint64_t contatore = 8;   // bytes after the header record

    LettoreRighe lettore(in);
    std::string_view riga;
    bool letta = lettore.leggi(riga);
    char provincia[2] = {'\0', '\0'};
    if (letta && leggiRigaProvincia(riga, provincia)) letta = lettore.leggi(riga);

    ValoriCoda valori;
    RecordU3T rec;
    for (; letta && !riga.empty() && riga[0] != '<' && riga[0] != '!'; letta = lettore.leggi(riga)) {
        if (!WriteRec(riga, rec)) continue;
        if (rec.apreModulo() && valori.SequenzaModuli.size() < maxModuli) valori.SequenzaModuli.push_back(rec.modulo);
        contatore += 6 + rec.testo.size() + 1;
        if (contatore + lgtTestata + lgtCoda > maxDimensione) return Esito::TroppiRecord;
        accodaRecord(rec, b);
        if (!scrittore.svuotaSePieno()) return Esito::ErroreScrittura;
    }
    // From the first tagged line on, every line is read for its tail tags.
    for (; letta; letta = lettore.leggi(riga)) leggiRigaCoda(riga, valori);
    // A tagged text that could not be read to its end gives no U3T file.
    if (lettore.errore()) return Esito::ErroreLettura;

    char coda[lgtCoda];
    WriteTailRec(coda, valori);
    b.append(coda, lgtCoda);
    std::uint64_t dimensione = contatore + lgtTestata + lgtCoda;
    if (dimensione % lgtRecord != 0) b.append(lgtRecord - dimensione % lgtRecord, ' ');
    if (!scrittore.svuota()) return Esito::ErroreScrittura;

    long NumRec = numRec(dimensione);
    if (NumRec < 0) return Esito::TroppiRecord;
    char NumRecString[24];
    std::snprintf(NumRecString, sizeof NumRecString, "%06ld", NumRec);
    char offsetCoda[4];
    scriviLE32(offsetCoda, std::uint32_t(contatore));
    bool ok = std::fseek(out, 21, SEEK_SET) == 0 && std::fwrite(NumRecString, 1, 6, out) == 6 &&
              std::fseek(out, 27, SEEK_SET) == 0 && std::fwrite(provincia, 1, 2, out) == 2 &&
              std::fseek(out, 80, SEEK_SET) == 0 && std::fwrite(offsetCoda, 1, 4, out) == 4 &&
              std::fflush(out) == 0;
    return ok ? Esito::Ok : Esito::ErroreScrittura;
}

int esegui(int argc, char** argv, std::FILE* out, std::FILE* err) {
    if (argc != 3) {
        std::fprintf(out, "----------------------------------------\n"
                          " Sintassi: recmaker file_sorgente file_T \n"
                          "----------------------------------------\n");
        return -1;   // the process status 255 on Linux
    }
    const char* file_sorgente = argv[1];
    const char* file_T = argv[2];
    // Files that cannot be opened end the program quietly: the caller looks for
    // the U3T file, and finds none.
    std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(file_sorgente, "rb"), &std::fclose);
    if (!in) return 0;
    // The U3T file is written whole beside its place and takes it at the
    // end: one that could not be completed leaves the earlier one as it was.
    win::NewFile nuovo(file_T);
    if (!nuovo.open()) return 0;
    const int copia = ::dup(nuovo.fd());
    std::unique_ptr<std::FILE, decltype(&std::fclose)> u3t(copia < 0 ? nullptr : ::fdopen(copia, "w+b"), &std::fclose);
    if (!u3t) {
        if (copia >= 0) ::close(copia);
        return 0;
    }

    Esito esito = converti(in.get(), u3t.get());
    if (std::fclose(u3t.release()) != 0 && esito == Esito::Ok) esito = Esito::ErroreScrittura;
    if (esito == Esito::Ok && !nuovo.place()) esito = Esito::ErroreScrittura;
    if (esito == Esito::Ok) return 0;
    nuovo.discard();
    if (esito == Esito::TroppiRecord)
        std::fprintf(err, "Il file %s supererebbe i %ld record ammessi\n", file_T, maxNumRec);
    else if (esito == Esito::ErroreLettura)
        std::fprintf(err, "Errore di lettura del file %s\n", file_sorgente);
    else
        std::fprintf(err, "Errore di scrittura del file %s\n", file_T);
    return -1;   // the process status 255 on Linux
}

}  // namespace recmaker
