// Recordsets as callers use them: navigation, counts, fields, edits, pending
// additions, bookmarks, clones, finds, requery and the errors of each.

#include "platform/dao/Dao.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using dao::Field;
using daotest::errorOf;
using daotest::scalar;
using support::FreshDatabase;
using vb::Variant;

// Runs recordsets against a real database of four rows and checks the values they give and the
// error numbers they raise. The counter numbers the rows 1 to 4 in the order S1, S2, I1, I2, while
// absolute positions run from 0 to 3, and the expected values below rest on both. Registro starts
// empty and serves as the other table that statements write to while a recordset is open. The
// single tests share a fixture; the finds are a table of cases run through one test body.
const char* kModuli =
    "CREATE TABLE Moduli (ID COUNTER CONSTRAINT primaryKey PRIMARY KEY, Codice TEXT(10), Descrizione TEXT(40), "
    "Base BIT, Pagine SHORT);"
    "INSERT INTO Moduli (Codice, Descrizione, Base, Pagine) VALUES ('S1', 'Modulo S1', True, 2);"
    "INSERT INTO Moduli (Codice, Descrizione, Base, Pagine) VALUES ('S2', 'Modulo S2', False, 4);"
    "INSERT INTO Moduli (Codice, Descrizione, Base, Pagine) VALUES ('I1', 'Intercalare I1', False, 1);"
    "INSERT INTO Moduli (Codice, Descrizione, Base, Pagine) VALUES ('I2', 'Intercalare I2', False, 3);"
    "CREATE TABLE Registro (ID LONG, Testo TEXT(20))";

class Recordsets : public ::testing::Test {
protected:
    // A member, not a suite-wide object: GoogleTest builds a new fixture for each test, so rows
    // edited, added or deleted in one test are never seen by the next.
    FreshDatabase f{QString::fromUtf8(kModuli)};
    dao::Database& db() { return f.db(); }
    // Walks the whole set and leaves it at EOF, so a caller must move before reading a value
    // again. On an empty set the moveFirst raises 3021 instead of giving an empty list.
    QStringList codes(dao::Recordset& rs) {
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out << rs.value("Codice").toText();
        return out;
    }
};

TEST_F(Recordsets, NavigateBetweenBofAndEof) {
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Moduli ORDER BY ID"), dao::dbOpenSnapshot);
    EXPECT_FALSE(rs->bof());
    EXPECT_FALSE(rs->eof());
    EXPECT_EQ(rs->value("codice"), Variant("S1"));
    // BOF is a place to stand: stepping back from the first row reaches it without an error, and
    // only a second step back, or a read there, raises 3021.
    rs->movePrevious();
    EXPECT_TRUE(rs->bof());
    EXPECT_EQ(errorOf([&] { rs->movePrevious(); }), 3021);
    EXPECT_EQ(errorOf([&] { rs->value("Codice"); }), 3021);
    // The failed moves left the position at BOF, so this lands on position 0 and move(2) on
    // position 2, which is I1.
    rs->moveNext();
    rs->move(2);
    EXPECT_EQ(rs->value("Codice"), Variant("I1"));
    rs->move(-1);
    EXPECT_EQ(rs->value("Codice"), Variant("S2"));
    // A move by more rows than are left stops at EOF rather than failing; the error comes only
    // when moving on from there. moveLast still works from EOF.
    rs->move(10);
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(errorOf([&] { rs->moveNext(); }), 3021);
    rs->moveLast();
    EXPECT_EQ(rs->value("Codice"), Variant("I2"));
    EXPECT_EQ(rs->absolutePosition(), 3);
    rs->setAbsolutePosition(1);
    EXPECT_EQ(rs->value("Codice"), Variant("S2"));
    // Four rows give positions 0 to 3, so 4 is the first one out of range.
    EXPECT_EQ(errorOf([&] { rs->setAbsolutePosition(4); }), 3001);
}

