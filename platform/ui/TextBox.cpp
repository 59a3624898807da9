/*
 * Wraps one Qt editor, a QLineEdit or a QPlainTextEdit chosen at construction, so exactly one of
 * line_ and plain_ is set. Changes in the editor reach edited(), which keeps the text in last_ and
 * raises Change when it differs. Pasted and dropped text goes to typeText(), which has typedForm()
 * pass each character through the KeyPress handler, cuts the result to the room left and inserts
 * it. A request made with typeAfterKey() waits in one slot shared by all boxes.
 */
#include "platform/ui/TextBox.h"
#include "platform/ui/EventBoundary.h"

#include "platform/ui/EventHub.h"
#include "platform/ui/Look.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>

#include <limits>
#include <utility>

namespace ui {

namespace {
// Windows text (CR LF) and the editor's text (LF).
QString toEditor(const QString& t) {
    QString s = t;
    // The pair is replaced before the lone CR; the other way round each CR LF would turn into two
    // line breaks.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}
QString fromEditor(const QString& t) {
    QString s = t;
    s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return s;
}
// Positions in the editor's text and in Windows text.
int toWindowsPos(const QString& editorText, int pos) {
    // In "ab", LF, "cd" the editor position 3, before "c", becomes 4: one break lies to its left.
    return pos + static_cast<int>(editorText.left(pos).count(QLatin1Char('\n')));
}
// The reverse walk: in "ab", LF, "cd" the Windows position 4 gives 3. A position between CR and LF
// falls back to the one before the break, here 3 gives 2, and one past the end gives the end.
int toEditorPos(const QString& editorText, int pos) {
    int windows = 0;
    for (int i = 0; i < editorText.size(); ++i) {
        const int step = editorText.at(i) == QLatin1Char('\n') ? 2 : 1;
        if (windows + step > pos) return i;
        windows += step;
    }
    return static_cast<int>(editorText.size());
}

// Keeps a multi-line box within its maximum length as the user types.
class LengthGuard : public QObject {
public:
    // The maximum is read through a pointer to the box's field at each key, so a later
    // setMaxLength() needs no call here.
    LengthGuard(QPlainTextEdit* e, const int* max) : QObject(e), edit_(e), max_(max) {}
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() != QEvent::KeyPress || *max_ <= 0) return false;
        auto* k = static_cast<QKeyEvent*>(ev);
        const QString t = k->text();
        // Arrows, Backspace and other keys without printable text pass; Return and Enter are
        // counted although their text is a control character.
        if (t.isEmpty() || (!t.at(0).isPrint() && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)) return false;
        const QTextCursor c = edit_->textCursor();
        const int length = static_cast<int>(fromEditor(edit_->toPlainText()).size());
        // QTextCursor separates the selected lines with a paragraph separator, turned into LF here
        // so that each break counts as two.
        const int selected = static_cast<int>(fromEditor(c.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'))).size());
        const int added = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) ? 2 : 1;
        // With a maximum of 10 and 9 characters present, a letter gives 10 and passes, while
        // Return gives 11 and is swallowed. With one character selected, Return gives 10 and
        // passes.
        return length - selected + added > *max_;
    }

private:
    QPlainTextEdit* edit_;
    const int* max_;
};

// The pending request of typeAfterKey(); an empty text means there is none.
struct AfterKey {
    int code = 0;
    QString text;
};
AfterKey& afterKey() {
    static AfterKey pending;
    return pending;
}
}  // namespace

// The multi-line editor: whatever the user pastes or drops is typed.
class PlainEditor : public QPlainTextEdit {
public:
    PlainEditor(QWidget* parent, TextBox* box) : QPlainTextEdit(parent), box_(box) {}

protected:
    // The base method is not called, so the text goes in through typeText() alone.
    void insertFromMimeData(const QMimeData* source) override {
        if (source && source->hasText()) box_->typeText(source->text());
    }

private:
    TextBox* box_;
};

// What the user puts into the box through its editor: a key that a KeyPress
// handler asked more text for, and pasted or dropped text.
class TypingGuard : public QObject {
public:
    TypingGuard(QWidget* editor, TextBox* box) : QObject(editor), box_(box) {}
    bool eventFilter(QObject* o, QEvent* ev) override {
        switch (ev->type()) {
        // Taking with an empty key clears the slot: a request left over from another box must not
        // act on the first key typed here.
        case QEvent::FocusIn: TextBox::takeAfterKey(QString()); return false;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(ev);
            // Only for the single-line box; a paste in the multi-line one arrives through
            // insertFromMimeData().
            if (box_->line_ && k->matches(QKeySequence::Paste)) {
                box_->typeText(QGuiApplication::clipboard()->text());
                return true;
            }
            const QString after = TextBox::takeAfterKey(k->text());
            if (after.isEmpty() || box_->locked()) return false;
            // The key's own text goes in together with the extra text, and the event stops here,
            // or the editor would add the key a second time.
            box_->typeText(k->text() + after);
            return true;
        }
        default: break;
        }
        QLineEdit* line = box_->line_;
        // The cases below serve the QLineEdit; the multi-line editor has its own path for pasted
        // and dropped text.
        if (!line || o != line) return false;
        switch (ev->type()) {
        case QEvent::ContextMenu: {
            // The standard menu, its Paste typing the clipboard's text.
            auto* c = static_cast<QContextMenuEvent*>(ev);
            QPointer<QMenu> menu = line->createStandardContextMenu();
            if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
                // Cuts the link to the editor's own paste, which would insert the text a second
                // time.
                paste->disconnect();
                QPointer<TextBox> box(box_);
                QObject::connect(paste, &QAction::triggered, line, [box] {
                    if (box) box->typeText(QGuiApplication::clipboard()->text());
                });
            }
            // exec() runs an event loop in which the box may be destroyed and take its menu along;
            // the QPointer is then null and the delete does nothing.
            menu->exec(c->globalPos());
            delete menu;
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(ev);
            if (m->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
            if (box_->locked()) return true;
            // The text goes in where the pointer is, so a selection elsewhere must not be replaced
            // by it.
            line->deselect();
            line->setCursorPosition(line->cursorPositionAt(m->position().toPoint()));
            box_->typeText(QGuiApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(ev);
            if (box_->locked() || !d->mimeData()->hasText()) return false;
            line->deselect();
            line->setCursorPosition(line->cursorPositionAt(d->position().toPoint()));
            box_->typeText(d->mimeData()->text());
            d->acceptProposedAction();
            return true;
        }
        default: return false;
        }
    }

private:
    TextBox* box_;
};

// There is one slot: a second request made before a key takes the first replaces it.
void TextBox::typeAfterKey(int code, const QString& text) { afterKey() = AfterKey{code, text}; }

QString TextBox::takeAfterKey(const QString& key) {
    // The slot is emptied before the key is compared, so a request that does not match is dropped,
    // not kept for a later key.
    AfterKey pending = std::exchange(afterKey(), AfterKey{});
    if (pending.text.isEmpty() || key != QString(EventHub::cp1252Char(pending.code))) return QString();
    return pending.text;
}

QStringList TextBox::typedForm(const QString& text) {
    QString t = text;
    if (line_) {
        // The pair goes first, so that a CR LF gives one blank and not two.
        t.replace(QLatin1String("\r\n"), QLatin1String(" "));
        t.replace(QLatin1Char('\r'), QLatin1Char(' '));
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    } else {
        t = toEditor(t);
    }
    // One entry for each key, holding its character and what the handler asked to add, so that
    // typeText() can take or leave the entry whole.
    QStringList keys;
    if (!onKeyPress) {
        for (QChar ch : t) keys << QString(ch);
        return keys;
    }
    QPointer<QObject> guard(object());
    for (QChar ch : t) {
        const bool lineBreak = ch == QLatin1Char('\n');
        int k = lineBreak ? 13 : EventHub::cp1252Code(ch);
        onKeyPress(k);
        // The handler may destroy the box, and no member may be touched after that.
        if (!guard) return QStringList();
        // The handler changes k in place. 0 drops the character, and so does a control code other
        // than 13: a code 9 left as it is does not go in.
        if (k == 0 || (k < 32 && k != 13)) continue;
        const QString typed = k == 13 ? QStringLiteral("\n") : QString(EventHub::cp1252Char(k));
        // Taken at once, so the request made in this call of the handler stays with its own
        // character.
        keys << typed + takeAfterKey(typed);
    }
    return keys;
}

void TextBox::typeText(const QString& text) {
    if (locked_) return;
    QPointer<TextBox> self(this);
    const QStringList keys = typedForm(text);
    // typedForm() runs handlers, so the box is checked again before its editor is used.
    if (!self || keys.isEmpty()) return;
    // What fits of the maximum length, a key and what it asked for together.
    int room = 0;
    if (line_) {
        // Selected text will be replaced and counts as free: a limit of 10 with 9 characters, 2 of
        // them selected, leaves room for 3.
        room = line_->maxLength() - static_cast<int>(line_->text().size() - line_->selectedText().size());
    } else {
        const QTextCursor c = plain_->textCursor();
        const int length = static_cast<int>(fromEditor(plain_->toPlainText()).size());
        const int selected =
            static_cast<int>(fromEditor(c.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'))).size());
        // Text set by code may exceed the maximum; the room is then negative and no key fits.
        room = maxLength_ > 0 ? maxLength_ - (length - selected) : std::numeric_limits<int>::max();
    }
    QString in;
    for (const QString& key : keys) {
        // A line break counts twice, since text() gives it back as CR LF. With room for 2, "a"
        // fits, and a break after it does not.
        const int size = static_cast<int>(key.size() + key.count(QLatin1Char('\n')));
        // Stops at the first key that does not fit, so that no later, shorter one slips in behind
        // a gap.
        if (size > room) break;
        room -= size;
        in += key;
    }
    if (line_) {
        // An empty insert still removes the selection; without a selection there would be nothing
        // to do.
        if (!in.isEmpty() || line_->hasSelectedText()) line_->insert(in);
        return;
    }
    QTextCursor c = plain_->textCursor();
    c.insertText(in);
    // textCursor() gives a copy, so it is handed back to leave the caret after the inserted text.
    plain_->setTextCursor(c);
}

TextBox::TextBox(QWidget* parent, bool multiLine) : QWidget(parent), Control(this, vbWindowBackground, vbWindowText) {
    if (multiLine) {
        plain_ = new PlainEditor(this, this);
        plain_->setTabChangesFocus(true);
        plain_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Qt calls the filter installed last first, so the TypingGuard added below sees a key
        // before this one.
        plain_->installEventFilter(new LengthGuard(plain_, &maxLength_));
        QObject::connect(plain_, &QPlainTextEdit::textChanged, this, [this] { edited(); });
    } else {
        line_ = new QLineEdit(this);
        QObject::connect(line_, &QLineEdit::textChanged, this, [this] { edited(); });
    }
    QWidget* e = editor();
    // Installed before the window layer's filter, so it sees a key after the
    // KeyPress handlers had it.
    e->installEventFilter(new TypingGuard(e, this));
    setFocusProxy(e);
    setFocusPolicy(e->focusPolicy());
    setSizePolicy(e->sizePolicy());
    watch(e);
    // A QPlainTextEdit receives its mouse events on the viewport, a widget of its own, so that one
    // goes to watch() too.
    if (plain_) watch(plain_->viewport());
}

QWidget* TextBox::editor() const { return line_ ? static_cast<QWidget*>(line_) : plain_; }

QString TextBox::text() const { return last_; }

void TextBox::setText(const QString& text) {
    if (line_) {
        // QLineEdit cuts a text longer than its maximum, so the limit is raised before the text is
        // set.
        line_->setMaxLength(qMax(32767, static_cast<int>(text.size())));
        line_->setText(text);
        // Needed even though edited() does the same: when the text is unchanged no signal comes,
        // and the raised limit would stay.
        limitLine();
    } else {
        plain_->setPlainText(toEditor(text));
    }
}

void TextBox::edited() {
    const QString now = line_ ? line_->text() : fromEditor(plain_->toPlainText());
    if (line_) limitLine();
    if (now == last_) return;
    // Stored before the handler runs, so that it reads the new text, and a handler that sets the
    // same text again does not raise another Change.
    last_ = now;
    if (onChange) detail::raise(this, "Change", onChange);
}

void TextBox::limitLine() {
    // The user may not type beyond the maximum; a longer text set by code stays whole.
    const int limit = maxLength_ > 0 ? qMax(maxLength_, static_cast<int>(line_->text().size())) : 32767;
    // The limit follows a long text down: with maxLength_ 5 and 8 characters it is 8, after one
    // deletion 7, and from 5 characters down it stays 5.
    if (line_->maxLength() != limit) line_->setMaxLength(limit);
}

void TextBox::setMaxLength(int length) {
    // A negative length becomes 0, which means no limit.
    maxLength_ = qMax(0, length);
    if (line_) limitLine();
}

void TextBox::setLocked(bool on) {
    locked_ = on;
    if (line_)
        line_->setReadOnly(on);
    else
        plain_->setReadOnly(on);
    // The background shown depends on locked_, so it is applied again.
    applyColors();
}

long TextBox::shownBackColor() const {
    return locked_ && backColor() == vbWindowBackground ? vbButtonFace : backColor();
}

int TextBox::selStart() const {
    // Without a selection QLineEdit gives -1 as its start, so the caret position stands in.
    if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    const QTextCursor c = plain_->textCursor();
    return toWindowsPos(plain_->toPlainText(), c.selectionStart());
}

int TextBox::selLength() const {
    if (line_) return static_cast<int>(line_->selectedText().size());
    const QTextCursor c = plain_->textCursor();
    const QString t = plain_->toPlainText();
    // Both ends are converted before subtracting: in "ab", LF, "cd" a selection from 1 to 4 gives
    // 5 - 1 = 4, the break counted as two.
    return toWindowsPos(t, c.selectionEnd()) - toWindowsPos(t, c.selectionStart());
}

QString TextBox::selText() const {
    const int start = selStart();
    return text().mid(start, selLength());
}

void TextBox::selectRange(int start, int length) {
    const int size = static_cast<int>(text().size());
    start = qBound(0, start, size);
    // Limited by what follows start: in a text of 5, start 4 and length 9 select one character.
    length = qBound(0, length, size - start);
    if (line_) {
        line_->setSelection(start, length);
        if (length == 0) line_->setCursorPosition(start);
        return;
    }
    const QString t = plain_->toPlainText();
    QTextCursor c = plain_->textCursor();
    c.setPosition(toEditorPos(t, start));
    // The first call sets anchor and caret together; this one moves only the caret and so makes
    // the selection.
    c.setPosition(toEditorPos(t, start + length), QTextCursor::KeepAnchor);
    plain_->setTextCursor(c);
}

// Clears the selection, so a caller that wants both sets the start first and the length after it.
void TextBox::setSelStart(int start) { selectRange(start, 0); }

void TextBox::setSelLength(int length) { selectRange(selStart(), length); }

// Replaces the selection, or inserts at the caret, without passing the characters to the KeyPress
// handler.
void TextBox::setSelText(const QString& text) {
    if (line_) {
        line_->insert(text);
    } else {
        QTextCursor c = plain_->textCursor();
        c.insertText(toEditor(text));
    }
}

void TextBox::setPasswordChar(const QString& c) {
    // Keeps the first character only. In a multi-line box it is remembered but masks nothing.
    passwordChar_ = c.left(1);
    if (line_) line_->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

void TextBox::setBorderStyle(int style) {
    borderStyle_ = style;
    if (line_)
        line_->setFrame(style != 0);
    else
        plain_->setFrameShape(style != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
}

QSize TextBox::sizeHint() const { return editor()->sizeHint(); }
QSize TextBox::minimumSizeHint() const { return editor()->minimumSizeHint(); }

void TextBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The editor is in no layout, so its size has to follow the box here.
    editor()->setGeometry(rect());
}

}  // namespace ui
