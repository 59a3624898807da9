/*
 * Sorts the holders' fractions into three running sums in one pass and gives the verdict from
 * comparing them at the end.
 */
#include "desktop/wizards/QuadraturaFrazioni.h"

#include "core/data/Tesko.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace QuadraturaFrazioni {

double valore(const QString& frazione) {
    try {
        return Tesko::CALCOLAFRAZIONE(frazione);
    } catch (const vb::Errore&) {
        return 0;
    }
}

int quadratura(const QList<Quota>& quote, bool conUnita) {
    static const QStringList intero{QStringLiteral("01"), QStringLiteral("05"), QStringLiteral("09"),
                                    QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("23")};
    static const QStringList usufrutto{QStringLiteral("02"), QStringLiteral("14")};
    double totale = 0, nuda = 0, usufrutti = 0;
    for (const Quota& q : quote) {
        const bool contaIntero = intero.contains(q.diritto);
        // "05" goes into two sums: "01" on 1/2, "05" on 1/2 and "02" on 1/2 give a whole of 1 and
        // 0.5 on either side, hence 0.
        const bool contaNuda = q.diritto == QLatin1String("05");
        const bool contaUsufrutto = usufrutto.contains(q.diritto);
        if (!contaIntero && !contaUsufrutto) continue;
        const double v = valore(q.frazione);
        if (contaNuda) nuda += v;
        if (contaUsufrutto) usufrutti += v;
        if (contaIntero) totale += v;
    }
    // The whole is judged first, so -1 hides any difference between the other two sums.
    if (conUnita && vb::round(totale, 10) != 1.0) return -1;
    return vb::round(nuda, 10) != vb::round(usufrutti, 10) ? 1 : 0;
}

}  // namespace QuadraturaFrazioni
