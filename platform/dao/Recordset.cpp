/*
 * Opens a table name or SQL text as an in-memory set of rows and gives callers a cursor over it to
 * move, search, edit, add and delete. openRecordset settles the type and whether the set can be
 * written, then load fills a RowSet that clones share, while position, edit buffer and Field
 * objects belong to each RecordsetCore. A deleted row is only marked, so row numbers stay valid as
 * positions and bookmarks until a new set is loaded. Edits gather in the buffer between edit or
 * addNew and update, which writes to the database first and to the shared rows after. Stamps tell
 * refresh which rows must be read again.
 */
#include "platform/dao/Core.h"

#include <algorithm>

namespace dao::detail {

namespace {

// Decides whether a row meets the criteria from column 0 of the evaluated expression. NULL counts
// as no match, numbers match when not zero, and other results go through the text-to-Boolean
// conversion, whose failure is reported as a criteria type error.
bool truthyResult(sqlite3_stmt* st) {
    switch (sqlite3_column_type(st, 0)) {
    case SQLITE_NULL: return false;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return sqlite3_column_double(st, 0) != 0.0;
    default:
        try {
            return readColumn(st, 0, Kind::Text).toBool();
        } catch (const vb::Errore&) {
            raise(jet::TipoCriterio);
        }
    }
}

}  // namespace

// ---- opening ------------------------------------------------------------

std::shared_ptr<RecordsetCore> DatabaseCore::openRecordset(const QString& source, const Params& params, int type,
                                                           int options) {
    ensureOpen();
    // Held until the function returns, so the version from syncLinks and the rows that load reads
    // belong to the same read.
    Connection::Read read(*conn);
    const qint64 version = conn->syncLinks(&read);
    // A table name alone ("T" or "[T x]") or SQL text.
    QString name = source.trimmed();
    while (name.endsWith(QLatin1Char(';'))) name.chop(1);
    name = name.trimmed();
    bool isName = false;
    if (name.size() > 2 && name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')) &&
        name.indexOf(QLatin1Char(']')) == name.size() - 1) {
        // The only closing bracket must be the last character, so "[T x]" gives T x, while
        // "[a].[b]" and the empty "[]" go on as SQL text.
        name = name.mid(1, name.size() - 2);
        isName = true;
    } else if (!name.isEmpty() && (name.front().isLetter() || name.front() == QLatin1Char('_'))) {
        // A bare word counts as a table name, but SELECT alone does not. Text with a space or a
        // dot in it fails the character test and is taken as SQL.
        isName = std::all_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }) &&
                 name.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0;
    }
    auto core = std::make_shared<RecordsetCore>();
    core->db = shared_from_this();
    core->source = source;
    core->params = params;
    QString sql = source;
    if (isName) {
        const TableEntry* e = findTable(name);
        if (!e) raise(jet::TabellaNonTrovata, name);
        const bool link = e->attributes & dbAttachedTable;
        // With no type asked for, a local table opens as a table and a linked one as a dynaset.
        // Asking for the table type on a link is an error, as it is for SQL text below.
        if (type == 0) type = link ? dbOpenDynaset : dbOpenTable;
        if (type == dbOpenTable && link) raise(jet::OperazioneNonValida);
        sql = QStringLiteral("SELECT * FROM ") + quoteName(e->name);
    } else {
        if (type == 0) type = dbOpenDynaset;
        if (type == dbOpenTable) raise(jet::OperazioneNonValida);
    }
    if (type != dbOpenTable && type != dbOpenDynaset && type != dbOpenSnapshot && type != dbOpenForwardOnly)
        raise(jet::ArgomentoNonValido);
    core->type = type;
    auto plan = conn->planFor(*this, sql);
    // All of these must hold: a type that allows writing, no read-only option, a writable
    // connection and a plan that can be updated. It is settled before load because it chooses
    // which of the plan's two statements is run.
    const bool updatable =
        (type == dbOpenDynaset || type == dbOpenTable) && !(options & dbReadOnly) && !conn->readOnly() && plan->canUpdate;
    auto rows = std::make_shared<RowSet>();
    rows->updatable = updatable;
    if (updatable) {
        rows->baseSchema = plan->baseSchema;
        rows->baseTable = plan->baseTable;
        rows->refetchSql = plan->refetchSql;
    }
    core->plan = plan;
    core->sql = updatable ? plan->rowidSql : plan->plainSql;
    core->rows = rows;
    core->load(version);
    // Registered only after load has succeeded, so a failed open leaves no entry behind.
    recordsets.push_back(core);
    // The list holds weak references, and dead ones are swept out only when an open takes it past
    // 64 entries. Live recordsets stay, so the list can remain longer than that.
    if (recordsets.size() > 64)
        recordsets.erase(std::remove_if(recordsets.begin(), recordsets.end(), [](auto& w) { return w.expired(); }),
                         recordsets.end());
    return core;
}

