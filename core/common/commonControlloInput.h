#pragma once
// Input checks of the windows: the key-press filters, the clean-up of free
// text, the quoting helpers, the completion and checks of typed dates and
// numbers, the municipality and province check and the INPS employer number.
//
// Key filters take the key's Windows-1252 code by reference, as the
// KeyPress event hands it over: they leave a kept key as it is (or replace
// it with its capital), and set a dropped key to 0. Backspace (8) passes
// every filter.
//
//   filter                           capitals  keeps
//   FiltroPassaCaratteri             yes       32-90, CR 13, LF 10
//   FiltroPassaCaratteriRiga         yes       32-90
//   FiltroPassaCaratteriSenzaSpazi   yes       33-90
//   FiltroPassaCaratteriIMF          no        32-126 but [ \ ] |
//   FiltroPassaCaratteriEUID         no        as IMF, and the EUID letters
//   FiltroPassaLettere               yes       A-Z
//   FiltroPassaLettereSpazi          yes       A-Z, blank
//   FiltroPassaAlfanumerici          yes       0-9, A-Z
//   FiltroPassaCifre                 no        0-9
//   FiltroPassaNumeri                no        0-9, "."
//   FiltroPassaData                  no        0-9, "\", blank, "-", "/"
// A capital is the code of the character's upper-case form. The three
// character filters write the register's convention for what its character
// set cannot carry: À/à "A'", È/è/É/é "E'", Ì/ì "I'", Ò/ò "O'", Ù/ù "U'",
// "£" "L.", "€" "E." (the key becomes the letter and the text box types the
// sign after it; SenzaSpazi and Riga alike). The letter filters drop
// accented letters.

#include "platform/dao/Dao.h"
#include "platform/ui/Control.h"

#include <QString>

#include <utility>
#include <vector>

namespace commonControlloInput {

void FiltroPassaCaratteri(int& KeyAscii);
void FiltroPassaCaratteriRiga(int& KeyAscii);
void FiltroPassaCaratteriSenzaSpazi(int& KeyAscii);
void FiltroPassaCaratteriIMF(int& KeyAscii);
void FiltroPassaCaratteriEUID(int& KeyAscii);
void FiltroPassaLettere(int& KeyAscii);
void FiltroPassaLettereSpazi(int& KeyAscii);
void FiltroPassaAlfanumerici(int& KeyAscii);
void FiltroPassaCifre(int& KeyAscii);
void FiltroPassaNumeri(int& KeyAscii);
void FiltroPassaData(int& KeyAscii);

// The text clean-ups. Each trims the text (blanks only); an empty result
// comes back with no notice. A character that cannot stay becomes "?", one
// for one, and raises the notice "Il testo importato contiene caratteri non
// ammissibili." / "Questi sono stati trasformati con il simbolo '?'" /
// "Controllare il testo con attenzione!" (lines joined by CR). Where the
// notice goes depends on `messaggio` on entry: when it holds any text, the
// notice replaces it and no box is shown; when it is empty, the notice is a
// box (exclamation, "Importazione di testo") and `messaggio` stays empty.
//
// trasformaTesto: capitals; À/à "A'", É/é/È/è "E'", Ì/ì "I'", Ò/ò "O'",
// Ù/ù "U'", "£" "L.", "€" "E."; with togliACapo a CR becomes a blank and a
// LF goes; tabs become blanks, curly quotes straight ones; then only CR, LF
// and the codes 32-90 stay.
QString trasformaTesto(const QString& testo, QString& messaggio, bool togliACapo = false);
// Case kept, nothing replaced; only the codes 32-126 but [ \ ] | stay.
QString trasformaTestoIMF(const QString& testo, QString& messaggio);
// As trasformaTestoIMF, and the EUID letters stay too.
QString trasformaTestoEUID(const QString& testo, QString& messaggio);

// Every apostrophe, or every double quote, doubled; the argument is unchanged.
QString RaddoppiaApici(const QString& testo);
QString RaddoppiaVirgolette(const QString& testo);

// A typed date completed to "DD/MM/YYYY": the forms ddmm (this year), ddmmyy
// (19yy for a birth date, 20yy otherwise), ddmmyyyy, dd/mm/yy for a birth
// date, and d?m?y with any separators (years of fewer than four digits take
// their first digits from this year). Gives "" for a blank text, "Errore"
// for a text that makes no calendar date. A birth year after this year
// shows "L'anno di nascita è superiore all'anno corrente!" (exclamation,
// "Data nascita non corretta") and gives "". `data` is rewritten to the
// result by the forms ddmm, ddmmyy and ddmmyyyy (and dd/mm/yy of a birth
// date) when they make a date; a birth date of eight characters with "/"
// that makes none loses its slashes; the free form leaves `data` as typed.
QString CompletaData(QString& data, bool dataNascita);

// The text when each character is a digit, "\", a blank, "-", "/" or
// Backspace; otherwise the warning "VALORE INSERITO NON E' UNA DATA" and ""
// (also in `testo`).
QString ControllaCaratteriData(QString& testo);
// Removes every "." from `testo`; then, when a character is no digit, the
// warning "VALORE INSERITO NON NUMERICO" and "" (also in `testo`).
QString ControllaNumerico(QString& testo);
// "" gives "00", one character c gives c + "0", longer texts stay.
QString CompletaDecimali(const QString& testo);

// True when the place is acceptable: not Italian (by the state control:
// none means Italy; a text box "I"; a data-bound combo "ITALIA"; a combo
// whose bracketed code is "I", or without brackets whose text is "ITALIA"),
// municipality or province empty, or the municipality is a DESCRIZIONE of
// TABELLA_COM whose CODICEPV is the province (VerificaProvincia). Failures
// show a critical box titled "Verifica comune" or "Verifica provincia"
// naming the panel when one is given. Reads globali().dbZelvo.
bool VerificaComune(ui::Control* stato, ui::Control& provincia, ui::Control& comune, const QString& riquadro);
// The queries VerificaComune would read for these controls as they are now
// (none when it reads nothing), for dao::Database::readTogether ahead of it.
std::vector<std::pair<QString, dao::Params>> LettureVerificaComune(ui::Control* stato, ui::Control& provincia, ui::Control& comune);
// The province value is a text box's text or a data-bound combo's bound
// value (another kind of control raises 438).
bool VerificaProvincia(ui::Control& provincia, ui::Control& comune, const QString& riquadro);

// Ten digits, the last two the check digits of the INPS employer number:
// the last digit of the sum of the first digits of the four pairs, then of
// the second digits.
bool VerificaMatricolaINPS(const QString& numero);

}  // namespace commonControlloInput
