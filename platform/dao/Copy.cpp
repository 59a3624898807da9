// The copy of a whole database into a new one, of either engine: tables
// (a link's table copied in), rows in their order with their keys, indexes,
// counters and hidden attributes, in one transaction of the target, then
// checked table by table against the source by rows and checksum.

#include "platform/dao/Core.h"
#include "platform/dao/Pg.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace dao::detail {

namespace {

// A value's form in the checksum: its kind of value and its text, the same
// whichever engine it was read from.
void addToChecksum(QCryptographicHash& h, const vb::Variant& v) {
    // A mark for the kind goes in ahead of the text, so the text "1" and the whole number 1 hash
    // differently, and Null stays apart from "".
    switch (v.varType()) {
    case vb::VarType::Empty:
    case vb::VarType::Null: h.addData("\x01N"); break;
    case vb::VarType::Boolean: h.addData(v.toBool() ? "\x01T" : "\x01F"); break;
    // The three whole-number widths share one mark, so a value counts the same when one engine
    // reads it back wider than the other.
    case vb::VarType::Integer:
    case vb::VarType::Long:
    case vb::VarType::Byte: h.addData("\x01I" + QByteArray::number(static_cast<qlonglong>(v.toLong()))); break;
    // Seventeen significant digits identify a double exactly: 0.1 goes in as 0.10000000000000001,
    // and a difference in the last bit still shows.
    case vb::VarType::Single:
    case vb::VarType::Double:
    case vb::VarType::Currency: h.addData("\x01R" + QByteArray::number(v.toDouble(), 'g', 17)); break;
    case vb::VarType::Date: h.addData("\x01D" + isoFromSerial(v.toDateSerial())); break;
    case vb::VarType::String: h.addData("\x01S" + v.toString().toUtf8()); break;
    case vb::VarType::Object: h.addData("\x01O"); break;
    }
}

// Gives one field of a line in the text format of PostgreSQL's COPY, where \N alone is Null. A
// text that happens to be \N leaves here as \\N and so stays a text.
QByteArray copyText(const Cell& c) {
    switch (c.type) {
    case Cell::Null: return "\\N";
    case Cell::Int: return QByteArray::number(static_cast<qlonglong>(c.i));
    case Cell::Real: return QByteArray::number(c.d, 'g', 17);
    case Cell::Date: return isoFromSerial(c.d);
    case Cell::Blob: {
        // COPY undoes one level of backslashes before the column's type reads the value, hence the
        // doubled one: the bytes 01 FF go out as \\x01ff and arrive as \x01ff.
        return "\\\\x" + QByteArray(c.p, static_cast<qsizetype>(c.len)).toHex();
    }
    case Cell::Text: {
        QByteArray out;
        out.reserve(static_cast<qsizetype>(c.len) + 8);
        // Tab and newline end a field and a row in COPY, so they must not appear as they are.
        // Going byte by byte suits UTF-8, whose multi-byte characters contain none of these four
        // bytes.
        for (quint32 i = 0; i < c.len; ++i) {
            const char ch = c.p[i];
            switch (ch) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += ch;
            }
        }
        return out;
    }
    }
    return "\\N";
}

struct TableToCopy {
    QString name;
    TableModel model;
    int attributes = 0;
};

// The tables of a database to copy: its own and its links' (as its own).
std::vector<TableToCopy> tablesOf(DatabaseCore& db) {
    std::vector<TableToCopy> out;
    for (const TableEntry& e : db.tables()) {
        // The constant has two bits, 0x80000000 and 2, and a table with either of them is left
        // out.
        if (e.attributes & dbSystemObject) continue;
        std::shared_ptr<TableInfo> info;
        if (e.attributes & dbAttachedTable) {
            if (const Link* l = db.findLink(e.name)) info = db.linkTable(*l);
            // A link that cannot be read stops the work here, so that a copy is not taken for
            // complete without that table.
            if (!info) raise(jet::FileNonTrovato, e.connect);
        } else {
            info = db.localTable(e.name);
        }
        if (!info) continue;
        TableToCopy t;
        t.name = e.name;
        // This is a copy of the definition: the changes below must not reach info, which is shared
        // with the database object.
        t.model = info->model;
        t.model.schema.clear();
        t.model.name = e.name;
        for (ColumnDef& c : t.model.columns) c.from.clear();
        // Of a local table only the hidden bit is carried over; a link becomes an ordinary table
        // of the copy.
        t.attributes = (e.attributes & dbAttachedTable) ? 0 : (e.attributes & dbHiddenObject);
        out.push_back(t);
    }
    return out;
}

