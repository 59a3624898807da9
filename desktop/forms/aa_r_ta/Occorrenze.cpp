/*
 * Gives the windows of this family their registry look-ups, their filled lists and their main tab
 * layout. The look-ups work on a recordset owned by the caller and report their result through the
 * row it is left on.
 */
#include "desktop/forms/aa_r_ta/Occorrenze.h"

#include "core/common/Globali.h"
#include "desktop/framework/Impaginazione.h"
#include "platform/ui/Ui.h"

#include <QVBoxLayout>

#include "desktop/framework/frm_70_SelezionaOccorenza.h"

#include <QStringList>

namespace aaRta {

QString campo(dao::Recordset& rs, const char* nome) { return rs.value(QString::fromLatin1(nome)).toText(); }

bool posizionaOccorrenza(dao::Recordset& rs, std::initializer_list<const char*> titoli, const QList<long>& nascoste,
                         const QString& prima, const QString& dopo, const QString& chiave) {
    if (rs.eof()) return false;
    rs.moveLast();
    // A DAO recordset knows its full count only after its last row has been visited, hence
    // moveLast before and moveFirst after. A single row is then already current and no picker
    // opens.
    const long righe = rs.recordCount();
    rs.moveFirst();
    if (righe > 1) {
        QStringList intestazione;
        for (const char* t : titoli) intestazione << QString::fromUtf8(t);
        frm70SelezionaOccorenza().OpenForm(rs, intestazione, nascoste, prima + QString::number(righe) + dopo, chiave);
    }
    // The outcome is read from where rs stands after the picker, not from a value the picker
    // returns.
    return !rs.eof();
}

}  // namespace aaRta

namespace aaRta {

void riempiElenco(ui::ComboBox& elenco, const QString& sql, const char* chiave, long scelto,
                  const std::function<QString(dao::Recordset&)>& voce) {
    elenco.clear();
    int scelta = -1;
    auto rs = globali().dbZelvo->openRecordset(sql, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        elenco.addItem(voce(*rs));
        // Remembers the position of the item just added: keys 4, 9, 12 with scelto 9 give 1. If a
        // key is repeated, the last match wins.
        if (scelto > 0 && rs->value(QString::fromLatin1(chiave)).toLong() == scelto) scelta = elenco.listCount() - 1;
    }
    rs->close();
    // Choosing after the loop means the list's click runs once, with the list complete and the
    // recordset closed. With no match nothing is chosen and no click runs.
    if (scelta >= 0) elenco.setListIndex(scelta);
}

ui::SSTab* schedeFinestra(QWidget* corpo, QWidget* barra, const QString& nome,
                          std::initializer_list<const char*> didascalie) {
    auto* principale = new QVBoxLayout(corpo);
    auto* schede = impaginazione::nominato(new ui::SSTab(corpo, static_cast<int>(didascalie.size())), nome);
    int t = 0;
    for (const char* d : didascalie) schede->setTabCaption(t++, QString::fromUtf8(d));
    // The stretch of 1 gives the spare height to the tabs, so the command row stays at the bottom.
    principale->addWidget(schede, 1);
    principale->addWidget(barra);
    return schede;
}

}  // namespace aaRta
