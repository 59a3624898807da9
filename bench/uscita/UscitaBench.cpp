// The output steps of a filing against its external steps alone.
//
// The filing: the output tests' sample filing (forms S1 and RP) with 1,000
// deeds in its S1 panel 5, so 2,000 deed fields plus the panel fields.
// Output: the data file written from the validated panels (CreaXml), the two
// converters started and awaited (convertiU3T), the check and the panel view
// (produciVisuraQuadri) and the renderer on a cover text the size of the panel
// view (convertiPDF). Baseline: the same two converters, the checker library's
// two calls and the renderer run directly on the same files. Prints the ratio
// of the medians: the program's own share is what the ratio adds above 1.

#include "checker/KZ.h"
#include "core/common/Globali.h"
#include "desktop/output/ConvertitoriScarico.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/output/tests/Prove.h"
#include "platform/ui/MsgBox.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ScratchProgramFolder.h"

#include "bench/TempiRaccolti.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Each deed inserted by the constructor gives the output one more G_ATTI row to write, so this
// count sets how large the data file and the converters' input become.
constexpr int kAttiUscita = 1000;
// A drive-letter path, as the program's settings hold it. It reaches the disk only through
// win::resolvePath, once the constructor has mapped C to a temporary folder.
const QString kCartellaUscita = QStringLiteral("C:\\SPEDIX\\DATI\\PROVAXML.U3A");

// The program's state for a run without windows: database, scratch program folder, mapped C drive
// and global settings. One instance serves all the benchmarks, so files left by one are found by
// the next unless svuota() is called.
struct AmbienteUscita {
    std::unique_ptr<support::FreshDatabase> base;
    testsupport::ScratchProgramFolder programma;
    QTemporaryDir discoC;
    GlobaliDiProva g;
    int messaggi = 0;

