// Several workstations on one database of the throwaway server: workstation
// processes of their own (rete_postazione, see Postazioni.h), each on a copy
// of the program folder whose profile names it, and, where a test needs one,
// a workstation in this process driven through its windows.

#include "core/common/commonChiavi.h"
#include "components/rete/Sessione.h"
#include "components/rete/clsRete.h"
#include "components/rete/tests/Postazioni.h"
#include "tests/support/Rele.h"
#include "desktop/filing/frm_205_EntiSolvenda.h"
#include "desktop/filing/frm_2_NuovaPratica.h"
#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/forms/intp/frm_13_ModuloIntP.h"
#include "desktop/forms/ints/frm_14_ModuloINTS.h"
#include "desktop/forms/s1/frm_11_ModuloS1.h"
#include "desktop/framework/FormModulo.h"
#include "desktop/output/frm_8_Distinta.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/registry/frm_21_Note.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/frm_5_Configurazione.h"
#include "desktop/shell/frm_80_Importazione.h"
#include "desktop/shell/frm_1_Indice.h"
#include "platform/ui/InputHold.h"
#include "platform/win/Profili.h"
#include "platform/xml/Document.h"
#include "tests/strada/Banco.h"
#include "tests/strada/Programma.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ServerRoles.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <signal.h>

#include <gtest/gtest.h>

namespace {

using postazioni::Postazione;

class PostazioniTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (!support::serverMode()) GTEST_SKIP() << "on the test server only";
        // The program folder whose database is on the server.
        programma = std::make_unique<strada::Programma>();
    }
    void TearDown() override {
        // A wait that never saw its window ends with its test: its calls
        // reach into the test's own state.
        const QObjectList attese = mentreAttivi_.children();
        qDeleteAll(attese);
        if (server_) {
            server_->close();
            spazio_->close();
        }
        for (auto& p : postazioni)
            if (p->processo.state() != QProcess::NotRunning) {
                p->processo.kill();
                p->processo.waitForFinished(120000);
            }
        postazioni.clear();
        programma.reset();
        UiTest::TearDown();
    }

    // A workstation process on a copy of the program folder (Postazioni.h).
    Postazione& avvia(const QString& sigla, const QString& comando, const QStringList& altro = {}) {
        postazioni.push_back(postazioni::avvia(QStringLiteral(ZELVO_POSTAZIONE), programma->cartella(), sigla, comando, altro));
        return *postazioni.back();
    }

    // The index of this process's workstation, with the filing's row selected.
    frm_1_Indice* selezionaNellIndice(long id) {
        mdiFrm().abilitDisabilitaIndice();
        frm_1_Indice* indice = strada::finestraAperta<frm_1_Indice>(QStringLiteral("frm_1_Indice"));
        if (!indice) {
            EXPECT_TRUE(mdiFrm().voce(QStringLiteral("mnuIndice")).click());
            indice = strada::finestraAperta<frm_1_Indice>(QStringLiteral("frm_1_Indice"));
        }
        if (!indice) return nullptr;
        for (int r = 1; r < indice->Grid->rows(); ++r)
            if (indice->Grid->textMatrix(r, 1) == QString::number(id)) {
                indice->Salta_a_Riga(r);
                return indice;
            }
        ADD_FAILURE() << "filing " << id << " is not in the index";
        return nullptr;
    }

    // The network operation of that caption from the main window's "Rete" menu: the text it showed.
    QString operazione(const QString& voce) {
        const int i = static_cast<int>(rete::operazioni().indexOf(voce));
        boxes->answer(ui::vbOK);
        EXPECT_TRUE(mdiFrm().mnuFunzioniRete(i).click()) << voce.toStdString();
        return boxes->shown().isEmpty() ? QString() : boxes->shown().last().request.prompt;
    }

    // The program's descriptor, and one of the test's own that reaches the
    // server directly (the program's may go through a relay).
    QString descrittore() const { return programma->percorso(QStringLiteral("db/zelvo.mdb")); }
    QString diretto() {
        if (diretto_.isEmpty()) {
            diretto_ = cartellaTest_.filePath(QStringLiteral("diretto.mdb"));
            dao::writeServerDescriptor(diretto_, dao::readServerDescriptor(descrittore()));
        }
        return diretto_;
    }
    // The program's workstation reaches the server through a relay of its own.
    void attraversoIlRele() {
        dao::ServerDescriptor d = dao::readServerDescriptor(descrittore());
        diretto();
        rele = std::make_unique<support::Rele>(d.port);
        d.port = rele->porta();
        dao::writeServerDescriptor(descrittore(), d);
    }
    std::vector<dao::CopiedTable> somme() { return dao::tableChecksums(diretto(), QString()); }
    void confronta(const std::vector<dao::CopiedTable>& prima) {
        const std::vector<dao::CopiedTable> dopo = somme();
        ASSERT_EQ(dopo.size(), prima.size());
        for (size_t i = 0; i < prima.size(); ++i) {
            EXPECT_EQ(dopo[i].rows, prima[i].rows) << prima[i].name.toStdString();
            EXPECT_EQ(dopo[i].checksum, prima[i].checksum) << prima[i].name.toStdString();
        }
    }
    // A statement on the server, from the test's own session.
    vb::Variant sulServer(const QString& sql, const dao::Params& p = {}) {
        if (!server_) {
            spazio_ = dao::dbEngine().createWorkspace(QStringLiteral("prova"));
            server_ = spazio_->openDatabase(diretto(), QString());
        }
        return server_->sessionValue(sql, p);
    }

    // Until the workstation's silent run waits for the advisory lock the test
    // holds on chiave (or the run ended): true when it waits.
    bool attendeLaChiave(const QString& postazione, long chiave, QProcess& corsa) {
        const bool fatto = finche(
            [&] {
                return sulServer(QStringLiteral("SELECT count(*) FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid "
                                                "WHERE l.locktype = 'advisory' AND NOT l.granted AND l.objid = %1 AND "
                                                "a.application_name = ?")
                                     .arg(chiave),
                                 {vb::Variant(rete::nomeSessione(postazione))})
                           .toLong() > 0 ||
                       corsa.state() == QProcess::NotRunning;
            },
            120000);
        return fatto && corsa.state() == QProcess::Running;
    }

    // In this process: a new filing of form S1 with its seat typed and
    // saved, its S1 window left open.
    frm_11_ModuloS1* sedeSalvata(const QString& nome, int numero) {
        strada::Impresa impresa{nome, postazioni::partitaIva(41, numero), QStringLiteral("SR"), QStringLiteral("RM"), QString()};
        strada::nuovaPratica(*dialogs, 1, 1, QStringLiteral("S1"), QString(),
                             [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
        frm_4_GruppoModelliPratiche* b = bancoDiLavoroAperto();
        if (!b) return nullptr;
        strada::seleziona(*b, QStringLiteral("B"));
        for (int r : {5, 8, 10, 66}) strada::spunta(*b, r);
        auto* s1 = strada::apriModulo<frm_11_ModuloS1>(*b, QStringLiteral("S1"), QStringLiteral("frm_11_ModuloS1"));
        if (!s1) return nullptr;
        s1->SSTab1->setTab(2);
        s1->txtPrv(0).setText(QStringLiteral("RM"));
        s1->txt(42).setText(QStringLiteral("ROMA"));
        s1->txt(8).setText(QStringLiteral("VIA PRIMA"));
        s1->cmd_Salva->setValue(true);
        EXPECT_FALSE(s1->datiModificati) << "the first save";
        return s1;
    }
    // The server holds the COMMIT of a save of the seat's street via (a
    // trigger of its own name) until the condition rilascio of SQL holds,
    // then carries it out, or refuses it for the save that is not done.
    void commitTrattenuto(const QString& nome, const QString& via, const QString& rilascio, bool eseguito) {
        sulServer(QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                 "IF NEW.via = '%2' THEN FOR i IN 1..1200 LOOP PERFORM pg_stat_clear_snapshot(); "
                                 "EXIT WHEN %3; PERFORM pg_sleep(0.05); END LOOP; %4END IF; RETURN NULL; END $$")
                      .arg(nome, via, rilascio, eseguito ? QString() : QStringLiteral("RAISE EXCEPTION 'rifiutato'; ")));
        sulServer(QStringLiteral("CREATE CONSTRAINT TRIGGER %1 AFTER UPDATE ON modulo_s1 DEFERRABLE INITIALLY DEFERRED "
                                 "FOR EACH ROW EXECUTE FUNCTION %1()")
                      .arg(nome));
    }
    QString viaSalvata(long id) {
        return sulServer(QStringLiteral("SELECT m.via FROM modulo_s1 m JOIN moduli_x_pratiche x ON x.idmodulo = m.idmodulo_s1 "
                                        "WHERE x.idpratica = ?::integer AND x.modulobase = -1"),
                         {vb::Variant(id)})
            .toText();
    }

    // Workstation A takes the filing from this process's workstation
    // POSTAZIONE-B, whose session ends (its network went) while A waits.
    void presaDaA(long id) {
        Postazione& a = avvia(QStringLiteral("A"), QStringLiteral("apri"), {QStringLiteral("ZELVO_POSTAZIONE_PRATICA=") + QString::number(id)});
        ASSERT_FALSE(a.attendi(QStringLiteral("AVVIATA"), 120000).isEmpty()) << a.uscita.toStdString();
        sulServer(QStringLiteral("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE application_name = "
                                 "'newZelvo POSTAZIONE-B' AND pid <> pg_backend_pid()"));
        ASSERT_FALSE(a.attendi(QStringLiteral("APERTA "), 60000).isEmpty()) << a.uscita.toStdString();
    }
    static QString rifiutoDaA(long id) {
        return QStringLiteral("Pratica non più riservata: la pratica ") + QString::number(id) +
               QStringLiteral(" è stata aperta nel frattempo dalla postazione POSTAZIONE-A.");
    }

    // A silent run (newZelvo /s) of a request with one import, on a
    // workstation's program folder: the action's answer.
    struct Risposta {
        QString stato, errore, assegnato;
        int boxes = 0;
        QByteArray uscita;
    };
    static QString importazione(Postazione& p, const QString& codice, bool sovrascrittura) {
        return QStringLiteral("<importazione id=\"importa\"><codiceZelvo>%1</codiceZelvo><sovrascrittura>%2</sovrascrittura>"
                              "<pathU3t>%3</pathU3t></importazione>")
            .arg(codice, sovrascrittura ? QStringLiteral("true") : QStringLiteral("false"),
                 p.cartella.filePath(QStringLiteral("sdk/esempio-S1.U3T.XML")));
    }
    Risposta importaInSilenzio(Postazione& p, const QString& codice, bool sovrascrittura) {
        return inSilenzio(p, importazione(p, codice, sovrascrittura));
    }
    // A silent run of a request with that one action.
    Risposta inSilenzio(Postazione& p, const QString& azione) {
        std::unique_ptr<QProcess> run = avviaInSilenzio(p, azione);
        return rispostaDi(p, *run);
    }
    // The same run started, left to run on its own.
    std::unique_ptr<QProcess> avviaInSilenzio(Postazione& p, const QString& azione) {
        const QString richiesta = p.cartella.filePath(QStringLiteral("richiesta.xml"));
        const QString risposta = p.cartella.filePath(QStringLiteral("risposta.xml"));
        QFile::remove(risposta);
        QFile f(richiesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<richiesta software=\"Gestionale di prova\">") + azione +
                 QStringLiteral("</richiesta>\n"))
                    .toUtf8());
        f.close();
        auto run = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        run->setProcessEnvironment(env);
        run->setProcessChannelMode(QProcess::MergedChannels);
        run->setWorkingDirectory(p.cartella.path());
        run->start(p.cartella.filePath(QStringLiteral("newZelvo")), {QStringLiteral("/s"), richiesta, risposta});
        EXPECT_TRUE(run->waitForStarted());
        return run;
    }
    // The answer of a run that avviaInSilenzio started, once it ends.
    static Risposta rispostaDi(Postazione& p, QProcess& run) {
        Risposta r;
        EXPECT_TRUE(run.waitForFinished(120000));
        r.uscita = run.readAll();
        r.boxes = static_cast<int>(r.uscita.count("MsgBox "));
        xml::Document d;
        if (!d.load(p.cartella.filePath(QStringLiteral("risposta.xml")))) {
            r.errore = QStringLiteral("<no answer>");
            return r;
        }
        const xml::Node a = d.selectSingleNode(QStringLiteral("/risposta/azione"));
        r.stato = a.getAttribute(QStringLiteral("stato"));
        r.errore = a.getAttribute(QStringLiteral("errore"));
        const xml::Node c = d.selectSingleNode(QStringLiteral("/risposta/azione/parametro[@nome='codiceZelvoAssegnato']"));
        if (!c.isNull()) r.assegnato = c.text();
        return r;
    }

    // Calls f every 50 ms while a save runs (the wait window's events), until it gives true.
    void mentre(std::function<bool()> f) {
        auto* t = new QTimer(&mentreAttivi_);
        t->setInterval(50);
        QObject::connect(t, &QTimer::timeout, [t, f] {
            // Stopped at once: a deletion asked inside a wait waits for it to end.
            if (!f()) return;
            t->stop();
            t->deleteLater();
        });
        t->start();
    }
    static QWidget* finestraAttesa() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmAttesaBaseDati") && w->isVisible()) return w;
        return nullptr;
    }
    // What the program's windows of the database server say now (the wait
    // window, the notice of the link), one after the other.
    static QString avvisiRete() {
        QStringList testi;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmAttesaBaseDati") && w->isVisible())
                testi << static_cast<ui::Label*>(static_cast<ui::Form*>(w)->control(QStringLiteral("lblMessaggio")))->caption();
        return testi.join(QLatin1Char('\n'));
    }
    // Runs the event loop for ms, calling passo with the time gone by, about every 20 ms.
    static void perMs(int ms, const std::function<void(qint64)>& passo) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            passo(t.elapsed());
            QThread::msleep(5);
        }
    }
    // Runs the event loop until fatto (at most ms).
    static bool finche(const std::function<bool()>& fatto, int ms = 30000) {
        QElapsedTimer t;
        t.start();
        while (!fatto() && t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return fatto();
    }
    // A key typed into a box, as the window system gives it.
    static void digita(ui::TextBox& casella, QChar c) { QTest::keyClick(casella.editor(), c.toLatin1()); }

    // This process's workstation takes that name (its sessions on the
    // server are named after it, and only this test's are).
    void nomina(const QString& postazione) {
        win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("ID_POSTAZIONE"), postazione,
                                       programma->percorso(QStringLiteral("LIB/zelvonew.ini")));
    }
    // Waits until no session of the workstation runs a statement on the
    // table any more (one whose link is gone ends once it writes to it).
    void attendiSessioniFinite(const QString& postazione, const QString& tabella) {
        QElapsedTimer t;
        t.start();
        while (sulServer(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid <> pg_backend_pid() AND state = 'active' "
                                        "AND application_name = ? AND strpos(query, ?) > 0"),
                         {vb::Variant(rete::nomeSessione(postazione)), vb::Variant(tabella)})
                       .toLong() > 0 &&
               t.elapsed() < 60000)
            QThread::msleep(50);
    }

    // In this process: the SDK's sample filing imported from the main
    // window's menu, its signatory chosen in the workbench's header and each
    // of its forms opened once, so that it validates; its workbench left open.
    frm_4_GruppoModelliPratiche* campioneDaScaricare() {
        // The signatory, added to the person registry from the configuration
        // window's "Anagrafica &Persone" and saved there as the operator.
        EXPECT_TRUE(mdiFrm().voce(QStringLiteral("mnuConfigurazione")).click());
        frm_5_Configurazione* c = frm_5_Configurazione::aperta();
        if (!c) return nullptr;
        dialogs->driveModal(QStringLiteral("frm_19_PersoneFisiche"), [](ui::Form& w) {
            auto& p = static_cast<frm_19_PersoneFisiche&>(w);
            p.tool(QStringLiteral("cmdNuovo")).click();
            strada::digita(*p.txtCognome, QStringLiteral("ROSSI"));
            strada::digita(*p.txtNome, QStringLiteral("MARIO"));
            strada::digita(*p.txtCodiceFiscale, QStringLiteral("RSSMRA80A01H501U"));
            strada::scegli(*p.cboSesso, QStringLiteral("M"));
            strada::digita(*p.dtpDataNascita, QStringLiteral("01/01/1980"));
            strada::digita(p.txtStato(2), QStringLiteral("I"));
            p.sstElemento->setTab(1);
            strada::digita(*p.txtPrv, QStringLiteral("RM"));
            strada::digita(*p.txtComuneResidenza, QStringLiteral("ROMA"));
            strada::digita(*p.txtCAPResidenza, QStringLiteral("00184"));
            strada::digita(*p.txtIndirizzo, QStringLiteral("VIA ROMA 1"));
            p.tool(QStringLiteral("cmdSalva")).click();
            strada::premi(*p.cmdSeleziona);
        });
        strada::premi(*c->Cmd);
        EXPECT_EQ(c->TxtSottoscritto->text(), QStringLiteral("ROSSI MARIO"));
        // The profile itself stays as it was.
        boxes->answer(ui::vbNo, QStringLiteral("Modifiche in corso!"));
        c->unload();
        dialogs->answerFile(programma->percorso(QStringLiteral("sdk/esempio-S1.U3T.XML")));
        boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:"));
        EXPECT_TRUE(mdiFrm().voce(QStringLiteral("mnuImportaPratica")).click());
        frm_4_GruppoModelliPratiche* banco = bancoDiLavoroAperto();
        if (!banco) return nullptr;
        strada::scegli(*banco->CmbAnagrafica, QStringLiteral("ROSSI MARIO"));
        strada::scegli(*banco->cmbqualita, QStringLiteral("LEGALE RAPPRESENTANTE"));
        strada::premi(banco->Cmd(9));
        for (const auto& [modello, finestra] : {std::pair{"S1", "frm_11_ModuloS1"}, std::pair{"RP", "frm_60_Riepilogo"},
                                                std::pair{"INTERCALARE P", "frm_13_ModuloIntP"}}) {
            if (std::string_view(modello) == "INTERCALARE P") {
                strada::seleziona(*banco, strada::nodo(*banco, QString::fromLatin1(modello))->key());
                strada::spunta(*banco, 3);
            }
            auto* f = strada::apriModulo<FormModulo>(*banco, QString::fromLatin1(modello), QString::fromLatin1(finestra));
            if (!f) return nullptr;
            if (auto* intp = dynamic_cast<frm_13_ModuloIntP*>(f)) {
                intp->SSTab1->setTab(1);
                strada::premi(*intp->cmd_3_Aggiungi);
                uitest::clickBox(&intp->Opt(10));
                strada::digita(*intp->TxtCarica, QStringLiteral("AMU"));
                strada::digita(intp->Dtp(10), QStringLiteral("15/03/2024"));
                strada::premi(*intp->cmd_3_Salva);
                strada::premi(*intp->cmd_Salva);
            }
            strada::premi(*f->cmd_Chiudi);
        }
        strada::seleziona(*banco, QStringLiteral("B"));
        return banco;
    }
    // Waits until the server has ended every session of a workstation that
    // was killed (its locks end with them).
    void attendiFinita(const QString& postazione) {
        QElapsedTimer t;
        t.start();
        while (sulServer(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE application_name = ?"),
                         {vb::Variant(rete::nomeSessione(postazione))})
                       .toLong() > 0 &&
               t.elapsed() < 60000)
            QThread::msleep(200);
    }
    long statoSulServer(long id) {
        return sulServer(QStringLiteral("SELECT coalesce(stato, 0) FROM pratiche WHERE idpratica = ?::integer"), {vb::Variant(id)}).toLong();
    }

    std::unique_ptr<strada::Programma> programma;
    std::vector<std::unique_ptr<Postazione>> postazioni;
    std::unique_ptr<support::Rele> rele;
    QTemporaryDir cartellaTest_;
    QString diretto_;
    dao::WorkspacePtr spazio_;
    dao::DatabasePtr server_;
    QObject mentreAttivi_;  // the timers of mentre
};

