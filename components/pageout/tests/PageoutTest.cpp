// The renderer: the page split, the fitting of a page, and the program run on
// page texts, its PDF read back with pdftotext.
#include "components/pageout/Pageout.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using pageout::impagina;

std::vector<std::vector<std::string>> righeDi(const std::vector<pageout::Pagina>& pagine) {
    std::vector<std::vector<std::string>> out;
    for (const auto& p : pagine) out.push_back(p.righe);
    return out;
}

struct CasoImpagina {
    std::string testo;
    std::vector<std::vector<std::string>> pagine;
};

class Impaginazione : public ::testing::TestWithParam<CasoImpagina> {};

TEST_P(Impaginazione, PagineERighe) {
    EXPECT_EQ(righeDi(impagina(GetParam().testo)), GetParam().pagine);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Impaginazione,
    ::testing::Values(
        // An empty text is one empty page.
        CasoImpagina{"", {{}}},
        // CR LF, LF and CR alone end lines; the last line end ends no further line.
        CasoImpagina{"a\r\nb\nc\rd\r\n", {{"a", "b", "c", "d"}}},
        // Blank lines and blanks are kept.
        CasoImpagina{"  x  \r\n\r\ny\r\n", {{"  x  ", "", "y"}}},
        // A line holding only a form feed breaks the page.
        CasoImpagina{"uno\r\n\f\r\ndue\r\n", {{"uno"}, {"due"}}},
        // Text around a form feed stays on its side of the break.
        CasoImpagina{"a\fb\r\n", {{"a"}, {"b"}}},
        // Two breaks in a row make an empty page between them.
        CasoImpagina{"a\r\n\f\r\n\f\r\nb\r\n", {{"a"}, {}, {"b"}}},
        // A final form feed opens no page.
        CasoImpagina{"a\r\n\f\r\n", {{"a"}}},
        // Tabs go to the next multiple of eight; control characters show as blanks.
        CasoImpagina{"ab\tc\x01" "d\x7f\r\n", {{"ab      c d "}}},
        // Windows-1252 bytes are kept as they are.
        CasoImpagina{"citt\xE0 \x80\r\n", {{"citt\xE0 \x80"}}},
        // UTF-8 with its mark, or with multi-byte letters, becomes Windows-1252;
        // what the code page lacks becomes "?".
        CasoImpagina{"\xEF\xBB\xBF" "citt\xC3\xA0\r\n", {{"citt\xE0"}}},
        CasoImpagina{"Forl\xC3\xAC \xE2\x82\xAC \xE2\x9C\x93\n", {{"Forl\xEC \x80 ?"}}}));

TEST(Corpo, UnaPaginaCheStaHaIlCorpoPieno) {
    pageout::Misure m;
    EXPECT_DOUBLE_EQ(pageout::corpoPerPagina(60, 86, 0.6, m), m.corpoMassimo);
}

TEST(Corpo, RigheLungheOMolteRiduconoIlCorpoFinoAlMinimo) {
    pageout::Misure m;
    const double largo = pageout::corpoPerPagina(10, 200, 0.6, m);
    EXPECT_LT(largo, m.corpoMassimo);
    EXPECT_LE(200 * 0.6 * largo, m.larghezza - m.margineSinistro - m.margineDestro + 1e-9);
    const double alto = pageout::corpoPerPagina(120, 40, 0.6, m);
    EXPECT_LT(alto, m.corpoMassimo);
    EXPECT_GE(pageout::righePerFoglio(alto, m), 120u);
    EXPECT_DOUBLE_EQ(pageout::corpoPerPagina(5000, 40, 0.6, m), m.corpoMinimo);
    EXPECT_LT(pageout::righePerFoglio(m.corpoMinimo, m), 5000u);
}

// ---- the program ------------------------------------------------------------

struct Esito {
    int codice = -1;
    std::string uscita;
};

// Runs a program with its arguments (no shell) and collects its standard output.
Esito avvia(const std::vector<std::string>& argomenti) {
    int tubo[2];
    if (pipe(tubo) != 0) return {};
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, tubo[1], 1);
    posix_spawn_file_actions_addclose(&azioni, tubo[0]);
    std::vector<char*> argv;
    for (const auto& a : argomenti) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    const int avviato = posix_spawnp(&pid, argv[0], &azioni, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    close(tubo[1]);
    Esito e;
    char buf[4096];
    ssize_t n;
    while ((n = read(tubo[0], buf, sizeof buf)) > 0) e.uscita.append(buf, static_cast<std::size_t>(n));
    close(tubo[0]);
    if (avviato != 0) return e;
    int stato = 0;
    waitpid(pid, &stato, 0);
    e.codice = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
    return e;
}

