#pragma once
// The rows of the test program's archive table by table, to tell what a
// failed or killed write left behind.

#include "desktop/shell/tests/ProgrammaDiProva.h"

#include <QMap>
#include <QString>

namespace guasti {

// The rows of every table of the archive (no system or attached table), by
// name; the archive is closed again.
inline QMap<QString, long> righe(prova::ProgrammaDiProva& p) {
    QMap<QString, long> n;
    dao::DatabasePtr db = p.aperto();
    dao::TableDefs& defs = db->tableDefs();
    for (int i = 0; i < defs.count(); ++i) {
        const dao::TableDefPtr t = defs[i];
        if (t->attributes() & (dao::dbSystemObject | dao::dbAttachedTable)) continue;
        n.insert(t->name(), p.valore(QStringLiteral("SELECT Count(*) FROM [") + t->name() + QStringLiteral("]")).toLong());
    }
    p.chiudi();
    return n;
}

// The tables whose rows changed from prima to dopo, with the change.
inline QMap<QString, long> differenza(const QMap<QString, long>& prima, const QMap<QString, long>& dopo) {
    QMap<QString, long> d;
    for (auto it = dopo.cbegin(); it != dopo.cend(); ++it)
        if (it.value() != prima.value(it.key())) d.insert(it.key(), it.value() - prima.value(it.key()));
    return d;
}

}  // namespace guasti
