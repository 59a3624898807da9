// The S1 window's frame: load, tabs and panels, read-only filings, Annulla,
// the clearing of a panel, closing, help anchors.

#include "desktop/forms/s1/tests/BaseS1.h"

#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"

#include <QTest>

namespace {

class ModuloS1 : public provas1::BaseS1 {};

TEST_F(ModuloS1, LoadingShowsTheRowTheGridsAndTheEntryMode) {
    frm_11_ModuloS1& f = apri();
    EXPECT_EQ(f.caption().toStdString(), "(11) Registro delle Imprese - Modulo S1 - Pratica: PROVAS1");
    EXPECT_EQ(f.txt(2).text().toStdString(), "ROSSI SRL");
    EXPECT_EQ(f.TxtFormaGiur->text().toStdString(), "SR");
    EXPECT_EQ(f.txtPrv(0).text().toStdString(), "RM");
    ASSERT_EQ(f.Grid(0).rows(), 2);
    EXPECT_EQ(f.Grid(0).textMatrix(1, 3).toStdString(), "508");
    EXPECT_EQ(f.infoControl.size(), 81u) << "without the address library";
    EXPECT_EQ(f.lblCondizione->caption().toStdString(), "Compilazione Manuale");
    EXPECT_FALSE(f.cmdModificaimpresa->visible());
    EXPECT_FALSE(f.cmd_Salva->enabled());
    EXPECT_FALSE(f.nuovaImpresa);
}

}  // namespace
