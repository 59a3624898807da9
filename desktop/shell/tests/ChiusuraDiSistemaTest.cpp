// The system's request to stop an idle program (SIGTERM, SIGHUP) and the end
// of the desktop session close it as its main window does: the clean-close
// mark is written and the database's lock file goes.

#include "desktop/shell/Avvio.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/tests/FinestraPrincipaleDiProva.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <sys/types.h>

namespace {

class ChiusuraDiSistema : public uitest::UiTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        p.creaDatabase();
        p.creaAggiornamento();
        p.completaProfilo();
        p.scriviChiave("Percorsi", "CLEAN", "1");
        p.chiudi();
    }
    prova::ProgrammaDiProva p;
};

TEST_P(ChiusuraDiSistema, AnIdleProgramClosesCleanly) {
    QProcess figlio;
    figlio.setProcessChannelMode(QProcess::SeparateChannels);
    figlio.setReadChannel(QProcess::StandardOutput);
    figlio.start(QStringLiteral(ZELVO_FIGLIO_AVVIO), {p.cartella()});
    QByteArray uscita;
    while (!uscita.contains("pronto\n") && figlio.waitForReadyRead(-1)) uscita += figlio.readAllStandardOutput();
    ASSERT_TRUE(uscita.contains("pronto\n")) << figlio.readAllStandardError().toStdString();
    EXPECT_EQ(p.chiave("Percorsi", "CLEAN"), "") << "a windowed run is open";
    EXPECT_TRUE(QFile::exists(p.percorso("db/zelvo.ldb")));

    ASSERT_EQ(::kill(static_cast<pid_t>(figlio.processId()), GetParam()), 0);
    ASSERT_TRUE(figlio.waitForFinished(-1));
    EXPECT_EQ(figlio.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(figlio.exitCode(), 0);
    EXPECT_EQ(p.chiave("Percorsi", "CLEAN"), "1");
    EXPECT_FALSE(QFile::exists(p.percorso("db/zelvo.ldb")));
}

INSTANTIATE_TEST_SUITE_P(Segnali, ChiusuraDiSistema, ::testing::Values(SIGTERM, SIGHUP));

using Chiusura = prova::FinestraPrincipaleDiProva;

// The session manager ends the session by asking the application to quit,
// which closes its windows: the main window's own closing.
TEST_F(Chiusura, TheEndOfTheSessionClosesTheMainWindowCleanly) {
    mostra();
    p.scriviChiave("Percorsi", "CLEAN", "");
    QEvent fine(QEvent::Quit);
    QApplication::sendEvent(QApplication::instance(), &fine);
    EXPECT_FALSE(w->loaded());
    EXPECT_EQ(globali().dbZelvo, nullptr);
    EXPECT_EQ(p.chiave("Percorsi", "CLEAN"), "1");
    EXPECT_EQ(p.fineProgramma, 1);
}

TEST_F(Chiusura, ARequestTheMainWindowRefusesStillClosesTheDatabase) {
    mostra();
    p.scriviChiave("Percorsi", "CLEAN", "");
    globali().cfgValidazioneImmediata = "S\nN";  // a value the profile cannot hold
    boxes->answer(ui::vbOK, "Errore nella modifica del file di configurazione!");
    Avvio::ChiusuraDiSistema(SIGTERM);
    EXPECT_EQ(globali().dbZelvo, nullptr);
    EXPECT_EQ(p.chiave("Percorsi", "CLEAN"), "1");
    EXPECT_EQ(p.fineProgramma, 1);
}

}  // namespace