    AmbienteUscita() {
        // The callback holds this, so the object must stay at one address for as long as the
        // service is in use; the function static in ambienteUscita() gives it that.
        ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([this](const QString& riga) {
            ++messaggi;
            std::fprintf(stderr, "%s\n", riga.toLocal8Bit().constData());
        }));
        // Has to come before the first use of locale(), which the mkpath at the end of the
        // constructor needs.
        win::setDrive(QLatin1Char('C'), discoC.path());
        QString sql = provauscita::schemaUscita();
        base = std::make_unique<support::FreshDatabase>(sql);
        base->run(QStringLiteral("DELETE FROM RIQUADRI_X_XML WHERE Modulo = 'S';\n"
                                 "DELETE FROM MODULI_X_PRATICHE WHERE IDPratica = 7 AND codiceModulo = 'S'"));
        auto ws = dao::dbEngine().workspace(0);
        // One transaction around the thousand inserts spares a commit for each row.
        ws->beginTrans();
        // Keys run from 100 to 1099. Codes cycle through A10 to A99: i = 0 gives A10, i = 89 gives
        // A99 and i = 90 gives A10 again, so codes repeat while keys do not.
        for (int i = 0; i < kAttiUscita; ++i)
            base->db().execute(QStringLiteral("INSERT INTO G_ATTI VALUES (?, 3, NULL, ?, '2024-01-10')"),
                               {vb::Variant(100 + i), vb::Variant(QStringLiteral("A%1").arg(i % 90 + 10, 2, 10, QLatin1Char('0')))},
                               dao::dbFailOnError);
        ws->commitTrans();
        const QString guide = QStringLiteral(ZELVO_TESTS_DIR "/dati/LIB");
        QDirIterator it(guide, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            QFile in(f);
            in.open(QIODevice::ReadOnly);
            // The path relative to the guide folder keeps subfolders in place under LIB.
            programma.writeFile(QStringLiteral("LIB/") + QDir(guide).relativeFilePath(f), in.readAll());
        }
        Globali& gl = *g;
        gl.dbZelvo = base->handle();
        gl.percorsoProgramma = programma.path();
        gl.nomeApplicazione = QStringLiteral("Zelvo Zodu");
        gl.versioneU3T = QStringLiteral("650");
        gl.cfgDrive = QStringLiteral("C");
        gl.cfgPCCIAA = QStringLiteral("RM");
        gl.cfgUserID = QStringLiteral("UTENTE01");
        gl.idPostazione = QStringLiteral("POSTAZIONE1");
        gl.fileINI = programma.path(QStringLiteral("LIB/zelvonew.ini"));
        // The three programs come from the built distribution, while their guide files are read
        // from the scratch folder's LIB.
        gl.percorsoTagflat = QStringLiteral(ZELVO_DIST_DIR "/LIB/tagflat");
        gl.percorsoRecmaker = QStringLiteral(ZELVO_DIST_DIR "/LIB/recmaker");
        gl.percorsoPAGEOUT = QStringLiteral(ZELVO_DIST_DIR "/LIB/pageout");
        gl.convertitoriPresenti = true;
        // Code and key must agree with the rest of the struct: uscita() opens filing 7 and expects
        // files named PROVAXML.
        gl.codicePraticaCorrente = QStringLiteral("PROVAXML");
        gl.idPraticaCorrente = 7;
        QDir().mkpath(locale(kCartellaUscita));
    }
    static QString locale(const QString& p) { return win::resolvePath(p); }
    QString file(const char* nome) const { return locale(kCartellaUscita + QLatin1Char('\\') + QString::fromLatin1(nome)); }
    // Needed before each uscita(): QFile::copy refuses to overwrite, so an old PROVAXML.txt would
    // stay and be rendered in place of the new one. Subfolders are left alone.
    void svuota() {
        QDir d(locale(kCartellaUscita));
        for (const QString& f : d.entryList(QDir::Files)) d.remove(f);
    }
    // One whole set of steps through the output.
    bool uscita() {
        // The filing is loaded afresh on each call, so its loading counts in the measured time.
        auto pratica = std::make_shared<newZelvoDll3::Pratica>();
        pratica->Init(base->handle(), vb::Variant(7));
        QString rea = QStringLiteral("123");
        if (!XmlPratica::CreaXml(pratica, kCartellaUscita + QLatin1Char('\\'), QStringLiteral("RM"), rea, DatiDistinta(), false,
                                 true, false, false))
            return false;
        QString cartella = kCartellaUscita + QLatin1Char('\\');
        QString xml = QStringLiteral("PROVAXML.U3T.XML");
        if (!ConvertitoriScarico::convertiU3T(cartella, xml)) return false;
        if (!ConvertitoriScarico::produciVisuraQuadri(kCartellaUscita + QStringLiteral("\\PROVAXML.U3T"), 1, 7)) return false;
        // Gives the renderer its input; BM_PassiEsterni later reads the same copy.
        QFile::copy(file("VISQUAD.TXT"), file("PROVAXML.txt"));
        QString testo = QStringLiteral("PROVAXML.txt");
        // convertiU3T got the folder with a closing backslash; convertiPDF is given it without
        // one.
        cartella = kCartellaUscita;
        return ConvertitoriScarico::convertiPDF(cartella, testo);
    }
};

// Built on the first call, which each benchmark makes ahead of its loop, so the set-up is not
// timed.
AmbienteUscita& ambienteUscita() {
    static AmbienteUscita a;
    return a;
}

void BM_Uscita(benchmark::State& stato) {
    AmbienteUscita& a = ambienteUscita();
    for (auto _ : stato) {
        stato.PauseTiming();
        a.svuota();
        stato.ResumeTiming();
        if (!a.uscita()) stato.SkipWithError("output step failed");
    }
}
// Wall-clock time is used because the converters and the renderer work in child processes, whose
// CPU time is not charged to this one.
BENCHMARK(BM_Uscita)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", bench::TempiRaccolti::minimo);

