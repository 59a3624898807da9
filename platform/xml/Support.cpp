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
#include <dlfcn.h>
#include <malloc.h>
#include <climits>
#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <cstdio>
#include <mutex>
#include <new>
#include <type_traits>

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
    self->domain_ = e->domain;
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

namespace {

// Frees n, a node libxml2 made in a tree with an arena, with what libxml2
// made under it; the arena's nodes there stay (their own children that
// libxml2 made are listed in the tree and freed from there).
void freeLibraryNodes(xmlNodePtr n, const Arena& arena) {
    if (n->type == XML_ELEMENT_NODE || n->type == XML_ATTRIBUTE_NODE || n->type == XML_DOCUMENT_FRAG_NODE) {
        for (xmlNodePtr c = n->children; c;) {
            xmlNodePtr next = c->next;
            if (!arena.owns(c)) freeLibraryNodes(c, arena);
            c = next;
        }
        n->children = n->last = nullptr;
    }
    if (n->type == XML_ELEMENT_NODE) {
        for (xmlAttrPtr a = n->properties; a;) {
            xmlAttrPtr next = a->next;
            if (!arena.owns(a)) freeLibraryNodes(reinterpret_cast<xmlNodePtr>(a), arena);
            a = next;
        }
        n->properties = nullptr;
    }
    if (n->type == XML_ATTRIBUTE_NODE)
        xmlFreeProp(reinterpret_cast<xmlAttrPtr>(n));
    else
        xmlFreeNode(n);
}

}  // namespace

void Tree::release() {
    if (!doc) return;
    std::sort(detached.begin(), detached.end());
    detached.erase(std::unique(detached.begin(), detached.end()), detached.end());
    // Only detached roots are freed here; the others are inside them or back
    // in the tree. All roots are found before any is freed.
    std::vector<xmlNodePtr> roots;
    if (arena) {
        // The listed nodes are libxml2's; those not under another of its
        // nodes are where its parts of the tree begin. With them freed, what
        // is left of the tree is the arena's.
        for (xmlNodePtr n : detached)
            if (!n->parent || n->parent == reinterpret_cast<xmlNodePtr>(doc) || arena->owns(n->parent)) roots.push_back(n);
        for (xmlNodePtr n : roots) freeLibraryNodes(n, *arena);
        doc->children = doc->last = nullptr;
        detached.clear();
        xmlFreeDoc(doc);
        doc = nullptr;
        arena.reset();
        return;
    }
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
    if (fileBytes >= kReturnAfterBytes) returnFreedMemory();
}