void RecordsetCore::requery() {
    db->conn->askAgain();
    // The version and the rows, when they are read again, come from one read of the file.
    Connection::Read read(*db->conn);
    // The rows in memory are kept only if nothing shows they may have changed. They must also not
    // be shared: rewinding highWater below would change the record count a clone reports.
    if (loadStamp != 0 && loadStamp == Connection::stamp() && rows.use_count() == 1 && !db->conn->variesAlone(sql) &&
        read.value() == loadVersion) {
        pos = rows->size() > 0 ? 0 : rows->size();
        rows->highWater = rows->size() > 0 ? 1 : 0;
        cancelEdit();
        return;
    }
    load(read.value());
}

void RecordsetCore::load(qint64 version) {
    // Stays 0 if reading the rows throws, which keeps the next requery from taking its shortcut on
    // a load that never finished.
    loadStamp = 0;
    // Taken before the rows are read: a commit made while they are read
    // makes the next requery read them again.
    const quint64 stamp = Connection::stamp();
    // The empty row set openRecordset made, not shared yet, is filled in
    // place; rows read before stay as they are for their clones.
    const bool fresh = rows.use_count() == 1 && rows->ncols == 0 && rows->deleted.empty();
    auto rs = fresh ? rows : std::make_shared<RowSet>();
    if (!fresh) {
        rs->updatable = rows->updatable;
        rs->baseSchema = rows->baseSchema;
        rs->baseTable = rows->baseTable;
        rs->refetchSql = rows->refetchSql;
    }
    db->conn->readRows(*this, *rs);
    // Only sets with a refetchSql carry one stamp per row. In the others stamps stays empty, which
    // is why other methods test for that before indexing it.
    if (!rs->refetchSql.isEmpty()) rs->stamps.assign(rs->deleted.size(), Connection::stamp());
    // Swapped in only once the read has succeeded: when rs is a new set, a throw from readRows
    // leaves the old rows, position and edit as they were.
    rows = rs;
    // For an empty set pos becomes 0, which is also its size, so eof and bof are both true at
    // once.
    pos = rs->size() > 0 ? 0 : rs->size();
    rs->highWater = rs->size() > 0 ? 1 : 0;
    cancelEdit();
    bindFields();
    loadVersion = version;
    loadStamp = stamp;
}

// Hands the Field objects back to the plan so that the next recordset on it need not build them. A
// plan keeps at most four such sets; further ones are destroyed with their recordset.
RecordsetCore::~RecordsetCore() {
    constexpr size_t kSpare = 4;
    if (plan && plan->spareFields.size() < kSpare && fields.count() > 0) plan->spareFields.push_back(std::move(Access::items(fields)));
}

