// The output run of "C&ontinua" on a fixture filing, with the real converters,
// checker library and renderer of the program folder: every file of the
// output folder, the U3T file accepted by the checker, the panel view, the
// cover-sheet PDF read back; and the outcomes of a failed step, of a failed
// cover sheet and of a failed panel view.
#include "checker/KZ.h"
#include "core/common/commonFile.h"
#include "desktop/output/Frm_63_GestioneFilePratica.h"
#include "desktop/output/frm_8_Distinta.h"
#include "desktop/output/tests/distinta/BaseDistinta.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"
#include "platform/win/Processi.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using provadistinta::BaseDistinta;
using provadistinta::RigaPratica;

const QString kCartella = QStringLiteral("C:\\SPEDIX\\DATI\\ABCD1234.U3A");

class ScaricoTest : public BaseDistinta {
protected:
    void SetUp() override {
        BaseDistinta::SetUp();
        Globali& v = globali();
        const QString lib = QStringLiteral(ZELVO_DIST_DIR "/LIB/");
        v.percorsoTagflat = lib + QStringLiteral("tagflat");
        v.percorsoRecmaker = lib + QStringLiteral("recmaker");
        v.percorsoPAGEOUT = lib + QStringLiteral("pageout");
        v.convertitoriPresenti = true;
        v.idPostazione = QStringLiteral("PROVA");
        v.fileINI = programma->path(QStringLiteral("LIB/zelvonew.ini"));
        // The panel-view guide files of the summary of documents, and those of
        // the one S1 field of the fixture.
        for (const char* f : {"MOD_RP.KEY", "MOD_RP.FRM"})
            programma->writeFile(QStringLiteral("LIB/FORM50/") + QString::fromLatin1(f),
                                 leggi(QStringLiteral(ZELVO_SOURCE_DIR "/converters/tests/data/LIB/FORM50/") + QString::fromLatin1(f)));
        programma->writeFile(QStringLiteral("LIB/FORM50/MOD_S1.KEY"), "2 000 0001 A AP01       -1 ***** MODULO S1 *****\r\n"
                                                                       "2 005 0020 A 0501 T      2\r\n");
        programma->writeFile(QStringLiteral("LIB/FORM50/MOD_S1.FRM"), "2 000 AP01   [A]\r\n"
                                                                       "2 005 0T01   SEDE LEGALE\r\n"
                                                                       "2 005 0501   Provincia: [A]\r\n"
                                                                       "2 005 ZZ01   *************************************************\r\n");

        RigaPratica r;
        r.firmaDigitale = vb::Variant(false);
        pratica(r);
        modulo(1, 1, QStringLiteral("2"), 10, true, 0,
               {{QStringLiteral("codiceStato"), QStringLiteral("I")}, {QStringLiteral("codiceProvincia"), QStringLiteral("RM")}});
        riepilogo(1, 2, 12);
        // An attachment chosen from drive C.
        QFile f(disco.filePath(QStringLiteral("statuto.pdf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 statuto");
        f.close();
        esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, "
                              "paginaIniziale, paginaFinale) VALUES (12, 3, 'A02', 'STATUTO', 'C:\\statuto.pdf', 1, 4)"));
        // The coordinate map of the fixture and the panels the validation found filled.
        esegui(QStringLiteral("DELETE FROM XMLCodifica"));
        const char* mappa[][5] = {{"2", "05", "020", "MODULO_S1", "codiceProvincia"},
                                  {"O", "01", "010", "MODULO_RP", "nomeFile"},
                                  {"O", "01", "020", "MODULO_RP", "tipoDocumento"}};
        int ordine = 1;
        for (const auto& m : mappa)
            esegui(QStringLiteral("INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo, Orderkey) VALUES (?, ?, ?, ?, ?, ?)"),
                   {m[0], m[1], m[2], m[3], m[4], vb::Variant(ordine++)});
        esegui(QStringLiteral("INSERT INTO RIQUADRI_X_XML (ID, IDPratica, IDModulo, Modulo, Riquadri) VALUES (1, 1, 10, '2', '@5')"));
        esegui(QStringLiteral("INSERT INTO RIQUADRI_X_XML (ID, IDPratica, IDModulo, Modulo, Riquadri) VALUES (2, 1, 12, 'O', '@1')"));
    }

