/*
 * Finds companies in ANAGRAFICA_IMPRESE and settles which one is meant, by key, by a choice among
 * several rows or through a combo box. The chooser works on a recordset its caller has opened and
 * answers through the cursor: the row left current is the company, and 0 stands for none. The
 * combo filler runs its own query and keeps each company's id as item data.
 */
#include "desktop/framework/ImpreseAnagrafica.h"

#include "core/common/Globali.h"
#include "desktop/framework/frm_70_SelezionaOccorenza.h"

namespace ImpreseAnagrafica {

QString colonneScelta() {
    return QStringLiteral(
        "IDImpresa, codiceFiscale, Denominazione1, Denominazione2, Denominazione3, Denominazione4, "
        "codiceFormaGiuridica, codiceStato, codiceProvincia, comune, Cap, Frazione, via, nrCivico, presso, "
        "oggetto_Sociale, uffici_direttivi");
}

// Headings pair with the fields of colonneScelta by position, seventeen each; add, drop or move an
// entry in both.
QStringList intestazioniScelta() {
    return {QStringLiteral("IDImpresa"), QStringLiteral("Cod.fiscale"), QStringLiteral("Denominazione"),
            QStringLiteral("D2"),        QStringLiteral("D3"),          QStringLiteral("D4"),
            QStringLiteral("F.G."),      QStringLiteral("Stato"),       QStringLiteral("Provincia"),
            QStringLiteral("Comune"),    QStringLiteral("Cap"),         QStringLiteral("Frazione"),
            QStringLiteral("Via"),       QStringLiteral("Nr"),          QStringLiteral("Presso"),
            QStringLiteral("Oggetto S."), QStringLiteral("uff.direttivi")};
}

// A DAO recordset knows its full count only once the last row has been visited, hence the trip to
// the end. The cursor finishes on the first row, which scegli relies on. The eof test comes first
// because moving within an empty recordset is an error.
long conta(dao::Recordset& rs) {
    if (rs.eof()) return 0;
    rs.moveLast();
    const long n = rs.recordCount();
    rs.moveFirst();
    return n;
}

dao::RecordsetPtr perChiave(long idImpresa) {
    return globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = ?"),
                                            dao::Params{vb::Variant(idImpresa)}, dao::dbOpenSnapshot);
}

long scegli(dao::Recordset& rs, const QStringList& intestazioni, Scelta scelta) {
    const long righe = conta(rs);
    if (righe == 0) return 0;
    if (righe > 1) {
        const QString n = QString::number(righe);
        frm70SelezionaOccorenza().OpenForm(
            rs, intestazioni, {0},
            scelta == Scelta::impresa
                ? QStringLiteral("Per l'impresa selezionata sono state trovate ") + n +
                      QStringLiteral(" occorrenze.\rSelezionare quella corretta")
                : QStringLiteral("Sono state riscontrate ") + n +
                      QStringLiteral(" occorrenze per la denominazione selezionata. Selezionare quella corretta"),
            QStringLiteral("IDImpresa"));
        // The cursor past the end after the dialog counts as no choice. With a single match the
        // dialog is skipped and conta has left the cursor on that row.
        if (rs.eof()) return 0;
    }
    return rs.value(QStringLiteral("IDImpresa")).toLong();
}

void riempiCombo(ui::ComboBox& combo, const QString& condizione, long idImpresa, const QString& denominazione,
                 bool rigaVuota, const std::function<bool(dao::Recordset&)>& ammessa) {
    combo.clear();
    if (rigaVuota) {
        combo.addItem(QString());
        combo.setItemData(0, 0);
    }
    int scelto = -1;
    QString sql = QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE");
    if (!condizione.isEmpty()) sql += QStringLiteral(" WHERE ") + condizione;
    sql += QStringLiteral(" ORDER BY Denominazione1");
    auto rs = globali().dbZelvo->openRecordset(sql, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        if (ammessa && !ammessa(*rs)) continue;
        const long id = rs->value(QStringLiteral("IDImpresa")).toLong();
        const QString nome = rs->value(QStringLiteral("Denominazione1")).toText();
        combo.addItem(nome);
        const int i = combo.listCount() - 1;
        combo.setItemData(i, id);
        // A positive id decides alone: if it is not listed, the name is not tried instead. By name
        // the match is exact, and among equal names the last one listed wins.
        if (idImpresa > 0) {
            if (id == idImpresa) scelto = i;
        } else if (!denominazione.isEmpty() && nome == denominazione) {
            scelto = i;
        }
    }
    rs->close();
    // Selected only once the list is complete; with no match no selection is made here, not even
    // of the blank row.
    if (scelto >= 0) combo.setListIndex(scelto);
}

}  // namespace ImpreseAnagrafica
