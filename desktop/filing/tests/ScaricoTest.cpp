// The output run from the workbench (its checks, the bodies to notify, the
// validation gate and the cover sheet), the previews' checks and the paging
// of the panel view.

#include "desktop/filing/CollegamentoValidazioneScarico.h"
#include "desktop/filing/frm_205_EntiSolvenda.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/filing/tests/Prova.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/output/frm_8_Distinta.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Processi.h"
#include "platform/win/Sistema.h"

#include <QDir>
#include <QFileInfo>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using provapratiche::ProvaPratiche;

// Runs the output from the workbench with the bodies dialog scripted, and looks for the result in
// the folder mapped to drive Z. A test fills the entry points for validation and cover sheet
// according to how far the run should get.
class ScaricoTest : public ProvaPratiche {
protected:
    void TearDown() override {
        // These hooks are static or program-wide and the base fixture does not clear them. They go
        // before the base TearDown unloads the workbench, since the key-wait hook can refer to
        // locals of a test that has ended.
        frm_4_GruppoModelliPratiche::attesaTastoPerProve = nullptr;
        // What the program's connections fill beyond the workbench's entry points.
        frm_8_Distinta::scriviPercorsoPadre = nullptr;
        puntiDiIngressoModuli().validazioneImmediataModulo = nullptr;
        ProvaPratiche::TearDown();
    }
    // "&Avia" with the bodies dialog confirmed (or not).
    void avvia(frm_4_GruppoModelliPratiche& b, bool conferma = true) {
        // The script has to be in place before the click, because the modal dialog opens and
        // closes inside the click handler.
        dialogs->driveModal(QStringLiteral("frm_205_EntiSolvenda"), [conferma](ui::Form& w) {
            auto& e = static_cast<frm_205_EntiSolvenda&>(w);
            (conferma ? e.OKButton : e.CancelButton)->setValue(true);
        });
        b.cmdScaricoPratica_Click();
    }
    // The folder is named after the filing's code with the data file type set in SetUp: ABC12345
    // gives SPEDIX/DATI/ABC12345.U3A.
    QString cartellaScarico(const QString& codice) { return unita.path() + QStringLiteral("/SPEDIX/DATI/") + codice + QStringLiteral(".U3A"); }
};

// Each step breaks one condition, expects its message and repairs it, so that the next run gets
// one check further.
TEST_F(ScaricoTest, IControlliPrimaDelloScaricoVengonoNellOrdineEFermanoLoScarico) {
    const long id = pratica(QStringLiteral("2"), 10, 20, QStringLiteral("ABC12345"));
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    ASSERT_TRUE(banco.cmdScaricoPratica->isEnabled());

    globali().normalizzatorePresente = false;
    // The configuration stays incomplete through the next three runs. Its message appears only in
    // the fourth, which shows that the plugin, the imported data and the forms are checked before
    // it.
    globali().configurazioneCompleta = false;
    boxes->answer(ui::vbOK, QStringLiteral("Manca il Plugin di Vavavuzidadevev!\rScarico pratica annullato!"));
    banco.cmdScaricoPratica->setValue(true);
    globali().normalizzatorePresente = true;

    // A panel row not yet examined marks the filing as holding imported data. The number 99 is
    // there to find the row again for the DELETE.
    esegui(QStringLiteral("INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro, Esaminato) VALUES (?, 10, "
                          "'2', 99, False)"),
           {vb::Variant(id)});
    boxes->answer(ui::vbOK, QStringLiteral("Impossibile effettuare lo scarico.\rPratica con dati importati"));
    banco.cmdScaricoPratica->setValue(true);
    esegui(QStringLiteral("DELETE FROM RIQUADRI_X_MODULO WHERE IDRiquadro = 99"));

    // SE asks, S6 stops even after a Yes.
    esegui(QStringLiteral("INSERT INTO MODULO_SE (IDModuloSE) VALUES (50)"));
    rigaAlbero(id, 3, QStringLiteral("F"), 50);
    esegui(QStringLiteral("INSERT INTO MODULO_S6 (IDMODULO_S6) VALUES (60)"));
    rigaAlbero(id, 4, QStringLiteral("Q"), 60);
    // The answers are in the order in which the boxes open: first the question about the SE form,
    // then the stop for S6. Without the Yes the second box would not be reached.
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole comunque scaricare questa pratica adesso?"));
    boxes->answer(ui::vbOK, QStringLiteral("Il modello S6 non è più previsto con le specifiche 6.5"));
    banco.cmdScaricoPratica->setValue(true);
    // The S6 notice is the last box shown, so the question about the SE form is the one before it.
    EXPECT_EQ(boxes->shown()[boxes->shown().size() - 2].request.title, QStringLiteral("Pratica incompatibile 6.5"));
    // Taking the two forms out of the tree is enough to pass this check. Their rows in MODULO_SE
    // and MODULO_S6 stay until the rollback.
    esegui(QStringLiteral("DELETE FROM MODULI_X_PRATICHE WHERE IDModxPratica IN (3, 4) AND IDPratica = ?"), {vb::Variant(id)});

    boxes->answer(ui::vbOK, QStringLiteral("Configurazione non completa!"));
    banco.cmdScaricoPratica->setValue(true);
    globali().configurazioneCompleta = true;

    // Only the workbench's own copy of the code is emptied; the row in PRATICHE keeps it.
    banco.codicePratica.clear();
    boxes->answer(ui::vbOK, QStringLiteral("Codice Zelvo non valido\rScarico pratica annullato!"));
    banco.cmdScaricoPratica->setValue(true);
    banco.codicePratica = QStringLiteral("ABC12345");

    // The bodies not confirmed: no folder is prepared.
    avvia(banco, false);
    EXPECT_FALSE(QDir(cartellaScarico(QStringLiteral("ABC12345"))).exists());
}