TEST_F(Recordsets, EmptySetIsAtBothEnds) {
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Moduli WHERE ID < 0"), dao::dbOpenSnapshot);
    EXPECT_TRUE(rs->eof());
    EXPECT_TRUE(rs->bof());
    EXPECT_EQ(rs->recordCount(), 0);
    EXPECT_EQ(rs->absolutePosition(), -1);
    // The braced list gives one type for all four pointers, so these methods must keep the same
    // signature and stay without overloads for the loop to compile.
    for (auto move : {&dao::Recordset::moveFirst, &dao::Recordset::moveLast, &dao::Recordset::moveNext,
                      &dao::Recordset::movePrevious})
        EXPECT_EQ(errorOf([&] { ((*rs).*move)(); }), 3021);
    // The column exists even though no row does, so the answer is 3021, no current row, and not
    // the 3265 of an unknown name.
    EXPECT_EQ(errorOf([&] { rs->fields("Codice").value(); }), 3021);
}

// The count is of rows reached so far, not of rows in the set: 1 at the open, 3 after two moves,
// still 3 after going back, and 4 only once moveLast has reached the end.
TEST_F(Recordsets, RecordCountGrowsWithTheRowsReachedUntilMoveLast) {
    for (auto type : {dao::dbOpenSnapshot, dao::dbOpenDynaset}) {
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Moduli"), type);
        EXPECT_EQ(rs->recordCount(), 1);
        rs->moveNext();
        rs->moveNext();
        EXPECT_EQ(rs->recordCount(), 3);
        rs->moveFirst();
        EXPECT_EQ(rs->recordCount(), 3);
        rs->moveLast();
        EXPECT_EQ(rs->recordCount(), 4);
    }
    // A bare table name opens a table recordset, which knows its full count without a moveLast.
    auto table = db().openRecordset(QStringLiteral("Moduli"));
    EXPECT_EQ(table->type(), dao::dbOpenTable);
    EXPECT_EQ(table->recordCount(), 4);
}

TEST_F(Recordsets, FieldsByNameWithoutCaseAndByPositionInTableOrder) {
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM [Moduli]"), dao::dbOpenSnapshot);
    ASSERT_EQ(rs->fields().count(), 5);
    QStringList names;
    for (int i = 0; i < rs->fields().count(); ++i) names << rs->fields(i).name();
    EXPECT_EQ(names, (QStringList{"ID", "Codice", "Descrizione", "Base", "Pagine"}));
    EXPECT_EQ(rs->fields("DESCRIZIONE").value(), rs->fields(2).value());
    EXPECT_EQ(rs->fields("base").value(), Variant(true));
    // A SHORT column gives an Integer, hence Variant::integer and not the Long that a plain
    // Variant(2) would hold.
    EXPECT_EQ(rs->fields("Pagine").value(), Variant::integer(2));
    // Masked because the attributes are a set of bits and others may be on as well.
    EXPECT_EQ(rs->fields("ID").attributes() & dao::dbAutoIncrField, dao::dbAutoIncrField);
    EXPECT_EQ(rs->fields("Codice").sourceTable(), QStringLiteral("Moduli"));
    EXPECT_EQ(errorOf([&] { rs->fields("Mancante"); }), 3265);
    EXPECT_EQ(errorOf([&] { rs->fields(5); }), 3265);
    // The missing spaces before AS and the mixed case are deliberate input: the alias must still
    // be recognised as the column's name. The first column has no alias and gets a generated one.
    auto agg = db().openRecordset(QStringLiteral("SELECT Max(ID), Count(*)AS CONTO, Max(ID)as interno FROM Moduli"),
                                  dao::dbOpenSnapshot);
    EXPECT_EQ(agg->fields(0).name(), QStringLiteral("Expr1000"));
    EXPECT_EQ(agg->fields("conto").value(), Variant(4));
    EXPECT_EQ(agg->fields("Interno").value(), Variant(4));
}

// A column of a derived table, named by a qualified reference, keeps its
// column's name on both engines (the index of filings looks its columns up so).
TEST_F(Recordsets, AColumnOfADerivedTableKeepsItsName) {
    // The third column is an expression with no name of its own to keep. It becomes Expr1000
    // although it stands at index 2, just as an unnamed column at index 0 does: the number does
    // not follow the column's position.
    auto rs = db().openRecordset(QStringLiteral("SELECT D.Codice, [D].[Descrizione], D.Pagine || 'x' FROM "
                                                "(SELECT * FROM Moduli UNION SELECT * FROM Moduli) AS D ORDER BY D.Codice"),
                                 dao::dbOpenSnapshot);
    QStringList names;
    for (int i = 0; i < rs->fields().count(); ++i) names << rs->fields(i).name();
    EXPECT_EQ(names, (QStringList{"Codice", "Descrizione", "Expr1000"}));
    EXPECT_EQ(rs->fields("descrizione").value(), rs->fields(1).value());
}

