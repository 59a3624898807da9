/*
 * Fetches one validation message text by its identifier, raising 91 before any query when there is
 * no database.
 */
#include "automation/rules/Messaggi.h"

#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

QString messaggioVE(const dao::DatabasePtr& db, const QString& idMsg) {
    if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
    // The identifier travels as a parameter, so quotes in it cannot alter the statement.
    auto rs = db->openRecordset(QStringLiteral("SELECT Corpo FROM MsgErrore WHERE Type = 'VE' AND IDMsg = ?"),
                                dao::Params{vb::Variant(idMsg)}, dao::dbOpenSnapshot);
    const QString testo = rs->value(QStringLiteral("Corpo")).toText();
    rs->close();
    return testo;
}

}  // namespace newZelvoDll3
