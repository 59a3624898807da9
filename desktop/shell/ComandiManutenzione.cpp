#include "desktop/shell/ComandiManutenzione.h"
#include "core/common/Errori.h"

#include "core/common/APIRegistry.h"
#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/data/Tesko.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/Visualizzatori.h"
#include "desktop/shell/commandLine.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Errore.h"
#include "platform/win/Processi.h"

namespace ComandiManutenzione {

namespace {
const QString kCrManutenzione = QStringLiteral("\r");
constexpr long kAnnullato = 32755;
}  // namespace

void mnuCompattazione_Click() {
    // The compaction replaces the database under every open window: it waits
    // until no filing is open.
    for (const ui::Form* f : ui::forms())
        if (f->loaded() && f->name().startsWith(QLatin1String("frm_4_GruppoModelliPratiche"))) {
            ui::msgBox(QStringLiteral("Una pratica è aperta: la compattazione e il ripristino della base dati si eseguono a "
                                      "pratiche chiuse.") +
                           kCrManutenzione + QStringLiteral("Chiudere la pratica e ripetere il comando."),
                       ui::vbInformation, QStringLiteral("Compattazione e ripristino base dati"));
            return;
        }
    if (Tesko::CompattaBaseDati(true, QString())) {
        // Put off (its box said so): nothing was compacted.
        if (!Tesko::compattazioneRimandata()) ui::msgBox(QStringLiteral("Compattazione e ripristino completati."), ui::vbInformation);
    } else {
        // The copy is named only where there is one.
        const QString copia = Tesko::copiaCompattazione();
        ui::msgBox(QStringLiteral("Compattazione o ripristino falliti!") +
                       (copia.isEmpty() ? QString()
                                        : kCrManutenzione + QStringLiteral("Una copia della base dati è stata salvata in ") + copia),
                   ui::vbExclamation);
    }
}

bool AvviaBrowser(const QString& indirizzo, const QString& titoloChiave) {
    long chiave = 0;
    const long esito = APIRegistry::RegOpenKeyEx(APIRegistry::HKEY_LOCAL_MACHINE,
                                                 QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\iexplore.exe"), 0,
                                                 APIRegistry::KEY_QUERY_VALUE, chiave);
    if (esito != APIRegistry::ERROR_SUCCESS) {
        ui::msgBox(QStringLiteral("Si è verificato un errore nella lettura del path di Internet Explorer nel registry! Probabilmente non è "
                                  "stato installato Microsoft Internet Explorer.") +
                       kCrManutenzione + QStringLiteral("Codice errore ") + QString::number(esito),
                   ui::vbCritical, titoloChiave);
        return false;
    }
    vb::Variant valore;
    bool avviato = false;
    if (APIRegistry::LeggiValoreRegistro(chiave, QString(), valore) != 0) {
        ui::msgBox(QStringLiteral("Si è verificato un errore nella lettura del parametro '(Default)' dal registry!"), ui::vbCritical,
                   QStringLiteral("Help - QueryValueEx"));
    } else {
        avviato = win::startProcess(Stringa::TroncaAlNullo(valore.toText()), {indirizzo});
    }
    APIRegistry::RegCloseKey(chiave);
    return avviato;
}

void mnuDOC_Click() {
    const QString documento = globali().cfgDoc;
    if (documento.isEmpty()) {
        ui::msgBox(QStringLiteral("La voce:") + kCrManutenzione + kCrManutenzione + QStringLiteral("Documentazione di supporto") +
                       kCrManutenzione + kCrManutenzione +
                       QStringLiteral("nella maschera (5) di configurazione non è stata compilata!") + kCrManutenzione +
                       QStringLiteral("Nessun documento da visualizzare"),
                   ui::vbInformation);
        return;
    }
    AvviaBrowser(documento, QStringLiteral("Documentazione di supporto"));
}

void mnuApriU3X_Click(MDIFrm& principale) {
    try {
        ui::CommonDialog& dlg = *principale.cmGestionFiles;
        dlg.setDialogTitle(QStringLiteral("Apertura U3X"));
        dlg.setFileName(QString());
        dlg.setFilter(QStringLiteral("File Varnisol U3X|*.u3x"));
        dlg.setCancelError(true);
        dlg.showOpen();
        if (!dlg.fileName().isEmpty()) commandLine::ApriFileDatiPratica(dlg.fileName());
    } catch (const vb::Errore& e) {
        if (e.number() == kAnnullato) return;
        segnalaErroreComando(QStringLiteral("Apertura file U3X"), e, ui::vbExclamation);
    }
}

void mnuCircolareMin_Click() { frm_202_Aiuto::istanza().OpenForm(QStringLiteral("DecretiM.pdf"), false, false); }

}  // namespace ComandiManutenzione
