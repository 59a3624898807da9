// The version check and upgrade: the baseline of old databases, the upgrade
// to the upgrade database's version, development mode and the warnings.

#include "desktop/shell/AggiornamentoBaseDati.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "tests/support/UiTest.h"

#include <QFile>

namespace {

class Versione : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        p.creaDatabase();
    }
    void TearDown() override {
        ConnessioneBaseDati::ChiudiBaseDati(false);
        UiTest::TearDown();
    }
    // Opens the main database as the start does and runs the check.
    bool controlla(const QString& aggiornamento = QString()) {
        if (!QFile::exists(p.percorso("dbAggiorna61.mdb")) || !aggiornamento.isEmpty()) p.creaAggiornamento(aggiornamento);
        globali().percorsoDB = ConnessioneBaseDati::percorsoStandard();
        EXPECT_TRUE(ConnessioneBaseDati::ApriBaseDati(false));
        const bool esito = AggiornamentoBaseDati::ControllaVersioneDB();
        EXPECT_NE(globali().dbZelvo, nullptr) << "the database is open again after the check";
        ConnessioneBaseDati::ChiudiBaseDati(false);
        return esito;
    }
    QString versioni() {
        QStringList righe;
        dao::DatabasePtr db = p.apri();
        auto rs = db->openRecordset("SELECT * FROM versione ORDER BY id", dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) righe << rs->value("id").toText() + ":" + rs->value("versione").toText();
        db->close();
        return righe.join(' ');
    }
    prova::ProgrammaDiProva p;
};

TEST_F(Versione, EqualVersionsChangeNothing) {
    EXPECT_TRUE(controlla());
    EXPECT_EQ(versioni(), "1:610 2:696");
}

TEST_F(Versione, ANewerUpgradeRunsItsStepsOnceAndRecordsItsVersion) {
    p.aggiungiPratica(1, "2", {{"Stato", 40}});
    const QString aggiornamento =
        "UPDATE VERSIONE SET Versione = '700', Note = 'Versione 7';"
        "INSERT INTO QueryDaLanciare (IndexOrder, SQLQuery) VALUES (2, 'UPDATE PRATICHE SET Annotazioni = Annotazioni || ''b''');"
        "INSERT INTO QueryDaLanciare (IndexOrder, SQLQuery) VALUES (1, 'UPDATE PRATICHE SET Annotazioni = ''a''');";
    EXPECT_TRUE(controlla(aggiornamento));
    EXPECT_EQ(versioni(), "1:610 2:696 3:700");
    EXPECT_EQ(p.valore("SELECT nomeApplicazione FROM versione WHERE id = 3"), "Zelvo PLUS");
    EXPECT_EQ(p.valore("SELECT note FROM versione WHERE id = 3"), "Versione 7");
    EXPECT_EQ(p.valore("SELECT Annotazioni FROM PRATICHE"), "ab") << "the statements run in their order";
    EXPECT_EQ(p.valore("SELECT Stato FROM PRATICHE"), "40") << "validated filings stay validated";
    EXPECT_TRUE(controlla());
    EXPECT_EQ(versioni(), "1:610 2:696 3:700") << "a second check finds the database current";
    EXPECT_EQ(p.valore("SELECT Annotazioni FROM PRATICHE"), "ab");
}

TEST_F(Versione, AnUpgradeCanSendValidatedFilingsBackToCompilation) {
    p.aggiungiPratica(1, "2", {{"Stato", 40}});
    p.aggiungiPratica(2, "2", {{"Stato", 70}});
    EXPECT_TRUE(controlla("UPDATE VERSIONE SET Versione = '700'; UPDATE AggStatoPratiche SET Aggiorna = True"));
    EXPECT_EQ(p.valore("SELECT Stato FROM PRATICHE WHERE IDPratica = 1"), "20");
    EXPECT_EQ(p.valore("SELECT Stato FROM PRATICHE WHERE IDPratica = 2"), "70");
}

TEST_F(Versione, ADatabaseBelowTheBaselineIsCopiedAndTakenOverAfterTheQuestion) {
    p.esegui("DELETE FROM versione; INSERT INTO versione (id, versione) VALUES (1, '600')");
    boxes->answer(ui::vbYes, "Il Database che stai cercando di aggiornare è della versione 600 al termine dell'aggiornamento non sarà più "
                             "utilizzabile da Zelvo Zodu 6.1.\rSei sicuro di volerlo aggiornare?");
    EXPECT_TRUE(controlla());
    EXPECT_EQ(boxes->shown().at(0).request.title, "Attenzione!");
    EXPECT_EQ(boxes->shown().at(0).request.buttons, ui::vbYesNo);
    EXPECT_TRUE(QFile::exists(p.percorso("db/Zelvo_6.0")));
    EXPECT_EQ(versioni(), "1:600 2:610 3:696");
}

