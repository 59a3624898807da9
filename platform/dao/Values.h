#pragma once
// Internal: how Variants are written to and read from the engine, by the
// declared type of the column.

#include "platform/dao/Sqlite.h"
#include "platform/vb/Variant.h"

#include <QString>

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

// Reads column i of the current row as the kind says.
vb::Variant readColumn(sqlite3_stmt* st, int i, Kind kind);
vb::Variant readValue(sqlite3_value* value, Kind kind);

// The value stored for v in a column of the given kind and size, as a
// recordset assignment converts it: 3421 when it does not convert, 3163 when
// a text is longer than the column. Null and Empty give Null.
vb::Variant convertForColumn(const vb::Variant& v, Kind kind, long size);

// A value of a recordset's row kept compactly: numbers inline, texts and
// binary values as bytes in the row set's arena, dates as serial numbers.
struct Cell {
    enum Type : unsigned char { Null, Int, Real, Text, Blob, Date };
    union {
        sqlite3_int64 i;
        double d;
        const char* p;
    };
    quint32 len = 0;
    Type type = Null;
    Cell() : i(0) {}
};

// Row storage in blocks of 256 KiB that go back to a process-wide pool
// (kept up to 32 MiB), so reading large results reuses memory rather than
// faulting fresh pages in each time.
class Arena {
public:
    Arena() = default;
    ~Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    // A stable copy of n bytes.
    const char* add(const char* p, size_t n);

private:
    std::vector<char*> blocks_;
    std::vector<char*> large_;  // values bigger than a block
    size_t used_ = 0;
};

class CellStore {
public:
    static constexpr size_t kPerBlock = 16384;  // 256 KiB of cells
    CellStore() = default;
    ~CellStore();
    CellStore(const CellStore&) = delete;
    CellStore& operator=(const CellStore&) = delete;
    Cell& operator[](size_t i) { return blocks_[i / kPerBlock][i % kPerBlock]; }
    const Cell& operator[](size_t i) const { return blocks_[i / kPerBlock][i % kPerBlock]; }
    void push_back(const Cell& c);
    size_t size() const { return size_; }

private:
    std::vector<Cell*> blocks_;
    size_t size_ = 0;
};

// Column i of the current row, as the kind reads it.
Cell loadCell(sqlite3_stmt* st, int i, Kind kind, Arena& arena);
// The cell of a value already converted for its column.
Cell cellOf(const vb::Variant& v, Kind kind, Arena& arena);
vb::Variant variantOf(const Cell& c, Kind kind);
void bindCell(sqlite3_stmt* st, int index, const Cell& c);


}  // namespace dao::detail
