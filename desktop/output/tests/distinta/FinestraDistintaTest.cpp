// The cover-sheet window driven as a user drives it: what it shows when it
// opens, the rules that follow a choice, the keys, the date, the signatory
// editor, the window's buttons, the copy into the record and the checks of
// "C&ontinua" that keep it open.
#include "core/common/commonCombo.h"
#include "core/common/commonFile.h"
#include "desktop/output/frm_8_Distinta.h"
#include "desktop/output/tests/distinta/BaseDistinta.h"
#include "platform/win/File.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using provadistinta::BaseDistinta;
using provadistinta::RigaPratica;

// The background by which the tests recognise a position taken from a registration, as against one
// taken from the header.
constexpr long kGrigio = ui::rgb(224, 224, 224);

class FinestraDistinta : public BaseDistinta {
protected:
    // Opens the window on filing 1 as the workbench does (output folder
    // prepared first) and runs azione in it; the window is closed afterwards
    // unless azione closed it.
    void apri(const std::function<void(frm_8_Distinta&)>& azione) {
        // A failure here returns from apri alone; the calling test goes on to its next statement,
        // already marked as failed.
        ASSERT_TRUE(commonFile::PreparaCartellaDati(globali().codicePraticaCorrente));
        auto p = std::make_shared<newZelvoDll3::Pratica>();
        p->Init(globali().dbZelvo, vb::Variant(1L));
        // The action has to be registered before OpenForm, because that call is modal and does not
        // return until the window is closed. The cast to a reference throws if another kind of
        // form comes up.
        dialogs->driveModal(QStringLiteral("frm_8_Distinta"), [&](ui::Form& f) {
            auto& w = dynamic_cast<frm_8_Distinta&>(f);
            uitest::showActive(&w);
            azione(w);
            // unload closes the window without the question that close() puts, so a test that does
            // not care about leaving need not queue an answer.
            if (w.loaded()) w.unload();
        });
        finestra.OpenForm(p, padre);
    }

    // A filing with base form S1 (signed digitally unless asked), its summary
    // of documents and an S5 form.
    void praticaS1(bool firmaDigitale = true) {
        // Form S5 is of kind 1, the start kind. Keys 10, 11 and 12 are fixed, and positions 1 to 3
        // are used up, so a test that adds a form continues at position 4.
        RigaPratica r;
        r.firmaDigitale = vb::Variant(firmaDigitale);
        pratica(r);
        modulo(1, 1, QStringLiteral("2"), 10, true);
        modulo(1, 2, QStringLiteral("C"), 11, false, 1);
        riepilogo(1, 3, 12);
    }

    // Items end with their code in square brackets, so "RM" matches an item ending in "[RM]"
    // whatever its description. Setting the index sets off the same rules as a user's choice. An
    // unknown code marks the test as failed without stopping it.
    static void scegli(ui::ComboBox& combo, const QString& codice) {
        for (int i = 0; i < combo.listCount(); ++i)
            if (combo.list(i).endsWith(QLatin1Char('[') + codice + QLatin1Char(']'))) {
                combo.setListIndex(i);
                return;
            }
        ADD_FAILURE() << "no item " << codice.toStdString();
    }

    // One window object serves each apri of a test, so reopening also checks that nothing of the
    // previous showing is left over.
    frm_8_Distinta finestra;
    ui::Form padre{QStringLiteral("frm_4_GruppoModelliPratiche")};
};

// ---- opening and display ------------------------------------------------------

