#include "desktop/shell/AggiornamentoBaseDati.h"

#include "core/common/Globali.h"
#include "core/data/Tesko.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "core/common/IgnoraErrori.h"
#include "core/common/commonChiavi.h"
#include "core/data/Transazione.h"
#include "desktop/shell/ModificheStruttura.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Percorsi.h"

namespace AggiornamentoBaseDati {

namespace {

const QString CR = QStringLiteral("\r");
constexpr double kVersioneBase = 610;

// What the check reads before it changes anything; read again after every
// reopening of the main database.
struct Letture {
    dao::DatabasePtr aggiornamento;
    dao::RecordsetPtr U;  // the upgrade's VERSIONE row
    dao::RecordsetPtr S;  // the upgrade's VersioneSPECIFICHE row
    dao::RecordsetPtr M;  // the main database's current specification row
    dao::RecordsetPtr R;  // the main database's version table, once a row is added
    QString V;            // the recorded version
    long id = 0;          // and its id

    void apri() {
        Globali& g = globali();
        aggiornamento = apriDatabaseAggiornamento();
        U = aggiornamento->openRecordset(QStringLiteral("SELECT * FROM VERSIONE"), dao::dbOpenSnapshot);
        S = aggiornamento->openRecordset(QStringLiteral("SELECT * FROM VersioneSPECIFICHE"), dao::dbOpenSnapshot);
        M = g.dbZelvo->openRecordset(QStringLiteral("SELECT * FROM VersioneSPECIFICHE"), dao::dbOpenSnapshot);
        if (!M->eof()) M->moveLast();
        V = LeggiUltimaVersione(id);
        R.reset();
    }
    // The version table, opened to add a row (a check that adds none sends
    // nothing for it).
    dao::Recordset& versioni() {
        if (!R) R = globali().dbZelvo->openRecordset(QStringLiteral("select * from versione"), dao::dbOpenDynaset);
        return *R;
    }
    QString versioneAggiornamento() const { return U->value(QStringLiteral("Versione")).toText(); }
};

double numeroSpecifiche(const vb::Variant& versione) { return vb::Variant(vb::trim(versione.toText())).toDouble(); }

void riapriSeChiusa() {
    if (!globali().dbZelvo) ConnessioneBaseDati::ApriBaseDati(false);
}

// A database on a server that other workstations share changes its
// structure only with them all out: it is held exclusively while it changes
// (and nobody can join meanwhile). False, after a box, when others are there;
// the database is then open as before.
bool soloQuestaPostazione(Letture& l, const QString& versione) {
    Globali& g = globali();
    l = Letture();
    ConnessioneBaseDati::ChiudiBaseDati(false);
    try {
        g.dbZelvo = dao::openDatabase(win::resolvePath(g.percorsoDBAperto), true, false, ConnessioneBaseDati::connessione());
    } catch (const vb::Errore& e) {
        if (e.number() != 3045 && e.number() != 3356) throw;
        ConnessioneBaseDati::ApriBaseDati(false);
        ui::msgBox(QStringLiteral("La base dati in rete va aggiornata alla versione ") + versione +
                       QStringLiteral(", ma altre postazioni la stanno usando.") + CR +
                       QStringLiteral("Chiudere ") + g.nomeApplicazione + QStringLiteral(" sulle altre postazioni e avviarlo di nuovo su questa: "
                                                                              "l'aggiornamento si farà allora."),
                   ui::vbExclamation, QStringLiteral("Aggiornamento della base dati"));
        return false;
    }
    l.apri();
    return true;
}

}  // namespace

QString percorsoDatabaseAggiornamento() { return globali().percorsoProgramma + QStringLiteral("\\dbaggiorna61.mdb"); }

dao::DatabasePtr apriDatabaseAggiornamento() {
    return dao::openDatabase(win::resolvePath(percorsoDatabaseAggiornamento()), false, true, ConnessioneBaseDati::connessione());
}

QString LeggiUltimaVersione(long& id) {
    auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM versione ORDER BY id DESC"), dao::dbOpenSnapshot);
    if (rs->eof()) {
        id = 0;
        return QStringLiteral("0");
    }
    id = rs->value(QStringLiteral("id")).toLong();
    return rs->value(QStringLiteral("versione")).toText();
}

bool SpecificheCambiate(dao::Database& aggiornamento) {
    auto nuova = aggiornamento.openRecordset(QStringLiteral("SELECT * FROM versioneSPECIFICHE"), dao::dbOpenSnapshot);
    auto attuale = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM versioneSPECIFICHE"), dao::dbOpenSnapshot);
    if (!attuale->eof()) attuale->moveLast();
    return numeroSpecifiche(attuale->value(QStringLiteral("Versione"))) < numeroSpecifiche(nuova->value(QStringLiteral("Versione")));
}

QString CreaCopiaBaseDati(const QString& nomeCopia) {
    Globali& g = globali();
    QString esito;
    try {
        ConnessioneBaseDati::ChiudiBaseDati(false);
        const int p = g.percorsoDB.indexOf(QStringLiteral("zelvo.mdb"), 0, Qt::CaseInsensitive);
        const QString copia = p < 0 ? QString() : g.percorsoDB.left(p) + nomeCopia;
        dao::compactDatabase(win::resolvePath(g.percorsoDB), win::resolvePath(copia), ConnessioneBaseDati::connessione());
        if (!ConnessioneBaseDati::ApriBaseDati(true)) esito = QStringLiteral("Problemi durante la riapertura del database Zelvo Zodu");
    } catch (const vb::Errore& e) {
        switch (e.number()) {
        case 75:
        case 3045:
        case 3356:  // the file is open elsewhere
            esito = QStringLiteral("La base dati non è accessibile in modalità esclusiva.") + CR + QStringLiteral("Compattazione DB rimandata");
            break;
        case 3343:
            esito = QStringLiteral("Il formato della base di dati non è corretto.") + CR + QStringLiteral("Verificare la configurazione");
            break;
        case 53:
        case 3024:
            esito = QStringLiteral("Il file della base di dati non esiste.") + CR + QStringLiteral("Verificare la configurazione");
            break;
        default:
            esito = e.description();
        }
        if (esito.isEmpty()) esito = vb::testoErrore(e);
    }
    return esito;
}

void AggiornaVersioneSpecifiche(const QString& versione, const QString& versioneU3T) {
    Globali& g = globali();
    auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT * FROM versioneSPECIFICHE WHERE VersioneU3T = ?"),
                                       dao::Params{vb::Variant(versioneU3T)}, dao::dbOpenDynaset);
    if (rs->eof()) {
        // Inside the release's transaction: a failure is reported after it.
        const long nuovo = commonChiavi::nuovoIDTabella(*g.dbZelvo, QStringLiteral("versioneSPECIFICHE"), QStringLiteral("ID"));
        rs->addNew();
        rs->setValue(QStringLiteral("ID"), vb::Variant(nuovo));
    } else {
        rs->edit();
    }
    rs->setValue(QStringLiteral("Versione"), vb::Variant(versione));
    rs->setValue(QStringLiteral("Descrizione"), vb::Variant(QStringLiteral("Adeguamento alle specifiche ") + versione));
    rs->setValue(QStringLiteral("VersioneU3T"), vb::Variant(versioneU3T));
    rs->update();
}

