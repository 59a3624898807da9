/*
 * Tests the conversion at two levels: in memory, where a tagged text goes through converti into a
 * temporary file that is read back as bytes, and as a program, run with arguments in a temporary
 * folder. The in-memory tests find the data records and the tail through the offset stored at byte
 * 80, so a wrong offset makes them fail too. A shared block of tail lines supplies a complete tail
 * where a test needs one. Parameterized suites cover the tail fields and very large inputs, the
 * latter under a time limit.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "converters/recmaker/Recmaker.h"
#include "converters/tests/SupportoTest.h"
#include "tests/support/Scadenza.h"

namespace {

// Runs the conversion over a tagged text held in memory.
std::string u3t(const std::string& testo) {
    // The cast drops const only to suit fmemopen's signature; a stream opened with "rb" does not
    // write to the text.
    std::FILE* in = fmemopen(const_cast<char*>(testo.data()), testo.size(), "rb");
    std::FILE* out = std::tmpfile();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so does not compile in
    // a function that returns a string.
    EXPECT_EQ(recmaker::converti(in, out), recmaker::Esito::Ok);
    std::fclose(in);
    std::string r;
    // converti ends by patching the header, which leaves the position at 84; without the rewind
    // the first 84 bytes would be missed.
    std::rewind(out);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) r.append(buf, n);
    std::fclose(out);
    return r;
}

// Built by shifts, so the expected bytes do not depend on the host's byte order: 360 gives 68 01
// 00 00.
std::string le32(std::uint32_t v) {
    return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

// Each char goes through uint8_t first: where char is signed, a byte such as 0xE8 would otherwise
// extend its sign over the higher bytes.
std::uint32_t leggiLe32(const std::string& s, std::size_t pos) {
    return std::uint32_t(std::uint8_t(s[pos])) | std::uint32_t(std::uint8_t(s[pos + 1])) << 8 |
           std::uint32_t(std::uint8_t(s[pos + 2])) << 16 | std::uint32_t(std::uint8_t(s[pos + 3])) << 24;
}

// The tail of a converted file, found through the offset at 80.
std::string coda(const std::string& file) { return file.substr(leggiLe32(file, 80) + 80, recmaker::lgtCoda); }

// One line for each of the nine tags the converter knows, plus <FM  > and <SM  >, which it does
// not look for and so must leave no trace in the tail.
const std::string righeCoda =
    "<CFSC> 01234567890\n"
    "<IS  > ZELVO+069509\n"
    "<VS  > 650\n"
    "<NREA> 0123456\n"
    "<FM  > 4\n"
    "<DP  > ROSSI SRL\n"
    "<SE  > R\n"
    "<SM  > 4\n"
    "<UIR > USER0001\n"
    "<DU  > RSSMRA-MARIO ROSSI\n"
    "<NP  > RM2024000012345\n";

TEST(Recmaker, WritesTheSmallestFilingByteForByte) {
    std::string file = u3t("!PROV! RM\n4 000 0001 000000\n" + righeCoda);

    std::string tail(360, ' ');
    tail[0] = 0x05;
    // Eleven characters right-aligned in sixteen leave five blanks in front.
    tail.replace(1, 16, "     01234567890");
    tail.replace(17, 12, "ZELVO+069509");
    tail.replace(29, 3, "650");
    tail.replace(38, 7, "0123456");
    // This byte and the one at 135 come from the form code of the 000 0001 record, not from the
    // <FM  > and <SM  > lines.
    tail[45] = '4';
    tail.replace(46, 9, "ROSSI SRL");
    tail.replace(130, 1, "R");
    tail.replace(135, 1, "4");
    tail.replace(195, 8, "USER0001");
    tail[205] = 'F';
    tail.replace(208, 18, "RSSMRA-MARIO ROSSI");
    tail.replace(340, 15, "RM2024000012345");
    // NumRec is (461 - 1) / 80 = 5, taken from the size before padding.
    std::string header = std::string(21, ' ') + "000005" + "RM" + std::string(51, ' ');
    // The stored offset counts from byte 80: 8 bytes of offset and length plus the 13-byte record
    // give 21. The record head needs its explicit length of 6, since its zero bytes would
    // otherwise end the string early.
    std::string atteso = header + le32(21) + le32(360) + std::string("4\0\x01\0\0\0", 6) + "000000|" + tail +
                         std::string(19, ' ');

    ASSERT_EQ(file.size(), 480u);   // 80 + 8 + 13 + 360 = 461 before padding
    EXPECT_EQ(file, atteso);
    EXPECT_EQ(file.substr(101, 1), "\x05");   // the tail starts at 101
}

TEST(Recmaker, CrLfLinesGiveTheSameFile) {
    std::string lf = "!PROV! MI\n2 000 0001 000000\n2 001 0010 ROSSI\n2 012 0020 VIA ROMA 1\n" + righeCoda;
    std::string crlf;
    // Only the LF grows into CR LF, so a CR left on a line would show up in the province, in a
    // record's text or in a tail value.
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(u3t(crlf), u3t(lf));
}

TEST(Recmaker, DataRecordsCarryBinaryCodesAndCutText) {
    std::string file = u3t("4 008 0012 ROMA\n"
                           "4 00A 0300 X\n"
                           "4 300 1000 " + std::string(85, 'T') + "\n"
                           "\n"          // an empty line carries no record
                           "4 00\n");    // nor does a line too short for its codes
    // Data begins at 88 while the stored offset counts from 80, so the length of the records is
    // the offset less 8.
    std::string dati = file.substr(88, leggiLe32(file, 80) - 8);
    // Fields are low byte first: 300 is 2C 01 and 1000 is E8 03. The 85 T characters are cut to
    // 80, and the last two lines add nothing.
    EXPECT_EQ(dati, std::string("4\x08\x0C\0\0\0ROMA|", 11) +
                        std::string("4\0\x2C\x01\0\0X|", 8) +                       // 00A reads as 0
                        std::string("4\x2C\xE8\x03\0\0", 6) + std::string(80, 'T') + "|");   // 300 mod 256
}

TEST(Recmaker, OverLongLineIsReadInPartAndItsRestDropped) {
    // The tag in the dropped rest is not read; the next line is a data line still.
    std::string lunga = "4 001 0010 " + std::string(recmaker::maxRigaLetta, 'A') + "<DP  > X\n";
    std::string file = u3t("4 000 0001 000000\n" + lunga + "4 001 0020 B\n<SE  > R\n");
    std::string dati = file.substr(88, leggiLe32(file, 80) - 8);
    // The literal is split before "000000" because digits right after \0 would be taken into the
    // same octal escape.
    EXPECT_EQ(dati, std::string("4\0\x01\0\0\0" "000000|", 13) + std::string("4\x01\x0A\0\0\0", 6) +
                        std::string(80, 'A') + "|" + std::string("4\x01\x14\0\0\0B|", 8));
    // The name stays blank: its tag begins 11 bytes beyond the part of the line that is read.
    EXPECT_EQ(coda(file).substr(46, 84), std::string(84, ' '));
    EXPECT_EQ(coda(file).substr(130, 1), "R");
}

// Hostile tagged texts: the time and the memory of the conversion grow at
// most with the text, and the file it writes stays within the format's bounds
// (too many records are refused); a step that hung would stop the run.
struct Ostile {
    const char* nome;
    // A function rather than a string, so that texts of many megabytes are built when their case
    // runs and not when the suite is registered.
    std::function<std::string()> testo;
    recmaker::Esito esito;
};

class RecmakerOstile : public testing::TestWithParam<Ostile> {};

TEST_P(RecmakerOstile, ConvertitoInTempoEFinoAlLimite) {
    const std::string testo = GetParam().testo();
    std::FILE* in = fmemopen(const_cast<char*>(testo.data()), testo.size(), "rb");
    std::FILE* out = std::tmpfile();
    {
        // The inner block limits the guard's life to the conversion; building the text is not
        // timed.
        testsupport::Scadenza guardia(std::chrono::seconds(60), std::string("recmaker on ") + GetParam().nome);
        EXPECT_EQ(recmaker::converti(in, out), GetParam().esito);
    }
    std::fclose(in);
    std::fseek(out, 0, SEEK_END);
    // The bound is 1000000 * 80 = 80000000 bytes. It holds for a refused text as well, since
    // converti checks the size before it adds a record.
    EXPECT_LE(std::ftell(out), long(recmaker::maxNumRec + 1) * recmaker::lgtRecord);
    std::fclose(out);
}

std::string ripetuta(const std::string& riga, std::size_t volte) {
    std::string t;
    t.reserve(riga.size() * volte);
    for (std::size_t i = 0; i < volte; ++i) t += riga;
    return t;
}

// The record case needs 950000 lines because each record takes 6 + 80 + 1 = 87 bytes: 82650000 in
// all, above the limit of 80000000. The unended line yields one record of 80 text bytes, and the
// blank lines yield none. The last argument names each case from its nome, which must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Casi, RecmakerOstile,
    testing::Values(
        Ostile{"RigaSenzaFine", [] { return "4 001 0010 " + std::string(50000000, 'A'); }, recmaker::Esito::Ok},
        Ostile{"TroppiRecord", [] { return ripetuta("4 001 0010 " + std::string(80, 'A') + "\n", 950000); },
               recmaker::Esito::TroppiRecord},
        Ostile{"CodaRipetuta", [] { return "4 001 0010 A\n" + ripetuta("<DP  > " + std::string(1000, 'X') + "\n", 50000); },
               recmaker::Esito::Ok},
        Ostile{"RigheVuote", [] { return "4 001 0010 A\n" + std::string(20000000, '\n'); }, recmaker::Esito::Ok}),
    [](const testing::TestParamInfo<Ostile>& i) { return std::string(i.param.nome); });

TEST(Recmaker, SequenceTakesTheFirstSixtyFormOpeningRecords) {
    std::string testo;
    const std::string codici = "2C5" + std::string(57, 'P') + "Z";   // 61 forms
    // Each form gets an opening record (panel 0, field 1) and an ordinary one; the second must not
    // add its code to the sequence again.
    for (char c : codici) testo += std::string(1, c) + " 000 0001 000000\n" + std::string(1, c) + " 001 0010 A\n";
    testo += "<FM  > 9\n<SM  > XYZ\n";   // the base model and sequence come from the records
    std::string file = u3t(testo);
    std::string t = coda(file);
    EXPECT_EQ(t[45], '2');
    EXPECT_EQ(t.substr(135, 60), codici.substr(0, 60));
    // The 61st form is still written as a record.
    EXPECT_NE(file.find(std::string("Z\0\x01\0\0\0", 6) + "000000|"), std::string::npos);
}

TEST(Recmaker, WithoutProvinceOrFormsTheBytesStayZero) {
    std::string file = u3t("4 001 0010 A\n<DP  > X\n");
    EXPECT_EQ(file.substr(27, 2), std::string(2, '\0'));
    // With no form-opening record this byte is set to zero, whereas the sequence field keeps the
    // blanks the tail was filled with.
    EXPECT_EQ(coda(file)[45], '\0');
    EXPECT_EQ(coda(file).substr(135, 60), std::string(60, ' '));
}

// inizio is an offset within the tail. The comparison runs for the length of atteso, so a case can
// reach past its field and check the neighbours too.
struct CasoCoda {
    const char* nome;
    std::string righe;
    std::size_t inizio;
    std::string atteso;
};

class RecmakerCoda : public testing::TestWithParam<CasoCoda> {};

TEST_P(RecmakerCoda, PlacesTheValue) {
    const CasoCoda& c = GetParam();
    // The opening record in front puts a 4 at 45 and at 135 in each case, which the expected
    // strings that cross those offsets include.
    EXPECT_EQ(coda(u3t("4 000 0001 000000\n" + c.righe)).substr(c.inizio, c.atteso.size()), c.atteso);
}

// In the long REA case the final 4 of "12345674" is the form code at 45, right after the seven
// characters kept. The long name fills 46 to 129, then come RI with three blanks at 130 and the 4
// at 135, so nothing spilled over.
INSTANTIATE_TEST_SUITE_P(
    Campi, RecmakerCoda,
    testing::Values(
        CasoCoda{"TaxCodeOfElevenRightAligned", "<CFSC> 01234567890\n", 1, "     01234567890"},
        CasoCoda{"TaxCodeOfSixteen", "<CFSC> RSSMRA80A01H501U\n", 1, "RSSMRA80A01H501U"},
        CasoCoda{"LongTaxCodeKeepsItsFirstSixteen", "<CFSC> RSSMRA80A01H501UXY\n", 1, "RSSMRA80A01H501U\x20"},
        CasoCoda{"ReaOfSixEndsAt44", "<NREA> 123456\n", 38, " 123456"},
        CasoCoda{"ReaOfSeven", "<NREA> 1234567\n", 38, "1234567"},
        CasoCoda{"LongReaKeepsItsFirstSeven", "<NREA> 123456789\n", 38, "12345674"},
        CasoCoda{"SoftwareVersionAndBodies", "<VS  > 650\n<SE  > RI\n<IS  > ZELVO+069509\n", 17,
                 "ZELVO+069509650      "},
        CasoCoda{"OriginAt205", "", 203, "  F  "},
        // A value longer than its field stays within it.
        CasoCoda{"LongNameStaysInItsField", "<DP  > " + std::string(90, 'N') + "\n<SE  > RI\n", 46,
                 std::string(84, 'N') + "RI   4"},
        CasoCoda{"LaterLineReplacesAValue", "<UIR > FIRST\n<UIR > SECOND\n", 195, "SECOND  "},
        CasoCoda{"TagAnywhereInTheLine", "<DP  > X\nxx<NP  > RM123\n", 340, "RM123               "},
        CasoCoda{"TagWithoutValueIsEmpty", "<DU  >\n", 208, std::string(80, ' ')},
        CasoCoda{"UserDataFromLongLine", "<DU  > " + std::string(300, 'D') + "\n", 208, std::string(80, 'D') + "  "}),
    [](const testing::TestParamInfo<CasoCoda>& i) { return std::string(i.param.nome); });

TEST(Recmaker, SizeAlreadyAMultipleOf80GetsNoPadding) {
    // 80 + 8 + (6 + 25 + 1) + 360 = 480
    std::string file = u3t("4 001 0010 " + std::string(25, 'A') + "\n");
    EXPECT_EQ(file.size(), 480u);
    // (480 - 1) / 80 is 5, as for 461 bytes: without the subtraction an exact multiple would count
    // one record more.
    EXPECT_EQ(file.substr(21, 6), "000005");
}

TEST(Recmaker, OutputThatCannotBeWrittenIsAnError) {
    std::string testo = "4 000 0001 000000\n" + righeCoda;
    // Less than the 480 bytes of the file. stdio may hold the bytes back at first, so the failure
    // can surface as late as the seeks or the flush, whose results converti also checks.
    char piccolo[200];
    std::FILE* in = fmemopen(testo.data(), testo.size(), "rb");
    std::FILE* out = fmemopen(piccolo, sizeof piccolo, "wb");
    EXPECT_EQ(recmaker::converti(in, out), recmaker::Esito::ErroreScrittura);
    std::fclose(in);
    std::fclose(out);
}

TEST(Recmaker, NumRecHasSixDigits) {
    struct {
        std::uint64_t dimensione;
        // Both edges of the range are here: 79999999 / 80 is 999999, and one byte more than
        // 80000000 is refused. Zero has its own check, as subtracting 1 from it would wrap around.
        long atteso;
    } casi[] = {{80, 0}, {81, 1}, {461, 5}, {480, 5}, {80000000, 999999}, {80000001, -1}, {0, -1}};
    for (const auto& c : casi) EXPECT_EQ(recmaker::numRec(c.dimensione), c.atteso) << c.dimensione;
}

// ---- The program ------------------------------------------------------------

class RecmakerProgramma : public testing::Test {
protected:
    supporto::EsitoProgramma esegui(const std::vector<std::string>& argomenti) {
        return supporto::esegui(RECMAKER_PATH, argomenti, dir.path());
    }
    // GoogleTest builds a new fixture for each test, so each has its own folder object.
    supporto::CartellaTemporanea dir;
};

TEST_F(RecmakerProgramma, WrongArgumentCountPrintsTheSyntax) {
    const std::string riga(40, '-');
    // No, one and three arguments: the program's own name counts in argc, so two arguments make
    // the 3 it expects.
    for (const std::vector<std::string>& argomenti : std::vector<std::vector<std::string>>{{}, {"a"}, {"a", "b", "c"}}) {
        auto r = esegui(argomenti);
        EXPECT_EQ(r.stato, 255);
        EXPECT_EQ(r.out, riga + "\n Sintassi: recmaker file_sorgente file_T \n" + riga + "\n");
    }
}

TEST_F(RecmakerProgramma, ConvertsAndReplacesAnOldFile) {
    supporto::scriviFile(dir / "P1.txt", "!PROV! RM\n4 000 0001 000000\n" + righeCoda);
    // Longer than the 480-byte result, so remains of the old content would show in the size.
    supporto::scriviFile(dir / "P1.U3T", std::string(2000, 'x'));
    auto r = esegui({dir / "P1.txt", dir / "P1.U3T"});
    EXPECT_EQ(r.stato, 0);
    EXPECT_EQ(supporto::leggiFile(dir / "P1.U3T").size(), 480u);
}

TEST_F(RecmakerProgramma, FilesThatCannotBeOpenedEndQuietly) {
    supporto::scriviFile(dir / "P1.txt", "4 000 0001 000000\n");
    // The first pair fails on opening the source, the second on creating the output in a folder
    // that does not exist.
    for (const std::vector<std::string>& argomenti : std::vector<std::vector<std::string>>{
             {dir / "missing.txt", dir / "P1.U3T"}, {dir / "P1.txt", dir / "no-such-folder/P1.U3T"}}) {
        auto r = esegui(argomenti);
        EXPECT_EQ(r.stato, 0);
        EXPECT_EQ(r.out + r.err, "");
        EXPECT_FALSE(supporto::fs::exists(dir / "P1.U3T"));
    }
}

TEST_F(RecmakerProgramma, InputThatCannotBeReadLeavesNoU3TFile) {
    // A folder opens but gives a read error.
    supporto::fs::create_directory(dir / "P1.txt");
    // Reading a folder ends the lines just as an end of file does; only the stream's error flag,
    // checked after the last line, tells the two apart.
    auto r = esegui({dir / "P1.txt", dir / "P1.U3T"});
    EXPECT_EQ(r.stato, 255);
    EXPECT_EQ(r.err, "Errore di lettura del file " + (dir / "P1.txt") + "\n");
    EXPECT_FALSE(supporto::fs::exists(dir / "P1.U3T"));
}

}  // namespace
