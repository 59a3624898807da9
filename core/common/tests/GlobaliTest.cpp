/*
 * Checks that a scoped instance takes the place of the shared globals until it is destroyed, and
 * that the two error reporters turn a vb::Errore into one box each, with its own wording and icon.
 */
#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "tests/support/UiTest.h"

#include <gtest/gtest.h>

namespace {

TEST(Globali, TestInstanceIsFreshAndRestored) {
    globali().idPraticaCorrente = 7;
    {
        // Lives only inside these braces: its destructor brings back the 7, and the 9 written
        // below is lost with it.
        GlobaliDiProva prova;
        EXPECT_EQ(globali().idPraticaCorrente, 0);
        globali().idPraticaCorrente = 9;
        EXPECT_EQ(prova->idPraticaCorrente, 9);
    }
    EXPECT_EQ(globali().idPraticaCorrente, 7);
    // The shared instance outlives this test, so the value is set back to zero for the next ones.
    globali().idPraticaCorrente = 0;
}

class ErroriTest : public uitest::UiTest {};

TEST_F(ErroriTest, BoxTitledWithTheProcedure) {
    boxes->answer(ui::vbOK);
    segnalaErrore("generaIDTabella", vb::Errore(3078, "Tabella inesistente."));
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].request.title, "generaIDTabella");
    EXPECT_EQ(boxes->shown()[0].request.prompt, "Errore n. 3078 - Tabella inesistente.");
    EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, ui::vbCritical);
}

TEST_F(ErroriTest, CommandsReportTheirOwnFormWithTheGivenIcon) {
    boxes->answer(ui::vbOK);
    segnalaErroreComando("Importa", vb::Errore(53, "File non trovato."), ui::vbExclamation);
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].request.title, "Importa");
    EXPECT_EQ(boxes->shown()[0].request.prompt, "Errore 53: File non trovato.");
    EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, ui::vbExclamation);
}

}  // namespace
