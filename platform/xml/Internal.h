#pragma once
// Internals shared by the sources of platform/xml; not part of its interface.

#include "platform/xml/Document.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>

#include <bit>
#include <clocale>
#include <locale.h>
#include <cstring>
#include <functional>

#include <memory>
#include <optional>
#include <vector>

namespace xml::detail {

// Sets up libxml2 and libxslt once per process: no network for external
// resources, the safe loader and security preferences of the XSLT processor.
void initLibraries();

// The largest document load and loadXML read; a larger one is refused with a
// parse error before it can fill the memory with its tree.
constexpr qint64 kMaxDocumentBytes = 128LL * 1024 * 1024;

// The most text that the entity references of one document may stand for in
// total; a document whose references expand further is refused.
constexpr qint64 kMaxEntityExpansionBytes = 4LL * 1024 * 1024;

// The parser options of every document this layer reads.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_BIG_LINES;

// The most text one element may hold directly (libxml2's limit for one text
// node of a tree), and the most attributes one element may have: the
// parser's check of repeated attributes costs the square of their number, so
// a tag with more is stopped before the parser reads it.
constexpr qint64 kMaxTextBytes = 10000000;
constexpr int kMaxAttributes = 256;

// Watches the bytes of a document on their way to the parser and finds the
// first start tag with more than kMaxAttributes attributes (comments, CDATA
// sections, instructions, the document type's declarations and quoted values
// are passed over). Works on the encodings that keep ASCII's bytes and on
// UTF-16; other ones are not watched.
class AttributeGuard {
public:
    // False from the chunk that holds such a tag on: what follows is not to
    // be parsed.
    bool watch(const char* data, qint64 length);
    bool refused() const { return refused_; }
    // The parse error of the refusal, with the tag's line.
    ParseError error() const;

private:
    enum State : unsigned char {
        text, open, bang, bangDash, comment, cdata, instruction, startTag, endTag, tagValue, declaration,
        declarationValue, subset, subsetOpen, subsetBang, subsetBangDash, subsetDeclaration, subsetValue
    };
    enum Units : unsigned char { unknown, bytes, utf16le, utf16be, none };
    bool unit(unsigned c);

    Units units_ = unknown;
    State state_ = text;
    State back_ = text;       // where a comment or instruction returns to
    unsigned char quote_ = 0;  // the quote that closes the current value
    int run_ = 0;              // '-', ']' or '?' just before, for the ends of sections
    int attributes_ = 0;
    long line_ = 1;
    int odd_ = -1;             // a UTF-16 unit's first byte
    bool refused_ = false;
};

// A file read for the parser: stopped once it passes kMaxDocumentBytes (a
// file that grows while it is read, or one whose size the system does not
// tell) or once the guard finds a tag with too many attributes.
struct FileReader {
    QFile* file;
    qint64 total = 0;
    bool tooLarge = false;
    AttributeGuard guard;
    // libxml2's read callback (context: the FileReader).
    static int read(void* context, char* buffer, int len);
    // Why the reading was stopped, if it was.
    std::optional<ParseError> refusal() const;
};

// Opens a file to read as a document: the error of a missing or unreadable
// file, of one larger than kMaxDocumentBytes, and of an empty one.
std::optional<ParseError> openForReading(const QString& path, QFile& file);
// The errors of a reading refused for its size.
ParseError tooLargeError();
ParseError emptyFileError();
ParseError expansionError(long line = 0);
ParseError textTooLongError(const QString& element, long line);
ParseError tooDeepError(long line);

// libxml2 and libxslt write a number as text with the C library's numeric
// conventions: while one lives, this thread has the C locale's ("." as the
// decimal point) whatever the session's locale.
class NumericLocaleC {
public:
    NumericLocaleC() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
        previous_ = uselocale(c);
    }
    ~NumericLocaleC() { uselocale(previous_); }
    NumericLocaleC(const NumericLocaleC&) = delete;
    NumericLocaleC& operator=(const NumericLocaleC&) = delete;

private:
    locale_t previous_;
};

inline const xmlChar* xc(const QByteArray& b) { return reinterpret_cast<const xmlChar*>(b.constData()); }

