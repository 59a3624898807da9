#include "platform/vb/Variant.h"

#include "platform/vb/Errore.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vb {

namespace {

// Serial day 0: 01/01/1900 is serial 2 and 29/12/1899 is -1.
const QDate kEpoch(1899, 12, 30);

// These three never return, so a switch case can end in one of them without a break or a return
// value.
[[noreturn]] void mismatch() { throw Errore(err::TipoNonCorrispondente); }
[[noreturn]] void overflow() { throw Errore(err::Overflow); }
[[noreturn]] void nullUse() { throw Errore(err::UsoNonValidoDiNull); }

// Round half to even, as the language's whole-number conversions do.
double roundEven(double v) {
    // std::round takes halves away from zero, so a half is redone on v / 2 and doubled, which
    // gives an even number. For 2.5, 2 * round(1.25) = 2; for 3.5, 2 * round(1.75) = 4.
    double r = std::round(v);
    if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
    return r;
}

// The range is checked after rounding: with a top of 32767, 32767.4 passes and 32767.5 becomes
// 32768 and raises 6. NaN is tested first because its comparisons with lo and hi are both false.
int64_t toWhole(double v, double lo, double hi) {
    if (std::isnan(v)) overflow();
    double r = roundEven(v);
    if (r < lo || r > hi) overflow();
    return static_cast<int64_t>(r);
}

QString formatDouble(double v, int precision) {
    // Also keeps a negative zero from being written with a sign.
    if (v == 0.0) return QStringLiteral("0");
    // As printf's "%G" in the C locale, whatever the session's locale.
    char buf[64];
    // With 15 digits, 0.1 gives "0.1" and 1e20 gives "1e+20": the general format turns to an
    // exponent below -4 or from the precision upwards.
    const auto written = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
    QString s = QString::fromLatin1(buf, written.ptr - buf).toUpper();
    // The language writes the exponent with at least two digits ("1E+20", "1E-05").
    int e = s.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        QString mant = s.left(e);
        QString ex = s.mid(e + 1);
        QChar sign = ex.at(0);
        QString digits = ex.mid(1);
        while (digits.size() > 2 && digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
        if (digits.size() < 2) digits.prepend(QLatin1Char('0'));
        s = mant + QLatin1Char('E') + sign + digits;
    }
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString formatCurrency(int64_t scaled) {
    bool neg = scaled < 0;
    // Adding 1 before the negation keeps the lowest int64_t from overflowing; the 1 is given back
    // in unsigned arithmetic.
    uint64_t a = neg ? static_cast<uint64_t>(-(scaled + 1)) + 1 : static_cast<uint64_t>(scaled);
    uint64_t whole = a / 10000, frac = a % 10000;
    QString s = QString::number(whole);
    if (frac) {
        // The padding to four places must come before zeros are cut from the right: a scaled 500
        // is "0500" and gives "0,05", where a bare "500" would give "0,5".
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0'))) f.chop(1);
        s += QLatin1Char(',') + f;
    }
    return neg ? QLatin1Char('-') + s : s;
}

// Hours and minutes are required, seconds optional: "10:30" gives (10 * 3600 + 30 * 60) / 86400 =
// 0.4375. frac is written only on success.
bool parseTime(const QString& t, double& frac) {
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})[:.](\\d{1,2})(?:[:.](\\d{1,2}))?$"));
    auto m = re.match(t);
    if (!m.hasMatch()) return false;
    int h = m.captured(1).toInt(), mi = m.captured(2).toInt(), s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    if (h > 23 || mi > 59 || s > 59) return false;
    frac = (h * 3600 + mi * 60 + s) / 86400.0;
    return true;
}

