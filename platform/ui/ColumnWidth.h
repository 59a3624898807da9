#pragma once
// Column widths of the list controls (FlexGrid, ListView), for their own use.
//
// The windows give column widths in twips, measured for text in the 8-point
// face they were drawn with, whose digits are 6 pixels wide. The faces
// standing in for it here are wider, so a width kept in twips becomes pixels
// in proportion to the column's font: a name or a tax code that fitted its
// column still fits. A face no wider than the drawn one keeps 15 twips to a
// pixel. Widths read back are the twips that were set.

#include <QFont>

namespace ui::detail {

// The pixels of a column of tw twips for text in font f (0 stays 0).
int columnPixels(long tw, const QFont& f);
// The twips to set for a column that must be px pixels wide in font f.
long columnTwips(int px, const QFont& f);

}  // namespace ui::detail
