// commonDB: tables attached from the archive files and where they point.

#include "core/data/commonDB.h"

#include "core/data/Interni.h"

#include "platform/ui/MsgBox.h"

namespace commonDB {

namespace {

// DAO error numbers. 3265 is raised when a collection has no item of the requested name, the other
// two when an append meets a name already taken.
constexpr long kElementoNonTrovato = 3265;
constexpr long kTabellaEsistente = 3010;
constexpr long kOggettoEsistente = 3012;

bool nascostaODiSistema(int attributi) {
    return (attributi & dao::dbSystemObject) != 0 || (attributi & dao::dbHiddenObject) != 0;
}

}  // namespace

// Returns false only for a missing handle; a name that clashes is shown to the user and the walk
// goes on with the next one. An empty nomeTabella attaches every visible table.
bool CollegaTabelle(const dao::DatabasePtr& destinazione, const dao::DatabasePtr& origine, const QString& nomeTabella) {
    if (!destinazione || !origine) return false;
    dao::Database& dest = *destinazione;
    const QString connessione = QStringLiteral(";DATABASE=") + origine->name();

    // The source's names first: the walk changes the destination, not the source.
    QStringList nomi;
    for (int i = 0; i < origine->tableDefs().count(); ++i) {
        auto td = origine->tableDefs()[i];
        if (nascostaODiSistema(td->attributes())) continue;
        if (!nomeTabella.isEmpty() && td->name() != nomeTabella) continue;
        nomi << td->name();
    }

    for (const QString& nome : nomi) {
        auto nuova = dest.createTableDef(nome, 0, QString(), connessione);

        bool esiste = true;
        QString connessioneEsistente;
        try {
            // A local table has an empty connect string and an attached one names its file, so
            // this one read tells apart the three cases handled below.
            connessioneEsistente = dest.tableDefs()[nome]->connect();
        } catch (const vb::Errore& e) {
            if (e.number() == kElementoNonTrovato) esiste = false;
        }
        if (connessioneEsistente.contains(connessione, Qt::CaseInsensitive)) continue;

        if (esiste && !connessioneEsistente.isEmpty()) {
            // The name is attached to another archive: dropping it removes the link, not the rows
            // in that archive.
            dest.execute(QStringLiteral("DROP table ") + dati::nome(nome));
        } else if (esiste) {
            // A local table holds its own rows, so it is renamed rather than dropped: Clienti
            // becomes CLIENTI_BCK. An earlier backup is never overwritten; the table then keeps
            // its name and the append reports the clash.
            QString copia = (nome + QStringLiteral("_BCK")).toUpper();
            if (!EsisteTabella(destinazione, copia)) dest.tableDefs()[nome]->setName(copia);
        }

        nuova->setSourceTableName(nome);
        try {
            dest.tableDefs().append(nuova);
        } catch (const vb::Errore& e) {
            if (e.number() != kTabellaEsistente && e.number() != kOggettoEsistente) throw;
            ui::msgBox(QStringLiteral("Tabella ") + nome + QStringLiteral(" già esistente"));
        }
    }
    return true;
}

// Rewrites the caller's string in upper case, even when db is null. System and hidden tables count
// as absent.
bool EsisteTabella(const dao::DatabasePtr& db, QString& nomeTabella) {
    nomeTabella = nomeTabella.toUpper();
    if (!db) return false;
    dao::TableDefs& tabelle = db->tableDefs();
    for (int i = 0; i < tabelle.count(); ++i) {
        auto td = tabelle[i];
        if (!nascostaODiSistema(td->attributes()) && td->name().toUpper() == nomeTabella) return true;
    }
    return false;
}

QString LeggiPercorsoTabellaCollegata(const dao::DatabasePtr& db, const QString& nomeTabella) {
    if (!db) return QString();
    QString percorso;
    dao::TableDefs& tabelle = db->tableDefs();
    for (int i = 0; i < tabelle.count(); ++i) {
        auto td = tabelle[i];
        if (td->name() != nomeTabella) continue;
        const QString connessione = td->connect();
        const int at = connessione.indexOf(QLatin1String("DATABASE"), 0, Qt::CaseInsensitive);
        // Skips the eight letters and the equals sign: in ";DATABASE=C:\a.mdb" the word is at 1,
        // so the path starts at 10.
        percorso = at < 0 ? connessione : connessione.mid(at + 9);
    }
    return percorso;
}

QString LeggiPercorsoArchivioAnagrafiche(const dao::DatabasePtr& db) {
    return LeggiPercorsoTabellaCollegata(db, QStringLiteral("ANAGRAFICA_IMPRESE"));
}

}  // namespace commonDB
