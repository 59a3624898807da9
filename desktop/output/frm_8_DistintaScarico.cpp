// The cover-sheet window's "C&ontinua": the checks, the record, and the output run.

#include "desktop/output/frm_8_Distinta.h"

#include "desktop/common/Globali.h"
#include "desktop/common/commonCombo.h"

void frm_8_Distinta::CmdSalva_Click() {
    const QString dest = commonCombo::GetCodiceCombo(*cmbCCIAADestinataria);
    if (!ControlloProvincia(dest)) return;
    if (datiDistinta.partitaIvaCF.isEmpty()) {
        const QString domanda = QStringLiteral(
            "Attenzione!\rIl codice fiscale impresa è assente.\rÈ possibile continuare solo se si tratta della costituzione di un "
            "soggetto collettivo,\ril cui codice fiscale è oggetto di richiesta contestuale a codesta pratica.\rScegliendo di non "
            "continuare occorrerà abbandonare lo scarico della pratica\re cambiare i dati di intestazione della pratica.\r\rCONTINUARE?");
        if (ui::msgBox(domanda, ui::vbYesNo | ui::vbInformation) == ui::vbNo) return;
    }
    salvaDatiDistinta();
    const QString mancanti = CampiObbligatoriMancanti(datiDistinta);
    if (!mancanti.isEmpty()) {
        ui::msgBox(QStringLiteral("Errori nella distinta\r\rMancano i seguenti campi obbligatori:\r") + mancanti +
                       QStringLiteral("\rCompletarli prima di procedere"),
                   ui::vbExclamation);
        return;
    }
}
