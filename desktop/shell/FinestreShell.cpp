#include "desktop/shell/FinestreShell.h"

#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/shell/ControlloVersione.h"
#include "desktop/shell/Frm_208_Messaggi.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/Visualizzatori.h"
#include "desktop/shell/frm_101_InfoWEB.h"
#include "desktop/shell/frm_150_Richiesta.h"
#include "desktop/shell/frm_5_Configurazione.h"
#include "desktop/validation/Validazione.h"

namespace FinestreShell {

namespace {

// The viewer's report road on the validation engine: the filing object is the
// automation library's Pratica; no progress window.
com::ObjectPtr validaPerVisualizzatore(const dao::DatabasePtr& db, const com::ObjectPtr& oggetto, const QString& cartella,
                                       bool mostraMessaggi) {
    auto pratica = std::dynamic_pointer_cast<newZelvoDll3::Pratica>(oggetto);
    if (!pratica) throw vb::Errore(vb::err::TipoNonCorrispondente, QStringLiteral("Oggetto pratica non valido."));
    return Validazione::ValidazionePratica(db, pratica, cartella, mostraMessaggi, nullptr);
}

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
    if (!p.validazionePratica) p.validazionePratica = validaPerVisualizzatore;

    PuntiDiIngressoPratica& pratica = puntiDiIngressoPratica();
    if (!pratica.richiesta) pratica.richiesta = richiestaOpzioni;
    if (!pratica.mostraInformazioni)
        pratica.mostraInformazioni = [] {
            frm_101_InfoWEB informazioni;
            informazioni.show(ui::vbModal);
        };

    PuntiDiIngressoModuli& moduli = puntiDiIngressoModuli();
    if (!moduli.mostraAiuto) moduli.mostraAiuto = [](const QString& pagina) { frm_202_Aiuto::istanza().OpenForm(pagina, false, false); };
    if (!moduli.mostraZoom)
        moduli.mostraZoom = [](const QString& testo) {
            Frm_55_Zoom zoom;
            zoom.OpenForm(testo);
        };
}

}  // namespace FinestreShell
