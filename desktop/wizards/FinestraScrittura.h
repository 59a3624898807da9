#pragma once
// FinestraScrittura: a modal window that gathers data and stores it with one
// write at the end (the wizards, the editors of a package or a transfer).
//
// Changes and closing. datiModificati is set by the window's own code and,
// with segnaTasti, by every key typed anywhere in the window (segnaModifica,
// which a window extends to enable its confirm button). While it is set,
// closing the window by any means (its cancel button, the close box, an
// unload after a failed save) asks domandaChiusura (Yes and No, question
// icon, the program's title); No keeps the window open and unchanged. Clear,
// or with no question, the window closes without asking. With filtraTasti
// every key first passes FiltroPassaCaratteri (upper case; codes 32 to 90,
// carriage return, line feed and backspace kept, any other key dropped),
// then reaches the control's own filter.
//
// Saving. conferma(procedura), from the window's confirm or finish button:
// 1. primaDellaScrittura: the checks and the questions, while no
//    transaction is open; false ends the save, nothing written.
// 2. scrivi runs inside ScritturaUnica::esegui: one transaction, the boxes
//    it raises held until the transaction is closed, keys from
//    s.nuovaChiave, a refusal by s.rifiuta.
// 3. Committed: the actions scrivi gave to s.dopoConferma run (the window's
//    state that follows the stored rows, such as the keys just issued, is
//    set there and so never outlives a rolled-back write), datiModificati is
//    cleared and the window unloaded without the question. True.
// 4. Refused or failed: the database is as before the save; the window
//    stays open with everything gathered, ready for another
//    attempt, or, with chiudiDopoErrore, is unloaded, the closing question
//    applying (a window with typed data then stays open on No). False.
//
//   class frm_24_WizSociEntratiUsciti : public FinestraScrittura {   // its own "&Ok" button cmdFine
//       frm_24_WizSociEntratiUsciti() : FinestraScrittura(QStringLiteral("frm_24_WizSociEntratiUsciti")) {
//           cmdFine->onClick = [this] { conferma(QStringLiteral("cmdFine_Click")); };
//       }
//       void scrivi(ScritturaUnica::Scrittura& s) override {
//           const long id = idTrasferimento ? idTrasferimento : s.nuovaChiave(QStringLiteral("G_TRASFERIMENTI"), QStringLiteral("IDTrasferimento"));
//           ...  s.dopoConferma([this, id] { idTrasferimento = id; });
//       }
//   };

#include "desktop/framework/ScritturaUnica.h"
#include "platform/ui/Ui.h"

#include <QString>

class FinestraScrittura : public ui::Form {
public:
    explicit FinestraScrittura(const QString& nome);

    // "Attenzione!\rNon portando a termine la fase corrente, i dati
    // eventualmente immessi saranno persi.\r" followed by "Annullare?" or
    // "Continuare?".
    static QString domandaAnnullare();
    static QString domandaContinuare();

    bool datiModificati = false;
    QString domandaChiusura = domandaContinuare();
    bool segnaTasti = true;
    bool filtraTasti = true;
    bool chiudiDopoErrore = false;

    bool conferma(const QString& procedura);
    // An editor's "&Annulla": with changes, "Si è scelto di annullare le
    // modifiche eventualmente effettuate!\rConfermi ?" (Yes and No); on Yes,
    // or with nothing changed, the window closes without writing.
    void annullaModifiche();

protected:
    virtual bool primaDellaScrittura() { return true; }
    virtual void scrivi(ScritturaUnica::Scrittura& s) = 0;
    virtual void segnaModifica() { datiModificati = true; }
};
