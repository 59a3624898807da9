// Key filters (KeyPress by reference, KeyDown codes, the window's key
// preview) and the focus events (Validate with cancel, LostFocus, GotFocus).

#include "tests/support/UiTest.h"

#include <QClipboard>
#include <QTest>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/ui/TabOrder.h"

using namespace ui;

namespace {

// Window shared by the key tests: a text box above an option button. The handlers a test installs
// write to log, so a test can compare both which ones ran and in what order.
struct KeyWindow : Form {
    QStringList log;
    TextBox* txt;
    OptionButton* opt;

    KeyWindow() : Form(QStringLiteral("frmTasti")) {
        auto* lay = new QVBoxLayout(body());
        txt = new TextBox(body());
        txt->setName(QStringLiteral("txt"));
        opt = new OptionButton(body(), QStringLiteral("Sì"));
        opt->setName(QStringLiteral("opt"));
        lay->addWidget(txt);
        lay->addWidget(opt);
    }
};

// Keys to send to the text box: plain characters, or one special key.
struct Keys {
    // Typed as plain characters, but only while key keeps its default; once key is set the test
    // sends that one key and does not look at this string.
    QString typed;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct KeyCase {
    // Becomes the last part of the generated test's name, so it must be unique in the table and
    // hold only letters, digits and underscores.
    const char* name;
    // Installs the handlers. It runs after the text and caret are set and before the box gets the
    // focus, so a case may still move the caret or fill the clipboard here.
    std::function<void(KeyWindow&)> arrange;
    QString before;  // the box's text before the keys, caret at the end
    Keys keys;
    QString after;
    // Empty means the log is not compared, not that it must be empty. A case that wants to show a
    // handler did not run has to show it through the text in after.
    QStringList log;  // what the handlers noted, when the case checks it
};

// GoogleTest finds this overload by argument lookup and prints the case's name when one fails,
// instead of a dump of the struct's bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyFilters : public uitest::UiTest, public ::testing::WithParamInterface<KeyCase> {};

// Runs one row of the table: set the text, install the handlers, focus the editor, send the keys,
// then compare the text and, if the row lists one, the log.
TEST_P(KeyFilters, DropReplaceOrPassTheKey) {
    KeyWindow w;
    uitest::showActive(&w);
    const KeyCase& c = GetParam();
    w.txt->setText(c.before);
    // The caret goes to the end so that Backspace has a character to remove and a paste lands
    // after the text: "9" with "12" pasted gives "912".
    w.txt->setSelStart(static_cast<int>(c.before.size()));
    // Must follow the caret line above: the Delete case puts the caret back to 0 here, and the
    // other order would undo that.
    c.arrange(w);
    // The keys go to the editor inside the box, which is the widget that takes them, not to the
    // box around it.
    uitest::focus(w.txt->editor());
    if (c.keys.key != Qt::Key_unknown)
        QTest::keyClick(w.txt->editor(), c.keys.key, c.keys.modifiers);
    else
        uitest::type(w.txt->editor(), c.keys.typed);
    // Compared as std::string so that a failure prints readable text.
    EXPECT_EQ(w.txt->text().toStdString(), c.after.toStdString());
    if (!c.log.isEmpty()) {
        EXPECT_EQ(w.log.join(QLatin1Char(' ')).toStdString(), c.log.join(QLatin1Char(' ')).toStdString());
    }
}

// Setting the code to 0 drops the key. Backspace also arrives as a KeyPress code, so it has to be
// let through by name; every other control code is dropped along with the letters. "a1b2" leaves
// "12".
void digitsOnly(KeyWindow& w) {
    w.txt->onKeyPress = [](int& k) {
        if (!(k >= '0' && k <= '9') && k != vbKeyBack) k = 0;
    };
}
// Changing the code replaces the character: 'a' is 97, less 32 is 65, 'A'. Only the plain letters
// a to z are changed; an accented letter passes as it is.
void upperCase(KeyWindow& w) {
    w.txt->onKeyPress = [](int& k) {
        if (k >= 'a' && k <= 'z') k -= 32;
    };
}
// Puts into slot a handler that logs the code and then runs then, if there is one. The log
// therefore holds the code as it arrived, even when then changes or drops it. The window is
// captured by reference and must outlive the handler; who and then are copied. Whatever handler
// slot held before is replaced.
void notePresses(KeyWindow& w, const QString& who, std::function<void(int&)>& slot, std::function<void(int&)> then = {}) {
    slot = [&w, who, then](int& k) {
        w.log << who + QStringLiteral(".KeyPress(") + QString::number(k) + QLatin1Char(')');
        if (then) then(k);
    };
}

// Each row gives the name, the handlers, the text before, the keys, the text after and the
// expected log. A row that starts its keys with {} types no characters and sends the special key
// that follows.
const KeyCase kKeyCases[] = {
    {"FilterDropsCharacters", digitsOnly, {}, {QStringLiteral("a1b2")}, QStringLiteral("12"), {}},
    {"FilterReplacesCharacters", upperCase, {}, {QStringLiteral("abc")}, QStringLiteral("ABC"), {}},
    {"ReplacementIsAWindows1252Code",
     [](KeyWindow& w) {
         // The code written back is read as Windows-1252, not as Unicode: 0xE8 is è in both, but
         // 0x80 is € only in Windows-1252. Typing "eE" covers one of each.
         w.txt->onKeyPress = [](int& k) {
             if (k == 'e') k = 0xE8;
             if (k == 'E') k = 0x80;
         };
     },
     {},
     {QStringLiteral("eE")},
     QStringLiteral("è€"),
     {}},
    {"EuroArrivesAs128", [](KeyWindow& w) { notePresses(w, QStringLiteral("txt"), w.txt->onKeyPress); }, {},
     {QStringLiteral("€")}, QStringLiteral("€"), {"txt.KeyPress(128)"}},
    {"BackspacePassesTheFilter", digitsOnly, QStringLiteral("ab"), {{}, Qt::Key_Backspace}, QStringLiteral("a"), {}},
    {"BackspaceDroppedToo",
     [](KeyWindow& w) {
         // The counterpart of the case above: Backspace comes through KeyPress like a character,
         // and zeroing its code leaves "ab" whole.
         w.txt->onKeyPress = [](int& k) {
             if (k == vbKeyBack) k = 0;
         };
     },
     QStringLiteral("ab"),
     {{}, Qt::Key_Backspace},
     QStringLiteral("ab"),
     {}},
    {"KeyDownDropsDelete",
     [](KeyWindow& w) {
         // Delete removes what follows the caret. With the caret left at the end there would be
         // nothing to remove, and the text would stay "ab" even if the handler had no effect.
         w.txt->setSelStart(0);
         // KeyDown takes key codes rather than characters, and the same rule holds: a code set to
         // 0 keeps the key from the editor.
         w.txt->onKeyDown = [](int& code, int) {
             if (code == vbKeyDelete) code = 0;
         };
     },
     QStringLiteral("ab"),
     {{}, Qt::Key_Delete},
     QStringLiteral("ab"),
     {}},
    {"KeyDownCodesAndShift",
     [](KeyWindow& w) {
         // QTest presses Ctrl itself before the key it modifies, so two KeyDown events are
         // expected: 17 for Ctrl, then 123 for F12. The shift argument is 2, the Ctrl bit, in
         // both.
         w.txt->onKeyDown = [&w](int& code, int shift) { w.log << QStringLiteral("KeyDown(%1,%2)").arg(code).arg(shift); };
     },
     {},
     {{}, Qt::Key_F12, Qt::ControlModifier},
     {},
     {"KeyDown(17,2)", "KeyDown(123,2)"}},
    {"CtrlLetterIsAControlCode",
     [](KeyWindow& w) {
         // Ctrl with a letter arrives as the letter's place in the alphabet, so Ctrl+B is 2. It is
         // logged before the second handler sets it to 0, which is why the log shows 2 although
         // the key was dropped.
         notePresses(w, QStringLiteral("txt"), w.txt->onKeyPress, [](int& k) {
             if (k < 32 && k != vbKeyBack) k = 0;
         });
     },
     QStringLiteral("a"),
     {{}, Qt::Key_B, Qt::ControlModifier},
     QStringLiteral("a"),
     {"txt.KeyPress(2)"}},
    {"PasteIsTypedThroughTheFilter",
     [](KeyWindow& w) {
         // The clipboard is shared by the whole process, so the case fills it itself. The pasted
         // "a1b2" passes the filter one character at a time, and "12" is added to the "9" already
         // there.
         QGuiApplication::clipboard()->setText(QStringLiteral("a1b2"));
         digitsOnly(w);
     },
     QStringLiteral("9"),
     {{}, Qt::Key_V, Qt::ControlModifier},
     QStringLiteral("912"),
     {}},
    {"PreviewRunsFirstAndCanDrop",
     [](KeyWindow& w) {
         // With the preview on, the window's handler sees each key before the control's. For "xp"
         // the x (120) is logged by both; the p (112) is zeroed by the window, so the box logs
         // nothing for it.
         w.setKeyPreview(true);
         notePresses(w, QStringLiteral("Form"), w.onKeyPress, [](int& k) {
             if (k == 'p') k = 0;
         });
         notePresses(w, QStringLiteral("txt"), w.txt->onKeyPress);
     },
     {},
     {QStringLiteral("xp")},
     QStringLiteral("x"),
     {"Form.KeyPress(120)", "txt.KeyPress(120)", "Form.KeyPress(112)"}},
    {"PreviewReplacementReachesTheControl",
     [](KeyWindow& w) {
         w.setKeyPreview(true);
         // The window changes q (113) to Q (81) before the box's handler runs, so the box logs 81
         // and shows "Q".
         w.onKeyPress = [](int& k) {
             if (k >= 'a' && k <= 'z') k -= 32;
         };
         notePresses(w, QStringLiteral("txt"), w.txt->onKeyPress);
     },
     {},
     {QStringLiteral("q")},
     QStringLiteral("Q"),
     {"txt.KeyPress(81)"}},
    {"NoPreviewWithoutKeyPreview",
     [](KeyWindow& w) {
         // Both handlers would drop any key they were given. The q that still appears in the box
         // proves that neither was asked, since key preview was not turned on.
         w.onKeyPress = [](int& k) { k = 0; };
         w.onKeyDown = [](int& k, int) { k = 0; };
     },
     {},
     {QStringLiteral("q")},
     QStringLiteral("q"),
     {}},
};

// The lambda names each test after its row, so a failing case can be told, and run alone, by name
// rather than by its index.
INSTANTIATE_TEST_SUITE_P(Keys, KeyFilters, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The editor's own keys (select all, copy, cut, undo, paste) work in a box
// whose key filter drops every code but its characters, and in an editable
// list, whose paste is typed through its filter too.
class EditingKeys : public uitest::UiTest {};

// The steps build on one another: the copy and the cut need the selection made by Ctrl+A, and the
// undo needs the cut. The order cannot be changed without setting the box up again.
TEST_F(EditingKeys, WorkThroughAFilterThatKeepsOnlyCharacters) {
    KeyWindow w;
    uitest::showActive(&w);
    // This filter drops control codes too, such as the 1 that Ctrl+A stands for, so the test fails
    // if the editing keys are made to depend on what the filter lets through.
    digitsOnly(w);
    w.txt->setText(QStringLiteral("123"));
    uitest::focus(w.txt->editor());
    QTest::keyClick(w.txt->editor(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.txt->selText().toStdString(), "123");
    QTest::keyClick(w.txt->editor(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "123");
    QTest::keyClick(w.txt->editor(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(w.txt->text().toStdString(), "");
    QTest::keyClick(w.txt->editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.txt->text().toStdString(), "123");
}

// Checks that an editable list sends pasted text through KeyPress as a text box does, and that a
// handler can turn one key into two characters.
TEST_F(EditingKeys, AListsBoxTakesAPasteThroughItsFilter) {
    Form w(QStringLiteral("frmLista"));
    auto* lista = new ComboBox(w.body(), vbComboDropDown);
    (new QVBoxLayout(w.body()))->addWidget(lista);
    // The code can carry one character only, so è (0xE8) becomes 'E' and the apostrophe is handed
    // to typeAfterKey, to be typed once this key is done. "rossi_mario è" comes out as "ROSSIMARIO
    // E'": letters raised, the underscore dropped, the last letter split in two.
    lista->onKeyPress = [](int& k) {
        if (k >= 'a' && k <= 'z') k -= 32;
        if (k == '_') k = 0;
        if (k == 0xE8) {
            k = 'E';
            TextBox::typeAfterKey(k, QStringLiteral("'"));
        }
    };
    uitest::showActive(&w);
    uitest::focus(lista);
    QGuiApplication::clipboard()->setText(QStringLiteral("rossi_mario è"));
    // Focusing the list may put the focus on a widget inside it, so the key goes to whichever
    // widget holds the focus now.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(lista->text().toStdString(), "ROSSIMARIO E'");
    uitest::type(QApplication::focusWidget(), QStringLiteral(" è"));
    EXPECT_EQ(lista->text().toStdString(), "ROSSIMARIO E' E'") << "a typed key's sign is typed after it too";
}

class KeysOnButtons : public uitest::UiTest {};

// The handler clears the option but does not zero the code, so the key still goes on to the
// option. On the first Space the option was set when the key came down, and it must stay cleared
// without a click. On the second it was already clear, so the same handler changes nothing and
// Space chooses it, with one click.
TEST_F(KeysOnButtons, SpaceThatClearsAnOptionInKeyDownLeavesItCleared) {
    KeyWindow w;
    uitest::showActive(&w);
    w.opt->setValue(true);
    int clicks = 0;
    w.opt->onClick = [&clicks] { ++clicks; };
    w.opt->onKeyDown = [&w](int& code, int) {
        if (code == vbKeyDelete || code == vbKeySpace) w.opt->setValue(false);
    };
    uitest::focus(w.opt);
    QTest::keyClick(w.opt, Qt::Key_Space);
    EXPECT_FALSE(w.opt->value());
    EXPECT_EQ(clicks, 0);
    QTest::keyClick(w.opt, Qt::Key_Space);
    EXPECT_TRUE(w.opt->value()) << "Space on an option not chosen chooses it, as on Windows";
    EXPECT_EQ(clicks, 1);
}

// The plain case to set beside the one above: with no KeyDown handler, one Space chooses the
// option and raises exactly one click.
TEST_F(KeysOnButtons, SpaceWithoutAHandlerChoosesTheOption) {
    KeyWindow w;
    uitest::showActive(&w);
    int clicks = 0;
    w.opt->onClick = [&clicks] { ++clicks; };
    uitest::focus(w.opt);
    QTest::keyClick(w.opt, Qt::Key_Space);
    EXPECT_TRUE(w.opt->value());
    EXPECT_EQ(clicks, 1);
}

// Enter on the main keys and on the keypad both give KeyPress 13, and Space gives 32. The joined
// log fixes two things at once: KeyPress comes before Click, and each key clicks once, not once
// for the press and again for the release.
TEST_F(KeysOnButtons, EnterOrSpaceOnTheFocusedButtonClicksIt) {
    Form w(QStringLiteral("frm_21_Note"));
    auto* cmdOk = new CommandButton(w.body(), QStringLiteral("&Ok"));
    (new QVBoxLayout(w.body()))->addWidget(cmdOk);
    QStringList log;
    cmdOk->onKeyPress = [&](int& k) { log << QStringLiteral("KeyPress(%1)").arg(k); };
    cmdOk->onClick = [&] { log << QStringLiteral("Click"); };
    uitest::showActive(&w);
    uitest::focus(cmdOk);
    QTest::keyClick(cmdOk, Qt::Key_Return);
    QTest::keyClick(cmdOk, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(cmdOk, Qt::Key_Space);
    EXPECT_EQ(log.join(QLatin1Char(' ')).toStdString(), "KeyPress(13) Click KeyPress(13) Click KeyPress(32) Click");
}

// A dialog's keys as on a desktop: Enter in a box presses the default
// button, Esc the cancel button; a focused button keeps its own Enter.
TEST_F(KeysOnButtons, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    KeyWindow w;
    auto* cmdOk = new CommandButton(w.body(), QStringLiteral("&Ok"));
    auto* cmdAnnulla = new CommandButton(w.body(), QStringLiteral("&Annulla"));
    w.body()->layout()->addWidget(cmdOk);
    w.body()->layout()->addWidget(cmdAnnulla);
    cmdOk->setDefault(true);
    cmdAnnulla->setCancel(true);
    QStringList log;
    cmdOk->onClick = [&] { log << QStringLiteral("Ok"); };
    cmdAnnulla->onClick = [&] { log << QStringLiteral("Annulla"); };
    // Leaves the cancel argument alone, so the window is free to close when the question is asked.
    w.onQueryUnload = [&](bool&, int) { log << QStringLiteral("QueryUnload"); };
    uitest::showActive(&w);
    uitest::focus(w.txt);
    QTest::keyClick(w.txt->editor(), Qt::Key_Return);
    QTest::keyClick(w.txt->editor(), Qt::Key_Escape);
    // Annulla now has the focus, so Enter must press it and not the default button. That is the
    // second "Annulla" in the log.
    uitest::focus(cmdAnnulla);
    QTest::keyClick(cmdAnnulla, Qt::Key_Return);
    // Neither while hidden or disabled: Esc then closes the window.
    cmdOk->setEnabled(false);
    cmdAnnulla->setVisible(false);
    // The button just hidden held the focus, so it is put back in the box before the next keys are
    // sent.
    uitest::focus(w.txt);
    QTest::keyClick(w.txt->editor(), Qt::Key_Return);
    // Compared before Esc is sent, to show that Enter did nothing at all while the default button
    // was disabled.
    EXPECT_EQ(log.join(QLatin1Char(' ')).toStdString(), "Ok Annulla Annulla");
    QTest::keyClick(w.txt->editor(), Qt::Key_Escape);
    EXPECT_EQ(log.join(QLatin1Char(' ')).toStdString(), "Ok Annulla Annulla QueryUnload");
    // Unloading does not destroy the object, which lives on the stack here, so it can still be
    // asked for its state.
    EXPECT_FALSE(w.loaded());
}

// Esc closes a window as its close box does: the same question, which may
// keep it open; never the main window.
TEST_F(KeysOnButtons, EscClosesAWindowThroughItsCloseBoxsQuestion) {
    KeyWindow w;
    QList<int> modi;
    // The handler's answer, read afresh at each question: the first Esc is refused and the window
    // stays, the second is allowed and it unloads.
    bool tieni = true;
    w.onQueryUnload = [&](bool& cancel, int modo) {
        modi << modo;
        cancel = tieni;
    };
    // A box whose key filter drops what is no character: Esc is still the window's.
    w.txt->onKeyPress = [](int& k) {
        if (k < 32) k = 0;
    };
    uitest::showActive(&w);
    uitest::focus(w.txt);
    QTest::keyClick(w.txt->editor(), Qt::Key_Escape);
    EXPECT_TRUE(w.loaded() && w.isVisible()) << "the question kept it open";
    tieni = false;
    QTest::keyClick(w.txt->editor(), Qt::Key_Escape);
    EXPECT_FALSE(w.loaded());
    // Both questions carry the mode of the close box, so a handler cannot tell Esc from it. The
    // extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(modi, (QList<int>{vbFormControlMenu, vbFormControlMenu}));

    MdiForm principale(QStringLiteral("MDIFrm"));
    auto* casella = new TextBox(principale.body());
    // Hidden so that no control can take the focus, and Esc reaches the main window itself.
    casella->setVisible(false);
    uitest::showActive(&principale);
    QTest::keyClick(&principale, Qt::Key_Escape);
    EXPECT_TRUE(principale.loaded());
    principale.unload();
}

// A window's own way out: Esc and the close box press it; Esc that reaches
// the main window with no control focused is the child window's in front.
TEST_F(KeysOnButtons, EscAndTheCloseBoxPressTheWindowsOwnWayOut) {
    // Declared before the child, so it is destroyed after it when the test ends.
    MdiForm principale(QStringLiteral("MDIFrm"));
    uitest::showActive(&principale);
    Form w(QStringLiteral("frmFiglia"));
    w.setMdiChild(true);
    auto* lay = new QVBoxLayout(w.body());
    auto* casella = new TextBox(w.body());
    auto* chiudi = new CommandButton(w.body(), QStringLiteral("&Chiudi"));
    auto* salva = new CommandButton(w.body(), QStringLiteral("&Salva"));
    lay->addWidget(casella);
    lay->addWidget(salva);
    lay->addWidget(chiudi);
    int premuto = 0;
    // Whether a press of the button really closes the window. While it is false the test can count
    // presses and see that the press alone does not unload anything.
    bool esci = false;
    chiudi->onClick = [&] {
        ++premuto;
        if (esci) w.unload();
    };
    // The button disables itself when clicked, and so cannot keep the focus it had. That is how
    // the test gets to a window with no control focused.
    salva->onClick = [&] { salva->setEnabled(false); };
    w.setCloseButton(chiudi);
    w.show();
    uitest::focus(casella);
    QTest::keyClick(casella->editor(), Qt::Key_Escape);
    EXPECT_EQ(premuto, 1) << "Esc presses it";
    EXPECT_TRUE(w.loaded());
    // The close box goes to the button as well: the count rises to 2, and since esci is still
    // false the window stays loaded.
    w.close();
    EXPECT_EQ(premuto, 2) << "so does the close box";
    EXPECT_TRUE(w.loaded()) << "and the window stays unless the button closes it";
    uitest::focus(salva);
    QTest::keyClick(salva, Qt::Key_Space);
    ASSERT_FALSE(salva->isEnabled());
    // With no control focused the key goes to the main window.
    esci = true;
    // Sent to the main window, the key still presses the child's button, a third time, and with
    // esci now true that press unloads the child.
    QTest::keyClick(&principale, Qt::Key_Escape);
    EXPECT_EQ(premuto, 3) << "Esc after the focused button went grey";
    EXPECT_FALSE(w.loaded());
    esci = false;
    principale.unload();
}

// Three text boxes and a button whose handlers write every event to one log, so a test can compare
// the whole order as a single string. The button logs its GotFocus and Click but has no handler
// for losing the focus.
struct FocusWindow : Form {
    QStringList log;
    // Filled with the indexes 0, 2 and 3. The gap at 1 makes sure that handlers are given the
    // control's own index and not its position.
    ControlArray<TextBox> txt{QStringLiteral("txt")};
    CommandButton* cmd;
    // The answer of every box's Validate handler; true keeps the focus where it is.
    bool refuse = false;
    // The control the window calls active while LostFocus runs, or an empty string if there is
    // none.
    QString activeDuringLostFocus;

    FocusWindow() : Form(QStringLiteral("frmFuoco")) {
        auto* lay = new QVBoxLayout(body());
        for (int i : {0, 2, 3}) lay->addWidget(txt.add(i, new TextBox(body())));
        cmd = new CommandButton(body(), QStringLiteral("&Salva"));
        cmd->setName(QStringLiteral("cmdSalva"));
        lay->addWidget(cmd);
        // One handler serves the whole array: the index comes first, then the event's own
        // arguments, such as the cancel of Validate below.
        txt.handle(&TextBox::onGotFocus, [this](int i) { log << QStringLiteral("txt(%1).GotFocus").arg(i); });
        txt.handle(&TextBox::onLostFocus, [this](int i) {
            log << QStringLiteral("txt(%1).LostFocus").arg(i);
            activeDuringLostFocus = activeControl() ? activeControl()->displayName() : QString();
        });
        txt.handle(&TextBox::onValidate, [this](int i, bool& cancel) {
            log << QStringLiteral("txt(%1).Validate").arg(i);
            cancel = refuse;
        });
        cmd->onClick = [this] { log << QStringLiteral("cmdSalva.Click"); };
        cmd->onGotFocus = [this] { log << QStringLiteral("cmdSalva.GotFocus"); };
    }
};

class FocusEvents : public uitest::UiTest {
protected:
    // Each test starts with the focus in txt(0) and an empty log. The clear comes last because
    // showing the window and focusing the box raise a GotFocus of their own.
    void SetUp() override {
        UiTest::SetUp();
        uitest::showActive(&w);
        uitest::focus(&w.txt(0));
        w.log.clear();
    }
    std::string log() const { return w.log.join(QLatin1Char(' ')).toStdString(); }
    FocusWindow w;
};

// While txt(0) handles LostFocus the window already names txt(2) as its active control, though
// txt(2) has not yet had its GotFocus. Code in a LostFocus handler can rely on this to see where
// the focus went.
TEST_F(FocusEvents, ValidateThenLostFocusThenGotFocus) {
    uitest::focus(&w.txt(2));
    EXPECT_EQ(log(), "txt(0).Validate txt(0).LostFocus txt(2).GotFocus");
    EXPECT_EQ(w.activeDuringLostFocus.toStdString(), "txt(2)") << "the control that now has the focus";
    EXPECT_EQ(w.activeControl(), &w.txt(2));
}

// A refusal stops the chain after Validate: no LostFocus, no GotFocus. The second half shows that
// nothing of it lingers, as the next move, once allowed, raises the full sequence.
TEST_F(FocusEvents, CancelKeepsTheFocus) {
    w.refuse = true;
    uitest::focus(&w.txt(2));
    EXPECT_EQ(log(), "txt(0).Validate");
    EXPECT_TRUE(w.txt(0).hasFocus());
    EXPECT_EQ(w.activeControl(), &w.txt(0));
    w.refuse = false;
    w.log.clear();
    uitest::focus(&w.txt(3));
    EXPECT_EQ(log(), "txt(0).Validate txt(0).LostFocus txt(3).GotFocus");
}

// The press of the mouse is what moves the focus. When Validate refuses the move the release must
// not click either, or the button would act on a field that was just rejected.
TEST_F(FocusEvents, CancelVoidsTheClickThatMovedTheFocus) {
    w.refuse = true;
    QTest::mouseClick(w.cmd, Qt::LeftButton);
    EXPECT_EQ(log(), "txt(0).Validate");
    EXPECT_TRUE(w.txt(0).hasFocus());
    w.refuse = false;
    w.log.clear();
    QTest::mouseClick(w.cmd, Qt::LeftButton);
    EXPECT_EQ(log(), "txt(0).Validate txt(0).LostFocus cmdSalva.GotFocus cmdSalva.Click");
}

TEST_F(FocusEvents, AnAccessKeyMovesTheFocusToTheButtonAndClicksAtOnce) {
    // Replaces the handler the array gave this box, so it logs the event itself. Validate is still
    // the array's and still obeys refuse.
    w.txt(0).onLostFocus = [this] {
        w.log << QStringLiteral("txt(0).LostFocus");
        w.txt(0).setText(w.txt(0).text().toUpper());
    };
    QString seen;
    w.cmd->onClick = [&] {
        w.log << QStringLiteral("cmdSalva.Click");
        // Read inside the click, so it shows whether LostFocus had already run: "rossi" if the
        // click came first, "ROSSI" if the box was left first.
        seen = w.txt(0).text();
    };
    uitest::type(w.txt(0).editor(), QStringLiteral("rossi"));
    w.log.clear();
    w.refuse = true;
    QTest::keyClick(w.txt(0).editor(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(log(), "txt(0).Validate") << "a cancel keeps the focus and voids the click";
    w.refuse = false;
    w.log.clear();
    QTest::keyClick(w.txt(0).editor(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(log(), "txt(0).Validate txt(0).LostFocus cmdSalva.GotFocus cmdSalva.Click");
    EXPECT_EQ(seen.toStdString(), "ROSSI") << "the field left was settled before the click";
    EXPECT_TRUE(w.cmd->hasFocus());
    auto* chk = new CheckBox(w.body(), QStringLiteral("So&cio"));
    w.body()->layout()->addWidget(chk);
    // A control added to a window already on screen is not visible at once, and it has to be
    // before its access key is tried.
    chk->show();
    chk->onClick = [&] { w.log << QStringLiteral("chk.Click"); };
    w.log.clear();
    QTest::keyClick(w.cmd, Qt::Key_C, Qt::AltModifier);
    // The button being left has no handlers for that, so the check box's click is the whole log.
    EXPECT_EQ(log(), "chk.Click");
    EXPECT_EQ(chk->value(), vbChecked);
}

// Alt with a letter that no control takes types nothing in the box that has
// the focus, a key of the window system as a keyboard sends it.
TEST_F(FocusEvents, AnAltLetterTypesNothingInABox) {
    uitest::type(w.txt(0).editor(), QStringLiteral("rossi"));
    // Sent to the native window and not to the editor, so the key takes the route of a real one,
    // shortcuts included, before it gets to the box.
    QTest::keyClick(w.windowHandle(), Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(w.txt(0).text().toStdString(), "rossi");
    QTest::keyClick(w.windowHandle(), Qt::Key_A);
    EXPECT_EQ(w.txt(0).text().toStdString(), "rossia") << "a plain letter still types";
}

// The setting belongs to the control the focus goes to, not to the one it leaves: the Validate
// handler of txt(0) is passed over because txt(2) asks for none. LostFocus still runs.
TEST_F(FocusEvents, NoValidateTowardsAControlThatCausesNone) {
    w.txt(2).setCausesValidation(false);
    uitest::focus(&w.txt(2));
    EXPECT_EQ(log(), "txt(0).LostFocus txt(2).GotFocus");
}

// The focus is taken back while the move is still being reported, so txt(2) gets no GotFocus, and
// the box that reclaimed it gets one instead.
TEST_F(FocusEvents, LostFocusMayGiveTheFocusBack) {
    w.txt(0).onLostFocus = [this] {
        w.log << QStringLiteral("txt(0).LostFocus");
        w.txt(0).setFocus();
    };
    uitest::focus(&w.txt(2));
    EXPECT_EQ(log(), "txt(0).Validate txt(0).LostFocus txt(0).GotFocus");
    EXPECT_TRUE(w.txt(0).hasFocus());
}

TEST_F(FocusEvents, AMessageBoxInValidateRaisesNoFurtherEvents) {
    // The answer is lined up before the focus moves, because the message box opens inside the
    // Validate handler, in the middle of that call.
    boxes->answer(vbOK, QStringLiteral("non corretto"));
    w.txt(0).onValidate = [this](bool& cancel) {
        w.log << QStringLiteral("txt(0).Validate");
        // Showing a message box can take the focus from the window by itself. The log must still
        // hold one Validate and no LostFocus.
        msgBox(QStringLiteral("Codice Matricola INPS non corretto."), vbExclamation);
        cancel = true;
    };
    uitest::focus(&w.txt(3));
    EXPECT_EQ(log(), "txt(0).Validate");
    EXPECT_TRUE(w.txt(0).hasFocus());
}

}  // namespace

// ---- Tab order ---------------------------------------------------------------------

namespace {

// Controls made in another order than their rows show them: a grid of two
// rows (caption, box, box), a row of options, a tab control with a box on
// each page, and a button placed without a layout at the bottom.
struct TabWindow : Form {
    TextBox *cognome, *nome, *codice, *cap, *civico, *pagina1, *pagina0;
    OptionButton *si, *no;
    CommandButton *ok, *libero;
    SSTab* schede;

    TabWindow() : Form(QStringLiteral("frmTab")) {
        auto* v = new QVBoxLayout(body());
        auto* g = new QGridLayout;
        // Made in an order that differs from the rows below, as are the two options and the two
        // page boxes. If Tab simply followed creation, the tests would fail.
        codice = new TextBox(body());
        nome = new TextBox(body());
        cognome = new TextBox(body());
        civico = new TextBox(body());
        cap = new TextBox(body());
        g->addWidget(new Label(body(), QStringLiteral("Cognome")), 0, 0);
        g->addWidget(cognome, 0, 1);
        g->addWidget(nome, 0, 2);
        g->addWidget(codice, 1, 1);
        g->addWidget(civico, 2, 1);
        g->addWidget(cap, 2, 2);
        v->addLayout(g);
        auto* h = new QHBoxLayout;
        no = new OptionButton(body(), QStringLiteral("No"));
        si = new OptionButton(body(), QStringLiteral("Sì"));
        h->addWidget(si);
        h->addWidget(no);
        v->addLayout(h);
        schede = new SSTab(body(), 2);
        pagina1 = new TextBox(schede->page(1));
        pagina0 = new TextBox(schede->page(0));
        (new QVBoxLayout(schede->page(0)))->addWidget(pagina0);
        (new QVBoxLayout(schede->page(1)))->addWidget(pagina1);
        v->addWidget(schede);
        ok = new CommandButton(body(), QStringLiteral("Ok"));
        v->addWidget(ok);
        v->addSpacing(40);
        libero = new CommandButton(body(), QStringLiteral("Libero"));
        // With no layout to place it, its position is all that tells where it belongs in the
        // order, so it is moved well below the rest.
        libero->move(0, 1000);
    }
};

// The chain Tab walks from the first control, as far as it reaches.
// A text box's editor stands for the box.
QWidget* controllo(QWidget* w) {
    // A composite control passes its focus to an inner widget. When the parent names w as its
    // focus proxy the parent is returned, otherwise w itself.
    return w->parentWidget() && w->parentWidget()->focusProxy() == w ? w->parentWidget() : w;
}
// Walks Qt's focus chain from primo and returns at most n controls, fewer if it comes round to the
// start first.
QList<QWidget*> catena(QWidget* primo, int n) {
    QWidget* inizio = primo->focusProxy() ? primo->focusProxy() : primo;
    QList<QWidget*> c{primo};
    // Only widgets that take Tab count. One with a proxy is skipped, since its inner widget
    // appears in the chain and stands for it. Visibility is not tested, so boxes on both pages of
    // a tab control are listed, whichever page is in front.
    for (QWidget* w = inizio->nextInFocusChain(); w != inizio && c.size() < n; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !w->isWindow() && !c.contains(controllo(w)))
            c << controllo(w);
    return c;
}

}  // namespace

TEST(TabOrder, TabFollowsTheRowsOfTheLayoutWhateverOrderTheControlsWereMadeIn) {
    TabWindow f;
    f.show();
    const QList<QWidget*> attesa{f.cognome, f.nome, f.codice, f.civico, f.cap, f.si, f.no, f.schede->tabBar(),
                                 f.pagina0, f.pagina1, f.ok, f.libero};
    EXPECT_EQ(readingOrder(f.body()), attesa);
    QList<QWidget*> controlli = attesa;
    // readingOrder lists the tab bar, at index 7 after five boxes and two options, while catena
    // names the tab control that the bar stands for. The rest of the two lists is the same.
    controlli[7] = f.schede;  // the tab control, through its bar
    EXPECT_EQ(catena(f.cognome, attesa.size()), controlli);
}

// A window's own order, kept, comes after the reading order at each show.
TEST(TabOrder, AWindowsOwnStepsWinOverTheReadingOrder) {
    TabWindow f;
    // Puts codice straight after cognome. The reading order alone would give cognome, nome,
    // codice; here nome moves to third.
    f.keepTabOrder(f.cognome, f.codice);
    f.show();
    EXPECT_EQ(catena(f.cognome, 3), (QList<QWidget*>{f.cognome, f.codice, f.nome}));
    f.hide();
    f.show();
    EXPECT_EQ(catena(f.cognome, 3), (QList<QWidget*>{f.cognome, f.codice, f.nome})) << "again at the next show";
}

// A person's row in a frame: the surname with the registry's list and button
// beside it, the first name and the tax code below; then a box outside the
// frame. Tab goes through the typed fields, then to the pickers, then on.
TEST(TabOrder, PickersBesideANameComeAfterTheFieldsOfTheirFrame) {
    Form f(QStringLiteral("frmPersona"));
    auto* v = new QVBoxLayout(f.body());
    auto* riquadro = new Frame(f.body(), QStringLiteral("Persona"));
    auto* g = new QGridLayout(riquadro);
    auto* cognome = new TextBox(riquadro);
    auto* lista = new ComboBox(riquadro, vbComboDropDownList);
    auto* anagrafica = new CommandButton(riquadro, QStringLiteral("Anagrafica Persone"));
    auto* nome = new TextBox(riquadro);
    auto* codice = new TextBox(riquadro);
    g->addWidget(cognome, 0, 0);
    g->addWidget(lista, 0, 1);
    g->addWidget(anagrafica, 0, 2);
    g->addWidget(nome, 1, 0);
    g->addWidget(codice, 2, 0);
    v->addWidget(riquadro);
    auto* dopo = new TextBox(f.body());
    v->addWidget(dopo);
    // By rows the list and the button would come right after cognome. Marked before the window is
    // shown, they wait until nome and codice are done, but still come before dopo, which lies
    // outside their frame.
    setTabAfterFields({lista, anagrafica});
    f.show();
    EXPECT_EQ(catena(cognome, 6), (QList<QWidget*>{cognome, nome, codice, lista, anagrafica, dopo}));
    // Typed as a person types a row: what follows each Tab lands in the next field.
    uitest::showActive(&f);
    // Had Tab gone from the surname to the list, "MARIA" would not land in nome. The test stops
    // here if the typing itself fails, as the texts below would then mean nothing.
    ASSERT_TRUE(uitest::typeWithTabs(cognome, {QStringLiteral("VERDI"), QStringLiteral("MARIA"), QStringLiteral("VRDMRA78C41D612I")}));
    EXPECT_EQ(cognome->text() + QLatin1Char('|') + nome->text() + QLatin1Char('|') + codice->text(),
              QStringLiteral("VERDI|MARIA|VRDMRA78C41D612I"));
}
