/*
 * Turns Qt key, mouse and focus events into the language's handlers on controls and windows, and
 * decides whether Qt still gets each event. eventFilter finds the control that owns the receiver
 * and passes keys to keyPress or keyRelease and buttons to mouse; returning true hides the event
 * from its receiver. Focus changes come by signal to focusChanged, which works on the window's
 * shared FocusState. Handlers run through detail::raise and may delete the control or move the
 * focus, so state is checked again after them. passThrough_ marks a key this code sends itself,
 * and blocked_ a control whose click is void.
 */
#include "platform/ui/EventHub.h"
#include "platform/ui/EventBoundary.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Look.h"
#include "platform/ui/TextBox.h"
#include "platform/vb/Funzioni.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {
// Gives the character code a key press stands for, or -1 when it types none, in which case no
// KeyPress is raised.
int asciiOf(const QKeyEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers();
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return -1;
    default: break;
    }
    const bool ctrl = m & Qt::ControlModifier;
    const bool alt = m & Qt::AltModifier;
    // Ctrl with a letter gives a control code: Ctrl+C is 67 - 65 + 1 = 3. Ctrl and Alt together
    // are AltGr, which types characters on many layouts, so that pair goes on to the text below.
    if (ctrl && !alt) {
        if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) return e->key() - Qt::Key_A + 1;
        return -1;
    }
    if (alt && !ctrl) return -1;
    const QString t = e->text();
    if (t.size() == 1 && t.at(0).unicode() >= 32 && t.at(0).unicode() != 127) return EventHub::cp1252Code(t.at(0));
    return -1;
}

// Builds the key press that types code in place of e, after a filter changed the character. Ctrl
// and Alt are taken off so that an editor inserts the text and does not see a shortcut.
QKeyEvent replacement(const QKeyEvent* e, int code) {
    Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::ControlModifier | Qt::AltModifier);
    int key = Qt::Key_unknown;
    QString text;
    if (code == 8) {
        key = Qt::Key_Backspace;
        text = QString(QChar(8));
    } else if (code == 13) {
        key = Qt::Key_Return;
        text = QStringLiteral("\r");
    } else if (code == 27) {
        key = Qt::Key_Escape;
        text = QString(QChar(27));
    } else if (code < 32) {
        // The reverse of the Ctrl rule in asciiOf: code 3 gives 65 + 3 - 1 = 67, the C key, with
        // Ctrl put back.
        key = Qt::Key_A + code - 1;
        text = QString(QChar(code));
        mods |= Qt::ControlModifier;
    } else {
        const QChar ch = EventHub::cp1252Char(code);
        text = QString(ch);
        const char16_t up = ch.toUpper().unicode();
        // Qt's key values match Latin-1 capitals only up to 0xFF. A character beyond, such as the
        // euro sign, keeps Key_unknown and is typed through its text alone.
        if (up <= 0xFF) key = up;
    }
    return QKeyEvent(QEvent::KeyPress, key, mods, text, e->isAutoRepeat(), e->count());
}

// 0 stands for a button without a code here; mouse() then raises nothing and leaves the event to
// Qt.
int buttonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

// The keys a text editor acts on by itself: select all, copy, cut, paste,
// undo and redo. A key filter keeps the characters a field may hold; these
// are no characters, and a filter that drops every other code must not take
// them away from the box.
bool editingKey(const QKeyEvent* e) {
    return e->matches(QKeySequence::SelectAll) || e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut) ||
           e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo);
}

// The box of an editable list, whether the keys reach the list or its box.
QLineEdit* listEditor(QObject* o) {
    auto* list = qobject_cast<QComboBox*>(o);
    if (!list && qobject_cast<QLineEdit*>(o)) list = qobject_cast<QComboBox*>(o->parent());
    return list && list->isEditable() ? list->lineEdit() : nullptr;
}

bool editsText(QObject* o) { return qobject_cast<QLineEdit*>(o) || qobject_cast<QPlainTextEdit*>(o) || listEditor(o); }

