// The schema steps of the upgrade: every kind of column and table change,
// run twice without harm, and the refresh of the tables the upgrade ships.

#include "core/data/commonDB.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/ModificheStruttura.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "tests/support/UiTest.h"

#include <QFile>

#include <optional>

namespace {

// Runs the structural changes and the table refresh of the upgrade against a small database and
// reads the resulting structure back through DAO. SetUp creates the table PROVA with one row and
// opens the database, which puts it in globali().dbZelvo, where the helpers and the tested code
// find it. The first tests apply single changes through passo; the later ones fill an upgrade
// database with creaAggiornamento and run ModificaStrutturaTabelle or AggiornaTabelle over it.
// Many steps are run twice, because a repeated upgrade has to end in the same state without an
// error.
class Struttura : public uitest::UiTest {
protected:
    // The path is set before the database is opened. The ASSERT matters: db() dereferences the
    // connection, and after a fatal failure in SetUp gtest does not run the test body.
    void SetUp() override {
        UiTest::SetUp();
        p.creaDatabase("CREATE TABLE PROVA (ID LONG CONSTRAINT primaryKey PRIMARY KEY, nome TEXT(20));"
                       "INSERT INTO PROVA (ID, nome) VALUES (1, 'uno');");
        globali().percorsoDB = ConnessioneBaseDati::percorsoStandard();
        ASSERT_TRUE(ConnessioneBaseDati::ApriBaseDati(false));
    }
    // The reverse of SetUp: the database is closed while the UI services of the base class are
    // still in place.
    void TearDown() override {
        ConnessioneBaseDati::ChiudiBaseDati(false);
        UiTest::TearDown();
    }
    dao::Database& db() { return *globali().dbZelvo; }
    // The operations used here are AC and DC to add and drop a column, MC to resize one, AT and DT
    // to create and drop a table. A false result means the step was refused; errors of the engine
    // are raised instead, and prova::errore catches those as numbers.
    bool passo(const QString& tabella, const QString& campo, const QString& tipo, int dimensione, bool nulli, const QString& op) {
        return ModificheStruttura::EseguiModificaColonna(db(), tabella, campo, tipo, dimensione, nulli, op);
    }
    // A copy of the column's properties, so that a test can compare them without holding on to the
    // DAO objects.
    struct Campo {
        int type;
        long size;
        bool required;
        bool allowZeroLength;
    };
    // An empty result means that the table has no such column. The table itself is expected to
    // exist.
    std::optional<Campo> campo(const QString& tabella, const QString& nome) {
        dao::TableDefPtr t = db().tableDefs()[tabella];
        const int i = t->fields().indexOf(nome);
        if (i < 0) return std::nullopt;
        dao::Field& f = t->fields()[i];
        return Campo{f.type(), f.size(), f.required(), f.allowZeroLength()};
    }
    // Walks the list instead of asking for the name, so an absent table is a plain false. Case is
    // ignored, as in the engine's own table names.
    bool haTabella(const QString& nome) {
        for (int i = 0; i < db().tableDefs().count(); ++i)
            if (db().tableDefs()[i]->name().compare(nome, Qt::CaseInsensitive) == 0) return true;
        return false;
    }
    prova::ProgrammaDiProva p;
};

// A type word of the upgrade table with size and nullability, and the DAO type and size the new
// column must have.
struct Colonna {
    const char* tipo;
    int dimensione;
    bool nulli;
    int tipoDao;
    long dimensioneDao;  // -1: not checked
};

class Colonne : public Struttura, public ::testing::WithParamInterface<Colonna> {};

TEST_P(Colonne, AnAddedColumnTakesItsTypeAndASecondRunIsHarmless) {
    const Colonna& c = GetParam();
    for (int volta = 0; volta < 2; ++volta) {
        // Two checks in one: errore must give 0, so nothing was raised, and passo must return
        // true. The second round meets the column it has just added. The lower-case "ac" shows
        // that the operation's case does not matter.
        ASSERT_EQ(prova::errore([&] { EXPECT_TRUE(passo("PROVA", "nuova", c.tipo, c.dimensione, c.nulli, "ac")); }), 0) << "run " << volta;
    }
    const auto f = campo("PROVA", "nuova");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->type, c.tipoDao);
    if (c.dimensioneDao >= 0) {
        EXPECT_EQ(f->size, c.dimensioneDao);
    }
    // Nullable and required are opposites: testo is added with nulli false and must come out
    // required, the other types must not.
    EXPECT_EQ(f->required, !c.nulli);
    // Text columns must also accept empty strings, a separate setting in DAO that has no meaning
    // for numbers or dates.
    if (c.tipoDao == dao::dbText || c.tipoDao == dao::dbChar || c.tipoDao == dao::dbMemo) {
        EXPECT_TRUE(f->allowZeroLength);
    }
}

