// The engine's functions registered on every connection, its LIKE patterns,
// and the two that keep written dates and Booleans in the stored form.

#include "platform/dao/Functions.h"

#include "platform/dao/Sqlite.h"
#include "platform/dao/Values.h"

#include <QDate>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace dao::detail {

namespace {

// ---- errors raised from inside a function -------------------------------

void fail(sqlite3_context* ctx, long number) {
    // mapSqlite reads this form back with its pattern for "dao:". With nothing after the second
    // colon, as in "dao:3421:", the description is looked up there from the number.
    QByteArray m = QByteArray(kFunctionErrorPrefix) + QByteArray::number(static_cast<qlonglong>(number)) + ':';
    sqlite3_result_error(ctx, m.constData(), m.size());
}

// Same form, with the description after the second colon, so that a text already filled in is not
// lost on its way through SQLite.
void fail(sqlite3_context* ctx, const vb::Errore& e) {
    QByteArray m = QByteArray(kFunctionErrorPrefix) + QByteArray::number(static_cast<qlonglong>(e.number())) + ':' +
                   e.description().toUtf8();
    // SQLite makes its own copy of an error text, so the local array may go at the end of the
    // function.
    sqlite3_result_error(ctx, m.constData(), m.size());
}

template <class F>
void guarded(sqlite3_context* ctx, F f) {
    // SQLite calls these functions from C code, which an exception must not cross. A vb::Errore
    // becomes the result of the call, and the statement fails with it. A return inside f leaves
    // only the lambda.
    try {
        f();
    } catch (const vb::Errore& e) {
        fail(ctx, e);
    }
}

bool isNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

QString textArg(sqlite3_value* v) {
    // The text is asked for before the length: this call may convert the value to UTF-8, and
    // sqlite3_value_bytes then gives the size of the converted text.
    const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* ctx, const QString& s) {
    QByteArray u = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes now, since u is destroyed on return.
    sqlite3_result_text(ctx, u.constData(), u.size(), SQLITE_TRANSIENT);
}

// The conversion may throw, so this is to be called inside guarded, as fnMid, fnLeft and fnRight
// do.
long longArg(sqlite3_value* v) { return readValue(v, Kind::Unknown).toLong(); }

// ---- text functions -----------------------------------------------------

void fnUCase(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (isNull(a[0])) return sqlite3_result_null(ctx);
    // Qt's conversion knows accented letters, so "è" becomes "È"; SQLite's own upper changes only
    // ASCII letters.
    resultText(ctx, textArg(a[0]).toUpper());
}

void fnLCase(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (isNull(a[0])) return sqlite3_result_null(ctx);
    resultText(ctx, textArg(a[0]).toLower());
}

void fnMid(sqlite3_context* ctx, int argc, sqlite3_value** a) {
    guarded(ctx, [&] {
        if (isNull(a[0])) return sqlite3_result_null(ctx);
        long start = longArg(a[1]);
        // -1 stands for "up to the end" when there is no third argument. A third argument that is
        // Null gives -1 as well, but the test below then refuses it, because argc is 3.
        long len = argc > 2 && !isNull(a[2]) ? longArg(a[2]) : -1;
        if (start < 1 || (argc > 2 && len < 0)) return fail(ctx, vb::err::ChiamataNonValida);
        // Positions count from 1 in the query and from 0 in QString: mid("Bologna", 3, 2) takes
        // two characters from index 2, "lo". A start past the end gives an empty string, not an
        // error.
        resultText(ctx, textArg(a[0]).mid(start - 1, len));
    });
}

void fnLeft(sqlite3_context* ctx, int, sqlite3_value** a) {
    guarded(ctx, [&] {
        if (isNull(a[0])) return sqlite3_result_null(ctx);
        long n = longArg(a[1]);
        if (n < 0) return fail(ctx, vb::err::ChiamataNonValida);
        // A count greater than the length gives the whole text; only a negative one is an error.
        // fnRight keeps the same rule.
        resultText(ctx, textArg(a[0]).left(n));
    });
}

void fnRight(sqlite3_context* ctx, int, sqlite3_value** a) {
    guarded(ctx, [&] {
        if (isNull(a[0])) return sqlite3_result_null(ctx);
        long n = longArg(a[1]);
        if (n < 0) return fail(ctx, vb::err::ChiamataNonValida);
        resultText(ctx, textArg(a[0]).right(n));
    });
}

void fnLen(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (isNull(a[0])) return sqlite3_result_null(ctx);
    // UTF-16 length, counted on the UTF-8 text.
    const unsigned char* p = sqlite3_value_text(a[0]);
    int n = sqlite3_value_bytes(a[0]);
    sqlite3_int64 len = 0;
    for (int i = 0; i < n; ++i) {
        unsigned char c = p[i];
        // Continuation bytes (10xxxxxx) add nothing, and a lead byte from F0 up adds 2, for the
        // surrogate pair QString would use. "è" followed by an emoji is six bytes and counts 1 + 2
        // = 3. The result thus agrees with the positions used by mid, dao_left and dao_right,
        // without building a QString.
        if ((c & 0xC0) != 0x80) len += (c >= 0xF0) ? 2 : 1;
    }
    sqlite3_result_int64(ctx, len);
}

// ---- dates --------------------------------------------------------------

QDate dateArg(sqlite3_value* v) { return readValue(v, Kind::Date).toQDate(); }

// The argument is read as a date whatever its storage, and a value that cannot be converted
// reaches guarded as an exception. Month and day work in the same way.
void fnYear(sqlite3_context* ctx, int, sqlite3_value** a) {
    guarded(ctx, [&] {
        if (isNull(a[0])) return sqlite3_result_null(ctx);
        sqlite3_result_int(ctx, dateArg(a[0]).year());
    });
}

void fnMonth(sqlite3_context* ctx, int, sqlite3_value** a) {
    guarded(ctx, [&] {
        if (isNull(a[0])) return sqlite3_result_null(ctx);
        sqlite3_result_int(ctx, dateArg(a[0]).month());
    });
}

void fnDay(sqlite3_context* ctx, int, sqlite3_value** a) {
    guarded(ctx, [&] {
        if (isNull(a[0])) return sqlite3_result_null(ctx);
        sqlite3_result_int(ctx, dateArg(a[0]).day());
    });
}

// ---- conversions --------------------------------------------------------

void fnCLng(sqlite3_context* ctx, int, sqlite3_value** a) {
    guarded(ctx, [&] {
        // The conversions refuse Null with an error, while the text and date functions above pass
        // it on as Null.
        if (isNull(a[0])) return fail(ctx, vb::err::UsoNonValidoDiNull);
        sqlite3_result_int64(ctx, readValue(a[0], Kind::Unknown).toLong());
    });
}

void fnCInt(sqlite3_context* ctx, int, sqlite3_value** a) {
    guarded(ctx, [&] {
        if (isNull(a[0])) return fail(ctx, vb::err::UsoNonValidoDiNull);
        sqlite3_result_int(ctx, readValue(a[0], Kind::Unknown).toInteger());
    });
}

void fnCStr(sqlite3_context* ctx, int, sqlite3_value** a) {
    guarded(ctx, [&] {
        if (isNull(a[0])) return fail(ctx, vb::err::UsoNonValidoDiNull);
        resultText(ctx, readValue(a[0], Kind::Unknown).toString());
    });
}

void fnVal(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (isNull(a[0])) return fail(ctx, vb::err::UsoNonValidoDiNull);
    // Needs no guarded: valOf gives 0 for a text without a number instead of throwing.
    sqlite3_result_double(ctx, valOf(textArg(a[0])));
}

// ---- choices ------------------------------------------------------------

bool truthy(sqlite3_value* v) {
    // Null counts as false, so iif(Null, a, b) gives b. Text goes through toBool, which may throw;
    // that is why fnIIf runs inside guarded.
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return false;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return sqlite3_value_double(v) != 0.0;
    default: return readValue(v, Kind::Text).toBool();
    }
}

