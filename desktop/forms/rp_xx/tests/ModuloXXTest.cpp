// The annotation window driven as a user would: typing, leaving the box,
// importing a note, saving and validating, a save the binding refuses,
// closing and a filing that may not change.

#include "desktop/forms/rp_xx/FinestreRpXx.h"
#include "desktop/forms/rp_xx/frm_50_ModuloXX.h"
#include "desktop/forms/rp_xx/tests/BaseRiepilogo.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"

namespace {

class ModuloXX : public provarp::BaseRiepilogo {
protected:
    void SetUp() override {
        BaseRiepilogo::SetUp();
        globali().idModuloCorrente = 7;
        puntiDiIngressoModuli().validazioneImmediataModulo = [this](const dao::DatabasePtr&, long pratica, long modulo,
                                                                    const QString& codice, const ListaRiquadri&) {
            validazioni << QString::number(pratica) + QLatin1Char('/') + QString::number(modulo) + QLatin1Char('/') + codice;
        };
    }
    void TearDown() override {
        w.reset();
        BaseRiepilogo::TearDown();
    }
    frm_50_ModuloXX& apri() {
        w = std::make_unique<frm_50_ModuloXX>();
        w->OpenForm();
        return *w;
    }
    QString annotazione() { return valore(QStringLiteral("SELECT annotazione FROM MODULO_XX WHERE IDModuloXX = 7")).toText(); }
    std::unique_ptr<frm_50_ModuloXX> w;
    QStringList validazioni;
};

TEST_F(ModuloXX, OpensOnTheStoredText) {
    frm_50_ModuloXX& f = apri();
    EXPECT_EQ(f.caption().toStdString(), "(50) Modulo XX - Pratica: PROVA001");
    EXPECT_EQ(f.txt(0).text().toStdString(), "PRIMA NOTA");
    EXPECT_EQ(f.txt(0).maxLength(), 0) << "a memo column: no limit";
    EXPECT_EQ(f.lbl->caption().toStdString(), "NOTE");
    EXPECT_TRUE(f.lblNote(0).visible());
    EXPECT_FALSE(f.cmd_Salva->enabled());
    EXPECT_FALSE(f.cmd_Annulla->enabled());
    EXPECT_EQ(f.FileHelp().toStdString(), "MODULO-XX.htm");
    EXPECT_TRUE(principale->control(QStringLiteral("mnuValidazioneContestuale"), -1)->visible());
    EXPECT_EQ(f.txt(0).fontName().toStdString(), "Tahoma");
}

TEST_F(ModuloXX, TypedTextBecomesCapitalsAndLeavingTheBoxCleansIt) {
    frm_50_ModuloXX& f = apri();
    f.txt(0).setText(QString());
    uitest::type(f.txt(0).editor(), QStringLiteral("note è~1"));
    EXPECT_EQ(f.txt(0).text().toStdString(), "NOTE E'1")
        << "small letters become capitals, accented ones the register's spelling, others are not accepted";
    EXPECT_TRUE(f.cmd_Salva->enabled());
    f.txt(0).setText(QStringLiteral("  perché città\r\nseconda riga  "));
    f.txt(0).onLostFocus();
    EXPECT_EQ(f.txt(0).text().toStdString(), "PERCHE' CITTA'\r\nSECONDA RIGA") << "line breaks are kept";
    f.txt(0).setText(QStringLiteral("costo {alto}"));
    boxes->answer(ui::vbOK, QStringLiteral("Il testo importato contiene caratteri non ammissibili."));
    f.txt(0).onLostFocus();
    EXPECT_EQ(f.txt(0).text().toStdString(), "COSTO ?ALTO?");
}

TEST_F(ModuloXX, ANoteIsAppendedAfterOneBlank) {
    QStringList origini;
    puntiDiIngressoModuli().apriArchivioNote = [&](long& id, const QString& origine) {
        origini << origine;
        id = 1;
    };
    frm_50_ModuloXX& f = apri();
    f.lblNote_Click(0);
    EXPECT_EQ(f.txt(0).text().toStdString(), "PRIMA NOTA TESTO DELLA NOTA");
    EXPECT_EQ(origini, QStringList{QStringLiteral("XX")});
    EXPECT_TRUE(f.cmd_Salva->enabled());
    EXPECT_EQ(annotazione().toStdString(), "PRIMA NOTA") << "nothing is saved until the user saves";
    f.txt(0).setText(QString());
    f.lblNote_Click(0);
    EXPECT_EQ(f.txt(0).text().toStdString(), " TESTO DELLA NOTA");
}

TEST_F(ModuloXX, ApplicaSavesValidatesAndReadsTheRowAgain) {
    frm_50_ModuloXX& f = apri();
    f.txt(0).setText(QStringLiteral("nuova annotazione"));
    f.cmd_Salva_Click();
    EXPECT_EQ(annotazione().toStdString(), "NUOVA ANNOTAZIONE");
    EXPECT_TRUE(validazioni.isEmpty()) << "not ticked";
    f.ChkValidazione->setValue(ui::vbChecked);
    f.txt(0).setText(QStringLiteral("validata"));
    f.cmd_Salva_Click();
    EXPECT_EQ(validazioni, QStringList{QStringLiteral("1/7/Z")});
    EXPECT_EQ(f.txt(0).text().toStdString(), "VALIDATA");
    EXPECT_FALSE(f.cmd_Salva->enabled());
    EXPECT_EQ(valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 1")).toLong(), 20);

    f.txt(0).setText(QStringLiteral("da annullare"));
    f.cmd_Annulla_Click();
    EXPECT_EQ(f.txt(0).text().toStdString(), "VALIDATA");
    EXPECT_FALSE(f.cmd_Annulla->enabled());
}

TEST_F(ModuloXX, ARefusedSaveKeepsTheUsersTextAndValidatesNothing) {
    frm_50_ModuloXX& f = apri();
    f.ChkValidazione->setValue(ui::vbChecked);
    // A column narrower than the text the user pastes makes the binding refuse
    // the row.
    esegui(QStringLiteral("DROP TABLE MODULO_XX"));
    esegui(QStringLiteral("CREATE TABLE MODULO_XX (IDModuloXX LONG CONSTRAINT PrimaryKey PRIMARY KEY, "
                          "IDPratica LONG, annotazione TEXT(255))"));
    esegui(QStringLiteral("INSERT INTO MODULO_XX (IDModuloXX, annotazione) VALUES (7, 'PRIMA NOTA')"));
    const QString lungo = QString(300, QLatin1Char('A'));
    f.txt(0).setText(lungo);
    boxes->answer(ui::vbOK, QStringLiteral("MODULO_XX.annotazione"));
    boxes->answer(ui::vbOK, QStringLiteral("Si e' verificato un problema nel salvataggio dei dati."));
    f.cmd_Salva_Click();
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Errore di salvataggio");
    EXPECT_EQ(f.txt(0).text(), lungo) << "the box keeps what the user wrote";
    EXPECT_TRUE(validazioni.isEmpty());
    EXPECT_EQ(annotazione().toStdString(), "PRIMA NOTA");
    EXPECT_TRUE(f.cmd_Salva->enabled());
}

struct ChiusuraXX {
    const char* nome;
    int risposta;
    bool chiusa;
    const char* testo;
};
void PrintTo(const ChiusuraXX& c, std::ostream* os) { *os << c.nome; }

class ChiusuraModuloXX : public ModuloXX, public ::testing::WithParamInterface<ChiusuraXX> {};

TEST_P(ChiusuraModuloXX, AsksBeforeLosingTheText) {
    frm_50_ModuloXX& f = apri();
    f.txt(0).setText(QStringLiteral("modificata"));
    boxes->answer(GetParam().risposta, QStringLiteral("Modifiche in corso!\rSalvarle?"));
    f.cmd_Chiudi_Click();
    EXPECT_EQ(f.loaded(), !GetParam().chiusa);
    EXPECT_EQ(annotazione().toStdString(), GetParam().testo);
    EXPECT_EQ(globali().idModuloCorrente, GetParam().chiusa ? 0 : 7);
}

INSTANTIATE_TEST_SUITE_P(Risposte, ChiusuraModuloXX,
                         ::testing::Values(ChiusuraXX{"Yes", ui::vbYes, true, "modificata"},
                                           ChiusuraXX{"No", ui::vbNo, true, "PRIMA NOTA"},
                                           ChiusuraXX{"Cancel", ui::vbCancel, false, "PRIMA NOTA"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Yes on the closing question writes the text as it stands, neither cleaned
// nor validated; "&Chiudi" stores the form's panel states first, and so does
// the close box, which presses it.
TEST_F(ModuloXX, YesOnClosingSavesTheTextAsItStands) {
    auto esaminati = [this] {
        return valore(QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_MODULO WHERE IDModulo = 7 AND CodiceModulo = 'Z' AND "
                                     "Esaminato = True"))
            .toLong();
    };
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET Esaminato = False WHERE IDModulo = 7 AND CodiceModulo = 'Z'"));
    ASSERT_EQ(esaminati(), 0);
    frm_50_ModuloXX& f = apri();
    f.ChkValidazione->setValue(ui::vbChecked);
    f.txt(0).setText(QStringLiteral("  città {nuova} "));
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!\rSalvarle?"));
    f.close();
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(annotazione().toStdString(), "  città {nuova} ");
    EXPECT_TRUE(validazioni.isEmpty());
    EXPECT_EQ(esaminati(), 1) << "the close box";

    globali().idModuloCorrente = 7;
    frm_50_ModuloXX& g = apri();
    g.txt(0).setText(QStringLiteral("seconda"));
    boxes->answer(ui::vbCancel, QStringLiteral("Modifiche in corso!\rSalvarle?"));
    g.cmd_Chiudi_Click();
    EXPECT_TRUE(g.loaded());
    EXPECT_GE(esaminati(), 1) << "stored by \"&Chiudi\" before its question";
}

TEST_F(ModuloXX, AFilingThatMayNotChangeShowsItsMessageOnceAndClosesWithoutAQuestion) {
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!\rEventuali modifiche nel modulo saranno ignorate."));
    frm_50_ModuloXX& f = apri();
    EXPECT_FALSE(f.cmd_Salva->visible());
    EXPECT_FALSE(f.cmd_Annulla->visible());
    EXPECT_FALSE(principale->control(QStringLiteral("mnuValidazioneContestuale"), -1)->visible());
    f.txt(0).setText(QStringLiteral("ignorata"));
    f.cmd_Chiudi_Click();
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(annotazione().toStdString(), "PRIMA NOTA");
}

TEST_F(ModuloXX, TheFactoryMakesBothWindowsByTheirCatalogueNames) {
    RegistroFinestre registro;
    registraFinestre_rp_xx(registro);
    const std::unique_ptr<ui::Form> xx = registro.trova(QStringLiteral("frm_50_ModuloXX"))();
    const std::unique_ptr<ui::Form> rp = registro.trova(QStringLiteral("frm_60_Riepilogo"))();
    EXPECT_EQ(xx->name().toStdString(), "frm_50_ModuloXX");
    EXPECT_EQ(rp->name().toStdString(), "frm_60_Riepilogo");
    EXPECT_FALSE(xx->loaded());
    EXPECT_EQ(valore(QStringLiteral("SELECT nomeForm FROM CODIFICA_MODULO WHERE Identificativo = 'Z'")).toText(), xx->name());
    EXPECT_EQ(valore(QStringLiteral("SELECT nomeForm FROM CODIFICA_MODULO WHERE Identificativo = 'O'")).toText(), rp->name());
}

}  // namespace
