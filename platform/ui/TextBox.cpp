#include "platform/ui/TextBox.h"
#include "platform/ui/EventBoundary.h"

#include "platform/ui/Look.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace ui {

namespace {
// Windows text (CR LF) and the editor's text (LF).
QString toEditor(const QString& t) {
    QString s = t;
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
    return pos + static_cast<int>(editorText.left(pos).count(QLatin1Char('\n')));
}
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
    LengthGuard(QPlainTextEdit* e, const int* max) : QObject(e), edit_(e), max_(max) {}
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() != QEvent::KeyPress || *max_ <= 0) return false;
        auto* k = static_cast<QKeyEvent*>(ev);
        const QString t = k->text();
        if (t.isEmpty() || (!t.at(0).isPrint() && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)) return false;
        const QTextCursor c = edit_->textCursor();
        const int length = static_cast<int>(fromEditor(edit_->toPlainText()).size());
        const int selected = static_cast<int>(fromEditor(c.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'))).size());
        const int added = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) ? 2 : 1;
        return length - selected + added > *max_;
    }

private:
    QPlainTextEdit* edit_;
    const int* max_;
};
}  // namespace

TextBox::TextBox(QWidget* parent, bool multiLine) : QWidget(parent), Control(this, vbWindowBackground, vbWindowText) {
    if (multiLine) {
        plain_ = new QPlainTextEdit(this);
        plain_->setTabChangesFocus(true);
        plain_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        plain_->installEventFilter(new LengthGuard(plain_, &maxLength_));
        QObject::connect(plain_, &QPlainTextEdit::textChanged, this, [this] { edited(); });
    } else {
        line_ = new QLineEdit(this);
        QObject::connect(line_, &QLineEdit::textChanged, this, [this] { edited(); });
    }
    QWidget* e = editor();
    setFocusProxy(e);
    setFocusPolicy(e->focusPolicy());
    setSizePolicy(e->sizePolicy());
    watch(e);
    if (plain_) watch(plain_->viewport());
}

QWidget* TextBox::editor() const { return line_ ? static_cast<QWidget*>(line_) : plain_; }

QString TextBox::text() const { return last_; }

void TextBox::setText(const QString& text) {
    if (line_) {
        line_->setMaxLength(qMax(32767, static_cast<int>(text.size())));
        line_->setText(text);
        limitLine();
    } else {
        plain_->setPlainText(toEditor(text));
    }
}

void TextBox::edited() {
    const QString now = line_ ? line_->text() : fromEditor(plain_->toPlainText());
    if (line_) limitLine();
    if (now == last_) return;
    last_ = now;
    if (onChange) detail::raise(this, "Change", onChange);
}

void TextBox::limitLine() {
    // The user may not type beyond the maximum; a longer text set by code stays whole.
    const int limit = maxLength_ > 0 ? qMax(maxLength_, static_cast<int>(line_->text().size())) : 32767;
    if (line_->maxLength() != limit) line_->setMaxLength(limit);
}

void TextBox::setMaxLength(int length) {
    maxLength_ = qMax(0, length);
    if (line_) limitLine();
}

void TextBox::setLocked(bool on) {
    locked_ = on;
    if (line_)
        line_->setReadOnly(on);
    else
        plain_->setReadOnly(on);
}

int TextBox::selStart() const {
    if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    const QTextCursor c = plain_->textCursor();
    return toWindowsPos(plain_->toPlainText(), c.selectionStart());
}

int TextBox::selLength() const {
    if (line_) return static_cast<int>(line_->selectedText().size());
    const QTextCursor c = plain_->textCursor();
    const QString t = plain_->toPlainText();
    return toWindowsPos(t, c.selectionEnd()) - toWindowsPos(t, c.selectionStart());
}

QString TextBox::selText() const {
    const int start = selStart();
    return text().mid(start, selLength());
}

void TextBox::selectRange(int start, int length) {
    const int size = static_cast<int>(text().size());
    start = qBound(0, start, size);
    length = qBound(0, length, size - start);
    if (line_) {
        line_->setSelection(start, length);
        if (length == 0) line_->setCursorPosition(start);
        return;
    }
    const QString t = plain_->toPlainText();
    QTextCursor c = plain_->textCursor();
    c.setPosition(toEditorPos(t, start));
    c.setPosition(toEditorPos(t, start + length), QTextCursor::KeepAnchor);
    plain_->setTextCursor(c);
}

void TextBox::setSelStart(int start) { selectRange(start, 0); }

void TextBox::setSelLength(int length) { selectRange(selStart(), length); }

void TextBox::setSelText(const QString& text) {
    if (line_) {
        line_->insert(text);
    } else {
        QTextCursor c = plain_->textCursor();
        c.insertText(toEditor(text));
    }
}

void TextBox::setPasswordChar(const QString& c) {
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
    editor()->setGeometry(rect());
}

}  // namespace ui
