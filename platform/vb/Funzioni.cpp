/*
 * Provides string, number and comparison functions that follow Visual Basic's rules on top of
 * QString and Variant. Positions count from 1 and are shifted to Qt's 0-based ones at each call,
 * which lets 0 mean "not found". Arguments out of range raise error 5, numbers too large raise 6
 * and comparing objects raises 13. The comparison functions share compareVariant, which hands
 * texts to strComp, and the Windows-1252 conversions share one pair of character helpers.
 */
#include "platform/vb/Funzioni.h"

#include "platform/vb/Errore.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <locale.h>

namespace vb {

namespace {

[[noreturn]] void invalidCall() { throw Errore(err::ChiamataNonValida); }

Qt::CaseSensitivity sensitivity(CompareMode mode) {
    return mode == CompareMode::text ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

// Unicode of the Windows-1252 codes 128 to 159; the five codes Windows leaves
// undefined map to the C1 controls of the same value, as Windows converts them.
constexpr char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Only codes 128 to 159 need the table; the others equal their Unicode value. Code 128 gives
// U+20AC, while 233 gives U+00E9 directly.
QChar charOf1252(unsigned char code) {
    if (code >= 0x80 && code < 0xA0) return QChar(kHigh1252[code - 0x80]);
    return QChar(static_cast<char16_t>(code));
}

// The Windows-1252 code of a character, or -1 when the code page lacks it.
int codeOf1252(QChar c) {
    char16_t u = c.unicode();
    // U+0080 to U+009F are left to the table search, since most of them have no code: U+0080
    // yields -1, while U+0081 is found at index 1 and yields 0x81.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh1252[i] == u) return 0x80 + i;
    return -1;
}

}  // namespace

// ---- Strings ---------------------------------------------------------------

QString mid(const QString& s, int start, int length) {
    // A length of -1 stands for "up to the end"; anything lower is an error. A start past the end
    // is not an error and gives an empty string.
    if (start < 1 || length < -1) invalidCall();
    if (start > s.size()) return QString();
    return length < 0 ? s.mid(start - 1) : s.mid(start - 1, length);
}

QString left(const QString& s, int length) {
    if (length < 0) invalidCall();
    return s.left(length);
}

QString right(const QString& s, int length) {
    if (length < 0) invalidCall();
    return s.right(length);
}

int len(const QString& s) { return static_cast<int>(s.size()); }

int inStr(const QString& s1, const QString& s2, CompareMode mode) { return inStr(1, s1, s2, mode); }

int inStr(int start, const QString& s1, const QString& s2, CompareMode mode) {
    if (start < 1) invalidCall();
    // The order of the tests matters: an empty s1 gives 0 even when s2 is empty too, and only then
    // does an empty s2 count as found at start.
    if (s1.isEmpty() || start > s1.size()) return 0;
    if (s2.isEmpty()) return start;
    // indexOf gives -1 for no match, which the + 1 turns into 0.
    return static_cast<int>(s1.indexOf(s2, start - 1, sensitivity(mode))) + 1;
}

int inStrRev(const QString& s, const QString& find, int start, CompareMode mode) {
    if (start == 0 || start < -1) invalidCall();
    // Here start is the last position a match may end on, and -1 stands for the end of the text.
    if (start == -1) start = static_cast<int>(s.size());
    if (s.isEmpty() || start > s.size()) return 0;
    if (find.isEmpty()) return start;
    // The match must end by start, so it can begin no later than this 0-based index. For "abcabc",
    // "bc" and start 5, from is 3: the match at index 4 is passed over, the one at 1 is found and
    // the result is 2.
    int from = start - static_cast<int>(find.size());
    // Qt would count a negative index from the end of the text, so it is stopped here.
    if (from < 0) return 0;
    return static_cast<int>(s.lastIndexOf(find, from, sensitivity(mode))) + 1;
}

QString replace(const QString& expr, const QString& find, const QString& with, int start, int count,
                CompareMode mode) {
    if (start < 1 || count < -1) invalidCall();
    // The result begins at start and the text before it is dropped: replacing "b" by "x" in
    // "abcabc" from position 3 gives "caxc".
    QString rest = start > expr.size() ? QString() : expr.mid(start - 1);
    if (find.isEmpty() || count == 0) return rest;
    QString out;
    qsizetype pos = 0;
    int done = 0;
    while (count == -1 || done < count) {
        qsizetype at = rest.indexOf(find, pos, sensitivity(mode));
        if (at < 0) break;
        out += QStringView(rest).mid(pos, at - pos);
        out += with;
        // The search resumes after the match in the source text, so inserted text is never
        // searched again and replacing "a" by "aa" ends.
        pos = at + find.size();
        ++done;
    }
    out += QStringView(rest).mid(pos);
    return out;
}

QString lTrim(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' ')) ++i;
    return s.mid(i);
}

