#pragma once
// The cover-sheet text of an output: the filing's code + ".txt" in the output
// folder, turned into the code + ".PDF" by the renderer of LIB.
//
// The text, single-byte Windows-1252 with CR LF lines, has up to three parts,
// each on pages of its own, counted across the text:
//   1. the cover sheet, from the template LIB\DISTBASE.TXT;
//   2. with signatories, one page per eight of them, from LIB\DISTMFI.txt;
//   3. with a panel view, the lines of VISQUAD.TXT under a heading block on
//      every page (at most 65 lines a page, a new page at every other
//      separator of 49 asterisks, runs of blank lines shrunk to one).
// Page 1 starts with its header line (77 blanks, "- Pag.", the number, " -");
// every later page starts with a line holding only a form feed and then its
// header. The page after the cover sheet is always opened.
//
// Template language. A line without "@" is copied as it is. A field marker is
// "@", a field code, "_", further fill characters and "#"; the field code of
// a line's first marker chooses how the line is rendered (DISTBASE.TXT):
//   1 authorisation reference (73 characters; none: an empty line, and line 23
//     becomes empty too)      2 the depositor's tax code, name, address and
//   telephone joined by "-"   3 filing code, with 3A depositor's tax code, 3B
//   user id, 3C destination chamber, 3D date   4 declarant   5 capacity (60)
//   6 company   7 seat chamber, with 7A seat REA and 7B company tax code
//   8 sections   9 office chamber, with 9A its REA   10 base form (cut to the
//   fill)   11-16 two panels a line (first marker "@11_...#", second
//   "@11A_...#", one character shorter)   17 models line (17A-17I: names and
//   counts of up to five forms)   18-22 two deeds a line (N, NA, NB, NC),
//   18D-22D their continuation (ND, D, E)   23 the marker's text unless the
//   reference is missing   24-28 the domicile clause (shown only under digital
//   signature; without election lines 24 and 26 read the fixed refusals).
// Any other field code produces no line. DISTMFI.txt: a marker without "."
// after its "@" starts the code line (filing code, then A1 depositor's tax
// code, A2 user id, A3 destination chamber, A4 date); "@d.____#" is the name
// row of the page's d-th signatory; "@dX.____#" with a second "@e" on the
// line is the identity-check row of the page's d-th and e-th signatories.
//
// Where a datum is missing the marker's fill characters show; blank(k) is the
// text from the k-th character after the "@" up to the "#".

#include "desktop/output/DatiDistinta.h"
#include "platform/win/Sistema.h"

#include <QString>

namespace newZelvoDll3 {
class Pratica;
}

namespace TestoDistinta {

// What the text reads besides the record.
struct Contesto {
    QString cartellaProgramma;    // its LIB holds the templates
    QString nomeEseguibile;       // the running program's file name ("newZelvo")
    win::ProgramVersion versione{};
    QString versioneSpecifiche;   // the filing's specification version
    bool firmaDigitale = false;   // PRATICHE.firmaDigitaleSI of the current filing
};

// The context of the running program for the current filing
// (globali().idPraticaCorrente) and its filing object (may be null).
Contesto contestoCorrente(newZelvoDll3::Pratica* objPratica);

// Writes the text file into the folder globali().percorsoDatiScarico (made
// when missing; an earlier text of the same code is replaced). False, after
// its box, when DISTBASE.TXT is missing (nothing written: "Attenzione! Nel
// percorso <program>\LIB " CR "non è stato trovato il file  DISTBASE.TXT"),
// when there are signatories and DISTMFI.txt is missing, or when
// visuraPresente and the folder `cartella` holds no VISQUAD.TXT; in the last
// two cases the text written so far stays.
bool ScriviTestoDistinta(const DatiDistinta& dati, bool visuraPresente, const QString& cartella, const Contesto& contesto);

// The whole step of the output run: the text, the removal of the summary
// listing, and the PDF through the renderer. True when the PDF was produced.
bool CreaTestoDistinta(const DatiDistinta& dati, bool visuraPresente, const QString& cartella,
                       newZelvoDll3::Pratica* objPratica);

// The three heading lines of the panel-view appendix (1 to 3; "" for any
// other number).
QString IntestazioneVisura(int riga, const DatiDistinta& dati, const Contesto& contesto);

// A panels line: the template line, the number k of its first panel (1, 3,
// ... 11) and the record. A description wider than its column (either
// panel's) goes on under it in the same column, cut after a word, on lines
// that follow the panels line within the text returned ("\r\n" between
// them), so that every caption is whole and no line runs past the page.
QString RigaRiquadri(const QString& riga, int k, const DatiDistinta& dati);

// A deeds line or its continuation: the template line, the number k of its
// first deed (1, 3, ... 9), the field number N (18 to 22) and the record.
QString RigaAtti(const QString& riga, int k, int N, const DatiDistinta& dati);

}  // namespace TestoDistinta
