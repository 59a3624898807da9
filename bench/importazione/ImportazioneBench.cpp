// The import of a filing data file as the program's silent mode calls the
// import library (Importa), on an S1 filing with 200 deeds and 200 persons in
// office (a data file of about 256 KB) and on the same with 2,000 of each,
// against the baseline of the same work done plainly: parsing the same file
// with libxml2 (xmlReadFile) plus inserting the very rows that import writes
// (every row of every table, read back once after an import) through the data
// layer, one parameterised INSERT per row, in one transaction. Both sides run
// on the program folder's main database, which each iteration leaves as it
// found it (the rows written are deleted with the timer stopped).
// The baseline is a floor, not a copy of the import: it leaves out work the
// import must do (the check of the file against its schema, the reads of the
// catalogue, coordinate map and rules, the new keys), so it flatters nothing.
// The ratios are measured in pairs of blocks (bench/InCoppia.h), the growth
// too (one import of the larger filing against ten of the smaller); the
// ratios of the separate benchmarks' medians follow, for information.
// The silent mode is a fresh process for each request: its first import is
// timed too (PrimaInUnProcesso), in a process of its own started as the
// program starts, against the baseline's first run in another fresh process
// (its own first parse and insert; the database opened, its key derived, as
// the program's start does in both); the median of the pairs' ratios is the
// figure. And a file of 4,000 deeds and persons, above the size the import
// reads in one pass (4 MB), in pairs as the others.
// Goals: the import within 2.5x at each size, in a fresh process too, and its
// time growing with the filing (2,000 against 200 within 1.2 of ten times).
//
// The two data files are written once before the measures: the SDK's sample
// imported, its deed and its person in office copied up to the size, exported.
// ZELVO_BENCH_SOLO_PICCOLO=1 writes and measures the smaller one alone (for a
// profiler's run).

#include "core/common/Globali.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/shell/Componenti.h"
#include "desktop/shell/OggettoPratica.h"
#include "desktop/validation/Validazione.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MsgBox.h"
#include "tests/strada/Programma.h"
#include "tests/support/FreshDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <libxml/parser.h>

#include "bench/EsportaPratica.h"
#include "bench/InCoppia.h"
#include "bench/IngrandisciPratica.h"
#include "bench/TempiRaccolti.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPiccolo = 200;
constexpr int kGrande = 2000;
// A data file above the size the import reads in one pass (4 MB).
constexpr int kOltreUnaLettura = 4000;

dao::Database& db() { return *globali().dbZelvo; }

using bench::valore;

[[noreturn]] void fallisci(const char* cosa) {
    std::fprintf(stderr, "%s\n", cosa);
    std::_Exit(1);
}

// The import as silent mode calls it; the new filing's key.
long importa(const QString& file) {
    Globali& g = globali();
    com::ObjectPtr imp = OggettoPratica::Crea(QStringLiteral("Ventrapo3.Pratica"));
    imp->set(QStringLiteral("Schema"), vb::Variant(g.percorsoProgramma + QStringLiteral("\\lib\\u3t.xsd")));
    imp->set(QStringLiteral("Produttore"), vb::Variant(QStringLiteral("bench_importazione")));
    com::Args args{Componenti::databaseComeArgomento(), vb::Variant(g.percorsoProgramma), vb::Variant(file)};
    const long id = imp->call(QStringLiteral("Importa"), args).toLong();
    Componenti::riprendiDatabase(args[0]);
    if (id < 1) {
        std::fprintf(stderr, "import failed: %s\n", imp->get(QStringLiteral("messaggioErrore")).toText().toLocal8Bit().constData());
        std::_Exit(1);
    }
    return id;
}

// The export's data file of the filing into cartella (validated first, its
// panel lists made, as the road does); its path.
QString esporta(long id, const QString& cartella) {
    const QString file = bench::esportaPratica(id, cartella);
    if (file.isEmpty()) fallisci("export failed");
    return file;
}

