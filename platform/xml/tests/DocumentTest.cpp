#include "TestFiles.h"

#include "platform/xml/Document.h"
#include "tests/support/DiscoPiccolo.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using xml::Document;
using xml::Node;
using xml::NodeList;
using xmltest::errorOf;
using xmltest::Scratch;

namespace {

QStringList names(const NodeList& nodes) {
    QStringList out;
    for (const Node& n : nodes) out << n.nodeName();
    return out;
}

Document parsed(const QString& text) {
    Document d;
    EXPECT_TRUE(d.loadXML(text)) << d.parseError().reason.toStdString();
    return d;
}

// ---- Encodings -------------------------------------------------------------

struct RoundTrip {
    const char* label;
    QByteArray file;       // bytes on disk
    QString rootText;      // text of the root once loaded
};

class EncodingRoundTrip : public testing::TestWithParam<RoundTrip> {};

// A file loads with its declared encoding and saves back byte for byte.
TEST_P(EncodingRoundTrip, LoadsAndSavesTheSameBytes) {
    Scratch s;
    Document d;
    ASSERT_TRUE(d.load(s.write("in.xml", GetParam().file))) << d.parseError().reason.toStdString();
    EXPECT_EQ(d.documentElement().text(), GetParam().rootText);
    d.save(s.path("out.xml"));
    EXPECT_EQ(s.read("out.xml"), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(
    Document, EncodingRoundTrip,
    testing::Values(
        RoundTrip{"latin1", QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a b=\"\xe0\">perch\xe9 &#339;uvre</a>"),
                  QStringLiteral("perché œuvre")},
        RoundTrip{"utf8", QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a b=\"\xc3\xa0\">perch\xc3\xa9 \xc5\x93uvre \xe2\x82\xac</a>"),
                  QStringLiteral("perché œuvre €")},
        RoundTrip{"noDeclaration", QByteArray("<a>\xc3\xa8</a>"), QStringLiteral("è")},
        RoundTrip{"standalone", QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?><a/>"),
                  QString()}),
    [](const auto& info) { return std::string(info.param.label); });

// The declaration of a built document decides the encoding; characters that
// ISO-8859-1 cannot hold become numeric references, in text and attributes.
TEST(Document, BuiltDocumentSavesExactBytes) {
    Scratch s;
    Document d;
    d.appendChild(d.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"ISO-8859-1\""));
    Node root = d.appendChild(d.createElement("dataroot"));
    root.setAttribute("xmlns:od", "urn:esempio:od");
    root.setAttribute("generated", "2024-03-01T09:05:00");
    Node row = root.appendChild(d.createElement("ANAGRAFICA_IMPRESE"));
    Node name = row.appendChild(d.createElement("denominazione1"));
    name.appendChild(d.createTextNode(QStringLiteral(" Società \"A&B\" <œ> ")));
    row.appendChild(d.createElement("vuoto"));
    row.setAttribute("nota", QStringLiteral("a<b & \"c\" œ"));
    d.save(s.path("out.xml"));
    EXPECT_EQ(s.read("out.xml"),
              QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                         "<dataroot xmlns:od=\"urn:esempio:od\" generated=\"2024-03-01T09:05:00\">"
                         "<ANAGRAFICA_IMPRESE nota=\"a&lt;b &amp; &quot;c&quot; &#339;\">"
                         "<denominazione1> Societ\xe0 \"A&amp;B\" &lt;&#339;&gt; </denominazione1><vuoto/>"
                         "</ANAGRAFICA_IMPRESE></dataroot>"));
    // Read back, the text is what was written.
    Document back;
    ASSERT_TRUE(back.load(s.path("out.xml")));
    EXPECT_EQ(back.selectSingleNode("//denominazione1").text(), QStringLiteral(" Società \"A&B\" <œ> "));
    EXPECT_EQ(back.selectSingleNode("//ANAGRAFICA_IMPRESE").getAttribute("nota"), QStringLiteral("a<b & \"c\" œ"));
}

// A document far larger than the pieces the file is written in arrives
// whole and in order, references of characters ISO-8859-1 lacks included.
TEST(Document, LargeDocumentSavesEveryPiece) {
    Scratch s;
    Document d;
    d.appendChild(d.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"ISO-8859-1\""));
    Node root = d.appendChild(d.createElement("pratica"));
    QByteArray expected("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><pratica>");
    for (int i = 0; i < 3000; ++i) {
        Node e = root.appendChild(d.createElement("campo"));
        e.setAttribute("z", QString::number(i));
        e.setText(QStringLiteral("perché € %1").arg(i));
        expected += "<campo z=\"" + QByteArray::number(i) + "\">perch\xe9 &#8364; " + QByteArray::number(i) + "</campo>";
    }
    expected += "</pratica>";
    d.save(s.path("out.xml"));
    EXPECT_EQ(s.read("out.xml"), expected);
}

// Saving writes the same bytes whichever way the tree is written: a plain
// tree is written directly, one with a CDATA section by libxml2 (here the
// only difference between the two documents).
class SameBytesEitherWay : public testing::TestWithParam<const char*> {};

TEST_P(SameBytesEitherWay, PlainTreeSavesAsLibxml2Would) {
    const QString corpo = QStringLiteral(
        "<r a=\"q&quot;t&apos;&lt;&gt;&amp;&#9;&#10;&#13;\u00e9\u00ff\u00a0\u20ac\U0001F600\" vuoto=\"\">"
        "<!-- nota \u00e9\u20ac --><?istruzione dati \u00e8\u0153?><?sola?>"
        "<c z=\"10\">a&lt;b&gt;c&amp;d \"e\" 'f'&#9;&#10;&#13;\u00e0\u0153\U0001F600</c><vuoto/>"
        "<d><e>\u00c0</e>fine</d>");
    const QString dichiarazione = QString::fromLatin1(GetParam());
    Scratch s;
    Document semplice = parsed(dichiarazione + corpo + QStringLiteral("</r>"));
    Document conCdata = parsed(dichiarazione + corpo + QStringLiteral("<![CDATA[x]]></r>"));
    semplice.save(s.path("semplice.xml"));
    conCdata.save(s.path("cdata.xml"));
    QByteArray atteso = s.read("cdata.xml");
    atteso.replace("<![CDATA[x]]>", "");
    ASSERT_FALSE(atteso.isEmpty());
    EXPECT_EQ(s.read("semplice.xml"), atteso);
}

