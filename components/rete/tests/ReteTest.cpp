// The network component in this process: its calls as the program makes them,
// on a database of the test server, with another workstation played by a
// session of another workspace (its own server session, as another machine's
// would be). What several processes do is in PostazioniTest.

#include "components/rete/Sessione.h"
#include "components/rete/clsRete.h"
#include "core/common/commonChiavi.h"
#include "core/common/commonCodiceFiscale.h"
#include "components/rete/Portachiavi.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/Rele.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/ServerRoles.h"
#include "tests/support/UiTest.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Profili.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDeadlineTimer>
#include <QThread>

#include <QSet>

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>

// QString values in the tests' messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using rete::Sessione;

// A profile of the scratch program folder naming the database and the workstation.
QString profilo(const testsupport::ScratchProgramFolder& cartella, const QString& nome, const QString& database,
                const QString& postazione) {
    const QString file = cartella.path(QStringLiteral("LIB/") + nome);
    win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("PATH_DB_ZELVO"), database, file);
    win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("ID_POSTAZIONE"), postazione, file);
    return file;
}

// Runs the event loop until the condition holds (at most ms: two minutes
// unless told, long enough for two loaded cores).
bool attendi(const std::function<bool()>& condizione, int ms = 120000) {
    QElapsedTimer t;
    t.start();
    while (!condizione()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return true;
}

class ReteTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (!support::serverMode()) GTEST_SKIP() << "on the test server only";
        db = std::make_unique<support::FreshDatabase>(QStringLiteral("CREATE TABLE PRATICHE (IDPratica LONG)"));
        rete.Init(cartella.path(), profilo(cartella, QStringLiteral("zelvonew.ini"), db->path(), QStringLiteral("UFFICIO1")));
        // The program's own session with the database.
        db->db();
        altra = std::make_unique<Sessione>(dao::dbEngine().createWorkspace(QStringLiteral("UFFICIO2")));
        altra->imposta(cartella.path(), profilo(cartella, QStringLiteral("ufficio2.ini"), db->path(), QStringLiteral("UFFICIO2")));
    }
    void TearDown() override {
        for (const long id : Sessione::corrente().tenute()) rete.NotificaChiusuraPratica(id);
        Sessione::corrente().impostaAvvisoPerdita({});
        Sessione::corrente().impostaIntervalloVerifica(3000);
        altra.reset();
        db.reset();
        UiTest::TearDown();
    }

    bool apri(long id) {
        com::Args a{vb::Variant(id), vb::Variant(QStringLiteral("UFFICIO1"))};
        return rete.call(QStringLiteral("NotificaAperturaPratica"), a).toBool();
    }
    QString esegui(const QString& voce, long id) {
        com::Args a{vb::Variant(voce), vb::Variant(QStringLiteral("UFFICIO1")), vb::Variant(id), vb::Variant::null()};
        return rete.call(QStringLiteral("EseguiOperazione"), a).toText();
    }
    rete::Titolare titolareDallAltra(long id) { return altra->titolare(id, nullptr); }

    testsupport::ScratchProgramFolder cartella;
    std::unique_ptr<support::FreshDatabase> db;
    rete::clsRete rete;
    std::unique_ptr<Sessione> altra;
};

TEST_F(ReteTest, APraticaHeldElsewhereIsRefusedNamingItsHolderUntilItIsLetGo) {
    ASSERT_EQ(altra->blocca(7, nullptr, nullptr), Sessione::Esito::concessa);
    boxes->answer(ui::vbOK, QStringLiteral("La pratica 7 è in uso sulla postazione UFFICIO2."));
    EXPECT_FALSE(apri(7));
    EXPECT_EQ(boxes->pending(), 0);
    // Asked for the reason, the component hands it back and shows nothing.
    com::Args motivo{vb::Variant(7), vb::Variant(QStringLiteral("UFFICIO1")), vb::Variant(QString())};
    EXPECT_FALSE(rete.call(QStringLiteral("NotificaAperturaPratica"), motivo).toBool());
    EXPECT_TRUE(motivo[2].toText().startsWith(QStringLiteral("La pratica 7 è in uso sulla postazione UFFICIO2."))) << motivo[2].toText().toStdString();
    EXPECT_EQ(boxes->shown().size(), 1);

    altra->sblocca(7);
    EXPECT_TRUE(apri(7));
    EXPECT_TRUE(apri(7)) << "opening again on the same workstation";
    rete::Titolare chi;
    EXPECT_EQ(altra->blocca(7, &chi, nullptr), Sessione::Esito::occupata);
    EXPECT_EQ(chi.postazione, QStringLiteral("UFFICIO1"));
    EXPECT_FALSE(chi.questaSessione);

    com::Args chiusura{vb::Variant(7)};
    EXPECT_TRUE(rete.call(QStringLiteral("NotificaChiusuraPratica"), chiusura).toBool());
    EXPECT_EQ(altra->blocca(7, nullptr, nullptr), Sessione::Esito::concessa);
    EXPECT_EQ(boxes->shown().size(), 1);
}

TEST_F(ReteTest, ASessionThatEndsLetsGoOfItsFilings) {
    ASSERT_EQ(altra->blocca(8, nullptr, nullptr), Sessione::Esito::concessa);
    boxes->answer(ui::vbOK, QStringLiteral("in uso"));
    EXPECT_FALSE(apri(8));
    const int pid = titolareDallAltra(8).pid;
    altra.reset();  // its connection goes with it
    support::awaitSessionEnd(pid);
    EXPECT_TRUE(apri(8));
}

TEST_F(ReteTest, AfterTheProgramReconnectsItsLocksAreTakenAgain) {
    Sessione& s = Sessione::corrente();
    s.impostaIntervalloVerifica(20);
    ASSERT_TRUE(apri(5));
    ASSERT_TRUE(apri(6));

    // As the program closes its database (its default workspace), and opens it
    // again, while a check of its locks is on its way: the server holds the
    // check (the catalogue of schemas it reads is locked) until it is closed.
    // The session that holds the lock is the one that asks, as it alone is
    // not kept waiting by it.
    const int pid = titolareDallAltra(5).pid;
    const QString base = support::databaseOf(db->path());
    {
        support::AdministratorSession trattiene(base);
        const QString attesa = QStringLiteral("SELECT wait_event_type FROM pg_stat_activity WHERE pid = %1").arg(pid);
        trattiene.run(attesa);
        trattiene.run(QStringLiteral("BEGIN; LOCK TABLE pg_catalog.pg_namespace IN ACCESS EXCLUSIVE MODE"));
        ASSERT_TRUE(attendi([&] { return trattiene.run(attesa) == QLatin1String("Lock"); })) << "a check of the locks on its way";
        dao::dbEngine().workspace(0)->close();
        trattiene.run(QStringLiteral("ROLLBACK"));
    }
    support::awaitSessionEnd(pid);
    EXPECT_FALSE(titolareDallAltra(5).bloccata) << "the session is gone, and its locks";
    db->db();
    EXPECT_TRUE(attendi([&] { return titolareDallAltra(5).bloccata && titolareDallAltra(6).bloccata; }))
        << "taken again on the program's new session, without a call";
    EXPECT_EQ(titolareDallAltra(6).postazione, QStringLiteral("UFFICIO1"));

    // The session still open but holding nothing, as one that the data layer
    // opened again after it was lost would be: the locks are taken again too.
    db->db().sessionValue(QStringLiteral("SELECT pg_advisory_unlock_all()"));
    EXPECT_FALSE(titolareDallAltra(5).bloccata);
    EXPECT_TRUE(attendi([&] { return titolareDallAltra(5).bloccata && titolareDallAltra(6).bloccata; }));

    // Another workstation that takes a filing in the meantime keeps it; this one is told.
    s.impostaIntervalloVerifica(3000);
    QList<std::pair<long, QString>> perse;
    s.impostaAvvisoPerdita([&](long id, const rete::Titolare& t) { perse.append({id, t.postazione}); });
    const int ripresa = titolareDallAltra(6).pid;
    dao::dbEngine().workspace(0)->close();
    support::awaitSessionEnd(ripresa);
    ASSERT_EQ(altra->blocca(6, nullptr, nullptr), Sessione::Esito::concessa);
    db->db();
    s.verifica();
    EXPECT_EQ(perse, (QList<std::pair<long, QString>>{{6, QStringLiteral("UFFICIO2")}}));
    EXPECT_EQ(s.tenute(), QList<long>{5});
    EXPECT_EQ(titolareDallAltra(5).postazione, QStringLiteral("UFFICIO1"));
}