// A filing made on one workstation is seen on another, which cannot open it
// while the first holds it and is told by whom; once the first dies, the
// filing opens on the second within seconds.
TEST_F(PostazioniTest, ASecondWorkstationSeesTheFilingAndItsHolderAndOpensItWhenTheHolderDies) {
    Postazione& a = avvia(QStringLiteral("A"), QStringLiteral("crea"));
    const QString creata = a.attendi(QStringLiteral("CREATA "), 120000);
    ASSERT_FALSE(creata.isEmpty()) << a.uscita.toStdString();
    const long id = creata.mid(7).toLong();

    win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("ID_POSTAZIONE"), QStringLiteral("POSTAZIONE-B"),
                                   programma->percorso(QStringLiteral("LIB/zelvonew.ini")));
    ASSERT_TRUE(programma->avviaInProcesso());
    frm_1_Indice* indice = selezionaNellIndice(id);
    ASSERT_NE(indice, nullptr);
    ASSERT_GT(indice->colonnaPostazione, 0) << "the index shows the workstation column in network mode";
    EXPECT_EQ(indice->Grid->textMatrix(indice->Grid->row(), indice->colonnaPostazione + 1), QStringLiteral("POSTAZIONE-A"));
    EXPECT_EQ(operazione(rete::kChiHaLaPratica),
              QStringLiteral("La pratica ") + QString::number(id) + QStringLiteral(" è aperta sulla postazione POSTAZIONE-A."));

    // One box says who holds the filing and that it does not open.
    boxes->answer(ui::vbOK, QStringLiteral("La pratica ") + QString::number(id) + QStringLiteral(" è in uso sulla postazione POSTAZIONE-A."));
    const qsizetype mostrati = boxes->shown().size();
    strada::premi(indice->Cmd(1));
    EXPECT_EQ(bancoDiLavoroAperto(), nullptr);
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_EQ(boxes->shown().size(), mostrati + 1) << "one box";
    EXPECT_TRUE(boxes->shown().last().request.prompt.endsWith(QStringLiteral("Non è possibile aprire la pratica ") +
                                                              QString::number(id) + QStringLiteral(" in rete.")))
        << boxes->shown().last().request.prompt.toStdString();

    ::kill(static_cast<pid_t>(a.processo.processId()), SIGKILL);
    ASSERT_TRUE(a.processo.waitForFinished(120000));
    // The server ends the dead workstation's session, and its lock with it,
    // as soon as it sees its link closed: waited for, with room for a busy machine.
    QElapsedTimer t;
    t.start();
    while (!operazione(rete::kChiHaLaPratica).endsWith(QStringLiteral("non è aperta su nessuna postazione.")) && t.elapsed() < 60000)
        QThread::msleep(200);
    strada::premi(indice->Cmd(1));
    EXPECT_NE(bancoDiLavoroAperto(), nullptr) << "the filing opens once its holder is gone";
    EXPECT_EQ(operazione(rete::kChiHaLaPratica),
              QStringLiteral("La pratica ") + QString::number(id) + QStringLiteral(" è aperta su questa postazione (POSTAZIONE-B)."));
    if (frm_4_GruppoModelliPratiche* b = bancoDiLavoroAperto()) b->cmdChiudi->setValue(true);
    EXPECT_EQ(operazione(rete::kChiHaLaPratica),
              QStringLiteral("La pratica ") + QString::number(id) + QStringLiteral(" non è aperta su nessuna postazione."));
}

// The index of a workstation shown again (brought in front from the main
// window's list of windows) lists what another workstation saved meanwhile,
// the filing chosen still chosen.
TEST_F(PostazioniTest, TheIndexShownAgainListsTheFilingsAnotherWorkstationSavedMeanwhile) {
    Postazione& a = avvia(QStringLiteral("A"), QStringLiteral("crea"));
    const long prima = a.attendi(QStringLiteral("CREATA "), 120000).mid(7).toLong();
    ASSERT_GT(prima, 0) << a.uscita.toStdString();
    win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("ID_POSTAZIONE"), QStringLiteral("POSTAZIONE-B"),
                                   programma->percorso(QStringLiteral("LIB/zelvonew.ini")));
    ASSERT_TRUE(programma->avviaInProcesso());
    frm_1_Indice* indice = selezionaNellIndice(prima);
    ASSERT_NE(indice, nullptr);
    auto elencata = [indice](long id) {
        for (int r = 1; r < indice->Grid->rows(); ++r)
            if (indice->Grid->textMatrix(r, 1) == QString::number(id)) return true;
        return false;
    };
    // Another window in front of the index while another workstation makes a filing.
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuConfigurazione")).click());
    frm_5_Configurazione* configurazione = frm_5_Configurazione::aperta();
    ASSERT_NE(configurazione, nullptr);
    Postazione& c = avvia(QStringLiteral("C"), QStringLiteral("crea"));
    const long dopo = c.attendi(QStringLiteral("CREATA "), 120000).mid(7).toLong();
    ASSERT_GT(dopo, prima) << c.uscita.toStdString();
    EXPECT_FALSE(elencata(dopo)) << "the list is the one read when the index was last shown";

    mdiFrm().ElencaFinestre();
    ui::Menu* voce = nullptr;
    for (int i : mdiFrm().mnuElencoFinestre.indices())
        if (mdiFrm().mnuElencoFinestre(i).caption().contains(QStringLiteral("(1) Indice"))) voce = &mdiFrm().mnuElencoFinestre(i);
    ASSERT_NE(voce, nullptr) << "the index is in the list of windows";
    ASSERT_TRUE(voce->click());
    EXPECT_EQ(ui::activeForm(), indice);
    EXPECT_TRUE(elencata(dopo)) << "the filing saved on the other workstation";
    EXPECT_EQ(indice->Grid->textMatrix(indice->Grid->row(), 1), QString::number(prima)) << "the filing chosen stays chosen";
    strada::premi(*configurazione->cmdChiudi);
}

// Ten workstations at once, each making new filings and saving their base
// form for a few seconds: every filing and every company has a key of its
// own, every save is there at the end, and nothing went wrong on the way
// (a duplicate key, a lock waited for too long, a box of any kind).
TEST_F(PostazioniTest, TenWorkstationsMakeFilingsAndSaveFormsAtOnce) {
    QTemporaryDir via;
    const QString segnale = via.filePath(QStringLiteral("via"));
    const QStringList sigle{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    for (const QString& s : sigle)
        avvia(s, QStringLiteral("lavora"),
              {QStringLiteral("ZELVO_POSTAZIONE_VIA=") + segnale, QStringLiteral("ZELVO_POSTAZIONE_SECONDI=6")});
    for (auto& p : postazioni) ASSERT_FALSE(p->attendi(QStringLiteral("AVVIATA"), 120000).isEmpty()) << p->uscita.toStdString();
    QFile(segnale).open(QIODevice::WriteOnly);

    QHash<long, QString> create;  // filing -> workstation
    QList<std::pair<long, QString>> salvate;
    for (auto& p : postazioni) {
        ASSERT_TRUE(p->processo.waitForFinished(180000)) << p->sigla.toStdString();
        p->leggi();
        EXPECT_EQ(p->processo.exitCode(), 0) << p->uscita.toStdString();
        EXPECT_EQ(p->conInizio(QStringLiteral("BOX ")), QStringList()) << p->sigla.toStdString();
        EXPECT_FALSE(p->conInizio(QStringLiteral("CREATA ")).isEmpty()) << p->sigla.toStdString();
        for (const QString& c : p->conInizio(QStringLiteral("CREATA "))) {
            EXPECT_FALSE(create.contains(c.toLong())) << "filing " << c.toStdString() << " made twice";
            create.insert(c.toLong(), p->sigla);
        }
        for (const QString& s : p->conInizio(QStringLiteral("SALVATA "))) salvate.append({s.section(QLatin1Char(' '), 0, 0).toLong(), s.section(QLatin1Char(' '), 1)});
    }
    EXPECT_EQ(salvate.size(), create.size()) << "every filing's form was saved";
    RecordProperty("pratiche", static_cast<int>(create.size()));

    dao::DatabasePtr db = programma->apriDatabase();
    auto valore = [&](const QString& sql, const dao::Params& p = {}) {
        auto rs = db->openRecordset(sql, p, dao::dbOpenSnapshot);
        return rs->eof() ? vb::Variant() : rs->fields(0).value();
    };
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM PRATICHE")).toLong(), create.size());
    // Keys of their own, in the tables whose keys are the largest plus one.
    for (const auto& [tabella, chiave] :
         {std::pair{"PRATICHE", "IDPratica"}, std::pair{"ANAGRAFICA_IMPRESE", "IDImpresa"}, std::pair{"MODULO_S1", "IDMODULO_S1"},
          std::pair{"MODULO_RP", "IDMODULO_RP"}})
        EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM (SELECT %2 FROM %1 GROUP BY %2, %3 HAVING COUNT(*) > 1) AS D")
                             .arg(QLatin1String(tabella), QLatin1String(chiave),
                                  QLatin1String(tabella) == QLatin1String("MODULO_RP") ? QStringLiteral("IDInterno") : QLatin1String(chiave)))
                      .toLong(),
                  0)
            << tabella;
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM ANAGRAFICA_IMPRESE")).toLong(), create.size()) << "one company per filing";
    // A filing's code names its files and finds it again at an import: two
    // filings made in the same second on two workstations have codes of their own.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(DISTINCT CodiceZelvo) FROM PRATICHE")).toLong(), create.size());
    for (const auto& [id, strada] : salvate) {
        EXPECT_EQ(valore(QStringLiteral("SELECT via FROM MODULO_S1 WHERE IDMODULO_S1 = (SELECT IDModulo FROM MODULI_X_PRATICHE WHERE "
                                        "IDPratica = ? AND moduloBase = True)"),
                         {vb::Variant(id)})
                      .toText(),
                  strada)
            << "filing " << id;
        EXPECT_EQ(valore(QStringLiteral("SELECT IDPostazione FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}).toText(),
                  QStringLiteral("POSTAZIONE-") + create.value(id));
        EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}).toLong(), 2)
            << "the base form and the summary of filing " << id;
    }
    db->close();
}

