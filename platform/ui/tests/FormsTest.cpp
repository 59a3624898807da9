// Control arrays, finding controls by name, and the windows' life cycle:
// load, activation, query-unload and unload, modal windows driven by a test,
// the main window with its child windows, the hourglass pointer.

#include "tests/support/ErrorOf.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace ui;

namespace {

using testsupport::errorOf;

struct ArrayWindow : Form {
    ControlArray<TextBox> txt{QStringLiteral("txt")};
    ControlArray<SSTab> SSTab2{QStringLiteral("SSTab2")};
    TextBox* txtNome;
    QStringList log;

    ArrayWindow() : Form(QStringLiteral("frm_11_ModuloS1")) {
        auto* lay = new QVBoxLayout(body());
        for (int i : {34, 0, 9}) lay->addWidget(txt.add(i, new TextBox(body())));
        txtNome = new TextBox(body());
        txtNome->setName(QStringLiteral("txtNome"));
        lay->addWidget(txtNome);
        lay->addWidget(SSTab2.add(1, new SSTab(body(), 2)));
        txt.handle(&TextBox::onChange, [this](int i) { log << QStringLiteral("txt_Change(%1)").arg(i); });
    }
};

class ControlArrays : public uitest::UiTest {};

TEST_F(ControlArrays, SparseIndicesInIndexOrderWithOneHandler) {
    ArrayWindow w;
    EXPECT_EQ(w.txt.indices(), (QList<int>{0, 9, 34}));
    EXPECT_EQ(w.txt.lbound(), 0);
    EXPECT_EQ(w.txt.ubound(), 34);
    EXPECT_EQ(w.txt.count(), 3);
    QStringList walked;
    for (TextBox* t : w.txt.items()) walked << t->displayName();
    EXPECT_EQ(walked.join(QLatin1Char(' ')).toStdString(), "txt(0) txt(9) txt(34)");
    w.txt(34).setText(QStringLiteral("a"));
    w.txt.add(12, new TextBox(w.body()));  // an element added later gets the handler too
    w.txt(12).setText(QStringLiteral("b"));
    EXPECT_EQ(w.log.join(QLatin1Char(' ')).toStdString(), "txt_Change(34) txt_Change(12)");
}

TEST_F(ControlArrays, MissingOrTakenElementsRaise) {
    ArrayWindow w;
    EXPECT_EQ(errorOf([&] { w.txt(5); }), 340);
    EXPECT_FALSE(w.txt.exists(5));
    EXPECT_EQ(w.txt.find(5), nullptr);
    EXPECT_EQ(errorOf([&] { w.txt.add(9, new TextBox(w.body())); }), 360);
    delete &w.txt(9);
    EXPECT_EQ(errorOf([&] { w.txt(9); }), 340) << "a deleted element drops out";
    EXPECT_EQ(w.txt.indices(), (QList<int>{0, 34}));
    w.txt.remove(0);
    EXPECT_EQ(w.txt.indices(), (QList<int>{34}));
}

struct FindCase {
    const char* text;
    QString found;  // display name of the control found, empty when an error is expected
    long error;
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.text; }

class FindingControls : public uitest::UiTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindingControls, ByNameAndIndex) {
    ArrayWindow w;
    const FindCase& c = GetParam();
    Control* found = nullptr;
    const long error = errorOf([&] { found = w.control(QString::fromUtf8(c.text)); });
    EXPECT_EQ(error, c.error);
    if (!c.error) {
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->displayName().toStdString(), c.found.toStdString());
    }
}

const FindCase kFindCases[] = {
    {"txt(34)", QStringLiteral("txt(34)"), 0},
    {"TXT( 9 )", QStringLiteral("txt(9)"), 0},
    {"SSTab2(1)", QStringLiteral("SSTab2(1)"), 0},
    {"txtnome", QStringLiteral("txtNome"), 0},
    {"txt(5)", {}, 340},
    {"txt", {}, 344},
    {"txtNome(1)", {}, 343},
    {"txt(x)", {}, 13},
    {"cmbManca", {}, 730},
};

