// Menus: shortcuts that only visible and enabled items answer, arrays of
// items grown at run time, pop-up menus, check marks.

#include "tests/support/UiTest.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>

using namespace ui;

namespace {

// A form whose menu items write their own name and "_Click" into log, so a test can compare the
// whole history of clicks as one string. The pointers are what addMenu and add return; nothing
// here deletes them.
struct MenuWindow : Form {
    QStringList log;
    Menu* mnuFile;
    Menu* mnuNuova;
    Menu* mnuElimina;
    Menu* mnuRete;
    Menu* mnuValidazione;
    // The name given here is the one the elements are looked up by, with the index added, as in
    // "mnuFunzioniRete(1)".
    MenuArray mnuFunzioniRete{QStringLiteral("mnuFunzioniRete")};
    Menu* mnuEsci;
    TextBox* txt;

    MenuWindow() : Form(QStringLiteral("MDIFrm")) {
        txt = new TextBox(body());
        (new QVBoxLayout(body()))->addWidget(txt);
        mnuFile = addMenu(QStringLiteral("mnuFile"), QStringLiteral("&Pratiche"));
        mnuNuova = mnuFile->add(QStringLiteral("mnuNuovaPratica"), QStringLiteral("Nuova..."), QKeySequence(Qt::CTRL | Qt::Key_N));
        mnuElimina = mnuFile->add(QStringLiteral("mnuEliminaPratica"), QStringLiteral("Elimina"), QKeySequence(Qt::Key_F6));
        mnuValidazione = mnuFile->add(QStringLiteral("mnuValidazione"), QStringLiteral("Validazione Immediata"),
                                      QKeySequence(Qt::CTRL | Qt::Key_F1));
        mnuFile->add(QStringLiteral("mnuFileSep1"), QStringLiteral("-"));
        mnuRete = mnuFile->add(QStringLiteral("mnuRete"), QStringLiteral("Rete"));
        // Element 0 exists from the start, as a separator in the Rete submenu that already carries
        // F7. Tests give it a real caption to turn it into an ordinary item, and elements loaded
        // later join the same submenu after it.
        mnuFunzioniRete.add(0, mnuRete->add(QStringLiteral("mnuFunzioniRete"), QStringLiteral("-"), QKeySequence(Qt::Key_F7)));
        mnuEsci = mnuFile->add(QStringLiteral("mnuEsci"), QStringLiteral("Esci"));
        // Each handler copies m, because the loop variable is gone by the time a click comes.
        for (Menu* m : {mnuNuova, mnuElimina, mnuValidazione, mnuEsci})
            m->onClick = [this, m] { log << m->name() + QStringLiteral("_Click"); };
        // One handler serves the whole array and receives the index, so an item loaded later, such
        // as 2, logs "mnuFunzioniRete_Click(2)" without being wired up itself.
        mnuFunzioniRete.handle(&Menu::onClick, [this](int i) { log << QStringLiteral("mnuFunzioniRete_Click(%1)").arg(i); });
    }
};

class Menus : public uitest::UiTest {
protected:
    // The order matters: the window has to be active before its text box can take the focus, and
    // Qt matches menu shortcuts against the active window.
    void SetUp() override {
        UiTest::SetUp();
        uitest::showActive(&w);
        uitest::focus(w.txt->editor());
    }
    // Sends only the first combination of the sequence, which is enough for the single-key
    // shortcuts used here. The key goes to the window and not to a widget, so shortcuts get their
    // chance before the focused box does. Pending events are then run, so that the log is complete
    // when it is checked.
    void press(QKeySequence keys) {
        const QKeyCombination k = keys[0];
        QTest::keyClick(w.windowHandle(), k.key(), k.keyboardModifiers());
        QCoreApplication::processEvents();
    }
    std::string log() const { return w.log.join(QLatin1Char(' ')).toStdString(); }
    MenuWindow w;
};

TEST_F(Menus, AShortcutAnswersOnlyWhileItsItemCanBeChosen) {
    press(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(log(), "mnuNuovaPratica_Click");
    w.log.clear();
    // The hidden F6 and the disabled Ctrl+N are both pressed before the one check of the log, so
    // an empty log answers for both states.
    w.mnuElimina->setVisible(false);
    press(QKeySequence(Qt::Key_F6));
    w.mnuNuova->setEnabled(false);
    press(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(log(), "") << "a hidden or disabled item does not answer its key";
    w.mnuElimina->setVisible(true);
    press(QKeySequence(Qt::Key_F6));
    EXPECT_EQ(log(), "mnuEliminaPratica_Click");
    EXPECT_EQ(w.mnuElimina->shortcut(), QKeySequence(Qt::Key_F6)) << "the item keeps its shortcut";
}

TEST_F(Menus, HidingAParentSilencesItsItems) {
    // The item starts as the separator "-", so it gets a real caption before its key is tried.
    w.mnuFunzioniRete(0).setCaption(QStringLiteral("Sincronizza"));
    press(QKeySequence(Qt::Key_F7));
    EXPECT_EQ(log(), "mnuFunzioniRete_Click(0)");
    w.log.clear();
    w.mnuRete->setVisible(false);
    press(QKeySequence(Qt::Key_F7));
    // The item itself was never hidden; its parent alone makes click() return false and leaves the
    // handler uncalled. Showing the parent again is enough to bring both back.
    EXPECT_FALSE(w.mnuFunzioniRete(0).click());
    EXPECT_EQ(log(), "");
    w.mnuRete->setVisible(true);
    EXPECT_TRUE(w.mnuFunzioniRete(0).click());
    EXPECT_EQ(log(), "mnuFunzioniRete_Click(0)");
}

TEST_F(Menus, ItemsAddedAtRunTimeFollowTheFirstInOrder) {
    EXPECT_TRUE(w.mnuFunzioniRete(0).action()->isSeparator()) << "the design item \"-\"";
    EXPECT_EQ(w.mnuFunzioniRete(0).caption(), "-");
    EXPECT_TRUE(w.mnuFunzioniRete(0).action()->text().isEmpty()) << "a separator shows no dash";
    w.mnuFunzioniRete(0).setCaption(QStringLiteral("Blocca"));
    // load creates the element at that index and returns it, so the caption can be set in the same
    // statement.
    w.mnuFunzioniRete.load(1)->setCaption(QStringLiteral("Sblocca"));
    w.mnuFunzioniRete.load(2)->setCaption(QStringLiteral("Stato"));
    QStringList shown;
    // Reads the texts from Qt's own submenu, so the check covers the order the user sees and not
    // only the indexes of the array.
    for (QAction* a : w.mnuRete->submenu()->actions()) shown << a->text();
    EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(), "Blocca|Sblocca|Stato");
    EXPECT_FALSE(w.mnuFunzioniRete(0).action()->isSeparator());
    w.mnuFunzioniRete(2).click();
    EXPECT_EQ(log(), "mnuFunzioniRete_Click(2)");
    EXPECT_EQ(w.control(QStringLiteral("mnuFunzioniRete(1)")), &w.mnuFunzioniRete(1));
    // Starts at 0, so an unload that raised nothing would fail the comparison with 362.
    long error = 0;
    try {
        // Element 0 was not made by load and cannot be unloaded: the call raises error 362 and the
        // item stays. Element 1 came from load and can go, which leaves two of the three actions,
        // those of 0 and 2.
        w.mnuFunzioniRete.unload(0);
    } catch (const vb::Errore& e) {
        error = e.number();
    }
    EXPECT_EQ(error, 362);
    w.mnuFunzioniRete.unload(1);
    EXPECT_EQ(w.mnuRete->submenu()->actions().size(), 2);
}

TEST_F(Menus, TheCheckMarkIsTheHandlersBusiness) {
    w.mnuValidazione->setChecked(true);
    // A checkable QAction flips its own mark when triggered, which would turn true into false
    // here. Both the item and its action must still say true afterwards, because the handler only
    // logs and does not touch the mark.
    w.mnuValidazione->action()->trigger();
    EXPECT_TRUE(w.mnuValidazione->checked());
    EXPECT_TRUE(w.mnuValidazione->action()->isChecked());
    EXPECT_EQ(log(), "mnuValidazione_Click");
}

TEST_F(Menus, APopupMenuRunsTheChosenItemBeforeReturning) {
    Menu* mnuSocio = w.addMenu(QStringLiteral("mnuSocio"), QStringLiteral("Socio"));
    // Hides the menu from the menu bar. Its items can still be chosen through popupMenu, unlike
    // those under the hidden parent in the test above.
    mnuSocio->setVisible(false);
    Menu* modifica = mnuSocio->add(QStringLiteral("mnuSocioModifica"), QStringLiteral("Modifica"));
    mnuSocio->add(QStringLiteral("mnuSocioElimina"), QStringLiteral("Elimina"));
    modifica->onClick = [this] { w.log << QStringLiteral("mnuSocioModifica_Click"); };
    // Answers are queued before the menus open and used in order: the first pop-up chooses this
    // item by name, the second chooses nothing and adds no log entry.
    dialogs->answerPopup(QStringLiteral("mnuSocioModifica"));
    dialogs->answerPopup(QString());
    w.popupMenu(*mnuSocio);
    // Marks the moment popupMenu has returned. A handler run later would put its entry behind
    // "after" and break the expected order.
    w.log << QStringLiteral("after");
    w.popupMenu(*mnuSocio);
    EXPECT_EQ(log(), "mnuSocioModifica_Click after");
    EXPECT_EQ(dialogs->popups(), (QStringList{QStringLiteral("mnuSocio"), QStringLiteral("mnuSocio")}));
}

}  // namespace

namespace {

// A main window and child windows that bind the same help keys.
struct Principale : MdiForm {
    QStringList* log;
    Menu* mnuGuida;
    // F1 is also bound by the child windows below, while F2 and Ctrl+A belong to this window
    // alone. That gives the tests both a contested key and uncontested ones.
    explicit Principale(QStringList* l) : MdiForm(QStringLiteral("MDIFrm")), log(l) {
        Menu* help = addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&?"));
        mnuGuida = help->add(QStringLiteral("mnuGuidaCompilazione"), QStringLiteral("Guida"), QKeySequence(Qt::Key_F1));
        mnuGuida->onClick = [this] { log->append(QStringLiteral("main F1")); };
        help->add(QStringLiteral("mnuManuale"), QStringLiteral("Manuale"), QKeySequence(Qt::Key_F2))->onClick = [this] {
            log->append(QStringLiteral("main F2"));
        };
        Menu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
        file->add(QStringLiteral("mnuApriU3X"), QStringLiteral("Importa"), QKeySequence(Qt::CTRL | Qt::Key_A))->onClick = [this] {
            log->append(QStringLiteral("main Ctrl+A"));
        };
    }
};

// A child window that binds F1 under the same menu and item names as the main window. It logs its
// own name with the key, so two open children can be told apart: "primo F1" or "secondo F1".
struct Banco : Form {
    QStringList* log;
    Menu* mnuGuida;
    TextBox* txt;
    Banco(const QString& nome, QStringList* l) : Form(nome), log(l) {
        setMdiChild(true);
        txt = new TextBox(body());
        (new QVBoxLayout(body()))->addWidget(txt);
        mnuGuida = addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&?"))
                       ->add(QStringLiteral("mnuGuidaCompilazione"), QStringLiteral("Guida"), QKeySequence(Qt::Key_F1));
        mnuGuida->onClick = [this] { log->append(name() + QStringLiteral(" F1")); };
    }
};

class TastiDellaFinestraAttiva : public uitest::UiTest {
protected:
    // Keys are sent to the main window even when a child should answer, so the choice between the
    // menus is left to the code under test.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(main.windowHandle(), key, modifiers);
        QCoreApplication::processEvents();
    }
    // Empties the log as it reads it, so each check sees only the keys pressed since the last one.
    // A key answered twice would read "secondo F1,main F1" and fail.
    std::string taken() {
        const std::string s = log.join(QLatin1Char(',')).toStdString();
        log.clear();
        return s;
    }
    // Declared before main, which keeps its address: members are destroyed in reverse order, so
    // the list outlives the window that writes to it.
    QStringList log;
    Principale main{&log};
};

TEST_F(TastiDellaFinestraAttiva, TheActiveChildsItemTakesTheKey) {
    uitest::showActive(&main);
    Banco primo(QStringLiteral("primo"), &log), secondo(QStringLiteral("secondo"), &log);
    primo.show();
    secondo.show();
    uitest::focus(secondo.txt->editor());
    press(Qt::Key_F1);
    EXPECT_EQ(taken(), "secondo F1") << "one binding: the active child's";
    press(Qt::Key_F2);
    EXPECT_EQ(taken(), "main F2") << "a key no child binds stays the main window's";
    secondo.mnuGuida->setEnabled(false);
    press(Qt::Key_F1);
    EXPECT_EQ(taken(), "main F1") << "a child item that cannot be chosen leaves the key";
    secondo.mnuGuida->setEnabled(true);
    secondo.unload();
    // Lets work queued by the closing finish before the focus moves to the remaining child.
    QCoreApplication::processEvents();
    uitest::focus(primo.txt->editor());
    press(Qt::Key_F1);
    EXPECT_EQ(taken(), "primo F1");
    primo.unload();
    QCoreApplication::processEvents();
    press(Qt::Key_F1);
    EXPECT_EQ(taken(), "main F1");
    main.unload();
}

// Ctrl+A in a box being typed in selects its text, even through a key filter
// that keeps only characters; elsewhere it stays the main window's item.
TEST_F(TastiDellaFinestraAttiva, SelectAllInABoxIsTheBoxsOwn) {
    uitest::showActive(&main);
    auto banco = std::make_unique<Banco>(QStringLiteral("banco"), &log);
    banco->show();
    // Ctrl+A reaches a key handler as character 1, which is below 32 and not the backspace code 8,
    // so this filter sets it to 0. The selection must work all the same.
    banco->txt->onKeyPress = [](int& k) {
        if (k < 32 && k != vbKeyBack) k = 0;
    };
    banco->txt->setText(QStringLiteral("ROSSI"));
    // Puts the caret behind the five letters, so the full selection found below is the work of the
    // key.
    banco->txt->setSelStart(5);
    uitest::focus(banco->txt->editor());
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(banco->txt->selText().toStdString(), "ROSSI");
    EXPECT_EQ(taken(), "");
    // With the child gone no box is being typed in, and the same key now falls to the main
    // window's item.
    banco.reset();
    QCoreApplication::processEvents();
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(taken(), "main Ctrl+A");
    main.unload();
}

}  // namespace
