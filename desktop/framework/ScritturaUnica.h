#pragma once
// ScritturaUnica: a window's write that touches several tables, run as one
// transaction of the engine's default workspace with no message box waiting
// while it is open.
//
//   const bool fatto = ScritturaUnica::esegui(QStringLiteral("cmdFine"), [&](ScritturaUnica::Scrittura& s) {
//       const long id = s.nuovaChiave(QStringLiteral("G_TRASFERIMENTI"), QStringLiteral("IDTrasferimento"));
//       s.db().execute(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento) VALUES (?)"), {vb::Variant(id)}, dao::dbFailOnError);
//       if (incompleto) s.rifiuta(QStringLiteral("Salvataggio annullato!"), ui::vbExclamation, QStringLiteral("Dati anagrafici"));
//       s.dopoConferma([this, id] { idSalvato = id; });
//   });
//
// - The hourglass is up while the write runs and back to normal before any
//   box is shown.
// - The write commits when scrivi returns; then the actions given to
//   dopoConferma run, in order (state of the window that must not outlive a
//   rolled-back write, such as the keys just issued, is kept only there).
// - A box that the write raises (a notice of a helper, "record not found")
//   is not shown while the transaction is open: it is answered at once with
//   its default button and shown after the commit or the rollback, in order.
//   Questions therefore belong before esegui.
// - rifiuta ends the write: everything is rolled back, then the boxes held
//   so far, then the refusal's box. nuovaChiave refuses the write without a
//   box of its own when the key cannot be computed (the key helper has
//   already explained why, in a box that follows the rollback).
// - Any error ends the write the same way, its box being the standard error
//   box titled procedura.
// - The write is one of the filing in hand (globali().idPraticaCorrente):
//   in network mode it is made under that filing's lock, and a filing held
//   by another workstation, or lost to one, is refused with the box that
//   says so (dati::PraticaNonRiservata); nothing is written.
// esegui is true when the write committed.
//
// Clessidra: the hourglass for the life of a block, back to normal however
// the block is left.

#include "platform/dao/Dao.h"
#include "platform/ui/MsgBox.h"

#include <QString>

#include <functional>
#include <vector>

namespace ScritturaUnica {

class Clessidra {
public:
    Clessidra();
    ~Clessidra();
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;
};

class Scrittura {
public:
    explicit Scrittura(dao::Database& db) : db_(db) {}
    dao::Database& db() const { return db_; }
    // The next key of campo in tabella, counting the rows this write added.
    long nuovaChiave(const QString& tabella, const QString& campo);
    [[noreturn]] void rifiuta(const QString& testo, int pulsanti = ui::vbExclamation, const QString& titolo = QString());
    void dopoConferma(std::function<void()> azione);

private:
    friend bool esegui(const QString&, const std::function<void(Scrittura&)>&);
    dao::Database& db_;
    std::vector<std::function<void()>> dopo_;
};

// On the program's database (globali().dbZelvo).
bool esegui(const QString& procedura, const std::function<void(Scrittura&)>& scrivi);

}  // namespace ScritturaUnica
