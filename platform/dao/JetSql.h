#pragma once
// Internal: the SQL text of the engine, read as tokens and mapped token by
// token onto SQLite's spelling (see Dao.h for what is mapped and what not).

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace dao::detail {

struct Token {
    enum Type { Space, Comment, Word, Name, String, Number, Param, Punct };
    Type type;
    int start;
    int length;
    QString text;  // Word: as written; Name: the name inside [] or ""; Punct: the operator; Space, Comment: none
};

QList<Token> tokenize(const QString& sql);

enum class StatementKind {
    Empty,
    Select,
    Insert,
    Update,
    Delete,
    CreateTable,
    AlterTable,
    DropTable,
    CreateIndex,
    DropIndex,
    Other,
};

struct Translation {
    QString text;        // SQLite's text
    QByteArray utf8;     // the same, for prepare
    StatementKind kind = StatementKind::Empty;
    QString target;      // the table an INSERT, UPDATE or DELETE writes
    // A SELECT over one table without join, DISTINCT, grouping or UNION: its
    // rows can be written back through their rowid.
    bool singleTable = false;
    QString fromSchema;  // "" or the schema written before the table
    QString fromTable;
    QString alias;       // the name the table goes by in the statement
    QString selectList;  // the text between SELECT and FROM
    QString fromRest;    // the text from FROM to the end
};

// Maps one statement; ignoreRefused adds OR IGNORE to INSERT and UPDATE.
// Raises 3142 when more than one statement is given.
Translation translate(const QString& sql, bool ignoreRefused = false);

// Maps an expression (criteria). Each name for which fieldIndex gives a field
// (>= 0) becomes a parameter; fields lists them in parameter order; isText
// says which compare without regard to case. Gives "SELECT (<expression>)".
QByteArray translateCriteria(const QString& criteria, const std::function<int(const QString&)>& fieldIndex,
                             const std::function<bool(int)>& isText, QList<int>* fields);

// How a value written into a column is kept in the engine's form.
enum class Wrap { None, Date, Boolean };
// The columns of a table with their Wrap, in table order; empty when unknown.
using ColumnWraps = std::function<QList<QPair<QString, Wrap>>(const QString& schema, const QString& table)>;

// In an INSERT ... VALUES or UPDATE ... SET (SQLite's text), wraps each value
// written into a date column in dao_todate() and into a Boolean column in
// dao_tobool(), so dates are stored as ISO text and Booleans as -1/0 whatever
// the SQL wrote. Other statements come back unchanged.
QString wrapWrites(const QString& sql, const ColumnWraps& columnsOf);

// In a SELECT (SQLite's text, or a part of it such as the text from FROM on),
// gives each "column LIKE 'prefix*'" whose column isText answers for (its
// qualifier, "" for none, and its name) the range of the texts that begin with
// the prefix: "(column LIKE 'prefix*' AND column >= 'prefix' AND column <
// 'prefiy')". The engine's LIKE is a function of the layer, which SQLite cannot
// serve from an index; the range can be, through the column's NOCASE index,
// and it drops no row the LIKE keeps. Applied only where that holds: a plain
// ASCII prefix without pattern characters (cut before its first i or k, the
// letters that a non-ASCII capital also lowers to), one or more trailing "*",
// a text column of NOCASE collation, and a LIKE that stands alone between AND,
// OR, NOT, WHERE, ON or parentheses.
QString addPrefixRanges(const QString& sql, const std::function<bool(const QString&, const QString&)>& isText);

// Whether the token SQLite reported near a syntax error lies in the FROM clause.
bool nearTokenInFrom(const QString& sql, const QString& near);

// "name" quoted for SQLite.
QString quoteName(const QString& name);

// The statements of a script, split at ";" outside quotes and brackets; blank
// statements and "--" comment lines are dropped.
QStringList splitScript(const QString& script);

}  // namespace dao::detail
