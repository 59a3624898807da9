// A database of the previous release, with its few hand-written places,
// upgraded by the upgrade database the build ships: it receives the new
// columns, tables and rows of the municipalities, provinces and states.

#include "core/common/commonCodiceFiscale.h"
#include "desktop/shell/AggiornamentoBaseDati.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "tests/support/UiTest.h"

#include <QFile>

namespace {

// Turns a copy of the shipped database into an old one: the six place tables are dropped and three
// come back without columns such as CODICEISTAT and CODICECATASTALE, so whatever the test later
// finds there came from the upgrade. X999 is an invented municipality whose disappearance shows
// that the old rows are replaced and not merged. The last statement puts the version back to 695,
// which makes the upgrade due.
const char* const kVecchiLuoghi =
    "DROP TABLE TABELLA_COM_CAP; DROP TABLE TABELLA_COM_CESSATI; DROP TABLE TABELLA_COM_ESTERI;"
    "DROP TABLE TABELLA_COM; DROP TABLE TABELLA_PRV; DROP TABLE TABELLA_STA;"
    "CREATE TABLE TABELLA_PRV (CODICE TEXT(2) NOT NULL PRIMARY KEY, DESCRIZIONE TEXT(60));"
    "CREATE TABLE TABELLA_COM (CODICE TEXT(4) NOT NULL PRIMARY KEY, DESCRIZIONE TEXT(60), CODICEPV TEXT(2), CAP TEXT(5));"
    "CREATE TABLE TABELLA_STA (CODICE TEXT(3) NOT NULL PRIMARY KEY, DESCRIZIONE TEXT(60));"
    "INSERT INTO TABELLA_PRV (CODICE, DESCRIZIONE) VALUES ('MB', 'MONZA');"
    "INSERT INTO TABELLA_COM (CODICE, DESCRIZIONE, CODICEPV, CAP) VALUES ('F704', 'MONZA', 'MB', '20900');"
    "INSERT INTO TABELLA_COM (CODICE, DESCRIZIONE, CODICEPV, CAP) VALUES ('X999', 'INVENTATO', 'MB', '20900');"
    "INSERT INTO TABELLA_STA (CODICE, DESCRIZIONE) VALUES ('I', 'ITALIA');"
    "UPDATE versione SET versione = '695', note = 'Versione 6.95' WHERE id = 2";

class Aggiornamento : public uitest::UiTest {
protected:
    // The shell's connection is closed before the base fixture is taken down and before p, a
    // member, is destroyed.
    void TearDown() override {
        ConnessioneBaseDati::ChiudiBaseDati(false);
        UiTest::TearDown();
    }
    // Reads the first row without testing for one, so the query must return a row; Count(*) does,
    // even on an empty table.
    static long numero(dao::Database& db, const QString& sql) {
        return db.openRecordset(sql, dao::dbOpenSnapshot)->fields(0).value().toLong();
    }
    prova::ProgrammaDiProva p;
};

TEST_F(Aggiornamento, AnOldDatabaseReceivesThePlacesOfThisRelease) {
    const QString dist = QStringLiteral(ZELVO_DIST_DIR);
    ASSERT_TRUE(QFile::copy(dist + "/db/zelvo.mdb", p.percorso("db/zelvo.mdb")));
    ASSERT_TRUE(QFile::copy(dist + "/dbAggiorna61.mdb", p.percorso("dbAggiorna61.mdb")));
    // The tables are made old before the shell opens the file, so the version check meets 695.
    p.esegui(kVecchiLuoghi);
    p.chiudi();

    globali().percorsoDB = ConnessioneBaseDati::percorsoStandard();
    ASSERT_TRUE(ConnessioneBaseDati::ApriBaseDati(false));
    EXPECT_TRUE(AggiornamentoBaseDati::ControllaVersioneDB());
    ASSERT_NE(globali().dbZelvo, nullptr);
    dao::Database& db = *globali().dbZelvo;

    EXPECT_EQ(p.valore("SELECT versione FROM versione ORDER BY id DESC"), "696");
    // The shipped database serves as the measure, opened read-only beside the upgraded one: row
    // counts are compared table by table, and new reference data needs no number changed here.
    dao::DatabasePtr nuovo = dao::openDatabase(dist + "/db/zelvo.mdb", false, true, QStringLiteral(";pwd=") + p.password());
    for (const char* tabella : {"TABELLA_PRV", "TABELLA_COM", "TABELLA_COM_CAP", "TABELLA_COM_CESSATI", "TABELLA_COM_ESTERI", "TABELLA_STA"}) {
        const QString conta = QStringLiteral("SELECT Count(*) FROM %1").arg(QLatin1String(tabella));
        EXPECT_EQ(numero(db, conta), numero(*nuovo, conta)) << tabella;
    }
    nuovo->close();
    EXPECT_EQ(p.valore("SELECT CODICEISTAT FROM TABELLA_COM WHERE CODICE = 'H501'"), "058091");
    EXPECT_EQ(p.valore("SELECT CODICECATASTALE FROM TABELLA_STA WHERE CODICE = 'D'"), "Z112");
    EXPECT_EQ(p.valore("SELECT Count(*) FROM TABELLA_COM WHERE CODICE = 'X999'"), "0") << "the old rows are gone";
    // Characters 12 to 15 of the tax code are the place of birth, here A645, which is listed among
    // the ceased municipalities; 0 means that the code is accepted.
    EXPECT_EQ(commonCodiceFiscale::CheckCodFiscPer("RSSMRA85T10A645A", "ROSSI", "MARIO", "10121985", "M"), 0)
        << "a person born in a ceased municipality";
}

}  // namespace