TEST_F(FinestraDistinta, FirmaDigitaleEModoBolloO) {
    // The mode is set before the window opens because the record takes the authorisation reference
    // from the profile at load time, and just for mode O.
    globali().cfgModoBollo = QStringLiteral("O");
    praticaS1();
    apri([&](frm_8_Distinta& w) {
        EXPECT_EQ(w.caption(), QStringLiteral("(8) Distinta di accompagnamento - (modalità di presentazione con firma digitale)"));
        EXPECT_TRUE(w.cmbEstremiautorizzazione->enabled());
        EXPECT_EQ(w.cmbEstremiautorizzazione->text(), QStringLiteral("AUT. 1/2024 DEL 02/01/2024"));
        // Tab 2 holds the handwritten signatures, which a digitally signed filing does not need.
        EXPECT_FALSE(w.SSTab1->tabEnabled(2));
        EXPECT_TRUE(w.chkDomicilio->visible());
        EXPECT_EQ(w.chkDomicilio->value(), ui::vbChecked);
        EXPECT_EQ(w.lblCodPratica->caption(), QStringLiteral("ABCD1234"));
        EXPECT_EQ(w.txtRagSoc->text(), QStringLiteral("STUDIO ROSSI"));
        EXPECT_EQ(w.txtGeneralita(0).text(), QStringLiteral("BIANCHI LUCA"));
        EXPECT_EQ(w.txtGeneralita(10).text(), QStringLiteral("ORDINARIA"));
        EXPECT_EQ(w.DTPDataPre->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        // The base form S1 is not among the attached models, so the summary and the S5 remain.
        // Counts are shown with two digits, as "n. 01".
        EXPECT_EQ(w.lstModelliAllegati->listCount(), 2);
        EXPECT_EQ(w.lstModelliAllegati->list(0), QStringLiteral("n. 01 - RP"));
        EXPECT_EQ(w.lstModelliAllegati->list(1), QStringLiteral("n. 01 - S5"));
        EXPECT_EQ(w.SSTab1->tab(), 0);
        EXPECT_FALSE(w.cmdAnnulla->enabled());
        // Row 0 holds the headings, so one row means no signatory. The identification column
        // exists but has width 0, which keeps it out of sight.
        EXPECT_EQ(w.FGFirme->rows(), 1);
        EXPECT_EQ(w.FGFirme->textMatrix(0, 3), QStringLiteral("Accertamento"));
        EXPECT_EQ(w.FGFirme->colWidth(3), 0);
    });
}

// The intermediary's address, e-mail included, is read whole in its box.
TEST_F(FinestraDistinta, LIndirizzoDellIntermediarioSiLeggeIntero) {
    globali().cfgIndirizzo = QStringLiteral("VIA DEI MILLE 123 - studio.professionale.mario.rossi@example.it");
    praticaS1();
    apri([&](frm_8_Distinta& w) {
        // Lets pending layout and resize events run, so that the widths measured below are the
        // final ones.
        QCoreApplication::processEvents();
        auto* e = qobject_cast<QLineEdit*>(w.txtIndirizzo->editor());
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(w.txtIndirizzo->text().contains(QStringLiteral("@example.it")));
        const QMargins m = e->textMargins();
        // The width left for text is the contents width less the text margins and 4 more pixels.
        // It has to hold the whole text, or the end of the address would be cut off.
        EXPECT_GE(e->contentsRect().width() - m.left() - m.right() - 4, e->fontMetrics().horizontalAdvance(e->text()));
    });
}

// Mode N turns off the authorisation list in both cases. The digital signature decides the rest:
// its label, the signatures tab, and whether the domicile box is shown and ticked or hidden and
// grayed.
TEST_F(FinestraDistinta, ModoBolloNESenzaFirmaDigitale) {
    globali().cfgModoBollo = QStringLiteral("N");
    praticaS1();
    apri([&](frm_8_Distinta& w) {
        EXPECT_FALSE(w.cmbEstremiautorizzazione->enabled());
        EXPECT_TRUE(w.lblEstremiAutorizzazione->enabled());
    });
    // Only the filing's row changes; the profile still says N. The window loads the filing again
    // at each opening, so the second one shows the new state.
    esegui(QStringLiteral("UPDATE PRATICHE SET firmaDigitaleSI = False"));
    apri([&](frm_8_Distinta& w) {
        EXPECT_TRUE(w.caption().endsWith(QStringLiteral("(modalità di presentazione senza firma digitale)")));
        EXPECT_FALSE(w.cmbEstremiautorizzazione->enabled());
        EXPECT_TRUE(w.cmbEstremiautorizzazione->text().isEmpty());
        EXPECT_FALSE(w.lblEstremiAutorizzazione->enabled());
        EXPECT_TRUE(w.SSTab1->tabEnabled(2));
        EXPECT_FALSE(w.chkDomicilio->visible());
        EXPECT_EQ(w.chkDomicilio->value(), ui::vbGrayed);
    });
}

TEST_F(FinestraDistinta, PosizioneDellUnitaLocaleDiUnaIscrizione) {
    praticaS1();
    // A local unit form of kind 1 at chamber MI with number 777, while the header says RM and
    // 123456. The unit's values have to win for the destination, the office and the number.
    modulo(1, 4, QStringLiteral("5"), 13, false, 1, {{QStringLiteral("CCIAAdi_UL"), QStringLiteral("MI")},
                                                      {QStringLiteral("nrREA_UL"), vb::Variant(777)}});
    apri([&](frm_8_Distinta& w) {
        EXPECT_EQ(commonCombo::GetCodiceCombo(*w.cmbCCIAADestinataria), QStringLiteral("MI"));
        EXPECT_EQ(w.txtGeneralita(12).text(), QStringLiteral("777"));
        EXPECT_EQ(w.cmbCCIAADestinataria->backColor(), kGrigio);
        EXPECT_EQ(w.txtGeneralita(12).backColor(), kGrigio);
        EXPECT_EQ(commonCombo::GetCodiceCombo(*w.cmbUfficioRIdi), QStringLiteral("MI"));
    });
}

// With no local unit the chamber comes from the header, but the number stays empty although the
// header has 123456: the registration's own position has no number yet.
TEST_F(FinestraDistinta, IscrizioneSenzaUnitaLocaliPrendeLaCameraDellIntestazione) {
    praticaS1();
    apri([&](frm_8_Distinta& w) {
        EXPECT_EQ(commonCombo::GetCodiceCombo(*w.cmbCCIAADestinataria), QStringLiteral("RM"));
        EXPECT_TRUE(w.txtGeneralita(12).text().isEmpty());
        EXPECT_EQ(w.txtGeneralita(12).backColor(), kGrigio);
    });
}

// An imported registration has no chamber in its header: the seat's
// province comes from the base form's seat, for the seat and for the
// position the filing goes to; a seat without province is left for the
// user to choose, and "C&ontinua" names the province it wants.
TEST_F(FinestraDistinta, UnaPraticaImportataPrendeLaProvinciaDallaSedeDelModuloBase) {
    RigaPratica r;
    // The chamber is an empty text and the number is Null, so neither can supply a position.
    r.cciaa = QString();
    r.nrREA = vb::Variant::null();
    pratica(r);
    // The only source of a province left is the seat on the S1 row, MI.
    modulo(1, 1, QStringLiteral("2"), 10, true, 0,
           {{QStringLiteral("codiceProvincia"), QStringLiteral("MI")}, {QStringLiteral("codiceStato"), QStringLiteral("I")}});
    riepilogo(1, 2, 12);
    apri([&](frm_8_Distinta& w) {
        EXPECT_EQ(commonCombo::GetCodiceCombo(*w.cmbSedeCCIAA), QStringLiteral("MI"));
        EXPECT_EQ(commonCombo::GetCodiceCombo(*w.cmbCCIAADestinataria), QStringLiteral("MI"));
        EXPECT_EQ(commonCombo::GetCodiceCombo(*w.cmbUfficioRIdi), QStringLiteral("MI"));
        // A province other than the seat's is picked on purpose, so that the check run by the
        // button refuses it.
        scegli(*w.cmbCCIAADestinataria, QStringLiteral("RM"));
        boxes->answer(ui::vbOK, QStringLiteral("La provincia deve coincidere con quella della sede presente nel modello "
                                               "base!\rProvincia della sede: MI."));
        // Setting a button's value to true clicks it. The refusal keeps the window open and puts
        // the list back on MI.
        w.CmdSalva->setValue(true);
        EXPECT_TRUE(w.loaded());
        EXPECT_EQ(commonCombo::GetCodiceCombo(*w.cmbCCIAADestinataria), QStringLiteral("MI"));
    });
    // With the seat's province gone as well, nothing can be derived; the list must then be empty
    // and still open to choice.
    esegui(QStringLiteral("UPDATE MODULO_S1 SET codiceProvincia = NULL"));
    apri([&](frm_8_Distinta& w) {
        EXPECT_TRUE(commonCombo::GetCodiceCombo(*w.cmbSedeCCIAA).isEmpty());
        EXPECT_FALSE(w.cmbSedeCCIAA->locked()) << "the user can choose the seat's province";
    });
}

// Base form "4" changes an existing position, so the header's chamber and number 123456 are both
// used and the list does not get the grey background.
TEST_F(FinestraDistinta, ModificaConCameraEREADellIntestazione) {
    pratica();
    modulo(1, 1, QStringLiteral("4"), 10, true);
    apri([&](frm_8_Distinta& w) {
        EXPECT_EQ(commonCombo::GetCodiceCombo(*w.cmbCCIAADestinataria), QStringLiteral("RM"));
        EXPECT_EQ(w.txtGeneralita(12).text(), QStringLiteral("123456"));
        EXPECT_NE(w.cmbCCIAADestinataria->backColor(), kGrigio);
    });
    // Without a chamber in the header the destination of the record is chosen.
    esegui(QStringLiteral("UPDATE PRATICHE SET CCIAA = NULL, Riferimento_PV = 'TO'"));
    // The chamber is now Null and the reference protocol names TO, which becomes the destination.
    apri([&](frm_8_Distinta& w) { EXPECT_EQ(commonCombo::GetCodiceCombo(*w.cmbCCIAADestinataria), QStringLiteral("TO")); });
}

// ---- choices, keys and date ----------------------------------------------------

TEST_F(FinestraDistinta, SceltaDellaCameraSecondoIlModoBollo) {
    // The window opens on the local unit's position, MI and 777. The test then moves the chamber
    // under two stamp-duty modes to see which of the office, the number and the authorisation text
    // follow.
    praticaS1();
    modulo(1, 4, QStringLiteral("5"), 13, false, 1, {{QStringLiteral("CCIAAdi_UL"), QStringLiteral("MI")},
                                                      {QStringLiteral("nrREA_UL"), vb::Variant(777)}});
    apri([&](frm_8_Distinta& w) {
        // Mode N: the authorisation becomes the exemption; the office stays.
        scegli(*w.cmbModoBollo, QStringLiteral("N"));
        // RM is the header's chamber, hence number 123456, while in mode N the office keeps the MI
        // it had at opening.
        scegli(*w.cmbCCIAADestinataria, QStringLiteral("RM"));
        EXPECT_EQ(w.cmbEstremiautorizzazione->text(), QStringLiteral("ESENTE BOLLO"));
        EXPECT_EQ(commonCombo::GetCodiceCombo(*w.cmbUfficioRIdi), QStringLiteral("MI"));
        // The header's chamber: the header's REA number.
        EXPECT_EQ(w.txtGeneralita(12).text(), QStringLiteral("123456"));
        // Mode O: the office follows, and the record's reference is put back.
        scegli(*w.cmbModoBollo, QStringLiteral("O"));
        // Going back to the chamber of the record restores the record's number 777, not the
        // header's.
        scegli(*w.cmbCCIAADestinataria, QStringLiteral("MI"));
        EXPECT_EQ(commonCombo::GetCodiceCombo(*w.cmbUfficioRIdi), QStringLiteral("MI"));
        EXPECT_EQ(w.txtGeneralita(12).text(), QStringLiteral("777"));
        // A chamber where the company has no REA number and that is not the header's.
        scegli(*w.cmbCCIAADestinataria, QStringLiteral("TO"));
        // TO is neither the record's chamber nor the header's, so no number is known and the box
        // is emptied instead of keeping 777.
        EXPECT_TRUE(w.txtGeneralita(12).text().isEmpty());
        EXPECT_TRUE(w.cmdAnnulla->enabled());
    });
}

// Without a digital signature the office stays on RM when the chamber moves to MI. The number
// still follows: the company has none at MI, so the box is emptied.
TEST_F(FinestraDistinta, SenzaFirmaDigitaleSoloIlREASegueLaCamera) {
    praticaS1(false);
    apri([&](frm_8_Distinta& w) {
        scegli(*w.cmbCCIAADestinataria, QStringLiteral("MI"));
        EXPECT_EQ(commonCombo::GetCodiceCombo(*w.cmbUfficioRIdi), QStringLiteral("RM"));
        EXPECT_TRUE(w.txtGeneralita(12).text().isEmpty());
    });
}

TEST_F(FinestraDistinta, TastiDelleCaselle) {
    praticaS1();
    apri([&](frm_8_Distinta& w) {
        // Brings up the page that holds the box, since a control on a hidden page cannot take the
        // focus.
        w.SSTab1->setTab(0);
        ui::TextBox& sezioni = w.txtGeneralita(10);
        sezioni.setText(QString());
        uitest::focus(sezioni.editor());
        uitest::type(sezioni.editor(), QStringLiteral("aé#"));
        // Three keys, three rules: "a" is raised to "A", "é" becomes "E" followed by an
        // apostrophe, and "#" is refused.
        EXPECT_EQ(sezioni.text(), QStringLiteral("AE'"));
        // Enter moves on and inserts nothing.
        QTest::keyClick(sezioni.editor(), Qt::Key_Return);
        EXPECT_EQ(sezioni.text(), QStringLiteral("AE'"));
        // The focus must have left the box, which shows that Enter acted as a move and was not
        // merely swallowed.
        EXPECT_NE(QApplication::focusWidget(), sezioni.editor());
    });
}

TEST_F(FinestraDistinta, DataErrata) {
    praticaS1();
    apri([&](frm_8_Distinta& w) {
        uitest::focus(w.DTPDataPre->editor());
        w.DTPDataPre->setText(QStringLiteral("31/02/2024"));
        boxes->answer(ui::vbOK, QStringLiteral("Valore data errato!"));
        // The date is checked when the focus leaves its box, so moving to another control is what
        // sets off the message.
        uitest::focus(w.txtUserID->editor());
        EXPECT_TRUE(w.DTPDataPre->text().isEmpty());
        // After a refusal the box is emptied and takes the focus back, so the user cannot go on
        // past the wrong date.
        EXPECT_EQ(QApplication::focusWidget(), w.DTPDataPre->editor());
        // An empty date passes without a message; a short one is completed.
        uitest::focus(w.txtUserID->editor());
        // The text is set while the focus is elsewhere, so the box has to be entered and left
        // again for the check to run. Six digits without separators come out as day, month and a
        // four-digit year.
        w.DTPDataPre->setText(QStringLiteral("150624"));
        uitest::focus(w.DTPDataPre->editor());
        uitest::focus(w.txtUserID->editor());
        EXPECT_EQ(w.DTPDataPre->text(), QStringLiteral("15/06/2024"));
    });
}

// ---- signatories ----------------------------------------------------------------

TEST_F(FinestraDistinta, Firmatari) {
    // Without a digital signature the signatories tab is open. The test follows the list through
    // add, edit and delete, watching that the positions in column 0 stay 1, 2, 3 without gaps.
    praticaS1(false);
    apri([&](frm_8_Distinta& w) {
        // Fills the editor and presses the add button, the way a user enters one signatory. The
        // same button saves when a row is being edited.
        auto aggiungi = [&](const QString& c, const QString& n) {
            w.txtFirmeCognome->setText(c);
            w.txtFirmeNome->setText(n);
            w.txtFirmeAccertamento->setText(QStringLiteral("C.I. ") + c);
            w.cmdAggiungi->setValue(true);
        };
        // The editor is empty at this point, so the add is refused for want of a surname and no
        // row appears.
        boxes->answer(ui::vbOK, QStringLiteral("Inserire il cognome"));
        w.cmdAggiungi->setValue(true);
        aggiungi(QStringLiteral("UNO"), QStringLiteral("A"));
        aggiungi(QStringLiteral("DUE"), QStringLiteral("B"));
        aggiungi(QStringLiteral("TRE"), QStringLiteral("C"));
        // Three signatories plus the heading row.
        ASSERT_EQ(w.FGFirme->rows(), 4);
        EXPECT_TRUE(w.cmdAnnulla->enabled());
        // Delete the second: the third moves up to position 2.
        w.FGFirme->setRow(2);
        // Selecting a row does not load it; the click handler copies it into the editor and turns
        // the add button into "&Salva".
        w.FGFirme_Click();
        EXPECT_EQ(w.txtFirmeID->caption(), QStringLiteral("2"));
        EXPECT_EQ(w.cmdAggiungi->caption(), QStringLiteral("&Salva"));
        w.cmdElimina->setValue(true);
        ASSERT_EQ(w.FGFirme->rows(), 3);
        // TRE was at position 3. With the second row gone it sits in row 2 and its number has to
        // change to match.
        EXPECT_EQ(w.FGFirme->textMatrix(2, 0), QStringLiteral("2"));
        EXPECT_EQ(w.FGFirme->textMatrix(2, 1), QStringLiteral("TRE"));
        EXPECT_TRUE(w.txtFirmeCognome->text().isEmpty());
        // Editing Nome of a row and saving changes that row only.
        w.cmdAnnullaModificheFirmatario->setValue(true);
        w.FGFirme->setRow(1);
        w.FGFirme_Click();
        w.txtFirmeNome->setText(QStringLiteral("ALFA"));
        boxes->answer(ui::vbOK, QStringLiteral("Modifiche in corso!"));
        // The click is refused while the changed name is unsaved, and the edit survives it: the
        // save that follows still writes ALFA to row 1.
        w.FGFirme_Click();
        w.cmdAggiungi->setValue(true);
        EXPECT_EQ(w.FGFirme->textMatrix(1, 2), QStringLiteral("ALFA"));
        // Saving an edited row keeps its position; it is not added again at the end.
        EXPECT_EQ(w.FGFirme->textMatrix(1, 0), QStringLiteral("1"));
        EXPECT_EQ(w.FGFirme->textMatrix(2, 2), QStringLiteral("C"));
        // Deleting the first of two removes it and renumbers the other.
        w.cmdAnnullaModificheFirmatario->setValue(true);
        w.FGFirme->setRow(1);
        w.FGFirme_Click();
        w.cmdElimina->setValue(true);
        // The heading row and one signatory are left.
        ASSERT_EQ(w.FGFirme->rows(), 2);
        EXPECT_EQ(w.FGFirme->textMatrix(1, 0), QStringLiteral("1"));
        EXPECT_EQ(w.FGFirme->textMatrix(1, 1), QStringLiteral("TRE"));
        // Deleting the only one empties the list; the next add is position 1.
        w.cmdAnnullaModificheFirmatario->setValue(true);
        w.FGFirme->setRow(1);
        w.FGFirme_Click();
        w.cmdElimina->setValue(true);
        // Only the heading row is left. Removing the last remaining signatory is checked apart
        // from the deletions above, which left others behind.
        EXPECT_EQ(w.FGFirme->rows(), 1);
        aggiungi(QStringLiteral("QUATTRO"), QStringLiteral("D"));
        EXPECT_EQ(w.FGFirme->textMatrix(1, 0), QStringLiteral("1"));
        // Undoing the changes shows the record again, with no signatory.
        boxes->answer(ui::vbYes, QStringLiteral("Confermi l'annullamento delle modifiche effettuate?"));
        w.cmdAnnulla->setValue(true);
        // The signatory just added was in the list alone and not yet in the record, so showing the
        // record again drops it.
        EXPECT_EQ(w.FGFirme->rows(), 1);
        EXPECT_FALSE(w.cmdAnnulla->enabled());
    });
}

// Leaving the window, by "&Abbandona" or its close box, makes no output
// folder and leaves an earlier output of the filing as it was.
TEST_F(FinestraDistinta, LasciataNonFaCartelleELasciaLaPrecedente) {
    praticaS1();
    const QString cartella = QStringLiteral("C:\\SPEDIX\\DATI\\ABCD1234.U3A");
    apri([&](frm_8_Distinta& w) {
        // The window knows the path of the output folder from the start, but nothing may exist
        // there until an output is made.
        EXPECT_FALSE(win::folderExists(w.cartellaScarico));
        // No comes first: the window must stay loaded so that the same button can be tried again
        // with Yes.
        boxes->answer(ui::vbNo, QStringLiteral("Confermi l'abbandono delle operazioni?"));
        w.cmdAbbandona->setValue(true);
        EXPECT_TRUE(w.loaded());
        boxes->answer(ui::vbYes, QStringLiteral("Confermi l'abbandono delle operazioni?"));
        w.cmdAbbandona->setValue(true);
        EXPECT_FALSE(w.loaded());
    });
    EXPECT_FALSE(win::folderExists(cartella));
    apri([&](frm_8_Distinta& w) {
        boxes->answer(ui::vbYes, QStringLiteral("Confermi l'abbandono delle operazioni?"));
        // The close box takes the same question as the button, so leaving this way must not create
        // the folder either.
        w.close();
    });
    EXPECT_FALSE(win::folderExists(cartella));
    // Stands in for an earlier output. resolvePath turns the drive C path into the real path on
    // the scratch drive, which the Qt calls need.
    ASSERT_TRUE(QDir().mkpath(win::resolvePath(QStringLiteral("C:\\SPEDIX\\DATI")) + QStringLiteral("/ABCD1234.U3A")));
    ASSERT_TRUE(win::writeWholeFile(win::resolvePath(cartella) + QStringLiteral("/ABCD1234.U3T"), "U3T"));
    apri([&](frm_8_Distinta& w) {
        boxes->answer(ui::vbYes, QStringLiteral("Confermi l'abbandono delle operazioni?"));
        w.cmdAbbandona->setValue(true);
    });
    EXPECT_TRUE(win::fileExists(cartella + QStringLiteral("\\ABCD1234.U3T"))) << "the earlier output stays";
    // 40 is the state pratica wrote, so leaving the window has not moved the filing on.
    EXPECT_EQ(valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 1")).toLong(), 40);
}

// Esc and the close box leave as "Abbandona" does: they ask, and Yes leaves.
TEST_F(FinestraDistinta, EscEIlPulsanteDiChiusuraChiedonoComeAbbandona) {
    praticaS1();
    apri([&](frm_8_Distinta& w) {
        QWidget* fuoco = w.txtRagSoc;
        uitest::focus(fuoco);
        boxes->answer(ui::vbNo, QStringLiteral("Confermi l'abbandono delle operazioni?"));
        QTest::keyClick(fuoco, Qt::Key_Escape);
        // Without this check the test would also pass if Esc did nothing, since the window stays
        // loaded after No in either case. No answer left in the queue proves that the question was
        // put.
        EXPECT_EQ(boxes->pending(), 0) << "Esc asks";
        EXPECT_TRUE(w.loaded());
        boxes->answer(ui::vbNo, QStringLiteral("Confermi l'abbandono delle operazioni?"));
        w.close();
        EXPECT_EQ(boxes->pending(), 0) << "the close box asks";
        EXPECT_TRUE(w.loaded());
        boxes->answer(ui::vbYes, QStringLiteral("Confermi l'abbandono delle operazioni?"));
        // The last try answers Yes, to show that Esc can really close the window and not just ask.
        QTest::keyClick(fuoco, Qt::Key_Escape);
        EXPECT_FALSE(w.loaded());
    });
}

// ---- the copy into the record ----------------------------------------------------

TEST_F(FinestraDistinta, SalvataggioNelRecord) {
    // The four parts of the reference protocol are set and the digital signature is off, so that
    // the protocol text and the signatory list are both filled by the copy.
    RigaPratica r;
    r.riferimentoPV = QStringLiteral("RM");
    r.riferimentoAA = QStringLiteral("PA");
    r.riferimentoAnno = QStringLiteral("2024");
    r.riferimentoNum = QStringLiteral("123");
    r.firmaDigitale = vb::Variant(false);
    pratica(r);
    modulo(1, 1, QStringLiteral("2"), 10, true);
    riepilogo(1, 2, 12);
    apri([&](frm_8_Distinta& w) {
        // The lists are filled by hand to test how their lines are taken apart, independently of
        // the filing's real forms.
        w.lstModelliAllegati->clear();
        w.lstModelliAllegati->addItem(QStringLiteral("n. 02 - INTERCALARE P"));
        w.lstModelliAllegati->addItem(QStringLiteral("n. 01 - intercalare p"));
        w.lstModelliAllegati->addItem(QStringLiteral("n. 01 - S1"));
        // The line is split into count, code and description; the two trailing blanks have to be
        // gone from the description.
        w.lstAtti->addItem(QStringLiteral("n. 01 - A01 - ATTO DI MOLTE PAROLE  "));
        // A text is typed here and the mode turned to N afterwards, so the record must end with no
        // authorisation reference in spite of it.
        w.cmbEstremiautorizzazione->setText(QStringLiteral("UN TESTO"));
        scegli(*w.cmbModoBollo, QStringLiteral("N"));
        w.txtFirmeCognome->setText(QStringLiteral("ROSSI"));
        w.txtFirmeNome->setText(QStringLiteral("ANNA"));
        w.txtFirmeAccertamento->setText(QStringLiteral("PATENTE"));
        w.cmdAggiungi->setValue(true);
        // Called directly instead of through "C&ontinua", so the copy is tested without the checks
        // that would stop it.
        w.salvaDatiDistinta();
        const DatiDistinta& d = w.datiDistinta;
        // Province RM, register PA and the year are joined as they are, then the number is padded
        // to nine digits: 123 becomes 000000123.
        EXPECT_EQ(d.protocolloRiferimento, QStringLiteral("RMPA2024000000123"));
        ASSERT_EQ(d.modelliAllegati.ubound(), 3);
        // The word "intercalare" is dropped whatever its case, leaving "P" for both lines. Equal
        // names are not merged: they stay two entries, and the count keeps its leading zero as
        // "02".
        EXPECT_EQ(d.modelliAllegati[1], (ModelloAllegato{QStringLiteral("02"), QStringLiteral("P")}));
        EXPECT_EQ(d.modelliAllegati[2].nomeModello, QStringLiteral("P"));
        EXPECT_EQ(d.modelliAllegati[3].nomeModello, QStringLiteral("S1"));
        ASSERT_EQ(d.atti.ubound(), 1);
        EXPECT_EQ(d.atti[1], (AttoDistinta{QStringLiteral("01"), QStringLiteral("A01"), QStringLiteral("ATTO DI MOLTE PAROLE")}));
        EXPECT_TRUE(d.estremiAutorizzazione.isEmpty());
        EXPECT_EQ(d.codiceModoBollo, QStringLiteral("N"));
        // Follows from the missing digital signature, with which the domicile box is hidden and
        // grayed.
        EXPECT_FALSE(d.domicilioSpeciale);
        EXPECT_EQ(d.descrizioneCCIAADestinataria, QStringLiteral("ROMA"));
        // Office and seat in the same province: the seat's REA number.
        EXPECT_EQ(d.nrREADistinta, QStringLiteral("123456"));
        ASSERT_EQ(d.firmatari.ubound(), 1);
        EXPECT_EQ(d.firmatari[1], (FirmatarioDistinta{QStringLiteral("ROSSI"), QStringLiteral("ANNA"), QStringLiteral("PATENTE")}));
    });
    // The save writes the chosen mode to the cover-sheet row alone; the data-file row keeps the C
    // that riepilogo gave it.
    EXPECT_EQ(valore(QStringLiteral("SELECT modoBollo FROM MODULO_RP WHERE IDInterno = 2")).toText(), QStringLiteral("N"));
    EXPECT_EQ(valore(QStringLiteral("SELECT modoBollo FROM MODULO_RP WHERE IDInterno = 1")).toText(), QStringLiteral("C"));
}

// ---- checks before output ------------------------------------------------------------

TEST_F(FinestraDistinta, CampiObbligatori) {
    // The check is a static function of the record, so it needs neither a window nor a filing.
    // Each missing field adds a carriage return and its label, and an empty result means nothing
    // is missing.
    DatiDistinta d;
    d.firmaDigitale = true;
    const QString tutti = frm_8_Distinta::CampiObbligatoriMancanti(d);
    EXPECT_TRUE(tutti.startsWith(QStringLiteral("\rCognome/Denominazione del soggetto depositante\rIndirizzo/e-mail")));
    EXPECT_TRUE(tutti.contains(QStringLiteral("\rEstremi di autorizzazione per l'assolvimento virtuale del bollo\rModo bollo")));
    // The two kinds of signature ask for different things: a digital one for the authorisation
    // reference, a handwritten one for at least one identified person.
    EXPECT_FALSE(tutti.contains(QStringLiteral("firma autografa")));
    d.firmaDigitale = false;
    const QString senza = frm_8_Distinta::CampiObbligatoriMancanti(d);
    EXPECT_FALSE(senza.contains(QStringLiteral("Estremi di autorizzazione")));
    EXPECT_TRUE(senza.endsWith(QStringLiteral("\rNon è stata indicata l'identità di alcuna persona per la firma autografa")));
    // Blanks count as content.
    DatiDistinta pieno;
    // A single blank in each of these fields is enough to pass. The authorisation reference is not
    // among them and goes unreported.
    for (QString* s : {&pieno.ragioneSocialeDepositante, &pieno.indirizzoDepositante, &pieno.altriDatiDepositante,
                       &pieno.codicePratica, &pieno.codiceFiscaleDepositante, &pieno.cciaaDestinataria, &pieno.dataPresentazione,
                       &pieno.codiceModoBollo, &pieno.sottoscritto, &pieno.inQualitaDi, &pieno.impresaSoggetto, &pieno.cciaaUfficio})
        *s = QStringLiteral(" ");
    // An entry with empty fields satisfies the check, which looks at whether there is a signatory
    // and not at what it contains.
    pieno.firmatari.aggiungi({});
    EXPECT_TRUE(frm_8_Distinta::CampiObbligatoriMancanti(pieno).isEmpty());
}

struct CasoProvincia {
    QString base;
    // Kind of the base form. It matters for form R, where kind 2 is checked against the header and
    // not against the seat on the form.
    int tipo;
    QList<QPair<QString, vb::Variant>> colonne;
    // Chamber of the header row; it may differ from the province in colonne, which is how a case
    // shows which of the two is compared.
    QString cciaaIntestazione;
    QString dest;
    QString messaggio;  // "" when accepted
};
// Names a failing case by base form and destination, for example "4 -> TO".
void PrintTo(const CasoProvincia& c, std::ostream* os) { *os << c.base.toStdString() << " -> " << c.dest.toStdString(); }


// Inherits the window helpers and adds the parameter, so each case opens its own window on an
// emptied database.
class ControlloProvincia : public FinestraDistinta, public ::testing::WithParamInterface<CasoProvincia> {};

TEST_P(ControlloProvincia, Destinazione) {
    const CasoProvincia& c = GetParam();
    RigaPratica r;
    r.cciaa = c.cciaaIntestazione;
    pratica(r);
    modulo(1, 1, c.base, 10, true, c.tipo, c.colonne);
    // The local unit's chamber is the same for both cases of base "5", so it is set here and not
    // in the table.
    if (c.base == QLatin1String("5"))
        esegui(QStringLiteral("UPDATE MODULO_UL SET CCIAAdi_UL = 'MI' WHERE IDModuloUL = 10"));
    apri([&](frm_8_Distinta& w) {
        // An answer is queued just for the cases that expect a refusal, with the exact text, so
        // each case also checks which rule refused.
        if (!c.messaggio.isEmpty()) boxes->answer(ui::vbOK, c.messaggio);
        EXPECT_EQ(w.ControlloProvincia(c.dest), c.messaggio.isEmpty());
        // After a refusal the list shows the header's chamber (the unit's for base UL).
        if (!c.messaggio.isEmpty()) {
            // For base "5" the list returns to the unit's MI and otherwise to the header's
            // chamber. This holds even when the refusal was about the seat: S1 with seat TO and
            // header RM goes back to RM.
            EXPECT_EQ(commonCombo::GetCodiceCombo(*w.cmbCCIAADestinataria),
                      c.base == QLatin1String("5") ? QStringLiteral("MI") : c.cciaaIntestazione);
        }
    });
}

// One message for each source the destination is compared with: the seat on the base form, the
// header, and the header or the local unit.
const QString kSede = QStringLiteral("La provincia deve coincidere con quella della sede presente nel modello base!");
const QString kIntestazione = QStringLiteral("La provincia deve coincidere con quella della sede presente in intestazione pratica!");
const QString kUnita = QStringLiteral("La provincia deve coincidere con quella della sede o quella dell'Unità Locale!");
using Colonne = QList<QPair<QString, vb::Variant>>;

// Most cases give the form's seat TO and the header RM, so accepting TO means the seat was used
// and accepting RM means the header was. The two S2 cases differ only in the province of origin:
// with MI filled in, TO passes; without it, TO is refused with the header's message. The I1 case
// carries TO as well, but its foreign state F makes the header's RM the one that counts.
INSTANTIATE_TEST_SUITE_P(
    Casi, ControlloProvincia,
    ::testing::Values(
        // Base UL: the header's chamber or the unit's.
        CasoProvincia{"5", 0, {}, "RM", "MI", ""}, CasoProvincia{"5", 0, {}, "RM", "TO", kUnita},
        // S1 in Italy: the seat of the form.
        CasoProvincia{"2", 0, Colonne{{"codiceStato", "I"}, {"codiceProvincia", "TO"}}, "RM", "TO", ""},
        CasoProvincia{"2", 0, Colonne{{"codiceStato", "I"}, {"codiceProvincia", "TO"}}, "RM", "RM", kSede},
        // S2: the seat only when it was transferred, else the header.
        CasoProvincia{"4", 0, Colonne{{"codiceStato", "I"}, {"codiceProvincia", "TO"}, {"trasferimentoCCIAAProvenienzaProv", "MI"}},
                      "RM", "TO", ""},
        CasoProvincia{"4", 0, Colonne{{"codiceStato", "I"}, {"codiceProvincia", "TO"}}, "RM", "TO", kIntestazione},
        // I1 abroad: the header.
        CasoProvincia{"1", 0, Colonne{{"codiceStatoSede", "F"}, {"codiceProvinciaSede", "TO"}}, "RM", "RM", ""},
        // R of a kind other than the start: the header.
        CasoProvincia{"R", 2, Colonne{{"codiceStato", "I"}, {"codiceProvincia", "TO"}}, "RM", "TO", kIntestazione},
        // A header without chamber fails the header check.
        CasoProvincia{"B", 0, {}, "", "RM", kIntestazione}));

TEST_F(FinestraDistinta, ContinuaConCampiMancantiSalvaERestaAperta) {
    praticaS1(false);
    // Puts the seat in Italy at RM, equal to the destination, so the province check passes and the
    // missing signatory is the one thing left to report.
    esegui(QStringLiteral("UPDATE MODULO_S1 SET codiceStato = 'I', codiceProvincia = 'RM'"));
    apri([&](frm_8_Distinta& w) {
        boxes->answer(ui::vbOK, QStringLiteral("Errori nella distinta\r\rMancano i seguenti campi obbligatori:\r\rNon è stata "
                                               "indicata l'identità di alcuna persona per la firma autografa\rCompletarli prima di "
                                               "procedere"));
        w.CmdSalva->setValue(true);
        EXPECT_TRUE(w.loaded());
        // The date is in the record although the output was refused: the copy from the window
        // comes before the check for missing fields.
        EXPECT_EQ(w.datiDistinta.dataPresentazione, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    });
    // A refused "C&ontinua" must stop before any data file is written.
    EXPECT_FALSE(win::fileExists(QStringLiteral("C:\\SPEDIX\\DATI\\ABCD1234.U3A\\ABCD1234.U3T")));
}

TEST_F(FinestraDistinta, CodiceFiscaleAssenteNoLasciaAperta) {
    RigaPratica r;
    // The empty tax code is what raises the question; the other header fields keep their defaults.
    r.partitaIva = QString();
    pratica(r);
    modulo(1, 1, QStringLiteral("4"), 10, true);
    apri([&](frm_8_Distinta& w) {
        // Here the message is a question, and No keeps the window open. It comes before the copy
        // into the record, unlike the check for missing fields, which is why the date below is
        // still empty.
        boxes->answer(ui::vbNo, QStringLiteral("Il codice fiscale impresa è assente."));
        w.CmdSalva->setValue(true);
        EXPECT_TRUE(w.loaded());
        // The record was not copied from the window.
        EXPECT_TRUE(w.datiDistinta.dataPresentazione.isEmpty());
    });
}

}  // namespace