// Recordsets of one query come and go: each one's fields give its own rows
// and its own kinds (here of a column without a declared kind), whichever
// went before it.
TEST_F(Recordsets, FieldsAreEachRecordsetsOwnWhenTheSameQueryIsOpenedAgain) {
    // Parameters bind in the order of the text, so the first fills Extra and the second the WHERE.
    // Extra has no declared kind and takes that of the bound value: text for 'testo', Long for 7.
    const QString sql = QStringLiteral("SELECT Codice, ? AS Extra FROM Moduli WHERE Codice = ?");
    auto first = db().openRecordset(sql, {Variant("testo"), Variant("S1")}, dao::dbOpenSnapshot);
    auto second = db().openRecordset(sql, {Variant(7), Variant("S2")}, dao::dbOpenSnapshot);
    // Held across the end of the first recordset and the whole life of the third: a field
    // reference must stay on its own recordset's row for as long as that recordset lives.
    dao::Field& kept = second->fields("Codice");
    EXPECT_EQ(first->fields("Extra").type(), dao::dbText);
    first.reset();
    auto third = db().openRecordset(sql, {Variant(8), Variant("I1")}, dao::dbOpenSnapshot);
    EXPECT_EQ(third->fields("codice").value(), Variant("I1"));
    EXPECT_EQ(third->fields(1).value(), Variant(8));
    EXPECT_EQ(third->fields("Extra").type(), dao::dbLong);
    EXPECT_EQ(kept.value(), Variant("S2"));
    EXPECT_EQ(second->fields(1).value(), Variant(7));
    third->close();
    EXPECT_EQ(errorOf([&] { third->fields(0).value(); }), 3420);
    third.reset();
    // Opened after a run whose Extra was a Long, so a kind carried over from the earlier recordset
    // would show here as dbLong.
    auto fourth = db().openRecordset(sql, {Variant("altro"), Variant("I2")}, dao::dbOpenSnapshot);
    EXPECT_EQ(fourth->fields(0).value(), Variant("I2"));
    EXPECT_EQ(fourth->fields("Extra").type(), dao::dbText);
}

TEST_F(Recordsets, EditWritesTheChangedFieldsAndKeepsThePosition) {
    // The filter leaves IDs 2, 3 and 4, so the moveNext below makes ID 3, I1, the row being
    // edited.
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Moduli WHERE Base = False ORDER BY ID"), dao::dbOpenDynaset);
    ASSERT_TRUE(rs->updatable());
    rs->moveNext();
    rs->edit();
    EXPECT_EQ(rs->editMode(), dao::dbEditInProgress);
    rs->fields("Descrizione") = Variant("Intercalare uno");
    // Text given to a SHORT column is converted: "5" reads back as the Integer 5.
    rs->setValue("Pagine", Variant("5"));
    // Another statement changes a column the edit did not touch.
    db().execute(QStringLiteral("UPDATE Moduli SET Codice = 'X1' WHERE ID = 3"));
    // Writes Descrizione and Pagine only. Writing the whole buffer would put back the old Codice,
    // I1, over the X1 stored meanwhile.
    rs->update();
    EXPECT_EQ(rs->value("Descrizione"), Variant("Intercalare uno"));
    EXPECT_EQ(rs->value("Pagine"), Variant::integer(5));
    EXPECT_EQ(rs->value("Codice"), Variant("X1"));
    // Text comparison in the engine ignores case, so 'x1' finds X1.
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Descrizione FROM Moduli WHERE Codice = 'x1'")).toText(),
              QStringLiteral("Intercalare uno"));
    EXPECT_EQ(errorOf([&] { rs->update(); }), 3020);
    EXPECT_EQ(errorOf([&] { rs->fields("Codice") = Variant("Y"); }), 3020);
    rs->edit();
    rs->fields("Descrizione") = Variant("scartata");
    // Moving off a row drops its pending edit without an error and without writing it; only
    // update() stores it.
    rs->moveFirst();
    EXPECT_EQ(rs->editMode(), dao::dbEditNone);
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Count(*) FROM Moduli WHERE Descrizione = 'scartata'")).toLong(), 0);
}

