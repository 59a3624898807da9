#include "desktop/framework/funzioniGUI.h"

#include "platform/vb/Errore.h"

namespace funzioniGUI {

void AggiungiInfoControllo(ListaInfoControlli& lista, ui::Control* controllo, const QString& tabella, int riquadro,
                           const QString& campo, bool obbligatorio, bool migliaia, int indice, bool imf) {
    if (indice < 0) {
        lista.emplace_back();
        indice = static_cast<int>(lista.size()) - 1;
    } else if (indice >= static_cast<int>(lista.size())) {
        throw vb::Errore(vb::err::IndiceFuoriIntervallo);
    }
    InfoControl& r = lista[static_cast<size_t>(indice)];
    r.controllo = controllo;
    r.nomeTabellaRiferimento = tabella;
    r.nomeCampoRiferimento = campo;
    r.coordY = riquadro;
    r.Obbligatorio = obbligatorio;
    if (migliaia) r.formattazioneMigliaia = true;
    if (imf) r.campoIMF = true;
}

}  // namespace funzioniGUI
