/*
 * Sets one category of process-wide state, which other threads share.
 */
#include "platform/vb/Locale.h"

#include <clocale>

namespace vb {

void keepNumericLocaleC() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace vb