TEST_F(ReteTest, ASessionLostIsOpenedAgainByTheNextStatementWithItsLocksAndName) {
    Sessione& s = Sessione::corrente();
    // Only the data layer's word can take the locks back within the wait.
    s.impostaIntervalloVerifica(60000);
    QList<std::pair<long, QString>> perse;
    s.impostaAvvisoPerdita([&](long id, const rete::Titolare& t) { perse.append({id, t.postazione}); });
    ASSERT_TRUE(apri(5));
    ASSERT_TRUE(apri(6));

    // Another workstation ends the program's session (as the server does
    // when the network goes), and takes filing 6 meanwhile.
    EXPECT_EQ(altra->terminaTitolare(titolareDallAltra(5)), QString());
    EXPECT_FALSE(titolareDallAltra(5).bloccata);
    ASSERT_EQ(altra->blocca(6, nullptr, nullptr), Sessione::Esito::concessa);

    // The program's next statement finds the session gone and runs on a new one.
    EXPECT_EQ(db->db().sessionValue(QStringLiteral("SELECT COUNT(*) FROM pratiche")).toLong(), 0);
    EXPECT_TRUE(attendi([&] { return titolareDallAltra(5).bloccata; }, 30000)) << "taken again at once, not at the next check";
    EXPECT_EQ(titolareDallAltra(5).postazione, QStringLiteral("UFFICIO1"));
    EXPECT_EQ(perse, (QList<std::pair<long, QString>>{{6, QStringLiteral("UFFICIO2")}}));
    EXPECT_EQ(s.tenute(), QList<long>{5});
    altra->sblocca(6);

    // Without a statement of the program's: the check of the locks held
    // finds the session gone, and the layer opens it again.
    s.impostaIntervalloVerifica(20);
    EXPECT_EQ(altra->terminaTitolare(titolareDallAltra(5)), QString());
    EXPECT_TRUE(attendi([&] { return titolareDallAltra(5).bloccata; })) << "within the check's interval";
    EXPECT_EQ(titolareDallAltra(5).postazione, QStringLiteral("UFFICIO1"));
}

// A write that carries the question of its filing's lock (a fourth
// argument of RiservaPerScrittura, the number to raise): for a filing held
// here it costs no round trip of its own, the write's BEGIN going with it.
// A lock the session lost meanwhile without the program knowing, and that
// another workstation took, lets nothing of the write through: the write
// raises that number with "Pratica non più riservata", naming who took it,
// and so does the rest of the transaction until it is rolled back; the
// next write is refused at once. A lock lost that nobody took is taken
// for the transaction, and the write goes through.
TEST_F(ReteTest, AWriteCarriesTheQuestionOfItsLockAndAFilingLostMeanwhileGetsNothingWritten) {
    Sessione& s = Sessione::corrente();
    // Only the write asks in this case.
    s.impostaIntervalloVerifica(600000);
    dao::Database& d = db->db();
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    auto riserva = [&](long id) {
        com::Args a{vb::Variant(id), vb::Variant(QStringLiteral("UFFICIO1")), vb::Variant(), vb::Variant(3260)};
        return rete.call(QStringLiteral("RiservaPerScrittura"), a).toText();
    };
    auto scrivi = [&](long valore) {
        d.execute(QStringLiteral("INSERT INTO PRATICHE VALUES (?)"), {vb::Variant(valore)}, dao::dbFailOnError);
    };
    auto scritte = [&](long valore) {
        return d.sessionValue(QStringLiteral("SELECT count(*) FROM pratiche WHERE idpratica = ?::integer"), {vb::Variant(valore)}).toLong();
    };
    // The program's session lets go of the filing's lock by itself (both
    // times it holds it), as one that the server replaced would not hold it.
    auto lasciaSenzaSaperlo = [&](long id) {
        for (int volta = 0; volta < 2; ++volta)
            d.sessionValue(QStringLiteral("SELECT pg_advisory_unlock(((SELECT n.oid FROM pg_namespace n WHERE n.nspname = ?)::bigint << 32) | "
                                          "?::bigint)"),
                           {vb::Variant(s.schema()), vb::Variant(static_cast<long long>(id))});
    };
    ASSERT_TRUE(apri(21));
    ASSERT_TRUE(apri(22));

    ws->beginTrans();
    const long long prima = dao::serverStatements();
    EXPECT_EQ(riserva(21), QString());
    EXPECT_EQ(dao::serverStatements() - prima, 0) << "nothing asked yet";
    scrivi(100);
    EXPECT_EQ(dao::serverStatements() - prima, 1) << "the question goes with the write";
    ws->commitTrans();
    EXPECT_EQ(scritte(100), 1);

    // Lost to another workstation.
    lasciaSenzaSaperlo(21);
    ASSERT_EQ(altra->blocca(21, nullptr, nullptr), Sessione::Esito::concessa);
    ws->beginTrans();
    EXPECT_EQ(riserva(21), QString());
    long numero = 0;
    QString testo;
    try {
        scrivi(101);
    } catch (const vb::Errore& e) {
        numero = e.number();
        testo = e.description();
    }
    EXPECT_EQ(numero, 3260);
    EXPECT_TRUE(testo.startsWith(QStringLiteral("Pratica non più riservata: la pratica 21 è stata aperta nel frattempo dalla postazione "
                                                "UFFICIO2.")))
        << testo.toStdString();
    EXPECT_EQ(testsupport::errorOf([&] { scrivi(102); }), 3260);
    EXPECT_EQ(testsupport::errorOf([&] { ws->commitTrans(); }), 3260);
    ws->rollback();
    EXPECT_EQ(scritte(101) + scritte(102), 0) << "nothing written";
    EXPECT_FALSE(s.tiene(21));
    ws->beginTrans();
    EXPECT_TRUE(riserva(21).startsWith(QStringLiteral("Pratica non più riservata"))) << "refused at once from now on";
    ws->rollback();

    // Lost, and free: taken for the transaction, and held here again once looked at.
    lasciaSenzaSaperlo(22);
    EXPECT_FALSE(titolareDallAltra(22).bloccata);
    ws->beginTrans();
    EXPECT_EQ(riserva(22), QString());
    scrivi(103);
    ws->commitTrans();
    EXPECT_EQ(scritte(103), 1);
    EXPECT_TRUE(s.tiene(22));
    s.verifica();
    EXPECT_EQ(titolareDallAltra(22).postazione, QStringLiteral("UFFICIO1"));
}