// The tables of the main database, each with its highest rowid: what lies
// above it was written after.
using Segni = std::map<QString, qint64>;

Segni segni() {
    Segni s;
    dao::TableDefs& tabelle = db().tableDefs();
    for (int i = 0; i < tabelle.count(); ++i) {
        dao::TableDefPtr t = tabelle[i];
        if (!t->connect().isEmpty() || t->name().startsWith(QLatin1String("MSys"), Qt::CaseInsensitive)) continue;
        s[t->name()] = valore(QStringLiteral("SELECT MAX(rowid) FROM [") + t->name() + QStringLiteral("]"));
    }
    return s;
}

// Deletes every row written since the marks.
void ripristina(const Segni& s) {
    auto ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    for (const auto& [tabella, ultimo] : s)
        db().execute(QStringLiteral("DELETE FROM [") + tabella + QStringLiteral("] WHERE rowid > ?"), {vb::Variant(ultimo)},
                     dao::dbFailOnError);
    ws->commitTrans();
}

// One row to insert: its statement and its values.
struct Riga {
    QString sql;
    dao::Params valori;
};

// The rows written since the marks, as INSERT statements with their values.
std::vector<Riga> righeScritte(const Segni& s) {
    std::vector<Riga> righe;
    for (const auto& [tabella, ultimo] : s) {
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM [") + tabella + QStringLiteral("] WHERE rowid > ? ORDER BY rowid"),
                                     {vb::Variant(ultimo)}, dao::dbOpenSnapshot);
        QStringList colonne, segnaposto;
        for (int i = 0; i < rs->fields().count(); ++i) {
            colonne << QLatin1Char('[') + rs->fields(i).name() + QLatin1Char(']');
            segnaposto << QStringLiteral("?");
        }
        const QString sql = QStringLiteral("INSERT INTO [") + tabella + QStringLiteral("] (") + colonne.join(QStringLiteral(", ")) +
                            QStringLiteral(") VALUES (") + segnaposto.join(QStringLiteral(", ")) + QLatin1Char(')');
        for (; !rs->eof(); rs->moveNext()) {
            Riga r{sql, {}};
            for (int i = 0; i < rs->fields().count(); ++i) r.valori << rs->fields(i).value();
            righe.push_back(std::move(r));
        }
    }
    return righe;
}

// The rows in a file of their own, for a process of its own: per row its
// statement, then each value as its type and text (a text in base64).
void scriviRighe(const std::vector<Riga>& righe, const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly)) fallisci("the rows' file cannot be written");
    for (const Riga& r : righe) {
        QByteArray l = r.sql.toUtf8().toBase64();
        for (const vb::Variant& v : r.valori) {
            const int t = static_cast<int>(v.varType());
            l += ' ' + QByteArray::number(t) + ':';
            switch (v.varType()) {
            case vb::VarType::Empty:
            case vb::VarType::Null: break;
            case vb::VarType::String: l += v.toText().toUtf8().toBase64(); break;
            case vb::VarType::Date: l += QByteArray::number(v.toDateSerial(), 'g', 17); break;
            case vb::VarType::Boolean: l += v.toBool() ? "1" : "0"; break;
            case vb::VarType::Single:
            case vb::VarType::Double:
            case vb::VarType::Currency: l += QByteArray::number(v.toDouble(), 'g', 17); break;
            default: l += v.toText().toUtf8();
            }
        }
        f.write(l + '\n');
    }
}

