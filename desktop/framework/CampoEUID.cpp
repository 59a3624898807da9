/*
 * Fills the register combo from TABELLA_TER and keeps the register box in step with it. Both
 * change handlers go through riempiRegistri, which rebuilds the list each time, so the combo's
 * selection always comes from the last rebuild. registroErrato then judges the code by that
 * selection and needs the handlers to have run first.
 */
#include "desktop/framework/CampoEUID.h"

#include "core/common/Globali.h"
#include "desktop/framework/RicercheCodici.h"
#include "desktop/framework/funzioniGUI.h"
#include "platform/vb/Funzioni.h"

bool CampoEUID::riempiRegistri(const QString& codiceStato, const QString& valore, bool rigaVuota) const {
    ui::ComboBox& c = *comboRegistro;
    c.clear();
    if (rigaVuota) c.addItem(QString());
    dao::RecordsetPtr rs =
        codiceStato.isEmpty()
            ? globali().dbZelvo->openRecordset(QStringLiteral("SELECT CODICE, DESCRIZIONE FROM TABELLA_TER ORDER BY CODICE"),
                                               dao::dbOpenSnapshot)
            : globali().dbZelvo->openRecordset(
                  QStringLiteral("SELECT CODICE, DESCRIZIONE FROM TABELLA_TER WHERE STATO = ? ORDER BY CODICE"),
                  dao::Params{codiceStato}, dao::dbOpenSnapshot);
    int scelto = -1;
    bool inizio = false;
    for (; !rs->eof(); rs->moveNext()) {
        const QString codice = rs->value(QStringLiteral("CODICE")).toText();
        c.addItem(vb::trim(rs->value(QStringLiteral("DESCRIZIONE")).toText()) + QStringLiteral(" [") + codice +
                  QStringLiteral("]"));
        // The index is taken right after the item is added, so it already counts the empty first
        // row: with that row, the first register is item 1.
        if (!valore.isEmpty() && codice.compare(valore, Qt::CaseInsensitive) == 0) scelto = c.listCount() - 1;
        // An empty valore begins every code, so the result is then true as soon as one register is
        // listed.
        inizio = inizio || codice.startsWith(valore, Qt::CaseInsensitive);
    }
    if (scelto >= 0) c.setListIndex(scelto);
    return inizio;
}

void CampoEUID::statoCambiato() const {
    const QString codice = stato->text();
    auto abilita = [this](bool si) {
        funzioniGUI::AbilitaDisabilitaControlloGUI(*registro, si);
        funzioniGUI::AbilitaDisabilitaControlloGUI(*comboRegistro, si);
        if (cerca) funzioniGUI::AbilitaDisabilitaControlloGUI(*cerca, si);
    };
    if (codice.isEmpty()) {
        registro->setText(QString());
        abilita(false);
    } else if (codice.length() >= 2 && comboStato->listIndex() != -1 && !comboStato->text().isEmpty()) {
        // The list is filled before the box is emptied: a registroCambiato run by that change
        // finds no text, only clears the selection and keeps the new list.
        riempiRegistri(codice, QString(), false);
        registro->setText(QString());
        abilita(true);
    }
}

void CampoEUID::registroCambiato() const {
    const QString codice = registro->text();
    if (codice.isEmpty()) {
        comboRegistro->setListIndex(-1);
        return;
    }
    const bool completo = codice.length() >= lunghezzaCompleta;
    const bool inizioDiUnCodice = riempiRegistri(stato->text(), codice, !completo);
    // The registers' codes run longer than the strict length: what begins a
    // code of the state is still being typed.
    if (completo && comboRegistro->listIndex() == -1 && !inizioDiUnCodice) registro->setText(QString());
}

// With minima 7, "ABC" is wrong for its length, and seven characters are wrong only while no
// register is selected. The empty first item does not count as chosen.
bool CampoEUID::registroErrato(int minima) const {
    const int l = static_cast<int>(registro->text().length());
    const bool scelto = comboRegistro->listIndex() != -1 && !comboRegistro->text().isEmpty();
    return (l == 0 && scelto) || (l > 0 && l < minima) || (l >= minima && !scelto);
}

void CampoEUID::cercaRegistro() const {
    frm_420_RicercaEUID ricerca;
    ricerca.Ricerca(stato->text(), registro->text());
    if (!ricerca.CodEUID.isEmpty()) registro->setText(ricerca.CodEUID);
}
