// What another role on the same server costs the office (see CMakeLists.txt):
// medians of repeated runs, the ratio of each action with the other role
// against the same action without it, and the old statements' times beside
// for comparison. ZELVO_BENCH_SCRITTURE, ZELVO_BENCH_BLOCCHI and
// ZELVO_BENCH_TEMPORANEE set the office writes, the foreign locks and the
// foreign temporary tables (100,000 each by default).

#include "bench/TempiRaccolti.h"
#include "platform/dao/Dao.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ServerRoles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kVolte = 41;

// The median of kVolte runs of f, in milliseconds.
double mediana(const std::function<void()>& f) {
    std::vector<double> t;
    f();  // prepared once
    for (int i = 0; i < kVolte; ++i) {
        QElapsedTimer c;
        c.start();
        f();
        t.push_back(static_cast<double>(c.nsecsElapsed()) / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

int numero(const char* variabile, int predefinito) {
    const int n = qEnvironmentVariableIntValue(variabile);
    return n > 0 ? n : predefinito;
}

// The look at the change log as it was: every row from the oldest running
// transaction's id on read through the index, visible or dead.
const QString kSguardoPrima = QStringLiteral(
    "SELECT (SELECT string_agg(DISTINCT m.tabella, chr(9)) FROM dao_modifiche m "
    "WHERE m.xid >= pg_snapshot_xmin(?::text::pg_snapshot)::text::bigint "
    "AND NOT pg_visible_in_snapshot(m.xid::text::xid8, ?::text::pg_snapshot) AND m.sessione IS DISTINCT FROM 'x')");
// The save's check of a filing's lock as it was: the server's whole table
// of locks read, and now: the filing's key tried.
const QString kChiave = QStringLiteral("((SELECT n.oid FROM pg_namespace n WHERE n.nspname = ?)::bigint << 32) | ?::bigint");
const QString kControlloPrima = QStringLiteral(
    "SELECT EXISTS (SELECT 1 FROM pg_locks l WHERE l.pid = pg_backend_pid() AND l.locktype = 'advisory' AND l.granted "
    "AND l.objsubid = 1 AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database()) "
    "AND l.classid = (SELECT n.oid FROM pg_namespace n WHERE n.nspname = ?) AND l.objid::bigint = ?)");
const QString kControllo = QStringLiteral("SELECT pg_catalog.pg_try_advisory_xact_lock(") + kChiave + QLatin1Char(')');

// The check every three seconds of the filings a workstation holds, as it
// was (the server's whole table of locks read for this session's rows) and
// now (each one let go once and taken again: it is held twice).
const QString kVerificaPrima = QStringLiteral(
    "SELECT coalesce(pg_catalog.string_agg(l.objid::text, ','), '') FROM pg_locks l WHERE l.pid = pg_catalog.pg_backend_pid() "
    "AND l.locktype = 'advisory' AND l.granted AND l.objsubid = 1 "
    "AND l.database = (SELECT oid FROM pg_database WHERE datname = pg_catalog.current_database()) "
    "AND l.classid = (SELECT n.oid FROM pg_namespace n WHERE n.nspname = ?)");
const QString kVerifica = QStringLiteral(
    "WITH s AS (SELECT n.oid::pg_catalog.int8 AS o FROM pg_catalog.pg_namespace n WHERE n.nspname OPERATOR(pg_catalog.=) ?) "
    "SELECT coalesce(pg_catalog.string_agg(x::pg_catalog.text, ','), '') FROM s, pg_catalog.unnest(?::pg_catalog.int8[]) x "
    "WHERE CASE WHEN pg_catalog.pg_advisory_unlock((s.o OPERATOR(pg_catalog.<<) 32) OPERATOR(pg_catalog.|) x) "
    "THEN pg_catalog.pg_try_advisory_lock((s.o OPERATOR(pg_catalog.<<) 32) OPERATOR(pg_catalog.|) x) ELSE false END");

void riga(const char* testo, double con, double senza, double obiettivo) {
    const double r = senza > 0 ? con / senza : 0;
    std::printf("%s: %.3f ms against %.3f ms, ratio %.2f", testo, con, senza, r);
    if (obiettivo > 0) std::printf(" (goal <= %.2f)%s", obiettivo, r <= obiettivo ? "" : "  ABOVE GOAL");
    std::printf("\n");
    std::fflush(stdout);
    bench::TempiRaccolti::registra(testo, r, obiettivo);
}

int misura() {
    const int scritture = numero("ZELVO_BENCH_SCRITTURE", 100000), blocchi = numero("ZELVO_BENCH_BLOCCHI", 100000);
    support::FreshDatabase f(QStringLiteral("CREATE TABLE T (ID LONG CONSTRAINT PrimaryKey PRIMARY KEY, Codice TEXT(8));"
                                            "INSERT INTO T VALUES (1, 'A'); CREATE TABLE Altra (ID LONG);"
                                            "CREATE TABLE PRATICHE (IDPratica LONG, CodiceZelvo TEXT(8))"));
    dao::Database& db = f.db();
    const QString base = support::databaseOf(f.path()), schema = support::schemaOf(f.path());
    const dao::Params nome{vb::Variant(schema)};
    auto sguardo = [&] {
        dao::beginAction();
        db.openRecordset(QStringLiteral("SELECT Codice FROM T WHERE ID = 1"), dao::dbOpenSnapshot)->close();
    };
    auto sguardoPrima = [&] {
        const vb::Variant s = db.sessionValue(QStringLiteral("SELECT pg_current_snapshot()::text"));
        db.sessionValue(kSguardoPrima, {s, s});
    };
    auto scrivi = [&](int n) {
        support::asAdministrator(base, QStringLiteral("DO $$ BEGIN FOR i IN 1..%1 LOOP INSERT INTO \"%2\".altra VALUES (i); COMMIT; "
                                                      "END LOOP; END $$")
                                           .arg(n)
                                           .arg(schema));
    };

    // The change log: office writes while another role's transaction, in
    // another database, stays open; then the same look once it has ended.
    std::printf("%d office writes, each a transaction of its own...\n", scritture);
    std::fflush(stdout);
    double conTransazione = 0, primaConTransazione = 0;
    {
        support::ForeignSession lunga(QStringLiteral("postgres"));
        lunga.run(QStringLiteral("BEGIN; SELECT pg_current_xact_id()::text"));
        scrivi(scritture);
        conTransazione = mediana(sguardo);
        primaConTransazione = mediana(sguardoPrima);
        lunga.run(QStringLiteral("COMMIT"));
    }
    support::asAdministrator(base, QStringLiteral("VACUUM \"%1\".dao_modifiche").arg(schema));
    const double senza = mediana(sguardo), primaSenza = mediana(sguardoPrima);
    riga("look at the change log, another role's transaction open / ended", conTransazione, senza, 3.0);
    riga("(the look as it was, for comparison)", primaConTransazione, primaSenza, 0);

    // The save's check of a filing this session holds, without and with
    // another role's locks.
    // Held twice, as a workstation holds a filing.
    for (int volta = 0; volta < 2; ++volta)
        db.sessionValue(QStringLiteral("SELECT pg_catalog.pg_advisory_lock(") + kChiave + QLatin1Char(')'), {vb::Variant(schema), vb::Variant(7)});
    const dao::Params pratica{vb::Variant(schema), vb::Variant(7)};
    const dao::Params tenute{vb::Variant(schema), vb::Variant(QStringLiteral("{7}"))};
    const double controllo = mediana([&] { db.sessionValue(kControllo, pratica); });
    const double controlloPrima = mediana([&] { db.sessionValue(kControlloPrima, pratica); });
    const double verifica = mediana([&] { db.sessionValue(kVerifica, tenute); });
    const double verificaPrima = mediana([&] { db.sessionValue(kVerificaPrima, nome); });
    support::asAdministrator(base, QStringLiteral("GRANT CONNECT ON DATABASE \"%1\" TO zelvo_estraneo").arg(base));
    support::ForeignSession estranea(base);
    std::printf("another role takes %d advisory locks: %s\n", blocchi,
                qPrintable(estranea.run(QStringLiteral("SELECT count(pg_advisory_lock(1, g)) FROM generate_series(1, %1) g").arg(blocchi))));
    const double controlloCon = mediana([&] { db.sessionValue(kControllo, pratica); });
    const double controlloPrimaCon = mediana([&] { db.sessionValue(kControlloPrima, pratica); });
    riga("filing's lock check, another role's locks held / none", controlloCon, controllo, 2.0);
    riga("(the check as it was, for comparison)", controlloPrimaCon, controlloPrima, 0);
    const double verificaCon = mediana([&] { db.sessionValue(kVerifica, tenute); });
    const double verificaPrimaCon = mediana([&] { db.sessionValue(kVerificaPrima, nome); });
    riga("three-second check of the filings held, another role's locks held / none", verificaCon, verifica, 2.0);
    riga("(the three-second check as it was, for comparison)", verificaPrimaCon, verificaPrima, 0);
    estranea.run(QStringLiteral("SELECT pg_advisory_unlock_all()"));

    // A new filing's claim of the next free code among 256, without and
    // with another role holding the keys every claim once tried.
    QStringList codici;
    for (int i = 0; i < 256; ++i) codici << QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0'));
    int prove = 0;
    auto riserva = [&] {
        // A code of its own each time: the claims are rows.
        QStringList c;
        for (const QString& x : codici) c << x + QString::number(prove);
        ++prove;
        db.claimFirstValue(QStringLiteral("CodiceZelvo"), c, QStringLiteral("PRATICHE"), QStringLiteral("CodiceZelvo"));
    };
    const double riservaSenza = mediana(riserva);
    QStringList tutti;
    for (int p = prove; p < prove + kVolte + 2; ++p)
        for (const QString& x : codici) tutti << QLatin1Char('\'') + x + QString::number(p) + QLatin1Char('\'');
    estranea.run(QStringLiteral("SELECT count(pg_advisory_lock(n.oid::integer, hashtext('CodiceZelvo|' || upper(c)))) FROM pg_namespace n, "
                                "unnest(ARRAY[%1]) c WHERE n.nspname = '%2'")
                     .arg(tutti.join(QLatin1Char(',')), schema));
    const double riservaCon = mediana(riserva);
    riga("new filing's claim, another role holding the codes' keys / none", riservaCon, riservaSenza, 2.0);
    estranea.run(QStringLiteral("SELECT pg_advisory_unlock_all()"));

    // An open of the database (its trust check), without and with another
    // role's temporary tables (a thousand made at a time).
    const int temporanee = numero("ZELVO_BENCH_TEMPORANEE", 100000);
    auto apri = [&] {
        dao::WorkspacePtr ws = dao::dbEngine().createWorkspace(QStringLiteral("apertura"));
        ws->openDatabase(f.path(), f.connect())->close();
        ws->close();
    };
    const double apriSenza = mediana(apri);
    std::printf("another role makes %d temporary tables...\n", temporanee);
    std::fflush(stdout);
    estranea.run(QStringLiteral("DO $$ BEGIN FOR i IN 1..%1 LOOP EXECUTE format('CREATE TEMP TABLE t%s (x integer)', i); "
                                "IF i % 1000 = 0 THEN COMMIT; END IF; END LOOP; END $$")
                     .arg(temporanee));
    const double apriCon = mediana(apri);
    riga("open of the database, another role's temporary tables / none", apriCon, apriSenza, 1.3);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The throwaway server, unless one is named.
    QTemporaryDir cartella;
    const bool proprio = qEnvironmentVariableIsEmpty("ZELVO_TEST_SERVER");
    const QString script = QStringLiteral(ZELVO_SOURCE_DIR "/scripts/server-prova");
    if (proprio) {
        if (QProcess::execute(QStringLiteral("bash"), {script, QStringLiteral("start"), cartella.path()}) != 0) {
            std::fprintf(stderr, "the throwaway server did not start\n");
            return 1;
        }
        qputenv("ZELVO_TEST_SERVER", (cartella.path() + QStringLiteral("/server.ini")).toUtf8());
    }
    const int esito = misura();
    if (proprio) QProcess::execute(QStringLiteral("bash"), {script, QStringLiteral("stop"), cartella.path()});
    return esito;
}
