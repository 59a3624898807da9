#include "platform/ui/Form.h"

#include "platform/ui/TabOrder.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/DataBound.h"
#include "platform/ui/EventBoundary.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Look.h"
#include "platform/ui/Menu.h"
#include "platform/ui/NestedLoop.h"
#include "platform/ui/TitleWidth.h"
#include "platform/vb/Errore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include <utility>

namespace ui {

namespace {
QList<Form*>& loadedForms() {
    static QList<Form*> list;
    return list;
}

struct Activation {
    QPointer<Form> top;
    QList<QPointer<Form>> history;
};
Activation& activation() {
    static Activation a;
    return a;
}

QPointer<MdiForm>& theMdi() {
    static QPointer<MdiForm> m;
    return m;
}

int& screenPointer() {
    static int p = vbDefault;
    return p;
}

MdiForm* mdiParentOf(const Form* f, const QMdiSubWindow* sub) {
    if (!sub || !sub->mdiArea()) return nullptr;
    auto* m = dynamic_cast<MdiForm*>(sub->mdiArea()->window());
    return m != f ? m : nullptr;
}

bool shownAndLoaded(const Form* f) { return f && f->loaded() && f->isVisible(); }

// The window f stops being active (hidden or unloaded): the most recently
// active window still shown takes its place.
void leave(Form* f) {
    Activation& a = activation();
    if (a.top != f) return;
    for (int i = a.history.size() - 1; i >= 0; --i) {
        Form* g = a.history.at(i);
        if (g && g != f && shownAndLoaded(g)) {
            activate(g);
            return;
        }
    }
    a.top = nullptr;
    // An unloaded window gets no Deactivate.
    if (f->loaded() && f->onDeactivate) detail::raise(nullptr, "Deactivate", f->onDeactivate);
}
}  // namespace

const QList<Form*>& forms() { return loadedForms(); }

Form* activeForm() {
    Form* top = activation().top;
    if (auto* m = dynamic_cast<MdiForm*>(top); m && m->activeForm()) return m->activeForm();
    return top;
}

Control* activeControl() {
    Form* f = activeForm();
    return f ? f->activeControl() : nullptr;
}

MdiForm* mdiForm() { return theMdi(); }

void activate(Form* f) {
    if (!f || !f->loaded()) return;
    if (MdiForm* m = mdiParentOf(f, f->sub_)) {
        m->activateChild(f);
        f = m;
    }
    Activation& a = activation();
    a.history.removeAll(QPointer<Form>(f));
    a.history.removeAll(QPointer<Form>());
    a.history.append(f);
    if (a.top == f) return;
    QPointer<Form> prev = a.top;
    a.top = f;
    if (prev && prev->loaded() && prev->onDeactivate) detail::raise(nullptr, "Deactivate", prev->onDeactivate);
    if (f->onActivate) detail::raise(nullptr, "Activate", f->onActivate);
}

void keepInFront(Form& f) {
    if (!f.isVisible()) return;
    QWidget* top = f.window();
    if (top == &f) return;
    auto* frame = qobject_cast<QMdiSubWindow*>(f.parentWidget());
    if (frame && frame->mdiArea() && frame->mdiArea()->activeSubWindow() != frame)
        frame->mdiArea()->setActiveSubWindow(frame);
    if (QWidget* current = top->focusWidget(); current && f.isAncestorOf(current)) return;
    QWidget* target = f.focusWidget();
    if (!target || !target->isVisible() || !target->isEnabled() || target->focusPolicy() == Qt::NoFocus) {
        // The first control a Tab would reach, or the window itself.
        target = nullptr;
        for (QWidget* w = f.nextInFocusChain(); w && w != &f && f.isAncestorOf(w); w = w->nextInFocusChain())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                target = w;
                break;
            }
    }
    if (target)
        target->setFocus(Qt::OtherFocusReason);
    else
        f.setFocus(Qt::OtherFocusReason);
}

