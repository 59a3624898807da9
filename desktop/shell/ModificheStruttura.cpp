#include "desktop/shell/ModificheStruttura.h"

#include "core/common/Globali.h"
#include "core/data/Transazione.h"
#include "core/data/Conversioni.h"
#include "core/data/commonDB.h"
#include "desktop/shell/AggiornamentoBaseDati.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "core/common/IgnoraErrori.h"
#include "desktop/shell/TrasferimentoTabelle.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"

#include <QRegularExpression>

namespace ModificheStruttura {

namespace {

const QString CR = QStringLiteral("\r");
const QString kAbortita = QStringLiteral("Operazione di aggiornamento abortita!");

bool tabellaDiSistema(dao::TableDef& t) {
    const int a = t.attributes();
    return (a & dao::dbSystemObject) == dao::dbSystemObject || (a & dao::dbHiddenObject);
}

bool identificatore(const QString& nome) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(nome).hasMatch();
}

// The password and the path named by an attached table's connect text
// (";PWD=...;DATABASE=..."); each is left as it was when the text lacks it.
void leggiConnessione(const QString& connessione, QString& password, QString& percorso) {
    const QString maiuscolo = connessione.toUpper();
    const int pwd = maiuscolo.indexOf(QStringLiteral("PWD="));
    if (pwd >= 0) {
        const int fine = connessione.indexOf(QLatin1Char(';'), pwd);
        if (fine >= 0) password = connessione.mid(pwd, fine - pwd).remove(QStringLiteral("PWD="));
    }
    const int db = maiuscolo.indexOf(QStringLiteral("DATABASE="));
    if (db >= 0) {
        const int fine = connessione.indexOf(QLatin1Char(';'), db);
        percorso = connessione.mid(db + 9, fine < 0 ? -1 : fine - db - 9);
    }
}

// The connect text for an archive: its own password when the link gives
// one, else the installation's, which the archives share.
QString connessioneArchivio(const QString& password) {
    return password.isEmpty() ? ConnessioneBaseDati::connessione() : QStringLiteral(";pwd=") + password;
}

// Runs a schema statement; the engine's answers that the object already
// exists or does not exist count as done.
void eseguiTollerando(dao::Database& db, const QString& sql) {
    try {
        db.execute(sql);
    } catch (const vb::Errore& e) {
        switch (e.number()) {
        case 3380:  // the column exists already
        case 3381:  // the table has no such column
        case 3376:  // the table does not exist
        case 3010:  // the table exists already
            return;
        default:
            throw;
        }
    }
}

}  // namespace

bool CopiaDatiTabella(dao::Database& origine, dao::Database& destinazione, const QString& tabella) {
    const QString sql = QStringLiteral("SELECT * FROM [") + tabella + QLatin1Char(']');
    dao::RecordsetPtr da, a;
    if (!ignoraErrori([&] { da = origine.openRecordset(sql, dao::dbOpenDynaset); }) ||
        !ignoraErrori([&] { a = destinazione.openRecordset(sql, dao::dbOpenDynaset); }))
        return false;
    try {
        dati::Transazione transazione;
        destinazione.execute(QStringLiteral("DELETE * FROM [") + tabella + QLatin1Char(']'), dao::dbFailOnError);
        const int n = da->fields().count();
        for (; !da->eof(); da->moveNext()) {
            a->addNew();
            for (int i = 0; i < n; ++i) {
                const QString nome = da->fields()[i].name();
                // A column the upgrade ships before the release adds it.
                if (a->fields().indexOf(nome) < 0) continue;
                a->setValue(nome, da->fields()[i].value());
            }
            a->update();
        }
        transazione.conferma();
        return true;
    } catch (const vb::Errore&) {
        // Rolled back on the way out.
        if (a->editMode() != dao::dbEditNone) ignoraErrori([&] { a->cancelUpdate(); });
        return false;
    }
}