// The connection cut in the middle of a save (the server ends the session
// between the save's two writes, as a network gone would): nothing of the
// save is kept, and every table is as it was before it.
TEST_F(PostazioniTest, TheConnectionCutDuringASaveLeavesTheFilingAsItWas) {
    ASSERT_TRUE(programma->avviaInProcesso());
    strada::Impresa impresa{QStringLiteral("IMPRESA TAGLIO"), postazioni::partitaIva(40, 1), QStringLiteral("SR"), QStringLiteral("RM"),
                            QString()};
    strada::nuovaPratica(*dialogs, 1, 1, QStringLiteral("S1"), QString(),
                         [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
    frm_4_GruppoModelliPratiche* b = bancoDiLavoroAperto();
    ASSERT_NE(b, nullptr);
    strada::seleziona(*b, QStringLiteral("B"));
    for (int r : {5, 8, 10, 66}) strada::spunta(*b, r);
    auto* s1 = strada::apriModulo<frm_11_ModuloS1>(*b, QStringLiteral("S1"), QStringLiteral("frm_11_ModuloS1"));
    ASSERT_NE(s1, nullptr);
    s1->SSTab1->setTab(2);
    s1->txtPrv(0).setText(QStringLiteral("RM"));
    s1->txt(42).setText(QStringLiteral("ROMA"));
    s1->txt(8).setText(QStringLiteral("VIA PRIMA"));
    s1->cmd_Salva->setValue(true);
    ASSERT_FALSE(s1->datiModificati) << "the first save";

    // The server ends the session that writes the seat's street TAGLIO, once
    // the form's row is written and before the filing's is.
    dao::WorkspacePtr altro = dao::dbEngine().createWorkspace(QStringLiteral("server"));
    const QString descrittore = programma->percorso(QStringLiteral("db/zelvo.mdb"));
    dao::DatabasePtr server = altro->openDatabase(descrittore, QString());
    server->sessionValue(QStringLiteral(
        "CREATE FUNCTION taglio_rete() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF EXISTS (SELECT 1 FROM modulo_s1 WHERE via = 'VIA TAGLIO') THEN PERFORM pg_terminate_backend(pg_backend_pid()); END IF; "
        "RETURN NEW; END $$"));
    server->sessionValue(QStringLiteral("CREATE TRIGGER taglio_rete AFTER UPDATE ON pratiche FOR EACH ROW EXECUTE FUNCTION taglio_rete()"));
    const std::vector<dao::CopiedTable> prima = dao::tableChecksums(descrittore, QString());

    s1->txt(8).setText(QStringLiteral("VIA TAGLIO"));
    s1->txt(9).setText(QStringLiteral("99"));
    // The user is told the network's error (not the text about typed
    // characters), and that the save was not made.
    boxes->answer(ui::vbOK, QStringLiteral("Il collegamento con il server della base dati si è interrotto."));
    s1->cmd_Salva->setValue(true);
    ASSERT_FALSE(boxes->shown().isEmpty());
    EXPECT_TRUE(boxes->shown().last().request.prompt.contains(
        QStringLiteral("Salvataggio non eseguito: quello che è scritto nella finestra è rimasto, e «Applica» lo salverà")))
        << boxes->shown().last().request.prompt.toStdString();
    EXPECT_TRUE(s1->datiModificati) << "the save did not go through";
    EXPECT_EQ(boxes->pending(), 0);

    const std::vector<dao::CopiedTable> dopo = dao::tableChecksums(descrittore, QString());
    ASSERT_EQ(dopo.size(), prima.size());
    for (size_t i = 0; i < prima.size(); ++i) {
        EXPECT_EQ(dopo[i].rows, prima[i].rows) << prima[i].name.toStdString();
        EXPECT_EQ(dopo[i].checksum, prima[i].checksum) << prima[i].name.toStdString();
    }
    server->sessionValue(QStringLiteral("DROP TRIGGER taglio_rete ON pratiche"));
    server->close();
    altro->close();
}


// A silent import that would replace a filing open on a workstation: the
// filing stays as it is, nothing is imported, and the answer names the
// workstation that holds it.
TEST_F(PostazioniTest, ASilentImportDoesNotReplaceAFilingOpenOnAWorkstation) {
    Postazione& a = avvia(QStringLiteral("A"), QStringLiteral("crea"));
    const QString creata = a.attendi(QStringLiteral("CREATA "), 120000);
    ASSERT_FALSE(creata.isEmpty()) << a.uscita.toStdString();
    const long id = creata.mid(7).toLong();
    const QString codice = sulServer(QStringLiteral("SELECT codicezelvo::text FROM pratiche WHERE idpratica = ?::integer"),
                                     {vb::Variant(id)}).toText();
    ASSERT_FALSE(codice.isEmpty());
    const long prima = sulServer(QStringLiteral("SELECT count(*) FROM pratiche")).toLong();

    auto importatore = postazioni::cartella(programma->cartella(), QStringLiteral("S"));
    const Risposta r = importaInSilenzio(*importatore, codice, true);
    EXPECT_EQ(r.stato, QStringLiteral("0")) << r.uscita.toStdString();
    EXPECT_TRUE(r.errore.contains(QStringLiteral("è in uso sulla postazione POSTAZIONE-A"))) << r.errore.toStdString();
    EXPECT_EQ(sulServer(QStringLiteral("SELECT codicezelvo::text FROM pratiche WHERE idpratica = ?::integer"), {vb::Variant(id)}).toText(),
              codice)
        << "the held filing is still there with its code";
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(*) FROM pratiche")).toLong(), prima) << "nothing was imported";

    // Once its workstation is gone, the same request replaces it, and the
    // new filing keeps the code and names the workstation that imported it.
    a.processo.kill();
    ASSERT_TRUE(a.processo.waitForFinished(120000));
    // Its lock goes once the server has ended its session.
    attendiFinita(QStringLiteral("POSTAZIONE-A"));
    const Risposta dopo = importaInSilenzio(*importatore, codice, true);
    EXPECT_EQ(dopo.stato, QStringLiteral("1")) << dopo.errore.toStdString() << dopo.uscita.toStdString();
    EXPECT_EQ(dopo.assegnato, codice);
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(*) FROM pratiche WHERE idpratica = ?::integer"), {vb::Variant(id)}).toLong(), 0);
    EXPECT_EQ(sulServer(QStringLiteral("SELECT idpostazione::text FROM pratiche WHERE codicezelvo = ?"), {vb::Variant(codice)}).toText(),
              QStringLiteral("POSTAZIONE-S"));
    EXPECT_EQ(dopo.boxes, 0) << dopo.uscita.toStdString();
}

// A silent import that overwrites a filing while another import's claim
// holds the lock of that code's old claim (as the claims' cleanup of an
// import still running holds it), and a plain import that asks for the same
// code meanwhile: the overwrite keeps the code, the plain import gets a new
// one, and no two filings share a code.
TEST_F(PostazioniTest, AnOverwriteKeepsItsCodeWhileAnotherImportHoldsItsOldClaim) {
    const QString codice = QStringLiteral("C15A1200");
    auto s = postazioni::cartella(programma->cartella(), QStringLiteral("S"));
    auto t = postazioni::cartella(programma->cartella(), QStringLiteral("T"));
    const Risposta prima = importaInSilenzio(*s, codice, false);
    ASSERT_EQ(prima.stato, QStringLiteral("1")) << prima.errore.toStdString() << prima.uscita.toStdString();
    ASSERT_EQ(prima.assegnato, codice);
    const long vecchia =
        sulServer(QStringLiteral("SELECT idpratica FROM pratiche WHERE codicezelvo = ?"), {vb::Variant(codice)}).toLong();
    ASSERT_EQ(sulServer(QStringLiteral("SELECT count(*) FROM dao_codici WHERE valore = ?"), {vb::Variant(codice)}).toLong(), 1)
        << "the first import's claim is kept";

    // Another importer's transaction, held open by the test: its claim of a
    // new code clears the claims whose filings are written, that one's too,
    // and holds its lock until it ends.
    dao::WorkspacePtr spazio = dao::dbEngine().createWorkspace(QStringLiteral("altro"));
    dao::DatabasePtr altro = spazio->openDatabase(diretto(), QString());
    spazio->beginTrans();
    EXPECT_NE(commonChiavi::nuovoCodicePratica(*altro), codice);
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM dao_codici WHERE valore = ? FOR UPDATE SKIP LOCKED) q"),
                        {vb::Variant(codice)})
                  .toLong(),
              0)
        << "the old claim is locked by the other transaction";

    const Risposta sovrascritta = importaInSilenzio(*s, codice, true);
    EXPECT_EQ(sovrascritta.stato, QStringLiteral("1")) << sovrascritta.errore.toStdString() << sovrascritta.uscita.toStdString();
    EXPECT_EQ(sovrascritta.assegnato, codice) << "the overwrite keeps the code it replaces";
    const Risposta semplice = importaInSilenzio(*t, codice, false);
    EXPECT_EQ(semplice.stato, QStringLiteral("1")) << semplice.errore.toStdString();
    EXPECT_NE(semplice.assegnato, codice) << "a code in use: a new one";
    EXPECT_FALSE(semplice.assegnato.isEmpty());
    spazio->rollback();
    altro->close();
    spazio->close();

    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(*) FROM pratiche WHERE idpratica = ?::integer"), {vb::Variant(vecchia)}).toLong(), 0);
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(*) FROM pratiche WHERE codicezelvo = ?"), {vb::Variant(codice)}).toLong(), 1);
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(DISTINCT codicezelvo) FROM pratiche")).toLong(),
              sulServer(QStringLiteral("SELECT count(*) FROM pratiche")).toLong());
    // The server refuses a second filing with that code whatever writes it.
    EXPECT_THROW(sulServer(QStringLiteral("INSERT INTO pratiche (idpratica, codicezelvo) VALUES (987654, ?) RETURNING 1"),
                           {vb::Variant(codice.toLower())}),
                 vb::Errore);
}

// Two silent imports that overwrite the same filing: the second read the
// filing under the code before the first committed its replacement, and is
// held (by a lock of the test's, in its next read of the server) until the
// first has ended. The second then overwrites what stands under the code
// now, keeping the code; a plain import that asks for the code gets a new
// one, and no two filings share a code.
TEST_F(PostazioniTest, ASecondOverwriteOfACodeReplacedMeanwhileOverwritesWhatStandsThereNow) {
    const QString codice = QStringLiteral("C15A1200");
    auto s = postazioni::cartella(programma->cartella(), QStringLiteral("S"));
    auto u = postazioni::cartella(programma->cartella(), QStringLiteral("U"));
    auto t = postazioni::cartella(programma->cartella(), QStringLiteral("T"));
    const Risposta prima = importaInSilenzio(*s, codice, false);
    ASSERT_EQ(prima.stato, QStringLiteral("1")) << prima.errore.toStdString() << prima.uscita.toStdString();
    ASSERT_EQ(prima.assegnato, codice);
    const long vecchia =
        sulServer(QStringLiteral("SELECT idpratica FROM pratiche WHERE codicezelvo = ?"), {vb::Variant(codice)}).toLong();

    // The reads of the forms' rows by workstation U wait for the test's
    // lock (a policy of the table that only U's sessions meet): U's import
    // reads them once it has read the filing under the code, before it
    // takes that filing.
    constexpr int kTappo = 910317;
    sulServer(QStringLiteral("CREATE FUNCTION prova_tappo() RETURNS boolean LANGUAGE plpgsql VOLATILE SET lock_timeout = 0 AS $$ "
                             "BEGIN IF current_setting('application_name') = '%1' THEN PERFORM pg_advisory_xact_lock_shared(%2); END IF; "
                             "RETURN true; END $$")
                  .arg(rete::nomeSessione(QStringLiteral("POSTAZIONE-U")))
                  .arg(kTappo));
    sulServer(QStringLiteral("CREATE POLICY prova_tappo ON moduli_x_pratiche USING (prova_tappo()) WITH CHECK (true)"));
    sulServer(QStringLiteral("ALTER TABLE moduli_x_pratiche ENABLE ROW LEVEL SECURITY"));
    sulServer(QStringLiteral("ALTER TABLE moduli_x_pratiche FORCE ROW LEVEL SECURITY"));
    ASSERT_TRUE(sulServer(QStringLiteral("SELECT pg_advisory_lock(%1) IS NOT NULL").arg(kTappo)).toBool());

    std::unique_ptr<QProcess> seconda = avviaInSilenzio(*u, importazione(*u, codice, true));
    ASSERT_TRUE(attendeLaChiave(QStringLiteral("POSTAZIONE-U"), kTappo, *seconda))
        << "U waits for the test: " << seconda->readAll().toStdString();

    const Risposta sovrascritta = importaInSilenzio(*s, codice, true);
    EXPECT_EQ(sovrascritta.stato, QStringLiteral("1")) << sovrascritta.errore.toStdString() << sovrascritta.uscita.toStdString();
    EXPECT_EQ(sovrascritta.assegnato, codice);
    const long sostituta =
        sulServer(QStringLiteral("SELECT idpratica FROM pratiche WHERE codicezelvo = ?"), {vb::Variant(codice)}).toLong();
    EXPECT_NE(sostituta, vecchia);

    sulServer(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(kTappo));
    const Risposta dopo = rispostaDi(*u, *seconda);
    EXPECT_EQ(dopo.stato, QStringLiteral("1")) << dopo.errore.toStdString() << dopo.uscita.toStdString();
    EXPECT_EQ(dopo.assegnato, codice) << "the second overwrite keeps the code too";
    EXPECT_EQ(dopo.boxes, 0) << dopo.uscita.toStdString();
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(*) FROM pratiche WHERE idpratica IN (?::integer, ?::integer)"),
                        {vb::Variant(vecchia), vb::Variant(sostituta)})
                  .toLong(),
              0)
        << "the filing the first overwrite made is replaced";
    EXPECT_EQ(sulServer(QStringLiteral("SELECT idpostazione::text FROM pratiche WHERE codicezelvo = ?"), {vb::Variant(codice)}).toText(),
              QStringLiteral("POSTAZIONE-U"));

    const Risposta semplice = importaInSilenzio(*t, codice, false);
    EXPECT_EQ(semplice.stato, QStringLiteral("1")) << semplice.errore.toStdString();
    EXPECT_NE(semplice.assegnato, codice) << "a code in use: a new one";
    EXPECT_FALSE(semplice.assegnato.isEmpty());
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(*) FROM pratiche WHERE codicezelvo = ?"), {vb::Variant(codice)}).toLong(), 1);
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(DISTINCT codicezelvo) FROM pratiche")).toLong(),
              sulServer(QStringLiteral("SELECT count(*) FROM pratiche")).toLong());
}

