/*
 * Builds a keyed tree on top of QTreeWidget and turns its Qt signals into node events. addNode
 * fills order_ (index lookup) and keys_ (key lookup) beside Qt's own item tree, and removal has to
 * empty all three together. quiet_ marks changes made by code, so the signal handlers raise no
 * click or tick for them. Signals that arrive inside event() or viewportEvent() are queued by
 * raiseFor in pending_, and handling() raises them once Qt has finished with the item.
 */
#include "platform/ui/TreeView.h"
#include "platform/ui/EventBoundary.h"

#include "platform/ui/ImageList.h"
#include "platform/ui/Look.h"

#include <QScrollBar>
#include <QHeaderView>
#include <QScopedValueRollback>

namespace ui {

Node::Node(TreeView* view, const QString& key, const QString& text) : view_(view), key_(key), fore_(vbWindowText) {
    QTreeWidgetItem::setText(0, text);
}

// The icon is looked up first: iconOf raises on a bad key or a missing image list, and image_ then
// keeps its old value.
void Node::setImage(const vb::Variant& image) {
    setIcon(0, view_->iconOf(image));
    image_ = image;
}

void Node::setChecked(bool on) {
    checked_ = on;
    view_->applyCheckbox(this);
}

void Node::setForeColor(long color) {
    fore_ = color;
    setForeground(0, QBrush(toQColor(color)));
}

bool Node::bold() const { return font(0).bold(); }

void Node::setBold(bool on) {
    QFont f = font(0);
    f.setBold(on);
    setFont(0, f);
}

// Selected means being Qt's current item, not belonging to Qt's selection, so at most one node
// answers true.
bool Node::selected() const { return view_->currentItem() == this; }

// Deselecting a node that is not the current one does nothing, so another node's selection
// survives.
void Node::setSelected(bool on) {
    if (on)
        view_->setSelectedItem(this);
    else if (selected())
        view_->setSelectedItem(nullptr);
}

// Roots have no parent item, so their siblings are found through the view instead. The const_cast
// is there only because Qt's index lookups take non-const pointers.
Node* Node::next() const {
    QTreeWidgetItem* p = QTreeWidgetItem::parent();
    const int i = p ? p->indexOfChild(const_cast<Node*>(this)) : view_->indexOfTopLevelItem(const_cast<Node*>(this));
    const int n = p ? p->childCount() : view_->topLevelItemCount();
    if (i + 1 >= n) return nullptr;
    return static_cast<Node*>(p ? p->child(i + 1) : view_->topLevelItem(i + 1));
}

Node* Node::previous() const {
    QTreeWidgetItem* p = QTreeWidgetItem::parent();
    const int i = p ? p->indexOfChild(const_cast<Node*>(this)) : view_->indexOfTopLevelItem(const_cast<Node*>(this));
    if (i <= 0) return nullptr;
    return static_cast<Node*>(p ? p->child(i - 1) : view_->topLevelItem(i - 1));
}

QList<Node*> Node::childNodes() const {
    QList<Node*> out;
    for (int i = 0; i < childCount(); ++i) out.append(static_cast<Node*>(QTreeWidgetItem::child(i)));
    return out;
}

// A linear search through order_, so the index drops by one when an earlier node is removed.
int Node::index() const {
    const auto& o = view_->order_;
    return static_cast<int>(std::find(o.begin(), o.end(), this) - o.begin()) + 1;
}

// Ancestors that were closed raise Expand here, since that signal does not look at quiet_.
void Node::ensureVisible() {
    for (QTreeWidgetItem* p = QTreeWidgetItem::parent(); p; p = p->parent()) p->setExpanded(true);
    view_->scrollToItem(this);
}

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent), Control(this, vbWindowBackground, vbWindowText) {
    setColumnCount(1);
    header()->hide();
    // A long node text shows whole: the column is as wide as the widest
    // text and the view scrolls sideways, never cutting it short.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setUniformRowHeights(true);
    watch(viewport());
    // A mouse click also changes the current item, but that signal counts only while keyboard_ is
    // set, so one click gives one NodeClick.
    QObject::connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
        if (!quiet_) raiseFor(it, "NodeClick", &TreeView::onNodeClick);
    });
    QObject::connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now) {
        if (keyboard_ && now && !quiet_) raiseFor(now, "NodeClick", &TreeView::onNodeClick);
    });
    // Qt emits itemChanged for text, icon, font and colour changes too. Comparing the box with
    // checked_ lets only a real tick through, and checked_ is updated before the handler reads it.
    QObject::connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int) {
        auto* n = static_cast<Node*>(it);
        if (quiet_ || !checkboxes_) return;
        const bool on = it->checkState(0) == Qt::Checked;
        if (on == n->checked_) return;
        n->checked_ = on;
        raiseFor(it, "NodeCheck", &TreeView::onNodeCheck);
    });
    QObject::connect(this, &QTreeWidget::itemExpanded, this,
                     [this](QTreeWidgetItem* it) { raiseFor(it, "Expand", &TreeView::onExpand); });
    QObject::connect(this, &QTreeWidget::itemCollapsed, this,
                     [this](QTreeWidgetItem* it) { raiseFor(it, "Collapse", &TreeView::onCollapse); });
}

