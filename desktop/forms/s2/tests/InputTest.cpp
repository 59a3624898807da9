// The S2 window's input of its own: the duration, merger, demerger and
// currency choices, the yes/no pairs, the limits of day, month and days of
// extension, the name lines that move on, the INPS number, and the coded
// fields with reactions of their own (categories, the audit code, the
// network's kind, the seat's state, the EUID register).

#include "core/common/commonCombo.h"
#include "desktop/forms/s2/tests/BaseS2.h"

#include <QApplication>
#include <QTest>

namespace {

// Drives the S2 window with simulated clicks, keys and typed text, then reads its controls back to
// see what a choice opens, closes, empties or stores. Each test opens the window with no company
// given, acts on it and compares texts, ticks and enabled states. Rows a test depends on are
// written with esegui before the window opens, because loading reads them. Answers for message
// boxes are queued in boxes before the action that raises them, and boxes->shown() keeps counting
// over the whole test. Two parameterised fixtures derived from InputS2 run one test body over a
// table of values.
class InputS2 : public provas2::BaseS2 {
protected:
    // The two empty strings stand where other tests pass a company's tax code and name.
    Frm_12_ModuloS2& apriVuota() { return apri(QString(), QString()); }
    // The click travels as a mouse event to the middle of the widget, so a disabled control
    // ignores it as it would for a user; setting the value directly would skip that.
    void clic(ui::Control& c) { QTest::mouseClick(c.widget(), Qt::LeftButton); }
};

TEST_F(InputS2, IndeterminateDurationEmptiesTheTermAndTermDateBringsItBackEmpty) {
    Frm_12_ModuloS2& f = apriVuota();
    scheda(7);
    clic(f.Opt(8));
    // The term's date, the number and the renewal tick are all filled in first, so that the checks
    // after the switch to Opt(0) have something to find emptied.
    f.Dtp(15).setText(QStringLiteral("31/12/2050"));
    clic(f.Opt(9));
    f.txt(0).setText(QStringLiteral("5"));
    clic(f.Chc(6));
    ASSERT_EQ(f.Chc(6).value(), ui::vbChecked);

    clic(f.Opt(0));
    EXPECT_TRUE(f.Dtp(15).text().isEmpty());
    // isVisibleTo asks whether the control would show if the window were shown, so the answer does
    // not hang on the window really being on screen.
    EXPECT_FALSE(f.Dtp(15).isVisibleTo(&f));
    EXPECT_TRUE(f.txt(0).text().isEmpty());
    EXPECT_EQ(f.Chc(6).value(), ui::vbUnchecked);
    EXPECT_FALSE(f.Opt(2).value() || f.Opt(9).value());
    EXPECT_FALSE(f.Frm(1).isVisibleTo(&f)) << "the renewal's frame";

    clic(f.Opt(8));
    EXPECT_TRUE(f.Frm(1).isVisibleTo(&f));
    EXPECT_TRUE(f.Dtp(15).isVisibleTo(&f));
    // The term comes back without its old date: 31/12/2050 was dropped by the switch, not merely
    // hidden.
    EXPECT_TRUE(f.Dtp(15).text().isEmpty());
    EXPECT_EQ(f.Chc(6).value(), ui::vbUnchecked);

    // Delete withdraws the term and takes the renewal with it; choosing the
    // term again offers the renewal again.
    QTest::keyClick(f.Opt(8).widget(), Qt::Key_Delete);
    EXPECT_FALSE(f.Opt(8).value());
    EXPECT_FALSE(f.Chc(6).enabled());
    clic(f.Opt(8));
    EXPECT_TRUE(f.Chc(6).enabled());
    EXPECT_TRUE(f.Opt(2).enabled());
}

TEST_F(InputS2, TheMergersExecutionClearsItsMeansAndDatesAndTheDemergersChoicesKeepTheirOwnDates) {
    Frm_12_ModuloS2& f = apriVuota();
    scheda(4);
    clic(f.Opt(14));
    EXPECT_TRUE(f.Dtp(4).enabled());
    // A date and a means are entered under Opt(14) so that the change to Opt(15) has both to
    // clear. The date box must lose its text as well as close, or a date of the abandoned choice
    // would stay behind it.
    f.Dtp(4).setText(QStringLiteral("05/05/2024"));
    clic(f.Opt(16));
    ASSERT_TRUE(f.Fra(12).enabled());

    clic(f.Opt(15));
    EXPECT_FALSE(f.Opt(16).value()) << "the means are cleared";
    EXPECT_FALSE(f.Fra(12).enabled());
    EXPECT_TRUE(f.Dtp(4).text().isEmpty());
    EXPECT_FALSE(f.Dtp(4).enabled());
    EXPECT_TRUE(f.Dtp(5).enabled() && f.Dtp(6).enabled());

    f.SSTab2->setTab(1);
    clic(f.Opt(24));
    clic(f.Opt(21));
    // The demerger repeats the pattern: Opt(21) is picked under Opt(24), and moving to Opt(26)
    // unticks it and closes its frame. The two lists of dates then show that each choice opens its
    // own boxes and closes the other's.
    clic(f.Opt(26));
    EXPECT_FALSE(f.Opt(21).value());
    EXPECT_FALSE(f.Fra(13).enabled());
    for (int d : {8, 17, 18}) EXPECT_FALSE(f.Dtp(d).enabled()) << d;
    for (int d : {10, 16}) EXPECT_TRUE(f.Dtp(d).enabled()) << d;
}

// Opt(28) is the foreign currency and Opt(29) the euro. The code typed as "usd" is turned into
// capitals and brings its description with it. Both must go when the euro is chosen, because a
// description left behind would still be stored as the currency.
TEST_F(InputS2, EuroAfterAForeignCurrencyEmptiesAndLocksTheCurrency) {
    Frm_12_ModuloS2& f = apriVuota();
    scheda(3);
    clic(f.Opt(28));
    ASSERT_TRUE(f.txtValuta->enabled());
    digita(*f.txtValuta, QStringLiteral("usd"));
    EXPECT_EQ(f.txtValuta->text().toStdString(), "USD");
    EXPECT_EQ(f.TxtDescValuta->text().toStdString(), "DOLLARO USA") << "the description is what is stored";
    clic(f.Opt(29));
    EXPECT_TRUE(f.txtValuta->text().isEmpty());
    EXPECT_TRUE(f.TxtDescValuta->text().isEmpty());
    EXPECT_FALSE(f.txtValuta->enabled());
    EXPECT_FALSE(f.CmbValuta->enabled());
}

// The currency box shows the marks of the hidden description it stands for;
// with no mark there, the box open for a foreign currency keeps the colour of
// a box that takes input, also after a reload that draws the marks.
TEST_F(InputS2, AnOpenCurrencyBoxWithoutAMarkLooksOpenAfterTheMarksAreDrawn) {
    Frm_12_ModuloS2& f = apriVuota();
    scheda(3);
    clic(f.Opt(28));
    digita(*f.txtValuta, QStringLiteral("usd"));
    clic(*f.ChkValidazione);
    ASSERT_EQ(f.ChkValidazione->value(), ui::vbChecked);
    // Saving reads the row again, and with ChkValidazione ticked that reload draws the marks; this
    // is the path on which the box could lose its open colour.
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    ASSERT_FALSE(f.datiModificati) << "saved and read again with the marks";
    // The hidden description is looked at first: its plain background proves there is no mark, so
    // the visible box has none to copy and must show the colour of an open box.
    EXPECT_EQ(f.TxtDescValuta->backColor(), ui::vbWindowBackground) << "no mark";
    EXPECT_TRUE(f.txtValuta->enabled());
    EXPECT_EQ(f.txtValuta->backColor(), ui::vbWindowBackground);
}

TEST_F(InputS2, AYesNoPairWritesItsLetterDeleteWithdrawsItAndAnyKeyMarksTheWindow) {
    Frm_12_ModuloS2& f = apriVuota();
    scheda(3);
    // The letter A chooses nothing in the pair; the key press alone is enough to enable the save
    // button.
    QTest::keyClick(f.Opt(5).widget(), Qt::Key_A);
    EXPECT_TRUE(f.cmd_Salva->enabled()) << "a key on an option marks the window modified";

    clic(f.Opt(4));
    EXPECT_EQ(f.txt(20).text().toStdString(), "N");
    clic(f.Opt(3));
    EXPECT_EQ(f.txt(20).text().toStdString(), "S");
    // Delete acts on the option that has the focus, not on the pair. Opt(4) is not the chosen one,
    // so the "S" stays; the same key on Opt(3), which holds the choice, empties the stored letter.
    QTest::keyClick(f.Opt(4).widget(), Qt::Key_Delete);
    EXPECT_EQ(f.txt(20).text().toStdString(), "S") << "the pair still has its choice";
    QTest::keyClick(f.Opt(3).widget(), Qt::Key_Delete);
    EXPECT_TRUE(f.txt(20).text().isEmpty());
}

// Delete on an unticked check box does nothing; on a ticked one it unticks
// it and the window is modified.
TEST_F(InputS2, DeleteOnAnUntickedBoxLeavesTheWindowUnchanged) {
    Frm_12_ModuloS2& f = apriVuota();
    scheda(3);
    ASSERT_EQ(f.Chc(1).value(), ui::vbUnchecked);
    ASSERT_FALSE(f.cmd_Salva->enabled());
    uitest::focus(f.Chc(1).widget());
    QTest::keyClick(f.Chc(1).widget(), Qt::Key_Delete);
    EXPECT_EQ(f.Chc(1).value(), ui::vbUnchecked);
    EXPECT_FALSE(f.datiModificati);
    EXPECT_FALSE(f.cmd_Salva->enabled()) << "\"&Applica\"";
    clic(f.Chc(1));
    ASSERT_EQ(f.Chc(1).value(), ui::vbChecked);
    // The save in between resets the window to unmodified. Without it the button would still be
    // enabled from the click on the box, and the last check would say nothing about Delete.
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    ASSERT_FALSE(f.cmd_Salva->enabled());
    uitest::focus(f.Chc(1).widget());
    QTest::keyClick(f.Chc(1).widget(), Qt::Key_Delete);
    EXPECT_EQ(f.Chc(1).value(), ui::vbUnchecked);
    EXPECT_TRUE(f.cmd_Salva->enabled());
}

// One case: the index of the box in txt, the text typed and the limit the message quotes. {1,
// "32", 31} expects one message naming 31 and an emptied box; {1, "31", 0} expects no message and
// the text kept.
struct Limite {
    int casella;
    const char* valore;
    int massimo;  // 0: accepted
};

class LimitiS2 : public InputS2, public ::testing::WithParamInterface<Limite> {};

TEST_P(LimitiS2, ADayMonthOrExtensionBeyondItsLimitIsRefusedOnLeaving) {
    const Limite& l = GetParam();
    Frm_12_ModuloS2& f = apriVuota();
    scheda(7);
    // The answer is queued only for a refused value and before the typing, since the message
    // appears when the box is left.
    if (l.massimo)
        boxes->answer(ui::vbOK, QStringLiteral("Il valore inserito è superiore a quello massimo consentito di ") +
                                    QString::number(l.massimo) + QStringLiteral("!"));
    digita(f.txt(l.casella), QString::fromLatin1(l.valore));
    EXPECT_EQ(boxes->shown().size(), l.massimo ? 1U : 0U);
    EXPECT_EQ(f.txt(l.casella).text().toStdString(), l.massimo ? "" : l.valore);
}

// Each limit is tried at its value and one above it: 31 and 32, 12 and 13, 60 and 61. Zero in the
// first box is accepted too, so the check only looks upwards.
INSTANTIATE_TEST_SUITE_P(Caselle, LimitiS2,
                         ::testing::Values(Limite{1, "32", 31}, Limite{1, "31", 0}, Limite{1, "0", 0},
                                           Limite{2, "13", 12}, Limite{2, "12", 0}, Limite{3, "61", 60},
                                           Limite{3, "60", 0}));

TEST_F(InputS2, AFullNameLineMovesTheFocusOnToTheNext) {
    Frm_12_ModuloS2& f = apriVuota();
    scheda(1);
    // The first line is full at 65 characters. Setting 64 in one go leaves the focus alone, and
    // the single "B" typed at the end is the key that fills the line and moves on.
    f.txt(51).setText(QString(64, QLatin1Char('A')));
    uitest::focus(f.txt(51).editor());
    QTest::keyClick(f.txt(51).editor(), Qt::Key_End);
    uitest::type(f.txt(51).editor(), QStringLiteral("B"));
    EXPECT_EQ(QApplication::focusWidget(), f.txt(52).editor());
    EXPECT_EQ(f.txt(51).text().length(), 65);
    // The second line is longer: it takes all 80 characters before the focus passes to txt(53), so
    // none of them spills into the next box.
    uitest::type(f.txt(52).editor(), QString(80, QLatin1Char('C')));
    EXPECT_EQ(QApplication::focusWidget(), f.txt(53).editor());
    EXPECT_EQ(f.txt(52).text().length(), 80);
}

TEST_F(InputS2, AWrongINPSNumberKeepsTheFocus) {
    Frm_12_ModuloS2& f = apriVuota();
    boxes->answer(ui::vbOK, QStringLiteral("Codice Matricola INPS non corretto."));
    // Nine digits are refused with one message, and the focus is still in the box afterwards, so
    // the user can correct the number at once.
    digita(f.txt(47), QStringLiteral("123456789"));
    EXPECT_EQ(boxes->shown().size(), 1U);
    EXPECT_EQ(QApplication::focusWidget(), f.txt(47).editor());
}

TEST_F(InputS2, TheCategoryOpensTheFrameOfItsCooperativesAndClearsTheOther) {
    // The cooperatives' panel, forbidden to the filing's legal form, is opened.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET Vietato = False, DaCompilare = True WHERE IDPratica = 1 AND "
                          "IDRiquadro = 28"));
    Frm_12_ModuloS2& f = apriVuota();
    scheda(7);
    digita(*f.TxtCategoria, QStringLiteral("CSO"));
    EXPECT_TRUE(f.Chc(2).enabled());
    EXPECT_FALSE(f.Chc(0).enabled());
    clic(f.Chc(2));
    // The box is ticked and its category filled while CSO is in force, so that the change to CED
    // has both to clear.
    digita(*f.TxtCatCoopSociali, QStringLiteral("COA"));
    // The text is set without keys and without leaving the box: the frames follow the change of
    // the text itself.
    f.TxtCategoria->setText(QStringLiteral("CED"));
    EXPECT_TRUE(f.Chc(0).enabled());
    EXPECT_FALSE(f.Chc(2).enabled());
    EXPECT_EQ(f.Chc(2).value(), ui::vbUnchecked);
    EXPECT_TRUE(f.TxtCatCoopSociali->text().isEmpty());
}

