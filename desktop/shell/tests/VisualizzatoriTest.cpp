// The document viewers: help pages at an anchor, the compilation guide, PDF
// documents handed to the desktop, the validation report of the current
// filing rendered through its style sheet, reloading on activation, layout
// and printing.

#include "core/common/Globali.h"
#include "automation/model/Pratica.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/FinestreShell.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/Visualizzatori.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "platform/com/Registro.h"
#include "platform/win/Processi.h"
#include "tests/support/UiTest.h"

#include <QTest>
#include <QFile>

namespace {

const char* const kPagina =
    "<html><body><h1>Pagina di aiuto</h1><p>Inizio</p>"
    "<a name=\"sezione2\"></a><h2>Seconda sezione</h2></body></html>";

const char* const kTutto =
    "<?xml version=\"1.0\"?><xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
    "<xsl:output method=\"html\"/><xsl:template match=\"/\"><html><body><h1>Pratica corretta <xsl:value-of select=\"*/@codice\"/>"
    "</h1></body></html></xsl:template></xsl:stylesheet>";

// The viewers on the program folder's pages: no database is needed.
class Visualizzatori_ : public uitest::UiTest {
protected:
    // The test page is written after help has been copied, so the copy cannot replace it.
    void SetUp() override {
        UiTest::SetUp();
        p.folder.copyFromInstall("help");
        p.folder.copyFromInstall("LIB/GuidaC.htm");
        p.folder.writeFile("help/pagina.htm", kPagina);
    }
    // aperta gives null for a window that is not open, so only those the test left behind are
    // unloaded. The document opener is reset as well, since a PDF test changes it for the whole
    // process.
    void TearDown() override {
        for (ui::Form* f : std::initializer_list<ui::Form*>{frm_202_Aiuto::aperta(), frm_206_GuidaC::aperta()})
            if (f) f->unload();
        win::setDocumentOpener(QString());
        UiTest::TearDown();
    }
    // OpenForm without an address goes by these values: correnti(5, 0) leads to the help index,
    // correnti(5, 1) to the report of filing 5.
    void correnti(long pratica, long modulo) {
        globali().idPraticaCorrente = pratica;
        globali().idModuloCorrente = modulo;
    }
    QString testo(VisualizzatoreDocumenti& w) { return w.WebBrowser1->toPlainText(); }
    // Another window comes to the front, then the viewer again.
    void riporta(VisualizzatoreDocumenti& v) {
        // Another window has to take the activation first, since a viewer already in front would
        // not be activated anew.
        ui::Form altra("altra");
        altra.show(ui::vbModeless);
        // A failed ASSERT leaves this helper only: it is recorded, but the calling test goes on.
        ASSERT_EQ(ui::activeForm(), &altra);
        ui::activate(&v);
        // Unloaded once the viewer is active, so the activation under test is the one asked for
        // and not a side effect of closing this window.
        altra.unload();
    }

    // Built before SetUp and destroyed after TearDown, so the program folder is there for as long
    // as the windows are.
    prova::ProgrammaDiProva p;
};

// The report road: a filing of the database, validated through the entry point.
class Rapporto : public Visualizzatori_ {
protected:
    void SetUp() override {
        Visualizzatori_::SetUp();
        ASSERT_TRUE(p.preparaFinestraPrincipale());
        p.aggiungiPratica(5, "2", {{"CodiceZelvo", "AB12CD34"}});
        p.registra("NewZelvoDll3.Pratica", [this] {
            auto c = std::make_shared<prova::Componente>();
            c->addMethod("Init", [](com::Args&) { return vb::Variant(); });
            c->addProperty("HasOldSpefication", [this](const com::Args&) { return vb::Variant(specificheVecchie); });
            return c;
        });
        // The validation: writes the report of the filing and answers with its outcome.
        puntiDiIngresso().validazionePratica = [this](const dao::DatabasePtr& db, const com::ObjectPtr& pratica, const QString& cartella,
                                                      bool mostra) {
            EXPECT_EQ(db, globali().dbZelvo);
            EXPECT_NE(pratica, nullptr);
            EXPECT_TRUE(mostra);
            EXPECT_EQ(cartella, globali().percorsoProgramma + "\\EsitiValidazione\\");
            // The count lets a test tell a new validation from a mere reload of the report.
            ++validazioni;
            // The report is written afresh without a style sheet instruction, so one found in the
            // file later was put there by the viewer.
            p.folder.writeFile("EsitiValidazione/AB12CD34.xml",
                               "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><pratica codice=\"AB12CD34\"><modulo id=\"2\">"
                               "<riquadro y=\"1\"><campo nome=\"denominazione\" valido=\"0\" errore=\"O\"/></riquadro></modulo></pratica>");
            auto esito = std::make_shared<prova::Componente>();
            esito->addProperty("Esito", [this](const com::Args&) { return vb::Variant(valoreEsito); });
            return std::static_pointer_cast<com::Object>(esito);
        };
        correnti(5, 1);
    }
    // The windows are unloaded before the program's database closes, and both happen before p is
    // destroyed.
    void TearDown() override {
        Visualizzatori_::TearDown();
        ConnessioneBaseDati::ChiudiBaseDati(false);
    }

