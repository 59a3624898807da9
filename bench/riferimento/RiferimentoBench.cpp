// The municipality search of the code-table search window, as it runs on
// every keystroke: the rows of TABELLA_COM whose name begins with the typed
// text and whose province begins with the province text, ordered by name and
// province, every field read. The same queries run through the data layer and
// through the raw SQLCipher C API on the shipped database (a copy of it),
// opened with the flags, key and page cache the layer uses. Prints the
// layer/raw ratio at the end (goal: 1.5).
//
// The typing: "SAN GIOVANNI" letter by letter in every province, then "CA"
// within the provinces beginning with "C", then "MONTE" in "TO". Each run's
// texts carry a comment with the run's number, so that neither side finds a
// statement it prepared before: in the window every keystroke makes a new text.

#include "platform/dao/Dao.h"
#include "platform/win/Profili.h"

#include <sqlite3.h>

#include "platform/dao/Sqlite.h"

#include <QFile>
#include <QTemporaryDir>

#include "bench/TempiRaccolti.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

struct Ricerca {
    QString comune, provincia;
};

std::vector<Ricerca> ricerche() {
    std::vector<Ricerca> out;
    const QString sanGiovanni = QStringLiteral("SAN GIOVANNI");
    for (int n = 1; n <= sanGiovanni.size(); ++n) out.push_back({sanGiovanni.left(n), QString()});
    out.push_back({QStringLiteral("C"), QStringLiteral("C")});
    out.push_back({QStringLiteral("CA"), QStringLiteral("C")});
    for (int n = 1; n <= 5; ++n) out.push_back({QStringLiteral("MONTE").left(n), QStringLiteral("TO")});
    return out;
}

QString apici(QString t) { return t.replace(QLatin1Char('\''), QStringLiteral("''")); }

// The search's query, with the layer's pattern characters or the engine's.
QString query(const Ricerca& r, const QString& qualsiasi) {
    return QStringLiteral("SELECT * FROM TABELLA_COM WHERE DESCRIZIONE LIKE '") + apici(r.comune) + qualsiasi +
           QStringLiteral("' AND CODICEPV LIKE '") + apici(r.provincia) + qualsiasi +
           QStringLiteral("' ORDER BY DESCRIZIONE, CODICEPV");
}

struct Archivio {
    QTemporaryDir dir;
    QString percorso;
    QByteArray chiave;
    Archivio() {
        percorso = dir.filePath(QStringLiteral("zelvo.mdb"));
        if (!QFile::copy(QStringLiteral(ZELVO_DIST_DIR "/db/zelvo.mdb"), percorso)) std::fprintf(stderr, "no shipped database\n");
        chiave = win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"), QString(),
                                              QStringLiteral(ZELVO_SOURCE_DIR "/install/LIB/installazione.ini"))
                     .toUtf8();
    }
};

Archivio& archivio() {
    static Archivio a;
    return a;
}

void RicercaStrato(benchmark::State& state) {
    auto db = dao::openDatabase(archivio().percorso, false, true, QStringLiteral(";pwd=") + QString::fromUtf8(archivio().chiave));
    std::vector<QString> sql;
    for (const Ricerca& r : ricerche()) sql.push_back(query(r, QStringLiteral("*")));
    long righe = 0, giro = 0;
    for (auto _ : state) {
        righe = 0;
        const QString nota = QStringLiteral(" /* %1 */").arg(++giro);
        for (const QString& q : sql) {
            auto rs = db->openRecordset(q + nota, dao::dbOpenSnapshot, dao::dbReadOnly);
            dao::Fields& f = rs->fields();
            const int n = f.count();
            qint64 somma = 0;
            for (; !rs->eof(); rs->moveNext(), ++righe)
                for (int i = 0; i < n; ++i) {
                    const vb::Variant v = f[i].value();
                    somma += v.isString() ? v.toString().size() : 1;
                }
            benchmark::DoNotOptimize(somma);
        }
    }
    state.counters["righe"] = static_cast<double>(righe);
    db->close();
}

void RicercaGrezza(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(archivio().percorso).constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_key(db, archivio().chiave.constData(), archivio().chiave.size());
    sqlite3_busy_timeout(db, 2000);
    sqlite3_exec(db, dao::detail::kCacheSizePragma, nullptr, nullptr, nullptr);
    std::vector<QByteArray> sql;
    for (const Ricerca& r : ricerche()) sql.push_back(query(r, QStringLiteral("%")).toUtf8());
    long righe = 0, giro = 0;
    for (auto _ : state) {
        righe = 0;
        const QByteArray nota = QStringLiteral(" /* %1 */").arg(++giro).toUtf8();
        for (const QByteArray& testo : sql) {
            const QByteArray q = testo + nota;
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, q.constData(), q.size(), &st, nullptr) != SQLITE_OK) {
                state.SkipWithError(sqlite3_errmsg(db));
                break;
            }
            const int n = sqlite3_column_count(st);
            qint64 somma = 0;
            for (; sqlite3_step(st) == SQLITE_ROW; ++righe)
                for (int i = 0; i < n; ++i) {
                    if (sqlite3_column_type(st, i) == SQLITE_TEXT) {
                        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                        somma += QString::fromUtf8(p, sqlite3_column_bytes(st, i)).size();
                    } else {
                        ++somma;
                    }
                }
            sqlite3_finalize(st);
            benchmark::DoNotOptimize(somma);
        }
    }
    state.counters["righe"] = static_cast<double>(righe);
    sqlite3_close(db);
}

BENCHMARK(RicercaStrato)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaGrezza)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::TempiRaccolti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    std::printf("\nlayer / raw API\n");
    r.stampa("  municipality search, 19 keystrokes", "RicercaStrato", "RicercaGrezza", 1.5);
    benchmark::Shutdown();
    return 0;
}
