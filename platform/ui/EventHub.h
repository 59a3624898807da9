#pragma once
// The one object that turns Qt's key, mouse and focus events into the
// controls' events (order in Control.h). Internal to the layer: one event
// filter shared by every control and one focus-change connection for the
// whole program, so a control costs no more than its widget.

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace ui {

class Control;

class EventHub : public QObject {
public:
    static EventHub& instance();

    bool eventFilter(QObject* o, QEvent* e) override;

    // The Windows-1252 code of a character (63 "?" when it has none), and back.
    static int cp1252Code(QChar c);
    static QChar cp1252Char(int code);
    // The key code of KeyDown/KeyUp for a Qt key event (0 when none).
    static int keyCodeOf(const QKeyEvent* e);
    static int shiftOf(Qt::KeyboardModifiers m);

private:
    EventHub();
    bool keyPress(QObject* o, Control* c, QKeyEvent* e);
    bool keyRelease(Control* c, QKeyEvent* e);
    bool mouse(QObject* o, Control* c, QEvent* e);
    void focusChanged(QWidget* now);
    // The mouse press and release that moved the focus towards c do not
    // reach it.
    void voidClick(Control* c);

    const QKeyEvent* passThrough_ = nullptr;
    QPointer<QObject> blocked_;
};

}  // namespace ui