// The program's session, begun after Init as the program opens its
// database, carries the workstation's name and the server's keepalives from
// its first round trip, and the main window's menu asks nothing more of the
// server (the question who else may connect went with that round trip); a
// filing opened then costs its lock alone.
TEST_F(ReteTest, TheSessionBegunAfterInitIsNamedWithItsKeepalivesAndTheMenuAsksNothing) {
    // The fixture's database was opened before Init: opened again, as the program opens it.
    dao::dbEngine().workspace(0)->close();
    rete.Init(cartella.path(), cartella.path(QStringLiteral("LIB/zelvonew.ini")));
    db->db();
    com::Args elenco{vb::Variant()};
    const long long prima = dao::serverStatements();
    EXPECT_TRUE(rete.call(QStringLiteral("ElencaOperazioni"), elenco).toBool());
    EXPECT_EQ(dao::serverStatements() - prima, 0);
    EXPECT_EQ(db->db()
                  .sessionValue(QStringLiteral("SELECT current_setting('application_name') || ' ' || string_agg(setting, ' ' ORDER BY name) "
                                               "FROM pg_settings WHERE name IN ('tcp_keepalives_idle', 'tcp_keepalives_interval', "
                                               "'tcp_keepalives_count', 'tcp_user_timeout')"))
                  .toText(),
              QStringLiteral("newZelvo UFFICIO1 3 15 5 30000"));
    const long long apertura = dao::serverStatements();
    ASSERT_TRUE(apri(31));
    EXPECT_EQ(dao::serverStatements() - apertura, 1);
    EXPECT_EQ(titolareDallAltra(31).postazione, QStringLiteral("UFFICIO1"));
}

TEST_F(ReteTest, TheOperationsSayWhoHoldsAFilingAndWhoIsConnected) {
    com::Args elenco{vb::Variant()};
    EXPECT_TRUE(rete.call(QStringLiteral("ElencaOperazioni"), elenco).toBool());
    EXPECT_EQ(elenco[0].toText().split(QLatin1Char('\n')), rete::operazioni());

    ASSERT_EQ(altra->blocca(11, nullptr, nullptr), Sessione::Esito::concessa);
    ASSERT_EQ(altra->blocca(12, nullptr, nullptr), Sessione::Esito::concessa);
    ASSERT_TRUE(apri(13));
    EXPECT_EQ(esegui(rete::kChiHaLaPratica, 0), QStringLiteral("Selezionare una pratica nell'indice."));
    EXPECT_EQ(esegui(rete::kChiHaLaPratica, 10), QStringLiteral("La pratica 10 non è aperta su nessuna postazione."));
    EXPECT_EQ(esegui(rete::kChiHaLaPratica, 11), QStringLiteral("La pratica 11 è aperta sulla postazione UFFICIO2."));
    EXPECT_EQ(esegui(rete::kChiHaLaPratica, 13), QStringLiteral("La pratica 13 è aperta su questa postazione (UFFICIO1)."));

    const QStringList collegate = esegui(rete::kPostazioniCollegate, 0).split(QLatin1Char('\r'));
    EXPECT_TRUE(collegate.contains(QStringLiteral("- UFFICIO1 (questa postazione): pratica aperta 13"))) << collegate.join('|').toStdString();
    EXPECT_TRUE(collegate.contains(QStringLiteral("- UFFICIO2: pratiche aperte 11, 12"))) << collegate.join('|').toStdString();

    const QString verifica = esegui(rete::kVerificaCollegamento, 0);
    EXPECT_TRUE(verifica.startsWith(QStringLiteral("Collegamento con il server riuscito."))) << verifica.toStdString();
    EXPECT_TRUE(verifica.contains(QStringLiteral("collegamento cifrato TLS"))) << verifica.toStdString();
    EXPECT_TRUE(verifica.contains(QStringLiteral("Postazione: UFFICIO1."))) << verifica.toStdString();
    EXPECT_EQ(esegui(QStringLiteral("Altro"), 0), QStringLiteral("Operazione di rete sconosciuta: Altro"));
}

TEST_F(ReteTest, AStaleLockIsReleasedOnlyAfterTheQuestion) {
    ASSERT_EQ(altra->blocca(9, nullptr, nullptr), Sessione::Esito::concessa);
    boxes->answer(ui::vbNo, QStringLiteral("La pratica 9 risulta aperta sulla postazione UFFICIO2."));
    EXPECT_EQ(esegui(rete::kSbloccaPratica, 9), QString());
    EXPECT_TRUE(titolareDallAltra(9).bloccata);

    boxes->answer(ui::vbYes, QStringLiteral("Sbloccare la pratica?"));
    EXPECT_EQ(esegui(rete::kSbloccaPratica, 9), QStringLiteral("La pratica 9 è stata sbloccata."));
    EXPECT_TRUE(apri(9));
    EXPECT_EQ(esegui(rete::kSbloccaPratica, 9),
              QStringLiteral("La pratica 9 è aperta su questa postazione: per sbloccarla basta chiuderla."));
    EXPECT_EQ(esegui(rete::kSbloccaPratica, 4),
              QStringLiteral("La pratica 4 non è bloccata: può essere aperta da qualsiasi postazione."));
}

// A box that lets something happen while it waits for the user, then is
// answered by the scripted service.
class MentreAttende : public ui::MessageBoxService {
public:
    MentreAttende(std::shared_ptr<ui::MessageBoxService> poi, std::function<void()> intanto)
        : poi_(std::move(poi)), intanto_(std::move(intanto)) {}
    int show(const ui::MessageBoxRequest& r) override {
        if (intanto_) std::exchange(intanto_, {})();
        return poi_->show(r);
    }

private:
    std::shared_ptr<ui::MessageBoxService> poi_;
    std::function<void()> intanto_;
};

