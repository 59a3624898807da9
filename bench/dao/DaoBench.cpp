// 10,000 inserts in one transaction and a snapshot read of 10,000 rows of 20
// columns, through the data layer and through the raw SQLCipher C API on the
// same encrypted file. Prints the layer/raw ratios at the end (goal: 1.5).
//
// The raw baseline does what a caller of the C API in this program would do:
// statements prepared once, texts bound from and read into QString, the same
// page cache as the layer. Its table is the layer's table without the
// triggers that keep dates and Booleans in shape (they need the layer's
// functions). A second read baseline that leaves texts as bytes is reported
// for information.

#include "platform/dao/Dao.h"

#include <sqlite3.h>

#include <QDate>
#include <QTemporaryDir>

#include "bench/TempiRaccolti.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kRows = 10000;
const char* kKey = "chiave-benchmark";

const char* kCreate =
    "CREATE TABLE Righe (ID LONG CONSTRAINT pk PRIMARY KEY, T1 TEXT(40), T2 TEXT(40), T3 TEXT(40), T4 TEXT(40), "
    "T5 TEXT(40), T6 TEXT(40), T7 TEXT(40), T8 TEXT(40), L1 LONG, L2 LONG, L3 LONG, L4 LONG, D1 DOUBLE, D2 DOUBLE, "
    "D3 DOUBLE, G1 DATETIME, G2 DATETIME, B1 BIT, B2 BIT)";
const char* kInsert = "INSERT INTO Righe VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

struct Row {
    int id;
    QString t[8];
    int l[4];
    double d[3];
    QDate g[2];
    bool b[2];
};

std::vector<Row> makeRows(int base) {
    std::vector<Row> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        Row& r = rows[static_cast<size_t>(i)];
        r.id = base + i;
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

sqlite3* openRaw(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_key(db, kKey, static_cast<int>(strlen(kKey)));
    sqlite3_exec(db, "PRAGMA cache_size = -16000", nullptr, nullptr, nullptr);
    return db;
}

struct Files {
    QTemporaryDir dir;
    QString layerPath, rawPath;
    std::vector<Row> rows = makeRows(0);
    Files() {
        layerPath = dir.filePath(QStringLiteral("layer.mdb"));
        rawPath = dir.filePath(QStringLiteral("raw.mdb"));
        for (const QString& p : {layerPath, rawPath}) {
            auto db = dao::createDatabase(p, QStringLiteral(";pwd=") + QString::fromLatin1(kKey));
            db->execute(QString::fromLatin1(kCreate));
            db->close();
        }
        sqlite3* raw = openRaw(rawPath);
        sqlite3_exec(raw, "DROP TRIGGER \"dao_ins:Righe\"; DROP TRIGGER \"dao_upd:Righe\"", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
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
    auto db = dao::openDatabase(files().layerPath, QStringLiteral(";pwd=") + QString::fromLatin1(kKey));
    auto ws = dao::dbEngine().workspace(0);
    const QString insert = QString::fromLatin1(kInsert);
    for (auto _ : state) {
        state.PauseTiming();
        db->execute(QStringLiteral("DELETE FROM Righe"));
        state.ResumeTiming();
        ws->beginTrans();
        for (const Row& r : files().rows) {
            dao::Params p;
            p.reserve(20);
            p << vb::Variant(r.id);
            for (const QString& t : r.t) p << vb::Variant(t);
            for (int l : r.l) p << vb::Variant(l);
            for (double d : r.d) p << vb::Variant(d);
            for (const QDate& g : r.g) p << vb::Variant(g);
            for (bool b : r.b) p << vb::Variant(b);
            db->execute(insert, p, dao::dbFailOnError);
        }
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
    sqlite3* db = openRaw(files().rawPath);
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

void fillLayer(const QString& path) {
    auto db = dao::openDatabase(path, QStringLiteral(";pwd=") + QString::fromLatin1(kKey));
    db->execute(QStringLiteral("DELETE FROM Righe"));
    auto ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    for (const Row& r : files().rows) {
        dao::Params p;
        p << vb::Variant(r.id);
        for (const QString& t : r.t) p << vb::Variant(t);
        for (int l : r.l) p << vb::Variant(l);
        for (double d : r.d) p << vb::Variant(d);
        for (const QDate& g : r.g) p << vb::Variant(g);
        for (bool b : r.b) p << vb::Variant(b);
        db->execute(QString::fromLatin1(kInsert), p);
    }
    ws->commitTrans();
}

void ReadLayer(benchmark::State& state) {
    fillLayer(files().layerPath);
    auto db = dao::openDatabase(files().layerPath, QStringLiteral(";pwd=") + QString::fromLatin1(kKey));
    for (auto _ : state) {
        qint64 sum = 0;
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Righe"), dao::dbOpenSnapshot);
        dao::Fields& fields = rs->fields();
        const int n = fields.count();
        for (; !rs->eof(); rs->moveNext())
            for (int i = 0; i < n; ++i) {
                vb::Variant v = fields[i].value();
                sum += v.isString() ? v.toString().size() : 1;
            }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

template <bool ToQString>
void readRaw(benchmark::State& state) {
    sqlite3* db = openRaw(files().rawPath);
    sqlite3_stmt* st = nullptr;
    sqlite3_exec(db, "DELETE FROM Righe", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, kInsert, -1, &st, nullptr);
    insertAllRaw(db, st);
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db, "SELECT * FROM Righe", -1, &st, nullptr);
    for (auto _ : state) {
        qint64 sum = 0;
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < n; ++i) {
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_INTEGER: sum += sqlite3_column_int64(st, i) != 0; break;
                case SQLITE_FLOAT: sum += sqlite3_column_double(st, i) != 0.0; break;
                case SQLITE_TEXT: {
                    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                    int len = sqlite3_column_bytes(st, i);
                    if (ToQString) sum += QString::fromUtf8(p, len).size();
                    else sum += len;
                    break;
                }
                default: ++sum;
                }
            }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kRows);
}

void ReadRaw(benchmark::State& state) { readRaw<true>(state); }
void ReadRawBytes(benchmark::State& state) { readRaw<false>(state); }

BENCHMARK(InsertLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(InsertRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadRawBytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::TempiRaccolti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    std::printf("\nlayer / raw API\n");
    r.stampa("  10,000 inserts in one transaction", "InsertLayer", "InsertRaw", 1.5);
    r.stampa("  snapshot read, 10,000 x 20 columns", "ReadLayer", "ReadRaw", 1.5);
    r.stampa("  (read against texts left as bytes)", "ReadLayer", "ReadRawBytes", 0);
    benchmark::Shutdown();
    return 0;
}
