// The S3 window driven on a scratch filing: its fields stored and read back,
// the choices of panels 1 and 6A, the transfer abroad, the court, the INPS
// number, the successor companies with their tax-code check (a refused code
// keeps the window open on a closing with Yes) and its field table.

#include "desktop/forms/s3_s6/frm_30_ModuloS3.h"
#include "tests/support/AccordoCampi.h"
#include "tests/support/BaseSoci.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// Drives a real S3 window against a scratch database: a test sets controls, saves through
// cmd_Salva_Click, then compares the MODULO_S3 row of key 3 or the rows tied to it with what it
// entered. apri() prepares the base form and the S3 row before it builds and opens the window,
// which w owns until TearDown. Message boxes are answered from a queue, so boxes->answer must come
// before the action that raises the box. CampiS3 runs one round trip of store, close and reopen
// for each Campo; the other tests follow rules that tie several controls together.
class ModuloS3 : public provasoci::BaseSoci {
protected:
    // May run twice in one test: the reopening tests count on the preparation leaving the stored
    // row 3 as it is. make_unique builds the new window before the assignment destroys the old
    // one, so those tests reset w first.
    frm_30_ModuloS3& apri() {
        moduloBase(2, QStringLiteral("6"));
        preparaModulo(3, QStringLiteral("6"));
        w = std::make_unique<frm_30_ModuloS3>();
        w->OpenForm();
        return *w;
    }
    // The window goes first, while what the base fixture set up for it still exists.
    void TearDown() override {
        w.reset();
        BaseSoci::TearDown();
    }
    // Sets a control as the user would: a box gets its text, an option or a
    // check box is chosen.
    void imposta(const char* nome, const QString& valore) {
        // The value is used for text boxes only; an option or a check box is just turned on. A
        // name that leads to none of the three kinds ends in FAIL, which leaves this helper but
        // not the test that called it.
        ui::Control* c = w->control(QString::fromLatin1(nome));
        if (auto* t = dynamic_cast<ui::TextBox*>(c))
            t->setText(valore);
        else if (auto* o = dynamic_cast<ui::OptionButton*>(c))
            o->setValue(true);
        else if (auto* k = dynamic_cast<ui::CheckBox*>(c))
            k->setValue(ui::vbChecked);
        else
            FAIL() << nome;
    }
    std::unique_ptr<frm_30_ModuloS3> w;
};

// One round trip: the control to set, what to put in it, the column that must receive it and the
// text expected there. The row for Opt(9) has both valore and atteso empty, so B1_scioltaLiquidata
// is read as a Boolean.
struct Campo {
    const char* controllo;
    const char* valore;
    const char* colonna;
    const char* atteso;  // "" : a choice, stored as true
};

class CampiS3 : public ModuloS3, public ::testing::WithParamInterface<Campo> {};

// Checks both directions of a binding: control to column by SQL, then column to control in a newly
// built window, so a value merely left in the old controls cannot pass.
TEST_P(CampiS3, IsStoredByApplicaAndReadBack) {
    const Campo& c = GetParam();
    apri();
    imposta(c.controllo, QString::fromUtf8(c.valore));
    ASSERT_TRUE(w->cmd_Salva->enabled()) << "the change marks the window modified";
    w->cmd_Salva_Click();
    EXPECT_FALSE(w->datiModificati);
    const QString sql = QStringLiteral("SELECT ") + QString::fromLatin1(c.colonna) +
                        QStringLiteral(" FROM MODULO_S3 WHERE IDMODULO_S3 = 3");
    // Tests the first character: "RM" begins with 'R' and is compared as text, while "" begins
    // with the terminator and takes the Boolean branch.
    if (*c.atteso) {
        EXPECT_EQ(testo(sql).toStdString(), c.atteso);
    } else {
        EXPECT_TRUE(valore(sql).toBool());
    }

    // Opened again, the window shows what was stored.
    w->unload();
    // The save has cleared datiModificati, so the closing above asks no question and needs no
    // queued answer.
    w.reset();
    apri();
    ui::Control* letto = w->control(QString::fromLatin1(c.controllo));
    if (auto* t = dynamic_cast<ui::TextBox*>(letto)) {
        EXPECT_EQ(t->text().toStdString(), c.valore);
    } else if (auto* o = dynamic_cast<ui::OptionButton*>(letto)) {
        EXPECT_TRUE(o->value());
    } else if (auto* k = dynamic_cast<ui::CheckBox*>(letto)) {
        EXPECT_EQ(k->value(), ui::vbChecked);
    }
}

