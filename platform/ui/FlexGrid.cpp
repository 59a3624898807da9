/*
 * Shows a text grid whose first row and column can be fixed, on top of Qt's table view. GridModel
 * holds the whole grid, fixed cells included, but tells Qt only about the other cells; the fixed
 * ones reach the screen through the two headers and the corner button. FlexGrid keeps the current
 * cell and selection in grid numbers, syncView pushes them to the view and fromView reads back
 * what the user did. The syncing_ flag stops the first from setting off the second. Widths are
 * stored as they were set, and a delayed pass lends spare viewport pixels to columns whose text
 * needs them.
 */
#include "platform/ui/FlexGrid.h"

#include "platform/ui/EventBoundary.h"

#include "platform/ui/ColumnWidth.h"
#include "platform/ui/Look.h"
#include "platform/vb/Errore.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QScrollBar>
#include <QTimer>
#include <QLocale>
#include <QSet>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>
#include <memory>
#include <vector>

namespace ui {

// The cells a grid's model keeps (named: the model is the header's class).
namespace grid {
// The look a single cell was given, where each field has a value that means "not set": -1 for
// colours, bold, italic and alignment, 0 for the size, an empty name for the font. Unset fields
// fall back to the column or the grid when the cell is read.
struct CellStyle {
    long back = -1;
    long fore = -1;
    QString fontName;
    double fontSize = 0;
    int bold = -1;
    int italic = -1;
    int align = -1;
    // restyle shares one look between cells that compare equal here, so a field added to the
    // struct must be added to this test too, or cells with different looks would be merged.
    bool operator==(const CellStyle& o) const {
        return back == o.back && fore == o.fore && fontSize == o.fontSize && bold == o.bold && italic == o.italic &&
               align == o.align && fontName == o.fontName;
    }
};

// A cell's look is shared with the cells of the same look: a grid styles
// thousands of cells alike, one allocation each would cost more than the look.
struct Cell {
    QString text;
    // Null for a cell with no look of its own. The pointee is const because many cells may hold
    // it: a change is made on a copy and the pointer is replaced.
    std::shared_ptr<const CellStyle> style;
};
}  // namespace grid
using grid::Cell;
using grid::CellStyle;

namespace {
// Width in twips of a column whose stored width is -1.
constexpr long kDefaultWidth = 960;

// Turns a grid alignment into Qt's. Any value without its own case depends on the text: numbers go
// right, the rest and empty text go left. The C locale is tried first and then the Italian one, so
// "12.5" and "12,50" both go right while "abc" goes left.
Qt::Alignment qtAlignment(int a, const QString& text) {
    switch (a) {
    case flexAlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case flexAlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case flexAlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case flexAlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case flexAlignCenterCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case flexAlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case flexAlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case flexAlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case flexAlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    default: {
        bool number = false;
        const QString t = text.trimmed();
        if (!t.isEmpty()) {
            QLocale::c().toDouble(t, &number);
            if (!number) QLocale(QLocale::Italian, QLocale::Italy).toDouble(t, &number);
        }
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    }
}

// A header whose breadth is the grid's column 0 width or row 0 height.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(Qt::Orientation o, QWidget* parent) : QHeaderView(o, parent) {}
    // Breadth in pixels; a negative value leaves the header with Qt's own size hint.
    int extent = -1;
    // Only the breadth is replaced: the width of a vertical header, the height of a horizontal
    // one. The table lays out its margins from this hint, so whoever changes extent must also have
    // the geometry updated.
    QSize sizeHint() const override {
        QSize s = QHeaderView::sizeHint();
        if (extent >= 0) {
            if (orientation() == Qt::Vertical)
                s.setWidth(extent);
            else
                s.setHeight(extent);
        }
        return s;
    }
};
}  // namespace

// Table model with two numberings. The members taking (r, c) count from the grid's first row and
// column, fixed ones included; Qt's indexes start after the fixed part. With one fixed row and
// column, grid cell (3, 2) is index (2, 1). The members that change the shape keep cells.size()
// equal to rowsCount times widths.size().
class GridModel : public QAbstractTableModel {
public:
    // The grid becomes the model's QObject parent and so deletes it; setModel alone would not take
    // ownership.
    explicit GridModel(FlexGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    // Row after row, cols() cells each: one block for the grid, not one per row.
    std::vector<Cell> cells;
    int rowsCount = 0;
    // One entry per column, and its length is the column count. -1 stands for the default width, 0
    // hides the column, other values are twips.
    std::vector<long> widths;
    // One entry per column, kept the same length as widths; a cell's own alignment wins over it.
    std::vector<int> aligns;
    int fixedRows = 1;
    int fixedCols = 1;
    // True between beginBulk and endBulk. Change signals are held back meanwhile, since the reset
    // that closes the bulk makes the views read everything again.
    bool resetting = false;
    // Called when cell (0, 0) may have changed while it lies in both fixed parts: no header
    // section shows it, so no model signal would repaint it.
    std::function<void()> cornerChanged;
    static constexpr size_t kLooks = 16;
    // The latest distinct looks, oldest first, at most kLooks of them. It only helps to find a
    // look to share; the cells keep their looks alive themselves.
    std::vector<std::shared_ptr<const CellStyle>> looks;

    int rows() const { return rowsCount; }
    int cols() const { return static_cast<int>(widths.size()); }

    // A valid parent gives 0, as Qt expects of a flat table. The qMax keeps the count from going
    // negative when the grid has fewer rows than fixed rows.
    int rowCount(const QModelIndex& p = QModelIndex()) const override {
        return p.isValid() ? 0 : qMax(0, rows() - fixedRows);
    }
    int columnCount(const QModelIndex& p = QModelIndex()) const override {
        return p.isValid() ? 0 : qMax(0, cols() - fixedCols);
    }

    // Null outside the grid, so readers can ask for the current cell even when the grid is empty.
    const Cell* cell(int r, int c) const {
        if (r < 0 || r >= rows() || c < 0 || c >= cols()) return nullptr;
        return &cells[offset(r, c)];
    }
    // With 4 columns, cell (2, 1) is at 2 * 4 + 1 = 9. The column count is part of the sum, so
    // changing it means moving the cells, as setCols does.
    size_t offset(int r, int c) const { return static_cast<size_t>(r) * widths.size() + static_cast<size_t>(c); }
    // Does not check its arguments; callers test the range first, mostly through checkCell.
    Cell& at(int r, int c) { return cells[offset(r, c)]; }
    // Changes the look of a cell: the new look is taken from the looks given
    // lately when one of them is the same.
    template <typename F>
    void restyle(int r, int c, F change) {
        // Works on a copy of the look, because the one in place may belong to other cells as well.
        Cell& x = at(r, c);
        CellStyle s = x.style ? *x.style : CellStyle();
        change(s);
        for (const auto& l : looks)
            if (*l == s) {
                x.style = l;
                return;
            }
        x.style = std::make_shared<const CellStyle>(std::move(s));
        // Drops the oldest entry to make room. Cells using that look still hold it; an equal look
        // given later just gets an allocation of its own.
        if (looks.size() >= kLooks) looks.erase(looks.begin());
        looks.push_back(x.style);
    }

    // Answers for body, header and fixed cells alike. An empty QVariant means the view or header
    // uses its own default, so a value is returned only where the cell or the grid really departs
    // from it.
    QVariant cellData(int r, int c, int role) const {
        const Cell* x = cell(r, c);
        if (!x) return {};
        const CellStyle* s = x->style.get();
        switch (role) {
        case Qt::DisplayRole: return x->text;
        case Qt::BackgroundRole:
            if (s && s->back != -1) return QBrush(toQColor(s->back));
            // The grid's own background goes to body cells only, and only when it differs from the
            // standard window colour; fixed cells keep the look of a header.
            if (r >= fixedRows && c >= fixedCols && grid_->backColor() != vbWindowBackground)
                return QBrush(toQColor(grid_->backColor()));
            return {};
        case Qt::ForegroundRole:
            if (s && s->fore != -1) return QBrush(toQColor(s->fore));
            return {};
        case Qt::FontRole: {
            // With no font field set, the view's font is used as it is. Otherwise the set fields
            // are laid over the grid's font, and a bold of 0 counts as set: it makes a cell plain
            // in a bold grid.
            if (!s || (s->fontName.isEmpty() && s->fontSize <= 0 && s->bold < 0 && s->italic < 0)) return {};
            QFont f = grid_->font();
            if (!s->fontName.isEmpty()) f.setFamily(s->fontName);
            if (s->fontSize > 0) f.setPointSizeF(s->fontSize);
            if (s->bold >= 0) f.setBold(s->bold);
            if (s->italic >= 0) f.setItalic(s->italic);
            return f;
        }
        case Qt::TextAlignmentRole: {
            int a = s && s->align >= 0 ? s->align : aligns[c];
            // Fixed cells do not follow the number rule: a column title such as "2024" stays on
            // the left unless an alignment was given.
            if ((r < fixedRows || c < fixedCols) && a == flexAlignGeneral) a = flexAlignLeftCenter;
            return static_cast<int>(qtAlignment(a, x->text));
        }
        default: return {};
        }
    }

    QVariant data(const QModelIndex& i, int role) const override {
        return cellData(i.row() + fixedRows, i.column() + fixedCols, role);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        // The horizontal header shows grid row 0 and the vertical one grid column 0, which is
        // enough because setFixedRows and setFixedCols accept at most one.
        if (o == Qt::Horizontal) return fixedRows > 0 ? cellData(0, section + fixedCols, role) : QVariant();
        return fixedCols > 0 ? cellData(section + fixedRows, 0, role) : QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }

    // Sends the one signal that fits where the cell is drawn: body, column title, row title or
    // corner. Call it after the cell has been written.
    void changed(int r, int c) {
        if (resetting) return;
        if (r >= fixedRows && c >= fixedCols) {
            const QModelIndex i = index(r - fixedRows, c - fixedCols);
            emit dataChanged(i, i);
        } else if (r < fixedRows && c >= fixedCols) {
            emit headerDataChanged(Qt::Horizontal, c - fixedCols, c - fixedCols);
        } else if (c < fixedCols && r >= fixedRows) {
            emit headerDataChanged(Qt::Vertical, r - fixedRows, r - fixedRows);
        } else if (cornerChanged) {
            cornerChanged();
        }
    }
    // The ranges are tested first because an empty table has no last index to announce.
    void changedAll() {
        if (resetting) return;
        if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
        if (cornerChanged) cornerChanged();
    }

    // Cells lie row after row, so growing or shrinking at the end leaves the kept rows where they
    // are. From 3 rows to 6 with one fixed, Qt is told of new rows 2 to 4. No signal goes out when
    // only the fixed row appears, as the count Qt sees stays the same.
    void setRows(int n) {
        const int old = rows();
        if (n == old) return;
        const int oldModel = rowCount();
        const int newModel = qMax(0, n - fixedRows);
        if (!resetting && newModel > oldModel) beginInsertRows({}, oldModel, newModel - 1);
        if (!resetting && newModel < oldModel) beginRemoveRows({}, newModel, oldModel - 1);
        cells.resize(static_cast<size_t>(n) * widths.size());
        rowsCount = n;
        if (!resetting && newModel > oldModel) endInsertRows();
        if (!resetting && newModel < oldModel) endRemoveRows();
    }
    // r may equal the row count, which appends. The row is announced while still empty, so a
    // caller that fills it afterwards must signal the change again.
    void insertRowAt(int r) {
        const bool shows = r >= fixedRows;
        if (!resetting && shows) beginInsertRows({}, r - fixedRows, r - fixedRows);
        cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(offset(r, 0)), widths.size(), Cell());
        ++rowsCount;
        if (!resetting && shows) endInsertRows();
        if (!shows) changedAll();
    }
    // r must be a body row: a fixed one would give Qt a negative row number. removeItem checks
    // this beforehand.
    void removeRowAt(int r) {
        if (!resetting) beginRemoveRows({}, r - fixedRows, r - fixedRows);
        const auto from = cells.begin() + static_cast<std::ptrdiff_t>(offset(r, 0));
        cells.erase(from, from + static_cast<std::ptrdiff_t>(widths.size()));
        --rowsCount;
        if (!resetting) endRemoveRows();
    }
    void setCols(int n) {
        const int old = cols();
        if (n == old) return;
        const int oldModel = columnCount();
        const int newModel = qMax(0, n - fixedCols);
        if (!resetting && newModel > oldModel) beginInsertColumns({}, oldModel, newModel - 1);
        if (!resetting && newModel < oldModel) beginRemoveColumns({}, newModel, oldModel - 1);
        // A new column count changes the place of every cell after the first row, so the kept ones
        // are moved to a new block. at() still counts with the old widths.size() here, which is
        // why widths is resized only after the swap.
        std::vector<Cell> moved(static_cast<size_t>(rowsCount) * static_cast<size_t>(n));
        const int kept = qMin(old, n);
        for (int r = 0; r < rowsCount; ++r)
            for (int c = 0; c < kept; ++c) moved[static_cast<size_t>(r) * n + c] = std::move(at(r, c));
        cells.swap(moved);
        widths.resize(n, -1);
        aligns.resize(n, flexAlignGeneral);
        if (!resetting && newModel > oldModel) endInsertColumns();
        if (!resetting && newModel < oldModel) endRemoveColumns();
    }
    // Opens a model reset, under which rows, columns and fixed parts can change without a signal
    // for each step. A second call does nothing, so calls do not nest: the first endBulk closes
    // the bulk.
    void beginBulk() {
        if (resetting) return;
        beginResetModel();
        resetting = true;
    }
    void endBulk() {
        if (!resetting) return;
        // Cleared before the reset ends, so that whatever the views do in answer to it finds the
        // model in its normal state.
        resetting = false;
        endResetModel();
        if (cornerChanged) cornerChanged();
    }

private:
    FlexGrid* grid_;
};

FlexGrid::FlexGrid(QWidget* parent, int rows, int cols)
    : QTableView(parent), Control(this, vbWindowBackground, vbWindowText), model_(new GridModel(this)) {
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->setSectionResizeMode(QHeaderView::Interactive);
        // Without this the style's minimum would keep narrow columns wider than the width they
        // were set to.
        h->setMinimumSectionSize(0);
    }
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);  // a narrow column cuts its text, with no ellipsis
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_->setCols(qMax(0, cols));
    model_->setRows(qMax(0, rows));
    // Must come before setSelectionMode, whose syncView uses selectionModel(), and before the
    // connections below, since setModel gives the view a new selection model.
    setModel(model_);
    setSelectionMode(flexSelectionFree);
    model_->cornerChanged = [this] {
        if (auto* corner = findChild<QAbstractButton*>()) corner->update();
    };
    watch(viewport());
    watch(horizontalHeader());
    watch(verticalHeader());
    // Installed after the layer's filter, so it runs first: the cell under the
    // pointer is known before MouseDown is raised.
    viewport()->installEventFilter(this);
    horizontalHeader()->installEventFilter(this);
    verticalHeader()->installEventFilter(this);
    if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
    // Changes made by the user are copied into the grid's numbers; those made by the code under
    // syncing_ are not, so they raise no SelChange.
    auto follow = [this] {
        if (!syncing_) fromView();
    };
    QObject::connect(selectionModel(), &QItemSelectionModel::currentChanged, this, follow);
    QObject::connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, follow);
    clampCurrent();
    applyWidths();
    // New text, looks, rows or columns can change the pixels a column needs, so each of these
    // signals asks for a new fitting pass.
    QObject::connect(model_, &QAbstractItemModel::modelReset, this, [this] { fitLater(); });
    QObject::connect(model_, &QAbstractItemModel::dataChanged, this, [this] { fitLater(); });
    QObject::connect(model_, &QAbstractItemModel::headerDataChanged, this, [this] { fitLater(); });
    QObject::connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { fitLater(); });
    QObject::connect(model_, &QAbstractItemModel::columnsInserted, this, [this] { fitLater(); });
    syncView();
}

