// The windows of the validation: the report viewer with its two views and
// printing, the progress window of a whole run, and the single-form
// validation marking the panels of a form window.

#include "desktop/validation/tests/Prove.h"

#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/ImmaginiSegni.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/tests/ModuloDiProva.h"
#include "desktop/validation/Frm_200_Controlli.h"
#include "desktop/validation/Frm_201_FileLog.h"
#include "desktop/validation/PuntiDiIngressoValidazione.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Printer.h"
#include "platform/ui/WebBrowser.h"

#include <QTest>
#include <QFile>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace prova {
namespace {

// Loads the expected report kept under ATTESI_DIR. That macro is joined to the file name by
// literal concatenation, so it must expand to a string literal. A file that cannot be opened
// records a failure but does not stop the test, which then goes on with an empty array.
QByteArray rapportoConErrori() {
    QFile f(QStringLiteral(ATTESI_DIR "/PRATICA1.xml"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Puts the report with errors where a validation run would leave it and opens the viewer on it.
// The report is a copy in the program's directory, so a test can replace it or compare it
// afterwards without touching the expected file.
class Visualizzatore : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        programma->writeFile(QStringLiteral("EsitiValidazione/PRATICA1.xml"), rapportoConErrori());
        // The viewer is told which report to show through shared state, not through its arguments:
        // OpenForm receives only the outcome and the flag. The path and the filing's code must
        // therefore be set before apri() is called.
        Validazione::stato().percorsoRapporto = programma->path(QStringLiteral("EsitiValidazione/PRATICA1.xml"));
        globali().codicePraticaCorrente = QStringLiteral("PRATICA1");
    }
    // The handler has to be registered before OpenForm, which returns only once the modal window
    // has closed. The cast is unchecked and relies on the registered name being that of
    // Frm_201_FileLog. The handler must see to it that the window closes; the result is what
    // OpenForm returns.
    bool apri(long esito, bool procedi, std::function<void(Frm_201_FileLog&)> utente) {
        dialogs->driveModal(QStringLiteral("Frm_201_FileLog"), [utente](ui::Form& f) { utente(static_cast<Frm_201_FileLog&>(f)); });
        return Frm_201_FileLog::OpenForm(newZelvoDll3::EsitoValidazione(esito), procedi);
    }
};

TEST_F(Visualizzatore, ReportWithErrorsOpensOnTheErrorsWithoutWayOn) {
    // Keeps the bytes from before the viewer opens, so that the last check compares the whole file
    // and not just its parsed content.
    const QByteArray prima = programma->readFile(QStringLiteral("EsitiValidazione/PRATICA1.xml"));
    // The flag is passed as true, yet the outcome with errors wins: the button to go on is hidden
    // and the call returns false.
    const bool avanti = apri(newZelvoDll3::AVVISI_ERRORI, true, [](Frm_201_FileLog& v) {
        EXPECT_EQ(v.caption(), QStringLiteral("Rapporto di validazione della pratica PRATICA1"));
        EXPECT_EQ(v.lbl->caption(), QStringLiteral("Validazione della Pratica PRATICA1"));
        EXPECT_FALSE(v.cmdAvanti->isVisible());
        EXPECT_TRUE(v.cmdAltroFile->isVisible());
        EXPECT_EQ(v.cmdAltroFile->caption(), QStringLiteral("Visualizza &tutto"));
        const QString errori = v.htmlMostrato();
        EXPECT_TRUE(errori.contains(QStringLiteral("Dati da correggere o da controllare")));
        EXPECT_TRUE(errori.contains(QStringLiteral("Riq. 2 / SEDE"))) << "the panel's title beside the finding";
        EXPECT_TRUE(errori.contains(QStringLiteral("Riquadro obbligatorio non compilato")));
        EXPECT_TRUE(errori.contains(QStringLiteral("CampoNumerico: Ci sono caratteri non ammissibili per un campo numerico.")));
        EXPECT_TRUE(errori.contains(QStringLiteral("atto n. 2")));
        EXPECT_TRUE(errori.contains(QStringLiteral("Il modulo non ha regole di controllo")));
        EXPECT_TRUE(errori.contains(QStringLiteral("ERR-04")));
        // The page is searched as HTML source, so the ampersand is looked for in its escaped form.
        // The same string is found in the full view below, which shows that it is missing here
        // because of filtering and not because of its spelling.
        EXPECT_FALSE(errori.contains(QStringLiteral("ROSSI &amp; C"))) << "valid fields are left out";
        // Setting the value works as a click. The caption names the view the next click will
        // bring, so once it offers the findings only, the full report is what is on screen.
        v.cmdAltroFile->setValue(true);
        EXPECT_EQ(v.cmdAltroFile->caption(), QStringLiteral("Visualizza solo gli &avvisi"));
        EXPECT_TRUE(v.htmlMostrato().contains(QStringLiteral("ROSSI &amp; C")));
        EXPECT_TRUE(v.htmlMostrato().contains(QStringLiteral("Modulo Intercalare S")));
        v.cmdChiudi->setValue(true);
    });
    EXPECT_FALSE(avanti);
    EXPECT_EQ(programma->readFile(QStringLiteral("EsitiValidazione/PRATICA1.xml")), prima) << "the file is never rewritten";
}

// A panel is named as its form names it, never by the number the rules keep.
TEST_F(Visualizzatore, PanelsAreNamedAsTheirFormsNameThem) {
    // The number and the title are made to disagree: the panel with y=2 becomes y=66 titled "B /
    // ESTREMI DELL'ATTO". Only a viewer that takes the name from titolo can print "Riq. B". If the
    // report no longer held the replaced text, nothing would change and the checks for the new
    // titles would fail.
    QByteArray rapporto = rapportoConErrori();
    rapporto.replace("<riquadro y=\"2\" titolo=\"2 / SEDE\"", "<riquadro y=\"66\" titolo=\"B / ESTREMI DELL'ATTO\"");
    rapporto.replace("<riquadro y=\"21\" titolo=\"21 / VIETATO\"", "<riquadro y=\"86\" titolo=\"GENERALITA'\"");
    programma->writeFile(QStringLiteral("EsitiValidazione/PRATICA1.xml"), rapporto);
    apri(newZelvoDll3::AVVISI_ERRORI, true, [](Frm_201_FileLog& v) {
        const QString errori = v.htmlMostrato();
        EXPECT_TRUE(errori.contains(QStringLiteral("Riq. B / ESTREMI DELL'ATTO"))) << errori.toStdString();
        EXPECT_TRUE(errori.contains(QStringLiteral("Riq. GENERALITA'")));
        // This panel is not edited above, so it shows that an ordinary numbered title still comes
        // out as before.
        EXPECT_TRUE(errori.contains(QStringLiteral("Riq. 10 / ATTI DELL'IMPRESA")));
        EXPECT_FALSE(errori.contains(QStringLiteral("Riq. 66"))) << errori.toStdString();
        EXPECT_FALSE(errori.contains(QStringLiteral("Riq. 86")));
        v.cmdChiudi->setValue(true);
    });
}

// Goes through the ways of leaving the viewer when there are no errors. The go-on button returns
// true, the close button returns false, and any other way of closing returns the flag given at
// opening, here true. With outcome OK there is no second view to switch to, so the switch button
// is hidden.
TEST_F(Visualizzatore, CorrectValidationOffersTheFullReportAndTheWayOn) {
    EXPECT_TRUE(apri(newZelvoDll3::OK, true, [](Frm_201_FileLog& v) {
        EXPECT_FALSE(v.cmdAltroFile->isVisible());
        EXPECT_TRUE(v.cmdAvanti->isVisible());
        EXPECT_TRUE(v.htmlMostrato().contains(QStringLiteral("rapporto completo")));
        v.cmdAvanti->setValue(true);
    }));
    EXPECT_FALSE(apri(newZelvoDll3::AVVISI, true, [](Frm_201_FileLog& v) {
        EXPECT_TRUE(v.cmdAvanti->isVisible());
        v.cmdChiudi->setValue(true);
    }));
    EXPECT_TRUE(apri(newZelvoDll3::AVVISI, true, [](Frm_201_FileLog& v) { v.unload(); })) << "closed otherwise: the flag as opened";
    // Esc in the report closes it as its close box does.
    EXPECT_TRUE(apri(newZelvoDll3::AVVISI, true, [](Frm_201_FileLog& v) {
        // The key is sent to the browser control and not to the form, because the control holds
        // the focus while the user reads. The handler closes nothing itself, so loaded() can only
        // be false if the key did it.
        uitest::focus(v.WebBrowser1);
        QTest::keyClick(v.WebBrowser1, Qt::Key_Escape);
        EXPECT_FALSE(v.loaded());
    }));
}

TEST_F(Visualizzatore, WithoutItsStyleSheetsTheBareReportIsShown) {
    // With outcome ERRORI the viewer opens on the findings, the view that needs this sheet.
    // Without it the report's own XML is shown as text: the escaped "&lt;?xml" after the pre tag
    // proves that the markup is displayed and not interpreted.
    QFile::remove(programma->path(QStringLiteral("LIB/errori.xsl")));
    apri(newZelvoDll3::ERRORI, false, [](Frm_201_FileLog& v) {
        EXPECT_TRUE(v.htmlMostrato().startsWith(QStringLiteral("<pre>&lt;?xml")));
        v.cmdAltroFile->setValue(true);
        EXPECT_EQ(v.cmdAltroFile->caption(), QStringLiteral("Visualizza solo gli &avvisi")) << "the button still switches";
        v.cmdChiudi->setValue(true);
    });
}

TEST_F(Visualizzatore, SiblingEditionUsesItsOwnStyleSheets) {
    // The application name selects the pair of style sheets. The first opening happens before the
    // pair is copied in and must fall back to the bare report, not to the sheets of the standard
    // edition. The second finds them and renders the page, so the order of the two halves matters.
    globali().nomeApplicazione = QStringLiteral("Pirel Zodu");
    apri(newZelvoDll3::ERRORI, false, [](Frm_201_FileLog& v) {
        EXPECT_TRUE(v.htmlMostrato().startsWith(QStringLiteral("<pre>"))) << "its sheets are not there";
        v.cmdChiudi->setValue(true);
    });
    programma->copyFromInstall(QStringLiteral("LIB/tuttopirel.xsl"));
    programma->copyFromInstall(QStringLiteral("LIB/erroripirel.xsl"));
    apri(newZelvoDll3::ERRORI, false, [](Frm_201_FileLog& v) {
        EXPECT_TRUE(v.htmlMostrato().contains(QStringLiteral("Pirel Zodu - errori e avvisi")));
        v.cmdChiudi->setValue(true);
    });
}

TEST_F(Visualizzatore, PrintingGoesThroughThePrinterDialog) {
    const QString pdf = programma->path(QStringLiteral("stampa.pdf"));
    // The printer object is shared, so its output is sent to a file for this test and the name is
    // cleared again afterwards. Otherwise later printing would go to the same file.
    ui::printer().setOutputFileName(pdf);
    dialogs->driveModal(QStringLiteral("Frm_201_FileLog"), [this](ui::Form& f) {
        auto& v = static_cast<Frm_201_FileLog&>(f);
        // Each answer is set just before the click that brings up the dialog: the first refuses,
        // the second accepts. The viewer must survive the refusal and still print on the next
        // click.
        dialogs->answerPrinter(false);
        v.cmdStampa->setValue(true);
        dialogs->answerPrinter(true);
        v.cmdStampa->setValue(true);
        v.cmdChiudi->setValue(true);
    });
    Frm_201_FileLog::OpenForm(newZelvoDll3::EsitoValidazione(newZelvoDll3::ERRORI), false);
    ui::printer().setOutputFileName(QString());
    // QFile reports size 0 for a file that does not exist, so this one check covers both a print
    // that never happened and one that left next to nothing.
    EXPECT_GT(QFile(pdf).size(), 1000);
}

// Renders the viewer on a report with errors, for a look at it (run by hand:
// --gtest_also_run_disabled_tests; ZELVO_PNG names the picture).
TEST_F(Visualizzatore, DISABLED_PictureOfAReportWithErrors) {
    apri(newZelvoDll3::ERRORI, false, [](Frm_201_FileLog& v) {
        v.resize(1000, 760);
        const QString file = qEnvironmentVariableIsEmpty("ZELVO_PNG") ? QStringLiteral("/tmp/rapporto_errori.png")
                                                                      : qEnvironmentVariable("ZELVO_PNG");
        v.grab().save(file);
        v.cmdAltroFile->setValue(true);
        // The second picture's name comes from replacing ".png" in the first, for example
        // /tmp/rapporto_errori_tutto.png. A name given in ZELVO_PNG must therefore contain ".png",
        // or both pictures get the same name.
        v.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("_tutto.png")));
        v.cmdChiudi->setValue(true);
    });
}

