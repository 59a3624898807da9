#pragma once
// String helpers of the windows: the empty-field test, trimmed capitals, the
// neighbourhood of a character and the cut at the first NUL.

#include "platform/vb/Variant.h"

#include <QString>
#include <QStringList>

namespace Stringa {

// The value as text (Null and Empty give ""), without leading and trailing
// blanks, in capitals.
QString TrimMaiuscolo(const vb::Variant& valore);

// True when the value as text (Null and Empty count as "") is empty after
// its leading and trailing blanks are removed; with senzaTrim, empty as it stands.
bool StringaVuota(const vb::Variant& valore, bool senzaTrim = false);

// Two texts: [0] the last `larghezza` characters before the 1-based
// position, [1] the first `larghezza` characters after it; the character at
// the position is in neither. A position below 1 raises error 5.
QStringList EstraiIntorno(const QString& testo, long posizione, int larghezza);

// The text as a LIKE pattern that matches the text itself: the wildcard
// characters "*", "?", "#" and "[" each stand in brackets.
QString LetteraleLike(const QString& testo);

// The text up to, not including, its first NUL character; the whole text
// when it has none.
QString TroncaAlNullo(const QString& testo);

}  // namespace Stringa
