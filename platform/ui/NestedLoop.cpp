/*
 * Counts the live NestedLoop objects and, while the count is above zero, stops deferred-delete
 * events in a filter on the application object, noting each target once in a list. The destructor
 * that brings the count back to zero empties the list and posts the deletions again. Count and
 * list are shared by all instances.
 */
#include "platform/ui/NestedLoop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>

#include <utility>

namespace ui {

namespace {

int& depth() {
    static int d = 0;
    return d;
}

QList<QPointer<QObject>>& heldObjects() {
    static QList<QPointer<QObject>> list;
    return list;
}

// Takes every deferred deletion while a nested loop runs.
class Holder : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::DeferredDelete || depth() == 0) return false;
        QList<QPointer<QObject>>& h = heldObjects();
        bool known = false;
        for (const QPointer<QObject>& p : h)
            if (p == o) known = true;
        if (!known) h.append(QPointer<QObject>(o));
        return true;
    }
};

void installHolder() {
    static QPointer<QCoreApplication> installedOn;
    QCoreApplication* app = QCoreApplication::instance();
    // The QPointer turns null when the application object is destroyed, so a later one gets a
    // filter of its own.
    if (!app || installedOn == app) return;
    auto* holder = new Holder;
    holder->setParent(app);
    app->installEventFilter(holder);
    installedOn = app;
}

}  // namespace

NestedLoop::NestedLoop() {
    installHolder();
    ++depth();
}

NestedLoop::~NestedLoop() {
    if (--depth() > 0) return;
    // Back at the outer level: the deletions go ahead there.
    const QList<QPointer<QObject>> h = std::exchange(heldObjects(), {});
    // The count is already 0 here, so the filter lets the newly posted events through.
    for (const QPointer<QObject>& p : h)
        if (p) p->deleteLater();
}

bool NestedLoop::running() { return depth() > 0; }

int NestedLoop::held() { return static_cast<int>(heldObjects().size()); }

}  // namespace ui
