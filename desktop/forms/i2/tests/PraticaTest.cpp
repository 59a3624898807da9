// A filing whose base form is I2, filled through the window as a user fills
// it (a new firm name, the activity begun, a licence): the validation passes
// it against the shipped rule set and lists the filled panels, and the
// filing data file holds them, rows of the grid included. A code that is not
// in its table fails its field. The import refuses the data file: filings of
// an individual enterprise go through another channel. A change and a
// cancellation filled and saved through the window reach the registry only
// with the save, validate, and are produced: the data file, the two
// converters, the checker and the panel view; and, on the program started
// here, through the workbench's "&Avvia" to the produced filing.

#include "desktop/forms/i2/tests/BaseI2.h"

#include "automation/model/Pratica.h"
#include "checker/KZ.h"
#include "converters/tests/SupportoTest.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/Validazione.h"
#include "import/Pratica.h"
#include "platform/win/Percorsi.h"
#include "platform/xml/Document.h"
#include "tests/strada/Banco.h"
#include "tests/strada/Programma.h"
#include "tests/strada/ProvaProgramma.h"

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

// A filing kind filled through the window: the panels ticked to compile,
// what is typed on their tabs, the registry questions answered Yes with the
// registry value each copies, and what the produced filing holds.
struct Registro {
    const char* colonna;  // of the registry's enterprise
    const char *prima, *dopo;
};
struct CampoProdotto {
    int y, z;
    const char* valore;
};
struct CasoStrada {
    const char* nome;
    const char* riquadri;  // ticked to compile, in the data file's order
    void (*compila)(frm_37_ModuloI2& f);
    std::vector<const char*> domande;  // the copy-back questions
    std::vector<Registro> registro;
    std::vector<CampoProdotto> campi;
    std::vector<const char*> vista;  // texts of the panel view
};

class StradaI2 : public PraticaI2, public ::testing::WithParamInterface<CasoStrada> {
public:
    QString impresa(const char* colonna) {
        return testo(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                     QStringLiteral(" FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = 1"));
    }
};

// Typing as the user types, in the fillings below.
void digita(ui::TextBox& casella, const QString& testo) { testsupport::FinestraModuloTest::digita(casella, testo); }

void compilaVariazione(frm_37_ModuloI2& f) {
    f.SSTab(0).setTab(1);
    f.SSTab(1).setTab(3);
    digita(f.Dtp(2), QStringLiteral("01/03/2024"));
    digita(f.txt(5), QStringLiteral("ROSSI MARIO TESSUTI"));
    // The seat moves within Rome.
    f.SSTab(1).setTab(4);
    digita(f.Dtp(6), QStringLiteral("01/03/2024"));
    digita(f.txtStato(3), QStringLiteral("I"));
    digita(f.txtPrv(2), QStringLiteral("RM"));
    digita(f.txtComune(2), QStringLiteral("ROMA"));
    digita(f.txt(10), QStringLiteral("00186"));
    digita(f.txt(13), QStringLiteral("VIA DEL CORSO"));
    digita(f.txt(11), QStringLiteral("5"));
}

void compilaCancellazione(frm_37_ModuloI2& f) {
    f.SSTab(0).setTab(8);
    digita(f.Dtp(24), QStringLiteral("31/03/2024"));
    digita(*f.TxtMotivoCess, QStringLiteral("AL"));
    provai2::clic(f.Opt(14));
}

void PrintTo(const CasoStrada& c, std::ostream* os) { *os << c.nome; }

const CasoStrada kStrade[] = {
    {"Variazione",
     "@65@23@25",
     compilaVariazione,
     {"la denominazione della ditta", "almeno un dato della sede"},
     {{"Denominazione1", "ROSSI MARIO", "ROSSI MARIO TESSUTI"},
      {"via", "VIA APPIA", "VIA DEL CORSO"},
      {"cap", "00184", "00186"}},
     {{65, 40, "123456"}, {23, 20, "ROSSI MARIO TESSUTI"}, {25, 70, "VIA DEL CORSO"}, {25, 40, "00186"}},
     {"ROSSI MARIO TESSUTI", "VIA DEL CORSO"}},
    {"Cancellazione",
     "@65@15",
     compilaCancellazione,
     {},
     {{"Denominazione1", "ROSSI MARIO", "ROSSI MARIO"}, {"via", "VIA APPIA", "VIA APPIA"}},
     {{65, 40, "123456"}, {15, 20, "AL"}, {15, 30, "X"}},
     {"CANCELLAZIONE"}},
};

