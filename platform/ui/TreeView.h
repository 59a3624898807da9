#pragma once
// TreeView: the language's tree view and its nodes.
//
// - Nodes are counted from 1 in the order they were added; a node's key is
//   unique among the view's nodes (a key already present raises 35602; an
//   empty key is no key). node() takes a key (text) or an index (number): a
//   missing key raises 35601, an index out of range 35600.
// - addNode(relative, relationship, ...): with a relative, tvwChild makes the
//   new node its last child, tvwFirst/tvwLast the first/last of its siblings,
//   tvwNext/tvwPrevious the sibling after/before it; without one, the node
//   is a root (tvwFirst puts it first).
// - Images come from imageList() by key or index (35613 with none set).
// - checkboxes(): a check box on every node; node checked() state.
// - Events: NodeClick(node) when the user clicks a node or moves to one with
//   the keyboard; NodeCheck(node) when the user ticks or clears one; Expand
//   and Collapse; DblClick. Setting selectedItem(), checked or expanded from
//   code raises no NodeClick or NodeCheck.
// - The events of a key or a click are raised once the view has handled it,
//   in their order: a handler may remove, clear or rebuild the nodes (an
//   event of a node removed so is not raised).
// - The view asks to be as wide as its nodes' texts (sizeHint), so that a
//   window with room shows them whole.

#include "platform/ui/Control.h"

#include <QTreeWidget>

namespace ui {

class ImageList;
class TreeView;

constexpr int tvwFirst = 0;
constexpr int tvwLast = 1;
constexpr int tvwNext = 2;
constexpr int tvwPrevious = 3;
constexpr int tvwChild = 4;

constexpr int tvwTextOnly = 0;
constexpr int tvwPictureText = 1;
constexpr int tvwPlusMinusText = 2;
constexpr int tvwPlusPictureText = 3;
constexpr int tvwTreelinesText = 4;
constexpr int tvwTreelinesPictureText = 5;
constexpr int tvwTreelinesPlusMinusText = 6;
constexpr int tvwTreelinesPlusMinusPictureText = 7;

class Node : public QTreeWidgetItem {
public:
    QString key() const { return key_; }
    QString text() const { return QTreeWidgetItem::text(0); }
    void setText(const QString& t) { QTreeWidgetItem::setText(0, t); }
    vb::Variant image() const { return image_; }
    void setImage(const vb::Variant& image);
    bool checked() const { return checked_; }
    void setChecked(bool on);
    long foreColor() const { return fore_; }
    void setForeColor(long color);
    bool bold() const;
    void setBold(bool on);
    bool expanded() const { return isExpanded(); }
    void setExpanded(bool on) { QTreeWidgetItem::setExpanded(on); }
    bool selected() const;
    void setSelected(bool on);

    Node* parent() const { return static_cast<Node*>(QTreeWidgetItem::parent()); }
    // The first child, or nullptr.
    Node* child() const { return childCount() ? static_cast<Node*>(QTreeWidgetItem::child(0)) : nullptr; }
    int children() const { return childCount(); }
    Node* next() const;
    Node* previous() const;
    QList<Node*> childNodes() const;
    // The node's index among the view's nodes, from 1.
    int index() const;
    // Expands the node's ancestors and scrolls it into view.
    void ensureVisible();

private:
    friend class TreeView;
    Node(TreeView* view, const QString& key, const QString& text);
    TreeView* view_;
    QString key_;
    vb::Variant image_;
    long fore_;
    bool checked_ = false;
};

class TreeView : public QTreeWidget, public Control {
public:
    explicit TreeView(QWidget* parent = nullptr);
    QString typeName() const override { return QStringLiteral("TreeView"); }

    Node* addNode(const vb::Variant& relative, int relationship, const QString& key, const QString& text,
                  const vb::Variant& image = vb::Variant(), const vb::Variant& selectedImage = vb::Variant());
    // A root node at the end.
    Node* addNode(const QString& key, const QString& text, const vb::Variant& image = vb::Variant());
    Node* node(const vb::Variant& keyOrIndex) const;
    int nodeCount() const { return static_cast<int>(order_.size()); }
    // Removes the node and its descendants.
    void removeNode(const vb::Variant& keyOrIndex);
    void clearNodes();

    Node* selectedItem() const;
    void setSelectedItem(Node* node);
    bool checkboxes() const { return checkboxes_; }
    void setCheckboxes(bool on);
    ImageList* imageList() const { return images_; }
    void setImageList(ImageList* images) { images_ = images; }
    int style() const { return style_; }
    void setStyle(int style);

    std::function<void(Node*)> onNodeClick;
    std::function<void(Node*)> onNodeCheck;
    std::function<void(Node*)> onExpand;
    std::function<void(Node*)> onCollapse;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class Node;
    using Handler = std::function<void(Node*)> TreeView::*;
    struct Pending;
    // Raises the handler's event for the node, or keeps it for the end of
    // the key or click being handled.
    void raiseFor(QTreeWidgetItem* it, const char* event, Handler handler);
    bool handling(const std::function<bool()>& base);
    QIcon iconOf(const vb::Variant& image) const;
    void forget(Node* n);
    void applyCheckbox(Node* n);

    std::vector<Node*> order_;
    QHash<QString, Node*> keys_;
    ImageList* images_ = nullptr;
    int style_ = tvwTreelinesPlusMinusPictureText;
    bool checkboxes_ = false;
    bool quiet_ = false;
    bool keyboard_ = false;
    std::vector<Pending>* pending_ = nullptr;
};

}  // namespace ui
