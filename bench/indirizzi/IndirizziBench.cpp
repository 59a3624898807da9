// The address library on the streets of the large sample city: normalising
// 1,000 addresses (half exact, half misspelt, the choice window answered at
// once by accepting the first candidate) through the address class, against
// 1,000 exact look-ups of the same streets run directly through the data
// layer on one open database. Reported: that ratio, the ratio against the
// same look-ups opening and closing the database each time (as the library
// must, since it holds no connection between calls), and the median time of
// one misspelt address.

#include "address/Libreria.h"
#include "address/clsIndirizzo.h"
#include "address/frmVistaIndirizzi.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"
#include "platform/win/Profili.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench/TempiRaccolti.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <vector>

namespace {

using namespace Vavavuzidadevev;

struct Indirizzo {
    QString strada, civico, cap;
};

// Answers every choice window by clicking its first candidate and accepting.
class SceltaImmediata : public ui::DialogService {
public:
    std::optional<QString> chooseFile(const ui::FileDialogRequest&) override { return std::nullopt; }
    bool choosePrinter(QPrinter&) override { return false; }
    void popupMenu(ui::Menu&) override {}
    void runModal(ui::Form& f) override {
        auto* w = dynamic_cast<frmVistaIndirizzi*>(&f);
        if (!w || w->gridSimili->rows() < 2) {
            f.unload();
            return;
        }
        ++risposte;
        w->gridSimili->setRow(1);
        w->gridSimili->onClick();
        w->cmdOk->onClick();
    }
    long risposte = 0;
};

struct Ambiente {
    QTemporaryDir cartella;
    QString connessione;
    std::vector<Indirizzo> esatti, errati;
    std::shared_ptr<SceltaImmediata> scelta = std::make_shared<SceltaImmediata>();
};

// A letter of the street's longest word doubled: a plausible typing slip.
QString errata(const QString& strada) {
    QStringList parole = strada.split(QLatin1Char(' '));
    qsizetype lunga = 0;
    for (qsizetype i = 1; i < parole.size(); ++i)
        if (parole[i].size() > parole[lunga].size()) lunga = i;
    QString& p = parole[lunga];
    const qsizetype dove = p.size() / 2;
    p.insert(dove, p.at(dove));
    return parole.join(QLatin1Char(' '));
}

Ambiente& ambiente() {
    static Ambiente* a = [] {
        auto* e = new Ambiente;
        const QString dist = QStringLiteral(ZELVO_DIST_DIR);
        QDir().mkpath(e->cartella.filePath(QStringLiteral("LIB")));
        QFile::copy(dist + QStringLiteral("/Vavavuzidadevev.ced"), e->cartella.filePath(QStringLiteral("Vavavuzidadevev.ced")));
        QFile::copy(dist + QStringLiteral("/LIB/installazione.ini"), e->cartella.filePath(QStringLiteral("LIB/installazione.ini")));
        impostaCartellaLibreria(e->cartella.path());
        e->connessione = connessione();
        ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([](const QString& r) {
            std::fprintf(stderr, "unexpected box: %s\n", r.toUtf8().constData());
        }));
        ui::setDialogService(e->scelta);

        // Every stretch of the city's streets that holds a number: its first
        // number and the stretch's postcode; 500 of them, repeated as needed.
        dao::DatabasePtr db = dao::openDatabase(e->cartella.filePath(QStringLiteral("Vavavuzidadevev.ced")), false, true, e->connessione);
        dao::RecordsetPtr rs = db->openRecordset(
            QStringLiteral("SELECT strNomeAbbreviato, arcNDal, arcColore, arcCAP, strCAP FROM VistaIndirizzario "
                           "WHERE comDenomStd = 'FIRENZE' AND strNome IS NOT NULL ORDER BY strNomeAbbreviato, arcNDal"),
            dao::dbOpenSnapshot);
        std::vector<Indirizzo> righe;
        for (; !rs->eof(); rs->moveNext()) {
            const QString cap = rs->value(QStringLiteral("arcCAP")).toText().isEmpty() ? rs->value(QStringLiteral("strCAP")).toText()
                                                                                       : rs->value(QStringLiteral("arcCAP")).toText();
            QString civico = rs->value(QStringLiteral("arcNDal")).toText();
            if (rs->value(QStringLiteral("arcColore")).toText() == QLatin1String("R")) civico += QStringLiteral(" ROSSO");
            righe.push_back({rs->value(QStringLiteral("strNomeAbbreviato")).toText(), civico, cap});
        }
        rs->close();
        db->close();
        for (size_t i = 0; e->esatti.size() < 500; ++i) e->esatti.push_back(righe[i % righe.size()]);
        for (const Indirizzo& x : e->esatti) e->errati.push_back({errata(x.strada), x.civico, x.cap});
        return e;
    }();
    return *a;
}

