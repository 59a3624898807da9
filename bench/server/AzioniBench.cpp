// Actions of a user on one filing, timed, and on a server database counted
// in the round trips they send: opening the filing from the index into its
// workbench, saving its base form (the S1 window, the seat's street changed
// and "Salva" pressed), the whole validation the output runs before it
// produces the filing, and the import of the SDK's sample filing as the
// silent mode calls the import library (on the archive as the actions left
// it, and again on an archive of 10,000 filings). On a server the time of
// one round trip of the link is measured too (a statement that reads
// nothing). The program runs in this process, with its windows offscreen,
// on a copy of the built program folder; with ZELVO_TEST_SERVER its
// database is moved to that server first, as the road tests run there. Each
// action is repeated (ZELVO_BENCH_RIPETIZIONI, 7 by default) and its median
// printed.
//
// What a user meets first is measured too, each time in a fresh process on
// that program folder: the start of the program, the index first shown, the
// first open of the filing from it, the first open of its base form, its
// first save and the next and its closing, the validation started from the workbench
// ("Valida pratica") and the closing, every round trip of the process in one
// of them (what none holds is printed); and silent runs, each the whole
// process (newZelvo /s): the sample request's import alone, a request of no
// action, and the import of 200 deeds and persons (also beyond the empty one).
// With ZELVO_BENCH_CONTAGIRI naming the count file of contagiri, the relay
// that counts round trips beside the server, every count is the server's;
// else the data layer's own. bench/server/rete.sh runs it on the local file
// and on a server behind delayed links.

#include "automation/model/Pratica.h"
#include "bench/EsportaPratica.h"
#include "bench/IngrandisciPratica.h"
#include "core/common/Globali.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/Validazione.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/forms/s1/frm_11_ModuloS1.h"
#include "desktop/shell/Componenti.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/OggettoPratica.h"
#include "desktop/shell/frm_1_Indice.h"
#include "platform/dao/Dao.h"
#include "tests/strada/Banco.h"
#include "tests/strada/Programma.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/UiTest.h"

#include "platform/win/Percorsi.h"
#include "platform/xml/Document.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

struct Misura {
    std::vector<double> tempi;
    std::vector<long long> istruzioni;
};

// The import as the silent mode calls it; the new filing's key.
long importa(const QString& file) {
    Globali& g = globali();
    com::ObjectPtr imp = OggettoPratica::Crea(QStringLiteral("Ventrapo3.Pratica"));
    imp->set(QStringLiteral("Schema"), vb::Variant(g.percorsoProgramma + QStringLiteral("\\lib\\u3t.xsd")));
    imp->set(QStringLiteral("Produttore"), vb::Variant(QStringLiteral("bench_azioni")));
    com::Args args{Componenti::databaseComeArgomento(), vb::Variant(g.percorsoProgramma), vb::Variant(file)};
    const long id = imp->call(QStringLiteral("Importa"), args).toLong();
    Componenti::riprendiDatabase(args[0]);
    EXPECT_GE(id, 1) << imp->get(QStringLiteral("messaggioErrore")).toText().toStdString();
    return id;
}

// The archive brought to n filings: filings of past years (their codes
// those of other days), added in one transaction.
void archivioDi(int n) {
    dao::Database& db = *globali().dbZelvo;
    auto conta = db.openRecordset(QStringLiteral("SELECT COUNT(*), MAX(IDPratica) FROM PRATICHE"), dao::dbOpenSnapshot);
    const int presenti = conta->fields(0).value().toLong();
    long id = conta->fields(1).value().isNull() ? 0 : conta->fields(1).value().toLong();
    conta->close();
    auto ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    db.holdInserts(true);
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = 0"), dao::dbOpenDynaset);
    static const char* forme[] = {"SR", "SP", "SN", "SA"};
    for (int i = presenti; i < n; ++i) {
        ++id;
        rs->addNew();
        rs->setValue(QStringLiteral("IDPratica"), vb::Variant(static_cast<int32_t>(id)));
        rs->setValue(QStringLiteral("CodiceZelvo"), vb::Variant(QStringLiteral("A%1").arg(id, 7, 10, QLatin1Char('0'))));
        rs->setValue(QStringLiteral("Stato"), vb::Variant::integer(20));
        rs->setValue(QStringLiteral("ImpresaSoggetto"), vb::Variant(QStringLiteral("IMPRESA DI ARCHIVIO %1 S.R.L.").arg(id)));
        rs->setValue(QStringLiteral("FormaGiuridica"), vb::Variant(QString::fromLatin1(forme[id % 4])));
        rs->setValue(QStringLiteral("PartitaIVA_CF"), vb::Variant(QStringLiteral("%1").arg(id, 11, 10, QLatin1Char('0'))));
        rs->setValue(QStringLiteral("DataCreazione"), vb::Variant(QDate(2015 + id % 6, 1 + id % 12, 1 + id % 28)));
        rs->update();
    }
    rs->close();
    db.holdInserts(false);
    ws->commitTrans();
}

