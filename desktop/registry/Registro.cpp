/*
 * Installs the handler that opens the person window on request, turning the optional pointers of
 * the request into plain values for OpenForm. Two global values may be replaced while the window
 * is open, and they are put back when the handler ends.
 */
#include "desktop/registry/Registro.h"

#include "automation/services/FinestreCondivise.h"
#include "core/common/Globali.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"

namespace registro {

void installaFinestreRegistro() {
    newZelvoDll3::installaFinestraPersoneFisiche([](newZelvoDll3::ApriPersoneFisiche& a) {
        long locale = 0;
        // Without a caller's id the window works on the local 0, and what it writes there is
        // dropped.
        long& id = a.idPersonaSelezionata ? *a.idPersonaSelezionata : locale;
        const QString codice = a.codFiscaleImpresaIndividualeDaConfrontare ? *a.codFiscaleImpresaIndividualeDaConfrontare : QString();
        const bool nuovo = a.NewSoggetto && *a.NewSoggetto;
        // Opened for an outside program: the window works on the database the
        // program gave the library, and the desktop values return afterwards.
        struct Valori {
            // Read when valori is constructed, so that must happen before the two assignments
            // further down.
            dao::DatabasePtr db = globali().dbZelvo;
            QString percorso = globali().percorsoProgramma;
            ~Valori() {
                globali().dbZelvo = db;
                globali().percorsoProgramma = percorso;
            }
        } valori;
        if (a.db) globali().dbZelvo = a.db;
        if (!a.percorsoProgramma.isEmpty()) globali().percorsoProgramma = a.percorsoProgramma;
        // Declared after valori and so destroyed before it: the window still sees the replaced
        // globals while it goes away. The restore also runs when OpenForm throws.
        frm_19_PersoneFisiche finestra;
        finestra.OpenForm(a.cognomeNome, a.cognome, a.Nome, id, a.soloElementoSelezionato, a.permettiSelezione, codice, nuovo,
                          a.NewPeople, a.FormPadre);
    });
}

}  // namespace registro
