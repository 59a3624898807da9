/*
 * Checks the conversion on two levels. The first tests run the parser in memory: small builders
 * assemble the XML, and the output object has no file, so its buffer keeps the whole text for
 * comparison. One table of cases covers padding, cutting, character conversion and tail values;
 * another feeds in large or deeply nested documents under a time limit and a bound on the output.
 * The last group runs the built program in a temporary folder and checks its status, messages and
 * output file. Element depth and attribute order decide how the handlers read a document, so the
 * builders must keep their nesting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "converters/tagflat/Tagflat.h"
#include "converters/tests/SupportoTest.h"
#include "tests/support/Scadenza.h"

namespace {

// With this encoding a literal byte such as 0xDC is one character of input. Expat passes it to the
// handlers as UTF-8, 0xC3 0x9C, and that pair is what the conversion table works on. conEntita()
// cuts off exactly this length, so documento() must begin with it.
const std::string dichiarazione = "<?xml version='1.0' encoding='ISO-8859-1'?>";

// A filing XML with the province RM, the given data forms and tail elements.
// An empty part is left out (an empty element would give an empty line).
std::string documento(const std::string& dati, const std::string& coda, const std::string& provincia = "RM") {
    // The province element opens at depth 1, so its text arrives at Depth 2 and takes the "!PROV!
    // " prefix. RECORD_DATI and RECORD_CODA add no line of their own: the end of their last child
    // has already cleared addline.
    return dichiarazione + "<FILEZELVO_U3T><CCIAA_DESTINATARIA size=\"2\">" + provincia + "</CCIAA_DESTINATARIA>" +
           (dati.empty() ? "" : "<RECORD_DATI>" + dati + "</RECORD_DATI>") +
           (coda.empty() ? "" : "<RECORD_CODA>" + coda + "</RECORD_CODA>") + "</FILEZELVO_U3T>";
}

// Inside documento() the three elements open at depths 2, 3 and 4, where start() stores the form,
// panel and field codes. It reads the first attribute whatever its name, so codz has to stand
// before maxsize. testo goes in as raw markup, which lets cases pass entities or nested elements.
std::string campo(const std::string& codx, const std::string& cody, const std::string& codz, const std::string& testo) {
    return "<MODELLO codx=\"" + codx + "\"><RIQUADRO cody=\"" + cody + "\"><CODZ_CAMPO codz=\"" + codz +
           "\" maxsize=\"80\">" + testo + "</CODZ_CAMPO></RIQUADRO></MODELLO>";
}

// The check on esito.ok does not stop the test, so after a parse error the caller still compares,
// and shows, the text written up to that point.
std::string converti(const std::string& xml) {
    tagflat::Uscita uscita;
    tagflat::EsitoParse esito = tagflat::converti(xml.data(), xml.size(), uscita);
    EXPECT_TRUE(esito.ok) << esito.errore << " at line " << esito.riga;
    return uscita.testo();
}

// Codes stay in the state until an element of the same depth replaces them: the NORD field opens
// no new panel and still gets "4 008". A repeated field code gives a second line; nothing is
// merged.
TEST(Tagflat, ConvertsAFilingIntoProvinceDataAndTailLines) {
    std::string dati = "<MODELLO codx=\"4\"><RIQUADRO cody=\"0\"><CODZ_CAMPO codz=\"1\" maxsize=\"80\">000000</CODZ_CAMPO>"
                       "</RIQUADRO><RIQUADRO cody=\"8\"><CODZ_CAMPO codz=\"12\" maxsize=\"80\">ROMA</CODZ_CAMPO>"
                       "<CODZ_CAMPO codz=\"12\" maxsize=\"80\">NORD</CODZ_CAMPO></RIQUADRO></MODELLO>"
                       "<MODELLO codx=\"O\"><RIQUADRO cody=\"0\"><CODZ_CAMPO codz=\"1\" maxsize=\"80\">000000"
                       "</CODZ_CAMPO></RIQUADRO></MODELLO>";
    // SEQUENZA_ENTI comes before SEQUENZA_MODELLI here, the reverse of the tag table, so the
    // expected text shows that tail lines follow the document and not the table.
    std::string coda =
        "<CF_IMPRESA maxsize=\"16\">01234567890</CF_IMPRESA><TIPO_SOFTWARE maxsize=\"12\">ZELVO+069509</TIPO_SOFTWARE>"
        "<VERSIONE_SOFTWARE size=\"3\">650</VERSIONE_SOFTWARE><NREA_IMPRESA size=\"7\" type=\"NUM\">0123456"
        "</NREA_IMPRESA><MODELLO_BASE size=\"1\">4</MODELLO_BASE><DENOMINAZIONE_IMPRESA maxsize=\"84\">ROSSI SRL"
        "</DENOMINAZIONE_IMPRESA><SEQUENZA_ENTI maxsize=\"5\">R</SEQUENZA_ENTI><SEQUENZA_MODELLI maxsize=\"60\">4O"
        "</SEQUENZA_MODELLI><USERID_UTENTE size=\"8\">USER0001</USERID_UTENTE><DATI_UTENTE maxsize=\"80\">"
        "RSSMRA-MARIO ROSSI-VIA ROMA 1 T.06</DATI_UTENTE><NPROT_RIFERIMENTO size=\"20\"></NPROT_RIFERIMENTO>";
    // The last line is empty because a tail tag is written with the first piece of text, and
    // NPROT_RIFERIMENTO has none.
    EXPECT_EQ(converti(documento(dati, coda)),
              "!PROV! RM\n"
              "4 000 0001 000000\n"
              "4 008 0012 ROMA\n"
              "4 008 0012 NORD\n"
              "O 000 0001 000000\n"
              "<CFSC> 01234567890\n"
              "<IS  > ZELVO+069509\n"
              "<VS  > 650\n"
              "<NREA> 0123456\n"
              "<FM  > 4\n"
              "<DP  > ROSSI SRL\n"
              "<SE  > R\n"
              "<SM  > 4O\n"
              "<UIR > USER0001\n"
              "<DU  > RSSMRA-MARIO ROSSI-VIA ROMA 1 T.06\n"
              "\n");
}

struct Caso {
    // Becomes part of the GoogleTest name, so it must be unique in the table and made of letters
    // and digits.
    const char* nome;
    // Raw XML for the two record blocks; an empty string leaves the whole block out.
    std::string dati, coda;
    std::string atteso;   // the lines after the province line
};

class TagflatCasi : public testing::TestWithParam<Caso> {};

TEST_P(TagflatCasi, WritesTheExpectedLines) {
    const Caso& c = GetParam();
    EXPECT_EQ(converti(documento(c.dati, c.coda)), "!PROV! RM\n" + c.atteso);
}

// Some values traced: panel "A" is padded to "00A", while "1234" is cut to its first three
// characters, "123". U umlaut arrives as 0xC3 0x9C; 0xC3 is dropped and 0x9C + 0x40 gives 0xDC.
// 0xE8 arrives as 0xC3 0xA8, and 0xA8 has no entry to raise it, so it stays. The base model is
// narrowed to one byte: 260 - 256 = 4, and -1 becomes 255.
INSTANTIATE_TEST_SUITE_P(
    Righe, TagflatCasi,
    testing::Values(
        // Codes are zero-padded to their columns; a letter panel stays a letter.
        Caso{"PanelLetterAndShortField", campo("4", "A", "7", "X"), "", "4 00A 0007 X\n"},
        // Codes longer than their columns are cut so that the columns hold.
        Caso{"LongCodesCutToTheirColumns", campo("AB", "1234", "123456", "X"), "", "A 123 1234 X\n"},
        Caso{"ElementsWithoutAttributes", "<MODELLO><RIQUADRO><CODZ_CAMPO>X</CODZ_CAMPO></RIQUADRO></MODELLO>", "",
             "  000 0000 X\n"},
        Caso{"EmptyFieldKeepsItsPrefix", campo("4", "8", "5", ""), "", "4 008 0005 \n"},
        // Innermost elements end lines: a form without panels is an empty line.
        Caso{"FormWithoutPanelsGivesAnEmptyLine", "<MODELLO codx=\"O\"></MODELLO>", "", "\n"},
        // ISO-8859-1 letters come back as single bytes: U umlaut is 0xDC ...
        Caso{"UmlautBackToOneByte", campo("4", "1", "10", "M\xDC" "LLER"), "", "4 001 0010 M\xDC" "LLER\n"},
        Caso{"ConvertedLetters", campo("4", "1", "10", "\xC4\xC9\xCB\xD6\xDC\xDF\xE4\xE9\xEB\xF6\xFC"), "",
             "4 001 0010 \xC4\xC9\xCB\xD6\xDC\xDF\xE4\xE9\xEB\xF6\xFC\n"},
        // ... while other accented letters keep their second UTF-8 byte.
        Caso{"OtherLettersKeepTheSecondByte", campo("4", "1", "10", "\xE8\xC0"), "", "4 001 0010 \xA8\x80\n"},
        Caso{"EntitySplitsFieldTextOnOneLine", campo("4", "1", "10", "A&amp;B&#67;"), "", "4 001 0010 A&BC\n"},
        Caso{"LongFieldTextKeptWhole", campo("4", "1", "10", std::string(200, 'W')), "",
             "4 001 0010 " + std::string(200, 'W') + "\n"},
        // Tail values: an entity splits a value into pieces, written on one line.
        Caso{"TailValueSplitByEntity", "", "<DENOMINAZIONE_IMPRESA>ROSSI &amp; C.</DENOMINAZIONE_IMPRESA>",
             "<DP  > ROSSI & C.\n"},
        Caso{"TailValuesNotConverted", "", "<DENOMINAZIONE_IMPRESA>M\xDC" "LLER</DENOMINAZIONE_IMPRESA>",
             "<DP  > M\xC3\x9CLLER\n"},
        Caso{"TaxCodeOfSixteenKept", "", "<CF_IMPRESA>RSSMRA80A01H501U</CF_IMPRESA>", "<CFSC> RSSMRA80A01H501U\n"},
        Caso{"LongerTaxCodeCutToSixteen", "", "<CF_IMPRESA>RSSMRA80A01H501UXYZ</CF_IMPRESA>",
             "<CFSC> RSSMRA80A01H501U\n"},
        Caso{"BaseModelNumber", "", "<MODELLO_BASE>4</MODELLO_BASE>", "<FM  > 4\n"},
        Caso{"BaseModelLetterIsZero", "", "<MODELLO_BASE>C</MODELLO_BASE>", "<FM  > 0\n"},
        Caso{"BaseModelModulo256", "", "<MODELLO_BASE>260</MODELLO_BASE><MODELLO_BASE>-1</MODELLO_BASE>",
             "<FM  > 4\n<FM  > 255\n"},
        Caso{"EmptyTailElementGivesAnEmptyLine", "", "<NREA_IMPRESA size=\"7\" type=\"NUM\"/>", "\n"},
        // Tail names are compared exactly.
        Caso{"TailNamesAreCaseSensitive", "", "<cf_impresa>X</cf_impresa>", "X\n"}),
    [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// Expat delivers a character reference in a call of its own, so charhndl() runs once for "R" and
// once for "M". The province branch keeps no flag, unlike the tail elements, and writes its prefix
// on each call.
TEST(Tagflat, ProvinceLinePrefixesEveryPiece) {
    EXPECT_EQ(converti(documento("", "", "R&#77;")), "!PROV! R!PROV! M\n");
}

TEST(Tagflat, ParseErrorKeepsTheLinesBeforeIt) {
    // Line breaks inside tags are no text.
    std::string xml = dichiarazione + "<FILEZELVO_U3T><CCIAA_DESTINATARIA>RM</CCIAA_DESTINATARIA><RECORD_DATI\n>" +
                      campo("4", "1", "10", "A") + "<MODELLO\n codx=\"4\"></RECORD_CODA>";
    tagflat::Uscita uscita;
    tagflat::EsitoParse esito = tagflat::converti(xml.data(), xml.size(), uscita);
    EXPECT_FALSE(esito.ok);
    EXPECT_EQ(esito.riga, 3u);
    EXPECT_EQ(esito.errore, "mismatched tag");
    // The open MODELLO leaves no trace, since start() writes a prefix only for elements opened at
    // depth 4.
    EXPECT_EQ(uscita.testo(), "!PROV! RM\n4 001 0010 A\n");
}

TEST(Tagflat, DocumentCutShortIsAnError) {
    std::string xml = documento(campo("4", "1", "10", "A"), "");
    // The root's closing tag takes 16 characters, so 20 also cut into that of RECORD_DATI. The
    // field line is already complete by then: the text equals that of the whole document, and
    // esito.ok alone tells the two apart.
    xml.resize(xml.size() - 20);
    tagflat::Uscita uscita;
    tagflat::EsitoParse esito = tagflat::converti(xml.data(), xml.size(), uscita);
    EXPECT_FALSE(esito.ok);
    EXPECT_EQ(uscita.testo(), "!PROV! RM\n4 001 0010 A\n");
}

TEST(Tagflat, FailedWriteIsReported) {
    char piccolo[100];
    std::FILE* f = fmemopen(piccolo, sizeof piccolo, "wb");
    tagflat::Uscita uscita(f);
    // 1000 bytes are far below the block size of 262144, so they wait in memory and the first
    // write happens in svuota().
    uscita.scrivi(std::string(1000, 'x'));
    // As the program checks it: the last block written, then the file closed.
    bool scritto = uscita.svuota();
    // The stream may hold the bytes in its own buffer and run out of room only when closed, so
    // both results count. fclose stands first in the condition so that it runs even when svuota()
    // has failed.
    scritto = std::fclose(f) == 0 && scritto;
    EXPECT_FALSE(scritto);
}

// Hostile files: the parser's time and the text written grow at most in
// proportion to the file (expat's bound on what entities may amplify refuses
// the expansions at once); a step that hung would stop the run.
struct Ostile {
    const char* nome;
    // A function rather than a string: a document of several megabytes is built when its test runs
    // and freed with it, not held by the parameter table.
    std::function<std::string()> xml;
    // True when expat's amplification limit must stop the parse; it also selects which bound on
    // the output applies.
    bool rifiutato;
};

class TagflatOstile : public testing::TestWithParam<Ostile> {};

TEST_P(TagflatOstile, LettoInTempoEFinoAlLimite) {
    const std::string xml = GetParam().xml();
    // converti() checks no size itself, the program does, so this keeps each case within what the
    // program would accept.
    ASSERT_LE(xml.size(), tagflat::dimensioneBuff);
    tagflat::Uscita uscita;
    tagflat::EsitoParse esito;
    {
        // The inner block ends the guard's life right after the parse, so building the document
        // and the checks do not count towards the 60 seconds.
        testsupport::Scadenza guardia(std::chrono::seconds(60), std::string("tagflat on ") + GetParam().nome);
        esito = tagflat::converti(xml.data(), xml.size(), uscita);
    }
    EXPECT_EQ(esito.ok, !GetParam().rifiutato) << esito.errore;
    // Looks for the reason as well as the failure: a mistake in the generated XML would also be
    // refused, but with another message.
    if (GetParam().rifiutato) EXPECT_NE(esito.errore.find("amplification"), std::string::npos) << esito.errore;
    // A file read whole gives no more text than it holds (its tags go); one
    // refused holds at most what the parser expands before it refuses
    // (8 MiB, its threshold), whatever the file's size.
    if (GetParam().rifiutato)
        EXPECT_LE(uscita.testo().size(), 8u << 20);
    else
        EXPECT_LE(uscita.testo().size(), xml.size());
}

// An XML declaration may stand only at the very start, so the one from documento() is removed and
// the DOCTYPE goes between a fresh one and the root element.
std::string conEntita(const std::string& dichiarazioni, const std::string& testo) {
    return dichiarazione + "<!DOCTYPE FILEZELVO_U3T [" + dichiarazioni + "]>" +
           documento(campo("4", "1", "10", testo), "").substr(dichiarazione.size());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, TagflatOstile,
    testing::Values(
        Ostile{"EntitaRipetuta",
               [] {
                   std::string usi;
                   // About 200 KB of file stand for 50000 x 50000 = 2.5 billion characters.
                   for (int i = 0; i < 50000; ++i) usi += "&e;";
                   return conEntita("<!ENTITY e \"" + std::string(50000, 'A') + "\">", usi);
               },
               true},
        Ostile{"EntitaAnnidate",
               [] {
                   std::string d = "<!ENTITY e0 \"xxxxxxxxxxxxxxxx\">";
                   // Each entity holds ten references to the one before it: e0 has 16 characters,
                   // e1 160, and e11 16 x 10^11.
                   for (int i = 1; i < 12; ++i) {
                       d += "<!ENTITY e" + std::to_string(i) + " \"";
                       for (int k = 0; k < 10; ++k) d += "&e" + std::to_string(i - 1) + ";";
                       d += "\">";
                   }
                   return conEntita(d, "&e11;");
               },
               true},
        Ostile{"AnnidamentoProfondo",
               [] {
                   std::string a;
                   // These elements lie below the field, where start() writes nothing. Only the
                   // innermost end finds addline set, so 200000 levels still give one line.
                   for (int i = 0; i < 200000; ++i) a += "<a>";
                   for (int i = 0; i < 200000; ++i) a += "</a>";
                   return documento(campo("4", "1", "10", a), "");
               },
               false},
        Ostile{"MoltiAttributi",
               [] {
                   std::string a = "<MODELLO codx=\"4\"";
                   // The names are numbered because XML forbids a repeated attribute, which would
                   // end the parse early. At no more than 12 bytes each they stay near 6 MB, under
                   // the input limit.
                   for (int i = 0; i < 500000; ++i) a += " a" + std::to_string(i) + "=\"1\"";
                   return documento(a + "/>", "");
               },
               false},
        Ostile{"AttributoLungo",
               [] { return documento("<MODELLO codx=\"" + std::string(9000000, '4') + "\"/>", ""); }, false},
        Ostile{"ValoreLungo", [] { return documento(campo("4", "1", "10", std::string(9000000, 'A')), ""); }, false}),
    [](const testing::TestParamInfo<Ostile>& i) { return std::string(i.param.nome); });

// ---- The program ------------------------------------------------------------

class TagflatProgramma : public testing::Test {
protected:
    supporto::EsitoProgramma esegui(const std::vector<std::string>& argomenti) {
        return supporto::esegui(TAGFLAT_PATH, argomenti, dir.path());
    }
    // GoogleTest builds a new fixture for each test, so no test sees another's files.
    supporto::CartellaTemporanea dir;
};

TEST_F(TagflatProgramma, WritesTheTaggedTextAndReplacesAnOldFile) {
    supporto::scriviFile(dir / "P1.U3T.XML", documento(campo("4", "8", "12", "ROMA"), ""));
    // Longer than the 26 bytes of new text, so writing over the old file without truncating it
    // would leave a tail of x and fail the comparison.
    supporto::scriviFile(dir / "P1.txt", std::string(500, 'x'));
    auto r = esegui({dir / "P1.U3T.XML", dir / "P1.txt"});
    EXPECT_EQ(r.stato, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(supporto::leggiFile(dir / "P1.txt"), "!PROV! RM\n4 008 0012 ROMA\n");
}

TEST_F(TagflatProgramma, ParseErrorGoesToStandardErrorWithStatus255) {
    supporto::scriviFile(dir / "P1.U3T.XML", dichiarazione + "<FILEZELVO_U3T>\n<CCIAA_DESTINATARIA>RM</X>");
    auto r = esegui({dir / "P1.U3T.XML", dir / "P1.txt"});
    EXPECT_EQ(r.stato, 255);
    EXPECT_EQ(r.err, "Parse error at line 2:\nmismatched tag\n");
    // esegui() puts the output in place before it reports the parse error, so the file exists
    // despite the status.
    EXPECT_TRUE(supporto::fs::exists(dir / "P1.txt"));
}

TEST_F(TagflatProgramma, FailuresBeforeParsingLeaveNoOutput) {
    // One byte over the limit. Blanks are no valid document either, so the size message shows that
    // the check comes before the parse.
    supporto::scriviFile(dir / "big.xml", std::string(tagflat::dimensioneBuff + 1, ' '));
    struct {
        std::vector<std::string> argomenti;
        std::string messaggio;
    } casi[] = {
        {{dir / "missing.xml", dir / "out.txt"}, "Couldn't open input file " + (dir / "missing.xml") + "\n"},
        {{dir / "big.xml", dir / "out.txt"},
         "Input file " + (dir / "big.xml") + " is larger than 10000000 bytes\n"},
        {{dir / "only-one.xml"}, "Usage: tagflat fileXML fileTXT\n"},
    };
    // The cases share one folder, so out.txt must be absent after each of them for the next check
    // to mean anything.
    for (const auto& c : casi) {
        auto r = esegui(c.argomenti);
        EXPECT_EQ(r.stato, 255);
        EXPECT_EQ(r.err, c.messaggio);
        EXPECT_FALSE(supporto::fs::exists(dir / "out.txt"));
    }
}

TEST_F(TagflatProgramma, OutputThatCannotBeCreatedIsReported) {
    supporto::scriviFile(dir / "P1.U3T.XML", documento("", ""));
    // The input is valid and is read first; the missing folder then stops the program as it opens
    // the output, before any parsing.
    auto r = esegui({dir / "P1.U3T.XML", dir / "no-such-folder/P1.txt"});
    EXPECT_EQ(r.stato, 255);
    EXPECT_EQ(r.err, "Couldn't create output file " + (dir / "no-such-folder/P1.txt") + "\n");
}

}  // namespace
