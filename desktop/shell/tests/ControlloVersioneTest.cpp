// The internet version notice: the comparison, the address, the version file
// read from a server on 127.0.0.1 (newer, same, unreachable, malformed,
// hostile) and what the user is told.

#include "core/common/Globali.h"
#include "desktop/shell/ControlloVersione.h"
#include "desktop/shell/Frm_203_MsgVersione.h"
#include "platform/xml/tests/TestServer.h"
#include "tests/support/UiTest.h"

#include <mutex>

namespace {

using xmltest::HttpReply;
using xmltest::HttpRequestSeen;

// ---- Comparison ------------------------------------------------------------------------------

struct Confronto {
    const char* pubblicata;
    bool piuRecente;
};

class Confronti : public ::testing::TestWithParam<Confronto> {};

// The running program is 6.95.9.
TEST_P(Confronti, OnlyAGreaterFirstDifferingPartIsNewer) {
    // Parts are compared as numbers from left to right, and the first difference decides. For
    // "6.95.10" the first two parts are equal and 10 is greater than 9, so it is newer, although
    // as text "10" would sort before "9".
    EXPECT_EQ(ControlloVersione::VersioneWebPiuRecente(QString::fromLatin1(GetParam().pubblicata)), GetParam().piuRecente)
        << GetParam().pubblicata;
}

INSTANTIATE_TEST_SUITE_P(Versioni, Confronti,
                         ::testing::Values(Confronto{"6.95.9", false}, Confronto{"6.95.10", true}, Confronto{"6.96.0", true},
                                           Confronto{"6.94.99", false}, Confronto{"5.99.99", false}, Confronto{"7.0.0", true},
                                           Confronto{"06.095.009", false}, Confronto{"6.95", false}, Confronto{"7", true},
                                           Confronto{"", false}, Confronto{"   ", false}, Confronto{"6.x.10", false},
                                           Confronto{"6.95.10.beta", true}, Confronto{"6.95.9.1", false},
                                           Confronto{" 6.95.10 ", true}, Confronto{"99999999999999999999.0.0", false}));

// ---- The version file on a server --------------------------------------------------------------

class NotiziaVersione : public uitest::UiTest {
protected:
    // The handler notes each request and answers with whatever "risposta" holds at that moment, so
    // a test sets the reply first and then calls the reader. The lock guards the list against
    // requests handled at the same time.
    NotiziaVersione()
        : server([this](const HttpRequestSeen& r) {
              std::lock_guard<std::mutex> lock(mutex);
              richieste.push_back(r);
              return risposta;
          }) {}
    void SetUp() override {
        UiTest::SetUp();
        g->cfgIndirizzoAggiornamenti = QString::fromStdString(server.url("/aggiornamenti"));
        // The connection check is replaced by one that reads "connesso" at each call, so a test
        // can drop the connection halfway through.
        ControlloVersione::impostaVerificaConnessione([this] { return connesso; });
    }
    void TearDown() override {
        // The installed check captures this fixture, so it is removed here; left in place, it
        // would refer to a destroyed object in the next test.
        ControlloVersione::impostaVerificaConnessione({});
        UiTest::TearDown();
    }
    void pubblica(const std::string& corpo, const std::string& tipo = "text/xml") { risposta = HttpReply(200, tipo, corpo); }
    QString leggi(bool* riuscita = nullptr) {
        QString testo;
        const bool ok = ControlloVersione::LeggiVersioneHTTP(testo);
        // The outcome is reported only when the caller asks for it, since the text is returned in
        // both cases: the version text on success, the error message on failure.
        if (riuscita) *riuscita = ok;
        return testo;
    }

