/*
 * Finds elements of the validation report by form, panel and field, and writes findings into it.
 * Searches by coordinate first climb from whichever node they are given to the root, then narrow
 * down through moduli, riquadri and the field walk. The functions returning a list collect every
 * match, while their single-node counterparts follow the same order and stop at the first. Nothing
 * is cached, so each call sees the report as it then stands.
 */
#include "automation/rules/Rapporto.h"

#include "platform/vb/Errore.h"

namespace newZelvoDll3::rapporto {

namespace {

// Returns false for an empty or non-numeric text; *n is written even then, so use it only after
// true.
bool interoAttributo(const QString& testo, long* n) {
    bool ok = false;
    *n = testo.trimmed().toLong(&ok);
    return ok;
}

// Depth-first walk of the elements below n (n itself when conSe), in document order.
template <class F>
void visita(const xml::Node& n, bool conSe, F&& f) {
    if (conSe && n.nodeType() == xml::NODE_ELEMENT) f(n);
    for (xml::Node c = n.firstChild(); !c.isNull(); c = c.nextSibling())
        if (c.nodeType() == xml::NODE_ELEMENT) visita(c, true, f);
}

}  // namespace

bool chiamato(const xml::Node& n, const char* nome) {
    return !n.isNull() && n.nodeType() == xml::NODE_ELEMENT && n.nodeName() == QLatin1String(nome);
}

xml::Node antenato(const xml::Node& n, const char* nome) {
    for (xml::Node p = n; !p.isNull(); p = p.parentNode())
        if (chiamato(p, nome)) return p;
    return {};
}

xml::Node radice(const xml::Node& n) {
    xml::Node r;
    // The climb ends at the document node, which is not an element, leaving r on the topmost
    // element.
    for (xml::Node p = n; !p.isNull() && p.nodeType() == xml::NODE_ELEMENT; p = p.parentNode()) r = p;
    if (r.isNull()) {
        // n is the document itself.
        for (xml::Node c = n.firstChild(); !c.isNull(); c = c.nextSibling())
            if (c.nodeType() == xml::NODE_ELEMENT) return c;
    }
    return r;
}

// Returns the modulo element itself; other children of the root, such as an avviso, are passed
// over.
xml::Node primoModulo(const xml::Node& n) {
    for (xml::Node c = radice(n).firstChild(); !c.isNull(); c = c.nextSibling())
        if (chiamato(c, "modulo")) return c;
    return {};
}

bool numeroUguale(const xml::Node& n, const char* attributo, const QString& numero) {
    const QString a = n.getAttribute(QString::fromLatin1(attributo));
    // Null means absent; an attribute present but empty goes on and equals an empty numero.
    if (a.isNull()) return false;
    long x = 0, y = 0;
    // "05" and "5" both read as 5 and match. With "5" and "5a" the second is no number, so the
    // trimmed texts are compared and differ.
    if (interoAttributo(a, &x) && interoAttributo(numero, &y)) return x == y;
    return a.trimmed() == numero.trimmed();
}

QList<xml::Node> figli(const xml::Node& n, const char* nome) {
    QList<xml::Node> r;
    for (xml::Node c = n.firstChild(); !c.isNull(); c = c.nextSibling())
        if (c.nodeType() == xml::NODE_ELEMENT && (!nome || c.nodeName() == QLatin1String(nome))) r.append(c);
    return r;
}

QList<xml::Node> campi(const xml::Node& n, const QString& z, bool conSe) {
    QList<xml::Node> r;
    visita(n, conSe, [&](const xml::Node& e) {
        if (e.nodeName() == QLatin1String("campo") && numeroUguale(e, "z", z)) r.append(e);
    });
    return r;
}

// Gives the first element campi would list, without walking the rest. The recursion passes true
// because conSe concerns only the starting node.
xml::Node primoCampo(const xml::Node& n, const QString& z, bool conSe) {
    if (conSe && chiamato(n, "campo") && numeroUguale(n, "z", z)) return n;
    for (xml::Node c = n.firstChild(); !c.isNull(); c = c.nextSibling()) {
        if (c.nodeType() != xml::NODE_ELEMENT) continue;
        xml::Node t = primoCampo(c, z, true);
        if (!t.isNull()) return t;
    }
    return {};
}

QList<xml::Node> moduli(const xml::Node& qualsiasi, const QString& codice) {
    QList<xml::Node> r;
    for (const xml::Node& m : figli(radice(qualsiasi), "modulo"))
        if (m.getAttribute(QStringLiteral("codice")) == codice) r.append(m);
    return r;
}

QList<xml::Node> riquadri(const xml::Node& modulo, const QString& y) {
    QList<xml::Node> r;
    for (const xml::Node& q : figli(modulo, "riquadro"))
        if (numeroUguale(q, "y", y)) r.append(q);
    return r;
}

QList<xml::Node> campiNelModulo(const xml::Node& modulo, const QString& y, const QString& z) {
    QList<xml::Node> r;
    for (const xml::Node& q : riquadri(modulo, y)) r += campi(q, z);
    return r;
}

xml::Node campoNelModulo(const xml::Node& modulo, const QString& y, const QString& z) {
    // A form can hold several panels with the same number; a panel without the field does not end
    // the search.
    for (const xml::Node& q : riquadri(modulo, y)) {
        xml::Node c = primoCampo(q, z);
        if (!c.isNull()) return c;
    }
    return {};
}

QList<xml::Node> campiCoordinata(const xml::Node& qualsiasi, const QString& x, const QString& y, const QString& z) {
    QList<xml::Node> r;
    for (const xml::Node& m : moduli(qualsiasi, x)) r += campiNelModulo(m, y, z);
    return r;
}

xml::Node campoCoordinata(const xml::Node& qualsiasi, const QString& x, const QString& y, const QString& z) {
    // Likewise for repeated forms: a later instance is tried when an earlier one lacks the field.
    for (const xml::Node& m : moduli(qualsiasi, x)) {
        xml::Node c = campoNelModulo(m, y, z);
        if (!c.isNull()) return c;
    }
    return {};
}

void marca(xml::Node elemento, const QString& errore) {
    if (elemento.isNull()) throw vb::Errore(vb::err::OggettoNonImpostato);
    elemento.setAttribute(QStringLiteral("valido"), vb::Variant(false));
    // A second mark on the same element replaces the earlier errore, whereas avviso adds a new
    // element each time.
    elemento.setAttribute(QStringLiteral("errore"), errore);
}

void marca(xml::Node elemento, const QString& errore, const QString& dipendenza) {
    // Runs first so that a null element raises 91 before dipendenza is touched.
    marca(elemento, errore);
    elemento.setAttribute(QStringLiteral("dipendenza"), dipendenza);
}

void avviso(xml::Document& rapporto, const QString& codice, const QString& descrizione) {
    xml::Node a = rapporto.createElement(QStringLiteral("avviso"));
    a.setAttribute(QStringLiteral("codice_errore"), codice);
    a.setAttribute(QStringLiteral("descrizione_errore"), descrizione);
    xml::Node pratica = rapporto.documentElement();
    // A report without a root raises here, before anything has been attached to it.
    if (pratica.isNull()) throw vb::Errore(vb::err::OggettoNonImpostato);
    pratica.appendChild(a);
}

}  // namespace newZelvoDll3::rapporto
