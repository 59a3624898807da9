// A whole validation of a filing (ValidazionePratica: the rule-table pass,
// the pre-checks, the cross-form pass, the report saved and the snapshot rows
// written) against the baseline: the same rule rows and the same field values
// read through the data layer alone, in the same process, on the same
// database. Prints the ratio (goal: within 1.7), the absolute medians, and
// how the validation grows from the filing of 2,000 fields to one ten times
// its size (goal: time within 1.2 times the growth of the data).
//
// Three validations are timed: of an unchanged filing (its report and
// snapshot rows already as the run would write them, so left in place); the
// one a user runs after a change (a field committed before each run, outside
// the timed block: the report is saved again); and the first of the day
// after a change (no report, the snapshot rows of another day: both
// written). Each has the goal of 1.7. The baseline of each goes through
// the same steps before its runs, committed alike (its reads find the disk
// and the database as the validation does).
//
// The ratio is measured in pairs (ValidazioneControLettura): a block of
// validations, then a block of the baseline's reads, each block timed after
// one run of its own that is not (so each finds its caches as a run of its
// own would); the ratio of each pair of blocks is kept and the median of them
// is the figure. Blocks next to each other share the machine's pace, so a
// change in it (this is often a virtual machine) moves both sides alike. The
// growth is measured the same way (Crescita): one run on the filing ten
// times the size against ten on the smaller one. The figures from the
// separate benchmarks' medians follow, for information.
//
// The filings: ten forms (codes K0 to K9, K0 the base form), and a hundred
// (K0 to T9), each form with its rule set of 20 panels: panels 1 to 19 hold
// ten fields of the form's own row (mandatory, optional, free, dependent on
// another field, forbidden, one with a control expression), panel 20 two
// fields of five deed rows (G_ATTI). So 2,000 field values and 2,120 rule
// rows (200 of them panel rows) for ten forms, 20,000 and 21,200 for a
// hundred: the rule tables grow with the filing, as a database that holds
// ten times the forms would.
//
// The baseline is a floor: it reads what the validation reads but builds no
// report, evaluates no rule and writes nothing, so it flatters nothing.
//
// Each filing has its own database, built from the program's schema
// (install/db, without the rows of the place tables) in a temporary folder
// that goes with the run.

#include "core/common/Globali.h"
#include "core/data/TabelleRiferimento.h"
#include "desktop/validation/Validazione.h"
#include "platform/dao/Dao.h"
#include "platform/win/Percorsi.h"
#include "tests/support/FreshDatabase.h"

#include "bench/InCoppia.h"
#include "bench/TempiRaccolti.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kRiquadri = 20;
constexpr int kCampi = 10;
constexpr int kAtti = 5;
// The forms of the two filings.
constexpr int kModuliPiccola = 10, kModuliGrande = 100;

// Two characters, as the catalogue's codes are: K0 to K9, L0 to L9, ...
QString codice(int m) { return QString(QChar(u'K' + m / 10)) + QString::number(m % 10); }
QString tabella(int m) { return QStringLiteral("MODULO_K%1").arg(m); }
QString colonna(int y, int z) { return QStringLiteral("c%1_%2").arg(y).arg(z); }

struct Archivio {
    QTemporaryDir cartella;
    dao::DatabasePtr db;
    std::shared_ptr<newZelvoDll3::Pratica> pratica;
    int moduli;

    void esegui(const QString& sql, const dao::Params& p = {}) { db->execute(sql, p, dao::dbFailOnError); }

    // The program-wide values of a run on this database.
    void usa() {
        win::setProgramFolder(cartella.path());
        Globali& g = globali();
        g.dbZelvo = db;
        g.percorsoProgramma = cartella.path();
    }

