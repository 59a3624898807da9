#include "desktop/shell/Archivi.h"

#include "desktop/common/Globali.h"
#include "desktop/data/commonDB.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/IgnoraErrori.h"
#include "desktop/common/commonFile.h"
#include "desktop/shell/TrasferimentoTabelle.h"
#include "platform/ui/MsgBox.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QFile>

namespace Archivi {

namespace {

const QString CR = QStringLiteral("\r");
const QString kLocale = QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0");

// What tells the two archives apart.
struct Archivio {
    QString prefisso;
    QString tabellaVersione;
    QString titoloCartellaMancante;
    QString testoCartellaMancante;
    QString testoArchivioMancante;
};

const Archivio kAnagrafiche{QStringLiteral("ANAGRAFICA_"), QStringLiteral("versioneAnagrafiche"),
                            QStringLiteral("Separazione archivio anagrafiche"),
                            QStringLiteral("Cartella per il db Anagrafiche non esistente"),
                            QStringLiteral("Percorso DB Anagrafiche non esistente")};
const Archivio kLookup{QStringLiteral("TABELLA_"), QStringLiteral("versioneLKP"),
                       QStringLiteral("Separazione archivio Tabelle di look up"),
                       QStringLiteral("Cartella per il db LookUp non esistente"),
                       QStringLiteral("Percorso DB tabelle di consultazione non esistente")};

QString singoleBarre(QString percorso) {
    while (percorso.contains(QStringLiteral("\\\\"))) percorso.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return percorso;
}

bool presente(dao::Database& db, const QString& tabellaVersione) {
    return ignoraErrori([&] {
        db.openRecordset(QStringLiteral("SELECT * FROM ") + tabellaVersione + QStringLiteral(" ORDER BY ID DESC"), dao::dbOpenSnapshot)
            ->close();
    });
}

// The tables of a database that are neither system nor hidden tables.
QStringList tabelleUtente(dao::Database& db) {
    QStringList nomi;
    dao::TableDefs& t = db.tableDefs();
    for (int i = 0; i < t.count(); ++i) {
        const int a = t[i]->attributes();
        if ((a & dao::dbSystemObject) == dao::dbSystemObject || (a & dao::dbHiddenObject)) continue;
        nomi << t[i]->name();
    }
    return nomi;
}

// Opens (or creates) one archive and copies its tables of db into it.
bool separaArchivio(dao::Database& db, dao::DatabasePtr& archivio, const QString& percorso, dao::Workspace& ws, const Archivio& a) {
    dao::Workspace* spazio = &ws;
    if (win::fileExists(percorso)) {
        archivio = ws.openDatabase(win::resolvePath(percorso), false, false, ConnessioneBaseDati::connessione());
    } else {
        const QString cartella = percorso.left(percorso.lastIndexOf(QLatin1Char('\\')) + 1);
        if (!win::folderExists(cartella)) {
            ui::msgBox(a.testoCartellaMancante, ui::vbCritical, a.titoloCartellaMancante);
            return false;
        }
        archivio = dao::createDatabase(win::resolvePath(percorso), kLocale + ConnessioneBaseDati::connessione());
        spazio = dao::dbEngine().workspace(0).get();
    }
    for (const QString& T : tabelleUtente(db))
        if (T.startsWith(a.prefisso) && !T.endsWith(QStringLiteral("_BCK")))
            ignoraErrori([&] { TrasferimentoTabelle::CopiaTabella(db, *archivio, T, *spazio); });
    ignoraErrori([&] {
        archivio->execute(QStringLiteral("CREATE TABLE ") + a.tabellaVersione +
                          QStringLiteral("(ID LONG CONSTRAINT primaryKey PRIMARY KEY, Descrizione CHAR(50));"));
    });
    ignoraErrori([&] {
        archivio->execute(QStringLiteral("INSERT INTO ") + a.tabellaVersione +
                          QStringLiteral(" (ID, Descrizione) VALUES (1, 'Attività di separazione archivi')"));
    });
    return true;
}

// Copies one archive's tables back into m; false when the archive is
// missing or a table of it could not be copied.
bool riunisciArchivio(dao::Database& m, const QString& percorso, dao::Workspace& ws, const Archivio& a) {
    if (!win::fileExists(percorso)) {
        ui::msgBox(a.testoArchivioMancante, ui::vbCritical);
        return false;
    }
    dao::DatabasePtr archivio = ws.openDatabase(win::resolvePath(percorso), false, false, ConnessioneBaseDati::connessione());
    bool copiate = true;
    for (const QString& T : tabelleUtente(*archivio)) {
        ignoraErrori([&] { m.execute(QStringLiteral("DROP TABLE [") + T + QLatin1Char(']')); });
        if (!T.startsWith(a.prefisso)) continue;
        copiate &= ignoraErrori([&] { TrasferimentoTabelle::CopiaTabella(*archivio, m, T, ws); });
        ignoraErrori([&] { m.execute(QStringLiteral("DROP TABLE [") + T + QStringLiteral("_BCK]")); });
    }
    return copiate;
}

// The archive's path from the link of its version table; "" (after the
// message) when the link does not name one.
QString percorsoDaCollegamento(dao::Database& m, const Archivio& a, const QString& cosa) {
    QString connessione;
    ignoraErrori([&] { connessione = m.tableDefs()[a.tabellaVersione]->connect(); });
    const int p = connessione.indexOf(QStringLiteral("DATABASE"), 0, Qt::CaseInsensitive);
    if (p < 0) {
        ui::msgBox(QStringLiteral("Impossibile individuare il percorso dell'archivio ") + cosa + QStringLiteral(".") + CR + CR +
                       QStringLiteral("Operazione annullata!"),
                   ui::vbCritical, QStringLiteral("Riunione archivi"));
        return QString();
    }
    const int uguale = connessione.indexOf(QStringLiteral("DATABASE="), 0, Qt::CaseInsensitive);
    return singoleBarre(uguale < 0 ? QString() : connessione.mid(uguale + 9));
}

}  // namespace

bool SeparaArchivi(dao::Database& db) {
    Globali& g = globali();
    if (presente(db, kAnagrafiche.tabellaVersione) && presente(db, kLookup.tabellaVersione)) {
        const int risposta = ui::msgBox(QStringLiteral("Attenzione!") + CR + QStringLiteral("Gli archivi risultano già separati.") + CR +
                                            QStringLiteral("Si vuole procedere comunque?"),
                                        ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2,
                                        QStringLiteral("Richiesta la separazione degli archivi"));
        if (risposta != ui::vbYes) {
            ui::msgBox(QStringLiteral("Separazione degli archivi annullata!"), ui::vbExclamation, QStringLiteral("Separazione archivi"));
            return false;
        }
    }
    const QString cartella = commonFile::fileInfoPath(win::windowsPath(db.name()));
    const QString percorsoAnagrafiche = singoleBarre(cartella + QStringLiteral("\\dbAnagrafiche.daf"));
    const QString percorsoLookup = singoleBarre(cartella + QStringLiteral("\\dbLKP.mdb"));
    g.percorsoDBAnagrafiche = percorsoAnagrafiche;
    commonDB::ScriviValoreINI(Configurazione::kSezionePercorsi, QStringLiteral("PATH_DB_ANAGRAFICHE"), percorsoAnagrafiche, g.fileINI);
    commonDB::CopiaFile(db.name(), singoleBarre(cartella + QStringLiteral("\\Zelvo_copiaDB.mdb")), true);

    dao::WorkspacePtr ws = dao::dbEngine().createWorkspace(QStringLiteral("myWorkspace"), QStringLiteral("admin"), QString());
    ws->beginTrans();
    dao::DatabasePtr anagrafiche, lookup;
    const bool fatto = separaArchivio(db, anagrafiche, percorsoAnagrafiche, *ws, kAnagrafiche) &&
                       commonDB::CollegaTabelle(db.shared_from_this(), anagrafiche, QString()) &&
                       separaArchivio(db, lookup, percorsoLookup, *ws, kLookup) && commonDB::CollegaTabelle(db.shared_from_this(), lookup, QString());
    if (fatto) {
        ws->commitTrans();
        ui::msgBox(QStringLiteral("Separazione degli archivi effettuata con successo!"), ui::vbInformation);
    } else {
        ws->rollback();
        ui::msgBox(QStringLiteral("Separazione degli archivi annullata!"), ui::vbExclamation);
    }
    for (dao::DatabasePtr* a : {&anagrafiche, &lookup})
        if (*a && (*a)->isOpen()) (*a)->close();
    ws->close();
    return fatto;
}

bool RiunisciArchivi() {
    Globali& g = globali();
    dao::WorkspacePtr ws;
    dao::DatabasePtr m;
    bool anagrafiche = false, lookup = false;
    ignoraErrori([&] {
        ws = dao::dbEngine().createWorkspace(QStringLiteral("myWorkspace"), QStringLiteral("admin"), QString());
        m = ws->openDatabase(g.dbZelvo->name(), false, false, ConnessioneBaseDati::connessione());
        anagrafiche = presente(*m, kAnagrafiche.tabellaVersione);
        lookup = presente(*m, kLookup.tabellaVersione);
    });
    auto chiudi = [&] {
        if (m && m->isOpen()) m->close();
        if (ws) ws->close();
    };
    if (!anagrafiche && !lookup) {
        ui::msgBox(QStringLiteral("Attenzione!") + CR + QStringLiteral("Gli archivi non risultano separati.") + CR +
                       QStringLiteral("Ricongiungimento archivi inutile"),
                   ui::vbExclamation, QStringLiteral("Richiesta il ricongiungimento degli archivi"));
        chiudi();
        return false;
    }
    const QString percorsoAnagrafiche = percorsoDaCollegamento(*m, kAnagrafiche, QStringLiteral("delle anagrafiche"));
    if (percorsoAnagrafiche.isEmpty()) {
        chiudi();
        return false;
    }
    const QString percorsoLookup = percorsoDaCollegamento(*m, kLookup, QStringLiteral("delle tabelle di consultazione"));
    if (percorsoLookup.isEmpty()) {
        chiudi();
        return false;
    }
    ws->beginTrans();
    const bool fatto = riunisciArchivio(*m, percorsoAnagrafiche, *ws, kAnagrafiche) && riunisciArchivio(*m, percorsoLookup, *ws, kLookup);
    if (fatto) {
        ws->commitTrans();
        chiudi();
        win::kill(percorsoAnagrafiche);
        win::kill(percorsoLookup);
        ui::msgBox(QStringLiteral("Ricongiunzione degli archivi effettuata con successo!"), ui::vbInformation);
    } else {
        ws->rollback();
        chiudi();
        ui::msgBox(QStringLiteral("Ricongiunzione  degli archivi annullata!"), ui::vbExclamation);
    }
    return fatto;
}

}  // namespace Archivi
