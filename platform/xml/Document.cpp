#include "platform/xml/Internal.h"

#include "platform/vb/Errore.h"
#include "platform/win/File.h"

#include <libxml/schemasInternals.h>
#include <libxml/xmlreader.h>
#include <libxml/xmlsave.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRandomGenerator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cerrno>
#include <cstddef>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <optional>

namespace xml {

using detail::Access;
using detail::DocData;
using detail::ErrorCapture;
using detail::qs;
using detail::xc;

namespace {

[[noreturn]] void fail(const QString& description) { throw vb::Errore(err::OperazioneNonValida, description); }

bool isBlank(const xmlChar* s) {
    if (!s) return true;
    for (; *s; ++s)
        if (*s != ' ' && *s != '\t' && *s != '\n' && *s != '\r') return false;
    return true;
}

// xml:space of e, or the inherited value when e does not set it.
bool preserveSpace(xmlNodePtr e, bool inherited) {
    for (xmlAttrPtr a = e->properties; a; a = a->next) {
        if (a->ns && xmlStrEqual(a->ns->href, XML_XML_NAMESPACE) && xmlStrEqual(a->name, xc("space"))) {
            const xmlChar* v = a->children ? a->children->content : nullptr;
            if (xmlStrEqual(v, xc("preserve"))) return true;
            if (xmlStrEqual(v, xc("default"))) return false;
        }
    }
    return inherited;
}

// The most pieces (text and CDATA nodes) the text of one element may come in
// for the validation, which joins them one by one at a cost that grows with
// the square of their number.
constexpr int kMaxTextPieces = 10000;

bool isTextPiece(xmlNodePtr n) { return n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE; }

// Drops the blank text nodes that sit between elements (indentation). True
// when an element under parent (parent included) keeps its text in more than
// kMaxTextPieces pieces, counted on the way.
bool stripBlanks(xmlNodePtr parent, bool preserve) {
    bool hasElement = false;
    int pieces = 0;
    for (xmlNodePtr c = parent->children; c && !hasElement; c = c->next) {
        hasElement = c->type == XML_ELEMENT_NODE;
        if (isTextPiece(c)) ++pieces;
    }
    if (!hasElement) return pieces > kMaxTextPieces;
    bool fragmented = false;
    pieces = 0;
    for (xmlNodePtr c = parent->children; c;) {
        xmlNodePtr next = c->next;
        if (c->type == XML_TEXT_NODE) {
            if (!preserve && isBlank(c->content)) {
                xmlUnlinkNode(c);
                xmlFreeNode(c);
            } else {
                ++pieces;
            }
        } else if (c->type == XML_CDATA_SECTION_NODE) {
            ++pieces;
        } else if (c->type == XML_ELEMENT_NODE) {
            fragmented = stripBlanks(c, preserveSpace(c, preserve)) || fragmented;
        }
        c = next;
    }
    return fragmented || pieces > kMaxTextPieces;
}

// The encoding named in a declaration's data (empty when none).
QString declaredEncoding(const QString& data) {
    static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*([\"'])([^\"']*)\\1"));
    const auto m = re.match(data);
    return m.hasMatch() ? m.captured(2) : QString();
}

// The encoding that the head of a text declares (loadXML).
QString encodingOfText(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\x{FEFF}?<\\?xml\\s[^>]*?encoding\\s*=\\s*([\"'])([^\"']*)\\1"));
    const auto m = re.match(QStringView(text).left(400));
    return m.hasMatch() ? m.captured(2) : QString();
}

// Puts the declaration that the parsed text carried in front of the tree,
// as the processing instruction "xml".
void addDeclarationNode(xmlDocPtr doc, const QString& encoding) {
    if (doc->standalone == -1) return;  // no declaration in the text
    QString data = QStringLiteral("version=\"%1\"").arg(doc->version ? qs(doc->version) : QStringLiteral("1.0"));
    if (!encoding.isEmpty()) data += QStringLiteral(" encoding=\"%1\"").arg(encoding);
    if (doc->standalone >= 0) data += doc->standalone ? QStringLiteral(" standalone=\"yes\"") : QStringLiteral(" standalone=\"no\"");
    const QByteArray d = data.toUtf8();
    xmlNodePtr pi = xmlNewDocPI(doc, xc("xml"), xc(d));
    xmlNodePtr first = doc->children;
    pi->parent = reinterpret_cast<xmlNodePtr>(doc);
    pi->next = first;
    if (first)
        first->prev = pi;
    else
        doc->last = pi;
    doc->children = pi;
}

xmlNodePtr declarationOf(xmlDocPtr doc) {
    xmlNodePtr first = doc->children;
    return first && first->type == XML_PI_NODE && xmlStrEqual(first->name, xc("xml")) ? first : nullptr;
}

// The first element whose text comes in more than kMaxTextPieces pieces, or null.
xmlNodePtr fragmented(xmlNodePtr root) {
    for (xmlNodePtr n = root; n;) {
        if (n->type == XML_ELEMENT_NODE) {
            int pieces = 0;
            for (xmlNodePtr c = n->children; c; c = c->next)
                if (isTextPiece(c) && ++pieces > kMaxTextPieces) return n;
        }
        // Depth first through the elements.
        if (n->type == XML_ELEMENT_NODE && n->children) {
            n = n->children;
            continue;
        }
        while (n != root && !n->next) n = n->parent;
        if (n == root) break;
        n = n->next;
    }
    return nullptr;
}

// Validates doc against the collection; fills error and returns false when
// it is not valid. maybeFragmented: some element may keep its text in too
// many pieces (false when a walk of the whole tree found none).
bool validate(xmlDocPtr doc, const detail::SchemaData& schemas, ParseError& error, bool maybeFragmented) {
    if (xmlNodePtr e = maybeFragmented ? fragmented(xmlDocGetRootElement(doc)) : nullptr) {
        const long line = static_cast<long>(xmlGetLineNo(e));
        error = {err::DocumentoMalformato,
                 QStringLiteral("Il testo dell'elemento «%1» è diviso in troppe parti: più di %2 (riga %3).")
                     .arg(qs(e->name))
                     .arg(kMaxTextPieces)
                     .arg(line),
                 line};
        return false;
    }
    xmlNodePtr root = xmlDocGetRootElement(doc);
    const QString ns = root && root->ns ? qs(root->ns->href) : QString();
    const detail::SchemaEntry* entry = nullptr;
    for (const auto& e : schemas.entries)
        if (e.namespaceUri == ns) entry = &e;
    if (!entry) {
        error = {err::DocumentoNonValido,
                 QStringLiteral("Nessuno schema per lo spazio dei nomi \"%1\" dell'elemento radice.").arg(ns),
                 root ? static_cast<long>(xmlGetLineNo(root)) : 0};
        return false;
    }
    ErrorCapture capture;
    xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(entry->schema);
    xmlSchemaSetValidStructuredErrors(v, &ErrorCapture::structured, &capture);
    const int r = xmlSchemaValidateDoc(v, doc);
    xmlSchemaFreeValidCtxt(v);
    if (r == 0) return true;
    error = {err::DocumentoNonValido,
             capture.hasError() ? capture.italiano() : QStringLiteral("Il documento non è conforme allo schema."),
             capture.line()};
    return false;
}

// Installs a freshly parsed tree (or an empty one) in the document.
void installTree(DocData& d, xmlDocPtr fresh, bool nodesHeld) {
    if (d.xpath) {
        xmlXPathFreeContext(d.xpath);
        d.xpath = nullptr;
    }
    // The names were interned in the old tree's dictionary.
    d.names.clear();
    for (auto& slot : d.recentNames) slot = detail::DocData::NameSlot{};
    d.namesTree = nullptr;
    d.followed = detail::DocData::Seguito{};
    detail::Tree old = std::move(d.current);
    d.current = detail::Tree{};
    d.current.doc = fresh ? fresh : detail::newTree();
    if (!fresh) d.current.arena = std::make_unique<detail::Arena>();
    d.built = !fresh;
    if (nodesHeld)
        d.retired.push_back(std::move(old));
    else
        old.release();
}

// The text that the entity references of the tree stand for, in bytes, as
// reading the nodes' text would expand it; counting stops past limit. Each
// entity's expansion is counted once and then reused.
class ExpansionCounter {
public:
    explicit ExpansionCounter(qint64 limit) : limit_(limit) {}

