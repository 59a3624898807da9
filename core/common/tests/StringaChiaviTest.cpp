// The string helpers and the issuer of new table keys.

#include "core/common/Stringa.h"
#include "core/common/commonChiavi.h"
#include "core/common/tests/Ambiente.h"

#include <gtest/gtest.h>

namespace {

// Null, Empty, zero-length and blank-only texts all count as empty. The second argument set to
// true switches the trimming off, so three blanks are then content. A numeric 0 is a value and not
// an empty field.
TEST(Stringhe, EmptyFieldsAndTrimmedCapitals) {
    using namespace Stringa;
    EXPECT_TRUE(StringaVuota(vb::Variant::null()));
    EXPECT_TRUE(StringaVuota(vb::Variant()));
    EXPECT_TRUE(StringaVuota(""));
    EXPECT_TRUE(StringaVuota("   "));
    EXPECT_FALSE(StringaVuota("   ", true));
    EXPECT_TRUE(StringaVuota("", true));
    EXPECT_FALSE(StringaVuota(" a "));
    EXPECT_FALSE(StringaVuota(vb::Variant(0)));
    EXPECT_FALSE(StringaVuota("\t")) << "only blanks are trimmed";

    EXPECT_EQ(TrimMaiuscolo(vb::Variant::null()).toStdString(), "");
    // The ß stays one character, where full Unicode upper-casing would give SS, so the result
    // keeps the length of the trimmed text.
    EXPECT_EQ(TrimMaiuscolo("  città straße ").toStdString(), "CITTÀ STRAßE");
    EXPECT_EQ(TrimMaiuscolo(vb::Variant(1.5)).toStdString(), "1,5");
}

// Positions count from 1 and the character at the position belongs to neither part. The last
// argument limits the length of each part.
TEST(Stringhe, NeighbourhoodOfAPosition) {
    using Stringa::EstraiIntorno;
    EXPECT_EQ(EstraiIntorno("ABCDE", 1, 10), (QStringList{"", "BCDE"}));
    EXPECT_EQ(EstraiIntorno("ABCDE", 5, 10), (QStringList{"ABCD", ""}));
    // Position 11 is the X: the three characters before it are 789 and the three after it 012.
    EXPECT_EQ(EstraiIntorno("0123456789X0123456789", 11, 3), (QStringList{"789", "012"}));
    // Position 9 lies beyond the three characters. The left part is still the last two of them,
    // BC, and the right part is empty.
    EXPECT_EQ(EstraiIntorno("ABC", 9, 2), (QStringList{"BC", ""}));
}

TEST(Stringhe, CutAtTheFirstNul) {
    using Stringa::TroncaAlNullo;
    EXPECT_EQ(TroncaAlNullo("C:\\Programmi").toStdString(), "C:\\Programmi");
    // The comparison is between std::string values, which carry their length, so a NUL or a tail
    // left in the result would make it fail.
    EXPECT_EQ(TroncaAlNullo(QStringLiteral("C:\\Programmi") + QChar(0) + "resto").toStdString(), "C:\\Programmi");
    EXPECT_EQ(TroncaAlNullo(QString(QChar(0))).toStdString(), "");
}

class NuoveChiavi : public prova::Ambiente {
protected:
    void SetUp() override {
        prova::Ambiente::SetUp();
        database().run(
            "CREATE TABLE NOTE (ID LONG, IDPadre LONG, Riga LONG, Testo TEXT(20));"
            "CREATE TABLE VUOTA (ID LONG)");
    }
    dao::Database& db() { return database().db(); }
};

// The key is the largest one present plus one, not a stored counter: 41 and 7 give 42, and with 41
// deleted 7 gives 8. An empty table starts at 1.
TEST_F(NuoveChiavi, TheLargestKeyPlusOne) {
    EXPECT_EQ(commonChiavi::generaIDTabella(db(), "VUOTA", "ID"), 1);
    database().run("INSERT INTO NOTE VALUES (41, 1, 1, 'a'); INSERT INTO NOTE VALUES (7, 2, 5, 'b')");
    EXPECT_EQ(commonChiavi::generaIDTabella(db(), "NOTE", "ID"), 42);
    EXPECT_EQ(commonChiavi::generaIDTabella(db(), "note", "id"), 42);
    database().run("DELETE FROM NOTE WHERE ID = 41");
    EXPECT_EQ(commonChiavi::generaIDTabella(db(), "NOTE", "ID"), 8) << "the largest key's deletion frees it";
}

// With the flag set, the largest Riga is sought only among the rows whose IDPadre equals the last
// argument: parent 10 has 1 and 2, so 3 follows, while parent 30 has no row and starts at 1.
TEST_F(NuoveChiavi, SecondaryNumbersRestartForEachParent) {
    database().run("INSERT INTO NOTE VALUES (1, 10, 1, 'a'); INSERT INTO NOTE VALUES (2, 10, 2, 'b');"
                   "INSERT INTO NOTE VALUES (3, 20, 1, 'c')");
    EXPECT_EQ(commonChiavi::generaIDTabella(db(), "NOTE", "IDPadre", true, "Riga", 10), 3);
    EXPECT_EQ(commonChiavi::generaIDTabella(db(), "NOTE", "IDPadre", true, "Riga", 20), 2);
    EXPECT_EQ(commonChiavi::generaIDTabella(db(), "NOTE", "IDPadre", true, "Riga", 30), 1);
}

TEST_F(NuoveChiavi, RowsOfAnOpenTransactionCount) {
    auto ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    db().execute("INSERT INTO NOTE VALUES (99, 1, 1, 'x')");
    // The uncommitted 99 is already seen, so two keys asked for in one transaction differ once the
    // first row is inserted.
    EXPECT_EQ(commonChiavi::generaIDTabella(db(), "NOTE", "ID"), 100);
    ws->rollback();
    EXPECT_EQ(commonChiavi::generaIDTabella(db(), "NOTE", "ID"), 1);
}

// One failing call: the names passed, the negative code expected and the start of the message. An
// empty secondario selects the call without a parent.
struct ChiaveErrata {
    const char* tabella;
    const char* campo;
    const char* secondario;
    long risultato;
    const char* messaggio;
};

class ChiaviErrate : public NuoveChiavi, public ::testing::WithParamInterface<ChiaveErrata> {
protected:
    void SetUp() override {
        NuoveChiavi::SetUp();
        // The text-column case needs this row: with no value to convert, there would be no type
        // mismatch to report.
        database().run("INSERT INTO NOTE VALUES (1, 1, 1, 'testo')");
    }
};

TEST_P(ChiaviErrate, ABoxAndANegativeAnswer) {
    const ChiaveErrata& c = GetParam();
    boxes->answer(ui::vbOK);
    const bool secondario = c.secondario[0] != 0;
    EXPECT_EQ(commonChiavi::generaIDTabella(db(), c.tabella, c.campo, secondario, c.secondario, 1), c.risultato);
    // An ASSERT, because the lines below index the first box and must not run without one.
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_TRUE(boxes->shown()[0].request.prompt.startsWith(c.messaggio)) << boxes->shown()[0].request.prompt.toStdString();
    EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "Function generaIDTabella");
    // The mask 0x70 keeps just the icon bits of the buttons value.
    EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, ui::vbCritical);
}

