// The filing object: identity and state, forms and bodies, files, the
// specification version and the weight.

#include "automation/model/Pratica.h"
#include "automation/tests/support/ProveModello.h"
#include "core/common/Globali.h"
#include "platform/com/Registro.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Percorsi.h"
#include "tests/support/UiTest.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace newZelvoDll3;

namespace {

// Filing 920: an S1 with its RP, an S2 and an INT S, and panel states.
class PraticaModello : public uitest::UiTest {
protected:
    // Inserted once and shared by the tests of the suite, so a test that changes a row of these
    // filings puts it back. The forms of filing 920 are stored in an order that differs from their
    // OrdineModuli, which lets the tests see which one is used.
    static void SetUpTestSuite() {
        prove::database().run(QStringLiteral(
            "INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, FormaGiuridica, ImpresaSoggetto, ImpresaSoggetto1, "
            "PartitaIVA_CF, CCIAA, nrREA, drive, firmaDigitaleSI, firmaDigitaleNO) VALUES "
            "(920, 'ABC123', 20, 'sr', 'ROSSI SRL', 'SECONDA RIGA', '01234567890', 'RM', 123456, 'E', True, False);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, tipoModulo, "
            "OrdineModuli) VALUES (920, 1, 60, '2', True, 0, 1);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, tipoModulo, "
            "OrdineModuli) VALUES (920, 2, 61, 'O', False, 0, 3);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, tipoModulo, "
            "OrdineModuli) VALUES (920, 3, 62, '5', False, 1, 2);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, tipoModulo, "
            "OrdineModuli) VALUES (920, 4, 63, 'S', False, 0, 4);"
            "INSERT INTO MODULO_INTS (idINTS, QuoteAzioni) VALUES (63, 'Q');"
            "INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro, Inizializzata) VALUES "
            "(920, 60, '2', 5, True);"
            "INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro, Inizializzata) VALUES "
            "(920, 60, '2', 6, False);"
            // Filing 921: an S2 base form with a blank legal form, then one with its own.
            "INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, FormaGiuridica, drive) VALUES (921, 'S2X', 10, 'sp', '');"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, tipoModulo) "
            "VALUES (921, 1, 70, '4', True, 0);"
            "INSERT INTO MODULO_S2 (IDMODULO_S2, codiceFormaGiuridica) VALUES (70, '  ')"));
    }
    void SetUp() override {
        UiTest::SetUp();
        // The shared handle is set for each test because PercorsoDiScarico depends on it. One test
        // clears it on purpose, and this brings it back for the next.
        globali().dbZelvo = prove::database().handle();
    }
    void TearDown() override {
        // The handle is released before the base class tears down, in the reverse of the set-up
        // order.
        globali().dbZelvo.reset();
        UiTest::TearDown();
    }
    GlobaliDiProva globaliProva;
};