bool VerificaAggiornamento(const QString& versioneRichiesta, QString& versioneTrovata) {
    Globali& g = globali();
    if (!win::fileExists(AggiornamentoBaseDati::percorsoDatabaseAggiornamento())) {
        ui::msgBox(QStringList{QStringLiteral("Per la versione software corrente è necessario procedere all'aggiornamento della base dati!"),
                               QStringLiteral("Per far ciò è necessario avere nella cartella:"), QString(), g.percorsoProgramma.toUpper(),
                               QStringLiteral("il file:"), QStringLiteral("DBAGGIORNA61.MDB"), QString(),
                               QStringLiteral("Tale file può essere scaricato all'INDIRIZZO INTERNET DI ZELVOPLUS indicato nella finestra "
                                              "(5)CONFIGURAZIONE"),
                               QString(), kAbortita}
                       .join(CR),
                   ui::vbCritical);
        return false;
    }
    if (versioneRichiesta.isEmpty()) return true;
    dao::DatabasePtr aggiornamento = AggiornamentoBaseDati::apriDatabaseAggiornamento();
    try {
        auto rs = aggiornamento->openRecordset(QStringLiteral("select * from versione"), dao::dbOpenSnapshot);
        versioneTrovata = rs->value(QStringLiteral("versione")).toText();
    } catch (const vb::Errore& e) {
        versioneTrovata = QStringLiteral("nessuna");
        if (e.number() == 3078)
            ui::msgBox(QStringList{QStringLiteral("Impossibile aggiornare la base dati:"), QStringLiteral("file DBAGGIORNA61.MDB:"),
                                   QStringLiteral("Versione necessaria: ") + versioneRichiesta, QStringLiteral("Versione trovata: 0"),
                                   QString(), kAbortita}
                           .join(CR),
                       ui::vbCritical);
        return false;
    }
    // Versions compare as numbers ("98" is older than "610").
    if (vb::val(versioneTrovata) < vb::val(versioneRichiesta)) {
        ui::msgBox(QStringList{QStringLiteral("Impossibile aggiornare la base dati:"),
                               QStringLiteral("Versione necessaria: ") + versioneRichiesta + QStringLiteral(" del file dbAggiorna61.mdb"),
                               QStringLiteral("Versione trovata: ") + versioneTrovata, QString(), kAbortita}
                       .join(CR),
                   ui::vbCritical);
        return false;
    }
    return true;
}