int screenMousePointer() { return screenPointer(); }

void setScreenMousePointer(int pointer) {
    const bool busy = pointer == vbHourglass || pointer == vbArrowHourglass;
    const bool wasBusy = screenPointer() == vbHourglass || screenPointer() == vbArrowHourglass;
    // A run without a graphical application (a console program) has no
    // cursor: only the pointer's value is kept.
    const bool cursore = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursore && busy && !wasBusy)
        QApplication::setOverrideCursor(pointer == vbHourglass ? Qt::WaitCursor : Qt::BusyCursor);
    else if (cursore && !busy && wasBusy)
        QApplication::restoreOverrideCursor();
    screenPointer() = pointer;
}

long screenWidthTwips() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? twips(s->geometry().width()) : 0;
}

long screenHeightTwips() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? twips(s->geometry().height()) : 0;
}

namespace {

// The height a layout's contents need at a width. A column of rows whose
// rows wrap their text gives each such row its height for the width, and the
// others their minimum, as it lays them out; any other layout its minimum.
// A tab control counts with its minimum: what its page would take at that
// width is what the page likes, not what it needs.
int altezzaNecessaria(QLayout* l, int larghezza) {
    if (!l) return 0;
    auto* colonna = qobject_cast<QBoxLayout*>(l);
    const bool verticale = colonna && (colonna->direction() == QBoxLayout::TopToBottom ||
                                       colonna->direction() == QBoxLayout::BottomToTop);
    if (!verticale || !l->hasHeightForWidth()) return l->totalMinimumSize().height();
    const QMargins m = l->contentsMargins();
    const int interna = larghezza - m.left() - m.right();
    int h = m.top() + m.bottom();
    int mostrate = 0;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* r = l->itemAt(i);
        if (!r) continue;
        if (r->isEmpty()) {
            if (!r->widget()) h += r->minimumSize().height();  // a spacing or a stretch
            continue;
        }
        ++mostrate;
        h += r->hasHeightForWidth() && !qobject_cast<QTabWidget*>(r->widget())
                 ? r->heightForWidth(qBound(r->minimumSize().width(), interna, r->maximumSize().width()))
                 : r->minimumSize().height();
    }
    return h + qMax(0, colonna->spacing()) * qMax(0, mostrate - 1);
}

// Runs a window's keepContentsWhole when its contents lay out again.
class ContenutoIntero : public QObject {
public:
    explicit ContenutoIntero(std::function<void()> f) : f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Resize) f_();
        return false;
    }

private:
    std::function<void()> f_;
};

}  // namespace

Form::Form(const QString& name, QWidget* parent) : QMainWindow(parent), body_(new QWidget(this)) {
    detail::registerForm(this, true);
    setObjectName(name);
    setCentralWidget(body_);
    installFontSubstitutes();
    installStyle();
    auto* filtro = new ContenutoIntero([this] { keepContentsWhole(); });
    filtro->setParent(this);
    body_->installEventFilter(filtro);
}

