/*
 * Guards the database handle and takes table and column names from the schema, so that the SQL
 * built with them carries the stored spelling in brackets.
 */
#include "core/data/Interni.h"

#include "core/common/Globali.h"

namespace dati {

dao::Database& aperto(const dao::DatabasePtr& db) {
    if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *db;
}

dao::Database& dbZelvo() { return aperto(globali().dbZelvo); }

QString nome(const QString& n) { return QLatin1Char('[') + n + QLatin1Char(']'); }

QString tabella(dao::Database& db, const QString& n) { return nome(db.tableDefs()[n]->name()); }

QString campo(dao::Database& db, const QString& t, const QString& n) {
    return nome(db.tableDefs()[t]->fields()[n].name());
}

vb::Variant primoValore(dao::Database& db, const QString& sql, const dao::Params& params) {
    auto rs = db.openRecordset(sql, params, dao::dbOpenSnapshot);
    // A row holding Null returns Null instead, so the two cases stay distinct.
    if (rs->eof()) return {};
    return rs->fields(0).value();
}


}  // namespace dati
