#pragma once
// What a test's fixture asks of the database behind a window: run a script or
// one statement with its values, read one value, count rows.

#include "platform/dao/Dao.h"

#include <QString>

#include <cstddef>

namespace support {

// With parametri one statement; without, a script split into its statements.
inline void esegui(dao::Database& db, const QString& sql, const dao::Params& parametri = {}) {
    if (!parametri.empty()) {
        db.execute(sql, parametri, dao::dbFailOnError);
        return;
    }
    for (const QString& s : dao::splitStatements(sql)) db.execute(s, dao::dbFailOnError);
}

// The first column of the first row; Empty when there is no row.
inline vb::Variant valore(dao::Database& db, const QString& sql, const dao::Params& parametri = {}) {
    auto rs = db.openRecordset(sql, parametri, dao::dbOpenSnapshot);
    return rs->eof() ? vb::Variant() : rs->fields(0).value();
}

// The rows of tabella that meet condizione ("": all of them).
inline long conta(dao::Database& db, const QString& tabella, const QString& condizione = QString()) {
    return valore(db, QStringLiteral("SELECT Count(*) FROM ") + tabella +
                          (condizione.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condizione))
        .toLong();
}

// Each code of codici (table, code, description) in its code table, the
// table (CODICE, DESCRIZIONE) made where the database lacks it; a code
// already there stays as it is.
template <std::size_t N>
void aggiungiCodici(dao::Database& db, const char* const (&codici)[N][3]) {
    for (const auto& c : codici) {
        const QString tabella = QString::fromLatin1(c[0]);
        bool esiste = false;
        for (int i = 0; i < db.tableDefs().count() && !esiste; ++i)
            esiste = db.tableDefs()[i]->name().compare(tabella, Qt::CaseInsensitive) == 0;
        if (!esiste)
            db.execute(QStringLiteral("CREATE TABLE ") + tabella +
                       QStringLiteral(" (CODICE TEXT(10) NOT NULL PRIMARY KEY, DESCRIZIONE TEXT(100))"));
        if (valore(db, QStringLiteral("SELECT Count(*) FROM ") + tabella + QStringLiteral(" WHERE CODICE = ?"),
                   {QString::fromLatin1(c[1])})
                .toLong() == 0)
            db.execute(QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" (CODICE, DESCRIZIONE) VALUES (?, ?)"),
                       {QString::fromLatin1(c[1]), QString::fromUtf8(c[2])});
    }
}

}  // namespace support
