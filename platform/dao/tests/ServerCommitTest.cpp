// A write whose commit the server refuses is an error, whichever road it
// takes (a statement on its own, prepared or new, a recordset's row, the
// commit of a transaction), and nothing of it is kept: rules the server
// checks only at the commit are set on the table by the administrator. Run
// on the throwaway server only.

#include "tests/support/Rele.h"
#include "platform/dao/Dao.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ServerRoles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using daotest::errorOf;
using daotest::scalar;
using support::asAdministrator;
using support::FreshDatabase;
using vb::Variant;

struct ScritturaRifiutata {
    const char* nome;
    std::function<void(dao::Database& db)> scrivi;
};
void PrintTo(const ScritturaRifiutata& s, std::ostream* os) { *os << s.nome; }

class ACommitRefused : public ::testing::TestWithParam<ScritturaRifiutata> {
protected:
    void SetUp() override {
        if (!support::serverMode()) GTEST_SKIP() << "no test server (ZELVO_TEST_SERVER)";
        f = std::make_unique<FreshDatabase>(QStringLiteral("CREATE TABLE T (ID LONG NOT NULL PRIMARY KEY, Nome TEXT(20));"
                                                           "INSERT INTO T VALUES (1, 'uno'); INSERT INTO T VALUES (2, 'due')"));
        const QString database = support::databaseOf(f->path()), schema = support::schemaOf(f->path());
        // Names unique at the commit, and a rule that refuses one name there.
        asAdministrator(database, QStringLiteral("ALTER TABLE \"%1\".t ADD CONSTRAINT unico UNIQUE (nome) DEFERRABLE INITIALLY DEFERRED;"
                                                 "CREATE FUNCTION \"%1\".rifiuta() RETURNS trigger LANGUAGE plpgsql "
                                                 "SET search_path = pg_catalog AS $$ BEGIN "
                                                 "IF NEW.nome = 'vietato' THEN RAISE EXCEPTION 'nome vietato dalla regola'; END IF; "
                                                 "RETURN NULL; END $$;"
                                                 "CREATE CONSTRAINT TRIGGER rifiuta AFTER INSERT OR UPDATE ON \"%1\".t "
                                                 "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION \"%1\".rifiuta()")
                                      .arg(schema));
    }
    std::unique_ptr<FreshDatabase> f;
};

TEST_P(ACommitRefused, IsTheWritesErrorAndKeepsNothing) {
    dao::Database& db = f->db();
    // A statement prepared before, and one never sent: both roads.
    db.execute(QStringLiteral("UPDATE T SET Nome = 'uno' WHERE ID = 1"), dao::dbFailOnError);
    long number = 0;
    QString why;
    try {
        GetParam().scrivi(db);
    } catch (const vb::Errore& e) {
        number = e.number();
        why = e.description();
    }
    EXPECT_NE(number, 0) << "reported as done";
    if (why.contains(QStringLiteral("vietato")))
        EXPECT_TRUE(why.contains(QStringLiteral("ha rifiutato di confermare")) && why.contains(QStringLiteral("nome vietato dalla regola")))
            << why.toStdString();
    else
        EXPECT_EQ(number, 3022) << why.toStdString();
    // Nothing of it is there, and the session goes on.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Nome FROM T WHERE ID = 1")), Variant("uno"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Nome FROM T WHERE ID = 2")), Variant("due"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM T")).toLong(), 2);
    db.execute(QStringLiteral("UPDATE T SET Nome = 'ancora' WHERE ID = 2"), dao::dbFailOnError);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Nome FROM T WHERE ID = 2")), Variant("ancora"));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ACommitRefused,
    ::testing::Values(
        ScritturaRifiutata{"a statement prepared before",
                  [](dao::Database& db) { db.execute(QStringLiteral("UPDATE T SET Nome = 'due' WHERE ID = 1"), dao::dbFailOnError); }},
        ScritturaRifiutata{"a new statement",
                  [](dao::Database& db) { db.execute(QStringLiteral("UPDATE T SET Nome = 'vietato' WHERE ID = 2"), dao::dbFailOnError); }},
        ScritturaRifiutata{"a statement with parameters",
                  [](dao::Database& db) {
                      db.execute(QStringLiteral("UPDATE T SET Nome = ? WHERE ID = ?"), {Variant("vietato"), Variant(1)}, dao::dbFailOnError);
                  }},
        ScritturaRifiutata{"a recordset's new row",
                  [](dao::Database& db) {
                      auto rs = db.openRecordset(QStringLiteral("SELECT * FROM T WHERE ID = 0"), dao::dbOpenDynaset);
                      rs->addNew();
                      rs->setValue(QStringLiteral("ID"), Variant(3));
                      rs->setValue(QStringLiteral("Nome"), Variant("due"));
                      rs->update();
                  }},
        ScritturaRifiutata{"a recordset's edit",
                  [](dao::Database& db) {
                      auto rs = db.openRecordset(QStringLiteral("SELECT * FROM T WHERE ID = 1"), dao::dbOpenDynaset);
                      rs->edit();
                      rs->setValue(QStringLiteral("Nome"), Variant("vietato"));
                      rs->update();
                  }},
        ScritturaRifiutata{"a transaction's commit", [](dao::Database& db) {
                      dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
                      ws->beginTrans();
                      db.execute(QStringLiteral("UPDATE T SET Nome = 'due' WHERE ID = 1"), dao::dbFailOnError);
                      db.execute(QStringLiteral("INSERT INTO T VALUES (3, 'tre')"), dao::dbFailOnError);
                      try {
                          ws->commitTrans();
                      } catch (...) {
                          try {
                              ws->rollback();
                          } catch (const vb::Errore&) {
                          }
                          throw;
                      }
                  }}));

