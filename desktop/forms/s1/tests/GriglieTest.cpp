// The ten grid panels of S1: a row added, confirmed and stored at once under
// the form row; an addition cancelled; a row deleted only at "&Applica" and
// brought back by "A&nnulla"; the row limits; a failed save deletes nothing.

#include "desktop/forms/s1/tests/BaseS1.h"

#include <QTest>

#include <vector>

namespace {

using testsupport::compila;
using testsupport::Dettaglio;
using testsupport::PannelloProva;

// Drives each grid panel through the form's row methods and then looks in the database, so what
// the screen shows and what is stored are checked apart. The entries of kPannelli feed one shared
// scenario with the boxes to fill and the column that proves the row was written, while
// LimiteProva feeds a second one with a row count for each table. A row moves from AggiungiRiga to
// SalvaRiga, which stores it at once, but CancellaRiga only queues a deletion that waits for the
// save. Answers to message boxes have to be queued before the call that raises them.
const PannelloProva kPannelli[] = {
    {0, "G_ATTI", "IDAtto", {{"txtFormaAtto", "S"}, {"txtCodAtto", "A99"}, {"Dtp(9)", "01/02/2024"}, {"txt(76)", "77"}},
     "codiceAtto", "A99", 1, 0},
    {1, "G_ORGANI_SOCIALI", "IDOrgano", {{"TxtOrgSoc", "CA"}, {"txt(33)", "3"}}, "codiceOrgano", "CA", 5, 4},
    {2, "MODULO_S1_16_IMPRESE_CUI_SUCCEDE", "IDImpresa",
     {{"txt(44)", "11111111115"}, {"txt(45)", "BIANCHI SPA"}, {"TxtTitoloSub", "FU"}}, "titoloSubentro", "FU", 6, 3},
    {3, "G_PATTI_PARASOCIALI", "IDPatto", {{"TxtTipoPatto", "001"}, {"txt(48)", "SINDACATO DI VOTO"}}, "descrizione",
     "SINDACATO DI VOTO", 7, 8},
    {4, "G_CAUSE_RECESSO", "IDCausa", {{"txtCodClausola", "001"}, {"Opt(10)", "1"}}, "clausola_in_statuto", "S", 10, 9},
    {5, "G_STRUMENTI_FINANZIARI", "IDStrumento", {{"TxtStrumenti", "01"}, {"txt(46)", "OBBLIGAZIONI"}}, "codiceStrumento",
     "01", 22, 23},
    {6, "G_PATRIMONIO", "IDPatrimonio", {{"TxtPatrimonio", "001"}, {"Dtp(0)", "10/10/2023"}, {"txt(47)", "IMMOBILE"}},
     "data_costit_modif_chiusura", "10/10/2023", 27, 26},
    {7, "G_ORGANI_POTERI", "IDOrgano_Poteri", {{"TxtOrgani", "CDA"}, {"txt(55)", "ORDINARIA AMMINISTRAZIONE"}},
     "descrizionePoteri", "ORDINARIA AMMINISTRAZIONE", 30, 31},
    {8, "G_STARTUP", "IDStartup", {{"TxtTipoInfo", "001"}, {"txt(41)", "INCUBATORE"}}, "codiceStartup", "001", 33, 32},
    {9, "G_ALTRI_ATTI_FATTI", "IDAtto", {{"TxtAttiFatti", "001"}, {"txt(50)", "DELIBERA"}}, "descrizioneAtto", "DELIBERA",
     39, 38},
};

// googletest builds a new fixture object for each entry of the table, so a panel never sees the
// form opened for another one.
class GriglieS1 : public provas1::BaseS1, public ::testing::WithParamInterface<PannelloProva> {
protected:
    // Counts only the rows that hang on form row 1. A row stored without that link, or under
    // another form, is left out of the count, and the prima + 1 check below then fails.
    long righe(const PannelloProva& p) {
        return conta(QString::fromLatin1(p.tabella), QStringLiteral("IDMODULO_S1 = 1"));
    }
};

// The steps build on one another, and the count has to return to where it began. G_ATTI starts
// with one row, so its count reads 1 after the cancelled row, 1 after the form-wide undo, 2 after
// the confirm, 2 while the deletion is queued and 1 after the save.
TEST_P(GriglieS1, AddConfirmCancelAndQueuedDelete) {
    const PannelloProva& p = GetParam();
    frm_11_ModuloS1& f = apri();
    PannelloGriglia& pannello = f.griglie.at(static_cast<size_t>(p.griglia));
    // Read from the table, not assumed to be zero, because a table can already hold rows when the
    // form opens.
    const long prima = righe(p);

    // Add, then cancel: nothing is written, the detail is locked again.
    f.AggiungiRiga(p.griglia);
    EXPECT_FALSE(f.Grid(p.griglia).enabled()) << "the grid waits for the new row";
    compila(f, p);
    EXPECT_TRUE(f.Cmd(p.annulla).enabled());
    f.AnnullaRiga(p.griglia);
    EXPECT_EQ(righe(p), prima);
    // The add button usable and the confirm button disabled together mean that the panel has left
    // the entry state, which the next AggiungiRiga starts from.
    EXPECT_TRUE(pannello.pulsanti.Aggiungi->enabled());
    EXPECT_FALSE(f.Cmd(p.ok).enabled());

    // Add, then "A&nnulla" reads everything again: the row being added is
    // given up, and a confirm that follows stores nothing.
    f.AggiungiRiga(p.griglia);
    compila(f, p);
    // This is the undo of the whole form, not the panel's own AnnullaRiga used above. Calling the
    // handler directly runs it whatever the state of its button.
    f.cmd_Annulla_Click();
    EXPECT_FALSE(f.Cmd(p.ok).enabled());
    // Called although its button is disabled, so the check covers the method itself: with no row
    // being entered it must store nothing, even when something other than the button calls it.
    f.SalvaRiga(p.griglia);
    EXPECT_EQ(righe(p), prima);
    EXPECT_TRUE(f.Grid(p.griglia).enabled());

    // Add and confirm: the row is stored at once under the form row.
    f.AggiungiRiga(p.griglia);
    compila(f, p);
    // Stops the test here on failure, since SalvaRiga without a started edit stores nothing and
    // the later checks would fail for a reason hard to read.
    ASSERT_TRUE(f.Cmd(p.ok).enabled()) << "the detail's change starts the row edit";
    f.SalvaRiga(p.griglia);
    // Fatal as well: the steps below delete the last grid row, which without the new one would be
    // a row that was there before.
    ASSERT_EQ(righe(p), prima + 1);
    const QString colonna = QString::fromLatin1(p.colonna);
    // Sorting by the key in descending order puts the newest row first, so the check also works in
    // a table that already had rows. It relies on new keys being higher than the stored ones.
    EXPECT_EQ(testo(QStringLiteral("SELECT ") + colonna + QStringLiteral(" FROM ") + QString::fromLatin1(p.tabella) +
                    QStringLiteral(" WHERE IDMODULO_S1 = 1 ORDER BY ") + QString::fromLatin1(p.chiave) +
                    QStringLiteral(" DESC"))
                  .toStdString(),
              p.atteso);
    ui::FlexGrid& g = f.Grid(p.griglia);
    // The grid has a heading line on top of the data: with one row stored before, prima + 2 is 3,
    // made of the heading, the old row and the new one.
    ASSERT_EQ(g.rows(), prima + 2) << "the grid shows the stored row at once";

    // Delete it: queued until "&Applica"; "A&nnulla" brings it back.
    g.setRow(g.rows() - 1);
    f.SelezionaRiga(p.griglia);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.CancellaRiga(p.griglia);
    // Column 0 carries the row's mark. A queued row keeps its line in the grid and gets an X
    // there, so the number of lines does not change.
    EXPECT_EQ(g.textMatrix(g.rows() - 1, 0).toStdString(), "X");
    EXPECT_EQ(righe(p), prima + 1) << "only queued";
    EXPECT_TRUE(f.cmd_Annulla->enabled());
    f.cmd_Annulla_Click();
    EXPECT_EQ(righe(p), prima + 1);
    EXPECT_NE(g.textMatrix(g.rows() - 1, 0).toStdString(), "X");

    // The undo has read the grid again, so the row is chosen afresh and does not depend on a
    // selection surviving the reload.
    g.setRow(g.rows() - 1);
    f.SelezionaRiga(p.griglia);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.CancellaRiga(p.griglia);
    // Qt drops mouse events sent to a disabled widget, so the click also shows that a queued
    // deletion by itself enables the save button.
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(righe(p), prima) << "deleted by the save";
}

// The cases are numbered from 0 in table order, and as the table is sorted by panel, the number in
// a test's name is also its panel number.
INSTANTIATE_TEST_SUITE_P(Pannelli, GriglieS1, ::testing::ValuesIn(kPannelli));

// Kept apart from GriglieS1 because these tests take no parameter and run once, each on a fixed
// panel.
class GriglieS1Casi : public provas1::BaseS1 {};

// A panel's limit counts every row of its table, those marked deleted too:
// their deletion waits for "&Applica", and a row confirmed in their place
// would stay stored when "A&nnulla" brings them back.
struct LimiteProva {
    int griglia;
    const char* tabella;
    const char* chiave;
    int limite;
    // The buttons value the message box must be requested with: 0 is a plain OK box, vbExclamation
    // adds the icon. Panels differ here, so it is part of the data.
    int icona;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LimiteProva. Without it a failing case would print the struct as raw bytes.
void PrintTo(const LimiteProva& l, std::ostream* os) { *os << l.tabella; }

class LimitiS1 : public provas1::BaseS1, public ::testing::WithParamInterface<LimiteProva> {};

// Fills the table to its limit, then asks for one more row three times: with all rows stored, with
// one marked deleted, and after the save. For G_PATTI_PARASOCIALI the stored count is 3, 3 and 2,
// and only the last request is granted.
TEST_P(LimitiS1, TheLimitHoldsOverTheStoredRowsUntilTheSaveDeletesOne) {
    const LimiteProva& l = GetParam();
    const QString tabella = QString::fromLatin1(l.tabella);
    // Empties the whole table first, so the keys 1 to limite inserted next cannot collide with
    // rows already there and the count is exactly the limit.
    esegui(QStringLiteral("DELETE FROM ") + tabella);
    for (int i = 1; i <= l.limite; ++i)
        esegui(QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" (") + QString::fromLatin1(l.chiave) +
                   QStringLiteral(", IDMODULO_S1) VALUES (?, 1)"),
               {vb::Variant(static_cast<long>(i))});
    // Opened only after the inserts, so that the load finds the table already full.
    frm_11_ModuloS1& f = apri();
    const QString limite = QStringLiteral("Non è possibile aggiungere più di ") + QString::number(l.limite) +
                           QStringLiteral(" occorrenze!");
    boxes->answer(ui::vbOK, limite);
    f.AggiungiRiga(l.griglia);
    // Fatal because back() on an empty list is undefined.
    ASSERT_FALSE(boxes->shown().isEmpty());
    EXPECT_EQ(boxes->shown().back().request.buttons, l.icona);
    EXPECT_TRUE(f.Grid(l.griglia).enabled()) << "the panel is left as it was";

