/*
 * Changes the state of a filing through a Pratica and turns the refusal text left in that object
 * into a critical box. The overload that takes an id only prepares the Pratica and then runs the
 * other one. The two-step route writes without reporting, so statoPraticaScritto has to follow on
 * the same object once the transaction is committed, or a refusal goes unseen.
 */
#include "desktop/validation/StatoPratica.h"

#include "automation/model/Pratica.h"
#include "core/common/Globali.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"

namespace StatoPratica {

void aggiornaStatoPratica(int stato, long idPratica, bool mostraMessaggi) {
    const Globali& g = globali();
    // Without a main database the caller gets this error, even when mostraMessaggi is false.
    if (!g.dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    newZelvoDll3::Pratica pratica;
    pratica.Init(g.dbZelvo, vb::Variant(idPratica));
    aggiornaStatoPratica(stato, pratica, mostraMessaggi);
}

namespace {

void mostraEsito(const newZelvoDll3::Pratica& pratica, bool mostraMessaggi) {
    // A run without a user gets no box: the refusal is in the object's text only.
    if (!pratica.errore().isEmpty() && mostraMessaggi)
        ui::msgBox(pratica.errore(), ui::vbCritical, QStringLiteral("Aggiornamento stato pratica"));
}

}  // namespace

void aggiornaStatoPratica(int stato, newZelvoDll3::Pratica& pratica, bool mostraMessaggi) {
    const Globali& g = globali();
    pratica.setStato(g.idPostazione, g.fileINI, stato);
    mostraEsito(pratica, mostraMessaggi);
}

void scriviStatoPratica(int stato, newZelvoDll3::Pratica& pratica) {
    const Globali& g = globali();
    pratica.setStatoInsieme(g.idPostazione, g.fileINI, stato);
}

void statoPraticaScritto(newZelvoDll3::Pratica& pratica, bool mostraMessaggi) {
    pratica.statoInsiemeScritto();
    mostraEsito(pratica, mostraMessaggi);
}

}  // namespace StatoPratica
