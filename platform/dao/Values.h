#pragma once
// Internal: how Variants are written to and read from the engine, by the
// declared type of the column.

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>

#include "platform/vb/Variant.h"

#include <QString>

#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace dao::detail {

// What a column holds, from its declared type. Unknown: an expression.
enum class Kind : unsigned char {
    Unknown,
    Boolean,
    Byte,
    Integer,
    Long,
    Currency,
    Single,
    Double,
    Date,
    Text,
    Memo,
    Char,
    Binary,
};

// The type code of a kind (Unknown reads as Text).
int typeCode(Kind k);
Kind kindOfType(int typeCode);
// The kind and size of a declared type ("TEXT(50)", "LONG", "YESNO", ...);
// foreign declared types follow SQLite's affinity rules.
// known: whether the first word is one of the engine's type names.
Kind kindOfDeclared(const QString& declared, long* size = nullptr, bool* known = nullptr);
inline bool isTextKind(Kind k) { return k == Kind::Text || k == Kind::Memo || k == Kind::Char; }
// Bytes of a number kind, 0 for memo and binary.
long fixedSize(Kind k);

// Date serial number <-> "yyyy-mm-dd[ hh:mm:ss]".
QByteArray isoFromSerial(double serial);
bool serialFromIso(const char* text, int length, double* serial);

// Binds v to parameter index (1-based): Booleans as -1/0, dates as ISO text,
// Currency as a number, Empty and Null as NULL. An object raises 13.
void bindVariant(sqlite3_stmt* st, int index, const vb::Variant& v);

// Whether every value is small enough to be left bound to a kept statement
// (no text above 4,096 characters).
bool smallParams(const QList<vb::Variant>& params);

// Reads column i of the current row as the kind says.
vb::Variant readColumn(sqlite3_stmt* st, int i, Kind kind);
vb::Variant readValue(sqlite3_value* value, Kind kind);

// The value stored for v in a column of the given kind and size, as a
// recordset assignment converts it: 3421 when it does not convert, 3163 when
// a text is longer than the column. Null and Empty give Null.
vb::Variant convertForColumn(const vb::Variant& v, Kind kind, long size);

// A value of a recordset's row kept compactly: numbers inline, dates as
// serial numbers, texts (UTF-8) and binary values as bytes in the row set's
// arena (p, len). A text of 7-bit characters only is marked ascii: it reads
// the same as Latin-1, which converts faster.
struct Cell {
    enum Type : unsigned char { Null, Int, Real, Text, Blob, Date };
    union {
        sqlite3_int64 i;
        double d;
        const char* p;
    };
    quint32 len = 0;
    Type type = Null;
    bool ascii = false;
    Cell() : i(0) {}
};

// Row storage in blocks of 256 KiB that go back to a process-wide pool
// (kept up to 32 MiB), so reading large results reuses memory rather than
// faulting fresh pages in each time.
class Arena {
public:
    static constexpr size_t kBlock = 256 * 1024;
    Arena() = default;
    ~Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    // A stable copy of n bytes.
    const char* add(const char* p, size_t n) {
        if (n > left_) return addSlow(p, n);
        char* dst = next_;
        if (n) std::memcpy(dst, p, n);
        next_ += n;
        left_ -= n;
        return dst;
    }

private:
    const char* addSlow(const char* p, size_t n);
    std::vector<char*> blocks_;
    std::vector<char*> large_;  // values bigger than a quarter block
    char* next_ = nullptr;  // free room of the last block
    size_t left_ = 0;
};

class CellStore {
public:
    static constexpr size_t kPerBlock = Arena::kBlock / sizeof(Cell);
    CellStore() = default;
    ~CellStore();
    CellStore(const CellStore&) = delete;
    CellStore& operator=(const CellStore&) = delete;
    Cell& operator[](size_t i) { return blocks_[i / kPerBlock][i % kPerBlock]; }
    const Cell& operator[](size_t i) const { return blocks_[i / kPerBlock][i % kPerBlock]; }
    // The next cell, default-constructed (Null).
    Cell& append() {
        if (size_ == blocks_.size() * kPerBlock) grow();
        Cell* c = new (&blocks_.back()[size_ % kPerBlock]) Cell;
        ++size_;
        return *c;
    }
    void push_back(const Cell& c) { append() = c; }
    size_t size() const { return size_; }

private:
    void grow();
    std::vector<Cell*> blocks_;
    size_t size_ = 0;
};
static_assert(sizeof(Cell) == 16 && CellStore::kPerBlock * sizeof(Cell) == Arena::kBlock);

