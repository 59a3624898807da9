#include "desktop/shell/Archivi.h"

#include "core/common/Globali.h"
#include "core/data/Transazione.h"
#include "core/data/commonDB.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "core/common/IgnoraErrori.h"
#include "core/common/commonFile.h"
#include "desktop/shell/TrasferimentoTabelle.h"
#include "platform/ui/MsgBox.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <map>

Q_LOGGING_CATEGORY(logArchivi, "zelvo.archivi")

namespace Archivi {

namespace {

const QString CR = QStringLiteral("\r");
const QString kLocale = QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0");
const QString kSeparazioneAnnullata = QStringLiteral("Separazione degli archivi annullata!");
const QString kBackup = QStringLiteral("_BCK");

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

bool archivioNascostaODiSistema(int attributi) {
    return (attributi & dao::dbSystemObject) == dao::dbSystemObject || (attributi & dao::dbHiddenObject);
}

// The tables of a database that are neither system nor hidden tables.
QStringList tabelleUtente(dao::Database& db) {
    QStringList nomi;
    dao::TableDefs& t = db.tableDefs();
    for (int i = 0; i < t.count(); ++i)
        if (!archivioNascostaODiSistema(t[i]->attributes())) nomi << t[i]->name();
    return nomi;
}

QString fileLocale(const QString& percorso) { return QFileInfo(win::resolvePath(percorso)).absoluteFilePath(); }

// True when db reaches tabella through a link to the file.
bool collegataA(dao::Database& db, const QString& tabella, const QString& file) {
    const QString percorso = commonDB::LeggiPercorsoTabellaCollegata(db.shared_from_this(), tabella);
    return !percorso.isEmpty() && fileLocale(percorso) == file;
}

long righeDi(dao::Database& db, const QString& tabella) {
    auto rs = db.openRecordset(QStringLiteral("SELECT Count(*) FROM [") + tabella + QLatin1Char(']'), dao::dbOpenSnapshot);
    return rs->fields(0).value().toLong();
}

// One archive of a split: where it goes, whether it was there, what moves.
struct SeparazioneArchivio {
    const Archivio* archivio = nullptr;
    QString percorso;  // as the program writes it
    QString file;      // on this machine
    bool esisteva = false;
    bool creato = false;
    std::map<QString, long> tabelle;  // the tables that move, with the main database's rows
};

// A file there already is reused only when it opens and every table of it
// reads whole; the text of the failure otherwise.
QString verificaEsistente(const SeparazioneArchivio& s) {
    dao::WorkspacePtr ws = dao::dbEngine().createWorkspace(QStringLiteral("verificaArchivio"));
    QString errore;
    try {
        dao::DatabasePtr a = ws->openDatabase(s.file, false, true, ConnessioneBaseDati::connessione());
        for (const QString& T : tabelleUtente(*a)) righeDi(*a, T);
        a->close();
    } catch (const vb::Errore& e) {
        errore = QStringLiteral("L'archivio esistente ") + s.percorso + QStringLiteral(" non può essere riutilizzato:") + CR + e.description();
    }
    ws->close();
    return errore;
}

// Copies the moving tables into the archive, in one transaction of ws: a
// namesake the archive holds is replaced, as the main database's table is the
// one in use. Nothing of the main database changes here.
QString copiaInArchivio(dao::Database& db, SeparazioneArchivio& s, dao::Workspace& ws) {
    dao::DatabasePtr archivio;
    try {
        if (s.esisteva) {
            archivio = ws.openDatabase(s.file, false, false, ConnessioneBaseDati::connessione());
        } else {
            archivio = ws.createDatabase(s.file, kLocale + ConnessioneBaseDati::connessione());
            s.creato = true;
        }
    } catch (const vb::Errore& e) {
        return e.description();
    }
    QString errore;
    try {
        dati::Transazione transazione(ws.shared_from_this());
        for (const auto& [T, righe] : s.tabelle) {
            if (TrasferimentoTabelle::HaTabella(*archivio, T)) archivio->execute(QStringLiteral("DROP TABLE [") + T + QLatin1Char(']'));
            TrasferimentoTabelle::CopiaTabella(db, *archivio, T, ws);
        }
        ignoraErrori([&] {
            archivio->execute(QStringLiteral("CREATE TABLE ") + s.archivio->tabellaVersione +
                              QStringLiteral("(ID LONG CONSTRAINT primaryKey PRIMARY KEY, Descrizione CHAR(50));"));
        });
        ignoraErrori([&] {
            archivio->execute(QStringLiteral("INSERT INTO ") + s.archivio->tabellaVersione +
                              QStringLiteral(" (ID, Descrizione) VALUES (1, 'Attività di separazione archivi')"));
        });
        transazione.conferma();
    } catch (const vb::Errore& e) {
        errore = e.description();
    }
    if (archivio->isOpen()) archivio->close();
    return errore;
}

// The archive as a connection of its own sees it once committed: every moved
// table with the main database's rows. The handle is the one the links come from.
QString verificaCopia(const SeparazioneArchivio& s, dao::DatabasePtr& visto) {
    try {
        visto = dao::openDatabase(s.file, false, false, ConnessioneBaseDati::connessione());
        for (const auto& [T, righe] : s.tabelle)
            if (!TrasferimentoTabelle::HaTabella(*visto, T) || righeDi(*visto, T) != righe)
                return QStringLiteral("La tabella ") + T + QStringLiteral(" non è stata copiata per intero nell'archivio ") + s.percorso +
                       QStringLiteral(".");
    } catch (const vb::Errore& e) {
        return e.description();
    }
    return QString();
}

// Links the moved tables and the version table; each local table becomes its
// backup. A failure puts back the local tables that lost their name.
QString collegaArchivio(dao::Database& db, const SeparazioneArchivio& s, const dao::DatabasePtr& visto) {
    QStringList nomi{s.archivio->tabellaVersione};
    for (const auto& [T, righe] : s.tabelle) nomi << T;
    try {
        for (const QString& T : nomi) commonDB::CollegaTabelle(db.shared_from_this(), visto, T);
        return QString();
    } catch (const vb::Errore& e) {
        for (const auto& voce : s.tabelle) {
            const QString& T = voce.first;
            const QString copia = (T + kBackup).toUpper();
            ignoraErrori([&] {
                if (!TrasferimentoTabelle::HaTabella(db, T) && TrasferimentoTabelle::HaTabella(db, copia)) db.tableDefs()[copia]->setName(T);
            });
        }
        return e.description();
    }
}

// Copies one archive's tables back into m through ws. Only the tables m
// reaches through a link to this archive come back (their backups go first);
// a table m holds of its own is the one in use and stays. False when a
// table could not be copied.
bool riunisciArchivio(dao::Database& m, const QString& percorso, dao::Workspace& ws, const Archivio& a) {
    const QString file = fileLocale(percorso);
    dao::DatabasePtr archivio = ws.openDatabase(file, false, false, ConnessioneBaseDati::connessione());
    bool copiate = true;
    for (const QString& T : tabelleUtente(*archivio)) {
        const bool collegata = collegataA(m, T, file);
        if (!collegata && TrasferimentoTabelle::HaTabella(m, T)) continue;
        if (collegata) ignoraErrori([&] { m.execute(QStringLiteral("DROP TABLE [") + T + QLatin1Char(']')); });
        if (!T.startsWith(a.prefisso)) continue;
        // The backup holds index names the table brings back.
        ignoraErrori([&] { m.execute(QStringLiteral("DROP TABLE [") + T + kBackup + QLatin1Char(']')); });
        copiate &= ignoraErrori([&] { TrasferimentoTabelle::CopiaTabella(*archivio, m, T, ws); });
    }
    archivio->close();
    return copiate;
}

// The archive's path from the link of its version table; "" (after the
// message) when the link does not name one.
QString percorsoDaCollegamento(dao::Database& m, const Archivio& a, const QString& testoPercorsoIgnoto) {
    QString connessione;
    ignoraErrori([&] { connessione = m.tableDefs()[a.tabellaVersione]->connect(); });
    const int p = connessione.indexOf(QStringLiteral("DATABASE"), 0, Qt::CaseInsensitive);
    if (p < 0) {
        ui::msgBox(testoPercorsoIgnoto + CR + CR + QStringLiteral("Operazione annullata!"),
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
            ui::msgBox(kSeparazioneAnnullata, ui::vbExclamation, QStringLiteral("Separazione archivi"));
            return false;
        }
    }
    const QString cartella = commonFile::fileInfoPath(win::windowsPath(db.name()));
    SeparazioneArchivio archivi[2];
    archivi[0].archivio = &kAnagrafiche;
    archivi[0].percorso = singoleBarre(cartella + QStringLiteral("\\dbAnagrafiche.daf"));
    archivi[1].archivio = &kLookup;
    archivi[1].percorso = singoleBarre(cartella + QStringLiteral("\\dbLKP.mdb"));

    // Before anything changes: a new archive needs its folder, one there
    // already must read whole.
    for (SeparazioneArchivio& s : archivi) {
        s.file = fileLocale(s.percorso);
        s.esisteva = win::fileExists(s.percorso);
        if (!s.esisteva) {
            if (!win::folderExists(s.percorso.left(s.percorso.lastIndexOf(QLatin1Char('\\')) + 1))) {
                ui::msgBox(s.archivio->testoCartellaMancante, ui::vbCritical, s.archivio->titoloCartellaMancante);
                ui::msgBox(kSeparazioneAnnullata, ui::vbExclamation);
                return false;
            }
        } else if (const QString errore = verificaEsistente(s); !errore.isEmpty()) {
            ui::msgBox(errore + CR + kSeparazioneAnnullata, ui::vbExclamation);
            return false;
        }
        // What moves: the archive's tables the main database holds of its own
        // or reaches elsewhere, not those already linked to this archive.
        for (const QString& T : tabelleUtente(db))
            if (T.startsWith(s.archivio->prefisso) && !T.endsWith(kBackup) && !collegataA(db, T, s.file)) s.tabelle[T] = righeDi(db, T);
    }

    g.percorsoDBAnagrafiche = archivi[0].percorso;
    commonDB::ScriviValoreINI(Configurazione::kSezionePercorsi, QStringLiteral("PATH_DB_ANAGRAFICHE"), archivi[0].percorso, g.fileINI);
    commonDB::CopiaFile(db.name(), singoleBarre(cartella + QStringLiteral("\\Zelvo_copiaDB.mdb")), true);

    // The copies are committed and seen through a connection of their own
    // before the main database renames or links anything.
    QString errore;
    dao::WorkspacePtr ws = dao::dbEngine().createWorkspace(QStringLiteral("myWorkspace"), QStringLiteral("admin"), QString());
    for (SeparazioneArchivio& s : archivi)
        if (errore.isEmpty()) errore = copiaInArchivio(db, s, *ws);
    ws->close();
    dao::DatabasePtr visti[2];
    for (int i = 0; i < 2 && errore.isEmpty(); ++i) errore = verificaCopia(archivi[i], visti[i]);
    if (!errore.isEmpty()) {
        for (dao::DatabasePtr& v : visti)
            if (v && v->isOpen()) v->close();
        for (const SeparazioneArchivio& s : archivi)
            if (s.creato) {
                QFile::remove(s.file);
                QFile::remove(s.file + QStringLiteral("-journal"));
            }
        ui::msgBox(errore + CR + kSeparazioneAnnullata, ui::vbExclamation);
        return false;
    }
    for (int i = 0; i < 2 && errore.isEmpty(); ++i) errore = collegaArchivio(db, archivi[i], visti[i]);
    for (dao::DatabasePtr& v : visti)
        if (v && v->isOpen()) v->close();
    if (!errore.isEmpty()) {
        ui::msgBox(errore + CR + kSeparazioneAnnullata, ui::vbExclamation);
        return false;
    }
    ui::msgBox(QStringLiteral("Separazione degli archivi effettuata con successo!"), ui::vbInformation);
    return true;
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
    const QString percorsoAnagrafiche = percorsoDaCollegamento(*m, kAnagrafiche, QStringLiteral("Impossibile individuare il percorso dell'archivio delle anagrafiche."));
    if (percorsoAnagrafiche.isEmpty()) {
        chiudi();
        return false;
    }
    const QString percorsoLookup = percorsoDaCollegamento(
        *m, kLookup, QStringLiteral("Impossibile individuare il percorso dell'archivio delle tabelle di consultazione."));
    if (percorsoLookup.isEmpty()) {
        chiudi();
        return false;
    }
    // A missing archive is told before the transaction begins.
    for (const auto& [percorso, a] : {std::pair{percorsoAnagrafiche, &kAnagrafiche}, std::pair{percorsoLookup, &kLookup}}) {
        if (!win::fileExists(percorso)) {
            ui::msgBox(a->testoArchivioMancante, ui::vbCritical);
            chiudi();
            ui::msgBox(QStringLiteral("Ricongiunzione  degli archivi annullata!"), ui::vbExclamation);
            return false;
        }
    }
    bool fatto = false;
    {
        // The boxes come after the transaction has ended.
        dati::Transazione transazione(ws);
        try {
            fatto = riunisciArchivio(*m, percorsoAnagrafiche, *ws, kAnagrafiche) && riunisciArchivio(*m, percorsoLookup, *ws, kLookup);
        } catch (const vb::Errore&) {
            fatto = false;
        }
        if (fatto)
            transazione.conferma();
        else
            transazione.annulla();
    }
    if (fatto) {
        chiudi();
        win::kill(percorsoAnagrafiche);
        win::kill(percorsoLookup);
        ui::msgBox(QStringLiteral("Ricongiunzione degli archivi effettuata con successo!"), ui::vbInformation);
    } else {
        chiudi();
        ui::msgBox(QStringLiteral("Ricongiunzione  degli archivi annullata!"), ui::vbExclamation);
    }
    return fatto;
}

QString RecuperaSeparazione(dao::Database& db) {
    QStringList ripristinate;
    for (const QString& T : tabelleUtente(db)) {
        const QString maiuscolo = T.toUpper();
        if (!maiuscolo.endsWith(kBackup)) continue;
        const QString nome = maiuscolo.chopped(kBackup.size());
        if (!nome.startsWith(kAnagrafiche.prefisso) && !nome.startsWith(kLookup.prefisso)) continue;
        if (db.tableDefs()[T]->attributes() & dao::dbAttachedTable) continue;
        if (TrasferimentoTabelle::HaTabella(db, nome)) continue;
        if (ignoraErrori([&] { db.tableDefs()[T]->setName(nome); })) ripristinate << nome;
    }
    if (ripristinate.isEmpty()) return QString();
    const QString riga = QStringLiteral("Separazione degli archivi interrotta: ripristinate dalla copia _BCK le tabelle ") +
                         ripristinate.join(QStringLiteral(", ")) + QStringLiteral(".");
    qCWarning(logArchivi).noquote() << riga;
    return riga;
}

}  // namespace Archivi
