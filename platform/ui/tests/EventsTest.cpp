// Event order of the controls: which handlers run, and in what order, when
// code or the user changes a value.

#include "tests/support/ErrorOf.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace ui;

namespace {

// A form holding the controls under test, each wired to append a line such as "txt(2).Change" to
// one shared log. The cases act on the window and compare that log, so an event missing, extra or
// out of order shows as a difference.
struct EventWindow : Form {
    QStringList log;
    ControlArray<TextBox> txt{QStringLiteral("txt")};
    ControlArray<OptionButton> opt{QStringLiteral("Opt")};
    ComboBox* cmb;
    ComboBox* cmbEdit;
    CheckBox* chk;
    Frame* fraA;
    Frame* fraB;
    Frame* fraInner;
    OptionButton* optB;
    TextBox* txtInner;
    ListBox* lst;
    CommandButton* cmdOk;
    FlexGrid* grd;
    SSTab* tab;

    EventWindow() : Form(QStringLiteral("frmEventi")) {
        auto* lay = new QVBoxLayout(body());
        // The indexes have gaps on purpose of the checks: txt(2) is the second box and txt(5) the
        // third, so a handler given a position instead of the array index would log the wrong
        // name.
        for (int i : {0, 2, 5}) lay->addWidget(txt.add(i, new TextBox(body())));
        cmb = new ComboBox(body(), vbComboDropDownList);
        cmbEdit = new ComboBox(body(), vbComboDropDown);
        // Both combos get the same items in the same order, so index 1 is "MILANO [MI]" in either.
        for (ComboBox* c : {cmb, cmbEdit})
            for (const char* s : {"ROMA [RM]", "MILANO [MI]", "TORINO [TO]"}) c->addItem(QString::fromLatin1(s));
        cmb->setName(QStringLiteral("cmb"));
        cmbEdit->setName(QStringLiteral("cmbEdit"));
        chk = new CheckBox(body(), QStringLiteral("Socio"));
        chk->setName(QStringLiteral("chk"));
        fraA = new Frame(body(), QStringLiteral("Titolare"));
        auto* la = new QHBoxLayout(fraA);
        la->addWidget(opt.add(0, new OptionButton(fraA, QStringLiteral("Sì"))));
        la->addWidget(opt.add(1, new OptionButton(fraA, QStringLiteral("No"))));
        // A frame within fraA puts txtInner two levels down, which the tests of disabling, hiding
        // and walking nested controls rely on.
        fraInner = new Frame(fraA, QStringLiteral("Dettaglio"));
        fraInner->setName(QStringLiteral("fraDettaglio"));
        txtInner = new TextBox(fraInner);
        txtInner->setName(QStringLiteral("txtDettaglio"));
        (new QHBoxLayout(fraInner))->addWidget(txtInner);
        la->addWidget(fraInner);
        fraB = new Frame(body(), QStringLiteral("Altro"));
        optB = new OptionButton(fraB, QStringLiteral("Altro"));
        optB->setName(QStringLiteral("optB"));
        (new QHBoxLayout(fraB))->addWidget(optB);
        lst = new ListBox(body());
        lst->setName(QStringLiteral("lst"));
        for (const char* s : {"uno", "due", "tre"}) lst->addItem(QString::fromLatin1(s));
        cmdOk = new CommandButton(body(), QStringLiteral("Ok"));
        cmdOk->setName(QStringLiteral("cmdOk"));
        grd = new FlexGrid(body(), 3, 3);
        grd->setName(QStringLiteral("grd"));
        tab = new SSTab(body(), 3);
        tab->setName(QStringLiteral("tab"));
        // The list type is spelled out because the pointers have different classes, and a bare
        // braced list of them would not deduce a common type.
        for (QWidget* w : std::initializer_list<QWidget*>{cmb, cmbEdit, chk, fraA, fraB, lst, cmdOk, grd, tab})
            lay->addWidget(w);

        // The handlers are attached after the controls are filled, so adding the items and tabs
        // above cannot write to the log. For an array, one handler serves all the elements and
        // gets the element's index first.
        txt.handle(&TextBox::onChange, [this](int i) { log << QStringLiteral("txt(%1).Change").arg(i); });
        // The key arrives by reference, but is only read here. KeyPress carries a character and
        // KeyDown a key code: typing "a" logs KeyPress(97) but KeyDown(65,0).
        txt.handle(&TextBox::onKeyPress, [this](int i, int& k) { log << QStringLiteral("txt(%1).KeyPress(%2)").arg(i).arg(k); });
        txt.handle(&TextBox::onKeyDown,
                   [this](int i, int& k, int s) { log << QStringLiteral("txt(%1).KeyDown(%2,%3)").arg(i).arg(k).arg(s); });
        txt.handle(&TextBox::onKeyUp,
                   [this](int i, int& k, int s) { log << QStringLiteral("txt(%1).KeyUp(%2,%3)").arg(i).arg(k).arg(s); });
        opt.handle(&OptionButton::onClick, [this](int i) { log << QStringLiteral("Opt(%1).Click").arg(i); });
        note(cmb);
        note(cmbEdit);
        note(lst);
        chk->onClick = [this] { log << QStringLiteral("chk.Click"); };
        optB->onClick = [this] { log << QStringLiteral("optB.Click"); };
        cmdOk->onClick = [this] { log << QStringLiteral("cmdOk.Click"); };
        cmdOk->onGotFocus = [this] { log << QStringLiteral("cmdOk.GotFocus"); };
        grd->onSelChange = [this] { log << QStringLiteral("grd.SelChange"); };
        // The argument is the tab that was in front before: going from tab 0 to tab 1 logs
        // tab.Click(0).
        tab->onClick = [this](int before) { log << QStringLiteral("tab.Click(%1)").arg(before); };
    }

