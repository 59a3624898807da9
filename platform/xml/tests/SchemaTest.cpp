/*
 * Checks that a document held against a schema collection accepts what the schema allows and
 * refuses the rest with a fixed error code, a line number and an Italian reason. A shared fixture
 * writes a small schema to a scratch directory and registers it; the tests hand that collection to
 * a Document and then load a file, load a string or scan a file. Two parameterised suites run
 * tables of bad input, one matching code, line and part of the reason, the other the whole
 * sentence. The last test leaves the fixture aside and exercises the collection itself, both when
 * adding a schema fails and when it succeeds.
 */
#include "TestFiles.h"

#include "platform/xml/Document.h"

#include <gtest/gtest.h>

using xml::Document;
using xml::SchemaCollection;
using xmltest::errorOf;
using xmltest::Scratch;

namespace {

// A request-file schema with no target namespace.
const char* kSchema = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="richiesta">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="importazione" minOccurs="0" maxOccurs="unbounded">
          <xs:complexType>
            <xs:sequence>
              <xs:element name="codiceZelvo" type="xs:string" minOccurs="0"/>
              <xs:element name="sovrascrittura" type="xs:boolean" minOccurs="0"/>
            </xs:sequence>
            <xs:attribute name="id" type="xs:string" use="required"/>
          </xs:complexType>
        </xs:element>
      </xs:sequence>
      <xs:attribute name="software" type="xs:string" use="required"/>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

// GoogleTest builds a new fixture for each test, so no test sees the files or schemas of another.
// The members are destroyed in reverse order, which keeps the scratch directory in place until the
// collection is gone.
class Schemas : public testing::Test {
protected:
    // The empty first argument is the namespace the schema is registered under. It has to agree
    // with the schema, which declares no targetNamespace; AddErrors shows a mismatch being
    // refused.
    void SetUp() override { schemas.add("", scratch.write("richiesta.xsd", kSchema)); }
    Scratch scratch;
    SchemaCollection schemas;
};

TEST_F(Schemas, ValidDocumentLoads) {
    Document d;
    d.setSchemas(schemas);
    const QString file = scratch.write("ok.xml",
                                       "<?xml version=\"1.0\"?>\n<richiesta software=\"x\">\n"
                                       "  <importazione id=\"1\"><codiceZelvo>A</codiceZelvo>"
                                       "<sovrascrittura>true</sovrascrittura></importazione>\n</richiesta>");
    // ASSERT rather than EXPECT, since the checks below read the parse state and the tree of a
    // successful load.
    ASSERT_TRUE(d.load(file)) << d.parseError().reason.toStdString();
    EXPECT_EQ(d.parseError().errorCode, 0);
    // The path starts at the root element's own name, not below it.
    EXPECT_EQ(d.selectSingleNode("richiesta/importazione/codiceZelvo").text(), "A");
}

// One row of refused input. The label becomes part of the test name, line counts from 1, and
// inReason needs to be just a fragment of the reason, so the wording around it may change without
// breaking the row.
struct Invalid {
    const char* label;
    const char* text;
    long line;
    const char* inReason;
};

// Schemas already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SchemaRejects : public Schemas, public testing::WithParamInterface<Invalid> {};

// Takes each row through three passes over the same file: a load with schemas, a scan with
// schemas, and a load without. The first two must agree on code, line and reason.
TEST_P(SchemaRejects, WithReasonAndLine) {
    Document d;
    d.setSchemas(schemas);
    EXPECT_FALSE(d.load(scratch.write("bad.xml", GetParam().text)));
    EXPECT_EQ(d.parseError().errorCode, xml::err::DocumentoNonValido);
    EXPECT_EQ(d.parseError().line, GetParam().line);
    EXPECT_TRUE(d.parseError().reason.contains(QString::fromUtf8(GetParam().inReason)))
        << d.parseError().reason.toStdString();
    // A refused load leaves no partial tree behind for a caller to read by mistake.
    EXPECT_TRUE(d.documentElement().isNull());
    // Read without its tree, the file is refused alike.
    Document s;
    s.setSchemas(schemas);
    // Depth 2 stops the visits at importazione, yet the wrongType row has its bad value one level
    // further down, in sovrascrittura. The scan must therefore validate the elements it does not
    // report too.
    EXPECT_FALSE(s.scan(scratch.path("bad.xml"), 2, [](const QString&, const QString&) {}));
    EXPECT_EQ(s.parseError().errorCode, xml::err::DocumentoNonValido);
    EXPECT_EQ(s.parseError().line, GetParam().line);
    EXPECT_TRUE(s.parseError().reason.contains(QString::fromUtf8(GetParam().inReason))) << s.parseError().reason.toStdString();
    // The same file loads without schemas.
    d.setSchemas(SchemaCollection());
    // An empty collection switches validation off on the same Document. Success here proves that
    // the row is well formed, so the refusals above came from the schema and not from the parser.
    EXPECT_TRUE(d.load(scratch.path("bad.xml")));
}

// A file read through without its tree: each element down to the depth asked,
// as it ends, with its path and its own text; the document keeps what it had.
TEST_F(Schemas, ScanVisitsTheElementsDownToTheDepth) {
    Document d;
    d.setSchemas(schemas);
    // The value «prima» is a marker: it is looked up again after the first scan to show that
    // scanning did not replace the loaded tree.
    ASSERT_TRUE(d.loadXML("<richiesta software=\"prima\"/>"));
    const QString file = scratch.write("ok.xml",
                                       "<?xml version=\"1.0\"?>\n<richiesta software=\"x\">\n"
                                       "  <importazione id=\"1\"><codiceZelvo>A&amp;B</codiceZelvo>"
                                       "<sovrascrittura>true</sovrascrittura></importazione>\n"
                                       "  <importazione id=\"2\"><codiceZelvo/></importazione>\n</richiesta>");
    QStringList visti;
    // Depth counts the root as 1, so 3 reaches codiceZelvo and sovrascrittura. Trimming drops the
    // line breaks and indentation that richiesta holds between its children.
    ASSERT_TRUE(d.scan(file, 3, [&](const QString& percorso, const QString& testo) {
        visti << percorso + QLatin1Char('=') + testo.trimmed();
    })) << d.parseError().reason.toStdString();
    // Elements are reported as they end, so children come before their parent and the root comes
    // last. A parent's text leaves out that of its children, hence «richiesta/importazione=» with
    // nothing after it, and the empty codiceZelvo is still reported.
    EXPECT_EQ(visti, (QStringList{"richiesta/importazione/codiceZelvo=A&B", "richiesta/importazione/sovrascrittura=true",
                                  "richiesta/importazione=", "richiesta/importazione/codiceZelvo=", "richiesta/importazione=",
                                  "richiesta="}));
    EXPECT_EQ(d.parseError().errorCode, 0);
    EXPECT_EQ(d.documentElement().getAttribute("software"), "prima");
    visti.clear();
    // With depth 1 the callback hears of the root alone, although the file has not changed.
    ASSERT_TRUE(d.scan(file, 1, [&](const QString& percorso, const QString&) { visti << percorso; }));
    EXPECT_EQ(visti, QStringList{"richiesta"});
    // With the attributes of each element, in their order, as load reads them.
    visti.clear();
    // This document has no schemas because the attribute nota is not declared in kSchema and would
    // make the file invalid.
    Document libero;
    const QString conAttributi = scratch.write("attributi.xml", "<richiesta software=\"x\"><importazione id=\"1\" nota=\"a&amp;b&#233;&lt;\"/>"
                                                               "<importazione id=\"2\"/></richiesta>");
    // Naming ScanElement picks the callback form with three arguments, the third being the
    // attributes as name and value pairs.
    ASSERT_TRUE(libero.scan(conAttributi, 2, Document::ScanElement([&](const QString& percorso, const QString&, const Document::ScanAttributes& a) {
        QString v = percorso;
        for (const auto& [nome, valore] : a) v += QLatin1Char(' ') + nome + QLatin1Char('=') + valore;
        visti << v;
    })));
    // References in attribute values arrive resolved: a&amp;b&#233;&lt; in the file becomes a&bé<
    // here. At depth 2 both importazione elements come before the root.
    EXPECT_EQ(visti, (QStringList{QString::fromUtf8("richiesta/importazione id=1 nota=a&b\u00e9<"), "richiesta/importazione id=2",
                                  "richiesta software=x"}));
    // Not well formed, empty, missing: as load says.
    EXPECT_FALSE(d.scan(scratch.write("rotto.xml", "<richiesta software=\"x\">"), 3, [](const QString&, const QString&) {}));
    EXPECT_EQ(d.parseError().errorCode, xml::err::DocumentoMalformato);
    EXPECT_FALSE(d.scan(scratch.write("vuoto.xml", ""), 3, [](const QString&, const QString&) {}));
    EXPECT_EQ(d.parseError().errorCode, xml::err::NessunElementoRadice);
    EXPECT_FALSE(d.scan(scratch.path("manca.xml"), 3, [](const QString&, const QString&) {}));
    EXPECT_EQ(d.parseError().errorCode, xml::err::OggettoNonTrovato);
}

INSTANTIATE_TEST_SUITE_P(
    Schemas, SchemaRejects,
    testing::Values(Invalid{"unknownElement", "<richiesta software=\"x\">\n\n<stampa id=\"1\"/></richiesta>", 3, "stampa"},
                    Invalid{"missingAttribute", "<richiesta>\n<importazione id=\"1\"/></richiesta>", 1, "software"},
                    Invalid{"wrongType",
                            "<richiesta software=\"x\"><importazione id=\"1\">\n"
                            "<sovrascrittura>forse</sovrascrittura></importazione></richiesta>",
                            2, "forse"},
                    Invalid{"otherRoot", "<risposta/>", 1, "risposta"},
                    Invalid{"rootInNamespace", "<richiesta xmlns=\"urn:altro\" software=\"x\"/>", 1, "urn:altro"}),
    [](const auto& info) { return std::string(info.param.label); });

// A well-formedness error is reported as such, not as a schema error.
TEST_F(Schemas, MalformedStaysMalformed) {
    // Schemas are set on purpose, so that both kinds of error are possible and the parser's must
    // win. A null string counts as a document without a root, with its own code.
    Document d;
    d.setSchemas(schemas);
    EXPECT_FALSE(d.loadXML("<richiesta software=\"x\">"));
    EXPECT_EQ(d.parseError().errorCode, xml::err::DocumentoMalformato);
    EXPECT_FALSE(d.loadXML(QString()));
    EXPECT_EQ(d.parseError().errorCode, xml::err::NessunElementoRadice);
}

// A file that is no valid document is said in Italian, with the line where
// the parser stopped; names and values the file holds are quoted.
struct Motivo {
    const char* label;
    const char* text;
    // The whole sentence, including the closing «(riga N).», not a fragment as in Invalid.
    const char* reason;
};

class ReasonsInItalian : public Schemas, public testing::WithParamInterface<Motivo> {};

TEST_P(ReasonsInItalian, SayWhatIsWrongAndWhere) {
    Document d;
    d.setSchemas(schemas);
    EXPECT_FALSE(d.loadXML(QString::fromUtf8(GetParam().text)));
    // Compared for equality as UTF-8, so any change to the wording, the quotation marks or the
    // line suffix has to be made here as well.
    EXPECT_EQ(d.parseError().reason.toStdString(), GetParam().reason);
}

// The first five rows break the schema and the last four are not well formed, which covers both
// sources of messages. For unclosed the line is where the input runs out, 2, not that of the first
// element left open.
INSTANTIATE_TEST_SUITE_P(
    Schemas, ReasonsInItalian,
    testing::Values(
        Motivo{"otherRoot", "<risposta/>",
               "L'elemento «risposta» non è quello con cui il file deve cominciare: il file non è del tipo atteso (riga 1)."},
        Motivo{"notExpected", "<richiesta software=\"x\">\n\n<stampa id=\"1\"/></richiesta>",
               "L'elemento «stampa» non è ammesso in quel punto (è atteso: importazione) (riga 3)."},
        Motivo{"missingAttribute", "<richiesta>\n<importazione id=\"1\"/></richiesta>",
               "All'elemento «richiesta» manca l'attributo obbligatorio «software» (riga 1)."},
        Motivo{"notAllowedAttribute", "<richiesta software=\"x\" colore=\"blu\"/>",
               "L'attributo «colore» non è ammesso nell'elemento «richiesta» (riga 1)."},
        Motivo{"wrongType", "<richiesta software=\"x\"><importazione id=\"1\">\n<sovrascrittura>forse</sovrascrittura></importazione></richiesta>",
               "Il valore «forse» dell'elemento «sovrascrittura» non è del tipo richiesto (riga 2)."},
        Motivo{"notXml", "ciao", "Il file è vuoto o non contiene un documento XML (riga 1)."},
        Motivo{"unclosed", "<richiesta software=\"x\">\n<importazione id=\"1\">", "Il file finisce prima che i suoi elementi siano chiusi (riga 2)."},
        Motivo{"mismatch", "<richiesta software=\"x\"></risposta>",
               "Un elemento si chiude con un nome diverso da quello con cui si apre (riga 1)."},
        Motivo{"trailing", "<richiesta software=\"x\"/>\n<altro/>", "Dopo la fine del documento il file contiene altro testo (riga 2)."}),
    [](const auto& info) { return std::string(info.param.label); });

// loadXML applies the schemas just as load does for files; the second string fails for want of the
// required software attribute.
TEST_F(Schemas, TextIsValidatedToo) {
    Document d;
    d.setSchemas(schemas);
    EXPECT_TRUE(d.loadXML("<richiesta software=\"x\"/>"));
    EXPECT_FALSE(d.loadXML("<richiesta/>"));
}

// The failing adds come first and share one collection, so that isEmpty can then show that none of
// them left anything behind.
TEST(SchemaCollection, AddErrors) {
    Scratch s;
    SchemaCollection c;
    EXPECT_EQ(errorOf([&] { c.add("", s.path("assente.xsd")); }), xml::err::OggettoNonTrovato);
    // Pins the number itself: 0x800C0006 is 2148270086 unsigned, and less 4294967296 it gives this
    // signed 32-bit value.
    EXPECT_EQ(xml::err::OggettoNonTrovato, -2146697210L);  // 0x800C0006
    // Cut off inside its first tag, so it fails as XML before it can be judged as a schema.
    EXPECT_EQ(errorOf([&] { c.add("", s.write("rotto.xsd", "<xs:schema")); }), xml::err::OperazioneNonValida);
    EXPECT_EQ(errorOf([&] {
                  // Well-formed XML but not a valid schema, since a top-level xs:element needs a
                  // name. The code is the same as for the broken file above.
                  c.add("", s.write("nonschema.xsd",
                                    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element/></xs:schema>"));
              }),
              xml::err::OperazioneNonValida);
    const QString withTarget = s.write(
        "ns.xsd",
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:a\"><xs:element name=\"a\"/></xs:schema>");
    // The schema targets urn:a but is added under the empty namespace. The description must quote
    // the schema's real target, so that the caller can see what to pass.
    EXPECT_TRUE(xmltest::descriptionOf([&] { c.add("", withTarget); }).contains("urn:a"));
    EXPECT_TRUE(c.isEmpty());
    c.add("urn:a", withTarget);
    EXPECT_FALSE(c.isEmpty());
    Document d;
    d.setSchemas(c);
    EXPECT_TRUE(d.loadXML("<a xmlns=\"urn:a\"/>"));
    // The same local name without a namespace has no declaration in this collection and is
    // refused, not let through unchecked.
    EXPECT_FALSE(d.loadXML("<a/>"));
}

}  // namespace
