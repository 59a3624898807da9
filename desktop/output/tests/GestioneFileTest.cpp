// The produced-filing window: the list of the output folder with its marks,
// the state worked out from the folder, the refusals at opening, the
// removable-medium copy and the earlier outputs window.

#include "desktop/output/Frm_63_GestioneFilePratica.h"
#include "desktop/output/frm_64_ScarichiPrecedenti.h"
#include "desktop/output/tests/Prove.h"

#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Processi.h"

#include <QDir>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>

namespace {

using provauscita::BaseUscita;
using F63 = Frm_63_GestioneFilePratica;

const QString kCartellaProdotta = QStringLiteral("C:\\SPEDIX\\DATI\\PROVAXML.U3A");

// Starts from a filing already produced on drive C, with its folder filled. The contents of the
// files do not matter to these tests, which look at names and presence, so one byte is enough.
class GestioneFile : public BaseUscita {
protected:
    void SetUp() override {
        BaseUscita::SetUp();
        // As the output run leaves the sample filing.
        esegui(QStringLiteral("UPDATE PRATICHE SET Stato = 110, drive = 'C' WHERE IDPratica = 7"));
        // Eight files, of which the window lists four: the data file, the cover sheet, the
        // attachment and the summary. The text, record, log and XML files get no row.
        for (const char* f : {"PROVAXML.U3T", "PROVAXML.PDF", "ATTO.PDF", "PROVAXML.U3R", "PROVAXML.txt",
                              "PROVAXML.ced", "Firma.log", "PROVAXML.U3T.XML"})
            scrivi(kCartellaProdotta + QLatin1Char('\\') + QString::fromLatin1(f), "x");
    }
    void TearDown() override {
        // The drive mapping outlives the test object, and the temporary folder behind it is
        // already deleted by now, so drive A must be released here.
        win::setDrive(QLatin1Char('A'), QString());
        BaseUscita::TearDown();
    }
    // Opens the window and runs azione in it; the window is closed after.
    void apri(const std::function<void(F63&)>& azione) {
        // The action has to be registered before OpenForm, which runs it while the window is open
        // and returns after the window has closed. Checks placed after apri() therefore see what
        // closing has stored.
        dialogs->driveModal(QStringLiteral("Frm_63_GestioneFilePratica"), [&](ui::Form&) {
            azione(finestra);
            // The action may have closed the window itself, as signing without an application
            // does. The close button is pressed just when the window is still loaded.
            if (finestra.loaded()) finestra.Cmd(2).setValue(true);
        });
        finestra.OpenForm(7);
    }
    // Reads the state stored in the database; statoCorrente is the one the open window has worked
    // out, and the two can differ until the window closes.
    int stato() { return valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 7")).toInteger(); }
    // Searches from row 1, since row 0 holds the headings. The comparison is case-sensitive, and
    // -1 means that the file has no row.
    int riga(const QString& file) {
        for (int r = 1; r < finestra.Grid->rows(); ++r)
            if (finestra.Grid->textMatrix(r, F63::colFile) == file) return r;
        return -1;
    }
    QString cella(const QString& file, int colonna) {
        const int r = riga(file);
        // A missing row gives a readable text instead of an access at row -1, so a failed
        // comparison tells what went wrong.
        return r < 0 ? QStringLiteral("(riga assente)") : finestra.Grid->textMatrix(r, colonna);
    }
    F63 finestra;
};

// A signed filing: the cover sheet is stored as to sign, the attachment is
// still to sign; once the signed copies are there the filing is ready.
TEST_F(GestioneFile, FirmaDaFareEPoiPronta) {
    apri([&](F63& w) {
        EXPECT_EQ(w.cartellaPratica, kCartellaProdotta);
        // The heading and four files.
        ASSERT_EQ(w.Grid->rows(), 5);
        EXPECT_EQ(cella(QStringLiteral("PROVAXML.U3R"), F63::colDescrizioneDocumento), QStringLiteral("FILE DI RIEPILOGO"));
        EXPECT_EQ(cella(QStringLiteral("ATTO.PDF"), F63::colEsiste), QStringLiteral("OK"));
        EXPECT_EQ(cella(QStringLiteral("ATTO.PDF"), F63::colDaFirmare), QStringLiteral("SI"));
        EXPECT_EQ(cella(QStringLiteral("ATTO.PDF"), F63::colFirmato), QStringLiteral("NO"));
        // Shown with the value read before the update.
        EXPECT_EQ(cella(QStringLiteral("PROVAXML.PDF"), F63::colDaFirmare), QStringLiteral("NO"));
        EXPECT_EQ(w.lblStatoPratica->caption(), QStringLiteral("FILE ALLEGATI DA FIRMARE"));
        // State 70, "to sign", replaces the 110 that SetUp stored: the window goes by what it
        // finds in the folder.
        EXPECT_EQ(w.statoCorrente, 70);
        EXPECT_FALSE(w.mnuVarnisol->enabled());
        // The summary file and the data file cannot be signed.
        w.Grid->setRow(riga(QStringLiteral("PROVAXML.U3R")));
        // The handler that enables the buttons is called directly after the row is set, so the
        // check on the sign button does not depend on a selection event.
        w.Grid_SelChange();
        EXPECT_FALSE(w.Cmd(0).isEnabled());
        w.Grid->setRow(riga(QStringLiteral("ATTO.PDF")));
        w.Grid_SelChange();
        EXPECT_TRUE(w.Cmd(0).isEnabled());

        scrivi(kCartellaProdotta + QStringLiteral("\\ATTO.PDF.P7M"), "p7m");
        scrivi(kCartellaProdotta + QStringLiteral("\\ATTO.PDF.TSD"), "tsd");
        // Reads the folder again in the open window, so the new files count without reopening it.
        // The signed copy now has a row under its own name, "ATTO.PDF.P7M".
        w.CaricaGrigliaFile(7, w.cartellaPratica, w.firmaDigitaleSI);
        EXPECT_EQ(cella(QStringLiteral("ATTO.PDF.P7M"), F63::colFirmato), QStringLiteral("SI"));
        EXPECT_EQ(cella(QStringLiteral("PROVAXML.PDF"), F63::colFirmato), QStringLiteral("NO"));
        // One signature is not enough: the cover sheet is still unsigned, which holds the filing
        // at 70. It moves to 100 once PROVAXML.PDF.P7M exists as well.
        EXPECT_EQ(w.statoCorrente, 70);

        scrivi(kCartellaProdotta + QStringLiteral("\\PROVAXML.PDF.P7M"), "p7m");
        w.CaricaGrigliaFile(7, w.cartellaPratica, w.firmaDigitaleSI);
        EXPECT_EQ(w.statoCorrente, 100);
        EXPECT_EQ(w.lblStatoPratica->caption(), QStringLiteral("PRONTA"));
        EXPECT_TRUE(w.SemaforoVerde->isVisibleTo(&w));
        EXPECT_TRUE(w.mnuScaricoFloppy->enabled());
    });
    // The flag has reached the database, although the first listing still showed "NO" for the
    // cover sheet.
    EXPECT_TRUE(valore(QStringLiteral("SELECT firmaDigitale FROM MODULO_RP WHERE IDMODULO_RP = 5 AND IDInterno = 2")).toBool());
}

// Names and descriptions whole: each shown column is as wide as its widest
// text, and the last one can be scrolled into view.
TEST_F(GestioneFile, LeColonneMostranoINomiInteri) {
    apri([&](F63& w) {
        w.show();
        // Lets the pending layout and resize events run; the widths and the frame measured below
        // would otherwise be those from before the window was laid out.
        QCoreApplication::processEvents();
        ui::FlexGrid& g = *w.Grid;
        const QFontMetrics misura(g.font());
        int ultima = -1;
        // Two ways of counting meet here: colWidth() and textMatrix() include the fixed columns,
        // while columnWidth() starts after them. With one fixed column, grid column 3 is view
        // column 2.
        for (int c = g.fixedCols(); c < g.cols(); ++c) {
            // A width of 0 marks a hidden column, which has no text to show and cannot be the last
            // one to scroll to.
            if (g.colWidth(c) == 0) continue;
            ultima = c - g.fixedCols();
            // Starts at row 0, so the headings have to fit too.
            for (int r = 0; r < g.rows(); ++r)
                EXPECT_GE(g.columnWidth(c - g.fixedCols()), misura.horizontalAdvance(g.textMatrix(r, c)))
                    << g.textMatrix(r, c).toStdString();
        }
        // Without a visible column ultima would stay at -1, and the scroll check below would
        // measure a column that does not exist.
        ASSERT_GE(ultima, 0);
        // The window opens as wide as its columns, as far as the screen
        // goes, its whole frame on the screen.
        const QRect libero = w.screen()->availableGeometry();
        EXPECT_TRUE(libero.contains(w.frameGeometry()));
        // A scroll bar is accepted only when the window already fills the screen, give or take its
        // borders. On a screen 1280 wide with a frame 2 wider than the window, the frame must be
        // at least 1280 - 4 - 1 = 1275 wide.
        if (g.horizontalScrollBar()->maximum() > 0)
            EXPECT_GE(w.frameGeometry().width(), libero.width() - 2 * (w.frameGeometry().width() - w.width()) - 1)
                << "scrolls sideways only at the screen's width";
        g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
        // Scrolled fully to the right, the right edge of the last visible column must lie inside
        // the viewport.
        EXPECT_LE(g.columnViewportPosition(ultima) + g.columnWidth(ultima), g.viewport()->width()) << "the last column is reached";
    });
}

// With no signing application "&Firma" says so and the window closes, which
// derives the state again from the folder.
TEST_F(GestioneFile, FirmaSenzaApplicazioneChiude) {
    (*g)->cfgFirma.clear();
    apri([&](F63& w) {
        w.Grid->setRow(riga(QStringLiteral("ATTO.PDF")));
        w.Grid_SelChange();
        ASSERT_TRUE(w.Cmd(0).isEnabled());
        // The answer is queued before the click, because the box opens and is answered while
        // setValue() is still running.
        boxes->answer(ui::vbOK, QStringLiteral("Non è stato indicato alcun software per la firma digitale."));
        w.Cmd(0).setValue(true);
        EXPECT_FALSE(w.loaded());
    });
    // SetUp stored 110. The unsigned attachment brings the filing back to 70, and closing writes
    // that to the database.
    EXPECT_EQ(stato(), 70);
}

// "&Vai alla cartella..." where the desktop has no file manager: a box says
// where the filing's folder is, and the window stays.
TEST_F(GestioneFile, VaiAllaCartellaSenzaGestoreDiFileDiceDoveSiTrova) {
    // Puts a program that does not exist in place of the file manager, so opening the folder fails
    // whatever the desktop offers.
    win::setDocumentOpener(QStringLiteral("/nessun/gestore"));
    apri([&](F63& w) {
        boxes->answer(ui::vbOK, QStringLiteral("La pratica si trova nella cartella:\r") + locale(kCartellaProdotta));
        w.Cmd(1).setValue(true);
        EXPECT_TRUE(w.loaded());
    });
    // The opener is shared by the process, not owned by the window, so the default has to be
    // restored for the tests that follow.
    win::setDocumentOpener(QString());
    // Stops here if no box was shown, since last() must not be called on an empty list.
    ASSERT_FALSE(boxes->shown().isEmpty());
    EXPECT_TRUE(boxes->shown().last().request.prompt.contains(QStringLiteral("gestore di file")));
}

TEST_F(GestioneFile, AllegatoMancante) {
    QFile::remove(locale(kCartellaProdotta + QStringLiteral("\\ATTO.PDF")));
    apri([&](F63& w) {
        EXPECT_EQ(cella(QStringLiteral("ATTO.PDF"), F63::colEsiste), QStringLiteral("MANCA"));
        EXPECT_TRUE(w.fileMancanti);
        // A missing file outranks a missing signature: nothing is signed here either, yet the
        // state is 60 and not 70.
        EXPECT_EQ(w.statoCorrente, 60);
        EXPECT_EQ(w.lblStatoPratica->caption(), QStringLiteral("FILE ALLEGATI MANCANTI"));
        EXPECT_TRUE(w.SemaforoRosso->isVisibleTo(&w));
    });
}

// Parked by the filing service: the data file is gone and the marker is there.
TEST_F(GestioneFile, ParcheggiataDalServizio) {
    // The other files stay in place, so the marker and the absent data file are what sets this
    // folder apart from the one in FirmaDaFareEPoiPronta. The row then reads "PARK", not "MANCA"
    // as for an absent attachment.
    QFile::remove(locale(kCartellaProdotta + QStringLiteral("\\PROVAXML.U3T")));
    scrivi(kCartellaProdotta + QStringLiteral("\\PROVAXML.prk"), "");
    apri([&](F63& w) {
        EXPECT_EQ(cella(QStringLiteral("PROVAXML.U3T"), F63::colEsiste), QStringLiteral("PARK"));
        EXPECT_EQ(w.statoCorrente, 130);
        EXPECT_EQ(w.lblStatoPratica->caption(), QStringLiteral("PARCHEGGIATA DA VARNISOL"));
        EXPECT_TRUE(w.SemaforoArancio->isVisibleTo(&w));
    });
}

// Sent: only the ".BAK" folder with the code's ".sig"; the banner stops
// blinking at the first tick.
TEST_F(GestioneFile, SpeditaDaCartellaBak) {
    // Renaming, rather than adding a second folder, matters: with a ".U3A" folder still there the
    // window would choose that one, as U3APreferitaABak shows.
    QDir(locale(QStringLiteral("C:\\SPEDIX\\DATI"))).rename(QStringLiteral("PROVAXML.U3A"), QStringLiteral("PROVAXML.BAK"));
    scrivi(QStringLiteral("C:\\SPEDIX\\DATI\\PROVAXML.BAK\\PROVAXML.sig"), "");
    // This box appears during opening, so its answer must be waiting before apri() is called.
    boxes->answer(ui::vbOK, QStringLiteral("Per questa pratica è già avvenuto un deposito telematico!"));
    apri([&](F63& w) {
        EXPECT_EQ(w.statoCorrente, 140);
        EXPECT_EQ(w.lblStatoPratica->caption(), QStringLiteral("SPEDITA DA VARNISOL"));
        EXPECT_FALSE(w.Cmd(0).isEnabled());
        // Calls the tick handler directly instead of waiting for the timer. One call has to be
        // enough to stop it.
        w.timer_Timer();
        EXPECT_FALSE(w.timer.isActive());
    });
}

TEST_F(GestioneFile, U3APreferitaABak) {
    QDir().mkpath(locale(QStringLiteral("C:\\SPEDIX\\DATI\\PROVAXML.BAK")));
    apri([&](F63& w) { EXPECT_EQ(w.cartellaPratica, kCartellaProdotta); });
}

// A case is a statement that spoils the sample filing and the text of the box that must refuse it.
struct CasoApertura {
    const char* sql;
    const char* messaggio;
};
class AperturaRifiutata : public GestioneFile, public testing::WithParamInterface<CasoApertura> {};

TEST_P(AperturaRifiutata, FinestraNonAperta) {
    esegui(QString::fromLatin1(GetParam().sql));
    // The messages hold accented letters and are read as UTF-8; the statements are plain ASCII.
    boxes->answer(ui::vbOK, QString::fromUtf8(GetParam().messaggio));
    // OpenForm is called without apri(), as no modal window is expected that could be driven: the
    // refusal comes before the window is loaded.
    finestra.OpenForm(7);
    EXPECT_FALSE(finestra.loaded());
    // Exactly one box: the first refusal ends the opening and no second message follows.
    EXPECT_EQ(boxes->shown().size(), 1);
}

// The three cases fail at different points: drive Z is not available, the changed code matches no
// folder on the disk, and the deleted row leaves no filing to read.
INSTANTIATE_TEST_SUITE_P(
    Casi, AperturaRifiutata,
    testing::Values(CasoApertura{"UPDATE PRATICHE SET drive = 'Z' WHERE IDPratica = 7",
                                 "Il drive 'Z' su cui è stata scaricata questa pratica, non è disponibile"},
                    CasoApertura{"UPDATE PRATICHE SET CodiceZelvo = 'ALTRO123' WHERE IDPratica = 7",
                                 "Cartella pratica scaricata non trovata!"},
                    CasoApertura{"DELETE FROM PRATICHE WHERE IDPratica = 7", "Pratica non trovata!"}));

// The copy to the medium in drive A: every file but the text, record, log and
// XML files; the folder takes its new name and the filing state 120.
TEST_F(GestioneFile, ScaricoSuFloppy) {
    // With signing switched off for the filing, the unsigned files no longer hold it at 70 and the
    // copy is allowed straight away.
    esegui(QStringLiteral("UPDATE PRATICHE SET firmaDigitaleSI = False WHERE IDPratica = 7"));
    QTemporaryDir floppy;
    // A temporary folder plays the medium. It is declared outside the action because its contents
    // are checked after the window has closed.
    win::setDrive(QLatin1Char('A'), floppy.path());
    apri([&](F63& w) {
        EXPECT_EQ(w.lblStatoPratica->caption(), QStringLiteral("PRONTA per lo scarico su floppy"));
        ASSERT_TRUE(w.mnuScaricoFloppy->enabled());
        w.mnuScaricoFloppy_Click();
        EXPECT_EQ(w.lblStatoPratica->caption(), QStringLiteral("SCARICATA SU FLOPPY"));
        EXPECT_FALSE(w.mnuStampaDistinta->enabled());
        EXPECT_EQ(w.cartellaPratica, kCartellaProdotta + QStringLiteral("Floppy"));
    });
    // Four of the eight files arrive: PROVAXML.txt, PROVAXML.ced, Firma.log and PROVAXML.U3T.XML
    // stay behind.
    EXPECT_EQ(QDir(floppy.path() + QStringLiteral("/WZELVO/DATIRI")).entryList(QDir::Files, QDir::Name),
              (QStringList{"ATTO.PDF", "PROVAXML.PDF", "PROVAXML.U3R", "PROVAXML.U3T"}));
    EXPECT_TRUE(win::folderExists(QStringLiteral("C:\\SPEDIX\\DATI\\PROVAXML.U3AFloppy")));
    // The folder is renamed, not copied: the old name must be gone.
    EXPECT_FALSE(win::folderExists(kCartellaProdotta));
    // Read after closing, so 120 also outlasts the window, which does not set the filing back to
    // ready.
    EXPECT_EQ(stato(), 120);
}

// "Info scarico su floppy" tells the copy by hand with the folders as this
// system writes them.
TEST_F(GestioneFile, InfoScaricoSuFloppyConLeCartelleDiQuestoSistema) {
    apri([&](F63& w) {
        boxes->answer(ui::vbOK, QStringLiteral("la cartella WZELVO/DATIRI ed in essa trasportarvi tutti i files presenti nella "
                                               "cartella di scarico (SPEDIX/DATI/...U3A)"));
        ASSERT_TRUE(w.mnuInfoScaricoFloppy->click());
        // Looks at the whole text, as the expected answer above covers just a part of it.
        EXPECT_FALSE(boxes->shown().last().request.prompt.contains(QLatin1Char('\\')));
    });
}

TEST_F(GestioneFile, FloppySenzaSpazioONonInserito) {
    esegui(QStringLiteral("UPDATE PRATICHE SET firmaDigitaleSI = False WHERE IDPratica = 7"));
    apri([&](F63& w) {
        // No folder is mapped to drive A yet, so the first attempt meets an empty drive.
        boxes->answer(ui::vbOK, QStringLiteral("Attenzione nell'unità A non è inserito alcun dischetto"));
        w.mnuScaricoFloppy_Click();
        QTemporaryDir floppy;
        win::setDrive(QLatin1Char('A'), floppy.path());
        QDir().mkpath(floppy.path() + QStringLiteral("/PIENO"));
        QFile f(floppy.path() + QStringLiteral("/PIENO/GRANDE.BIN"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Half the capacity in use is enough for the refusal, although the files to copy hold one
        // byte each. The large file lies in a subfolder, so the space taken there has to be
        // counted too.
        f.resize(F63::kCapacitaSupporto / 2);
        f.close();
        boxes->answer(ui::vbOK, QStringLiteral("Attezione lo spazio su disco non è sufficiente"));
        w.mnuScaricoFloppy_Click();
        // A refused copy must not rename the folder; that belongs to a completed one.
        EXPECT_EQ(w.cartellaPratica, kCartellaProdotta);
    });
    // The stored state is 100, ready to copy: neither the 120 of a finished copy nor the 110 from
    // SetUp.
    EXPECT_EQ(stato(), 100);
}

TEST_F(GestioneFile, StampaAnnullataOSenzaTesto) {
    apri([&](F63& w) {
        // Two separate causes: first the text file exists and the printer choice is cancelled,
        // then the choice is accepted and the file is gone. Each click meets one obstacle, so its
        // box cannot come from the other.
        dialogs->answerPrinter(false);
        boxes->answer(ui::vbOK, QStringLiteral("Operazione di stampa annullata!"));
        w.mnuStampaDistinta_Click();
        QFile::remove(locale(kCartellaProdotta + QStringLiteral("\\PROVAXML.txt")));
        dialogs->answerPrinter(true);
        boxes->answer(ui::vbOK, QStringLiteral("Attenzione il file non esiste la stampa verrà annullata"));
        w.mnuStampaDistinta_Click();
    });
}

// ---- earlier outputs

class ScarichiPrecedenti : public BaseUscita {
protected:
    // Makes an output folder with its record file, named by the part before the first dot:
    // "ABCD1234.BAK" gets "ABCD1234.ced". The IDPratica inside, not the folder name, ties the
    // output to a filing.
    void cartella(const QString& nome, const QString& id) {
        const QString base = QStringLiteral("C:\\SPEDIX\\DATI\\") + nome + QLatin1Char('\\');
        const QString codice = nome.left(nome.indexOf(QLatin1Char('.')));
        scrivi(base + codice + QStringLiteral(".ced"),
               ("[Generale]\r\nIDPratica=" + id + "\r\nDataScarico=03/06/2024 10:00\r\nAnomalie=\r\n").toLatin1());
    }
};

TEST_F(ScarichiPrecedenti, ElencoCancellazioneEChiusura) {
    cartella(QStringLiteral("ABCD1234.BAK"), QStringLiteral("7"));
    // The ".sig" file marks this output as sent, which shows as "X" in the list.
    scrivi(QStringLiteral("C:\\SPEDIX\\DATI\\ABCD1234.BAK\\ABCD1234.sig"), "");
    cartella(QStringLiteral("EFGH5678.U3A"), QStringLiteral("7"));
    cartella(QStringLiteral("ALTRA000.U3A"), QStringLiteral("8"));
    QDir().mkpath(locale(QStringLiteral("C:\\SPEDIX\\DATI\\SENZAPUNTO")));
    const auto elenco = frm_64_ScarichiPrecedenti::CaricaScarichi(7, QStringLiteral("C:\\SPEDIX\\DATI\\"),
                                                                  QStringLiteral("C:\\SPEDIX\\DATI\\EFGH5678.U3A"));
    // Two of four folders remain: ALTRA000.U3A has a record for filing 8, and SENZAPUNTO has
    // neither an extension nor a record.
    ASSERT_EQ(elenco.size(), 2);
    EXPECT_EQ(elenco.at(0).cartella, QStringLiteral("ABCD1234.BAK"));
    EXPECT_EQ(elenco.at(0).spedita, QStringLiteral("X"));
    EXPECT_TRUE(elenco.at(0).attuale.isEmpty());
    // The current output is the one whose folder was passed as the last argument; the other row
    // leaves this mark empty.
    EXPECT_EQ(elenco.at(1).attuale, QStringLiteral("X"));
    EXPECT_EQ(elenco.at(1).dataScarico, QStringLiteral("03/06/2024 10:00"));

    frm_64_ScarichiPrecedenti finestra;
    dialogs->driveModal(QStringLiteral("frm_64_ScarichiPrecedenti"), [&](ui::Form&) {
        // The heading and two outputs, in the order of the list above: row 1 is ABCD1234.BAK and
        // row 2 the current EFGH5678.U3A.
        ASSERT_EQ(finestra.fxgScarichi->rows(), 3);
        // The current output cannot be deleted here.
        finestra.fxgScarichi->setRow(2);
        finestra.fxgScarichi_Click();
        EXPECT_FALSE(finestra.cmdCancellaScarico->isEnabled());
        finestra.fxgScarichi->setRow(1);
        finestra.fxgScarichi_Click();
        ASSERT_TRUE(finestra.cmdCancellaScarico->isEnabled());
        boxes->answer(ui::vbYes, QStringLiteral("Procedere alla cancellazione della cartella selezionata?"));
        finestra.cmdCancellaScarico->setValue(true);
        EXPECT_FALSE(win::folderExists(QStringLiteral("C:\\SPEDIX\\DATI\\ABCD1234.BAK")));
        // The list is rebuilt after the deletion, so the current output moves up from row 2 to row
        // 1.
        ASSERT_EQ(finestra.fxgScarichi->rows(), 2);
        EXPECT_EQ(finestra.fxgScarichi->textMatrix(1, 1), QStringLiteral("EFGH5678.U3A"));
        finestra.cmdChiudi->setValue(true);
    });
    // A trailing backslash on the current folder still matches its row.
    finestra.OpenForm(7, QStringLiteral("C:\\SPEDIX\\DATI\\EFGH5678.U3A\\"));
}

TEST_F(ScarichiPrecedenti, NessunoScarico) {
    // The output folder exists but is empty, so the box is about finding no output and not about a
    // missing path.
    QDir().mkpath(locale(QStringLiteral("C:\\SPEDIX\\DATI")));
    frm_64_ScarichiPrecedenti finestra;
    boxes->answer(ui::vbOK, QStringLiteral("Per la pratica in esame non è stato trovato alcuno scarico!"));
    finestra.OpenForm(7, QString());
    EXPECT_FALSE(finestra.loaded());
}

}  // namespace
