// The library's message box, the gateway client, the database class's own
// members, filing codes and file names.

#include "automation/Libreria.h"
#include "automation/services/clsAnagraficaPersone.h"
#include "automation/services/clsCodiceZelvo.h"
#include "automation/services/clsCombo.h"
#include "automation/services/clsDatabase.h"
#include "automation/services/clsFilesFunctions.h"
#include "automation/services/clsMsgBoxExt.h"
#include "automation/services/clsPortaDelegata.h"
#include "automation/services/FinestreCondivise.h"
#include "automation/tests/Supporto.h"
#include "tests/support/ErrorOf.h"
#include "core/common/Globali.h"
#include "platform/com/Registro.h"
#include "platform/xml/tests/TestServer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

using namespace newZelvoDll3;

namespace {

// The library's own values (set through the DB properties) start empty in
// every test.
class Servizi : public uitest::UiTest {
protected:
    // Tests hand the library the handle of a database local to their own body, so the library's
    // values outlive that database until this reset. Clearing them here keeps the next test from
    // finding a handle left by this one. A fixture that overrides this must call it.
    void TearDown() override {
        contesto() = {};
        uitest::UiTest::TearDown();
    }
};

// One row of the table: the kind passed to MsgBoxExt, the combined button and icon flags the box
// must be asked for, and the answer that is queued and must come back unchanged.
struct Tipo {
    int tipo;
    int pulsanti;
    int risposta;
};

class MsgBoxExt : public Servizi, public ::testing::WithParamInterface<Tipo> {};

TEST_P(MsgBoxExt, EachKindOffersItsButtonsAndReturnsTheOnePressed) {
    const Tipo t = GetParam();
    // The answer has to be queued before the call, because MsgBoxExt asks for it while it runs.
    // The text given here is the start of the message, not the whole of it.
    boxes->answer(t.risposta, QStringLiteral("Validazione"));
    EXPECT_EQ(clsMsgBoxExt().MsgBoxExt(QStringLiteral("Validazione\r\nconclusa"), t.tipo, QStringLiteral("Esito")), t.risposta);
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown()[0].request.buttons, t.pulsanti);
    EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "Esito");
}

// Kinds 2, 3 and 4 share the yes/no buttons and differ in their icon. Kind 9 shows a number with
// no icon of its own: plain OK with no icon flag. Kind 3 answers No where 2 and 4 answer Yes, so a
// constant result would fail.
INSTANTIATE_TEST_SUITE_P(Tipi, MsgBoxExt,
                         ::testing::Values(Tipo{1, ui::vbOKOnly | ui::vbInformation, ui::vbOK},
                                           Tipo{2, ui::vbYesNo | ui::vbCritical, ui::vbYes},
                                           Tipo{3, ui::vbYesNo | ui::vbInformation, ui::vbNo},
                                           Tipo{4, ui::vbYesNo | ui::vbExclamation, ui::vbYes},
                                           Tipo{9, ui::vbOKOnly, ui::vbOK}));

TEST(MsgBoxSilenzioso, ARunWithoutAUserGetsTheDefaultAnswerAtOnce) {
    QStringList registro;
    // The callback holds registro by reference, so this service has to be removed before the test
    // ends. That is done before the ASSERT below, which would leave the function early on failure.
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([&](const QString& r) { registro << r; }));
    const QString lungo = QString(600, QLatin1Char('x'));
    // Kind 2 is a yes/no box, and its default is the first button, so the run gets Yes without
    // anybody pressing it.
    EXPECT_EQ(clsMsgBoxExt().MsgBoxExt(lungo, 2, QStringLiteral("Esito")), ui::vbYes);
    ui::setMessageBoxService(nullptr);
    ASSERT_EQ(registro.size(), 1);
    EXPECT_TRUE(registro[0].contains(lungo)) << "a long message is kept whole";
}

// The drawn layout's sizes from the message: one line of 100 twips a
// character, or lines of 200 twips cut at carriage returns (the line feed
// after one counts with the next line); no bound on the length.
struct Misura {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of letters
    // and digits, as GoogleTest requires.
    const char* nome;
    QString messaggio;
    long larghezza, altezza;  // of the label
};

class MisureMsgBox : public ::testing::TestWithParam<Misura> {};

TEST_P(MisureMsgBox, TheLabelAndTheWindowFollowTheText) {
    const Misura& c = GetParam();
    // Traced for DueRighe: the longest line, "Validazione", has 11 characters, giving 1100 wide,
    // and two lines give 400 high. The buttons then start at 120 + 400 + 150 = 670 and the window
    // measures 1500 by 1900. The left edge of the buttons stays at 900 whatever the text.
    const frm_msgbox::Misure m = frm_msgbox::misure(c.messaggio);
    EXPECT_EQ(m.larghezzaEtichetta, c.larghezza);
    EXPECT_EQ(m.altezzaEtichetta, c.altezza);
    EXPECT_EQ(m.sinistraTasti, 900);
    EXPECT_EQ(m.altoTasti, 120 + c.altezza + 150);
    EXPECT_EQ(m.larghezza, c.larghezza + 400);
    EXPECT_EQ(m.altezza, c.altezza + 1500);
}