// Gets one Field per column in the cheapest way that fits: the ones already here, a spare set of
// the same size from the plan, or new ones. After a requery with the same number of columns the
// Field objects are therefore the same ones, bound again. It reads rows->fields, so rows must be
// set first.
void RecordsetCore::bindFields() {
    auto& items = Access::items(fields);
    Access::setOwner(fields, this);
    Access::shareNames(fields, rows->names);
    const size_t n = rows->fields.size();
    if (items.size() != n && plan) {
        auto& spare = plan->spareFields;
        for (auto it = spare.begin(); it != spare.end(); ++it)
            if (it->size() == n) {
                items = std::move(*it);
                spare.erase(it);
                break;
            }
    }
    if (items.size() == n) {
        for (size_t i = 0; i < n; ++i) {
            Field& f = *items[i];
            Access::bind(f, this, static_cast<int>(i));
            if (Access::info(f) != rows->fields[i]) Access::info(f) = rows->fields[i];
        }
        return;
    }
    Access::makeFields(items, rows->fields, this);
}

// ---- state --------------------------------------------------------------

void RecordsetCore::raiseClosed() { raise(jet::OggettoNonValido); }

// Deleted rows keep their place in the arrays, so they are subtracted here: 10 rows with 3 deleted
// give 7.
long RecordsetCore::visibleCount() const { return rows->size() - rows->deletedCount; }

// Standing on a deleted row is not the end, even when no visible row is left. After the only row
// is deleted, pos is still 0 and both eof and bof are false; moveNext then sets pos to 1, the
// size, and both become true.
bool RecordsetCore::eof() const {
    ensureOpen();
    if (pos >= rows->size()) return true;
    return visibleCount() == 0 && (pos < 0 || !rows->deleted[static_cast<size_t>(pos)]);
}

bool RecordsetCore::bof() const {
    ensureOpen();
    if (pos < 0) return true;
    return visibleCount() == 0 && (pos >= rows->size() || !rows->deleted[static_cast<size_t>(pos)]);
}

// Accepts -1 (before the first row) and size() (after the last) as well as real rows. Reaching row
// 4 raises highWater to 5, which recordCount relies on. The refresh may find the row gone; pos
// then stays on it and reading a field raises the deleted-record error.
void RecordsetCore::moveTo(long row) {
    pos = row;
    if (row >= 0 && row < rows->size()) {
        if (row + 1 > rows->highWater) rows->highWater = row + 1;
        refresh(row);
    }
}

void RecordsetCore::refresh(long row) {
    RowSet& r = *rows;
    if (r.refetchSql.isEmpty() || r.deleted[static_cast<size_t>(row)]) return;
    Connection& c = *db->conn;
    // Taken before the row is read: if the stamp moves on meanwhile, the value stored below no
    // longer matches and the next refresh reads the row again.
    const quint64 s = Connection::stamp();
    if (r.stamps[static_cast<size_t>(row)] == s) return;
    if (!c.refetchRow(*this, row)) {
        r.deleted[static_cast<size_t>(row)] = 1;  // deleted by another statement
        ++r.deletedCount;
    }
    r.stamps[static_cast<size_t>(row)] = s;
}

long RecordsetCore::fieldIndex(const QString& name) const { return fields.indexOf(name); }

