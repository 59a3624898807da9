// The sample form window driven as a user would: load, typing, Applica,
// Annulla, grid rows, closing, a read-only filing, panel clearing, the marks
// of a validation report, notes, code fields and help anchors.

#include "core/common/commonCombo.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/tests/ModuloDiProva.h"
#include "platform/vb/Errore.h"

#include <QLayout>
#include <QTest>

namespace {

// Keeps the sample window in w, so that a test can prepare the database, the globals or the window
// itself before OpenForm runs. The table of entry points is shared state that outlives a test, so
// it is put back to its defaults on both sides.
class Modulo : public prova::BaseModulo {
protected:
    void SetUp() override {
        BaseModulo::SetUp();
        creaStati();
        puntiDiIngressoModuli() = PuntiDiIngressoModuli();
    }
    void TearDown() override {
        // The window goes while the base fixture is still set up. The entry points are reset
        // because tests install lambdas holding references to their own locals, which are gone by
        // now.
        w.reset();
        puntiDiIngressoModuli() = PuntiDiIngressoModuli();
        BaseModulo::TearDown();
    }
    // Builds a new window, loads it and returns a reference into w. What the load must see, such
    // as SQL changes, globals and answers to boxes it raises, has to be in place before the call;
    // tests that alter the window between construction and loading fill w themselves.
    prova::FinestraProva& apri() {
        w = std::make_unique<prova::FinestraProva>();
        w->OpenForm();
        return *w;
    }
    // Fetches a picture from the main window's image list, so that a tab's mark can be recognised
    // by comparison: 2 for a mandatory panel, 5 for an invalid one, 9 for one valid with warnings.
    ui::Picture immagine(int i) {
        return dynamic_cast<ui::ImageList*>(principale->control(QStringLiteral("ImageList1"), -1))->picture(vb::Variant(i));
    }
    QString testo(const QString& sql) { return valore(sql).toText(); }
    // Looks a panel up by its number, not its position. A missing panel is recorded with EXPECT,
    // since ASSERT cannot be used in a function that returns a value, and entry 0 then gives the
    // reference something to bind to.
    const InfoRiquadro& riquadro(int n) {
        const int i = GestioneRiquadri::TrovaRiquadro(riquadriModulo(), n);
        EXPECT_GE(i, 0) << "panel " << n;
        return riquadriModulo()[static_cast<size_t>(i < 0 ? 0 : i)];
    }
    std::unique_ptr<prova::FinestraProva> w;
};

TEST_F(Modulo, LoadingShowsTheRowThePanelsAndTheMandatoryMarks) {
    prova::FinestraProva& f = apri();
    EXPECT_EQ(f.caption().toStdString(), "(99) Modulo di prova - Pratica: PROVA001");
    EXPECT_EQ(f.txt(0).text().toStdString(), "ROSSI SRL");
    EXPECT_EQ(f.txtPrv(0).text().toStdString(), "RM");
    EXPECT_EQ(f.CmbPrv(0).text().toStdString(), "ROMA [RM]") << "the code field found its item";
    EXPECT_EQ(f.Dtp(0).value().toQDate(), QDate(2024, 3, 15));
    EXPECT_EQ(f.chk(0).value(), ui::vbChecked);
    EXPECT_EQ(f.txt(0).maxLength(), 50) << "lengths from the columns";
    // Three rows are the heading and two records, so record n stands in grid row n.
    ASSERT_EQ(f.Grid(0).rows(), 3);
    EXPECT_EQ(f.Grid(0).textMatrix(2, 2).toStdString(), "SECONDA");
    EXPECT_EQ(f.Grid(0).colWidth(1), 0) << "the key column is hidden";

    ASSERT_EQ(riquadriModulo().size(), 4u);
    EXPECT_TRUE(riquadro(4).vietato);
    EXPECT_FALSE(f.SSTab1->tabVisible(3)) << "a tab without a panel to compile is hidden";
    EXPECT_FALSE(f.txt(5).enabled()) << "the forbidden panel's controls are disabled";
    EXPECT_TRUE(riquadro(1).datiCampi);
    EXPECT_TRUE(riquadro(3).datiGriglia);

    EXPECT_EQ(f.lbl(0).foreColor(), 255);
    EXPECT_TRUE(f.lbl(0).fontBold());
    // Tabs count from 0 and panels from 1: panel 1 is on tab 0, and the forbidden panel 4 on tab
    // 3.
    EXPECT_TRUE(f.SSTab1->tabPicture(0) == immagine(2)) << "the mandatory panel's tab";
    EXPECT_TRUE(f.lblNote(0).visible());
    EXPECT_FALSE(f.lblRiquadriNonSpuntati->visible()) << "every panel it offers is ticked";

    // Filling the controls during the load must not pass for an edit, so the modified flag and the
    // save and cancel buttons are still off.
    EXPECT_FALSE(f.datiModificati);
    EXPECT_FALSE(f.cmd_Salva->enabled());
    EXPECT_FALSE(f.cmd_Annulla->enabled());
    EXPECT_FALSE(f.Cmd(2).enabled()) << "the grid's Ok waits for an edit";
    EXPECT_TRUE(principale->control(QStringLiteral("mnuValidazioneContestuale"), -1)->visible());
    EXPECT_FALSE(principale->control(QStringLiteral("mnuColonne"), -1)->visible());
}

// Beside "Validazione Immediata" the window names the panels left unticked
// in the workbench (a forbidden one is not among them) and says where to
// tick them; with every panel ticked it says nothing.
TEST_F(Modulo, ThePanelsLeftUntickedAreNamedWithWhereToTickThem) {
    // The state is stored before the window opens because the notice is checked straight after the
    // load. Panel 3 is left unticked; panel 4, forbidden, must stay out of the text.
    GestioneRiquadri::ImpostaStatoRiquadro(1, 1, 3, QStringLiteral("9"), QStringLiteral("DaCompilare"), false);
    prova::FinestraProva& f = apri();
    EXPECT_TRUE(f.lblRiquadriNonSpuntati->visible());
    EXPECT_EQ(f.lblRiquadriNonSpuntati->caption().toStdString(),
              "Riquadro non spuntato: 3. Per compilarlo spuntarlo nell'elenco dei riquadri della finestra (4) della "
              "pratica: finché non è spuntato i suoi campi restano disabilitati e la sua scheda nascosta.")
        << "one panel: the singular";
}

// The notice names the panels as the workbench's list shows them, in its
// order, not by their keys: the number before " / ", or the whole title when
// it has none.
TEST_F(Modulo, TheUntickedPanelsAreNamedAsTheWorkbenchListShowsThem) {
    // This title has no " / ", so the notice shows it whole, while 'A5 / ATTI' below is cut to
    // "A5". The orderKey of 5 is there to bring panel 3 ahead of panel 2, so that the list's order
    // and the order of the keys give different texts.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DescrizioneRiquadro = 'SEDE LEGALE' WHERE IDRiquadro = 2"));
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DescrizioneRiquadro = 'A5 / ATTI', orderKey = 5 WHERE "
                          "IDRiquadro = 3"));
    for (long riquadro : {2L, 3L})
        GestioneRiquadri::ImpostaStatoRiquadro(1, 1, riquadro, QStringLiteral("9"), QStringLiteral("DaCompilare"), false);
    prova::FinestraProva& f = apri();
    EXPECT_TRUE(f.lblRiquadriNonSpuntati->caption().startsWith(QStringLiteral("Riquadri non spuntati: A5, SEDE LEGALE. Per compilarli spuntarli")))
        << f.lblRiquadriNonSpuntati->caption().toStdString();
}

