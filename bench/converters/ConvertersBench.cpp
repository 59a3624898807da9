// The converters on a filing XML of about 5 MB, each against its baseline in the
// same run: tagflat against a bare expat parse of the same XML, recmaker against
// a plain copy of the same tagged text. Goals: tagflat within 1.5x of the parse,
// recmaker within 3x of the copy. A parse with empty handlers is also measured,
// to tell expat's own cost of delivering the text from tagflat's.
#include "bench/TempiRaccolti.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <expat.h>
#include <unistd.h>

#include "converters/recmaker/Recmaker.h"
#include "converters/tagflat/Tagflat.h"

namespace {

namespace fs = std::filesystem;

struct Dati {
    fs::path cartella, xml, txt, copia, u3t;
};

// A filing of many forms and panels, values of 8 to 80 characters, written
// as the filing XML writer does (no whitespace between elements).
const Dati& dati() {
    static const Dati d = [] {
        Dati d;
        d.cartella = fs::temp_directory_path() / ("zelvo-bench-" + std::to_string(::getpid()));
        fs::create_directories(d.cartella);
        d.xml = d.cartella / "BENCH001.U3T.XML";
        d.txt = d.cartella / "BENCH001.txt";
        d.copia = d.cartella / "copia.txt";
        d.u3t = d.cartella / "BENCH001.U3T";
        std::string x = "<?xml version='1.0' encoding='ISO-8859-1'?><FILEZELVO_U3T><CCIAA_DESTINATARIA size=\"2\">RM"
                        "</CCIAA_DESTINATARIA><RECORD_DATI>";
        const std::string codici = "2CNSPF5ZAO";
        unsigned seme = 1;
        for (int m = 0; x.size() < 5'000'000; ++m) {
            x += "<MODELLO codx=\"" + std::string(1, codici[std::size_t(m) % codici.size()]) +
                 "\"><RIQUADRO cody=\"0\"><CODZ_CAMPO codz=\"1\" maxsize=\"80\">000000</CODZ_CAMPO></RIQUADRO>";
            for (int p = 1; p <= 20; ++p) {
                x += "<RIQUADRO cody=\"" + std::to_string(p) + "\">";
                for (int c = 10; c <= 120; c += 10) {
                    seme = seme * 1103515245u + 12345u;
                    std::string testo(8 + (seme >> 16) % 73, 'A');
                    for (std::size_t i = 0; i < testo.size(); ++i) testo[i] = char('A' + (seme >> (i % 16)) % 26);
                    testo[testo.size() / 2] = ' ';
                    if (c == 50) testo += " &amp; M\xDCLLER";
                    x += "<CODZ_CAMPO codz=\"" + std::to_string(c) + "\" maxsize=\"80\">" + testo + "</CODZ_CAMPO>";
                }
                x += "</RIQUADRO>";
            }
            x += "</MODELLO>";
        }
        x += "</RECORD_DATI><RECORD_CODA><CF_IMPRESA maxsize=\"16\">01234567890</CF_IMPRESA>"
             "<DENOMINAZIONE_IMPRESA maxsize=\"84\">ROSSI SRL</DENOMINAZIONE_IMPRESA></RECORD_CODA></FILEZELVO_U3T>";
        std::ofstream(d.xml, std::ios::binary).write(x.data(), std::streamsize(x.size()));
        return d;
    }();
    return d;
}

std::vector<char> leggi(const fs::path& p) {
    std::vector<char> b(fs::file_size(p));
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (std::fread(b.data(), 1, b.size(), f) != b.size()) std::abort();
    std::fclose(f);
    return b;
}

int eseguiTagflat() {
    std::string a = dati().xml.string(), b = dati().txt.string();
    char* argv[] = {const_cast<char*>("tagflat"), a.data(), b.data(), nullptr};
    return tagflat::esegui(3, argv, stderr);
}

void BM_ParseExpatNudo(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<char> buf = leggi(dati().xml);
        XML_Parser p = XML_ParserCreate("ISO-8859-1");
        if (XML_Parse(p, buf.data(), int(buf.size()), 1) != XML_STATUS_OK) std::abort();
        XML_ParserFree(p);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fs::file_size(dati().xml)));
}

