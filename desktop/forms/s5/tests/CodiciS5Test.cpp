// The code fields of the three windows: box and list in step both ways, a
// code the table lacks refused, an incomplete code reported with its panel's
// title when the box is left; the codes of any length; the INPS office.

#include "desktop/forms/s5/tests/BaseS5.h"

#include "core/common/commonCombo.h"

namespace {

struct CoppiaCodice {
    const char* nome;
    int tipo;
    const char* casella;
    const char* combo;
    const char* valido;
    const char* mancante;  // a code of the strict length the table lacks
    // Leaving with an incomplete code: the tabs that show the box (-1: not
    // tried), the add button of the grid whose row it edits (-1: none), the
    // code, the message and its title.
    int scheda, scheda2, aggiungi;
    const char* incompleto;
    const char* messaggio;
    const char* titolo;
};

const char* const kAlboA5 = "Riq. A5 / ISCRIZIONI IN ALBI, RUOLI, ELENCHI, REGISTRI etc.";
const char* const kC3 = "Riq. C3 / CANCELLAZIONE DALLA SEZIONE SPECIALE QUALIFICA IMPRENDITORI AGRICOLI";

const CoppiaCodice kCoppie[] = {
    {"InizioICNPO", 1, "TxtAttICNPO", "CmbAttICNPO", "01100", "99999", 6, -1, 20, "011",
     "Codice Attività ICNPO inserito non Corretto!", "Riq. AL / IMPRESA SOCIALE"},
    {"InizioDenAlbo", 1, "TxtDenAlbo", "cmbDenAlbo", "AM", "ZZ", 5, 0, 9, "A",
     "Codice Denonimazione Albo e Ruolo inserito non Corretto!", kAlboA5},
    {"InizioEnte", 1, "TxtEnte", "CmbEnte", "AC", "ZZ", 5, 0, 9, "A", "Codice Ente inserito non Corretto!", kAlboA5},
    {"InizioLettera", 1, "TxtLettera", "CmbLettera", "IMM", "ZZZ", 5, 0, 9, "IM", "Codice Lettera inserito non Corretto!",
     "Riq. A5 / ISCRIZIONE IN ALBI, RUOLI, ..."},
    {"InizioProvincia", 1, "txtPrv", "CmbPrv", "RM", "ZZ", 5, 0, 9, "R", "Codice Provincia inserito non Corretto!",
     kAlboA5},
    {"InizioDenLic", 1, "TxtDenLic", "CmbDenLic", "001", "999", 5, 1, 14, "00",
     "Codice Denominazione Licenza inserito non Corretto!", "Riq. A6 / LICENZE O AUTORIZZAZIONI"},
    {"InizioEnteLicenza", 1, "TxtLicenza(0)", "CmbLicenza(0)", "CO", "ZZ", 5, 1, 14, "C",
     "Codice Ente inserito non Corretto!", "Riq. A6 / LICENZE O AUTORIZZAZIONI."},
    {"InizioComunicazione", 1, "TxtLicenza(2)", "CmbLicenza(2)", "PR", "ZZ", 5, 2, -1, "P",
     "Codice Ente inserito non Corretto!", "Riq. A7 / DICHIARAZIONE INIZIO ATTIVITÀ O COMUNICAZIONE"},
    {"InizioOpere", 1, "TxtOpere(0)", "CmbOpere(0)", "OG1", "ZZZZZZ", 1, -1, 34, "OG", "Codice Opera inserito non Corretto!",
     "Attività prevalente dell'impresa (BC)"},
    {"InizioFacchinaggio", 1, "TxtFasciaCL(1)", "CmbFasciaCL(1)", "B", "Z", -1, -1, -1, nullptr, nullptr, nullptr},
    {"InizioSedeINPS", 1, "TxtSedeINPS", "CmbSedeINPS", "7001", "9999", -1, -1, -1, nullptr, nullptr, nullptr},
    {"ModificaProvincia", 2, "txtPrv(0)", "CmbPrv(0)", "MI", "ZZ", 6, 0, 6, "M", "Codice Provincia inserito non Corretto!",
     "Riq. B4 / ISCRIZIONI IN ALBI, RUOLI, ELENCHI, REGISTRI etc."},
    {"ModificaCausale", 2, "TxtCausaCessaz", "CmbCausaCessaz", "PR", "ZZ", 1, -1, -1, "P",
     "Codice Causale Cessazione inserito non Corretto!", kC3},
    {"ModificaSegnalazione", 2, "TxtLicenza(1)", "CmbLicenza(1)", "RE", "ZZ", 6, 2, -1, "R",
     "Codice Ente inserito non Corretto!", "Riq. B6 / DICHIARAZIONE INIZIO ATTIVITÀ O COMUNICAZIONE "},
    {"ModificaICNPO", 2, "TxtAttICNPO", "CmbAttICNPO", "01200", "99999", 9, -1, 20, "01",
     "Codice Attività ICNPO inserito non Corretto!", "Riq. BL / IMPRESA SOCIALE"},
    {"CessazioneCausale", 3, "TxtCessazione", "CmbCessazione", "CA", "ZZ", 1, -1, -1, "C",
     "Codice Cessazione inserito non Corretto!", kC3},
    {"CessazioneSedeINPS", 3, "TxtSedeINPS", "CmbSedeINPS", "7003", "9999", -1, -1, -1, nullptr, nullptr, nullptr},
};

class CodiciS5 : public provas5::BaseS5, public ::testing::WithParamInterface<CoppiaCodice> {};

TEST_P(CodiciS5, BoxAndListInStepAndWrongCodesRefused) {
    const CoppiaCodice& c = GetParam();
    tipo(c.tipo);
    FormModulo& f = apri();
    auto& casella = dynamic_cast<ui::TextBox&>(*f.control(QString::fromLatin1(c.casella)));
    auto& combo = dynamic_cast<ui::ComboBox&>(*f.control(QString::fromLatin1(c.combo)));
    const QString valido = QString::fromLatin1(c.valido);
    // The box of a grid's detail takes a code once a row is added.
    if (c.aggiungi >= 0) dynamic_cast<ui::CommandButton&>(*f.control(QStringLiteral("Cmd(%1)").arg(c.aggiungi))).click();

    int voce = -1;
    for (int i = 0; i < combo.listCount(); ++i)
        if (combo.list(i).endsWith(QStringLiteral("[") + valido + QStringLiteral("]"))) voce = i;
    ASSERT_GE(voce, 0) << "the list holds the code";
    combo.setListIndex(voce);
    EXPECT_EQ(casella.text(), valido) << "a choice writes its code";
    EXPECT_TRUE(f.cmd_Salva->enabled());

    casella.setText(QString());
    EXPECT_EQ(combo.listIndex(), -1);
    casella.setText(valido);
    ASSERT_GE(combo.listIndex(), 0);
    EXPECT_EQ(commonCombo::GetCodiceCombo(combo), valido) << "a typed code selects its item";

    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    casella.setText(QString::fromLatin1(c.mancante));
    EXPECT_EQ(casella.text(), QString()) << "a code the table lacks is emptied";
    EXPECT_EQ(combo.listIndex(), -1);

    if (c.scheda < 0) return;
    dynamic_cast<ui::SSTab&>(*f.control(QStringLiteral("SSTab1"))).setTab(c.scheda);
    if (c.scheda2 >= 0) dynamic_cast<ui::SSTab&>(*f.control(QStringLiteral("SSTab2"))).setTab(c.scheda2);
    uitest::focus(casella.editor());
    casella.setText(QString::fromLatin1(c.incompleto));
    boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    lascia();
    ASSERT_FALSE(boxes->shown().isEmpty());
    EXPECT_EQ(boxes->shown().last().request.prompt.toStdString(), c.messaggio);
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), c.titolo);
    EXPECT_EQ(casella.text(), QString()) << "an incomplete code is emptied when the box is left";
    EXPECT_EQ(f.activeControl(), &casella) << "and the focus comes back";
}