TEST_F(Modulo, TypingAndApplicaWriteTheRowAnnullaReadsItAgain) {
    prova::FinestraProva& f = apri();
    f.txt(2).setText(QStringLiteral("Milano"));
    EXPECT_TRUE(f.datiModificati);
    EXPECT_TRUE(f.cmd_Salva->enabled());
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(f.controlliEseguiti, 1);
    EXPECT_EQ(testo(QStringLiteral("SELECT Comune FROM MODULO_PROVA WHERE IDMODULO_PROVA = 1")).toStdString(), "MILANO");
    EXPECT_EQ(f.txt(2).text().toStdString(), "MILANO") << "read again after the save";
    EXPECT_FALSE(f.cmd_Salva->enabled());

    f.txt(2).setText(QStringLiteral("TORINO"));
    f.chk(0).setValue(ui::vbUnchecked);
    f.cmd_Annulla_Click();
    EXPECT_EQ(f.txt(2).text().toStdString(), "MILANO");
    EXPECT_EQ(f.chk(0).value(), ui::vbChecked);
    EXPECT_FALSE(f.datiModificati);

    // Makes the window's own check fail: SalvaModulo returns false, the table keeps MILANO, and
    // the window stays modified, so the change can still be saved or cancelled.
    f.rifiutaSalvataggio = true;
    f.txt(2).setText(QStringLiteral("TORINO"));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(testo(QStringLiteral("SELECT Comune FROM MODULO_PROVA")).toStdString(), "MILANO") << "the window's check stops it";
    EXPECT_TRUE(f.datiModificati);
}

// The link dies once the save is committed: the window says in words that
// the data were saved and could not be read back, and shows itself saved.
TEST_F(Modulo, ALinkLostAfterTheCommitLeavesTheWindowSavedAndSaysSo) {
    prova::FinestraProva& f = apri();
    f.txt(2).setText(QStringLiteral("Milano"));
    // The hook runs after the commit, so the exception can no longer undo the write; it stops the
    // reading back that follows.
    f.dopoConferma = [] {
        throw vb::Errore(3043, QStringLiteral("Il collegamento con il server della base dati si è interrotto."), QStringLiteral("dao"));
    };
    // The answer is queued before the click, because the box is raised and answered while the
    // click is being handled. An empty queue afterwards shows that the expected box did appear.
    boxes->answer(ui::vbOK, QStringLiteral("I dati sono stati salvati, ma la finestra non ha potuto rileggerli"));
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_EQ(boxes->shown().size(), 1) << "no error report beside it";
    EXPECT_TRUE(boxes->shown().first().request.prompt.contains(QStringLiteral("si è interrotto")));
    EXPECT_EQ(testo(QStringLiteral("SELECT Comune FROM MODULO_PROVA WHERE IDMODULO_PROVA = 1")).toStdString(), "MILANO");
    EXPECT_FALSE(f.datiModificati);
    EXPECT_FALSE(f.cmd_Salva->enabled());
}

