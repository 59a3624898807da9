// Trees built from nothing mixed with nodes libxml2 makes (copies from
// other documents, clones), changed over and over, then saved and freed
// while nodes of them are still held.

#include "TestFiles.h"

#include "platform/xml/Document.h"
#include "platform/xml/Transform.h"

#include <gtest/gtest.h>

using xml::Document;
using xml::Node;
using xmltest::Scratch;

namespace mixedtree {

// Texts across the sizes a node keeps in different places.
const QString kLengths[] = {QString(), QStringLiteral("abc"), QString(20, u'd'), QString(100, u'e'), QString(5000, u'f'),
                            QStringLiteral("g")};

Document parsed(const QString& text) {
    Document d;
    EXPECT_TRUE(d.loadXML(text)) << d.parseError().reason.toStdString();
    return d;
}

Node root(Document& d) {
    Node r = d.createElement(QStringLiteral("r"));
    d.appendChild(r);
    return r;
}

// A loaded element copied in, built nodes put under the copy, a clone of a
// built element, attributes set on copied elements.
void copiesAndClones(Document& d) {
    Document other = parsed(QStringLiteral("<s a=\"1\" lungo=\"%1\"><t>testo</t><u/></s>").arg(QString(90, u'x')));
    Node r = root(d);
    Node copy = r.appendChild(other.documentElement());
    Node e = d.createElement(QStringLiteral("e"));
    copy.appendChild(e);
    e.setAttribute(QStringLiteral("k"), kLengths[3]);
    e.appendChild(d.createTextNode(QStringLiteral("dentro")));
    Node clone = e.cloneNode(true);
    r.appendChild(clone);
    clone.appendChild(d.createElement(QStringLiteral("nel-clone")));
    clone.setAttribute(QStringLiteral("k"), QStringLiteral("2"));
    copy.setAttribute(QStringLiteral("a"), QStringLiteral("2"));
    copy.setAttribute(QStringLiteral("lungo"), kLengths[4]);
    copy.setAttribute(QStringLiteral("n"), QStringLiteral("nuovo"));
    // A copied element's child moved under a built one, and back.
    Node t = copy.firstChild();
    r.appendChild(t);
    copy.insertBefore(t, copy.lastChild());
    r.appendChild(copy.lastChild());
    r.appendChild(clone.cloneNode(false));
}

// Texts of elements, text nodes, attributes and instructions replaced by
// every size in turn, several times.
void textsReplaced(Document& d) {
    d.appendChild(d.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
    Node pi = d.createProcessingInstruction(QStringLiteral("nota"), QString());
    d.appendChild(pi);
    Node r = root(d);
    Node e = d.createElement(QStringLiteral("e"));
    r.appendChild(e);
    Node t = d.createTextNode(QString());
    r.appendChild(t);
    Node copied = r.appendChild(parsed(QStringLiteral("<c v=\"0\">c</c>")).documentElement());
    for (int round = 0; round < 3; ++round)
        for (const QString& text : kLengths) {
            e.setText(text);
            t.setText(text);
            pi.setText(text);
            r.setAttribute(QStringLiteral("v"), text);
            copied.setAttribute(QStringLiteral("v"), text);
            copied.firstChild().setText(text);
            e.setAttribute(QStringLiteral("n"), QString::number(round) + text);
        }
    // An element's text replacing children that libxml2 made.
    Node holder = d.createElement(QStringLiteral("h"));
    r.appendChild(holder);
    holder.appendChild(copied.cloneNode(true));
    holder.appendChild(d.createTextNode(QStringLiteral("x")));
    holder.setText(kLengths[3]);
}

// Attributes added, removed, held after removal and changed there.
void attributesRemovedAndAdded(Document& d) {
    Node r = root(d);
    Node copied = r.appendChild(parsed(QStringLiteral("<c a0=\"0\" a1=\"1\"/>")).documentElement());
    for (int round = 0; round < 4; ++round) {
        for (Node n : {r, copied}) {
            for (int i = 0; i < 8; ++i) n.setAttribute(QStringLiteral("a%1").arg(i), kLengths[(i + round) % 6]);
            for (int i = 0; i < 8; i += 2) n.removeAttribute(QStringLiteral("a%1").arg(i));
        }
    }
    const xml::NodeList held = r.attributes();
    for (const Node& a : held) r.removeAttribute(a.nodeName());
    for (Node a : held) a.setText(kLengths[4]);
    r.setAttribute(QStringLiteral("ultimo"), held.first().text().left(3));
    copied.removeAttribute(QStringLiteral("a1"));
}

// Children removed, replaced, moved between built and copied parents and
// put back.
void childrenRemovedAndReplaced(Document& d) {
    Node r = root(d);
    Node built = d.createElement(QStringLiteral("b"));
    r.appendChild(built);
    Node copied = built.appendChild(parsed(QStringLiteral("<c><x/>y</c>")).documentElement());
    Node removed = r.removeChild(built);
    Node replacement = d.createElement(QStringLiteral("nuovo"));
    r.appendChild(replacement);
    r.replaceChild(parsed(QStringLiteral("<da-altro z=\"1\"/>")).documentElement(), replacement);
    r.appendChild(copied);  // out of the removed element, into the tree
    replacement.appendChild(removed);
    r.appendChild(replacement);
    Node gone = r.replaceChild(d.createTextNode(kLengths[3]), copied);
    replacement.setText(QStringLiteral("testo"));  // the removed element goes, detached
    removed.appendChild(gone);
    r.appendChild(removed.cloneNode(true));
    r.appendChild(gone.firstChild());
}

struct Caso {
    const char* label;
    void (*build)(Document&);
    const char* xml;  // {D}, {E}, {F}: the texts of 20, 100 and 5000 characters
};

std::string expanded(const char* xml) {
    return QString::fromUtf8(xml)
        .replace(QStringLiteral("{D}"), kLengths[2])
        .replace(QStringLiteral("{E}"), kLengths[3])
        .replace(QStringLiteral("{F}"), kLengths[4])
        .toStdString();
}

class MixedTree : public testing::TestWithParam<Caso> {};

// The tree reads and saves as it was built; then it is freed.
TEST_P(MixedTree, SavesWhatWasBuilt) {
    Scratch s;
    Document d;
    GetParam().build(d);
    EXPECT_EQ(d.xml().toStdString(), expanded(GetParam().xml));
    d.save(s.path("out.xml"));
    EXPECT_EQ(s.read("out.xml"), d.xml().toUtf8());
}

INSTANTIATE_TEST_SUITE_P(
    Document, MixedTree,
    testing::Values(Caso{"copiesAndClones", copiesAndClones,
                         "<r><s a=\"2\" lungo=\"{F}\" n=\"nuovo\"><u/><t>testo</t></s><e k=\"2\">dentro<nel-clone/></e>"
                         "<e k=\"{E}\">dentro</e><e k=\"2\"/></r>"},
                    Caso{"textsReplaced", textsReplaced,
                         "<?xml version=\"1.0\"?><?nota g?><r v=\"g\"><e n=\"2g\">g</e>g<c v=\"g\">g</c><h>{E}</h></r>"},
                    Caso{"attributesRemovedAndAdded", attributesRemovedAndAdded,
                         "<r ultimo=\"fff\"><c a3=\"\" a5=\"{D}\" a7=\"{F}\"/></r>"},
                    Caso{"childrenRemovedAndReplaced", childrenRemovedAndReplaced,
                         "<r><da-altro z=\"1\"/>{E}<nuovo>testo</nuovo><b><c><x/>y</c></b><x/></r>"}),
    [](const auto& info) { return std::string(info.param.label); });

// Nodes of a built tree stay usable, and can still be changed, once a load
// has replaced the tree and once the document object has gone.
TEST(MixedTree, NodesHeldAfterLoadAndAfterTheDocument) {
    Node element, attribute, text, copied;
    {
        Document d;
        Node r = root(d);
        element = d.createElement(QStringLiteral("e"));
        r.appendChild(element);
        element.setAttribute(QStringLiteral("a"), kLengths[3]);
        attribute = element.attributes().first();
        text = d.createTextNode(kLengths[4]);
        element.appendChild(text);
        copied = r.appendChild(parsed(QStringLiteral("<c>1</c>")).documentElement());
        ASSERT_TRUE(d.loadXML(QStringLiteral("<nuovo/>")));
        // The old tree, changed after the load.
        element.setAttribute(QStringLiteral("b"), kLengths[2]);
        attribute.setText(kLengths[4]);
        text.setText(kLengths[1]);
        copied.appendChild(element.cloneNode(true));
        Node second = d.createElement(QStringLiteral("secondo"));
        d.documentElement().appendChild(second);
        d.documentElement().appendChild(element);  // copied into the new tree
        EXPECT_EQ(d.xml(), QStringLiteral("<nuovo><secondo/><e a=\"%1\" b=\"%2\">abc</e></nuovo>").arg(kLengths[4], kLengths[2]));
        ASSERT_TRUE(d.loadXML(QStringLiteral("<terzo/>")));
        second.setText(kLengths[3]);
    }
    // The document object has gone; its trees live while these nodes do.
    element.setText(kLengths[3]);
    copied.setAttribute(QStringLiteral("z"), kLengths[4]);
    EXPECT_EQ(element.parentNode().nodeName(), "r");
    EXPECT_EQ(attribute.text(), kLengths[4]);
    EXPECT_EQ(text.parentNode(), Node());
    EXPECT_EQ(copied.xml(), QStringLiteral("<c z=\"%1\">1<e a=\"%2\" b=\"%3\">abc</e></c>").arg(kLengths[4], kLengths[4], kLengths[2]));
}

// A style sheet that strips blank text transforms a built tree as it does
// the same tree loaded, and leaves both as they were, with their nodes.
TEST(MixedTree, TransformStrippingBlankText) {
    Scratch s;
    const QString xsl = s.write(
        "s.xsl",
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:strip-space elements=\"*\"/>"
        "<xsl:output method=\"html\"/><xsl:template match=\"/\"><p><xsl:value-of select=\"count(//text())\"/>:"
        "<xsl:for-each select=\"//text()\">[<xsl:value-of select=\".\"/>]</xsl:for-each></p></xsl:template></xsl:stylesheet>");
    Document built;
    Node r = root(built);
    for (const char* text : {"  ", "a", " ", "b"}) {
        Node e = built.createElement(QStringLiteral("e"));
        e.setText(QString::fromLatin1(text));
        r.appendChild(e);
    }
    const QString before = built.xml();
    Document loaded = parsed(before);
    const Node blank = loaded.selectSingleNode(QStringLiteral("r/e/text()"));
    const QString html = xml::transformToHtml(built, xsl);
    EXPECT_EQ(html.toStdString(), xml::transformToHtml(loaded, xsl).toStdString());
    EXPECT_TRUE(html.contains("2:[a][b]")) << html.toStdString();
    EXPECT_EQ(built.xml().toStdString(), before.toStdString());
    EXPECT_EQ(loaded.xml().toStdString(), before.toStdString());
    EXPECT_EQ(blank.text(), "  ");
    EXPECT_EQ(blank.parentNode().nodeName(), "e");
}

}  // namespace mixedtree
