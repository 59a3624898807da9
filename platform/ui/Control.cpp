/*
 * Keeps a registry of live controls and windows by QObject and builds the look-ups on it: a
 * control's window and container are found by walking up the parents, the controls of a window by
 * walking down the children. Controls enter the registry on construction and leave it on
 * destruction; these changes and renames advance a generation number, so that a name look-up kept
 * elsewhere can tell it is out of date. Colours, fonts and tool tips go to face(), geometry and
 * focus to widget(), and either may be null. Events arrive through the EventHub filter that
 * watch() installs.
 */
#include "platform/ui/Control.h"

#include "platform/ui/EventHub.h"
#include "platform/ui/Form.h"
#include "platform/ui/Look.h"
#include "platform/vb/Errore.h"

#include <QComboBox>
#include <QWidget>

#include <QHash>

namespace ui {

namespace {
// Every live control and window by its object: the widget tree is searched
// on every event and every look-up by name, where a cast from QObject to a
// second base compares type names base by base.
QHash<const QObject*, Control*>& liveControls() {
    static QHash<const QObject*, Control*> h;
    return h;
}
QHash<const QObject*, Form*>& liveForms() {
    static QHash<const QObject*, Form*> h;
    return h;
}
}  // namespace

namespace detail {
namespace {
// Starts at 1, so a stored generation of 0 counts as out of date from the beginning.
quint64 generation = 1;
}
quint64 controlsGeneration() { return generation; }
void controlsChanged() { ++generation; }
Control* asControl(const QObject* o) { return o ? liveControls().value(o) : nullptr; }
Form* asForm(const QObject* o) { return o ? liveForms().value(o) : nullptr; }
void registerForm(Form* f, bool live) {
    controlsChanged();
    if (live)
        liveForms().insert(f, f);
    else
        liveForms().remove(f);
}
}  // namespace detail

// A derived class must list its Qt base before Control, because self is already used here. The
// derived part is not built yet, so its overrides cannot be reached from this constructor.
Control::Control(QObject* self, long defaultBack, long defaultFore)
    : self_(self), back_(defaultBack), fore_(defaultFore), defaultBack_(defaultBack), defaultFore_(defaultFore) {
    installFontSubstitutes();
    EventHub::instance();
    liveControls().insert(self_, this);
    detail::controlsChanged();
    if (self_->isWidgetType()) watch(self_);
}

Control::~Control() {
    // With the Qt base listed first, this runs before that base deletes the child widgets, so a
    // child on its way out no longer finds this control among its parents.
    liveControls().remove(self_);
    detail::controlsChanged();
}

QWidget* Control::widget() const {
    return self_->isWidgetType() ? static_cast<QWidget*>(self_) : nullptr;
}

void Control::setName(const QString& name) {
    name_ = name;
    detail::controlsChanged();
    self_->setObjectName(index_ >= 0 ? displayName() : name);
}

void Control::setArrayMembership(const QString& name, int index) {
    // The index goes first because setName() builds the object name from it: "txt" with index 2
    // becomes "txt(2)".
    index_ = index;
    setName(name);
}

QString Control::displayName() const {
    if (index_ < 0) return name_;
    return name_ + QLatin1Char('(') + QString::number(index_) + QLatin1Char(')');
}

void Control::takeFocus() {
    QWidget* w = widget();
    // Qt's isVisible() and isEnabled() take the parents into account, unlike visible() and
    // enabled() below, so a control in a disabled frame is refused too.
    if (!w || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
        throw vb::Errore(vb::err::ChiamataNonValida);
    w->setFocus(Qt::OtherFocusReason);
}

Form* Control::form() const {
    for (QObject* o = self_->parent(); o; o = o->parent())
        if (Form* f = detail::asForm(o)) return f;
    return nullptr;
}

Control* Control::container() const {
    // Plain widgets and controls that are no containers are passed over. A control on a tab page
    // therefore gets the SSTab, though its direct parent is the page.
    for (QObject* o = self_->parent(); o; o = o->parent()) {
        if (detail::asForm(o)) return nullptr;
        if (Control* c = detail::asControl(o); c && c->isContainer()) return c;
    }
    return nullptr;
}

bool Control::enabled() const {
    QWidget* w = widget();
    // Qt sets this attribute only when the widget itself was disabled, not when it is disabled
    // through a parent.
    return !w || !w->testAttribute(Qt::WA_ForceDisabled);
}

bool Control::visible() const {
    QWidget* w = widget();
    // A widget that was never shown also has the hidden state; only together with the explicit
    // flag does it mean that the widget itself was hidden.
    return !w || !(w->testAttribute(Qt::WA_WState_Hidden) && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void Control::setBackColor(long color) {
    back_ = color;
    applyColors();
}

void Control::setForeColor(long color) {
    fore_ = color;
    applyColors();
}

void Control::applyColors() {
    QWidget* w = face();
    if (!w) return;
    const long back = shownBackColor();
    // Both colours must be at their defaults before the palette is dropped, or the one still set
    // would be lost.
    if (back == defaultBack_ && fore_ == defaultFore_) {
        // Back to the style's own look: no palette of its own.
        if (w->testAttribute(Qt::WA_SetPalette)) w->setPalette(QPalette());
        if (backRole() == QPalette::Window) w->setAutoFillBackground(false);
        return;
    }
    QPalette p = w->palette();
    if (back != defaultBack_) {
        p.setColor(backRole(), toQColor(back));
        // A drop-down list has no edit field: the style paints its face
        // with the button colour.
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable())
            p.setColor(QPalette::Button, toQColor(back));
        if (backRole() == QPalette::Window) {
            // Filled with the widget's background role (Button for check and option buttons).
            p.setColor(w->backgroundRole(), toQColor(back));
            w->setAutoFillBackground(true);
        }
    }
    if (fore_ != defaultFore_) {
        // The disabled group is left alone, so a disabled control keeps the style's greyed text.
        const QColor c = toQColor(fore_);
        p.setColor(QPalette::Active, foreRole(), c);
        p.setColor(QPalette::Inactive, foreRole(), c);
    }
    w->setPalette(p);
}

QString Control::toolTipText() const {
    QWidget* w = face();
    return w ? w->toolTip() : QString();
}

void Control::setToolTipText(const QString& text) {
    if (QWidget* w = face()) w->setToolTip(text);
}

QString Control::fontName() const {
    QWidget* w = face();
    return w ? w->font().family() : QString();
}

void Control::setFontName(const QString& family) {
    if (QWidget* w = face()) {
        // The font is changed on a copy of the current one, which keeps its size, weight and
        // slant.
        QFont f = w->font();
        f.setFamily(family);
        w->setFont(f);
    }
}

double Control::fontSize() const {
    QWidget* w = face();
    // Qt gives -1 here for a font whose size was set in pixels.
    return w ? w->font().pointSizeF() : 0;
}

void Control::setFontSize(double points) {
    // Zero and negative sizes are ignored, as Qt accepts only point sizes above 0.
    if (QWidget* w = face(); w && points > 0) {
        QFont f = w->font();
        f.setPointSizeF(points);
        w->setFont(f);
    }
}

bool Control::fontBold() const {
    QWidget* w = face();
    return w && w->font().bold();
}

void Control::setFontBold(bool on) {
    if (QWidget* w = face()) {
        QFont f = w->font();
        f.setBold(on);
        w->setFont(f);
    }
}

bool Control::fontItalic() const {
    QWidget* w = face();
    return w && w->font().italic();
}

void Control::setFontItalic(bool on) {
    if (QWidget* w = face()) {
        QFont f = w->font();
        f.setItalic(on);
        w->setFont(f);
    }
}

long Control::leftTwips() const { return widget() ? twips(widget()->x()) : 0; }
long Control::topTwips() const { return widget() ? twips(widget()->y()) : 0; }
long Control::widthTwips() const { return widget() ? twips(widget()->width()) : 0; }
long Control::heightTwips() const { return widget() ? twips(widget()->height()) : 0; }

void Control::moveTwips(long left, long top, long width, long height) {
    QWidget* w = widget();
    if (!w) return;
    w->move(pixels(left), pixels(top));
    // A negative width or height keeps the present one. At 15 twips to a pixel, moveTwips(150,
    // 300, 1500) moves to 10, 20 and makes the width 100 pixels, with the height as it was.
    if (width >= 0 || height >= 0)
        w->resize(width >= 0 ? pixels(width) : w->width(), height >= 0 ? pixels(height) : w->height());
}

// Qt replaces an earlier installation of the same filter, so watching an object twice still
// delivers its events once.
void Control::watch(QObject* o) { o->installEventFilter(&EventHub::instance()); }

Control* controlOf(const QObject* o) {
    // The walk starts at the object itself, so a control is its own answer, and it ends at the
    // first window.
    for (const QObject* p = o; p; p = p->parent()) {
        if (Control* c = detail::asControl(p)) return c;
        if (detail::asForm(p)) return nullptr;
    }
    return nullptr;
}

namespace {
void collect(const QObject* node, const Control* rootControl, bool recursive, QList<Control*>& out) {
    for (QObject* child : node->children()) {
        // Another window is skipped with everything inside it.
        if (detail::asForm(child)) continue;
        Control* c = detail::asControl(child);
        if (c) {
            // For a window rootControl is null, which matches the null container() of controls
            // placed directly on it.
            if (recursive || c->container() == rootControl) out.append(c);
            // What lies inside a nested container has that container as its own, so the branch
            // holds nothing to list. Other controls and plain widgets, such as tab pages, are
            // still entered.
            if (!recursive && c->isContainer()) continue;
        }
        collect(child, rootControl, recursive, out);
    }
}
}  // namespace

QList<Control*> controlsIn(const QObject* root, bool recursive) {
    QList<Control*> out;
    if (root) collect(root, detail::asControl(root), recursive, out);
    return out;
}

namespace detail {
void raiseCollectionError(long number) {
    switch (number) {
    case errIndexOutOfBounds: throw vb::Errore(number, QStringLiteral("Indice non compreso nei limiti"));
    case errElementNotFound: throw vb::Errore(number, QStringLiteral("Elemento non trovato"));
    case errKeyNotUnique: throw vb::Errore(number, QStringLiteral("Chiave non univoca nell'insieme"));
    case errImageListNotSet:
        throw vb::Errore(number, QStringLiteral("ImageList deve essere inizializzato prima di poter essere utilizzato"));
    default: throw vb::Errore(number);
    }
}

FocusState& focusStateOf(const Control* c) {
    // Shared by all controls outside a window and by a null control. Otherwise the reference
    // points into the form and holds only while the form lives.
    static FocusState loose;
    Form* f = c ? c->form() : nullptr;
    return f ? f->focus_ : loose;
}
}  // namespace detail

}  // namespace ui