    // Writes the combo's present text into the event log, so that a state is checked at its place
    // among the events. An emptied cmbEdit gives cmbEdit.text="".
    void noteText(ComboBox* c) { log << c->name() + QStringLiteral(".text=\"") + c->text() + QLatin1Char('"'); }

    template <class C>
    void note(C* c) {
        c->onClick = [this, c] { log << c->name() + QStringLiteral(".Click"); };
        // The Change handler is compiled in only for a control type that has an onChange member,
        // so the same template also accepts types without one.
        if constexpr (requires { c->onChange; }) c->onChange = [this, c] { log << c->name() + QStringLiteral(".Change"); };
    }
};

// A message box that takes the focus to a window of its own, as a real one
// does, and closes without giving it back.
class FocusTakingBox : public MessageBoxService {
public:
    // Ignores the request and answers vbOK at once, so no user is needed. What matters is the side
    // effect on the focus while the caller is still inside its handler.
    int show(const MessageBoxRequest&) override {
        auto* box = new QLineEdit;
        box->show();
        QApplication::setActiveWindow(box);
        box->setFocus();
        // Lets the pending window and focus events be delivered while the box still exists; the
        // next line destroys it.
        QCoreApplication::processEvents();
        delete box;
        return vbOK;
    }
};

// One row of the table: act runs on a new window, and expected is the whole log it must leave. The
// name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct EventCase {
    const char* name;
    std::function<void(EventWindow&)> act;
    QStringList expected;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class EventOrder : public uitest::UiTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventOrder, RaisesTheHandlersInOrder) {
    EventWindow w;
    uitest::showActive(&w);
    // Showing and activating the window may already have moved the focus and logged something;
    // only what act causes counts.
    w.log.clear();
    GetParam().act(w);
    // Joined into one string, a failure prints both full sequences side by side. An empty expected
    // list demands an empty log.
    EXPECT_EQ(w.log.join(QLatin1Char(' ')).toStdString(), GetParam().expected.join(QLatin1Char(' ')).toStdString());
}

