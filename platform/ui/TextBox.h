#pragma once
// TextBox: the language's text box, single- or multi-line (fixed when built).
//
// - text()/setText(): Change fires when the text differs from before, for the
//   user's typing and code alike; the same text raises nothing. A multi-line
//   box speaks CR LF line breaks, as on Windows.
// - maxLength(): 0 means no limit. It limits what the user types; text set by
//   code is kept whole.
// - locked(): the text can be read and selected but not changed by the user.
// - selStart/selLength/selText count characters of text() (CR LF as two).
// - passwordChar(): "*" shows one star per character; "" shows the text.
// - borderStyle(): 1 with a border (the default), 0 flat.
// - Pasting (keys, context menu, middle button, dropping text) types the
//   text: each character passes the box's KeyPress handler, as if typed
//   (0 drops it, another code replaces it, typeAfterKey adds to it); a
//   single-line box takes line breaks as blanks. Without a handler the text
//   goes in as it is.
// Default colours: window background on window text.

#include "platform/ui/Control.h"

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace ui {

class TextBox : public QWidget, public Control {
public:
    explicit TextBox(QWidget* parent = nullptr, bool multiLine = false);
    QString typeName() const override { return QStringLiteral("TextBox"); }
    vb::Variant defaultValue() const override { return vb::Variant(text()); }

    QString text() const;
    void setText(const QString& text);
    bool multiLine() const { return plain_ != nullptr; }
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);
    bool locked() const { return locked_; }
    void setLocked(bool on);
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    void setSelText(const QString& text);
    QString passwordChar() const { return passwordChar_; }
    void setPasswordChar(const QString& c);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // The Qt editor inside (a QLineEdit or a QPlainTextEdit).
    QWidget* editor() const;

    std::function<void()> onChange;

    // Called by a KeyPress handler that leaves the key `code`: the text box
    // that receives that key types `text` right after it, within its maximum
    // length (a register field writes a typed "è" as "E" followed by "'").
    // A request no key takes is forgotten at the next key a text box gets.
    static void typeAfterKey(int code, const QString& text);
    // The request of typeAfterKey for the key whose text is `key`, taken
    // (an editable list's box types it as a text box does).
    static QString takeAfterKey(const QString& key);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QWidget* face() const override { return editor(); }
    // Locked with the default background, the box shows the button face: it
    // does not look like a box to type in.
    long shownBackColor() const override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class TypingGuard;
    friend class PlainEditor;
    void edited();
    // Text that goes in as typed: each character through onKeyPress, with
    // what the handler asked to type after it.
    QStringList typedForm(const QString& text);
    void typeText(const QString& text);
    void limitLine();
    void selectRange(int start, int length);

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
    QString last_;
    QString passwordChar_;
    int maxLength_ = 0;
    int borderStyle_ = 1;
    bool locked_ = false;
};

}  // namespace ui
