#pragma once
// The handwritten-signatures sheet ("Foglio firme autografe"): blank sheets on
// which the signatories of a filing sign by hand, printed from the template
// lib\MFI.Txt once per eight signatories, each sheet a print job of its own
// (a PDF file when the machine has no printer). In the template a line whose
// first 13 characters are "MODELLO FIRME" is a title (10 points, bold; other
// lines 8 points), and "@" with a digit d marks signature place d of the
// sheet, numbered across sheets as (sheet - 1) * 8 + d; a line carries at
// most two different places, a third stays as written.

#include <QString>
#include <QStringList>

#include <functional>

namespace FoglioFirme {

// The number of sheets for n signatories (eight a sheet).
int NumeroFogli(long firmatari);
// A template line as printed on sheet foglio (from 1), without the five
// blanks the print adds.
QString RigaDelFoglio(const QString& riga, int foglio);
// True for a title line.
bool RigaDiTitolo(const QString& riga);

// Asks the number of signatories (frm_7_ModelloFirme) and prints the sheets.
void StampaModelloFirme();

// For tests: called after each sheet's print job with the sheet's number and
// the lines printed (empty: nothing is called).
void impostaOsservatoreFogli(std::function<void(int foglio, const QStringList& righe)> osservatore);

}  // namespace FoglioFirme
