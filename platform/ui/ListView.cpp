/*
 * Turns a Qt tree widget into a flat table whose headers and items callers count from 1, while
 * Qt's columns and rows count from 0. Adding, removing, selecting and sorting by code run with
 * quiet_ set, which both item handlers test, so that ItemClick answers to the user. keys_ mirrors
 * the keyed items and has to change together with them. Changes to the sorting all end in
 * resort(), which orders the items through ListItem's operator<.
 */
#include "platform/ui/ListView.h"
#include "platform/ui/EventBoundary.h"

#include "platform/ui/ColumnWidth.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Look.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace ui {

QString ColumnHeader::text() const { return view_->headerItem()->text(index_ - 1); }

void ColumnHeader::setText(const QString& t) { view_->headerItem()->setText(index_ - 1, t); }

long ColumnHeader::width() const { return view_->widths_.value(index_ - 1); }

void ColumnHeader::setWidth(long tw) {
    view_->widths_[index_ - 1] = tw;
    view_->setColumnHidden(index_ - 1, tw == 0);
    if (tw > 0) view_->setColumnWidth(index_ - 1, detail::columnPixels(tw, view_->font()));
}

QString ListItem::subItem(int i) const {
    // With 3 columns, 1 and 2 pass; 0 is refused because column 0 holds the item's own text.
    if (i < 1 || i >= view_->columnCount()) detail::raiseCollectionError(errIndexOutOfBounds);
    return QTreeWidgetItem::text(i);
}

void ListItem::setSubItem(int i, const QString& t) {
    if (i < 1 || i >= view_->columnCount()) detail::raiseCollectionError(errIndexOutOfBounds);
    QTreeWidgetItem::setText(i, t);
    if (view_->sorted_ && view_->sortKey_ == i) view_->resort();
}

void ListItem::setSmallIcon(const vb::Variant& icon) {
    // Looked up first: when this raises, the shown icon and smallIcon_ both keep their old values.
    setIcon(0, view_->iconOf(icon));
    smallIcon_ = icon;
}

void ListItem::setSelected(bool on) {
    if (on)
        view_->setSelectedItem(this);
    else
        QTreeWidgetItem::setSelected(false);
}

int ListItem::index() const { return view_->indexOfTopLevelItem(const_cast<ListItem*>(this)) + 1; }

void ListItem::ensureVisible() { view_->scrollToItem(this); }

// Qt's sort calls this for pairs of items, on the column resort() handed to sortItems. Digits
// compare as text: "10" comes before "9".
bool ListItem::operator<(const QTreeWidgetItem& other) const {
    const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
    return QString::compare(QTreeWidgetItem::text(c), other.text(c), Qt::CaseInsensitive) < 0;
}

ListView::ListView(QWidget* parent) : QTreeWidget(parent), Control(this, vbWindowBackground, vbWindowText) {
    // A new tree widget starts with one column; from 0, Qt's count and columns_ grow in step in
    // addColumn.
    QTreeWidget::setColumnCount(0);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    watch(viewport());
    QObject::connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (onColumnClick && section >= 0 && section < columnCount())
            detail::raise(this, "ColumnClick", [this, section] { onColumnClick(columns_[static_cast<size_t>(section)].get()); });
    });
    QObject::connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
        if (!quiet_ && onItemClick) detail::raise(this, "ItemClick", [this, it] { onItemClick(static_cast<ListItem*>(it)); });
    });
    // The current item also changes on a mouse click, which itemClicked already reports, so this
    // one raises the event only during keyPressEvent.
    QObject::connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now) {
        if (keyboard_ && now && !quiet_ && onItemClick)
            detail::raise(this, "ItemClick", [this, now] { onItemClick(static_cast<ListItem*>(now)); });
    });
}

ListView::~ListView() = default;

// The third column is i = 2 for Qt and index 3 for callers. widths_ must grow before setWidth,
// which writes into the slot at index - 1. The returned header belongs to the view and dies in
// clearColumns().
ColumnHeader* ListView::addColumn(const QString& text, long widthTwips, const QString& key, int alignment) {
    const int i = columnCount();
    QTreeWidget::setColumnCount(i + 1);
    columns_.push_back(std::unique_ptr<ColumnHeader>(new ColumnHeader(this, i + 1, key)));
    widths_.append(widthTwips);
    headerItem()->setText(i, text);
    const Qt::Alignment a = alignment == lvwColumnRight    ? Qt::AlignRight
                            : alignment == lvwColumnCenter ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
    headerItem()->setTextAlignment(i, a | Qt::AlignVCenter);
    columns_.back()->setWidth(widthTwips);
    return columns_.back().get();
}

