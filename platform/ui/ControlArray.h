#pragma once
// ControlArray: a control array of a window ("txt", "Cmd", "Grid"), with
// sparse indices.
//
//   ui::ControlArray<ui::TextBox> txt{"txt"};
//   txt.add(0, new ui::TextBox(frame));
//   txt.add(34, new ui::TextBox(frame));
//   txt.handle(&ui::TextBox::onChange, [this](int index) { txt_Change(index); });
//   txt.handle(&ui::TextBox::onKeyPress, [this](int index, int& keyAscii) { ... });
//   txt(34).setText("x");       // txt(5) raises error 340
//
// An element takes the array's name and its index (Control::name(), index()),
// so the window finds it as "txt(34)". One handler per event serves the whole
// array and receives the element's index first; elements added later get the
// handlers already set. Walking the elements goes in ascending index order.
// The array does not own its elements: a deleted element simply drops out.

#include "platform/ui/Control.h"
#include "platform/vb/Errore.h"

#include <QList>
#include <QMap>
#include <QPointer>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace ui {

template <class T>
class ControlArray {
public:
    explicit ControlArray(const QString& name) : name_(name) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;
    virtual ~ControlArray() = default;

    const QString& name() const { return name_; }

    // Makes control the element index; error 360 when the index is taken.
    T* add(int index, T* control) {
        if (exists(index)) throw vb::Errore(360, QStringLiteral("Oggetto già caricato"));
        items_.insert(index, QPointer<T>(control));
        static_cast<Control*>(control)->setArrayMembership(name_, index);
        for (const auto& install : installers_) install(*control, index);
        return control;
    }

    // The element index; error 340 when the array has none.
    T& operator()(int index) const {
        T* c = find(index);
        if (!c) throw vb::Errore(vb::err::ElementoMatriceControlli);
        return *c;
    }
    T* find(int index) const {
        auto it = items_.constFind(index);
        return it == items_.constEnd() ? nullptr : it.value().data();
    }
    bool exists(int index) const { return find(index) != nullptr; }

    // Ascending indices of the existing elements.
    QList<int> indices() const {
        QList<int> out;
        for (auto it = items_.constBegin(); it != items_.constEnd(); ++it)
            if (it.value()) out.append(it.key());
        return out;
    }
    // The existing elements in index order.
    QList<T*> items() const {
        QList<T*> out;
        for (const auto& p : items_)
            if (p) out.append(p.data());
        return out;
    }
    int count() const { return static_cast<int>(indices().size()); }
    // Lowest and highest index; -1 for an empty array.
    int lbound() const {
        const QList<int> i = indices();
        return i.isEmpty() ? -1 : i.first();
    }
    int ubound() const {
        const QList<int> i = indices();
        return i.isEmpty() ? -1 : i.last();
    }

    // Takes the element index out of the array without deleting it (error
    // 340 when missing): a control that moves to another index.
    T* take(int index) {
        T* c = &(*this)(index);
        items_.remove(index);
        return c;
    }

    // Deletes the element index (error 340 when missing).
    void remove(int index) {
        T* c = &(*this)(index);
        items_.remove(index);
        delete c;
    }

    // One handler for the event of every element: handler(index, args...).
    template <class C, class... A, class F>
    void handle(std::function<void(A...)> C::*event, F handler) {
        static_assert(std::is_base_of_v<C, T>, "the event must belong to the element type");
        std::function<void(int, A...)> h(std::move(handler));
        auto install = [event, h](T& c, int index) {
            static_cast<C&>(c).*event = [h, index](A... args) { h(index, std::forward<A>(args)...); };
        };
        installers_.push_back(install);
        for (auto it = items_.constBegin(); it != items_.constEnd(); ++it)
            if (it.value()) install(*it.value(), it.key());
    }

private:
    QString name_;
    QMap<int, QPointer<T>> items_;
    std::vector<std::function<void(T&, int)>> installers_;
};

}  // namespace ui
