// The road of a filing through the windows: a filing of form R (the start of
// an activity) with its INT AA, and a filing of form TA, each filled through
// its windows, validate without errors against the shipped rule sets and
// produce their data file, which carries the panels filled.

#include "automation/model/Pratica.h"
#include "desktop/forms/aa_r_ta/Frm_34_ModuloAA.h"
#include "desktop/forms/aa_r_ta/Frm_35_ModuloR_InizioAtt.h"
#include "desktop/forms/aa_r_ta/Frm_38_ModuloTA.h"
#include "desktop/forms/aa_r_ta/tests/BaseAaRTa.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/Validazione.h"
#include "platform/win/Percorsi.h"
#include "platform/xml/Document.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixture for two cases that share one pattern: SetUp prepares the database and a private C:
// drive, the case types into the windows and saves, then produci validates and writes the filing,
// and campi picks single fields out of the file that results. produci leaves its verdict and
// report in esito and rapporto, so a case has to call it before looking at either.
class StradaAaR : public provaart::BaseAaRTa {
protected:
    void SetUp() override {
        BaseAaRTa::SetUp();
        ASSERT_TRUE(discoC.isValid());
        // The present root of C: is read before it is replaced, because TearDown needs it to put
        // the mapping back.
        discoCPrima = win::driveRoot(QLatin1Char('C'));
        win::setDrive(QLatin1Char('C'), discoC.path());
        programma->copyFromInstall(QStringLiteral("LIB/dateFuture.ini"));
        Globali& v = globali();
        v.cfgDrive = QStringLiteral("C");
        v.cfgProvincia = QStringLiteral("RM");
        v.cfgPCCIAA = QStringLiteral("RM");
        v.cfgUserID = QStringLiteral("UTENTE01");
        v.versioneU3T = QStringLiteral("650");
        // The panels as a new filing lists them: none ticked beforehand.
        esegui(QStringLiteral("DELETE FROM RIQUADRI_X_MODULO"));
        // The DELETE above has no WHERE and empties the table for every filing, so the lists are
        // built afresh: module 1 as form R and module 2 as form 7, the code under which the INT AA
        // appears in the data file.
        GestioneRiquadri::CreaListaRiquadri(1, 1, QStringLiteral("R"), QStringLiteral("N"), false, QStringLiteral("R"),
                                            QStringLiteral("SR"));
        GestioneRiquadri::CreaListaRiquadri(1, 2, QStringLiteral("7"), QStringLiteral("N"), false, QStringLiteral("R"),
                                            QStringLiteral("SR"));
        // The INT P of the legal representative, whom a start of activity
        // needs. INT P's own content places it under R; until it is here, the
        // case places it.
        if (valore(QStringLiteral("SELECT Count(*) FROM Ctr_Master WHERE CodiceModulo = 'P' AND TipoModulo = 1 AND "
                                  "CodiceModuloPadre = 'R'"))
                .toLong() == 0)
            esegui(QStringLiteral("INSERT INTO Ctr_Master VALUES ('P', 1, 'R', 'P')"));
        // The second number, 3, is the row's own id, while the module id is 4. That 4 has to agree
        // with IDMODULO_INTP in the next insert, with the panel list created for it and with the
        // final UPDATE.
        esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                              "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES (1, 3, 4, 0, 0, "
                              "'P', False, 1, 3)"));
        // The tax code has to agree with the birth columns: 80A01 in it stands for 1 January 1980,
        // the letter A being January. Change them together.
        esegui(QStringLiteral(
            "INSERT INTO MODULO_INTP (IDMODULO_INTP, NUOVAPERSONA, personaFisica, societa, codiceFiscale, cognome, Nome, "
            "sesso, dataNascita, codiceCittadinanza, codiceStatoNascita, codiceProvinciaNascita, comuneNascita, "
            "rappresentanteDiSocieta, codiceStato, codiceProvincia, cap, comune, via, nrCivico) VALUES (4, True, True, "
            "False, 'RSSMRA80A01H501U', 'ROSSI', 'MARIO', 'M', '1980-01-01', 'I', 'I', 'RM', 'ROMA', 'S', 'I', 'RM', "
            "'00185', 'ROMA', 'VIA CAVOUR', '5')"));
        // The list must exist before the UPDATE below, which can only tick rows already in the
        // table.
        GestioneRiquadri::CreaListaRiquadri(1, 4, QStringLiteral("P"), QStringLiteral("N"), false, QStringLiteral("R"),
                                            QStringLiteral("SR"));
        // The panels the user chooses to fill in the workbench.
        esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET daCompilare = True WHERE (IDModulo = 2 AND IDRiquadro IN "
                              "(65, 3, 4)) OR (IDModulo = 4 AND IDRiquadro = 1)"));
    }
    // The drive is mapped back here, while discoC still exists; its directory is removed only when
    // the fixture is destroyed, after TearDown.
    void TearDown() override {
        Validazione::stato() = Validazione::StatoValidazione();
        win::setDrive(QLatin1Char('C'), discoCPrima);
        BaseAaRTa::TearDown();
    }

    // Validates the filing and writes its data file; the data file as read.
    bool produci(long id, const QString& codice, xml::Document& d) {
        // The return value speaks only of the data file: a filing that fails validation is still
        // written, and the caller learns of the errors from esito and rapporto.
        globali().idPraticaCorrente = id;
        auto p = std::make_shared<newZelvoDll3::Pratica>();
        p->Init(globali().dbZelvo, vb::Variant(static_cast<int32_t>(id)));
        p->setSequenzaEnti(QStringLiteral("R"));
        esito = Validazione::ValidazionePratica(globali().dbZelvo, p, programma->path(QStringLiteral("EsitiValidazione")),
                                                false, nullptr);
        // The report is named after the filing's code, so codice must be the code of the filing
        // given by id. The text is kept to be printed when an expectation fails.
        rapporto = QString::fromLatin1(
            programma->readFile(QStringLiteral("EsitiValidazione/") + codice + QStringLiteral(".xml")));
        // Validation state is shared, so it is set back to its defaults before the file is
        // produced.
        Validazione::stato() = Validazione::StatoValidazione();
        const QString cartella = QStringLiteral("C:\\DATI\\");
        // CreaXml is given the Windows path, while Qt needs the real one under discoC; hence
        // resolvePath both here and in the load below.
        QDir().mkpath(win::resolvePath(cartella));
        QString rea;
        if (!XmlPratica::CreaXml(p, cartella, QStringLiteral("RM"), rea, DatiDistinta(), true, false, false, false))
            return false;
        // For PROVAR01 this reads C:\DATI\PROVAR01.U3T.XML. The folder already ends in a
        // separator, so the names are simply joined.
        return d.load(win::resolvePath(cartella + codice + QStringLiteral(".U3T.XML")));
    }
    // Joins the text of all matching fields with blanks, in the order the nodes are returned. A
    // field that is missing gives an empty string, and one found in two rows gives both values,
    // such as "CD CS".
    static std::string campi(xml::Document& d, const char* modello, const char* riquadro, const char* z) {
        QStringList v;
        for (const xml::Node& c :
             d.selectNodes(QStringLiteral("//MODELLO[@codx='") + QString::fromLatin1(modello) +
                           QStringLiteral("']/RIQUADRO[@cody='") + QString::fromLatin1(riquadro) +
                           QStringLiteral("']/CODZ_CAMPO[@codz='") + QString::fromLatin1(z) + QStringLiteral("']")))
            v << c.text();
        return v.join(QLatin1Char(' ')).toStdString();
    }

    QTemporaryDir discoC;
    QString discoCPrima;
    newZelvoDll3::EsitoPtr esito;
    QString rapporto;
};

