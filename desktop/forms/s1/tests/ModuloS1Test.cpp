// The S1 window's frame: load, tabs and panels, read-only filings, Annulla,
// the clearing of a panel, closing, help anchors.

#include "desktop/forms/s1/tests/BaseS1.h"

#include "core/common/commonCombo.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/RicercheCodici.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"

#include <QApplication>
#include <QTest>

namespace {

// Prepares the stored rows and the global settings, opens the form with apri() and checks how the
// window as a whole answers. The order matters, because the load takes in the database, the
// read-only flag and the panel to open. Some tests also look at the main window, whose menu
// entries change while the form is open, and others close the form and read back what was stored.
// Dialogs and other windows are answered by handlers set up before the call that opens them.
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
    // Filling the boxes during the load must not count as a change, or every form would open as
    // modified.
    EXPECT_FALSE(f.cmd_Salva->enabled());
    EXPECT_FALSE(f.nuovaImpresa);
}

TEST_F(ModuloS1, AFilingThatMayNotChangeOpensReadOnlyAndClosesWithoutAsking) {
    globali().praticaNonModificabile = true;
    // An empty name could make the load look for the company. The single message box counted below
    // shows that a read-only filing does not do so.
    esegui(QStringLiteral("UPDATE MODULO_S1 SET denominazione1 = NULL"));
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    frm_11_ModuloS1& f = apri();
    EXPECT_EQ(boxes->shown().size(), 1) << "no registry look-up for an empty name";
    EXPECT_FALSE(f.cmd_Salva->visible());
    EXPECT_FALSE(f.cmd_Annulla->visible());
    EXPECT_FALSE(f.cmdModificaimpresa->visible());
    for (int i : {2, 11, 18, 19, 16, 17, 13, 12, 14, 15, 21, 20, 24, 25, 28, 29, 34, 35, 36, 37})
        EXPECT_FALSE(f.Cmd(i).visible()) << "Cmd(" << i << ")";
    for (ui::CommandButton* b : f.cmdCancellaRiquadro.items()) EXPECT_FALSE(b->visible());
    EXPECT_FALSE(principale->control(QStringLiteral("mnuValidazionePratica"), -1)->visible());
    // In a filing that may change, this edit would bring up the question tested in
    // ClosingWithChangesAsksAndKeepsTheWindowOnCancel. Here unload() must succeed without it.
    f.txt(5).setText(QStringLiteral("XY"));
    EXPECT_TRUE(f.unload()) << "closed without a question";
}

TEST_F(ModuloS1, AnnullaBringsBackTheStoredRowAndGridRows) {
    frm_11_ModuloS1& f = apri();
    EXPECT_TRUE(principale->control(QStringLiteral("mnuValidazionePratica"), -1)->visible());
    EXPECT_FALSE(principale->control(QStringLiteral("mnuColonne"), -1)->visible());
    // Two kinds of change are pending, an edited box and a queued deletion, and one click on
    // Annulla must take back both.
    f.txt(42).setText(QStringLiteral("FRASCATI"));
    f.Grid(0).setRow(1);
    f.SelezionaRiga(0);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.CancellaRiga(0);
    QTest::mouseClick(f.cmd_Annulla, Qt::LeftButton);
    EXPECT_EQ(f.txt(42).text().toStdString(), "ROMA");
    EXPECT_NE(f.Grid(0).textMatrix(1, 0).toStdString(), "X");
    // The queue must be emptied as well as the mark. A leftover entry would delete the row at the
    // next save although the grid shows it as kept.
    EXPECT_TRUE(f.cancellazioniInSospeso.isEmpty());
    EXPECT_FALSE(f.cmd_Salva->enabled());
    EXPECT_EQ(conta(QStringLiteral("G_ATTI")), 1);
}

TEST_F(ModuloS1, ClosingWithChangesAsksAndKeepsTheWindowOnCancel) {
    frm_11_ModuloS1& f = apri();
    f.txt(5).setText(QStringLiteral("RS"));
    // Cancel makes unload() return false and leaves the form open with its edit, which is why the
    // same form can be closed again below with Yes.
    boxes->answer(ui::vbCancel, QStringLiteral("Vuoi salvare i dati modificati?"));
    EXPECT_FALSE(f.unload());
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi salvare i dati modificati?"));
    EXPECT_TRUE(f.unload());
    EXPECT_EQ(testo(QStringLiteral("SELECT sigla_denominazione FROM MODULO_S1")).toStdString(), "RS");
    // Closing also resets the shared state: no module is current any more, and the main window
    // gets back the menu entry hidden while the form was open.
    EXPECT_EQ(globali().idModuloCorrente, 0);
    EXPECT_TRUE(principale->control(QStringLiteral("mnuColonne"), -1)->visible());
    EXPECT_EQ(valore(QStringLiteral("SELECT Esaminato FROM RIQUADRI_X_MODULO WHERE IDRiquadro = 3")).toBool(), true)
        << "the panel states are stored";
}