TEST_F(PraticaModello, LegalFormFormsAndRecordComeFromTheFilingsRows) {
    auto p = prove::pratica(920);
    EXPECT_EQ(p->ModBase().toStdString(), "2");
    EXPECT_EQ(p->IDModBase(), 60);
    // The row holds 'sr'; the getter returns it in capitals.
    EXPECT_EQ(p->FormaGiuridicaImpresa().toStdString(), "SR");
    // The stored code is 'O', so HasModulo must ignore case.
    EXPECT_TRUE(p->HasModulo(QStringLiteral("o")));
    EXPECT_FALSE(p->HasModulo(QStringLiteral("P")));
    EXPECT_TRUE(p->HasRiquadro(QStringLiteral("2"), 5));
    // Panel 6 does have a row, but with Inizializzata False. A row alone is not enough to count as
    // present.
    EXPECT_FALSE(p->HasRiquadro(QStringLiteral("2"), 6));
    // The codes follow OrdineModuli: 2, 5, O, S. By order of insertion, or by key, O (61) would
    // come before 5 (62).
    EXPECT_EQ(p->StringaCodiciModuli().toStdString(), "25OS");
    // The summary key is the IDModulo of the O form. A filing with no such form raises an error,
    // as checked at the end of this test.
    EXPECT_EQ(p->IDRiepilogo(), 61);
    // True comes from the 'Q' in the MODULO_INTS row of form 63. Filing 921 has no S form and
    // gives false.
    EXPECT_TRUE(p->Quote());
    EXPECT_TRUE(p->DescModulo().isEmpty());
    const auto impresa = p->GetDatiImpresa();
    EXPECT_EQ(impresa->CognomeDenom.toStdString(), "ROSSI SRL");
    EXPECT_EQ(impresa->Denominazione2.toStdString(), "SECONDA RIGA");
    EXPECT_EQ(impresa->REA.toStdString(), "123456");
    EXPECT_EQ(impresa->CodFiscal.toStdString(), "01234567890");
    // The second call returns the same object as the first, so the company data are built once and
    // shared: a change made through one pointer is seen through the other.
    EXPECT_EQ(p->GetDatiImpresa(), impresa);

    auto s2 = prove::pratica(921);
    // The S2 form's own legal form is two blanks, which counts as missing, so the 'sp' of the
    // filing is used. Once the form holds 'rs' that one wins, and the same object sees it, so the
    // value is read again and not kept from the first call.
    EXPECT_EQ(s2->FormaGiuridicaImpresa().toStdString(), "SP");
    prove::database().run(QStringLiteral("UPDATE MODULO_S2 SET codiceFormaGiuridica = 'rs' WHERE IDMODULO_S2 = 70"));
    EXPECT_EQ(s2->FormaGiuridicaImpresa().toStdString(), "RS");
    // Puts the blank code back, as the row belongs to the shared data.
    prove::database().run(QStringLiteral("UPDATE MODULO_S2 SET codiceFormaGiuridica = '  ' WHERE IDMODULO_S2 = 70"));
    EXPECT_FALSE(s2->Quote());
    try {
        s2->IDRiepilogo();
        FAIL() << "a filing without RP has no summary key";
    } catch (const vb::Errore& e) {
        // 3021 is the DAO error for no current record: filing 921 has no O row to take a key from.
        EXPECT_EQ(e.number(), 3021);
    }
}

TEST_F(PraticaModello, TheOutputFolderIsTheDriveTheCodeAndTheSignatureEnding) {
    auto p = prove::pratica(920);
    // Drive 'E', the fixed folder and the code ABC123 make up the path, and firmaDigitaleSI adds
    // .U3A.
    EXPECT_EQ(p->PercorsoDiScarico().toStdString(), "E:\\SPEDIX\\DATI\\ABC123.U3A");
    // With neither flag set there is no ending at all. The NULL checks that a missing flag is read
    // as not set and does not raise an error.
    prove::database().run(QStringLiteral("UPDATE PRATICHE SET firmaDigitaleSI = False, firmaDigitaleNO = NULL WHERE IDPratica = 920"));
    EXPECT_EQ(p->PercorsoDiScarico().toStdString(), "E:\\SPEDIX\\DATI\\ABC123");
    prove::database().run(QStringLiteral("UPDATE PRATICHE SET firmaDigitaleNO = True WHERE IDPratica = 920"));
    EXPECT_EQ(p->PercorsoDiScarico().toStdString(), "E:\\SPEDIX\\DATI\\ABC123.Floppy");
    // Restores the flags of filing 920 for the tests that run later on the same rows.
    prove::database().run(QStringLiteral("UPDATE PRATICHE SET firmaDigitaleSI = True, firmaDigitaleNO = False WHERE IDPratica = 920"));
    // A blank drive gives an empty path, not one that starts at the fixed folder.
    EXPECT_EQ(prove::pratica(921)->PercorsoDiScarico().toStdString(), "");
    // The filing object already exists, yet the path is worked out through the shared handle at
    // the time of the call. Without that handle it raises 91.
    globali().dbZelvo.reset();
    try {
        p->PercorsoDiScarico();
        FAIL() << "no shared database";
    } catch (const vb::Errore& e) {
        EXPECT_EQ(e.number(), 91);
    }
}

