// Every statement the program writes out whole in its sources, run on both
// engines from one fixture (the installed schema with a complete filing, on
// a local file and copied to the test server), with the same results: the
// same columns and rows (in order where the statement orders them), the same
// rows changed, or the same error number. Run on the test server only.

#include "platform/dao/Dao.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/PraticaS1Completa.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using support::FreshDatabase;
using vb::Variant;

// The string literals of a C++ source that follow one another (a statement
// split over lines), with whether an operator joins them to something else.
struct Literal {
    QString text;
    bool joined = false;
    QString file;
};

// Decodes from left to right and takes a backslash together with the character after it, so an
// escaped backslash followed by n gives a backslash and an n, not a line break. Any escape other
// than n, t and r stands for its second character, which covers quotes. A lone backslash at the
// end of the text is kept.
QString unescape(const QString& s) {
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('\\') || i + 1 >= s.size()) {
            out += s[i];
            continue;
        }
        const QChar c = s[++i];
        if (c == QLatin1Char('n')) out += QLatin1Char('\n');
        else if (c == QLatin1Char('t')) out += QLatin1Char('\t');
        else if (c == QLatin1Char('r')) out += QLatin1Char('\r');
        else out += c;
    }
    return out;
}

// One pass over the source in which each branch consumes its whole token before the next turn.
// That order keeps a quote inside a comment, a character literal or a raw string from opening a
// run of literals. A block comment or raw string with no end moves the position to the end of the
// source, so the loop stops.
std::vector<Literal> literalsOf(const QString& src, const QString& file) {
    std::vector<Literal> out;
    const int n = static_cast<int>(src.size());
    int i = 0;
    QChar before;  // the last significant character outside a literal
    while (i < n) {
        const QChar c = src[i];
        if (c == QLatin1Char('/') && i + 1 < n && src[i + 1] == QLatin1Char('/')) {
            while (i < n && src[i] != QLatin1Char('\n')) ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && src[i + 1] == QLatin1Char('*')) {
            const int e = src.indexOf(QLatin1String("*/"), i + 2);
            i = e < 0 ? n : e + 2;
            continue;
        }
        // Without this branch the character literal '"' would start a string and shift every
        // literal after it.
        if (c == QLatin1Char('\'')) {  // a character literal
            ++i;
            while (i < n && src[i] != QLatin1Char('\'')) i += src[i] == QLatin1Char('\\') ? 2 : 1;
            ++i;
            before = QLatin1Char('\'');
            continue;
        }
        if (c == QLatin1Char('R') && i + 2 < n && src[i + 1] == QLatin1Char('"')) {  // a raw string: not SQL here
            const int open = src.indexOf(QLatin1Char('('), i);
            // The closing mark is built from the delimiter between the quote and the parenthesis:
            // with the delimiter x, the raw string ends only at a parenthesis followed by x and a
            // quote.
            const QString end = QLatin1Char(')') + src.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const int e = src.indexOf(end, open);
            i = e < 0 ? n : e + end.size();
            continue;
        }
        if (c != QLatin1Char('"')) {
            if (!c.isSpace()) before = c;
            ++i;
            continue;
        }
        // A run of literals, perhaps inside QStringLiteral( ... ).
        Literal lit;
        lit.file = file;
        lit.joined = before == QLatin1Char('+');
        while (i < n && src[i] == QLatin1Char('"')) {
            int j = i + 1;
            QString part;
            while (j < n && src[j] != QLatin1Char('"')) {
                // An escape is copied as a pair, so an escaped quote does not end the literal.
                // Decoding waits until the part is complete.
                if (src[j] == QLatin1Char('\\') && j + 1 < n) {
                    part += src[j];
                    part += src[j + 1];
                    j += 2;
                    continue;
                }
                part += src[j++];
            }
            lit.text += unescape(part);
            i = j + 1;
            while (i < n && src[i].isSpace()) ++i;
        }
        // Looks past the closing parentheses of a wrapper such as QStringLiteral: a + or a member
        // call such as .arg( after them means that the text is completed elsewhere. Only k moves,
        // so the main loop still reads these characters and records them in before.
        int k = i;
        while (k < n && (src[k].isSpace() || src[k] == QLatin1Char(')'))) ++k;
        if (k < n && (src[k] == QLatin1Char('+') || src[k] == QLatin1Char('.'))) lit.joined = true;
        before = QLatin1Char('"');
        out.push_back(lit);
    }
    return out;
}

// The whole statements of the program's sources, each once.
QStringList programStatements() {
    // Only these four verbs count, so CREATE, ALTER and other schema statements are not compared.
    static const QRegularExpression statement(QStringLiteral("^\\s*(SELECT|INSERT|UPDATE|DELETE)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    QSet<QString> seen;
    QStringList out;
    const QString root = QStringLiteral(ZELVO_SOURCE_DIR);
    for (const char* folder : {"core", "desktop", "automation", "import", "address", "components"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QLatin1String("/tests/")) || path.contains(QLatin1String("/fuzz/"))) continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            for (const Literal& l : literalsOf(QString::fromUtf8(f.readAll()), path)) {
                const QString s = l.text.trimmed();
                // A % is taken as a place for arg() to fill, so the text is not yet a statement;
                // this also leaves out a LIKE pattern written with %.
                if (l.joined || !statement.match(s).hasMatch() || s.contains(QLatin1Char('%'))) continue;
                // An odd number of quotes or unequal parentheses mark a fragment: "SELECT A FROM T
                // WHERE B = '" has one quote and is dropped.
                if (s.count(QLatin1Char('\'')) % 2 != 0 || s.count(QLatin1Char('(')) != s.count(QLatin1Char(')'))) continue;
                if (!seen.contains(s)) {
                    seen.insert(s);
                    out << s;
                }
            }
        }
    }
    // The order in which folders are listed is not fixed; sorting makes the statements run, and
    // the differences read, in the same order each time.
    out.sort();
    return out;
}