const EventCase kEventCases[] = {
    {"CodeSetsNewText", [](EventWindow& w) { w.txt(2).setText(QStringLiteral("ROSSI")); }, {"txt(2).Change"}},
    {"CodeSetsSameText",
     [](EventWindow& w) {
         w.txt(2).setText(QStringLiteral("ROSSI"));
         w.txt(2).setText(QStringLiteral("ROSSI"));
     },
     {"txt(2).Change"}},
    {"CodeSetsEmptyOnEmpty", [](EventWindow& w) { w.txt(0).setText(QString()); }, {}},
    {"UserTypes",
     [](EventWindow& w) { QTest::keyClicks(w.txt(0).editor(), QStringLiteral("a")); },
     {"txt(0).KeyDown(65,0)", "txt(0).KeyPress(97)", "txt(0).Change", "txt(0).KeyUp(65,0)"}},
    {"ChangeNestsInsideChange",
     [](EventWindow& w) {
         // Replaces the array's handler on txt(0) alone; txt(5) keeps the shared one. The lines
         // logged before and after the inner setText show that the second Change runs to its end
         // inside the first, not after it.
         w.txt(0).onChange = [&w] {
             w.log << QStringLiteral("txt(0).Change");
             w.txt(5).setText(w.txt(0).text());
             w.log << QStringLiteral("txt(0).Change done");
         };
         w.txt(0).setText(QStringLiteral("X"));
     },
     {"txt(0).Change", "txt(5).Change", "txt(0).Change done"}},
    {"CodeSetsListIndex", [](EventWindow& w) { w.cmb->setListIndex(1); }, {"cmb.Click"}},
    {"CodeSetsSameListIndex",
     [](EventWindow& w) {
         w.cmb->setListIndex(1);
         w.cmb->setListIndex(1);
     },
     {"cmb.Click"}},
    {"CodeSetsListText", [](EventWindow& w) { w.cmb->setText(QStringLiteral("torino [to]")); }, {"cmb.Click"}},
    {"CodeClearsListIndex",
     [](EventWindow& w) {
         // Dropping the choice counts as a change of index too: 0 and then -1 give two Clicks.
         w.cmb->setListIndex(0);
         w.cmb->setListIndex(-1);
     },
     {"cmb.Click", "cmb.Click"}},
    {"UserTypesInEditableCombo", [](EventWindow& w) { QTest::keyClicks(w.cmbEdit, QStringLiteral("x")); }, {"cmbEdit.Change"}},
    {"CodeSetsEditableText", [](EventWindow& w) { w.cmbEdit->setText(QStringLiteral("NAPOLI")); }, {"cmbEdit.Change"}},
    {"ChoiceInEditableComboIsNoChange", [](EventWindow& w) { w.cmbEdit->setListIndex(0); }, {"cmbEdit.Click"}},
    {"CodeSetsCheckValue",
     [](EventWindow& w) {
         // Three assignments but two Clicks, since the second one sets the value already held.
         w.chk->setValue(vbChecked);
         w.chk->setValue(vbChecked);
         w.chk->setValue(vbGrayed);
     },
     {"chk.Click", "chk.Click"}},
    {"UserClicksCheck", [](EventWindow& w) { uitest::clickBox(w.chk); }, {"chk.Click"}},
    {"CodeChoosesOption", [](EventWindow& w) { w.opt(1).setValue(true); }, {"Opt(1).Click"}},
    {"OptionsOfOneFrameOnly",
     [](EventWindow& w) {
         // Choosing opt(1) turns opt(0) off, yet no Click is logged for the button that goes off:
         // three choices, three Clicks.
         w.opt(0).setValue(true);
         w.optB->setValue(true);
         w.opt(1).setValue(true);
     },
     {"Opt(0).Click", "optB.Click", "Opt(1).Click"}},
    {"ClearingAnOptionIsNoClick",
     [](EventWindow& w) {
         w.opt(0).setValue(true);
         w.opt(0).setValue(false);
     },
     {"Opt(0).Click"}},
    {"UserClicksChosenOptionAgain",
     [](EventWindow& w) {
         uitest::clickBox(&w.opt(0));
         uitest::clickBox(&w.opt(0));
     },
     {"Opt(0).Click"}},
    {"CodeSetsListBoxIndex", [](EventWindow& w) { w.lst->setListIndex(2); }, {"lst.Click"}},
    {"UserChoosesListItemWithTheKeyboard",
     [](EventWindow& w) {
         uitest::focus(w.cmb);
         QTest::keyClick(w.cmb, Qt::Key_Down);
         QTest::keyClick(w.cmb, Qt::Key_Down);
     },
     {"cmb.Click", "cmb.Click"}},
    {"UserPicksTheChosenItemAgain",
     [](EventWindow& w) {
         // Code choosing index 1 gives the first Click, picking that same item twice from the open
         // list gives two more, and Down to the next item the fourth. So a pick by the user clicks
         // even when the index stays, unlike setListIndex.
         w.cmb->setListIndex(1);
         for (int i = 0; i < 2; ++i) {
             static_cast<QComboBox*>(w.cmb)->showPopup();
             // The key goes to the popup's view, which holds the highlighted item, not to the
             // combo itself.
             QTest::keyClick(w.cmb->view(), Qt::Key_Return);
         }
         uitest::focus(w.cmb);
         QTest::keyClick(w.cmb, Qt::Key_Down);
     },
     {"cmb.Click", "cmb.Click", "cmb.Click", "cmb.Click"}},
    {"UserClicksListBoxItem",
     [](EventWindow& w) {
         // visualItemRect is in viewport coordinates, so the click has to be sent to the viewport
         // and not to the list box.
         const QPoint item = w.lst->visualItemRect(w.lst->item(1)).center();
         QTest::mouseClick(w.lst->viewport(), Qt::LeftButton, Qt::NoModifier, item);
     },
     {"lst.Click"}},
    {"CodeSetsValuesInsideADisabledFrame",
     [](EventWindow& w) {
         w.fraA->setEnabled(false);
         w.opt(1).setValue(true);
     },
     {"Opt(1).Click"}},
    {"ClearingAnEditableComboRaisesNothing",
     [](EventWindow& w) {
         // Only the choice of index 1 is logged; clear() empties the edit line without a Click or
         // a Change.
         w.cmbEdit->setListIndex(1);
         w.cmbEdit->clear();
         w.noteText(w.cmbEdit);
     },
     {"cmbEdit.Click", "cmbEdit.text=\"\""}},
    {"RemovingTheChosenItemRaisesNothing",
     [](EventWindow& w) {
         // The two styles differ once the chosen item is gone: the editable combo keeps "ROMA
         // [RM]" as its text, while the plain one falls back to index -1. Neither logs an event
         // for the removal.
         w.cmbEdit->setListIndex(0);
         w.cmbEdit->removeItem(0);
         w.noteText(w.cmbEdit);
         w.cmb->setListIndex(0);
         w.cmb->removeItem(0);
         w.log << QStringLiteral("cmb.ListIndex=%1").arg(w.cmb->listIndex());
     },
     {"cmbEdit.Click", "cmbEdit.text=\"ROMA [RM]\"", "cmb.Click", "cmb.ListIndex=-1"}},
    {"NoChoiceEmptiesTheEditLineWhateverItHeld",
     [](EventWindow& w) {
         // Index -1 empties the edit line both after free text and after a chosen item. After "AB"
         // no event is logged for it; after index 2 it logs a second Click.
         w.cmbEdit->setText(QStringLiteral("AB"));
         w.cmbEdit->setListIndex(-1);
         w.noteText(w.cmbEdit);
         w.cmbEdit->setListIndex(2);
         w.cmbEdit->setListIndex(-1);
         w.noteText(w.cmbEdit);
     },
     {"cmbEdit.Change", "cmbEdit.text=\"\"", "cmbEdit.Click", "cmbEdit.Click", "cmbEdit.text=\"\""}},
    {"AClickIsLostWhenLostFocusTakesTheFocusBack",
     [](EventWindow& w) {
         uitest::focus(w.txt(0).editor());
         w.txt(0).setText(QStringLiteral("AB"));
         // The handler empties the box, which logs a Change, and takes the focus back while the
         // mouse press on cmdOk is being handled. Neither GotFocus nor Click of cmdOk may then
         // appear.
         w.txt(0).onLostFocus = [&w] {
             w.log << QStringLiteral("txt(0).LostFocus");
             w.txt(0).setText(QString());
             w.txt(0).takeFocus();
         };
         // Drops the Change that setting "AB" has just logged.
         w.log.clear();
         QTest::mouseClick(w.cmdOk, Qt::LeftButton);
         // The log is compared after act returns, so a later loss of focus must not run this
         // handler again.
         w.txt(0).onLostFocus = nullptr;
     },
     {"txt(0).LostFocus", "txt(0).Change"}},
    {"TheControlReceivingTheFocusIsKnownAfterABoxInLostFocus",
     [](EventWindow& w) {
         uitest::focus(w.txt(0).editor());
         w.txt(0).onLostFocus = [&w] {
             // The box is swapped in just before it is shown, so it takes the focus in the middle
             // of the move from txt(0) to txt(2). activeControl must still name txt(2), the
             // control the focus was going to.
             setMessageBoxService(std::make_shared<FocusTakingBox>());
             msgBox(QStringLiteral("Codice non corretto"));
             Control* c = w.activeControl();
             w.log << QStringLiteral("active=") + (c ? c->displayName() : QStringLiteral("none"));
         };
         w.log.clear();
         uitest::focus(w.txt(2).editor());
         w.txt(0).onLostFocus = nullptr;
     },
     {"active=txt(2)"}},
    {"TabbingIntoAGridOnItsHeaderMovesNothing",
     [](EventWindow& w) {
         // Row 0 is the header. Focus must leave the grid there, and no SelChange may be logged on
         // the way.
         w.grd->setRow(0);
         uitest::focus(w.grd);
         w.log << QStringLiteral("grd.Row=%1").arg(w.grd->row());
     },
     {"grd.Row=0"}},
    {"HidingTheTabInFrontRaisesNoClick",
     [](EventWindow& w) {
         // Hiding tab 1 brings tab 2 to the front without a Click. The last setTab then logs
         // tab.Click(2), which confirms the tab it left.
         w.tab->setTab(1);
         w.tab->setTabVisible(1, false);
         w.log << QStringLiteral("tab.Tab=%1").arg(w.tab->tab());
         w.tab->setTab(0);
     },
     {"tab.Click(0)", "tab.Tab=2", "tab.Click(2)"}},
    {"DisablingTheTabInFrontKeepsItInFront",
     [](EventWindow& w) {
         w.tab->setTab(1);
         w.tab->setTabEnabled(1, false);
         w.log << QStringLiteral("tab.Tab=%1").arg(w.tab->tab());
     },
     {"tab.Click(0)", "tab.Tab=1"}},
    {"ATabThatIsHiddenCannotBeBroughtToTheFront",
     [](EventWindow& w) {
         w.tab->setTabVisible(2, false);
         // errorOf turns the error thrown into its number, here 380, so the refusal can be logged
         // like an event; the front tab stays 0.
         w.log << QStringLiteral("error=%1").arg(testsupport::errorOf([&w] { w.tab->setTab(2); }));
         w.log << QStringLiteral("tab.Tab=%1").arg(w.tab->tab());
     },
     {"error=380", "tab.Tab=0"}},
    {"SetFocusOnADisabledOrHiddenControlRaises5",
     [](EventWindow& w) {
         w.txt(5).setEnabled(false);
         w.log << QStringLiteral("disabled=%1").arg(testsupport::errorOf([&w] { w.txt(5).takeFocus(); }));
         w.txt(5).setEnabled(true);
         // txtInner is hidden only through its outer frame, its own flag untouched, and still
         // refuses the focus with error 5. The last step shows that txt(5), enabled again, takes
         // it: errorOf gives 0 when nothing is thrown.
         w.fraA->setVisible(false);
         w.log << QStringLiteral("hidden=%1").arg(testsupport::errorOf([&w] { w.txtInner->takeFocus(); }));
         w.log << QStringLiteral("shown=%1").arg(testsupport::errorOf([&w] { w.txt(5).takeFocus(); }));
     },
     {"disabled=5", "hidden=5", "shown=0"}},
    {"KeyPreviewKeyDownComesFirst",
     [](EventWindow& w) {
         // With key preview on, the form's KeyDown runs before that of the focused box, which
         // still gets the key. Escape is 27 both as key code and as character.
         w.setKeyPreview(true);
         w.onKeyDown = [&w](int& k, int s) { w.log << QStringLiteral("Form.KeyDown(%1,%2)").arg(k).arg(s); };
         uitest::focus(w.txt(5).editor());
         QTest::keyClick(w.txt(5).editor(), Qt::Key_Escape);
     },
     {"Form.KeyDown(27,0)", "txt(5).KeyDown(27,0)", "txt(5).KeyPress(27)", "txt(5).KeyUp(27,0)"}},
};

