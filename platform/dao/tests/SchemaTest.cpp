// Table definitions: listing, field properties, indexes, DDL and object
// changes (with the rebuilds SQLite needs), attached tables and their errors.

#include "platform/dao/Dao.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"

#include <QFile>

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>

namespace {

using daotest::errorOf;
using daotest::scalar;
using support::FreshDatabase;
using vb::Variant;

// Seed data that most tests lean on. The counter hands out IDImpresa 1 to 3 for ALFA SRL, BETA SPA
// and GAMMA SNC. ALFA SRL alone has an Iscrizione, and GAMMA SNC has no CodiceFiscale. The date
// '02/01/2020' is read day first, so it comes back as 2 January 2020. The table has two indexes,
// primaryKey and ixCF; adding a row, column or index here changes the expected counts below.
const char* kAnagrafica =
    "CREATE TABLE ANAGRAFICA_IMPRESE (IDImpresa COUNTER CONSTRAINT primaryKey PRIMARY KEY, "
    "Denominazione TEXT(60) NOT NULL, CodiceFiscale CHAR(16), Note MEMO, Attiva BIT DEFAULT True, "
    "Iscrizione DATETIME);"
    "CREATE INDEX ixCF ON ANAGRAFICA_IMPRESE (CodiceFiscale);"
    "INSERT INTO ANAGRAFICA_IMPRESE (Denominazione, CodiceFiscale, Iscrizione) VALUES ('ALFA SRL', '01234567890', '02/01/2020');"
    "INSERT INTO ANAGRAFICA_IMPRESE (Denominazione, CodiceFiscale) VALUES ('BETA SPA', '09876543210');"
    "INSERT INTO ANAGRAFICA_IMPRESE (Denominazione, Note) VALUES ('GAMMA SNC', 'nota')";

// Walks the fields by position, so comparing the result checks the column order as well as the
// names.
QStringList fieldNames(dao::TableDef& td) {
    QStringList out;
    for (int i = 0; i < td.fields().count(); ++i) out << td.fields(i).name();
    return out;
}

// Collects the first field of each row as text, in the order the query returns them. A query
// without rows gives an empty list, because the loop tests eof() before it reads.
QStringList column(dao::Database& db, const QString& sql) {
    QStringList out;
    auto rs = db.openRecordset(sql, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) out << rs->fields(0).value().toText();
    return out;
}

// GoogleTest builds a new fixture object for each test, so each one starts from its own seeded
// database and may change the schema freely.
class Schema : public ::testing::Test {
protected:
    FreshDatabase f{QString::fromUtf8(kAnagrafica)};
    dao::Database& db() { return f.db(); }
};

TEST_F(Schema, TableDefsListTablesWithAttributesFieldsAndIndexes) {
    f.run(QStringLiteral("CREATE TABLE Altra (a TEXT(5))"));
    QStringList names;
    QStringList visible;
    for (int i = 0; i < db().tableDefs().count(); ++i) {
        auto td = db().tableDefs()[i];
        names << td->name();
        // The listing also holds the layer's own bookkeeping tables, so system and hidden ones are
        // masked out before the names are compared.
        if (!(td->attributes() & (dao::dbSystemObject | dao::dbHiddenObject))) visible << td->name();
    }
    // The order is by name without regard to case. Byte order would put ANAGRAFICA_IMPRESE first,
    // since 'N' sorts before 'l', and so would creation order.
    EXPECT_EQ(visible, (QStringList{"Altra", "ANAGRAFICA_IMPRESE"}));
    EXPECT_GT(names.size(), visible.size());
    // Lookup by name ignores case, while name() gives back the spelling used when the table was
    // created.
    auto td = db().tableDefs()["anagrafica_imprese"];
    EXPECT_EQ(td->name(), QStringLiteral("ANAGRAFICA_IMPRESE"));
    EXPECT_EQ(td->connect(), QString());
    EXPECT_EQ(fieldNames(*td), (QStringList{"IDImpresa", "Denominazione", "CodiceFiscale", "Note", "Attiva", "Iscrizione"}));
    dao::Field& den = td->fields("Denominazione");
    EXPECT_TRUE(den.required());
    // A text column made by SQL accepts empty text. One made with createField refuses it until
    // setAllowZeroLength(true) is called, as later tests show.
    EXPECT_TRUE(den.allowZeroLength());
    // Ordinal positions count from 0: IDImpresa is 0, Denominazione is 1.
    EXPECT_EQ(den.ordinalPosition(), 1);
    EXPECT_FALSE(td->fields("Note").required());
    // The default was written as True in the DDL but reads back as the number text for true, not
    // as the word.
    EXPECT_EQ(td->fields("Attiva").defaultValue(), QStringLiteral("-1"));
    ASSERT_EQ(td->indexes().count(), 2);
    dao::Index& pk = td->indexes()["primaryKey"];
    EXPECT_TRUE(pk.primary());
    EXPECT_EQ(pk.fields()[0].name(), QStringLiteral("IDImpresa"));
    EXPECT_FALSE(td->indexes()["ixCF"].primary());
    // Asking a collection for a name it does not hold raises 3265; it does not return an empty
    // object.
    EXPECT_EQ(errorOf([&] { db().tableDefs()["Mancante"]; }), 3265);
}

TEST_F(Schema, HiddenAttributeIsKeptWithTheTable) {
    auto td = db().createTableDef(QStringLiteral("Nascosta"), dao::dbHiddenObject);
    td->fields().append(td->createField(QStringLiteral("x"), dao::dbLong));
    db().tableDefs().append(td);
    // Reading through a reopened database shows that the attribute was stored in the file and not
    // just held in the object.
    EXPECT_EQ(f.reopen().tableDefs()["nascosta"]->attributes(), dao::dbHiddenObject);
    auto again = db().tableDefs()["Nascosta"];
    // On a table already in the collection a property change takes effect at once, with no second
    // append.
    again->setAttributes(0);
    EXPECT_EQ(f.reopen().tableDefs()["Nascosta"]->attributes(), 0);
    EXPECT_EQ(db().tableDefs()["dao_tabelle"]->attributes(), dao::dbSystemObject);
}

TEST_F(Schema, AddedRowTakesTheColumnDefaults) {
    auto rs = db().openRecordset(QStringLiteral("ANAGRAFICA_IMPRESE"));
    rs->addNew();
    // The default is visible as soon as addNew() starts the row, before anything is saved.
    EXPECT_EQ(rs->value("Attiva"), Variant(true));
    rs->setValue("Denominazione", Variant("DELTA"));
    rs->update();
    // update() does not leave the recordset on the new row, so the bookmark in lastModified() is
    // needed to reach it. The new key is 4, the next after the three seeded rows.
    rs->setBookmark(rs->lastModified());
    EXPECT_EQ(rs->value("IDImpresa"), Variant(4));
    EXPECT_EQ(rs->value("Attiva"), Variant(true));
}

// One statement and the error it must raise; number 0 means that the statement must succeed.
struct RuleCase {
    const char* label;
    const char* sql;
    long number;
};

// GoogleTest finds this by argument type and prints the label; without it a failing case would
// show the struct as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.label; }

class ColumnRules : public ::testing::TestWithParam<RuleCase> {};

// Sets up one table through the objects beside the one made by SQL, so the same rules are checked
// whichever way a column was defined. Codice is required with 5 characters; Testo is optional with
// 10 and, coming from createField, refuses empty text.
TEST_P(ColumnRules, AreEnforcedForSqlWithTheEngineNumbers) {
    FreshDatabase f(QString::fromUtf8(kAnagrafica));
    auto td = f.db().createTableDef(QStringLiteral("Rigida"));
    auto code = td->createField(QStringLiteral("Codice"), dao::dbText, 5);
    code->setRequired(true);
    td->fields().append(code);
    td->fields().append(td->createField(QStringLiteral("Testo"), dao::dbText, 10));
    f.db().tableDefs().append(td);
    // errorOf gives 0 when nothing is raised, which lets the accepted row share this check with
    // the refused ones.
    EXPECT_EQ(errorOf([&] { f.db().execute(QString::fromUtf8(GetParam().sql), dao::dbFailOnError); }), GetParam().number)
        << GetParam().label;
}

// The lengths sit right at the limits. 'ABCDEF' is 6 characters for a field of 5, and the
// CodiceFiscale value is 17 digits for a CHAR(16). In the last case 'ABCDE' and 'dieci car.' fill
// their 5 and 10 characters exactly and must pass.
INSTANTIATE_TEST_SUITE_P(
    Rules, ColumnRules,
    ::testing::Values(RuleCase{"text too long", "INSERT INTO Rigida VALUES ('ABCDEF', 'x')", 3163},
                      RuleCase{"fixed text too long", "UPDATE ANAGRAFICA_IMPRESE SET CodiceFiscale = '01234567890123456'", 3163},
                      RuleCase{"Null in required", "INSERT INTO Rigida (Testo) VALUES ('x')", 3314},
                      RuleCase{"Null in required made by SQL", "INSERT INTO ANAGRAFICA_IMPRESE (Note) VALUES ('x')", 3314},
                      RuleCase{"empty text not allowed", "INSERT INTO Rigida VALUES ('A', '')", 3315},
                      RuleCase{"duplicate key", "INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, Denominazione) VALUES (1, 'X')", 3022},
                      RuleCase{"fits", "INSERT INTO Rigida VALUES ('ABCDE', 'dieci car.')", 0}));

// Without dbFailOnError the errors fall into two groups: a value too long for its column still
// raises 3163 and changes nothing, while rows refused for a duplicate key or a missing required
// value are dropped silently.
TEST_F(Schema, WithoutFailOnErrorRefusedRowsAreSkippedButATextTooLongFailsTheStatement) {
    const QString tooLong = QStringLiteral("01234567890123456");
    EXPECT_EQ(errorOf([&] {
                  db().execute(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (Denominazione, CodiceFiscale) VALUES ('X', ?)"),
                               {Variant(tooLong)});
              }),
              3163);
    EXPECT_EQ(errorOf([&] { db().execute(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET CodiceFiscale = ?"), {Variant(tooLong)}); }),
              3163);
    // The failed UPDATE had no WHERE clause, so finding ALFA SRL's old code shows that no row was
    // changed.
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Count(*) FROM ANAGRAFICA_IMPRESE WHERE CodiceFiscale = '01234567890'")).toLong(), 1);
    // A duplicate key and a Null in a required field: those rows are skipped.
    db().execute(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, Denominazione) VALUES (1, 'DOPPIA')"));
    db().execute(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET Denominazione = NULL WHERE IDImpresa = 2"));
    // With the refused row skipped, the count of changed rows is the sign left to the caller that
    // nothing was written.
    EXPECT_EQ(db().recordsAffected(), 0);
    EXPECT_EQ(column(db(), QStringLiteral("SELECT Denominazione FROM ANAGRAFICA_IMPRESE ORDER BY IDImpresa")),
              (QStringList{"ALFA SRL", "BETA SPA", "GAMMA SNC"}));
}

// Follows one refused row through the recordset: update() raises the error, the edit stays open,
// and cancelUpdate() discards it. The property is then relaxed and the same value goes in through
// SQL.
TEST_F(Schema, ZeroLengthAndRequiredErrorsNameTheField) {
    auto td = db().createTableDef(QStringLiteral("Rigida"));
    td->fields().append(td->createField(QStringLiteral("Testo"), dao::dbText, 10));
    db().tableDefs().append(td);
    auto rs = db().openRecordset(QStringLiteral("Rigida"));
    rs->addNew();
    rs->setValue("Testo", Variant(""));
    try {
        rs->update();
        FAIL() << "accepted an empty text";
    } catch (const vb::Errore& e) {
        EXPECT_EQ(e.number(), 3315);
        // The message names table and field together, so a caller can tell the user which input to
        // correct.
        EXPECT_TRUE(e.description().contains(QStringLiteral("'Rigida.Testo'"))) << e.what();
    }
    EXPECT_EQ(rs->editMode(), dao::dbEditAdd);  // still pending, to be put right
    rs->cancelUpdate();
    db().tableDefs()["Rigida"]->fields("Testo").setAllowZeroLength(true);
    db().execute(QStringLiteral("INSERT INTO Rigida VALUES ('')"), dao::dbFailOnError);
    // A count of 1 is the row just inserted by SQL; the cancelled one left nothing behind.
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Count(*) FROM Rigida WHERE Testo = ''")).toLong(), 1);
}

struct DdlError {
    const char* sql;
    long number;
};

void PrintTo(const DdlError& e, std::ostream* os) { *os << e.sql; }

class DdlErrors : public ::testing::TestWithParam<DdlError> {};

// No dbFailOnError is passed here: a schema statement that cannot be carried out raises its error
// regardless.
TEST_P(DdlErrors, RaiseTheEngineNumbers) {
    FreshDatabase f(QString::fromUtf8(kAnagrafica));
    EXPECT_EQ(errorOf([&] { f.db().execute(QString::fromUtf8(GetParam().sql)); }), GetParam().number) << GetParam().sql;
}

// Similar mistakes get different numbers, and callers may test for them. An unknown table is 3078
// in ALTER TABLE but 3376 in DROP TABLE, and a name already taken is 3010 for a table but 3012 for
// an index. Columns a and A clash because names ignore case, and CodiceFiscale cannot be dropped
// while ixCF covers it.
INSTANTIATE_TEST_SUITE_P(
    Statements, DdlErrors,
    ::testing::Values(DdlError{"CREATE TABLE [ANAGRAFICA_IMPRESE] (ID LONG CONSTRAINT primaryKey PRIMARY KEY);", 3010},
                      DdlError{"CREATE TABLE T (a TEXT(5), A LONG)", 3191},
                      DdlError{"CREATE TABLE T (a GUIDO)", 3292},
                      DdlError{"CREATE TABLE T a TEXT", 3290},
                      DdlError{"ALTER TABLE ANAGRAFICA_IMPRESE ADD COLUMN Note TEXT(5) NULL", 3380},
                      DdlError{"ALTER TABLE ANAGRAFICA_IMPRESE DROP COLUMN Colore", 3381},
                      DdlError{"ALTER TABLE ANAGRAFICA_IMPRESE DROP COLUMN CodiceFiscale", 3280},
                      DdlError{"ALTER TABLE Mancante ADD COLUMN x LONG", 3078},
                      DdlError{"ALTER TABLE ANAGRAFICA_IMPRESE RENAME x", 3293},
                      DdlError{"DROP TABLE [Mancante];", 3376},
                      DdlError{"DROP INDEX ixMancante ON ANAGRAFICA_IMPRESE", 3371},
                      DdlError{"CREATE INDEX ixCF ON ANAGRAFICA_IMPRESE (Note)", 3012}));

TEST_F(Schema, AlterTableAddsAndDropsColumnsKeepingRows) {
    // NOT NULL is accepted on a table that already has rows and no default to fill them with; the
    // rule binds later writes.
    f.run(QStringLiteral("ALTER TABLE ANAGRAFICA_IMPRESE ADD COLUMN Pec TEXT(50) NOT NULL"));
    auto td = db().tableDefs()["ANAGRAFICA_IMPRESE"];
    EXPECT_EQ(td->fields("Pec").type(), dao::dbText);
    EXPECT_TRUE(td->fields("Pec").required());
    // Rows that were there keep Null; new rows must give a value.
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Count(*) FROM ANAGRAFICA_IMPRESE WHERE Pec IS NULL")).toLong(), 3);
    EXPECT_EQ(errorOf([&] {
                  db().execute(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (Denominazione) VALUES ('X')"), dao::dbFailOnError);
              }),
              3314);
    // The word COLUMN may be left out after ADD, and one script may hold several statements.
    f.run(QStringLiteral("ALTER TABLE ANAGRAFICA_IMPRESE ADD Dal DATE; ALTER TABLE ANAGRAFICA_IMPRESE DROP COLUMN Note"));
    // The local engine checks a rule only where a write changes its column;
    // the server checks every rule of a row it writes (Pec is still Null).
    if (!support::serverMode()) {
        db().execute(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET Dal = '05/05/2005' WHERE IDImpresa = 2"));
        EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Dal FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = 2")), Variant::date(2005, 5, 5));
    }
    // Dropping Note closes the gap, and added columns go to the end in the order they were added.
    EXPECT_EQ(fieldNames(*db().tableDefs()["ANAGRAFICA_IMPRESE"]),
              (QStringList{"IDImpresa", "Denominazione", "CodiceFiscale", "Attiva", "Iscrizione", "Pec", "Dal"}));
    EXPECT_EQ(column(db(), QStringLiteral("SELECT Denominazione FROM ANAGRAFICA_IMPRESE ORDER BY IDImpresa")),
              (QStringList{"ALFA SRL", "BETA SPA", "GAMMA SNC"}));
}

// Renames a column, drops one and makes one required, then checks that rows, keys, indexes and the
// counter came through. The 500 extra rows take IDs 4 to 503, and removing one leaves 3 + 500 - 1
// = 502.
TEST_F(Schema, RebuildsKeepEveryRowKeyIndexAndTheCounter) {
    for (int i = 0; i < 500; ++i)
        db().execute(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (Denominazione, CodiceFiscale) VALUES (?, ?)"),
                     {Variant(QStringLiteral("IMPRESA %1").arg(i)), Variant(QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')))});
    // Deleting the highest ID makes the counter's memory differ from the data: the largest key
    // left is 502, but 503 has been used.
    db().execute(QStringLiteral("DELETE FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = 503"));
    // No ORDER BY, so the later comparison covers the order in which rows come back as well as
    // their keys.
    const QStringList before = column(db(), QStringLiteral("SELECT IDImpresa FROM ANAGRAFICA_IMPRESE"));
    auto td = db().tableDefs()["ANAGRAFICA_IMPRESE"];
    dao::Field& name = td->fields("Denominazione");
    name.setName(QStringLiteral("RagioneSociale"));
    // The Field reference obtained before the rename stays usable and reports the new name.
    EXPECT_EQ(name.name(), QStringLiteral("RagioneSociale"));
    td->fields().del(QStringLiteral("Note"));
    // Most rows have no Iscrizione. Making it required keeps them as they are, as with a NOT NULL
    // column added by SQL.
    td->fields("Iscrizione").setRequired(true);
    EXPECT_EQ(fieldNames(*td), (QStringList{"IDImpresa", "RagioneSociale", "CodiceFiscale", "Attiva", "Iscrizione"}));
    EXPECT_TRUE(td->fields("Iscrizione").required());
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Count(*) FROM ANAGRAFICA_IMPRESE")).toLong(), 502);
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT RagioneSociale FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = 1")), Variant("ALFA SRL"));
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Iscrizione FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = 1")), Variant::date(2020, 1, 2));
    EXPECT_EQ(column(db(), QStringLiteral("SELECT IDImpresa FROM ANAGRAFICA_IMPRESE")), before);
    auto again = db().tableDefs()["ANAGRAFICA_IMPRESE"];
    EXPECT_EQ(again->indexes().count(), 2);
    EXPECT_TRUE(again->indexes()["primaryKey"].primary());
    EXPECT_EQ(again->indexes()["ixCF"].fields()[0].name(), QStringLiteral("CodiceFiscale"));
    // Iscrizione is filled in because it is now required; otherwise the insert could fail with
    // 3314 and say nothing about the key.
    EXPECT_EQ(errorOf([&] {
                  db().execute(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, RagioneSociale, Iscrizione) VALUES (1, 'X', '01/01/2001')"),
                               dao::dbFailOnError);
              }),
              3022);
    db().execute(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (RagioneSociale, Iscrizione) VALUES ('NUOVA', '01/01/2001')"));
    // A counter restarted from the largest key would give 503 again; 504 shows that the used value
    // was remembered across the rebuilds.
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Max(IDImpresa) FROM ANAGRAFICA_IMPRESE")).toLong(), 504);
    // The index still protects its column after the rebuilds, through the same TableDef object
    // that made the changes.
    EXPECT_EQ(errorOf([&] { td->fields().del(QStringLiteral("CodiceFiscale")); }), 3280);
}

TEST(FieldObjects, EveryTypeCodeReadsBackWithItsSize) {
    struct Case {
        int type;
        long size;  // given to createField
        long readBack;
    };
    // Fixed-width types are given size 0 and read back their own width, such as 4 for dbLong. A
    // dbText with 0 becomes 255, an explicit text size is kept, and memo and binary fields stay at
    // 0.
    const Case cases[] = {{dao::dbBoolean, 0, 1}, {dao::dbByte, 0, 1},  {dao::dbInteger, 0, 2},  {dao::dbLong, 0, 4},
                          {dao::dbCurrency, 0, 8}, {dao::dbSingle, 0, 4}, {dao::dbDouble, 0, 8},  {dao::dbDate, 0, 8},
                          {dao::dbText, 0, 255},  {dao::dbText, 30, 30}, {dao::dbLongBinary, 0, 0}, {dao::dbMemo, 0, 0},
                          {dao::dbChar, 16, 16}};
    FreshDatabase f;
    auto td = f.db().createTableDef(QStringLiteral("Tipi"));
    // Fields are appended in case order, so position i in the reopened table can be matched with
    // cases[i].
    for (size_t i = 0; i < std::size(cases); ++i)
        td->fields().append(td->createField(QStringLiteral("c%1").arg(i), cases[i].type, cases[i].size));
    f.db().tableDefs().append(td);
    auto again = f.reopen().tableDefs()["Tipi"];
    ASSERT_EQ(again->fields().count(), static_cast<int>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        dao::Field& field = again->fields(static_cast<int>(i));
        EXPECT_EQ(field.type(), cases[i].type) << field.name().toStdString();
        EXPECT_EQ(field.size(), cases[i].readBack) << field.name().toStdString();
    }
}

TEST_F(Schema, TablesAreCreatedRenamedAndDroppedThroughTheObjects) {
    auto td = db().createTableDef(QStringLiteral("versioniSMART"));
    td->fields().append(td->createField(QStringLiteral("IDversioniSMART"), dao::dbLong));
    td->fields().append(td->createField(QStringLiteral("descrizione"), dao::dbChar, 50));
    // The clash is found while the definition is still in memory, before the table exists in the
    // database, and case does not matter.
    EXPECT_EQ(errorOf([&] { td->fields().append(td->createField(QStringLiteral("DESCRIZIONE"), dao::dbText)); }), 3191);
    db().tableDefs().append(td);
    EXPECT_EQ(td->fields("descrizione").type(), dao::dbChar);
    EXPECT_EQ(td->fields("descrizione").size(), 50);
    EXPECT_FALSE(td->fields("descrizione").allowZeroLength());
    // Appending the same definition twice gives 3012, not the 3010 that CREATE TABLE raises for a
    // name already in use.
    EXPECT_EQ(errorOf([&] { db().tableDefs().append(td); }), 3012);
    auto empty = db().createTableDef(QStringLiteral("Vuota"));
    // A table needs at least one field before it can be appended.
    EXPECT_EQ(errorOf([&] { db().tableDefs().append(empty); }), 3264);
    db().execute(QStringLiteral("INSERT INTO versioniSMART VALUES (1, 'prima')"));
    auto local = db().tableDefs()["versioniSMART"];
    // Setting the name of an existing table renames it in the database at once. The row moves with
    // it, and the old name stops resolving.
    local->setName(QStringLiteral("VERSIONISMART_BCK"));
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT descrizione FROM VERSIONISMART_BCK")), Variant("prima"));
    EXPECT_EQ(errorOf([&] { db().openRecordset(QStringLiteral("SELECT * FROM versioniSMART")); }), 3078);
    EXPECT_EQ(errorOf([&] { local->setName(QStringLiteral("anagrafica_imprese")); }), 3010);
    db().tableDefs().del(QStringLiteral("versionismart_bck"));
    EXPECT_EQ(errorOf([&] { db().tableDefs()["VERSIONISMART_BCK"]; }), 3265);
}

// Two databases: the archive holds the company table, and main holds one PRATICHE row pointing at
// company 2. Being declared second, main is destroyed first, while the archive it may link to
// still exists.
class Links : public ::testing::Test {
protected:
    FreshDatabase archive{QString::fromUtf8(kAnagrafica)};
    FreshDatabase main{QStringLiteral("CREATE TABLE PRATICHE (IDPratica LONG, IDImpresa LONG);"
                                      "INSERT INTO PRATICHE VALUES (10, 2)")};
    void SetUp() override {
        // A skip in SetUp keeps the test body from running at all.
        if (support::serverMode()) GTEST_SKIP() << "a server database links no files (the copy to the server copies them in)";
    }
    // Makes a link by appending a definition without fields; the columns come from the table in
    // the archive. The connect string and source name must be set before append, which is where an
    // unreachable target raises its error.
    void link(const QString& name, const QString& file) {
        auto td = main.db().createTableDef(name);
        td->setConnect(QStringLiteral(";DATABASE=") + file);
        td->setSourceTableName(name);
        main.db().tableDefs().append(td);
    }
};

TEST_F(Links, AttachedTableIsUsedByItsPlainNameAndSurvivesAReopen) {
    archive.close();
    link(QStringLiteral("ANAGRAFICA_IMPRESE"), archive.path());
    dao::Database& db = main.db();
    // PRATICHE row 10 has IDImpresa 2, which is BETA SPA in the archive, so a single query joins a
    // local table with an attached one.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT a.Denominazione FROM PRATICHE p INNER JOIN ANAGRAFICA_IMPRESE a ON "
                                        "p.IDImpresa = a.IDImpresa")),
              Variant("BETA SPA"));
    auto rs = db.openRecordset(QStringLiteral("ANAGRAFICA_IMPRESE"));
    // An attached table opens as a dynaset by default, while a local one opens as a table. Asking
    // for dbOpenTable on a link raises 3219.
    EXPECT_EQ(rs->type(), dao::dbOpenDynaset);
    rs->addNew();
    rs->setValue("Denominazione", Variant("DELTA SRL"));
    rs->update();
    db.execute(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET Note = 'via link' WHERE IDImpresa = 1"));

    dao::Database& again = main.reopen();
    auto td = again.tableDefs()["ANAGRAFICA_IMPRESE"];
    // The flag is tested on its own, so other attribute bits would not matter.
    EXPECT_EQ(td->attributes() & dao::dbAttachedTable, dao::dbAttachedTable);
    EXPECT_EQ(td->connect(), QStringLiteral(";DATABASE=") + archive.path());
    EXPECT_EQ(td->sourceTableName(), QStringLiteral("ANAGRAFICA_IMPRESE"));
    EXPECT_EQ(td->fields("Denominazione").size(), 60);
    EXPECT_EQ(scalar(again, QStringLiteral("SELECT Count(*) FROM ANAGRAFICA_IMPRESE")).toLong(), 4);
    EXPECT_EQ(errorOf([&] { again.openRecordset(QStringLiteral("ANAGRAFICA_IMPRESE"), dao::dbOpenTable); }), 3219);
    // Rows can be changed through a link, but the table's structure cannot.
    EXPECT_EQ(errorOf([&] { again.execute(QStringLiteral("ALTER TABLE ANAGRAFICA_IMPRESE ADD COLUMN x LONG")); }), 3611);

    // Dropping the link leaves the archive's data alone.
    again.execute(QStringLiteral("DROP table ANAGRAFICA_IMPRESE"));
    EXPECT_EQ(errorOf([&] { again.tableDefs()["ANAGRAFICA_IMPRESE"]; }), 3265);
    main.close();
    // Reads the archive directly, with main closed: both the edit and the added row were written
    // to the archive's own file.
    EXPECT_EQ(scalar(archive.db(), QStringLiteral("SELECT Note FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = 1")), Variant("via link"));
    EXPECT_EQ(scalar(archive.db(), QStringLiteral("SELECT Count(*) FROM ANAGRAFICA_IMPRESE")).toLong(), 4);
}

TEST_F(Links, MadeOrDroppedThroughAnotherConnectionAreSeenWithoutReopening) {
    dao::Database& db = main.db();
    EXPECT_EQ(db.tableDefs().count(), 2);  // PRATICHE and the layer's own table
    // A separate workspace gives the second connection its own transactions, independent of those
    // on the first.
    auto other = dao::dbEngine().createWorkspace(QStringLiteral("myWorkspace"), QStringLiteral("admin"), QString());
    auto second = other->openDatabase(main.path(), false, false, main.connect());
    auto td = second->createTableDef(QStringLiteral("ANAGRAFICA_IMPRESE"), 0, QStringLiteral("ANAGRAFICA_IMPRESE"),
                                     QStringLiteral(";DATABASE=") + archive.path());
    second->tableDefs().append(td);
    // The first connection was already open when the link was made, yet its next lookup finds it.
    EXPECT_EQ(db.tableDefs()["anagrafica_imprese"]->connect(), QStringLiteral(";DATABASE=") + archive.path());
    EXPECT_EQ(db.openRecordset(QStringLiteral("ANAGRAFICA_IMPRESE"))->type(), dao::dbOpenDynaset);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Count(*) FROM ANAGRAFICA_IMPRESE")).toLong(), 3);

    // As the archive merge does: inside the second workspace's transaction the
    // link goes and a local table of that name takes its place.
    other->beginTrans();
    second->execute(QStringLiteral("DROP TABLE ANAGRAFICA_IMPRESE"));
    second->execute(QStringLiteral("CREATE TABLE ANAGRAFICA_IMPRESE (IDImpresa LONG, Denominazione TEXT(60))"));
    second->execute(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE VALUES (1, 'LOCALE')"));
    other->commitTrans();
    other->close();
    // The definition is fetched again after the commit; the same name now means a local table with
    // no connect string.
    auto local = db.tableDefs()["ANAGRAFICA_IMPRESE"];
    EXPECT_EQ(local->connect(), QString());
    EXPECT_EQ(local->attributes() & dao::dbAttachedTable, 0);
    EXPECT_EQ(db.openRecordset(QStringLiteral("ANAGRAFICA_IMPRESE"))->type(), dao::dbOpenTable);
    // The same kind of statement is refused with 3611 on a link; its success here shows that the
    // table is treated as local.
    db.execute(QStringLiteral("ALTER TABLE ANAGRAFICA_IMPRESE ADD COLUMN Note TEXT(10)"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Denominazione FROM ANAGRAFICA_IMPRESE")), Variant("LOCALE"));
    main.close();
    // Dropping the link and filling a table of the same name did not touch the archive's three
    // rows.
    EXPECT_EQ(scalar(archive.db(), QStringLiteral("SELECT Count(*) FROM ANAGRAFICA_IMPRESE")).toLong(), 3);
}

// Between two queries of the first connection a second one repoints the
// link to another archive and changes a local row; the first one's next
// query and its requery of a recordset open before, outside a transaction
// and in one begun after the change, see the link and the row as they are.
class LinksChangedElsewhere : public Links, public ::testing::WithParamInterface<bool> {};

TEST_P(LinksChangedElsewhere, AreSeenByTheNextQuery) {
    const bool inTransaction = GetParam();
    FreshDatabase other{QString::fromUtf8(kAnagrafica)};
    // This archive keeps just ALFA SRL, so a count of 3 or 1 tells which of the two archives is
    // attached.
    other.run(QStringLiteral("DELETE FROM ANAGRAFICA_IMPRESE WHERE IDImpresa > 1"));
    other.close();
    link(QStringLiteral("ANAGRAFICA_IMPRESE"), archive.path());
    dao::Database& db = main.db();
    const QString joined = QStringLiteral("SELECT a.Denominazione FROM PRATICHE p INNER JOIN ANAGRAFICA_IMPRESE a ON "
                                          "p.IDImpresa = a.IDImpresa");
    const QString count = QStringLiteral("SELECT Count(*) FROM ANAGRAFICA_IMPRESE");
    // Both queries run once before the change, and the same texts are run again afterwards, so an
    // answer or plan kept from this first run would show.
    EXPECT_EQ(scalar(db, count).toLong(), 3);
    EXPECT_EQ(scalar(db, joined), Variant("BETA SPA"));
    auto local = db.openRecordset(QStringLiteral("SELECT IDImpresa FROM PRATICHE"), dao::dbOpenSnapshot);
    EXPECT_EQ(local->fields(0).value().toLong(), 2);

    auto ws = dao::dbEngine().createWorkspace(QStringLiteral("altroSpazio"), QStringLiteral("admin"), QString());
    auto second = ws->openDatabase(main.path(), false, false, main.connect());
    second->execute(QStringLiteral("DROP TABLE ANAGRAFICA_IMPRESE"));
    second->tableDefs().append(second->createTableDef(QStringLiteral("ANAGRAFICA_IMPRESE"), 0, QStringLiteral("ANAGRAFICA_IMPRESE"),
                                                      QStringLiteral(";DATABASE=") + other.path()));
    second->execute(QStringLiteral("UPDATE PRATICHE SET IDImpresa = 1"));
    ws->close();

    auto main0 = dao::dbEngine().workspace(0);
    // Begun after the other connection has finished, so the transaction must start from the
    // changed state.
    if (inTransaction) main0->beginTrans();
    // A snapshot keeps the rows it read, so requery() is needed before the new value can appear.
    local->requery();
    EXPECT_EQ(local->fields(0).value().toLong(), 1);
    // Company 1 is ALFA SRL in both archives, so this answer reflects the changed PRATICHE row;
    // the final count is what identifies the archive.
    EXPECT_EQ(scalar(db, joined), Variant("ALFA SRL"));
    EXPECT_EQ(db.tableDefs()[QStringLiteral("ANAGRAFICA_IMPRESE")]->connect(), QStringLiteral(";DATABASE=") + other.path());
    if (inTransaction) {
        // No file can be attached inside a transaction: the new archive's rows are not asked for there.
        main0->commitTrans();
        return;
    }
    EXPECT_EQ(scalar(db, count).toLong(), 1);
}

INSTANTIATE_TEST_SUITE_P(OutsideAndInsideATransaction, LinksChangedElsewhere, ::testing::Bool());

// Each refusal has its own number: file absent 3024, table absent from the archive 3011, local
// name taken 3010, file under another key 3031, transaction open 3219.
TEST_F(Links, RefuseWhatTheyCannotReach) {
    EXPECT_EQ(errorOf([&] { link(QStringLiteral("ANAGRAFICA_IMPRESE"), main.file(QStringLiteral("mancante.daf"))); }), 3024);
    EXPECT_EQ(errorOf([&] { link(QStringLiteral("TABELLA_PRV"), archive.path()); }), 3011);
    EXPECT_EQ(errorOf([&] { link(QStringLiteral("PRATICHE"), archive.path()); }), 3010);
    FreshDatabase otherKey(QString::fromUtf8(kAnagrafica), QStringLiteral("altra-chiave"));
    EXPECT_EQ(errorOf([&] { link(QStringLiteral("ANAGRAFICA_IMPRESE"), otherKey.path()); }), 3031);
    dao::dbEngine().workspace(0)->beginTrans();
    EXPECT_EQ(errorOf([&] { link(QStringLiteral("ANAGRAFICA_IMPRESE"), archive.path()); }), 3219);
    dao::dbEngine().workspace(0)->rollback();
    // The same link succeeds once the transaction is over. It also shows that the earlier failures
    // under this name left no entry behind, since a taken name would raise 3010.
    EXPECT_NO_THROW(link(QStringLiteral("ANAGRAFICA_IMPRESE"), archive.path()));
}

TEST_F(Links, AMissingArchiveAnswers3024WhenTheLinkIsUsed) {
    link(QStringLiteral("ANAGRAFICA_IMPRESE"), archive.path());
    // Both databases are closed before the rename, because some platforms refuse to move a file
    // that is still open.
    main.close();
    const QString moved = archive.file(QStringLiteral("spostato.daf"));
    archive.close();
    ASSERT_TRUE(QFile::rename(archive.path(), moved));
    // The database opens although its archive is gone. The error waits until the link is used, so
    // local tables still answer and the stored path can still be read, for instance to repoint the
    // link.
    dao::Database& db = main.db();
    EXPECT_EQ(errorOf([&] { db.openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE")); }), 3024);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Count(*) FROM PRATICHE")).toLong(), 1);
    EXPECT_EQ(db.tableDefs()["ANAGRAFICA_IMPRESE"]->connect(), QStringLiteral(";DATABASE=") + archive.path());
}

}  // namespace
