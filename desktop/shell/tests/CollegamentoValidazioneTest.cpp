// The validation engine joined at start-up: the workbench's output gate
// validates a filing of the main database through its entry point, which
// writes the filing's report and sets its state; the help window's entry
// validates the filing object it holds without touching the state.

#include "automation/model/Pratica.h"
#include "core/common/Globali.h"
#include "desktop/filing/CollegamentoValidazioneScarico.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/shell/CollegamentoValidazione.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "tests/support/UiTest.h"

#include <gtest/gtest.h>

namespace {

// Validates one filing by two roads, the workbench's gate and the help window's entry, and
// requires the same verdict and the same report from both. SetUp opens the main database and
// stores filing 5 in state 20 before it installs the two joins. These fill global entry points, so
// TearDown empties the four of them before it closes the database.
class CollegamentoValidazione_ : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(p.preparaFinestraPrincipale());
        p.aggiungiPratica(5, QStringLiteral("2"), {{QStringLiteral("CodiceZelvo"), vb::Variant(QStringLiteral("AB12CD34"))},
                                                   {QStringLiteral("Stato"), vb::Variant(20)}});
        // What the program's start joins: the workbench's gate and the engine.
        CollegamentoValidazioneScarico::installa();
        CollegamentoValidazione::installa();
    }
    void TearDown() override {
        puntiDiIngressoPratica().praticaValida = {};
        puntiDiIngressoPratica().controlliPratica = {};
        puntiDiIngresso().validazionePratica = {};
        puntiDiIngressoModuli().validazioneImmediataModulo = {};
        ConnessioneBaseDati::ChiudiBaseDati(false);
        UiTest::TearDown();
    }
    int stato() { return p.valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 5")).toInt(); }

    prova::ProgrammaDiProva p;
};

TEST_F(CollegamentoValidazione_, GateAndHelpWindowValidateThroughTheEngine) {
    ASSERT_TRUE(puntiDiIngressoPratica().praticaValida && puntiDiIngressoPratica().controlliPratica &&
                puntiDiIngresso().validazionePratica && puntiDiIngressoModuli().validazioneImmediataModulo);
    auto pratica = std::make_shared<newZelvoDll3::Pratica>();
    pratica->Init(globali().dbZelvo, vb::Variant(5L));

    bool esito = true;
    // The test does not fix whether the filing is valid, only that the answers agree: the returned
    // value equals esito, and the state becomes 40 for valid or 30 for not valid. Both differ from
    // the initial 20, so a gate that wrote no state would be noticed.
    const bool valida = puntiDiIngressoPratica().praticaValida(pratica, false, esito, false);
    EXPECT_EQ(valida, esito);
    EXPECT_EQ(stato(), valida ? 40 : 30);
    const QByteArray rapporto = p.folder.readFile(QStringLiteral("EsitiValidazione/AB12CD34.xml"));
    EXPECT_TRUE(rapporto.contains("<pratica id=\"5\" codice_zelvo=\"AB12CD34\">")) << rapporto.toStdString();
    EXPECT_TRUE(dialogs->modalForms().isEmpty()) << "a silent run opens no window";

    // The report is emptied so that the comparison at the end can succeed only if the second run
    // writes it again, byte for byte the same.
    p.folder.writeFile(QStringLiteral("EsitiValidazione/AB12CD34.xml"), "");
    const com::ObjectPtr esitoAiuto = puntiDiIngresso().validazionePratica(
        globali().dbZelvo, pratica, globali().percorsoProgramma + QStringLiteral("\\EsitiValidazione\\"), false);
    ASSERT_NE(esitoAiuto, nullptr);
    const long e = esitoAiuto->get(QStringLiteral("Esito")).toLong();
    // The component answers with a number: 1 and 2 both count as valid, any other value as not
    // valid.
    EXPECT_EQ(e == 1 || e == 2, valida);
    EXPECT_EQ(p.folder.readFile(QStringLiteral("EsitiValidazione/AB12CD34.xml")), rapporto);
}

}  // namespace