void Form::setFixedDialog() {
    setWindowFlags((windowFlags() & ~(Qt::WindowMinMaxButtonsHint)) | Qt::Window | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void Form::keepContentsWhole() {
    if (!sub_ || !body_->layout() || !body_->isVisible()) return;
    // The frame's title, menus and borders around the contents.
    const int minima = altezzaNecessaria(body_->layout(), body_->width()) + sub_->height() - body_->height();
    if (sub_->minimumHeight() != minima) sub_->setMinimumHeight(minima);
    // Contents that grew (a panel shown, rows added): the window grows with
    // them, as far as the area goes.
    const QSize hint = sub_->sizeHint();
    const bool grew = contentsHint_.isValid() && (hint.width() > contentsHint_.width() || hint.height() > contentsHint_.height());
    contentsHint_ = hint;
    if (grew) growToContents();
}

Form::~Form() {
    if (loaded_) loadedForms().removeAll(this);
    if (modalLoop_) modalLoop_->quit();
    Activation& a = activation();
    if (a.top == this) a.top = nullptr;
    if (sub_) {
        if (MdiForm* m = mdiParentOf(this, sub_)) m->childGone(this);
        sub_->deleteLater();
    }
    // Its controls, destroyed with the widget below, no longer belong to it.
    detail::registerForm(this, false);
}

void Form::setMousePointer(int pointer) {
    mousePointer_ = pointer;
    if (pointer == vbHourglass)
        setCursor(Qt::WaitCursor);
    else if (pointer == vbArrowHourglass)
        setCursor(Qt::BusyCursor);
    else if (pointer == vbArrow)
        setCursor(Qt::ArrowCursor);
    else
        unsetCursor();
}

void Form::load() {
    if (loaded_) return;
    loaded_ = true;
    loadedForms().append(this);
    if (onLoad) detail::raise(nullptr, "Load", onLoad);
    if (loaded_) refreshDataControls(*this);
}

void Form::show(int modal) {
    load();
    if (!loaded_) return;
    if (modal != vbModeless) {
        runModal();
        return;
    }
    MdiForm* m = mdiForm();
    if (mdiChild_ && m && m != this) {
        if (!m->loaded()) m->load();
        if (!m->isVisible()) m->show();
        if (!sub_) {
            sub_ = m->area()->addSubWindow(this);
            sub_->setAttribute(Qt::WA_DeleteOnClose, false);
            if (pendingPos_) sub_->move(*pendingPos_);
            pendingPos_.reset();
        }
        if (!QMainWindow::isVisible()) applyTabOrder();
        QMainWindow::setVisible(true);
        sub_->show();
        placeInArea();
        // Once the window and the area have laid out their contents.
        QTimer::singleShot(0, sub_, [self = QPointer<Form>(this)] {
            if (self) self->placeInArea();
        });
        m->area()->setActiveSubWindow(sub_);
    } else {
        setVisible(true);
        raise();
        activateWindow();
    }
    activate(this);
}

void Form::runModal() {
    QPointer<Form> self(this);
    modal_ = true;
    {
        // Whatever waits for the window (a loop, a test's driver) runs inside
        // the handler that showed it.
        NestedLoop nested;
        dialogService().runModal(*this);
    }
    if (self) modal_ = false;
}

void Form::endModal() {
    if (modalLoop_) modalLoop_->quit();
}

bool Form::unload() {
    if (!loaded_) return true;
    pendingMode_ = vbFormCode;
    const bool before = unloading_;
    unloading_ = true;
    if (pressingClose_) {
        // Asked by the close button the close box pressed: the close under
        // way ends the window once the questions agree.
        pendingMode_ = vbFormControlMenu;
        const bool goOn = unloadQueries([this](const char*& stage) {
            if (!askToUnload(vbFormCode)) return false;
            stage = "Unload";
            return askUnloadEvent();
        });
        if (goOn) finishUnload();
    } else {
        close();
    }
    unloading_ = before;
    pendingMode_ = vbFormControlMenu;
    // An error of the unload's handlers reaches the code that asked for it.
    if (unloadError_) std::rethrow_exception(std::exchange(unloadError_, nullptr));
    return !loaded_;
}

bool Form::unloadQueries(const std::function<bool(const char*& stage)>& queries) {
    const char* stage = "QueryUnload";
    std::exception_ptr error;
    bool goOn = false;
    {
        detail::HandlerScope scope;
        try {
            goOn = queries(stage);
        } catch (...) {
            error = std::current_exception();
        }
    }
    if (!error) return goOn;
    // The unload is given up: the window and what it holds stay.
    if (unloading_) {
        unloadError_ = error;
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (...) {
        reportEventError(detail::procedureName(nullptr, stage));
    }
    return false;
}

bool Form::askToUnload(int mode) {
    bool cancel = false;
    if (onQueryUnload) onQueryUnload(cancel, mode);
    return !cancel;
}

bool Form::askUnloadEvent() {
    bool cancel = false;
    if (onUnload) onUnload(cancel);
    return !cancel;
}

void Form::finishUnload() {
    loaded_ = false;
    loadedForms().removeAll(this);
    focus_.focused = nullptr;
    endModal();
    if (sub_) {
        sub_->hide();
        if (MdiForm* m = mdiParentOf(this, sub_)) m->childGone(this);
    }
    leave(this);
}

void Form::setCloseButton(CommandButton* button) { closeButton_ = button; }

void Form::closeEvent(QCloseEvent* e) {
    const int mode = pendingMode_;
    pendingMode_ = vbFormControlMenu;
    if (!loaded_) {
        e->accept();
        return;
    }
    // The close box presses the window's own way out; the unload it asks
    // for ends this close (unload).
    if (mode == vbFormControlMenu && !pressingClose_ && closeButton_ && closeButton_->isVisible() &&
        closeButton_->isEnabled()) {
        pressingClose_ = true;
        closeButton_->click();
        pressingClose_ = false;
        if (loaded_)
            e->ignore();
        else
            e->accept();
        return;
    }
    const bool goOn = unloadQueries([this, mode](const char*& stage) {
        if (!askToUnload(mode)) return false;
        stage = "Unload";
        return askUnloadEvent();
    });
    if (!goOn) {
        e->ignore();
        return;
    }
    finishUnload();
    e->accept();
}

void Form::setVisible(bool visible) {
    if (visible && !loaded_) {
        load();
        if (!loaded_) return;
    }
    const bool wasVisible = isVisible();
    if (visible && !wasVisible) applyTabOrder();
    if (visible && !wasVisible && !sub_ && isWindow() && !dynamic_cast<MdiForm*>(this)) placeTopLevel();
    QMainWindow::setVisible(visible);
    if (!visible) {
        if (sub_ && sub_->isVisible()) sub_->hide();
        endModal();
        if (wasVisible) {
            if (MdiForm* m = mdiParentOf(this, sub_))
                m->childGone(this);
            else
                leave(this);
        }
    }
}

void Form::keepTabOrder(QWidget* first, QWidget* second) { tabSteps_.append(std::make_pair(QPointer<QWidget>(first), QPointer<QWidget>(second))); }

void Form::applyTabOrder() {
    setReadingTabOrder(body_);
    for (const auto& [first, second] : tabSteps_)
        if (first && second) QWidget::setTabOrder(first, second);
}

void Form::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (loaded_ && onResize) detail::raise(nullptr, "Resize", onResize);
}

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && isWindow() && loaded_) {
        // Activations reach us late and several at once: follow the window
        // that is active once they have all arrived.
        QTimer::singleShot(0, qApp, [] {
            if (auto* f = dynamic_cast<Form*>(QApplication::activeWindow()); f && f->loaded()) activate(f);
        });
    }
    if (e->type() == QEvent::ShortcutOverride && sub_ && loaded_ && isVisible() && pressAccessKey(*static_cast<QKeyEvent*>(e)))
        return true;
    return QMainWindow::event(e);
}