TEST_F(InputS2, TheAuditCodeAndTheNetworksKindOpenTheirGridsButtons) {
    Frm_12_ModuloS2& f = apriVuota();
    scheda(5);
    digita(*f.TxtCCC, QStringLiteral("c"));
    EXPECT_EQ(f.TxtCCC->text().toStdString(), "C");
    EXPECT_TRUE(f.Cmd(4).enabled() && f.Cmd(5).enabled());
    EXPECT_FALSE(f.Cmd(16).enabled() || f.Cmd(17).enabled());
    EXPECT_TRUE(f.Grid(1).enabled());

    scheda(14);
    // The button's state is noted before the change and compared after it, because the test claims
    // only that the network's kind leaves Cmd(41) alone, whether it was open or not.
    const bool aggiungi = f.Cmd(41).enabled();
    f.TxtTipoAdempimento->setText(QStringLiteral("I"));
    EXPECT_TRUE(f.Cmd(43).enabled() && f.Cmd(42).enabled());
    // Here the grid closes while the row's buttons are open, unlike Grid(1) above, which stays
    // usable after the audit code.
    EXPECT_FALSE(f.Grid(10).enabled());
    EXPECT_EQ(f.Cmd(41).enabled(), aggiungi);
}

TEST_F(InputS2, AnyStoredTextTicksTheVATBooksBoxAndTickingStoresX) {
    // The stored "S" differs from the "X" that ticking writes, so the ticked box shows that
    // loading accepts other texts. Unticking and ticking again then replaces "S" by "X"; the old
    // letter is not brought back.
    esegui(QStringLiteral("UPDATE MODULO_S2 SET ScrittureContabili = 'S'"));
    Frm_12_ModuloS2& f = apriVuota();
    EXPECT_EQ(f.ChkScrittureContab->value(), ui::vbChecked);
    EXPECT_FALSE(f.datiModificati);
    f.ChkScrittureContab->setValue(ui::vbUnchecked);
    EXPECT_TRUE(f.TxtScrittureContab->text().isEmpty());
    f.ChkScrittureContab->setValue(ui::vbChecked);
    EXPECT_EQ(f.TxtScrittureContab->text().toStdString(), "X");
}

