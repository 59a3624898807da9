#include "components/rete/Sessione.h"

#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"
#include "platform/win/Sistema.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcRete, "zelvo.rete")

namespace rete {

namespace {

const QString kPrefisso = QStringLiteral("newZelvo");
constexpr int kLunghezzaNome = 63;  // what the server keeps of an application name

// The 64-bit key of a filing's lock: the high half the schema's identity
// (its oid: two archives of one server database never share a lock), the
// low half the filing's id. Locks of one 64-bit key are apart from the data
// layer's own, which take two 32-bit keys.
const QString kSchema = QStringLiteral("(SELECT n.oid FROM pg_namespace n WHERE n.nspname = ?)");
const QString kChiave = QStringLiteral("((") + kSchema + QStringLiteral("::bigint << 32) | ?::bigint)");
// The same key as pg_locks shows it: classid the high half, objid the low one.
const QString kDiQuesteChiavi = QStringLiteral(
                                    "l.locktype = 'advisory' AND l.granted AND l.objsubid = 1 "
                                    "AND l.database = (SELECT oid FROM pg_database WHERE datname = pg_catalog.current_database()) "
                                    "AND l.classid = ") +
                                kSchema;
// The sessions of this database (its schema): those that hold its lock, a
// key of two under the schema's identity (dao::openDatabase).
const QString kDiQuestaBaseDati = QStringLiteral(
                                      "EXISTS (SELECT 1 FROM pg_locks d WHERE d.pid = a.pid AND d.locktype = 'advisory' AND d.granted "
                                      "AND d.objsubid = 2 "
                                      "AND d.database = (SELECT oid FROM pg_database WHERE datname = pg_catalog.current_database()) "
                                      "AND d.classid = ") +
                                  kSchema + QStringLiteral(")");

// A filing's lock is taken twice on the session (the server counts them):
// whether the session still holds it is then asked by letting one go and
// taking it again, the other keeping it held meanwhile. Neither reads the
// server's table of locks, whose rows of every session (another role's
// too) would be read each time.
const QString kPrendi = QStringLiteral("SELECT CASE WHEN pg_catalog.pg_try_advisory_lock") + kChiave +
                        QStringLiteral(" THEN pg_catalog.pg_try_advisory_lock") + kChiave + QStringLiteral(" ELSE false END");
const QString kLascia = QStringLiteral("SELECT pg_catalog.pg_advisory_unlock") + kChiave + QStringLiteral(", pg_catalog.pg_advisory_unlock") + kChiave;
// Of the filings given (their ids as an array), those whose locks the session holds.
const QString kTenuteOra = QStringLiteral(
    "WITH s AS (SELECT n.oid::pg_catalog.int8 AS o FROM pg_catalog.pg_namespace n WHERE n.nspname OPERATOR(pg_catalog.=) ?) "
    "SELECT coalesce(pg_catalog.string_agg(x::pg_catalog.text, ','), '') FROM s, pg_catalog.unnest(?::pg_catalog.int8[]) x "
    "WHERE CASE WHEN pg_catalog.pg_advisory_unlock((s.o OPERATOR(pg_catalog.<<) 32) OPERATOR(pg_catalog.|) x) "
    "THEN pg_catalog.pg_try_advisory_lock((s.o OPERATOR(pg_catalog.<<) 32) OPERATOR(pg_catalog.|) x) ELSE false END");

QString testo(const vb::Errore& e) { return vb::testoErrore(e); }

// The server's keepalives of every session of the program: a network gone
// for half a minute ends the session and its locks.
const QList<std::pair<QString, QString>> kMantenimento = {{QStringLiteral("tcp_keepalives_idle"), QStringLiteral("15")},
                                                          {QStringLiteral("tcp_keepalives_interval"), QStringLiteral("5")},
                                                          {QStringLiteral("tcp_keepalives_count"), QStringLiteral("3")},
                                                          {QStringLiteral("tcp_user_timeout"), QStringLiteral("30000")}};

// The roles that may sign in to the database besides the office's (its
// members act as it, superusers as anyone), ", " between them.
const QString kAltriRuoli = QStringLiteral(
    "(SELECT pg_catalog.string_agg(pg_catalog.quote_ident(r.rolname), ', ' ORDER BY r.rolname) FROM pg_roles r "
    "WHERE r.rolcanlogin AND NOT r.rolsuper AND r.rolname <> current_user "
    "AND NOT pg_catalog.pg_has_role(r.oid, (SELECT u.oid FROM pg_roles u WHERE u.rolname = current_user), 'MEMBER') "
    "AND pg_catalog.has_database_privilege(r.oid, (SELECT d.oid FROM pg_database d WHERE d.datname = pg_catalog.current_database()), 'CONNECT'))");
// Who besides the office's role may connect to the database: PUBLIC, else
// those roles; the database; the role.
const QString kAccessi =
    QStringLiteral("SELECT coalesce(CASE WHEN EXISTS (SELECT 1 FROM pg_database d WHERE d.datname = pg_catalog.current_database() AND "
                   "(d.datacl IS NULL OR EXISTS (SELECT 1 FROM pg_catalog.aclexplode(d.datacl) x WHERE x.grantee OPERATOR(pg_catalog.=) 0::oid AND x.privilege_type = 'CONNECT'))) "
                   "THEN 'PUBLIC' ELSE ") +
    kAltriRuoli + QStringLiteral(" END, '') OPERATOR(pg_catalog.||) pg_catalog.chr(9) OPERATOR(pg_catalog.||) pg_catalog.quote_ident(pg_catalog.current_database()) OPERATOR(pg_catalog.||) pg_catalog.chr(9) OPERATOR(pg_catalog.||) pg_catalog.quote_ident(current_user)");

// The warning of kAccessi's answer, "" for none.
QString testoAccessi(const QString& riga) {
    const QStringList campi = riga.split(QLatin1Char('\t'));
    const QString altri = campi.value(0), base = campi.value(1), ruolo = campi.value(2);
    if (altri.isEmpty()) return QString();
    const bool tutti = altri == QLatin1String("PUBLIC");
    return QStringLiteral("Alla base dati ") + base + QStringLiteral(" del server possono collegarsi ") +
           (tutti ? QStringLiteral("tutti i ruoli del server (PUBLIC)") : QStringLiteral("anche i ruoli ") + altri) +
           QStringLiteral(", non solo quello dell'ufficio (") + ruolo +
           QStringLiteral("): un altro ruolo può bloccare le pratiche o l'intera base dati. "
                          "L'amministratore del server lasci collegare solo il ruolo dell'ufficio: REVOKE CONNECT ON DATABASE ") +
           base + QStringLiteral(" FROM ") + altri + QStringLiteral("; GRANT CONNECT ON DATABASE ") + base + QStringLiteral(" TO ") +
           ruolo + QLatin1Char(';');
}

// The rows of the archive's change log that the oldest transaction running
// on the server (in any of its databases) keeps from being dropped: those
// over an hour old that it began before; with them, who holds that
// transaction (role, database, program, process) and for how long (its
// start where the server shows it, else at least since the oldest row
// written after it). "" when nothing keeps old rows. Every name of the
// server's own is named with its schema; the log is the archive's.
const QString kRegistroTrattenuto = QStringLiteral(
    "WITH x AS (SELECT pg_catalog.pg_snapshot_xmin(pg_catalog.pg_current_snapshot()) AS v), "
    "k AS (SELECT pg_catalog.count(*) AS n FROM dao_modifiche m, x WHERE m.momento OPERATOR(pg_catalog.<) "
    "(pg_catalog.now() OPERATOR(pg_catalog.-) interval '1 hour') AND m.xid OPERATOR(pg_catalog.>=) x.v::pg_catalog.text::pg_catalog.int8) "
    "SELECT coalesce((SELECT coalesce(r.rolname::pg_catalog.text, '') OPERATOR(pg_catalog.||) pg_catalog.chr(9) OPERATOR(pg_catalog.||) coalesce(d.datname::pg_catalog.text, '') OPERATOR(pg_catalog.||) "
    "pg_catalog.chr(9) OPERATOR(pg_catalog.||) coalesce(a.application_name, '') OPERATOR(pg_catalog.||) pg_catalog.chr(9) OPERATOR(pg_catalog.||) l.pid::pg_catalog.text OPERATOR(pg_catalog.||) pg_catalog.chr(9) OPERATOR(pg_catalog.||) "
    "coalesce(pg_catalog.date_part('epoch', pg_catalog.now() OPERATOR(pg_catalog.-) a.xact_start)::pg_catalog.int8, "
    "(SELECT pg_catalog.date_part('epoch', pg_catalog.now() OPERATOR(pg_catalog.-) pg_catalog.min(m.momento))::pg_catalog.int8 "
    "FROM dao_modifiche m WHERE m.xid OPERATOR(pg_catalog.>) x.v::pg_catalog.text::pg_catalog.int8), 0)::pg_catalog.text OPERATOR(pg_catalog.||) "
    "pg_catalog.chr(9) OPERATOR(pg_catalog.||) k.n::pg_catalog.text "
    "FROM pg_catalog.pg_locks l LEFT JOIN pg_catalog.pg_stat_activity a ON a.pid OPERATOR(pg_catalog.=) l.pid "
    "LEFT JOIN pg_catalog.pg_roles r ON r.oid OPERATOR(pg_catalog.=) a.usesysid "
    "LEFT JOIN pg_catalog.pg_database d ON d.oid OPERATOR(pg_catalog.=) a.datid "
    "WHERE l.locktype OPERATOR(pg_catalog.=) 'transactionid' AND l.mode OPERATOR(pg_catalog.=) 'ExclusiveLock' "
    "AND l.transactionid OPERATOR(pg_catalog.=) x.v::pg_catalog.xid LIMIT 1), '') "
    "FROM k, x WHERE k.n OPERATOR(pg_catalog.>) 0");

// A time in seconds as the warning says it.
QString durata(qint64 secondi) {
    const qint64 minuti = secondi / 60;
    if (minuti < 2) return QStringLiteral("1 minuto");
    if (minuti < 120) return QStringLiteral("%1 minuti").arg(minuti);
    if (minuti < 48 * 60) return QStringLiteral("%1 ore").arg(minuti / 60);
    return QStringLiteral("%1 giorni").arg(minuti / (24 * 60));
}

// The warning of kRegistroTrattenuto's answer, "" for none.
QString testoRegistro(const QString& riga) {
    const QStringList c = riga.split(QLatin1Char('\t'));
    if (c.size() < 6) return QString();
    const QString ruolo = c[0].isEmpty() ? QStringLiteral("sconosciuto") : c[0];
    QString dove = QStringLiteral("base dati «") + (c[1].isEmpty() ? QStringLiteral("?") : c[1]) + QStringLiteral("»");
    if (!c[2].isEmpty()) dove += QStringLiteral(", programma «") + c[2] + QStringLiteral("»");
    dove += QStringLiteral(", processo ") + c[3];
    return QStringLiteral("Il registro delle modifiche dell'archivio non può essere ripulito: ") + c[5] +
           QStringLiteral(" righe più vecchie di un'ora restano perché una transazione del ruolo «") + ruolo + QStringLiteral("» (") + dove +
           QStringLiteral(") è aperta da almeno ") + durata(c[4].toLongLong()) +
           QStringLiteral(". Finché resta aperta il registro cresce a ogni salvataggio. L'amministratore del server la faccia chiudere "
                          "(per esempio con SELECT pg_terminate_backend(") +
           c[3] + QStringLiteral(")).");
}

}  // namespace

QString nomeSessione(const QString& postazione) {
    QByteArray nome = kPrefisso.toUtf8() + ' ';
    // Whole characters: a name cut ends with a "%" of its own (a "%" of the
    // name is written %25), after what fits of the name.
    const QList<uint> caratteri = postazione.toUcs4();
    for (qsizetype i = 0; i < caratteri.size(); ++i) {
        const char32_t c = static_cast<char32_t>(caratteri[i]);
        QByteArray pezzo;
        for (const char b : QString::fromUcs4(&c, 1).toUtf8()) {
            const auto u = static_cast<unsigned char>(b);
            if (u >= 0x20 && u < 0x7f && u != '%')
                pezzo += b;
            else
                pezzo += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        }
        const bool ultimo = i + 1 == caratteri.size();
        if (nome.size() + pezzo.size() + (ultimo ? 0 : 1) > kLunghezzaNome) {
            nome += '%';
            break;
        }
        nome += pezzo;
    }
    return QString::fromLatin1(nome);
}

std::optional<QString> postazioneDiSessione(const QString& nomeApplicazione) {
    if (nomeApplicazione == kPrefisso) return QString();
    if (!nomeApplicazione.startsWith(kPrefisso + QLatin1Char(' '))) return std::nullopt;
    QByteArray scritto = nomeApplicazione.mid(kPrefisso.size() + 1).toLatin1();
    // A name the server keeps only in part.
    const bool tagliato = scritto.endsWith('%');
    if (tagliato) scritto.chop(1);
    return QString::fromUtf8(QByteArray::fromPercentEncoding(scritto)) + (tagliato ? QStringLiteral("…") : QString());
}

Sessione& Sessione::corrente() {
    // Lives as long as the process (the library is never unloaded); it holds
    // a database handle and a timer, which must not outlive the data layer and
    // Qt at exit.
    static Sessione* s = new Sessione;
    return *s;
}

Sessione::Sessione() : contesto_(new QObject) {
    avvisoRiapertura_ = dao::addSessionReopenedHandler([this](const QString&) { riaperta(); });
}

Sessione::Sessione(dao::WorkspacePtr spazio) : Sessione() { spazio_ = std::move(spazio); }

Sessione::~Sessione() {
    dao::removeSessionReopenedHandler(avvisoRiapertura_);
    delete contesto_;
    delete timer_;
}

void Sessione::riaperta() {
    if (!suServer()) return;
    daVerificare_ = true;
    pidNominata_ = 0;
    // Not from inside the data layer's statement: at the next turn of the loop.
    QTimer::singleShot(0, contesto_, [this] {
        if (tenute_.isEmpty()) nominaSessione();
        else verifica();
    });
}

QString Sessione::percorsoStandard() const { return win::resolvePath(cartella_ + QStringLiteral("\\db\\zelvo.mdb")); }

void Sessione::imposta(const QString& cartellaProgramma, const QString& fileIni) {
    cartella_ = cartellaProgramma;
    fileIni_ = fileIni;
    const QString scritto = win::getPrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("PATH_DB_ZELVO"), QString(), fileIni);
    const QString percorso = scritto.isEmpty() ? percorsoStandard() : win::resolvePath(scritto);
    const QString postazione = win::getPrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("ID_POSTAZIONE"), QString(), fileIni);
    if (!postazione.isEmpty()) postazione_ = postazione;
    // A profile without a workstation: the program takes the computer's name.
    if (postazione_.isEmpty()) postazione_ = win::computerName();
    // Every session opened from now on begins named, with its keepalives,
    // and asks who else may connect (the main window's warning).
    dao::setSessionName(nomeSessione(postazione_));
    dao::setSessionSettings(kMantenimento);
    dao::setSessionQuestions({kAccessi});
    if (percorso != percorso_) {
        // Another database: what was held on the previous one goes.
        lasciaTutto();
        percorso_ = percorso;
        schema_.clear();
        try {
            if (dao::isServerDescriptor(percorso_)) schema_ = dao::readServerDescriptor(percorso_).schema;
        } catch (const vb::Errore& e) {
            qCWarning(lcRete).noquote() << "descrittore" << percorso_ << ":" << testo(e);
        }
    }
    verificaSeServe();
}

