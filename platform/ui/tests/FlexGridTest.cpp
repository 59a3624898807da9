// The flexible grid: format strings, cells and their look, rows added and
// removed, current cell and selection, and which changes raise SelChange.

#include "tests/support/ErrorOf.h"
#include "platform/ui/ColumnWidth.h"
#include "tests/support/UiTest.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Look.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <cstdlib>
#include <QVBoxLayout>

using namespace ui;

namespace {

using testsupport::errorOf;

// Measures with the widget's own font, so the expected widths follow setFont. The result is the
// bare advance of the text, and callers add the cell margins themselves.
int textPixels(const QWidget& w, const QString& t) { return QFontMetrics(w.font()).horizontalAdvance(t); }

// GoogleTest builds a new fixture for each test, so no rows, looks or handlers carry over. Tests
// set the rows and columns they rely on before reading cells.
class FlexGrids : public uitest::UiTest {
protected:
    FlexGrid grid;
};

TEST_F(FlexGrids, TheColumnPartSetsColumnsTitlesAlignmentAndWidths) {
    // The bars split the string into titles for columns 0, 1 and 2. The leading < of the third is
    // taken off as the alignment mark, while the blank after it stays in the title, as do trailing
    // blanks.
    grid.setFormatString(QStringLiteral("Provincia|Comune      |< CAP   "));
    EXPECT_EQ(grid.cols(), 3);
    EXPECT_EQ(grid.textMatrix(0, 1).toStdString(), "Comune      ");
    EXPECT_EQ(grid.textMatrix(0, 2).toStdString(), " CAP   ");
    EXPECT_EQ(grid.colAlignment(2), flexAlignLeftCenter);
    EXPECT_EQ(grid.colAlignment(1), flexAlignGeneral);
    // A title's column is as wide as its text and a small margin; grid
    // column 1 is the view's column 0.
    EXPECT_NEAR(grid.columnWidth(0), textPixels(grid, QStringLiteral("Comune      ")) + 8, 1);
    EXPECT_GT(grid.columnWidth(0), textPixels(grid, QStringLiteral("Comune")) + 8) << "trailing blanks widen the column";
    // The width here comes from the title in pixels and is read back in twips. Setting that same
    // number again must not drift through rounding between the two units.
    const long comune = grid.colWidth(1);
    grid.setColWidth(1, comune);
    EXPECT_EQ(grid.colWidth(1), comune) << "the width read back sets the same width";
}

// Column widths in twips were measured for the face the windows were drawn
// in (digits 6 pixels wide, 15 twips to a pixel, a few pixels of margin): a
// code or a name that fitted its column there fits here whatever the face,
// with the view's own margins on both sides.
struct ColonnaDisegnata {
    // The text is UTF-8 and is decoded with fromUtf8 before it is measured.
    const char* testo;
    long twips;
};
// GoogleTest finds this by argument-dependent lookup and prints the case in words when it fails,
// instead of the bytes of the struct.
void PrintTo(const ColonnaDisegnata& c, std::ostream* os) { *os << c.testo << " in " << c.twips << " twips"; }
class ColumnsDrawnInTwips : public uitest::UiTest, public ::testing::WithParamInterface<ColonnaDisegnata> {};

TEST_P(ColumnsDrawnInTwips, ShowTheirTextWholeInGridsAndLists) {
    const QString testo = QString::fromUtf8(GetParam().testo);
    const long tw = GetParam().twips;
    // One width in twips has to hold the text at each of these sizes, so the pixels it becomes
    // must follow the font. At 15 twips to a pixel, 1200 twips are 80 pixels and eleven digits of
    // 6 pixels take 66; a larger face needs more than those 80.
    for (double punti : {8.25, 9.0, 11.0}) {
        FlexGrid grid(nullptr, 2, 2);
        grid.setFont(ui::font(QStringLiteral("MS Sans Serif"), punti));
        grid.setColWidth(1, tw);
        // Qt's item views keep the style's focus margin plus one pixel on each side of a cell's
        // text. A style margin of 2 gives 2 * (2 + 1) = 6 pixels.
        const int margini = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
        EXPECT_GE(grid.columnWidth(0), textPixels(grid, testo) + margini) << "grid, " << punti << " points";
        // However many pixels the font makes of it, the stored width stays in twips as given, so
        // code that saves and restores widths gets its own number back.
        EXPECT_EQ(grid.colWidth(1), tw) << "the width reads back as set";

        ListView lista;
        lista.setFont(ui::font(QStringLiteral("Tahoma"), punti));
        lista.addColumn(QStringLiteral("Colonna"), 400);
        lista.addColumn(QStringLiteral("Codice"), tw);
        EXPECT_GE(lista.columnWidth(1), textPixels(lista, testo) + margini) << "list, " << punti << " points";
    }
}

// The codes at their drawn widths: 16 characters of a personal tax code in
// 1900 twips, 11 digits of a company's in 1200.
INSTANTIATE_TEST_SUITE_P(Look, ColumnsDrawnInTwips,
                         ::testing::Values(ColonnaDisegnata{"RSSMRA80A01H501U", 1900},
                                           ColonnaDisegnata{"01234567897", 1200}));

// Fitting a column widens it to its widest text, a bold cell and the title
// included; a wide column and a hidden one keep their widths.
TEST_F(FlexGrids, AFittedColumnHoldsItsWidestTextWhole) {
    // Cuts the grid to its header row, so that the rows added below become rows 1 and 2.
    grid.setRows(1);
    grid.setFormatString(QStringLiteral("|File|Descrizione|Nascosta"));
    // The widths come after the format string, which sizes columns to their titles. The three
    // cases are a column too narrow, one with room to spare, and one hidden by a width of 0.
    grid.setColWidth(1, 300);
    grid.setColWidth(2, 9000);
    grid.setColWidth(3, 0);
    grid.addRow({QString(), QStringLiteral("C29A4704.U3T.XML"), QStringLiteral("FILE DI RIEPILOGO"), QStringLiteral("X")});
    grid.addRow({QString(), QStringLiteral("ATTO COSTITUTIVO.PDF"), QString(), QStringLiteral("X")});
    // The bold goes to cell (2,1), which holds the longest text of column 1. A fit that measured
    // in the grid's plain font would come out too narrow for it.
    grid.setRow(2);
    grid.setCol(1);
    grid.setCellFontBold(true);
    QFont grassetto = grid.font();
    grassetto.setBold(true);
    const int margini = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    // Column 0 is left out, so columns 1 to 3 cover the three width cases.
    for (int c = 1; c < 4; ++c) grid.fitColWidth(c);
    EXPECT_GE(grid.columnWidth(0), QFontMetrics(grassetto).horizontalAdvance(QStringLiteral("ATTO COSTITUTIVO.PDF")) + margini);
    EXPECT_EQ(grid.colWidth(2), 9000) << "a column wide enough stays";
    EXPECT_EQ(grid.colWidth(3), 0) << "a hidden column stays hidden";
    // The four titles, the empty one included, make columns 0 to 3, so 4 is the first index out of
    // range.
    EXPECT_THROW(grid.fitColWidth(4), vb::Errore);
}

// A column too narrow for its values is shown wider where the grid has width
// to spare, as far as the spare width goes; the width set reads back.
TEST_F(FlexGrids, AColumnThatCutsItsValuesTakesTheSpareWidthBesideIt) {
    grid.setRows(1);
    grid.setFormatString(QStringLiteral("|Data atto|Descrizione"));
    grid.setColWidth(1, 900);
    grid.setColWidth(2, 900);
    grid.addRow({QString(), QStringLiteral("18/12/2026"), QStringLiteral("ATTO COSTITUTIVO CON STATUTO")});
    // Width of the longest description without cell margins. The checks below compare with this,
    // so they ask for the text itself to fit and leave the exact margin open.
    const int serve = grid.fontMetrics().horizontalAdvance(QStringLiteral("ATTO COSTITUTIVO CON STATUTO"));
    // The 400 pixels beyond the description leave room for the date column and the marker column,
    // so both narrow columns can grow to their values.
    grid.resize(serve + 400, 200);
    // Spare width is measured against the viewport, so the grid has to be on screen and its
    // pending events handled before the column widths are read.
    uitest::showActive(&grid);
    QCoreApplication::processEvents();
    EXPECT_GE(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance(QStringLiteral("18/12/2026")));
    EXPECT_GE(grid.columnWidth(1), serve);
    // The widening is for display. If it were written into the set width, a later resize could not
    // bring the column back to 900.
    EXPECT_EQ(grid.colWidth(2), 900) << "the width set reads back";
    // Little spare width: what there is.
    grid.resize(2 * ui::detail::columnPixels(900, grid.font()) + 10, 200);
    QCoreApplication::processEvents();
    // About 10 pixels beyond the two set widths are not enough for the description, so it stays
    // cut.
    EXPECT_LT(grid.columnWidth(1), serve);
    // The widening stops at the viewport's edge, so it does not itself cause sideways scrolling.
    EXPECT_LE(grid.columnWidth(0) + grid.columnWidth(1), grid.viewport()->width());
}

TEST_F(FlexGrids, AHeaderLikeTheListGridsBuildIt) {
    grid.clear();
    grid.setRows(1);
    // The empty text before the first bar is the title of column 0, so three names make four
    // columns.
    grid.setFormatString(QStringLiteral("|Tipo|Numero|Data"));
    grid.setColWidth(2, 0);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.cols(), 4);
    EXPECT_EQ(grid.textMatrix(0, 0).toStdString(), "");
    EXPECT_EQ(grid.textMatrix(0, 3).toStdString(), "Data");
    EXPECT_EQ(grid.colWidth(2), 0);
    EXPECT_TRUE(grid.isColumnHidden(1)) << "grid column 2 is the view's column 1";
    EXPECT_LT(grid.colWidth(0), 200) << "an empty title gives a narrow marker column";
}

