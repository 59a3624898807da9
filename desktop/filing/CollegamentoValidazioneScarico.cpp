#include "desktop/filing/CollegamentoValidazioneScarico.h"

#include "desktop/filing/BancoDiLavoro.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/output/ConvertitoriScarico.h"
#include "desktop/output/ScaricoPratica.h"
#include "desktop/output/frm_8_Distinta.h"
#include "desktop/validation/Frm_200_Controlli.h"
#include "desktop/validation/PuntiDiIngressoValidazione.h"
#include "desktop/validation/Validazione.h"

namespace CollegamentoValidazioneScarico {

void installa() {
    // The single-form validation a form window runs after its save.
    Validazione::installaPuntiDiIngresso();

    PuntiDiIngressoPratica& p = puntiDiIngressoPratica();
    p.praticaValida = [](const PraticaPtr& pratica, bool mostraEsito, bool& esito, bool interattivo) {
        return Validazione::PraticaValida(pratica, interattivo, esito, mostraEsito);
    };
    p.controlliPratica = [](long idPratica, const QString& codice, bool interattivo, bool procedi, bool& superata) {
        Frm_200_Controlli::OpenForm(idPratica, codice, interattivo, procedi, superata);
    };
    p.apriDistinta = [](const PraticaPtr& pratica, ui::Form& padre) { frm8Distinta().OpenForm(pratica, padre); };
    // The folder the cover sheet produced becomes the workbench's output
    // folder, which its output state and buttons read next.
    frm_8_Distinta::scriviPercorsoPadre = [](ui::Form& padre, const QString& cartella) {
        if (auto* banco = dynamic_cast<BancoDiLavoro*>(&padre)) banco->impostaCartellaPratica(cartella);
    };
    p.preparaFileDati = [](const PraticaPtr& pratica, const QString& cartella) {
        return ScaricoPratica::preparaFileDati(pratica, cartella);
    };
    p.produciVisuraQuadri = [](const QString& fileU3T, int modo, long idPratica) {
        return ConvertitoriScarico::produciVisuraQuadri(fileU3T, modo, idPratica);
    };
    p.convertiPDF = [](const QString& cartella, const QString& fileTesto) {
        QString c = cartella;
        QString f = fileTesto;
        return ConvertitoriScarico::convertiPDF(c, f);
    };
}

}  // namespace CollegamentoValidazioneScarico
