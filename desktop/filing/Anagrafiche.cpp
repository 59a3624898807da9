/*
 * Both functions build a registry window on the stack, pass OpenForm a local id and answer what
 * that id holds afterwards, so its starting value, idIniziale or 0, comes back when the window
 * leaves it unchanged.
 */
#include "desktop/filing/Anagrafiche.h"

#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/registry/frm_20_imprese.h"

namespace AnagraficheFiling {

long scegliImpresa(const QString& nome, const QString& origine, bool nuovoSoggetto,
                   newZelvoDll3::clsDatiAnagrafici* dati, ui::Form* padre, long idIniziale) {
    frm_20_imprese finestra;
    long id = idIniziale;
    finestra.OpenForm(nome, id, false, true, origine, QString(), nuovoSoggetto, dati, padre);
    return id;
}

long scegliPersona(const QString& cognomeNome) {
    frm_19_PersoneFisiche finestra;
    long id = 0;
    finestra.OpenForm(cognomeNome, QString(), QString(), id, false, true, QString(), false, nullptr, nullptr);
    return id;
}

}  // namespace AnagraficheFiling
