#pragma once
// The workstation's side of the network mode, one per process: where the main
// database is, which workstation this is, and the filings this process holds.
//
// A filing's lock is a session-level advisory lock of the server, taken on the
// program's own session with its main database (the default workspace keeps
// one connection per path, and the component opens the same path there),
// taken twice so that whether the session still holds it is asked by letting
// one go and taking it again, without reading the server's table of locks
// (every session's rows, another role's too, would be read). It lasts as
// long as that session: a workstation that dies releases its locks
// at once, and one whose network is gone releases them when the server's
// keepalives give up (some thirty seconds, set on the session here). The
// session carries the workstation's name (its application name), so that the
// others can say who holds a filing. Both are given to the data layer by
// imposta, so that every session opened from then on begins with them in
// its first round trip (dao::setSessionName, dao::setSessionSettings), with
// the question who else may connect (avvisoAccessi); a session that began
// otherwise is named and given them when used here.
//
// When the program closes its database and opens it again (a reconnect, a
// compaction), or the data layer opens a session lost again, the new session
// holds nothing: at the next call (Init, when the program's handle on the
// session is closed or the data layer opened the session again; the other
// calls that take or write a filing ask anyway) and every few seconds while
// any filing is held, the session is asked which locks it holds (the periodic question
// without the window thread waiting for its answer: a link that does not
// answer leaves the program painting and taking keys, and the data layer
// tells the user), and those of the filings still open here are taken
// again on it (with the workstation's name); a
// filing that another workstation took meanwhile is let go and the user
// told. A session the data layer opened again is seen at once (at the next
// turn of the event loop): its name and keepalives are set again and the
// locks taken back then. A local database is not shared: every lock is
// granted and nothing is kept.
//
// Locks are advisory locks, which any session of the database could take:
// the server is meant to let only the office's role connect there, and a
// lock held by a session of another role is told as such (Titolare), never
// as a workstation's.
//
// Nothing here raises: a failure of the server comes back as a text.

#include "platform/dao/Dao.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class QTimer;

namespace rete {

// The session's name for a workstation ("newZelvo " and the name, with the
// bytes that the server would not keep written as %XX; at most 63 bytes: a
// longer one is cut at a whole character and ends with "%") and the name
// back ("" for a session of the program that carries none; a name cut ends
// with "…"). A session of this workstation is told by its name as the
// server keeps it, cut as nomeSessione cuts it. Every
// session the program opens carries it from its start (dao::setSessionName,
// set by imposta), silent runs too.
QString nomeSessione(const QString& postazione);
std::optional<QString> postazioneDiSessione(const QString& nomeApplicazione);

// Who holds a filing.
struct Titolare {
    long pratica = 0;
    bool bloccata = false;
    int pid = 0;
    QString postazione;     // "" when the session carries no name (or is of another role)
    QString sessione;       // its name as the server keeps it (nomeSessione), "" for another role's
    bool questaSessione = false;
    QString ruolo;          // the role the holding session signed in as
    bool altroRuolo = false;  // not the office's: no workstation of it
};

// A workstation connected to the same database: a session of the office's
// role that holds the lock of this database's schema.
struct Collegata {
    int pid = 0;
    QString postazione;
    bool questaSessione = false;
    QList<long> pratiche;   // the filings it holds
};

// Why terminaTitolare closed nothing: the session let go of the filing.
extern const QString kNonPiuTitolare;

// The warning for a database on a server that roles other than the one signed
// in (and its members, and superusers) may connect to: PUBLIC or the roles,
// and the grants that make it the office's alone; "" when there are none.
QString avvisoAccessi(dao::Database& db);
// The warning for an archive on a server whose change log cannot be pruned:
// the rows over an hour old that a transaction left open on the server (in
// any of its databases) keeps, naming its role, database, program, process
// and age; "" when none.
QString avvisoRegistro(dao::Database& db);

class Sessione {
public:
    // The program's: its locks are on the program's own session.
    static Sessione& corrente();
    // A workstation of its own, on a session of the workspace given (tests:
    // another workstation in the same process).
    explicit Sessione(dao::WorkspacePtr spazio);
    ~Sessione();
    Sessione(const Sessione&) = delete;
    Sessione& operator=(const Sessione&) = delete;