// Four of the eleven rows leave atteso empty, the three options and the check box; the others
// expect the very text they typed, numeroREA included.
INSTANTIATE_TEST_SUITE_P(
    Campi, CampiS3,
    ::testing::Values(Campo{"txt(0)", "RM", "CCIAAdi", "RM"}, Campo{"txt(3)", "123456", "numeroREA", "123456"},
                      Campo{"TxtTipoLiq(0)", "VO", "codiceLiquidazione", "VO"},
                      Campo{"TxtTipoLiq(2)", "GI", "revocaCodiceLiquidazione", "GI"},
                      Campo{"Opt(9)", "", "B1_scioltaLiquidata", ""}, Campo{"Opt(21)", "", "D_deliberatoScioglimento", ""},
                      Campo{"Chc(16)", "", "revocaEffettoEsecutivo", ""}, Campo{"Opt(1)", "", "emanatoBilancio", ""},
                      Campo{"TxtCausaleCess", "LI", "codiceCancellazione", "LI"},
                      Campo{"txt(66)", "PROVV 12", "nr_provvedimento", "PROVV 12"},
                      Campo{"txt(71)", "UDIENZA IN AULA 3", "ulteriori_info", "UDIENZA IN AULA 3"}));

TEST_F(ModuloS3, PanelAIsBoundOnlyOnceTheBaseFormIsKnown) {
    moduloBase(2, QStringLiteral("6"));
    preparaModulo(3, QStringLiteral("6"));
    // Cleared after the preparation and before the window is built, which is why this test cannot
    // go through apri().
    globali().modBasePratica.clear();
    w = std::make_unique<frm_30_ModuloS3>();
    w->OpenForm();
    EXPECT_FALSE(w->Fra(3).enabled());
    for (const InfoControl& b : w->legamiModulo()) EXPECT_NE(b.coordY, 65) << b.nomeCampoRiferimento.toStdString();
}

TEST_F(ModuloS3, TheKindOfDissolutionRulesItsCausesAndTheExpiryDate) {
    apri();
    w->Opt(9).setValue(true);  // B1: the causes are open
    EXPECT_TRUE(w->Fra(5).enabled());
    w->Opt(14).setValue(true);  // the six months: the expiry date at the end of its line
    EXPECT_TRUE(w->Dtp(0).visible());
    w->Dtp(0).setText(QStringLiteral("30/06/2024"));
    // Moving between the two six-month causes must not lose a date already typed; only a cause
    // without a date hides the box and empties it, as the next choice shows.
    w->Opt(15).setValue(true);  // the other six-month cause keeps the date
    EXPECT_EQ(w->Dtp(0).text(), QStringLiteral("30/06/2024"));
    w->Opt(11).setValue(true);  // a cause without date
    EXPECT_FALSE(w->Dtp(0).visible());
    EXPECT_TRUE(w->Dtp(0).text().isEmpty());

    // Puts a cause and a date back, so that choosing C next has something to clear.
    w->Opt(14).setValue(true);
    w->Dtp(0).setText(QStringLiteral("30/06/2024"));
    w->Opt(20).setValue(true);  // C: no cause
    EXPECT_FALSE(w->Fra(5).enabled());
    EXPECT_FALSE(w->Opt(14).value());
    EXPECT_TRUE(w->Dtp(0).text().isEmpty());
    // The clearing must reach the table as well: dataScadenza has to be Null, not the 30/06/2024
    // typed before.
    w->cmd_Salva_Click();
    EXPECT_TRUE(valore(QStringLiteral("SELECT C_deliberazioneAssemblea FROM MODULO_S3 WHERE IDMODULO_S3 = 3")).toBool());
    EXPECT_FALSE(valore(QStringLiteral("SELECT mancataricostituzione FROM MODULO_S3 WHERE IDMODULO_S3 = 3")).toBool());
    EXPECT_TRUE(valore(QStringLiteral("SELECT dataScadenza FROM MODULO_S3 WHERE IDMODULO_S3 = 3")).isNull());
}

TEST_F(ModuloS3, OtherReasonsOpenTheirTextAndAnotherReasonClearsIt) {
    apri();
    w->Opt(7).setValue(true);
    ASSERT_TRUE(w->txt(5).enabled());
    w->txt(5).setText(QStringLiteral("TRASFORMAZIONE"));
    // One choice has two effects: txt(5) is closed and emptied, so no hidden text can be saved,
    // and the date Dtp(7) opens.
    w->Opt(0).setValue(true);
    EXPECT_FALSE(w->txt(5).enabled());
    EXPECT_TRUE(w->txt(5).text().isEmpty());
    EXPECT_TRUE(w->Dtp(7).enabled());
}