// "intero" and "long" both become dbLong. Sizes are compared for testo and carattere, the two
// types whose length is given.
INSTANTIATE_TEST_SUITE_P(Tipi, Colonne,
                         ::testing::Values(Colonna{"testo", 50, false, dao::dbText, 50}, Colonna{"carattere", 3, true, dao::dbChar, 3},
                                           Colonna{"intero", 0, true, dao::dbLong, -1}, Colonna{"data", 0, true, dao::dbDate, -1},
                                           Colonna{"boolean", 0, true, dao::dbBoolean, -1}, Colonna{"double", 0, true, dao::dbDouble, -1},
                                           Colonna{"currency", 0, true, dao::dbCurrency, -1}, Colonna{"long", 0, true, dao::dbLong, -1},
                                           Colonna{"memo", 0, true, dao::dbMemo, -1}));

TEST_F(Struttura, AnUnknownTypeWordReachesTheCaller) {
    // Unlike an unknown operation, which returns false, an unknown type word raises an error. The
    // check after it makes sure no column was left behind.
    EXPECT_NE(prova::errore([&] { passo("PROVA", "nuova", "immagine", 0, true, "AC"); }), 0);
    EXPECT_FALSE(campo("PROVA", "nuova"));
}

TEST_F(Struttura, ADroppedColumnMayBeDroppedAgain) {
    EXPECT_TRUE(passo("PROVA", "nome", "testo", 20, true, "DC"));
    EXPECT_FALSE(campo("PROVA", "nome"));
    // The column is already gone, and that counts as done.
    EXPECT_TRUE(passo("PROVA", "nome", "testo", 20, true, "DC"));
}

TEST_F(Struttura, AResizedColumnKeepsItsValues) {
    // From 20 to 40 characters; the row from SetUp must still hold "uno" afterwards.
    EXPECT_TRUE(passo("PROVA", "nome", "testo", 40, true, "MC"));
    EXPECT_EQ(campo("PROVA", "nome")->size, 40);
    EXPECT_EQ(p.valore("SELECT nome FROM PROVA WHERE ID = 1"), "uno");
    // Resizing applies to text. With "data" the step reports success but changes nothing, so the
    // size stays 40 and does not become 10.
    EXPECT_TRUE(passo("PROVA", "nome", "data", 10, true, "MC")) << "other types are left alone";
    EXPECT_EQ(campo("PROVA", "nome")->size, 40);
}

struct Tabella {
    const char* tipo;
    int tipoChiave;
};

class NuoveTabelle : public Struttura, public ::testing::WithParamInterface<Tabella> {};

TEST_P(NuoveTabelle, ANewTableHasItsKeyAndMayBeCreatedAndDroppedTwice) {
    // AT takes the column as the key of the new table. In the second round the table exists and is
    // left as it is.
    for (int volta = 0; volta < 2; ++volta) EXPECT_TRUE(passo("NUOVA", "codice", GetParam().tipo, 5, false, "AT"));
    ASSERT_TRUE(haTabella("NUOVA"));
    dao::TableDefPtr t = db().tableDefs()["NUOVA"];
    // Exactly one index, the primary key, so the second run has not added another.
    ASSERT_EQ(t->indexes().count(), 1);
    EXPECT_TRUE(t->indexes()[0].primary());
    EXPECT_EQ(t->fields()["codice"].type(), GetParam().tipoChiave);
    // Dropping needs the table's name alone; the other arguments are empty and are not looked at
    // as names.
    for (int volta = 0; volta < 2; ++volta) EXPECT_TRUE(passo("NUOVA", "", "", 0, false, "DT"));
    EXPECT_FALSE(haTabella("NUOVA"));
}

