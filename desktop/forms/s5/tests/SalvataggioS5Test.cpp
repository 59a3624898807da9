// The save of the S5 windows: the descriptions cleaned, the immediate
// validation when asked and its marks, a refused write; and the cessation
// window's save asked by the closing question, which is the same save.

#include "desktop/forms/s5/tests/BaseS5.h"

#include "desktop/framework/PuntiDiIngressoModuli.h"

#include <QTest>

namespace {

using provas5::BaseS5;

struct Descrizione {
    const char* nome;
    int tipo;
    const char* casella;
    const char* colonna;
};

class SalvataggioS5 : public BaseS5, public ::testing::WithParamInterface<Descrizione> {
protected:
    void SetUp() override {
        BaseS5::SetUp();
        puntiDiIngressoModuli().validazioneImmediataModulo = [this](const dao::DatabasePtr&, long pratica, long modulo,
                                                                    const QString& codice, const ListaRiquadri&) {
            validati << QString::number(pratica) + QLatin1Char('/') + QString::number(modulo) + QLatin1Char('/') + codice;
        };
        tipo(GetParam().tipo);
    }
    ui::TextBox& casella() { return dynamic_cast<ui::TextBox&>(*w->control(QString::fromLatin1(GetParam().casella))); }
    QStringList validati;
};

TEST_P(SalvataggioS5, TextsAreCleanedAndTheFormIsValidatedWhenAsked) {
    FormModulo& f = apri();
    casella().setText(QStringLiteral("attività più bella"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(colonna(QString::fromLatin1(GetParam().colonna)).toStdString(), "ATTIVITA' PIU' BELLA");
    EXPECT_EQ(casella().text().toStdString(), "ATTIVITA' PIU' BELLA");
    EXPECT_TRUE(validati.isEmpty());
    f.ChkValidazione->setValue(ui::vbChecked);
    casella().setText(QStringLiteral("X"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(validati, QStringList{QStringLiteral("1/1/C")});
    EXPECT_FALSE(f.cmd_Salva->enabled());
}

// Yes on the closing question saves as "&Applica" does: the clean-up and
// the immediate validation run (the cessation window's too).
TEST_P(SalvataggioS5, YesOnClosingSavesAsApplicaDoes) {
    FormModulo& f = apri();
    f.ChkValidazione->setValue(ui::vbChecked);
    casella().setText(QStringLiteral("città"));
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!\rSalvarle?"));
    EXPECT_TRUE(f.unload());
    EXPECT_EQ(colonna(QString::fromLatin1(GetParam().colonna)).toStdString(), "CITTA'");
    EXPECT_EQ(validati, QStringList{QStringLiteral("1/1/C")});
}

// A refused write keeps what was typed and the buttons, validates nothing,
// and keeps the window open when asked on closing.
TEST_P(SalvataggioS5, ARefusedWriteKeepsTheEditsAndTheWindow) {
    FormModulo& f = apri();
    f.ChkValidazione->setValue(ui::vbChecked);
    casella().setText(QStringLiteral("NOLEGGIO"));
    // The REA number is a number: a text there fails the write.
    dynamic_cast<ui::TextBox&>(*f.control(QString::fromLatin1(GetParam().tipo == 1   ? "txt(20)"
                                                              : GetParam().tipo == 2 ? "txt(6)"
                                                                                     : "txt(3)")))
        .setText(QStringLiteral("X"));
    boxes->answer(ui::vbOK, QStringLiteral("Si e' verificato un problema nel salvataggio dei dati."));
    f.cmd_Salva->click();
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Errore di salvataggio");
    EXPECT_EQ(casella().text().toStdString(), "NOLEGGIO");
    EXPECT_TRUE(f.cmd_Salva->enabled());
    EXPECT_TRUE(f.cmd_Annulla->enabled());
    EXPECT_TRUE(validati.isEmpty());
    EXPECT_EQ(colonna(QString::fromLatin1(GetParam().colonna)), QString());
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!\rSalvarle?"));
    boxes->answer(ui::vbOK, QStringLiteral("Si e' verificato un problema nel salvataggio dei dati."));
    EXPECT_FALSE(f.unload()) << "the window stays open";
}

INSTANTIATE_TEST_SUITE_P(Tipi, SalvataggioS5,
                         ::testing::Values(Descrizione{"Inizio", 1, "txt(1)", "attivitaEsercitateSede"},
                                           Descrizione{"Modifica", 2, "txt(19)", "descrizioneAttivitaRisultante"},
                                           Descrizione{"Cessazione", 3, "txt(19)", "descrizioneAttivitaRisultante"}),
                         [](const ::testing::TestParamInfo<Descrizione>& i) { return std::string(i.param.nome); });

class MarcheS5 : public BaseS5 {};

// The last report's marks reach the choices that show a hidden value box.
TEST_F(MarcheS5, TheReportsMarksReachTheChoicesOfHiddenBoxes) {
    globali().cfgValidazioneImmediata = QStringLiteral("S");
    rapporto(QStringLiteral("<esito><modulo id='1' codice='C'><riquadro y='57' valido='0'><campo z='60' "
                            "nome='lavorazioneinserie' valido='0' errore='O'/></riquadro></modulo></esito>"));
    Frm_32_ModuloS5& f = apriS5(1);
    EXPECT_EQ(f.ChkLavSerie->backColor(), 0x00FFFF);
    EXPECT_EQ(f.ChkLavSerie->toolTipText().toStdString(), "Dato obbligatorio");
    EXPECT_NE(f.ChkIscrImpSoc->backColor(), 0x00FFFF);
}

// The REA number is a whole number in its column: a longer one is refused
// as it is typed, and "&Applica" saves what the box holds.
class NumeriS5 : public BaseS5 {};

TEST_F(NumeriS5, AREANumberTooLongForItsColumnIsRefusedAsItIsTyped) {
    Frm_32_ModuloS5& f = apriS5(1);
    for (int t = 0; t < f.SSTab1->tabs() && !f.txt(20).isVisible(); ++t) f.SSTab1->setTab(t);
    ASSERT_TRUE(f.txt(20).isVisible());
    boxes->answer(ui::vbOK, QStringLiteral("Il campo accetta al massimo 9 caratteri."));
    uitest::focus(f.txt(20).editor());
    uitest::type(f.txt(20).editor(), QStringLiteral("1234567890"));
    EXPECT_EQ(f.txt(20).text().toStdString(), "123456789");
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(boxes->shown().size(), 1) << "no error on Applica";
    EXPECT_EQ(testo(QStringLiteral("SELECT numeroREA FROM MODULO_S5")).toStdString(), "123456789");
}

}  // namespace