// One workbench goes through five runs: no engine, a failed run without a key, a failed run with
// "P", a run with errors, and a passed one.
TEST_F(ScaricoTest, LaValidazioneFallitaFermaLoScaricoSalvoIlTastoP) {
    const long id = pratica(QStringLiteral("2"), 10, 20, QStringLiteral("ABC12345"));
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    const QString cartella = cartellaScarico(QStringLiteral("ABC12345"));

    // Without the validation engine no output passes the gate.
    boxes->answer(ui::vbOK, QStringLiteral("La validazione della pratica non è disponibile in questa versione."));
    avvia(banco);
    EXPECT_FALSE(QDir(cartella).exists()) << "the output makes its folder, whole";
    // The parent folder exists while the filing's own does not, so the run got as far as preparing
    // the place before the gate stopped it.
    EXPECT_TRUE(QDir(QFileInfo(cartella).absolutePath()).exists());

    int validazioni = 0;
    bool esito = false;
    bool eseguita = false;
    // The return value tells whether the validation ran, the reference parameter whether the
    // filing passed. Both are read from locals captured by reference, so later steps change the
    // outcome without setting a new handler.
    puntiDiIngressoPratica().praticaValida = [&](const PraticaPtr& p, bool mostra, bool& e, bool interattivo) {
        ++validazioni;
        EXPECT_EQ(p->Id(), id);
        EXPECT_TRUE(mostra);
        EXPECT_TRUE(interattivo);
        // The "in progress" text must be visible while the validation runs; the check after the
        // run makes sure it is hidden again.
        EXPECT_TRUE(banco.txtValidazioneInCorso->visible());
        e = esito;
        return eseguita;
    };
    int distinte = 0;
    puntiDiIngressoPratica().apriDistinta = [&](const PraticaPtr& p, ui::Form& padre) {
        ++distinte;
        EXPECT_EQ(p->Id(), id);
        EXPECT_EQ(&padre, &banco);
    };

    // The validation run failed and no key came: the prepared folder goes.
    bool attesa = false;
    // The hook is called during the wait for a key. It records that the workbench was waiting at
    // that moment; the flag must be down again once the run is over.
    frm_4_GruppoModelliPratiche::attesaTastoPerProve = [&](frm_4_GruppoModelliPratiche& b) {
        attesa = b.attesaTastoP;
    };
    boxes->answer(ui::vbOK, QStringLiteral("Validazione non superata!"));
    avvia(banco);
    EXPECT_TRUE(attesa);
    EXPECT_FALSE(banco.attesaTastoP);
    EXPECT_FALSE(QDir(cartella).exists());
    EXPECT_EQ(distinte, 0);
    EXPECT_FALSE(banco.txtValidazioneInCorso->visible());

    // "P" during the wait: the cover sheet opens all the same.
    frm_4_GruppoModelliPratiche::attesaTastoPerProve = [](frm_4_GruppoModelliPratiche& b) {
        // The key goes through the form's own key event while the wait is on, so the test covers
        // the handler as well as the flag.
        int tasto = 'P';
        b.onKeyPress(tasto);
    };
    boxes->answer(ui::vbOK, QStringLiteral("Validazione non superata!"));
    avvia(banco);
    EXPECT_EQ(distinte, 1);

    // A run that found errors: no wait, no cover sheet, no folder.
    eseguita = true;
    esito = false;
    avvia(banco);
    EXPECT_EQ(distinte, 1);
    EXPECT_FALSE(QDir(cartella).exists());

    // Passed: the cover sheet; closing the workbench meanwhile unloads it afterwards.
    esito = true;
    // Unloads the workbench from inside its own click handler, which still has code to run after
    // the cover sheet returns.
    puntiDiIngressoPratica().apriDistinta = [&](const PraticaPtr&, ui::Form&) {
        ++distinte;
        banco.unload();
    };
    avvia(banco);
    EXPECT_EQ(distinte, 2);
    EXPECT_FALSE(bancoDiLavoroAperto());
    // The first run had no handler to count it; the four after it each validated once.
    EXPECT_EQ(validazioni, 4);
}