void Sessione::verificaSeServe() {
    if (daVerificare_ || !db_ || !db_->isOpen()) verifica();
}

bool Sessione::suServer() const { return !schema_.isEmpty(); }

void Sessione::impostaPostazione(const QString& postazione) {
    if (postazione.isEmpty() || postazione == postazione_) return;
    postazione_ = postazione;
    dao::setSessionName(nomeSessione(postazione_));
    // Perhaps inside a write's transaction: named, not taken as done.
    if (db_ && db_->isOpen()) nomina(false);
}

dao::DatabasePtr Sessione::sessione() {
    dao::DatabasePtr db = db_ && db_->isOpen() ? db_
                          : spazio_         ? spazio_->openDatabase(percorso_, false, false, QString())
                                            : dao::openDatabase(percorso_, false, false, QString());
    // A session that began named after this workstation, with its
    // keepalives (imposta), or that was named here since: nothing to ask.
    const QString nome = nomeSessione(postazione_);
    const int pid = db->serverProcess();
    if (db->sessionBeganAs(nome) || (pid != 0 && pid == pidNominata_ && nome == nomeDato_)) {
        pidSessione_ = pid;
        return db;
    }
    // Else the name and keepalives the server keeps for the session: a
    // network gone for half a minute ends the session and its locks.
    QString settaggi;
    for (const auto& [chiave, valore] : kMantenimento) settaggi += QStringLiteral(", pg_catalog.set_config('%1', '%2', false)").arg(chiave, valore);
    pidSessione_ = static_cast<int>(
        db->sessionValue(QStringLiteral("SELECT pg_catalog.pg_backend_pid(), pg_catalog.set_config('application_name', ?, false)") + settaggi, {vb::Variant(nome)})
            .toLong());
    return db;
}