// The model is a child and is deleted by the QObject base, after the grid's own part is gone; the
// callback must not reach the grid by then.
FlexGrid::~FlexGrid() { model_->cornerChanged = nullptr; }

int FlexGrid::rows() const { return model_->rows(); }
int FlexGrid::cols() const { return model_->cols(); }
int FlexGrid::fixedRows() const { return model_->fixedRows; }
int FlexGrid::fixedCols() const { return model_->fixedCols; }

// At least the fixed rows must remain. Removing rows can make Qt move its current index; under
// syncing_ that does not overwrite row_ and rowSel_, which are clamped here and then pushed to the
// view.
void FlexGrid::setRows(int n) {
    if (n < model_->fixedRows) throw vb::Errore(vb::err::ValoreProprietaNonValido);
    syncing_ = true;
    model_->setRows(n);
    syncing_ = false;
    clampCurrent();
    syncView();
}

void FlexGrid::setCols(int n) {
    if (n < model_->fixedCols) throw vb::Errore(vb::err::ValoreProprietaNonValido);
    syncing_ = true;
    model_->setCols(n);
    syncing_ = false;
    clampCurrent();
    // New view columns start with Qt's default width, so the stored widths are applied again.
    applyWidths();
    syncView();
}

void FlexGrid::setFixedRows(int n) {
    if (n < 0 || n > 1 || n > rows()) throw vb::Errore(vb::err::ValoreProprietaNonValido);
    if (n == model_->fixedRows) return;
    syncing_ = true;
    // Changing the fixed part shifts every index, so it is done inside a reset. When
    // setRedraw(false) has already opened one, that one covers the change and must stay open.
    const bool bulk = model_->resetting;
    if (!bulk) model_->beginBulk();
    model_->fixedRows = n;
    if (!bulk) model_->endBulk();
    syncing_ = false;
    horizontalHeader()->setVisible(n > 0);
    applyWidths();
    syncView();
}

