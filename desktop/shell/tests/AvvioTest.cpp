// The start: the roads of the command line, the single instance, the
// development flag, the windowed start with its messages and the status bar.

#include "desktop/shell/Avvio.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/VoceDesktop.h"
#include "desktop/shell/commandLine.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "platform/win/Sistema.h"
#include "tests/support/UiTest.h"

#include <QDir>

namespace {

// Starts the program through Avvio::Main on a scratch folder and checks what a command line leaves
// behind: the main window, the database handle in globali() and the message boxes. SetUp must have
// the database, the profile and the components ready before avvia, and it replaces the opening of
// the workbench with a lambda that logs the filing's id in banco. FileDati adds a data file, the
// filing 8 that came from it and a logged import. TearDown closes the window a successful start
// left behind. The tests at the end do without this fixture and build their own program folder.
class Avvio_ : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        p.creaDatabase();
        p.creaAggiornamento();
        p.scriviChiave("Percorsi", "CLEAN", "1");
        p.completaProfilo();
        p.registraClassiAutomazione();
        // The address library is there: the start shows no message about it.
        p.registra("Vavavuzidadevev.clsIndirizzo", [] { return std::make_shared<prova::Componente>(); });
        puntiDiIngresso().apriGruppoModelliPratiche = [this](const com::ObjectPtr& pratica) {
            banco << pratica->get("Id").toLong();
        };
    }
    void TearDown() override {
        // A refused start, or a road without a window, leaves nothing to close here.
        if (MDIFrm* w = mdiFrmCorrente()) {
            // The shutdown: the hook counts the end instead of ending.
            w->unload();
            delete w;
        }
        UiTest::TearDown();
    }
    // The text of the command line has to be set first, because Main takes no argument. True means
    // that the windowed start went through, even if it showed a message on the way; false means
    // that no main window is there.
    bool avvia(const QString& riga) {
        commandLine::impostaTestoRigaComando(riga);
        return Avvio::Main();
    }
    prova::ProgrammaDiProva p;
    // Ids in the order in which the workbench was asked for; empty when no filing was opened.
    QList<long> banco;
};

struct Strada {
    const char* riga;
    bool finestra;
};

class Strade : public Avvio_, public ::testing::WithParamInterface<Strada> {};

TEST_P(Strade, TheFirstWordChoosesTheRoad) {
    EXPECT_EQ(avvia(QString::fromUtf8(GetParam().riga)), GetParam().finestra);
    EXPECT_EQ(mdiFrmCaricata(), GetParam().finestra);
    // The result, the window and the database handle must agree: a road without a window leaves no
    // handle in globali() either.
    EXPECT_EQ(globali().dbZelvo != nullptr, GetParam().finestra);
}

// "/p" and "/a" with nothing after them start normally. "/s" alone opens the window and "/S
// richiesta.xml" does not; these two rows differ both in the letter's case and in the argument, so
// they do not tell which of the two decides.
INSTANTIATE_TEST_SUITE_P(Righe, Strade,
                         ::testing::Values(Strada{"", true}, Strada{"/s", true}, Strada{"/p", true}, Strada{"/a", true},
                                           Strada{"/x qualcosa", false}, Strada{"/S richiesta.xml", false}));

// The code is stored as AB12CD34 and typed as ab12cd34, so the search must ignore case. The lambda
// of SetUp sets no current filing: the 5 in idPraticaCorrente has to come from the start itself.
TEST_F(Avvio_, AFilingCodeOpensItsFilingInTheWorkbench) {
    p.aggiungiPratica(5, "2", {{"CodiceZelvo", "AB12CD34"}});
    EXPECT_TRUE(avvia("/p ab12cd34"));
    EXPECT_EQ(banco, QList<long>{5});
    EXPECT_EQ(globali().idPraticaCorrente, 5);
}

TEST_F(Avvio_, AnUnknownFilingCodeIsNamedInCapitals) {
    // Answers are queued before the call, since the box opens while Main runs. The text is a
    // fragment the message has to contain, not the whole message.
    boxes->answer(ui::vbOK, "La pratica ZZ99 non esiste nella base di dati.");
    EXPECT_TRUE(avvia("/p zz99"));
    EXPECT_TRUE(banco.isEmpty());
}

