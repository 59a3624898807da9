#pragma once
// ListView: the language's list view in its report view.
//
// - Column headers and items are counted from 1. Widths are in twips (0 hides
//   a column). Item 1's text is column 1; subItem(i) is column i + 1.
// - Item keys are unique (a key already present raises 35602; an empty key is
//   no key); item() takes a key or an index (35601 missing key, 35600 index
//   out of range). An item's index is its place in the list as shown.
// - sorted(): the items are kept in the order of column sortKey() (0 = the
//   item's text), ascending or descending, comparing texts without regard to
//   case; items added later take their place.
// - Small icons come from smallIcons() by key or index (35613 with none set).
// - Events: ColumnClick(header) when the user clicks a header; ItemClick(item)
//   when the user clicks an item or moves to one with the keyboard; DblClick.

#include "platform/ui/Control.h"

#include <QTreeWidget>

#include <memory>
#include <vector>

namespace ui {

class ImageList;
class ListView;

constexpr int lvwReport = 3;
constexpr int lvwAscending = 0;
constexpr int lvwDescending = 1;

constexpr int lvwColumnLeft = 0;
constexpr int lvwColumnRight = 1;
constexpr int lvwColumnCenter = 2;

class ColumnHeader {
public:
    QString text() const;
    void setText(const QString& t);
    QString key() const { return key_; }
    long width() const;
    void setWidth(long twips);
    int index() const { return index_; }

private:
    friend class ListView;
    ColumnHeader(ListView* view, int index, const QString& key) : view_(view), index_(index), key_(key) {}
    ListView* view_;
    int index_;
    QString key_;
};

class ListItem : public QTreeWidgetItem {
public:
    QString key() const { return key_; }
    QString text() const { return QTreeWidgetItem::text(0); }
    void setText(const QString& t) { QTreeWidgetItem::setText(0, t); }
    QString subItem(int i) const;
    void setSubItem(int i, const QString& t);
    vb::Variant smallIcon() const { return smallIcon_; }
    void setSmallIcon(const vb::Variant& icon);
    bool selected() const { return isSelected(); }
    void setSelected(bool on);
    int index() const;
    void ensureVisible();

    bool operator<(const QTreeWidgetItem& other) const override;

private:
    friend class ListView;
    ListItem(ListView* view, const QString& key) : view_(view), key_(key) {}
    ListView* view_;
    QString key_;
    vb::Variant smallIcon_;
};

class ListView : public QTreeWidget, public Control {
public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;
    QString typeName() const override { return QStringLiteral("ListView"); }

    ColumnHeader* addColumn(const QString& text, long widthTwips = 1440, const QString& key = QString(),
                            int alignment = lvwColumnLeft);
    int columnCount() const { return static_cast<int>(columns_.size()); }
    ColumnHeader* column(const vb::Variant& keyOrIndex) const;
    void clearColumns();
    // The width in pixels the view needs to show its shown columns side by
    // side without a sideways scroll bar (frame and upright bar included).
    int widthForColumns() const;

    // index -1 adds at the end; otherwise the new item's index (from 1).
    ListItem* addItem(int index, const QString& key, const QString& text, const vb::Variant& smallIcon = vb::Variant());
    ListItem* item(const vb::Variant& keyOrIndex) const;
    int itemCount() const { return topLevelItemCount(); }
    void removeItem(const vb::Variant& keyOrIndex);
    void clearItems();

    ListItem* selectedItem() const;
    void setSelectedItem(ListItem* item);
    bool sorted() const { return sorted_; }
    void setSorted(bool on);
    int sortKey() const { return sortKey_; }
    void setSortKey(int column);
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order);
    ImageList* smallIcons() const { return smallIcons_; }
    void setSmallIcons(ImageList* images) { smallIcons_ = images; }

    std::function<void(ColumnHeader*)> onColumnClick;
    std::function<void(ListItem*)> onItemClick;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class ColumnHeader;
    friend class ListItem;
    void resort();
    QIcon iconOf(const vb::Variant& icon) const;

    std::vector<std::unique_ptr<ColumnHeader>> columns_;
    QList<long> widths_;
    QHash<QString, ListItem*> keys_;
    ImageList* smallIcons_ = nullptr;
    int sortKey_ = 0;
    int sortOrder_ = lvwAscending;
    bool sorted_ = false;
    bool quiet_ = false;
    bool keyboard_ = false;
};

}  // namespace ui