    // Init: the program folder and the active profile. A change of database
    // lets go of what was held on the previous one.
    void imposta(const QString& cartellaProgramma, const QString& fileIni);

    QString cartellaProgramma() const { return cartella_; }
    QString fileIni() const { return fileIni_; }
    // The main database as the program opens it (PATH_DB_ZELVO of the
    // profile, else the standard file), as a path of this machine.
    QString percorsoBaseDati() const { return percorso_; }
    QString percorsoStandard() const;
    // Whether that database lives on a server (a descriptor).
    bool suServer() const;
    QString postazione() const { return postazione_; }
    void impostaPostazione(const QString& postazione);

    enum class Esito { concessa, occupata, errore };
    // The lock of a filing for this workstation; when it is held elsewhere,
    // titolare says by whom; an error of the server is in errore.
    Esito blocca(long idPratica, Titolare* titolare, QString* errore);
    // Whether blocca's last error was the link's (lost, or the server not
    // answering), not one the server answered with.
    bool erroreDelCollegamento() const { return erroreDelCollegamento_; }
    // Lets go of it: false only when the server refused while its session
    // lives on (the lock may still be held).
    bool sblocca(long idPratica);
    // A write to a filing, asked inside the write's open transaction on the
    // program's database: concessa when this workstation holds the filing,
    // or when it is free (it is then locked until the transaction ends);
    // occupata when another workstation holds it (titolare says who); persa
    // when this workstation held it and another has taken it since; errore
    // when the server did not answer. Never a box: the caller says why. A
    // lock still held by the very session that took it, whose link died and
    // which the server keeps a while longer, is taken back (that session is
    // ended): the filing stays this workstation's. verifica does the same.
    enum class Scrittura { concessa, occupata, persa, errore };
    Scrittura riservaPerScrittura(long idPratica, Titolare* titolare, QString* errore);
    // The same for a write that carries the question with its first
    // statement (dao::Database::requireWithBegin), asked inside its open
    // transaction: nothing is asked now and concessa comes back; the write's
    // BEGIN goes with the filing's lock for the transaction (granted to the
    // session that holds the filing, and for a free filing, which stays
    // locked until the transaction ends). When it is not had, nothing of the
    // write has been written, and the question is asked then as
    // riservaPerScrittura asks it (one held by this workstation's previous
    // session is taken back): rifiutata is told any outcome but concessa,
    // with who holds the filing or the server's error, and raises the
    // write's error (the write then raises it, and so does the rest of its
    // transaction until it is rolled back). A filing lost already: as
    // riservaPerScrittura.
    using Rifiuto = std::function<void(Scrittura esito, const Titolare& titolare, const QString& errore)>;
    Scrittura riservaConLaScrittura(long idPratica, Rifiuto rifiutata, Titolare* titolare, QString* errore);
    bool tiene(long idPratica) const { return tenute_.contains(idPratica); }
    QList<long> tenute() const { return tenute_.keys(); }

    Titolare titolare(long idPratica, QString* errore);
    // The workstations of this database's schema signed in as the office's
    // role; sessions of other schemas and roles are not listed.
    QList<Collegata> collegate(QString* errore);
    // Ends the server session that holds a filing (the only way to free a lock
    // of another session), only if, when the statement runs, that session
    // still holds the filing's lock and is of the office's role; "" when
    // done, kNonPiuTitolare when it holds the filing no more, else why not.
    QString terminaTitolare(const Titolare& titolare);
    // Who besides the office's role may connect to the database: a warning
    // to show, "" when nobody else (or on a local database). dallAvvio: as
    // the session answered when it began, when it asked (every session
    // opened after imposta asks in its first round trip), and only the
    // first time; else asked now.
    QString avvisoAccessi(QString* errore, bool dallAvvio = false);
    // rete::avvisoRegistro on the program's session; "" on a local database.
    QString avvisoRegistro(QString* errore);
    // A description of the connection (server, version, encryption); "" and
    // errore on failure.
    QString descriviCollegamento(QString* errore);