TEST_F(Avvio_, AMissingDataFileIsReported) {
    boxes->answer(ui::vbOK, "Il file /non/esiste.xml non esiste.");
    EXPECT_TRUE(avvia("/a /non/esiste.xml"));
    EXPECT_EQ(boxes->shown().last().request.title, "Apertura file U3X");
}

class FileDati : public Avvio_ {
protected:
    void SetUp() override {
        Avvio_::SetUp();
        // The blank in the name is wanted: the command line has to carry the path in quotes, and
        // the quotes must be gone before the path is compared with fileOrigine.
        file = p.percorso("pratica importata.xml");
        p.folder.writeFile("pratica importata.xml", "<FILEZELVO_U3T/>");
        p.aggiungiPratica(8, "4", {{"fileOrigine", file}});
        // Stands for an import that succeeds: it adds filing 9 and makes it the current one, but
        // writes no fileOrigine. That is left to the code that called it.
        puntiDiIngresso().apriImportazione = [this](const QString& f, const QString& modo) {
            importazioni << f + "|" + modo;
            p.aggiungiPratica(9, "4");
            globali().idPraticaCorrente = 9;
        };
    }
    QString file;
    QStringList importazioni;
};

TEST_F(FileDati, AFileImportedBeforeOffersItsFiling) {
    boxes->answer(ui::vbYes, "è già stato precedentemente inserito come pratica 8 nella base di dati di Zelvo Zodu.\r\n");
    EXPECT_TRUE(avvia("/a \"" + file + "\""));
    EXPECT_EQ(banco, QList<long>{8});
    EXPECT_TRUE(importazioni.isEmpty());
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbQuestion | ui::vbYesNo);
}

TEST_F(FileDati, NoImportsTheFileAgainAndTheNewFilingRemembersIt) {
    boxes->answer(ui::vbNo, "Aprire la pratica 8?");
    EXPECT_TRUE(avvia("/a \"" + file + "\""));
    EXPECT_EQ(importazioni, QStringList{file + "|OPEN"});
    // The fake import left this column alone, so the path was written after it returned, into the
    // filing that had become current.
    EXPECT_EQ(p.valore("SELECT fileOrigine FROM PRATICHE WHERE IDPratica = 9"), file);
    // Filings 8 and 9 now both carry this path; the question must name 9.
    boxes->answer(ui::vbYes, "inserito come pratica 9 nella base di dati");
    commandLine::ApriFileDatiPratica(file);
    EXPECT_EQ(banco, QList<long>{9}) << "the newer filing of that file is offered";
}

// "Importa dati RI" while a filing is open in the workbench: the open
// filing stays the current one, an import that makes no filing writes the
// file's origin nowhere, and an earlier filing of the file opens only once
// the workbench is closed.
TEST_F(FileDati, WithAFilingOpenItStaysTheCurrentOne) {
    EXPECT_TRUE(avvia(""));
    // A bare form with the workbench's name is enough, because the program recognises an open
    // workbench by the name of a loaded form.
    ui::Form aperto(QStringLiteral("frm_4_GruppoModelliPratiche"));
    aperto.load();
    p.aggiungiPratica(7, "4");
    globali().idPraticaCorrente = 7;
    // The import window refuses while the filing is open: no filing is made.
    puntiDiIngresso().apriImportazione = [this](const QString& f, const QString& modo) { importazioni << f + "|" + modo; };
    const QString nuovo = p.percorso("altra.xml");
    p.folder.writeFile("altra.xml", "<FILEZELVO_U3T/>");
    commandLine::ApriFileDatiPratica(nuovo);
    EXPECT_EQ(importazioni, QStringList{nuovo + "|OPEN"});
    EXPECT_EQ(globali().idPraticaCorrente, 7);
    // Filing 7 is current before and after the import. Writing the origin into whatever filing is
    // current would wrongly give it altra.xml.
    EXPECT_NE(p.valore("SELECT fileOrigine FROM PRATICHE WHERE IDPratica = 7"), nuovo);
    // The file imported before as filing 8: Yes is told the open filing first.
    boxes->answer(ui::vbYes, "Aprire la pratica 8?");
    boxes->answer(ui::vbOK, "La pratica 7 è aperta.\rChiuderla per proseguire.");
    commandLine::ApriFileDatiPratica(file);
    // Zero pending answers proves that both boxes were shown, the question about 8 and then the
    // notice about 7.
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_TRUE(banco.isEmpty());
    EXPECT_EQ(globali().idPraticaCorrente, 7);
    aperto.unload();
}

