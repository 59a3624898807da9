// The road of an S2 filing through the windows: a change of seat and a merger,
// each filled in the S2 window as a user fills it and saved (the merger's
// minutes attached in the summary window), validate without errors against
// the shipped rule sets and produce their data file with the panels filled;
// the change of seat's data file, imported, is written again the same (an
// attachment comes back under the path of its archived copy).

#include "automation/model/Pratica.h"
#include "automation/services/clsDatabase.h"
#include "core/common/Globali.h"
#include "desktop/forms/rp_xx/frm_60_Riepilogo.h"
#include "desktop/forms/s2/Frm_12_ModuloS2.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/Validazione.h"
#include "import/Pratica.h"
#include "platform/win/Percorsi.h"
#include "platform/xml/Document.h"
#include "tests/support/FinestraModuloTest.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/PostazioneDiProva.h"
#include "tests/support/ScritturaDiProva.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The code ties the filing together: it is CodiceZelvo in PRATICHE, the stem of the two file names
// in the summary (C17F2540.U3T and C17F2540.PDF), and an argument both to pratica() and to the
// writing of the data file. These uses must agree, so they all take it from here.
const char* const kCodice = "C17F2540";

// Holds one filing and its latest output. The helpers build on each other: compilaESalva stores
// the data, produci fills esito, esiti, file and dati, and only then do validaSenzaErrori, campo
// and andataRitorno have something to read.
class StradaS2 : public testsupport::FinestraModuloTest {
protected:
    void SetUp() override {
        FinestraModuloTest::SetUp();
        programma->copyFromInstall(QStringLiteral("LIB/dateFuture.ini"));
        programma->copyFromInstall(QStringLiteral("LIB/u3t.xsd"));
        base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
        ASSERT_TRUE(discoC.isValid());
        discoCPrima = testsupport::montaDiscoC(discoC);
        testsupport::postazioneDiRoma(base->handle(), *programma);
        Globali& v = globali();
        v.idPostazione = QStringLiteral("PROVA");
        // The same "4" appears as codiceModulo in the row below, in CreaListaRiquadri and in the
        // query of campo(), so a change here has to reach them all.
        v.modBasePratica = QStringLiteral("4");
        // The name, tax code and legal form recur in compilaESalva, in CreaListaRiquadri and in
        // andataRitorno. Change them together.
        esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, "
                              "PartitaIVA_CF, CCIAA) VALUES (1, ?, 20, 'ROSSI SRL', 'SR', '01234567897', 'RM')"),
               {QString::fromLatin1(kCodice)});
        esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                              "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES (1, 1, 1, 0, "
                              "0, '4', True, 0, 1)"));
        // The id 1 is that of the module row just inserted. The window test later reads its
        // results back under the same id.
        esegui(QStringLiteral("INSERT INTO MODULO_S2 (IDMODULO_S2) VALUES (1)"));
        // The summary of documents as a new filing has it: the data file and
        // the cover sheet, dated today.
        esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                              "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES (1, 2, 2, 0, "
                              "0, 'O', False, 0, 2)"));
        // The date is taken once, so both documents carry the same day even if midnight passes
        // between the two inserts.
        const vb::Variant oggi(QDate::currentDate());
        // This row and the next bear id 2, that of the 'O' module row above. They are the "U3T
        // DIS" that the merger test expects ahead of its own attachment.
        esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, "
                              "nomeFile, paginaIniziale, paginaFinale, dataDocumento, modoBollo, firmaDigitale) VALUES "
                              "(2, 1, 'U3T', 'FILE DATI ZELVO', ?, 1, 1, ?, '', False)"),
               {QString::fromLatin1(kCodice) + QStringLiteral(".U3T"), oggi});
        esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, "
                              "nomeFile, paginaIniziale, paginaFinale, dataDocumento, modoBollo, firmaDigitale) VALUES "
                              "(2, 2, 'DIS', 'DISTINTA ZELVO', ?, 1, 3, ?, '', False)"),
               {QString::fromLatin1(kCodice) + QStringLiteral(".PDF"), oggi});
        // compilaESalva ticks panels with an UPDATE, which does nothing where no row matches, so
        // the panel list has to exist before it runs.
        GestioneRiquadri::CreaListaRiquadri(1, 1, QStringLiteral("4"), QStringLiteral("N"), false, QStringLiteral("4"),
                                            QStringLiteral("SR"));
        // The last argument selects the module to work on: 1 is the S2 form. The merger test calls
        // this again with 2 before it opens the summary.
        pratica(1, QString::fromLatin1(kCodice), 1);
    }
    // The order matters: windows go first, while the database is still there, and the database
    // goes last. Drive C is put back before discoC deletes its folder along with the fixture.
    void TearDown() override {
        scaricaFinestre();
        w.reset();
        // The validation state is static and outlives the fixture, so without this the next test
        // would start from the results of this one.
        Validazione::stato() = Validazione::StatoValidazione();
        win::setDrive(QLatin1Char('C'), discoCPrima);
        FinestraModuloTest::TearDown();
        base.reset();
    }

    // The user ticks the panels in the workbench, opens the window, fills
    // panels A and B and what compila fills, and saves and closes.
    void compilaESalva(std::initializer_list<int> riquadri, const std::function<void(Frm_12_ModuloS2&)>& compila) {
        for (int r : riquadri)
            esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND IDModulo = 1 "
                                  "AND IDRiquadro = ?"),
                   {vb::Variant(static_cast<int32_t>(r))});
        w = std::make_unique<Frm_12_ModuloS2>();
        ArgomentiApertura a;
        a.codiceFiscale = QStringLiteral("01234567897");
        a.denominazione = QStringLiteral("ROSSI SRL");
        w->OpenForm(a);
        Frm_12_ModuloS2& f = *w;
        // These two values end up in panel 65 of the data file: "RM" as field 30 and "1234567" as
        // field 40.
        digita(f.txt(63), QStringLiteral("RM"));
        digita(f.txt(48), QStringLiteral("1234567"));
        // The deed is entered as a grid row: open the row, fill its fields, then click the button
        // of the same index to confirm it. The merger test repeats the pattern with index 2. "A01"
        // comes out as field 20 of panel 66.
        f.AggiungiRiga(0);
        f.txtFormaAtto->setText(QStringLiteral("A"));
        f.txtCodAtto->setText(QStringLiteral("A01"));
        f.Dtp(44).setText(QStringLiteral("10/01/2025"));
        f.txt(76).setText(QStringLiteral("4321"));
        clic(f.Cmd(0));
        compila(f);
        QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
        // Checked before closing, because everything after this point works from what the save
        // stored in the database.
        ASSERT_FALSE(f.datiModificati);
        QTest::mouseClick(f.cmd_Chiudi, Qt::LeftButton);
    }
    void clic(ui::Control& c) { QTest::mouseClick(c.widget(), Qt::LeftButton); }
    void scegli(ui::OptionButton& o) { uitest::clickBox(o.widget()); }

    // Validates filing id and writes its data file into the folder (a path on
    // drive C ending in "\\"); the data file as read.
    void produci(long id = 1, const QString& cartella = QStringLiteral("C:\\DATI\\")) {
        const testsupport::DatiScritti s =
            testsupport::validaEScrivi(base->handle(), *programma, id, QString::fromLatin1(kCodice), cartella);
        // Outcome and report are kept before the assertion: a failed ASSERT leaves only this
        // function, and validaSenzaErrori can then still print why nothing was written.
        esito = s.esito;
        esiti = s.rapporto;
        ASSERT_TRUE(s.scritto);
        file = s.file;
        // Loaded from the written file, so campo() checks what is really on disk.
        ASSERT_TRUE(dati.load(file));
    }
    // The filing is deleted, its data file imported, and the imported filing
    // written again: the same data file.
    void andataRitorno() {
        // Read now, since produci() below points file at the second copy. The check for emptiness
        // matters because leggi() gives an empty array for a file it can't open, and two empty
        // results would compare equal.
        const QByteArray andata = leggi(file);
        ASSERT_FALSE(andata.isEmpty());
        scaricaFinestre();
        // With filing 1 gone, the second data file can come only from what the import read.
        ASSERT_TRUE(newZelvoDll3::clsDatabase().EliminaPratica(base->handle(), 1, false));
        Ventrapo3::Pratica importazione;
        importazione.setSchema(programma->path(QStringLiteral("LIB/u3t.xsd")));
        importazione.setFormaGiuridica(QStringLiteral("SR"));
        // The imported filing may get an id other than 1, so the returned one is passed on to
        // produci().
        const long id = importazione.Importa(base->handle(), programma->path(), file);
        ASSERT_GE(id, 1) << importazione.messaggioErrore().toStdString() << "\n" << importazione.Log().toStdString();
        // A different folder keeps the second file from overwriting the first.
        produci(id, QStringLiteral("C:\\RITORNO\\"));
        validaSenzaErrori();
        EXPECT_EQ(QString::fromLatin1(leggi(file)).toStdString(), QString::fromLatin1(andata).toStdString());
    }
    static QByteArray leggi(const QString& percorso) {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The values of field z of panel y in the data file, space separated.
    std::string campo(const char* y, const char* z) {
        // Only module "4" is searched. Two rows give "a b" and no match gives an empty string, so
        // a missing field fails the comparison with "".
        QStringList v;
        for (const xml::Node& c : dati.selectNodes(QStringLiteral("//MODELLO[@codx='4']/RIQUADRO[@cody='") +
                                                   QString::fromLatin1(y) + QStringLiteral("']/CODZ_CAMPO[@codz='") +
                                                   QString::fromLatin1(z) + QStringLiteral("']")))
            v << c.text();
        return v.join(QLatin1Char(' ')).toStdString();
    }
    // Needs produci() first. The report is searched as well as the overall outcome, so a single
    // entry marked invalid fails the test even if the outcome is OK.
    void validaSenzaErrori() {
        ASSERT_TRUE(esito);
        EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << esiti.toStdString();
        EXPECT_FALSE(esiti.contains(QLatin1String("valido=\"0\""))) << esiti.toStdString();
    }

    std::unique_ptr<support::FreshDatabase> base;
    std::unique_ptr<Frm_12_ModuloS2> w;
    // Stands in for drive C: "C:\DATI\" and "C:\RITORNO\" lie under it.
    QTemporaryDir discoC;
    QString discoCPrima;
    newZelvoDll3::EsitoPtr esito;
    QString esiti;
    xml::Document dati;
    QString file;
};

