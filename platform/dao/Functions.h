#pragma once
// Internal: the engine's Val and Format as the registered SQL functions use
// them (exposed for their tests).

#include "platform/vb/Variant.h"

#include <QString>

namespace dao::detail {

// Val: blanks anywhere skipped, "." as decimal point, &H/&O, E or D exponent;
// reading stops at the first character that cannot continue the number.
double valOf(const QString& text);

// Format with a format text: date parts d dd m mm yy yyyy h hh n nn s ss,
// "Short Date", "General Date"; number placeholders 0 #, "," for thousands,
// "." for the decimal comma of the output, other characters as written.
QString formatValue(const vb::Variant& v, const QString& fmt);

}  // namespace dao::detail
