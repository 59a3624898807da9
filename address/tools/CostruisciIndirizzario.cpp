// costruisci-indirizzario: builds the address database of the program folder.
// Same command line as dao-shell's building form, so that the database
// builder script runs it:
//   costruisci-indirizzario --create -f FILE [-f FILE ...] DATABASE
// with the key in ZELVO_DB_PASSWORD. The files, in order:
// - a database (any name not ending in .sql or .txt): the reference data; each
//   of its tables is linked under its own name for the scripts that follow,
//   and every link is dropped at the end;
// - FILE.sql: statements separated by ";", each failing the build on any
//   refused row;
// - FILE.txt: the streets and hamlets of one municipality (format below).
// At the end the word dictionary is made from the street names.
//
// A municipality file, UTF-8, one record per line ("#" starts a comment):
//   comune: CODE | PROVINCE | NAME [| ABBREVIATED NAME [| ALIAS]]
//   cap: POSTCODE POSTCODE ...
//   frazione: NAME | POSTCODE [| ABBREVIATED NAME [| ALIAS]]
//   via: TYPE [COMPLETION] | NAME | POSTCODE [| STRETCH; STRETCH; ...]
// "comune" comes first; the municipality is added when the reference data
// lack it, its postcodes join those of the reference. A street's type is its
// first word (VIA, PIAZZA, ...), the words after it complete the type (VIA
// PRIVATA); the street as typed in an address panel is the type and the name
// with every apostrophe written as a blank. A stretch is
//   [pari|dispari] [rossi|neri] FROM[EXPONENT]-TO[EXPONENT] [POSTCODE]
// or "tutti [POSTCODE]"; without "rossi" or "neri" it covers numbers of any
// colour. A street without stretches covers every number.

#include "platform/dao/Dao.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

// Raised only through fallisci, and caught in main by the std::exception handler, which prints the
// text and ends the run with 1.
struct Errore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Joins place and reason into one message, such as "x.txt:12: no record kind" when dove holds file
// and line. It never returns, so the code after a call can rely on the condition that was just
// tested.
[[noreturn]] void fallisci(const QString& dove, const QString& perche) {
    throw Errore((dove + QStringLiteral(": ") + perche).toStdString());
}

// Optional fields left blank in a municipality file go into the tables as Null.
vb::Variant testoONull(const QString& t) { return t.isEmpty() ? vb::Variant::null() : vb::Variant(t); }

// Trimming matters for a closing apostrophe: "CANTU'" first becomes "CANTU " and then "CANTU". An
// inner one leaves its blank, so "SANT'ANGELO" gives "SANT ANGELO".
QString senzaApostrofi(const QString& t) { return QString(t).replace(QLatin1Char('\''), QLatin1Char(' ')).trimmed(); }

// The query's columns are never read: a snapshot that does not open at its end has at least one
// row. The recordset is closed before the answer goes back, so the caller can go on to insert into
// the same table.
bool esisteRiga(dao::Database& db, const QString& sql, const dao::Params& valori) {
    dao::RecordsetPtr rs = db.openRecordset(sql, valori, dao::dbOpenSnapshot);
    const bool c = !rs->eof();
    rs->close();
    return c;
}

// An empty postcode or a pair already stored is passed over, so a "cap:" line may repeat postcodes
// of the reference data without adding second rows.
void aggiungiCap(dao::Database& db, const QString& comune, const QString& cap) {
    if (cap.isEmpty() || esisteRiga(db, QStringLiteral("SELECT * FROM CapComuni WHERE comCodice = ? AND cap = ?"), {comune, cap})) return;
    db.execute(QStringLiteral("INSERT INTO CapComuni (comCodice, cap) VALUES (?, ?)"), {comune, cap}, dao::dbFailOnError);
}

// Returns the text unchanged once it is known to be five digits. Empty text passes too, because
// several fields may omit the postcode; callers that need one test for it beforehand.
QString cap(const QString& t, const QString& dove) {
    static const QRegularExpression cinqueCifre(QStringLiteral("^\\d{5}$"));
    if (!t.isEmpty() && !cinqueCifre.match(t).hasMatch()) fallisci(dove, QStringLiteral("postcode \"") + t + QStringLiteral("\""));
    return t;
}

