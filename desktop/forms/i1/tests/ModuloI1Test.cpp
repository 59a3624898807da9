// The I1 window's life cycle: what it shows when it opens, read-only mode,
// the help pages, the agreement with its field table and the closing.

#include "desktop/forms/i1/tests/BaseI1.h"

#include "desktop/framework/GestioneRiquadri.h"
#include "tests/support/AccordoCampi.h"

namespace {

using provai1::kCodiceFiscale;

class ModuloI1 : public provai1::BaseI1 {};

TEST_F(ModuloI1, OpensOnTheEntrepreneurWithTheStoredRowAndNothingChanged) {
    frm_36_ModuloI1& f = apri();
    EXPECT_EQ(f.caption().toStdString(), "(36) Registro delle Imprese - Modulo I1  - Pratica: PROVAI1");
    EXPECT_EQ(f.SSTab1->tab(), 1);
    EXPECT_EQ(f.SSTab2->tab(), 0);
    EXPECT_EQ(f.txt(1).text().toStdString(), "ROSSI");
    EXPECT_EQ(f.dtp(10).text().toStdString(), "01/01/1980");
    EXPECT_EQ(f.CmbStato(7).text().toStdString(), "ITALIA [I]");
    EXPECT_FALSE(f.txt(6).isEnabled()) << "the tax code is the enterprise's";
    EXPECT_FALSE(f.SSTab1->tabVisible(5));
    EXPECT_FALSE(f.SSTab3->tabVisible(3));
    EXPECT_FALSE(f.cmd_Salva->isEnabled());
    EXPECT_FALSE(f.datiModificati);
    EXPECT_EQ(f.codiceFiscaleDitta, kCodiceFiscale);
    EXPECT_TRUE(boxes->shown().isEmpty());
}

TEST_F(ModuloI1, AgreesWithItsFieldTable) {
    frm_36_ModuloI1& f = apri();
    EXPECT_TRUE(testsupport::accordoCampi(f, "I1"));
}

}  // namespace
