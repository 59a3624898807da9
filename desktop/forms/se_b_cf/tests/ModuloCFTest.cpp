// The CF window driven as a user drives it: its fields saved and shown again,
// the company taken from the registry and made the filing's in the save's
// transaction, the chamber refusal, the state check, the options of panel 7,
// the code boxes, read-only opening and the agreement with its field table.

#include "desktop/forms/se_b_cf/tests/BaseModuli.h"
#include "desktop/forms/se_b_cf/tests/VociModuli.h"

#include "tests/support/AccordoCampi.h"

#include <QTest>

namespace {

using provasebcf::BaseCF;
using provasebcf::kVociCF;
using provasebcf::Voce;

// The table kVociCF drives the typing, the check of the stored row and the check of the reopened
// window, so an entry added to it passes through all three steps.
TEST_F(BaseCF, EachFieldIsSavedInItsColumnAndShownAgain) {
    frm_40_ModuloCF& f = apri();
    compila(kVociCF);
    ASSERT_TRUE(f.cmd_Salva->enabled());
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_FALSE(f.datiModificati) << "saved";
    verificaSalvati(kVociCF);
    // A choice that is off at the save is stored as the word Falso; the column is not left empty.
    EXPECT_EQ(colonna(QStringLiteral("decretoChiusuraFallimento")).toStdString(), "Falso");

    // The first window is unloaded before the second opens, so what g shows has to come from the
    // stored row and not from controls that still hold the typed values.
    f.unload();
    frm_40_ModuloCF& g = apri();
    verificaMostrati(kVociCF);
    // A control on a tab at the back does not count as visible, so tab 2 must be in front before
    // txt(11) is asked.
    g.SSTab1->setTab(2);
    EXPECT_TRUE(g.txt(11).isVisibleTo(&g)) << "the stored choice shows its description";
}

TEST_F(BaseCF, TheAgreementWithItsFieldTableAndTheHelpOfEachTab) {
    frm_40_ModuloCF& f = apri();
    EXPECT_TRUE(testsupport::accordoCampi(f, "CF"));
    const char* const ancore[] = {"#DatiAnagrafici", "#SedeLegaleAttivita", "#FallimentoConcordato",
                                  "#ConcordatoPreventivo", "#AmministrazioneStraordinariae"};
    // The anchors stand in tab order, since the index picks both the tab and the expected text:
    // with tab 2 in front FileHelp gives MODULO-CF.htm#FallimentoConcordato. A tab moved in the
    // window needs its anchor moved here.
    for (int t = 0; t < 5; ++t) {
        f.SSTab1->setTab(t);
        EXPECT_EQ(f.FileHelp().toStdString(), std::string("MODULO-CF.htm") + ancore[t]);
    }
}

TEST_F(BaseCF, TheCompanyComesFromTheRegistryAndBecomesTheFilingsAtTheSave) {
    // The filing starts with a company, a chamber and a legal form that differ from those of the
    // company chosen below. Otherwise the checks after the save could not tell a value written by
    // it from one already there.
    esegui(QStringLiteral("UPDATE PRATICHE SET ImpresaSoggetto = 'ALTRA', CCIAA = 'MI', FormaGiuridica = 'SR'"));
    frm_40_ModuloCF& f = apri();
    EXPECT_FALSE(f.txt(7).enabled()) << "the company is not typed";
    EXPECT_FALSE(f.TxtPrv(0).enabled());
    // sceltaImpresa answers the choice of the company with the registry key 1, so the click that
    // follows fills the fields without a list to pick from.
    f.sceltaImpresa = [] { return 1L; };
    f.CmdaggDitta(0).click();
    EXPECT_EQ(f.txt(7).text().toStdString(), "ROSSI COOP");
    EXPECT_EQ(f.TxtPrv(1).text().toStdString(), "RM");
    EXPECT_EQ(f.txt(21).text().toStdString(), "ROMA");
    EXPECT_EQ(f.Chc(0).value(), ui::vbUnchecked) << "a REA number clears the tick";
    EXPECT_TRUE(f.TxtPrv(0).enabled()) << "Italy opens the province";
    EXPECT_TRUE(f.cmd_Cerca(0).enabled());
    EXPECT_EQ(testo(QStringLiteral("SELECT ImpresaSoggetto FROM PRATICHE")).toStdString(), "ALTRA") << "not before the save";

    // One save writes two places: the company, chamber, legal form and REA number go into
    // PRATICHE, and the name and address into the form's own row.
    f.cmd_Salva->click();
    EXPECT_FALSE(f.datiModificati);
    EXPECT_EQ(testo(QStringLiteral("SELECT ImpresaSoggetto FROM PRATICHE")).toStdString(), "ROSSI COOP");
    EXPECT_EQ(testo(QStringLiteral("SELECT CCIAA FROM PRATICHE")).toStdString(), "RM");
    EXPECT_EQ(testo(QStringLiteral("SELECT FormaGiuridica FROM PRATICHE")).toStdString(), "SC");
    EXPECT_EQ(testo(QStringLiteral("SELECT nrREA FROM PRATICHE")).toStdString(), "123456");
    EXPECT_EQ(colonna(QStringLiteral("denominazione")).toStdString(), "ROSSI COOP");
    EXPECT_EQ(colonna(QStringLiteral("codiceStato")).toStdString(), "I");
    EXPECT_EQ(colonna(QStringLiteral("nrcivico")).toStdString(), "1");

    f.unload();
    // The stored state is still I, yet the province stays closed: it was the choice from the
    // registry that opened it, and reading the row back does not repeat that step.
    frm_40_ModuloCF& g = apri();
    EXPECT_FALSE(g.TxtPrv(0).enabled()) << "closed again when the saved row is opened";
}

TEST_F(BaseCF, ACompanyWithoutChamberStopsTheSaveAndIsForgotten) {
    frm_40_ModuloCF& f = apri();
    // Company 1 is chosen first because its REA number clears the tick. Only then does the tick
    // found after choosing company 2 show that the second choice set it.
    f.sceltaImpresa = [] { return 1L; };
    f.CmdaggDitta(0).click();
    f.sceltaImpresa = [] { return 2L; };
    f.CmdaggDitta(0).click();
    EXPECT_EQ(f.Chc(0).value(), ui::vbChecked) << "an emptied REA number ticks it";
    boxes->answer(ui::vbOK, QStringLiteral("L'Impresa a cui ha intestao il Modulo CF non ha il codice CCIAA!"));
    f.cmd_Salva->click();
    // The refusal comes before anything is written: the window still counts as changed, and both
    // the form row and the filing keep their earlier values.
    EXPECT_TRUE(f.datiModificati);
    EXPECT_EQ(colonna(QStringLiteral("denominazione")).toStdString(), "") << "the form row is not written";
    EXPECT_EQ(testo(QStringLiteral("SELECT ImpresaSoggetto FROM PRATICHE")).toStdString(), "ROSSI COOP");

    // A second save writes the form row and leaves the filing alone.
    f.cmd_Salva->click();
    EXPECT_FALSE(f.datiModificati);
    EXPECT_EQ(colonna(QStringLiteral("denominazione")).toStdString(), "VERDI SRL");
    EXPECT_EQ(colonna(QStringLiteral("codiceFiscale")).toStdString(), "");
    EXPECT_EQ(testo(QStringLiteral("SELECT ImpresaSoggetto FROM PRATICHE")).toStdString(), "ROSSI COOP");
}

// A window whose form row is refused, as the binding class refuses a row.
class CFRifiutato : public frm_40_ModuloCF {
protected:
    // False is returned without touching the database, so the inherited save runs as usual up to
    // this step and then has to deal with the failure.
    bool ScriviRigaModulo() override { return false; }
};

TEST_F(BaseCF, ARefusedFormRowLeavesTheFilingsCompanyAsItWas) {
    auto& f = BaseModuli::apri<CFRifiutato>();
    f.sceltaImpresa = [] { return 1L; };
    // The filing is altered after the window has opened and before the save, to values company 1
    // does not have. If the failed save left its company behind, ROSSI COOP and RM would show up
    // in the checks below.
    esegui(QStringLiteral("UPDATE PRATICHE SET ImpresaSoggetto = 'ALTRA', CCIAA = 'MI'"));
    f.CmdaggDitta(0).click();
    boxes->answer(ui::vbOK, QStringLiteral("Si e' verificato un problema nel salvataggio dei dati."));
    f.cmd_Salva->click();
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_TRUE(f.datiModificati) << "the window keeps its values";
    EXPECT_EQ(testo(QStringLiteral("SELECT ImpresaSoggetto FROM PRATICHE")).toStdString(), "ALTRA");
    EXPECT_EQ(testo(QStringLiteral("SELECT CCIAA FROM PRATICHE")).toStdString(), "MI");
}

TEST_F(BaseCF, AStateCodeWithoutItsItemStopsTheSaveOnItsTab) {
    frm_40_ModuloCF& f = apri();
    f.TxtStato(0).setText(QStringLiteral("ZZ"));  // as a registry company with an unknown state fills it
    // Another tab is put in front first, so that finding tab 1 there after the save proves that
    // the refusal moved to the state code.
    f.SSTab1->setTab(4);
    boxes->answer(ui::vbOK, QStringLiteral("Codice Stato Cittadinanza inserito non Corretto!"));
    f.cmd_Salva->click();
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Riq. INDIRIZZO SEDE LEGALE");
    EXPECT_EQ(f.SSTab1->tab(), 1);
    EXPECT_EQ(colonna(QStringLiteral("codiceStato")).toStdString(), "");
}

TEST_F(BaseCF, TheGroundsGoWithTheClosingDecreeAndTheDescriptionWithAnotherMeasure) {
    frm_40_ModuloCF& f = apri();
    f.SSTab1->setTab(2);
    EXPECT_FALSE(f.Fra(4).isVisibleTo(&f));
    // Opt(7) and Opt(8) belong to one group, and Opt(10) and Opt(11) to the group of the grounds
    // inside Fra(4). The frame follows Opt(8), and choosing Opt(7) in its place hides the frame
    // and clears the ground.
    uitest::clickBox(&f.Opt(8));
    ASSERT_TRUE(f.Fra(4).isVisibleTo(&f));
    uitest::clickBox(&f.Opt(10));
    EXPECT_TRUE(f.Opt(8).value()) << "a ground is a group of its own";
    uitest::clickBox(&f.Opt(11));
    EXPECT_TRUE(f.Fra(4).isVisibleTo(&f)) << "another ground keeps the frame";
    uitest::clickBox(&f.Opt(7));
    EXPECT_FALSE(f.Fra(4).isVisibleTo(&f));
    EXPECT_FALSE(f.Opt(11).value()) << "the ground is cleared";

    uitest::clickBox(&f.Opt(21));
    ASSERT_TRUE(f.txt(11).isVisibleTo(&f));
    scrivi("txt(11)", QStringLiteral("sequestro"));
    // Opt(0) shares its group with Opt(21), so it takes the choice away. The description must be
    // emptied as well as hidden, or the typed text would remain behind a measure that has none.
    uitest::clickBox(&f.Opt(0));
    EXPECT_FALSE(f.txt(11).isVisibleTo(&f));
    EXPECT_TRUE(f.txt(11).text().isEmpty());
}

TEST_F(BaseCF, DeleteOnTheClosingDecreeHidesTheGroundsButKeepsTheChosenOne) {
    frm_40_ModuloCF& f = apri();
    f.SSTab1->setTab(2);
    uitest::clickBox(&f.Opt(8));
    uitest::clickBox(&f.Opt(12));
    uitest::focus(&f.Opt(8));
    // Delete switches the option off without choosing another in its group. Unlike a click on
    // Opt(7), this path hides the frame but leaves Opt(12) on, so the save stores Falso for the
    // decree beside Vero for its ground.
    QTest::keyClick(&f.Opt(8), Qt::Key_Delete);
    EXPECT_FALSE(f.Opt(8).value());
    EXPECT_FALSE(f.Fra(4).isVisibleTo(&f));
    f.cmd_Salva->click();
    EXPECT_EQ(colonna(QStringLiteral("decretoChiusuraFallimento")).toStdString(), "Falso");
    EXPECT_EQ(colonna(QStringLiteral("impossibileSoddisfareCreditori")).toStdString(), "Vero");
}

TEST_F(BaseCF, AOneLetterProcedureTypeIsRefusedOnLeaving) {
    frm_40_ModuloCF& f = apri();
    // The answer is queued before the typing because the box opens while scrivi is still running.
    // One letter gives the message about the procedure type; the unknown pair QQ gives the general
    // one. Both empty the field.
    boxes->answer(ui::vbOK, QStringLiteral("Codice Tipo Procedura inserito non Corretto!"));
    scrivi("TxtTipoProc", QStringLiteral("L"));
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Riq. A / FALLIMENTO - CONCORDATO");
    EXPECT_TRUE(f.TxtTipoProc->text().isEmpty());
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    scrivi("TxtTipoProc", QStringLiteral("QQ"));
    EXPECT_TRUE(f.TxtTipoProc->text().isEmpty());
}

TEST_F(BaseCF, TheMunicipalitySearchIsForItalyOnly) {
    frm_40_ModuloCF& f = apri();
    f.TxtStato(0).setText(QStringLiteral("F"));
    boxes->answer(ui::vbOK, QStringLiteral("Funzione non applicabile per stati di esteri"));
    // The handler is called directly, so its own check of the state is reached whether or not the
    // button is enabled.
    f.cmd_Cerca_Click(0);
    EXPECT_EQ(boxes->pending(), 0);
}

TEST_F(BaseCF, AReadOnlyFilingHidesTheButtonsAndClosesWithoutAsking) {
    // The flag has to be set before the window opens, because the message and the hiding of the
    // buttons belong to the opening.
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    frm_40_ModuloCF& f = apri();
    EXPECT_FALSE(f.cmd_Salva->visible());
    for (ui::CommandButton* b : f.cmdCancellaRiquadro.items()) EXPECT_FALSE(b->visible());
    f.SSTab1->setTab(2);
    // In a filing that can be changed this click would count as a change. Here the closing must
    // still ask nothing, which the single box shown, the one from the opening, confirms.
    uitest::clickBox(&f.Opt(0));
    f.cmd_Chiudi->click();
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(boxes->shown().size(), 1);
}

TEST_F(BaseCF, ClosingWithChangesAsksAndCancelKeepsTheWindow) {
    frm_40_ModuloCF& f = apri();
    f.SSTab1->setTab(3);
    uitest::clickBox(&f.Opt(22));
    boxes->answer(ui::vbCancel, QStringLiteral("Modifiche in corso!\rSalvarle?"));
    f.cmd_Chiudi->click();
    EXPECT_TRUE(f.loaded());
    // Cancel left the option as clicked and the window changed, so the same question comes again;
    // Yes saves the row and then closes.
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!\rSalvarle?"));
    f.cmd_Chiudi->click();
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(colonna(QStringLiteral("decretoAmmissioneProcedura")).toStdString(), "Vero");
}

}  // namespace
