#include "platform/ui/InputHold.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <memory>
#include <vector>

// The window system's events carry a flag that code's own do not; a
// delivered held event keeps it, as Qt's own test library keeps it.
class QSpontaneKeyEvent {
public:
    static inline void setSpontaneous(QEvent* ev) { ev->setSpontaneous(); }
};

namespace ui {

namespace {

bool heldType(QEvent::Type t) {
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::Close: return true;
    default: return false;
    }
}

QWindow* windowOf(QObject* o) {
    if (o->isWindowType()) return static_cast<QWindow*>(o);
    if (o->isWidgetType()) {
        QWidget* top = static_cast<QWidget*>(o)->window();
        return top ? top->windowHandle() : nullptr;
    }
    return nullptr;
}

struct Held {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
    QPointer<QWindow> window;
};

class Holder : public QObject {
public:
    int holds = 0;
    // A held event is being delivered: what it leads to passes.
    bool delivering = false;
    std::deque<Held> queue;
    std::vector<QPointer<QWidget>> allowed;
    bool scheduled = false;

    static Holder& get() {
        static Holder* h = [] {
            auto* made = new Holder;
            qApp->installEventFilter(made);
            return made;
        }();
        return *h;
    }

    bool allowedWindow(QWindow* w) const {
        if (!w) return false;
        for (const QPointer<QWidget>& a : allowed)
            if (a && a->windowHandle() == w) return true;
        return false;
    }

    // Held for a window that a modal window blocks now.
    static bool blocked(const Held& h) {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && h.window && h.window != modal->windowHandle();
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (!heldType(e->type())) return false;
        if ((holds == 0 && queue.empty()) || delivering) return false;
        if (e->type() != QEvent::Shortcut && !e->spontaneous()) return false;
        QWindow* w = windowOf(o);
        if (allowedWindow(w)) return false;
        // What is held waits for a modal window to go: that window takes its own.
        if (holds == 0 && blocked(queue.front())) return false;
        queue.push_back(Held{o, std::unique_ptr<QEvent>(e->clone()), w});
        if (holds == 0) schedule(0);
        return true;
    }

    void schedule(int ms) {
        if (scheduled) return;
        scheduled = true;
        QTimer::singleShot(ms, this, [this] {
            scheduled = false;
            deliverNext();
        });
    }

    void deliverNext() {
        if (holds > 0) return;
        while (!queue.empty() && !queue.front().receiver) queue.pop_front();
        if (queue.empty()) return;
        if (blocked(queue.front())) {
            schedule(100);
            return;
        }
        Held h = std::move(queue.front());
        queue.pop_front();
        QSpontaneKeyEvent::setSpontaneous(h.event.get());
        {
            struct Passing {
                bool& d;
                bool was;
                ~Passing() { d = was; }
            } passing{delivering, std::exchange(delivering, true)};
            QCoreApplication::sendEvent(h.receiver, h.event.get());
        }
        if (!queue.empty()) schedule(0);
    }
};

// What a hold found when it began, given back when it ends.
thread_local std::vector<bool> deliveringBefore;

}  // namespace

InputHold::InputHold() {
    Holder& h = Holder::get();
    ++h.holds;
    // A held event being delivered started this wait: what comes now is new.
    deliveringBefore.push_back(std::exchange(h.delivering, false));
}

InputHold::~InputHold() {
    Holder& h = Holder::get();
    --h.holds;
    h.delivering = deliveringBefore.back();
    deliveringBefore.pop_back();
    if (h.holds == 0 && !h.queue.empty()) h.schedule(0);
}

void InputHold::allow(QWidget* window) {
    Holder& h = Holder::get();
    std::erase_if(h.allowed, [](const QPointer<QWidget>& w) { return !w; });
    h.allowed.emplace_back(window);
}

int InputHold::pending() { return static_cast<int>(Holder::get().queue.size()); }

}  // namespace ui
