#include "platform/ui/TitleWidth.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

namespace ui::detail {

namespace {
// The icon and the buttons beside the title, with their spaces.
constexpr int kTitleBarControls = 130;
}  // namespace

int titleBarWidth(const QWidget* w, const QString& title) {
    QFont bold = QApplication::font(w);
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + kTitleBarControls;
}

}  // namespace ui::detail