INSTANTIATE_TEST_SUITE_P(Windows, FindingControls, ::testing::ValuesIn(kFindCases));

struct LifeWindow : Form {
    QStringList* log;
    bool refuseQuery = false;
    bool refuseUnload = false;
    bool unloadInLoad = false;

    LifeWindow(const QString& name, QStringList* l) : Form(name), log(l) {
        onLoad = [this] {
            note(QStringLiteral("Load"));
            if (unloadInLoad) unload();
        };
        onActivate = [this] { note(QStringLiteral("Activate")); };
        onDeactivate = [this] { note(QStringLiteral("Deactivate")); };
        onQueryUnload = [this](bool& cancel, int mode) {
            note(QStringLiteral("QueryUnload(%1)").arg(mode));
            cancel = refuseQuery;
        };
        onUnload = [this](bool& cancel) {
            note(QStringLiteral("Unload"));
            cancel = refuseUnload;
        };
    }
    void note(const QString& what) { *log << name() + QLatin1Char('.') + what; }
};

class Windows : public uitest::UiTest {
protected:
    std::string logText() const { return log.join(QLatin1Char(' ')).toStdString(); }
    QStringList log;
};

TEST_F(Windows, LoadActivateAndUnloadInOrder) {
    LifeWindow a(QStringLiteral("frmA"), &log);
    LifeWindow b(QStringLiteral("frmB"), &log);
    a.show();
    b.show();
    EXPECT_EQ(logText(), "frmA.Load frmA.Activate frmB.Load frmA.Deactivate frmB.Activate");
    ASSERT_EQ(forms().size(), 2);
    EXPECT_EQ(forms().at(0), &a);
    EXPECT_EQ(activeForm(), &b);
    log.clear();
    EXPECT_TRUE(b.unload());
    EXPECT_EQ(logText(), "frmB.QueryUnload(1) frmB.Unload frmA.Activate");
    EXPECT_FALSE(b.loaded());
    EXPECT_FALSE(b.isVisible());
    EXPECT_EQ(forms(), QList<Form*>{&a});
    EXPECT_EQ(activeForm(), &a);
    a.unload();
}

TEST_F(Windows, AHandlerCancellingKeepsTheWindowLoaded) {
    LifeWindow a(QStringLiteral("frmA"), &log);
    a.show();
    a.refuseQuery = true;
    log.clear();
    EXPECT_FALSE(a.unload());
    EXPECT_FALSE(a.close()) << "the user's close asks the same";
    EXPECT_EQ(logText(), "frmA.QueryUnload(1) frmA.QueryUnload(0)");
    a.refuseQuery = false;
    a.refuseUnload = true;
    log.clear();
    EXPECT_FALSE(a.unload());
    EXPECT_EQ(logText(), "frmA.QueryUnload(1) frmA.Unload");
    EXPECT_TRUE(a.loaded());
    EXPECT_TRUE(a.isVisible());
    EXPECT_TRUE(forms().contains(&a));
    a.refuseUnload = false;
    EXPECT_TRUE(a.unload());
}

TEST_F(Windows, AWindowThatUnloadsDuringLoadIsNotShown) {
    LifeWindow a(QStringLiteral("frmA"), &log);
    a.unloadInLoad = true;
    a.show();
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(a.loaded());
    EXPECT_TRUE(forms().isEmpty());
    EXPECT_EQ(logText(), "frmA.Load frmA.QueryUnload(1) frmA.Unload");
}

struct NoteDialog : LifeWindow {
    TextBox* txtNota;
    CommandButton* cmdOk;
    QString chosen;

    explicit NoteDialog(QStringList* l) : LifeWindow(QStringLiteral("frm_21_Note"), l) {
        auto* lay = new QVBoxLayout(body());
        txtNota = new TextBox(body());
        cmdOk = new CommandButton(body(), QStringLiteral("&OK"));
        lay->addWidget(txtNota);
        lay->addWidget(cmdOk);
        cmdOk->onClick = [this] {
            chosen = txtNota->text();
            unload();
        };
    }
    QString openForm() {
        show(vbModal);
        return chosen;
    }
};

