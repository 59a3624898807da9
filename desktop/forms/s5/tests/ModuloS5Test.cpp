// The frame of the three S5 windows: load, read-only filings, Annulla, the
// clearing of a panel, closing and its question, notes, help anchors, the
// INPS office rule, and each window against its field table.

#include "desktop/forms/s5/tests/BaseS5.h"

#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "tests/support/AccordoCampi.h"

#include <QFile>
#include <QTest>

namespace {

using provas5::BaseS5;

struct Finestra {
    const char* nome;
    int tipo;
    const char* didascalia;
    int schede;
    // A box of a panel of tab 0 with a text it keeps, and a note link with the
    // box it fills.
    const char* casella;
    int svuota;
    int nota;
    const char* casellaNota;
};

const Finestra kFinestre[] = {
    {"Inizio", 1, "(32 I) Registro della Imprese - Modulo S5 - INIZIO ATTIVITÀ - Pratica: PROVAS5", 7, "Dtp(1)", 49, 1,
     "txt(1)"},
    {"Modifica", 2, "(32 M) Registro delle Imprese - Modulo S5 - MODIFICA ATTIVITÀ - Pratica: PROVAS5", 10, "txt(47)", 65,
     6, "txt(19)"},
    {"Cessazione", 3, "(32 C) Registro della Imprese - Modulo S5 - CESSAZIONE ATTIVITÀ - Pratica: PROVAS5", 3, "Dtp(1)", 9,
     0, "txt(19)"},
};

class FinestreS5 : public BaseS5, public ::testing::WithParamInterface<Finestra> {
protected:
    void SetUp() override {
        BaseS5::SetUp();
        tipo(GetParam().tipo);
    }
    ui::TextBox& casella() { return *dynamic_cast<ui::TextBox*>(w->control(QString::fromLatin1(GetParam().casella))); }
    ui::SSTab& schede() { return *dynamic_cast<ui::SSTab*>(w->control(QStringLiteral("SSTab1"))); }
    QString valoreProva() const {
        return QString::fromLatin1(GetParam().casella).startsWith(QLatin1String("Dtp")) ? QStringLiteral("01/02/2024")
                                                                                         : QStringLiteral("1234567890");
    }
};

TEST_P(FinestreS5, LoadingLeavesTheWindowCleanAndClosingAsksNothing) {
    FormModulo& f = apri();
    EXPECT_EQ(f.caption().toStdString(), GetParam().didascalia);
    EXPECT_EQ(schede().tabs(), GetParam().schede);
    EXPECT_EQ(schede().tab(), 0);
    // The key box is written while the window loads: no change to save.
    EXPECT_FALSE(f.datiModificati);
    EXPECT_FALSE(f.cmd_Salva->enabled());
    EXPECT_FALSE(f.cmd_Annulla->enabled());
    EXPECT_TRUE(principale->control(QStringLiteral("mnuValidazionePratica"), -1)->visible());
    EXPECT_TRUE(f.unload());
    EXPECT_TRUE(boxes->shown().isEmpty());
}

TEST_P(FinestreS5, TheWindowAgreesWithItsFieldTable) {
    FormModulo& f = apri();
    EXPECT_TRUE(testsupport::accordoCampi(f, QStringLiteral("S5")));
}

// Every clearing button is hidden, those of the panels numbered above 39
// too (panel A's among them), and so is every grid button; closing asks
// nothing. A clearing button left there would forget the panel's data in
// the panel states that "&Chiudi" stores, while the row keeps them.
TEST_P(FinestreS5, AFilingThatMayNotChangeOpensReadOnlyAndClosesWithoutAsking) {
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    FormModulo& f = apri();
    EXPECT_EQ(boxes->shown().size(), 1);
    EXPECT_FALSE(f.cmd_Salva->visible());
    EXPECT_FALSE(f.cmd_Annulla->visible());
    ASSERT_FALSE(f.cmdCancellaRiquadro.items().isEmpty());
    for (ui::CommandButton* b : f.cmdCancellaRiquadro.items()) EXPECT_FALSE(b->visible()) << b->displayName().toStdString();
    for (const PannelloGriglia& p : f.pannelliGriglia())
        for (ui::CommandButton* b : {p.pulsanti.Aggiungi, p.pulsanti.Cancella, p.pulsanti.Salva, p.pulsanti.Annulla})
            EXPECT_FALSE(b->visible()) << b->displayName().toStdString();
    EXPECT_FALSE(principale->control(QStringLiteral("mnuValidazionePratica"), -1)->visible());
    casella().setText(valoreProva());
    EXPECT_TRUE(f.unload()) << "closed without a question";
}

TEST_P(FinestreS5, AnnullaBringsBackTheStoredRow) {
    esegui(QStringLiteral("UPDATE MODULO_S5 SET matricolaINPS = '1111111111'"));
    FormModulo& f = apri();
    auto& matricola = *dynamic_cast<ui::TextBox*>(f.control(QStringLiteral("txt(47)")));
    matricola.setText(QStringLiteral("2222222222"));
    EXPECT_TRUE(f.cmd_Annulla->enabled());
    QTest::mouseClick(f.cmd_Annulla, Qt::LeftButton);
    EXPECT_EQ(matricola.text().toStdString(), "1111111111");
    EXPECT_FALSE(f.cmd_Salva->enabled());
    EXPECT_FALSE(f.cmd_Annulla->enabled());
}

TEST_P(FinestreS5, ClosingWithChangesAsksAndSavesOnYes) {
    FormModulo& f = apri();
    casella().setText(valoreProva());
    boxes->answer(ui::vbCancel, QStringLiteral("Modifiche in corso!\rSalvarle?"));
    EXPECT_FALSE(f.unload());
    boxes->answer(ui::vbNo, QStringLiteral("Modifiche in corso!\rSalvarle?"));
    EXPECT_TRUE(f.unload());
    EXPECT_NE(colonna(QStringLiteral("IDMODULO_S5")).toStdString(), "") << "the row is still there";
    apri();
    casella().setText(valoreProva());
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!\rSalvarle?"));
    EXPECT_TRUE(w->unload());
    EXPECT_EQ(globali().idModuloCorrente, 0);
    apri();
    EXPECT_EQ(casella().text(), valoreProva()) << "saved on Yes";
}

TEST_P(FinestreS5, ClearingAPanelAsksAndMarksTheWindowModifiedEitherWay) {
    FormModulo& f = apri();
    casella().setText(valoreProva());
    ASSERT_TRUE(f.SalvaModulo());
    boxes->answer(ui::vbNo, QStringLiteral("Vuoi cancellare tutti i dati del riquadro?"));
    f.cmdCancellaRiquadro_Click(GetParam().svuota);
    EXPECT_EQ(casella().text(), valoreProva());
    EXPECT_TRUE(f.cmd_Salva->enabled()) << "answered No, still modified";
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi cancellare tutti i dati del riquadro?"));
    f.cmdCancellaRiquadro_Click(GetParam().svuota);
    EXPECT_EQ(casella().text(), QString());
}

// Clearing a panel forgets that it holds field data, whatever the answer;
// the cessation window forgets it also for a panel not to be filled.
TEST_P(FinestreS5, ClearingAPanelForgetsItsFieldDataAsTheWindowSays) {
    FormModulo& f = apri();
    const int i = GestioneRiquadri::TrovaRiquadro(riquadriModulo(), GetParam().svuota);
    ASSERT_GE(i, 0);
    InfoRiquadro& r = riquadriModulo()[static_cast<size_t>(i)];
    r.datiCampi = true;
    boxes->answer(ui::vbNo, QStringLiteral("Vuoi cancellare tutti i dati del riquadro?"));
    f.cmdCancellaRiquadro_Click(GetParam().svuota);
    EXPECT_FALSE(r.datiCampi) << "a panel to be filled";
    r.daCompilare = false;
    r.datiCampi = true;
    boxes->answer(ui::vbNo, QStringLiteral("Vuoi cancellare tutti i dati del riquadro?"));
    f.cmdCancellaRiquadro_Click(GetParam().svuota);
    EXPECT_EQ(r.datiCampi, GetParam().tipo != 3) << "a panel not to be filled";
}

TEST_P(FinestreS5, ANoteIsAppendedToItsBox) {
    esegui(QStringLiteral("INSERT INTO ARCHIVIO_NOTE (ID, DescNota, descrizione) VALUES (4, 'BICI', 'NOLEGGIO DI BICI')"));
    puntiDiIngressoModuli().apriArchivioNote = [](long& id, const QString& origine) {
        EXPECT_EQ(origine.toStdString(), "S5");
        id = 4;
    };
    FormModulo& f = apri();
    auto& box = *dynamic_cast<ui::TextBox*>(f.control(QString::fromLatin1(GetParam().casellaNota)));
    box.setText(QStringLiteral("VENDITA"));
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    f.lblNote_Click(GetParam().nota);
    EXPECT_EQ(box.text().toStdString(), "VENDITA NOLEGGIO DI BICI");
    EXPECT_TRUE(f.cmd_Salva->enabled());
}

// The INPS office is chosen only when the stored chamber is Rome, whatever
// its case and blanks; decided once, at load.
TEST_P(FinestreS5, TheINPSOfficeFollowsTheStoredChamber) {
    esegui(QStringLiteral("UPDATE MODULO_S5 SET CCIAAdi = 'rm'"));
    FormModulo& f = apri();
    EXPECT_TRUE(f.control(QStringLiteral("TxtSedeINPS"))->enabled());
    EXPECT_TRUE(f.control(QStringLiteral("CmbSedeINPS"))->enabled());
    f.unload();
    esegui(QStringLiteral("UPDATE MODULO_S5 SET CCIAAdi = 'MI'"));
    FormModulo& g = apri();
    EXPECT_FALSE(g.control(QStringLiteral("TxtSedeINPS"))->enabled());
    EXPECT_FALSE(g.control(QStringLiteral("CmbSedeINPS"))->enabled());
    g.unload();
    esegui(QStringLiteral("UPDATE MODULO_S5 SET CCIAAdi = NULL"));
    EXPECT_FALSE(apri().control(QStringLiteral("TxtSedeINPS"))->enabled());
}

INSTANTIATE_TEST_SUITE_P(Tipi, FinestreS5, ::testing::ValuesIn(kFinestre),
                         [](const ::testing::TestParamInfo<Finestra>& i) { return std::string(i.param.nome); });

// The help page of each window follows the tab in front, the inner tab
// control's tab where it is shown.
struct Aiuto {
    int tipo;
    const char* schede;
    int scheda;
    const char* pagina;
};

class AiutoS5 : public BaseS5, public ::testing::WithParamInterface<Aiuto> {};

TEST_P(AiutoS5, TheHelpPageFollowsTheTabInFront) {
    const Aiuto& a = GetParam();
    tipo(a.tipo);
    FormModulo& f = apri();
    auto& esterne = *dynamic_cast<ui::SSTab*>(f.control(QStringLiteral("SSTab1")));
    if (QString::fromLatin1(a.schede) == QLatin1String("SSTab2")) esterne.setTab(a.tipo == 1 ? 5 : 6);
    dynamic_cast<ui::SSTab*>(f.control(QString::fromLatin1(a.schede)))->setTab(a.scheda);
    EXPECT_EQ(f.FileHelp().toStdString(), a.pagina);
}

INSTANTIATE_TEST_SUITE_P(Schede, AiutoS5,
                         ::testing::Values(Aiuto{1, "SSTab1", 0, "MODULO-S5.htm#riq-65"},
                                           Aiuto{1, "SSTab1", 4, "MODULO-S5.htm#LavoroPrestatoTerzi"},
                                           Aiuto{1, "SSTab2", 1, "MODULO-S5.htm#LicenzeAutorizzazioni"},
                                           Aiuto{1, "SSTab1", 6, "MODULO-S5.htm#ImpresaSocialeA"},
                                           Aiuto{2, "SSTab1", 1, "MODULO-S5.htm#CancellazioneSezioneSpeciale"},
                                           Aiuto{2, "SSTab2", 2, "MODULO-S5.htm#DenunciaInizioAttivitaSezB"},
                                           Aiuto{2, "SSTab1", 8, "MODULO-S5.htm"},
                                           Aiuto{3, "SSTab1", 0, "MODULO-S5.htm#riq-9"},
                                           Aiuto{3, "SSTab1", 1, "MODULO-S5.htm#riq-32"},
                                           Aiuto{3, "SSTab1", 2, "MODULO-S5.htm#riq-65"}));

// Every help anchor of the three windows is an anchor of the help page.
TEST_F(BaseS5, EveryHelpAnchorIsOnTheHelpPage) {
    QFile file(QStringLiteral(ZELVO_SOURCE_DIR "/install/help/MODULO-S5.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString pagina = QString::fromUtf8(file.readAll());
    for (int k : {1, 2, 3}) {
        tipo(k);
        for (const AncoraAiuto& a : apri().ancoreAiuto())
            EXPECT_TRUE(pagina.contains(QStringLiteral("name=\"") + a.ancora.mid(1) + QLatin1Char('"')))
                << k << " " << a.ancora.toStdString();
        w->unload();
    }
}

}  // namespace