    // False when the references of the tree stand for more than the limit.
    bool withinLimit(xmlNodePtr root) {
        walk(root);
        return total_ <= limit_;
    }

private:
    void walk(xmlNodePtr n) {
        for (; n && total_ <= limit_; n = n->next) {
            if (n->type == XML_ENTITY_REF_NODE) {
                total_ += sizeOf(reinterpret_cast<xmlEntityPtr>(n->children));
                continue;
            }
            if (n->type == XML_ELEMENT_NODE)
                for (xmlAttrPtr a = n->properties; a; a = a->next) walk(a->children);
            if (n->type == XML_ELEMENT_NODE || n->type == XML_DOCUMENT_NODE) walk(n->children);
        }
    }

    // The bytes one reference to the entity stands for (its replacement with
    // the references inside it expanded in turn).
    qint64 sizeOf(xmlEntityPtr e) {
        if (!e || e->etype == XML_INTERNAL_PREDEFINED_ENTITY) return e && e->content ? xmlStrlen(e->content) : 0;
        if (const auto known = sizes_.find(e); known != sizes_.end()) return known->second;
        sizes_[e] = limit_ + 1;  // a reference loop counts as too large
        qint64 size = 0;
        if (e->children) {
            for (xmlNodePtr c = e->children; c && size <= limit_; c = c->next) size += contentSize(c);
        } else if (e->content) {
            size = xmlStrlen(e->content);
        }
        sizes_[e] = size;
        return size;
    }