    f.Grid(l.griglia).setRow(1);
    f.SelezionaRiga(l.griglia);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.CancellaRiga(l.griglia);
    boxes->answer(ui::vbOK, limite);
    f.AggiungiRiga(l.griglia);
    EXPECT_TRUE(f.Grid(l.griglia).enabled()) << "a row marked deleted is still stored";
    // Clears the queued deletion, so the next part starts again from a full table with no row
    // marked.
    f.cmd_Annulla_Click();
    EXPECT_EQ(conta(tabella, QStringLiteral("IDMODULO_S1 = 1")), l.limite);

    // Once the save has deleted one, there is room for one.
    f.Grid(l.griglia).setRow(1);
    f.SelezionaRiga(l.griglia);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.CancellaRiga(l.griglia);
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    ASSERT_EQ(conta(tabella, QStringLiteral("IDMODULO_S1 = 1")), l.limite - 1);
    f.AggiungiRiga(l.griglia);
    // A disabled grid is the success here: the panel waits for the new row, as in the first test
    // of GriglieS1.
    EXPECT_FALSE(f.Grid(l.griglia).enabled());
    // Shows that every queued answer was used, both limit messages included, so no expected box
    // was silently left out.
    EXPECT_EQ(boxes->pending(), 0);
}

// Panel 0 has no entry, so the case numbers run one behind the panel numbers: case 0 is panel 1.
INSTANTIATE_TEST_SUITE_P(
    Pannelli, LimitiS1,
    ::testing::Values(LimiteProva{1, "G_ORGANI_SOCIALI", "IDOrgano", 5, 0},
                      LimiteProva{2, "MODULO_S1_16_IMPRESE_CUI_SUCCEDE", "IDImpresa", 3, 0},
                      LimiteProva{3, "G_PATTI_PARASOCIALI", "IDPatto", 3, 0},
                      LimiteProva{4, "G_CAUSE_RECESSO", "IDCausa", 7, ui::vbExclamation},
                      LimiteProva{5, "G_STRUMENTI_FINANZIARI", "IDStrumento", 8, 0},
                      LimiteProva{6, "G_PATRIMONIO", "IDPatrimonio", 4, 0},
                      LimiteProva{7, "G_ORGANI_POTERI", "IDOrgano_Poteri", 10, 0},
                      LimiteProva{8, "G_STARTUP", "IDStartup", 25, ui::vbExclamation},
                      LimiteProva{9, "G_ALTRI_ATTI_FATTI", "IDAtto", 10, ui::vbExclamation}));

TEST_F(GriglieS1Casi, AFailedSaveDeletesNothingAndKeepsTheDeletionQueued) {
    // Set before apri() because the load depends on it: the form then binds 82 fields instead of
    // 81, and txt(35) shows the stored normalisation state.
    globali().normalizzatorePresente = true;
    frm_11_ModuloS1& f = apri();
    f.Grid(0).setRow(1);
    f.SelezionaRiga(0);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.CancellaRiga(0);
    // The seat's normalisation state is a number: a text there fails the write.
    f.txt(35).setText(QStringLiteral("X"));
    boxes->answer(ui::vbOK, QStringLiteral("Si e' verificato un problema nel salvataggio dei dati."));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(conta(QStringLiteral("G_ATTI"), QStringLiteral("IDAtto = 1")), 1) << "nothing deleted";
    // The queue must outlive the failure. The second SalvaModulo below deletes the row without it
    // being selected or confirmed again.
    EXPECT_EQ(f.cancellazioniInSospeso.size(), 1);

    f.txt(35).setText(QStringLiteral("3"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(conta(QStringLiteral("G_ATTI"), QStringLiteral("IDAtto = 1")), 0);
}

TEST_F(GriglieS1Casi, ChoosingARowShowsItInTheDetailAndValidationMarksItsRows) {
    esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_S1, codiceFormaAtto, codiceAtto, allegato_statuto_patto_integrale) "
                          "VALUES (2, 1, 'S', 'A99', 'N')"));
    globali().cfgValidazioneImmediata = QStringLiteral("S");
    rapporto(QStringLiteral("<esito><modulo id='1' codice='2'><riquadro y='66' valido='0'><occorrenza ordinale='2' "
                            "valido='0'><campo z='20' nome='codiceatto' valido='0' errore='O'></campo></occorrenza>"
                            "</riquadro></modulo></esito>"));
    frm_11_ModuloS1& f = apri();
    ui::FlexGrid& g = f.Grid(0);
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.textMatrix(2, 0).toStdString(), "!") << "the row the report finds invalid";
    EXPECT_EQ(g.textMatrix(1, 0).toStdString(), "");
    g.setRow(2);
    f.SelezionaRiga(0);
    EXPECT_EQ(f.txtCodAtto->text().toStdString(), "A99");
    EXPECT_TRUE(f.Opt(3).value()) << "the holder shows as its option";
    EXPECT_EQ(f.txtCodAtto->backColor(), 0x00FFFF) << "the invalid field of the row";
    EXPECT_TRUE(f.txtCodAtto->enabled());
    EXPECT_FALSE(f.Cmd(1).enabled()) << "no edit yet";
    // Changing a detail box of a chosen row starts an edit just as AggiungiRiga does: confirm
    // becomes possible and the grid is locked until the row is settled.
    f.txt(76).setText(QStringLiteral("99"));
    EXPECT_TRUE(f.Cmd(1).enabled());
    EXPECT_FALSE(f.Grid(0).enabled());
}

