// Split and merge of the registry and lookup archives: every row kept, the
// questions and refusals, and a merge that leaves everything when a table
// cannot come back.

#include "desktop/data/commonDB.h"
#include "desktop/shell/Archivi.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "tests/support/UiTest.h"

#include <QFile>

namespace {

const char* const kSeparati = "Separazione degli archivi effettuata con successo!";
const char* const kRiuniti = "Ricongiunzione degli archivi effettuata con successo!";

class Archivi_ : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        QString insert;
        for (int i = 1; i <= 40; ++i)
            insert += QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (idImpresa, codiceFiscale, denominazione1) VALUES (%1, '%2', "
                                    "'IMPRESA N. %1');"
                                    "INSERT INTO ANAGRAFICA_PERSONE_FISICHE (idPersona, cognome, nome) VALUES (%1, 'ROSSI%1', 'MARIO');")
                         .arg(i)
                         .arg(i, 11, 10, QLatin1Char('0'));
        p.creaDatabase(insert);
        Configurazione::ScegliFileConfigurazione();
        apri();
        conteggi = righe();
    }
    void TearDown() override {
        ConnessioneBaseDati::ChiudiBaseDati(false);
        UiTest::TearDown();
    }
    void apri() {
        ConnessioneBaseDati::ChiudiBaseDati(false);
        globali().percorsoDB = ConnessioneBaseDati::percorsoStandard();
        ASSERT_TRUE(ConnessioneBaseDati::ApriBaseDati(false));
    }
    // The rows of every registry and lookup table, read through the main database.
    QStringList righe() {
        QStringList n;
        for (const char* t : {"ANAGRAFICA_IMPRESE", "ANAGRAFICA_PERSONE_FISICHE", "TABELLA_FGO", "TABELLA_FGS", "TABELLA_PRV"}) {
            auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM %1").arg(QString::fromLatin1(t)), dao::dbOpenSnapshot);
            QStringList valori;
            for (; !rs->eof(); rs->moveNext()) valori << rs->fields()[0].value().toText() + "/" + rs->fields()[1].value().toText();
            n << QString::fromLatin1(t) + "=" + valori.join(',');
        }
        return n;
    }
    bool attaccata(const QString& tabella) {
        return !commonDB::LeggiPercorsoTabellaCollegata(globali().dbZelvo, tabella).isEmpty();
    }
    bool separa() {
        boxes->answer(ui::vbOK, kSeparati);
        return Archivi::SeparaArchivi(*globali().dbZelvo);
    }
    prova::ProgrammaDiProva p;
    QStringList conteggi;
};

TEST_F(Archivi_, SplitAndMergeKeepEveryRow) {
    ASSERT_TRUE(separa());
    for (const char* t : {"ANAGRAFICA_IMPRESE", "ANAGRAFICA_PERSONE_FISICHE", "versioneAnagrafiche"})
        EXPECT_EQ(commonDB::LeggiPercorsoTabellaCollegata(globali().dbZelvo, t), p.percorso("db/dbAnagrafiche.daf")) << t;
    for (const char* t : {"TABELLA_FGO", "TABELLA_PRV", "versioneLKP"}) EXPECT_TRUE(attaccata(t)) << t;
    EXPECT_FALSE(attaccata("PRATICHE"));
    EXPECT_EQ(righe(), conteggi);
    EXPECT_TRUE(QFile::exists(p.percorso("db/Zelvo_copiaDB.mdb")));
    EXPECT_EQ(p.chiave("Percorsi", "PATH_DB_ANAGRAFICHE"), globali().percorsoDBAnagrafiche);
    EXPECT_TRUE(globali().percorsoDBAnagrafiche.endsWith("\\dbAnagrafiche.daf"));
    apri();
    EXPECT_EQ(righe(), conteggi) << "the links come back with the database";

    boxes->answer(ui::vbOK, kRiuniti);
    ASSERT_TRUE(Archivi::RiunisciArchivi());
    apri();
    EXPECT_EQ(righe(), conteggi);
    for (const char* t : {"ANAGRAFICA_IMPRESE", "TABELLA_FGO", "TABELLA_PRV"}) EXPECT_FALSE(attaccata(t)) << t;
    for (const char* t : {"versioneAnagrafiche", "versioneLKP", "ANAGRAFICA_IMPRESE_BCK", "TABELLA_FGO_BCK"})
        EXPECT_EQ(prova::errore([&] { globali().dbZelvo->tableDefs()[QString::fromLatin1(t)]; }), 3265) << t;
    EXPECT_FALSE(QFile::exists(p.percorso("db/dbAnagrafiche.daf")));
    EXPECT_FALSE(QFile::exists(p.percorso("db/dbLKP.mdb")));
    dao::TableDefPtr imprese = globali().dbZelvo->tableDefs()["ANAGRAFICA_IMPRESE"];
    ASSERT_EQ(imprese->indexes().count(), 1);
    EXPECT_TRUE(imprese->indexes()[0].primary()) << "the key comes back with the table";
}