// The produced data file holds the case's panels of I2, in order, and its
// fields' values.
void controllaFileDati(const QString& file, const CasoStrada& c) {
    xml::Document d;
    ASSERT_TRUE(d.load(file)) << file.toStdString();
    QString scritti;
    for (const xml::Node& q : d.selectNodes(QStringLiteral("//MODELLO[@codx='3']/RIQUADRO")))
        if (q.getAttribute(QStringLiteral("cody")) != QLatin1String("0"))
            scritti += QLatin1Char('@') + q.getAttribute(QStringLiteral("cody"));
    EXPECT_EQ(scritti.toStdString(), c.riquadri);
    for (const CampoProdotto& v : c.campi) {
        const xml::Node n = d.selectSingleNode(
            QStringLiteral("//MODELLO[@codx='3']/RIQUADRO[@cody='%1']/CODZ_CAMPO[@codz='%2']").arg(v.y).arg(v.z));
        EXPECT_EQ(n.isNull() ? std::string("(none)") : n.text().toStdString(), v.valore) << v.y << "/" << v.z;
    }
}

TEST_P(StradaI2, TheFilingFilledInTheWindowIsSavedValidatedAndProduced) {
    const CasoStrada& c = GetParam();
    QString ticked = QString::fromLatin1(c.riquadri).mid(1).replace(QLatin1Char('@'), QLatin1Char(','));
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = (IDRiquadro IN (%1)) WHERE IDPratica = 1").arg(ticked));

    frm_37_ModuloI2& f = apri();
    c.compila(f);
    for (const Registro& r : c.registro)
        EXPECT_EQ(impresa(r.colonna).toStdString(), r.prima) << r.colonna << ": nothing copied before the save";
    for (const char* d : c.domande) boxes->answer(ui::vbYes, QString::fromUtf8(d));
    provai2::clic(*f.cmd_Salva);
    ASSERT_FALSE(f.datiModificati) << ultimoTesto().toStdString();
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(boxes->shown().size(), static_cast<int>(c.domande.size())) << ultimoTesto().toStdString();
    for (const Registro& r : c.registro) EXPECT_EQ(impresa(r.colonna).toStdString(), r.dopo) << r.colonna;
    f.unload();

    const auto esito = valida();
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto().toStdString();
    EXPECT_FALSE(rapporto().contains(QLatin1String("valido=\"0\""))) << rapporto().toStdString();

    const QString cartella = disco.path() + QStringLiteral("/DATI");
    QDir().mkpath(cartella);
    QString rea;
    ASSERT_TRUE(XmlPratica::CreaXml(praticaI2(), QStringLiteral("C:\\DATI\\"), QStringLiteral("RM"), rea, DatiDistinta(),
                                    true, false, false, false));
    controllaFileDati(cartella + QStringLiteral("/PROVAI2.U3T.XML"), c);

    const std::string dati = cartella.toStdString();
    const std::string lib = std::string(ZELVO_DIST_DIR) + "/LIB";
    auto tagflat = supporto::esegui(lib + "/tagflat", {dati + "/PROVAI2.U3T.XML", dati + "/PROVAI2.txt"}, dati);
    ASSERT_EQ(tagflat.stato, 0) << tagflat.err;
    auto recmaker = supporto::esegui(lib + "/recmaker", {dati + "/PROVAI2.txt", dati + "/PROVAI2.U3T"}, dati);
    ASSERT_EQ(recmaker.stato, 0) << recmaker.err;
    // The checker passes it (-7, the origin check, ends every converted file's).
    char messaggio[201] = {};
    const int32_t controllo = DoCheckU3TFile((dati + "/PROVAI2.U3T").c_str(), messaggio, 200);
    EXPECT_TRUE(controllo == 0 || controllo == -7) << controllo << " " << messaggio;
    ASSERT_EQ(DoCalcVisQuad("PROVAI2.U3T", dati.c_str(), lib.c_str(), 25, 1, 1, "3"), 0);
    const std::string vista = supporto::leggiFile(dati + "/VISQUAD.TXT");
    for (const char* atteso : c.vista) EXPECT_NE(vista.find(atteso), std::string::npos) << atteso << "\n" << vista;
}

INSTANTIATE_TEST_SUITE_P(Pratiche, StradaI2, ::testing::ValuesIn(kStrade),
                         [](const ::testing::TestParamInfo<CasoStrada>& i) { return std::string(i.param.nome); });