bool Form::pressAccessKey(QKeyEvent& e) {
    // A window inside the main window shares the access keys of the main
    // window's menu bar and of the other windows open there: Qt would take
    // them as ambiguous and only move the focus. Alt+letter of the window's
    // one control with that letter is that control's.
    if (e.modifiers() != Qt::AltModifier || e.isAutoRepeat()) return false;
    const QKeySequence keys(Qt::ALT | e.key());
    QAbstractButton* owner = nullptr;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled()) continue;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && dynamic_cast<Control*>(b))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            text = l->text();
        else
            continue;
        if (QKeySequence::mnemonic(text) != keys) continue;
        if (owner || !qobject_cast<QAbstractButton*>(w)) return false;
        owner = static_cast<QAbstractButton*>(w);
    }
    if (!owner) return false;
    // A menu of its own with that letter shares it, as on a window of its own.
    if (QMenuBar* bar = findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly); bar && bar->isVisible())
        for (QAction* a : bar->actions())
            if (a->isVisible() && QKeySequence::mnemonic(a->text()) == keys) return false;
    e.accept();
    QShortcutEvent press(keys, 0, false);
    QCoreApplication::sendEvent(owner, &press);
    return true;
}

CommandButton* Form::buttonFor(bool enter) const {
    for (CommandButton* b : findChildren<CommandButton*>())
        if (b->form() == this && b->isVisible() && b->isEnabled() && (enter ? b->isDefault() : b->cancel())) return b;
    return nullptr;
}

