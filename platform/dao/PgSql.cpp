// The local engine's spelling of a statement (JetSql's translation) written
// for the server, token by token: names in small letters and quoted, "?"
// marks numbered, the Jet functions and LIKE as the functions of schema
// "dao" called by their qualified names with arguments of their exact types,
// each operator by its schema where the server's catalogue does not answer
// it exactly, a "?" compared with a number read as a number (a text that is
// none matching no row), "*" spelled out without the row key, NULLs placed
// in ORDER BY as the local engine places them (first going up, last going
// down), and a single table read without ORDER BY in the order its rows were
// added.

#include "platform/dao/Pg.h"

#include "platform/dao/JetSql.h"

#include <QCryptographicHash>
#include <QSet>

namespace dao::detail {

namespace {

bool pgSig(const Token& t) { return t.type != Token::Space && t.type != Token::Comment; }
bool pgWord(const Token& t, const char* w) {
    return t.type == Token::Word && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}
bool pgPunct(const Token& t, const char* p) { return t.type == Token::Punct && t.text == QLatin1String(p); }

// A word of this set is passed through as it stands and is not read as a name, while a plain word
// outside it goes out quoted unless wordOut knows it otherwise. A grammar word missing here would
// thus reach the server as a column. A column called by one of these words has to arrive as a Name
// token to be read as one.
const QSet<QString>& pgKeywords() {
    static const QSet<QString> s = {
        QStringLiteral("SELECT"),  QStringLiteral("FROM"),     QStringLiteral("WHERE"),   QStringLiteral("AND"),
        QStringLiteral("OR"),      QStringLiteral("NOT"),      QStringLiteral("NULL"),    QStringLiteral("IS"),
        QStringLiteral("IN"),      QStringLiteral("LIKE"),     QStringLiteral("BETWEEN"), QStringLiteral("CASE"),
        QStringLiteral("WHEN"),    QStringLiteral("THEN"),     QStringLiteral("ELSE"),    QStringLiteral("END"),
        QStringLiteral("AS"),      QStringLiteral("ON"),       QStringLiteral("JOIN"),    QStringLiteral("INNER"),
        QStringLiteral("LEFT"),    QStringLiteral("RIGHT"),    QStringLiteral("OUTER"),   QStringLiteral("CROSS"),
        QStringLiteral("FULL"),    QStringLiteral("NATURAL"),  QStringLiteral("USING"),   QStringLiteral("GROUP"),
        QStringLiteral("BY"),      QStringLiteral("ORDER"),    QStringLiteral("ASC"),     QStringLiteral("DESC"),
        QStringLiteral("HAVING"),  QStringLiteral("UNION"),    QStringLiteral("ALL"),     QStringLiteral("DISTINCT"),
        QStringLiteral("LIMIT"),   QStringLiteral("OFFSET"),   QStringLiteral("INSERT"),  QStringLiteral("INTO"),
        QStringLiteral("VALUES"),  QStringLiteral("UPDATE"),   QStringLiteral("SET"),     QStringLiteral("DELETE"),
        QStringLiteral("DEFAULT"), QStringLiteral("EXISTS"),   QStringLiteral("ESCAPE"),  QStringLiteral("CAST"),
        QStringLiteral("TRUE"),    QStringLiteral("FALSE"),    QStringLiteral("INTERSECT"), QStringLiteral("EXCEPT"),
        QStringLiteral("NULLS"),   QStringLiteral("ANY"),      QStringLiteral("SOME")};
    return s;
}

// Met at the same depth, these words close a select list or a FROM clause. JOIN and ON are not
// among them, so joins and their conditions stay inside the FROM clause that clauseEnd measures.
const QSet<QString>& pgClauseEnds() {
    static const QSet<QString> s = {QStringLiteral("WHERE"),  QStringLiteral("GROUP"),     QStringLiteral("HAVING"),
                                    QStringLiteral("ORDER"),  QStringLiteral("LIMIT"),     QStringLiteral("UNION"),
                                    QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"), QStringLiteral("OFFSET")};
    return s;
}

// One of these called in the outer list turns the table's rows into a summary. select() then adds
// no order by "dao_rowid", which the server would refuse for a column that is neither grouped nor
// aggregated.
const QSet<QString>& pgAggregates() {
    static const QSet<QString> s = {QStringLiteral("count"), QStringLiteral("sum"), QStringLiteral("avg"),
                                    QStringLiteral("min"),   QStringLiteral("max"), QStringLiteral("total"),
                                    QStringLiteral("group_concat")};
    return s;
}

// The functions of schema "dao" that the local engine's spelling may call.
const QSet<QString>& pgFunctions() {
    // The lookup comes after renaming, so "substr" is sought as "dao_substr". wordOut reaches a
    // function of the schema through this set, and a name missing here would be sought in
    // pg_catalog. A new function also wants its signature in daoCall, to have its arguments cast,
    // and its type in callTy, without which its result counts as Any.
    static const QSet<QString> s = {
        QStringLiteral("ucase"),      QStringLiteral("lcase"),       QStringLiteral("len"),         QStringLiteral("mid"),
        QStringLiteral("year"),       QStringLiteral("month"),       QStringLiteral("day"),         QStringLiteral("clng"),
        QStringLiteral("cint"),       QStringLiteral("cstr"),        QStringLiteral("val"),         QStringLiteral("iif"),
        QStringLiteral("nz"),         QStringLiteral("dao_left"),    QStringLiteral("dao_right"),   QStringLiteral("dao_char"),
        QStringLiteral("dao_substr"), QStringLiteral("dao_length"),  QStringLiteral("dao_format"),  QStringLiteral("dao_round"),
        QStringLiteral("dao_like"),   QStringLiteral("dao_total"),   QStringLiteral("dao_todate"),  QStringLiteral("dao_tobool"),
        QStringLiteral("dao_text"),   QStringLiteral("dao_truth"),   QStringLiteral("dao_isodate"), QStringLiteral("dao_group_concat")};
    return s;
}

// What the server's grammar writes as a call without being a function of a
// schema: their names are not qualified.
const QSet<QString>& pgGrammarCalls() {
    // The grammar takes these as syntax, and "pg_catalog.coalesce(...)" would name a function that
    // does not exist. "substring" stands here too, but wordOut has renamed it to "dao_substr"
    // before it asks this set.
    static const QSet<QString> s = {QStringLiteral("coalesce"), QStringLiteral("nullif"),    QStringLiteral("greatest"),
                                    QStringLiteral("least"),    QStringLiteral("trim"),      QStringLiteral("substring"),
                                    QStringLiteral("position"), QStringLiteral("overlay"),   QStringLiteral("extract"),
                                    QStringLiteral("row"),      QStringLiteral("array"),     QStringLiteral("normalize"),
                                    QStringLiteral("treat"),    QStringLiteral("collation"), QStringLiteral("grouping")};
    return s;
}

// The significant tokens of a statement, with what each becomes.
struct Piece {
    Token t;
    // Null means not rewritten yet, and write() fills it in. Empty but not null means rewritten to
    // nothing. The two must not be confused: clearing a piece with a null string would bring its
    // source text back.
    QString out;     // its text for the server
    QString before;  // inserted before it
    QString after;   // inserted after it
    int depth = 0;   // of parentheses around it
    int match = -1;  // of "(" and ")": the other one
};

class Writer {
public:
    using KindOf = std::function<std::optional<Kind>(const QString&, const QString&)>;
    // The source is held by reference and read again by text(), quotedTexts() and write(), so the
    // string must outlive the Writer and stay unchanged while it is in use. Without a kind lookup
    // the columns count as Ty::Any, the row key excepted.
    Writer(const QString& src, const std::function<QStringList(const QString&)>& cols, const KindOf& kind = {})
        : src_(src), cols_(cols), kind_(kind) {
        int depth = 0;
        std::vector<int> open;
        for (const Token& t : tokenize(src)) {
            if (!pgSig(t)) continue;
            Piece p;
            p.t = t;
            // The depth drops before ")" is recorded and rises after "(" is, so both parentheses
            // carry the depth outside them. In "f(a)" the depths are 0, 0, 1, 0, and a scan at
            // depth 0 sees the parentheses but not what they hold.
            if (pgPunct(t, ")")) --depth;
            p.depth = depth;
            if (pgPunct(t, "(")) {
                ++depth;
                open.push_back(static_cast<int>(ps_.size()));
            } else if (pgPunct(t, ")") && !open.empty()) {
                p.match = open.back();
                // The closing piece is not pushed yet, so its index is the present size. From here
                // on both ends know each other, and scans can jump over a group in either
                // direction.
                ps_[static_cast<size_t>(open.back())].match = static_cast<int>(ps_.size());
                open.pop_back();
            }
            ps_.push_back(p);
        }
    }

    int size() const { return static_cast<int>(ps_.size()); }
    Piece& at(int i) { return ps_[static_cast<size_t>(i)]; }
    const Token& tok(int i) const { return ps_[static_cast<size_t>(i)].t; }
    bool word(int i, const char* w) const { return i >= 0 && i < size() && pgWord(tok(i), w); }
    bool punct(int i, const char* p) const { return i >= 0 && i < size() && pgPunct(tok(i), p); }
    QString text(int from, int to) const {  // source text of pieces from..to
        if (from > to || from < 0 || to >= size()) return QString();
        const int a = tok(from).start, b = tok(to).start + tok(to).length;
        return src_.mid(a, b - a).trimmed();
    }
    // A plain word before "(" is a call and not a name, hence the look at the next piece. A Name
    // token counts as a name whatever it spells, even a keyword.
    bool isName(int i) const {
        if (i < 0 || i >= size()) return false;
        const Token& t = tok(i);
        if (t.type == Token::Name) return true;
        return t.type == Token::Word && !pgKeywords().contains(t.text.toUpper()) && !punct(i + 1, "(");
    }
    QStringList columnsOf(const QString& table) const { return cols_ ? cols_(table) : QStringList(); }

    // LIKE: "a [NOT] LIKE b [ESCAPE c]" becomes "[NOT] dao_like(a, b)".
    void rewriteLike() {
        for (int i = 0; i < size(); ++i) {
            if (!word(i, "LIKE")) continue;
            // With NOT the left operand ends one piece earlier. "a NOT LIKE ?" is traced so: a
            // gets "NOT dao_like(" before it, NOT becomes a space, LIKE becomes a comma and the
            // mark gets ")" after it, which gives "NOT dao_like(a , ?)".
            int notAt = word(i - 1, "NOT") ? i - 1 : -1;
            int leftEnd = notAt >= 0 ? notAt - 1 : i - 1;
            int leftStart = operandStart(leftEnd);
            int rightEnd = operandEnd(i + 1);
            // An operand whose bounds are not recognised leaves this LIKE as it was written.
            if (leftStart < 0 || rightEnd < 0) continue;
            // dao_like is called with two arguments, so ESCAPE and the piece after it are blanked
            // rather than passed on.
            if (word(rightEnd + 1, "ESCAPE")) {
                for (int k = rightEnd + 1; k <= rightEnd + 2 && k < size(); ++k) at(k).out = QStringLiteral(" ");
            }
            at(leftStart).before += (notAt >= 0 ? QStringLiteral("NOT ") : QString()) + QStringLiteral("dao_like(");
            if (notAt >= 0) at(notAt).out = QStringLiteral(" ");
            at(i).out = QStringLiteral(",");
            at(rightEnd).after += QStringLiteral(")");
            at(i).t.type = Token::Punct;  // done
            at(i).t.text = QStringLiteral(",");
        }
    }

    // The start of the operand that ends at piece end (a name, a qualified
    // name, a literal, a mark, a call or a parenthesised expression).
    int operandStart(int end) const {
        if (end < 0) return -1;
        const Token& t = tok(end);
        if (pgPunct(t, ")")) {
            // From ")" back to its "(", and one piece further when a function's name stands there:
            // for "f(x, y)" the operand starts at f.
            int open = ps_[static_cast<size_t>(end)].match;
            if (open < 0) return -1;
            if (open > 0 && tok(open - 1).type == Token::Word && !pgKeywords().contains(tok(open - 1).text.toUpper()))
                return open - 1;
            return open;
        }
        if (t.type == Token::Name || t.type == Token::Word) {
            // A qualified name is walked back two pieces at a time, a dot and the name before it:
            // from c in "a.b.c" to b, then to a.
            int s = end;
            while (s >= 2 && punct(s - 1, ".") && (tok(s - 2).type == Token::Name || tok(s - 2).type == Token::Word)) s -= 2;
            return s;
        }
        if (t.type == Token::String || t.type == Token::Number || t.type == Token::Param) return end;
        return -1;
    }
    int operandEnd(int start) const {
        if (start >= size()) return -1;
        const Token& t = tok(start);
        if (pgPunct(t, "(")) return ps_[static_cast<size_t>(start)].match;
        if ((t.type == Token::Word) && punct(start + 1, "(")) return ps_[static_cast<size_t>(start + 1)].match;
        if (t.type == Token::Name || t.type == Token::Word) {
            int e = start;
            while (punct(e + 1, ".") && e + 2 < size() && (tok(e + 2).type == Token::Name || tok(e + 2).type == Token::Word))
                e += 2;
            return e;
        }
        if (t.type == Token::String || t.type == Token::Number || t.type == Token::Param) return start;
        return -1;
    }

    // The end (exclusive) of the clause that starts after from at the same depth.
    int clauseEnd(int from, int depth) const {
        // Three things end a clause: a piece of smaller depth (the parenthesis closing the
        // subquery), a clause word at this depth, or ";". A WHERE inside a nested SELECT lies
        // deeper and is passed over. Without any of them the clause runs to the end of the
        // statement.
        for (int i = from; i < size(); ++i) {
            if (at_depth(i) < depth) return i;
            if (at_depth(i) == depth && tok(i).type == Token::Word && pgClauseEnds().contains(tok(i).text.toUpper())) return i;
            if (at_depth(i) == depth && pgPunct(tok(i), ";")) return i;
        }
        return size();
    }
    int at_depth(int i) const { return ps_[static_cast<size_t>(i)].depth; }

    struct TableRef {
        QString table;  // "" for a derived table
        QString alias;
    };

    // The tables of a FROM clause from..to (exclusive), at depth.
    std::vector<TableRef> tablesOf(int from, int to, int depth) const {
        // "orders o, (SELECT ...) q" gives {orders, o} and {"", q}. The empty table name tells
        // callers that the columns of q cannot be looked up by table.
        std::vector<TableRef> out;
        int i = from;
        while (i < to) {
            if (at_depth(i) != depth) {
                ++i;
                continue;
            }
            TableRef r;
            if (punct(i, "(")) {
                i = ps_[static_cast<size_t>(i)].match + 1;
            } else if (tok(i).type == Token::Name || tok(i).type == Token::Word) {
                r.table = tok(i).text;
                r.alias = r.table;
                ++i;
                // The schema is dropped: the column and kind lookups are by table name, and
                // without an alias the table is referred to by that name too.
                if (punct(i, ".") && i + 1 < to) {  // schema.table
                    r.table = tok(i + 1).text;
                    r.alias = r.table;
                    i += 2;
                }
            } else {
                ++i;
                continue;
            }
            if (word(i, "AS")) ++i;
            // An alias may follow without AS. isName already turns down keywords, so in "a INNER
            // JOIN b" the word INNER does not become the alias of a.
            if (i < to && isName(i) && !word(i, "ON") && !word(i, "JOIN") && !word(i, "LEFT") && !word(i, "INNER")) {
                r.alias = tok(i).text;
                ++i;
            }
            out.push_back(r);
            // on to the next table: after a "," or JOIN at this depth
            while (i < to) {
                // What lies between two tables, such as an ON condition, is skipped whole.
                // Otherwise its column names would be read as tables.
                if (at_depth(i) == depth && (punct(i, ",") || word(i, "JOIN"))) {
                    ++i;
                    break;
                }
                ++i;
            }
        }
        return out;
    }

    // Works through every SELECT of the statement.
    void selects(bool orderByRow, bool singleTable, const QString& singleAlias, PgStatement& st) {
        // The first SELECT in the text is the one whose columns the caller sees. It alone fills
        // st.names and may be given the order by row key; nested ones and the later arms of a
        // UNION are still passed through select() for their "*".
        bool first = true;
        for (int i = 0; i < size(); ++i) {
            if (!word(i, "SELECT")) continue;
            const int depth = at_depth(i);
            select(i, depth, first, orderByRow && first && singleTable, singleAlias, st);
            first = false;
        }
        // ORDER BY anywhere: NULLs where the local engine puts them.
        for (int i = 0; i + 1 < size(); ++i) {
            if (!word(i, "ORDER") || !word(i + 1, "BY")) continue;
            const int depth = at_depth(i);
            int k = i + 2;
            int itemStart = k;
            auto finish = [&](int last) {
                // An item with no pieces has nowhere to put the words.
                if (last < itemStart) return;
                bool nulls = false;
                for (int x = itemStart; x <= last; ++x) nulls = nulls || word(x, "NULLS");
                // An item that says itself where its NULLs go keeps its choice.
                if (nulls) return;
                // The server by itself sorts NULL as larger than any value, last going up and
                // first going down, which is the reverse. "ORDER BY a DESC, b" becomes "a DESC
                // NULLS LAST, b NULLS FIRST".
                at(last).after += word(last, "DESC") ? QStringLiteral(" NULLS LAST") : QStringLiteral(" NULLS FIRST");
            };
            for (; k < size(); ++k) {
                // The last item has no comma after it. It is closed after the loop, which stops at
                // the parenthesis of the subquery, at the words that may follow an ORDER BY, or at
                // the end of the statement.
                if (at_depth(k) < depth) break;
                if (at_depth(k) == depth && (word(k, "LIMIT") || word(k, "OFFSET") || word(k, "UNION") || punct(k, ";")))
                    break;
                if (at_depth(k) == depth && punct(k, ",")) {
                    finish(k - 1);
                    itemStart = k + 1;
                }
            }
            finish(k - 1);
        }
    }

    void select(int at0, int depth, bool outer, bool addOrder, const QString& singleAlias, PgStatement& st) {
        int i = at0 + 1;
        if (word(i, "DISTINCT") || word(i, "ALL")) ++i;
        const int listStart = i;
        int fromAt = -1;
        // The search for FROM stops at the first clause word of this depth, so that "SELECT 1
        // UNION SELECT a FROM t" does not lend the FROM of the second arm to the first.
        for (int k = listStart; k < size(); ++k) {
            if (at_depth(k) < depth) break;
            if (at_depth(k) == depth && (word(k, "FROM") || (tok(k).type == Token::Word && pgClauseEnds().contains(tok(k).text.toUpper())))) {
                if (word(k, "FROM")) fromAt = k;
                break;
            }
        }
        int listEnd = fromAt;  // exclusive
        // Without FROM the list runs to the next clause word, to the parenthesis that closes the
        // subquery, or to the end.
        if (listEnd < 0) {
            listEnd = listStart;
            while (listEnd < size() && at_depth(listEnd) >= depth &&
                   !(at_depth(listEnd) == depth && tok(listEnd).type == Token::Word &&
                     pgClauseEnds().contains(tok(listEnd).text.toUpper())))
                ++listEnd;
        }
        std::vector<TableRef> tables;
        int fromEnd = fromAt;
        if (fromAt >= 0) {
            fromEnd = clauseEnd(fromAt + 1, depth);
            tables = tablesOf(fromAt + 1, fromEnd, depth);
        }
        // The items of the list.
        bool aggregate = false;
        int itemStart = listStart;
        auto item = [&](int a, int b) {  // inclusive
            if (a > b) return;
            // An aggregate inside a subquery of the item does not count: "SELECT a, (SELECT max(x)
            // FROM u) FROM t" still gives one row per row of t and can be ordered by its key.
            for (int x = a; x <= b; ++x)
                if (tok(x).type == Token::Word && punct(x + 1, "(") && pgAggregates().contains(tok(x).text.toLower()) &&
                    !insideSelect(x, a))
                    aggregate = true;
            // "*" or "T.*"
            if (a == b && punct(a, "*")) {
                QStringList parts;
                bool spelled = true;
                for (const TableRef& r : tables) {
                    const QStringList c = r.table.isEmpty() ? QStringList() : columnsOf(r.table);
                    if (c.isEmpty()) {
                        // One table whose columns are not known, a derived one included, leaves
                        // the whole "*" to the server: spelling out part of it would lose columns.
                        spelled = false;
                        break;
                    }
                    for (const QString& n : c) parts << PgConnection::quoted(r.alias) + QLatin1Char('.') + PgConnection::quoted(n);
                    if (outer)
                        for (const QString& n : c) {
                            st.names.push_back(n);  // the table's own name, where the result does not say
                            st.aliased.push_back(false);
                        }
                }
                if (spelled && !parts.isEmpty()) {
                    at(a).out = parts.join(QStringLiteral(", "));
                    // The piece is no longer a "*" to what runs after this, and write() keeps its
                    // text because out is set.
                    at(a).t.type = Token::Space;  // written
                } else if (outer) {
                    // Names of earlier tables in the same "*" may have been pushed already. They
                    // go too, since a list that covers part of the columns would shift the names
                    // against the result.
                    st.names.clear();  // not known: the result's own names
                    st.aliased.clear();
                    unknownNames_ = true;
                }
                return;
            }
            if (b == a + 2 && punct(b, "*") && punct(a + 1, ".")) {
                const QString q = tok(a).text;
                for (const TableRef& r : tables) {
                    if (r.alias.compare(q, Qt::CaseInsensitive) != 0) continue;
                    const QStringList c = r.table.isEmpty() ? QStringList() : columnsOf(r.table);
                    // The alias was found but its columns are not known, so "T.*" stays as written
                    // and the outer statement's names are given up below.
                    if (c.isEmpty()) break;
                    QStringList parts;
                    for (const QString& n : c) parts << PgConnection::quoted(r.alias) + QLatin1Char('.') + PgConnection::quoted(n);
                    at(a).out = parts.join(QStringLiteral(", "));
                    at(a).t.type = Token::Space;
                    // The whole list sits in the first of the three pieces. The dot and the star
                    // are set to empty, not null, text, or write() would put them back.
                    at(a + 1).out = QString(QLatin1String(""));
                    at(a + 1).t.type = Token::Space;
                    at(b).out = QString(QLatin1String(""));
                    at(b).t.type = Token::Space;
                    if (outer)
                        for (const QString& n : c) {
                            st.names.push_back(n);  // the table's own name, where the result does not say
                            st.aliased.push_back(false);
                        }
                    return;
                }
                if (outer) unknownNames_ = true;
                return;
            }
            if (!outer) return;
            // An alias: "expr AS name" or "expr name".
            int e = b;
            QString alias;
            // The last piece is an alias after AS, or after something that can end an expression.
            // In "T.col" the piece before is a dot, so col is not taken for an alias of T.
            if (b > a && (tok(b).type == Token::Name || (tok(b).type == Token::Word && !pgKeywords().contains(tok(b).text.toUpper())))) {
                if (word(b - 1, "AS")) {
                    alias = tok(b).text;
                    e = b - 2;
                } else {
                    const Token& p = tok(b - 1);
                    if (p.type == Token::Word || p.type == Token::Name || p.type == Token::String ||
                        p.type == Token::Number || pgPunct(p, ")")) {
                        if (!pgPunct(p, ".")) {
                            alias = tok(b).text;
                            e = b - 1;
                        }
                    }
                }
            }
            if (alias.isEmpty()) {
                // A column named alone ("T.col", "(col)") is called by its name,
                // whatever table it comes from.
                int x = a, y = e;
                // Parentheses around a lone column are peeled in pairs, so "((T.col))" is called
                // col.
                while (x < y && punct(x, "(") && punct(y, ")")) {
                    ++x;
                    --y;
                }
                bool column = x <= y && (tok(y).type == Token::Name || isName(y));
                for (int k = x; column && k < y; k += 2) column = (tok(k).type == Token::Name || isName(k)) && punct(k + 1, ".");
                // Names and dots have to alternate and end on a name, so the distance is even: 0
                // for "col", 2 for "T.col". An item such as "a + b" fails at its "+" and is named
                // by its text.
                if (column && (y - x) % 2 == 0) {
                    st.names.push_back(tok(y).text);
                    st.aliased.push_back(false);
                    return;
                }
            }
            // An unnamed expression is called by its source text. "SELECT a + 1 AS n, T.b, c*2"
            // gives n (aliased), b and "c*2" (neither aliased).
            st.names.push_back(alias.isEmpty() ? text(a, e) : alias);
            st.aliased.push_back(!alias.isEmpty());
        };
        for (int k = listStart; k < listEnd; ++k) {
            if (at_depth(k) == depth && punct(k, ",")) {
                item(itemStart, k - 1);
                itemStart = k + 1;
            }
        }
        item(itemStart, listEnd - 1);
        // From here on the outer statement's rows are ordered. A summary, or a SELECT without a
        // table, has no row key to order by.
        if (!addOrder || aggregate || fromAt < 0) return;
        // The rows of one table without ORDER BY: in the order they were added.
        int k = fromEnd;
        bool ordered = false;
        int limitAt = -1;
        for (; k < size(); ++k) {
            if (at_depth(k) < depth) break;
            if (at_depth(k) != depth) continue;
            if (word(k, "ORDER")) ordered = true;
            if ((word(k, "LIMIT") || word(k, "OFFSET")) && limitAt < 0) limitAt = k;
            // After GROUP, HAVING or UNION the result's rows are no longer rows of the one table,
            // so no key can be named for them.
            if (word(k, "UNION") || word(k, "GROUP") || word(k, "HAVING")) return;
        }
        if (ordered) {
            // Rows equal in the order's terms come in the order of their key,
            // as the local engine's sort of a table's rows gives them.
            const QString key = QStringLiteral(", ") + PgConnection::quoted(singleAlias) + QStringLiteral(".\"dao_rowid\"");
            // The key has to come after the last item of the order but before LIMIT or OFFSET.
            // Without either it waits in orderTail_, which write() adds at the very end.
            if (limitAt >= 0) at(limitAt).before += key + QLatin1Char(' ');
            else orderTail_ = key;
            return;
        }
        // "SELECT a FROM t LIMIT 5" gets ' ORDER BY "t"."dao_rowid" ' in front of LIMIT. Without
        // the order the server may return any five rows, and not the same ones from one run to the
        // next.
        const QString order = QStringLiteral(" ORDER BY ") + PgConnection::quoted(singleAlias) + QStringLiteral(".\"dao_rowid\" ");
        if (limitAt >= 0) at(limitAt).before += order;
        else orderTail_ = order;
    }

    // Whether piece x lies in a SELECT nested inside the item that starts at a.
    bool insideSelect(int x, int a) const {
        // Going back from x to the item's start, a SELECT that is deeper than the item and no
        // deeper than x encloses it. In "(SELECT max(x) FROM t)" the item is at depth 0 and both
        // SELECT and max are at depth 1.
        for (int k = x - 1; k >= a; --k)
            if (word(k, "SELECT") && at_depth(k) < at_depth(x) + 1 && at_depth(k) > at_depth(a)) return true;
        return false;
    }

    // A table derived from a SELECT without a name of its own gets one (the
    // server wants it).
    void nameDerivedTables() {
        int made = 0;
        for (int i = 1; i < size(); ++i) {
            if (!punct(i, "(") || !word(i + 1, "SELECT")) continue;
            // A "(" before SELECT opens a derived table after FROM, JOIN or a comma of the FROM
            // clause. After IN or "=" it is a plain subquery, which takes no name.
            if (!word(i - 1, "FROM") && !word(i - 1, "JOIN") && !(punct(i - 1, ",") && inFrom(i - 1))) continue;
            const int close = ps_[static_cast<size_t>(i)].match;
            if (close < 0) continue;
            // A name given by the statement stays, since the rest of the statement refers to the
            // table by it.
            if (word(close + 1, "AS") || isName(close + 1)) continue;
            at(close).after += QStringLiteral(" AS \"dao_q%1\"").arg(++made);
        }
    }
    bool inFrom(int i) const {
        // Looking back at the same depth, the nearest deciding word tells: the comma of "SELECT a,
        // (SELECT ...)" meets SELECT first and so belongs to the list.
        for (int k = i - 1; k >= 0; --k) {
            if (at_depth(k) != at_depth(i)) continue;
            if (word(k, "FROM")) return true;
            if (word(k, "SELECT") || word(k, "WHERE")) return false;
        }
        return false;
    }

    // Names in double quotes that name no column, table or alias of the
    // statement are texts, as the local engine reads them.
    void quotedTexts() {
        // Gathered first from the whole statement, because a name may be used in the select list
        // before the FROM that makes it known. Kept in small letters, so the match is without
        // regard to case.
        QSet<QString> known;
        for (int i = 0; i < size(); ++i) {
            if (word(i, "FROM") || word(i, "JOIN") || word(i, "INTO") || word(i, "UPDATE")) {
                int k = i + 1;
                while (k < size() && (tok(k).type == Token::Name || tok(k).type == Token::Word) && !word(k, "SELECT")) {
                    known.insert(tok(k).text.toLower());
                    for (const QString& c : columnsOf(tok(k).text)) known.insert(c.toLower());
                    ++k;
                    if (word(k, "AS")) ++k;
                    if (k < size() && isName(k)) {
                        known.insert(tok(k).text.toLower());
                        ++k;
                    }
                    if (!punct(k, ",")) break;
                    ++k;
                }
            }
            if (word(i, "AS") && i + 1 < size()) known.insert(tok(i + 1).text.toLower());
        }
        // Without any table or alias there is nothing to tell a name from a text, so the names are
        // left alone.
        if (known.isEmpty()) return;
        for (int i = 0; i < size(); ++i) {
            const Token& t = tok(i);
            if (t.type != Token::Name || src_.at(t.start) != QLatin1Char('"')) continue;
            // A name next to a dot is a qualified name, and one after AS is an alias being given:
            // neither can be a text.
            if (known.contains(t.text.toLower()) || punct(i + 1, ".") || punct(i - 1, ".") || word(i - 1, "AS")) continue;
            // A single quote inside the text is doubled, so "it's" becomes 'it''s'. The leading
            // quote in out is also what atomTy goes by to give such a piece the type of a literal,
            // so this has to run before typedOperators().
            at(i).out = QLatin1Char('\'') + QString(t.text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
        }
    }

    // INSERT INTO t VALUES / SELECT without a column list: the table's columns.
    void insertColumns() {
        if (!word(0, "INSERT")) return;
        int i = 1;
        // In "INSERT OR x INTO" both OR and the word after it are stepped over.
        if (word(i, "OR")) i += 2;
        if (!word(i, "INTO")) return;
        ++i;
        if (i >= size()) return;
        const QString table = tok(i).text;
        // A "(" after the table is its column list, already there, unless it opens a SELECT.
        if (punct(i + 1, "(") && !word(i + 2, "SELECT")) return;
        if (!word(i + 1, "VALUES") && !word(i + 1, "SELECT") && !punct(i + 1, "(")) return;
        const QStringList c = columnsOf(table);
        if (c.isEmpty()) return;
        QStringList q;
        for (const QString& n : c) q << PgConnection::quoted(n);
        // Without a list the server would match the values to its own table's columns by position.
        // Spelled out, they go to the columns the lookup names, in that order.
        at(i).after += QStringLiteral(" (") + q.join(QStringLiteral(", ")) + QStringLiteral(")");
    }

    // ---- operators and calls into "dao" by their schema
    // Each operator goes by its schema (OPERATOR(pg_catalog.=), the text
    // type's by "dao"'s), and each call into "dao" has its arguments of the
    // function's exact types, so that nothing made after the session opened
    // in a schema it searches, of a type that fits better, is ever chosen. A
    // comparison the server's own catalogue answers exactly (both sides of
    // one of its types, known from the tables) stays as written: there
    // nothing can fit better.
    void typedOperators() {
        // The three collections come before the loop, which reads them: column types need the
        // tables, operand bounds need the CASE pairs, and the "=" of an assignment must be known
        // before comparisons are rewritten.
        collectTables();
        matchCases();
        markAssignments();
        for (int i = 0; i < size(); ++i) {
            if (tok(i).type == Token::Word) {
                if (word(i, "IN")) inList(i);
                else if (word(i, "BETWEEN")) between(i);
                else if (punct(i + 1, "(") && !punct(i - 1, ".") && !word(i - 1, "INTO")) daoCall(i);
                continue;
            }
            // An assignment's "=" must stay bare: in SET the grammar takes no OPERATOR(...) there.
            if (tok(i).type != Token::Punct || assignment_.contains(i)) continue;
            const QString& o = tok(i).text;
            if (o == QLatin1String("=") || o == QLatin1String("==") || o == QLatin1String("<>") || o == QLatin1String("!=") ||
                o == QLatin1String("<") || o == QLatin1String(">") || o == QLatin1String("<=") || o == QLatin1String(">="))
                comparison(i);
            else if (o == QLatin1String("+") || o == QLatin1String("-") || o == QLatin1String("*") || o == QLatin1String("/") ||
                     o == QLatin1String("%") || o == QLatin1String("||"))
                arithmetic(i);
        }
        // The parentheses and casts were only noted while the loop ran. They are put in at the
        // end, when the ranges of the whole statement can be nested in the right order.
        applyWraps();
    }

private:
    // Any is a type not known, Unknown a literal the server will fit to what stands beside it,
    // Param a "?" mark. Int2, Int4 and Int8 must stay in this order: common() takes the larger of
    // two integer types with std::max.
    enum class Ty { Any, Unknown, Param, Text, Citext, Int2, Int4, Int8, Float8, Numeric, Bool, Bytea };
    static bool tyInt(Ty t) { return t == Ty::Int2 || t == Ty::Int4 || t == Ty::Int8; }
    static bool tyNumber(Ty t) { return tyInt(t) || t == Ty::Float8 || t == Ty::Numeric; }
    // A type of the server's catalogue alone.
    static bool tyCatalogue(Ty t) { return tyNumber(t) || t == Ty::Text || t == Ty::Bool || t == Ty::Bytea; }
    // Any, Unknown and Param give an empty name, which operand() takes as no cast. The names are
    // spelled as in daoCall's signatures, whose comparison decides whether an argument is cast.
    static QString tyName(Ty t) {
        switch (t) {
        case Ty::Text: return QStringLiteral("text");
        case Ty::Citext: return QStringLiteral("public.citext");
        case Ty::Int2: return QStringLiteral("smallint");
        case Ty::Int4: return QStringLiteral("integer");
        case Ty::Int8: return QStringLiteral("bigint");
        case Ty::Float8: return QStringLiteral("double precision");
        case Ty::Numeric: return QStringLiteral("numeric");
        case Ty::Bool: return QStringLiteral("boolean");
        case Ty::Bytea: return QStringLiteral("bytea");
        default: return QString();
        }
    }
    // These have to agree with the types the server's columns really have: two sides held to be of
    // one catalogue type keep their bare operator, on the strength of this table alone.
    static Ty tyOfKind(Kind k) {
        switch (k) {
        case Kind::Boolean:
        case Kind::Byte:
        case Kind::Integer: return Ty::Int2;
        case Kind::Long: return Ty::Int4;
        case Kind::Currency:
        case Kind::Single:
        case Kind::Double: return Ty::Float8;
        case Kind::Text:
        case Kind::Memo:
        case Kind::Char: return Ty::Citext;
        case Kind::Binary: return Ty::Bytea;
        default: return Ty::Text;  // dates, and what has no kind
        }
    }

    int matchOf(int i) const { return ps_[static_cast<size_t>(i)].match; }

    void collectTables() {
        for (int i = 0; i < size(); ++i) {
            // A table after JOIN, or first in the parentheses of joins.
            int k = i - 1;
            while (punct(k, "(")) --k;
            // tablesOf sees "(a INNER JOIN b ON ...)" as one nameless group, so the tables inside
            // are picked up here, a through FROM and its parentheses and b through JOIN. A table
            // after a plain JOIN may be entered twice, which changes nothing, since columnTy
            // compares types and does not count tables.
            if ((word(k, "JOIN") || (word(k, "FROM") && k < i - 1)) && (tok(i).type == Token::Name || tok(i).type == Token::Word) &&
                !pgKeywords().contains(tok(i).text.toUpper()) && !punct(i + 1, "(")) {
                TableRef r;
                int n = i;
                if (punct(n + 1, ".") && n + 2 < size()) n += 2;  // schema.table
                r.table = r.alias = tok(n).text;
                int a = n + 1;
                if (word(a, "AS")) ++a;
                if (a < size() && isName(a) && !pgKeywords().contains(tok(a).text.toUpper())) r.alias = tok(a).text;
                tables_.push_back(r);
            }
            // FROM clauses at every depth add to one list for the whole statement, so a subquery's
            // condition on a column of the outer table finds its type as well.
            if (word(i, "FROM")) {
                const int d = at_depth(i);
                for (const TableRef& r : tablesOf(i + 1, clauseEnd(i + 1, d), d)) tables_.push_back(r);
            } else if ((word(i, "UPDATE") && i == 0) || (word(i, "INTO") && word(i - 1, "INSERT"))) {
                int k = i + 1;
                if (word(k, "OR")) k += 2;
                if (k < size() && (tok(k).type == Token::Name || tok(k).type == Token::Word))
                    tables_.push_back({tok(k).text, tok(k).text});
            }
        }
    }
    void matchCases() {
        // CASE and its END point at each other, and other pieces hold -1. A stack pairs them, so
        // that in nested CASEs an END closes the innermost one open.
        caseMatch_.assign(static_cast<size_t>(size()), -1);
        std::vector<int> open;
        for (int i = 0; i < size(); ++i) {
            if (word(i, "CASE")) open.push_back(i);
            else if (word(i, "END") && !open.empty()) {
                caseMatch_[static_cast<size_t>(i)] = open.back();
                caseMatch_[static_cast<size_t>(open.back())] = i;
                open.pop_back();
            }
        }
    }
    int caseOf(int i) const { return caseMatch_[static_cast<size_t>(i)]; }
    // The "=" of UPDATE's SET: assignments, not comparisons.
    void markAssignments() {
        // Other statements have no SET list, so all their "=" are comparisons.
        if (!word(0, "UPDATE")) return;
        int k = 0;
        while (k < size() && !(word(k, "SET") && at_depth(k) == 0)) ++k;
        for (int i = k + 1; i < size(); ++i) {
            if (at_depth(i) != 0) continue;
            if (word(i, "WHERE")) break;
            // An assignment's "=" stands right after the column, which follows SET, a comma or a
            // dot. In "SET a = 1, b = c = 2" the first two "=" qualify; the third has "=" two
            // pieces before it and is a comparison.
            if (punct(i, "=") && (punct(i - 2, ",") || word(i - 2, "SET") || punct(i - 2, "."))) assignment_.insert(i);
        }
    }

    Ty columnTy(const QString& q, const QString& name) const {
        const QString l = name.toLower();
        // The row key is a bigint by any of its names, whatever the kind lookup says about the
        // table.
        if (l == QLatin1String("dao_rowid") || l == QLatin1String("rowid") || l == QLatin1String("_rowid_") || l == QLatin1String("oid"))
            return Ty::Int8;
        if (!kind_) return Ty::Any;
        std::optional<Ty> found;
        for (const TableRef& r : tables_) {
            if (!q.isEmpty() && r.alias.compare(q, Qt::CaseInsensitive) != 0) continue;
            if (r.table.isEmpty()) {
                // A column qualified by a derived table has no known type. Unqualified, it may
                // still belong to a real table, so the search goes on.
                if (!q.isEmpty()) return Ty::Any;
                continue;
            }
            const std::optional<Kind> k = kind_(r.table, name);
            if (!k) continue;
            const Ty t = tyOfKind(*k);
            // The same unqualified name with different types in two tables could be either, and a
            // guess might pick the wrong operator.
            if (found && *found != t) return Ty::Any;
            found = t;
            if (!q.isEmpty()) break;
        }
        return found.value_or(Ty::Any);
    }

    // Whether piece k ends an operand (so that an operator after it is binary).
    bool endsOperand(int k) const {
        // An operator with nothing before it is a sign. This test is what tells the minus of "a -
        // b" from that of "(-b" or "= -b".
        if (k < 0) return false;
        const Token& t = tok(k);
        switch (t.type) {
        case Token::Name:
        case Token::String:
        case Token::Number:
        case Token::Param: return true;
        case Token::Punct: return t.text == QLatin1String(")");
        case Token::Word: {
            const QString u = t.text.toUpper();
            return !pgKeywords().contains(u) || u == QLatin1String("NULL") || u == QLatin1String("TRUE") ||
                   u == QLatin1String("FALSE") || u == QLatin1String("END");
        }
        default: return false;
        }
    }
    // The precedence of a binary operator at k (0: none), as the server's grammar has them.
    int level(int k) const {
        // The numbers matter only by their order: comparisons 5, IN and BETWEEN 6 (as inList and
        // between ask for), "||" and the rest 7, sums 8, products 9, a sign 10. On the server "a
        // || b + c" therefore reads as a || (b + c).
        const Token& t = tok(k);
        if (t.type != Token::Punct || !endsOperand(k - 1)) return 0;
        const QString& o = t.text;
        if (o == QLatin1String("=") || o == QLatin1String("==") || o == QLatin1String("<>") || o == QLatin1String("!=") ||
            o == QLatin1String("<") || o == QLatin1String(">") || o == QLatin1String("<=") || o == QLatin1String(">="))
            return 5;
        if (o == QLatin1String("+") || o == QLatin1String("-")) return 8;
        if (o == QLatin1String("*") || o == QLatin1String("/") || o == QLatin1String("%")) return 9;
        if (o == QLatin1String("(") || o == QLatin1String(")") || o == QLatin1String(",") || o == QLatin1String(".") ||
            o == QLatin1String(";"))
            return 0;
        return 7;  // || and the others
    }
    // A keyword that is part of an operand rather than its end.
    bool operandWord(int k) const {
        // CAST and EXISTS stand before their parentheses as a function's name does, and NULL, TRUE
        // and FALSE are values. The other keywords stop the walk of leftOf and rightOf.
        return word(k, "NULL") || word(k, "TRUE") || word(k, "FALSE") || word(k, "CAST") || word(k, "EXISTS");
    }
    // The first piece of the left operand of the operator at i of precedence l.
    int leftOf(int i, int l) const {
        const int d = at_depth(i);
        int s = i;
        for (int k = i - 1; k >= 0; --k) {
            if (at_depth(k) < d) break;
            // A group is jumped over whole, along with the name of the function it belongs to, so
            // operators inside it do not count.
            if (punct(k, ")") && matchOf(k) >= 0) {
                k = matchOf(k);
                if (k > 0 && tok(k - 1).type == Token::Word && (!pgKeywords().contains(tok(k - 1).text.toUpper()) || operandWord(k - 1)))
                    --k;
                s = k;
                continue;
            }
            if (word(k, "END") && caseOf(k) >= 0) {
                s = k = caseOf(k);
                continue;
            }
            if (punct(k, ",") || punct(k, ";") || punct(k, "(")) break;
            if (tok(k).type == Token::Word && pgKeywords().contains(tok(k).text.toUpper()) && !operandWord(k)) break;
            const int kl = level(k);
            // An operator that binds more loosely ends the operand. One of equal precedence does
            // not, since they group from the left: the left side of the second minus in "a - b -
            // c" is "a - b". When nothing is found the result is i itself, which callers test.
            if (kl > 0 && kl < l) break;
            s = k;
        }
        return s;
    }
    // The last piece of the right operand of the operator at i of precedence l.
    int rightOf(int i, int l) const {
        const int d = at_depth(i);
        int e = i;
        for (int k = i + 1; k < size(); ++k) {
            if (at_depth(k) < d) break;
            if (punct(k, "(") && matchOf(k) >= 0) {
                e = k = matchOf(k);
                continue;
            }
            if (tok(k).type == Token::Word && punct(k + 1, "(") && matchOf(k + 1) >= 0 &&
                (!pgKeywords().contains(tok(k).text.toUpper()) || operandWord(k))) {
                e = k = matchOf(k + 1);
                continue;
            }
            if (word(k, "CASE") && caseOf(k) >= 0) {
                e = k = caseOf(k);
                continue;
            }
            if (punct(k, ",") || punct(k, ";") || punct(k, ")")) break;
            if (tok(k).type == Token::Word && pgKeywords().contains(tok(k).text.toUpper()) && !operandWord(k)) break;
            const int kl = level(k);
            // Here equal precedence does end the operand, the mirror of leftOf: the right side of
            // the first minus in "a - b - c" is b alone.
            if (kl > 0 && kl <= l) break;
            e = k;
        }
        return e;
    }
    // Whether pieces a..b are one operand that needs no parentheses of its own.
    bool atomic(int a, int b) const {
        // A cast written with "::" binds tighter than the operators around it, so it may follow
        // one of these shapes directly: a single piece, a group, a call, a CASE or a qualified
        // name. After "a + b" it would take b alone.
        if (a == b) return true;
        if (punct(a, "(") && matchOf(a) == b) return true;
        if (tok(a).type == Token::Word && punct(a + 1, "(") && matchOf(a + 1) == b) return true;
        if (word(a, "CASE") && caseOf(a) == b) return true;
        bool name = true;
        for (int k = a; k <= b && name; ++k)
            name = (k - a) % 2 == 0 ? (tok(k).type == Token::Name || tok(k).type == Token::Word) : punct(k, ".");
        return name && (b - a) % 2 == 0;
    }
    // The ranges of the arguments of the call whose "(" is at open.
    std::vector<std::pair<int, int>> argsOf(int open) const {
        std::vector<std::pair<int, int>> out;
        // "f()" has no arguments, not one empty argument. The ranges returned include both ends.
        const int close = matchOf(open);
        if (close < 0 || close == open + 1) return out;
        int s = open + 1;
        for (int k = open + 1; k < close; ++k) {
            if (at_depth(k) != at_depth(open) + 1) continue;
            if (punct(k, ",")) {
                out.push_back({s, k - 1});
                s = k + 1;
            }
        }
        out.push_back({s, close - 1});
        return out;
    }

    static Ty common(const std::vector<Ty>& ts) {
        std::optional<Ty> out;
        bool unknown = false;
        for (Ty t : ts) {
            // A literal or a mark takes the type of what stands beside it, so it does not decide.
            // {Int4, Unknown} gives Int4.
            if (t == Ty::Unknown || t == Ty::Param) {
                unknown = true;
                continue;
            }
            if (t == Ty::Any) return Ty::Any;
            // Integers widen to the larger, {Int2, Int8} giving Int8. Mixed numbers become Float8
            // if one of them is, otherwise Numeric. Types that do not mix, such as Text with
            // Citext, give Any.
            if (!out) out = t;
            else if (*out == t) continue;
            else if (tyInt(*out) && tyInt(t)) out = std::max(*out, t);
            else if (tyNumber(*out) && tyNumber(t)) out = (*out == Ty::Float8 || t == Ty::Float8) ? Ty::Float8 : Ty::Numeric;
            else return Ty::Any;
        }
        // Nothing but literals and marks stays Unknown, while an empty list is Any.
        return out ? *out : unknown ? Ty::Unknown : Ty::Any;
    }
    static Ty arithmeticTy(Ty l, Ty r) {
        // Beside a number, a literal or a mark is read by the server as that same number type.
        // Beside anything else the result is not known.
        if (l == Ty::Unknown || l == Ty::Param) return tyNumber(r) ? r : Ty::Any;
        if (r == Ty::Unknown || r == Ty::Param) return tyNumber(l) ? l : Ty::Any;
        if (!tyNumber(l) || !tyNumber(r)) return Ty::Any;
        return common({l, r});
    }

    // The type of what pieces a..b give.
    Ty typeOf(int a, int b) const {
        if (a < 0 || b < a || b >= size()) return Ty::Any;
        // Outer parentheses do not change the type, and are peeled pair by pair. A subquery used
        // as a value has the type of its first item.
        while (punct(a, "(") && matchOf(a) == b) {
            if (word(a + 1, "SELECT")) return selectTy(a + 1, b - 1);
            ++a;
            --b;
        }
        if (a > b) return Ty::Any;
        if (a == b) return atomTy(a);
        const int d = at_depth(a);
        // The operator applied last gives the type of the whole. rootLevel starts above every real
        // precedence, so the first operator found is taken.
        int root = -1, rootLevel = 100;
        for (int k = a; k <= b; ++k) {
            if (at_depth(k) != d) continue;
            if (punct(k, "(") && matchOf(k) >= 0) {
                k = matchOf(k);
                continue;
            }
            if (word(k, "CASE") && caseOf(k) >= 0) {
                k = caseOf(k);
                continue;
            }
            if (word(k, "OR") || word(k, "AND") || word(k, "NOT") || word(k, "IS") || word(k, "IN") || word(k, "LIKE") ||
                word(k, "BETWEEN") || word(k, "EXISTS"))
                return Ty::Bool;
            const int l = k > a ? level(k) : 0;
            // "<=" keeps the rightmost of equal operators: "a - b - c" splits at the second minus
            // into "a - b" and c. In "a - b * c" the star (9) does not displace the minus (8). The
            // first piece is skipped, for an operator there is a sign.
            if (l > 0 && l <= rootLevel) {
                rootLevel = l;
                root = k;
            }
        }
        if (root >= 0) {
            if (rootLevel <= 5) return Ty::Bool;
            if (punct(root, "||")) return Ty::Text;
            if (rootLevel == 7) return Ty::Any;
            return arithmeticTy(typeOf(a, root - 1), typeOf(root + 1, b));
        }
        // The minus of a truth value is an integer here, in step with arithmetic(), which writes
        // it with the operator of "dao".
        if (punct(a, "-") || punct(a, "+")) {
            const Ty t = typeOf(a + 1, b);
            return t == Ty::Bool ? Ty::Int4 : t;
        }
        if (tok(a).type == Token::Word && punct(a + 1, "(") && matchOf(a + 1) == b) return callTy(a);
        if (word(a, "CASE") && caseOf(a) == b) return caseTy(a, b);
        if (b == a + 2 && punct(a + 1, ".")) return columnTy(tok(a).text, tok(b).text);
        if (b == a + 4 && punct(a + 1, ".") && punct(a + 3, ".")) return columnTy(tok(a + 2).text, tok(b).text);
        return Ty::Any;
    }
    Ty atomTy(int i) const {
        const Piece& p = ps_[static_cast<size_t>(i)];
        // quotedTexts() has turned this name into a literal, though its token still says Name.
        // Looking it up as a column would give the wrong type.
        if (!p.out.isNull() && p.out.startsWith(QLatin1Char('\''))) return Ty::Unknown;  // a text in double quotes
        const Token& t = p.t;
        switch (t.type) {
        case Token::Param: return Ty::Param;
        case Token::String: return Ty::Unknown;
        case Token::Number: {
            // Read as the server reads constants: 1.5 and 1e3 are numeric, 7 an integer,
            // 3000000000 a bigint, and a whole number too long for 64 bits numeric again.
            if (t.text.contains(QLatin1Char('.')) || t.text.contains(QLatin1Char('e')) || t.text.contains(QLatin1Char('E')))
                return Ty::Numeric;
            bool ok = false;
            const qlonglong v = t.text.toLongLong(&ok);
            return !ok ? Ty::Numeric : v <= 2147483647LL ? Ty::Int4 : Ty::Int8;
        }
        case Token::Name: return columnTy(QString(), t.text);
        case Token::Word:
            if (pgWord(t, "NULL")) return Ty::Unknown;
            if (pgWord(t, "TRUE") || pgWord(t, "FALSE")) return Ty::Bool;
            if (pgKeywords().contains(t.text.toUpper())) return Ty::Any;
            return columnTy(QString(), t.text);
        default: return Ty::Any;
        }
    }
    // The type of the first item of the SELECT at s (inside pieces ..end).
    Ty selectTy(int s, int end) const {
        // A subquery compared with a value gives one column, so its first item is enough. The scan
        // ends at the comma, FROM or other clause word of the same depth.
        int a = s + 1;
        if (word(a, "DISTINCT") || word(a, "ALL")) ++a;
        const int d = at_depth(s);
        int b = a;
        while (b <= end && !(at_depth(b) == d && (punct(b, ",") || word(b, "FROM") ||
                                                  (tok(b).type == Token::Word && pgClauseEnds().contains(tok(b).text.toUpper())))))
            ++b;
        return typeOf(a, b - 1);
    }
    Ty caseTy(int a, int b) const {
        const int d = at_depth(a);
        std::vector<Ty> ts;
        for (int k = a + 1; k < b; ++k) {
            if (at_depth(k) != d) continue;
            // A nested CASE inside a condition is jumped over, so its THEN and ELSE are not taken
            // for branches of this one.
            if (word(k, "CASE") && caseOf(k) >= 0) {
                k = caseOf(k);
                continue;
            }
            if (!word(k, "THEN") && !word(k, "ELSE")) continue;
            int e = k + 1;
            // A branch runs to the next WHEN or ELSE of this CASE, or to its END at b. In "CASE
            // WHEN x THEN 1 ELSE 2.5 END" the branches are Int4 and Numeric, which common() makes
            // Numeric.
            while (e < b && !(at_depth(e) == d && (word(e, "WHEN") || word(e, "ELSE")))) {
                if (word(e, "CASE") && caseOf(e) >= 0) e = caseOf(e);
                ++e;
            }
            ts.push_back(typeOf(k + 1, e - 1));
            k = e - 1;
        }
        return common(ts);
    }
    static QString daoName(const QString& l) {
        // wordOut holds the same pairs. They have to change together, or a call would be typed and
        // cast as one function and written as another.
        static const QHash<QString, QString> renamed = {
            {QStringLiteral("char"), QStringLiteral("dao_char")},     {QStringLiteral("substr"), QStringLiteral("dao_substr")},
            {QStringLiteral("substring"), QStringLiteral("dao_substr")}, {QStringLiteral("length"), QStringLiteral("dao_length")},
            {QStringLiteral("format"), QStringLiteral("dao_format")}, {QStringLiteral("round"), QStringLiteral("dao_round")},
            {QStringLiteral("like"), QStringLiteral("dao_like")},     {QStringLiteral("total"), QStringLiteral("dao_total")},
            {QStringLiteral("group_concat"), QStringLiteral("dao_group_concat")}};
        return renamed.value(l, l);
    }
    Ty callTy(int a) const {
        const QString n = daoName(tok(a).text.toLower());
        const auto args = argsOf(a + 1);
        // An argument that is not there counts as Any, so a call with too few arguments needs no
        // check of its own below.
        auto arg = [&](size_t i) { return i < args.size() ? typeOf(args[i].first, args[i].second) : Ty::Any; };
        static const QSet<QString> text = {
            QStringLiteral("ucase"),      QStringLiteral("lcase"),     QStringLiteral("mid"),       QStringLiteral("dao_left"),
            QStringLiteral("dao_right"),  QStringLiteral("dao_substr"), QStringLiteral("dao_char"), QStringLiteral("dao_isodate"),
            QStringLiteral("dao_todate"), QStringLiteral("cstr"),      QStringLiteral("dao_format"), QStringLiteral("dao_text"),
            QStringLiteral("upper"),      QStringLiteral("lower"),     QStringLiteral("btrim"),     QStringLiteral("ltrim"),
            QStringLiteral("rtrim"),      QStringLiteral("trim"),      QStringLiteral("replace"),   QStringLiteral("left"),
            QStringLiteral("right"),      QStringLiteral("chr"),       QStringLiteral("lpad"),      QStringLiteral("rpad"),
            QStringLiteral("concat"),     QStringLiteral("to_char"),   QStringLiteral("dao_group_concat"), QStringLiteral("hex"),
            QStringLiteral("quote")};
        static const QSet<QString> int8 = {QStringLiteral("len"), QStringLiteral("dao_length"), QStringLiteral("clng"),
                                           QStringLiteral("cint"), QStringLiteral("count")};
        static const QSet<QString> int4 = {QStringLiteral("year"),  QStringLiteral("month"),       QStringLiteral("day"),
                                           QStringLiteral("instr"), QStringLiteral("strpos"),      QStringLiteral("unicode"),
                                           QStringLiteral("ascii"), QStringLiteral("char_length"), QStringLiteral("position")};
        static const QSet<QString> float8 = {QStringLiteral("val"), QStringLiteral("dao_round"), QStringLiteral("dao_total"),
                                             QStringLiteral("random")};
        static const QSet<QString> truth = {QStringLiteral("dao_like"), QStringLiteral("dao_truth"), QStringLiteral("exists")};
        if (text.contains(n)) return Ty::Text;
        if (int8.contains(n)) return Ty::Int8;
        if (int4.contains(n)) return Ty::Int4;
        if (float8.contains(n)) return Ty::Float8;
        if (truth.contains(n)) return Ty::Bool;
        if (n == QLatin1String("dao_tobool")) return Ty::Int2;
        if (n == QLatin1String("nz")) return args.size() == 1 ? Ty::Text : common({arg(0), arg(1)});
        if (n == QLatin1String("iif")) return common({arg(1), arg(2)});
        if (n == QLatin1String("coalesce") || n == QLatin1String("ifnull") || n == QLatin1String("greatest") ||
            n == QLatin1String("least") || ((n == QLatin1String("max") || n == QLatin1String("min")) && args.size() > 1)) {
            std::vector<Ty> ts;
            for (size_t i = 0; i < args.size(); ++i) ts.push_back(arg(i));
            return common(ts);
        }
        // These give back the type of their argument. A bare mark says nothing about the result,
        // hence Any.
        if (n == QLatin1String("max") || n == QLatin1String("min") || n == QLatin1String("abs") || n == QLatin1String("nullif"))
            return arg(0) == Ty::Param ? Ty::Any : arg(0);
        if (n == QLatin1String("sum")) {
            const Ty t = arg(0);
            // As the server's sum: smallint and integer add up to a bigint, a bigint to a numeric,
            // and the other two number types to themselves.
            return tyInt(t) ? (t == Ty::Int8 ? Ty::Numeric : Ty::Int8) : t == Ty::Float8 || t == Ty::Numeric ? t : Ty::Any;
        }
        if (n == QLatin1String("cast") && !args.empty()) {
            const int close = matchOf(a + 1);
            for (int k = a + 2; k < close; ++k) {
                if (at_depth(k) != at_depth(a + 1) + 1 || !word(k, "AS")) continue;
                const QString u = k + 1 < close ? tok(k + 1).text.toUpper() : QString();
                if (u == QLatin1String("INTEGER") || u == QLatin1String("INT") || u == QLatin1String("LONG")) return Ty::Int8;
                if (u == QLatin1String("REAL") || u == QLatin1String("FLOAT") || u == QLatin1String("DOUBLE")) return Ty::Float8;
                if (u == QLatin1String("TEXT") || u == QLatin1String("VARCHAR")) return Ty::Text;
                if (u == QLatin1String("BLOB")) return Ty::Bytea;
                return Ty::Any;
            }
        }
        return Ty::Any;
    }

    // Parentheses (and a cast) put around pieces s..e.
    struct Wrap {
        // Both ends are piece indexes and belong to the range.
        int s, e;
        QString open, close;
    };
    void wrap(int s, int e, const QString& open, const QString& close) { wraps_.push_back({s, e, open, close}); }
    // An operand cast to a type ("" for none), in parentheses when it is not one piece of its own.
    void operand(int s, int e, const QString& cast, bool parenthesise) {
        // "a + b" cast to text has to become "(a + b)::text", while a column takes the cast as it
        // is. Without a cast, parentheses are added where asked for and where the range is not one
        // unit already.
        if (!cast.isEmpty()) {
            if (atomic(s, e)) wrap(s, e, QString(), QStringLiteral("::") + cast);
            else wrap(s, e, QStringLiteral("("), QStringLiteral(")::") + cast);
        } else if (parenthesise && !atomic(s, e)) {
            wrap(s, e, QStringLiteral("("), QStringLiteral(")"));
        }
    }
    // The whole of a rewritten operation in parentheses, unless what is
    // around it binds more loosely than any operator.
    void whole(int s, int e) {
        // The server gives OPERATOR(...) the precedence of a generic operator, whatever its
        // symbol. With "*" rewritten, "a * b + c" would be read as a * (b + c), so the product is
        // wrapped. The parentheses can be left out where both neighbours are on this list.
        auto loose = [&](int k) {
            if (k < 0 || k >= size()) return true;
            if (at_depth(k) < at_depth(s)) return true;  // its own parentheses
            if (punct(k, ",")) return true;
            return word(k, "AND") || word(k, "OR") || word(k, "WHERE") || word(k, "ON") || word(k, "HAVING") ||
                   word(k, "WHEN") || word(k, "THEN") || word(k, "ELSE") || word(k, "SELECT") || word(k, "END") ||
                   word(k, "FROM") || word(k, "AS") || (tok(k).type == Token::Word && pgClauseEnds().contains(tok(k).text.toUpper()));
        };
        if (!loose(s - 1) || !loose(e + 1)) wrap(s, e, QStringLiteral("("), QStringLiteral(")"));
    }
    void applyWraps() {
        // Plain parentheses once per range.
        std::vector<Wrap> once;
        // Two operators may ask for the same parentheses: in "a + b * c", both rewritten, the sum
        // wants them round its right operand and the product round itself. Wraps that carry a cast
        // are all kept.
        for (const Wrap& w : wraps_) {
            bool same = false;
            for (const Wrap& o : once)
                same = same || (o.s == w.s && o.e == w.e && o.open == QLatin1String("(") && w.open == o.open &&
                                w.close == QLatin1String(")"));
            if (!same) once.push_back(w);
        }
        wraps_ = std::move(once);
        // Longer ranges come first, so an outer "(" is written before an inner one that starts at
        // the same piece, and the closings go in reverse. The sort has to be stable: of two equal
        // ranges the one noted first stays the outer at both ends.
        std::stable_sort(wraps_.begin(), wraps_.end(), [](const Wrap& x, const Wrap& y) { return x.e - x.s > y.e - y.s; });
        for (const Wrap& w : wraps_) at(w.s).before += w.open;  // the outer first
        for (auto it = wraps_.rbegin(); it != wraps_.rend(); ++it) at(it->e).after += it->close;  // the inner first
    }

    // How a comparison of l with r goes: its operator, and the casts of its sides.
    struct Choice {
        QString op, castL, castR;
    };
    static QString forText(Ty t) {
        // The other side of a comparison with the text type is brought to bigint, double precision
        // or public.citext. Text, bigint, double precision, citext, literals and marks come out
        // uncast.
        if (t == Ty::Int2 || t == Ty::Int4) return QStringLiteral("bigint");
        if (t == Ty::Numeric) return QStringLiteral("double precision");
        if (t == Ty::Any || t == Ty::Bool || t == Ty::Bytea) return QStringLiteral("public.citext");
        return QString();
    }
    static Choice compare(Ty l, Ty r, QString o) {
        if (o == QLatin1String("==")) o = QStringLiteral("=");
        if (o == QLatin1String("!=")) o = QStringLiteral("<>");
        const QString dao = QStringLiteral("OPERATOR(dao.") + o + QLatin1Char(')');
        const QString catalogue = QStringLiteral("OPERATOR(pg_catalog.") + o + QLatin1Char(')');
        // The text type's comparisons, without regard to case, are "dao"'s:
        // for a text, a number (as its text) or the text type on the other side.
        if (l == Ty::Citext || r == Ty::Citext) return {dao, forText(l), forText(r)};
        auto textual = [](Ty t) { return t == Ty::Text || t == Ty::Unknown || t == Ty::Param; };
        // A type not known beside a text is taken as the text type, so that the comparison stays
        // without regard to case.
        if (l == Ty::Any && textual(r)) return {dao, QStringLiteral("public.citext"), QString()};
        if (r == Ty::Any && textual(l)) return {dao, QString(), QStringLiteral("public.citext")};
        // These pairs keep their bare operator, and callers know it by an op that does not begin
        // with "OPERATOR". An integer column against a bigint one is such a pair; integer against
        // double precision is not and takes the qualified operator below.
        if ((l == Ty::Unknown && tyCatalogue(r)) || (r == Ty::Unknown && tyCatalogue(l)) || (tyInt(l) && tyInt(r)) ||
            (l == r && tyCatalogue(l)))
            return {o, QString(), QString()};
        return {catalogue, QString(), QString()};
    }

    // A mark compared with a number: its value read as a number by "dao"
    // (a text that is none gives Null, so that, as on the local engine, no
    // row's number equals it, rather than the server refusing the text).
    // In a subquery of its own, read once per statement, not once per row.
    Ty asNumber(int mark, Ty other) {
        // Beside anything but a number the mark is sent as it is and stays a Param. Otherwise the
        // type returned is that of the function put around it: "n = ?" with n an integer becomes
        // "n = (SELECT dao.dao_aswhole($1::text))", a bigint on the right, and keeps its bare "=".
        if (!tyNumber(other)) return Ty::Param;
        const bool whole = tyInt(other);
        wrap(mark, mark, whole ? QStringLiteral("(SELECT dao.dao_aswhole(") : QStringLiteral("(SELECT dao.dao_asnumber("),
             QStringLiteral("::text))"));
        return whole ? Ty::Int8 : Ty::Float8;
    }

    void comparison(int i) {
        const int s = leftOf(i, 5), e = rightOf(i, 5);
        // An operator without an operand on one side is left as it is.
        if (s >= i || e <= i) return;
        Ty l = typeOf(s, i - 1), r = typeOf(i + 1, e);
        // Only a mark that is the whole side is read as a number; within "? + 1" the server gives
        // it a type by itself.
        if (l == Ty::Param && s == i - 1) l = asNumber(s, r);
        else if (r == Ty::Param && e == i + 1) r = asNumber(e, l);
        const Choice c = compare(l, r, tok(i).text);
        // The operator stays, but a wrap noted for the mark just above still goes in.
        if (!c.op.startsWith(QLatin1String("OPERATOR"))) return;
        at(i).out = c.op;
        operand(s, i - 1, c.castL, true);
        operand(i + 1, e, c.castR, true);
        whole(s, e);
    }

    void arithmetic(int i) {
        const QString& o = tok(i).text;
        const int l = level(i);
        if (l == 0) {  // a sign
            // Without an operand before it, "+" changes nothing and "*" is the star of a list or
            // of count(*): both stay.
            if (!punct(i, "-")) return;
            const int e = rightOf(i, 10);
            if (e <= i) return;
            const Ty t = typeOf(i + 1, e);
            if (tok(i + 1).type == Token::Number || tyNumber(t)) return;
            // The server has no minus for a truth value, so that of "dao" is called. The
            // parentheses below go round the result in every case, since OPERATOR(...) binds more
            // loosely than a sign does.
            at(i).out = t == Ty::Bool ? QStringLiteral("OPERATOR(dao.-)") : QStringLiteral("OPERATOR(pg_catalog.-)");
            operand(i + 1, e, QString(), true);
            wrap(i, e, QStringLiteral("("), QStringLiteral(")"));
            return;
        }
        const int s = leftOf(i, l), e = rightOf(i, l);
        if (s >= i || e <= i) return;
        const Ty a = typeOf(s, i - 1), b = typeOf(i + 1, e);
        // Exact means that the catalogue has an operator for just these types, a literal beside a
        // known type included. Two literals joined by "||" do not qualify, as neither gives the
        // other a type.
        bool exact;
        if (o == QLatin1String("||"))
            exact = (a == Ty::Text || a == Ty::Unknown) && (b == Ty::Text || b == Ty::Unknown) && !(a == Ty::Unknown && b == Ty::Unknown);
        else if (o == QLatin1String("%")) exact = (tyInt(a) || a == Ty::Numeric) && (a == b || b == Ty::Unknown);
        else exact = (tyInt(a) && tyInt(b)) || (tyNumber(a) && (a == b || b == Ty::Unknown)) || (a == Ty::Unknown && tyNumber(b));
        if (exact) return;
        // The operands get no casts here, for the catalogue's own conversions still apply. An
        // integer column a in "a + 1.5" gives "a OPERATOR(pg_catalog.+) 1.5", in parentheses where
        // its neighbours need them.
        at(i).out = QStringLiteral("OPERATOR(pg_catalog.") + o + QLatin1Char(')');
        operand(s, i - 1, QString(), true);
        operand(i + 1, e, QString(), true);
        whole(s, e);
    }

    // "x [NOT] IN (...)": "x OPERATOR(..=) ANY (...)" where the catalogue
    // does not answer it exactly.
    void inList(int i) {
        const int open = i + 1;
        if (!punct(open, "(") || matchOf(open) < 0) return;
        const int close = matchOf(open);
        const int notAt = word(i - 1, "NOT") ? i - 1 : -1;
        const int op = notAt >= 0 ? notAt : i;
        // Precedence 6 takes in arithmetic and "||" but stops at a comparison: in "a + 1 IN (...)"
        // the left operand is "a + 1".
        const int s = leftOf(op, 6);
        if (s >= op) return;
        const Ty l = typeOf(s, op - 1);
        const bool query = word(open + 1, "SELECT");
        Ty r;
        bool params = false;
        if (query) {
            r = selectTy(open + 1, close - 1);
        } else {
            std::vector<Ty> ts;
            for (const auto& [a, b] : argsOf(open)) {
                ts.push_back(typeOf(a, b));
                // With a number on the left a lone mark is read as a number, as in a comparison,
                // and then no longer counts as a mark for the array's type below.
                if (ts.back() == Ty::Param && a == b) ts.back() = asNumber(a, l);
                params = params || ts.back() == Ty::Param;
            }
            r = params ? Ty::Param : common(ts);
        }
        const Choice c = compare(l, r, QStringLiteral("="));
        if (!c.op.startsWith(QLatin1String("OPERATOR"))) return;
        at(i).out = c.op + QStringLiteral(" ANY");
        QString arrayCast = c.castR;
        // An ARRAY of bare marks has no type of its own and the server would take it as text, so
        // it is cast to the type of the left side, integers as bigint.
        if (arrayCast.isEmpty() && params && l != Ty::Citext && tyCatalogue(l)) arrayCast = tyName(tyInt(l) ? Ty::Int8 : l);
        if (query) {
            // "ANY (SELECT ...)" needs no change by itself. With a cast the rows are first
            // gathered by ARRAY(...), since a cast applies to a value and not to a subquery's
            // rows.
            if (!arrayCast.isEmpty()) {
                at(open).out = QStringLiteral("(ARRAY(");
                at(close).out = QStringLiteral(")::") + arrayCast + QStringLiteral("[])");
            }
        } else {
            at(open).out = QStringLiteral("(ARRAY[");
            at(close).out = QStringLiteral("]") + (arrayCast.isEmpty() ? QString() : QStringLiteral("::") + arrayCast + QStringLiteral("[]")) +
                            QStringLiteral(")");
        }
        operand(s, op - 1, c.castL, true);
        if (notAt >= 0) {
            // "x NOT OPERATOR(...) ANY" is no syntax, so the NOT moves to the front of the whole.
            // For a column of the text type, "c NOT IN ('A', 'B')" becomes "NOT (c OPERATOR(dao.=)
            // ANY (ARRAY['A', 'B']))".
            at(notAt).out = QString(QLatin1String(""));
            wrap(s, close, QStringLiteral("NOT ("), QStringLiteral(")"));
        } else {
            whole(s, close);
        }
    }

    // "x [NOT] BETWEEN a AND b", for x a column: "(x >= a AND x <= b)"
    // where the catalogue does not answer it exactly.
    void between(int i) {
        const int notAt = word(i - 1, "NOT") ? i - 1 : -1;
        const int op = notAt >= 0 ? notAt : i;
        const int s = leftOf(op, 6);
        // x is written twice in the result, once per bound. A mark, or anything that ends in a
        // parenthesis, keeps its BETWEEN.
        if (s >= op || !atomic(s, op - 1) || tok(op - 1).type == Token::Param || punct(op - 1, ")")) return;
        int andAt = -1;
        // The AND sought is the one of this BETWEEN: deeper ones belong to groups, and a CASE is
        // jumped over because its conditions may hold an AND at the same depth.
        for (int k = i + 1; k < size() && at_depth(k) >= at_depth(i); ++k) {
            if (at_depth(k) != at_depth(i)) continue;
            if (word(k, "CASE") && caseOf(k) >= 0) k = caseOf(k);
            else if (word(k, "AND")) {
                andAt = k;
                break;
            }
        }
        if (andAt < 0) return;
        const int e = rightOf(andAt, 6);
        if (e <= andAt) return;
        const Ty x = typeOf(s, op - 1);
        const Choice lo = compare(x, typeOf(i + 1, andAt - 1), QStringLiteral(">=")),
                     hi = compare(x, typeOf(andAt + 1, e), QStringLiteral("<="));
        // With both bounds answered exactly BETWEEN stays. If one is not, both halves are written
        // out, and opOf gives the exact one the catalogue's qualified operator.
        if (!lo.op.startsWith(QLatin1String("OPERATOR")) && !hi.op.startsWith(QLatin1String("OPERATOR"))) return;
        auto opOf = [](const Choice& c, const char* o) {
            return c.op.startsWith(QLatin1String("OPERATOR")) ? c.op : QStringLiteral("OPERATOR(pg_catalog.") + QLatin1String(o) + QLatin1Char(')');
        };
        QString name;
        for (int k = s; k < op; ++k)
            name += tok(k).type == Token::Punct ? tok(k).text : PgConnection::quoted(tok(k).text);
        const QString castX = lo.castL.isEmpty() ? QString() : QStringLiteral("::") + lo.castL;
        if (!castX.isEmpty()) wrap(s, op - 1, QString(), castX);
        at(i).out = opOf(lo, ">=");
        // The AND piece carries the whole start of the second half. For c of the text type, "c
        // BETWEEN 'a' AND 'f'" becomes "(c OPERATOR(dao.>=) 'a' AND c OPERATOR(dao.<=) 'f')".
        at(andAt).out = QStringLiteral("AND ") + name + castX + QLatin1Char(' ') + opOf(hi, "<=");
        operand(i + 1, andAt - 1, lo.castR, true);
        operand(andAt + 1, e, hi.castR, true);
        if (notAt >= 0) at(notAt).out = QString(QLatin1String(""));
        // One condition has become two joined by AND, so the parentheses are needed: without them
        // a NOT in front would deny the first half alone.
        wrap(s, e, notAt >= 0 ? QStringLiteral("NOT (") : QStringLiteral("("), QStringLiteral(")"));
    }

    // A call into "dao" with its arguments of the function's own types:
    // per function its signatures (by the type of the first argument: text,
    // number, truth), "..." for each argument of a variadic one.
    void daoCall(int k) {
        const QString n = daoName(tok(k).text.toLower());
        const auto args = argsOf(k + 1);
        if (n == QLatin1String("iif") && args.size() == 3) {
            // As the server's own CASE: no function is looked up.
            const Ty c = typeOf(args[0].first, args[0].second);
            // The call's own parentheses and commas are reused as the parts of the CASE. "iif(a >
            // 1, b, c)" gives "CASE WHEN (a > 1) THEN (b) ELSE (c) END", and a nested iif inside
            // an argument is rewritten when the loop comes to it.
            at(k).out = c == Ty::Bool ? QStringLiteral("CASE WHEN") : QStringLiteral("CASE WHEN dao.dao_truth");
            if (c != Ty::Bool) {
                // A condition that is not a truth value goes through dao_truth, cast to one of the
                // two types it is called with here: "iif(n, ...)" with n a number starts as "CASE
                // WHEN dao.dao_truth((n)::double precision) THEN (".
                at(k + 1).out = QStringLiteral("((");
                at(args[0].second + 1).out = QStringLiteral(")::") + (tyNumber(c) ? QStringLiteral("double precision") : QStringLiteral("text")) +
                                             QStringLiteral(") THEN (");
            } else {
                at(args[0].second + 1).out = QStringLiteral(") THEN (");
            }
            at(args[1].second + 1).out = QStringLiteral(") ELSE (");
            at(args[2].second + 1).out = QStringLiteral(") END");
            return;
        }
        if (n == QLatin1String("nz") && args.size() == 2) {
            at(k).out = QStringLiteral("coalesce");
            return;
        }
        struct Sig {
            const char* name;
            std::vector<const char*> text, number, truth;
        };
        // An empty list means that there is no such form. dao_char and dao_round, for instance,
        // have a number form alone, which is then used whatever the first argument's type.
        static const std::vector<Sig> sigs = {
            {"ucase", {"text"}, {}, {}},
            {"lcase", {"text"}, {}, {}},
            {"len", {"text"}, {"double precision"}, {}},
            {"dao_length", {"text"}, {"double precision"}, {}},
            {"mid", {"text", "bigint", "bigint"}, {}, {}},
            {"dao_substr", {"text", "bigint", "bigint"}, {}, {}},
            {"dao_left", {"text", "bigint"}, {}, {}},
            {"dao_right", {"text", "bigint"}, {}, {}},
            {"dao_char", {}, {"bigint", "..."}, {}},
            {"dao_round", {}, {"double precision", "bigint"}, {}},
            {"dao_total", {}, {"double precision"}, {}},
            {"dao_isodate", {"text"}, {}, {}},
            {"dao_todate", {"text"}, {"double precision"}, {}},
            {"dao_tobool", {"text"}, {"double precision"}, {}},
            {"year", {"text"}, {"double precision"}, {}},
            {"month", {"text"}, {"double precision"}, {}},
            {"day", {"text"}, {"double precision"}, {}},
            {"clng", {"text"}, {"double precision"}, {}},
            {"cint", {"text"}, {"double precision"}, {}},
            {"cstr", {"text"}, {"double precision"}, {}},
            {"val", {"text"}, {}, {}},
            {"dao_truth", {"text"}, {"double precision"}, {"boolean"}},
            {"dao_format", {"text", "text"}, {"double precision", "text"}, {}},
            {"dao_like", {"text", "text"}, {"double precision", "text"}, {}},
            {"dao_text", {}, {"double precision"}, {}},
            {"nz", {"text"}, {}, {}},
        };
        const Sig* sig = nullptr;
        for (const Sig& x : sigs)
            if (n == QLatin1String(x.name)) sig = &x;
        if (!sig || args.empty()) {
            // The aggregates of "dao": one for each type a column has.
            if ((n == QLatin1String("max") || n == QLatin1String("min")) && args.size() == 1) {
                const Ty t = typeOf(args[0].first, args[0].second);
                // max and min in "dao" exist per type, and a bare literal would not tell the
                // server which one is meant.
                if (t == Ty::Unknown) operand(args[0].first, args[0].second, QStringLiteral("text"), false);
            }
            return;
        }
        const Ty first = typeOf(args[0].first, args[0].second);
        const std::vector<const char*>* types = nullptr;
        // The first argument picks the form for the whole call. A truth value falls back to the
        // number form where there is no form for truth, and a type not known takes the text form.
        if (first == Ty::Bool && !sig->truth.empty()) types = &sig->truth;
        else if ((tyNumber(first) || first == Ty::Bool) && !sig->number.empty()) types = &sig->number;
        else if (!sig->text.empty()) types = &sig->text;
        else types = &sig->number;
        for (size_t a = 0; a < args.size(); ++a) {
            if (types->empty()) break;
            // Past the end of the list the last entry holds. "..." repeats the first type, so the
            // arguments of dao_char are all bigint. After a list without "..." the arguments in
            // excess are left as they are.
            const char* want = a < types->size() ? (*types)[a] : types->back();
            if (qstrcmp(want, "...") == 0) want = (*types)[0];
            if (a >= types->size() && qstrcmp(types->back(), "...") != 0) break;
            const Ty t = typeOf(args[a].first, args[a].second);
            // An argument already of the wanted type gets no cast. A literal or a mark has no type
            // name and so does get one.
            if (tyName(t) == QLatin1String(want)) continue;
            operand(args[a].first, args[a].second, QString::fromLatin1(want), false);
        }
        // The whole signature given: an overload without the argument that
        // has a default, or one of the variadic one's count, is never chosen.
        const int close = matchOf(k + 1);
        // "char(65, 66)" becomes "dao.dao_char(VARIADIC ARRAY[65::bigint, 66::bigint])".
        if (n == QLatin1String("dao_char")) {
            at(k + 1).out = QStringLiteral("(VARIADIC ARRAY[");
            at(close).out = QStringLiteral("])");
            return;
        }
        static const QHash<QString, std::pair<size_t, QString>> defaults = {
            {QStringLiteral("mid"), {2, QStringLiteral("NULL::bigint")}},
            {QStringLiteral("dao_substr"), {2, QStringLiteral("NULL::bigint")}},
            {QStringLiteral("dao_round"), {1, QStringLiteral("0::bigint")}},
            {QStringLiteral("dao_format"), {1, QStringLiteral("''::text")}}};
        // The number is the count of arguments at which the last one is missing. "mid(s, 2)" has
        // two and becomes "dao.mid(s::text, 2::bigint, NULL::bigint)". The closing parenthesis is
        // touched only if no other rewriting has written it.
        const auto d = defaults.constFind(n);
        if (d != defaults.cend() && args.size() == d->first && at(close).out.isNull()) at(close).out = QStringLiteral(", ") + d->second + QLatin1Char(')');
    }

    // This and the next three are the working state of typedOperators(); the type lookups read the
    // first two.
    std::vector<TableRef> tables_;
    std::vector<int> caseMatch_;
    QSet<int> assignment_;
    std::vector<Wrap> wraps_;

public:
    // Every piece in the server's spelling.
    QString write(PgStatement& st) {
        int params = 0;
        std::vector<int> castDepth;  // depths of open CAST( groups
        for (int i = 0; i < size(); ++i) {
            Piece& p = at(i);
            // A rewriting step has settled this piece already, possibly to an empty text.
            if (!p.out.isNull()) continue;
            const Token& t = p.t;
            switch (t.type) {
            case Token::Param: {
                QString n = src_.mid(t.start + 1, t.length - 1);
                if (n.isEmpty()) p.out = QStringLiteral("$%1").arg(++params);
                else {
                    // A numbered mark keeps its number and raises the count, and a plain one takes
                    // the next after the highest so far: "?, ?3, ?" become $1, $3 and $4, and
                    // st.params is 4.
                    params = std::max(params, n.toInt());
                    p.out = QLatin1Char('$') + n;
                }
                break;
            }
            case Token::Name: p.out = PgConnection::quoted(t.text); break;
            case Token::Word: p.out = wordOut(i, castDepth); break;
            case Token::Punct:
                if (t.text == QLatin1String("==")) p.out = QStringLiteral("=");
                else if (t.text == QLatin1String(";")) p.out = QString(QLatin1String(""));
                else p.out = t.text;
                if (t.text == QLatin1String(")") && !castDepth.empty() && castDepth.back() == p.depth) castDepth.pop_back();
                break;
            default: p.out = src_.mid(t.start, t.length); break;
            }
        }
        st.params = params;
        QString out;
        for (int i = 0; i < size(); ++i) {
            const Piece& p = at(i);
            // The space between pieces is needed as well as tidy: the two minus signs of "a - -1"
            // written together would start a comment and swallow the rest of the line.
            if (!out.isEmpty() && !out.endsWith(QLatin1Char(' '))) out += QLatin1Char(' ');
            out += p.before;
            out += p.out;
            out += p.after;
        }
        // This can follow directly because a closing ";" was written as nothing.
        out += orderTail_;
        return out;
    }

    // Kept apart from st.names because items after an unknown "*" go on pushing their names;
    // pgTranslate clears the lists once the whole statement has been read.
    bool unknownNames_ = false;

private:
    QString wordOut(int i, std::vector<int>& castDepth) {
        const Token& t = tok(i);
        const QString u = t.text.toUpper();
        const QString l = t.text.toLower();
        // A word before "(" is a call, except after INTO, where it is the table with its column
        // list and must be quoted as a name.
        if (punct(i + 1, "(") && !word(i - 1, "INTO")) {
            if (u == QLatin1String("CAST")) {
                castDepth.push_back(at_depth(i) + 1);
                return QStringLiteral("CAST");
            }
            if (pgKeywords().contains(u)) return t.text;
            if (l == QLatin1String("ifnull")) return QStringLiteral("coalesce");
            if (l == QLatin1String("max") || l == QLatin1String("min")) {
                const int close = ps_[static_cast<size_t>(i + 1)].match;
                bool several = false;
                for (int k = i + 2; k < close; ++k)
                    if (at_depth(k) == at_depth(i) + 1 && punct(k, ",")) several = true;
                // max and min of several values compare them within one row, which the server does
                // under other names. With one argument they are the aggregates.
                if (several) return l == QLatin1String("max") ? QStringLiteral("greatest") : QStringLiteral("least");
                // The aggregates of schema "dao", for the text type's order and for the others'.
                return QStringLiteral("dao.") + l;
            }
            // The functions of schema "dao" by their qualified names: a
            // function of the same name elsewhere is never the one called.
            static const QHash<QString, QString> renamed = {
                {QStringLiteral("char"), QStringLiteral("dao_char")},     {QStringLiteral("substr"), QStringLiteral("dao_substr")},
                {QStringLiteral("substring"), QStringLiteral("dao_substr")}, {QStringLiteral("length"), QStringLiteral("dao_length")},
                {QStringLiteral("format"), QStringLiteral("dao_format")}, {QStringLiteral("round"), QStringLiteral("dao_round")},
                {QStringLiteral("like"), QStringLiteral("dao_like")},     {QStringLiteral("total"), QStringLiteral("dao_total")},
                {QStringLiteral("group_concat"), QStringLiteral("dao_group_concat")}};
            const QString name = renamed.value(l, l);
            if (pgFunctions().contains(name)) return QStringLiteral("dao.") + name;
            // The server's own by their schema too: a function made after the
            // session opened in a schema it searches, of a type that fits
            // better, is never the one called. What the grammar spells as a
            // call is not a function's name.
            static const QHash<QString, QString> builtIn = {{QStringLiteral("instr"), QStringLiteral("strpos")},
                                                            {QStringLiteral("unicode"), QStringLiteral("ascii")}};
            // A name qualified already, a type's size in a CAST.
            const bool typeInCast = !castDepth.empty() && castDepth.back() == at_depth(i) && word(i - 1, "AS");
            if (pgGrammarCalls().contains(l) || punct(i - 1, ".") || typeInCast) return l;
            // Whatever is left is taken as a function of the server's catalogue, by its own name
            // or by the one paired above: "instr(a, b)" becomes "pg_catalog.strpos(a, b)", whose
            // arguments come in the same order.
            return QStringLiteral("pg_catalog.") + builtIn.value(l, l);
        }
        if (!castDepth.empty() && castDepth.back() == at_depth(i) && word(i - 1, "AS")) {
            if (u == QLatin1String("INTEGER") || u == QLatin1String("INT") || u == QLatin1String("LONG")) return QStringLiteral("bigint");
            if (u == QLatin1String("REAL") || u == QLatin1String("FLOAT") || u == QLatin1String("DOUBLE")) return QStringLiteral("double precision");
            if (u == QLatin1String("TEXT") || u == QLatin1String("VARCHAR")) return QStringLiteral("text");
            if (u == QLatin1String("BLOB")) return QStringLiteral("bytea");
            return t.text;
        }
        // The word and the collation's name after it both go out as nothing. The name lies ahead
        // of write()'s loop, which passes over a piece that has its text.
        if (u == QLatin1String("COLLATE")) {
            if (i + 1 < size()) {
                at(i + 1).out = QString(QLatin1String(""));
            }
            return QString(QLatin1String(""));
        }
        // FIRST and LAST are not in pgKeywords, so a column may bear those names. After NULLS they
        // are grammar and must not be quoted.
        if ((u == QLatin1String("FIRST") || u == QLatin1String("LAST")) && word(i - 1, "NULLS")) return t.text;
        if (pgKeywords().contains(u)) return t.text;
        // The local engine's words for the row key all mean the column that holds it on the
        // server.
        if (u == QLatin1String("ROWID") || u == QLatin1String("_ROWID_") || u == QLatin1String("OID")) return QStringLiteral("\"dao_rowid\"");
        return PgConnection::quoted(t.text);
    }

    const QString& src_;
    std::function<QStringList(const QString&)> cols_;
    KindOf kind_;
    std::vector<Piece> ps_;
    // Set by select() when the order has no LIMIT or OFFSET to go before.
    QString orderTail_;
};

}  // namespace

QString PgConnection::physical(const QString& name) {
    const QString l = name.toLower();
    // The limit is in bytes, not letters: an accented letter takes two in UTF-8. Names are
    // compared in small letters, so two spellings that differ by case alone give one physical
    // name.
    if (l.toUtf8().size() <= 63) return l;
    // Longer than the server keeps: cut, and told apart by a hash.
    const QByteArray h = QCryptographicHash::hash(l.toUtf8(), QCryptographicHash::Md5).toHex().left(8);
    // 54 bytes, "_" and 8 hash digits make the 63 allowed. Whole letters are chopped until the
    // bytes fit, so none is split. The hash is of the full name in small letters: the same name
    // has to give the same result at every call, or its table would not be found again.
    QString cut = l;
    while (cut.toUtf8().size() > 54) cut.chop(1);
    return cut + QLatin1Char('_') + QString::fromLatin1(h);
}

PgStatement pgTranslate(const QString& sqliteText, const Translation& tr,
                        const std::function<QStringList(const QString& table)>& tableColumns, bool orderByRow,
                        const std::function<std::optional<Kind>(const QString& table, const QString& column)>& columnKind) {
    PgStatement st;
    // LIKE first, on the text, so that the calls it makes are read as calls.
    QString text = sqliteText;
    {
        // This first Writer needs no column kinds, for it looks at the shape of LIKE alone.
        Writer w(text, tableColumns);
        w.rewriteLike();
        QString out;
        bool changed = false;
        for (int i = 0; i < w.size(); ++i) {
            const Piece& p = w.at(i);
            // Without a LIKE to rewrite the source text is kept as it came, spacing included. That
            // matters because unnamed expressions are called by their text.
            if (!p.before.isEmpty() || !p.after.isEmpty() || !p.out.isNull()) changed = true;
            if (!out.isEmpty()) out += QLatin1Char(' ');
            out += p.before;
            out += p.out.isNull() ? text.mid(p.t.start, p.t.length) : p.out;
            out += p.after;
        }
        // The Writer above reads this very string, so it may change only now that the loop is done
        // with it.
        if (changed) text = out;
    }
    // The text is split into tokens anew, so "dao_like(a, b)" is now a call that daoCall can cast
    // and callTy knows as a truth value. From here on text must not change.
    Writer w(text, tableColumns, columnKind);
    w.insertColumns();
    w.nameDerivedTables();
    w.quotedTexts();
    // After quotedTexts(), whose literals it needs to recognise, and before selects(), so that
    // "NULLS FIRST" lands behind the parentheses and casts it puts after an item.
    w.typedOperators();
    // A statement that opens with "(" may be a SELECT in parentheses. The others still go through
    // selects(), because an INSERT may hold a SELECT with a "*" or an ORDER BY, but they get no
    // order by key and report no column names.
    if (tr.kind == StatementKind::Select || w.word(0, "SELECT") || w.punct(0, "("))
        w.selects(orderByRow, tr.singleTable, tr.alias, st);
    else
        w.selects(false, false, QString(), st), st.names.clear(), st.aliased.clear();
    // Names that cover part of the columns would be matched to the wrong ones, so with one "*" not
    // spelled out the caller gets none and goes by the result's own.
    if (w.unknownNames_) {
        st.names.clear();
        st.aliased.clear();
    }
    st.sql = w.write(st).toUtf8();
    return st;
}

}  // namespace dao::detail