    explicit Archivio(int n) : moduli(n) {
        // As the program opens its database.
        dati::dichiaraTabelleRiferimento();
        QDir(cartella.path()).mkpath(QStringLiteral("EsitiValidazione"));
        win::setProgramFolder(cartella.path());
        db = dao::createDatabase(cartella.filePath(QStringLiteral("zelvo.mdb")), QStringLiteral(";pwd=bench"));
        auto ws = dao::dbEngine().workspace(0);
        ws->beginTrans();
        static const QRegularExpression luoghi(
            QStringLiteral("^\\s*(INSERT\\s+INTO\\s+(TABELLA_COM\\w*|TABELLA_STA|TABELLA_PRV)\\b|BEGIN\\b|COMMIT\\b|END\\b)"),
            QRegularExpression::CaseInsensitiveOption);
        const QDir schema(QStringLiteral(ZELVO_SOURCE_DIR "/install/db"));
        for (const QString& nome : schema.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile f(schema.filePath(nome));
            f.open(QIODevice::ReadOnly);
            for (const QString& s : dao::splitStatements(QString::fromUtf8(f.readAll())))
                if (!luoghi.match(s).hasMatch()) db->execute(s, dao::dbFailOnError);
        }
        esegui(QStringLiteral("ALTER TABLE G_ATTI ADD COLUMN Descrizione TEXT(50)"));
        esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, FormaGiuridica) VALUES (1, 'BENCH001', 20, 'SR')"));
        for (int m = 0; m < moduli; ++m) {
            QStringList colonne{QStringLiteral("IDMODULO_K%1 LONG NOT NULL PRIMARY KEY").arg(m)};
            for (int y = 1; y < kRiquadri; ++y)
                for (int z = 1; z <= kCampi; ++z) colonne << colonna(y, z * 10) + QStringLiteral(" TEXT(20)");
            esegui(QStringLiteral("CREATE TABLE ") + tabella(m) + QStringLiteral(" (") + colonne.join(QStringLiteral(", ")) +
                   QLatin1Char(')'));
            esegui(QStringLiteral("ALTER TABLE G_ATTI ADD COLUMN IDMODULO_K%1 LONG").arg(m));
            esegui(QStringLiteral("INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, "
                                  "ordinamento, moduloBase) VALUES (?, ?, 'Modulo di prova', ?, ?, ?, False)"),
                   {codice(m), codice(m), tabella(m), QStringLiteral("IDMODULO_K%1").arg(m), vb::Variant(200 + m)});
            esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
                                  "codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES (1, ?, 1, 0, 0, ?, ?, 0, ?)"),
                   {vb::Variant(m + 1), codice(m), vb::Variant(m == 0), vb::Variant(m + 1)});
            const QString regole = QStringLiteral("B%1").arg(m);
            esegui(QStringLiteral("INSERT INTO Ctr_Master (CodiceModulo, TipoModulo, CodiceModuloPadre, CodiceControllo) VALUES (?, 0, 'K0', ?)"),
                   {m == 0 ? QStringLiteral("0") : codice(m), regole});
            auto regola = [&](int y, int z, const QString& t, const QString& c, const QString& azione, const QString& azioneC = {},
                              const QString& controllo = {}) {
                esegui(QStringLiteral("INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_Z, Tabella, nomeCampo, "
                                      "AzioneControllo, AzioneC, controlloValore, Descrizione_Campo, orderKey) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {regole, codice(m), vb::Variant(y), vb::Variant(z), t, c, azione, azioneC.isEmpty() ? vb::Variant::null() : vb::Variant(azioneC),
                        controllo.isEmpty() ? vb::Variant::null() : vb::Variant(controllo), QStringLiteral("Campo %1-%2").arg(y).arg(z),
                        vb::Variant(y)});
            };
            QStringList valori;
            dao::Params riga{vb::Variant(1)};
            for (int y = 1; y <= kRiquadri; ++y) {
                regola(y, 0, QString(), QStringLiteral("%1 / RIQUADRO %1").arg(y), QStringLiteral("O"));
                esegui(QStringLiteral("INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES (?, ?, '010', 'X', 'X')"),
                       {codice(m), QStringLiteral("%1").arg(y, 2, 10, QLatin1Char('0'))});
                if (y == kRiquadri) {
                    regola(y, 10, QStringLiteral("G_ATTI"), QStringLiteral("codiceAtto"), QStringLiteral("O"));
                    regola(y, 20, QStringLiteral("G_ATTI"), QStringLiteral("Descrizione"), QStringLiteral("F"));
                    continue;
                }
                for (int z = 10; z <= kCampi * 10; z += 10) {
                    const QString c = colonna(y, z);
                    switch (z) {
                    case 40: regola(y, z, tabella(m), c, QStringLiteral("C"), codice(m).prepend(QStringLiteral("O*")) + QStringLiteral("*%1*10*NOTNULL").arg(y)); break;
                    case 50: regola(y, z, tabella(m), c, QStringLiteral("F"), {}, QStringLiteral("CampoNumerico()")); break;
                    case 90: regola(y, z, tabella(m), c, QStringLiteral("V")); break;
                    case 30: regola(y, z, tabella(m), c, QStringLiteral("D")); break;
                    default: regola(y, z, tabella(m), c, z % 20 ? QStringLiteral("O") : QStringLiteral("F"));
                    }
                    valori << c;
                    riga << (z == 90 ? vb::Variant::null() : z == 50 ? vb::Variant(QStringLiteral("123")) : vb::Variant(QStringLiteral("VALORE %1").arg(y)));
                }
            }
            esegui(QStringLiteral("INSERT INTO ") + tabella(m) + QStringLiteral(" (IDMODULO_K%1, ").arg(m) + valori.join(QStringLiteral(", ")) +
                       QStringLiteral(") VALUES (") + QStringList(valori.size() + 1, QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')'),
                   riga);
            for (int a = 0; a < kAtti; ++a)
                esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_K%1, codiceAtto, Descrizione) VALUES (?, 1, 'A%2', 'ATTO')").arg(m).arg(a),
                       {vb::Variant(m * 100 + a + 1)});
        }
        ws->commitTrans();
        // A server run (ZELVO_TEST_SERVER): the database moves to the server.
        if (support::serverMode()) {
            const QString path = db->name();
            db->close();
            support::moveToServer(path, QStringLiteral("bench"));
            db = dao::openDatabase(path, QStringLiteral(";pwd=bench"));
        }
        usa();
        pratica = std::make_shared<newZelvoDll3::Pratica>();
        const long long primaApertura = dao::serverStatements();
        pratica->Init(db, vb::Variant(1L));
        if (support::serverMode())
            std::printf("server statements to open the filing of %d forms: %lld\n", n, dao::serverStatements() - primaApertura);
        // A first validation makes the panel states of the forms, as opening
        // them in their windows would: the runs measured find them.
        Validazione::ValidazionePratica(db, pratica, cartella.filePath(QStringLiteral("EsitiValidazione")), false, nullptr);
        if (support::serverMode()) {
            const long long prima = dao::serverStatements();
            Validazione::ValidazionePratica(db, pratica, cartella.filePath(QStringLiteral("EsitiValidazione")), false, nullptr);
            std::printf("server statements of a whole validation of %d forms: %lld\n", n, dao::serverStatements() - prima);
        }
    }
};

