// The workbench joined to the program at start-up: the kind of a form to add
// is asked through the option window, and the validation gate, the cover
// sheet and the previews reach the libraries that provide them.

#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/output/frm_8_Distinta.h"
#include "desktop/shell/CollegamentoPratiche.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/frm_150_Richiesta.h"
#include "tests/support/UiTest.h"

#include <gtest/gtest.h>

namespace {

class CollegamentoPraticheTest : public uitest::UiTest {
protected:
    void SetUp() override {
        uitest::UiTest::SetUp();
        pratica_ = puntiDiIngressoPratica();
        moduli_ = puntiDiIngressoModuli();
        ingresso_ = puntiDiIngresso();
        CollegamentoPratiche::installa();
    }
    void TearDown() override {
        puntiDiIngressoPratica() = pratica_;
        puntiDiIngressoModuli() = moduli_;
        puntiDiIngresso() = ingresso_;
        frm_8_Distinta::scriviPercorsoPadre = nullptr;
        uitest::UiTest::TearDown();
    }
    PuntiDiIngressoPratica pratica_;
    PuntiDiIngressoModuli moduli_;
    PuntiDiIngresso ingresso_;
};

TEST_F(CollegamentoPraticheTest, IlTipoDelModuloSiScegliePerLaFinestraDelleOpzioni) {
    // Two options: both shown, none of the spare row; the code chosen comes back.
    dialogs->driveModal("frm_150_Richiesta", [](ui::Form& w) {
        auto& f = static_cast<frm_150_Richiesta&>(w);
        EXPECT_TRUE(f.opt1(0).visible());
        EXPECT_EQ(f.opt1(1).caption(), QStringLiteral("Modifica"));
        EXPECT_TRUE(f.opt1(1).visible());
        EXPECT_FALSE(f.opt1(2).visible());
        f.opt1(1).setValue(true);
        f.cmd1(0).click();
    });
    EXPECT_EQ(puntiDiIngressoPratica().richiesta({{QStringLiteral("Apertura"), QStringLiteral("1")},
                                                 {QStringLiteral("Modifica"), QStringLiteral("2")}}),
              2);
    // A single option cancelled.
    dialogs->driveModal("frm_150_Richiesta", [](ui::Form& w) { static_cast<frm_150_Richiesta&>(w).cmd1(1).click(); });
    EXPECT_EQ(puntiDiIngressoPratica().richiesta({{QStringLiteral("Inizio Attività"), QStringLiteral("1")}}), 5);
}

TEST_F(CollegamentoPraticheTest, LaValidazioneLaDistintaELeAnteprimeSonoCollegate) {
    const PuntiDiIngressoPratica& p = puntiDiIngressoPratica();
    EXPECT_TRUE(p.praticaValida);
    EXPECT_TRUE(p.controlliPratica);
    EXPECT_TRUE(p.apriDistinta);
    EXPECT_TRUE(p.preparaFileDati);
    EXPECT_TRUE(p.produciVisuraQuadri);
    EXPECT_TRUE(p.convertiPDF);
    EXPECT_TRUE(puntiDiIngressoModuli().validazioneImmediataModulo);
    // The folder the cover sheet produced becomes the workbench's.
    auto* banco = &frm_4_GruppoModelliPratiche::istanza();
    ASSERT_TRUE(frm_8_Distinta::scriviPercorsoPadre);
    frm_8_Distinta::scriviPercorsoPadre(*banco, QStringLiteral("Z:\\SPEDIX\\DATI\\ABC12345.U3A\\"));
    EXPECT_EQ(banco->local_pathPratica, QStringLiteral("Z:\\SPEDIX\\DATI\\ABC12345.U3A\\"));
    delete banco;
}

}  // namespace
