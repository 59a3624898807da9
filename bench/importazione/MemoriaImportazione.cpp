// The memory of an import against the size of its data file: the program
// imports, in a process of its own, files made from the SDK's sample, and the
// benchmark reports the process's peak resident memory and what the file
// added to the program's own peak (the sample's import, measured first on the
// same road) against the file's size, on both roads:
//   - silent: newZelvo /s on a request that names the file;
//   - window: the program started as its main starts it (offscreen, boxes
//     answered), the import window opened on the file as the command line
//     and "Importa..." open it, in a fresh process of this benchmark;
// on these files:
//   - 50 MB of 46,000 forms (the sample's INT P copied up to the size), which
//     a filing cannot hold and the import refuses;
//   - 50 MB of one form whose panel 1 (it holds one row) is copied up to the
//     size, which the import refuses naming the panel;
//   - 50 MB and 5 MB of one form whose deeds panel (as many rows as it
//     repeats) is copied up to the size, which the import takes.
// Goals: within 3 times the file where the file is refused, and the window
// adding at most half the file to the silent road's figure. A file that is imported
// has its tree built whole (about 13 times the file for this format): its
// ratio is shown, for information.
// Each import runs on a fresh copy of the program folder; its peak is the
// process's (wait4), the whole program's and not only the import's.

#include "bench/TempiRaccolti.h"
#include "core/common/Globali.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MsgBox.h"
#include "tests/strada/Programma.h"

#include <QApplication>
#include <QDir>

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

// The peak resident memory (bytes) of a process and its exit code.
std::pair<double, int> attendi(pid_t figlio) {
    int stato = 0;
    struct rusage uso {};
    if (figlio < 0 || ::wait4(figlio, &stato, 0, &uso) != figlio || !WIFEXITED(stato)) fallisci("the program did not run");
    return {static_cast<double>(uso.ru_maxrss) * 1024.0, WEXITSTATUS(stato)};
}

pid_t avvia(const QByteArray& eseguibile, std::vector<QByteArray> argomenti) {
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        const int nulla = ::open("/dev/null", O_WRONLY);
        if (nulla >= 0) ::dup2(nulla, 2);
        std::vector<char*> v{const_cast<char*>(eseguibile.constData())};
        for (QByteArray& a : argomenti) v.push_back(a.data());
        v.push_back(nullptr);
        ::execv(eseguibile.constData(), v.data());
        std::_Exit(127);
    }
    return figlio;
}

// Silent: a fresh program folder, the request on the file, and the program
// run on it: the process's peak resident memory, in bytes; whether the
// response names a new filing.
std::pair<double, bool> importaSilenziosa(const QString& dati) {
    namespace fs = std::filesystem;
    QTemporaryDir programma;
    std::error_code errore;
    fs::copy(ZELVO_DIST_DIR, programma.path().toStdString(), fs::copy_options::recursive, errore);
    if (errore) fallisci("cannot copy the program folder");
    const QString richiesta = programma.filePath(QStringLiteral("richiesta.xml"));
    scrivi(richiesta, "<richiesta software=\"Gestionale\"><importazione><pathU3t>" + dati.toUtf8() +
                          "</pathU3t></importazione></richiesta>");
    const QString risposta = programma.filePath(QStringLiteral("risposta.xml"));
    const double picco =
        attendi(avvia(programma.filePath(QStringLiteral("newZelvo")).toLocal8Bit(),
                      {QByteArray("/s"), richiesta.toLocal8Bit(), risposta.toLocal8Bit()}))
            .first;
    return {picco, leggi(risposta).contains("<parametro nome=\"codiceZelvoAssegnato\">C")};
}

// Window: this benchmark in a fresh process (--finestra FILE), which exits
// 0 when the window imported the file, 1 when it did not.
std::pair<double, bool> importaFinestra(const QString& dati) {
    const auto [picco, codice] = attendi(avvia(QCoreApplication::applicationFilePath().toLocal8Bit(),
                                               {QByteArray("--finestra"), dati.toLocal8Bit()}));
    if (codice > 1) fallisci("the window's process failed");
    return {picco, codice == 0};
}

int importaNellaFinestra(const QString& dati) {
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([](const QString&) {}));
    ui::setDialogService(std::make_shared<ui::SilentDialogService>([](const QString&) {}));
    auto programma = std::make_unique<strada::Programma>();
    if (!programma->avviaInProcesso()) std::_Exit(2);
    // The file is copied into the folder, as the log goes beside it.
    const QString copia = programma->percorso(QStringLiteral("dati.U3T.XML"));
    if (!QFile::copy(dati, copia)) std::_Exit(2);
    puntiDiIngresso().apriImportazione(copia, QStringLiteral("IMPORT"));
    const bool importata = globali().idPraticaCorrente > 0;
    QDir(programma->cartella()).removeRecursively();
    std::_Exit(importata ? 0 : 1);
}