// One case: the bodies as pairs of code and selected flag, in the order they are added, and the
// expected text of five positions.
struct Sequenza {
    std::vector<std::pair<const char*, bool>> enti;
    const char* attesa;
};

class SequenzeEnti : public ::testing::TestWithParam<Sequenza> {};

// Builds the list as a caller would, unselected bodies included, so that leaving those out is the
// work of SetSequenzaEnti.
TEST_P(SequenzeEnti, ThePositionsFollowTheSelectedBodies) {
    Pratica p;
    auto enti = std::make_shared<EntiDestinatari>();
    for (const auto& [codice, scelto] : GetParam().enti) {
        auto e = std::make_shared<EnteDestinatario>();
        e->ente = QString::fromLatin1(codice);
        e->selezionato = scelto;
        enti->Add(e);
    }
    p.SetSequenzaEnti(enti);
    EXPECT_EQ(p.SequenzaEnti().toStdString(), GetParam().attesa);
}

INSTANTIATE_TEST_SUITE_P(
    Enti, SequenzeEnti,
    ::testing::Values(Sequenza{{{"inps-com", true}, {"inps-art", true}}, " B   "},
                      Sequenza{{{"inps-art", true}, {"inps-com", true}}, " B   "},
                      Sequenza{{{"inps-agr", true}, {"inps-art", true}, {"inps-com", true}}, " L   "},
                      Sequenza{{{"inps-agr", true}, {"inps-com", true}}, " F   "},
                      Sequenza{{{"inps-art", true}, {"inps-agr", true}}, " H   "},
                      Sequenza{{{"inps-com", true}, {"inps-com", true}}, " L   "},
                      Sequenza{{{"ri", true}, {"ae", true}, {"inps-dm", true}}, "E D R"},
                      Sequenza{{{"ae", false}, {"inail", true}, {"xx", true}}, "   I "}, Sequenza{{}, "     "}));

TEST(Sequenza, TheLetterSetsOnePositionAndAnEmptyTextBlanksThemAll) {
    Pratica p;
    p.setSequenzaEnti(QStringLiteral("E"));
    // On a new object the text is not yet five characters long, so the first letter gives just
    // "E". Passing an empty text first lays out the five blanks, and later letters then fall in
    // their own places.
    EXPECT_EQ(p.SequenzaEnti().toStdString(), "E");
    p.setSequenzaEnti(QString());
    EXPECT_EQ(p.SequenzaEnti().toStdString(), "     ");
    for (const char* l : {"E", "G", "I", "X", "e", "RI"}) p.setSequenzaEnti(QString::fromLatin1(l));
    EXPECT_EQ(p.SequenzaEnti().toStdString(), "EG I ");
}

TEST(Sequenza, TheChosenBodiesAnswerByExactCodeAndSelection) {
    Pratica p;
    // Asking before a list has been set answers false and does not fail.
    EXPECT_FALSE(p.IsEnteDestinatario(QStringLiteral("ae")));
    auto enti = std::make_shared<EntiDestinatari>();
    auto ae = std::make_shared<EnteDestinatario>();
    ae->ente = QStringLiteral("ae");
    ae->selezionato = true;
    enti->Add(ae);
    p.SetSequenzaEnti(enti);
    EXPECT_TRUE(p.IsEnteDestinatario(QStringLiteral("ae")));
    EXPECT_FALSE(p.IsEnteDestinatario(QStringLiteral("AE")));
    // The filing holds the same body objects as the caller, so clearing the flag here changes its
    // answer with no second call of SetSequenzaEnti. The sequence text, by contrast, is built in
    // that call.
    ae->selezionato = false;
    EXPECT_FALSE(p.IsEnteDestinatario(QStringLiteral("ae")));
}

class FormeDaFile : public uitest::UiTest {};