// A second overwrite while the first has replaced the filing and not yet
// committed (held at its commit by a lock of the test's): the second is
// refused, naming the workstation whose import holds the filing, and
// imports nothing; a plain import of the code meanwhile gets a new one.
TEST_F(PostazioniTest, ASecondOverwriteWhileTheFirstCommitsIsRefusedSayingWhy) {
    const QString codice = QStringLiteral("C15A1200");
    auto s = postazioni::cartella(programma->cartella(), QStringLiteral("S"));
    auto u = postazioni::cartella(programma->cartella(), QStringLiteral("U"));
    auto t = postazioni::cartella(programma->cartella(), QStringLiteral("T"));
    const Risposta prima = importaInSilenzio(*s, codice, false);
    ASSERT_EQ(prima.assegnato, codice) << prima.errore.toStdString() << prima.uscita.toStdString();

    // The commits of workstation S's new filings wait for the test's lock.
    constexpr int kTappo = 910318;
    sulServer(QStringLiteral("CREATE FUNCTION prova_commit() RETURNS trigger LANGUAGE plpgsql SET lock_timeout = 0 AS $$ "
                             "BEGIN IF current_setting('application_name') = '%1' THEN PERFORM pg_advisory_xact_lock_shared(%2); END IF; "
                             "RETURN NULL; END $$")
                  .arg(rete::nomeSessione(QStringLiteral("POSTAZIONE-S")))
                  .arg(kTappo));
    sulServer(QStringLiteral("CREATE CONSTRAINT TRIGGER prova_commit AFTER INSERT ON pratiche DEFERRABLE INITIALLY DEFERRED "
                             "FOR EACH ROW EXECUTE FUNCTION prova_commit()"));
    ASSERT_TRUE(sulServer(QStringLiteral("SELECT pg_advisory_lock(%1) IS NOT NULL").arg(kTappo)).toBool());
    std::unique_ptr<QProcess> primaSovrascrittura = avviaInSilenzio(*s, importazione(*s, codice, true));
    EXPECT_TRUE(attendeLaChiave(QStringLiteral("POSTAZIONE-S"), kTappo, *primaSovrascrittura)) << "S commits";

    const Risposta seconda = importaInSilenzio(*u, codice, true);
    EXPECT_EQ(seconda.stato, QStringLiteral("0")) << seconda.uscita.toStdString();
    EXPECT_TRUE(seconda.errore.contains(QStringLiteral("è in uso sulla postazione POSTAZIONE-S"))) << seconda.errore.toStdString();
    EXPECT_TRUE(seconda.assegnato.isEmpty());
    const Risposta semplice = importaInSilenzio(*t, codice, false);
    EXPECT_EQ(semplice.stato, QStringLiteral("1")) << semplice.errore.toStdString();
    EXPECT_NE(semplice.assegnato, codice) << "a code in use: a new one";

    sulServer(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(kTappo));
    const Risposta sovrascritta = rispostaDi(*s, *primaSovrascrittura);
    EXPECT_EQ(sovrascritta.stato, QStringLiteral("1")) << sovrascritta.errore.toStdString() << sovrascritta.uscita.toStdString();
    EXPECT_EQ(sovrascritta.assegnato, codice);
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(*) FROM pratiche")).toLong(), 2) << "the overwrite's and the plain import's";
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(DISTINCT codicezelvo) FROM pratiche")).toLong(), 2);
}

// The import window of a file whose code a filing has: while it asks, a
// silent import replaces that filing. The window's overwrite then replaces
// the filing under the code now and keeps the code.
TEST_F(PostazioniTest, TheImportWindowReplacesTheFilingASilentOverwriteMadeWhileItAsked) {
    const QString codice = QStringLiteral("C15A1200");
    auto s = postazioni::cartella(programma->cartella(), QStringLiteral("S"));
    const Risposta prima = importaInSilenzio(*s, codice, false);
    ASSERT_EQ(prima.assegnato, codice) << prima.errore.toStdString() << prima.uscita.toStdString();
    const long vecchia =
        sulServer(QStringLiteral("SELECT idpratica FROM pratiche WHERE codicezelvo = ?"), {vb::Variant(codice)}).toLong();
    // The window reads the code from the file's name.
    const QString file = cartellaTest_.filePath(codice + QStringLiteral(".U3T.XML"));
    ASSERT_TRUE(QFile::copy(programma->percorso(QStringLiteral("sdk/esempio-S1.U3T.XML")), file));

    nomina(QStringLiteral("POSTAZIONE-B"));
    ASSERT_TRUE(programma->avviaInProcesso());
    long sostituta = 0;
    QString esito;
    dialogs->answerFile(file);
    dialogs->driveModal(QStringLiteral("frm_80_Importazione"), [&](ui::Form& w) {
        auto& finestra = static_cast<frm_80_Importazione&>(w);
        const Risposta r = importaInSilenzio(*s, codice, true);
        EXPECT_EQ(r.assegnato, codice) << r.errore.toStdString() << r.uscita.toStdString();
        sostituta = sulServer(QStringLiteral("SELECT idpratica FROM pratiche WHERE codicezelvo = ?"), {vb::Variant(codice)}).toLong();
        finestra.chkSovrascrittura->setValue(ui::vbChecked);
        finestra.cmdImporta->click();
        esito = finestra.cmdImporta->caption() + QLatin1Char(' ') + finestra.lblAvviso->caption();
        finestra.cmdAnnulla->click();
    });
    EXPECT_TRUE(mdiFrm().voce(QStringLiteral("mnuImportaPratica")).click());
    EXPECT_TRUE(esito.startsWith(QStringLiteral("&Apri"))) << esito.toStdString();
    EXPECT_NE(sostituta, vecchia);
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(*) FROM pratiche WHERE idpratica IN (?::integer, ?::integer)"),
                        {vb::Variant(vecchia), vb::Variant(sostituta)})
                  .toLong(),
              0)
        << "the silent import's filing is replaced";
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(*) FROM pratiche WHERE codicezelvo = ?"), {vb::Variant(codice)}).toLong(), 1);
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(*) FROM pratiche")).toLong(), 1) << "no filing under another code";
    EXPECT_EQ(sulServer(QStringLiteral("SELECT idpostazione::text FROM pratiche WHERE codicezelvo = ?"), {vb::Variant(codice)}).toText(),
              QStringLiteral("POSTAZIONE-B"));
}

// A silent export of a filing open on a workstation: nothing is exported
// and the filing keeps its state; the answer names the workstation. Once it
// is closed there, the same request exports it.
TEST_F(PostazioniTest, ASilentExportLeavesAFilingOpenOnAWorkstationAlone) {
    Postazione& a = avvia(QStringLiteral("A"), QStringLiteral("crea"));
    const QString creata = a.attendi(QStringLiteral("CREATA "), 120000);
    ASSERT_FALSE(creata.isEmpty()) << a.uscita.toStdString();
    const long id = creata.mid(7).toLong();
    const QString codice = sulServer(QStringLiteral("SELECT codicezelvo::text FROM pratiche WHERE idpratica = ?::integer"),
                                     {vb::Variant(id)}).toText();
    auto stato = [&] {
        return sulServer(QStringLiteral("SELECT coalesce(stato, 0) FROM pratiche WHERE idpratica = ?::integer"), {vb::Variant(id)}).toLong();
    };
    const long statoPrima = stato();

    auto esportatore = postazioni::cartella(programma->cartella(), QStringLiteral("E"));
    const QString destinazione = esportatore->disco.filePath(QStringLiteral("esportate"));
    ASSERT_TRUE(QDir().mkpath(destinazione));
    const QString azione = QStringLiteral("<esportazione id=\"e\"><codiceZelvo>%1</codiceZelvo><sovrascrittura>true</sovrascrittura>"
                                          "<pathU3t>%2</pathU3t></esportazione>")
                               .arg(codice, destinazione);
    const Risposta r = inSilenzio(*esportatore, azione);
    EXPECT_NE(r.stato, QStringLiteral("1")) << r.uscita.toStdString();
    EXPECT_TRUE(r.errore.contains(QStringLiteral("è in uso sulla postazione POSTAZIONE-A"))) << r.errore.toStdString();
    EXPECT_FALSE(QFileInfo::exists(destinazione + QLatin1Char('/') + codice)) << "nothing was made";
    EXPECT_EQ(stato(), statoPrima);
    EXPECT_EQ(r.boxes, 0) << r.uscita.toStdString();

    a.processo.kill();
    ASSERT_TRUE(a.processo.waitForFinished(120000));
    attendiFinita(QStringLiteral("POSTAZIONE-A"));
    const Risposta dopo = inSilenzio(*esportatore, azione);
    EXPECT_EQ(dopo.stato, QStringLiteral("1")) << dopo.errore.toStdString() << dopo.uscita.toStdString();
    EXPECT_TRUE(QFileInfo::exists(destinazione + QLatin1Char('/') + codice)) << "exported once it is free";
}

// The output of a filing this workstation lost to another while its cover
// sheet was open: "Salva" is refused naming the workstation that holds it,
// and nothing of the output is made. Once produced, the filing's state
// follows its output folder at the index's refresh only while no other
// workstation holds it.
TEST_F(PostazioniTest, TheOutputAndTheStatesRefreshLeaveAFilingHeldElsewhereAlone) {
    nomina(QStringLiteral("POSTAZIONE-B"));
    ASSERT_TRUE(programma->avviaInProcesso());
    rete::Sessione::corrente().impostaIntervalloVerifica(600000);
    frm_4_GruppoModelliPratiche* banco = campioneDaScaricare();
    ASSERT_NE(banco, nullptr);
    const long id = globali().idPraticaCorrente;
    const QString codice = sulServer(QStringLiteral("SELECT codicezelvo::text FROM pratiche WHERE idpratica = ?::integer"),
                                     {vb::Variant(id)}).toText();
    const QString cartella = programma->discoC() + QStringLiteral("/SPEDIX/DATI/") + codice;

    // The cover sheet is open when workstation A takes the filing.
    QStringList visti, fileDopo, fileSalva;
    long statoPrima = -1, statoDopo = -1;
    bool distinta = false;
    auto fileDellUscita = [&] {
        return QDir(programma->discoC() + QStringLiteral("/SPEDIX/DATI")).entryList({codice + QStringLiteral(".*")}) +
               QDir(cartella + QStringLiteral(".U3A")).entryList(QDir::Files);
    };
    dialogs->driveModal(QStringLiteral("frm_205_EntiSolvenda"), [](ui::Form& w) {
        strada::premi(*static_cast<frm_205_EntiSolvenda&>(w).OKButton);
    });
    boxes->answer(ui::vbNo, QStringLiteral("Visualizzare il rapporto di validazione?"));
    dialogs->driveModal(QStringLiteral("frm_8_Distinta"), [&](ui::Form& w) {
        auto& d = dynamic_cast<frm_8_Distinta&>(w);
        distinta = true;
        // Filled in as an output that would go through.
        for (int i = 0; i < d.cmbModoBollo->listCount(); ++i)
            if (d.cmbModoBollo->list(i).contains(QStringLiteral("TRAMITE LA CAMERA DI COMMERCIO"))) strada::scegli(*d.cmbModoBollo, d.cmbModoBollo->list(i));
        if (d.cmbEstremiautorizzazione->text().isEmpty() && d.cmbEstremiautorizzazione->listCount() > 0)
            strada::scegli(*d.cmbEstremiautorizzazione, d.cmbEstremiautorizzazione->list(0));
        Postazione& a = avvia(QStringLiteral("A"), QStringLiteral("apri"), {QStringLiteral("ZELVO_POSTAZIONE_PRATICA=") + QString::number(id)});
        const bool avviata = !a.attendi(QStringLiteral("AVVIATA"), 120000).isEmpty();
        if (avviata)
            sulServer(QStringLiteral("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE application_name = "
                                     "'newZelvo POSTAZIONE-B' AND pid <> pg_backend_pid()"));
        if (!avviata || a.attendi(QStringLiteral("APERTA "), 60000).isEmpty()) {
            ADD_FAILURE() << "workstation A did not take the filing: " << a.uscita.toStdString();
            d.unload();
            return;
        }
        // From here on this workstation's boxes are only read: the refusal,
        // and the notices of a filing lost to another workstation.
        ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([&visti](const QString& l) { visti << l; }));
        statoPrima = statoSulServer(id);
        fileDopo = fileDellUscita();
        strada::premi(*d.CmdSalva);
        fileSalva = fileDellUscita();
        statoDopo = statoSulServer(id);
        EXPECT_TRUE(d.loaded()) << "the refused output leaves the cover sheet open";
        if (d.loaded()) d.unload();
    });
    strada::premi(*banco->cmdScaricoPratica);
    ASSERT_TRUE(distinta) << "the sample reaches the cover sheet";
    const QString rifiuto = QStringLiteral("Pratica non più riservata: la pratica ") + QString::number(id) +
                            QStringLiteral(" è stata aperta nel frattempo dalla postazione POSTAZIONE-A.");
    EXPECT_FALSE(visti.filter(rifiuto).isEmpty()) << visti.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(fileSalva, fileDopo) << "Salva wrote nothing of the output";
    EXPECT_EQ(statoDopo, statoPrima);

    // Its holder gone, the filing is opened again here from the index and
    // produced.
    if (frm_4_GruppoModelliPratiche* b = bancoDiLavoroAperto()) b->cmdChiudi->setValue(true);
    ASSERT_EQ(bancoDiLavoroAperto(), nullptr) << visti.join(QLatin1Char('\n')).toStdString();
    for (auto& p : postazioni) p->processo.kill();
    for (auto& p : postazioni) p->processo.waitForFinished(120000);
    attendiFinita(QStringLiteral("POSTAZIONE-A"));
    frm_1_Indice* indice = selezionaNellIndice(id);
    ASSERT_NE(indice, nullptr);
    strada::premi(indice->Cmd(1));
    banco = bancoDiLavoroAperto();
    ASSERT_NE(banco, nullptr) << visti.join(QLatin1Char('\n')).toStdString();
    ui::setMessageBoxService(boxes);
    strada::seleziona(*banco, QStringLiteral("B"));
    // The refused output made no folder: none is offered for removal.
    EXPECT_FALSE(banco->cmdCancellaScarico->isVisible());
    strada::Scarico prodotta;
    strada::avvia(*banco, *boxes, *dialogs, prodotta);
    ASSERT_EQ(statoSulServer(id), 70) << "produced";
    banco->cmdChiudi->setValue(true);
    ASSERT_EQ(bancoDiLavoroAperto(), nullptr);

    // The folder is moved aside as a sent filing's is, while A holds the
    // filing: the refresh leaves its state, without a box.
    Postazione& a = avvia(QStringLiteral("A2"), QStringLiteral("apri"), {QStringLiteral("ZELVO_POSTAZIONE_PRATICA=") + QString::number(id)});
    ASSERT_FALSE(a.attendi(QStringLiteral("APERTA "), 120000).isEmpty()) << a.uscita.toStdString();
    ASSERT_TRUE(QDir().rename(cartella + QStringLiteral(".U3A"), cartella + QStringLiteral(".BAK")));
    const int mostrati = static_cast<int>(boxes->shown().size());
    strada::premi(*indice->Annulla);
    EXPECT_EQ(statoSulServer(id), 70) << "left to the workstation that holds it";
    EXPECT_EQ(static_cast<int>(boxes->shown().size()), mostrati) << "no box";
    a.processo.kill();
    ASSERT_TRUE(a.processo.waitForFinished(120000));
    attendiFinita(QStringLiteral("POSTAZIONE-A2"));
    strada::premi(*indice->Annulla);
    EXPECT_EQ(statoSulServer(id), 135) << "once free, the state follows the folder";
}

