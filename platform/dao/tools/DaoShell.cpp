// dao-shell: runs SQL through the data layer against a keyed database and
// prints the rows of queries as tab-separated text. For maintenance and tests.

#include "platform/dao/Dao.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

// The exit codes and the escapes promised here are produced by main, usage and escaped; change
// them together.
const char* kUsage =
    "Usage: dao-shell [options] DATABASE [SQL ...]\n"
    "\n"
    "Runs SQL statements through the data layer against DATABASE and prints the\n"
    "rows of every query (a statement beginning with SELECT) as tab-separated\n"
    "text, after a line with the column names. Other statements are executed and\n"
    "fail on any refused row. Without SQL arguments or -f the statements are read\n"
    "from standard input. Statements are separated by \";\".\n"
    "\n"
    "The key of the database is never given on the command line: it is read from\n"
    "the environment variable ZELVO_DB_PASSWORD or, with --password-stdin, from\n"
    "the first line of standard input. An empty key means a file without key.\n"
    "\n"
    "Options:\n"
    "  -f, --file FILE     run the statements of FILE (may be repeated, run in order)\n"
    "  -c, --create        create DATABASE first (it must not exist)\n"
    "  -r, --read-only     open DATABASE read-only\n"
    "  -n, --no-header     leave out the line of column names\n"
    "      --null TEXT     print Null as TEXT (default: nothing)\n"
    "      --password-stdin  read the key from the first line of standard input\n"
    "  -h, --help          print this text\n"
    "\n"
    "Values are printed as the system shows them (dates dd/mm/yyyy, decimal\n"
    "comma); tab, line feed, carriage return and backslash inside values are\n"
    "written \\t, \\n, \\r and \\\\.\n"
    "Exit status: 0 when every statement ran; 1 after the first failing one, whose\n"
    "error is printed on standard error as \"Errore n. N - description\"; 2 for a\n"
    "usage error.\n";

QString escaped(QString s) {
    // Backslashes go first. Done last, this step would double the ones the other replacements add,
    // and a tab would come out as two backslashes and a t.
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    s.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return s;
}

// Hands back the exit status so that main can return the call directly. The text goes to standard
// error, keeping standard output for rows; -h prints the same text to standard output.
int usage(const char* problem) {
    std::fprintf(stderr, "dao-shell: %s\n\n%s", problem, kUsage);
    return 2;
}

// Chooses between openRecordset and execute in main. An opening parenthesis also counts as a
// query, beyond what the usage text says.
bool isQuery(const QString& statement) {
    QString s = statement.trimmed();
    return s.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) || s.startsWith(QLatin1Char('('));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QStringList files, sql;
    QString database, nullText;
    bool create = false, readOnly = false, header = true, passwordStdin = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == QLatin1String("-f") || a == QLatin1String("--file")) {
            // The next argument is taken as the value whatever it looks like, even if it begins
            // with a dash.
            if (++i >= args.size()) return usage("-f needs a file");
            files << args[i];
        } else if (a == QLatin1String("-c") || a == QLatin1String("--create")) {
            create = true;
        } else if (a == QLatin1String("-r") || a == QLatin1String("--read-only")) {
            readOnly = true;
        } else if (a == QLatin1String("-n") || a == QLatin1String("--no-header")) {
            header = false;
        } else if (a == QLatin1String("--null")) {
            if (++i >= args.size()) return usage("--null needs a text");
            nullText = args[i];
        } else if (a == QLatin1String("--password-stdin")) {
            passwordStdin = true;
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            return usage("unknown option");
        } else if (database.isEmpty()) {
            // The first plain argument is the database; later ones are SQL.
            database = a;
        } else {
            sql << a;
        }
    }
    if (database.isEmpty()) return usage("no database given");
    if (create && readOnly) return usage("--create and --read-only exclude each other");

    // One stream serves both the key and the statements. QTextStream reads ahead, so a second
    // stream on stdin could miss what this one has already buffered.
    QTextStream in(stdin);
    in.setEncoding(QStringConverter::Utf8);
    QString password;
    // Takes the first line only; the rest of the input is left for the statements. An unset
    // variable gives an empty key.
    if (passwordStdin) password = in.readLine();
    else password = QString::fromUtf8(qgetenv("ZELVO_DB_PASSWORD"));

    QStringList statements;
    try {
        // All statements are gathered before the database is opened or created, so an unreadable
        // file stops the run with nothing touched. Files run ahead of SQL arguments, whatever
        // their order on the command line.
        for (const QString& name : files) {
            QFile f(name);
            if (!f.open(QIODevice::ReadOnly)) throw vb::Errore(vb::err::FileNonTrovato, QString(), name);
            statements << dao::splitStatements(QString::fromUtf8(f.readAll()));
        }
        for (const QString& s : sql) statements << dao::splitStatements(s);
        if (files.isEmpty() && sql.isEmpty()) statements << dao::splitStatements(in.readAll());

        const QString connect = QStringLiteral(";pwd=") + password;
        dao::DatabasePtr db = create ? dao::createDatabase(database, connect)
                                     : dao::openDatabase(database, false, readOnly, connect);
        QTextStream out(stdout);
        out.setEncoding(QStringConverter::Utf8);
        // A database being created is built in one transaction: quicker, and a
        // failing statement leaves no half-built file behind.
        dao::WorkspacePtr ws;
        // Without --create ws stays null, and the commit after the loop is skipped.
        if (create) {
            ws = dao::dbEngine().workspace(0);
            ws->beginTrans();
        }
        for (const QString& statement : statements) {
            if (!isQuery(statement)) {
                db->execute(statement, dao::dbFailOnError);
                continue;
            }
            auto rs = db->openRecordset(statement, dao::dbOpenSnapshot);
            // The reference is taken once and read again after each moveNext, when it gives the
            // values of the new row. It belongs to rs and must not outlive it.
            dao::Fields& fields = rs->fields();
            if (header) {
                QStringList names;
                for (int i = 0; i < fields.count(); ++i) names << escaped(fields[i].name());
                out << names.join(QLatin1Char('\t')) << '\n';
            }
            for (; !rs->eof(); rs->moveNext()) {
                QStringList values;
                for (int i = 0; i < fields.count(); ++i) {
                    vb::Variant v = fields[i].value();
                    // The Null text is printed as given, not escaped. By default it is empty, so
                    // Null and an empty string look alike unless --null is used.
                    values << (v.isNull() ? nullText : escaped(v.toText()));
                }
                out << values.join(QLatin1Char('\t')) << '\n';
            }
            // Pushes out the rows of this query before the next statement runs, so they come ahead
            // of its error message if it fails.
            out.flush();
        }
        // Reached only when every statement ran, since an Errore jumps straight to the handler.
        if (ws) ws->commitTrans();
        db->close();
    } catch (const vb::Errore& e) {
        std::fprintf(stderr, "%s\n", vb::testoErrore(e).toUtf8().constData());
        return 1;
    }
    return 0;
}