// s as ASCII bytes in out, with a final zero (out holds s.size() + 1 bytes);
// false, out left half written, when s has a character beyond ASCII.
inline bool asciiInto(QStringView s, char* out) {
    const qsizetype n = s.size();
    const char16_t* u = s.utf16();
    qsizetype i = 0;
    // Four characters at a time while they are ASCII (the packing below
    // reads them in little-endian order).
    for (; std::endian::native == std::endian::little && i + 4 <= n; i += 4) {
        quint64 w;
        std::memcpy(&w, u + i, sizeof w);
        if (w & 0xFF80FF80FF80FF80ULL) return false;
        const quint32 b = static_cast<quint32>((w & 0xFF) | ((w >> 8) & 0xFF00) | ((w >> 16) & 0xFF0000) | ((w >> 24) & 0xFF000000));
        std::memcpy(out + i, &b, sizeof b);
    }
    for (; i < n; ++i) {
        if (u[i] >= 0x80) return false;
        out[i] = static_cast<char>(u[i]);
    }
    out[n] = '\0';
    return true;
}

// A text as libxml2 takes it (UTF-8, as QString::toUtf8 gives it): short
// ASCII text is copied into the object itself, so most names and values of
// a report cost no allocation; anything else goes through toUtf8.
class Utf8 {
public:
    explicit Utf8(QStringView s) {
        const qsizetype n = s.size();
        if (n < static_cast<qsizetype>(sizeof small_) && asciiInto(s, small_)) {
            data_ = small_;
            size_ = n;
            return;
        }
        large_ = s.toUtf8();
        data_ = large_.constData();
        size_ = large_.size();
    }
    Utf8(const Utf8&) = delete;
    Utf8& operator=(const Utf8&) = delete;
    const xmlChar* c() const { return reinterpret_cast<const xmlChar*>(data_); }
    int size() const { return static_cast<int>(size_); }

private:
    char small_[128];
    QByteArray large_;
    const char* data_;
    qsizetype size_;
};

// The memory of the nodes this layer makes in a tree it built itself
// (elements, attributes and their text children, texts, processing
// instructions, and the longer contents of all of them): blocks taken as the
// tree grows, the nodes laid out in the order they are made, all released at
// once with the tree. Nothing in it is ever handed to libxml2 to free: such
// a tree also holds libxml2's own nodes (copies, clones), which its release
// frees one by one, leaving the arena's (see Tree::release).
class Arena {
public:
    Arena() = default;
    ~Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // bytes of memory, aligned for any node; raises std::bad_alloc.
    void* take(size_t bytes) {
        bytes = (bytes + 7) & ~size_t{7};
        if (static_cast<size_t>(end_ - at_) < bytes) return grow(bytes);
        void* p = at_;
        at_ += bytes;
        return p;
    }
    // Whether p lies in one of the blocks (the newest are looked at first).
    bool owns(const void* p) const {
        const char* c = static_cast<const char*>(p);
        for (size_t i = blocks_.size(); i-- > 0;)
            if (c >= blocks_[i].begin && c < blocks_[i].end) return true;
        return false;
    }

private:
    void* grow(size_t bytes);
    struct Block {
        char* begin;
        char* end;
    };
    std::vector<Block> blocks_;
    char* at_ = nullptr;
    char* end_ = nullptr;
};

// A new empty tree with its own dictionary, as parsed trees have: the names
// of its elements and attributes are kept there once.
xmlDocPtr newTree();

// New nodes of doc. With an arena (the tree's) they are made in it, without
// one by libxml2. name is held by the tree's dictionary.
xmlNodePtr newElement(Arena& arena, xmlDocPtr doc, const xmlChar* name);
xmlNodePtr newText(xmlDocPtr doc, const Utf8& text, Arena* arena);
xmlNodePtr newInstruction(Arena& arena, xmlDocPtr doc, const xmlChar* name, const Utf8& data);
// Links n under parent before ref (at the end when ref is null), never
// merging text nodes as the libxml2 helpers would.
void linkBefore(xmlNodePtr parent, xmlNodePtr n, xmlNodePtr ref);
// Replaces the content of a text node (or of an instruction of the arena)
// without a new node. As the parser does, a text of up to 15 bytes goes in
// a text node itself; a longer one goes in the arena when the node is the
// arena's, otherwise in the tree's dictionary when it is short, in a copy of
// its own when not: libxml2 frees and copies those as its own. arena: the
// tree's, or null for a tree without one.
void setTextContent(xmlNodePtr t, const Utf8& text, Arena* arena);
// The same for a text node that has no content yet: short ASCII text goes
// straight into the node, without a conversion first.
void setNewTextContent(xmlNodePtr t, QStringView text, Arena* arena);
inline QString qs(const xmlChar* s) { return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString(); }
// A libxml2 string handed over to us, freed after conversion.
QString takeString(xmlChar* s);

