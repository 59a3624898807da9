#include "core/data/Conversioni.h"

#include "core/data/Interni.h"

namespace Conversioni {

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

void ConvertiCampo(const dao::DatabasePtr& db, const QString& tabella, const QString& colonna, const QString& tipo,
                   short dimensione) {
    const QString vecchia = colonna + QStringLiteral("old");
    try {
        dao::Database& d = dati::aperto(db);
        auto td = d.tableDefs()[tabella];
        if (colonna.isEmpty()) return;
        dao::Fields& campi = td->fields();
        int nuova = -1, spostata = -1;
        for (int i = 0; i < campi.count(); ++i) {
            if (campi[i].name() == colonna) nuova = i;
            if (campi[i].name() == vecchia) spostata = i;
        }
        // A column still beside its "old" copy is a conversion that stopped
        // half way (before the steps ran in one transaction): it is finished
        // first, whatever size the column has now.
        const bool ripresa = spostata >= 0;
        if (!ripresa && (nuova < 0 || campi[nuova].size() == dimensione)) return;

        // Every step or none: a failure (a value longer than the new size) or
        // a stop half way leaves the column as it was.
        dati::Transazione transazione;
        if (!ripresa) campi[nuova].setName(vecchia);
        if (!ripresa || nuova < 0) {
            const int tipoCampo =
                tipo.compare(QLatin1String("TESTO"), Qt::CaseInsensitive) == 0 ? dao::dbText : dao::dbChar;
            campi.append(td->createField(colonna, tipoCampo, dimensione));
            ConsentiLunghezzaZero(db, tabella, colonna);
        }
        const QString destinazione = dati::campo(d, tabella, colonna);
        d.execute(QStringLiteral("UPDATE ") + dati::tabella(d, tabella) + QStringLiteral(" SET ") + destinazione +
                      QStringLiteral(" = ") + dati::campo(d, tabella, vecchia) +
                      (ripresa && nuova >= 0 ? QStringLiteral(" WHERE ") + destinazione + QStringLiteral(" IS NULL")
                                             : QString()),
                  dao::dbFailOnError);
        campi.del(vecchia);
        transazione.conferma();
    } catch (...) {
        // The upgrade goes on without the change.
    }
}

}  // namespace Conversioni
