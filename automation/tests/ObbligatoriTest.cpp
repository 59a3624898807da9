// Mandatory-field marks from the table ctr, and maximum lengths.

#include "automation/binding/GUI.h"
#include "automation/tests/Supporto.h"
#include "tests/support/ErrorOf.h"

using newZelvoDll3::GUI;

namespace {

// Seeds one filing with four form rows, adds marking rules to ctr, calls EvidenziaCampiObbligatori
// on a test window and reads the marks back from its controls and tabs. Googletest builds the
// fixture anew for each test, so a test starts from the SetUp rows and must insert its rules
// before the marking call that is to see them. The remaining tests check the model name derived
// from a form code, and the maximum length that ImpostaMaxLength gives a text box from its column
// or its descriptor.
class Obbligatori : public uitest::UiTest {
protected:
    // Filing 7: base form S2 (code "4", row key 10), form S1 ("2", key 20)
    // under it, sub-form "P" (key 30) under the S1 row, sub-form "P" (key 31)
    // with parent 0.
    void SetUp() override {
        UiTest::SetUp();
        db.run(QStringLiteral("INSERT INTO MODULI_X_PRATICHE VALUES (1, 7, 10, 0, 0, '4', True, -1)"));
        db.run(QStringLiteral("INSERT INTO MODULI_X_PRATICHE VALUES (2, 7, 20, 0, 0, '2', False, 3)"));
        // The fifth value names the parent by the first value of its row: 2 is the S1 row above,
        // not that row's key 20.
        db.run(QStringLiteral("INSERT INTO MODULI_X_PRATICHE VALUES (3, 7, 20, 30, 2, 'P', False, 0)"));
        db.run(QStringLiteral("INSERT INTO MODULI_X_PRATICHE VALUES (4, 7, 20, 31, 0, 'P', False, 0)"));
    }
    void regola(const char* modello, int allegato, const char* base, const char* tabs, const char* controlli) {
        db.db().execute(QStringLiteral("INSERT INTO ctr VALUES (?, ?, ?, ?, ?)"),
                        dao::Params{modello, allegato, base, tabs, controlli});
    }
    // Fixes filing 7 and passes the window both as the form to mark and as the MDI form, so a test
    // picks just key, code and kind: B for the base form, M for a form, S for a sub-form.
    void evidenzia(long idModulo, const char* codice, const char* tipo) {
        gui.EvidenziaCampiObbligatori(7, db.handle(), idModulo, QString::fromLatin1(codice), QString::fromLatin1(tipo), &w,
                                      &w);
    }
    // A mark is the colour 255 together with bold type; one of the two alone does not count.
    bool marcato(ui::Control* c) { return c->foreColor() == 255 && c->fontBold(); }
    prova::Database db;
    prova::Finestra w;
    GUI gui;
};

TEST_F(Obbligatori, TheBaseFormIsModelZeroUnderItsOwnModelAndS2HasAttachmentKindOne) {
    // A tab entry is the control's name followed by tab numbers: SSTab1-0-2 puts a picture on tabs
    // 0 and 2 and leaves tab 1 bare.
    regola("0", 1, "S2", "|SSTab1-0-2|", "|txt(1)|chk|");
    // Differs from the rule above in its kind, 0 instead of 1, so txt(2) must stay unmarked.
    regola("0", 0, "S2", "", "|txt(2)|");
    // Tab 1 is neither the first tab nor one of the marked ones, so the last check can tell a
    // restored tab from one left behind by the marking.
    w.SSTab1->setTab(1);
    evidenzia(10, "4", "B");
    EXPECT_TRUE(marcato(&w.txt(1)));
    EXPECT_TRUE(marcato(w.chk));
    EXPECT_FALSE(marcato(&w.txt(2)));
    EXPECT_FALSE(w.SSTab1->tabPicture(0).isNull());
    EXPECT_TRUE(w.SSTab1->tabPicture(1).isNull());
    EXPECT_EQ(w.SSTab1->tabPicture(2), w.ImageList1->picture(vb::Variant(2)));
    EXPECT_EQ(w.SSTab1->tab(), 1) << "the tab shown before comes back";
}

TEST_F(Obbligatori, AFormTakesTheBaseModelAndItsOwnKind) {
    regola("S1", 3, "S2", "", "|txt(0)|");
    evidenzia(20, "2", "M");
    EXPECT_TRUE(marcato(&w.txt(0)));
}

// Key 30 points to the S1 row and so uses the rule for P under S1. Key 31 has parent 0 and falls
// back to the base form, S2.
TEST_F(Obbligatori, ASubFormTakesItsParentsModelOrTheBaseFormsWithoutParent) {
    regola("P", 0, "S1", "", "|txt(1)|");
    regola("P", 0, "S2", "", "|txt(2)|");
    evidenzia(30, "P", "S");
    EXPECT_TRUE(marcato(&w.txt(1)));
    EXPECT_FALSE(marcato(&w.txt(2)));
    evidenzia(31, "P", "S");
    EXPECT_TRUE(marcato(&w.txt(2)));
}

TEST_F(Obbligatori, ListsLoseTheirUnboundedEndsAndHiddenTabsGetNoPicture) {
    // Neither list has outer bars, so its first and last groups are dropped: of three controls
    // txt(1) remains, and of the two tab groups none.
    regola("S1", 3, "S2", "SSTab1-0|SSTab1-1-2", "txt(0)|txt(1)|txt(2)");
    w.SSTab1->setTabVisible(2, false);
    evidenzia(20, "2", "M");
    EXPECT_FALSE(marcato(&w.txt(0)));
    EXPECT_TRUE(marcato(&w.txt(1)));
    EXPECT_FALSE(marcato(&w.txt(2)));
    EXPECT_TRUE(w.SSTab1->tabPicture(0).isNull()) << "the group before the first bar is no entry";
    EXPECT_TRUE(w.SSTab1->tabPicture(2).isNull()) << "the group after the last bar is no entry";
}

TEST_F(Obbligatori, AnomaliesAreReportedAndAMissingTableIsQuiet) {
    // A second row with form key 20 makes the lookup ambiguous, which is told in a box and not
    // raised as an error.
    db.run(QStringLiteral("INSERT INTO MODULI_X_PRATICHE VALUES (5, 7, 20, 0, 0, '2', False, 3)"));
    boxes->answer(ui::vbOK, QStringLiteral("Trovato più di un record"));
    evidenzia(20, "2", "M");
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "sub evidenziaCampiObbligatori");

