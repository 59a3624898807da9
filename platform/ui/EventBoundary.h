#pragma once
// No error ends the program. An error (an exception) that leaves an event
// handler is caught at the event boundary, the point where the event loop
// handed the event to the program, and reported there:
// - written to the program's error log (setErrorLogWriter: the time, the
//   procedure, the error's text);
// - shown in the program's error box: critical, titled with the procedure,
//   "Errore n. " + number + " - " + description (an error that is not a
//   vb::Errore is number 51), marked as an error's report (errorBox);
// - the mouse pointer put back; the transactions the handler opened are
//   rolled back as the error leaves their scopes, before the box shows;
// and the program goes on with the next event.
//
// The procedure is the handler's name as the language gives it: the
// control's name, "_" and the event ("cmd_Salva_Click", "txt_Change" for an
// element of the array txt, "Form_QueryUnload" for a window's events);
// outside the layer's controls, the receiving object's name (or its parent's)
// and the kind of event ("tmrAggiorna_Timer").
//
// Where the boundary lies:
// - The first handler of the layer that runs for an event the loop
//   delivers: a click, a key, a focus change, a timer, a menu command, a
//   window's close box. Handlers that this one raises by code (a text set, a
//   value set, a window shown or unloaded) nest inside it as on Windows: their
//   errors reach it, or the error trap of the code that raised them.
// - A window shown modally runs its own event loop: its handlers are at a
//   boundary of their own, so an error there leaves the modal window open.
// - So does every event the loop delivers of itself (a click, a key, a
//   timer, a queued call) while a handler lets the loop run
//   (processEvents, a loop of its own): the handler goes on, its error
//   stops at its own boundary.
// - Anything else the loop delivers (a connection to a Qt signal made by the
//   program, a raw timer) is caught by Application::notify.
// - Code that runs outside the event loop (the start of the program, a test
//   driving controls by code) has no boundary: errors reach it as they are.
// A window's unload that a handler's error interrupts is given up: the
// window stays loaded and open, so nothing in it is lost; the error reaches
// the code that asked for the unload, or the boundary of the close box.
//
// The boundary exists only in a program whose application object is
// ui::Application; a plain QApplication keeps the errors in the code.

#include <QApplication>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <utility>

namespace ui {

class Control;

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Where the error log goes: each report's lines, in order. By default
// (nullptr) they are written to the standard error stream.
void setErrorLogWriter(std::function<void(const QStringList& lines)> writer);

// How the program tells an error that is no fault of its own (the database
// server's link lost, ...): given the error, true when it told it in its own
// words; the error box is then not shown, the log gets the report all the
// same. None by default.
void setErrorTeller(std::function<bool(const std::exception& e)> teller);

// Reports the exception being handled as an error that left the procedure's
// handler (call it inside a catch block). Never raises.
void reportEventError(const QString& procedure);

namespace detail {

// A handler of the layer runs while one lives. boundary(): this handler is
// the first to run for an event the loop delivered (see the header).
class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
    bool boundary() const { return boundary_; }

private:
    bool boundary_;
};

// A modal event loop runs while one lives: its handlers are at a boundary of
// their own.
class ModalLoopScope {
public:
    ModalLoopScope();
    ~ModalLoopScope();
    ModalLoopScope(const ModalLoopScope&) = delete;
    ModalLoopScope& operator=(const ModalLoopScope&) = delete;

private:
    int saved_;
};

// "name_Event" for a control's event ("Form_Event" with no control).
QString procedureName(const Control* c, const char* event);

// Runs f, the handler of event of c (nullptr: the window's own events), at
// the boundary when it is there.
template <class F>
void raise(const Control* c, const char* event, F&& f) {
    HandlerScope scope;
    if (!scope.boundary()) {
        std::forward<F>(f)();
        return;
    }
    try {
        std::forward<F>(f)();
    } catch (...) {
        reportEventError(procedureName(c, event));
    }
}

}  // namespace detail

}  // namespace ui
