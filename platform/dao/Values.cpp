/*
 * Carries values between SQLite, vb::Variant and the compact Cell. Column kinds are worked out
 * from declared types or type codes, and they steer how a stored value is read, since an SQLite
 * column may hold values of other types. Dates are ISO text in the database and a day count from
 * 30/12/1899 in memory; isoFromSerial and serialFromIso are the two directions. A text Cell points
 * at bytes in an Arena, whose blocks come from a pool that CellStore uses too. TextCache spares
 * making the same string again for texts that keep coming back.
 */
#include "platform/dao/Values.h"

#include "platform/dao/Dao.h"
#include "platform/dao/Errors.h"

#include <QDate>
#include <QStringEncoder>

#include <cstring>
#include <new>

#include <cmath>
#include <cstdio>
#include <limits>

namespace dao::detail {

namespace {
// The Julian day of serial 0, needed just when civilFromEpoch can't place a day.
const qint64 kEpochJulian = QDate(1899, 12, 30).toJulianDay();

// Gives -1 at the first character that isn't a digit, which callers catch with their lower bounds.
// The callers ask for four digits at most, so v can't overflow.
int digits(const char* p, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

vb::Variant wholeNumber(sqlite3_int64 v) {
    // Beyond 32 bits the number becomes a Double: 2147483647 stays whole, 2147483648 doesn't. A
    // Double holds whole numbers exactly up to 2^53.
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
        return vb::Variant(static_cast<long long>(v));
    return vb::Variant(static_cast<double>(v));
}

// Every stored date is parsed when its row is read, so the calendar sums are
// done here rather than through QDate: days in a month of the Gregorian
// calendar, and days from 30/12/1899 (years 100 and later).
int daysInMonth(int y, int m) {
    // m must be 1 to 12, as it indexes the table. By the century rule February 1900 has 28 days
    // and February 2000 has 29.
    static const unsigned char kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m == 2 && y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) return 29;
    return kDays[m - 1];
}

qint64 daysFromEpoch(int y, int m, int d) {
    // Days from 01/03/0000 of the proleptic calendar, less those to 30/12/1899.
    if (m <= 2) --y;
    // Years are counted from March, so the leap day comes last and one formula gives the days
    // before each month. For 30/12/1899: era 4, yoe 299, doy 304, doe 109511, and 4 * 146097 +
    // 109511 - 693899 is 0. The first of January 1900 gives 2.
    const qint64 era = y / 400;
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 693899;
}

// The date of a day counted from 30/12/1899, for the years 1 to 9999 (false
// outside them, where the calendar of QDate is asked instead).
bool civilFromEpoch(qint64 days, int* year, int* month, int* day) {
    const qint64 z = days + 693899;  // days from 01/03/0000
    // 306 is 01/01/0001 and 3652364 is 31/12/9999. Past this test z isn't negative, so the integer
    // divisions below round down as they must.
    if (z < 306 || z > 3652364) return false;
    const qint64 era = z / 146097;
    const qint64 doe = z - era * 146097;
    // The corrections take out the leap days, so that dividing by 365 gives the year within the
    // era. For day 0, doe is 109511 and (109511 - 75 + 2 - 0) / 365 is 299.
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March, so 9 is December and 10 is January. January and February belong
    // to the next calendar year, hence the 1 added to the year below.
    const qint64 mp = (5 * doy + 2) / 153;
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    *day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    *month = m;
    *year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    return true;
}

QString text(sqlite3_stmt* st, int i) {
    // The text is asked for before its length: sqlite3_column_text may convert the value to UTF-8,
    // and sqlite3_column_bytes then counts the bytes of that form.
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return QString::fromUtf8(p, sqlite3_column_bytes(st, i));
}
}  // namespace

// A kind that was never worked out is reported as text, so a caller gets a usable code in each
// case.
int typeCode(Kind k) {
    switch (k) {
    case Kind::Boolean: return dbBoolean;
    case Kind::Byte: return dbByte;
    case Kind::Integer: return dbInteger;
    case Kind::Long: return dbLong;
    case Kind::Currency: return dbCurrency;
    case Kind::Single: return dbSingle;
    case Kind::Double: return dbDouble;
    case Kind::Date: return dbDate;
    case Kind::Memo: return dbMemo;
    case Kind::Char: return dbChar;
    case Kind::Binary: return dbLongBinary;
    case Kind::Text:
    case Kind::Unknown: return dbText;
    }
    return dbText;
}

Kind kindOfType(int t) {
    switch (t) {
    case dbBoolean: return Kind::Boolean;
    case dbByte: return Kind::Byte;
    case dbInteger: return Kind::Integer;
    case dbLong: return Kind::Long;
    case dbCurrency: return Kind::Currency;
    case dbSingle: return Kind::Single;
    case dbDouble: return Kind::Double;
    case dbDate: return Kind::Date;
    case dbText: return Kind::Text;
    // Both codes give Binary, and typeCode turns that kind into dbLongBinary, so 9 doesn't come
    // back from a round trip.
    case 9:
    case dbLongBinary: return Kind::Binary;
    case dbMemo: return Kind::Memo;
    case dbChar: return Kind::Char;
    default: return Kind::Unknown;
    }
}

long fixedSize(Kind k) {
    switch (k) {
    case Kind::Boolean:
    case Kind::Byte: return 1;
    case Kind::Integer: return 2;
    case Kind::Long:
    case Kind::Single: return 4;
    case Kind::Currency:
    case Kind::Double:
    case Kind::Date: return 8;
    // Kinds of varying length give 0. For Text and Char the callers use the declared size instead.
    default: return 0;
    }
}

// Reads the type written in a table's declaration. VARCHAR(40) gives Text with size 40, and
// VARCHAR alone gives 255. size and known may be null when the caller doesn't need them.
Kind kindOfDeclared(const QString& declared, long* size, bool* known) {
    QString d = declared.trimmed().toUpper();
    long n = 0;
    int paren = d.indexOf(QLatin1Char('('));
    QString word = (paren >= 0 ? d.left(paren) : d).trimmed();
    // Just the first number in the brackets is read, so DECIMAL(10,2) gives 10, which a Double
    // then ignores. Text that isn't a number gives 0, the same as no length.
    if (paren >= 0) n = d.mid(paren + 1).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(','), 0, 0).trimmed().toLong();
    // Only the first word names the type ("DOUBLE PRECISION", "CHARACTER VARYING").
    QString first = word.section(QLatin1Char(' '), 0, 0);
    Kind k = Kind::Unknown;
    if (first == QLatin1String("BIT") || first == QLatin1String("YESNO") || first == QLatin1String("LOGICAL") ||
        first == QLatin1String("LOGICAL1") || first == QLatin1String("BOOLEAN"))
        k = Kind::Boolean;
    else if (first == QLatin1String("BYTE") || first == QLatin1String("TINYINT") || first == QLatin1String("INTEGER1"))
        k = Kind::Byte;
    else if (first == QLatin1String("SHORT") || first == QLatin1String("SMALLINT") || first == QLatin1String("INTEGER2"))
        k = Kind::Integer;
    else if (first == QLatin1String("INTEGER") || first == QLatin1String("LONG") || first == QLatin1String("INT") ||
             first == QLatin1String("INTEGER4") || first == QLatin1String("COUNTER") ||
             first == QLatin1String("AUTOINCREMENT"))
        k = Kind::Long;
    else if (first == QLatin1String("CURRENCY") || first == QLatin1String("MONEY"))
        k = Kind::Currency;
    else if (first == QLatin1String("SINGLE") || first == QLatin1String("REAL") || first == QLatin1String("FLOAT4") ||
             first == QLatin1String("IEEESINGLE"))
        k = Kind::Single;
    else if (first == QLatin1String("DOUBLE") || first == QLatin1String("FLOAT") || first == QLatin1String("FLOAT8") ||
             first == QLatin1String("IEEEDOUBLE") || first == QLatin1String("NUMBER") ||
             first == QLatin1String("NUMERIC") || first == QLatin1String("DECIMAL"))
        k = Kind::Double;
    else if (first == QLatin1String("DATETIME") || first == QLatin1String("DATE") || first == QLatin1String("TIME") ||
             first == QLatin1String("TIMESTAMP"))
        k = Kind::Date;
    else if (first == QLatin1String("TEXT") || first == QLatin1String("VARCHAR") || first == QLatin1String("ALPHANUMERIC") ||
             first == QLatin1String("STRING") || first == QLatin1String("NVARCHAR") ||
             first == QLatin1String("VARYING"))
        k = Kind::Text;
    else if (first == QLatin1String("CHAR") || first == QLatin1String("CHARACTER") || first == QLatin1String("NCHAR"))
        k = (word.contains(QLatin1String("VARYING")) ? Kind::Text : Kind::Char);
    else if (first == QLatin1String("MEMO") || first == QLatin1String("LONGTEXT") || first == QLatin1String("LONGCHAR") ||
             first == QLatin1String("NOTE") || first == QLatin1String("NTEXT") || first == QLatin1String("CLOB"))
        k = Kind::Memo;
    else if (first == QLatin1String("BINARY") || first == QLatin1String("VARBINARY") ||
             first == QLatin1String("LONGBINARY") || first == QLatin1String("OLEOBJECT") ||
             first == QLatin1String("GENERAL") || first == QLatin1String("IMAGE") || first == QLatin1String("BLOB"))
        k = Kind::Binary;
    // Set before the fallback below, so it tells whether the type name is on the list, not whether
    // a kind was found: BIGINT gives Long with known false.
    if (known) *known = k != Kind::Unknown;
    // The order counts, with INT tested first. An empty declaration stays Unknown, and readColumn
    // then goes by the stored value.
    if (k == Kind::Unknown && !d.isEmpty()) {
        // SQLite's affinity rules for declared types of other origins.
        if (d.contains(QLatin1String("INT"))) k = Kind::Long;
        else if (d.contains(QLatin1String("CHAR")) || d.contains(QLatin1String("CLOB")) || d.contains(QLatin1String("TEXT")))
            k = Kind::Text;
        else if (d.contains(QLatin1String("BLOB"))) k = Kind::Binary;
        else k = Kind::Double;
    }
    if (size) {
        if (k == Kind::Text || k == Kind::Char) *size = n > 0 ? n : 255;
        else *size = fixedSize(k);
    }
    return k;
}