// Puts the row key in column 0, ahead of the table's own columns: "SELECT rowid, [Codice], [Nome]
// FROM [Clienti] ORDER BY rowid". Both copyRows, addRow and keyOf count on that position.
QString selectAll(const TableToCopy& t) {
    QStringList cols;
    for (const ColumnDef& c : t.model.columns) cols << QLatin1Char('[') + c.name + QLatin1Char(']');
    // In the order of their keys: a server gives rows in the order it keeps
    // them, which an update changes.
    return QStringLiteral("SELECT rowid, ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" FROM [") + t.name +
           QStringLiteral("] ORDER BY rowid");
}

// Adds one row, opened by a mark of its own. Cells lie row after row: with 3 columns, column 1 of
// row 2 is cell 2 * 3 + 1 = 7.
void addRow(QCryptographicHash& h, const RowSet& r, long row) {
    h.addData("\x02");
    // Starts at 1: the row key in column 0 is not part of the checksum.
    for (int i = 1; i < r.ncols; ++i)
        addToChecksum(h, cellValue(r.cells[static_cast<size_t>(row) * static_cast<size_t>(r.ncols) + static_cast<size_t>(i)],
                                   r.kinds[static_cast<size_t>(i)]));
}

// Hashes the rows in the order they were read, so two sets compare only when both came through
// selectAll. An empty table gives the hash of no data, the same for every empty table.
CopiedTable checksumOf(const QString& name, RecordsetCore& rs) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    const RowSet& r = *rs.rows;
    for (long row = 0; row < r.size(); ++row) addRow(h, r, row);
    return CopiedTable{name, r.size(), QString::fromLatin1(h.result().toHex())};
}

// The key of a row: its first column's value.
QString keyOf(const RowSet& r, long row) {
    // Without a column beyond the row key, the row's position counted from 1 stands in for its
    // key.
    if (r.ncols < 2) return QString::number(row + 1);
    return cellValue(r.cells[static_cast<size_t>(row) * static_cast<size_t>(r.ncols) + 1], r.kinds[1]).toText();
}

// The copy's check refused table: what it found, in words.
[[noreturn]] void raiseRefused(const QString& table, const QString& what) {
    // This always throws, and callers rely on it: copyDatabase uses its look-up result right after
    // a call made for a missing table.
    throw vb::Errore(jet::DatabaseDanneggiato,
                     QStringLiteral("Il controllo della copia ha trovato una differenza nella tabella ") + table +
                         QStringLiteral(": ") + what + QLatin1Char('.'),
                     QStringLiteral("dao"));
}

// A copy of table t that differs from its source: which row, in words.
[[noreturn]] void raiseDifferent(const TableToCopy& t, RecordsetCore& source, RecordsetCore& copy) {
    // Called once the whole-table figures are known to differ; it hashes the rows again one at a
    // time to find the first that does. With source keys 1, 2, 3 and copy keys 1, 3, the second
    // row differs and the message names 2, the source's key.
    const RowSet& a = *source.rows;
    const RowSet& b = *copy.rows;
    const QString first = t.model.columns.empty() ? QStringLiteral("chiave") : t.model.columns.front().name;
    QString which;
    const long n = std::min(a.size(), b.size());
    for (long row = 0; row < n && which.isEmpty(); ++row) {
        QCryptographicHash ha(QCryptographicHash::Sha256), hb(QCryptographicHash::Sha256);
        addRow(ha, a, row);
        addRow(hb, b, row);
        if (ha.result() != hb.result()) which = QStringLiteral("la riga con ") + first + QStringLiteral(" = ") + keyOf(a, row) + QStringLiteral(" non è uguale all'originale");
    }
    // The rows both sides have are all equal, so the difference lies in the number of rows.
    if (which.isEmpty())
        which = QStringLiteral("la copia ha ") + QString::number(b.size()) + QStringLiteral(" righe, l'originale ") +
                QString::number(a.size());
    raiseRefused(t.name, which);
}

// Used both for the check of a fresh copy and by tableChecksums, so their figures can be compared.
std::vector<CopiedTable> checksums(DatabaseCore& db) {
    std::vector<CopiedTable> out;
    for (const TableToCopy& t : tablesOf(db)) {
        auto rs = db.openRecordset(selectAll(t), dao::Params(), dbOpenSnapshot, 0);
        out.push_back(checksumOf(t.name, *rs));
    }
    return out;
}

}  // namespace

