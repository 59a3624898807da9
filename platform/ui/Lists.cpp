/*
 * Builds the two list controls on Qt's combo box and list widget, turning Qt's signals into Click
 * and Change. In the combo box these pass through choiceChanged and textShownChanged, which a
 * derived class may override; byCode_ tells a choice made by setListIndex from the user's. Changes
 * that must stay silent run with signals blocked, on the box and on its edit line, which is an
 * object of its own. lastText_ is the text last accounted for, so silent changes to the text bring
 * it up to date by hand.
 */
#include "platform/ui/Lists.h"
#include "platform/ui/EventBoundary.h"

#include "platform/ui/Look.h"
#include "platform/vb/Errore.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScrollBar>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace ui {

namespace {
constexpr int kDataRole = Qt::UserRole;

// Where text goes in an alphabetical list, without regard to case (after
// the items equal to it); a binary search, as code lists run to thousands.
template <class TextAt>
int sortedPosition(int count, const QString& text, TextAt textAt) {
    // The list must already be in this order. With "Anna", "bruno", "Carlo" and the text "BRUNO":
    // mid 1 is equal, so low becomes 2; mid 2 is greater, so high becomes 2, and the text goes in
    // at 2, after its equal.
    int low = 0;
    int high = count;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (QString::compare(textAt(mid), text, Qt::CaseInsensitive) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}
}  // namespace

ComboBox::ComboBox(QWidget* parent, int style)
    : QComboBox(parent), Control(this, vbWindowBackground, vbWindowText), style_(style) {
    setFocusPolicy(Qt::StrongFocus);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(12);
    // Style 2 has no edit line and lineEdit() is null there, so the methods below test the style
    // before they use it.
    if (style_ != vbComboDropDownList) {
        setEditable(true);
        lineEdit()->setCompleter(nullptr);
        QObject::connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
            // A line equal to the chosen item's text counts as rewritten by the choice, and
            // textShownChanged then raises no Change.
            const bool byChoice = currentIndex() >= 0 && lineEdit()->text() == itemText(currentIndex());
            textShownChanged(byChoice);
        });
    }
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this] {
        const bool byCode = byCode_;
        // Read by the activated handler below. Picking item 2 while 1 is chosen raises Click here
        // and leaves the flag set, so the activation that follows stays quiet; picking 2 again
        // brings an activation alone, which raises the Click itself.
        userChanged_ = !byCode;
        if (style_ == vbComboDropDownList) textShownChanged(true);
        choiceChanged(byCode);
    });
    // The user picks the item already chosen: Qt reports no change, the
    // Windows control a Click all the same.
    QObject::connect(this, &QComboBox::activated, this, [this](int index) {
        const bool changed = userChanged_;
        userChanged_ = false;
        if (!changed && index >= 0 && index == currentIndex()) choiceChanged(false);
    });
}

void ComboBox::choiceChanged(bool) {
    if (onClick) detail::raise(this, "Click", onClick);
}

void ComboBox::textShownChanged(bool byChoice) {
    const QString now = text();
    if (now == lastText_) return;
    // Stored before the event goes out: a handler that sets the text comes back in here and must
    // be compared with the new text.
    lastText_ = now;
    if (!byChoice && onChange) detail::raise(this, "Change", onChange);
}

int ComboBox::insertSorted(const QString& text) {
    return sortedPosition(count(), text, [this](int i) { return itemText(i); });
}

void ComboBox::addItem(const QString& text, int index) {
    if (index < -1 || index > count()) throw vb::Errore(vb::err::ChiamataNonValida);
    const int at = index >= 0 ? index : (sorted_ ? insertSorted(text) : count());
    const bool nothingChosen = currentIndex() < 0;
    // Kept because Qt's choice of a first item would write that item's text over what the user
    // typed.
    const QString edit = style_ == vbComboDropDownList ? QString() : lineEdit()->text();
    QSignalBlocker quiet(this);
    insertItem(at, text);
    QComboBox::setItemData(at, 0LL, kDataRole);
    newIndex_ = at;
    if (nothingChosen && currentIndex() >= 0) {
        // Qt chooses the first item of an empty list; Windows chooses nothing.
        QSignalBlocker quietLine(lineEdit());
        setCurrentIndex(-1);
        if (style_ != vbComboDropDownList) lineEdit()->setText(edit);
    }
}

