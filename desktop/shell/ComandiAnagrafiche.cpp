#include "desktop/shell/ComandiAnagrafiche.h"

#include "core/common/Errori.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/registry/frm_20_imprese.h"
#include "desktop/registry/frm_21_Note.h"

namespace ComandiAnagrafiche {

void mnuAnagraficheImprese_Click() {
    try {
        long id = 0;
        frm_20_imprese finestra;
        finestra.OpenForm(QString(), id, false, false, QString(), QString(), false, nullptr, nullptr);
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("mnuAnagraficheImprese_Click"), e);
    }
}

void mnuAnagrafichePersone_Click() {
    try {
        long id = 0;
        frm_19_PersoneFisiche finestra;
        finestra.OpenForm(QString(), QString(), QString(), id, false, false, QString(), false, nullptr, nullptr);
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("mnuAnagrafichePersone_Click"), e);
    }
}

void mnuNote_Click() {
    try {
        long id = 0;
        frm_21_Note finestra;
        finestra.OpenForm(id, QStringLiteral("MDIFrm"));
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("mnuNote_Click"), e);
    }
}

}  // namespace ComandiAnagrafiche