// The case names appear in the test names, as in
// Controls/EventOrder.RaisesTheHandlersInOrder/UserTypes, so a single row can be run with a
// filter.
INSTANTIATE_TEST_SUITE_P(Controls, EventOrder, ::testing::ValuesIn(kEventCases),
                         [](const auto& info) { return std::string(info.param.name); });

class OptionsAndFrames : public uitest::UiTest {};

TEST_F(OptionsAndFrames, AGroupIsItsContainerAndMayHaveNoneChosen) {
    EventWindow w;
    w.opt(0).setValue(true);
    w.optB->setValue(true);
    EXPECT_TRUE(w.opt(0).value());
    EXPECT_TRUE(w.optB->value()) << "another frame is another group";
    w.opt(1).setValue(true);
    EXPECT_FALSE(w.opt(0).value());
    EXPECT_TRUE(w.opt(1).value());
    // Clearing the chosen button does not bring back opt(0), so the group is left with none
    // chosen.
    w.opt(1).setValue(false);
    EXPECT_FALSE(w.opt(0).value());
    EXPECT_FALSE(w.opt(1).value());
    EXPECT_EQ(w.opt(1).defaultValue().toBool(), false);
}

TEST_F(OptionsAndFrames, DisablingAFrameDisablesWhatItHoldsAndKeepsTheirOwnFlags) {
    EventWindow w;
    uitest::showActive(&w);
    w.fraA->setEnabled(false);
    // isEnabled() is Qt's effective state, which a disabled ancestor turns off; enabled() is the
    // control's own flag and stays true. Mixing the two up would lose a control's setting when its
    // frame is disabled and enabled again.
    EXPECT_FALSE(w.opt(0).isEnabled());
    EXPECT_FALSE(w.txtInner->isEnabled()) << "a frame inside the frame";
    EXPECT_TRUE(w.opt(0).enabled());
    EXPECT_TRUE(w.txtInner->enabled());
    EXPECT_FALSE(w.fraA->enabled());
    w.log.clear();
    uitest::clickBox(&w.opt(0));
    EXPECT_FALSE(w.opt(0).value());
    EXPECT_TRUE(w.log.isEmpty());
    w.fraA->setEnabled(true);
    EXPECT_TRUE(w.opt(0).isEnabled());
}