TEST_F(FlexGrids, TheRowPartRewritesColumnZeroAsWritten) {
    grid.setFormatString(QStringLiteral("|A|B"));
    grid.setRows(4);
    // With nothing before the semicolon the titles stay as they are. The four marks go to rows 0
    // to 3 of column 0, with < and > kept as text.
    grid.setFormatString(QStringLiteral(";?|!>|X|>"));
    EXPECT_EQ(grid.cols(), 3) << "no column part, no change of columns";
    EXPECT_EQ(grid.textMatrix(0, 0).toStdString(), "?");
    EXPECT_EQ(grid.textMatrix(1, 0).toStdString(), "!>");
    EXPECT_EQ(grid.textMatrix(3, 0).toStdString(), ">") << "a mark, not an alignment";
    EXPECT_EQ(grid.textMatrix(0, 1).toStdString(), "A");
    // Five bars separate six empty marks, one for each of rows 0 to 5, so the four rows become
    // six.
    grid.setFormatString(QStringLiteral(";|||||"));
    EXPECT_EQ(grid.rows(), 6) << "more marks than rows grow the grid";
}

TEST_F(FlexGrids, AddItemSplitsAtTabsAndRemoveItemKeepsTheHeader) {
    grid.setRows(1);
    grid.setFormatString(QStringLiteral("|Cognome|Nome"));
    // The leading tab leaves column 0 empty, and the surname then falls in column 1.
    grid.addItem(QStringLiteral("\tROSSI\tMARIO"));
    grid.addItem(QStringLiteral("\tBIANCHI\tANNA"));
    // Inserted at row 1, above the rows already there: the order becomes VERDI, ROSSI, BIANCHI.
    // The item has two texts for three columns, and the last cell reads as empty.
    grid.addItem(QStringLiteral("!\tVERDI"), 1);
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.textMatrix(1, 0).toStdString(), "!");
    EXPECT_EQ(grid.textMatrix(1, 1).toStdString(), "VERDI");
    EXPECT_EQ(grid.textMatrix(1, 2).toStdString(), "");
    EXPECT_EQ(grid.textMatrix(3, 2).toStdString(), "ANNA");
    // Takes out ROSSI, so BIANCHI moves from row 3 to row 2.
    grid.removeItem(2);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(2, 1).toStdString(), "BIANCHI");
    // BIANCHI is now the one row below the header, and both removals that follow are refused with
    // the same error.
    grid.removeItem(1);
    EXPECT_EQ(errorOf([&] { grid.removeItem(1); }), 30015) << "the last row that is not fixed";
    EXPECT_EQ(errorOf([&] { grid.removeItem(0); }), 30015);
    // setRows may drop the last free row although removeItem refuses to, which is how a list is
    // emptied before it is filled again.
    grid.setRows(1);
    EXPECT_EQ(grid.rows(), 1) << "a grid cut back to its header row";
}

