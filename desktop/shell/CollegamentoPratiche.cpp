#include "desktop/shell/CollegamentoPratiche.h"

#include "desktop/filing/CollegamentoValidazioneScarico.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/shell/CollegamentoScarico.h"
#include "desktop/shell/CollegamentoValidazione.h"
#include "desktop/shell/ComandiFinestre.h"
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
    // The kind of a form to add: the option window, whose last row is a spare
    // one it does not show.
    p.richiesta = [](const QList<QPair<QString, QString>>& opzioni) -> long {
        OpzioniRichiesta righe;
        for (const auto& o : opzioni) righe << QStringList{o.first, o.second};
        righe << QStringList{QString(), QString()};
        frm_150_Richiesta finestra;
        return finestra.OpenForm(righe);
    };
    p.mostraInformazioni = [] { ComandiFinestre::mnuInfo_Click(); };
    // The cover sheet's folder for the workbench; the output's windows and steps.
    CollegamentoValidazioneScarico::installa();
    CollegamentoScarico::installa();
    // The validation gate of the workbench and of silent mode.
    CollegamentoValidazione::installa();
}

}  // namespace CollegamentoPratiche