TEST_F(GriglieS1Casi, ThePredecessorsPanelOffersTheRegistrysCompanies) {
    // 40000 lies above 32767, the highest signed 16-bit number. Cut to that size it would come
    // back as -25536, and the loop below would not find it.
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, senzaCodiceFiscale) "
                          "VALUES (40000, '02345678904', 'GRANDE IMPRESA SPA', False)"));
    frm_11_ModuloS1& f = apri();
    f.SSTab1->setTab(6);
    QTest::mouseClick(&f.Cmd(16), Qt::LeftButton);
    ui::ComboBox& imprese = f.cmbImprese(0);
    ASSERT_EQ(imprese.listCount(), 4) << "a blank and the three companies";
    EXPECT_EQ(imprese.listIndex(), -1);
    // A key beyond 16 bits is a key like any other.
    for (int i = 0; i < imprese.listCount(); ++i)
        if (imprese.itemData(i) == 40000) imprese.setListIndex(i);
    // Setting the list index is enough: it copies name and tax code into the row's boxes and
    // starts the entry, with no further click.
    EXPECT_EQ(f.txt(45).text().toStdString(), "GRANDE IMPRESA SPA");
    EXPECT_EQ(f.txt(44).text().toStdString(), "02345678904");
    EXPECT_TRUE(f.Cmd(6).enabled()) << "the row is being entered";
}

}  // namespace
