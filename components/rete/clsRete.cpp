/*
 * Receives calls made by name, passes them to the one network session and turns its answers into
 * Italian text. The lambdas registered in the constructor check the argument count, convert the
 * variants, call the method of the same name and write results back into by-reference arguments.
 * The methods share Sessione::corrente(), which Init points at the program folder and the profile,
 * so Init has to come first. Menu operations travel as captions: ElencaOperazioni hands them out,
 * and EseguiOperazione compares the caption that comes back to pick a helper. A filing's lock is
 * taken by NotificaAperturaPratica, asked about before a write by RiservaPerScrittura and let go
 * by NotificaChiusuraPratica.
 */
#include "components/rete/clsRete.h"

#include "components/rete/Portachiavi.h"
#include "components/rete/Sessione.h"
#include "components/rete/frmConfigurazioneRete.h"
#include "platform/ui/MsgBox.h"

#include <QSet>

namespace rete {

// These captions are also the keys of the operations: EseguiOperazione compares the text it
// receives with them, so rewording one changes what a caller has to send back.
const QString kChiHaLaPratica = QStringLiteral("Chi ha aperto la pratica");
const QString kPostazioniCollegate = QStringLiteral("Postazioni collegate");
const QString kSbloccaPratica = QStringLiteral("Sblocca la pratica");
const QString kVerificaCollegamento = QStringLiteral("Verifica del collegamento");

// The same list fills the menu and tells a known caption from an unknown one. A caption added here
// needs its own branch in EseguiOperazione, because the last return there treats whatever is left
// as the unlock.
QStringList operazioni() { return {kChiHaLaPratica, kPostazioniCollegate, kSbloccaPratica, kVerificaCollegamento}; }

namespace {

// Line break inside the texts to show. The captions in ElencaOperazioni are joined with a line
// feed instead, so the two must not be swapped.
const QString kCrRete = QStringLiteral("\r");

// Completes a sentence such as "è in uso ...": a holder named STUDIO2 gives "sulla postazione
// STUDIO2", and a holder without a name gives "su un'altra postazione" rather than a sentence with
// a gap.
QString dove(const Titolare& t) {
    return t.postazione.isEmpty() ? QStringLiteral("su un'altra postazione") : QStringLiteral("sulla postazione ") + t.postazione;
}

QString pratica(long id) { return QStringLiteral("La pratica ") + QString::number(id); }

// The refusals of a filing held elsewhere, and of one the server was not asked about.
QString inUso(long id, const Titolare& t) {
    return pratica(id) + QStringLiteral(" è in uso ") + dove(t) + QStringLiteral(".") + kCrRete +
           QStringLiteral("Si potrà aprire quando su quella postazione sarà chiusa.");
}
// The default wording says that the server did not answer, and rifiutoScrittura relies on it.
// NotificaAperturaPratica passes the flag itself, since a failed opening may also carry a reason
// that the server gave.
QString senzaRisposta(long id, const QString& errore, bool collegamento = true) {
    // A refusal the server gave is said as its reason, not as a silence.
    if (!collegamento) return pratica(id) + QStringLiteral(" non può essere riservata a questa postazione.") + kCrRete + errore;
    return pratica(id) + QStringLiteral(" non può essere riservata a questa postazione: il server non ha risposto.") + kCrRete + errore;
}
// A filing held by a session of another role: no workstation of the office.
QString bloccataDaAltri(const Titolare& t) {
    // Takes the number from t.pratica, not from a parameter, so the Titolare must have it filled
    // in. The text has no final stop: callers add either a stop or a colon and what cannot be
    // done.
    return pratica(t.pratica) + QStringLiteral(" è bloccata da una sessione del ruolo «") + t.ruolo +
           QStringLiteral("», che non è una postazione dell'ufficio");
}
const QString kChiudaLAmministratore =
    QStringLiteral("L'amministratore del server chiuda quella sessione e lasci collegare alla base dati solo il ruolo dell'ufficio.");

QString locale(const Sessione& s) {
    return QStringLiteral("La base dati in uso è locale (") + s.percorsoBaseDati() +
           QStringLiteral("): le pratiche non sono condivise con altre postazioni.") + kCrRete +
           QStringLiteral("Per lavorare in rete usare «Configurazione Rete».");
}

// The order of the tests matters. An error comes first, because t then tells nothing about the
// lock; another role comes before the workstation wordings, because such a session is not a
// workstation that could be named.
QString chiHaLaPratica(Sessione& s, long id) {
    QString errore;
    const Titolare t = s.titolare(id, &errore);
    if (!errore.isEmpty()) return QStringLiteral("Il server non ha risposto: ") + errore;
    if (!t.bloccata) return pratica(id) + QStringLiteral(" non è aperta su nessuna postazione.");
    if (t.altroRuolo) return bloccataDaAltri(t) + QStringLiteral(".");
    if (t.questaSessione) return pratica(id) + QStringLiteral(" è aperta su questa postazione (") + s.postazione() + QStringLiteral(").");
    return pratica(id) + QStringLiteral(" è aperta ") + dove(t) + QStringLiteral(".");
}

// With no error and an empty list, the heading is returned alone. The session marked
// questaSessione is labelled, so the user can tell this workstation from the others.
QString postazioniCollegate(Sessione& s) {
    QString errore;
    const QList<Collegata> elenco = s.collegate(&errore);
    if (!errore.isEmpty()) return QStringLiteral("Il server non ha risposto: ") + errore;
    QString testo = QStringLiteral("Postazioni collegate alla base dati in rete:");
    for (const Collegata& c : elenco) {
        testo += kCrRete + QStringLiteral("- ") + (c.postazione.isEmpty() ? QStringLiteral("(postazione senza nome)") : c.postazione);
        if (c.questaSessione) testo += QStringLiteral(" (questa postazione)");
        if (!c.pratiche.isEmpty()) {
            QStringList id;
            for (const long p : c.pratiche) id << QString::number(p);
            // One filing gives ": pratica aperta 12", two give ": pratiche aperte 12, 15".
            testo += (c.pratiche.size() == 1 ? QStringLiteral(": pratica aperta ") : QStringLiteral(": pratiche aperte ")) +
                     id.join(QStringLiteral(", "));
        }
    }
    return testo;
}

// Looks up the holder, asks the user, ends that holder's session and looks again to word the
// outcome. An empty return means that the user said no and there is nothing to show.
QString sbloccaPratica(Sessione& s, long id) {
    QString errore;
    const Titolare t = s.titolare(id, &errore);
    if (!errore.isEmpty()) return QStringLiteral("Il server non ha risposto: ") + errore;
    if (!t.bloccata) return pratica(id) + QStringLiteral(" non è bloccata: può essere aperta da qualsiasi postazione.");
    if (t.altroRuolo) return bloccataDaAltri(t) + QStringLiteral(": da qui non si può sbloccare.") + kCrRete + kChiudaLAmministratore;
    if (t.questaSessione) return pratica(id) + QStringLiteral(" è aperta su questa postazione: per sbloccarla basta chiuderla.");
    // The second button, No, is the default: a Yes costs the other workstation its unsaved
    // changes, so a plain Enter must not give it.
    const int risposta = ui::msgBox(
        pratica(id) + QStringLiteral(" risulta aperta ") + dove(t) + QStringLiteral(".") + kCrRete +
            QStringLiteral("Sbloccarla chiude il collegamento di quella postazione con la base dati: le modifiche che vi sono ancora da "
                           "salvare vanno perse.") +
            kCrRete + QStringLiteral("Sbloccare la pratica?"),
        ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, kSbloccaPratica);
    if (risposta != ui::vbYes) return QString();
    // Gets the holder the user was shown, not just the filing number, so that a different session
    // which has taken the filing since is not ended in its place.
    const QString perche = s.terminaTitolare(t);
    // kNonPiuTitolare is a marker and not a reason to read out. It has to be tested before the
    // general non-empty case below, which would show it to the user as text.
    if (perche == kNonPiuTitolare) {
        // Closed there while the question waited: that workstation stays connected.
        const Titolare ora = s.titolare(id, nullptr);
        if (!ora.bloccata) return pratica(id) + QStringLiteral(" è stata chiusa nel frattempo: può essere aperta da qualsiasi postazione.");
        return pratica(id) + QStringLiteral(" è stata chiusa nel frattempo ed è ora ") +
               (ora.altroRuolo ? QStringLiteral("bloccata da una sessione del ruolo «") + ora.ruolo + QStringLiteral("»")
                               : QStringLiteral("aperta ") + dove(ora)) +
               QStringLiteral(": nessun collegamento è stato chiuso.");
    }
    if (!perche.isEmpty()) return pratica(id) + QStringLiteral(" non è stata sbloccata: ") + perche;
    const Titolare ora = s.titolare(id, nullptr);
    // The pid tells a new holder from the one just ended. If 410 was ended and 522 holds the
    // filing now, the text says that it was unlocked and is already open again elsewhere.
    if (ora.bloccata && ora.pid != t.pid) return pratica(id) + QStringLiteral(" è stata sbloccata ed è ora aperta ") + dove(ora) + QStringLiteral(".");
    return pratica(id) + QStringLiteral(" è stata sbloccata.");
}

QString verificaCollegamento(Sessione& s) {
    // On a local database the path names the database itself, so this answer must come before the
    // path is read as a descriptor.
    if (!s.suServer()) return locale(s);
    dao::ServerDescriptor d;
    try {
        d = dao::readServerDescriptor(s.percorsoBaseDati());
    } catch (const vb::Errore& e) {
        return QStringLiteral("Il descrittore della base dati in rete (") + s.percorsoBaseDati() + QStringLiteral(") non è valido: ") +
               e.description();
    }
    const QString server = d.host + QLatin1Char(':') + QString::number(d.port);
    QString errore;
    // The reply is one text with fields separated by tabs: server version, user, cipher. value()
    // gives an empty string for a field that is not there, so a short reply cannot run past the
    // list; an empty third field is worded as a connection that is not encrypted.
    const QStringList dati = s.descriviCollegamento(&errore).split(QLatin1Char('\t'));
    if (!errore.isEmpty()) return QStringLiteral("Collegamento con il server ") + server + QStringLiteral(" non riuscito: ") + errore;
    QString testo = QStringLiteral("Collegamento con il server riuscito.") + kCrRete + QStringLiteral("Server ") + server +
                    QStringLiteral(", base dati ") + d.database + QStringLiteral(", schema ") + d.schema + QStringLiteral(", utente ") +
                    dati.value(1) + QStringLiteral(".") + kCrRete + QStringLiteral("PostgreSQL ") + dati.value(0);
    testo += dati.value(2).isEmpty() ? QStringLiteral(", collegamento non cifrato.")
                                     : QStringLiteral(", collegamento cifrato ") + dati.value(2) + QStringLiteral(".");
    testo += kCrRete + QStringLiteral("Postazione: ") + s.postazione() + QStringLiteral(".");
    // The warnings are added as further lines to a successful result: a database open to other
    // roles is still reported as reached.
    const QString accessi = s.avvisoAccessi(nullptr);
    if (!accessi.isEmpty()) testo += kCrRete + QStringLiteral("Attenzione: ") + accessi;
    const QString registro = s.avvisoRegistro(nullptr);
    if (!registro.isEmpty()) testo += kCrRete + QStringLiteral("Attenzione: ") + registro;
    return testo;
}

}  // namespace

clsRete::clsRete() {
    addMethod(QStringLiteral("Init"), [this](com::Args& a) {
        // The two numbers are the fewest and the most arguments accepted. The check stands before
        // a[0] and a[1] are read by index; the other lambdas follow the same order.
        com::checkArgs(a, 2, 2);
        Init(a[0].toText(), a[1].toText());
        return vb::Variant();
    });
    addMethod(QStringLiteral("ApriConfigurazione"), [this](com::Args& a) {
        com::checkArgs(a, 0, 0);
        ApriConfigurazione();
        return vb::Variant();
    });
    addMethod(QStringLiteral("ElencaOperazioni"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        QStringList elenco;
        const bool fatto = ElencaOperazioni(elenco);
        // One caption per line: the caller splits them into its menu items.
        a[0] = vb::Variant(elenco.join(QLatin1Char('\n')));
        return vb::Variant(fatto);
    });
    addMethod(QStringLiteral("EseguiOperazione"), [this](com::Args& a) {
        com::checkArgs(a, 3, 4);
        const vb::Variant& id = a[2];
        // A Null or Empty filing means that none is selected and becomes 0, which EseguiOperazione
        // answers with a request to select one when the operation needs it. The fourth argument is
        // accepted but not read.
        return vb::Variant(EseguiOperazione(a[0].toText(), a[1].toText(), id.isNull() || id.isEmpty() ? 0 : id.toLong()));
    });
    addMethod(QStringLiteral("NotificaAperturaPratica"), [this](com::Args& a) {
        com::checkArgs(a, 1, 3);
        // With a third argument the refusal comes back in it, for the
        // caller's own box; without it the component shows it.
        QString rifiuto;
        const bool concessa = NotificaAperturaPratica(a[0].toLong(), com::arg(a, 1).toText(), a.size() > 2 ? &rifiuto : nullptr);
        // Written back after a granted opening too, then as an empty text, so the caller's
        // variable does not keep a refusal from an earlier call.
        if (a.size() > 2) a[2] = vb::Variant(rifiuto);
        return vb::Variant(concessa);
    });
    addMethod(QStringLiteral("RiservaPerScrittura"), [this](com::Args& a) {
        com::checkArgs(a, 1, 4);
        int esito = 0;
        const vb::Variant numero = com::arg(a, 3);
        // A Null or Empty number becomes 0, which means that the question is put to the server now
        // and not together with the write's first statement.
        const QString rifiuto = RiservaPerScrittura(a[0].toLong(), com::arg(a, 1).toText(), &esito,
                                                    numero.isNull() || numero.isEmpty() ? 0 : numero.toLong());
        if (a.size() > 2) a[2] = vb::Variant(esito);
        return vb::Variant(rifiuto);
    });
    addMethod(QStringLiteral("NotificaChiusuraPratica"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        return vb::Variant(NotificaChiusuraPratica(a[0].toLong()));
    });
}

void clsRete::Init(const QString& cartella, const QString& fileIni) {
    // The password source goes in before the session learns which database it works on, so that a
    // sign-in finds it in place.
    portachiavi::installaSorgente();
    Sessione::corrente().imposta(cartella, fileIni);
}

void clsRete::ApriConfigurazione() { frmConfigurazioneRete::apri(Sessione::corrente()); }

bool clsRete::ElencaOperazioni(QStringList& elenco) {
    elenco = operazioni();
    Sessione& s = Sessione::corrente();
    s.nominaSessione();
    // Once per run and database, when the main window builds its menu: a
    // database that other roles may connect to is the office's no more.
    static QSet<QString> avvisate;
    if (s.suServer() && !avvisate.contains(s.percorsoBaseDati())) {
        // As the session answered when it began.
        const QString accessi = s.avvisoAccessi(nullptr, true);
        // Recorded whether or not there is a warning, so a database with nothing to report is not
        // asked about again at the next menu. The set is static and so shared by all clsRete
        // objects of the run.
        avvisate.insert(s.percorsoBaseDati());
        if (!accessi.isEmpty()) ui::msgBox(accessi, ui::vbExclamation, QStringLiteral("Base dati in rete"));
    }
    return true;
}

// The tests go from the least demanding operation to the most demanding. The connection check
// works on a local database too; the list of workstations needs a server but no filing; the last
// two need both. With idPratica 0, "Postazioni collegate" still answers, while "Sblocca la
// pratica" returns the request to select a filing.
QString clsRete::EseguiOperazione(const QString& voce, const QString& postazione, long idPratica) {
    Sessione& s = Sessione::corrente();
    s.impostaPostazione(postazione);
    s.verifica();
    if (voce == kVerificaCollegamento) return verificaCollegamento(s);
    if (!operazioni().contains(voce)) return QStringLiteral("Operazione di rete sconosciuta: ") + voce;
    if (!s.suServer()) return locale(s);
    if (voce == kPostazioniCollegate) return postazioniCollegate(s);
    if (idPratica <= 0) return QStringLiteral("Selezionare una pratica nell'indice.");
    if (voce == kChiHaLaPratica) return chiHaLaPratica(s, idPratica);
    // Reached with kSbloccaPratica alone: unknown captions were turned away above and the other
    // three have returned.
    return sbloccaPratica(s, idPratica);
}

// When the lock is granted it returns at once and leaves *rifiuto untouched, so a caller of this
// method should start with an empty string. In the other cases one text is built and goes either
// to the caller or to a box, not to both.
bool clsRete::NotificaAperturaPratica(long idPratica, const QString& postazione, QString* rifiuto) {
    Sessione& s = Sessione::corrente();
    s.impostaPostazione(postazione);
    Titolare t;
    QString errore;
    QString testo, titolo;
    switch (s.blocca(idPratica, &t, &errore)) {
    case Sessione::Esito::concessa:
        return true;
    case Sessione::Esito::occupata:
        if (t.altroRuolo) {
            testo = bloccataDaAltri(t) + QStringLiteral(": non si può aprire.") + kCrRete + kChiudaLAmministratore;
            titolo = QStringLiteral("Pratica bloccata");
        } else {
            testo = inUso(idPratica, t);
            titolo = QStringLiteral("Pratica in uso");
        }
        break;
    case Sessione::Esito::errore:
        // The session says whether the failure was one of the connection, and that picks between
        // the two wordings of senzaRisposta.
        testo = senzaRisposta(idPratica, errore, s.erroreDelCollegamento());
        titolo = QStringLiteral("Pratica in rete");
        break;
    }
    if (rifiuto)
        *rifiuto = testo;
    else
        ui::msgBox(testo, ui::vbExclamation, titolo);
    return false;
}

namespace {

// The refusal of a write to a filing, "" when it may be written.
QString rifiutoScrittura(long idPratica, Sessione::Scrittura scrittura, const Titolare& t, const QString& errore) {
    switch (scrittura) {
    case Sessione::Scrittura::concessa:
        return QString();
    case Sessione::Scrittura::occupata:
        // The opening's refusal.
        if (t.altroRuolo) return bloccataDaAltri(t) + QStringLiteral(": non si può aprire.") + kCrRete + kChiudaLAmministratore;
        return inUso(idPratica, t);
    case Sessione::Scrittura::persa:
        // Differs from "occupata" in that this workstation had the filing and lost it, so work may
        // be open on screen. The text therefore says that the changes were not saved and asks to
        // close the filing.
        return QStringLiteral("Pratica non più riservata: la pratica ") + QString::number(idPratica) +
               (t.altroRuolo ? QStringLiteral(" è stata bloccata nel frattempo da una sessione del ruolo «") + t.ruolo +
                                   QStringLiteral("», che non è una postazione dell'ufficio")
                             : QStringLiteral(" è stata aperta nel frattempo ") +
                                   (t.postazione.isEmpty() ? QStringLiteral("da un'altra postazione")
                                                           : QStringLiteral("dalla postazione ") + t.postazione)) +
               QStringLiteral(".") + kCrRete + QStringLiteral("Le modifiche non sono state salvate: chiudere la pratica.");
    case Sessione::Scrittura::errore:
        return senzaRisposta(idPratica, errore);
    }
    return QString();
}

}  // namespace

// Number 0 asks the server now. With another number the session receives a callback that it may
// run after this method has returned, so the lambda copies the id and the number and takes holder
// and reason as its own parameters; references to t and errore would by then point at dead locals.
QString clsRete::RiservaPerScrittura(long idPratica, const QString& postazione, int* esito, long numeroRifiuto) {
    Sessione& s = Sessione::corrente();
    s.impostaPostazione(postazione);
    Titolare t;
    QString errore;
    const Sessione::Scrittura scrittura =
        numeroRifiuto == 0 ? s.riservaPerScrittura(idPratica, &t, &errore)
                           : s.riservaConLaScrittura(
                                 idPratica,
                                 [idPratica, numeroRifiuto](Sessione::Scrittura no, const Titolare& chi, const QString& perche) {
                                     // Raises the caller's own number, so the write's error
                                     // handling can recognise it, with the same text that an
                                     // immediate refusal would have returned.
                                     throw vb::Errore(numeroRifiuto, rifiutoScrittura(idPratica, no, chi, perche), QStringLiteral("Rete"));
                                 },
                                 &t, &errore);
    // Callers receive the numeric value of the enum, so the order of Sessione::Scrittura is part
    // of the interface: reordering it would change what 0 to 3 mean to them.
    if (esito) *esito = static_cast<int>(scrittura);
    return rifiutoScrittura(idPratica, scrittura, t, errore);
}

bool clsRete::NotificaChiusuraPratica(long idPratica) { return Sessione::corrente().sblocca(idPratica); }

}  // namespace rete

// The name is compared without regard to case, and an unknown one gives a null pointer. Each match
// makes a new object, yet they all work on the same Sessione::corrente(), so settings made through
// one hold for the others.
com::Object* zelvoCreateObject(const char* progId) {
    if (QString::fromUtf8(progId).compare(QStringLiteral("Net.clsRete"), Qt::CaseInsensitive) == 0) return new rete::clsRete;
    return nullptr;
}
