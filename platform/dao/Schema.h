#pragma once
// Internal: table definitions as the layer keeps them in SQLite. Every table
// it creates is written in one canonical form, from which the engine's types,
// sizes and column properties read back:
//   "Col" TEXT(50) COLLATE NOCASE [DEFAULT x]
//         [CONSTRAINT "dao_req:Col" CHECK ("Col" IS NOT NULL)]
//         CONSTRAINT "dao_len:Col" CHECK (length("Col") <= 50)
//         [CONSTRAINT "dao_zls:Col" CHECK ("Col" <> '')]
//   "Flag" BIT [DEFAULT x | CONSTRAINT "dao_bit:Flag" DEFAULT 0]
// plus CONSTRAINT "name" PRIMARY KEY (...) / UNIQUE (...) and indexes named
// "name@Table".

#include "platform/dao/Values.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace dao::detail {

class SqliteConnection;

struct ColumnDef {
    QString name;
    Kind kind = Kind::Text;
    long size = 255;
    bool required = false;
    bool allowZeroLength = true;
    bool autoIncrement = false;
    QString defaultSql;  // SQLite text of the default, "" for none
    QString from;        // rebuilds: the old column it is copied from ("" for a new one)
};

struct IndexDef {
    QString name;        // as the engine shows it
    QString storage;     // SQLite's name of a CREATE INDEX index
    bool primary = false;
    bool unique = false;
    bool constraint = false;  // declared inside CREATE TABLE
    QStringList columns;
    QList<bool> descending;
};

struct TableModel {
    QString schema;  // "" for main
    QString name;
    QList<ColumnDef> columns;
    QList<IndexDef> indexes;
    int columnIndex(const QString& name) const;  // without regard to case; -1 when missing
    const IndexDef* primaryKey() const;
};

// A table as read from the schema, with what recordsets need of it.
struct TableInfo {
    TableModel model;
    QList<vb::Variant> defaults;  // the evaluated default of each column (Null for none)
};

// CREATE TABLE text. strict: a caller's Jet DDL (3290, 3292 on what it cannot
// take); otherwise SQL stored in the schema (unknown parts are skipped).
TableModel parseCreateTable(const QString& sql, bool strict);
// One column definition of Jet DDL ("Nome TEXT(50) NOT NULL"), for ALTER TABLE ADD.
ColumnDef parseColumn(const QString& text, QList<IndexDef>* indexes);
// CREATE [UNIQUE] INDEX name ON table (cols), Jet's or stored.
IndexDef parseCreateIndex(const QString& sql, QString* table, QString* schema);

// The canonical SQL.
QString columnSql(const ColumnDef& c, bool inlinePrimaryKey = false, const QString& pkName = QString());
QString createTableSql(const TableModel& m, const QString& name);
QString createIndexSql(const TableModel& m, const IndexDef& index);
QString declaredType(const ColumnDef& c);
// The storage name of an index shown as name on table: "name@table".
QString indexStorageName(const QString& name, const QString& table);

// Reads one table of a schema ("" = main); nullptr when there is none.
std::shared_ptr<TableInfo> loadTable(SqliteConnection& c, const QString& schema, const QString& name);

// Creates the table of the model with its indexes.
void createTable(SqliteConnection& c, const TableModel& m);
// Rebuilds a table as target (columns copied from their "from" column),
// inside a savepoint, keeping rows, keys, indexes and the AUTOINCREMENT count.
void rebuildTable(SqliteConnection& c, const TableModel& old, const TableModel& target);

QString qualifiedName(const QString& schema, const QString& name);

}  // namespace dao::detail
