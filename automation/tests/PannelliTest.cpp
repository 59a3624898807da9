// Emptying, enabling and finding controls, and the panel operations.

#include "automation/binding/GUI.h"
#include "automation/tests/Supporto.h"
#include "tests/support/ErrorOf.h"

using newZelvoDll3::GUI;

namespace {

// Fills a window's controls, runs GUI's emptying, enabling, finding and panel operations on them,
// and checks values, colours and tooltips afterwards. The yellow background stands for a mark set
// earlier, so a test can tell whether an operation keeps or removes it. Panel tests first insert
// Ctr_Riquadri rows, which tie a model, panel number and kind of form to control names;
// GestisciRiquadro then applies one operation letter to the controls named. Expected message boxes
// are answered in advance, before the call that shows them.
constexpr long kGiallo = 0x00FFFF;

class Pannelli : public uitest::UiTest {
protected:
    // Gives the controls values that differ from their empty state, so that an emptied control can
    // be told from one that was never reached. The text boxes get t0 to t3, which also shows which
    // of them was touched.
    void riempi() {
        for (int i = 0; i < 4; ++i) w.txt(i).setText(QStringLiteral("t%1").arg(i));
        w.cmbLista->setListIndex(1);
        w.cmbLibera->setText(QStringLiteral("libero"));
        w.dbc->setBoundText(QStringLiteral("B"));
        w.dtp->setValue(vb::Variant(QDate(2024, 1, 2)));
        w.dtpInterno->setValue(vb::Variant(QDate(2024, 1, 3)));
        w.chk->setValue(ui::vbChecked);
        w.opt->setValue(true);
        w.txtInPic->setText(QStringLiteral("nella picture"));
    }
    prova::Database db;
    prova::Finestra w;
    GUI gui;
};

// The walk goes down from fraDati into the frame inside it, where dtpInterno sits, but stops at a
// picture box, so txtInPic keeps its text.
TEST_F(Pannelli, EmptyingAFrameReachesNestedFramesButNotPictureBoxes) {
    riempi();
    w.txt(0).setBackColor(kGiallo);
    w.txt(0).setToolTipText(QStringLiteral("Dato obbligatorio"));
    gui.SvuotaControlliFigli(&w, w.fraDati);
    EXPECT_EQ(w.txt(0).text().toStdString(), "");
    EXPECT_EQ(w.cmbLista->listIndex(), -1);
    EXPECT_EQ(w.cmbLibera->text().toStdString(), "");
    EXPECT_EQ(w.dbc->boundText().toStdString(), "");
    EXPECT_TRUE(w.dtp->value().isNull());
    EXPECT_TRUE(w.dtpInterno->value().isNull());
    EXPECT_EQ(w.chk->value(), ui::vbUnchecked);
    EXPECT_FALSE(w.opt->value());
    EXPECT_EQ(w.txtInPic->text().toStdString(), "nella picture");
    EXPECT_EQ(w.txt(0).backColor(), kGiallo) << "the walk keeps marks";
    EXPECT_EQ(w.txt(0).toolTipText().toStdString(), "Dato obbligatorio");
}

TEST_F(Pannelli, EmptyingOneControlRemovesItsMark) {
    riempi();
    // The casts give the braced list a single element type; without them the loop could not deduce
    // one from text boxes and a check box.
    for (ui::Control* c : {static_cast<ui::Control*>(&w.txt(0)), static_cast<ui::Control*>(&w.txt(1)),
                           static_cast<ui::Control*>(w.chk)}) {
        c->setBackColor(kGiallo);
        c->setToolTipText(QStringLiteral("segnale"));
    }
    // Disabled before emptying, because the background restored depends on the state: an enabled
    // text box gets the window colour, a disabled one the button face.
    w.txt(1).setEnabled(false);
    gui.SvuotaControllo(&w, &w.txt(0));
    gui.SvuotaControllo(&w, &w.txt(1));
    gui.SvuotaControllo(&w, w.chk);
    EXPECT_EQ(w.txt(0).backColor(), ui::vbWindowBackground);
    EXPECT_EQ(w.txt(1).backColor(), ui::vbButtonFace);
    EXPECT_EQ(w.chk->backColor(), ui::vbButtonFace);
    for (ui::Control* c : {static_cast<ui::Control*>(&w.txt(0)), static_cast<ui::Control*>(w.chk)})
        EXPECT_EQ(c->toolTipText().toStdString(), "");
    EXPECT_EQ(w.txt(1).text().toStdString(), "");
    // Given a frame, the single-control call empties what the frame holds.
    gui.SvuotaControllo(&w, w.fraInterno);
    EXPECT_TRUE(w.dtpInterno->value().isNull());
}

TEST_F(Pannelli, EnablingKeepsMarksAndTouchesOnlyEnabledOfOtherKinds) {
    w.txt(0).setBackColor(kGiallo);
    w.chk->setBackColor(kGiallo);
    // txt(0) carries a mark and txt(1) does not: disabling greys just the unmarked box, so a mark
    // outlives the change of state.
    gui.AbilitaDisabilitaControllo(&w.txt(0), false);
    gui.AbilitaDisabilitaControllo(&w.txt(1), false);
    gui.AbilitaDisabilitaControllo(w.cmbLista, false);
    gui.AbilitaDisabilitaControllo(w.chk, false);
    EXPECT_FALSE(w.txt(0).enabled());
    EXPECT_EQ(w.txt(0).backColor(), kGiallo);
    EXPECT_EQ(w.txt(1).backColor(), ui::vbButtonFace);
    EXPECT_EQ(w.cmbLista->backColor(), ui::vbButtonFace);
    EXPECT_FALSE(w.chk->enabled());
    EXPECT_EQ(w.chk->backColor(), kGiallo) << "a check box keeps its mark";
    gui.AbilitaDisabilitaControllo(w.chk, true);
    EXPECT_EQ(w.chk->backColor(), kGiallo);
    gui.AbilitaDisabilitaControllo(&w.txt(1), true);
    EXPECT_EQ(w.txt(1).backColor(), ui::vbWindowBackground);
    gui.AbilitaDisabilitaControllo(w.fraDati, false);
    EXPECT_FALSE(w.fraDati->enabled());
    EXPECT_TRUE(w.txt(2).enabled()) << "a frame is disabled alone";
}

TEST_F(Pannelli, ControlsAreFoundByNameAndIndex) {
    // A blank name yields a null pointer without an error, so callers have to expect null as well
    // as exceptions.
    EXPECT_EQ(gui.AssegnaControllo(QStringLiteral("   "), &w), nullptr);
    EXPECT_EQ(gui.AssegnaControllo(QStringLiteral("txt(3)"), &w), &w.txt(3));
    EXPECT_EQ(gui.AssegnaControllo(QStringLiteral("txt()"), &w), &w.txt(0));
    EXPECT_EQ(gui.AssegnaControllo(QStringLiteral("txt(2"), &w), &w.txt(0)) << "no closing parenthesis: index 0";
    EXPECT_EQ(gui.AssegnaControllo(QStringLiteral("chk"), &w), w.chk);
    // The three failures differ: 730 for an unknown name, 340 for an index outside the control
    // array, 13 for an index that is no number.
    EXPECT_EQ(testsupport::errorOf([&] { gui.AssegnaControllo(QStringLiteral("nessuno"), &w); }), 730);
    EXPECT_EQ(testsupport::errorOf([&] { gui.AssegnaControllo(QStringLiteral("txt(9)"), &w); }), 340);
    EXPECT_EQ(testsupport::errorOf([&] { gui.AssegnaControllo(QStringLiteral("txt(x)"), &w); }), 13);
}

TEST_F(Pannelli, ArgumentsOfTheWrongKindAreRefusedWithTheMembersTitle) {
    struct Caso {
        std::function<void()> chiamata;
        const char* testo;
        const char* titolo;
    };
    // The lambdas capture by reference and run later in the loop, one at a time, after the box for
    // that case has been answered.
    const Caso casi[] = {
        {[&] { gui.SvuotaControlliFigli(w.chk, w.fraDati); }, "'formPadre' deve essere un Form", "SvuotaControlliFigli"},
        {[&] { gui.SvuotaControlliFigli(&w, &w); }, "'contenitore' deve essere un Control", "SvuotaControlliFigli"},
        {[&] { gui.SvuotaControllo(nullptr, w.chk); }, "'formPadre' deve essere un Form", "SvuotaControllo"},
        {[&] { gui.SvuotaControllo(&w, nullptr); }, "'contenitore' deve essere un Control", "SvuotaControllo"},
        {[&] { gui.GestisciRiquadro(w.chk, db.handle(), "A", 1, 0, "S"); }, "'formPadre' deve essere un Form", "GestisciRiquadro"},
        {[&] { gui.AbilitaDisabilitaControllo(&w, true); }, "'controllo' deve essere un Control", "AbilitaDisabilitaControllo"},
        {[&] { EXPECT_EQ(gui.AssegnaControllo("chk", w.chk), nullptr); }, "'formPadre' deve essere un Form", "AssegnaControllo"},
    };
    // Set before the refused calls and checked after them: a refusal must leave the check box as
    // it was.
    w.chk->setValue(ui::vbChecked);
    for (const Caso& c : casi) {
        boxes->answer(ui::vbOK, QString::fromUtf8(c.testo));
        c.chiamata();
        // Stops the test here if no box was shown, since last() may not be called on an empty
        // list.
        ASSERT_FALSE(boxes->shown().isEmpty());
        EXPECT_EQ(boxes->shown().last().request.title.toStdString(), c.titolo);
        EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbCritical);
    }
    EXPECT_EQ(w.chk->value(), ui::vbChecked);
}