INSTANTIATE_TEST_SUITE_P(Document, SameBytesEitherWay,
                         testing::Values("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
                                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", ""));

// A built tree with something only libxml2 writes (a name beyond ASCII, a
// node copied in from a parsed tree) saves as the same tree parsed does.
struct BuiltTree {
    const char* label;
    std::function<void(Document&, Node&)> build;  // under the root r
    const char* text;                             // the same tree as text
};

void PrintTo(const BuiltTree& t, std::ostream* os) { *os << t.label; }

class BuiltAsParsed : public testing::TestWithParam<BuiltTree> {};

TEST_P(BuiltAsParsed, SavesTheSameBytes) {
    const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
    Scratch s;
    Document built;
    built.appendChild(built.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"ISO-8859-1\""));
    Node r = built.appendChild(built.createElement("r"));
    r.setAttribute("a", QStringLiteral("è"));
    GetParam().build(built, r);
    Document text = parsed(declaration + QStringLiteral("<r a=\"è\">") + QString::fromUtf8(GetParam().text) + QStringLiteral("</r>"));
    built.save(s.path("built.xml"));
    text.save(s.path("text.xml"));
    EXPECT_EQ(s.read("built.xml"), s.read("text.xml"));
}

Node copiedFrom(Node& under, const char* text) {
    Document other = parsed(QString::fromUtf8(text));
    return under.appendChild(other.documentElement().firstChild());
}

INSTANTIATE_TEST_SUITE_P(
    Document, BuiltAsParsed,
    testing::Values(
        BuiltTree{"plain", [](Document& d, Node& r) { r.appendChild(d.createElement("e")).setText(QStringLiteral("œ")); },
                  "<e>\xc5\x93</e>"},
        BuiltTree{"elementName", [](Document& d, Node& r) { r.appendChild(d.createElement(QStringLiteral("città"))); },
                  "<citt\xc3\xa0/>"},
        BuiltTree{"attributeName", [](Document& d, Node& r) { r.appendChild(d.createElement("e")).setAttribute(QStringLiteral("perché"), "1"); },
                  "<e perch\xc3\xa9=\"1\"/>"},
        BuiltTree{"instructionTarget",
                  [](Document& d, Node& r) { r.appendChild(d.createProcessingInstruction(QStringLiteral("notaé"), "x")); },
                  "<?nota\xc3\xa9 x?>"},
        BuiltTree{"copiedCdata", [](Document&, Node& r) { copiedFrom(r, "<o><x><![CDATA[a<b]]></x></o>"); },
                  "<x><![CDATA[a<b]]></x>"},
        BuiltTree{"copiedNamespace", [](Document&, Node& r) { copiedFrom(r, "<o><p:x xmlns:p=\"urn:p\" p:a=\"1\"/></o>"); },
                  "<p:x xmlns:p=\"urn:p\" p:a=\"1\"/>"},
        BuiltTree{"copiedThenMoved",
                  [](Document& d, Node& r) {
                      Node e = r.appendChild(d.createElement("e"));
                      e.appendChild(copiedFrom(r, "<o><![CDATA[c]]>t</o>"));
                  },
                  "<e><![CDATA[c]]></e>"}),
    [](const auto& info) { return std::string(info.param.label); });

// Short values and texts (kept inside their nodes) and longer ones, with a
// character to escape or beyond ASCII at every place, and names long and
// short, repeated: the direct writer writes what libxml2 writes for the
// same tree (made to write it by a CDATA section copied in).
class ShortValues : public testing::TestWithParam<const char*> {};

TEST_P(ShortValues, SaveAsLibxml2Would) {
    const QString lunghissimo = QStringLiteral("nome_di_attributo_lungo_quasi_come_una_frase_intera");
    auto costruisci = [&](Document& d) {
        d.appendChild(d.createProcessingInstruction("xml", QString::fromLatin1(GetParam())));
        Node r = d.appendChild(d.createElement("r"));
        const QString speciali = QStringLiteral("<>&\r\"\n\t\u00e9\u20ac'");
        for (int lunghezza = 0; lunghezza <= 18; ++lunghezza)
            for (int dove = 0; dove <= lunghezza; ++dove)
                for (QChar c : speciali) {
                    QString v(lunghezza, QLatin1Char('a' + lunghezza % 26));
                    if (dove < lunghezza) v[dove] = c;
                    Node e = r.appendChild(d.createElement(dove % 2 ? QStringLiteral("campo") : lunghissimo));
                    e.setAttribute(QStringLiteral("z"), v);
                    e.setAttribute(dove % 3 ? QStringLiteral("valido") : lunghissimo, v + v);
                    e.setText(v);
                    // Read back as given.
                    EXPECT_EQ(e.getAttribute(QStringLiteral("z")), v);
                    EXPECT_EQ(e.attributes().last().text(), v + v);
                }
        return r;
    };
    Scratch s;
    Document diretto, libxml2;
    costruisci(diretto);
    Node r = costruisci(libxml2);
    Document altro = parsed(QStringLiteral("<o><![CDATA[x]]></o>"));
    r.appendChild(altro.documentElement().firstChild());
    diretto.save(s.path("diretto.xml"));
    libxml2.save(s.path("libxml2.xml"));
    QByteArray atteso = s.read("libxml2.xml");
    atteso.replace("<![CDATA[x]]>", "");
    ASSERT_GT(atteso.size(), 100000);
    EXPECT_EQ(s.read("diretto.xml"), atteso);
}

INSTANTIATE_TEST_SUITE_P(Document, ShortValues,
                         testing::Values("version=\"1.0\" encoding=\"ISO-8859-1\"", "version=\"1.0\" encoding=\"UTF-8\""));

// Without a declaration a document is saved as UTF-8 with none.
TEST(Document, NoDeclarationSavesUtf8) {
    Scratch s;
    Document d;
    d.appendChild(d.createElement("a")).setText(QStringLiteral("œ"));
    d.save(s.path("out.xml"));
    EXPECT_EQ(s.read("out.xml"), QByteArray("<a>\xc5\x93</a>"));
}

// xml() is the same text as a string; its declaration names no encoding.
TEST(Document, XmlTextOmitsTheEncoding) {
    Document d = parsed(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a x=\"é\"><b>œ</b></a>"));
    EXPECT_EQ(d.xml(), QStringLiteral("<?xml version=\"1.0\"?><a x=\"é\"><b>œ</b></a>"));
    EXPECT_EQ(d.documentElement().firstChild().xml(), QStringLiteral("<b>œ</b>"));
    // loadXML takes the text as it is, whatever encoding it declares, and
    // keeps the declaration for a later save.
    Scratch s;
    d.save(s.path("out.xml"));
    EXPECT_EQ(s.read("out.xml"), QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a x=\"\xe9\"><b>&#339;</b></a>"));
}