bool Sessione::riprendiDallaSessionePrecedente(const dao::DatabasePtr& db, long idPratica) {
    if (pidBlocchi_ <= 0) return false;
    const Titolare t = titolare(idPratica, nullptr);
    // Only the very session that took this workstation's locks, of this
    // workstation and the office's role: never another program's.
    // The name compared as the server keeps it (cut to its length).
    if (!t.bloccata || t.questaSessione || t.altroRuolo || t.pid != pidBlocchi_ || t.sessione != nomeSessione(postazione_)) return false;
    const int adesso = static_cast<int>(db->sessionValue(QStringLiteral("SELECT pg_catalog.pg_backend_pid()")).toLong());
    if (adesso == pidBlocchi_) return false;
    qCInfo(lcRete).noquote() << "la sessione precedente" << t.pid << "tiene ancora la pratica" << idPratica << ": chiusa";
    db->sessionValue(QStringLiteral("SELECT pg_catalog.pg_terminate_backend(?::integer, 5000)"), {vb::Variant(t.pid)});
    if (!db->sessionValue(kPrendi, {vb::Variant(schema_), vb::Variant(static_cast<long long>(idPratica)), vb::Variant(schema_),
                                   vb::Variant(static_cast<long long>(idPratica))})
             .toBool())
        return false;
    pidBlocchi_ = adesso;
    db_ = db;
    return true;
}