    qint64 contentSize(xmlNodePtr n) {
        switch (n->type) {
        case XML_ENTITY_REF_NODE:
            return sizeOf(reinterpret_cast<xmlEntityPtr>(n->children));
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
            return n->content ? xmlStrlen(n->content) : 0;
        case XML_ELEMENT_NODE: {
            qint64 size = 0;
            for (xmlNodePtr c = n->children; c && size <= limit_; c = c->next) size += contentSize(c);
            return size;
        }
        default:
            return 0;
        }
    }

    qint64 limit_;
    qint64 total_ = 0;
    std::map<xmlEntityPtr, qint64> sizes_;
};

bool declaresEntities(xmlDocPtr doc) {
    return (doc->intSubset && doc->intSubset->entities) || (doc->extSubset && doc->extSubset->entities);
}

// Parses with read(), then adds the declaration node, drops blanks and
// validates. Returns the tree or nullptr with error filled.
template <class Read>
xmlDocPtr parse(Read read, const QString& textForEncoding, bool fromText, const detail::SchemaData* schemas,
                ParseError& error) {
    xmlDocPtr doc;
    {
        ErrorCapture capture;
        xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
        doc = ctxt ? read(ctxt) : nullptr;
        if (ctxt) xmlFreeParserCtxt(ctxt);
        if (!doc) {
            const bool empty = capture.code() == XML_ERR_DOCUMENT_EMPTY;
            error = {empty ? err::NessunElementoRadice : err::DocumentoMalformato,
                     capture.hasError() ? capture.italiano() : QStringLiteral("Il documento non può essere letto."),
                     capture.line()};
            if (empty && capture.message().isEmpty()) error.reason = QStringLiteral("Il documento non ha un elemento radice.");
            return nullptr;
        }
    }
    // The parser keeps entity references in the tree; what they stand for is
    // bounded here, schema or not, before any text is read out of them.
    if (declaresEntities(doc) && !ExpansionCounter(detail::kMaxEntityExpansionBytes).withinLimit(reinterpret_cast<xmlNodePtr>(doc))) {
        xmlFreeDoc(doc);
        error = detail::expansionError();
        return nullptr;
    }
    addDeclarationNode(doc, fromText ? encodingOfText(textForEncoding) : qs(doc->encoding));
    // The walk that drops the blanks also counts the pieces of each text.
    bool fragmentato = false;
    if (xmlNodePtr root = xmlDocGetRootElement(doc)) fragmentato = stripBlanks(root, preserveSpace(root, false));
    if (schemas && !schemas->entries.empty() && !validate(doc, *schemas, error, fragmentato)) {
        xmlFreeDoc(doc);
        return nullptr;
    }
    error = {};
    return doc;
}

// ---- Serialisation -----------------------------------------------------------

using Scrittura = std::function<bool(const char*, int)>;

int writePiece(void* context, const char* buffer, int len) {
    return (*static_cast<const Scrittura*>(context))(buffer, len) ? len : -1;
}

// While it lives the tree's encoding is the one being written, so that
// libxml2 leaves non-ASCII attribute text to the encoder.
class EncodingScope {
public:
    EncodingScope(xmlDocPtr doc, const QByteArray& encoding) : doc_(doc), saved_(doc->encoding) {
        doc_->encoding = xmlStrdup(xc(encoding));
    }
    ~EncodingScope() {
        xmlFree(const_cast<xmlChar*>(doc_->encoding));
        doc_->encoding = saved_;
    }

private:
    xmlDocPtr doc_;
    const xmlChar* saved_;
};

// The bytes written as they are: in text (bit 1) and in an attribute's
// value (bit 2). The others end a run: the end, markup, carriage
// returns, non-ASCII bytes and, in values, quotes, line feeds and tabs.
struct Semplici {
    unsigned char bit[256] = {};
    constexpr Semplici() {
        for (int c = 1; c < 0x80; ++c) {
            if (c == '<' || c == '>' || c == '&' || c == '\r') continue;
            bit[c] = 1;
            if (c != '"' && c != '\n' && c != '\t') bit[c] |= 2;
        }
    }
};
constexpr Semplici kSemplici{};

// A direct writer of the trees a program builds (elements, attributes,
// text, comments, processing instructions; no namespaces, no entities, no
// CDATA) in UTF-8 or ISO-8859-1: the bytes libxml2's saver writes for them,
// without its output buffers. Any other tree goes to libxml2.
class Scrittore {
public:
    Scrittore(bool latin1, const std::function<bool(const char*, int)>& write) : latin1_(latin1), write_(write) {}

