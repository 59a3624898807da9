// Another role on the same server: what it may have put in the schemas a
// session searches is refused, naming what the administrator must change;
// functions of the same names as the layer's are never called; no lock of
// another role's session keeps the office out of its database. Run on
// the throwaway server only, with its roles (tests/support/ServerRoles.h).

#include "platform/dao/Dao.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ServerRoles.h"

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using daotest::errorOf;
using daotest::scalar;
using support::asAdministrator;
using support::FreshDatabase;
using vb::Variant;

// The number and description of what f raises (0 and "" for nothing).
std::pair<long, QString> raised(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Errore& e) {
        return {e.number(), e.description()};
    }
    return {0, QString()};
}

class OtherRoles : public ::testing::Test {
protected:
    void SetUp() override {
        if (!support::serverMode()) GTEST_SKIP() << "no test server (ZELVO_TEST_SERVER)";
        f = std::make_unique<FreshDatabase>(QStringLiteral("CREATE TABLE T (ID LONG NOT NULL PRIMARY KEY, Nome TEXT(20));"
                                                           "INSERT INTO T VALUES (1, 'uno'); INSERT INTO T VALUES (2, 'due')"));
        database = support::databaseOf(f->path());
        schema = support::schemaOf(f->path());
        stranger = support::serverSetting("ForeignUser");
    }
    // Opens the fixture's database on a session of its own.
    std::pair<long, QString> openAgain() {
        dao::WorkspacePtr ws = dao::dbEngine().createWorkspace(QStringLiteral("postazione"));
        auto r = raised([&] { ws->openDatabase(f->path(), f->connect())->close(); });
        ws->close();
        return r;
    }
    std::unique_ptr<FreshDatabase> f;
    QString database, schema, stranger;
};

// Functions named as the layer's, put in "public" by someone the layer
// trusts (the administrator), with overloads for the text columns' type that
// would win an unqualified call: the layer's own are called.
TEST_F(OtherRoles, TheLayersFunctionsAreCalledByTheirSchemaWhateverElseHasTheirNames) {
    asAdministrator(database,
                    "CREATE FUNCTION public.ucase(public.citext) RETURNS text LANGUAGE sql RETURN 'PIANTATA';"
                    "CREATE FUNCTION public.dao_like(public.citext, text) RETURNS boolean LANGUAGE sql RETURN true;"
                    "CREATE FUNCTION public.mid(public.citext, bigint, bigint) RETURNS text LANGUAGE sql RETURN 'PIANTATA';"
                    "CREATE FUNCTION public.len(public.citext) RETURNS bigint LANGUAGE sql RETURN 99;"
                    "CREATE FUNCTION public.nz(public.citext, text) RETURNS text LANGUAGE sql RETURN 'PIANTATA'");
    dao::Database& db = f->db();
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT UCase(Nome) FROM T WHERE ID = 1")), Variant("UNO"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM T WHERE Nome LIKE 'z*'")).toLong(), 0);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Mid(Nome, 2, 1) FROM T WHERE ID = 2")), Variant("u"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Len(Nome) FROM T WHERE ID = 2")).toLong(), 3);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Nz(Nome, 'x') FROM T WHERE ID = 2")), Variant("due"));
}

// Every function of the layer, and the triggers' functions of the office's
// tables, look up no name in the session's search path when they run.
TEST_F(OtherRoles, EveryFunctionOfTheLayerHasItsNamesPinned) {
    const QString loose = asAdministrator(
        database, QStringLiteral("SELECT coalesce(string_agg(p.oid::regprocedure::text, ', '), '') || '|' || count(*) FROM pg_proc p "
                                 "JOIN pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname IN ('dao', '%1') AND p.prosqlbody IS NULL "
                                 "AND p.prokind <> 'a' "
                                 "AND NOT coalesce('search_path=pg_catalog, pg_temp' = ANY (p.proconfig), false)")
                      .arg(schema));
    EXPECT_EQ(loose.toStdString(), "|0");
    EXPECT_GT(asAdministrator(database, QStringLiteral("SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                                                       "WHERE n.nspname IN ('dao', '%1')")
                                            .arg(schema))
                  .toInt(),
              60);
    EXPECT_EQ(f->db().sessionValue(QStringLiteral("SHOW search_path")).toText().toStdString(), (schema + QStringLiteral(", dao")).toStdString());
}

// What another role creates in "public" once the administrator lets it, while
// the office's session is open (the check of the schemas is made when it
// opens), is never chosen: not a better-typed overload of a function the
// statements call, nor of an operator.
TEST_F(OtherRoles, WhatAnotherRoleCreatesInPublicAfterTheOpenIsNeverChosen) {
    dao::Database& db = f->db();
    const QString prima = QStringLiteral("SELECT InStr(Nome, 'n') * 100 + Unicode(Nome) FROM T WHERE ID = 1");
    EXPECT_EQ(scalar(db, prima).toLong(), 2 * 100 + 'u');
    asAdministrator(database,
                    "GRANT CREATE ON SCHEMA public TO zelvo_estraneo; SET ROLE zelvo_estraneo;"
                    "CREATE FUNCTION public.strpos(public.citext, text) RETURNS integer LANGUAGE sql RETURN 90;"
                    "CREATE FUNCTION public.ascii(public.citext) RETURNS integer LANGUAGE sql RETURN 9;"
                    "CREATE FUNCTION public.btrim(public.citext) RETURNS text LANGUAGE sql RETURN 'PIANTATA';"
                    "CREATE FUNCTION public.upper(public.citext) RETURNS text LANGUAGE sql RETURN 'PIANTATA';"
                    "CREATE FUNCTION public.char_length(public.citext) RETURNS integer LANGUAGE sql RETURN 99;"
                    "CREATE FUNCTION public.unisci(public.citext, text) RETURNS text LANGUAGE sql RETURN 'PIANTATA';"
                    "CREATE OPERATOR public.|| (LEFTARG = public.citext, RIGHTARG = text, FUNCTION = public.unisci);"
                    "CREATE FUNCTION public.uguale(public.citext, integer) RETURNS boolean LANGUAGE sql RETURN true;"
                    "CREATE OPERATOR public.= (LEFTARG = public.citext, RIGHTARG = integer, FUNCTION = public.uguale);"
                    "RESET ROLE");
    // The same statement, and new ones, in the same session.
    EXPECT_EQ(scalar(db, prima).toLong(), 2 * 100 + 'u');
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT InStr(Nome, 'e') FROM T WHERE ID = 2")).toLong(), 3);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Trim(Nome) || '!' FROM T WHERE ID = 2")), Variant("due!"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Upper(Nome) FROM T WHERE ID = 2")), Variant("DUE"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Length(Nome) FROM T WHERE ID = 2")).toLong(), 3);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM T WHERE Nome = 7")).toLong(), 0);
    // The text type's comparisons and extremes stay without regard to case.
    db.execute(QStringLiteral("INSERT INTO T VALUES (3, 'UNO')"), dao::dbFailOnError);
    db.execute(QStringLiteral("INSERT INTO T VALUES (4, 'Zeta')"), dao::dbFailOnError);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM T a INNER JOIN T b ON a.Nome = b.Nome")).toLong(), 6);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM T WHERE Nome < 'ZETA'")).toLong(), 3);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT MAX(Nome) FROM T")), Variant("Zeta"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT MIN(Nome) FROM T")), Variant("due"));
    asAdministrator(database, "REVOKE CREATE ON SCHEMA public FROM zelvo_estraneo");
}