// A single line is 255 high at 50 and at 400 characters, but at 1000 it is measured by the line
// rule and gets 200. RigaLunga shows that the longest line sets the width wherever it stands: 700
// characters give 70000, and the two lines give 400.
INSTANTIATE_TEST_SUITE_P(
    Messaggi, MisureMsgBox,
    ::testing::Values(Misura{"Cinquanta", QString(50, QLatin1Char('x')), 5000, 255},
                      Misura{"DueRighe", QStringLiteral("Validazione\r\nconclusa"), 1100, 400},
                      Misura{"TreRighe", QStringLiteral("uno\rdue\rtre righe"), 900, 600},
                      Misura{"Quattrocento", QString(400, QLatin1Char('x')), 40000, 255},
                      Misura{"OltreQuattrocento", QString(1000, QLatin1Char('x')), 100000, 200},
                      Misura{"RigaLunga", QStringLiteral("a\r") + QString(700, QLatin1Char('y')), 70000, 400}),
    [](const ::testing::TestParamInfo<Misura>& i) { return std::string(i.param.nome); });

// The library's window as the program shows it: the picture and buttons of
// the kind, the caption and the message; only a button ends it.
class FinestraMsgBox : public Servizi {
protected:
    // The real Qt service goes in after the base set-up, so it has the last word and MsgBoxExt
    // opens an actual frm_msgbox instead of taking a queued answer.
    void SetUp() override {
        Servizi::SetUp();
        ui::setMessageBoxService(std::make_shared<ui::QtMessageBoxService>());
    }
    // The recording service is put back before the base tear-down runs, so the base finds the same
    // service that its other tests use.
    void TearDown() override {
        ui::setMessageBoxService(boxes);
        Servizi::TearDown();
    }
    // Shows the window for the message and kind; guida acts on it.
    int mostra(const QString& messaggio, int tipo, std::function<void(frm_msgbox&)> guida) {
        // Records that the guide really ran. Without it, a call that returned without opening the
        // window would skip every check inside the guide and still pass.
        bool vista = false;
        // The guide must be registered before MsgBoxExt is called, since that call blocks until
        // the window ends. For the same reason each guide has to finish by clicking a button. The
        // cast relies on the form name given here matching the frm_msgbox class.
        dialogs->driveModal(QStringLiteral("frm_msgbox"), [&](ui::Form& f) {
            vista = true;
            guida(static_cast<frm_msgbox&>(f));
        });
        const int r = clsMsgBoxExt().MsgBoxExt(messaggio, tipo, QStringLiteral("Esito"));
        EXPECT_TRUE(vista);
        return r;
    }
};

// siNo picks between the Yes and No pair and the single OK button. immagine is the key of the
// expected picture in the form's ImageList1, with 0 meaning that no picture is shown.
struct TipoFinestra {
    int tipo;
    bool siNo;
    int immagine;
};

class TipiFinestraMsgBox : public FinestraMsgBox, public ::testing::WithParamInterface<TipoFinestra> {};

TEST_P(TipiFinestraMsgBox, EachKindShowsItsPictureAndButtons) {
    const TipoFinestra t = GetParam();
    const int r = mostra(QStringLiteral("Validazione\r\nconclusa"), t.tipo, [&](frm_msgbox& f) {
        EXPECT_EQ(f.caption().toStdString(), "Esito");
        // The carriage return and line feed pair reaches the label as a single line feed, so the
        // caption differs from the message passed in.
        EXPECT_EQ(f.Label1->caption().toStdString(), "Validazione\nconclusa");
        // isVisibleTo asks whether the button would show once the form does, so the check concerns
        // the button's own state and not whether the window is already on screen.
        EXPECT_EQ(f.CmdYes->isVisibleTo(&f), t.siNo);
        EXPECT_EQ(f.CmdNo->isVisibleTo(&f), t.siNo);
        EXPECT_EQ(f.CmdOk->isVisibleTo(&f), !t.siNo);
        if (t.immagine)
            EXPECT_EQ(f.Picture1->picture(), f.ImageList1->picture(vb::Variant(t.immagine)));
        else
            EXPECT_TRUE(f.Picture1->picture().isNull());
        (t.siNo ? f.CmdNo : f.CmdOk)->click();
    });
    // The yes/no kinds are ended with No, the second button, so a result that merely repeated the
    // default Yes would be caught.
    EXPECT_EQ(r, t.siNo ? ui::vbNo : ui::vbOK);
}

INSTANTIATE_TEST_SUITE_P(Tipi, TipiFinestraMsgBox,
                         ::testing::Values(TipoFinestra{1, false, 4}, TipoFinestra{2, true, 3}, TipoFinestra{3, true, 1},
                                           TipoFinestra{4, true, 5}, TipoFinestra{9, false, 0}),
                         [](const ::testing::TestParamInfo<TipoFinestra>& i) { return "Tipo" + std::to_string(i.param.tipo); });