INSTANTIATE_TEST_SUITE_P(Coppie, CodiciS5, ::testing::ValuesIn(kCoppie),
                         [](const ::testing::TestParamInfo<CoppiaCodice>& i) { return std::string(i.param.nome); });

class CodiciS5Casi : public provas5::BaseS5 {};

// Goods and services and sectors have codes of any length: each key looks
// the code up, and a code the table lacks stays until the box is left.
TEST_F(CodiciS5Casi, ACodeOfAnyLengthIsReportedWhenTheBoxIsLeft) {
    Frm_32_ModuloS5& f = apriS5(1);
    f.SSTab1->setTab(6);
    f.Cmd(12).click();
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    uitest::focus(f.TxtBeniServizi->editor());
    uitest::type(f.TxtBeniServizi->editor(), QStringLiteral("Z"));
    EXPECT_EQ(f.TxtBeniServizi->text().toStdString(), "Z") << "kept while the box has the focus";
    boxes->answer(ui::vbOK, QStringLiteral("Codice Bene o Servizio inserito non Corretto!"));
    lascia();
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Riq. AL / IMPRESA SOCIALE");
    EXPECT_EQ(f.TxtBeniServizi->text(), QString());

    uitest::focus(f.TxtBeniServizi->editor());
    uitest::type(f.TxtBeniServizi->editor(), QStringLiteral("b"));
    EXPECT_EQ(commonCombo::GetCodiceCombo(*f.CmbBeniServizi).toStdString(), "B");
    lascia();
    EXPECT_EQ(f.TxtBeniServizi->text().toStdString(), "B");
}

// A short INPS office code is neither looked up nor reported; a complete
// one the table lacks is refused at once.
TEST_F(CodiciS5Casi, TheINPSOfficeIsLookedUpOnlyWhenComplete) {
    Frm_32_ModuloS5_cess& f = apriCessazione();
    f.SSTab1->setTab(2);
    uitest::focus(f.TxtSedeINPS->editor());
    uitest::type(f.TxtSedeINPS->editor(), QStringLiteral("700"));
    EXPECT_EQ(f.CmbSedeINPS->listIndex(), -1);
    lascia();
    EXPECT_TRUE(boxes->shown().isEmpty());
    EXPECT_EQ(f.TxtSedeINPS->text().toStdString(), "700");
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    uitest::focus(f.TxtSedeINPS->editor());
    f.TxtSedeINPS->setText(QString());
    uitest::type(f.TxtSedeINPS->editor(), QStringLiteral("7009"));
    EXPECT_EQ(f.TxtSedeINPS->text(), QString());
    EXPECT_EQ(boxes->shown().size(), 1);
}