// Functions of the server's names, made in the archive's own schema after
// the office opened it (as the administrator, whom the layer trusts, or
// another role let create there for a moment), with the text type's and
// other better-fitting types, each raising when called: no statement of an
// open, of reads, writes, claims, keys, a look at the change log or a new
// index calls any of them.
TEST_F(OtherRoles, NothingPlantedInTheArchivesSchemaAfterTheOpenIsCalled) {
    dao::Database& db = f->db();
    support::plantBuiltIns(database, schema);
    // An open, on a session of its own.
    EXPECT_EQ(openAgain().second.toStdString(), "");
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT InStr(Nome, 'n') * 100 + Unicode(Nome) FROM T WHERE ID = 1")).toLong(), 2 * 100 + 'u');
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT UCase(Nome) || LCase(Nome) || Trim(Nome) || LTrim(Nome) FROM T WHERE ID = 2")),
              Variant("DUEdueduedue"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Len(Nome) + Length(Nome) FROM T WHERE ID = 2")).toLong(), 6);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Replace(Nome, 'u', 'o') FROM T WHERE ID = 2")), Variant("doe"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Abs(ID - 5) FROM T WHERE ID = 2")).toLong(), 3);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT MAX(Nome) || MIN(Nome) FROM T")), Variant("unodue"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(Nome) + SUM(ID) + MAX(ID) FROM T")).toLong(), 2 + 3 + 2);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM T WHERE Nome LIKE 'U*' AND Nz(Nome, '') <> ''")).toLong(), 1);
    // Writes, in a transaction and outside, by statement and by recordset.
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    db.execute(QStringLiteral("INSERT INTO T VALUES (3, 'tre')"), dao::dbFailOnError);
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM T WHERE ID = 3"), dao::dbOpenDynaset);
    rs->edit();
    rs->fields(QStringLiteral("Nome")).setValue(Variant("TRE"));
    rs->update();
    rs->close();
    ws->commitTrans();
    db.execute(QStringLiteral("DELETE FROM T WHERE ID = 3"), dao::dbFailOnError);
    // A claim, a key, a look at the change log, a new index.
    EXPECT_EQ(db.claimFirstValue(QStringLiteral("Nome"), {QStringLiteral("uno"), QStringLiteral("cinque")}, QStringLiteral("T"),
                                 QStringLiteral("Nome")),
              1);
    EXPECT_GT(db.newKey(QStringLiteral("T"), QStringLiteral("ID")), 2);
    asAdministrator(database, QStringLiteral("UPDATE %1.t SET nome = 'Uno' WHERE id = 1").arg(schema));
    dao::beginAction();
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Nome FROM T WHERE ID = 1")), Variant("Uno"));
    db.execute(QStringLiteral("CREATE INDEX PerNome ON T (Nome)"), dao::dbFailOnError);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM T WHERE Nome = 'UNO'")).toLong(), 1);
}