TEST_F(ModuloS1, ClearingAPanelAsksAndMarksTheWindowModifiedEitherWay) {
    frm_11_ModuloS1& f = apri();
    f.txt(1).setText(QStringLiteral("03456789019"));
    QTest::mouseClick(f.cmd_Annulla, Qt::LeftButton);
    f.txt(1).setText(QStringLiteral("03456789019"));
    // Saved before the question is asked, so the modified state found after No comes from
    // cmdCancellaRiquadro_Click and not from the typing.
    f.SalvaModulo();
    boxes->answer(ui::vbNo, QStringLiteral("Vuoi cancellare tutti i dati del riquadro?"));
    f.cmdCancellaRiquadro_Click(2);
    EXPECT_EQ(f.txt(1).text().toStdString(), "03456789019");
    EXPECT_TRUE(f.cmd_Salva->enabled()) << "answered No, still modified";
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi cancellare tutti i dati del riquadro?"));
    f.cmdCancellaRiquadro_Click(2);
    EXPECT_EQ(f.txt(1).text(), QString());
}

TEST_F(ModuloS1, TheHelpPageFollowsTheTabInFront) {
    frm_11_ModuloS1& f = apri();
    EXPECT_EQ(f.FileHelp().toStdString(), "MODULO-S1.htm#EstremiAtto");
    f.SSTab1->setTab(2);
    EXPECT_EQ(f.FileHelp().toStdString(), "MODULO-S1.htm#SedeLegale");
    f.SSTab1->setTab(5);
    EXPECT_EQ(f.FileHelp().toStdString(), "MODULO-S1.htm#OrganiSociali");
    // SSTab2 lies inside tab 5 of SSTab1, so there the anchor depends on both tab controls.
    f.SSTab2->setTab(1);
    EXPECT_EQ(f.FileHelp().toStdString(), "MODULO-S1.htm#PoteriOrgani");
    // A tab without an anchor of its own gives the bare page name, with no # at the end.
    f.SSTab1->setTab(14);
    EXPECT_EQ(f.FileHelp().toStdString(), "MODULO-S1.htm");
}

TEST_F(ModuloS1, OpeningFromAPanelBringsItsTabsToTheFront) {
    // Panel 15 lies on the inner tab, so both controls have to move: SSTab1 to 5 and SSTab2 to 1.
    // The value is read at load and must be set before apri().
    globali().riquadroDaAprire = 15;
    frm_11_ModuloS1& f = apri();
    EXPECT_EQ(f.SSTab1->tab(), 5);
    EXPECT_EQ(f.SSTab2->tab(), 1);
}

TEST_F(ModuloS1, TheINPSOfficeFollowsTheStoredProvince) {
    // Lower case on purpose: the stored rm must count as RM when the form decides whether the
    // office can be entered.
    esegui(QStringLiteral("UPDATE MODULO_S1 SET codiceProvincia = 'rm'"));
    frm_11_ModuloS1& f = apri();
    EXPECT_TRUE(f.TxtSedeINPS->enabled());
    // Closed before the next update, so the second apri() loads the new province and the first
    // form is no longer open on the same row.
    f.unload();
    esegui(QStringLiteral("UPDATE MODULO_S1 SET codiceProvincia = 'MI', comune = 'MILANO'"));
    frm_11_ModuloS1& g = apri();
    EXPECT_FALSE(g.TxtSedeINPS->enabled());
    EXPECT_FALSE(g.CmbSedeINPS->enabled());
    EXPECT_FALSE(g.cmdNormalizza(0).visible()) << "no address library";
}