INSTANTIATE_TEST_SUITE_P(Chiavi, NuoveTabelle,
                         ::testing::Values(Tabella{"long", dao::dbLong}, Tabella{"TESTO", dao::dbText}, Tabella{"carattere", dao::dbChar},
                                           Tabella{"intero", dao::dbLong}, Tabella{"data", dao::dbDate}, Tabella{"double", dao::dbDouble}));

TEST_F(Struttura, AKeyTypeWithoutADdlNameLeavesTheStatementWithoutATypeWhichTheEngineRefuses) {
    // These three words are fine for an added column, as the Colonne cases show, but not for a
    // key. The error comes from the engine, and no table may remain.
    for (const char* tipo : {"boolean", "currency", "memo"}) {
        EXPECT_EQ(prova::errore([&] { passo("NUOVA", "codice", tipo, 0, false, "AT"); }), 3292) << tipo;
        EXPECT_FALSE(haTabella("NUOVA"));
    }
}

TEST_F(Struttura, AnUnknownOperationOrANameThatIsNoIdentifierFails) {
    // Here the names are good and the operation is unknown. In the next two the operation is good,
    // but a name holds a semicolon, blanks or a comma, which would change the statement it is put
    // into; the step returns false and PROVA is still there.
    EXPECT_FALSE(passo("PROVA", "nome", "testo", 20, true, "XX"));
    EXPECT_FALSE(passo("PROVA; DROP TABLE PROVA", "x", "testo", 20, true, "AC"));
    EXPECT_FALSE(passo("PROVA", "x TEXT, y", "testo", 20, true, "AC"));
    EXPECT_TRUE(haTabella("PROVA"));
}

TEST_F(Struttura, TheUpgradeTableOfChangesRunsTwiceAndReachesTheArchives) {
    // An archive holding a registry table, attached into the main database.
    prova::costruisciDatabase(p.percorso("db/dbAnagrafiche.daf"),
                              "CREATE TABLE ANAGRAFICA_EXTRA (ID LONG CONSTRAINT primaryKey PRIMARY KEY)", p.password());
    // The table lives in the archive file and is merely attached to the main database. The archive
    // is closed again before the upgrade changes it.
    dao::DatabasePtr archivio = p.apri("db/dbAnagrafiche.daf");
    ASSERT_TRUE(commonDB::CollegaTabelle(globali().dbZelvo, archivio, "ANAGRAFICA_EXTRA"));
    archivio->close();
    // The rows are not inserted in their order of execution. By Ordine_Esecuzione the column
    // vecchia is added in step 1 and dropped in step 3; the other way round it would still exist
    // at the end. The second run adds and drops it once more.
    p.creaAggiornamento(
        "INSERT INTO Tabella_AddDelColonna (Nome_Tab, Nome_Campo, Tipo, dimens, vuoto, operaz, Ordine_Esecuzione) VALUES "
        "('ANAGRAFICA_EXTRA', 'sito', 'TESTO', 80, True, 'AC', 1);"
        "INSERT INTO Tabella_AddDelColonna (Nome_Tab, Nome_Campo, Tipo, dimens, vuoto, operaz, Ordine_Esecuzione) VALUES "
        "('PROVA', 'nome', 'testo', 30, True, 'MC', 2);"
        "INSERT INTO Tabella_AddDelColonna (Nome_Tab, Nome_Campo, Tipo, dimens, vuoto, operaz, Ordine_Esecuzione) VALUES "
        "('PROVA', 'vecchia', 'intero', 0, True, 'AC', 1);"
        "INSERT INTO Tabella_AddDelColonna (Nome_Tab, Nome_Campo, Tipo, dimens, vuoto, operaz, Ordine_Esecuzione) VALUES "
        "('PROVA', 'vecchia', 'intero', 0, True, 'DC', 3);"
        "INSERT INTO Tabella_AddDelColonna (Nome_Tab, Nome_Campo, Tipo, dimens, vuoto, operaz, Ordine_Esecuzione) VALUES "
        "('TABELLA_X', 'CODICE', 'testo', 3, False, 'AT', 1);");
    for (int volta = 0; volta < 2; ++volta) EXPECT_TRUE(ModificheStruttura::ModificaStrutturaTabelle()) << "run " << volta;
    EXPECT_EQ(campo("PROVA", "nome")->size, 30);
    EXPECT_FALSE(campo("PROVA", "vecchia"));
    EXPECT_TRUE(haTabella("TABELLA_X"));
    // The archive is opened directly, not through the attached table, to show that the column sito
    // was made in the file that holds the table.
    dao::DatabasePtr a = p.apri("db/dbAnagrafiche.daf");
    EXPECT_EQ(a->tableDefs()["ANAGRAFICA_EXTRA"]->fields()["sito"].size(), 80) << "the archive's table got the column";
    a->close();
}

