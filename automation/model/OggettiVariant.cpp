/*
 * Wraps XML nodes, documents and text lists in Variant objects and unwraps them again, raising a
 * type mismatch when the Variant holds something else.
 */
#include "automation/model/OggettiVariant.h"

#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

vb::Variant variantNodo(const xml::Node& nodo) {
    if (nodo.isNull()) return vb::Variant::nothing();
    return vb::Variant(std::make_shared<NodoXml>(nodo));
}

vb::Variant variantDocumento(const xml::Document& documento) {
    return vb::Variant(std::make_shared<NodoXml>(documento));
}

xml::Node nodoDa(const vb::Variant& v) {
    // Tested before the cast, so that no value gives a null node and only a wrong kind raises.
    if (v.isEmpty() || v.isNothing()) return {};
    auto n = v.as<NodoXml>();
    if (!n) throw vb::Errore(vb::err::TipoNonCorrispondente);
    return n->nodo;
}

xml::Document documentoDa(const vb::Variant& v) {
    auto n = v.as<NodoXml>();
    // A NodoXml made from a plain node has no documento, so it is refused here though nodoDa
    // accepts it.
    if (!n || !n->documento) throw vb::Errore(vb::err::TipoNonCorrispondente);
    return *n->documento;
}

vb::Variant variantTesti(const QStringList& testi) { return vb::Variant(std::make_shared<MatriceTesti>(testi)); }

QStringList testiDa(const vb::Variant& v) {
    if (v.isEmpty() || v.isNothing()) return {};
    if (v.isString()) return {v.toString()};
    auto m = v.as<MatriceTesti>();
    if (!m) throw vb::Errore(vb::err::TipoNonCorrispondente);
    return m->testi;
}

}  // namespace newZelvoDll3