// The workstation closes the filing while the question waits: "Sblocca"
// ends no session then, and that workstation keeps its other filings.
TEST_F(ReteTest, AStaleLockLetGoWhileTheQuestionWaitsEndsNoSession) {
    ASSERT_EQ(altra->blocca(9, nullptr, nullptr), Sessione::Esito::concessa);
    ASSERT_EQ(altra->blocca(10, nullptr, nullptr), Sessione::Esito::concessa);
    const int pid = titolareDallAltra(10).pid;
    ui::setMessageBoxService(std::make_shared<MentreAttende>(boxes, [&] { altra->sblocca(9); }));
    boxes->answer(ui::vbYes, QStringLiteral("Sbloccare la pratica?"));
    EXPECT_EQ(esegui(rete::kSbloccaPratica, 9), QStringLiteral("La pratica 9 è stata chiusa nel frattempo: può essere aperta da qualsiasi postazione."));
    ui::setMessageBoxService(boxes);
    // Still there, with its other filing.
    rete::Titolare dieci;
    EXPECT_EQ(Sessione::corrente().blocca(10, &dieci, nullptr), Sessione::Esito::occupata);
    EXPECT_EQ(dieci.pid, pid);
    EXPECT_EQ(dieci.postazione, QStringLiteral("UFFICIO2"));
    EXPECT_TRUE(altra->tiene(10));
}

// Another program's role that can connect to the database takes a filing's
// lock, under a workstation's name: the filing is said to be held by that
// role (not in use by a workstation), and cannot be released from here.
TEST_F(ReteTest, AFilingLockedByAnotherRoleIsNamedAsSuchAndNotReleasedFromHere) {
    const QString base = support::databaseOf(db->path()), schema = support::schemaOf(db->path());
    support::asAdministrator(base, QStringLiteral("GRANT CONNECT ON DATABASE \"%1\" TO zelvo_estraneo").arg(base));
    support::ForeignSession estranea(base);
    estranea.run(QStringLiteral("SET application_name = 'newZelvo UFFICIO2'"));
    estranea.run(QStringLiteral("SELECT pg_advisory_lock(((SELECT oid FROM pg_namespace WHERE nspname = '%1')::bigint << 32) | 7)").arg(schema));

    boxes->answer(ui::vbOK, QStringLiteral("La pratica 7 è bloccata da una sessione del ruolo «zelvo_estraneo», che non è una postazione "
                                           "dell'ufficio: non si può aprire."));
    EXPECT_FALSE(apri(7));
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(esegui(rete::kChiHaLaPratica, 7),
              QStringLiteral("La pratica 7 è bloccata da una sessione del ruolo «zelvo_estraneo», che non è una postazione dell'ufficio."));
    const int mostrate = static_cast<int>(boxes->shown().size());
    EXPECT_TRUE(esegui(rete::kSbloccaPratica, 7).contains(QStringLiteral("da qui non si può sbloccare")));
    EXPECT_EQ(boxes->shown().size(), mostrate) << "no question asked";
    EXPECT_FALSE(esegui(rete::kPostazioniCollegate, 0).contains(QStringLiteral("UFFICIO2"))) << "it is no workstation";
    EXPECT_EQ(estranea.run(QStringLiteral("SELECT 1")), QStringLiteral("1")) << "its session lives on";
}

// Workstations of another archive of the same database, or sessions of
// another role named as workstations, are not this archive's.
TEST_F(ReteTest, TheWorkstationsListedAreThoseOfThisArchiveAndRole) {
    dao::ServerDescriptor d = dao::readServerDescriptor(db->path());
    d.schema = support::uniqueServerName("altro_");
    const QString altroArchivio = cartella.path(QStringLiteral("db/altro.zdb"));
    dao::writeServerDescriptor(altroArchivio, d);
    dao::WorkspacePtr spazio = dao::dbEngine().createWorkspace(QStringLiteral("ALTROARCHIVIO"));
    spazio->createDatabase(altroArchivio, QString())->close();
    Sessione terza(spazio);
    terza.imposta(cartella.path(), profilo(cartella, QStringLiteral("terza.ini"), altroArchivio, QStringLiteral("ALTROARCHIVIO")));
    ASSERT_EQ(terza.blocca(21, nullptr, nullptr), Sessione::Esito::concessa);
    support::asAdministrator(d.database, QStringLiteral("GRANT CONNECT ON DATABASE \"%1\" TO zelvo_estraneo").arg(d.database));
    support::ForeignSession estranea(d.database);
    estranea.run(QStringLiteral("SET application_name = 'newZelvo INTRUSO'"));
    ASSERT_EQ(altra->blocca(11, nullptr, nullptr), Sessione::Esito::concessa);

    const QStringList collegate = esegui(rete::kPostazioniCollegate, 0).split(QLatin1Char('\r'));
    EXPECT_EQ(collegate, (QStringList{QStringLiteral("Postazioni collegate alla base dati in rete:"), QStringLiteral("- UFFICIO1 (questa postazione)"),
                                       QStringLiteral("- UFFICIO2: pratica aperta 11")}));
    QString errore;
    const QList<rete::Collegata> diLa = terza.collegate(&errore);
    ASSERT_EQ(diLa.size(), 1) << errore.toStdString();
    EXPECT_EQ(diLa.value(0).postazione, QStringLiteral("ALTROARCHIVIO"));
    EXPECT_EQ(diLa.value(0).pratiche, QList<long>{21});
    terza.sblocca(21);
    spazio->close();
}

// A database that other roles may connect to is the office's no more: the
// connection check says so, and the program once when it starts, naming
// the grants that make it the office's alone.
TEST_F(ReteTest, TheOfficeIsToldWhenOtherRolesMayConnect) {
    const QString base = support::databaseOf(db->path());
    EXPECT_FALSE(esegui(rete::kVerificaCollegamento, 0).contains(QStringLiteral("Attenzione")));
    support::asAdministrator(base, QStringLiteral("GRANT CONNECT ON DATABASE \"%1\" TO PUBLIC").arg(base));
    const QString verifica = esegui(rete::kVerificaCollegamento, 0);
    EXPECT_TRUE(verifica.contains(QStringLiteral("tutti i ruoli del server (PUBLIC)")) &&
                verifica.contains(QStringLiteral("REVOKE CONNECT ON DATABASE ") + base + QStringLiteral(" FROM PUBLIC; GRANT CONNECT ON DATABASE ") +
                                  base + QStringLiteral(" TO zelvo_prova;")) &&
                verifica.contains(QStringLiteral("l'intera base dati. L'amministratore del server lasci collegare")))
        << verifica.toStdString();
    // The main window's menu: as the program's session, begun after Init
    // (as the program opens its database), answered when it began.
    dao::dbEngine().workspace(0)->close();
    db->db();
    com::Args elenco{vb::Variant()};
    boxes->answer(ui::vbOK, QStringLiteral("possono collegarsi tutti i ruoli del server (PUBLIC)"));
    const long long prima = dao::serverStatements();
    EXPECT_TRUE(rete.call(QStringLiteral("ElencaOperazioni"), elenco).toBool());
    EXPECT_LE(dao::serverStatements() - prima, 1) << "the session named, at most: the question was asked as it began";
    EXPECT_EQ(boxes->pending(), 0);
    const int mostrate = static_cast<int>(boxes->shown().size());
    EXPECT_TRUE(rete.call(QStringLiteral("ElencaOperazioni"), elenco).toBool());
    EXPECT_EQ(boxes->shown().size(), mostrate) << "once per run";

    support::asAdministrator(base, QStringLiteral("REVOKE CONNECT ON DATABASE \"%1\" FROM PUBLIC; GRANT CONNECT ON DATABASE \"%1\" TO zelvo_estraneo").arg(base));
    EXPECT_TRUE(esegui(rete::kVerificaCollegamento, 0).contains(QStringLiteral("anche i ruoli zelvo_estraneo")));
}