// ---- the engines' part ----------------------------------------------------

void SqliteConnection::copyRows(const TableModel& t, RecordsetCore& rs) {
    // The row key leads both lists, matching column 0 of selectAll, so rows keep their keys
    // instead of being numbered anew.
    QStringList cols{QStringLiteral("rowid")}, marks{QStringLiteral("?")};
    for (const ColumnDef& c : t.columns) {
        cols << quoteName(c.name);
        marks << QStringLiteral("?");
    }
    // Prepared once and run for each row. The three texts are put in by a single arg call, so a %1
    // inside a table or column name is not taken for a place to fill.
    Stmt st(*this, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteName(t.name), cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))).toUtf8(),
            {});
    const RowSet& r = *rs.rows;
    for (long row = 0; row < r.size(); ++row) {
        // SQLite numbers its marks from 1, so column i goes to mark i + 1.
        for (int i = 0; i < r.ncols; ++i)
            bindCell(st, i + 1, r.cells[static_cast<size_t>(row) * static_cast<size_t>(r.ncols) + static_cast<size_t>(i)]);
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) raiseSqlite(db_, rc);
        // A statement that has been stepped takes no new values until it is reset. The old values
        // stay bound, and the next row replaces all of them.
        sqlite3_reset(st);
    }
    Connection::changed();
}

