#include "platform/xml/Internal.h"

#include "platform/vb/Errore.h"

#include <libxml/parserInternals.h>
#include <libxml/xpathInternals.h>

#include <QSet>

#include <algorithm>
#include <cstring>
#include <new>

namespace xml {

using detail::Access;
using detail::qs;
using detail::linkBefore;
using detail::xc;

namespace {

[[noreturn]] void failNode(const QString& description) { throw vb::Errore(err::OperazioneNonValida, description); }

bool isElementLike(xmlNodePtr n) {
    return n->type == XML_ELEMENT_NODE || n->type == XML_DOCUMENT_NODE || n->type == XML_HTML_DOCUMENT_NODE ||
           n->type == XML_DOCUMENT_FRAG_NODE;
}

bool isDocument(xmlNodePtr n) { return n->type == XML_DOCUMENT_NODE || n->type == XML_HTML_DOCUMENT_NODE; }

bool isDeclaration(xmlNodePtr n) { return n->type == XML_PI_NODE && xmlStrEqual(n->name, xc("xml")); }

xmlDocPtr docOf(xmlNodePtr n) { return isDocument(n) ? reinterpret_cast<xmlDocPtr>(n) : n->doc; }

// Two texts are equal: the same pointer (a tree's interned names), or the
// same bytes, compared only past an equal first byte.
inline bool sameText(const xmlChar* a, const xmlChar* b) {
    return a == b || (a[0] == b[0] && std::strcmp(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b)) == 0);
}

// "prefix:local" of an element or attribute equals qname (UTF-8, size bytes).
inline bool qnameEquals(xmlNodePtr n, const xmlChar* qname, int size) {
    const xmlChar* prefix = n->ns ? n->ns->prefix : nullptr;
    if (!prefix) return sameText(n->name, qname);
    const int pl = xmlStrlen(prefix);
    return size > pl && qname[pl] == ':' && xmlStrncmp(prefix, qname, pl) == 0 && xmlStrEqual(n->name, qname + pl + 1);
}
bool qnameEquals(xmlNodePtr n, const QByteArray& qname) { return qnameEquals(n, xc(qname), static_cast<int>(qname.size())); }

QString qualifiedName(detail::DocData* d, xmlNodePtr n) {
    if (n->ns && n->ns->prefix) return qs(n->ns->prefix) + QLatin1Char(':') + qs(n->name);
    return d ? d->nameText(n->name) : qs(n->name);
}

inline xmlAttrPtr findAttribute(xmlNodePtr e, const xmlChar* qname, int size) {
    for (xmlAttrPtr a = e->properties; a; a = a->next)
        if (qnameEquals(reinterpret_cast<xmlNodePtr>(a), qname, size)) return a;
    return nullptr;
}
xmlAttrPtr findAttribute(xmlNodePtr e, const detail::Utf8& qname) { return findAttribute(e, qname.c(), qname.size()); }

QString attributeValue(xmlAttrPtr a) {
    xmlNodePtr c = a->children;
    if (!c) return QString(QLatin1String(""));
    if (c->type == XML_TEXT_NODE && !c->next) return qs(c->content);
    return detail::takeString(xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a)));
}

// The value as one raw text child (markup characters stay data). A value
// that is one plain text node already keeps that node, its content replaced.
void setAttributeValue(detail::DocData& d, xmlAttrPtr a, const detail::Utf8& value) {
    detail::Arena* arena = d.arenaOf(a->doc);
    if (xmlNodePtr c = a->children; c && !c->next && c->type == XML_TEXT_NODE && c->name == xmlStringText) {
        detail::setTextContent(c, value, arena);
        return;
    }
    // The old children go, libxml2's freed by it, the arena's left to it.
    for (xmlNodePtr c = a->children; c;) {
        xmlNodePtr next = c->next;
        if (!(arena && arena->owns(c))) xmlFreeNode(c);
        c = next;
    }
    a->children = a->last = nullptr;
    xmlNodePtr t = detail::newText(a->doc, value, arena);
    t->parent = reinterpret_cast<xmlNodePtr>(a);
    a->children = a->last = t;
}