// A workstation whose session was lost while another took its filing: its
// next "&Applica" is refused with "Pratica non più riservata", nothing is
// written and what was typed stays in the window.
TEST_F(PostazioniTest, AFilingLostToAnotherWorkstationIsNotSavedOver) {
    win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("ID_POSTAZIONE"), QStringLiteral("POSTAZIONE-B"),
                                   programma->percorso(QStringLiteral("LIB/zelvonew.ini")));
    ASSERT_TRUE(programma->avviaInProcesso());
    // Its locks are looked at when it writes, not on a timer here.
    rete::Sessione::corrente().impostaIntervalloVerifica(600000);
    frm_11_ModuloS1* s1 = sedeSalvata(QStringLiteral("IMPRESA PERSA"), 1);
    ASSERT_NE(s1, nullptr);
    const long id = globali().idPraticaCorrente;

    // Workstation A waits for the filing; B's session ends (its network went).
    ASSERT_NO_FATAL_FAILURE(presaDaA(id));
    const std::vector<dao::CopiedTable> prima = somme();

    s1->txt(8).setText(QStringLiteral("VIA DOPO"));
    // The refusal; and, when the workstation noticed the loss as the write
    // began, its notice that the link came back to a filing opened
    // elsewhere (in either order): each names who has it.
    QStringList visti;
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([&visti](const QString& l) { visti << l; }));
    s1->cmd_Salva->setValue(true);
    QCoreApplication::processEvents();
    ui::setMessageBoxService(boxes);
    EXPECT_EQ(visti.filter(rifiutoDaA(id)).size(), 1) << visti.join(QLatin1Char('\n')).toStdString();
    EXPECT_LE(visti.size(), 2) << visti.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(visti.filter(QStringLiteral("è stata aperta nel frattempo dalla postazione POSTAZIONE-A")).size(), visti.size());
    EXPECT_TRUE(s1->datiModificati) << "what was typed stays";
    EXPECT_EQ(s1->txt(8).text(), QStringLiteral("VIA DOPO"));
    confronta(prima);
    EXPECT_EQ(viaSalvata(id), QStringLiteral("VIA PRIMA"));
}

// A form window closed after another workstation took its filing: what
// the workbench writes on the filing after a form (the stamp of the
// program's version) is refused, nothing is written, and the user reads why.
TEST_F(PostazioniTest, ClosingAFormOfAFilingTakenMeanwhileWritesNothing) {
    nomina(QStringLiteral("POSTAZIONE-B"));
    ASSERT_TRUE(programma->avviaInProcesso());
    rete::Sessione::corrente().impostaIntervalloVerifica(600000);
    frm_11_ModuloS1* s1 = sedeSalvata(QStringLiteral("IMPRESA USCITA"), 11);
    ASSERT_NE(s1, nullptr);
    const long id = globali().idPraticaCorrente;
    const QString log = sulServer(QStringLiteral("SELECT log FROM pratiche WHERE idpratica = ?::integer"), {vb::Variant(id)}).toText();
    ASSERT_NO_FATAL_FAILURE(presaDaA(id));
    const std::vector<dao::CopiedTable> prima = somme();

    QStringList visti;
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([&visti](const QString& l) { visti << l; }));
    strada::premi(*s1->cmd_Chiudi);
    QCoreApplication::processEvents();
    ui::setMessageBoxService(boxes);
    EXPECT_EQ(strada::finestraAperta<frm_11_ModuloS1>(QStringLiteral("frm_11_ModuloS1")), nullptr) << "the window closed";
    EXPECT_EQ(visti.filter(rifiutoDaA(id)).size(), 1) << visti.join(QLatin1Char('\n')).toStdString();
    confronta(prima);
    EXPECT_EQ(sulServer(QStringLiteral("SELECT log FROM pratiche WHERE idpratica = ?::integer"), {vb::Variant(id)}).toText(), log);
}

// INT S opened after another workstation took its filing: the count, the
// holder's seat mark and fraction its loading would bring up to date are
// left as they are, and the user reads why, once.
TEST_F(PostazioniTest, INTSOpenedAfterItsFilingWasTakenWritesNothing) {
    nomina(QStringLiteral("POSTAZIONE-B"));
    ASSERT_TRUE(programma->avviaInProcesso());
    rete::Sessione::corrente().impostaIntervalloVerifica(600000);
    strada::Impresa impresa{QStringLiteral("IMPRESA SOCI"), postazioni::partitaIva(41, 12), QStringLiteral("SR"), QStringLiteral("RM"),
                            QString()};
    strada::nuovaPratica(*dialogs, 1, 2, QStringLiteral("S2"), QString(),
                         [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
    frm_4_GruppoModelliPratiche* b = bancoDiLavoroAperto();
    ASSERT_NE(b, nullptr);
    const long id = globali().idPraticaCorrente;
    strada::seleziona(*b, QStringLiteral("B"));
    strada::aggiungiModulo(*b, *dialogs, QStringLiteral("INTERCALARE S - "));
    ui::Node* n = strada::nodo(*b, QStringLiteral("INTERCALARE S"));
    ASSERT_NE(n, nullptr) << strada::nodi(*b).toStdString();
    strada::seleziona(*b, n->key());
    strada::spunta(*b, 3);
    auto* s = strada::apriModulo<frm_14_ModuloINTS>(*b, QStringLiteral("INTERCALARE S"), QStringLiteral("frm_14_ModuloINTS"));
    ASSERT_NE(s, nullptr) << strada::nodi(*b).toStdString();
    const long idINTS = s->idINTS;
    strada::premi(*s->cmd_Chiudi);
    ASSERT_EQ(strada::finestraAperta<frm_14_ModuloINTS>(QStringLiteral("frm_14_ModuloINTS")), nullptr);

    // A package with a holder domiciled at the company's seat, written on
    // the server behind the window's back: its count and its mark are due.
    sulServer(QStringLiteral("INSERT INTO modulo_ints_azioniquote (idpacchetto, idmodulo_ints) VALUES (9001, ?::integer)"),
              {vb::Variant(idINTS)});
    sulServer(QStringLiteral("INSERT INTO modulo_ints_soci (idsocio, idpacchetto, presso_altre_indic) VALUES (9001, 9001, "
                             "'SEDE DELLA SOCIETA''')"));
    ASSERT_NO_FATAL_FAILURE(presaDaA(id));
    const std::vector<dao::CopiedTable> prima = somme();

    QStringList visti;
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([&visti](const QString& l) { visti << l; }));
    s = strada::apriModulo<frm_14_ModuloINTS>(*b, QStringLiteral("INTERCALARE S"), QStringLiteral("frm_14_ModuloINTS"));
    QCoreApplication::processEvents();
    ui::setMessageBoxService(boxes);
    ASSERT_NE(s, nullptr) << visti.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(visti.filter(rifiutoDaA(id)).size(), 1) << "told once: " << visti.join(QLatin1Char('\n')).toStdString();
    confronta(prima);
    EXPECT_TRUE(sulServer(QStringLiteral("SELECT numerooccorrenzesoci FROM modulo_ints WHERE idints = ?::integer"), {vb::Variant(idINTS)})
                    .isNull());
    EXPECT_TRUE(sulServer(QStringLiteral("SELECT pressosede FROM modulo_ints_soci WHERE idsocio = 9001")).isNull());
}

// Six workstations saving forms and silent importers at once, for a bounded
// time: every save and every import is done, and no box is shown.
TEST_F(PostazioniTest, SixWorkstationsAndSilentImportersWorkAtOnceWithoutALostSave) {
    constexpr int kSecondi = 15;
    QTemporaryDir via;
    const QString segnale = via.filePath(QStringLiteral("via"));
    for (const char* s : {"A", "B", "C", "D", "E", "F"})
        avvia(QLatin1String(s), QStringLiteral("lavora"),
              {QStringLiteral("ZELVO_POSTAZIONE_VIA=") + segnale, QStringLiteral("ZELVO_POSTAZIONE_SECONDI=") + QString::number(kSecondi)});
    std::vector<std::unique_ptr<Postazione>> importatori;
    for (const char* s : {"S", "T", "U"}) importatori.push_back(postazioni::cartella(programma->cartella(), QLatin1String(s)));
    for (auto& p : postazioni) ASSERT_FALSE(p->attendi(QStringLiteral("AVVIATA"), 120000).isEmpty()) << p->uscita.toStdString();
    QFile(segnale).open(QIODevice::WriteOnly);

    // The importers, each one silent run after the other, in threads of their own.
    struct Conto {
        int fatte = 0, fallite = 0, boxes = 0;
        QStringList errori;
    };
    std::vector<Conto> conti(importatori.size());
    std::vector<std::thread> fili;
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(kSecondi);
    for (size_t i = 0; i < importatori.size(); ++i)
        fili.emplace_back([&, i] {
            while (std::chrono::steady_clock::now() < fine) {
                const Risposta r = importaInSilenzio(*importatori[i], QString(), false);
                conti[i].boxes += r.boxes;
                if (r.stato == QLatin1String("1")) ++conti[i].fatte;
                else {
                    ++conti[i].fallite;
                    conti[i].errori << r.errore + QLatin1Char(' ') + QString::fromUtf8(r.uscita.right(2000));
                }
            }
        });
    int create = 0, salvate = 0, boxesPostazioni = 0;
    for (auto& p : postazioni) {
        EXPECT_TRUE(p->processo.waitForFinished(180000)) << p->sigla.toStdString();
        p->leggi();
        EXPECT_EQ(p->processo.exitCode(), 0) << p->uscita.toStdString();
        EXPECT_EQ(p->conInizio(QStringLiteral("BOX ")), QStringList()) << p->sigla.toStdString();
        EXPECT_FALSE(p->conInizio(QStringLiteral("FINE")).isEmpty()) << p->uscita.toStdString();
        create += static_cast<int>(p->conInizio(QStringLiteral("CREATA ")).size());
        salvate += static_cast<int>(p->conInizio(QStringLiteral("SALVATA ")).size());
        boxesPostazioni += static_cast<int>(p->conInizio(QStringLiteral("BOX ")).size());
    }
    for (std::thread& f : fili) f.join();
    int importate = 0, fallite = 0, boxesImport = 0;
    for (const Conto& c : conti) {
        importate += c.fatte;
        fallite += c.fallite;
        boxesImport += c.boxes;
        EXPECT_EQ(c.errori, QStringList());
    }
    // The run's figures, for the report.
    std::printf("load run: %d s, 6 workstations: %d filings, %d saves done, %d not done; %zu importers: %d imports done, %d failed; "
                "boxes: %d\n",
                kSecondi, create, salvate, create - salvate, importatori.size(), importate, fallite, boxesPostazioni + boxesImport);
    RecordProperty("salvataggi", salvate);
    RecordProperty("importazioni", importate);
    EXPECT_EQ(salvate, create) << "every save done";
    EXPECT_GT(salvate, 0);
    EXPECT_GT(importate, 0);
    EXPECT_EQ(fallite, 0);
    EXPECT_EQ(boxesPostazioni + boxesImport, 0);
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(DISTINCT codicezelvo) FROM pratiche")).toLong(),
              sulServer(QStringLiteral("SELECT count(*) FROM pratiche")).toLong())
        << "every filing has a code of its own";
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(*) FROM pratiche WHERE coalesce(idpostazione, '') = ''")).toLong(), 0)
        << "every filing names its workstation";
}

