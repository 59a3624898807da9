#include "converters/tagflat/Tagflat.h"

#include "platform/win/NewFile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include <sys/stat.h>

#include <expat.h>

#include "converters/Decimale.h"

namespace tagflat {

namespace {

// Tail elements in fg_coda order, with the tag that opens their line.
struct ElementoCoda {
    const char* nome;
    std::string_view tag;
};
constexpr std::array<ElementoCoda, 11> elementiCoda{{
    {"CF_IMPRESA", "<CFSC> "},
    {"TIPO_SOFTWARE", "<IS  > "},
    {"VERSIONE_SOFTWARE", "<VS  > "},
    {"NREA_IMPRESA", "<NREA> "},
    {"MODELLO_BASE", "<FM  > "},
    {"DENOMINAZIONE_IMPRESA", "<DP  > "},
    {"SEQUENZA_MODELLI", "<SM  > "},
    {"USERID_UTENTE", "<UIR > "},
    {"DATI_UTENTE", "<DU  > "},
    {"NPROT_RIFERIMENTO", "<NP  > "},
    {"SEQUENZA_ENTI", "<SE  > "},
}};
constexpr int codaCf = 0;
constexpr int codaModelloBase = 4;
constexpr std::size_t larghezzaCf = 16;

// Field text arrives in UTF-8; the register's file wants single bytes. The lead
// byte 0xC3 is dropped and the second bytes of the letters the register uses are
// raised to their ISO-8859-1 codes; every other byte passes unchanged.
constexpr int scarta = -1;
constexpr std::array<int, 256> tabellaConversione = [] {
    std::array<int, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = i;
    t[0xC3] = scarta;
    const unsigned char da[] = {0x84, 0x89, 0x8B, 0x96, 0x9C, 0x9F, 0xA4, 0xA9, 0xAB, 0xB6, 0xBC};
    for (unsigned char c : da) t[c] = c + 0x40;
    return t;
}();

// A code fitted to its column at dest: cut to the width, left-padded with pad.
char* componiCodice(char* dest, const std::string& codice, std::size_t larghezza, char pad) {
    std::size_t n = codice.size() < larghezza ? codice.size() : larghezza;
    std::memset(dest, pad, larghezza - n);
    std::memcpy(dest + (larghezza - n), codice.data(), n);
    return dest + larghezza;
}

std::string primoAttributo(const char** atts, std::size_t larghezza) {
    if (!atts || !atts[0] || !atts[1]) return {};
    return std::string(atts[1], ::strnlen(atts[1], larghezza));
}

}  // namespace

bool Uscita::svuota() {
    if (!file_) return !errore_;
    if (!buf_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), file_) != buf_.size()) errore_ = true;
    buf_.clear();
    return !errore_;
}

void start(void* userData, const char* name, const char** atts) {
    Stato& st = *static_cast<Stato*>(userData);
    for (bool& f : st.fg) f = false;
    st.addline = true;
    switch (st.Depth) {
        case 2: st.x_temp = primoAttributo(atts, 1); break;
        case 3: st.y_temp = primoAttributo(atts, 3); break;
        case 4: st.z_temp = primoAttributo(atts, 4); break;
        default: break;
    }
    st.fg_coda = -1;
    if (st.Depth == 2) {
        for (std::size_t i = 0; i < elementiCoda.size(); ++i)
            if (std::strcmp(name, elementiCoda[i].nome) == 0) {
                st.fg_coda = int(i);
                break;
            }
    }
    if (st.Depth == 4) {
        // "f ppp zzzz ": the codes of the line, each in its column.
        char prefisso[11];
        char* p = componiCodice(prefisso, st.x_temp, 1, ' ');
        *p++ = ' ';
        p = componiCodice(p, st.y_temp, 3, '0');
        *p++ = ' ';
        p = componiCodice(p, st.z_temp, 4, '0');
        *p = ' ';
        st.out.scrivi(prefisso, sizeof prefisso);
    }
    ++st.Depth;
}

void end(void* userData, const char*) {
    Stato& st = *static_cast<Stato*>(userData);
    --st.Depth;
    if (st.addline) {
        st.out.scrivi('\n');
        st.addline = false;
    }
}

