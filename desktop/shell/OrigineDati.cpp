/*
 * Reads a control's record source into plain rows: the field names first, then each record's
 * values in field order, copied out of a snapshot. A source without records still yields the
 * names.
 */
#include "desktop/shell/OrigineDati.h"

#include "core/common/Globali.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "platform/ui/DataBound.h"

namespace OrigineDati {

QString connessione() { return ConnessioneBaseDati::connessione(); }

void installaEsecutore() {
    ui::setQueryRunner([](const QString& database, const QString& connect, const QString& sorgente) {
        // Only an exact match of the name reuses the open handle; a path written differently, even
        // in case alone, opens the file again, read-only.
        Globali& g = globali();
        dao::DatabasePtr db = g.dbZelvo && g.dbZelvo->isOpen() && g.dbZelvo->name() == database
                                  ? g.dbZelvo
                                  : dao::openDatabase(database, false, true, connect);
        dao::RecordsetPtr rs = db->openRecordset(sorgente, dao::dbOpenSnapshot);
        ui::DataRows righe;
        dao::Fields& campi = rs->fields();
        for (int i = 0; i < campi.count(); ++i) righe.fields << campi[i].name();
        for (; !rs->eof(); rs->moveNext()) {
            QList<vb::Variant> riga;
            for (int i = 0; i < campi.count(); ++i) riga << campi[i].value();
            righe.rows << riga;
        }
        return righe;
    });
}

}  // namespace OrigineDati
