// Compacting the main database in place and into a copy.

#include "core/common/Globali.h"
#include "core/data/Tesko.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include "platform/ui/Form.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Profili.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Runs the compaction of the main database on files in a scratch program folder and checks what is
// left on disk, in memory and on screen. SetUp swaps in program services whose progress calls are
// recorded, and creaBaseDati builds a keyed database and has it opened as dbZelvo.
// CompattaBaseDati given an empty name works in place and leaves a .bak file; given a name it
// writes a copy beside the database. The tests then reopen the files on their own with righe and
// read the message boxes in order with box. TearDown closes the database and restores the services
// and the clock.
class Compattazione : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The password is read from this file, so the copy must come before the connection string
        // is built.
        cartella.copyFromInstall(QStringLiteral("LIB/installazione.ini"));
        connessione =
            QStringLiteral(";pwd=") + win::installationSetting(QStringLiteral("Base dati"), QStringLiteral("Password"));
        // Without a password, opening a file with another key would prove nothing about the key
        // being kept.
        ASSERT_NE(connessione, QLatin1String(";pwd="));
        Tesko::ServiziProgramma servizi;
        // Progress texts and the closing of the window go into one list, so a test can check their
        // order as well as their number.
        servizi.MostraAvanzamento = [this](const QString& testo) { avanzamento << testo; };
        servizi.ChiudiAvanzamento = [this] { avanzamento << QStringLiteral("chiuso"); };
        precedenti = Tesko::impostaServiziProgramma(servizi);
        percorso = cartella.path(QStringLiteral("db/zelvo.mdb"));
    }
    void TearDown() override {
        Tesko::serviziProgramma().ChiudiBaseDati(false);
        // The recording callbacks hold a pointer to this fixture, so they must be gone before it
        // is destroyed.
        Tesko::impostaServiziProgramma(precedenti);
        // Some tests fix the date; without this, later ones would still run on it.
        vb::setClock({});
        UiTest::TearDown();
    }

    // A main database with rows in a table of its own and in both snapshot tables, opened as dbZelvo.
    void creaBaseDati(const QString& file) {
        auto db = dao::createDatabase(file, connessione);
        for (const char* sql : {"CREATE TABLE Dati (ID LONG CONSTRAINT PrimaryKey PRIMARY KEY, testo TEXT(50))",
                                "CREATE TABLE RIQUADRI_X_Pratica (IDPratica LONG, dataSalvataggio TEXT(8))",
                                "CREATE TABLE RIQUADRI_X_XML (IDPratica LONG, dataSalvataggio TEXT(8))"})
            db->execute(QLatin1String(sql), dao::dbFailOnError);
        for (int i = 1; i <= 50; ++i)
            db->execute(QStringLiteral("INSERT INTO Dati VALUES (?, ?)"),
                        {vb::Variant(i), vb::Variant(QStringLiteral("riga %1").arg(i))});
        db->close();
        // ApriBaseDati is given no path, so a test that builds its file anywhere but the default
        // place must set globali().percorsoDB first. The file is closed above so that the program
        // opens it afresh.
        ASSERT_TRUE(Tesko::serviziProgramma().ApriBaseDati(false));
    }

    long righe(const QString& file, const QString& tabella = QStringLiteral("Dati")) {
        // A workspace of its own reads the file itself, not the program's open connection. Since
        // it opens with the original key, the count also shows that this key still fits.
        auto db = dao::dbEngine().createWorkspace(QStringLiteral("verifica"))->openDatabase(file, connessione);
        auto rs = db->openRecordset(QStringLiteral("SELECT Count(*) FROM ") + tabella, dao::dbOpenSnapshot);
        const long n = rs->fields(0).value().toLong();
        db->close();
        return n;
    }

    // The error of opening the file with a key other than its own (0: it opens).
    long erroreConAltraChiave(const QString& file) {
        try {
            dao::dbEngine().createWorkspace(QStringLiteral("chiave"))->openDatabase(file, QStringLiteral(";pwd=altra"));
        } catch (const vb::Errore& e) {
            return e.number();
        }
        return 0;
    }

    // The text of the next box, answered OK.
    QString box(int* pulsanti = nullptr) {
        const auto& shown = boxes->shown();
        EXPECT_GT(shown.size(), visti);
        // EXPECT_GT records a failure but does not stop, so this return keeps the index below
        // within the list.
        if (shown.size() <= visti) return QString();
        const auto& r = shown[visti++].request;
        if (pulsanti) *pulsanti = r.buttons;
        return r.prompt;
    }

    testsupport::ScratchProgramFolder cartella;
    GlobaliDiProva globaliDiProva;
    Tesko::ServiziProgramma precedenti;
    QString connessione;
    QString percorso;
    QStringList avanzamento;
    // How many boxes have been read so far; box moves it on, so each call returns the next one and
    // a box that is of no interest must still be read to get past it.
    qsizetype visti = 0;
};

