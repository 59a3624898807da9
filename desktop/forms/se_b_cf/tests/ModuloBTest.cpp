// The B window driven as a user drives it: its fields saved and shown again,
// the statement kinds and their date box, the date rules, the missing date,
// the XBRL code, the refunds' sign, the decimals, read-only opening and the
// agreement with its field table.

#include "desktop/forms/se_b_cf/tests/BaseModuli.h"
#include "desktop/forms/se_b_cf/tests/VociModuli.h"

#include "tests/support/AccordoCampi.h"

#include <QApplication>
#include <QDate>
#include <QTest>

namespace {

using provasebcf::BaseB;
using provasebcf::kVociB;
using provasebcf::Voce;

// Makes the whole round trip: fill every field, save with the button, compare the columns, then
// open a second window on the same row and compare what it shows.
TEST_F(BaseB, EachFieldIsSavedInItsColumnAndShownAgain) {
    frm_10_ModuloB& f = apri();
    compila(kVociB);
    auto& segno = dynamic_cast<ui::ComboBox&>(controllo("cmbRistSegno"));
    segno.setListIndex(2);
    ASSERT_TRUE(f.cmd_Salva->enabled()) << "the changes mark the window modified";
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_FALSE(f.datiModificati) << "saved";
    verificaSalvati(kVociB);
    EXPECT_EQ(colonna(QStringLiteral("711bilancio_ordinario")).toStdString(), "Falso") << "the other kinds are False";
    EXPECT_EQ(colonna(QStringLiteral("CCIAAdi")).toStdString(), "RM") << "the chamber is not the window's";

    f.unload();
    // Opening again replaces w, which destroys the first window; f is a dangling reference from
    // here on.
    frm_10_ModuloB& g = apri();
    verificaMostrati(kVociB);
    EXPECT_EQ(g.cmbRistSegno->text().toStdString(), "-");
    EXPECT_TRUE(g.Dtp(0).isVisibleTo(&g)) << "the stored kind shows its date box";
    EXPECT_FALSE(g.cmd_Salva->enabled());
}

TEST_F(BaseB, TheAgreementWithItsFieldTable) {
    frm_10_ModuloB& f = apri();
    EXPECT_TRUE(testsupport::accordoCampi(f, "B"));
    EXPECT_EQ(f.FileHelp().toStdString(), "MODULO-B.htm#riq-1");
    f.SSTab1->setTab(1);
    EXPECT_EQ(f.FileHelp().toStdString(), "MODULO-B.htm#riq-1") << "one anchor for both tabs";
}

// The row holds little more than its key and chamber, so no statement kind is chosen. The empty
// list of boxes proves that closing raised neither a notice nor a question.
TEST_F(BaseB, ANewRowHidesTheDateBoxAndClosesWithoutAsking) {
    frm_10_ModuloB& f = apri();
    EXPECT_FALSE(f.Dtp(0).isVisibleTo(&f));
    f.cmd_Chiudi->click();
    EXPECT_FALSE(f.loaded());
    EXPECT_TRUE(boxes->shown().isEmpty());
}

TEST_F(BaseB, AKindBringsTheDateBoxAndDeleteTakesItAway) {
    frm_10_ModuloB& f = apri();
    uitest::clickBox(&f.Opt(6));  // "716 - Bilancio sociale", whose caption has no date
    EXPECT_TRUE(f.Opt(6).value());
    EXPECT_TRUE(f.Dtp(0).isVisibleTo(&f));
    EXPECT_TRUE(f.cmd_Salva->enabled());
    // A date is typed so that Delete has something to empty: taking the kind away must clear the
    // text as well as hide the box.
    scrivi("Dtp(0)", QStringLiteral("31/12/2023"));
    uitest::focus(&f.Opt(6));
    QTest::keyClick(&f.Opt(6), Qt::Key_Delete);
    EXPECT_FALSE(f.Opt(6).value());
    EXPECT_FALSE(f.Dtp(0).isVisibleTo(&f));
    EXPECT_TRUE(f.Dtp(0).text().isEmpty());
}

// Kinds 1, 0 and 14 are tried in one window, so the move to the date is also checked after the
// choice has changed and when the box already holds a date.
TEST_F(BaseB, TabFromTheChosenKindGoesToItsDate) {
    frm_10_ModuloB& f = apri();
    for (int tipo : {1, 0, 14}) {  // 712, then back to 711, then 718
        uitest::clickBox(&f.Opt(tipo));
        ASSERT_TRUE(f.Opt(tipo).value());
        ASSERT_EQ(QApplication::focusWidget(), &f.Opt(tipo));
        QTest::keyClick(&f.Opt(tipo), Qt::Key_Tab);
        QWidget* fuoco = QApplication::focusWidget();
        ASSERT_NE(fuoco, nullptr);
        // The focus may land on the date box or on a widget inside it, so both are accepted.
        EXPECT_TRUE(fuoco == &f.Dtp(0) || f.Dtp(0).isAncestorOf(fuoco)) << "after kind " << tipo;
        // Selects the date left by the previous pass; without this the new digits would be added
        // to it.
        QTest::keyClick(fuoco, Qt::Key_A, Qt::ControlModifier);
        uitest::type(fuoco, QStringLiteral("31/12/2023"));
        EXPECT_EQ(f.Dtp(0).text().toStdString(), "31/12/2023") << "after kind " << tipo;
    }
}

// The letter A is no command for an option button, so the key press alone has to enable Save and
// Cancel.
TEST_F(BaseB, AnyKeyOnAnOptionMarksTheWindowModified) {
    frm_10_ModuloB& f = apri();
    // The option is on the second tab, which must be in front before it can take the keyboard
    // focus.
    f.SSTab1->setTab(1);
    uitest::focus(&f.Opt(9));
    QTest::keyClick(&f.Opt(9), Qt::Key_A);
    EXPECT_TRUE(f.cmd_Salva->enabled());
    EXPECT_TRUE(f.cmd_Annulla->enabled());
}

TEST_F(BaseB, DeleteOnAYesNoOptionEmptiesItsColumn) {
    // Stored before the window opens, because the options are filled when the row is read: "S"
    // ticks option 10, and option 9 is the other answer.
    esegui(QStringLiteral("UPDATE MODULO_B SET mutualita_prevalente = 'S' WHERE IDMODULO_B = 1"));
    frm_10_ModuloB& f = apri();
    ASSERT_TRUE(f.Opt(10).value());
    f.SSTab1->setTab(1);
    uitest::focus(&f.Opt(10));
    QTest::keyClick(&f.Opt(10), Qt::Key_Delete);
    EXPECT_FALSE(f.Opt(10).value());
    EXPECT_FALSE(f.Opt(9).value());
    // With neither option ticked the save has to overwrite the stored "S" with an empty value, not
    // leave it in place.
    f.cmd_Salva->click();
    EXPECT_EQ(colonna(QStringLiteral("mutualita_prevalente")).toStdString(), "");
}

TEST_F(BaseB, AKindWithoutItsDateIsReportedAfterTheSaveAndBeforeClosing) {
    frm_10_ModuloB& f = apri();
    uitest::clickBox(&f.Opt(14));
    // The answer is queued before the click, because the box is raised and answered while the
    // click is still being handled.
    boxes->answer(ui::vbOK, QStringLiteral("Attenzione\rMancano le date relative a:\r- bilancio"));
    f.cmd_Salva->click();
    EXPECT_EQ(colonna(QStringLiteral("718bilancio_microimprese")).toStdString(), "Vero") << "written all the same";
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Dati incompleti");

    // Each attempt to close takes two answers in this order: the notice of the missing date, then
    // the question. Answering No leaves the window loaded, so the next attempt starts again from
    // the notice.
    boxes->answer(ui::vbOK, QStringLiteral("Attenzione\rMancano le date relative a:\r- bilancio"));
    boxes->answer(ui::vbNo, QStringLiteral("Continuare con la chiusura della maschera?"));
    f.cmd_Chiudi->click();
    EXPECT_TRUE(f.loaded()) << "No keeps the window open";
    boxes->answer(ui::vbOK, QStringLiteral("Attenzione\rMancano le date relative a:\r- bilancio"));
    boxes->answer(ui::vbNo, QStringLiteral("Continuare con la chiusura della maschera?"));
    // Goes through the window's own close event, not the button, so both ways out are held to the
    // same check.
    f.close();
    EXPECT_TRUE(f.loaded()) << "the close box asks the same";
    boxes->answer(ui::vbOK, QStringLiteral("Attenzione\rMancano le date relative a:\r- bilancio"));
    boxes->answer(ui::vbYes, QStringLiteral("Continuare con la chiusura della maschera?"));
    f.cmd_Chiudi->click();
    EXPECT_FALSE(f.loaded());
}

// Option 12 belongs to the cooperative's answers and is no statement kind, so the save must not
// ask for a date even though Dtp(0) is empty.
TEST_F(BaseB, TheCooperativeAnswersAloneAskForNoDate) {
    frm_10_ModuloB& f = apri();
    f.SSTab1->setTab(1);
    uitest::clickBox(&f.Opt(12));
    f.cmd_Salva->click();
    EXPECT_TRUE(boxes->shown().isEmpty());
    EXPECT_EQ(colonna(QStringLiteral("ades_assoc_rappr")).toStdString(), "S");
}

// Dtp(0) is the statement date and Dtp(1) the approval date. Neither boundary is an error: today
// is accepted, and so is an approval on the day of the statement.
TEST_F(BaseB, TheDateRules) {
    frm_10_ModuloB& f = apri();
    uitest::clickBox(&f.Opt(0));
    const QString oggi = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Computed from the current date, so the limit is tested exactly one day past it whenever the
    // case runs.
    const QString domani = QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    scrivi("Dtp(0)", oggi);
    EXPECT_EQ(f.Dtp(0).text(), oggi) << "today passes";

    boxes->answer(ui::vbOK, QStringLiteral("La data inserita non può essere posteriore alla data odierna"));
    scrivi("Dtp(1)", domani);
    EXPECT_TRUE(f.Dtp(1).text().isEmpty());

    // The statement date still holds today, so it is lowered first; otherwise an approval of
    // 31/12/2023 would come before it and be refused.
    scrivi("Dtp(0)", QStringLiteral("31/12/2023"));
    scrivi("Dtp(1)", QStringLiteral("31/12/2023"));
    EXPECT_EQ(f.Dtp(1).text().toStdString(), "31/12/2023") << "equal dates pass";
    boxes->answer(ui::vbOK, QStringLiteral("La data del Verbale di approvazione bilancio non può essere precedente"));
    scrivi("Dtp(1)", QStringLiteral("30/12/2023"));
    EXPECT_TRUE(f.Dtp(1).text().isEmpty());

    // Moving the statement date past the approval date empties the approval.
    scrivi("Dtp(1)", QStringLiteral("15/01/2024"));
    boxes->answer(ui::vbOK, QStringLiteral("La data del Verbale di approvazione bilancio non può essere precedente"));
    // The approval of 15/01/2024 was valid against 31/12/2023 but is five days too early for
    // 20/01/2024. The date just typed is kept and the other one is emptied.
    scrivi("Dtp(0)", QStringLiteral("20/01/2024"));
    EXPECT_EQ(f.Dtp(0).text().toStdString(), "20/01/2024");
    EXPECT_TRUE(f.Dtp(1).text().isEmpty());

    boxes->answer(ui::vbOK, QStringLiteral("Valore data errato!"));
    // February 2020 had 29 days, so this is a well-formed text that names no real day.
    scrivi("Dtp(0)", QStringLiteral("31/02/2020"));
    EXPECT_TRUE(f.Dtp(0).text().isEmpty());
    // No answer is left over, so every box queued in this case did appear.
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbOKOnly) << "no icon";
}

