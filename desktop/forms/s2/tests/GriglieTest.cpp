// The twelve grid panels of S2: a row added, confirmed and stored at once
// under the form row; an addition cancelled; a row deleted only at
// "&Applica" and brought back by "A&nnulla"; and what some panels add: the
// row limit, the bodies' warning, the company lists of a new merger,
// demerger or network row.

#include "desktop/forms/s2/tests/BaseS2.h"

#include <QTest>

#include <vector>

namespace {

using testsupport::compila;
using testsupport::Dettaglio;
using testsupport::PannelloProva;

const PannelloProva kPannelli[] = {
    {0, "G_ATTI", "IDAtto", {{"txtFormaAtto", "B"}, {"txtCodAtto", "A02"}, {"Dtp(44)", "01/02/2024"}, {"txt(76)", "77"}},
     "codiceAtto", "A02", 0, 9},
    {1, "G_ORGANI_SOCIALI", "IDOrgano", {{"TxtOrgSoc", "CA"}, {"txt(33)", "3"}}, "codiceOrgano", "CA", 4, 5},
    {2, "MODULO_S2_11_FUSIONE_IMPRESE", "IDImpresa",
     {{"txt(75)", "02345678904"}, {"txt(4)", "gialli srl"}, {"txt(5)", "napoli"}, {"TxtStatoEUID(1)", "DE"},
      {"TxtCodRegistroEUID(1)", "DEB1001"}, {"txt(74)", "HRB-12345"}},
     "sede", "NAPOLI", 2, 1},
    {3, "MODULO_S2_12_SCISSIONE_IMPRESE", "IDImpresa",
     {{"txt(89)", "02345678904"}, {"txt(91)", "gialli srl"}, {"txt(90)", "napoli"}}, "denominazione", "GIALLI SRL", 3, 6},
    {4, "G_ORGANI_POTERI", "IDOrgano_Poteri", {{"TxtOrgani", "CDA"}, {"txt(42)", "ORDINARIA AMMINISTRAZIONE"}},
     "descrizionePoteri", "ORDINARIA AMMINISTRAZIONE", 7, 8},
    {5, "G_STRUMENTI_FINANZIARI", "IDStrumento", {{"TxtStrumenti", "01"}, {"txt(39)", "OBBLIGAZIONI"}},
     "codiceStrumento", "01", 22, 23},
    {6, "G_PATRIMONIO", "IDPatrimonio", {{"TxtPatrimonio", "001"}, {"Dtp(0)", "10/10/2023"}, {"txt(46)", "IMMOBILE"}},
     "data_costit_modif_chiusura", "10/10/2023", 27, 26},
    {7, "G_PATTI_PARASOCIALI", "IDPatto", {{"TxtTipoPatto", "001"}, {"txt(17)", "SINDACATO DI VOTO"}}, "descrizione",
     "SINDACATO DI VOTO", 28, 29},
    {8, "G_CAUSE_RECESSO", "IDCausa", {{"txtCodClausola", "003"}, {"Opt(31)", "1"}}, "clausola_in_statuto", "S", 33, 32},
    {9, "G_ALTRI_ATTI_FATTI", "IDAtto", {{"TxtAttiFatti", "001"}, {"txt(31)", "DELIBERA"}}, "descrizioneAtto", "DELIBERA",
     39, 38},
    {10, "G_IMPRESE_RETE", "IDImpresa", {{"txt(94)", "11111111115"}, {"txt(93)", "BIANCHI SPA"}, {"Opt(41)", "1"}},
     "sogg_mandatario_comune", "N", 43, 42},
    {11, "G_STARTUP", "IDStartup", {{"TxtTipoInfo", "001"}, {"txt(71)", "INCUBATORE"}}, "codiceStartup", "001", 46, 47},
};

class GriglieS2 : public provas2::BaseS2, public ::testing::WithParamInterface<PannelloProva> {
protected:
    long righe(const PannelloProva& p) {
        return conta(QString::fromLatin1(p.tabella), QStringLiteral("IDMODULO_S2 = 1"));
    }
};

TEST_P(GriglieS2, AddConfirmCancelAndQueuedDelete) {
    const PannelloProva& p = GetParam();
    Frm_12_ModuloS2& f = apri(QString(), QString());
    PannelloGriglia& pannello = f.griglie.at(static_cast<size_t>(p.griglia));
    const long prima = righe(p);

    // Add, then cancel: nothing is written, the detail is locked again.
    f.AggiungiRiga(p.griglia);
    EXPECT_FALSE(f.Grid(p.griglia).enabled()) << "the grid waits for the new row";
    compila(f, p);
    EXPECT_TRUE(f.Cmd(p.annulla).enabled());
    f.AnnullaRiga(p.griglia);
    EXPECT_EQ(righe(p), prima);
    EXPECT_TRUE(pannello.pulsanti.Aggiungi->enabled());
    EXPECT_FALSE(f.Cmd(p.ok).enabled());

    // Add and confirm: the row is stored at once under the form row.
    f.AggiungiRiga(p.griglia);
    compila(f, p);
    ASSERT_TRUE(f.Cmd(p.ok).enabled()) << "the detail's change starts the row edit";
    f.SalvaRiga(p.griglia);
    ASSERT_EQ(righe(p), prima + 1);
    EXPECT_EQ(testo(QStringLiteral("SELECT ") + QString::fromLatin1(p.colonna) + QStringLiteral(" FROM ") +
                    QString::fromLatin1(p.tabella) + QStringLiteral(" WHERE IDMODULO_S2 = 1 ORDER BY ") +
                    QString::fromLatin1(p.chiave) + QStringLiteral(" DESC"))
                  .toStdString(),
              p.atteso);
    ui::FlexGrid& g = f.Grid(p.griglia);
    ASSERT_EQ(g.rows(), prima + 2) << "the grid shows the stored row at once";

    // Delete it: queued until "&Applica"; "A&nnulla" brings it back.
    g.setRow(g.rows() - 1);
    f.SelezionaRiga(p.griglia);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.CancellaRiga(p.griglia);
    EXPECT_EQ(g.textMatrix(g.rows() - 1, 0).toStdString(), "X");
    EXPECT_EQ(righe(p), prima + 1) << "only queued";
    f.cmd_Annulla_Click();
    EXPECT_EQ(righe(p), prima + 1);
    EXPECT_NE(g.textMatrix(g.rows() - 1, 0).toStdString(), "X");

    g.setRow(g.rows() - 1);
    f.SelezionaRiga(p.griglia);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.CancellaRiga(p.griglia);
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(righe(p), prima) << "deleted by the save";
}

INSTANTIATE_TEST_SUITE_P(Pannelli, GriglieS2, ::testing::ValuesIn(kPannelli),
                         [](const ::testing::TestParamInfo<PannelloProva>& i) {
                             return QString::fromLatin1(i.param.tabella).remove(QLatin1Char('_')).toStdString();
                         });

class GriglieS2Casi : public provas2::BaseS2 {};

TEST_F(GriglieS2Casi, ARowLimitCountsTheLiveRowsAndRefusesOneMore) {
    for (const char* riga : {"1, 1, '001', 'UNO'", "2, 1, '002', 'DUE'", "3, 1, '003', 'TRE'"})
        esegui(QStringLiteral("INSERT INTO G_PATTI_PARASOCIALI (IDPatto, IDMODULO_S2, codicePatto, descrizione) VALUES (") +
               QString::fromLatin1(riga) + QStringLiteral(")"));
    Frm_12_ModuloS2& f = apri(QString(), QString());
    boxes->answer(ui::vbOK, QStringLiteral("Non è possibile aggiungere più di 3 occorrenze!"));
    f.AggiungiRiga(7);
    EXPECT_TRUE(f.Grid(7).enabled()) << "the panel is left as it was";
    // A row marked deleted makes room.
    f.Grid(7).setRow(2);
    f.SelezionaRiga(7);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.CancellaRiga(7);
    f.AggiungiRiga(7);
    EXPECT_FALSE(f.Grid(7).enabled());
}

// A bodies' row whose write fails is told once, by the write's own notice.
TEST_F(GriglieS2Casi, ABodiesRowWhoseWriteFailsIsToldOnce) {
    Frm_12_ModuloS2& f = apri(QString(), QString());
    scheda(5);
    // The table gone from under the window: the row's write fails.
    db().tableDefs()[QStringLiteral("G_ORGANI_SOCIALI")]->setName(QStringLiteral("G_ORGANI_SOCIALI_ALTROVE"));
    QTest::mouseClick(&f.Cmd(17), Qt::LeftButton);
    f.txt(33).setText(QStringLiteral("3"));
    boxes->answer(ui::vbOK);
    QTest::mouseClick(&f.Cmd(4), Qt::LeftButton);
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_EQ(boxes->shown().size(), 1U);
    EXPECT_NE(boxes->shown().back().request.title, QStringLiteral("Errore di salvataggio"));
    EXPECT_EQ(conta(QStringLiteral("G_ORGANI_SOCIALI_ALTROVE")), 0);
    EXPECT_TRUE(f.Cmd(4).enabled()) << "the row stays open as it was";
}

// Only the bodies' grid tells of a row it could not store.
TEST_F(GriglieS2Casi, ABodiesRowThatIsNotStoredIsToldTheOthersSayNothing) {
    Frm_12_ModuloS2& f = apri(QString(), QString());
    scheda(5);
    QTest::mouseClick(&f.Cmd(17), Qt::LeftButton);
    f.txt(33).setText(QStringLiteral("3"));
    f.txt(33).setText(QString());
    ASSERT_TRUE(f.Cmd(4).enabled());
    boxes->answer(ui::vbOK, QStringLiteral("Si è verificato un problema nel salvataggio dei dati."));
    QTest::mouseClick(&f.Cmd(4), Qt::LeftButton);
    EXPECT_EQ(boxes->shown().size(), 1U);
    EXPECT_EQ(conta(QStringLiteral("G_ORGANI_SOCIALI")), 0);

    scheda(12);
    QTest::mouseClick(&f.Cmd(31), Qt::LeftButton);
    f.txt(17).setText(QStringLiteral("X"));
    f.txt(17).setText(QString());
    QTest::mouseClick(&f.Cmd(28), Qt::LeftButton);
    EXPECT_EQ(boxes->shown().size(), 1U) << "no box for the agreements' grid";
}

// A new merger row offers every registry company but the individual
// enterprises, none chosen and no blank; choosing one fills the row.
TEST_F(GriglieS2Casi, ANewMergerRowOffersTheRegistrysCompaniesAndChoosingOneFillsTheRow) {
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, comune, "
                          "ImpresaIndividuale) VALUES (40000, '02345678904', 'GRANDE IMPRESA SPA', 'NAPOLI', False)"));
    Frm_12_ModuloS2& f = apri(QString(), QString());
    scheda(4);
    QTest::mouseClick(&f.Cmd(12), Qt::LeftButton);
    ui::ComboBox& imprese = f.cmbImprese(0);
    ASSERT_EQ(imprese.listCount(), 3) << "BIANCHI SPA, GRANDE IMPRESA SPA, ROSSI SRL";
    EXPECT_EQ(imprese.listIndex(), -1);
    EXPECT_EQ(imprese.list(0).toStdString(), "BIANCHI SPA");
    // A key beyond 16 bits is a key like any other.
    imprese.setListIndex(1);
    EXPECT_EQ(f.txt(4).text().toStdString(), "GRANDE IMPRESA SPA");
    EXPECT_EQ(f.txt(5).text().toStdString(), "NAPOLI");
    EXPECT_EQ(f.txt(75).text().toStdString(), "02345678904");
    EXPECT_TRUE(f.Cmd(2).enabled()) << "the row is being entered";
    f.SalvaRiga(2);
    EXPECT_EQ(testo(QStringLiteral("SELECT codiceFiscale FROM MODULO_S2_11_FUSIONE_IMPRESE WHERE IDMODULO_S2 = 1"))
                  .toStdString(),
              "02345678904");

    // A name typed that the registry has chooses that company.
    QTest::mouseClick(&f.Cmd(15), Qt::LeftButton);
    f.txt(91).setText(QStringLiteral("BIANCHI SPA"));
    EXPECT_EQ(f.cmbImprese(1).text().toStdString(), "BIANCHI SPA");
    EXPECT_EQ(f.txt(89).text().toStdString(), "11111111115");
    EXPECT_EQ(f.txt(90).text().toStdString(), "MILANO");
}

// The network's list holds the registry's companies with a company tax code
// or none; choosing one fills the row's name and tax code.
TEST_F(GriglieS2Casi, TheNetworkListLeavesOutPersonalTaxCodesAndFillsTheRow) {
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, Denominazione1, ImpresaIndividuale) VALUES (4, "
                          "'SENZA CODICE SNC', False)"));
    Frm_12_ModuloS2& f = apri(QString(), QString());
    scheda(14);
    QTest::mouseClick(&f.Cmd(41), Qt::LeftButton);
    QStringList nomi;
    for (int i = 0; i < f.CmbImpresa->listCount(); ++i) nomi << f.CmbImpresa->list(i);
    EXPECT_EQ(nomi.join(QLatin1Char('|')).toStdString(), "BIANCHI SPA|ROSSI SRL|SENZA CODICE SNC");
    f.CmbImpresa->setListIndex(0);
    EXPECT_EQ(f.txt(93).text().toStdString(), "BIANCHI SPA");
    EXPECT_EQ(f.txt(94).text().toStdString(), "11111111115");
}

}  // namespace
