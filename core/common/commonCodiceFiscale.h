#pragma once
// Tax codes, VAT numbers and the code of a new filing.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace commonCodiceFiscale {

// The formal check of a tax code, trimmed: "" passes; eleven characters must
// be digits, not all zeros, ending in the VAT number's check digit (Luhn,
// modulus 10); sixteen characters must be capitals and digits whose last one
// is the personal tax code's check letter; any other length fails.
bool verificaCodiceFiscale(const QString& codice);

// A VAT number: exactly eleven characters as given (not trimmed) that pass
// verificaCodiceFiscale.
bool verificaPartitaIva(const QString& codice);

// Whether a personal tax code agrees with the person's data: 0 it does, 1 not
// with the surname, 2 not with the name, 3 not with the birth date
// ("ddmmyyyy") and/or the sex ("M" or "F"), 4 its place of birth (characters
// 12 to 15) is no cadastral code of the main database: neither a current
// municipality (TABELLA_COM), nor a ceased one (TABELLA_COM_CESSATI), nor a
// foreign country (TABELLA_COM_ESTERI, the "Z" codes). An empty birth date or
// sex is not compared; without an open main database, or one that lacks those
// tables, the place is not looked up. The code is read trimmed and in
// capitals, and digits replaced by letters for homonyms (L to V for 0 to 9)
// read as the digits they stand for; a code that is not sixteen characters
// long answers 1.
int CheckCodFiscPer(const QString& codice, const QString& cognome, const QString& nome, const QString& dataNascita,
                    const QString& sesso);

// A personal tax code against surname, name, birth date and sex, then the
// formal check. With mostraMessaggi each refusal is explained (exclamation,
// "Controllo codice fiscale"): "Inserire il cognome relativo al codice
// fiscale " + code (likewise il nome, il sesso), "Codice fiscale " + code +
// " non congruente col cognome!" / " non congruente col nome!" / " non
// congruente con la data di nascita e/o sesso!", or "Codice fiscale errato.";
// an unknown place of birth (CheckCodFiscPer's 4) is refused without one.
bool verificaCFDatiAnagrafici(const QString& codice, const QString& cognome, const QString& nome, const QDate& dataNascita,
                              const QString& sesso, bool mostraMessaggi);
// The same check, the explanation of a refusal put into *motivo (empty when
// there is none) rather than shown: for a caller that says it in one box
// with its own conclusion.
bool verificaCFDatiAnagrafici(const QString& codice, const QString& cognome, const QString& nome, const QDate& dataNascita,
                              const QString& sesso, QString* motivo);

// The formal check, then the code against surname and name only (a code
// whose birth date or sex would not agree still passes; one whose place of
// birth is unknown does not). No messages.
bool verificaCFEsterna(const QString& codice, const QString& cognome, const QString& nome);

// The eight-character code of a new filing from the clock (vb::date(), then
// vb::now()): month code, two-digit day, hour letter ("A" for 01 ... "W"
// for 23, "X" for 00), two-digit minutes, two-digit seconds.
QString CreaCodice();
// The same code of another moment.
QString CreaCodice(const QDateTime& momento);

// "1" to "9" for January to September, "A", "B", "C" for October to December.
QString codiceMese(const QDate& data);

}  // namespace commonCodiceFiscale
