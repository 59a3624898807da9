/*
 * Turns a page text into a PDF and puts it in the text file's folder. The bytes go first to
 * Windows-1252 and then into pages of drawable lines, so that later steps can count one byte as
 * one column. Each page then gets its own font size from its line count and widest line, and is
 * drawn through libharu on one or more sheets. Library errors reach a shared state through a
 * callback, and the renderer checks that state at its checkpoints. The file is written only once
 * the whole PDF is in memory, so a failed rendering leaves an earlier PDF alone.
 */
#include "components/pageout/Pageout.h"

#include "platform/win/NewFile.h"

#include <hpdf.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace pageout {

namespace {

namespace fs = std::filesystem;

constexpr char kFormFeed = '\f';
constexpr std::size_t kTabulazione = 8;

// The Windows-1252 byte of a Unicode code point, or 0 when it has none.
unsigned char byteCp1252(char32_t c) {
    // These ranges have the same values in both encodings, so U+00E8 gives 0xE8. U+0080 to U+009F
    // fall through to the table, match nothing there and give 0.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    static constexpr std::pair<char32_t, unsigned char> kAlte[] = {
        {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
        {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
        {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
        {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
        {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}};
    for (const auto& [codice, byte] : kAlte)
        if (codice == c) return byte;
    return 0;
}

// One UTF-8 sequence at testo[i]: its code point and length, or length 0 when
// the bytes there are no valid sequence.
std::size_t sequenzaUtf8(std::string_view testo, std::size_t i, char32_t& c) {
    // The cast matters where char is signed: a byte such as 0xC3 would otherwise be negative and
    // spoil the masks and shifts.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(testo[k]); };
    const unsigned char b0 = b(i);
    std::size_t n;
    char32_t minimo;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        n = 2, c = b0 & 0x1F, minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3, c = b0 & 0x0F, minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4, c = b0 & 0x07, minimo = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read. The
    // caller must ensure that i itself is inside the text.
    if (i + n > testo.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: for C3 A8, c starts at 0x03 and becomes 0xC0 |
        // 0x28 = 0xE8.
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    // Refuses overlong forms (C0 80 would decode to 0, below the 0x80 that two bytes must reach),
    // values beyond Unicode's end, and surrogates.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

// The text as Windows-1252 bytes: UTF-8 (with its byte-order mark, or valid
// and holding multi-byte letters) is converted, a letter outside the code page
// becoming "?"; anything else is taken as it is.
std::string inCp1252(std::string_view testo) {
    bool bom = testo.size() >= 3 && testo.substr(0, 3) == "\xEF\xBB\xBF";
    if (bom) testo.remove_prefix(3);
    bool multibyte = false;
    if (!bom) {
        for (std::size_t i = 0; i < testo.size();) {
            char32_t c;
            const std::size_t n = sequenzaUtf8(testo, i, c);
            // One invalid sequence marks the whole text as single-byte. A Windows-1252 0xE8 before
            // a CR, for example, looks like a three-byte lead without its continuation.
            if (n == 0) return std::string(testo);
            multibyte = multibyte || n > 1;
            i += n;
        }
        if (!multibyte) return std::string(testo);
    }
    std::string out;
    out.reserve(testo.size());
    for (std::size_t i = 0; i < testo.size();) {
        char32_t c;
        std::size_t n = sequenzaUtf8(testo, i, c);
        // Reached only after a byte-order mark, since text without one was fully checked above.
        // Stepping a single byte keeps the loop moving and picks up the next valid sequence.
        if (n == 0) {
            n = 1;
            c = U'?';
        }
        const unsigned char byte = byteCp1252(c);
        out.push_back(byte ? static_cast<char>(byte) : '?');
        i += n;
    }
    return out;
}

// A line as it is drawn: tabs expanded, other control characters (and the
// code points Windows-1252 leaves empty) as blanks.
std::string rigaStampabile(std::string_view riga) {
    std::string out;
    out.reserve(riga.size());
    for (const char ch : riga) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\t') {
            // The length of out is the current column, as every byte drawn takes one. At column 3
            // a tab adds 5 blanks, at column 8 a full 8.
            out.append(kTabulazione - out.size() % kTabulazione, ' ');
        } else if (c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) {
            out.push_back(' ');
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

// Length without trailing blanks, 0 for an empty or all-blank line. Testing for ' ' alone is
// enough because rigaStampabile has already turned tabs and control characters into blanks.
std::size_t lunghezzaUtile(const std::string& riga) {
    const std::size_t fine = riga.find_last_not_of(' ');
    return fine == std::string::npos ? 0 : fine + 1;
}

struct StatoHaru {
    HPDF_STATUS errore = HPDF_OK;
    HPDF_STATUS dettaglio = 0;
};

// Keeps the first error, so that later ones do not hide the cause. It returns normally, so drawing
// continues until rendiPdf looks at the state.
void gestoreErroriHaru(HPDF_STATUS errore, HPDF_STATUS dettaglio, void* dati) {
    auto* stato = static_cast<StatoHaru*>(dati);
    if (stato->errore == HPDF_OK) {
        stato->errore = errore;
        stato->dettaglio = dettaglio;
    }
}

std::string descriviErroreHaru(const StatoHaru& s) {
    char testo[64];
    std::snprintf(testo, sizeof testo, "errore PDF 0x%04X (%u)", static_cast<unsigned>(s.errore),
                  static_cast<unsigned>(s.dettaglio));
    return testo;
}

// Frees the document on every return path of rendiPdf. It must be declared after the StatoHaru the
// document points to, so that it is destroyed first, and must not be copied, or the document would
// be freed twice.
struct DocumentoHaru {
    HPDF_Doc doc = nullptr;
    ~DocumentoHaru() {
        if (doc) HPDF_Free(doc);
    }
};

}  // namespace

// Starts with one page, so back() is always valid and an empty text gives one empty page. "A", a
// line holding only a form feed, then "B" give two pages of one line each; "A" and a final form
// feed give one.
std::vector<Pagina> impagina(std::string_view testoOriginale) {
    const std::string testo = inCp1252(testoOriginale);
    std::vector<Pagina> pagine(1);
    // Whether the page in hand was opened by a form feed and nothing was put
    // on it yet (a final form feed then opens no page).
    bool paginaAppenaAperta = false;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        std::size_t fine = testo.find_first_of("\r\n", inizio);
        const std::string_view riga(testo.data() + inizio, (fine == std::string::npos ? testo.size() : fine) - inizio);
        if (fine == std::string::npos)
            inizio = testo.size();
        else
            inizio = fine + ((testo[fine] == '\r' && fine + 1 < testo.size() && testo[fine + 1] == '\n') ? 2 : 1);

        // The pieces of the line between form feeds.
        std::size_t da = 0;
        const bool conSalti = riga.find(kFormFeed) != std::string_view::npos;
        while (true) {
            const std::size_t ff = riga.find(kFormFeed, da);
            const std::string_view pezzo = riga.substr(da, ff == std::string_view::npos ? std::string_view::npos : ff - da);
            // A blank line without form feeds is kept as an empty line, while empty pieces beside
            // a form feed are dropped, so a page break adds no blank line to either page.
            if (!conSalti || !pezzo.empty()) {
                pagine.back().righe.push_back(rigaStampabile(pezzo));
                paginaAppenaAperta = false;
            }
            if (ff == std::string_view::npos) break;
            pagine.emplace_back();
            paginaAppenaAperta = true;
            da = ff + 1;
        }
    }
    // Drops only the last page: after two final form feeds one empty page remains.
    if (paginaAppenaAperta && pagine.size() > 1 && pagine.back().righe.empty()) pagine.pop_back();
    return pagine;
}

// With the default measures and an advance of 0.6, 100 columns give 531.276 / 60 = 8.85 points and
// 80 lines give 773.89 / 92 = 8.41, so a page with both gets 8.41. Zero lines or columns set no
// limit. The minimum is applied last and so wins over fitting.
double corpoPerPagina(std::size_t righe, std::size_t colonne, double larghezzaCarattere, const Misure& m) {
    double corpo = m.corpoMassimo;
    const double larghezzaUtile = m.larghezza - m.margineSinistro - m.margineDestro;
    const double altezzaUtile = m.altezza - m.margineAlto - m.margineBasso;
    if (colonne > 0 && larghezzaCarattere > 0)
        corpo = std::min(corpo, larghezzaUtile / (static_cast<double>(colonne) * larghezzaCarattere));
    if (righe > 0) corpo = std::min(corpo, altezzaUtile / (static_cast<double>(righe) * m.interlinea));
    return std::max(corpo, m.corpoMinimo);
}

std::size_t righePerFoglio(double corpo, const Misure& m) {
    const double altezzaUtile = m.altezza - m.margineAlto - m.margineBasso;
    // A size derived from the line count may divide back to 79.999 instead of 80; the small
    // addition stops truncation from sending the last line to a second sheet. At 10 points 67
    // lines fit, at 4 points 168.
    const auto n = static_cast<std::size_t>(altezzaUtile / (corpo * m.interlinea) + 1e-9);
    // At least one line per sheet, or the sheet loop in rendiPdf would never advance.
    return std::max<std::size_t>(n, 1);
}

bool rendiPdf(const std::vector<Pagina>& pagine, const Opzioni& opzioni, std::string& pdf, std::string& errore) {
    pdf.clear();
    StatoHaru stato;
    DocumentoHaru documento;
    documento.doc = HPDF_New(gestoreErroriHaru, &stato);
    if (!documento.doc) {
        errore = "memoria insufficiente per il PDF";
        return false;
    }
    HPDF_Doc doc = documento.doc;
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    HPDF_SetInfoAttr(doc, HPDF_INFO_CREATOR, "newZelvo");
    if (!opzioni.titolo.empty()) HPDF_SetInfoAttr(doc, HPDF_INFO_TITLE, opzioni.titolo.c_str());

    HPDF_Font font = nullptr;
    if (!opzioni.fileFont.empty()) {
        const char* nome = HPDF_LoadTTFontFromFile(doc, opzioni.fileFont.c_str(), HPDF_TRUE);
        if (nome) font = HPDF_GetFont(doc, nome, "CP1252");
        // A font file that does not load leaves the base font.
        if (!font) {
            // The failed load leaves an error both in the library and in stato. Both must be
            // cleared, or the check below would reject the document even with Courier available.
            HPDF_ResetError(doc);
            stato = StatoHaru{};
        }
    }
    if (!font) font = HPDF_GetFont(doc, "Courier", "CP1252");
    if (!font || stato.errore != HPDF_OK) {
        errore = descriviErroreHaru(stato);
        return false;
    }
    // The library gives widths in thousandths of the font size. The font is monospaced, so one
    // letter stands for all.
    const double larghezzaCarattere = HPDF_Font_GetUnicodeWidth(font, 'M') / 1000.0;
    const Misure& m = opzioni.misure;

    for (const Pagina& pagina : pagine) {
        std::size_t colonne = 0;
        for (const std::string& r : pagina.righe) colonne = std::max(colonne, lunghezzaUtile(r));
        const double corpo = corpoPerPagina(pagina.righe.size(), colonne, larghezzaCarattere, m);
        const std::size_t perFoglio = righePerFoglio(corpo, m);
        std::size_t prima = 0;
        // The body runs at least once, so a page without lines still yields a blank sheet.
        do {
            HPDF_Page foglio = HPDF_AddPage(doc);
            HPDF_Page_SetWidth(foglio, static_cast<HPDF_REAL>(m.larghezza));
            HPDF_Page_SetHeight(foglio, static_cast<HPDF_REAL>(m.altezza));
            HPDF_Page_BeginText(foglio);
            HPDF_Page_SetFontAndSize(foglio, font, static_cast<HPDF_REAL>(corpo));
            const std::size_t ultima = std::min(pagina.righe.size(), prima + perFoglio);
            for (std::size_t i = prima; i < ultima; ++i) {
                const std::string& r = pagina.righe[i];
                const std::size_t n = lunghezzaUtile(r);
                if (n == 0) continue;
                // PDF coordinates rise from the bottom edge. At 10 points the first baseline is
                // 841.89 - 34 - 10 = 797.89 and the next 11.5 lower. The position comes from the
                // line's index, so skipped blank lines keep their space.
                const double y = m.altezza - m.margineAlto - corpo - static_cast<double>(i - prima) * corpo * m.interlinea;
                HPDF_Page_TextOut(foglio, static_cast<HPDF_REAL>(m.margineSinistro), static_cast<HPDF_REAL>(y),
                                  r.substr(0, n).c_str());
            }
            HPDF_Page_EndText(foglio);
            // The drawing calls' results are not looked at one by one; an error in any of them
            // shows here, once per sheet.
            if (stato.errore != HPDF_OK) {
                errore = descriviErroreHaru(stato);
                return false;
            }
            prima = ultima;
        } while (prima < pagina.righe.size());
    }

    if (HPDF_SaveToStream(doc) != HPDF_OK || stato.errore != HPDF_OK) {
        errore = descriviErroreHaru(stato);
        return false;
    }
    pdf.resize(HPDF_GetStreamSize(doc));
    std::size_t letti = 0;
    while (letti < pdf.size()) {
        // On entry n is the room left in the buffer, on return the number of bytes read.
        HPDF_UINT32 n = static_cast<HPDF_UINT32>(pdf.size() - letti);
        const HPDF_STATUS esito = HPDF_ReadFromStream(doc, reinterpret_cast<HPDF_BYTE*>(pdf.data() + letti), &n);
        letti += n;
        if (esito == HPDF_STREAM_EOF || n == 0) break;
        if (esito != HPDF_OK) {
            errore = descriviErroreHaru(stato);
            return false;
        }
    }
    pdf.resize(letti);
    return true;
}

// The program's own folder comes before the system's. With the error_code overload, a path that
// cannot be examined counts as absent instead of throwing.
std::string fontPredefinito(const std::string& cartellaProgramma) {
    std::vector<std::string> candidati;
    if (!cartellaProgramma.empty()) candidati.push_back(cartellaProgramma + "/fonts/DejaVuSansMono.ttf");
    candidati.insert(candidati.end(), {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                                       "/usr/share/fonts/TTF/DejaVuSansMono.ttf",
                                       "/usr/share/fonts/dejavu/DejaVuSansMono.ttf"});
    std::error_code ec;
    for (const std::string& f : candidati)
        if (fs::is_regular_file(f, ec)) return f;
    return std::string();
}

int esegui(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Uso: pageout <file di testo>\n");
        return 2;
    }
    const fs::path sorgente(argv[1]);
    std::ifstream in(sorgente, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "pageout: impossibile leggere %s\n", argv[1]);
        return 3;
    }
    const std::string testo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        std::fprintf(stderr, "pageout: impossibile leggere %s\n", argv[1]);
        return 3;
    }

    std::error_code ec;
    // The link names the running executable, so its fonts folder is found whatever the current
    // directory. If it cannot be read, only the system's places are tried.
    fs::path eseguibile = fs::read_symlink("/proc/self/exe", ec);
    Opzioni opzioni;
    opzioni.fileFont = fontPredefinito(ec ? std::string() : eseguibile.parent_path().string());
    opzioni.titolo = sorgente.stem().string();
    std::string pdf, errore;
    if (!rendiPdf(impagina(testo), opzioni, pdf, errore)) {
        std::fprintf(stderr, "pageout: %s\n", errore.c_str());
        return 4;
    }

    fs::path cartella = sorgente.parent_path();
    // A bare file name has no parent path; its folder is the current one.
    if (cartella.empty()) cartella = ".";
    const fs::path destinazione = cartella / kNomePdf;
    // Written whole beside its place, synced, and put there in one step.
    win::NewFile out(destinazione.string());
    bool scritto = out.open();
    for (std::size_t fatti = 0; scritto && fatti < pdf.size();) {
        // A write may take fewer bytes than asked, so the loop goes on from fatti. An interrupted
        // call is repeated; any other result of 0 or less ends the loop and prevents the placing
        // below.
        const ssize_t n = ::write(out.fd(), pdf.data() + fatti, pdf.size() - fatti);
        if (n < 0 && errno == EINTR) continue;
        scritto = n > 0;
        if (scritto) fatti += static_cast<std::size_t>(n);
    }
    if (!scritto || !out.place(static_cast<std::int64_t>(pdf.size()))) {
        std::fprintf(stderr, "pageout: impossibile scrivere %s\n", destinazione.string().c_str());
        return 4;
    }
    return 0;
}

}  // namespace pageout