// Code and description drive each other: typing "1" selects the item containing "[1]", and
// choosing the blank item empties the code. An unknown code such as "9" is reported and removed.
TEST_F(BaseB, TheXbrlCode) {
    frm_10_ModuloB& f = apri();
    boxes->answer(ui::vbOK, QStringLiteral("Attenzione : e' obbligatorio verificare la validita' del file XBRL"));
    scrivi("txtCodXBRL", QStringLiteral("1"));
    EXPECT_NE(f.CmbDescXBRL->text().indexOf(QLatin1String("[1]")), -1) << "typing the code chooses its description";
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Validare file XBRL");

    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    scrivi("txtCodXBRL", QStringLiteral("9"));
    EXPECT_TRUE(f.txtCodXBRL->text().isEmpty());

    f.CmbDescXBRL->setListIndex(0);
    EXPECT_TRUE(f.txtCodXBRL->text().isEmpty()) << "the blank item";
    f.cmd_Salva->click();
    f.unload();

    // A stored "1" shows no notice when the row is read.
    esegui(QStringLiteral("UPDATE MODULO_B SET formato_xbrl = '1' WHERE IDMODULO_B = 1"));
    // Boxes from the first half of the case are already recorded, so the count is compared before
    // and after opening instead of expecting an empty list.
    const int prima = boxes->shown().size();
    apri();
    EXPECT_EQ(boxes->shown().size(), prima);
}