// A new attribute of e named name (held by the tree's dictionary) after
// last (e's last attribute, or null), its value one raw text child: the two
// structures libxml2's own calls would make, filled here directly, the text
// node made right after its attribute, both in the tree's arena when it has
// one. No node callbacks are registered in this program, so none is called.
xmlAttrPtr appendAttribute(detail::Arena* arena, xmlNodePtr e, xmlAttrPtr last, const xmlChar* name, QStringView value) {
    xmlAttrPtr a;
    xmlNodePtr t;
    static_assert(sizeof(xmlAttr) % alignof(xmlNode) == 0);
    if (arena) {
        // The two side by side, cleared at once.
        auto* p = static_cast<char*>(arena->take(sizeof(xmlAttr) + sizeof(xmlNode)));
        std::memset(p, 0, sizeof(xmlAttr) + sizeof(xmlNode));
        a = reinterpret_cast<xmlAttrPtr>(p);
        t = reinterpret_cast<xmlNodePtr>(p + sizeof(xmlAttr));
    } else {
        const xmlMallocFunc alloc = xmlMalloc;
        a = static_cast<xmlAttrPtr>(alloc(sizeof(xmlAttr)));
        t = a ? static_cast<xmlNodePtr>(alloc(sizeof(xmlNode))) : nullptr;
        if (!t) {
            xmlFree(a);
            throw std::bad_alloc();
        }
        std::memset(a, 0, sizeof(xmlAttr));
        std::memset(t, 0, sizeof(xmlNode));
    }
    a->type = XML_ATTRIBUTE_NODE;
    a->name = name;
    a->parent = e;
    a->doc = e->doc;
    a->children = a->last = t;
    t->type = XML_TEXT_NODE;
    t->name = xmlStringText;
    t->parent = reinterpret_cast<xmlNodePtr>(a);
    t->doc = e->doc;
    try {
        detail::setNewTextContent(t, value, arena);
    } catch (...) {
        if (!arena) {
            xmlFree(t);
            xmlFree(a);
        }
        throw;
    }
    a->prev = last;
    if (last)
        last->next = a;
    else
        e->properties = a;
    return a;
}

QString describe(xmlNodePtr n) { return QStringLiteral("\"%1\"").arg(Access::wrap(nullptr, n).nodeName()); }

// Checks that putting child under parent before ref (replacing ref when
// replace is set) keeps a well-formed tree; raises otherwise.
void checkInsert(xmlNodePtr parent, xmlNodePtr child, xmlNodePtr ref, bool replace) {
    if (!isElementLike(parent) || parent->type == XML_DOCUMENT_FRAG_NODE)
        failNode(QStringLiteral("Il nodo %1 non può avere nodi figli.").arg(describe(parent)));
    switch (child->type) {
    case XML_ELEMENT_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_ENTITY_REF_NODE:
    case XML_PI_NODE:
    case XML_COMMENT_NODE:
        break;
    default:
        failNode(QStringLiteral("Un nodo %1 non può essere inserito come figlio.").arg(describe(child)));
    }
    for (xmlNodePtr p = parent; p; p = p->parent)
        if (p == child) failNode(QStringLiteral("Un nodo non può essere inserito sotto sé stesso o i propri discendenti."));
    if (ref && ref->parent != parent)
        failNode(QStringLiteral("Il nodo di riferimento non è figlio del nodo %1.").arg(describe(parent)));
    if (!isDocument(parent)) {
        if (isDeclaration(child))
            failNode(QStringLiteral("La dichiarazione XML può stare soltanto all'inizio del documento."));
        return;
    }
    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE || child->type == XML_ENTITY_REF_NODE)
        failNode(QStringLiteral("Il documento non può contenere testo fuori dall'elemento radice."));
    // The document's children as they would be after the change.
    std::vector<xmlNodePtr> after;
    for (xmlNodePtr c = parent->children; c; c = c->next) {
        if (c == child) continue;
        if (c == ref) after.push_back(child);
        if (!(replace && c == ref)) after.push_back(c);
    }
    if (!ref) after.push_back(child);
    int elements = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i]->type == XML_ELEMENT_NODE && ++elements > 1)
            failNode(QStringLiteral("Il documento può avere un solo elemento radice."));
        if (isDeclaration(after[i]) && i > 0)
            failNode(QStringLiteral("La dichiarazione XML può stare soltanto all'inizio del documento."));
    }
}

