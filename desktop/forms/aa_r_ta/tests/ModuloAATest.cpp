// The window of INT AA driven as a user drives it: the workers and the
// integrative data in their grids, the totals the save stores, the queued
// deletions, the code fields and their stored descriptions, the check boxes
// that lock parts of the window, read-only mode.

#include "core/common/commonCombo.h"
#include "desktop/forms/aa_r_ta/Frm_34_ModuloAA.h"
#include "desktop/forms/aa_r_ta/tests/BaseAaRTa.h"

#include <QTest>

namespace {

// Shared steps for the AA window. The tests write rows first, then open the window, then act on
// its controls, and at the end read the tables again, so that screen and database are checked
// separately.
class ModuloAA : public provaart::BaseAaRTa {
protected:
    // Hides the base's template of the same name, so that a plain apri() in the tests gives the
    // window with its own type and members. The template is still reached inside apriAA, where the
    // base's name is the one found.
    Frm_34_ModuloAA& apri() { return apriAA<Frm_34_ModuloAA>(); }
    // Two stored workers rows: 3 males and 2 females employed, 1 apprentice.
    void dueMaestranze() {
        // Both rows hang from form row 2, the AA form the fixture writes. Call this before apri():
        // the grid is expected to show them as soon as the window is open.
        esegui(QStringLiteral(
            "INSERT INTO MODULO_AA_MAESTRANZE (IDMaestranza, ID_MODULO_AA, codiceMaestranza, MaestranzaDesc, nrMaschi, "
            "nrFemmine, Totale) VALUES (1, 2, 'DI', 'DIPENDENTI', 3, 2, 5)"));
        // The two rows differ in every number so that the sums tell which one is left: both
        // together make 4/2/6, the first alone 3/2/5, the second alone 1/0/1.
        esegui(QStringLiteral(
            "INSERT INTO MODULO_AA_MAESTRANZE (IDMaestranza, ID_MODULO_AA, codiceMaestranza, MaestranzaDesc, nrMaschi, "
            "nrFemmine, Totale) VALUES (2, 2, 'AP', 'APPRENDISTI', 1, 0, 1)"));
    }
    // Has no WHERE, so it relies on the fixture's single AA row. Males, females and total come
    // back joined, as in "3/2/5".
    QString totali() { return provaart::riga(baseDati(), QStringLiteral("SELECT totaleMaschi, totaleFemmine, totale FROM MODULO_AA")); }
    // Chooses row r of the workers grid and deletes it, answering Yes.
    void cancellaMaestranza(Frm_34_ModuloAA& f, int r) {
        f.SSTab1->setTab(3);
        f.Grid(0).setRow(r);
        // The selection handler is called by hand after the row is set; it brings the chosen row
        // into the edit fields, which the delete button then works on.
        f.Grid(0).onSelChange();
        // Queued before the click because the question is put, and must find its answer, while the
        // click is still being handled.
        boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
        QTest::mouseClick(&f.Cmd(2), Qt::LeftButton);
    }
};

TEST_F(ModuloAA, ANewWorkersRowIsStoredWithItsTotalAndTheFormRowWithTheSums) {
    auto& f = apri();
    f.SSTab1->setTab(3);
    // Cmd(1) starts a new workers row; the fields typed into below belong to it until the save.
    QTest::mouseClick(&f.Cmd(1), Qt::LeftButton);
    digita(*f.TxtCodMaestranze, QStringLiteral("DI"));
    EXPECT_EQ(f.TxtMaestranzeDesc->text(), QStringLiteral("DIPENDENTI"));
    digita(f.txt(8), QStringLiteral("3"));
    digita(f.txt(9), QStringLiteral("2"));
    // The row's total follows the two numbers at once, 3 + 2 = 5, before anything is saved.
    EXPECT_EQ(f.txt(10).text(), QStringLiteral("5"));
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(provaart::riga(baseDati(), QStringLiteral("SELECT codiceMaestranza, MaestranzaDesc, Totale FROM "
                                                        "MODULO_AA_MAESTRANZE WHERE ID_MODULO_AA = 2")),
              QStringLiteral("DI/DIPENDENTI/5"));
    EXPECT_EQ(totali(), QStringLiteral("3/2/5"));
    // txt(13) is the form's total, not the row's in txt(10); with one row stored the two agree.
    EXPECT_EQ(f.txt(13).text(), QStringLiteral("5"));
    // Two grid rows mean the heading and one worker row.
    EXPECT_EQ(f.Grid(0).rows(), 2) << "the new row shows after the save";
}

TEST_F(ModuloAA, NoMalesAndNoFemalesLeaveTheTotalEmpty) {
    auto& f = apri();
    f.SSTab1->setTab(3);
    QTest::mouseClick(&f.Cmd(1), Qt::LeftButton);
    // Only the males are typed, as 0, and the females stay empty. The sum is then nothing, and the
    // box is expected to be blank rather than to show "0".
    digita(f.txt(8), QStringLiteral("0"));
    EXPECT_EQ(f.txt(10).text(), QString());
}

// The totals count only the rows left once the queued deletions have run.
TEST_F(ModuloAA, ADeletedWorkersRowNoLongerCountsInTheTotalsOfTheSameSave) {
    dueMaestranze();
    auto& f = apri();
    // The heading counts as a row, so two stored rows make three. It also means that grid row 1 is
    // the first data row.
    ASSERT_EQ(f.Grid(0).rows(), 3);
    // Row 2 holds the apprentices, 1/0/1. Sums taken before the deletion ran would be 4/2/6
    // instead of the 3/2/5 expected below.
    cancellaMaestranza(f, 2);
    EXPECT_TRUE(f.datiModificati);
    EXPECT_EQ(conta(QStringLiteral("MODULO_AA_MAESTRANZE")), 2) << "queued until the save";
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(conta(QStringLiteral("MODULO_AA_MAESTRANZE")), 1);
    EXPECT_EQ(totali(), QStringLiteral("3/2/5"));
}

// Undoing has to do two things, bring the row back into the grid and forget the queued deletion.
// The grid and the flag show the first; the two rows still stored after a further click on the
// save go with the second.
TEST_F(ModuloAA, AnnullaBringsADeletedRowBack) {
    dueMaestranze();
    auto& f = apri();
    cancellaMaestranza(f, 1);
    QTest::mouseClick(f.cmd_Annulla, Qt::LeftButton);
    EXPECT_EQ(f.Grid(0).rows(), 3);
    EXPECT_FALSE(f.datiModificati);
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(conta(QStringLiteral("MODULO_AA_MAESTRANZE")), 2) << "the queue was dropped";
}

TEST_F(ModuloAA, DecliningTheDeletionChangesNothing) {
    dueMaestranze();
    auto& f = apri();
    f.SSTab1->setTab(3);
    f.Grid(0).setRow(1);
    f.Grid(0).onSelChange();
    boxes->answer(ui::vbNo, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    QTest::mouseClick(&f.Cmd(2), Qt::LeftButton);
    // No save follows, so the table would look the same either way; the flag and the queue
    // themselves are therefore examined.
    EXPECT_FALSE(f.datiModificati);
    EXPECT_TRUE(f.cancellazioniInSospeso.isEmpty());
}

// Yes on the closing question saves as "&Applica" does: the queued deletions
// run and the totals follow.
TEST_F(ModuloAA, YesOnClosingRunsTheWholeSave) {
    dueMaestranze();
    auto& f = apri();
    // Row 1, the employees with 3/2/5, is the one removed here, which leaves the apprentices and
    // sums of 1/0/1.
    cancellaMaestranza(f, 1);
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!\rSalvarle?"));
    // The window object belongs to the fixture's w and outlives its closing, so f may still be
    // asked whether it is visible.
    f.unload();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(conta(QStringLiteral("MODULO_AA_MAESTRANZE")), 1);
    EXPECT_EQ(totali(), QStringLiteral("1/0/1"));
}

TEST_F(ModuloAA, AnIntegrativeRowIsStoredUnderTheForm) {
    auto& f = apri();
    f.SSTab1->setTab(6);
    // Cmd(4) does for the integrative data what Cmd(1) does for the workers, and Grid(1) is their
    // grid; heading and new row make the two rows expected at the end.
    QTest::mouseClick(&f.Cmd(4), Qt::LeftButton);
    digita(*f.TxtCodDatiInteg, QStringLiteral("01"));
    digita(f.txt(17), QStringLiteral("PATENTINO"));
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(provaart::riga(baseDati(), QStringLiteral("SELECT codiceDescrizione, descrizione FROM "
                                                        "MODULO_AA_DATI_INTEGRATIVI WHERE ID_MODULO_AA = 2")),
              QStringLiteral("01/PATENTINO"));
    EXPECT_EQ(f.Grid(1).rows(), 2);
}

// ---- Code fields --------------------------------------------------------------

struct CodiceErrato {
    const char* nome;
    // The tab the field lies on, and also the key by which casella finds the field.
    int scheda;
    const char* valore;
    const char* messaggio;
    // Compared whole, as UTF-8 bytes: the accent in "ATTIVITÀ" and the punctuation have to match
    // the window's title exactly.
    const char* titolo;
};

// Each value is one character where the field takes two, as in "MI", "99" or "03". It is a code
// left unfinished, not a complete one that the table lacks. The messages keep the spelling the
// window uses.
const CodiceErrato kCodiciErrati[] = {
    {"Provincia", 1, "M", "Codice Provincia inserito non Corretto!", "Riq. 1 / SEDE DELL'ATTIVITÀ ARTIGIANA"},
    {"Requisiti", 2, "9", "Codice Requisiti Atigiani inserito non Corretto!", "Riq. 2 / ATTIVITA'"},
    {"Causale", 5, "0", "Codice Causale Cessazione inserito non Corretto!",
     "Riq. 5 / CANCELLAZIONE DALL'ALBO IMPRESE ARTIGIANE"},
};

class CodiciAA : public ModuloAA, public ::testing::WithParamInterface<CodiceErrato> {
protected:
    // Tab 1 gives the province, tab 2 the requirements, and any other number the cancellation
    // cause; a row for another tab needs its own branch.
    ui::TextBox& casella(Frm_34_ModuloAA& f, int scheda) {
        if (scheda == 1) return f.txtPrv(0);
        if (scheda == 2) return *f.TxtCodReqArtig;
        return *f.txtCodCancAlbo;
    }
};

TEST_P(CodiciAA, AnIncompleteCodeIsRefusedOnLeavingAndEmptied) {
    const CodiceErrato& c = GetParam();
    auto& f = apri();
    f.SSTab1->setTab(c.scheda);
    ui::TextBox& t = casella(f, c.scheda);
    // The answer is queued first, since digita also leaves the field and the refusal comes at that
    // moment.
    boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    digita(t, QString::fromLatin1(c.valore));
    // Stops the test when no box came up, because last() on an empty list is not allowed.
    ASSERT_FALSE(boxes->shown().isEmpty());
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), c.titolo);
    EXPECT_EQ(t.text(), QString());
}

