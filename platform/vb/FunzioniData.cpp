// Date functions of vb and the clock behind Now and Date.
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace vb {

namespace {

constexpr qint64 kMsPerDay = 86400000;

[[noreturn]] void invalidDateCall() { throw Errore(err::ChiamataNonValida); }

// The mutex and the clock slot are function-local statics, built at first use, so setClock and now
// work even when called while other static objects are still being constructed.
std::mutex& clockMutex() {
    static std::mutex m;
    return m;
}

Clock& clockSlot() {
    static Clock c;
    return c;
}

// A moment as a calendar day and the milliseconds since its midnight: the
// language's dates carry no time zone, so arithmetic stays on the wall clock.
struct Moment {
    qint64 day;  // Julian day number
    // Stays within 0 to 86399999; addMs restores that range after adding, which is why toDateTime
    // can narrow it to int.
    qint64 ms;
};

Moment momentOf(const Variant& v) {
    QDateTime dt = v.toQDateTime();
    return {dt.date().toJulianDay(), dt.time().msecsSinceStartOfDay()};
}

// The range check for every dateAdd result sits here: the day sums reach this point unchecked, and
// a day QDate cannot hold or a year outside 100 to 9999 raises 5.
QDateTime toDateTime(const Moment& m) {
    QDate d = QDate::fromJulianDay(m.day);
    if (!d.isValid() || d.year() < 100 || d.year() > 9999) invalidDateCall();
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(static_cast<int>(m.ms)));
}

Moment addMs(Moment m, qint64 ms) {
    qint64 total = m.ms + ms;
    // Division rounded down, so the remaining milliseconds are never negative. Midnight minus one
    // second gives total -1000, days -1 and ms 86399000, which is 23:59:59 of the day before.
    qint64 days = total >= 0 ? total / kMsPerDay : -((-total + kMsPerDay - 1) / kMsPerDay);
    return {m.day + days, total - days * kMsPerDay};
}

long long wholeNumber(double n) {
    double r = std::round(n);
    // An exact half goes to the even neighbour: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 *
    // round(1.75) = 4.
    if (std::fabs(n - std::trunc(n)) == 0.5) r = 2.0 * std::round(n / 2.0);
    // NaN and infinities are refused before the cast. The bound also keeps the products in dateAdd
    // within 64 bits: 1e12 hours are 3.6e18 milliseconds.
    if (!std::isfinite(r) || std::fabs(r) > 1e12) invalidDateCall();
    return static_cast<long long>(r);
}

// 1 for Sunday ... 7 for Saturday.
int sundayBased(const QDate& d) { return d.dayOfWeek() % 7 + 1; }

int checkedFirstDay(int firstDayOfWeek) {
    if (firstDayOfWeek < 0 || firstDayOfWeek > 7) invalidDateCall();
    return firstDayOfWeek == 0 ? 2 : firstDayOfWeek;  // the regional first day is Monday
}

}  // namespace

void setClock(Clock clock) {
    std::lock_guard<std::mutex> lock(clockMutex());
    clockSlot() = std::move(clock);
}

QDateTime now() {
    QDateTime t;
    {
        // The lock is held while the clock function runs, and the mutex is not recursive: a
        // replacement clock must not itself call now, date or setClock.
        std::lock_guard<std::mutex> lock(clockMutex());
        t = clockSlot() ? clockSlot()() : QDateTime::currentDateTime();
    }
    // The language's clock has whole seconds.
    QTime time = t.time();
    return QDateTime(t.date(), QTime(time.hour(), time.minute(), time.second()));
}

QDate date() { return now().date(); }

bool isDate(const Variant& v) {
    if (v.isDate()) return true;
    if (v.isString()) return textToDateSerial(v.toString(), nullptr);
    return false;
}

QDate dateSerial(int year, int month, int day) {
    if (year >= 0 && year <= 29) year += 2000;
    else if (year >= 30 && year <= 99) year += 1900;
    // Months are counted from zero across years, so any month number rolls over: month 13 of 2024
    // gives 24300, which is year 2025, month 1; month 0 gives 24287, December 2023.
    long long m0 = static_cast<long long>(year) * 12 + (month - 1);
    long long y = m0 >= 0 ? m0 / 12 : -((-m0 + 11) / 12);
    int m = static_cast<int>(m0 - y * 12) + 1;
    if (y < 100 || y > 9999) invalidDateCall();
    // Counting days from the first of the month gives the roll-over in both directions: day 0 is
    // the last day of the month before, and 31 February 2024 becomes 2 March.
    QDate d = QDate(static_cast<int>(y), m, 1).addDays(static_cast<qint64>(day) - 1);
    // Checked again because the day offset can leave the range after the month passed: day 32 of
    // December 9999 falls in year 10000.
    if (d.year() < 100 || d.year() > 9999) invalidDateCall();
    return d;
}

