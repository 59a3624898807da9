#pragma once
// The values of the object model that travel in a Variant when a member is
// called by name: an XML node of the validation report (the report document
// itself, an element under check, nothing) and an array of texts (the
// arguments of a control expression, the exempt date fields). Both are shared
// objects, so a callee that changes them (arguments passed by reference) is
// seen by the caller.

#include "platform/vb/Variant.h"
#include "platform/xml/Document.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace newZelvoDll3 {

class NodoXml : public vb::Object {
public:
    explicit NodoXml(xml::Node nodo = {}) : nodo(std::move(nodo)) {}
    explicit NodoXml(const xml::Document& d) : nodo(d), documento(d) {}
    xml::Node nodo;
    std::optional<xml::Document> documento;  // when the node is a whole document
};

class MatriceTesti : public vb::Object {
public:
    explicit MatriceTesti(QStringList testi = {}) : testi(std::move(testi)) {}
    QStringList testi;
};

// A Variant holding the node (a null node gives Nothing).
vb::Variant variantNodo(const xml::Node& nodo);
vb::Variant variantDocumento(const xml::Document& documento);
// The node a Variant holds: null for Empty, Nothing and missing arguments; a
// value of another kind raises 13.
xml::Node nodoDa(const vb::Variant& v);
// The report document a Variant holds (a NodoXml made from a Document); 13 otherwise.
xml::Document documentoDa(const vb::Variant& v);

vb::Variant variantTesti(const QStringList& testi);
// The texts a Variant holds: an empty list for Empty and Nothing, a one-item
// list for a plain text; another object raises 13.
QStringList testiDa(const vb::Variant& v);

}  // namespace newZelvoDll3
