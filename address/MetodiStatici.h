#pragma once
// Street numbers and postcodes: splitting a typed street number, the text of
// an address row's stretch of numbers, the postcode of a row and the
// conditions that keep the rows whose stretch holds a typed number.
//
// A typed number splits into the leading run of digits (the number), its
// parity ("P" even, "D" odd, "" without a number), the exponent (the digits
// and letters after it, as typed, without blanks, punctuation or the colour
// word) and the colour ("R" when the text says ROSSO, in any case; NERO is
// dropped and leaves no colour). An address row (of VistaIndirizzario) is a
// stretch bounded by arcNDal..arcNAl, of one parity (arcParita) or both,
// bounded in exponent by arcEsponenteDal..arcEsponenteAl, red when arcColore
// is not empty, with the postcodes arcCAP, strCAP and comCAP. Null columns
// count as empty. Nothing here traps a failure: it reaches the caller.

#include "address/SqlComposto.h"
#include "platform/dao/Dao.h"

#include <QString>

namespace Vavavuzidadevev {

class clsIndirizzo;

namespace MetodiStatici {

// Fills number, parity and colour and appends to the exponent; an empty text
// leaves all four untouched.
void ScomponiCivico(const QString& civico, QString& numero, QString& parita, QString& esponente, QString& colore);

// The code upper-cased, or 0 when that is neither a digit nor a letter.
void FiltraCarattere(int16_t& codice);

// "tutti" for a row without bounds, else e.g. "pari dal 2 al 40" or
// "dispari dal 1 A al 15 ROSSO".
QString DescrizioneCivici(dao::Recordset& rs);

// arcCAP, else strCAP, else comCAP, else "".
QString CapIndirizzo(dao::Recordset& rs);

// The conditions, empty or each beginning " AND (", on the bounds, parity,
// exponent and colour of the address's street number.
SqlComposto SqlFiltroCivico(const clsIndirizzo& indirizzo);

}  // namespace MetodiStatici
}  // namespace Vavavuzidadevev