TEST_F(FormeDaFile, FormTypesAreKeyedByTheirPlaceAndATypeWithoutIdIsRefusedSilently) {
    Pratica p;
    // Makes a form type from its code and its place. As with panels, the place at the time of
    // adding becomes the key, not the code.
    auto tipo = [](const char* id, int16_t indice) {
        auto m = std::make_shared<Modello>();
        m->Id = QString::fromLatin1(id);
        m->indice = indice;
        return m;
    };
    // An empty Id is refused before a key is involved, and no box answer is queued for it.
    EXPECT_FALSE(p.AggiungiModello(tipo("", 1)));
    ASSERT_TRUE(p.AggiungiModello(tipo("2", 1)));
    ASSERT_TRUE(p.AggiungiModello(tipo("O", 2)));
    // Removing position 1 takes away form "2". Form O moves up and gets indice 1, but its key
    // stays "2", the place it had when added.
    p.RemoveModello(vb::Variant(1));
    EXPECT_EQ(p.ItemModello(vb::Variant(1))->indice, 1);
    // The text "2" is a place here and not a form code: it finds O, although the form whose Id was
    // "2" has just been removed.
    EXPECT_EQ(p.ItemModello(vb::Variant(QStringLiteral("2")))->Id.toStdString(), "O");
    EXPECT_EQ(p.ItemModello(vb::Variant(QStringLiteral("7"))), nullptr);
    boxes->answer(ui::vbOK);
    // Place 2 looks free, since one type is left with indice 1, but O still holds the key "2". The
    // add is therefore a duplicate, which is reported in a box and refused.
    EXPECT_FALSE(p.AggiungiModello(tipo("5", 2)));
    EXPECT_EQ(p.CountModelli(), 1);
}

TEST_F(FormeDaFile, TheDataFileGivesOneTypePerFormAndOnePanelPerNumberedPanel) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PRATICA.U3T.XML"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<FILEZELVO_U3T><RECORD_DATI><MODELLO codx=\"2\"><RIQUADRO cody=\"0\"/><RIQUADRO cody=\"1\"/>"
                "<RIQUADRO cody=\"3\"/></MODELLO><MODELLO codx=\"O\"><RIQUADRO cody=\"2\"/></MODELLO></RECORD_DATI>"
                "</FILEZELVO_U3T>");
    }
    const QString schema = dir.filePath(QStringLiteral("u3t.xsd"));
    {
        QFile f(schema);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // This schema knows one element, ALTRO, so the root FILEZELVO_U3T cannot be valid against
        // it.
        f.write("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"ALTRO\"/></xs:schema>");
    }
    Pratica rifiutata;
    rifiutata.setSchema(schema);
    try {
        rifiutata.RiqIniz_da_XML(file);
        FAIL() << "a file the schema rejects is loaded";
    } catch (const vb::Errore&) {
    }
    // The rejection comes before the forms are built, so the object is left with no half-loaded
    // list.
    EXPECT_EQ(rifiutata.CountModelli(), 0);

    Pratica p;
    // A schema path that leads to no file does not stop the load: the same data are read without
    // being checked.
    p.setSchema(dir.filePath(QStringLiteral("manca.xsd")));
    ASSERT_TRUE(p.RiqIniz_da_XML(file));
    ASSERT_EQ(p.CountModelli(), 2);
    const auto base = p.ItemModello(vb::Variant(1));
    // The first MODELLO in the file is taken as the base form; the later one is not.
    EXPECT_TRUE(base->Base);
    EXPECT_EQ(base->Id.toStdString(), "2");
    // The panel with cody 0 is skipped, so panels 1 and 3 remain. They take the places 1 and 2,
    // which is why the second has code 3 but indice 2.
    ASSERT_EQ(base->CountRiquadri(), 2);
    EXPECT_EQ(base->ItemRiquadro(vb::Variant(2))->codRiquadro, 3);
    EXPECT_EQ(base->ItemRiquadro(vb::Variant(2))->indice, 2);
    // Being in the data file is what marks a panel as initialised; the elements carry no flag of
    // their own.
    EXPECT_TRUE(base->ItemRiquadro(vb::Variant(2))->Inizializzato);
    EXPECT_FALSE(p.ItemModello(vb::Variant(2))->Base);
    EXPECT_EQ(p.ItemModello(vb::Variant(2))->CountRiquadri(), 1);
}

