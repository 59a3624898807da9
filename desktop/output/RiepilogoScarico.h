#pragma once
// The summary of documents of an output: the filing's form RP (MODULO_RP)
// made to start with the data file (position 1, type "U3T") and the cover
// sheet (position 2, type "DIS"), its documents loaded into one list, and the
// summary file written from that list.
//
// Summary file (the filing's code + ".U3R"): one entry of exactly 320
// characters per document, in list order, with no separator and no line end,
// one byte per character (Windows-1252):
//   1-80 file name without folder, capitals | 81-83 type | 84-160 description,
//   capitals | 161-164 first page | 165-168 last page (four digits) | 169-171
//   deed code | 172-248 deed description | 249-256 date "ddmmyyyy" or blanks |
//   257 state | 258 prospetto flag | 259-280 blanks | 281-284 number of stamps
//   | 285 stamp-duty mode | 286 payment mode | 287-320 blanks.
// Text fields are left-aligned and padded with blanks (a longer value is cut
// to its width), number fields four digits with leading zeros.
// Beside it the readable listing "modRP.tmp" (CR LF lines), which the cover
// sheet's step removes when it ends.

#include "desktop/output/DatiDistinta.h"

#include <QList>
#include <QString>

#include <array>

namespace RiepilogoScarico {

// One document: its 16 fields, numbered 1 to 16 as in the summary file
// (element 0 is not used).
struct DocumentoRiepilogo {
    std::array<QString, 17> campi;
    QString& operator[](int i) { return campi[static_cast<size_t>(i)]; }
    const QString& operator[](int i) const { return campi[static_cast<size_t>(i)]; }
};

// The document list of the run: filled by caricaModuloRiepilogo, written and
// emptied by creaFileRiepilogo.
QList<DocumentoRiepilogo>& documentiRiepilogo();

// The full path of the listing written by the last creaFileRiepilogo.
QString& percorsoModRP();

// Loads the filing's documents into documentiRiepilogo: stamps the data-file
// and cover-sheet rows with today's date (the cover sheet also with the
// stamp-duty mode of datiDistinta.codiceModoBollo), rebuilds the summary of
// documents (after an information box) when positions 1 and 2 do not hold
// them, and refuses (false, after a critical box) a filing without form RP and
// a listed file that this workstation does not have. Database errors reach
// the caller.
bool caricaModuloRiepilogo(const DatiDistinta& datiDistinta, long IDPratica);

// Rebuilds the filing's MODULO_RP rows: the two fixed rows first, then a copy
// of every earlier row that has a type, in one transaction. No form RP: the
// box "Modulo di riepilogo non trovato!".
void ricreaModuloRiepilogo(long IDPratica);

// Writes the summary file at percorso and the listing beside it (in
// percorsoDatiScarico), then empties documentiRiepilogo. File errors reach the
// caller.
bool creaFileRiepilogo(const QString& percorso);

// Gives the cover-sheet row (type "DIS") of the filing's summary of
// documents its real last page: true when the row held another number (the
// data file and the summary file then need writing again), false when it
// already held it or the filing has no such row.
bool impostaPaginaFinaleDistinta(long IDPratica, int pagine);

// Adds a form's first row to its table, with the key column (named exactly)
// set to id; MODULO_RP also gets IDInterno 1. A table or column the database
// lacks raises 3265 and adds nothing.
void inserisciRigaModulo(long id, const QString& nomeTabella, const QString& nomeCampoChiave);

}  // namespace RiepilogoScarico