void Form::keyPressEvent(QKeyEvent* e) {
    const bool plain = !(e->modifiers() & ~Qt::KeypadModifier) && loaded_ && isVisible();
    if (plain && e->key() == Qt::Key_Escape && !dynamic_cast<MdiForm*>(this)) {
        e->accept();
        if (!e->isAutoRepeat()) escape();
        return;
    }
    // Esc that reached the main window because no control has the focus (a
    // button just disabled had it) is the child window's in front.
    if (plain && e->key() == Qt::Key_Escape) {
        if (Form* f = static_cast<MdiForm*>(this)->activeForm(); f && f->isVisible()) {
            e->accept();
            if (!e->isAutoRepeat()) f->escape();
            return;
        }
    }
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    CommandButton* b = enter && plain ? buttonFor(true) : nullptr;
    if (!b) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    e->accept();
    if (!e->isAutoRepeat()) b->click();
}

void Form::escape() {
    if (!loaded_ || !isVisible() || !escapeCloses_ || dynamic_cast<MdiForm*>(this)) return;
    if (CommandButton* b = buttonFor(false))
        b->click();
    else if (closeButton_ && closeButton_->isVisible() && closeButton_->isEnabled())
        closeButton_->click();
    else
        frameWidget()->close();
}

QWidget* Form::frameWidget() const {
    return sub_ ? static_cast<QWidget*>(sub_) : const_cast<Form*>(this);
}

long Form::leftTwips() const {
    return twips(sub_ ? sub_->x() : frameGeometry().x());
}

long Form::topTwips() const {
    return twips(sub_ ? sub_->y() : frameGeometry().y());
}

long Form::widthTwips() const {
    return twips(sub_ ? sub_->width() : frameGeometry().width());
}

long Form::heightTwips() const {
    return twips(sub_ ? sub_->height() : frameGeometry().height());
}

void Form::moveTwips(long left, long top, long width, long height) {
    QWidget* w = frameWidget();
    // A real move places the window; one that keeps its place only sizes it.
    if (isVisible() || sub_ || pixels(left) != w->x() || pixels(top) != w->y()) {
        placed_ = true;
        centreWanted_ = false;
    }
    w->move(pixels(left), pixels(top));
    if (mdiChild_ && !sub_) pendingPos_ = QPoint(pixels(left), pixels(top));
    if (width < 0 && height < 0) return;
    const int dw = sub_ ? 0 : frameGeometry().width() - QMainWindow::width();
    const int dh = sub_ ? 0 : frameGeometry().height() - QMainWindow::height();
    const int pw = width >= 0 ? pixels(width) - dw : w->width();
    const int ph = height >= 0 ? pixels(height) - dh : w->height();
    w->resize(qMax(pw, 0), qMax(ph, 0));
}

int Form::windowStateCode() const {
    const Qt::WindowStates s = frameWidget()->windowState();
    if (s & Qt::WindowMinimized) return vbMinimized;
    if (s & Qt::WindowMaximized) return vbMaximized;
    return vbNormal;
}