// A date text as the language reads it with the Italian settings.
bool parseDateText(const QString& text, double& serial) {
    QString t = text.trimmed();
    if (t.isEmpty()) return false;
    static const QRegularExpression dmy(
        QStringLiteral("^(\\d{1,2})[/\\-.](\\d{1,2})[/\\-.](\\d{1,4})(?:\\s+(\\S+))?$"));
    static const QRegularExpression ymd(QStringLiteral("^(\\d{4})[/\\-.](\\d{1,2})[/\\-.](\\d{1,2})(?:[\\sT]+(\\S+))?$"));
    double frac = 0.0;
    auto m = ymd.match(t);
    int y, mo, d;
    QString time;
    if (m.hasMatch()) {
        y = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        d = m.captured(3).toInt();
        time = m.captured(4);
    } else {
        // Day-first dates are tried before times, so "10.12.15" is 10 December 2015, while "10.30"
        // has too few parts for a date and is read as a time.
        m = dmy.match(t);
        if (!m.hasMatch()) {
            // A time alone is a date of the serial day 0.
            if (parseTime(t, frac)) {
                serial = frac;
                return true;
            }
            return false;
        }
        d = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        QString ys = m.captured(3);
        y = ys.toInt();
        // "29" becomes 2029 and "30" becomes 1930. The test is on the digits typed, so "099" stays
        // 99 and is refused below.
        if (ys.size() <= 2) y += (y < 30) ? 2000 : 1900;
        time = m.captured(4);
    }
    if (!QDate::isValid(y, mo, d) || y < 100) return false;
    // A bad time refuses the whole text; the date is not kept without it.
    if (!time.isEmpty() && !parseTime(time, frac)) return false;
    double days = static_cast<double>(kEpoch.daysTo(QDate(y, mo, d)));
    // Before the epoch the time stays a positive fraction of a negative day.
    serial = days < 0 ? days - frac : days + frac;
    return true;
}

}  // namespace

// A number typed with the Italian settings: blanks around it, a sign, digits
// with full stops as thousands separators, a comma as the decimal point, an
// exponent; also &H and &O whole numbers. False when the text is no number.
bool textToNumber(const QString& text, double* out) {
    QString t = text.trimmed();
    if (t.isEmpty()) return false;
    if (t.size() > 2 && t.at(0) == QLatin1Char('&')) {
        QChar k = t.at(1).toUpper();
        int base = k == QLatin1Char('H') ? 16 : (k == QLatin1Char('O') ? 8 : 0);
        if (!base) return false;
        bool ok = false;
        qulonglong v = t.mid(2).toULongLong(&ok, base);
        if (!ok) return false;
        // Up to four hex digits form an Integer, up to eight a Long (two's complement).
        int digits = t.size() - 2;
        double r;
        // The number of hex digits decides the sign: "&HFFFF" gives -1, "&H0FFFF" has five digits
        // and gives 65535. Octal goes by value, so "&O177777" is -1.
        if ((base == 16 && digits <= 4) || (base == 8 && v <= 0177777)) r = static_cast<int16_t>(v);
        else r = static_cast<int32_t>(static_cast<uint32_t>(v));
        if (out) *out = r;
        return true;
    }
    int i = 0;
    QString norm;
    if (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')) norm += t.at(i++);
    bool digits = false, comma = false;
    for (; i < t.size(); ++i) {
        QChar c = t.at(i);
        if (c.isDigit()) {
            norm += c;
            digits = true;
        } else if (c == QLatin1Char('.') && !comma && digits) {
            // Group sizes are not checked: "1.234" gives 1234 and "1.5" gives 15. A full stop
            // before the first digit or after the comma ends the scan, and the text is refused.
            continue;  // thousands separator
        } else if (c == QLatin1Char(',') && !comma) {
            norm += QLatin1Char('.');
            comma = true;
        } else {
            break;
        }
    }
    if (!digits) return false;
    if (i < t.size()) {
        QChar c = t.at(i).toUpper();
        // Whatever stopped the scan must start an exponent, with D read as E: "1,5D2" becomes
        // "1.5e2", that is 150.
        if (c != QLatin1Char('E') && c != QLatin1Char('D')) return false;
        ++i;
        QString ex;
        if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) ex += t.at(i++);
        bool exDigits = false;
        for (; i < t.size() && t.at(i).isDigit(); ++i) {
            ex += t.at(i);
            exDigits = true;
        }
        if (!exDigits || i < t.size()) return false;
        norm += QLatin1Char('e') + ex;
    }
    bool ok = false;
    double v = norm.toDouble(&ok);
    if (!ok || std::isinf(v)) return false;
    // out may be null when the caller only asks whether the text is a number.
    if (out) *out = v;
    return true;
}