// The node to link: child itself (unlinked from where it is) or, for a node
// of another tree, a copy made in parent's tree.
xmlNodePtr prepareChild(detail::DocData& d, xmlNodePtr parent, xmlNodePtr child) {
    xmlDocPtr target = docOf(parent);
    if (child->doc != target) {
        xmlNodePtr copy = xmlDocCopyNode(child, target, 1);
        if (!copy) failNode(QStringLiteral("Impossibile copiare il nodo nel documento."));
        d.copiedInto(target);
        return copy;
    }
    if (child->parent) xmlUnlinkNode(child);
    return child;
}

}  // namespace

// ---- Identity ----------------------------------------------------------------

_xmlNode* Node::ptr() const {
    if (n_) return n_;
    return d_ ? reinterpret_cast<xmlNodePtr>(d_->current.doc) : nullptr;
}

_xmlNode* Node::checked() const {
    if (!d_ && !n_) throw vb::Errore(vb::err::OggettoNonImpostato);
    return ptr();
}

QString Node::nodeName() const {
    xmlNodePtr n = checked();
    switch (n->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
        return qualifiedName(d_.get(), n);
    case XML_TEXT_NODE:
        return QStringLiteral("#text");
    case XML_CDATA_SECTION_NODE:
        return QStringLiteral("#cdata-section");
    case XML_COMMENT_NODE:
        return QStringLiteral("#comment");
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE:
        return QStringLiteral("#document");
    case XML_DOCUMENT_FRAG_NODE:
        return QStringLiteral("#document-fragment");
    default:
        return qs(n->name);
    }
}

NodeType Node::nodeType() const {
    xmlNodePtr n = checked();
    switch (n->type) {
    case XML_DTD_NODE:
        return NODE_DOCUMENT_TYPE;
    case XML_HTML_DOCUMENT_NODE:
        return NODE_DOCUMENT;
    default:
        return n->type <= XML_DOCUMENT_FRAG_NODE && n->type != XML_ENTITY_NODE ? static_cast<NodeType>(n->type)
                                                                              : NODE_INVALID;
    }
}

// ---- Text ------------------------------------------------------------------

QString Node::text() const {
    xmlNodePtr n = checked();
    switch (n->type) {
    case XML_ATTRIBUTE_NODE:
        return attributeValue(reinterpret_cast<xmlAttrPtr>(n));
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        return n->content ? qs(n->content) : QString(QLatin1String(""));
    case XML_ELEMENT_NODE:
        // No child, or one text: its content, without gathering a copy.
        if (xmlNodePtr c = n->children; !c)
            return QString(QLatin1String(""));
        else if (!c->next && (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE))
            return c->content ? qs(c->content) : QString(QLatin1String(""));
        [[fallthrough]];
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE:
    case XML_DOCUMENT_FRAG_NODE:
    case XML_ENTITY_REF_NODE: {
        QString t = detail::takeString(xmlNodeGetContent(n));
        return t.isNull() ? QString(QLatin1String("")) : t;
    }
    default:
        return QString(QLatin1String(""));
    }
}

void Node::setText(const QString& value) {
    xmlNodePtr n = checked();
    const detail::Utf8 v(value);
    switch (n->type) {
    case XML_ATTRIBUTE_NODE:
        setAttributeValue(*d_, reinterpret_cast<xmlAttrPtr>(n), v);
        return;
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        // libxml2 would free the old content, which it cannot in an arena.
        if (detail::Arena* arena = d_->arenaOf(n->doc); arena && arena->owns(n))
            detail::setTextContent(n, v, arena);
        else
            xmlNodeSetContent(n, v.c());
        return;
    case XML_ELEMENT_NODE: {
        for (xmlNodePtr c = n->children; c;) {
            xmlNodePtr next = c->next;
            xmlUnlinkNode(c);
            d_->detached(c);
            c = next;
        }
        if (v.size() > 0) linkBefore(n, detail::newText(n->doc, v, d_->arenaOf(n->doc)), nullptr);
        return;
    }
    default:
        failNode(QStringLiteral("Il testo del nodo %1 non può essere impostato.").arg(describe(n)));
    }
}

