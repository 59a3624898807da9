#include "platform/ui/EventBoundary.h"

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"

#include <QDateTime>
#include <QEvent>
#include <QMetaEnum>

#include <cstdio>
#include <optional>

namespace ui {

namespace {

// Handlers of the layer running for the current event loop.
int& handlerDepth() {
    static int depth = 0;
    return depth;
}

// Events being delivered by Application::notify.
int& deliveryDepth() {
    static int depth = 0;
    return depth;
}

std::function<void(const QStringList&)>& logWriter() {
    static std::function<void(const QStringList&)> writer;
    return writer;
}

std::function<bool(const std::exception&)>& errorTeller() {
    static std::function<bool(const std::exception&)> teller;
    return teller;
}

struct Delivery {
    Delivery() { ++deliveryDepth(); }
    ~Delivery() { --deliveryDepth(); }
};

// An event the loop delivers of itself, never one that code sends: from the
// window system, a timer, a queued call, a socket. Also when it comes in a
// loop that a handler runs (processEvents, a loop of its own).
bool fromTheLoop(const QEvent* e) {
    if (e->spontaneous()) return true;
    switch (e->type()) {
    case QEvent::Timer:
    case QEvent::MetaCall:
    case QEvent::SockAct:
    case QEvent::SockClose:
        return true;
    default:
        return false;
    }
}

// The handler of an event that no control of the layer received.
QString procedureOf(const QObject* receiver, const QEvent* e) {
    QString name;
    if (const Control* c = controlOf(receiver)) name = c->name();
    for (const QObject* o = receiver; o && name.isEmpty(); o = o->parent()) name = o->objectName();
    if (name.isEmpty() && receiver) name = QString::fromLatin1(receiver->metaObject()->className());
    const char* kind = QMetaEnum::fromType<QEvent::Type>().valueToKey(e->type());
    return name + QLatin1Char('_') + (kind ? QString::fromLatin1(kind) : QString::number(e->type()));
}

void writeLog(const QStringList& lines) {
    try {
        if (logWriter()) {
            logWriter()(lines);
            return;
        }
    } catch (...) {
        // A log that cannot be written leaves the report to the box.
    }
    for (const QString& l : lines) std::fprintf(stderr, "%s\n", l.toLocal8Bit().constData());
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    // No handler runs yet for an event the loop delivers: a handler that
    // lets the loop run does not get the errors of what it delivers.
    std::optional<detail::ModalLoopScope> afresh;
    if (fromTheLoop(event)) afresh.emplace();
    Delivery delivery;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // A handler of the layer is running: the error is its own (it
        // reaches that handler's code, or the boundary it runs at).
        if (handlerDepth() > 0) throw;
        reportEventError(procedureOf(receiver, event));
        return true;
    }
}

void setErrorLogWriter(std::function<void(const QStringList&)> writer) { logWriter() = std::move(writer); }

void setErrorTeller(std::function<bool(const std::exception&)> teller) { errorTeller() = std::move(teller); }

void reportEventError(const QString& procedure) {
    long number = 51;
    QString description;
    const std::exception_ptr error = std::current_exception();
    try {
        throw;
    } catch (const vb::Errore& e) {
        number = e.number();
        description = e.description();
    } catch (const std::exception& e) {
        description = QString::fromLocal8Bit(e.what());
    } catch (...) {
        description = vb::descrizioneErrore(51);
    }
    const QString text = vb::testoErrore(number, description);
    const QDateTime now = QDateTime::currentDateTime();
    writeLog({QStringLiteral("[") + now.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") +
                  now.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("] - ") + procedure,
              text});
    try {
        setScreenMousePointer(vbDefault);
        // The box waits in a loop of its own: what happens there has its own boundary.
        detail::ModalLoopScope loop;
        if (errorTeller()) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                if (errorTeller()(e)) return;
            } catch (...) {
            }
        }
        errorBox(text, vbCritical, procedure);
    } catch (...) {
        // The log holds the report.
    }
}

namespace detail {

HandlerScope::HandlerScope() : boundary_(handlerDepth() == 0 && deliveryDepth() > 0) { ++handlerDepth(); }

HandlerScope::~HandlerScope() { --handlerDepth(); }

ModalLoopScope::ModalLoopScope() : saved_(handlerDepth()) { handlerDepth() = 0; }

ModalLoopScope::~ModalLoopScope() { handlerDepth() = saved_; }

QString procedureName(const Control* c, const char* event) {
    QString name = QStringLiteral("Form");
    if (c) {
        name = c->name();
        if (name.isEmpty() && c->object()) name = c->object()->objectName();
        if (name.isEmpty() && c->object()) name = QString::fromLatin1(c->object()->metaObject()->className());
    }
    return name + QLatin1Char('_') + QString::fromLatin1(event);
}

}  // namespace detail

}  // namespace ui
