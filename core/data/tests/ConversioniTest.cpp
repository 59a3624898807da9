// Changing the size and type of a column, and letting text columns take "".

#include "core/data/Conversioni.h"
#include "tests/support/FreshDatabase.h"

#include <gtest/gtest.h>

namespace {

// Builds a table T in a new database through table definitions, runs Conversioni on it and then
// reads the schema and the rows back to judge the result. The tests start from the same five
// columns and three rows. They compare structure and data separately: campo and colonne read the
// definitions, note reads the values, and the expected side is kNote or a state taken before the
// call. The parameterised variation first puts T in one of three half-converted states and expects
// the same end result from each.
class Conversione : public ::testing::Test {
protected:
    // Table T made through the definitions, as the schema upgrade makes
    // columns: none of them allows "" yet.
    void SetUp() override {
        // The definition gets its fields while still detached and becomes a real table when it is
        // appended at the end, so the INSERTs have to come after that.
        auto td = base.db().createTableDef(QStringLiteral("T"));
        td->fields().append(td->createField(QStringLiteral("ID"), dao::dbLong));
        td->fields().append(td->createField(QStringLiteral("Note"), dao::dbText, 50));
        td->fields().append(td->createField(QStringLiteral("Sigla"), dao::dbChar, 4));
        td->fields().append(td->createField(QStringLiteral("Memo"), dao::dbMemo));
        td->fields().append(td->createField(QStringLiteral("Data"), dao::dbDate));
        base.db().tableDefs().append(td);
        // The rows cover three cases: a short text, a Null that must not turn into "", and a text
        // of 35 characters. That last one fits the sizes 40, 50, 80 and 100 used below, but not
        // 20.
        base.run(
            QStringLiteral("INSERT INTO T (ID, Note) VALUES (1, 'prima riga');"
                           "INSERT INTO T (ID, Note) VALUES (2, Null);"
                           "INSERT INTO T (ID, Note) VALUES (3, 'una nota di trentacinque caratteri.')"));
    }
    // The definition is fetched again at each call, so a check after a conversion sees the new
    // column. The returned reference belongs to the definition held in tabella, and the next call
    // replaces that, so use it at once and do not store it.
    dao::Field& campo(const char* nome) {
        tabella = base.db().tableDefs()[QStringLiteral("T")];
        return tabella->fields()[QLatin1String(nome)];
    }
    // Names come in the order of the definition, so comparing two lists also notices a column that
    // has moved.
    QStringList colonne() {
        QStringList c;
        auto td = base.db().tableDefs()[QStringLiteral("T")];
        for (int i = 0; i < td->fields().count(); ++i) c << td->fields()[i].name();
        return c;
    }
    // Null is written as "<Null>" because a null QString compares equal to "", which would hide a
    // Null turned into an empty text. Sorting by ID keeps the list independent of how the rows are
    // stored.
    QStringList note() {
        QStringList n;
        auto rs = base.db().openRecordset(QStringLiteral("SELECT Note FROM T ORDER BY ID"), dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext())
            n << (rs->fields(0).value().isNull() ? QStringLiteral("<Null>") : rs->fields(0).value().toString());
        return n;
    }