TEST_F(ScaricoTest, SenzaLaDistintaLoScaricoSiFermaConUnAvviso) {
    const long id = pratica(QStringLiteral("2"), 10, 20, QStringLiteral("ABC12345"));
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    // Validation passes but apriDistinta is left unset, so the run gets through the gate and stops
    // at the next entry point.
    puntiDiIngressoPratica().praticaValida = [](const PraticaPtr&, bool, bool& e, bool) {
        e = true;
        return true;
    };
    boxes->answer(ui::vbOK, QStringLiteral("La produzione dello scarico della pratica non è disponibile in questa versione."));
    avvia(banco);
    EXPECT_TRUE(banco.loaded());
    // A run that produced nothing must not leave the version marked for recording, and the
    // workbench stays open.
    EXPECT_TRUE(banco.registraVersione == false);
}

TEST_F(ScaricoTest, SuperataLaValidazioneSiApreLaDistintaDellaPratica) {
    const long id = pratica(QStringLiteral("2"), 10, 20, QStringLiteral("ABC12345"));
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    CollegamentoValidazioneScarico::installa();
    // Set after installa(), so that this stub is the one in force whatever installa() has put
    // there.
    puntiDiIngressoPratica().praticaValida = [](const PraticaPtr&, bool, bool& e, bool) {
        e = true;
        return true;
    };
    const QString cartella = cartellaScarico(QStringLiteral("ABC12345"));
    // The checks on the cover sheet sit in a callback. Without this flag the test would pass even
    // if the window never opened.
    bool vista = false;
    dialogs->driveModal(QStringLiteral("frm_205_EntiSolvenda"),
                        [](ui::Form& w) { static_cast<frm_205_EntiSolvenda&>(w).OKButton->setValue(true); });
    // The second script is for the window that opens once the bodies are confirmed, so both must
    // be registered before the click.
    dialogs->driveModal(QStringLiteral("frm_8_Distinta"), [&](ui::Form& w) {
        auto& d = static_cast<frm_8_Distinta&>(w);
        vista = true;
        EXPECT_EQ(d.lblCodPratica->caption(), QStringLiteral("ABC12345"));
        EXPECT_FALSE(QDir(cartella).exists()) << "made only by the output";
        // "Abbandona", confirmed: nothing was made.
        boxes->answer(ui::vbYes, QStringLiteral("Confermi l'abbandono delle operazioni?"));
        d.cmdAbbandona->setValue(true);
    });
    banco.cmdScaricoPratica_Click();
    EXPECT_TRUE(vista);
    EXPECT_FALSE(QDir(cartella).exists());
    EXPECT_TRUE(banco.loaded());
    // Giving up in the cover sheet leads back to a workbench from which the output can be started
    // again.
    EXPECT_TRUE(banco.cmdScaricoPratica->isEnabled());
}

