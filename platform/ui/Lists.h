#pragma once
// ComboBox and ListBox: the language's list controls.
//
// Items are counted from 0; listIndex() is -1 when nothing is chosen. Each
// item carries a Long of item data (0 unless set).
// - Click fires when the chosen item changes, for the user's choice and a
//   listIndex set by code alike (nothing when the index stays the same).
// - ComboBox style vbComboDropDownList (2): a choice from the list only; its
//   text is the chosen item's ("" with none); setting a text that is no item
//   raises error 383. Style vbComboDropDown (0): an edit line; Change fires
//   when its text changes by typing or by setText (not when a choice from
//   the list rewrites it); while the line differs from the chosen item,
//   listIndex() is -1. setListIndex(-1) empties the line, also when nothing
//   was chosen (Click only when an item was chosen).
// - clear() empties the list and, in style 0, the edit line; removeItem() of
//   the chosen item leaves nothing chosen and the edit line as it was.
//   Neither raises Click or Change.
// - sorted: addItem without an index keeps the items in alphabetical order
//   without regard to case; newIndex() is where the last item went.
// - Errors: a list index outside -1..listCount-1 raises 380; item data of a
//   missing item 381; removing a missing item 5.
// A drop-down list opens with Alt+Down or F4, not with the space bar, and
// the mouse wheel changes the choice only while the control has the focus.

#include "platform/ui/Control.h"

#include <QComboBox>
#include <QListWidget>

namespace ui {

constexpr int vbComboDropDown = 0;
constexpr int vbComboSimple = 1;
constexpr int vbComboDropDownList = 2;

class ComboBox : public QComboBox, public Control {
public:
    explicit ComboBox(QWidget* parent = nullptr, int style = vbComboDropDown);
    QString typeName() const override { return QStringLiteral("ComboBox"); }
    vb::Variant defaultValue() const override { return vb::Variant(text()); }

    int style() const { return style_; }
    void addItem(const QString& text, int index = -1);
    void removeItem(int index);
    void clear();
    int listCount() const { return count(); }
    QString list(int index) const;
    void setList(int index, const QString& text);
    int listIndex() const;
    void setListIndex(int index);
    long itemData(int index) const;
    void setItemData(int index, long data);
    int newIndex() const { return newIndex_; }
    QString text() const;
    void setText(const QString& text);
    bool sorted() const { return sorted_; }
    void setSorted(bool on) { sorted_ = on; }
    bool locked() const { return locked_; }
    void setLocked(bool on) { locked_ = on; }

    std::function<void()> onChange;

protected:
    // A different item is chosen; byCode: through setListIndex.
    virtual void choiceChanged(bool byCode);
    // The text shown changed (typing, setText or a new choice).
    virtual void textShownChanged(bool byChoice);
    int insertSorted(const QString& text);

    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void showPopup() override;

    QString lastText_;
    bool byCode_ = false;
    // The user's choice changed the item: the activation that follows is
    // that same Click.
    bool userChanged_ = false;

private:
    int style_;
    int newIndex_ = -1;
    bool sorted_ = false;
    bool locked_ = false;
};

class ListBox : public QListWidget, public Control {
public:
    // multiSelect: 0 one item, 1 simple (a click toggles), 2 extended.
    explicit ListBox(QWidget* parent = nullptr, int multiSelect = 0);
    QString typeName() const override { return QStringLiteral("ListBox"); }
    vb::Variant defaultValue() const override { return vb::Variant(text()); }

    void addItem(const QString& text, int index = -1);
    void removeItem(int index);
    void clear();
    int listCount() const { return count(); }
    QString list(int index) const;
    void setList(int index, const QString& text);
    int listIndex() const { return currentRow(); }
    void setListIndex(int index);
    long itemData(int index) const;
    void setItemData(int index, long data);
    int newIndex() const { return newIndex_; }
    bool selected(int index) const;
    void setSelected(int index, bool on);
    int selCount() const;
    QString text() const;
    bool sorted() const { return sorted_; }
    void setSorted(bool on) { sorted_ = on; }
    int multiSelect() const { return multiSelect_; }

private:
    QListWidgetItem* at(int index, long error) const;

    int multiSelect_;
    int newIndex_ = -1;
    bool sorted_ = false;
};

}  // namespace ui