TEST_F(StradaAaR, AStartOfActivityWithItsINTAAValidatesAndIsProduced) {
    {
        auto& r = apriR<Frm_35_ModuloR_InizioAtt>(1);
        digita(r.txt(1), QStringLiteral("01234567897"));
        digita(r.txt(13), QStringLiteral("FALEGNAMERIA"));
        digita(r.txt(14), QStringLiteral("FIRMA DISGIUNTA DEGLI AMMINISTRATORI"));
        QTest::mouseClick(r.cmd_Salva, Qt::LeftButton);
        // The save must have cleared the modified flag before the window is closed; otherwise the
        // case stops here.
        ASSERT_FALSE(r.datiModificati);
        chiudi();
    }
    {
        auto& f = apriAA<Frm_34_ModuloAA>();
        provaart::spunta(f.Chc(0));
        provaart::spunta(f.Chc(1));
        f.SSTab1->setTab(2);
        digita(*f.TxtCodCarAttiv, QStringLiteral("P"));
        digita(f.txt(6), QStringLiteral("FALEGNAMERIA ARTIGIANA"));
        f.SSTab1->setTab(3);
        QTest::mouseClick(&f.Cmd(1), Qt::LeftButton);
        digita(*f.TxtCodMaestranze, QStringLiteral("DI"));
        // Only the two parts, 2 and 1, are typed. The total of 3 is left to the program and is
        // checked in the table and again in the data file.
        digita(f.txt(8), QStringLiteral("2"));
        digita(f.txt(9), QStringLiteral("1"));
        QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
        ASSERT_FALSE(f.datiModificati);
        QTest::mouseClick(f.cmd_Chiudi, Qt::LeftButton);
    }
    w.reset();
    ASSERT_EQ(testo(QStringLiteral("SELECT totale FROM MODULO_AA WHERE IDModuloAA = 2")), QStringLiteral("3"));

    xml::Document d;
    ASSERT_TRUE(produci(1, QStringLiteral("PROVAR01"), d));
    // Stops the case when validation gave no result, since the next line dereferences it.
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto.toStdString();
    EXPECT_FALSE(rapporto.contains(QLatin1String("valido=\"0\""))) << rapporto.toStdString();
    // The window was given the code P, but the file carries its description; the workers' row
    // below keeps its code, DI, as typed.
    EXPECT_EQ(campi(d, "7", "3", "20"), "PRODUZIONE DI BENI") << "the prevalent character";
    EXPECT_EQ(campi(d, "7", "4", "10"), "DI") << "the workers' row";
    EXPECT_EQ(campi(d, "7", "4", "90"), "3") << "the workers' total";
}