TEST_F(Compattazione, InPlaceKeepsRowsKeyAndTheBackup) {
    creaBaseDati(percorso);
    EXPECT_TRUE(Tesko::CompattaBaseDati(true, QString()));
    ASSERT_TRUE(globali().dbZelvo && globali().dbZelvo->isOpen());
    EXPECT_EQ(globali().dbZelvo->name(), percorso);
    EXPECT_EQ(righe(percorso), 50);
    EXPECT_EQ(righe(percorso + QStringLiteral(".bak")), 50);
    EXPECT_EQ(erroreConAltraChiave(percorso), 3031) << "the compacted file keeps its key";
    EXPECT_EQ(avanzamento, (QStringList{QStringLiteral("Compattazione e riptistino della base dati in corso..."),
                                        QStringLiteral("chiuso")}));
    EXPECT_EQ(ui::screenMousePointer(), ui::vbDefault);
    // "-" is the default handed back when the entry is absent, so getting it means that CLEAN was
    // not written.
    EXPECT_EQ(win::getPrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("CLEAN"), QStringLiteral("-"),
                                           QStringLiteral("LIB\\zelvonew.ini")),
              QLatin1String("-"))
        << "closing for a compaction writes no clean-close mark";
}

TEST_F(Compattazione, SecondCompactionReplacesTheBackup) {
    creaBaseDati(percorso);
    ASSERT_TRUE(Tesko::CompattaBaseDati(false, QString()));
    // The row goes in through dbZelvo, which the first compaction has reopened. It makes the two
    // backups distinguishable: the first holds 50 rows, the second must hold 51.
    globali().dbZelvo->execute(QStringLiteral("INSERT INTO Dati VALUES (51, 'nuova')"));
    ASSERT_TRUE(Tesko::CompattaBaseDati(false, QString()));
    EXPECT_EQ(righe(percorso + QStringLiteral(".bak")), 51);
    EXPECT_EQ(righe(percorso), 51);
    EXPECT_TRUE(avanzamento.isEmpty());
}

TEST_F(Compattazione, CopyBesideTheDatabaseLeavesItAsItWas) {
    const QString file = cartella.path(QStringLiteral("db/Zelvo.MDB"));
    globali().percorsoDB = file;
    creaBaseDati(file);
    // The name has no folder and the copy appears beside the database. In this mode the original
    // is not replaced, so no .bak is made.
    EXPECT_TRUE(Tesko::CompattaBaseDati(false, QStringLiteral("Zelvo_6.0")));
    EXPECT_EQ(righe(cartella.path(QStringLiteral("db/Zelvo_6.0"))), 50);
    EXPECT_EQ(erroreConAltraChiave(cartella.path(QStringLiteral("db/Zelvo_6.0"))), 3031) << "the copy keeps the key";
    EXPECT_EQ(righe(file), 50);
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".bak")));
    EXPECT_EQ(globali().dbZelvo->name(), file);
}

TEST_F(Compattazione, SnapshotsOlderThanAMonthGo) {
    // On 15 June 2024 the limit is 15 May: 20240514 goes, while 20240515, exactly one month old,
    // stays.
    vb::setClock([] { return QDateTime(QDate(2024, 6, 15), QTime(10, 0)); });
    creaBaseDati(percorso);
    for (const char* tabella : {"RIQUADRI_X_Pratica", "RIQUADRI_X_XML"})
        for (const char* giorno : {"20240514", "20240515", "20240615", "", "abc", "2024051"})
            globali().dbZelvo->execute(QStringLiteral("INSERT INTO %1 VALUES (1, ?)").arg(QLatin1String(tabella)),
                                       {vb::Variant(QLatin1String(giorno))}, dao::dbFailOnError);
    ASSERT_TRUE(Tesko::CompattaBaseDati(false, QString()));
    for (const char* tabella : {"RIQUADRI_X_Pratica", "RIQUADRI_X_XML"}) {
        auto rs = globali().dbZelvo->openRecordset(
            QStringLiteral("SELECT dataSalvataggio FROM %1 ORDER BY dataSalvataggio").arg(QLatin1String(tabella)),
            dao::dbOpenSnapshot);
        QStringList rimasti;
        for (; !rs->eof(); rs->moveNext()) rimasti << rs->fields(0).value().toText();
        // Values that are not full dates survive. As text 2024051 sorts before 20240515, so a bare
        // comparison with the limit would have removed it.
        EXPECT_EQ(rimasti.join(QLatin1Char(',')), QLatin1String(",2024051,20240515,20240615,abc")) << tabella;
    }
}

