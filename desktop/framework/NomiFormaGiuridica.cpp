/*
 * Turns a legal-form code into a bracketed column name, or raises 3061.
 */
#include "desktop/framework/NomiFormaGiuridica.h"

#include "platform/vb/Errore.h"

namespace NomiFormaGiuridica {

QString colonna(dao::Database& db, const QString& codice) {
    const bool coordinata = codice.startsWith(QLatin1String("Coord_"), Qt::CaseInsensitive);
    // A bracket inside the code would end the quoted name early: "SRL" can become "[SRL]", while
    // "A]B" is refused before the table is looked at.
    const bool sicuro = !codice.trimmed().isEmpty() && !codice.contains(QLatin1Char('[')) &&
                        !codice.contains(QLatin1Char(']')) && !coordinata;
    if (!sicuro || db.tableDefs()[kTabella]->fields().indexOf(codice) < 0)
        throw vb::Errore(3061, QStringLiteral("Parametri insufficienti. Previsto 1."));
    return QLatin1Char('[') + codice + QLatin1Char(']');
}

}  // namespace NomiFormaGiuridica