TEST_F(InputS2, AnotherStateThanItalyEmptiesAndLocksTheProvince) {
    Frm_12_ModuloS2& f = apriVuota();
    scheda(2);
    digita(f.txtStato(0), QStringLiteral("i"));
    EXPECT_EQ(f.txtStato(0).text().toStdString(), "I");
    EXPECT_TRUE(f.txtPrv(1).enabled());
    // The province is typed while the state is Italy, the only moment in this test when its box is
    // known to be open, so that the foreign state has a value to remove.
    digita(f.txtPrv(1), QStringLiteral("MI"));
    // The state is emptied first, so that "CH" is typed into an empty box and not after the "I".
    f.txtStato(0).setText(QString());
    digita(f.txtStato(0), QStringLiteral("CH"));
    EXPECT_TRUE(f.txtPrv(1).text().isEmpty());
    EXPECT_FALSE(f.txtPrv(1).enabled());
    EXPECT_FALSE(f.cmdCerca->enabled());
}

TEST_F(InputS2, TheEUIDStateListsItsRegistersAndARegisterNotInTheListIsRefusedOnLeaving) {
    Frm_12_ModuloS2& f = apriVuota();
    scheda(2);
    EXPECT_FALSE(f.TxtCodRegistroEUID(0).enabled()) << "no state yet";
    digita(f.TxtStatoEUID(0), QStringLiteral("IT"));
    ASSERT_TRUE(f.TxtCodRegistroEUID(0).enabled());
    ui::ComboBox& registri = f.CmbCodRegistroEUID(0);
    EXPECT_EQ(registri.listIndex(), -1);
    // Entries carry their register code in square brackets, so "[IT" shows that the list was
    // narrowed to the state typed. Empty entries are skipped.
    for (int i = 0; i < registri.listCount(); ++i)
        if (!registri.list(i).isEmpty()) EXPECT_TRUE(registri.list(i).contains(QStringLiteral("[IT"))) << registri.list(i).toStdString();

    boxes->answer(ui::vbOK, QStringLiteral("Codice Registro inserito non Corretto!"));
    // "ITMI0" is only the beginning of the valid "ITMI002". A partial match is not enough: the box
    // must hold a whole code of the list, or it is emptied on leaving.
    digita(f.TxtCodRegistroEUID(0), QStringLiteral("ITMI0"));
    EXPECT_EQ(boxes->shown().size(), 1U);
    EXPECT_EQ(boxes->shown().back().request.title.toStdString(), "Riq. 5 / NUOVO INDIRIZZO DELLA SEDE LEGALE");
    EXPECT_TRUE(f.TxtCodRegistroEUID(0).text().isEmpty());

    digita(f.TxtCodRegistroEUID(0), QStringLiteral("ITMI002"));
    // The count is still 1 because it includes the earlier refusal; the valid code raised no
    // second message.
    EXPECT_EQ(boxes->shown().size(), 1U);
    EXPECT_EQ(f.TxtCodRegistroEUID(0).text().toStdString(), "ITMI002");

    // Emptying the state takes the register with it, so no code remains that belongs to a state no
    // longer there.
    f.TxtStatoEUID(0).setText(QString());
    EXPECT_TRUE(f.TxtCodRegistroEUID(0).text().isEmpty());
    EXPECT_FALSE(f.TxtCodRegistroEUID(0).enabled());
}