// Operators of the text type and better-fitting overloads of the layer's
// functions and operators, planted by another role let create in the
// archive's schema and in "dao" for a while after the office opened (each
// records its call): reads, finds, writes, claims and keys give what they
// gave before and call none of them.
TEST_F(OtherRoles, NoOperatorOrOverloadPlantedAfterTheOpenIsChosen) {
    dao::Database& db = f->db();
    db.execute(QStringLiteral("CREATE TABLE U (ID LONG NOT NULL PRIMARY KEY, Nome TEXT(20), Quando DATETIME, Importo DOUBLE, "
                              "Pezzi INTEGER, Attivo YESNO)"),
               dao::dbFailOnError);
    db.execute(QStringLiteral("INSERT INTO U VALUES (1, 'Uno', '2021-03-04', 1.5, 7, True)"), dao::dbFailOnError);
    db.execute(QStringLiteral("INSERT INTO U VALUES (2, '7', '2024-05-06', 2.24, 8, False)"), dao::dbFailOnError);
    support::plantOperators(database, schema);
    using P = dao::Params;
    struct Read {
        const char* sql;
        P params;
        Variant expected;
    };
    const std::vector<Read> reads = {
        {"SELECT COUNT(*) FROM T WHERE Nome = 'UNO'", {}, Variant(1)},
        {"SELECT COUNT(*) FROM T WHERE Nome <> 'uno'", {}, Variant(1)},
        {"SELECT COUNT(*) FROM T WHERE Nome < 'ZETA' AND Nome >= 'A' AND NOT Nome > 'z'", {}, Variant(2)},
        {"SELECT COUNT(*) FROM T WHERE Nome = 7 OR 7 = Nome", {}, Variant(0)},
        {"SELECT COUNT(*) FROM U WHERE Nome = 7 AND Pezzi = Len(Nome) + 7", {}, Variant(1)},
        {"SELECT COUNT(*) FROM U WHERE Nome = Pezzi - 1", {}, Variant(1)},
        {"SELECT COUNT(*) FROM U WHERE Nome <> -7 AND Nome NOT IN (-7, -8) AND Pezzi - 8 = -1", {}, Variant(1)},
        {"SELECT COUNT(*) FROM U WHERE Nome BETWEEN -8 AND 8 AND -Pezzi < -7", {}, Variant(1)},
        {"SELECT COUNT(*) FROM T WHERE Nome = ?", P{Variant("DUE")}, Variant(1)},
        {"SELECT COUNT(*) FROM T WHERE Nome = ?", P{Variant(7)}, Variant(0)},
        {"SELECT COUNT(*) FROM T WHERE Nome IN ('UNO', 'x')", {}, Variant(1)},
        {"SELECT COUNT(*) FROM T WHERE Nome NOT IN ('UNO')", {}, Variant(1)},
        {"SELECT COUNT(*) FROM T WHERE Nome IN (?, ?)", P{Variant("due"), Variant("tre")}, Variant(1)},
        {"SELECT COUNT(*) FROM T WHERE ID IN (?, ?)", P{Variant(2), Variant(3)}, Variant(1)},
        {"SELECT COUNT(*) FROM T WHERE Nome IN (SELECT Nome FROM U)", {}, Variant(1)},
        {"SELECT COUNT(*) FROM T WHERE Nome BETWEEN 'A' AND 'E'", {}, Variant(1)},
        {"SELECT COUNT(*) FROM T a INNER JOIN T b ON a.Nome = b.Nome", {}, Variant(2)},
        {"SELECT COUNT(*) FROM T a INNER JOIN U b ON a.Nome = b.Nome", {}, Variant(1)},
        {"SELECT UCase(Nome) || LCase(Nome) || Nome || Nome FROM T WHERE ID = 1", {}, Variant("UNOunounouno")},
        {"SELECT Len(Nome) * 10 + Len(Pezzi) FROM U WHERE ID = 1", {}, Variant(31)},
        {"SELECT Mid(Nome, 2, 1) || Left(Nome, 1) || Right(Nome, 1) FROM T WHERE ID = 2", {}, Variant("ude")},
        {"SELECT COUNT(*) FROM T WHERE Nome LIKE 'U*'", {}, Variant(1)},
        {"SELECT COUNT(*) FROM T WHERE Nome LIKE ?", P{Variant("D*")}, Variant(1)},
        {"SELECT COUNT(*) FROM T WHERE Nome NOT LIKE 'u*'", {}, Variant(1)},
        {"SELECT Nz(Nome, 'x') || Nz(Nome) FROM T WHERE ID = 2", {}, Variant("duedue")},
        {"SELECT IIf(Nome = 'UNO', 'si', 'no') || IIf(ID = 1, 1, 2) FROM T WHERE ID = 1", {}, Variant("si1")},
        {"SELECT CStr(Pezzi) || CLng(Nome) FROM U WHERE ID = 2", {}, Variant("87")},
        {"SELECT COUNT(*) FROM U WHERE Year(Quando) >= ?", P{Variant(2022)}, Variant(1)},
        {"SELECT COUNT(*) FROM U WHERE Year(Quando) = 2021 AND Month(Quando) = 3 AND Attivo = True", {}, Variant(1)},
        {"SELECT Round(Importo, 1) FROM U WHERE ID = 2", {}, Variant(2.2)},
        {"SELECT Round(Importo) FROM U WHERE ID = 2", {}, Variant(2)},
        {"SELECT Char(65) || Char(66, 67) || Mid(Nome, 2) || Format(Nome) || Substr(Nome, 2) FROM T WHERE ID = 1", {}, Variant("ABCnounono")},
        {"SELECT -(Nome = 'uno') FROM T WHERE ID = 1", {}, Variant(-1)},
        {"SELECT MAX(Nome) || MIN(Nome) FROM T", {}, Variant("unodue")},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(r.sql);
        EXPECT_EQ(scalar(db, QString::fromLatin1(r.sql), r.params).toText().toStdString(), r.expected.toText().toStdString());
    }
    // A find, writes in a transaction and outside, a claim and a key.
    {
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM T"), dao::dbOpenDynaset);
        rs->findFirst(QStringLiteral("Nome = 'DUE'"));
        ASSERT_FALSE(rs->noMatch());
        EXPECT_EQ(rs->fields(QStringLiteral("ID")).value().toLong(), 2);
        rs->close();
    }
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    db.execute(QStringLiteral("INSERT INTO U (ID, Nome, Quando, Attivo) VALUES (3, 'tre', '2025-01-02', True)"), dao::dbFailOnError);
    db.execute(QStringLiteral("UPDATE U SET Nome = 'Tre', Pezzi = 3 WHERE Nome = 'TRE' AND Pezzi IS NULL"), dao::dbFailOnError);
    EXPECT_EQ(db.recordsAffected(), 1);
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM U WHERE Nome = ?"), P{Variant("tre")}, dao::dbOpenDynaset);
    ASSERT_FALSE(rs->eof());
    rs->edit();
    rs->fields(QStringLiteral("Importo")).setValue(Variant(3.5));
    rs->update();
    rs->close();
    ws->commitTrans();
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Importo * Pezzi FROM U WHERE Nome = 'tre' AND Year(Quando) = 2025")).toDouble(), 10.5);
    db.execute(QStringLiteral("DELETE FROM U WHERE Nome = 'TRE'"), dao::dbFailOnError);
    EXPECT_EQ(db.recordsAffected(), 1);
    EXPECT_EQ(db.claimFirstValue(QStringLiteral("Nome"), {QStringLiteral("UNO"), QStringLiteral("cinque")}, QStringLiteral("T"),
                                 QStringLiteral("Nome")),
              1);
    EXPECT_GT(db.newKey(QStringLiteral("T"), QStringLiteral("ID")), 2);
    // The catalogue's own statements: an index made and dropped, a table.
    db.execute(QStringLiteral("CREATE INDEX PerNome ON U (Nome)"), dao::dbFailOnError);
    db.execute(QStringLiteral("DROP INDEX PerNome ON U"), dao::dbFailOnError);
    db.execute(QStringLiteral("DROP TABLE U"), dao::dbFailOnError);
    EXPECT_EQ(support::plantedCalls(database).toStdString(), "");
}