// The label at its place with the drawn sizes, the buttons' frame 150 twips
// below it, the window as the rules size it: all of it within the window.
TEST_F(FinestraMsgBox, TheWindowIsLaidOutFromTheText) {
    // The first line has 34 characters, which gives the 3400 twips below, and two lines give 400.
    // These are lower bounds, as the label may be larger than the rule says to hold the text in
    // the real font; the frame and window are therefore checked against the label's actual size.
    mostra(QStringLiteral("Non sono stati riscontrati errori.\r\nAprire il rapporto?"), 3, [](frm_msgbox& f) {
        EXPECT_EQ(f.Label1->leftTwips(), 900);
        EXPECT_EQ(f.Label1->topTwips(), 120);
        EXPECT_GE(f.Label1->widthTwips(), 3400);
        EXPECT_GE(f.Label1->heightTwips(), 400);
        EXPECT_EQ(f.FrmTasti->leftTwips(), 900);
        EXPECT_EQ(f.FrmTasti->topTwips(), 120 + f.Label1->heightTwips() + 150);
        EXPECT_GE(f.widthTwips(), f.Label1->widthTwips() + 400);
        // These comparisons are in pixels, unlike the twips above: they set the client area
        // against the frame's edges, then the label's width against the text as its own font
        // measures it.
        EXPECT_GE(f.body()->width(), f.FrmTasti->geometry().right());
        EXPECT_GE(f.body()->height(), f.FrmTasti->geometry().bottom());
        EXPECT_GE(f.Label1->width(), f.Label1->fontMetrics().size(0, f.Label1->caption()).width());
        f.CmdYes->click();
    });
}

// A fixed dialog: title and close box, no minimise or maximise button.
TEST_F(FinestraMsgBox, IsAFixedDialog) {
    // The close box is present although it does not end the dialog, which OnlyAButtonEndsTheWindow
    // checks separately.
    mostra(QStringLiteral("Salvare le modifiche?"), 4, [](frm_msgbox& f) {
        EXPECT_TRUE(f.isWindow());
        EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(f.windowFlags() & Qt::WindowCloseButtonHint);
        f.CmdYes->click();
    });
}

// A message wider than the screen is broken into lines that fit it, every
// word kept; a short one still shows its buttons whole.
TEST_F(FinestraMsgBox, NoWordAndNoButtonIsCutOff) {
    QString lungo;
    // The numbered words differ from one another, so a lost or swapped one shows up in the
    // comparison. The 700 characters after them have no space to break at, which forces a break
    // inside a word.
    for (int i = 0; i < 120; ++i) lungo += QStringLiteral("parola%1 ").arg(i);
    lungo += QString(700, QLatin1Char('x'));
    const int schermo = QGuiApplication::primaryScreen()->availableGeometry().width();
    const int r = mostra(lungo, 2, [&](frm_msgbox& f) {
        EXPECT_LE(f.width(), schermo);
        EXPECT_LE(f.Label1->geometry().right(), f.body()->width());
        QString tutto = f.Label1->caption();
        // Breaking the text may replace or add spaces and line feeds, so both are removed here and
        // the spaces are removed from the expected text too. What remains must match character for
        // character, in order.
        tutto.remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
        QString atteso = lungo;
        EXPECT_EQ(tutto, atteso.remove(QLatin1Char(' '))) << "every word kept";
        f.CmdYes->click();
    });
    EXPECT_EQ(r, ui::vbYes);
    // Three characters give a label 300 wide and, by the plain rule, a window of 700 twips. The
    // button frame already starts at 900, so the window has to be widened beyond the rule for the
    // buttons to show.
    mostra(QStringLiteral("Ok?"), 2, [](frm_msgbox& f) {
        EXPECT_GE(f.body()->width(), f.FrmTasti->geometry().right());
        f.CmdNo->click();
    });
}

TEST_F(FinestraMsgBox, OnlyAButtonEndsTheWindow) {
    bool apertaDopoChiusura = false;
    const int r = mostra(QStringLiteral("Aprire il rapporto?"), 3, [&](frm_msgbox& f) {
        // A false result means the unload was refused. The form is then closed as the user would
        // do it, and loaded() is read before the click on No, because that click is what finally
        // ends the window.
        EXPECT_FALSE(f.unload());
        f.close();
        apertaDopoChiusura = f.loaded();
        f.CmdNo->click();
    });
    EXPECT_TRUE(apertaDopoChiusura) << "neither the close box nor an unload by code ends it";
    EXPECT_EQ(r, ui::vbNo);
}