bool AggiornaTabelle(const QString& versioneRichiesta, QString& versioneTrovata, Rinvio* rinvio) {
    Globali& g = globali();
    if (!rinvio && !VerificaAggiornamento(versioneRichiesta, versioneTrovata)) return false;
    dao::DatabasePtr aggiornamento = AggiornamentoBaseDati::apriDatabaseAggiornamento();

    // Drop_Table: the tables copied again whole, and the database each belongs in.
    QHash<QString, QString> daRicreare;  // upper-case name -> database file name
    auto elenco = aggiornamento->openRecordset(QStringLiteral("SELECT * FROM Drop_Table"), dao::dbOpenSnapshot);
    for (; !elenco->eof(); elenco->moveNext()) {
        const QString nome = elenco->value(QStringLiteral("TABELLA")).toText().toUpper();
        if (!daRicreare.contains(nome)) daRicreare.insert(nome, elenco->value(QStringLiteral("Database")).toText());
    }
    elenco.reset();

    QStringList tabelle;
    dao::TableDefs& definizioni = aggiornamento->tableDefs();
    for (int i = 0; i < definizioni.count(); ++i) {
        dao::TableDefPtr t = definizioni[i];
        const QString maiuscolo = t->name().toUpper();
        if (tabellaDiSistema(*t) || maiuscolo == QStringLiteral("TABELLA_ADDDELCOLONNA") || maiuscolo == QStringLiteral("VERSIONE") ||
            maiuscolo == QStringLiteral("VERSIONESPECIFICHE"))
            continue;
        tabelle << t->name();
    }

    dao::Database& principale = *g.dbZelvo;
    dao::Workspace& spazio = *dao::dbEngine().workspace(0);
    // A table whose refresh failed: its work is rolled back and the walk stops.
    auto fallita = [&](const QString& T, const QString& causa) {
        const QString testo = QStringLiteral("Impossibile aggiornare la tabella ") + T + QStringLiteral(":") + CR + causa + CR + CR + kAbortita;
        if (rinvio)
            rinvio->errore = testo;
        else
            ui::msgBox(testo, ui::vbCritical);
        if (aggiornamento->isOpen()) aggiornamento->close();
        return false;
    };
    // Drops T in db (when it is there) and copies it whole from the upgrade
    // database, as one step: a copy that fails puts the old table back.
    auto ricrea = [&](dao::Database& db, const QString& T, bool elimina, QString& causa) {
        try {
            dati::Transazione transazione(spazio.shared_from_this());
            if (elimina) ignoraErrori([&] { db.execute(QStringLiteral("DROP TABLE [") + T + QLatin1Char(']')); });
            TrasferimentoTabelle::CopiaTabella(*aggiornamento, db, T, spazio);
            transazione.conferma();
            return true;
        } catch (const vb::Errore& e) {
            causa = e.description();
            return false;
        }
    };

    QString password, percorso;  // carried from one attached table to the next
    for (const QString& T : tabelle) {
        QString connessione;
        bool locale = false;
        ignoraErrori([&] {
            if (!TrasferimentoTabelle::HaTabella(principale, T)) return;
            dao::TableDefPtr collegata = principale.tableDefs()[T];
            locale = !(collegata->attributes() & dao::dbAttachedTable);
            if (!locale) collegata->refreshLink();
            connessione = collegata->connect();
        });
        const auto voce = daRicreare.constFind(T.toUpper());
        const bool perArchivio = voce != daRicreare.constEnd() && voce.value().toUpper() != QStringLiteral("ZELVO.MDB");

        if (!connessione.isEmpty() || perArchivio) {
            leggiConnessione(connessione, password, percorso);
            if (!percorso.isEmpty()) {
                if (!win::fileExists(percorso)) continue;
                dao::DatabasePtr archivio;
                if (!ignoraErrori([&] { archivio = dao::openDatabase(percorso, false, false, connessioneArchivio(password)); })) continue;
                if (rinvio) rinvio->aperti.push_back(archivio);
                QString causa;
                if (!ricrea(*archivio, T, !connessione.isEmpty(), causa)) return fallita(T, causa);
                if (connessione.isEmpty()) {
                    if (rinvio)
                        rinvio->collegamenti.append({archivio->name(), T});
                    else
                        ignoraErrori([&] { commonDB::CollegaTabelle(g.dbZelvo, archivio, T); });
                }
                if (!rinvio && archivio->isOpen()) archivio->close();
                continue;
            }
        }
        if (voce != daRicreare.constEnd()) {
            QString causa;
            if (!ricrea(principale, T, true, causa)) return fallita(T, causa);
        } else if (locale && !CopiaDatiTabella(*aggiornamento, principale, T.toUpper())) {
            return fallita(T, QStringLiteral("le righe fornite dall'aggiornamento non possono essere scritte."));
        }
    }
    if (aggiornamento->isOpen()) aggiornamento->close();
    return true;
}

void CollegaRinviati(const Rinvio& rinvio) {
    for (const auto& collegamento : rinvio.collegamenti) {
        const QString& percorso = collegamento.first;
        const QString& tabella = collegamento.second;
        ignoraErrori([&] {
            dao::DatabasePtr archivio = dao::openDatabase(percorso, false, false, ConnessioneBaseDati::connessione());
            commonDB::CollegaTabelle(globali().dbZelvo, archivio, tabella);
            archivio->close();
        });
    }
}