TEST_F(FlexGrids, AddRowTakesOneTextPerColumnAndTheViewFollows) {
    grid.setRows(1);
    grid.setFormatString(QStringLiteral("|Cognome|Nome"));
    // Four texts for three columns: the surplus one must not disturb the cells before it. The next
    // row has the opposite case, two texts for three columns.
    grid.addRow({QString(), QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("oltre")});
    grid.addRow({QStringLiteral("i"), QStringLiteral("A\tB")});
    EXPECT_EQ(grid.rows(), 3);
    // The model leaves out the fixed row, so three grid rows are two model rows.
    EXPECT_EQ(grid.model()->rowCount(), 2) << "the view is told of each row";
    EXPECT_EQ(grid.textMatrix(1, 2).toStdString(), "MARIO");
    EXPECT_EQ(grid.textMatrix(2, 0).toStdString(), "i");
    EXPECT_EQ(grid.textMatrix(2, 1).toStdString(), "A\tB") << "a tab stays in its cell";
    EXPECT_EQ(grid.textMatrix(2, 2).toStdString(), "");
    // Model indices are one less than the grid's in both directions: (0, 1) here is grid cell (1,
    // 2).
    EXPECT_EQ(grid.model()->data(grid.model()->index(0, 1), Qt::DisplayRole).toString().toStdString(), "MARIO");
}