TEST_F(Modulo, ApplicaValidatesWhenTheBoxIsTicked) {
    QList<long> chiamate;
    puntiDiIngressoModuli().validazioneImmediataModulo = [&](const dao::DatabasePtr&, long pratica, long modulo,
                                                             const QString& codice, const ListaRiquadri& riquadri) {
        chiamate << pratica << modulo << codice.toLong() << static_cast<long>(riquadri.size());
    };
    prova::FinestraProva& f = apri();
    f.txt(2).setText(QStringLiteral("X"));
    f.SalvaModulo();
    EXPECT_TRUE(chiamate.isEmpty());
    f.ChkValidazione->setValue(ui::vbChecked);
    f.txt(2).setText(QStringLiteral("Y"));
    f.SalvaModulo();
    // One call in all, made by the second save: filing 1, form 1, code "9" turned into a number,
    // and the four panels of the form. A further call would have added more entries.
    EXPECT_EQ(chiamate, (QList<long>{1, 1, 9, 4}));
}

TEST_F(Modulo, AGridDeletionWaitsForApplicaAndAnnullaBringsTheRowBack) {
    prova::FinestraProva& f = apri();
    // The delete command works on the grid's current row, so the row is set first. Setting a
    // command button's Value to True runs its Click, as in VB.
    f.Grid(0).setRow(1);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.Cmd(1).setValue(true);
    // Column 0 carries the row's state: "X" marks a deletion waiting for Applica. The record is
    // still in the table, and Annulla takes the deletion back by emptying the queue and clearing
    // the mark.
    EXPECT_EQ(f.Grid(0).textMatrix(1, 0).toStdString(), "X");
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 2) << "queued, not run";
    EXPECT_TRUE(f.datiModificati);
    f.cmd_Annulla_Click();
    EXPECT_EQ(f.Grid(0).textMatrix(1, 0).toStdString(), "");
    EXPECT_TRUE(f.cancellazioniInSospeso.isEmpty());

    f.Grid(0).setRow(2);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare"));
    f.Cmd(1).setValue(true);
    f.cmd_Salva_Click();
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 1);
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA"), QStringLiteral("IDFiglio = 2")), 0);
    EXPECT_EQ(f.Grid(0).rows(), 2);

    boxes->answer(ui::vbNo, QStringLiteral("Si vuole eliminare"));
    f.Grid(0).setRow(1);
    f.Cmd(1).setValue(true);
    EXPECT_FALSE(f.datiModificati) << "a refused deletion changes nothing";
}

// A yes/no column of a grid panel, with its check box in the detail: the
// sample's rows get the column (row 1 yes, row 2 no) and its grid panel the box.
TEST_F(Modulo, AYesNoColumnReadsSiOrNoAndTicksTheDetailBox) {
    // The column must exist before the window loads, and the panel's lists below must be extended
    // before OpenForm, which fills the grid from them.
    esegui(QStringLiteral("ALTER TABLE FIGLIO_PROVA ADD COLUMN Urgente BIT"));
    esegui(QStringLiteral("UPDATE FIGLIO_PROVA SET Urgente = True WHERE IDFiglio = 1"));
    esegui(QStringLiteral("UPDATE FIGLIO_PROVA SET Urgente = False WHERE IDFiglio = 2"));
    w = std::make_unique<prova::FinestraProva>();
    prova::FinestraProva& f = *w;
    PannelloGriglia& p = f.griglie.front();
    ui::CheckBox* urgente = f.chk.add(1, new ui::CheckBox(p.dettaglio, QStringLiteral("Urgente")));
    p.dettaglio->layout()->addWidget(urgente);
    // The SQL list, the headings, the control list and the detail pairs have to agree. Positions
    // in the pairs count the key as 0, so after the two columns already there this one is 3; the
    // grid puts a state column in front, which makes it column 4 in textMatrix.
    p.colonne += QStringLiteral(", Urgente");
    p.intestazioni << QStringLiteral("Urgente");
    funzioniGUI::AggiungiInfoControllo(p.infoControl, urgente, p.tabella, 3, QStringLiteral("Urgente"), false, false, -1,
                                       false);
    p.colonneDettaglio.append({3, urgente});
    f.OpenForm();

    ui::FlexGrid& g = f.Grid(0);
    // Clicks a cell with the mouse, as a user chooses a row. The model leaves out the fixed rows
    // and columns, hence the subtraction: with one heading row, grid row 2 is model row 1. A
    // failed ASSERT here leaves the lambda, not the test.
    auto clicca = [&g](int riga) {
        const QRect cella = g.visualRect(g.model()->index(riga - g.fixedRows(), 2 - g.fixedCols()));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, cella.center());
        ASSERT_EQ(g.row(), riga);
    };
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.textMatrix(1, 4).toStdString(), "SI");
    EXPECT_EQ(g.textMatrix(2, 4).toStdString(), "NO");
    // Coming back to row 1 after row 2 shows that the box is ticked again and not merely left as
    // it was.
    for (int riga : {1, 2, 1}) {
        clicca(riga);
        EXPECT_EQ(urgente->value(), riga == 1 ? ui::vbChecked : ui::vbUnchecked) << "row " << riga;
    }
    // The row saved from its box reads as the grid shows it.
    clicca(2);
    // Ok, which is Cmd(2), writes the row straight to the table, without waiting for Applica as a
    // deletion does.
    urgente->setValue(ui::vbChecked);
    f.Cmd(2).setValue(true);
    EXPECT_TRUE(valore(QStringLiteral("SELECT Urgente FROM FIGLIO_PROVA WHERE IDFiglio = 2")).toBool());
    EXPECT_EQ(g.textMatrix(2, 4).toStdString(), "SI");
    // No answer stays empty and unticks the box.
    esegui(QStringLiteral("UPDATE FIGLIO_PROVA SET Urgente = NULL WHERE IDFiglio = 1"));
    f.cmd_Annulla_Click();
    EXPECT_EQ(g.textMatrix(1, 4).toStdString(), "");
    // Row 2 now holds yes, so visiting it first leaves the box ticked; the unticked box afterwards
    // then comes from the empty answer in row 1.
    clicca(2);
    clicca(1);
    EXPECT_EQ(urgente->value(), ui::vbUnchecked);
}