TEST_F(Recordsets, AddedRowStaysPendingWhileOtherStatementsRun) {
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Moduli"), dao::dbOpenDynaset);
    rs->moveLast();
    rs->addNew();
    EXPECT_EQ(rs->editMode(), dao::dbEditAdd);
    rs->fields("Codice") = Variant("B");
    rs->fields("Base") = Variant(false);
    // Other work on the database while the row waits.
    db().execute(QStringLiteral("INSERT INTO Registro VALUES (1, 'nuovo modulo')"));
    // The new row lives in the edit buffer until update(), so the table still ends at ID 4 and a
    // query for its code finds nothing.
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Max(ID) FROM Moduli")).toLong(), 4);
    auto other = db().openRecordset(QStringLiteral("SELECT * FROM Moduli WHERE Codice = 'B'"), dao::dbOpenSnapshot);
    EXPECT_TRUE(other->eof());
    rs->fields("Descrizione") = Variant("Modulo B");
    rs->update();
    EXPECT_EQ(rs->value("Codice"), Variant("I2"));  // the row current before addNew
    // update() returns to the row that was current before addNew, so lastModified is the way to
    // reach the added one. Its ID is the counter's next value, 5.
    rs->setBookmark(rs->lastModified());
    EXPECT_EQ(rs->value("Codice"), Variant("B"));
    EXPECT_EQ(rs->value("ID"), Variant(5));
    EXPECT_EQ(rs->recordCount(), 5);
    rs->addNew();
    rs->fields("Codice") = Variant("Z");
    rs->cancelUpdate();
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Count(*) FROM Moduli")).toLong(), 5);
}

TEST_F(Recordsets, DeletedRowAnswers3167UntilTheNextMove) {
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Moduli ORDER BY ID"));
    rs->moveNext();
    // The position stays on the deleted row, S2, until a move. Later moves pass over it: from I1,
    // movePrevious goes straight to S1, and the count drops to 3.
    rs->del();
    EXPECT_EQ(errorOf([&] { rs->value("Codice"); }), 3167);
    rs->moveNext();
    EXPECT_EQ(rs->value("Codice"), Variant("I1"));
    rs->movePrevious();
    EXPECT_EQ(rs->value("Codice"), Variant("S1"));
    rs->moveLast();
    EXPECT_EQ(rs->recordCount(), 3);
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Count(*) FROM Moduli")).toLong(), 3);
    // A row deleted by another statement answers 3167 when it becomes current.
    db().execute(QStringLiteral("DELETE FROM Moduli WHERE Codice = 'S1'"));
    // Unlike a row deleted through this recordset, one deleted by another statement keeps its
    // place in the set: the move succeeds and the read that follows raises 3167.
    rs->moveFirst();
    EXPECT_EQ(errorOf([&] { rs->value("Codice"); }), 3167);
    rs->moveNext();
    EXPECT_EQ(rs->value("Codice"), Variant("I1"));
}

// Both recordsets are open before the UPDATE. The dynaset fetches the row's present values when it
// gets there, while the snapshot keeps those of its open.
TEST_F(Recordsets, DynasetRereadsARowChangedElsewhere) {
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Moduli ORDER BY ID"), dao::dbOpenDynaset);
    auto snap = db().openRecordset(QStringLiteral("SELECT * FROM Moduli ORDER BY ID"), dao::dbOpenSnapshot);
    db().execute(QStringLiteral("UPDATE Moduli SET Descrizione = 'cambiata' WHERE ID = 2"));
    rs->moveNext();
    snap->moveNext();
    EXPECT_EQ(rs->value("Descrizione"), Variant("cambiata"));
    EXPECT_EQ(snap->value("Descrizione"), Variant("Modulo S2"));
}