// Tables made and changed, rows written with their keys and counters drawn,
// after another role planted functions and operators that fit the layer's
// own statements better than the server's (each raising or recording its
// call): the tables' rules hold and nothing planted runs, then or later.
TEST_F(OtherRoles, TablesMadeAndKeysDrawnAfterAPlantRunNothingPlanted) {
    dao::Database& db = f->db();
    support::plantBuiltIns(database, schema);
    support::plantOperators(database, schema);
    auto td = db.createTableDef(QStringLiteral("Rigida"));
    auto code = td->createField(QStringLiteral("Codice"), dao::dbText, 5);
    code->setRequired(true);
    td->fields().append(code);
    td->fields().append(td->createField(QStringLiteral("Testo"), dao::dbText, 10));
    db.tableDefs().append(td);
    db.execute(QStringLiteral("CREATE TABLE Contata (N COUNTER CONSTRAINT pk PRIMARY KEY, Nome TEXT(10))"), dao::dbFailOnError);
    // Rows by recordset (their keys drawn in a block inside a transaction, one by one outside) and by statement.
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    for (bool inTransaction : {true, false}) {
        if (inTransaction) ws->beginTrans();
        auto rs = db.openRecordset(QStringLiteral("Rigida"), dao::dbOpenDynaset);
        for (const char* c : {"A", "B"}) {
            rs->addNew();
            rs->setValue("Codice", Variant(QString::fromLatin1(c) + (inTransaction ? QStringLiteral("1") : QStringLiteral("2"))));
            rs->setValue("Testo", Variant("x"));
            rs->update();
        }
        rs->close();
        if (inTransaction) ws->commitTrans();
    }
    db.execute(QStringLiteral("INSERT INTO Contata (Nome) VALUES ('uno')"), dao::dbFailOnError);
    db.execute(QStringLiteral("INSERT INTO Contata (Nome) VALUES ('due')"), dao::dbFailOnError);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT MAX(N) - MIN(N) FROM Contata")).toLong(), 1);
    EXPECT_GT(db.newKey(QStringLiteral("Contata"), QStringLiteral("N")), 2);
    // The rules of the new table's fields, as the engine tells them.
    EXPECT_EQ(raised([&] { db.execute(QStringLiteral("INSERT INTO Rigida VALUES ('ABCDEF', 'x')"), dao::dbFailOnError); }).first, 3163);
    EXPECT_EQ(raised([&] { db.execute(QStringLiteral("INSERT INTO Rigida VALUES ('C', '')"), dao::dbFailOnError); }).first, 3315);
    EXPECT_EQ(raised([&] { db.execute(QStringLiteral("INSERT INTO Rigida (Testo) VALUES ('y')"), dao::dbFailOnError); }).first, 3314);
    // Changed: the table made again, its rules and counter with it.
    db.tableDefs()["Rigida"]->fields("Testo").setAllowZeroLength(true);
    db.execute(QStringLiteral("INSERT INTO Rigida VALUES ('C', '')"), dao::dbFailOnError);
    db.execute(QStringLiteral("ALTER TABLE Contata ADD COLUMN Altro LONG"), dao::dbFailOnError);
    db.execute(QStringLiteral("INSERT INTO Contata (Nome) VALUES ('tre')"), dao::dbFailOnError);
    EXPECT_EQ(raised([&] { db.execute(QStringLiteral("INSERT INTO Rigida VALUES ('ABCDEF', 'x')"), dao::dbFailOnError); }).first, 3163);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM Rigida WHERE Testo = 'X'")).toLong(), 4);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM Contata WHERE N > 0")).toLong(), 3);
    EXPECT_EQ(support::plantedCalls(database).toStdString(), "");
}

