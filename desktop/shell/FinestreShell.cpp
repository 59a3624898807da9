#include "desktop/shell/FinestreShell.h"

#include "desktop/shell/ControlloVersione.h"
#include "desktop/shell/Frm_208_Messaggi.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/frm_5_Configurazione.h"

namespace FinestreShell {

void installa() {
    PuntiDiIngresso& p = puntiDiIngresso();
    p.apriConfigurazione = [] { frm_5_Configurazione::istanza().show(ui::vbModeless); };
    p.controlloVersioneAllAvvio = [] { ControlloVersione::ControllaVersioneWeb(false); };
    p.mostraMessaggioMemorizzato = [](const QString& id) {
        Frm_208_Messaggi messaggio;
        messaggio.OpenForm(id);
    };
}

}  // namespace FinestreShell