void returnFreedMemory() {
    // jemalloc, when the program runs with it, keeps freed pages for a while
    // and does not always hand them out again for the next tree's nodes: its
    // arenas give them back to the system at once. The C library's
    // allocator trims its heap.
    using Mallctl = int (*)(const char*, void*, size_t*, void*, size_t);
    static const auto mallctl = reinterpret_cast<Mallctl>(dlsym(RTLD_DEFAULT, "mallctl"));
    if (mallctl) {
        // 4096: MALLCTL_ARENAS_ALL.
        mallctl("arena.4096.purge", nullptr, nullptr, nullptr, 0);
        return;
    }
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

namespace {

// Blocks of the standard size given back by the arenas of freed trees, kept
// for the next ones: the system's allocator hands large blocks back to the
// system, and each of their pages would be faulted in again by the next
// report. At most kKeptBlocks are kept.
constexpr size_t kBlock = 256 * 1024, kFirstBlock = 16 * 1024, kKeptBlocks = 128;

struct KeptBlocks {
    std::mutex mutex;
    std::vector<char*> blocks;
};

KeptBlocks& keptBlocks() {
    static auto* kept = new KeptBlocks;  // never destroyed: trees may outlive other statics
    return *kept;
}

char* newBlock(size_t size) {
    if (size == kBlock) {
        KeptBlocks& k = keptBlocks();
        const std::lock_guard<std::mutex> lock(k.mutex);
        if (!k.blocks.empty()) {
            char* b = k.blocks.back();
            k.blocks.pop_back();
            return b;
        }
    }
    auto* p = static_cast<char*>(std::malloc(size));
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

Arena::~Arena() {
    if (blocks_.empty()) return;
    KeptBlocks& k = keptBlocks();
    const std::lock_guard<std::mutex> lock(k.mutex);
    for (const Block& b : blocks_) {
        if (static_cast<size_t>(b.end - b.begin) == kBlock && k.blocks.size() < kKeptBlocks)
            k.blocks.push_back(b.begin);
        else
            std::free(b.begin);
    }
}

void* Arena::grow(size_t bytes) {
    // The first block is small (most documents are), the others of the
    // standard size; a large piece gets a block of its own, and the current
    // one stays in use.
    const size_t standard = blocks_.empty() ? kFirstBlock : kBlock;
    const bool own = bytes > standard / 4;
    const size_t size = own ? bytes : standard;
    blocks_.reserve(blocks_.size() + 1);
    char* p = newBlock(size);
    blocks_.push_back({p, p + size});
    if (own) {
        // Kept last so that owns() still looks at the current block first.
        if (blocks_.size() > 1) std::swap(blocks_[blocks_.size() - 1], blocks_[blocks_.size() - 2]);
        return p;
    }
    at_ = p + bytes;
    end_ = p + size;
    return p;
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
    current.arena = std::make_unique<Arena>();
}

void linkBefore(xmlNodePtr parent, xmlNodePtr n, xmlNodePtr ref) {
    n->parent = parent;
    if (!ref) {
        n->prev = parent->last;
        n->next = nullptr;
        if (parent->last)
            parent->last->next = n;
        else
            parent->children = n;
        parent->last = n;
    } else {
        n->next = ref;
        n->prev = ref->prev;
        if (ref->prev)
            ref->prev->next = n;
        else
            parent->children = n;
        ref->prev = n;
    }
}

namespace {

xmlNodePtr newArenaNode(Arena& arena, xmlDocPtr doc, xmlElementType type, const xmlChar* name) {
    auto* n = static_cast<xmlNodePtr>(arena.take(sizeof(xmlNode)));
    std::memset(n, 0, sizeof(xmlNode));
    n->type = type;
    n->name = name;
    n->doc = doc;
    return n;
}

}  // namespace

xmlNodePtr newElement(Arena& arena, xmlDocPtr doc, const xmlChar* name) {
    return newArenaNode(arena, doc, XML_ELEMENT_NODE, name);
}

xmlNodePtr newText(xmlDocPtr doc, const Utf8& text, Arena* arena) {
    xmlNodePtr t = arena ? newArenaNode(*arena, doc, XML_TEXT_NODE, xmlStringText) : xmlNewDocText(doc, nullptr);
    if (t) setTextContent(t, text, arena);
    return t;
}

xmlNodePtr newInstruction(Arena& arena, xmlDocPtr doc, const xmlChar* name, const Utf8& data) {
    xmlNodePtr pi = newArenaNode(arena, doc, XML_PI_NODE, name);
    setTextContent(pi, data, &arena);
    return pi;
}

void setTextContent(xmlNodePtr t, const Utf8& text, Arena* arena) {
    constexpr int kShort = 64;
    // The bytes of the node's attribute and namespace pointers, which a text
    // node does not use: libxml2 knows content found there.
    xmlChar* inPlace = reinterpret_cast<xmlChar*>(&t->properties);
    constexpr int kInPlace = static_cast<int>(sizeof t->properties + sizeof t->nsDef);
    static_assert(offsetof(xmlNode, nsDef) == offsetof(xmlNode, properties) + sizeof(void*));
    const bool isText = t->type == XML_TEXT_NODE;
    const xmlChar* s = text.c();
    const int n = text.size();
    // Whether the node is the arena's: asked only when a content outside the
    // node is freed or stored. An arena's node keeps such a content in the
    // arena, never in the dictionary.
    int mine = arena ? -1 : 0;
    auto isMine = [&] {
        if (mine < 0) mine = arena->owns(t) ? 1 : 0;
        return mine == 1;
    };
    if (xmlChar* old = t->content; old && old != inPlace) {
        if (isMine()) {
            if (!(isText && n < kInPlace) && n <= xmlStrlen(old)) {
                // The arena's copy of the old text holds the new one: a text
                // replaced again and again takes no more of the arena.
                std::memmove(old, s, static_cast<size_t>(n) + 1);
                return;
            }
        } else if (xmlDictPtr dict = t->doc ? t->doc->dict : nullptr; !(dict && xmlDictOwns(dict, old))) {
            xmlFree(old);
        }
    }
    if (isText && n < kInPlace) {
        std::memcpy(inPlace, s, static_cast<size_t>(n));
        inPlace[n] = 0;
        t->content = inPlace;
        return;
    }
    if (isText) {
        t->properties = nullptr;
        t->nsDef = nullptr;
    }
    if (isMine()) {
        auto* p = static_cast<xmlChar*>(arena->take(static_cast<size_t>(n) + 1));
        std::memcpy(p, s, static_cast<size_t>(n) + 1);
        t->content = p;
    } else if (xmlDictPtr dict = t->doc ? t->doc->dict : nullptr; dict && n <= kShort) {
        t->content = const_cast<xmlChar*>(xmlDictLookup(dict, s, n));
    } else {
        t->content = xmlStrndup(s, n);
    }
}

void setNewTextContent(xmlNodePtr t, QStringView text, Arena* arena) {
    constexpr qsizetype kInPlace = sizeof t->properties + sizeof t->nsDef;
    // The two pointers' bytes, reached from the node's start (they are one region).
    char* inPlace = reinterpret_cast<char*>(t) + offsetof(xmlNode, properties);
    static_assert(offsetof(xmlNode, nsDef) == offsetof(xmlNode, properties) + sizeof(void*));
    if (text.size() < kInPlace && asciiInto(text, inPlace)) {
        t->content = reinterpret_cast<xmlChar*>(inPlace);
        return;
    }
    // What asciiInto left there is no pointer of the node's.
    t->properties = nullptr;
    t->nsDef = nullptr;
    setTextContent(t, Utf8(text), arena);
}

const xmlChar* DocData::validName(xmlDocPtr doc, const QString& name) {
    if (doc != current.doc || !doc || !doc->dict) return nullptr;
    if (namesTree != doc) {
        names.clear();
        for (NameSlot& s : recentNames) s = NameSlot{};
        namesTree = doc;
    }
    // The set of two slots by the address of the characters (mixed, so that
    // literals some multiple of a power of two apart do not meet); the one
    // used less recently of the two takes a new name.
    constexpr size_t kInsiemi = std::extent_v<decltype(recentNames)> / 2;
    const size_t insieme =
        static_cast<size_t>((static_cast<quint64>(reinterpret_cast<quintptr>(name.constData())) * 0x9E3779B97F4A7C15ull) >> 32) %
        kInsiemi;
    NameSlot* coppia = &recentNames[insieme * 2];
    // The same characters (the caller's literal again) need no comparing.
    for (unsigned char via = 0; via < 2; ++via) {
        const NameSlot& s = coppia[via];
        if (s.interned && ((s.name.constData() == name.constData() && s.name.size() == name.size()) || s.name == name)) {
            recentOlder[insieme] = via ^ 1;
            return s.interned;
        }
    }
    NameSlot& slot = coppia[recentOlder[insieme]];
    recentOlder[insieme] ^= 1;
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
    auto remember = [n](Tree& t) {
        if (!(t.arena && t.arena->owns(n))) t.detached.push_back(n);
    };
    if (n->doc == current.doc) {
        remember(current);
        return;
    }
    for (auto& t : retired)
        if (t.doc == n->doc) {
            remember(t);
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
