#pragma once
// The base of the object model's classes that are also called by name: their
// plain read-write values are published as properties of the same name in one
// line each. Values written by name are converted as the language converts
// them (a 16-bit value outside its range raises 6).

#include "platform/com/Oggetto.h"

#include <QString>

#include <cstdint>

namespace newZelvoDll3 {

class OggettoPerNome : public com::DispatchObject {
protected:
    void testo(const QString& nome, QString& valore) {
        addProperty(
            nome, [&valore](const com::Args&) { return vb::Variant(valore); },
            [&valore](const vb::Variant& v, const com::Args&) { valore = v.toText(); });
    }
    void booleano(const QString& nome, bool& valore) {
        addProperty(
            nome, [&valore](const com::Args&) { return vb::Variant(valore); },
            [&valore](const vb::Variant& v, const com::Args&) { valore = v.toBool(); });
    }
    void intero(const QString& nome, int16_t& valore) {
        addProperty(
            nome, [&valore](const com::Args&) { return vb::Variant::integer(valore); },
            [&valore](const vb::Variant& v, const com::Args&) { valore = v.toInteger(); });
    }
    void lungo(const QString& nome, long& valore) {
        addProperty(
            nome, [&valore](const com::Args&) { return vb::Variant(valore); },
            [&valore](const vb::Variant& v, const com::Args&) { valore = v.toLong(); });
    }
};

}  // namespace newZelvoDll3
