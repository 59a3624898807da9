// Upgrade and maintenance of a database that workstations share on the
// throwaway server: what waits while another workstation is connected (the
// upgrade of its structure, the compaction), what is refused (a program
// older than the database, the archive split into local files).

#include "desktop/shell/ComandiArchivi.h"
#include "desktop/shell/MDIFrm.h"
#include "tests/strada/Programma.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ServerRoles.h"
#include "tests/support/UiTest.h"

#include <gtest/gtest.h>

namespace {

class ManutenzioneReteTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (!support::serverMode()) GTEST_SKIP() << "on the test server only";
        programma = std::make_unique<strada::Programma>();
    }
    void TearDown() override {
        altra.reset();
        programma.reset();
        UiTest::TearDown();
    }
    // Another workstation's program on the same database: a session of its own.
    void altraPostazione() {
        spazio = dao::dbEngine().createWorkspace(QStringLiteral("altra"));
        altra = spazio->openDatabase(programma->percorso(QStringLiteral("db/zelvo.mdb")), QString());
    }
    // It leaves: its session, and its hold on the database, end on the
    // server a moment after the close, which is waited for.
    void chiudiAltra() {
        const int pid = static_cast<int>(altra->sessionValue(QStringLiteral("SELECT pg_backend_pid()")).toLong());
        altra->close();
        altra.reset();
        spazio->close();
        support::awaitSessionEnd(pid);
    }
    // The version the database records, changed by another session.
    void versione(const QString& v) {
        dao::DatabasePtr db = dao::dbEngine().createWorkspace(QStringLiteral("versione"))->openDatabase(
            programma->percorso(QStringLiteral("db/zelvo.mdb")), QString());
        db->execute(QStringLiteral("UPDATE versione SET versione = ? WHERE id = (SELECT MAX(id) FROM versione)"), {vb::Variant(v)});
        db->close();
    }
    QString versioneRegistrata() {
        dao::DatabasePtr db = programma->apriDatabase();
        auto rs = db->openRecordset(QStringLiteral("SELECT versione FROM versione ORDER BY id DESC"), dao::dbOpenSnapshot);
        const QString v = rs->fields(0).value().toText();
        db->close();
        return v;
    }

    std::unique_ptr<strada::Programma> programma;
    dao::WorkspacePtr spazio;
    dao::DatabasePtr altra;
};

// The compaction waits for the other workstations to leave; so does the
// purge of old panel snapshots, rows of filings the others may hold.
TEST_F(ManutenzioneReteTest, TheCompactionIsPutOffWhileAnotherWorkstationIsConnected) {
    ASSERT_TRUE(programma->avviaInProcesso());
    altraPostazione();
    // A snapshot of a filing's check of long ago, as the other workstation saved it.
    altra->execute(QStringLiteral("INSERT INTO RIQUADRI_X_PRATICA (IDRiquadroxPratica, IDPratica, Modulo, descrizioneRiquadro, "
                                  "dataSalvataggio) VALUES (1, 1, 'S1', 'SEDE', '20000101')"),
                   dao::dbFailOnError);
    auto istantanee = [&] {
        dao::DatabasePtr db = programma->apriDatabase();
        auto rs = db->openRecordset(QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_PRATICA"), dao::dbOpenSnapshot);
        const long n = rs->fields(0).value().toLong();
        db->close();
        return n;
    };
    boxes->answer(ui::vbOK, QStringLiteral("La base dati non è accessibile in modalità esclusiva.\rCompattazione DB rimandata"));
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuCompattazione")).click());
    EXPECT_EQ(boxes->shown().size(), 1) << "put off, and not told it was done";
    ASSERT_TRUE(globali().dbZelvo && globali().dbZelvo->isOpen());
    EXPECT_EQ(istantanee(), 1) << "the snapshot stays while another workstation is there";

    chiudiAltra();
    boxes->answer(ui::vbOK, QStringLiteral("Compattazione e ripristino completati."));
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuCompattazione")).click());
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_TRUE(globali().dbZelvo->onServer());
    EXPECT_EQ(istantanee(), 0) << "alone, the old snapshot goes";
}

TEST_F(ManutenzioneReteTest, TheArchiveSplitSaysItCannotWorkOnAServer) {
    ASSERT_TRUE(programma->avviaInProcesso());
    boxes->answer(ui::vbOK, QStringLiteral("La separazione degli archivi non è possibile su una base dati in rete"));
    ComandiArchivi::mnuSepara_Click(mdiFrm());
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_TRUE(globali().percorsoDBAnagrafiche.isEmpty());
}

// The upgrade waits for the other workstations to leave, then runs; a
// program older than the database is refused.
TEST_F(ManutenzioneReteTest, TheUpgradeNeedsTheOthersOutAndAnOlderProgramIsRefused) {
    const QString attuale = versioneRegistrata();
    versione(QString::number(attuale.toInt() - 1));
    altraPostazione();
    boxes->answer(ui::vbOK, QStringLiteral("La base dati in rete va aggiornata alla versione ") + attuale +
                                QStringLiteral(", ma altre postazioni la stanno usando."));
    boxes->answer(ui::vbOK, QStringLiteral(" ha una base dati non aggiornata."));
    EXPECT_FALSE(programma->avviaInProcesso()) << "the program does not start on the old structure";
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(versioneRegistrata(), QString::number(attuale.toInt() - 1));
    programma->chiudiInProcesso();

    chiudiAltra();
    EXPECT_TRUE(programma->avviaInProcesso()) << "alone, the workstation upgrades the database";
    EXPECT_EQ(versioneRegistrata(), attuale);
    programma->chiudiInProcesso();

    versione(QString::number(attuale.toInt() + 1));
    boxes->answer(ui::vbOK, QStringLiteral("più recente di questo programma"));
    boxes->answer(ui::vbOK, QStringLiteral(" ha una base dati non aggiornata."));
    EXPECT_FALSE(programma->avviaInProcesso()) << "an older program does not work on a newer shared database";
    EXPECT_EQ(boxes->pending(), 0);
}

}  // namespace
