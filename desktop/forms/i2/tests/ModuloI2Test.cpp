// The I2 window's life cycle: what it shows when it opens, the agreement
// with its field table, the help pages by tab, read-only mode and the
// closing question.

#include "desktop/forms/i2/tests/BaseI2.h"

#include "tests/support/AccordoCampi.h"

namespace {


// Needs nothing beyond the base; the name of its own keeps these tests together under one suite.
class ModuloI2 : public provai2::BaseI2 {};

// Panel 20 counts the permanent workers.
TEST_F(ModuloI2, Panel20NamesThePermanentWorkers) {
    frm_37_ModuloI2& f = apri();
    QStringList didascalie;
    // The captions are gathered from the whole window, so the check does not depend on which tab
    // or frame holds the label.
    for (const ui::Label* l : f.findChildren<ui::Label*>()) didascalie << l->caption();
    EXPECT_TRUE(didascalie.contains(QStringLiteral("Lavoratori a tempo indeterminato")));
    EXPECT_FALSE(didascalie.contains(QStringLiteral("Lavoratori a tempo determinato")));
}

TEST_F(ModuloI2, OpensOnTheFirstTabWithTheStoredRowAndNothingChanged) {
    frm_37_ModuloI2& f = apri();
    EXPECT_EQ(f.caption().toStdString(), "(37) Registro delle Imprese - Modulo I2 - Pratica: PROVAI2");
    EXPECT_EQ(f.SSTab(0).tab(), 0);
    EXPECT_EQ(f.txt(65).text().toStdString(), "RM");
    EXPECT_EQ(f.txt(46).text().toStdString(), "123456");
    EXPECT_EQ(f.txt(51).text().toStdString(), "1") << "the grid rows' link";
    EXPECT_EQ(f.codiceFiscaleImpresa, provai2::kCodiceFiscale);
    EXPECT_EQ(f.denominazioneImpresa.toStdString(), "ROSSI MARIO");
    EXPECT_TRUE(f.TxtSedeINPS->isEnabled()) << "a filing of Rome chooses its INPS office";
    EXPECT_FALSE(f.cmd_Salva->isEnabled());
    EXPECT_FALSE(f.datiModificati);
    // Two of the links between controls and fields exist only when the address normaliser is
    // present, hence 176 or 174. A field added to or taken from the window changes both numbers.
    EXPECT_EQ(f.legamiModulo().size(), globali().normalizzatorePresente ? 176U : 174U);
    EXPECT_TRUE(boxes->shown().isEmpty());
}

// An empty first item lets a list be left without an answer. The citizenship and CmbPrv(0) have
// one, which moves Italy to item 1 for the citizenship; the state of birth and CmbPrv(3) start
// straight with a real choice.
TEST_F(ModuloI2, TheListsOfStatesAndProvincesStartAsTheFormWants) {
    frm_37_ModuloI2& f = apri();
    EXPECT_TRUE(f.cmbStato(1).list(0).isEmpty()) << "a citizenship may stay unanswered";
    EXPECT_EQ(f.cmbStato(1).list(1).right(3).toStdString(), "[I]");
    EXPECT_EQ(f.cmbStato(0).list(0).right(3).toStdString(), "[I]") << "no empty item for the state of birth";
    EXPECT_FALSE(f.CmbPrv(3).list(0).isEmpty());
    EXPECT_TRUE(f.CmbPrv(0).list(0).isEmpty());
}

// The captions of the activity's descriptions and of the network contract.
TEST_F(ModuloI2, TheDescriptionsAndTheContractAreCaptionedAsTheFormHasThem) {
    auto& f = apri();
    QStringList didascalie;
    for (const ui::Label* l : f.findChildren<ui::Label*>()) didascalie << l->caption();
    for (const char* d : {"descrizione integrale attività risultante primaria",
                          "descrizione integrale attività risultante secondaria", "Durata contratto", "Obiettivo contratto",
                          "Programma di rete", "Organo comune", "Fondo patrimoniale", "Asseverazione"})
        EXPECT_TRUE(didascalie.contains(QString::fromUtf8(d))) << d;
}

TEST_F(ModuloI2, AgreesWithItsFieldTable) {
    frm_37_ModuloI2& f = apri();
    EXPECT_TRUE(testsupport::accordoCampi(f, "I2"));
}

// interna is the inner tab and counts just for tabs 1 and 6, which have tabs of their own;
// elsewhere it is left at 0.
struct CasoAiuto {
    int scheda, interna;
    const char* pagina;
};

class AiutoI2 : public provai2::BaseI2, public ::testing::WithParamInterface<CasoAiuto> {};

TEST_P(AiutoI2, TheHelpPageFollowsTheTabInFront) {
    frm_37_ModuloI2& f = apri();
    const CasoAiuto& c = GetParam();
    f.SSTab(0).setTab(c.scheda);
    if (c.scheda == 1) f.SSTab(1).setTab(c.interna);
    // The inner tabs of tab 6 are in SSTab(2), those of tab 1 in SSTab(1), so the index to set
    // depends on the outer tab.
    if (c.scheda == 6) f.SSTab(2).setTab(c.interna);
    EXPECT_EQ(f.FileHelp().toStdString(), c.pagina);
}

INSTANTIATE_TEST_SUITE_P(Schede, AiutoI2,
                         ::testing::Values(CasoAiuto{0, 0, "MODULO-I2.htm#riq-65"},
                                           CasoAiuto{1, 3, "MODULO-I2.htm#Ditta"},
                                           CasoAiuto{1, 4, "MODULO-I2.htm#IndirizzoSede"},
                                           CasoAiuto{6, 3, "MODULO-I2.htm#CommercioDettaglio"},
                                           CasoAiuto{15, 0, "MODULO-I2.htm#DatiINPS"}));

TEST_F(ModuloI2, AReadOnlyFilingSaysSoOnceAndClosesWithoutAsking) {
    // The flag is raised before apri(), because the message and the hidden buttons come with the
    // opening, and the answer is queued for the same reason. It is lowered at the end since it
    // belongs to the global state and not to this window.
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    frm_37_ModuloI2& f = apri();
    EXPECT_EQ(boxes->shown().size(), 1U);
    EXPECT_TRUE(f.cmd_Salva->isHidden());
    EXPECT_TRUE(f.Cmd(0).isHidden());
    EXPECT_TRUE(f.cmdCancellaRiquadro(65).isHidden());
    // The edit is made on purpose: without a change the window would close silently even in a
    // filing that can be modified.
    digita(f.txt(46), QStringLiteral("999"));
    f.unload();
    EXPECT_EQ(boxes->shown().size(), 1U) << "no closing question";
    EXPECT_EQ(i2("numeroREA").toStdString(), "123456");
    globali().praticaNonModificabile = false;
}

TEST_F(ModuloI2, ClosingWithChangesAsksAndYesSavesThem) {
    frm_37_ModuloI2& f = apri();
    digita(f.txt(46), QStringLiteral("654321"));
    EXPECT_TRUE(f.cmd_Salva->isEnabled());
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi salvare i dati modificati?"));
    f.unload();
    EXPECT_EQ(i2("numeroREA").toStdString(), "654321");
    // A window that has really closed leaves no current module; the refused closing further down
    // checks the opposite.
    EXPECT_EQ(globali().idModuloCorrente, 0);
}

// Yes checks the four municipalities before anything is saved: a transfer
// municipality that is not known is told by its own box alone, naming the
// tab, and the window stays open unsaved.
TEST_F(ModuloI2, YesOnClosingTellsAnUnknownMunicipalityAloneAndKeepsTheWindow) {
    frm_37_ModuloI2& f = apri();
    digita(f.txt(46), QStringLiteral("654321"));
    // The province is known and the municipality is not, so the check has one thing to object to.
    f.txtPrv(4).setText(QStringLiteral("RM"));
    f.txtComune(3).setText(QStringLiteral("NESSUNLUOGO"));
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi salvare i dati modificati?"));
    // The answers are used in the order given: first the closing question, then the municipality's
    // box, which must contain the name typed.
    boxes->answer(ui::vbOK, QStringLiteral("NESSUNLUOGO"));
    EXPECT_FALSE(f.unload());
    ASSERT_EQ(boxes->shown().size(), 2U);
    EXPECT_EQ(ultimoTitolo().toStdString(), "Verifica comune");
    EXPECT_TRUE(ultimoTesto().contains(QStringLiteral("Cancellaz.-Sog. subentrante (15-17)")));
    // The number edited above is still the stored one, so the refusal came before any saving, and
    // the module is still the current one because the window stayed open.
    EXPECT_EQ(i2("numeroREA").toStdString(), "123456");
    EXPECT_NE(globali().idModuloCorrente, 0);
}

}  // namespace