// ---- Attributes ----------------------------------------------------------------

QString Node::getAttribute(const QString& name) const {
    xmlNodePtr n = checked();
    if (n->type != XML_ELEMENT_NODE) return QString();
    const detail::Utf8 u(name);
    if (xmlAttrPtr a = findAttribute(n, u)) return attributeValue(a);
    // Namespace declarations of a loaded document.
    const QByteArray q(reinterpret_cast<const char*>(u.c()), u.size());
    if (q == "xmlns" || q.startsWith("xmlns:")) {
        const QByteArray prefix = q.size() > 6 ? q.mid(6) : QByteArray();
        for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next)
            if (prefix.isEmpty() ? !ns->prefix : xmlStrEqual(ns->prefix, xc(prefix))) return qs(ns->href);
    }
    return QString();
}

void Node::setAttribute(const QString& name, const QString& value) {
    xmlNodePtr n = checked();
    if (n->type != XML_ELEMENT_NODE) failNode(QStringLiteral("Solo un elemento ha attributi (nodo %1).").arg(describe(n)));
    // A name met before in this tree: checked already, interned. In a built
    // tree every attribute's name is held by the tree's dictionary (see
    // DocData::isBuilt), so a name is found by its address alone.
    if (const xmlChar* interned = d_ ? d_->validName(n->doc, name) : nullptr) {
        const bool senzaSpazi = d_->isBuilt(n->doc);
        const int size = senzaSpazi ? 0 : xmlStrlen(interned);
        xmlAttrPtr last = nullptr;
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
            if (senzaSpazi ? a->name == interned : qnameEquals(reinterpret_cast<xmlNodePtr>(a), interned, size)) {
                setAttributeValue(*d_, a, detail::Utf8(value));
                return;
            }
            last = a;
        }
        // A new one goes after the others, its value converted straight into it.
        appendAttribute(d_->arenaOf(n->doc), n, last, interned, value);
        d_->attributeAdded(n, interned);
        return;
    }
    const detail::Utf8 v(value);
    const detail::Utf8 q(name);
    if (xmlAttrPtr a = findAttribute(n, q)) {
        setAttributeValue(*d_, a, v);
        return;
    }
    if (xmlValidateName(q.c(), 0) != 0) failNode(QStringLiteral("\"%1\" non è un nome di attributo valido.").arg(name));
    if (detail::Arena* arena = d_->arenaOf(n->doc); arena && n->doc->dict) {
        xmlAttrPtr last = n->properties;
        while (last && last->next) last = last->next;
        const xmlChar* interned = xmlDictLookup(n->doc->dict, q.c(), q.size());
        if (!interned) throw std::bad_alloc();
        appendAttribute(arena, n, last, interned, value);
        d_->attributeAdded(n, interned);
    } else {
        xmlNewProp(n, q.c(), v.c());  // raw value, appended after the others (a tree not followed)
    }
    d_->nameUsed(n->doc, q.c());
}

void Node::setAttribute(const QString& name, const vb::Variant& value) {
    if (value.isBoolean()) {
        setAttribute(name, value.toBool() ? QStringLiteral("-1") : QStringLiteral("0"));
        return;
    }
    setAttribute(name, value.toString());
}

void Node::removeAttribute(const QString& name) {
    xmlNodePtr n = checked();
    if (n->type != XML_ELEMENT_NODE) return;
    if (xmlAttrPtr a = findAttribute(n, detail::Utf8(name))) {
        xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(a));
        d_->detached(reinterpret_cast<xmlNodePtr>(a));
    }
}

NodeList Node::attributes() const {
    xmlNodePtr n = checked();
    NodeList out;
    if (n->type != XML_ELEMENT_NODE) return out;
    qsizetype count = 0;
    for (xmlAttrPtr a = n->properties; a; a = a->next) ++count;
    out.reserve(count);
    for (xmlAttrPtr a = n->properties; a; a = a->next) out.append(Node(d_, reinterpret_cast<xmlNodePtr>(a)));
    return out;
}

