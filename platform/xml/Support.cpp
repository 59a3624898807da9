#include "platform/xml/Internal.h"

#include <libxml/xmlIO.h>
#include <libxml/xmlmemory.h>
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
#include <cstdlib>
#include <mutex>

#include <malloc.h>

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

// ---- Small blocks ------------------------------------------------------------
//
// A report's tree is some ten thousand nodes, attributes and texts, each a
// small block of the C heap, all freed together when the document goes and
// made again by the next run. The small blocks that libxml2 frees are kept
// per thread, by size, for its next allocations instead of going back to the
// heap one by one (whose merging of freed blocks the next run would pay).
// Every block is one of the C heap's own, whichever way it came: a block
// libxml2 took before this was set up, or one a caller frees with free(),
// is as valid as ever. Sanitized builds keep the plain heap, so that a use
// after free is still seen.
#if defined(__SANITIZE_ADDRESS__)
#define ZELVO_XML_SCORTA 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define ZELVO_XML_SCORTA 0
#endif
#endif
#ifndef ZELVO_XML_SCORTA
#define ZELVO_XML_SCORTA 1
#endif

#if ZELVO_XML_SCORTA
// Blocks kept by usable size: 24, 40, ..., 120 bytes (the heap's sizes up to
// a node's), at most kMassimo bytes a thread.
constexpr size_t kClassi = 7;
constexpr size_t kMassimo = size_t{64} << 20;

struct Scorta {
    void* testa[kClassi];
    size_t byte;
    bool chiusa;  // the thread is ending: blocks go back to the heap
};
// Reached without a look-up of the library's thread storage: the library is
// loaded with the program, never opened later.
constinit thread_local Scorta tScorta __attribute__((tls_model("initial-exec"))){};

// Gives the kept blocks back when the thread ends.
struct FineScorta {
    ~FineScorta() {
        tScorta.chiusa = true;
        for (void*& testa : tScorta.testa)
            while (testa) {
                void* b = testa;
                testa = *static_cast<void**>(b);
                std::free(b);
            }
        tScorta.byte = 0;
    }
};
thread_local FineScorta tFineScorta;

// The class of a usable size, or kClassi for none.
inline size_t classeUsabile(size_t usabile) {
    return usabile >= 24 && usabile <= 120 && (usabile - 24) % 16 == 0 ? (usabile - 24) / 16 : kClassi;
}
// The usable size the heap gives a request of size bytes (up to 120).
inline size_t classeRichiesta(size_t size) {
    const size_t blocco = std::max<size_t>(32, (size + 8 + 15) & ~size_t{15});
    return (blocco - 8 - 24) / 16;
}

void* prendi(size_t size) {
    if (size <= 120) {
        Scorta& s = tScorta;
        const size_t c = classeRichiesta(size);
        if (void* b = s.testa[c]) {
            s.testa[c] = *static_cast<void**>(b);
            s.byte -= 24 + 16 * c;
            return b;
        }
    }
    return std::malloc(size);
}

void rendi(void* b) {
    if (!b) return;
    const size_t usabile = malloc_usable_size(b);
    const size_t c = classeUsabile(usabile);
    Scorta& s = tScorta;
    if (c == kClassi || s.chiusa || s.byte + usabile > kMassimo) {
        std::free(b);
        return;
    }
    if (s.byte == 0) (void)&tFineScorta;  // the thread's end gives them back
    *static_cast<void**>(b) = s.testa[c];
    s.testa[c] = b;
    s.byte += usabile;
}

void* rialloca(void* b, size_t size) { return std::realloc(b, size); }

char* duplica(const char* testo) {
    const size_t n = std::strlen(testo) + 1;
    char* copia = static_cast<char*>(prendi(n));
    if (copia) std::memcpy(copia, testo, n);
    return copia;
}
#endif

}  // namespace

void initLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
#if ZELVO_XML_SCORTA
        xmlMemSetup(rendi, prendi, rialloca, duplica);
#endif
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
        names.insert(name, interned);
    }
    slot = NameSlot{name, interned};
    return interned;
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
