#include "TestFiles.h"
#include "TestServer.h"

#include "platform/xml/Document.h"
#include "platform/xml/Transform.h"
#include "tests/support/Scadenza.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using xml::Document;
using xmltest::errorOf;
using xmltest::Scratch;

namespace {

// ---- Parser --------------------------------------------------------------------

// Hostile files: each is refused at once, whatever its size asks for, with
// its reason in Italian, by the tree's reading and by the first pass alike
// (with and without a schema). A step that hung would stop the run (the
// guard), so each case is bounded in time.
struct Hostile {
    const char* label;
    QByteArray text;
    const char* reason;      // in the reason of load
    const char* scanReason;  // in the reason of scan; null: scan reads it (nothing is expanded)
};

class HostileInput : public testing::TestWithParam<Hostile> {};

const char* kAnySchema =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"a\" type=\"xs:anyType\"/></xs:schema>";

TEST_P(HostileInput, IsRefusedAtOnceWithItsReason) {
    const Hostile& h = GetParam();
    Scratch s;
    const QString file = s.write("h.xml", h.text);
    xml::SchemaCollection schemas;
    schemas.add(QString(), s.write("a.xsd", kAnySchema));
    for (const bool withSchema : {false, true}) {
        SCOPED_TRACE(withSchema ? "with a schema" : "without a schema");
        Document d;
        if (withSchema) d.setSchemas(schemas);
        {
            testsupport::Scadenza guard(std::chrono::seconds(60), std::string("load of ") + h.label);
            EXPECT_FALSE(d.load(file));
        }
        EXPECT_NE(d.parseError().errorCode, 0);
        EXPECT_TRUE(d.parseError().reason.contains(QString::fromUtf8(h.reason))) << d.parseError().reason.toStdString();
        bool read = false;
        {
            testsupport::Scadenza guard(std::chrono::seconds(60), std::string("scan of ") + h.label);
            read = d.scan(file, 3, [](const QString&, const QString&) {});
        }
        if (!h.scanReason) {
            EXPECT_TRUE(read) << d.parseError().reason.toStdString();
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_TRUE(d.parseError().reason.contains(QString::fromUtf8(h.scanReason))) << d.parseError().reason.toStdString();
    }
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
QByteArray wideEntity(const char* use, int size = 100 * 1024, int uses = 5000) {
    QByteArray t = "<!DOCTYPE a [<!ENTITY e \"" + QByteArray(size, 'x') + "\">]><a>";
    for (int i = 0; i < uses; ++i) t += use;
    return t + "</a>";
}

QByteArray manyAttributes(int n) {
    QByteArray t = "<a><b";
    for (int i = 0; i < n; ++i) t += " a" + QByteArray::number(i) + "=\"1\"";
    return t + "/></a>";
}

QByteArray utf16(const QByteArray& latin1) {
    const QString text = QString::fromLatin1(latin1);
    return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

const char* kEspansioni = "troppe espansioni di entità";

INSTANTIATE_TEST_SUITE_P(
    Document, HostileInput,
    testing::Values(Hostile{"entityBomb", entityBomb(), kEspansioni, kEspansioni},
                    Hostile{"wideEntity", wideEntity("<b>&e;</b>"), kEspansioni, kEspansioni},
                    Hostile{"wideEntityInOneText", wideEntity("&e;", 50000, 50000), kEspansioni, kEspansioni},
                    Hostile{"wideEntityInAttributes", wideEntity("<b v=\"&e;\"/>"), kEspansioni, nullptr},
                    Hostile{"deepNesting", QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000),
                            "annidati troppo in profondità", "annidati troppo in profondità"},
                    Hostile{"hugeText", "<a>" + QByteArray(11 * 1024 * 1024, 'x') + "</a>", "valore troppo lungo", "valore troppo lungo"},
                    Hostile{"hugeName", "<" + QByteArray(11 * 1024 * 1024, 'a') + "/>", "troppo lungo", "troppo lungo"},
                    Hostile{"longAttributeValue", "<a><b v=\"" + QByteArray(11 * 1024 * 1024, 'v') + "\"/></a>",
                            "valore di un attributo è troppo lungo", "troppo lungo"},
                    Hostile{"manyAttributes", manyAttributes(100000), "troppi attributi", "troppi attributi"},
                    Hostile{"manyAttributesInUtf16", utf16(manyAttributes(100000)), "troppi attributi", "troppi attributi"},
                    Hostile{"empty", QByteArray(), "Il file è vuoto.", "Il file è vuoto."}),
    [](const auto& info) { return std::string(info.param.label); });

// As many attributes as a tag may have, and comments, CDATA sections,
// instructions and declarations full of "=", are read as they are.
TEST(Document, TheGuardOnAttributesCountsOnlyAttributes) {
    Scratch s;
    QByteArray text = "<!DOCTYPE a [<!-- " + QByteArray(1000, '=') + " --><!ENTITY e \"" + QByteArray(1000, '=') +
                      "\"><?p " + QByteArray(1000, '=') + "?>]><a>" + QByteArray(1000, '=') + "<!--" +
                      QByteArray(1000, '=') + "--><![CDATA[" + QByteArray(1000, '=') + "]]><?p " + QByteArray(1000, '=') + "?>";
    text += "<b";
    for (int i = 0; i < 256; ++i) text += " a" + QByteArray::number(i) + "='1'";
    text += "/>";
    text += "<c v=\"" + QByteArray(1000, '=') + "\" w='" + QByteArray(1000, '=') + "'>&e;</c></a>";
    Document d;
    EXPECT_TRUE(d.load(s.write("ok.xml", text))) << d.parseError().reason.toStdString();
    EXPECT_TRUE(d.scan(s.path("ok.xml"), 1, [](const QString&, const QString&) {})) << d.parseError().reason.toStdString();
    EXPECT_TRUE(d.loadXML(QString::fromLatin1(text))) << d.parseError().reason.toStdString();
    EXPECT_FALSE(d.loadXML(QString::fromLatin1(manyAttributes(257))));
    EXPECT_EQ(d.parseError().reason, "Un elemento del file ha troppi attributi: più di 256 (riga 1).");
}

// The refusal of a tag with too many attributes names its line, the lines
// counted through text, tags, values in either quote (holding the other
// quote, "=" and ">"), end tags and comments, over many reads of the file.
TEST(Document, TheGuardOnAttributesTellsTheTagsLine) {
    Scratch s;
    QByteArray text = "<a>\n";
    for (int i = 0; i < 5000; ++i)
        text += "<b v=\"it's\n=>\" w='say \"x=\ny\"'\n>te=xt>\n</b\n>\n<!-- =\n> -->\n";
    const long riga = text.count('\n') + 1;
    text += "<c";
    for (int i = 0; i < 257; ++i) text += " a" + QByteArray::number(i) + "=\"1\"";
    text += "/></a>";
    const std::string atteso = "Un elemento del file ha troppi attributi: più di 256 (riga " + std::to_string(riga) + ").";
    Document d;
    EXPECT_FALSE(d.load(s.write("righe.xml", text)));
    EXPECT_EQ(d.parseError().reason.toStdString(), atteso);
    EXPECT_FALSE(d.scan(s.path("righe.xml"), 1, [](const QString&, const QString&) {}));
    EXPECT_EQ(d.parseError().reason.toStdString(), atteso);
    EXPECT_FALSE(d.loadXML(QString::fromLatin1(text)));
    EXPECT_EQ(d.parseError().reason.toStdString(), atteso);
}

// Text in a great many pieces (split by comments) costs its size once: the
// first pass gives the schema each element's text whole, and a validated
// tree whose element holds its text in too many pieces is refused.
TEST(Document, TextInManyPiecesIsCheckedOnce) {
    Scratch s;
    xml::SchemaCollection schemas;
    schemas.add(QString(), s.write("a.xsd",
                                   "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"a\">"
                                   "<xs:simpleType><xs:restriction base=\"xs:string\"><xs:maxLength value=\"80\"/>"
                                   "</xs:restriction></xs:simpleType></xs:element></xs:schema>"));
    const QString file = s.write("pezzi.xml", "<a>" + QByteArray("x<!---->").repeated(1000000) + "</a>");
    testsupport::Scadenza guard(std::chrono::seconds(60), "text in many pieces");
    Document d;
    d.setSchemas(schemas);
    EXPECT_FALSE(d.scan(file, 1, [](const QString&, const QString&) {}));
    EXPECT_EQ(d.parseError().errorCode, xml::err::DocumentoNonValido);
    EXPECT_TRUE(d.parseError().reason.contains("1000000 caratteri")) << d.parseError().reason.toStdString();
    EXPECT_FALSE(d.load(file));
    EXPECT_TRUE(d.parseError().reason.contains("diviso in troppe parti")) << d.parseError().reason.toStdString();
    Document senza;
    EXPECT_TRUE(senza.load(file));
    EXPECT_EQ(senza.documentElement().text().size(), 1000000);
}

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
