// The road of a filing through the windows: an S3 filing (dissolution and
// liquidation) and an S1 filing with its INT S (packages and holders that
// square with the capital), filled through the S3 and INT S windows, validate
// without errors against the shipped rule sets and produce their data file,
// which carries the panels filled.

#include "automation/model/Pratica.h"
#include "core/common/Globali.h"
#include "desktop/forms/ints/frm_14_ModuloINTS.h"
#include "desktop/forms/s3_s6/frm_30_ModuloS3.h"
#include "desktop/forms/s3_s6/tests/BaseSoci.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/PuntiDiIngressoSoci.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/Validazione.h"
#include "platform/win/Percorsi.h"
#include "platform/xml/Document.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/PraticaS1Completa.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

class Strada : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g = std::make_unique<GlobaliDiProva>();
        programma = std::make_unique<testsupport::ScratchProgramFolder>();
        programma->copyFromInstall(QStringLiteral("LIB/dateFuture.ini"));
        base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
        provasoci::completaTabelleSoci(base->db());
        ASSERT_TRUE(discoC.isValid());
        discoCPrima = win::driveRoot(QLatin1Char('C'));
        win::setDrive(QLatin1Char('C'), discoC.path());
        Globali& v = globali();
        v.dbZelvo = base->handle();
        v.percorsoProgramma = programma->path();
        v.nomeApplicazione = QStringLiteral("Zelvo Zodu");
        v.versioneU3T = QStringLiteral("650");
        v.cfgDrive = QStringLiteral("C");
        v.cfgProvincia = QStringLiteral("RM");
        v.cfgPCCIAA = QStringLiteral("RM");
        v.cfgUserID = QStringLiteral("UTENTE01");
        v.cfgValidazioneImmediata = QStringLiteral("N");
        v.idPostazione = QStringLiteral("PROVA");
        v.fileINI = programma->path(QStringLiteral("LIB/zelvonew.ini"));
        puntiDiIngressoSoci() = PuntiDiIngressoSoci();
        principale = provasoci::finestraPrincipale();
    }
    void TearDown() override {
        for (ui::Form* f : QList<ui::Form*>(ui::forms()))
            if (f != principale.get()) f->unload();
        principale.reset();
        puntiDiIngressoSoci() = PuntiDiIngressoSoci();
        Validazione::stato() = Validazione::StatoValidazione();
        win::setDrive(QLatin1Char('C'), discoCPrima);
        globali().dbZelvo.reset();
        base.reset();
        g.reset();
        programma.reset();
        UiTest::TearDown();
    }
    void esegui(const QString& sql, const dao::Params& p = {}) { base->db().execute(sql, p, dao::dbFailOnError); }
    QString valore(const QString& sql, const dao::Params& p = {}) {
        auto rs = base->db().openRecordset(sql, p, dao::dbOpenSnapshot);
        return rs->eof() ? QString() : rs->fields(0).value().toText();
    }
    void apri(long idPratica, const QString& codicePratica, long idModulo, const QString& base) {
        Globali& v = globali();
        v.idPraticaCorrente = idPratica;
        v.codicePraticaCorrente = codicePratica;
        v.idModuloCorrente = idModulo;
        v.codiceModuloCorrente = QStringLiteral("B");
        v.modBasePratica = base;
    }

    // Validates the filing and writes its data file; the data file as read.
    bool produci(long id, const QString& codice, xml::Document& d) {
        globali().idPraticaCorrente = id;
        auto pratica = std::make_shared<newZelvoDll3::Pratica>();
        pratica->Init(base->handle(), vb::Variant(static_cast<int32_t>(id)));
        pratica->setSequenzaEnti(QStringLiteral("R"));
        esito = Validazione::ValidazionePratica(base->handle(), pratica, programma->path(QStringLiteral("EsitiValidazione")),
                                                false, nullptr);
        rapporto = QString::fromLatin1(programma->readFile(QStringLiteral("EsitiValidazione/") + codice + QStringLiteral(".xml")));
        Validazione::stato() = Validazione::StatoValidazione();
        const QString cartella = QStringLiteral("C:\\DATI\\");
        QDir().mkpath(win::resolvePath(cartella));
        QString rea;
        if (!XmlPratica::CreaXml(pratica, cartella, QStringLiteral("RM"), rea, DatiDistinta(), true, false, false, false))
            return false;
        return d.load(win::resolvePath(cartella + codice + QStringLiteral(".U3T.XML")));
    }

    std::unique_ptr<GlobaliDiProva> g;
    std::unique_ptr<testsupport::ScratchProgramFolder> programma;
    std::unique_ptr<support::FreshDatabase> base;
    std::unique_ptr<ui::MdiForm> principale;
    QTemporaryDir discoC;
    QString discoCPrima;
    newZelvoDll3::EsitoPtr esito;
    QString rapporto;
};

