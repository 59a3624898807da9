/*
 * Maps the code of a validation finding to its highlight and its tool tip. Both functions compare
 * codes exactly, including case, and cover the same eight, so a new code has to be added to each.
 */
#include "automation/binding/SegnaliValidazione.h"

#include <QStringList>

namespace newZelvoDll3 {

bool segnaleEvidenziato(const QString& codice) {
    static const QStringList codici = {QStringLiteral("O"), QStringLiteral("A"),  QStringLiteral("M"),
                                       QStringLiteral("C"), QStringLiteral("V"),  QStringLiteral("P"),
                                       QStringLiteral("P5"), QStringLiteral("VE")};
    return codici.contains(codice);
}

std::optional<QString> suggerimentoSegnale(const QString& codice, const QString& valore, const QString& testo) {
    if (codice == QLatin1String("O")) return QStringLiteral("Dato obbligatorio");
    if (codice == QLatin1String("A")) return QStringLiteral("Scelta in un'alternativa obbligatoria");
    if (codice == QLatin1String("M")) return QStringLiteral("Scelta multipla obbligatoria");
    if (codice == QLatin1String("V")) return QStringLiteral("Dato vietato");
    // An empty valore means the field was missing, any other that it was forbidden: "C", "" and
    // "Sede" give "Campo obbligatorio, dipendente dal valore di 'Sede'".
    if (codice == QLatin1String("C"))
        return (valore.isEmpty() ? QStringLiteral("Campo obbligatorio, dipendente dal valore di '")
                                 : QStringLiteral("Campo vietato, dipendente dal valore di '")) +
               testo + QLatin1Char('\'');
    // An empty testo still comes back as a value, unlike the nullopt of an unknown code.
    if (codice == QLatin1String("P") || codice == QLatin1String("P5") || codice == QLatin1String("VE")) return testo;
    return std::nullopt;
}

}  // namespace newZelvoDll3
