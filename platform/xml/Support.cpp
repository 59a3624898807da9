#include "platform/xml/Internal.h"

#include <libxml/xmlIO.h>
#include <libxml/xpathInternals.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltutils.h>

#include <QFile>
#include <QStringList>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <cstdio>
#include <mutex>

namespace xml::detail {

namespace {

thread_local ErrorCapture* tCurrent = nullptr;

// Messages that come without structure (libxslt, a few of libxml2).
void genericMessage(void*, const char* format, ...) {
    if (!tCurrent) return;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    tCurrent->addText(QString::fromUtf8(buffer));
}

xsltDocLoaderFunc gOriginalLoader = nullptr;

// Documents that the XSLT processor loads (imports, includes, document())
// are read with the same safe options as every other document.
xmlDocPtr safeStyleLoader(const xmlChar* uri, xmlDictPtr dict, int options, void* ctxt, xsltLoadType type) {
    options &= ~(XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_DTDVALID);
    options |= XML_PARSE_NONET;
    return gOriginalLoader(uri, dict, options, ctxt, type);
}

}  // namespace

void initLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        // Whatever asks for an external resource gets no network.
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
        xsltInit();
        gOriginalLoader = xsltDocDefaultLoader;
        xsltSetLoaderFunc(safeStyleLoader);
        xsltSecurityPrefsPtr prefs = xsltNewSecurityPrefs();
        xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
        xsltSetSecurityPrefs(prefs, XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
        xsltSetSecurityPrefs(prefs, XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
        xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
        xsltSetDefaultSecurityPrefs(prefs);
        xsltSetGenericErrorFunc(nullptr, genericMessage);
    });
}

QString takeString(xmlChar* s) {
    QString r = qs(s);
    if (s) xmlFree(s);
    return r;
}

// ---- ErrorCapture ----------------------------------------------------------

ErrorCapture::ErrorCapture()
    : prevStructured_(xmlStructuredError),
      prevStructuredCtx_(xmlStructuredErrorContext),
      prevGeneric_(xmlGenericError),
      prevGenericCtx_(xmlGenericErrorContext),
      prevCurrent_(tCurrent) {
    tCurrent = this;
    xmlSetStructuredErrorFunc(this, &ErrorCapture::structured);
    xmlSetGenericErrorFunc(this, genericMessage);
}

ErrorCapture::~ErrorCapture() {
    xmlSetStructuredErrorFunc(prevStructuredCtx_, prevStructured_);
    xmlSetGenericErrorFunc(prevGenericCtx_, prevGeneric_);
    tCurrent = prevCurrent_;
}

void ErrorCapture::structured(void* ctx, xmlErrorPtr e) {
    auto* self = tCurrent ? tCurrent : static_cast<ErrorCapture*>(ctx);
    if (!self || !e || e->level < XML_ERR_ERROR || self->structuredSeen_) return;
    self->structuredSeen_ = true;
    self->has_ = true;
    self->code_ = e->code;
    self->line_ = e->line;
    self->message_ = QString::fromUtf8(e->message ? e->message : "").trimmed();
}

// Unstructured messages come in pieces; all of them make the reason, unless
// a structured error came first.
void ErrorCapture::addText(const QString& text) {
    if (structuredSeen_) return;
    generic_ += text;
    has_ = true;
    QStringList lines;
    for (const QString& l : generic_.split(QLatin1Char('\n'))) {
        const QString t = l.trimmed();
        if (!t.isEmpty() && !lines.contains(t)) lines << t;
    }
    message_ = lines.join(QLatin1String(" - "));
}

// ---- Trees and documents ---------------------------------------------------

void Tree::release() {
    if (!doc) return;
    std::sort(detached.begin(), detached.end());
    detached.erase(std::unique(detached.begin(), detached.end()), detached.end());
    // Only detached roots are freed here; the others are inside them or back
    // in the tree. All roots are found before any is freed.
    std::vector<xmlNodePtr> roots;
    for (xmlNodePtr n : detached)
        if (!n->parent) roots.push_back(n);
    for (xmlNodePtr n : roots) {
        if (n->type == XML_ATTRIBUTE_NODE)
            xmlFreeProp(reinterpret_cast<xmlAttrPtr>(n));
        else
            xmlFreeNode(n);
    }
    detached.clear();
    xmlFreeDoc(doc);
    doc = nullptr;
}

SchemaData::~SchemaData() {
    for (auto& e : entries) {
        xmlSchemaFree(e.schema);
        xmlFreeDoc(e.source);
    }
}

xmlDocPtr newTree() {
    xmlDocPtr doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    if (doc && !doc->dict) doc->dict = xmlDictCreate();
    return doc;
}

DocData::DocData() {
    initLibraries();
    current.doc = newTree();
}

xmlNodePtr newText(xmlDocPtr doc, const xmlChar* text) {
    xmlNodePtr t = xmlNewDocText(doc, nullptr);
    if (t) setTextContent(t, text);
    return t;
}

