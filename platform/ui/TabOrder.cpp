/*
 * Walks a widget tree depth first and collects the widgets that Tab reaches in one list, which
 * setReadingTabOrder() then links pair by pair. widget() chooses the way by kind of container;
 * layout() sorts the items of a layout and hands them back through elemento(). Marked pickers wait
 * in a stack of lists, one for each open frame, and join the result when their frame ends. A set
 * of visited widgets keeps one from being listed twice, so a Lettura object serves a single walk.
 */
#include "platform/ui/TabOrder.h"

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QLayout>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace ui {

namespace {

// A dynamic property holds the mark on the widget itself, so no table has to be kept in step when
// widgets are destroyed.
constexpr const char* kDopoICampi = "ui_tabDopoICampi";


class Lettura {
public:
    QList<QWidget*> ordine;

    // The controls under w, with the pickers of the frame it is (or of the
    // whole walk, for its root) after them.
    void gruppo(QWidget* w) {
        // In a frame with a name box, a marked button and a date box, the two boxes go straight
        // into ordine and the button waits in this new list, to be added after them.
        differiti_.append(QList<QWidget*>());
        widget(w);
        ordine << differiti_.takeLast();
    }

    void widget(QWidget* w) {
        if (!w || visti_.contains(w) || w->isWindow()) return;
        if (qobject_cast<QGroupBox*>(w) && !differiti_.isEmpty() && !dentroGruppo_.contains(w)) {
            // Noted before gruppo() calls widget() again for the same box: the second call then
            // fails the test above and walks the contents. Without the note the two methods would
            // call each other endlessly.
            dentroGruppo_.insert(w);
            gruppo(w);
            return;
        }
        visti_.insert(w);
        if (auto* schede = qobject_cast<QTabWidget*>(w)) {
            if (QTabBar* barra = schede->tabBar()) aggiungi(barra);
            for (int i = 0; i < schede->count(); ++i) widget(schede->widget(i));
            return;
        }
        if (auto* scorrevole = qobject_cast<QScrollArea*>(w)) {
            widget(scorrevole->widget());
            return;
        }
        if (auto* pile = qobject_cast<QStackedWidget*>(w)) {
            for (int i = 0; i < pile->count(); ++i) widget(pile->widget(i));
            return;
        }
        // Tested after the containers above, because a tab widget or a scroll area can take the
        // focus itself and its contents would then be skipped.
        if (prendeTab(w)) {
            if (tabAfterFields(w))
                differiti_.last() << w;
            else
                aggiungi(w);
            return;
        }
        if (qobject_cast<QAbstractScrollArea*>(w)) return;
        if (w->layout()) layout(w->layout());
        // What the widget holds outside its layout, by position.
        std::vector<std::tuple<int, int, QWidget*>> liberi;
        for (QObject* o : w->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            // What the layout walk has reached is already in visti_, so only the remaining
            // children are gathered.
            if (c && !c->isWindow() && !visti_.contains(c)) liberi.emplace_back(c->y(), c->x(), c);
        }
        // Children at (y, x) 10,200 then 10,5 then 40,0 come out as 10,5 then 10,200 then 40,0.
        // The pointer is left out of the comparison, so children at the same place keep their
        // order of creation or stacking instead of following their addresses.
        std::stable_sort(liberi.begin(), liberi.end(), [](const auto& a, const auto& b) {
            return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
        });
        for (const auto& l : liberi) widget(std::get<2>(l));
    }

private:
    QSet<QWidget*> visti_;
    QSet<QWidget*> dentroGruppo_;
    // The pickers met in each frame being walked, innermost last.
    QList<QList<QWidget*>> differiti_;

    // A control that Tab reaches: itself, or through the widget its focus
    // goes to (a text box's editor).
    static bool prendeTab(const QWidget* w) {
        if (const QWidget* p = w->focusProxy()) return prendeTab(p);
        return (w->focusPolicy() & Qt::TabFocus) != 0;
    }

    void aggiungi(QWidget* w) {
        visti_.insert(w);
        if (prendeTab(w)) ordine << w;
    }

    void elemento(QLayoutItem* i) {
        // Null comes from the empty cells of a form layout. A spacer is neither widget nor layout
        // and adds nothing.
        if (!i) return;
        if (QWidget* w = i->widget())
            widget(w);
        else if (QLayout* l = i->layout())
            layout(l);
    }

    void layout(QLayout* l) {
        if (auto* g = qobject_cast<QGridLayout*>(l)) {
            // Row, column and index of each item: items added at (1,0), (0,1) and (0,0) are
            // visited as 2, 1, 0. The index also settles the order of items that share a cell.
            std::vector<std::tuple<int, int, int>> posti;
            for (int i = 0; i < g->count(); ++i) {
                int riga = 0, colonna = 0, righe = 0, colonne = 0;
                g->getItemPosition(i, &riga, &colonna, &righe, &colonne);
                posti.emplace_back(riga, colonna, i);
            }
            std::stable_sort(posti.begin(), posti.end());
            for (const auto& p : posti) elemento(g->itemAt(std::get<2>(p)));
            return;
        }
        if (auto* f = qobject_cast<QFormLayout*>(l)) {
            for (int r = 0; r < f->rowCount(); ++r)
                for (auto ruolo : {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole})
                    elemento(f->itemAt(r, ruolo));
            return;
        }
        bool rovescio = false;
        if (auto* b = qobject_cast<QBoxLayout*>(l))
            rovescio = b->direction() == QBoxLayout::RightToLeft || b->direction() == QBoxLayout::BottomToTop;
        const int n = l->count();
        // With three items a reversed box visits 2, 1, 0.
        for (int k = 0; k < n; ++k) elemento(l->itemAt(rovescio ? n - 1 - k : k));
    }
};

}  // namespace

QList<QWidget*> readingOrder(QWidget* root) {
    if (!root) return {};
    Lettura l;
    l.gruppo(root);
    // A root that takes Tab lists itself during the walk, but the result is about what lies under
    // it.
    l.ordine.removeAll(root);
    return l.ordine;
}

void setReadingTabOrder(QWidget* root) {
    const QList<QWidget*> ordine = readingOrder(root);
    // Each call puts one widget after the one just placed, so the pairs must go from first to
    // last. A list of fewer than two leaves the chain as it is.
    for (int i = 1; i < ordine.size(); ++i) QWidget::setTabOrder(ordine[i - 1], ordine[i]);
}

bool tabAfterFields(const QWidget* w) { return w && w->property(kDopoICampi).toBool(); }

void setTabAfterFields(std::initializer_list<QWidget*> pickers) {
    for (QWidget* w : pickers)
        if (w) w->setProperty(kDopoICampi, true);
}

}  // namespace ui
