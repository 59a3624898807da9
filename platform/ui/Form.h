#pragma once
// Form: the base of the program's windows; MdiForm: the multiple-document
// main window that holds the child windows.
//
// Life cycle (events as std::function members, see Control.h):
// - load(): raises Load once; the window joins forms(), the list of loaded
//   windows in load order. show() loads first. A window that unloads itself
//   during Load is not shown.
// - show(vbModeless) shows it (inside the main window when mdiChild() is set
//   and an MdiForm exists) and makes it the active window, which raises
//   Activate (and Deactivate on the window that was active; a window being
//   unloaded gets none, and the window active before it is activated again).
//   show(vbModal)
//   returns when the window is hidden or unloaded; how it waits is the dialog
//   service's affair (Dialogs.h): an event loop in the program, the test's
//   driver in tests. A window hidden while modal can be shown again modeless.
// - unload() (and the user closing the window): QueryUnload(cancel, mode),
//   then Unload(cancel); either handler cancelling keeps the window loaded
//   and returns false. mode is vbFormCode for unload(), vbFormControlMenu for
//   the user's close, vbFormMDIForm for the children of a closing main window
//   (the main window asks itself first, then every child, then unloads the
//   children and itself). An error raised in these handlers cancels the
//   unload too: unload() raises it, a close box reports it at the event
//   boundary (EventBoundary.h). Unloading hides the window and takes it out of
//   forms(); the C++ object lives on until its owner deletes it (or Qt does,
//   for a window given Qt::WA_DeleteOnClose).
// - Key preview: with keyPreview() set, the window's KeyDown, KeyPress and
//   KeyUp run before the focused control's (Control.h).
// - Keys as a desktop's windows take them: Enter that no control took, or
//   that a control's key filter dropped, clicks the window's default button;
//   Esc that no control took, or that a control's key filter dropped (after KeyDown and KeyPress have run; a
//   list's open popup keeps its own), clicks its cancel button (Buttons.h),
//   or without one closes the window as its close box does (QueryUnload
//   with vbFormControlMenu, so a window that asks to save asks). The main
//   window is never closed by Esc, nor one made without it
//   (setEscapeCloses(false)). Esc that reaches the main window because no
//   control has the focus is the active child window's.
// - A window's own way out (setCloseButton: its "&Chiudi"): Esc without a
//   cancel button, and the close box, press that button while it is shown
//   and enabled, so they do what it does (what it records, what it asks).
//
// Placing: a top-level window that the code has not moved (moveTwips to
// another place than where it stands, or centre()) opens centred on the main
// window (on the screen when there is none). Every top-level window is
// kept on the screen when shown: larger than the screen's free area, it is
// made smaller; its frame never starts above or left of that area. A child
// window opens with its frame inside the main window's area, made smaller
// when it is larger than the area (down to what its contents need); the
// area scrolls to reach a child whose contents need more. A window of either
// kind opens at least as large as its contents ask (their size hint), as far
// as the screen or the area goes, whatever size the code gave it; a child
// grows with its contents when they ask for more.
//
// Tab order: each time the window is shown, Tab follows its layout in
// reading order (TabOrder.h), then the steps kept with keepTabOrder, in the
// order they were kept: a window whose design gives an order of its own
// keeps it.
//
// Geometry is in twips. Controls are found by name without regard to case:
// a missing name raises error 730, a missing element of an array 340.

#include "platform/ui/Control.h"

#include <QHash>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>

#include <exception>
#include <functional>
#include <optional>

class QEventLoop;
class QMdiArea;
class QMdiSubWindow;

namespace ui {

class CommandButton;
class Menu;
class MdiForm;

constexpr int vbModeless = 0;
constexpr int vbModal = 1;

// Unload modes of QueryUnload.
constexpr int vbFormControlMenu = 0;
constexpr int vbFormCode = 1;
constexpr int vbFormMDIForm = 4;

// Window states.
constexpr int vbNormal = 0;
constexpr int vbMinimized = 1;
constexpr int vbMaximized = 2;

// Mouse pointers.
constexpr int vbDefault = 0;
constexpr int vbArrow = 1;
constexpr int vbHourglass = 11;
constexpr int vbArrowHourglass = 13;

class Form : public QMainWindow {
public:
    // name: the window's name as the code knows it ("frm_11_ModuloS1").
    explicit Form(const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    QString name() const { return objectName(); }
    // The widget that holds the window's controls and layout.
    QWidget* body() const { return body_; }

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    bool mdiChild() const { return mdiChild_; }
    void setMdiChild(bool on) { mdiChild_ = on; }
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    // Whether Esc that no control took closes the window (see the header).
    void setEscapeCloses(bool on) { escapeCloses_ = on; }
    // A fixed dialog: a top-level window whose frame has its title and close
    // box only, no minimise or maximise button. Set before it is shown.
    void setFixedDialog();
    // The button that is the window's own way out (see the header).
    void setCloseButton(CommandButton* button);
    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);

    bool loaded() const { return loaded_; }
    void load();
    void show(int modal = vbModeless);
    bool unload();
    // Shown modally and not yet closed.
    bool showingModal() const { return modal_; }
    // Centres the window on the main window (on the screen when there is
    // none; a child window: in the main window's area). On a window not shown
    // yet it takes effect when the window is shown.
    void centre();

    long leftTwips() const;
    long topTwips() const;
    long widthTwips() const;
    long heightTwips() const;
    void moveTwips(long left, long top, long width = -1, long height = -1);
    int windowStateCode() const;
    void setWindowStateCode(int state);

    // A step of the window's own Tab order: second comes right after first
    // (QWidget::setTabOrder), applied after the reading order at each show.
    void keepTabOrder(QWidget* first, QWidget* second);