void fnIIf(sqlite3_context* ctx, int, sqlite3_value** a) {
    // SQLite has computed both alternatives before the call, so an error in the one not chosen
    // still makes the statement fail. The chosen value keeps its type.
    guarded(ctx, [&] { sqlite3_result_value(ctx, truthy(a[0]) ? a[1] : a[2]); });
}

void fnNz(sqlite3_context* ctx, int argc, sqlite3_value** a) {
    // A value that is not Null comes back with its own type. For Null the result is the second
    // argument, which may be Null itself, or an empty string when there is none.
    if (!isNull(a[0])) return sqlite3_result_value(ctx, a[0]);
    if (argc > 1) return sqlite3_result_value(ctx, a[1]);
    sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

void fnFormat(sqlite3_context* ctx, int argc, sqlite3_value** a) {
    guarded(ctx, [&] {
        if (isNull(a[0])) return sqlite3_result_null(ctx);
        vb::Variant v = readValue(a[0], Kind::Unknown);
        // A missing format and a Null one are treated alike: both leave fmt empty, and formatValue
        // then returns the plain text of the value.
        QString fmt = argc > 1 && !isNull(a[1]) ? textArg(a[1]) : QString();
        resultText(ctx, formatValue(v, fmt));
    });
}

// ---- LIKE ---------------------------------------------------------------

struct LikeElem {
    // One element of a compiled pattern. Each type except Star takes exactly one character of the
    // text; Star takes any number, none included.
    enum Type { Literal, One, Digit, Set, Star } type = Literal;
    // Used by Literal only, and already in lower case, since the pattern is folded before it is
    // compiled.
    char32_t ch = 0;
    bool negated = false;
    // Used by Set only. Both ends are included, and a single character is stored as a range from
    // itself to itself.
    std::vector<std::pair<char32_t, char32_t>> ranges;
};
using LikePattern = std::vector<LikeElem>;

// Gives one code point for one code point, so "?" still means one character after folding. Pattern
// and text both pass through here, which is what makes LIKE ignore case.
char32_t fold(char32_t c) {
    if (c < 128) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return QChar::toLower(c);
}

// UTF-8 to folded code points.
void decode(const unsigned char* p, int n, std::vector<char32_t>& out) {
    // The vector is reused from row to row: clear keeps its memory, and n is enough room because a
    // text has no more code points than bytes.
    out.clear();
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n;) {
        unsigned char c = p[i];
        char32_t cp;
        int len;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < n) {
            // "È" is C3 88: 3 shifted by 6 bits is C0, plus 8 gives C8, which fold turns into E8,
            // "è".
            cp = ((c & 0x1F) << 6) | (p[i + 1] & 0x3F);
            len = 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < n) {
            cp = ((c & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F);
            len = 3;
        } else if (i + 3 < n) {
            cp = ((c & 0x07) << 18) | ((p[i + 1] & 0x3F) << 12) | ((p[i + 2] & 0x3F) << 6) | (p[i + 3] & 0x3F);
            len = 4;
        } else {
            // Too few bytes are left for a longer sequence, so this byte is taken alone and
            // nothing past n is read.
            cp = c;
            len = 1;
        }
        out.push_back(fold(cp));
        i += len;
    }
}