struct Stranger {
    const char* label;
    const char* setUp;   // as the administrator ("%1" the office's schema, "%2" its database); "SET ROLE" makes the other role's objects
    const char* said;    // in the message
    const char* change;  // what the message asks the administrator to run
};

void PrintTo(const Stranger& s, std::ostream* os) { *os << s.label; }

class StrangerInTheSchemas : public OtherRoles, public ::testing::WithParamInterface<Stranger> {};

TEST_P(StrangerInTheSchemas, IsRefusedNamingTheChangeThatIsEnough) {
    const Stranger& c = GetParam();
    f->close();
    asAdministrator(database, QString::fromUtf8(c.setUp).replace(QStringLiteral("%1"), schema).replace(QStringLiteral("%2"), database));
    const auto [number, why] = openAgain();
    EXPECT_EQ(number, 3033) << why.toStdString();
    const QString change = QString::fromUtf8(c.change).replace(QStringLiteral("%1"), schema).replace(QStringLiteral("%2"), database);
    EXPECT_TRUE(why.contains(QString::fromUtf8(c.said).replace(QStringLiteral("%1"), schema))) << why.toStdString();
    EXPECT_TRUE(why.contains(change)) << why.toStdString();
    // What the message asks is all it takes.
    asAdministrator(database, change);
    const auto [after, afterWhy] = openAgain();
    EXPECT_EQ(after, 0) << afterWhy.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Roles, StrangerInTheSchemas,
    ::testing::Values(
        Stranger{"another role may create in public", "GRANT CREATE ON SCHEMA public TO zelvo_estraneo", "«zelvo_estraneo»",
                 "REVOKE CREATE ON SCHEMA public FROM zelvo_estraneo"},
        Stranger{"every role may create in public", "GRANT CREATE ON SCHEMA public TO PUBLIC", "(PUBLIC)",
                 "REVOKE CREATE ON SCHEMA public FROM PUBLIC"},
        Stranger{"another role's function left in public",
                 "GRANT CREATE ON SCHEMA public TO zelvo_estraneo; SET ROLE zelvo_estraneo;"
                 "CREATE FUNCTION public.dao_like(public.citext, text) RETURNS boolean LANGUAGE sql RETURN true;"
                 "RESET ROLE; REVOKE CREATE ON SCHEMA public FROM zelvo_estraneo",
                 "«zelvo_estraneo»", "DROP FUNCTION public.dao_like(public.citext,text)"},
        Stranger{"another role's operator left in public",
                 "CREATE FUNCTION public.unisci(public.citext, text) RETURNS text LANGUAGE sql RETURN 'x';"
                 "GRANT CREATE ON SCHEMA public TO zelvo_estraneo; SET ROLE zelvo_estraneo;"
                 "CREATE OPERATOR public.|| (LEFTARG = public.citext, RIGHTARG = text, FUNCTION = public.unisci);"
                 "RESET ROLE; REVOKE CREATE ON SCHEMA public FROM zelvo_estraneo",
                 "«zelvo_estraneo»", "DROP OPERATOR public.||(public.citext,text)"},
        Stranger{"another role's table left in public",
                 "GRANT CREATE ON SCHEMA public TO zelvo_estraneo; SET ROLE zelvo_estraneo; CREATE TABLE public.t (x text);"
                 "RESET ROLE; REVOKE CREATE ON SCHEMA public FROM zelvo_estraneo",
                 "«zelvo_estraneo»", "DROP TABLE public.t"},
        Stranger{"another role's composite type left in public",
                 "GRANT CREATE ON SCHEMA public TO zelvo_estraneo; SET ROLE zelvo_estraneo; CREATE TYPE public.coppia AS (a text, b text);"
                 "RESET ROLE; REVOKE CREATE ON SCHEMA public FROM zelvo_estraneo",
                 "«zelvo_estraneo»", "DROP TYPE public.coppia"},
        Stranger{"another role's domain left in the office's schema",
                 "GRANT CREATE ON SCHEMA %1 TO zelvo_estraneo; SET ROLE zelvo_estraneo; CREATE DOMAIN %1.parola AS text;"
                 "RESET ROLE; REVOKE CREATE ON SCHEMA %1 FROM zelvo_estraneo",
                 "«zelvo_estraneo»", "DROP DOMAIN %1.parola"},
        Stranger{"another role's view left in the office's schema",
                 "GRANT CREATE ON SCHEMA %1 TO zelvo_estraneo; SET ROLE zelvo_estraneo; CREATE VIEW %1.vista AS SELECT 1 AS x;"
                 "RESET ROLE; REVOKE CREATE ON SCHEMA %1 FROM zelvo_estraneo",
                 "«zelvo_estraneo»", "DROP VIEW %1.vista"},
        Stranger{"another role's collation left in the functions' schema",
                 "GRANT CREATE ON SCHEMA dao TO zelvo_estraneo; SET ROLE zelvo_estraneo; CREATE COLLATION dao.ordine (provider = icu, locale = 'it');"
                 "RESET ROLE; REVOKE CREATE ON SCHEMA dao FROM zelvo_estraneo",
                 "«zelvo_estraneo»", "DROP COLLATION dao.ordine"},
        Stranger{"the database, and so public, is another role's", "ALTER DATABASE \"%2\" OWNER TO zelvo_estraneo; GRANT CONNECT ON DATABASE \"%2\" TO zelvo_prova",
                 "«zelvo_estraneo»", "ALTER DATABASE %2 OWNER TO zelvo_prova"},
        Stranger{"another role may create in the office's schema", "GRANT CREATE ON SCHEMA %1 TO zelvo_estraneo", "schema «%1»",
                 "REVOKE CREATE ON SCHEMA %1 FROM zelvo_estraneo"},
        Stranger{"the office's schema is another role's", "ALTER SCHEMA %1 OWNER TO zelvo_estraneo", "«zelvo_estraneo»",
                 "ALTER SCHEMA %1 OWNER TO zelvo_prova"},
        Stranger{"every role may create in the functions' schema", "GRANT CREATE ON SCHEMA dao TO PUBLIC", "schema «dao»",
                 "REVOKE CREATE ON SCHEMA dao FROM PUBLIC"},
        Stranger{"the functions' schema is another role's", "ALTER SCHEMA dao OWNER TO zelvo_estraneo", "«zelvo_estraneo»",
                 "DROP SCHEMA dao CASCADE"}));

