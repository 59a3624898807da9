// The six grid panels of the start and change windows: a row added,
// confirmed and stored at once under the form row; an addition cancelled;
// a row deleted only at "&Applica" and brought back by "A&nnulla"; the row
// limits; a failed save deletes nothing.

#include "desktop/forms/s5/tests/BaseS5.h"

#include <vector>

namespace {

struct Dettaglio {
    const char* controllo;
    const char* valore;
};

// A grid panel: the window, its grid, buttons, table and key, the detail it
// is filled with, a column and the value stored there.
struct PannelloProva {
    const char* nome;
    int tipo;
    int griglia, aggiungi, cancella, ok, annulla;
    const char* tabella;
    const char* chiave;
    std::vector<Dettaglio> dettaglio;
    const char* colonna;
    const char* atteso;
};

const PannelloProva kPannelli[] = {
    {"InizioAlbi", 1, 1, 9, 10, 3, 4, "G_ALBI_RUOLI", "IDAlboRuolo",
     {{"TxtEnte", "AC"}, {"TxtDenAlbo", "AM"}, {"Dtp(2)", "15/01/2020"}, {"txt(6)", "1234"}, {"txtPrv", "RM"},
      {"TxtLettera", "IMM"}, {"txt(28)", "AGENTE IMMOBILIARE"}},
     "lettera", "IMM"},
    {"InizioLicenze", 1, 2, 14, 15, 0, 1, "G_LICENZE_AUTORIZZAZIONI", "IDLicenza",
     {{"TxtLicenza(0)", "CO"}, {"TxtDenLic", "001"}, {"Dtp(4)", "15/03/2024"}, {"txt(7)", "55"}},
     "codiceDenominazioneLicenza", "001"},
    {"InizioFamiliari", 1, 0, 8, 11, 6, 7, "G_FAMILIARI_PARTECIPI_ATTIVITA", "idFamiliariPartecipi",
     {{"chkTipoSelezione", "0"}, {"txt(11)", "ROSSI"}, {"txt(12)", "MARIO"}, {"txt(13)", "RSSMRA80A01H501U"}},
     "codiceFiscale", "RSSMRA80A01H501U"},
    {"InizioOpere", 1, 9, 34, 35, 32, 33, "G_OPERE", "IDOpera", {{"TxtOpere(0)", "OG1"}}, "CodOpera", "OG1"},
    {"InizioBeni", 1, 3, 12, 13, 5, 2, "G_BENI_SERVIZI", "IDBeneServizio", {{"TxtBeniServizi", "C"}}, "CodiceBene", "C"},
    {"InizioICNPO", 1, 4, 20, 21, 19, 18, "G_ATTIVITA_ICNPO", "IDAttivita", {{"TxtAttICNPO", "01200"}}, "CodiceICNPO",
     "01200"},
    {"ModificaFamiliari", 2, 3, 3, 2, 0, 1, "G_FAMILIARI_PARTECIPI_ATTIVITA", "idFamiliariPartecipi",
     {{"chkTipoSelezione", "0"}, {"txt(29)", "BIANCHI"}, {"txt(28)", "ANNA"}, {"txt(27)", "BNCNNA85C41F205D"}},
     "codiceFiscale", "BNCNNA85C41F205D"},
    {"ModificaAlbi", 2, 0, 6, 7, 5, 4, "G_ALBI_RUOLI", "IDAlboRuolo",
     {{"TxtEnte", "AC"}, {"TxtDenAlbo", "AR"}, {"Dtp(16)", "16/02/2021"}, {"txt(25)", "5678"}, {"txtPrv(0)", "MI"},
      {"txt(11)", "AGENTE DI COMMERCIO"}},
     "codiceProvincia", "MI"},
    {"ModificaOpere", 2, 9, 34, 35, 32, 33, "G_OPERE", "IDOpera", {{"TxtOpere(0)", "OG2"}}, "CodOpera", "OG2"},
    {"ModificaLicenze", 2, 2, 16, 17, 14, 15, "G_LICENZE_AUTORIZZAZIONI", "IDLicenza",
     {{"TxtLicenza(0)", "PR"}, {"TxtDenLic", "002"}, {"Dtp(21)", "21/05/2024"}, {"txt(26)", "77"}}, "codiceEnte", "PR"},
    {"ModificaBeni", 2, 1, 12, 13, 8, 9, "G_BENI_SERVIZI", "IDBeneServizio", {{"TxtBeniServizi", "A"}}, "CodiceBene", "A"},
    {"ModificaICNPO", 2, 4, 20, 21, 19, 18, "G_ATTIVITA_ICNPO", "IDAttivita", {{"TxtAttICNPO", "01100"}}, "CodiceICNPO",
     "01100"},
};

void compila(FormModulo& f, const PannelloProva& p) {
    for (const Dettaglio& d : p.dettaglio) {
        ui::Control* c = f.control(QString::fromLatin1(d.controllo));
        ASSERT_TRUE(c) << d.controllo;
        if (auto* t = dynamic_cast<ui::TextBox*>(c)) t->setText(QString::fromLatin1(d.valore));
        else if (auto* k = dynamic_cast<ui::CheckBox*>(c)) k->setValue(QString::fromLatin1(d.valore).toInt());
    }
}

class GriglieS5 : public provas5::BaseS5, public ::testing::WithParamInterface<PannelloProva> {
protected:
    long righe() { return conta(QString::fromLatin1(GetParam().tabella), QStringLiteral("IDMODULO_S5 = 1")); }
    void cancellaUltima(Frm_32_ModuloS5& f) {
        ui::FlexGrid& g = f.Grid(GetParam().griglia);
        g.setRow(g.rows() - 1);
        boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
        f.Cmd(GetParam().cancella).click();
    }
};

TEST_P(GriglieS5, AddConfirmCancelAndQueuedDelete) {
    const PannelloProva& p = GetParam();
    Frm_32_ModuloS5& f = apriS5(p.tipo);
    ui::FlexGrid& g = f.Grid(p.griglia);
    ASSERT_EQ(g.rows(), 1) << "no rows yet";

    // Add, then cancel: nothing is written, the grid is free again.
    f.Cmd(p.aggiungi).click();
    EXPECT_FALSE(g.enabled()) << "the grid waits for the new row";
    compila(f, p);
    EXPECT_TRUE(f.Cmd(p.annulla).enabled());
    f.Cmd(p.annulla).click();
    EXPECT_EQ(righe(), 0);
    EXPECT_TRUE(g.enabled());
    EXPECT_FALSE(f.Cmd(p.ok).enabled());

    // Add and confirm: the row is stored at once under the form row.
    f.Cmd(p.aggiungi).click();
    compila(f, p);
    ASSERT_TRUE(f.Cmd(p.ok).enabled()) << "the detail's change starts the row edit";
    f.Cmd(p.ok).click();
    ASSERT_EQ(righe(), 1);
    EXPECT_EQ(testo(QStringLiteral("SELECT ") + QString::fromLatin1(p.colonna) + QStringLiteral(" FROM ") +
                    QString::fromLatin1(p.tabella) + QStringLiteral(" WHERE IDMODULO_S5 = 1"))
                  .toStdString(),
              p.atteso);
    ASSERT_EQ(g.rows(), 2) << "the grid shows the stored row at once";
    EXPECT_TRUE(f.cmd_Salva->enabled());

    // Delete it: queued until "&Applica"; "A&nnulla" brings it back.
    cancellaUltima(f);
    EXPECT_EQ(g.textMatrix(1, 0).toStdString(), "X");
    EXPECT_EQ(righe(), 1) << "only queued";
    f.cmd_Annulla->click();
    EXPECT_EQ(righe(), 1);
    EXPECT_NE(g.textMatrix(1, 0).toStdString(), "X");

    cancellaUltima(f);
    f.cmd_Salva->click();
    EXPECT_EQ(righe(), 0) << "deleted by the save";
    EXPECT_TRUE(f.cancellazioniInSospeso.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pannelli, GriglieS5, ::testing::ValuesIn(kPannelli),
                         [](const ::testing::TestParamInfo<PannelloProva>& i) { return std::string(i.param.nome); });

class GriglieS5Casi : public provas5::BaseS5 {};

// Two licences at most, eight family members; a row marked deleted makes room.
TEST_F(GriglieS5Casi, ARowLimitCountsTheLiveRowsAndRefusesOneMore) {
    for (int id : {1, 2})
        esegui(QStringLiteral("INSERT INTO G_LICENZE_AUTORIZZAZIONI (IDLicenza, IDMODULO_S5, codiceEnte) VALUES (?, 1, 'CO')"),
               {vb::Variant(static_cast<long>(id))});
    for (int id = 1; id <= 8; ++id)
        esegui(QStringLiteral("INSERT INTO G_FAMILIARI_PARTECIPI_ATTIVITA (idFamiliariPartecipi, IDMODULO_S5, cognome) "
                              "VALUES (?, 1, 'ROSSI')"),
               {vb::Variant(static_cast<long>(id))});
    Frm_32_ModuloS5& f = apriS5(1);
    boxes->answer(ui::vbOK, QStringLiteral("Non è possibile aggiungere più di 2 occorrenze!"));
    f.Cmd(14).click();
    EXPECT_TRUE(f.Grid(2).enabled()) << "the panel is left as it was";
    boxes->answer(ui::vbOK, QStringLiteral("Non è possibile aggiungere più di 8 occorrenze!"));
    f.Cmd(8).click();
    EXPECT_TRUE(f.Grid(0).enabled());
    f.Grid(2).setRow(2);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.Cmd(15).click();
    f.Cmd(14).click();
    EXPECT_FALSE(f.Grid(2).enabled()) << "room for one more";
}

// The change window runs its queued deletions before the row in the same
// transaction: a row write that fails deletes nothing and keeps the queue.
TEST_F(GriglieS5Casi, AFailedSaveDeletesNothingAndKeepsTheDeletionQueued) {
    esegui(QStringLiteral("INSERT INTO G_FAMILIARI_PARTECIPI_ATTIVITA (idFamiliariPartecipi, IDMODULO_S5, cognome, nome, "
                          "codiceFiscale) VALUES (7, 1, 'ROSSI', 'MARIO', 'RSSMRA80A01H501U')"));
    Frm_32_ModuloS5& f = apriS5(2);
    f.Grid(3).setRow(1);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.Cmd(2).click();
    ASSERT_EQ(f.cancellazioniInSospeso.size(), 1);
    // The REA number is a number: a text there fails the write.
    f.txt(6).setText(QStringLiteral("X"));
    boxes->answer(ui::vbOK, QStringLiteral("Si e' verificato un problema nel salvataggio dei dati."));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(conta(QStringLiteral("G_FAMILIARI_PARTECIPI_ATTIVITA")), 1) << "nothing deleted";
    EXPECT_EQ(f.cancellazioniInSospeso.size(), 1);
    EXPECT_TRUE(f.cmd_Salva->enabled());

    f.txt(6).setText(QStringLiteral("123"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(conta(QStringLiteral("G_FAMILIARI_PARTECIPI_ATTIVITA")), 0);
}

// A reload of the start window gives the queued deletions up; the change
// window keeps them until "A&nnulla".
TEST_F(GriglieS5Casi, TheStartWindowsReloadGivesUpItsQueuedDeletions) {
    esegui(QStringLiteral("INSERT INTO G_OPERE (IDOpera, IDMODULO_S5, CodOpera) VALUES (3, 1, 'OG1')"));
    Frm_32_ModuloS5& f = apriS5(1);
    f.Grid(9).setRow(1);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.Cmd(35).click();
    ASSERT_EQ(f.cancellazioniInSospeso.size(), 1);
    f.RicaricaModulo();
    EXPECT_TRUE(f.cancellazioniInSospeso.isEmpty());
    EXPECT_NE(f.Grid(9).textMatrix(1, 0).toStdString(), "X");
}

}  // namespace
