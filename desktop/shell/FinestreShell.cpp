#include "desktop/shell/FinestreShell.h"

#include "desktop/shell/ControlloVersione.h"
#include "desktop/shell/Frm_208_Messaggi.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/frm_5_Configurazione.h"

namespace FinestreShell {

void installa() {
    PuntiDiIngresso& p = puntiDiIngresso();
    if (!p.apriConfigurazione) p.apriConfigurazione = [] { frm_5_Configurazione::istanza().show(ui::vbModeless); };
    if (!p.controlloVersioneAllAvvio) p.controlloVersioneAllAvvio = [] { ControlloVersione::ControllaVersioneWeb(false); };
    if (!p.mostraMessaggioMemorizzato)
        p.mostraMessaggioMemorizzato = [](const QString& id) {
            Frm_208_Messaggi messaggio;
            messaggio.OpenForm(id);
        };
}

}  // namespace FinestreShell
