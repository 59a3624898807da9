// dao-shell, and the keyed main database the build puts in the program folder.

#include "platform/dao/Dao.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using daotest::errorOf;
// Keyed as the program keys its files: these test the key, and dao-shell reads them.
using support::RealKeyDatabase;

// Starts the dao-shell program as a child process and checks its exit code, standard output and
// standard error against databases made by RealKeyDatabase. The shell tests go through shell(),
// which hands the password over in the environment and returns the finished run as a ShellRun.
// Where a test needs the file free of this process's own handle, it closes the fixture first; the
// lock and requery tests keep it open on purpose. The last test runs no child: it opens the main
// database of the program folder directly, with the password read from the installation settings.
struct ShellRun {
    int exitCode;
    QString out;
    QString err;
};

// Runs the shell to its end and collects what it wrote. The password goes into the environment and
// not into args, so a test that wants another source for it passes a wrong one here. Input may be
// empty; the child then finds its standard input already at its end.
ShellRun shell(const QStringList& args, const QString& password, const QByteArray& input = QByteArray()) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZELVO_DB_PASSWORD"), password);
    // The shell's own messages are checked: the trace of server errors a
    // developer may have turned on for the run stays out of them.
    env.remove(QStringLiteral("ZELVO_PG_TRACE"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(DAO_SHELL), args);
    p.write(input);
    // Without this a child that reads its statements up to the end of standard input would wait
    // for more until the 30 seconds below run out.
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return ShellRun{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

TEST(Shell, RunsScriptsAndPrintsRowsAsTabSeparatedText) {
    RealKeyDatabase f;
    const QString db = f.file(QStringLiteral("shell.mdb"));
    const QString script = f.file(QStringLiteral("schema.sql"));
    {
        // The inner block ends the QFile's life, which flushes and closes the script before the
        // child opens it.
        QFile s(script);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        // The \t inside 'a\tb' is a real tab by the time it reaches the file, so the memo holds
        // the same character that separates the columns in the output. The second INSERT names
        // only ID and leaves the other three fields Null.
        s.write("CREATE TABLE T (ID LONG, Nome TEXT(20), Dal DATE, Note MEMO);\n"
                "INSERT INTO T VALUES (1, 'Rossi', '15/06/2024', 'a\tb');\n"
                "INSERT INTO T (ID) VALUES (2);\n");
    }
    ShellRun created = shell({QStringLiteral("--create"), QStringLiteral("-f"), script, db}, QStringLiteral("k-shell"));
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    ShellRun query = shell({QStringLiteral("--null"), QStringLiteral("NULL"), db, QStringLiteral("SELECT * FROM T ORDER BY ID")},
                      QStringLiteral("k-shell"));
    EXPECT_EQ(query.exitCode, 0);
    // The stored tab comes out as a backslash and a t, so a row still splits into four columns.
    // The three Nulls print as the word given with --null.
    EXPECT_EQ(query.out, QStringLiteral("ID\tNome\tDal\tNote\n1\tRossi\t15/06/2024\ta\\tb\n2\tNULL\tNULL\tNULL\n"));
    // No statement is among the arguments, so both come from standard input, the last one without
    // a semicolon. The UPDATE prints nothing and reaches both rows, the one with a Null Nome too;
    // 'x' finds 'X', hence 2. With -n the heading line is left out.
    ShellRun piped = shell({QStringLiteral("-n"), db}, QStringLiteral("k-shell"), "UPDATE T SET Nome = 'X'; SELECT Count(*) FROM T WHERE nome = 'x'");
    EXPECT_EQ(piped.out, QStringLiteral("2\n"));
    // The environment holds a wrong password here: the run must take the one on the first line of
    // standard input.
    ShellRun fromStdin = shell({QStringLiteral("--password-stdin"), QStringLiteral("-n"), db, QStringLiteral("SELECT ID FROM T WHERE ID = 1")},
                          QStringLiteral("ignored"), "k-shell\n");
    EXPECT_EQ(fromStdin.exitCode, 0) << fromStdin.err.toStdString();
    EXPECT_EQ(fromStdin.out, QStringLiteral("1\n"));
    // The key never travels on the command line.
    EXPECT_FALSE(shell({QStringLiteral("--help")}, QString()).out.contains(QStringLiteral("--password ")));
}

TEST(Shell, ReportsTheFirstFailureAndExitsNonZero) {
    RealKeyDatabase f(QStringLiteral("CREATE TABLE T (ID LONG)"));
    f.close();
    ShellRun missing = shell({f.path(), QStringLiteral("INSERT INTO T VALUES (1)"), QStringLiteral("SELECT * FROM Mancante"),
                         QStringLiteral("INSERT INTO T VALUES (2)")},
                        f.password());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.startsWith(QStringLiteral("Errore n. 3078 - "))) << missing.err.toStdString();
    // The statements before the failure stay and those after it are not run: a Null here would
    // mean that the first INSERT was undone, a 2 that the last one was still executed.
    EXPECT_EQ(daotest::scalar(f.db(), QStringLiteral("SELECT Max(ID) FROM T")).toLong(), 1);
    f.close();
    if (!support::serverMode()) {  // a server database has no key
        ShellRun wrongKey = shell({f.path(), QStringLiteral("SELECT * FROM T")}, QStringLiteral("sbagliata"));
        EXPECT_EQ(wrongKey.exitCode, 1);
        EXPECT_EQ(wrongKey.err.trimmed(), QStringLiteral("Errore n. 3031 - Password non valida."));
    }
    // An unknown option exits with 2, which a caller can tell from the 1 of a failed statement or
    // a refused password.
    EXPECT_EQ(shell({QStringLiteral("--bogus")}, QString()).exitCode, 2);
}

TEST(Shell, SeesTheLocksOfThisProcess) {
    if (support::serverMode()) GTEST_SKIP() << "a server database has no lock file";
    RealKeyDatabase f(QStringLiteral("CREATE TABLE T (ID LONG); INSERT INTO T VALUES (1)"));
    const QString ldb = f.file(QStringLiteral("prova.ldb"));
    ShellRun shared = shell({QStringLiteral("-n"), f.path(), QStringLiteral("SELECT Count(*) FROM T")}, f.password());
    EXPECT_EQ(shared.exitCode, 0) << shared.err.toStdString();
    EXPECT_EQ(shared.out, QStringLiteral("1\n"));
    EXPECT_TRUE(QFile::exists(ldb));  // the shell's close leaves this process's lock alone
    f.close();
    EXPECT_FALSE(QFile::exists(ldb));
    // The same file is now held exclusively by this process, so the shell must be turned away with
    // 3356 where the shared opening above let it in.
    auto exclusive = dao::openDatabase(f.path(), true, false, f.connect());
    ShellRun refused = shell({f.path(), QStringLiteral("SELECT * FROM T")}, f.password());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.startsWith(QStringLiteral("Errore n. 3356 - "))) << refused.err.toStdString();
    exclusive->close();
    EXPECT_FALSE(QFile::exists(ldb));
}

