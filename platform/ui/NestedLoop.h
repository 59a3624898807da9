#pragma once
// NestedLoop: a loop that a handler runs inside itself (a modal window, a
// message box, a dialog, a pop-up menu, a wait) lives while one lives.
//
// Qt deletes an object given to deleteLater() in whatever loop runs next at
// a shallower depth than the call, and that may be a loop nested inside the
// very handler (or focus change) whose code still uses the object once the
// loop returns: the window a user closed under a modal window, the frame of
// a child window, a list's pop-up. While any NestedLoop lives, no deferred
// deletion runs: each is held, and when the outermost one ends the objects
// still there are given to deleteLater() again, so they go when the code
// around the loop has returned to the event loop. An object destroyed in the
// meantime (by its parent, say) is simply forgotten.
//
// The layer opens one around every modal window (whatever the dialog
// service), every message box, every dialog and pop-up menu; code that runs
// a wait loop of its own (QEventLoop::exec, processEvents inside a handler)
// opens one too.

class QObject;

namespace ui {

class NestedLoop {
public:
    NestedLoop();
    ~NestedLoop();
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;

    // A nested loop is running.
    static bool running();
    // Deletions held until the outermost loop ends.
    static int held();
};

}  // namespace ui