    // Parent 9 matches no row of the filing, so no base model can be found for sub-form 41.
    db.run(QStringLiteral("INSERT INTO MODULI_X_PRATICHE VALUES (6, 7, 40, 41, 9, 'P', False, 0)"));
    boxes->answer(ui::vbOK, QStringLiteral("Non trovato il modulo base!"));
    evidenzia(41, "P", "S");

    db.run(QStringLiteral("DROP TABLE ctr"));
    evidenzia(10, "4", "B");

    // An unknown key raises 3021 and an unknown kind 91, both while ctr is gone, so neither error
    // depends on a rule being present.
    EXPECT_EQ(testsupport::errorOf([&] { evidenzia(99, "2", "M"); }), 3021);
    EXPECT_EQ(testsupport::errorOf([&] { evidenzia(10, "4", "X"); }), 91);
}

TEST_F(Obbligatori, MissingNamesStopTheMarking) {
    // Names are handled from left to right: txt(0) is marked before manca raises 730, and txt(1)
    // is never reached.
    regola("S1", 3, "S2", "", "|txt(0)|manca|txt(1)|");
    EXPECT_EQ(testsupport::errorOf([&] { evidenzia(20, "2", "M"); }), 730);
    EXPECT_TRUE(marcato(&w.txt(0)));
    EXPECT_FALSE(marcato(&w.txt(1)));
}

