#include "platform/ui/Buttons.h"

#include "platform/ui/EventBoundary.h"
#include "platform/ui/Form.h"
#include "platform/ui/Look.h"
#include "platform/vb/Errore.h"

#include <QKeyEvent>

namespace ui {

CheckBox::CheckBox(QWidget* parent, const QString& caption)
    : QCheckBox(caption, parent), Control(this, vbButtonFace, vbButtonText) {
    setTristate(true);
}

int CheckBox::value() const {
    switch (checkState()) {
    case Qt::Checked: return vbChecked;
    case Qt::PartiallyChecked: return vbGrayed;
    default: return vbUnchecked;
    }
}

void CheckBox::setValue(int v) {
    if (v < vbUnchecked || v > vbGrayed) throw vb::Errore(vb::err::ValoreProprietaNonValido);
    if (v == value()) return;
    setCheckState(v == vbChecked ? Qt::Checked : v == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    if (onClick) detail::raise(this, "Click", onClick);
}

void CheckBox::nextCheckState() { setValue(value() == vbUnchecked ? vbChecked : vbUnchecked); }

OptionButton::OptionButton(QWidget* parent, const QString& caption)
    : QRadioButton(caption, parent), Control(this, vbButtonFace, vbButtonText) {
    setAutoExclusive(false);
}

void OptionButton::setValue(bool on) {
    if (on == value()) return;
    setChecked(on);
    if (!on) return;
    // The others of the group give way.
    const QObject* root = container() ? container()->object() : static_cast<const QObject*>(form());
    if (!root) root = parent();
    for (Control* c : controlsIn(root, false))
        if (auto* o = dynamic_cast<OptionButton*>(c); o && o != this && o->isChecked()) o->setChecked(false);
    if (onClick) detail::raise(this, "Click", onClick);
}

void OptionButton::nextCheckState() {
    if (!value()) setValue(true);
}

CommandButton::CommandButton(QWidget* parent, const QString& caption)
    : QPushButton(caption, parent), Control(this, vbButtonFace, vbButtonText) {
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (onClick) detail::raise(this, "Click", onClick);
    });
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
    // Qt leaves Enter to a dialog's default button; on Windows the focused button takes it.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && !(e->modifiers() & ~Qt::KeypadModifier) && !e->isAutoRepeat()) {
        e->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

namespace {
// The access key of a button. Qt presses the button and clicks it a moment
// later, leaving the focus where it was; Windows moves the focus to it and
// clicks at once, so the field being left runs its LostFocus before the
// button's Click. A key that several buttons share only moves the focus.
void accessKey(QAbstractButton* b, const QShortcutEvent* se) {
    if (b->focusPolicy() != Qt::NoFocus) {
        b->setFocus(Qt::ShortcutFocusReason);
        if (!b->hasFocus()) return;
    }
    if (!se->isAmbiguous()) b->click();
}
}  // namespace

bool CheckBox::event(QEvent* e) {
    if (e->type() != QEvent::Shortcut) return QCheckBox::event(e);
    accessKey(this, static_cast<QShortcutEvent*>(e));
    return true;
}

bool OptionButton::event(QEvent* e) {
    if (e->type() != QEvent::Shortcut) return QRadioButton::event(e);
    accessKey(this, static_cast<QShortcutEvent*>(e));
    return true;
}

bool CommandButton::event(QEvent* e) {
    if (e->type() != QEvent::Shortcut) return QPushButton::event(e);
    accessKey(this, static_cast<QShortcutEvent*>(e));
    return true;
}

void CommandButton::setValue(bool on) {
    if (on && onClick) detail::raise(this, "Click", onClick);
}

}  // namespace ui