// True when normalised; giusta, when given, tells whether the street that
// came back is that one.
bool normalizza(const Indirizzo& x, const QString& giusta = QString(), long* giuste = nullptr) {
    clsIndirizzo a;
    a.Init(QStringLiteral("I"), QStringLiteral("FI"), QStringLiteral("FIRENZE"), QString(), x.strada, x.civico, x.cap);
    a.Normalizza();
    if (giuste && a.strada() == giusta) ++*giuste;
    return a.StatoVavavuzidadevev() == NORMALIZZATO;
}

const QString kRicercaEsatta = QStringLiteral(
    "SELECT * FROM VistaIndirizzario WHERE prvSigla = ? AND (comDenomStd = ? OR comDenomAbbrevStd = ? OR comDenomApiciStd = ? "
    "OR comAlias = ?) AND strNomeAbbreviato = ? AND (comCAP = ? OR strCAP = ? OR arcCAP = ?)");

bool cercaEsatto(dao::Database& db, const Indirizzo& x) {
    const QString c = QStringLiteral("FIRENZE");
    dao::RecordsetPtr rs = db.openRecordset(kRicercaEsatta, {QStringLiteral("FI"), c, c, c, c, x.strada, x.cap, x.cap, x.cap},
                                            dao::dbOpenSnapshot);
    const bool trovato = !rs->eof();
    rs->close();
    return trovato;
}

void BM_Normalizza1000(benchmark::State& state) {
    Ambiente& e = ambiente();
    for (auto _ : state) {
        long normalizzati = 0, giuste = 0;
        for (size_t i = 0; i < 500; ++i)
            normalizzati += normalizza(e.esatti[i]) + normalizza(e.errati[i], e.esatti[i].strada, &giuste);
        if (normalizzati < 900) state.SkipWithError("too few addresses normalised");
        state.counters["normalizzati"] = static_cast<double>(normalizzati);
        state.counters["erratiGiusti"] = static_cast<double>(giuste);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_EsatteDatiDiretti1000(benchmark::State& state) {
    Ambiente& e = ambiente();
    dao::DatabasePtr db = dao::openDatabase(e.cartella.filePath(QStringLiteral("Vavavuzidadevev.ced")), false, false, e.connessione);
    for (auto _ : state) {
        long trovati = 0;
        for (size_t i = 0; i < 500; ++i) trovati += cercaEsatto(*db, e.esatti[i]) + cercaEsatto(*db, e.esatti[i]);
        if (trovati != 1000) state.SkipWithError("an exact street was not found");
    }
    db->close();
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_EsatteConApertura1000(benchmark::State& state) {
    Ambiente& e = ambiente();
    const QString file = e.cartella.filePath(QStringLiteral("Vavavuzidadevev.ced"));
    for (auto _ : state) {
        long trovati = 0;
        for (size_t i = 0; i < 1000; ++i) {
            dao::DatabasePtr db = dao::openDatabase(file, false, false, e.connessione);
            trovati += cercaEsatto(*db, e.esatti[i % 500]);
            db->close();
        }
        if (trovati != 1000) state.SkipWithError("an exact street was not found");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_UnIndirizzoErrato(benchmark::State& state) {
    Ambiente& e = ambiente();
    size_t i = 0;
    for (auto _ : state)
        if (!normalizza(e.errati[i++ % 500])) state.SkipWithError("a misspelt street was not normalised");
}

BENCHMARK(BM_EsatteDatiDiretti1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3);
// The two runs of 1,000 opens take half a minute each: measured once.
BENCHMARK(BM_EsatteConApertura1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Normalizza1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_UnIndirizzoErrato)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20)->Repetitions(5);

// Keeps the median of one misspelt address beside the ratios.
class Rapporto : public bench::TempiRaccolti {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_name.function_name == "BM_UnIndirizzoErrato" && r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                mediana = r.GetAdjustedRealTime();
        TempiRaccolti::ReportRuns(runs);
    }
    double mediana = 0;  // in the benchmark's unit, milliseconds
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Rapporto r;
    benchmark::RunSpecifiedBenchmarks(&r);
    r.stampa("BM_Normalizza1000 / BM_EsatteDatiDiretti1000", "BM_Normalizza1000", "BM_EsatteDatiDiretti1000", 0);
    r.stampa("BM_Normalizza1000 / BM_EsatteConApertura1000", "BM_Normalizza1000", "BM_EsatteConApertura1000", 0);
    if (r.mediana > 0) std::printf("median time of one misspelt address: %.2f ms\n", r.mediana);
    benchmark::Shutdown();
    std::cout.flush();
    std::fflush(stdout);
    std::_Exit(0);
}
