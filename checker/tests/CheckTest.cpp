/*
 * Exercises DoCheckU3TFile and its result messages on small U3T files built in memory and written
 * to a temporary folder. The table cases start from a filing that passes and usually change one
 * part of it: a builder edits the tail or the tail's offset, fileU3T assembles the bytes, and the
 * test compares the result code and its message. A separate test stacks the faults and mends them
 * one by one to pin the order of the checks. The rest covers the file name rule, paths that cannot
 * be opened and the cutting of the message to the caller's buffer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <string>

#include "checker/Controllo.h"
#include "checker/KZ.h"
#include "checker/tests/U3TDiProva.h"
#include "converters/tests/SupportoTest.h"

namespace {

using prova::Record;

// A valid filing of forms 2 and C, opened by their panel 0 field 1 records.
const std::vector<Record> recordValidi{
    {'2', 0, 1, "000000"}, {'2', 1, 10, "ROSSI"}, {'C', 0, 1, "000000"}, {'C', 2, 20, "X"}};

// The bytes come from a function, so they are built when the case runs and not when the suite is
// registered. The name becomes part of the test's name and must be unique in the table.
struct Caso {
    const char* nome;
    std::function<std::string()> file;   // the file's bytes
    int atteso;
};

// Lets modifica edit the 360-byte tail before the file is assembled. An edit must keep that
// length, because fileU3T writes 360 as the tail length whatever the string holds. The tail
// declares forms 2 and C from offset 136, so other records disagree with it unless modifica
// changes the sequence too.
std::string conCoda(const std::function<void(std::string&)>& modifica,
                    const std::vector<Record>& records = recordValidi) {
    std::string coda = prova::codaValida("2C");
    modifica(coda);
    return prova::fileU3T(records, coda);
}

// The four bytes at 80 hold the tail's position, little-endian and counted from byte 80. The
// default records take 46 bytes, so the right value is 8 + 46 = 54 and the tail starts at byte 134
// of a 560-byte file.
std::string conOffset(std::uint32_t offset) {
    std::string f = prova::fileU3T(recordValidi, prova::codaValida("2C"));
    f.replace(80, 4, prova::le32(offset));
    return f;
}

class Controllo : public testing::TestWithParam<Caso> {
protected:
    supporto::CartellaTemporanea dir;
};

TEST_P(Controllo, ReturnsTheFirstFailingCheck) {
    const Caso& c = GetParam();
    std::string path = dir / "P1.U3T";
    supporto::scriviFile(path, c.file());
    char msg[257];
    EXPECT_EQ(DoCheckU3TFile(path.c_str(), msg, 256), c.atteso);
    // The expected text is looked up by code, so this checks that code and message agree, not the
    // wording.
    EXPECT_STREQ(msg, kz::testoRisultato(c.atteso));
}

// An empty file gets -3 although 0 is a multiple of 80; 80 blanks pass that check but hold no
// offset to read. TailAtTheEnd uses 560 - 80 = 480, which would start the tail at the very end of
// the file. 2147483647 is the largest signed 32-bit value; 2147483600 still fits, but adding 80 to
// it in signed 32 bits would overflow.
INSTANTIATE_TEST_SUITE_P(
    Codici, Controllo,
    testing::Values(
        Caso{"Valid", [] { return conCoda([](std::string&) {}); }, 0},
        Caso{"EmptyFile", [] { return std::string(); }, -3},
        Caso{"SizeNotAMultipleOf80", [] { return conCoda([](std::string&) {}) + "x"; }, -3},
        Caso{"HeaderOnly", [] { return std::string(80, ' '); }, -4},
        Caso{"TailAtTheEnd", [] { return conOffset(std::uint32_t(conCoda([](std::string&) {}).size() - 80)); }, -4},
        Caso{"TailOffsetBeyondTheFile", [] { return conOffset(100000); }, -4},
        Caso{"TailOffsetTooLarge", [] { return conOffset(2147483647u); }, -4},
        Caso{"TailOffsetPlus80TooLarge", [] { return conOffset(2147483600u); }, -4},
        Caso{"TailFirstByte", [] { return conCoda([](std::string& c) { c[0] = 0x04; }); }, -5},
        Caso{"BaseModel7", [] { return conCoda([](std::string& c) { c[45] = '7'; }); }, -6},
        Caso{"BaseModelA", [] { return conCoda([](std::string& c) { c[45] = 'A'; }); }, -6},
        Caso{"BaseModelZeroByte", [] { return conCoda([](std::string& c) { c[45] = '\0'; }); }, -6},
        Caso{"BaseModelAboveT", [] { return conCoda([](std::string& c) { c[45] = 'U'; }); }, -6},
        // recmaker puts its "F" at 205 and leaves 206 blank.
        Caso{"OriginBlank", [] { return conCoda([](std::string& c) { c[205] = 'F'; c[206] = ' '; }); }, -7},
        Caso{"OriginF", [] { return conCoda([](std::string& c) { c[206] = 'F'; }); }, 0},
        // Key 4 under FORM50 is row 17, which allows 6 but not A.
        Caso{"AllowedAttachedForm",
             [] { return conCoda([](std::string& c) { c[136] = '4'; c[137] = '6'; }, {{'4', 0, 1, ""}, {'6', 0, 1, ""}}); },
             0},
        Caso{"AttachedFormNotAllowed", [] { return conCoda([](std::string& c) { c[136] = '4'; c[137] = 'A'; }); }, -9},
        Caso{"ZeroByteInTheSequence", [] { return conCoda([](std::string& c) { c[180] = '\0'; }); }, -9},
        Caso{"KeyWithoutRow", [] { return conCoda([](std::string& c) { c[136] = 'A'; }); }, -9},
        // Key B has a row under FORM50 only.
        Caso{"KeyBUnderForm50", [] { return conCoda([](std::string& c) { c[136] = 'B'; c[137] = 'S'; },
                                                     {{'B', 0, 1, ""}, {'S', 0, 1, ""}}); }, 0},
        Caso{"KeyBUnderForm41", [] { return conCoda([](std::string& c) { c[136] = 'B'; prova::marcaForm41(c); }); }, -9},
        // Key 4 under FORM41 is row 1, which does not allow 6.
        Caso{"Form41RowOfKey4", [] { return conCoda([](std::string& c) { c[136] = '4'; c[137] = '6'; prova::marcaForm41(c); }); }, -9},
        Caso{"SequenceDiffersFromRecords",
             [] { return conCoda([](std::string&) {}, {{'2', 0, 1, ""}, {'P', 0, 1, ""}}); }, -10},
        Caso{"NoFormOpeningRecord", [] { return conCoda([](std::string&) {}, {{'2', 1, 10, "X"}}); }, -10},
        // Only the first 60 form-opening records are compared with the sequence.
        Caso{"SixtyFirstFormNotCompared", [] {
                 // Form 2 and 59 C records make 60, so Q is the 61st. The tail gets the 60
                 // matching codes at offsets 136 to 195.
                 std::vector<Record> r{{'2', 0, 1, ""}};
                 for (int i = 0; i < 59; ++i) r.push_back({'C', 0, 1, ""});
                 r.push_back({'Q', 0, 1, ""});
                 return conCoda([](std::string& c) { c.replace(137, 59, std::string(59, 'C')); }, r);
             }, 0},
        // Record text: zero bytes, long texts skipped up to their "|".
        Caso{"LongRecordTextSkipped", [] {
                 return conCoda([](std::string&) {}, {{'2', 0, 1, std::string(100, 'x')}, {'2', 1, 10, std::string(5, '\0')},
                                                      {'C', 0, 1, ""}});
             }, 0}),
    [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// Checks run in their fixed order: a file with a fault for every check gives the
// first one's code, and each fault mended in turn uncovers the next.
TEST(ControlloOrdine, FirstFailingCheckWins) {
    supporto::CartellaTemporanea dir;
    const int attesi[] = {-1, -3, -4, -5, -6, -7, -9, -10, 0};
    // A fault guarded by "mendati < n" stays until n faults are mended. At 3, the name, size and
    // offset are good and the first tail byte gives -5.
    for (int mendati = 0; mendati < int(std::size(attesi)); ++mendati) {
        std::string coda = prova::codaValida("2C");
        if (mendati < 4) coda[0] = 0x04;
        if (mendati < 5) coda[45] = '7';
        if (mendati < 6) coda[206] = ' ';
        if (mendati < 7) coda[137] = 'Q';   // not among the forms base model 2 allows
        std::vector<Record> records = recordValidi;
        if (mendati < 8) records = {{'2', 0, 1, ""}, {'P', 0, 1, ""}};
        // Tail and record faults go in before this call, offset and size faults after it, since
        // fileU3T computes a right offset and pads to a multiple of 80.
        std::string file = prova::fileU3T(records, coda);
        if (mendati < 3) file.replace(80, 4, prova::le32(100000));
        if (mendati < 2) file += "x";
        std::string path = dir / (mendati < 1 ? "P1.U3X" : "P1.U3T");
        supporto::scriviFile(path, file);
        char msg[257];
        EXPECT_EQ(DoCheckU3TFile(path.c_str(), msg, 256), attesi[mendati]) << mendati << " faults mended";
        EXPECT_STREQ(msg, kz::testoRisultato(attesi[mendati]));
    }
}

TEST(ControlloNome, NeedsThreeCharactersEndingIn3T) {
    supporto::CartellaTemporanea dir;
    std::string valido = prova::fileU3T(recordValidi, prova::codaValida("2C"));
    struct {
        std::string nome;
        int atteso;
    } casi[] = {{"P1.U3T", 0}, {"p1.u3t", 0}, {"x3T", 0}, {"P1.U3", -1}, {"P1.U4T", -1}, {"P1.U3X", -1}};
    // The content is valid throughout, so only the name decides: lower case passes and no dot is
    // needed.
    for (const auto& c : casi) {
        supporto::scriviFile(dir / c.nome, valido);
        EXPECT_EQ(DoCheckU3TFile((dir / c.nome).c_str(), nullptr, 0), c.atteso) << c.nome;
    }
    EXPECT_EQ(DoCheckU3TFile("3T", nullptr, 0), -1);
    EXPECT_EQ(DoCheckU3TFile(nullptr, nullptr, 0), -1);
    EXPECT_EQ(DoCheckU3TFile((dir / "missing.U3T").c_str(), nullptr, 0), -2);
    supporto::fs::create_directory(dir / "folder.U3T");
    EXPECT_EQ(DoCheckU3TFile((dir / "folder.U3T").c_str(), nullptr, 0), -2);
}

TEST(ControlloMessaggio, IsCutToTheBufferLength) {
    // Twelve bytes for a length of 10: ten characters, the terminator at index 10, and one byte
    // that must stay '#'. A buffer therefore needs one byte more than the length passed.
    char msg[12];
    std::memset(msg, '#', sizeof msg);
    EXPECT_EQ(DoCheckU3TFile("P1.U3", msg, 10), -1);
    EXPECT_EQ(std::string(msg, 11), std::string("Ultimi due", 10) + '\0');
    EXPECT_EQ(msg[11], '#');

    EXPECT_EQ(DoCheckU3TFile("P1.U3", msg, 0), -1);
    EXPECT_EQ(msg[0], '\0');

    supporto::CartellaTemporanea dir;
    supporto::scriviFile(dir / "ok.U3T", prova::fileU3T(recordValidi, prova::codaValida("2C")));
    // The old text shows that success empties the buffer instead of leaving it alone.
    std::strcpy(msg, "old");
    EXPECT_EQ(DoCheckU3TFile((dir / "ok.U3T").c_str(), msg, 10), 0);
    EXPECT_STREQ(msg, "");
}

TEST(ControlloMessaggio, CodesOutsideTheTableAreUnhandled) {
    EXPECT_STREQ(kz::testoRisultato(-8), "Richiesta Visura diversa sia da S che da N");
    EXPECT_STREQ(kz::testoRisultato(-11), "ERRORE NON GESTITO");
    EXPECT_STREQ(kz::testoRisultato(3), "ERRORE NON GESTITO");
}

}  // namespace