// Expects a pattern already folded by decode. "A*[!0-9]" arrives as "a*[!0-9]" and gives a literal
// a, a star and a negated set with the range 0 to 9.
LikePattern compile(const std::vector<char32_t>& p) {
    LikePattern out;
    for (size_t i = 0; i < p.size(); ++i) {
        char32_t c = p[i];
        LikeElem e;
        e.type = LikeElem::Literal;
        if (c == '*') {
            // A run of stars means the same as one, and keeping one spares likeMatch useless
            // steps.
            if (!out.empty() && out.back().type == LikeElem::Star) continue;
            e.type = LikeElem::Star;
        } else if (c == '?') {
            e.type = LikeElem::One;
        } else if (c == '#') {
            e.type = LikeElem::Digit;
        } else if (c == '[') {
            size_t j = i + 1;
            size_t close = j;
            // "[]...]" is not a thing here: the first ] closes the set.
            while (close < p.size() && p[close] != ']') ++close;
            if (close >= p.size()) {
                e.ch = c;  // an unclosed [ is a plain character
            } else {
                e.type = LikeElem::Set;
                // The mark negates only right after the bracket; elsewhere in the set it is a
                // plain character. "[!]" is left with no ranges and matches any character, while
                // "[]" matches none.
                if (j < close && p[j] == '!') {
                    e.negated = true;
                    ++j;
                }
                for (; j < close; ++j) {
                    // A range needs a character on both sides of the hyphen before the closing
                    // bracket. "[a-c]" gives one range, but in "[a-]" the test fails, and a and
                    // the hyphen are stored one by one.
                    if (j + 2 < close && p[j + 1] == '-') {
                        e.ranges.push_back({p[j], p[j + 2]});
                        j += 2;
                    } else {
                        e.ranges.push_back({p[j], p[j]});
                    }
                }
                // The loop's own increment then steps past the closing bracket.
                i = close;
            }
        } else {
            e.ch = c;
        }
        out.push_back(std::move(e));
    }
    return out;
}