INSTANTIATE_TEST_SUITE_P(AA, CodiciAA, ::testing::ValuesIn(kCodiciErrati),
                         [](const ::testing::TestParamInfo<CodiceErrato>& i) { return std::string(i.param.nome); });

TEST_F(ModuloAA, TheStoredDescriptionOfTheActivityChoosesItsCodeWithoutMarkingTheWindow) {
    // Written before the window opens, in mixed case, while the window's own wording is in
    // capitals: the match with code S must not depend on case. Setting the code while loading is
    // no edit, so the save button has to stay off.
    esegui(QStringLiteral("UPDATE MODULO_AA SET attivitaPrevalente = 'Prestazione di servizi'"));
    auto& f = apri();
    EXPECT_EQ(f.TxtCodCarAttiv->text(), QStringLiteral("S"));
    EXPECT_FALSE(f.cmd_Salva->enabled());
}

// Tab 2 words the activity's prevailing character as a sentence to complete.
TEST_F(ModuloAA, TheActivitysCharacterIsAskedAsTheSentenceToComplete) {
    auto& f = apri();
    QStringList didascalie;
    // The label is looked for by its caption among all labels of the window. If it is missing, the
    // failure lists the captions containing "prevalente", which shows a changed wording at once.
    for (const ui::Label* l : f.findChildren<ui::Label*>()) didascalie << l->caption();
    EXPECT_TRUE(didascalie.contains(QString::fromUtf8("il carattere prevalente dell'attività è il seguente :")))
        << didascalie.filter(QStringLiteral("prevalente")).join(QStringLiteral(" | ")).toStdString();
}

