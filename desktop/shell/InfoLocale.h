#pragma once
// The regional settings as the main window checks them: the thousands
// separator of the system's default locale must be a full stop.
//
// A locale is a Windows locale identifier (LCID): its low ten bits name the
// language, the next six the country (0x0410 Italian of Italy, 0x0409
// English of the United States). The system's default locale is the one the
// program works with (the Italian settings of its conversions) unless set.
// Items are the Windows locale item codes (win::LocaleItem): 14 decimal
// separator, 15 thousands separator, 29 date separator, 30 time separator,
// 31 short date.

#include <QString>

namespace InfoLocale {

constexpr long kLocaleItaliano = 0x0410;
constexpr long kVoceSeparatoreMigliaia = 15;  // LOCALE_STHOUSAND

// One item of a locale as text; "" when the locale or the item is unknown.
QString LeggiInfoLocale(long locale, long voce);
// The thousands separator of the system's default locale.
QString LeggiSeparatoreMigliaia();

// The system's default locale (GetSystemDefaultLCID); setting 0 goes back to
// the program's own Italian settings.
long LocaleDiSistema();
void impostaLocaleDiSistema(long locale);

}  // namespace InfoLocale
