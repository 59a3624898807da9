#pragma once
// Control: what every Windows control of this layer has in common.
//
// Event scheme (the same for every control and window of the layer):
// - Each event is a std::function member named on<Event> (onChange, onClick,
//   onKeyPress, ...) that the window sets; an empty member means no handler.
// - Handlers run synchronously on the user-interface thread, and they nest as
//   on Windows: a property set inside a handler raises that property's event
//   before the assignment returns.
// - A control array (ControlArray.h) installs on its elements handlers that
//   pass the element's index to one handler per array.
//
// Event order the layer keeps:
// - Change: the text differs from what it was, whether the user typed it or
//   code set it; setting the same text raises nothing.
// - Click of list, check and option controls: the user's choice and a value or
//   list index set by code alike, only when the value changes.
// - KeyDown(keyCode, shift) for every key but Tab, then KeyPress(keyAscii) for
//   keys that produce a character (Windows-1252 code; Backspace 8, Enter 13,
//   Esc 27, Ctrl+letter 1..26), then KeyUp. With the window's keyPreview set,
//   the window's handler runs first, and a code it sets to 0 stops there.
//   KeyPress: 0 drops the character, another code replaces it. KeyDown: 0
//   drops a key that produces no character (Delete, arrows). A KeyDown handler
//   that changes a check box's or option button's value swallows the key.
// - Focus moving from A to B within one window: A's Validate(cancel) when B
//   causes validation (cancel keeps the focus on A, and the mouse press that
//   tried to move it does not reach B); then A's LostFocus, then B's GotFocus.
//   During A's LostFocus the window's activeControl() is already B, also
//   after a message box shown there. When A's LostFocus moves the focus
//   elsewhere (back to A, or on), or a box it shows leaves it elsewhere, B
//   gets no GotFocus and the click that moved the focus to B does not reach
//   B. Focus leaving the window for a message box or another window raises
//   nothing, and coming back to the same control raises nothing.
// - takeFocus() is the language's SetFocus: it moves the focus at once, with
//   the events above; on a control that cannot take it (disabled or hidden,
//   itself or a container, or on a window not shown) it raises 5.
//
// Properties keep the control's own value: enabled() and visible() are the
// control's flags, not whether a disabled frame or hidden tab shows it;
// backColor() returns the long it was given.

#include "platform/vb/Variant.h"

#include <QPalette>
#include <QPointer>
#include <QString>

#include <functional>

class QMouseEvent;
class QObject;
class QWidget;

namespace ui {

class Form;

// Shift-state bits of key and mouse events.
constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// Mouse buttons.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;

// Key codes of KeyDown and KeyUp (the Windows virtual-key codes); letters and
// digits are their upper-case character codes.
constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyShift = 16;
constexpr int vbKeyControl = 17;
constexpr int vbKeyMenu = 18;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;
constexpr int vbKeyF1 = 112;
constexpr int vbKeyF12 = 123;

// Errors of the keyed collections (tree nodes, list items, images, panels).
constexpr long errIndexOutOfBounds = 35600;
constexpr long errElementNotFound = 35601;
constexpr long errKeyNotUnique = 35602;
constexpr long errImageListNotSet = 35613;

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The control's type name as the language reports it ("TextBox", "SSTab").
    virtual QString typeName() const = 0;

    QObject* object() const { return self_; }
    // The control's widget; nullptr for controls without one (Data, ImageList,
    // menus, the common dialog).
    QWidget* widget() const;

    QString name() const { return name_; }
    void setName(const QString& name);
    // The element's index in its control array, -1 for a single control.
    int index() const { return index_; }
    // "txt(2)" for an array element, the plain name otherwise.
    QString displayName() const;

    // The window the control belongs to, or nullptr.
    Form* form() const;
    // The Frame, PictureBox or SSTab holding the control; nullptr when it sits
    // on the window itself.
    Control* container() const;
    virtual bool isContainer() const { return false; }

