// The event boundary: an error that leaves a handler the event loop called
// is logged and shown, and the program goes on; an error of a handler raised
// by code reaches the code that raised it.

#include "tests/support/ErrorOf.h"
#include "tests/support/UiTest.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace ui;

namespace {

const char* const kGuasto = "Oggetto non valido o non più impostato.";

struct BoundaryWindow : Form {
    CommandButton* cmdRompe;
    CommandButton* cmdConta;
    TextBox* txtNota;
    Menu* mnuPratiche;
    Menu* mnuRompe;
    QTimer* tmrAggiorna;
    int conteggio = 0;

    BoundaryWindow() : Form(QStringLiteral("frmConfine")) {
        auto* lay = new QVBoxLayout(body());
        lay->addWidget(cmdRompe = new CommandButton(body(), QStringLiteral("Rompe")));
        lay->addWidget(cmdConta = new CommandButton(body(), QStringLiteral("Conta")));
        lay->addWidget(txtNota = new TextBox(body()));
        cmdRompe->setName(QStringLiteral("cmdRompe"));
        cmdConta->setName(QStringLiteral("cmdConta"));
        txtNota->setName(QStringLiteral("txtNota"));
        mnuPratiche = addMenu(QStringLiteral("mnuPratiche"), QStringLiteral("&Pratiche"));
        mnuRompe = mnuPratiche->add(QStringLiteral("mnuRompe"), QStringLiteral("Rompe"), QKeySequence(Qt::Key_F9));
        tmrAggiorna = new QTimer(this);
        tmrAggiorna->setObjectName(QStringLiteral("tmrAggiorna"));
        tmrAggiorna->setSingleShot(true);

        auto guasto = [] { throw vb::Errore(3420, QString::fromUtf8(kGuasto)); };
        cmdRompe->onClick = guasto;
        mnuRompe->onClick = guasto;
        QObject::connect(tmrAggiorna, &QTimer::timeout, this, guasto);
        cmdConta->onClick = [this] { ++conteggio; };
        txtNota->onChange = [this] {
            if (txtNota->text() == QLatin1String("X")) throw vb::Errore(13);
        };
    }
};

class Confine : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        setErrorLogWriter([this](const QStringList& righe) { log << righe; });
        uitest::showActive(&w);
    }
    void TearDown() override {
        setErrorLogWriter(nullptr);
        UiTest::TearDown();
    }
    void click(CommandButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The program goes on: the next click reaches its handler.
    void vivo() {
        const int prima = w.conteggio;
        click(w.cmdConta);
        EXPECT_EQ(w.conteggio, prima + 1);
    }

    BoundaryWindow w;
    QStringList log;
};

struct Evento {
    const char* nome;
    const char* procedura;
    std::function<void(BoundaryWindow&)> scatena;
};

void PrintTo(const Evento& e, std::ostream* os) { *os << e.nome; }

class ConfineEventi : public Confine, public ::testing::WithParamInterface<Evento> {};

TEST_P(ConfineEventi, AnErrorLeavingTheHandlerIsLoggedShownAndTheProgramGoesOn) {
    const Evento& e = GetParam();
    boxes->answer(vbOK, QString::fromUtf8(kGuasto));
    setScreenMousePointer(vbHourglass);
    e.scatena(w);
    ASSERT_EQ(boxes->shown().size(), 1);
    const MessageBoxRequest& box = boxes->shown().first().request;
    EXPECT_EQ(box.title.toStdString(), e.procedura);
    EXPECT_EQ(box.prompt, QStringLiteral("Errore n. 3420 - ") + QString::fromUtf8(kGuasto));
    EXPECT_EQ(box.buttons & 0xF0, vbCritical);
    EXPECT_EQ(screenMousePointer(), vbDefault);
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("] - ") + QString::fromLatin1(e.procedura))) << log[0].toStdString();
    EXPECT_EQ(log[1], box.prompt);
    vivo();
}

const Evento kEventi[] = {
    {"Click", "cmdRompe_Click", [](BoundaryWindow& w) { QTest::mouseClick(w.cmdRompe, Qt::LeftButton); }},
    {"MenuCommand", "mnuRompe_Click",
     [](BoundaryWindow& w) {
         QTest::keyClick(w.windowHandle(), Qt::Key_F9);
         QCoreApplication::processEvents();
     }},
    {"Timer", "tmrAggiorna_Timer",
     [](BoundaryWindow& w) {
         w.tmrAggiorna->start(0);
         QTRY_VERIFY_WITH_TIMEOUT(!w.tmrAggiorna->isActive(), 120000);
         QCoreApplication::processEvents();
     }},
};

INSTANTIATE_TEST_SUITE_P(Confine, ConfineEventi, ::testing::ValuesIn(kEventi),
                         [](const ::testing::TestParamInfo<Evento>& i) { return std::string(i.param.nome); });