// The data file writer alone: the program's own step of the run.
void BM_FileDati(benchmark::State& stato) {
    // The folder is not emptied here, and loading the filing is timed together with the writing,
    // as in uscita().
    AmbienteUscita& a = ambienteUscita();
    for (auto _ : stato) {
        auto pratica = std::make_shared<newZelvoDll3::Pratica>();
        pratica->Init(a.base->handle(), vb::Variant(7));
        QString rea = QStringLiteral("123");
        if (!XmlPratica::CreaXml(pratica, kCartellaUscita + QLatin1Char('\\'), QStringLiteral("RM"), rea, DatiDistinta(), false,
                                 true, false, false))
            stato.SkipWithError("data file not written");
    }
}
BENCHMARK(BM_FileDati)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", bench::TempiRaccolti::minimo);

// The external steps alone, on files the output wrote once.
void BM_PassiEsterni(benchmark::State& stato) {
    AmbienteUscita& a = ambienteUscita();
    a.svuota();
    // One untimed pass leaves the data file and PROVAXML.txt that the loop below reads.
    if (!a.uscita()) {
        stato.SkipWithError("output step failed");
        return;
    }
    const Globali& g = *a.g;
    // ESTERNO.U3T keeps the baseline's result apart from the PROVAXML.U3T made by the output.
    const QString xml = a.file("PROVAXML.U3T.XML"), txt = a.file("PROVAXML.tag"), u3t = a.file("ESTERNO.U3T");
    const QByteArray cartella = QFile::encodeName(AmbienteUscita::locale(kCartellaUscita));
    const QByteArray guide = QFile::encodeName(AmbienteUscita::locale(g.percorsoProgramma + QStringLiteral("\\LIB")));
    for (auto _ : stato) {
        // execute() returns when the program has ended, so recmaker finds the tagflat result
        // complete.
        QProcess::execute(win::resolvePath(g.percorsoTagflat), {xml, txt});
        QProcess::execute(win::resolvePath(g.percorsoRecmaker), {txt, u3t});
        // One byte more than the length passed, leaving room for the closing zero.
        char messaggio[257] = {};
        DoCheckU3TFile(QFile::encodeName(u3t).constData(), messaggio, 256);
        DoCalcVisQuad("ESTERNO.U3T", cartella.constData(), guide.constData(), 25, 1, 1, "2O");
        // A QProcess object, since the renderer is given a working folder, which the execute()
        // call used above does not take. The wait of -1 has no time limit.
        QProcess p;
        p.setWorkingDirectory(QString::fromLocal8Bit(cartella));
        p.start(win::resolvePath(g.percorsoPAGEOUT), {a.file("PROVAXML.txt")});
        p.waitForFinished(-1);
    }
}
BENCHMARK(BM_PassiEsterni)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", bench::TempiRaccolti::minimo);

}  // namespace

int main(int argc, char** argv) {
    // Created before the first ambienteUscita() call, so the Qt application object exists when
    // processes are started.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::TempiRaccolti r;
    benchmark::RunSpecifiedBenchmarks(&r);
    // Normally the instance the benchmarks used; if a filter ran none of them, it is built here.
    const AmbienteUscita& a = ambienteUscita();
    QFile xml(a.file("PROVAXML.U3T.XML"));
    std::printf("Data file %lld bytes, %d messages during the runs\n", static_cast<long long>(xml.size()), a.messaggi);
    // With medians of 120 ms and 100 ms the ratio is 1.2: the program adds a fifth to the external
    // steps.
    r.stampa("Output steps / external steps alone", "BM_Uscita", "BM_PassiEsterni", 0);
    // The writer runs no external step, so this ratio is a plain share: 5 ms against 100 ms gives
    // 0.05, with no 1 to subtract.
    r.stampa("Data file writer / external steps alone", "BM_FileDati", "BM_PassiEsterni", 0);
    benchmark::Shutdown();
    return 0;
}
