// The road without a screen, step by step, on a copy of the built program
// folder started in this process: the import of a filing data file (the
// import library as silent mode calls it, with the panel lists it builds
// after), the whole validation, the export's data file, the two converters
// (run as the output runs them, as programs) and the checker library. Each
// step's median of several runs is printed with its ratio to the converters'
// own time (tagflat plus recmaker) on the same file. Two filings: the SDK's
// sample, and the same company with 200 deeds and 200 persons in office
// (written once from the sample by adding rows, then exported).
//
//   strada_bench [runs]

#include "checker/KZ.h"
#include "core/common/Globali.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/shell/Componenti.h"
#include "desktop/shell/OggettoPratica.h"
#include "desktop/validation/Validazione.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MsgBox.h"
#include "platform/win/Percorsi.h"
#include "tests/strada/Programma.h"

#include "bench/IngrandisciPratica.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

using bench::valore;

// The import of a data file as silent mode does it; the new filing's key.
long importa(const QString& file) {
    Globali& g = globali();
    com::ObjectPtr imp = OggettoPratica::Crea(QStringLiteral("Ventrapo3.Pratica"));
    imp->set(QStringLiteral("Schema"), vb::Variant(g.percorsoProgramma + QStringLiteral("\\lib\\u3t.xsd")));
    imp->set(QStringLiteral("Produttore"), vb::Variant(QStringLiteral("strada_bench")));
    com::Args args{Componenti::databaseComeArgomento(), vb::Variant(g.percorsoProgramma), vb::Variant(file)};
    const long id = imp->call(QStringLiteral("Importa"), args).toLong();
    Componenti::riprendiDatabase(args[0]);
    if (id < 1) {
        std::fprintf(stderr, "import failed: %s\n", imp->get(QStringLiteral("messaggioErrore")).toText().toLocal8Bit().constData());
        std::exit(1);
    }
    GestioneRiquadri::CreaListaRiquadriPratica(id, QStringLiteral("I"));
    return id;
}

std::shared_ptr<newZelvoDll3::Pratica> pratica(long id) {
    auto p = std::make_shared<newZelvoDll3::Pratica>();
    p->Init(globali().dbZelvo, vb::Variant(id));
    return p;
}

void valida(long id, const QString& cartella) {
    Validazione::ValidazionePratica(globali().dbZelvo, pratica(id), cartella, false, nullptr);
}

// The export's data file of the filing into cartella; its path.
QString esporta(long id, const QString& cartella) {
    auto p = pratica(id);
    QString rea;
    DatiDistinta operatore;
    operatore.ragioneSocialeDepositante = globali().cfgDenominazione;
    if (!XmlPratica::CreaXml(p, cartella + QLatin1Char('/'), QStringLiteral("RM"), rea, operatore, false, false, false, false)) {
        std::fprintf(stderr, "export failed\n");
        std::exit(1);
    }
    return cartella + QLatin1Char('/') + p->CodiceZelvo() + QStringLiteral(".U3T.XML");
}

void converti(const QString& programma, const QString& da, const QString& a) {
    QProcess p;
    p.start(programma, {da, a});
    if (!p.waitForFinished(600000) || p.exitCode() != 0 || !QFile::exists(a)) {
        std::fprintf(stderr, "%s failed\n", programma.toLocal8Bit().constData());
        std::exit(1);
    }
}

void controlla(const QString& u3t) {
    char messaggio[257] = {};
    const int32_t esito = DoCheckU3TFile(QFile::encodeName(u3t).constData(), messaggio, 256);
    if (esito != 0 && esito != -7) {
        std::fprintf(stderr, "check: %d %s\n", esito, messaggio);
        std::exit(1);
    }
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Misura {
    const char* nome;
    std::vector<double> ms;
};

// Runs the road runs times on the data file and prints the steps.
void percorri(const char* titolo, const QString& file, const QString& lavoro, int volte) {
    const QString lib = globali().percorsoProgramma + QStringLiteral("/LIB/");
    std::vector<Misura> passi{{"import", {}}, {"validation", {}}, {"export", {}}, {"tagflat", {}}, {"recmaker", {}}, {"check", {}}};
    QElapsedTimer t;
    auto misura = [&](size_t i, const std::function<void()>& f) {
        t.start();
        f();
        passi[i].ms.push_back(double(t.nsecsElapsed()) / 1e6);
    };
    qint64 dimensione = 0;
    for (int r = 0; r < volte; ++r) {
        const QString cartella = lavoro + QStringLiteral("/giro%1").arg(r);
        QDir().mkpath(cartella);
        long id = 0;
        QString xml;
        misura(0, [&] { id = importa(file); });
        misura(1, [&] { valida(id, cartella + QLatin1Char('/')); });
        misura(2, [&] { xml = esporta(id, cartella); });
        const QString txt = cartella + QStringLiteral("/dati.txt");
        const QString u3t = cartella + QStringLiteral("/dati.U3T");
        misura(3, [&] { converti(lib + QStringLiteral("tagflat"), xml, txt); });
        misura(4, [&] { converti(lib + QStringLiteral("recmaker"), txt, u3t); });
        misura(5, [&] { controlla(u3t); });
        dimensione = QFileInfo(xml).size();
    }
    const double convertitori = mediana(passi[3].ms) + mediana(passi[4].ms);
    std::printf("\n%s (data file %lld bytes, median of %d runs)\n", titolo, static_cast<long long>(dimensione), volte);
    std::printf("  %-12s %10s %12s\n", "step", "ms", "/converters");
    for (const Misura& m : passi) std::printf("  %-12s %10.1f %12.2f\n", m.nome, mediana(m.ms), mediana(m.ms) / convertitori);
    std::printf("  %-12s %10.1f %12.2f\n", "converters", convertitori, 1.0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int volte = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([](const QString&) {}));
    ui::setDialogService(std::make_shared<ui::SilentDialogService>([](const QString&) {}));
    auto programma = std::make_unique<strada::Programma>();
    if (!programma->avviaInProcesso()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    const QString lavoro = programma->percorso(QStringLiteral("lavoro"));
    const QString esempio = programma->percorso(QStringLiteral("sdk/esempio-S1.U3T.XML"));
    percorri("sample S1 filing (sdk/esempio-S1.U3T.XML)", esempio, lavoro + QStringLiteral("/esempio"), volte);

    // The big filing, written once.
    const long base = importa(esempio);
    bench::ingrandisci(base, 200);
    valida(base, programma->percorso(QStringLiteral("EsitiValidazione")) + QLatin1Char('/'));
    QDir().mkpath(lavoro + QStringLiteral("/grande"));
    const QString grande = esporta(base, lavoro + QStringLiteral("/grande"));
    const long atti = valore(QStringLiteral("SELECT COUNT(*) FROM G_ATTI WHERE IDMODULO_S1 = (SELECT IDModulo FROM MODULI_X_PRATICHE "
                                            "WHERE IDPratica = ? AND codiceModulo = '2')"),
                             {vb::Variant(base)});
    const long persone = valore(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'P'"),
                                {vb::Variant(base)});
    std::printf("\nbig filing: %ld deeds, %ld persons in office\n", atti, persone);
    percorri("S1 filing with 200 deeds and 200 persons in office", grande, lavoro + QStringLiteral("/grandi"), volte);
    programma.reset();
    return 0;
}