void setTextContent(xmlNodePtr t, const xmlChar* text) {
    constexpr int kShort = 64;
    // The bytes of the node's attribute and namespace pointers, which a text
    // node does not use: libxml2 knows content found there.
    xmlChar* inPlace = reinterpret_cast<xmlChar*>(&t->properties);
    constexpr int kInPlace = static_cast<int>(sizeof t->properties + sizeof t->nsDef);
    static_assert(offsetof(xmlNode, nsDef) == offsetof(xmlNode, properties) + sizeof(void*));
    xmlDictPtr dict = t->doc ? t->doc->dict : nullptr;
    if (xmlChar* old = t->content; old && old != inPlace && !(dict && xmlDictOwns(dict, old))) xmlFree(old);
    t->content = nullptr;
    const int n = text ? xmlStrlen(text) : 0;
    if (!text) {
        t->properties = nullptr;
        t->nsDef = nullptr;
    } else if (n < kInPlace) {
        std::memcpy(inPlace, text, static_cast<size_t>(n));
        inPlace[n] = 0;
        t->content = inPlace;
    } else {
        t->properties = nullptr;
        t->nsDef = nullptr;
        t->content = dict && n <= kShort ? const_cast<xmlChar*>(xmlDictLookup(dict, text, n)) : xmlStrndup(text, n);
    }
}

const xmlChar* DocData::validName(xmlDocPtr doc, const QString& name) {
    if (doc != current.doc || !doc || !doc->dict) return nullptr;
    if (namesTree != doc) {
        names.clear();
        for (NameSlot& s : recentNames) s = NameSlot{};
        namesTree = doc;
    }
    NameSlot& slot = recentNames[(reinterpret_cast<quintptr>(name.constData()) >> 3) % std::size(recentNames)];
    if (slot.interned && slot.name == name) return slot.interned;
    const xmlChar* interned = nullptr;
    if (auto i = names.constFind(name); i != names.constEnd()) {
        interned = *i;
    } else {
        const Utf8 q(name);
        if (q.size() == 0 || xmlValidateName(q.c(), 0) != 0) return nullptr;
        interned = xmlDictLookup(doc->dict, q.c(), q.size());
        if (!interned) return nullptr;
        nameUsed(doc, interned);
        names.insert(name, interned);
    }
    slot = NameSlot{name, interned};
    return interned;
}

QString DocData::nameText(const xmlChar* name) {
    if (!name) return QString();
    NameText& slot = nameTexts[(reinterpret_cast<quintptr>(name) >> 4) % std::size(nameTexts)];
    if (slot.name == name) {
        // The same bytes as when the slot was filled: ASCII, one character each.
        const ushort* u = slot.text.utf16();
        const qsizetype n = slot.text.size();
        qsizetype i = 0;
        while (i < n && name[i] == u[i]) ++i;
        if (i == n && name[i] == 0) return slot.text;
    }
    QString text = qs(name);
    bool ascii = true;
    for (const xmlChar* c = name; *c && ascii; ++c) ascii = *c < 0x80;
    if (ascii) slot = NameText{name, text};
    return text;
}

void DocData::nameUsed(xmlDocPtr doc, const xmlChar* name) {
    if (doc != current.doc || !built) return;
    for (const xmlChar* c = name; *c; ++c)
        if (*c >= 0x80) {
            built = false;
            return;
        }
}

DocData::~DocData() {
    if (xpath) xmlXPathFreeContext(xpath);
    current.release();
    for (auto& t : retired) t.release();
}

void DocData::detached(xmlNodePtr n) {
    if (n->doc == current.doc) {
        current.detached.push_back(n);
        return;
    }
    for (auto& t : retired)
        if (t.doc == n->doc) {
            t.detached.push_back(n);
            return;
        }
}

void DocData::registerNamespaces(xmlXPathContextPtr ctx) const {
    xmlXPathRegisteredNsCleanup(ctx);
    for (const auto& [prefix, uri] : selectionNamespaces) xmlXPathRegisterNs(ctx, xc(prefix), xc(uri));
}

xmlXPathContextPtr DocData::contextFor(xmlDocPtr doc, xmlXPathContextPtr* temporary) {
    *temporary = nullptr;
    if (doc == current.doc) {
        if (!xpath) {
            xpath = xmlXPathNewContext(doc);
            registerNamespaces(xpath);
        }
        return xpath;
    }
    *temporary = xmlXPathNewContext(doc);
    registerNamespaces(*temporary);
    return *temporary;
}

// ---- Files -----------------------------------------------------------------

bool readFile(const QString& path, QByteArray* bytes) {
    if (!QFileInfo(path).isFile()) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    *bytes = f.readAll();
    return f.error() == QFileDevice::NoError;
}

QByteArray fileUrl(const QString& path) {
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
}

xmlDocPtr readSafely(const QByteArray& bytes, const QString& path, int extraOptions) {
    if (bytes.size() > INT_MAX) return nullptr;
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) return nullptr;
    const QByteArray url = fileUrl(path);
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, bytes.constData(), static_cast<int>(bytes.size()), url.constData(),
                                      nullptr, kParseOptions | extraOptions);
    xmlFreeParserCtxt(ctxt);
    return doc;
}

}  // namespace xml::detail