void FlexGrid::setFixedCols(int n) {
    if (n < 0 || n > 1 || n > cols()) throw vb::Errore(vb::err::ValoreProprietaNonValido);
    if (n == model_->fixedCols) return;
    syncing_ = true;
    const bool bulk = model_->resetting;
    if (!bulk) model_->beginBulk();
    model_->fixedCols = n;
    if (!bulk) model_->endBulk();
    syncing_ = false;
    applyWidths();
    syncView();
}

// Error 381 for a cell outside the grid. This is the guard in front of GridModel::at.
void FlexGrid::checkCell(int r, int c) const {
    if (r < 0 || r >= rows() || c < 0 || c >= cols()) throw vb::Errore(381);
}

QString FlexGrid::textMatrix(int r, int c) const {
    checkCell(r, c);
    return model_->cell(r, c)->text;
}

void FlexGrid::setTextMatrix(int r, int c, const QString& text) {
    checkCell(r, c);
    Cell& x = model_->at(r, c);
    // Writing the same text again sends no signal, which spares a repaint and a fitting pass.
    if (x.text == text) return;
    x.text = text;
    model_->changed(r, c);
}

// On an empty grid everything becomes 0 although no cell (0, 0) exists; the current-cell setters
// still refuse it through checkCell.
void FlexGrid::clampCurrent() {
    const int maxRow = qMax(0, rows() - 1);
    const int maxCol = qMax(0, cols() - 1);
    row_ = qBound(0, row_, maxRow);
    col_ = qBound(0, col_, maxCol);
    rowSel_ = qBound(0, rowSel_, maxRow);
    colSel_ = qBound(0, colSel_, maxCol);
}