// A paste into an editable list's box: the text is typed through the list's
// key filter, as a text box types it (the accented letters written the
// filter's way, the characters it drops left out).
void pasteTyped(Control* c, QLineEdit* line) {
    if (line->isReadOnly()) return;
    QString text = QGuiApplication::clipboard()->text();
    // The pair goes first, so that a Windows line end becomes one blank and not two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QPointer<QObject> guard(c->object());
    QString in;
    for (QChar ch : text) {
        int k = EventHub::cp1252Code(ch);
        // The filter may change k: the new code is what gets typed, and one below 32 (0 for a
        // dropped character, or a tab left as it was) types nothing.
        if (c->onKeyPress) detail::raise(c, "KeyPress", [&] { c->onKeyPress(k); });
        if (!guard) return;
        if (k < 32) continue;
        const QString typed(EventHub::cp1252Char(k));
        in += typed + TextBox::takeAfterKey(typed);
    }
    // Inserted once, after the last character, so a control deleted by a handler is never touched.
    // With every character dropped, inserting the empty text still removes the selection, as a
    // paste over it would.
    if (!in.isEmpty() || line->hasSelectedText()) line->insert(in);
}

// Asked before Validate is raised: a cancelled move must be able to put the focus back on this
// control.
bool canHoldFocus(const Control* c) {
    const QWidget* w = c->widget();
    return w && w->isVisible() && w->isEnabled();
}
}  // namespace

// The first call must come after the application object exists: the constructor takes its parent
// and the focus signal from it, and runs only once.
EventHub& EventHub::instance() {
    static EventHub* hub = new EventHub;
    return *hub;
}

EventHub::EventHub() : QObject(QCoreApplication::instance()) {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
}

int EventHub::cp1252Code(QChar c) { return vb::asc(QString(c)); }

// Only the low byte counts: 321 gives 65, "A".
QChar EventHub::cp1252Char(int code) {
    const QString s = vb::chr(code & 0xFF);
    return s.isEmpty() ? QChar(code & 0xFF) : s.at(0);
}

int EventHub::shiftOf(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

// Gives the language's key code, which names the key and not the character; 0 means none, and then
// neither KeyDown nor KeyUp is raised.
int EventHub::keyCodeOf(const QKeyEvent* e) {
    const int k = e->key();
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    // Digits on the keypad have codes of their own: 5 there is 96 + 5 = 101, while the main
    // block's 5 stays 53.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? 96 + (k - Qt::Key_0) : k;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Help: return 47;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Signs found both on the keypad and in the main block are told apart by the modifier; signs
    // that share a code, such as "=" and the main block's "+", both give 187.
    case Qt::Key_Asterisk: return keypad ? 106 : 187;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Greater: return 190;
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return (k > 0 && k < 0x100) ? k : 0;
    }
}

bool EventHub::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::ParentChange:
        // A control moved: it may now belong to another window.
        detail::controlsChanged();
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(e);
        // The replacement key comes back through this filter; letting it pass by its address keeps
        // the handlers from running twice for one key.
        if (ke == passThrough_ || !o->isWidgetType()) return false;
        // A key the focused widget ignored travels to its parents: it was
        // handled where it started.
        QWidget* fw = QApplication::focusWidget();
        if (fw && fw != o && static_cast<QWidget*>(o)->isAncestorOf(fw)) return false;
        Control* c = controlOf(o);
        if (!c) return false;
        return e->type() == QEvent::KeyPress ? keyPress(o, c, ke) : keyRelease(c, ke);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        Control* c = controlOf(o);
        return c && mouse(o, c, e);
    }
    default: return false;
    }
}

