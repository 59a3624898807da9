// Fuzz harness: any bytes as a U3T file through the panel view, with guide files
// for forms 2, S and P that use every kind of entry and group. The first byte
// picks the page length.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "checker/Visura.h"

namespace {

namespace fs = std::filesystem;

// Opening truncates the file, so a shorter input keeps no bytes of the one before. The temporary
// stream is flushed and closed at the end of the statement, before the view reads the file.
void scrivi(const fs::path& p, const std::string& testo) { std::ofstream(p, std::ios::binary) << testo; }

// The folder lives until the process ends (never destroyed, so that the exit
// handler can still remove it).
const fs::path& cartella() {
    // The lambda runs on the first call only, so the guide files are written once and shared by
    // the inputs that follow.
    static const fs::path* c = new fs::path([] {
        std::string modello = (fs::temp_directory_path() / "zelvo-fuzz-XXXXXX").string();
        // mkdtemp replaces the X characters in place, hence the writable string.
        if (!mkdtemp(modello.data())) std::abort();
        fs::path c = modello;
        // Both layout sets get the same guides, so the view finds them whichever set the input's
        // tail selects.
        for (const char* v : {"FORM50", "FORM41"}) {
            fs::path g = c / "guide" / v;
            fs::create_directories(g);
            // Panel 5 names group 0599 while the templates hold only 0501, so its records meet a
            // group without a template.
            scrivi(g / "MOD_S1.KEY",
                   "2 000 0001 A AP01       -1 ***** MODELLO S1 *****\n"
                   "2 001 0010 A 0101   B   20\n"
                   "2 001 0020 B 0101     D 10\n"
                   "2 001 0030 C 0102     X  5\n"
                   "2 001 0040 D 0102     Y  6\n"
                   "2 001 0050 E 0103     E  8 A=ACTIVE$I=IDLE\n"
                   "2 002 0010 A 0201 M     40\n"
                   "2 003 0010 A 0301 T     10\n"
                   "2 003 0020 B 0301 T   X  5\n"
                   "2 004 0010 A 0401 S     10\n"
                   "2 005 0010 A 0599       10\n");
            // The letter Q has no key entry, so no field can fill that placeholder.
            scrivi(g / "MOD_S1.FRM",
                   "2 000 AP01 B [A]\n"
                   "2 001 AA01 B RIQUADRO 1 {{{\n"
                   "2 001 0101   Nome: [A]                  Nato il: [B]\n"
                   "2 001 0102   Num: [C]   Stato: [D]\n"
                   "2 001 0103   [E] {{{ [Q]\n"
                   "2 001 ZZ01   -----\n"
                   "2 002 0201   [A]\n"
                   "2 003 0T01   NOME       IMPORTO\n"
                   "2 003 0301   [A]       [B]\n"
                   "2 004 0T01   TITOLO\n"
                   "2 004 0401   [A]\n"
                   "2 005 0501   [A]\n");
            scrivi(g / "MOD_S.KEY",
                   "S 000 0001 A AP01       -1 MODELLO S\n"
                   "S 002 0010 A 0201       20\n"
                   "S 002 0020 B 0202       10\n"
                   "S 003 0010 A 0301       10\n"
                   "S 003 0110 B 0302 M     10\n");
            scrivi(g / "MOD_S.FRM",
                   "S 000 AP01   [A]\n"
                   "S 002 AX01   --- PERSONA N. {{{ ---\n"
                   "S 002 AY01   --- ALTRO {{{ ---\n"
                   "S 002 0201   [A]\n"
                   "S 002 0202   [B]\n"
                   "S 003 AX01   SOCIO {{{\n"
                   "S 003 0301   [A]\n"
                   "S 003 AY02   QUOTA {{{\n"
                   "S 003 0302   [B]\n");
            scrivi(g / "MOD_P.KEY",
                   "P 000 0001 A AP01       -1 MODELLO P\n"
                   "P 009 0010 A 0901       10\n"
                   "P 009 0110 B 0902 T      3\n"
                   "P 009 0120 C 0902 T      3\n");
            scrivi(g / "MOD_P.FRM",
                   "P 000 AP01   [A]\n"
                   "P 009 0901   [A]\n"
                   "P 009 AX02   RIGA {{{\n"
                   "P 009 0902   [B] [C]\n");
        }
        fs::create_directories(c / "out");
        return c;
    }());
    // The static makes the registration happen once. The handler uses the error_code form of
    // remove_all because an exception leaving an exit handler would end in std::terminate.
    static const int pulizia = std::atexit([] {
        std::error_code ec;
        fs::remove_all(*c, ec);
    });
    (void)pulizia;
    return *c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no byte to pick the page length from; the upper limit bounds the work for
    // one input.
    if (size == 0 || size > 100000) return 0;
    const fs::path& c = cartella();
    // The file is the input without its first byte, so a one-byte input makes an empty file.
    scrivi(c / "out" / "P1.U3T", std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    kz::ParametriVisura p;
    p.nomeU3T = "P1.U3T";
    p.cartella = (c / "out").string();
    p.cartellaGuida = (c / "guide").string();
    const int pagine[] = {25, 0, -1, 3};
    // A first byte of 7 gives 7 % 4 = 3, the three-line page, which a section easily outgrows.
    p.lunghezzaPagina = pagine[data[0] % 4];
    p.formato = 1;
    p.selettoreIva = 1;
    // Forms 2 and S go to the extract as well, P to the view only.
    p.codiciEstratto = "2S";
    // The result is dropped, since damaged input may rightly end in an error code; only a crash
    // counts as a failure.
    kz::calcolaVisura(p);
    return 0;
}
