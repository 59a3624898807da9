/*
 * Translates table and index definitions between SQL text and TableModel in both directions, and
 * applies them to a SQLite connection. Reading goes from tokens through a Cursor into ColumnDef
 * and IndexDef values; writing builds SQL from those same values, so the constraint prefixes and
 * type names that one side emits must stay the ones the other side recognises. loadTable joins the
 * reading side to sqlite_master and the connection's table cache, while createTable and
 * rebuildTable run the written SQL and then call schemaChanged. The only process-wide mutable
 * state is the mutex-guarded map of stored texts already parsed.
 */
#include "platform/dao/Schema.h"

#include "platform/dao/Errors.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Sqlite.h"

#include <QHash>
#include <QMutex>
#include <QSet>

namespace dao::detail {

namespace {

// Walks the significant tokens of one statement.
class Cursor {
public:
    // Spaces, comments and semicolons are dropped here, so the parsers never meet them. The source
    // text is kept as well, because group() and textOf() cut their results from it by token
    // offsets.
    Cursor(const QString& sql, long errorNumber) : src_(sql), error_(errorNumber) {
        for (const Token& t : tokenize(sql))
            if (t.type != Token::Space && t.type != Token::Comment && !(t.type == Token::Punct && t.text == QLatin1String(";")))
                ts_.push_back(t);
    }
    bool atEnd() const { return i_ >= ts_.size(); }
    // The token list does not change after construction, so pointers from peek() and references
    // from take() stay valid as long as the Cursor lives, even after it moves on.
    const Token* peek(int ahead = 0) const { return i_ + ahead < ts_.size() ? &ts_[i_ + ahead] : nullptr; }
    bool isWord(const char* w, int ahead = 0) const {
        const Token* t = peek(ahead);
        // Only a Word token can match a keyword. A Name token with the same spelling does not, so
        // it still reads as an identifier.
        return t && t->type == Token::Word && t->text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    bool isPunct(const char* p, int ahead = 0) const {
        const Token* t = peek(ahead);
        return t && t->type == Token::Punct && t->text == QLatin1String(p);
    }
    bool word(const char* w) {
        // Nothing is consumed on a mismatch, which lets callers try one keyword after another in
        // an if chain.
        if (!isWord(w)) return false;
        ++i_;
        return true;
    }
    bool punct(const char* p) {
        if (!isPunct(p)) return false;
        ++i_;
        return true;
    }
    void expectWord(const char* w) {
        if (!word(w)) fail();
    }
    void expectPunct(const char* p) {
        if (!punct(p)) fail();
    }
    QString name() {
        const Token* t = peek();
        if (!t || (t->type != Token::Word && t->type != Token::Name)) fail();
        ++i_;
        return t->text;
    }
    // schema.name or name.
    void qualified(QString* schema, QString* name) {
        *name = this->name();
        // Without a dot, *schema is left untouched, so the caller passes in an empty string. For
        // main.Clienti the first name read moves to *schema and Clienti becomes *name.
        if (punct(".")) {
            *schema = *name;
            *name = this->name();
        }
    }
    // The source text of a balanced (...) group, without the outer parentheses.
    QString group() {
        const Token* open = peek();
        if (!open || !isPunct("(")) fail();
        int depth = 0;
        // Offsets into the source keep the inner spacing: "(10, 2)" gives "10, 2". The first pass
        // of the loop takes the opening parenthesis itself and raises depth to 1; the cursor ends
        // just after the matching close. Running out of tokens first is an error.
        int start = open->start + 1;
        while (!atEnd()) {
            const Token& t = ts_[i_++];
            if (t.type == Token::Punct && t.text == QLatin1String("(")) ++depth;
            else if (t.type == Token::Punct && t.text == QLatin1String(")")) {
                if (--depth == 0) return src_.mid(start, t.start - start);
            }
        }
        fail();
    }
    // Skips tokens up to the next "," or ")" at this level.
    void skipItem() {
        // The delimiter is left for the caller, whose loop tests it. In "FOREIGN KEY (a, b)
        // REFERENCES t (c), d LONG" the comma between a and b is passed at depth 1, and the stop
        // is at the comma before d. The end of the text also stops it, without an error.
        int depth = 0;
        while (!atEnd()) {
            const Token& t = ts_[i_];
            if (t.type == Token::Punct && t.text == QLatin1String("(")) ++depth;
            else if (t.type == Token::Punct && t.text == QLatin1String(")")) {
                if (depth == 0) return;
                --depth;
            } else if (depth == 0 && t.type == Token::Punct && t.text == QLatin1String(",")) {
                return;
            }
            ++i_;
        }
    }
    const Token& take() {
        if (atEnd()) fail();
        return ts_[i_++];
    }
    QString textOf(const Token& t) const { return src_.mid(t.start, t.length); }
    [[noreturn]] void fail() const { raise(error_); }
    long error() const { return error_; }

private:
    QString src_;
    QList<Token> ts_;
    int i_ = 0;
    long error_;
};

// Words that end a type name. In "DOUBLE PRECISION NOT NULL" the type is "DOUBLE PRECISION",
// because NOT is in this set. The entries are upper case, so look-ups must fold first.
const QSet<QString>& constraintWords() {
    static const QSet<QString> s = {
        QStringLiteral("CONSTRAINT"), QStringLiteral("NOT"),     QStringLiteral("NULL"),
        QStringLiteral("PRIMARY"),    QStringLiteral("UNIQUE"),  QStringLiteral("DEFAULT"),
        QStringLiteral("CHECK"),      QStringLiteral("COLLATE"), QStringLiteral("REFERENCES"),
        QStringLiteral("WITH"),       QStringLiteral("AUTOINCREMENT")};
    return s;
}

// Adds exactly one flag to desc for each column, keeping the two lists parallel. A collation is
// read and dropped. Only plain column names are accepted: an expression such as lower(Nome) fails
// at its parenthesis.
QStringList columnList(Cursor& c, QList<bool>* desc) {
    QStringList cols;
    c.expectPunct("(");
    do {
        cols << c.name();
        bool d = false;
        while (c.peek() && !c.isPunct(",") && !c.isPunct(")")) {
            if (c.word("DESC")) d = true;
            else if (c.word("ASC")) d = false;
            else if (c.word("COLLATE")) c.name();
            else c.fail();
        }
        if (desc) desc->append(d);
    } while (c.punct(","));
    c.expectPunct(")");
    return cols;
}

// DEFAULT value: a literal (signed number, text, NULL, True/False) or (expr).
QString defaultValue(Cursor& c) {
    // group() strips the outer parentheses, and they are put back because SQLite requires them
    // around an expression used as a default.
    if (c.isPunct("(")) return QLatin1Char('(') + c.group() + QLatin1Char(')');
    QString sign;
    // The sign and the number are separate tokens, so "- 5" comes out as "-5". A sign before
    // anything other than a number is an error.
    if (c.isPunct("-") || c.isPunct("+")) sign = c.take().text;
    const Token& t = c.take();
    if (t.type == Token::Number) return sign + c.textOf(t);
    if (!sign.isEmpty()) c.fail();
    if (t.type == Token::String) return c.textOf(t);
    if (t.type == Token::Word) {
        QString u = t.text.toUpper();
        // True is stored as -1, its numeric value in Jet and Visual Basic.
        if (u == QLatin1String("TRUE")) return QStringLiteral("-1");
        if (u == QLatin1String("FALSE")) return QStringLiteral("0");
        // DEFAULT NULL gives the same empty text as a column with no DEFAULT clause, so the two
        // cannot be told apart afterwards.
        if (u == QLatin1String("NULL")) return QString();
        return QLatin1Char('(') + t.text + QLatin1Char(')');
    }
    c.fail();
}

// Reads one column and leaves the cursor on the "," or ")" after it, or at the end. PRIMARY KEY
// and UNIQUE written on the column are appended to indexes as one-column constraints, so that
// pointer must be valid whenever such a clause can occur.
ColumnDef column(Cursor& c, bool strict, QList<IndexDef>* indexes) {
    ColumnDef col;
    col.name = c.name();
    QString type;
    while (c.peek() && c.peek()->type == Token::Word && !constraintWords().contains(c.peek()->text.toUpper()))
        type += (type.isEmpty() ? QString() : QStringLiteral(" ")) + c.take().text;
    QString sizeText;
    if (c.isPunct("(")) sizeText = c.group();
    bool known = false;
    long size = 0;
    QString upperType = type.toUpper();
    // The type is put together again with its size, as in "TEXT(50)", so that kindOfDeclared sees
    // both. Only strict reading insists on a type that is present and known; stored SQL keeps
    // whatever kind comes back.
    col.kind = kindOfDeclared(type + (sizeText.isEmpty() ? QString() : QLatin1Char('(') + sizeText + QLatin1Char(')')),
                              &size, &known);
    if (strict && (type.isEmpty() || !known)) raise(jet::SintassiCampo);
    if (upperType == QLatin1String("COUNTER") || upperType == QLatin1String("AUTOINCREMENT")) col.autoIncrement = true;
    col.size = size;
    col.allowZeroLength = true;
    QString cname;
    // A CONSTRAINT name belongs to the one clause that follows it. The continue keeps cname for
    // the next pass, and the clear at the end of the loop stops it from reaching a later clause.
    while (c.peek() && !c.isPunct(",") && !c.isPunct(")")) {
        if (c.word("CONSTRAINT")) {
            cname = c.name();
            continue;
        }
        if (c.word("NOT")) {
            c.expectWord("NULL");
            col.required = true;
        } else if (c.word("NULL")) {
        } else if (c.word("PRIMARY")) {
            c.expectWord("KEY");
            IndexDef pk;
            pk.name = cname.isEmpty() ? QStringLiteral("PrimaryKey") : cname;
            pk.primary = pk.unique = pk.constraint = true;
            pk.columns << col.name;
            bool d = c.word("DESC");
            if (!d) c.word("ASC");
            pk.descending << d;
            // Matches the "PRIMARY KEY AUTOINCREMENT" form that columnSql writes for a counter.
            if (c.word("AUTOINCREMENT")) col.autoIncrement = true;
            indexes->append(pk);
        } else if (c.word("UNIQUE")) {
            IndexDef u;
            u.name = cname.isEmpty() ? col.name : cname;
            u.unique = u.constraint = true;
            u.columns << col.name;
            u.descending << false;
            indexes->append(u);
        } else if (c.word("DEFAULT")) {
            QString d = defaultValue(c);
            // The value is parsed in every case to move the cursor past it, but the default that
            // columnSql adds to Boolean columns is not kept. The column then reads back as having
            // no default of its own, and columnSql adds it again when the table is next written.
            if (!cname.startsWith(QLatin1String("dao_bit:"))) col.defaultSql = d;
        } else if (c.word("CHECK")) {
            // The condition's text is discarded: the prefix of the constraint name alone says what
            // the check means. A dao_len check changes nothing, since the size was already taken
            // from the declared type.
            c.group();
            if (cname.startsWith(QLatin1String("dao_zls:"))) col.allowZeroLength = false;
            else if (cname.startsWith(QLatin1String("dao_req:"))) col.required = true;
            else if (!cname.startsWith(QLatin1String("dao_len:")) && strict) raise(c.error());
        } else if (c.word("COLLATE")) {
            // The collation is not kept in the model; columnSql chooses it from the column's kind.
            c.name();
        } else if (c.word("WITH")) {
            // Jet's WITH COMPRESSION / WITH COMP: nothing to keep.
            if (!c.word("COMPRESSION") && !c.word("COMP")) c.fail();
        } else if (c.word("AUTOINCREMENT")) {
            col.autoIncrement = true;
        } else if (!strict) {
            // Stored SQL may hold clauses that have no place in a ColumnDef, such as REFERENCES.
            // Skipping goes to the end of this column's definition.
            c.skipItem();
        } else {
            c.fail();
        }
        cname.clear();
    }
    // Whatever type was written, a counter becomes Long, so that declaredType writes INTEGER for
    // it.
    if (col.autoIncrement) col.kind = Kind::Long;
    return col;
}

}  // namespace

QString qualifiedName(const QString& schema, const QString& name) {
    return schema.isEmpty() ? quoteName(name) : quoteName(schema) + QLatin1Char('.') + quoteName(name);
}

int TableModel::columnIndex(const QString& n) const {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(n, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The result points into indexes, so it is valid only until that list is next changed.
const IndexDef* TableModel::primaryKey() const {
    for (const IndexDef& i : indexes)
        if (i.primary) return &i;
    return nullptr;
}

namespace {
TableModel parseCreateTableText(const QString& sql, bool strict) {
    Cursor c(sql, jet::SintassiCreateTable);
    TableModel m;
    c.expectWord("CREATE");
    if (!strict) {
        c.word("TEMP");
        c.word("TEMPORARY");
    }
    c.expectWord("TABLE");
    if (c.isWord("IF")) {
        if (strict) c.fail();
        c.word("IF");
        c.expectWord("NOT");
        c.expectWord("EXISTS");
    }
    c.qualified(&m.schema, &m.name);
    c.expectPunct("(");
    // The names so far, folded: a table may have thousands of columns.
    QSet<QString> nomi;
    do {
        // Lets the list end after a trailing comma. An empty list also leaves here and is refused
        // below for having no columns.
        if (c.isPunct(")")) break;
        QString cname;
        if (c.isWord("CONSTRAINT")) {
            c.word("CONSTRAINT");
            cname = c.name();
        }
        if (c.word("PRIMARY")) {
            c.expectWord("KEY");
            IndexDef pk;
            pk.name = cname.isEmpty() ? QStringLiteral("PrimaryKey") : cname;
            pk.primary = pk.unique = pk.constraint = true;
            pk.columns = columnList(c, &pk.descending);
            // Sees keys already in the model, including those declared on earlier columns. A key
            // that column() appends later gets past this test, which is why the keys are counted
            // again after the loop: "a LONG PRIMARY KEY, b LONG PRIMARY KEY" is caught only there.
            if (m.primaryKey()) raise(jet::ChiavePrimariaEsistente);
            m.indexes.append(pk);
        } else if (c.word("UNIQUE")) {
            IndexDef u;
            u.unique = u.constraint = true;
            u.columns = columnList(c, &u.descending);
            // An unnamed UNIQUE (a, b) is called "ab": the column names are joined with no
            // separator.
            u.name = cname.isEmpty() ? u.columns.join(QString()) : cname;
            m.indexes.append(u);
        } else if (!cname.isEmpty() || c.isWord("CHECK") || c.isWord("FOREIGN")) {
            // Stored SQL may carry table-level checks and foreign keys. They are passed over and
            // leave no trace in the model.
            if (strict) c.fail();
            c.skipItem();
        } else {
            ColumnDef col = column(c, strict, &m.indexes);
            // Folding makes "Nome" and "NOME" the same column, in agreement with columnIndex,
            // which also ignores case.
            QString folded = col.name.toCaseFolded();
            if (nomi.contains(folded)) raise(jet::CampoDuplicato);
            nomi.insert(std::move(folded));
            m.columns.append(col);
        }
    } while (c.punct(","));
    c.expectPunct(")");
    // Stored SQL may go on after the closing parenthesis, for example with WITHOUT ROWID; that
    // part is ignored.
    if (strict && !c.atEnd()) c.fail();
    int pks = 0;
    for (const IndexDef& i : m.indexes) pks += i.primary ? 1 : 0;
    if (pks > 1) raise(jet::ChiavePrimariaEsistente);
    if (m.columns.isEmpty()) c.fail();
    // Runs after the loop because a constraint may name a column that is declared after it.
    for (const IndexDef& i : m.indexes)
        for (const QString& col : i.columns)
            if (!nomi.contains(col.toCaseFolded())) raise(strict ? jet::SintassiCreateTable : jet::ErroreMotore, col);
    // A counter without a key of its own becomes the key.
    for (const ColumnDef& col : m.columns)
        if (col.autoIncrement && !m.primaryKey()) {
            IndexDef pk;
            pk.name = QStringLiteral("PrimaryKey");
            pk.primary = pk.unique = pk.constraint = true;
            pk.columns << col.name;
            pk.descending << false;
            m.indexes.append(pk);
        }
    return m;
}
}  // namespace

TableModel parseCreateTable(const QString& sql, bool strict) {
    // The map below is keyed by the text alone, and the same text can read differently under
    // strict rules. Strict results therefore must not be stored in it.
    if (strict) return parseCreateTableText(sql, strict);
    // The stored text of a table fully decides what it reads as: each text is
    // read once per process (a database opened again, or another connection
    // to it, reads the same texts). Wide tables take long to read.
    static QMutex guard;
    static QHash<QString, TableModel> read;
    {
        QMutexLocker lock(&guard);
        auto it = read.constFind(sql);
        if (it != read.constEnd()) return *it;
    }
    // Parsing runs without the lock, so a wide table does not hold up other threads. Two threads
    // may parse the same text at once; the second insert just replaces an equal model. A text that
    // fails to parse throws before the insert and is not remembered.
    TableModel m = parseCreateTableText(sql, strict);
    QMutexLocker lock(&guard);
    // Keeps the map at 4096 texts or fewer by emptying it completely when it is full. Results are
    // returned by value, so models already handed out are not affected.
    if (read.size() >= 4096) read.clear();
    read.insert(sql, m);
    return m;
}

ColumnDef parseColumn(const QString& text, QList<IndexDef>* indexes) {
    Cursor c(text, jet::SintassiAlterTable);
    ColumnDef col = column(c, true, indexes);
    // column() stops at a "," or ")", so a second definition, as in "a LONG, b LONG", is refused
    // here instead of being silently dropped.
    if (!c.atEnd()) c.fail();
    return col;
}

IndexDef parseCreateIndex(const QString& sql, QString* table, QString* schema) {
    Cursor c(sql, jet::SintassiCreateTable);
    IndexDef idx;
    c.expectWord("CREATE");
    idx.unique = c.word("UNIQUE");
    c.expectWord("INDEX");
    if (c.word("IF")) {
        c.expectWord("NOT");
        c.expectWord("EXISTS");
    }
    QString s;
    c.qualified(&s, &idx.name);
    c.expectWord("ON");
    QString ts;
    c.qualified(&ts, table);
    // SQLite writes the schema on the index name and Jet syntax may put it on the table. The
    // index's own prefix wins when both are present.
    if (schema) *schema = !s.isEmpty() ? s : ts;
    idx.columns = columnList(c, &idx.descending);
    idx.storage = idx.name;
    // Undoes indexStorageName: "PerNome@Clienti" is shown as "PerNome", while storage keeps the
    // full name. The last "@" is used, so "a@b@Clienti" gives "a@b". A name without one, or with
    // its only one in first place, is shown whole.
    int at = idx.name.lastIndexOf(QLatin1Char('@'));
    if (at > 0) idx.name = idx.name.left(at);
    if (c.word("WITH")) {
        // Jet: WITH PRIMARY / DISALLOW NULL / IGNORE NULL are not kept here.
        c.fail();
    }
    return idx;
}

QString declaredType(const ColumnDef& c) {
    switch (c.kind) {
    case Kind::Boolean: return QStringLiteral("BIT");
    case Kind::Byte: return QStringLiteral("BYTE");
    case Kind::Integer: return QStringLiteral("SMALLINT");
    // SQLite accepts AUTOINCREMENT only on a column whose type is INTEGER, so counters depend on
    // this exact word.
    case Kind::Long: return QStringLiteral("INTEGER");
    case Kind::Currency: return QStringLiteral("CURRENCY");
    case Kind::Single: return QStringLiteral("REAL");
    case Kind::Double: return QStringLiteral("DOUBLE");
    case Kind::Date: return QStringLiteral("DATETIME");
    case Kind::Text: return QStringLiteral("TEXT(%1)").arg(c.size > 0 ? c.size : 255);
    case Kind::Memo: return QStringLiteral("LONGTEXT");
    case Kind::Char: return QStringLiteral("CHAR(%1)").arg(c.size > 0 ? c.size : 255);
    case Kind::Binary: return QStringLiteral("BLOB");
    case Kind::Unknown: return QString();
    }
    return QString();
}

// inlinePrimaryKey is meant for a counter that is the whole key, because it always adds
// AUTOINCREMENT. The clauses and prefixes written here are the ones column() reads back.
QString columnSql(const ColumnDef& c, bool inlinePrimaryKey, const QString& pkName) {
    QString s = quoteName(c.name);
    QString decl = declaredType(c);
    if (!decl.isEmpty()) s += QLatin1Char(' ') + decl;
    // Makes comparisons, ordering and unique indexes on text columns ignore the case of ASCII
    // letters.
    if (isTextKind(c.kind)) s += QStringLiteral(" COLLATE NOCASE");
    if (inlinePrimaryKey) s += QStringLiteral(" CONSTRAINT %1 PRIMARY KEY AUTOINCREMENT").arg(quoteName(pkName));
    if (!c.defaultSql.isEmpty()) s += QStringLiteral(" DEFAULT ") + c.defaultSql;
    // A Boolean column without a default of its own starts False, as in the
    // engine; the named default does not show as the field's defaultValue.
    else if (c.kind == Kind::Boolean) s += QStringLiteral(" CONSTRAINT %1 DEFAULT 0").arg(quoteName(QStringLiteral("dao_bit:") + c.name));
    // Required as a named check rather than NOT NULL: SQLite can then add a
    // required column to a table that has rows, as the engine does.
    if (c.required)
        s += QStringLiteral(" CONSTRAINT %1 CHECK (%2 IS NOT NULL)")
                 .arg(quoteName(QStringLiteral("dao_req:") + c.name), quoteName(c.name));
    // SQLite does not enforce the length in a type such as TEXT(50), so the check does it. The
    // same fallback of 255 as in declaredType keeps the two numbers equal.
    if (c.kind == Kind::Text || c.kind == Kind::Char)
        s += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) <= %3)")
                 .arg(quoteName(QStringLiteral("dao_len:") + c.name), quoteName(c.name))
                 .arg(c.size > 0 ? c.size : 255);
    // A Null still passes: Null <> '' yields Null, and SQLite refuses a row only when a check is
    // false. Refusing Null is left to the dao_req check.
    if (isTextKind(c.kind) && !c.allowZeroLength)
        s += QStringLiteral(" CONSTRAINT %1 CHECK (%2 <> '')")
                 .arg(quoteName(QStringLiteral("dao_zls:") + c.name), quoteName(c.name));
    return s;
}

// The name is separate from the model so that rebuildTable can create the target's columns under a
// temporary name.
QString createTableSql(const TableModel& m, const QString& name) {
    QStringList items;
    const IndexDef* pk = m.primaryKey();
    int inlineCol = -1;
    // SQLite takes AUTOINCREMENT only beside PRIMARY KEY in the column's own definition, so a key
    // made of one counter column is written there. In other cases inlineCol stays -1 and the key
    // becomes a table constraint.
    if (pk && pk->columns.size() == 1) {
        int ci = m.columnIndex(pk->columns.first());
        if (ci >= 0 && m.columns[ci].autoIncrement) inlineCol = ci;
    }
    for (int i = 0; i < m.columns.size(); ++i)
        items << columnSql(m.columns[i], i == inlineCol, pk ? pk->name : QString());
    for (const IndexDef& idx : m.indexes) {
        // Indexes that are not constraints need their own CREATE INDEX, which createTable and
        // rebuildTable run once the table exists.
        if (!idx.constraint) continue;
        // The key already stands in its column; writing it again would give the table two primary
        // keys.
        if (idx.primary && inlineCol >= 0) continue;
        QStringList cols;
        // value(i) gives false past the end, so a descending list shorter than the columns means
        // ascending for the rest.
        for (int i = 0; i < idx.columns.size(); ++i)
            cols << quoteName(idx.columns[i]) + (idx.descending.value(i) ? QStringLiteral(" DESC") : QString());
        items << QStringLiteral("CONSTRAINT %1 %2 (%3)")
                     .arg(quoteName(idx.name), idx.primary ? QStringLiteral("PRIMARY KEY") : QStringLiteral("UNIQUE"),
                          cols.join(QStringLiteral(", ")));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(qualifiedName(m.schema, name), items.join(QStringLiteral(", ")));
}

// Index names in SQLite are unique across a whole database, not per table. Adding the table's name
// lets two tables each have an index shown under the same name.
QString indexStorageName(const QString& name, const QString& table) { return name + QLatin1Char('@') + table; }

QString createIndexSql(const TableModel& m, const IndexDef& idx) {
    QStringList cols;
    for (int i = 0; i < idx.columns.size(); ++i)
        cols << quoteName(idx.columns[i]) + (idx.descending.value(i) ? QStringLiteral(" DESC") : QString());
    // In SQLite the schema goes before the index name and the table after ON must be bare, as in
    // CREATE INDEX "arch"."PerNome@Clienti" ON "Clienti" ("Nome").
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(idx.unique ? QStringLiteral("UNIQUE ") : QString(),
             qualifiedName(m.schema, indexStorageName(idx.name, m.name)), quoteName(m.name),
             cols.join(QStringLiteral(", ")));
}

namespace {
ErrorContext tableContext(const QString& table) {
    ErrorContext c;
    c.table = table;
    return c;
}

QString master(const QString& schema) {
    return (schema.isEmpty() ? QString() : quoteName(schema) + QLatin1Char('.')) + QStringLiteral("sqlite_master");
}

// Binds arg to ?1 and returns the results as one flat list. With two columns the texts alternate,
// so a row of name and sql takes two entries. An SQL NULL becomes an empty string.
QStringList queryTexts(SqliteConnection& c, const QString& sql, const QString& arg) {
    QStringList out;
    Stmt st(c, sql.toUtf8(), {});
    QByteArray a = arg.toUtf8();
    sqlite3_bind_text(st, 1, a.constData(), a.size(), SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        out << QString::fromUtf8(p ? p : "");
        if (sqlite3_column_count(st) > 1) {
            const char* q = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            out << QString::fromUtf8(q ? q : "");
        }
    }
    // The loop ends on any code other than a row, so an error in the middle of reading is raised
    // here instead of passing for a short result.
    if (rc != SQLITE_DONE) raiseSqlite(c.handle(), rc);
    return out;
}
}  // namespace

std::shared_ptr<TableInfo> loadTable(SqliteConnection& c, const QString& schema, const QString& name) {
    // Lower case in the key lets different spellings of a table name share one cache entry, in
    // line with the NOCASE look-up below.
    const QString key = schema.toLower() + QLatin1Char('.') + name.toLower();
    if (auto cached = c.cachedTable(key)) return cached;
    QStringList row = queryTexts(
        c, QStringLiteral("SELECT name, sql FROM %1 WHERE type = 'table' AND name = ?1 COLLATE NOCASE").arg(master(schema)),
        name);
    // A missing table is not cached, so asking again repeats the query.
    if (row.size() < 2) return nullptr;
    auto info = std::make_shared<TableInfo>();
    info->model = parseCreateTable(row[1], false);
    // The schema asked for and the name as sqlite_master spells it replace whatever the CREATE
    // text contained. This changes only the returned copy, not the model in parseCreateTable's
    // map.
    info->model.schema = schema;
    info->model.name = row[0];
    // The indexes SQLite makes by itself for PRIMARY KEY and UNIQUE constraints have a NULL sql.
    // They are left out because the CREATE TABLE text already supplied them.
    QStringList idx = queryTexts(
        c,
        QStringLiteral("SELECT sql FROM %1 WHERE type = 'index' AND tbl_name = ?1 COLLATE NOCASE AND sql IS NOT NULL")
            .arg(master(schema)),
        row[0]);
    for (const QString& sql : idx) {
        try {
            QString t, s;
            info->model.indexes.append(parseCreateIndex(sql, &t, &s));
        } catch (const vb::Errore&) {
            // an index this layer did not write and cannot read: not shown
        }
    }
    for (const ColumnDef& col : info->model.columns) {
        // Every column gets one entry, in column order. SQLite evaluates the default text through
        // a SELECT, and the result is cached with the table rather than worked out for each row.
        // If the evaluation fails, the starting value stays: False for a Boolean, Null for the
        // others.
        vb::Variant d = col.kind == Kind::Boolean ? vb::Variant(false) : vb::Variant::null();
        if (!col.defaultSql.isEmpty()) {
            try {
                Stmt st(c, (QStringLiteral("SELECT ") + col.defaultSql).toUtf8(), {});
                if (sqlite3_step(st) == SQLITE_ROW) d = readColumn(st, 0, col.kind);
            } catch (const vb::Errore&) {
            }
        }
        info->defaults.append(d);
    }
    c.cacheTable(key, info);
    return info;
}

void createTable(SqliteConnection& c, const TableModel& m) {
    c.exec(createTableSql(m, m.name).toUtf8(), tableContext(m.name));
    for (const IndexDef& idx : m.indexes)
        if (!idx.constraint) c.exec(createIndexSql(m, idx).toUtf8());
    c.schemaChanged();
}

// Creates the new table under a temporary name, copies the rows, drops the old table, then renames
// the new one and recreates its indexes. The savepoint makes this all or nothing, and it can nest
// inside a transaction that is already open.
void rebuildTable(SqliteConnection& c, const TableModel& old, const TableModel& target) {
    const QString tmp = QStringLiteral("dao_rebuild");
    c.exec("SAVEPOINT dao_rebuild");
    try {
        TableModel t = target;
        c.exec(createTableSql(t, tmp).toUtf8());
        QStringList to, from;
        for (const ColumnDef& col : t.columns) {
            // A column without a source is left out of the INSERT, so existing rows get its
            // default. The two lists grow together, so each target name lines up with its source.
            if (col.from.isEmpty()) continue;
            to << quoteName(col.name);
            from << quoteName(col.from);
        }
        ErrorContext ctx = tableContext(t.name);
        // Rows are kept as they are, also where a changed rule would refuse them now.
        c.exec("PRAGMA ignore_check_constraints = ON");
        // The destructor runs whenever the try block is left, and on an exception that is before
        // the catch handler. It calls sqlite3_exec directly, which reports errors by return code
        // and so cannot throw during unwinding.
        struct Checks {
            SqliteConnection& c;
            ~Checks() { sqlite3_exec(c.handle(), "PRAGMA ignore_check_constraints = OFF", nullptr, nullptr, nullptr); }
        } checks{c};
        if (!to.isEmpty())
            c.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                       .arg(qualifiedName(t.schema, tmp), to.join(QStringLiteral(", ")), from.join(QStringLiteral(", ")),
                            qualifiedName(old.schema, old.name))
                       .toUtf8(),
                   ctx);
        // Read before the DROP, because SQLite deletes a table's sqlite_sequence row together with
        // the table. -1 means there is no count to carry over.
        qint64 seq = -1;
        {
            Stmt s(c,
                   QStringLiteral("SELECT count(*) FROM %1 WHERE type = 'table' AND name = 'sqlite_sequence'")
                       .arg(master(old.schema))
                       .toUtf8(),
                   {});
            // sqlite_sequence exists only once a table with AUTOINCREMENT has been created in that
            // database; querying it earlier would be an error.
            if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_int(s, 0) > 0) {
                Stmt q(c,
                       QStringLiteral("SELECT seq FROM %1 WHERE name = ?1")
                           .arg(qualifiedName(old.schema, QStringLiteral("sqlite_sequence")))
                           .toUtf8(),
                       {});
                QByteArray n = old.name.toUtf8();
                sqlite3_bind_text(q, 1, n.constData(), n.size(), SQLITE_TRANSIENT);
                if (sqlite3_step(q) == SQLITE_ROW) seq = sqlite3_column_int64(q, 0);
            }
        }
        // This must come before the rename, since the target usually takes the same name. It also
        // removes the old indexes, which frees their "name@table" names for the ones created
        // below.
        c.exec(QStringLiteral("DROP TABLE %1").arg(qualifiedName(old.schema, old.name)).toUtf8());
        c.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(qualifiedName(t.schema, tmp), quoteName(t.name)).toUtf8());
        // Copying sets the count only to the highest id still present. If ids had reached 10 and
        // the rows after 7 were deleted, the copy leaves 7; max(7, 10) restores 10 and the next id
        // is 11, so deleted ids are not used again.
        if (seq >= 0)
            c.exec(QStringLiteral("UPDATE %1 SET seq = max(seq, %2) WHERE name = %3")
                       .arg(qualifiedName(t.schema, QStringLiteral("sqlite_sequence")))
                       .arg(seq)
                       .arg(QLatin1Char('\'') + QString(t.name).replace(QLatin1Char('\''), QLatin1String("''")) +
                            QLatin1Char('\''))
                       .toUtf8());
        for (const IndexDef& idx : t.indexes)
            if (!idx.constraint) c.exec(createIndexSql(t, idx).toUtf8());
        c.exec("RELEASE dao_rebuild");
    } catch (...) {
        // ROLLBACK TO undoes the work but leaves the savepoint open, so RELEASE must follow. The
        // direct call does not throw, which keeps the original exception as the one passed on.
        sqlite3_exec(c.handle(), "ROLLBACK TO dao_rebuild; RELEASE dao_rebuild", nullptr, nullptr, nullptr);
        c.schemaChanged();
        throw;
    }
    c.schemaChanged();
}

}  // namespace dao::detail
