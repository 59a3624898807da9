// The configuration window driven as a user would: filling, saving and
// reopening it, its checks and questions, its key filters, the proxy
// password, and its opening at start-up when the profile is incomplete.

#include "automation/services/FinestreCondivise.h"
#include "core/common/Globali.h"
#include "core/data/commonDB.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/commandLine.h"
#include "desktop/shell/frm_5_Configurazione.h"
#include "desktop/shell/tests/FinestraPrincipaleDiProva.h"
#include "platform/win/Percorsi.h"
#include "tests/support/UiTest.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Drives the real window against a throwaway program folder and reads the results back from the
// profile file, the globals and the status bar. The first fixture prepares the database rows and
// drive letters before showing the main window, then offers helpers to open, type, choose and
// fill. Replies to message boxes are queued before the action that raises them, with a piece of
// the text they answer. The last fixture stands apart: there the program's own start-up builds the
// main window and opens the configuration over it.
const QString kStampa = "CREATE TABLE TABELLA_BOL (CODICE TEXT(2), DESCRIZIONE TEXT(80))";

class Finestra : public prova::FinestraPrincipaleDiProva {
protected:
    // The order matters: the rows and the two drives must be in place before mostra(), because the
    // tests then expect lists and paths that come from them. The database is closed first, so
    // nothing here still holds it when the program starts using it.
    void SetUp() override {
        FinestraPrincipaleDiProva::SetUp();
        // The stamp-duty modes: two made here, whatever the shipped table holds.
        QString tabella = "TABELLA_BOL";
        // The table is created if it is missing, then emptied and refilled below, so the tests
        // find the same two modes either way.
        if (!commonDB::EsisteTabella(p.aperto(), tabella)) p.esegui(kStampa);
        // VERDI goes in before BIANCHI on purpose for the list test: a list in order of insertion
        // would show VERDI first. Of the two modes, O is the one that takes authorisation details,
        // while E disables and clears them.
        p.esegui("DELETE FROM TABELLA_BOL;"
                 "INSERT INTO TABELLA_BOL (CODICE, DESCRIZIONE) VALUES ('O', 'BOLLO ASSOLTO IN MODO VIRTUALE');"
                 "INSERT INTO TABELLA_BOL (CODICE, DESCRIZIONE) VALUES ('E', 'ESENTE');"
                 "INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, cognome, nome) VALUES (7, 'VERDI', 'ANNA');"
                 "INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, cognome, nome) VALUES (3, 'BIANCHI', 'LUCA')");
        p.chiudi();
        // Must be read before the next line redirects C, or TearDown would have no original root
        // to put back.
        discoC = win::driveRoot('C');
        win::setDrive('C', p.cartella());
        // Q points at a folder that is never made here, which gives the drive list an entry that
        // is not ready.
        win::setDrive('Q', p.percorso("nessuna-unita"));
        mostra();
    }
    // Runs after failed tests too, so it copes with a window that is closed, open and untouched,
    // or open with changes. The reply is queued just when modificato() is true, since an untouched
    // window closes without asking. The window goes before the drives are put back and before the
    // base class takes down the rest.
    void TearDown() override {
        if (frm_5_Configurazione* c = frm_5_Configurazione::aperta()) {
            // Changes left by a test are dropped.
            if (c->modificato()) boxes->answer(ui::vbNo, "Modifiche in corso!");
            c->unload();
        }
        win::setDrive('C', discoC);
        win::setDrive('Q', QString());
        FinestraPrincipaleDiProva::TearDown();
    }
    // Shown modeless, so control comes back to the test while the window stays up. The pending
    // events are then processed, so that work posted during opening is done before the first
    // check.
    frm_5_Configurazione& apri() {
        frm_5_Configurazione& c = frm_5_Configurazione::istanza();
        c.show(ui::vbModeless);
        QCoreApplication::processEvents();
        return c;
    }
    // Types into a field as the user does: focus first, then key by key.
    void digita(ui::TextBox* t, const QString& testo) {
        uitest::focus(t->editor());
        uitest::type(t->editor(), testo);
    }
    // Takes the first item that begins with the given text, so a caller can leave out the tail,
    // such as the code in "BOLLO ASSOLTO IN MODO VIRTUALE [O]". An empty text would match the
    // first item whatever it says. When nothing matches, the failure is recorded but the test goes
    // on with the old selection.
    void scegli(ui::ComboBox* c, const QString& inizio) {
        for (int i = 0; i < c->listCount(); ++i)
            if (c->list(i).startsWith(inizio)) {
                c->setListIndex(i);
                return;
            }
        ADD_FAILURE() << "no item " << inizio.toStdString();
    }
    // Fills every field of a complete profile.
    void compila(frm_5_Configurazione& c) {
        scegli(c.CmbAnagrafica, "VERDI ANNA");
        scegli(c.cmbqualita, "LEGALE RAPPRESENTANTE");
        digita(c.txtIndirizzo, "via Roma 1, anna@esempio.it");
        c.txtComune->setText("ROMA");
        digita(c.TxtProvincia, "rm");
        digita(c.txtCAP, "00100");
        digita(c.txtTelefono, "06 1234");
        digita(c.txtCodFiscale, "rssmra80a01h501u");
        // Nine characters, one more than the field takes: the final x is dropped and UTENTE01
        // remains.
        digita(c.txtUserID, "utente01x");
        scegli(c.cmbCCIAA, "ROMA [RM]");
        scegli(c.cModoBollo, "BOLLO ASSOLTO");
        digita(c.txtEstremiAutorizzazione, "aut. 123/2020");
        c.CheckControlloAggiornamentiAvvio->setValue(ui::vbChecked);
        digita(c.txtUserProxy, "Utente.Proxy");
        digita(c.txtPWProxy, "Segreto_9x");
    }
    QString chiave(const char* sezione, const char* nome) { return p.chiave(sezione, nome); }