// Shrinks the selection to the current cell, as setCol does. To select a range, set row and column
// first and the far ends after: setRow(2), setCol(1), setRowSel(5) selects rows 2 to 5 of column
// 1.
void FlexGrid::setRow(int r) {
    if (r < 0 || r >= rows()) throw vb::Errore(30009, QStringLiteral("Valore di riga non valido"));
    row_ = rowSel_ = r;
    colSel_ = col_;
    syncView();
}

void FlexGrid::setCol(int c) {
    if (c < 0 || c >= cols()) throw vb::Errore(30010, QStringLiteral("Valore di colonna non valido"));
    col_ = colSel_ = c;
    rowSel_ = row_;
    syncView();
}

void FlexGrid::setRowSel(int r) {
    if (r < 0 || r >= rows()) throw vb::Errore(30009, QStringLiteral("Valore di riga non valido"));
    rowSel_ = r;
    syncView();
}

void FlexGrid::setColSel(int c) {
    if (c < 0 || c >= cols()) throw vb::Errore(30010, QStringLiteral("Valore di colonna non valido"));
    colSel_ = c;
    syncView();
}

// Pushes the current cell and selection to the view. During a bulk it does nothing, as the view's
// indexes are not valid then; setRedraw(true) calls it at the end. It leaves syncing_ false, so a
// caller that needs the flag afterwards must set it again.
void FlexGrid::syncView() {
    if (model_->resetting) return;
    syncing_ = true;
    // The current cell set by code leaves the view's sideways position as it
    // is (a loop that writes a column through the current cell does not
    // scroll the list to it), and a grid not yet shown opens at its start.
    const bool visibile = isVisible();
    const bool scorrimento = hasAutoScroll();
    const int orizzontale = horizontalScrollBar()->value();
    if (!visibile) setAutoScroll(false);
    QItemSelectionModel* sel = selectionModel();
    const int fr = model_->fixedRows;
    const int fc = model_->fixedCols;
    if (row_ >= fr && col_ >= fc && row_ < rows() && col_ < cols()) {
        const QModelIndex cur = model_->index(row_ - fr, col_ - fc);
        // The two ends may come in either order, and a far end in the fixed part is cut to the
        // first body row. With one fixed row, current row 3 and far row 0, view rows 0 to 2 are
        // selected.
        const int top = qMax(fr, qMin(row_, rowSel_)) - fr;
        const int bottom = qMax(row_, rowSel_) - fr;
        const int left = qMax(fc, qMin(col_, colSel_)) - fc;
        const int right = qMax(col_, colSel_) - fc;
        QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
        if (selectionMode_ == flexSelectionByRow) how |= QItemSelectionModel::Rows;
        if (selectionMode_ == flexSelectionByColumn) how |= QItemSelectionModel::Columns;
        // The current index is moved without touching the selection, then the rectangle is
        // selected in one go; otherwise the view would pass through a one-cell selection.
        sel->setCurrentIndex(cur, QItemSelectionModel::NoUpdate);
        sel->select(QItemSelection(model_->index(top, left), model_->index(bottom, right)), how);
    } else {
        // A current cell in the fixed part, or an empty grid, has no index in the view: nothing is
        // shown as selected, while row_ and col_ keep their values.
        sel->clearSelection();
        sel->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    if (!visibile)
        setAutoScroll(scorrimento);
    else
        horizontalScrollBar()->setValue(orizzontale);
    syncing_ = false;
}

// The far end of the selection is the side opposite the current cell. With one fixed row and view
// rows 2 to 4 selected, a current view row 2 gives row_ 3 and rowSel_ 5; a current view row 4
// gives row_ 5 and rowSel_ 3.
void FlexGrid::fromView() {
    const QModelIndex cur = selectionModel()->currentIndex();
    if (!cur.isValid()) return;
    const int fr = model_->fixedRows;
    const int fc = model_->fixedCols;
    const int before[4] = {row_, col_, rowSel_, colSel_};
    row_ = cur.row() + fr;
    col_ = cur.column() + fc;
    rowSel_ = row_;
    colSel_ = col_;
    const QItemSelection s = selectionModel()->selection();
    if (!s.isEmpty()) {
        const QItemSelectionRange& range = s.first();
        if (range.contains(cur)) {
            rowSel_ = (range.top() + fr == row_ ? range.bottom() : range.top()) + fr;
            colSel_ = (range.left() + fc == col_ ? range.right() : range.left()) + fc;
        }
    }
    const int after[4] = {row_, col_, rowSel_, colSel_};
    // Two signals lead here and one user action can send both; SelChange is raised only when one
    // of the four numbers has changed.
    if (std::equal(before, before + 4, after)) return;
    if (onSelChange) detail::raise(this, "SelChange", onSelChange);
}

long FlexGrid::colWidth(int c) const {
    if (c < 0 || c >= cols()) throw vb::Errore(381);
    const long w = model_->widths[c];
    return w < 0 ? kDefaultWidth : w;
}

void FlexGrid::setColWidth(int c, long tw) {
    if (c < 0 || c >= cols()) throw vb::Errore(381);
    // Every negative width is stored as -1, so colWidth then answers with the default.
    model_->widths[c] = tw < 0 ? -1 : tw;
    applyWidth(c);
}

// Pixels the widest text of a body column needs, title included. c must not be a fixed column,
// since the view has no column for it.
int FlexGrid::neededPixels(int c) const {
    const int vc = c - model_->fixedCols;
    int px = model_->fixedRows > 0 ? horizontalHeader()->sectionSizeHint(vc) : 0;
    if (QAbstractItemDelegate* d = itemDelegateForColumn(vc) ? itemDelegateForColumn(vc) : itemDelegate()) {
        QStyleOptionViewItem opzioni;
        initViewItemOption(&opzioni);
        // Cells alike in text and look measure alike: a long list of a few
        // words is measured a few times.
        QSet<QString> misurati;
        for (int r = 0; r < model_->rowCount(); ++r) {
            const Cell* x = model_->cell(r + model_->fixedRows, c);
            if (!x || x->text.isEmpty()) continue;
            // The look is identified by its address, which works because restyle lets equal looks
            // share one object. Equal looks held apart are only measured twice. The null character
            // keeps the end of the text apart from the digits.
            const QString chiave = x->text + QChar(0) + QString::number(reinterpret_cast<quintptr>(x->style.get()));
            if (misurati.contains(chiave)) continue;
            misurati.insert(chiave);
            px = std::max(px, d->sizeHint(opzioni, model_->index(r, vc)).width());
        }
    }
    return showGrid() ? px + 1 : px;
}

// Only ever widens. Fixed and hidden columns are left alone, so a column hidden with width 0 does
// not come back.
void FlexGrid::fitColWidth(int c) {
    if (c < 0 || c >= cols()) throw vb::Errore(381);
    if (c < model_->fixedCols || model_->widths[c] == 0) return;
    const int px = neededPixels(c);
    // Against the width set, not the one shown out of the spare width.
    if (px <= detail::columnPixels(model_->widths[c] < 0 ? kDefaultWidth : model_->widths[c], font())) return;
    // Going from pixels to twips and back can lose a pixel to rounding, so the width is raised
    // until it really gives the pixels needed.
    long tw = detail::columnTwips(px, font());
    while (detail::columnPixels(tw, font()) < px) ++tw;
    setColWidth(c, tw);
}

// Width in twips a column needs to show this text in the grid's font. Empty text gives 0, a width
// that hides a column when passed to setColWidth.
long FlexGrid::textTwips(const QString& text) const {
    if (text.isEmpty()) return 0;
    // The delegate leaves the focus margin plus one pixel on each side, and the grid line takes
    // one more: a margin of 2 with the grid shown makes 2 * 3 + 1 = 7.
    const int margini = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + (showGrid() ? 1 : 0);
    const int px = fontMetrics().horizontalAdvance(text) + margini;
    long tw = detail::columnTwips(px, font());
    while (detail::columnPixels(tw, font()) < px) ++tw;
    return tw;
}

void FlexGrid::applyWidth(int c) {
    const long w = model_->widths[c] < 0 ? kDefaultWidth : model_->widths[c];
    const int fc = model_->fixedCols;
    if (c < fc) {
        auto* h = static_cast<GridHeader*>(verticalHeader());
        // The marker column holds marks, not text: it keeps its drawn width.
        h->extent = pixels(w);
        // The table takes its left margin from the header's size hint, so the geometry is
        // recomputed once the new extent is in place.
        h->setVisible(w > 0);
        h->updateGeometry();
        updateGeometries();
        return;
    }
    const int vc = c - fc;
    setColumnHidden(vc, w == 0);
    // Sets the plain width; the pass asked for below may add spare pixels to it.
    if (w > 0) setColumnWidth(vc, detail::columnPixels(w, font()));
    updateGeometry();
    fitLater();
}

QSize FlexGrid::sizeHint() const {
    QSize s = QTableView::sizeHint();
    int colonne = 0;
    for (int c = model_->fixedCols; c < cols(); ++c) {
        const long w = model_->widths[c] < 0 ? kDefaultWidth : model_->widths[c];
        // Counts the widths that were set, not those on screen, so pixels lent to a column do not
        // make the hint grow.
        if (w > 0) colonne += detail::columnPixels(w, font());
    }
    const int intestazione = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    s.setWidth(qMax(s.width(), colonne + intestazione + 2 * frameWidth() + verticalScrollBar()->sizeHint().width()));
    return s;
}

void FlexGrid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    fitLater();
}

