#pragma once
// The library's own message boxes (a form type or panel added twice, a form
// catalogue row that cannot be read, a coordinate missing from the coordinate
// map). With a window system they go through the program's message-box
// service, which is the silent face in silent runs; in a process without one
// (an automation call from a program that has no windows) they take the
// silent face: one log line and the default button's answer, never waiting.

#include <QString>

namespace newZelvoDll3 {

int msgBoxLibreria(const QString& prompt, int buttons, const QString& title = QString());

// Whether the process has a window system, so that a shared procedure may
// show its own boxes (the display argument of the data procedures).
bool conFinestre();

}  // namespace newZelvoDll3