void ComboBox::removeItem(int index) {
    if (index < 0 || index >= count()) throw vb::Errore(vb::err::ChiamataNonValida);
    // Asked before the removal, after which Qt may have moved the choice to a neighbour.
    const bool wasChosen = index == currentIndex();
    {
        // Removing the chosen item leaves the edit line as it was, raising
        // neither Click nor Change.
        QSignalBlocker quiet(this);
        const bool edit = style_ != vbComboDropDownList;
        QSignalBlocker quietLine(edit ? static_cast<QObject*>(lineEdit()) : nullptr);
        const QString t = edit ? lineEdit()->text() : QString();
        QComboBox::removeItem(index);
        if (wasChosen) setCurrentIndex(-1);
        if (edit) lineEdit()->setText(t);
    }
    // The blocked signals did not reach textShownChanged, and a stale lastText_ could make the
    // next real change look like none.
    lastText_ = text();
}

void ComboBox::clear() {
    {
        // Clearing empties the list and the edit line, raising no Change.
        QSignalBlocker quiet(this);
        const bool edit = style_ != vbComboDropDownList;
        QSignalBlocker quietLine(edit ? static_cast<QObject*>(lineEdit()) : nullptr);
        QComboBox::clear();
        if (edit) lineEdit()->clear();
    }
    newIndex_ = -1;
    lastText_ = text();
}

QString ComboBox::list(int index) const {
    if (index < -1) throw vb::Errore(381);
    return index >= 0 && index < count() ? itemText(index) : QString();
}

void ComboBox::setList(int index, const QString& text) {
    if (index < 0 || index >= count()) throw vb::Errore(381);
    setItemText(index, text);
}

int ComboBox::listIndex() const {
    const int i = currentIndex();
    // With "Roma" chosen and the line cut to "Rom", Qt still holds the index but the answer is -1.
    if (i >= 0 && style_ != vbComboDropDownList && lineEdit()->text() != itemText(i)) return -1;
    return i;
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= count()) throw vb::Errore(vb::err::ValoreProprietaNonValido);
    const bool edit = style_ != vbComboDropDownList;
    if (index == -1 && edit) {
        // No choice empties the edit line, also when nothing was chosen; the
        // line rewritten by a choice raises no Change.
        const bool wasChosen = listIndex() >= 0;
        {
            QSignalBlocker quiet(this);
            QSignalBlocker quietLine(lineEdit());
            setCurrentIndex(-1);
            lineEdit()->clear();
        }
        lastText_ = QString();
        // wasChosen comes from listIndex(), so a line that had drifted from its item is emptied
        // without a Click.
        if (wasChosen) {
            QScopedValueRollback<bool> byCode(byCode_, true);
            choiceChanged(true);
        }
        return;
    }
    if (index == listIndex()) return;
    // The Click handler may raise: the flag comes back whatever happens.
    QScopedValueRollback<bool> byCode(byCode_, true);
    if (index == currentIndex()) {
        // The edit line had drifted from the chosen item: choose it again.
        lineEdit()->setText(itemText(index));
        // Qt sees no change of index and sends no signal for it, so the Click is raised by hand.
        choiceChanged(true);
    } else {
        setCurrentIndex(index);
    }
}

long ComboBox::itemData(int index) const {
    if (index < 0 || index >= count()) throw vb::Errore(381);
    return static_cast<long>(QComboBox::itemData(index, kDataRole).toLongLong());
}

void ComboBox::setItemData(int index, long data) {
    if (index < 0 || index >= count()) throw vb::Errore(381);
    QComboBox::setItemData(index, static_cast<qlonglong>(data), kDataRole);
}

QString ComboBox::text() const {
    if (style_ == vbComboDropDownList) return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
    return lineEdit()->text();
}

void ComboBox::setText(const QString& text) {
    if (style_ != vbComboDropDownList) {
        lineEdit()->setText(text);
        return;
    }
    // Style 2 takes a text only as a way to choose an item: the first match, without regard to
    // case, goes through setListIndex and so raises Click if the choice changes.
    for (int i = 0; i < count(); ++i) {
        if (QString::compare(itemText(i), text, Qt::CaseInsensitive) == 0) {
            setListIndex(i);
            return;
        }
    }
    throw vb::Errore(383, QStringLiteral("La proprietà 'Text' è di sola lettura"));
}