TEST_F(Versione, AnEmptyVersionTableReadsAsVersionZero) {
    p.esegui("DELETE FROM versione");
    boxes->answer(ui::vbYes, "è della versione 0 al termine");
    EXPECT_TRUE(controlla());
    EXPECT_EQ(versioni(), "1:610 2:696");
}

TEST_F(Versione, DecliningTheBaselineChangesNothing) {
    p.esegui("DELETE FROM versione");
    boxes->answer(ui::vbNo, "della versione 0");
    EXPECT_FALSE(controlla());
    EXPECT_EQ(versioni(), "");
    EXPECT_FALSE(QFile::exists(p.percorso("db/Zelvo_6.0")));
}

TEST_F(Versione, AnOlderProgramOnlyWarns) {
    p.esegui("INSERT INTO versione (id, versione) VALUES (3, '710')");
    boxes->answer(ui::vbOK, "ATTENZIONE!\rLa versione del programma è meno aggiornata della base dati.\rPer un funzionamento ottimale "
                            "dell'applicazione, installare l'ultima versione di Zelvo Zodu.");
    EXPECT_TRUE(controlla());
    EXPECT_EQ(boxes->shown().at(0).request.title, "Controllo base dati");
    EXPECT_EQ(versioni(), "1:610 2:696 3:710");
}

TEST_F(Versione, DevelopmentModeRunsTheStepsWithoutAVersionRow) {
    globali().modoSviluppo = true;
    p.esegui("UPDATE versioneSPECIFICHE SET Descrizione = 'da riscrivere'; CREATE TABLE DIA_Versione (a LONG)");
    EXPECT_TRUE(controlla());
    EXPECT_EQ(versioni(), "1:610 2:696");
    EXPECT_EQ(p.valore("SELECT Descrizione FROM versioneSPECIFICHE"), "Adeguamento alle specifiche 650");
    EXPECT_EQ(p.valore("SELECT Count(*) FROM versioneSPECIFICHE"), "1");
    dao::DatabasePtr db = p.apri();
    EXPECT_EQ(prova::errore([&] { db->openRecordset("SELECT * FROM DIA_Versione"); }), 3078);
    db->close();
}

TEST_F(Versione, NewSpecificationsInDevelopmentModeKeepACopyOfTheOldDatabase) {
    globali().modoSviluppo = true;
    EXPECT_TRUE(controlla("UPDATE VersioneSPECIFICHE SET Versione = '660', VersioneU3T = '660'"));
    EXPECT_TRUE(QFile::exists(p.percorso("db/DbZelvoOldSpec_650")));
    EXPECT_EQ(p.valore("SELECT VersioneU3T FROM versioneSPECIFICHE WHERE ID = 2"), "660");
}

TEST_F(Versione, NewSpecificationsOutsideDevelopmentModeMakeNoCopy) {
    EXPECT_TRUE(controlla("UPDATE VERSIONE SET Versione = '700'; UPDATE VersioneSPECIFICHE SET Versione = '660', VersioneU3T = '660'"));
    EXPECT_FALSE(QFile::exists(p.percorso("db/DbZelvoOldSpec_650")));
    EXPECT_EQ(p.valore("SELECT Descrizione FROM versioneSPECIFICHE WHERE ID = 2"), "Adeguamento alle specifiche 660");
}

struct TabellaVersione {
    const char* colonne;
    const char* nota;
};

class TabelleVersione : public Versione, public ::testing::WithParamInterface<TabellaVersione> {};

TEST_P(TabelleVersione, TheNewRowIsSavedWithTheColumnsTheTableHas) {
    p.esegui(QStringLiteral("DROP TABLE versione; CREATE TABLE versione (%1); INSERT INTO versione (id, versione) VALUES (1, '695')")
                 .arg(QString::fromLatin1(GetParam().colonne)));
    EXPECT_TRUE(controlla("UPDATE VERSIONE SET Versione = '700', Note = 'nuova'"));
    EXPECT_EQ(versioni(), "1:695 2:700");
    if (*GetParam().nota) {
        EXPECT_EQ(p.valore("SELECT note FROM versione WHERE id = 2"), GetParam().nota);
    }
}

INSTANTIATE_TEST_SUITE_P(Colonne, TabelleVersione,
                         ::testing::Values(TabellaVersione{"id LONG PRIMARY KEY, versione TEXT(10), nomeApplicazione TEXT(50)", ""},
                                           TabellaVersione{"id LONG PRIMARY KEY, versione TEXT(10), note TEXT(50)", ""},
                                           TabellaVersione{"id LONG PRIMARY KEY, versione TEXT(10), nomeApplicazione TEXT(50), note TEXT(50)",
                                                           "nuova"}));