TEST_F(StradaAaR, ATransferOfABusinessValidatesAndIsProduced) {
    esegui(QStringLiteral("DELETE FROM RIQUADRI_X_MODULO WHERE IDPratica = 2"));
    // Filing 2 has the single module 3, of form T. Unlike the lists in SetUp, no UPDATE follows,
    // so the case itself ticks no panel in the table.
    GestioneRiquadri::CreaListaRiquadri(2, 3, QStringLiteral("T"), QStringLiteral("N"), false, QStringLiteral("T"),
                                        QStringLiteral("SP"));
    {
        auto& f = apriTA<Frm_38_ModuloTA>();
        provaart::spunta(f.optCedenteCessionario(2));
        f.SSTab->setTab(1);
        QTest::mouseClick(f.cmd_0_Aggiungi, Qt::LeftButton);
        digita(*f.txtFormaAtto, QStringLiteral("A"));
        digita(*f.txtCodAtto, QStringLiteral("A01"));
        digita(f.Dtp(0), QStringLiteral("10/01/2025"));
        digita(f.txt(76), QStringLiteral("4321"));
        provaart::spunta(f.Opt(42));
        // The deed has its own add and save buttons, and its row is saved before the case moves to
        // the next tab.
        QTest::mouseClick(f.cmd_0_Salva, Qt::LeftButton);
        f.SSTab->setTab(2);
        digita(*f.TxtTipoOg, QStringLiteral("01"));
        // The transferor from the registry, the transferee typed by hand.
        f.SSTab->setTab(3);
        QTest::mouseClick(f.cmd_2_Aggiungi, Qt::LeftButton);
        provaart::spunta(f.OptPersona(1));
        // The entry is looked up by its text, so the order of the list does not matter. If it is
        // absent nothing is selected, and the assertion on the tax number, which the case never
        // types for this person, stops the test.
        for (int i = 0; i < f.CmbCarico->listCount(); ++i)
            if (f.CmbCarico->list(i) == QLatin1String("BIANCHI SPA")) f.CmbCarico->setListIndex(i);
        ASSERT_EQ(f.txt(10).text(), QStringLiteral("11111111115"));
        digita(*f.TxtTipoDir, QStringLiteral("01"));
        digita(*f.TxtTipoRuolo, QStringLiteral("CD"));
        QTest::mouseClick(f.cmd_2_Salva, Qt::LeftButton);
        QTest::mouseClick(f.cmd_2_Aggiungi, Qt::LeftButton);
        provaart::spunta(*f.chkTipoSelezione);
        digita(f.txt(9), QStringLiteral("ROSSI"));
        digita(f.txt(11), QStringLiteral("MARIO"));
        digita(f.txt(10), QStringLiteral("RSSMRA80A01H501U"));
        digita(f.Dtp(2), QStringLiteral("01/01/1980"));
        f.cmb1(0).setText(QStringLiteral("M"));
        digita(*f.txtStato, QStringLiteral("I"));
        digita(*f.TxtTipoDir, QStringLiteral("01"));
        digita(*f.TxtTipoRuolo, QStringLiteral("CS"));
        // The second person is still being edited when the form's own save is clicked, without
        // cmd_2_Salva first. The count of 2 below proves that this save stores the pending row as
        // well.
        QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
        ASSERT_FALSE(f.datiModificati);
        QTest::mouseClick(f.cmd_Chiudi, Qt::LeftButton);
    }
    w.reset();
    ASSERT_EQ(conta(QStringLiteral("MODULO_TA_CEDENTI_CESSIONARI")), 2);
    EXPECT_EQ(valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 2")).toLong(), 15) << "squared";

    xml::Document d;
    ASSERT_TRUE(produci(2, QStringLiteral("PROVATA1"), d));
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto.toStdString();
    EXPECT_FALSE(rapporto.contains(QLatin1String("valido=\"0\""))) << rapporto.toStdString();
    EXPECT_EQ(campi(d, "T", "66", "20"), "A01") << "the deed";
    EXPECT_EQ(campi(d, "T", "1", "10"), "01") << "the object";
    // Each side is a row of panel 5 with its role in field 110: CD from the person picked in the
    // list, CS from the one typed in.
    EXPECT_EQ(campi(d, "T", "5", "110"), "CD CS") << "the two sides";
}

}  // namespace
