#pragma once
// The binding records of the B and CF windows: every one names the form's
// table and is written on every save, also from a hidden or disabled control.

#include "desktop/framework/funzioniGUI.h"

namespace legamiSeBCf {

inline void lega(ListaInfoControlli& lista, const QString& tabella, ui::Control* controllo, int riquadro,
                 const char* campo, bool migliaia = false) {
    InfoControl r;
    r.controllo = controllo;
    r.nomeTabellaRiferimento = tabella;
    r.nomeCampoRiferimento = QString::fromLatin1(campo);
    r.coordY = riquadro;
    r.Obbligatorio = true;
    r.formattazioneMigliaia = migliaia;
    lista.push_back(r);
}

}  // namespace legamiSeBCf