// Unlike the test before, no workbench form is loaded here, so the current id alone must protect
// filing 8. If it took the path of altro.u3x, its own file would no longer lead back to it.
TEST_F(FileDati, AFileThatDoesNotImportLeavesTheOpenFilingCurrentWithItsOwnFile) {
    ASSERT_TRUE(avvia(""));
    // Filing 8 open; a file no filing came from, whose import fails (the
    // import leaves the open filing current).
    globali().idPraticaCorrente = 8;
    puntiDiIngresso().apriImportazione = [this](const QString& f, const QString& modo) { importazioni << f + "|" + modo; };
    p.folder.writeFile("altro.u3x", "non xml");
    const QString altro = p.percorso("altro.u3x");
    commandLine::ApriFileDatiPratica(altro);
    EXPECT_EQ(importazioni, QStringList{altro + "|OPEN"});
    EXPECT_EQ(globali().idPraticaCorrente, 8) << "the open filing stays the current one";
    EXPECT_EQ(p.valore("SELECT fileOrigine FROM PRATICHE WHERE IDPratica = 8"), file) << "and keeps its own file";
}

TEST_F(Avvio_, ASecondWindowedStartIsRefused) {
    // The lock's name comes from the program folder, so the test can take the same one. It must
    // stay in scope until avvia has returned.
    win::InstanceLock altra(Avvio::nomeIstanzaUnica(p.cartella()));
    ASSERT_TRUE(altra.acquired());
    boxes->answer(ui::vbOK, "Zelvo Zodu è già attivo!\rNon si possono utilizzare più istanze contemporaneamente.");
    EXPECT_FALSE(avvia(""));
    EXPECT_FALSE(mdiFrmCaricata());
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbExclamation);
}

TEST_F(Avvio_, ACompleteProfileIsNamedInTheStatusBar) {
    ASSERT_TRUE(avvia(""));
    EXPECT_EQ(mdiFrm().StatusBar1->panelText(1), "Configurazione SW scelta: BASE");
}

TEST_F(Avvio_, ANamedProfileIsNamedByItsFile) {
    // A copy of the completed profile, so that the named one lacks no mandatory parameter. The key
    // says STUDIO1 and the file is Studio1.ini: the name is found regardless of case, and the bar
    // shows it as the key spells it.
    QFile::copy(p.percorso("LIB/zelvonew.ini"), p.percorso("LIB/Studio1.ini"));
    p.scriviChiave("Percorsi", "LAST_CONFIG", "STUDIO1");
    ASSERT_TRUE(avvia(""));
    EXPECT_EQ(mdiFrm().StatusBar1->panelText(1), "Configurazione SW scelta: STUDIO1");
}

// A program folder copied elsewhere: its desktop entry starts this folder's
// program, the keys that do not name a file stay as they were.
TEST_F(Avvio_, TheDesktopEntryIsBroughtToTheFolderTheProgramRunsFrom) {
    const QString voce = p.percorso("newZelvo.desktop");
    const auto scrivi = [&](const QByteArray& testo) {
        QFile f(voce);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    };
    // The old folder also stands in Name, which must keep it: the change goes by key and does not
    // replace the text throughout.
    scrivi("[Desktop Entry]\nName=newZelvo /opt/vecchia\nExec=/opt/vecchia/newZelvo\nPath=/opt/vecchia\n"
           "Icon=/opt/vecchia/newZelvo.png\nTryExec=/opt/vecchia/newZelvo\n");
    ASSERT_TRUE(avvia(""));
    QFile f(voce);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString qui = QDir(p.cartella()).absolutePath();
    EXPECT_EQ(QString::fromUtf8(f.readAll()), "[Desktop Entry]\nName=newZelvo /opt/vecchia\nExec=" + qui + "/newZelvo\nPath=" + qui +
                                                  "\nIcon=" + qui + "/newZelvo.png\nTryExec=" + qui + "/newZelvo\n");
    EXPECT_FALSE(VoceDesktop::Aggiorna(p.cartella())) << "already here: nothing to write";
}

