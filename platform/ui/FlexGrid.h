#pragma once
// FlexGrid: the language's flexible grid.
//
// - Cells are addressed by row and column from 0, fixed ones included;
//   fixedRows() and fixedCols() are 0 or 1 (the fixed row is the header, the
//   fixed column the marker column). Rows never go below the fixed rows.
// - row()/col() are the current cell; setting either one also sets
//   rowSel()/colSel() to it (the selection becomes that cell). Properties
//   named cell... read and set the current cell. A current cell set by code
//   does not scroll the list sideways, and a grid not yet shown opens at its
//   top left whatever its current cell; the view follows the current row
//   down once shown.
// - colWidth() is in twips; 0 hides the column; a column never set is 960
//   twips wide. Where the grid has width to spare beside its columns, a
//   column too narrow for its texts (its title included) is shown wider,
//   out of that spare width, as far as it goes; colWidth() still reads the
//   twips set.
// - Alignment codes: flexAlignLeftTop (0) to flexAlignRightBottom (8) and
//   flexAlignGeneral (9: text left, numbers right).
// - formatString "<left|^centre|>right;r0|r1|...": the part before ";" sets the
//   number of columns, the header texts, the alignments and the widths (from
//   the header text as written, trailing blanks included); the part after it
//   writes the texts of column 0 from row 0 down, as they are (growing the
//   rows when needed).
// - addItem(): a row of tab-separated texts from column 0, at the end or at
//   index; removeItem(): error 30015 for the last non-fixed row or a fixed one.
//   addRow(): a row at the end with one text per column from column 0 (texts
//   past the last column dropped): addItem without joining and splitting.
// - clear(): every text and cell look is cleared; rows, columns and widths stay.
// - setRedraw(false) stops painting until setRedraw(true) (faster bulk loads).
// - Events: SelChange when the user moves the current cell or the selection
//   (changes made by code raise nothing); Click, DblClick, MouseDown and
//   MouseUp as for any control; mouseRow()/mouseCol() give the cell under
//   the pointer at the last mouse event (-1 outside the cells). A press of
//   the left button makes the pressed cell current (SelChange) before
//   MouseDown is raised, so a pop-up menu opened there acts on that row;
//   the other buttons leave the current cell where it is. Getting the focus
//   (by the Tab key or a click) does not move the current cell.
// - Errors: a cell outside the grid 381; a row or column out of range for
//   row/col/rowSel/colSel 30009/30010; bad property values 380.

#include "platform/ui/Control.h"

#include <QTableView>

namespace ui {

constexpr int flexAlignLeftTop = 0;
constexpr int flexAlignLeftCenter = 1;
constexpr int flexAlignLeftBottom = 2;
constexpr int flexAlignCenterTop = 3;
constexpr int flexAlignCenterCenter = 4;
constexpr int flexAlignCenterBottom = 5;
constexpr int flexAlignRightTop = 6;
constexpr int flexAlignRightCenter = 7;
constexpr int flexAlignRightBottom = 8;
constexpr int flexAlignGeneral = 9;

constexpr int flexSelectionFree = 0;
constexpr int flexSelectionByRow = 1;
constexpr int flexSelectionByColumn = 2;

class GridModel;

class FlexGrid : public QTableView, public Control {
public:
    explicit FlexGrid(QWidget* parent = nullptr, int rows = 2, int cols = 2);
    ~FlexGrid() override;
    QString typeName() const override { return QStringLiteral("MSFlexGrid"); }
    vb::Variant defaultValue() const override { return vb::Variant(text()); }

    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);
    int fixedRows() const;
    void setFixedRows(int n);
    int fixedCols() const;
    void setFixedCols(int n);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    QString text() const { return textMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }

    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    int rowSel() const { return rowSel_; }
    void setRowSel(int row);
    int colSel() const { return colSel_; }
    void setColSel(int col);

    long colWidth(int col) const;
    void setColWidth(int col, long twips);
    // Widens column col to its widest text, its title included, each in the
    // font it is shown in; a column wide enough, a hidden one (width 0) and
    // the fixed column keep their width. Columns wider together than the grid
    // scroll sideways.
    void fitColWidth(int col);
    // The twips a column needs to show text whole in the grid's font, its
    // cell margins included.
    long textTwips(const QString& text) const;
    int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);

    int cellAlignment() const;
    void setCellAlignment(int alignment);
    long cellBackColor() const;
    void setCellBackColor(long color);
    long cellForeColor() const;
    void setCellForeColor(long color);
    QString cellFontName() const;
    void setCellFontName(const QString& family);
    double cellFontSize() const;
    void setCellFontSize(double points);
    bool cellFontBold() const;
    void setCellFontBold(bool on);
    bool cellFontItalic() const;
    void setCellFontItalic(bool on);

    QString formatString() const { return formatString_; }
    void setFormatString(const QString& format);
    void addItem(const QString& item, int index = -1);
    void addRow(QStringList texts);
    void removeItem(int index);
    void clear();

    int selectionMode() const { return selectionMode_; }
    void setSelectionMode(int mode);
    bool redraw() const { return redraw_; }
    void setRedraw(bool on);
    // As wide as its columns (as set), so that a window with room shows them.
    QSize sizeHint() const override;
    int mouseRow() const { return mouseRow_; }
    int mouseCol() const { return mouseCol_; }

    std::function<void()> onSelChange;

protected:
    bool clicksOnRelease() const override { return true; }
    bool mouseFirst(QObject* o, QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Getting the focus moves nothing: Qt would make the first cell current
    // when the current one is a fixed cell.
    void focusInEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The spare width given to the columns that cut their texts (above),
    // once the events of the moment are through.
    void fitLater();
    void fitIntoSpareWidth();
    // The pixels column col needs to show its texts whole, its title included.
    int neededPixels(int col) const;
    void checkCell(int row, int col) const;
    void applyWidth(int col);
    void applyWidths();
    void syncView();
    void fromView();
    void clampCurrent();

    GridModel* model_;
    QString formatString_;
    int row_ = 1;
    int col_ = 1;
    int rowSel_ = 1;
    int colSel_ = 1;
    int selectionMode_ = flexSelectionFree;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    bool redraw_ = true;
    bool syncing_ = false;
    bool fitPending_ = false;
};

}  // namespace ui