// No image asked for gives an empty icon, even without an image list; the list is required only
// when there is something to look up.
QIcon TreeView::iconOf(const vb::Variant& image) const {
    if (image.isEmpty() || image.isNull()) return QIcon();
    if (!images_) detail::raiseCollectionError(errImageListNotSet);
    return images_->icon(image);
}

// Writing the check state emits itemChanged, hence quiet_. The former value is put back rather
// than false, so a caller that is already quiet stays so. Without check boxes the role's data is
// emptied, because Qt draws a box wherever that role holds a value.
void TreeView::applyCheckbox(Node* n) {
    const bool was = quiet_;
    quiet_ = true;
    if (checkboxes_) {
        n->setFlags(n->flags() | Qt::ItemIsUserCheckable);
        n->setCheckState(0, n->checked_ ? Qt::Checked : Qt::Unchecked);
    } else {
        n->setFlags(n->flags() & ~Qt::ItemIsUserCheckable);
        n->setData(0, Qt::CheckStateRole, QVariant());
    }
    quiet_ = was;
}

Node* TreeView::addNode(const vb::Variant& relative, int relationship, const QString& key, const QString& text,
                        const vb::Variant& image, const vb::Variant& selectedImage) {
    // All the checks and lookups that can raise come before the node is created, so a refused call
    // leaves the tree, order_ and keys_ as they were.
    if (!key.isEmpty() && keys_.contains(key)) detail::raiseCollectionError(errKeyNotUnique);
    // An empty text counts as no relative, just like an empty or null Variant.
    const bool hasRelative = !(relative.isEmpty() || relative.isNull()) && !(relative.isString() && relative.toString().isEmpty());
    Node* rel = hasRelative ? node(relative) : nullptr;
    const QIcon icon = iconOf(image);
    (void)iconOf(selectedImage);
    auto* n = new Node(this, key, text);
    n->image_ = image;
    n->setIcon(0, icon);
    quiet_ = true;
    if (!rel) {
        if (relationship == tvwFirst)
            insertTopLevelItem(0, n);
        else
            addTopLevelItem(n);
    } else if (relationship == tvwChild) {
        rel->addChild(n);
    } else {
        QTreeWidgetItem* p = rel->QTreeWidgetItem::parent();
        const int at = p ? p->indexOfChild(rel) : indexOfTopLevelItem(rel);
        const int count = p ? p->childCount() : topLevelItemCount();
        // With three siblings and rel at position 1, tvwFirst gives 0, tvwPrevious 1 (rel moves
        // down), tvwNext 2 and tvwLast 3.
        const int pos = relationship == tvwFirst      ? 0
                        : relationship == tvwPrevious ? at
                        : relationship == tvwNext     ? at + 1
                                                      : count;
        if (p)
            p->insertChild(pos, n);
        else
            insertTopLevelItem(pos, n);
    }
    quiet_ = false;
    order_.push_back(n);
    if (!key.isEmpty()) keys_.insert(key, n);
    applyCheckbox(n);
    updateGeometry();  // its width asks for the new text
    return n;
}

Node* TreeView::addNode(const QString& key, const QString& text, const vb::Variant& image) {
    return addNode(vb::Variant(), tvwLast, key, text, image);
}

// The Variant's type decides: the text "3" is looked up as a key, the number 3 as an index.
Node* TreeView::node(const vb::Variant& keyOrIndex) const {
    if (keyOrIndex.isString()) {
        Node* n = keys_.value(keyOrIndex.toString());
        if (!n) detail::raiseCollectionError(errElementNotFound);
        return n;
    }
    const int i = keyOrIndex.toLong();
    if (i < 1 || i > nodeCount()) detail::raiseCollectionError(errIndexOutOfBounds);
    return order_[static_cast<size_t>(i - 1)];
}