std::vector<Riga> leggiRighe(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) fallisci("the rows' file cannot be read");
    std::vector<Riga> righe;
    for (const QByteArray& l : f.readAll().split('\n')) {
        if (l.isEmpty()) continue;
        const QList<QByteArray> parti = l.split(' ');
        Riga r{QString::fromUtf8(QByteArray::fromBase64(parti[0])), {}};
        for (qsizetype i = 1; i < parti.size(); ++i) {
            const qsizetype due = parti[i].indexOf(':');
            const auto t = static_cast<vb::VarType>(parti[i].left(due).toInt());
            const QByteArray x = parti[i].mid(due + 1);
            switch (t) {
            case vb::VarType::Empty: r.valori << vb::Variant(); break;
            case vb::VarType::Null: r.valori << vb::Variant::null(); break;
            case vb::VarType::String: r.valori << vb::Variant(QString::fromUtf8(QByteArray::fromBase64(x))); break;
            case vb::VarType::Date: r.valori << vb::Variant::date(x.toDouble()); break;
            case vb::VarType::Boolean: r.valori << vb::Variant(x == "1"); break;
            case vb::VarType::Single: r.valori << vb::Variant::single(x.toDouble()); break;
            case vb::VarType::Double: r.valori << vb::Variant(x.toDouble()); break;
            case vb::VarType::Currency: r.valori << vb::Variant(vb::Currency::fromDouble(x.toDouble())); break;
            case vb::VarType::Integer: r.valori << vb::Variant::integer(x.toLong()); break;
            case vb::VarType::Byte: r.valori << vb::Variant::byte(x.toLong()); break;
            default: r.valori << vb::Variant(x.toLongLong());
            }
        }
        righe.push_back(std::move(r));
    }
    return righe;
}

// The baseline once: the file parsed, its rows inserted in one transaction.
void base(const QString& file, const std::vector<Riga>& righe) {
    xmlDocPtr doc = xmlReadFile(QFile::encodeName(file).constData(), nullptr, 0);
    if (!doc) fallisci("the data file does not parse");
    xmlFreeDoc(doc);
    auto ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    for (const Riga& r : righe) db().execute(r.sql, r.valori, dao::dbFailOnError);
    ws->commitTrans();
}

struct Caso {
    QString file;
    std::vector<Riga> righe;
    QString fileRighe;  // the rows, for a process of its own
};

std::map<int, Caso>& casi() {
    static std::map<int, Caso> c;
    return c;
}

// The case of the benchmark's size, or nullptr with the run skipped when it
// was not written in this run.
const Caso* casoDi(benchmark::State& state) {
    const auto c = casi().find(static_cast<int>(state.range(0)));
    if (c != casi().end()) return &c->second;
    state.SkipWithError("not written in this run");
    for (auto _ : state) {
    }
    return nullptr;
}

void Importazione(benchmark::State& state) {
    const Caso* trovato = casoDi(state);
    if (!trovato) return;
    const Caso& caso = *trovato;
    const Segni prima = segni();
    for (auto _ : state) {
        benchmark::DoNotOptimize(importa(caso.file));
        state.PauseTiming();
        ripristina(prima);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(caso.file).size());
}

void Base(benchmark::State& state) {
    const Caso* trovato = casoDi(state);
    if (!trovato) return;
    const Caso& caso = *trovato;
    const Segni prima = segni();
    const QByteArray file = QFile::encodeName(caso.file);
    auto ws = dao::dbEngine().workspace(0);
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadFile(file.constData(), nullptr, 0);
        if (!doc) state.SkipWithError("the data file does not parse");
        xmlFreeDoc(doc);
        ws->beginTrans();
        for (const Riga& r : caso.righe) db().execute(r.sql, r.valori, dao::dbFailOnError);
        ws->commitTrans();
        state.PauseTiming();
        ripristina(prima);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(caso.righe.size()));
}

BENCHMARK(Importazione)->Arg(kPiccolo)->Arg(kGrande)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", bench::TempiRaccolti::minimo);
BENCHMARK(Base)->Arg(kPiccolo)->Arg(kGrande)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", bench::TempiRaccolti::minimo);