vb::Variant RecordsetCore::fieldValue(int index) const {
    ensureOpen();
    // During an edit or an add the caller sees the pending values, including those just set, not
    // the stored row.
    if (editMode != dbEditNone) return buffer[static_cast<size_t>(index)];
    if (pos < 0 || pos >= rows->size()) raise(jet::NessunRecordCorrente);
    // A row added and not read back yet (see update) is read back now.
    if (!rows->stamps.empty() && rows->stamps[static_cast<size_t>(pos)] == 0) const_cast<RecordsetCore*>(this)->refresh(pos);
    if (rows->deleted[static_cast<size_t>(pos)]) raise(jet::RecordEliminato);
    const RowSet& r = *rows;
    // Cells lie row after row in one flat array: with 5 columns, row 2 and index 3 is cell 13.
    const Cell& c = r.cells[static_cast<size_t>(pos) * static_cast<size_t>(r.ncols) + static_cast<size_t>(index)];
    const Kind kind = r.kinds[static_cast<size_t>(index)];
    if (c.type == Cell::Text && c.ascii && c.len > 0 && c.len <= TextCache::kLongest && kind != Kind::Boolean) {
        if (r.textUse.empty()) r.textUse.resize(static_cast<size_t>(r.ncols));
        RowSet::TextUse& u = r.textUse[static_cast<size_t>(index)];
        ++u.reads;
        // The first 32 reads of a column always ask the text cache. After that it is asked only
        // while at least a quarter of the requests hit: 8 hits in 32 go on, 7 do not. A column
        // that fell below still asks at every 512th read, so it can recover if its values begin to
        // repeat.
        if (u.reads <= 32 || u.hits * 4 >= u.asked || (u.reads & 511) == 0) {
            ++u.asked;
            bool hit = false;
            QString s = db->conn->texts.text(c.p, c.len, &hit);
            if (hit) ++u.hits;
            return vb::Variant(std::move(s));
        }
    }
    return cellValue(c, kind);
}

void RecordsetCore::setFieldValue(int index, const vb::Variant& v) {
    ensureOpen();
    if (editMode == dbEditNone) raise(jet::UpdateSenzaEdit);
    const FieldInfo& f = *rows->fields[static_cast<size_t>(index)];
    if (!f.updatable) raise(jet::CampoNonAggiornabile);
    // Converted before the column is marked dirty, so a value that cannot be converted leaves the
    // pending edit unchanged. Setting a column to the value it already had still marks it for
    // writing.
    buffer[static_cast<size_t>(index)] = convertForColumn(v, f.kind, f.size);
    dirty[static_cast<size_t>(index)] = 1;
}

// Turns the criteria into one statement whose parameters stand for the fields it uses, then runs
// it on each visible row from start in the direction of step. On a match it moves there; otherwise
// it sets noMatch and leaves the position alone. A start outside the rows is allowed and simply
// finds nothing. Any edit under way is dropped first.
void RecordsetCore::find(const QString& criteria, long start, int step) {
    ensureOpen();
    cancelEdit();
    SqliteConnection& c = db->conn->evaluator();
    QList<int> used;
    const RowSet& r = *rows;
    QByteArray sql = translateCriteria(
        criteria, [&](const QString& n) { return static_cast<int>(fieldIndex(n)); },
        [&](int i) { return isTextKind(r.kinds[static_cast<size_t>(i)]) || isTextKind(r.fields[static_cast<size_t>(i)]->kind); },
        &used);
    sqlite3_stmt* st = nullptr;
    try {
        st = c.acquire(sql, {});
    } catch (const vb::Errore& e) {
        // SQLite's message is read before anything else can run on this connection and replace it.
        // The prefix is 15 characters long, so "no such column: Foo" reports Foo.
        const QString msg = QString::fromUtf8(sqlite3_errmsg(c.handle()));
        if (msg.startsWith(QLatin1String("no such column:")))
            raise(jet::NomeNonRiconosciuto, msg.mid(15).trimmed());
        if (e.number() == jet::SintassiQuery || e.number() == jet::SintassiFrom) raise(jet::SintassiEspressione);
        throw;
    }
    // Gives the statement back on every way out: a match, the end of the rows or an error raised
    // in the loop.
    struct Release {
        SqliteConnection& c;
        sqlite3_stmt* s;
        ~Release() { c.release(s); }
    } release{c, st};
    for (long row = start; row >= 0 && row < rows->size(); row += step) {
        if (rows->deleted[static_cast<size_t>(row)]) continue;
        // The row may have changed or vanished since it was loaded, so it is brought up to date
        // before its cells are compared, and the deleted mark is tested again.
        refresh(row);
        if (rows->deleted[static_cast<size_t>(row)]) continue;
        const size_t base = static_cast<size_t>(row) * static_cast<size_t>(rows->ncols);
        // SQLite numbers parameters from 1, so the column in used[0] is bound to parameter 1.
        for (int k = 0; k < used.size(); ++k)
            bindCell(st, k + 1, rows->cells[base + static_cast<size_t>(used[k])]);
        int rc = sqlite3_step(st);
        if (rc != SQLITE_ROW) raiseSqlite(c.handle(), rc, db->context(criteria));
        bool match = truthyResult(st);
        // Must follow truthyResult, which still reads the result row, and come before the next
        // round, because SQLite refuses to bind to a statement that has been stepped and not
        // reset.
        sqlite3_reset(st);
        if (match) {
            noMatch = false;
            moveTo(row);
            return;
        }
    }
    noMatch = true;
}

}  // namespace dao::detail

