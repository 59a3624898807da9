/*
 * Holds the street types as a collection without duplicates that can be read by position or by
 * name, ignoring case. voci_ keeps the entries in order of arrival and chiavi_ maps each
 * upper-cased name to its stored spelling; Aggiungi and Remove change both together. Ctor fills
 * the collection from the database, and the constructor registers the same methods for callers by
 * name.
 */
#include "address/clsHashToponimi.h"

#include "platform/vb/Errore.h"

namespace Vavavuzidadevev {

clsHashToponimi::clsHashToponimi() {
    addMethod(QStringLiteral("Ctor"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        auto db = a[0].as<dao::Database>();
        // An argument that is not a database gives null here and is reported as a type mismatch.
        if (!db) throw vb::Errore(vb::err::TipoNonCorrispondente);
        Ctor(*db);
        return vb::Variant();
    });
    addMethod(QStringLiteral("Aggiungi"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        return vb::Variant(Aggiungi(a[0].toText()));
    });
    addProperty(QStringLiteral("Item"), [this](const com::Args& i) {
        com::checkArgs(i, 1, 1);
        return vb::Variant(Item(i[0]));
    });
    addProperty(QStringLiteral("Count"), [this](const com::Args&) { return vb::Variant(Count()); });
    addMethod(QStringLiteral("Remove"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        Remove(a[0]);
        return vb::Variant();
    });
}

void clsHashToponimi::Ctor(dao::Database& dbVavavuzidadevev) {
    dao::RecordsetPtr rs = dbVavavuzidadevev.openRecordset(
        QStringLiteral("SELECT DISTINCT strToponimo, strCompletamentoToponimo FROM VistaIndirizzario"), dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        Aggiungi(rs->value(QStringLiteral("strToponimo")).toText());
        Aggiungi(rs->value(QStringLiteral("strCompletamentoToponimo")).toText());
    }
    rs->close();
}

bool clsHashToponimi::Aggiungi(const QString& toponimo) {
    if (toponimo.isEmpty()) return false;
    const QString chiave = toponimo.toUpper();
    // The first spelling wins: after "Via", "VIA" is refused, and Item("via") returns "Via".
    if (chiavi_.contains(chiave)) return false;
    try {
        chiavi_.insert(chiave, toponimo);
        voci_.append(toponimo);
    } catch (const std::exception&) {
        // Takes the key back if the append failed, so that no key is left without an entry.
        chiavi_.remove(chiave);
        return false;
    }
    return true;
}

qsizetype clsHashToponimi::posizione(const vb::Variant& vntIndexKey) const {
    // A string is always a name, even "2"; other values are positions counted from 1, so 1 gives
    // index 0. -1 means not found.
    if (vntIndexKey.isString()) {
        auto it = chiavi_.constFind(vntIndexKey.toText().toUpper());
        return it == chiavi_.constEnd() ? -1 : voci_.indexOf(it.value());
    }
    const long n = vntIndexKey.toLong();
    return n >= 1 && n <= Count() ? n - 1 : -1;
}

QString clsHashToponimi::Item(const vb::Variant& vntIndexKey) const {
    try {
        const qsizetype i = posizione(vntIndexKey);
        return i < 0 ? QString() : voci_.at(i);
    } catch (const std::exception&) {
        return QString();
    }
}

void clsHashToponimi::Remove(const vb::Variant& vntIndexKey) {
    const qsizetype i = posizione(vntIndexKey);
    if (i < 0) throw vb::Errore(vb::err::ChiamataNonValida);
    // The key is derived from the entry, so it must go before the entry is removed.
    chiavi_.remove(voci_.at(i).toUpper());
    voci_.removeAt(i);
}

}  // namespace Vavavuzidadevev
