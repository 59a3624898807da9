/*
 * Changes the definition of text columns through the DAO table definitions while keeping the
 * stored values. A conversion renames the column aside, appends a new one under the original name,
 * copies the values across with an UPDATE and then drops the renamed one. Neither function lets an
 * exception out or returns a result, so the caller gets no sign of whether the change took place.
 */
#include "desktop/data/Conversioni.h"

#include "desktop/data/Interni.h"

namespace Conversioni {

// An empty colonna selects the text, memo and char columns of the table; otherwise the name must
// match exactly.
void ConsentiLunghezzaZero(const dao::DatabasePtr& db, const QString& tabella, const QString& colonna) {
    try {
        auto td = dati::aperto(db).tableDefs()[tabella];
        dao::Fields& campi = td->fields();
        for (int i = 0; i < campi.count(); ++i) {
            dao::Field& f = campi[i];
            const bool scelto = colonna.isEmpty()
                                    ? (f.type() == dao::dbText || f.type() == dao::dbMemo || f.type() == dao::dbChar)
                                    : f.name() == colonna;
            if (scelto && !f.allowZeroLength()) f.setAllowZeroLength(true);
        }
    } catch (...) {
        // The upgrade goes on without the change.
    }
}

// Only a different size triggers the conversion: a column already of dimensione is left alone,
// whatever its type.
void ConvertiCampo(const dao::DatabasePtr& db, const QString& tabella, const QString& colonna, const QString& tipo,
                   short dimensione) {
    const QString vecchia = colonna + QStringLiteral("old");
    bool spostata = false;
    bool aggiunta = false;
    try {
        dao::Database& d = dati::aperto(db);
        auto td = d.tableDefs()[tabella];
        if (colonna.isEmpty()) return;
        dao::Fields& campi = td->fields();
        for (int i = 0; i < campi.count(); ++i) {
            dao::Field& f = campi[i];
            if (f.name() == colonna && f.size() != dimensione) {
                f.setName(vecchia);
                spostata = true;
            }
        }
        if (!spostata) return;

        const int tipoCampo =
            tipo.compare(QLatin1String("TESTO"), Qt::CaseInsensitive) == 0 ? dao::dbText : dao::dbChar;
        campi.append(td->createField(colonna, tipoCampo, dimensione));
        aggiunta = true;
        // Must precede the copy: with dbFailOnError, one empty string refused by the new column
        // would fail the whole UPDATE.
        ConsentiLunghezzaZero(db, tabella, colonna);
        d.execute(QStringLiteral("UPDATE ") + dati::tabella(d, tabella) + QStringLiteral(" SET ") +
                      dati::campo(d, tabella, colonna) + QStringLiteral(" = ") + dati::campo(d, tabella, vecchia),
                  dao::dbFailOnError);
        campi.del(vecchia);
    } catch (...) {
        // The values stay where they were: the new column goes and the old
        // one takes its name back.
        try {
            if (!spostata) return;
            auto td = dati::aperto(db).tableDefs()[tabella];
            if (aggiunta) td->fields().del(colonna);
            // Possible only once the new column is gone, since both would bear the same name.
            td->fields()[vecchia].setName(colonna);
        } catch (...) {
        }
    }
}

}  // namespace Conversioni