TEST_F(Avvio_, IncompleteOperatorDataOpenTheConfigurationOverTheMainWindow) {
    p.scriviChiave("Parametri Zelvo", "TELEFONO", "");
    int configurazione = 0;
    puntiDiIngresso().apriConfigurazione = [&] { ++configurazione; };
    boxes->answer(ui::vbOK, "Attenzione: mancano uno o più parametri di configurazione obbligatori.");
    EXPECT_TRUE(avvia(""));
    EXPECT_EQ(mdiFrm().StatusBar1->panelText(1), "Parametri di configurazione non completi !");
    EXPECT_EQ(boxes->shown().last().request.title, "Zelvo");
    EXPECT_EQ(configurazione, 1);
}

TEST_F(Avvio_, AProfileMessageWithAnOpenDatabaseEndsTheStartUntilTheCauseIsGone) {
    p.scriviChiave("Percorsi", "LAST_CONFIG", "SPARITO");
    boxes->answer(ui::vbOK, "File di configurazione personalizzata non trovato.");
    EXPECT_FALSE(avvia(""));
    EXPECT_FALSE(mdiFrmCaricata());
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbExclamation);
    // The start ended with the database open and the instance taken. Both are given back by hand,
    // so that the second start meets neither; LAST_CONFIG is not written again.
    globali().dbZelvo->close();
    globali().dbZelvo.reset();
    Avvio::rilasciaIstanza();
    EXPECT_TRUE(avvia(""));
}

TEST_F(Avvio_, AMissingDatabaseEndsTheStartWithAnError) {
    QFile::remove(p.percorso("db/zelvo.mdb"));
    boxes->answer(ui::vbOK, "L'apertura della base dati è fallita.");
    EXPECT_FALSE(avvia(""));
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbCritical);
}

TEST(AvvioStrumenti, MissingToolsAreShownAndTheProgramRunsOn) {
    prova::ProgrammaDiProva p(false);
    p.creaDatabase();
    p.creaAggiornamento();
    p.scriviChiave("Percorsi", "CLEAN", "1");
    p.completaProfilo();
    // Without UiTest the test brings its own box service, whose callback turns the message it
    // receives into a test failure. The service is global, so it is taken away again at the end.
    auto boxes = std::make_shared<ui::ScriptedMessageBoxService>([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    ui::setMessageBoxService(boxes);
    boxes->answer(ui::vbOK, "PAGEOUT.EXE; non è possibile produrre la distinta.");
    EXPECT_TRUE(Avvio::AvvioInterattivo());
    EXPECT_TRUE(mdiFrmCaricata());
    mdiFrm().unload();
    delete mdiFrmCorrente();
    ui::setMessageBoxService(nullptr);
}

struct Sviluppo {
    bool cartella;
    const char* file;
    bool atteso;
};

class ModoSviluppo : public ::testing::TestWithParam<Sviluppo> {};

TEST_P(ModoSviluppo, NeedsBothTheProjectFileAndTheDocumentationFolder) {
    prova::ProgrammaDiProva p;
    if (GetParam().cartella) QDir().mkpath(p.percorso("DocumentazioneDiProgetto"));
    if (*GetParam().file) p.folder.writeFile(QString::fromLatin1(GetParam().file), "x");
    EXPECT_EQ(Avvio::cartellaDiSviluppo(p.cartella()), GetParam().atteso);
}

// The folder alone or the project file alone is not enough. With both, newZelvo61.prj counts and
// altro.prj does not, so the file's name matters but may carry more after newZelvo.
INSTANTIATE_TEST_SUITE_P(Cartelle, ModoSviluppo,
                         ::testing::Values(Sviluppo{true, "", false}, Sviluppo{false, "newZelvo.prj", false},
                                           Sviluppo{true, "newZelvo61.prj", true}, Sviluppo{true, "altro.prj", false}));

}  // namespace