TEST_F(ScaricoTest, GliEntiDaNotificareVengonoDallAnalisiEVannoNellaPratica) {
    // An S1 filing with an AA form: INPS artisans compulsory; Revenue Agency, INAIL and INPS employers offered.
    const long id = pratica(QStringLiteral("2"), 10, 20, QStringLiteral("ABC12345"));
    esegui(QStringLiteral("INSERT INTO MODULO_AA (IDModuloAA) VALUES (70)"));
    rigaAlbero(id, 3, QStringLiteral("7"), 70, 0, 0, -1);
    // The dialog works on this filing object directly, without a workbench. It is loaded after the
    // AA form has been added, so the analysis can see it.
    auto p = std::make_shared<newZelvoDll3::Pratica>();
    p->Init(globali().dbZelvo, vb::Variant(id));

    dialogs->driveModal(QStringLiteral("frm_205_EntiSolvenda"), [](ui::Form& w) {
        auto& e = static_cast<frm_205_EntiSolvenda&>(w);
        // A compulsory body is ticked and locked, an offered one is unticked and free, and one
        // that does not apply is unavailable. The seat box stays hidden here, although the
        // employers' scheme is ticked by hand just below.
        EXPECT_EQ(e.chkINPSartigiani->value(), ui::vbChecked);
        EXPECT_FALSE(e.chkINPSartigiani->isEnabled());
        EXPECT_EQ(e.chkAE->value(), ui::vbUnchecked);
        EXPECT_TRUE(e.chkAE->isEnabled());
        EXPECT_TRUE(e.chkINAIL->isEnabled());
        EXPECT_FALSE(e.chkINPSagricoli->isEnabled());
        EXPECT_EQ(e.chkRI->value(), ui::vbChecked);
        EXPECT_FALSE(e.chkRI->isEnabled());
        EXPECT_FALSE(e.chkSedi->visible());
        e.chkINPSdipendenti->setValue(ui::vbChecked);
        e.OKButton->setValue(true);
    });
    frm_205_EntiSolvenda primo;
    bool confermato = false;
    primo.OpenForm(p, confermato);
    EXPECT_TRUE(confermato);
    EXPECT_TRUE(p->IsEnteDestinatario(QStringLiteral("inps-art")));
    EXPECT_TRUE(p->IsEnteDestinatario(QStringLiteral("inps-dm")));
    EXPECT_FALSE(p->IsEnteDestinatario(QStringLiteral("ae")));
    // Choosing the employers' scheme without the seat box leaves a constraint on the filing. The
    // next dialog has to remove it.
    EXPECT_EQ(p->Vincoli()->Item(vb::Variant(QStringLiteral("soneqsl"))), QStringLiteral("sede operativa da indicare in UL allegato"));
    // Kept for comparison: neither the second confirmation, which picks the same bodies, nor the
    // cancelled dialog may change it.
    const QString sequenza = p->SequenzaEnti();

    // A preselected employers' scheme shows the seat box: ticked, it withdraws the constraint.
    esegui(QStringLiteral("INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base]) VALUES ('inps-dm', 'n', '2')"));
    dialogs->driveModal(QStringLiteral("frm_205_EntiSolvenda"), [](ui::Form& w) {
        auto& e = static_cast<frm_205_EntiSolvenda&>(w);
        EXPECT_EQ(e.chkINPSdipendenti->value(), ui::vbChecked);
        EXPECT_TRUE(e.chkINPSdipendenti->isEnabled());
        EXPECT_TRUE(e.chkSedi->visible());
        EXPECT_EQ(e.chkSedi->value(), ui::vbUnchecked);
        e.chkSedi->setValue(ui::vbChecked);
        e.OKButton->setValue(true);
    });
    frm_205_EntiSolvenda secondo;
    secondo.OpenForm(p, confermato);
    // The same filing object is used again, so a count of 0 means the constraint from the first
    // dialog has been withdrawn, not just left out of a new list.
    EXPECT_EQ(p->Vincoli()->Count(), 0);
    EXPECT_EQ(p->SequenzaEnti(), sequenza);
    // Cancel changes nothing.
    dialogs->driveModal(QStringLiteral("frm_205_EntiSolvenda"), [](ui::Form& w) {
        auto& e = static_cast<frm_205_EntiSolvenda&>(w);
        e.chkAE->setValue(ui::vbChecked);
        e.CancelButton->setValue(true);
    });
    frm_205_EntiSolvenda annullato;
    annullato.OpenForm(p, confermato);
    // The variable still held true from the dialog before, so OpenForm has to write it on Cancel
    // too.
    EXPECT_FALSE(confermato);
    EXPECT_EQ(p->SequenzaEnti(), sequenza);
    EXPECT_EQ(p->Vincoli()->Count(), 0);
}