TEST_F(ModuloS1, ANoteIsAppendedToTheCorporatePurpose) {
    esegui(QStringLiteral("INSERT INTO ARCHIVIO_NOTE (ID, DescNota, descrizione) VALUES (4, 'OGGETTO', 'VENDITA DI LIBRI')"));
    // Stands in for the window of the notes archive: the form calls this entry point and takes the
    // chosen note from id, which is passed by reference.
    puntiDiIngressoModuli().apriArchivioNote = [](long& id, const QString& origine) {
        EXPECT_EQ(origine.toStdString(), "S1");
        id = 4;
    };
    frm_11_ModuloS1& f = apri();
    f.lblNote_Click(3);
    // The leading space is the separator put before the note. The box was empty, so nothing stands
    // in front of it.
    EXPECT_EQ(f.txt(30).text().toStdString(), " VENDITA DI LIBRI");
    EXPECT_TRUE(f.cmd_Salva->enabled());
}

// A register chosen in an earlier search is not written back by a search
// left without a choice.
TEST_F(ModuloS1, TheEUIDSearchWritesOnlyTheRegisterChosenNow) {
    frm_11_ModuloS1& f = apri();
    f.TxtStatoEUID->setText(QStringLiteral("IT"));
    // Registered before the click, because the search runs as a modal dialog and the call does not
    // return until that dialog is closed.
    dialogs->driveModal(QStringLiteral("frm_420_RicercaEUID"), [](ui::Form& d) {
        auto& r = static_cast<frm_420_RicercaEUID&>(d);
        for (int i = 0; i < r.lstSelezione->listCount(); ++i)
            if (r.lstSelezione->list(i).startsWith(QLatin1String("ITRM001"))) r.lstSelezione->setListIndex(i);
        r.cmdSeleziona->click();
    });
    f.cmdCercaAttEUID_Click();
    EXPECT_EQ(f.TxtCodRegistroEUID->text().toStdString(), "ITRM001");
    EXPECT_EQ(commonCombo::GetCodiceCombo(*f.CmbCodRegistroEUID).toStdString(), "ITRM001");
    // A code different from the one found before, so that writing back the earlier ITRM001 would
    // show.
    f.TxtCodRegistroEUID->setText(QStringLiteral("ITMI002"));
    dialogs->driveModal(QStringLiteral("frm_420_RicercaEUID"),
                        [](ui::Form& d) { static_cast<frm_420_RicercaEUID&>(d).cmdAnnulla->click(); });
    f.cmdCercaAttEUID_Click();
    EXPECT_EQ(f.TxtCodRegistroEUID->text().toStdString(), "ITMI002");
}

// Pictures of two tabs for the eye: set ZELVO_SCHERMATE to a folder.
TEST_F(ModuloS1, Schermate) {
    // Skipped unless the variable is set, so a normal run writes no image files.
    const QString cartella = qEnvironmentVariable("ZELVO_SCHERMATE");
    if (cartella.isEmpty()) GTEST_SKIP() << "ZELVO_SCHERMATE not set";
    // Twips are 1/1440 of an inch. At 96 dpi a pixel is 15 of them, so the window is 1300 by 820
    // pixels.
    principale->moveTwips(0, 0, 19500, 12300);
    frm_11_ModuloS1& f = apri();
    f.SSTab1->setTab(2);
    f.txt(42).setText(QStringLiteral("ROMA"));
    f.txt(7).setText(QStringLiteral("00184"));
    f.txt(8).setText(QStringLiteral("VIA NAZIONALE"));
    f.txt(9).setText(QStringLiteral("10"));
    f.txt(11).setText(QStringLiteral("06"));
    f.txt(12).setText(QStringLiteral("4881234"));
    f.txt(13).setText(QStringLiteral("www.rossi.it"));
    f.TxtSedeINPS->setText(QStringLiteral("7001"));
    f.TxtStatoEUID->setText(QStringLiteral("IT"));
    f.TxtCodRegistroEUID->setText(QStringLiteral("ITRM001"));
    f.txt(49).setText(QStringLiteral("RM-1234567"));
    // Lets pending layout and paint events run first, otherwise the picture could show the window
    // before the last changes.
    QCoreApplication::processEvents();
    principale->grab().save(cartella + QStringLiteral("/s1-sede.png"));
    f.SSTab1->setTab(0);
    f.Grid(0).setRow(1);
    f.SelezionaRiga(0);
    QCoreApplication::processEvents();
    principale->grab().save(cartella + QStringLiteral("/s1-atti.png"));
    for (int t : {1, 3, 5}) {
        f.SSTab1->setTab(t);
        QCoreApplication::processEvents();
        principale->grab().save(cartella + QStringLiteral("/s1-scheda") + QString::number(t) + QStringLiteral(".png"));
    }
}

}  // namespace

