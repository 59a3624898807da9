/*
 * Exposes a chosen body and the filing's constraints to callers that know members only by name.
 * The constructors bind each name to a field or to a C++ method, so both ways of calling share the
 * same state. In Vincoli, lookup, removal and the duplicate test all go through posizione, which
 * settles what a key or a position refers to.
 */
#include "automation/model/Vincoli.h"

#include "automation/model/Collezione.h"
#include "automation/model/OggettiVariant.h"

namespace newZelvoDll3 {

EnteDestinatario::EnteDestinatario() {
    booleano(QStringLiteral("selezionato"), selezionato);
    booleano(QStringLiteral("abilitato"), abilitato);
    testo(QStringLiteral("ente"), ente);
}

// The handlers capture this, so they are tied to this very object; a copied object would carry
// handlers that act on the first one, and the class forbids copying.
Vincoli::Vincoli() {
    addProperty(QStringLiteral("NewEnum"), [this](const com::Args&) { return variantTesti(NewEnum()); });
    addProperty(QStringLiteral("Count"), [this](const com::Args&) { return vb::Variant(Count()); });
    addMethod(QStringLiteral("Add"), [this](com::Args& a) {
        com::checkArgs(a, 2, 2);
        Add(a[0].toText(), a[1].toText());
        return vb::Variant();
    });
    addMethod(QStringLiteral("Remove"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        Remove(a[0]);
        return vb::Variant();
    });
    addMethod(QStringLiteral("Item"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        return vb::Variant(Item(a[0]));
    });
}

QStringList Vincoli::NewEnum() const {
    QStringList r;
    for (const Voce& v : voci_) r.append(v.testo);
    return r;
}

// Turns a key or a 1-based position into a list index, or -1 when nothing matches. With three
// entries, 1 gives 0, 3 gives 2, and 0 or 4 gives -1.
int Vincoli::posizione(const vb::Variant& indice) const {
    if (collezione::eChiave(indice)) {
        const QString k = indice.toText();
        for (int i = 0; i < voci_.size(); ++i)
            if (voci_.at(i).chiave.compare(k, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    // Tested before the conversion, so that an absent index is simply not found.
    if (indice.isEmpty() || indice.isNull()) return -1;
    const long n = indice.toLong();
    return n >= 1 && n <= Count() ? static_cast<int>(n - 1) : -1;
}

void Vincoli::Add(const QString& vincolo, const QString& key) {
    // The check comes before the append, so a refused duplicate leaves the list unchanged.
    if (posizione(vb::Variant(key)) >= 0) collezione::chiaveDuplicata();
    voci_.append({vincolo, key});
}

void Vincoli::Remove(const vb::Variant& indice) {
    const int i = posizione(indice);
    if (i >= 0) voci_.removeAt(i);
}

QString Vincoli::Item(const vb::Variant& indice) const {
    const int i = posizione(indice);
    return i < 0 ? QString() : voci_.at(i).testo;
}

}  // namespace newZelvoDll3
