/*
 * Builds the SELECT that fetches rows by a key column, and opens it. Both names are checked and
 * bracketed before they enter the text, while the key value travels as a bound parameter. The
 * table is also looked up in the database; a column's existence is left for the engine to judge.
 */
#include "automation/binding/NomiSql.h"

#include "platform/vb/Errore.h"

namespace newZelvoDll3::sql {

namespace {
bool nomeSicuro(const QString& nome) {
    if (nome.trimmed().isEmpty()) return false;
    for (QChar ch : nome)
        if (ch == QLatin1Char('[') || ch == QLatin1Char(']') || ch.unicode() < 32) return false;
    return true;
}
}  // namespace

QString tabella(dao::Database& db, const QString& nome) {
    bool presente = false;
    if (nomeSicuro(nome)) {
        // A missing table may show as a null entry or as a raised error; both end in the same 3078
        // below.
        try {
            presente = db.tableDefs()[nome] != nullptr;
        } catch (const vb::Errore&) {
            presente = false;
        }
    }
    if (!presente)
        throw vb::Errore(3078, QStringLiteral("Il motore di database non trova la tabella o la query di input '") + nome +
                                   QStringLiteral("'. Verificare che esista e che il nome sia digitato correttamente."));
    return QLatin1Char('[') + nome + QLatin1Char(']');
}

QString colonna(const QString& nome) {
    if (!nomeSicuro(nome)) throw vb::Errore(3061, QStringLiteral("Parametri insufficienti. Previsto 1."));
    return QLatin1Char('[') + nome + QLatin1Char(']');
}

QString testoRigheChiave(dao::Database& db, const QString& nomeTabella, const QString& nomeID, const QString& condizione) {
    QString testo = QStringLiteral("SELECT * FROM ") + tabella(db, nomeTabella) + QStringLiteral(" WHERE ") +
                    colonna(nomeID) + QStringLiteral(" = ?");
    // The condition goes in unparenthesised, so one with OR needs its own brackets. It can't hold
    // a further ? either, as righeChiave binds one value.
    if (!condizione.isEmpty()) testo += QStringLiteral(" AND ") + condizione;
    return testo;
}

dao::RecordsetPtr righeChiave(dao::Database& db, const QString& nomeTabella, const QString& nomeID, long valoreID,
                              const QString& condizione, dao::RecordsetTypeEnum tipo) {
    return db.openRecordset(testoRigheChiave(db, nomeTabella, nomeID, condizione), dao::Params{vb::Variant(valoreID)}, tipo);
}

}  // namespace newZelvoDll3::sql