bool matchOne(const LikeElem& e, char32_t c) {
    switch (e.type) {
    case LikeElem::Literal: return e.ch == c;
    case LikeElem::One: return true;
    case LikeElem::Digit: return c >= '0' && c <= '9';
    case LikeElem::Set: {
        bool in = false;
        for (auto& r : e.ranges)
            if (c >= r.first && c <= r.second) {
                in = true;
                break;
            }
        return in != e.negated;
    }
    case LikeElem::Star: return false;
    }
    return false;
}

// On a mismatch it goes back to the last star only, and lets it take one more character; earlier
// stars need no second try. With "*ab" on "aab", the star first takes nothing, a matches, and b
// fails on the second a. The star then takes the first a, and "ab" matches the rest. No recursion
// is needed, so a long text does not burden the stack.
bool likeMatch(const LikePattern& p, const std::vector<char32_t>& t) {
    size_t i = 0, j = 0;
    long star = -1;
    size_t starJ = 0;
    while (j < t.size()) {
        if (i < p.size() && p[i].type == LikeElem::Star) {
            // The star starts by taking nothing. Its place in the pattern and in the text are
            // noted for the retries below.
            star = static_cast<long>(i++);
            starJ = j;
        } else if (i < p.size() && matchOne(p[i], t[j])) {
            ++i;
            ++j;
        } else if (star >= 0) {
            i = static_cast<size_t>(star) + 1;
            j = ++starJ;
        } else {
            return false;
        }
    }
    while (i < p.size() && p[i].type == LikeElem::Star) ++i;
    // The text is finished. Trailing stars may match nothing, so "a*" accepts "a", but any other
    // element left over means no match.
    return i == p.size();
}

// Given to SQLite with the pattern, and called by it when the pattern is dropped.
void deletePattern(void* p) { delete static_cast<LikePattern*>(p); }