    int validazioni = 0;
    // Read when the viewer asks for Esito: with 1 the report gets tutto.xsl, with 2 help.xsl.
    long valoreEsito = 1;
    bool specificheVecchie = false;
};

TEST_F(Visualizzatori_, AHelpPageOpensAtItsAnchor) {
    frm_202_Aiuto& w = frm_202_Aiuto::istanza();
    w.OpenForm("pagina.htm#sezione2", false, false);
    ASSERT_TRUE(w.loaded());
    EXPECT_EQ(w.caption(), "Aiuto Zelvo Zodu");
    // Indirizzo keeps the anchor on a path with backslashes, while the browser holds a URL whose
    // fragment is the anchor without its "#".
    EXPECT_EQ(w.Indirizzo, p.cartella() + "\\help\\pagina.htm#sezione2");
    EXPECT_EQ(w.WebBrowser1->source().fragment(), "sezione2");
    EXPECT_TRUE(testo(w).contains("Seconda sezione"));
    EXPECT_EQ(w.mousePointer(), ui::vbDefault);
    // Esc in the page closes the window, as a desktop's help does.
    uitest::showActive(&w);
    // The key goes to the page and not to the window, so the test covers the way from the focused
    // browser up to the form.
    uitest::focus(w.WebBrowser1);
    QTest::keyClick(w.WebBrowser1, Qt::Key_Escape);
    EXPECT_FALSE(w.loaded());
}

TEST_F(Visualizzatori_, WithoutACurrentFormTheIndexIsShownWithoutTheBackButton) {
    correnti(5, 0);
    frm_202_Aiuto& w = frm_202_Aiuto::istanza();
    w.OpenForm("", false, false);
    EXPECT_EQ(w.Indirizzo, p.cartella() + "\\help\\indice.htm");
    EXPECT_TRUE(w.WebBrowser1->source().path().endsWith("/help/indice.htm"));
    // cmdAggiorna is the button that leads back to the report, and here there is no report to go
    // back to.
    EXPECT_FALSE(w.cmdAggiorna->visible());
}

TEST_F(Rapporto, TheCurrentFilingIsValidatedAndItsReportShownThroughItsStyleSheet) {
    // Takes the place of the installed sheet, so the text to expect on the page is known.
    p.folder.writeFile("LIB/tutto.xsl", kTutto);
    frm_202_Aiuto& w = frm_202_Aiuto::istanza();
    w.OpenForm("", false, false);
    EXPECT_EQ(validazioni, 1);
    EXPECT_EQ(w.Indirizzo, p.cartella() + "\\EsitiValidazione\\AB12CD34.xml");
    EXPECT_TRUE(w.cmdAggiorna->visible());
    EXPECT_TRUE(testo(w).contains("Pratica corretta AB12CD34")) << testo(w).toStdString();
    const QByteArray rapporto = p.folder.readFile("EsitiValidazione/AB12CD34.xml");
    // The instruction has to stand between the XML declaration and the root element. Its address
    // is relative to EsitiValidazione, so "../lib" leads to the program folder's LIB.
    EXPECT_TRUE(rapporto.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                                    "<?xml-stylesheet type=\"text/xsl\" href=\"../lib/tutto.xsl\"?><pratica"))
        << rapporto.toStdString();

    // Back to the front, the same report without a new validation; "&Indietro" loads it again.
    riporta(w);
    w.cmdAggiorna->click();
    EXPECT_EQ(validazioni, 1);
    EXPECT_TRUE(testo(w).contains("Pratica corretta"));
    // Asked again with no address: validated again, one instruction in the file.
    w.OpenForm("", false, false);
    // The second run rewrote the file and the viewer added its instruction once more; the count
    // shows that it did not end up there twice.
    EXPECT_EQ(validazioni, 2);
    EXPECT_EQ(p.folder.readFile("EsitiValidazione/AB12CD34.xml").count("xml-stylesheet"), 1);
}