    // Whether the tree under n (n included) is one this writer handles.
    static bool adatto(xmlNodePtr n) {
        for (xmlNodePtr cur = n; cur;) {
            switch (cur->type) {
            case XML_ELEMENT_NODE:
                if (cur->ns || cur->nsDef || !nomeSemplice(cur->name)) return false;
                for (xmlAttrPtr a = cur->properties; a; a = a->next) {
                    if (a->ns || !nomeSemplice(a->name)) return false;
                    for (xmlNodePtr t = a->children; t; t = t->next)
                        if (t->type != XML_TEXT_NODE) return false;
                }
                break;
            case XML_TEXT_NODE:
                // Text marked to be written unescaped goes to libxml2.
                if (xmlStrEqual(cur->name, BAD_CAST "textnoenc")) return false;
                break;
            case XML_COMMENT_NODE:
            case XML_PI_NODE:
                if (!nomeSemplice(cur->name) && cur->type == XML_PI_NODE) return false;
                break;
            default:
                return false;
            }
            // Depth first, as far as n's own subtree goes.
            if (cur->type == XML_ELEMENT_NODE && cur->children) {
                cur = cur->children;
                continue;
            }
            while (cur != n && !cur->next) cur = cur->parent;
            if (cur == n) break;
            cur = cur->next;
        }
        return true;
    }

    // Writes n and its subtree; false when a piece was refused.
    bool scrivi(xmlNodePtr n) {
        for (xmlNodePtr cur = n; cur;) {
            bool discendi = false;
            switch (cur->type) {
            case XML_ELEMENT_NODE:
                marca(aperture_, cur->name, "<", "");
                for (xmlAttrPtr a = cur->properties; a; a = a->next) {
                    marca(attributi_, a->name, " ", "=\"");
                    for (xmlNodePtr t = a->children; t; t = t->next) contenuto(t, true);
                    aggiungi("\"", 1);
                }
                if (cur->children) {
                    aggiungi(">", 1);
                    discendi = true;
                } else {
                    aggiungi("/>", 2);
                }
                break;
            case XML_TEXT_NODE:
                contenuto(cur, false);
                break;
            case XML_COMMENT_NODE:
                if (cur->content) {
                    aggiungi("<!--", 4);
                    grezzo(cur->content);
                    aggiungi("-->", 3);
                }
                break;
            case XML_PI_NODE:
                aggiungi("<?", 2);
                aggiungi(cur->name);
                if (cur->content) {
                    aggiungi(" ", 1);
                    grezzo(cur->content);
                }
                aggiungi("?>", 2);
                break;
            default:
                break;
            }
            if (!ok_) return false;
            if (discendi) {
                cur = cur->children;
                continue;
            }
            // Up through the elements whose children are done, closing them.
            while (cur != n && !cur->next) {
                cur = cur->parent;
                marca(chiusure_, cur->name, "</", ">");
            }
            if (cur == n) break;
            cur = cur->next;
        }
        return svuota();
    }

    bool svuota() {
        if (ok_ && n_ > 0) ok_ = write_(buffer_.get(), static_cast<int>(n_));
        n_ = 0;
        return ok_;
    }

private:
    static constexpr size_t kPezzo = 64 * 1024;

    // ASCII names only: others are written by libxml2 through its encoder.
    static bool nomeSemplice(const xmlChar* nome) {
        if (!nome) return false;
        for (const xmlChar* c = nome; *c; ++c)
            if (*c >= 0x80) return false;
        return true;
    }

    void aggiungi(const char* dati, size_t n) {
        if (n_ + n > kPezzo) svuota();
        if (n > kPezzo) {
            if (ok_) ok_ = write_(dati, static_cast<int>(n));
            return;
        }
        copia(buffer_.get() + n_, dati, n);
        n_ += n;
    }
    // The few bytes of a name or a value mostly: copied without a call,
    // in two overlapping moves that read none past the end.
    static void copia(char* a, const char* da, size_t n) {
        if (n >= 8 && n <= 16) {
            quint64 x, y;
            std::memcpy(&x, da, 8);
            std::memcpy(&y, da + n - 8, 8);
            std::memcpy(a, &x, 8);
            std::memcpy(a + n - 8, &y, 8);
        } else if (n >= 4 && n < 8) {
            quint32 x, y;
            std::memcpy(&x, da, 4);
            std::memcpy(&y, da + n - 4, 4);
            std::memcpy(a, &x, 4);
            std::memcpy(a + n - 4, &y, 4);
        } else if (n < 4) {
            for (size_t i = 0; i < n; ++i) a[i] = da[i];
        } else {
            std::memcpy(a, da, n);
        }
    }

