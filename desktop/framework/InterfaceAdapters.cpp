#include "desktop/framework/InterfaceAdapters.h"

#include "automation/binding/GUI.h"
#include "core/common/Globali.h"

namespace InterfaceAdapters {

void ConvertiInfoControl(const ListaInfoControlli& records, newZelvoDll3::ListaInfoControl& risultato) {
    risultato.clear();
    risultato.reserve(records.size());
    for (const InfoControl& r : records) {
        auto d = std::make_shared<newZelvoDll3::clsInfoControl>();
        d->setControllo(r.controllo);
        d->setNomeControllo(r.nomeControllo);
        d->setObbligatorio(r.Obbligatorio);
        d->setFormattazioneMigliaia(r.formattazioneMigliaia);
        d->setCampoIMF(r.campoIMF);
        d->setNomeTabellaRiferimento(r.nomeTabellaRiferimento);
        d->setNomeCampoRiferimento(r.nomeCampoRiferimento);
        d->setCoordY(r.coordY);
        d->setMaxlenght(r.maxlenght);
        risultato.push_back(std::move(d));
    }
}

bool SalvaGUI(const ListaInfoControlli& records, const QString& nomeID, long valoreID, const QString& condizione) {
    newZelvoDll3::ListaInfoControl descrittori;
    ConvertiInfoControl(records, descrittori);
    const Globali& g = globali();
    return newZelvoDll3::GUI().Salva(descrittori, g.dbZelvo, g.idPostazione, g.fileINI, g.idPraticaCorrente, nomeID,
                                     valoreID, condizione);
}

bool LeggiGUI(const ListaInfoControlli& records, const QString& nomeID, long valoreID, bool attiva) {
    newZelvoDll3::ListaInfoControl descrittori;
    ConvertiInfoControl(records, descrittori);
    const Globali& g = globali();
    return newZelvoDll3::GUI().Leggi(descrittori, g.dbZelvo, g.idPraticaCorrente, nomeID, valoreID, attiva,
                                     g.percorsoProgramma);
}

}  // namespace InterfaceAdapters