// ---- Navigation ------------------------------------------------------------

NodeList Node::childNodes() const {
    xmlNodePtr n = checked();
    NodeList out;
    if (!isElementLike(n)) return out;
    qsizetype count = 0;
    for (xmlNodePtr c = n->children; c; c = c->next) ++count;
    out.reserve(count);
    for (xmlNodePtr c = n->children; c; c = c->next) out.append(Node(d_, c));
    return out;
}

Node Node::firstChild() const {
    xmlNodePtr n = checked();
    return isElementLike(n) ? Access::wrap(d_, n->children) : Node();
}

Node Node::lastChild() const {
    xmlNodePtr n = checked();
    return isElementLike(n) ? Access::wrap(d_, n->last) : Node();
}

Node Node::nextSibling() const {
    xmlNodePtr n = checked();
    return n->type == XML_ATTRIBUTE_NODE || isDocument(n) ? Node() : Access::wrap(d_, n->next);
}

Node Node::previousSibling() const {
    xmlNodePtr n = checked();
    return n->type == XML_ATTRIBUTE_NODE || isDocument(n) ? Node() : Access::wrap(d_, n->prev);
}

Node Node::parentNode() const {
    xmlNodePtr n = checked();
    return n->type == XML_ATTRIBUTE_NODE || isDocument(n) ? Node() : Access::wrap(d_, n->parent);
}

bool Node::hasChildNodes() const {
    xmlNodePtr n = checked();
    return isElementLike(n) && n->children;
}

// ---- Tree changes ------------------------------------------------------------

Node Node::appendChild(const Node& newChild) { return insertBefore(newChild, Node()); }

Node Node::insertBefore(const Node& newChild, const Node& refChild) {
    xmlNodePtr parent = checked();
    xmlNodePtr child = newChild.checked();
    xmlNodePtr ref = refChild.isNull() ? nullptr : refChild.ptr();
    if (child == ref) return newChild;
    checkInsert(parent, child, ref, false);
    xmlNodePtr linked = prepareChild(*d_, parent, child);
    linkBefore(parent, linked, ref);
    d_->linked(linked);
    return linked == child ? newChild : Node(d_, linked);
}

Node Node::removeChild(const Node& oldChild) {
    xmlNodePtr parent = checked();
    xmlNodePtr child = oldChild.checked();
    if (child->parent != parent || child->type == XML_ATTRIBUTE_NODE)
        failNode(QStringLiteral("Il nodo da rimuovere non è figlio del nodo %1.").arg(describe(parent)));
    xmlUnlinkNode(child);
    d_->detached(child);
    return oldChild;
}

Node Node::replaceChild(const Node& newChild, const Node& oldChild) {
    xmlNodePtr parent = checked();
    xmlNodePtr child = newChild.checked();
    xmlNodePtr old = oldChild.checked();
    if (old->parent != parent || old->type == XML_ATTRIBUTE_NODE)
        failNode(QStringLiteral("Il nodo da sostituire non è figlio del nodo %1.").arg(describe(parent)));
    if (child == old) return oldChild;
    checkInsert(parent, child, old, true);
    xmlNodePtr linked = prepareChild(*d_, parent, child);
    linkBefore(parent, linked, old);
    d_->linked(linked);
    xmlUnlinkNode(old);
    d_->detached(old);
    return oldChild;
}

Node Node::cloneNode(bool deep) const {
    xmlNodePtr n = checked();
    if (isDocument(n) || n->type == XML_DTD_NODE)
        failNode(QStringLiteral("Il nodo %1 non può essere copiato.").arg(describe(n)));
    xmlNodePtr copy = xmlDocCopyNode(n, n->doc, deep ? 1 : 2);
    if (!copy) failNode(QStringLiteral("Impossibile copiare il nodo %1.").arg(describe(n)));
    d_->detached(copy);
    // The copy's attributes were not noted.
    if (n->doc == d_->followed.tree) d_->followed = detail::DocData::Seguito{};
    return Node(d_, copy);
}

// ---- Selection ---------------------------------------------------------------