void Sessione::nominaSessione() { nomina(true); }

void Sessione::nomina(bool ricorda) {
    if (!suServer()) return;
    try {
        sessione();
        // Named outside any write's transaction (the menu's, a session
        // opened again): what it set stays, and is not set again.
        if (ricorda) {
            pidNominata_ = pidSessione_;
            nomeDato_ = nomeSessione(postazione_);
        }
    } catch (const vb::Errore& e) {
        qCWarning(lcRete).noquote() << "sessione" << percorso_ << ":" << testo(e);
    }
}

Sessione::Esito Sessione::blocca(long idPratica, Titolare* chi, QString* errore) {
    verifica();
    if (!suServer() || tenute_.contains(idPratica)) return Esito::concessa;
    try {
        dao::DatabasePtr db = sessione();
        // Twice: a holder that lets go between the try and the look-up.
        for (int volta = 0; volta < 2; ++volta) {
            if (db->sessionValue(kPrendi, {vb::Variant(schema_), vb::Variant(static_cast<long long>(idPratica)), vb::Variant(schema_),
                                           vb::Variant(static_cast<long long>(idPratica))})
                    .toBool()) {
                tenute_.insert(idPratica, QDateTime::currentDateTime());
                perse_.remove(idPratica);
                db_ = db;
                pidBlocchi_ = pidSessione_;
                avviaVerifiche();
                return Esito::concessa;
            }
            QString perche;
            const Titolare t = titolare(idPratica, &perche);
            if (t.bloccata || !perche.isEmpty()) {
                if (chi) *chi = t;
                return Esito::occupata;
            }
        }
        if (chi) {
            *chi = Titolare{};
            chi->pratica = idPratica;
            chi->bloccata = true;
        }
        return Esito::occupata;
    } catch (const vb::Errore& e) {
        if (errore) *errore = e.description();
        erroreDelCollegamento_ = dao::linkLost(e);
        return Esito::errore;
    }
}