// The character is one letter: a second key is not taken, and a letter the
// table lacks takes the stored description with it.
TEST_F(ModuloAA, TheActivitysCharacterTakesOneLetterAndARefusedOneEmptiesItsDescription) {
    auto& f = apri();
    f.SSTab1->setTab(2);
    // The X is simply not taken: it neither replaces the S nor raises a box, and the description
    // is still that of S.
    digita(*f.TxtCodCarAttiv, QStringLiteral("SX"));
    EXPECT_EQ(f.TxtCodCarAttiv->text(), QStringLiteral("S"));
    EXPECT_TRUE(boxes->shown().isEmpty());
    EXPECT_EQ(f.TxtCarAttivDesc->text(), QStringLiteral("PRESTAZIONE DI SERVIZI"));
    // Emptied first, because a box that already holds its one letter would not take the Z.
    f.TxtCodCarAttiv->setText(QString());
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    digita(*f.TxtCodCarAttiv, QStringLiteral("Z"));
    EXPECT_EQ(f.TxtCodCarAttiv->text(), QString());
    EXPECT_EQ(f.TxtCarAttivDesc->text(), QString());
    // The column stores the description and not the code, so the save shows that the description
    // of S did not outlive the refused letter.
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(valore(QStringLiteral("SELECT attivitaPrevalente FROM MODULO_AA")).toText(), QString());
}

