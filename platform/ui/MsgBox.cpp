/*
 * Shows message boxes by packing each call into a MessageBoxRequest and passing it to one
 * process-wide service, which returns the answer. The service is created on first use unless one
 * was set, and the choice depends on the Qt platform. The faces share answersOffered() and
 * defaultAnswer() to decode the buttons value, so a scripted or silent run offers and defaults to
 * the same answers as the real box. The three entry points hold a NestedLoop for as long as the
 * service takes to answer.
 */
#include "platform/ui/MsgBox.h"
#include "platform/ui/NestedLoop.h"
#include "platform/ui/EventBoundary.h"

#include "platform/ui/TitleWidth.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {
QString& title() {
    static QString t = QStringLiteral("Zelvo Zodu");
    return t;
}

// Empty until a service is set or first needed; messageBoxService() fills it.
std::shared_ptr<MessageBoxService>& current() {
    static std::shared_ptr<MessageBoxService> s;
    return s;
}

bool headless() {
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

// A box without Cancel (and not a lone OK) ends only by one of its buttons,
// as on Windows: its close box and Esc are refused until a button is clicked.
class ButtonsOnly : public QObject {
public:
    // Parented to the box, so the filter is destroyed with it.
    explicit ButtonsOnly(QMessageBox* box) : QObject(box), box_(box) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // Once a button has been clicked, events pass through, so the box can close.
        if (o != box_ || box_->clickedButton()) return false;
        if (e->type() == QEvent::Close) {
            e->ignore();
            return true;
        }
        // Returning true swallows the key before QMessageBox sees it; other keys go on as usual.
        return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Cancel);
    }

private:
    QMessageBox* box_;
};

QString lines(const QString& prompt) {
    QString t = prompt;
    // The pair goes first: replacing lone carriage returns before it would turn one "\r\n" into
    // two breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QString describe(const MessageBoxRequest& r) {
    // Keeps a report on one line: title T and prompt "A\rB" give "[T] A | B".
    return QLatin1Char('[') + r.title + QLatin1String("] ") + lines(r.prompt).replace(QLatin1Char('\n'), QLatin1String(" | "));
}

QMessageBox::StandardButton standardOf(int answer) {
    switch (answer) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}
}  // namespace

QString appTitle() { return title(); }
void setAppTitle(const QString& t) { title() = t; }