TEST_F(Servizi, ThePersonRegistrySetsTheLibraryValuesAndReturnsThePerson) {
    GlobaliDiProva g;
    support::FreshDatabase db;
    ApriPersoneFisiche visto;
    // This handler takes the place of the person window. It keeps a copy of the request for the
    // checks after Show has returned, and writes the chosen person through the pointer in the
    // request, which is how the choice gets back to both id and idPersona().
    installaFinestraPersoneFisiche([&](ApriPersoneFisiche& a) {
        visto = a;
        *a.idPersonaSelezionata = 12;
    });
    clsAnagraficaPersone persone;
    EXPECT_EQ(persone.idPersona(), 0);
    // A starting id of 5 with a name asks for that one person. The later call, with id 0 and an
    // empty name, leaves soloElementoSelezionato false.
    long id = 5;
    persone.Show(QStringLiteral("/opt/chiamante"), db.handle(), 3, QStringLiteral("ROSSI MARIO"), &id);
    EXPECT_TRUE(visto.soloElementoSelezionato);
    EXPECT_FALSE(visto.permettiSelezione);
    EXPECT_EQ(visto.cognomeNome.toStdString(), "ROSSI MARIO");
    EXPECT_EQ(visto.NewPeople, nullptr);
    EXPECT_EQ(id, 12);
    EXPECT_EQ(persone.idPersona(), 12);
    EXPECT_EQ(visto.db, db.handle()) << "the window works on the caller's database";
    EXPECT_EQ(visto.percorsoProgramma.toStdString(), "/opt/chiamante");
    EXPECT_EQ(databaseLibreria(), db.handle());
    EXPECT_EQ(g->dbZelvo, nullptr) << "the desktop program's values are not written";
    EXPECT_TRUE(g->percorsoProgramma.isEmpty());

    id = 0;
    persone.Show(QStringLiteral("/opt/chiamante"), db.handle(), 3, QString(), &id);
    EXPECT_FALSE(visto.soloElementoSelezionato) << "no particular person";
    // A null database is refused with error 5, invalid procedure call, by Show and by setDB alike.
    EXPECT_EQ(testsupport::errorOf([&] { persone.Show(QString(), nullptr, 0); }), 5);
    EXPECT_EQ(testsupport::errorOf([&] { clsDatabase().setDB(nullptr); }), 5);
    EXPECT_EQ(databaseLibreria(), db.handle()) << "Nothing leaves the database as it was";
    // An empty function uninstalls the window, which also drops the handler's reference to visto.
    // Show then raises 429, the error for an object that cannot be created.
    installaFinestraPersoneFisiche({});
    EXPECT_EQ(testsupport::errorOf([&] { persone.Show(QString(), db.handle(), 0); }), 429);
}

TEST_F(Servizi, TheOccurrencePickerGetsItsArgumentsAndLeavesTheRecordsetOnTheChoice) {
    support::FreshDatabase db(QStringLiteral("CREATE TABLE R (ID LONG, Nome TEXT(10));"
                                             "INSERT INTO R VALUES (1, 'A'); INSERT INTO R VALUES (2, 'B');"));
    ApriSelezioneOccorrenze visto;
    // The picker has no result value: the choice is the row on which it leaves the caller's
    // recordset. The snapshot opens on row A, so one moveNext makes B the current row once Show
    // returns.
    installaFinestraSelezioneOccorrenze([&](ApriSelezioneOccorrenze& a) {
        visto = a;
        a.rs->moveNext();  // the user picks the second row
    });
    auto rs = db.db().openRecordset(QStringLiteral("SELECT * FROM R ORDER BY ID"), dao::dbOpenSnapshot);
    QStringList titoli{QStringLiteral("Codice"), QStringLiteral("Nome")};
    QList<long> nascoste{0};
    clsSelezioneOccorrenze().Show(*rs, titoli, nascoste, QStringLiteral("Scegliere"), QStringLiteral("ID"));
    installaFinestraSelezioneOccorrenze({});
    // The request carries the addresses of the caller's recordset, titles and column list, not
    // copies, so all three must stay alive while the picker is open.
    EXPECT_EQ(visto.rs, rs.get());
    EXPECT_EQ(visto.intestazione, &titoli);
    EXPECT_EQ(visto.colonne, &nascoste);
    EXPECT_EQ(visto.didascalia.toStdString(), "Scegliere");
    EXPECT_EQ(visto.nomeCampoChiave.toStdString(), "ID");
    EXPECT_EQ(rs->value(QStringLiteral("Nome")).toText().toStdString(), "B");
    EXPECT_EQ(testsupport::errorOf([&] {
        clsSelezioneOccorrenze().Show(*rs, titoli, nascoste, QString(), QStringLiteral("ID"));
    }), 429) << "no picker installed";
}

// The gateway ---------------------------------------------------------------

class Porta : public ::testing::Test {
protected:
    // The handler runs for each request: it stores what arrived in visto and replies with the
    // current value of risposta. A test can therefore change the reply between two calls without
    // restarting the server.
    Porta()
        : server([this](const xmltest::HttpRequestSeen& r) {
              visto = r;
              return risposta;
          }) {
        porta.Indirizzo = QString::fromStdString(server.url("/porta"));
    }
    // Gives back the XML the client sent. The prefix "commento=" is 9 characters long, hence
    // mid(9). fromPercentEncoding leaves a plus sign as it is, so spaces must have been sent as
    // %20 for the comparisons to hold.
    QString commento() const {
        const QByteArray corpo = QByteArray::fromStdString(visto.body);
        EXPECT_TRUE(corpo.startsWith("commento="));
        return QUrl::fromPercentEncoding(corpo.mid(9));
    }
    // risposta and visto are declared before server because its handler uses them: members are
    // built in this order and destroyed in reverse, so both exist for as long as the server does.
    xmltest::HttpReply risposta{200, "text/xml", "<?xml version=\"1.0\"?><esito><stato>1</stato></esito>"};
    xmltest::HttpRequestSeen visto;
    xmltest::TestServer server;
    clsPortaDelegata porta;
};