// An error the program tells in its own words (its teller says so) shows no
// error box, and is logged all the same; any other still gets the box.
TEST_F(Confine, AnErrorTheProgramTellsItselfIsLoggedWithoutTheErrorBox) {
    QStringList detti;
    setErrorTeller([&detti](const std::exception& e) {
        const auto* v = dynamic_cast<const vb::Errore*>(&e);
        if (!v || v->number() != 3420) return false;
        detti << v->description();
        return true;
    });
    click(w.cmdRompe);
    EXPECT_EQ(detti, QStringList{QString::fromUtf8(kGuasto)});
    EXPECT_TRUE(boxes->shown().isEmpty());
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("] - cmdRompe_Click"))) << log[0].toStdString();
    boxes->answer(vbOK, QStringLiteral("Errore n. 13"));
    w.txtNota->setText(QString());
    QTest::keyClick(w.txtNota->editor(), 'X');
    setErrorTeller(nullptr);
    EXPECT_EQ(boxes->shown().size(), 1);
    vivo();
}

TEST_F(Confine, AnErrorOfAHandlerRaisedByCodeReachesTheCodeThatRaisedIt) {
    // Outside the event loop: the caller gets it.
    EXPECT_EQ(testsupport::errorOf([this] { w.txtNota->setText(QStringLiteral("X")); }), 13);
    // Inside a handler: the handler's own trap gets it.
    long trappato = 0;
    w.cmdConta->onClick = [this, &trappato] {
        trappato = testsupport::errorOf([this] { w.txtNota->setText(QString()); w.txtNota->setText(QStringLiteral("X")); });
    };
    click(w.cmdConta);
    EXPECT_EQ(trappato, 13);
    EXPECT_TRUE(boxes->shown().isEmpty());
    // Without a trap it stops at the boundary of the click that raised it.
    w.cmdConta->onClick = [this] {
        w.txtNota->setText(QString());
        w.txtNota->setText(QStringLiteral("X"));
    };
    boxes->answer(vbOK, QStringLiteral("Errore n. 13 - "));
    click(w.cmdConta);
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().first().request.title.toStdString(), "cmdConta_Click");
}

// A handler that lets the loop run (processEvents, a loop of its own) gets
// none of the errors of the events delivered meanwhile: each stops at its
// own boundary, and the handler goes on.
struct CicloAnnidato {
    const char* nome;
    std::function<void(QTimer&)> attendi;
};

void PrintTo(const CicloAnnidato& c, std::ostream* os) { *os << c.nome; }

class ConfineCicli : public Confine, public ::testing::WithParamInterface<CicloAnnidato> {};

TEST_P(ConfineCicli, AnErrorOfAnEventDeliveredWhileAHandlerWaitsStopsAtItsOwnBoundary) {
    bool finito = false;
    w.cmdConta->onClick = [this, &finito] {
        w.tmrAggiorna->start(0);
        GetParam().attendi(*w.tmrAggiorna);
        finito = true;
    };
    boxes->answer(vbOK, QString::fromUtf8(kGuasto));
    click(w.cmdConta);
    EXPECT_TRUE(finito) << "the waiting handler went on";
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().first().request.title.toStdString(), "tmrAggiorna_Timer");
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("] - tmrAggiorna_Timer"))) << log[0].toStdString();
    // The loop still delivers: a timer and a click after it.
    w.cmdConta->onClick = [this] { ++w.conteggio; };
    boxes->answer(vbOK, QString::fromUtf8(kGuasto));
    w.tmrAggiorna->start(0);
    QTRY_COMPARE_WITH_TIMEOUT(boxes->shown().size(), 2, 120000);
    vivo();
}

const CicloAnnidato kCicli[] = {
    {"ProcessEvents",
     [](QTimer& t) {
         QElapsedTimer tempo;
         tempo.start();
         while (t.isActive() && tempo.elapsed() < 120000) QCoreApplication::processEvents();
         QCoreApplication::processEvents();
     }},
    {"LoopOfItsOwn",
     [](QTimer& t) {
         QEventLoop ciclo;
         QTimer guarda;
         QObject::connect(&guarda, &QTimer::timeout, &ciclo, [&] {
             if (!t.isActive()) ciclo.quit();
         });
         guarda.start(1);
         QTimer::singleShot(120000, &ciclo, &QEventLoop::quit);
         ciclo.exec();
     }},
};

INSTANTIATE_TEST_SUITE_P(Confine, ConfineCicli, ::testing::ValuesIn(kCicli),
                         [](const ::testing::TestParamInfo<CicloAnnidato>& i) { return std::string(i.param.nome); });

TEST_F(Confine, AnErrorWhileClosingKeepsTheWindowOpen) {
    w.onQueryUnload = [](bool&, int) { throw vb::Errore(3420, QString::fromUtf8(kGuasto)); };
    // The window's close box.
    boxes->answer(vbOK, QString::fromUtf8(kGuasto));
    w.close();
    EXPECT_TRUE(w.loaded());
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().first().request.title.toStdString(), "Form_QueryUnload");
    // An unload by code: the code gets the error, the window stays.
    EXPECT_EQ(testsupport::errorOf([this] { w.unload(); }), 3420);
    EXPECT_TRUE(w.loaded());
    vivo();
    // ... and closes once the handler lets it.
    w.onQueryUnload = nullptr;
    EXPECT_TRUE(w.unload());
}

}  // namespace
