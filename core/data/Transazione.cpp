#include "core/data/Transazione.h"

#include "core/data/RiservaPratica.h"
#include "core/data/TransazioneInterna.h"

namespace dati {

Transazione::Transazione() : Transazione(dao::dbEngine().workspace(0)) {}

Transazione::Transazione(long idPratica) : ws_(dao::dbEngine().workspace(0)), predefinito_(true) { inizia(idPratica, false); }

Transazione::Transazione(long idPratica, ConLaPrimaScrittura) : ws_(dao::dbEngine().workspace(0)), predefinito_(true) {
    inizia(idPratica, true);
}

void Transazione::inizia(long idPratica, bool conLaScrittura) {
    // The component is made ready before the transaction opens (its Init may
    // tell the user of a filing lost meanwhile); the filing is taken inside.
    const com::ObjectPtr rete = idPratica > 0 && !interno::praticheRiservate().contains(idPratica) ? interno::componenteRete() : nullptr;
    ws_->beginTrans();
    ++interno::livelloTransazioni();
    try {
        interno::chiediRiserva(rete, idPratica, conLaScrittura);
    } catch (...) {
        annulla();
        throw;
    }
}

Transazione::Transazione(dao::WorkspacePtr ws) : ws_(std::move(ws)) {
    predefinito_ = ws_ == dao::dbEngine().workspace(0);
    ws_->beginTrans();
    if (predefinito_) ++interno::livelloTransazioni();
}

Transazione::~Transazione() { annulla(); }

void Transazione::chiudi() {
    chiusa_ = true;
    if (predefinito_ && --interno::livelloTransazioni() <= 0) {
        interno::livelloTransazioni() = 0;
        interno::praticheRiservate().clear();
    }
}

void Transazione::conferma() {
    // Not committed: the destructor rolls back what is left.
    ws_->commitTrans();
    chiudi();
}

void Transazione::annulla() {
    if (chiusa_) return;
    chiudi();
    try {
        ws_->rollback();
    } catch (...) {
        // Nothing more can be done for a transaction the engine has lost.
    }
}

}  // namespace dati