// Whether n bytes are all 7-bit characters.
inline bool isAscii(const char* p, size_t n) {
    quint64 seen = 0;
    size_t k = 0;
    for (; k + 8 <= n; k += 8) {
        quint64 w;
        std::memcpy(&w, p + k, 8);
        seen |= w;
    }
    for (; k < n; ++k) seen |= static_cast<unsigned char>(p[k]);
    return (seen & 0x8080808080808080ULL) == 0;
}

// A text or binary cell holding a copy of n bytes.
inline void setBytes(Cell& c, Cell::Type type, const char* p, size_t n, Arena& arena) {
    c.type = type;
    c.len = static_cast<quint32>(n);
    c.p = arena.add(p, n);
    c.ascii = type == Cell::Text && isAscii(p, n);
}

// Reads column i of the current row into c (a Null cell), as the kind reads it.
// The column's value is looked up once and read through the value interface,
// as the statement's own accessors would (handles stay on one thread).
inline void loadCell(sqlite3_stmt* st, int i, Kind kind, Arena& arena, Cell& c) {
    sqlite3_value* v = sqlite3_column_value(st, i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return;
    case SQLITE_INTEGER:
        c.type = Cell::Int;
        c.i = sqlite3_value_int64(v);
        return;
    case SQLITE_FLOAT:
        c.type = Cell::Real;
        c.d = sqlite3_value_double(v);
        return;
    case SQLITE_BLOB:
        setBytes(c, Cell::Blob, static_cast<const char*>(sqlite3_value_blob(v)), static_cast<size_t>(sqlite3_value_bytes(v)),
                 arena);
        return;
    default: {
        const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const int n = sqlite3_value_bytes(v);
        if ((kind == Kind::Date || kind == Kind::Unknown) && serialFromIso(p, n, &c.d)) {
            c.type = Cell::Date;
            return;
        }
        setBytes(c, Cell::Text, p, static_cast<size_t>(n), arena);
        return;
    }
    }
}
inline Cell loadCell(sqlite3_stmt* st, int i, Kind kind, Arena& arena) {
    Cell c;
    loadCell(st, i, kind, arena, c);
    return c;
}
// The cell of a value already converted for its column.
Cell cellOf(const vb::Variant& v, Kind kind, Arena& arena);
// The value of a cell, as a column of the kind reads it.
vb::Variant variantOf(const Cell& c, Kind kind);
// The same, with the common cases inline: texts, Nulls, dates and numbers
// read as their own kind.
inline vb::Variant cellValue(const Cell& c, Kind kind) {
    switch (c.type) {
    case Cell::Null: return vb::Variant::null();
    case Cell::Date: return vb::Variant::date(c.d);
    case Cell::Text:
        if (kind == Kind::Boolean) break;
        return vb::Variant(c.ascii ? QString::fromLatin1(c.p, static_cast<qsizetype>(c.len))
                                   : QString::fromUtf8(c.p, static_cast<qsizetype>(c.len)));
    case Cell::Int:
        if (kind == Kind::Long && c.i >= -2147483648LL && c.i <= 2147483647LL) return vb::Variant(static_cast<long long>(c.i));
        if (kind == Kind::Boolean) return vb::Variant(c.i != 0);
        break;
    case Cell::Real:
        if (kind == Kind::Double) return vb::Variant(c.d);
        break;
    case Cell::Blob: break;
    }
    return variantOf(c, kind);
}
void bindCell(sqlite3_stmt* st, int index, const Cell& c);

// The texts of short ASCII cells, kept to be shared: a value read again (a
// code on every row, the same rule rows on every run) gives the string kept
// for it, not a new copy. A text is kept from its second read on (one read
// once costs no place and no eviction). Sets of two places by a hash of the
// bytes; a new text takes the place used less recently, and every hit is
// checked against the bytes, so what it gives is always the cell's text.
// Bounded: kSlots strings of at most kLongest characters. One per connection
// (a connection stays on one thread).
class TextCache {
public:
    static constexpr quint32 kLongest = 48;
    static constexpr size_t kSlots = 4096;
    // The text of an ASCII cell (len 1 to kLongest); *hit: it was kept.
    QString text(const char* p, quint32 len, bool* hit);

private:
    // A set in one cache line: a look-up touches no other memory until it
    // compares the text it found. Tags are the high half of the hash (its
    // low bits choose the set), never 0.
    struct alignas(64) Set {
        quint32 tag[2] = {0, 0};
        quint32 seen = 0;         // the tag of the last text read once and not kept
        unsigned char older = 0;  // the slot used less recently
        QString s[2];
    };
    std::unique_ptr<Set[]> sets_;  // kSlots / 2
};

}  // namespace dao::detail
