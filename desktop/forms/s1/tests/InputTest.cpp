// S1's reactions to typing, as the user types: key filters, amounts with
// separators, decimals, the days of extension, date boxes, the duration
// block, the hidden holders of the option pairs, the name lines.

#include "desktop/forms/s1/tests/BaseS1.h"

#include <QDate>
#include <QTest>

namespace {

// Opens a new form in each test and feeds its boxes in two ways. Key events, sent by uitest::type
// and digita, are used where the key filter or leaving the box matters, while setText and setValue
// are used where the reaction to a changed value is under test. Many boxes are linked, so a test
// often writes one control and reads another.
class InputS1 : public provas1::BaseS1 {};

// casella is the control's name with its index, as control() looks it up. digitato is read as
// UTF-8, which the accented keys need.
struct FiltroTasti {
    const char* casella;
    const char* digitato;
    const char* risultato;
};

class FiltriS1 : public provas1::BaseS1, public ::testing::WithParamInterface<FiltroTasti> {};

TEST_P(FiltriS1, EachBoxKeepsTheKeysOfItsKind) {
    const FiltroTasti& c = GetParam();
    frm_11_ModuloS1& f = apri();
    // The cast to a reference throws std::bad_cast if the named control is not a text box, so a
    // wrong entry in the list ends its case at once.
    auto& t = dynamic_cast<ui::TextBox&>(*f.control(QString::fromLatin1(c.casella)));
    // Removes what the load put there, so the result holds typed keys only.
    t.setText(QString());
    // The box's tab in front, so that it can take the keys.
    for (int i = 0; i < f.SSTab1->tabs(); ++i) {
        // Turns the tabs until the box shows. isVisibleTo asks whether it would be visible inside
        // the form, so the answer does not depend on the form itself being on screen.
        f.SSTab1->setTab(i);
        if (t.isVisibleTo(&f)) break;
    }
    uitest::focus(t.editor());
    uitest::type(t.editor(), QString::fromUtf8(c.digitato));
    // Read while the box still has the focus, so only the key filter has acted. That is why Dtp(1)
    // still holds 1/2-2024 and not a finished date.
    EXPECT_EQ(t.text().toStdString(), c.risultato);
}

INSTANTIATE_TEST_SUITE_P(Caselle, FiltriS1,
                         ::testing::Values(FiltroTasti{"txt(0)", "12a.3", "12.3"}, FiltroTasti{"txt(7)", "00.18a4", "00184"},
                                           FiltroTasti{"txt(8)", "via è 2", "VIA E' 2"},
                                           FiltroTasti{"txt(13)", "www.A[b]|c.it", "www.Abc.it"},
                                           FiltroTasti{"txt(49)", "Müller[1]", "Müller1"},
                                           FiltroTasti{"txtStato(0)", "i1", "I"},
                                           FiltroTasti{"TxtCodRegistroEUID", "itm[", "itm"},
                                           FiltroTasti{"Dtp(1)", "1/2-2024x", "1/2-2024"}));

TEST_F(InputS1, AnAmountShowsItsSeparatorsWhileTypedAndKeepsThemWhenLeft) {
    frm_11_ModuloS1& f = apri();
    f.SSTab1->setTab(3);
    uitest::focus(f.txt(16).editor());
    uitest::type(f.txt(16).editor(), QStringLiteral("1234567"));
    EXPECT_EQ(f.txt(16).text().toStdString(), "1.234.567");
    // Seven digits and two separators make nine characters. The caret has to move along with each
    // separator put in, or the next digit would land in the wrong place.
    EXPECT_EQ(f.txt(16).selStart(), 9) << "the caret after the last digit";
    lascia();
    EXPECT_EQ(f.txt(16).text().toStdString(), "1.234.567");
}

TEST_F(InputS1, DecimalsAreCompletedOnlyBesideAnAmountInEuro) {
    frm_11_ModuloS1& f = apri();
    f.SSTab1->setTab(3);
    f.Opt(19).setValue(true);
    f.txt(16).setText(QStringLiteral("1000"));
    // The missing digit is added on the right: 5 means five tenths and becomes 50, not 05.
    digita(f.txt(17), QStringLiteral("5"));
    EXPECT_EQ(f.txt(17).text().toStdString(), "50");
    digita(f.txt(19), QString());
    EXPECT_EQ(f.txt(19).text(), QString()) << "no amount beside it";
    // With an amount beside it, merely leaving the empty box fills in 00. The same box stayed
    // empty a moment ago when txt(18) was empty.
    f.txt(18).setText(QStringLiteral("10"));
    uitest::focus(f.txt(19).editor());
    lascia();
    EXPECT_EQ(f.txt(19).text().toStdString(), "00");
    // txt(16) still holds 1000, so the currency alone now keeps the decimals empty.
    f.Opt(20).setValue(true);
    digita(f.txt(17), QString());
    EXPECT_EQ(f.txt(17).text(), QString()) << "another currency has no decimals completed";
}

TEST_F(InputS1, TheDaysOfExtensionAreAtMostSixty) {
    frm_11_ModuloS1& f = apri();
    f.SSTab1->setTab(1);
    digita(f.txt(43), QStringLiteral("60"));
    EXPECT_EQ(f.txt(43).text().toStdString(), "60");
    f.txt(43).setText(QString());
    boxes->answer(ui::vbOK, QStringLiteral("Il numero di giorni di proroga è superiore a quello massimo consentito di 60!"));
    // The leading zero shows that the number is compared and not the text: 061 is 61, one above
    // the limit, and the box is emptied.
    digita(f.txt(43), QStringLiteral("061"));
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Riq. 7 / SCADENZA DEGLI ESERCIZI");
    EXPECT_EQ(f.txt(43).text(), QString());
}

TEST_F(InputS1, AContributionTextIsCutToSixtyCharacters) {
    frm_11_ModuloS1& f = apri();
    boxes->answer(ui::vbOK, QStringLiteral("Numero massimo di caratteri 60!"));
    // Set in one go and not typed, so the cut to 60 must work on the changed text and not on
    // single keys.
    f.txt(75).setText(QString(70, QLatin1Char('B')));
    EXPECT_EQ(f.txt(75).text().length(), 60);
}

TEST_F(InputS1, DatesAreCompletedOrRefused) {
    frm_11_ModuloS1& f = apri();
    f.SSTab1->setTab(1);
    digita(f.Dtp(1), QStringLiteral("0103"));
    EXPECT_EQ(f.Dtp(1).text(), QStringLiteral("01/03/") + QString::number(QDate::currentDate().year()));
    boxes->answer(ui::vbOK, QStringLiteral("Valore data errato!"));
    f.Dtp(1).setText(QString());
    // Well formed, but February has no 31st. The refused date is removed and not moved to a nearby
    // day.
    digita(f.Dtp(1), QStringLiteral("31/02/2020"));
    EXPECT_EQ(f.Dtp(1).text(), QString());
}

TEST_F(InputS1, TheDurationBlockFollowsTheTermDateAndTheYears) {
    frm_11_ModuloS1& f = apri();
    EXPECT_FALSE(f.Opt(8).value());
    f.Dtp(15).setText(QStringLiteral("31/12/2050"));
    EXPECT_TRUE(f.Opt(8).value()) << "a term date chooses \"Data termine\"";
    EXPECT_TRUE(f.Frm(1).enabled());
    // Writing the years moves the choice from Opt(8) to Opt(9), so the block is filled when Opt(0)
    // is chosen and there is something to empty.
    f.txt(3).setText(QStringLiteral("5"));
    EXPECT_TRUE(f.Opt(9).value());
    f.Chc(2).setValue(ui::vbChecked);
    f.Opt(0).setValue(true);
    EXPECT_EQ(f.Dtp(15).text(), QString()) << "\"indeterminata\" empties the block";
    EXPECT_EQ(f.txt(3).text(), QString());
    EXPECT_EQ(f.Chc(2).value(), ui::vbUnchecked);
    EXPECT_FALSE(f.Opt(9).value());
    EXPECT_FALSE(f.Frm(1).enabled());
    EXPECT_FALSE(f.Dtp(15).enabled());
    EXPECT_TRUE(f.cmd_Salva->enabled());
}

TEST_F(InputS1, AnOptionPairWritesItsHolderAndDeleteEmptiesIt) {
    frm_11_ModuloS1& f = apri();
    f.SSTab1->setTab(7);
    f.Opt(11).setValue(true);
    EXPECT_EQ(f.txt(31).text().toStdString(), "S");
    EXPECT_TRUE(f.datiModificati);
    f.Opt(12).setValue(true);
    EXPECT_EQ(f.txt(31).text().toStdString(), "N");
    EXPECT_FALSE(f.Opt(11).value());
    uitest::focus(&f.Opt(12));
    // Delete is the way back to no answer at all: the pair is left with neither option set and an
    // empty holder, which differs from N.
    QTest::keyClick(&f.Opt(12), Qt::Key_Delete);
    EXPECT_FALSE(f.Opt(12).value());
    EXPECT_EQ(f.txt(31).text(), QString());
    f.txt(31).setText(QStringLiteral("S"));
    EXPECT_TRUE(f.Opt(11).value()) << "the holder shows as its option";
}

TEST_F(InputS1, AFullNameLineMovesOnToTheNext) {
    frm_11_ModuloS1& f = apri();
    f.SSTab1->setTab(1);
    ASSERT_EQ(f.txt(2).maxLength(), 65);
    // One short of the limit of 65, so the typed Z is the key that fills the line. The caret is
    // then set to the end because the key goes in where the caret stands.
    f.txt(2).setText(QString(64, QLatin1Char('A')));
    uitest::focus(f.txt(2).editor());
    f.txt(2).setSelStart(64);
    uitest::type(f.txt(2).editor(), QStringLiteral("Z"));
    EXPECT_EQ(f.txt(2).text().length(), 65) << "the key is in the full line";
    EXPECT_EQ(f.activeControl(), &f.txt(51));
}

TEST_F(InputS1, TheSeatsNormalisationStateIsEmptiedByAnAddressChange) {
    esegui(QStringLiteral("UPDATE MODULO_S1 SET IQRiq5 = 3"));
    globali().normalizzatorePresente = true;
    frm_11_ModuloS1& f = apri();
    EXPECT_EQ(f.infoControl.size(), 82u);
    EXPECT_TRUE(f.cmdNormalizza(0).visible());
    EXPECT_EQ(f.txt(35).text().toStdString(), "3");
    // The stored state belongs to the old address, so changing txt(8) must empty it, even when the
    // change does not come from the keyboard.
    f.txt(8).setText(QStringLiteral("VIA CAVOUR"));
    EXPECT_EQ(f.txt(35).text(), QString());
}

TEST_F(InputS1, TheTicksWriteTheirHolders) {
    frm_11_ModuloS1& f = apri();
    f.chkSocProf->setValue(ui::vbChecked);
    EXPECT_EQ(f.TxtSocProf->text().toStdString(), "X");
    f.TxtScrittureContab->setText(QStringLiteral("X"));
    EXPECT_EQ(f.ChkScrittureContab->value(), ui::vbChecked);
    // Unticking leaves the holder empty and writes no N, unlike the option pairs above.
    f.ChkScrittureContab->setValue(ui::vbUnchecked);
    EXPECT_EQ(f.TxtScrittureContab->text(), QString());
}

}  // namespace
