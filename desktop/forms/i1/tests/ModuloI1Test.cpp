// The I1 window's life cycle: what it shows when it opens, read-only mode,
// the help pages, the agreement with its field table and the closing.

#include "desktop/forms/i1/tests/BaseI1.h"

#include "desktop/framework/GestioneRiquadri.h"
#include "tests/support/AccordoCampi.h"

namespace {

using provai1::kCodiceFiscale;

class ModuloI1 : public provai1::BaseI1 {};

// Panel 20 counts the permanent workers.
TEST_F(ModuloI1, Panel20NamesThePermanentWorkers) {
    frm_36_ModuloI1& f = apri();
    QStringList didascalie;
    for (const ui::Label* l : f.findChildren<ui::Label*>()) didascalie << l->caption();
    EXPECT_TRUE(didascalie.contains(QStringLiteral("Lavoratori a tempo indeterminato")));
    EXPECT_FALSE(didascalie.contains(QStringLiteral("Lavoratori a tempo determinato")));
}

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

// The help page of the tab in front: its anchor from the main tabs, or for
// tabs 1, 4 and 7 from the tab in front inside them.
struct Aiuto {
    int scheda;
    int interna;  // the tab of the nested control (-1: none)
    const char* ancora;
};

class AiutoI1 : public provai1::BaseI1, public ::testing::WithParamInterface<Aiuto> {};

TEST_P(AiutoI1, TheHelpPageFollowsTheTabInFront) {
    frm_36_ModuloI1& f = apri();
    const Aiuto& a = GetParam();
    f.SSTab1->setTab(a.scheda);
    ui::SSTab* interne = a.scheda == 1 ? f.SSTab2 : a.scheda == 4 ? f.SSTab3 : a.scheda == 7 ? f.SSTab4 : nullptr;
    if (interne) interne->setTab(a.interna);
    EXPECT_EQ(f.FileHelp().toStdString(), std::string("MODULO-I1.htm") + a.ancora);
}

INSTANTIATE_TEST_SUITE_P(
    Schede, AiutoI1,
    ::testing::Values(Aiuto{0, -1, "#TipoDomanda"}, Aiuto{1, 0, "#DatiAnagrafici"}, Aiuto{1, 1, "#ResidenzaAnagrafica"},
                      Aiuto{1, 2, "#LimitazioneCapacitaAgire"}, Aiuto{1, 3, "#Ditta"}, Aiuto{1, 4, "#DataInizioAttivita"},
                      Aiuto{2, -1, "#SedeImpresa"}, Aiuto{3, -1, "#DatiINPS"}, Aiuto{4, 0, "#AttivitaNonAgricole"},
                      Aiuto{4, 1, "#AttivitaAgricola"}, Aiuto{4, 2, "#AttivitaPrevalente"}, Aiuto{6, -1, "#AmmontareCapitale"},
                      Aiuto{7, 0, "#IscrizioniAlbiRuoli"}, Aiuto{7, 1, "#LicenzeAutorizzazioni"},
                      Aiuto{7, 2, "#DenunciaInizioAttivita"}, Aiuto{7, 3, "#CommercioDettaglio"},
                      Aiuto{8, -1, "#LavoroPrestatoTerziEFamiliari"}, Aiuto{9, -1, "#DatiArtigiani"},
                      Aiuto{10, -1, "#AbilitazioniProfessionali"}),
    [](const ::testing::TestParamInfo<Aiuto>& i) {
        return "Scheda" + std::to_string(i.param.scheda) + (i.param.interna >= 0 ? "_" + std::to_string(i.param.interna) : "");
    });

}  // namespace