// A register code of any length the table holds (four to eleven
// characters) is typed key by key and kept when the box is left.
class RegistriEUIDS2 : public InputS2, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(RegistriEUIDS2, ARegisterOfAnyLengthIsTypedAndKept) {
    const auto [stato, codice] = GetParam();
    Frm_12_ModuloS2& f = apriVuota();
    scheda(2);
    digita(f.TxtStatoEUID(0), QString::fromLatin1(stato));
    // The state goes in first, because the register's box is closed until there is one.
    digita(f.TxtCodRegistroEUID(0), QString::fromLatin1(codice));
    EXPECT_TRUE(boxes->shown().isEmpty());
    EXPECT_EQ(f.TxtCodRegistroEUID(0).text().toStdString(), codice);
    // The combo must have followed the typed code; GetCodiceCombo reads the code back from its
    // selected entry.
    EXPECT_EQ(commonCombo::GetCodiceCombo(f.CmbCodRegistroEUID(0)).toStdString(), codice);
}

// The codes have 4, 5, 7, 8 and 11 characters. The last argument names each case after its code,
// which works because googletest wants unique names of letters and digits.
INSTANTIATE_TEST_SUITE_P(Registri, RegistriEUIDS2,
                         ::testing::Values(std::pair{"CZ", "CZOR"}, std::pair{"AT", "ATFBR"}, std::pair{"DE", "DER3306"},
                                           std::pair{"BE", "BEKBOBCE"}, std::pair{"ES", "ESBARCELONA"}),
                         [](const auto& i) { return std::string(i.param.second); });

