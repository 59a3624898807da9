// The local engine's spelling of a statement (JetSql's translation) written
// for the server, token by token: names in small letters and quoted, "?"
// marks numbered, the Jet functions and LIKE as the functions of schema
// "dao" called by their qualified names, "*" spelled out without the row key, NULLs placed in ORDER BY as
// the local engine places them (first going up, last going down), and a
// single table read without ORDER BY in the order its rows were added.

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

const QSet<QString>& pgClauseEnds() {
    static const QSet<QString> s = {QStringLiteral("WHERE"),  QStringLiteral("GROUP"),     QStringLiteral("HAVING"),
                                    QStringLiteral("ORDER"),  QStringLiteral("LIMIT"),     QStringLiteral("UNION"),
                                    QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"), QStringLiteral("OFFSET")};
    return s;
}

const QSet<QString>& pgAggregates() {
    static const QSet<QString> s = {QStringLiteral("count"), QStringLiteral("sum"), QStringLiteral("avg"),
                                    QStringLiteral("min"),   QStringLiteral("max"), QStringLiteral("total"),
                                    QStringLiteral("group_concat")};
    return s;
}

// The functions of schema "dao" that the local engine's spelling may call.
const QSet<QString>& pgFunctions() {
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
    QString out;     // its text for the server
    QString before;  // inserted before it
    QString after;   // inserted after it
    int depth = 0;   // of parentheses around it
    int match = -1;  // of "(" and ")": the other one
};

class Writer {
public:
    Writer(const QString& src, const std::function<QStringList(const QString&)>& cols) : src_(src), cols_(cols) {
        int depth = 0;
        std::vector<int> open;
        for (const Token& t : tokenize(src)) {
            if (!pgSig(t)) continue;
            Piece p;
            p.t = t;
            if (pgPunct(t, ")")) --depth;
            p.depth = depth;
            if (pgPunct(t, "(")) {
                ++depth;
                open.push_back(static_cast<int>(ps_.size()));
            } else if (pgPunct(t, ")") && !open.empty()) {
                p.match = open.back();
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
            int notAt = word(i - 1, "NOT") ? i - 1 : -1;
            int leftEnd = notAt >= 0 ? notAt - 1 : i - 1;
            int leftStart = operandStart(leftEnd);
            int rightEnd = operandEnd(i + 1);
            if (leftStart < 0 || rightEnd < 0) continue;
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
            int open = ps_[static_cast<size_t>(end)].match;
            if (open < 0) return -1;
            if (open > 0 && tok(open - 1).type == Token::Word && !pgKeywords().contains(tok(open - 1).text.toUpper()))
                return open - 1;
            return open;
        }
        if (t.type == Token::Name || t.type == Token::Word) {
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
            if (i < to && isName(i) && !word(i, "ON") && !word(i, "JOIN") && !word(i, "LEFT") && !word(i, "INNER")) {
                r.alias = tok(i).text;
                ++i;
            }
            out.push_back(r);
            // on to the next table: after a "," or JOIN at this depth
            while (i < to) {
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
                if (last < itemStart) return;
                bool nulls = false;
                for (int x = itemStart; x <= last; ++x) nulls = nulls || word(x, "NULLS");
                if (nulls) return;
                at(last).after += word(last, "DESC") ? QStringLiteral(" NULLS LAST") : QStringLiteral(" NULLS FIRST");
            };
            for (; k < size(); ++k) {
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
        for (int k = listStart; k < size(); ++k) {
            if (at_depth(k) < depth) break;
            if (at_depth(k) == depth && (word(k, "FROM") || (tok(k).type == Token::Word && pgClauseEnds().contains(tok(k).text.toUpper())))) {
                if (word(k, "FROM")) fromAt = k;
                break;
            }
        }
        int listEnd = fromAt;  // exclusive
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
                    at(a).t.type = Token::Space;  // written
                } else if (outer) {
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
                    if (c.isEmpty()) break;
                    QStringList parts;
                    for (const QString& n : c) parts << PgConnection::quoted(r.alias) + QLatin1Char('.') + PgConnection::quoted(n);
                    at(a).out = parts.join(QStringLiteral(", "));
                    at(a).t.type = Token::Space;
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
                while (x < y && punct(x, "(") && punct(y, ")")) {
                    ++x;
                    --y;
                }
                bool column = x <= y && (tok(y).type == Token::Name || isName(y));
                for (int k = x; column && k < y; k += 2) column = (tok(k).type == Token::Name || isName(k)) && punct(k + 1, ".");
                if (column && (y - x) % 2 == 0) {
                    st.names.push_back(tok(y).text);
                    st.aliased.push_back(false);
                    return;
                }
            }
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
            if (word(k, "UNION") || word(k, "GROUP") || word(k, "HAVING")) return;
        }
        if (ordered) {
            // Rows equal in the order's terms come in the order of their key,
            // as the local engine's sort of a table's rows gives them.
            const QString key = QStringLiteral(", ") + PgConnection::quoted(singleAlias) + QStringLiteral(".\"dao_rowid\"");
            if (limitAt >= 0) at(limitAt).before += key + QLatin1Char(' ');
            else orderTail_ = key;
            return;
        }
        const QString order = QStringLiteral(" ORDER BY ") + PgConnection::quoted(singleAlias) + QStringLiteral(".\"dao_rowid\" ");
        if (limitAt >= 0) at(limitAt).before += order;
        else orderTail_ = order;
    }

    // Whether piece x lies in a SELECT nested inside the item that starts at a.
    bool insideSelect(int x, int a) const {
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
            if (!word(i - 1, "FROM") && !word(i - 1, "JOIN") && !(punct(i - 1, ",") && inFrom(i - 1))) continue;
            const int close = ps_[static_cast<size_t>(i)].match;
            if (close < 0) continue;
            if (word(close + 1, "AS") || isName(close + 1)) continue;
            at(close).after += QStringLiteral(" AS \"dao_q%1\"").arg(++made);
        }
    }
    bool inFrom(int i) const {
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
        if (known.isEmpty()) return;
        for (int i = 0; i < size(); ++i) {
            const Token& t = tok(i);
            if (t.type != Token::Name || src_.at(t.start) != QLatin1Char('"')) continue;
            if (known.contains(t.text.toLower()) || punct(i + 1, ".") || punct(i - 1, ".") || word(i - 1, "AS")) continue;
            at(i).out = QLatin1Char('\'') + QString(t.text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
        }
    }

    // INSERT INTO t VALUES / SELECT without a column list: the table's columns.
    void insertColumns() {
        if (!word(0, "INSERT")) return;
        int i = 1;
        if (word(i, "OR")) i += 2;
        if (!word(i, "INTO")) return;
        ++i;
        if (i >= size()) return;
        const QString table = tok(i).text;
        if (punct(i + 1, "(") && !word(i + 2, "SELECT")) return;
        if (!word(i + 1, "VALUES") && !word(i + 1, "SELECT") && !punct(i + 1, "(")) return;
        const QStringList c = columnsOf(table);
        if (c.isEmpty()) return;
        QStringList q;
        for (const QString& n : c) q << PgConnection::quoted(n);
        at(i).after += QStringLiteral(" (") + q.join(QStringLiteral(", ")) + QStringLiteral(")");
    }

    // Every piece in the server's spelling.
    QString write(PgStatement& st) {
        int params = 0;
        std::vector<int> castDepth;  // depths of open CAST( groups
        for (int i = 0; i < size(); ++i) {
            Piece& p = at(i);
            if (!p.out.isNull()) continue;
            const Token& t = p.t;
            switch (t.type) {
            case Token::Param: {
                QString n = src_.mid(t.start + 1, t.length - 1);
                if (n.isEmpty()) p.out = QStringLiteral("$%1").arg(++params);
                else {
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
            if (!out.isEmpty() && !out.endsWith(QLatin1Char(' '))) out += QLatin1Char(' ');
            out += p.before;
            out += p.out;
            out += p.after;
        }
        out += orderTail_;
        return out;
    }

    bool unknownNames_ = false;

private:
    QString wordOut(int i, std::vector<int>& castDepth) {
        const Token& t = tok(i);
        const QString u = t.text.toUpper();
        const QString l = t.text.toLower();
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
            return QStringLiteral("pg_catalog.") + builtIn.value(l, l);
        }
        if (!castDepth.empty() && castDepth.back() == at_depth(i) && word(i - 1, "AS")) {
            if (u == QLatin1String("INTEGER") || u == QLatin1String("INT") || u == QLatin1String("LONG")) return QStringLiteral("bigint");
            if (u == QLatin1String("REAL") || u == QLatin1String("FLOAT") || u == QLatin1String("DOUBLE")) return QStringLiteral("double precision");
            if (u == QLatin1String("TEXT") || u == QLatin1String("VARCHAR")) return QStringLiteral("text");
            if (u == QLatin1String("BLOB")) return QStringLiteral("bytea");
            return t.text;
        }
        if (u == QLatin1String("COLLATE")) {
            if (i + 1 < size()) {
                at(i + 1).out = QString(QLatin1String(""));
            }
            return QString(QLatin1String(""));
        }
        if ((u == QLatin1String("FIRST") || u == QLatin1String("LAST")) && word(i - 1, "NULLS")) return t.text;
        if (pgKeywords().contains(u)) return t.text;
        if (u == QLatin1String("ROWID") || u == QLatin1String("_ROWID_") || u == QLatin1String("OID")) return QStringLiteral("\"dao_rowid\"");
        return PgConnection::quoted(t.text);
    }

    const QString& src_;
    std::function<QStringList(const QString&)> cols_;
    std::vector<Piece> ps_;
    QString orderTail_;
};

}  // namespace

QString PgConnection::physical(const QString& name) {
    const QString l = name.toLower();
    if (l.toUtf8().size() <= 63) return l;
    // Longer than the server keeps: cut, and told apart by a hash.
    const QByteArray h = QCryptographicHash::hash(l.toUtf8(), QCryptographicHash::Md5).toHex().left(8);
    QString cut = l;
    while (cut.toUtf8().size() > 54) cut.chop(1);
    return cut + QLatin1Char('_') + QString::fromLatin1(h);
}

PgStatement pgTranslate(const QString& sqliteText, const Translation& tr,
                        const std::function<QStringList(const QString& table)>& tableColumns, bool orderByRow) {
    PgStatement st;
    // LIKE first, on the text, so that the calls it makes are read as calls.
    QString text = sqliteText;
    {
        Writer w(text, tableColumns);
        w.rewriteLike();
        QString out;
        bool changed = false;
        for (int i = 0; i < w.size(); ++i) {
            const Piece& p = w.at(i);
            if (!p.before.isEmpty() || !p.after.isEmpty() || !p.out.isNull()) changed = true;
            if (!out.isEmpty()) out += QLatin1Char(' ');
            out += p.before;
            out += p.out.isNull() ? text.mid(p.t.start, p.t.length) : p.out;
            out += p.after;
        }
        if (changed) text = out;
    }
    Writer w(text, tableColumns);
    w.insertColumns();
    w.nameDerivedTables();
    w.quotedTexts();
    if (tr.kind == StatementKind::Select || w.word(0, "SELECT") || w.punct(0, "("))
        w.selects(orderByRow, tr.singleTable, tr.alias, st);
    else
        w.selects(false, false, QString(), st), st.names.clear(), st.aliased.clear();
    if (w.unknownNames_) {
        st.names.clear();
        st.aliased.clear();
    }
    st.sql = w.write(st).toUtf8();
    return st;
}

}  // namespace dao::detail
