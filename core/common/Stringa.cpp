/*
 * Works on text alone and keeps no state; the two functions that take a Variant convert it to text
 * first.
 */
#include "core/common/Stringa.h"

#include "core/common/Interno.h"
#include "platform/vb/Funzioni.h"

namespace Stringa {

QString TrimMaiuscolo(const vb::Variant& valore) { return vb::uCase(vb::trim(valore.toText())); }

bool StringaVuota(const vb::Variant& valore, bool senzaTrim) {
    const QString t = valore.toText();
    return (senzaTrim ? t : vb::trim(t)).isEmpty();
}

QStringList EstraiIntorno(const QString& testo, long posizione, int larghezza) {
    // For "ABCDE", position 3 and width 1, prima is "AB" and the result is "B" and "D".
    const QString prima = vb::left(testo, static_cast<int>(posizione) - 1);
    return {vb::right(prima, larghezza), vb::mid(testo, static_cast<int>(posizione) + 1, larghezza)};
}

QString LetteraleLike(const QString& testo) {
    QString out;
    out.reserve(testo.size());
    for (QChar c : testo) {
        // A closing bracket needs no wrapping: "5*[a]" becomes "5[*][[]a]".
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('['))
            out += QLatin1Char('[') + c + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

QString TroncaAlNullo(const QString& testo) {
    const qsizetype nul = testo.indexOf(QChar(0));
    // Cuts off the NUL that LeggiValoreRegistro appends to a string.
    return nul < 0 ? testo : testo.left(nul);
}

}  // namespace Stringa
