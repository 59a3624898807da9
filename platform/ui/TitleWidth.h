#pragma once
// The width a top-level window needs for its whole title in the window
// manager's title bar (the title in bold, beside the icon and the buttons),
// for the layer's own windows and message boxes.

#include <QString>

class QWidget;

namespace ui::detail {

int titleBarWidth(const QWidget* w, const QString& title);

}  // namespace ui::detail
