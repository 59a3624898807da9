#include "components/rete/tests/Postazioni.h"

namespace postazioni {

QString partitaIva(int tag, int numero) {
    const QString cifre = QStringLiteral("%1").arg(tag % 100, 2, 10, QLatin1Char('0')) +
                          QStringLiteral("%1").arg(numero % 100000, 5, 10, QLatin1Char('0')) + QStringLiteral("789");
    int somma = 0;
    for (int i = 0; i < 10; ++i) {
        const int d = cifre.at(i).digitValue();
        if (i % 2 == 0) {
            somma += d;
        } else {
            const int doppio = 2 * d;
            somma += doppio > 9 ? doppio - 9 : doppio;
        }
    }
    return cifre + QString::number((10 - somma % 10) % 10);
}

}  // namespace postazioni