// A window the validation opens (the cooperative's question on its
// capital) gives the activation back to the viewer as it closes: the viewer
// does not start the same validation again inside it.
TEST_F(Rapporto, TheViewerActivatedWhileItsValidationRunsDoesNotValidateAgain) {
    // A copy of the function SetUp installed, captured by value so that it outlives its
    // replacement in the entry point.
    auto valida = puntiDiIngresso().validazionePratica;
    puntiDiIngresso().validazionePratica = [this, valida](const dao::DatabasePtr& db, const com::ObjectPtr& pratica,
                                                          const QString& cartella, bool mostra) {
        // The activation goes to the main window and back before the wrapped validation counts
        // itself, that is, while the viewer is still waiting for the answer.
        if (validazioni == 0) {
            ui::activate(ui::mdiForm());
            ui::activate(&frm_202_Aiuto::istanza());
        }
        return valida(db, pratica, cartella, mostra);
    };
    frm_202_Aiuto& w = frm_202_Aiuto::istanza();
    w.OpenForm("", false, false);
    EXPECT_EQ(validazioni, 1);
    EXPECT_EQ(w.Indirizzo, p.cartella() + "\\EsitiValidazione\\AB12CD34.xml");
}

TEST_F(Rapporto, AReportWithFindingsUsesTheHelpStyleSheet) {
    valoreEsito = 2;
    frm_202_Aiuto& w = frm_202_Aiuto::istanza();
    w.OpenForm("", false, false);
    EXPECT_TRUE(p.folder.readFile("EsitiValidazione/AB12CD34.xml").contains("href=\"../lib/help.xsl\""));
    // Neither text is in the report itself: both come from the installed help.xsl, so they show
    // that the sheet was applied.
    EXPECT_TRUE(testo(w).contains("Esito della validazione")) << testo(w).toStdString();
    EXPECT_TRUE(testo(w).contains("Dato obbligatorio"));
}

TEST_F(Rapporto, AMissingStyleSheetShowsTheReportAsItIs) {
    // All three sheets go, so no other one can take the place of the first. The viewer then leaves
    // the file without an instruction and shows its XML source.
    for (const char* foglio : {"LIB/tutto.xsl", "LIB/help.xsl", "LIB/errori.xsl"}) QFile::remove(p.percorso(foglio));
    frm_202_Aiuto& w = frm_202_Aiuto::istanza();
    w.OpenForm("", false, false);
    EXPECT_FALSE(p.folder.readFile("EsitiValidazione/AB12CD34.xml").contains("xml-stylesheet"));
    EXPECT_TRUE(testo(w).contains("<pratica codice=\"AB12CD34\">")) << testo(w).toStdString();
}

TEST_F(Rapporto, AFilingOfOldSpecificationsIsNotValidated) {
    specificheVecchie = true;
    // The answer is queued before the call, because OpenForm shows the message and needs its reply
    // to go on. The refusal comes before the validation, so no run is counted and no report is
    // written.
    boxes->answer(ui::vbOK, "La pratica è con specifiche vecchie e quindi non validabile!");
    frm_202_Aiuto::istanza().OpenForm("", false, false);
    EXPECT_EQ(frm_202_Aiuto::aperta(), nullptr);
    EXPECT_EQ(validazioni, 0);
    EXPECT_FALSE(QFile::exists(p.percorso("EsitiValidazione/AB12CD34.xml")));
}

TEST_F(Rapporto, WithoutTheValidationTheReportRoadSaysSo) {
    // An empty function stands for a program without the validation. Calling it would throw
    // std::bad_function_call, so the viewer has to notice and show its message instead.
    puntiDiIngresso().validazionePratica = {};
    boxes->answer(ui::vbOK, "Errore 429: La validazione della pratica non è disponibile.");
    frm_202_Aiuto::istanza().OpenForm("", false, false);
    EXPECT_EQ(boxes->shown().last().request.title, "CaricaDocumento");
    // The error road must put the pointer back too, or the window would go on looking busy.
    EXPECT_EQ(frm_202_Aiuto::istanza().mousePointer(), ui::vbDefault);
}

