#pragma once
// Temporary stand-in until the shared key issuer lands.
#include "platform/dao/Dao.h"
namespace newZelvoDll3 {
inline long generaIDTabella(dao::Database& db, const QString& tabella, const QString& campo) {
    auto rs = db.openRecordset(QStringLiteral("SELECT MAX([") + campo + QStringLiteral("]) FROM [") + tabella + QStringLiteral("]"), dao::dbOpenSnapshot);
    vb::Variant v = rs->fields(0).value();
    return v.isNull() ? 1 : v.toLong() + 1;
}
}
#include "platform/win/Percorsi.h"
namespace newZelvoDll3 {
inline QString leggiCartellaProgrammi() { return win::parentFolderName(win::programFolder()); }
inline QString fileInfoDriveName(const QString& p) { return win::driveName(p); }
}
