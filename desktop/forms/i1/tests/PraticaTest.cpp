// A filing whose base form is I1, with the panels an individual enterprise
// fills and rows in its grids: the validation passes it against the shipped
// rule set and lists the filled panels, the filing data file holds them, and
// the import refuses the file (I1 filings go through another channel). Both
// artisan and trade panels filled is reported.

#include "desktop/forms/i1/tests/BaseI1.h"

#include "automation/model/Pratica.h"
#include "checker/KZ.h"
#include "converters/tests/SupportoTest.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/Validazione.h"
#include "import/Pratica.h"
#include "platform/win/Percorsi.h"
#include "platform/xml/Document.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Each test starts from form row 1 filled by SQL and from a drive C that is a temporary folder.
// The tests run valida() first and then scrivi(), and compare what both leave behind.
class PraticaI1 : public provai1::BaseI1 {
protected:
    void SetUp() override {
        BaseI1::SetUp();
        programma->copyFromInstall(QStringLiteral("LIB/dateFuture.ini"));
        programma->copyFromInstall(QStringLiteral("LIB/u3t.xsd"));
        Globali& v = globali();
        v.idPostazione = QStringLiteral("PROVA");
        v.versioneU3T = QStringLiteral("650");
        v.cfgDrive = QStringLiteral("C");
        v.cfgProvincia = QStringLiteral("RM");
        v.cfgPCCIAA = QStringLiteral("RM");
        ASSERT_TRUE(disco.isValid());
        // The present root of C is kept before it is replaced, since TearDown needs it to undo the
        // redirection for the tests that follow.
        discoPrima = win::driveRoot(QLatin1Char('C'));
        win::setDrive(QLatin1Char('C'), disco.path());
        // No panel ticked to compile: the optional ones are validated when they hold data.
        esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = False WHERE IDPratica = 1"));
        // The values come back in the assertions: the sign 'DA MARIO', for instance, is expected
        // as field 10 of panel 51 and again in the rendered view.
        esegui(QStringLiteral(
            "UPDATE MODULO_I1 SET imprenditore_commerciale = True, tipologia = 'DI', dataCostituzione = '2024-02-01', "
            "sesso = 'M', data_inizio_attivita = '2024-02-01', insegna = 'DA MARIO', "
            "prefissoTelefono = '06', nrTelefono = '1234567', sedeCompetenzaINPS = '7001', "
            "attivita_esercitata_sede = 'COMMERCIO AL DETTAGLIO DI FRUTTA E VERDURA', data_inizio_att_sede = '2024-02-01', "
            "att_coincide_con_sede = 'S', numeroDipendenti = '2', data_18 = '2024-02-01', superfice_vendita_mq = '40', "
            "codice_settore_merceologico = 'A', lavoratori_tempo_determinato = '1', giornate_lavorative = '120', "
            "informazioni_supplementari = 'NESSUNA' WHERE IDMODULO_I1 = 1"));
        // Grid rows hang on the form row through IDMODULO_I1 = 1. This one gives panel 43 its
        // field 20, '001', and the view its '123/2024'.
        esegui(QStringLiteral(
            "INSERT INTO G_LICENZE_AUTORIZZAZIONI (IDLicenza, IDMODULO_I1, codiceEnte, codiceDenominazioneLicenza, data, "
            "numero) VALUES (1, 1, 'CO', '001', '2024-01-15', '123/2024')"));
        esegui(QStringLiteral(
            "INSERT INTO G_FAMILIARI_PARTECIPI_ATTIVITA (idFamiliariPartecipi, IDMODULO_I1, cognome, nome, codiceFiscale) "
            "VALUES (1, 1, 'VERDI', 'GIUSEPPE', 'VRDGPP85M10H501S')"));
        esegui(QStringLiteral(
            "INSERT INTO G_FAMILIARI_COLLABORATORI (idFamiliare, IDMODULO_I1, cognome, nome, codiceFiscale, dataNascita, "
            "sesso, codiceCittadinanza, codiceStatoNascita, codiceProvinciaNascita, comune_nascita, codiceGradoParentela, "
            "descrizioneGradoParentela) VALUES (1, 1, 'ROSSI', 'LAURA', 'RSSLRA82A41H501Z', '1982-01-01', 'F', 'I', 'I', "
            "'RM', 'ROMA', 'CG', 'CONIUGE')"));
    }
    // The validation keeps its state outside the fixture, so it is replaced with an empty one. The
    // drive goes back to its old root before the temporary folder is removed with the fixture
    // object.
    void TearDown() override {
        Validazione::stato() = Validazione::StatoValidazione();
        win::setDrive(QLatin1Char('C'), discoPrima);
        BaseI1::TearDown();
    }