TEST_F(Porta, TheRequestIsPostedEncodedAndTheAnswerComesBackAsXml) {
    // Setting a proxy does not put its name in the body, and the request still reaches the local
    // test server.
    porta.ProxyName = QStringLiteral("proxy.locale");
    porta.ProxyPort = QStringLiteral("3128");
    const QString r = porta.RichiediServizio(QStringLiteral("visura"), QStringLiteral("a<b & c=d"));
    EXPECT_EQ(r.toStdString(), "<?xml version=\"1.0\"?><esito><stato>1</stato></esito>");
    EXPECT_EQ(visto.method, "POST");
    EXPECT_EQ(visto.headers["content-type"], "application/x-www-form-urlencoded");
    // The query stands between its tags exactly as it was passed, with no XML escaping. The
    // percent encoding belongs to the form field around it.
    EXPECT_EQ(commento().toStdString(),
              "<richiesta><header><servizio>visura</servizio></header><query>a<b & c=d</query></richiesta>");
    // A bare ampersand would start a second form field, so the one inside the query has to travel
    // encoded as %26.
    EXPECT_EQ(visto.body.find('&', 1), std::string::npos) << "the body carries one field";
    EXPECT_EQ(visto.body.find("proxy"), std::string::npos);
}

TEST_F(Porta, TheServiceListAsksWithAnEmptyQuery) {
    porta.ListaServizi();
    EXPECT_EQ(commento().toStdString(),
              "<richiesta><header><servizio>listaServizi</servizio></header><query></query></richiesta>");
}

TEST_F(Porta, FailuresGiveAnEmptyText) {
    // The p element is left open and br has no end, so this page is not well-formed XML and the
    // result is empty. The 404 reply below parses, and its text is returned.
    risposta = xmltest::HttpReply{500, "text/html", "<html><body><p>Errore interno<br></body></html>"};
    EXPECT_EQ(porta.RichiediServizio(QStringLiteral("x"), QString()).toStdString(), "");
    risposta = xmltest::HttpReply{404, "text/xml", "<errore>sconosciuto</errore>"};
    EXPECT_NE(porta.RichiediServizio(QStringLiteral("x"), QString()).indexOf(QStringLiteral("sconosciuto")), -1)
        << "a well-formed answer is returned whatever the status";
    porta.Indirizzo.clear();
    EXPECT_EQ(porta.RichiediServizio(QStringLiteral("x"), QString()).toStdString(), "");
    // Nothing is expected to listen on port 1, so the connection fails. The caller gets an empty
    // text, just as with the cleared address above, and no error is raised.
    porta.Indirizzo = QStringLiteral("http://127.0.0.1:1/");
    EXPECT_EQ(porta.RichiediServizio(QStringLiteral("x"), QString()).toStdString(), "");
}

TEST_F(Porta, ReachableByItsIdentifierAndByName) {
    com::ObjectPtr o = com::createObject(QStringLiteral("NewZelvoDll3.clsPortaDelegata"));
    ASSERT_NE(o, nullptr);
    // The property is set in lower case although the member is Indirizzo: names are matched
    // without regard to case through the object interface.
    o->set(QStringLiteral("indirizzo"), vb::Variant(porta.Indirizzo));
    o->set(QStringLiteral("ProxyName"), vb::Variant("proxy.locale"));
    EXPECT_EQ(o->get(QStringLiteral("ProxyName")).toText().toStdString(), "proxy.locale");
    EXPECT_NE(o->call(QStringLiteral("RichiediServizio"), {vb::Variant("visura"), vb::Variant("q")}).toText().indexOf(
                  QStringLiteral("<stato>1</stato>")),
              -1);
    EXPECT_EQ(commento().toStdString(), "<richiesta><header><servizio>visura</servizio></header><query>q</query></richiesta>");
    // Reading ListaServizi as a property runs the method, so this get sends a request, and the
    // check after it looks at that new request.
    o->get(QStringLiteral("ListaServizi"));
    EXPECT_NE(commento().indexOf(QStringLiteral("<servizio>listaServizi</servizio>")), -1);
}

// The database class --------------------------------------------------------

const char* kModuli = R"(
CREATE TABLE MODULI_X_PRATICHE (IDModxPratica SHORT, IDPratica LONG, IDPadreModPrat LONG, CodiceModulo TEXT(2),
  ModuloBase BIT, TipoModulo LONG);
CREATE TABLE CODIFICA_MODULO (identificativo TEXT(2), Modello TEXT(10));
CREATE TABLE Ctr_Master (CodiceModulo TEXT(2), TipoModulo LONG, CodiceModuloPadre TEXT(2), CodiceControllo TEXT(10));
CREATE TABLE versioneSPECIFICHE (Id LONG, versioneU3T TEXT(10));
INSERT INTO MODULI_X_PRATICHE VALUES (1, 1, 0, '2', True, -1);
INSERT INTO MODULI_X_PRATICHE VALUES (2, 1, 0, '5', False, 2);
INSERT INTO MODULI_X_PRATICHE VALUES (3, 1, 2, 'P', False, -1);
INSERT INTO MODULI_X_PRATICHE VALUES (1, 2, 0, 'O', False, 0);
INSERT INTO CODIFICA_MODULO VALUES ('2', 'S1');
INSERT INTO Ctr_Master VALUES ('0', 0, '2', 'CS1');
INSERT INTO Ctr_Master VALUES ('5', 2, '2', 'CUL2');
INSERT INTO Ctr_Master VALUES ('P', 0, '5', 'CP');
)";