// The link cut while a save waits on the server: the wait window shows, the
// save ends with the network's error once the link is gone, nothing of it is
// kept, and what was typed can be saved again.
TEST_F(PostazioniTest, ALinkCutDuringASaveShowsTheWaitWindowAndKeepsEveryTable) {
    attraversoIlRele();
    nomina(QStringLiteral("POSTAZIONE-R"));
    ASSERT_TRUE(programma->avviaInProcesso());
    frm_11_ModuloS1* s1 = sedeSalvata(QStringLiteral("IMPRESA TAGLIATA"), 2);
    ASSERT_NE(s1, nullptr);
    const long id = globali().idPraticaCorrente;
    // The save's write gets no answer: the server holds it (as a link that
    // lost its packets would) until the test lets it go; the relay dies
    // meanwhile. Let go by a sequence, which no table's checksum sees.
    sulServer(QStringLiteral("CREATE SEQUENCE rilascio"));
    sulServer(QStringLiteral("CREATE OR REPLACE FUNCTION taglio_lento() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                             "IF NEW.via = 'VIA TAGLIATA' THEN FOR i IN 1..1200 LOOP "
                             "EXIT WHEN (SELECT is_called FROM rilascio); PERFORM pg_sleep(0.05); END LOOP; END IF; "
                             "RETURN NEW; END $$"));
    sulServer(QStringLiteral("CREATE TRIGGER taglio_lento BEFORE UPDATE ON modulo_s1 FOR EACH ROW EXECUTE FUNCTION taglio_lento()"));
    const std::vector<dao::CopiedTable> prima = somme();

    s1->txt(8).setText(QStringLiteral("VIA TAGLIATA"));
    QElapsedTimer t;
    qint64 finestra = -1;
    mentre([&] {
        if (!finestraAttesa()) return false;
        finestra = t.elapsed();
        rele->uccidi();  // the link is gone for good
        return true;
    });
    // Cut before the COMMIT left: not made, and "Applica" makes it.
    boxes->answer(ui::vbOK, QStringLiteral("Salvataggio non eseguito: quello che è scritto nella finestra è rimasto, e «Applica» lo salverà"));
    t.start();
    s1->cmd_Salva->setValue(true);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_GE(finestra, 0) << "the wait window showed";
    EXPECT_GE(finestra, 1500) << "after about two seconds";
    EXPECT_EQ(finestraAttesa(), nullptr) << "and goes with the wait";
    EXPECT_TRUE(s1->datiModificati);
    // The held write goes on, and its session, whose link is gone, ends
    // without keeping it.
    sulServer(QStringLiteral("SELECT nextval('rilascio')"));
    attendiSessioniFinite(QStringLiteral("POSTAZIONE-R"), QStringLiteral("modulo_s1"));
    sulServer(QStringLiteral("DROP TRIGGER taglio_lento ON modulo_s1"));
    confronta(prima);

    // The network back: the same Applica saves it.
    s1->cmd_Salva->setValue(true);
    EXPECT_FALSE(s1->datiModificati);
    EXPECT_EQ(viaSalvata(id), QStringLiteral("VIA TAGLIATA"));
}

// With the server out of reach, the window's operations say so in the
// program's words, never in an error box or in libpq's: "Applica" that the
// save was not made and "Applica" will make it, "Annulla" that the link is
// down; once the server is back, the same "Applica" saves.
TEST_F(PostazioniTest, WithTheLinkCutTheWindowsOperationsSaySoInTheProgramsWords) {
    attraversoIlRele();
    nomina(QStringLiteral("POSTAZIONE-F"));
    ASSERT_TRUE(programma->avviaInProcesso());
    frm_11_ModuloS1* s1 = sedeSalvata(QStringLiteral("IMPRESA FUORI PORTATA"), 12);
    ASSERT_NE(s1, nullptr);
    const long id = globali().idPraticaCorrente;
    rele->rifiuta(true);
    rele->uccidi();
    QStringList visti;
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([&visti](const QString& l) { visti << l; }));
    s1->txt(8).setText(QStringLiteral("VIA FUORI PORTATA"));
    s1->cmd_Salva->setValue(true);
    ASSERT_EQ(visti.size(), 1);
    EXPECT_TRUE(visti.first().contains(QStringLiteral("Il collegamento con il server della base dati si è interrotto")) &&
                visti.first().contains(QStringLiteral("non risponde")) &&
                visti.first().contains(QStringLiteral("Salvataggio non eseguito: quello che è scritto nella finestra è rimasto, e «Applica» "
                                                      "lo salverà appena il collegamento sarà tornato.")))
        << visti.first().toStdString();
    EXPECT_TRUE(s1->datiModificati);
    s1->cmd_Annulla->setValue(true);
    ASSERT_EQ(visti.size(), 2);
    EXPECT_TRUE(visti.last().contains(QStringLiteral("[Base dati in rete] Il collegamento con il server della base dati si è interrotto")))
        << visti.last().toStdString();
    // A window that reads its list when it opens says the same (the notes archive).
    {
        frm_21_Note note;
        note.origine = QStringLiteral("MDIFrm");
        note.load();
        note.unload();
    }
    ASSERT_EQ(visti.size(), 3);
    EXPECT_TRUE(visti.last().contains(QStringLiteral("[Base dati in rete] Il collegamento con il server della base dati si è interrotto")))
        << visti.last().toStdString();
    for (const QString& v : visti)
        for (const char* altro : {"Errore n.", "connection", "failed", "server closed", "certificato"})
            EXPECT_FALSE(v.contains(QLatin1String(altro))) << v.toStdString();
    ui::setMessageBoxService(boxes);
    rele->rifiuta(false);
    s1->txt(8).setText(QStringLiteral("VIA FUORI PORTATA"));
    s1->cmd_Salva->setValue(true);
    EXPECT_FALSE(s1->datiModificati);
    EXPECT_EQ(viaSalvata(id), QStringLiteral("VIA FUORI PORTATA"));
}

// The new-filing wizard with the server out of reach when its third tab
// reads the base forms: the wizard says so in the program's words (no
// fatal error, the program goes on), keeps the choices made, and its
// "Avanti >" goes on once the server is back.
TEST_F(PostazioniTest, TheNewFilingWizardDuringACutKeepsItsChoicesAndGoesOnOnceTheLinkIsBack) {
    attraversoIlRele();
    nomina(QStringLiteral("POSTAZIONE-W"));
    ASSERT_TRUE(programma->avviaInProcesso());
    QStringList visti;
    QStringList modelli;
    int schedaDopoIlTaglio = -1;
    bool sceltaRimasta = false;
    dialogs->driveModal(QStringLiteral("frm_2_NuovaPratica"), [&](ui::Form& finestra) {
        auto& f = static_cast<frm_2_NuovaPratica&>(finestra);
        ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([&visti](const QString& l) { visti << l; }));
        rele->rifiuta(true);
        rele->uccidi();
        uitest::clickBox(&f.opt1(0));
        strada::premi(*f.cmd3);
        strada::premi(*f.cmd3);
        schedaDopoIlTaglio = f.SSTab1->tab();
        sceltaRimasta = f.opt1(0).value();
        rele->rifiuta(false);
        strada::premi(*f.cmd3);
        for (int i = 0; i < frm_2_NuovaPratica::kPostiModelli; ++i)
            if (f.opt3(i).visible() && f.opt3(i).enabled()) modelli << f.opt3(i).caption();
        ui::setMessageBoxService(boxes);
        strada::premi(*f.cmd1);
    });
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuNuovaPratica")).click());
    ASSERT_EQ(visti.size(), 1) << visti.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(visti.first().contains(QStringLiteral("[Base dati in rete] Il collegamento con il server della base dati si è interrotto")) &&
                visti.first().contains(QStringLiteral("Le scelte fatte sono rimaste: «Avanti >» mostrerà i modelli base appena il "
                                                      "collegamento sarà tornato.")))
        << visti.first().toStdString();
    EXPECT_FALSE(visti.first().contains(QStringLiteral("terminata")));
    EXPECT_EQ(schedaDopoIlTaglio, 1) << "back on the tab of the fulfilment";
    EXPECT_TRUE(sceltaRimasta);
    EXPECT_FALSE(modelli.filter(QRegularExpression(QStringLiteral("^S1 - "))).isEmpty()) << modelli.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(mdiFrmCaricata()) << "the program goes on";
}

// "Valida pratica" whose server ends the workstation's sessions while the
// run writes its end (as a restart does) and takes no new ones for a
// while: one message in the program's words, no outcome and no report
// offered, the filing's state as it was; once the server is back the same
// command validates it.
TEST_F(PostazioniTest, AValidationWhoseServerRestartsEndsWithOneMessageAndNoOutcomeAndRunsAgain) {
    attraversoIlRele();
    nomina(QStringLiteral("POSTAZIONE-V"));
    ASSERT_TRUE(programma->avviaInProcesso());
    rete::Sessione::corrente().impostaIntervalloVerifica(600000);
    frm_4_GruppoModelliPratiche* banco = campioneDaScaricare();
    ASSERT_NE(banco, nullptr);
    const long id = globali().idPraticaCorrente;
    const long statoPrima = statoSulServer(id);
    // The workstation's writes of the filing's row wait at the server, where
    // the sessions then end.
    sulServer(QStringLiteral("CREATE OR REPLACE FUNCTION riavvio_lento() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                             "IF current_setting('application_name') = 'newZelvo POSTAZIONE-V' THEN "
                             "FOR i IN 1..600 LOOP PERFORM pg_sleep(0.05); END LOOP; END IF; RETURN NEW; END $$"));
    sulServer(QStringLiteral("CREATE TRIGGER riavvio_lento BEFORE UPDATE ON pratiche FOR EACH ROW EXECUTE FUNCTION riavvio_lento()"));
    const QString database = support::databaseOf(descrittore());
    bool riavviato = false;
    mentre([&] {
        if (!finestraAttesa()) return false;
        rele->rifiuta(true);
        support::asAdministrator(database, QStringLiteral("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE "
                                                          "application_name = 'newZelvo POSTAZIONE-V'"));
        riavviato = true;
        return true;
    });
    QStringList visti;
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([&visti](const QString& l) { visti << l; }));
    dialogs->driveModal(QStringLiteral("Frm_200_Controlli"), [](ui::Form&) {});
    EXPECT_TRUE(banco->mnuValidazione->click());
    const QStringList durante = visti;
    rele->rifiuta(false);
    // The end's commit, whose answer was lost, is settled once the server
    // can be asked: not made.
    finche([&] { return visti.size() > durante.size(); }, 10000);
    ui::setMessageBoxService(boxes);
    EXPECT_TRUE(riavviato);
    ASSERT_EQ(durante.size(), 1) << durante.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(durante.first().contains(QStringLiteral("[Base dati in rete] Il collegamento con la base dati si è interrotto")) &&
                durante.first().contains(QStringLiteral("La validazione non è stata completata: ripeterla appena il collegamento sarà tornato.")))
        << durante.first().toStdString();
    for (const char* altro : {"Errore", "riscontrati", "Visualizzare"}) EXPECT_FALSE(durante.first().contains(QLatin1String(altro)));
    sulServer(QStringLiteral("DROP TRIGGER riavvio_lento ON pratiche"));
    EXPECT_EQ(statoSulServer(id), statoPrima) << "the state as it was";

    // Run again with the server back.
    strada::validaDalBanco(*boxes, *dialogs, *banco);
    EXPECT_EQ(statoSulServer(id), 40);
}

// The persons' registry opened while the server cannot be reached: the
// list stays empty and the user reads why; once the server answers again
// the list fills by itself.
TEST_F(PostazioniTest, ThePersonsRegistryOpenedDuringACutFillsOnceTheLinkIsBack) {
    attraversoIlRele();
    nomina(QStringLiteral("POSTAZIONE-Q"));
    ASSERT_TRUE(programma->avviaInProcesso());
    QStringList visti;
    int voci = -1;
    bool riempita = false;
    dialogs->driveModal(QStringLiteral("frm_19_PersoneFisiche"), [&](ui::Form& finestra) {
        auto& p = static_cast<frm_19_PersoneFisiche&>(finestra);
        voci = p.lsvElementi->itemCount();
        rele->rifiuta(false);
        riempita = finche([&] { return p.lsvElementi->itemCount() > 0; }, 15000);
        p.unload();
    });
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([&visti](const QString& l) { visti << l; }));
    rele->rifiuta(true);
    rele->uccidi();
    EXPECT_TRUE(mdiFrm().voce(QStringLiteral("mnuAnagrafichePersone")).click());
    ui::setMessageBoxService(boxes);
    EXPECT_EQ(voci, 0) << "nothing could be read";
    EXPECT_TRUE(riempita) << "filled once the server answered";
    ASSERT_FALSE(visti.isEmpty());
    for (const QString& v : visti) {
        EXPECT_TRUE(v.contains(QStringLiteral("[Base dati in rete]"))) << v.toStdString();
        EXPECT_FALSE(v.contains(QStringLiteral("Errore"))) << v.toStdString();
    }
}

// "Annulla" while the server is out of reach, its box still open when the
// server is back: the box and the notice of the link say the same, that
// the link was lost and is back.
TEST_F(PostazioniTest, ABoxOfALinkNotMadeAgainStillOpenWhenTheLinkIsBackSaysItIsBack) {
    attraversoIlRele();
    nomina(QStringLiteral("POSTAZIONE-U"));
    ASSERT_TRUE(programma->avviaInProcesso());
    frm_11_ModuloS1* s1 = sedeSalvata(QStringLiteral("IMPRESA RIPRISTINATA"), 13);
    ASSERT_NE(s1, nullptr);
    rele->rifiuta(true);
    rele->uccidi();
    s1->txt(8).setText(QStringLiteral("VIA ANNULLATA"));
    ui::setMessageBoxService(std::make_shared<ui::QtMessageBoxService>());
    QString aperto, tornato;
    mentre([&] {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
        if (!box) return false;
        if (aperto.isEmpty()) {
            aperto = box->text();
            rele->rifiuta(false);
        }
        if (!avvisiRete().contains(QStringLiteral("ripristinato"))) return false;
        tornato = box->text();
        box->accept();
        return true;
    });
    s1->cmd_Annulla->setValue(true);
    ui::setMessageBoxService(boxes);
    EXPECT_TRUE(aperto.contains(QStringLiteral("non è stato possibile ristabilirlo"))) << aperto.toStdString();
    EXPECT_TRUE(tornato.startsWith(QStringLiteral("Il collegamento con il server della base dati si è interrotto ed è stato poi "
                                                  "ripristinato.")))
        << tornato.toStdString();
    EXPECT_FALSE(tornato.contains(QStringLiteral("ristabilirlo"))) << tornato.toStdString();
}