// Runs the fitting once control is back in the event loop, so a loop writing a thousand cells
// costs one pass. The timer is tied to the grid and does not fire after its deletion.
void FlexGrid::fitLater() {
    if (fitPending_) return;
    fitPending_ = true;
    QTimer::singleShot(0, this, [this] { fitIntoSpareWidth(); });
}

void FlexGrid::fitIntoSpareWidth() {
    // Cleared first, so a change that comes during the pass can ask for another.
    fitPending_ = false;
    const int fc = model_->fixedCols;
    const int n = cols() - fc;
    if (n <= 0) return;
    QVector<int> base(n, 0), serve(n, 0);
    int usata = 0;
    for (int vc = 0; vc < n; ++vc) {
        const long w = model_->widths[vc + fc] < 0 ? kDefaultWidth : model_->widths[vc + fc];
        if (w == 0) continue;
        base[vc] = detail::columnPixels(w, font());
        usata += base[vc];
    }
    // Spare pixels are handed out from left to right. In a viewport of 300 with columns of 100 and
    // 120, 80 are free; if the texts need 150 and 160, the first column takes 50 and the second
    // the 30 left. The stored widths do not change, so colWidth still returns what was set.
    int libera = viewport()->width() - usata;
    // Measuring the texts is the dear part and is skipped when there is nothing to hand out.
    if (libera > 0)
        for (int vc = 0; vc < n; ++vc)
            if (base[vc] > 0) serve[vc] = neededPixels(vc + fc);
    for (int vc = 0; vc < n; ++vc) {
        if (base[vc] == 0) continue;
        int larghezza = base[vc];
        if (libera > 0 && serve[vc] > larghezza) {
            const int presa = qMin(libera, serve[vc] - larghezza);
            larghezza += presa;
            libera -= presa;
        }
        if (columnWidth(vc) != larghezza) setColumnWidth(vc, larghezza);
    }
}