// The database of the filing of n forms (10 or 100), made on first use.
Archivio& archivio(int n) {
    static Archivio piccola(kModuliPiccola), grande(kModuliGrande);
    Archivio& a = n == kModuliPiccola ? piccola : grande;
    a.usa();
    return a;
}

// One whole validation of a's filing; false when it does not validate.
bool valida(Archivio& a) {
    const auto esito = Validazione::ValidazionePratica(a.db, a.pratica, a.cartella.filePath(QStringLiteral("EsitiValidazione")),
                                                       false, nullptr);
    benchmark::DoNotOptimize(Validazione::stato().xmlValidazione.isNull());
    return esito->Esito() == newZelvoDll3::OK;
}

// The baseline once: the rule rows and the field values of a's filing read.
void leggi(Archivio& a) {
    dao::Database& d = *a.db;
    long letti = 0;
    for (int m = 0; m < a.moduli; ++m) {
        // Every column of every rule row, then the value of each element's column.
        auto regole = d.openRecordset(QStringLiteral("SELECT * FROM Ctr_Detail WHERE CodiceControllo = ? ORDER BY Orderkey, Coord_Z"),
                                      {QStringLiteral("B%1").arg(m)}, dao::dbOpenSnapshot);
        struct Letta {
            QString tabella, campo;
            long z;
        };
        std::vector<Letta> lette;
        const int colonne = regole->fields().count();
        for (; !regole->eof(); regole->moveNext()) {
            for (int c = 0; c < colonne; ++c) letti += regole->fields(c).value().toText().size();
            lette.push_back({regole->value(QStringLiteral("Tabella")).toText(), regole->value(QStringLiteral("nomeCampo")).toText(),
                             regole->value(QStringLiteral("Coord_Z")).toLong()});
        }
        auto riga = d.openRecordset(QStringLiteral("SELECT * FROM ") + tabella(m) + QStringLiteral(" WHERE IDMODULO_K%1 = 1").arg(m),
                                    dao::dbOpenSnapshot);
        auto atti = d.openRecordset(QStringLiteral("SELECT * FROM G_ATTI WHERE IDMODULO_K%1 = 1 ORDER BY IDAtto").arg(m),
                                    dao::dbOpenSnapshot);
        for (const Letta& r : lette) {
            if (r.z == 0) continue;
            if (r.tabella == QLatin1String("G_ATTI")) {
                for (atti->moveFirst(); !atti->eof(); atti->moveNext()) letti += atti->fields(r.campo).value().toText().size();
            } else {
                letti += riga->fields(r.campo).value().toText().size();
            }
        }
    }
    benchmark::DoNotOptimize(letti);
}