QDateTime dateAdd(const QString& interval, double number, const Variant& date) {
    const QString iv = interval.toLower();
    // The number is checked before the date is converted, and the interval is matched last, so a
    // call with several bad arguments raises the error of the number first.
    const long long n = wholeNumber(number);
    Moment m = momentOf(date);
    auto addMonths = [&](long long months) {
        QDate d = QDate::fromJulianDay(m.day);
        long long total = static_cast<long long>(d.year()) * 12 + (d.month() - 1) + months;
        // Tested on the 64-bit total, before the year is narrowed to int and used to build a
        // QDate.
        if (total < 100 * 12 || total > 9999 * 12 + 11) invalidDateCall();
        int y = static_cast<int>(total / 12), mo = static_cast<int>(total % 12) + 1;
        // The day is cut to the length of the target month: 31/01/2024 plus one month gives
        // 29/02/2024.
        int dd = std::min(d.day(), QDate(y, mo, 1).daysInMonth());
        return Moment{QDate(y, mo, dd).toJulianDay(), m.ms};
    };
    if (iv == QLatin1String("yyyy")) return toDateTime(addMonths(n * 12));
    if (iv == QLatin1String("q")) return toDateTime(addMonths(n * 3));
    if (iv == QLatin1String("m")) return toDateTime(addMonths(n));
    // "w" adds single days here, just like "d"; whole weeks are "ww".
    if (iv == QLatin1String("y") || iv == QLatin1String("d") || iv == QLatin1String("w"))
        return toDateTime({m.day + n, m.ms});
    if (iv == QLatin1String("ww")) return toDateTime({m.day + 7 * n, m.ms});
    if (iv == QLatin1String("h")) return toDateTime(addMs(m, n * 3600000));
    if (iv == QLatin1String("n")) return toDateTime(addMs(m, n * 60000));
    if (iv == QLatin1String("s")) return toDateTime(addMs(m, n * 1000));
    invalidDateCall();
}

long long dateDiff(const QString& interval, const Variant& date1, const Variant& date2, int firstDayOfWeek) {
    const QString iv = interval.toLower();
    // Checked for every interval, so a bad first day raises 5 even where only "ww" uses it.
    const int first = checkedFirstDay(firstDayOfWeek);
    Moment a = momentOf(date1), b = momentOf(date2);
    QDate da = QDate::fromJulianDay(a.day), db = QDate::fromJulianDay(b.day);
    if (iv == QLatin1String("yyyy")) return db.year() - da.year();
    if (iv == QLatin1String("q"))
        return (db.year() * 4LL + (db.month() - 1) / 3) - (da.year() * 4LL + (da.month() - 1) / 3);
    if (iv == QLatin1String("m")) return (db.year() * 12LL + db.month()) - (da.year() * 12LL + da.month());
    if (iv == QLatin1String("d") || iv == QLatin1String("y")) return b.day - a.day;
    // Truncates toward zero: 13 days give 1, and 6 days in either direction give 0.
    if (iv == QLatin1String("w")) return (b.day - a.day) / 7;
    if (iv == QLatin1String("ww")) {
        // Steps back to the latest first day of the week on or before d. With Monday (2) as first,
        // a Sunday goes back (1 - 2 + 7) % 7 = 6 days. Two such starts differ by a multiple of 7,
        // so the division is exact.
        auto weekStart = [&](const QDate& d) { return d.toJulianDay() - (sundayBased(d) - first + 7) % 7; };
        return (weekStart(db) - weekStart(da)) / 7;
    }
    // Numbers the units from Julian day 0, dropping the part of a unit already begun, so the
    // difference counts boundaries crossed: 10:59 to 11:00 is one hour.
    auto units = [&](const Moment& m, qint64 unitMs) { return m.day * (kMsPerDay / unitMs) + m.ms / unitMs; };
    if (iv == QLatin1String("h")) return units(b, 3600000) - units(a, 3600000);
    if (iv == QLatin1String("n")) return units(b, 60000) - units(a, 60000);
    if (iv == QLatin1String("s")) return units(b, 1000) - units(a, 1000);
    invalidDateCall();
}

int year(const Variant& date) { return date.toQDateTime().date().year(); }
int month(const Variant& date) { return date.toQDateTime().date().month(); }
int day(const Variant& date) { return date.toQDateTime().date().day(); }
int hour(const Variant& date) { return date.toQDateTime().time().hour(); }
int minute(const Variant& date) { return date.toQDateTime().time().minute(); }
int second(const Variant& date) { return date.toQDateTime().time().second(); }

int weekday(const Variant& date, int firstDayOfWeek) {
    const int first = checkedFirstDay(firstDayOfWeek);
    // Adding 7 keeps the remainder from going negative: a Sunday with Monday as first day gives (1
    // - 2 + 7) % 7 + 1 = 7.
    return (sundayBased(date.toQDateTime().date()) - first + 7) % 7 + 1;
}

}  // namespace vb