void charhndl(void* userData, const char* s, int len) {
    Stato& st = *static_cast<Stato*>(userData);
    std::size_t n = len > 0 ? std::size_t(len) : 0;
    if (st.fg_coda >= 0) {
        if (!st.fg[st.fg_coda]) {
            st.out.scrivi(elementiCoda[st.fg_coda].tag.data(), elementiCoda[st.fg_coda].tag.size());
            st.fg[st.fg_coda] = true;
        }
        if (st.fg_coda == codaModelloBase) {
            st.out.scrivi(std::to_string(unsigned(std::uint8_t(converters::decimaleIniziale({s, n})))));
        } else {
            st.out.scrivi(s, st.fg_coda == codaCf && n > larghezzaCf ? larghezzaCf : n);
        }
        return;
    }
    if (st.Depth == 2) {
        st.out.scrivi("!PROV! ", 7);
        st.out.scrivi(s, n);
        return;
    }
    // A run of ASCII bytes passes unchanged; the table applies from the first
    // byte above it on.
    std::size_t ascii = 0;
    while (ascii < n && static_cast<unsigned char>(s[ascii]) < 0x80) ++ascii;
    st.out.scrivi(s, ascii);
    char convertito[256];
    std::size_t k = 0;
    for (std::size_t i = ascii; i < n; ++i) {
        int c = tabellaConversione[static_cast<unsigned char>(s[i])];
        if (c == scarta) continue;
        convertito[k++] = char(c);
        if (k == sizeof convertito) {
            st.out.scrivi(convertito, k);
            k = 0;
        }
    }
    st.out.scrivi(convertito, k);
}

namespace {

using Parser = std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)>;

Parser creaParser() { return Parser(XML_ParserCreate("ISO-8859-1"), &XML_ParserFree); }

EsitoParse analizza(XML_Parser parser, const char* data, std::size_t n, Uscita& out) {
    EsitoParse esito;
    Stato st(out);
    XML_SetUserData(parser, &st);
    XML_SetElementHandler(parser, start, end);
    XML_SetCharacterDataHandler(parser, charhndl);
    // One call over the whole input, marked final so that a document cut short
    // is reported rather than converted in part without notice.
    if (XML_Parse(parser, data, int(n), 1) == XML_STATUS_OK) {
        esito.ok = true;
    } else {
        esito.riga = XML_GetCurrentLineNumber(parser);
        const XML_LChar* testo = XML_ErrorString(XML_GetErrorCode(parser));
        esito.errore = testo ? testo : "";
    }
    return esito;
}

}  // namespace

EsitoParse converti(const char* data, std::size_t n, Uscita& out) {
    Parser parser = creaParser();
    if (!parser) {
        EsitoParse esito;
        esito.creato = false;
        return esito;
    }
    return analizza(parser.get(), data, n, out);
}

int esegui(int argc, char** argv, std::FILE* err) {
    // The failures end with -1 (the process status 255 on Linux).
    if (argc < 3) {
        std::fprintf(err, "Usage: tagflat fileXML fileTXT\n");
        return -1;
    }
    const char* fileXML = argv[1];
    const char* fileTXT = argv[2];

    // The parser is created first so that its failure leaves no output file.
    Parser parser = creaParser();
    if (!parser) {
        std::fprintf(err, "Couldn't allocate memory for parser\n");
        return -1;
    }

    std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(fileXML, "rb"), &std::fclose);
    if (!in) {
        std::fprintf(err, "Couldn't open input file %s\n", fileXML);
        return -1;
    }
    // One read of up to the buffer size; one byte more tells a larger file. The
    // buffer is as large as the file when its size is known.
    struct stat st;
    std::size_t capacita = dimensioneBuff + 1;
    if (fstat(fileno(in.get()), &st) == 0 && S_ISREG(st.st_mode) && std::uint64_t(st.st_size) < capacita)
        capacita = std::size_t(st.st_size) + 1;
    auto Buff = std::make_unique_for_overwrite<char[]>(capacita);
    std::size_t letti = std::fread(Buff.get(), 1, capacita, in.get());
    // A file that grew after its size was taken is not read in part.
    bool erroreLettura = std::ferror(in.get()) != 0 || (letti == capacita && capacita <= dimensioneBuff);
    in.reset();
    if (erroreLettura) {
        std::fprintf(err, "Couldn't read input file %s\n", fileXML);
        return -1;
    }
    if (letti > dimensioneBuff) {
        std::fprintf(err, "Input file %s is larger than %zu bytes\n", fileXML, dimensioneBuff);
        return -1;
    }

    // Replaces an existing file whole, never appends to it: written beside
    // its place, it takes it at the end; a failure to write leaves the
    // earlier one.
    win::NewFile nuovo(fileTXT);
    const int copia = nuovo.open() ? ::dup(nuovo.fd()) : -1;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> out(copia < 0 ? nullptr : ::fdopen(copia, "wb"), &std::fclose);
    if (!out) {
        if (copia >= 0) ::close(copia);
        std::fprintf(err, "Couldn't create output file %s\n", fileTXT);
        return -1;
    }
    Uscita uscita(out.get());
    EsitoParse esito = analizza(parser.get(), Buff.get(), letti, uscita);
    bool scritto = uscita.svuota();
    scritto = std::fclose(out.release()) == 0 && scritto;
    // (After a parse error it holds the lines written before it.)
    scritto = scritto && nuovo.place();
    if (!esito.ok) {
        std::fprintf(err, "Parse error at line %lu:\n%s\n", esito.riga, esito.errore.c_str());
        return -1;
    }
    if (!scritto) {
        std::fprintf(err, "Couldn't write output file %s\n", fileTXT);
        return -1;
    }
    return 0;
}

}  // namespace tagflat