TEST_F(Windows, AModalWindowIsDrivenByTheTestAndReturnsWhenClosed) {
    LifeWindow owner(QStringLiteral("frmOwner"), &log);
    owner.show();
    NoteDialog dlg(&log);
    dialogs->driveModal(QStringLiteral("frm_21_Note"), [](Form& f) {
        auto& d = dynamic_cast<NoteDialog&>(f);
        EXPECT_TRUE(d.showingModal());
        EXPECT_EQ(activeForm(), &d);
        uitest::focus(d.txtNota->editor());
        uitest::type(d.txtNota->editor(), QStringLiteral("nota di prova"));
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
    });
    log.clear();
    EXPECT_EQ(dlg.openForm().toStdString(), "nota di prova");
    EXPECT_FALSE(dlg.showingModal());
    EXPECT_EQ(logText(),
              "frm_21_Note.Load frmOwner.Deactivate frm_21_Note.Activate frm_21_Note.QueryUnload(1) frm_21_Note.Unload "
              "frmOwner.Activate");
    EXPECT_EQ(dialogs->modalForms(), QStringList{QStringLiteral("frm_21_Note")});
    owner.unload();
}

// A box left by a click whose LostFocus opens a modal window (a search):
// a window closed just before, whose deletion Qt defers, must outlive the
// loop that waits for the modal window, since the handler reads it after.
TEST_F(Windows, AWindowClosedBeforeAModalWindowOutlivesTheLoopThatWaitsForIt) {
    NoteDialog owner(&log);
    auto* other = new TextBox(owner.body());
    owner.body()->layout()->addWidget(other);
    QPointer<NoteDialog> gone;
    bool aliveAfterModal = false;
    QString captionRead;
    owner.txtNota->onLostFocus = [&] {
        NoteDialog search(&log);
        search.show(vbModal);
        aliveAfterModal = gone;
        if (gone) captionRead = gone->caption();
    };
    bool searched = false;
    dialogs->driveModal(QStringLiteral("frm_21_Note"), [&](Form& f) {
        searched = true;
        // The wait lets the loop run, as a modal window's loop does.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.unload();
    });
    uitest::showActive(&owner);
    uitest::focus(owner.txtNota->editor());
    auto* closed = new NoteDialog(&log);
    closed->setAttribute(Qt::WA_DeleteOnClose);
    closed->setCaption(QStringLiteral("chiusa"));
    closed->show();
    gone = closed;
    closed->unload();  // deleted later, once the code is back in the event loop
    QTest::mouseClick(other->editor(), Qt::LeftButton);
    EXPECT_TRUE(searched);
    EXPECT_TRUE(aliveAfterModal);
    EXPECT_EQ(captionRead.toStdString(), "chiusa");
    EXPECT_FALSE(NestedLoop::running());
    // Back in the event loop, the deletion goes ahead.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(gone);
    EXPECT_EQ(NestedLoop::held(), 0);
    owner.unload();
}

TEST_F(Windows, AModalWindowHiddenIsShownAgainModeless) {
    NoteDialog dlg(&log);
    dialogs->driveModal(QStringLiteral("frm_21_Note"), [](Form& f) { f.hide(); });
    dlg.show(vbModal);
    EXPECT_TRUE(dlg.loaded());
    EXPECT_FALSE(dlg.isVisible());
    dlg.show();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.isModal());
    dlg.unload();
}

TEST_F(Windows, UnexpectedOrUnclosedModalWindowsAreReported) {
    QStringList failures;
    auto scripted = std::make_shared<ScriptedDialogService>([&](const QString& m) { failures << m; });
    setDialogService(scripted);
    NoteDialog dlg(&log);
    dlg.show(vbModal);  // nothing scripted: reported, and it returns
    scripted->driveModal(QStringLiteral("frm_21_Note"), [](Form&) {});
    dlg.show(vbModal);  // the driver leaves it open: reported and hidden
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures.at(0).contains(QStringLiteral("unexpected modal window frm_21_Note")));
    EXPECT_TRUE(failures.at(1).contains(QStringLiteral("left open")));
    dlg.unload();
}