bool Sessione::sblocca(long idPratica) {
    // A filing lost is closed here: its next opening starts afresh.
    perse_.remove(idPratica);
    if (!tenute_.contains(idPratica)) return true;
    tenute_.remove(idPratica);
    bool fatto = true;
    // A session that is gone has let go of everything already.
    if (db_ && db_->isOpen()) {
        try {
            db_->sessionValue(kLascia, {vb::Variant(schema_), vb::Variant(static_cast<long long>(idPratica)), vb::Variant(schema_),
                                        vb::Variant(static_cast<long long>(idPratica))});
        } catch (const vb::Errore& e) {
            qCWarning(lcRete).noquote() << "sblocco della pratica" << idPratica << ":" << testo(e);
            fatto = e.number() == 3043 || e.number() == 3151;
        }
    }
    if (tenute_.isEmpty()) {
        db_.reset();
        domandaInCorso_ = false;
        if (timer_) timer_->stop();
    }
    return fatto;
}

namespace {

// Whether the session holds a filing's lock: its schema and its id. A read
// of the server's table of locks, whose cost grows with every lock of the
// server (another role's too): it may go ahead of the transaction's start.
const QString kTenuta = QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_locks l WHERE l.pid OPERATOR(pg_catalog.=) "
                                       "pg_catalog.pg_backend_pid() AND ") +
                        kDiQuesteChiavi + QStringLiteral(" AND l.objid::bigint = ?)");
// The same asked with a write's start, inside its transaction: whether no
// other session holds the lock. The session's own lock lets a lock of its
// transaction on the same key through, one that nobody holds is taken until
// the transaction ends, another session's refuses it. Tried on the key
// alone: the server's table of locks is not read.
const QString kTenutaConLaScrittura = QStringLiteral("SELECT pg_catalog.pg_try_advisory_xact_lock") + kChiave;

}  // namespace

Sessione::Scrittura Sessione::riservaPerScrittura(long idPratica, Titolare* chi, QString* errore) {
    if (!suServer()) return Scrittura::concessa;
    if (perse_.contains(idPratica)) {
        if (chi) *chi = perse_.value(idPratica);
        return Scrittura::persa;
    }
    try {
        // The program's own session, inside its open transaction: a lock of
        // the transaction on the filing's key, which this session's own
        // lock (a filing open here) lets through and another's refuses.
        dao::DatabasePtr db = spazio_ ? sessione() : dao::openDatabase(percorso_, false, false, QString());
        // A filing open here whose lock this session holds: a read, which
        // leaves the transaction's reads ahead of its start (a session lost
        // after it takes the transaction with it).
        if (tenute_.contains(idPratica) &&
            db->sessionValue(kTenuta, {vb::Variant(schema_), vb::Variant(static_cast<long long>(idPratica))}).toBool())
            return Scrittura::concessa;
        return senzaBlocco(db, idPratica, chi, errore);
    } catch (const vb::Errore& e) {
        if (errore) *errore = e.description();
        return Scrittura::errore;
    }
}

Sessione::Scrittura Sessione::riservaConLaScrittura(long idPratica, Rifiuto rifiutata, Titolare* chi, QString* errore) {
    if (!suServer()) return Scrittura::concessa;
    if (perse_.contains(idPratica)) return riservaPerScrittura(idPratica, chi, errore);
    try {
        dao::DatabasePtr db = spazio_ ? sessione() : dao::openDatabase(percorso_, false, false, QString());
        // Asked with the write's BEGIN, on the session that writes: should it
        // not hold the lock, nothing of the write has run when this is asked.
        std::weak_ptr<bool> vivo = vivo_;
        db->requireWithBegin(kTenutaConLaScrittura, {vb::Variant(schema_), vb::Variant(static_cast<long long>(idPratica))},
                             [this, vivo, idPratica, rifiutata = std::move(rifiutata)] {
                                 Titolare t;
                                 t.pratica = idPratica;
                                 QString perche;
                                 Scrittura esito = Scrittura::errore;
                                 if (vivo.expired()) {
                                     perche = QStringLiteral("la postazione non è più collegata");
                                 } else {
                                     try {
                                         // The same session, still inside the write's transaction.
                                         const dao::DatabasePtr db = spazio_ ? sessione() : dao::openDatabase(percorso_, false, false, QString());
                                         esito = senzaBlocco(db, idPratica, &t, &perche);
                                     } catch (const vb::Errore& e) {
                                         perche = e.description();
                                     }
                                 }
                                 if (esito != Scrittura::concessa && rifiutata) rifiutata(esito, t, perche);
                             });
        return Scrittura::concessa;
    } catch (const vb::Errore& e) {
        if (errore) *errore = e.description();
        return Scrittura::errore;
    }
}