// The box holds the letter and the list shows the sign: "P" gives "+", "N" goes with "-", and an
// empty box gives the blank item. The text is set directly because a hidden box cannot be typed
// into.
TEST_F(BaseB, TheRefundsSignFollowsItsHiddenBox) {
    frm_10_ModuloB& f = apri();
    f.txt(12).setText(QStringLiteral("P"));
    EXPECT_EQ(f.cmbRistSegno->text().toStdString(), "+");
    f.txt(12).setText(QStringLiteral("Q"));
    EXPECT_EQ(f.cmbRistSegno->text().toStdString(), "+") << "any other text leaves the list alone";
    f.txt(12).setText(QString());
    EXPECT_EQ(f.cmbRistSegno->text().toStdString(), " ");
    // The other direction: index 2 is the minus sign, and choosing it writes "N" into the box.
    f.cmbRistSegno->setListIndex(2);
    EXPECT_EQ(f.txt(12).text().toStdString(), "N");
}

// Only a capital "X" counts as a tick. The two columns are stored in different case in one row, so
// a single opening shows both results.
TEST_F(BaseB, ALowerCaseTickLoadsUnticked) {
    esegui(QStringLiteral("UPDATE MODULO_B SET chk_Art2514 = 'x', chk_AzioniSPA = 'X' WHERE IDMODULO_B = 1"));
    frm_10_ModuloB& f = apri();
    EXPECT_EQ(f.chk(1).value(), ui::vbUnchecked);
    EXPECT_EQ(f.chk(2).value(), ui::vbChecked);
}

