// The index of filings on 10,000 and on 100,000 filings: its full load (the
// query opened as the window opens it, then CaricaGriglia: the states
// refreshed, the query made current again, the state words, colours and
// marks, one grid row per filing) against the same query run once in the
// same process through the raw SQLCipher C API: the SQL the data layer hands
// to the engine, on the same file, opened as the layer opens it (read-write,
// SQLITE_OPEN_NOMUTEX, the same key and page cache), every column of every
// row read as text into QString, as the grid takes it. Repetitions run in
// random interleaved order and their medians are compared. Goals: the index
// within 1.5x at both sizes, and its time growing with the filings (100,000
// against 10,000 within 1.2 of ten times). The 10,000 filings are measured
// first; the database then grows to 100,000 and both sides are measured
// again. The program folder made for the run is removed at the end.
// ZELVO_BENCH_SOLO_PICCOLO=1 measures the 10,000 filings alone (for a
// profiler's run).

#include "core/common/Globali.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/Edizione.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/frm_1_Indice.h"
#include "platform/dao/JetSql.h"
#include "platform/ui/MsgBox.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"
#include "tests/support/FreshDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>

#include "platform/dao/Sqlite.h"

#include "bench/TempiRaccolti.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>

namespace {

constexpr int kPiccolo = 10000;
constexpr int kGrande = 100000;

struct Ambiente {
    QTemporaryDir cartella;
    int pratiche = 0;
    QString database;
    QString password;
    MDIFrm* principale = nullptr;
};

void copia(const QString& da, const QString& a) {
    QDir().mkpath(QFileInfo(a).absolutePath());
    QFile::copy(da, a);
}

// Filings da to a (their base forms too), in one transaction.
void riempi(dao::Database& db, int da, int a) {
    dao::dbEngine().workspace(0)->beginTrans();
    const char* moduli[] = {"2", "4", "B", "P"};
    const char* forme[] = {"SR", "SP", "SN", "SA"};
    const int stati[] = {20, 30, 40, 70, 100, 110};
    for (int id = da; id <= a; ++id) {
        db.execute(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, "
                                   "PartitaIVA_CF, Riferimento_PV, Riferimento_AA, Riferimento_anno, Riferimento_num, Annotazioni, "
                                   "DataCreazione, firmaDigitaleNO, drive, produttore, configurazione) VALUES (?, ?, ?, ?, ?, ?, "
                                   "'RM', 'RI', '2020', ?, ?, ?, ?, 'E', ?, 'zelvonew.ini')"),
                    {vb::Variant(id), vb::Variant(QStringLiteral("CZ%1").arg(id, 6, 10, QLatin1Char('0'))),
                     vb::Variant::integer(stati[id % 6]), vb::Variant(QStringLiteral("IMPRESA DI PROVA NUMERO %1 S.R.L.").arg(id)),
                     vb::Variant(QString::fromLatin1(forme[id % 4])),
                     vb::Variant(QStringLiteral("%1").arg(id, 11, 10, QLatin1Char('0'))), vb::Variant(QString::number(id % 1000)),
                     vb::Variant(QStringLiteral("Annotazione della pratica %1").arg(id)),
                     vb::Variant(QDate(2019 + id % 6, 1 + id % 12, 1 + id % 28)), vb::Variant(id % 5 == 0),
                     id % 7 == 0 ? vb::Variant(QStringLiteral("Gestionale")) : vb::Variant::null()},
                    dao::dbFailOnError);
        db.execute(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, "
                                   "DescrizioneModulo) VALUES (?, 1, ?, ?, True, 'MODULO BASE')"),
                    {vb::Variant(id), vb::Variant(id), vb::Variant(QString::fromLatin1(moduli[id % 4]))}, dao::dbFailOnError);
    }
    dao::dbEngine().workspace(0)->commitTrans();
}

// A program folder with the shipped profiles and a main database of 10,000
// filings, open, with the main window and the index loaded once.
Ambiente& ambiente() {
    static Ambiente* a = [] {
        auto* e = new Ambiente;
        const QString sorgente = QStringLiteral(ZELVO_SOURCE_DIR "/install");
        for (const char* f : {"LIB/zelvonew.ini", "LIB/installazione.ini"})
            copia(sorgente + QLatin1Char('/') + QString::fromLatin1(f), e->cartella.filePath(QString::fromLatin1(f)));
        QDir().mkpath(e->cartella.filePath(QStringLiteral("db")));
        win::setProgramFolder(e->cartella.path());
        Edizione::impostaNomeEseguibile(Edizione::kEseguibileZelvo);
        ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([](const QString&) {}));
        e->password = win::installationSetting(QStringLiteral("Base dati"), QStringLiteral("Password"));
        e->database = e->cartella.filePath(QStringLiteral("db/zelvo.mdb"));

        dao::DatabasePtr db = dao::createDatabase(e->database, QStringLiteral(";pwd=") + e->password);
        QDir schema(sorgente + QStringLiteral("/db"));
        for (const QString& nome : schema.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile f(schema.filePath(nome));
            f.open(QIODevice::ReadOnly);
            for (const QString& s : dao::splitStatements(QString::fromUtf8(f.readAll()))) db->execute(s, dao::dbFailOnError);
        }
        riempi(*db, 1, kPiccolo);
        e->pratiche = kPiccolo;
        db->close();
        // A server run (ZELVO_TEST_SERVER): the database moves to the server,
        // and only the index is measured (the raw side reads a local file).
        if (support::serverMode()) support::moveToServer(e->database, e->password);

        Globali& g = globali();
        g.percorsoProgramma = e->cartella.path();
        Configurazione::ScegliFileConfigurazione();
        Configurazione::CaricaConfigurazione(g.percorsoProgramma);
        g.normalizzatorePresente = true;
        g.percorsoDB = ConnessioneBaseDati::percorsoStandard();
        if (!ConnessioneBaseDati::ApriBaseDati(false)) std::abort();
        e->principale = new MDIFrm;
        e->principale->show();
        e->principale->indice().show(ui::vbModeless);
        return e;
    }();
    return *a;
}

