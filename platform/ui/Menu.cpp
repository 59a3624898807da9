/*
 * Builds menu items as a tree of QObjects, each driving one QAction shown in a menu bar or
 * submenu. The item keeps its own caption, mark and shortcut, and the action gets what should show
 * or answer now; in particular its shortcut is emptied while keysAnswer() says no. Changes to
 * visibility, enabling or keys therefore run through refreshKeys(), which recomputes the item,
 * everything below it and, for a child window, the main window's items. MenuArray clones its first
 * element and places the copy after its last.
 */
#include "platform/ui/Menu.h"
#include "platform/ui/EventBoundary.h"

#include "platform/ui/Form.h"
#include "platform/ui/Look.h"
#include "platform/vb/Errore.h"

#include <QAction>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace ui {

namespace {
QList<Menu*> menusOf(const QObject* window) {
    QList<Menu*> out;
    // Menu declares no Q_OBJECT, so Qt's typed search cannot pick it out and dynamic_cast does.
    // The search is recursive: it finds sub-items at any depth, and those of windows nested in
    // this one.
    for (QObject* o : window->findChildren<QObject*>())
        if (auto* m = dynamic_cast<Menu*>(o)) out.append(m);
    return out;
}

bool bindsKeys(const Form* f, const QKeySequence& keys) {
    for (const Menu* m : menusOf(f))
        if (m->shortcut() == keys && m->canBeChosen()) return true;
    return false;
}

// A child window shown inside the main window.
bool insideMain(const Form* f) { return f && f->mdiChild() && qobject_cast<QMdiSubWindow*>(f->parentWidget()); }
}  // namespace

Menu::Menu(QObject* parent, QWidget* host, QWidget* window, const QString& name, const QString& caption)
    : QObject(parent), Control(this, vbButtonFace, vbMenuText), action_(new QAction(this)), host_(host),
      window_(window) {
    setName(name);
    setCaption(caption);
    // Qt flips a checkable action before it emits triggered, so the stored mark is put back before
    // the handler reads or changes it.
    QObject::connect(action_, &QAction::triggered, this, [this] {
        // The mark is the handler's business.
        if (action_->isCheckable()) action_->setChecked(checked_);
        if (onClick) detail::raise(this, "Click", onClick);
    });
}

// The submenu's QObject parent is the window, not this item, so it would outlive an item removed
// on its own.
Menu::~Menu() { delete submenu_; }

Menu* Menu::createTopLevel(Form& form, const QString& name, const QString& caption) {
    auto* m = new Menu(&form, form.menuBar(), &form, name, caption);
    form.menuBar()->addAction(m->action_);
    m->refresh();
    return m;
}

Menu* Menu::add(const QString& name, const QString& caption, const QKeySequence& shortcut) {
    if (!submenu_) {
        // Created with the first sub-item, so an item without any stays a plain command.
        submenu_ = new QMenu(window_);
        action_->setMenu(submenu_);
    }
    auto* m = new Menu(this, submenu_, window_, name, caption);
    submenu_->addAction(m->action_);
    // The constructor knows no shortcut; refresh() then hands it to the action if it may answer.
    m->shortcut_ = shortcut;
    m->refresh();
    return m;
}

QList<Menu*> Menu::items() const {
    QList<Menu*> out;
    if (!submenu_) return out;
    // Follows the submenu's display order. children() is in creation order, and MenuArray::load()
    // can insert a late item in the middle.
    for (QAction* a : submenu_->actions())
        for (QObject* o : children())
            if (auto* m = dynamic_cast<Menu*>(o); m && m->action_ == a) out.append(m);
    return out;
}

// Depth first: an item's whole subtree is searched before its next sibling. Names match without
// regard to case.
Menu* Menu::find(const QString& name, int index) const {
    for (Menu* m : items()) {
        if (m->name().compare(name, Qt::CaseInsensitive) == 0 && m->index() == index) return m;
        if (Menu* deeper = m->find(name, index)) return deeper;
    }
    return nullptr;
}

void Menu::setCaption(const QString& caption) {
    caption_ = caption;
    // A separator carries no text: the style would draw the dash beside its line.
    const bool separatore = caption == QLatin1String("-");
    // caption_ keeps the dash, so caption() still returns "-" while the action's text is empty.
    action_->setSeparator(separatore);
    action_->setText(separatore ? QString() : caption);
}

