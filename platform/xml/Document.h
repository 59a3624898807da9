#pragma once
// XML documents: a DOM over libxml2 with XPath 1.0 selection and XSD validation.
//
// Handles. `Node` and `Document` are cheap value handles. Copies of a handle
// refer to the same node; every handle keeps its document's tree alive, so a
// node stays usable (also after it was removed from the tree) for as long as
// some handle refers to it or to its document. A default `Node` is null
// (`isNull()`); using a null node raises error 91. A document and its nodes
// are used by one thread at a time (reads too keep look-up tables in it).
//
// Loading. `load` (a file, synchronously) and `loadXML` (a text) return false
// on failure and leave an empty document; `parseError()` then tells why:
//   - 0xC00CE558 (`err::NessunElementoRadice`): no top-level element (an
//     empty text, or text that is not XML at all);
//   - 0x800C0006 (`err::OggettoNonTrovato`): the file is missing or unreadable;
//   - `err::DocumentoMalformato`: any other well-formedness error;
//   - `err::DocumentoNonValido`: the document breaks the attached schemas;
// each with libxml2's reason text and the line of the error. Codes are the
// signed 32-bit values callers compare with (0xC00CE558 is -1072896680).
// Parsing is safe for outside input: no network access, no DTD loading, no
// entity substitution (external entities are never read), and the time and
// memory of a reading grow at most with the file's size. What would ask for
// more is refused at once with its reason (err::DocumentoMalformato): an
// empty file ("Il file è vuoto.", err::NessunElementoRadice); a document of
// more than 128 MB (line 0), whose tree could exhaust the memory; entity
// references that stand for more than 4 MB of text in total (counted with or
// without schemas, before any text is read) or expansion loops; more than 256
// levels of elements; a text, a name or an attribute's value of more than
// 10 MB; an element with more than 256 attributes (stopped before the parser
// reads the tag); and, when schemas validate the load, an element whose text
// comes in more than 10,000 pieces.
// Text nodes made only of blanks (space, tab, line breaks) are dropped where
// they sit between elements (the indentation of hand-written files), except
// under xml:space="preserve"; an element whose only content is blanks keeps it.
//
// The XML declaration. A loaded document with a declaration carries it as its
// first child: a processing instruction named "xml" whose data is
// `version="1.0"`, then ` encoding="..."` and ` standalone="..."` when declared.
// A built document gets one by appending `createProcessingInstruction("xml",
// "version=\"1.0\" encoding=\"ISO-8859-1\"")` before anything else; it can only
// be the document's first child.
//
// Saving. `save` writes the declaration (when the document has one) and the
// nodes exactly as they are, adding no whitespace or line breaks, in the
// encoding that the declaration names (UTF-8 without a declaration or without
// an encoding in it). Characters the encoding cannot hold are written as
// decimal character references (ISO-8859-1: "œ" becomes "&#339;"). `xml()`
// gives the same text as a string; there the declaration carries no encoding.
//
// Errors of use raise vb::Errore with a clear description: an XPath expression
// that does not parse or gives no node-set, an invalid element name, an insert
// that would break the tree (see appendChild), a file that cannot be written.

#include "platform/vb/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

struct _xmlNode;

namespace xml {

namespace detail {
struct DocData;
struct SchemaData;
struct Access;
}  // namespace detail

// Codes of parseError() and of errors raised by this layer (signed 32-bit).
namespace err {
constexpr long codice(uint32_t hresult) { return static_cast<int32_t>(hresult); }
constexpr long NessunElementoRadice = codice(0xC00CE558);  // no top-level element
constexpr long OggettoNonTrovato = codice(0x800C0006);     // missing file, schema, style sheet
constexpr long DocumentoMalformato = codice(0xC00CE500);   // not well-formed
constexpr long DocumentoNonValido = codice(0xC00CE00D);    // rejected by the schemas
constexpr long OperazioneNonValida = codice(0x80004005);   // XPath, tree or schema misuse
constexpr long RisorsaNonRaggiungibile = codice(0x800C0005);  // HTTP: no connection
constexpr long TempoScaduto = codice(0x80072EE2);          // HTTP: time-out
constexpr long RispostaTroppoGrande = codice(0x800C0007);  // HTTP: response over the size limit
}  // namespace err

// Node types with their DOM numbers.
enum NodeType {
    NODE_INVALID = 0,
    NODE_ELEMENT = 1,
    NODE_ATTRIBUTE = 2,
    NODE_TEXT = 3,
    NODE_CDATA_SECTION = 4,
    NODE_ENTITY_REFERENCE = 5,
    NODE_PROCESSING_INSTRUCTION = 7,
    NODE_COMMENT = 8,
    NODE_DOCUMENT = 9,
    NODE_DOCUMENT_TYPE = 10,
    NODE_DOCUMENT_FRAGMENT = 11,
};

class Node;
using NodeList = QList<Node>;

class Node {
public:
    Node() = default;  // null