TEST_F(ScaricoTest, LeAnteprimeControllanoConfigurazioneModelloEValidazione) {
    const long id = pratica(QStringLiteral("2"), 10, 20, QStringLiteral("ABC12345"));
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    int validazioni = 0;
    // Previews ask for a silent validation: both flags are false here, while the output run passes
    // true for both. The stub reports a validation that ran and found errors.
    puntiDiIngressoPratica().praticaValida = [&](const PraticaPtr&, bool mostra, bool& e, bool interattivo) {
        ++validazioni;
        EXPECT_FALSE(mostra);
        EXPECT_FALSE(interattivo);
        e = false;
        return true;
    };
    boxes->answer(ui::vbOK, QStringLiteral("Non è possibile visualizzare la visura a quadri\r\ndi una pratica che non ha superato"));
    banco.mnuVisura->click();
    EXPECT_EQ(validazioni, 1);
    // A refused preview leaves no working folder on the output drive.
    EXPECT_FALSE(QDir(unita.path() + QStringLiteral("/SPEDIX/DATI/TMP")).exists());

    // Validated already: no new validation; without the output's services the preview is not available.
    esegui(QStringLiteral("UPDATE PRATICHE SET Stato = 40 WHERE IDPratica = ?"), {vb::Variant(id)});
    boxes->answer(ui::vbOK, QStringLiteral("non è disponibile in questa versione"));
    banco.mnuVisura->click();
    EXPECT_EQ(validazioni, 1);

    // The VAT model without its print component: the stored message 2.
    QStringList messaggi;
    puntiDiIngressoPratica().mostraMessaggio = [&](const QString& m) { messaggi << m; };
    banco.mnuModIVA->click();
    // The handler receives the number of the stored message as text, not its wording.
    EXPECT_EQ(messaggi, QStringList{QStringLiteral("2")});

    // The filing is still in state 40, yet the message is now the one about the configuration:
    // that check comes before the search for the output's services.
    globali().configurazioneCompleta = false;
    boxes->answer(ui::vbOK, QStringLiteral("Configurazione non completa!"));
    banco.mnuVisura->click();
}

