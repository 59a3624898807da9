// The layout kit: where a row puts its caption and controls, whatever order
// a window sets their sizes in.

#include "desktop/framework/Impaginazione.h"
#include "tests/support/UiTest.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The window has no layout of its own when a test starts: impaginazione::Pagina builds the rows on
// it, and the size of 600 by 300 fixes the width they share.
class Impaginazione : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        finestra = std::make_unique<QWidget>();
        finestra->resize(600, 300);
    }
    // The window goes before the base class tears down, the reverse of SetUp, so it never outlives
    // what the base set up.
    void TearDown() override {
        finestra.reset();
        UiTest::TearDown();
    }
    // Qt works out a layout's geometry when the window is shown and its events are handled, so
    // positions and widths are read after this call and limits are set before it.
    void mostra() {
        finestra->show();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QWidget> finestra;
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
};

TEST_F(Impaginazione, ABoxLimitedAfterItsRowStaysAtTheRowsStart) {
    auto* cap = impaginazione::nuovaCasella(finestra.get(), QStringLiteral("txtCap"), 5);
    auto* via = impaginazione::nuovaCasella(finestra.get(), QStringLiteral("txtVia"), 0);
    impaginazione::Pagina(finestra.get()).riga(QStringLiteral("C.A.P."), {cap}).riga(QStringLiteral("Via"), {via});
    // Set after riga() has placed the box, which is the order under test. Qt centres a widget
    // narrower than its layout cell unless it has an alignment, so the 70 pixels would otherwise
    // float in the row.
    cap->setMaximumWidth(70);
    mostra();
    EXPECT_EQ(cap->x(), via->x()) << "the limited box starts where the row does, not in its middle";
    EXPECT_EQ(cap->width(), 70);
    EXPECT_GT(via->width(), 300) << "the unlimited box takes the row";
}

TEST_F(Impaginazione, AClosingButtonKeepsItsSizeAtTheRightAndTheBoxBeforeItTakesTheRest) {
    auto* comune = impaginazione::nuovaCasella(finestra.get(), QString(), 0);
    auto* cerca = new ui::CommandButton(finestra.get(), QStringLiteral("Ce&rca"));
    auto* proroga = impaginazione::nuovaCasella(finestra.get(), QString(), 3);
    auto* svuota = new ui::CommandButton(finestra.get(), QStringLiteral("Svuota il riquadro"));
    impaginazione::Pagina(finestra.get())
        .riga(QStringLiteral("Comune"), {comune, cerca})
        .riga(QStringLiteral("Giorni di proroga"), {proroga, svuota});
    proroga->setMaximumWidth(50);
    mostra();
    EXPECT_EQ(cerca->width(), cerca->sizeHint().width());
    // QRect::right() is the last pixel inside, x + width - 1, so 1 gives the first pixel past the
    // box and 4 the gap: a box at 100, 200 wide, ends at 299 and the button starts at 304.
    EXPECT_EQ(comune->geometry().right() + 1 + 4, cerca->x()) << "the box reaches the button";
    EXPECT_EQ(svuota->geometry().right(), cerca->geometry().right()) << "both buttons end the rows";
    EXPECT_EQ(proroga->x(), comune->x());
    EXPECT_EQ(proroga->width(), 50);
}

TEST_F(Impaginazione, CaptionsAreNumberedInTurnOrGivenByTheWindow) {
    // The counter is handed to etichette() and moves with each caption made from a text: 3 and 4
    // are used here, which leaves it at 5. The caption added as 9 and the row without one do not
    // move it.
    int prossima = 3;
    auto* primo = impaginazione::nuovaCasella(finestra.get(), QString(), 0);
    auto* secondo = impaginazione::nuovaCasella(finestra.get(), QString(), 0);
    auto* terzo = impaginazione::nuovaCasella(finestra.get(), QString(), 0);
    impaginazione::Pagina pagina(finestra.get());
    pagina.etichette(lbl, prossima).riga(QStringLiteral("Primo"), {primo}).riga(QStringLiteral("Secondo"), {secondo});
    EXPECT_EQ(pagina.ultimaEtichetta(), &lbl(4));
    pagina.riga(lbl.add(9, new ui::Label(finestra.get(), QStringLiteral("Nono"))), {terzo})
        .riga(nullptr, {new ui::CheckBox(finestra.get(), QStringLiteral("Spunta"))});
    EXPECT_EQ(pagina.ultimaEtichetta(), nullptr);
    mostra();
    EXPECT_EQ(lbl(3).caption(), QStringLiteral("Primo"));
    EXPECT_EQ(prossima, 5);
    EXPECT_EQ(lbl(9).x(), lbl(3).x()) << "a caption the window made sits in the caption column";
    EXPECT_EQ(terzo->x(), primo->x());
}

// A window's scrolling part shows its contents whole where the main window's
// area has room for them, and scrolls where it has not, the window's own
// button below it staying inside the area.
TEST_F(Impaginazione, AScrollingPartGrowsAsFarAsTheAreaAllowsThenScrolls) {
    ui::MdiForm principale(QStringLiteral("MDIFrm"));
    principale.show();
    principale.resize(800, 500);
    QCoreApplication::processEvents();
    const int area = principale.area()->viewport()->height();
    // Half the area leaves room for the frame and the button, while twice the area cannot fit, so
    // the two turns take the two branches below.
    for (const int altezza : {area / 2, area * 2}) {
        ui::Form figlio(QStringLiteral("frmFiglio"));
        figlio.setMdiChild(true);
        auto* v = new QVBoxLayout(figlio.body());
        QScrollArea* parte = impaginazione::parteScorrevole(figlio.body());
        auto* contenuto = new QWidget(parte->widget());
        contenuto->setMinimumHeight(altezza);
        (new QVBoxLayout(parte->widget()))->addWidget(contenuto);
        v->addWidget(parte, 1);
        auto* chiudi = new ui::CommandButton(figlio.body(), QStringLiteral("&Chiudi"));
        v->addWidget(chiudi);
        // At 15 twips a pixel this asks for 400 by 100 pixels, too low for the contents, so the
        // height checked below comes from the window growing.
        figlio.moveTwips(0, 0, 400 * 15, 100 * 15);
        figlio.show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QWidget* cornice = figlio.parentWidget();
        const QRect pulsante(chiudi->mapTo(principale.area()->viewport(), QPoint(0, 0)), chiudi->size());
        EXPECT_TRUE(principale.area()->viewport()->rect().contains(pulsante)) << "contents of " << altezza;
        EXPECT_LE(cornice->height(), area);
        if (altezza < area) {
            EXPECT_EQ(parte->verticalScrollBar()->maximum(), 0) << "the window grew to show them whole";
            EXPECT_GE(contenuto->height(), altezza);
        } else {
            EXPECT_GT(parte->verticalScrollBar()->maximum(), 0) << "they scroll inside the window";
        }
        figlio.unload();
    }
    principale.unload();
}

}  // namespace