namespace {

// Panels 6 and 7 as the workbench left them: an unticked panel's boxes, and
// the captions beside them, are disabled; a ticked one's take typing.
class PannelliDurataEScadenza : public provas1::BaseS1, public ::testing::WithParamInterface<bool> {};

TEST_P(PannelliDurataEScadenza, TheirFieldsFollowTheTick) {
    const bool spuntati = GetParam();
    // Both panels get the tick under test before the form opens, since their boxes are enabled or
    // disabled from the stored state.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = ? WHERE IDPratica = 1 AND IDModulo = 1 AND "
                          "IDRiquadro IN (6, 7)"),
           {vb::Variant(spuntati)});
    frm_11_ModuloS1& f = apri();
    f.SSTab1->setTab(1);
    // The label is searched by its caption, so the test does not depend on its index. The null
    // check after the loop ends the test if no label has that text.
    ui::Label* scadenza = nullptr;
    for (ui::Label* l : f.lbl.items())
        if (l->caption() == QLatin1String("Scadenza primo esercizio")) scadenza = l;
    ASSERT_NE(scadenza, nullptr);
    EXPECT_EQ(f.Dtp(1).enabled(), spuntati);
    EXPECT_EQ(scadenza->isEnabled(), spuntati) << "the caption greys with its box";
    EXPECT_EQ(f.txt(43).enabled(), spuntati);
    EXPECT_EQ(f.Opt(8).enabled(), spuntati);
    // Sent as key events because a disabled editor ignores them, whereas setText would fill the
    // box in either case.
    uitest::type(f.Dtp(1).editor(), QStringLiteral("31122024"));
    EXPECT_EQ(f.Dtp(1).text().isEmpty(), !spuntati) << "typing reaches only a ticked panel";
}

// "anni", laid out after the years box, greys with it: in an unticked panel,
// and in a ticked one whenever the box alone is disabled.
TEST_P(PannelliDurataEScadenza, TheYearsUnitGreysWithItsBox) {
    const bool spuntati = GetParam();
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = ? WHERE IDPratica = 1 AND IDModulo = 1 AND "
                          "IDRiquadro IN (6, 7)"),
           {vb::Variant(spuntati)});
    frm_11_ModuloS1& f = apri();
    // The options are clicked further down, so the form is shown and active first.
    uitest::showActive(&f);
    f.SSTab1->setTab(1);
    ui::Label* anni = nullptr;
    for (ui::Label* l : f.lbl.items())
        if (l->caption() == QLatin1String("anni")) anni = l;
    ASSERT_NE(anni, nullptr);
    EXPECT_EQ(f.txt(3).enabled(), spuntati);
    EXPECT_EQ(anni->isEnabled(), spuntati);
    // The rest needs options that can be clicked, which an unticked panel does not have.
    if (!spuntati) return;
    // Inside a ticked panel the options alone decide: after Opt(8) and then Opt(2) the years box
    // is disabled, and Opt(9), the option that goes with the years, enables it again. The caption
    // must follow both times.
    uitest::clickBox(f.Opt(8).widget());
    uitest::clickBox(f.Opt(2).widget());
    ASSERT_FALSE(f.txt(3).enabled());
    EXPECT_FALSE(anni->isEnabled()) << "the box alone disabled";
    uitest::clickBox(f.Opt(9).widget());
    ASSERT_TRUE(f.txt(3).enabled());
    EXPECT_TRUE(anni->isEnabled());
}

// The function gives the two cases readable names in place of 0 and 1. googletest accepts only
// letters, digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Spunta, PannelliDurataEScadenza, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Spuntati" : "NonSpuntati"); });

}  // namespace

namespace {

// Alt+C presses "&Chiudi" although the main window's menu bar has "&Colonne".
TEST_F(ModuloS1, AltCPressesChiudiInsideTheMainWindow) {
    // Adds a menu with the same mnemonic as the form's button, so Alt+C has two possible targets
    // and the one inside the form must win.
    principale->addMenu(QStringLiteral("mnuColonne"), QStringLiteral("&Colonne"));
    frm_11_ModuloS1& f = apri();
    QTest::qWaitForWindowExposed(principale.get());
    QWidget* fuoco = QApplication::focusWidget();
    // The key goes to the widget that has the focus, so the test means something only if that
    // widget is inside the form.
    ASSERT_TRUE(fuoco && f.isAncestorOf(fuoco));
    QTest::keyClick(fuoco, Qt::Key_C, Qt::AltModifier);
    // Nothing was edited, so the form closes without a question and no answer has to be queued.
    EXPECT_FALSE(f.loaded());
}

}  // namespace