void Form::setWindowStateCode(int state) {
    QWidget* w = frameWidget();
    switch (state) {
    case vbMinimized: w->setWindowState(Qt::WindowMinimized); break;
    case vbMaximized: w->setWindowState(Qt::WindowMaximized); break;
    default: w->setWindowState(Qt::WindowNoState); break;
    }
}

namespace {
// The frame a window manager puts around a top-level window, for a window not
// shown yet (a shown one knows its own).
constexpr int kFrameSide = 4;
constexpr int kFrameTitle = 30;
// Set on a window once its width has been fitted to its title.
constexpr const char* kTitleFitted = "ui_titleFitted";

QRect freeArea(const QWidget* w) {
    QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}
}  // namespace

void Form::centre() {
    QWidget* w = frameWidget();
    if (sub_ && sub_->mdiArea()) {
        const QRect area = sub_->mdiArea()->viewport()->rect();
        w->move(qMax(0, (area.width() - w->width()) / 2), qMax(0, (area.height() - w->height()) / 2));
        return;
    }
    centreWanted_ = true;
    if (isVisible()) placeTopLevel();
}

void Form::placeTopLevel() {
    const QRect free = freeArea(this);
    if (free.isEmpty()) return;
    if (!testAttribute(Qt::WA_Resized)) {
        adjustSize();
    } else if (const QSize want = sizeHint(); want.width() > width() || want.height() > height()) {
        // A size the code gave that is smaller than the contents: as large as they are.
        resize(qMax(width(), want.width()), qMax(height(), want.height()));
    }
    if (!property(kTitleFitted).toBool()) {
        // Wide enough for its whole title, beside the icon and the buttons
        // of the title bar, the first time it opens, also when the code has
        // placed it already (it keeps the place the code gave it).
        setProperty(kTitleFitted, true);
        const int wanted = detail::titleBarWidth(this, windowTitle());
        if (width() < wanted && maximumWidth() >= wanted) resize(wanted, height());
    }
    const bool shown = testAttribute(Qt::WA_WState_Created) && frameGeometry().size() != size();
    const int side = shown ? geometry().x() - frameGeometry().x() : kFrameSide;
    const int title = shown ? geometry().y() - frameGeometry().y() : kFrameTitle;
    // Never larger than the free area, frame included.
    const QSize most(free.width() - 2 * side, free.height() - title - side);
    if (width() > most.width() || height() > most.height())
        resize(qMin(width(), most.width()), qMin(height(), most.height()));
    const QSize frame(width() + 2 * side, height() + title + side);

    const QPoint where = frameGeometry().topLeft();
    QPoint at = where;
    if (!placed_ || centreWanted_) {
        QRect over = free;
        MdiForm* m = mdiForm();
        if (m && m != this && m->isVisible()) over = m->frameGeometry();
        at = QPoint(over.x() + (over.width() - frame.width()) / 2, over.y() + (over.height() - frame.height()) / 2);
        centreWanted_ = false;
    }
    // The whole frame on the screen (a window grown past its place moves
    // back), its title bar first when it cannot fit.
    at.setX(qMin(at.x(), free.x() + free.width() - frame.width()));
    at.setY(qMin(at.y(), free.y() + free.height() - frame.height()));
    at.setX(qMax(free.left(), at.x()));
    at.setY(qMax(free.top(), at.y()));
    if (at != where) move(at);
    placed_ = true;
}

void Form::growToContents() {
    if (!sub_ || !sub_->mdiArea() || sub_->isMaximized()) return;
    const QSize room = sub_->mdiArea()->viewport()->size();
    const QSize want = sub_->sizeHint().boundedTo(room);
    if (want.width() > sub_->width() || want.height() > sub_->height())
        sub_->resize(qMax(sub_->width(), want.width()), qMax(sub_->height(), want.height()));
}

