// What a user meets first on a server, counted in the round trips a fresh
// connection sends (the data layer's own count, the sign-in's handshakes
// aside): the silent run of the sample request in a process of its own (and
// again, replacing the filing it imported), and
// in the program started afresh its start, the index first shown (its list,
// the filings' states and its search lists), the first open of a filing from
// the index, the first and next save of its base form and "Valida pratica".
// Each is held to what it costs, so that one round trip more fails.

#include "core/common/Globali.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/forms/s1/frm_11_ModuloS1.h"
#include "desktop/shell/frm_1_Indice.h"
#include "platform/dao/Dao.h"
#include "platform/xml/Document.h"
#include "tests/strada/Banco.h"
#include "tests/strada/Programma.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/UiTest.h"

#include <QCoreApplication>

#include <functional>

namespace {

// The most each may cost.
constexpr long long kSilenziosa = 10;
// The same run again, which replaces the filing it imported: its lock is
// granted before the filing is read again under it (a replacement another
// import committed meanwhile is seen there), one round trip of its own.
constexpr long long kSilenziosaSovrascritta = 13;
constexpr long long kAvvio = 3;
constexpr long long kIndice = 2;
constexpr long long kApertura = 5;
constexpr long long kPrimoSalvataggio = 4;
constexpr long long kSalvataggio = 4;
constexpr long long kValidazione = 6;

// What an action costs. The data layer also looks at the server's log of
// changes once a second within an action: an action that a loaded machine
// slows past a second may send a look more per second, which is the
// machine's, not the action's.
long long giri(const std::function<void()>& f) {
    // What the action before left queued is that action's, not this one's.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    const long long prima = dao::serverStatements() - dao::serverStatementsByClock();
    f();
    return dao::serverStatements() - dao::serverStatementsByClock() - prima;
}

// What an action that can be done again costs at the least, over up to
// five runs (ended by the first within massimo). What the machine adds to a
// run is never less than nothing: a look that the clock brings in the middle
// of it (which also drops what was read ahead, so the rest goes a statement
// at a time), the network component's check of its locks on its way. A run
// that took a look of the clock is not counted. -1: every run took one, so
// the count says nothing of the action.
long long giriAlMeno(const std::function<void()>& f, long long massimo) {
    long long meno = -1;
    for (int volta = 0; volta < 5; ++volta) {
        const long long orologio = dao::serverStatementsByClock();
        const long long n = giri(f);
        if (dao::serverStatementsByClock() != orologio) continue;
        if (meno < 0 || n < meno) meno = n;
        if (meno <= massimo) break;
    }
    return meno;
}

// n within its most, or not counted (see giriAlMeno).
void entro(long long n, long long massimo, const char* azione) {
    if (n < 0)
        std::printf("%s: not counted, every run took a look of the clock on this machine\n", azione);
    else
        EXPECT_LE(n, massimo) << azione;
}

class PrimeAzioni : public uitest::UiTest {
protected:
    strada::Programma programma;
};

TEST_F(PrimeAzioni, CostanoPochiGiriAlServer) {
    if (!support::serverMode()) GTEST_SKIP() << "round trips are a server's";
    // A database in use: opened once since it was made (its first open
    // brings a copied database up to date).
    programma.apriDatabase()->close();
    // The sample request's import alone, in a process of its own that shows
    // its round trips.
    const QString fileRichiesta = programma.richiestaDiEsempio(false);
    ASSERT_FALSE(fileRichiesta.isEmpty());
    const QString fileRisposta = programma.percorso(QStringLiteral("risposta.xml"));
    QByteArray uscita;
    const bool mostrati = qEnvironmentVariableIsSet("ZELVO_PG_GIRI");
    qputenv("ZELVO_PG_GIRI", "1");
    // A round trip of the clock is shown twice: as such, and as the trip.
    auto silenziosa = [&](QByteArray& uscita) {
        const int esito = programma.esegui({QStringLiteral("/s"), fileRichiesta, fileRisposta}, &uscita);
        EXPECT_EQ(esito, 0) << uscita.toStdString();
        xml::Document risposta;
        EXPECT_TRUE(risposta.load(fileRisposta));
        EXPECT_EQ(risposta.selectSingleNode(QStringLiteral("//*[@id='importa']")).getAttribute(QStringLiteral("stato")), QStringLiteral("1"))
            << risposta.documentElement().xml().toStdString();
        EXPECT_EQ(uscita.count("SET dao.sessione = '"), 1) << "one session";
        return uscita.count("dao trip ") - 2 * uscita.count("dao trip of the clock");
    };
    const long long prima = silenziosa(uscita);
    EXPECT_LE(prima, kSilenziosa) << uscita.toStdString();
    QByteArray uscitaSovrascritta;
    const long long sovrascritta = silenziosa(uscitaSovrascritta);
    EXPECT_LE(sovrascritta, kSilenziosaSovrascritta) << uscitaSovrascritta.toStdString();
    if (!mostrati) qunsetenv("ZELVO_PG_GIRI");
    ASSERT_FALSE(HasFailure());

    long long avvio = 0, apertura = 0, validazione = 0;
    std::vector<long long> salvataggi;
    avvio = giri([&] { ASSERT_TRUE(programma.avviaInProcesso()); });
    dao::DatabasePtr db = programma.apriDatabase();
    const long id = db->sessionValue(QStringLiteral("SELECT max(idpratica) FROM pratiche")).toLong();
    db->close();
    frm_1_Indice* indice = nullptr;
    if (qEnvironmentVariableIsSet("ZELVO_PG_GIRI")) std::fprintf(stderr, "=== index\n");
    const long long primoIndice = giri([&] {
        indice = strada::indiceSullaPratica(id);
        // What its showing left queued (its activation) belongs to it.
        QCoreApplication::processEvents();
    });
    ASSERT_NE(indice, nullptr);
    // The imported filing's header lacks its signatory, which its opening says.
    boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori"));
    if (qEnvironmentVariableIsSet("ZELVO_PG_GIRI")) std::fprintf(stderr, "=== open\n");
    apertura = giri([&] { indice->ApriPratica(); });
    frm_4_GruppoModelliPratiche* banco = strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4_GruppoModelliPratiche"));
    ASSERT_NE(banco, nullptr);
    auto* s1 = strada::apriModulo<frm_11_ModuloS1>(*banco, QStringLiteral("S1"), QStringLiteral("frm_11_ModuloS1"));
    ASSERT_NE(s1, nullptr);
    s1->SSTab1->setTab(2);
    int modifica = 0;
    for (int volta = 0; volta < 2; ++volta) {
        if (qEnvironmentVariableIsSet("ZELVO_PG_GIRI")) std::fprintf(stderr, "=== save\n");
        salvataggi.push_back(giriAlMeno([&] {
            s1->txt(8).setText(QStringLiteral("VIA %1").arg(++modifica));
            s1->cmd_Salva->setValue(true);
        }, volta == 0 ? kPrimoSalvataggio : kSalvataggio));
        ASSERT_FALSE(s1->datiModificati) << "saved";
    }
    s1->cmd_Chiudi->setValue(true);
    if (qEnvironmentVariableIsSet("ZELVO_PG_GIRI")) std::fprintf(stderr, "=== validation\n");
    validazione = giriAlMeno([&] { strada::validaDalBanco(*boxes, *dialogs, *banco); }, kValidazione);
    banco->cmdChiudi->setValue(true);
    std::printf("round trips: silent run %lld (again, replacing its filing, %lld), start %lld, index %lld, open %lld, saves %lld and %lld, "
                "validation %lld\n",
                prima, sovrascritta, avvio, primoIndice, apertura, salvataggi[0], salvataggi[1], validazione);
    EXPECT_LE(avvio, kAvvio);
    EXPECT_LE(primoIndice, kIndice);
    EXPECT_LE(apertura, kApertura);
    entro(salvataggi[0], kPrimoSalvataggio, "first save");
    entro(salvataggi[1], kSalvataggio, "next save");
    entro(validazione, kValidazione, "validation");
}

}  // namespace