// Nothing of this process writes in between: only the file tells the
// recordset that its rows changed.
TEST(Shell, ARequeryReadsWhatAnotherProcessWrote) {
    RealKeyDatabase f(QStringLiteral("CREATE TABLE T (ID LONG, Nome TEXT(20)); INSERT INTO T VALUES (1, 'Rossi')"));
    auto rs = f.db().openRecordset(QStringLiteral("SELECT Nome FROM T ORDER BY ID"), dao::dbOpenSnapshot);
    // One requery before the other process writes, so that the one further down follows a repeated
    // read of unchanged rows.
    rs->requery();
    ShellRun written = shell({f.path(), QStringLiteral("UPDATE T SET Nome = 'Bianchi'"), QStringLiteral("INSERT INTO T VALUES (2, 'Verdi')")},
                             f.password());
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    EXPECT_EQ(rs->value("Nome").toText(), QStringLiteral("Rossi"));
    // The snapshot kept 'Rossi' until here. The requery also puts the recordset back on its first
    // row, ID 1, and moveLast then reaches the row that the shell added.
    rs->requery();
    EXPECT_EQ(rs->value("Nome").toText(), QStringLiteral("Bianchi"));
    rs->moveLast();
    EXPECT_EQ(rs->value("Nome").toText(), QStringLiteral("Verdi"));
}

TEST(ProgramFolder, MainDatabaseIsKeyedWithTheInstallationPassword) {
    const QString dist = QStringLiteral(ZELVO_DIST_DIR);
    const QString source = QStringLiteral(ZELVO_SOURCE_DIR);
    QSettings ini(source + QStringLiteral("/install/LIB/installazione.ini"), QSettings::IniFormat);
    const QString password = ini.value(QStringLiteral("Base dati/Password")).toString();
    // A missing entry in the settings reads as an empty string; the test stops here instead of
    // trying the database with no password.
    ASSERT_FALSE(password.isEmpty());
    const QString db = dist + QStringLiteral("/db/zelvo.mdb");
    ASSERT_TRUE(QFile::exists(db));
    // The wrong password comes first: a database that opened with whatever it was given would pass
    // the second check alone.
    EXPECT_EQ(errorOf([&] { dao::openDatabase(db, false, true, QStringLiteral(";pwd=x")); }), 3031);
    auto opened = dao::openDatabase(db, false, true, QStringLiteral(";pwd=") + password);
    EXPECT_TRUE(opened->isOpen());
}

}  // namespace
