#pragma once
// clsRete ("Net.clsRete"): the network component. Its presence in the program
// folder's LIB\components switches the program into network mode; several
// workstations then share one main database on a PostgreSQL server, named by
// a descriptor file in PATH_DB_ZELVO of the active profile.
//
// Members, called by name (arguments by reference where the caller passes them so):
// - Init(cartella, fileIni): the program folder and the active profile; every
//   caller calls it first.
// - ApriConfigurazione(): the window "Configurazione Rete" (modal); it writes
//   PATH_DB_ZELVO and ID_POSTAZIONE of the active profile, never a secret.
// - ElencaOperazioni(elenco): True, and elenco the captions of the operations,
//   one per line; the program's session is named after the workstation (a
//   session begun after Init is so already, and asks nothing). The first
//   time in a run for a database that roles other than the office's may
//   connect to, a box says so and names the grants to change (as the server
//   answered in the round trip that began the program's session, when it
//   was asked there, as every session begun after Init asks it).
// - EseguiOperazione(voce, postazione, idPratica, Null): runs the operation of
//   that caption on the filing selected in the index; the text to show, "" for
//   none.
// - NotificaAperturaPratica(idPratica, postazione[, rifiuto]): True when the
//   filing is locked for this workstation (always on a local database);
//   False with the refusal, which names the workstation holding it (or the
//   role of a session that is no workstation of the office), or says why the
//   server cannot be asked: in a box, or, when the third argument (by
//   reference) is given, in that argument, with no box.
// The operations: "Chi ha aperto la pratica", "Postazioni collegate" (this
// archive's workstations of the office's role), "Sblocca la pratica" (after
// the user's yes, ends the holding workstation's session only if it still
// holds the filing then; never another role's), "Verifica del collegamento"
// (with a warning when other roles may connect).
// - NotificaChiusuraPratica(idPratica): lets go of the lock; False only when
//   the server could not be told and the lock may still hold.
// - RiservaPerScrittura(idPratica, postazione): asked inside the open
//   transaction of a write to that filing on the program's database: "" when
//   it may be written (held here, or free and then locked until the
//   transaction ends), else the refusal to show (held elsewhere, naming the
//   holder; "Pratica non più riservata" when this workstation lost it to
//   another; the server not answering). Never a box. A third argument, by
//   reference, takes the outcome: 0 it may be written, 1 held elsewhere, 2
//   this workstation lost it to another, 3 the server did not answer. Asked
//   outside a transaction it takes nothing (a filing not held here is
//   locked for that one statement). A fourth argument, a number other than
//   0, is for a write that handles that error from any of its statements:
//   a filing this workstation holds is then asked about with the
//   transaction's first statement that goes to the server, in its round
//   trip (dao::Database::requireWithBegin), and "" comes back now; should
//   its lock be held no more by then, nothing of the write is written and
//   that statement raises that number with the refusal's text (the rest of
//   the transaction then raises it too, until it is rolled back). Any
//   other filing is asked about at once, as without it.
// What the locks are and how long they last: Sessione.h.

#include "platform/com/Oggetto.h"

#include <QString>
#include <QStringList>

namespace rete {

// The captions of the operations, in the menu's order.
extern const QString kChiHaLaPratica;
extern const QString kPostazioniCollegate;
extern const QString kSbloccaPratica;
extern const QString kVerificaCollegamento;
QStringList operazioni();

class clsRete : public com::DispatchObject {
public:
    clsRete();

    void Init(const QString& cartella, const QString& fileIni);
    void ApriConfigurazione();
    bool ElencaOperazioni(QStringList& elenco);
    QString EseguiOperazione(const QString& voce, const QString& postazione, long idPratica);
    bool NotificaAperturaPratica(long idPratica, const QString& postazione, QString* rifiuto = nullptr);
    bool NotificaChiusuraPratica(long idPratica);
    QString RiservaPerScrittura(long idPratica, const QString& postazione, int* esito = nullptr, long numeroRifiuto = 0);
};

}  // namespace rete

// The component's factory, as the program finds it in LIB\components.
extern "C" __attribute__((visibility("default"))) com::Object* zelvoCreateObject(const char* progId);
