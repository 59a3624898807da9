// Several workstations on one database of the throwaway server: workstation
// processes of their own (rete_postazione, see Postazioni.h), each on a copy
// of the program folder whose profile names it, and, where a test needs one,
// a workstation in this process driven through its windows.

#include "components/rete/clsRete.h"
#include "components/rete/tests/Postazioni.h"
#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/forms/s1/frm_11_ModuloS1.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/frm_1_Indice.h"
#include "platform/win/Profili.h"
#include "tests/strada/Banco.h"
#include "tests/strada/Programma.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/UiTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <filesystem>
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
        for (auto& p : postazioni)
            if (p->processo.state() != QProcess::NotRunning) {
                p->processo.kill();
                p->processo.waitForFinished(5000);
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

    std::unique_ptr<strada::Programma> programma;
    std::vector<std::unique_ptr<Postazione>> postazioni;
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

    boxes->answer(ui::vbOK, QStringLiteral("La pratica ") + QString::number(id) + QStringLiteral(" è in uso sulla postazione POSTAZIONE-A."));
    boxes->answer(ui::vbOK, QStringLiteral("Non è possibile aprire la pratica ") + QString::number(id) + QStringLiteral(" in rete."));
    strada::premi(indice->Cmd(1));
    EXPECT_EQ(bancoDiLavoroAperto(), nullptr);
    EXPECT_EQ(boxes->pending(), 0);

    ::kill(static_cast<pid_t>(a.processo.processId()), SIGKILL);
    ASSERT_TRUE(a.processo.waitForFinished(10000));
    QElapsedTimer t;
    t.start();
    while (!operazione(rete::kChiHaLaPratica).endsWith(QStringLiteral("non è aperta su nessuna postazione.")) && t.elapsed() < 15000)
        QThread::msleep(200);
    strada::premi(indice->Cmd(1));
    EXPECT_NE(bancoDiLavoroAperto(), nullptr) << "the filing opens once its holder is gone";
    EXPECT_LT(t.elapsed(), 10000) << "the dead workstation's lock went within seconds";
    EXPECT_EQ(operazione(rete::kChiHaLaPratica),
              QStringLiteral("La pratica ") + QString::number(id) + QStringLiteral(" è aperta su questa postazione (POSTAZIONE-B)."));
    if (frm_4_GruppoModelliPratiche* b = bancoDiLavoroAperto()) b->cmdChiudi->setValue(true);
    EXPECT_EQ(operazione(rete::kChiHaLaPratica),
              QStringLiteral("La pratica ") + QString::number(id) + QStringLiteral(" non è aperta su nessuna postazione."));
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
    // The user is told: the network's error, then the form's own.
    boxes->answer(ui::vbOK, QStringLiteral("Errore del disco o della rete."));
    boxes->answer(ui::vbOK, QStringLiteral("Si e' verificato un problema nel salvataggio dei dati."));
    s1->cmd_Salva->setValue(true);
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

}  // namespace