void fnLike(sqlite3_context* ctx, int, sqlite3_value** a) {
    // like(pattern, text), as SQLite calls it for "text LIKE pattern".
    if (isNull(a[0]) || isNull(a[1])) return sqlite3_result_null(ctx);
    // SQLite can keep the compiled pattern from one row to the next when it is a constant, so the
    // compilation is done once and not for each row.
    auto* pat = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
    // Holds the pattern first and the text afterwards. This works because compile copies what it
    // needs before the second decode overwrites the buffer.
    thread_local std::vector<char32_t> buf;
    if (!pat) {
        decode(sqlite3_value_text(a[0]), sqlite3_value_bytes(a[0]), buf);
        pat = new LikePattern(compile(buf));
        // From here on the pattern belongs to SQLite, which may delete it during this very call.
        // The pointer is therefore asked for again and the old one is not used.
        sqlite3_set_auxdata(ctx, 0, pat, deletePattern);
        pat = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
        if (!pat) {
            // SQLite dropped it at once (not a constant): compile for this row only.
            LikePattern once = compile(buf);
            decode(sqlite3_value_text(a[1]), sqlite3_value_bytes(a[1]), buf);
            return sqlite3_result_int(ctx, likeMatch(once, buf) ? 1 : 0);
        }
    }
    decode(sqlite3_value_text(a[1]), sqlite3_value_bytes(a[1]), buf);
    sqlite3_result_int(ctx, likeMatch(*pat, buf) ? 1 : 0);
}

// ---- triggers -----------------------------------------------------------

// The stored form of a date written as text ("15/06/2024") or as a serial.
void fnToDate(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (isNull(a[0])) return sqlite3_result_null(ctx);
    try {
        double serial;
        if (sqlite3_value_type(a[0]) == SQLITE_TEXT) {
            const char* p = reinterpret_cast<const char*>(sqlite3_value_text(a[0]));
            // Text already in the stored form is returned as it came, so applying the function
            // twice changes nothing.
            if (serialFromIso(p, sqlite3_value_bytes(a[0]), &serial)) return sqlite3_result_value(ctx, a[0]);
            serial = vb::Variant(textArg(a[0])).toDateSerial();
        } else if (sqlite3_value_type(a[0]) == SQLITE_BLOB) {
            return fail(ctx, 3421);
        } else {
            serial = vb::Variant::date(sqlite3_value_double(a[0])).toDateSerial();
        }
        QByteArray iso = isoFromSerial(serial);
        sqlite3_result_text(ctx, iso.constData(), iso.size(), SQLITE_TRANSIENT);
    } catch (const vb::Errore&) {
        // Whatever number the conversion gave, the caller gets 3421, jet::ConversioneTipo, with
        // the text taken from the table in Errors.cpp.
        fail(ctx, 3421);
    }
}

// The stored form of a Boolean: -1 for anything true, 0, or Null.
void fnToBool(sqlite3_context* ctx, int, sqlite3_value** a) {
    switch (sqlite3_value_type(a[0])) {
    case SQLITE_NULL: return sqlite3_result_null(ctx);
    case SQLITE_INTEGER:
    // Any number other than zero becomes -1: 1, 2.5 and -1 are all stored alike, so that a
    // comparison with -1 finds them.
    case SQLITE_FLOAT: return sqlite3_result_int(ctx, sqlite3_value_double(a[0]) != 0.0 ? -1 : 0);
    default:
        try {
            sqlite3_result_int(ctx, vb::Variant(textArg(a[0])).toBool() ? -1 : 0);
        } catch (const vb::Errore&) {
            fail(ctx, 3421);
        }
    }
}

// One row for each name and number of arguments. SQLite refuses a call with another number, so a
// function may read its arguments up to that number without checking.
struct Fn {
    const char* name;
    int args;
    void (*f)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic;
};