    // The markup around a name ("<name", " name=\"", "</name>"), made once
    // for each name met and kept by where the name's bytes are (the tree
    // does not change while it is written): a name repeated on every
    // element is neither measured nor copied piece by piece again.
    static constexpr size_t kFrammento = 48;
    struct Frammento {
        const xmlChar* nome = nullptr;
        size_t n = 0;
        char testo[kFrammento] = {};
    };
    using Frammenti = Frammento[32];
    template <size_t P, size_t D>
    void marca(Frammenti& tavola, const xmlChar* nome, const char (&prima)[P], const char (&dopo)[D]) {
        Frammento& f = tavola[(reinterpret_cast<quintptr>(nome) >> 3) % std::size(tavola)];
        if (f.nome != nome) {
            const size_t n = std::strlen(reinterpret_cast<const char*>(nome));
            if (P - 1 + n + D - 1 > kFrammento) {
                aggiungi(prima, P - 1);
                aggiungi(reinterpret_cast<const char*>(nome), n);
                aggiungi(dopo, D - 1);
                return;
            }
            std::memcpy(f.testo, prima, P - 1);
            std::memcpy(f.testo + P - 1, nome, n);
            std::memcpy(f.testo + P - 1 + n, dopo, D - 1);
            f.n = P - 1 + n + D - 1;
            f.nome = nome;
        }
        if (n_ + kFrammento > kPezzo) svuota();
        std::memcpy(buffer_.get() + n_, f.testo, kFrammento);
        n_ += f.n;
    }
    void aggiungi(const xmlChar* testo) { aggiungi(reinterpret_cast<const char*>(testo), std::strlen(reinterpret_cast<const char*>(testo))); }

    // A text node's content. A short one kept in the node itself (see
    // setTextContent: the 16 bytes of its attribute and namespace pointers)
    // is looked at in one piece: when none of its bytes needs a reference,
    // it is copied whole.
    void contenuto(xmlNodePtr t, bool attributo) {
#if defined(__SSE2__)
        const auto* inPlace = reinterpret_cast<const xmlChar*>(&t->properties);
        static_assert(offsetof(xmlNode, nsDef) == offsetof(xmlNode, properties) + sizeof(void*));
        if (t->content == inPlace && n_ + 16 <= kPezzo) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(inPlace));
            __m128i speciali = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_setzero_si128()), _mm_cmpeq_epi8(v, _mm_set1_epi8('<'))),
                                            _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('>')), _mm_cmpeq_epi8(v, _mm_set1_epi8('&'))));
            speciali = _mm_or_si128(speciali, _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')));
            if (attributo)
                speciali = _mm_or_si128(_mm_or_si128(speciali, _mm_cmpeq_epi8(v, _mm_set1_epi8('"'))),
                                        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\t'))));
            // Bytes beyond ASCII count too (their sign bit).
            const unsigned maschera = static_cast<unsigned>(_mm_movemask_epi8(speciali) | _mm_movemask_epi8(v));
            // The content ends within the 16 bytes: the first of them to
            // stop at is its end, or a byte to write otherwise.
            const int primo = std::countr_zero(maschera);
            if (primo < 16 && inPlace[primo] == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(buffer_.get() + n_), v);
                n_ += static_cast<size_t>(primo);
                return;
            }
        }
#endif
        testo(t->content, attributo);
    }

    // One character of UTF-8 from s (advanced past it), as the encoding holds
    // it or as a numeric reference.
    void nonAscii(const xmlChar*& s) {
        if (!latin1_) {
            aggiungi(reinterpret_cast<const char*>(s++), 1);
            return;
        }
        int lunghezza = 4;
        const int c = xmlGetUTF8Char(s, &lunghezza);
        if (c < 0) {
            // Not UTF-8 (libxml2 would stop here): the byte as it is.
            aggiungi(reinterpret_cast<const char*>(s++), 1);
            return;
        }
        s += lunghezza;
        if (c <= 0xFF) {
            const char byte = static_cast<char>(c);
            aggiungi(&byte, 1);
        } else {
            char riferimento[16];
            const int n = std::snprintf(riferimento, sizeof riferimento, "&#%d;", c);
            aggiungi(riferimento, static_cast<size_t>(n));
        }
    }

    // Text or an attribute's value, with the references libxml2 writes; the
    // runs of characters written as they are go in one copy.
    void testo(const xmlChar* s, bool attributo) {
        if (!s) return;
        const unsigned char maschera = attributo ? 2 : 1;
        for (;;) {
            const xmlChar* inizio = s;
            while (kSemplici.bit[*s] & maschera) ++s;
            if (s != inizio) aggiungi(reinterpret_cast<const char*>(inizio), static_cast<size_t>(s - inizio));
            switch (*s) {
            case 0: return;
            case '<': aggiungi("&lt;", 4); break;
            case '>': aggiungi("&gt;", 4); break;
            case '&': aggiungi("&amp;", 5); break;
            case '\r': aggiungi("&#13;", 5); break;
            case '"': aggiungi("&quot;", 6); break;
            case '\n': aggiungi("&#10;", 5); break;
            case '\t': aggiungi("&#9;", 4); break;
            default: nonAscii(s); continue;
            }
            ++s;
        }
    }

    // Comments and instructions: no references but those of the encoding.
    void grezzo(const xmlChar* s) {
        for (;;) {
            const xmlChar* inizio = s;
            while (*s && *s < 0x80) ++s;
            if (s != inizio) aggiungi(reinterpret_cast<const char*>(inizio), static_cast<size_t>(s - inizio));
            if (!*s) return;
            nonAscii(s);
        }
    }

    Frammenti aperture_, attributi_, chiusure_;
    bool latin1_;
    const std::function<bool(const char*, int)>& write_;
    std::unique_ptr<char[]> buffer_ = std::make_unique_for_overwrite<char[]>(kPezzo);
    size_t n_ = 0;
    bool ok_ = true;
};

}  // namespace

