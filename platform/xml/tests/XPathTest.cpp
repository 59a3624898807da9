/*
 * Runs XPath selections against small in-memory documents and checks which nodes come back, in
 * which order, and which errors are raised. Most selections are rows of a table: each row names a
 * context node, an expression and the expected result as one line of text, and a single
 * parameterised test runs them all against one shared report. That test also holds
 * selectSingleNode to the first node of selectNodes. The separate tests build their own documents,
 * because they change namespaces or the tree, or expect errors.
 */
#include "TestFiles.h"

#include "platform/xml/Document.h"

#include <gtest/gtest.h>

using xml::Document;
using xml::Node;
using xmltest::errorOf;

namespace {

// A validation report in the shape the engine writes.
const char* kXPathReport =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
    "<pratica id=\"7\" codice_zelvo=\"Z1\">"
    "<modulo id=\"12\" codice=\"P\" valido=\"0\">"
    "<riquadro y=\"1\" valido=\"1\"><campo z=\"20\" nome=\"cf\" valido=\"1\" controllo=\"\">ABC</campo></riquadro>"
    "<riquadro y=\"3\" valido=\"0\">"
    "<sottoriquadro titolo=\"s\"><campo z=\"20\" nome=\"x\" valido=\"0\" errore=\"O\"/></sottoriquadro>"
    "<occorrenza tipo=\"T\" ordinale=\"1\">"
    "<campo nome=\"qualifica_preposto\" z=\"110\">S</campo><campo nome=\"tipo_evento\" z=\"40\">I</campo>"
    "<campo nome=\"inragionedinum\" z=\"150\">RD1</campo><campo nome=\"inragionedidenom\" z=\"151\">RD1</campo>"
    "</occorrenza>"
    "<occorrenza tipo=\"T\" ordinale=\"2\">"
    "<campo nome=\"qualifica_preposto\" z=\"110\">N</campo><campo nome=\"tipo_evento\" z=\"40\">M</campo>"
    "<campo nome=\"inragionedinum\" z=\"150\">1</campo><campo nome=\"inragionedidenom\" z=\"151\">2</campo>"
    "</occorrenza>"
    "</riquadro>"
    "<riquadro y=\"21\" valido=\"1\"><campo z=\"20\" nome=\"y\" valido=\"1\" controllo=\"Dipendenza(a,b)\"></campo></riquadro>"
    "</modulo>"
    "<modulo id=\"13\" codice=\"S\" valido=\"1\"/>"
    "<atto/><avviso codice_errore=\"ERR-01\"/>"
    "</pratica>";

// What a node-set looks like: names with their distinguishing attribute.
QString describe(const xml::NodeList& nodes) {
    QStringList out;
    for (const Node& n : nodes) {
        QString s = n.nodeName();
        // An attribute or text node has no attributes to tell it apart, so its value is printed
        // instead: the valido attribute of campo x becomes "valido=0", a text node "#text=S".
        if (n.nodeType() == xml::NODE_ATTRIBUTE || n.nodeType() == xml::NODE_TEXT) {
            s += "=" + n.text();
        } else {
            // The first key present wins, so the order matters if an element carries several. An
            // element with none of them prints its bare name, as "atto" does, and so does
            // "sottoriquadro", whose titolo is not among the keys.
            for (const char* key : {"id", "y", "nome", "ordinale", "codice_errore"})
                if (!n.getAttribute(key).isNull()) {
                    s += QStringLiteral("[%1]").arg(n.getAttribute(key));
                    break;
                }
        }
        out << s;
    }
    // An empty list joins to an empty string, which is what the "nothing" row expects.
    return out.join(' ');
}

// One row of the table. The label becomes part of the test's name, so it has to be unique and made
// of letters, digits or underscores.
struct Query {
    const char* label;
    const char* context;  // XPath from the document to the context node ("" = the document)
    const char* expression;
    const char* expected;
};

class Selection : public testing::TestWithParam<Query> {
protected:
    // Parsed on first use and then shared by every row run in the process. Rows may only read it:
    // a change made by one would show up in the rows that run after it.
    static Document& report() {
        static Document d = [] {
            Document doc;
            doc.loadXML(QString::fromUtf8(kXPathReport));
            return doc;
        }();
        return d;
    }
    Node context() const {
        const QString c = QString::fromUtf8(GetParam().context);
        // An empty context stands for the document node itself. Any other context is found with
        // the engine under test, so a row also depends on its context path selecting the right
        // node.
        return c.isEmpty() ? Node(report()) : report().selectSingleNode(c);
    }
};

TEST_P(Selection, SelectsInDocumentOrder) {
    const Node ctx = context();
    // Stops a row whose context path matches nothing, so that it is not mistaken for a selection
    // that found nothing.
    ASSERT_FALSE(ctx.isNull());
    const QString expr = QString::fromUtf8(GetParam().expression);
    const xml::NodeList all = ctx.selectNodes(expr);
    EXPECT_EQ(describe(all), QString::fromUtf8(GetParam().expected));
    const Node one = ctx.selectSingleNode(expr);
    // The two calls must agree: a null node where the list is empty, otherwise the very same node
    // as the list's first, not merely one with an equal name.
    if (all.isEmpty())
        EXPECT_TRUE(one.isNull());
    else
        EXPECT_EQ(one, all.first());
}

// Some rows turn on a detail of the report. In "firstOfEach" the [1] counts within each parent, so
// five parents give five nodes, not one. In "textAndGrouping" two fields hold RD1, but z 151 is
// outside the group, which leaves z 150. "nodeSetEquality" keeps occurrence 1, where RD1 equals
// RD1, and drops occurrence 2, where 1 differs from 2. "andOrPrecedence" drops cf because its
// controllo is present but empty. "reverseAxisInDocumentOrder" expects the outermost ancestor
// first, although the axis itself runs outwards from the node.
INSTANTIATE_TEST_SUITE_P(
    XPath, Selection,
    testing::Values(
        Query{"childPath", "", "pratica/modulo[@valido='0']", "modulo[12]"},
        Query{"anyWithAttribute", "", "//*[@codice_errore]", "avviso[ERR-01]"},
        Query{"ancestorOrSelf", "//campo[@nome='x']", "ancestor-or-self::pratica/atto", "atto"},
        Query{"andPredicate", "//riquadro[@y='3']", "occorrenza[@tipo='T' and @ordinale='2']", "occorrenza[2]"},
        Query{"andOrPrecedence", "", "//campo[@valido='1' and @controllo!='']", "campo[y]"},
        Query{"orInside", "pratica",
              "modulo[@codice='P']/riquadro[@y='1' or @y='21']/descendant-or-self::campo[@z='20']", "campo[cf] campo[y]"},
        Query{"relativeFromDeep", "//campo[@nome='x']",
              "ancestor-or-self::pratica/modulo[@codice='P']/riquadro[@y='1' or @y='21']/descendant-or-self::campo[@z='20']",
              "campo[cf] campo[y]"},
        Query{"textAndGrouping", "pratica",
              "modulo[@codice='P']/riquadro[@y='3' or @y='27']/*/campo[(@z='110' or @z='150') and (text() = 'RD1')]",
              "campo[inragionedinum]"},
        Query{"textNotEmpty", "", "//campo[@z='40' and (text() != '')]", "campo[tipo_evento] campo[tipo_evento]"},
        Query{"firstOfEach", "", "//*/campo[1]", "campo[cf] campo[x] campo[qualifica_preposto] campo[qualifica_preposto] campo[y]"},
        Query{"descendantPredicate", "//riquadro[@y='3']",
              "occorrenza[descendant::campo[@nome='qualifica_preposto' and text()='S']]"
              "/campo[@nome='tipo_evento' and (text()='I' or text()='M')]",
              "campo[tipo_evento]"},
        Query{"count", "", "//riquadro[count(occorrenza) = 2]", "riquadro[3]"},
        Query{"nodeSetEquality", "//riquadro[@y='3']",
              "occorrenza[campo[@nome='inragionedinum']=campo[@nome='inragionedidenom']]", "occorrenza[1]"},
        Query{"attributeStep", "pratica",
              "modulo[@id = '12']/riquadro[@y = '3']/descendant-or-self::campo[@nome = 'x']/@valido", "valido=0"},
        Query{"textNodes", "//occorrenza[@ordinale='1']", "campo/text()", "#text=S #text=I #text=RD1 #text=RD1"},
        Query{"unionInDocumentOrder", "", "//avviso | //modulo | //riquadro[@y='1']", "modulo[12] riquadro[1] modulo[13] avviso[ERR-01]"},
        Query{"reverseAxisInDocumentOrder", "//campo[@nome='x']", "ancestor::*", "pratica[7] modulo[12] riquadro[3] sottoriquadro"},
        Query{"allChildren", "", "pratica/modulo[@id='12']/*", "riquadro[1] riquadro[3] riquadro[21]"},
        Query{"nothing", "", "pratica/modulo[@id='99']", ""}),
    [](const auto& info) { return std::string(info.param.label); });

// Selection namespaces give XPath its prefixes: the help sheet's explanation
// of a code is the text of its xsl:if.
TEST(XPath, SelectionNamespaces) {
    Document d;
    ASSERT_TRUE(d.loadXML(QStringLiteral(
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:template match=\"/\">"
        "<xsl:if test=\"@errore='P1'\">Spiegazione <b>P1</b></xsl:if><xsl:if test=\"@errore='P2'\">P2</xsl:if>"
        "</xsl:template></xsl:stylesheet>")));
    // The attribute's value contains single quotes, so the XPath literal around it takes double
    // quotes.
    const QString expr = QStringLiteral("//xsl:if[@test=\"@errore='P1'\"]");
    // The stylesheet declares xsl itself, but that does not make the prefix known to a query: only
    // setSelectionNamespaces does.
    EXPECT_EQ(errorOf([&] { d.selectSingleNode(expr); }), xml::err::OperazioneNonValida);  // prefix unknown yet
    d.setSelectionNamespaces(QStringLiteral("xmlns:xsl='http://www.w3.org/1999/XSL/Transform'"));
    // The text of the element includes that of its nested b, hence "Spiegazione " and "P1" joined.
    EXPECT_EQ(d.selectSingleNode(expr).text(), "Spiegazione P1");
    EXPECT_EQ(d.selectNodes("//xsl:if").size(), 2);
    // A prefix names the namespace, not the spelling in the file.
    d.setSelectionNamespaces(QStringLiteral("xmlns:t=\"http://www.w3.org/1999/XSL/Transform\"  xmlns:u='urn:u'"));
    // The elements are still spelled xsl:if in the document; t finds them because it is bound to
    // the same URI. The list passed above also mixes both kinds of quotes and has two spaces
    // between its declarations.
    EXPECT_EQ(d.selectNodes("//t:if").size(), 2);
    // A declaration without a quoted value is refused with the same error as an unknown prefix.
    EXPECT_EQ(errorOf([&] { d.setSelectionNamespaces(QStringLiteral("xmlns:t=")); }), xml::err::OperazioneNonValida);
}

TEST(XPath, ErrorsOfUseRaise) {
    Document d;
    ASSERT_TRUE(d.loadXML(QStringLiteral("<a><b/></a>")));
    // In turn: a predicate without a step before it, a predicate left open, a call left open, and
    // a closing bracket too many.
    for (const char* bad : {"a/[", "a[@x='1'", "count(", "//b)"}) {
        // selectNodes is checked by its description, which must quote the faulty expression, and
        // selectSingleNode by its error number, so both ways in have to raise.
        const QString description = xmltest::descriptionOf([&] { d.selectNodes(QString::fromUtf8(bad)); });
        EXPECT_TRUE(description.contains(QString::fromUtf8(bad))) << bad << " -> " << description.toStdString();
        EXPECT_EQ(errorOf([&] { d.selectSingleNode(QString::fromUtf8(bad)); }), xml::err::OperazioneNonValida) << bad;
    }
    // A value that is no node-set.
    EXPECT_EQ(errorOf([&] { d.selectNodes("count(//b)"); }), xml::err::OperazioneNonValida);
}

// Selection sees the tree as changed by the DOM, also new nodes.
TEST(XPath, SeesChangesOfTheTree) {
    Document d;
    d.appendChild(d.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"ISO-8859-1\""));
    Node p = d.appendChild(d.createElement("pratica"));
    Node m = p.appendChild(d.createElement("modulo"));
    m.setAttribute("valido", "1");
    // Created after m but placed before it, so the selections below tell document order from the
    // order of creation.
    Node first = p.insertBefore(d.createElement("modulo"), m);
    first.setAttribute("valido", "0");
    EXPECT_EQ(d.selectSingleNode("pratica/modulo"), first);
    EXPECT_EQ(d.selectNodes("pratica/modulo[@valido='1']").first(), m);
    // The handle outlives the removal: first still refers to its element, now outside the
    // document, and is queried again at the end.
    p.removeChild(first);
    EXPECT_EQ(d.selectNodes("//modulo").size(), 1);
    // A detached subtree is searched from its own root.
    EXPECT_EQ(first.selectSingleNode("self::modulo/@valido").text(), "0");
}

}  // namespace
