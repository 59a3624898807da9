// The signatory count window, driven as a user drives it.
#include "core/common/Globali.h"
#include "desktop/output/frm_7_ModelloFirme.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class ModelloFirmeTest : public uitest::UiTest {
protected:
    // Shows the window modally and runs azione in it; closing it is the
    // action's business (a window left open is closed with its close box).
    void apri(const std::function<void(frm_7_ModelloFirme&)>& azione) {
        dialogs->driveModal(QStringLiteral("frm_7_ModelloFirme"), [&](ui::Form& f) {
            auto& w = dynamic_cast<frm_7_ModelloFirme&>(f);
            uitest::showActive(&w);
            uitest::focus(w.txtNumFirmatari->editor());
            azione(w);
            if (w.loaded()) w.close();
        });
        finestra.show(ui::vbModal);
    }
    GlobaliDiProva g;
    frm_7_ModelloFirme finestra;
};

TEST_F(ModelloFirmeTest, NumeroDigitatoEStampa) {
    sceltaModelloFirme = -1;
    apri([](frm_7_ModelloFirme& w) {
        uitest::type(w.txtNumFirmatari->editor(), QStringLiteral("3"));
        w.Cmd->setValue(true);
        EXPECT_FALSE(w.loaded());
    });
    EXPECT_EQ(sceltaModelloFirme, 3);
}

// Enter after the number presses "&Stampa", the window's one button.
TEST_F(ModelloFirmeTest, InvioDopoIlNumeroStampa) {
    sceltaModelloFirme = -1;
    apri([](frm_7_ModelloFirme& w) {
        uitest::type(w.txtNumFirmatari->editor(), QStringLiteral("2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(w.loaded());
    });
    EXPECT_EQ(sceltaModelloFirme, 2);
}

TEST_F(ModelloFirmeTest, ChiusaSenzaSceltaLasciaZero) {
    apri([](frm_7_ModelloFirme& w) {
        uitest::type(w.txtNumFirmatari->editor(), QStringLiteral("3"));
        EXPECT_EQ(sceltaModelloFirme, 3);
    });
    EXPECT_EQ(sceltaModelloFirme, 0);
}

TEST_F(ModelloFirmeTest, LettereScartateENumeroMancante) {
    apri([this](frm_7_ModelloFirme& w) {
        uitest::type(w.txtNumFirmatari->editor(), QStringLiteral("ab"));
        EXPECT_TRUE(w.txtNumFirmatari->text().isEmpty());
        boxes->answer(ui::vbOK, QStringLiteral("Attenzione non hai inserito il numero di firme"));
        w.Cmd->setValue(true);
        EXPECT_TRUE(w.loaded());
        EXPECT_EQ(boxes->shown().last().request.title, QStringLiteral("Errore"));
        EXPECT_EQ(QApplication::focusWidget(), w.txtNumFirmatari->editor());
        uitest::type(w.txtNumFirmatari->editor(), QStringLiteral("0"));
        boxes->answer(ui::vbOK, QStringLiteral("Attenzione non hai inserito il numero di firme"));
        w.Cmd->setValue(true);
        EXPECT_TRUE(w.loaded());
    });
    // A refused "Stampa" is no choice: closing then prints nothing.
    EXPECT_EQ(sceltaModelloFirme, 0);
}

TEST_F(ModelloFirmeTest, FrecceDelContatore) {
    apri([](frm_7_ModelloFirme& w) {
        uitest::type(w.txtNumFirmatari->editor(), QStringLiteral("5"));
        w.UpDownSu->click();
        EXPECT_EQ(w.txtNumFirmatari->text(), QStringLiteral("6"));
        w.UpDownGiu->click();
        w.UpDownGiu->click();
        EXPECT_EQ(w.txtNumFirmatari->text(), QStringLiteral("4"));
        EXPECT_EQ(sceltaModelloFirme, 4);
        // The range ends at 1 and at 99; a typed number never breaks it.
        w.txtNumFirmatari->setText(QStringLiteral("1"));
        w.UpDownGiu->click();
        EXPECT_EQ(w.txtNumFirmatari->text(), QStringLiteral("1"));
        w.txtNumFirmatari->setText(QStringLiteral("99"));
        w.UpDownSu->click();
        EXPECT_EQ(w.txtNumFirmatari->text(), QStringLiteral("99"));
        w.Cmd->setValue(true);
    });
    EXPECT_EQ(sceltaModelloFirme, 99);
}

}  // namespace