// ---- the progress window ---------------------------------------------------------------

class Avanzamento : public Fixture {
protected:
    // Builds a filing whose weight is easy to count: one MODULO_INTS row plus three G_ATTI rows
    // that refer to it, four in all. The filing is tied to specification 1, which the refusal test
    // relies on when it adds a newer one.
    void SetUp() override {
        Fixture::SetUp();
        master(QStringLiteral("0"), QStringLiteral("S"), QStringLiteral("AV"));
        regole({pannello(QStringLiteral("AV"), QStringLiteral("S"), 1, QStringLiteral("1 / ATTI"), QStringLiteral("O")),
                elemento(QStringLiteral("AV"), QStringLiteral("S"), 1, 5, QStringLiteral("MODULO_INTS"), QStringLiteral("Testo"),
                         QStringLiteral("F")),
                elemento(QStringLiteral("AV"), QStringLiteral("S"), 1, 10, QStringLiteral("G_ATTI"), QStringLiteral("Descrizione"),
                         QStringLiteral("O"))});
        pratica(1, QStringLiteral("PRATICA1"));
        esegui(QStringLiteral("UPDATE PRATICHE SET VersioneSpecifica = 1 WHERE IDPratica = 1"));
        modulo(1, 1, QStringLiteral("S"), 1, true, 1);
        esegui(QStringLiteral("INSERT INTO MODULO_INTS (idINTS) VALUES (1)"));
        for (int i = 1; i <= 3; ++i)
            esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_INTS, Descrizione) VALUES (?, 1, 'ATTO')"), {vb::Variant(i)});
    }
};