TEST_F(Modulo, TheWindowsOwnWritesGoWithTheQueuedDeletionsOrNotAtAll) {
    prova::FinestraProva& f = apri();
    // The update succeeds before the exception is thrown, so finding PRIMA afterwards proves a
    // rollback and not a write that never ran.
    f.scrittureCollegate = [this] {
        esegui(QStringLiteral("UPDATE FIGLIO_PROVA SET Descrizione = 'CAMBIATA' WHERE IDFiglio = 1"));
        throw vb::Errore(3218, QStringLiteral("Impossibile aggiornare. Bloccato."));
    };
    f.Grid(0).setRow(2);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.Cmd(1).setValue(true);
    f.txt(2).setText(QStringLiteral("NAPOLI"));
    boxes->answer(ui::vbOK, QStringLiteral("Bloccato"));
    f.cmd_Salva_Click();
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 2) << "the deletion is rolled back with the failed write";
    EXPECT_EQ(testo(QStringLiteral("SELECT Descrizione FROM FIGLIO_PROVA WHERE IDFiglio = 1")).toStdString(), "PRIMA");
    EXPECT_EQ(f.cancellazioniInSospeso.size(), 1) << "still queued";
    EXPECT_EQ(f.scrittureConfermate, 0);

    // The deletion is still queued from the failed attempt, so this save commits it together with
    // the new write, and the confirmation counter moves from 0 to 1.
    f.scrittureCollegate = [this] { esegui(QStringLiteral("UPDATE FIGLIO_PROVA SET Numero = 7 WHERE IDFiglio = 1")); };
    f.cmd_Salva_Click();
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT Numero FROM FIGLIO_PROVA WHERE IDFiglio = 1")).toLong(), 7);
    EXPECT_EQ(f.scrittureConfermate, 1);
}

// A window whose save writes its open grid rows in its transaction: a
// refused row check writes nothing, a failed write leaves neither the row
// nor the form row and the row stays open, a good save writes both.
TEST_F(Modulo, OpenRowsWrittenInTheSavesTransactionGoWithItOrNotAtAll) {
    w = std::make_unique<prova::FinestraProva>(QString(), true);
    w->OpenForm();
    prova::FinestraProva& f = *w;
    bool rigaAccettata = false;
    f.griglie.front().controlloRiga = [&rigaAccettata] { return rigaAccettata; };
    // Add opens a new row, and a field of the form is changed as well. Ok is not pressed: the save
    // itself has to write both.
    f.Cmd(0).setValue(true);
    f.txt(3).setText(QStringLiteral("TERZA"));
    f.txt(2).setText(QStringLiteral("NAPOLI"));
    f.cmd_Salva_Click();
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 2);
    EXPECT_NE(testo(QStringLiteral("SELECT Comune FROM MODULO_PROVA WHERE IDMODULO_PROVA = 1")).toStdString(), "NAPOLI");

    rigaAccettata = true;
    // The row check passes this time and the linked writes throw within the transaction. Besides
    // the rollback, the row must still be open with TERZA in its box, so that the next save
    // succeeds with nothing typed again.
    f.scrittureCollegate = [] { throw vb::Errore(3218, QStringLiteral("Impossibile aggiornare. Bloccato.")); };
    boxes->answer(ui::vbOK, QStringLiteral("Bloccato"));
    f.cmd_Salva_Click();
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 2) << "the row is rolled back with the failed save";
    EXPECT_NE(testo(QStringLiteral("SELECT Comune FROM MODULO_PROVA WHERE IDMODULO_PROVA = 1")).toStdString(), "NAPOLI");
    EXPECT_TRUE(f.Cmd(2).enabled()) << "the row is still open";
    EXPECT_EQ(f.txt(3).text().toStdString(), "TERZA");
    EXPECT_TRUE(f.datiModificati);

    f.scrittureCollegate = nullptr;
    f.cmd_Salva_Click();
    // The new record carries the link to form row 1, which was not typed but supplied by the save.
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA"), QStringLiteral("Descrizione = 'TERZA' AND IDMODULO_PROVA = 1")), 1);
    EXPECT_EQ(testo(QStringLiteral("SELECT Comune FROM MODULO_PROVA WHERE IDMODULO_PROVA = 1")).toStdString(), "NAPOLI");
    EXPECT_EQ(f.Grid(0).rows(), 4) << "the reload shows the row written";
    EXPECT_FALSE(f.Cmd(2).enabled());
}

