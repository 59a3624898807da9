#pragma once
// Collezione: the keyed, ordered collection of the object model (form types,
// panels, destination bodies), with the language's collection rules:
// - items keep their insertion order; positions are 1-based;
// - a key is optional; keys compare without regard to case; adding a key that
//   is present raises 457 and adds nothing;
// - an index Variant holding a text is a key, any other Variant a position;
//   Item and Remove raise 5 for a key and 9 for a position that is not there
//   (the trova member gives nullptr instead);
// - the collection is handed out live: callers share it, they do not copy it.
//
// By name (late binding): Count, Item(index), Add(item[, key]), Remove(index),
// with the items as objects in Variants.

#include "platform/com/Oggetto.h"
#include "platform/vb/Errore.h"

#include <QList>
#include <QString>

#include <memory>

namespace newZelvoDll3 {

namespace collezione {
// The error of a key added twice.
[[noreturn]] void chiaveDuplicata();
// The error of an index that is not in the collection: 5 for a key, 9 for a position.
[[noreturn]] void indiceAssente(const vb::Variant& indice);
bool eChiave(const vb::Variant& indice);
}  // namespace collezione

template <class T>
class Collezione : public com::DispatchObject {
public:
    using Ptr = std::shared_ptr<T>;

    Collezione() {
        addProperty(QStringLiteral("Count"), [this](const com::Args&) { return vb::Variant(Count()); });
        addMethod(QStringLiteral("Item"), [this](com::Args& a) {
            com::checkArgs(a, 1, 1);
            return vb::Variant(std::static_pointer_cast<vb::Object>(Item(a[0])));
        });
        addMethod(QStringLiteral("Add"), [this](com::Args& a) {
            com::checkArgs(a, 1, 2);
            Ptr item = a[0].as<T>();
            if (!item) throw vb::Errore(vb::err::TipoNonCorrispondente);
            Add(item, com::arg(a, 1).toText());
            return vb::Variant();
        });
        addMethod(QStringLiteral("Remove"), [this](com::Args& a) {
            com::checkArgs(a, 1, 1);
            Remove(a[0]);
            return vb::Variant();
        });
    }
    Collezione(const Collezione&) = delete;
    Collezione& operator=(const Collezione&) = delete;

    long Count() const { return static_cast<long>(voci_.size()); }

    // Adds at the end, under key when it is not empty.
    void Add(const Ptr& item, const QString& key = QString()) {
        if (!key.isEmpty() && posizione(key) >= 0) collezione::chiaveDuplicata();
        voci_.append({item, key});
    }

    Ptr trova(const vb::Variant& indice) const {
        const int i = posizioneDi(indice);
        return i < 0 ? nullptr : voci_.at(i).item;
    }
    Ptr Item(const vb::Variant& indice) const {
        const int i = posizioneDi(indice);
        if (i < 0) collezione::indiceAssente(indice);
        return voci_.at(i).item;
    }
    void Remove(const vb::Variant& indice) {
        const int i = posizioneDi(indice);
        if (i < 0) collezione::indiceAssente(indice);
        voci_.removeAt(i);
    }

    // The items in order (a snapshot of the pointers; the objects are shared).
    QList<Ptr> elementi() const {
        QList<Ptr> r;
        r.reserve(voci_.size());
        for (const Voce& v : voci_) r.append(v.item);
        return r;
    }

private:
    struct Voce {
        Ptr item;
        QString key;
    };
    int posizione(const QString& key) const {
        for (int i = 0; i < voci_.size(); ++i)
            if (!voci_.at(i).key.isEmpty() && voci_.at(i).key.compare(key, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    int posizioneDi(const vb::Variant& indice) const {
        if (collezione::eChiave(indice)) return posizione(indice.toText());
        const long n = indice.toLong();
        return n >= 1 && n <= Count() ? static_cast<int>(n - 1) : -1;
    }

    QList<Voce> voci_;
};

}  // namespace newZelvoDll3
