/*
 * Looks names up in the database's table definitions, so that the text put into SQL is the
 * schema's own spelling in brackets, not the caller's.
 */
#include "automation/model/NomiSchema.h"

namespace newZelvoDll3::schema {

namespace {
QString traParentesi(const QString& n) { return QLatin1Char('[') + n + QLatin1Char(']'); }
}  // namespace

// Blanks around the given name are trimmed before the lookup.
QString tabella(dao::Database& db, const QString& nome) { return traParentesi(db.tableDefs()[nome.trimmed()]->name()); }

QString colonna(dao::Database& db, const QString& t, const QString& nome) {
    return traParentesi(db.tableDefs()[t.trimmed()]->fields()[nome.trimmed()].name());
}

int tipoColonna(dao::Database& db, const QString& t, const QString& nome) {
    return db.tableDefs()[t.trimmed()]->fields()[nome.trimmed()].type();
}

}  // namespace newZelvoDll3::schema