    GlobaliDiProva g;
    std::mutex mutex;
    std::vector<HttpRequestSeen> richieste;
    HttpReply risposta;
    bool connesso = true;
    // Declared last on purpose of lifetime: members are built in order and destroyed in reverse,
    // so the lock, the list and the reply exist before the server can call the handler and outlast
    // it.
    xmltest::TestServer server;
};

TEST_F(NotiziaVersione, TheAddressGetsItsSlashOnceAndBlanksMeanTheBuiltInOne) {
    // With and without the final slash the result must be the same address, with one slash before
    // the file name.
    g->cfgIndirizzoAggiornamenti = "https://aggiornamenti.example/cartella";
    EXPECT_EQ(ControlloVersione::IndirizzoFileVersione(), "https://aggiornamenti.example/cartella/version.xml");
    g->cfgIndirizzoAggiornamenti = "https://aggiornamenti.example/cartella/";
    EXPECT_EQ(ControlloVersione::IndirizzoFileVersione(), "https://aggiornamenti.example/cartella/version.xml");
    // Three blanks count as no setting. Only the start and the end of the built-in address are
    // checked, so its host may change without touching this test.
    g->cfgIndirizzoAggiornamenti = "   ";
    EXPECT_TRUE(ControlloVersione::IndirizzoFileVersione().startsWith("https://"));
    EXPECT_TRUE(ControlloVersione::IndirizzoFileVersione().endsWith("/pelk/rootdata/swzelvoplus6/version.xml"));
}

TEST_F(NotiziaVersione, TheTextIsTheVersionTheNoteAndTheNewsInOrder) {
    pubblica("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><aggiornamento><dati><versione>6.96.1</versione></dati>"
             "<note>Rilascio di giugno. Vedi sito.</note><novita>Nuovo modulo S2.</novita><novita>Correzioni</novita></aggiornamento>");
    bool ok = false;
    // The version and the note are separated by one break. The news adds two breaks, the heading
    // and then each item with a break after it, so two items end in "Correzioni" and a final
    // break.
    EXPECT_EQ(leggi(&ok), "6.96.1\rRilascio di giugno. Vedi sito.\r\rNOVITA':\rNuovo modulo S2.\rCorrezioni\r");
    EXPECT_TRUE(ok);
    // One reading makes one request. The assertion also guards the two index accesses below.
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].method, "GET");
    EXPECT_EQ(richieste[0].path, "/aggiornamenti/version.xml");
}

TEST_F(NotiziaVersione, WithoutNewsThereIsNoHeadingAndNoFinalBreak) {
    // The note stands before the version here, yet the version still leads the text: the order
    // comes from the reader, not from the file. The empty note leaves nothing after the break.
    pubblica("<v><note></note><versione>6.95.9</versione></v>");
    EXPECT_EQ(leggi(), "6.95.9\r");
}

struct Rifiuto {
    const char* nome;
    std::string corpo;
    const char* inizio;  // the error text begins so
};

class Rifiuti : public NotiziaVersione, public ::testing::WithParamInterface<Rifiuto> {};

TEST_P(Rifiuti, AFileThatIsNotAVersionFileIsRefusedWithItsMessage) {
    pubblica(GetParam().corpo);
    // Starts as true so that the expected false can only have been written by the call.
    bool ok = true;
    const QString testo = leggi(&ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(testo.startsWith(QString::fromUtf8(GetParam().inizio))) << GetParam().nome << ": " << testo.toStdString();
}

// Builds entities that refer to each other: each of a1 to a9 repeats the one before it ten times.
// Fully expanded, a9 holds 10^9 copies of the ten characters of a0, that is 10^10 characters from
// a body of less than 1 KB.
std::string risate() {
    std::string s = "<!DOCTYPE v [<!ENTITY a0 \"ahahahahah\">";
    for (int i = 1; i < 10; ++i) {
        s += "<!ENTITY a" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j) s += "&a" + std::to_string(i - 1) + ";";
        s += "\">";
    }
    return s + "]><v><versione>7&a9;</versione><note/></v>";
}

// Wraps a valid version and note in 5000 nested elements. Since the content itself is acceptable,
// the depth is the one reason to refuse it.
std::string profondo() {
    std::string s;
    for (int i = 0; i < 5000; ++i) s += "<a>";
    s += "<versione>7.0.0</versione><note/>";
    for (int i = 0; i < 5000; ++i) s += "</a>";
    return s;
}