void FlexGrid::applyWidths() {
    // With no fixed column applyWidth never gets to the vertical header, so it is hidden here;
    // when there is one, applyWidth(0) shows it again.
    if (model_->fixedCols == 0) verticalHeader()->setVisible(false);
    horizontalHeader()->setVisible(model_->fixedRows > 0);
    for (int c = 0; c < cols(); ++c) applyWidth(c);
}

int FlexGrid::colAlignment(int c) const {
    if (c < 0 || c >= cols()) throw vb::Errore(381);
    return model_->aligns[c];
}

void FlexGrid::setColAlignment(int c, int a) {
    if (c < 0 || c >= cols()) throw vb::Errore(381);
    if (a < 0 || a > flexAlignGeneral) throw vb::Errore(vb::err::ValoreProprietaNonValido);
    model_->aligns[c] = a;
    if (model_->resetting) return;
    for (int r = 0; r < rows(); ++r) model_->changed(r, c);
}

int FlexGrid::cellAlignment() const {
    const Cell* x = model_->cell(row_, col_);
    // On a grid without columns the fallback to the column raises error 381.
    return x && x->style && x->style->align >= 0 ? x->style->align : colAlignment(col_);
}

void FlexGrid::setCellAlignment(int a) {
    if (a < 0 || a > flexAlignGeneral) throw vb::Errore(vb::err::ValoreProprietaNonValido);
    checkCell(row_, col_);
    model_->restyle(row_, col_, [a](CellStyle& s) { s.align = a; });
    model_->changed(row_, col_);
}

long FlexGrid::cellBackColor() const {
    const Cell* x = model_->cell(row_, col_);
    if (x && x->style && x->style->back != -1) return x->style->back;
    // With no colour of its own, a fixed cell reports the button colour and a body cell the grid's
    // background.
    return row_ < model_->fixedRows || col_ < model_->fixedCols ? vbButtonFace : backColor();
}

void FlexGrid::setCellBackColor(long color) {
    checkCell(row_, col_);
    // A colour of -1 is the "not set" mark, so it gives the cell back the default.
    model_->restyle(row_, col_, [color](CellStyle& s) { s.back = color; });
    model_->changed(row_, col_);
}

long FlexGrid::cellForeColor() const {
    const Cell* x = model_->cell(row_, col_);
    if (x && x->style && x->style->fore != -1) return x->style->fore;
    return row_ < model_->fixedRows || col_ < model_->fixedCols ? vbButtonText : foreColor();
}