    bool isNull() const { return !d_; }
    friend bool operator==(const Node& a, const Node& b) { return a.ptr() == b.ptr(); }
    friend bool operator!=(const Node& a, const Node& b) { return !(a == b); }

    // "pratica", "xsl:if", "#text", "#cdata-section", "#comment", "#document",
    // a processing instruction's target; an attribute's qualified name.
    QString nodeName() const;
    NodeType nodeType() const;

    // Element and document: the concatenated text of all descendant text and
    // CDATA nodes, in document order, unchanged. Attribute: its value. Text,
    // comment, processing instruction: their content.
    QString text() const;
    // Element: replaces all children by one text node (none for ""); the
    // removed children stay valid, detached. Attribute: sets its value. Text,
    // comment, processing instruction: sets the content. Markup characters are
    // data, never parsed.
    void setText(const QString& value);

    // Attributes of an element, by qualified name. getAttribute gives a null
    // QString when the attribute is absent ("" when present and empty).
    QString getAttribute(const QString& name) const;
    // Replaces the value in place (the attribute keeps its position) or adds
    // the attribute after the existing ones.
    void setAttribute(const QString& name, const QString& value);
    void setAttribute(const QString& name, const char* value) { setAttribute(name, QString::fromUtf8(value)); }
    // A value of another kind is written as the platform turns it into text:
    // Booleans "0" (False) and "-1" (True); numbers and dates as CStr gives
    // them with the regional settings; Empty ""; Null raises 94.
    void setAttribute(const QString& name, const vb::Variant& value);
    // Removes the attribute if present (no error otherwise).
    void removeAttribute(const QString& name);
    // The element's attributes in document order (namespace declarations of
    // a loaded document are not listed); empty for other nodes.
    NodeList attributes() const;

    // Children as a snapshot: removing nodes while walking the list is safe.
    // Attributes have no children here.
    NodeList childNodes() const;
    Node firstChild() const;
    Node lastChild() const;
    Node nextSibling() const;
    Node previousSibling() const;
    // Null for the document and for attributes.
    Node parentNode() const;
    bool hasChildNodes() const;

    // Tree changes. Children go under an element or the document; a node
    // already in a tree is moved; a node of another document is copied in
    // and the copy is returned. Raised as errors: inserting an attribute or a
    // document, inserting a node under itself or its descendants, a second
    // element or a text at document level, the "xml" declaration anywhere but
    // first in the document, a reference node that is not a child of this
    // node. Text nodes are never merged.
    Node appendChild(const Node& newChild);
    // refChild null: same as appendChild.
    Node insertBefore(const Node& newChild, const Node& refChild);
    // Returns the removed node, still valid and detached.
    Node removeChild(const Node& oldChild);
    // Returns oldChild, detached.
    Node replaceChild(const Node& newChild, const Node& oldChild);
    // A detached copy in the same document, with its attributes; with deep
    // also all descendants. Not available for the document itself.
    Node cloneNode(bool deep) const;

    // XPath 1.0 relative to this node, with the document's selection
    // namespaces. selectNodes gives the nodes in document order;
    // selectSingleNode the first of them in document order, or null.
    NodeList selectNodes(const QString& expression) const;
    Node selectSingleNode(const QString& expression) const;

    // All descendant elements with this qualified name ("*" for all), in
    // document order; the node itself is not included.
    NodeList getElementsByTagName(const QString& name) const;
    // All descendant elements that have an attribute of this qualified name,
    // in document order; the node itself is not included. On a document:
    // what "//*[@name]" selects, by one walk of the tree.
    NodeList getElementsWithAttribute(const QString& name) const;
    // For each name, whether some descendant element has an attribute of
    // that qualified name (the node itself is not included): one walk of the
    // tree for all the names, which stops once each has been found.
    QList<bool> hasElementsWithAttributes(const QStringList& names) const;

    // The node serialised (for the document: see the header comment).
    QString xml() const;

protected:
    Node(std::shared_ptr<detail::DocData> d, _xmlNode* n) : d_(std::move(d)), n_(n) {}
    _xmlNode* ptr() const;
    _xmlNode* checked() const;  // raises 91 when null

