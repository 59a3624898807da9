/*
 * Answers questions about regional settings from Windows locale numbers, using Qt's locale data
 * and the session's environment variables. LeggiSeparatoreMigliaia turns the session's locale into
 * a number with LocaleDiSistema and hands it to LeggiInfoLocale, which picks one of three sources:
 * the session's locale by name, the program's own Italian settings, or the tables here. What
 * cannot be resolved ends as an empty text.
 */
#include "desktop/shell/InfoLocale.h"

#include "platform/win/Sistema.h"

#include <QLocale>

#include <optional>

namespace InfoLocale {

namespace {

// The locales known by their whole identifier; others by their language alone.
struct LocaleNoto {
    long lcid;
    QLocale::Language lingua;
    QLocale::Territory paese;
};
const LocaleNoto kLocaliNoti[] = {
    {0x0410, QLocale::Italian, QLocale::Italy},         {0x0810, QLocale::Italian, QLocale::Switzerland},
    {0x0409, QLocale::English, QLocale::UnitedStates},  {0x0809, QLocale::English, QLocale::UnitedKingdom},
    {0x0407, QLocale::German, QLocale::Germany},        {0x0807, QLocale::German, QLocale::Switzerland},
    {0x040C, QLocale::French, QLocale::France},         {0x080C, QLocale::French, QLocale::Belgium},
    {0x0C0A, QLocale::Spanish, QLocale::Spain},         {0x0816, QLocale::Portuguese, QLocale::Portugal},
    {0x0413, QLocale::Dutch, QLocale::Netherlands},
};
const std::pair<long, QLocale::Language> kLingue[] = {
    {0x05, QLocale::Czech},  {0x07, QLocale::German},  {0x09, QLocale::English},    {0x0A, QLocale::Spanish},
    {0x0C, QLocale::French}, {0x10, QLocale::Italian}, {0x13, QLocale::Dutch},      {0x15, QLocale::Polish},
    {0x16, QLocale::Portuguese}, {0x18, QLocale::Romanian}, {0x1D, QLocale::Swedish}, {0x24, QLocale::Slovenian},
};

std::optional<QLocale> localeQt(long lcid) {
    for (const LocaleNoto& n : kLocaliNoti)
        if (n.lcid == lcid) return QLocale(n.lingua, n.paese);
    // The low ten bits alone decide here: 0x0C07 is not in the first table, but 0x0C07 & 0x3FF =
    // 0x07 gives German, with the country Qt picks for it.
    for (const auto& [id, lingua] : kLingue)
        if (id == (lcid & 0x3FF)) return QLocale(lingua);
    return std::nullopt;
}

bool voceNumerica(long voce) { return voce == 14 || voce == 15; }

// The first character of a format that is not a letter of its fields.
QString separatoreDi(const QString& formato) {
    // "dd/MM/yyyy" gives "/" and "HH:mm" gives ":"; a format of letters alone gives an empty text.
    for (QChar c : formato)
        if (!c.isLetter()) return QString(c);
    return QString();
}

QString voceDi(const QLocale& l, long voce) {
    switch (voce) {
    case 14: return l.decimalPoint();
    case 15: return l.groupSeparator();
    case 29: return separatoreDi(l.dateFormat(QLocale::ShortFormat));
    case 30: return separatoreDi(l.timeFormat(QLocale::ShortFormat));
    // Stands for item 31, as LeggiInfoLocale lets no other number through.
    default: return l.dateFormat(QLocale::ShortFormat);
    }
}

// The C library's C locale: no thousands separator, dates as "%m/%d/%y".
QString voceC(long voce) {
    switch (voce) {
    case 14: return QStringLiteral(".");
    case 15: return QString();
    case 29: return QStringLiteral("/");
    case 30: return QStringLiteral(":");
    default: return QStringLiteral("MM/dd/yy");
    }
}

}  // namespace

QString LocaleDiSessione(long voce) {
    QString nome = qEnvironmentVariable("LC_ALL");
    // The category depends on the item, so one session can take its numbers from one locale and
    // its dates from another.
    if (nome.isEmpty()) nome = qEnvironmentVariable(voceNumerica(voce) ? "LC_NUMERIC" : "LC_TIME");
    if (nome.isEmpty()) nome = qEnvironmentVariable("LANG");
    // "it_IT.UTF-8@euro" is cut to "it_IT"; the codeset goes first, then a modifier that stands
    // without one.
    nome = nome.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (nome.isEmpty() || nome == QLatin1String("POSIX")) return QStringLiteral("C");
    return nome;
}

long LocaleDiSistema() {
    const QString nome = LocaleDiSessione(kVoceSeparatoreMigliaia);
    if (nome == QLatin1String("C")) return kLocaleDiSistema;
    const QLocale l(nome);
    // Comparing the name as well keeps out names Qt has completed or replaced: "it" may load as
    // Italian of Italy, but its name is then "it_IT", so it is read by name and not by number.
    for (const LocaleNoto& n : kLocaliNoti)
        if (l.language() == n.lingua && l.territory() == n.paese && l.name() == nome) return n.lcid;
    return kLocaleDiSistema;
}

QString LeggiInfoLocale(long locale, long voce) {
    // Unknown items stop here, because the functions below would answer them with the short date
    // format.
    if (voce != 14 && voce != 15 && voce != 29 && voce != 30 && voce != 31) return QString();
    if (locale == kLocaleDiSistema) {
        // The name is looked up again for this item, since LocaleDiSistema considers the numeric
        // category alone.
        const QString nome = LocaleDiSessione(voce);
        if (nome == QLatin1String("C")) return voceC(voce);
        const QLocale l(nome);
        // A name Qt does not know falls back to the C locale: nothing to read.
        if (l.language() == QLocale::C) return QString();
        return voceDi(l, voce);
    }
    // The program's own settings: the Italian ones of its conversions.
    if (locale == kLocaleItaliano) return win::localeInfo(static_cast<win::LocaleItem>(voce));
    const std::optional<QLocale> l = localeQt(locale);
    if (!l) return QString();
    return voceDi(*l, voce);
}

// A session in "it_IT" becomes 0x0410 and is answered from the program's Italian settings;
// "de_AT", absent from the table, becomes kLocaleDiSistema and is read from Qt by its name.
QString LeggiSeparatoreMigliaia() { return LeggiInfoLocale(LocaleDiSistema(), kVoceSeparatoreMigliaia); }

}  // namespace InfoLocale