TEST_F(Compattazione, PurgeFromTheLastDayOfAShorterMonth) {
    // One month before 31 March 2023 would be 31 February, so the limit falls back to the 28th.
    // 20230227 goes, 20230228 and 20230301 stay, which makes 2 rows.
    vb::setClock([] { return QDateTime(QDate(2023, 3, 31), QTime(10, 0)); });
    creaBaseDati(percorso);
    for (const char* giorno : {"20230227", "20230228", "20230301"})
        globali().dbZelvo->execute(QStringLiteral("INSERT INTO RIQUADRI_X_XML VALUES (1, ?)"),
                                   {vb::Variant(QLatin1String(giorno))});
    ASSERT_TRUE(Tesko::CompattaBaseDati(false, QString()));
    EXPECT_EQ(righe(percorso, QStringLiteral("RIQUADRI_X_XML")), 2);
}

TEST_F(Compattazione, DatabaseOpenElsewhereIsPutOff) {
    creaBaseDati(percorso);
    // A second open connection prevents exclusive access. The compaction is then put off before
    // any backup is made and the database is opened again, so a true result does not mean that the
    // file was compacted.
    auto altrove = dao::dbEngine().createWorkspace(QStringLiteral("altro"))->openDatabase(percorso, connessione);
    boxes->answer(ui::vbOK);
    int pulsanti = 0;
    EXPECT_TRUE(Tesko::CompattaBaseDati(true, QString())) << "the result of the reopening";
    EXPECT_EQ(box(&pulsanti),
              QStringLiteral("La base dati non è accessibile in modalità esclusiva.\rCompattazione DB rimandata"));
    EXPECT_EQ(pulsanti, ui::vbExclamation);
    EXPECT_FALSE(QFile::exists(percorso + QStringLiteral(".bak")));
    EXPECT_TRUE(globali().dbZelvo && globali().dbZelvo->isOpen());
    EXPECT_EQ(ui::screenMousePointer(), ui::vbDefault);
    altrove->close();
}

TEST_F(Compattazione, UnknownFormatAndMissingFile) {
    globali().percorsoDB = cartella.path(QStringLiteral("db/testo.mdb"));
    cartella.writeFile(QStringLiteral("db/testo.mdb"),
                       QByteArray("questo file non e' una base di dati\r\n").repeated(200));
    boxes->answer(ui::vbOK);
    EXPECT_FALSE(Tesko::CompattaBaseDati(false, QString()));
    EXPECT_EQ(box(), QStringLiteral("Il formato della base di dati non è corretto.\rVerificare la configurazione"));
    // The format is checked before the file is touched, so a refused file leaves no backup behind.
    EXPECT_FALSE(QFile::exists(globali().percorsoDB + QStringLiteral(".bak")));

    globali().percorsoDB = cartella.path(QStringLiteral("db/manca.mdb"));
    boxes->answer(ui::vbOK);
    EXPECT_FALSE(Tesko::CompattaBaseDati(false, QString()));
    EXPECT_EQ(box(), QStringLiteral("Il file della base di dati non esiste.\rVerificare la configurazione"));
}