TEST_F(Strada, AnS3FilingFilledThroughItsWindowValidatesAndIsProduced) {
    esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, PartitaIVA_CF, "
                          "CCIAA) VALUES (2, 'C17F2531', 20, 'ROSSI SRL', 'SR', '01234567897', 'RM')"));
    esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
                          "codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES (2, 1, 3, 0, 0, '6', True, 0, 1)"));
    esegui(QStringLiteral("INSERT INTO MODULO_S3 (IDMODULO_S3) VALUES (3)"));
    GestioneRiquadri::CreaListaRiquadri(2, 3, QStringLiteral("6"), QStringLiteral("N"), false, QStringLiteral("6"),
                                        QStringLiteral("SR"));
    apri(2, QStringLiteral("C17F2531"), 3, QStringLiteral("6"));
    {
        frm_30_ModuloS3 w;
        w.OpenForm();
        w.txt(0).setText(QStringLiteral("RM"));
        w.txt(3).setText(QStringLiteral("1234567"));
        w.AggiungiRiga(0);
        w.atti->txtFormaAtto->setText(QStringLiteral("A"));
        w.atti->txtCodAtto->setText(QStringLiteral("A01"));
        w.Dtp(9).setText(QStringLiteral("10/01/2025"));
        w.atti->repertorio->setText(QStringLiteral("4321"));
        w.Option1(1).setValue(true);
        w.Opt(9).setValue(true);    // B1: dissolved and put into liquidation
        w.Opt(16).setValue(true);   // by the will of every partner
        w.TxtTipoLiq(0).setText(QStringLiteral("VO"));
        QTest::mouseClick(w.cmd_Salva, Qt::LeftButton);
        ASSERT_FALSE(w.datiModificati);
        QTest::mouseClick(w.cmd_Chiudi, Qt::LeftButton);
    }
    ASSERT_EQ(valore(QStringLiteral("SELECT codiceLiquidazione FROM MODULO_S3 WHERE IDMODULO_S3 = 3")),
              QStringLiteral("VO"));

    xml::Document d;
    ASSERT_TRUE(produci(2, QStringLiteral("C17F2531"), d));
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto.toStdString();
    EXPECT_FALSE(rapporto.contains(QLatin1String("valido=\"0\""))) << rapporto.toStdString();
    auto campo = [&d](const char* riquadro, const char* z) {
        QStringList v;
        for (const xml::Node& c : d.selectNodes(QStringLiteral("//MODELLO[@codx='6']/RIQUADRO[@cody='") +
                                                QString::fromLatin1(riquadro) + QStringLiteral("']/CODZ_CAMPO[@codz='") +
                                                QString::fromLatin1(z) + QStringLiteral("']")))
            v << c.text();
        return v.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(campo("65", "30"), "RM") << "the register office";
    EXPECT_EQ(campo("66", "20"), "A01") << "the deed";
    EXPECT_EQ(campo("1", "20"), "X") << "dissolved and put into liquidation";
    EXPECT_EQ(campo("1", "100"), "X") << "by the will of every partner";
    EXPECT_EQ(campo("1", "180"), "VO");
}