TEST_F(ScaricoTest, LaVisuraAQuadriPassaPerIlFileDatiIConvertitoriEIlRenderer) {
    // A validated filing, with the panels its validation found filled, as
    // the validation writes them (their key gives their order).
    const long id = pratica(QStringLiteral("2"), 10, 40, QStringLiteral("ABC12345"));
    // An UPDATE, because pratica() has already created row 10 of the base form with nothing but
    // its key.
    esegui(QStringLiteral("UPDATE MODULO_S1 SET denominazione1 = 'ALFA SRL', codiceFiscale = '01234567897' WHERE IDMODULO_S1 = 10"));
    esegui(QStringLiteral("INSERT INTO riquadri_X_Xml (IDPratica, IDModulo, Modulo, Riquadri, DataSalvataggio) VALUES (?, 10, '2', "
                          "'@1@3', '20260101')"),
           {vb::Variant(id)});
    // The key is the one pratica() gives to the summary of documents, 100 times the filing's.
    esegui(QStringLiteral("INSERT INTO riquadri_X_Xml (IDPratica, IDModulo, Modulo, Riquadri, DataSalvataggio) VALUES (?, ?, 'O', "
                          "'@1', '20260101')"),
           {vb::Variant(id), vb::Variant(id * 100)});
    // The converters and the panel-view guides of the program folder.
    Globali& g = globali();
    g.convertitoriPresenti = true;
    g.percorsoTagflat = QStringLiteral(ZELVO_DIST_DIR "/LIB/tagflat");
    g.percorsoRecmaker = QStringLiteral(ZELVO_DIST_DIR "/LIB/recmaker");
    g.percorsoPAGEOUT = QStringLiteral(ZELVO_DIST_DIR "/LIB/pageout");
    // The guides are copied with their subfolders, because the program folder of this test is an
    // empty scratch folder and the preview looks for them below it.
    QDirIterator guide(QStringLiteral(ZELVO_DIST_DIR "/LIB/FORM50"), QDir::Files, QDirIterator::Subdirectories);
    while (guide.hasNext()) {
        const QString f = guide.next();
        QFile origine(f);
        ASSERT_TRUE(origine.open(QIODevice::ReadOnly));
        cartella->writeFile(QStringLiteral("LIB/FORM50/") + QDir(QStringLiteral(ZELVO_DIST_DIR "/LIB/FORM50")).relativeFilePath(f),
                            origine.readAll());
    }
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    CollegamentoValidazioneScarico::installa();
    // The preview opens the finished document. The command "true" does nothing and succeeds, so no
    // viewer starts on the machine running the tests; the setting is program-wide and is put back
    // right after the click.
    win::setDocumentOpener(QStringLiteral("true"));
    banco.mnuVisura->click();
    win::setDocumentOpener(QString());
    // The setting is a program path with a drive letter, which QFile does not understand, so it is
    // resolved first. win::fileExists further down takes the program path as it is.
    const QString dati = win::resolvePath(g.percorsoDatiScarico);
    // The three files mark the stages: the data file, the paged text made from it, and the PDF
    // rendered from that text.
    EXPECT_TRUE(QFile::exists(dati + QStringLiteral("/ABC12345.U3T"))) << dati.toStdString();
    EXPECT_TRUE(QFile::exists(dati + QStringLiteral("/PAGEOUT.txt")));
    EXPECT_TRUE(win::fileExists(g.percorsoDatiScarico + QStringLiteral("\\PAGEOUT.pdf")));
}

// ---- the paged panel view --------------------------------------------------------------

