// pageout: the cover-sheet renderer of the program folder's LIB. It turns a
// page text into "pageOUT.pdf" beside it:
//
//   pageout <text file>
//
// Page text (what the cover sheet, its signature pages, the panel-view
// appendix and the workbench's printouts write):
// - single-byte Windows-1252 text, lines ending in CR LF (LF alone and CR
//   alone end a line too); a text that begins with the UTF-8 byte-order mark,
//   or is valid UTF-8 with multi-byte letters, is read as UTF-8;
// - a form feed (code 12) ends the page: a line that holds only a form feed
//   is a page break; text before or after a form feed on the same line stays
//   on the page it belongs to; a final form feed opens no empty page;
// - blanks are kept, so columns line up in the monospaced font; a tab moves
//   to the next multiple of 8 columns; other control characters show as
//   blanks.
//
// Layout: A4 portrait, one monospaced font (DejaVu Sans Mono, embedded, with
// every letter of Windows-1252; the base Courier where that font file is
// missing). Each page's lines are written top down at 10 points; a page whose
// longest line (trailing blanks aside) or whose number of lines would not fit
// gets the largest smaller size that fits, down to 4 points; lines beyond
// what fits at 4 points go on to a further sheet.
//
// The PDF is written to a work file of the folder and renamed to
// "pageOUT.pdf" when whole, so the caller that looks for that name never
// sees half a file; an existing "pageOUT.pdf" is replaced.
//
// Exit codes: 0 done; 2 wrong command line; 3 text file unreadable; 4 the
// PDF could not be made or written. Messages go to standard error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pageout {

inline constexpr const char* kNomePdf = "pageOUT.pdf";

// One page of the text: its lines, each as Windows-1252 bytes without line
// end, tabs expanded and control characters turned into blanks.
struct Pagina {
    std::vector<std::string> righe;
};

// The text split into pages and lines (always at least one page).
std::vector<Pagina> impagina(std::string_view testo);

// Page measures in points.
struct Misure {
    double larghezza = 595.276;  // A4
    double altezza = 841.89;
    double margineSinistro = 36;
    double margineDestro = 28;
    double margineAlto = 34;
    double margineBasso = 34;
    double corpoMassimo = 10;  // the font size of a page that fits
    double corpoMinimo = 4;
    double interlinea = 1.15;  // line pitch as a multiple of the font size
};

// The font size at which a page of `righe` lines, the longest of `colonne`
// characters, fits; `larghezzaCarattere` is the advance of one character at
// size 1. Never above corpoMassimo nor below corpoMinimo.
double corpoPerPagina(std::size_t righe, std::size_t colonne, double larghezzaCarattere, const Misure& m);

// How many lines fit on a sheet at the given size.
std::size_t righePerFoglio(double corpo, const Misure& m);

struct Opzioni {
    // The TrueType font to embed; "" or a file that cannot be loaded gives
    // the base Courier.
    std::string fileFont;
    Misure misure;
    std::string titolo;  // the document's title (information dictionary)
};

// The pages as a PDF in memory. False with the reason in errore.
bool rendiPdf(const std::vector<Pagina>& pagine, const Opzioni& opzioni, std::string& pdf, std::string& errore);

// The font file used when the caller names none: the first of the usual
// places of DejaVu Sans Mono that exists ("" when none does).
std::string fontPredefinito(const std::string& cartellaProgramma);

// The program: reads the text file named by the only argument and writes
// "pageOUT.pdf" into its folder. Returns the exit code.
int esegui(int argc, char** argv);

}  // namespace pageout
