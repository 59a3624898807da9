#pragma once
// A message-box service for tests that tells whether a box came up while a
// write transaction was open on the database: while the box is up, another
// workspace writes to the same file as another workstation would, and fails
// on the lock if a transaction holds it. The answer comes from the service
// given (the scripted one of the test).

#include "platform/dao/Dao.h"
#include "platform/ui/MsgBox.h"

#include <QList>
#include <QString>

#include <memory>

namespace prova {

class SondaTransazione : public ui::MessageBoxService {
public:
    SondaTransazione(std::shared_ptr<ui::MessageBoxService> risposte, const dao::Database& db)
        : risposte_(std::move(risposte)), percorso_(db.name()), connect_(db.connect()) {}

    int show(const ui::MessageBoxRequest& request) override {
        bool bloccata = false;
        auto altro = dao::dbEngine().createWorkspace(QStringLiteral("postazione2"));
        try {
            auto file = altro->openDatabase(percorso_, false, false, connect_);
            file->execute(QStringLiteral("UPDATE PRATICHE SET Stato = Stato WHERE 1 = 1"), dao::dbFailOnError);
            file->close();
        } catch (const vb::Errore&) {
            bloccata = true;
        }
        altro->close();
        bloccate << bloccata;
        return risposte_->show(request);
    }

    // For each box, in order: whether a transaction held the file meanwhile.
    QList<bool> bloccate;

private:
    std::shared_ptr<ui::MessageBoxService> risposte_;
    QString percorso_;
    QString connect_;
};

}  // namespace prova