// The declaration is the document's first child, a processing instruction.
TEST(Document, DeclarationIsTheFirstChild) {
    Document d = parsed(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><!-- c --><pratica/>"));
    const NodeList kids = d.childNodes();
    ASSERT_EQ(kids.size(), 3);
    EXPECT_EQ(kids[0].nodeType(), xml::NODE_PROCESSING_INSTRUCTION);
    EXPECT_EQ(kids[0].nodeName(), "xml");
    EXPECT_EQ(kids[0].text(), "version=\"1.0\" encoding=\"ISO-8859-1\"");
    EXPECT_EQ(kids[1].nodeType(), xml::NODE_COMMENT);
    EXPECT_EQ(d.lastChild(), d.documentElement());
    EXPECT_EQ(d.documentElement().parentNode(), Node(d));
}

// ---- Parse errors ------------------------------------------------------------

struct BadInput {
    const char* label;
    QString text;
    long code;
    long line;
};

class ParseErrors : public testing::TestWithParam<BadInput> {};

TEST_P(ParseErrors, GiveCodeReasonAndLine) {
    Document d = parsed(QStringLiteral("<old/>"));
    EXPECT_FALSE(d.loadXML(GetParam().text));
    EXPECT_EQ(d.parseError().errorCode, GetParam().code);
    EXPECT_EQ(d.parseError().line, GetParam().line);
    EXPECT_FALSE(d.parseError().reason.trimmed().isEmpty());
    EXPECT_FALSE(d.parseError().reason.endsWith('\n'));
    // A failed load leaves an empty document.
    EXPECT_TRUE(d.documentElement().isNull());
    EXPECT_FALSE(d.hasChildNodes());
}

INSTANTIATE_TEST_SUITE_P(
    Document, ParseErrors,
    testing::Values(BadInput{"empty", QString(), xml::err::NessunElementoRadice, 1},
                    BadInput{"notXml", QStringLiteral("Service unavailable"), xml::err::NessunElementoRadice, 1},
                    BadInput{"tagMismatch", QStringLiteral("<a>\n<b>\n</a>"), xml::err::DocumentoMalformato, 3},
                    BadInput{"twoRoots", QStringLiteral("<a/>\n\n\n<b/>"), xml::err::DocumentoMalformato, 4},
                    BadInput{"badEntity", QStringLiteral("<a>\n&x;</a>"), xml::err::DocumentoMalformato, 2}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Document, MissingFileGivesObjectNotFound) {
    Scratch s;
    Document d;
    EXPECT_FALSE(d.load(s.path("missing.xml")));
    EXPECT_EQ(d.parseError().errorCode, xml::err::OggettoNonTrovato);
    EXPECT_EQ(d.parseError().errorCode, -2146697210L);
    EXPECT_TRUE(d.parseError().reason.contains("missing.xml"));
    EXPECT_FALSE(d.load(s.path("")));  // a folder is no file
    EXPECT_EQ(d.parseError().errorCode, xml::err::OggettoNonTrovato);
    // A later good load clears the error.
    EXPECT_TRUE(d.load(s.write("ok.xml", "<a/>")));
    EXPECT_EQ(d.parseError().errorCode, 0);
}

TEST(Document, NoRootCodeIsTheOneCallersCompare) {
    EXPECT_EQ(xml::err::NessunElementoRadice, -1072896680L);  // 0xC00CE558
}

// ---- Blanks --------------------------------------------------------------------

// The indentation of a hand-written file does not show as nodes; blanks that
// are content stay.
TEST(Document, IndentationIsNotKept) {
    Document d = parsed(QStringLiteral("<r>\n  <MODELLO codx=\"1\">\n    <c>  a  </c>\n    <c> </c>\n  </MODELLO>\n"
                                       "  <MODELLO codx=\"5\"/>\n  <p xml:space=\"preserve\"> <q/> </p>\n</r>"));
    const Node first = d.documentElement().firstChild();
    EXPECT_EQ(first.nodeName(), "MODELLO");
    EXPECT_TRUE(first.previousSibling().isNull());
    EXPECT_EQ(first.nextSibling().getAttribute("codx"), "5");
    EXPECT_EQ(names(first.childNodes()), QStringList({"c", "c"}));
    EXPECT_EQ(first.firstChild().text(), "  a  ");
    EXPECT_EQ(first.lastChild().text(), " ");
    EXPECT_EQ(d.selectSingleNode("r/p").childNodes().size(), 3);
}

// ---- Text ----------------------------------------------------------------------

TEST(Document, TextConcatenatesDescendants) {
    Document d = parsed(QStringLiteral("<r><a>uno<b>due<![CDATA[<tre>]]></b><!--no--><?pi no?>quattro</a></r>"));
    Node a = d.selectSingleNode("r/a");
    EXPECT_EQ(a.text(), "unodue<tre>quattro");
    EXPECT_EQ(d.text(), "unodue<tre>quattro");
    Document one = parsed(QStringLiteral("<r><a><![CDATA[<x>]]></a><b/><c>é</c><d><e>f</e></d></r>"));
    EXPECT_EQ(one.selectSingleNode("r/a").text(), "<x>");
    EXPECT_EQ(one.selectSingleNode("r/b").text(), "");
    EXPECT_FALSE(one.selectSingleNode("r/b").text().isNull());
    EXPECT_EQ(one.selectSingleNode("r/c").text(), QStringLiteral("é"));
    EXPECT_EQ(one.selectSingleNode("r/d").text(), "f");
    Node b = a.selectSingleNode("b");
    a.setText(QStringLiteral("<nuovo> & testo"));
    EXPECT_EQ(a.childNodes().size(), 1);
    EXPECT_EQ(a.xml(), QStringLiteral("<a>&lt;nuovo&gt; &amp; testo</a>"));
    // The replaced child is detached but still usable.
    EXPECT_TRUE(b.parentNode().isNull());
    EXPECT_EQ(b.text(), "due<tre>");
    a.setText(QString());
    EXPECT_FALSE(a.hasChildNodes());
    EXPECT_EQ(a.xml(), "<a/>");
}

// ---- Attributes ----------------------------------------------------------------

TEST(Document, AttributesKeepTheirOrder) {
    Document d = parsed(QStringLiteral("<campo z=\"20\" nome=\"x\" valido=\"1\" vuoto=\"\"/>"));
    Node c = d.documentElement();
    EXPECT_EQ(names(c.attributes()), QStringList({"z", "nome", "valido", "vuoto"}));
    EXPECT_EQ(c.attributes()[0].text(), "20");
    EXPECT_EQ(c.attributes()[0].nodeType(), xml::NODE_ATTRIBUTE);
    EXPECT_TRUE(c.attributes()[0].parentNode().isNull());
    EXPECT_EQ(c.getAttribute("vuoto"), "");
    EXPECT_FALSE(c.getAttribute("vuoto").isNull());
    EXPECT_TRUE(c.getAttribute("assente").isNull());
    // Overwriting keeps the place; new ones go last.
    c.setAttribute("valido", vb::Variant(false));
    c.setAttribute("errore", "VE");
    c.setAttribute("dipendenza", QStringLiteral("Il campo è obbligatorio"));
    EXPECT_EQ(c.xml(), QStringLiteral("<campo z=\"20\" nome=\"x\" valido=\"0\" vuoto=\"\" errore=\"VE\" "
                                      "dipendenza=\"Il campo è obbligatorio\"/>"));
    c.removeAttribute("nome");
    c.removeAttribute("assente");
    EXPECT_EQ(names(c.attributes()), QStringList({"z", "valido", "vuoto", "errore", "dipendenza"}));
    // An attribute node sets its value in place.
    c.attributes()[0].setText("30");
    EXPECT_EQ(c.getAttribute("z"), "30");
}

// Values of every length an attribute's text is kept by (in the text node
// itself, in the tree's dictionary, in a copy of its own), changed from one
// to another, read back, written out, copied and left shared.
struct ValueChanges {
    const char* label;
    bool built;       // a built tree, or a parsed one
    bool throughNode; // set through the attribute node, or setAttribute
};

void PrintTo(const ValueChanges& c, std::ostream* os) { *os << c.label; }

class AttributeValueChanges : public testing::TestWithParam<ValueChanges> {};

TEST_P(AttributeValueChanges, ReadWriteAndCopyTheLastValue) {
    const QString fifteen = QStringLiteral("0123456789abcde"), sixteen = fifteen + QLatin1Char('f');
    const QString sixtyFour = QString(64, QLatin1Char('x')), long_ = QString(65, QLatin1Char('y'));
    const QStringList values{QStringLiteral("1"), sixteen, long_, QString(QLatin1String("")), fifteen, sixtyFour,
                             QStringLiteral("città <&\">"), long_, QStringLiteral("0"), sixteen, fifteen, long_, QStringLiteral("P5")};
    Document d;
    if (GetParam().built) {
        Node r = d.createElement("r");
        d.appendChild(r);
        for (int i = 0; i < 2; ++i) {
            Node e = d.createElement("e");
            e.setAttribute("a", "1");
            r.appendChild(e);
        }
    } else {
        d = parsed(QStringLiteral("<r><e a=\"1\"/><e a=\"1\"/></r>"));
    }
    Node e = d.documentElement().firstChild(), other = e.nextSibling();
    Node attribute = e.attributes()[0];
    for (const QString& v : values) {
        if (GetParam().throughNode)
            attribute.setText(v);
        else
            e.setAttribute("a", v);
        ASSERT_EQ(e.getAttribute("a"), v);
        ASSERT_EQ(attribute.text(), v);
        EXPECT_FALSE(e.getAttribute("a").isNull());
    }
    EXPECT_EQ(other.getAttribute("a"), "1") << "a shared value stays with the other element";
    EXPECT_EQ(e.xml(), QStringLiteral("<e a=\"P5\"/>"));
    e.setAttribute("a", QStringLiteral("città <&\">"));
    const QString expected = QStringLiteral("<e a=\"città &lt;&amp;&quot;&gt;\"/>");
    EXPECT_EQ(e.xml(), expected);
    Node clone = e.cloneNode(true);
    Document elsewhere = parsed(QStringLiteral("<o/>"));
    Node copied = elsewhere.documentElement().appendChild(e);
    e.setAttribute("a", long_);  // the copies keep their own value
    EXPECT_EQ(clone.xml(), expected);
    EXPECT_EQ(copied.xml(), expected);
    e.removeAttribute("a");
    EXPECT_EQ(attribute.text(), long_) << "a removed attribute keeps its value";
    d = Document();  // the first tree goes before its nodes and the copy
    EXPECT_EQ(elsewhere.xml(), QStringLiteral("<o>") + expected + QStringLiteral("</o>"));
    EXPECT_EQ(attribute.text(), long_);
}

INSTANTIATE_TEST_SUITE_P(Document, AttributeValueChanges,
                         testing::Values(ValueChanges{"built", true, false}, ValueChanges{"parsed", false, false},
                                         ValueChanges{"builtByNode", true, true}, ValueChanges{"parsedByNode", false, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// Text nodes and the texts of elements hold values of every length alike.
TEST(Document, TextValuesOfEveryLength) {
    Document d;
    Node r = d.createElement("r");
    d.appendChild(r);
    Node t = d.createTextNode("");
    r.appendChild(t);
    for (const QString& v : {QStringLiteral("abc"), QString(40, QLatin1Char('b')), QString(90, QLatin1Char('c')), QStringLiteral("d"),
                             QString(QLatin1String(""))}) {
        t.setText(v);
        EXPECT_EQ(t.text(), v);
        EXPECT_EQ(r.text(), v);
    }
    r.setText(QStringLiteral("fine"));
    EXPECT_EQ(d.xml(), QStringLiteral("<r>fine</r>"));
    EXPECT_EQ(t.text(), "") << "the replaced text node is detached, unchanged";
}

TEST(Document, VariantValuesAsText) {
    Document d = parsed(QStringLiteral("<a/>"));
    Node a = d.documentElement();
    a.setAttribute("f", vb::Variant(false));
    a.setAttribute("t", vb::Variant(true));
    a.setAttribute("n", vb::Variant(12));
    a.setAttribute("x", vb::Variant(1.5));
    a.setAttribute("e", vb::Variant());
    EXPECT_EQ(a.xml(), QStringLiteral("<a f=\"0\" t=\"-1\" n=\"12\" x=\"1,5\" e=\"\"/>"));
    EXPECT_EQ(errorOf([&] { a.setAttribute("z", vb::Variant::null()); }), 94);
}

TEST(Document, NamespaceDeclarationsReadAsAttributes) {
    Document d = parsed(QStringLiteral("<dataroot xmlns:od=\"urn:x\" generated=\"g\"/>"));
    Node r = d.documentElement();
    EXPECT_EQ(r.getAttribute("xmlns:od"), "urn:x");
    EXPECT_EQ(names(r.attributes()), QStringList({"generated"}));
}

// ---- Tree changes ----------------------------------------------------------------

// Removing nodes while walking a child list removes every one of them.
TEST(Document, RemovalDuringIteration) {
    Document d = parsed(QStringLiteral("<r>a<x/><!--c-->b<?p?><y/>c</r>"));
    Node r = d.documentElement();
    for (const Node& n : r.childNodes())
        if (n.nodeType() != xml::NODE_ELEMENT) r.removeChild(n);
    EXPECT_EQ(r.xml(), "<r><x/><y/></r>");
    for (const Node& n : d.getElementsByTagName("*")) n.parentNode().removeChild(n);
    EXPECT_TRUE(d.documentElement().isNull());
}

// The viewer's round: a style-sheet instruction goes in before the root,
// then comes out again, leaving the file as it was.
TEST(Document, StyleSheetInstructionInAndOut) {
    Scratch s;
    const QByteArray original = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><pratica id=\"3\"><modulo/></pratica>";
    const QString file = s.write("r.xml", original);
    Document d;
    ASSERT_TRUE(d.load(file));
    Node pi = d.createProcessingInstruction("xml-stylesheet", "type=\"text/xsl\" href=\"../lib/tutto.xsl\"");
    d.insertBefore(pi, d.lastChild());
    d.save(file);
    EXPECT_EQ(s.read("r.xml"), QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                                          "<?xml-stylesheet type=\"text/xsl\" href=\"../lib/tutto.xsl\"?>"
                                          "<pratica id=\"3\"><modulo/></pratica>"));
    d.removeChild(pi);
    d.save(file);
    EXPECT_EQ(s.read("r.xml"), original);
}

TEST(Document, MoveReplaceAndClone) {
    Document d = parsed(QStringLiteral("<r><a><k/></a><b/><c/></r>"));
    Node r = d.documentElement();
    Node a = r.firstChild(), b = a.nextSibling(), c = r.lastChild();
    r.insertBefore(c, a);  // moves
    EXPECT_EQ(names(r.childNodes()), QStringList({"c", "a", "b"}));
    Node copy = a.cloneNode(true);
    Node shallow = a.cloneNode(false);
    EXPECT_TRUE(copy.parentNode().isNull());
    EXPECT_EQ(copy.xml(), "<a><k/></a>");
    EXPECT_EQ(shallow.xml(), "<a/>");
    EXPECT_EQ(r.replaceChild(copy, b), b);
    EXPECT_EQ(r.xml(), "<r><c/><a><k/></a><a><k/></a></r>");
    EXPECT_TRUE(b.parentNode().isNull());
    b.appendChild(d.createTextNode("x"));
    b.appendChild(d.createTextNode("y"));  // text nodes stay apart
    EXPECT_EQ(b.childNodes().size(), 2);
    // A node of another document is copied in.
    Document other = parsed(QStringLiteral("<o><p q=\"1\"/></o>"));
    Node p = other.documentElement().firstChild();
    Node inserted = r.appendChild(p);
    EXPECT_NE(inserted, p);
    EXPECT_EQ(p.parentNode(), other.documentElement());
    EXPECT_EQ(inserted.parentNode(), r);
    EXPECT_EQ(r.lastChild().getAttribute("q"), "1");
}

struct BadChange {
    const char* label;
    std::function<void(Document&)> change;
};

class TreeErrors : public testing::TestWithParam<BadChange> {};

TEST_P(TreeErrors, AreRaised) {
    Document d = parsed(QStringLiteral("<?xml version=\"1.0\"?><r><a><b/></a></r>"));
    const QString before = d.xml();
    EXPECT_EQ(errorOf([&] { GetParam().change(d); }), xml::err::OperazioneNonValida);
    EXPECT_EQ(d.xml(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Document, TreeErrors,
    testing::Values(
        BadChange{"secondRoot", [](Document& d) { d.appendChild(d.createElement("s")); }},
        BadChange{"textAtTop", [](Document& d) { d.appendChild(d.createTextNode("t")); }},
        BadChange{"declarationLast",
                  [](Document& d) { d.appendChild(d.createProcessingInstruction("xml", "version=\"1.0\"")); }},
        BadChange{"declarationInElement",
                  [](Document& d) {
                      d.documentElement().appendChild(d.createProcessingInstruction("xml", "version=\"1.0\""));
                  }},
        BadChange{"beforeDeclaration",
                  [](Document& d) { d.insertBefore(d.createProcessingInstruction("p", ""), d.firstChild()); }},
        BadChange{"underItself",
                  [](Document& d) {
                      Node a = d.documentElement().firstChild();
                      a.firstChild().appendChild(a);
                  }},
        BadChange{"refNotAChild",
                  [](Document& d) {
                      Node b = d.selectSingleNode("//b");
                      d.documentElement().insertBefore(d.createElement("x"), b);
                  }},
        BadChange{"removeNotAChild",
                  [](Document& d) { d.documentElement().removeChild(d.selectSingleNode("//b")); }},
        BadChange{"attributeAsChild",
                  [](Document& d) {
                      d.documentElement().setAttribute("k", "v");
                      Node attr = d.documentElement().attributes()[0];
                      d.documentElement().removeAttribute("k");
                      d.documentElement().appendChild(attr);
                  }},
        BadChange{"badElementName", [](Document& d) { d.createElement("due parole"); }},
        BadChange{"childOfText", [](Document& d) { d.createTextNode("t").appendChild(d.createElement("x")); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Document, NullNodeRaises91) {
    Node n;
    EXPECT_TRUE(n.isNull());
    EXPECT_EQ(errorOf([&] { (void)n.nodeName(); }), 91);
    EXPECT_EQ(errorOf([&] { (void)n.selectNodes("*"); }), 91);
}

// ---- Handles -----------------------------------------------------------------------

// A node keeps its tree alive after the document object has gone, and a
// new load does not invalidate nodes of the previous tree.
TEST(Document, HandlesOutliveTheDocumentAndReloads) {
    Node kept = [] {
        Document d;
        d.loadXML(QStringLiteral("<r><a>uno</a></r>"));
        Node a = d.selectSingleNode("r/a");
        d.documentElement().removeChild(a);
        return a;
    }();
    EXPECT_EQ(kept.text(), "uno");
    Document d = parsed(QStringLiteral("<first><x>1</x></first>"));
    Document alias = d;  // an object reference: sees the reload
    Node x = d.selectSingleNode("first/x");
    ASSERT_TRUE(d.loadXML(QStringLiteral("<second/>")));
    EXPECT_EQ(alias.documentElement().nodeName(), "second");
    EXPECT_EQ(x.text(), "1");
    EXPECT_EQ(x.parentNode().nodeName(), "first");
    EXPECT_EQ(x.selectSingleNode("..").nodeName(), "first");
    // Nodes of the old tree are copied when they go into the new one.
    Node in = d.documentElement().appendChild(x);
    EXPECT_EQ(d.xml(), "<second><x>1</x></second>");
    EXPECT_NE(in, x);
}

// Names read back after trees have come and gone (their memory reused by
// the next ones) are those of the current nodes.
TEST(Document, NodeNamesAfterReloads) {
    Document d;
    int wrong = 0;
    for (int i = 0; i < 50; ++i) {
        d.loadXML(QStringLiteral("<r%1 c%2=\"v\"><c%2/></r%1>").arg(i % 7).arg(i % 5));
        const Node r = d.documentElement();
        if (r.nodeName() != QStringLiteral("r%1").arg(i % 7) || r.firstChild().nodeName() != QStringLiteral("c%1").arg(i % 5) ||
            r.attributes().first().nodeName() != QStringLiteral("c%1").arg(i % 5))
            ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    Document u = parsed(QStringLiteral("<città x:é=\"1\" xmlns:x=\"urn:x\"/>"));
    EXPECT_EQ(u.documentElement().nodeName(), QStringLiteral("città"));
    EXPECT_EQ(u.documentElement().nodeName(), QStringLiteral("città"));
    EXPECT_EQ(u.documentElement().attributes().first().nodeName(), QStringLiteral("x:é"));
}

// ---- Lookup by name -----------------------------------------------------------------

TEST(Document, ElementsByTagNameInDocumentOrder) {
    Document d = parsed(QStringLiteral("<r><plugin n=\"1\"><plugin n=\"2\"/></plugin><x><plugin n=\"3\"/></x></r>"));
    QStringList order;
    for (const Node& n : d.getElementsByTagName("plugin")) order << n.getAttribute("n");
    EXPECT_EQ(order, QStringList({"1", "2", "3"}));
    EXPECT_EQ(d.documentElement().firstChild().getElementsByTagName("plugin").size(), 1);
    EXPECT_EQ(names(d.getElementsByTagName("*")), QStringList({"r", "plugin", "plugin", "x", "plugin"}));
    EXPECT_TRUE(d.getElementsByTagName("Plugin").isEmpty());
}

// The walk finds what "//*[@name]" selects, in its order, on a parsed tree and
// on a built one (whose names are the tree's own copies).
TEST(Document, ElementsWithAttributeAsThePathQuery) {
    auto ordine = [](const NodeList& l) {
        QStringList o;
        for (const Node& n : l) o << n.getAttribute("n");
        return o;
    };
    Document d = parsed(QStringLiteral("<r xmlns:x=\"urn:x\" a=\"0\"><e n=\"1\" b=\"\" a=\"\"><e n=\"2\" a=\"v\"/></e>"
                                       "<e n=\"3\" x:a=\"v\"/><f n=\"4\"><g n=\"5\" c=\"1\" a=\"1\"/>t</f><e n=\"6\" A=\"1\"/></r>"));
    EXPECT_EQ(ordine(d.getElementsWithAttribute("a")), ordine(d.selectNodes("//*[@a]")));
    EXPECT_EQ(ordine(d.getElementsWithAttribute("a")), QStringList({"", "1", "2", "5"}));
    EXPECT_EQ(ordine(d.documentElement().getElementsWithAttribute("a")), QStringList({"1", "2", "5"})) << "not the node itself";
    EXPECT_EQ(ordine(d.getElementsWithAttribute("x:a")), QStringList({"3"}));
    EXPECT_TRUE(d.getElementsWithAttribute("z").isEmpty());

    Document b;
    Node r = b.createElement("r");
    b.appendChild(r);
    for (int i = 1; i <= 4; ++i) {
        Node e = b.createElement(i % 2 ? "e" : "f");
        e.setAttribute("n", QString::number(i));
        if (i != 3) e.setAttribute("codice", "");
        (i == 2 ? r.lastChild() : r).appendChild(e);
    }
    EXPECT_EQ(ordine(b.getElementsWithAttribute("codice")), ordine(b.selectNodes("//*[@codice]")));
    EXPECT_EQ(ordine(b.getElementsWithAttribute("codice")), QStringList({"1", "2", "4"}));
    // A built tree's "x:a" is a plain name; a node copied in from a parsed
    // tree keeps its namespaced attribute, found by its prefix.
    r.firstChild().setAttribute("x:a", "1");
    EXPECT_EQ(ordine(b.getElementsWithAttribute("x:a")), QStringList({"1"}));
    r.appendChild(d.selectSingleNode("r/e[@n='3']"));
    EXPECT_EQ(ordine(b.getElementsWithAttribute("x:a")), QStringList({"1", "3"}));
    EXPECT_EQ(b.hasElementsWithAttributes({"x:a", "a"}), QList<bool>({true, false}));
}

// With the attribute followed, the elements noted as they get it answer as
// the walk would: in document order whatever the order they got it in, each
// once, without those that lost it or left the tree; a clone ends the
// following, a name the tree already has is not followed.
TEST(Document, FollowedAttributeAnswersAsThePathQuery) {
    auto ordine = [](const NodeList& l) {
        QStringList o;
        for (const Node& n : l) o << n.getAttribute("n");
        return o;
    };
    Document b;
    b.followAttribute("k");
    Node r = b.createElement("r");
    b.appendChild(r);
    QList<Node> e;
    for (int i = 0; i < 6; ++i) {
        e << b.createElement("e");
        e[i].setAttribute("n", QString::number(i));
    }
    r.appendChild(e[0]);
    r.appendChild(e[1]);
    e[1].appendChild(e[2]);
    r.appendChild(e[3]);
    e[3].setAttribute("k", "");
    e[2].setAttribute("k", "1");
    e[1].setAttribute("k", "1");  // the parent after its child
    e[0].setAttribute("k", "1");
    e[4].setAttribute("k", "1");  // not in the tree yet
    auto uguali = [&](const QStringList& attesi) {
        EXPECT_EQ(ordine(b.getElementsWithAttribute("k")), ordine(b.selectNodes("//*[@k]")));
        EXPECT_EQ(ordine(b.getElementsWithAttribute("k")), attesi);
    };
    uguali({"0", "1", "2", "3"});
    EXPECT_EQ(ordine(e[1].getElementsWithAttribute("k")), QStringList({"2"})) << "under the node, not the node itself";
    e[1].appendChild(e[4]);
    e[0].removeAttribute("k");
    e[0].setAttribute("k", "2");  // again: listed once
    e[3].setAttribute("k", "3");
    uguali({"0", "1", "2", "4", "3"});
    r.removeChild(e[1]);
    e[3].removeAttribute("k");
    uguali({"0"});
    e[3].appendChild(e[1]);  // moved back, under another parent
    uguali({"0", "1", "2", "4"});
    Node copia = e[0].cloneNode(false);
    r.appendChild(copia);
    uguali({"0", "1", "2", "4", "0"});
    e[5].setAttribute("k", "1");
    r.appendChild(e[5]);
    uguali({"0", "1", "2", "4", "0", "5"});

    // A name the tree has already had (here on a detached element) is not followed.
    Document c;
    Node staccato = c.createElement("e");
    staccato.setAttribute("k", "1");
    staccato.setAttribute("n", "1");
    c.followAttribute("k");
    Node radice = c.createElement("r");
    c.appendChild(radice);
    radice.appendChild(staccato);
    EXPECT_EQ(ordine(c.getElementsWithAttribute("k")), QStringList({"1"}));
}

struct AttributeQuery {
    const char* label;
    QString text;
    QStringList names;
    QList<bool> expected;
};

class ElementsWithAttributes : public testing::TestWithParam<AttributeQuery> {};

// One walk answers for each name what getElementsWithAttribute would.
TEST_P(ElementsWithAttributes, AnswerAsTheListsWould) {
    const Document d = parsed(GetParam().text);
    EXPECT_EQ(d.hasElementsWithAttributes(GetParam().names), GetParam().expected);
    QList<bool> lists;
    for (const QString& n : GetParam().names) lists << !d.getElementsWithAttribute(n).isEmpty();
    EXPECT_EQ(lists, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Document, ElementsWithAttributes,
    testing::Values(
        AttributeQuery{"none", "<r><e a=\"1\"/></r>", {"codice_errore", "codice_warning"}, {false, false}},
        AttributeQuery{"first", "<r><e a=\"1\"/><e codice_errore=\"E\"/></r>", {"codice_errore", "codice_warning"}, {true, false}},
        AttributeQuery{"second", "<r><f><e codice_warning=\"\"/></f></r>", {"codice_errore", "codice_warning"}, {false, true}},
        AttributeQuery{"both", "<r><e codice_warning=\"W\"/><e codice_errore=\"E\" codice_warning=\"W\"/></r>",
                       {"codice_errore", "codice_warning"}, {true, true}},
        AttributeQuery{"rootIsIncluded", "<r codice_errore=\"E\"/>", {"codice_errore"}, {true}},
        AttributeQuery{"prefixed", "<r xmlns:x=\"urn:x\"><e x:a=\"1\"/></r>", {"a", "x:a", "y:a"}, {false, true, false}},
        AttributeQuery{"sameNameTwice", "<r><e a=\"1\"/></r>", {"a", "a", "b"}, {true, true, false}},
        AttributeQuery{"caseMatters", "<r><e A=\"1\"/></r>", {"a", "A"}, {false, true}},
        AttributeQuery{"noNames", "<r/>", {}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// On an element, the element itself is not asked; on a built tree the names
// are the tree's own copies.
TEST(Document, ElementsWithAttributesBelowANode) {
    Document b;
    Node r = b.createElement("r");
    b.appendChild(r);
    r.setAttribute("codice_errore", "E");
    Node e = b.createElement("e");
    r.appendChild(e);
    EXPECT_EQ(r.hasElementsWithAttributes({"codice_errore"}), QList<bool>{false});
    e.setAttribute("codice_errore", "E");
    EXPECT_EQ(r.hasElementsWithAttributes({"codice_errore", "codice_warning"}), (QList<bool>{true, false}));
    e.removeAttribute("codice_errore");
    EXPECT_EQ(r.hasElementsWithAttributes({"codice_errore"}), QList<bool>{false});
    EXPECT_EQ(e.attributes().size(), 0);
    EXPECT_EQ(b.createTextNode("t").hasElementsWithAttributes({"a"}), QList<bool>{false});
    // A name with a colon set on a built element is found as it was set.
    e.setAttribute("x:w", "1");
    EXPECT_EQ(r.hasElementsWithAttributes({"x:w", "w"}), (QList<bool>{true, false}));
    EXPECT_EQ(r.getElementsWithAttribute("x:w").size(), 1);
    // Names met only by a path query are in no attribute.
    EXPECT_TRUE(b.selectNodes("//*[@codice_warning]").isEmpty());
    EXPECT_EQ(r.hasElementsWithAttributes({"codice_warning"}), QList<bool>{false});
    // A copy from another tree brings its names into this one.
    Document other = parsed(QStringLiteral("<o><p xmlns:y=\"urn:y\" y:nuovo=\"1\" altro=\"2\"/></o>"));
    e.appendChild(other.documentElement().firstChild());
    EXPECT_EQ(r.hasElementsWithAttributes({"y:nuovo", "altro", "nuovo"}), (QList<bool>{true, true, false}));
}

// ---- Saving --------------------------------------------------------------------------

// Both ways of putting the file in place fail alike and replace alike.
class SaveModes : public testing::TestWithParam<Document::SaveMode> {};

TEST_P(SaveModes, Errors) {
    Scratch s;
    Document d = parsed(QStringLiteral("<a/>"));
    EXPECT_EQ(errorOf([&] { d.save(s.path("missing/out.xml"), GetParam()); }), vb::err::PercorsoNonTrovato);
    EXPECT_TRUE(xmltest::descriptionOf([&] { d.save(s.path("missing/out.xml"), GetParam()); }).contains("missing"));
    EXPECT_EQ(errorOf([&] { d.save(s.path(""), GetParam()); }), vb::err::AccessoPercorso);

    Document odd = parsed(QStringLiteral("<?xml version=\"1.0\" encoding=\"x-nessuna\"?><a/>"));
    EXPECT_EQ(odd.parseError().errorCode, 0);
    EXPECT_EQ(errorOf([&] { odd.save(s.path("odd.xml"), GetParam()); }), xml::err::OperazioneNonValida);
    EXPECT_FALSE(QFileInfo::exists(s.path("odd.xml")));
}

// A read-only file is not replaced.
TEST_P(SaveModes, KeepsAReadOnlyFile) {
    Scratch s;
    const QString locked = s.write("locked.xml", "<old/>");
    QFile::setPermissions(locked, QFileDevice::ReadOwner);
    if (QFileInfo(locked).isWritable()) GTEST_SKIP() << "permissions do not bind this user";
    Document d = parsed(QStringLiteral("<a/>"));
    EXPECT_EQ(errorOf([&] { d.save(locked, GetParam()); }), vb::err::AutorizzazioneNegata);
    EXPECT_EQ(s.read("locked.xml"), "<old/>");
}

// An existing file is replaced whole, keeping its permissions, through a
// symbolic link too, and nothing else is left in the folder.
TEST_P(SaveModes, ReplacesTheFileWhole) {
    Scratch s;
    const QString file = s.write("out.xml", QByteArray(4096, 'x'));
    const auto permessi = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QFile::setPermissions(file, permessi);
    ASSERT_TRUE(QFile::link(file, s.path("link.xml")));
    Document d = parsed(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a b=\"\u00e8\"/>"));
    d.save(s.path("link.xml"), GetParam());
    EXPECT_EQ(s.read("out.xml"), QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a b=\"\xe8\"/>"));
    EXPECT_TRUE(QFileInfo(s.path("link.xml")).isSymLink());
    // Owner, group and other (the user bits repeat the owner's for the owner).
    EXPECT_EQ(QFileInfo(file).permissions() & 0x7077, permessi & 0x7077);
    d.save(s.path("nuovo.xml"), GetParam());
    EXPECT_EQ(s.read("nuovo.xml"), s.read("out.xml"));
    EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 3);
}

// On a disk that is really full the old file stays as it was, nothing is left
// beside it, and the error says so naming the folder; a small document (one
// write buffer) and a large one alike.
TEST_P(SaveModes, OnAFullDiskTheFileStaysAsItWas) {
    testsupport::DiscoPiccolo disco(512);
    if (!disco.montato()) GTEST_SKIP() << "no small file system: " << disco.motivo().toStdString();
    const QString file = disco.path("C17F2541.U3T.XML");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("<vecchio/>") == 10);
    }
    Document piccolo = parsed(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>nuovo</a>"));
    Document grande = parsed(QStringLiteral("<a>") + QString(300000, QLatin1Char('x')) + QStringLiteral("</a>"));
    for (const Document* d : {&piccolo, &grande}) {
        for (qint64 liberi : {0, 8192}) {
            SCOPED_TRACE(testing::Message() << (d == &piccolo ? "small" : "large") << ", " << liberi << " free");
            ASSERT_TRUE(disco.riempi(liberi));
            if (d == &piccolo && liberi > 0) {
                d->save(file, GetParam());
                EXPECT_EQ(QFileInfo(file).size(), 55);
            } else {
                EXPECT_EQ(errorOf([&] { d->save(file, GetParam()); }), vb::err::DiscoPieno);
                EXPECT_EQ(xmltest::descriptionOf([&] { d->save(file, GetParam()); }),
                          QStringLiteral("Impossibile salvare il file \"C17F2541.U3T.XML\": spazio su disco insufficiente nella cartella ") +
                              disco.path() + QStringLiteral("."));
                QFile f(file);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(f.readAll(), "<vecchio/>");
            }
            EXPECT_EQ(QDir(disco.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"C17F2541.U3T.XML", "zavorra"}));
            QFile::remove(disco.path("zavorra"));
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("<vecchio/>") == 10);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Document, SaveModes, testing::Values(Document::SaveMode::Durable, Document::SaveMode::Replace),
                         [](const auto& info) {
                             return std::string(info.param == Document::SaveMode::Durable ? "Durable" : "Replace");
                         });

}  // namespace