// A string is taken as a key even when it reads as a number: "2" is not column 2. Header keys
// match without regard to case, and headers without a key are passed over.
ColumnHeader* ListView::column(const vb::Variant& keyOrIndex) const {
    if (keyOrIndex.isString()) {
        const QString k = keyOrIndex.toString();
        for (const auto& c : columns_)
            if (!c->key_.isEmpty() && c->key_.compare(k, Qt::CaseInsensitive) == 0) return c.get();
        detail::raiseCollectionError(errElementNotFound);
    }
    const int i = keyOrIndex.toLong();
    if (i < 1 || i > columnCount()) detail::raiseCollectionError(errIndexOutOfBounds);
    return columns_[static_cast<size_t>(i - 1)].get();
}

// Columns of 100 and 60 pixels, a frame of 1 and a bar of 17 give 160 + 2 + 17 = 179; the bar
// counts even while it is not showing.
int ListView::widthForColumns() const {
    int colonne = 0;
    for (int c = 0; c < columnCount(); ++c)
        if (!isColumnHidden(c)) colonne += columnWidth(c);
    return colonne + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

void ListView::clearColumns() {
    columns_.clear();
    widths_.clear();
    QTreeWidget::setColumnCount(0);
}

QIcon ListView::iconOf(const vb::Variant& icon) const {
    if (icon.isEmpty() || icon.isNull()) return QIcon();
    if (!smallIcons_) detail::raiseCollectionError(errImageListNotSet);
    return smallIcons_->icon(icon);
}

// Key, index and icon are checked before the item exists, so an error leaves the list as it was.
// With 3 items, 1 to 4 are valid indexes, 4 meaning the end. In a sorted list resort() then has
// the last word on the place.
ListItem* ListView::addItem(int index, const QString& key, const QString& text, const vb::Variant& smallIcon) {
    if (!key.isEmpty() && keys_.contains(key)) detail::raiseCollectionError(errKeyNotUnique);
    if (index != -1 && (index < 1 || index > itemCount() + 1)) detail::raiseCollectionError(errIndexOutOfBounds);
    const QIcon icon = iconOf(smallIcon);
    auto* it = new ListItem(this, key);
    it->QTreeWidgetItem::setText(0, text);
    it->smallIcon_ = smallIcon;
    it->setIcon(0, icon);
    quiet_ = true;
    if (index == -1)
        addTopLevelItem(it);
    else
        insertTopLevelItem(index - 1, it);
    quiet_ = false;
    if (!key.isEmpty()) keys_.insert(key, it);
    if (sorted_) resort();
    return it;
}

ListItem* ListView::item(const vb::Variant& keyOrIndex) const {
    if (keyOrIndex.isString()) {
        ListItem* it = keys_.value(keyOrIndex.toString());
        if (!it) detail::raiseCollectionError(errElementNotFound);
        return it;
    }
    const int i = keyOrIndex.toLong();
    if (i < 1 || i > itemCount()) detail::raiseCollectionError(errIndexOutOfBounds);
    return static_cast<ListItem*>(topLevelItem(i - 1));
}

void ListView::removeItem(const vb::Variant& keyOrIndex) {
    ListItem* it = item(keyOrIndex);
    // Done while the item still exists: its key is read here, and keys_ holds a bare pointer that
    // would outlive it.
    if (!it->key_.isEmpty()) keys_.remove(it->key_);
    // Deleting the current item makes Qt move to another; inside a key handler that would
    // otherwise raise ItemClick.
    quiet_ = true;
    delete it;
    quiet_ = false;
}

void ListView::clearItems() {
    quiet_ = true;
    keys_.clear();
    QTreeWidget::clear();
    quiet_ = false;
}

ListItem* ListView::selectedItem() const {
    QTreeWidgetItem* it = currentItem();
    // Current and selected are separate in Qt: after setSelected(false) the item can stay current,
    // yet it no longer counts as chosen.
    return it && it->isSelected() ? static_cast<ListItem*>(it) : nullptr;
}

void ListView::setSelectedItem(ListItem* it) {
    quiet_ = true;
    if (it) {
        setCurrentItem(it);
    } else {
        clearSelection();
        setCurrentItem(nullptr);
    }
    quiet_ = false;
}

void ListView::resort() {
    if (!sorted_ || columnCount() == 0) return;
    quiet_ = true;
    // sortKey_ may lie past the columns: 7 with 3 columns sorts by column 2 here, while sortKey()
    // still answers 7.
    sortItems(qBound(0, sortKey_, columnCount() - 1), sortOrder_ == lvwDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
    quiet_ = false;
}

void ListView::setSorted(bool on) {
    sorted_ = on;
    resort();
}

void ListView::setSortKey(int c) {
    sortKey_ = c;
    resort();
}

void ListView::setSortOrder(int order) {
    sortOrder_ = order;
    resort();
}

void ListView::keyPressEvent(QKeyEvent* e) {
    // The handlers it raises may raise in turn: the flag comes back anyway.
    QScopedValueRollback<bool> keyboard(keyboard_, true);
    QTreeWidget::keyPressEvent(e);
}

}  // namespace ui
