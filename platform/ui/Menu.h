#pragma once
// Menu: one item of a window's menus (the language's menu control).
//
// A window's top-level items come from Form::addMenu; each item adds its own
// sub-items with add() and becomes a submenu when it has some. The caption
// "-" makes a separator. Checked is a mark only: the user's click raises
// Click and leaves the mark to the handler.
//
// A shortcut answers only while the item and all the items above it are
// visible and enabled: a hidden item never answers its key. Keys have one
// binding, the active window's: a child window's items answer only while it
// is the main window's active child, and the main window's item leaves its
// key to the active child when one of the child's items has the same key.
//
// MenuArray: an array of items grown at run time; element lbound() is the one
// built with the window, load(i) adds element i after the last element, with
// the first element's caption.

#include "platform/ui/Control.h"
#include "platform/ui/ControlArray.h"

#include <QKeySequence>
#include <QObject>

class QAction;
class QMenu;

namespace ui {

class Form;

class Menu : public QObject, public Control {
public:
    ~Menu() override;
    QString typeName() const override { return QStringLiteral("Menu"); }

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool enabled() const override { return enabled_; }
    void setEnabled(bool on);
    bool visible() const override { return visible_; }
    void setVisible(bool on);
    bool checked() const { return checked_; }
    void setChecked(bool on);
    QKeySequence shortcut() const { return shortcut_; }
    void setShortcut(const QKeySequence& keys);

    // A new last sub-item.
    Menu* add(const QString& name, const QString& caption, const QKeySequence& shortcut = QKeySequence());
    Menu* parentMenu() const { return dynamic_cast<Menu*>(QObject::parent()); }
    QList<Menu*> items() const;
    // The item of that name (and index, -1 for a single item) among the
    // sub-items at any depth, or nullptr.
    Menu* find(const QString& name, int index = -1) const;

    // The user's click: raises Click when the item can be chosen (it and the
    // items above it visible and enabled); returns whether it could. For an
    // item of a pop-up menu, popup is that menu: its own visibility (pop-up
    // menus are usually hidden from the menu bar) and what lies above it do
    // not count.
    bool click(const Menu* popup = nullptr);
    bool canBeChosen(const Menu* popup = nullptr) const;

    QAction* action() const { return action_; }
    // The item's submenu (nullptr until it has sub-items).
    QMenu* submenu() const { return submenu_; }

    static Menu* createTopLevel(Form& form, const QString& name, const QString& caption);
    // Sets every loaded window's shortcuts anew: the main window's active
    // child changed.
    static void refreshAll();

private:
    friend class MenuArray;
    Menu(QObject* parent, QWidget* host, QWidget* window, const QString& name, const QString& caption);
    void refresh();
    // Whether the item's keys answer now (see the top of this file).
    bool keysAnswer() const;
    // This item's and, for a child window's item, the main window's.
    void refreshKeys();

    QAction* action_;
    QMenu* submenu_ = nullptr;
    QWidget* host_;    // the menu bar or menu that shows the item
    QWidget* window_;  // the window the item belongs to
    QString caption_;
    QKeySequence shortcut_;
    bool visible_ = true;
    bool enabled_ = true;
    bool checked_ = false;
    bool runTime_ = false;
};

class MenuArray : public ControlArray<Menu> {
public:
    using ControlArray<Menu>::ControlArray;
    // A new element after the last one (error 360 when the index is taken,
    // 340 when the array has no element to copy).
    Menu* load(int index);
    // Removes an element added by load() (error 362 for the first element).
    void unload(int index);
};

}  // namespace ui