class Database : public Servizi {
protected:
    // Opens the single row for one form of one case and passes it on. LeggiCodiceControllo reads
    // the form's code, kind and parent from the current row, and uses the handle for its other
    // lookups.
    QString codice(long pratica, int modulo, bool display = false) {
        auto rs = db.db().openRecordset(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = %1 AND "
                                                       "IDModxPratica = %2").arg(pratica).arg(modulo));
        return clsDatabase().LeggiCodiceControllo(db.handle(), *rs, display);
    }
    support::FreshDatabase db{QString::fromLatin1(kModuli)};
};

TEST_F(Database, ControlCodesByCodeKindAndParent) {
    // Form 1 has code 2 and is the base, so it is looked up as 0, kind 0, parent 2. Form 2 has no
    // parent row, so the base form's code 2 serves as its parent. Form 3 points to row 2, whose
    // code is 5, so its parent is 5.
    EXPECT_EQ(codice(1, 1).toStdString(), "CS1") << "the base form is module 0 under its own code";
    EXPECT_EQ(codice(1, 2).toStdString(), "CUL2") << "a top form under the base form";
    EXPECT_EQ(codice(1, 3).toStdString(), "CP") << "a sub-form under its parent, kind -1 as 0";
    // Case 2 has no base form, so two messages follow each other: one for the missing base, then
    // one for the failed lookup. The parent's code is empty in the second, which explains its
    // double space.
    boxes->answer(ui::vbOK, QStringLiteral("Errore: la pratica non ha un modulo base"));
    boxes->answer(ui::vbOK, QStringLiteral("Errore: Il codice di controllo per il modulo O di tipo 0 figlio del modulo  non esiste!"));
    EXPECT_EQ(codice(2, 1, true).toStdString(), "");
    EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "EstraiCodiceControllo");
    EXPECT_EQ(codice(2, 1, false).toStdString(), "") << "silent without display";
    // With the table gone the lookup fails with 3078. The error is shown in a box and an empty
    // code returned, instead of being raised to the caller.
    db.run(QStringLiteral("DROP TABLE Ctr_Master"));
    boxes->answer(ui::vbOK, QStringLiteral("Errore 3078: "));
    EXPECT_EQ(codice(1, 1, true).toStdString(), "");
}

TEST_F(Database, BaseModelVersionsAndTheVersionsTable) {
    clsDatabase d;
    EXPECT_EQ(d.LeggiModelloBase(db.handle(), vb::Variant(1)).toStdString(), "S1");
    // Case 2 has no base form, so the query finds no row, and reading from it raises 3021, no
    // current record.
    EXPECT_EQ(testsupport::errorOf([&] { d.LeggiModelloBase(db.handle(), vb::Variant(2)); }), 3021);
    EXPECT_EQ(d.IDVersioneSpec(db.handle()), 0);
    db.run(QStringLiteral("INSERT INTO versioneSPECIFICHE VALUES (3, '1.0')"));
    db.run(QStringLiteral("INSERT INTO versioneSPECIFICHE VALUES (9, '2.0')"));
    EXPECT_EQ(d.IDVersioneSpec(db.handle()), 9);
    db.run(QStringLiteral("DROP TABLE versioneSPECIFICHE"));
    // A missing table gives 0 just as an empty one does, so a caller cannot tell the two apart by
    // this result.
    EXPECT_EQ(d.IDVersioneSpec(db.handle()), 0);
    // True means the table was created by this call and false that it was already there. The row
    // inserted in between shows that the second call did not recreate it.
    EXPECT_TRUE(d.creaVersioniSMART(db.handle()));
    db.run(QStringLiteral("INSERT INTO versioniSMART VALUES (1, 2, 3)"));
    EXPECT_FALSE(d.creaVersioniSMART(db.handle()));
    auto rs = db.db().openRecordset(QStringLiteral("SELECT COUNT(*) FROM versioniSMART"));
    EXPECT_EQ(rs->fields(0).value().toLong(), 1) << "the existing table is left as it was";
    EXPECT_TRUE(db.db().tableDefs()[QStringLiteral("versioniSMART")]->indexes()[0].primary());
}

struct Campo {
    const char* colonna;
    const char* testo;
    const char* atteso;  // nullptr: unchanged (Null)
};

class ScriviCampo : public ::testing::TestWithParam<Campo> {};

TEST_P(ScriviCampo, TextsAreConvertedByTheFieldsType) {
    const Campo c = GetParam();
    support::FreshDatabase db(QStringLiteral(
        "CREATE TABLE T (Breve SHORT, Lungo LONG, Testo TEXT(20), Nota MEMO, Flag BIT, Data DATETIME, Reale DOUBLE)"));
    auto rs = db.db().openRecordset(QStringLiteral("T"), dao::dbOpenDynaset);
    // ScriviCampo fills the pending new row, so it has to run between addNew and update. The value
    // is then read back through a second recordset, which proves that it was stored and not just
    // held in the edit buffer.
    rs->addNew();
    clsDatabase().ScriviCampo(*rs, QString::fromLatin1(c.colonna), QString::fromUtf8(c.testo));
    rs->update();
    auto letto = db.db().openRecordset(QStringLiteral("SELECT ") + QString::fromLatin1(c.colonna) + QStringLiteral(" FROM T"));
    const vb::Variant v = letto->fields(0).value();
    if (!c.atteso)
        EXPECT_TRUE(v.isNull());
    else
        EXPECT_EQ(v.toText().toStdString(), c.atteso);
}