// One stretch of street numbers of a street.
void aggiungiTratto(dao::Database& db, long idStrada, const QString& tratto, const QString& dove) {
    // Words are taken from the front in a fixed order, and the list left over is tested after each
    // step. For "pari rossi 2-10C 00100" the row gets parity P, colour R, numbers 2 to 10,
    // exponents A to C and postcode 00100.
    QStringList parti = tratto.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString parita, colore, capTratto;
    // Stays Null when neither colour word is given, which is how a stretch of any colour differs
    // from one of "neri".
    vb::Variant colorePosto = vb::Variant::null();
    if (!parti.isEmpty() && (parti.first() == QLatin1String("pari") || parti.first() == QLatin1String("dispari")))
        parita = parti.takeFirst() == QLatin1String("pari") ? QStringLiteral("P") : QStringLiteral("D");
    if (!parti.isEmpty() && (parti.first() == QLatin1String("rossi") || parti.first() == QLatin1String("neri")))
        colorePosto = vb::Variant(parti.takeFirst() == QLatin1String("rossi") ? QStringLiteral("R") : QString());
    // Parity and colour alone do not make a stretch: "pari" by itself ends here, since the range
    // or "tutti" is required.
    if (parti.isEmpty()) fallisci(dove, QStringLiteral("stretch without numbers"));
    const QString intervallo = parti.takeFirst();
    if (!parti.isEmpty()) capTratto = cap(parti.takeFirst(), dove);
    // A word still left has no place in the format. Failing here keeps a mistyped stretch from
    // being stored with part of its text ignored.
    if (!parti.isEmpty()) fallisci(dove, QStringLiteral("stretch \"") + tratto + QStringLiteral("\""));

    // With "tutti" these four stay Null, so the row carries no number limits, though it may still
    // have a parity, a colour or a postcode.
    vb::Variant dal = vb::Variant::null(), al = vb::Variant::null(), espDal = vb::Variant::null(), espAl = vb::Variant::null();
    if (intervallo != QLatin1String("tutti")) {
        // Exponents must be capital letters written against the number, and the range has no
        // blanks: "3A-9" matches, "3a-9" does not.
        static const QRegularExpression forma(QStringLiteral("^(\\d+)([A-Z]*)-(\\d+)([A-Z]*)$"));
        const QRegularExpressionMatch m = forma.match(intervallo);
        if (!m.hasMatch()) fallisci(dove, QStringLiteral("numbers \"") + intervallo + QStringLiteral("\""));
        dal = vb::Variant(m.captured(1).toLong());
        al = vb::Variant(m.captured(3).toLong());
        // One exponent is enough to fill both columns. The open side gets the widest letter:
        // "12-20C" is stored as 12 A to 20 C, and "12B-20" as 12 B to 20 Z. Without exponents both
        // columns stay Null.
        if (!m.captured(2).isEmpty() || !m.captured(4).isEmpty()) {
            espDal = vb::Variant(m.captured(2).isEmpty() ? QStringLiteral("A") : m.captured(2));
            espAl = vb::Variant(m.captured(4).isEmpty() ? QStringLiteral("Z") : m.captured(4));
        }
        // Equal ends are accepted, so "7-7" is a stretch of one number, while "9-5" stops the
        // build.
        if (m.captured(1).toLong() > m.captured(3).toLong()) fallisci(dove, QStringLiteral("numbers \"") + intervallo + QStringLiteral("\""));
    }
    db.execute(QStringLiteral("INSERT INTO Archi (strId, arcNDal, arcNAl, arcParita, arcEsponenteDal, arcEsponenteAl, arcColore, arcCAP) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {vb::Variant(idStrada), dal, al, testoONull(parita), espDal, espAl, colorePosto, testoONull(capTratto)}, dao::dbFailOnError);
}

// One municipality file.
void caricaComune(dao::Database& db, const QString& percorso) {
    // Reads the file in one pass, writing rows as it goes. The code of the latest "comune" record
    // stays in the variable comune, and the records after it are stored under that code. The
    // caller holds the transaction, so a failure halfway leaves before the commit.
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) fallisci(percorso, QStringLiteral("cannot be read"));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    QString comune;
    // Streets already met, in their typed form. The set lives for one call, so the test for
    // repeats covers one file.
    QSet<QString> strade;
    int numeroRiga = 0;
    while (!in.atEnd()) {
        QString riga = in.readLine();
        // Counted before blank and comment lines are skipped, so that dove names the line as a
        // text editor numbers it.
        ++numeroRiga;
        const QString dove = percorso + QLatin1Char(':') + QString::number(numeroRiga);
        // The cut is made at the first "#" wherever it stands, so a name cannot contain that sign.
        // Trimming comes afterwards to remove the blanks that stood before the comment.
        const qsizetype commento = riga.indexOf(QLatin1Char('#'));
        if (commento >= 0) riga.truncate(commento);
        riga = riga.trimmed();
        if (riga.isEmpty()) continue;
        // Only the first colon separates the record kind; later ones stay in the fields.
        const qsizetype duepunti = riga.indexOf(QLatin1Char(':'));
        if (duepunti < 0) fallisci(dove, QStringLiteral("no record kind"));
        const QString tipo = riga.left(duepunti).trimmed();
        QStringList campi;
        // Empty fields are kept, so positions hold: in "comune: CODE | PR | NAME | | ALIAS" the
        // alias is still field 4 and the abbreviation is an empty field 3. Fields missing at the
        // end are read with campi.value(), which gives empty text instead of going out of range.
        for (const QString& c : riga.mid(duepunti + 1).split(QLatin1Char('|'))) campi << c.simplified();
        if (tipo != QLatin1String("comune") && comune.isEmpty()) fallisci(dove, QStringLiteral("\"comune\" must come first"));

        if (tipo == QLatin1String("comune")) {
            if (campi.size() < 3 || campi[0].size() != 4 || campi[1].size() != 2 || campi[2].isEmpty())
                fallisci(dove, QStringLiteral("comune: CODE | PROVINCE | NAME [| ABBREVIATED | ALIAS]"));
            comune = campi[0];
            // Without a given abbreviation the full name, freed of apostrophes, serves as one, so
            // a new row does not lack it.
            const QString abbreviato = campi.value(3).isEmpty() ? senzaApostrofi(campi[2]) : campi[3];
            // A municipality already in the table keeps its province and names; the code alone
            // decides whether it is there.
            if (!esisteRiga(db, QStringLiteral("SELECT * FROM Comuni WHERE comCodice = ?"), {comune}))
                db.execute(QStringLiteral("INSERT INTO Comuni (comCodice, prvSigla, comDenomStd, comDenomAbbrevStd, comDenomApiciStd) "
                                          "VALUES (?, ?, ?, ?, ?)"),
                           {comune, campi[1], senzaApostrofi(campi[2]), abbreviato, campi[2]}, dao::dbFailOnError);
            // The abbreviation is also written for a municipality that existed before, replacing
            // the one from the reference data. For a row just inserted it repeats the same value.
            if (!campi.value(3).isEmpty())
                db.execute(QStringLiteral("UPDATE Comuni SET comDenomAbbrevStd = ? WHERE comCodice = ?"), {campi[3], comune},
                           dao::dbFailOnError);
            // The insert above leaves the alias out, so new and existing municipalities alike get
            // it from this update.
            if (!campi.value(4).isEmpty())
                db.execute(QStringLiteral("UPDATE Comuni SET comAlias = ? WHERE comCodice = ?"), {campi[4], comune}, dao::dbFailOnError);
        } else if (tipo == QLatin1String("cap")) {
            for (const QString& c : campi.value(0).split(QLatin1Char(' '), Qt::SkipEmptyParts)) aggiungiCap(db, comune, cap(c, dove));
        } else if (tipo == QLatin1String("frazione")) {
            // Unlike a street, a hamlet must have a postcode. It is stored on the hamlet's row and
            // is not added to CapComuni.
            if (campi.size() < 2 || campi[0].isEmpty() || campi[1].isEmpty())
                fallisci(dove, QStringLiteral("frazione: NAME | POSTCODE [| ABBREVIATED | ALIAS]"));
            // The name is kept twice, without apostrophes and as written. The postcode is checked
            // while the parameters are built, so a bad one stops the build before the row is sent.
            db.execute(QStringLiteral("INSERT INTO Frazioni (comCodice, fraDenomStd, fraDenomAbbreviata, fraDenomApiciStd, fraAlias, fraCAP) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {comune, senzaApostrofi(campi[0]), campi.value(2).isEmpty() ? senzaApostrofi(campi[0]) : campi[2], campi[0],
                        testoONull(campi.value(3)), cap(campi[1], dove)},
                       dao::dbFailOnError);
        } else if (tipo == QLatin1String("via")) {
            // The postcode field must be present but may be empty, as in "via: VIA | ROMA |",
            // which stores Null.
            if (campi.size() < 3 || campi[0].isEmpty() || campi[1].isEmpty())
                fallisci(dove, QStringLiteral("via: TYPE [COMPLETION] | NAME | POSTCODE [| STRETCHES]"));
            // The field was simplified, so one blank separates the words: "VIA PRIVATA" gives the
            // type VIA and the completion PRIVATA, while plain "VIA" gives an empty completion,
            // stored as Null.
            const QStringList tipoVia = campi[0].split(QLatin1Char(' '));
            const QString toponimo = tipoVia.first();
            const QString completamento = tipoVia.mid(1).join(QLatin1Char(' '));
            const QString nome = campi[1];
            // This form is both the stored strNomeAbbreviato and the key for repeats. "VIA |
            // DELL'ORO" and "VIA | DELL ORO" both become "VIA DELL ORO", so the second is refused.
            const QString comeDigitata = QString(campi[0] + QLatin1Char(' ') + nome).replace(QLatin1Char('\''), QLatin1Char(' '));
            if (strade.contains(comeDigitata)) fallisci(dove, QStringLiteral("street given twice"));
            strade.insert(comeDigitata);
            db.execute(QStringLiteral("INSERT INTO Strade (comCodice, strToponimo, strCompletamentoToponimo, strNome, strNomeAbbreviato, strCAP) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {comune, toponimo, testoONull(completamento), nome, comeDigitata, testoONull(cap(campi[2], dove))},
                       dao::dbFailOnError);
            // The highest strId is taken as that of the street just inserted. This holds as long
            // as ids grow with each insert and nothing else adds a street between the two
            // statements.
            dao::RecordsetPtr rs = db.openRecordset(QStringLiteral("SELECT Max(strId) FROM Strade"), dao::dbOpenSnapshot);
            const long idStrada = rs->fields()[0].value().toLong();
            rs->close();
            // Skipping empty parts allows a closing ";". With no stretches the loop does nothing
            // and the street has no rows in Archi.
            for (const QString& tratto : campi.value(3).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                aggiungiTratto(db, idStrada, tratto, dove);
        } else {
            // Kinds compare with regard to case, so "Via:" also ends here instead of being passed
            // over.
            fallisci(dove, QStringLiteral("unknown record kind \"") + tipo + QStringLiteral("\""));
        }
    }
}

// Every word of the street names, with the word written backwards.
void riempiDizionario(dao::Database& db) {
    // The set gives one entry to a word used by many streets. Words are split at blanks and
    // apostrophes, those with a full stop are dropped, and the rest are put in upper case:
    // "Dell'Oro" yields DELL with LLED, and ORO with ORO.
    QSet<QString> parole;
    dao::RecordsetPtr rs = db.openRecordset(QStringLiteral("SELECT strNome FROM Strade WHERE strNome IS NOT NULL"), dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext())
        for (const QString& p : rs->fields()[0].value().toText().replace(QLatin1Char('\''), QLatin1Char(' ')).split(QLatin1Char(' ')))
            if (!p.isEmpty() && !p.contains(QLatin1Char('.'))) parole.insert(p.toUpper());
    rs->close();
    // The inserts start once the street recordset is closed, and they run in the transaction main
    // has opened.
    for (const QString& p : parole) {
        QString inversa = p;
        std::reverse(inversa.begin(), inversa.end());
        db.execute(QStringLiteral("INSERT INTO Dizionario (parola, parolaInversa) VALUES (?, ?)"), {p, inversa}, dao::dbFailOnError);
    }
}

}  // namespace

// Exits with 2 for a wrong command line, 1 for a failed build and 0 on success.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QStringList file;
    QString database;
    bool crea = false;
    for (int i = 0; i < args.size(); ++i) {
        // The order of the "-f" options is kept, because a script can use only tables and links
        // that earlier files have made.
        if (args[i] == QLatin1String("-f") && i + 1 < args.size())
            file << args[++i];
        else if (args[i] == QLatin1String("--create") || args[i] == QLatin1String("-c"))
            crea = true;
        else if (database.isEmpty() && !args[i].startsWith(QLatin1Char('-')))
            database = args[i];
        else {
            // Reached by an unknown option, a second database name, or a "-f" with nothing after
            // it.
            std::fprintf(stderr, "usage: costruisci-indirizzario --create -f FILE [-f FILE ...] DATABASE\n");
            return 2;
        }
    }
    if (!crea || database.isEmpty()) {
        std::fprintf(stderr, "usage: costruisci-indirizzario --create -f FILE [-f FILE ...] DATABASE\n");
        return 2;
    }
    // One string serves both the new database and the reference databases, so they must share the
    // same key.
    const QString connessione = QStringLiteral(";pwd=") + QString::fromUtf8(qgetenv("ZELVO_DB_PASSWORD"));
    try {
        dao::DatabasePtr db = dao::createDatabase(database, connessione);
        // Names of the links made so far, needed both to avoid linking a name twice and to drop
        // the links at the end.
        QStringList collegate;
        dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
        for (const QString& f : file) {
            if (f.endsWith(QLatin1String(".sql"), Qt::CaseInsensitive)) {
                QFile script(f);
                if (!script.open(QIODevice::ReadOnly)) fallisci(f, QStringLiteral("cannot be read"));
                // Each script or municipality file has its own transaction. An error jumps to the
                // handlers below before commitTrans, while files finished earlier are already
                // committed.
                ws->beginTrans();
                for (const QString& s : dao::splitStatements(QString::fromUtf8(script.readAll()))) db->execute(s, dao::dbFailOnError);
                ws->commitTrans();
            } else if (f.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
                ws->beginTrans();
                caricaComune(*db, f);
                ws->commitTrans();
            } else {
                dao::DatabasePtr riferimento = dao::openDatabase(f, false, true, connessione);
                QStringList tabelle;
                dao::TableDefs& definizioni = riferimento->tableDefs();
                for (int i = 0; i < definizioni.count(); ++i) {
                    dao::TableDefPtr t = definizioni[i];
                    // System tables are left out, and so are tables that are themselves links in
                    // the reference database.
                    if (!(t->attributes() & (dao::dbSystemObject | dao::dbAttachedTable))) tabelle << t->name();
                }
                // The names are copied into a list first, so the reference can be closed before
                // the links to it are made.
                riferimento->close();
                for (const QString& nome : tabelle) {
                    // With several reference databases the first one to hold a table name supplies
                    // it; "comuni" and "Comuni" count as the same name.
                    if (collegate.contains(nome, Qt::CaseInsensitive)) continue;
                    dao::TableDefPtr link = db->createTableDef(nome, 0, nome, QStringLiteral(";DATABASE=") + f);
                    db->tableDefs().append(link);
                    collegate << nome;
                }
            }
        }
        // The dictionary reads the whole Strade table, so it has to wait until the last file has
        // added its streets.
        ws->beginTrans();
        riempiDizionario(*db);
        ws->commitTrans();
        // A link refers to the reference file by its path, so one left behind would tie the
        // finished database to that file. Whatever the scripts need from it must have been copied
        // by now.
        for (const QString& nome : collegate) db->tableDefs().del(nome);
        db->close();
    } catch (const vb::Errore& e) {
        // Placed ahead of the std::exception handler, so that the message of a vb::Errore comes
        // from vb::testoErrore.
        std::fprintf(stderr, "costruisci-indirizzario: %s\n", vb::testoErrore(e).toUtf8().constData());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "costruisci-indirizzario: %s\n", e.what());
        return 1;
    }
    return 0;
}