void FlexGrid::setCellForeColor(long color) {
    checkCell(row_, col_);
    model_->restyle(row_, col_, [color](CellStyle& s) { s.fore = color; });
    model_->changed(row_, col_);
}

QString FlexGrid::cellFontName() const {
    const Cell* x = model_->cell(row_, col_);
    return x && x->style && !x->style->fontName.isEmpty() ? x->style->fontName : fontName();
}

void FlexGrid::setCellFontName(const QString& family) {
    checkCell(row_, col_);
    model_->restyle(row_, col_, [&family](CellStyle& s) { s.fontName = family; });
    model_->changed(row_, col_);
}

double FlexGrid::cellFontSize() const {
    const Cell* x = model_->cell(row_, col_);
    return x && x->style && x->style->fontSize > 0 ? x->style->fontSize : fontSize();
}

void FlexGrid::setCellFontSize(double points) {
    checkCell(row_, col_);
    // Zero is refused because in CellStyle it means that no size was set.
    if (points <= 0) throw vb::Errore(vb::err::ValoreProprietaNonValido);
    model_->restyle(row_, col_, [points](CellStyle& s) { s.fontSize = points; });
    model_->changed(row_, col_);
}

bool FlexGrid::cellFontBold() const {
    const Cell* x = model_->cell(row_, col_);
    return x && x->style && x->style->bold >= 0 ? x->style->bold == 1 : fontBold();
}

void FlexGrid::setCellFontBold(bool on) {
    checkCell(row_, col_);
    model_->restyle(row_, col_, [on](CellStyle& s) { s.bold = on ? 1 : 0; });
    model_->changed(row_, col_);
}

bool FlexGrid::cellFontItalic() const {
    const Cell* x = model_->cell(row_, col_);
    return x && x->style && x->style->italic >= 0 ? x->style->italic == 1 : fontItalic();
}

void FlexGrid::setCellFontItalic(bool on) {
    checkCell(row_, col_);
    model_->restyle(row_, col_, [on](CellStyle& s) { s.italic = on ? 1 : 0; });
    model_->changed(row_, col_);
}

// Reads "titles;marks", cut at the first semicolon; either part may be missing and then changes
// nothing. "<Nome|^Cod|>Tot" makes three columns, aligned left, centre and right, each as wide as
// its title plus 8 pixels. The alignment sign is not part of the title, and a title without one
// keeps the column's alignment.
void FlexGrid::setFormatString(const QString& format) {
    formatString_ = format;
    const int semi = static_cast<int>(format.indexOf(QLatin1Char(';')));
    const QString colPart = semi < 0 ? format : format.left(semi);
    if (!colPart.isEmpty()) {
        const QStringList entries = colPart.split(QLatin1Char('|'));
        if (rows() < 1) setRows(1);
        setCols(qMax(static_cast<int>(entries.size()), model_->fixedCols));
        const QFontMetrics fm(font());
        for (int c = 0; c < entries.size(); ++c) {
            QString t = entries.at(c);
            int align = -1;
            if (t.startsWith(QLatin1Char('<')))
                align = flexAlignLeftCenter;
            else if (t.startsWith(QLatin1Char('^')))
                align = flexAlignCenterCenter;
            else if (t.startsWith(QLatin1Char('>')))
                align = flexAlignRightCenter;
            if (align >= 0) {
                t = t.mid(1);
                model_->aligns[c] = align;
            }
            model_->at(0, c).text = t;
            model_->widths[c] = detail::columnTwips(fm.horizontalAdvance(t) + 8, font());
        }
        applyWidths();
        model_->changedAll();
    }
    if (semi >= 0) {
        // Marks fill column 0 from row 0 down and add rows if needed: ";|x|y" gives row 0 an empty
        // text, row 1 "x" and row 2 "y", so the grid has at least 3 rows.
        const QStringList marks = format.mid(semi + 1).split(QLatin1Char('|'));
        if (marks.size() > rows()) setRows(static_cast<int>(marks.size()));
        if (cols() > 0)
            for (int r = 0; r < marks.size(); ++r) {
                model_->at(r, 0).text = marks.at(r);
                model_->changed(r, 0);
            }
    }
}

// A negative index appends. The item is cut at the tabs, one piece per column; pieces beyond the
// last column are dropped and columns without a piece stay empty.
void FlexGrid::addItem(const QString& item, int index) {
    const int at = index < 0 ? rows() : index;
    if (at < 0 || at > rows()) throw vb::Errore(381);
    syncing_ = true;
    model_->insertRowAt(at);
    const QStringList parts = item.split(QLatin1Char('\t'));
    for (int c = 0; c < parts.size() && c < cols(); ++c) model_->at(at, c).text = parts.at(c);
    // The row was announced before its texts were written, so the views are told again.
    if (!model_->resetting) model_->changedAll();
    syncing_ = false;
    // The current row follows its data: with row_ 4, an insert at 2 makes it 5. An appended row
    // lies below and moves nothing.
    if (index >= 0 && row_ >= at) ++row_, ++rowSel_;
    clampCurrent();
    syncView();
}

void FlexGrid::addRow(QStringList texts) {
    const int at = rows();
    syncing_ = true;
    model_->insertRowAt(at);
    // A row's cells are contiguous, so one pointer reaches them all. It is taken after the
    // insertion, which may have moved the whole block.
    Cell* row = &model_->at(at, 0);
    const int n = qMin(static_cast<int>(texts.size()), cols());
    for (int c = 0; c < n; ++c) row[c].text = std::move(texts[c]);
    if (!model_->resetting) model_->changedAll();
    syncing_ = false;
    clampCurrent();
    syncView();
}

