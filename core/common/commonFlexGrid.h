#pragma once
// List grids: a flex grid whose row 0 is the header and whose column 0 is
// the marker column; data column k (from 0) is grid column k + 1 and data
// rows are rows 1 to rows() - 1. Markers in column 0 (case-sensitive):
// "X" deleted (the row stays), "!" invalid, ">" current, "!>" current and
// invalid, "?" in the header when row 0 is made current. Marker cells are red
// for the current row, yellow for "!", button face otherwise.

#include "platform/dao/Dao.h"
#include "platform/ui/Control.h"
#include "platform/ui/FlexGrid.h"

#include <QList>
#include <QStringList>

namespace commonFlexGrid {

// Ties a data column of a grid to the detail control that shows it.
struct ColonnaGriglia {
    int colonna = 0;
    ui::Control* controllo = nullptr;
};

// "!": the marker of a row with incomplete or inconsistent data.
QString FG_SimboloErrore();
// "SI" or "NO": how a yes/no column reads in a grid panel. FG_LeggiRiga
// reads them back into check boxes and option buttons (as it reads the
// Boolean words; an empty cell is unticked).
QString FG_TestoSiNo(bool vero);

// Clears the grid down to its header: the marker column, then one column
// per title; selection by whole rows; then hides the listed data columns.
void FG_CreaIntestazione(ui::FlexGrid& grid, const QStringList& titoli, const QList<long>& colonneNascoste);
// Width 0 for each listed data column. Failures show "Errore " + number +
// ": " + description (critical, "FG_NascondiColonne").
void FG_NascondiColonne(ui::FlexGrid& grid, const QList<long>& colonneNascoste);
// Appends a row (empty marker, then the values) and makes it current. A
// visible column narrower than 100 twips per character of its new value (or
// than the value needs whole in the grid's font, when that is more) is
// widened to that, up to half the grid's width; columns never narrow.
void FG_AggiungiRiga(ui::FlexGrid& grid, const QStringList& valori);
// Widens every visible data column to its widest text, its title included
// (FlexGrid::fitColWidth); columns wider together than the grid scroll
// sideways.
void FG_AdattaColonne(ui::FlexGrid& grid);
// Removes the row; a grid with at most one data row is cut to its header.
void FG_EliminaRiga(ui::FlexGrid& grid, int riga);
// With rows to read: one column per field plus the marker column, the header
// alone, then one row per record from the current one (Null as "").
// An empty result set leaves the grid as it was.
void FG_CaricaDaRecordset(ui::FlexGrid& grid, dao::Recordset& rs);
// The same with the named fields, in that order; the columns stay.
void FG_CaricaDaCampi(ui::FlexGrid& grid, dao::Recordset& rs, const QStringList& campi);
bool FG_RigaEliminata(ui::FlexGrid& grid, int riga);
// "X" on the button face in the marker cell (bold; the marker column at
// least 200 twips wide), data cells in grey text on light grey, italic.
void FG_MarcaRigaEliminata(ui::FlexGrid& grid, int riga);
// Rewrites the markers with the row as current: ">" ("!>" when it was "!",
// "?" for row 0) on red; other rows keep "!" on yellow or lose ">"; "X"
// rows stay "X" (a target row marked "X" is not highlighted). Leaves the
// row current and column 0 the current column. True when the row was found
// and is not deleted; a row beyond the last raises 30009 after the rewrite.
bool FG_EvidenziaRiga(ui::FlexGrid& grid, int riga);
bool FG_EsisteRigaAttiva(ui::FlexGrid& grid);
int FG_ContaRigheAttive(ui::FlexGrid& grid);
// Copies the row's cells into the bound controls (a row not below rows()
// counts as 0, which clears them): text box text; combo text (no selection
// for a blank cell of a drop-down list); data-bound combo bound value; date
// picker value (when the cell is not empty or the picker has a check box);
// check box and option button on when the cell reads as true (a cell that
// is no Boolean raises 13). Other kinds are left alone.
void FG_LeggiRiga(ui::FlexGrid& grid, int riga, const QList<ColonnaGriglia>& colonne);

}  // namespace commonFlexGrid
