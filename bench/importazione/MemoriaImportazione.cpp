// The memory of a silent import against the size of its data file: the
// program (newZelvo /s) imports, in a process of its own, 50 MB files made
// from the SDK's sample, and the benchmark reports the process's peak
// resident memory and its ratio to the file's size:
//   - a file of 46,000 forms (the sample's INT P copied up to the size),
//     which a filing cannot hold and the import refuses: goal within 3 times
//     the file (it is refused before the file's tree is built);
//   - a file of one form whose deeds panel is copied up to the size, which
//     the import takes: the filing's tree is built whole (about 15 times the
//     file for this format), so its ratio is shown for information;
//   - the same as the second at 2.5 MB, to show that the ratio does not
//     grow with the file.
// Each import runs on a fresh copy of the program folder; its peak is the
// process's (wait4), the whole program's and not only the import's.

#include "bench/TempiRaccolti.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>
#include <string>

namespace {

[[noreturn]] void fallisci(const char* cosa) {
    std::fprintf(stderr, "%s\n", cosa);
    std::_Exit(2);
}

QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) fallisci("cannot read the sample");
    return f.readAll();
}

void scrivi(const QString& percorso, const QByteArray& testo) {
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(testo) != testo.size()) fallisci("cannot write a data file");
}

// The sample with the first match of the element copied until the file
// reaches the size.
QByteArray ingrandito(const QByteArray& campione, const char* elemento, qint64 dimensione) {
    const QString testo = QString::fromLatin1(campione);
    const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(elemento),
                                                         QRegularExpression::DotMatchesEverythingOption)
                                          .match(testo);
    if (!m.hasMatch()) fallisci("the sample lacks the element to copy");
    const QByteArray pezzo = m.captured(0).toLatin1();
    const qint64 volte = std::max<qint64>(1, (dimensione - campione.size()) / pezzo.size() + 1);
    QByteArray copie;
    copie.reserve(static_cast<qsizetype>(pezzo.size() * volte));
    for (qint64 i = 0; i < volte; ++i) copie += pezzo;
    QByteArray esito = campione;
    esito.replace(m.capturedStart(0), m.capturedLength(0), copie);
    return esito;
}

struct Prova {
    QTemporaryDir cartella;
    std::map<std::string, QString> file;  // by case
};

Prova& prova() {
    static Prova p;
    return p;
}

// A fresh program folder, the request on the file, and the program run on
// it: the process's peak resident memory, in bytes; the response's state.
std::pair<double, bool> importa(const QString& dati) {
    namespace fs = std::filesystem;
    QTemporaryDir programma;
    std::error_code errore;
    fs::copy(ZELVO_DIST_DIR, programma.path().toStdString(), fs::copy_options::recursive, errore);
    if (errore) fallisci("cannot copy the program folder");
    const QString richiesta = programma.filePath(QStringLiteral("richiesta.xml"));
    scrivi(richiesta, "<richiesta software=\"Gestionale\"><importazione><pathU3t>" + dati.toUtf8() +
                          "</pathU3t></importazione></richiesta>");
    const QByteArray eseguibile = programma.filePath(QStringLiteral("newZelvo")).toLocal8Bit();
    const QByteArray r = richiesta.toLocal8Bit(), risposta = programma.filePath(QStringLiteral("risposta.xml")).toLocal8Bit();
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        const int nulla = ::open("/dev/null", O_WRONLY);
        if (nulla >= 0) ::dup2(nulla, 2);
        char* argomenti[] = {const_cast<char*>(eseguibile.constData()), const_cast<char*>("/s"), const_cast<char*>(r.constData()),
                             const_cast<char*>(risposta.constData()), nullptr};
        ::execv(eseguibile.constData(), argomenti);
        std::_Exit(127);
    }
    int stato = 0;
    struct rusage uso {};
    if (figlio < 0 || ::wait4(figlio, &stato, 0, &uso) != figlio || !WIFEXITED(stato)) fallisci("the program did not run");
    const bool importata = leggi(QString::fromLocal8Bit(risposta)).contains("<parametro nome=\"codiceZelvoAssegnato\">C");
    return {static_cast<double>(uso.ru_maxrss) * 1024.0, importata};
}