TEST_F(Recordsets, ReadOnlyKindsRefuseWrites) {
    auto snap = db().openRecordset(QStringLiteral("SELECT * FROM Moduli"), dao::dbOpenSnapshot);
    EXPECT_EQ(errorOf([&] { snap->edit(); }), 3027);
    EXPECT_EQ(errorOf([&] { snap->addNew(); }), 3027);
    EXPECT_EQ(errorOf([&] { snap->del(); }), 3027);
    auto join = db().openRecordset(QStringLiteral("SELECT m.Codice FROM Moduli m INNER JOIN Moduli n ON m.ID = n.ID"));
    EXPECT_FALSE(join->updatable());
    EXPECT_EQ(errorOf([&] { join->edit(); }), 3027);
    auto ro = db().openRecordset(QStringLiteral("Moduli"), dao::dbOpenDynaset, dao::dbReadOnly);
    EXPECT_EQ(errorOf([&] { ro->edit(); }), 3027);
    // A computed column does not make the recordset read-only: edit() succeeds and only assigning
    // to that column fails.
    auto expr = db().openRecordset(QStringLiteral("SELECT Codice, Pagine * 2 AS doppie FROM Moduli"));
    expr->edit();
    EXPECT_EQ(errorOf([&] { expr->fields("doppie") = Variant(1); }), 3164);
    // Length is checked at the assignment, not left to update(): 13 characters do not fit
    // TEXT(10).
    EXPECT_EQ(errorOf([&] { expr->fields("Codice") = Variant("troppo lungo!"); }), 3163);
}

TEST_F(Recordsets, BookmarksAndClonesShareRowsWithOwnPositions) {
    // Sorted by code the rows are I1, I2, S1, S2, so the first moveNext reaches I2.
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Moduli ORDER BY Codice"), dao::dbOpenSnapshot);
    rs->moveNext();
    Variant mark = rs->bookmark();
    EXPECT_EQ(rs->value("Codice"), Variant("I2"));
    rs->moveLast();
    rs->setBookmark(mark);
    EXPECT_EQ(rs->value("Codice"), Variant("I2"));
    // A clone starts on its own first row, not on the row its source is at. Bookmarks are valid in
    // both, which is how the two are brought to the same row.
    auto copy = rs->clone();
    EXPECT_EQ(copy->value("Codice"), Variant("I1"));
    copy->setAbsolutePosition(rs->absolutePosition());
    EXPECT_EQ(copy->value("Codice"), Variant("I2"));
    copy->moveNext();
    EXPECT_EQ(rs->value("Codice"), Variant("I2"));
    rs->setBookmark(copy->bookmark());
    EXPECT_EQ(rs->value("Codice"), Variant("S1"));
    EXPECT_EQ(errorOf([&] { rs->setBookmark(Variant(99)); }), 3159);
    EXPECT_EQ(errorOf([&] { rs->setBookmark(Variant()); }), 3159);
}

// A row added is read back when first used, by every way of reaching it:
// the counter the engine gave shows where the added values alone had none.
TEST_F(Recordsets, AnAddedRowShowsItsStoredValuesWhereverItIsReached) {
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Moduli WHERE Codice = 'X1'"), dao::dbOpenDynaset);
    ASSERT_TRUE(rs->eof());
    rs->addNew();
    rs->setValue(QStringLiteral("Codice"), Variant("X1"));
    rs->update();
    // Read by a separate query, since the counter's value was never assigned through the recordset
    // and has to come from the database.
    const Variant stored = scalar(db(), QStringLiteral("SELECT ID FROM Moduli WHERE Codice = 'X1'"));
    // A clone starts on the added row without a move.
    auto copy = rs->clone();
    EXPECT_EQ(copy->value("ID"), stored);
    rs->moveFirst();
    EXPECT_EQ(rs->value("ID"), stored);
    EXPECT_EQ(rs->value("Codice"), Variant("X1"));
}

// One find: the criteria, the method to call, where to start and the code of the row it should
// reach.
struct FindCase {
    const char* criteria;
    enum Method { First, Last, Next, Previous } method;
    int startAt;  // absolute position before the find
    const char* found;  // nullptr: no match
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FindCase. Failures then show the criteria instead of the raw bytes of the struct.
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.criteria; }

