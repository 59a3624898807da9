#include "desktop/shell/FinestreShell.h"

#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/shell/CollegamentoValidazione.h"
#include "desktop/shell/ComandiFinestre.h"
#include "desktop/shell/ControlloVersione.h"
#include "desktop/shell/Frm_208_Messaggi.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/Visualizzatori.h"
#include "desktop/shell/frm_101_InfoWEB.h"
#include "desktop/shell/frm_150_Richiesta.h"
#include "desktop/shell/frm_5_Configurazione.h"
#include "desktop/wizards/CollegamentoWizardSoci.h"

namespace FinestreShell {

namespace {

// The option dialog on (caption, code) pairs: the dialog's rows carry one
// spare row after the options, as its callers always gave it.
long richiestaOpzioni(const QList<QPair<QString, QString>>& opzioni) {
    OpzioniRichiesta righe;
    for (const auto& o : opzioni) righe << QStringList{o.first, o.second};
    righe << QStringList{QString(), QString()};
    frm_150_Richiesta richiesta;
    return richiesta.OpenForm(righe);
}

}  // namespace

void installa() {
    PuntiDiIngresso& p = puntiDiIngresso();
    if (!p.apriConfigurazione) p.apriConfigurazione = [] { frm_5_Configurazione::istanza().show(ui::vbModeless); };
    if (!p.controlloVersioneAllAvvio) p.controlloVersioneAllAvvio = [] { ControlloVersione::ControllaVersioneWeb(false); };
    if (!p.mostraMessaggioMemorizzato)
        p.mostraMessaggioMemorizzato = [](const QString& id) {
            Frm_208_Messaggi messaggio;
            messaggio.OpenForm(id);
        };
    // The help window's report through the validation engine.
    CollegamentoValidazione::installa();
    // The share wizards and editors behind the INT S and S6 windows.
    installaWizardSoci();

    PuntiDiIngressoPratica& pratica = puntiDiIngressoPratica();
    if (!pratica.richiesta) pratica.richiesta = richiestaOpzioni;
    if (!pratica.mostraInformazioni)
        pratica.mostraInformazioni = [] {
            frm_101_InfoWEB informazioni;
            informazioni.show(ui::vbModal);
        };

    PuntiDiIngressoModuli& moduli = puntiDiIngressoModuli();
    if (!moduli.mostraAiuto) moduli.mostraAiuto = [](const QString& pagina) { ComandiFinestre::apriDocumentoAiuto(pagina); };
    if (!moduli.mostraGuidaCompilazione)
        moduli.mostraGuidaCompilazione = [](const QString& ancora) { frm_206_GuidaC::istanza().OpenForm(ancora); };
}

}  // namespace FinestreShell