// Blocks of volte imports of the case, and of as many runs of its baseline;
// the rows written are deleted after each run, untimed.
bench::Lato importazioni(const Caso& caso, int volte) {
    auto prima = std::make_shared<Segni>(segni());
    return {{}, [&caso] { benchmark::DoNotOptimize(importa(caso.file)); }, volte, [prima] { ripristina(*prima); }};
}
bench::Lato basi(const Caso& caso, int volte) {
    auto prima = std::make_shared<Segni>(segni());
    return {{}, [&caso] { base(caso.file, caso.righe); }, volte, [prima] { ripristina(*prima); }};
}

// The first import of a fresh process, as the silent mode's each request is,
// against the first run of the baseline in a fresh process of its own: each
// process is this program, started as the program starts (its database
// opened, its key derived), its one run timed; its seconds on its output.
double inUnProcesso(const char* lato, const Caso& caso) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--prima"), QString::fromLatin1(lato), caso.file, caso.fileRighe});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) fallisci("a fresh process's run failed");
    bool ok = false;
    const double secondi = p.readAllStandardOutput().trimmed().split('\n').last().toDouble(&ok);
    if (!ok) fallisci("a fresh process gave no time");
    return secondi;
}

int primaInUnProcesso(const QString& lato, const QString& file, const QString& fileRighe) {
    auto programma = std::make_unique<strada::Programma>();
    if (!programma->avviaInProcesso()) fallisci("the program did not start");
    const std::vector<Riga> righe = lato == QLatin1String("base") ? leggiRighe(fileRighe) : std::vector<Riga>();
    const auto t0 = std::chrono::steady_clock::now();
    if (lato == QLatin1String("base"))
        base(file, righe);
    else
        benchmark::DoNotOptimize(importa(file));
    const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%.9f\n", secondi);
    std::fflush(stdout);
    QDir(programma->cartella()).removeRecursively();
    std::_Exit(0);
}

// Pairs of fresh processes: one that imports, one that runs the baseline.
void PrimaInUnProcesso(benchmark::State& state) {
    const Caso* caso = casoDi(state);
    if (!caso) return;
    std::vector<double> rapporti;
    for (auto _ : state) {
        const double a = inUnProcesso("importa", *caso);
        const double b = inUnProcesso("base", *caso);
        rapporti.push_back(a / b);
        state.SetIterationTime(a);
    }
    std::sort(rapporti.begin(), rapporti.end());
    const size_t k = rapporti.size();
    const double mediana = k == 0 ? 0.0 : k % 2 ? rapporti[k / 2] : (rapporti[k / 2 - 1] + rapporti[k / 2]) / 2;
    state.counters["rapporto"] = mediana;
    state.counters["coppie"] = static_cast<double>(k);
    bench::inCoppie()["prima/" + std::to_string(state.range(0))] = mediana;
}
BENCHMARK(PrimaInUnProcesso)->Arg(kPiccolo)->Arg(kGrande)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9)->Repetitions(1);