// Collects the first error that libxml2 or libxslt report on this thread
// while it lives, and keeps them off stderr.
// What is wrong with a document in Italian, from libxml2's error (domain,
// code, and the names its English message quotes), with the line when known.
QString motivoItaliano(int domain, int code, const QString& message, int line);

class ErrorCapture {
public:
    ErrorCapture();
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    bool hasError() const { return has_; }
    int code() const { return code_; }
    int line() const { return line_; }
    int domain() const { return domain_; }
    // The reason in Italian, with the line (see motivoItaliano).
    QString italiano() const { return motivoItaliano(domain_, code_, message_, line_); }
    // The reason without trailing line breaks ("" when none was reported).
    const QString& message() const { return message_; }

    static void structured(void* ctx, xmlErrorPtr e);
    void addText(const QString& text);

private:
    bool has_ = false;
    bool structuredSeen_ = false;
    int code_ = 0;
    int domain_ = 0;
    int line_ = 0;
    QString message_;
    QString generic_;
    xmlStructuredErrorFunc prevStructured_;
    void* prevStructuredCtx_;
    xmlGenericErrorFunc prevGeneric_;
    void* prevGenericCtx_;
    ErrorCapture* prevCurrent_;
};

// One libxml2 tree and the nodes detached from it (created, removed or
// replaced), which are freed with the tree. A tree built from nothing has an
// arena: its own nodes are not listed (they go with the arena); the nodes
// libxml2 made for it are, once made and whenever they are linked in, so
// that its release finds every one of them.
struct Tree {
    xmlDocPtr doc = nullptr;
    std::vector<xmlNodePtr> detached;
    std::unique_ptr<Arena> arena;
    // The size of the file or text the tree was read from (0 for a built
    // one): the release of a tree read from more than kReturnAfterBytes
    // hands its memory back (returnFreedMemory), so that the next large tree
    // does not come on top of it.
    qint64 fileBytes = 0;
    void release();
};
constexpr qint64 kReturnAfterBytes = 4 << 20;
// Hands the memory freed so far back to the system.
void returnFreedMemory();

struct SchemaEntry {
    QString namespaceUri;
    xmlDocPtr source = nullptr;
    xmlSchemaPtr schema = nullptr;
};

struct SchemaData {
    std::vector<SchemaEntry> entries;
    ~SchemaData();
};

struct DocData {
    Tree current;
    // Trees replaced by a later load while nodes of them were still held.
    std::vector<Tree> retired;
    ParseError parseError;
    std::shared_ptr<SchemaData> schemas;
    std::vector<std::pair<QByteArray, QByteArray>> selectionNamespaces;
    xmlXPathContextPtr xpath = nullptr;  // for the current tree
    // Element and attribute names already found valid, interned in the
    // dictionary of namesTree (the current tree when it was filled).
    xmlDocPtr namesTree = nullptr;
    QHash<QString, const xmlChar*> names;
    // The last names met, by where their characters are: a caller passing
    // the same string (a literal, mostly) finds it without hashing. Sets of
    // two slots, with the one of each set used less recently.
    struct NameSlot {
        QString name;
        const xmlChar* interned = nullptr;
    };
    NameSlot recentNames[128];
    unsigned char recentOlder[64] = {};
    // The texts of the names last asked for (nodeName), by where the name's
    // bytes are; a slot is used only when its text still equals those bytes,
    // so it needs no clearing when a tree goes.
    struct NameText {
        const xmlChar* name = nullptr;
        QString text;
    };
    NameText nameTexts[64];
    // The elements of the current tree given an attribute of one name since
    // Document::followAttribute (tree null: none followed), in the order they
    // got it, an element again when it got it again.
    struct Seguito {
        xmlDocPtr tree = nullptr;
        const xmlChar* name = nullptr;
        std::vector<xmlNodePtr> elements;
    };
    Seguito followed;
    // A new attribute named name (interned in e's tree) on e.
    void attributeAdded(xmlNodePtr e, const xmlChar* name) {
        if (followed.tree && e->doc == followed.tree && name == followed.name) followed.elements.push_back(e);
    }
    // Whether followed holds every element of doc with that attribute.
    bool following(xmlDocPtr doc) const { return followed.tree && followed.tree == doc && doc == current.doc && built; }
    // Whether the current tree is one this layer built from nothing, with
    // names of ASCII characters only: not parsed, no node copied in from
    // another tree. Such a tree holds nothing the direct writer of save
    // cannot write, so it is written without being checked first.
    bool built = true;

