#pragma once
// What "&Avvia" may change of an archive file: the engine's check, the rows of
// every table, the filings' states and the summary's documents, on one line
// ("ok T1=n T2=n ... pratica1=40 rp=..."), for the test and for the child that runs the road.

#include "platform/dao/Dao.h"

#include <QString>
#include <QStringList>

namespace guasti {

inline QString statoArchivio(const QString& file, const QString& chiave) {
    dao::DatabasePtr db = dao::openDatabase(file, QStringLiteral(";pwd=") + chiave);
    QString s = db->sessionValue(QStringLiteral("PRAGMA integrity_check")).toText();
    dao::TableDefs& defs = db->tableDefs();
    for (int i = 0; i < defs.count(); ++i) {
        const dao::TableDefPtr t = defs[i];
        if (t->attributes() & (dao::dbSystemObject | dao::dbAttachedTable)) continue;
        auto rs = db->openRecordset(QStringLiteral("SELECT Count(*) FROM [") + t->name() + QStringLiteral("]"), dao::Params{},
                                    dao::dbOpenSnapshot);
        s += QLatin1Char(' ') + t->name() + QLatin1Char('=') + rs->fields(0).value().toText();
    }
    auto rs = db->openRecordset(QStringLiteral("SELECT IDPratica, Stato FROM PRATICHE ORDER BY IDPratica"), dao::Params{},
                                dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext())
        s += QStringLiteral(" pratica") + rs->fields(0).value().toText() + QLatin1Char('=') + rs->fields(1).value().toText();
    // The summary's documents as the output dates and pages them.
    auto rp = db->openRecordset(QStringLiteral("SELECT IDMODULO_RP, IDInterno, DataDocumento, PaginaFinale, modoBollo, "
                                               "firmaDigitale FROM MODULO_RP ORDER BY IDMODULO_RP, IDInterno"),
                                dao::Params{}, dao::dbOpenSnapshot);
    for (; !rp->eof(); rp->moveNext()) {
        QStringList campi;
        for (int i = 0; i < 6; ++i) campi << rp->fields(i).value().toText();
        s += QStringLiteral(" rp=") + campi.join(QLatin1Char('/'));
    }
    db->close();
    return s;
}

}  // namespace guasti