// What a statement gave on one engine, as text to compare.
QString outcome(dao::Database& db, const QString& sql) {
    // Each question mark gets the text 1, on both engines alike. The value need not suit the
    // column: a refusal is an outcome too, and is compared by its number.
    const int marks = static_cast<int>(sql.count(QLatin1Char('?')));
    dao::Params params;
    for (int i = 0; i < marks; ++i) params << Variant(QStringLiteral("1"));
    const bool query = sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
    try {
        if (!query) {
            dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
            // The change is made inside a transaction and undone whether it succeeds or fails, so
            // that the next statement meets the fixture as it was. The inner catch rolls back and
            // throws again, and the outer one turns the error into text.
            ws->beginTrans();
            try {
                db.execute(sql, params, dao::dbFailOnError);
            } catch (...) {
                ws->rollback();
                throw;
            }
            // Read before the rollback, so that the count is the one the statement itself left.
            const long n = db.recordsAffected();
            ws->rollback();
            return QStringLiteral("rows changed: %1").arg(n);
        }
        auto rs = db.openRecordset(sql, params, dao::dbOpenSnapshot);
        QStringList head;
        for (int i = 0; i < rs->fields().count(); ++i) head << rs->fields(i).name();
        QStringList rows;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList row;
            for (int i = 0; i < rs->fields().count(); ++i) {
                const Variant v = rs->fields(i).value();
                // The type name goes before the value, so a number 1 and a text 1 count as
                // different. Null has a mark of its own, distinct from an empty text.
                row << (v.isNull() ? QStringLiteral("<Null>") : vb::typeName(v) + QLatin1Char(':') + v.toString());
            }
            rows << row.join(QLatin1Char('|'));
        }
        // Without ORDER BY the engines may give equal rows in another order.
        static const QRegularExpression ordered(QStringLiteral("\\bORDER\\s+BY\\b[^)]*$"), QRegularExpression::CaseInsensitiveOption);
        // The pattern wants no closing parenthesis after ORDER BY, so one inside a subquery does
        // not count as ordering the whole. A final ORDER BY that contains a closing parenthesis,
        // as in a function call, is treated as unordered too, and its rows are compared without
        // regard to their order.
        if (!ordered.match(sql).hasMatch()) rows.sort();
        // The column names come first, so two results without rows still differ when their columns
        // do.
        return head.join(QLatin1Char(',')) + QLatin1Char('\n') + rows.join(QLatin1Char('\n'));
    } catch (const vb::Errore& e) {
        // Only the number is kept: the wording of the message is not part of the comparison.
        return QStringLiteral("error %1").arg(e.number());
    }
}

TEST(Differential, EveryStatementOfTheProgramGivesTheSameOnBothEngines) {
    if (!support::serverMode()) GTEST_SKIP() << "no test server (ZELVO_TEST_SERVER)";
    const QStringList statements = programStatements();
    // With a wrong source folder the list would be empty and the loop below would pass without
    // comparing anything.
    ASSERT_GT(statements.size(), 100) << "the program's statements were not found";
    // One fixture: the installed schema with a complete filing, local and on the server.
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("locale.mdb"));
    const QString key = QStringLiteral("differenziale");
    {
        support::ScratchDatabases scratch;
        support::buildDatabase(local, FreshDatabase::installedSchema(), key);
        dao::DatabasePtr db = dao::openDatabase(local, QStringLiteral(";pwd=") + key);
        support::scriviPraticaS1Completa([&](const QString& sql, const dao::Params& p) { db->execute(sql, p, dao::dbFailOnError); },
                                         QStringLiteral("DIFF01"), QStringLiteral("SR"), QStringLiteral("ALFA SRL"),
                                         QStringLiteral("01234567890"), QStringLiteral("09876543210"));
        // Closed before the file is copied, so that the copy is taken from a database no longer in
        // use here.
        db->close();
        const QString server = dir.filePath(QStringLiteral("server.zdb"));
        QFile::copy(local, server);
        support::moveToServer(server, key);
        dao::DatabasePtr a = dao::openDatabase(local, QStringLiteral(";pwd=") + key);
        dao::DatabasePtr b = dao::openDatabase(server, QStringLiteral(";pwd=") + key);
        // Differences are gathered instead of stopping at the first, so one run reports them all.
        // The comparison uses the full outcomes; only the report cuts them to 300 characters.
        QStringList differences;
        for (const QString& sql : statements) {
            const QString x = outcome(*a, sql), y = outcome(*b, sql);
            if (x != y)
                differences << QStringLiteral("%1\n  local:  %2\n  server: %3").arg(sql, x.left(300), y.left(300));
        }
        a->close();
        b->close();
        EXPECT_TRUE(differences.isEmpty()) << differences.size() << " of " << statements.size() << " statements differ:\n"
                                           << differences.join(QStringLiteral("\n")).toStdString();
    }
}

}  // namespace