void AggiornaStatoPratiche(dao::Database& aggiornamento) {
    auto rs = aggiornamento.openRecordset(QStringLiteral("SELECT * FROM AggStatoPratiche"), dao::dbOpenSnapshot);
    const vb::Variant aggiorna = rs->value(QStringLiteral("Aggiorna"));
    if (!aggiorna.isNull() && aggiorna.toBool())
        globali().dbZelvo->execute(QStringLiteral("UPDATE PRATICHE SET Stato = 20 WHERE Stato=40;"));
}

void EseguiQueryAggiornamento(dao::Database& aggiornamento) {
    auto rs = aggiornamento.openRecordset(QStringLiteral("SELECT * FROM QueryDaLanciare Order By IndexOrder"), dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) globali().dbZelvo->execute(rs->value(QStringLiteral("SQLQuery")).toText());
}

bool ControllaVersioneDB() {
    Globali& g = globali();
    bool risultato = false;
    // Whether the check reopened or changed the main database.
    bool cambiata = false;
    Letture l;
    l.apri();

    // A change of specifications: in development mode a copy of the database first.
    if (SpecificheCambiate(*l.aggiornamento) && g.modoSviluppo) {
        const QString nomeCopia = QStringLiteral("DbZelvoOldSpec_") + vb::trim(l.M->value(QStringLiteral("Versione")).toText());
        cambiata = true;
        l = Letture();
        if (!CreaCopiaBaseDati(nomeCopia).isEmpty()) {
            ui::msgBox(QStringLiteral("Errore durante la creazione del Backup degli archivi necessari al cambio di specifiche!") + CR +
                           QStringLiteral("Se il problema persiste contattare l'assistenza."),
                       ui::vbCritical, QStringLiteral("Cambio di SPECIFICHE"));
            riapriSeChiusa();
            return false;
        }
        l.apri();
    }

    // A database older than 6.1 is taken over only after a safety copy.
    if (vb::val(l.V) < kVersioneBase) {
        const int risposta = ui::msgBox(QStringLiteral("Il Database che stai cercando di aggiornare è della versione ") + l.V +
                                            QStringLiteral(" al termine dell'aggiornamento non sarà più utilizzabile da Zelvo Zodu 6.1.") + CR +
                                            QStringLiteral("Sei sicuro di volerlo aggiornare?"),
                                        ui::vbYesNo, QStringLiteral("Attenzione!"));
        if (risposta != ui::vbYes) return false;
        const long id = l.id;
        cambiata = true;
        l = Letture();
        if (!Tesko::CompattaBaseDati(true, QStringLiteral("Zelvo_6.0"))) {
            riapriSeChiusa();
            return false;
        }
        risultato = true;
        l.apri();
        l.versioni().addNew();
        l.versioni().setValue(QStringLiteral("id"), vb::Variant(id + 1));
        l.versioni().setValue(QStringLiteral("versione"), vb::Variant(QStringLiteral("610")));
        l.versioni().update();
        l.V = QStringLiteral("610");
    }

    if (vb::val(l.versioneAggiornamento()) > vb::val(l.V) || g.modoSviluppo) {
        // The release is one transaction: a step that fails (a statement, a
        // table refresh) leaves the database as it was before it, version
        // included, and the next start tries it again. Its messages wait for
        // the end of the transaction.
        QString trovata;
        if (ModificheStruttura::VerificaAggiornamento(l.versioneAggiornamento(), trovata)) {
            cambiata = true;
            if (g.dbZelvo->onServer() && !soloQuestaPostazione(l, l.versioneAggiornamento())) return false;
            ModificheStruttura::Rinvio rinvio;
            bool fatto = false;
            try {
                dati::Transazione transazione;
                AggiornaVersioneSpecifiche(vb::trim(l.S->value(QStringLiteral("Versione")).toText()),
                                           l.S->value(QStringLiteral("VersioneU3T")).toText());
                fatto = ModificheStruttura::AggiornaTabelle(QString(), trovata, &rinvio) &&
                        ModificheStruttura::ModificaStrutturaTabelle(&rinvio);
                if (fatto && !g.modoSviluppo) {
                    AggiornaStatoPratiche(*l.aggiornamento);
                    EseguiQueryAggiornamento(*l.aggiornamento);
                    const long id = commonChiavi::nuovoIDTabella(*g.dbZelvo, QStringLiteral("Versione"), QStringLiteral("Id"));
                    l.versioni().addNew();
                    l.versioni().setValue(QStringLiteral("id"), vb::Variant(id));
                    l.versioni().setValue(QStringLiteral("versione"), vb::Variant(l.versioneAggiornamento()));
                    // From here each step may fail on its own: the row is saved without what failed.
                    ignoraErrori([&] { l.versioni().setValue(QStringLiteral("nomeApplicazione"), vb::Variant(QStringLiteral("Zelvo PLUS"))); });
                    ignoraErrori([&] {
                        if (l.versioni().fields().count() == 4) l.versioni().setValue(QStringLiteral("note"), l.U->value(QStringLiteral("Note")));
                    });
                    ignoraErrori([&] { l.versioni().update(); });
                    if (l.versioni().editMode() != dao::dbEditNone) l.versioni().cancelUpdate();
                }
                if (fatto)
                    transazione.conferma();
                else
                    transazione.annulla();
            } catch (...) {
                // Rolled back on the way out.
                if (l.R && l.versioni().editMode() != dao::dbEditNone) ignoraErrori([&] { l.versioni().cancelUpdate(); });
                throw;
            }
            rinvio.aperti.clear();
            if (!rinvio.errore.isEmpty()) ui::msgBox(rinvio.errore, ui::vbCritical);
            if (fatto) {
                if (!g.modoSviluppo) l.V = l.versioneAggiornamento();
                risultato = true;
                ModificheStruttura::CollegaRinviati(rinvio);
                ignoraErrori([&] { g.dbZelvo->execute(QStringLiteral("DROP TABLE DIA_Versione")); });
            }
        }
    }

    const double u = vb::val(l.versioneAggiornamento());
    const double v = vb::val(l.V);
    if (u == v) risultato = true;
    if (u < v && g.dbZelvo->onServer()) {
        // The other workstations work on a structure this program does not know.
        ui::msgBox(QStringLiteral("La base dati in rete è della versione ") + l.V + QStringLiteral(", più recente di questo programma.") + CR +
                       QStringLiteral("Installare l'ultima versione di ") + g.nomeApplicazione +
                       QStringLiteral(" su questa postazione prima di usarla in rete."),
                   ui::vbCritical, QStringLiteral("Controllo base dati"));
        risultato = false;
    } else if (u < v) {
        ui::msgBox(QStringLiteral("ATTENZIONE!") + CR + QStringLiteral("La versione del programma è meno aggiornata della base dati.") + CR +
                       QStringLiteral("Per un funzionamento ottimale dell'applicazione, installare l'ultima versione di ") +
                       g.nomeApplicazione + QStringLiteral("."),
                   ui::vbExclamation, QStringLiteral("Controllo base dati"));
        risultato = true;
    }
    l = Letture();
    // Opened again as it is now; a database the check left as it found it
    // stays open (on a server, a new session would cost the start its
    // sign-in and reads again).
    if (cambiata) {
        ConnessioneBaseDati::ChiudiBaseDati(false);
        ConnessioneBaseDati::ApriBaseDati(false);
    }
    return risultato;
}

}  // namespace AggiornamentoBaseDati