TEST_F(OptionsAndFrames, AFramesControlsAreWalkedDirectlyOrAtAnyDepth) {
    EventWindow w;
    auto names = [](const QList<Control*>& list) {
        QStringList out;
        for (Control* c : list) out << c->displayName();
        return out.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(names(w.fraA->controls()), "Opt(0) Opt(1) fraDettaglio");
    // With true the walk goes down into nested frames, and a frame's contents follow the frame
    // itself.
    EXPECT_EQ(names(w.fraA->controls(true)), "Opt(0) Opt(1) fraDettaglio txtDettaglio");
    EXPECT_EQ(w.txtInner->container(), w.fraInner);
    EXPECT_EQ(w.fraInner->container(), w.fraA);
    // container() names only an enclosing frame: fraA lies directly on the form's body and so
    // gives null.
    EXPECT_EQ(w.fraA->container(), nullptr);
    EXPECT_EQ(w.txtInner->form(), &w);
}

// A click anywhere on the face of an option button or a check box chooses
// it, also far to the right of its caption on a full-width control.
TEST_F(OptionsAndFrames, AClickBeyondTheCaptionStillTakes) {
    Form w(QStringLiteral("frmFacce"));
    auto* lay = new QVBoxLayout(w.body());
    auto* si = new OptionButton(w.body(), QStringLiteral("Sì"));
    auto* no = new OptionButton(w.body(), QStringLiteral("No"));
    auto* chk = new CheckBox(w.body(), QStringLiteral("Socio"));
    QStringList log;
    no->onClick = [&log] { log << QStringLiteral("no.Click"); };
    chk->onClick = [&log] { log << QStringLiteral("chk.Click"); };
    for (QWidget* c : std::initializer_list<QWidget*>{si, no, chk}) {
        c->setMinimumWidth(400);
        lay->addWidget(c);
    }
    // Chosen before the window is shown, so that the click on "No" below also has to turn "Sì"
    // off. This button has no handler and adds nothing to the log.
    si->setValue(true);
    uitest::showActive(&w);
    // Clicks 3 pixels inside the right edge at half height, for example x = 397 on a control 400
    // wide, well clear of the short captions.
    auto bordoDestro = [](QWidget* c) { QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(c->width() - 3, c->height() / 2)); };
    bordoDestro(no);
    EXPECT_TRUE(no->value());
    EXPECT_FALSE(si->value());
    bordoDestro(chk);
    EXPECT_EQ(chk->value(), vbChecked);
    bordoDestro(chk);
    EXPECT_EQ(chk->value(), vbUnchecked);
    EXPECT_EQ(log.join(QLatin1Char(' ')).toStdString(), "no.Click chk.Click chk.Click");
    // Outside the face nothing is hit.
    QTest::mouseClick(w.body(), Qt::LeftButton, Qt::NoModifier, QPoint(w.body()->width() - 1, w.body()->height() - 1));
    EXPECT_EQ(chk->value(), vbUnchecked);
}

}  // namespace
