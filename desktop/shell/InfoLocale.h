#pragma once
// The regional settings as the main window checks them: the thousands
// separator of the system's default locale must be a full stop.
//
// A locale is a Windows locale identifier (LCID): its low ten bits name the
// language, the next six the country (0x0410 Italian of Italy, 0x0409
// English of the United States). The system's default locale is the
// session's: LC_ALL, else the category of the item (LC_NUMERIC for the
// separators of numbers, LC_TIME for dates and times), else LANG, as
// "it_IT.UTF-8". A session that names no locale, or "C" or "POSIX", has
// the C locale's settings: "." for decimals and no thousands separator, so
// the main window warns there as in any session that is not Italian.
// Items are the Windows locale item codes (win::LocaleItem): 14 decimal
// separator, 15 thousands separator, 29 date separator, 30 time separator,
// 31 short date.

#include <QString>

namespace InfoLocale {

constexpr long kLocaleItaliano = 0x0410;
// The system's default locale in its own right (LOCALE_SYSTEM_DEFAULT): the
// session's locale, read by name, for a locale without an identifier here.
constexpr long kLocaleDiSistema = 0x0800;
constexpr long kVoceSeparatoreMigliaia = 15;  // LOCALE_STHOUSAND

// One item of a locale as text; "" when the locale or the item is unknown.
QString LeggiInfoLocale(long locale, long voce);
// The thousands separator of the system's default locale.
QString LeggiSeparatoreMigliaia();

// The system's default locale (GetSystemDefaultLCID): the identifier of the
// session's numeric locale, kLocaleDiSistema for a locale known only by its
// name (the C locale among them).
long LocaleDiSistema();

// The name of the session's locale for an item ("it_IT", without encoding
// or modifier); "C" where the session names none or names "C" or "POSIX".
QString LocaleDiSessione(long voce);

}  // namespace InfoLocale
