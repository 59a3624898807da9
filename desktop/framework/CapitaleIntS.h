#pragma once
// The shareholder list INT S of a filing when the company's legal form moves
// its capital between quote (kind "Q") and azioni (kind "A"), for the forms
// that change or register a company (S1, S2). Both writes run in one
// transaction of their own, which nests into the caller's (a save's).
//
// - ConvertiQuoteAzioniIntS: the INT S takes the new kind: MODULO_INTS's
//   QuoteAzioni becomes the kind (from the other kind or Null) and its share
//   counts are emptied (nrAzioni of the form, of its packages and of its
//   transfers); "Q" also recodes every package's share type to "QU". An INT S
//   already of that kind, another kind or a filing without INT S: nothing.
// - RipulisciDatiIntS: the data of the old kind are emptied: for "A" the
//   share type, paid-up amount and constraints of the packages and transfers
//   and the representative and address of their holders and parties; for "Q"
//   the share counts and other share type of the packages ("QU" as type) and
//   the share counts of the transfers. Another kind, or no INT S: nothing.
//
// Also the legal forms a company's form offers: TABELLA_FGO, the forms of
// the register's companies and of the other subjects that register with the
// forms of companies (consortia, GEIE, public economic bodies), CODICE and
// DESCRIZIONE ordered by description.

#include <QString>

namespace CapitaleIntS {

// The key of the filing's INT S form (its first one), 0 when it has none.
long ChiaveIntS(long idPratica);

void ConvertiQuoteAzioniIntS(long idPratica, const QString& tipo);
void RipulisciDatiIntS(long idPratica, const QString& tipo);

// The query of the legal forms (CODICE, DESCRIZIONE).
QString sqlFormeGiuridiche();

}  // namespace CapitaleIntS