TEST_F(Compattazione, FailedCompactionPutsTheBackupBack) {
    creaBaseDati(percorso);
    Tesko::ServiziProgramma servizi = Tesko::serviziProgramma();
    // The progress callback throws in the middle of the compaction, which stands for a database
    // error at that point. It is called only when the first argument of CompattaBaseDati is true,
    // so that argument matters here.
    servizi.MostraAvanzamento = [](const QString&) { throw vb::Errore(3049, QStringLiteral("Database danneggiato.")); };
    Tesko::impostaServiziProgramma(servizi);
    boxes->answer(ui::vbOK);
    EXPECT_FALSE(Tesko::CompattaBaseDati(true, QString()));
    EXPECT_EQ(box(), QLatin1String("Database danneggiato."));
    EXPECT_FALSE(QFile::exists(percorso + QStringLiteral(".bak")));
    // The rows are back under the original name and the .bak file is gone, so after a failure the
    // program goes on with the database it had.
    EXPECT_EQ(righe(percorso), 50);
    EXPECT_TRUE(globali().dbZelvo && globali().dbZelvo->isOpen()) << "reopened: no further box";
}

TEST_F(Compattazione, DamagedDatabaseTellsHowToRestoreIt) {
    QByteArray rumore(4096 * 4, '\0');
    // Bytes from a fixed formula, starting with 13 and 151, give the same noise at every run.
    for (int i = 0; i < rumore.size(); ++i) rumore[i] = static_cast<char>((i * 7919 + 13) % 251);
    cartella.writeFile(QStringLiteral("db/zelvo.mdb"), rumore);
    boxes->answer(ui::vbOK);
    boxes->answer(ui::vbOK);
    int pulsanti = 0;
    EXPECT_FALSE(Tesko::CompattaBaseDati(false, QString()));
    // The damage brings two boxes, hence the two answers queued above. The first is read only to
    // reach the second, which carries the instructions.
    box();
    EXPECT_EQ(box(&pulsanti),
              QStringLiteral("La base di dati è danneggiata.\rSi può tentare di ripristinarla rinominando il file ") +
                  percorso + QStringLiteral(".bak in ") + percorso);
    EXPECT_EQ(pulsanti, ui::vbCritical);
    EXPECT_TRUE(QFile::exists(percorso));
}

TEST_F(Compattazione, FailedCopyLeavesAnOlderBackupAlone) {
    creaBaseDati(percorso);
    ASSERT_TRUE(Tesko::CompattaBaseDati(false, QString()));
    globali().dbZelvo->execute(QStringLiteral("INSERT INTO Dati VALUES (51, 'nuova')"));
    // A file that already has the copy's name makes the copy fail. If this failure were handled
    // like one in place, the .bak from the earlier compaction would overwrite the database and row
    // 51 would be lost.
    cartella.writeFile(QStringLiteral("db/Zelvo_6.0"), QByteArray("occupato"));
    boxes->answer(ui::vbOK);
    EXPECT_FALSE(Tesko::CompattaBaseDati(false, QStringLiteral("Zelvo_6.0")));
    box();
    EXPECT_EQ(righe(percorso), 51) << "the database is not replaced by the older backup";
    EXPECT_EQ(righe(percorso + QStringLiteral(".bak")), 50);
}

}  // namespace

namespace {

TEST_F(Compattazione, ClosingWithTheProgressWindowRecordsTheCleanClose) {
    creaBaseDati(percorso);
    // A second reference outlives the reset of the global one, so the test can still ask whether
    // the database was really closed.
    auto db = globali().dbZelvo;
    Tesko::serviziProgramma().ChiudiBaseDati(true);
    EXPECT_FALSE(globali().dbZelvo);
    EXPECT_FALSE(db->isOpen());
    EXPECT_EQ(win::getPrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("CLEAN"), QString(),
                                           QStringLiteral("LIB\\zelvonew.ini")),
              QLatin1String("1"));
}

using CompattazioneDeathTest = Compattazione;

TEST_F(CompattazioneDeathTest, FatalErrorEndsTheProgram) {
    // In this style the child process runs the test again from its start, so it builds its own
    // database before reaching the statement that ends it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    creaBaseDati(percorso);
    Tesko::ServiziProgramma servizi = Tesko::serviziProgramma();
    // With no callback to end the program, MostraErroreFatale has to end the process itself, with
    // exit code 1. The box answer is queued inside the statement because only the child runs it.
    servizi.TerminaProgramma = nullptr;
    Tesko::impostaServiziProgramma(servizi);
    EXPECT_EXIT(
        {
            boxes->answer(ui::vbOK);
            QString titolo;
            Tesko::MostraErroreFatale(vb::Errore(5), titolo);
        },
        ::testing::ExitedWithCode(1), "");
}

}  // namespace
