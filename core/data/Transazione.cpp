#include "core/data/Transazione.h"

namespace dati {

Transazione::Transazione() : Transazione(dao::dbEngine().workspace(0)) {}

Transazione::Transazione(dao::WorkspacePtr ws) : ws_(std::move(ws)) { ws_->beginTrans(); }

Transazione::~Transazione() { annulla(); }

void Transazione::conferma() {
    ws_->commitTrans();
    chiusa_ = true;
}

void Transazione::annulla() {
    if (chiusa_) return;
    chiusa_ = true;
    try {
        ws_->rollback();
    } catch (...) {
        // Nothing more can be done for a transaction the engine has lost.
    }
}

}  // namespace dati