// A transaction that another program's role leaves open, in another
// database of the server, keeps the archive's change log from being
// pruned: the connection check names its role, database, program, process
// and age, until it ends; the prune then goes, whatever key another role
// holds.
TEST_F(ReteTest, TheCheckNamesATransactionLeftOpenThatKeepsTheChangeLog) {
    dao::Database& d = db->db();
    const QString base = support::databaseOf(db->path()), schema = support::schemaOf(db->path());
    auto righe = [&] { return support::asAdministrator(base, QStringLiteral("SELECT count(*) FROM \"%1\".dao_modifiche").arg(schema)).toInt(); };
    auto estranea = std::make_unique<support::ForeignSession>(QStringLiteral("postgres"));
    ASSERT_FALSE(estranea->run(QStringLiteral("BEGIN; SELECT pg_current_xact_id()::text")).isEmpty());
    for (int i = 1; i <= 5; ++i) d.execute(QStringLiteral("INSERT INTO PRATICHE VALUES (%1)").arg(i), dao::dbFailOnError);
    // The log's rows as they are two hours later.
    support::asAdministrator(base, QStringLiteral("UPDATE \"%1\".dao_modifiche SET momento = momento - interval '2 hours'").arg(schema));
    const QString processo = QString::number(estranea->pid());
    QString verifica;
    // The oldest transaction of the server is named: one of another test
    // that began before it (a template database copied whole, minutes on
    // a loaded machine) is waited out.
    const QDeadlineTimer attesa(std::chrono::minutes(5));
    do {
        verifica = esegui(rete::kVerificaCollegamento, 0);
        if (verifica.contains(QStringLiteral("processo ") + processo)) break;
        QThread::msleep(200);
    } while (!attesa.hasExpired());
    EXPECT_TRUE(verifica.contains(QStringLiteral("Attenzione: Il registro delle modifiche dell'archivio non può essere ripulito: 5 righe più "
                                                 "vecchie di un'ora restano perché una transazione del ruolo «zelvo_estraneo» (base dati "
                                                 "«postgres», programma «altro programma», processo ") +
                                  processo + QStringLiteral(") è aperta da almeno 2 ore.")) &&
                verifica.contains(QStringLiteral("(per esempio con SELECT pg_terminate_backend(") + processo + QStringLiteral(")).")))
        << verifica.toStdString();
    estranea->run(QStringLiteral("COMMIT"));
    EXPECT_FALSE(esegui(rete::kVerificaCollegamento, 0).contains(QStringLiteral("registro delle modifiche")));
    // The prune, by the next workstation that opens the archive, while
    // another role holds the key the prunes once took.
    support::asAdministrator(base, QStringLiteral("GRANT CONNECT ON DATABASE \"%1\" TO zelvo_estraneo").arg(base));
    estranea = std::make_unique<support::ForeignSession>(base);
    estranea->run(QStringLiteral("SELECT pg_advisory_lock(2053474427, n.oid::integer) FROM pg_namespace n WHERE n.nspname = '%1'").arg(schema));
    EXPECT_EQ(righe(), 5);
    dao::WorkspacePtr spazio = dao::dbEngine().createWorkspace(QStringLiteral("potatura"));
    spazio->openDatabase(db->path(), db->connect())->close();
    spazio->close();
    EXPECT_EQ(righe(), 0);
}

// Functions and operators of the server's names made in the archive's
// schema after the program opened it: a session opened again (with the
// question of who else may connect), the connection check, a filing's lock
// taken, its holder named, its write checked and the lock let go call none.
TEST_F(ReteTest, NothingPlantedInTheArchivesSchemaRunsInTheOfficesStatements) {
    support::plantBuiltIns(support::databaseOf(db->path()), support::schemaOf(db->path()));
    dao::dbEngine().workspace(0)->close();
    db->db();
    EXPECT_TRUE(esegui(rete::kVerificaCollegamento, 0).startsWith(QStringLiteral("Collegamento con il server riuscito.")));
    EXPECT_TRUE(apri(7));
    rete::Titolare chi;
    EXPECT_EQ(altra->blocca(7, &chi, nullptr), Sessione::Esito::occupata);
    EXPECT_EQ(chi.postazione, QStringLiteral("UFFICIO1"));
    int esito = -1;
    EXPECT_EQ(rete.RiservaPerScrittura(7, QStringLiteral("UFFICIO1"), &esito), QString());
    EXPECT_EQ(esito, 0);
    const QString collegate = esegui(rete::kPostazioniCollegate, 0);
    EXPECT_TRUE(collegate.contains(QStringLiteral("- UFFICIO1 (questa postazione): pratica aperta 7"))) << collegate.toStdString();
    EXPECT_TRUE(rete.NotificaChiusuraPratica(7));
    EXPECT_EQ(altra->blocca(7, nullptr, nullptr), Sessione::Esito::concessa);
}

// From the moment the program holds a password it writes no core dump.
// A workstation whose name the server keeps only in part (the field takes
// 50 characters, accented ones too) and whose link dies while the server
// still keeps its session finds that session its own: it takes its filing
// back from it, never lost to itself.
TEST_F(ReteTest, AWorkstationOfALongAccentedNameTakesItsFilingBackFromItsOwnOldSession) {
    const QString nome = QStringLiteral("Segreteria Contabilità Amministrazione Ufficio più");
    ASSERT_EQ(nome.size(), 50);
    dao::ServerDescriptor d = dao::readServerDescriptor(db->path());
    support::Rele rele(d.port);
    d.port = rele.porta();
    const QString viaRele = cartella.path(QStringLiteral("LIB/rele.mdb"));
    dao::writeServerDescriptor(viaRele, d);
    Sessione& s = Sessione::corrente();
    s.impostaIntervalloVerifica(600000);
    QList<std::pair<long, QString>> perse;
    s.impostaAvvisoPerdita([&](long id, const rete::Titolare& t) { perse.append({id, t.postazione}); });
    rete.Init(cartella.path(), profilo(cartella, QStringLiteral("lunga.ini"), viaRele, nome));
    com::Args a{vb::Variant(9), vb::Variant(nome)};
    ASSERT_TRUE(rete.call(QStringLiteral("NotificaAperturaPratica"), a).toBool());
    const rete::Titolare prima = titolareDallAltra(9);
    ASSERT_TRUE(prima.bloccata);
    EXPECT_TRUE(prima.postazione.endsWith(QStringLiteral("…")) && nome.startsWith(prima.postazione.chopped(1))) << prima.postazione.toStdString();

    // The link goes silent and the program's session is given up on its
    // side: the server keeps it, and the filing's lock with it.
    rele.taglia();
    dao::dbEngine().workspace(0)->close();
    EXPECT_EQ(titolareDallAltra(9).pid, prima.pid);
    s.verifica();
    EXPECT_EQ(perse, (QList<std::pair<long, QString>>{}));
    EXPECT_EQ(s.tenute(), QList<long>{9});
    const rete::Titolare dopo = titolareDallAltra(9);
    EXPECT_TRUE(dopo.bloccata);
    EXPECT_NE(dopo.pid, prima.pid) << "taken back on the new session";
    EXPECT_EQ(dopo.postazione, prima.postazione);
    com::Args chiusura{vb::Variant(9)};
    EXPECT_TRUE(rete.call(QStringLiteral("NotificaChiusuraPratica"), chiusura).toBool());
    dao::dbEngine().workspace(0)->close();
}