// A name with two rows, such as mid, shares one function, which looks at argc. The left and right
// functions are called in SQL as dao_left and dao_right. The "like" row replaces SQLite's own, so
// the LIKE operator takes *, ?, # and [ ] in place of % and _.
const Fn kFunctions[] = {
    {"ucase", 1, fnUCase, true},   {"lcase", 1, fnLCase, true},   {"mid", 2, fnMid, true},
    {"mid", 3, fnMid, true},       {"dao_left", 2, fnLeft, true}, {"dao_right", 2, fnRight, true},
    {"len", 1, fnLen, true},       {"year", 1, fnYear, true},     {"month", 1, fnMonth, true},
    {"day", 1, fnDay, true},       {"clng", 1, fnCLng, true},     {"cint", 1, fnCInt, true},
    {"cstr", 1, fnCStr, true},     {"val", 1, fnVal, true},       {"iif", 3, fnIIf, true},
    {"nz", 1, fnNz, true},         {"nz", 2, fnNz, true},         {"format", 1, fnFormat, true},
    {"format", 2, fnFormat, true}, {"like", 2, fnLike, true},
    {"dao_todate", 1, fnToDate, true}, {"dao_tobool", 1, fnToBool, true},
};

}  // namespace

// Functions belong to a connection in SQLite, so this has to run on each one before its statements
// use them. The null pointers for step and final make them scalar functions.
void registerFunctions(sqlite3* db) {
    for (const Fn& f : kFunctions)
        sqlite3_create_function_v2(db, f.name, f.args, SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0),
                                   nullptr, f.f, nullptr, nullptr, nullptr);
}

double valOf(const QString& text) {
    // Blanks, tabs and line feeds are skipped anywhere; the number stops at
    // the first character that cannot continue it; "." is the decimal point.
    QString t;
    t.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            t += c;
    // With a letter other than H or O after the ampersand, base stays 0 and the decimal reading
    // below finds no digit, so the result is 0.
    if (t.size() >= 2 && t.at(0) == QLatin1Char('&')) {
        QChar k = t.at(1).toUpper();
        int base = k == QLatin1Char('H') ? 16 : (k == QLatin1Char('O') ? 8 : 0);
        if (base) {
            int i = 2;
            qulonglong v = 0;
            int n = 0;
            for (; i < t.size(); ++i) {
                int d = t.at(i).isDigit() ? t.at(i).digitValue()
                                          : (base == 16 && QStringLiteral("abcdef").contains(t.at(i).toLower())
                                                 ? t.at(i).toLower().unicode() - 'a' + 10
                                                 : -1);
                // Stops at the first character outside the base: "&O178" reads 17 and gives 15.
                if (d < 0 || d >= base) break;
                v = v * base + static_cast<qulonglong>(d);
                ++n;
            }
            if (n == 0) return 0.0;
            // Up to four hexadecimal digits are read as a signed 16-bit number, and leading zeros
            // count as digits: &HFFFF is -1, but &H0FFFF is 65535.
            if (base == 16 && n <= 4) return static_cast<int16_t>(v);
            // Longer ones, and octal numbers of any length, keep their low 32 bits with sign:
            // &HFFFFFFFF is -1.
            return static_cast<int32_t>(static_cast<uint32_t>(v));
        }
    }
    QString num;
    int i = 0;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) num += t.at(i++);
    bool dot = false, any = false;
    for (; i < t.size(); ++i) {
        QChar c = t.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            num += c;
            any = true;
        } else if (c == QLatin1Char('.') && !dot) {
            num += c;
            dot = true;
        } else {
            break;
        }
    }
    if (!any) return 0.0;
    if (i < t.size() && (t.at(i).toUpper() == QLatin1Char('E') || t.at(i).toUpper() == QLatin1Char('D'))) {
        QString ex = QStringLiteral("e");
        int j = i + 1;
        if (j < t.size() && (t.at(j) == QLatin1Char('+') || t.at(j) == QLatin1Char('-'))) ex += t.at(j++);
        bool exDigits = false;
        for (; j < t.size() && t.at(j).isDigit(); ++j) {
            ex += t.at(j);
            exDigits = true;
        }
        // A mark without digits is left out, so "12e" and "12E+" give 12.
        if (exDigits) num += ex;
    }
    return num.toDouble();
}