qint64 SqliteConnection::counterOf(const QString& table, const QString&) {
    // SQLite makes sqlite_sequence with the first AUTOINCREMENT table; in a file without one, the
    // query below could not even be prepared. The answer 0 stands for no counter.
    Stmt has(*this, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'", {});
    if (sqlite3_step(has) != SQLITE_ROW || sqlite3_column_int(has, 0) == 0) return 0;
    Stmt st(*this, "SELECT seq FROM sqlite_sequence WHERE name = ?1 COLLATE NOCASE", {});
    const QByteArray n = table.toUtf8();
    sqlite3_bind_text(st, 1, n.constData(), n.size(), SQLITE_TRANSIENT);
    return sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
}

void SqliteConnection::setCounter(const QString& table, const QString&, qint64 value) {
    if (value <= 0) return;
    // The counter never goes back: with seq at 120 after the copied rows, a value of 150 raises it
    // to 150, while a value of 100 leaves 120.
    Stmt st(*this, "UPDATE sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1 COLLATE NOCASE", {});
    const QByteArray n = table.toUtf8();
    sqlite3_bind_text(st, 1, n.constData(), n.size(), SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 2, value);
    sqlite3_step(st);
    // No row matched, as for a table that has had no insert yet. Adding one keeps the counter of a
    // table whose rows were all deleted: with 40 stored, the next key is 41.
    if (sqlite3_changes(db_) == 0) {
        Stmt ins(*this, "INSERT INTO sqlite_sequence (name, seq) VALUES (?1, ?2)", {});
        sqlite3_bind_text(ins, 1, n.constData(), n.size(), SQLITE_TRANSIENT);
        sqlite3_bind_int64(ins, 2, value);
        sqlite3_step(ins);
    }
}

int pgRowidColumn(const TableModel& m);

void PgConnection::copyRows(const TableModel& t, RecordsetCore& rs) {
    // Where the key is the row key, the key column carries it.
    const bool own = pgRowidColumn(t) < 0;
    QStringList cols;
    if (own) cols << QStringLiteral("dao_rowid");
    for (const ColumnDef& c : t.columns) cols << c.name;
    const RowSet& r = *rs.rows;
    QByteArray lines;
    // Sends what has been gathered; an empty buffer sends nothing, so a table without rows costs
    // no COPY.
    auto flush = [&] {
        if (!lines.isEmpty()) copyIn(t.name, cols, lines);
        lines.clear();
    };
    for (long row = 0; row < r.size(); ++row) {
        // COPY pairs fields with columns by position, so the first cell must follow the same
        // choice as cols: cell 0 when dao_rowid is listed, cell 1 when it is not.
        for (int i = own ? 0 : 1; i < r.ncols; ++i) {
            if (i > (own ? 0 : 1)) lines += '\t';
            lines += copyText(r.cells[static_cast<size_t>(row) * static_cast<size_t>(r.ncols) + static_cast<size_t>(i)]);
        }
        lines += '\n';
        // Tested after a whole row, so no row is split between two batches. A batch passes
        // 8,388,608 bytes by at most its last row.
        if (lines.size() > (8 << 20)) flush();
    }
    flush();
    Connection::changed();
}

qint64 PgConnection::counterOf(const QString& table, const QString& column) {
    // A sequence that does not exist, or has not been used yet, gives Null, which coalesce turns
    // into 0. Quotes in the name are doubled because it stands inside an SQL literal.
    PgResult r = command(("SELECT coalesce(pg_catalog.pg_sequence_last_value(pg_catalog.to_regclass(" +
                          QString(QLatin1Char('\'') + sequenceOf(table, column).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'')) +
                          ")), 0)")
                             .toUtf8());
    return r.rows() ? QByteArray(r.value(0, 0)).toLongLong() : 0;
}

void PgConnection::setCounter(const QString& table, const QString& column, qint64 value) { raiseCounter(table, column, value); }

void PgConnection::analyze() {
    loadModels();
    // One statement per table of this schema: a bare ANALYZE would go through the whole database.
    for (const auto& info : std::as_const(models_))
        command(("ANALYZE " + quotedSchema_ + QLatin1Char('.') + quoted(info->model.name)).toUtf8());
}

}  // namespace dao::detail