TEST_F(Obbligatori, WindowArgumentsAreChecked) {
    boxes->answer(ui::vbOK, QStringLiteral("'myMDIForm' deve essere un Form"));
    gui.EvidenziaCampiObbligatori(7, db.handle(), 10, QStringLiteral("4"), QStringLiteral("B"), &w, w.chk);
    boxes->answer(ui::vbOK, QStringLiteral("'formPadre' deve essere un Form"));
    gui.EvidenziaCampiObbligatori(7, db.handle(), 10, QStringLiteral("4"), QStringLiteral("B"), nullptr, &w);
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "EvidenziaCampiObbligatori");
}

TEST(Modelli, CodesBecomeModelNames) {
    EXPECT_EQ(GUI::modelloDaCodiceModulo("2").toStdString(), "S1");
    EXPECT_EQ(GUI::modelloDaCodiceModulo("R").toStdString(), "ERRE");
    EXPECT_EQ(GUI::modelloDaCodiceModulo("Z").toStdString(), "XX");
    EXPECT_EQ(GUI::modelloDaCodiceModulo("P").toStdString(), "P");
    EXPECT_EQ(GUI::modelloDaCodiceModulo("a").toStdString(), "a");
}

// One length case: propria is the descriptor's own length, 0 meaning that the column decides, and
// attesa is the length the box must end with.
struct Lunghezza {
    const char* colonna;
    bool migliaia;
    int propria;
    int attesa;
};

class MaxLength : public uitest::UiTest, public ::testing::WithParamInterface<Lunghezza> {
protected:
    prova::Database db;
    prova::Finestra w;
};

TEST_P(MaxLength, FromTheColumnOrTheDescriptor) {
    const Lunghezza l = GetParam();
    auto d = prova::info(&w.txt(0), QStringLiteral("MODULO_PROVA"), QString::fromLatin1(l.colonna), false, l.migliaia);
    d->setMaxlenght(l.propria);
    // A preset no column yields, so a box that was left alone can be recognised: Prezzo expects
    // 99.
    w.txt(0).setMaxLength(99);
    GUI().ImpostaMaxLength({d}, db.handle());
    EXPECT_EQ(w.txt(0).maxLength(), l.attesa);
}

// With migliaia set, Nome grows from 15 to 20 and Importo from 9 to 12. An own length wins over
// the column, 30 against 15 for Nome, and also serves where the column does not exist, as with
// Inesistente.
INSTANTIATE_TEST_SUITE_P(Colonne, MaxLength,
                         ::testing::Values(Lunghezza{"Nome", true, 0, 20}, Lunghezza{"Nome", false, 0, 15},
                                           Lunghezza{"Codice", true, 0, 6}, Lunghezza{"DataAtto", false, 0, 10},
                                           Lunghezza{"Importo", false, 0, 9}, Lunghezza{"Quota", false, 0, 4},
                                           Lunghezza{"Importo", true, 0, 12}, Lunghezza{"Prezzo", false, 0, 99},
                                           Lunghezza{"Nome", false, 30, 30},
                                           Lunghezza{"Inesistente", false, 7, 7}));

TEST_F(Obbligatori, MaxLengthLeavesOtherKindsAloneAndRaisesForMissingColumns) {
    const QString t = QStringLiteral("MODULO_PROVA");
    GUI().ImpostaMaxLength({prova::info(w.cmbLibera, t, QStringLiteral("Nome")), prova::info(w.chk, t, QStringLiteral("Nome"))},
                           db.handle());
    auto conLunghezza = prova::info(w.cmbLibera, t, QStringLiteral("Nome"));
    conLunghezza->setMaxlenght(5);
    // Without an own length the combo box above is passed over; with one, the length is applied to
    // it and raises 438.
    EXPECT_EQ(testsupport::errorOf([&] { GUI().ImpostaMaxLength({conLunghezza}, db.handle()); }), 438);
    EXPECT_EQ(testsupport::errorOf([&] {
        GUI().ImpostaMaxLength({prova::info(&w.txt(0), t, QStringLiteral("Nome")), prova::info(&w.txt(1), t, QStringLiteral("Manca"))},
                               db.handle());
    }), 3265);
    EXPECT_EQ(w.txt(0).maxLength(), 15) << "bindings before the failure keep their length";
}

}  // namespace