Sessione::Scrittura Sessione::senzaBlocco(const dao::DatabasePtr& db, long idPratica, Titolare* chi, QString* errore) {
    try {
        if (db->sessionValue(QStringLiteral("SELECT pg_catalog.pg_try_advisory_xact_lock") + kChiave,
                             {vb::Variant(schema_), vb::Variant(static_cast<long long>(idPratica))})
                .toBool())
            return Scrittura::concessa;
        if (tenute_.contains(idPratica) && riprendiDallaSessionePrecedente(db, idPratica)) return Scrittura::concessa;
        const Titolare t = titolare(idPratica, errore);
        if (chi) *chi = t;
        if (!tenute_.contains(idPratica)) return Scrittura::occupata;
        // Held here once, by another now: lost for good.
        tenute_.remove(idPratica);
        perse_.insert(idPratica, t);
        if (tenute_.isEmpty()) {
            db_.reset();
            domandaInCorso_ = false;
            if (timer_) timer_->stop();
        }
        return Scrittura::persa;
    } catch (const vb::Errore& e) {
        if (errore) *errore = e.description();
        return Scrittura::errore;
    }
}

Titolare Sessione::titolare(long idPratica, QString* errore) {
    Titolare t;
    t.pratica = idPratica;
    if (!suServer()) return t;
    try {
        dao::DatabasePtr db = sessione();
        const vb::Variant riga = db->sessionValue(
            QStringLiteral("SELECT l.pid::text OPERATOR(pg_catalog.||) pg_catalog.chr(9) OPERATOR(pg_catalog.||) (l.pid = pg_catalog.pg_backend_pid())::text OPERATOR(pg_catalog.||) pg_catalog.chr(9) OPERATOR(pg_catalog.||) "
                           "coalesce(a.application_name, '') OPERATOR(pg_catalog.||) pg_catalog.chr(9) OPERATOR(pg_catalog.||) coalesce(a.usename::text, '') OPERATOR(pg_catalog.||) pg_catalog.chr(9) OPERATOR(pg_catalog.||) "
                           "coalesce((a.usename <> current_user)::text, '') "
                           "FROM pg_locks l LEFT JOIN pg_stat_activity a ON a.pid = l.pid WHERE ") +
                kDiQuesteChiavi + QStringLiteral(" AND l.objid::bigint = ? ORDER BY l.pid LIMIT 1"),
            {vb::Variant(schema_), vb::Variant(static_cast<long long>(idPratica))});
        if (riga.isNull()) return t;
        const QStringList campi = riga.toText().split(QLatin1Char('\t'));
        t.bloccata = true;
        t.pid = campi.value(0).toInt();
        t.questaSessione = campi.value(1) == QLatin1String("true");
        t.ruolo = campi.value(3);
        // A session of another role is no workstation of the office,
        // whatever name it carries.
        t.altroRuolo = campi.value(4) == QLatin1String("true");
        if (!t.altroRuolo) {
            t.sessione = campi.value(2);
            t.postazione = postazioneDiSessione(t.sessione).value_or(QString());
        }
    } catch (const vb::Errore& e) {
        if (errore) *errore = e.description();
    }
    return t;
}

QList<Collegata> Sessione::collegate(QString* errore) {
    QList<Collegata> elenco;
    if (!suServer()) return elenco;
    try {
        dao::DatabasePtr db = sessione();
        const vb::Variant righe = db->sessionValue(
            QStringLiteral("SELECT pg_catalog.string_agg(a.pid::text OPERATOR(pg_catalog.||) pg_catalog.chr(9) OPERATOR(pg_catalog.||) (a.pid = pg_catalog.pg_backend_pid())::text OPERATOR(pg_catalog.||) pg_catalog.chr(9) OPERATOR(pg_catalog.||) "
                           "a.application_name OPERATOR(pg_catalog.||) pg_catalog.chr(9) OPERATOR(pg_catalog.||) coalesce((SELECT pg_catalog.string_agg(l.objid::text, ',' ORDER BY l.objid) "
                           "FROM pg_locks l WHERE l.pid = a.pid AND ") +
                kDiQuesteChiavi +
                QStringLiteral("), ''), pg_catalog.chr(10) ORDER BY a.application_name, a.pid) FROM pg_stat_activity a "
                               "WHERE a.datname = pg_catalog.current_database() AND a.application_name LIKE 'newZelvo%' "
                               "AND a.usename = current_user AND ") +
                kDiQuestaBaseDati,
            {vb::Variant(schema_), vb::Variant(schema_)});
        for (const QString& riga : righe.toText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList campi = riga.split(QLatin1Char('\t'));
            const std::optional<QString> nome = postazioneDiSessione(campi.value(2));
            if (!nome) continue;
            Collegata c;
            c.pid = campi.value(0).toInt();
            c.questaSessione = campi.value(1) == QLatin1String("true");
            c.postazione = *nome;
            for (const QString& p : campi.value(3).split(QLatin1Char(','), Qt::SkipEmptyParts)) c.pratiche << p.toLong();
            elenco << c;
        }
    } catch (const vb::Errore& e) {
        if (errore) *errore = e.description();
    }
    return elenco;
}