TEST_F(PraticaModello, TheReportIsOpenedFromTheFolderAndTheCode) {
    QTemporaryDir dir;
    auto p = prove::pratica(920);
    const QString cartella = dir.path() + QLatin1Char('/');
    // A report that does not exist gives an empty optional and no error.
    EXPECT_FALSE(p->GetXmlValidazione(cartella).has_value());
    QFile f(cartella + QStringLiteral("ABC123.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<pratica id=\"920\"/>");
    // Closed before the read, or the text could still be in the buffer and the XML would look
    // empty.
    f.close();
    ASSERT_TRUE(p->GetXmlValidazione(cartella).has_value());
    EXPECT_EQ(p->GetXmlValidazione(cartella)->documentElement().getAttribute(QStringLiteral("id")).toStdString(), "920");
    // The file name is joined straight onto the folder text, so the caller must supply the final
    // separator. Without it the code runs on from the folder's name and no report is found.
    EXPECT_FALSE(p->GetXmlValidazione(dir.path()).has_value());
}

TEST_F(PraticaModello, AStateWriteIsPartOfTheCallersTransaction) {
    auto p = prove::pratica(920);
    auto ws = dao::dbEngine().workspace(0);
    // The caller opens the transaction on the default workspace. setStato must write inside it
    // without committing: the new 40 is visible at once, and the rollback brings back 20.
    ws->beginTrans();
    p->setStato(QStringLiteral("PC1"), QString(), 40);
    EXPECT_EQ(p->Stato(QString(), QString()), 40);
    ws->rollback();
    EXPECT_EQ(p->Stato(QString(), QString()), 20);
}

// A stand-in for the outside DIA component: its Init records the filing and
// hands back another handle for the same file.
class ComponenteDIA : public com::DispatchObject {
public:
    ComponenteDIA() {
        // The arguments can be written back: Init takes the filing from the first and replaces the
        // second, the database handle, with its own.
        addMethod(QStringLiteral("Init"), [this](com::Args& a) {
            praticaVista = a.at(0).as<Pratica>();
            a[1] = vb::Variant(std::static_pointer_cast<vb::Object>(altra));
            return vb::Variant();
        });
    }
    // Filled by Init, so the test can check that the component was given the very filing being
    // built.
    std::shared_ptr<Pratica> praticaVista;
    // A second connection to the same file. It is a different object from the shared handle, so a
    // comparison of pointers shows whether the filing took it over.
    dao::DatabasePtr altra = dao::openDatabase(prove::database().path(), prove::database().connect());
};

TEST_F(PraticaModello, ADIAFilingIsTiedToTheComponentOrSaysItCannotBeHandled) {
    prove::database().run(QStringLiteral(
        "INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato) VALUES (925, 'DIA1', 20);"
        "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase) VALUES (925, 1, 3, 'D0', True);"
        "INSERT INTO DIA_Modello_A (IDDIA_Modello_A, cognome, nome, codiceFiscaleDepositante) VALUES (3, 'VERDI', 'ANNA', 'VRDNNA80A41H501X');"
        "INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato) VALUES (926, 'DIA2', 20);"
        "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase) VALUES (926, 1, 3, 'd0', True)"));
    // No component is registered yet. The base form D0 marks the filing as DIA, and the missing
    // component leaves a null object and a message. The state and the depositor can still be read.
    auto assente = prove::pratica(925);
    EXPECT_TRUE(assente->PraticaDIAP());
    EXPECT_EQ(assente->ObjectDIAP(), nullptr);
    EXPECT_NE(assente->errore().indexOf(QStringLiteral("non può essere gestita")), -1);
    EXPECT_EQ(assente->Stato(QString(), QString()), 20);
    // The depositor is found through the base form's IDModulo, 3, which is the key of the
    // DIA_Modello_A row.
    EXPECT_EQ(assente->GetDatiDepositanteDIAP()->CognomeDenom.toStdString(), "VERDI");

    std::shared_ptr<ComponenteDIA> creato;
    // The factory keeps the created object in creato, which the test compares with what the filing
    // holds. The lambda refers to a local variable, so the registration must not outlive this
    // test.
    com::registerClass(QStringLiteral("zelvoDIA.clsPraticaDIAP"), [&creato] {
        creato = std::make_shared<ComponenteDIA>();
        return creato;
    });
    auto p = prove::pratica(925);
    // Creation happens while the filing is set up, so the class can be removed straight after.
    // Left registered, it would also be found by filings built later.
    com::unregisterClass(QStringLiteral("zelvoDIA.clsPraticaDIAP"));
    ASSERT_TRUE(creato);
    EXPECT_EQ(p->ObjectDIAP(), creato);
    EXPECT_EQ(creato->praticaVista, p);
    // The filing works from here on with the handle that Init wrote back, not with the one it was
    // opened on.
    EXPECT_EQ(p->database(), creato->altra);
    EXPECT_TRUE(p->errore().isEmpty());

    // The code is compared with its case: 'd0' is not a DIA form, so no component is looked for
    // and no message is left. HasModulo, by contrast, ignores case.
    auto minuscolo = prove::pratica(926);
    EXPECT_FALSE(minuscolo->PraticaDIAP());
    EXPECT_TRUE(minuscolo->errore().isEmpty());
}

// The specification version and the program version of a filing.
class Specifiche : public ::testing::Test {
protected:
    // Each test gets its own database, as several of them rewrite the version of filing 1 or its
    // log. The filing starts on version 1 (number 600), the newest is 3 (number 650), and its log
    // is NULL.
    Specifiche()
        : db(QStringLiteral(
              "CREATE TABLE versioneSPECIFICHE (ID LONG PRIMARY KEY, Versione TEXT(10), versioneU3T TEXT(20));"
              "INSERT INTO versioneSPECIFICHE VALUES (1, '6.0', '600');"
              "INSERT INTO versioneSPECIFICHE VALUES (2, '6.1', '610');"
              "INSERT INTO versioneSPECIFICHE VALUES (3, '6.5', '650');"
              "CREATE TABLE PRATICHE (IDPratica LONG PRIMARY KEY, Stato SHORT, codiceZelvo TEXT(8), VersioneSpecifica LONG, log TEXT(50));"
              "CREATE TABLE MODULI_X_PRATICHE (IDPratica LONG, codiceModulo TEXT(2), IDModulo LONG, TipoModulo SHORT, ModuloBase BIT);"
              "INSERT INTO PRATICHE VALUES (1, 20, 'A', 1, NULL)")) {}
    // Reads the stored version key straight from the single row of PRATICHE, past the objects
    // under test, to show what was really written.
    long versione() { return db.db().openRecordset(QStringLiteral("SELECT VersioneSpecifica FROM PRATICHE"))->fields(0).value().toLong(); }
    support::FreshDatabase db;
};

TEST_F(Specifiche, AnOldFilingIsToldAndRestampedWithTheNewest) {
    Pratica p;
    p.Init(db.handle(), vb::Variant(1));
    // The number comes from versioneU3T, so version 1 gives 600. As 600 is below the newest 650,
    // the filing counts as old.
    EXPECT_EQ(p.Specifiche(), 600);
    EXPECT_TRUE(p.HasOldSpefication());
    EXPECT_EQ(p.VersioneSpecifichePratica().toStdString(), "6.0");
    // Clearing the flag does more than change the object: it writes the key of the newest version,
    // 3, to the filing's row.
    p.setHasOldSpefication(false);
    EXPECT_EQ(versione(), 3);
    // A new object is loaded to show that the change survives in the database.
    Pratica nuova;
    nuova.Init(db.handle(), vb::Variant(1));
    EXPECT_EQ(nuova.Specifiche(), 650);
    EXPECT_FALSE(nuova.HasOldSpefication());
    // Setting the flag to true touches the object alone: the row keeps version 3.
    nuova.setHasOldSpefication(true);
    EXPECT_EQ(versione(), 3);
    EXPECT_TRUE(nuova.HasOldSpefication());

    // Version 9 is not listed. The filing then takes the newest number, 650, and is not called
    // old, but its version text is empty because there is no row to read it from.
    db.run(QStringLiteral("UPDATE PRATICHE SET VersioneSpecifica = 9"));
    Pratica nonElencata;
    nonElencata.Init(db.handle(), vb::Variant(1));
    EXPECT_EQ(nonElencata.Specifiche(), 650);
    EXPECT_FALSE(nonElencata.HasOldSpefication());
    EXPECT_EQ(nonElencata.VersioneSpecifichePratica().toStdString(), "");
    // Version 4 is newer by key but has the same number 650. The comparison is between numbers, so
    // a filing on version 3 is not old.
    db.run(QStringLiteral("INSERT INTO versioneSPECIFICHE VALUES (4, '6.5b', '650'); UPDATE PRATICHE SET VersioneSpecifica = 3"));
    Pratica stessoNumero;
    stessoNumero.Init(db.handle(), vb::Variant(1));
    EXPECT_FALSE(stessoNumero.HasOldSpefication());
}

struct Registro {
    const char* log;
    const char* versione;
};

// The fixture already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class VersioneDaLog : public Specifiche, public ::testing::WithParamInterface<Registro> {};

TEST_P(VersioneDaLog, TheThreePartsAreWrittenWithTwoDigits) {
    // The log text is bound as a parameter, so its characters need no quoting inside the SQL.
    db.db().execute(QStringLiteral("UPDATE PRATICHE SET log = ?"), dao::Params{vb::Variant(QString::fromUtf8(GetParam().log))});
    Pratica p;
    p.Init(db.handle(), vb::Variant(1));
    EXPECT_EQ(p.VersionePratica().toStdString(), GetParam().versione);
}

// What stands before the slash is dropped, and so is the tail from .Build on; neither has to be
// there. Each part is padded to two digits: 6.1.3 gives 06.01.03, while 12 and 15 stay as they
// are.
INSTANTIATE_TEST_SUITE_P(Log, VersioneDaLog,
                         ::testing::Values(Registro{"Mario Rossi/ 6.1.3.Build 42", "06.01.03"},
                                           Registro{"6.12.15.Build", "06.12.15"},
                                           Registro{"uff/ 7.2.1", "07.02.01"}));

TEST_F(Specifiche, ALogWithoutVersionFailsAndAnEmptyOneGivesNothing) {
    Pratica p;
    p.Init(db.handle(), vb::Variant(1));
    // A NULL log means no version and gives an empty text. A log that has text but no version in
    // it raises an error instead, so callers must be ready for both.
    EXPECT_EQ(p.VersionePratica().toStdString(), "");
    db.run(QStringLiteral("UPDATE PRATICHE SET log = 'senza versione'"));
    EXPECT_THROW(p.VersionePratica(), vb::Errore);
}

// Each Ctr_Detail row ties a table to a form code, and peso adds up the rows those tables hold for
// the filing's forms. MODULO_S1 is listed twice for form 2 but counts once, the entry with a NULL
// table adds nothing, and the act with key 99 belongs to another form.
TEST(Peso, CountsTheRowsOfEveryFormByItsRuleTables) {
    support::FreshDatabase& db = prove::database();
    db.run(QStringLiteral(
        "INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato) VALUES (930, 'P', 20);"
        "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, codiceModulo, moduloBase) VALUES (930, 1, 10, 0, '2', True);"
        "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, codiceModulo, moduloBase) VALUES (930, 2, 11, 0, 'O', False);"
        "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase) VALUES (930, 3, 10, 12, 1, 'S', False);"
        "INSERT INTO Ctr_Detail (Coord_X, Coord_Y, Coord_z, Tabella) VALUES ('2', 1, 10, 'MODULO_S1');"
        "INSERT INTO Ctr_Detail (Coord_X, Coord_Y, Coord_z, Tabella) VALUES ('2', 1, 20, 'MODULO_S1');"
        "INSERT INTO Ctr_Detail (Coord_X, Coord_Y, Coord_z, Tabella) VALUES ('2', 13, 10, 'G_ORGANI_SOCIALI');"
        "INSERT INTO Ctr_Detail (Coord_X, Coord_Y, Coord_z, Tabella) VALUES ('2', 66, 10, 'G_ATTI');"
        "INSERT INTO Ctr_Detail (Coord_X, Coord_Y, Coord_z, Tabella) VALUES ('2', 66, 0, NULL);"
        "INSERT INTO Ctr_Detail (Coord_X, Coord_Y, Coord_z, Tabella) VALUES ('O', 1, 10, 'MODULO_RP');"
        "INSERT INTO Ctr_Detail (Coord_X, Coord_Y, Coord_z, Tabella) VALUES ('S', 5, 10, 'G_TRASFERIMENTI');"
        "INSERT INTO Ctr_Detail (Coord_X, Coord_Y, Coord_z, Tabella) VALUES ('S', 5, 20, 'G_PERSONExTRASFERIMENTO');"
        "INSERT INTO G_ATTI (IDAtto, IDMODULO_S1) VALUES (1, 10);"
        "INSERT INTO G_ATTI (IDAtto, IDMODULO_S1) VALUES (2, 10);"
        "INSERT INTO G_ATTI (IDAtto, IDMODULO_S1) VALUES (3, 99);"
        "INSERT INTO G_ORGANI_SOCIALI (IDOrgano, IDMODULO_S1) VALUES (1, 10);"
        "INSERT INTO G_ORGANI_SOCIALI (IDOrgano, IDMODULO_S1) VALUES (2, 10);"
        "INSERT INTO G_ORGANI_SOCIALI (IDOrgano, IDMODULO_S1) VALUES (3, 10);"
        "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno) VALUES (11, 1);"
        "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno) VALUES (11, 2);"
        "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno) VALUES (11, 3);"
        "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno) VALUES (11, 4);"
        "INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS) VALUES (5, 12);"
        "INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS) VALUES (6, 10);"
        "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento) VALUES (1, 5);"
        "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento) VALUES (2, 5);"
        "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento) VALUES (3, 6)"));
    Pratica p;
    // INT S is a sub-form, so its key is ID_SottoModulo 12 and not its IDModulo 10. Transfer 6,
    // tied to key 10, is left out for that reason. Persons are reached through their transfer: the
    // two on transfer 5 count, the one on transfer 6 does not.
    p.Init(db.handle(), vb::Variant(930));
    // S1: 1 + 2 acts + 3 bodies; RP: 4 documents; INT S (key 12): 1 transfer with 2 persons.
    EXPECT_EQ(p.peso(), 6 + 4 + 3);
    // A rule that names a table which does not exist must raise an error and not count as zero,
    // which would give a weight that is too low without a sign.
    db.run(QStringLiteral("INSERT INTO Ctr_Detail (Coord_X, Coord_Y, Coord_z, Tabella) VALUES ('2', 2, 10, 'NON_ESISTE')"));
    EXPECT_THROW(p.peso(), vb::Errore);
    // The rule tables are shared with other tests. Left in place, this entry would make peso fail
    // for later filings that have a form 2. EXPECT_THROW does not end the test when it fails, so
    // the row is removed in that case too.
    db.run(QStringLiteral("DELETE FROM Ctr_Detail WHERE Tabella = 'NON_ESISTE'"));
}

}  // namespace