// A new database of the office's role on the test server, with the text
// type's extension as the administrator makes it: the server's descriptor.
dao::ServerDescriptor officesDatabase(const QString& name) {
    const dao::ServerDescriptor d = dao::readServerDescriptor(qEnvironmentVariable("ZELVO_TEST_SERVER"));
    asAdministrator(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1 OWNER %2 TEMPLATE template0 ENCODING 'UTF8' "
                                                              "LC_COLLATE 'C' LC_CTYPE 'C'")
                                                    .arg(name, d.user));
    asAdministrator(name, QStringLiteral("CREATE EXTENSION citext SCHEMA public"));
    return d;
}

// A schema "dao" that another role made first, with functions of its own
// that claim to be the newest: the office's database is not made there
// until the administrator removes it; then the layer makes its own.
TEST(OtherRolesFirst, AFunctionsSchemaMadeFirstByAnotherRoleIsRefused) {
    if (!support::serverMode()) GTEST_SKIP() << "no test server (ZELVO_TEST_SERVER)";
    const QString name = support::uniqueServerName("primo_");
    dao::ServerDescriptor d = officesDatabase(name);
    asAdministrator(name, QStringLiteral("GRANT CREATE ON DATABASE %1 TO zelvo_estraneo;"
                                         "SET ROLE zelvo_estraneo; CREATE SCHEMA dao;"
                                         "CREATE FUNCTION dao.ucase(text) RETURNS text LANGUAGE sql RETURN 'PIANTATA';"
                                         "CREATE FUNCTION dao.dao_versione() RETURNS integer LANGUAGE sql RETURN 99;"
                                         "COMMENT ON SCHEMA dao IS 'newZelvo 99'")
                              .arg(name));
    QTemporaryDir dir;
    d.database = name;
    d.schema = QStringLiteral("ufficio");
    dao::writeServerDescriptor(dir.filePath(QStringLiteral("primo.zdb")), d);
    const auto [number, why] = raised([&] { dao::createDatabase(dir.filePath(QStringLiteral("primo.zdb")), QString())->close(); });
    EXPECT_EQ(number, 3033);
    EXPECT_TRUE(why.contains(QStringLiteral("«dao»")) && why.contains(QStringLiteral("«zelvo_estraneo»")) &&
                why.contains(QStringLiteral("DROP SCHEMA dao CASCADE")))
        << why.toStdString();
    asAdministrator(name, QStringLiteral("DROP SCHEMA dao CASCADE"));
    {
        dao::DatabasePtr db = dao::createDatabase(dir.filePath(QStringLiteral("primo.zdb")), QString());
        db->execute(QStringLiteral("CREATE TABLE T (Nome TEXT(10))"));
        db->execute(QStringLiteral("INSERT INTO T VALUES ('uno')"));
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT UCase(Nome) FROM T")), Variant("UNO"));
        db->close();
    }
    EXPECT_EQ(asAdministrator(name, QStringLiteral("SELECT nspowner::regrole::text FROM pg_namespace WHERE nspname = 'dao'")), d.user);
    dao::dbEngine().workspace(0)->close();
    asAdministrator(QStringLiteral("postgres"), QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(name));
}