    // Builds a new object at each call, so changes made with esegui before valida() or scrivi()
    // are picked up, and the two calls share no filing object.
    std::shared_ptr<newZelvoDll3::Pratica> pratica() {
        auto p = std::make_shared<newZelvoDll3::Pratica>();
        p->Init(globali().dbZelvo, vb::Variant(1L));
        return p;
    }
    // The report goes into the EsitiValidazione folder of the test program, where rapporto() reads
    // it under the filing's code.
    newZelvoDll3::EsitoPtr valida() {
        return Validazione::ValidazionePratica(globali().dbZelvo, pratica(),
                                               programma->path(QStringLiteral("EsitiValidazione")), false, nullptr);
    }
    QString rapporto() { return QString::fromLatin1(programma->readFile(QStringLiteral("EsitiValidazione/PROVAI1.xml"))); }
    // Writes the data file into C:\DATI\ and loads it.
    bool scrivi(xml::Document& d) {
        QDir().mkpath(disco.path() + QStringLiteral("/DATI"));
        QString rea;
        // A failed write returns false before the load, so the caller's ASSERT_TRUE stops there
        // and no stale document is examined.
        if (!XmlPratica::CreaXml(pratica(), QStringLiteral("C:\\DATI\\"), QStringLiteral("RM"), rea, DatiDistinta(), true,
                                 false, false, false))
            return false;
        return d.load(fileDati());
    }
    QString fileDati() const { return disco.path() + QStringLiteral("/DATI/PROVAI1.U3T.XML"); }

    QTemporaryDir disco;
    QString discoPrima;
};

// Panel numbers in the order they are written, each with '@' before it. The same text is expected
// from the database list and from the XML, and the whole string is compared, so a change of order
// fails as well as a lost panel.
const char* const kRiquadriCompilati = "@85@1@2@3@49@51@5@55@53@57@43@63@4@6";

TEST_F(PraticaI1, TheFilingValidatesAndItsFilledPanelsAreListed) {
    const auto esito = valida();
    ASSERT_TRUE(esito);
    const QString r = rapporto();
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << r.toStdString();
    // One field marked invalid is enough to fail here, even with an overall outcome of OK; the
    // report is printed to show which.
    EXPECT_FALSE(r.contains(QLatin1String("valido=\"0\""))) << r.toStdString();
    EXPECT_EQ(testo(QStringLiteral("SELECT Riquadri FROM RIQUADRI_X_XML WHERE IDPratica = 1 AND Modulo = '1'")).toStdString(),
              kRiquadriCompilati);
}

