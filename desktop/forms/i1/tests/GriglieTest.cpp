// The grid panels of I1: rows added, confirmed by "&Applica", cancelled and
// deleted through the queue; the owner's collaborators with their own detail
// and the preposto rule.

#include "desktop/forms/i1/tests/BaseI1.h"

#include "platform/ui/Look.h"

#include <QFontMetrics>
#include <QTest>

namespace {

using provai1::clic;

// Cases that need rows already stored write them straight into the tables with these helpers and
// then call apri(), because the grids show what the window read when it opened. The rows hang on
// I1 row 1, the one the fixture points the program at, and leave with the rollback at the end of
// the case.
class GriglieI1 : public provai1::BaseI1 {
protected:
    // A stored collaborator of the form.
    void collaboratore(long id, const char* cognome, const char* preposto) {
        // The first name is the same for every row, so cases tell collaborators apart by id and
        // surname. The last value is "S" for the preposto and "N" for anyone else.
        esegui(QStringLiteral("INSERT INTO G_COLLAB_TITOLARE_SOCIO (IDCollaboratore, IDMODULO_I1, cognome, nome, "
                              "Qualifica_Preposto) VALUES (?, 1, ?, 'ANNA', ?)"),
               {vb::Variant(id), QString::fromLatin1(cognome), QString::fromLatin1(preposto)});
    }
    // Office and licence code are fixed, as the cases that use it look at how many rows there are
    // and not at what they hold. Two calls in one case take different ids.
    void licenza(long id) {
        esegui(QStringLiteral("INSERT INTO G_LICENZE_AUTORIZZAZIONI (IDLicenza, IDMODULO_I1, codiceEnte, "
                              "codiceDenominazioneLicenza) VALUES (?, 1, 'CO', '001')"),
               {vb::Variant(id)});
    }
    // Moves the grid to the row and then runs the selection handler itself, so the detail boxes
    // follow whether or not setRow raises the event. Row 0 is the heading, so the first stored row
    // is 1.
    void seleziona(ui::FlexGrid& g, int riga) {
        g.setRow(riga);
        if (g.onSelChange) g.onSelChange();
    }
};

TEST_F(GriglieI1, ALicenceTypedInItsDetailIsStoredByApplica) {
    frm_36_ModuloI1& f = apri();
    EXPECT_FALSE(f.cmd(1).isVisible()) << "the rows have no Ok of their own";
    // Starts a new row: the boxes set below belong to it from here on, and it is in no table until
    // the save.
    clic(f.cmd(16));
    f.TxtLicenza(0).setText(QStringLiteral("CO"));
    f.TxtDenLic->setText(QStringLiteral("001"));
    f.dtp(3).setText(QStringLiteral("10/05/2024"));
    f.txt(35).setText(QStringLiteral("A-15"));
    EXPECT_FALSE(f.Grid(0).isEnabled()) << "the panel is editing its row";
    EXPECT_TRUE(f.cmd_Salva->isEnabled());
    // With no Ok button on the panel, this one click has to do two things in order: take the row
    // being edited into the grid, then write it.
    clic(*f.cmd_Salva);
    // Office and number are in the filter as well as the form's id, so a row stored with its boxes
    // mixed up or empty would count as 0.
    EXPECT_EQ(conta(QStringLiteral("G_LICENZE_AUTORIZZAZIONI"), QStringLiteral("IDMODULO_I1 = 1 AND codiceEnte = 'CO' AND "
                                                                              "numero = 'A-15'")),
              1);
    // The heading and the one licence.
    EXPECT_EQ(f.Grid(0).rows(), 2);
    EXPECT_FALSE(f.datiModificati);
}

// Two stored rows already fill the panel. The answer is queued before the click because the box is
// answered while the click is still running, and the grid left enabled shows that no third row was
// begun.
TEST_F(GriglieI1, ThereAreAtMostTwoLicences) {
    licenza(1);
    licenza(2);
    frm_36_ModuloI1& f = apri();
    boxes->answer(ui::vbOK, QStringLiteral("Non è possibile aggiungere più di 2 occorrenze!"));
    clic(f.cmd(16));
    EXPECT_TRUE(f.Grid(0).isEnabled());
}

// The refusal is tried first on purpose of order: once a deletion is accepted datiModificati stays
// true until the save, and a declined one could no longer be told from it.
TEST_F(GriglieI1, ADeletedRowStaysUntilApplicaAndADeclinedDeletionChangesNothing) {
    licenza(1);
    frm_36_ModuloI1& f = apri();
    seleziona(f.Grid(0), 1);
    boxes->answer(ui::vbNo, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    clic(f.cmd(17));
    EXPECT_FALSE(f.datiModificati) << "a declined deletion leaves the window as it was";
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    clic(f.cmd(17));
    EXPECT_TRUE(f.datiModificati);
    EXPECT_EQ(conta(QStringLiteral("G_LICENZE_AUTORIZZAZIONI")), 1) << "queued until the save";
    // The save runs the queued deletion; until then the table still held the row, though the grid
    // had it marked.
    clic(*f.cmd_Salva);
    EXPECT_EQ(conta(QStringLiteral("G_LICENZE_AUTORIZZAZIONI")), 0);
}

// A stored row's name and tax code are read whole in the grid.
TEST_F(GriglieI1, TheColumnsOfNamesAndTaxCodesShowThemWhole) {
    // The tax code has its full 16 characters, so the width is measured against the longest value
    // that column takes.
    esegui(QStringLiteral("INSERT INTO G_FAMILIARI_PARTECIPI_ATTIVITA (idFamiliariPartecipi, IDMODULO_I1, cognome, nome, "
                          "codiceFiscale) VALUES (1, 1, 'VERDI', 'GIUSEPPE', 'VRDGPP85M10H501S')"));
    frm_36_ModuloI1& f = apri();
    ui::FlexGrid& g = f.Grid(2);
    // Measured with the grid's own font, since widths taken with another would say nothing about
    // what fits. The column widths go through pixels() to be in the same unit.
    const QFontMetrics fm(g.font());
    for (int c = 2; c < 5; ++c)
        EXPECT_GT(ui::pixels(g.colWidth(c)), fm.horizontalAdvance(g.textMatrix(1, c))) << g.textMatrix(1, c).toStdString();
}

// Pressing cmd(14) is enough to begin the row, with both country boxes already at "I". That value
// is also what lets cmdCerca(1) be enabled with nothing typed.
TEST_F(GriglieI1, ANewFamilyCollaboratorIsItalianAndBornInItaly) {
    frm_36_ModuloI1& f = apri();
    clic(f.cmd(14));
    EXPECT_EQ(f.TxtStato(2).text().toStdString(), "I");
    EXPECT_EQ(f.TxtStato(3).text().toStdString(), "I");
    EXPECT_FALSE(f.Grid(3).isEnabled()) << "the row is being edited at once";
    EXPECT_TRUE(f.cmd(10).isEnabled());
    // A row just begun counts as a change, even before anything is typed in it.
    EXPECT_TRUE(f.datiModificati);
    EXPECT_TRUE(f.cmdCerca(1).isEnabled()) << "born in Italy: the municipality can be searched";
    // Cancelling the window's edits drops the row.
    clic(*f.cmd_Annulla);
    // Only the heading is left: the row was never stored, so cancelling has nothing to bring back.
    EXPECT_EQ(f.Grid(3).rows(), 1);
    EXPECT_TRUE(f.cmd(14).isEnabled());
}

// ---- The owner's collaborators -------------------------------------------------------

TEST_F(GriglieI1, ACollaboratorAloneIsStoredWithoutQuestionsAndTheDetailCloses) {
    frm_36_ModuloI1& f = apri();
    f.SSTab1->setTab(3);
    clic(f.cmd(20));
    // The detail takes the place of the two declaration frames and of button 31, which are hidden
    // while it is open; the button comes back once the collaborator is stored.
    EXPECT_FALSE(f.Fra(9).isHidden());
    EXPECT_TRUE(f.Frm(0).isHidden());
    EXPECT_TRUE(f.Frm(1).isHidden());
    EXPECT_TRUE(f.cmdCancellaRiquadro(31).isHidden());
    EXPECT_EQ(f.TxtStato(9).text().toStdString(), "I");
    // Zero marks a collaborator not stored yet. A selected stored row puts its own id here, as 6
    // for NERI in the case on opening a row.
    EXPECT_EQ(f.collaboratori.idSelezionato, 0);
    f.txt(82).setText(QStringLiteral("VERDI"));
    f.txt(83).setText(QStringLiteral("GIUSEPPE"));
    EXPECT_TRUE(f.collaboratori.modificato);
    // Collaborators have a store button of their own: this click writes the row at once, without
    // waiting for "&Applica".
    clic(f.cmd(22));
    EXPECT_TRUE(boxes->shown().isEmpty());
    EXPECT_EQ(conta(QStringLiteral("G_COLLAB_TITOLARE_SOCIO"), QStringLiteral("IDMODULO_I1 = 1 AND cognome = 'VERDI'")), 1);
    EXPECT_TRUE(f.Fra(9).isHidden());
    EXPECT_FALSE(f.cmdCancellaRiquadro(31).isHidden());
    EXPECT_FALSE(f.cmdDettagli->isEnabled());
    EXPECT_EQ(f.Grid(5).rows(), 2);
    EXPECT_FALSE(f.datiModificati) << "nothing else waits to be saved";
    // True here doesn't mean that a check failed. The flag is also true after a refused store, and
    // false once another panel was changed, whichever answer is given, so it can't be read alone
    // as the outcome of the store.
    EXPECT_TRUE(f.erroreControlli) << "the form row had nothing to save: no save ran";
    EXPECT_FALSE(f.collaboratori.modificato);
}

// The answer given to the question about the other panels, and whether the form's own row is then
// expected to be saved.
struct CasoAltri {
    int risposta;
    bool salvato;
};

class AltriRiquadriI1 : public GriglieI1, public ::testing::WithParamInterface<CasoAltri> {};

// With another panel changed, the store asks whether to save the form too.
TEST_P(AltriRiquadriI1, TheStoreOfACollaboratorAsksAboutTheOtherPanels) {
    frm_36_ModuloI1& f = apri();
    f.SSTab1->setTab(3);
    // This box is bound to the column insegna of the form's row, outside the collaborators' panel,
    // so it gives the form something of its own to save.
    f.txt(13).setText(QStringLiteral("DA MARIO"));
    clic(f.cmd(20));
    f.txt(82).setText(QStringLiteral("VERDI"));
    boxes->answer(GetParam().risposta, QStringLiteral("Ci sono altri Riquadri modificati. Desideri salvarli?"));
    // Declining brings a second box, a warning about the validation; with Yes it must not be
    // queued, as it is not expected.
    if (!GetParam().salvato)
        boxes->answer(ui::vbOK, QStringLiteral("I Risultati della validazione potrebbero non rispecchiare la realtà"));
    clic(f.cmd(22));
    // Read from the first box and not with ultimoTitolo(), because after No the last one shown is
    // the warning.
    EXPECT_EQ(boxes->shown().first().request.title.toStdString(), "Salvataggio dati Collaboratore");
    EXPECT_EQ(conta(QStringLiteral("G_COLLAB_TITOLARE_SOCIO")), 1) << "the collaborator is stored either way";
    EXPECT_EQ(i1("insegna").toStdString(), GetParam().salvato ? "DA MARIO" : "");
    // After No the edit of the other panel is neither saved nor lost: it goes on waiting in the
    // window.
    EXPECT_EQ(f.datiModificati, !GetParam().salvato);
    EXPECT_EQ(f.erroreControlli, false);
}

INSTANTIATE_TEST_SUITE_P(Risposte, AltriRiquadriI1, ::testing::Values(CasoAltri{ui::vbYes, true}, CasoAltri{ui::vbNo, false}));

TEST_F(GriglieI1, ACollaboratorWithATaxCodeAndNoBirthDateIsRefused) {
    frm_36_ModuloI1& f = apri();
    f.SSTab1->setTab(3);
    clic(f.cmd(20));
    f.txt(82).setText(QStringLiteral("VERDI"));
    // The code alone brings the request for a birth date: the case above stores a collaborator
    // with neither and is asked nothing.
    f.txt(84).setText(QStringLiteral("VRDGPP85M10H501S"));
    boxes->answer(ui::vbOK, QStringLiteral("Inserire data di nascita"));
    clic(f.cmd(22));
    ASSERT_EQ(boxes->shown().size(), 1) << "no other box: the store stops there";
    EXPECT_EQ(ultimoTitolo().toStdString(), "Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO");
    EXPECT_EQ(conta(QStringLiteral("G_COLLAB_TITOLARE_SOCIO")), 0);
    EXPECT_FALSE(f.Fra(9).isHidden()) << "the detail stays open";
    EXPECT_TRUE(f.erroreControlli);
    EXPECT_FALSE(f.codiciFiscaliValidi);

    // With the right birth date the code is checked against the person.
    f.dtp(18).setText(QStringLiteral("10/08/1985"));
    // The code opens with VRD for VERDI and GPP for GIUSEPPE, and 85M10 is 10 August 1985. LUIGI
    // would give LGU, so the date now agrees but the name doesn't, and the store is refused again.
    f.txt(83).setText(QStringLiteral("LUIGI"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    clic(f.cmd(22));
    EXPECT_EQ(conta(QStringLiteral("G_COLLAB_TITOLARE_SOCIO")), 0);
    f.txt(83).setText(QStringLiteral("GIUSEPPE"));
    // Day 10 in the code is a man's, as a woman's would be written 50. The sex is chosen before
    // the store that has to pass.
    f.cmbSesso(1).setListIndex(0);
    clic(f.cmd(22));
    EXPECT_EQ(conta(QStringLiteral("G_COLLAB_TITOLARE_SOCIO")), 1);
}

TEST_F(GriglieI1, OpeningARowShowsItsCollaboratorAndADeletedRowDoesNotOpen) {
    collaboratore(5, "VERDI", "N");
    collaboratore(6, "NERI", "N");
    frm_36_ModuloI1& f = apri();
    f.SSTab1->setTab(3);
    seleziona(f.Grid(5), 2);
    EXPECT_TRUE(f.Fra(9).isHidden()) << "the selection fills the detail while it stays hidden";
    EXPECT_EQ(f.txt(82).text().toStdString(), "NERI");
    EXPECT_EQ(f.collaboratori.idSelezionato, 6);
    ASSERT_TRUE(f.cmdDettagli->isEnabled());
    clic(*f.cmdDettagli);
    EXPECT_FALSE(f.Fra(9).isHidden());
    EXPECT_TRUE(f.cmd(23).isEnabled());
    // collaboratore() stores no country, and the box still reads "I".
    EXPECT_EQ(f.TxtStato(9).text().toStdString(), "I");
    // Closes the detail without storing and empties its boxes, so nothing of NERI is left for the
    // next one opened.
    clic(f.cmd(23));
    EXPECT_TRUE(f.Fra(9).isHidden());
    EXPECT_EQ(f.txt(82).text(), QString()) << "closed empty";

    seleziona(f.Grid(5), 1);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    clic(f.cmd(21));
    EXPECT_FALSE(f.cmdDettagli->isEnabled());
    // The double click is the other way into the detail. It is called directly because the
    // disabled button guards just its own way in.
    f.Grid_DblClick(5);
    EXPECT_TRUE(f.Fra(9).isHidden()) << "a row marked deleted does not open";
    EXPECT_EQ(conta(QStringLiteral("G_COLLAB_TITOLARE_SOCIO")), 2) << "queued until the save";
}

// ---- The preposto rule ------------------------------------------------------------------

TEST_F(GriglieI1, UnderTheEnrolmentNoCollaboratorIsThePreposto) {
    collaboratore(5, "VERDI", "S");
    // Written before apri(), so the window finds the enrolment already declared when it loads.
    esegui(QStringLiteral("UPDATE MODULO_I1 SET ac_DichiarazioneIscrizione = True WHERE IDMODULO_I1 = 1"));
    frm_36_ModuloI1& f = apri();
    f.SSTab1->setTab(3);
    seleziona(f.Grid(5), 1);
    EXPECT_TRUE(f.Opt(16).value()) << "a stored value is shown as it is";
    EXPECT_TRUE(boxes->shown().isEmpty());
    clic(*f.cmdDettagli);
    // Opt(16) is already on from the stored "S", so No is chosen first; setting Yes again would
    // otherwise be no change and would not put the rule to work.
    f.Opt(17).setValue(true);
    boxes->answer(ui::vbOK, QStringLiteral("Valore non ammesso! Puoi scegliere solo NO."));
    f.Opt(16).setValue(true);
    EXPECT_EQ(ultimoTitolo().toStdString(), "Zelvo Zodu");
    // The refusal puts back both the letter in txt(74) and the option shown.
    EXPECT_EQ(f.txt(74).text().toStdString(), "N");
    EXPECT_TRUE(f.Opt(17).value());
}

TEST_F(GriglieI1, OutsideTheEnrolmentThereIsOnePreposto) {
    collaboratore(5, "VERDI", "S");
    collaboratore(6, "NERI", "N");
    esegui(QStringLiteral("UPDATE MODULO_I1 SET ac_DichiarazioneNonIscrizione = True WHERE IDMODULO_I1 = 1"));
    frm_36_ModuloI1& f = apri();
    f.SSTab1->setTab(3);
    // Row 2 is NERI, stored with "N", while VERDI already holds the "S"; choosing Yes for NERI
    // would make two.
    seleziona(f.Grid(5), 2);
    clic(*f.cmdDettagli);
    boxes->answer(ui::vbOK, QStringLiteral("Valore non ammesso! Esiste già un Preposto."));
    f.Opt(16).setValue(true);
    EXPECT_EQ(f.txt(74).text().toStdString(), "N");
    clic(f.cmd(23));

    // The stored preposto himself is not counted.
    seleziona(f.Grid(5), 1);
    clic(*f.cmdDettagli);
    // VERDI goes to No and back to Yes. The search for another preposto must leave out the
    // collaborator being edited, or his own stored "S" would bar him.
    f.Opt(17).setValue(true);
    f.Opt(16).setValue(true);
    EXPECT_EQ(f.txt(74).text().toStdString(), "S");
    // The single box is the one shown for NERI.
    EXPECT_EQ(boxes->shown().size(), 1);
}

// A filing that may not change: the collaborators' add and delete and
// "Apri Dettaglio" stay, so a collaborator can be read; what would store a
// collaborator or the form is hidden, and nothing reaches the database.
TEST_F(GriglieI1, AReadOnlyFilingKeepsTheCollaboratorsToBeRead) {
    collaboratore(5, "VERDI", "N");
    // Set before apri(), since the window tells the user and hides its buttons as it opens.
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    frm_36_ModuloI1& f = apri();
    for (ui::CommandButton* b : {&f.cmd(22), &f.cmd(23), f.CmdaggDitta, f.cmdAggPersona})
        EXPECT_TRUE(b->isHidden()) << b->displayName().toStdString();
    for (ui::CommandButton* b : {&f.cmd(20), &f.cmd(21), f.cmdDettagli})
        EXPECT_FALSE(b->isHidden()) << b->displayName().toStdString();
    EXPECT_FALSE(f.CmbImprese->isEnabled());
    f.SSTab1->setTab(3);
    seleziona(f.Grid(5), 1);
    clic(*f.cmdDettagli);
    EXPECT_TRUE(f.Fra(9).isVisibleTo(&f)) << "the collaborator's detail opens to be read";
    EXPECT_EQ(f.txt(82).text().toStdString(), "VERDI");
    // The deletion is still asked and can be accepted, but it only joins the queue, and on this
    // filing no save comes to run it.
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    clic(f.cmd(21));
    // It closes without a question.
    f.txt(13).setText(QStringLiteral("ALTRO"));
    f.txt(6).setText(QStringLiteral("VRDGPP85M10H501S"));
    f.unload();
    // The notice on opening and the question about the deletion. A third would mean that closing
    // had asked about the edits typed just above.
    EXPECT_EQ(boxes->shown().size(), 2);
    EXPECT_EQ(conta(QStringLiteral("G_COLLAB_TITOLARE_SOCIO")), 1) << "the deletion never ran";
}

}  // namespace