TEST_F(Modulo, ACodeFieldCanListOneCodeFirst) {
    w = std::make_unique<prova::FinestraProva>();
    // Set before OpenForm, so that the list is loaded with it. The column is emptied as well, so
    // no stored code selects an item and the blank one stays chosen.
    w->campiCodice.front().codiceInTesta = QStringLiteral("RM");
    esegui(QStringLiteral("UPDATE MODULO_PROVA SET codiceProvincia = NULL"));
    w->OpenForm();
    ASSERT_GT(w->CmbPrv(0).listCount(), 2);
    EXPECT_EQ(w->CmbPrv(0).list(0).toStdString(), "") << "the blank item";
    EXPECT_EQ(commonCombo::GetCodiceCombo(w->CmbPrv(0)).toStdString(), "");
    EXPECT_EQ(w->CmbPrv(0).list(1).toStdString(), "ROMA [RM]");
}

// The limit is 3. Two records and one just confirmed reach it, so the next Add is refused; marking
// row 1 leaves 2 live rows, and Add works again although the table still holds 3 records.
TEST_F(Modulo, TheRowLimitCountsLiveRowsAndRowsJustConfirmed) {
    prova::FinestraProva& f = apri();
    f.Cmd(0).setValue(true);
    f.txt(3).setText(QStringLiteral("terza"));
    EXPECT_TRUE(f.Cmd(2).enabled()) << "the first change opens the row";
    f.Cmd(2).setValue(true);
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 3);
    EXPECT_EQ(f.Grid(0).rows(), 4) << "the grid shows the row at once";
    boxes->answer(ui::vbOK, QStringLiteral("Non è possibile aggiungere più di 3 occorrenze!"));
    f.Cmd(0).setValue(true);
    f.Grid(0).setRow(1);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare"));
    f.Cmd(1).setValue(true);
    f.Cmd(0).setValue(true);
    EXPECT_EQ(f.Grid(0).textMatrix(0, 0).toStdString(), "?") << "a row marked deleted leaves room";
}

TEST_F(Modulo, ARowLeftBeingAddedIsGivenUpByAReload) {
    prova::FinestraProva& f = apri();
    f.Cmd(0).setValue(true);  // Add, and nothing typed
    // A change elsewhere gives Applica something to save, and its reload must drop the adding
    // state. Were that state to survive, the Ok below would insert a third record instead of
    // updating record 1.
    f.txt(2).setText(QStringLiteral("NAPOLI"));
    f.cmd_Salva_Click();
    f.Grid(0).setRow(1);
    // The 0 is not the row: the row is the one set just before, and the call loads it into the
    // detail.
    f.SelezionaRiga(0);
    f.txt(3).setText(QStringLiteral("prima corretta"));
    f.Cmd(2).setValue(true);
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 2) << "the chosen row is rewritten, not added again";
    EXPECT_EQ(testo(QStringLiteral("SELECT Descrizione FROM FIGLIO_PROVA WHERE IDFiglio = 1")).toStdString(),
              "PRIMA CORRETTA");
}

// One way of closing with an unsaved change: how the window is closed, the scripted answer,
// whether it ends up closed, and the Comune then found in the table, BARI if saved and ROMA if
// not.
struct Chiusura {
    const char* nome;
    int via;  // 0 "&Chiudi", 1 the window's close box, 2 Esc on the focused box
    int risposta;
    bool chiusa;
    const char* comune;
};
// GoogleTest finds this by argument-dependent lookup when it prints a failing case, so it has to
// stay in the namespace of Chiusura.
void PrintTo(const Chiusura& c, std::ostream* os) { *os << c.nome; }

class ChiusuraConModifiche : public Modulo, public ::testing::WithParamInterface<Chiusura> {};

