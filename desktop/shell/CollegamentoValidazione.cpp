#include "desktop/shell/CollegamentoValidazione.h"

#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/validation/Frm_200_Controlli.h"
#include "desktop/validation/PuntiDiIngressoValidazione.h"
#include "desktop/validation/Validazione.h"

namespace CollegamentoValidazione {

void installa() {
    Validazione::installaPuntiDiIngresso();
    PuntiDiIngressoPratica& p = puntiDiIngressoPratica();
    p.praticaValida = [](const PraticaPtr& pratica, bool mostraEsito, bool& esito, bool interattivo) {
        return Validazione::PraticaValida(pratica, interattivo, esito, mostraEsito);
    };
    p.controlliPratica = [](long idPratica, const QString& codice, bool interattivo, bool procedi, bool& superata) {
        Frm_200_Controlli::OpenForm(idPratica, codice, interattivo, procedi, superata);
    };
    puntiDiIngresso().validazionePratica = [](const dao::DatabasePtr& db, const com::ObjectPtr& pratica,
                                              const QString& cartella, bool mostraMessaggi) {
        return Validazione::ValidazioneOggettoPratica(db, pratica, cartella, mostraMessaggi);
    };
}

}  // namespace CollegamentoValidazione