TEST_F(Strada, AnS1FilingWithItsINTSValidatesAndIsProduced) {
    auto scrivi = [this](const QString& sql, const dao::Params& p) { esegui(sql, p); };
    support::scriviPraticaS1Completa(scrivi, QStringLiteral("C17F2530"), QStringLiteral("SR"), QStringLiteral("ROSSI SRL"),
                                     QStringLiteral("01234567897"), QStringLiteral("09876543217"));
    esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
                          "codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES (1, 4, 5, 0, 0, 'S', False, 0, 4)"));
    esegui(QStringLiteral("INSERT INTO MODULO_INTS (idINTS) VALUES (5)"));
    GestioneRiquadri::CreaListaRiquadri(1, 5, QStringLiteral("S"), QStringLiteral("N"), false, QStringLiteral("2"),
                                        QStringLiteral("SR"));
    // The package wizard, as it writes: two packages of quotas for the whole
    // capital, each with its holder, who is its common representative.
    puntiDiIngressoSoci().apriWizPacchetto = [this](long idINTS, bool, const QString&, bool, bool, const QString&) {
        const long n = valore(QStringLiteral("SELECT Count(*) FROM MODULO_INTS_AZIONIQUOTE")).toLong() + 1;
        esegui(QStringLiteral("INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS, nominali, nominaliDecimali, "
                              "CodiceTipoAzioni) VALUES (?, ?, '5000', '00', 'QU')"),
               {vb::Variant(n), vb::Variant(idINTS)});
        esegui(QStringLiteral("INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, cognomeDenominazione, Nome, codiceFiscale, "
                              "sesso, personaGiuridica, codiceTipoDiritto, frazioneNumeratore, frazioneDenominatore, "
                              "rappresentante, pressoSede) VALUES (?, ?, ?, 'MARIO', 'RSSMRA80A01H501U', 'M', False, '01', '1', "
                              "'1', 'X', 'X')"),
               {vb::Variant(n), vb::Variant(n), n == 1 ? QStringLiteral("ROSSI") : QStringLiteral("VERDI")});
    };
    // The transfer wizard, as it writes: the sale of the second package.
    puntiDiIngressoSoci().sceltaOperazione = [](QString& codice, int& tipo, const QString&) {
        codice = QStringLiteral("01");
        tipo = 2;
    };
    puntiDiIngressoSoci().apriWizTrasferimento = [this](QString&, long& id, QString&, bool&, QString&, int, long& ultimo,
                                                         const QString& codice) {
        esegui(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, nrAzioni, nominali, "
                              "nominaliDecimali, codiceTipoTrasferimento) VALUES (1, ?, '5000', '5000', '00', ?)"),
               {vb::Variant(id), codice});
        esegui(QStringLiteral("INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, "
                              "cognomeDenominazione, Nome, codiceFiscale, sesso, personaGiuridica, codiceTipoRuolo, "
                              "rappresentante, pressoSede) VALUES (?, 1, ?, 'MARIO', 'RSSMRA80A01H501U', 'M', False, ?, "
                              "'X', 'X')"),
               {vb::Variant(1), QStringLiteral("BIANCHI"), QStringLiteral("DA")});
        esegui(QStringLiteral("INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, "
                              "cognomeDenominazione, Nome, codiceFiscale, sesso, personaGiuridica, codiceTipoRuolo, "
                              "rappresentante, pressoSede) VALUES (?, 1, ?, 'MARIO', 'RSSMRA80A01H501U', 'M', False, ?, "
                              "'X', 'X')"),
               {vb::Variant(2), QStringLiteral("VERDI"), QStringLiteral("AV")});
        ultimo = 1;
    };
    apri(1, QStringLiteral("C17F2530"), 5, QStringLiteral("2"));
    {
        frm_14_ModuloINTS w;
        w.OpenForm(1, 5, 1, QStringLiteral("2"));
        ASSERT_TRUE(w.isVisible());
        QTest::mouseClick(w.cmdNuovoPacchetto, Qt::LeftButton);
        QTest::mouseClick(w.cmdNuovoPacchetto, Qt::LeftButton);
        ASSERT_EQ(valore(QStringLiteral("SELECT Count(*) FROM MODULO_INTS_AZIONIQUOTE")).toLong(), 2);
        ASSERT_GT(w.tvSoci->nodeCount(), 2);
        QTest::mouseClick(w.cmdNuovoTrasferimento, Qt::LeftButton);
        ASSERT_GT(w.tvTrasferimenti->nodeCount(), 0);
        QTest::mouseClick(w.cmd_Chiudi, Qt::LeftButton);
    }
    EXPECT_EQ(valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 1")).toLong(), 20)
        << "quotas: no squaring at closing";

    xml::Document d;
    ASSERT_TRUE(produci(1, QStringLiteral("C17F2530"), d));
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto.toStdString();
    EXPECT_FALSE(rapporto.contains(QLatin1String("valido=\"0\""))) << rapporto.toStdString();
    auto campi = [&d](const char* riquadro, const char* campo) {
        QStringList v;
        for (const xml::Node& c : d.selectNodes(QStringLiteral("//MODELLO[@codx='S']/RIQUADRO[@cody='") +
                                                QString::fromLatin1(riquadro) + QStringLiteral("']/CODZ_CAMPO[@codz='") +
                                                QString::fromLatin1(campo) + QStringLiteral("']")))
            v << c.text();
        return v.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(campi("3", "20"), "5000 5000") << "the nominal value of each package";
    EXPECT_EQ(campi("3", "170"), "X X") << "each package's representative";
    EXPECT_EQ(campi("4", "10"), "01");
    EXPECT_EQ(campi("4", "170"), "DA AV") << "the transfer's two sides";
}

}  // namespace