QByteArray detail::Access::serialise(const Node& node, bool forSave) {
    QByteArray out;
    serialise(node, forSave, {}, [&out](const char* buffer, int len) {
        out.append(buffer, len);
        return true;
    });
    return out;
}

void detail::Access::serialise(const Node& node, bool forSave, const std::function<void()>& start,
                               const std::function<bool(const char*, int)>& write) {
    xmlNodePtr n = node.ptr();
    const bool whole = n->type == XML_DOCUMENT_NODE;
    xmlDocPtr doc = whole ? reinterpret_cast<xmlDocPtr>(n) : n->doc;
    xmlNodePtr decl = whole ? declarationOf(doc) : nullptr;
    QByteArray encoding = "UTF-8";
    if (decl && forSave) {
        const QString e = declaredEncoding(qs(decl->content));
        if (!e.isEmpty()) encoding = e.toLatin1();
        xmlCharEncodingHandlerPtr h = xmlFindCharEncodingHandler(encoding.constData());
        if (!h) fail(QStringLiteral("La codifica \"%1\" della dichiarazione non può essere scritta.").arg(e));
        xmlCharEncCloseFunc(h);
    }
    if (start) start();
    if (decl && !forSave) {
        // A string carries no encoding: the declaration is written without it.
        static const QRegularExpression re(QStringLiteral("\\s+encoding\\s*=\\s*([\"'])[^\"']*\\1"));
        const QByteArray d = "<?xml " + qs(decl->content).remove(re).toUtf8() + "?>";
        if (!write(d.constData(), static_cast<int>(d.size()))) return;
    }
    // A whole document saved in UTF-8 or ISO-8859-1 (the reports) is written
    // directly when its tree is a plain one.
    const QByteArray codifica = encoding.toUpper();
    if (whole && forSave && (codifica == "UTF-8" || codifica == "ISO-8859-1")) {
        const auto& d = node.d_;
        bool adatto = true;
        if (!(d && doc == d->current.doc && d->built))
            for (xmlNodePtr c = doc->children; c && adatto; c = c->next) adatto = Scrittore::adatto(c);
        if (adatto) {
            Scrittore scrittore(codifica == "ISO-8859-1", write);
            for (xmlNodePtr c = doc->children; c; c = c->next)
                if (!scrittore.scrivi(c)) return;
            return;
        }
    }
    EncodingScope scope(doc, encoding);
    xmlSaveCtxtPtr s = xmlSaveToIO(writePiece, nullptr, const_cast<Scrittura*>(&write), encoding.constData(), XML_SAVE_AS_XML);
    if (!s) fail(QStringLiteral("Impossibile serializzare il documento."));
    if (whole) {
        for (xmlNodePtr c = doc->children; c; c = c->next)
            if (c != decl || forSave) xmlSaveTree(s, c);
    } else {
        xmlSaveTree(s, n);
    }
    xmlSaveClose(s);
}

bool detail::Access::loadBytes(Document& document, const QByteArray& bytes, const QString& url, bool fromText) {
    auto& d = *document.d_;
    const bool held = document.d_.use_count() > 1;
    if (bytes.size() > detail::kMaxDocumentBytes) {
        installTree(d, nullptr, held);
        d.parseError = detail::tooLargeError();
        return false;
    }
    if (detail::AttributeGuard guard; !guard.watch(bytes.constData(), bytes.size())) {
        installTree(d, nullptr, held);
        d.parseError = guard.error();
        return false;
    }
    const QByteArray u = url.toUtf8();
    const QString text = fromText ? QString::fromUtf8(bytes.left(400)) : QString();
    xmlDocPtr doc = parse(
        [&](xmlParserCtxtPtr ctxt) {
            return xmlCtxtReadMemory(ctxt, bytes.constData(), static_cast<int>(bytes.size()),
                                     u.isEmpty() ? nullptr : u.constData(), fromText ? "UTF-8" : nullptr,
                                     detail::kParseOptions | (fromText ? XML_PARSE_IGNORE_ENC : 0));
        },
        text, fromText, d.schemas.get(), d.parseError);
    installTree(d, doc, held);
    if (doc) d.current.fileBytes = bytes.size();
    return doc != nullptr;
}

// ---- Document ----------------------------------------------------------------