// A filing opened while another role's locks fill the server's lock table:
// the refusal is the server's reason, not a server that did not answer.
TEST(ReteTabellaBlocchiPiena, AFilingOpenedSaysTheServersReasonFirst) {
    if (!support::serverMode()) GTEST_SKIP() << "on the test server only";
    support::OwnServer own(10, 10);
    ASSERT_TRUE(own.started());
    testsupport::ScratchProgramFolder cartella;
    dao::ServerDescriptor d = dao::readServerDescriptor(own.ini());
    d.schema = support::uniqueServerName("pieno_");
    const QString descrittore = cartella.path(QStringLiteral("LIB/pieno.mdb"));
    dao::writeServerDescriptor(descrittore, d);
    dao::createDatabase(descrittore, QString())->execute(QStringLiteral("CREATE TABLE PRATICHE (IDPratica LONG)"));
    rete::clsRete rete;
    rete.Init(cartella.path(), profilo(cartella, QStringLiteral("pieno.ini"), descrittore, QStringLiteral("UFFICIO1")));
    auto apri = [&](long id) {
        com::Args a{vb::Variant(id), vb::Variant(QStringLiteral("UFFICIO1")), vb::Variant(QString())};
        return rete.call(QStringLiteral("NotificaAperturaPratica"), a).toBool() ? QString() : a[2].toText();
    };
    EXPECT_EQ(apri(1), QString());
    {
        support::ForeignSession other(QStringLiteral("postgres"), own.ini());
        other.run(QStringLiteral("DO $$ BEGIN FOR i IN 1..100000 LOOP PERFORM pg_advisory_lock(i); END LOOP; "
                                 "EXCEPTION WHEN out_of_memory THEN NULL; END $$"));
        const QString perche = apri(2);
        EXPECT_TRUE(perche.startsWith(QStringLiteral("La pratica 2 non può essere riservata a questa postazione.\rIl server della base dati")) &&
                    perche.contains(QStringLiteral("la sua tabella dei blocchi è piena")))
            << perche.toStdString();
        EXPECT_FALSE(perche.contains(QStringLiteral("non ha risposto"))) << perche.toStdString();
        other.run(QStringLiteral("SELECT pg_advisory_unlock_all()"));
    }
    EXPECT_EQ(apri(2), QString());
    for (const long id : Sessione::corrente().tenute()) {
        com::Args chiusura{vb::Variant(id)};
        rete.call(QStringLiteral("NotificaChiusuraPratica"), chiusura);
    }
    dao::dbEngine().workspace(0)->close();
}

TEST(Portachiavi, NoCoreDumpOnceAPasswordIsHeld) {
    dao::ServerDescriptor d;
    d.host = QStringLiteral("server.ufficio");
    d.database = QStringLiteral("zelvo");
    d.user = QStringLiteral("segreteria");
    rete::portachiavi::ricorda(d, QStringLiteral("parola"));
    EXPECT_EQ(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    rlimit core{};
    ASSERT_EQ(::getrlimit(RLIMIT_CORE, &core), 0);
    EXPECT_EQ(core.rlim_cur, 0u);
    EXPECT_EQ(core.rlim_max, 0u);
    rete::portachiavi::dimentica(d);
}

// Two workstations asking for keys of the same table at once: each reads only
// the rows the other has committed, and still never gets the other's number,
// inside a transaction or outside, and past rows written with keys of their own.
TEST_F(ReteTest, KeysAskedAtOnceByTwoWorkstationsNeverMeet) {
    db->run(QStringLiteral("CREATE TABLE NOTE (ID LONG NOT NULL PRIMARY KEY, Testo TEXT(20)); INSERT INTO NOTE VALUES (41, 'a')"));
    dao::WorkspacePtr spazioB = dao::dbEngine().createWorkspace(QStringLiteral("B"));
    dao::DatabasePtr b = spazioB->openDatabase(db->path(), db->connect());
    dao::Database& a = db->db();
    auto chiave = [](dao::Database& d) { return commonChiavi::nuovoIDTabella(d, QStringLiteral("NOTE"), QStringLiteral("ID")); };
    QList<long> date;

    dao::dbEngine().workspace(0)->beginTrans();
    date << chiave(a);
    EXPECT_EQ(date.last(), 42);
    date << chiave(*b);
    spazioB->beginTrans();
    date << chiave(*b) << chiave(a);
    a.execute(QStringLiteral("INSERT INTO NOTE VALUES (?, 'a')"), {vb::Variant(date.first())});
    b->execute(QStringLiteral("INSERT INTO NOTE VALUES (100, 'b')"));
    date << chiave(*b);
    EXPECT_GT(date.last(), 100) << "past B's own row";
    dao::dbEngine().workspace(0)->commitTrans();
    spazioB->rollback();
    date << chiave(a) << chiave(*b);
    EXPECT_EQ(QSet<long>(date.begin(), date.end()).size(), date.size()) << "no number given twice";
    for (const long k : date) EXPECT_GT(k, 41);
    b->close();
    spazioB->close();
}

// ---- the codes of new filings -------------------------------------------------

// New filings' codes at one moment of the clock: a code that a filing has is
// passed over for the next second's; on a server two workstations asking in
// the same second never get the same one, inside a transaction or outside.
class CodiciPraticheTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        vb::setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)); });
        db = std::make_unique<support::FreshDatabase>(QStringLiteral(
            "CREATE TABLE PRATICHE (IDPratica LONG, CodiceZelvo TEXT(8)); INSERT INTO PRATICHE VALUES (1, '305J2030')"));
    }
    void TearDown() override {
        db.reset();
        vb::setClock({});
        UiTest::TearDown();
    }
    std::unique_ptr<support::FreshDatabase> db;
};

