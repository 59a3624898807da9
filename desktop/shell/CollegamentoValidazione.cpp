#include "desktop/shell/CollegamentoValidazione.h"

#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/validation/Validazione.h"

namespace CollegamentoValidazione {

void installa() {
    puntiDiIngresso().validazionePratica = [](const dao::DatabasePtr& db, const com::ObjectPtr& pratica,
                                              const QString& cartella, bool mostraMessaggi) {
        return Validazione::ValidazioneOggettoPratica(db, pratica, cartella, mostraMessaggi);
    };
}

}  // namespace CollegamentoValidazione
