// The profile menu of the configuration window (the list, opening, saving
// under a new name, deleting) and the support archive of F12.

#include "components/zip/CGZipFiles.h"
#include "core/common/Globali.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/frm_5_Configurazione.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "platform/com/Registro.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Processi.h"
#include "tests/support/UiTest.h"

#include <QDate>
#include <QFile>
#include <QTest>

#include <zip.h>

namespace {

// The profiles need no database: the window's lists from tables stay empty.
class Profili_ : public uitest::UiTest {
protected:
    // The order matters: ScegliFileConfigurazione() settles which profile is active, and
    // CaricaConfigurazione() then loads that one. Both hand back a message text, which is ignored
    // here because these tests look at the windows instead.
    void SetUp() override {
        UiTest::SetUp();
        Configurazione::ScegliFileConfigurazione();
        Configurazione::CaricaConfigurazione(globali().percorsoProgramma);
    }
    // Everything is taken down in the reverse order of use: the configuration window, the main
    // window if the test showed one, the database, then the base fixture. An edited window asks
    // about its pending changes while it unloads, so the "no" is queued first, and only when
    // modificato() says the question will come.
    void TearDown() override {
        if (frm_5_Configurazione* c = frm_5_Configurazione::aperta()) {
            if (c->modificato()) boxes->answer(ui::vbNo, "Modifiche in corso!");
            c->unload();
        }
        if (w) {
            w->unload();
            delete w;
        }
        ConnessioneBaseDati::ChiudiBaseDati(false);
        UiTest::TearDown();
    }
    // Only the tests that read the status bar need the main window. Call it at most once per test,
    // since TearDown unloads and deletes just the window that w points to.
    void mostra() {
        w = new MDIFrm;
        uitest::showActive(w);
    }
    // The window is the single instance kept by its own class, so the caller gets a reference and
    // must not delete it; TearDown finds it again through aperta(). It is shown modeless so that
    // control returns to the test, which can then drive it.
    frm_5_Configurazione& apri() {
        frm_5_Configurazione& c = frm_5_Configurazione::istanza();
        c.show(ui::vbModeless);
        return c;
    }
    // Turns the profile menu into plain text so that one comparison covers the entries, their
    // order and the tick: a ticked "Studio1" becomes "*Studio1". It walks indices() and so does
    // not assume that the menu's numbers are contiguous.
    QStringList elenco(frm_5_Configurazione& c) {
        QStringList voci;
        for (int k : c.mnuConfigurazioneApriElenco.indices()) {
            ui::Menu& m = c.mnuConfigurazioneApriElenco(k);
            voci << (m.checked() ? "*" : "") + m.caption();
        }
        return voci;
    }