// A transaction whose rows are all held goes with its COMMIT in one round
// trip, its id not known yet; when the link dies once that round trip was
// sent and before any answer, the commit's mark in the change log tells
// how it went: committed at the server, refused there, or never arrived.
enum class Esito { Eseguito, Rifiutato, MaiArrivato };

class ACommitWithoutAnAnswer : public ::testing::TestWithParam<Esito> {
protected:
    void SetUp() override {
        if (!support::serverMode()) GTEST_SKIP() << "no test server (ZELVO_TEST_SERVER)";
        static int argc = 1;
        static char name[] = "platform_dao_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
        // The trigger below tells this process's sessions by their name: one
        // of this process alone, since other test processes share the server.
        nome = support::uniqueServerName("commit");
        dao::setSessionName(nome);
        f = std::make_unique<FreshDatabase>(QStringLiteral("CREATE TABLE T (ID LONG NOT NULL PRIMARY KEY, Nome TEXT(20));"
                                                           "INSERT INTO T VALUES (1, 'uno')"));
        database = support::databaseOf(f->path());
        schema = support::schemaOf(f->path());
        // At the commit the server waits until a session of this process
        // newer than the COMMIT is there (the one that asks how it went: the
        // answer can no longer reach the one that sent it), then commits or
        // refuses.
        asAdministrator(database, QStringLiteral("CREATE FUNCTION \"%1\".trattieni() RETURNS trigger LANGUAGE plpgsql "
                                                 "SET search_path = pg_catalog AS $$ BEGIN "
                                                 "IF NEW.nome = 'attesa' OR NEW.nome = 'rifiuto' THEN "
                                                 "FOR i IN 1..600 LOOP PERFORM pg_stat_clear_snapshot(); "
                                                 "EXIT WHEN EXISTS (SELECT 1 FROM pg_stat_activity WHERE pid <> pg_backend_pid() "
                                                 "AND application_name = current_setting('application_name') "
                                                 "AND backend_start > statement_timestamp()); PERFORM pg_sleep(0.05); END LOOP; "
                                                 "IF NEW.nome = 'rifiuto' THEN RAISE EXCEPTION 'rifiutato'; END IF; END IF; "
                                                 "RETURN NULL; END $$;"
                                                 "CREATE CONSTRAINT TRIGGER trattieni AFTER INSERT ON \"%1\".t "
                                                 "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION \"%1\".trattieni()")
                                      .arg(schema));
        dao::ServerDescriptor d = dao::readServerDescriptor(f->path());
        rele = std::make_unique<support::Rele>(d.port);
        d.port = rele->porta();
        viaRele = QDir(dir.path()).filePath(QStringLiteral("rele.zdb"));
        dao::writeServerDescriptor(viaRele, d);
    }
    void TearDown() override { dao::setSessionName(QString()); }
    long long marks() {
        return asAdministrator(database, QStringLiteral("SELECT count(*) FROM \"%1\".dao_modifiche WHERE xid < 0").arg(schema)).toLong();
    }
    std::unique_ptr<FreshDatabase> f;
    QString database, schema, viaRele, nome;
    QTemporaryDir dir;
    std::unique_ptr<support::Rele> rele;
};