void Menu::setEnabled(bool on) {
    enabled_ = on;
    action_->setEnabled(on);
    refreshKeys();
}

void Menu::setVisible(bool on) {
    visible_ = on;
    action_->setVisible(on);
    refreshKeys();
}

void Menu::setChecked(bool on) {
    checked_ = on;
    // Checkable only while marked, so Qt cannot tick an unmarked item on a click.
    action_->setCheckable(on);
    action_->setChecked(on);
}

void Menu::setShortcut(const QKeySequence& keys) {
    shortcut_ = keys;
    refreshKeys();
}

void Menu::refreshKeys() {
    refresh();
    // A child's item decides whether the main window's item keeps its keys.
    if (!insideMain(dynamic_cast<const Form*>(window_))) return;
    // If a child's item for Ctrl+S is hidden, for example, the main window's Ctrl+S item takes the
    // key back here. Each item is judged by its own window.
    if (MdiForm* main = mdiForm())
        for (Menu* m : menusOf(main)) m->action_->setShortcut(m->keysAnswer() ? m->shortcut_ : QKeySequence());
}

bool Menu::canBeChosen(const Menu* popup) const {
    // Stops before popup, so neither it nor its ancestors are tested. With no popup the walk ends
    // at the top-level item, whose parent is no Menu.
    for (const Menu* m = this; m && m != popup; m = m->parentMenu())
        if (!m->visible_ || !m->enabled_) return false;
    return true;
}


bool Menu::keysAnswer() const {
    if (shortcut_.isEmpty() || !canBeChosen()) return false;
    const auto* f = dynamic_cast<const Form*>(window_);
    if (const auto* main = dynamic_cast<const MdiForm*>(f)) {
        const Form* child = main->activeForm();
        // Yielding matters because Qt triggers neither action when two active ones share a key.
        return !(child && child->loaded() && insideMain(child) && bindsKeys(child, shortcut_));
    }
    if (insideMain(f)) {
        const MdiForm* main = mdiForm();
        return !main || main->activeForm() == f;
    }
    return true;
}

void Menu::refresh() {
    action_->setShortcut(keysAnswer() ? shortcut_ : QKeySequence());
    // The sub-items' keys depend on this item's state, so the whole subtree is recomputed.
    for (Menu* m : items()) m->refresh();
}

void Menu::refreshAll() {
    for (Form* f : forms())
        for (Menu* m : menusOf(f)) m->action_->setShortcut(m->keysAnswer() ? m->shortcut_ : QKeySequence());
    // Covers a main window missing from forms() without handling it twice.
    if (MdiForm* main = mdiForm(); main && !forms().contains(main))
        for (Menu* m : menusOf(main)) m->action_->setShortcut(m->keysAnswer() ? m->shortcut_ : QKeySequence());
}

bool Menu::click(const Menu* popup) {
    if (!canBeChosen(popup) || action_->isSeparator()) return false;
    if (onClick) detail::raise(this, "Click", onClick);
    // True means the item could be chosen, even if no handler is set.
    return true;
}

Menu* MenuArray::load(int index) {
    if (exists(index)) throw vb::Errore(360, QStringLiteral("Oggetto già caricato"));
    const QList<Menu*> all = items();
    if (all.isEmpty()) throw vb::Errore(vb::err::ElementoMatriceControlli);
    Menu* first = all.first();
    Menu* last = all.last();
    // Shares the first element's parent and host, so the parent's items() finds it too. The
    // shortcut and visibility are not copied: the new item starts visible and without a key.
    auto* m = new Menu(first->QObject::parent(), first->host_, first->window_, name(), first->caption_);
    m->runTime_ = true;
    const QList<QAction*> shown = first->host_->actions();
    const int at = static_cast<int>(shown.indexOf(last->action_));
    // With actions A, B, X and B the last element, the new one goes before X. If B ends the list
    // or is not in it, before is null and insertAction() appends.
    QAction* before = at >= 0 && at + 1 < shown.size() ? shown.at(at + 1) : nullptr;
    first->host_->insertAction(before, m->action_);
    m->setEnabled(first->enabled_);
    m->setChecked(first->checked_);
    add(index, m);
    m->refresh();
    return m;
}

void MenuArray::unload(int index) {
    Menu& m = (*this)(index);
    if (!m.runTime_)
        throw vb::Errore(362, QStringLiteral("Impossibile scaricare i controlli creati in fase di progettazione"));
    remove(index);
}

}  // namespace ui