// Blocks of state.range(1) imports of the case of state.range(0) against as
// many runs of its baseline.
void ImportazioneControBase(benchmark::State& state) {
    const Caso* caso = casoDi(state);
    if (!caso) return;
    const int volte = static_cast<int>(state.range(1));
    bench::inCoppia(state, "rapporto/" + std::to_string(state.range(0)), importazioni(*caso, volte), basi(*caso, volte));
}
BENCHMARK(ImportazioneControBase)
    ->Args({kPiccolo, 4})
    ->Args({kGrande, 1})
    ->Args({kOltreUnaLettura, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(6.0)
    ->Repetitions(1);

// The growth per unit of data: one import of the larger filing against ten of the smaller.
void CrescitaImportazione(benchmark::State& state) {
    const auto piccolo = casi().find(kPiccolo), grande = casi().find(kGrande);
    if (piccolo == casi().end() || grande == casi().end()) {
        casoDi(state);  // skipped: not written in this run
        return;
    }
    bench::inCoppia(state, "crescita", importazioni(grande->second, 1), importazioni(piccolo->second, 10));
}
BENCHMARK(CrescitaImportazione)->Arg(-1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(8.0)->Repetitions(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([](const QString&) {}));
    ui::setDialogService(std::make_shared<ui::SilentDialogService>([](const QString&) {}));
    // A fresh process's one run: --prima importa|base FILE ROWS.
    if (argc == 5 && std::string(argv[1]) == "--prima")
        return primaInUnProcesso(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    benchmark::Initialize(&argc, argv);
    auto programma = std::make_unique<strada::Programma>();
    if (!programma->avviaInProcesso()) fallisci("the program did not start");
    const QString lavoro = programma->percorso(QStringLiteral("lavoro"));
    const QString esempio = programma->percorso(QStringLiteral("sdk/esempio-S1.U3T.XML"));
    const Segni iniziali = segni();
    const bool soloPiccolo = qEnvironmentVariableIntValue("ZELVO_BENCH_SOLO_PICCOLO") == 1;
    for (int n : {kPiccolo, kGrande, kOltreUnaLettura}) {
        if (n != kPiccolo && soloPiccolo) break;
        const long long primaImportazione = dao::serverStatements();
        const long id = importa(esempio);
        if (support::serverMode())
            std::printf("server statements of the import of the sample filing: %lld\n", dao::serverStatements() - primaImportazione);
        bench::ingrandisci(id, n);
        Caso& caso = casi()[n];
        caso.file = esporta(id, lavoro + QStringLiteral("/file%1").arg(n));
        ripristina(iniziali);
        const long long primaFile = dao::serverStatements();
        importa(caso.file);
        if (support::serverMode())
            std::printf("server statements of the import of %d deeds and persons: %lld\n", n, dao::serverStatements() - primaFile);
        caso.righe = righeScritte(iniziali);
        ripristina(iniziali);
        caso.fileRighe = lavoro + QStringLiteral("/righe%1").arg(n);
        scriviRighe(caso.righe, caso.fileRighe);
        std::printf("filing of %d deeds and persons: data file of %lld bytes, %zu rows written by its import\n", n,
                    static_cast<long long>(QFileInfo(caso.file).size()), caso.righe.size());
    }
    bench::TempiRaccolti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    const std::string piccolo = "/" + std::to_string(kPiccolo), grande = "/" + std::to_string(kGrande);
    r.stampaInCoppia("import / parsing plus inserting its rows, 200 deeds and persons", "rapporto" + piccolo, "Importazione" + piccolo,
                     "Base" + piccolo, 2.5);
    r.stampaInCoppia("import / parsing plus inserting its rows, 2,000 deeds and persons", "rapporto" + grande, "Importazione" + grande,
                     "Base" + grande, 2.5);
    r.stampaInCoppia("import / parsing plus inserting its rows, 4,000 deeds and persons (a file above 4 MB)",
                     "rapporto/" + std::to_string(kOltreUnaLettura), "", "", 2.5);
    r.stampaInCoppia("first import of a fresh process / first run of the baseline in a fresh process, 200 deeds and persons",
                     "prima" + piccolo, "", "", 2.5);
    r.stampaInCoppia("first import of a fresh process / first run of the baseline in a fresh process, 2,000 deeds and persons",
                     "prima" + grande, "", "", 2.5);
    r.stampaInCoppia("import, 2,000 deeds and persons against 200, per unit of data", "crescita", "Importazione" + grande,
                     "Importazione" + piccolo, 1.2, 10.0);
    r.stampa("baseline, 2,000 deeds and persons against 200, per unit of data", "Base" + grande, "Base" + piccolo, 0, 10.0);
    benchmark::Shutdown();
    std::cout.flush();
    std::fflush(stdout);
    // The process ends without its destructors (the program's objects need
    // none): the program folder copied for the run goes first.
    QDir(programma->cartella()).removeRecursively();
    std::_Exit(0);
}