    support::FreshDatabase base;
    dao::TableDefPtr tabella;
    const QStringList kNote = {QStringLiteral("prima riga"), QStringLiteral("<Null>"),
                               QStringLiteral("una nota di trentacinque caratteri.")};
};

// Growing from 50 to 100 also turns on allowZeroLength, which the column did not have before. The
// type word is "Testo" here and "testo" in later tests, and both give dbText.
TEST_F(Conversione, LargerTextColumnKeepsItsValues) {
    Conversioni::ConvertiCampo(base.handle(), QStringLiteral("T"), QStringLiteral("Note"), QStringLiteral("Testo"),
                               100);
    EXPECT_EQ(campo("Note").size(), 100);
    EXPECT_EQ(campo("Note").type(), dao::dbText);
    EXPECT_TRUE(campo("Note").allowZeroLength());
    EXPECT_EQ(note(), kNote);
    // The search ignores case, so a leftover copy is found however its name is spelled.
    EXPECT_FALSE(colonne().contains(QStringLiteral("Noteold"), Qt::CaseInsensitive));
}

// The column shrinks from 50 to 40, which works because the longest value has 35 characters.
TEST_F(Conversione, AnyOtherTypeWordMakesFixedLengthText) {
    Conversioni::ConvertiCampo(base.handle(), QStringLiteral("T"), QStringLiteral("Note"), QStringLiteral("carattere"),
                               40);
    EXPECT_EQ(campo("Note").type(), dao::dbChar);
    EXPECT_EQ(campo("Note").size(), 40);
    EXPECT_EQ(note(), kNote);
}

// Equal size ends the call even when the type word asks for another type: at 50 the column stays
// dbText despite "carattere". A name in other case, a missing table and a null handle must also
// return quietly, since an exception would fail the test.
TEST_F(Conversione, SameSizeOrNoSuchColumnChangesNothing) {
    const QStringList prima = colonne();
    Conversioni::ConvertiCampo(base.handle(), QStringLiteral("T"), QStringLiteral("Note"), QStringLiteral("carattere"),
                               50);
    EXPECT_EQ(campo("Note").type(), dao::dbText);
    Conversioni::ConvertiCampo(base.handle(), QStringLiteral("T"), QStringLiteral("note"), QStringLiteral("testo"), 80);
    EXPECT_EQ(campo("Note").size(), 50) << "the name is compared exactly";
    Conversioni::ConvertiCampo(base.handle(), QStringLiteral("Nessuna"), QStringLiteral("Note"),
                               QStringLiteral("testo"), 80);
    Conversioni::ConvertiCampo(nullptr, QStringLiteral("T"), QStringLiteral("Note"), QStringLiteral("testo"), 80);
    EXPECT_EQ(colonne(), prima);
    EXPECT_EQ(note(), kNote);
}

// Row 3 has 35 characters and does not fit in 20. Nothing is cut: the whole conversion is given
// up, including row 1, whose 10 characters would fit. The equal column lists also show that no
// Noteold stays behind.
TEST_F(Conversione, SmallerSizeThanAValueLeavesTheColumnAsItWas) {
    const QStringList prima = colonne();
    Conversioni::ConvertiCampo(base.handle(), QStringLiteral("T"), QStringLiteral("Note"), QStringLiteral("testo"), 20);
    EXPECT_EQ(colonne(), prima);
    EXPECT_EQ(campo("Note").size(), 50);
    EXPECT_EQ(note(), kNote);
}

// What a conversion stopped half way by an older program leaves: the values
// in Noteold, and Note missing, empty or already filled. The next run puts
// the values back in Note, at the new size, and drops the copy.
class ConversioneInterrotta : public Conversione, public ::testing::WithParamInterface<int> {};

// The parameter is the number of steps already done: 0 leaves just Noteold, 1 adds an empty Note,
// 2 also copies the values into it.
TEST_P(ConversioneInterrotta, TheNextRunFinishesIt) {
    // This call also sets tabella, which the lines below use to add the new column to the same
    // definition.
    campo("Note").setName(QStringLiteral("Noteold"));
    if (GetParam() >= 1) {
        // Note already has the requested size of 100 here, so the rule that an equal size changes
        // nothing must not end the run before the leftover Noteold is dealt with.
        tabella->fields().append(tabella->createField(QStringLiteral("Note"), dao::dbText, 100));
        if (GetParam() == 2) base.run(QStringLiteral("UPDATE T SET Note = Noteold"));
    }
    Conversioni::ConvertiCampo(base.handle(), QStringLiteral("T"), QStringLiteral("Note"), QStringLiteral("testo"),
                               100);
    EXPECT_EQ(campo("Note").size(), 100);
    EXPECT_EQ(note(), kNote);
    EXPECT_FALSE(colonne().contains(QStringLiteral("Noteold"), Qt::CaseInsensitive));
}

INSTANTIATE_TEST_SUITE_P(Passi, ConversioneInterrotta, ::testing::Values(0, 1, 2));

// The calls only ever add the permission, so the order matters: the checks that a column is still
// without it come before the call with an empty name, which takes in the text columns together.
TEST_F(Conversione, ZeroLengthForOneColumnOrEveryTextColumn) {
    Conversioni::ConsentiLunghezzaZero(base.handle(), QStringLiteral("T"), QStringLiteral("note"));
    EXPECT_FALSE(campo("Note").allowZeroLength()) << "the name is compared exactly";
    Conversioni::ConsentiLunghezzaZero(base.handle(), QStringLiteral("T"), QStringLiteral("Sigla"));
    EXPECT_TRUE(campo("Sigla").allowZeroLength());
    EXPECT_FALSE(campo("Note").allowZeroLength());
    Conversioni::ConsentiLunghezzaZero(base.handle(), QStringLiteral("T"), QString());
    // Variable text, fixed-length text and memo count as text columns; the number and the date are
    // left alone.
    for (const char* c : {"Note", "Sigla", "Memo"}) EXPECT_TRUE(campo(c).allowZeroLength()) << c;
    for (const char* c : {"ID", "Data"}) EXPECT_FALSE(campo(c).allowZeroLength()) << c;
    EXPECT_EQ(note(), kNote);
    // The engine refuses "" in a column without the permission, so this insert proves the flags
    // work in practice. It comes after the comparison with kNote because it adds a fourth row.
    base.run(QStringLiteral("INSERT INTO T (ID, Note, Sigla, Memo) VALUES (4, '', '', '')"));
    // A missing table must be passed over without an exception.
    Conversioni::ConsentiLunghezzaZero(base.handle(), QStringLiteral("Nessuna"), QString());
}

}  // namespace