    // Root that C stood for before SetUp redirected it; TearDown gives it back, as the drive table
    // outlives the single test.
    QString discoC;
};

TEST_F(Finestra, ItOpensOnTheProfileWithItsListsAndNothingToSave) {
    frm_5_Configurazione& c = apri();
    EXPECT_EQ(c.caption(), "(5) Configurazione di Zelvo Zodu");
    EXPECT_EQ(c.Ultimotasto(), 2);
    EXPECT_FALSE(c.cmdOK->enabled());
    EXPECT_FALSE(c.mnuConfigurazioneSalva->enabled());
    EXPECT_EQ(c.cmbqualita->list(0), "");
    EXPECT_EQ(c.cmbqualita->list(1), "LEGALE RAPPRESENTANTE");
    EXPECT_EQ(c.cmbqualita->list(c.cmbqualita->listCount() - 1), "ALTRO PREVISTO DALLA VIGENTE NORMATIVA");
    EXPECT_EQ(c.CmbAnagrafica->list(1), "BIANCHI LUCA") << "persons by surname";
    EXPECT_EQ(c.CmbAnagrafica->itemData(1), 3);
    EXPECT_EQ(c.cmbDrive->list(0), QDir::cleanPath(p.cartella())) << "a drive is shown as the folder it stands for";
    EXPECT_EQ(c.cmbDrive->text(), c.cmbDrive->list(0));
    EXPECT_EQ(c.txtDrive->text(), "C");
    EXPECT_EQ(c.txtPathDBAnagrafiche->backColor(), ui::vbButtonFace) << "archives not split";
    EXPECT_FALSE(c.txtUserProxy->enabled()) << "the proxy fields follow the update check";
    EXPECT_EQ(c.lblZelvo->caption(), "Aggiornamenti di Zelvo Zodu..........");
    EXPECT_EQ(c.txtPWProxy->passwordChar(), "*");
    // Closing untouched asks nothing and writes nothing.
    const QByteArray prima = p.folder.readFile("LIB/zelvonew.ini");
    EXPECT_TRUE(c.unload());
    EXPECT_EQ(p.folder.readFile("LIB/zelvonew.ini"), prima);
}

