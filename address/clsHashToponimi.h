#pragma once
// clsHashToponimi ("Vavavuzidadevev.clsHashToponimi"): the set of street-type
// words and their completions that the address database knows, read from
// VistaIndirizzario by Ctor. Each entry is a word kept under itself as key;
// keys compare without regard to letter case (the first spelling added is
// kept), entries keep their order (positions from 1), and an entry is never
// empty. Aggiungi and Item turn every failure into false or ""; Ctor, Count
// and Remove raise theirs (a missing key or position: error 5).
//
// Late-bound members: Ctor(database), Aggiungi(text), Item(key or position),
// Count, Remove(key or position); from C++ NewEnum walks the entries in order.

#include "platform/com/Oggetto.h"
#include "platform/dao/Dao.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace Vavavuzidadevev {

class clsHashToponimi : public com::DispatchObject {
public:
    clsHashToponimi();

    void Ctor(dao::Database& dbVavavuzidadevev);
    bool Aggiungi(const QString& toponimo);
    // By key (a text) or by position (a number).
    QString Item(const vb::Variant& vntIndexKey) const;
    long Count() const { return static_cast<long>(voci_.size()); }
    void Remove(const vb::Variant& vntIndexKey);
    const QStringList& NewEnum() const { return voci_; }

private:
    // The position (from 0) of a key or a 1-based position; -1 when absent.
    qsizetype posizione(const vb::Variant& vntIndexKey) const;

    QStringList voci_;
    QHash<QString, QString> chiavi_;  // upper-case key -> the entry
};

}  // namespace Vavavuzidadevev