    // Names the program's session after the workstation (when the database is
    // on a server); nothing happens when it cannot be reached. A session
    // that began with the workstation's name and the keepalives (imposta
    // makes every session begin so) is asked nothing.
    void nominaSessione();

    // Takes again the locks that the program's session holds no more.
    void verifica();
    // The same when the session may have changed since its locks were last
    // looked at (the data layer opened it again, the program's handle on it
    // is closed, or a look was put off): else nothing is asked, the writes
    // asking anyway whether the lock of their filing is held.
    void verificaSeServe();

    // Tests: how often verifica runs while a lock is held.
    void impostaIntervalloVerifica(int millisecondi);
    // Tests: what the user is told when a filing was lost (the default shows a box).
    using AvvisoPerdita = std::function<void(long idPratica, const Titolare& titolare)>;
    void impostaAvvisoPerdita(AvvisoPerdita avviso) { avvisoPerdita_ = std::move(avviso); }

    // The schema the filings' locks belong to ("" on a local database).
    QString schema() const { return schema_; }

private:
    // The ids of the filings held here, as the server's array of them.
    QString elencoTenute() const;
    Sessione();
    // Told by the data layer that a session was opened again.
    void riaperta();
    // Whether the session may not hold what this workstation holds (see
    // verificaSeServe): set by a session opened again and by a look put
    // off, cleared by a look that got its answer.
    bool daVerificare_ = false;
    bool erroreDelCollegamento_ = false;
    // What riservaPerScrittura asks of a filing whose lock the session does
    // not hold, inside the write's transaction.
    Scrittura senzaBlocco(const dao::DatabasePtr& db, long idPratica, Titolare* titolare, QString* errore);
    // The program's session with the database (opened or shared), named.
    dao::DatabasePtr sessione();
    void lasciaTutto();
    void avviaVerifiche();
    // The periodic look: which locks the session holds, asked without the
    // window thread waiting for the answer (dao::Database::askLater); a
    // session that holds fewer than this workstation keeps is a new one, and
    // verifica takes them back.
    void verificaSenzaAttesa();
    bool domandaInCorso_ = false;
    // Gone with the object: what the answers it waits for must not reach.
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);

    dao::WorkspacePtr spazio_;
    QString cartella_;
    QString fileIni_;
    QString percorso_;
    QString schema_;
    QString postazione_;
    QMap<long, QDateTime> tenute_;
    // The filings this workstation held and lost to another, by who took them.
    QMap<long, Titolare> perse_;
    // The handle on the session that holds the locks, kept while any is held.
    dao::DatabasePtr db_;
    // The server process of the session last named (sessione()), and of the
    // one that took the locks held: once its link died, a session of this
    // workstation that the server has not ended yet still holds them.
    int pidSessione_ = 0;
    int pidBlocchi_ = 0;
    // The session that nominaSessione named (outside a transaction), and the name.
    int pidNominata_ = 0;
    QString nomeDato_;
    // nominaSessione, remembering what it named (ricorda) or not.
    void nomina(bool ricorda);
    // A lock of the filing held by this workstation's previous session (its
    // link dead, the server not yet aware): that session is ended and the
    // lock taken on db; true when it is held there now.
    bool riprendiDallaSessionePrecedente(const dao::DatabasePtr& db, long idPratica);
    QTimer* timer_ = nullptr;
    int intervallo_ = 3000;
    AvvisoPerdita avvisoPerdita_;
    // The data layer's handler, and what the work it posts belongs to.
    int avvisoRiapertura_ = 0;
    QObject* contesto_ = nullptr;
};

}  // namespace rete