Document::Document() : Node(std::make_shared<DocData>(), nullptr) {}

bool Document::load(const QString& path) {
    auto& d = *d_;
    const bool held = d_.use_count() > 1;
    QFile file(path);
    if (auto e = detail::openForReading(path, file)) {
        installTree(d, nullptr, held);
        d.parseError = *e;
        return false;
    }
    const QByteArray url = detail::fileUrl(path);
    detail::FileReader reader{&file};
    xmlDocPtr doc = parse(
        [&](xmlParserCtxtPtr ctxt) {
            return xmlCtxtReadIO(ctxt, &detail::FileReader::read, nullptr, &reader, url.constData(), nullptr,
                                 detail::kParseOptions);
        },
        QString(), false, d.schemas.get(), d.parseError);
    if (const auto r = reader.refusal()) {
        if (doc) xmlFreeDoc(doc);
        doc = nullptr;
        d.parseError = *r;
    }
    installTree(d, doc, held);
    if (doc) d.current.fileBytes = reader.total;
    return doc != nullptr;
}

bool Document::loadXML(const QString& text) { return Access::loadBytes(*this, text.toUtf8(), QString(), true); }

const ParseError& Document::parseError() const { return d_->parseError; }

void Document::setSchemas(const SchemaCollection& schemas) { d_->schemas = schemas.d_; }

void Document::setSelectionNamespaces(const QString& declarations) {
    static const QRegularExpression item(
        QStringLiteral("\\G\\s*xmlns(?::([A-Za-z_][A-Za-z0-9_.\\-]*))?\\s*=\\s*([\"'])([^\"']*)\\2"));
    std::vector<std::pair<QByteArray, QByteArray>> parsed;
    qsizetype at = 0;
    while (at < declarations.size()) {
        const auto m = item.match(declarations, at);
        if (!m.hasMatch()) {
            if (declarations.mid(at).trimmed().isEmpty()) break;
            fail(QStringLiteral("Dichiarazione di spazi dei nomi non valida: %1").arg(declarations));
        }
        // A default namespace has no use in XPath 1.0 and is ignored.
        if (!m.captured(1).isEmpty()) parsed.emplace_back(m.captured(1).toUtf8(), m.captured(3).toUtf8());
        at = m.capturedEnd();
    }
    d_->selectionNamespaces = std::move(parsed);
    if (d_->xpath) d_->registerNamespaces(d_->xpath);
}

void Document::followAttribute(const QString& name) {
    detail::DocData& d = *d_;
    d.followed = detail::DocData::Seguito{};
    xmlDocPtr doc = d.current.doc;
    if (!doc || !doc->dict || !d.isBuilt(doc)) return;
    // A name the tree's dictionary lacks is on no node of it (a built tree
    // interns every name it is given).
    const detail::Utf8 q(name);
    if (q.size() == 0 || xmlDictExists(doc->dict, q.c(), q.size())) return;
    const xmlChar* interned = d.validName(doc, name);
    if (!interned) return;
    d.followed.tree = doc;
    d.followed.name = interned;
}

void Document::save(const QString& path, SaveMode mode) const {
    // The file is written as the tree is serialised, without a copy of the
    // whole text in memory; the checks of the path come once the encoding
    // is known to be writable, as a failed save leaves the file as it was.
    win::WholeFile file(path, mode == SaveMode::Durable ? win::WholeFile::Sync::disk : win::WholeFile::Sync::system);
    const QFileInfo info(path);
    auto fallito = [&]() -> vb::Errore {
        // A disk with no room: said so in the program's words, with its folder.
        if (file.failure() == win::WholeFile::Failure::noSpace)
            return vb::Errore(vb::err::DiscoPieno, QStringLiteral("Impossibile salvare il file \"%1\": spazio su disco insufficiente nella cartella %2.")
                                                       .arg(info.fileName(), file.folder()));
        const long numero = file.failure() == win::WholeFile::Failure::permission ? vb::err::AutorizzazioneNegata
                            : file.failure() == win::WholeFile::Failure::missingFolder ? vb::err::PercorsoNonTrovato
                                                                                        : vb::err::AccessoPercorso;
        return vb::Errore(numero, QStringLiteral("Impossibile salvare \"%1\": %2.").arg(path, file.reason()));
    };
    auto apri = [&] {
        if (!info.absoluteDir().exists())
            throw vb::Errore(vb::err::PercorsoNonTrovato,
                             QStringLiteral("Impossibile salvare \"%1\": la cartella non esiste.").arg(path));
        if (info.isDir())
            throw vb::Errore(vb::err::AccessoPercorso, QStringLiteral("Impossibile salvare \"%1\": è una cartella.").arg(path));
        if (info.exists() && !info.isWritable())
            throw vb::Errore(vb::err::AutorizzazioneNegata,
                             QStringLiteral("Impossibile salvare \"%1\": il file è di sola lettura.").arg(path));
        if (!file.open()) throw fallito();
    };
    bool scritto = true;
    Access::serialise(*this, true, apri, [&](const char* buffer, int len) {
        scritto = file.write(buffer, len);
        return scritto;
    });
    if (!scritto || !file.commit()) throw fallito();
}

