/*
 * Runs one save or one load of a form window through the binding class, handing it descriptors
 * built afresh from the window's records. SalvaGUI and LeggiGUI both go through
 * ConvertiInfoControl and then add the program-wide values of globali(). LettureSalvaGUI writes
 * nothing: it foretells the queries a save will open, so its choice of record and its SQL text
 * must stay in step with what the save does.
 */
#include "desktop/framework/InterfaceAdapters.h"

#include "automation/binding/GUI.h"
#include "automation/binding/NomiSql.h"
#include "automation/model/Pratica.h"
#include "core/common/Globali.h"
#include "platform/vb/Errore.h"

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

void LettureSalvaGUI(const ListaInfoControlli& records, const QString& nomeID, long valoreID, const QString& condizione,
                     std::vector<std::pair<QString, dao::Params>>& letture,
                     std::vector<std::pair<QString, dao::Params>>& daScrivere) {
    const Globali& g = globali();
    // With no open database there is nothing to read ahead, and both lists stay as the caller
    // passed them.
    if (!g.dbZelvo) return;
    for (auto& l : newZelvoDll3::Pratica::lettureInit(g.idPraticaCorrente)) letture.push_back(std::move(l));
    // The save passes over a record without a control, and one hidden or
    // disabled that is not required.
    for (const InfoControl& r : records) {
        if (!r.controllo || (!r.Obbligatorio && !(r.controllo->visible() && r.controllo->enabled()))) continue;
        try {
            // The key travels as the only parameter, while condizione becomes part of the SQL
            // text.
            daScrivere.emplace_back(newZelvoDll3::sql::testoRigheChiave(*g.dbZelvo, r.nomeTabellaRiferimento, nomeID, condizione),
                                    dao::Params{vb::Variant(valoreID)});
        } catch (const vb::Errore&) {
            // Its open raises it.
        }
        // Only the first record that passes the test above counts, even when its text could not be
        // built, so daScrivere grows by one entry at most.
        return;
    }
}

bool LeggiGUI(const ListaInfoControlli& records, const QString& nomeID, long valoreID, bool attiva) {
    newZelvoDll3::ListaInfoControl descrittori;
    ConvertiInfoControl(records, descrittori);
    const Globali& g = globali();
    return newZelvoDll3::GUI().Leggi(descrittori, g.dbZelvo, g.idPraticaCorrente, nomeID, valoreID, attiva,
                                     g.percorsoProgramma);
}

}  // namespace InterfaceAdapters