// Inside a transaction the same failure shows nothing: it is raised with
// the box's text, for the caller to show once it has rolled back.
TEST_P(ChiaviErrate, InATransactionRaisedWithoutABox) {
    const ChiaveErrata& c = GetParam();
    const bool secondario = c.secondario[0] != 0;
    auto ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    try {
        commonChiavi::nuovoIDTabella(db(), c.tabella, c.campo, secondario, c.secondario, 1);
        ADD_FAILURE() << "no error raised";
    } catch (const commonChiavi::ErroreChiave& e) {
        // The exception carries the same code that the other function returns after its box.
        EXPECT_EQ(e.codice, c.risultato);
        EXPECT_TRUE(e.description().startsWith(c.messaggio)) << e.description().toStdString();
    }
    EXPECT_TRUE(boxes->shown().isEmpty());
    ws->rollback();
}

// An unknown table gives -1, an unknown column in either role -2, and another run-time error -3
// with its number in the text. The table name with SQL inside is treated like any unknown name.
// The \r after 13 makes sure that the number ends there.
INSTANTIATE_TEST_SUITE_P(Tabella, ChiaviErrate, ::testing::Values(
    ChiaveErrata{"NOTA", "ID", "", -1, "nomeTabella errato!"},
    ChiaveErrata{"NOTE", "IDX", "", -2, "nome campoChiave errato!"},
    ChiaveErrata{"NOTE", "IDPadre", "RigaX", -2, "nome campoChiave errato!"},
    ChiaveErrata{"NOTE] ; DROP TABLE NOTE; --", "ID", "", -1, "nomeTabella errato!"},
    ChiaveErrata{"NOTE", "Testo", "", -3, "Errore num.13\r"}));

// 2147483647 is the largest 32-bit signed value, so the next key does not fit: the answer is -3
// and not a wrapped negative key.
TEST_F(NuoveChiavi, AKeyBeyondTheLongRangeIsAnError) {
    database().run("INSERT INTO NOTE VALUES (2147483647, 1, 1, 'x')");
    boxes->answer(ui::vbOK, QStringLiteral("Errore num.6"));
    EXPECT_EQ(commonChiavi::generaIDTabella(db(), "NOTE", "ID"), -3);
}

}  // namespace