// Raises KeyDown and then KeyPress, the window's handler before the control's when it previews
// keys. Both get the same variable, so the window can change or zero what the control sees. True
// means the key is dealt with and must not reach the widget.
bool EventHub::keyPress(QObject* o, Control* c, QKeyEvent* e) {
    const int key = e->key();
    // Left to Qt, which moves the focus; no key handler sees Tab.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
    QPointer<QObject> guard(c->object());
    Form* f = c->form();
    QPointer<Form> formGuard(f);
    const bool preview = f && f->keyPreview();
    const int shift = shiftOf(e->modifiers());
    const int ascii = asciiOf(e);
    int code = keyCodeOf(e);
    bool swallow = false;
    if (code != 0) {
        // A keyState that differs after the handlers means that KeyDown dealt with the key, which
        // is then swallowed.
        const int before = c->keyState();
        if (preview && f->onKeyDown) detail::raise(nullptr, "KeyDown", [&] { f->onKeyDown(code, shift); });
        // The handler deleted the control; true keeps the event from going on to it.
        if (!guard) return true;
        if (code != 0 && c->onKeyDown) detail::raise(c, "KeyDown", [&] { c->onKeyDown(code, shift); });
        if (!guard) return true;
        // Zeroing the code stops only keys without a character, such as an arrow. For the letter
        // a, KeyPress still comes with 97 and has its own say.
        if (code == 0 && ascii < 0) swallow = true;
        if (c->keyState() != before) swallow = true;
    }
    // Must stand before KeyPress: Ctrl+C would reach the filter as code 3 and could be dropped
    // there.
    if (editingKey(e) && editsText(o)) {
        if (swallow) return true;
        if (QLineEdit* line = listEditor(o); line && e->matches(QKeySequence::Paste)) {
            pasteTyped(c, line);
            return true;
        }
        return false;
    }
    if (ascii < 0) return swallow;
    int a = ascii;
    if (preview && formGuard && f->onKeyPress) detail::raise(nullptr, "KeyPress", [&] { f->onKeyPress(a); });
    if (!guard) return true;
    if (a != 0 && c->onKeyPress) detail::raise(c, "KeyPress", [&] { c->onKeyPress(a); });
    if (!guard) return true;
    if (a == 0 || swallow) {
        // Esc that a key filter dropped is still the window's, and so is
        // Enter when the window has a default button.
        const bool solo = formGuard && !(e->modifiers() & ~Qt::KeypadModifier) && !e->isAutoRepeat();
        if (key == Qt::Key_Escape && solo) {
            formGuard->escape();
        } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && solo) {
            if (CommandButton* b = formGuard->buttonFor(true)) b->click();
        }
        return true;
    }
    // Unchanged, so the original event goes on to the widget. A filter that turned 97 into 65 gets
    // past here, and "A" is sent in place of "a".
    if (a == ascii) return false;
    QKeyEvent repl = replacement(e, a);
    passThrough_ = &repl;
    // sendEvent returns only after delivery, so the event can live on the stack and the mark is
    // needed just for this call.
    QCoreApplication::sendEvent(o, &repl);
    passThrough_ = nullptr;
    // What the filter asked to type after the key, in an editable list's box.
    if (QLineEdit* line = guard ? listEditor(o) : nullptr) {
        const QString after = TextBox::takeAfterKey(QString(cp1252Char(a)));
        if (!after.isEmpty() && !line->isReadOnly()) line->insert(after);
    }
    // The replacement has been typed; letting the original through would type a second character.
    return true;
}

bool EventHub::keyRelease(Control* c, QKeyEvent* e) {
    // A held key repeats its releases; skipping those leaves one KeyUp, when the key really comes
    // up.
    if (e->isAutoRepeat() || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
    int code = keyCodeOf(e);
    if (code == 0) return false;
    QPointer<QObject> guard(c->object());
    Form* f = c->form();
    const int shift = shiftOf(e->modifiers());
    if (f && f->keyPreview() && f->onKeyUp) detail::raise(nullptr, "KeyUp", [&] { f->onKeyUp(code, shift); });
    if (!guard) return true;
    if (code != 0 && c->onKeyUp) detail::raise(c, "KeyUp", [&] { c->onKeyUp(code, shift); });
    return !guard;
}

bool EventHub::mouse(QObject* o, Control* c, QEvent* e) {
    auto* me = static_cast<QMouseEvent*>(e);
    // A void click is swallowed up to its release, which ends the block.
    if (blocked_ && c->object() == blocked_) {
        if (e->type() == QEvent::MouseButtonRelease) blocked_ = nullptr;
        return true;
    }
    QWidget* cw = c->widget();
    const int button = buttonOf(me->button());
    if (!cw || !button || !o->isWidgetType()) return false;
    // The receiver may be a widget inside the control; handlers get the position relative to the
    // control itself, in twips.
    const QPointF p = static_cast<QWidget*>(o)->mapTo(cw, me->position());
    const double x = p.x() * twipsPerPixel;
    const double y = p.y() * twipsPerPixel;
    const int shift = shiftOf(me->modifiers());
    QPointer<QObject> guard(c->object());
    bool taken = false;
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        // The control's own treatment comes before the handlers. When it takes the press,
        // MouseDown or DblClick is still raised, but Qt does not get the event.
        taken = c->mouseFirst(o, me);
        if (!guard) return true;
    }
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (c->onMouseDown) detail::raise(c, "MouseDown", [&] { c->onMouseDown(button, shift, x, y); });
        break;
    case QEvent::MouseButtonRelease:
        if (c->onMouseUp) detail::raise(c, "MouseUp", [&] { c->onMouseUp(button, shift, x, y); });
        // Click follows MouseUp, and only if the control survived it and the button came up
        // inside; dragging out before letting go gives no Click.
        if (guard && button == vbLeftButton && c->clicksOnRelease() && c->onClick && cw->rect().contains(p.toPoint()))
            detail::raise(c, "Click", c->onClick);
        break;
    case QEvent::MouseButtonDblClick:
        if (button == vbLeftButton && c->onDblClick) detail::raise(c, "DblClick", c->onDblClick);
        break;
    default: break;
    }
    return taken || !guard;
}

