// A save of several tables that a failure stops halfway: a disk that fills or
// errs under the local file (at each of the save's writes in turn), a session
// ended on the server (before each of its statements in turn). The program
// then goes on as an import does (a further statement, inner rollbacks, the
// outer rollback); the database is as before or, when the save committed,
// as after: never in between, and never with a row written outside the
// transaction.

#include "platform/dao/Dao.h"
#include "platform/dao/tests/DiscoDiProva.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using daotest::errorOf;
using daotest::scalar;
using discoprova::Guasto;
using support::FreshDatabase;
using vb::Variant;

const char* kSchemaGuasti =
    "CREATE TABLE Pratiche (IDPratica LONG CONSTRAINT pk PRIMARY KEY, Codice TEXT(10));"
    "CREATE TABLE Moduli (IDModulo LONG CONSTRAINT pk PRIMARY KEY, IDPratica LONG, Tipo TEXT(5));"
    "INSERT INTO Pratiche VALUES (1, 'A');"
    "INSERT INTO Moduli VALUES (1, 1, 'P')";

// The rows of both tables, in key order.
std::string stato(dao::Database& db) {
    QString s;
    auto rs = db.openRecordset(QStringLiteral("SELECT IDPratica, Codice FROM Pratiche ORDER BY IDPratica"), dao::Params(), dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) s += rs->fields(0).value().toText() + rs->fields(1).value().toText() + QLatin1Char(' ');
    rs = db.openRecordset(QStringLiteral("SELECT IDModulo, IDPratica, Tipo FROM Moduli ORDER BY IDModulo"), dao::Params(), dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext())
        s += QLatin1Char('|') + rs->fields(0).value().toText() + QLatin1Char('-') + rs->fields(1).value().toText() +
             rs->fields(2).value().toText();
    return s.toStdString();
}

const std::string kPrima = "1A |1-1P";
const std::string kDopo = "1C 2B |1-1P|2-2X|3-2X|4-2X";

// The save: a filing and its forms, each form at a level of its own, as the
// import writes them; steps, so that a server's session can end before any.
std::vector<std::function<void()>> passi(dao::Database& db, dao::Workspace& ws, int& livello) {
    std::vector<std::function<void()>> p;
    p.push_back([&] {
        ws.beginTrans();
        ++livello;
    });
    p.push_back([&] { db.execute(QStringLiteral("INSERT INTO Pratiche VALUES (2, 'B')"), {}, dao::dbFailOnError); });
    for (long modulo = 2; modulo <= 4; ++modulo) {
        p.push_back([&] {
            ws.beginTrans();
            ++livello;
        });
        p.push_back([&db, modulo] {
            auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Moduli WHERE IDPratica = 2"), dao::Params(), dao::dbOpenDynaset);
            rs->addNew();
            rs->fields(QStringLiteral("IDModulo")) = Variant(static_cast<long long>(modulo));
            rs->fields(QStringLiteral("IDPratica")) = Variant(2);
            rs->fields(QStringLiteral("Tipo")) = Variant(QStringLiteral("X"));
            rs->update();
            rs->close();
        });
        p.push_back([&] {
            ws.commitTrans();
            --livello;
        });
    }
    p.push_back([&] { db.execute(QStringLiteral("UPDATE Pratiche SET Codice = 'C' WHERE IDPratica = 1")); });
    p.push_back([&] {
        ws.commitTrans();
        --livello;
    });
    return p;
}

struct Caso {
    const char* nome;
    bool server;
    Guasto guasto;
    long numero;
    const char* testo;  // contained in the description
};

class Guasti : public ::testing::TestWithParam<Caso> {};

TEST_P(Guasti, UnSalvataggioInterrottoLasciaLaBaseDatiComePrimaOComeDopo) {
    const Caso& c = GetParam();
    if (c.server != support::serverMode()) GTEST_SKIP() << (c.server ? "no test server" : "a local disk");
    std::optional<discoprova::Disco> disco;
    if (!c.server) disco.emplace();
    dao::Workspace& ws = *dao::dbEngine().workspace(0);
    int finiti = 0, rifiutati = 0;
    for (int punto = 0;; ++punto) {
        SCOPED_TRACE(testing::Message() << "failure at " << punto);
        FreshDatabase f{QString::fromUtf8(kSchemaGuasti)};
        dao::Database& db = f.db();
        dao::DatabasePtr altra;
        dao::WorkspacePtr altre;
        long pid = 0;
        if (c.server) {
            altre = dao::dbEngine().createWorkspace(QStringLiteral("altre"));
            altra = altre->openDatabase(f.path(), f.connect());
            pid = db.sessionValue(QStringLiteral("SELECT pg_backend_pid()")).toLong();
        }
        int livello = 0;
        const auto save = passi(db, ws, livello);
        bool guastato = false;
        std::optional<vb::Errore> errore;
        if (disco) disco->guastaLaScrittura(punto, c.guasto);
        try {
            for (size_t i = 0; i < save.size(); ++i) {
                if (c.server && static_cast<int>(i) == punto) {
                    altra->sessionValue(QStringLiteral("SELECT pg_terminate_backend(?::integer, 5000)"), {Variant(pid)});
                    guastato = true;
                }
                save[i]();
            }
        } catch (const vb::Errore& e) {
            errore = e;
        }
        if (disco) guastato = disco->guastata();
        if (!guastato) {
            ASSERT_FALSE(errore) << errore->description().toStdString();
            ++finiti;
        }
        if (errore) {
            EXPECT_EQ(errore->number(), c.numero);
            EXPECT_TRUE(errore->description().contains(QString::fromUtf8(c.testo))) << errore->description().toStdString();
            // The program goes on until it stops: a statement the transaction
            // the engine ended refuses with the same error, or one that the
            // transaction still open takes and the rollback undoes.
            const long dopo = errorOf([&] { db.execute(QStringLiteral("INSERT INTO Pratiche VALUES (99, 'Z')")); });
            EXPECT_TRUE(dopo == 0 || dopo == c.numero) << dopo;
            if (dopo == c.numero) ++rifiutati;
            while (livello > 0) {
                EXPECT_EQ(errorOf([&] { ws.rollback(); }), 0) << "level " << livello;
                --livello;
            }
        }
        if (disco) disco->ripara();
        if (altre) altre->close();
        f.close();
        const std::string dopo = stato(f.reopen());
        if (errore) EXPECT_EQ(dopo, kPrima);
        else EXPECT_EQ(dopo, kDopo);
        if (errore) {
            // Usable again at once: the same save goes through.
            livello = 0;
            for (const auto& passo : passi(f.db(), ws, livello)) passo();
            EXPECT_EQ(stato(f.db()), kDopo);
        }
        f.close();
        if (!guastato || HasFatalFailure()) break;
    }
    EXPECT_EQ(finiti, 1);
    // The case the save must survive was met: the engine ended the
    // transaction and the statements after it were refused.
    EXPECT_GT(rifiutati, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Guasti,
    ::testing::Values(Caso{"DiscoPieno", false, Guasto::Pieno, 3026, "Spazio su disco insufficiente."},
                      Caso{"ErroreDelDisco", false, Guasto::ErroreIO, 3043, "Errore del disco o della rete."},
                      Caso{"SessioneFinita", true, Guasto::Pieno, 3043, "transazione in corso è andata perduta"}),
    [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

}  // namespace