void Form::placeInArea() {
    if (!sub_ || !sub_->mdiArea() || sub_->isMaximized()) return;
    growToContents();
    const QRect area = sub_->mdiArea()->viewport()->rect();
    // Larger than the area, it is made smaller, down to what its contents
    // need (its pages scroll inside it); only beyond that does the area
    // scroll.
    const QSize room = area.size();
    const QSize least = sub_->minimumSizeHint().expandedTo(sub_->minimumSize());
    const QSize most(qMax(room.width(), least.width()), qMax(room.height(), least.height()));
    if (sub_->width() > most.width() || sub_->height() > most.height())
        sub_->resize(qMin(sub_->width(), most.width()), qMin(sub_->height(), most.height()));
    QPoint at = sub_->pos();
    at.setX(qMax(0, qMin(at.x(), area.width() - sub_->width())));
    at.setY(qMax(0, qMin(at.y(), area.height() - sub_->height())));
    if (at != sub_->pos()) sub_->move(at);
}

QList<Control*> Form::controls() const { return controlsIn(this, true); }

Control* Form::pick(const QList<Control*>& candidates, const QString& name, int index, const Form* owner) {
    Control* single = nullptr;
    Control* element = nullptr;
    bool array = false;
    for (Control* c : candidates) {
        if (c->name().compare(name, Qt::CaseInsensitive) != 0) continue;
        if (owner && c->form() != owner) return nullptr;
        if (c->index() < 0) {
            single = c;
        } else {
            array = true;
            if (c->index() == index) element = c;
        }
    }
    if (index < 0) {
        if (single) return single;
        if (array) throw vb::Errore(344, QStringLiteral("È necessario specificare l'indice per la matrice di oggetti"));
    } else {
        if (element) return element;
        if (array) throw vb::Errore(vb::err::ElementoMatriceControlli);
        if (single) throw vb::Errore(343, QStringLiteral("L'oggetto non è una matrice"));
    }
    return nullptr;
}

Control* Form::control(const QString& name, int index) const {
    // A window's code looks its controls up by name over and over (every
    // field of a panel as it loads): the names are kept until a control is
    // made, destroyed, renamed or moved. A candidate that no longer belongs
    // here, or a name not found, is looked for in the tree itself.
    if (byNameGeneration_ != detail::controlsGeneration()) {
        byName_.clear();
        for (Control* c : controls()) byName_[c->name().toCaseFolded()].append(c);
        byNameGeneration_ = detail::controlsGeneration();
    }
    const auto kept = byName_.constFind(name.toCaseFolded());
    if (kept != byName_.constEnd()) {
        try {
            if (Control* c = pick(*kept, name, index, this)) return c;
        } catch (const vb::Errore&) {
            // The tree decides.
        }
    }
    if (Control* c = pick(controls(), name, index, nullptr)) return c;
    throw vb::Errore(730, QStringLiteral("Impossibile trovare il controllo '") + name + QLatin1Char('\''));
}

Control* Form::control(const QString& nameAndIndex) const {
    const int open = nameAndIndex.indexOf(QLatin1Char('('));
    if (open < 0) return control(nameAndIndex.trimmed(), -1);
    const int close = nameAndIndex.indexOf(QLatin1Char(')'), open);
    bool ok = false;
    const int index = close > open ? nameAndIndex.mid(open + 1, close - open - 1).trimmed().toInt(&ok) : 0;
    if (!ok || index < 0) throw vb::Errore(vb::err::TipoNonCorrispondente);
    return control(nameAndIndex.left(open).trimmed(), index);
}

Control* Form::activeControl() const {
    if (QWidget* fw = QApplication::focusWidget()) {
        Control* c = controlOf(fw);
        if (c && c->form() == this) return c;
    }
    if (focus_.pending) return dynamic_cast<Control*>(focus_.pending.data());
    return focus_.focused ? dynamic_cast<Control*>(focus_.focused.data()) : nullptr;
}

Menu* Form::addMenu(const QString& name, const QString& caption) { return Menu::createTopLevel(*this, name, caption); }