    // Being a member, the test program outlives TearDown, so its folder still exists while the
    // windows unload.
    prova::ProgrammaDiProva p;
    MDIFrm* w = nullptr;
};

TEST_F(Profili_, OnlyFilesWithTheOperatorsNameAreProfiles) {
    frm_5_Configurazione& c = apri();
    EXPECT_EQ(elenco(c), QStringList{"*Configurazione base"}) << "firma.ini and the installation settings are no profiles";
    EXPECT_FALSE(c.mnuConfigurazioneElimina->enabled());
    p.folder.writeFile("LIB/Studio1.ini", "[Parametri Zelvo]\r\nDENOMINAZIONE=\r\n");
    p.folder.writeFile("LIB/altro.ini", "[Parametri Zelvo]\r\nCOMUNE=ROMA\r\n");
    // Written in lower case on purpose: the entry "Studio1" must still be recognised as the active
    // one and ticked.
    p.scriviChiave("Percorsi", "LAST_CONFIG", "studio1");
    // The window was opened before the two files were written, so the list has to be rebuilt
    // explicitly.
    c.CaricaElencoConfigurazioni();
    EXPECT_EQ(elenco(c), QStringList({"Configurazione base", "*Studio1"}));
    EXPECT_TRUE(c.mnuConfigurazioneElimina->enabled());
}

TEST_F(Profili_, OpeningANamedProfileLoadsItIntoTheWindowAndMakesItActive) {
    mostra();
    // Written before the window opens, so that the list already holds it: entry 0 is the base
    // profile, entry 1 is Studio1.
    p.folder.writeFile("LIB/Studio1.ini", "[Parametri Zelvo]\r\nDENOMINAZIONE=NERI PAOLO\r\nUSERID=STUDIO1\r\n");
    frm_5_Configurazione& c = apri();
    c.txtUserID->setText("NON SALVATO");
    c.mnuConfigurazioneApriElenco(1).click();
    // This comparison is case-sensitive: opening from the menu gives "\lib\" and the file's own
    // spelling, while saving under a new name gives "\LIB\" and capitals.
    EXPECT_EQ(globali().fileINI, p.cartella() + "\\lib\\Studio1.ini");
    EXPECT_EQ(c.txtUserID->text(), "STUDIO1") << "changes not saved are dropped";
    EXPECT_EQ(c.TxtSottoscritto->text(), "NERI PAOLO");
    EXPECT_FALSE(c.modificato());
    // The choice is stored in capitals, although the menu and the status bar show the name as the
    // file spells it.
    EXPECT_EQ(p.chiave("Percorsi", "LAST_CONFIG"), "STUDIO1");
    EXPECT_EQ(w->StatusBar1->panelText(1), "Configurazione SW scelta: Studio1");
    EXPECT_EQ(elenco(c), QStringList({"Configurazione base", "*Studio1"}));
    // The count is taken with one profile already opened, so if the next load filled the drive
    // list again the number would grow.
    const int voci = c.cmbDrive->listCount();
    c.mnuConfigurazioneApriElenco(1).click();  // already active: nothing happens
    c.mnuConfigurazioneApriElenco(0).click();
    // An empty LAST_CONFIG is how the base profile is recorded as the active one.
    EXPECT_EQ(p.chiave("Percorsi", "LAST_CONFIG"), "");
    EXPECT_EQ(w->StatusBar1->panelText(1), "Configurazione SW scelta: BASE");
    EXPECT_EQ(c.cmbDrive->listCount(), voci) << "the drives are listed once";
}

TEST_F(Profili_, SavingUnderANewNameInLibMakesTheProfileActive) {
    mostra();
    frm_5_Configurazione& c = apri();
    c.txtUserID->setText("PROVA1");
    // The click below runs the file dialog and the question before it returns, so both answers
    // must be queued beforehand. The name is given without an extension and in lower case: "prova"
    // ends up as the file PROVA.INI and the choice "PROVA".
    dialogs->answerFile(p.percorso("LIB/prova"));
    boxes->answer(ui::vbNo, "Completarli ora?");
    c.mnuConfigurazioneSalvaConNome->click();
    ASSERT_EQ(dialogs->fileRequests().size(), 1);
    EXPECT_EQ(dialogs->fileRequests()[0].kind, ui::FileDialogRequest::Save);
    EXPECT_TRUE(dialogs->fileRequests()[0].overwritePrompt);
    EXPECT_EQ(dialogs->fileRequests()[0].filter, "File di configurazione (*.ini)|*.ini");
    EXPECT_TRUE(QFile::exists(p.percorso("LIB/PROVA.INI")));
    // The third argument names the profile to read. Without it the base profile is read, which is
    // also where LAST_CONFIG is kept even while a named profile is active.
    EXPECT_EQ(p.chiave("Parametri Zelvo", "USERID", "PROVA.INI"), "PROVA1");
    EXPECT_EQ(p.chiave("Percorsi", "LAST_CONFIG"), "PROVA");
    EXPECT_EQ(globali().fileINI, p.cartella() + "\\LIB\\PROVA.INI");
    EXPECT_EQ(w->StatusBar1->panelText(1), "Configurazione SW scelta: PROVA");
    EXPECT_EQ(p.chiave("Parametri Zelvo", "USERID"), "") << "the base profile is untouched";
}

// Three attempts fail in turn, each with its own message: a folder other than LIB, the base
// profile's name, and a cancelled dialog. The edited user ID must survive all three, because the
// final save is expected to write it.
TEST_F(Profili_, OnlyLibTakesANewProfileAndNeverOverTheBaseOne) {
    frm_5_Configurazione& c = apri();
    c.txtUserID->setText("ALTROVE");
    dialogs->answerFile(p.percorso("altrove.ini"));
    boxes->answer(ui::vbOK, "Il percorso di salvataggio del file di configurazione deve essere necessariamente:\r\r" +
                                p.percorso("LIB") + "\r\rOPERAZIONE ANNULLATA");
    c.mnuConfigurazioneSalvaConNome->click();
    EXPECT_FALSE(QFile::exists(p.percorso("altrove.ini")));
    // The base file is zelvonew.ini; the capitals check that the name is recognised whatever its
    // case.
    dialogs->answerFile(p.percorso("LIB/ZELVONEW.ini"));
    boxes->answer(ui::vbOK, "File di configurazione base non sovrascrivibile!\rOperazione annullata");
    c.mnuConfigurazioneSalvaConNome->click();
    dialogs->cancelFile();
    boxes->answer(ui::vbOK, "Operazione annullata");
    c.mnuConfigurazioneSalvaConNome->click();
    // The next "&OK" saves into the profile that was active.
    boxes->answer(ui::vbNo, "Completarli ora?");
    c.cmdOK->click();
    EXPECT_EQ(p.chiave("Parametri Zelvo", "USERID"), "ALTROVE");
}

TEST_F(Profili_, DeletingTheActiveNamedProfileGoesBackToTheBaseOne) {
    p.folder.writeFile("LIB/Studio1.ini", "[Parametri Zelvo]\r\nDENOMINAZIONE=NERI PAOLO\r\n");
    frm_5_Configurazione& c = apri();
    boxes->answer(ui::vbOK, "Configurazione di base non cancellabile!");
    // The handler is called directly because the menu entry is disabled while the base profile is
    // active; this way the handler's own refusal is exercised too.
    c.mnuConfigurazioneElimina_Click();
    c.mnuConfigurazioneApriElenco(1).click();
    // The first round answers no and must leave the file in place; only the second one deletes it.
    boxes->answer(ui::vbNo, "Eliminare la configurazione di programma:\rStudio1?");
    c.mnuConfigurazioneElimina->click();
    EXPECT_TRUE(QFile::exists(p.percorso("LIB/Studio1.ini")));
    boxes->answer(ui::vbYes, "Eliminare la configurazione di programma:\rStudio1?");
    c.mnuConfigurazioneElimina->click();
    EXPECT_EQ(boxes->shown().last().request.title, "Richiesta di conferma");
    EXPECT_FALSE(QFile::exists(p.percorso("LIB/Studio1.ini")));
    EXPECT_EQ(elenco(c), QStringList{"*Configurazione base"});
    // Deleting the active profile must also move the active path and the stored choice, or both
    // would keep naming a file that is gone.
    EXPECT_EQ(globali().fileINI, p.cartella() + "\\lib\\zelvonew.ini");
    EXPECT_EQ(p.chiave("Percorsi", "LAST_CONFIG"), "");
}

// ---- Support archive -------------------------------------------------------------------------

class Assistenza : public Profili_ {
protected:
    // The base SetUp comes first because the main window's preparation builds on the loaded
    // configuration. If the assertion fails, the rest of SetUp and the test body are skipped, but
    // TearDown still runs.
    void SetUp() override {
        Profili_::SetUp();
        ASSERT_TRUE(p.preparaFinestraPrincipale());
        com::registerClass("CGZipLibrary.CGZipFiles", [] { return std::make_shared<cgzip::CGZipFiles>(); });
        // The standard command "true" does nothing and succeeds, so a request to open a document
        // starts no real program.
        win::setDocumentOpener("true");
    }
    // The registration and the opener are process-wide and would leak into later tests.
    // Unregistering must also be harmless when the test has already done it, as the last one does.
    void TearDown() override {
        com::unregisterClass("CGZipLibrary.CGZipFiles");
        win::setDocumentOpener(QString());
        Profili_::TearDown();
    }
    // Day and month carry no leading zeros: 5 March 2024 gives ZelvoPlus5.3.2024.ZIP.
    QString archivio() const {
        const QDate oggi = QDate::currentDate();
        return p.percorso(QStringLiteral("ZelvoPlus%1.%2.%3.ZIP").arg(oggi.day()).arg(oggi.month()).arg(oggi.year()));
    }
    // The archive's entries, and the text of one of them.
    QStringList voci(QByteArray* testo = nullptr, const char* nome = nullptr) {
        QStringList out;
        int errore = 0;
        zip_t* z = zip_open(QFile::encodeName(archivio()).constData(), ZIP_RDONLY, &errore);
        // An archive that is missing or unreadable gives an empty list, so the caller's comparison
        // fails instead of the helper.
        if (!z) return out;
        for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
            zip_stat_t st;
            zip_stat_index(z, i, 0, &st);
            out << QString::fromUtf8(st.name);
            // The text is copied only when both optional arguments are given and the name matches
            // exactly, case included. st.size is the uncompressed size, so the buffer fits the
            // whole entry; with no match, testo is left as it was.
            if (testo && nome && QByteArray(st.name) == nome) {
                testo->resize(static_cast<qsizetype>(st.size));
                zip_file_t* f = zip_fopen_index(z, i, 0);
                zip_fread(f, testo->data(), st.size);
                zip_fclose(f);
            }
        }
        zip_close(z);
        return out;
    }
};