namespace dao {

using namespace detail;

namespace {
// Starting from -1 it finds the first visible row. With none left it returns size(), the position
// eof recognises; prevVisible likewise ends at -1 for bof.
long nextVisible(const RowSet& r, long from) {
    for (long i = from + 1; i < r.size(); ++i)
        if (!r.deleted[static_cast<size_t>(i)]) return i;
    return r.size();
}
long prevVisible(const RowSet& r, long from) {
    for (long i = from - 1; i >= 0; --i)
        if (!r.deleted[static_cast<size_t>(i)]) return i;
    return -1;
}
}  // namespace

Recordset::Recordset(std::shared_ptr<RecordsetCore> core) : core_(std::move(core)) {}
Recordset::~Recordset() = default;

bool Recordset::eof() const { return core_->eof(); }
bool Recordset::bof() const { return core_->bof(); }

void Recordset::moveFirst() {
    core_->ensureOpen();
    core_->cancelEdit();
    if (core_->visibleCount() == 0) raise(jet::NessunRecordCorrente);
    core_->moveTo(nextVisible(*core_->rows, -1));
}

void Recordset::moveLast() {
    core_->ensureOpen();
    core_->cancelEdit();
    if (core_->type == dbOpenForwardOnly) raise(jet::NonSupportata);
    if (core_->visibleCount() == 0) raise(jet::NessunRecordCorrente);
    // Set to the full size because the last visible row may be followed by deleted ones, and
    // moveTo alone would count only up to the row it reaches.
    core_->rows->highWater = core_->rows->size();
    core_->moveTo(prevVisible(*core_->rows, core_->rows->size()));
}

void Recordset::moveNext() {
    // eof also checks that the recordset is open. Moving off the last row is allowed and gives
    // eof; only a further moveNext raises the error.
    if (core_->eof()) raise(jet::NessunRecordCorrente);
    core_->cancelEdit();
    core_->moveTo(nextVisible(*core_->rows, core_->pos));
}

void Recordset::movePrevious() {
    if (core_->bof()) raise(jet::NessunRecordCorrente);
    if (core_->type == dbOpenForwardOnly) raise(jet::NonSupportata);
    core_->cancelEdit();
    core_->moveTo(prevVisible(*core_->rows, core_->pos));
}

void Recordset::move(long n) {
    core_->ensureOpen();
    RowSet& r = *core_->rows;
    if (core_->visibleCount() == 0) raise(jet::NessunRecordCorrente);
    core_->cancelEdit();
    long p = core_->pos;
    if (n == 0) {
        if (p < 0 || p >= r.size()) raise(jet::NessunRecordCorrente);
        if (r.deleted[static_cast<size_t>(p)]) raise(jet::RecordEliminato);
        // move(0) reads the current row again: clearing its stamp makes the refresh inside moveTo
        // treat it as out of date.
        if (!r.stamps.empty()) r.stamps[static_cast<size_t>(p)] = 0;
        core_->moveTo(p);
        return;
    }
    if (n > 0) {
        if (core_->eof()) raise(jet::NessunRecordCorrente);
        // Counts visible rows only and stops at the end without an error: from row 2 of 5,
        // move(10) leaves pos at 5 and eof true. Negative moves stop at -1 in the same way.
        for (long k = 0; k < n && p < r.size(); ++k) p = nextVisible(r, p);
    } else {
        if (core_->type == dbOpenForwardOnly) raise(jet::NonSupportata);
        if (core_->bof()) raise(jet::NessunRecordCorrente);
        for (long k = 0; k < -n && p >= 0; ++k) p = prevVisible(r, p);
    }
    core_->moveTo(p);
}

long Recordset::absolutePosition() const {
    core_->ensureOpen();
    const RowSet& r = *core_->rows;
    long p = core_->pos;
    if (p < 0 || p >= r.size() || r.deleted[static_cast<size_t>(p)]) return -1;
    if (r.deletedCount == 0) return p;
    long n = 0;
    // Counts the visible rows before this one: at row 3 with row 1 deleted, the position is 2.
    // setAbsolutePosition does the reverse, and position 2 leads back to row 3.
    for (long i = 0; i < p; ++i) n += r.deleted[static_cast<size_t>(i)] ? 0 : 1;
    return n;
}

void Recordset::setAbsolutePosition(long position) {
    core_->ensureOpen();
    core_->cancelEdit();
    if (position < 0 || position >= core_->visibleCount()) raise(jet::ArgomentoNonValido);
    const RowSet& r = *core_->rows;
    long seen = -1;
    for (long i = 0; i < r.size(); ++i) {
        if (r.deleted[static_cast<size_t>(i)]) continue;
        if (++seen == position) {
            core_->moveTo(i);
            return;
        }
    }
}

long Recordset::recordCount() const {
    core_->ensureOpen();
    const RowSet& r = *core_->rows;
    // A table-type recordset knows its full count at once. The others count the rows reached so
    // far, less the deleted ones: 100 rows just opened give 1, and 100 after moveLast.
    if (core_->type == dbOpenTable) return core_->visibleCount();
    long hw = std::min(r.highWater, r.size());
    if (r.deletedCount == 0) return hw;
    long n = 0;
    for (long i = 0; i < hw; ++i) n += r.deleted[static_cast<size_t>(i)] ? 0 : 1;
    return n;
}

Fields& Recordset::fields() {
    core_->ensureOpen();
    return core_->fields;
}

void Recordset::edit() {
    RecordsetCore& c = *core_;
    c.ensureOpen();
    if (!c.rows->updatable) raise(jet::SolaLettura);
    c.cancelEdit();
    if (c.pos < 0 || c.pos >= c.rows->size()) raise(jet::NessunRecordCorrente);
    if (c.rows->deleted[static_cast<size_t>(c.pos)]) raise(jet::RecordEliminato);
    // Forces a fresh read, so that the buffer starts from the values now stored; if the row has
    // gone meanwhile, the edit is refused below.
    if (!c.rows->stamps.empty()) c.rows->stamps[static_cast<size_t>(c.pos)] = 0;
    c.refresh(c.pos);
    if (c.rows->deleted[static_cast<size_t>(c.pos)]) raise(jet::RecordEliminato);
    const size_t n = static_cast<size_t>(c.rows->ncols);
    const size_t base = static_cast<size_t>(c.pos) * n;
    c.buffer.clear();
    for (size_t i = 0; i < n; ++i) c.buffer.push_back(variantOf(c.rows->cells[base + i], c.rows->kinds[i]));
    c.dirty.assign(n, 0);
    c.editMode = dbEditInProgress;
    c.editRow = c.pos;
}

void Recordset::addNew() {
    RecordsetCore& c = *core_;
    c.ensureOpen();
    if (!c.rows->updatable) raise(jet::SolaLettura);
    c.cancelEdit();
    c.buffer.clear();
    // Defaults fill the buffer but are not marked dirty, so update passes writeRow only the
    // columns the caller set. The current position is not touched and need not be on a row.
    for (auto& f : c.rows->fields) c.buffer.push_back(f->updatable ? f->defaultValue : vb::Variant::null());
    c.dirty.assign(c.buffer.size(), 0);
    c.editMode = dbEditAdd;
}

void Recordset::update() {
    RecordsetCore& c = *core_;
    c.ensureOpen();
    if (c.editMode == dbEditNone) raise(jet::UpdateSenzaEdit);
    RowSet& r = *c.rows;
    Connection& conn = *c.db->conn;
    std::vector<int> idx;
    for (size_t i = 0; i < c.dirty.size(); ++i)
        if (c.dirty[i]) idx.push_back(static_cast<int>(i));
    const bool editing = c.editMode == dbEditInProgress;
    // An edit that set nothing ends without a write. An add does not stop here: a row with no
    // assigned column is still inserted.
    if (editing && idx.empty()) {
        c.cancelEdit();
        return;
    }
    const size_t n = static_cast<size_t>(r.ncols);
    if (editing) {
        // The database comes first: if the write throws, the cells in memory are unchanged and the
        // edit stays open, to be tried again or cancelled.
        conn.writeRow(c, idx, true);
        const long row = c.editRow;
        for (int i : idx)
            r.cells[static_cast<size_t>(row) * n + static_cast<size_t>(i)] =
                cellOf(c.buffer[static_cast<size_t>(i)], r.kinds[static_cast<size_t>(i)], r.arena);
        if (!r.stamps.empty()) {
            // If the row cannot be read back from the write, its stamp is cleared and refresh
            // fetches it, marking it deleted when it is no longer found.
            if (conn.readBack(c, row)) {
                r.stamps[static_cast<size_t>(row)] = Connection::stamp();
            } else {
                r.stamps[static_cast<size_t>(row)] = 0;
                c.refresh(row);
            }
        }
        c.lastModified = row;
        c.cancelEdit();
        return;
    }
    const qint64 key = conn.writeRow(c, idx, false);
    const long oldSize = r.size();
    // rowids, cells, deleted and, where kept, stamps are parallel arrays. Each must grow by
    // exactly one row here, or row numbers would point at different rows in each.
    r.rowids.push_back(key);
    for (size_t i = 0; i < n; ++i) r.cells.push_back(cellOf(c.buffer[i], r.kinds[i], r.arena));
    r.deleted.push_back(0);
    // The new row is read back (defaults, values as stored) at its first
    // use, not here, unless the write gave it back: an import adds many rows
    // it never reads again. Every reader of a row's cells refreshes a row
    // whose stamp is 0 first.
    if (!r.refetchSql.isEmpty()) r.stamps.push_back(conn.readBack(c, oldSize) ? Connection::stamp() : 0);
    ++r.highWater;
    // A cursor at the end must stay there: with 5 rows and pos 5, the new row takes number 5, so
    // pos becomes 6. Otherwise the add would silently make the new row current; callers reach it
    // through lastModified.
    if (c.pos >= oldSize) c.pos = r.size();
    c.lastModified = oldSize;
    c.cancelEdit();
}

void Recordset::cancelUpdate() {
    core_->ensureOpen();
    if (core_->editMode == dbEditNone) raise(jet::UpdateSenzaEdit);
    core_->cancelEdit();
}

void Recordset::del() {
    RecordsetCore& c = *core_;
    c.ensureOpen();
    if (!c.rows->updatable) raise(jet::SolaLettura);
    c.cancelEdit();
    RowSet& r = *c.rows;
    if (c.pos < 0 || c.pos >= r.size()) raise(jet::NessunRecordCorrente);
    if (r.deleted[static_cast<size_t>(c.pos)]) raise(jet::RecordEliminato);
    c.db->conn->deleteRow(c, c.pos);
    // Marked only after the database delete has succeeded. pos stays on the deleted row, so
    // reading a field raises an error while moveNext goes on to the row that followed.
    r.deleted[static_cast<size_t>(c.pos)] = 1;
    ++r.deletedCount;
}

int Recordset::editMode() const {
    core_->ensureOpen();
    return core_->editMode;
}

vb::Variant Recordset::bookmark() const {
    core_->ensureOpen();
    if (core_->pos < 0 || core_->pos >= core_->rows->size()) raise(jet::NessunRecordCorrente);
    // The bookmark is the row number itself. It also serves clones that share these rows, but
    // after a requery that loads a new set the same number may be another record.
    return vb::Variant(static_cast<long long>(core_->pos));
}

void Recordset::setBookmark(const vb::Variant& b) {
    core_->ensureOpen();
    core_->cancelEdit();
    if (!b.isNumberKind() || b.isBoolean()) raise(jet::SegnalibroNonValido);
    double d = b.toDouble();
    // Refuses numbers outside the rows and fractions: 2.5 cut to 2 is no longer equal to itself. A
    // row that exists but is deleted gets its own error below.
    if (d < 0 || d >= core_->rows->size() || d != static_cast<double>(static_cast<long>(d))) raise(jet::SegnalibroNonValido);
    long row = static_cast<long>(d);
    if (core_->rows->deleted[static_cast<size_t>(row)]) raise(jet::RecordEliminato);
    core_->moveTo(row);
}

vb::Variant Recordset::lastModified() const {
    core_->ensureOpen();
    if (core_->lastModified < 0) raise(jet::NessunRecordCorrente);
    return vb::Variant(static_cast<long long>(core_->lastModified));
}

// The clone shares the RowSet, so edits, additions and deletions made through one show in the
// other, but it has its own position, edit state and fields.
RecordsetPtr Recordset::clone() {
    core_->ensureOpen();
    auto c = std::make_shared<RecordsetCore>();
    c->db = core_->db;
    c->rows = core_->rows;
    c->source = core_->source;
    c->plan = core_->plan;
    c->sql = core_->sql;
    c->params = core_->params;
    c->type = core_->type;
    // Set directly rather than through moveTo, so making a clone neither raises the shared
    // highWater nor reads the row again. With no visible rows the clone starts at eof.
    c->pos = nextVisible(*c->rows, -1);
    c->bindFields();
    core_->db->recordsets.push_back(c);
    return Access::recordset(c);
}

void Recordset::findFirst(const QString& criteria) { core_->find(criteria, 0, 1); }
void Recordset::findLast(const QString& criteria) {
    core_->ensureOpen();
    core_->find(criteria, core_->rows->size() - 1, -1);
}
void Recordset::findNext(const QString& criteria) {
    core_->ensureOpen();
    long p = core_->pos;
    // Starts after the current row, or at row 0 from before the first. From the end the start lies
    // beyond the rows, so find reports no match; findPrevious mirrors this, starting at the last
    // row from eof.
    core_->find(criteria, p < 0 ? 0 : p + 1, 1);
}
void Recordset::findPrevious(const QString& criteria) {
    core_->ensureOpen();
    long p = core_->pos;
    core_->find(criteria, p >= core_->rows->size() ? core_->rows->size() - 1 : p - 1, -1);
}

bool Recordset::noMatch() const {
    core_->ensureOpen();
    return core_->noMatch;
}

void Recordset::requery() {
    core_->ensureOpen();
    core_->requery();
}

void Recordset::close() {
    core_->ensureOpen();
    core_->closed = true;
    // Releases only this recordset's hold on the rows; clones keep theirs. rows is null from here
    // on, so each method has to check that the recordset is open before touching it.
    core_->rows.reset();
}

int Recordset::type() const {
    core_->ensureOpen();
    return core_->type;
}

bool Recordset::updatable() const {
    core_->ensureOpen();
    return core_->rows->updatable;
}

QString Recordset::name() const {
    core_->ensureOpen();
    return core_->source;
}

}  // namespace dao