TEST_F(Archivi_, ASecondSplitAsksAndNoLeavesEverything) {
    ASSERT_TRUE(separa());
    boxes->answer(ui::vbNo, "Attenzione!\rGli archivi risultano già separati.\rSi vuole procedere comunque?");
    boxes->answer(ui::vbOK, "Separazione degli archivi annullata!");
    EXPECT_FALSE(Archivi::SeparaArchivi(*globali().dbZelvo));
    EXPECT_EQ(boxes->shown().at(1).request.buttons, ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2);
    EXPECT_EQ(boxes->shown().at(2).request.title, "Separazione archivi");
}

TEST_F(Archivi_, ASecondSplitAnsweredYesReusesTheArchivesWithoutDuplicates) {
    ASSERT_TRUE(separa());
    boxes->answer(ui::vbYes, "Gli archivi risultano già separati.");
    EXPECT_TRUE(separa());
    EXPECT_EQ(righe(), conteggi);
    dao::DatabasePtr a = p.apri("db/dbAnagrafiche.daf");
    auto rs = a->openRecordset("SELECT Count(*) AS n FROM versioneAnagrafiche", dao::dbOpenSnapshot);
    EXPECT_EQ(rs->value("n").toLong(), 1);
    rs->close();
    a->close();
}

TEST_F(Archivi_, WithOnlyOneVersionTableNoQuestionIsAsked) {
    globali().dbZelvo->execute("CREATE TABLE versioneLKP (ID LONG, Descrizione CHAR(50))");
    EXPECT_TRUE(separa());
    EXPECT_EQ(boxes->shown().size(), 1);
}

TEST_F(Archivi_, AnExistingCopyOfTheDatabaseIsNotRefreshed) {
    p.folder.writeFile("db/Zelvo_copiaDB.mdb", "copia precedente");
    ASSERT_TRUE(separa());
    EXPECT_EQ(p.folder.readFile("db/Zelvo_copiaDB.mdb"), "copia precedente");
}

TEST_F(Archivi_, AMergeOfADatabaseNotSplitChangesNothing) {
    boxes->answer(ui::vbOK, "Attenzione!\rGli archivi non risultano separati.\rRicongiungimento archivi inutile");
    EXPECT_FALSE(Archivi::RiunisciArchivi());
    EXPECT_EQ(boxes->shown().at(0).request.title, "Richiesta il ricongiungimento degli archivi");
}

TEST_F(Archivi_, AMissingArchiveRollsTheMergeBack) {
    ASSERT_TRUE(separa());
    ConnessioneBaseDati::ChiudiBaseDati(false);
    QFile::remove(p.percorso("db/dbLKP.mdb"));
    apri();
    boxes->answer(ui::vbOK, "Percorso DB tabelle di consultazione non esistente");
    boxes->answer(ui::vbOK, "Ricongiunzione  degli archivi annullata!");
    EXPECT_FALSE(Archivi::RiunisciArchivi());
    apri();
    EXPECT_TRUE(attaccata("ANAGRAFICA_IMPRESE")) << "the registry archive's merge was rolled back";
    EXPECT_TRUE(QFile::exists(p.percorso("db/dbAnagrafiche.daf")));
}

TEST_F(Archivi_, ATableThatCannotComeBackKeepsTheArchives) {
    ASSERT_TRUE(separa());
    // A registry table of the archive whose column name no table statement can hold.
    {
        dao::DatabasePtr a = p.apri("db/dbAnagrafiche.daf");
        dao::TableDefPtr t = a->createTableDef("ANAGRAFICA_STRANA");
        t->fields().append(t->createField("nome]strano", dao::dbText, 10));
        a->tableDefs().append(t);
        a->execute("INSERT INTO ANAGRAFICA_STRANA VALUES ('x')");
        a->close();
    }
    boxes->answer(ui::vbOK, "Ricongiunzione  degli archivi annullata!");
    EXPECT_FALSE(Archivi::RiunisciArchivi());
    EXPECT_TRUE(QFile::exists(p.percorso("db/dbAnagrafiche.daf")));
    EXPECT_TRUE(QFile::exists(p.percorso("db/dbLKP.mdb")));
    apri();
    EXPECT_TRUE(attaccata("ANAGRAFICA_IMPRESE"));
    EXPECT_EQ(righe(), conteggi);
}

}  // namespace