TEST_F(Assistenza, F12PacksTheDatabaseTheProfilesAndTheInformationWithoutTheSecrets) {
    p.scriviChiave("Percorsi", "PW_PROXY", "Frterg");
    frm_5_Configurazione& c = apri();
    // The key press goes to the text box's inner editor, so the test also shows that F12 works
    // while a field has the focus.
    uitest::focus(c.txtUserID->editor());
    QTest::keyClick(c.txtUserID->editor(), Qt::Key_F12);
    QStringList attese{"zelvo.mdb", "dateFuture.ini", "firma.ini", "zelvonew.ini", "InfoConf.txt"};
    QStringList trovate = voci();
    // The order of entries inside the archive is not part of the rule, so both lists are sorted
    // alike. The comparison is still exact: one file too many fails as surely as one missing.
    trovate.sort(Qt::CaseInsensitive);
    attese.sort(Qt::CaseInsensitive);
    EXPECT_EQ(trovate, attese) << "the installation's settings hold the database key: they stay out";
    QByteArray info;
    voci(&info, "InfoConf.txt");
    EXPECT_EQ(info, ("Percorso DBZelvo: " + p.percorso("db/zelvo.mdb") + "\r\nVersione Software: 6.95.9.\r\n").toUtf8());
    QByteArray profilo;
    voci(&profilo, "zelvonew.ini");
    // The key must still be there with its value removed, which tells a blanked password from a
    // profile that was not packed properly.
    EXPECT_TRUE(profilo.contains("PW_PROXY=")) << profilo.toStdString();
    EXPECT_FALSE(profilo.contains("Frterg")) << "no proxy password leaves the machine";
    EXPECT_EQ(p.chiave("Percorsi", "PW_PROXY"), "Frterg") << "the profile itself keeps it";
    // The information file belongs only in the archive; no copy may remain in the program folder.
    EXPECT_FALSE(QFile::exists(p.percorso("InfoConf.txt")));
    EXPECT_TRUE(globali().componenteZipPresente);
}

TEST_F(Assistenza, WithoutTheZipComponentF12DoesNothing) {
    // SetUp has just registered the component, so it is removed here, before the key press.
    // Neither the archive nor the information file may then appear.
    com::unregisterClass("CGZipLibrary.CGZipFiles");
    frm_5_Configurazione& c = apri();
    uitest::focus(c.txtUserID->editor());
    QTest::keyClick(c.txtUserID->editor(), Qt::Key_F12);
    EXPECT_FALSE(QFile::exists(archivio()));
    EXPECT_FALSE(QFile::exists(p.percorso("InfoConf.txt")));
}

}  // namespace
