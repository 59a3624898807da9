#pragma once
// The language's built-in functions, as free functions of vb.
//
// Strings: positions are 1-based and lengths count UTF-16 units (QString's
// length). A position or length the language refuses (a start below 1, a
// negative length) raises Errore 5. Text comparisons are binary (exact) by
// default; CompareMode::text compares without regard to case.
//
// Numbers and dates follow the Italian regional settings of Variant
// (decimal comma, "." thousands separator, dates "dd/mm/yyyy").
//
// Today and now come from a clock that tests may replace (setClock).

#include "platform/vb/Variant.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vb {

// vbBinaryCompare / vbTextCompare.
enum class CompareMode { binary = 0, text = 1 };

// ---- Strings -------------------------------------------------------------

// Mid(s, start[, length]): "" when start lies past the end; length -1 (the
// default) takes the rest; start < 1 or another negative length raise 5.
QString mid(const QString& s, int start, int length = -1);
QString left(const QString& s, int length);   // length < 0 raises 5
QString right(const QString& s, int length);  // length < 0 raises 5
int len(const QString& s);

// InStr([start,] s1, s2[, compare]): the 1-based position of s2 in s1 at or
// after start, or 0. start < 1 raises 5; start past the end of s1 gives 0;
// an empty s2 gives start; an empty s1 gives 0.
int inStr(const QString& s1, const QString& s2, CompareMode mode = CompareMode::binary);
int inStr(int start, const QString& s1, const QString& s2, CompareMode mode = CompareMode::binary);

// InStrRev(s, find[, start[, compare]]): the position of the last s2 that
// lies wholly within the first start characters (start -1: the whole text),
// or 0. An empty find gives start (the length for -1); start past the end
// gives 0; start 0 or below -1 raises 5.
int inStrRev(const QString& s, const QString& find, int start = -1, CompareMode mode = CompareMode::binary);

// Replace(expr, find, with[, start[, count[, compare]]]): as the language
// does it, the result begins at start (the characters before it are
// dropped); count -1 replaces every occurrence. start < 1 or count < -1 raise 5.
QString replace(const QString& expr, const QString& find, const QString& with, int start = 1, int count = -1,
                CompareMode mode = CompareMode::binary);

// Trim, LTrim, RTrim remove blanks (U+0020) only: tabs and line breaks stay.
QString trim(const QString& s);
QString lTrim(const QString& s);
QString rTrim(const QString& s);
// UCase and LCase change letters one by one, keeping the length ("ß" stays).
QString uCase(const QString& s);
QString lCase(const QString& s);
QString space(int n);  // n < 0 raises 5

// StrComp: -1, 0 or 1.
int strComp(const QString& a, const QString& b, CompareMode mode = CompareMode::binary);

// Split(expr[, delimiter[, limit[, compare]]]): an empty expr gives an empty
// list; an empty delimiter gives the whole expr as the only piece; limit > 0
// keeps at most that many pieces, the last holding the rest; limit 0 gives an
// empty list and limit < -1 raises 5. Empty pieces stay.
QStringList split(const QString& expr, const QString& delimiter = QStringLiteral(" "), int limit = -1,
                  CompareMode mode = CompareMode::binary);
QString join(const QStringList& pieces, const QString& delimiter = QStringLiteral(" "));

// Chr(code) and Asc(text) in Windows-1252: Chr(128) is the euro sign and
// Asc("€") is 128. Chr outside 0..255 and Asc of "" raise 5; Asc of a
// character Windows-1252 cannot hold gives 63 ("?"), as the conversion to the
// ANSI code page does.
QString chr(int code);
int asc(const QString& s);

// Windows-1252 conversions of whole texts; characters it cannot hold become "?".
QString fromWindows1252(const QByteArray& bytes);
QByteArray toWindows1252(const QString& text);

// ---- Numbers -------------------------------------------------------------

// Val(text): the prefix reading of a number. Blanks, tabs and line feeds are
// ignored wherever they stand; then an optional sign, digits with at most one
// full stop as the decimal point, and an optional exponent (E or D, a sign,
// digits). &H and &O read a hexadecimal or octal whole number (up to 16 bits
// as an Integer, up to 32 bits as a Long, in two's complement). Reading stops
// at the first other character; a text that does not begin with a number
// gives 0. A number too large for a Double raises 6. Unlike CDbl, the comma
// is not a decimal point here.
double val(const QString& text);

// IsNumeric: numbers, Booleans and Empty are numeric; a text is when it
// reads whole as a regional number (textToNumber); Null, dates and objects are not.
bool isNumeric(const Variant& v);