// Raises Validate and LostFocus on the control left, then GotFocus on the one entered, each step
// only if the one before let the move stand. With no control under the new focus nothing changes,
// so coming back to the same control raises nothing.
void EventHub::focusChanged(QWidget* now) {
    Control* c = now ? controlOf(now) : nullptr;
    if (!c) return;
    detail::FocusState& st = detail::focusStateOf(c);
    if (st.busy) return;
    Control* prev = st.focused ? dynamic_cast<Control*>(st.focused.data()) : nullptr;
    if (prev == c) return;
    // The control being entered decides whether the one left is validated: a button with
    // causesValidation off can be reached from a field with bad content.
    if (prev && c->causesValidation() && prev->onValidate && canHoldFocus(prev)) {
        bool cancel = false;
        {
            // The handler may raise: the window's focus events must not stay off.
            QScopedValueRollback<bool> busy(st.busy, true);
            detail::raise(prev, "Validate", [&] { prev->onValidate(cancel); });
        }
        if (cancel) {
            // The focus stays where it was; the click that tried to move it is void.
            voidClick(c);
            // setFocus calls back into focusChanged; busy makes that inner call return at once, so
            // going back raises no events.
            st.busy = true;
            prev->widget()->setFocus(Qt::OtherFocusReason);
            st.busy = false;
            return;
        }
        Control* cur = controlOf(QApplication::focusWidget());
        // Focus moves made inside Validate were ignored because of busy, so they are settled here:
        // the move ends if the focus is nowhere, back on prev or in another window; otherwise the
        // control that has it becomes the target.
        if (cur != c) {
            if (!cur || cur == prev || &detail::focusStateOf(cur) != &st) return;
            c = cur;
        }
    }
    // Cleared before LostFocus so that a focus change inside the handler finds no previous control
    // and does not raise LostFocus twice. If it is set again afterwards, such a change has run to
    // its end.
    st.focused = nullptr;
    if (prev && prev->onLostFocus) {
        // The window can still tell which control receives the focus, also
        // after a message box shown in the handler.
        QPointer<QObject> pendingBefore = st.pending;
        QPointer<QObject> arriving = c->object();
        st.pending = arriving;
        detail::raise(prev, "LostFocus", prev->onLostFocus);
        // The handler's window (a search, a box) may have closed the window
        // or control the focus was going to.
        if (!arriving) return;
        st.pending = pendingBefore;
    }
    if (st.focused) {
        // A handler moved the focus, and that move is settled; a click aimed
        // at c is lost unless the focus came to c after all.
        if (st.focused != c->object()) voidClick(c);
        return;
    }
    // The focus went away without a settled move, for example to another window, so c must not get
    // GotFocus.
    if (controlOf(QApplication::focusWidget()) != c) {
        voidClick(c);
        return;
    }
    // Recorded before GotFocus: a handler that moves the focus on then leaves c properly, with its
    // Validate and LostFocus.
    st.focused = c->object();
    if (c->onGotFocus) detail::raise(c, "GotFocus", c->onGotFocus);
}

void EventHub::voidClick(Control* c) {
    blocked_ = c->object();
    // Runs when the event loop next turns, so a block set by a move without a click, such as Tab,
    // does not eat a later click.
    QTimer::singleShot(0, this, [this] { blocked_ = nullptr; });
}

}  // namespace ui