TEST_F(Struttura, AnUnknownOperationStopsTheWalk) {
    p.creaAggiornamento(
        "INSERT INTO Tabella_AddDelColonna (Nome_Tab, Nome_Campo, Tipo, dimens, vuoto, operaz, Ordine_Esecuzione) VALUES "
        "('PROVA', 'a', 'testo', 5, True, 'ZZ', 1);"
        "INSERT INTO Tabella_AddDelColonna (Nome_Tab, Nome_Campo, Tipo, dimens, vuoto, operaz, Ordine_Esecuzione) VALUES "
        "('PROVA', 'b', 'testo', 5, True, 'AC', 2);");
    // The unknown ZZ has order 1 and ends the walk, so the valid step 2 is not carried out and
    // column b does not exist.
    EXPECT_FALSE(ModificheStruttura::ModificaStrutturaTabelle());
    EXPECT_FALSE(campo("PROVA", "b"));
}

// ---- The refresh of the shipped tables ---------------------------------------

TEST_F(Struttura, AShippedTableReplacesTheRowsOfTheLocalOne) {
    p.creaAggiornamento("CREATE TABLE MsgErrore (IDMSG TEXT(10) CONSTRAINT primaryKey PRIMARY KEY, Corpo MEMO);"
                        "INSERT INTO MsgErrore (IDMSG, Corpo) VALUES ('9', 'nuovo messaggio');");
    QString trovata;
    // 695 is the lowest version accepted. The second run inserts the key '9' again, which the
    // primary key would reject if the old rows were not removed first.
    for (int volta = 0; volta < 2; ++volta) EXPECT_TRUE(ModificheStruttura::AggiornaTabelle("695", trovata));
    // The version found in the upgrade database comes back through the second argument, not the
    // one asked for.
    EXPECT_EQ(trovata, "696");
    EXPECT_EQ(p.valore("SELECT Count(*) FROM MsgErrore"), "1");
    EXPECT_EQ(p.valore("SELECT Corpo FROM MsgErrore WHERE IDMSG = '9'"), "nuovo messaggio");
}

TEST_F(Struttura, ATableListedForTheMainDatabaseIsCopiedWholeAndOthersUnknownAreLeftAlone) {
    // TABELLA_NUOVA does not exist locally but is listed in Drop_Table for the main database,
    // whose name is written there in another case; so it is created with its rows. SCONOSCIUTA is
    // neither local nor listed and is skipped.
    p.creaAggiornamento("CREATE TABLE TABELLA_NUOVA (CODICE TEXT(3) CONSTRAINT primaryKey PRIMARY KEY, DESCRIZIONE TEXT(40));"
                        "INSERT INTO TABELLA_NUOVA (CODICE, DESCRIZIONE) VALUES ('A', 'prima');"
                        "INSERT INTO TABELLA_NUOVA (CODICE, DESCRIZIONE) VALUES ('B', 'seconda');"
                        "INSERT INTO Drop_Table (TABELLA, Database) VALUES ('TABELLA_NUOVA', 'Zelvo.Mdb');"
                        "CREATE TABLE SCONOSCIUTA (a LONG);");
    QString trovata;
    for (int volta = 0; volta < 2; ++volta) EXPECT_TRUE(ModificheStruttura::AggiornaTabelle("695", trovata));
    // Still two rows after two runs: the copy replaces the table's content and does not add to it.
    EXPECT_EQ(p.valore("SELECT Count(*) FROM TABELLA_NUOVA"), "2");
    EXPECT_FALSE(haTabella("SCONOSCIUTA"));
    EXPECT_FALSE(haTabella("Drop_Table")) << "the upgrade's own tables are refreshed only where the database has them";
}

