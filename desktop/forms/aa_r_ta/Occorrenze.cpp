#include "desktop/forms/aa_r_ta/Occorrenze.h"

#include "desktop/framework/frm_70_SelezionaOccorenza.h"

#include <QStringList>

namespace aaRta {

QString campo(dao::Recordset& rs, const char* nome) { return rs.value(QString::fromLatin1(nome)).toText(); }

bool posizionaOccorrenza(dao::Recordset& rs, std::initializer_list<const char*> titoli, const QList<long>& nascoste,
                         const QString& prima, const QString& dopo, const QString& chiave) {
    if (rs.eof()) return false;
    rs.moveLast();
    const long righe = rs.recordCount();
    rs.moveFirst();
    if (righe > 1) {
        QStringList intestazione;
        for (const char* t : titoli) intestazione << QString::fromUtf8(t);
        frm70SelezionaOccorenza().OpenForm(rs, intestazione, nascoste, prima + QString::number(righe) + dopo, chiave);
    }
    return !rs.eof();
}

}  // namespace aaRta