TEST_F(PraticaI1, TheDataFileHoldsThePanelsAndTheRowsOfTheGrids) {
    const auto esito = valida();
    ASSERT_TRUE(esito);
    // The data file is examined just for a filing that passed, so any other outcome ends the test
    // here.
    ASSERT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto().toStdString();
    xml::Document d;
    ASSERT_TRUE(scrivi(d));
    QString scritti;
    // Panels with cody 0 are left out, and the others are joined as in the constant: 85 followed
    // by 1 gives "@85@1".
    for (const xml::Node& r : d.selectNodes(QStringLiteral("//MODELLO[@codx='1']/RIQUADRO")))
        if (r.getAttribute(QStringLiteral("cody")) != QLatin1String("0"))
            scritti += QLatin1Char('@') + r.getAttribute(QStringLiteral("cody"));
    EXPECT_EQ(scritti.toStdString(), kRiquadriCompilati);
    // Reads one field by panel and field number. campo(4, 130) looks for codz 130 under cody 4 and
    // must find the tax code of the relative inserted in SetUp.
    auto campo = [&d](int y, int z) {
        return d
            .selectSingleNode(QStringLiteral("//MODELLO[@codx='1']/RIQUADRO[@cody='%1']/CODZ_CAMPO[@codz='%2']")
                                  .arg(y)
                                  .arg(z))
            .text()
            .toStdString();
    };
    EXPECT_EQ(campo(1, 10), "RSSMRA80A01H501U");
    EXPECT_EQ(campo(5, 40), "ROMA");
    EXPECT_EQ(campo(51, 10), "DA MARIO");
    EXPECT_EQ(campo(43, 20), "001");
    EXPECT_EQ(campo(4, 130), "VRDGPP85M10H501S");
    EXPECT_EQ(campo(6, 110), "ROSSI");

    // The program folder's converters make the U3T of it, whose panel view
    // the checker renders from the guide files of I1.
    const std::string dati = (disco.path() + QStringLiteral("/DATI")).toStdString();
    const std::string lib = std::string(ZELVO_DIST_DIR) + "/LIB";
    // The two converters are chained: tagflat turns the XML into PROVAI1.txt and recmaker turns
    // that into PROVAI1.U3T. Each exit code is asserted because the next step reads the file just
    // made.
    auto tagflat = supporto::esegui(lib + "/tagflat", {dati + "/PROVAI1.U3T.XML", dati + "/PROVAI1.txt"}, dati);
    ASSERT_EQ(tagflat.stato, 0) << tagflat.err;
    auto recmaker = supporto::esegui(lib + "/recmaker", {dati + "/PROVAI1.txt", dati + "/PROVAI1.U3T"}, dati);
    ASSERT_EQ(recmaker.stato, 0) << recmaker.err;
    ASSERT_EQ(DoCalcVisQuad("PROVAI1.U3T", dati.c_str(), lib.c_str(), 25, 1, 1, "1"), 0);
    const std::string vista = supporto::leggiFile(dati + "/VISQUAD.TXT");
    // The fragments come from the form row and from the grid rows, and a missing one is printed
    // with the whole view.
    for (const char* atteso : {"ISCRIZIONE DI IMPRESA INDIVIDUALE", "Insegna: DA MARIO", "VIA APPIA",
                               "DITTA INDIVIDUALE", "VRDGPP85M10H501S", "CONIUGE", "123/2024"})
        EXPECT_NE(vista.find(atteso), std::string::npos) << atteso << "\n" << vista;
}

TEST_F(PraticaI1, TheImportRefusesAFilingOfI1) {
    // Asks just for a result, whatever its outcome; the call is needed because the data file is
    // written after a validation.
    ASSERT_TRUE(valida());
    xml::Document d;
    ASSERT_TRUE(scrivi(d));
    Ventrapo3::Pratica importazione;
    importazione.setSchema(programma->path(QStringLiteral("LIB/u3t.xsd")));
    // A result below 1 is the refusal, and the message must explain it.
    EXPECT_LT(importazione.Importa(globali().dbZelvo, programma->path(), fileDati()), 1);
    EXPECT_TRUE(importazione.messaggioErrore().contains(
        QStringLiteral("Puoi importare pratiche con modello TA utilizzando la piattaforma Tolmar")))
        << importazione.messaggioErrore().toStdString();
    // The count is still the one filing of the fixture, so the refused import added no row.
    EXPECT_EQ(conta(QStringLiteral("PRATICHE")), 1);
}

TEST_F(PraticaI1, ArtisanAndTradePanelsTogetherAreReported) {
    // SetUp already fills the artisan side with a collaborator row. These two fields fill the
    // trade side too, and the pair together turns an otherwise valid filing into ERRORI.
    esegui(QStringLiteral("UPDATE MODULO_I1 SET ac_DichiarazioneIscrizione = True, ac_data_inizio_attivita = '2024-02-01' "
                          "WHERE IDMODULO_I1 = 1"));
    const auto esito = valida();
    ASSERT_TRUE(esito);
    const QString r = rapporto();
    EXPECT_EQ(esito->Esito(), newZelvoDll3::ERRORI) << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("entrambi i riquadri (AA)"))) << r.toStdString();
}

// A wrong code of the form row fails its field.
TEST_F(PraticaI1, ACodeThatIsNotInItsTableFailsItsField) {
    // SetUp stores 'A', which passes. 'Z' is the one difference from the valid filing, so the
    // failure can be traced to it.
    esegui(QStringLiteral("UPDATE MODULO_I1 SET codice_settore_merceologico = 'Z' WHERE IDMODULO_I1 = 1"));
    const auto esito = valida();
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::ERRORI);
    EXPECT_TRUE(rapporto().contains(QStringLiteral("valido=\"0\""))) << rapporto().toStdString();
}

}  // namespace