class Finds : public ::testing::TestWithParam<FindCase> {
protected:
    FreshDatabase f{QString::fromUtf8(kModuli)};
};

TEST_P(Finds, MoveToTheMatchingRowOrSetNoMatch) {
    const FindCase& c = GetParam();
    auto rs = f.db().openRecordset(QStringLiteral("SELECT * FROM Moduli ORDER BY ID"), dao::dbOpenDynaset);
    rs->setAbsolutePosition(c.startAt);
    const QString criteria = QString::fromUtf8(c.criteria);
    switch (c.method) {
    case FindCase::First: rs->findFirst(criteria); break;
    case FindCase::Last: rs->findLast(criteria); break;
    case FindCase::Next: rs->findNext(criteria); break;
    case FindCase::Previous: rs->findPrevious(criteria); break;
    }
    // A find that fails must leave the recordset where it was, so the position is compared with
    // the start in that case, and the code found in the other.
    EXPECT_EQ(rs->noMatch(), c.found == nullptr) << c.criteria;
    if (c.found) EXPECT_EQ(rs->value("Codice"), Variant(c.found)) << c.criteria;
    else EXPECT_EQ(rs->absolutePosition(), c.startAt) << c.criteria;
}

// First and Last search the whole set whatever the start: UCase from position 3 still finds S2 at
// 1. Next and Previous leave out the current row: 'S*' from 0 gives S2, not S1, and "ID = 4" from
// position 3, its own row, finds nothing. In the compound case S2 has enough pages but not the
// description, and I1 the reverse, which leaves I2.
INSTANTIATE_TEST_SUITE_P(
    Criteria, Finds,
    ::testing::Values(FindCase{"[Codice]='i1'", FindCase::First, 0, "I1"}, FindCase{"Codice LIKE 'I*'", FindCase::First, 0, "I1"},
                      FindCase{"Codice LIKE 'I*'", FindCase::Last, 0, "I2"}, FindCase{"Codice LIKE 'S*'", FindCase::Next, 0, "S2"},
                      FindCase{"Codice LIKE 'S*'", FindCase::Next, 1, nullptr},
                      FindCase{"Codice LIKE 'S*'", FindCase::Previous, 3, "S2"},
                      FindCase{"Base = True", FindCase::Last, 3, "S1"},
                      FindCase{"Pagine > 2 AND Moduli.Descrizione LIKE '*intercalare*'", FindCase::First, 0, "I2"},
                      FindCase{"UCase(Codice) = 'S2'", FindCase::First, 3, "S2"},
                      FindCase{"Codice = 'Q'", FindCase::First, 2, nullptr}, FindCase{"ID = 4", FindCase::Previous, 3, nullptr}));

TEST_F(Recordsets, FindRejectsUnknownNamesAndBadSyntax) {
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Moduli"), dao::dbOpenSnapshot);
    // An unknown name (3070) and text that cannot be parsed (3077) are told apart, and neither is
    // reported as a plain no match.
    EXPECT_EQ(errorOf([&] { rs->findFirst(QStringLiteral("Colore = 'rosso'")); }), 3070);
    EXPECT_EQ(errorOf([&] { rs->findFirst(QStringLiteral("Codice = = 'x'")); }), 3077);
}

TEST_F(Recordsets, RequeryRunsTheQueryAgain) {
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Moduli WHERE Pagine > ?"), {Variant(1)}, dao::dbOpenSnapshot);
    // Taken before the requery and read after it: the reference must survive and give the new
    // current row.
    Field& codice = rs->fields("Codice");
    EXPECT_EQ(codes(*rs), (QStringList{"S1", "S2", "I2"}));
    // I1 has 1 page and is left out by Pagine > 1. Now it qualifies, but the open snapshot shows
    // it only after the requery.
    db().execute(QStringLiteral("UPDATE Moduli SET Pagine = 9 WHERE Codice = 'I1'"));
    EXPECT_EQ(codes(*rs), (QStringList{"S1", "S2", "I2"}));
    rs->requery();
    EXPECT_EQ(codes(*rs), (QStringList{"S1", "S2", "I1", "I2"}));
    rs->moveFirst();
    EXPECT_EQ(codice.value(), Variant("S1"));
}