    DocData();
    ~DocData();
    DocData(const DocData&) = delete;
    DocData& operator=(const DocData&) = delete;

    // Remembers a node that has just been detached from (or created in) one
    // of this document's trees; an arena's node needs no remembering.
    void detached(xmlNodePtr n);
    // A node has just been linked into a tree: one that libxml2 made is
    // remembered when the tree has an arena.
    void linked(xmlNodePtr n) {
        if (Arena* a = arenaOf(n->doc); a && !a->owns(n)) detached(n);
    }
    // The arena of doc (one of this document's trees), or null.
    Arena* arenaOf(xmlDocPtr doc) const {
        if (doc == current.doc) return current.arena.get();
        for (const Tree& t : retired)
            if (t.doc == doc) return t.arena.get();
        return nullptr;
    }
    // The XPath context for a node's tree, with the selection namespaces.
    xmlXPathContextPtr contextFor(xmlDocPtr doc, xmlXPathContextPtr* temporary);
    void registerNamespaces(xmlXPathContextPtr ctx) const;
    // The name as the dictionary of doc holds it, checked as an XML name the
    // first time it is met; nullptr when it is not a valid name, or doc is
    // not the current tree or has no dictionary (the caller then checks it).
    const xmlChar* validName(xmlDocPtr doc, const QString& name);
    // The text of an element's or attribute's local name (ASCII names from
    // the slots above, without a new conversion).
    QString nameText(const xmlChar* name);
    // A node named name has been made in doc: the current tree is no longer
    // a built one when doc is it and the name is not ASCII.
    void nameUsed(xmlDocPtr doc, const xmlChar* name);
    // A node of another tree has been copied into doc.
    void copiedInto(xmlDocPtr doc) {
        if (doc == current.doc) built = false;
        if (doc == followed.tree) followed = Seguito{};
    }
    // Whether doc is a built tree (see built): none of its elements and
    // attributes has a namespace, so a qualified name is the name itself,
    // and all their names are held by the tree's dictionary (this layer and
    // libxml2's copies within the tree intern them), one address per name.
    bool isBuilt(xmlDocPtr doc) const { return built && doc == current.doc; }
};

struct Access {
    static Node wrap(const std::shared_ptr<DocData>& d, xmlNodePtr n) { return n ? Node(d, n) : Node(); }
    static xmlNodePtr node(const Node& n) { return n.ptr(); }
    static const std::shared_ptr<DocData>& data(const Node& n) { return n.d_; }
    // Parses bytes into the document (replacing its tree). fromText: the bytes
    // are UTF-8 whatever the declaration says (loadXML).
    static bool loadBytes(Document& doc, const QByteArray& bytes, const QString& url, bool fromText);
    // The serialised node as UTF-8 bytes or in the declared encoding.
    static QByteArray serialise(const Node& n, bool forSave);
    // The same, handed to write piece by piece (a piece it refuses, false,
    // ends the writing). start runs once the encoding is known to be
    // writable, before the first piece.
    static void serialise(const Node& n, bool forSave, const std::function<void()>& start,
                          const std::function<bool(const char*, int)>& write);
};

// Parses a buffer read from path with the safe options (plus extraOptions);
// nullptr on failure, the reason going to the thread's ErrorCapture. Used for
// schemas and style sheets.
xmlDocPtr readSafely(const QByteArray& bytes, const QString& path, int extraOptions = 0);
// The file's bytes, or false when it does not exist or cannot be read.
bool readFile(const QString& path, QByteArray* bytes);
// "file:///..." for a local path, as the base of relative references.
QByteArray fileUrl(const QString& path);

}  // namespace xml::detail
