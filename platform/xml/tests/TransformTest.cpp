/*
 * Checks the XSLT step that turns an XML report into HTML, from a file or from a loaded document.
 * One small report and a sheet built on demand serve all the tests: the first varies the output
 * encoding, the second the numeric locale, and the last feeds in missing or broken files and
 * checks the errors raised.
 */
#include "TestFiles.h"

#include "platform/xml/Document.h"
#include "platform/xml/Transform.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using xml::Document;
using xmltest::errorOf;
using xmltest::Scratch;

namespace {

// The text mixes two ways of writing a character: \xe9 is é as a single ISO-8859-1 byte, while œ
// does not exist in that encoding and needs a numeric reference. Of the two modules, S5 alone has
// valido 0 and passes the sheet's filter.
const char* kReport =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
    "<?xml-stylesheet type=\"text/xsl\" href=\"tutto.xsl\"?>"
    "<pratica codice_zelvo=\"Z1\"><modulo nome=\"S5\" valido=\"0\"/><modulo nome=\"I1\" valido=\"1\"/>"
    "<avviso descrizione_errore=\"Attenzione: perch\xe9 &#339;\"/></pratica>";

// With an empty outputEncoding the attribute is left out altogether, which tests the processor's
// default. The extra markup goes inside the template, at the end of the body.
QByteArray sheet(const QByteArray& outputEncoding, const QByteArray& extra = QByteArray()) {
    return "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
           "<xsl:output method=\"html\"" +
           (outputEncoding.isEmpty() ? QByteArray() : " encoding=\"" + outputEncoding + "\"") +
           "/>"
           "<xsl:template match=\"/\"><html><body><h1>Pratica <xsl:value-of select=\"pratica/@codice_zelvo\"/></h1>"
           "<ul><xsl:for-each select=\"pratica/modulo[@valido='0']\"><li><xsl:value-of select=\"@nome\"/></li></xsl:for-each></ul>"
           "<p><xsl:value-of select=\"pratica/avviso/@descrizione_errore\"/></p>" +
           extra + "</body></html></xsl:template></xsl:stylesheet>";
}

class Transform : public testing::TestWithParam<const char*> {};

// The report becomes HTML with its accented text intact, whatever encoding
// the sheet asks for its output.
TEST_P(Transform, ReportToHtml) {
    Scratch s;
    const QString xsl = s.write("tutto.xsl", sheet(GetParam()));
    const QString report = s.write("r.xml", kReport);
    const QString html = xml::transformToHtml(report, xsl);
    EXPECT_TRUE(html.contains("<h1>Pratica Z1</h1>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<li>S5</li>"));
    EXPECT_FALSE(html.contains("<li>I1</li>"));
    // The text reads the same once the HTML entities are resolved.
    QString plain = html;
    // Depending on the output encoding, accented letters may come out as themselves or as
    // entities; both spellings are brought to one before comparing.
    plain.replace("&eacute;", QStringLiteral("é")).replace("&#339;", QStringLiteral("œ")).replace("&oelig;", QStringLiteral("œ"));
    EXPECT_TRUE(plain.contains(QStringLiteral("Attenzione: perché œ"))) << html.toStdString();
    EXPECT_FALSE(html.contains("<?xml")) << html.toStdString();
    // A loaded document gives the same, and is left as it was.
    Document d;
    ASSERT_TRUE(d.load(report));
    const QString before = d.xml();
    EXPECT_EQ(xml::transformToHtml(d, xsl), html);
    EXPECT_EQ(d.xml(), before);
}

INSTANTIATE_TEST_SUITE_P(XsltOutput, Transform, testing::Values("", "UTF-8", "ISO-8859-1"),
                         [](const auto& info) {
                             // GoogleTest allows neither an empty parameter name nor the hyphen of
                             // «UTF-8», so the encodings are mapped to plain words.
                             const std::string e = info.param;
                             return e.empty() ? std::string("default") : e == "UTF-8" ? std::string("utf8") : std::string("latin1");
                         });

// Numbers the sheet computes are written with a full stop on any desktop,
// an Italian session's numeric conventions included.
TEST(Transform, NumbersAreWrittenAlike) {
    // Copied into a string because the buffer setlocale returns may be overwritten by the next
    // call.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const bool italiano = std::setlocale(LC_NUMERIC, "it_IT.UTF-8") != nullptr;
    Scratch s;
    // 1 div 4 is 0.25 and the report has two modulo elements, so the sheet writes 2.25; a decimal
    // comma would show as 2,25.
    const QString xsl = s.write("n.xsl", sheet("", "<p><xsl:value-of select=\"1 div 4 + count(pratica/modulo)\"/></p>"));
    const QString html = xml::transformToHtml(s.write("r.xml", kReport), xsl);
    // The locale belongs to the whole process, so it is put back before anything is checked.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_TRUE(html.contains("<p>2.25</p>")) << html.toStdString();
    // The check above has run by now in whatever locale was active; the skip records that the
    // Italian case was not exercised.
    if (!italiano) GTEST_SKIP() << "it_IT.UTF-8 is not installed";
}

TEST(Transform, Errors) {
    Scratch s;
    const QString report = s.write("r.xml", kReport);
    EXPECT_EQ(errorOf([&] { xml::transformToHtml(report, s.path("assente.xsl")); }), xml::err::OggettoNonTrovato);
    // This also writes t.xsl, which the next check reuses by path, so the order of the two
    // matters.
    EXPECT_EQ(errorOf([&] { xml::transformToHtml(s.path("assente.xml"), s.write("t.xsl", sheet(""))); }),
              xml::err::OggettoNonTrovato);
    EXPECT_EQ(errorOf([&] { xml::transformToHtml(s.write("bad.xml", "<a>"), s.path("t.xsl")); }),
              xml::err::DocumentoMalformato);
    EXPECT_EQ(errorOf([&] { xml::transformToHtml(report, s.write("rotto.xsl", "<xsl:stylesheet")); }),
              xml::err::OperazioneNonValida);
    // Well-formed XML in the right namespace, but xsl:nonesiste is not an XSLT instruction, so
    // compiling the sheet must fail.
    const QString notXslt = s.write(
        "nonxslt.xsl",
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:nonesiste/></xsl:stylesheet>");
    EXPECT_EQ(errorOf([&] { xml::transformToHtml(report, notXslt); }), xml::err::OperazioneNonValida);
    // A sheet that stops itself with terminate="yes" must raise an error carrying its own message,
    // not return the HTML made so far.
    const QString stops = s.write("stop.xsl", sheet("", "<xsl:message terminate=\"yes\">fermo</xsl:message>"));
    EXPECT_TRUE(xmltest::descriptionOf([&] { xml::transformToHtml(report, stops); }).contains("fermo"));
}

}  // namespace