std::string leggi(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void scrivi(const fs::path& f, const std::string& bytes) {
    std::ofstream out(f, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class ProgrammaPageout : public ::testing::Test {
protected:
    void SetUp() override {
        cartella = fs::temp_directory_path() / ("pageout_test_" + std::to_string(::getpid()));
        fs::remove_all(cartella);
        fs::create_directories(cartella);
    }
    void TearDown() override { fs::remove_all(cartella); }

    // The PDF's text, pages split by form feeds, as pdftotext gives it (UTF-8).
    std::string testoPdf(const fs::path& pdf) {
        const Esito e = avvia({"pdftotext", "-layout", "-enc", "UTF-8", pdf.string(), "-"});
        EXPECT_EQ(e.codice, 0) << "pdftotext (poppler-utils) is needed to read the PDF back";
        return e.uscita;
    }

    fs::path cartella;
};

TEST_F(ProgrammaPageout, PagineConLettereAccentate) {
    const std::string intestazione2 = std::string(77, ' ') + "- Pag.2 -";
    std::string testo = std::string(77, ' ') + "- Pag.1 -\r\n" +
                        "Il sottoscritto ROSSI MARIO in qualit\xE0 di AMMINISTRATORE\r\n"
                        "Societ\xE0 cos\xEC perch\xE9 \x80 12,00 - \xC8 citt\xE0\r\n"
                        "\f\r\n" +
                        intestazione2 + "\r\n" + "COLONNA1   COLONNA2\r\n" + "\f\r\n" + std::string(77, ' ') +
                        "- Pag.3 -\r\n" + "ultima pagina \xF2\xF9\r\n";
    scrivi(cartella / "ABCD1234.txt", testo);
    // An older PDF of the folder is replaced.
    scrivi(cartella / "pageOUT.pdf", "vecchio");

    const Esito e = avvia({PAGEOUT_PATH, (cartella / "ABCD1234.txt").string()});
    ASSERT_EQ(e.codice, 0);
    const std::string pdf = leggi(cartella / "pageOUT.pdf");
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
    // The work file is gone.
    int file = 0;
    for (const auto& voce : fs::directory_iterator(cartella)) {
        (void)voce;
        ++file;
    }
    EXPECT_EQ(file, 2);

    const std::string letto = testoPdf(cartella / "pageOUT.pdf");
    std::vector<std::string> pagine;
    std::size_t da = 0;
    for (std::size_t ff; (ff = letto.find('\f', da)) != std::string::npos; da = ff + 1) pagine.push_back(letto.substr(da, ff - da));
    ASSERT_EQ(pagine.size(), 3u) << letto;
    EXPECT_NE(pagine[0].find("- Pag.1 -"), std::string::npos);
    EXPECT_NE(pagine[0].find("Il sottoscritto ROSSI MARIO in qualità di AMMINISTRATORE"), std::string::npos) << pagine[0];
    EXPECT_NE(pagine[0].find("Società così perché € 12,00 - È città"), std::string::npos) << pagine[0];
    EXPECT_NE(pagine[1].find("- Pag.2 -"), std::string::npos);
    // Columns keep their blanks in the monospaced font.
    EXPECT_NE(pagine[1].find("COLONNA1   COLONNA2"), std::string::npos) << pagine[1];
    EXPECT_NE(pagine[2].find("ultima pagina òù"), std::string::npos) << pagine[2];
}

TEST_F(ProgrammaPageout, UnaPaginaTroppoLungaProsegueSuUnAltroFoglio) {
    std::string testo;
    for (int i = 1; i <= 400; ++i) testo += "riga " + std::to_string(i) + "\r\n";
    scrivi(cartella / "lungo.txt", testo);
    ASSERT_EQ(avvia({PAGEOUT_PATH, (cartella / "lungo.txt").string()}).codice, 0);
    const std::string letto = testoPdf(cartella / "pageOUT.pdf");
    std::size_t fogli = 0;
    for (char c : letto) fogli += c == '\f';
    EXPECT_GE(fogli, 2u);
    EXPECT_NE(letto.find("riga 1\n"), std::string::npos);
    EXPECT_NE(letto.find("riga 400"), std::string::npos);
}

TEST_F(ProgrammaPageout, RigaDiComandoEFileMancante) {
    EXPECT_EQ(avvia({PAGEOUT_PATH}).codice, 2);
    EXPECT_EQ(avvia({PAGEOUT_PATH, "a", "b"}).codice, 2);
    EXPECT_EQ(avvia({PAGEOUT_PATH, (cartella / "manca.txt").string()}).codice, 3);
    EXPECT_FALSE(fs::exists(cartella / "pageOUT.pdf"));
}

TEST(RendiPdf, UnFileDiFontCheNonSiCaricaLasciaIlCourier) {
    pageout::Opzioni opzioni;
    opzioni.fileFont = "/non/esiste/font.ttf";
    std::string pdf, errore;
    ASSERT_TRUE(pageout::rendiPdf(impagina("prova \xE8\r\n"), opzioni, pdf, errore)) << errore;
    EXPECT_NE(pdf.find("Courier"), std::string::npos);
}

}  // namespace