bool textToDateSerial(const QString& text, double* serial) {
    // Parsing into a local leaves the caller's value untouched on failure.
    double s = 0.0;
    if (!parseDateText(text, s)) return false;
    if (serial) *serial = s;
    return true;
}

Currency Currency::fromDouble(double v) {
    double s = roundEven(v * 10000.0);
    // NaN needs its own test, as both comparisons are false for it. The upper bound is 2^63, one
    // more than the largest int64_t, so it is excluded; the lower bound fits exactly.
    if (std::isnan(s) || s < -9.2233720368547758e18 || s >= 9.2233720368547758e18) overflow();
    return Currency{static_cast<int64_t>(s)};
}

// True is stored as -1, the value the numeric conversions then return.
Variant::Variant(bool v) : type_(VarType::Boolean), i_(v ? -1 : 0) {}
Variant::Variant(int v) : type_(VarType::Long), i_(v) {}
Variant::Variant(long v) : Variant(static_cast<long long>(v)) {}
// A value outside 32 bits throws before the object exists, so a Long's i_ fits and toLong can cast
// it unchecked.
Variant::Variant(long long v) : type_(VarType::Long), i_(v) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) overflow();
}
Variant::Variant(double v) : type_(VarType::Double), d_(v) {}
Variant::Variant(Currency v) : type_(VarType::Currency), i_(v.scaled) {}
Variant::Variant(const QString& v) : type_(VarType::String), s_(v) {}
Variant::Variant(const char* utf8) : type_(VarType::String), s_(QString::fromUtf8(utf8)) {}
Variant::Variant(const QDate& d) {
    if (d.isValid()) {
        type_ = VarType::Date;
        d_ = dateToSerial(d);
    } else {
        type_ = VarType::Null;
    }
}
Variant::Variant(const QDateTime& dt) {
    if (dt.isValid()) {
        type_ = VarType::Date;
        d_ = dateToSerial(dt);
    } else {
        type_ = VarType::Null;
    }
}
// A null pointer gives the same value as nullptr: an Object for which isNothing is true.
Variant::Variant(ObjectPtr o) : type_(VarType::Object), obj_(std::move(o)) {}
Variant::Variant(std::nullptr_t) : type_(VarType::Object) {}

Variant Variant::null() {
    Variant v;
    v.type_ = VarType::Null;
    return v;
}

Variant Variant::integer(long v) {
    if (v < -32768 || v > 32767) overflow();
    Variant r;
    r.type_ = VarType::Integer;
    r.i_ = v;
    return r;
}

Variant Variant::longValue(long long v) { return Variant(v); }

Variant Variant::byte(long v) {
    if (v < 0 || v > 255) overflow();
    Variant r;
    r.type_ = VarType::Byte;
    r.i_ = v;
    return r;
}

Variant Variant::single(double v) {
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) overflow();
    Variant r;
    r.type_ = VarType::Single;
    // The loss of precision is kept in d_: 0.1 is held as about 0.1000000015, and the seven digits
    // of toString bring back "0,1".
    r.d_ = static_cast<float>(v);
    return r;
}

Variant Variant::date(double oleDate) {
    // The upper bound is excluded so that the last day keeps its times: 2958465.75 passes, 2958466
    // raises 6.
    if (oleDate < -657434.0 || oleDate >= 2958466.0) overflow();
    Variant r;
    r.type_ = VarType::Date;
    r.d_ = oleDate;
    return r;
}

