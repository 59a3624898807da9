#include "desktop/shell/CollegamentoValidazione.h"

#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/validation/Validazione.h"
#include "desktop/wizards/frm_207_azioniquote.h"

namespace CollegamentoValidazione {

void installa() {
    puntiDiIngresso().validazionePratica = [](const dao::DatabasePtr& db, const com::ObjectPtr& pratica,
                                              const QString& cartella, bool mostraMessaggi) {
        return Validazione::ValidazioneOggettoPratica(db, pratica, cartella, mostraMessaggi);
    };
    // Quotas or shares, when the legal form leaves it open.
    frm_207_azioniquote::installa();
}

}  // namespace CollegamentoValidazione