TEST_F(CodiciPraticheTest, CodesMadeInTheSameSecondDiffer) {
    dao::Database& a = db->db();
    if (!support::serverMode()) {
        EXPECT_EQ(commonChiavi::nuovoCodicePratica(a), QStringLiteral("305J2031"));
        a.execute(QStringLiteral("INSERT INTO PRATICHE VALUES (2, '305J2031')"));
        EXPECT_EQ(commonChiavi::nuovoCodicePratica(a), QStringLiteral("305J2032"));
        EXPECT_FALSE(commonChiavi::riservaCodicePratica(a, QStringLiteral("305J2030")));
        return;
    }
    dao::WorkspacePtr spazioB = dao::dbEngine().createWorkspace(QStringLiteral("B"));
    dao::DatabasePtr b = spazioB->openDatabase(db->path(), db->connect());

    dao::dbEngine().workspace(0)->beginTrans();
    EXPECT_EQ(commonChiavi::nuovoCodicePratica(a), QStringLiteral("305J2031"));
    EXPECT_EQ(commonChiavi::nuovoCodicePratica(a), QStringLiteral("305J2031")) << "asked again before its filing is written";
    EXPECT_EQ(commonChiavi::nuovoCodicePratica(*b), QStringLiteral("305J2032")) << "B outside a transaction, while A's claim lasts";
    EXPECT_EQ(commonChiavi::nuovoCodicePratica(*b), QStringLiteral("305J2032"));
    EXPECT_FALSE(commonChiavi::riservaCodicePratica(*b, QStringLiteral("305J2031"))) << "an imported filing's code that A holds";
    a.execute(QStringLiteral("INSERT INTO PRATICHE VALUES (2, '305J2031')"));
    EXPECT_EQ(commonChiavi::nuovoCodicePratica(a), QStringLiteral("305J2033")) << "past its own filing and B's claim";
    dao::dbEngine().workspace(0)->commitTrans();

    EXPECT_EQ(commonChiavi::nuovoCodicePratica(*b), QStringLiteral("305J2032")) << "A's filing is there for all to see";
    b->execute(QStringLiteral("INSERT INTO PRATICHE VALUES (3, '305J2032')"));
    EXPECT_EQ(commonChiavi::nuovoCodicePratica(*b), QStringLiteral("305J2034")) << "the code A claimed stays A's while its session lives";
    EXPECT_TRUE(commonChiavi::riservaCodicePratica(a, QStringLiteral("305J2033"))) << "A's own claim";
    EXPECT_FALSE(commonChiavi::riservaCodicePratica(*b, QStringLiteral("305J2033")));
    EXPECT_TRUE(commonChiavi::riservaCodicePratica(a, QStringLiteral("305J2040")));
    // The claims of codes whose filings are written are not kept.
    EXPECT_EQ(support::asAdministrator(support::databaseOf(db->path()),
                                       QStringLiteral("SELECT string_agg(valore::text, ' ' ORDER BY valore) FROM \"%1\".dao_codici")
                                           .arg(support::schemaOf(db->path())))
                  .toStdString(),
              "305J2033 305J2034 305J2040");
    b->close();
    spazioB->close();
}

// The filings' codes on a server are kept unique by an index the first
// claim makes; an archive that already holds two filings with one code
// keeps them, and every other code stays to one filing.
TEST_F(CodiciPraticheTest, TheFirstClaimKeepsTheCodesUniqueLeavingCodesAlreadySharedAlone) {
    if (!support::serverMode()) GTEST_SKIP() << "a server database";
    dao::Database& a = db->db();
    a.execute(QStringLiteral("INSERT INTO PRATICHE VALUES (2, '305J2030')"), dao::dbFailOnError);
    EXPECT_TRUE(commonChiavi::riservaCodicePratica(a, QStringLiteral("305J2050")));
    a.execute(QStringLiteral("INSERT INTO PRATICHE VALUES (3, '305J2050')"), dao::dbFailOnError);
    EXPECT_THROW(a.execute(QStringLiteral("INSERT INTO PRATICHE VALUES (4, '305j2050')"), dao::dbFailOnError), vb::Errore);
    a.execute(QStringLiteral("INSERT INTO PRATICHE VALUES (5, '305J2030')"), dao::dbFailOnError);
    EXPECT_EQ(a.openRecordset(QStringLiteral("SELECT COUNT(*) FROM PRATICHE WHERE CodiceZelvo = '305J2030'"), dao::dbOpenSnapshot)
                  ->fields(0)
                  .value()
                  .toLong(),
              3)
        << "the code already shared is left as it was";
    EXPECT_FALSE(commonChiavi::riservaCodicePratica(a, QStringLiteral("305J2030")));
}

// A run of codes taken (the filings of an archive made in one go) is passed
// in one claim on a server, not code by code; a lock another role holds on
// the key the claims once shared with every schema of the server does not
// keep this archive's code from being claimed.
TEST_F(CodiciPraticheTest, ARunOfTakenCodesIsPassedInOneClaimAndAnotherRolesLockDoesNotStopIt) {
    dao::Database& a = db->db();
    const QDateTime adesso(QDate(2024, 3, 5), QTime(10, 20, 30));
    auto ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    for (int s = 1; s <= 300; ++s)
        a.execute(QStringLiteral("INSERT INTO PRATICHE VALUES (?, ?)"),
                  {vb::Variant(s + 1), vb::Variant(commonCodiceFiscale::CreaCodice(adesso.addSecs(s)))}, dao::dbFailOnError);
    ws->commitTrans();
    const QString libero = commonCodiceFiscale::CreaCodice(adesso.addSecs(301));
    std::unique_ptr<support::ForeignSession> estranea;
    if (support::serverMode()) {
        const QString base = support::databaseOf(db->path());
        support::asAdministrator(base, QStringLiteral("GRANT CONNECT ON DATABASE \"%1\" TO zelvo_estraneo").arg(base));
        estranea = std::make_unique<support::ForeignSession>(base);
        estranea->run(QStringLiteral("SELECT pg_advisory_lock(2053474426, hashtext('CodiceZelvo|' || upper('%1')))").arg(libero));
    }
    EXPECT_TRUE(commonChiavi::riservaCodicePratica(a, QStringLiteral("305J9998")));  // the table's names known
    const long long prima = dao::serverStatements();
    EXPECT_EQ(commonChiavi::nuovoCodicePratica(a), libero);
    if (support::serverMode()) EXPECT_LE(dao::serverStatements() - prima, 2) << "a claim per 256 codes";
    EXPECT_EQ(commonChiavi::nuovoCodicePratica(a, QStringLiteral("305J2030")), libero)
        << "an imported filing's code taken: the clock's first free one";
    EXPECT_EQ(commonChiavi::nuovoCodicePratica(a, QStringLiteral("305J9999")), QStringLiteral("305J9999")) << "a free code asked for";
}