// A stored state sets its controls as typing it would, when the window
// opens, after "A&nnulla" and on a merger row: a foreign seat keeps its
// province closed, a known EUID state opens its registers with the stored
// one, an empty EUID state keeps them closed; none of it is a change.
TEST_F(InputS2, StoredStatesSetTheSeatsProvinceAndTheEUIDRegistersAtLoadAfterAnnullaAndOnAMergerRow) {
    esegui(QStringLiteral("UPDATE MODULO_S2 SET codiceStato = 'CH', StatoEUID = 'DE', CodRegistroEUID = 'DEB1001' "
                          "WHERE IDMODULO_S2 = 1"));
    esegui(QStringLiteral("INSERT INTO MODULO_S2_11_FUSIONE_IMPRESE (IDImpresa, IDMODULO_S2, codiceFiscale, StatoEUID, "
                          "CodRegistroEUID) VALUES (1, 1, '02345678904', 'IT', 'ITMI002')"));
    esegui(QStringLiteral("INSERT INTO MODULO_S2_11_FUSIONE_IMPRESE (IDImpresa, IDMODULO_S2, codiceFiscale) VALUES "
                          "(2, 1, '11111111115')"));
    Frm_12_ModuloS2& f = apriVuota();
    // The same checks run after opening and after the cancel; quando tells in a failure which of
    // the two it was.
    auto sedeEstera = [&f](const char* quando) {
        EXPECT_EQ(f.txtStato(0).text().toStdString(), "CH") << quando;
        EXPECT_FALSE(f.txtPrv(1).enabled()) << quando;
        EXPECT_FALSE(f.CmbPrv(1).enabled()) << quando;
        EXPECT_FALSE(f.cmdCerca->enabled()) << quando;
        EXPECT_TRUE(f.TxtCodRegistroEUID(0).enabled()) << quando;
        EXPECT_TRUE(f.cmdCercaAttEUID(0).enabled()) << quando;
        EXPECT_EQ(f.TxtCodRegistroEUID(0).text().toStdString(), "DEB1001") << quando;
        EXPECT_TRUE(f.CmbCodRegistroEUID(0).text().endsWith(QStringLiteral("[DEB1001]"))) << quando;
        EXPECT_FALSE(f.datiModificati) << quando;
    };
    sedeEstera("opened");

    scheda(2);
    // State and register are moved away from what is stored, and the two ASSERTs confirm it.
    // Otherwise the checks after the cancel would pass even if it restored nothing.
    f.txtStato(0).setText(QString());
    digita(f.txtStato(0), QStringLiteral("I"));
    ASSERT_TRUE(f.txtPrv(1).enabled());
    f.TxtStatoEUID(0).setText(QString());
    ASSERT_FALSE(f.TxtCodRegistroEUID(0).enabled());
    f.cmd_Annulla_Click();
    sedeEstera("after A&nnulla");

    ui::FlexGrid& fusioni = f.Grid(2);
    // Three rows are the header and the two mergers inserted above.
    ASSERT_EQ(fusioni.rows(), 3);
    fusioni.setRow(1);
    // The argument is the grid's index, not a row; the row is the one set with setRow just before.
    f.SelezionaRiga(2);
    EXPECT_TRUE(f.TxtCodRegistroEUID(1).enabled()) << "the merger row's known state";
    EXPECT_TRUE(f.cmdCercaAttEUID(1).enabled());
    EXPECT_EQ(f.TxtCodRegistroEUID(1).text().toStdString(), "ITMI002");
    // The row without a state is visited after the one that opened the registers, so their being
    // closed comes from this row and not from how the window started.
    fusioni.setRow(2);
    f.SelezionaRiga(2);
    EXPECT_FALSE(f.TxtCodRegistroEUID(1).enabled()) << "a merger row without a state";
    EXPECT_FALSE(f.cmdCercaAttEUID(1).enabled());
    EXPECT_FALSE(f.datiModificati);
}

}  // namespace
