// The start-up window in its two forms, and the counter window.

#include "desktop/framework/frm_204_caricamento.h"
#include "desktop/shell/frm_400_CollegamentoDatabase.h"
#include "tests/support/UiTest.h"

namespace {

class Avanzamento : public uitest::UiTest {};

TEST_F(Avanzamento, ThePlainFormAfterTheSplashShrinksAndHidesPictureAndVersion) {
    frm_400_CollegamentoDatabase w;
    // With true the window takes its tall form, with picture and version. The later call with
    // false reuses the same window, so it must undo the height, hide the picture and empty the
    // version.
    w.OpenForm("Inizializzazione Zelvo Zodu in corso...", true);
    // Heights are set in twips but kept in whole pixels, hence the tolerance of 15.
    EXPECT_NEAR(w.heightTwips(), 7520, 15);
    EXPECT_TRUE(w.Image1->isVisible());
    EXPECT_FALSE(w.Image1->picture().isNull());
    EXPECT_EQ(w.Label2->caption(), "06.95.09");
    EXPECT_EQ(w.Label1->caption(), "Inizializzazione Zelvo Zodu in corso...");
    w.MostraMessaggio("Lettura della configurazione in corso...");
    EXPECT_EQ(w.Label1->caption(), "Lettura della configurazione in corso...");
    w.OpenForm("Chiusura della base dati in corso ...", false);
    EXPECT_NEAR(w.heightTwips(), 735, 15);
    EXPECT_FALSE(w.Image1->isVisible());
    EXPECT_EQ(w.Label2->caption(), "");
    EXPECT_EQ(w.caption(), "Zelvo Zodu");
    w.unload();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Avanzamento, TheCounterWindowIsReachedByItsControlsNames) {
    frm_204_caricamento w;
    frm_204_caricamento& aperta = w.OpenForm();
    // OpenForm shows the window and hands back the window itself, not a new one, so callers may
    // keep either reference.
    EXPECT_EQ(&aperta, &w);
    EXPECT_TRUE(w.isVisible());
    // The labels are looked up by name and written through the generic control, then read back
    // through the members below. Renaming a control would break callers that reach it this way.
    dynamic_cast<ui::Label*>(w.control("lProgressivo"))->setCaption("12");
    dynamic_cast<ui::Label*>(w.control("lTotale"))->setCaption("80");
    auto* barra = dynamic_cast<ui::ProgressBar*>(w.control("ProgressBar1"));
    ASSERT_NE(barra, nullptr);
    barra->setMax(80);
    barra->setValue(12);
    // The sentence is spread over four labels, so it is joined here to check the wording together
    // with the two numbers: 12 and 80 give "Posizioni: 12 di 80".
    EXPECT_EQ(w.Label1->caption() + " " + w.lProgressivo->caption() + " " + w.Label2->caption() + " " + w.lTotale->caption(),
              "Posizioni: 12 di 80");
    EXPECT_EQ(w.caption(), "Caricamento in corso...");
    w.unload();
}

}  // namespace
