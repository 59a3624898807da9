// What is wrong with a document, said in Italian from libxml2's error code
// and the names and values its English message quotes.

#include "platform/xml/Internal.h"

#include <libxml/parserInternals.h>

#include <QRegularExpression>

namespace xml::detail {

namespace {

// The quoted pieces of libxml2's message, in order ('name', 'value', ...).
QStringList citati(const QString& m) {
    // The order is part of the result, because schema() picks the pieces by position.
    QStringList out;
    static const QRegularExpression q(QStringLiteral("'([^']*)'"));
    for (auto it = q.globalMatch(m); it.hasNext();) out << it.next().captured(1);
    return out;
}

QString elementoDi(const QString& m) {
    // Anchored at the start, so that a name quoted later in the message isn't taken for the
    // element concerned. The result is empty when the message doesn't begin this way.
    static const QRegularExpression e(QStringLiteral("^Element '([^']*)'"));
    const auto r = e.match(m);
    return r.hasMatch() ? r.captured(1) : QString();
}

// The attribute an error is about ("Element 'a', attribute 'b': ..."), or "".
QString attributoDi(const QString& m) {
    static const QRegularExpression e(QStringLiteral("^Element '[^']*', attribute '([^']*)'"));
    const auto r = e.match(m);
    return r.hasMatch() ? r.captured(1) : QString();
}

QString tra(const QString& s) { return QStringLiteral("«") + s + QStringLiteral("»"); }

QString delElemento(const QString& elemento) {
    // The leading space is part of the piece: put right after a word in a sentence, it leaves no
    // double space when the name is missing and the piece is empty.
    return elemento.isEmpty() ? QString() : QStringLiteral(" dell'elemento ") + tra(elemento);
}

QString schema(int code, const QString& m) {
    const QString elemento = elementoDi(m);
    const QString attributo = attributoDi(m);
    // What the message quotes after the element's (and attribute's) name.
    QStringList q = citati(m);
    // Drops the names of the heading, so that positions in q count from the message's own words.
    // "Element 'a', attribute 'b': 'x' is not a valid value of the atomic type 'xs:int'." quotes
    // a, b, x and xs:int; x and xs:int remain, and the value is at 0 with or without an attribute.
    // The comparison with the parsed names keeps other quotes from being dropped.
    if (!q.isEmpty() && q.first() == elemento) q.removeFirst();
    if (!attributo.isEmpty() && !q.isEmpty() && q.first() == attributo) q.removeFirst();
    // Where the value stands: "dell'attributo «b» dell'elemento «a»".
    const QString di = attributo.isEmpty() ? delElemento(elemento)
                                           : QStringLiteral(" dell'attributo ") + tra(attributo) + delElemento(elemento);
    // Picks out the list of names the schema would accept: "Expected is one of ( c, d )." gives
    // "c, d". The spaces inside the parentheses are left out, and when the message has no such
    // list attesi stays empty.
    static const QRegularExpression atteso(QStringLiteral("Expected is (?:one of )?\\( ?([^)]*?) ?\\)"));
    const auto a = atteso.match(m);
    const QString attesi = a.hasMatch() ? QStringLiteral(" (è atteso: %1)").arg(QString(a.captured(1)).replace(QLatin1String(", "), QLatin1String(", "))) : QString();
    switch (code) {
    case XML_SCHEMAV_CVC_ELT_1:
        return QStringLiteral("l'elemento %1 non è quello con cui il file deve cominciare: il file non è del tipo atteso").arg(tra(elemento));
    case XML_SCHEMAV_ELEMENT_CONTENT:
        // One code covers two situations, told apart by the wording. With a child missing, the
        // element named is the parent; otherwise it is the element found out of place.
        if (m.contains(QLatin1String("Missing child element")))
            return QStringLiteral("nell'elemento %1 manca un elemento obbligatorio%2").arg(tra(elemento), attesi);
        return QStringLiteral("l'elemento %1 non è ammesso in quel punto%2").arg(tra(elemento), attesi);
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_4:
        // value() gives an empty string for a position that doesn't exist, so a message worded
        // differently leaves the quotes empty and doesn't fail.
        return QStringLiteral("all'elemento %1 manca l'attributo obbligatorio %2").arg(tra(elemento), tra(q.value(0)));
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_1:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_2:
        // The attribute is the only piece left when the message names it once after the heading;
        // with more pieces the second is taken.
        return QStringLiteral("l'attributo %1 non è ammesso nell'elemento %2").arg(tra(q.value(q.size() > 1 ? 1 : 0)), tra(elemento));
    case XML_SCHEMAV_CVC_MAXLENGTH_VALID:
        return QStringLiteral("il valore%1 è lungo %2 caratteri, oltre il massimo di %3").arg(di, q.value(1), q.value(2));
    case XML_SCHEMAV_CVC_MINLENGTH_VALID:
        return QStringLiteral("il valore%1 è lungo %2 caratteri, meno del minimo di %3").arg(di, q.value(1), q.value(2));
    case XML_SCHEMAV_CVC_LENGTH_VALID:
        return QStringLiteral("il valore%1 è lungo %2 caratteri invece di %3").arg(di, q.value(1), q.value(2));
    case XML_SCHEMAV_CVC_ENUMERATION_VALID:
        // For facets the first piece is the facet's name, so the value is at 1: "[facet
        // 'enumeration'] The value 'x' is not an element of the set" leaves enumeration and then
        // x. The value comes from the document and may contain "%2"; passing both strings to a
        // single arg() puts them in together, so such text isn't taken for a place to fill.
        return QStringLiteral("il valore %1%2 non è tra quelli ammessi").arg(tra(q.value(1)), di);
    case XML_SCHEMAV_CVC_PATTERN_VALID:
        return QStringLiteral("il valore %1%2 non ha la forma richiesta").arg(tra(q.value(1)), di);
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1:
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_2:
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_3:
        // No facet is named in these messages, so the value is the first piece, at 0.
        return QStringLiteral("il valore %1%2 non è del tipo richiesto").arg(tra(q.value(0)), di);
    case XML_SCHEMAV_CVC_MAXINCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_MAXEXCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_MININCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_MINEXCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_TOTALDIGITS_VALID:
    case XML_SCHEMAV_CVC_FRACTIONDIGITS_VALID:
        return QStringLiteral("il valore %1%2 è fuori dai limiti ammessi").arg(tra(q.value(1)), di);
    case XML_SCHEMAV_CVC_TYPE_3_1_2:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_3:
        return QStringLiteral("l'elemento %1 non può contenere testo").arg(tra(elemento));
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_1:
    case XML_SCHEMAV_CVC_ELT_3_2_2:
        return QStringLiteral("l'elemento %1 deve essere vuoto").arg(tra(elemento));
    default:
        // For other codes the most precise sentence the heading allows is used: attribute and
        // element, element alone, or neither. The attribute is tested first because a heading with
        // an attribute names its element too.
        if (!attributo.isEmpty())
            return QStringLiteral("l'attributo %1 dell'elemento %2 non è conforme allo schema").arg(tra(attributo), tra(elemento));
        return elemento.isEmpty() ? QStringLiteral("il contenuto non è conforme allo schema")
                                  : QStringLiteral("l'elemento %1 non è conforme allo schema").arg(tra(elemento));
    }
}

QString forma(int code, const QString& m) {
    const QStringList q = citati(m);
    switch (code) {
    case XML_ERR_DOCUMENT_EMPTY: return QStringLiteral("il file è vuoto o non contiene un documento XML");
    case XML_ERR_DOCUMENT_END: return QStringLiteral("dopo la fine del documento il file contiene altro testo");
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_ENCODING:
        return QStringLiteral("il file contiene caratteri che la sua codifica non ammette");
    case XML_ERR_UNSUPPORTED_ENCODING: return QStringLiteral("la codifica dichiarata dal file non è conosciuta");
    case XML_ERR_TAG_NAME_MISMATCH: return QStringLiteral("un elemento si chiude con un nome diverso da quello con cui si apre");
    case XML_ERR_TAG_NOT_FINISHED: return QStringLiteral("il file finisce prima che i suoi elementi siano chiusi");
    case XML_ERR_UNDECLARED_ENTITY:
        // The entity's name is the first quoted piece. first() needs a list that isn't empty,
        // hence the test.
        return q.isEmpty() ? QStringLiteral("il file usa un'entità non definita")
                           : QStringLiteral("il file usa un'entità non definita (%1)").arg(tra(q.first()));
    case XML_ERR_ATTRIBUTE_REDEFINED: return QStringLiteral("un elemento ripete un suo attributo");
    case XML_ERR_ENTITY_LOOP:
        return QStringLiteral("il file usa troppe espansioni di entità (entità ripetute o annidate oltre il limite)");
    case XML_ERR_NAME_TOO_LONG: return QStringLiteral("un nome di elemento o di attributo del file è troppo lungo");
    case XML_ERR_NO_MEMORY:
        // libxml2 reports a text node over its size limit under the same code as a real lack of
        // memory, so the message's wording has to decide. If the wording isn't recognised, the
        // general sentence is used.
        if (m.contains(QLatin1String("huge text")))
            return QStringLiteral("il file contiene un valore troppo lungo: più di %1 MB di testo").arg(kMaxTextBytes / 1000000);
        return QStringLiteral("il file non è un documento XML scritto correttamente");
    case XML_ERR_INTERNAL_ERROR:
        // This code too is shared by unrelated faults; only nesting and length have sentences of
        // their own.
        if (m.contains(QLatin1String("Excessive depth")))
            return QStringLiteral("gli elementi del file sono annidati troppo in profondità: più di %1 livelli").arg(xmlParserMaxDepth);
        if (m.contains(QLatin1String("Huge input lookup")))
            return QStringLiteral("un elemento o un valore del file è troppo lungo: più di %1 MB").arg(kMaxTextBytes / 1000000);
        return QStringLiteral("il file non è un documento XML scritto correttamente");
    case XML_ERR_ATTRIBUTE_NOT_FINISHED:
        // The same code serves a value that is too long and one that is never closed, and the text
        // of the message tells which.
        if (m.contains(QLatin1String("too long")))
            return QStringLiteral("il valore di un attributo è troppo lungo: più di %1 MB").arg(kMaxTextBytes / 1000000);
        return QStringLiteral("il valore di un attributo non è scritto correttamente");
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_LT_IN_ATTRIBUTE:
        return QStringLiteral("il valore di un attributo non è scritto correttamente");
    case XML_ERR_RESERVED_XML_NAME:
    case XML_ERR_XMLDECL_NOT_FINISHED:
    case XML_ERR_XMLDECL_NOT_STARTED:
        return QStringLiteral("la dichiarazione iniziale del documento non è scritta correttamente");
    case XML_ERR_NAME_REQUIRED:
    case XML_ERR_GT_REQUIRED:
    case XML_ERR_LTSLASH_REQUIRED:
        return QStringLiteral("un elemento non è scritto correttamente");
    default: return QStringLiteral("il file non è un documento XML scritto correttamente");
    }
}

}  // namespace

QString motivoItaliano(int domain, int code, const QString& message, int line) {
    // Errors from the validation against a schema go to schema() and those of all other domains to
    // forma(), since the two sets of codes and their messages are worded differently.
    QString motivo = domain == XML_FROM_SCHEMASV ? schema(code, message) : forma(code, message);
    // The sentences begin in lower case and are capitalised here. Access to the first character
    // needs a text that isn't empty, so every branch of schema() and forma(), new ones included,
    // must return one.
    motivo[0] = motivo.at(0).toUpper();
    if (line > 0) motivo += QStringLiteral(" (riga %1)").arg(line);
    return motivo + QLatin1Char('.');
}

}  // namespace xml::detail