TEST_F(Struttura, AnAttachedTableIsRefreshedInItsArchive) {
    prova::costruisciDatabase(p.percorso("db/dbLKP.mdb"),
                              "CREATE TABLE TABELLA_ATTI (CODICE TEXT(3) CONSTRAINT primaryKey PRIMARY KEY, DESCRIZIONE TEXT(40));"
                              "INSERT INTO TABELLA_ATTI (CODICE, DESCRIZIONE) VALUES ('V', 'vecchia')",
                              p.password());
    dao::DatabasePtr archivio = p.apri("db/dbLKP.mdb");
    ASSERT_TRUE(commonDB::CollegaTabelle(globali().dbZelvo, archivio, "TABELLA_ATTI"));
    archivio->close();
    // The archive starts with one row "vecchia" and the upgrade ships two rows "nuova", so
    // counting "nuova" in the archive file itself gives 2 if the refresh went there.
    p.creaAggiornamento("CREATE TABLE TABELLA_ATTI (CODICE TEXT(3) CONSTRAINT primaryKey PRIMARY KEY, DESCRIZIONE TEXT(40));"
                        "INSERT INTO TABELLA_ATTI (CODICE, DESCRIZIONE) VALUES ('N1', 'nuova');"
                        "INSERT INTO TABELLA_ATTI (CODICE, DESCRIZIONE) VALUES ('N2', 'nuova');"
                        "INSERT INTO Drop_Table (TABELLA, Database) VALUES ('TABELLA_ATTI', 'dbLKP.mdb');");
    QString trovata;
    EXPECT_TRUE(ModificheStruttura::AggiornaTabelle("695", trovata));
    dao::DatabasePtr lkp = p.apri("db/dbLKP.mdb");
    auto rs = lkp->openRecordset("SELECT Count(*) AS n FROM TABELLA_ATTI WHERE DESCRIZIONE = 'nuova'", dao::dbOpenSnapshot);
    EXPECT_EQ(rs->value("n").toLong(), 2);
    rs->close();
    lkp->close();
    // The main database must still point to the archive: the attached table was not replaced by a
    // local copy.
    EXPECT_EQ(commonDB::LeggiPercorsoTabellaCollegata(globali().dbZelvo, "TABELLA_ATTI"), p.percorso("db/dbLKP.mdb"));
}

TEST_F(Struttura, AMissingUpgradeDatabaseIsExplained) {
    QFile::remove(p.percorso("dbAggiorna61.mdb"));
    // Gives the text of the box that must appear and its answer. The folder is shown in upper
    // case, so the expected path is converted in the same way.
    boxes->answer(ui::vbOK, "Per la versione software corrente è necessario procedere all'aggiornamento della base dati!\rPer far ciò è "
                            "necessario avere nella cartella:\r\r" + p.cartella().toUpper() + "\ril file:\rDBAGGIORNA61.MDB\r");
    QString trovata;
    EXPECT_FALSE(ModificheStruttura::AggiornaTabelle("695", trovata));
}

struct VersioneRichiesta {
    const char* trovata;
    const char* richiesta;
    bool accettata;
};

class VersioniRichieste : public Struttura, public ::testing::WithParamInterface<VersioneRichiesta> {};

TEST_P(VersioniRichieste, AnOlderUpgradeDatabaseIsRefusedComparingNumbers) {
    p.creaAggiornamento(QStringLiteral("UPDATE VERSIONE SET Versione = '%1'").arg(QString::fromLatin1(GetParam().trovata)));
    // A box is expected just for a refused version; an accepted one must pass without it.
    if (!GetParam().accettata) boxes->answer(ui::vbOK, QStringLiteral("Versione necessaria: %1 del file dbAggiorna61.mdb").arg(GetParam().richiesta));
    QString trovata;
    EXPECT_EQ(ModificheStruttura::AggiornaTabelle(QString::fromLatin1(GetParam().richiesta), trovata), GetParam().accettata);
    // The version found is handed back in both cases, also when the upgrade is refused.
    EXPECT_EQ(trovata, GetParam().trovata);
}

// The last case tells numbers from text: as text "98" sorts after "610" and would be accepted, as
// a number 98 is lower and is refused. Equal versions, 695 and 695, are enough.
INSTANTIATE_TEST_SUITE_P(Versioni, VersioniRichieste,
                         ::testing::Values(VersioneRichiesta{"695", "695", true}, VersioneRichiesta{"700", "695", true}, VersioneRichiesta{"600", "695", false},
                                           VersioneRichiesta{"98", "610", false}));

}  // namespace
