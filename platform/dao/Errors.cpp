/*
 * Turns a failure reported by SQLite into a vb::Errore that bears an engine number and its Italian
 * text. A failing call reaches raiseSqlite, which has mapSqlite choose the number from the result
 * code first and the words of the message after, and then tells the connection about the error
 * before letting it go on to the caller. The texts come from one table, built at its first use and
 * filled with the arguments by descrizione; raise joins the two steps and throws. Since mapSqlite
 * reads the last message kept by the connection, it has to run before another call on that
 * connection replaces it.
 */
#include "platform/dao/Errors.h"

#include "platform/dao/Dao.h"

#include "platform/dao/JetSql.h"
#include "platform/dao/Sqlite.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <unistd.h>

namespace dao::detail {

namespace {

const QHash<long, QString>& testi() {
    // Built once, at the first call, and shared from then on. Handing out the same object each
    // time is what lets descrizione compare an iterator from one call with the end taken from
    // another.
    static const QHash<long, QString> t = {
        {jet::ErroreMotore, QStringLiteral("Errore del motore di database: |1")},
        {jet::ArgomentoNonValido, QStringLiteral("Argomento non valido.")},
        {jet::TabellaEsistente, QStringLiteral("La tabella '|1' esiste già.")},
        {jet::OggettoNonTrovato,
         QStringLiteral("Impossibile trovare l'oggetto '|1'. Verificare che l'oggetto esista e che il nome e il "
                        "percorso siano digitati correttamente.")},
        {jet::OggettoEsistente, QStringLiteral("L'oggetto '|1' esiste già.")},
        {jet::UpdateSenzaEdit, QStringLiteral("Update o CancelUpdate senza AddNew o Edit.")},
        {jet::NessunRecordCorrente, QStringLiteral("Nessun record corrente.")},
        {jet::ValoriDuplicati,
         QStringLiteral("Le modifiche richieste alla tabella non sono state apportate perché creerebbero valori "
                        "duplicati nell'indice, nella chiave primaria o nella relazione. Modificare i dati nel campo "
                        "o nei campi che contengono dati duplicati, rimuovere l'indice oppure ridefinirlo in modo da "
                        "consentire voci duplicate e riprovare.")},
        {jet::FileNonTrovato, QStringLiteral("Impossibile trovare il file '|1'.")},
        {jet::SpazioDisco, QStringLiteral("Spazio su disco insufficiente.")},
        {jet::SolaLettura, QStringLiteral("Impossibile aggiornare. Il database o l'oggetto è di sola lettura.")},
        {jet::PasswordNonValida, QStringLiteral("Password non valida.")},
        {jet::Autorizzazioni,
         QStringLiteral("Non si dispone delle autorizzazioni necessarie per utilizzare l'oggetto '|1'. Rivolgersi "
                        "all'amministratore di sistema o alla persona che ha creato l'oggetto per ottenere le "
                        "autorizzazioni necessarie.")},
        {jet::TransazioneNonIniziata,
         QStringLiteral("Si è tentato di eseguire il commit o il rollback di una transazione senza averla prima "
                        "iniziata.")},
        {jet::ErroreDisco, QStringLiteral("Errore del disco o della rete.")},
        {jet::RisorseEsaurite, QStringLiteral("Risorse di sistema esaurite.")},
        {jet::Annullata, QStringLiteral("Operazione annullata dall'utente.")},
        {jet::PercorsoNonValido,
         QStringLiteral("'|1' non è un percorso valido. Verificare che il nome del percorso sia digitato "
                        "correttamente e di essere connessi al server in cui si trova il file.")},
        {jet::FileInUso, QStringLiteral("Impossibile utilizzare '|1'; file già in uso.")},
        {jet::DatabaseDanneggiato,
         QStringLiteral("Impossibile aprire il database '|1'. Potrebbe non essere un database riconosciuto "
                        "dall'applicazione oppure il file potrebbe essere danneggiato.")},
        {jet::FileNonApribile,
         QStringLiteral("Impossibile aprire il file '|1'. Il file potrebbe essere utilizzato esclusivamente da un "
                        "altro utente oppure è necessaria l'autorizzazione per visualizzarne i dati.")},
        {jet::ParametriInsufficienti, QStringLiteral("Parametri insufficienti. Previsto |1.")},
        {jet::QuerySelezione, QStringLiteral("Impossibile eseguire una query di selezione.")},
        {jet::NomeNonRiconosciuto,
         QStringLiteral("Il motore di database non riconosce '|1' come nome di campo o espressione valida.")},
        {jet::SintassiQuery, QStringLiteral("Errore di sintassi (operatore mancante) nell'espressione della query '|1'.")},
        {jet::SintassiEspressione, QStringLiteral("Errore di sintassi (operatore mancante) nell'espressione.")},
        {jet::TabellaNonTrovata,
         QStringLiteral("Il motore di database non trova la tabella o la query di input '|1'. Verificare che esista "
                        "e che il nome sia digitato correttamente.")},
        {jet::FunzioneNonDefinita, QStringLiteral("Funzione '|1' non definita nell'espressione.")},
        {jet::CampoInsertSconosciuto,
         QStringLiteral("L'istruzione INSERT INTO contiene il seguente nome di campo sconosciuto: '|1'. Verificare "
                        "di aver digitato correttamente il nome e riprovare.")},
        {jet::IstruzioneNonValida,
         QStringLiteral("Istruzione SQL non valida. Prevista 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT' o 'UPDATE'.")},
        {jet::SintassiFrom, QStringLiteral("Errore di sintassi nella clausola FROM.")},
        {jet::CaratteriDopoFine, QStringLiteral("Caratteri trovati dopo la fine dell'istruzione SQL.")},
        {jet::ConnessioneNonRiuscita, QStringLiteral("Connessione al server della base dati '|1' non riuscita.")},
        {jet::SegnalibroNonValido, QStringLiteral("Segnalibro non valido.")},
        {jet::CampoTroppoPiccolo,
         QStringLiteral("Il campo è troppo piccolo per accettare la quantità di dati che si è tentato di aggiungere. "
                        "Provare a inserire o incollare una quantità minore di dati.")},
        {jet::CampoNonAggiornabile, QStringLiteral("Impossibile aggiornare il campo.")},
        {jet::RecordEliminato, QStringLiteral("Il record è eliminato.")},
        {jet::CampoDuplicato, QStringLiteral("Impossibile definire il campo più di una volta.")},
        {jet::DatabaseEsistente, QStringLiteral("Il database esiste già.")},
        {jet::Bloccato, QStringLiteral("Impossibile aggiornare; attualmente bloccato.")},
        {jet::OperazioneNonValida, QStringLiteral("Operazione non valida.")},
        {jet::NonSupportata, QStringLiteral("Operazione non supportata per questo tipo di oggetto.")},
        {jet::NessunCampo, QStringLiteral("Nessun campo definito. Impossibile aggiungere l'oggetto TableDef o Index.")},
        {jet::ElementoNonTrovato, QStringLiteral("Elemento non trovato in questo insieme.")},
        {jet::CampoInIndice,
         QStringLiteral("Impossibile eliminare un campo che fa parte di un indice o è necessario per le relazioni di "
                        "sistema.")},
        {jet::ChiavePrimariaEsistente, QStringLiteral("Chiave primaria già esistente.")},
        {jet::SintassiCreateTable, QStringLiteral("Errore di sintassi nell'istruzione CREATE TABLE.")},
        {jet::SintassiCampo, QStringLiteral("Errore di sintassi nella definizione del campo.")},
        {jet::SintassiAlterTable, QStringLiteral("Errore di sintassi nell'istruzione ALTER TABLE.")},
        {jet::SintassiDrop, QStringLiteral("Errore di sintassi nell'istruzione DROP TABLE o DROP INDEX.")},
        {jet::RequiredNull,
         QStringLiteral("Il campo '|1' non può contenere un valore Null perché la proprietà Required di questo campo "
                        "è impostata su True. Immettere un valore in questo campo.")},
        {jet::LunghezzaZero, QStringLiteral("Il campo '|1' non può essere una stringa di lunghezza zero.")},
        {jet::FormatoNonRiconosciuto, QStringLiteral("Formato di database '|1' non riconosciuto.")},
        {jet::AperturaEsclusiva,
         QStringLiteral("Tentativo di aprire il database '|1', già aperto in modalità esclusiva o in uso.")},
        {jet::IndiceNonTrovato, QStringLiteral("Impossibile trovare la tabella o il vincolo.")},
        {jet::TabellaInesistente, QStringLiteral("La tabella '|1' non esiste.")},
        {jet::CampoEsistente, QStringLiteral("Il campo '|1' esiste già nella tabella '|2'.")},
        {jet::CampoInesistente, QStringLiteral("Nella tabella '|2' non esiste alcun campo denominato '|1'.")},
        {jet::OggettoNonValido, QStringLiteral("Oggetto non valido o non più impostato.")},
        {jet::ConversioneTipo, QStringLiteral("Errore di conversione del tipo di dati.")},
        {jet::TipoCriterio, QStringLiteral("Tipo di dati non corrispondente nell'espressione criterio.")},
        {jet::DdlSuCollegata,
         QStringLiteral("Impossibile eseguire istruzioni di definizione dei dati su origini dati collegate.")},
    };
    return t;
}

// Takes off the first and the last character when the name opens with a quote or a bracket:
// [Ordini] gives Ordini. The closing character is not looked at, and a lone quote is left as it
// is.
QString unquote(QString name) {
    if (name.size() >= 2 && (name.startsWith(QLatin1Char('"')) || name.startsWith(QLatin1Char('['))))
        name = name.mid(1, name.size() - 2);
    return name;
}

// "main.T" -> "T"; internal attachment names are not shown.
QString plainName(const QString& name) {
    // Only the part before the first dot is judged, and it goes only when it is a known schema.
    // "Clienti.Nome" therefore stays whole, because Clienti is a table there and the message is
    // clearer with it.
    int dot = name.indexOf(QLatin1Char('.'));
    if (dot > 0) {
        QString schema = name.left(dot);
        if (schema == QLatin1String("main") || schema == QLatin1String("temp") || schema.startsWith(QLatin1String("dao_")))
            return name.mid(dot + 1);
    }
    return name;
}

}  // namespace

// A number that is not in the table gets its text from vb::descrizioneErrore. Arguments count from
// 1: CampoEsistente with {"Nome", "Clienti"} gives "Il campo 'Nome' esiste già nella tabella
// 'Clienti'." A placeholder without an argument stays in the text.
QString descrizione(long number, const QStringList& args) {
    auto it = testi().constFind(number);
    QString s = it == testi().constEnd() ? vb::descrizioneErrore(number) : it.value();
    for (int i = 0; i < args.size(); ++i) s.replace(QStringLiteral("|%1").arg(i + 1), args.at(i));
    return s;
}

// The source "dao" differs from linkLostSource(), so an error thrown from here is not taken by
// dao::linkLost for a lost link.
void raise(long number, const QStringList& args) { throw vb::Errore(number, descrizione(number, args), QStringLiteral("dao")); }

namespace {

// A local file whose folder went away, or can no longer be written, while
// it was open: told as it is, with the folder, and not as a disk or network
// fault.
void cartellaDellArchivio(sqlite3* db) {
    const char* nome = db ? sqlite3_db_filename(db, "main") : nullptr;
    // A database in memory or a temporary one has no file name. There is no folder to examine
    // then, and the caller goes on with its general mapping.
    if (!nome || !*nome) return;
    const QFileInfo file(QString::fromUtf8(nome));
    const QString cartella = file.absolutePath();
    // This test has to come before the one on permissions: access() fails on a missing folder too,
    // which would then be told as read-only.
    if (!QFileInfo(cartella).isDir())
        throw vb::Errore(jet::PercorsoNonValido,
                         QStringLiteral("La cartella ") + cartella + QStringLiteral(" della base dati non esiste più."),
                         QStringLiteral("dao"));
    // The folder must be writable as well as the file, because SQLite creates its journal beside
    // the database. The file is tested only if it exists, so that a missing one is not reported as
    // read-only.
    if (::access(QFile::encodeName(cartella).constData(), W_OK) != 0 ||
        (file.exists() && ::access(QFile::encodeName(file.absoluteFilePath()).constData(), W_OK) != 0))
        throw vb::Errore(jet::SolaLettura,
                         QStringLiteral("La cartella ") + cartella +
                             QStringLiteral(" della base dati è di sola lettura: le modifiche non possono essere salvate."),
                         QStringLiteral("dao"));
}

// Goes from the most certain sign to the least: the state of the folder, an error raised by a
// registered function, the result code, and last the English text of the message. Each path ends
// in a throw, and a message that no test knows ends as ErroreMotore.
[[noreturn]] void mapSqlite(sqlite3* db, int rc, const ErrorContext& context) {
    // The low byte of an extended code is the primary one: 2067, a UNIQUE violation, gives 19,
    // which is SQLITE_CONSTRAINT.
    const int primary = rc & 0xff;
    // Throws if the folder explains the failure. If it does not, these codes go on to the switch
    // below.
    if (primary == SQLITE_READONLY || primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) cartellaDellArchivio(db);
    // Copied into a QString at once, as the buffer belongs to SQLite and the next call on db may
    // overwrite it. Without a connection there is only the generic text of the code.
    const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    static const QRegularExpression reNear(QStringLiteral("^near \"(.*)\": syntax error$"));
    // The form written by fail() in Functions.cpp: a number, then a description that may be empty.
    static const QRegularExpression reFn(QStringLiteral("^dao:(\\d+):(.*)$"));

    // Cuts by length without checking, so it is to be called only after startsWith has found the
    // same prefix.
    auto after = [&](const char* prefix) { return msg.mid(static_cast<int>(qstrlen(prefix))).trimmed(); };

    // Comes before the switch so that the number chosen inside the function survives. "dao:3421:"
    // has no text of its own and takes the one of 3421 from the table, while a description after
    // the second colon is used as it stands.
    if (auto m = reFn.match(msg); m.hasMatch()) {
        long n = m.captured(1).toLong();
        QString d = m.captured(2);
        throw vb::Errore(n, d.isEmpty() ? descrizione(n) : d, QStringLiteral("dao"));
    }
    switch (primary) {
    // The cases need no break, since raise does not return.
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        raise(jet::Bloccato);
    case SQLITE_READONLY:
        raise(jet::SolaLettura);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        raise(jet::DatabaseDanneggiato, db ? QString::fromUtf8(sqlite3_db_filename(db, "main")) : QString());
    case SQLITE_FULL:
        raise(jet::SpazioDisco);
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        raise(jet::ErroreDisco);
    case SQLITE_MISMATCH:
        raise(jet::ConversioneTipo);
    // The primary code is the same for every kind of constraint, so the kind is read from the
    // message.
    case SQLITE_CONSTRAINT: {
        if (msg.startsWith(QLatin1String("UNIQUE constraint failed")) ||
            msg.startsWith(QLatin1String("PRIMARY KEY must be unique")))
            raise(jet::ValoriDuplicati);
        if (msg.startsWith(QLatin1String("NOT NULL constraint failed:"))) {
            // SQLite writes table and column here, as in "Clienti.Nome", and plainName leaves that
            // form alone.
            QString col = plainName(after("NOT NULL constraint failed:"));
            raise(jet::RequiredNull, col);
        }
        if (msg.startsWith(QLatin1String("CHECK constraint failed:"))) {
            QString name = after("CHECK constraint failed:");
            // The name of a CHECK constraint says which rule was broken, and after the prefix
            // comes the column. A constraint so named must keep this form, or its failure ends in
            // the general error below.
            if (name.startsWith(QLatin1String("dao_len:"))) raise(jet::CampoTroppoPiccolo);
            if (name.startsWith(QLatin1String("dao_req:"))) {
                // The prefix is 8 characters long: "dao_req:Nome" gives Nome. With the table known
                // it becomes "Clienti.Nome", the same form that a NOT NULL failure shows.
                QString col = name.mid(8);
                raise(jet::RequiredNull, context.table.isEmpty() ? col : context.table + QLatin1Char('.') + col);
            }
            if (name.startsWith(QLatin1String("dao_zls:"))) {
                QString col = name.mid(8);
                raise(jet::LunghezzaZero, context.table.isEmpty() ? col : context.table + QLatin1Char('.') + col);
            }
        }
        raise(jet::ErroreMotore, msg);
    }
    // SQLITE_ERROR covers nearly all mistakes in the SQL text, so from here on only the message
    // can tell them apart.
    default:
        break;
    }
    // A function of the engine's (the encrypted copy of a compaction) that
    // failed on the disk passes on the engine's own text for it, not its code.
    if (msg == QLatin1String(sqlite3_errstr(SQLITE_FULL))) raise(jet::SpazioDisco);
    if (msg == QLatin1String(sqlite3_errstr(SQLITE_IOERR))) raise(jet::ErroreDisco);
    if (msg.startsWith(QLatin1String("no such table:"))) {
        QString t = plainName(after("no such table:"));
        // The function is optional, and calling an empty std::function would throw an exception of
        // another type. An empty path means that the name is no broken link, and the missing table
        // is reported instead.
        if (context.brokenLink) {
            QString path = context.brokenLink(t);
            if (!path.isEmpty()) raise(jet::FileNonTrovato, path);
        }
        raise(jet::TabellaNonTrovata, t);
    }
    // A name that is no column counts as a parameter without a value. SQLite stops at the first
    // such name, hence the fixed 1.
    if (msg.startsWith(QLatin1String("no such column:"))) raise(jet::ParametriInsufficienti, QStringLiteral("1"));
    if (msg.contains(QLatin1String(" has no column named "))) {
        raise(jet::CampoInsertSconosciuto, msg.section(QLatin1String(" has no column named "), 1));
    }
    if (msg.startsWith(QLatin1String("table ")) && msg.endsWith(QLatin1String(" already exists"))) {
        // 6 is the length of "table " and 15 that of " already exists", so what is left between
        // them is the name, possibly still in quotes.
        QString t = msg.mid(6, msg.size() - 6 - 15);
        raise(jet::TabellaEsistente, unquote(plainName(t)));
    }
    if (msg.startsWith(QLatin1String("duplicate column name:"))) raise(jet::CampoDuplicato);
    if (msg.startsWith(QLatin1String("no such function:"))) raise(jet::FunzioneNonDefinita, after("no such function:"));
    if (auto m = reNear.match(msg); m.hasMatch()) {
        // The token comes from the text SQLite was given, so it is looked for in the translated
        // statement when there is one. The message below shows the caller's own text, with its
        // line breaks and repeated blanks reduced to single blanks.
        if (nearTokenInFrom(context.translated.isEmpty() ? context.sql : context.translated, m.captured(1))) raise(jet::SintassiFrom);
        raise(jet::SintassiQuery, context.sql.simplified());
    }
    if (msg == QLatin1String("incomplete input") || msg.startsWith(QLatin1String("wrong number of arguments")) ||
        msg.startsWith(QLatin1String("unrecognized token")) || msg.startsWith(QLatin1String("misuse of aggregate")) ||
        msg.startsWith(QLatin1String("ambiguous column name")))
        raise(jet::SintassiQuery, context.sql.simplified());
    raise(jet::ErroreMotore, msg);
}

}  // namespace

// The way in for the callers. The catch passes the finished error to the connection and then
// rethrows the same object, so number, text and source arrive unchanged.
void raiseSqlite(sqlite3* db, int rc, const ErrorContext& context) {
    try {
        mapSqlite(db, rc, context);
    } catch (const vb::Errore& e) {
        // The connection asks the engine whether its transaction survived.
        if (db) SqliteConnection::failed(db, e);
        throw;
    }
}

}  // namespace dao::detail

// The source alone decides, whatever the number, so an error about a lost link has to be thrown
// with linkLostSource().
bool dao::linkLost(const vb::Errore& e) { return e.source() == detail::linkLostSource(); }
