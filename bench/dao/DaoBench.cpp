// The data layer against the raw SQLCipher C API, in the same process, on
// files of the same content, with connections opened the same way (read-write,
// SQLITE_OPEN_NOMUTEX as the layer opens them, the same key and page cache).
// The runs are repeated in random interleaved order and their medians compared.
//
// - Inserts: 10,000 rows of 20 columns in one transaction. The layer runs its
//   INSERT through Database::execute with the values as Variants (what a
//   caller writes); the baseline steps one prepared statement, binding texts
//   from QString, dates as ISO text and Booleans as -1/0. Each side has its
//   own file, made by the layer with the same table, emptied outside the
//   timing before each run. Goal: within 1.2x.
// - Snapshot read: both sides read the same file, "SELECT * FROM Righe",
//   every column of every row. The layer opens a snapshot and reads each
//   field as a Variant by position; the baseline steps a prepared statement
//   and reads each column by its type, texts into QString. Goal: within 1.3x.
//   A second baseline that leaves texts as bytes is shown for information.
// - Keyed look-ups (for information): 1,000 one-row snapshots of
//   "SELECT * FROM Righe WHERE ID = ?", every field read, each opened and
//   dropped, outside a transaction: what a query costs beyond its rows. The
//   baseline binds, steps and resets one prepared statement per look-up,
//   texts into QString, as the snapshot read does.
//
// `bench_dao --callgrind` skips the timed runs and does each side's inserts
// and read once (after one warm run each); run under callgrind (callgrind.sh,
// part of `make bench` where valgrind is installed) it gives the instruction
// counts of both sides, which do not depend on the load of the machine.

#include "platform/dao/Dao.h"

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>

#include "platform/dao/Sqlite.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include "bench/TempiRaccolti.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 10000;
const char* kKey = "chiave-benchmark";

const char* kCreate =
    "CREATE TABLE Righe (ID LONG CONSTRAINT pk PRIMARY KEY, T1 TEXT(40), T2 TEXT(40), T3 TEXT(40), T4 TEXT(40), "
    "T5 TEXT(40), T6 TEXT(40), T7 TEXT(40), T8 TEXT(40), L1 LONG, L2 LONG, L3 LONG, L4 LONG, D1 DOUBLE, D2 DOUBLE, "
    "D3 DOUBLE, G1 DATETIME, G2 DATETIME, B1 BIT, B2 BIT)";
const char* kInsert = "INSERT INTO Righe VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const char* kSelect = "SELECT * FROM Righe";

QString connectText() { return QStringLiteral(";pwd=") + QString::fromLatin1(kKey); }

struct Row {
    int id;
    QString t[8];
    int l[4];
    double d[3];
    QDate g[2];
    bool b[2];
};

std::vector<Row> makeRows() {
    std::vector<Row> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        Row& r = rows[static_cast<size_t>(i)];
        r.id = i;
        for (int k = 0; k < 8; ++k) r.t[k] = QStringLiteral("Testo %1 della colonna %2").arg(i).arg(k);
        for (int k = 0; k < 4; ++k) r.l[k] = i * (k + 1);
        for (int k = 0; k < 3; ++k) r.d[k] = i / (k + 1.5);
        r.g[0] = QDate(2024, 1, 1).addDays(i % 365);
        r.g[1] = QDate(1990, 6, 15).addDays(i % 1000);
        r.b[0] = i % 2;
        r.b[1] = i % 3 == 0;
    }
    return rows;
}

// The layer's own open flags.
sqlite3* openRaw(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK)
        std::abort();
    sqlite3_key(db, kKey, static_cast<int>(std::strlen(kKey)));
    sqlite3_exec(db, dao::detail::kCacheSizePragma, nullptr, nullptr, nullptr);
    return db;
}

dao::Params paramsOf(const Row& r) {
    dao::Params p;
    p.reserve(20);
    p << vb::Variant(r.id);
    for (const QString& t : r.t) p << vb::Variant(t);
    for (int l : r.l) p << vb::Variant(l);
    for (double d : r.d) p << vb::Variant(d);
    for (const QDate& g : r.g) p << vb::Variant(g);
    for (bool b : r.b) p << vb::Variant(b);
    return p;
}