TEST_F(FlexGrids, CellsOutsideTheGridRaise) {
    // Rows 0 to 2 and columns 0 and 1 exist, so the calls below mostly use the first index past
    // the end. The error number tells the cases apart: 381 for reading or writing a cell, 30009
    // and 30010 for moving the current row or column.
    grid.setRows(3);
    grid.setCols(2);
    EXPECT_EQ(errorOf([&] { grid.textMatrix(3, 0); }), 381);
    EXPECT_EQ(errorOf([&] { grid.setTextMatrix(0, 2, QStringLiteral("x")); }), 381);
    EXPECT_EQ(errorOf([&] { grid.setRow(3); }), 30009);
    EXPECT_EQ(errorOf([&] { grid.setCol(-1); }), 30010);
    EXPECT_EQ(errorOf([&] { grid.colWidth(5); }), 381);
    EXPECT_EQ(errorOf([&] { grid.setRows(0); }), 380) << "fewer rows than fixed rows";
    // Refused although a third row would still be free below two fixed ones.
    EXPECT_EQ(errorOf([&] { grid.setFixedRows(2); }), 380);
}

TEST_F(FlexGrids, CellLookBelongsToTheCurrentCellAndClearResetsIt) {
    grid.setRows(3);
    grid.setCols(3);
    // The cell setters take no indices and act on the current cell, so the row and column have to
    // be set before a look or text is written.
    grid.setRow(2);
    grid.setCol(0);
    grid.setCellBackColor(vbYellow);
    grid.setText(QStringLiteral("!"));
    grid.setCol(1);
    grid.setCellForeColor(vbGrayText);
    grid.setCellBackColor(rgb(238, 238, 238));
    grid.setCellFontBold(true);
    grid.setColWidth(1, 1500);
    EXPECT_EQ(grid.cellBackColor(), rgb(238, 238, 238));
    EXPECT_TRUE(grid.cellFontBold());
    grid.setCol(0);
    EXPECT_EQ(grid.cellBackColor(), vbYellow);
    EXPECT_EQ(grid.text().toStdString(), "!");
    // Moves to (1, 0), in the fixed column, whose cells default to the button face; (1, 2) below
    // is a free cell and defaults to the window background.
    grid.setRow(1);
    EXPECT_EQ(grid.cellBackColor(), vbButtonFace) << "a fixed cell never coloured";
    grid.setCol(2);
    EXPECT_EQ(grid.cellBackColor(), vbWindowBackground);
    // Grid cell (2, 1) seen through the model: the view paints the same colour that the cell
    // property returns.
    EXPECT_EQ(grid.model()->data(grid.model()->index(1, 0), Qt::BackgroundRole).value<QBrush>().color(),
              toQColor(rgb(238, 238, 238)));
    grid.clear();
    // The cell is chosen again here, so the checks do not depend on where clear leaves the current
    // cell. Its yellow gives way to the default of a fixed cell.
    grid.setRow(2);
    grid.setCol(0);
    EXPECT_EQ(grid.text().toStdString(), "");
    EXPECT_EQ(grid.cellBackColor(), vbButtonFace);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.colWidth(1), 1500) << "widths survive a clear";
}