TEST_F(ModuloS3, OnlyTheTransferAbroadOpensTheForeignFields) {
    apri();
    EXPECT_FALSE(w->txtStato(0).enabled());
    // Setting the code is enough to open the fields; no validation or change of focus is needed.
    w->TxtCausaleCess->setText(QStringLiteral("TE"));
    ASSERT_TRUE(w->txt(6).enabled());
    w->txtStato(0).setText(QStringLiteral("DE"));
    w->txt(6).setText(QStringLiteral("BERLINER STRASSE 1"));
    // Leaving TE must empty the address and the state as well as disable them, or a closed firm
    // would keep foreign data.
    w->TxtCausaleCess->setText(QStringLiteral("LI"));
    EXPECT_FALSE(w->txt(6).enabled());
    EXPECT_TRUE(w->txt(6).text().isEmpty());
    EXPECT_TRUE(w->txtStato(0).text().isEmpty());
}

TEST_F(ModuloS3, TheCourtIsStoredByItsDescriptionAndShownByItsCode) {
    apri();
    int roma = -1;
    // Finds the court by the code in brackets in its list entry, so the test does not depend on
    // the list's order. If it is missing, roma stays -1 and the ASSERT stops before an index is
    // set.
    for (int i = 0; i < w->CmbTribunale->listCount(); ++i)
        if (w->CmbTribunale->list(i).contains(QLatin1String("[TRRM]"))) roma = i;
    ASSERT_GE(roma, 0);
    w->CmbTribunale->setListIndex(roma);
    EXPECT_EQ(w->TxtTribunale->text(), QStringLiteral("TRRM"));
    w->cmd_Salva_Click();
    const QString descrizione = testo(QStringLiteral("SELECT tribunale FROM MODULO_S3 WHERE IDMODULO_S3 = 3"));
    EXPECT_EQ(descrizione, testo(QStringLiteral("SELECT DESCRIZIONE FROM TABELLA_TRI WHERE CODICE = 'TRRM'")));

    w->unload();
    w.reset();
    apri();
    EXPECT_EQ(w->TxtTribunale->text(), QStringLiteral("TRRM"));
    // Only the description was stored, so both the code and the list position must be worked out
    // from it on loading.
    EXPECT_EQ(w->CmbTribunale->listIndex(), roma);
    // Emptying the code empties the stored description.
    w->TxtTribunale->setText(QString());
    EXPECT_TRUE(w->txtDescTribunale->text().isEmpty());
}

TEST_F(ModuloS3, AWrongINPSNumberIsRefusedWhenItsBoxIsLeft) {
    apri();
    w->txt(47).setText(QStringLiteral("12"));
    bool annulla = false;
    boxes->answer(ui::vbOK, QStringLiteral("Codice Matricola INPS non corretto."));
    // Calls the handler directly instead of moving the focus; annulla is passed by reference and
    // comes back true when the value is refused.
    w->txt_Validate(47, annulla);
    EXPECT_TRUE(annulla);
    EXPECT_EQ(boxes->shown().size(), 1);
}

TEST_F(ModuloS3, AWrongSuccessorTaxCodeStopsTheSaveAndYesOnClosingKeepsTheWindowOpen) {
    apri();
    w->AggiungiRiga(1);
    w->txt(1).setText(QStringLiteral("12345"));
    w->txt(2).setText(QStringLiteral("BIANCHI SPA"));
    // The answers are queued in the order the boxes appear: first the question on closing, then
    // the tax-code error that the Yes leads to.
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi salvare i dati modificati?"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    w->unload();
    EXPECT_TRUE(w->isVisible()) << "the refused save keeps the window open";
    EXPECT_TRUE(w->datiModificati);
    EXPECT_EQ(conta(QStringLiteral("MODULO_S3_IMPRESE_SUBENTRANTI")), 0);

    // The row is still being edited, so correcting its code is enough to save it. Under the usual
    // check of eleven-digit Italian codes, 11111111115 is valid: the five odd places add 5, the
    // five doubled even places 10, and 15 needs a final 5 to reach 20.
    w->txt(1).setText(QStringLiteral("11111111115"));
    w->cmd_Salva_Click();
    EXPECT_EQ(conta(QStringLiteral("MODULO_S3_IMPRESE_SUBENTRANTI"), QStringLiteral("IDMODULO_S3 = 3 AND "
                                                                                    "codiceFiscale = '11111111115'")),
              1);
    EXPECT_FALSE(w->datiModificati);
}

TEST_F(ModuloS3, TwoSuccessorCompaniesAtMost) {
    esegui(QStringLiteral("INSERT INTO MODULO_S3_IMPRESE_SUBENTRANTI (IDImpresa, IDMODULO_S3, codiceFiscale, denominazione) "
                          "VALUES (1, 3, '11111111115', 'BIANCHI SPA');\n"
                          "INSERT INTO MODULO_S3_IMPRESE_SUBENTRANTI (IDImpresa, IDMODULO_S3, codiceFiscale, denominazione) "
                          "VALUES (2, 3, '01234567897', 'ROSSI SRL')"));
    apri();
    // The grid counts one row more than the two stored companies.
    ASSERT_EQ(w->Grid(1).rows(), 3);
    boxes->answer(ui::vbOK, QStringLiteral("Non è possibile aggiungere più di 2 occorrenze!"));
    w->AggiungiRiga(1);
    EXPECT_TRUE(w->Grid(1).enabled()) << "a third row is refused";
    EXPECT_EQ(boxes->pending(), 0);
}