    // The controls of the window (menus included), in tree order.
    QList<Control*> controls() const;
    // index -1: a single control. Errors 730 (no such name), 340 (no such
    // element), 343 (an index given for a single control), 344 (no index for
    // an array).
    Control* control(const QString& name, int index) const;
    // "txt(2)" or "cmdSalva"; a non-numeric index raises 13.
    Control* control(const QString& nameAndIndex) const;
    // The control that has (or last had) the focus in this window.
    Control* activeControl() const;

    // A top-level item of the window's menu bar.
    Menu* addMenu(const QString& name, const QString& caption);
    // Shows the item's submenu at the pointer and returns after the choice
    // (the chosen item's Click has run); through the dialog service.
    void popupMenu(Menu& menu);

    std::function<void()> onLoad;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void()> onResize;
    std::function<void(bool& cancel, int unloadMode)> onQueryUnload;
    std::function<void(bool& cancel)> onUnload;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyCode, int shift)> onKeyUp;

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    // Alt+letter of a window inside the main window presses its own control.
    bool pressAccessKey(QKeyEvent& e);

private:
    friend class MdiForm;
    friend class EventHub;
    // The shown, enabled default (enter) or cancel button, or nullptr.
    CommandButton* buttonFor(bool enter) const;
    // Esc in the window (see the header).
    void escape();
    friend void activate(Form* f);
    friend class QtDialogService;
    friend class ScriptedDialogService;
    friend class SilentDialogService;
    friend detail::FocusState& detail::focusStateOf(const Control* c);

    // The queries of an unload; true when nobody cancelled.
    bool askToUnload(int mode);
    bool askUnloadEvent();
    // Runs the queries of an unload (false: cancelled). An error raised in
    // them cancels the unload: it is kept for unload() to raise, or reported
    // at the event boundary when the close came from elsewhere.
    bool unloadQueries(const std::function<bool(const char*& stage)>& queries);
    void finishUnload();
    void runModal();
    void endModal();
    QWidget* frameWidget() const;  // the window itself or its MDI frame
    // Where a top-level window goes when it is shown (see the header).
    void placeTopLevel();
    // A child window's frame moved inside the area's visible part, first
    // grown to what its contents ask (their size hint) as far as the area goes.
    void placeInArea();
    void growToContents();
    // A child window's frame never smaller than its contents need (the area
    // scrolls instead): kept whenever the contents lay out again.
    void keepContentsWhole();

    // The reading order, then the window's own steps.
    void applyTabOrder();

    // The controls by name (case folded) in tree order, as controls() gave
    // them at controlsGeneration_.
    mutable QHash<QString, QList<Control*>> byName_;
    mutable quint64 byNameGeneration_ = 0;
    // The look-up of control() in a list of candidates; nullptr when none fits.
    static Control* pick(const QList<Control*>& candidates, const QString& name, int index, const Form* owner);

    QWidget* body_;
    QMdiSubWindow* sub_ = nullptr;
    QList<std::pair<QPointer<QWidget>, QPointer<QWidget>>> tabSteps_;
    // A position set on an MDI child before its frame exists (in its Load),
    // given to the frame when it is made.
    std::optional<QPoint> pendingPos_;
    QSize contentsHint_;
    QEventLoop* modalLoop_ = nullptr;
    detail::FocusState focus_;
    int pendingMode_ = vbFormControlMenu;
    bool unloading_ = false;
    std::exception_ptr unloadError_;
    int mousePointer_ = vbDefault;
    bool loaded_ = false;
    bool mdiChild_ = false;
    bool keyPreview_ = false;
    bool escapeCloses_ = true;
    QPointer<CommandButton> closeButton_;
    bool pressingClose_ = false;  // the close box is pressing closeButton_
    bool modal_ = false;
    // The window has a place: the code's, or its first showing's.
    bool placed_ = false;
    bool centreWanted_ = false;
};

class MdiForm : public Form {
public:
    explicit MdiForm(const QString& name, QWidget* parent = nullptr);
    ~MdiForm() override;

    QMdiArea* area() const { return area_; }
    // The active child window, or nullptr.
    Form* activeForm() const { return activeChild_; }
    // The loaded child windows, in load order.
    QList<Form*> childForms() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    // The activation back (a message box closed, the user back from another
    // program): the focus the window gives back goes into the child in
    // front (keepInFront), so that a focus the window has to find anew
    // (its control went away meanwhile) never lands in another child and
    // brings that one in front.
    bool event(QEvent* e) override;

private:
    friend class Form;
    friend void activate(Form* f);
    void activateChild(Form* f);
    void childGone(Form* f);

    QMdiArea* area_;
    QPointer<Form> activeChild_;
};

// The loaded windows in load order.
const QList<Form*>& forms();
// The active window: the active child when the main window is active.
Form* activeForm();
// The active window's active control.
Control* activeControl();
// The program's main window, or nullptr.
MdiForm* mdiForm();
// Makes f the active window (raising Deactivate and Activate).
void activate(Form* f);
// Keeps a child window of the main window in front once it has been
// brought there: its frame becomes the area's active one, and the focus the
// main window restores when it gets the activation back (after a message
// box, say) is put inside f, so that it does not bring another window in
// front again. Nothing for a window that is not shown or not a child.
void keepInFront(Form& f);

// The program-wide pointer: vbHourglass (11) or vbDefault (0); the cursor
// shows it when the program runs a graphical application.
int screenMousePointer();
void setScreenMousePointer(int pointer);
long screenWidthTwips();
long screenHeightTwips();

}  // namespace ui