// The database's lock is a key of each session's own: no lock that another
// role holds or queues for, on a key it can compute (the schema's oid) or
// see (a workstation's own key, in pg_locks), keeps a session of the office
// out, an exclusive one included. The office's own sessions still keep an
// exclusive open out, and one open alone keeps the others out.
TEST_F(OtherRoles, NoLockAnotherRoleHoldsOrQueuesForKeepsTheOfficeOut) {
    asAdministrator(database, QStringLiteral("GRANT CONNECT ON DATABASE \"%1\" TO zelvo_estraneo").arg(database));
    const QString oid = QStringLiteral("(SELECT oid FROM pg_namespace WHERE nspname = '%1')").arg(schema);
    f->db();
    support::ForeignSession holder(database), queued(database);
    // What every session held once, alone; each workstation's own key, queued for.
    holder.run(QStringLiteral("SELECT pg_advisory_lock(2053474422, %1::integer)").arg(oid));
    const QString own = holder.run(QStringLiteral("SELECT objid FROM pg_locks WHERE locktype = 'advisory' AND objsubid = 2 AND classid = %1 "
                                                  "AND pid <> pg_backend_pid() LIMIT 1")
                                       .arg(oid));
    ASSERT_FALSE(own.isEmpty()) << "the workstation's key is seen";
    queued.send(QStringLiteral("SELECT pg_advisory_lock(%1::integer, %2::bigint::integer)").arg(oid, own));
    QElapsedTimer t;
    t.start();
    while (asAdministrator(database, QStringLiteral("SELECT count(*) FROM pg_locks WHERE NOT granted AND pid = %1").arg(queued.pid())) !=
           QLatin1String("1"))
        ASSERT_LT(t.elapsed(), 10000) << "the request is queued";
    // And a key of the schema's held shared.
    holder.run(QStringLiteral("SELECT pg_advisory_lock_shared(%1::integer, 0)").arg(oid));
    EXPECT_EQ(openAgain(), (std::pair<long, QString>{0, QString()}));
    // Another workstation, by a descriptor of its own: its exclusive open is
    // kept out by the office's session open here, and had once it is closed,
    // whatever the other role holds; then it keeps the others out.
    const QString altra = f->file(QStringLiteral("altra.zdb"));
    ASSERT_TRUE(QFile::copy(f->path(), altra));
    dao::WorkspacePtr ws = dao::dbEngine().createWorkspace(QStringLiteral("sola"));
    auto [number, why] = raised([&] { ws->openDatabase(altra, true, false, f->connect()); });
    ws->close();
    EXPECT_EQ(number, 3045) << why.toStdString();
    f->close();
    ws = dao::dbEngine().createWorkspace(QStringLiteral("sola"));
    dao::DatabasePtr alone;
    std::tie(number, why) = raised([&] { alone = ws->openDatabase(altra, true, false, f->connect()); });
    EXPECT_EQ(number, 0) << why.toStdString();
    EXPECT_EQ(openAgain().first, 3356);
    alone.reset();
    ws->close();
}