struct MainWindow : MdiForm {
    QStringList* log;
    explicit MainWindow(QStringList* l) : MdiForm(QStringLiteral("MDIFrm")), log(l) {
        onQueryUnload = [this](bool&, int mode) { *log << QStringLiteral("MDIFrm.QueryUnload(%1)").arg(mode); };
        onUnload = [this](bool&) { *log << QStringLiteral("MDIFrm.Unload"); };
        onActivate = [this] { *log << QStringLiteral("MDIFrm.Activate"); };
    }
};

TEST_F(Windows, ChildWindowsLiveInTheMainWindow) {
    MainWindow main(&log);
    LifeWindow a(QStringLiteral("frm_1_Indice"), &log);
    LifeWindow b(QStringLiteral("frm_4_GruppoModelliPratiche"), &log);
    a.setMdiChild(true);
    b.setMdiChild(true);
    main.show();
    a.show();
    b.show();
    EXPECT_EQ(main.area()->subWindowList().size(), 2);
    EXPECT_EQ(main.activeForm(), &b);
    EXPECT_EQ(activeForm(), &b);
    EXPECT_EQ(main.childForms(), (QList<Form*>{&a, &b}));
    a.moveTwips(0, 0, 6000, 4500);
    EXPECT_EQ(a.leftTwips(), 0);
    EXPECT_EQ(a.widthTwips(), 6000);
    log.clear();
    b.refuseQuery = true;
    EXPECT_FALSE(main.unload());
    EXPECT_EQ(logText(), "MDIFrm.QueryUnload(1) frm_1_Indice.QueryUnload(4) frm_4_GruppoModelliPratiche.QueryUnload(4)");
    EXPECT_TRUE(a.loaded());
    b.refuseQuery = false;
    log.clear();
    EXPECT_TRUE(main.unload());
    EXPECT_EQ(logText(),
              "MDIFrm.QueryUnload(1) frm_1_Indice.QueryUnload(4) frm_4_GruppoModelliPratiche.QueryUnload(4) "
              "frm_1_Indice.Unload frm_4_GruppoModelliPratiche.Unload MDIFrm.Unload");
    EXPECT_TRUE(forms().isEmpty());
}

// Closing a child brings back the one the user was working in before it, not
// another one opened earlier: a form window closed returns to its workbench.
TEST_F(Windows, ClosingAChildReturnsToTheOneActiveBeforeIt) {
    MainWindow main(&log);
    LifeWindow indice(QStringLiteral("frm_1_Indice"), &log);
    LifeWindow banco(QStringLiteral("frm_4_GruppoModelliPratiche"), &log);
    LifeWindow modulo(QStringLiteral("frm_11_ModuloS1"), &log);
    for (LifeWindow* w : {&indice, &banco, &modulo}) w->setMdiChild(true);
    uitest::showActive(&main);
    // The one in front, as the user sees it.
    auto davanti = [&main]() -> QWidget* {
        QMdiSubWindow* sw = main.area()->activeSubWindow();
        return sw ? sw->widget() : nullptr;
    };
    indice.show();
    banco.show();
    modulo.show();
    ASSERT_EQ(davanti(), &modulo);
    modulo.unload();
    QCoreApplication::processEvents();
    EXPECT_EQ(main.activeForm(), &banco);
    EXPECT_EQ(davanti(), &banco);
    banco.unload();
    QCoreApplication::processEvents();
    EXPECT_EQ(davanti(), &indice);
}