void Form::popupMenu(Menu& menu) { dialogService().popupMenu(menu); }

MdiForm::MdiForm(const QString& name, QWidget* parent) : Form(name, parent), area_(new QMdiArea(this)) {
    // A child larger than the area is reached by scrolling.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Closing a child brings back the one worked in before it.
    area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    auto* lay = new QVBoxLayout(body());
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(area_);
    theMdi() = this;
    QObject::connect(area_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sw) {
        if (auto* f = sw ? dynamic_cast<Form*>(sw->widget()) : nullptr; f && f->loaded()) activate(f);
    });
}

MdiForm::~MdiForm() {
    // The children go with the main window: they must not reach back to it.
    for (QMdiSubWindow* sw : area_->subWindowList())
        if (auto* f = dynamic_cast<Form*>(sw->widget())) f->sub_ = nullptr;
}

QList<Form*> MdiForm::childForms() const {
    QList<Form*> out;
    for (Form* f : forms())
        if (f->sub_ && f->sub_->mdiArea() == area_) out.append(f);
    return out;
}

void MdiForm::activateChild(Form* f) {
    if (activeChild_ == f) return;
    QPointer<Form> prev = activeChild_;
    activeChild_ = f;
    Menu::refreshAll();  // the keys are the active child's
    if (prev && prev->loaded() && prev->onDeactivate) detail::raise(nullptr, "Deactivate", prev->onDeactivate);
    if (f->onActivate) detail::raise(nullptr, "Activate", f->onActivate);
}

void MdiForm::childGone(Form* f) {
    if (activeChild_ != f) return;
    // Children shown maximised stay so: the one that comes in front takes
    // the place of the one that went, as the area does between children.
    const bool maximised = f->sub_ && (f->sub_->windowState() & Qt::WindowMaximized);
    Form* next = nullptr;
    const auto& h = activation().history;
    for (int i = h.size() - 1; i >= 0 && !next; --i)
        if (Form* g = h.at(i); g && g != f && g->sub_ && g->sub_->mdiArea() == area_ && shownAndLoaded(g)) next = g;
    if (!next)
        for (Form* g : childForms())
            if (g != f && shownAndLoaded(g)) next = g;
    if (next) {
        activateChild(next);
        // ... and in front, whatever order the area would pick.
        if (area_->activeSubWindow() != next->sub_) area_->setActiveSubWindow(next->sub_);
        if (maximised && next->sub_ && !next->sub_->isMaximized()) next->sub_->showMaximized();
        return;
    }
    activeChild_ = nullptr;
    Menu::refreshAll();
    if (f->loaded() && f->onDeactivate) detail::raise(nullptr, "Deactivate", f->onDeactivate);
}

bool MdiForm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && loaded_) {
        QMdiSubWindow* sw = area_->activeSubWindow();
        if (auto* f = sw ? dynamic_cast<Form*>(sw->widget()) : nullptr; f && f->loaded()) keepInFront(*f);
    }
    return Form::event(e);
}

void MdiForm::closeEvent(QCloseEvent* e) {
    const int mode = pendingMode_;
    pendingMode_ = vbFormControlMenu;
    if (!loaded_) {
        e->accept();
        return;
    }
    const QList<Form*> children = childForms();
    const bool ok = unloadQueries([this, mode, &children](const char*& stage) {
        bool ok = askToUnload(mode);
        for (Form* c : children) {
            if (!ok) break;
            ok = c->askToUnload(vbFormMDIForm);
        }
        stage = "Unload";
        for (Form* c : children) {
            if (!ok) break;
            ok = c->askUnloadEvent();
            if (ok) {
                c->finishUnload();
                c->QMainWindow::setVisible(false);
            }
        }
        return ok && askUnloadEvent();
    });
    if (!ok) {
        e->ignore();
        return;
    }
    finishUnload();
    e->accept();
}

}  // namespace ui