QString query() {
    return ambiente().principale->indice().ComponiSelectIndice() + QStringLiteral(" ORDER BY PRATICHE.IDPratica DESC");
}

void indiceCaricaGriglia(benchmark::State& state) {
    const int pratiche = ambiente().pratiche;
    frm_1_Indice& indice = ambiente().principale->indice();
    for (auto _ : state) {
        dao::RecordsetPtr rs = globali().dbZelvo->openRecordset(query(), dao::dbOpenSnapshot);
        indice.CaricaGriglia(rs);
        if (indice.Grid->rows() != pratiche + 1) state.SkipWithError("the grid does not hold every filing");
    }
    state.SetItemsProcessed(state.iterations() * pratiche);
}

// The raw side: one connection opened as the layer opens its own.
sqlite3* apriRaw(const Ambiente& e) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(e.database).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK)
        return nullptr;
    const QByteArray chiave = e.password.toUtf8();
    sqlite3_key(db, chiave.constData(), static_cast<int>(chiave.size()));
    sqlite3_exec(db, dao::detail::kCacheSizePragma, nullptr, nullptr, nullptr);
    return db;
}

// One run of the query, every column of every row read as text; gives the
// characters read, -1 when the rows are not every filing.
qsizetype leggiRaw(sqlite3_stmt* st, int pratiche) {
    const int n = sqlite3_column_count(st);
    long righe = 0;
    qsizetype caratteri = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++righe;
        for (int i = 0; i < n; ++i) {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            const QString testo = p ? QString::fromUtf8(p, sqlite3_column_bytes(st, i)) : QString();
            caratteri += testo.size();
        }
    }
    sqlite3_reset(st);
    return righe == pratiche ? caratteri : -1;
}

void rawStessaQuery(benchmark::State& state) {
    const int pratiche = ambiente().pratiche;
    sqlite3* db = apriRaw(ambiente());
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = dao::detail::translate(query()).utf8;
    if (!db || sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        state.SkipWithError(db ? sqlite3_errmsg(db) : "the database does not open");
        for (auto _ : state) {
        }
        sqlite3_close(db);
        return;
    }
    for (auto _ : state) {
        const qsizetype letti = leggiRaw(st, pratiche);
        benchmark::DoNotOptimize(letti);
        if (letti < 0) state.SkipWithError("the query does not give every filing");
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * pratiche);
}

// Both sides on the database as it stands, named with its filings:
// "BM_IndiceCaricaGriglia/10000".
void misura(bench::TempiRaccolti& r) {
    const std::string n = "/" + std::to_string(ambiente().pratiche);
    benchmark::ClearRegisteredBenchmarks();
    using Misura = void (*)(benchmark::State&);
    const std::pair<std::string, Misura> lati[] = {{"BM_RawStessaQuery", rawStessaQuery},
                                                   {"BM_IndiceCaricaGriglia", indiceCaricaGriglia}};
    for (const auto& [nome, f] : lati) {
        if (support::serverMode() && f == rawStessaQuery) continue;
        benchmark::RegisterBenchmark((nome + n).c_str(), f)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->ComputeStatistics("min", bench::TempiRaccolti::minimo);
    }
    benchmark::RunSpecifiedBenchmarks(&r);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ambiente();
    bench::TempiRaccolti r;
    if (support::serverMode()) {
        const long long prima = dao::serverStatements();
        dao::RecordsetPtr rs = globali().dbZelvo->openRecordset(query(), dao::dbOpenSnapshot);
        ambiente().principale->indice().CaricaGriglia(rs);
        std::printf("server statements of an index load of %d filings: %lld\n", ambiente().pratiche, dao::serverStatements() - prima);
    }
    misura(r);
    if (qEnvironmentVariableIntValue("ZELVO_BENCH_SOLO_PICCOLO") == 1 || support::serverMode()) {
        ambiente().cartella.remove();
        std::_Exit(0);
    }
    riempi(*globali().dbZelvo, kPiccolo + 1, kGrande);
    ambiente().pratiche = kGrande;
    misura(r);
    const std::string piccolo = "/" + std::to_string(kPiccolo), grande = "/" + std::to_string(kGrande);
    r.stampa("index load / the same query through the raw API, 10,000 filings", "BM_IndiceCaricaGriglia" + piccolo,
             "BM_RawStessaQuery" + piccolo, 1.5);
    r.stampa("index load / the same query through the raw API, 100,000 filings", "BM_IndiceCaricaGriglia" + grande,
             "BM_RawStessaQuery" + grande, 1.5);
    r.stampa("index load, 100,000 filings against 10,000, per unit of data", "BM_IndiceCaricaGriglia" + grande,
             "BM_IndiceCaricaGriglia" + piccolo, 1.2, 10.0);
    r.stampa("raw query, 100,000 filings against 10,000, per unit of data", "BM_RawStessaQuery" + grande,
             "BM_RawStessaQuery" + piccolo, 0, 10.0);
    benchmark::Shutdown();
    std::cout.flush();
    std::fflush(stdout);
    // The windows and the database go with the process; the program folder
    // is removed first.
    ambiente().cartella.remove();
    std::_Exit(0);
}