// The road the program installs: the validation engine itself on the
// automation library's filing object writes the report that is shown.
class RapportoValidazione : public Visualizzatori_ {
protected:
    // The filing needs more than aggiungiPratica writes, so its form type and specification
    // version are set by SQL. The real class is registered directly, because registra takes only
    // factories of Componente; the fixture's destructor therefore does not withdraw it.
    void SetUp() override {
        Visualizzatori_::SetUp();
        ASSERT_TRUE(p.preparaFinestraPrincipale());
        p.aggiungiPratica(5, "2", {{"CodiceZelvo", "AB12CD34"}, {"Stato", 10}});
        dao::DatabasePtr db = globali().dbZelvo;
        db->execute("UPDATE MODULI_X_PRATICHE SET TipoModulo = '1' WHERE IDPratica = 5", dao::dbFailOnError);
        // Compiled under the specifications in force.
        auto specifiche = db->openRecordset("SELECT ID FROM versioneSPECIFICHE ORDER BY ID DESC", dao::dbOpenSnapshot);
        // The first row in descending order has the highest ID, which stands for the version in
        // force. With it the filing is not turned away as one of old specifications.
        db->execute("UPDATE PRATICHE SET VersioneSpecifica = ? WHERE IDPratica = 5", {specifiche->value("ID")}, dao::dbFailOnError);
        specifiche->close();
        // The automation library's own filing class (other fixtures put a stand-in in its place).
        com::registerClass("NewZelvoDll3.Pratica", [] { return std::static_pointer_cast<com::Object>(std::make_shared<newZelvoDll3::Pratica>()); });
        // Kept for TearDown to put back. The entry is emptied before installa, so what the test
        // runs is what installa puts there.
        prima = puntiDiIngresso().validazionePratica;
        puntiDiIngresso().validazionePratica = {};
        FinestreShell::installa();
        correnti(5, 1);
    }
    void TearDown() override {
        puntiDiIngresso().validazionePratica = prima;
        Visualizzatori_::TearDown();
        ConnessioneBaseDati::ChiudiBaseDati(false);
    }
    std::function<com::ObjectPtr(const dao::DatabasePtr&, const com::ObjectPtr&, const QString&, bool)> prima;
};

TEST_F(RapportoValidazione, TheProgramsValidationWritesTheReportTheViewerShows) {
    // A report already present could pass for the one the validation is expected to write.
    ASSERT_FALSE(QFile::exists(p.percorso("EsitiValidazione/AB12CD34.xml")));
    // The sample filing's form has no rule set: the report says so, and the
    // run, which shows its messages, tells why.
    boxes->answer(ui::vbOK, "Errore: Il codice di controllo per il modulo 0 di tipo 1 figlio del modulo 2 non esiste!");
    frm_202_Aiuto& w = frm_202_Aiuto::istanza();
    w.OpenForm("", false, false);
    ASSERT_TRUE(w.loaded());
    EXPECT_EQ(w.Indirizzo, p.cartella() + "\\EsitiValidazione\\AB12CD34.xml");
    EXPECT_TRUE(w.cmdAggiorna->visible());
    const QByteArray rapporto = p.folder.readFile("EsitiValidazione/AB12CD34.xml");
    EXPECT_TRUE(rapporto.contains("AB12CD34")) << rapporto.toStdString();
    EXPECT_EQ(rapporto.count("xml-stylesheet"), 1) << rapporto.toStdString();
    // Nothing left in the queue means that the message announced above was really shown.
    EXPECT_EQ(boxes->pending(), 0);
}

TEST_F(Visualizzatori_, APdfGoesToTheDesktopsHandlerAndAMissingOneToTheErrorPage) {
    p.folder.writeFile("help/manuale.pdf", "%PDF-1.4");
    // "true" is the command that does nothing and succeeds, so the document counts as handed over
    // without a viewer opening.
    win::setDocumentOpener("true");
    frm_202_Aiuto::istanza().OpenForm("manuale.pdf", false, false);
    EXPECT_EQ(frm_202_Aiuto::aperta(), nullptr) << "the document does not enter the window";

    // No program exists at this path, so the hand-over fails and the message has to name the
    // document.
    win::setDocumentOpener("/nessun/visualizzatore");
    boxes->answer(ui::vbOK, "Impossibile aprire il documento " + p.percorso("help/manuale.pdf") + " con il programma predefinito.");
    frm_202_Aiuto::istanza().OpenForm("manuale.pdf", false, false);

    frm_202_Aiuto& w = frm_202_Aiuto::istanza();
    // A document that does not exist is not handed over: the window stays open and shows the error
    // page.
    w.OpenForm("manca.pdf", false, false);
    EXPECT_TRUE(w.loaded());
    EXPECT_TRUE(testo(w).contains("Impossibile visualizzare la pagina"));
}