namespace {

// Evaluates expression with n as context; the result is a node-set.
xmlXPathObjectPtr evaluate(detail::DocData& d, xmlNodePtr n, const QString& expression) {
    xmlDocPtr doc = docOf(n);
    xmlXPathContextPtr temporary = nullptr;
    xmlXPathContextPtr ctx = d.contextFor(doc, &temporary);
    ctx->doc = doc;
    ctx->node = n;
    const QByteArray e = expression.toUtf8();
    xmlXPathObjectPtr r;
    QString reason;
    {
        detail::ErrorCapture capture;
        r = xmlXPathEvalExpression(xc(e), ctx);
        reason = capture.message();
    }
    if (temporary) xmlXPathFreeContext(temporary);
    if (!r)
        failNode(QStringLiteral("Espressione XPath non valida: %1%2")
                 .arg(expression, reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason)));
    if (r->type != XPATH_NODESET) {
        xmlXPathFreeObject(r);
        failNode(QStringLiteral("L'espressione XPath non restituisce nodi: %1").arg(expression));
    }
    return r;
}

bool selectable(xmlNodePtr n) { return n->type != XML_NAMESPACE_DECL; }

}  // namespace

NodeList Node::selectNodes(const QString& expression) const {
    xmlNodePtr n = checked();
    xmlXPathObjectPtr r = evaluate(*d_, n, expression);
    NodeList out;
    if (xmlNodeSetPtr set = r->nodesetval) {
        if (set->nodeNr > 1) xmlXPathNodeSetSort(set);
        out.reserve(set->nodeNr);
        for (int i = 0; i < set->nodeNr; ++i)
            if (selectable(set->nodeTab[i])) out.append(Node(d_, set->nodeTab[i]));
    }
    xmlXPathFreeObject(r);
    return out;
}

Node Node::selectSingleNode(const QString& expression) const {
    xmlNodePtr n = checked();
    xmlXPathObjectPtr r = evaluate(*d_, n, expression);
    xmlNodePtr best = nullptr;
    if (xmlNodeSetPtr set = r->nodesetval) {
        for (int i = 0; i < set->nodeNr; ++i) {
            xmlNodePtr c = set->nodeTab[i];
            if (selectable(c) && (!best || xmlXPathCmpNodes(c, best) == 1)) best = c;
        }
    }
    xmlXPathFreeObject(r);
    return Access::wrap(d_, best);
}

namespace {

// Calls visit on each descendant element of root in document order, until
// it returns false.
template <class Visit>
void forEachDescendantElement(xmlNodePtr root, Visit visit) {
    xmlNodePtr cur = root->children;
    while (cur) {
        if (cur->type == XML_ELEMENT_NODE) {
            if (!visit(cur)) return;
            if (cur->children) {
                cur = cur->children;
                continue;
            }
        }
        while (cur != root && !cur->next) cur = cur->parent;
        if (cur == root) break;
        cur = cur->next;
    }
}

// The descendant elements of root that match, in document order.
template <class Match>
NodeList descendantElements(const std::shared_ptr<detail::DocData>& d, xmlNodePtr root, Match matches) {
    NodeList out;
    forEachDescendantElement(root, [&](xmlNodePtr e) {
        if (matches(e)) out.append(Access::wrap(d, e));
        return true;
    });
    return out;
}

// An attribute name looked for in the tree of doc: the tree's own copy of it
// when it has one, which is mostly what the attributes point to, so that
// they match without comparing characters. The attributes of a tree with a
// dictionary have their local names there (the parser, libxml2's attribute
// functions and the copies into the tree all intern them), so a name the
// dictionary lacks is on no attribute of the tree.
struct NomeCercato {
    QByteArray utf8;
    const xmlChar* qname;
    int size;
    bool assente = false;
    // In a built tree no attribute has a namespace: only the names are read.
    bool senzaSpazi;