void FlexGrid::removeItem(int index) {
    if (index < 0 || index >= rows()) throw vb::Errore(381);
    // Fixed rows cannot be removed and one body row must stay: with one fixed row, a grid of 3
    // rows can lose one, a grid of 2 none.
    if (index < model_->fixedRows || rows() - model_->fixedRows <= 1)
        throw vb::Errore(30015, QStringLiteral("Impossibile rimuovere l'ultima riga non fissa"));
    syncing_ = true;
    model_->removeRowAt(index);
    syncing_ = false;
    // Rows below the removed one move up by one. If the current row itself goes, its number stays
    // and now means the next row; when it was the last, clampCurrent steps back.
    if (row_ > index) --row_;
    if (rowSel_ > index) --rowSel_;
    clampCurrent();
    syncView();
}

// Empties texts and looks of all cells, the fixed ones too. Row and column counts, widths and
// column alignments stay.
void FlexGrid::clear() {
    for (Cell& x : model_->cells) {
        x.text.clear();
        x.style.reset();
    }
    model_->changedAll();
}

void FlexGrid::setSelectionMode(int mode) {
    if (mode < flexSelectionFree || mode > flexSelectionByColumn) throw vb::Errore(vb::err::ValoreProprietaNonValido);
    selectionMode_ = mode;
    // Contiguous in each mode, so the selection is one rectangle, which is what two corners can
    // describe; the mode only decides whether it grows to whole rows or columns.
    QTableView::setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(mode == flexSelectionByRow      ? QAbstractItemView::SelectRows
                         : mode == flexSelectionByColumn ? QAbstractItemView::SelectColumns
                                                         : QAbstractItemView::SelectItems);
    syncView();
}

// While off, the model stays inside one reset and the view is neither painted nor synchronised,
// but the grid's own numbers and cells can be read and written as usual. Asking for the state
// already in force does nothing.
void FlexGrid::setRedraw(bool on) {
    if (on == redraw_) return;
    redraw_ = on;
    if (!on) {
        setUpdatesEnabled(false);
        syncing_ = true;
        model_->beginBulk();
        syncing_ = false;
        return;
    }
    syncing_ = true;
    model_->endBulk();
    syncing_ = false;
    // Columns added meanwhile exist in the headers only after the reset, so widths and selection
    // are applied now. Painting is switched on last, so no half-done state is seen.
    applyWidths();
    syncView();
    setUpdatesEnabled(true);
}

// Lets the view handle a left click in its body directly, which moves the current cell. Other
// buttons return true with nothing done. Whatever is not a press is treated as a double click, so
// releases and moves must not be passed in.
bool FlexGrid::mouseFirst(QObject* o, QMouseEvent* e) {
    if (o != viewport()) return false;
    if (e->button() != Qt::LeftButton) return true;
    if (e->type() == QEvent::MouseButtonPress)
        mousePressEvent(e);
    else
        mouseDoubleClickEvent(e);
    return true;
}

void FlexGrid::focusInEvent(QFocusEvent* e) {
    // On focus Qt may choose a current index by itself when there is none; the guard keeps that
    // out of row_ and col_, and syncView puts the grid's own cell back.
    syncing_ = true;
    QTableView::focusInEvent(e);
    syncing_ = false;
    syncView();
}

// Notes the cell under the pointer for mouse events and lets them go on, and draws the corner
// button in place of Qt.
bool FlexGrid::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick ||
        t == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        const int fr = model_->fixedRows;
        const int fc = model_->fixedCols;
        if (o == viewport()) {
            // A point past the last row or column gives -1, which is kept as it is; adding the
            // fixed count would turn it into cell 0.
            const int r = rowAt(p.y());
            const int c = columnAt(p.x());
            mouseRow_ = r < 0 ? -1 : r + fr;
            mouseCol_ = c < 0 ? -1 : c + fc;
        } else if (o == horizontalHeader()) {
            const int c = horizontalHeader()->logicalIndexAt(p);
            mouseRow_ = 0;
            mouseCol_ = c < 0 ? -1 : c + fc;
        } else if (o == verticalHeader()) {
            const int r = verticalHeader()->logicalIndexAt(p);
            mouseRow_ = r < 0 ? -1 : r + fr;
            mouseCol_ = 0;
        } else {
            mouseRow_ = mouseCol_ = 0;
        }
        return false;
    }
    // The corner button's paint only: the view also filters its scroll
    // bars' events, which paint as themselves.
    if (t == QEvent::Paint && qobject_cast<QAbstractButton*>(o)) {
        // The corner cell (row 0, column 0) of a grid with both fixed parts.
        auto* corner = static_cast<QWidget*>(o);
        QPainter p(corner);
        QStyleOptionHeader opt;
        opt.initFrom(corner);
        opt.rect = corner->rect();
        opt.position = QStyleOptionHeader::OnlyOneSection;
        // Without both fixed parts there is no corner cell, and the button is drawn as an empty
        // header section.
        const Cell* x = model_->fixedRows && model_->fixedCols ? model_->cell(0, 0) : nullptr;
        if (x) {
            opt.text = x->text;
            if (x->style && x->style->back != -1) {
                opt.palette.setColor(QPalette::Button, toQColor(x->style->back));
                opt.palette.setColor(QPalette::Window, toQColor(x->style->back));
            }
        }
        opt.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        style()->drawControl(QStyle::CE_Header, &opt, &p, corner);
        // Stops the event here, or the button would paint its own face over the text.
        return true;
    }
    return QTableView::eventFilter(o, e);
}

}  // namespace ui