TEST_F(Pannelli, ClearingAPanelAsksOnceAndPassesOverMissingControls) {
    // The values are model, panel, kind of form and control name. The missing name stands between
    // two good ones to show that the loop goes on, and the fourth row differs in its kind, so
    // txt(2) is not part of the panel.
    db.run(QStringLiteral("INSERT INTO Ctr_Riquadri VALUES ('X', 2, 0, 'txt(1)')"));
    db.run(QStringLiteral("INSERT INTO Ctr_Riquadri VALUES ('X', 2, 0, 'manca')"));
    db.run(QStringLiteral("INSERT INTO Ctr_Riquadri VALUES ('X', 2, 0, 'chk')"));
    db.run(QStringLiteral("INSERT INTO Ctr_Riquadri VALUES ('X', 2, 1, 'txt(2)')"));
    riempi();
    // Answering No leaves the panel as it is. The question comes once for the panel, not once for
    // each of its rows.
    boxes->answer(ui::vbNo, QStringLiteral("Vuoi cancellare tutti i dati del riquadro?"));
    gui.GestisciRiquadro(&w, db.handle(), QStringLiteral("X"), 2, 0, QStringLiteral("S"));
    EXPECT_EQ(w.txt(1).text().toStdString(), "t1");
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Cancellazione riquadro");

    boxes->answer(ui::vbYes, QStringLiteral("Vuoi cancellare tutti i dati del riquadro?"));
    gui.GestisciRiquadro(&w, db.handle(), QStringLiteral("X"), 2, 0, QStringLiteral("S"));
    EXPECT_EQ(w.txt(1).text().toStdString(), "");
    EXPECT_EQ(w.chk->value(), ui::vbUnchecked) << "the row after a missing control is still handled";
    EXPECT_EQ(w.txt(2).text().toStdString(), "t2") << "another kind of form";

    boxes->answer(ui::vbYes, QStringLiteral("Vuoi cancellare tutti i dati del riquadro?"));
    // No row has panel 9, yet the question is shown before that matters, which makes three boxes
    // in all with the No and the first Yes.
    gui.GestisciRiquadro(&w, db.handle(), QStringLiteral("X"), 9, 0, QStringLiteral("S"));
    EXPECT_EQ(boxes->shown().size(), 3) << "a panel without rows still asks";
}

