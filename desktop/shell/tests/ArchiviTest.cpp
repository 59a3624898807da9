// Split and merge of the registry and lookup archives: every row kept, the
// questions and refusals, and a merge that leaves everything when a table
// cannot come back.

#include "core/data/commonDB.h"
#include "desktop/shell/Archivi.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/TrasferimentoTabelle.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "tests/support/UiTest.h"

#include <QFile>

#include <ostream>

// Readable texts in failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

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
    // Every table of the main database as the program sees it: its columns
    // (type, size, rules, default, order), its indexes and, sorted, every row.
    QStringList fotografia(bool conStruttura = true) {
        QStringList righe;
        dao::TableDefs& tabelle = globali().dbZelvo->tableDefs();
        QStringList nomi;
        for (int i = 0; i < tabelle.count(); ++i) {
            const int a = tabelle[i]->attributes();
            if ((a & dao::dbSystemObject) == dao::dbSystemObject || (a & dao::dbHiddenObject)) continue;
            if (tabelle[i]->name().startsWith("versione", Qt::CaseInsensitive) && tabelle[i]->name().size() > 8) continue;
            if (tabelle[i]->name().endsWith("_BCK", Qt::CaseInsensitive)) continue;
            nomi << tabelle[i]->name();
        }
        nomi.sort(Qt::CaseInsensitive);
        for (const QString& nome : nomi) {
            dao::TableDefPtr t = tabelle[nome];
            QString testa = nome.toUpper() + ":";
            if (conStruttura) {
                for (int i = 0; i < t->fields().count(); ++i) {
                    dao::Field& f = t->fields()[i];
                    testa += QStringLiteral(" %1/%2/%3/%4/%5/%6/%7")
                                 .arg(f.name())
                                 .arg(f.type())
                                 .arg(f.size())
                                 .arg(f.required())
                                 .arg(f.allowZeroLength())
                                 .arg(f.defaultValue())
                                 .arg(f.ordinalPosition());
                }
                for (int i = 0; i < t->indexes().count(); ++i) {
                    dao::Index& x = t->indexes()[i];
                    QStringList campi;
                    for (int k = 0; k < x.fields().count(); ++k) campi << x.fields()[k].name();
                    testa += QStringLiteral(" [%1 %2%3 %4]").arg(x.name()).arg(x.primary()).arg(x.unique()).arg(campi.join(','));
                }
            }
            righe << testa;
            QStringList valori;
            auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM [%1]").arg(nome), dao::dbOpenSnapshot);
            for (; !rs->eof(); rs->moveNext()) {
                QStringList riga;
                for (int i = 0; i < rs->fields().count(); ++i) {
                    const vb::Variant v = rs->fields()[i].value();
                    riga << (v.isNull() ? QStringLiteral("<Null>") : QString::number(static_cast<int>(v.varType())) + ":" + v.toText());
                }
                valori << riga.join('|');
            }
            valori.sort();
            righe << valori;
        }
        return righe;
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
    const QStringList prima = fotografia();
    const QStringList datiPrima = fotografia(false);
    ASSERT_TRUE(separa());
    EXPECT_EQ(fotografia(false), datiPrima) << "every row read through the links";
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
    const QStringList dopo = fotografia();
    for (qsizetype i = 0; i < std::max(prima.size(), dopo.size()); ++i) {
        ASSERT_LT(i, prima.size());
        ASSERT_LT(i, dopo.size());
        ASSERT_EQ(dopo[i].toStdString(), prima[i].toStdString()) << "after the merge, every column, index, default and row as before";
    }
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


// A file left where an archive goes: empty (an interrupted split), or
// holding every table with the same rows (a split that stopped before its
// links). The split reuses it and every row is read through the links.
class ArchivioRimasto : public Archivi_, public ::testing::WithParamInterface<bool> {};

TEST_P(ArchivioRimasto, IsReusedAndEveryRowStays) {
    const QStringList prima = fotografia(false);
    {
        dao::DatabasePtr a = dao::createDatabase(p.percorso("db/dbAnagrafiche.daf"), ";pwd=" + p.password());
        if (GetParam()) {
            for (const char* t : {"ANAGRAFICA_IMPRESE", "ANAGRAFICA_PERSONE_FISICHE"})
                TrasferimentoTabelle::CopiaTabella(*globali().dbZelvo, *a, t, *dao::dbEngine().workspace(0));
        }
        a->close();
    }
    ASSERT_TRUE(separa());
    EXPECT_EQ(fotografia(false), prima);
    for (const char* t : {"ANAGRAFICA_IMPRESE", "ANAGRAFICA_PERSONE_FISICHE", "versioneAnagrafiche"})
        EXPECT_EQ(commonDB::LeggiPercorsoTabellaCollegata(globali().dbZelvo, t), p.percorso("db/dbAnagrafiche.daf")) << t;
    apri();
    EXPECT_EQ(fotografia(false), prima);
}

INSTANTIATE_TEST_SUITE_P(VuotoCompleto, ArchivioRimasto, ::testing::Bool());

TEST_F(Archivi_, AnArchiveThatDoesNotReadRefusesTheSplitAndChangesNothing) {
    p.folder.writeFile("db/dbLKP.mdb", QByteArray("non sono una base di dati\r\n").repeated(100));
    const QStringList prima = fotografia();
    boxes->answer(ui::vbOK, "L'archivio esistente ");
    EXPECT_FALSE(Archivi::SeparaArchivi(*globali().dbZelvo));
    EXPECT_TRUE(boxes->shown().at(0).request.prompt.endsWith("Separazione degli archivi annullata!"));
    EXPECT_EQ(fotografia(), prima);
    EXPECT_FALSE(attaccata("ANAGRAFICA_IMPRESE"));
    EXPECT_FALSE(QFile::exists(p.percorso("db/dbAnagrafiche.daf")));
    EXPECT_EQ(p.chiave("Percorsi", "PATH_DB_ANAGRAFICHE"), "<assente>");
}

// A merge stopped between its commit and the deletion of the archive files
// leaves them behind; a later split must not bring their old rows back.
TEST_F(Archivi_, AMergeStoppedBeforeItsDeletionThenASplitKeepsTheLaterChanges) {
    ASSERT_TRUE(separa());
    for (const char* f : {"db/dbAnagrafiche.daf", "db/dbLKP.mdb"})
        ASSERT_TRUE(QFile::copy(p.percorso(f), p.percorso(f) + ".rimasto"));
    boxes->answer(ui::vbOK, kRiuniti);
    ASSERT_TRUE(Archivi::RiunisciArchivi());
    for (const char* f : {"db/dbAnagrafiche.daf", "db/dbLKP.mdb"})
        ASSERT_TRUE(QFile::rename(p.percorso(f) + ".rimasto", p.percorso(f)));
    apri();
    globali().dbZelvo->execute("UPDATE ANAGRAFICA_IMPRESE SET denominazione1 = 'CAMBIATA' WHERE idImpresa = 1");
    globali().dbZelvo->execute("DELETE FROM ANAGRAFICA_IMPRESE WHERE idImpresa = 2");
    globali().dbZelvo->execute("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (idPersona, cognome, nome) VALUES (99, 'NUOVA', 'PERSONA')");
    globali().dbZelvo->execute("DELETE FROM TABELLA_FGO WHERE CODICE = 'ZM'");
    const QStringList prima = fotografia(false);
    ASSERT_TRUE(separa());
    EXPECT_EQ(fotografia(false), prima);
    apri();
    EXPECT_EQ(fotografia(false), prima);
    EXPECT_TRUE(attaccata("ANAGRAFICA_IMPRESE"));
}

TEST_F(Archivi_, ATableAddedAfterASplitGoesToTheArchiveAtTheNextSplit) {
    ASSERT_TRUE(separa());
    globali().dbZelvo->execute("CREATE TABLE ANAGRAFICA_NUOVA (ID LONG CONSTRAINT primaryKey PRIMARY KEY, nota TEXT(20))");
    globali().dbZelvo->execute("INSERT INTO ANAGRAFICA_NUOVA VALUES (1, 'uno')");
    const QStringList prima = fotografia(false);
    boxes->answer(ui::vbYes, "Gli archivi risultano già separati.");
    ASSERT_TRUE(separa());
    EXPECT_EQ(fotografia(false), prima);
    EXPECT_EQ(commonDB::LeggiPercorsoTabellaCollegata(globali().dbZelvo, "ANAGRAFICA_NUOVA"), p.percorso("db/dbAnagrafiche.daf"));
    apri();
    EXPECT_EQ(fotografia(false), prima);
}

// A split stopped after a table took its backup's name and before its link:
// the start gives the table its name back.
TEST_F(Archivi_, TheStartPutsBackATableAStoppedSplitLeftAsItsBackup) {
    const QStringList prima = fotografia(false);
    ASSERT_TRUE(separa());
    globali().dbZelvo->tableDefs().del("ANAGRAFICA_IMPRESE");
    EXPECT_EQ(Archivi::RecuperaSeparazione(*globali().dbZelvo),
              "Separazione degli archivi interrotta: ripristinate dalla copia _BCK le tabelle ANAGRAFICA_IMPRESE.");
    EXPECT_EQ(fotografia(false), prima);
    EXPECT_EQ(Archivi::RecuperaSeparazione(*globali().dbZelvo), "");
}

}  // namespace
