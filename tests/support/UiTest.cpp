/*
 * Drives Qt widgets from tests through synthetic keys and clicks, with message boxes and dialogs
 * answered from scripts. A global environment creates the application object before the first test
 * runs, and the fixture then installs fresh scripted services for each test and takes them out
 * afterwards. The input helpers build on focus(), which also delivers pending events, so a
 * widget's handlers have run before the next key is sent. They work on the GUI thread and need
 * that application object.
 */
#include "tests/support/UiTest.h"

#include "platform/ui/EventBoundary.h"
#include "platform/vb/Locale.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QTest>

namespace uitest {

namespace {
QtMessageHandler previousHandler = nullptr;

// The offscreen platform reports what it cannot do on every window shown.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Set before the application is constructed, since Qt picks its platform plugin there; a
        // value already in the environment wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static because QApplication keeps references to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "tests";
        static char* argv[] = {name, nullptr};
        // The program's application object: errors leaving a handler stop at the event boundary.
        app_ = new ui::Application(argc, argv);
        vb::keepNumericLocaleC();  // as the program does after creating its application
        previousHandler = qInstallMessageHandler(quietHandler);
    }

private:
    QApplication* app_ = nullptr;
};

// The initializer registers the environment before main runs; googletest owns the object and calls
// its SetUp.
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
}  // namespace

void UiTest::SetUp() {
    // ADD_FAILURE is not fatal: the test is marked failed but runs on.
    auto fail = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
    boxes = std::make_shared<ui::ScriptedMessageBoxService>(fail);
    dialogs = std::make_shared<ui::ScriptedDialogService>(fail);
    ui::setMessageBoxService(boxes);
    ui::setDialogService(dialogs);
}

void UiTest::TearDown() {
    EXPECT_EQ(boxes->pending(), 0) << "message box answers left unused";
    EXPECT_EQ(dialogs->pending(), 0) << "dialog answers left unused";
    ui::setMessageBoxService(nullptr);
    ui::setDialogService(nullptr);
    // Handles events still queued here, not in the middle of the next test.
    QCoreApplication::processEvents();
}

void paste(QWidget* w, const QString& text) {
    focus(w);
    QGuiApplication::clipboard()->setText(text);
    // The key goes to whichever widget really has the focus, as w may hand it to a proxy; w itself
    // is the fallback.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_V, Qt::ControlModifier);
}

void showActive(QWidget* w) {
    w->show();
    w->raise();
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
}

BoxesThatTakeActivation::BoxesThatTakeActivation(std::shared_ptr<ui::ScriptedMessageBoxService> answers)
    : answers_(std::move(answers)), box_(std::make_unique<QWidget>()) {
    box_->resize(200, 80);
}

int BoxesThatTakeActivation::show(const ui::MessageBoxRequest& request) {
    showActive(box_.get());
    // Taken only after showActive has delivered the activation change, so the asking window's
    // deactivation handlers run before the answer returns.
    const int answer = answers_->show(request);
    box_->hide();
    return answer;
}

void focus(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

}  // namespace uitest

namespace uitest {
void type(QWidget* w, const QString& text) {
    for (QChar ch : text) {
        // keyClick derives key and modifiers from an ASCII character; others, such as "è" (232),
        // travel as event text.
        if (ch.unicode() < 128)
            QTest::keyClick(w, static_cast<char>(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

bool typeWithTabs(QWidget* first, const QStringList& values) {
    QWidget* bersaglio = first->focusProxy() ? first->focusProxy() : first;
    // The click activates the window it lands in, as a window manager does.
    if (QApplication::activeWindow() != first->window()) QApplication::setActiveWindow(first->window());
    QTest::mouseClick(bersaglio, Qt::LeftButton, Qt::NoModifier, bersaglio->rect().center());
    QCoreApplication::processEvents();
    // Three values give: type, Tab, type, Tab, type. No Tab follows the last, so its control keeps
    // the focus. The focus is read again after each Tab, because handlers may move it.
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0) {
            QWidget* fuoco = QApplication::focusWidget();
            if (!fuoco) return false;
            QTest::keyClick(fuoco, Qt::Key_Tab);
        }
        QWidget* fuoco = QApplication::focusWidget();
        if (!fuoco) return false;
        // What the clicked box held is typed over, as Tab has the next ones' selected.
        if (i == 0) QTest::keyClick(fuoco, Qt::Key_A, Qt::ControlModifier);
        type(fuoco, values[i]);
    }
    return true;
}

void clickBox(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2)); }

void pressSpace(QWidget* w) {
    focus(w);
    QTest::keyClick(w, Qt::Key_Space);
}

void typeDate(QDateTimeEdit* box, const QDate& date) {
    focus(box);
    QTest::keyClick(box, Qt::Key_Home);
    // 5 March 2024 is typed as "05032024"; the leading zeros fill each section so that the box
    // moves on.
    type(box, date.toString(QStringLiteral("ddMMyyyy")));
}

bool chooseByKeys(QComboBox* list, int index) {
    if (index < 0 || index >= list->count()) return false;
    focus(list);
    QAbstractItemView* view = list->view();
    // F4, else Alt+Down (a window that previews its keys may take F4), else
    // a click on the box.
    QTest::keyClick(list, Qt::Key_F4);
    // Each further way is tried only while the list is still closed, as a second one could close
    // it again.
    if (!view->isVisible()) QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    if (!view->isVisible()) QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(list->width() - 8, list->height() / 2));
    if (!view->isVisible()) return false;
    // Starting from the first item makes the count independent of the current choice: index 2 is
    // Home, Down, Down, Return.
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}

bool stepThroughList(QComboBox* list, const std::function<bool()>& found) {
    focus(list);
    // Up to the first item (Home would move the cursor of an editable list).
    for (int guard = list->count(); list->currentIndex() > 0 && guard > 0; --guard) QTest::keyClick(list, Qt::Key_Up);
    // With nothing selected (-1), one Down reaches the first item, so found() is asked about it
    // too.
    if (list->currentIndex() < 0 && list->count() > 0) QTest::keyClick(list, Qt::Key_Down);
    if (found()) return true;
    while (list->currentIndex() + 1 < list->count()) {
        QTest::keyClick(list, Qt::Key_Down);
        if (found()) return true;
    }
    return false;
}
}  // namespace uitest
