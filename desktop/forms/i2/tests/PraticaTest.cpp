// A filing whose base form is I2, filled through the window as a user fills
// it (a new firm name, the activity begun, a licence): the validation passes
// it against the shipped rule set and lists the filled panels, and the
// filing data file holds them, rows of the grid included. A code that is not
// in its table fails its field. The import refuses the data file: filings of
// an individual enterprise go through another channel.

#include "desktop/forms/i2/tests/BaseI2.h"

#include "automation/model/Pratica.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/Validazione.h"
#include "import/Pratica.h"
#include "platform/win/Percorsi.h"
#include "platform/xml/Document.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

class PraticaI2 : public provai2::BaseI2 {
protected:
    void SetUp() override {
        BaseI2::SetUp();
        programma->copyFromInstall(QStringLiteral("LIB/dateFuture.ini"));
        programma->copyFromInstall(QStringLiteral("LIB/u3t.xsd"));
        Globali& v = globali();
        v.idPostazione = QStringLiteral("PROVA");
        v.versioneU3T = QStringLiteral("650");
        v.cfgDrive = QStringLiteral("C");
        v.cfgProvincia = QStringLiteral("RM");
        v.cfgPCCIAA = QStringLiteral("RM");
        ASSERT_TRUE(disco.isValid());
        discoPrima = win::driveRoot(QLatin1Char('C'));
        win::setDrive(QLatin1Char('C'), disco.path());
        // Only the panels filled below are ticked to compile (the window
        // takes input only there); the others are validated when they hold data.
        esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = (IDRiquadro IN (65, 23, 9, 44)) WHERE IDPratica = 1"));
    }
    void TearDown() override {
        Validazione::stato() = Validazione::StatoValidazione();
        win::setDrive(QLatin1Char('C'), discoPrima);
        BaseI2::TearDown();
    }

    // The window filled and saved as a user does, then closed.
    void compila() {
        frm_37_ModuloI2& f = apri();
        f.SSTab(0).setTab(1);
        f.SSTab(1).setTab(3);
        digita(f.Dtp(2), QStringLiteral("01/03/2024"));
        digita(f.txt(5), QStringLiteral("ROSSI MARIO TESSUTI"));
        f.SSTab(0).setTab(3);
        digita(f.Dtp(7), QStringLiteral("01/03/2024"));
        digita(f.txt(22), QStringLiteral("COMMERCIO AL DETTAGLIO DI TESSUTI"));
        f.SSTab(0).setTab(6);
        f.SSTab(2).setTab(1);
        PannelloGriglia& licenze = *f.gruppo(frm_37_ModuloI2::kLicenze);
        provai2::clic(*licenze.pulsanti.Aggiungi);
        digita(f.TxtLicenza(0), QStringLiteral("CO"));
        digita(*f.TxtDenLic, QStringLiteral("001"));
        digita(f.txt(31), QStringLiteral("123/2024"));
        provai2::clic(*licenze.pulsanti.Salva);
        boxes->answer(ui::vbNo, QStringLiteral("la denominazione della ditta"));
        provai2::clic(*f.cmd_Salva);
        ASSERT_FALSE(f.datiModificati) << ultimoTesto().toStdString();
        f.unload();
    }

    std::shared_ptr<newZelvoDll3::Pratica> praticaI2() {
        auto p = std::make_shared<newZelvoDll3::Pratica>();
        p->Init(globali().dbZelvo, vb::Variant(1L));
        return p;
    }
    newZelvoDll3::EsitoPtr valida() {
        return Validazione::ValidazionePratica(globali().dbZelvo, praticaI2(),
                                               programma->path(QStringLiteral("EsitiValidazione")), false, nullptr);
    }
    QString rapporto() { return QString::fromLatin1(programma->readFile(QStringLiteral("EsitiValidazione/PROVAI2.xml"))); }

    QTemporaryDir disco;
    QString discoPrima;
};

const char* const kRiquadriCompilati = "@65@23@9@44";

TEST_F(PraticaI2, TheFilledFilingValidatesAndItsDataFileHoldsThePanels) {
    ASSERT_NO_FATAL_FAILURE(compila());
    const auto esito = valida();
    ASSERT_TRUE(esito);
    const QString r = rapporto();
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << r.toStdString();
    EXPECT_FALSE(r.contains(QLatin1String("valido=\"0\""))) << r.toStdString();
    EXPECT_EQ(testo(QStringLiteral("SELECT Riquadri FROM RIQUADRI_X_XML WHERE IDPratica = 1 AND Modulo = '3'")).toStdString(),
              kRiquadriCompilati);

    QDir().mkpath(disco.path() + QStringLiteral("/DATI"));
    QString rea;
    ASSERT_TRUE(XmlPratica::CreaXml(praticaI2(), QStringLiteral("C:\\DATI\\"), QStringLiteral("RM"), rea, DatiDistinta(),
                                    true, false, false, false));
    xml::Document d;
    ASSERT_TRUE(d.load(disco.path() + QStringLiteral("/DATI/PROVAI2.U3T.XML")));
    QString scritti;
    for (const xml::Node& q : d.selectNodes(QStringLiteral("//MODELLO[@codx='3']/RIQUADRO")))
        if (q.getAttribute(QStringLiteral("cody")) != QLatin1String("0"))
            scritti += QLatin1Char('@') + q.getAttribute(QStringLiteral("cody"));
    EXPECT_EQ(scritti.toStdString(), kRiquadriCompilati);
    auto campo = [&d](int y, int z) {
        return d
            .selectSingleNode(QStringLiteral("//MODELLO[@codx='3']/RIQUADRO[@cody='%1']/CODZ_CAMPO[@codz='%2']")
                                  .arg(y)
                                  .arg(z))
            .text()
            .toStdString();
    };
    EXPECT_EQ(campo(65, 40), "123456");
    EXPECT_EQ(campo(23, 20), "ROSSI MARIO TESSUTI");
    EXPECT_EQ(campo(9, 30), "COMMERCIO AL DETTAGLIO DI TESSUTI");
    EXPECT_EQ(campo(44, 20), "001");
    EXPECT_EQ(campo(44, 40), "123/2024");

    Ventrapo3::Pratica importazione;
    importazione.setSchema(programma->path(QStringLiteral("LIB/u3t.xsd")));
    // The filings of an individual enterprise go through another channel.
    EXPECT_LT(importazione.Importa(globali().dbZelvo, programma->path(), disco.path() + QStringLiteral("/DATI/PROVAI2.U3T.XML")),
              1);
    EXPECT_TRUE(importazione.messaggioErrore().contains(
        QStringLiteral("Puoi importare pratiche con modello TA utilizzando la piattaforma Tolmar")))
        << importazione.messaggioErrore().toStdString();
    EXPECT_EQ(conta(QStringLiteral("PRATICHE")), 1);
}

TEST_F(PraticaI2, ACodeThatIsNotInItsTableFailsItsField) {
    ASSERT_NO_FATAL_FAILURE(compila());
    esegui(QStringLiteral("UPDATE G_LICENZE_AUTORIZZAZIONI SET codiceEnte = 'ZZ' WHERE IDMODULO_I2 = 1"));
    const auto esito = valida();
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::ERRORI);
    EXPECT_TRUE(rapporto().contains(QStringLiteral("valido=\"0\""))) << rapporto().toStdString();
}

}  // namespace