TEST_F(Avanzamento, WindowRunsTheValidationOnTheFilingsWeight) {
    // The weight is taken from a separate Pratica object, so the maximum of the progress bar is
    // compared with the model's own figure. The check is an ASSERT because the expected percentage
    // is later divided by it.
    auto pratica = std::make_shared<newZelvoDll3::Pratica>();
    pratica->Init(handle(), vb::Variant(1L));
    const long peso = pratica->peso();
    ASSERT_EQ(peso, 4) << "the form's row and its three deeds";
    float massimo = 0, raggiunto = 0;
    QString percentuale;
    // The progress window needs nothing from the user, so its handler is empty. The report opens
    // while that window is still up, which is why the bar is read from inside the second handler.
    dialogs->driveModal(QStringLiteral("Frm_200_Controlli"), [](ui::Form&) {});
    dialogs->driveModal(QStringLiteral("Frm_201_FileLog"), [&](ui::Form& f) {
        // Looks for the progress window among the open forms and copies its figures into locals,
        // since they are checked after both windows have gone. If it were not found, the maximum
        // would stay 0 and the comparison with the weight would fail.
        for (ui::Form* aperta : ui::forms())
            if (auto* c = dynamic_cast<Frm_200_Controlli*>(aperta)) {
                massimo = c->progressBar->max();
                raggiunto = c->progressBar->value();
                percentuale = c->lblProgresso->caption();
                EXPECT_EQ(c->caption(), QStringLiteral("Controllo della pratica PRATICA1"));
            }
        static_cast<Frm_201_FileLog&>(f).cmdAvanti->setValue(true);
    });
    // Starts as false so that a true result can only come from the call, which sets it because the
    // report is left with the go-on button.
    bool valida = false;
    Frm_200_Controlli::OpenForm(1, QStringLiteral("PRATICA1"), false, true, valida);
    EXPECT_TRUE(valida);
    EXPECT_EQ(massimo, static_cast<float>(peso));
    EXPECT_EQ(raggiunto, 4.0f) << "three deeds and the form";
    // Four units reached, as a percentage of the weight: 400 / 4 = 100, so the label must read
    // "100%".
    EXPECT_EQ(percentuale, QString::number(qRound(400.0 / peso)) + QLatin1Char('%'));
    EXPECT_EQ(valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 1")).toInteger(), 40);
}

TEST_F(Avanzamento, FilingOfAnOlderSpecificationIsRefused) {
    // The filing was tied to version 1 in SetUp; adding version 2 is all it takes to make it
    // outdated.
    esegui(QStringLiteral("INSERT INTO versioneSPECIFICHE (ID, Versione, Descrizione, VersioneU3T) VALUES (2, '651', 'Nuove', '651')"));
    dialogs->driveModal(QStringLiteral("Frm_200_Controlli"), [](ui::Form&) {});
    boxes->answer(ui::vbOK, QStringLiteral("La pratica è con specifiche vecchie e quindi non validabile!"));
    // Starts as true, the opposite of the test above, so that a refusal which cleared the flag
    // would show. No handler is set for the report window, because the refusal comes before any
    // report.
    bool valida = true;
    Frm_200_Controlli::OpenForm(1, QStringLiteral("PRATICA1"), true, true, valida);
    EXPECT_TRUE(valida) << "unchanged";
    EXPECT_EQ(valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 1")).toInteger(), 20);
}

// ---- the single-form validation on the framework's sample window ---------------------------

// The framework's sample form window (form "9", MODULO_PROVA, panels 1 to 4)
// over the shared database: the rows it reads, with field rules of its own.
class Immediata : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // The rows go in as one script with statements separated by semicolons. Some inserts give
        // no column names, so their values depend on the column order of the tables.
        esegui(QStringLiteral(R"(
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm)
  VALUES ('9', 'PROVA', 'Modulo di prova', 'MODULO_PROVA', 'IDMODULO_PROVA', 99, True, 'frm_99_ModuloProva');
INSERT INTO Ctr_Riquadri VALUES ('9', 1, 0, 'txt(0)');
INSERT INTO Ctr_Riquadri VALUES ('9', 1, 0, 'txt(1)');
INSERT INTO Ctr_Riquadri VALUES ('9', 2, 0, 'txtPrv(0)');
INSERT INTO Ctr_Riquadri VALUES ('9', 2, 0, 'CmbPrv(0)');
INSERT INTO Ctr_Riquadri VALUES ('9', 2, 0, 'txt(2)');
INSERT INTO Ctr_Riquadri VALUES ('9', 4, 0, 'txt(5)');
INSERT INTO ctr (modello, tipoAllegato, modelloBase, Tabs, Controls) VALUES ('0', 0, '9', '|SSTab1-0|', '|lbl(0)|');
INSERT INTO TABELLA_PRV (CODICE, DESCRIZIONE) VALUES ('RM', 'ROMA');
INSERT INTO MODULO_PROVA (IDMODULO_PROVA, Denominazione, codiceProvincia, Comune) VALUES (1, 'ROSSI SRL', 'RM', 'ROMA');
INSERT INTO FIGLIO_PROVA VALUES (1, 1, 'PRIMA', 1)
)"));
        master(QStringLiteral("0"), QStringLiteral("9"), QStringLiteral("9"));
        const QString n = QStringLiteral("9"), t = QStringLiteral("MODULO_PROVA");
        R uno = pannello(n, n, 1, QStringLiteral("1 / DATI DELL'IMPRESA"), QStringLiteral("O")),
          due = pannello(n, n, 2, QStringLiteral("2 / SEDE")), tre = pannello(n, n, 3, QStringLiteral("3 / ATTI")),
          quattro = pannello(n, n, 4, QStringLiteral("4 / ALTRO"), QStringLiteral("V"));
        // The part after the dash is the tab index, one less than the panel number: panel 1 is on
        // tab 0 and panel 2 on tab 1. The test reads the tab pictures by these indexes.
        uno.titolo = QStringLiteral("SSTab1-0");
        due.titolo = QStringLiteral("SSTab1-1");
        tre.titolo = QStringLiteral("SSTab1-2");
        quattro.titolo = QStringLiteral("SSTab1-3");
        regole({uno, due, tre, quattro, elemento(n, n, 1, 10, t, QStringLiteral("Denominazione"), QStringLiteral("O")),
                elemento(n, n, 2, 10, t, QStringLiteral("Comune"), QStringLiteral("O")),
                elemento(n, n, 2, 20, t, QStringLiteral("codiceProvincia"), QStringLiteral("F"))});
        pratica(1, QStringLiteral("PROVA001"));
        modulo(1, 1, n, 1, true, 1);
        Globali& v = globali();
        v.idPraticaCorrente = 1;
        v.codicePraticaCorrente = QStringLiteral("PROVA001");
        v.idModuloCorrente = 1;
        v.codiceModuloCorrente = QStringLiteral("B");  // the tree node of a base form
        // The setting is off, so the test has to tick the validation check box on the form itself.
        v.cfgValidazioneImmediata = QStringLiteral("N");
        principale = std::make_unique<ui::MdiForm>(QStringLiteral("MDIFrm"));
        // The image list gets the main window as its parent and nothing here deletes it. The
        // pictures must be loaded before immagine() can compare them with those on the tabs.
        ImmaginiSegni::CaricaImmaginiSchede(*new ui::ImageList(principale.get(), QStringLiteral("ImageList1")));
        ui::Menu* aiuto = principale->addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&?"));
        for (const char* voce : {"mnuValidazioneContestuale", "mnuValidazionePratica", "mnuColonne"})
            aiuto->add(QLatin1String(voce), QLatin1String(voce));
        // The entry points are held in shared state, so what is installed here stays in place
        // until TearDown puts back an empty set.
        Validazione::installaPuntiDiIngresso();
        // The list of panels has to exist before the state of one of them can be set, so panel 2
        // is marked "DaCompilare" only afterwards.
        GestioneRiquadri::CreaListaRiquadri(1, 1, n, QStringLiteral("N"), false, n, QString());
        GestioneRiquadri::ImpostaStatoRiquadro(1, 1, 2, n, QStringLiteral("DaCompilare"), true);
    }
    // The main window is destroyed explicitly before the base clean-up. Left to the smart pointer
    // it would live until the fixture object itself goes, which is after the base TearDown.
    void TearDown() override {
        puntiDiIngressoModuli() = PuntiDiIngressoModuli();
        principale.reset();
        Fixture::TearDown();
    }
    ui::Picture immagine(int i) { return ImmaginiSegni::immagineScheda(i); }
    std::unique_ptr<ui::MdiForm> principale;
};