namespace dao {

using namespace detail;

std::vector<CopiedTable> copyDatabase(const QString& source, const QString& sourceConnect, const QString& target,
                                      const QString& targetConnect, const std::function<void(const QString&)>& progress) {
    const bool toServer = isServerDescriptor(target);
    // A server target is a descriptor file that must already be there, so only a local target is
    // refused for existing.
    if (!toServer && QFileInfo::exists(target)) raise(jet::DatabaseEsistente);
    // A workspace of its own keeps the copy's transaction, and the rollbacks after a failure, away
    // from the caller's.
    WorkspacePtr ws = dbEngine().createWorkspace(QStringLiteral("dao_copia"));
    // Closes the workspace on every way out. It swallows errors because a destructor that throws
    // while another exception is under way ends the program. Declared before src and dst, it runs
    // after their handles are gone.
    struct Close {
        WorkspacePtr w;
        ~Close() {
            try {
                w->close();
            } catch (...) {
            }
        }
    } closing{ws};
    DatabasePtr src = ws->openDatabase(source, false, true, sourceConnect);
    std::shared_ptr<DatabaseCore> s = Access::core(*src);
    const std::vector<TableToCopy> tables = tablesOf(*s);
    // Made whole in one transaction of the target, checked, then committed:
    // on a server the schema's database is there only after the commit; a
    // local copy is written under another name and given its own at the end.
    const QString partial = toServer ? target : target + QStringLiteral(".parziale");
    // Clears what an interrupted copy left, since creating a database over an existing file is
    // refused.
    if (!toServer) QFile::remove(partial);
    std::vector<CopiedTable> copied;
    DatabasePtr dst;
    try {
        // Must come before createDatabase, so that what is made on a server belongs to the
        // transaction and goes with its rollback.
        ws->beginTrans();
        dst = Access::createDatabase(*ws, partial, targetConnect, true);
        std::shared_ptr<DatabaseCore> d = Access::core(*dst);
        for (const TableToCopy& t : tables) {
            if (progress) progress(t.name);
            d->createTable(t.model, t.attributes);
            // One row set is both written and hashed, so the checksum is of exactly the rows sent.
            // It is released at the end of each turn, so one table at a time is held here.
            auto rows = s->openRecordset(selectAll(t), dao::Params(), dbOpenSnapshot, 0);
            d->conn->copyRows(t.model, *rows);
            // Carries the counter itself, which may stand above the largest key: with rows up to
            // 120 and a counter at 150, the copy goes on from 151.
            for (const ColumnDef& c : t.model.columns)
                if (c.autoIncrement) d->conn->setCounter(t.name, c.name, s->conn->counterOf(t.name, c.name));
            copied.push_back(checksumOf(t.name, *rows));
        }
        // The copy as the target holds it, against the source.
        // Each table by its name, whatever order the target lists them in.
        QHash<QString, CopiedTable> check;
        // Reads the target again through the open transaction, before anything is committed.
        for (const CopiedTable& c : checksums(*d)) check.insert(c.name.toUpper(), c);
        for (size_t i = 0; i < copied.size(); ++i) {
            const auto c = check.constFind(copied[i].name.toUpper());
            if (c == check.constEnd()) raiseRefused(copied[i].name, QStringLiteral("la copia non ha la tabella"));
            if (c->rows != copied[i].rows || c->checksum != copied[i].checksum) {
                // The row sets of the copy are gone by now, so both sides are read again.
                // tables[i] and copied[i] are the same table, since the loop above adds one entry
                // for each.
                auto a = s->openRecordset(selectAll(tables[i]), dao::Params(), dbOpenSnapshot, 0);
                auto b = d->openRecordset(selectAll(tables[i]), dao::Params(), dbOpenSnapshot, 0);
                raiseDifferent(tables[i], *a, *b);
            }
            // Removes each table that matched; whatever is left in check afterwards has no
            // counterpart in the source.
            check.erase(c);
        }
        if (!check.isEmpty()) raiseRefused(check.begin()->name, QStringLiteral("la copia ha una tabella che l'originale non ha"));
        ws->commitTrans();
        // Closed before the rename, so that the file is no longer open when it changes its name.
        dst->close();
        // QFile::rename does not replace an existing file, so a target that appeared during the
        // copy is kept and this raises instead.
        if (!toServer && !QFile::rename(partial, target)) raise(jet::ErroreDisco, target);
    } catch (...) {
        // Rolls back level by level until rollback raises for want of an open transaction, which
        // ends the loop. After a commit that succeeded, that happens at the first call.
        try {
            while (true) ws->rollback();
        } catch (...) {
        }
        // Null when creating the target failed. An error while closing is dropped so that the
        // first one is what the caller gets.
        if (dst) {
            try {
                dst->close();
            } catch (...) {
            }
        }
        if (!toServer) {
            // The file goes together with the rollback journal SQLite keeps beside it under the
            // same name.
            QFile::remove(partial);
            QFile::remove(partial + QStringLiteral("-journal"));
        }
        // The inner handlers are finished by now, so this raises the original error again.
        throw;
    }
    // These are the source's figures, which the check has found equal to the copy's.
    return copied;
}

// Opens the database shared and read-only, in a workspace of its own.
std::vector<CopiedTable> tableChecksums(const QString& path, const QString& connect) {
    WorkspacePtr ws = dbEngine().createWorkspace(QStringLiteral("dao_controllo"));
    DatabasePtr db = ws->openDatabase(path, false, true, connect);
    std::vector<CopiedTable> out = checksums(*Access::core(*db));
    ws->close();
    return out;
}

}  // namespace dao