QList<int> answersOffered(int buttons) {
    // The low three bits hold the button set: vbYesNo + vbQuestion + vbDefaultButton2 is 292, and
    // 292 & 7 is 4, so Yes and No. The unused values 6 and 7 get a lone OK.
    switch (buttons & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int defaultAnswer(int buttons) {
    const QList<int> offered = answersOffered(buttons);
    // Bits 8 and 9 give a zero-based position: 292 >> 8 is 1, so the second answer, vbNo. A
    // position past the end, such as vbDefaultButton3 on a Yes/No box, falls back to the first.
    const int which = (buttons >> 8) & 3;
    return which < offered.size() ? offered.at(which) : offered.first();
}

namespace {

int showBox(const QString& prompt, int buttons, const QString& boxTitle, bool error) {
    MessageBoxRequest r{prompt, buttons, boxTitle.isEmpty() ? appTitle() : boxTitle, error};
    // Lives until show() has returned, so it spans the whole wait for an answer.
    NestedLoop nested;
    return messageBoxService().show(r);
}

}  // namespace

int msgBox(const QString& prompt, int buttons, const QString& boxTitle) { return showBox(prompt, buttons, boxTitle, false); }

int errorBox(const QString& prompt, int buttons, const QString& boxTitle) { return showBox(prompt, buttons, boxTitle, true); }

int msgBoxWindow(const QString& prompt, int buttons, const QString& boxTitle, const std::function<int()>& window) {
    // The error mark keeps its default, false.
    MessageBoxRequest r{prompt, buttons, boxTitle.isEmpty() ? appTitle() : boxTitle};
    NestedLoop nested;
    return messageBoxService().showWindow(r, window);
}

// Ignores the window, so a service that overrides only show() answers these boxes like the others.
int MessageBoxService::showWindow(const MessageBoxRequest& request, const std::function<int()>&) { return show(request); }

// Here the request goes unused: the program's window carries its own text and buttons and supplies
// the answer.
int QtMessageBoxService::showWindow(const MessageBoxRequest&, const std::function<int()>& window) { return window(); }

// Setting null drops the current service, and the next use picks the default again.
void setMessageBoxService(std::shared_ptr<MessageBoxService> service) { current() = std::move(service); }

MessageBoxService& messageBoxService() {
    // Chosen on demand, because the platform name is known only after the Qt application has been
    // created. The returned reference holds while this service stays current; use
    // currentMessageBoxService() to keep one alive across a replacement.
    if (!current()) {
        if (headless())
            current() = std::make_shared<SilentMessageBoxService>();
        else
            current() = std::make_shared<QtMessageBoxService>();
    }
    return *current();
}

std::shared_ptr<MessageBoxService> currentMessageBoxService() {
    // Called for its effect: it creates the default if needed, so the pointer returned is not
    // null.
    messageBoxService();
    return current();
}

int QtMessageBoxService::show(const MessageBoxRequest& r) {
    // With no active window the parent is null and the box stands alone.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(r.title);
    // Otherwise Qt may guess that a prompt containing tags is rich text and swallow them.
    box.setTextFormat(Qt::PlainText);
    box.setText(lines(r.prompt));
    // The icon is one value in bits 4 to 6, not a set of flags: vbExclamation, 48, equals
    // vbCritical plus vbQuestion, so the masked bits are compared whole.
    switch (r.buttons & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    const QList<int> offered = answersOffered(r.buttons);
    QList<std::pair<QAbstractButton*, int>> map;
    // Each button is kept beside its answer, which later turns the clicked button back into the
    // language's number.
    for (int a : offered) map.append({box.addButton(standardOf(a)), a});
    const int def = defaultAnswer(r.buttons);
    bool closable = false;
    for (const auto& [b, a] : map) {
        if (a == def) box.setDefaultButton(static_cast<QPushButton*>(b));
        // Esc and the close box then count as a click on this button, so they return vbCancel, or
        // vbOK for a lone OK.
        if (a == vbCancel || (offered.size() == 1 && a == vbOK)) {
            box.setEscapeButton(b);
            closable = true;
        }
    }
    if (!closable) box.installEventFilter(new ButtonsOnly(&box));
    // A short message still leaves room for the whole title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(detail::titleBarWidth(&box, r.title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    // Must stay in scope around exec(), which runs the box's own event loop.
    detail::ModalLoopScope modal;
    box.exec();
    for (const auto& [b, a] : map)
        if (box.clickedButton() == b) return a;
    // Reached when the box ended without one of its buttons, for instance when it was closed from
    // code.
    return offered.contains(vbCancel) ? vbCancel : def;
}

SilentMessageBoxService::SilentMessageBoxService(std::function<void(const QString&)> log) : log_(std::move(log)) {}

int SilentMessageBoxService::show(const MessageBoxRequest& r) {
    const int answer = defaultAnswer(r.buttons);
    // A box titled T asking "Save?" with buttons 292 logs "MsgBox [T] Save? -> 7".
    const QString line = QStringLiteral("MsgBox ") + describe(r) + QStringLiteral(" -> ") + QString::number(answer);
    if (log_)
        log_(line);
    else
        qInfo().noquote() << line;
    return answer;
}

ScriptedMessageBoxService::ScriptedMessageBoxService(Failure onFailure) : onFailure_(std::move(onFailure)) {}

void ScriptedMessageBoxService::answer(int answer, const QString& expectedText) { queue_.append({answer, expectedText}); }

int ScriptedMessageBoxService::show(const MessageBoxRequest& r) {
    auto fail = [this](const QString& what) {
        if (onFailure_)
            onFailure_(what);
        else
            qWarning().noquote() << what;
    };
    // Every failure below leaves this default in place, so the caller still gets an answer the box
    // offers.
    int answer = defaultAnswer(r.buttons);
    if (queue_.isEmpty()) {
        fail(QStringLiteral("unexpected message box ") + describe(r));
    } else {
        // The entry is used up even when it does not fit, so later answers stay paired with later
        // boxes.
        const auto [scripted, expected] = queue_.takeFirst();
        // Matches the prompt as given, case-sensitively and before line breaks are normalised, so
        // expected text spanning a break needs the original carriage return. Empty expected text
        // accepts any prompt.
        if (!expected.isEmpty() && !r.prompt.contains(expected))
            fail(QStringLiteral("message box ") + describe(r) + QStringLiteral(" does not say \"") + expected +
                 QLatin1Char('"'));
        else if (!answersOffered(r.buttons).contains(scripted))
            fail(QStringLiteral("message box ") + describe(r) + QStringLiteral(" has no button for answer ") +
                 QString::number(scripted));
        else
            answer = scripted;
    }
    // Records the answer actually returned, which after a failure is the default and not the
    // scripted one.
    shown_.append({r, answer});
    return answer;
}

}  // namespace ui
