/*
 * Runs the panel view from end to end through DoCalcVisQuad and compares the files it leaves byte
 * for byte. A test writes guide files (a .KEY with the fields, a .FRM with the line templates) and
 * a U3T file into a temporary folder, calls calcola, then reads VISQUAD or KZALTER back. Small
 * builders produce the guide lines, so the cases state little more than forms, panels, fields and
 * values. Rendering and error codes are tables of cases, while paging, the extract, the heading,
 * the choice of guides and the output names have tests of their own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "checker/KZ.h"
#include "checker/tests/U3TDiProva.h"
#include "converters/tests/SupportoTest.h"

namespace {

using prova::Record;
namespace fs = supporto::fs;

// Guide-file lines, columns as the reader expects them.
std::string chiave(char f, int p, int c, char lettera, const char* gruppo, char tipo, char cornice, char formato,
                   int larghezza, const std::string& testo = "") {
    // Position carries the meaning: form at column 0, panel at 2, field at 6, letter at 11, group
    // at 13, type at 18, frame at 20, format at 22, width at 24 and text from 27. A blank type,
    // frame or format must still be passed as ' ' to keep the later columns in place. Text that
    // overruns the buffer would be cut and lose its line end.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%c %03d %04d %c %-4s %c %c %c %2d %s\n", f, p, c, lettera, gruppo, tipo, cornice,
                  formato, larghezza, testo.c_str());
    return buf;
}
// Here the form is at column 0, the panel at 2, the group at 6, the frame at 11 and the template
// text from 13. The group ties the line to the key entries that name it, and a placeholder such as
// "[A]" takes the value of the field with that letter.
std::string modello(char f, int p, const char* gruppo, char cornice, const std::string& testo) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%c %03d %-4s %c %s\n", f, p, gruppo, cornice, testo.c_str());
    return buf;
}
std::string spazi(std::size_t n) { return std::string(n, ' '); }

// Every form opens with panel 0 field 1, shown here as the line "MODELLO".
std::string chiaveApertura(char f) { return chiave(f, 0, 1, 'A', "AP01", ' ', ' ', ' ', -1, "MODELLO"); }
std::string modelloApertura(char f) { return modello(f, 0, "AP01", ' ', "[A]"); }
Record apertura(char f) { return {f, 0, 1, "000000"}; }

// Output lines end in CR LF, blank filler lines included.
std::string righe(const std::vector<std::string>& r) {
    std::string s;
    for (const std::string& x : r) s += x + "\r\n";
    return s;
}

// Form P panel 9: a datum, then rows of a table of two fields.
std::string chiaviP9() {
    return chiave('P', 9, 10, 'A', "0901", ' ', ' ', ' ', 10) + chiave('P', 9, 110, 'B', "0902", 'T', ' ', ' ', 3) +
           chiave('P', 9, 120, 'C', "0902", 'T', ' ', ' ', 3);
}
std::string modelloP9() {
    return modello('P', 9, "0901", ' ', "[A]") + modello('P', 9, "AX02", ' ', "RIGA {{{") +
           modello('P', 9, "0902", ' ', "[B] [C]");
}
// Field 110 coming after 120 is what starts the second row.
std::vector<Record> recordP9() {
    return {{'P', 9, 10, "DATI"}, {'P', 9, 110, "R1"}, {'P', 9, 120, "V1"}, {'P', 9, 110, "R2"}, {'P', 9, 120, "V2"}};
}

// Works in a temporary folder with "out" for the U3T file and the results, and "guide" with one
// subfolder per layout set. SetUp makes only "out"; a test calls guida and u3t before calcola, and
// may call them again to replace the files for a second run.
class Visura : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(uscita()); }
    std::string uscita() const { return dir / "out"; }
    std::string guide() const { return dir / "guide"; }
    void guida(const std::string& nome, const std::string& key, const std::string& frm, const char* versione = "FORM50") {
        supporto::scriviFile(fs::path(guide()) / versione / ("MOD_" + nome + ".KEY"), key);
        supporto::scriviFile(fs::path(guide()) / versione / ("MOD_" + nome + ".FRM"), frm);
    }
    // The default tail declares form 2 alone. The rendering cases use it for forms S, P and K as
    // well and still expect 0, because the view goes by the records and not by the declared
    // sequence.
    void u3t(const std::vector<Record>& records, const std::string& coda = prova::codaValida()) {
        supporto::scriviFile(fs::path(uscita()) / "P1.U3T", prova::fileU3T(records, coda));
    }
    // The page length also selects the mode: 25 gives pages and frames, 0 and -1 print the
    // heading, and -2 gives the bare panels. An empty estratto asks for no form in the extract.
    int calcola(int pagina, const char* estratto = "", int formato = 1, int iva = 1) {
        return DoCalcVisQuad("P1.U3T", uscita().c_str(), guide().c_str(), pagina, formato, iva, estratto);
    }
    std::string file(const char* nome) const { return supporto::leggiFile(fs::path(uscita()) / nome); }
    bool esiste(const char* nome) const { return fs::exists(fs::path(uscita()) / nome); }

    supporto::CartellaTemporanea dir;
};

// ---- Rendering of panels ---------------------------------------------------------

struct CasoVisura {
    // The case name becomes part of the test's name, so it must be unique and free of spaces.
    const char* nome;
    char modulo;
    std::string guida;   // guide name of the form
    std::string key, frm;
    std::vector<Record> records;
    int pagina;
    std::string atteso;   // the view after the opening line
};

// Visura already derives from testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class VisuraRendering : public Visura, public testing::WithParamInterface<CasoVisura> {};

TEST_P(VisuraRendering, WritesThePanels) {
    const CasoVisura& c = GetParam();
    // The opening panel is put in front of the guides and the records here, so a case describes
    // only the panels it is about, and its expected text leaves out the "MODELLO" line.
    guida(c.guida, chiaveApertura(c.modulo) + c.key, modelloApertura(c.modulo) + c.frm);
    std::vector<Record> records{apertura(c.modulo)};
    records.insert(records.end(), c.records.begin(), c.records.end());
    u3t(records);
    ASSERT_EQ(calcola(c.pagina), 0);
    EXPECT_EQ(file("VISQUAD.TXT"), "MODELLO\r\n" + c.atteso);
}

// Seven people of form S panel 2, each opening a new occurrence.
CasoVisura persone() {
    // The records and the expected text start empty and are filled together by the loop below,
    // which keeps them in step.
    CasoVisura c{"OccurrenceNumbersInSeparators", 'S', "S",
           chiave('S', 2, 10, 'A', "0201", ' ', ' ', ' ', 20) + chiave('S', 2, 20, 'B', "0202", ' ', ' ', ' ', 10),
           modello('S', 2, "AX01", ' ', "--- PERSONA N. {{{ ---") + modello('S', 2, "0201", ' ', "[A]") +
               modello('S', 2, "0202", ' ', "[B]"),
           {}, -2, ""};
    for (int i = 1; i <= 7; ++i) {
        std::string n = std::to_string(i);
        c.records.push_back({'S', 2, 10, "COGNOME" + n});
        c.records.push_back({'S', 2, 20, "NOME" + n});
        // Values are padded to their widths: "COGNOME1" has 8 characters and gets 12 blanks to
        // make 20, "NOME1" has 5 and gets 5 to make 10. The "00" prefix fits the three-place "{{{"
        // only while i has one digit.
        c.atteso += righe({"--- PERSONA N. 00" + n + " ---", "COGNOME" + n + spazi(12), "NOME" + n + spazi(5)});
    }
    return c;
}

// In Formats, width 5 cuts "ABCDEFG" to "ABCDE", D puts slashes into a date, X aligns right, Y
// puts a comma in front, and E replaces a code by its list text but shows "Z", which is not
// listed, as it stands. Width 2 still prints three characters, the room "[H]" takes in the
// template. In PanelLayout, "[A]" and the 17 blanks after it make the 20 columns of field A, and
// "[Q]", which no field fills, comes out as three blanks. In SubOccurrences the share number
// counts within its member.
INSTANTIATE_TEST_SUITE_P(
    Pannelli, VisuraRendering,
    testing::Values(
        CasoVisura{"Formats", '2', "S1",
             chiave('2', 1, 10, 'A', "0101", ' ', ' ', ' ', 5) + chiave('2', 1, 20, 'B', "0102", ' ', ' ', 'D', 10) +
                 chiave('2', 1, 30, 'C', "0103", ' ', ' ', 'X', 5) + chiave('2', 1, 40, 'D', "0104", ' ', ' ', 'Y', 6) +
                 chiave('2', 1, 50, 'E', "0105", ' ', ' ', 'E', 8, "A=ACTIVE$I=IDLE") +
                 chiave('2', 1, 60, 'F', "0106", ' ', ' ', 'E', 8, "A=ACTIVE$I=IDLE") +
                 chiave('2', 1, 70, 'G', "0107", ' ', ' ', ' ', -1, "ETICHETTA") +
                 chiave('2', 1, 80, 'H', "0108", ' ', ' ', ' ', 2),
             modello('2', 1, "0101", ' ', "[A]") + modello('2', 1, "0102", ' ', "[B]") + modello('2', 1, "0103", ' ', "[C]") +
                 modello('2', 1, "0104", ' ', "[D]") + modello('2', 1, "0105", ' ', "[E]") +
                 modello('2', 1, "0106", ' ', "[F]") + modello('2', 1, "0107", ' ', "[G]") + modello('2', 1, "0108", ' ', "[H]"),
             {{'2', 1, 10, "ABCDEFG"}, {'2', 1, 20, "12031980"}, {'2', 1, 30, "42"}, {'2', 1, 40, "123"},
              {'2', 1, 50, "I"}, {'2', 1, 60, "Z"}, {'2', 1, 70, "ignored"}, {'2', 1, 80, "XYZW"}},
             -2, righe({"ABCDE", "12/03/1980", "   42", ",123  ", "IDLE    ", "Z       ", "ETICHETTA", "XYZ"})},
        // Opening and closing groups, two fields on a line, a line left for the
        // next field: the template reserves each value's width at its placeholder.
        CasoVisura{"PanelLayout", '2', "S1",
             chiave('2', 1, 10, 'A', "0101", ' ', ' ', ' ', 20) + chiave('2', 1, 20, 'B', "0101", ' ', ' ', 'D', 10) +
                 chiave('2', 1, 30, 'C', "0102", ' ', ' ', 'X', 5) +
                 chiave('2', 1, 40, 'D', "0102", ' ', ' ', 'E', 10, "A=ACTIVE$I=IDLE"),
             modello('2', 1, "AA01", ' ', "RIQUADRO 1") +
                 modello('2', 1, "0101", ' ', "Nome: [A]" + spazi(17) + " Nato il: [B]") +
                 modello('2', 1, "0102", ' ', "Num: [C]   Stato: [D]") + modello('2', 1, "0102", ' ', "(fine) [Q]") +
                 modello('2', 1, "ZZ01", ' ', "-----"),
             {{'2', 1, 10, "ROSSI MARIO"}, {'2', 1, 20, "12031980"}, {'2', 1, 30, "42"}, {'2', 1, 40, "I"}}, -2,
             righe({"RIQUADRO 1", "Nome: ROSSI MARIO" + spazi(9) + " Nato il: 12/03/1980", "Num:    42 Stato: IDLE      ",
                    "(fine)    ", "-----"})},
        // A repeated line: each record of the field on the same template line.
        CasoVisura{"MemoLines", '2', "S1", chiave('2', 2, 10, 'A', "0201", 'M', ' ', ' ', 10),
             modello('2', 2, "0201", ' ', "[A]") + modello('2', 2, "0201", ' ', "(fine memo)"),
             {{'2', 2, 10, "RIGA UNO"}, {'2', 2, 10, "RIGA DUE"}, {'2', 2, 10, "RIGA TRE"}}, -2,
             righe({"RIGA UNO  ", "RIGA DUE  ", "RIGA TRE  ", "(fine memo)"})},
        // A table: its title once, a field not above the previous starts a row.
        CasoVisura{"TableRows", '2', "S1",
             chiave('2', 3, 10, 'A', "0301", 'T', ' ', ' ', 10) + chiave('2', 3, 20, 'B', "0301", 'T', ' ', 'X', 5),
             modello('2', 3, "0T01", ' ', "NOME       IMPORTO") + modello('2', 3, "0301", ' ', "[A]       [B]"),
             {{'2', 3, 10, "ALFA"}, {'2', 3, 20, "1"}, {'2', 3, 10, "BETA"}, {'2', 3, 20, "22"}}, -2,
             righe({"NOME       IMPORTO", "ALFA" + spazi(10) + "1", "BETA" + spazi(9) + "22"})},
        // A repeated field with a title: the title once per field.
        CasoVisura{"RepeatedFieldWithTitle", '2', "S1", chiave('2', 4, 10, 'A', "0401", 'S', ' ', ' ', 10),
             modello('2', 4, "0T01", ' ', "ATTIVITA':") + modello('2', 4, "0401", ' ', "[A]"),
             {{'2', 4, 10, "UNO"}, {'2', 4, 10, "DUE"}}, -2, righe({"ATTIVITA':", "UNO       ", "DUE       "})},
        // Frames are drawn only on paged output.
        CasoVisura{"FramesWhenPaged", '2', "S1", chiave('2', 5, 10, 'A', "0501", ' ', 'B', ' ', 5),
             modello('2', 5, "AA01", 'B', "TITOLO") + modello('2', 5, "0501", ' ', "[A]"), {{'2', 5, 10, "AB"}}, 25,
             righe({"\xDATITOLO\xBF", "\xDA" "AB   \xBF"})},
        CasoVisura{"NoFramesUnpaged", '2', "S1", chiave('2', 5, 10, 'A', "0501", ' ', 'B', ' ', 5),
             modello('2', 5, "AA01", 'B', "TITOLO") + modello('2', 5, "0501", ' ', "[A]"), {{'2', 5, 10, "AB"}}, -2,
             righe({"TITOLO", "AB   "})},
        persone(),
        // Members with their shares: the shares count the sub-occurrence.
        CasoVisura{"SubOccurrences", 'S', "S",
             chiave('S', 3, 10, 'A', "0301", ' ', ' ', ' ', 10) + chiave('S', 3, 110, 'B', "0302", 'M', ' ', ' ', 10),
             modello('S', 3, "AX01", ' ', "SOCIO {{{") + modello('S', 3, "0301", ' ', "[A]") +
                 modello('S', 3, "AY02", ' ', "QUOTA {{{") + modello('S', 3, "0302", ' ', "[B]"),
             {{'S', 3, 10, "ROSSI"}, {'S', 3, 110, "50%"}, {'S', 3, 110, "30%"}, {'S', 3, 10, "BIANCHI"}}, -2,
             righe({"SOCIO 001", "ROSSI     ", "QUOTA 001", "50%       ", "QUOTA 002", "30%       ", "SOCIO 002",
                    "BIANCHI   "})},
        // A dropped first marker: the rows that follow count from one.
        CasoVisura{"DroppedFirstMarker", 'P', "P", chiaviP9(), modelloP9(), recordP9(), -2,
             righe({"DATI      ", "RIGA 001", "R1  V1 ", "RIGA 002", "R2  V2 "})},
        // Main and sub occurrences of form K panel 20: a person (20-280) opens an
        // occurrence, each of its shares (300-460) a sub-occurrence.
        CasoVisura{"MainAndSubOccurrences", 'K', "PROT",
             chiave('K', 20, 20, 'A', "2001", ' ', ' ', ' ', 10) + chiave('K', 20, 300, 'B', "2002", 'T', ' ', ' ', 5) +
                 chiave('K', 20, 310, 'C', "2002", 'T', ' ', ' ', 5),
             modello('K', 20, "AX01", ' ', "SOGGETTO {{{") + modello('K', 20, "2001", ' ', "[A]") +
                 modello('K', 20, "AY02", ' ', "QUOTA {{{") + modello('K', 20, "2002", ' ', "[B]   [C]"),
             {{'K', 20, 20, "ROSSI"}, {'K', 20, 300, "Q1"}, {'K', 20, 310, "V1"}, {'K', 20, 300, "Q2"},
              {'K', 20, 20, "BIANCHI"}},
             -2,
             righe({"SOGGETTO 001", "ROSSI     ", "QUOTA 001", "Q1    V1   ", "QUOTA 002", "Q2       ", "SOGGETTO 002",
                    "BIANCHI   "})},
        // A run of "{" wider than any number is padded with zeros to its width.
        CasoVisura{"WideOccurrenceRun", '2', "S1", chiave('2', 6, 10, 'A', "0601", ' ', ' ', ' ', 3),
             modello('2', 6, "AA01", ' ', "N. " + std::string(40, '{')) + modello('2', 6, "0601", ' ', "[A]"),
             {{'2', 6, 10, "X"}}, -2, righe({"N. " + std::string(39, '0') + "1", "X  "})}),
    [](const testing::TestParamInfo<CasoVisura>& i) { return std::string(i.param.nome); });

// ---- Pages, outputs and results ------------------------------------------------------

std::vector<Record> memo(int riquadro, int righe, std::vector<std::string>& attese) {
    // Appends to attese without clearing it and returns the matching records. The third record of
    // panel 2 has the text "2-03", shown as "2-03 ".
    std::vector<Record> r;
    for (int i = 1; i <= righe; ++i) {
        char t[32];
        std::snprintf(t, sizeof t, "%d-%02d", riquadro, i);
        r.push_back({'2', riquadro, 10, t});
        attese.push_back(std::string(t) + " ");   // the field is five wide
    }
    return r;
}

// Form 2 with memo panels 2, 3 and 4 of five-character lines.
class VisuraPagine : public Visura {
protected:
    void SetUp() override {
        // The base SetUp creates the output folder that u3t and the view write into; overriding it
        // without this call would drop that step.
        Visura::SetUp();
        std::string key = chiaveApertura('2'), frm = modelloApertura('2');
        for (int p = 2; p <= 4; ++p) {
            // Panel 2 gets group "0201", panel 3 "0301" and panel 4 "0401".
            std::string g = "0" + std::to_string(p) + "01";
            key += chiave('2', p, 10, 'A', g.c_str(), 'M', ' ', ' ', 5);
            frm += modello('2', p, g.c_str(), ' ', "[A]");
        }
        guida("S1", key, frm);
    }
};

// The second section has 10 lines: too many for the 5 left on the page, but few enough for a page
// of 25, so it moves as a whole.
TEST_F(VisuraPagine, SectionThatDoesNotFitMovesToTheNextPage) {
    std::vector<std::string> a, b;
    std::vector<Record> records{apertura('2')};
    for (const Record& r : memo(2, 19, a)) records.push_back(r);
    for (const Record& r : memo(3, 10, b)) records.push_back(r);
    u3t(records);
    ASSERT_EQ(calcola(25), 0);
    // 1 + 19 lines used, 5 left: filled, then the section on the next page.
    std::vector<std::string> attese{"MODELLO"};
    attese.insert(attese.end(), a.begin(), a.end());
    attese.insert(attese.end(), 5, "");
    attese.insert(attese.end(), b.begin(), b.end());
    EXPECT_EQ(file("VISQUAD.TXT"), righe(attese));
}

// After 1 + 20 lines, 4 are left on the page. A section of 30 would not fit on a fresh page
// either, so it follows at once, without filler lines.
TEST_F(VisuraPagine, SectionLongerThanAPageIsNotMoved) {
    std::vector<std::string> a, b;
    std::vector<Record> records{apertura('2')};
    for (const Record& r : memo(2, 20, a)) records.push_back(r);
    for (const Record& r : memo(3, 30, b)) records.push_back(r);
    u3t(records);
    ASSERT_EQ(calcola(25), 0);
    std::vector<std::string> attese{"MODELLO"};
    attese.insert(attese.end(), a.begin(), a.end());
    attese.insert(attese.end(), b.begin(), b.end());
    EXPECT_EQ(file("VISQUAD.TXT"), righe(attese));
}

TEST_F(Visura, EveryFormButTheFirstStartsAPageInViewAndExtract) {
    std::string key, frm;
    // Form 2 reads the guides named S1 and form O those named RP. Field 10 is three wide, so "S1"
    // and "RP" are shown with one blank and "RP2" fills it.
    for (char f : std::string("2O")) {
        key = chiaveApertura(f) + chiave(f, 1, 10, 'A', "0101", ' ', ' ', ' ', 3);
        frm = modelloApertura(f) + modello(f, 1, "0101", ' ', "[A]");
        guida(f == '2' ? "S1" : "RP", key, frm);
    }
    // Form O is opened twice, and its second opening starts a page just as a different form would.
    u3t({apertura('2'), {'2', 1, 10, "S1"}, apertura('O'), {'O', 1, 10, "RP"}, apertura('O'), {'O', 1, 10, "RP2"}},
        prova::codaValida("2OO"));
    ASSERT_EQ(calcola(25, "O"), 0);
    std::vector<std::string> vista{"MODELLO", "S1 "};
    // Each form takes two lines, its opening and one field, so 25 - 2 = 23 blank lines complete
    // the page.
    vista.insert(vista.end(), 23, "");
    vista.insert(vista.end(), {"MODELLO", "RP "});
    vista.insert(vista.end(), 23, "");
    vista.insert(vista.end(), {"MODELLO", "RP2"});
    EXPECT_EQ(file("VISQUAD.TXT"), righe(vista));
    // The extract's first section does not start a page of its own.
    std::vector<std::string> estratto{"MODELLO", "RP "};
    estratto.insert(estratto.end(), 23, "");
    estratto.insert(estratto.end(), {"MODELLO", "RP2"});
    EXPECT_EQ(file("KZALTER.TXT"), righe(estratto));
}

// No record belongs to form Q or Z, so the extract gets no section and must not be left behind as
// an empty file.
TEST_F(VisuraPagine, ExtractOfNoFormIsRemovedAndTheWorkFileIsGone) {
    u3t({apertura('2'), {'2', 2, 10, "X"}});
    ASSERT_EQ(calcola(25, "QZ"), 0);
    EXPECT_EQ(file("VISQUAD.TXT"), righe({"MODELLO", "X    "}));
    EXPECT_FALSE(esiste("KZALTER.TXT"));
    EXPECT_FALSE(esiste("ARDEF000.TMP"));
    // The path is joined without a separator on purpose: the work file is beside the folder, under
    // the name "outARDEF000.TMP".
    EXPECT_FALSE(fs::exists(uscita() + "ARDEF000.TMP"));
}

// The opening line and 30 memo lines run past one page of 25, so the comparison covers output
// longer than a page.
TEST_F(VisuraPagine, PrintableFormatGivesTheSameBytes) {
    std::vector<std::string> a;
    std::vector<Record> records{apertura('2')};
    for (const Record& r : memo(2, 30, a)) records.push_back(r);
    u3t(records);
    ASSERT_EQ(calcola(25, "2", 1), 0);
    std::string vista = file("VISQUAD.TXT"), estratto = file("KZALTER.TXT");
    // The files of the first run have to go, or the last two checks would find them and could not
    // tell whether the second run had written the ".TXT" names.
    fs::remove(fs::path(uscita()) / "VISQUAD.TXT");
    fs::remove(fs::path(uscita()) / "KZALTER.TXT");
    ASSERT_EQ(calcola(25, "2", 2), 0);
    EXPECT_EQ(file("VISQUAD.PRN"), vista);
    EXPECT_EQ(file("KZALTER.PRN"), estratto);
    EXPECT_FALSE(esiste("VISQUAD.TXT"));
    EXPECT_FALSE(esiste("KZALTER.TXT"));
}

// The result is the 360 that fileU3T writes as the tail length, so a positive result can come from
// a file that merely holds no records. The view is left empty and the extract is removed even
// though form 2 was asked for.
TEST_F(VisuraPagine, FileWithoutRecordsGivesTheTailLength) {
    u3t({});
    EXPECT_EQ(calcola(25, "2"), 360);
    EXPECT_EQ(file("VISQUAD.TXT"), "");
    EXPECT_FALSE(esiste("KZALTER.TXT"));
}

TEST_F(Visura, HeadingFollowsTheLayoutSet) {
    std::string coda = prova::codaValida();
    // The replacement is exactly 20 characters, so the tail keeps its length of 360. The first
    // heading shows "00012345", the last eight digits of this text.
    coda.replace(340, 20, "RM2024000012345     ");
    for (const char* versione : {"FORM50", "FORM41"})
        guida("S1", chiaveApertura('2'), modelloApertura('2'), versione);

    u3t({apertura('2')}, coda);
    // Page length 0 here and -1 below both print the heading. The name is filled up to 65 columns,
    // 9 characters and 56 blanks, and the version joins the tail's "ZELVO+069509" and "650".
    ASSERT_EQ(calcola(0), 0);
    EXPECT_EQ(file("VISQUAD.TXT"),
              righe({"Visura a Quadri della pratica con codice P1.U3T  (ver. ZELVO+069509650)",
                     "Denominazione: ROSSI SRL" + spazi(56),
                     "N. REA 0123456     N.PROT. 00012345" + spazi(9) + "     Cod. Fiscale:      01234567890", "",
                     "MODELLO"}));

    // Only the layout marker changes. The protocol text is still in the tail, but the FORM41
    // heading has no place for it and words the R.E.A. number differently.
    prova::marcaForm41(coda);
    u3t({apertura('2')}, coda);
    // Without the FORM50 folder, a result of 0 shows that the guides were read from FORM41.
    fs::remove_all(fs::path(guide()) / "FORM50");
    ASSERT_EQ(calcola(-1), 0);
    EXPECT_EQ(file("VISQUAD.TXT"),
              righe({"Visura a Quadri della pratica con codice P1.U3T  (ver. ZELVO+069509650)",
                     "Denominazione: ROSSI SRL" + spazi(56), "Numero R.E.A. 0123456    Cod. Fiscale:      01234567890", "",
                     "MODELLO"}));
}

// The separator rules of form P hold for the FORM50 set only: under FORM41 the
// rows follow each other without them.
TEST_F(Visura, Form50RulesDoNotApplyUnderForm41) {
    // These are the guide lines and records of the DroppedFirstMarker case, which prints "RIGA
    // 001" and "RIGA 002" before its rows. Only the layout set differs, so the missing separators
    // are due to it alone.
    guida("P", chiaveApertura('P') + chiaviP9(), modelloApertura('P') + modelloP9(), "FORM41");
    std::string coda = prova::codaValida("P");
    prova::marcaForm41(coda);
    std::vector<Record> records{apertura('P')};
    for (const Record& r : recordP9()) records.push_back(r);
    u3t(records, coda);
    ASSERT_EQ(calcola(-2), 0);
    EXPECT_EQ(file("VISQUAD.TXT"), righe({"MODELLO", "DATI      ", "R1  V1 ", "R2  V2 "}));
}

// Only the PIVA guides exist. Selector 4 finds them, while selector 1 looks for another name and
// ends with -15, the code for a form without guide files.
TEST_F(Visura, VatSelectorChoosesTheGuideOfFormA) {
    guida("PIVA", chiaveApertura('A'), modelloApertura('A'));
    u3t({apertura('A')}, prova::codaValida("A"));
    EXPECT_EQ(calcola(-2, "", 1, 4), 0);
    EXPECT_EQ(calcola(-2, "", 1, 1), -15);
}

// The expected view matters as much as the code: it pins which finished sections reach the output
// before the call stops.
struct CasoErrore {
    const char* nome;
    std::vector<Record> records;
    int atteso;
    std::string vista;   // the sections copied before the failure
};

class VisuraErrori : public Visura, public testing::WithParamInterface<CasoErrore> {};

TEST_P(VisuraErrori, StopsWithItsCode) {
    const CasoErrore& c = GetParam();
    // Panel 3 is inconsistent on purpose: its key entry names group "0399" but the template file
    // has only "0301". Panels 1 and 2 are complete, so they can supply finished output before a
    // failure.
    guida("S1",
          chiaveApertura('2') + chiave('2', 1, 10, 'A', "0101", ' ', ' ', ' ', 3) +
              chiave('2', 2, 10, 'A', "0201", ' ', ' ', ' ', 3) + chiave('2', 3, 10, 'A', "0399", ' ', ' ', ' ', 3),
          modelloApertura('2') + modello('2', 1, "0101", ' ', "[A]") + modello('2', 2, "0201", ' ', "[A]") +
              modello('2', 3, "0301", ' ', "[A]"));
    u3t(c.records);
    EXPECT_EQ(calcola(-2, "2"), c.atteso);
    EXPECT_EQ(file("VISQUAD.TXT"), c.vista);
    EXPECT_FALSE(esiste("ARDEF000.TMP"));
}

// When a record of another panel arrives, the section before it is copied first, so
// PanelComingBack keeps "A  " although panel 1 then fails. A form without guides stops the call
// earlier: in FormWithoutGuideFiles the "A" of panel 1 is still being built and is lost. A panel
// that comes back after a later one gets the same -20 as one the guides do not have. The missing
// group gives 1, so a failure is not always negative.
INSTANTIATE_TEST_SUITE_P(
    Codici, VisuraErrori,
    testing::Values(
        // The panel being built when the call stops is lost.
        CasoErrore{"FormWithoutGuideFiles", {apertura('2'), {'2', 1, 10, "A"}, apertura('C')}, -15, righe({"MODELLO"})},
        CasoErrore{"FormCodeWithoutGuideName", {apertura('J')}, -15, ""},
        CasoErrore{"PanelNotInTheGuides", {apertura('2'), {'2', 9, 10, "A"}}, -20, righe({"MODELLO"})},
        CasoErrore{"PanelComingBack", {apertura('2'), {'2', 2, 10, "A"}, {'2', 1, 10, "B"}}, -20,
                   righe({"MODELLO", "A  "})},
        CasoErrore{"RecordsBeforeAnyForm", {{'2', 1, 10, "A"}}, -20, ""},
        CasoErrore{"FieldWithoutKeyEntry", {apertura('2'), {'2', 1, 20, "A"}}, -30, righe({"MODELLO"})},
        CasoErrore{"GroupMissingFromTheTemplates", {apertura('2'), {'2', 3, 10, "A"}}, 1, righe({"MODELLO"})}),
    [](const testing::TestParamInfo<CasoErrore>& i) { return std::string(i.param.nome); });

TEST_F(Visura, FilesThatCannotBeOpenedOrCreated) {
    guida("S1", chiaveApertura('2'), modelloApertura('2'));
    // The guides are in place but no U3T file has been written yet, which gives -2.
    EXPECT_EQ(calcola(-2), -2);

    // After the 80-byte header only 6 bytes follow, fewer than the 8 that hold the tail's offset
    // and length.
    supporto::scriviFile(fs::path(uscita()) / "P1.U3T", std::string(86, ' '));
    EXPECT_EQ(calcola(-2), -10);

    u3t({apertura('2')});
    // A folder where the file should go; the work file lies beside the
    // output folder, its name the folder's own followed by "ARDEF000.TMP".
    struct {
        std::string ostacolo;
        int atteso;
    } casi[] = {{uscita() + "/VISQUAD.TXT", -3}, {uscita() + "/KZALTER.TXT", -4}, {uscita() + "ARDEF000.TMP", -6}};
    for (const auto& c : casi) {
        // An earlier run may have left a file at this path, and a folder could not be made over
        // it.
        fs::remove_all(c.ostacolo);
        // Writing a file inside the path turns the path itself into a folder, which cannot be
        // opened as an output file. It is removed after the call, so the next case meets a single
        // obstacle.
        supporto::scriviFile(fs::path(c.ostacolo) / "x", "x");
        EXPECT_EQ(calcola(-2), c.atteso) << c.ostacolo;
        fs::remove_all(c.ostacolo);
    }
}

// The functions only join text: "/out/dir" need not exist. They take no buffer length, so the
// caller must provide room for the folder, the fixed name and the terminator. A null buffer gives
// -1.
TEST(VisuraNomi, JoinTheFolderAndTheFixedName) {
    char buf[256];
    struct {
        int32_t (*funzione)(char*, const char*);
        const char* atteso;
    } casi[] = {{VisQuadName, "/out/dir/VISQUAD.TXT"},
                {VisQuadNamePrn, "/out/dir/VISQUAD.PRN"},
                {KZAlterName, "/out/dir/KZALTER.TXT"},
                {KZAlterNamePrn, "/out/dir/KZALTER.PRN"}};
    for (const auto& c : casi) {
        EXPECT_EQ(c.funzione(buf, "/out/dir"), 0);
        EXPECT_STREQ(buf, c.atteso);
        EXPECT_EQ(c.funzione(nullptr, "/out/dir"), -1);
    }
}

}  // namespace
