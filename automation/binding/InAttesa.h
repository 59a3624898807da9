/*
 * Works out the next number for an id column from its current maximum, and passes folder and
 * drive-name queries on to the platform's win helpers.
 */
#pragma once
// Temporary stand-ins until the shared helpers land.
#include "platform/dao/Dao.h"
#include "platform/win/Percorsi.h"
namespace newZelvoDll3 {
inline long generaIDTabella(const dao::DatabasePtr& db, const QString& tabella, const QString& campo, bool = false,
                            const QString& = QString(), long = 0) {
    auto rs = db->openRecordset(QStringLiteral("SELECT MAX([") + campo + QStringLiteral("]) FROM [") + tabella +
                                    QStringLiteral("]"),
                                dao::dbOpenSnapshot);
    vb::Variant v = rs->fields(0).value();
    // MAX is Null when no row holds a value, so numbering starts at 1; a highest value of 41 gives
    // 42.
    return v.isNull() ? 1 : v.toLong() + 1;
}
inline QString leggiCartellaProgrammi() { return win::parentFolderName(win::programFolder()); }
inline QString fileInfoDriveName(const QString& p) { return win::driveName(p); }
}  // namespace newZelvoDll3
