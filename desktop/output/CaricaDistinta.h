#pragma once
// The gathering of a filing's cover-sheet data (DatiDistinta) from the
// profile and the main database (globali().dbZelvo), for the cover-sheet
// window and for the workbench's previews. Reads only; database errors reach
// the caller.

#include "desktop/output/DatiDistinta.h"

#include <QString>

namespace CaricaDistinta {

// Fills the record in place for the filing (a field it does not set keeps
// what it held):
// - the depositor from the profile: name, address ("indirizzo comune -
//   (provincia)"), " TEL." + telephone, tax code, user id, the configured
//   chamber as destination, the stamp-duty mode, and the authorisation
//   reference only when the mode is "O";
// - the filing's PRATICHE row (none: "Record pratica non trovato!", False,
//   only the profile's fields set): code, digital signature, declarant,
//   capacity, company, tax code, seat chamber and REA (reaSede); the office is the
//   configured chamber, the destination the reference protocol's province
//   when it has one;
// - the base form (none: "Codice Modulo base non trovata!"), its sections and
//   its catalogue description (none: "Descrizione Modulo base non trovata!");
//   without a catalogued base form the panel list stays empty and the rest
//   goes on;
// - the filled panels (not for S1, I1 and R of kind 1), the other forms
//   counted by model, the deeds.
// Then, unless senzaCartella, prepares the filing's output folder
// (commonFile::PreparaCartellaDati) and returns its result; with senzaCartella
// the result is True.
bool caricadatiDistinta(DatiDistinta& datiDistinta, long IDPratica, bool senzaCartella);

// The REA number of the company's seat: the filing header's; when the header
// has none, the one panel A of the filing's base form holds (a firm the
// registry knew without it, its number typed in the form). "" when neither.
QString reaSede(long IDPratica);

// The register sections the filing asks for, joined by ", " (names may repeat).
QString leggiSezioniRichieste(long IDPratica, long idModulo, const QString& codiceModulo, const QString& formaGiuridica);

// The deeds of the filing: at most one statement and one members-list deed of
// its first form B, then the deeds of its S1, S2, S3, SE, TA, S6 and INT S
// forms grouped by code and description, ordered by code (a code missing from
// TABELLA_ATT is not listed).
void caricaAttiDistinta(ElencoDistinta<AttoDistinta>& atti, long IDPratica);

}  // namespace CaricaDistinta