// The messages tell three kinds of failure apart: a body that cannot be parsed, a version that is
// not numeric (error 3), and a missing element or an oversized reply (error 4). The expected texts
// stop before the port, which differs from run to run.
INSTANTIATE_TEST_SUITE_P(
    File, Rifiuti,
    ::testing::Values(
        Rifiuto{"non XML", "<html><body>Pagina non trovata", "Impossibile leggere la versione attuale di Zelvo Zodu all'indirizzo \rhttp://127.0.0.1:"},
        Rifiuto{"vuoto", "", "Impossibile leggere la versione attuale di Zelvo Zodu all'indirizzo \r"},
        Rifiuto{"versione non numerica", "<v><versione>v7.0</versione><note/></v>",
                "LeggiVersioneHTTP error 3\rFormato del file Versione non corretto.\rControllo versione fallito. "},
        Rifiuto{"senza note", "<v><versione>7.0.0</versione></v>", "LeggiVersioneHTTP error 4\r"},
        Rifiuto{"senza versione", "<v><note>x</note></v>", "LeggiVersioneHTTP error 4\r"},
        // Entities that multiply themselves are refused by the parser's limits.
        Rifiuto{"entità", risate(), "Impossibile leggere la versione attuale"},
        Rifiuto{"troppo profondo", profondo(), "Impossibile leggere la versione attuale"},
        Rifiuto{"troppo grande", "<v><versione>7.0.0</versione><note>" + std::string(2 * 1024 * 1024, 'x') + "</note></v>",
                "LeggiVersioneHTTP error 4\rLa risposta di http://127.0.0.1:"}));

TEST_F(NotiziaVersione, AServerThatCannotBeReachedIsSaidInTheUsersWords) {
    int porta;
    {
        // A server is opened just to obtain a port and is closed at the end of the block, so the
        // address that follows is well formed but has nobody listening.
        xmltest::TestServer chiuso([](const HttpRequestSeen&) { return HttpReply(); });
        porta = chiuso.port();
    }
    g->cfgIndirizzoAggiornamenti = QStringLiteral("http://127.0.0.1:%1/").arg(porta);
    bool ok = true;
    const QString testo = leggi(&ok);
    EXPECT_TRUE(testo.startsWith("Il controllo versione non ha potuto raggiungere il server degli aggiornamenti.")) << testo.toStdString();
    // The message for an unreachable server must be plain wording, without the "LeggiVersioneHTTP
    // error" prefix that format failures carry.
    EXPECT_FALSE(testo.contains("error")) << testo.toStdString();
    EXPECT_FALSE(ok);
}

TEST_F(NotiziaVersione, ARedirectToAnotherHostIsNotFollowed) {
    // The redirect's own body is not well-formed XML. If the reader stays with the first answer,
    // it fails on that page with the usual message and never contacts the other host.
    risposta = HttpReply(302, "text/html", "<html><body>altrove", {{"Location", "http://localhost:1/version.xml"}});
    bool ok = true;
    EXPECT_TRUE(leggi(&ok).startsWith("Impossibile leggere la versione attuale")) << "the 3xx page is the answer";
    EXPECT_FALSE(ok);
}

TEST_F(NotiziaVersione, TheProxyCredentialsNeverReachTheUpdateServerNorTheMessages) {
    g->cfgUtenteProxy = "UTENTE";
    g->cfgPasswordProxy = "Segreto!9";
    // A 401 with a Basic challenge invites the client to repeat the request with credentials,
    // which is the moment when the proxy's could be sent to the wrong server.
    risposta = HttpReply(401, "text/html", "<html>no</html>", {{"WWW-Authenticate", "Basic realm=\"z\""}});
    const QString testo = leggi();
    EXPECT_FALSE(testo.contains("Segreto")) << testo.toStdString();
    ASSERT_EQ(richieste.size(), 1u) << "the server's challenge is not answered with the proxy's password";
    // The single request that did arrive must not carry credentials either; they would leak if
    // they were sent ahead of the challenge.
    EXPECT_EQ(richieste[0].headers.count("authorization"), 0u);
}