// A session of another role that may only read a table of the archive, and
// locks it against changes of its structure, is named when a change of the
// structure cannot wait for it: it is no workstation of the office.
TEST_F(OtherRoles, ATableLockedByAnotherRoleIsNamedWhenAChangeOfTheStructureCannotWait) {
    // What another role planted after the open, each raising or recording its call, never runs in the naming.
    support::plantBuiltIns(database, schema);
    support::plantOperators(database, schema);
    asAdministrator(database, QStringLiteral("GRANT CONNECT ON DATABASE \"%1\" TO zelvo_estraneo; GRANT USAGE ON SCHEMA \"%2\" TO zelvo_estraneo;"
                                             "GRANT SELECT ON \"%2\".t TO zelvo_estraneo")
                                  .arg(database, schema));
    dao::Database& db = f->db();
    support::ForeignSession other(database);
    other.run(QStringLiteral("BEGIN; LOCK TABLE \"%1\".t IN ACCESS SHARE MODE").arg(schema));
    for (const char* sql : {"ALTER TABLE T ADD COLUMN Altro LONG", "ALTER TABLE T DROP COLUMN Nome"}) {
        const auto [number, why] = raised([&] { db.execute(QString::fromLatin1(sql)); });
        EXPECT_EQ(number, 3218) << sql;
        EXPECT_TRUE(why.contains(QStringLiteral("«zelvo_estraneo»")) &&
                    why.contains(QStringLiteral("REVOKE CONNECT ON DATABASE %1 FROM zelvo_estraneo;").arg(database)))
            << sql << ": " << why.toStdString();
        EXPECT_FALSE(why.contains(QStringLiteral("Un'altra postazione"))) << why.toStdString();
    }
    other.run(QStringLiteral("COMMIT"));
    db.execute(QStringLiteral("ALTER TABLE T ADD COLUMN Altro LONG"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(Altro) FROM T")).toLong(), 0);
    EXPECT_EQ(support::plantedCalls(database).toStdString(), "");
}

// The lock under which the layer makes its functions in a database is keyed
// by that database's functions' schema: a session of another role holding
// it is named at once, and the making goes on once it lets go.
TEST(OtherRolesFirst, TheFunctionsLockHeldByAnotherRoleIsNamed) {
    if (!support::serverMode()) GTEST_SKIP() << "no test server (ZELVO_TEST_SERVER)";
    const QString name = support::uniqueServerName("funzioni_");
    dao::ServerDescriptor d = officesDatabase(name);
    asAdministrator(name, QStringLiteral("REVOKE CONNECT ON DATABASE %1 FROM PUBLIC;"
                                         "GRANT CONNECT ON DATABASE %1 TO %2, zelvo_estraneo")
                              .arg(name, d.user));
    QTemporaryDir dir;
    d.database = name;
    d.schema = QStringLiteral("ufficio");
    const QString path = dir.filePath(QStringLiteral("funzioni.zdb"));
    dao::writeServerDescriptor(path, d);
    int pid = 0;
    {
        support::ForeignSession other(name);
        pid = other.pid();
        other.run(QStringLiteral("SELECT pg_advisory_lock(2053474424, 0)"));
        QElapsedTimer t;
        t.start();
        const auto [number, why] = raised([&] { dao::createDatabase(path, QString())->close(); });
        EXPECT_LT(t.elapsed(), 2000) << "waited on it";
        EXPECT_EQ(number, 3045);
        EXPECT_TRUE(why.contains(QStringLiteral("«zelvo_estraneo»")) &&
                    why.contains(QStringLiteral("REVOKE CONNECT ON DATABASE %1 FROM zelvo_estraneo;").arg(name)))
            << why.toStdString();
    }
    support::awaitSessionEnd(pid);
    EXPECT_EQ(raised([&] { dao::createDatabase(path, QString())->close(); }).first, 0);
    dao::dbEngine().workspace(0)->close();
    asAdministrator(QStringLiteral("postgres"), QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(name));
}

// The locks of the layer's own work on a schema are keyed by that schema's
// identity: a session of another role holding the key that making a schema
// once took (computed from the schema's name, which any schema of the
// server could share) does not keep the office from making its database.
TEST_F(OtherRoles, AnotherRolesLockOnTheOldKeyOfASchemasNameDoesNotStopItsMaking) {
    asAdministrator(database, QStringLiteral("GRANT CONNECT ON DATABASE \"%1\" TO zelvo_estraneo").arg(database));
    const QString nuovo = support::uniqueServerName("nuovo_");
    support::ForeignSession other(database);
    other.run(QStringLiteral("SELECT pg_advisory_lock(2053474423, hashtext('%1'))").arg(nuovo));
    QTemporaryDir dir;
    dao::ServerDescriptor d = dao::readServerDescriptor(f->path());
    d.schema = nuovo;
    const QString path = dir.filePath(QStringLiteral("nuovo.zdb"));
    dao::writeServerDescriptor(path, d);
    const auto [number, why] = raised([&] {
        dao::DatabasePtr db = dao::createDatabase(path, QString());
        db->execute(QStringLiteral("CREATE TABLE T (Nome TEXT(10))"));
        db->close();
    });
    EXPECT_EQ(number, 0) << why.toStdString();
    EXPECT_EQ(raised([&] { dao::createDatabase(path, QString())->close(); }).first, 3204) << "made once";
    dao::dbEngine().workspace(0)->close();
    asAdministrator(database, QStringLiteral("DROP SCHEMA IF EXISTS \"%1\" CASCADE").arg(nuovo));
}

// Nor does the key of the schema's oid that making its database, or
// preparing its keys, once took: held by another role's session, neither
// waits for it (the schema made beforehand by the administrator, its oid known).
TEST_F(OtherRoles, AnotherRolesLocksOnTheSchemasOidStopNeitherItsMakingNorItsKeys) {
    asAdministrator(database, QStringLiteral("GRANT CONNECT ON DATABASE \"%1\" TO zelvo_estraneo").arg(database));
    const QString nuovo = support::uniqueServerName("fatto_");
    asAdministrator(database, QStringLiteral("CREATE SCHEMA \"%1\" AUTHORIZATION %2").arg(nuovo, dao::readServerDescriptor(f->path()).user));
    support::ForeignSession other(database);
    for (const int key : {2053474423, 2053474425})
        other.run(QStringLiteral("SELECT pg_advisory_lock(%1, (SELECT oid FROM pg_namespace WHERE nspname = '%2')::integer)").arg(key).arg(nuovo));
    QTemporaryDir dir;
    dao::ServerDescriptor d = dao::readServerDescriptor(f->path());
    d.schema = nuovo;
    const QString path = dir.filePath(QStringLiteral("fatto.zdb"));
    dao::writeServerDescriptor(path, d);
    auto [number, why] = raised([&] {
        dao::DatabasePtr db = dao::createDatabase(path, QString());
        db->execute(QStringLiteral("CREATE TABLE T (ID COUNTER CONSTRAINT pk PRIMARY KEY, Nome TEXT(10))"));
        db->close();
    });
    EXPECT_EQ(number, 0) << why.toStdString();
    EXPECT_EQ(raised([&] { dao::createDatabase(path, QString())->close(); }).first, 3204) << "made once";
    // As a database made before the server gave keys: prepared at the next open.
    dao::dbEngine().workspace(0)->close();
    asAdministrator(database, QStringLiteral("COMMENT ON TABLE \"%1\".dao_codici IS NULL").arg(nuovo));
    std::tie(number, why) = raised([&] {
        dao::DatabasePtr db = dao::openDatabase(path, false, false, QString());
        db->execute(QStringLiteral("INSERT INTO T (Nome) VALUES ('uno')"));
        db->close();
    });
    EXPECT_EQ(number, 0) << why.toStdString();
    EXPECT_FALSE(asAdministrator(database, QStringLiteral("SELECT obj_description('\"%1\".dao_codici'::regclass, 'pg_class')").arg(nuovo)).isEmpty());
    dao::dbEngine().workspace(0)->close();
    asAdministrator(database, QStringLiteral("DROP SCHEMA IF EXISTS \"%1\" CASCADE").arg(nuovo));
}

}  // namespace