    virtual bool enabled() const;
    virtual bool visible() const;
    long backColor() const { return back_; }
    void setBackColor(long color);
    long foreColor() const { return fore_; }
    void setForeColor(long color);
    QString toolTipText() const;
    void setToolTipText(const QString& text);
    QString fontName() const;
    void setFontName(const QString& family);
    double fontSize() const;
    void setFontSize(double points);
    bool fontBold() const;
    void setFontBold(bool on);
    bool fontItalic() const;
    void setFontItalic(bool on);

    // Geometry in twips; for a control, relative to its parent widget.
    long leftTwips() const;
    long topTwips() const;
    long widthTwips() const;
    long heightTwips() const;
    void moveTwips(long left, long top, long width = -1, long height = -1);

    void takeFocus();

    bool causesValidation() const { return causesValidation_; }
    void setCausesValidation(bool on) { causesValidation_ = on; }

    // The value of the control's default property (Text of a text box, Value
    // of a check box, ...); Empty for controls without one.
    virtual vb::Variant defaultValue() const { return {}; }

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void(bool& cancel)> onValidate;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyCode, int shift)> onKeyUp;
    // Coordinates in twips from the control's top left corner.
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;

protected:
    // self: the control's QObject (the widget for visual controls);
    // defaultBack/defaultFore: the colours the control starts with, which the
    // style shows without a palette of its own.
    Control(QObject* self, long defaultBack, long defaultFore);

    // The widget that shows colours, font and tool tip.
    virtual QWidget* face() const { return widget(); }
    virtual QPalette::ColorRole backRole() const { return QPalette::Base; }
    virtual QPalette::ColorRole foreRole() const { return QPalette::Text; }
    // Controls whose Click is a plain mouse click (labels, frames, pictures, grids).
    virtual bool clicksOnRelease() const { return false; }
    // A mouse press or double click on o (the widget or a part of it) that the
    // control acts on before its MouseDown or DblClick is raised, as a grid
    // makes the pressed cell current first; true when the control took the
    // event and it goes no further.
    virtual bool mouseFirst(QObject*, QMouseEvent*) { return false; }
    // The value a KeyDown handler may change (check and option values).
    virtual int keyState() const { return 0; }
    // Routes the object's key, mouse and focus events through the layer.
    void watch(QObject* o);
    // Re-applies colours after the face widget changed.
    void applyColors();
    // The background the control shows for the colour it was given (a
    // locked box shows the button face in place of the default).
    virtual long shownBackColor() const { return back_; }

private:
    friend class EventHub;
    template <class T>
    friend class ControlArray;
    void setArrayMembership(const QString& name, int index);

    QObject* self_;
    QString name_;
    int index_ = -1;
    long back_;
    long fore_;
    long defaultBack_;
    long defaultFore_;
    bool causesValidation_ = true;
};

// The control a widget belongs to (the widget itself or the nearest control
// among its parents), or nullptr.
Control* controlOf(const QObject* o);

// The controls inside root (a window, frame or any widget), in tree order,
// not entering other windows. recursive false: only those whose container is
// root itself (for a window: those with no container).
QList<Control*> controlsIn(const QObject* root, bool recursive);

namespace detail {
// Raises a collection error with its description.
[[noreturn]] void raiseCollectionError(long number);

// Focus bookkeeping of one window.
struct FocusState {
    QPointer<QObject> focused;
    QPointer<QObject> pending;  // receiving the focus while the one left runs LostFocus
    bool busy = false;
};
FocusState& focusStateOf(const Control* c);

// The control or window an object is, or nullptr: a look-up among the live
// ones, in place of a cast from QObject (controls and windows register
// themselves while they live).
Control* asControl(const QObject* o);
Form* asForm(const QObject* o);
void registerForm(Form* f, bool live);
// Grows whenever a control or window is made, destroyed, renamed or moved
// to another parent: what a window knows of its controls by name holds while
// it stays.
quint64 controlsGeneration();
void controlsChanged();
}  // namespace detail

}  // namespace ui