void Validazione(benchmark::State& state) {
    Archivio& a = archivio(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!valida(a)) state.SkipWithError("the filing does not validate");
}
BENCHMARK(Validazione)->Arg(kModuliPiccola)->Arg(kModuliGrande)->Unit(benchmark::kMillisecond);

void SoloLettura(benchmark::State& state) {
    Archivio& a = archivio(static_cast<int>(state.range(0)));
    for (auto _ : state) leggi(a);
}
BENCHMARK(SoloLettura)->Arg(kModuliPiccola)->Arg(kModuliGrande)->Unit(benchmark::kMillisecond);

using bench::inCoppia;
using bench::Lato;

Lato validazioni(int n, int volte) {
    Archivio* a = &archivio(n);
    return {[a] { a->usa(); },
            [a, n] {
                if (!valida(*a)) std::fprintf(stderr, "the filing of %d forms does not validate\n", n);
            },
            volte};
}
// The validation a user runs after a change: before each run, untimed, a
// field of the base form changed and committed, as a form's save leaves it
// (the report then differs, and is saved again).
Lato validazioniDopoModifica(int n, int volte) {
    Lato l = validazioni(n, volte);
    Archivio* a = &archivio(n);
    auto volta = std::make_shared<int>(0);
    l.dopo = [a, volta] {
        auto ws = dao::dbEngine().workspace(0);
        ws->beginTrans();
        a->esegui(QStringLiteral("UPDATE MODULO_K0 SET c1_10 = ? WHERE IDMODULO_K0 = 1"),
                  {QStringLiteral("VALORE %1").arg(++*volta)});
        ws->commitTrans();
    };
    return l;
}
// The first validation of the day after a change: before each run, untimed,
// the change, and neither the report nor the snapshot rows of the day (those
// of another day left in their place, as the day before leaves them).
Lato primeValidazioni(int n, int volte) {
    Lato l = validazioniDopoModifica(n, volte);
    Archivio* a = &archivio(n);
    l.dopo = [a, modifica = l.dopo] {
        modifica();
        const QDir esiti(a->cartella.filePath(QStringLiteral("EsitiValidazione")));
        for (const QString& f : esiti.entryList({QStringLiteral("*.xml")}, QDir::Files)) QFile::remove(esiti.filePath(f));
        auto ws = dao::dbEngine().workspace(0);
        ws->beginTrans();
        a->esegui(QStringLiteral("UPDATE riquadri_X_Xml SET DataSalvataggio = '20000101' WHERE IDPratica = 1"));
        a->esegui(QStringLiteral("UPDATE RIQUADRI_X_PRATICA SET DataSalvataggio = '20000101' WHERE IDPratica = 1"));
        ws->commitTrans();
    };
    return l;
}
Lato letture(int n, int volte) {
    Archivio* a = &archivio(n);
    return {[a] { a->usa(); }, [a] { leggi(*a); }, volte};
}

// The baseline after the same change: the same rows and values read, the
// changed one among them.
Lato lettureDopoModifica(int n, int volte) {
    Lato l = letture(n, volte);
    l.dopo = validazioniDopoModifica(n, volte).dopo;
    return l;
}

// The baseline before the first validation of the day: the same change, the
// report removed and the snapshot rows of another day, committed alike.
Lato letturePrime(int n, int volte) {
    Lato l = letture(n, volte);
    l.dopo = primeValidazioni(n, volte).dopo;
    return l;
}