TEST_F(Immediata, SaveWritesAOneFormReportAndThePanelsAreMarked) {
    // The report on disk starts with a different form, id 7. Finding only id 1 after saving proves
    // that the file is replaced and not added to.
    programma->writeFile(QStringLiteral("EsitiValidazione/PROVA001.xml"),
                         "<pratica id='1' codice_zelvo='PROVA001'><modulo id='7' codice='2' valido='1'/></pratica>");
    FinestraProva f;
    f.OpenForm();
    f.ChkValidazione->setValue(ui::vbChecked);
    // txt(2) is listed under panel 2, where Comune is mandatory. Emptying it gives that panel the
    // error while panel 1 stays valid, so one save shows both pictures.
    f.txt(2).setText(QString());
    // Saving must succeed although panel 2 is wrong: the validation marks the panels but does not
    // hold back the save.
    ASSERT_TRUE(f.SalvaModulo());
    xml::Document d;
    ASSERT_TRUE(d.load(programma->path(QStringLiteral("EsitiValidazione/PROVA001.xml"))));
    QStringList moduli;
    // attributi() turns the node's name and attributes into one string, so the comparison also
    // fails on an attribute too many.
    for (const xml::Node& m : d.selectNodes(QStringLiteral("/pratica/modulo"))) moduli << attributi(m);
    EXPECT_EQ(moduli, QStringList{QStringLiteral("modulo id=1 codice=9 nome=PROVA descrizione=Modulo di prova ordinale=1")})
        << "the form alone, without valido";
    EXPECT_EQ(d.selectSingleNode(QStringLiteral("//riquadro[@y='1']")).getAttribute(QStringLiteral("valido")), QStringLiteral("1"));
    EXPECT_EQ(d.selectSingleNode(QStringLiteral("//riquadro[@y='2']/campo")).getAttribute(QStringLiteral("errore")), QStringLiteral("O"));
    EXPECT_TRUE(f.SSTab1->tabPicture(0) == immagine(6)) << "mandatory and valid";
    EXPECT_TRUE(f.SSTab1->tabPicture(1) == immagine(5)) << "invalid";
    EXPECT_EQ(valore(QStringLiteral("SELECT Count(*) FROM RIQUADRI_X_XML")).toLong(), 0) << "no snapshot rows";
    // Clears the form's query handler so that unload() closes the window without going through it.
    f.onQueryUnload = nullptr;
    f.unload();

    // A form the filing does not hold leaves the report as it was.
    const QByteArray prima = programma->readFile(QStringLiteral("EsitiValidazione/PROVA001.xml"));
    boxes->answer(ui::vbOK, QStringLiteral("Questo modulo non risulta validabile."));
    Validazione::ValidazioneImmediataModulo(handle(), 1, 1, QStringLiteral("Q"), riquadriModulo());
    EXPECT_EQ(programma->readFile(QStringLiteral("EsitiValidazione/PROVA001.xml")), prima);
}

}  // namespace
}  // namespace prova