TEST_F(FlexGrids, CellsOfOneLookChangeApart) {
    grid.setRows(3);
    grid.setCols(3);
    // Gives cells (1, 1) and (2, 1) identical looks through the same calls, the case in which a
    // look shared between cells would show up when one of them changes.
    for (int r = 1; r <= 2; ++r) {
        grid.setRow(r);
        grid.setCol(1);
        grid.setCellFontName(QStringLiteral("Serif"));
        grid.setCellForeColor(vbRed);
    }
    // Column 1 is still current from the loop, since setRow leaves the column alone.
    grid.setRow(2);
    grid.setCellForeColor(vbBlue);
    grid.setCellFontBold(true);
    EXPECT_EQ(grid.cellForeColor(), vbBlue);
    grid.setRow(1);
    EXPECT_EQ(grid.cellForeColor(), vbRed) << "the other cell of the same look keeps it";
    EXPECT_FALSE(grid.cellFontBold());
    EXPECT_EQ(grid.cellFontName().toStdString(), "Serif");
}

TEST_F(FlexGrids, ColumnsAddedOrCutKeepTheCellsOfTheOthers) {
    grid.setRows(1);
    grid.setFormatString(QStringLiteral("|A|B"));
    grid.addRow({QStringLiteral("1"), QStringLiteral("a1"), QStringLiteral("b1")});
    grid.addRow({QStringLiteral("2"), QStringLiteral("a2"), QStringLiteral("b2")});
    grid.setRow(2);
    grid.setCol(2);
    grid.setCellBackColor(vbYellow);
    // Going from three columns to five adds the new cells at the end of each row, so b2 stays at
    // (2, 2) and the current cell still reads yellow.
    grid.setCols(5);
    grid.setTextMatrix(1, 4, QStringLiteral("e1"));
    EXPECT_EQ(grid.textMatrix(2, 2).toStdString(), "b2");
    EXPECT_EQ(grid.textMatrix(1, 4).toStdString(), "e1");
    EXPECT_EQ(grid.textMatrix(2, 4).toStdString(), "");
    EXPECT_EQ(grid.cellBackColor(), vbYellow);
    // The cut drops columns 2 to 4 from each row, and the first two cells of rows 1 and 2 must
    // still belong to their own row.
    grid.setCols(2);
    EXPECT_EQ(grid.textMatrix(2, 1).toStdString(), "a2");
    EXPECT_EQ(grid.textMatrix(1, 0).toStdString(), "1");
    // Inserted after the column count has changed twice, so it also shows that rows are laid out
    // by the present count. Old rows 1 and 2 become 2 and 3.
    grid.addItem(QStringLiteral("0\tz"), 1);
    EXPECT_EQ(grid.textMatrix(1, 1).toStdString(), "z");
    EXPECT_EQ(grid.textMatrix(3, 1).toStdString(), "a2") << "the rows below move down whole";
}