// The program's own peak: the import of the sample (4 KB), measured first.
double& base() {
    static double b = 0;
    return b;
}

void BM_Importazione(benchmark::State& state, const std::string& caso, bool attesa) {
    const QString& dati = prova().file.at(caso);
    const double dimensione = static_cast<double>(QFile(dati).size());
    double picco = 0;
    for (auto _ : state) {
        const auto [p, importata] = importa(dati);
        if (importata != attesa) state.SkipWithError(attesa ? "the file was refused" : "the file was imported");
        picco = p;
    }
    if (caso == "campione") base() = picco;
    state.counters["file_MB"] = dimensione / (1024 * 1024);
    state.counters["picco_MB"] = picco / (1024 * 1024);
    // What the file added to the program's own peak, against its size.
    state.counters["import_su_file"] = std::max(0.0, picco - base()) / dimensione;
}

// The console report that also keeps each benchmark's counters.
class Contatori : public bench::TempiRaccolti {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred)
                for (const auto& [nome, valore] : r.counters) contatori_[r.run_name.function_name][nome] = valore;
        TempiRaccolti::ReportRuns(runs);
    }
    // Prints "<testo>: <value> (goal <= <obiettivo>)" of a counter, and keeps
    // it for the closing table of `make bench`; false only for a goal missed.
    bool stampa(const std::string& testo, const std::string& nome, const std::string& contatore, double obiettivo) const {
        const auto b = contatori_.find(nome);
        if (b == contatori_.end() || !b->second.count(contatore)) {
            registra(testo, -1, obiettivo);
            return true;
        }
        const double x = b->second.at(contatore);
        std::printf("%s: %.2f", testo.c_str(), x);
        if (obiettivo > 0) std::printf(" (goal <= %.2f)%s", obiettivo, x <= obiettivo ? "" : "  ABOVE GOAL");
        std::printf("\n");
        std::fflush(stdout);
        registra(testo, x, obiettivo);
        return obiettivo <= 0 || x <= obiettivo;
    }

private:
    std::map<std::string, std::map<std::string, double>> contatori_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Prova& p = prova();
    const QByteArray campione = leggi(QStringLiteral(ZELVO_DIST_DIR "/sdk/esempio-S1.U3T.XML"));
    constexpr qint64 kMB = 1024 * 1024;
    const struct {
        const char* caso;
        const char* elemento;
        qint64 dimensione;
    } file[] = {{"rifiutato_50MB", "<MODELLO codx=\"P\">.*?</MODELLO>", 50 * kMB},
                {"importato_50MB", "<RIQUADRO cody=\"66\">.*?</RIQUADRO>", 50 * kMB},
                {"importato_2MB", "<RIQUADRO cody=\"66\">.*?</RIQUADRO>", 5 * kMB / 2}};
    p.file["campione"] = QStringLiteral(ZELVO_DIST_DIR "/sdk/esempio-S1.U3T.XML");
    for (const auto& f : file) {
        const QString percorso = p.cartella.filePath(QString::fromLatin1(f.caso) + QStringLiteral(".U3T.XML"));
        scrivi(percorso, ingrandito(campione, f.elemento, f.dimensione));
        p.file[f.caso] = percorso;
    }
    benchmark::RegisterBenchmark("Importazione/campione", BM_Importazione, std::string("campione"), true)
        ->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("Importazione/rifiutato_50MB", BM_Importazione, std::string("rifiutato_50MB"), false)
        ->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("Importazione/importato_50MB", BM_Importazione, std::string("importato_50MB"), true)
        ->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("Importazione/importato_2MB", BM_Importazione, std::string("importato_2MB"), true)
        ->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    Contatori rapporti;
    benchmark::RunSpecifiedBenchmarks(&rapporti);
    benchmark::Shutdown();
    const bool ok = rapporti.stampa("Import's peak memory / file size, 50 MB refused (46,000 forms)",
                                             "Importazione/rifiutato_50MB", "import_su_file", 3.0);
    rapporti.stampa("Import's peak memory / file size, 50 MB imported (one form)", "Importazione/importato_50MB",
                             "import_su_file", 0);
    rapporti.stampa("Import's peak memory / file size, 2.5 MB imported (one form)", "Importazione/importato_2MB",
                             "import_su_file", 0);
    return ok ? 0 : 1;
}