namespace {

// Minutes are written with n, because m is the month. Any of these letters is enough, even inside
// a word of plain text, so callers combine this test with others.
bool hasDateTokens(const QString& f) {
    for (QChar c : f) {
        QChar u = c.toLower();
        if (u == QLatin1Char('d') || u == QLatin1Char('m') || u == QLatin1Char('y') || u == QLatin1Char('h') ||
            u == QLatin1Char('n') || u == QLatin1Char('s'))
            return true;
    }
    return false;
}

QString formatDate(double serial, const QString& f) {
    QDateTime dt = vb::serialToDateTime(serial);
    QDate d = dt.date();
    QTime t = dt.time();
    QString out;
    for (int i = 0; i < f.size();) {
        QChar c = f.at(i).toLower();
        // The length of a run of the same letter chooses the form. For 5 March 2024, "d/m/yy"
        // gives 5/3/24 and "dd/mm/yyyy" gives 05/03/2024. Characters that are no token are copied
        // as they are.
        int run = 1;
        while (i + run < f.size() && f.at(i + run).toLower() == c) ++run;
        auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
        if (c == QLatin1Char('d')) out += run >= 2 ? two(d.day()) : QString::number(d.day());
        else if (c == QLatin1Char('m')) out += run >= 2 ? two(d.month()) : QString::number(d.month());
        else if (c == QLatin1Char('y')) out += run >= 3 ? QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')) : two(d.year() % 100);
        else if (c == QLatin1Char('h')) out += run >= 2 ? two(t.hour()) : QString::number(t.hour());
        else if (c == QLatin1Char('n')) out += run >= 2 ? two(t.minute()) : QString::number(t.minute());
        else if (c == QLatin1Char('s')) out += run >= 2 ? two(t.second()) : QString::number(t.second());
        else out += QString(run, f.at(i));
        i += run;
    }
    return out;
}

// The format is written with "," for thousands and "." for decimals, and the result uses the
// Italian signs the other way round: 1234.5 with "#,##0.00" gives "1.234,50". The value is rounded
// first, then the integer part is laid into its placeholders, grouped, and joined to the decimals
// and the sign.
QString formatNumber(double v, const QString& f) {
    int dot = f.indexOf(QLatin1Char('.'));
    QString intFmt = dot >= 0 ? f.left(dot) : f;
    QString fracFmt = dot >= 0 ? f.mid(dot + 1) : QString();
    bool thousands = intFmt.contains(QLatin1Char(','));
    intFmt.remove(QLatin1Char(','));
    int decimals = 0, minDecimals = 0;
    for (QChar c : fracFmt) {
        if (c == QLatin1Char('0')) {
            ++decimals;
            // Decimals up to the last 0 are always shown, and those after it only if they are not
            // zero. "0.0#" rounds to two decimals and shows at least one.
            minDecimals = decimals;
        } else if (c == QLatin1Char('#')) {
            ++decimals;
        }
    }
    bool neg = v < 0;
    // The sign is put aside so that halves round away from zero on both sides: -2.5 with "0"
    // becomes 3 and then "-3".
    double a = std::fabs(v);
    double scale = std::pow(10.0, decimals);
    double r = std::floor(a * scale + 0.5) / scale;  // half away from zero
    // Written as in the C locale, whatever the session's: the point is ".".
    char buf[400];
    const auto written = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, decimals);
    QString s = written.ec == std::errc() ? QString::fromLatin1(buf, written.ptr - buf) : QString::number(r, 'f', decimals);
    QString ip = s.section(QLatin1Char('.'), 0, 0);
    QString fp = decimals ? s.section(QLatin1Char('.'), 1, 1) : QString();
    while (fp.size() > minDecimals && fp.endsWith(QLatin1Char('0'))) fp.chop(1);
    // A zero integer part is left to the placeholders: 0.5 gives "0,5" with "0.0" but ",5" with
    // "#.0".
    if (ip == QLatin1String("0")) ip.clear();
    // Integer part: digits fill the placeholders from the right.
    QString out;
    int di = static_cast<int>(ip.size()) - 1;
    int placeholders = 0;
    for (QChar c : intFmt)
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) ++placeholders;
    int leftmost = -1;
    for (int i = 0; i < intFmt.size(); ++i)
        if (intFmt.at(i) == QLatin1Char('0') || intFmt.at(i) == QLatin1Char('#')) {
            leftmost = i;
            break;
        }
    for (int i = static_cast<int>(intFmt.size()) - 1; i >= 0; --i) {
        QChar c = intFmt.at(i);
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            QString digit = di >= 0 ? QString(ip.at(di--)) : (c == QLatin1Char('0') ? QStringLiteral("0") : QString());
            // The first placeholder takes all the digits still left, so a short format does not
            // cut a number: 1234 with "0" is still "1234". Other characters keep their place, and
            // "00-00" gives "12-34".
            if (i == leftmost && di >= 0) {
                digit = ip.left(di + 1) + digit;
                di = -1;
            }
            out.prepend(digit);
        } else {
            out.prepend(c);
        }
    }
    // Without placeholders no digit has been written yet, so the integer part goes in front: 12.3
    // with ".00" gives "12,30".
    if (placeholders == 0) out = ip + out;
    if (thousands) {
        QString digitsOnly = out;
        QString grouped;
        int count = 0;
        for (int i = static_cast<int>(digitsOnly.size()) - 1; i >= 0; --i) {
            grouped.prepend(digitsOnly.at(i));
            // Counts digits from the right, and wants another digit on the left before it adds a
            // point, so 123 does not become ".123".
            if (digitsOnly.at(i).isDigit() && ++count % 3 == 0 && i > 0 && digitsOnly.at(i - 1).isDigit())
                grouped.prepend(QLatin1Char('.'));
        }
        out = grouped;
    }
    if (!fp.isEmpty()) out += QLatin1Char(',') + fp;
    else if (dot >= 0 && minDecimals > 0) out += QLatin1Char(',');
    // A value that rounds to zero loses its sign: -0.001 with "0.00" gives "0,00".
    if (neg && (r != 0.0)) out.prepend(QLatin1Char('-'));
    return out;
}

}  // namespace