    std::shared_ptr<detail::DocData> d_;
    _xmlNode* n_ = nullptr;  // nullptr on a Document: its current tree

    friend class Document;
    friend struct detail::Access;
};

// A set of XSD schemas, each for one target namespace ("" for none). Shared
// by copies; several documents may use one collection.
class SchemaCollection {
public:
    SchemaCollection();
    // Reads and compiles the schema at once. Raises err::OggettoNonTrovato
    // when the file does not exist or cannot be read, err::OperazioneNonValida
    // when it is no valid schema or its target namespace is not namespaceUri.
    // A second schema for the same namespace replaces the first.
    void add(const QString& namespaceUri, const QString& xsdPath);
    bool isEmpty() const;

private:
    std::shared_ptr<detail::SchemaData> d_;
    friend class Document;
};

// Error of the last load or loadXML; errorCode 0 after a successful one.
struct ParseError {
    long errorCode = 0;
    QString reason;
    long line = 0;
};

// A document. A new Document is empty; copies share it (as object
// references do). Loading replaces the tree for every copy; nodes taken from
// the previous tree stay valid.
class Document : public Node {
public:
    Document();

    bool load(const QString& path);
    bool loadXML(const QString& text);
    const ParseError& parseError() const;

    // Reads the file from start to end as load does, with the same limits,
    // schemas (the one for no namespace, or else the first) and errors
    // (parseError), but keeps no tree: its memory does not grow with the
    // file, and the document stays as it was. element is called for each
    // element down to depth (the root is 1) as it ends, with its path from
    // the root ("A/B/C") and the text it holds directly. The first error
    // ends the reading: a schema's refusal as soon as the schema sees it.
    // True when load would succeed, but for two cases that cost this pass
    // nothing: entity references in attribute values (not expanded here)
    // and a text in many pieces; on the other hand an element that holds
    // more than 10 MB of text in all is refused here.
    bool scan(const QString& path, int depth, const std::function<void(const QString& path, const QString& text)>& element);
    // The same, each element also with its attributes in document order:
    // qualified name and value (the value as the parser gives it, the
    // references of declared entities not expanded, as above).
    using ScanAttributes = QList<std::pair<QString, QString>>;
    using ScanElement = std::function<void(const QString& path, const QString& text, const ScanAttributes& attributes)>;
    bool scan(const QString& path, int depth, const ScanElement& element);

    // Loads validate against these schemas from now on: the root element's
    // namespace must have a schema in the collection and the document must
    // be valid against it. An empty collection turns validation off.
    void setSchemas(const SchemaCollection& schemas);

    // Prefixes for XPath, in the form "xmlns:a='uri1' xmlns:b=\"uri2\"";
    // replaces earlier ones. A malformed text raises err::OperazioneNonValida.
    void setSelectionNamespaces(const QString& declarations);

    // How save puts the new file in place of the old one. Both write a new
    // file beside it (win::WholeFile), check that every byte was taken, and
    // rename it over the old one only then, so a save that fails (a full
    // disk among them) leaves the old file as it was, or no file, never one
    // cut short. Durable also syncs the new file to the disk first (files
    // handed on: a filing's data, answers); Replace leaves that to the system
    // (files every run writes again, such as a validation report), which
    // saves a disk flush per save.
    enum class SaveMode { Durable, Replace };

    // Writes the file, replacing it. A missing folder raises 76, no
    // permission 70, a disk with no room left 61 ("Impossibile salvare il
    // file "<name>": spazio su disco insufficiente nella cartella <folder>."),
    // other write failures 75; an encoding the platform cannot write raises
    // err::OperazioneNonValida. The file keeps the permissions of the one it
    // replaces.
    void save(const QString& path, SaveMode mode = SaveMode::Durable) const;

    // New nodes, detached, belonging to this document. An element name that
    // is not a valid XML name raises err::OperazioneNonValida.
    Node createElement(const QString& name);
    Node createTextNode(const QString& text);
    Node createProcessingInstruction(const QString& target, const QString& data);

    // The root element, or null.
    Node documentElement() const;

    // From now on the elements given an attribute of this name are noted as
    // they get it, so that getElementsWithAttribute(name) finds them without
    // a walk of the whole tree (same answer). Only a tree this document is
    // building that has never had a node of that name takes it; a load, a
    // copied or cloned node, or another followed name ends it.
    void followAttribute(const QString& name);

private:
    friend struct detail::Access;
};

}  // namespace xml