TEST_F(Pannelli, EnablingAndDisablingAPanel) {
    db.run(QStringLiteral("INSERT INTO Ctr_Riquadri VALUES ('X', 2, 0, 'txt(1)')"));
    db.run(QStringLiteral("INSERT INTO Ctr_Riquadri VALUES ('X', 2, 0, 'cmbLista')"));
    gui.GestisciRiquadro(&w, db.handle(), QStringLiteral("X"), 2, 0, QStringLiteral("D"));
    EXPECT_FALSE(w.txt(1).enabled());
    EXPECT_EQ(w.cmbLista->backColor(), ui::vbButtonFace);
    // Operation letters are case-sensitive: a lower-case s does not ask the clearing question, as
    // the empty list of boxes at the end confirms.
    gui.GestisciRiquadro(&w, db.handle(), QStringLiteral("X"), 2, 0, QStringLiteral("s"));
    gui.GestisciRiquadro(&w, db.handle(), QStringLiteral("X"), 2, 0, QStringLiteral("A"));
    EXPECT_TRUE(w.txt(1).enabled());
    EXPECT_TRUE(w.cmbLista->enabled());
    EXPECT_TRUE(boxes->shown().isEmpty());
}

TEST_F(Pannelli, APanelRowWithoutAControlNameShowsTheCheckAndGoesOn) {
    // A blank name finds no control, so the disabling step gets null and shows its argument check.
    // The row after it must still be handled.
    db.run(QStringLiteral("INSERT INTO Ctr_Riquadri VALUES ('X', 2, 0, ' ')"));
    db.run(QStringLiteral("INSERT INTO Ctr_Riquadri VALUES ('X', 2, 0, 'txt(1)')"));
    boxes->answer(ui::vbOK, QStringLiteral("'controllo' deve essere un Control"));
    gui.GestisciRiquadro(&w, db.handle(), QStringLiteral("X"), 2, 0, QStringLiteral("D"));
    EXPECT_FALSE(w.txt(1).enabled());
}

}  // namespace
