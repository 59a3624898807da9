#pragma once
// In network mode several workstations write to one database: every write
// to a filing is made under that filing's lock. The lock of a filing open in
// this workstation's workbench is held by its server session; any other
// write takes it for the time of its transaction. The network component
// (Net.clsRete, RiservaPerScrittura) says whether the filing may be written:
// one held by another workstation, or one whose lock this workstation lost
// to another, is refused, and nothing of the write is kept. A local database
// is not shared: every filing may be written.
//
//   dati::Transazione t(idPratica);   // begins and takes the filing, or throws PraticaNonRiservata
//   ...writes...
//   t.conferma();
//
// Inside a transaction already open, riservaPratica takes one more filing
// (a filing taken once stays taken until the outermost transaction ends).

#include "platform/vb/Errore.h"

#include <QString>

namespace dati {

// A write refused: description() is the text for the user (who holds the
// filing, or that it is no longer reserved for this workstation).
class PraticaNonRiservata : public vb::Errore {
public:
    explicit PraticaNonRiservata(const QString& testo);
    static constexpr long kNumero = 3260;
};

// Raises PraticaNonRiservata when the filing may not be written now. Called
// inside the write's open transaction of the program's database.
void riservaPratica(long idPratica);
// The same for a write that reads any error of its statements with
// erroreDiRete (the form windows' save, a deletion): the filing is asked
// about with the transaction's first statement that goes to the server, in
// its round trip, instead of in one of its own. A filing held by another
// workstation, or whose lock this workstation lost by then, is refused by
// that statement: it raises a vb::Errore numbered PraticaNonRiservata::kNumero
// with the same text, nothing of the transaction has been written, and
// every further statement and commit of it raises that again until it is
// rolled back. One this workstation knows it lost is refused here, as
// riservaPratica refuses it.
void riservaPraticaConLaScrittura(long idPratica);

// A filing the open transaction made (an import's new filing): no other
// workstation sees it before the commit, which ends the transaction's locks
// as well, so its further writes inside that transaction ask for none.
void praticaDellaTransazione(long idPratica);

// Whether the filing could be written now, asked outside a transaction
// (what a closing window may still write and ask): scrivibile on a local
// database, or when this workstation holds it (or it is free); altrove
// when another workstation holds it, or took it from this one; senzaRisposta
// when the server did not answer. testo, when given, is the refusal as
// RiservaPerScrittura words it.
enum class Riserva { scrivibile, altrove, senzaRisposta };
Riserva statoRiserva(long idPratica, QString* testo = nullptr);

// Whether an error says that the write met another workstation, the
// network or a full server (a refusal, a lock wait that failed, the link
// lost, a wait given up, the server's lock table full): its own description
// is then what the user must read.
bool erroreDiRete(const vb::Errore& e);
// Shows such an error as the user reads it: its description alone, with the
// exclamation icon (after the transaction has ended).
void avvisoDiRete(const vb::Errore& e);

}  // namespace dati