// The same filings on the program started here, on a copy of the built
// program folder: the window opened from the workbench's tree, filled and
// saved, then "&Avvia" through the bodies, the validation report and the
// cover sheet to the produced filing's window, and the data file in the
// output folder.
class AvvioI2 : public strada::ProvaProgramma, public ::testing::WithParamInterface<CasoStrada> {};

TEST_P(AvvioI2, TheFilingFilledInTheWindowGoesThroughAvviaToTheProducedFiling) {
    const CasoStrada& c = GetParam();
    provai2::scriviPratica();
    dao::Database& db = *globali().dbZelvo;
    // What the wizard gives a new filing beyond the fixture's rows: the
    // signatory, the way of presentation, the version of the specifications.
    db.execute(QStringLiteral("UPDATE PRATICHE SET sottoscritto = 'ROSSI MARIO', InQualitaDi = 'TITOLARE', firmaDigitaleSI = True, "
                              "firmaDigitaleNO = False, VersioneSpecifica = (SELECT MAX(ID) FROM versioneSPECIFICHE) WHERE IDPratica = 1"));
    // The summary of documents with its two rows, the data file and the cover sheet.
    db.execute(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
                              "codiceModulo, moduloBase, tipoModulo, OrdineModuli, DescrizioneModulo) "
                              "VALUES (1, 2, 100, 0, 0, 'O', False, 0, 2, 'Riepilogo')"));
    for (const char* r : {"1, 'U3T', 'FILE DATI ZELVO', 'PROVAI2.U3T', 1", "2, 'DIS', 'DISTINTA ZELVO', 'PROVAI2.PDF', 3"})
        db.execute(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, "
                                  "paginaFinale, paginaIniziale, dataDocumento) VALUES (100, %1, 1, ?)")
                       .arg(QString::fromLatin1(r)),
                   {vb::Variant(QDate::currentDate())});
    GestioneRiquadri::CreaListaRiquadri(1, 100, QStringLiteral("O"), QStringLiteral("N"), false, QString(), QString());
    const QString ticked = QString::fromLatin1(c.riquadri).mid(1).replace(QLatin1Char('@'), QLatin1Char(','));
    db.execute(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = (IDRiquadro IN (%1)) WHERE IDPratica = 1 AND "
                              "CodiceModulo = '3'")
                   .arg(ticked));

    globali().idPraticaCorrente = 1;
    auto pratica = std::make_shared<newZelvoDll3::Pratica>();
    pratica->Init(globali().dbZelvo, vb::Variant(1L));
    frm_4_GruppoModelliPratiche::apri(pratica);
    frm_4_GruppoModelliPratiche* banco = bancoDiLavoroAperto();
    ASSERT_NE(banco, nullptr);
    auto* f = strada::apriModulo<frm_37_ModuloI2>(*banco, QStringLiteral("I2"), QStringLiteral("frm_37_ModuloI2"));
    ASSERT_NE(f, nullptr);
    c.compila(*f);
    for (const char* d : c.domande) boxes->answer(ui::vbYes, QString::fromUtf8(d));
    provai2::clic(*f->cmd_Salva);
    ASSERT_FALSE(f->datiModificati);
    provai2::clic(*f->cmd_Chiudi);
    EXPECT_FALSE(f->loaded());

    strada::seleziona(*banco, QStringLiteral("B"));
    strada::Scarico prodotta;
    strada::avvia(*banco, *boxes, *dialogs, prodotta);
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(prodotta.rapporto.isEmpty()) << "the report was shown";
    EXPECT_FALSE(prodotta.mancanti);
    EXPECT_EQ(prodotta.file, (QStringList{QStringLiteral("PROVAI2.U3T=OK"), QStringLiteral("PROVAI2.PDF=OK"),
                                          QStringLiteral("PROVAI2.U3R=OK")}));

    const QString cartella = programma->discoC() + QStringLiteral("/SPEDIX/DATI/PROVAI2.U3A/");
    controllaFileDati(cartella + QStringLiteral("PROVAI2.U3T.XML"), c);
    // The U3T file passes the checker (-7, the origin check, ends every converted file's).
    char messaggio[257] = {};
    const int32_t esito = DoCheckU3TFile(QFile::encodeName(cartella + QStringLiteral("PROVAI2.U3T")).constData(), messaggio, 256);
    EXPECT_TRUE(esito == 0 || esito == -7) << esito << " " << messaggio;
}

INSTANTIATE_TEST_SUITE_P(Pratiche, AvvioI2, ::testing::ValuesIn(kStrade),
                         [](const ::testing::TestParamInfo<CasoStrada>& i) { return std::string(i.param.nome); });

}  // namespace
