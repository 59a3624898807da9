#include "platform/xml/Transform.h"

#include "platform/vb/Errore.h"
#include "platform/xml/Internal.h"

#include <libxslt/imports.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

namespace xml {

using detail::Access;
using detail::ErrorCapture;
using detail::NumericLocaleC;

namespace {

[[noreturn]] void failTransform(const QString& description) { throw vb::Errore(err::OperazioneNonValida, description); }

int appendTransformBytes(void* context, const char* buffer, int len) {
    static_cast<QByteArray*>(context)->append(buffer, len);
    return len;
}

struct StyleSheet {
    xsltStylesheetPtr p = nullptr;
    ~StyleSheet() {
        if (p) xsltFreeStylesheet(p);
    }
};

// The declaration node is the serialiser's business, not the style sheet's:
// it is out of the tree while the transform runs.
class DeclarationAside {
public:
    explicit DeclarationAside(xmlDocPtr doc) : doc_(doc) {
        xmlNodePtr first = doc->children;
        if (first && first->type == XML_PI_NODE && xmlStrEqual(first->name, detail::xc("xml"))) {
            decl_ = first;
            xmlUnlinkNode(decl_);
        }
    }
    ~DeclarationAside() {
        if (!decl_) return;
        xmlNodePtr first = doc_->children;
        decl_->parent = reinterpret_cast<xmlNodePtr>(doc_);
        decl_->prev = nullptr;
        decl_->next = first;
        if (first)
            first->prev = decl_;
        else
            doc_->last = decl_;
        doc_->children = decl_;
    }

private:
    xmlDocPtr doc_;
    xmlNodePtr decl_ = nullptr;
};

// Whether the style sheet or one it imports strips blank text from the
// elements of its input: libxslt then frees those text nodes of the input.
bool stripsSpaces(xsltStylesheetPtr style) {
    for (; style; style = xsltNextImport(style))
        if (style->stripSpaces) return true;
    return false;
}

// Copies the children of from under to, in doc, as they are: no text nodes
// merged (as libxml2's deep copy would merge neighbours).
void copyChildren(xmlNodePtr from, xmlNodePtr to, xmlDocPtr doc) {
    for (xmlNodePtr c = from->children; c; c = c->next) {
        xmlNodePtr copy = xmlDocCopyNode(c, doc, c->type == XML_ELEMENT_NODE ? 2 : 1);
        if (!copy) failTransform(QStringLiteral("Impossibile copiare il documento da trasformare."));
        detail::linkBefore(to, copy, nullptr);
        if (c->type == XML_ELEMENT_NODE) copyChildren(c, copy, doc);
    }
}

// The input of a transform: the document's own tree, or a copy of it when
// the style sheet would strip blank text from it: the document stays as it
// was, its nodes held elsewhere stay valid, and nodes that libxml2 may not
// free (those of a built tree's arena) are never given to it to free.
class Input {
public:
    Input(xmlDocPtr tree, xsltStylesheetPtr style) : tree_(tree) {
        if (!stripsSpaces(style)) return;
        copy_ = xmlCopyDoc(tree, 0);
        if (!copy_) failTransform(QStringLiteral("Impossibile copiare il documento da trasformare."));
        try {
            copyChildren(reinterpret_cast<xmlNodePtr>(tree), reinterpret_cast<xmlNodePtr>(copy_), copy_);
        } catch (...) {
            xmlFreeDoc(copy_);
            throw;
        }
    }
    ~Input() {
        if (copy_) xmlFreeDoc(copy_);
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    xmlDocPtr get() const { return copy_ ? copy_ : tree_; }

private:
    xmlDocPtr tree_;
    xmlDocPtr copy_ = nullptr;
};

}  // namespace

QString transformToHtml(const Document& doc, const QString& styleSheetPath) {
    detail::initLibraries();
    QByteArray bytes;
    if (!detail::readFile(styleSheetPath, &bytes))
        throw vb::Errore(err::OggettoNonTrovato,
                         QStringLiteral("Impossibile trovare il foglio di stile \"%1\".").arg(styleSheetPath));
    ErrorCapture capture;
    StyleSheet style;
    {
        xmlDocPtr source = detail::readSafely(bytes, styleSheetPath, XML_PARSE_NOCDATA);
        if (!source)
            failTransform(QStringLiteral("Il foglio di stile \"%1\" non è un documento XML ben formato: %2 (riga %3)")
                     .arg(styleSheetPath, capture.message())
                     .arg(capture.line()));
        style.p = xsltParseStylesheetDoc(source);
        if (!style.p) {
            xmlFreeDoc(source);
            failTransform(QStringLiteral("Il foglio di stile \"%1\" non è valido: %2").arg(styleSheetPath, capture.message()));
        }
    }
    xmlDocPtr tree = reinterpret_cast<xmlDocPtr>(Access::node(doc));
    xmlDocPtr result = nullptr;
    bool failed;
    {
        DeclarationAside aside(tree);
        const NumericLocaleC numbers;
        const Input in(tree, style.p);
        xmlDocPtr input = in.get();
        xsltTransformContextPtr ctxt = xsltNewTransformContext(style.p, input);
        if (!ctxt) failTransform(QStringLiteral("Impossibile avviare la trasformazione."));
        xsltSetCtxtSecurityPrefs(xsltGetDefaultSecurityPrefs(), ctxt);
        result = xsltApplyStylesheetUser(style.p, input, nullptr, nullptr, nullptr, ctxt);
        failed = !result || ctxt->state != XSLT_STATE_OK;
        xsltFreeTransformContext(ctxt);
    }
    if (failed) {
        if (result) xmlFreeDoc(result);
        failTransform(QStringLiteral("La trasformazione con \"%1\" non è riuscita: %2")
                 .arg(styleSheetPath, capture.message().isEmpty() ? QStringLiteral("errore sconosciuto") : capture.message()));
    }
    QByteArray out;
    xmlOutputBufferPtr buffer = xmlOutputBufferCreateIO(appendTransformBytes, nullptr, &out, xmlFindCharEncodingHandler("UTF-8"));
    xsltSaveResultTo(buffer, result, style.p);
    xmlOutputBufferClose(buffer);
    xmlFreeDoc(result);
    return QString::fromUtf8(out);
}

QString transformToHtml(const QString& xmlPath, const QString& styleSheetPath) {
    Document doc;
    if (!doc.load(xmlPath)) {
        const ParseError& e = doc.parseError();
        throw vb::Errore(e.errorCode, e.reason);  // the reason names the line
    }
    return transformToHtml(doc, styleSheetPath);
}

}  // namespace xml