// The dot in "1.234" is the Italian thousands separator, giving 1234. Texts that are not numbers
// leave a numeric field Null without an error, as "2,5" does for the DOUBLE column. Texts are
// trimmed at both ends only, and a date loses its time.
INSTANTIATE_TEST_SUITE_P(
    Tipi, ScriviCampo,
    ::testing::Values(Campo{"Breve", "12", "12"}, Campo{"Breve", "abc", nullptr}, Campo{"Lungo", "1.234", "1234"},
                      Campo{"Lungo", "x1", nullptr}, Campo{"Testo", "  rossi  ", "rossi"}, Campo{"Nota", " a b ", "a b"},
                      Campo{"Flag", "TRUE", "Vero"}, Campo{"Flag", "0", "Falso"}, Campo{"Flag", "falso", "Falso"},
                      Campo{"Data", "15/06/2024 10:30", "15/06/2024"}, Campo{"Reale", "2,5", nullptr}));

TEST(ScriviCampoErrori, ConversionsThatFailAreRaised) {
    support::FreshDatabase db(QStringLiteral("CREATE TABLE T (Breve SHORT, Flag BIT, Data DATETIME)"));
    auto rs = db.db().openRecordset(QStringLiteral("T"), dao::dbOpenDynaset);
    rs->addNew();
    EXPECT_EQ(testsupport::errorOf([&] { clsDatabase().ScriviCampo(*rs, QStringLiteral("Data"), QString()); }), 13);
    EXPECT_EQ(testsupport::errorOf([&] { clsDatabase().ScriviCampo(*rs, QStringLiteral("Flag"), QStringLiteral("forse")); }), 13);
    // 70000 is a proper number but exceeds the 32767 a SHORT can hold, so it raises 6, overflow,
    // where "abc" would just be skipped. The empty date and the unknown flag word raise 13, type
    // mismatch, and an unknown column raises 3265.
    EXPECT_EQ(testsupport::errorOf([&] { clsDatabase().ScriviCampo(*rs, QStringLiteral("Breve"), QStringLiteral("70000")); }), 6);
    EXPECT_EQ(testsupport::errorOf([&] { clsDatabase().ScriviCampo(*rs, QStringLiteral("Manca"), QStringLiteral("1")); }), 3265);
}

TEST_F(Servizi, CompositeComboItemsKeepTheSeparatorAfterTheLastField) {
    GlobaliDiProva g;
    support::FreshDatabase db(QStringLiteral(
        "CREATE TABLE P (ID LONG, Cognome TEXT(20), Nome TEXT(20));"
        "INSERT INTO P VALUES (4, ' Rossi ', 'Mario');INSERT INTO P VALUES (9, 'Verdi', NULL)"));
    support::FreshDatabase delProgramma;
    // The program's own database is a different one, so the check after setDB can tell whether the
    // library wrote over it.
    g->dbZelvo = delProgramma.handle();
    clsCombo combo;
    combo.setDB(db.handle());
    EXPECT_EQ(g->dbZelvo, delProgramma.handle()) << "the library keeps its database to itself";
    ui::ComboBox cb;
    cb.addItem(QStringLiteral("VECCHIO"));
    // A blank entry with data 0 goes to the top and VECCHIO stays, giving four items with the two
    // rows. Each field is trimmed and followed by the separator: "Rossi" + " -" + "Mario" + " -".
    // A Null name counts as empty, hence "Verdi - -".
    combo.CaricaComboComposita(&cb, QStringLiteral("SELECT * FROM P ORDER BY ID"), QStringLiteral("ID"),
                               QStringLiteral("Cognome, Nome"), QStringLiteral(" -"));
    ASSERT_EQ(cb.listCount(), 4);
    EXPECT_EQ(cb.list(0).toStdString(), "");
    EXPECT_EQ(cb.itemData(0), 0);
    EXPECT_EQ(cb.list(1).toStdString(), "VECCHIO");
    EXPECT_EQ(cb.list(2).toStdString(), "Rossi -Mario -");
    EXPECT_EQ(cb.itemData(2), 4);
    EXPECT_EQ(cb.list(3).toStdString(), "Verdi - -");
    EXPECT_EQ(cb.itemData(3), 9);

    combo.CaricaComboComposita(&cb, QStringLiteral("SELECT * FROM Manca"), QStringLiteral("ID"), QStringLiteral("X"),
                               QStringLiteral(" "));
    EXPECT_EQ(cb.listCount(), 5) << "an error keeps what was added and shows nothing";

    ui::DBCombo dbc;
    boxes->answer(ui::vbOK, QStringLiteral("myControl deve essere un comboBox!"));
    // A DBCombo is not accepted as the target: the user gets a message and the control stays
    // empty.
    combo.CaricaComboComposita(&dbc, QStringLiteral("SELECT * FROM P"), QStringLiteral("ID"), QStringLiteral("Nome"),
                               QStringLiteral(" "));
    EXPECT_EQ(dbc.listCount(), 0);
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "CaricaCombo");
}