// Round(x[, digits]): half to even at the given decimal ("2.5" -> 2, "3.5" -> 4);
// digits < 0 raises 5.
double round(double x, int digits = 0);

// ---- Dates ---------------------------------------------------------------

// The clock behind now() and date(). An empty function restores the system
// clock. Tests set it to a fixed moment; set it before other threads read it.
using Clock = std::function<QDateTime()>;
void setClock(Clock clock);
QDateTime now();  // Now
QDate date();     // Date: today

// IsDate: a Date value, or a text that reads as a date or a time with the
// regional settings ("15/05/2024", "15/05/2024 10:30", "10:30"). Numbers are not dates.
bool isDate(const Variant& v);

// DateSerial(year, month, day) with the language's roll-over: month 13 is
// January of the next year, day 0 the last day of the month before; years 0
// to 29 mean 2000 to 2029 and 30 to 99 mean 1930 to 1999. A result outside
// the years 100 to 9999 raises 5.
QDate dateSerial(int year, int month, int day);

// DateAdd(interval, number, date). Intervals: "yyyy" years, "q" quarters,
// "m" months (the day is cut to the month's end), "y", "d", "w" days, "ww"
// weeks, "h" hours, "n" minutes, "s" seconds. number is rounded to a whole
// number. An unknown interval or a result outside the years 100 to 9999 raises 5.
QDateTime dateAdd(const QString& interval, double number, const Variant& date);

// DateDiff(interval, date1, date2[, firstDayOfWeek]): how many interval
// boundaries lie between the two dates (date2 - date1): "yyyy" counts year
// changes, "m" month changes, "d"/"y" midnights, "h"/"n"/"s" hour, minute and
// second changes, "w" whole weeks of days, "ww" week starts (firstDayOfWeek:
// 1 Sunday ... 7 Saturday). Null raises 94; an unknown interval raises 5.
long long dateDiff(const QString& interval, const Variant& date1, const Variant& date2, int firstDayOfWeek = 1);

// Year, Month, Day, Hour, Minute, Second of a date (or of a text or number
// that converts to one; Null raises 94, a non-date 13).
int year(const Variant& date);
int month(const Variant& date);
int day(const Variant& date);
int hour(const Variant& date);
int minute(const Variant& date);
int second(const Variant& date);
// Weekday(date[, firstDayOfWeek]): 1 for firstDayOfWeek (1 Sunday by default,
// 2 Monday, ... 7 Saturday; 0 the regional first day, Monday).
int weekday(const Variant& date, int firstDayOfWeek = 1);

// ---- Format ----------------------------------------------------------------

// Format(value[, pattern]) with the Italian regional settings.
// - No pattern: the value's text (CStr), "" for Empty and Null.
// - Number patterns: "0" digit or zero, "#" digit or nothing, "." the decimal
//   point (written ","), "," between digit places groups thousands (written
//   "."), "," just before the decimal point divides by 1000, "%" multiplies by
//   100; other characters, "quoted" texts and \-escaped characters are written
//   as they stand, also between digit places ("00/00/0000" on 15052024 gives
//   "15/05/2024"); up to three sections "positive;negative;zero". Rounding is
//   half away from zero on the decimal value (15 significant digits); a
//   negative number that rounds to zero is written without its sign.
// - Date patterns (any of d, m, y, h, n, s, case ignored): d dd ddd dddd
//   ddddd, m mm mmm mmmm, yy yyyy (y alone: day of the year), h hh, n nn,
//   s ss; m or mm right after h/hh or right before s/ss means minutes; "/" and
//   ":" are written as they stand. Day and month names are Italian.
// - A text value that is no number (number patterns) or no date (date
//   patterns) comes back unchanged; Empty and Null give "".
QString format(const Variant& value, const QString& pattern = QString());

// ---- Comparison ------------------------------------------------------------

// The language's comparison of two Variants: -1, 0 or 1, or nothing when
// either side is Null (the comparison's result is then Null). Numbers,
// Booleans and dates compare as numbers; texts as texts (mode); Empty is 0
// against a number and "" against a text; a number is less than a text
// (convert the text first to compare it as a number). Objects raise 13.
std::optional<int> compareVariant(const Variant& a, const Variant& b, CompareMode mode = CompareMode::binary);
// a = b and a < b; both are false when either side is Null, as an If on a
// Null comparison takes the Else branch.
bool isEqual(const Variant& a, const Variant& b, CompareMode mode = CompareMode::binary);
bool isLess(const Variant& a, const Variant& b, CompareMode mode = CompareMode::binary);

}  // namespace vb