// The link of a workstation goes silent while the server still keeps its
// session, and with it the lock of the filing open there. At the next
// Applica the statement that waits is given up ("Abbandona"), which ends
// the save with nothing kept; at the one after, the program connects again,
// takes its own filing back from that session (instead of counting it lost
// to "another" workstation of its own name) and saves.
TEST_F(PostazioniTest, AWorkstationWhoseLinkDiedTakesItsFilingBackFromItsOwnOldSession) {
    attraversoIlRele();
    nomina(QStringLiteral("POSTAZIONE-T"));
    ASSERT_TRUE(programma->avviaInProcesso());
    rete::Sessione::corrente().impostaIntervalloVerifica(600000);
    frm_11_ModuloS1* s1 = sedeSalvata(QStringLiteral("IMPRESA RIPRESA"), 5);
    ASSERT_NE(s1, nullptr);
    const long id = globali().idPraticaCorrente;

    rele->taglia();
    s1->txt(8).setText(QStringLiteral("VIA RIPRESA"));
    bool abbandonata = false;
    QElapsedTimer orologio;
    orologio.start();
    qint64 clic = -1, chiusa = -1;
    mentre([&] {
        QWidget* w = finestraAttesa();
        if (!w) return false;
        QObject::connect(w, &QObject::destroyed, [&] { chiusa = orologio.elapsed(); });
        clic = orologio.elapsed();
        static_cast<ui::CommandButton*>(static_cast<ui::Form*>(w)->control(QStringLiteral("cmdAbbandona")))->click();
        abbandonata = true;
        return true;
    });
    const int collegamenti = rele->collegamenti();
    QStringList visti;
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([&visti](const QString& l) { visti << l; }));
    s1->cmd_Salva->setValue(true);
    const qint64 finita = orologio.elapsed();
    QCoreApplication::processEvents();
    EXPECT_TRUE(abbandonata) << "the silent link kept a statement waiting";
    EXPECT_GE(chiusa, 0);
    EXPECT_LT(chiusa - clic, 1000) << "\"Abbandona\" ended the wait at once";
    // Given up: nothing of it is kept, and nothing more was tried.
    EXPECT_TRUE(s1->datiModificati) << visti.join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(finita - clic, 1500) << "the operation given up tried nothing more";
    EXPECT_EQ(viaSalvata(id), QStringLiteral("VIA PRIMA"));
    // The next Applica connects again and saves.
    s1->cmd_Salva->setValue(true);
    QCoreApplication::processEvents();
    ui::setMessageBoxService(boxes);
    EXPECT_GT(rele->collegamenti(), collegamenti) << "connected again";
    EXPECT_FALSE(s1->datiModificati) << visti.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(viaSalvata(id), QStringLiteral("VIA RIPRESA"));
    EXPECT_EQ(visti.filter(QStringLiteral("nel frattempo")), QStringList());
    ASSERT_NE(selezionaNellIndice(id), nullptr);
    EXPECT_EQ(operazione(rete::kChiHaLaPratica),
              QStringLiteral("La pratica ") + QString::number(id) + QStringLiteral(" è aperta su questa postazione (POSTAZIONE-T)."));
}

// A form typed into, one key every 500 ms, while its link goes silent, then
// dies with the server out of reach, then comes back: every key shows at
// once and in order (the lock check's question, every three seconds, does
// not stop the window), the user is told within seconds that the link does
// not answer and again when it is back, and the same window then saves
// what was typed.
TEST_F(PostazioniTest, KeysTypedIntoAFormWhileItsLinkIsCutAllArriveAtOnceInOrderAndTheUserIsToldOfTheLink) {
    attraversoIlRele();
    nomina(QStringLiteral("POSTAZIONE-K"));
    ASSERT_TRUE(programma->avviaInProcesso());
    frm_11_ModuloS1* s1 = sedeSalvata(QStringLiteral("IMPRESA DIGITATA"), 6);
    ASSERT_NE(s1, nullptr);
    const long id = globali().idPraticaCorrente;
    ui::TextBox& via = s1->txt(8);
    via.setText(QStringLiteral("VIA "));
    uitest::focus(via.editor());
    via.setSelStart(4);
    QStringList visti;
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([&visti](const QString& l) { visti << l; }));

    const QString cifre = QStringLiteral("0123456789701234567897");
    constexpr qint64 kMorto = 8000, kTornato = 10000;
    int scritte = 0;
    QStringList ritardi;
    qint64 silenzio = -1, ritorno = -1;
    bool tagliato = false, morto = false, tornato = false;
    QElapsedTimer orologio;
    orologio.start();
    auto passo = [&](qint64 ms) {
        if (!tagliato) {
            rele->taglia();  // nothing goes through any more
            tagliato = true;
        }
        if (!morto && ms >= kMorto) {
            // The link dies as its keepalives would end it, and the server cannot be reached.
            rele->rifiuta(true);
            rele->uccidi();
            morto = true;
        }
        if (!tornato && ms >= kTornato) {
            rele->rifiuta(false);
            tornato = true;
        }
        if (scritte < cifre.size() && ms >= 500 * (scritte + 1)) {
            digita(via, cifre[scritte]);
            ++scritte;
            if (via.text() != QStringLiteral("VIA ") + cifre.left(scritte)) ritardi << QString::number(ms) + QStringLiteral(": ") + via.text();
        }
        const QString avviso = avvisiRete();
        if (silenzio < 0 && avviso.contains(QStringLiteral("non risponde"))) silenzio = ms;
        if (tornato && ritorno < 0 && avviso.contains(QStringLiteral("ripristinato"))) ritorno = ms;
    };
    perMs(500 * static_cast<int>(cifre.size()) + 100, passo);
    EXPECT_TRUE(finche([&] {
        passo(orologio.elapsed());
        return ritorno >= 0;
    }, 15000));
    ui::setMessageBoxService(boxes);
    EXPECT_EQ(ritardi, QStringList()) << "every key showed as it was typed";
    EXPECT_EQ(via.text(), QStringLiteral("VIA ") + cifre);
    EXPECT_GE(silenzio, 0) << "the user was told that the link does not answer";
    EXPECT_LT(silenzio, 7000) << "within seconds of the cut";
    EXPECT_GE(ritorno, kTornato);
    EXPECT_LT(ritorno - kTornato, 5000) << "and that it came back, soon after it did";
    EXPECT_EQ(visti, QStringList()) << "no box stopped the typing";
    s1->cmd_Salva->setValue(true);
    EXPECT_FALSE(s1->datiModificati);
    EXPECT_EQ(viaSalvata(id), QStringLiteral("VIA ") + cifre);
}

// Keys typed while a save waits on the server reach the window after the
// save, in their order, and do not count as saved.
TEST_F(PostazioniTest, KeysTypedWhileASaveWaitsOnTheServerArriveAfterItInOrder) {
    nomina(QStringLiteral("POSTAZIONE-L"));
    ASSERT_TRUE(programma->avviaInProcesso());
    frm_11_ModuloS1* s1 = sedeSalvata(QStringLiteral("IMPRESA LENTA"), 7);
    ASSERT_NE(s1, nullptr);
    const long id = globali().idPraticaCorrente;
    // The server takes three seconds over this save's row.
    sulServer(QStringLiteral("CREATE OR REPLACE FUNCTION scrittura_lenta() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                             "IF NEW.via = 'VIA LENTA' THEN PERFORM pg_sleep(3); END IF; RETURN NEW; END $$"));
    sulServer(QStringLiteral("CREATE TRIGGER scrittura_lenta BEFORE UPDATE ON modulo_s1 FOR EACH ROW EXECUTE FUNCTION scrittura_lenta()"));
    ui::TextBox& via = s1->txt(8);
    via.setText(QStringLiteral("VIA LENTA"));
    uitest::focus(via.editor());
    via.setSelStart(9);
    QElapsedTimer t;
    t.start();
    QString durante;
    bool finestra = false;
    int scritte = 0;
    mentre([&] {
        // One key early in the wait, two once the wait window shows.
        if (scritte == 0 && t.elapsed() > 300) digita(via, QLatin1Char('1')), ++scritte;
        if (finestraAttesa()) finestra = true;
        if (finestra && scritte < 3) digita(via, QLatin1Char(scritte == 1 ? '2' : '3')), ++scritte;
        durante = via.text();
        return scritte == 3;
    });
    s1->cmd_Salva->setValue(true);
    EXPECT_TRUE(finestra) << "the wait window showed while the keys were typed";
    EXPECT_EQ(durante, QStringLiteral("VIA LENTA")) << "nothing reached the window during the wait";
    EXPECT_TRUE(finche([] { return ui::InputHold::pending() == 0; }));
    EXPECT_EQ(via.text(), QStringLiteral("VIA LENTA123"));
    EXPECT_TRUE(s1->datiModificati) << "the keys came after the save";
    EXPECT_EQ(viaSalvata(id), QStringLiteral("VIA LENTA"));
    sulServer(QStringLiteral("DROP TRIGGER scrittura_lenta ON modulo_s1"));
}

// The lock lost to another workstation: closing the form window with
// changes asks nothing it could not do and writes nothing (no panel
// states), and so does closing the filing's workbench.
TEST_F(PostazioniTest, AFormWindowOfAFilingLostToAnotherWorkstationClosesAskingAndWritingNothing) {
    nomina(QStringLiteral("POSTAZIONE-P"));
    ASSERT_TRUE(programma->avviaInProcesso());
    rete::Sessione::corrente().impostaIntervalloVerifica(600000);
    frm_11_ModuloS1* s1 = sedeSalvata(QStringLiteral("IMPRESA CHIUSA"), 8);
    ASSERT_NE(s1, nullptr);
    const long id = globali().idPraticaCorrente;
    Postazione& a = avvia(QStringLiteral("A"), QStringLiteral("apri"), {QStringLiteral("ZELVO_POSTAZIONE_PRATICA=") + QString::number(id)});
    ASSERT_FALSE(a.attendi(QStringLiteral("AVVIATA"), 120000).isEmpty()) << a.uscita.toStdString();
    sulServer(QStringLiteral("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE application_name = ? "
                             "AND pid <> pg_backend_pid()"),
              {vb::Variant(rete::nomeSessione(QStringLiteral("POSTAZIONE-P")))});
    ASSERT_FALSE(a.attendi(QStringLiteral("APERTA "), 60000).isEmpty()) << a.uscita.toStdString();
    // What this workstation's closing could write (workstation A, which
    // holds the filing now, writes to the filing's own row as it opens it).
    auto suoi = [this] {
        std::vector<dao::CopiedTable> t = somme();
        std::erase_if(t, [](const dao::CopiedTable& c) { return c.name.compare(QLatin1String("PRATICHE"), Qt::CaseInsensitive) == 0; });
        return t;
    };
    const std::vector<dao::CopiedTable> prima = suoi();

    s1->txt(8).setText(QStringLiteral("VIA MAI SALVATA"));
    ASSERT_TRUE(s1->datiModificati);
    QStringList visti;
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([&visti](const QString& l) { visti << l; }));
    strada::premi(*s1->cmd_Chiudi);
    EXPECT_EQ(strada::finestraAperta<frm_11_ModuloS1>(QStringLiteral("frm_11_ModuloS1")), nullptr) << "the window closed";
    frm_4_GruppoModelliPratiche* b = bancoDiLavoroAperto();
    ASSERT_NE(b, nullptr);
    // The workbench's header changed too.
    b->cmbqualita->setListIndex(b->cmbqualita->listIndex() == 1 ? 2 : 1);
    EXPECT_TRUE(b->Cmd(9).enabled());
    b->unload();
    QCoreApplication::processEvents();
    ui::setMessageBoxService(boxes);
    EXPECT_EQ(visti.filter(QStringLiteral("Modifiche in corso")), QStringList()) << visti.join(QLatin1Char('\n')).toStdString();
    // At most the notice that the filing was taken (when the workstation
    // noticed it first); no question, no error.
    EXPECT_EQ(visti.filter(QStringLiteral("Vuoi salvare")), QStringList()) << visti.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(visti.filter(QStringLiteral("Errore n.")), QStringList()) << visti.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(visti.filter(QStringLiteral("nel frattempo dalla postazione POSTAZIONE-A")).size(), visti.size())
        << visti.join(QLatin1Char('\n')).toStdString();
    const std::vector<dao::CopiedTable> dopo = suoi();
    ASSERT_EQ(dopo.size(), prima.size());
    for (size_t i = 0; i < prima.size(); ++i) EXPECT_EQ(dopo[i].checksum, prima[i].checksum) << prima[i].name.toStdString();
    EXPECT_EQ(viaSalvata(id), QStringLiteral("VIA PRIMA"));
}

// A save whose COMMIT's answer is lost while the server cannot be reached,
// for longer than the session that sent it lives: the program says that it
// does not know yet, asks the server as soon as it can be reached (the
// transaction's id outlives its session), says how it went, and the window
// shows it: saved, no longer changed; not saved, still changed.
class CommitPersoATempoLungo : public PostazioniTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CommitPersoATempoLungo, IsSettledOnceTheServerCanBeAskedAndTheWindowShowsTheTruth) {
    const bool eseguito = GetParam();
    attraversoIlRele();
    nomina(QStringLiteral("POSTAZIONE-D"));
    ASSERT_TRUE(programma->avviaInProcesso());
    frm_11_ModuloS1* s1 = sedeSalvata(QStringLiteral("IMPRESA SOSPESA"), eseguito ? 9 : 10);
    ASSERT_NE(s1, nullptr);
    const long id = globali().idPraticaCorrente;
    // The server holds this save's COMMIT until the test lets it go.
    sulServer(QStringLiteral("CREATE SEQUENCE rilascio_commit"));
    commitTrattenuto(QStringLiteral("commit_sospeso"), QStringLiteral("VIA SOSPESA"), QStringLiteral("(SELECT is_called FROM rilascio_commit)"),
                     eseguito);
    const std::vector<dao::CopiedTable> prima = somme();

    s1->txt(8).setText(QStringLiteral("VIA SOSPESA"));
    mentre([&] {
        if (!finestraAttesa()) return false;
        // The link dies during the COMMIT, and the server is out of reach.
        rele->rifiuta(true);
        rele->uccidi();
        return true;
    });
    boxes->answer(ui::vbOK, QStringLiteral("non è ancora noto"));
    s1->cmd_Salva->setValue(true);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_TRUE(s1->datiModificati) << "not known to be saved";
    EXPECT_TRUE(s1->cmd_Salva->enabled());
    // The COMMIT goes on at the server, and the session that sent it ends.
    sulServer(QStringLiteral("SELECT nextval('rilascio_commit')"));
    // (The test's own session carries the workstation's name too.)
    const auto sessioni = [this] {
        return sulServer(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE application_name = ? AND pid <> pg_backend_pid()"),
                         {vb::Variant(rete::nomeSessione(QStringLiteral("POSTAZIONE-D")))})
            .toLong();
    };
    ASSERT_TRUE(finche([&] { return sessioni() == 0; }, 60000)) << "the session that sent the COMMIT is gone";
    EXPECT_EQ(boxes->shown().size(), 1) << "nothing was settled while the server could not be reached";

