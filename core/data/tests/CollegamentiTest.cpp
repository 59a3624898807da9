// Attaching the tables of an archive file and reading where links point.

#include "core/data/commonDB.h"
#include "core/data/tests/Prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using prova::DatiTest;

namespace {

// Exercises the attaching of archive tables to a working database and the lookups that tell where
// a table's data lies. SetUp gives both databases tables of the same names but with different
// contents, so a query for 'locale' or 'archivio' shows which file it reached. CollegaTabelle
// renames a local table with the suffix _BCK and puts a link in its place; the tests then look at
// the connect strings, the rows and the reported paths. The archive must be open when it is
// attached and is closed before the base fixture is torn down.
class Collegamenti : public DatiTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the SQL below and the folder of the archive file
        // both come from that fixture.
        DatiTest::SetUp();
        esegui(
            QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, Denominazione1) VALUES (1, 'locale');"
                           "CREATE TABLE Tabella_Prova (CODICE TEXT(3));"
                           "INSERT INTO Tabella_Prova VALUES ('LOC')"));
        archivio = creaArchivio(cartella.filePath(QStringLiteral("dbAnagrafiche.daf")));
    }
    void TearDown() override {
        if (archivio) archivio->close();
        DatiTest::TearDown();
    }

    static dao::DatabasePtr creaArchivio(const QString& percorso) {
        auto a = dao::createDatabase(percorso, prova::connessione());
        // dbFailOnError makes a failing statement raise here, instead of leaving an incomplete
        // archive that would upset a later check.
        for (const char* sql :
             {"CREATE TABLE ANAGRAFICA_IMPRESE (IDImpresa LONG, Denominazione1 TEXT(65))",
              "INSERT INTO ANAGRAFICA_IMPRESE VALUES (1, 'archivio')",
              "CREATE TABLE ANAGRAFICA_PERSONE_FISICHE (IDPersona LONG, cognome TEXT(25))",
              "INSERT INTO ANAGRAFICA_PERSONE_FISICHE VALUES (1, 'ROSSI')",
              "CREATE TABLE Tabella_Prova (CODICE TEXT(3))", "INSERT INTO Tabella_Prova VALUES ('ARC')"})
            a->execute(QLatin1String(sql), dao::dbFailOnError);
        return a;
    }

    // Empty for a local table and ";DATABASE=" followed by the file path for a linked one, so it
    // serves as the test for being attached.
    QString connessioneDi(const QString& tabella) { return db->tableDefs()[tabella]->connect(); }

    dao::DatabasePtr archivio;
};

TEST_F(Collegamenti, LocalTablesMoveAsideForLinks) {
    EXPECT_TRUE(commonDB::CollegaTabelle(db, archivio, QString()));
    const QString attesa = QStringLiteral(";DATABASE=") + archivio->name();
    for (const char* t : {"ANAGRAFICA_IMPRESE", "ANAGRAFICA_PERSONE_FISICHE", "Tabella_Prova"})
        EXPECT_EQ(connessioneDi(QLatin1String(t)), attesa) << t;
    EXPECT_EQ(valore(QStringLiteral("SELECT Denominazione1 FROM ANAGRAFICA_IMPRESE")).toString(),
              QLatin1String("archivio"));
    EXPECT_EQ(valore(QStringLiteral("SELECT Denominazione1 FROM ANAGRAFICA_IMPRESE_BCK")).toString(),
              QLatin1String("locale"));
    // The table was created as Tabella_Prova, but its backup is named wholly in capitals.
    EXPECT_EQ(db->tableDefs()[QStringLiteral("TABELLA_PROVA_BCK")]->name(), QLatin1String("TABELLA_PROVA_BCK"));
    EXPECT_EQ(connessioneDi(QStringLiteral("ANAGRAFICA_IMPRESE_BCK")), QString());
    EXPECT_EQ(commonDB::LeggiPercorsoArchivioAnagrafiche(db), archivio->name());

    // The same archive again changes nothing.
    EXPECT_TRUE(commonDB::CollegaTabelle(db, archivio, QString()));
    EXPECT_EQ(connessioneDi(QStringLiteral("ANAGRAFICA_IMPRESE")), attesa);
    // Had the second call moved the links aside as if they were local tables, the backup would no
    // longer hold the local row.
    EXPECT_EQ(valore(QStringLiteral("SELECT Denominazione1 FROM ANAGRAFICA_IMPRESE_BCK")).toString(),
              QLatin1String("locale"));
}