// Blocks of state.range(1) validations against as many reads of the filing of
// state.range(0) forms.
void ValidazioneControLettura(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), volte = static_cast<int>(state.range(1));
    switch (state.range(2)) {
    case 0: inCoppia(state, "rapporto/" + std::to_string(n), validazioni(n, volte), letture(n, volte)); break;
    case 1: inCoppia(state, "dopoModifica/" + std::to_string(n), validazioniDopoModifica(n, volte), lettureDopoModifica(n, volte)); break;
    default: inCoppia(state, "prima/" + std::to_string(n), primeValidazioni(n, volte), letturePrime(n, volte));
    }
}
// Blocks of about 0.1 s of validation; some 20 pairs of them, in one run.
// The third argument: an unchanged filing (0), after a change (1), the
// first of the day after a change (2).
BENCHMARK(ValidazioneControLettura)
    ->Args({kModuliPiccola, 10, 0})
    ->Args({kModuliPiccola, 10, 1})
    ->Args({kModuliPiccola, 10, 2})
    ->Args({kModuliGrande, 1, 0})
    ->Args({kModuliGrande, 1, 1})
    ->Args({kModuliGrande, 1, 2})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->Repetitions(1);

// The growth per unit of data: one run on the filing ten times the size
// against ten on the smaller one, for the validation and for the reads.
void Crescita(benchmark::State& state) {
    if (state.range(0) == 0)
        inCoppia(state, "crescita/validazione", validazioni(kModuliGrande, 1), validazioni(kModuliPiccola, 10));
    else if (state.range(0) == 2)
        inCoppia(state, "crescita/dopoModifica", validazioniDopoModifica(kModuliGrande, 1), validazioniDopoModifica(kModuliPiccola, 10));
    else
        inCoppia(state, "crescita/lettura", letture(kModuliGrande, 1), letture(kModuliPiccola, 10));
}
BENCHMARK(Crescita)->Arg(0)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0)->Repetitions(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    archivio(kModuliPiccola);
    archivio(kModuliGrande);
    bench::TempiRaccolti raccolti;
    benchmark::RunSpecifiedBenchmarks(&raccolti);
    const std::string v10 = "Validazione/10", v100 = "Validazione/100", l10 = "SoloLettura/10", l100 = "SoloLettura/100";
    for (const auto& [v, l, campi] : {std::tuple{v10, l10, "2,000"}, std::tuple{v100, l100, "20,000"}})
        if (raccolti.ha(v) && raccolti.ha(l))
            std::printf("Median of a whole validation of %s fields: %.1f ms; of reading its rules and values: %.1f ms\n", campi,
                        raccolti.tempo(v), raccolti.tempo(l));
    bool ok = raccolti.stampaInCoppia("Whole validation / reading the rules and values alone, 2,000 fields", "rapporto/10", v10, l10, 1.7);
    ok = raccolti.stampaInCoppia("Whole validation / reading the rules and values alone, 20,000 fields", "rapporto/100", v100, l100, 1.7) && ok;
    ok = raccolti.stampaInCoppia("Whole validation after a change / reading, 2,000 fields", "dopoModifica/10", "", "", 1.7) && ok;
    ok = raccolti.stampaInCoppia("First validation of the day after a change / reading, 2,000 fields", "prima/10", "", "", 1.7) && ok;
    ok = raccolti.stampaInCoppia("Whole validation after a change / reading, 20,000 fields", "dopoModifica/100", "", "", 1.7) && ok;
    ok = raccolti.stampaInCoppia("First validation of the day after a change / reading, 20,000 fields", "prima/100", "", "", 1.7) && ok;
    ok = raccolti.stampaInCoppia("Whole validation, 20,000 fields against 2,000, per unit of data", "crescita/validazione", v100, v10, 1.2, 10.0) && ok;
    ok = raccolti.stampaInCoppia("Whole validation after a change, 20,000 fields against 2,000, per unit of data", "crescita/dopoModifica",
                                 "", "", 1.2, 10.0) && ok;
    raccolti.stampaInCoppia("Reading the rules and values alone, 20,000 fields against 2,000, per unit of data", "crescita/lettura", l100, l10, 0, 10.0);
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