TEST_F(Visualizzatori_, AMinimisedWindowComesBackWithTheNewDocument) {
    p.folder.writeFile("altra.htm", "<html><body>Documento della cartella del programma</body></html>");
    frm_202_Aiuto& w = frm_202_Aiuto::istanza();
    w.OpenForm("pagina.htm", false, false);
    w.setWindowStateCode(ui::vbMinimized);
    // With true as second argument the name is taken from the program folder; with false, as for
    // pagina.htm, from its help folder.
    w.OpenForm("altra.htm", true, false);
    EXPECT_EQ(w.windowStateCode(), ui::vbNormal);
    EXPECT_EQ(w.indirizzoCaricato(), p.cartella() + "\\altra.htm");
    EXPECT_TRUE(testo(w).contains("Documento della cartella del programma"));
}

TEST_F(Visualizzatori_, AChangedFilingReloadsThePageWhenTheWindowComesToTheFront) {
    p.folder.writeFile("help/pagina.htm", kPagina);
    frm_202_Aiuto& w = frm_202_Aiuto::istanza();
    w.OpenForm("pagina.htm", false, false);
    p.folder.writeFile("help/pagina.htm", "<html><body>Versione nuova</body></html>");
    riporta(w);
    EXPECT_FALSE(testo(w).contains("Versione nuova")) << "nothing changed, nothing reloaded";
    // This time the current filing changes. The new text was in the file at the first activation
    // too, and that alone did not cause a reload.
    correnti(5, 0);
    riporta(w);
    EXPECT_TRUE(testo(w).contains("Versione nuova"));
}

TEST_F(Visualizzatori_, TheGuideOpensAtTheAnchorItIsGiven) {
    frm_206_GuidaC& g = frm_206_GuidaC::istanza();
    g.OpenForm("AE-1");
    EXPECT_EQ(g.caption(), "Guida alla compilazione Zelvo Zodu");
    EXPECT_EQ(g.Indirizzo, p.cartella() + "\\lib\\GuidaC.htm#AE-1");
    EXPECT_EQ(g.WebBrowser1->source().fragment(), "AE-1");
    // An empty anchor leaves no "#" on the address, so the guide opens at its top.
    g.OpenForm("");
    EXPECT_EQ(g.indirizzoCaricato(), p.cartella() + "\\lib\\GuidaC.htm");
    EXPECT_FALSE(testo(g).isEmpty());
}

TEST_F(Visualizzatori_, AWindowShrunkBelowItsButtonsGivesTheBrowserNoHeight) {
    frm_202_Aiuto& w = frm_202_Aiuto::istanza();
    w.OpenForm("pagina.htm", false, false);
    // Less height than the buttons take: the browser's share must stop at 0 and not turn negative.
    w.resize(w.width(), 20);
    // Lets a pending resize reach the form before its controls are measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.WebBrowser1->heightTwips(), 0);
    w.resize(700, 500);
    QCoreApplication::processEvents();
    // Margins are 100 twips and a pixel is 15 twips at 96 dots per inch: a body 700 pixels wide is
    // 10500 twips, which leaves the browser 10400, give or take one pixel.
    const long larghezza = ui::twips(w.body()->width());
    // Measures in whole pixels: within one of them.
    EXPECT_NEAR(w.WebBrowser1->widthTwips(), larghezza - 100, 15);
    EXPECT_NEAR(w.cmdChiudi->leftTwips(), larghezza - w.cmdChiudi->widthTwips() - 100, 15);
    EXPECT_NEAR(w.cmdStampa->topTwips(), w.WebBrowser1->heightTwips() + 100, 15);
}

TEST_F(Visualizzatori_, PrintingAsksForThePrinter) {
    frm_202_Aiuto& w = frm_202_Aiuto::istanza();
    w.OpenForm("pagina.htm", false, false);
    // The printer dialog is refused, so the first click ends there without a message.
    dialogs->answerPrinter(false);
    w.cmdStampa->click();
    // With the page emptied there is nothing to print, so the second click must end in the
    // message; no other printer answer is queued for it.
    w.WebBrowser1->clear();
    boxes->answer(ui::vbOK, "La stampa non è abilitata.");
    w.cmdStampa->click();
}

}  // namespace