// The same parse with the three handlers registered and doing nothing: expat
// then converts every text to UTF-8 for the character handler, work that the
// bare parse skips and that any converter of this design pays. The ratio to it
// is tagflat's own share.
void gestoreInizio(void*, const char*, const char**) {}
void gestoreFine(void*, const char*) {}
void gestoreTesto(void*, const char*, int) {}

void BM_ParseExpatGestoriVuoti(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<char> buf = leggi(dati().xml);
        XML_Parser p = XML_ParserCreate("ISO-8859-1");
        XML_SetElementHandler(p, gestoreInizio, gestoreFine);
        XML_SetCharacterDataHandler(p, gestoreTesto);
        if (XML_Parse(p, buf.data(), int(buf.size()), 1) != XML_STATUS_OK) std::abort();
        XML_ParserFree(p);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fs::file_size(dati().xml)));
}

// The output step works in a freshly emptied folder: every converter run, and
// every copy, writes a new file rather than replacing one.
void rimuoviFuoriTempo(benchmark::State& state, const fs::path& p) {
    state.PauseTiming();
    std::error_code ec;
    fs::remove(p, ec);
    state.ResumeTiming();
}

void BM_Tagflat(benchmark::State& state) {
    for (auto _ : state) {
        rimuoviFuoriTempo(state, dati().txt);
        if (eseguiTagflat() != 0) std::abort();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fs::file_size(dati().xml)));
}

void BM_CopiaFile(benchmark::State& state) {
    if (eseguiTagflat() != 0) std::abort();
    for (auto _ : state) {
        rimuoviFuoriTempo(state, dati().copia);
        std::FILE* in = std::fopen(dati().txt.c_str(), "rb");
        std::FILE* out = std::fopen(dati().copia.c_str(), "wb");
        char buf[1 << 16];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) std::fwrite(buf, 1, n, out);
        std::fclose(in);
        std::fclose(out);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fs::file_size(dati().txt)));
}

void BM_Recmaker(benchmark::State& state) {
    if (eseguiTagflat() != 0) std::abort();
    std::string a = dati().txt.string(), b = dati().u3t.string();
    char* argv[] = {const_cast<char*>("recmaker"), a.data(), b.data(), nullptr};
    for (auto _ : state) {
        rimuoviFuoriTempo(state, dati().u3t);
        if (recmaker::esegui(3, argv, stdout, stderr) != 0) std::abort();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fs::file_size(dati().txt)));
}

// The fastest of the repetitions: on a shared machine the other loads only ever
// add time, so the minimum is the steadiest figure to compare.
double minimo(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_ParseExpatNudo)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimo);
BENCHMARK(BM_ParseExpatGestoriVuoti)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimo);
BENCHMARK(BM_Tagflat)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimo);
BENCHMARK(BM_CopiaFile)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimo);
BENCHMARK(BM_Recmaker)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimo);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Several runs in random order, compared by their fastest.
    bench::TempiRaccolti r("min");
    benchmark::RunSpecifiedBenchmarks(&r);
    // A goal of 0: a ratio shown for information only.
    auto rapporto = [&](const char* nome, const char* base, double obiettivo) {
        r.stampa(std::string(nome) + " / " + base, nome, base, obiettivo);
    };
    auto dimensione = [](const fs::path& p) { return fs::exists(p) ? fs::file_size(p) : 0; };
    std::cout << "XML " << dimensione(dati().xml) << " bytes, tagged text " << dimensione(dati().txt)
              << " bytes, U3T " << dimensione(dati().u3t) << " bytes\n";
    rapporto("BM_Tagflat", "BM_ParseExpatNudo", 1.5);
    rapporto("BM_ParseExpatGestoriVuoti", "BM_ParseExpatNudo", 0);
    rapporto("BM_Tagflat", "BM_ParseExpatGestoriVuoti", 0);
    rapporto("BM_Recmaker", "BM_CopiaFile", 3.0);
    std::error_code ec;
    fs::remove_all(dati().cartella, ec);
    benchmark::Shutdown();
    return 0;
}