TEST_F(StradaS2, AChangeOfSeatFilledThroughTheWindowValidatesAndIsProduced) {
    compilaESalva({25, 40}, [this](Frm_12_ModuloS2& f) {
        f.SSTab1(0).setTab(2);
        digita(f.txtStato(0), QStringLiteral("I"));
        // Index 1 is the province of the new seat (panel 25, field 30) and index 0, below, that of
        // origin (panel 40, field 20). The differing values "MI" and "RM" would reveal a swap.
        digita(f.txtPrv(1), QStringLiteral("MI"));
        digita(f.txt(34), QStringLiteral("MILANO"));
        digita(f.txt(7), QStringLiteral("20121"));
        digita(f.txt(8), QStringLiteral("VIA DANTE"));
        digita(f.txt(9), QStringLiteral("3"));
        digita(f.txt(24), QStringLiteral("654321"));
        digita(f.txtPrv(0), QStringLiteral("RM"));
        scegli(f.Opt(33));
        scegli(f.Opt(38));
    });
    // Looks at the table before anything is produced, which separates a fault in saving from one
    // in writing the file.
    EXPECT_EQ(testo(QStringLiteral("SELECT comune FROM MODULO_S2 WHERE IDMODULO_S2 = 1")).toStdString(), "MILANO");

    produci();
    validaSenzaErrori();
    EXPECT_EQ(campo("65", "30"), "RM") << "the register office";
    EXPECT_EQ(campo("65", "40"), "1234567") << "the REA number";
    EXPECT_EQ(campo("66", "20"), "A01") << "the deed";
    EXPECT_EQ(campo("25", "30"), "MI");
    EXPECT_EQ(campo("25", "50"), "MILANO");
    EXPECT_EQ(campo("25", "70"), "VIA DANTE");
    EXPECT_EQ(campo("40", "10"), "654321") << "the REA number of origin";
    EXPECT_EQ(campo("40", "20"), "RM");
    EXPECT_EQ(campo("40", "30"), "S") << "the activity ceased in the province of origin";
    EXPECT_EQ(campo("40", "40"), "N");
    // Has to come last: it deletes filing 1 and replaces file, dati and esito.
    andataRitorno();
}