// Filing codes and file names ----------------------------------------------

TEST(CodiceZelvo, TheFormOfACode) {
    clsCodiceZelvo c;
    // C31A5959 sits at the upper limits: 31 in the second and third places and 59 in each of the
    // last two pairs. In the list below, 00 and 32 are refused in the first of these, and 60 in
    // either pair. Lower-case letters are refused too.
    for (const char* buono : {"101X0000", "C31A5959", "512M3007"}) EXPECT_TRUE(c.CodiceZelvoValido(buono)) << buono;
    for (const char* cattivo : {"1A1X000", "1A1X00000", "D01A0000", "a01A0000", "100A0000", "132A0000", "101Y0000",
                                "101a0000", "101A6000", "101A0060", "1x1A0000", "101A0x00", "101A00x0"})
        EXPECT_FALSE(c.CodiceZelvoValido(cattivo)) << cattivo;
    // Both path separators and both endings are understood, in either case. A name that is not a
    // valid code, such as "pratica", gives an empty text.
    EXPECT_EQ(c.LeggiDaNomeFile(QStringLiteral("C:\\SPEDIX\\DATI\\512M3007.U3T.XML")).toStdString(), "512M3007");
    EXPECT_EQ(c.LeggiDaNomeFile(QStringLiteral("/tmp/512M3007.u3t")).toStdString(), "512M3007");
    EXPECT_EQ(c.LeggiDaNomeFile(QStringLiteral("/tmp/pratica.U3T.XML")).toStdString(), "");
}

TEST_F(Servizi, FileNames) {
    clsFilesFunctions f;
    for (const auto& [prima, dopo] : {std::pair{"ABC.U3T.XML", "ABC"}, std::pair{"abc.u3t", "abc"},
                                      std::pair{"abc.xml", "abc.xml"}, std::pair{"", ""}}) {
        QString nome = QString::fromLatin1(prima);
        // The name is changed in place. Both .U3T and .U3T.XML are removed whatever their case,
        // but a lone .xml stays because it is not preceded by .u3t.
        f.TogliU3TDaNomeFile(nome);
        EXPECT_EQ(nome.toStdString(), dopo);
    }
    EXPECT_TRUE(f.ControllaNome(QStringLiteral("atto costitutivo_1.pdf")));
    EXPECT_TRUE(f.ControllaNome(QString()));
    for (const char* nome : {"perché.pdf", "atto{1}.pdf"}) {
        const QString n = QString::fromUtf8(nome);
        // The message ends with the first character that is not allowed: for "atto{1}.pdf" that is
        // the opening brace, and the closing one is not listed after it.
        const QString atteso = n.contains(QLatin1Char('{')) ? QStringLiteral("{") : QStringLiteral("é");
        boxes->answer(ui::vbOK, QStringLiteral("caratteri non ammissibili:") + atteso);
        EXPECT_FALSE(f.ControllaNome(n));
        EXPECT_TRUE(boxes->shown().last().request.prompt.endsWith(atteso));
        EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbOKOnly);
    }
}

TEST_F(Servizi, CodesFileNamesAndTheMessageBoxByName) {
    com::ObjectPtr codici = com::createObject(QStringLiteral("newzelvodll3.clsCodiceZelvo"));
    com::ObjectPtr files = com::createObject(QStringLiteral("NewZelvoDll3.clsFilesFunctions"));
    com::ObjectPtr box = com::createObject(QStringLiteral("NewZelvoDll3.clsMsgBoxExt"));
    ASSERT_TRUE(codici && files && box);
    // The new code is not known beforehand, so it is checked by passing it to the class's own
    // validator.
    const vb::Variant nuovo = codici->call(QStringLiteral("CreaCodice"));
    EXPECT_TRUE(codici->call(QStringLiteral("CodiceZelvoValido"), {nuovo}).toBool()) << nuovo.toText().toStdString();
    EXPECT_EQ(codici->call(QStringLiteral("LeggiDaNomeFile"), {vb::Variant("/tmp/512M3007.U3T.XML")}).toText().toStdString(),
              "512M3007");
    // The arguments are kept in a named list because TogliU3TDaNomeFile returns its result by
    // changing the first of them; a temporary list would lose it.
    com::Args nome{vb::Variant("ATTO.U3T.XML")};
    files->call(QStringLiteral("TogliU3TDaNomeFile"), nome);
    EXPECT_EQ(nome[0].toText().toStdString(), "ATTO") << "the name comes back through its argument";
    EXPECT_TRUE(files->call(QStringLiteral("ControllaNome"), {vb::Variant("ATTO.PDF")}).toBool());
    boxes->answer(ui::vbNo, QStringLiteral("Aprire il rapporto?"));
    EXPECT_EQ(box->call(QStringLiteral("MsgBoxExt"), {vb::Variant("Aprire il rapporto?"), vb::Variant(2), vb::Variant("Esito")})
                  .toLong(),
              ui::vbNo);
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbYesNo | ui::vbCritical);
}

}  // namespace
