#pragma once
// The comparison operators of the condition languages, found in a condition
// in this order: "<>", "<=", ">=", "=", "<", ">" (the first one the
// condition holds anywhere is its operator, so "<>" wins over "<" and ">").

#include <QString>

#include <array>

namespace newZelvoDll3::operatori {

inline const std::array<QString, 6>& elenco() {
    static const std::array<QString, 6> o{QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                                          QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral(">")};
    return o;
}

// The condition's operator, or "" when it holds none.
inline QString di(const QString& condizione) {
    for (const QString& o : elenco())
        if (condizione.contains(o)) return o;
    return QString();
}

// The outcome of a three-way comparison (-1, 0, 1) for the operator.
inline bool vale(const QString& op, int confronto) {
    if (op == QLatin1String("=")) return confronto == 0;
    if (op == QLatin1String("<>")) return confronto != 0;
    if (op == QLatin1String("<")) return confronto < 0;
    if (op == QLatin1String("<=")) return confronto <= 0;
    if (op == QLatin1String(">")) return confronto > 0;
    if (op == QLatin1String(">=")) return confronto >= 0;
    return false;
}

// Texts by character code.
inline int testi(const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace newZelvoDll3::operatori