// The workers' kind edits the row only while a kind is chosen: emptying it,
// or a first letter typed after that, leaves the window and the grid as
// they were; a letter typed over a chosen kind opens the row.
TEST_F(ModuloAA, AnEmptiedWorkersKindMarksNothingALetterOverAChosenOneOpensTheRow) {
    dueMaestranze();
    auto& f = apri();
    f.SSTab1->setTab(3);
    f.Grid(0).setRow(1);
    f.Grid(0).onSelChange();
    ASSERT_EQ(f.TxtCodMaestranze->text(), QStringLiteral("DI"));
    // From here the row has no chosen kind. The "A" set next is the same text as the one set over
    // "AP" further down; only the state before it differs, and with it the result.
    f.TxtCodMaestranze->setText(QString());
    EXPECT_EQ(f.TxtMaestranzeDesc->text(), QString());
    f.TxtCodMaestranze->setText(QStringLiteral("A"));
    EXPECT_FALSE(f.cmd_Salva->enabled());
    EXPECT_TRUE(f.Grid(0).enabled());
    EXPECT_TRUE(f.Cmd(1).enabled());
    // Choosing another row gives the field a whole kind again, "AP", which is what makes the next
    // change count as an edit.
    f.Grid(0).setRow(2);
    f.Grid(0).onSelChange();
    ASSERT_EQ(f.TxtCodMaestranze->text(), QStringLiteral("AP"));
    f.TxtCodMaestranze->setText(QStringLiteral("A"));
    EXPECT_TRUE(f.cmd_Salva->enabled());
    // While a row is being edited the grid and the new-row button are locked, so that the
    // selection can't move away from under the edit.
    EXPECT_FALSE(f.Grid(0).enabled());
    EXPECT_FALSE(f.Cmd(1).enabled());
}

TEST_F(ModuloAA, TheCancellationCauseIsStoredWithItsDescription) {
    auto& f = apri();
    f.SSTab1->setTab(5);
    // Only the code is typed; the description saved beside it comes from the window's own table of
    // causes.
    digita(*f.txtCodCancAlbo, QStringLiteral("03"));
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(provaart::riga(baseDati(), QStringLiteral("SELECT codiceCessazione, descrizioneCessazione FROM MODULO_AA")),
              QStringLiteral("03/TRASFERIMENTO IN ALTRA PROVINCIA"));
}

// The search window, recording what it was asked and choosing nothing.
struct RicercaRegistrataAA : commonCombo::FinestraRicerca {
    // One entry per search, in order and with empty names kept, so both the number of searches and
    // what each asked can be compared.
    QStringList nomi;
    void Ricerca(const dao::DatabasePtr&, const QString&, const QString&, const QString&, const QString& nome,
                 const QString&) override {
        nomi << nome;
    }
    // No result means nothing is chosen, so the municipality stays as typed and the second pass
    // finds "SAN" again.
    dao::RecordsetPtr rsResult() override { return nullptr; }
    void EndRicerca() override {}
};

// Leaving the seat's municipality searches it every time: typed, passed
// through unchanged, or empty.
TEST_F(ModuloAA, LeavingTheMunicipalitySearchesEachTimeChangedOrNotEmptyOrNot) {
    // Held by the test as well as by the program, so that the names can still be read after the
    // replacement has been taken out.
    auto ricerca = std::make_shared<RicercaRegistrataAA>();
    commonCombo::impostaFinestraRicerca(ricerca);
    auto& f = apri();
    f.SSTab1->setTab(1);
    digita(*f.txtComune, QStringLiteral("SAN"));
    // Going in and out without typing is the second case: no change is made, and a search is
    // expected all the same.
    uitest::focus(f.txtComune);
    lascia();
    f.txtComune->setText(QString());
    uitest::focus(f.txtComune);
    lascia();
    // The search window is set for the whole program, not for this window alone; left in place, it
    // would also serve the tests that run later.
    commonCombo::impostaFinestraRicerca(nullptr);
    EXPECT_EQ(ricerca->nomi, QStringList({QStringLiteral("SAN"), QStringLiteral("SAN"), QString()}));
}

TEST_F(ModuloAA, Code99OpensTheDescriptionOfTheRequirements) {
    auto& f = apri();
    f.SSTab1->setTab(2);
    digita(*f.TxtCodReqArtig, QStringLiteral("99"));
    EXPECT_TRUE(f.txt(7).enabled());
    digita(*f.TxtCodReqArtig, QStringLiteral("01"));
    EXPECT_FALSE(f.txt(7).enabled());
}