Node Document::createElement(const QString& name) {
    xmlDocPtr doc = d_->current.doc;
    detail::Arena* arena = d_->current.arena.get();
    const xmlChar* interned = d_->validName(doc, name);
    if (!interned) {
        const QByteArray q = name.toUtf8();
        if (q.isEmpty() || xmlValidateName(xc(q), 0) != 0)
            fail(QStringLiteral("\"%1\" non è un nome di elemento valido.").arg(name));
        if (!arena || !doc->dict) {
            xmlNodePtr n = xmlNewDocNode(doc, nullptr, xc(q), nullptr);
            d_->nameUsed(doc, xc(q));
            d_->detached(n);
            return Access::wrap(d_, n);
        }
        interned = xmlDictLookup(doc->dict, xc(q), static_cast<int>(q.size()));
        if (!interned) throw std::bad_alloc();
        d_->nameUsed(doc, interned);
    }
    if (arena) return Access::wrap(d_, detail::newElement(*arena, doc, interned));
    xmlNodePtr n = xmlNewDocNodeEatName(doc, nullptr, const_cast<xmlChar*>(interned), nullptr);
    d_->detached(n);
    return Access::wrap(d_, n);
}

Node Document::createTextNode(const QString& text) {
    detail::Arena* arena = d_->current.arena.get();
    xmlNodePtr n = detail::newText(d_->current.doc, detail::Utf8(text), arena);
    if (!arena) d_->detached(n);
    return Access::wrap(d_, n);
}

Node Document::createProcessingInstruction(const QString& target, const QString& data) {
    const QByteArray t = target.toUtf8();
    if (t.isEmpty() || xmlValidateName(xc(t), 0) != 0)
        fail(QStringLiteral("\"%1\" non è un nome di istruzione di elaborazione valido.").arg(target));
    xmlDocPtr doc = d_->current.doc;
    xmlNodePtr n;
    if (detail::Arena* arena = d_->current.arena.get(); arena && doc->dict) {
        const xmlChar* name = xmlDictLookup(doc->dict, xc(t), static_cast<int>(t.size()));
        if (!name) throw std::bad_alloc();
        n = detail::newInstruction(*arena, doc, name, detail::Utf8(data));
    } else {
        n = xmlNewDocPI(doc, xc(t), xc(data.toUtf8()));
        d_->detached(n);
    }
    d_->nameUsed(doc, xc(t));
    return Access::wrap(d_, n);
}

Node Document::documentElement() const { return Access::wrap(d_, xmlDocGetRootElement(d_->current.doc)); }

// ---- SchemaCollection ----------------------------------------------------------

SchemaCollection::SchemaCollection() : d_(std::make_shared<detail::SchemaData>()) { detail::initLibraries(); }

bool SchemaCollection::isEmpty() const { return d_->entries.empty(); }

void SchemaCollection::add(const QString& namespaceUri, const QString& xsdPath) {
    QByteArray bytes;
    if (!detail::readFile(xsdPath, &bytes))
        throw vb::Errore(err::OggettoNonTrovato, QStringLiteral("Impossibile trovare lo schema \"%1\".").arg(xsdPath));
    ErrorCapture capture;
    xmlDocPtr source = detail::readSafely(bytes, xsdPath);
    if (!source)
        fail(QStringLiteral("Lo schema \"%1\" non è un documento XML ben formato: %2 (riga %3)")
                 .arg(xsdPath, capture.message())
                 .arg(capture.line()));
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewDocParserCtxt(source);
    xmlSchemaSetParserStructuredErrors(pc, &ErrorCapture::structured, &capture);
    xmlSchemaPtr schema = xmlSchemaParse(pc);
    xmlSchemaFreeParserCtxt(pc);
    if (!schema) {
        xmlFreeDoc(source);
        fail(QStringLiteral("Lo schema \"%1\" non è valido: %2").arg(xsdPath, capture.message()));
    }
    const QString target = qs(schema->targetNamespace);
    if (target != namespaceUri) {
        xmlSchemaFree(schema);
        xmlFreeDoc(source);
        fail(QStringLiteral("Lo schema \"%1\" è per lo spazio dei nomi \"%2\", non per \"%3\".")
                 .arg(xsdPath, target, namespaceUri));
    }
    for (auto& e : d_->entries) {
        if (e.namespaceUri == namespaceUri) {
            xmlSchemaFree(e.schema);
            xmlFreeDoc(e.source);
            e.source = source;
            e.schema = schema;
            return;
        }
    }
    d_->entries.push_back({namespaceUri, source, schema});
}

}  // namespace xml