// txt(10) is the integer part and txt(11) its decimals, completed on leaving the box. With no
// integer part "5" stays as typed; with 12 in place, empty decimals become "00".
TEST_F(BaseB, TheDecimalsAreCompletedOnlyWithTheIntegerPart) {
    frm_10_ModuloB& f = apri();
    scrivi("txt(11)", QStringLiteral("5"));
    EXPECT_EQ(f.txt(11).text().toStdString(), "5") << "no integer part";
    scrivi("txt(10)", QStringLiteral("12"));
    scrivi("txt(11)", QString());
    EXPECT_EQ(f.txt(11).text().toStdString(), "00");
}

TEST_F(BaseB, AReadOnlyFilingSavesNothingAndClosesWithoutAsking) {
    // Set before the window opens, because opening is what raises the notice and hides the two
    // buttons.
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    frm_10_ModuloB& f = apri();
    EXPECT_FALSE(f.cmd_Salva->visible());
    EXPECT_FALSE(f.cmd_Annulla->visible());
    // The option can still be clicked, so there is a change on screen that closing has to drop
    // without a question.
    uitest::clickBox(&f.Opt(0));
    f.cmd_Chiudi->click();
    EXPECT_FALSE(f.loaded());
    // The single box is the notice shown at opening.
    EXPECT_EQ(boxes->shown().size(), 1);
    // Compared with "Vero" and not with "Falso", because the inserted row never gave this column a
    // value.
    EXPECT_NE(colonna(QStringLiteral("711bilancio_ordinario")).toStdString(), "Vero") << "nothing saved";
}

// The answer is No, so no data is cleared, yet pressing the button is enough to enable Save.
TEST_F(BaseB, ClearingAPanelDeclinedStillMarksTheWindowModified) {
    frm_10_ModuloB& f = apri();
    boxes->answer(ui::vbNo, QStringLiteral("Vuoi cancellare tutti i dati del riquadro?"));
    f.cmdCancellaRiquadro(3).click();
    EXPECT_TRUE(f.cmd_Salva->enabled());
}

}  // namespace