class VisuraTest : public ProvaPratiche {
protected:
    // The references are written before the workbench is opened, since the filing is read at that
    // point. The pointer kept here is valid until the base TearDown deletes the workbench.
    void SetUp() override {
        ProvaPratiche::SetUp();
        id = pratica(QStringLiteral("2"), 10, 40, QStringLiteral("ABC12345"));
        esegui(QStringLiteral("UPDATE PRATICHE SET nrREA = 123456, Riferimento_PV = 'RM', Riferimento_AA = 'RI', "
                              "Riferimento_anno = '2024', Riferimento_num = '987' WHERE IDPratica = ?"),
               {vb::Variant(id)});
        banco = &apriBanco(id);
        globali().percorsoDatiScarico = cartella->path(QStringLiteral("TMP"));
    }
    // Writes VISQUAD.txt, pages it and gives PAGEOUT.txt's lines.
    QStringList pagina(const QStringList& righe) {
        // The input is written in Latin-1 with CR LF after every line, the last included, and the
        // result is split the same way.
        cartella->writeFile(QStringLiteral("TMP/VISQUAD.txt"), (righe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        // EXPECT and not ASSERT, because an ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(banco->ScriviVisuraQuadri(cartella->path(QStringLiteral("TMP")) + QStringLiteral("/")));
        return QString::fromLatin1(cartella->readFile(QStringLiteral("TMP/PAGEOUT.txt"))).split(QStringLiteral("\r\n"));
    }
    static QStringList numerate(int n) {
        QStringList out;
        for (int i = 1; i <= n; ++i) out << QStringLiteral("riga %1").arg(i);
        return out;
    }
    long id = 0;
    frm_4_GruppoModelliPratiche* banco = nullptr;
};

TEST_F(VisuraTest, LIntestazionePortaCodiceVersioneREAProtocolloECodiceFiscale) {
    const QStringList righe = pagina({QStringLiteral("unica")});
    const win::ProgramVersion v = win::programVersion();
    // Each part of the version is padded to two digits: 6, 5 and 1 would read 06.05.01.
    EXPECT_EQ(righe[0], QStringLiteral("Visura a quadri della pratica con codice: ABC12345 (Zelvo Zodu %1.%2.%3 spec. 650)")
                            .arg(v.major, 2, 10, QLatin1Char('0'))
                            .arg(v.minor, 2, 10, QLatin1Char('0'))
                            .arg(v.revision, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(righe[1], QStringLiteral("Denominazione: ALFA SRL"));
    // The protocol joins office, register, year and number with the last part, PRA, which
    // pratica() stores along with the tax code.
    EXPECT_EQ(righe[2], QStringLiteral("N.REA 123456       N.PROT RM/RI/2024/987/PRA      Cod. Fiscale: 01234567890"));
    EXPECT_EQ(righe[3], QString(80, QLatin1Char('_')));
    EXPECT_EQ(righe[4], QString());
    // The heading takes five lines, 0 to 4, so the text starts at index 5. The paging tests below
    // count from that.
    EXPECT_EQ(righe[5], QStringLiteral("unica"));
}

TEST_F(VisuraTest, OgniPaginaPortaAlPiuSessantacinqueRigheEIlSuoNumero) {
    // 131 lines are two full pages of 65 and one line more: three pages, with two form feeds
    // between them.
    QStringList righe = pagina(numerate(131));
    const QString salto(QChar(12));
    EXPECT_EQ(righe.count(salto), 2);
    const int secondo = righe.indexOf(salto);
    // The form feed is a line of its own, directly after the 5 heading lines and the 65 lines of
    // text, at index 70.
    EXPECT_EQ(secondo, 5 + 65);
    EXPECT_EQ(righe[secondo + 1], QString(77, QLatin1Char(' ')) + QStringLiteral("- Pag.2 -"));
    // After the form feed at +0 come the page number at +1 and five lines of heading at +2 to +6,
    // so the text goes on at +7.
    EXPECT_EQ(righe[secondo + 7], QStringLiteral("riga 66"));
    const int terzo = righe.indexOf(salto, secondo + 1);
    EXPECT_EQ(righe[terzo + 1], QString(77, QLatin1Char(' ')) + QStringLiteral("- Pag.3 -"));
    EXPECT_EQ(righe[terzo + 7], QStringLiteral("riga 131"));
    // Two pages filled exactly have a single break: no empty third page follows.
    EXPECT_EQ(pagina(numerate(130)).count(salto), 1);
}

TEST_F(VisuraTest, ISeparatoriDispariApronoUnaPaginaELeRigheVuoteSiRiducono) {
    const QString sep(49, QLatin1Char('*'));
    // The separators count as 1, 2 and 3. The second is even and stays on the page between B and
    // C; the third is odd and moves to a new page with D.
    const QStringList righe = pagina({sep, QStringLiteral("A"), QString(), QString(), QStringLiteral("B"), sep,
                                      QStringLiteral("C"), sep, QStringLiteral("D")});
    const QString salto(QChar(12));
    // The first separator opens no empty page; the third starts page 2.
    EXPECT_EQ(righe.count(salto), 1);
    // Takes what lies between the heading and the form feed. The two empty lines after A have
    // become one.
    const QStringList primaPagina = righe.mid(5, righe.indexOf(salto) - 5);
    EXPECT_EQ(primaPagina, (QStringList{sep, QStringLiteral("A"), QString(), QStringLiteral("B"), sep, QStringLiteral("C")}));
    EXPECT_EQ(righe[righe.indexOf(salto) + 7], sep);
}

TEST_F(VisuraTest, SenzaVisuraNonSiScriveNulla) {
    boxes->answer(ui::vbOK, QStringLiteral("Attenzione! Il file relativo alla visura non è stato trovato."));
    // Nothing has been written to this folder, so there is no VISQUAD.txt to page: the method
    // shows its notice and returns false.
    EXPECT_FALSE(banco->ScriviVisuraQuadri(cartella->path(QStringLiteral("VUOTA")) + QStringLiteral("/")));
}