// Three files with the same table, made by the layer: one per side for the
// inserts, and the one both sides read, filled once through the layer. They
// go with the temporary folder at exit.
struct Files {
    QTemporaryDir dir;
    QString insertLayer, insertRaw, read;
    std::vector<Row> rows = makeRows();
    Files() {
        if (!dir.isValid()) std::abort();
        insertLayer = dir.filePath(QStringLiteral("inserimenti-layer.mdb"));
        insertRaw = dir.filePath(QStringLiteral("inserimenti-raw.mdb"));
        read = dir.filePath(QStringLiteral("lettura.mdb"));
        for (const QString& p : {insertLayer, insertRaw, read}) {
            auto db = dao::createDatabase(p, connectText());
            db->execute(QString::fromLatin1(kCreate));
            db->close();
        }
        auto db = dao::openDatabase(read, connectText());
        auto ws = dao::dbEngine().workspace(0);
        ws->beginTrans();
        for (const Row& r : rows) db->execute(QString::fromLatin1(kInsert), paramsOf(r), dao::dbFailOnError);
        ws->commitTrans();
        db->close();
    }
};

Files& files() {
    static Files f;
    return f;
}

QByteArray iso(const QDate& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year(), d.month(), d.day());
    return QByteArray(buf);
}

// ---- inserts ------------------------------------------------------------

void InsertLayer(benchmark::State& state) {
    auto db = dao::openDatabase(files().insertLayer, connectText());
    auto ws = dao::dbEngine().workspace(0);
    const QString insert = QString::fromLatin1(kInsert);
    for (auto _ : state) {
        state.PauseTiming();
        db->execute(QStringLiteral("DELETE FROM Righe"));
        state.ResumeTiming();
        ws->beginTrans();
        for (const Row& r : files().rows) db->execute(insert, paramsOf(r), dao::dbFailOnError);
        ws->commitTrans();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

bool insertAllRaw(sqlite3* db, sqlite3_stmt* st) {
    bool ok = true;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const Row& r : files().rows) {
        int c = 1;
        sqlite3_bind_int(st, c++, r.id);
        for (const QString& t : r.t) sqlite3_bind_text16(st, c++, t.utf16(), static_cast<int>(t.size() * 2), SQLITE_TRANSIENT);
        for (int l : r.l) sqlite3_bind_int64(st, c++, l);
        for (double d : r.d) sqlite3_bind_double(st, c++, d);
        for (const QDate& g : r.g) {
            QByteArray s = iso(g);
            sqlite3_bind_text(st, c++, s.constData(), s.size(), SQLITE_TRANSIENT);
        }
        for (bool b : r.b) sqlite3_bind_int(st, c++, b ? -1 : 0);
        if (sqlite3_step(st) != SQLITE_DONE) ok = false;
        sqlite3_reset(st);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return ok;
}

void InsertRaw(benchmark::State& state) {
    sqlite3* db = openRaw(files().insertRaw);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kInsert, -1, &st, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_exec(db, "DELETE FROM Righe", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        if (!insertAllRaw(db, st)) state.SkipWithError("insert failed");
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// ---- snapshot read ------------------------------------------------------

// One read of every field of every row; the sum keeps the work from being
// optimised away.
qint64 readLayer(dao::Database& db) {
    qint64 sum = 0;
    auto rs = db.openRecordset(QString::fromLatin1(kSelect), dao::dbOpenSnapshot);
    dao::Fields& fields = rs->fields();
    const int n = fields.count();
    for (; !rs->eof(); rs->moveNext())
        for (int i = 0; i < n; ++i) {
            vb::Variant v = fields[i].value();
            sum += v.isString() ? v.toString().size() : 1;
        }
    return sum;
}

template <bool ToQString>
qint64 readRaw(sqlite3_stmt* st) {
    qint64 sum = 0;
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: sum += sqlite3_column_int64(st, i) != 0; break;
            case SQLITE_FLOAT: sum += sqlite3_column_double(st, i) != 0.0; break;
            case SQLITE_TEXT: {
                const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                const int len = sqlite3_column_bytes(st, i);
                if (ToQString) sum += QString::fromUtf8(p, len).size();
                else sum += len;
                break;
            }
            default: ++sum;
            }
        }
    sqlite3_reset(st);
    return sum;
}

void ReadLayer(benchmark::State& state) {
    auto db = dao::openDatabase(files().read, connectText());
    for (auto _ : state) benchmark::DoNotOptimize(readLayer(*db));
    state.SetItemsProcessed(state.iterations() * kRows);
}

template <bool ToQString>
void readRawBenchmark(benchmark::State& state) {
    sqlite3* db = openRaw(files().read);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kSelect, -1, &st, nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(readRaw<ToQString>(st));
    sqlite3_finalize(st);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kRows);
}

void ReadRaw(benchmark::State& state) { readRawBenchmark<true>(state); }
void ReadRawBytes(benchmark::State& state) { readRawBenchmark<false>(state); }

// ---- keyed look-ups ------------------------------------------------------

constexpr int kLookups = 1000;
const char* kKeyed = "SELECT * FROM Righe WHERE ID = ?";

// Keys spread over the table, the same on both sides.
int keyOf(int i) { return (i * 7919) % kRows; }

void KeyedLayer(benchmark::State& state) {
    auto db = dao::openDatabase(files().read, connectText());
    const QString sql = QString::fromLatin1(kKeyed);
    for (auto _ : state) {
        qint64 sum = 0;
        for (int i = 0; i < kLookups; ++i) {
            auto rs = db->openRecordset(sql, {vb::Variant(keyOf(i))}, dao::dbOpenSnapshot);
            dao::Fields& fields = rs->fields();
            for (int c = 0, n = fields.count(); c < n; ++c) {
                vb::Variant v = fields[c].value();
                sum += v.isString() ? v.toString().size() : 1;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}

void KeyedRaw(benchmark::State& state) {
    sqlite3* db = openRaw(files().read);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kKeyed, -1, &st, nullptr);
    for (auto _ : state) {
        qint64 sum = 0;
        for (int i = 0; i < kLookups; ++i) {
            sqlite3_bind_int(st, 1, keyOf(i));
            sum += readRaw<true>(st);
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kLookups);
}

BENCHMARK(InsertLayer)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::TempiRaccolti::minimo);
BENCHMARK(InsertRaw)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::TempiRaccolti::minimo);
BENCHMARK(ReadLayer)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::TempiRaccolti::minimo);
BENCHMARK(ReadRaw)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::TempiRaccolti::minimo);
BENCHMARK(ReadRawBytes)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::TempiRaccolti::minimo);
BENCHMARK(KeyedLayer)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::TempiRaccolti::minimo);
BENCHMARK(KeyedRaw)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::TempiRaccolti::minimo);

