// Input held while the program waits: what the window system delivers
// meanwhile arrives afterwards, in its order, where it would have gone.

#include "tests/support/UiTest.h"

#include "platform/ui/InputHold.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

using namespace ui;

namespace {

struct HoldWindow : Form {
    TextBox* first;
    TextBox* second;
    CommandButton* button;
    QStringList log;

    HoldWindow() : Form(QStringLiteral("frmTrattenuta")) {
        auto* lay = new QVBoxLayout(body());
        first = new TextBox(body());
        first->setName(QStringLiteral("txtPrimo"));
        second = new TextBox(body());
        second->setName(QStringLiteral("txtSecondo"));
        button = new CommandButton(body(), QStringLiteral("&Prova"));
        button->setName(QStringLiteral("cmdProva"));
        button->onClick = [this] { log << QStringLiteral("click ") + first->text() + QLatin1Char('|') + second->text(); };
        lay->addWidget(first);
        lay->addWidget(second);
        lay->addWidget(button);
    }
};

// Until every held event was delivered (each takes a turn of the loop).
void deliverAll() {
    for (int i = 0; i < 200 && InputHold::pending() > 0; ++i) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QPoint centreIn(QWidget* w, QWidget* of) { return w->mapTo(of, w->rect().center()); }

class InputHoldTest : public uitest::UiTest {};

TEST_F(InputHoldTest, KeysAndClicksTakenDuringAHoldArriveInTheirOrderWhereTheyWereGoing) {
    HoldWindow w;
    uitest::showActive(&w);
    w.first->setFocus();
    QWindow* win = w.windowHandle();
    ASSERT_NE(win, nullptr);
    {
        InputHold hold;
        QTest::keyClick(win, '1');
        QTest::keyClick(win, '2');
        // Tab moves the focus when it arrives: what follows goes to the next box.
        QTest::keyClick(win, Qt::Key_Tab);
        QTest::keyClick(win, '3');
        // The click sees what was typed before it.
        QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, centreIn(w.button, &w));
        EXPECT_EQ(w.first->text(), QString()) << "nothing reaches the program while the hold lives";
        EXPECT_TRUE(w.log.isEmpty());
        EXPECT_GT(InputHold::pending(), 0);
    }
    deliverAll();
    EXPECT_EQ(InputHold::pending(), 0);
    EXPECT_EQ(w.first->text(), QStringLiteral("12"));
    EXPECT_EQ(w.second->text(), QStringLiteral("3"));
    EXPECT_EQ(w.log, QStringList{QStringLiteral("click 12|3")});
}

TEST_F(InputHoldTest, NewInputWaitsBehindWhatIsHeldAndAWindowLetThroughTakesItsOwnAtOnce) {
    HoldWindow w;
    uitest::showActive(&w);
    w.first->setFocus();
    HoldWindow let;
    let.move(w.x() + w.width() + 20, w.y());
    let.show();
    InputHold::allow(&let);
    {
        InputHold hold;
        QTest::keyClick(w.windowHandle(), 'a');
        QTest::mouseClick(let.windowHandle(), Qt::LeftButton, Qt::NoModifier, centreIn(let.button, &let));
        EXPECT_EQ(let.log.size(), 1) << "the window let through took its click during the hold";
    }
    // The hold is over, but its key is still to come: the next one, which
    // arrives before it was delivered, waits behind it.
    QTest::keyClick(w.windowHandle(), 'b');
    deliverAll();
    EXPECT_EQ(w.first->text(), QStringLiteral("ab"));
    // With nothing held, input goes straight through.
    QTest::keyClick(w.windowHandle(), 'c');
    EXPECT_EQ(w.first->text(), QStringLiteral("abc"));
}

}  // namespace
