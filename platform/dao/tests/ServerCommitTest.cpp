// A write whose commit the server refuses is an error, whichever road it
// takes (a statement on its own, prepared or new, a recordset's row, the
// commit of a transaction), and nothing of it is kept: rules the server
// checks only at the commit are set on the table by the administrator. Run
// on the throwaway server only.

#include "platform/dao/Dao.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ServerRoles.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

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

}  // namespace