QString formatValue(const vb::Variant& v, const QString& fmt) {
    if (v.isNull()) return QString();
    QString f = fmt;
    if (f.isEmpty()) return v.toString();
    // Becomes an ordinary date format and goes on through the tests below, while "General Date"
    // returns at once.
    if (f.compare(QLatin1String("Short Date"), Qt::CaseInsensitive) == 0) f = QStringLiteral("dd/mm/yyyy");
    else if (f.compare(QLatin1String("General Date"), Qt::CaseInsensitive) == 0)
        return v.isDate() || v.isString() ? vb::Variant::date(v.toDateSerial()).toString() : v.toString();
    if (v.isDate() && hasDateTokens(f)) return formatDate(v.toDateSerial(), f);
    if (v.isString()) {
        double d;
        // Text that reads as a number is formatted as one, even if the format has date letters.
        // Other text is tried as a date when the format asks for one; if that fails, it comes back
        // unchanged rather than as an error.
        if (!vb::textToNumber(v.toString(), &d)) {
            if (hasDateTokens(f)) {
                try {
                    return formatDate(v.toDateSerial(), f);
                } catch (const vb::Errore&) {
                }
            }
            return v.toString();
        }
        return formatNumber(d, f);
    }
    // A plain number is taken as a date serial only if the format has date letters and no digit
    // placeholder. With "0 mm", 5 therefore gives "5 mm" and not a month.
    if (v.isNumberKind() && hasDateTokens(f) && !f.contains(QLatin1Char('0')) && !f.contains(QLatin1Char('#')))
        return formatDate(v.toDouble(), f);
    return formatNumber(v.toDouble(), f);
}

}  // namespace dao::detail
