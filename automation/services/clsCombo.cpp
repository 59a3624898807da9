#include "automation/services/clsCombo.h"

#include "desktop/common/Globali.h"
#include "platform/ui/Lists.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace newZelvoDll3 {

namespace {
// The combo box, or nullptr after the box naming the member.
ui::ComboBox* combo(RiferimentoOggetto o, const QString& titolo) {
    ui::Control* c = o.controllo();
    if (c && c->typeName().toLower() == QLatin1String("combobox")) return dynamic_cast<ui::ComboBox*>(c);
    ui::msgBox(QStringLiteral("myControl deve essere un comboBox!"), ui::vbCritical, titolo);
    return nullptr;
}
}  // namespace

void clsCombo::setDB(const dao::DatabasePtr& db) {
    if (!db) throw vb::Errore(vb::err::ChiamataNonValida);
    globali().dbZelvo = db;
}

void clsCombo::CaricaComboComposita(RiferimentoOggetto myControl, const QString& sqlQuery,
                                    const QString& nomeCampoCodice, const QString& campiDaEstrarre,
                                    const QString& separatoreCampi) {
    ui::ComboBox* cb = combo(myControl, QStringLiteral("CaricaCombo"));
    if (!cb) return;
    dao::RecordsetPtr rs;
    try {
        const QStringList campi = campiDaEstrarre.split(QLatin1Char(','));
        cb->addItem(QString(), 0);
        cb->setItemData(0, 0);
        if (!globali().dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
        rs = globali().dbZelvo->openRecordset(sqlQuery, dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) {
            QString voce;
            for (const QString& campo : campi) voce += vb::trim(rs->value(campo.trimmed()).toText()) + separatoreCampi;
            cb->addItem(vb::trim(voce));
            cb->setItemData(cb->newIndex(), rs->value(nomeCampoCodice).toLong());
        }
        rs->close();
    } catch (const std::exception&) {
        if (rs) {
            try {
                rs->close();
            } catch (const std::exception&) {
            }
        }
    }
}

}  // namespace newZelvoDll3
