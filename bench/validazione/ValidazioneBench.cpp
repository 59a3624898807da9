// A whole validation of a filing (ValidazionePratica: the rule-table pass,
// the pre-checks, the cross-form pass, the report saved and the snapshot rows
// written) against the baseline: the same rule rows and the same field values
// read through the data layer alone, in the same process, on the same
// database, runs interleaved by Google Benchmark's repetitions. Prints the
// ratio of the medians (goal: within 3) and the absolute medians.
//
// The filing: ten forms (codes K0 to K9, K0 the base form), each with its rule
// set of 20 panels: panels 1 to 19 hold ten fields of the form's own row
// (mandatory, optional, free, dependent on another field, forbidden, one with
// a control expression), panel 20 two fields of five deed rows (G_ATTI). So
// 2,000 field values and 2,120 rule rows (200 of them panel rows).
//
// The database is built from the program's schema (install/db, without the
// rows of the place tables) in a temporary folder that goes with the run.

#include "core/common/Globali.h"
#include "desktop/validation/Validazione.h"
#include "platform/dao/Dao.h"
#include "platform/win/Percorsi.h"

#include "bench/TempiRaccolti.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kModuli = 10;
constexpr int kRiquadri = 20;
constexpr int kCampi = 10;
constexpr int kAtti = 5;

QString codice(int m) { return QStringLiteral("K%1").arg(m); }
QString tabella(int m) { return QStringLiteral("MODULO_K%1").arg(m); }
QString colonna(int y, int z) { return QStringLiteral("c%1_%2").arg(y).arg(z); }

struct Archivio {
    QTemporaryDir cartella;
    dao::DatabasePtr db;
    std::shared_ptr<newZelvoDll3::Pratica> pratica;

    void esegui(const QString& sql, const dao::Params& p = {}) { db->execute(sql, p, dao::dbFailOnError); }

    Archivio() {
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
        for (int m = 0; m < kModuli; ++m) {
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
        Globali& g = globali();
        g.dbZelvo = db;
        g.percorsoProgramma = cartella.path();
        pratica = std::make_shared<newZelvoDll3::Pratica>();
        pratica->Init(db, vb::Variant(1L));
        // A first validation makes the panel states of the forms, as opening
        // them in their windows would: the runs measured find them.
        Validazione::ValidazionePratica(db, pratica, cartella.filePath(QStringLiteral("EsitiValidazione")), false, nullptr);
    }
};

Archivio& archivio() {
    static Archivio a;
    return a;
}

void Validazione(benchmark::State& state) {
    Archivio& a = archivio();
    const QString cartella = a.cartella.filePath(QStringLiteral("EsitiValidazione"));
    long campi = 0;
    for (auto _ : state) {
        const auto esito = Validazione::ValidazionePratica(a.db, a.pratica, cartella, false, nullptr);
        if (esito->Esito() != newZelvoDll3::OK) state.SkipWithError("the filing does not validate");
        campi = static_cast<long>(Validazione::stato().xmlValidazione.isNull());
    }
    benchmark::DoNotOptimize(campi);
}
BENCHMARK(Validazione)->Unit(benchmark::kMillisecond);

void SoloLettura(benchmark::State& state) {
    Archivio& a = archivio();
    dao::Database& d = *a.db;
    long letti = 0;
    for (auto _ : state) {
        letti = 0;
        for (int m = 0; m < kModuli; ++m) {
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
    }
    benchmark::DoNotOptimize(letti);
}
BENCHMARK(SoloLettura)->Unit(benchmark::kMillisecond);

// The report that also keeps each benchmark's median, in milliseconds.
class Mediane : public bench::TempiRaccolti {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                mediane[r.run_name.function_name] = r.GetAdjustedRealTime();
        bench::TempiRaccolti::ReportRuns(runs);
    }
    std::map<std::string, double> mediane;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    archivio();
    Mediane raccolti;
    benchmark::RunSpecifiedBenchmarks(&raccolti);
    if (raccolti.mediane.count("Validazione") && raccolti.mediane.count("SoloLettura"))
        std::printf("Median of a whole validation of 2,000 fields: %.1f ms; of reading its rules and values: %.1f ms\n",
                    raccolti.mediane["Validazione"], raccolti.mediane["SoloLettura"]);
    const bool ok = raccolti.stampa("Whole validation / reading the rules and values alone", "Validazione", "SoloLettura", 3.0);
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