const QString kNonPiuTitolare = QStringLiteral("nel frattempo quella postazione ha chiuso la pratica");

QString Sessione::terminaTitolare(const Titolare& t) {
    if (!t.bloccata || t.pid <= 0 || t.questaSessione) return QStringLiteral("nessuna sessione da chiudere");
    if (t.altroRuolo) return QStringLiteral("la tiene una sessione di un altro ruolo del server");
    try {
        // Only a session that still holds the filing's lock, and is of the
        // office's role, as the statement finds it; it waits (up to five
        // seconds) for the session to be gone.
        const vb::Variant chiusa = sessione()->sessionValue(
            QStringLiteral("SELECT pg_catalog.pg_terminate_backend(l.pid, 5000) FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid WHERE ") +
                kDiQuesteChiavi +
                QStringLiteral(" AND l.objid::bigint = ? AND l.pid = ?::integer AND l.pid <> pg_catalog.pg_backend_pid() "
                               "AND a.usename = current_user LIMIT 1"),
            {vb::Variant(schema_), vb::Variant(static_cast<long long>(t.pratica)), vb::Variant(t.pid)});
        if (chiusa.isNull()) return kNonPiuTitolare;
        return chiusa.toBool() ? QString() : QStringLiteral("la sessione non si è chiusa");
    } catch (const vb::Errore& e) {
        return e.description();
    }
}

QString avvisoAccessi(dao::Database& db) { return testoAccessi(db.sessionValue(kAccessi).toText()); }

QString Sessione::avvisoAccessi(QString* errore, bool dallAvvio) {
    if (!suServer()) return QString();
    try {
        dao::DatabasePtr db = sessione();
        if (dallAvvio)
            if (const std::optional<vb::Variant> risposta = db->takeSessionStartAnswer(kAccessi)) return testoAccessi(risposta->toText());
        return rete::avvisoAccessi(*db);
    } catch (const vb::Errore& e) {
        if (errore) *errore = e.description();
        return QString();
    }
}

QString avvisoRegistro(dao::Database& db) {
    try {
        return testoRegistro(db.sessionValue(kRegistroTrattenuto).toText());
    } catch (const vb::Errore& e) {
        // An archive without its log (made by an older program, opened only
        // to read): nothing to say of it.
        qCInfo(lcRete).noquote() << "registro delle modifiche non esaminato:" << testo(e);
        return QString();
    }
}

QString Sessione::avvisoRegistro(QString* errore) {
    if (!suServer()) return QString();
    try {
        return rete::avvisoRegistro(*sessione());
    } catch (const vb::Errore& e) {
        if (errore) *errore = e.description();
        return QString();
    }
}

QString Sessione::descriviCollegamento(QString* errore) {
    try {
        dao::DatabasePtr db = sessione();
        return db->sessionValue(QStringLiteral(
                                    "SELECT pg_catalog.current_setting('server_version') OPERATOR(pg_catalog.||) pg_catalog.chr(9) OPERATOR(pg_catalog.||) current_user OPERATOR(pg_catalog.||) pg_catalog.chr(9) OPERATOR(pg_catalog.||) "
                                    "coalesce((SELECT s.version OPERATOR(pg_catalog.||) ' ' OPERATOR(pg_catalog.||) s.cipher FROM pg_stat_ssl s WHERE s.pid = pg_catalog.pg_backend_pid() AND s.ssl), '')"))
            .toText();
    } catch (const vb::Errore& e) {
        if (errore) *errore = e.description();
        return QString();
    }
}