// A requery with nothing changed in between still starts over: the first
// row, the count of rows reached, no pending edit; and a query that varies
// alone (chance, time) is run again.
TEST_F(Recordsets, RequeryWithNothingChangedStartsOverAndRunsAQueryOfChanceAgain) {
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Moduli ORDER BY ID"), dao::dbOpenDynaset);
    rs->moveLast();
    EXPECT_EQ(rs->recordCount(), 4);
    rs->edit();
    // The edit is on the last row, I2. The requery discards it, so the list of codes below still
    // ends in I2 and not X.
    rs->setValue(QStringLiteral("Codice"), Variant("X"));
    rs->requery();
    EXPECT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->editMode(), dao::dbEditNone);
    EXPECT_EQ(rs->value("Codice"), Variant("S1"));
    EXPECT_EQ(codes(*rs), (QStringList{"S1", "S2", "I1", "I2"}));

    // Ordered by ID so that both reads are of the same row; only a new run of the query can then
    // change r.
    auto chance = db().openRecordset(QStringLiteral("SELECT random() AS r, ID FROM Moduli ORDER BY ID"), dao::dbOpenSnapshot);
    const Variant before = chance->value("r");
    chance->requery();
    EXPECT_NE(chance->value("r"), before);
}

TEST_F(Recordsets, ClosedRecordsetOrDatabaseAnswers3420) {
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Moduli"), dao::dbOpenSnapshot);
    rs->close();
    EXPECT_EQ(errorOf([&] { rs->moveNext(); }), 3420);
    EXPECT_EQ(errorOf([&] { rs->eof(); }), 3420);
    auto other = db().openRecordset(QStringLiteral("Moduli"));
    // The recordset itself is not closed here: closing its database is enough for it to answer
    // 3420.
    f.close();
    EXPECT_EQ(errorOf([&] { other->fields(0).value(); }), 3420);
    EXPECT_EQ(errorOf([&] { other->moveFirst(); }), 3420);
}

TEST_F(Recordsets, ATableNameAloneOpensTheTableAndADatabaseTravelsInAVariant) {
    // Spaces around the name, brackets and a different case still count as a bare table name. A
    // SELECT cannot be opened as a table and raises 3219.
    auto rs = db().openRecordset(QStringLiteral(" [moduli] "));
    EXPECT_EQ(rs->type(), dao::dbOpenTable);
    EXPECT_EQ(rs->recordCount(), 4);
    EXPECT_EQ(errorOf([&] { db().openRecordset(QStringLiteral("SELECT * FROM Moduli"), dao::dbOpenTable); }), 3219);
    // The Variant holds the database as a general vb::Object; as<dao::Database>() gets the typed
    // handle back, and the path and the query show that it is the same open database.
    Variant held(std::static_pointer_cast<vb::Object>(f.handle()));
    auto back = held.as<dao::Database>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name(), f.path());
    EXPECT_EQ(scalar(*back, QStringLiteral("SELECT Count(*) FROM Moduli")).toLong(), 4);
}

TEST_F(Recordsets, ParametersAreBoundAndCounted) {
    // Bound text is compared without regard to case, like a literal: "modulo s1" matches Modulo
    // S1.
    auto rs = db().openRecordset(QStringLiteral("SELECT Codice FROM Moduli WHERE Descrizione = ? AND Base = ?"),
                                 {Variant("modulo s1"), Variant(true)});
    EXPECT_EQ(rs->value("Codice"), Variant("S1"));
    // A placeholder without a value is an error at the open; it is not taken as Null.
    EXPECT_EQ(errorOf([&] { db().openRecordset(QStringLiteral("SELECT * FROM Moduli WHERE ID = ?")); }), 3061);
    // A bound value is never read as SQL, so the quote and the semicolon are stored as they are.
    db().execute(QStringLiteral("INSERT INTO Registro (ID, Testo) VALUES (?, ?)"), {Variant(7), Variant("O'Brien; DROP")});
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Testo FROM Registro WHERE ID = 7")), Variant("O'Brien; DROP"));
    // The count is that of the INSERT; the SELECT run in between does not reset it.
    EXPECT_EQ(db().recordsAffected(), 1);
}

}  // namespace
