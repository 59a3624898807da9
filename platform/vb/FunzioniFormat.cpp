// The language's Format function with the Italian regional settings.
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace vb {

namespace {

// ---- Pattern reading shared by numbers and dates -------------------------

struct Token {
    // tokenize produces DatePart only when reading for dates, and Zero to Percent only when
    // reading for numbers; Literal occurs in both.
    enum Kind { Literal, Zero, Hash, Point, Comma, Percent, DatePart } kind;
    QString text;    // Literal: the text; DatePart: the letter in lower case
    int count = 0;   // DatePart: how many times the letter repeats
};

bool isDateLetter(QChar c) {
    switch (c.toLower().unicode()) {
    case 'd': case 'm': case 'y': case 'h': case 'n': case 's':
        return true;
    default:
        return false;
    }
}

// Splits a pattern into sections at ";" outside quotes and escapes.
QStringList sections(const QString& pattern) {
    // The list has at least one entry, even for an empty pattern, so callers may read the first
    // without a check. Empty sections are kept: "0;;" gives three.
    QStringList out;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        QChar c = pattern.at(i);
        if (c == QLatin1Char('"')) quoted = !quoted;
        // An escaped character is copied together with its backslash, because tokenize reads the
        // escape again later. Inside quotes the backslash is an ordinary character, as it is
        // there.
        if (!quoted && c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            cur += c;
            cur += pattern.at(++i);
            continue;
        }
        if (!quoted && c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    out << cur;
    return out;
}

std::vector<Token> tokenize(const QString& s, bool dates) {
    std::vector<Token> out;
    // Neighbouring literal pieces are joined into one token, so a run of plain characters takes a
    // single entry.
    auto literal = [&](const QString& t) {
        if (!out.empty() && out.back().kind == Token::Literal) out.back().text += t;
        else out.push_back({Token::Literal, t});
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        QChar c = s.at(i);
        if (c == QLatin1Char('"')) {
            qsizetype end = s.indexOf(QLatin1Char('"'), i + 1);
            // A quote that is never closed takes the rest of the pattern as literal text.
            if (end < 0) end = s.size();
            literal(s.mid(i + 1, end - i - 1));
            i = end;
        } else if (c == QLatin1Char('\\')) {
            // A backslash at the very end has nothing to escape and writes nothing.
            if (i + 1 < s.size()) literal(QString(s.at(++i)));
        } else if (dates && isDateLetter(c)) {
            // A run of the same letter in either case is one token: "dd/MM/yyyy" gives counts 2, 2
            // and 4 with "/" literals between them.
            int n = 1;
            while (i + n < s.size() && s.at(i + n).toLower() == c.toLower()) ++n;
            out.push_back({Token::DatePart, QString(c.toLower()), n});
            i += n - 1;
        } else if (!dates && c == QLatin1Char('0')) {
            out.push_back({Token::Zero, {}});
        } else if (!dates && c == QLatin1Char('#')) {
            out.push_back({Token::Hash, {}});
        } else if (!dates && c == QLatin1Char('.')) {
            out.push_back({Token::Point, {}});
        } else if (!dates && c == QLatin1Char(',')) {
            out.push_back({Token::Comma, {}});
        } else if (!dates && c == QLatin1Char('%')) {
            out.push_back({Token::Percent, {}});
            // The token only tells formatNumberSection to multiply; this literal is what writes
            // the sign at its place in the text.
            literal(QStringLiteral("%"));
        } else {
            literal(QString(c));
        }
    }
    return out;
}

// Reads through tokenize so that quoted or escaped letters do not count. One bare date letter
// anywhere, in any section, is enough: a unit such as "m" in a number pattern has to be quoted or
// escaped.
bool isDatePattern(const QString& pattern) {
    for (const Token& t : tokenize(pattern, true))
        if (t.kind == Token::DatePart) return true;
    return false;
}

// ---- Numbers -----------------------------------------------------------------

// The digits of |x| rounded half away from zero at `decimals` decimals, read
// from its 15 significant decimal digits as the language does.
struct Digits {
    QString whole;     // no leading zeros; "" for a zero whole part
    QString fraction;  // exactly `decimals` digits
};

Digits decimalDigits(double x, int decimals) {
    Digits r;
    x = std::fabs(x);
    if (x == 0.0 || !std::isfinite(x)) {
        r.fraction = QString(decimals, QLatin1Char('0'));
        return r;
    }
    // "d.dddddddddddddde±x" as printf's "%.14e" in the C locale.
    char buf[64];
    // Fifteen significant digits hide the binary error: 2.675 is stored slightly below that value
    // but reads as 2.67500000000000, so two decimals give 2.68. One byte of the buffer is left for
    // the terminator.
    const auto written = std::to_chars(buf, buf + sizeof buf - 1, x, std::chars_format::scientific, 14);
    *written.ptr = '\0';
    QString mant = QString::fromLatin1(buf, 1) + QString::fromLatin1(buf + 2, 14);
    // The layout is fixed: one digit, the point, 14 digits and "e" fill positions 0 to 16, so the
    // signed exponent starts at 17.
    int exp = std::atoi(buf + 17);
    int point = exp + 1;  // digits before the decimal point
    QString all = mant;
    // Zeros are added where the point falls outside the 15 digits. For 0.05 the exponent is -2 and
    // point is -1, so one zero goes in front and the fraction starts "05"; 1e20 needs 21 whole
    // digits and gets six zeros behind.
    if (point <= 0) {
        all = QString(-point, QLatin1Char('0')) + mant;
        point = 0;
    } else if (point > all.size()) {
        all += QString(point - all.size(), QLatin1Char('0'));
    }
    QString whole = all.left(point), frac = all.mid(point);
    // The first dropped digit alone decides. The sign is already gone, so a 5 rounds away from
    // zero for negative numbers too.
    bool up = frac.size() > decimals && frac.at(decimals) >= QLatin1Char('5');
    frac = frac.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    if (up) {
        // Whole part and fraction are joined so that a carry can cross the point: 9.99 at one
        // decimal is "99", becomes "00", then "100", and splits into "10" and "0".
        QString s = whole + frac;
        qsizetype i = s.size() - 1;
        for (; i >= 0; --i) {
            if (s.at(i) == QLatin1Char('9')) {
                s[i] = QLatin1Char('0');
            } else {
                s[i] = QChar(s.at(i).unicode() + 1);
                break;
            }
        }
        // The carry ran off the front. This also covers an empty string: 0.6 at no decimals has no
        // digits left and becomes "1".
        if (i < 0) s.prepend(QLatin1Char('1'));
        // Split from the right, since the carry may have made the whole part one digit longer.
        whole = s.left(s.size() - decimals);
        frac = s.right(decimals);
    }
    while (whole.startsWith(QLatin1Char('0'))) whole.remove(0, 1);
    r.whole = whole;
    r.fraction = frac;
    return r;
}

bool isDigitToken(const Token& t) { return t.kind == Token::Zero || t.kind == Token::Hash; }

// Works in a fixed order: percent and thousands scaling first, then rounding to the digit places,
// then writing. Rounding earlier would lose digits that the scaling brings into view.
QString formatNumberSection(const QString& section, double v, bool withSign) {
    std::vector<Token> toks = tokenize(section, false);
    std::vector<Token> whole, frac;
    bool hasPoint = false, percent = false;
    for (const Token& t : toks) {
        // Only a flag is set, so several percent signs still multiply by 100 once.
        if (t.kind == Token::Percent) {
            percent = true;
            continue;
        }
        if (t.kind == Token::Point && !hasPoint) {
            hasPoint = true;
            continue;
        }
        Token u = t;
        // Only the first point is the decimal one; a later one is written as a plain ".".
        if (u.kind == Token::Point) u = {Token::Literal, QStringLiteral(".")};
        (hasPoint ? frac : whole).push_back(u);
    }
    if (percent) v *= 100.0;

    // Commas: between digit places they group thousands; the ones after the
    // last digit place of the whole part each divide by 1000.
    bool grouping = false;
    int lastDigit = -1;
    for (int i = 0; i < static_cast<int>(whole.size()); ++i)
        if (isDigitToken(whole[i])) lastDigit = i;
    double scale = 1.0;
    for (int i = 0; i < static_cast<int>(whole.size()); ++i) {
        // For "#,##0" the comma stands before the last digit place and turns grouping on; in "0,,"
        // both stand after it and divide by 1000000. Commas after the decimal point have no
        // effect.
        if (whole[i].kind != Token::Comma) continue;
        if (i < lastDigit) grouping = true;
        else scale *= 1000.0;
    }
    v /= scale;

    int fracPlaces = 0, fracRequired = 0;
    for (const Token& t : frac) {
        if (!isDigitToken(t)) continue;
        ++fracPlaces;
        // Ends as the position of the last "0", the number of decimals that must be shown: "0.0#"
        // has two places and requires one.
        if (t.kind == Token::Zero) fracRequired = fracPlaces;
    }
    Digits d = decimalDigits(v, fracPlaces);

    // Every digit place from the first "0" on shows a digit.
    int places = 0, firstZero = 0;
    for (const Token& t : whole) {
        if (!isDigitToken(t)) continue;
        ++places;
        if (t.kind == Token::Zero && firstZero == 0) firstZero = places;
    }
    // "#,##0" has its first "0" at place 4 of 4, so at least one digit shows. Without any "0" the
    // minimum is 0, and a zero whole part writes nothing.
    const int minWhole = firstZero ? places - firstZero + 1 : 0;
    // Only pads: a number with more digits than places keeps them all.
    QString digits = d.whole.rightJustified(minWhole, QLatin1Char('0'));
    QString fraction = d.fraction;
    while (fraction.size() > fracRequired && fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    // Judged on the rounded digits, not on v, so that -0.004 with "0.00" is written "0,00" without
    // a minus.
    const bool zero = d.whole.isEmpty() && d.fraction.count(QLatin1Char('0')) == d.fraction.size();

    QString out;
    if (grouping) {
        QString grouped;
        for (qsizetype i = 0; i < digits.size(); ++i) {
            // A separator goes where the digits still to come are a multiple of three: 1234567
            // gets one after the 1 and one after the 4.
            if (i > 0 && (digits.size() - i) % 3 == 0) grouped += QLatin1Char('.');
            grouped += digits.at(i);
        }
        bool placed = false;
        for (const Token& t : whole) {
            if (isDigitToken(t)) {
                // With grouping the whole number is written at the first digit place and the other
                // places write nothing, so literals between places come after the number.
                if (!placed) out += grouped;
                placed = true;
            } else if (t.kind == Token::Literal) {
                out += t.text;
            }
        }
        if (!placed) out += grouped;
    } else {
        qsizetype k = digits.size();
        int seen = 0;
        // Filled from the right, so that the last digit meets the last place and literals keep
        // their position among the digits.
        for (auto it = whole.rbegin(); it != whole.rend(); ++it) {
            if (it->kind == Token::Literal) {
                out.prepend(it->text);
            } else if (isDigitToken(*it)) {
                // The leftmost place takes all remaining digits, so none is lost: 123456 with
                // "0-00" gives "1234-56".
                if (++seen == places) {
                    out.prepend(digits.left(k));
                    k = 0;
                } else if (k > 0) {
                    out.prepend(digits.at(--k));
                }
            }
        }
        // A pattern such as ".00" has no place for the whole part, yet its digits are still
        // written, in front of any literals.
        if (places == 0) out.prepend(digits);
    }
    if (hasPoint) {
        // The decimal comma is written whenever the pattern has a point, even if no decimals
        // remain: "0.#" on 5 gives "5,".
        out += QLatin1Char(',');
        qsizetype j = 0;
        for (const Token& t : frac) {
            if (isDigitToken(t)) {
                if (j < fraction.size()) out += fraction.at(j++);
            } else if (t.kind == Token::Literal) {
                out += t.text;
            }
        }
    }
    // The minus goes before the whole text, literals included.
    if (withSign && v < 0 && !zero) out.prepend(QLatin1Char('-'));
    return out;
}

QString formatNumber(double v, const QString& pattern) {
    QStringList secs = sections(pattern);
    // The negative section gets the absolute value and must show the sign itself: "0;(0)" on -5
    // gives "(5)". If that section is empty, the first one is used with a minus.
    if (v < 0 && secs.size() >= 2 && !secs.at(1).isEmpty()) return formatNumberSection(secs.at(1), -v, false);
    // Tested before rounding, so 0.001 still uses the first section even when it is shown as zero.
    if (v == 0 && secs.size() >= 3 && !secs.at(2).isEmpty()) return formatNumberSection(secs.at(2), v, false);
    return formatNumberSection(secs.at(0), v, true);
}

// ---- Dates -------------------------------------------------------------------

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString formatDate(const QDateTime& dt, const QString& pattern) {
    static const QLocale italian(QLocale::Italian, QLocale::Italy);
    // Dates have no sections by sign: only the part before the first ";" is used.
    std::vector<Token> toks = tokenize(sections(pattern).at(0), true);
    // m and mm mean minutes right after an hour or right before seconds.
    std::vector<bool> minutes(toks.size(), false);
    for (size_t i = 0; i < toks.size(); ++i) {
        // Three or more m are always a month name, so only m and mm are examined.
        if (toks[i].kind != Token::DatePart || toks[i].text != QLatin1String("m") || toks[i].count > 2) continue;
        // Looks back past literals to the nearest date part, which alone decides: "hh:mm" means
        // minutes, "dd/mm" the month. The decrement inside the test keeps the unsigned index from
        // wrapping at the first token.
        for (size_t j = i; j-- > 0;) {
            if (toks[j].kind != Token::DatePart) continue;
            minutes[i] = toks[j].text == QLatin1String("h");
            break;
        }
        // Looks ahead only if the hour test failed, so the "mm" in "mm:ss" is read as minutes
        // without an hour before it.
        for (size_t j = i + 1; !minutes[i] && j < toks.size(); ++j) {
            if (toks[j].kind != Token::DatePart) continue;
            minutes[i] = toks[j].text == QLatin1String("s");
            break;
        }
    }
    const QDate d = dt.date();
    const QTime t = dt.time();
    QString out;
    for (size_t i = 0; i < toks.size(); ++i) {
        const Token& k = toks[i];
        if (k.kind == Token::Literal) {
            out += k.text;
            continue;
        }
        const char letter = static_cast<char>(k.text.at(0).unicode());
        const int n = k.count;
        switch (letter) {
        // Five letters write the short numeric date, six or more the long one with the day and
        // month names.
        case 'd':
            if (n == 1) out += QString::number(d.day());
            else if (n == 2) out += two(d.day());
            else if (n == 3) out += italian.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else if (n == 4) out += italian.dayName(d.dayOfWeek(), QLocale::LongFormat);
            else if (n == 5) out += d.toString(QStringLiteral("dd/MM/yyyy"));
            else out += italian.toString(d, QStringLiteral("dddd d MMMM yyyy"));
            break;
        case 'm':
            if (minutes[i]) out += n == 1 ? QString::number(t.minute()) : two(t.minute());
            else if (n == 1) out += QString::number(d.month());
            else if (n == 2) out += two(d.month());
            else if (n == 3) out += italian.monthName(d.month(), QLocale::ShortFormat);
            else out += italian.monthName(d.month(), QLocale::LongFormat);
            break;
        // Two letters keep the last two digits, 2005 giving "05"; three or more write the year
        // with at least four digits.
        case 'y':
            if (n == 1) out += QString::number(d.dayOfYear());
            else if (n == 2) out += two(d.year() % 100);
            else out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
            break;
        case 'h':
            out += n == 1 ? QString::number(t.hour()) : two(t.hour());
            break;
        case 'n':
            out += n == 1 ? QString::number(t.minute()) : two(t.minute());
            break;
        case 's':
            out += n == 1 ? QString::number(t.second()) : two(t.second());
            break;
        }
    }
    return out;
}

}  // namespace

QString format(const Variant& value, const QString& pattern) {
    if (value.isEmpty() || value.isNull()) return QString();
    if (pattern.isEmpty()) return value.toString();
    // Date patterns are recognised first, so a pattern mixing date letters with "0" or "#" is a
    // date pattern, and those signs are written as plain text.
    if (isDatePattern(pattern)) {
        double serial = 0.0;
        if (value.isString()) {
            const QString text = value.toString();
            // A text is tried as a date first and then as a plain number, which is taken as a date
            // serial; only a text that is neither comes back unchanged.
            if (!textToDateSerial(text, &serial) && !textToNumber(text, &serial)) return text;
        } else {
            serial = value.toDouble();
        }
        QDateTime dt;
        try {
            // The serial is turned back into a Date value so that its conversion does the range
            // check; the Errore it raises is caught, and the value's plain text is returned
            // instead.
            dt = Variant::date(serial).toQDateTime();
        } catch (const Errore&) {
            return value.toString();  // no date the language can hold
        }
        return formatDate(dt, pattern);
    }
    double v = 0.0;
    if (value.isString()) {
        if (!textToNumber(value.toString(), &v)) return value.toString();
    } else {
        v = value.toDouble();
    }
    return formatNumber(v, pattern);
}

}  // namespace vb