// The data file of a filing of 200 deeds and persons in office (the sample
// imported and made larger, then exported into cartella, as the import
// benchmark makes it); "" on a failure.
QString fileDi200(const QString& esempio, const QString& cartella) {
    const long id = importa(esempio);
    if (id < 1) return QString();
    bench::ingrandisci(id, 200);
    return bench::esportaPratica(id, cartella);
}

// The round trips the server has answered so far, as contagiri counts them
// beside it; -1 without it.
long long giriAlServer() {
    static const QString file = qEnvironmentVariable("ZELVO_BENCH_CONTAGIRI");
    if (file.isEmpty()) return -1;
    QFile f(file);
    quint64 n = 0;
    if (!f.open(QIODevice::ReadOnly) || f.read(reinterpret_cast<char*>(&n), sizeof n) != sizeof n) return -1;
    return static_cast<long long>(n);
}

// The round trips so far: the server's count, else the data layer's.
long long giriOra() {
    const long long s = giriAlServer();
    return s >= 0 ? s : dao::serverStatements();
}

int ripetizioni() {
    const int n = qEnvironmentVariableIntValue("ZELVO_BENCH_RIPETIZIONI");
    return n > 0 ? n : 7;
}

// A time in ms with a point for its decimals, whatever the locale.
std::string inMs(double ms) { return QByteArray::number(ms, 'f', 2).toStdString(); }