bool EseguiModificaColonna(dao::Database& db, const QString& tabella, const QString& campo, const QString& tipo, int dimensione,
                           bool ammetteNull, const QString& operazione) {
    const QString O = operazione.toUpper();
    if (!identificatore(tabella) || (O != QStringLiteral("DT") && !identificatore(campo))) return false;
    const QString w = tipo.toLower();
    if (O == QStringLiteral("AC")) {
        static const QHash<QString, QString> frammenti{
            {QStringLiteral("intero"), QStringLiteral(" INTEGER  ")}, {QStringLiteral("data"), QStringLiteral(" DATE ")},
            {QStringLiteral("boolean"), QStringLiteral(" BIT  ")},    {QStringLiteral("double"), QStringLiteral(" DOUBLE  ")},
            {QStringLiteral("currency"), QStringLiteral(" CURRENCY  ")}, {QStringLiteral("long"), QStringLiteral(" LONG  ")},
            {QStringLiteral("memo"), QStringLiteral(" Memo  ")}};
        QString frammento = frammenti.value(w);
        if (w == QStringLiteral("testo")) frammento = QStringLiteral(" TEXT(%1) ").arg(dimensione);
        if (w == QStringLiteral("carattere")) frammento = QStringLiteral(" CHAR(%1) ").arg(dimensione);
        // An unknown type word leaves the statement empty, which the engine refuses.
        const QString sql = frammento.isEmpty() ? QString()
                                                : QStringLiteral("ALTER TABLE ") + tabella + QStringLiteral(" ADD COLUMN ") + campo + frammento +
                                                      (ammetteNull ? QStringLiteral("NULL") : QStringLiteral("NOT NULL"));
        eseguiTollerando(db, sql);
        if (w == QStringLiteral("testo") || w == QStringLiteral("carattere") || w == QStringLiteral("memo"))
            Conversioni::ConsentiLunghezzaZero(db.shared_from_this(), tabella, campo);
        return true;
    }
    if (O == QStringLiteral("DC")) {
        eseguiTollerando(db, QStringLiteral("ALTER TABLE ") + tabella + QStringLiteral(" DROP COLUMN ") + campo);
        return true;
    }
    if (O == QStringLiteral("MC")) {
        if (w == QStringLiteral("testo") || w == QStringLiteral("carattere"))
            Conversioni::ConvertiCampo(db.shared_from_this(), tabella, campo, tipo, static_cast<short>(dimensione));
        return true;
    }
    if (O == QStringLiteral("AT")) {
        const QString W = tipo.toUpper();
        QString tipoChiave;
        if (W == QStringLiteral("INTERO")) tipoChiave = QStringLiteral("INTEGER");
        else if (W == QStringLiteral("TESTO")) tipoChiave = QStringLiteral("TEXT(%1)").arg(dimensione);
        else if (W == QStringLiteral("CARATTERE")) tipoChiave = QStringLiteral("CHAR(%1)").arg(dimensione);
        else if (W == QStringLiteral("DATA")) tipoChiave = QStringLiteral("DATE");
        else if (W == QStringLiteral("DOUBLE")) tipoChiave = QStringLiteral("DOUBLE");
        else if (W == QStringLiteral("LONG")) tipoChiave = QStringLiteral("LONG");
        eseguiTollerando(db, QStringLiteral("CREATE TABLE [") + tabella + QStringLiteral("] (") + campo + QLatin1Char(' ') + tipoChiave +
                                 QStringLiteral(" CONSTRAINT primaryKey PRIMARY KEY);"));
        return true;
    }
    if (O == QStringLiteral("DT")) {
        eseguiTollerando(db, QStringLiteral("DROP TABLE [") + tabella + QStringLiteral("];"));
        return true;
    }
    return false;
}

bool ModificaStrutturaTabelle(Rinvio* rinvio) {
    Globali& g = globali();
    dao::DatabasePtr aggiornamento = AggiornamentoBaseDati::apriDatabaseAggiornamento();
    auto righe = aggiornamento->openRecordset(QStringLiteral("SELECT * FROM Tabella_AddDelColonna ORDER BY Nome_Tab, Ordine_Esecuzione"),
                                              dao::dbOpenSnapshot);
    dao::DatabasePtr archivio;
    for (; !righe->eof(); righe->moveNext()) {
        const QString tabella = righe->value(QStringLiteral("Nome_Tab")).toText();
        const QString percorso = commonDB::LeggiPercorsoTabellaCollegata(g.dbZelvo, tabella);
        dao::Database* destinazione = g.dbZelvo.get();
        if (!percorso.isEmpty()) {
            if (archivio && archivio->isOpen() && !rinvio) archivio->close();
            archivio.reset();
            // Only the two archives are known: a table attached from anywhere else cannot be changed.
            if (!percorso.contains(QStringLiteral("dbAnagrafiche"), Qt::CaseInsensitive) &&
                !percorso.contains(QStringLiteral("dbLKP.mdb"), Qt::CaseInsensitive))
                return false;
            archivio = dao::openDatabase(percorso, false, false, ConnessioneBaseDati::connessione());
            if (rinvio) rinvio->aperti.push_back(archivio);
            destinazione = archivio.get();
        }
        const bool ok = EseguiModificaColonna(*destinazione, tabella, righe->value(QStringLiteral("Nome_Campo")).toText(),
                                              righe->value(QStringLiteral("Tipo")).toText().toLower(),
                                              righe->value(QStringLiteral("dimens")).toInteger(),
                                              righe->value(QStringLiteral("vuoto")).toBool(),
                                              righe->value(QStringLiteral("operaz")).toText().toLower());
        if (!ok) return false;
    }
    return true;
}

}  // namespace ModificheStruttura
