// The I1 window's reactions to typing: its code fields of their own, the
// INPS company code and office, the declaration frames of the trade
// social-security tab, the country rule of the addresses and the
// municipality look-up on leaving.

#include "desktop/forms/i1/tests/BaseI1.h"

#include <QApplication>

#include <functional>

namespace {

using provai1::clic;

// Cases open the window with apri() first and then type through scrivi(), because many of the
// reactions run when a box loses the focus and setting its text would not bring them out.
class InputI1 : public provai1::BaseI1 {
protected:
    // Types into a box of the tab shown first, then leaves it for the close button.
    void scrivi(int scheda, ui::TextBox& casella, const QString& testo) {
        // The tab comes first: a box on a hidden page can't take the focus, so the keys would not
        // reach it. The window is read from w, which is empty until apri() has run.
        w->SSTab1->setTab(scheda);
        digita(casella, testo);
    }
};

// ---- Code fields --------------------------------------------------------------------------

struct CasoCodice {
    const char* nome;
    // The tab of SSTab1 and, for a box that lies deeper, the tab of SSTab4 inside it; -1 when
    // there is none to choose.
    int scheda, schedaTitoli;
    // Functions and not references, because the table is built before any window exists; the box
    // and its list are looked up once the case has opened one.
    std::function<ui::TextBox&(frm_36_ModuloI1&)> casella;
    std::function<ui::ComboBox&(frm_36_ModuloI1&)> lista;
    const char* digitato;
    // The boxes expected, in order ("" for none), and what is left.
    std::vector<const char*> messaggi;
    const char* rimane;
    // The text of the list next to the box, empty when the code matches no row.
    const char* riga;
};

// The typology has codes of two letters: "pf" is raised to PF and finds its row, "D" is unfinished
// and passes without a word or a row, and "XX" is complete and unknown, so it is refused and
// emptied. The sector has codes of one letter, so a single key is enough for either outcome.
const CasoCodice kCodici[] = {
    {"TipologiaMinuscola", 0, -1, [](frm_36_ModuloI1& f) -> ui::TextBox& { return *f.TxtTipologia; },
     [](frm_36_ModuloI1& f) -> ui::ComboBox& { return *f.CmbTipologia; }, "pf", {}, "PF", "PERSONA FISICA [PF]"},
    {"TipologiaDiUnaLettera", 0, -1, [](frm_36_ModuloI1& f) -> ui::TextBox& { return *f.TxtTipologia; },
     [](frm_36_ModuloI1& f) -> ui::ComboBox& { return *f.CmbTipologia; }, "D", {}, "D", ""},
    {"TipologiaSbagliata", 0, -1, [](frm_36_ModuloI1& f) -> ui::TextBox& { return *f.TxtTipologia; },
     [](frm_36_ModuloI1& f) -> ui::ComboBox& { return *f.CmbTipologia; }, "XX", {"VALORE NON CORRETTO!"}, "", ""},
    {"SettoreMerceologico", 7, 3, [](frm_36_ModuloI1& f) -> ui::TextBox& { return *f.TxtSettMerc; },
     [](frm_36_ModuloI1& f) -> ui::ComboBox& { return *f.cmbSettMerc; }, "m", {}, "M", "MISTO [M]"},
    // A wrong sector stays until the box is left.
    {"SettoreMerceologicoSbagliato", 7, 3, [](frm_36_ModuloI1& f) -> ui::TextBox& { return *f.TxtSettMerc; },
     [](frm_36_ModuloI1& f) -> ui::ComboBox& { return *f.cmbSettMerc; }, "X",
     {"VALORE NON CORRETTO!", "Codice Settore Merceologico inserito non Corretto!"}, "", ""},
};

class CodiciI1 : public InputI1, public ::testing::WithParamInterface<CasoCodice> {};

TEST_P(CodiciI1, ATypedCodeShowsItsRowOrIsRefused) {
    const CasoCodice& c = GetParam();
    frm_36_ModuloI1& f = apri();
    // scrivi() knows the outer tabs only, so the inner one is chosen here, before the typing.
    if (c.schedaTitoli >= 0) f.SSTab4->setTab(c.schedaTitoli);
    // Queued in the order the boxes are expected: for a wrong sector first the one raised by the
    // typing, then the one raised on leaving.
    for (const char* m : c.messaggi) boxes->answer(ui::vbOK, QString::fromUtf8(m));
    scrivi(c.scheda, c.casella(f), QString::fromLatin1(c.digitato));
    EXPECT_EQ(c.casella(f).text().toStdString(), c.rimane);
    EXPECT_EQ(c.lista(f).text().toStdString(), c.riga);
}

// The cases are named from their first field, so a new row needs a name of letters and digits that
// no other row has.
INSTANTIATE_TEST_SUITE_P(Caselle, CodiciI1, ::testing::ValuesIn(kCodici),
                         [](const ::testing::TestParamInfo<CasoCodice>& i) { return std::string(i.param.nome); });

TEST_F(InputI1, TheLeavingMessageOfTheSectorHasItsPanelsTitle) {
    frm_36_ModuloI1& f = apri();
    f.SSTab4->setTab(3);
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    boxes->answer(ui::vbOK, QStringLiteral("Settore Merceologico"));
    scrivi(7, *f.TxtSettMerc, QStringLiteral("X"));
    EXPECT_EQ(ultimoTitolo().toStdString(), "Riq. 18 / COMMERCIO AL DETTAGLIO IN SEDE FISSA");
    // In the style of a message box the low four bits are the buttons and the next four the icon.
    // The mask 0xF0 keeps the icon, so 0x40 for information is compared whatever buttons come with
    // it.
    EXPECT_EQ(boxes->shown().last().request.buttons & 0xF0, ui::vbInformation);
}

TEST_F(InputI1, TheRelationshipGradeBringsItsDescriptionAndADescriptionItsCode) {
    frm_36_ModuloI1& f = apri();
    f.SSTab1->setTab(9);
    // The grade boxes are filled on a row being edited, and this begins one.
    clic(f.cmd(14));
    // The focus goes to another box and not to the close button, so the typing goes on in the same
    // row as a user's would.
    digita(f.TxtGradoPar(1), QStringLiteral("pa"), f.txt(43).editor());
    EXPECT_EQ(f.txtDescGradoPar(1).text().toStdString(), "PARENTE DI PRIMO GRADO");
    // Setting the description works the other way round and also ignores case: "coniuge" finds the
    // code CG, which replaces PA.
    f.txtDescGradoPar(1).setText(QStringLiteral("coniuge"));
    EXPECT_EQ(f.TxtGradoPar(1).text().toStdString(), "CG");
    f.txtDescGradoPar(1).setText(QStringLiteral("NESSUNO"));
    EXPECT_EQ(f.TxtGradoPar(1).text().toStdString(), "CG") << "a description no row has changes nothing";
}

// ---- The INPS company code and office -------------------------------------------------------

class CodiceINPS : public InputI1 {
protected:
    // Brings the window to the state the INPS code needs: the trade tab, then the declaration of
    // non-enrolment, whose frame Frm(1) holds the boxes, then the reason, typed and left for the
    // code box. An empty reason is skipped.
    frm_36_ModuloI1& nonIscrizione(const QString& motivo) {
        frm_36_ModuloI1& f = apri();
        f.SSTab1->setTab(3);
        f.Opt(5).setValue(true);
        if (!motivo.isEmpty()) digita(*f.txtCodSelezionato, motivo, f.txtCodINPS->editor());
        return f;
    }
};

TEST_F(CodiceINPS, AFirstDigitOtherThanOneOrTwoIsRefusedAtOnce) {
    frm_36_ModuloI1& f = nonIscrizione(QStringLiteral("1"));
    // ASSERT, because in a frame that isn't shown the typing below would reach nothing.
    ASSERT_TRUE(f.Frm(1).isVisible());
    boxes->answer(ui::vbOK, QStringLiteral("Il Codice Azienda INPS deve avere come primo numero 1 o 2!"));
    // One key is enough: the first digit is judged as it is typed, without waiting for the box to
    // be left.
    uitest::type(f.txtCodINPS->editor(), QStringLiteral("3"));
    EXPECT_EQ(f.txtCodINPS->text(), QString());
    // Under reason 4 any digit passes, and a short code is told on leaving but kept.
    f.txtCodSelezionato->setText(QStringLiteral("4"));
    // Four digits starting with 3 break both rules of the code. Under reason 4 the first digit is
    // let through, and the length is told once lascia() takes the focus away.
    uitest::type(f.txtCodINPS->editor(), QStringLiteral("3456"));
    boxes->answer(ui::vbOK, QStringLiteral("deve essere di 8 caratteri!"));
    lascia();
    EXPECT_EQ(ultimoTitolo().toStdString(), "Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO");
    // Unlike a wrong first digit, a short code is not emptied.
    EXPECT_EQ(f.txtCodINPS->text().toStdString(), "3456");
}

TEST_F(CodiceINPS, ChangingTheReasonRefusesACodeAlreadyThere) {
    frm_36_ModuloI1& f = nonIscrizione(QStringLiteral("4"));
    // Eight digits starting with 3 are accepted under reason 4, so no box is expected here.
    digita(*f.txtCodINPS, QStringLiteral("30000000"), f.txtCodSelezionato->editor());
    boxes->answer(ui::vbOK, QStringLiteral("primo numero 1 o 2!"));
    // The new reason judges the code already there. Under 1 the leading 3 is not allowed, so the
    // code goes although nobody touched its box.
    f.txtCodSelezionato->setText(QStringLiteral("1"));
    EXPECT_EQ(f.txtCodINPS->text(), QString());
}

// The code starts with 1, so the first digit is right and only the length is short of 8. Under
// this reason leaving the box brings no message.
TEST_F(CodiceINPS, UnderReasonsTwoAndThreeAShortCodeIsNotTold) {
    frm_36_ModuloI1& f = nonIscrizione(QStringLiteral("2"));
    digita(*f.txtCodINPS, QStringLiteral("1234"));
    EXPECT_TRUE(boxes->shown().isEmpty());
    EXPECT_EQ(f.txtCodINPS->text().toStdString(), "1234");
}

// The fixture's seat is in Rome, where the office is tied to the postcode: 7002 is refused and
// emptied, 7001 stays. With the municipality changed to MILANO the same 7002 is accepted.
TEST_F(InputI1, ASeatInRomeAdmitsOnlyTheINPSOfficeOfItsPostcode) {
    frm_36_ModuloI1& f = apri();
    boxes->answer(ui::vbOK, QStringLiteral("La sede di competenza INPS che hai scelto non è ammessa"));
    scrivi(2, *f.TxtSedeINPS, QStringLiteral("7002"));
    EXPECT_EQ(f.TxtSedeINPS->text(), QString());
    scrivi(2, *f.TxtSedeINPS, QStringLiteral("7001"));
    EXPECT_EQ(f.TxtSedeINPS->text().toStdString(), "7001");
    // Elsewhere than Rome any office is admitted.
    f.txt(46).setText(QStringLiteral("MILANO"));
    // Emptied first, since scrivi() is meant to type the code into a box that holds nothing.
    f.TxtSedeINPS->setText(QString());
    scrivi(2, *f.TxtSedeINPS, QStringLiteral("7002"));
    EXPECT_EQ(f.TxtSedeINPS->text().toStdString(), "7002");
}

// ---- The declaration frames of the AC tab --------------------------------------------------------

TEST_F(InputI1, TheDeclarationChosenShowsItsFrameAndEmptiesTheOther) {
    frm_36_ModuloI1& f = apri();
    f.SSTab1->setTab(3);
    f.Opt(4).setValue(true);
    // A value inside the frame of the enrolment, so that the change of declaration below has
    // something to empty.
    f.dtp(13).setText(QStringLiteral("01/02/2024"));
    EXPECT_TRUE(f.Frm(0).isVisible());
    EXPECT_FALSE(f.Frm(1).isVisible());
    f.Opt(5).setValue(true);
    EXPECT_FALSE(f.Frm(0).isVisible());
    EXPECT_TRUE(f.Frm(1).isVisible());
    EXPECT_EQ(f.dtp(13).text(), QString()) << "the start date of the enrolment goes";
    f.txt(26).setText(QStringLiteral("VRDGPP85M10H501S"));
    f.Opt(4).setValue(true);
    EXPECT_EQ(f.txt(26).text(), QString()) << "the boxes of the non-enrolment go";
    // Leaving the tab hides the frames, coming back shows the chosen one.
    f.SSTab1->setTab(2);
    // isVisibleTo asks whether the frame would show if the window did, so the answer doesn't hang
    // on the window itself being on screen.
    EXPECT_FALSE(f.Frm(0).isVisibleTo(&f));
    f.SSTab1->setTab(3);
    EXPECT_TRUE(f.Frm(0).isVisible());
    EXPECT_FALSE(f.Frm(1).isVisible());
}

// The frame follows the option button: cancelling puts the declaration back as stored, here none,
// and the frame opened for it has to go as well or its boxes would stay open to typing.
TEST_F(InputI1, AnnullaTakesAwayTheFrameOfAnUnsavedDeclaration) {
    frm_36_ModuloI1& f = apri();
    f.SSTab1->setTab(3);
    f.Opt(5).setValue(true);
    ASSERT_TRUE(f.Frm(1).isVisible());
    clic(*f.cmd_Annulla);
    EXPECT_FALSE(f.Opt(5).value());
    EXPECT_FALSE(f.Frm(1).isVisibleTo(&f));
}

TEST_F(InputI1, AStoredDeclarationShowsItsFrameWhenTheTabIsChosen) {
    esegui(QStringLiteral("UPDATE MODULO_I1 SET ac_DichiarazioneNonIscrizione = True, ac_codDichiarazione = '2'"));
    frm_36_ModuloI1& f = apri();
    // The window opens on another tab, and the stored declaration must not bring its frame out
    // there.
    EXPECT_FALSE(f.Frm(1).isVisibleTo(&f));
    f.SSTab1->setTab(3);
    EXPECT_TRUE(f.Frm(1).isVisible());
    // Showing the frame of a stored declaration is no edit; were it counted as one, just looking
    // at the tab would leave something to save.
    EXPECT_FALSE(f.datiModificati);
}

// A stored value other than "X" still ticks the series production and the
// individual choice, and the load marks nothing changed.
TEST_F(InputI1, AnyStoredValueTicksItsCheckBox) {
    // A tick made in the window is stored as "X", as the fields' test shows, so "S" stands for a
    // value that came from elsewhere.
    esegui(QStringLiteral("UPDATE MODULO_I1 SET lavorazioneInSerie = 'S', cuafSceltaIndividuale = 'S'"));
    frm_36_ModuloI1& f = apri();
    EXPECT_EQ(f.ChkLavSerie->value(), ui::vbChecked);
    EXPECT_EQ(f.chkCuafScelta->value(), ui::vbChecked);
    EXPECT_FALSE(f.datiModificati);
}

// ---- Countries and municipalities ------------------------------------------------------------

struct CasoItalia {
    // Indexes into TxtStato and TxtPrv, which are numbered apart: country 4 goes with province 0.
    int stato, provincia;
    std::function<ui::CommandButton&(frm_36_ModuloI1&)> cerca;
};

class ItaliaI1 : public InputI1, public ::testing::WithParamInterface<CasoItalia> {};

// Goes abroad and back on the same window, because the controls must be enabled again and not just
// switched off.
TEST_P(ItaliaI1, AForeignCountryDisablesTheProvinceAndTheSearch) {
    const CasoItalia& c = GetParam();
    frm_36_ModuloI1& f = apri();
    f.TxtStato(c.stato).setText(QStringLiteral("F"));
    EXPECT_FALSE(f.TxtPrv(c.provincia).isEnabled());
    EXPECT_FALSE(f.CmbPrv(c.provincia).isEnabled());
    EXPECT_FALSE(c.cerca(f).isEnabled());
    f.TxtStato(c.stato).setText(QStringLiteral("I"));
    EXPECT_TRUE(f.TxtPrv(c.provincia).isEnabled());
    EXPECT_TRUE(c.cerca(f).isEnabled());
}

// The search buttons don't follow the numbering of the provinces: province 1 has button 3 and
// province 2 has button 2. The cases are named from the country, as Stato4.
INSTANTIATE_TEST_SUITE_P(
    Indirizzi, ItaliaI1,
    ::testing::Values(CasoItalia{4, 0, [](frm_36_ModuloI1& f) -> ui::CommandButton& { return f.cmdCerca(0); }},
                      CasoItalia{5, 1, [](frm_36_ModuloI1& f) -> ui::CommandButton& { return f.cmdCerca(3); }},
                      CasoItalia{6, 2, [](frm_36_ModuloI1& f) -> ui::CommandButton& { return f.cmdCerca(2); }}),
    [](const ::testing::TestParamInfo<CasoItalia>& i) { return "Stato" + std::to_string(i.param.stato); });

TEST_F(InputI1, LeavingTheSeatsMunicipalityCompletesItOnlyInItaly) {
    frm_36_ModuloI1& f = apri();
    // The fixture's seat is already in Rome, so province, postcode and name are emptied; what
    // stands there afterwards can only come from the look-up.
    f.TxtPrv(2).setText(QString());
    f.txt(15).setText(QString());
    f.txt(46).setText(QString());
    scrivi(2, f.txt(46), QStringLiteral("MILANO"));
    EXPECT_EQ(f.TxtPrv(2).text().toStdString(), "MI");
    EXPECT_EQ(f.txt(15).text().toStdString(), "20100");
    // Abroad the name is kept as typed.
    f.TxtStato(6).setText(QStringLiteral("F"));
    f.txt(15).setText(QString());
    f.txt(46).setText(QString());
    // With a foreign country leaving the box looks nothing up: the postcode stays empty, and a
    // name that is no Italian municipality brings no message.
    scrivi(2, f.txt(46), QStringLiteral("PARIGI"));
    EXPECT_EQ(f.txt(15).text(), QString());
    EXPECT_TRUE(boxes->shown().isEmpty());
}

// The sex boxes: the owner's, as a family collaborator's, puts the family
// collaborators' panel into its row editing; Delete leaves a box with no
// sex, Space does nothing.
TEST_F(InputI1, TheOwnersSexStartsTheCollaboratorsRowAndOnlyDeleteClearsIt) {
    frm_36_ModuloI1& f = apri();
    ASSERT_TRUE(f.Grid(3).enabled());
    ASSERT_TRUE(f.cmd(14).enabled());
    // Picks whichever row isn't the current one, as choosing the same sex again would be no change
    // and would start nothing.
    f.Com(1).setListIndex(f.Com(1).listIndex() == 0 ? 1 : 0);
    EXPECT_FALSE(f.Grid(3).enabled());
    EXPECT_FALSE(f.cmd(14).enabled());
    EXPECT_FALSE(f.cmd(15).enabled());
    EXPECT_TRUE(f.cmd(10).enabled());
    EXPECT_TRUE(f.cmd(9).enabled());
    EXPECT_TRUE(f.cmd_Salva->enabled());
    // Ends the editing begun by the sex box, so that cmd(14) is enabled again and can begin a
    // fresh row.
    f.cmd_Annulla_Click();
    clic(f.cmd(14));
    for (int i : {1, 0}) {
        // A sex is chosen before the keys, so Space has something to leave alone and Delete
        // something to clear. Index -1 is a list with no row chosen.
        f.Com(i).setListIndex(1);
        int tasto = ui::vbKeySpace;
        f.Com(i).onKeyDown(tasto, 0);
        EXPECT_EQ(f.Com(i).listIndex(), 1) << "Space, Com(" << i << ")";
        tasto = ui::vbKeyDelete;
        f.Com(i).onKeyDown(tasto, 0);
        EXPECT_EQ(f.Com(i).listIndex(), -1) << "Delete, Com(" << i << ")";
    }
}

TEST_F(InputI1, AFullNameLineSendsTypingOnToTheNextLine) {
    frm_36_ModuloI1& f = apri();
    f.SSTab1->setTab(1);
    // The name lines lie on an inner tab, so both levels are chosen before the box can take the
    // focus.
    f.SSTab2->setTab(3);
    f.txt(9).setText(QString());
    uitest::focus(f.txt(9).editor());
    const int lunghezza = f.txt(9).maxLength();
    // With a length of 1 the text one character short would be empty, and the first check would
    // prove nothing.
    ASSERT_GT(lunghezza, 1);
    // All but the last character: for a line of 10 that is nine letters, and the "B" typed next is
    // the tenth, which fills it and moves the focus on to txt(10).
    uitest::type(f.txt(9).editor(), QString(lunghezza - 1, QLatin1Char('A')));
    EXPECT_EQ(QApplication::focusWidget(), f.txt(9).editor()) << "one character short, the line stays";
    uitest::type(f.txt(9).editor(), QStringLiteral("B"));
    EXPECT_EQ(QApplication::focusWidget(), f.txt(10).editor());
}

}  // namespace