TEST_F(StradaS2, AMergerFilledThroughTheWindowValidatesAndIsProduced) {
    compilaESalva({11}, [this](Frm_12_ModuloS2& f) {
        f.SSTab1(0).setTab(4);
        f.SSTab2->setTab(0);
        scegli(f.Opt(13));
        scegli(f.Opt(17));
        f.AggiungiRiga(2);
        f.txt(75).setText(QStringLiteral("02345678904"));
        f.txt(4).setText(QStringLiteral("GIALLI SRL"));
        f.txt(5).setText(QStringLiteral("NAPOLI"));
        clic(f.Cmd(2));
    });
    // Exactly one row: the company was neither lost nor stored twice.
    EXPECT_EQ(conta(QStringLiteral("MODULO_S2_11_FUSIONE_IMPRESE"), QStringLiteral("IDMODULO_S2 = 1")), 1);
    // The minutes of the meeting that resolved the merger go into the
    // summary through its window: "A&ggiungi", "S&foglia", the code, pages
    // and date, "&Applica".
    esegui(QStringLiteral("UPDATE PRATICHE SET firmaDigitaleSI = False, firmaDigitaleNO = True WHERE IDPratica = 1"));
    {
        // The block closes the file, and so flushes it, before the window is asked to attach it.
        QFile verbale(discoC.filePath(QStringLiteral("verbale.pdf")));
        ASSERT_TRUE(verbale.open(QIODevice::WriteOnly));
        verbale.write("%PDF-1.4\n");
    }
    // Moves from the S2 form to the summary, and must precede the construction of its window.
    pratica(1, QString::fromLatin1(kCodice), 2, QStringLiteral("M"));
    {
        frm_60_Riepilogo rp;
        rp.OpenForm();
        rp.Cmd(2).setValue(true);
        // The answer is set before Cmd(0), "S&foglia", asks for a file, as no user is there to
        // choose one.
        dialogs->answerFile(discoC.filePath(QStringLiteral("verbale.pdf")));
        rp.Cmd(0).setValue(true);
        uitest::type(rp.txtCodDocumento->editor(), QStringLiteral("A04"));
        rp.txt(6).setText(QStringLiteral("1"));
        rp.txt(7).setText(QStringLiteral("4"));
        rp.Dtp(0).setText(QStringLiteral("10/01/2025"));
        rp.CmdSalva->setValue(true);
        // A disabled button shows that the change was applied and nothing is left pending.
        EXPECT_FALSE(rp.CmdSalva->enabled());
        rp.cmdChiudi->setValue(true);
    }
    EXPECT_EQ(conta(QStringLiteral("MODULO_RP"), QStringLiteral("IDMODULO_RP = 2 AND tipoDocumento = 'A04'")), 1);

    produci();
    validaSenzaErrori();
    EXPECT_EQ(campo("11", "20"), "GIALLI SRL") << "the merging company";
    EXPECT_EQ(campo("11", "10"), "02345678904");
    EXPECT_EQ(campo("11", "110"), "X") << "the merger resolved";
    EXPECT_EQ(campo("11", "150"), "X") << "by incorporation of the companies named";
    QStringList documenti;
    for (const xml::Node& c : dati.selectNodes(QStringLiteral("//MODELLO[@codx='O']/RIQUADRO[@cody='1']/CODZ_CAMPO[@codz='20']")))
        documenti << c.text();
    // The joined text checks number and order too: an extra, missing or misplaced document changes
    // it.
    EXPECT_EQ(documenti.join(QLatin1Char(' ')).toStdString(), "U3T DIS A04") << "the summary lists the minutes";
}

}  // namespace