// ---- What the user sees ------------------------------------------------------------------------

TEST_F(NotiziaVersione, ANewerVersionOpensTheNoticeWithBothVersions) {
    pubblica("<v><versione>6.96.0 </versione><note>Note</note></v>");
    // The driver is registered before the check because the notice is modal: the call below
    // returns only after the driver has clicked "OK".
    dialogs->driveModal("Frm_203_MsgVersione", [&](ui::Form& f) {
        auto& w = static_cast<Frm_203_MsgVersione&>(f);
        EXPECT_EQ(w.caption(), "(203) Controllo Versione Zelvo Zodu");
        // The label shows line feeds where the stored text has carriage returns. The blank after
        // "6.96.0" comes from the file and is kept in the text, though it does not disturb the
        // comparison.
        EXPECT_EQ(w.Label1->caption(), "Versione di Zelvo Zodu in uso: 6.95.9\nUltima versione di Zelvo Zodu rilasciata: 6.96.0 \nNote");
        EXPECT_FALSE(w.LabIndUpdate->visible());
        EXPECT_GE(w.heightTwips(), w.ComOK->topTwips() + w.ComOK->heightTwips() + 450);
        w.ComOK->click();
    });
    ControlloVersione::ControllaVersioneWeb(false);
    EXPECT_EQ(g->testoAvvisoVersione, "Versione di Zelvo Zodu in uso: 6.95.9\rUltima versione di Zelvo Zodu rilasciata: 6.96.0 \rNote");
}

TEST_F(NotiziaVersione, TheSameVersionIsToldOnlyWhenTheUserAsked) {
    pubblica("<v><versione>6.95.9</versione><note/></v>");
    // False stands for the check the program makes by itself: an equal version stays silent. The
    // same reply asked for with true brings the box.
    ControlloVersione::ControllaVersioneWeb(false);
    EXPECT_TRUE(boxes->shown().isEmpty());
    boxes->answer(ui::vbOK, "La versione in uso è aggiornata.");
    ControlloVersione::ControllaVersioneWeb(true);
    EXPECT_EQ(boxes->shown().last().request.title, "Zelvo Zodu");
    EXPECT_TRUE(g->testoAvvisoVersione.isEmpty());
}

TEST_F(NotiziaVersione, AFailureIsShownAlsoAtStartUpAndNoConnectionOnlyWhenAsked) {
    pubblica("non xml");
    // A failed reading is shown even with false, unlike an equal version or a missing connection.
    boxes->answer(ui::vbOK, "Impossibile leggere la versione attuale di Zelvo Zodu");
    ControlloVersione::ControllaVersioneWeb(false);
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbCritical);
    EXPECT_EQ(boxes->shown().last().request.title, "Zelvo Zodu");

    connesso = false;
    const qsizetype prima = richieste.size();
    // No answer is queued before this call because a missing connection is passed over in silence
    // when the user did not ask.
    ControlloVersione::ControllaVersioneWeb(false);
    boxes->answer(ui::vbOK, "Connessione Internet non attiva!\r\rNon è possibile effettuare il controllo versione");
    ControlloVersione::ControllaVersioneWeb(true);
    // The two boxes are the failed reading above and the missing connection on request; the silent
    // call between them added none.
    EXPECT_EQ(boxes->shown().size(), 2);
    EXPECT_EQ(static_cast<qsizetype>(richieste.size()), prima) << "nothing is asked without a connection";
}

TEST_F(NotiziaVersione, TheNoticeWithoutTextClosesAtOnce) {
    Frm_203_MsgVersione w;
    // With no notice text stored, the form closes itself while loading. Otherwise the modal show
    // would wait here, as no driver is registered.
    w.show(ui::vbModal);
    EXPECT_FALSE(w.loaded());
    EXPECT_TRUE(dialogs->modalForms().isEmpty());
}

}  // namespace
