// The checks the I2 window makes before "&Applica" writes its row: the tax
// codes of its panels, the rows still being edited stored in order until one
// fails, the municipalities against their provinces.

#include "desktop/forms/i2/tests/BaseI2.h"

namespace {

struct Avviso {
    const char* titolo;
    const char* testo;
};

struct CasoControllo {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> campi;
    std::vector<Avviso> avvisi;
    int scheda, interna;  // the tabs in front at the end (interna -1: not looked at)
};

const char* const kTitoloAC = "Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO";

const CasoControllo kControlli[] = {
    {"CodiceFiscaleINPS", {{"txt(63)", "RSSMRA80A01H501X"}}, {{kTitoloAC, "Codice fiscale errato"}}, 15, -1},
    {"CodiceFiscaleRete",
     {{"txt(86)", "RSSMRA80A01H501X"}},
     {{"Riq. 32 / Reti di Imprese", "Codice fiscale errato"}},
     14,
     -1},
    // Both are told, the network's tab stays in front.
    {"CodiceFiscaleINPSERete",
     {{"txt(63)", "RSSMRA80A01H501X"}, {"txt(86)", "RSSMRA80A01H501X"}},
     {{kTitoloAC, "Codice fiscale errato"}, {"Riq. 32 / Reti di Imprese", "Codice fiscale errato"}},
     14,
     -1},
    {"PartitaIVANuova",
     {{"Opt(5)", "1"}, {"txt(7)", "01234567890"}},
     {{"Controllo P.IVA", "P.IVA formalmente errata"}},
     1,
     0},
    {"CodiceFiscaleSubentrante",
     {{"txt(35)", "RSSMRA80A01H501X"}},
     {{"Riq. 17 / IMPRESA SUBENTRANTE NELL'ATTIVITA' DELLA SEDE", "Codice fiscale errato"}},
     8,
     -1},
};

class ControlliI2 : public provai2::BaseI2, public ::testing::WithParamInterface<CasoControllo> {};

TEST_P(ControlliI2, AWrongTaxCodeStopsTheSaveOnItsPanel) {
    const CasoControllo& c = GetParam();
    frm_37_ModuloI2& f = apri();
    digita(f.txt(46), QStringLiteral("999"));
    for (const auto& [controllo, valore] : c.campi) imposta(*f.control(QString::fromLatin1(controllo)), QString::fromUtf8(valore));
    for (const Avviso& a : c.avvisi) boxes->answer(ui::vbOK, QString::fromUtf8(a.testo));
    provai2::clic(*f.cmd_Salva);
    ASSERT_EQ(boxes->shown().size(), c.avvisi.size());
    for (size_t i = 0; i < c.avvisi.size(); ++i)
        EXPECT_EQ(boxes->shown()[static_cast<int>(i)].request.title.toStdString(), c.avvisi[i].titolo);
    EXPECT_EQ(f.SSTab(0).tab(), c.scheda);
    if (c.interna >= 0) {
        EXPECT_EQ(f.SSTab(1).tab(), c.interna);
    }
    EXPECT_EQ(i2("numeroREA").toStdString(), "123456") << "nothing written";
    EXPECT_TRUE(f.datiModificati);
    EXPECT_FALSE(f.erroreControlli) << "Applica clears it after its run";
}

INSTANTIATE_TEST_SUITE_P(Casi, ControlliI2, ::testing::ValuesIn(kControlli),
                         [](const ::testing::TestParamInfo<CasoControllo>& i) { return std::string(i.param.nome); });

class SalvataggioI2 : public provai2::BaseI2 {};

TEST_F(SalvataggioI2, AnEmptyWindowSavesWithoutABox) {
    frm_37_ModuloI2& f = apri();
    digita(f.txt(46), QStringLiteral("999"));
    provai2::clic(*f.cmd_Salva);
    EXPECT_TRUE(boxes->shown().isEmpty());
    EXPECT_EQ(i2("numeroREA").toStdString(), "999");
    EXPECT_FALSE(f.cmd_Salva->isEnabled());
}

// The rows still open are stored in the panels' order; the first that fails
// stops the save and leaves the later ones open.
TEST_F(SalvataggioI2, OpenRowsAreStoredInOrderUntilOneIsRefused) {
    frm_37_ModuloI2& f = apri();
    PannelloGriglia& atti = *f.gruppo(frm_37_ModuloI2::kAtti);
    PannelloGriglia& rete = *f.gruppo(frm_37_ModuloI2::kImpreseRete);
    PannelloGriglia& licenze = *f.gruppo(frm_37_ModuloI2::kLicenze);
    provai2::clic(*licenze.pulsanti.Aggiungi);
    f.txt(31).setText(QStringLiteral("A-15"));
    provai2::clic(*atti.pulsanti.Aggiungi);
    f.txt(76).setText(QStringLiteral("1234"));
    provai2::clic(*rete.pulsanti.Aggiungi);
    f.txt(93).setText(QStringLiteral("VERDI SRL"));
    f.txt(94).setText(QStringLiteral("RSSMRA80A01H501X"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato"));
    provai2::clic(*f.cmd_Salva);
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(ultimoTitolo().toStdString(), "Riq. 32 / RETI DI IMPRESE");
    EXPECT_EQ(conta(QStringLiteral("G_ATTI")), 1) << "the deed's row comes first";
    EXPECT_EQ(conta(QStringLiteral("G_IMPRESE_RETE")), 0);
    EXPECT_EQ(conta(QStringLiteral("G_LICENZE_AUTORIZZAZIONI")), 0) << "not reached";
    EXPECT_FALSE(licenze.griglia->isEnabled()) << "still open";
    EXPECT_EQ(f.SSTab(0).tab(), 14);

    f.txt(94).setText(QStringLiteral("RSSMRA80A01H501U"));
    provai2::clic(*f.cmd_Salva);
    EXPECT_EQ(conta(QStringLiteral("G_IMPRESE_RETE")), 1);
    EXPECT_EQ(conta(QStringLiteral("G_LICENZE_AUTORIZZAZIONI")), 1);
    EXPECT_FALSE(f.datiModificati);
}

// The rows still open are stored before the new tax code, the successor's
// and the municipalities are checked: a wrong municipality refuses the
// save, the row typed is stored all the same.
TEST_F(SalvataggioI2, OpenRowsAreStoredBeforeTheMunicipalitiesAreChecked) {
    frm_37_ModuloI2& f = apri();
    PannelloGriglia& licenze = *f.gruppo(frm_37_ModuloI2::kLicenze);
    provai2::clic(*licenze.pulsanti.Aggiungi);
    f.txt(31).setText(QStringLiteral("A-15"));
    f.txtPrv(4).setText(QStringLiteral("MI"));
    f.txtComune(3).setText(QStringLiteral("ROMA"));
    boxes->answer(ui::vbOK);
    boxes->answer(ui::vbOK, QStringLiteral("Il Comune digitato non corrisponde alla Provincia selezionata!"));
    provai2::clic(*f.cmd_Salva);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(conta(QStringLiteral("G_LICENZE_AUTORIZZAZIONI")), 1) << "stored first";
    EXPECT_TRUE(f.datiModificati) << "the form row is not";
    EXPECT_EQ(f.SSTab(0).tab(), 8);
}

struct CasoComune {
    const char* nome;
    const char *stato, *provincia;  // stato nullptr: the transfer panel, which has none
    bool rifiutato;
};

class ComuniI2 : public provai2::BaseI2, public ::testing::WithParamInterface<CasoComune> {};

TEST_P(ComuniI2, AMunicipalityOfAnotherProvinceIsRefusedOnlyInItaly) {
    const CasoComune& c = GetParam();
    frm_37_ModuloI2& f = apri();
    if (c.stato) {
        f.txtStato(2).setText(QString::fromLatin1(c.stato));
        f.txtPrv(1).setText(QString::fromLatin1(c.provincia));
        f.txtComune(1).setText(QStringLiteral("ROMA"));
    } else {
        f.txtPrv(4).setText(QString::fromLatin1(c.provincia));
        f.txtComune(3).setText(QStringLiteral("ROMA"));
    }
    if (c.rifiutato) {
        boxes->answer(ui::vbOK);
        boxes->answer(ui::vbOK, QStringLiteral("Il Comune digitato non corrisponde alla Provincia selezionata!"));
    }
    else if (c.stato)
        boxes->answer(ui::vbNo, QStringLiteral("almeno un dato di residenza"));
    provai2::clic(*f.cmd_Salva);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(f.datiModificati, c.rifiutato);
    if (!c.rifiutato) return;
    EXPECT_EQ(f.SSTab(0).tab(), c.stato ? 1 : 8);
    if (c.stato) {
        EXPECT_EQ(f.SSTab(1).tab(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, ComuniI2,
                         ::testing::Values(CasoComune{"ResidenzaInItalia", "I", "MI", true},
                                           CasoComune{"ResidenzaGiusta", "I", "RM", false},
                                           CasoComune{"ResidenzaAllEstero", "F", "MI", false},
                                           CasoComune{"TrasferimentoSenzaStato", nullptr, "MI", true}),
                         [](const ::testing::TestParamInfo<CasoComune>& i) { return std::string(i.param.nome); });

}  // namespace