    NomeCercato(const detail::DocData* d, xmlDocPtr doc, const QString& name)
        : utf8(name.toUtf8()), size(static_cast<int>(utf8.size())), senzaSpazi(d && d->isBuilt(doc)) {
        qname = xc(utf8);
        if (!doc || !doc->dict) {
            senzaSpazi = false;
            return;
        }
        // The whole name (an unprefixed attribute's), and for "prefix:local"
        // also the local name (a prefixed one's).
        const xmlChar* interned = xmlDictExists(doc->dict, qname, size);
        if (interned) qname = interned;
        const int colon = static_cast<int>(utf8.indexOf(':'));
        assente = !interned && (senzaSpazi || colon < 0 || !xmlDictExists(doc->dict, xc(utf8) + colon + 1, size - colon - 1));
    }
    bool in(xmlNodePtr e) const {
        if (assente) return false;
        if (!senzaSpazi) return findAttribute(e, qname, size) != nullptr;
        // The tree's names are all in its dictionary: the same name is the
        // same address.
        for (xmlAttrPtr a = e->properties; a; a = a->next)
            if (a->name == qname) return true;
        return false;
    }
};

}  // namespace

NodeList Node::getElementsByTagName(const QString& name) const {
    xmlNodePtr root = checked();
    if (!isElementLike(root)) return {};
    const QByteArray q = name.toUtf8();
    const bool all = q == "*";
    return descendantElements(d_, root, [&](xmlNodePtr e) { return all || qnameEquals(e, q); });
}

namespace {

// The elements noted by followAttribute that have the attribute now and lie
// under root (root itself left out), each once, in document order: the order
// they were noted in, as a rule, else sorted into it.
NodeList seguiti(const std::shared_ptr<detail::DocData>& d, xmlNodePtr root, const NomeCercato& nome) {
    std::vector<xmlNodePtr> scelti;
    QSet<xmlNodePtr> visti;
    bool inOrdine = true;
    for (xmlNodePtr e : d->followed.elements) {
        if (!nome.in(e)) continue;
        xmlNodePtr p = e->parent;
        while (p && p != root) p = p->parent;
        if (!p || visti.contains(e)) continue;
        visti.insert(e);
        if (inOrdine && !scelti.empty() && xmlXPathCmpNodes(scelti.back(), e) != 1) inOrdine = false;
        scelti.push_back(e);
    }
    // Nodes of one tree: xmlXPathCmpNodes gives 1 when the first comes first.
    if (!inOrdine) std::sort(scelti.begin(), scelti.end(), [](xmlNodePtr a, xmlNodePtr b) { return xmlXPathCmpNodes(a, b) == 1; });
    NodeList out;
    out.reserve(static_cast<qsizetype>(scelti.size()));
    for (xmlNodePtr e : scelti) out.append(Access::wrap(d, e));
    return out;
}

}  // namespace

NodeList Node::getElementsWithAttribute(const QString& name) const {
    xmlNodePtr root = checked();
    if (!isElementLike(root)) return {};
    const NomeCercato nome(d_.get(), docOf(root), name);
    if (nome.assente) return {};
    if (d_ && d_->following(docOf(root)) && nome.senzaSpazi && nome.qname == d_->followed.name) return seguiti(d_, root, nome);
    return descendantElements(d_, root, [&](xmlNodePtr e) { return nome.in(e); });
}

QList<bool> Node::hasElementsWithAttributes(const QStringList& names) const {
    xmlNodePtr root = checked();
    QList<bool> found(names.size(), false);
    if (!isElementLike(root) || names.isEmpty()) return found;
    std::vector<NomeCercato> nomi;
    nomi.reserve(static_cast<size_t>(names.size()));
    for (const QString& n : names) nomi.emplace_back(d_.get(), docOf(root), n);
    qsizetype left = 0;
    for (const NomeCercato& n : nomi) left += n.assente ? 0 : 1;
    if (left == 0) return found;
    forEachDescendantElement(root, [&](xmlNodePtr e) {
        if (!e->properties) return true;
        for (size_t i = 0; i < nomi.size(); ++i)
            if (!found[i] && nomi[i].in(e)) {
                found[i] = true;
                --left;
            }
        return left > 0;
    });
    return found;
}

QString Node::xml() const {
    xmlNodePtr n = checked();
    QString text = QString::fromUtf8(Access::serialise(*this, false));
    if (n->type == XML_ATTRIBUTE_NODE && text.startsWith(QLatin1Char(' '))) text.remove(0, 1);
    return text;
}

}  // namespace xml