// A code of a roll's row displayed starts the row's editing: its "Ok" and
// "Annulla" on, its "A&ggiungi" and "Canc&ella" off. The letter leaves the
// grid enabled, so that another row can still be chosen; the other codes
// disable it.
struct CodiceAlbo {
    const char* nome;
    const char* casella;
    const char* valore;
    bool grigliaAttiva;
};

class AlbiS5 : public provas5::BaseS5, public ::testing::WithParamInterface<CodiceAlbo> {};

TEST_P(AlbiS5, ACodeOfTheRowStartsItsEditing) {
    esegui(QStringLiteral("INSERT INTO G_ALBI_RUOLI (IDAlboRuolo, IDMODULO_S5, codiceEnte, codiceDenominazioneAlbo, lettera) "
                          "VALUES (1, 1, 'AC', 'AM', 'IMM')"));
    Frm_32_ModuloS5& f = apriS5(1);
    ASSERT_EQ(f.Grid(1).rows(), 2);
    f.Grid(1).setRow(1);
    f.SelezionaRiga(0);
    ASSERT_EQ(f.TxtLettera->text().toStdString(), "IMM");
    ASSERT_TRUE(f.Grid(1).isEnabled());
    auto& casella = dynamic_cast<ui::TextBox&>(*f.control(QString::fromLatin1(GetParam().casella)));
    casella.setText(QString::fromLatin1(GetParam().valore));
    EXPECT_TRUE(f.Cmd(3).enabled());
    EXPECT_TRUE(f.Cmd(4).enabled());
    EXPECT_FALSE(f.Cmd(9).enabled());
    EXPECT_FALSE(f.Cmd(10).enabled());
    EXPECT_EQ(f.Grid(1).isEnabled(), GetParam().grigliaAttiva);
    EXPECT_TRUE(f.cmd_Salva->enabled());
}

INSTANTIATE_TEST_SUITE_P(Codici, AlbiS5,
                         ::testing::Values(CodiceAlbo{"Lettera", "TxtLettera", "I", true},
                                           CodiceAlbo{"Ente", "TxtEnte", "A", false},
                                           CodiceAlbo{"Denominazione", "TxtDenAlbo", "A", false}),
                         [](const ::testing::TestParamInfo<CodiceAlbo>& i) { return std::string(i.param.nome); });

// A wrong cessation cause takes the focus back to its box even from an
// empty box (where the other codes let it stay).
TEST_F(CodiciS5Casi, AWrongCessationCauseTakesTheFocusBackFromAnEmptyBox) {
    Frm_32_ModuloS5& f = apriS5(2);
    f.SSTab1->setTab(1);
    ASSERT_TRUE(f.Dtp(23).text().isEmpty());
    uitest::focus(f.TxtCausaCessaz->editor());
    f.TxtCausaCessaz->setText(QStringLiteral("P"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice Causale Cessazione inserito non Corretto!"));
    lascia(f.Dtp(23).editor());
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(f.TxtCausaCessaz->text(), QString());
    EXPECT_EQ(f.activeControl(), f.TxtCausaCessaz);
}

// The INPS office chosen in its list marks the window changed, also when it
// is the office already shown.
struct SedeS5 {
    const char* nome;
    int tipo;
};

class SedeINPSS5 : public provas5::BaseS5, public ::testing::WithParamInterface<SedeS5> {};

TEST_P(SedeINPSS5, ChoosingTheOfficeShownAgainMarksTheWindow) {
    esegui(QStringLiteral("UPDATE MODULO_S5 SET sedeCompetenzaINPS = '7001' WHERE IDMODULO_S5 = 1"));
    tipo(GetParam().tipo);
    FormModulo& f = apri();
    auto& casella = dynamic_cast<ui::TextBox&>(*f.control(QStringLiteral("TxtSedeINPS")));
    auto& combo = dynamic_cast<ui::ComboBox&>(*f.control(QStringLiteral("CmbSedeINPS")));
    mostra(&combo);
    ASSERT_EQ(casella.text().toStdString(), "7001");
    ASSERT_FALSE(f.datiModificati);
    const int voce = combo.listIndex();
    ASSERT_GE(voce, 0);
    ASSERT_TRUE(uitest::chooseByKeys(&combo, voce));
    EXPECT_EQ(casella.text().toStdString(), "7001");
    EXPECT_TRUE(f.datiModificati);
    EXPECT_TRUE(f.cmd_Salva->enabled());
}

INSTANTIATE_TEST_SUITE_P(Finestre, SedeINPSS5, ::testing::Values(SedeS5{"Inizio", 1}, SedeS5{"Cessazione", 3}),
                         [](const ::testing::TestParamInfo<SedeS5>& i) { return std::string(i.param.nome); });

}  // namespace