// Another role that may connect holds every key a claim of the next codes
// could be locked by (the advisory locks of the schema's oid and of each
// code's hash): the claims are rows only the office writes, and the next
// free code is the clock's, at once.
TEST_F(CodiciPraticheTest, AnotherRoleHoldingTheNextCodesKeysStopsNoClaim) {
    if (!support::serverMode()) GTEST_SKIP() << "a server database";
    dao::Database& a = db->db();
    const QDateTime adesso(QDate(2024, 3, 5), QTime(10, 20, 30));
    QStringList codici;
    for (int s = 0; s < 2000; ++s) codici << QLatin1Char('\'') + commonCodiceFiscale::CreaCodice(adesso.addSecs(s)) + QLatin1Char('\'');
    const QString base = support::databaseOf(db->path());
    support::asAdministrator(base, QStringLiteral("GRANT CONNECT ON DATABASE \"%1\" TO zelvo_estraneo").arg(base));
    support::ForeignSession estranea(base);
    EXPECT_EQ(estranea.run(QStringLiteral("SELECT count(pg_advisory_lock(n.oid::integer, hashtext(k || '|' || upper(c)))) "
                                          "FROM pg_namespace n, unnest(ARRAY[%1]) c, unnest(ARRAY['CodiceZelvo', 'codicezelvo']) k "
                                          "WHERE n.nspname = '%2'")
                              .arg(codici.join(QLatin1Char(',')), support::schemaOf(db->path()))),
              QStringLiteral("4000"));
    // Meanwhile a watch of the server: a session that waits on one of the
    // other role's locks is seen, and the other role's session is ended so
    // that the claim goes on.
    std::atomic<bool> fine{false}, atteso{false};
    std::thread guardia([&] {
        const QString chi = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE %1 = ANY (pg_blocking_pids(pid))").arg(estranea.pid());
        while (!fine) {
            if (support::asAdministrator(base, chi) != QLatin1String("0")) {
                atteso = true;
                support::asAdministrator(base, QStringLiteral("SELECT pg_terminate_backend(%1)").arg(estranea.pid()));
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    EXPECT_EQ(commonChiavi::nuovoCodicePratica(a), QStringLiteral("305J2031"));
    EXPECT_EQ(commonChiavi::nuovoCodicePratica(a, QStringLiteral("305J2040")), QStringLiteral("305J2040")) << "an imported filing's code";
    EXPECT_TRUE(commonChiavi::riservaCodicePratica(a, QStringLiteral("305J2041")));
    fine = true;
    guardia.join();
    EXPECT_FALSE(atteso) << "waited on the other role's locks";
}

// What can still hold a claim back is a lock on the archive's tables, which
// only a role the administrator let change them can take: the claim then
// says whose it is.
TEST_F(CodiciPraticheTest, AClaimHeldBackByAnotherRolesTableLockNamesIt) {
    if (!support::serverMode()) GTEST_SKIP() << "a server database";
    dao::Database& a = db->db();
    const QString base = support::databaseOf(db->path()), schema = support::schemaOf(db->path());
    support::asAdministrator(base, QStringLiteral("GRANT CONNECT ON DATABASE \"%1\" TO zelvo_estraneo; GRANT USAGE ON SCHEMA \"%2\" TO "
                                                  "zelvo_estraneo; GRANT UPDATE ON \"%2\".pratiche TO zelvo_estraneo")
                                       .arg(base, schema));
    support::ForeignSession estranea(base);
    estranea.run(QStringLiteral("BEGIN; LOCK TABLE \"%1\".pratiche IN ACCESS EXCLUSIVE MODE").arg(schema));
    QString perche;
    try {
        commonChiavi::nuovoCodicePratica(a);
    } catch (const vb::Errore& e) {
        perche = e.description();
    }
    EXPECT_TRUE(perche.contains(QStringLiteral("zelvo_estraneo"))) << perche.toStdString();
    estranea.run(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(commonChiavi::nuovoCodicePratica(a), QStringLiteral("305J2031"));
}

// ---- a local database ----------------------------------------------------------

class ReteLocaleTest : public uitest::UiTest {};

TEST_F(ReteLocaleTest, OnALocalDatabaseEveryFilingOpensAndTheOperationsSaySo) {
    if (support::serverMode()) GTEST_SKIP() << "a local database";
    support::FreshDatabase db(QStringLiteral("CREATE TABLE PRATICHE (IDPratica LONG)"));
    testsupport::ScratchProgramFolder cartella;
    rete::clsRete rete;
    rete.Init(cartella.path(), profilo(cartella, QStringLiteral("zelvonew.ini"), db.path(), QStringLiteral("UFFICIO1")));
    com::Args apertura{vb::Variant(3), vb::Variant(QStringLiteral("UFFICIO1"))};
    EXPECT_TRUE(rete.call(QStringLiteral("NotificaAperturaPratica"), apertura).toBool());
    com::Args chiusura{vb::Variant(3)};
    EXPECT_TRUE(rete.call(QStringLiteral("NotificaChiusuraPratica"), chiusura).toBool());
    for (const QString& voce : rete::operazioni()) {
        com::Args a{vb::Variant(voce), vb::Variant(QStringLiteral("UFFICIO1")), vb::Variant(3), vb::Variant::null()};
        EXPECT_TRUE(rete.call(QStringLiteral("EseguiOperazione"), a).toText().startsWith(QStringLiteral("La base dati in uso è locale (") +
                                                                                       db.path()))
            << voce.toStdString();
    }
    EXPECT_TRUE(Sessione::corrente().tenute().isEmpty());
}

// ---- the workstation's name on the server ----------------------------------------

struct Nome {
    const char* postazione;
    const char* sessione;  // nullptr: cut to the server's length
};

class NomeSessioneTest : public ::testing::TestWithParam<Nome> {};

TEST_P(NomeSessioneTest, TheServerKeepsTheNameOrAWholePrefixOfIt) {
    const QString postazione = QString::fromUtf8(GetParam().postazione);
    const QString sessione = rete::nomeSessione(postazione);
    EXPECT_LE(sessione.toUtf8().size(), 63);
    for (const QChar c : sessione) EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() < 0x7f) << sessione.toStdString();
    const QString indietro = rete::postazioneDiSessione(sessione).value_or(QStringLiteral("?"));
    if (GetParam().sessione) {
        EXPECT_EQ(sessione, QString::fromUtf8(GetParam().sessione));
        EXPECT_EQ(indietro, postazione);
    } else {
        // Cut at a whole character, and said to be cut.
        EXPECT_TRUE(indietro.endsWith(QStringLiteral("…")) && postazione.startsWith(indietro.chopped(1)) && indietro.size() > 10)
            << indietro.toStdString();
        EXPECT_FALSE(indietro.contains(QChar::ReplacementCharacter)) << indietro.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Nomi, NomeSessioneTest,
                         ::testing::Values(Nome{"UFFICIO1", "newZelvo UFFICIO1"}, Nome{"Sala è 2", "newZelvo Sala %C3%A8 2"},
                                           Nome{"100%", "newZelvo 100%25"},
                                           Nome{"POSTAZIONE-DI-UN-NOME-LUNGO-CINQUANTA-CARATTERI-XX",
                                                "newZelvo POSTAZIONE-DI-UN-NOME-LUNGO-CINQUANTA-CARATTERI-XX"},
                                           Nome{"Sede di Forlì, ufficio della contabilità generale", nullptr},
                                           Nome{"Segreteria Contabilità Amministrazione Ufficio più", nullptr},
                                           Nome{"Segreteria Contabilità Amministrazione Uffici 100%", nullptr}));

TEST(NomeSessione, SessionsOfOthersAndUnnamedOnesAreToldApart) {
    EXPECT_EQ(rete::postazioneDiSessione(QStringLiteral("newZelvo")), QString());
    EXPECT_EQ(rete::postazioneDiSessione(QStringLiteral("psql")), std::nullopt);
    EXPECT_EQ(rete::postazioneDiSessione(QStringLiteral("newZelvoX")), std::nullopt);
}

}  // namespace