// "&Chiudi" stores the panel states (as last read) before it asks, so also
// when the question then keeps the window open; the close box presses
// "&Chiudi", and so does Esc.
TEST_P(ChiusuraConModifiche, AsksToSave) {
    prova::FinestraProva& f = apri();
    f.txt(2).setText(QStringLiteral("BARI"));
    boxes->answer(GetParam().risposta, QStringLiteral("Vuoi salvare i dati modificati?"));
    if (GetParam().via == 0) {
        f.cmd_Chiudi_Click();
    } else if (GetParam().via == 1) {
        f.close();
    } else {
        uitest::focus(&f.txt(2));
        QTest::keyClick(&f.txt(2), Qt::Key_Escape);
    }
    EXPECT_EQ(f.loaded(), !GetParam().chiusa);
    EXPECT_EQ(testo(QStringLiteral("SELECT Comune FROM MODULO_PROVA")).toStdString(), GetParam().comune);
    const long esaminati = conta(QStringLiteral("RIQUADRI_X_MODULO"), QStringLiteral("Esaminato = True AND Inizializzata = True"));
    EXPECT_EQ(esaminati, 3);
    // The shared number of the current form goes back to 0 once the window is closed, and stays 1
    // when Cancel keeps it open.
    EXPECT_EQ(globali().idModuloCorrente, GetParam().chiusa ? 0 : 1);
}