    static QByteArray leggi(const QString& percorso) {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Opens the cover sheet, adds a signatory and presses "C&ontinua",
    // answering the output's boxes as given (the others fail the test).
    void continua(const std::function<void()>& risposte) {
        ASSERT_TRUE(commonFile::PreparaCartellaDati(QStringLiteral("ABCD1234")));
        auto p = std::make_shared<newZelvoDll3::Pratica>();
        p->Init(globali().dbZelvo, vb::Variant(1L));
        dialogs->driveModal(QStringLiteral("frm_8_Distinta"), [&](ui::Form& f) {
            auto& w = dynamic_cast<frm_8_Distinta&>(f);
            w.txtFirmeCognome->setText(QStringLiteral("BIANCHI"));
            w.txtFirmeNome->setText(QStringLiteral("LUCA"));
            w.txtFirmeAccertamento->setText(QStringLiteral("C.I. AB1234567"));
            w.cmdAggiungi->setValue(true);
            risposte();
            w.CmdSalva->setValue(true);
            EXPECT_FALSE(w.loaded());
        });
        finestra.OpenForm(p, padre);
    }

    QString file(const QString& nome) { return kCartella + QLatin1Char('\\') + nome; }

    // A produced output opens the produced-filing window on its folder: the
    // test notes the folder and closes the window.
    void attendiGestione() {
        dialogs->driveModal(QStringLiteral("Frm_63_GestioneFilePratica"), [this](ui::Form& f) {
            auto& w = dynamic_cast<Frm_63_GestioneFilePratica&>(f);
            cartellaGestita = w.cartellaPratica;
            w.Cmd(2).setValue(true);
        });
    }
    QString cartellaGestita;

    frm_8_Distinta finestra;
    ui::Form padre{QStringLiteral("frm_4_GruppoModelliPratiche")};
};

TEST_F(ScaricoTest, CartellaCompletaEStatoProdotto) {
    // In development mode the produced-filing window keeps the panel view.
    globali().modoSviluppo = true;
    continua([&] {
        attendiGestione();
        boxes->answer(ui::vbNo, QStringLiteral("La pratica è stata creata correttamente nella cartella:\r") +
                                    win::resolvePath(commonFile::CompletaPercorso(kCartella)) +
                                    QStringLiteral("\r\rVisualizzare la cartella?"));
    });
    for (const char* nome : {"statuto.pdf", "ABCD1234.U3R", "ABCD1234.U3T.XML", "ABCD1234.U3T", "VISQUAD.TXT", "ABCD1234.txt",
                             "ABCD1234.PDF", "ABCD1234.ced"})
        EXPECT_TRUE(win::fileExists(file(QString::fromLatin1(nome)))) << nome;
    // What exists only during the run is gone.
    EXPECT_FALSE(win::fileExists(file(QStringLiteral("pageOUT.pdf"))));
    EXPECT_FALSE(win::fileExists(file(QStringLiteral("modRP.tmp"))));

    // The U3T file passes the checker (-7 is the origin check every converted file meets).
    char messaggio[257] = {};
    const int32_t esito = DoCheckU3TFile(win::resolvePath(file(QStringLiteral("ABCD1234.U3T"))).toLocal8Bit().constData(),
                                         messaggio, 256);
    EXPECT_TRUE(esito == 0 || esito == -7) << esito << " " << messaggio;

    // The output record, the state and the drive.
    const QString ced = file(QStringLiteral("ABCD1234.ced"));
    EXPECT_EQ(win::getPrivateProfileString(QStringLiteral("Generale"), QStringLiteral("IDPratica"), QString(), ced), QStringLiteral("1"));
    EXPECT_EQ(win::getPrivateProfileString(QStringLiteral("Generale"), QStringLiteral("DataScarico"), QString(), ced).size(), 16);
    EXPECT_EQ(win::getPrivateProfileString(QStringLiteral("Generale"), QStringLiteral("Anomalie"), QStringLiteral("-"), ced),
              QStringLiteral("-"));
#ifdef DISTINTA_CON_STATO_NEI_TEST
    EXPECT_EQ(valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 1")).toLong(), 110);
#endif
    EXPECT_EQ(valore(QStringLiteral("SELECT drive FROM PRATICHE WHERE IDPratica = 1")).toText(), QStringLiteral("C"));
    EXPECT_EQ(padre.property("local_pathPratica").toString(), commonFile::CompletaPercorso(kCartella));

    // The cover-sheet PDF read back: the cover sheet, the signature page and the panel view.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), win::resolvePath(file(QStringLiteral("ABCD1234.PDF"))),
                                                  QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed to read the PDF back";
    const QString testo = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(testo.contains(QStringLiteral("Codice pratica: ABCD1234"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Il sottoscritto BIANCHI LUCA")));
    EXPECT_TRUE(testo.contains(QStringLiteral("in qualità di AMMINISTRATORE")));
    EXPECT_TRUE(testo.contains(QStringLiteral("1. BIANCHI")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Visura a quadri della pratica con codice: ABCD1234")));
    EXPECT_TRUE(testo.contains(QStringLiteral("- Pag.3 -")));
}

TEST_F(ScaricoTest, AllegatoMancanteFallisceLoScarico) {
    QFile::remove(disco.filePath(QStringLiteral("statuto.pdf")));
    continua([&] {
        boxes->answer(ui::vbOK, QStringLiteral("non è presente su questa postazione di lavoro!"));
        boxes->answer(ui::vbOK, QStringLiteral("Lo scarico dati di una pratica deve avvenire"));
        boxes->answer(ui::vbOK, QStringLiteral("Scarico dati della pratica fallito! Errore: Fallito trasferimento Allegati"));
    });
    EXPECT_FALSE(win::folderExists(kCartella));
    EXPECT_EQ(valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 1")).toLong(), 40);
    EXPECT_TRUE(valore(QStringLiteral("SELECT drive FROM PRATICHE WHERE IDPratica = 1")).toText().isEmpty());
    // The opener learns the folder of the attempt, also when it was deleted.
    EXPECT_EQ(padre.property("local_pathPratica").toString(), commonFile::CompletaPercorso(kCartella));
}

TEST_F(ScaricoTest, DistintaFallitaTieneLaCartellaESegnaLAnomalia) {
    QFile::remove(programma->path(QStringLiteral("LIB/DISTBASE.TXT")));
    // A filing that did not pass its validation.
    esegui(QStringLiteral("UPDATE PRATICHE SET Stato = 30"));
    continua([&] {
        boxes->answer(ui::vbOK, QStringLiteral("non è stato trovato il file  DISTBASE.TXT"));
        boxes->answer(ui::vbOK, QStringLiteral("Fallita la produzione della distinta!"));
    });
    EXPECT_TRUE(win::fileExists(file(QStringLiteral("ABCD1234.U3T"))));
    EXPECT_TRUE(win::fileExists(file(QStringLiteral("VISQUAD.TXT"))));
    EXPECT_EQ(win::getPrivateProfileString(QStringLiteral("Generale"), QStringLiteral("Anomalie"), QString(),
                                           file(QStringLiteral("ABCD1234.ced"))),
              QStringLiteral("Visura distinta KO Pratica non validata!"));
    EXPECT_EQ(valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 1")).toLong(), 30);
    EXPECT_TRUE(valore(QStringLiteral("SELECT drive FROM PRATICHE WHERE IDPratica = 1")).toText().isEmpty());
}

TEST_F(ScaricoTest, VisuraFallitaDistintaSenzaVisura) {
    for (const char* f : {"MOD_RP.KEY", "MOD_RP.FRM", "MOD_S1.KEY", "MOD_S1.FRM"})
        QFile::remove(programma->path(QStringLiteral("LIB/FORM50/") + QString::fromLatin1(f)));
    continua([&] {
        boxes->answer(ui::vbOK, QStringLiteral("Errore -15: Fallita apertura dei file guida"));
        boxes->answer(ui::vbNo, QStringLiteral("Visualizzare la cartella?"));
        attendiGestione();
    });
    EXPECT_EQ(cartellaGestita, kCartella);
    EXPECT_TRUE(win::fileExists(file(QStringLiteral("ABCD1234.PDF"))));
    EXPECT_FALSE(leggi(win::resolvePath(file(QStringLiteral("ABCD1234.txt")))).contains("Visura a quadri"));
    EXPECT_EQ(valore(QStringLiteral("SELECT drive FROM PRATICHE WHERE IDPratica = 1")).toText(), QStringLiteral("C"));
}

}  // namespace