QString rTrim(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
    return s.left(n);
}

QString trim(const QString& s) { return lTrim(rTrim(s)); }
QString uCase(const QString& s) {
    // Character by character, so the length is kept ("ß" stays as it is).
    QString out = s;
    for (QChar& c : out) c = c.toUpper();
    return out;
}
QString lCase(const QString& s) {
    QString out = s;
    for (QChar& c : out) c = c.toLower();
    return out;
}

QString space(int n) {
    if (n < 0) invalidCall();
    return QString(n, QLatin1Char(' '));
}

int strComp(const QString& a, const QString& b, CompareMode mode) {
    int c = a.compare(b, sensitivity(mode));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QStringList split(const QString& expr, const QString& delimiter, int limit, CompareMode mode) {
    if (limit < -1) invalidCall();
    // An empty text gives an empty list, not a list with one empty piece.
    if (limit == 0 || expr.isEmpty()) return {};
    if (delimiter.isEmpty()) return {expr};
    QStringList out;
    qsizetype pos = 0;
    // One place is kept for the remainder: "a,b,c" with limit 2 gives "a" and "b,c". With -1 every
    // delimiter splits, and a trailing one leaves an empty last piece.
    while (limit == -1 || out.size() < limit - 1) {
        qsizetype at = expr.indexOf(delimiter, pos, sensitivity(mode));
        if (at < 0) break;
        out << expr.mid(pos, at - pos);
        pos = at + delimiter.size();
    }
    out << expr.mid(pos);
    return out;
}

QString join(const QStringList& pieces, const QString& delimiter) { return pieces.join(delimiter); }

QString chr(int code) {
    if (code < 0 || code > 255) invalidCall();
    return QString(charOf1252(static_cast<unsigned char>(code)));
}

int asc(const QString& s) {
    if (s.isEmpty()) invalidCall();
    int code = codeOf1252(s.at(0));
    // A character the code page lacks gives the code of "?", 63, as in toWindows1252.
    return code < 0 ? '?' : code;
}

QString fromWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) out += charOf1252(static_cast<unsigned char>(b));
    return out;
}

QByteArray toWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        // A pair of surrogates is one character the code page cannot hold.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        int code = codeOf1252(c);
        out += static_cast<char>(code < 0 ? '?' : code);
    }
    return out;
}

// ---- Numbers -----------------------------------------------------------------

