// The index of filings on 10,000 filings: the full load of its grid
// (CaricaGriglia: the query, the state words, colours and marks, 10,000 grid
// rows) against the same query run through dao-shell, which reads and prints
// the same rows. Goal: the index within 2x of dao-shell.

#include "desktop/common/Globali.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/Edizione.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/frm_1_Indice.h"
#include "platform/ui/MsgBox.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "bench/TempiRaccolti.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <set>

namespace {

constexpr int kPratiche = 10000;

struct Ambiente {
    QTemporaryDir cartella;
    QString database;
    QString password;
    MDIFrm* principale = nullptr;
};

void copia(const QString& da, const QString& a) {
    QDir().mkpath(QFileInfo(a).absolutePath());
    QFile::copy(da, a);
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
        const char* moduli[] = {"2", "4", "B", "P"};
        const char* forme[] = {"SR", "SP", "SN", "SA"};
        const int stati[] = {20, 30, 40, 70, 100, 110};
        dao::dbEngine().workspace(0)->beginTrans();
        for (int id = 1; id <= kPratiche; ++id) {
            db->execute(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, "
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
            db->execute(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, "
                                       "DescrizioneModulo) VALUES (?, 1, ?, ?, True, 'MODULO BASE')"),
                        {vb::Variant(id), vb::Variant(id), vb::Variant(QString::fromLatin1(moduli[id % 4]))}, dao::dbFailOnError);
        }
        dao::dbEngine().workspace(0)->commitTrans();
        db->close();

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

void BM_IndiceCaricaGriglia(benchmark::State& state) {
    frm_1_Indice& indice = ambiente().principale->indice();
    for (auto _ : state) {
        dao::RecordsetPtr rs = globali().dbZelvo->openRecordset(query(), dao::dbOpenSnapshot);
        indice.CaricaGriglia(rs);
        if (indice.Grid->rows() != kPratiche + 1) state.SkipWithError("the grid does not hold every filing");
    }
    state.SetItemsProcessed(state.iterations() * kPratiche);
}

void BM_DaoShellStessaQuery(benchmark::State& state) {
    Ambiente& e = ambiente();
    const QString sql = query();
    for (auto _ : state) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZELVO_DB_PASSWORD"), e.password);
        p.setProcessEnvironment(env);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral(DAO_SHELL), {QStringLiteral("-r"), QStringLiteral("-n"), e.database, sql});
        if (!p.waitForFinished(120000) || p.exitCode() != 0) state.SkipWithError("dao-shell failed");
    }
    state.SetItemsProcessed(state.iterations() * kPratiche);
}

BENCHMARK(BM_DaoShellStessaQuery)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IndiceCaricaGriglia)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::TempiRaccolti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    r.stampa("BM_IndiceCaricaGriglia / BM_DaoShellStessaQuery", "BM_IndiceCaricaGriglia", "BM_DaoShellStessaQuery", 2);
    benchmark::Shutdown();
    std::cout.flush();
    std::fflush(stdout);
    std::_Exit(0);  // the windows and the database go with the process
}
