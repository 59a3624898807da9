#include "desktop/shell/CollegamentoPratiche.h"

#include "desktop/filing/CollegamentoValidazioneScarico.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/shell/CollegamentoScarico.h"
#include "desktop/shell/FinestreShell.h"
#include "desktop/shell/LogErrori.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/frm_150_Richiesta.h"
#include "desktop/shell/frm_1_Indice.h"

namespace CollegamentoPratiche {

void installa() {
    puntiDiIngresso().apriGruppoModelliPratiche = [](const com::ObjectPtr& pratica) {
        frm_4_GruppoModelliPratiche::apri(pratica);
    };
    // A long text of a form window, shown in the zoom window.
    puntiDiIngressoModuli().mostraZoom = [](const QString& testo) {
        Frm_55_Zoom zoom;
        zoom.OpenForm(testo);
    };
    // A form window has closed: the workbench reloads its panel list and tree.
    puntiDiIngressoModuli().aggiornaGruppoModelliPratiche = [] {
        if (frm_4_GruppoModelliPratiche* banco = bancoDiLavoroAperto()) banco->TxtCaricaRiquadri->setText(QStringLiteral("Y"));
    };
    PuntiDiIngressoPratica& p = puntiDiIngressoPratica();
    p.scriviLogErrori = [](const QStringList& righe, const QString& nome) { LogErrori::ScriviLogErrori(righe, nome); };
    p.aggiornaIndice = [] {
        if (!mdiFrmCaricata()) return;
        if (frm_1_Indice* indice = mdiFrm().indiceAperto()) {
            indice->Ricerca();
            indice->Salta_a_Riga(1);
        }
    };
    p.mostraMessaggio = [](const QString& id) {
        if (puntiDiIngresso().mostraMessaggioMemorizzato) puntiDiIngresso().mostraMessaggioMemorizzato(id);
    };
    // The option request and the information window of the workbench.
    FinestreShell::installa();
    // The validation gate, cover sheet and previews of the workbench; the
    // output's windows and the index's states.
    CollegamentoValidazioneScarico::installa();
    CollegamentoScarico::installa();
}

}  // namespace CollegamentoPratiche