TEST_F(Collegamenti, MovedArchiveIsAttachedAgain) {
    ASSERT_TRUE(commonDB::CollegaTabelle(db, archivio, QString()));
    const QString vecchio = archivio->name();
    archivio->close();
    ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("nuova")));
    const QString nuovo = cartella.filePath(QStringLiteral("nuova/dbAnagrafiche.daf"));
    ASSERT_TRUE(QFile::copy(vecchio, nuovo));
    archivio = dao::openDatabase(nuovo, prova::connessione());
    // QFile::copy leaves the old archive where it was, so a link still pointing there would go on
    // working and read 'archivio'. The changed row tells the two files apart.
    archivio->execute(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET Denominazione1 = 'spostato'"));

    EXPECT_TRUE(commonDB::CollegaTabelle(db, archivio, QString()));
    EXPECT_EQ(commonDB::LeggiPercorsoArchivioAnagrafiche(db), archivio->name());
    EXPECT_EQ(commonDB::LeggiPercorsoTabellaCollegata(db, QStringLiteral("ANAGRAFICA_PERSONE_FISICHE")),
              archivio->name());
    EXPECT_EQ(valore(QStringLiteral("SELECT Denominazione1 FROM ANAGRAFICA_IMPRESE")).toString(),
              QLatin1String("spostato"));
    EXPECT_EQ(valore(QStringLiteral("SELECT Denominazione1 FROM ANAGRAFICA_IMPRESE_BCK")).toString(),
              QLatin1String("locale"));
}

TEST_F(Collegamenti, ExistingBackupKeepsTheLocalTable) {
    esegui(QStringLiteral("CREATE TABLE ANAGRAFICA_IMPRESE_BCK (IDImpresa LONG)"));
    boxes->answer(ui::vbOK);
    // The backup name is taken, so this table is skipped with a box and the others are still
    // linked. The result is true all the same, so it does not prove that every table was attached.
    EXPECT_TRUE(commonDB::CollegaTabelle(db, archivio, QString()));
    // vbOKOnly is 0, so a start value of 0 would hide a button argument that was never written.
    int pulsanti = -1;
    EXPECT_EQ(unicoBox(nullptr, &pulsanti), QStringLiteral("Tabella ANAGRAFICA_IMPRESE già esistente"));
    EXPECT_EQ(pulsanti, ui::vbOKOnly);
    EXPECT_EQ(connessioneDi(QStringLiteral("ANAGRAFICA_IMPRESE")), QString());
    EXPECT_EQ(valore(QStringLiteral("SELECT Denominazione1 FROM ANAGRAFICA_IMPRESE")).toString(),
              QLatin1String("locale"));
    EXPECT_FALSE(connessioneDi(QStringLiteral("ANAGRAFICA_PERSONE_FISICHE")).isEmpty()) << "the others are attached";
}

TEST_F(Collegamenti, OnlyTheNamedTableExactly) {
    // The name is compared with its case, so this matches no table: nothing is linked and yet the
    // result is true.
    EXPECT_TRUE(commonDB::CollegaTabelle(db, archivio, QStringLiteral("anagrafica_persone_fisiche")));
    EXPECT_EQ(connessioneDi(QStringLiteral("ANAGRAFICA_PERSONE_FISICHE")), QString());
    EXPECT_TRUE(commonDB::CollegaTabelle(db, archivio, QStringLiteral("ANAGRAFICA_PERSONE_FISICHE")));
    EXPECT_FALSE(connessioneDi(QStringLiteral("ANAGRAFICA_PERSONE_FISICHE")).isEmpty());
    EXPECT_EQ(connessioneDi(QStringLiteral("ANAGRAFICA_IMPRESE")), QString());
    // The archive path stays empty although ANAGRAFICA_PERSONE_FISICHE is already linked, so that
    // link alone does not determine it.
    EXPECT_EQ(commonDB::LeggiPercorsoArchivioAnagrafiche(db), QString()) << "the registry is still local";
}

TEST_F(Collegamenti, WithoutADatabase) {
    EXPECT_FALSE(commonDB::CollegaTabelle(nullptr, archivio, QString()));
    EXPECT_FALSE(commonDB::CollegaTabelle(db, nullptr, QString()));
    QString nome = QStringLiteral("pratiche");
    EXPECT_FALSE(commonDB::EsisteTabella(nullptr, nome));
    EXPECT_EQ(commonDB::LeggiPercorsoTabellaCollegata(nullptr, QStringLiteral("PRATICHE")), QString());
}

TEST_F(Collegamenti, TableExistsByNameInCapitals) {
    QString nome = QStringLiteral("tabella_prova");
    // The argument is passed by reference and comes back in capitals, whether the table is found
    // or not. A caller that needs the original spelling must keep a copy.
    EXPECT_TRUE(commonDB::EsisteTabella(db, nome));
    EXPECT_EQ(nome, QLatin1String("TABELLA_PROVA"));
    nome = QStringLiteral("Nessuna");
    EXPECT_FALSE(commonDB::EsisteTabella(db, nome));
    EXPECT_EQ(nome, QLatin1String("NESSUNA"));
}

TEST_F(Collegamenti, PathOfLocalAndMissingTables) {
    EXPECT_EQ(commonDB::LeggiPercorsoTabellaCollegata(db, QStringLiteral("PRATICHE")), QString());
    // A missing table gives the same empty path as a local one, so the result cannot tell them
    // apart.
    EXPECT_EQ(commonDB::LeggiPercorsoTabellaCollegata(db, QStringLiteral("NESSUNA")), QString());
    ASSERT_TRUE(commonDB::CollegaTabelle(db, archivio, QString()));
    EXPECT_EQ(commonDB::LeggiPercorsoTabellaCollegata(db, QStringLiteral("anagrafica_imprese")), QString())
        << "the name is compared exactly";
}

}  // namespace