QByteArray isoFromSerial(double serial) {
    // The whole part is the day and the fraction is the time, taken without its sign. So -1.25 is
    // day -1 at 06:00, 29/12/1899, and not 18:00 of the day before.
    double whole = std::trunc(serial);
    double frac = std::fabs(serial - whole);
    qint64 secs = std::llround(frac * 86400.0);
    // A fraction just under 1 can round up to 86400 seconds. It is held at 23:59:59, because the
    // day has already been split off and 24:00:00 would be no valid time.
    if (secs >= 86400) secs = 86399;
    int y, m, d;
    if (!civilFromEpoch(static_cast<qint64>(whole), &y, &m, &d)) {
        const QDate q = QDate::fromJulianDay(kEpochJulian + static_cast<qint64>(whole));
        y = q.year();
        m = q.month();
        d = q.day();
    }
    // Every date written is formatted here: the digits are put in place
    // rather than through printf.
    char buf[32];
    int n;
    if (y >= 0 && y <= 9999) {
        // Fills from the right, so short numbers get leading zeros: 7 in width 2 is written 07.
        auto put = [&buf](int at, int v, int width) {
            for (int k = width - 1; k >= 0; --k, v /= 10) buf[at + k] = static_cast<char>('0' + v % 10);
        };
        put(0, y, 4);
        buf[4] = '-';
        put(5, m, 2);
        buf[7] = '-';
        put(8, d, 2);
        n = 10;
        // A whole day is written in 10 characters, without a time. With one it takes 19, so 2.5
        // becomes 1900-01-01 12:00:00.
        if (secs != 0) {
            buf[10] = ' ';
            put(11, static_cast<int>(secs / 3600), 2);
            buf[13] = ':';
            put(14, static_cast<int>(secs / 60 % 60), 2);
            buf[16] = ':';
            put(17, static_cast<int>(secs % 60), 2);
            n = 19;
        }
    } else if (secs == 0) {
        n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
    } else {
        n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, static_cast<int>(secs / 3600),
                          static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));
    }
    return QByteArray(buf, n);
}