TEST_F(FlexGrids, SettingRowOrColMakesTheSelectionThatCell) {
    grid.setRows(5);
    grid.setCols(4);
    grid.setRow(1);
    grid.setCol(1);
    // Stretches the selection from the current cell (1, 1) to (3, 2) without moving the current
    // cell.
    grid.setRowSel(3);
    grid.setColSel(2);
    EXPECT_EQ(grid.rowSel(), 3);
    // Setting the row alone collapses the selection in both directions: colSel goes from 2 back to
    // the current column 1.
    grid.setRow(2);
    EXPECT_EQ(grid.rowSel(), 2);
    EXPECT_EQ(grid.colSel(), 1);
}

// A column written cell by cell through the current cell, as windows mark
// their rows: the list stays where it was sideways, shown or not yet, and
// a grid shows from its first column when it opens.
TEST_F(FlexGrids, ACurrentCellSetByCodeDoesNotScrollTheListSideways) {
    for (const bool mostrata : {false, true}) {
        SCOPED_TRACE(mostrata ? "shown" : "not yet shown");
        // At about 100 pixels for 1500 twips, column 11 lies far to the right of a 300-pixel grid,
        // so scrolling to the current cell would be plain to see.
        ui::FlexGrid g(nullptr, 4, 12);
        g.resize(300, 200);
        for (int c = 1; c < 12; ++c) g.setColWidth(c, 1500);
        if (mostrata) {
            g.show();
            QCoreApplication::processEvents();
        }
        for (int r = 1; r < 4; ++r) {
            g.setRow(r);
            g.setCol(11);
            g.setText(QStringLiteral("SI"));
        }
        // In the pass where the cells were written before showing, opening the grid must not
        // scroll to the current cell either.
        if (!mostrata) {
            g.show();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(g.horizontalScrollBar()->value(), g.horizontalScrollBar()->minimum());
        EXPECT_EQ(g.columnViewportPosition(0), 0) << "the first column in view";
        EXPECT_EQ(g.col(), 11) << "the current cell is where the code put it";
    }
}

TEST_F(FlexGrids, OnlyTheUsersMovesRaiseSelChange) {
    grid.setRows(4);
    grid.setCols(3);
    grid.resize(400, 200);
    uitest::showActive(&grid);
    int selChanges = 0;
    QStringList mouse;
    grid.onSelChange = [&] { ++selChanges; };
    grid.onMouseDown = [&](int button, int, double, double) {
        mouse << QStringLiteral("down %1 at %2,%3").arg(button).arg(grid.mouseRow()).arg(grid.mouseCol());
    };
    // The handler is already connected, so a move, an added row and a removed row would each be
    // counted if they raised the event. The added row is row 4, the one taken out again.
    grid.setRow(3);
    grid.setCol(2);
    grid.addItem(QStringLiteral("\tx"));
    grid.removeItem(4);
    EXPECT_EQ(selChanges, 0) << "changes made by code";
    // Model index (1, 0) is grid cell (2, 1), which is what the mouse log and the current cell
    // must show.
    const QRect cell = grid.visualRect(grid.model()->index(1, 0));
    // Clicks go to the viewport because an item view receives its mouse events there; the arrow
    // key below goes to the grid itself.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(selChanges, 1);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(mouse.join(QLatin1Char(';')).toStdString(), "down 1 at 2,1");
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(selChanges, 1) << "the same cell again is no change";
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(selChanges, 2);
}

TEST_F(FlexGrids, ALeftPressMakesTheCellCurrentBeforeMouseDownAndOtherButtonsDoNot) {
    Form w(QStringLiteral("frm_16_EditorPacchetto"));
    auto* grES = new FlexGrid(w.body(), 5, 3);
    (new QVBoxLayout(w.body()))->addWidget(grES);
    Menu* mnuSocio = w.addMenu(QStringLiteral("mnuSocio"), QStringLiteral("&Socio"));
    Menu* mnuModifica = mnuSocio->add(QStringLiteral("mnuModifica"), QStringLiteral("&Modifica"));
    QStringList log;
    // The command logs the current row at the moment it runs, which shows whether the press had
    // already moved it.
    mnuModifica->onClick = [&] { log << QStringLiteral("mnuModifica row %1").arg(grES->row()); };
    grES->onSelChange = [&] { log << QStringLiteral("SelChange row %1").arg(grES->row()); };
    grES->onMouseDown = [&](int button, int, double, double) {
        log << QStringLiteral("MouseDown(%1) row %2").arg(button).arg(grES->row());
        if (button == vbLeftButton) w.popupMenu(*mnuSocio);
    };
    grES->onDblClick = [&] { log << QStringLiteral("DblClick row %1").arg(grES->row()); };
    w.resize(400, 300);
    uitest::showActive(&w);
    // Takes a grid row and finds the middle of its first free cell, subtracting one for the
    // header: row 3 is model row 2.
    auto at = [&](int row) { return grES->visualRect(grES->model()->index(row - 1, 0)).center(); };
    // The answer has to be ready before the click, because the menu is opened from within the
    // MouseDown handler while the click is still being handled.
    dialogs->answerPopup(QStringLiteral("mnuModifica"));
    QTest::mouseClick(grES->viewport(), Qt::LeftButton, Qt::NoModifier, at(3));
    // Pressed on row 2 while row 3 is current. The log must still say row 3, and no menu opens
    // because the handler asks for the left button.
    QTest::mouseClick(grES->viewport(), Qt::RightButton, Qt::NoModifier, at(2));
    EXPECT_EQ(log.join(QStringLiteral(" | ")).toStdString(),
              "SelChange row 3 | MouseDown(1) row 3 | mnuModifica row 3 | MouseDown(2) row 3")
        << "the pop-up's command acts on the pressed row; the right button moves nothing";
    log.clear();
    // Without this the press that starts the double click would open the pop-up menu again, with
    // no answer prepared for it.
    grES->onMouseDown = nullptr;
    QTest::mouseDClick(grES->viewport(), Qt::LeftButton, Qt::NoModifier, at(4));
    EXPECT_EQ(log.join(QStringLiteral(" | ")).toStdString(), "SelChange row 4 | DblClick row 4");
}

TEST_F(FlexGrids, AValidateThatCancelsVoidsThePressOnTheGrid) {
    Form w(QStringLiteral("frm_30_ModuloINTP"));
    auto* txt = new TextBox(w.body());
    auto* grd = new FlexGrid(w.body(), 5, 3);
    auto* lay = new QVBoxLayout(w.body());
    lay->addWidget(txt);
    lay->addWidget(grd);
    QStringList log;
    // Refuses each attempt to leave the box, so the focus has to stay in it.
    txt->onValidate = [&](bool& cancel) {
        log << QStringLiteral("Validate");
        cancel = true;
    };
    grd->onSelChange = [&] { log << QStringLiteral("SelChange"); };
    grd->onMouseDown = [&](int, int, double, double) { log << QStringLiteral("MouseDown"); };
    grd->onClick = [&] { log << QStringLiteral("Click"); };
    w.resize(400, 300);
    uitest::showActive(&w);
    // The box must hold the focus first; the click on the grid then tries to take it away, and
    // that is what raises Validate.
    uitest::focus(txt->editor());
    // Grid cell (3, 2), away from the current row 1, so a press that got through would move the
    // row.
    const QPoint cell = grd->visualRect(grd->model()->index(2, 1)).center();
    QTest::mouseClick(grd->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    // None of the three grid handlers ran: the whole press is dropped, beyond the change of cell.
    EXPECT_EQ(log.join(QLatin1Char(' ')).toStdString(), "Validate");
    EXPECT_EQ(grd->row(), 1);
    EXPECT_TRUE(txt->editor()->hasFocus());
}

TEST_F(FlexGrids, RowSelectionAndRedrawOffForBulkLoads) {
    grid.setRows(1);
    grid.setFormatString(QStringLiteral("|Codice|Descrizione"));
    grid.setSelectionMode(flexSelectionByRow);
    grid.setRedraw(false);
    // QString::arg fills both places marked %1, so the item for 49 lands in row 50 as code 49 and
    // text voce 49.
    for (int i = 0; i < 50; ++i) grid.addItem(QStringLiteral("\t%1\tvoce %1").arg(i));
    // The current row changes while drawing is off, and its selection must be there once drawing
    // is on again: grid row 10 is model row 9.
    grid.setRow(10);
    grid.setRedraw(true);
    EXPECT_EQ(grid.rows(), 51);
    EXPECT_EQ(grid.model()->rowCount(), 50);
    EXPECT_EQ(grid.textMatrix(50, 2).toStdString(), "voce 49");
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(9, QModelIndex())) << "the whole current row";
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), "Descrizione");
}

}  // namespace