TEST_P(ACommitWithoutAnAnswer, IsSettledByItsMark) {
    const Esito esito = GetParam();
    dao::WorkspacePtr ws = dao::dbEngine().createWorkspace(QStringLiteral("rele"));
    dao::DatabasePtr db = ws->openDatabase(viaRele);
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM T WHERE ID = 0"), dao::dbOpenDynaset);
    auto aggiungi = [&](int id, const char* nome) {
        rs->addNew();
        rs->setValue(QStringLiteral("ID"), Variant(id));
        rs->setValue(QStringLiteral("Nome"), Variant(nome));
        rs->update();
    };
    // Answered: the rows, the mark and the COMMIT in one round trip.
    const long long before = dao::serverStatements();
    ws->beginTrans();
    {
        dao::HeldInserts held(*db);
        aggiungi(2, "due");
        aggiungi(3, "tre");
    }
    ws->commitTrans();
    EXPECT_EQ(dao::serverStatements() - before, 1);
    EXPECT_EQ(marks(), 1);

    ws->beginTrans();
    {
        dao::HeldInserts held(*db);
        aggiungi(10, "dieci");
        aggiungi(11, esito == Esito::Rifiutato ? "rifiuto" : "attesa");
    }
    // Never arrived: nothing goes through from now on, and the link dies
    // once the round trip was sent (the wait for its answer has begun). Else
    // the link dies once the server holds the COMMIT (its session is seen in
    // the trigger's pause), and its answer has nowhere to go.
    if (esito == Esito::MaiArrivato) rele->taglia();
    QObject scope;
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, &scope, [&] {
        if (esito != Esito::MaiArrivato &&
            asAdministrator(database, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE application_name = '%1' "
                                                     "AND wait_event = 'PgSleep'")
                                          .arg(nome)) == QLatin1String("0"))
            return;
        guarda.stop();
        rele->uccidi();
    });
    guarda.start(10);
    long number = 0;
    QString why;
    try {
        ws->commitTrans();
    } catch (const vb::Errore& e) {
        number = e.number();
        why = e.description();
        ws->rollback();
    }
    const long long rows = scalar(f->db(), QStringLiteral("SELECT COUNT(*) FROM T WHERE ID >= 10")).toLong();
    if (esito == Esito::Eseguito) {
        EXPECT_EQ(number, 0) << why.toStdString();
        EXPECT_EQ(rows, 2);
    } else {
        EXPECT_EQ(number, 3043);
        EXPECT_EQ(why, QStringLiteral("Il collegamento con la base dati si è interrotto durante il salvataggio: salvataggio "
                                      "non eseguito. I dati sono come prima del salvataggio."));
        EXPECT_EQ(rows, 0);
    }
    // The session goes on, on a new link.
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT COUNT(*) FROM T")).toLong(), esito == Esito::Eseguito ? 5 : 3);
    ws->close();
}

INSTANTIATE_TEST_SUITE_P(Esiti, ACommitWithoutAnAnswer, ::testing::Values(Esito::Eseguito, Esito::Rifiutato, Esito::MaiArrivato),
                         [](const ::testing::TestParamInfo<Esito>& i) {
                             return i.param == Esito::Eseguito ? "Eseguito" : i.param == Esito::Rifiutato ? "Rifiutato" : "MaiArrivato";
                         });