template <class T>
T mediana(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? T{} : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

class Azioni : public uitest::UiTest {
protected:
    void TearDown() override {
        programma.reset();
        UiTest::TearDown();
    }

    // Runs the action once, timed and counted, under its name.
    void misura(const std::string& nome, const std::function<void()>& azione) {
        const long long prima = giriOra();
        // With the data layer's round trips shown (ZELVO_PG_GIRI), where each action starts.
        if (qEnvironmentVariableIsSet("ZELVO_PG_GIRI")) std::fprintf(stderr, "=== %s\n", nome.c_str());
        QElapsedTimer t;
        t.start();
        azione();
        // What the action left queued (posted events, timers due now) is
        // part of it: the user waits for it too.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        misure[nome].tempi.push_back(ms);
        misure[nome].istruzioni.push_back(giriOra() - prima);
    }

    // The program started here on a copy of the program folder, with the
    // measured filing: its key, 0 on a failure.
    long programmaConPratica() {
        programma = std::make_unique<strada::Programma>();
        if (!programma->avviaInProcesso()) {
            ADD_FAILURE() << "the program did not start";
            return 0;
        }
        return praticaMisurata();
    }

    // The measured filing, made through the new-filing wizard in the program
    // started here, the panels of its seat ticked and its seat saved once;
    // its workbench closed. Its key, 0 on a failure.
    long praticaMisurata() {
        const strada::Impresa impresa{QStringLiteral("IMPRESA MISURATA"), QStringLiteral("01234567897"), QStringLiteral("SR"),
                                      QStringLiteral("RM"), QString()};
        strada::nuovaPratica(*dialogs, 1, 1, QStringLiteral("S1"), QString(),
                             [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
        frm_4_GruppoModelliPratiche* banco = bancoDiLavoroAperto();
        EXPECT_NE(banco, nullptr) << "the new filing opens in its workbench";
        if (!banco) return 0;
        const long id = globali().idPraticaCorrente;
        strada::seleziona(*banco, QStringLiteral("B"));
        for (int r : {5, 8, 10, 66}) strada::spunta(*banco, r);
        auto* s1 = strada::apriModulo<frm_11_ModuloS1>(*banco, QStringLiteral("S1"), QStringLiteral("frm_11_ModuloS1"));
        EXPECT_NE(s1, nullptr);
        if (!s1) return 0;
        s1->SSTab1->setTab(2);
        s1->txtPrv(0).setText(QStringLiteral("RM"));
        s1->txt(42).setText(QStringLiteral("ROMA"));
        s1->txt(7).setText(QStringLiteral("00184"));
        s1->txt(8).setText(QStringLiteral("VIA NAZIONALE"));
        s1->txt(9).setText(QStringLiteral("10"));
        s1->cmd_Salva->setValue(true);
        EXPECT_FALSE(s1->datiModificati) << "the first save";
        s1->cmd_Chiudi->setValue(true);
        banco->cmdChiudi->setValue(true);
        EXPECT_EQ(bancoDiLavoroAperto(), nullptr);
        return HasFailure() ? 0 : id;
    }

    // The filing's workbench opened from the index, timed and counted as
    // nome; nullptr on a failure.
    // With nomeIndice, the index's showing is timed and counted as that.
    frm_4_GruppoModelliPratiche* apriDallIndice(long id, const std::string& nome, const std::string& nomeIndice = {}) {
        frm_1_Indice* indice = nullptr;
        if (nomeIndice.empty())
            indice = strada::indiceSullaPratica(id);
        else
            misura(nomeIndice, [&] { indice = strada::indiceSullaPratica(id); });
        if (!indice) return nullptr;
        misura(nome, [&] { indice->ApriPratica(); });
        frm_4_GruppoModelliPratiche* banco = bancoDiLavoroAperto();
        EXPECT_NE(banco, nullptr) << "the filing opens from the index";
        return banco;
    }

    std::unique_ptr<strada::Programma> programma;
    std::map<std::string, Misura> misure;
};

TEST_F(Azioni, OpenAFilingSaveAFormValidate) {
    if (qEnvironmentVariableIsSet("ZELVO_BENCH_FREDDO")) GTEST_SKIP() << "a fresh process measures one first action";
    const long id = programmaConPratica();
    ASSERT_GT(id, 0);
    frm_4_GruppoModelliPratiche* banco = nullptr;
    const int ripetizioni = ::ripetizioni();
    for (int n = 0; n < ripetizioni && !HasFailure(); ++n) {
        banco = apriDallIndice(id, "open a filing");
        ASSERT_NE(banco, nullptr);
        auto* s1 = strada::apriModulo<frm_11_ModuloS1>(*banco, QStringLiteral("S1"), QStringLiteral("frm_11_ModuloS1"));
        ASSERT_NE(s1, nullptr);
        s1->SSTab1->setTab(2);
        s1->txt(8).setText(QStringLiteral("VIA NUMERO %1").arg(n + 1));
        misura("save a form", [&] { s1->cmd_Salva->setValue(true); });
        ASSERT_FALSE(s1->datiModificati) << "the form was saved";
        s1->cmd_Chiudi->setValue(true);
        misura("validate", [&] {
            bool procedi = true;
            puntiDiIngressoPratica().praticaValida(banco->praticaInUso, false, procedi, false);
        });
        banco->cmdChiudi->setValue(true);
        ASSERT_EQ(bancoDiLavoroAperto(), nullptr);
    }
    const QString esempio = programma->percorso(QStringLiteral("sdk/esempio-S1.U3T.XML"));
    for (int n = 0; n < ripetizioni && !HasFailure(); ++n) misura("import the sample", [&] { importa(esempio); });
    // The same import once the archive holds 10,000 filings.
    archivioDi(10000);
    for (int n = 0; n < ripetizioni && !HasFailure(); ++n) misura("import the sample, 10,000 filings", [&] { importa(esempio); });
    if (support::serverMode()) {
        // The link itself: a statement that reads nothing, with nothing else sent.
        for (int n = 0; n < 21; ++n)
            misura("round trip", [&] { globali().dbZelvo->sessionValue(QStringLiteral("SELECT 1")); });
    }
    dao::DatabasePtr db = programma->apriDatabase();
    auto via = db->openRecordset(QStringLiteral("SELECT via FROM MODULO_S1 WHERE IDMODULO_S1 = (SELECT IDModulo FROM MODULI_X_PRATICHE "
                                                "WHERE IDPratica = ? AND moduloBase = True)"),
                                 {vb::Variant(id)}, dao::dbOpenSnapshot);
    EXPECT_EQ(via->fields(0).value().toText(), QStringLiteral("VIA NUMERO %1").arg(ripetizioni)) << "every save was kept";
    via->close();
    db->close();

    for (const auto& [nome, m] : misure) {
        std::printf("time of %s: median %s ms of %zu\n", nome.c_str(), inMs(mediana(m.tempi)).c_str(), m.tempi.size());
        if (support::serverMode()) {
            // The first time reads what the later ones find kept.
            std::printf("server statements of %s, first time: %lld\n", nome.c_str(), m.istruzioni.front());
            std::printf("server statements of %s, again: %lld\n", nome.c_str(), m.istruzioni.back());
        }
    }
}

// One first action of a fresh process, asked by FirstActionsOfFreshProcesses
// (ZELVO_BENCH_FREDDO: "apertura", "salvataggio" or "validazione") on the
// program folder it prepared (ZELVO_BENCH_CARTELLA, drive C in
// ZELVO_BENCH_DISCO, the filing in ZELVO_BENCH_PRATICA): the program
// started, its filing opened from the index, then the action; each printed
// as "cold <name>: <ms> ms, <n> round trips".
TEST_F(Azioni, OneFirstAction) {
    const QString azione = qEnvironmentVariable("ZELVO_BENCH_FREDDO");
    if (azione.isEmpty()) GTEST_SKIP() << "started by FirstActionsOfFreshProcesses";
    win::setProgramFolder(qEnvironmentVariable("ZELVO_BENCH_CARTELLA"));
    win::setDrive(QLatin1Char('C'), qEnvironmentVariable("ZELVO_BENCH_DISCO"));
    const long id = qEnvironmentVariableIntValue("ZELVO_BENCH_PRATICA");
    GlobaliDiProva fresche;
    bool avviato = false;
    misura("start-up of a workstation", [&] {
        avviato = strada::avviaProgramma();
        QCoreApplication::processEvents();
    });
    ASSERT_TRUE(avviato);
    frm_4_GruppoModelliPratiche* banco = apriDallIndice(id, "first open of a filing from the index", "the index, first shown");
    ASSERT_NE(banco, nullptr);
    const bool scrittore = azione == QLatin1String("salvataggio-scrittore");
    if (azione == QLatin1String("salvataggio") || scrittore) {
        frm_11_ModuloS1* s1 = nullptr;
        misura("first open of the S1 form", [&] {
            s1 = strada::apriModulo<frm_11_ModuloS1>(*banco, QStringLiteral("S1"), QStringLiteral("frm_11_ModuloS1"));
        });
        ASSERT_NE(s1, nullptr);
        s1->SSTab1->setTab(2);
        if (scrittore) {
            // Another workstation writes to the office now (ZELVO_BENCH_SCRITTO
            // appears once it is done): what this one kept of the tables it
            // wrote goes.
            const QString scritto = qEnvironmentVariable("ZELVO_BENCH_SCRITTO");
            std::printf("OPEN\n");
            std::fflush(stdout);
            QElapsedTimer t;
            t.start();
            // The workstation's loop runs meanwhile, as a user's does (its
            // timers, the network component's look at its locks): counted
            // apart from the actions, no user waits for it.
            misura("idle while another workstation writes", [&] {
                while (!QFile::exists(scritto) && t.elapsed() < 300000) {
                    QCoreApplication::processEvents();
                    QThread::msleep(20);
                }
            });
            ASSERT_TRUE(QFile::exists(scritto));
            QCoreApplication::processEvents();
        }
        for (const char* nome : {"first save of a form", "next save of the form"}) {
            s1->txt(8).setText(QStringLiteral("VIA FRESCA %1").arg(QDateTime::currentMSecsSinceEpoch()));
            // The pause of a user who typed it: the window's loop waits for
            // the next key, and the save is an action of its own.
            QEventLoop pausa;
            QTimer::singleShot(50, &pausa, &QEventLoop::quit);
            pausa.exec();
            misura(std::string(nome) + (scrittore ? ", another workstation writing before" : ""), [&] { s1->cmd_Salva->setValue(true); });
            ASSERT_FALSE(s1->datiModificati) << "the form was saved";
        }
        // Its closing is an action of its own: the workbench brought up to
        // date with what the form changed.
        misura("closing of the S1 form", [&] { s1->cmd_Chiudi->setValue(true); });
    } else if (azione == QLatin1String("validazione")) {
        misura("validation from the workbench", [&] { strada::validaDalBanco(*boxes, *dialogs, *banco); });
    }
    // The rest of the process, so that every round trip of it is in one
    // of its measures.
    misura("closing of the workbench and the program", [&] {
        banco->cmdChiudi->setValue(true);
        strada::chiudiProgramma();
    });
    for (const auto& [nome, m] : misure)
        std::printf("cold %s: %s ms, %lld round trips\n", nome.c_str(), inMs(m.tempi.front()).c_str(), m.istruzioni.front());
}

// What a user meets first: each measure in a fresh process on the program
// folder, with no session of it left on the server (OneFirstAction, and
// the silent run of the sample request's import), repeated; the median
// time and round trips of each.
TEST_F(Azioni, FirstActionsOfFreshProcesses) {
    if (qEnvironmentVariableIsSet("ZELVO_BENCH_FREDDO")) GTEST_SKIP() << "a fresh process measures one first action";
    const long id = programmaConPratica();
    ASSERT_GT(id, 0);
    // The data file of a filing of 200 deeds and persons, and the silent
    // requests of its import and of no action at all.
    const QString file200 = fileDi200(programma->percorso(QStringLiteral("sdk/esempio-S1.U3T.XML")), programma->percorso(QStringLiteral("file200")));
    ASSERT_FALSE(file200.isEmpty());
    programma->chiudiInProcesso();
    const QString richiestaVuota = programma->percorso(QStringLiteral("richiesta-vuota.xml"));
    const QString richiesta200 = programma->percorso(QStringLiteral("richiesta-200.xml"));
    for (const auto& [nome, azioni] :
         {std::pair{richiestaVuota, QString()},
          std::pair{richiesta200, QStringLiteral("<importazione id=\"importa\"><codiceZelvo></codiceZelvo><sovrascrittura>false"
                                                 "</sovrascrittura><pathU3t>%1</pathU3t></importazione>")
                                      .arg(file200)}}) {
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<richiesta software=\"bench_azioni\">") + azioni +
                 QStringLiteral("</richiesta>\n"))
                    .toUtf8());
    }
    // The sample request's import alone, its paths into this program folder.
    const QString fileRichiesta = programma->richiestaDiEsempio(false);
    ASSERT_FALSE(fileRichiesta.isEmpty());
    const QString fileRisposta = programma->percorso(QStringLiteral("risposta.xml"));
    // Until the server has ended every session of the folder's database.
    auto sessioniFinite = [&] {
        if (!support::serverMode()) return;
        dao::DatabasePtr db = programma->apriDatabase();
        for (int i = 0; i < 600; ++i) {
            if (db->sessionValue(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                                                "AND pid <> pg_backend_pid()"))
                    .toLong() == 0)
                break;
            QThread::msleep(50);
        }
        db->close();
    };
    sessioniFinite();
    // With the data layer's round trips shown (ZELVO_PG_GIRI), each process's.
    auto mostra = [](const char* cosa, const QByteArray& uscita) {
        if (qEnvironmentVariableIsSet("ZELVO_PG_GIRI")) std::fprintf(stderr, "=== fresh process: %s\n%s\n", cosa, uscita.constData());
    };
    const QRegularExpression riga(QStringLiteral("^cold (.+): ([0-9.]+) ms, (-?[0-9]+) round trips$"),
                                  QRegularExpression::MultilineOption);
    for (int n = 0; n < std::min(ripetizioni(), 5) && !HasFailure(); ++n) {
        for (const char* azione : {"apertura", "salvataggio", "salvataggio-scrittore", "validazione"}) {
            QProcess figlio;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("ZELVO_BENCH_FREDDO"), QString::fromLatin1(azione));
            env.insert(QStringLiteral("ZELVO_BENCH_CARTELLA"), programma->cartella());
            env.insert(QStringLiteral("ZELVO_BENCH_DISCO"), programma->discoC());
            env.insert(QStringLiteral("ZELVO_BENCH_PRATICA"), QString::number(id));
            const QString scritto = programma->percorso(QStringLiteral("scritto"));
            QFile::remove(scritto);
            env.insert(QStringLiteral("ZELVO_BENCH_SCRITTO"), scritto);
            figlio.setProcessEnvironment(env);
            figlio.setProcessChannelMode(QProcess::MergedChannels);
            const long long primaDelFiglio = giriAlServer();
            figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=Azioni.OneFirstAction")});
            ASSERT_TRUE(figlio.waitForStarted());
            QByteArray lette;
            long long altrove = 0;
            if (qstrcmp(azione, "salvataggio-scrittore") == 0) {
                // Once the filing is open there: another workstation (a
                // silent run of the sample request, a new filing) writes.
                while (!lette.contains("OPEN\n") && figlio.state() == QProcess::Running) {
                    figlio.waitForReadyRead(1000);
                    lette += figlio.readAll();
                }
                QByteArray scrittura;
                const long long primaDellaScrittura = giriAlServer();
                ASSERT_EQ(programma->esegui({QStringLiteral("/s"), fileRichiesta, fileRisposta}, &scrittura), 0) << scrittura.toStdString();
                // The other workstation's round trips are not this process's.
                altrove = giriAlServer() - primaDellaScrittura;
                QFile(scritto).open(QIODevice::WriteOnly);
            }
            ASSERT_TRUE(figlio.waitForFinished(600000));
            lette += figlio.readAll();
            const QString uscita = QString::fromLocal8Bit(lette);
            ASSERT_EQ(figlio.exitCode(), 0) << azione << ":\n" << uscita.toStdString();
            mostra(azione, uscita.toLocal8Bit());
            long long nelleMisure = 0;
            for (auto m = riga.globalMatch(uscita); m.hasNext();) {
                const auto r = m.next();
                Misura& x = misure[r.captured(1).toStdString()];
                // The server counts the other workstation's writes meanwhile too.
                const long long giri = r.captured(3).toLongLong() - (r.captured(1).startsWith(QLatin1String("idle ")) ? altrove : 0);
                x.tempi.push_back(r.captured(2).toDouble());
                x.istruzioni.push_back(giri);
                nelleMisure += giri;
            }
            // The server's round trips of the whole process that none of its
            // measures holds (its start before the first, its end after the
            // last): none, for the measures to be the process's.
            if (primaDelFiglio >= 0) {
                Misura& fuori = misure[std::string("outside the measures of a fresh process")];
                fuori.tempi.push_back(0);
                fuori.istruzioni.push_back(giriAlServer() - primaDelFiglio - altrove - nelleMisure);
            }
            sessioniFinite();
        }
        // The silent runs, each the whole process: the sample request, a
        // request with no action, and the import of 200 deeds and persons.
        auto silenziosa = [&](const QString& richiesta, const char* nome, bool importa) {
            const long long prima = giriAlServer();
            QElapsedTimer t;
            t.start();
            QByteArray uscita;
            ASSERT_EQ(programma->esegui({QStringLiteral("/s"), richiesta, fileRisposta}, &uscita), 0) << uscita.toStdString();
            mostra(nome, uscita);
            const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
            const long long dopo = giriAlServer();
            xml::Document risposta;
            ASSERT_TRUE(risposta.load(fileRisposta));
            if (importa)
                ASSERT_EQ(risposta.selectSingleNode(QStringLiteral("//*[@id='importa']")).getAttribute(QStringLiteral("stato")),
                          QStringLiteral("1"))
                    << risposta.documentElement().xml().toStdString();
            Misura& x = misure[nome];
            x.tempi.push_back(ms);
            x.istruzioni.push_back(prima >= 0 ? dopo - prima : -1);
            sessioniFinite();
        };
        silenziosa(fileRichiesta, "silent import of the sample, whole run", true);
        silenziosa(richiestaVuota, "silent run with no action, whole run", false);
        silenziosa(richiesta200, "silent import of 200 deeds and persons, whole run", true);
    }
    // The import of 200 deeds and persons beyond a silent run that does
    // nothing, run by run.
    {
        const Misura& vuota = misure["silent run with no action, whole run"];
        const Misura& piena = misure["silent import of 200 deeds and persons, whole run"];
        Misura& oltre = misure["silent import of 200 deeds and persons, beyond an empty run"];
        for (size_t i = 0; i < std::min(vuota.tempi.size(), piena.tempi.size()); ++i) {
            oltre.tempi.push_back(piena.tempi[i] - vuota.tempi[i]);
            oltre.istruzioni.push_back(piena.istruzioni[i] < 0 ? -1 : piena.istruzioni[i] - vuota.istruzioni[i]);
        }
    }
    for (const auto& [nome, m] : misure) {
        std::printf("cold time of %s: median %s ms of %zu\n", nome.c_str(), inMs(mediana(m.tempi)).c_str(), m.tempi.size());
        if (support::serverMode() && mediana(m.istruzioni) >= 0)
            std::printf("cold round trips of %s: median %lld (%lld to %lld)%s\n", nome.c_str(), mediana(m.istruzioni),
                        *std::min_element(m.istruzioni.begin(), m.istruzioni.end()),
                        *std::max_element(m.istruzioni.begin(), m.istruzioni.end()),
                        giriAlServer() >= 0 ? "" : ", the data layer's count");
    }
}

}  // namespace