// A release whose second statement fails: the error reaches the start, and
// the database stays as it was before the release, start after start.
TEST_F(Versione, AFailingStatementUndoesItsWholeReleaseAtEveryStart) {
    p.aggiungiPratica(1, "2");
    p.esegui("UPDATE PRATICHE SET Annotazioni = 'a'");
    p.creaAggiornamento(
        "UPDATE VERSIONE SET Versione = '700';"
        "UPDATE VersioneSPECIFICHE SET Versione = '660', VersioneU3T = '660';"
        "INSERT INTO Tabella_AddDelColonna (Nome_Tab, Nome_Campo, Tipo, dimens, vuoto, operaz, Ordine_Esecuzione) VALUES "
        "('PRATICHE', 'Aggiunta', 'testo', 10, True, 'AC', 1);"
        "INSERT INTO QueryDaLanciare (IndexOrder, SQLQuery) VALUES (1, 'UPDATE PRATICHE SET Annotazioni = Annotazioni || ''x''');"
        "INSERT INTO QueryDaLanciare (IndexOrder, SQLQuery) VALUES (2, 'UPDATE TABELLA_CHE_NON_CE SET a = 1');");
    for (int avvio = 0; avvio < 2; ++avvio) {
        globali().percorsoDB = ConnessioneBaseDati::percorsoStandard();
        ASSERT_TRUE(ConnessioneBaseDati::ApriBaseDati(false));
        EXPECT_EQ(prova::errore([] { AggiornamentoBaseDati::ControllaVersioneDB(); }), 3078) << "start " << avvio;
        ConnessioneBaseDati::ChiudiBaseDati(false);
        EXPECT_EQ(p.valore("SELECT Annotazioni FROM PRATICHE"), "a") << "start " << avvio;
        EXPECT_EQ(versioni(), "1:610 2:696");
        EXPECT_EQ(p.valore("SELECT Count(*) FROM versioneSPECIFICHE"), "1");
        EXPECT_EQ(p.aperto()->tableDefs()["PRATICHE"]->fields().indexOf("Aggiunta"), -1);
        p.chiudi();
    }
}

// A shipped table whose new content cannot be written keeps its old rows,
// and the release is not recorded: rows replaced in place (0), or the table
// copied again whole (1).
class RinnovoFallito : public Versione, public ::testing::WithParamInterface<int> {};

TEST_P(RinnovoFallito, KeepsTheOldRowsAndTheVersion) {
    p.esegui("CREATE TABLE TABELLA_CORTA (CODICE TEXT(2) CONSTRAINT primaryKey PRIMARY KEY, DESCRIZIONE TEXT(20));"
             "INSERT INTO TABELLA_CORTA (CODICE, DESCRIZIONE) VALUES ('A', 'vecchia')");
    p.chiudi();
    if (GetParam() == 0) {
        p.creaAggiornamento("UPDATE VERSIONE SET Versione = '700';"
                            "CREATE TABLE TABELLA_CORTA (CODICE TEXT(5) CONSTRAINT primaryKey PRIMARY KEY, DESCRIZIONE TEXT(20));"
                            "INSERT INTO TABELLA_CORTA (CODICE, DESCRIZIONE) VALUES ('B', 'nuova');"
                            "INSERT INTO TABELLA_CORTA (CODICE, DESCRIZIONE) VALUES ('LUNGO', 'nuova')");
    } else {
        // A column whose name no table statement can hold: the copy fails after the drop.
        p.creaAggiornamento("UPDATE VERSIONE SET Versione = '700';"
                            "INSERT INTO Drop_Table (TABELLA, Database) VALUES ('TABELLA_CORTA', 'Zelvo.Mdb')");
        dao::DatabasePtr a = p.apri("dbAggiorna61.mdb");
        dao::TableDefPtr t = a->createTableDef("TABELLA_CORTA");
        t->fields().append(t->createField("nome]strano", dao::dbText, 10));
        a->tableDefs().append(t);
        a->close();
    }
    boxes->answer(ui::vbOK, "Impossibile aggiornare la tabella TABELLA_CORTA:");
    EXPECT_FALSE(controlla());
    EXPECT_EQ(boxes->shown().at(0).request.buttons, ui::vbCritical);
    EXPECT_EQ(p.valore("SELECT CODICE || '/' || DESCRIZIONE FROM TABELLA_CORTA"), "A/vecchia");
    EXPECT_EQ(p.valore("SELECT Count(*) FROM TABELLA_CORTA"), "1");
    EXPECT_EQ(versioni(), "1:610 2:696");
}

INSTANTIATE_TEST_SUITE_P(Modi, RinnovoFallito, ::testing::Values(0, 1));

TEST_F(Versione, AMissingUpgradeDatabaseReachesTheCaller) {
    QFile::remove(p.percorso("dbAggiorna61.mdb"));
    globali().percorsoDB = ConnessioneBaseDati::percorsoStandard();
    ASSERT_TRUE(ConnessioneBaseDati::ApriBaseDati(false));
    EXPECT_EQ(prova::errore([] { AggiornamentoBaseDati::ControllaVersioneDB(); }), 3024);
}

}  // namespace