// "Aggiungi" of the successors puts the cursor in the registry's list: what
// the user types is the company's name, not its tax code.
TEST_F(ModuloS3, ANewSuccessorStartsInTheCompanyList) {
    apri();
    // Keys are sent to QApplication::focusWidget(), which needs an active window; without these
    // two calls there might be no widget to type into.
    w->show();
    w->activateWindow();
    w->SSTab1->setTab(5);
    QTest::mouseClick(w->Cmd(18).widget(), Qt::LeftButton);
    // No target is named: the letters go wherever the click on Cmd(18) left the focus, and that is
    // what the test proves.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("VERDI"));
    EXPECT_EQ(w->cmbImprese(1).text(), QStringLiteral("VERDI"));
    EXPECT_EQ(w->txt(2).text(), QStringLiteral("VERDI"));
    EXPECT_TRUE(w->txt(1).text().isEmpty());
}

TEST_F(ModuloS3, TheCompanyPickerFillsTheSuccessorRow) {
    apri();
    w->AggiungiRiga(1);
    ui::ComboBox& imprese = w->cmbImprese(1);
    int bianchi = -1;
    for (int i = 0; i < imprese.listCount(); ++i)
        if (imprese.list(i) == QLatin1String("BIANCHI SPA")) bianchi = i;
    ASSERT_GE(bianchi, 0);
    // Picking an entry fills both boxes, whereas a name merely typed into the list leaves the tax
    // code empty.
    imprese.setListIndex(bianchi);
    EXPECT_EQ(w->txt(1).text(), QStringLiteral("11111111115"));
    EXPECT_EQ(w->txt(2).text(), QStringLiteral("BIANCHI SPA"));
}

TEST_F(ModuloS3, TheDeedRowIsStoredUnderTheForm) {
    apri();
    w->AggiungiRiga(0);
    w->atti->txtFormaAtto->setText(QStringLiteral("A"));
    w->atti->txtCodAtto->setText(QStringLiteral("A99"));
    w->Dtp(9).setText(QStringLiteral("01/02/2024"));
    w->Option1(0).setValue(true);
    // A single save writes the form and its deed; the G_ATTI row is tied to the form by
    // IDMODULO_S3, and the chosen Option1(0) is stored as the letter S.
    w->cmd_Salva_Click();
    EXPECT_EQ(testo(QStringLiteral("SELECT allegato_statuto_patto_integrale FROM G_ATTI WHERE IDMODULO_S3 = 3 AND "
                                   "codiceAtto = 'A99'")),
              QStringLiteral("S"));
}

// A date that is no date: a plain box, no icon, and the box emptied.
TEST_F(ModuloS3, AWrongDateIsRefusedInAPlainBox) {
    apri();
    w->show();
    w->SSTab1->setTab(3);
    boxes->answer(ui::vbOK, QStringLiteral("Valore data errato!"));
    // The text has the form of a date, but February has no day 31, so it is the calendar check
    // that must refuse it. The editor of Dtp(3) is passed as the place to go next.
    digita(w->Dtp(2), QStringLiteral("31/02/2020"), w->Dtp(3).editor());
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown()[0].request.buttons, ui::vbOKOnly);
    EXPECT_TRUE(w->Dtp(2).text().isEmpty());
}

TEST_F(ModuloS3, HelpFollowsTheTabInFront) {
    apri();
    w->SSTab1->setTab(5);
    // The anchor has a number of its own: tab 5 leads to riq-8.
    EXPECT_EQ(w->FileHelp(), QStringLiteral("MODULO-S3.htm#riq-8"));
}

TEST_F(ModuloS3, AgreesWithItsFieldTable) {
    apri();
    EXPECT_TRUE(testsupport::accordoCampi(*w, QStringLiteral("S3")));
}

// Every tab's content fits the program's main window on a screen of 1024 by
// 768 pixels: no button or label is cut at the right or bottom edge.
TEST_F(ModuloS3, TheWindowFitsAScreenOf1024By768Pixels) {
    const QSize minima = apri().minimumSizeHint();
    // The limits leave 24 of the 1024 pixels in width and 128 of the 768 in height for what lies
    // outside the form.
    EXPECT_LE(minima.width(), 1000);
    EXPECT_LE(minima.height(), 640);
}

}  // namespace