// Given up while nothing reaches the server, the link it went on still open
// there: not known yet; asked again, the session that sent it (still there,
// never having seen its COMMIT) is ended, and the mark is not found.
TEST_F(ACommitWithoutAnAnswer, GivenUpIsSettledOnceAskedAgainByEndingTheSessionThatSentIt) {
    struct Rinuncia : dao::ServerWait {
        void begin() override {}
        bool abandoned(qint64 waited) override { return waited > 300; }
        void end() override {}
        void link(bool, const QString&) override {}
        void settled(bool) override {}
    };
    dao::WorkspacePtr ws = dao::dbEngine().createWorkspace(QStringLiteral("rele"));
    dao::DatabasePtr db = ws->openDatabase(viaRele);
    const long pid = db->serverProcess();
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM T WHERE ID = 0"), dao::dbOpenDynaset);
    ws->beginTrans();
    {
        dao::HeldInserts held(*db);
        rs->addNew();
        rs->setValue(QStringLiteral("ID"), Variant(10));
        rs->setValue(QStringLiteral("Nome"), Variant("dieci"));
        rs->update();
    }
    rele->taglia();
    dao::setServerWait(std::make_shared<Rinuncia>());
    QString why;
    try {
        ws->commitTrans();
    } catch (const vb::Errore& e) {
        why = e.description();
        ws->rollback();
    }
    dao::setServerWait({});
    EXPECT_TRUE(why.contains(QStringLiteral("non è ancora noto"))) << why.toStdString();
    const quint64 ticket = dao::unsettledCommit();
    ASSERT_NE(ticket, 0u);
    const auto alive = [&] {
        return asAdministrator(database, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(pid)).toLong();
    };
    EXPECT_EQ(alive(), 1) << "the server still keeps the session that sent it";
    QCoreApplication::processEvents();
    EXPECT_EQ(dao::settleNow(ticket), std::optional<bool>(false));
    EXPECT_EQ(alive(), 0);
    EXPECT_EQ(scalar(f->db(), QStringLiteral("SELECT COUNT(*) FROM T")).toLong(), 1);
    ws->close();
}

// The marks outlive the change log's hour (a commit may be settled after a
// long outage), and go after a week, and name no table of the office.
TEST(TheCommitsMarks, StayAWeekAndLeaveTheLogsReadersAlone) {
    if (!support::serverMode()) GTEST_SKIP() << "no test server (ZELVO_TEST_SERVER)";
    FreshDatabase f(QStringLiteral("CREATE TABLE T (ID LONG NOT NULL PRIMARY KEY)"));
    const QString database = support::databaseOf(f.path()), schema = support::schemaOf(f.path());
    dao::WorkspacePtr ws = dao::dbEngine().createWorkspace(QStringLiteral("segni"));
    dao::DatabasePtr db = ws->openDatabase(f.path());
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM T WHERE ID = 0"), dao::dbOpenDynaset);
    ws->beginTrans();
    {
        dao::HeldInserts held(*db);
        rs->addNew();
        rs->setValue(QStringLiteral("ID"), Variant(1));
        rs->update();
    }
    ws->commitTrans();
    ws->close();
    auto admin = [&](const QString& sql) { return asAdministrator(database, sql.arg(schema)); };
    EXPECT_EQ(admin(QStringLiteral("SELECT string_agg(tabella, ',' ORDER BY xid) FROM \"%1\".dao_modifiche")), QStringLiteral("dao_modifiche,t"));
    // A session that may write prunes the log as it opens (the rows of the
    // tables only once no transaction anywhere on the server is older).
    auto marksAfterPruning = [&] {
        dao::WorkspacePtr w = dao::dbEngine().createWorkspace(QStringLiteral("potatura"));
        w->openDatabase(f.path());
        w->close();
        return admin(QStringLiteral("SELECT count(*) FROM \"%1\".dao_modifiche WHERE xid < 0")).toLong();
    };
    admin(QStringLiteral("UPDATE \"%1\".dao_modifiche SET momento = momento - interval '2 hours'"));
    EXPECT_EQ(marksAfterPruning(), 1);
    admin(QStringLiteral("UPDATE \"%1\".dao_modifiche SET momento = momento - interval '8 days'"));
    // A commit of today's beside the one of over a week ago: only the old mark goes.
    {
        dao::WorkspacePtr w = dao::dbEngine().createWorkspace(QStringLiteral("segni"));
        dao::DatabasePtr d = w->openDatabase(f.path());
        auto r = d->openRecordset(QStringLiteral("SELECT * FROM T WHERE ID = 0"), dao::dbOpenDynaset);
        w->beginTrans();
        {
            dao::HeldInserts held(*d);
            r->addNew();
            r->setValue(QStringLiteral("ID"), Variant(2));
            r->update();
        }
        w->commitTrans();
        w->close();
    }
    EXPECT_EQ(marksAfterPruning(), 1);
    EXPECT_EQ(admin(QStringLiteral("SELECT count(*) FROM \"%1\".dao_modifiche WHERE xid < 0 AND momento > now() - interval '1 day'")),
              QStringLiteral("1"))
        << "today's mark stays";
    EXPECT_EQ(admin(QStringLiteral("SELECT count(*) FILTER (WHERE fino >= 0) || '/' || count(*) FROM \"%1\".dao_potatura")), QStringLiteral("1/1"))
        << "the pruning's row kept, and no mark's id taken as pruned";
}

}  // namespace