bool serialFromIso(const char* p, int n, double* serial) {
    // The length is tested before a character is read, so p needn't end in a zero byte. The three
    // lengths are a date alone, with hours and minutes, and with seconds too. serial is written
    // just on success.
    if (n != 10 && n != 19 && n != 16) return false;
    if (p[4] != '-' || p[7] != '-') return false;
    int y = digits(p, 4), m = digits(p + 5, 2), d = digits(p + 8, 2);
    // The -1 that digits gives for a bad character fails these bounds too. The month is tested
    // before daysInMonth uses it as an index, and years below 100 are refused because the day
    // count is meant for 100 and later.
    if (y < 100 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return false;
    int hh = 0, mi = 0, ss = 0;
    if (n > 10) {
        if ((p[10] != ' ' && p[10] != 'T') || p[13] != ':') return false;
        hh = digits(p + 11, 2);
        mi = digits(p + 14, 2);
        if (n == 19) {
            if (p[16] != ':') return false;
            ss = digits(p + 17, 2);
        }
        if (hh < 0 || hh > 23 || mi < 0 || mi > 59 || ss < 0 || ss > 59) return false;
    }
    double days = static_cast<double>(daysFromEpoch(y, m, d));
    // Before the epoch the time is taken away rather than added, to mirror isoFromSerial:
    // 1899-12-29 06:00:00 is day -1 with 0.25 and gives -1.25.
    double frac = (hh * 3600 + mi * 60 + ss) / 86400.0;
    *serial = days < 0 ? days - frac : days + frac;
    return true;
}

void bindVariant(sqlite3_stmt* st, int i, const vb::Variant& v) {
    switch (v.varType()) {
    case vb::VarType::Empty:
    case vb::VarType::Null:
        sqlite3_bind_null(st, i);
        return;
    case vb::VarType::Boolean:
        // True is stored as -1, the Visual Basic value, so a comparison with 1 in SQL wouldn't
        // find it.
        sqlite3_bind_int(st, i, v.toBool() ? -1 : 0);
        return;
    case vb::VarType::Integer:
    case vb::VarType::Long:
    case vb::VarType::Byte:
        sqlite3_bind_int64(st, i, v.toLong());
        return;
    case vb::VarType::Single:
    case vb::VarType::Double:
    case vb::VarType::Currency:
        sqlite3_bind_double(st, i, v.toDouble());
        return;
    case vb::VarType::Date: {
        QByteArray iso = isoFromSerial(v.toDateSerial());
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call. That is needed here and
        // for the texts below, whose buffers are gone before the statement runs.
        sqlite3_bind_text(st, i, iso.constData(), iso.size(), SQLITE_TRANSIENT);
        return;
    }
    case vb::VarType::String: {
        // Bound as UTF-8, the file's encoding: Qt's encoder is much faster
        // than the engine's own conversion of UTF-16, and short texts are
        // encoded on the stack.
        const QString s = v.toString();
        constexpr qsizetype kStack = 256;
        if (s.size() <= kStack) {
            // One UTF-16 unit takes at most 3 bytes in UTF-8, and a surrogate pair takes 4 for two
            // units, so 768 bytes hold the longest text let in here.
            char buffer[kStack * 3];
            QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
            const char* end = utf8.appendToBuffer(buffer, s);
            sqlite3_bind_text(st, i, buffer, static_cast<int>(end - buffer), SQLITE_TRANSIENT);
        } else {
            const QByteArray u = s.toUtf8();
            sqlite3_bind_text(st, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
        }
        return;
    }
    case vb::VarType::Object:
        throw vb::Errore(vb::err::TipoNonCorrispondente);
    }
}

// The limit is for each string by itself and counts UTF-16 units: ten texts of 4096 pass, one of
// 4097 doesn't.
bool smallParams(const QList<vb::Variant>& params) {
    for (const vb::Variant& v : params)
        if (v.isString() && v.toString().size() > 4096) return false;
    return true;
}

vb::Variant readColumn(sqlite3_stmt* st, int i, Kind kind) {
    // Asked before the value is read, because SQLite leaves the column's type undefined once a
    // read has converted it.
    const int t = sqlite3_column_type(st, i);
    if (t == SQLITE_NULL) return vb::Variant::null();
    // Each case takes the storage types that suit its kind, and the rest break out to the second
    // switch, which goes by what is stored. A text found in a Long column thus comes back as text,
    // not as an error.
    switch (kind) {
    case Kind::Text:
    case Kind::Memo:
    case Kind::Char:
        return vb::Variant(text(st, i));
    case Kind::Long:
        if (t == SQLITE_INTEGER) return wholeNumber(sqlite3_column_int64(st, i));
        break;
    case Kind::Boolean:
        // Any number but zero is True, so a stored 1 reads the same as the -1 that bindVariant
        // writes.
        if (t == SQLITE_INTEGER || t == SQLITE_FLOAT) return vb::Variant(sqlite3_column_double(st, i) != 0.0);
        break;
    case Kind::Integer:
        if (t == SQLITE_INTEGER) {
            auto v = sqlite3_column_int64(st, i);
            // A number too big for the kind isn't cut down: 40000 in an Integer column comes back
            // through wholeNumber.
            if (v >= -32768 && v <= 32767) return vb::Variant::integer(static_cast<long>(v));
            return wholeNumber(v);
        }
        break;
    case Kind::Byte:
        if (t == SQLITE_INTEGER) {
            auto v = sqlite3_column_int64(st, i);
            if (v >= 0 && v <= 255) return vb::Variant::byte(static_cast<long>(v));
            return wholeNumber(v);
        }
        break;
    case Kind::Double:
        if (t == SQLITE_INTEGER || t == SQLITE_FLOAT) return vb::Variant(sqlite3_column_double(st, i));
        break;
    case Kind::Single:
        if (t == SQLITE_INTEGER || t == SQLITE_FLOAT) return vb::Variant::single(sqlite3_column_double(st, i));
        break;
    case Kind::Currency:
        if (t == SQLITE_INTEGER || t == SQLITE_FLOAT)
            return vb::Variant(vb::Currency::fromDouble(sqlite3_column_double(st, i)));
        break;
    case Kind::Date:
    case Kind::Unknown:
        // A column of Unknown kind gives a date when its text has the ISO form. A text that
        // doesn't parse comes back as plain text, even from a Date column. Numbers are taken as
        // serials just when the kind is Date.
        if (t == SQLITE_TEXT) {
            double serial;
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            if (serialFromIso(p, sqlite3_column_bytes(st, i), &serial)) return vb::Variant::date(serial);
        } else if (kind == Kind::Date && (t == SQLITE_INTEGER || t == SQLITE_FLOAT)) {
            return vb::Variant::date(sqlite3_column_double(st, i));
        }
        break;
    case Kind::Binary:
        // Latin-1 turns each byte into the character of the same value, so the string carries the
        // bytes unchanged and toLatin1 gets them back.
        if (t == SQLITE_BLOB)
            return vb::Variant(QString::fromLatin1(static_cast<const char*>(sqlite3_column_blob(st, i)),
                                                   sqlite3_column_bytes(st, i)));
        break;
    }
    switch (t) {
    case SQLITE_INTEGER: return wholeNumber(sqlite3_column_int64(st, i));
    case SQLITE_FLOAT: return vb::Variant(sqlite3_column_double(st, i));
    case SQLITE_BLOB:
        return vb::Variant(QString::fromLatin1(static_cast<const char*>(sqlite3_column_blob(st, i)),
                                               sqlite3_column_bytes(st, i)));
    default: return vb::Variant(text(st, i));
    }
}

// Kind counts for less here than in readColumn: it turns whole numbers into Booleans and ISO texts
// into dates. A number of kind Date stays a number, and one of kind Byte isn't narrowed.
vb::Variant readValue(sqlite3_value* value, Kind kind) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: return vb::Variant::null();
    case SQLITE_INTEGER:
        if (kind == Kind::Boolean) return vb::Variant(sqlite3_value_int64(value) != 0);
        return wholeNumber(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return vb::Variant(sqlite3_value_double(value));
    case SQLITE_BLOB:
        return vb::Variant(QString::fromLatin1(static_cast<const char*>(sqlite3_value_blob(value)),
                                               sqlite3_value_bytes(value)));
    default: {
        const char* p = reinterpret_cast<const char*>(sqlite3_value_text(value));
        int n = sqlite3_value_bytes(value);
        double serial;
        if ((kind == Kind::Date || kind == Kind::Unknown) && serialFromIso(p, n, &serial)) return vb::Variant::date(serial);
        return vb::Variant(QString::fromUtf8(p, n));
    }
    }
}

vb::Variant convertForColumn(const vb::Variant& v, Kind kind, long size) {
    // An empty variant becomes Null, so that an unset value and a Null are written alike.
    if (v.isNull() || v.isEmpty()) return vb::Variant::null();
    try {
        switch (kind) {
        case Kind::Boolean: return vb::Variant(v.toBool());
        case Kind::Byte: return vb::Variant::byte(v.toByte());
        case Kind::Integer: return vb::Variant::integer(v.toInteger());
        case Kind::Long: return vb::Variant::longValue(v.toLong());
        case Kind::Currency: return vb::Variant(v.toCurrency());
        case Kind::Single: return vb::Variant::single(v.toSingle());
        case Kind::Double: return vb::Variant(v.toDouble());
        case Kind::Date: return vb::Variant::date(v.toDateSerial());
        case Kind::Text:
        case Kind::Char:
        case Kind::Memo: {
            QString s = v.toString();
            // The size is counted in UTF-16 units and limits Text and Char. Memo has no limit, nor
            // has a size of 0 or less.
            if (kind != Kind::Memo && size > 0 && s.size() > size) raise(jet::CampoTroppoPiccolo);
            return vb::Variant(s);
        }
        case Kind::Binary:
        // The value goes through as it is. The error thrown for an object is caught below and
        // leaves as ConversioneTipo.
        case Kind::Unknown: return v.isObject() ? throw vb::Errore(vb::err::TipoNonCorrispondente) : v;
        }
    } catch (const vb::Errore& e) {
        // Too long a text and an overflow keep their own error numbers, as they say more than a
        // failed conversion. Other conversion errors become ConversioneTipo.
        if (e.number() == jet::CampoTroppoPiccolo || e.number() == vb::err::Overflow) throw;
        raise(jet::ConversioneTipo);
    }
    return v;
}

namespace {

constexpr size_t kBlock = Arena::kBlock;
constexpr size_t kPoolLimit = 128;  // blocks kept for reuse: 32 MiB

// The blocks kept for reuse are freed when the process ends; a block given
// back after that (a recordset that outlives the pool) is freed at once.
bool poolEnded = false;

// poolEnded is a plain bool outside this object, so takeBlock and giveBlock can still ask it after
// the destructor has run.
struct BlockPool {
    std::vector<char*> blocks;
    ~BlockPool() {
        for (char* b : blocks) ::operator delete(b);
        blocks.clear();
        poolEnded = true;
    }
};

BlockPool& pool() {
    // Made on first use. Both callers test poolEnded first, because the object mustn't be touched
    // after its end.
    static BlockPool p;
    return p;
}

char* takeBlock() {
    if (poolEnded) return static_cast<char*>(::operator new(kBlock));
    auto& p = pool().blocks;
    if (p.empty()) return static_cast<char*>(::operator new(kBlock));
    // The block given back last is reused first. Its old bytes are still in it, so users must
    // write before they read.
    char* b = p.back();
    p.pop_back();
    return b;
}

void giveBlock(char* b) {
    if (poolEnded) {
        ::operator delete(b);
        return;
    }
    auto& p = pool().blocks;
    // Past the limit a block is freed, so one huge recordset doesn't hold its memory until the
    // process ends.
    if (p.size() < kPoolLimit) p.push_back(b);
    else ::operator delete(b);
}

}  // namespace

Arena::~Arena() {
    for (char* b : blocks_) giveBlock(b);
    // Large pieces are sized to their text. In the pool one could be handed out as a full kBlock,
    // so they are freed directly.
    for (char* b : large_) ::operator delete(b);
}

const char* Arena::addSlow(const char* p, size_t n) {
    // A piece over a quarter of a block gets memory of its own. next_ and left_ aren't touched, so
    // the current block goes on being filled.
    if (n > kBlock / 4) {
        char* b = static_cast<char*>(::operator new(n));
        std::memcpy(b, p, n);
        large_.push_back(b);
        return b;
    }
    // The rest of the previous block is given up. The new one surely has room, as n is at most a
    // quarter of it.
    blocks_.push_back(takeBlock());
    next_ = blocks_.back();
    left_ = kBlock;
    return add(p, n);
}

CellStore::~CellStore() {
    // The blocks go back as raw memory and no Cell destructor runs, so a Cell must not own
    // anything. Text and blob bytes belong to the Arena.
    for (Cell* b : blocks_) giveBlock(reinterpret_cast<char*>(b));
}

// The memory is raw or holds old data, so a Cell in it means nothing until it has been written.
void CellStore::grow() { blocks_.push_back(reinterpret_cast<Cell*>(takeBlock())); }

// The result may point into arena, so the arena must outlive the cell. Booleans are kept as -1 or
// 0, the same numbers that bindVariant writes.
Cell cellOf(const vb::Variant& v, Kind kind, Arena& arena) {
    Cell c;
    switch (v.varType()) {
    case vb::VarType::Empty:
    case vb::VarType::Null: return c;
    case vb::VarType::Boolean:
        c.type = Cell::Int;
        c.i = v.toBool() ? -1 : 0;
        return c;
    case vb::VarType::Integer:
    case vb::VarType::Long:
    case vb::VarType::Byte:
        c.type = Cell::Int;
        c.i = v.toLong();
        return c;
    case vb::VarType::Single:
    case vb::VarType::Double:
    case vb::VarType::Currency:
        c.type = Cell::Real;
        c.d = v.toDouble();
        return c;
    case vb::VarType::Date:
        c.type = Cell::Date;
        c.d = v.toDateSerial();
        return c;
    default: {
        // b ends with this block, so the cell's bytes have to live in the arena. Binary values go
        // back to one byte per character, the reverse of the Latin-1 reading in readColumn.
        QByteArray b = kind == Kind::Binary ? v.toString().toLatin1() : v.toString().toUtf8();
        setBytes(c, kind == Kind::Binary ? Cell::Blob : Cell::Text, b.constData(), static_cast<size_t>(b.size()), arena);
        return c;
    }
    }
}

vb::Variant variantOf(const Cell& c, Kind kind) {
    switch (c.type) {
    case Cell::Null: return vb::Variant::null();
    case Cell::Date: return vb::Variant::date(c.d);
    case Cell::Text: {
        // For ASCII bytes both decodings give the same text, and Latin-1 needs no look at
        // multi-byte sequences.
        QString s = c.ascii ? QString::fromLatin1(c.p, static_cast<qsizetype>(c.len))
                            : QString::fromUtf8(c.p, static_cast<qsizetype>(c.len));
        if (kind == Kind::Boolean) {
            // A text in a Boolean column is converted if it can be. If not, the error is dropped
            // and the text itself is returned, so one odd value doesn't stop the reading of a row.
            try {
                return vb::Variant(vb::Variant(s).toBool());
            } catch (const vb::Errore&) {
            }
        }
        return vb::Variant(s);
    }
    case Cell::Blob: return vb::Variant(QString::fromLatin1(c.p, static_cast<qsizetype>(c.len)));
    case Cell::Int:
        switch (kind) {
        case Kind::Boolean: return vb::Variant(c.i != 0);
        case Kind::Byte:
            // Out of range, the number leaves the switch for wholeNumber: 300 in a Byte column
            // stays 300.
            if (c.i >= 0 && c.i <= 255) return vb::Variant::byte(static_cast<long>(c.i));
            break;
        case Kind::Integer:
            if (c.i >= -32768 && c.i <= 32767) return vb::Variant::integer(static_cast<long>(c.i));
            break;
        case Kind::Double: return vb::Variant(static_cast<double>(c.i));
        case Kind::Single: return vb::Variant::single(static_cast<double>(c.i));
        case Kind::Currency: return vb::Variant(vb::Currency::fromDouble(static_cast<double>(c.i)));
        case Kind::Date: return vb::Variant::date(static_cast<double>(c.i));
        case Kind::Text:
        case Kind::Memo:
        case Kind::Char: return vb::Variant(QString::number(c.i));
        default: break;
        }
        return wholeNumber(c.i);
    case Cell::Real:
        switch (kind) {
        case Kind::Boolean: return vb::Variant(c.d != 0.0);
        case Kind::Single: return vb::Variant::single(c.d);
        case Kind::Currency: return vb::Variant(vb::Currency::fromDouble(c.d));
        case Kind::Date: return vb::Variant::date(c.d);
        // Whole-number kinds keep the fraction too: 2.5 in a Long column comes back as a Double
        // and isn't rounded.
        default: return vb::Variant(c.d);
        }
    }
    return vb::Variant::null();
}

void bindCell(sqlite3_stmt* st, int index, const Cell& c) {
    switch (c.type) {
    case Cell::Null: sqlite3_bind_null(st, index); return;
    case Cell::Int: sqlite3_bind_int64(st, index, c.i); return;
    case Cell::Real: sqlite3_bind_double(st, index, c.d); return;
    // The same ISO text that bindVariant writes, so a date matches in SQL whichever way it was
    // bound.
    case Cell::Date: {
        QByteArray iso = isoFromSerial(c.d);
        sqlite3_bind_text(st, index, iso.constData(), iso.size(), SQLITE_TRANSIENT);
        return;
    }
    // SQLite copies the bytes, so the arena may go before the statement runs. The length is
    // passed, and the text needn't end in a zero byte.
    case Cell::Text: sqlite3_bind_text(st, index, c.p, static_cast<int>(c.len), SQLITE_TRANSIENT); return;
    case Cell::Blob: sqlite3_bind_blob(st, index, c.p, static_cast<int>(c.len), SQLITE_TRANSIENT); return;
    }
}

namespace {

// A hash of every byte: texts of a run often differ in a byte or two
// anywhere (a row or column number), and a hash of some of the bytes
// would put them in one place, where they would keep taking it.
quint64 textHash(const char* p, quint32 len) {
    // With the length in the seed, texts that differ just in zero bytes at the end still start
    // from different values.
    quint64 h = 0x9e3779b97f4a7c15ull ^ len;
    quint32 k = 0;
    // memcpy reads each word, as p may lie at any address. A text of 19 bytes makes two words here
    // and leaves 3 bytes for the tail.
    for (; k + 8 <= len; k += 8) {
        quint64 w;
        std::memcpy(&w, p + k, 8);
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    // The tail has 0 to 7 bytes, and the unused part of the word stays zero. It is mixed in even
    // when empty.
    quint64 w = 0;
    std::memcpy(&w, p + k, len - k);
    h = (h ^ w) * 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 29);
}

}  // namespace

QString TextCache::text(const char* p, quint32 len, bool* hit) {
    *hit = false;
    // The array is made at the first text and starts zeroed, and a tag of 0 means that nothing is
    // stored.
    if (!sets_) sets_ = std::make_unique<Set[]>(kSlots / 2);
    const quint64 h = textHash(p, len);
    // The low bits of the hash pick the set, so kSlots / 2 must be a power of two. The tag comes
    // from the high bits, and its lowest bit is forced to 1 so that it can't be 0.
    Set& set = sets_[h & (kSlots / 2 - 1)];
    const quint32 tag = static_cast<quint32>(h >> 32) | 1u;
    // The bytes are taken as Latin-1, one character each, so the caller must pass ASCII: a UTF-8
    // letter of two bytes would come out as two characters.
    const QLatin1StringView bytes(p, static_cast<qsizetype>(len));
    for (unsigned char way = 0; way < 2; ++way) {
        // The tag is a quick filter, and the length and the characters decide, so two texts with
        // the same tag aren't mixed up.
        if (set.tag[way] == tag && set.s[way].size() == static_cast<qsizetype>(len) && set.s[way] == bytes) {
            // The other place becomes the next to be replaced: a hit in 0 sets older to 1.
            set.older = way ^ 1;
            *hit = true;
            return set.s[way];
        }
    }
    // A text is stored at its second miss, not its first, so values that come once don't push out
    // those that repeat. Roma three times in a row is noted, then stored, then found. Another new
    // text of the same set in between overwrites the note, and the count starts again.
    if (set.seen != tag) {
        set.seen = tag;
        return QString(bytes);
    }
    set.seen = 0;
    // Replaces the place used less recently and marks the other as next. Strings already handed
    // out aren't affected, since a QString shares its data by reference count.
    const unsigned char way = set.older;
    set.s[way] = QString(bytes);
    set.tag[way] = tag;
    set.older = way ^ 1;
    return set.s[way];
}

}  // namespace dao::detail