// The program's own peak on each road: the import of the sample (4 KB),
// measured first.
std::map<bool, double>& base() {
    static std::map<bool, double> b;
    return b;
}

void BM_Importazione(benchmark::State& state, const std::string& caso, bool finestra, bool attesa) {
    const QString& dati = prova().file.at(caso);
    const double dimensione = static_cast<double>(QFile(dati).size());
    double picco = 0;
    for (auto _ : state) {
        const auto [p, importata] = finestra ? importaFinestra(dati) : importaSilenziosa(dati);
        if (importata != attesa) state.SkipWithError(attesa ? "the file was refused" : "the file was imported");
        picco = p;
    }
    if (caso == "campione") base()[finestra] = picco;
    state.counters["file_MB"] = dimensione / (1024 * 1024);
    state.counters["picco_MB"] = picco / (1024 * 1024);
    // What the file added to the program's own peak, against its size.
    state.counters["import_su_file"] = std::max(0.0, picco - base()[finestra]) / dimensione;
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
        return stampa(testo, valore(nome, contatore), obiettivo);
    }
    // The counter of a benchmark, -1 when it was not measured.
    double valore(const std::string& nome, const std::string& contatore) const {
        const auto b = contatori_.find(nome);
        return b == contatori_.end() || !b->second.count(contatore) ? -1 : b->second.at(contatore);
    }
    // The same for a figure (-1: not measured).
    bool stampa(const std::string& testo, double x, double obiettivo) const {
        if (x < 0) {
            registra(testo, -1, obiettivo);
            return true;
        }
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--finestra") return importaNellaFinestra(QString::fromLocal8Bit(argv[2]));
    Prova& p = prova();
    const QByteArray campione = leggi(QStringLiteral(ZELVO_DIST_DIR "/sdk/esempio-S1.U3T.XML"));
    constexpr qint64 kMB = 1024 * 1024;
    // The file, the element copied, its size, whether the import takes it.
    const struct {
        const char* caso;
        const char* elemento;
        qint64 dimensione;
        bool importato;
        const char* testo;
    } file[] = {{"campione", nullptr, 0, true, nullptr},
                {"rifiutato_50MB", "<MODELLO codx=\"P\">.*?</MODELLO>", 50 * kMB, false, "50 MB refused (46,000 forms)"},
                {"riquadro1_50MB", "<RIQUADRO cody=\"1\">.*?</RIQUADRO>", 50 * kMB, false, "50 MB refused (panel 1 repeated)"},
                {"importato_50MB", "<RIQUADRO cody=\"66\">.*?</RIQUADRO>", 50 * kMB, true, "50 MB imported (deeds panel repeated)"},
                {"importato_5MB", "<RIQUADRO cody=\"66\">.*?</RIQUADRO>", 5 * kMB, true, "5 MB imported (deeds panel repeated)"}};
    for (const auto& f : file) {
        if (!f.elemento) {
            p.file[f.caso] = QStringLiteral(ZELVO_DIST_DIR "/sdk/esempio-S1.U3T.XML");
            continue;
        }
        const QString percorso = p.cartella.filePath(QString::fromLatin1(f.caso) + QStringLiteral(".U3T.XML"));
        scrivi(percorso, ingrandito(campione, f.elemento, f.dimensione));
        p.file[f.caso] = percorso;
    }
    for (const bool finestra : {false, true})
        for (const auto& f : file)
            benchmark::RegisterBenchmark((std::string(finestra ? "Finestra/" : "Silenziosa/") + f.caso).c_str(), BM_Importazione,
                                         std::string(f.caso), finestra, f.importato)
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    Contatori rapporti;
    benchmark::RunSpecifiedBenchmarks(&rapporti);
    benchmark::Shutdown();
    bool ok = true;
    for (const bool finestra : {false, true})
        for (const auto& f : file) {
            if (!f.elemento) continue;
            const std::string nome = std::string(finestra ? "Finestra/" : "Silenziosa/") + f.caso;
            const std::string testo = std::string("Import's peak memory / file size, ") + (finestra ? "window, " : "silent, ") + f.testo;
            // An imported file's tree is built whole: for information.
            ok = rapporti.stampa(testo, nome, "import_su_file", f.importato ? 0 : 3.0) && ok;
        }
    // The window holds no more of the file than the silent road (one tree of
    // it at a time): what it adds to the silent road's figure, times the file.
    for (const auto& f : file) {
        if (!f.elemento) continue;
        const double finestra = rapporti.valore(std::string("Finestra/") + f.caso, "import_su_file");
        const double silenziosa = rapporti.valore(std::string("Silenziosa/") + f.caso, "import_su_file");
        ok = rapporti.stampa(std::string("Import's peak memory, window's over silent's / file size, ") + f.testo,
                             finestra < 0 || silenziosa < 0 ? -1 : std::max(0.0, finestra - silenziosa), 0.5) &&
             ok;
    }
    return ok ? 0 : 1;
}