// Columns wider together than the grid: the grid scrolls sideways, and its
// scroll bar shows as a scroll bar (the corner cell's painting is the corner
// button's alone).
TEST_F(FlexGrids, ColumnsWiderThanTheGridShowItsScrollBar) {
    Form w(QStringLiteral("frmGriglia"));
    w.resize(400, 200);
    auto* g = new FlexGrid(w.body(), 3, 10);
    // Placed by hand and not in a layout, so the grid keeps its 380 pixels.
    g->setGeometry(10, 10, 380, 150);
    // Ten columns of about 100 pixels each come to far more than the grid's 380.
    for (int c = 0; c < 10; ++c) {
        g->setColWidth(c, 1500);
        g->setTextMatrix(0, c, QStringLiteral("COLONNA %1").arg(c));
    }
    uitest::showActive(&w);
    QScrollBar* barra = g->horizontalScrollBar();
    ASSERT_TRUE(barra->isVisible());
    EXPECT_GT(barra->maximum(), barra->minimum());
    // Drawn as a bar of the same range, colours and size is.
    QScrollBar uguale(Qt::Horizontal);
    // Everything that shapes the picture is copied, so a difference can come from the painting
    // alone. The range is set before the value, which Qt clamps to the range, and the page step
    // decides the slider's length.
    uguale.setPalette(barra->palette());
    uguale.setRange(barra->minimum(), barra->maximum());
    uguale.setPageStep(barra->pageStep());
    uguale.setValue(barra->value());
    uguale.resize(barra->size());
    const QImage a = barra->grab().toImage(), b = uguale.grab().toImage();
    // The loop below reads both images at the same coordinates, so a difference in size has to
    // stop the test here.
    ASSERT_EQ(a.size(), b.size());
    int diversi = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 24) ++diversi;
    // Small differences are allowed twice over: a pixel counts when its grey differs by more than
    // 24 levels, and fewer than one in fifty may count. A bar of 380 by 15 pixels has 5700, so 113
    // may differ and 114 fail.
    EXPECT_LT(diversi, a.width() * a.height() / 50) << "the bar paints as a scroll bar";
}
