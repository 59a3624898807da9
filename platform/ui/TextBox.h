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
// Default colours: window background on window text.

#include "platform/ui/Control.h"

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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QWidget* face() const override { return editor(); }
    void resizeEvent(QResizeEvent* e) override;

private:
    void edited();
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
