#include "TestFiles.h"
#include "TestServer.h"

#include "platform/xml/Document.h"
#include "platform/xml/Transform.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using xml::Document;
using xmltest::errorOf;
using xmltest::Scratch;

namespace {

// ---- Parser --------------------------------------------------------------------

struct Hostile {
    const char* label;
    QByteArray text;
};

class HostileInput : public testing::TestWithParam<Hostile> {};

// Entity bombs, over-deep nesting and oversized texts are refused.
TEST_P(HostileInput, IsRefusedWithAParseError) {
    Scratch s;
    Document d;
    EXPECT_FALSE(d.load(s.write("h.xml", GetParam().text)));
    EXPECT_EQ(d.parseError().errorCode, xml::err::DocumentoMalformato);
}

QByteArray entityBomb() {
    QByteArray t = "<!DOCTYPE a [<!ENTITY e0 \"xxxxxxxxxxxxxxxx\">";
    for (int i = 1; i < 12; ++i) {
        t += "<!ENTITY e" + QByteArray::number(i) + " \"";
        for (int k = 0; k < 10; ++k) t += "&e" + QByteArray::number(i - 1) + ";";
        t += "\">";
    }
    return t + "]><a>&e11;</a>";
}

// One large entity used many times: no nesting for the parser's own guard
// to notice, but reading the text would expand it in full.
QByteArray wideEntity(const char* use) {
    QByteArray t = "<!DOCTYPE a [<!ENTITY e \"" + QByteArray(100 * 1024, 'x') + "\">]><a>";
    for (int i = 0; i < 5000; ++i) t += use;
    return t + "</a>";
}

INSTANTIATE_TEST_SUITE_P(
    Document, HostileInput,
    testing::Values(Hostile{"entityBomb", entityBomb()}, Hostile{"wideEntity", wideEntity("<b>&e;</b>")},
                    Hostile{"wideEntityInAttributes", wideEntity("<b v=\"&e;\"/>")},
                    Hostile{"deepNesting", QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000)},
                    Hostile{"hugeText", "<a>" + QByteArray(11 * 1024 * 1024, 'x') + "</a>"},
                    Hostile{"hugeName", "<" + QByteArray(11 * 1024 * 1024, 'a') + "/>"}),
    [](const auto& info) { return std::string(info.param.label); });

// The expansion guard holds when the document is validated too, and a modest
// internal entity still reads as its text.
TEST(Document, EntityExpansionIsBoundedWithSchemas) {
    Scratch s;
    xml::SchemaCollection schemas;
    schemas.add(QString(), s.write("a.xsd",
                                   "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"a\">"
                                   "<xs:complexType><xs:sequence><xs:element name=\"b\" type=\"xs:string\" minOccurs=\"0\" "
                                   "maxOccurs=\"unbounded\"/></xs:sequence></xs:complexType></xs:element></xs:schema>"));
    Document d;
    d.setSchemas(schemas);
    EXPECT_FALSE(d.load(s.write("w.xml", wideEntity("<b>&e;</b>"))));
    EXPECT_EQ(d.parseError().errorCode, xml::err::DocumentoMalformato);
    Document small;
    ASSERT_TRUE(small.loadXML("<!DOCTYPE a [<!ENTITY e \"testo\">]><a><b>&e;&e;</b></a>"));
    EXPECT_EQ(small.documentElement().text(), "testotesto");
}

// A file too large for its tree to fit in memory is refused before it is
// read (the file here is sparse: it takes no room on the disk).
TEST(Document, OversizedFileIsRefused) {
    Scratch s;
    const QString path = s.write("grande.xml", "<a>");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(129LL * 1024 * 1024));
    }
    Document d;
    ASSERT_TRUE(d.loadXML("<vecchio/>"));
    EXPECT_FALSE(d.load(path));
    EXPECT_EQ(d.parseError().errorCode, xml::err::DocumentoMalformato);
    EXPECT_TRUE(d.parseError().reason.contains("troppo grande")) << d.parseError().reason.toStdString();
    EXPECT_TRUE(d.documentElement().isNull());
}