void Sessione::verifica() {
    if (tenute_.isEmpty()) {
        // Nothing held: what is taken from now on is taken on the session as it is.
        daVerificare_ = false;
        return;
    }
    // The filings whose locks the session holds now. A new session holds none:
    // the program closed its database and opened it again (a reconnect, a
    // compaction), or a session lost was opened again. The locks are then
    // taken again on the session the program has now (or will share when it
    // opens the database again).
    dao::DatabasePtr db;
    QList<long> mancanti;
    try {
        db = db_ && db_->isOpen() ? db_ : sessione();
        const QString ora = db->sessionValue(kTenuteOra, {vb::Variant(schema_), vb::Variant(elencoTenute())}).toText();
        const QStringList tenuteOra = ora.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const long id : tenute_.keys())
            if (!tenuteOra.contains(QString::number(id))) mancanti << id;
    } catch (const vb::Errore& e) {
        // Not reachable now (or held exclusively for a while): next time.
        qCInfo(lcRete).noquote() << "ripresa dei blocchi rimandata:" << testo(e);
        daVerificare_ = true;
        return;
    }
    daVerificare_ = false;
    db_ = db;
    if (mancanti.isEmpty()) return;
    try {
        // A new session: its name and keepalives again.
        sessione();
    } catch (const vb::Errore& e) {
        qCInfo(lcRete).noquote() << "ripresa dei blocchi rimandata:" << testo(e);
        daVerificare_ = true;
        return;
    }
    QList<std::pair<long, Titolare>> perse;
    bool riprese = false;
    for (const long id : mancanti) {
        try {
            if (db->sessionValue(kPrendi, {vb::Variant(schema_), vb::Variant(static_cast<long long>(id)), vb::Variant(schema_),
                                           vb::Variant(static_cast<long long>(id))})
                    .toBool()) {
                riprese = true;
                continue;
            }
            // Still held by this workstation's session whose link died.
            if (riprendiDallaSessionePrecedente(db, id)) continue;
        } catch (const vb::Errore& e) {
            qCWarning(lcRete).noquote() << "ripresa del blocco della pratica" << id << ":" << testo(e);
            db_.reset();
            domandaInCorso_ = false;
            daVerificare_ = true;
            return;
        }
        perse.append({id, titolare(id, nullptr)});
    }
    // The locks taken again are this session's now.
    if (riprese) pidBlocchi_ = pidSessione_;
    for (const auto& [id, chi] : perse) {
        tenute_.remove(id);
        perse_.insert(id, chi);
    }
    if (tenute_.isEmpty()) {
        db_.reset();
        domandaInCorso_ = false;
        if (timer_) timer_->stop();
    }
    for (const auto& [id, chi] : perse) {
        if (avvisoPerdita_) {
            avvisoPerdita_(id, chi);
            continue;
        }
        // Told once the work in hand is over (a write's transaction may be open).
        const QString testo =
            QStringLiteral("Il collegamento con la base dati è stato ripristinato, ma la pratica ") + QString::number(id) +
            (chi.altroRuolo ? QStringLiteral(" è stata bloccata nel frattempo da una sessione del ruolo «") + chi.ruolo +
                                  QStringLiteral("», che non è una postazione dell'ufficio")
                            : QStringLiteral(" è stata aperta nel frattempo ") +
                                  (chi.postazione.isEmpty() ? QStringLiteral("da un'altra postazione")
                                                            : QStringLiteral("dalla postazione ") + chi.postazione)) +
            QStringLiteral(".\rLe modifiche ancora da salvare vanno annullate: chiudere la pratica.");
        QTimer::singleShot(0, contesto_, [testo] { ui::msgBox(testo, ui::vbExclamation, QStringLiteral("Pratica non più riservata")); });
    }
}

QString Sessione::elencoTenute() const {
    QStringList id;
    for (const long p : tenute_.keys()) id << QString::number(p);
    return QLatin1Char('{') + id.join(QLatin1Char(',')) + QLatin1Char('}');
}

void Sessione::impostaIntervalloVerifica(int millisecondi) {
    intervallo_ = millisecondi;
    if (timer_) timer_->setInterval(millisecondi);
}

void Sessione::verificaSenzaAttesa() {
    if (tenute_.isEmpty()) return;
    // The session that holds the locks; one to be opened is opened by verifica.
    // A question on its way to a database closed since gets no answer.
    if (!db_ || !db_->isOpen()) {
        domandaInCorso_ = false;
        verifica();
        return;
    }
    if (domandaInCorso_) return;
    domandaInCorso_ = true;
    std::weak_ptr<bool> vivo = vivo_;
    db_->askLater(kTenuteOra, {vb::Variant(schema_), vb::Variant(elencoTenute())}, [this, vivo](const vb::Variant& ora, const vb::Errore* errore) {
                      if (vivo.expired()) return;
                      domandaInCorso_ = false;
                      if (errore) {
                          // Not reachable now: the data layer opens the session again
                          // at the next question, and the user is told of the link.
                          qCInfo(lcRete).noquote() << "verifica dei blocchi rimandata:" << testo(*errore);
                          daVerificare_ = true;
                          return;
                      }
                      const QStringList tenuteOra = ora.toText().split(QLatin1Char(','), Qt::SkipEmptyParts);
                      for (const long id : tenute_.keys())
                          if (!tenuteOra.contains(QString::number(id))) {
                              // A new session: its locks taken again, at once.
                              verifica();
                              return;
                          }
                  });
}

void Sessione::avviaVerifiche() {
    if (!timer_) {
        timer_ = new QTimer;
        QObject::connect(timer_, &QTimer::timeout, [this] { verificaSenzaAttesa(); });
    }
    timer_->setInterval(intervallo_);
    if (!timer_->isActive()) timer_->start();
}

void Sessione::lasciaTutto() {
    for (const long id : tenute_.keys()) sblocca(id);
    tenute_.clear();
    perse_.clear();
    db_.reset();
    domandaInCorso_ = false;
    pidBlocchi_ = 0;
    if (timer_) timer_->stop();
}

}  // namespace rete