// A day that does not exist, such as 31/02/2024, gives Null through the QDate constructor and
// raises nothing.
Variant Variant::date(int year, int month, int day) { return Variant(QDate(year, month, day)); }

bool Variant::isNumberKind() const {
    switch (type_) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Byte:
    case VarType::Boolean:
        return true;
    default:
        return false;
    }
}

bool Variant::toBool() const {
    switch (type_) {
    case VarType::Empty:
        return false;
    case VarType::Null:
        nullUse();
    case VarType::String: {
        QString t = s_.trimmed();
        // The words are compared first because textToNumber would refuse them. An empty text is
        // neither a word nor a number and raises 13.
        if (t.compare(QLatin1String("Vero"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("Falso"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        double d;
        if (!textToNumber(t, &d)) mismatch();
        return d != 0.0;
    }
    case VarType::Object:
        mismatch();
    default:
        return toDouble() != 0.0;
    }
}

double Variant::toDouble() const {
    switch (type_) {
    case VarType::Empty:
        return 0.0;
    case VarType::Null:
        nullUse();
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Byte:
        return static_cast<double>(i_);
    case VarType::Currency:
        return static_cast<double>(i_) / 10000.0;
    case VarType::Single:
    case VarType::Double:
    case VarType::Date:
        return d_;
    case VarType::String: {
        double d;
        if (!textToNumber(s_, &d)) mismatch();
        return d;
    }
    case VarType::Object:
        mismatch();
    }
    // The cases above cover the kinds of VarType; this call spares a return value after the
    // switch.
    mismatch();
}

int16_t Variant::toInteger() const {
    if (type_ == VarType::Boolean || type_ == VarType::Integer || type_ == VarType::Byte) return static_cast<int16_t>(i_);
    return static_cast<int16_t>(toWhole(toDouble(), -32768.0, 32767.0));
}

int32_t Variant::toLong() const {
    if (type_ == VarType::Boolean || type_ == VarType::Integer || type_ == VarType::Long || type_ == VarType::Byte)
        return static_cast<int32_t>(i_);
    return static_cast<int32_t>(toWhole(toDouble(), -2147483648.0, 2147483647.0));
}

uint8_t Variant::toByte() const { return static_cast<uint8_t>(toWhole(toDouble(), 0.0, 255.0)); }

float Variant::toSingle() const {
    double d = toDouble();
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) overflow();
    return static_cast<float>(d);
}

Currency Variant::toCurrency() const {
    // Copies the integer as it is; by way of a Double, amounts above 2^53 ten-thousandths could
    // lose their last digits.
    if (type_ == VarType::Currency) return Currency{i_};
    return Currency::fromDouble(toDouble());
}

double Variant::toDateSerial() const {
    switch (type_) {
    case VarType::Date:
        return d_;
    case VarType::Null:
        nullUse();
    case VarType::String: {
        double s = 0.0;
        // The date reading must come first: "10.30" is a time here, 0.4375, where textToNumber
        // would make it 1030. "45000" fails as a date and is then taken as a serial number.
        if (parseDateText(s_, s)) return s;
        double d;
        // Going through date() applies its range check, so a serial out of range raises 6.
        if (textToNumber(s_, &d)) return Variant::date(d).d_;
        mismatch();
    }
    case VarType::Object:
        mismatch();
    default:
        return Variant::date(toDouble()).d_;
    }
}

// The day of the serial, without the local time of day (which costs the C
// library a look at the time zone file per call).
QDate Variant::toQDate() const { return kEpoch.addDays(static_cast<qint64>(std::trunc(toDateSerial()))); }

QDateTime Variant::toQDateTime() const { return serialToDateTime(toDateSerial()); }

QString Variant::toString() const {
    switch (type_) {
    case VarType::Empty:
        return QString();
    case VarType::Null:
        nullUse();
    case VarType::Boolean:
        return i_ ? QStringLiteral("Vero") : QStringLiteral("Falso");
    case VarType::Integer:
    case VarType::Long:
    case VarType::Byte:
        return QString::number(i_);
    case VarType::Currency:
        return formatCurrency(i_);
    case VarType::Single:
        return formatDouble(d_, 7);
    case VarType::Double:
        return formatDouble(d_, 15);
    case VarType::Date: {
        QDateTime dt = serialToDateTime(d_);
        double whole = std::trunc(d_);
        // The margin, under a tenth of a millisecond, ignores rounding residue in the fraction.
        bool hasTime = std::fabs(d_ - whole) > 1e-9;
        // A time on day 0 is written alone: 0.4375 gives "10:30:00", while 0 itself gives
        // "30/12/1899".
        if (whole == 0.0 && hasTime) return dt.time().toString(QStringLiteral("HH:mm:ss"));
        QString s = dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        if (hasTime) s += QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
        return s;
    }
    case VarType::String:
        return s_;
    case VarType::Object:
        mismatch();
    }
    mismatch();
}

QString Variant::toText() const {
    if (type_ == VarType::Empty || type_ == VarType::Null) return QString();
    return toString();
}

ObjectPtr Variant::toObject() const {
    if (type_ != VarType::Object) mismatch();
    return obj_;
}

bool operator==(const Variant& a, const Variant& b) {
    // Kinds must match first, so Long 2 and Double 2 differ. Two Nulls are equal here, and two
    // Objects are equal when they hold the same pointer, Nothing included.
    if (a.type_ != b.type_) return false;
    switch (a.type_) {
    case VarType::Empty:
    case VarType::Null:
        return true;
    case VarType::Single:
    case VarType::Double:
    case VarType::Date:
        return a.d_ == b.d_;
    case VarType::String:
        return a.s_ == b.s_;
    case VarType::Object:
        return a.obj_ == b.obj_;
    default:
        return a.i_ == b.i_;
    }
}

QString typeName(const Variant& v) {
    switch (v.varType()) {
    case VarType::Empty: return QStringLiteral("Empty");
    case VarType::Null: return QStringLiteral("Null");
    case VarType::Integer: return QStringLiteral("Integer");
    case VarType::Long: return QStringLiteral("Long");
    case VarType::Single: return QStringLiteral("Single");
    case VarType::Double: return QStringLiteral("Double");
    case VarType::Currency: return QStringLiteral("Currency");
    case VarType::Date: return QStringLiteral("Date");
    case VarType::String: return QStringLiteral("String");
    case VarType::Object: return v.isNothing() ? QStringLiteral("Nothing") : QStringLiteral("Object");
    case VarType::Boolean: return QStringLiteral("Boolean");
    case VarType::Byte: return QStringLiteral("Byte");
    }
    return QString();
}

double dateToSerial(const QDate& d) { return static_cast<double>(kEpoch.daysTo(d)); }

double dateToSerial(const QDateTime& dt) {
    // 29/12/1899 18:00 is day -1 with a fraction of 0.75 and gives -1.75, not -0.25.
    double days = static_cast<double>(kEpoch.daysTo(dt.date()));
    double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the epoch the language keeps the time as a positive fraction of a negative day.
    return days < 0 ? days - frac : days + frac;
}

QDateTime serialToDateTime(double serial) {
    // trunc and fabs undo dateToSerial: -1.75 splits into day -1 and 0.75. floor would land on day
    // -2.
    double whole = std::trunc(serial);
    double frac = std::fabs(serial - whole);
    qint64 ms = static_cast<qint64>(std::llround(frac * 86400000.0));
    // Rounding can reach a full day, which QTime cannot hold: 0.9999999999 gives 86400000 ms. The
    // time is held at the last millisecond and the day does not move.
    if (ms >= 86400000) ms = 86399999;
    QDate d = kEpoch.addDays(static_cast<qint64>(whole));
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

}  // namespace vb