TEST_F(Finestra, FilledSavedAndReopenedItShowsWhatWasTyped) {
    frm_5_Configurazione& c = apri();
    compila(c);
    EXPECT_TRUE(c.cmdOK->enabled());
    EXPECT_EQ(c.txtIndirizzo->text(), "via Roma 1, anna@esempio.it") << "the address keeps its case";
    EXPECT_EQ(c.TxtProvincia->text(), "RM");
    EXPECT_EQ(c.txtCodFiscale->text(), "RSSMRA80A01H501U");
    EXPECT_EQ(c.txtUserID->text(), "UTENTE01") << "at most 8, in capitals";
    EXPECT_EQ(c.txtTelefono->text(), "061234") << "digits only";
    EXPECT_EQ(c.TXTPCCIAA->text(), "RM");
    EXPECT_EQ(c.TxtSottoscritto->text(), "VERDI ANNA");
    c.cmdOK->click();
    EXPECT_EQ(frm_5_Configurazione::aperta(), nullptr) << "a save closes the window";
    EXPECT_TRUE(globali().configurazioneCompleta);

    EXPECT_EQ(chiave("Parametri Zelvo", "DENOMINAZIONE"), "VERDI ANNA");
    EXPECT_EQ(chiave("Parametri Zelvo", "QUALITADI"), "LEGALE RAPPRESENTANTE");
    EXPECT_EQ(chiave("Parametri Zelvo", "INDIRIZZO"), "via Roma 1, anna@esempio.it");
    EXPECT_EQ(chiave("Parametri Zelvo", "CAP"), "00100");
    EXPECT_EQ(chiave("Parametri Zelvo", "PCCIAA"), "RM");
    EXPECT_EQ(chiave("Parametri Zelvo", "modoBollo"), "O");
    EXPECT_EQ(chiave("Parametri Zelvo", "estremiAutorizzazione"), "AUT. 123/2020");
    EXPECT_EQ(chiave("Parametri Zelvo", "drive"), "C");
    EXPECT_EQ(chiave("Percorsi", "ZELVO_LIVEUPDATE_AVVIO"), "1");
    EXPECT_EQ(chiave("Percorsi", "U_PROXY"), "Utente.Proxy") << "credentials are typed as they are";
    // The password has two forms: scrambled in the file, plain in cfgPasswordProxy and in the
    // field. Both are checked, since mixing them up would scramble it twice or show the scrambled
    // text to the user.
    EXPECT_EQ(chiave("Percorsi", "PW_PROXY"), "Frtergb_9k") << "stored scrambled, as the loader reads it";
    EXPECT_EQ(chiave("Percorsi", "PATH_DB_ZELVO"), "") << "the program folder's own database, wherever it is installed";
    EXPECT_EQ(globali().cfgPasswordProxy, "Segreto_9x");
    // Masks the read and write bits of group and others and expects none of them set. The owner's
    // bits and the execute bits are left out of the comparison.
    EXPECT_EQ(QFile::permissions(win::resolvePath(globali().fileINI)) &
                  (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions())
        << "the profile with the password is its owner's only";
    EXPECT_EQ(w->StatusBar1->panelText(1), "Configurazione SW scelta: BASE") << "the complete profile is named";
    for (const auto& r : boxes->shown()) EXPECT_FALSE(r.request.prompt.contains("Segreto")) << r.request.prompt.toStdString();

    // A new start reads it back; the window shows the password unscrambled, as stars.
    Configurazione::CaricaConfigurazione(globali().percorsoProgramma);
    EXPECT_TRUE(globali().configurazioneCompleta);
    frm_5_Configurazione& di_nuovo = apri();
    EXPECT_EQ(di_nuovo.TxtSottoscritto->text(), "VERDI ANNA");
    EXPECT_EQ(di_nuovo.cmbqualita->text(), "LEGALE RAPPRESENTANTE");
    EXPECT_EQ(di_nuovo.txtPWProxy->text(), "Segreto_9x");
    EXPECT_EQ(static_cast<QLineEdit*>(di_nuovo.txtPWProxy->editor())->echoMode(), QLineEdit::Password);
    EXPECT_EQ(di_nuovo.cModoBollo->text(), "BOLLO ASSOLTO IN MODO VIRTUALE [O]");
    EXPECT_EQ(di_nuovo.txtEstremiAutorizzazione->text(), "AUT. 123/2020");
    EXPECT_TRUE(di_nuovo.txtUserProxy->enabled());
    EXPECT_FALSE(di_nuovo.modificato());
}

// The same question is met twice. Yes means "complete them now": the window stays and the file is
// unchanged. No writes the partial profile and closes, but configurazioneCompleta stays false and
// the status bar says so.
TEST_F(Finestra, AnIncompleteProfileIsSavedOnlyWhenTheUserSaysNoToCompletingIt) {
    frm_5_Configurazione& c = apri();
    digita(c.txtTelefono, "0612");
    const QByteArray prima = p.folder.readFile("LIB/zelvonew.ini");
    boxes->answer(ui::vbYes, "Completarli ora?");
    c.cmdOK->click();
    EXPECT_TRUE(c.loaded());
    EXPECT_EQ(p.folder.readFile("LIB/zelvonew.ini"), prima);
    boxes->answer(ui::vbNo, "Le informazioni inserite NON sono complete.");
    c.cmdOK->click();
    EXPECT_EQ(frm_5_Configurazione::aperta(), nullptr);
    EXPECT_EQ(chiave("Parametri Zelvo", "TELEFONO"), "0612");
    EXPECT_FALSE(globali().configurazioneCompleta);
    EXPECT_EQ(w->StatusBar1->panelText(1), "Parametri di configurazione non completi !");
    EXPECT_EQ(boxes->shown().first().request.title, "Configurazione prodotto");
}

// With ROMA and RM present, the three digits 001 stop the save. With the province emptied, the
// same 001 gets past the check, leads to the question on missing data and is written as it stands.
TEST_F(Finestra, ThePostcodeIsCheckedOnlyWithMunicipalityAndProvince) {
    frm_5_Configurazione& c = apri();
    c.txtComune->setText("ROMA");
    c.TxtProvincia->setText("RM");
    c.txtCAP->setText("001");
    boxes->answer(ui::vbOK, "Il CAP inserito è incompleto!");
    c.cmdOK->click();
    EXPECT_EQ(boxes->shown().last().request.title, "Configurazione");
    EXPECT_TRUE(c.loaded());
    // Without the province the postcode is not looked at.
    c.TxtProvincia->setText("");
    boxes->answer(ui::vbNo, "Completarli ora?");
    c.cmdOK->click();
    EXPECT_EQ(chiave("Parametri Zelvo", "CAP"), "001");
}

// Leaving the municipality fills its general postcode; a street postcode of
// the same municipality that the user typed stays.
TEST_F(Finestra, LeavingTheMunicipalityKeepsAStreetPostcodeOfIt) {
    frm_5_Configurazione& c = apri();
    c.TxtProvincia->setText("FI");
    c.txtComune->setText("FIRENZE");
    c.txtCAP->setText("50122");
    c.txtComune->onLostFocus();
    EXPECT_EQ(c.txtCAP->text(), "50122");
    c.txtComune->onLostFocus();
    EXPECT_EQ(c.txtCAP->text(), "50122") << "leaving it again changes nothing";
    c.txtComune->setText("firenze");
    c.txtCAP->setText("20121");
    c.txtComune->onLostFocus();
    EXPECT_EQ(c.txtComune->text(), "FIRENZE");
    EXPECT_EQ(c.txtCAP->text(), "50100") << "another municipality's postcode gives way";
}

// The code is the valid one from compila() with X in place of U as its last, check character. On
// closing, the check comes before the question about changes, so unload() returns false without
// reaching it. An empty code passes, and answering No then closes without writing.
TEST_F(Finestra, AWrongTaxCodeIsRefusedBeforeSavingAndBeforeClosing) {
    frm_5_Configurazione& c = apri();
    digita(c.txtCodFiscale, "rssmra80a01h501x");
    boxes->answer(ui::vbOK, "Codice fiscale errato.");
    c.cmdOK->click();
    EXPECT_EQ(boxes->shown().last().request.title, "Controllo codice fiscale");
    boxes->answer(ui::vbOK, "Codice fiscale errato.");
    EXPECT_FALSE(c.unload());
    c.txtCodFiscale->setText("");
    boxes->answer(ui::vbNo, "Modifiche in corso!\rSalvarle?");
    EXPECT_TRUE(c.unload());
    EXPECT_EQ(chiave("Parametri Zelvo", "CODFISCALE"), "");
}

TEST_F(Finestra, ClosingWithChangesAsksAndKeepsTheWindowOnCancel) {
    frm_5_Configurazione& c = apri();
    digita(c.txtUserID, "nuovo");
    boxes->answer(ui::vbCancel, "Modifiche in corso!\rSalvarle?");
    EXPECT_FALSE(c.unload());
    // Two boxes in a row: Yes starts the save, which finds the profile incomplete and asks in
    // turn; No there lets it write and close.
    boxes->answer(ui::vbYes, "Modifiche in corso!\rSalvarle?");
    boxes->answer(ui::vbNo, "Completarli ora?");
    EXPECT_TRUE(c.unload());
    EXPECT_EQ(chiave("Parametri Zelvo", "USERID"), "NUOVO");
    // This was 2 when the window opened; a save turns it to 1, even when it starts from the
    // closing question and not from the button.
    EXPECT_EQ(c.Ultimotasto(), 1);
}

// Leaving the choice that needs a free text both disables the field and empties it. The saved keys
// confirm it for stamp duty: with ESENTE chosen after "aut 1" was typed, modoBollo is E and
// estremiAutorizzazione is empty.
TEST_F(Finestra, TheOtherCapacityAndTheStampDutyModeDriveTheirFields) {
    frm_5_Configurazione& c = apri();
    EXPECT_FALSE(c.txtQualitaAltro->enabled());
    scegli(c.cmbqualita, "ALTRO PREVISTO");
    EXPECT_TRUE(c.txtQualitaAltro->enabled());
    EXPECT_EQ(c.txtQualitaAltro->backColor(), ui::vbYellow);
    digita(c.txtQualitaAltro, "DELEGATO");
    scegli(c.cmbqualita, "NOTAIO");
    EXPECT_FALSE(c.txtQualitaAltro->enabled());
    EXPECT_EQ(c.txtQualitaAltro->text(), "");

    scegli(c.cModoBollo, "BOLLO ASSOLTO");
    EXPECT_TRUE(c.txtEstremiAutorizzazione->enabled());
    digita(c.txtEstremiAutorizzazione, "aut 1");
    scegli(c.cModoBollo, "ESENTE");
    EXPECT_FALSE(c.txtEstremiAutorizzazione->enabled());
    EXPECT_EQ(c.txtEstremiAutorizzazione->text(), "");
    boxes->answer(ui::vbNo, "Completarli ora?");
    c.cmdOK->click();
    EXPECT_EQ(chiave("Parametri Zelvo", "modoBollo"), "E");
    EXPECT_EQ(chiave("Parametri Zelvo", "estremiAutorizzazione"), "");
}

// The checks run as the text or the selection changes, without waiting for a save. "1:" leaves the
// letter empty and "E:" gives E. Choosing the folder behind Q, which does not exist, puts the list
// back on its first item and the letter back to C.
TEST_F(Finestra, TheDriveMustBeALetterFromCToZAndReady) {
    frm_5_Configurazione& c = apri();
    boxes->answer(ui::vbOK, "Valore non valido!\rDeve essere specificata una lettera (C...Z)");
    c.cmbDrive->setText("1:");
    EXPECT_EQ(c.txtDrive->text(), "");
    c.cmbDrive->setText("E:");
    EXPECT_EQ(c.txtDrive->text(), "E");
    boxes->answer(ui::vbOK, "Il drive selezionato non è pronto");
    scegli(c.cmbDrive, QDir::cleanPath(p.percorso("nessuna-unita")));
    EXPECT_EQ(boxes->shown().last().request.title, "I/O ERROR");
    EXPECT_EQ(c.cmbDrive->text(), c.cmbDrive->list(0));
    EXPECT_EQ(c.txtDrive->text(), "C");
}

TEST_F(Finestra, APasswordOfBlanksIsSavedEmptyAndAFailedWriteStopsAtItsKey) {
    frm_5_Configurazione& c = apri();
    c.CheckControlloAggiornamentiAvvio->setValue(ui::vbChecked);
    digita(c.txtPWProxy, "   ");
    boxes->answer(ui::vbNo, "Completarli ora?");
    c.cmdOK->click();
    EXPECT_EQ(chiave("Percorsi", "PW_PROXY"), "");

    // The update check was saved as ticked just above, so the proxy password can be typed at once
    // in the reopened window.
    frm_5_Configurazione& d = apri();
    digita(d.txtPWProxy, "Altra");
    // The folder "manca" does not exist, so the write fails. The password is the one field
    // changed, yet the box names DENOMINAZIONE: the save writes unchanged keys as well and stops
    // at the first that fails, leaving the window open.
    globali().fileINI = p.percorso("manca/profilo.ini");
    boxes->answer(ui::vbNo, "Completarli ora?");
    boxes->answer(ui::vbOK, "Errore nella scrittura del file Zelvo.ini alla sezione Parametri Zelvo, Valore =DENOMINAZIONE\rRiprovare!");
    d.cmdOK->click();
    EXPECT_TRUE(d.loaded());
    EXPECT_EQ(boxes->shown().last().request.title, "Parametri Configurazione");
    // Put back before TearDown, which still finds this window open with its changes and has to
    // close it.
    globali().fileINI = p.percorso("LIB/zelvonew.ini");
}

TEST_F(Finestra, ThePersonRegistryHandsBackTheChosenSignatory) {
    // Stands in for the registry window: the choice is handed back by writing the person's ID
    // through the pointer in the request. ID 7 is VERDI ANNA from SetUp.
    newZelvoDll3::installaFinestraPersoneFisiche([](newZelvoDll3::ApriPersoneFisiche& a) {
        EXPECT_TRUE(a.permettiSelezione);
        *a.idPersonaSelezionata = 7;
    });
    frm_5_Configurazione& c = apri();
    c.Cmd->click();
    newZelvoDll3::installaFinestraPersoneFisiche({});
    EXPECT_EQ(c.CmbAnagrafica->text(), "VERDI ANNA");
    EXPECT_EQ(c.TxtSottoscritto->text(), "VERDI ANNA");
    EXPECT_TRUE(c.modificato());
}

TEST_F(Finestra, ThePersonRegistryLooksForTheNameTyped) {
    frm_5_Configurazione& c = apri();
    uitest::focus(c.TxtSottoscritto->editor());
    uitest::type(c.TxtSottoscritto->editor(), "verdi");
    QString cercato;
    newZelvoDll3::installaFinestraPersoneFisiche([&cercato](newZelvoDll3::ApriPersoneFisiche& a) {
        cercato = a.cognomeNome;
        *a.idPersonaSelezionata = 7;
    });
    c.Cmd->click();
    // The handler must be removed before the test ends, because it holds a reference to the local
    // variable cercato.
    newZelvoDll3::installaFinestraPersoneFisiche({});
    EXPECT_EQ(cercato, "VERDI");
    EXPECT_EQ(c.TxtSottoscritto->text(), "VERDI ANNA");
}

// The declarant typed rather than chosen: with a click where the name shows,
// or on reaching the list with Tab.
class SottoscrittoDigitato : public Finestra, public ::testing::WithParamInterface<bool> {};

// The name is not one of the persons added in SetUp, so it has to be saved from the typed text and
// not from a list item. compila() makes the rest of the profile complete, which lets the save go
// through without a question.
TEST_P(SottoscrittoDigitato, TheNameTypedIsTheDeclarantSaved) {
    frm_5_Configurazione& c = apri();
    compila(c);
    c.CmbAnagrafica->setListIndex(0);  // the empty item: no one chosen
    ASSERT_EQ(c.TxtSottoscritto->text(), "");
    QWidget* dove = nullptr;
    if (GetParam()) {
        // Finds the widget that lies under the visible name, in the list's coordinates, and clicks
        // that one. Clicking TxtSottoscritto directly would pass even if another widget covered it
        // and took the real click.
        const QPoint centro = c.TxtSottoscritto->mapTo(c.CmbAnagrafica, c.TxtSottoscritto->rect().center());
        dove = c.CmbAnagrafica->childAt(centro);
        ASSERT_NE(dove, nullptr);
        QTest::mouseClick(dove, Qt::LeftButton, Qt::NoModifier, dove->mapFrom(c.CmbAnagrafica, centro));
    } else {
        uitest::focus(c.CmbAnagrafica);
        // Typing goes to whichever widget really ends up with the focus, which may be a child of
        // the list and not the list itself.
        dove = QApplication::focusWidget();
        ASSERT_NE(dove, nullptr);
    }
    uitest::type(dove, "rossi mario");
    EXPECT_EQ(c.TxtSottoscritto->text(), "ROSSI MARIO") << "what is typed shows, in capitals";
    EXPECT_EQ(c.CmbAnagrafica->text(), "ROSSI MARIO");
    EXPECT_TRUE(c.modificato());
    c.cmdOK->click();
    EXPECT_EQ(frm_5_Configurazione::aperta(), nullptr);
    EXPECT_EQ(chiave("Parametri Zelvo", "DENOMINAZIONE"), "ROSSI MARIO");
}

// The names replace the default numbers in the test report, so a failure tells which of the two
// ways broke.
INSTANTIATE_TEST_SUITE_P(Strade, SottoscrittoDigitato, ::testing::Values(true, false),
                         [](const auto& i) { return i.param ? std::string("ClickOnTheBox") : std::string("TabIntoTheList"); });

// ---- At start-up -----------------------------------------------------------------------------

class AvvioConfigurazione : public uitest::UiTest {
protected:
    void TearDown() override {
        if (frm_5_Configurazione* c = frm_5_Configurazione::aperta()) c->unload();
        if (MDIFrm* m = mdiFrmCorrente()) {
            m->unload();
            delete m;
        }
        UiTest::TearDown();
    }
    // Being a member, it is destroyed after TearDown, so the program folder is still there while
    // the windows close.
    prova::ProgrammaDiProva p;
};

TEST_F(AvvioConfigurazione, AnIncompleteProfileOpensTheConfigurationWindowOverTheMainWindow) {
    p.creaDatabase();
    p.creaAggiornamento();
    p.scriviChiave("Percorsi", "CLEAN", "1");
    p.registraClassiAutomazione();
    commandLine::impostaTestoRigaComando(QString());
    // The address library is absent here: its stored message comes first.
    dialogs->driveModal("Frm_208_Messaggi", [](ui::Form& f) { f.unload(); });
    boxes->answer(ui::vbOK, "Attenzione: mancano uno o più parametri di configurazione obbligatori.");
    // Main() returns true with the window still open, so an incomplete profile does not stop the
    // start, and the configuration is shown without blocking it.
    EXPECT_TRUE(Avvio::Main());
    frm_5_Configurazione* c = frm_5_Configurazione::aperta();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(mdiFrm().StatusBar1->panelText(1), "Parametri di configurazione non completi !");
    EXPECT_EQ(mdiFrm().activeForm(), c);
}

}  // namespace