// ---- instruction counts -------------------------------------------------

// The measured runs, kept out of line so that callgrind reports each under
// its own name; the warm runs before them go through the shared functions.
void insertAllLayer(dao::Database& db) {
    const QString insert = QString::fromLatin1(kInsert);
    auto ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    for (const Row& r : files().rows) db.execute(insert, paramsOf(r), dao::dbFailOnError);
    ws->commitTrans();
}
__attribute__((noinline)) void measuredInsertLayer(dao::Database& db) { insertAllLayer(db); }
__attribute__((noinline)) void measuredInsertRaw(sqlite3* db, sqlite3_stmt* st) {
    if (!insertAllRaw(db, st)) std::abort();
}
__attribute__((noinline)) qint64 measuredReadLayer(dao::Database& db) { return readLayer(db); }
__attribute__((noinline)) qint64 measuredReadRaw(sqlite3_stmt* st) { return readRaw<true>(st); }

int countInstructions() {
    {
        auto db = dao::openDatabase(files().insertLayer, connectText());
        insertAllLayer(*db);
        db->execute(QStringLiteral("DELETE FROM Righe"));
        measuredInsertLayer(*db);
        db->close();
        sqlite3* raw = openRaw(files().insertRaw);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(raw, kInsert, -1, &st, nullptr);
        for (int round = 0; round < 2; ++round) {
            sqlite3_exec(raw, "DELETE FROM Righe", nullptr, nullptr, nullptr);
            if (round == 0) insertAllRaw(raw, st);
            else measuredInsertRaw(raw, st);
        }
        sqlite3_finalize(st);
        sqlite3_close(raw);
    }
    auto db = dao::openDatabase(files().read, connectText());
    sqlite3* raw = openRaw(files().read);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, kSelect, -1, &st, nullptr);
    benchmark::DoNotOptimize(readLayer(*db));
    benchmark::DoNotOptimize(measuredReadLayer(*db));
    benchmark::DoNotOptimize(readRaw<true>(st));
    benchmark::DoNotOptimize(measuredReadRaw(st));
    sqlite3_finalize(st);
    sqlite3_close(raw);
    db->close();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--callgrind") == 0) return countInstructions();
    benchmark::Initialize(&argc, argv);
    files();
    bench::TempiRaccolti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    std::printf("\nlayer / raw API (medians of interleaved runs)\n");
    r.stampa("  10,000 inserts in one transaction", "InsertLayer", "InsertRaw", 1.2);
    r.stampa("  snapshot read, 10,000 x 20 columns", "ReadLayer", "ReadRaw", 1.3);
    r.stampa("  (read against texts left as bytes)", "ReadLayer", "ReadRawBytes", 0);
    r.stampa("  (1,000 keyed one-row look-ups, for information)", "KeyedLayer", "KeyedRaw", 0);
    benchmark::Shutdown();
    return 0;
}