// Goes through the descendants first, while the child links still exist. It only drops the entries
// in order_ and keys_; the caller deletes the item.
void TreeView::forget(Node* n) {
    for (Node* c : n->childNodes()) forget(c);
    order_.erase(std::remove(order_.begin(), order_.end(), n), order_.end());
    if (!n->key_.isEmpty()) keys_.remove(n->key_);
}

void TreeView::removeNode(const vb::Variant& keyOrIndex) {
    Node* n = node(keyOrIndex);
    // Must come before the delete, which destroys the children as well and would leave their
    // pointers in order_ and keys_.
    forget(n);
    // Deleting the current node makes Qt choose another, which must not count as a NodeClick.
    quiet_ = true;
    delete n;
    quiet_ = false;
}

void TreeView::clearNodes() {
    quiet_ = true;
    order_.clear();
    keys_.clear();
    QTreeWidget::clear();
    quiet_ = false;
}

Node* TreeView::selectedItem() const { return static_cast<Node*>(currentItem()); }

void TreeView::setSelectedItem(Node* n) {
    quiet_ = true;
    setCurrentItem(n);
    if (!n) clearSelection();
    quiet_ = false;
}

void TreeView::setCheckboxes(bool on) {
    checkboxes_ = on;
    for (Node* n : order_) applyCheckbox(n);
}

QSize TreeView::sizeHint() const {
    QSize s = QTreeWidget::sizeHint();
    // The vertical scroll bar's width is always counted, so the texts still fit when it appears.
    const int testi = sizeHintForColumn(0) + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    s.setWidth(qMax(s.width(), testi));
    return s;
}

void TreeView::setStyle(int style) {
    style_ = style;
    // The style is read as bits: 2 shows the expanders of the roots, 1 the pictures. For example 3
    // (2 + 1) shows both, while 5 (4 + 1) shows pictures without expanders.
    setRootIsDecorated(style & 2);
    setIconSize((style & 1) ? QSize(16, 16) : QSize(0, 0));
}

// An event of a node met while the view handles a key or a click. The item
// view is still at work on the node then (a tick is being stored in it), so
// the handler, which may delete it, waits until the view is done.
struct TreeView::Pending {
    const char* event;
    Handler handler;
    // A persistent index turns invalid when its row is removed, which a plain Node pointer could
    // not tell.
    QPersistentModelIndex node;
};

// Outside an event being handled pending_ is null, and the handler runs at once.
void TreeView::raiseFor(QTreeWidgetItem* it, const char* event, Handler handler) {
    if (!(this->*handler)) return;
    if (pending_) {
        pending_->push_back(Pending{event, handler, QPersistentModelIndex(indexFromItem(it))});
        return;
    }
    auto* n = static_cast<Node*>(it);
    detail::raise(this, event, [this, handler, n] { (this->*handler)(n); });
}

bool TreeView::handling(const std::function<bool()>& base) {
    // An event the view gets while it handles another: its node events wait
    // for the end of the first.
    if (pending_) return base();
    // The queue lives on this stack frame, so pending_ is reset on both ways out, before any
    // handler runs.
    std::vector<Pending> pending;
    pending_ = &pending;
    bool handled = false;
    try {
        handled = base();
    } catch (...) {
        pending_ = nullptr;
        throw;
    }
    pending_ = nullptr;
    // A handler may destroy the view itself, so the guard is checked before each member access in
    // the loop.
    const QPointer<TreeView> self(this);
    for (const Pending& p : pending) {
        if (!self) break;
        // A node an earlier handler removed has no event left.
        if (!p.node.isValid() || !(this->*p.handler)) continue;
        auto* n = static_cast<Node*>(itemFromIndex(p.node));
        detail::raise(this, p.event, [this, h = p.handler, n] { (this->*h)(n); });
    }
    return handled;
}

bool TreeView::event(QEvent* e) {
    return handling([this, e] { return QTreeWidget::event(e); });
}

bool TreeView::viewportEvent(QEvent* e) {
    return handling([this, e] { return QTreeWidget::viewportEvent(e); });
}

void TreeView::keyPressEvent(QKeyEvent* e) {
    // The handlers it raises may raise in turn: the flag comes back anyway.
    QScopedValueRollback<bool> keyboard(keyboard_, true);
    QTreeWidget::keyPressEvent(e);
}

}  // namespace ui
