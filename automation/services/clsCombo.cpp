/*
 * Fills and reads combo boxes that outside programs pass as generic object references. The members
 * that take a control first resolve it through combo(), which shows the refusal itself, so a null
 * result just means stop. Most of the work is left to commonCombo; only the composite filling is
 * done here. Queries run on the shared database that setDB stores in contesto().
 */
#include "automation/services/clsCombo.h"

#include "automation/Libreria.h"
#include "core/common/commonCombo.h"
#include "platform/ui/Lists.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace newZelvoDll3 {

namespace {
// The combo box, or nullptr after the box naming the member.
ui::ComboBox* combo(RiferimentoOggetto o, const QString& titolo,
                    const QString& testo = QStringLiteral("myControl deve essere un comboBox!")) {
    ui::Control* c = o.controllo();
    // The type name decides, compared without regard to case; the cast can still give nullptr,
    // which callers treat like a refusal, but then without a message.
    if (c && vb::lCase(c->typeName()) == QLatin1String("combobox")) return dynamic_cast<ui::ComboBox*>(c);
    ui::msgBox(testo, ui::vbCritical, titolo);
    return nullptr;
}
}  // namespace

void clsCombo::setDB(const dao::DatabasePtr& db) {
    if (!db) throw vb::Errore(vb::err::ChiamataNonValida);
    contesto().db = db;
}

QString clsCombo::GetCodiceCombo(RiferimentoOggetto myControl) {
    ui::ComboBox* cb = combo(myControl, QStringLiteral("GetCodiceCombo"));
    return cb ? commonCombo::GetCodiceCombo(*cb) : QString();
}

void clsCombo::CaricaComboLookup(RiferimentoOggetto myControl, const QString& nomeTabellaLK,
                                 const QString& nomeCampoCodice, const QString& nomeCampoDescrizione,
                                 const QString& valoreDaSelezionare, bool display) {
    // The pointer from get() is good for the length of the call, since even a temporary returned
    // by databaseLibreria() lives until the full expression ends.
    if (ui::ComboBox* cb = combo(myControl, QStringLiteral("CaricaCombo")))
        commonCombo::CaricaComboLookup(*cb, nomeTabellaLK, nomeCampoCodice, nomeCampoDescrizione, valoreDaSelezionare,
                                       display, QString(), false, databaseLibreria().get());
}

void clsCombo::CaricaCombo(RiferimentoOggetto combo_, const QString& sqlQuery, const QString& nomeCampoDescrizione,
                           const QString& nomeCampoCodice) {
    if (ui::ComboBox* cb = combo(combo_, QStringLiteral("CaricaCombo"), QStringLiteral("myControl deve essere un ComboBox!")))
        commonCombo::CaricaCombo(*cb, sqlQuery, nomeCampoDescrizione, nomeCampoCodice, QString(), false, false,
                                 databaseLibreria().get());
}

void clsCombo::SelezionaElementoCombo(RiferimentoOggetto myControl, const QString& mystring) {
    if (ui::ComboBox* cb = combo(myControl, QStringLiteral("CaricaCombo"))) commonCombo::SelezionaElementoCombo(*cb, mystring);
}

void clsCombo::CaricaComboComposita(RiferimentoOggetto myControl, const QString& sqlQuery,
                                    const QString& nomeCampoCodice, const QString& campiDaEstrarre,
                                    const QString& separatoreCampi) {
    ui::ComboBox* cb = combo(myControl, QStringLiteral("CaricaCombo"));
    if (!cb) return;
    dao::RecordsetPtr rs;
    try {
        const QStringList campi = campiDaEstrarre.split(QLatin1Char(','));
        // The blank row goes in before the database is looked up, so it is there even when no
        // database is set or the query fails.
        cb->addItem(QString(), 0);
        cb->setItemData(0, 0);
        const dao::DatabasePtr db = databaseLibreria();
        if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
        rs = db->openRecordset(sqlQuery, dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) {
            QString voce;
            // With the fields "Cognome, Nome", the separator " - " and the values "Rossi" and
            // "Mario", voce becomes "Rossi - Mario - " and is added as "Rossi - Mario -". The
            // field names are trimmed too, so blanks after the commas do no harm.
            for (const QString& campo : campi) voce += vb::trim(rs->value(campo.trimmed()).toText()) + separatoreCampi;
            cb->addItem(vb::trim(voce));
            // newIndex is the position of the item just added, which in a sorted list need not be
            // the last one.
            cb->setItemData(cb->newIndex(), rs->value(nomeCampoCodice).toLong());
        }
        rs->close();
    } catch (const std::exception&) {
        // rs is declared outside the try so that it can be closed here; a second error from close
        // is swallowed as well, so that it does not reach the calling program.
        if (rs) {
            try {
                rs->close();
            } catch (const std::exception&) {
            }
        }
    }
}

}  // namespace newZelvoDll3