// Cancel keeps the window open whichever way it was closed, while No closes it and leaves ROMA.
// The first value becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Risposte, ChiusuraConModifiche,
                         ::testing::Values(Chiusura{"ChiudiYes", 0, ui::vbYes, true, "BARI"},
                                           Chiusura{"ChiudiNo", 0, ui::vbNo, true, "ROMA"},
                                           Chiusura{"ChiudiCancel", 0, ui::vbCancel, false, "ROMA"},
                                           Chiusura{"CloseBoxYes", 1, ui::vbYes, true, "BARI"},
                                           Chiusura{"CloseBoxNo", 1, ui::vbNo, true, "ROMA"},
                                           Chiusura{"CloseBoxCancel", 1, ui::vbCancel, false, "ROMA"},
                                           Chiusura{"EscYes", 2, ui::vbYes, true, "BARI"},
                                           Chiusura{"EscCancel", 2, ui::vbCancel, false, "ROMA"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A filing removed while its form window was open: "&Chiudi" says so and
// closes without a question, storing nothing for it.
TEST_F(Modulo, ClosingAWindowWhoseFilingIsGoneWritesNothing) {
    prova::FinestraProva& f = apri();
    f.txt(2).setText(QStringLiteral("BARI"));
    esegui(QStringLiteral("DELETE FROM PRATICHE"));
    boxes->answer(ui::vbOK, QStringLiteral("Pratica non trovata!"));
    f.cmd_Chiudi_Click();
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(conta(QStringLiteral("RIQUADRI_X_MODULO"), QStringLiteral("Esaminato = True AND Inizializzata = True")), 0);
    EXPECT_EQ(testo(QStringLiteral("SELECT Comune FROM MODULO_PROVA")).toStdString(), "ROMA");
}

TEST_F(Modulo, AWindowWithAClosingQuestionOfItsOwnAsksThat) {
    // The window is given its own question, where "\r" is the line break. The wording is all that
    // changes: the box still offers Yes, No and Cancel with the question icon.
    w = std::make_unique<prova::FinestraProva>(QStringLiteral("Modifiche in corso!\rSalvarle?"));
    w->OpenForm();
    w->txt(2).setText(QStringLiteral("BARI"));
    boxes->answer(ui::vbCancel, QStringLiteral("Modifiche in corso!\rSalvarle?"));
    w->cmd_Chiudi_Click();
    EXPECT_TRUE(w->loaded());
    ASSERT_FALSE(boxes->shown().isEmpty());
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbYesNoCancel | ui::vbQuestion);
}

TEST_F(Modulo, AFilingThatMayNotChangeOpensReadOnly) {
    // Both the flag and the answer come before apri, since the warning is raised while the window
    // loads.
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!\rEventuali modifiche nel modulo saranno ignorate."));
    prova::FinestraProva& f = apri();
    for (ui::Control* c : {static_cast<ui::Control*>(f.cmd_Salva), static_cast<ui::Control*>(f.cmd_Annulla),
                           static_cast<ui::Control*>(&f.Cmd(0)), static_cast<ui::Control*>(&f.Cmd(1)),
                           static_cast<ui::Control*>(&f.cmdCancellaRiquadro(1))})
        EXPECT_FALSE(c->visible()) << c->displayName().toStdString();
    EXPECT_FALSE(principale->control(QStringLiteral("mnuValidazionePratica"), -1)->visible());
    f.txt(2).setText(QStringLiteral("BARI"));
    f.cmd_Chiudi_Click();
    EXPECT_FALSE(f.loaded()) << "closed without a question";
    EXPECT_EQ(testo(QStringLiteral("SELECT Comune FROM MODULO_PROVA")).toStdString(), "ROMA");
}

// The main window's menus follow the window in front: a form window shows
// the validation items and hides the index's "Colonne"; once it closes, the
// filing's window back in front shows its menus as before (no "Colonne").
TEST_F(Modulo, ClosingGivesTheMenusBackToTheWindowInFront) {
    auto voce = [this](const char* nome) { return dynamic_cast<ui::Menu*>(principale->control(QString::fromLatin1(nome), -1)); };
    principale->show();
    ui::Form banco(QStringLiteral("frm_4_GruppoModelliPratiche"));
    banco.setMdiChild(true);
    banco.show();
    // Activation is delivered through the event loop, so pending events are processed before the
    // menus are set or read, here and after the later show and close.
    QCoreApplication::processEvents();
    voce("mnuColonne")->setVisible(false);
    voce("mnuValidazionePratica")->setVisible(true);
    voce("mnuValidazioneContestuale")->setVisible(false);

    prova::FinestraProva& f = apri();
    f.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(voce("mnuColonne")->visible());
    EXPECT_TRUE(voce("mnuValidazioneContestuale")->visible());
    f.cmd_Chiudi_Click();
    ASSERT_FALSE(f.loaded());
    QCoreApplication::processEvents();
    EXPECT_EQ(ui::mdiForm()->activeForm(), &banco);
    EXPECT_FALSE(voce("mnuColonne")->visible()) << "the index's menu stays away";
    EXPECT_TRUE(voce("mnuValidazionePratica")->visible());
    EXPECT_FALSE(voce("mnuValidazioneContestuale")->visible());
    banco.unload();
}

// Whatever the answer, the cleared panel (one to be filled) counts as
// holding no field data until the next reading, and the window is changed.
TEST_F(Modulo, ClearingAPanelAsksAndClearsItsFlagWhateverTheAnswer) {
    prova::FinestraProva& f = apri();
    // If the flags were already off, the check after the refused clearing would prove nothing, so
    // they are required first.
    ASSERT_TRUE(riquadro(2).daCompilare);
    ASSERT_TRUE(riquadro(2).datiCampi);
    boxes->answer(ui::vbNo, QStringLiteral("Vuoi cancellare tutti i dati del riquadro?"));
    f.cmdCancellaRiquadro(2).setValue(true);
    EXPECT_EQ(f.txt(2).text().toStdString(), "ROMA");
    EXPECT_FALSE(riquadro(2).datiCampi) << "declined: the flag is cleared all the same";
    EXPECT_TRUE(riquadro(1).datiCampi) << "another panel";
    EXPECT_TRUE(f.cmd_Salva->enabled());
    f.cmd_Annulla_Click();
    EXPECT_TRUE(riquadro(2).datiCampi) << "the reading recomputes it";
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi cancellare tutti i dati del riquadro?"));
    // Panel 2 holds a text, a code field, a date and a check box, and clearing must reach them
    // all: two empty texts, a null date and an unticked box.
    f.cmdCancellaRiquadro(2).setValue(true);
    EXPECT_EQ(f.txt(2).text().toStdString(), "");
    EXPECT_EQ(f.txtPrv(0).text().toStdString(), "");
    EXPECT_TRUE(f.Dtp(0).value().isNull());
    EXPECT_EQ(f.chk(0).value(), ui::vbUnchecked);
    EXPECT_FALSE(riquadro(2).datiCampi);
    EXPECT_EQ(f.txt(0).text().toStdString(), "ROSSI SRL") << "another panel";
}

TEST_F(Modulo, TheMarksOfTheLastReportOnTabsRowsAndFields) {
    globali().cfgValidazioneImmediata = QStringLiteral("S");
    // In the report y is the panel, ordinale the row within it and z the field. A valido of 0
    // means invalid and 2 valid with warnings; errore O becomes "Dato obbligatorio" and V "Dato
    // vietato". Panel 1 is left out, so its tab keeps the mandatory mark. The report comes before
    // the window opens, because the marks are applied on loading.
    rapporto(QStringLiteral("<esito><modulo id='1' codice='9'>"
                            "<riquadro y='2' valido='0'><occorrenza ordinale='1' valido='0'>"
                            "<campo z='3' nome='comune' valido='0' errore='O'></campo></occorrenza></riquadro>"
                            "<riquadro y='3' valido='2'><occorrenza ordinale='2' valido='0'>"
                            "<campo z='1' nome='descrizione' valido='0' errore='V'>SECONDA</campo></occorrenza></riquadro>"
                            "</modulo></esito>"));
    prova::FinestraProva& f = apri();
    EXPECT_EQ(f.ChkValidazione->value(), ui::vbChecked);
    EXPECT_EQ(f.txt(2).backColor(), 0x00FFFF);
    EXPECT_EQ(f.txt(2).toolTipText().toStdString(), "Dato obbligatorio");
    EXPECT_TRUE(f.SSTab1->tabPicture(0) == immagine(2)) << "a mandatory panel the report does not name";
    EXPECT_TRUE(f.SSTab1->tabPicture(1) == immagine(5)) << "invalid";
    EXPECT_TRUE(f.SSTab1->tabPicture(2) == immagine(9)) << "valid with warnings";
    EXPECT_EQ(f.SSTab1->tab(), 0) << "the marks leave the tab in front";
    // An ordinale of 2 lands on grid row 2, as the heading is row 0. The sign in column 0 flags
    // the row; its faulty field is marked once the row is brought into the detail.
    EXPECT_EQ(f.Grid(0).textMatrix(2, 0).toStdString(), "!");
    EXPECT_EQ(f.Grid(0).toolTipText().toStdString(), "Vi sono dati incompleti o incoerenti nelle righe evidenziate in giallo");
    f.Grid(0).setRow(2);
    f.SelezionaRiga(0);
    EXPECT_EQ(f.txt(3).text().toStdString(), "SECONDA");
    EXPECT_EQ(f.txt(3).toolTipText().toStdString(), "Dato vietato");
    EXPECT_EQ(f.txt(3).backColor(), 0x00FFFF);
    EXPECT_EQ(f.txt(4).toolTipText().toStdString(), "");
    EXPECT_TRUE(f.Cmd(1).enabled());
}

TEST_F(Modulo, ANoteIsAppendedToItsField) {
    esegui(QStringLiteral("INSERT INTO ARCHIVIO_NOTE (ID, DescNota, descrizione) VALUES (4, 'STANDARD', 'TESTO DELLA NOTA')"));
    QString origine;
    // The hook returns its choice through the id reference, and the window then fetches the text
    // of note 4 itself. That text is appended after a space and counts as an edit.
    puntiDiIngressoModuli().apriArchivioNote = [&](long& id, const QString& o) {
        origine = o;
        id = 4;
    };
    prova::FinestraProva& f = apri();
    f.txt(1).setText(QStringLiteral("PRIMA"));
    f.lblNote_Click(0);
    EXPECT_EQ(origine.toStdString(), "PROVA");
    EXPECT_EQ(f.txt(1).text().toStdString(), "PRIMA TESTO DELLA NOTA");
    EXPECT_TRUE(f.datiModificati);
}

TEST_F(Modulo, ACodeFieldLooksUpAndRefusesAnIncompleteCode) {
    prova::FinestraProva& f = apri();
    f.txtPrv(0).setText(QStringLiteral("MI"));
    EXPECT_EQ(f.CmbPrv(0).text().toStdString(), "MILANO [MI]");
    EXPECT_TRUE(f.datiModificati);
    f.CmbPrv(0).setListIndex(f.CmbPrv(0).listCount() - 1);
    EXPECT_EQ(f.txtPrv(0).text().toStdString(), commonCombo::GetCodiceCombo(f.CmbPrv(0)).toStdString());
    // One letter is too short to look up, so no box is raised while typing; the code is refused
    // and emptied when the field loses the focus.
    f.txtPrv(0).setText(QStringLiteral("M"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice Provincia inserito non Corretto!"));
    f.txtPrv(0).onLostFocus();
    EXPECT_EQ(f.txtPrv(0).text().toStdString(), "");
    EXPECT_EQ(boxes->shown().back().request.title.toStdString(), "Riq. 2 / SEDE");
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    // "QQ" has the full length, so it is looked up and refused at once, inside setText; the answer
    // must therefore be queued first.
    f.txtPrv(0).setText(QStringLiteral("QQ"));
    EXPECT_EQ(f.txtPrv(0).text().toStdString(), "") << "a code the table lacks is emptied";
}

TEST_F(Modulo, ACodeOfAnyLengthKeepsAnUnknownTextUntilTheBoxIsLeft) {
    prova::FinestraProva& f = apri();
    CampoCodice& c = f.campiCodice.front();
    // With this switched off, a failed look-up reports the value but leaves the text in place,
    // with no item selected. Leaving the box raises a second message and empties it.
    c.svuotaSeAssente = false;
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    f.txtPrv(0).setText(QStringLiteral("QQ"));
    EXPECT_EQ(f.txtPrv(0).text().toStdString(), "QQ");
    EXPECT_EQ(f.CmbPrv(0).listIndex(), -1);
    boxes->answer(ui::vbOK, QStringLiteral("Codice Provincia inserito non Corretto!"));
    f.txtPrv(0).onLostFocus();
    EXPECT_EQ(f.txtPrv(0).text().toStdString(), "");
}

TEST_F(Modulo, HelpAnchorsFollowTheTabInFrontAndTheChosenPanelComesToFront) {
    // The panel number is set before opening: panel 3 is tab 2, whose help anchor is Atti.
    globali().riquadroDaAprire = 3;
    prova::FinestraProva& f = apri();
    EXPECT_EQ(f.SSTab1->tab(), 2);
    EXPECT_EQ(f.FileHelp().toStdString(), "MODULO-PROVA.htm#Atti");
    f.SSTab1->setTab(1);
    EXPECT_EQ(f.FileHelp().toStdString(), "MODULO-PROVA.htm#Sede");
    QString aperta;
    puntiDiIngressoModuli().mostraAiuto = [&](const QString& p) { aperta = p; };
    f.MostraAiuto();
    EXPECT_EQ(aperta.toStdString(), "MODULO-PROVA.htm#Sede");
}

}  // namespace