void ComboBox::keyPressEvent(QKeyEvent* e) {
    // In an editable box the line hands its focus to the combo, so typing comes through here too.
    // Accepting the key keeps it from going on to the parent.
    if (locked_) {
        e->accept();
        return;
    }
    if (style_ == vbComboDropDownList && e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void ComboBox::mousePressEvent(QMouseEvent* e) {
    if (locked_) {
        setFocus(Qt::MouseFocusReason);
        e->accept();
        return;
    }
    QComboBox::mousePressEvent(e);
}

void ComboBox::wheelEvent(QWheelEvent* e) {
    if (locked_ || !hasFocus()) {
        // Ignored, the wheel turn goes on to the parent, which can scroll instead.
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}

void ComboBox::showPopup() {
    if (locked_) return;
    // The list opens wide enough for its longest item, never narrower than
    // the box: an item is read whole, not cut in the middle.
    int widest = 0;
    const QFontMetrics fm = view()->fontMetrics();
    for (int i = 0; i < count(); ++i) widest = qMax(widest, fm.horizontalAdvance(itemText(i)));
    // For a widest item of 200 pixels, a frame of 1 and a bar of 17: 2 + 17 + 16 = 35, so the list
    // is at least 235 wide, or as wide as the box if that is more.
    const int frame = 2 * view()->frameWidth() + view()->verticalScrollBar()->sizeHint().width() + 16;
    view()->setMinimumWidth(qMax(width(), widest + frame));
    QComboBox::showPopup();
}

ListBox::ListBox(QWidget* parent, int multiSelect)
    : QListWidget(parent), Control(this, vbWindowBackground, vbWindowText), multiSelect_(multiSelect) {
    setSelectionMode(multiSelect == 1   ? QAbstractItemView::MultiSelection
                     : multiSelect == 2 ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    watch(viewport());
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (onClick) detail::raise(this, "Click", onClick);
    });
}

// Turns a row into its item, or raises the error number the caller passes: 381 for texts, item
// data and selection, another for a removal.
QListWidgetItem* ListBox::at(int index, long error) const {
    QListWidgetItem* it = index >= 0 && index < count() ? item(index) : nullptr;
    if (!it) throw vb::Errore(error);
    return it;
}

void ListBox::addItem(const QString& text, int index) {
    if (index < -1 || index > count()) throw vb::Errore(vb::err::ChiamataNonValida);
    const int at = index >= 0 ? index
                   : sorted_  ? sortedPosition(count(), text, [this](int i) { return item(i)->text(); })
                              : count();
    auto* it = new QListWidgetItem(text);
    it->setData(kDataRole, 0LL);
    QSignalBlocker quiet(this);
    insertItem(at, it);
    newIndex_ = at;
}

void ListBox::removeItem(int index) {
    QListWidgetItem* it = at(index, vb::err::ChiamataNonValida);
    const bool wasCurrent = index == currentRow();
    {
        QSignalBlocker quiet(this);
        // The item takes itself out of the list when deleted. Qt then makes a neighbour current;
        // the -1 undoes that, and the blocker keeps both moves from raising Click.
        delete it;
        if (wasCurrent) setCurrentRow(-1);
    }
}

void ListBox::clear() {
    QSignalBlocker quiet(this);
    QListWidget::clear();
    newIndex_ = -1;
}

QString ListBox::list(int index) const {
    if (index < -1) throw vb::Errore(381);
    return index >= 0 && index < count() ? item(index)->text() : QString();
}

void ListBox::setList(int index, const QString& text) { at(index, 381)->setText(text); }

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= count()) throw vb::Errore(vb::err::ValoreProprietaNonValido);
    if (index == currentRow()) return;
    if (index < 0) {
        // Selection and current row are separate in Qt, so both are cleared. Signals are left on:
        // the change of row raises Click.
        clearSelection();
        setCurrentRow(-1);
    } else {
        setCurrentRow(index);
    }
}

long ListBox::itemData(int index) const { return static_cast<long>(at(index, 381)->data(kDataRole).toLongLong()); }

void ListBox::setItemData(int index, long data) { at(index, 381)->setData(kDataRole, static_cast<qlonglong>(data)); }

bool ListBox::selected(int index) const { return at(index, 381)->isSelected(); }

// Touches the selection alone: the current row stays, and with it listIndex() and text(), so no
// Click follows.
void ListBox::setSelected(int index, bool on) { at(index, 381)->setSelected(on); }

int ListBox::selCount() const { return static_cast<int>(selectedItems().size()); }

QString ListBox::text() const {
    const QListWidgetItem* it = currentItem();
    return it ? it->text() : QString();
}

}  // namespace ui
