#pragma once
// CheckBox, OptionButton and CommandButton.
//
// - CheckBox value 0 (unchecked), 1 (checked), 2 (greyed); Click fires when
//   the value changes, by the user's click or by code. Other values raise 380.
// - OptionButton value true/false; options are grouped by their container
//   (Frame, PictureBox, SSTab or the window): choosing one clears the others
//   of its group. A group may have none chosen: setting the chosen one to
//   false leaves the group empty. Click fires when an option becomes chosen,
//   by the user or by code, never when it is cleared.
// - A click anywhere on the face of a check box or an option button takes,
//   as on Windows, not only on its box and caption.
// - CommandButton: Click on the user's click, and on Enter or Space while it
//   has the focus, as on Windows; setValue(true) performs the click from
//   code. A window's default button (setDefault(true), drawn as such) takes
//   Enter that no control of the window took; its cancel button
//   (setCancel(true)) takes Esc (Form.h). Either only while shown and enabled.
// - The caption's "&" marks the access key; on any of the three it acts as a
//   click at once: the focus moves to the button first (Validate, LostFocus
//   and GotFocus run, and a cancel in Validate voids the click), then Click.
// Default colours: button face on button text.

#include "platform/ui/Control.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;
constexpr int vbGrayed = 2;

class CheckBox : public QCheckBox, public Control {
public:
    explicit CheckBox(QWidget* parent = nullptr, const QString& caption = QString());
    QString typeName() const override { return QStringLiteral("CheckBox"); }
    vb::Variant defaultValue() const override { return vb::Variant::integer(value()); }

    int value() const;
    void setValue(int value);
    QString caption() const { return QCheckBox::text(); }
    void setCaption(const QString& c) { QCheckBox::setText(c); }

protected:
    QPalette::ColorRole backRole() const override { return QPalette::Window; }
    QPalette::ColorRole foreRole() const override { return QPalette::WindowText; }
    int keyState() const override { return value(); }
    void nextCheckState() override;
    bool event(QEvent* e) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class OptionButton : public QRadioButton, public Control {
public:
    explicit OptionButton(QWidget* parent = nullptr, const QString& caption = QString());
    QString typeName() const override { return QStringLiteral("OptionButton"); }
    vb::Variant defaultValue() const override { return vb::Variant(value()); }

    bool value() const { return isChecked(); }
    void setValue(bool on);
    QString caption() const { return QRadioButton::text(); }
    void setCaption(const QString& c) { QRadioButton::setText(c); }

protected:
    QPalette::ColorRole backRole() const override { return QPalette::Window; }
    QPalette::ColorRole foreRole() const override { return QPalette::WindowText; }
    int keyState() const override { return value() ? 1 : 0; }
    void nextCheckState() override;
    bool event(QEvent* e) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class CommandButton : public QPushButton, public Control {
public:
    explicit CommandButton(QWidget* parent = nullptr, const QString& caption = QString());
    QString typeName() const override { return QStringLiteral("CommandButton"); }
    vb::Variant defaultValue() const override { return vb::Variant(false); }

    QString caption() const { return QPushButton::text(); }
    void setCaption(const QString& c) { QPushButton::setText(c); }
    // true performs the button's click.
    void setValue(bool on);
    // Esc anywhere in the window clicks it (see above).
    bool cancel() const { return cancel_; }
    void setCancel(bool on) { cancel_ = on; }

protected:
    QPalette::ColorRole backRole() const override { return QPalette::Button; }
    QPalette::ColorRole foreRole() const override { return QPalette::ButtonText; }
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;

private:
    bool cancel_ = false;
};

}  // namespace ui