    // The server in reach again: the lock check's question opens a session,
    // and the commit is settled there.
    boxes->answer(ui::vbOK, eseguito ? QStringLiteral("salvataggio eseguito") : QStringLiteral("salvataggio non eseguito"));
    rele->rifiuta(false);
    EXPECT_TRUE(finche([&] { return boxes->pending() == 0; })) << "told how it went";
    sulServer(QStringLiteral("DROP TRIGGER commit_sospeso ON modulo_s1"));
    if (eseguito) {
        EXPECT_EQ(viaSalvata(id), QStringLiteral("VIA SOSPESA"));
        EXPECT_FALSE(s1->datiModificati) << "the window shows what was stored";
        EXPECT_FALSE(s1->cmd_Salva->enabled());
    } else {
        confronta(prima);
        EXPECT_TRUE(s1->datiModificati) << "what was typed stays, to be saved again";
        EXPECT_TRUE(s1->cmd_Salva->enabled());
        EXPECT_EQ(s1->txt(8).text(), QStringLiteral("VIA SOSPESA"));
        s1->cmd_Salva->setValue(true);
        EXPECT_FALSE(s1->datiModificati);
        EXPECT_EQ(viaSalvata(id), QStringLiteral("VIA SOSPESA"));
    }
}

INSTANTIATE_TEST_SUITE_P(Conferma, CommitPersoATempoLungo, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Eseguito" : "NonEseguito"; });

// A save whose COMMIT's answer is lost, then "Applica" pressed again while
// the server is out of reach: refusing connections, then silent while the
// program is connecting again by itself. Each press says in the program's
// words that the outcome is not known yet (no error box), and once the
// server is back the pending save is settled and told by itself.
TEST_F(PostazioniTest, PressingApplicaAgainWhileTheLinkIsCutDoesNotStopTheRecovery) {
    attraversoIlRele();
    nomina(QStringLiteral("POSTAZIONE-E"));
    ASSERT_TRUE(programma->avviaInProcesso());
    frm_11_ModuloS1* s1 = sedeSalvata(QStringLiteral("IMPRESA INSISTENTE"), 11);
    ASSERT_NE(s1, nullptr);
    const long id = globali().idPraticaCorrente;
    sulServer(QStringLiteral("CREATE SEQUENCE rilascio_insistente"));
    commitTrattenuto(QStringLiteral("commit_insistente"), QStringLiteral("VIA INSISTENTE"),
                     QStringLiteral("(SELECT is_called FROM rilascio_insistente)"), true);

    s1->txt(8).setText(QStringLiteral("VIA INSISTENTE"));
    mentre([&] {
        if (!finestraAttesa()) return false;
        rele->rifiuta(true);
        rele->uccidi();
        return true;
    });
    QStringList visti;
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([&visti](const QString& l) { visti << l; }));
    s1->cmd_Salva->setValue(true);
    sulServer(QStringLiteral("SELECT nextval('rilascio_insistente')"));
    s1->cmd_Salva->setValue(true);
    // Silent now: the lock check's question starts a connection that hangs,
    // and the next press waits for it.
    rele->silenzia(true);
    rele->rifiuta(false);
    const int collegamenti = rele->collegamenti();
    EXPECT_TRUE(finche([&] { return rele->collegamenti() > collegamenti; }, 10000)) << "the program connects again by itself";
    s1->cmd_Salva->setValue(true);
    EXPECT_TRUE(s1->datiModificati);
    const QString primaDelRitorno = visti.join(QLatin1Char('\n'));
    EXPECT_EQ(visti.filter(QStringLiteral("Errore n.")), QStringList()) << primaDelRitorno.toStdString();
    EXPECT_EQ(visti.filter(QStringLiteral("non è ancora noto"), Qt::CaseInsensitive).size(), 3) << primaDelRitorno.toStdString();

    // Back: told by itself, within seconds, and the window shows what was stored.
    rele->silenzia(false);
    EXPECT_TRUE(finche([&] { return !visti.filter(QStringLiteral("salvataggio eseguito")).isEmpty(); }, 20000))
        << visti.join(QLatin1Char('\n')).toStdString();
    ui::setMessageBoxService(boxes);
    sulServer(QStringLiteral("DROP TRIGGER commit_insistente ON modulo_s1"));
    EXPECT_EQ(viaSalvata(id), QStringLiteral("VIA INSISTENTE"));
    EXPECT_TRUE(finche([&] { return !s1->datiModificati; }, 120000)) << "the window shows what was stored";
    EXPECT_EQ(visti.filter(QStringLiteral("Errore n.")), QStringList()) << visti.join(QLatin1Char('\n')).toStdString();
}

// A registry import whose merge window stays open while another workstation
// adds a company: the import's new companies take keys of their own when
// they are written, and every company is there at the end.
TEST_F(PostazioniTest, ARegistryImportAndAnotherWorkstationAddingACompanyKeepEveryCompany) {
    ASSERT_TRUE(programma->avviaInProcesso());
    // Another workstation: its own session, a key drawn and a row added as
    // the registry window does.
    sulServer(QStringLiteral("SELECT 1"));
    auto aggiungi = [&](const QString& cf, const QString& nome) {
        const qint64 k = server_->newKey(QStringLiteral("ANAGRAFICA_IMPRESE"), QStringLiteral("IDImpresa"));
        server_->execute(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, ImpresaIndividuale) "
                                        "VALUES (?, ?, ?, False)"),
                         {vb::Variant(k), vb::Variant(cf), vb::Variant(nome)}, dao::dbFailOnError);
    };
    aggiungi(QStringLiteral("01234567890"), QStringLiteral("ALFA SRL"));

    // A new company, one the registry has (the merge window), another new one.
    const QString file = cartellaTest_.filePath(QStringLiteral("imprese.xml"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    auto impresa = [](const char* cf, const char* nome) {
        return QStringLiteral("<ANAGRAFICA_IMPRESE><codiceFiscale>%1</codiceFiscale><Denominazione1>%2</Denominazione1>"
                              "<ImpresaIndividuale>0</ImpresaIndividuale></ANAGRAFICA_IMPRESE>")
            .arg(QLatin1String(cf), QLatin1String(nome));
    };
    f.write((QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<dataroot generated=\"2024-01-01T00:00:00\">") +
             impresa("11111111111", "NUOVA UNO") + impresa("01234567890", "ALFA SRL") + impresa("22222222222", "NUOVA DUE") +
             QStringLiteral("</dataroot>\n"))
                .toLatin1());
    f.close();

    dialogs->answerFile(file);
    dialogs->driveModal(QStringLiteral("frm_401_ImportAnagrafiche"), [&](ui::Form& w) {
        // While the user decides, the other workstation adds its company.
        aggiungi(QStringLiteral("33333333333"), QStringLiteral("ALTRA POSTAZIONE"));
        static_cast<ui::CommandButton*>(w.control(QStringLiteral("cmdNessuno")))->click();
    });
    boxes->answer(ui::vbOK, QStringLiteral("Sono state aggiunte 2 imprese, ne sono state aggiornate 0, ne sono state mantenute 1"));
    EXPECT_TRUE(mdiFrm().voce(QStringLiteral("mnuImportaAnagraficheImprese")).click());
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(dialogs->pending(), 0);
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(*) FROM anagrafica_imprese")).toLong(), 4);
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(DISTINCT idimpresa) FROM anagrafica_imprese")).toLong(), 4);
    EXPECT_EQ(sulServer(QStringLiteral("SELECT string_agg(denominazione1::text, ',' ORDER BY denominazione1) FROM anagrafica_imprese"))
                  .toText(),
              QStringLiteral("ALFA SRL,ALTRA POSTAZIONE,NUOVA DUE,NUOVA UNO"));
}

// Two workstations import registry files that update the same two
// companies, listed in opposite orders, at the same moment: both imports
// are done (each writes the rows in one order; in file order they would
// wait on each other in a circle, and the server would end one of them).
TEST_F(PostazioniTest, TwoRegistryImportsOfTheSameCompaniesInOppositeOrdersBothGoThrough) {
    sulServer(QStringLiteral("SELECT 1"));
    for (const auto& [cf, nome] : {std::pair{"01234567890", "ALFA SRL"}, std::pair{"09876543210", "BETA SRL"}}) {
        const qint64 k = server_->newKey(QStringLiteral("ANAGRAFICA_IMPRESE"), QStringLiteral("IDImpresa"));
        server_->execute(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, ImpresaIndividuale) "
                                        "VALUES (?, ?, ?, False)"),
                         {vb::Variant(k), vb::Variant(QLatin1String(cf)), vb::Variant(QLatin1String(nome))}, dao::dbFailOnError);
    }
    // Each import's first update waits (at most half a second) for the
    // other's, so that the two overlap.
    sulServer(QStringLiteral("CREATE SEQUENCE barriera"));
    sulServer(QStringLiteral("CREATE FUNCTION barriera() RETURNS trigger LANGUAGE plpgsql AS $$ DECLARE t timestamptz := clock_timestamp(); "
                             "BEGIN IF current_setting('zelvo.barriera', true) IS DISTINCT FROM 'passata' THEN "
                             "PERFORM set_config('zelvo.barriera', 'passata', true); PERFORM nextval('barriera'); "
                             "WHILE (SELECT last_value FROM barriera) < 2 AND clock_timestamp() < t + interval '500 milliseconds' LOOP "
                             "PERFORM pg_sleep(0.02); END LOOP; END IF; RETURN NEW; END $$"));
    sulServer(QStringLiteral("CREATE TRIGGER barriera BEFORE UPDATE ON anagrafica_imprese FOR EACH ROW EXECUTE FUNCTION barriera()"));

    QTemporaryDir via;
    const QString segnale = via.filePath(QStringLiteral("via"));
    auto impresa = [](const char* cf, const char* nome, const QString& da) {
        return QStringLiteral("<ANAGRAFICA_IMPRESE><codiceFiscale>%1</codiceFiscale><Denominazione1>%2</Denominazione1>"
                              "<Denominazione2>%3</Denominazione2><ImpresaIndividuale>0</ImpresaIndividuale></ANAGRAFICA_IMPRESE>")
            .arg(QLatin1String(cf), QLatin1String(nome), da);
    };
    for (const QString& sigla : {QStringLiteral("A"), QStringLiteral("B")}) {
        const QString file = via.filePath(QStringLiteral("imprese-") + sigla + QStringLiteral(".xml"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QString alfa = impresa("01234567890", "ALFA SRL", QStringLiteral("DA ") + sigla);
        const QString beta = impresa("09876543210", "BETA SRL", QStringLiteral("DA ") + sigla);
        f.write((QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<dataroot generated=\"2024-01-01T00:00:00\">") +
                 (sigla == QLatin1String("A") ? alfa + beta : beta + alfa) + QStringLiteral("</dataroot>\n"))
                    .toLatin1());
        f.close();
        avvia(sigla, QStringLiteral("anagrafiche"),
              {QStringLiteral("ZELVO_POSTAZIONE_VIA=") + segnale, QStringLiteral("ZELVO_POSTAZIONE_FILE=") + file});
    }
    for (auto& p : postazioni) ASSERT_FALSE(p->attendi(QStringLiteral("AVVIATA"), 120000).isEmpty()) << p->uscita.toStdString();
    QFile(segnale).open(QIODevice::WriteOnly);
    for (auto& p : postazioni) {
        ASSERT_FALSE(p->attendi(QStringLiteral("FINE"), 120000).isEmpty()) << p->uscita.toStdString();
        const QStringList visti = p->conInizio(QStringLiteral("BOX "));
        ASSERT_EQ(visti.size(), 1) << visti.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(visti.first().contains(QStringLiteral("ne sono state aggiornate 2"))) << visti.first().toStdString();
    }
    EXPECT_GE(sulServer(QStringLiteral("SELECT last_value FROM barriera")).toLong(), 2) << "both imports wrote";
    EXPECT_EQ(sulServer(QStringLiteral("SELECT count(DISTINCT denominazione2) FROM anagrafica_imprese")).toLong(), 1)
        << "the import that went second wrote both rows";
}

// The link lost while the COMMIT of a save is on its way: once connected
// again the program asks the server how it went, says so, and is right.
class CommitPerso : public PostazioniTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CommitPerso, TheProgramSaysWhetherTheSaveTookPlaceAndIsRight) {
    const bool eseguito = GetParam();
    attraversoIlRele();
    nomina(QStringLiteral("POSTAZIONE-C"));
    ASSERT_TRUE(programma->avviaInProcesso());
    frm_11_ModuloS1* s1 = sedeSalvata(QStringLiteral("IMPRESA CONFERMA"), eseguito ? 3 : 4);
    ASSERT_NE(s1, nullptr);
    const long id = globali().idPraticaCorrente;
    // The server holds this save's COMMIT until the workstation has opened
    // a new session (its link is gone: the answer can no longer reach it).
    commitTrattenuto(QStringLiteral("commit_lento"), QStringLiteral("VIA CONFERMATA"),
                     QStringLiteral("EXISTS (SELECT 1 FROM pg_stat_activity WHERE pid <> pg_backend_pid() "
                                    "AND application_name = current_setting('application_name') AND backend_start > statement_timestamp())"),
                     eseguito);
    const std::vector<dao::CopiedTable> prima = somme();

    s1->txt(8).setText(QStringLiteral("VIA CONFERMATA"));
    mentre([&] {
        if (!finestraAttesa()) return false;
        rele->uccidi();
        return true;
    });
    boxes->answer(ui::vbOK, eseguito ? QStringLiteral("salvataggio eseguito") : QStringLiteral("salvataggio non eseguito"));
    s1->cmd_Salva->setValue(true);
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_FALSE(boxes->shown().isEmpty());
    EXPECT_EQ(boxes->shown().last().request.prompt.contains(QStringLiteral("non eseguito")), !eseguito);
    attendiSessioniFinite(QStringLiteral("POSTAZIONE-C"), QStringLiteral("COMMIT"));
    sulServer(QStringLiteral("DROP TRIGGER commit_lento ON modulo_s1"));
    if (eseguito) {
        EXPECT_EQ(viaSalvata(id), QStringLiteral("VIA CONFERMATA"));
        EXPECT_FALSE(s1->datiModificati) << "the window shows what was stored";
    } else {
        confronta(prima);
        EXPECT_TRUE(s1->datiModificati) << "what was typed stays, to be saved again";
    }
}

INSTANTIATE_TEST_SUITE_P(Conferma, CommitPerso, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Eseguito" : "NonEseguito"; });

}  // namespace
