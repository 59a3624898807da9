#pragma once
// Input held while the program waits on what it must not be re-entered
// from (a server's answer, ServerWait): the keys, shortcuts, clicks, mouse
// moves, wheel turns and window closings that the window system delivers
// while a hold lives are taken, in their order, and delivered once no hold
// is left, each to the window or control it was for (when it is still
// there), one per turn of the event loop, so that what one leads to (a box,
// a wait of its own) comes before the next. Meanwhile newer input waits
// behind what is held, so nothing overtakes; input held for a window that a
// modal window blocks now waits until it is unblocked, and the modal window
// takes its own input meanwhile. Painting, timers and queued calls go on.
//
// Not held: input for a window let through (allow: the wait window's own
// "Abbandona"), and events that code sends (not the window system's), but
// shortcuts, which only keys raise.

class QWidget;

namespace ui {

class InputHold {
public:
    InputHold();
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    // The window (and what it holds) takes its input while holds live.
    static void allow(QWidget* window);
    // Held events still to be delivered.
    static int pending();
};

}  // namespace ui