// A form window whose focused control went away (disabled, hidden) stays in
// front when the main window gets the activation back after a message box:
// the focus it gives back goes into that window, not to the first control
// of the workbench opened before it.
TEST_F(Windows, AChildInFrontStaysThereWhenTheActivationComesBack) {
    MainWindow main(&log);
    LifeWindow banco(QStringLiteral("frm_4_GruppoModelliPratiche"), &log);
    LifeWindow modulo(QStringLiteral("frm_36_ModuloI1"), &log);
    for (LifeWindow* w : {&banco, &modulo}) {
        w->setMdiChild(true);
        (new QVBoxLayout(w->body()))->addWidget(new TextBox(w->body()));
    }
    auto* salva = new CommandButton(modulo.body(), QStringLiteral("Salva dettaglio"));
    modulo.body()->layout()->addWidget(salva);
    uitest::showActive(&main);
    banco.show();
    modulo.show();
    QCoreApplication::processEvents();
    uitest::focus(salva);
    auto davanti = [&main]() -> QWidget* {
        QMdiSubWindow* sw = main.area()->activeSubWindow();
        return sw ? sw->widget() : nullptr;
    };
    ASSERT_EQ(davanti(), &modulo);
    for (TextBox* t : modulo.findChildren<TextBox*>()) t->setEnabled(false);
    salva->setEnabled(false);  // the saved detail's button: the focus leaves it
    QWidget box;
    uitest::showActive(&box);
    box.hide();
    uitest::showActive(&main);
    QCoreApplication::processEvents();
    EXPECT_EQ(davanti(), &modulo);
    EXPECT_EQ(main.activeForm(), &modulo);
}

// A form closed inside a maximised workbench leaves the workbench maximised.
TEST_F(Windows, TheChildThatComesBackAfterAMaximisedOneIsMaximised) {
    MainWindow main(&log);
    LifeWindow banco(QStringLiteral("frm_4_GruppoModelliPratiche"), &log);
    LifeWindow modulo(QStringLiteral("frm_11_ModuloS1"), &log);
    for (LifeWindow* w : {&banco, &modulo}) w->setMdiChild(true);
    uitest::showActive(&main);
    banco.show();
    banco.setWindowStateCode(vbMaximized);
    modulo.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(modulo.windowStateCode(), vbMaximized) << "a child opened over a maximised one is maximised";
    modulo.unload();
    QCoreApplication::processEvents();
    EXPECT_EQ(main.activeForm(), &banco);
    EXPECT_EQ(banco.windowStateCode(), vbMaximized);
}

// A child made smaller than its contents need grows back to them, also when
// a row of wrapped text changes how the column lays its rows out: the button
// under it keeps its height, and the main window's area scrolls.
TEST_F(Windows, AChildIsNeverSmallerThanItsContentsNeed) {
    MainWindow main(&log);
    uitest::showActive(&main);
    main.resize(700, 400);
    LifeWindow w(QStringLiteral("frm_4_GruppoModelliPratiche"), &log);
    w.setMdiChild(true);
    auto* colonna = new QVBoxLayout(w.body());
    auto* testo = new QLabel(QStringLiteral("Una riga di testo che va a capo quando la finestra e' stretta, "
                                           "come le avvertenze sotto gli elenchi."),
                             w.body());
    testo->setWordWrap(true);
    auto* elenco = new QWidget(w.body());
    elenco->setMinimumHeight(300);
    auto* pulsante = new QPushButton(QStringLiteral("Salva modifiche"), w.body());
    colonna->addWidget(testo);
    colonna->addWidget(elenco, 1);
    colonna->addWidget(pulsante);
    w.show();
    w.moveTwips(0, 0, 4000, 1500);
    QCoreApplication::processEvents();
    EXPECT_GE(pulsante->height(), pulsante->minimumSizeHint().height());
    EXPECT_GE(elenco->height(), 300);
    EXPECT_GE(testo->height(), testo->heightForWidth(testo->width()));
    EXPECT_GT(w.heightTwips(), 1500) << "the window grew";
    w.unload();
    main.unload();
}