double val(const QString& text) {
    // The characters that count, blanks, tabs and line feeds left out.
    std::string t;
    // Blanks are dropped even between digits, so "1 615 abc" reads as 1615. A character outside
    // ASCII becomes \x01, which no later step accepts, so the number ends there.
    t.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) continue;
        // Only ASCII takes part in a number; anything else ends it.
        t += c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x01';
    }
    size_t i = 0;
    if (i < t.size() && t[i] == '&') {
        ++i;
        int base = 0;
        if (i < t.size() && (t[i] == 'H' || t[i] == 'h')) base = 16;
        if (i < t.size() && (t[i] == 'O' || t[i] == 'o')) base = 8;
        if (!base) return 0.0;
        ++i;
        unsigned long long v = 0;
        for (; i < t.size(); ++i) {
            char c = t[i];
            int d = (c >= '0' && c <= '9') ? c - '0'
                    : (base == 16 && c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (base == 16 && c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                           : -1;
            if (d < 0 || d >= base) break;
            v = v * base + d;
            // Testing after each digit keeps v within 32 bits before the next multiplication, so
            // the 64-bit value cannot wrap.
            if (v > 0xFFFFFFFFull) throw Errore(err::Overflow);
        }
        // Up to 16 bits the value is read as a signed 16-bit number, above that as a signed 32-bit
        // one: "&HFFFF" gives -1, "&H10000" gives 65536 and "&HFFFFFFFF" gives -1 again.
        if (v <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(v));
        return static_cast<int32_t>(static_cast<uint32_t>(v));
    }
    std::string num;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) num += t[i++];
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            num += c;
            digits = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else {
            break;
        }
    }
    // A lone sign or point is no number and gives 0, whatever exponent follows.
    if (!digits) return 0.0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        size_t j = i + 1;
        // A "D" exponent is rewritten with "e", the form strtod reads. The exponent is added only
        // if it has digits, so "12E+" gives 12.
        std::string ex = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ex += t[j++];
        bool exDigits = false;
        for (; j < t.size() && t[j] >= '0' && t[j] <= '9'; ++j) {
            ex += t[j];
            exDigits = true;
        }
        if (exDigits) num += ex;
    }
    // Read in the C locale whatever the session's: the decimal point is ".".
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    double v = strtod_l(num.c_str(), nullptr, cLocale);
    // A value beyond the range of a double, such as "1e400", comes back as infinity and becomes
    // error 6.
    if (std::isinf(v)) throw Errore(err::Overflow);
    return v;
}

bool isNumeric(const Variant& v) {
    switch (v.varType()) {
    case VarType::Empty:
        return true;
    case VarType::String:
        return textToNumber(v.toString(), nullptr);
    case VarType::Null:
    case VarType::Date:
    case VarType::Object:
        return false;
    default:
        return v.isNumberKind();
    }
}

double round(double x, int digits) {
    if (digits < 0) invalidCall();
    if (!std::isfinite(x)) return x;
    double scale = std::pow(10.0, digits);
    double v = x * scale;
    // If scaling overflows, the number is returned unrounded instead of as infinity.
    if (!std::isfinite(v)) return x;
    double r = std::round(v);
    // Exact halves go to the even neighbour: 2.5 is halved to 1.25, rounded to 1 and doubled to 2,
    // while 3.5 goes through 1.75 and 2 to 4.
    if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
    return r / scale;
}

// ---- Comparison --------------------------------------------------------------

std::optional<int> compareVariant(const Variant& a, const Variant& b, CompareMode mode) {
    // Null is tested before objects, so Null against an object gives no result instead of error
    // 13.
    if (a.isNull() || b.isNull()) return std::nullopt;
    if (a.isObject() || b.isObject()) throw Errore(err::TipoNonCorrispondente);
    const bool aText = a.isString(), bText = b.isString();
    if (a.isEmpty() && b.isEmpty()) return 0;
    if (aText && bText) return strComp(a.toString(), b.toString(), mode);
    if (aText || bText) {
        const Variant& other = aText ? b : a;
        if (other.isEmpty()) return strComp(a.toText(), b.toText(), mode);
        // Kind decides here, not value: the number 10 is less than the text "9".
        return aText ? 1 : -1;  // a number is less than a text
    }
    double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

bool isEqual(const Variant& a, const Variant& b, CompareMode mode) {
    auto c = compareVariant(a, b, mode);
    // With a Null operand there is no result, so isEqual and isLess both answer false; a false
    // isLess therefore does not imply greater or equal.
    return c && *c == 0;
}

bool isLess(const Variant& a, const Variant& b, CompareMode mode) {
    auto c = compareVariant(a, b, mode);
    return c && *c < 0;
}

}  // namespace vb