// An external entity is never read: its content does not appear.
TEST(Document, ExternalEntitiesAreNotRead) {
    Scratch s;
    const QString secret = s.write("secret.txt", "TOPSECRET");
    const QByteArray url = "file://" + secret.toUtf8();
    Document d;
    const bool ok = d.load(s.write("x.xml", "<!DOCTYPE a [<!ENTITY x SYSTEM \"" + url + "\">]><a>[&x;]</a>"));
    if (ok) {
        EXPECT_FALSE(d.documentElement().text().contains("TOPSECRET"));
        EXPECT_FALSE(d.xml().contains("TOPSECRET"));
    }
    // Nor is an external DTD, with its defaults.
    s.write("d.dtd", "<!ATTLIST a leak CDATA \"TOPSECRET\">");
    ASSERT_TRUE(d.load(s.write("y.xml", "<!DOCTYPE a SYSTEM \"d.dtd\"><a/>")));
    EXPECT_TRUE(d.documentElement().getAttribute("leak").isNull());
}

// ---- Style sheets ----------------------------------------------------------------

const char* kSafetyReport = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><pratica><modulo nome=\"S5\"/></pratica>";

QByteArray safetySheet(const QByteArray& body) {
    return "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
           "<xsl:output method=\"html\"/><xsl:template match=\"/\"><html><body><p><xsl:value-of select=\"pratica/modulo/@nome\"/></p>" +
           body + "</body></html></xsl:template></xsl:stylesheet>";
}

// The processor writes no files, creates no folders and reads nothing from
// the network; local imports still work.
TEST(Transform, NoWritesNoNetwork) {
    Scratch s;
    xmltest::TestServer server([](const xmltest::HttpRequestSeen&) { return xmltest::HttpReply{200, "text/xml", "<x>rete</x>"}; });
    const QString report = s.write("r.xml", kSafetyReport);
    const QString target = s.path("nuova/uscita.html");
    const QString writes = s.write(
        "scrive.xsl",
        safetySheet("<xsl:document href=\"" + target.toUtf8() + "\" method=\"html\"><p>fuori</p></xsl:document>"));
    EXPECT_EQ(errorOf([&] { xml::transformToHtml(report, writes); }), xml::err::OperazioneNonValida);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(s.path("nuova")));

    const QString reads =
        s.write("legge.xsl", safetySheet("<i><xsl:value-of select=\"document('" + QByteArray::fromStdString(server.url("/x")) + "')/x\"/></i>"));
    const bool failed = errorOf([&] { xml::transformToHtml(report, reads); }) != 0;
    EXPECT_TRUE(failed || !xml::transformToHtml(report, reads).contains("rete"));
    const QString imports = s.write(
        "importa.xsl",
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:import href=\"" +
            QByteArray::fromStdString(server.url("/x.xsl")) + "\"/></xsl:stylesheet>");
    EXPECT_EQ(errorOf([&] { xml::transformToHtml(report, imports); }), xml::err::OperazioneNonValida);
    EXPECT_EQ(server.connections(), 0);

    s.write("base.xsl", safetySheet(""));
    const QString local = s.write(
        "locale.xsl",
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:import href=\"base.xsl\"/>"
        "</xsl:stylesheet>");
    EXPECT_TRUE(xml::transformToHtml(report, local).contains("<p>S5</p>"));
}

// Neither the parser nor the schema compiler goes to the network.
TEST(Transform, ParserAndSchemasStayOffTheNetwork) {
    Scratch s;
    xmltest::TestServer server([](const xmltest::HttpRequestSeen&) { return xmltest::HttpReply{200, "text/xml", "<!ENTITY e 'rete'>"}; });
    const QByteArray url = QByteArray::fromStdString(server.url("/e"));
    Document d;
    d.loadXML("<!DOCTYPE a SYSTEM \"" + url + "\" [<!ENTITY x SYSTEM \"" + url + "\">]><a>&x;</a>");
    EXPECT_FALSE(d.xml().contains("rete"));
    xml::SchemaCollection c;
    const QString xsd = s.write("inc.xsd",
                                "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:include schemaLocation=\"" +
                                    url + "\"/><xs:element name=\"a\"/></xs:schema>");
    try {
        c.add("", xsd);
    } catch (const vb::Errore&) {
    }
    EXPECT_EQ(server.connections(), 0);
}

}  // namespace