// A child placed while it loads, before its frame in the main window exists,
// opens where it was placed, not where the main window would put a new child.
TEST_F(Windows, AChildPlacedWhileLoadingOpensThere) {
    MainWindow main(&log);
    main.show();
    main.resize(800, 600);
    LifeWindow primo(QStringLiteral("frm_4_GruppoModelliPratiche"), &log);
    primo.setMdiChild(true);
    primo.show();
    primo.moveTwips(0, 0, 6000, 4500);
    LifeWindow a(QStringLiteral("frm_11_ModuloS1"), &log);
    a.setMdiChild(true);
    a.load();
    a.moveTwips(0, 0, 1400 * 15, 900 * 15);
    a.show();
    EXPECT_EQ(a.leftTwips(), 0);
    EXPECT_EQ(a.topTwips(), 0);
    a.unload();
    primo.unload();
    main.unload();
}

TEST_F(Windows, TheHourglassProgramWideAndPerWindow) {
    LifeWindow a(QStringLiteral("frmA"), &log);
    setScreenMousePointer(vbHourglass);
    EXPECT_EQ(screenMousePointer(), vbHourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    setScreenMousePointer(vbHourglass);
    setScreenMousePointer(vbDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "one restore undoes repeated hourglasses";
    a.setMousePointer(vbHourglass);
    EXPECT_EQ(a.cursor().shape(), Qt::WaitCursor);
    a.setMousePointer(vbDefault);
    EXPECT_EQ(a.mousePointer(), vbDefault);
}

// Where windows open: a dialog the code did not move opens over the middle of
// the main window; one moved by the code opens there; one larger than the
// screen is made smaller with its frame on the screen; a child larger than
// the main window's area is made smaller, and the area scrolls to one whose
// contents need more.
TEST_F(Windows, DialogsOpenOverTheMainWindowAndOnTheScreen) {
    MainWindow main(&log);
    main.show();
    main.setGeometry(100, 80, 500, 400);
    const QRect libero = QGuiApplication::primaryScreen()->availableGeometry();

    LifeWindow dialogo(QStringLiteral("frm_81_Esportazione"), &log);
    dialogo.moveTwips(dialogo.leftTwips(), dialogo.topTwips(), 200 * 15, 100 * 15);  // sized, not moved
    dialogo.show();
    EXPECT_NEAR(dialogo.frameGeometry().center().x(), main.frameGeometry().center().x(), 20);
    EXPECT_NEAR(dialogo.frameGeometry().center().y(), main.frameGeometry().center().y(), 20);
    dialogo.unload();

    LifeWindow legenda(QStringLiteral("Frm_56_Legenda"), &log);
    legenda.moveTwips(700, 1500, 200 * 15, 100 * 15);
    legenda.show();
    EXPECT_NEAR(legenda.leftTwips(), 700, 15);
    EXPECT_NEAR(legenda.topTwips(), 1500, 15);
    legenda.unload();

    // A narrow window opens wide enough for its whole title.
    LifeWindow stretta(QStringLiteral("frm_150_Richiesta"), &log);
    stretta.setCaption(QStringLiteral("(150) Registro della Imprese - una didascalia lunga"));
    stretta.moveTwips(0, 0, 120 * 15, 100 * 15);
    stretta.show();
    QFont grassetto = QApplication::font(&stretta);
    grassetto.setBold(true);
    EXPECT_GT(stretta.width(), QFontMetrics(grassetto).horizontalAdvance(stretta.caption()));
    stretta.unload();

    // The same when the code has placed it before it opens: it keeps its place.
    LifeWindow piazzata(QStringLiteral("frm_150_Richiesta"), &log);
    piazzata.setCaption(stretta.caption());
    piazzata.moveTwips(300 * 15, 200 * 15, 120 * 15, 100 * 15);
    piazzata.show();
    EXPECT_GT(piazzata.width(), QFontMetrics(grassetto).horizontalAdvance(piazzata.caption()));
    EXPECT_NEAR(piazzata.leftTwips(), 300 * 15, 15);
    EXPECT_NEAR(piazzata.topTwips(), 200 * 15, 15);
    piazzata.unload();

    LifeWindow grande(QStringLiteral("frm_2_NuovaPratica"), &log);
    grande.moveTwips(-600, -600, (libero.width() + 300) * 15, (libero.height() + 300) * 15);
    grande.show();
    EXPECT_GE(grande.frameGeometry().left(), libero.left());
    EXPECT_GE(grande.frameGeometry().top(), libero.top()) << "the title bar stays on the screen";
    EXPECT_LE(grande.frameGeometry().width(), libero.width());
    EXPECT_LE(grande.frameGeometry().height(), libero.height());
    grande.unload();

    // Placed by the code near the right edge, it grows to its contents when
    // it opens and moves back so that its whole frame stays on the screen.
    LifeWindow cresciuta(QStringLiteral("Frm_63_GestioneFilePratica"), &log);
    auto* righe = new QVBoxLayout(cresciuta.body());
    auto* largo = new QWidget(cresciuta.body());
    largo->setMinimumSize(libero.width() / 2, libero.height() / 2);
    righe->addWidget(largo);
    cresciuta.moveTwips((libero.right() - 300) * 15, (libero.bottom() - 200) * 15, 200 * 15, 100 * 15);
    cresciuta.show();
    QCoreApplication::processEvents();
    EXPECT_GE(cresciuta.width(), libero.width() / 2);
    EXPECT_TRUE(libero.contains(cresciuta.frameGeometry()))
        << cresciuta.frameGeometry().x() << "," << cresciuta.frameGeometry().y() << " "
        << cresciuta.frameGeometry().width() << "x" << cresciuta.frameGeometry().height();
    cresciuta.unload();

    // A child larger than the area, whose contents need less, is made as
    // small as the area.
    LifeWindow figlio(QStringLiteral("frm_11_ModuloS1"), &log);
    figlio.setMdiChild(true);
    figlio.moveTwips(0, 0, 900 * 15, 700 * 15);
    figlio.show();
    QApplication::processEvents();
    const QSize area = main.area()->viewport()->size();
    EXPECT_LE(figlio.parentWidget()->width(), area.width());
    EXPECT_LE(figlio.parentWidget()->height(), area.height());
    EXPECT_EQ(main.area()->verticalScrollBar()->maximum(), 0);
    figlio.unload();

    // One whose contents need more than the area keeps their size, and the
    // area scrolls to it.
    LifeWindow pieno(QStringLiteral("frm_4_GruppoModelliPratiche"), &log);
    pieno.setMdiChild(true);
    auto* contenuto = new QWidget(pieno.body());
    contenuto->setMinimumSize(900, 700);
    (new QVBoxLayout(pieno.body()))->addWidget(contenuto);
    pieno.show();
    QApplication::processEvents();
    EXPECT_GE(contenuto->width(), 900);
    EXPECT_GE(contenuto->height(), 700);
    EXPECT_GT(main.area()->horizontalScrollBar()->maximum(), 0) << "the area scrolls to the child's right edge";
    EXPECT_GT(main.area()->verticalScrollBar()->maximum(), 0);
    pieno.unload();
    main.unload();
}

TEST_F(Windows, CaptionGeometryAndCentring) {
    LifeWindow a(QStringLiteral("frmA"), &log);
    a.setCaption(QStringLiteral("(11) Modulo S1 - Pratica: ABC"));
    a.show();
    a.moveTwips(1500, 2000, 8500, 7000);
    EXPECT_EQ(a.caption().toStdString(), "(11) Modulo S1 - Pratica: ABC");
    // Twips land on whole pixels (15 twips each).
    EXPECT_EQ(a.leftTwips(), 1500);
    EXPECT_NEAR(a.topTwips(), 2000, 15);
    EXPECT_NEAR(a.widthTwips(), 8500, 15);
    EXPECT_NEAR(a.heightTwips(), 7000, 15);
    a.centre();
    EXPECT_NEAR(a.leftTwips(), (screenWidthTwips() - 8500) / 2, 15);
    EXPECT_EQ(a.windowStateCode(), vbNormal);
    a.unload();
}

}  // namespace