// A code the table lacks, refused and emptied, closes the description as
// any other whole code does; deleting the code leaves it as it was.
TEST_F(ModuloAA, ARefusedRequirementsCodeClosesTheDescriptionDeletingLeavesIt) {
    auto& f = apri();
    f.SSTab1->setTab(2);
    digita(*f.TxtCodReqArtig, QStringLiteral("99"));
    ASSERT_TRUE(f.txt(7).enabled());
    // Emptied by the user's side here, and by the window itself after "98" below. The box ends up
    // empty both times, but only the refused code closes the description.
    f.TxtCodReqArtig->setText(QString());
    EXPECT_TRUE(f.txt(7).enabled());
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    digita(*f.TxtCodReqArtig, QStringLiteral("98"));
    EXPECT_EQ(f.TxtCodReqArtig->text(), QString());
    EXPECT_FALSE(f.txt(7).enabled());
}

// A text that is no date is refused with a plain box, and the box emptied.
TEST_F(ModuloAA, AWrongDateIsRefusedWithAPlainBox) {
    auto& f = apri();
    f.SSTab1->setTab(1);
    boxes->answer(ui::vbOK, QStringLiteral("Valore data errato!"));
    digita(f.Dtp(0), QStringLiteral("99/99/2025"));
    ASSERT_FALSE(boxes->shown().isEmpty());
    // vbOKOnly is zero, so the equality also rules out an icon.
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbOKOnly);
    EXPECT_EQ(f.Dtp(0).text(), QString());
}

// ---- Check boxes and read-only ------------------------------------------------

TEST_F(ModuloAA, TheSeatAtTheRegisteredOfficeEmptiesAndLocksTheAddress) {
    auto& f = apri();
    f.SSTab1->setTab(1);
    // Something has to stand in the address first, or finding it empty after the tick would prove
    // nothing.
    f.txtComune->setText(QStringLiteral("MILANO"));
    f.txt(2).setText(QStringLiteral("VIA DANTE"));
    provaart::spunta(f.Chc(9));
    EXPECT_EQ(f.txtComune->text(), QString());
    EXPECT_EQ(f.txt(2).text(), QString());
    // The lock is on the frame, which disables the fields inside it together.
    EXPECT_FALSE(f.Fra(2).enabled());
    EXPECT_TRUE(f.cmd_Salva->enabled());
    provaart::spunta(f.Chc(9));
    EXPECT_TRUE(f.Fra(2).enabled());
    // Unticking opens the frame and the state reads "I", so the user starts the new address from
    // Italy.
    EXPECT_EQ(f.txtStato(0).text(), QStringLiteral("I"));
}

TEST_F(ModuloAA, TheRequestOfEnrolmentEmptiesAndLocksTheRegisterNumber) {
    auto& f = apri();
    f.txt(0).setText(QStringLiteral("1234"));
    // The first click must empty and lock the number, the second only has to open the box again;
    // the old "1234" is not asked for.
    provaart::spunta(f.Chc(0));
    EXPECT_EQ(f.txt(0).text(), QString());
    EXPECT_FALSE(f.txt(0).enabled());
    provaart::spunta(f.Chc(0));
    EXPECT_TRUE(f.txt(0).enabled());
}

TEST_F(ModuloAA, AReadOnlyFilingHidesEveryButtonThatWrites) {
    dueMaestranze();
    globali().praticaNonModificabile = true;
    // The notice appears while the window opens, so its answer has to be waiting before apri().
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!\rEventuali modifiche nel modulo saranno "
                                           "ignorate."));
    auto& f = apri();
    // Covers the window's save and undo, the buttons of both grids and the clearing of panel 4.
    // The name added to the check tells which button of the loop failed.
    for (ui::CommandButton* b : {f.cmd_Salva, f.cmd_Annulla, &f.Cmd(1), &f.Cmd(2), &f.Cmd(3), &f.Cmd(4),
                                 &f.cmdCancellaRiquadro(4)})
        EXPECT_FALSE(b->visible()) << b->displayName().toStdString();
}

TEST_F(ModuloAA, HelpFollowsTheTabInFront) {
    auto& f = apri();
    EXPECT_EQ(f.FileHelp(), QStringLiteral("MODULO-AA.htm"));
    // The page stays the same and only the anchor after # changes with the tab.
    f.SSTab1->setTab(3);
    EXPECT_EQ(f.FileHelp(), QStringLiteral("MODULO-AA.htm#Maestranze"));
}

}  // namespace
