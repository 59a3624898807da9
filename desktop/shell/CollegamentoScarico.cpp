#include "desktop/shell/CollegamentoScarico.h"

#include "core/common/Globali.h"
#include "core/common/shellSincrona.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/output/EsportazionePratica.h"
#include "desktop/output/Frm_56_Legenda.h"
#include "desktop/output/StatiPratica.h"
#include "desktop/output/frm_81_Esportazione.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/PuntiDiIngresso.h"

#include "desktop/output/Frm_63_GestioneFilePratica.h"
#include "desktop/output/frm_64_ScarichiPrecedenti.h"

namespace CollegamentoScarico {

void installa() {
    PuntiDiIngresso& s = puntiDiIngresso();
    if (!s.aggiornaStatiPratiche)
        s.aggiornaStatiPratiche = [](bool tutte, long id) { StatiPratica::AggiornaStatiPratiche(tutte, id); };
    if (!s.mostraLegendaStati)
        s.mostraLegendaStati = [] {
            Frm_56_Legenda legenda;
            legenda.OpenForm();
        };
    if (!s.esportaPratica)
        s.esportaPratica = [](const com::ObjectPtr& oggetto, const QString& cartella, bool sovrascrivi, QString& messaggio,
                              bool mostraMessaggi) {
            auto pratica = std::dynamic_pointer_cast<newZelvoDll3::Pratica>(oggetto);
            if (!pratica) {
                messaggio = QStringLiteral("Impossibile identificare la pratica da esportare.");
                return false;
            }
            return Brenlor::EsportaPratica(pratica, cartella, sovrascrivi, messaggio, mostraMessaggi);
        };
    if (!frm_81_Esportazione::componenteRetePresente())
        frm_81_Esportazione::componenteRetePresente() = [] { return Avvio::CreaComponenteRete() != nullptr; };

    PuntiDiIngressoPratica& p = puntiDiIngressoPratica();
    // The cover sheet, the data file, the converters and the renderer of the
    // workbench are joined by the workbench's own installer.
    if (!p.apriGestioneFilePratica) p.apriGestioneFilePratica = [](long id) { frm63GestioneFilePratica().OpenForm(id); };
    // The produced-folder window closed: the workbench empties its panel tree
    // and refreshes its output banner and buttons; then it and the index show
    // the stored state at once: the panel list of the form chosen in the tree,
    // read as the filing now is (read-only once produced), and the index's
    // rows searched again.
    if (!Frm_63_GestioneFilePratica::alChiudere())
        Frm_63_GestioneFilePratica::alChiudere() = [] {
            if (frm_4_GruppoModelliPratiche* banco = bancoDiLavoroAperto()) {
                banco->TvRiquadri->clearNodes();
                banco->TvRiquadri->update();
                banco->GestioneTastiScarico();
                if (ui::Node* scelto = banco->tvModuli->selectedItem()) banco->tvModuli_NodeClick(scelto);
            }
            if (puntiDiIngressoPratica().aggiornaIndice) puntiDiIngressoPratica().aggiornaIndice();
        };
    if (!Frm_63_GestioneFilePratica::apriServizioDeposito())
        Frm_63_GestioneFilePratica::apriServizioDeposito() = [] {
            const QString indirizzo = globali().cfgIndirizzoServizio;
            if (!indirizzo.isEmpty()) shellSincrona::ApriDocumento(indirizzo);
        };
    if (!p.apriScarichiPrecedenti)
        p.apriScarichiPrecedenti = [](long id, const QString& cartella) {
            frm_64_ScarichiPrecedenti finestra;
            finestra.OpenForm(id, cartella);
        };
}

}  // namespace CollegamentoScarico
