/*
 * Splits SQL text into tokens and uses them to translate statements for SQLite, classify them and
 * rewrite parts of them. Each token records where it stands in the source, so code can compare
 * decoded names and still copy or patch the original characters. The translating functions build a
 * list of replacement texts with one entry per token, blank out or extend entries, and join them
 * at the end. The other rewriters work on source positions and give the text back unchanged when
 * its shape is not one they handle. No state is kept between calls apart from constant word sets.
 */
#include "platform/dao/JetSql.h"

#include "platform/dao/Errors.h"

#include <QSet>

#include <algorithm>

namespace dao::detail {

namespace {

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
// A digit or "$" may continue a word but not start one, so a name such as Mid$ stays one token.
bool isWordPart(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

bool significant(const Token& t) { return t.type != Token::Space && t.type != Token::Comment; }

// Only bare words count as keywords, in any case. A quoted or bracketed name such as [Where] has
// type Name and never matches.
bool isWord(const Token& t, const char* w) {
    return t.type == Token::Word && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}
bool isPunct(const Token& t, const char* p) { return t.type == Token::Punct && t.text == QLatin1String(p); }

// Index of the next significant token after i (or size()).
int nextSig(const QList<Token>& ts, int i) {
    // The step comes before the test, so token i itself is skipped and passing -1 finds the first
    // significant token. An i at or past the end gives size(), which lets calls be chained without
    // a check between them.
    for (++i; i < ts.size(); ++i)
        if (significant(ts[i])) return i;
    return static_cast<int>(ts.size());
}
int prevSig(const QList<Token>& ts, int i) {
    for (--i; i >= 0; --i)
        if (significant(ts[i])) return i;
    return -1;
}

// Bare and quoted names are treated alike; any other token gives an empty string, which callers
// take as "no name here".
QString nameOf(const Token& t) { return t.type == Token::Name || t.type == Token::Word ? t.text : QString(); }

// These words end a table list or an expression. They also tell a table's alias from the start of
// the next clause, so a word added here changes both tests.
const QSet<QString>& clauseWords() {
    static const QSet<QString> s = {QStringLiteral("WHERE"), QStringLiteral("GROUP"), QStringLiteral("ORDER"),
                                    QStringLiteral("HAVING"), QStringLiteral("UNION"), QStringLiteral("LIMIT"),
                                    QStringLiteral("INTERSECT"), QStringLiteral("EXCEPT")};
    return s;
}

// Words that belong to the grammar of an expression and so cannot be column names when written
// bare. In brackets they still can, because callers test only tokens of type Word.
const QSet<QString>& expressionWords() {
    static const QSet<QString> s = {QStringLiteral("AND"),  QStringLiteral("OR"),      QStringLiteral("NOT"),
                                    QStringLiteral("LIKE"), QStringLiteral("IS"),      QStringLiteral("NULL"),
                                    QStringLiteral("IN"),   QStringLiteral("BETWEEN"), QStringLiteral("CASE"),
                                    QStringLiteral("WHEN"), QStringLiteral("THEN"),    QStringLiteral("ELSE"),
                                    QStringLiteral("END"),  QStringLiteral("EXISTS"),  QStringLiteral("SELECT"),
                                    QStringLiteral("COLLATE"), QStringLiteral("ESCAPE")};
    return s;
}

// Rewrites the tokens that have another spelling in SQLite. out receives the
// text; each token's replacement is also kept in repl (same index).
QStringList mapTokens(const QString& sql, const QList<Token>& ts) {
    QStringList repl;
    repl.reserve(ts.size());
    for (int i = 0; i < ts.size(); ++i) {
        const Token& t = ts[i];
        // The default replacement is the source slice, so blanks, comments and literals come
        // through exactly as written.
        QString r = sql.mid(t.start, t.length);
        if (t.type == Token::Name) {
            // Brackets, backticks and double quotes all end up as double quotes: [Order Date]
            // becomes "Order Date".
            r = quoteName(t.text);
        } else if (t.type == Token::Word) {
            int n = nextSig(ts, i);
            int p = prevSig(ts, i);
            // The neighbours decide the meaning. Left( is the string function, while the LEFT of
            // LEFT JOIN has no parenthesis after it and must stay; a word after a dot is a column,
            // so T.True is left alone.
            bool call = n < ts.size() && isPunct(ts[n], "(");
            bool member = p >= 0 && isPunct(ts[p], ".");
            // True is -1 here, not SQLite's 1. The parentheses matter after a minus sign: "x-True"
            // becomes "x-(-1)", whereas "x--1" would start a comment.
            if (!call && !member && isWord(t, "True")) r = QStringLiteral("(-1)");
            else if (!call && !member && isWord(t, "False")) r = QStringLiteral("0");
            else if (isWord(t, "DISTINCTROW")) r = QString();
            else if (call && !member && isWord(t, "Left")) r = QStringLiteral("dao_left");
            else if (call && !member && isWord(t, "Right")) r = QStringLiteral("dao_right");
        }
        // An entry is added even when it is empty, because callers address repl by token index.
        repl << r;
    }
    return repl;
}

}  // namespace

QString quoteName(const QString& name) {
    QString n = name;
    // A quote inside the name is doubled, as SQL requires, so a"b becomes "a""b".
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// Each character of the input lands in exactly one token, so the slices joined in order give the
// source again. An unclosed string, name or block comment runs to the end of the text instead of
// failing.
QList<Token> tokenize(const QString& sql) {
    QList<Token> out;
    const int n = static_cast<int>(sql.size());
    out.reserve(n / 3 + 4);
    int i = 0;
    auto push = [&](Token::Type type, int start, int end, QString text = QString()) {
        // Without an explicit text the token keeps its source slice. Names pass their decoded
        // text, so for them the length still counts the delimiters and can differ from
        // text.size().
        out.push_back(Token{type, start, end - start, text.isNull() ? sql.mid(start, end - start) : std::move(text)});
    };
    // Blanks and comments keep no text of their own (their place is enough).
    auto pushBare = [&](Token::Type type, int start, int end) { out.push_back(Token{type, start, end - start, QString()}); };
    while (i < n) {
        QChar c = sql.at(i);
        int s = i;
        if (c.isSpace()) {
            while (i < n && sql.at(i).isSpace()) ++i;
            pushBare(Token::Space, s, i);
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n')) ++i;
            // The newline is not part of the comment; it becomes the start of a blank token.
            pushBare(Token::Comment, s, i);
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            int e = sql.indexOf(QLatin1String("*/"), i + 2);
            i = e < 0 ? n : e + 2;
            pushBare(Token::Comment, s, i);
        } else if (c == QLatin1Char('\'')) {
            ++i;
            while (i < n) {
                if (sql.at(i) == QLatin1Char('\'')) {
                    // Two quotes in a row are one quote inside the literal, so 'it''s' is a single
                    // token.
                    if (i + 1 < n && sql.at(i + 1) == QLatin1Char('\'')) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            // The text keeps its outer quotes and doubled quotes, unlike that of a Name;
            // likeRangePrefix relies on this and removes them itself.
            push(Token::String, s, i);
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`')) {
            QString name;
            ++i;
            while (i < n) {
                if (sql.at(i) == c) {
                    if (i + 1 < n && sql.at(i + 1) == c) {
                        name += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                name += sql.at(i++);
            }
            push(Token::Name, s, i, name);
        } else if (c == QLatin1Char('[')) {
            int e = sql.indexOf(QLatin1Char(']'), i + 1);
            i = e < 0 ? n : e + 1;
            // The first "]" closes the name, as brackets have no escape for it. The text is what
            // stands between the brackets.
            push(Token::Name, s, i, sql.mid(s + 1, (e < 0 ? n : e) - s - 1));
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && sql.at(i + 1).isDigit())) {
            while (i < n && (sql.at(i).isDigit() || sql.at(i) == QLatin1Char('.'))) ++i;
            // An exponent is taken only if a digit follows it. "1e-5" is one number, but "12e"
            // gives the number 12 and the word e.
            if (i < n && (sql.at(i) == QLatin1Char('e') || sql.at(i) == QLatin1Char('E'))) {
                int j = i + 1;
                if (j < n && (sql.at(j) == QLatin1Char('+') || sql.at(j) == QLatin1Char('-'))) ++j;
                if (j < n && sql.at(j).isDigit()) {
                    i = j;
                    while (i < n && sql.at(i).isDigit()) ++i;
                }
            }
            push(Token::Number, s, i);
        } else if (isWordStart(c)) {
            while (i < n && isWordPart(sql.at(i))) ++i;
            push(Token::Word, s, i);
        } else if (c == QLatin1Char('?')) {
            ++i;
            while (i < n && sql.at(i).isDigit()) ++i;
            // Covers both a plain "?" and a numbered one such as "?12".
            push(Token::Param, s, i);
        } else {
            static const char* two[] = {"<>", "<=", ">=", "==", "!=", "||", "<<", ">>"};
            // Two-character operators stay together, so a test for "=" does not match the end of
            // "<=". Anything unknown becomes a token of one character, which also guarantees that
            // the loop advances.
            int len = 1;
            for (const char* t : two)
                if (i + 1 < n && sql.at(i) == QLatin1Char(t[0]) && sql.at(i + 1) == QLatin1Char(t[1])) len = 2;
            i += len;
            push(Token::Punct, s, i);
        }
    }
    return out;
}

// Classifies the statement by its leading words, finds its target or source table, and joins the
// replacements into the final text. Only a leading parenthesis or SELECT counts as a query;
// unknown statements are passed on as Other.
Translation translate(const QString& sql, bool ignoreRefused) {
    QList<Token> ts = tokenize(sql);
    // One statement: a ";" may only be followed by blanks and further ";".
    for (int i = 0; i < ts.size(); ++i) {
        if (isPunct(ts[i], ";")) {
            // Comments after the ";" are allowed too, since only significant tokens are checked.
            // "DELETE FROM T; SELECT 1" raises the error.
            for (int j = i + 1; j < ts.size(); ++j)
                if (significant(ts[j]) && !isPunct(ts[j], ";")) raise(jet::CaratteriDopoFine);
            // The cut comes before mapTokens, so ts and repl have the same length and the ";"
            // never reaches the output.
            ts = ts.mid(0, i);
            break;
        }
    }
    Translation tr;
    QStringList repl = mapTokens(sql, ts);
    int first = nextSig(ts, -1);
    // Text with only blanks, comments or a ";" returns a default Translation with empty text.
    if (first >= ts.size()) return tr;
    const Token& f = ts[first];
    // A quoted name yields an empty string, so a table called [From] is not mistaken for the
    // keyword.
    auto upper = [](const Token& t) { return t.type == Token::Word ? t.text.toUpper() : QString(); };
    const QString k = upper(f);
    int second = nextSig(ts, first);
    const QString k2 = second < ts.size() ? upper(ts[second]) : QString();

    if (k == QLatin1String("SELECT") || isPunct(f, "(")) tr.kind = StatementKind::Select;
    else if (k == QLatin1String("INSERT")) tr.kind = StatementKind::Insert;
    else if (k == QLatin1String("UPDATE")) tr.kind = StatementKind::Update;
    else if (k == QLatin1String("DELETE")) tr.kind = StatementKind::Delete;
    else if (k == QLatin1String("CREATE")) {
        int third = nextSig(ts, second);
        QString k3 = third < ts.size() ? upper(ts[third]) : QString();
        if (k2 == QLatin1String("TABLE")) tr.kind = StatementKind::CreateTable;
        else if (k2 == QLatin1String("INDEX") || (k2 == QLatin1String("UNIQUE") && k3 == QLatin1String("INDEX")))
            tr.kind = StatementKind::CreateIndex;
        else tr.kind = StatementKind::Other;
    } else if (k == QLatin1String("ALTER") && k2 == QLatin1String("TABLE")) tr.kind = StatementKind::AlterTable;
    else if (k == QLatin1String("DROP") && k2 == QLatin1String("TABLE")) tr.kind = StatementKind::DropTable;
    else if (k == QLatin1String("DROP") && k2 == QLatin1String("INDEX")) tr.kind = StatementKind::DropIndex;
    else tr.kind = StatementKind::Other;

    auto nameAt = [&](int i) -> QString { return i < ts.size() ? nameOf(ts[i]) : QString(); };
    // schema.name starting at i; returns the index after it.
    auto qualified = [&](int i, QString* schema, QString* name) {
        *name = nameAt(i);
        int d = nextSig(ts, i);
        if (d < ts.size() && isPunct(ts[d], ".")) {
            int m = nextSig(ts, d);
            *schema = *name;
            *name = nameAt(m);
            // For "main.T WHERE", schema becomes main, name becomes T, and the index of WHERE is
            // returned. Without a dot the schema is left untouched, so callers pass in an empty
            // one.
            return nextSig(ts, m);
        }
        return d;
    };

    if (tr.kind == StatementKind::Delete) {
        // DELETE * FROM and DELETE T.* FROM lose what stands before FROM.
        int j = second;
        if (j < ts.size() && upper(ts[j]) != QLatin1String("FROM")) {
            int e = j;
            while (e < ts.size() && upper(ts[e]) != QLatin1String("FROM")) ++e;
            // The part before FROM may be dropped only if it consists of stars, dots and names;
            // anything else is kept as written for SQLite to judge.
            bool onlyStars = true;
            for (int x = j; x < e; ++x) {
                if (!significant(ts[x])) continue;
                if (!(isPunct(ts[x], "*") || isPunct(ts[x], ".") || ts[x].type == Token::Word || ts[x].type == Token::Name))
                    onlyStars = false;
            }
            if (onlyStars && e < ts.size()) {
                for (int x = j; x < e; ++x) repl[x] = QString();
                // The blanked tokens may include the only separator. "DELETE*FROM T" would
                // otherwise become "DELETEFROM T".
                repl[first] += QLatin1Char(' ');
            }
            j = e;
        }
        if (j < ts.size()) {
            QString schema;
            qualified(nextSig(ts, j), &schema, &tr.target);
        }
    } else if (tr.kind == StatementKind::Insert || tr.kind == StatementKind::Update) {
        int j = second;
        bool hasOr = j < ts.size() && upper(ts[j]) == QLatin1String("OR");
        // The clause goes straight after the verb, giving "INSERT OR IGNORE INTO T". A statement
        // with its own OR clause keeps it, as SQLite accepts just one.
        if (ignoreRefused && !hasOr) repl[first] += QStringLiteral(" OR IGNORE");
        // Steps over both OR and the action after it, as in "UPDATE OR REPLACE T".
        if (hasOr) j = nextSig(ts, nextSig(ts, j));
        if (tr.kind == StatementKind::Insert && j < ts.size() && upper(ts[j]) == QLatin1String("INTO")) j = nextSig(ts, j);
        QString schema;
        qualified(j, &schema, &tr.target);
    } else if (tr.kind == StatementKind::Select && k == QLatin1String("SELECT")) {
        // Single-table SELECT: look at the top level only.
        int depth = 0;
        int fromAt = -1;
        bool plain = true;
        for (int i = second; i < ts.size(); ++i) {
            const Token& t = ts[i];
            // Tokens inside parentheses are not looked at, so a subquery's FROM or a comma between
            // function arguments does not affect the result.
            if (isPunct(t, "(")) ++depth;
            else if (isPunct(t, ")")) --depth;
            else if (depth == 0 && t.type == Token::Word) {
                QString u = t.text.toUpper();
                if (u == QLatin1String("DISTINCT") || u == QLatin1String("GROUP") || u == QLatin1String("HAVING") ||
                    u == QLatin1String("UNION") || u == QLatin1String("INTERSECT") || u == QLatin1String("EXCEPT") ||
                    u == QLatin1String("JOIN") || (u == QLatin1String("DISTINCTROW")))
                    plain = false;
                if (u == QLatin1String("FROM") && fromAt < 0) fromAt = i;
            } else if (depth == 0 && fromAt >= 0 && isPunct(t, ",")) {
                // a comma after FROM at the top level joins tables
                int clause = -1;
                for (int x = fromAt; x < i; ++x)
                    if (ts[x].type == Token::Word && clauseWords().contains(ts[x].text.toUpper())) clause = x;
                // In "FROM A, B" no clause word precedes the comma, so the query is not plain. In
                // "FROM A ORDER BY x, y" ORDER precedes it and the comma is harmless.
                if (clause < 0) plain = false;
            }
        }
        if (plain && fromAt > 0) {
            int t = nextSig(ts, fromAt);
            if (t < ts.size() && (ts[t].type == Token::Word || ts[t].type == Token::Name)) {
                int after = qualified(t, &tr.fromSchema, &tr.fromTable);
                // Without an alias the table's own name serves as one, so the field is filled
                // whenever a table name was read.
                tr.alias = tr.fromTable;
                if (after < ts.size() && upper(ts[after]) == QLatin1String("AS")) after = nextSig(ts, after);
                if (after < ts.size() && (ts[after].type == Token::Name ||
                                          (ts[after].type == Token::Word &&
                                           !clauseWords().contains(ts[after].text.toUpper()) &&
                                           upper(ts[after]) != QLatin1String("LIMIT")))) {
                    tr.alias = nameOf(ts[after]);
                    after = nextSig(ts, after);
                }
                // After the table and its alias only a clause word or the end may follow.
                // Otherwise singleTable stays false although fromTable and alias may be set, so
                // test singleTable before using them.
                bool ok = after >= ts.size() || (ts[after].type == Token::Word && clauseWords().contains(ts[after].text.toUpper()));
                if (ok && !tr.fromTable.isEmpty()) {
                    tr.singleTable = true;
                    QString list, rest;
                    // Both parts are built from the replacements and are therefore already
                    // translated. The list starts after SELECT, and fromRest starts with the word
                    // FROM and runs to the end.
                    for (int i = second; i < fromAt; ++i) list += repl[i];
                    for (int i = fromAt; i < ts.size(); ++i) rest += repl[i];
                    tr.selectList = list.trimmed();
                    tr.fromRest = rest;
                }
            }
        }
    }
    // Must come after all changes to repl, since the text is a plain join of its entries.
    for (const QString& r : repl) tr.text += r;
    tr.utf8 = tr.text.toUtf8();
    return tr;
}

namespace {

// The prefix of a LIKE pattern literal ('abc*') that a range can stand for,
// in small letters; "" when there is none.
QString likeRangePrefix(const QString& literal) {
    if (literal.size() < 3 || !literal.startsWith(QLatin1Char('\'')) || !literal.endsWith(QLatin1Char('\''))) return QString();
    QString p = literal.mid(1, literal.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
    // A range needs a fixed beginning, so only patterns ending in "*" qualify. 'abc*' gives abc,
    // while 'ab*c*' gives nothing because a wildcard is left inside.
    if (!p.endsWith(QLatin1Char('*'))) return QString();
    while (p.endsWith(QLatin1Char('*'))) p.chop(1);
    QString out;
    for (QChar c : p) {
        const ushort u = c.unicode();
        // Stopping below 0x7E leaves room for the caller to raise the last character by one and
        // stay within ASCII.
        if (u < 32 || u >= 0x7E || c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('['))
            return QString();
        const QChar small = (u >= 'A' && u <= 'Z') ? QChar(u + 32) : c;
        // A text may begin with a non-ASCII capital that the LIKE lowers to i or k.
        if (small == QLatin1Char('i') || small == QLatin1Char('k')) break;
        out += small;
    }
    return out;
}

QString likeRangeLiteral(const QString& t) {
    return QLatin1Char('\'') + QString(t).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

}  // namespace

// Adds a range on the column next to each LIKE whose pattern has a fixed beginning, so that an
// index can narrow the search. The bounds are in small letters, so isText must accept only columns
// compared without regard to case: in a binary comparison 'ABC' sorts below 'abc' and its row
// would be lost.
QString addPrefixRanges(const QString& sql, const std::function<bool(const QString&, const QString&)>& isText) {
    if (!sql.contains(QLatin1String("LIKE"), Qt::CaseInsensitive)) return sql;
    const QList<Token> ts = tokenize(sql);
    const int n = static_cast<int>(ts.size());
    auto isName = [&](int i) {
        if (i < 0 || i >= n) return false;
        if (ts[i].type == Token::Name) return true;
        const QString w = ts[i].text.toUpper();
        return ts[i].type == Token::Word && !expressionWords().contains(w) && !clauseWords().contains(w);
    };
    auto joins = [&](int i) {  // a token that cannot bind to the LIKE's operands
        // The operand must start right after one of these. In "a || b LIKE 'x*'" the left side is
        // the whole concatenation, not b, and a range on b alone would change the result.
        return isPunct(ts[i], "(") || isWord(ts[i], "WHERE") || isWord(ts[i], "AND") || isWord(ts[i], "OR") ||
               isWord(ts[i], "NOT") || isWord(ts[i], "ON");
    };
    auto ends = [&](int i) {
        return i >= n || isPunct(ts[i], ")") || isPunct(ts[i], ";") || isWord(ts[i], "AND") || isWord(ts[i], "OR") ||
               (ts[i].type == Token::Word && clauseWords().contains(ts[i].text.toUpper()));
    };
    QString out;
    int copied = 0;  // the text before token copied is in out
    for (int like = 0; like < n; ++like) {
        if (!isWord(ts[like], "LIKE")) continue;
        const int column = prevSig(ts, like);
        // This also leaves NOT LIKE alone, because the token before LIKE is then NOT, which isName
        // rejects.
        if (!isName(column)) continue;
        int first = column;
        QString qualifier;
        const int dot = prevSig(ts, column);
        if (dot >= 0 && isPunct(ts[dot], ".")) {
            // One qualifier is handled. For a.b.c the token before b is a dot, which joins
            // refuses, so the LIKE stays as it was.
            if (!isName(prevSig(ts, dot))) continue;
            first = prevSig(ts, dot);
            qualifier = ts[first].text;
        }
        const int before = prevSig(ts, first);
        const int pattern = nextSig(ts, like);
        if (before < 0 || !joins(before) || first < copied || pattern >= n || ts[pattern].type != Token::String) continue;
        // The literal must be the entire pattern; an ESCAPE or a "||" after it means the prefix
        // cannot be trusted to stand for the match.
        if (!ends(nextSig(ts, pattern))) continue;
        const QString lo = likeRangePrefix(ts[pattern].text);
        if (lo.isEmpty() || !isText(qualifier, ts[column].text)) continue;
        QString hi = lo;
        // The upper bound is the prefix with its last character raised by one: abc gives abd, and
        // every text beginning with abc lies between the two.
        hi[hi.size() - 1] = QChar(hi.at(hi.size() - 1).unicode() + 1);
        const int from = ts[first].start;
        const QString columnText = sql.mid(from, ts[column].start + ts[column].length - from);
        const int end = ts[pattern].start + ts[pattern].length;
        out += sql.mid(ts[copied].start, from - ts[copied].start);
        // "T.n LIKE 'abc*'" becomes "(T.n LIKE 'abc*' AND T.n >= 'abc' AND T.n < 'abd')". The
        // parentheses keep the three tests together under a preceding NOT or beside an OR.
        out += QLatin1Char('(') + sql.mid(from, end - from) + QStringLiteral(" AND ") + columnText + QStringLiteral(" >= ") +
               likeRangeLiteral(lo) + QStringLiteral(" AND ") + columnText + QStringLiteral(" < ") + likeRangeLiteral(hi) +
               QLatin1Char(')');
        // Everything up to and including the pattern is now in out; the next copy starts with the
        // token after it.
        copied = pattern + 1;
    }
    if (copied == 0) return sql;
    if (copied < n) out += sql.mid(ts[copied].start);
    return out;
}

// Turns a criteria expression into a SELECT of one value, with each field replaced by a numbered
// parameter. Parameter N stands for the field index at position N - 1 of fields, so the caller
// binds the values in that order.
QByteArray translateCriteria(const QString& criteria, const std::function<int(const QString&)>& fieldIndex,
                             const std::function<bool(int)>& isText, QList<int>* fields) {
    QList<Token> ts = tokenize(criteria);
    QStringList repl = mapTokens(criteria, ts);
    for (int i = 0; i < ts.size(); ++i) {
        const Token& t = ts[i];
        if (t.type != Token::Word && t.type != Token::Name) continue;
        if (t.type == Token::Word && expressionWords().contains(t.text.toUpper())) continue;
        int n = nextSig(ts, i);
        // A name followed by "(" is a function call, even if a field has the same name.
        if (n < ts.size() && isPunct(ts[n], "(")) continue;
        int last = i;
        QString name = t.text;
        // table.field: the field decides.
        if (n < ts.size() && isPunct(ts[n], ".")) {
            int m = nextSig(ts, n);
            if (m < ts.size() && (ts[m].type == Token::Word || ts[m].type == Token::Name)) {
                last = m;
                name = ts[m].text;
            }
        }
        int f = fieldIndex(name);
        // An unknown name keeps its mapped text, which is how True and False reach the output as
        // numbers when no field bears their name.
        if (f < 0) continue;
        int param = static_cast<int>(fields->indexOf(f));
        // A repeated field shares its parameter: "A > 1 AND B = 2 AND A < 9" uses ?1, ?2 and ?1,
        // and fields gets two entries.
        if (param < 0) {
            fields->append(f);
            param = static_cast<int>(fields->size()) - 1;
        }
        QString p = QStringLiteral("?%1").arg(param + 1);
        // A bound parameter has no column collation of its own, so the explicit NOCASE is what
        // makes text comparisons ignore case.
        repl[i] = isText(f) ? QStringLiteral("(%1 COLLATE NOCASE)").arg(p) : p;
        // For T.Name the parameter stands at T, and the dot and Name are emptied; moving i to last
        // keeps Name from being looked up again.
        for (int x = i + 1; x <= last; ++x) repl[x] = QString();
        i = last;
    }
    QString out = QStringLiteral("SELECT (");
    for (const QString& r : repl) out += r;
    out += QLatin1Char(')');
    return out.toUtf8();
}

// Wraps the values written to date and yes/no columns in conversion calls. With d a Date column
// and b the other wrapped kind, "VALUES (x, 1)" for (d, b) becomes "VALUES (dao_todate(x),
// dao_tobool(1))". Both functions must exist on the connection that runs the result.
QString wrapWrites(const QString& sql, const ColumnWraps& columnsOf) {
    const QList<Token> all = tokenize(sql);
    QList<Token> ts;
    // With blanks and comments gone, i + 1 is the next meaningful token. The positions still refer
    // to sql itself, which is where the insertions go.
    for (const Token& t : all)
        if (significant(t)) ts.push_back(t);
    auto word = [&](int i, const char* w) { return i < ts.size() && isWord(ts[i], w); };
    auto punct = [&](int i, const char* p) { return i < ts.size() && isPunct(ts[i], p); };
    auto isName = [&](int i) { return i < ts.size() && (ts[i].type == Token::Word || ts[i].type == Token::Name); };
    // (position, text) to insert, applied from the end.
    QList<QPair<int, QString>> inserts;
    QList<QPair<QString, Wrap>> columns;
    auto wrapOf = [&](const QString& column) {
        for (const auto& c : columns)
            if (c.first.compare(column, Qt::CaseInsensitive) == 0) return c.second;
        return Wrap::None;
    };
    auto wrap = [&](int first, int last, Wrap w) {
        // An empty value, where first lies past last, is left for SQLite to report.
        if (w == Wrap::None || first > last) return;
        inserts.append({ts[first].start, w == Wrap::Date ? QStringLiteral("dao_todate(") : QStringLiteral("dao_tobool(")});
        inserts.append({ts[last].start + ts[last].length, QStringLiteral(")")});
    };
    // Reads schema.name at i; returns the index after it.
    auto table = [&](int i, QString* schema, QString* name) {
        if (!isName(i)) return -1;
        *name = ts[i].text;
        if (punct(i + 1, ".") && isName(i + 2)) {
            *schema = *name;
            *name = ts[i + 2].text;
            return i + 3;
        }
        return i + 1;
    };
    int i = 0;
    const bool insert = word(0, "INSERT");
    if (!insert && !word(0, "UPDATE")) return sql;
    i = 1;
    if (word(i, "OR")) i += 2;
    // The index advances only for INSERT, because UPDATE has no INTO and the test stops at its
    // first operand.
    if (insert && !word(i++, "INTO")) return sql;
    QString schema, name;
    i = table(i, &schema, &name);
    if (i < 0) return sql;
    columns = columnsOf(schema, name);
    bool any = false;
    for (const auto& c : columns) any = any || c.second != Wrap::None;
    if (!any) return sql;
    if (insert) {
        QStringList targets;
        if (punct(i, "(")) {
            for (++i; i < ts.size() && !punct(i, ")"); ++i)
                if (isName(i)) targets << ts[i].text;
            ++i;
        } else {
            // Without a column list the values follow the table's own order, so columnsOf must
            // return every column in that order, including those that need no wrapping.
            for (const auto& c : columns) targets << c.first;
        }
        // INSERT with a SELECT is returned unchanged, as there are no single values to wrap.
        if (!word(i++, "VALUES")) return sql;
        while (punct(i, "(")) {
            int depth = 0, k = 0, start = i + 1;
            for (++i; i < ts.size(); ++i) {
                // Commas inside nested parentheses belong to a function call or subquery; only
                // those at depth 0 move on to the next column.
                if (punct(i, "(")) ++depth;
                else if (punct(i, ")") && depth > 0) --depth;
                else if (depth == 0 && (punct(i, ",") || punct(i, ")"))) {
                    // A value beyond the last target column is not wrapped.
                    wrap(start, i - 1, k < targets.size() ? wrapOf(targets[k]) : Wrap::None);
                    ++k;
                    start = i + 1;
                    if (punct(i, ")")) break;
                }
            }
            ++i;
            // A comma here starts another row of values, and the column count begins again at
            // zero.
            if (!punct(i, ",")) break;
            ++i;
        }
    } else {
        if (!word(i++, "SET")) return sql;
        while (isName(i)) {
            QString column = ts[i].text;
            ++i;
            if (punct(i, ".") && isName(i + 1)) {
                column = ts[i + 1].text;
                i += 2;
            }
            // Leaving here drops the insertions collected so far. They are applied only at the
            // very end, so the statement is never half rewritten.
            if (!punct(i++, "=")) return sql;
            int depth = 0, start = i;
            for (; i < ts.size(); ++i) {
                // A WHERE inside a subquery does not end the value, since these words count only
                // at depth 0.
                if (punct(i, "(")) ++depth;
                else if (punct(i, ")")) --depth;
                else if (depth == 0 && (punct(i, ",") || word(i, "WHERE") || word(i, "ORDER") || word(i, "LIMIT"))) break;
            }
            wrap(start, i - 1, wrapOf(column));
            if (!punct(i, ",")) break;
            ++i;
        }
    }
    QString out = sql;
    // Working from the end keeps the smaller positions valid while the text grows. No two
    // positions are equal, because a value has at least one token and a comma separates it from
    // the next.
    std::sort(inserts.begin(), inserts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& ins : inserts) out.insert(ins.first, ins.second);
    return out;
}

// Tells whether the first token spelled like near stands in the FROM clause. Later occurrences are
// not considered, since the function returns at the first match.
bool nearTokenInFrom(const QString& sql, const QString& near) {
    QList<Token> ts = tokenize(sql);
    int depth = 0;
    int from = -1;
    bool closed = false;
    for (int i = 0; i < ts.size(); ++i) {
        const Token& t = ts[i];
        // The comparison uses the source spelling, so near must include the brackets or quotes of
        // a quoted name.
        QString text = sql.mid(t.start, t.length);
        if (text.compare(near, Qt::CaseInsensitive) == 0 && significant(t)) {
            // A clause word that fails closes the FROM clause, unless no table came before it.
            if (t.type == Token::Word && clauseWords().contains(t.text.toUpper())) return from >= 0 && prevSig(ts, i) == from;
            return from >= 0 && !closed;
        }
        if (isPunct(t, "(")) ++depth;
        else if (isPunct(t, ")")) --depth;
        else if (depth == 0 && t.type == Token::Word) {
            QString u = t.text.toUpper();
            if (u == QLatin1String("FROM")) {
                from = i;
                // A later FROM at the top level, as after UNION, opens the clause again.
                closed = false;
            } else if (from >= 0 && clauseWords().contains(u)) {
                closed = true;
            }
        }
    }
    return false;
}

// Splitting by tokens keeps a ";" inside a string, a quoted name or a comment from ending a
// statement.
QStringList splitScript(const QString& script) {
    QStringList out;
    QList<Token> ts = tokenize(script);
    QString cur;
    bool any = false;
    for (const Token& t : ts) {
        if (isPunct(t, ";")) {
            // Statements with nothing but blanks or comments are dropped, so "A;;B" gives two
            // entries.
            if (any) out << cur.trimmed();
            cur.clear();
            any = false;
            continue;
        }
        if (t.type == Token::Comment) continue;
        cur += script.mid(t.start, t.length);
        if (significant(t)) any = true;
    }
    // The last statement needs no closing ";".
    if (any) out << cur.trimmed();
    return out;
}

}  // namespace dao::detail
