/*
 * Converts column widths between twips and pixels, scaled by the font's average digit width.
 */
#include "platform/ui/ColumnWidth.h"

#include "platform/ui/Look.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace ui::detail {

namespace {

constexpr double kDrawnDigitWidth = 6.0;

double scale(const QFont& f) {
    const double digit = QFontMetricsF(f).horizontalAdvance(QStringLiteral("0123456789")) / 10.0;
    return std::max(1.0, digit / kDrawnDigitWidth);
}

}  // namespace

int columnPixels(long tw, const QFont& f) {
    if (tw <= 0) return 0;
    // With digits 7.5 pixels wide the scale is 1.25, so 1500 twips give 100 * 1.25 = 125 pixels.
    return static_cast<int>(std::lround(static_cast<double>(tw) / twipsPerPixel * scale(f)));
}

long columnTwips(int px, const QFont& f) {
    if (px <= 0) return 0;
    return std::lround(static_cast<double>(px) * twipsPerPixel / scale(f));
}

}  // namespace ui::detail
