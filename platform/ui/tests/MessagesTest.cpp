// Message boxes and common dialogs behind their services: the scripted face
// of the tests, the silent face of runs without a user, and the language's
// common dialog control on top.

#include "tests/support/ErrorOf.h"
#include "platform/ui/Language.h"
#include "tests/support/UiTest.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QLocale>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

using namespace ui;

namespace {

// A button style, the answers it must offer in button order, and the answer given when nobody
// chooses.
struct ButtonsCase {
    int buttons;
    QList<int> offered;
    int byDefault;
};

// GoogleTest finds this by argument type and uses it to name a failing case; without it the struct
// would be printed as raw bytes.
void PrintTo(const ButtonsCase& c, std::ostream* os) { *os << "buttons " << c.buttons; }

class MessageBoxButtons : public ::testing::TestWithParam<ButtonsCase> {};

TEST_P(MessageBoxButtons, OfferTheWindowsAnswersAndTheDefault) {
    const ButtonsCase& c = GetParam();
    EXPECT_EQ(answersOffered(c.buttons), c.offered);
    EXPECT_EQ(defaultAnswer(c.buttons), c.byDefault);
    std::vector<QString> lines;
    // The silent service shows nothing: it answers with the default button and passes one line of
    // text to this callback for the box.
    SilentMessageBoxService silent([&](const QString& l) { lines.push_back(l); });
    EXPECT_EQ(silent.show({QStringLiteral("Salvare?\rLe modifiche andranno perse."), c.buttons, QStringLiteral("Titolo")}),
              c.byDefault);
    ASSERT_EQ(lines.size(), 1u);
    // The carriage return in the prompt becomes " | ", which keeps the whole box on one log line.
    EXPECT_TRUE(lines[0].contains(QStringLiteral("[Titolo] Salvare? | Le modifiche andranno perse.")))
        << lines[0].toStdString();
    // The line ends with the answer as a number: a Yes/No box with the second button as default
    // ends in "-> 7", the value of vbNo.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("-> ") + QString::number(c.byDefault)));
}

// A style is a sum of button set, icon and default position. Yes/No with question icon and second
// default is 4 + 32 + 256 = 292, and yields vbNo; the icon changes neither the answers nor the
// default. A default position beyond the last button falls back to the first, so vbYesNo +
// vbDefaultButton3 yields vbYes.
const ButtonsCase kButtonsCases[] = {
    {vbOKOnly + vbInformation, {vbOK}, vbOK},
    {vbOKCancel + vbExclamation, {vbOK, vbCancel}, vbOK},
    {vbOKCancel + vbDefaultButton2, {vbOK, vbCancel}, vbCancel},
    {vbAbortRetryIgnore + vbDefaultButton3, {vbAbort, vbRetry, vbIgnore}, vbIgnore},
    {vbYesNoCancel + vbQuestion, {vbYes, vbNo, vbCancel}, vbYes},
    {vbYesNo + vbQuestion + vbDefaultButton2, {vbYes, vbNo}, vbNo},
    {vbYesNo + vbDefaultButton3, {vbYes, vbNo}, vbYes},
    {vbRetryCancel + vbCritical, {vbRetry, vbCancel}, vbRetry},
};

INSTANTIATE_TEST_SUITE_P(MsgBox, MessageBoxButtons, ::testing::ValuesIn(kButtonsCases));

class MessageBoxes : public uitest::UiTest {};

TEST_F(MessageBoxes, ScriptedAnswersAreTakenInOrderAndEveryBoxIsRecorded) {
    // The second argument is text the prompt must contain; the next answer has none and fits
    // whatever box comes second.
    boxes->answer(vbNo, QStringLiteral("cancellare"));
    boxes->answer(vbCancel);
    EXPECT_EQ(msgBox(QStringLiteral("Vuoi cancellare tutti i dati del riquadro?"), vbYesNo + vbQuestion,
                     QStringLiteral("Cancellazione riquadro")),
              vbNo);
    EXPECT_EQ(msgBox(QStringLiteral("Modifiche in corso!\rSalvarle?"), vbYesNoCancel + vbQuestion), vbCancel);
    ASSERT_EQ(boxes->shown().size(), 2);
    EXPECT_EQ(boxes->shown().at(0).request.title.toStdString(), "Cancellazione riquadro");
    EXPECT_EQ(boxes->shown().at(1).request.title.toStdString(), "Zelvo Zodu") << "the application's title by default";
    // The record keeps the prompt as the caller passed it, carriage return included. Turning it
    // into a line break is left to the service that really draws the box.
    EXPECT_EQ(boxes->shown().at(1).request.prompt.toStdString(), "Modifiche in corso!\rSalvarle?");
    EXPECT_EQ(boxes->shown().at(1).answer, vbCancel);
}

TEST_F(MessageBoxes, TheApplicationTitleIsProgramWide) {
    setAppTitle(QStringLiteral("Pirel Zodu"));
    boxes->answer(vbOK);
    msgBox(QStringLiteral("La pratica non è modificabile!"), vbInformation);
    // The title is global and would carry over into other tests, which expect this one. The
    // recorded request keeps the title the box had when it was shown, so the check below still
    // finds the earlier title.
    setAppTitle(QStringLiteral("Zelvo Zodu"));
    EXPECT_EQ(boxes->shown().at(0).request.title.toStdString(), "Pirel Zodu");
}

TEST_F(MessageBoxes, TheServiceInUseCanBePutBackAfterAnother) {
    // Holding the shared pointer keeps the first service alive, with its queue and its records,
    // while another one is in use.
    const std::shared_ptr<MessageBoxService> prima = currentMessageBoxService();
    EXPECT_EQ(prima, boxes);
    setMessageBoxService(std::make_shared<SilentMessageBoxService>([](const QString&) {}));
    EXPECT_NE(currentMessageBoxService(), boxes);
    setMessageBoxService(prima);
    boxes->answer(vbOK);
    msgBox(QStringLiteral("Di nuovo il servizio di prima"));
    EXPECT_EQ(boxes->shown().size(), 1);
}

TEST_F(MessageBoxes, UnexpectedBoxesFailAndGetTheDefaultAnswer) {
    QStringList failures;
    // This service reports into a list instead of failing the test, so the complaints themselves
    // can be checked.
    auto scripted = std::make_shared<ScriptedMessageBoxService>([&](const QString& m) { failures << m; });
    setMessageBoxService(scripted);
    EXPECT_EQ(msgBox(QStringLiteral("Nessuna risposta preparata"), vbYesNo + vbDefaultButton2), vbNo);
    scripted->answer(vbYes);
    // The unsuitable answer is used up, not kept: the next box meets the answer queued after it,
    // as the third complaint about "altro testo" shows.
    EXPECT_EQ(msgBox(QStringLiteral("Solo OK"), vbOKOnly), vbOK) << "an answer the box does not offer";
    scripted->answer(vbYes, QStringLiteral("altro testo"));
    EXPECT_EQ(msgBox(QStringLiteral("Testo diverso"), vbYesNo), vbYes) << "the default button";
    ASSERT_EQ(failures.size(), 3);
    EXPECT_TRUE(failures.at(0).contains(QStringLiteral("unexpected message box")));
    EXPECT_TRUE(failures.at(1).contains(QStringLiteral("no button for answer 6")));
    EXPECT_TRUE(failures.at(2).contains(QStringLiteral("does not say \"altro testo\"")));
    // Boxes that drew a complaint are recorded like the others.
    EXPECT_EQ(scripted->shown().size(), 3);
}

TEST_F(MessageBoxes, TheProgramsFaceIsQtsBoxAnsweringWithTheWindowsCodes) {
    QtMessageBoxService qt;
    QStringList seen;
    auto answerWith = [&](QMessageBox::StandardButton button) {
        // show does not return until the box is closed, so the click has to be arranged
        // beforehand. The zero timer fires once the box runs its event loop. The button is copied
        // because answerWith has returned by then, while seen lives to the end of the test.
        QTimer::singleShot(0, [&seen, button] {
            QMessageBox* box = nullptr;
            // The service does not hand out its box, so it is looked up among the visible
            // top-level windows.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
            ASSERT_NE(box, nullptr);
            // Adds four strings for each box: title, text, default button and icon. Two boxes
            // therefore make the eight entries of expected.
            seen << box->windowTitle() << box->text() << QString::number(box->standardButton(box->defaultButton()))
                 << QString::number(box->icon());
            box->button(button)->click();
        });
    };
    answerWith(QMessageBox::No);
    EXPECT_EQ(qt.show({QStringLiteral("Vuoi cancellare l'occorrenza?\rI dati andranno persi."),
                       vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Cancellazione occorrenza")}),
              vbNo);
    answerWith(QMessageBox::Cancel);
    // "\r\n" must become one line break, just as the lone "\r" does in the first box. No default
    // position is given here, so Yes, the first button, is the default.
    EXPECT_EQ(qt.show({QStringLiteral("Modifiche in corso!\r\nSalvarle?"), vbYesNoCancel + vbExclamation, appTitle()}),
              vbCancel);
    const QStringList expected = {QStringLiteral("Cancellazione occorrenza"),
                                  QStringLiteral("Vuoi cancellare l'occorrenza?\nI dati andranno persi."),
                                  QString::number(QMessageBox::No), QString::number(QMessageBox::Question),
                                  QStringLiteral("Zelvo Zodu"), QStringLiteral("Modifiche in corso!\nSalvarle?"),
                                  QString::number(QMessageBox::Yes), QString::number(QMessageBox::Warning)};
    EXPECT_EQ(seen, expected);
}

// A short message leaves room for its whole title in the title bar.
TEST_F(MessageBoxes, AShortMessageIsWideEnoughForItsTitle) {
    QtMessageBoxService qt;
    int larghezza = 0;
    QTimer::singleShot(0, [&larghezza] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) {
                // The width is read before the click, while the box is still open. It starts at 0,
                // so a box that was never found fails the check.
                larghezza = b->width();
                b->button(QMessageBox::Ok)->click();
            }
    });
    qt.show({QStringLiteral("Quadratura OK!"), vbInformation, appTitle()});
    QFont grassetto = QApplication::font();
    grassetto.setBold(true);
    // The title is measured in bold and the box must be more than 100 pixels wider. If the bold
    // title took 80 pixels, a width of 180 would fail and 181 would pass.
    EXPECT_GT(larghezza, QFontMetrics(grassetto).horizontalAdvance(appTitle()) + 100);
}

// The buttons of Qt's own boxes and dialogs speak Italian once the
// translations are installed.
TEST_F(MessageBoxes, QtsOwnButtonsSpeakItalian) {
    // Everything below depends on the translations, so the test stops here if they cannot be
    // installed. The box is created afterwards and takes its button texts from them.
    ASSERT_TRUE(installItalianTranslations()) << "Qt's Italian translations are not installed";
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The ampersand only marks the access key and is removed, so that just the word is compared.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sì"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annulla"));
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    // The file dialogs' kind of a folder and the print dialog's two-sided printing.
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("Cartella"));
    // translate returns the source text when it finds no translation, so a missing entry would
    // show up here as the English words.
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Long side"), QStringLiteral("Lato lungo"));
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Duplex Printing"), QStringLiteral("Stampa fronte/retro"));
}

struct FilterCase {
    const char* filter;
    QStringList qt;
};

// An empty filter gets a label of its own, since a blank name would say nothing in a failure
// report.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << (*c.filter ? c.filter : "(no filter)"); }

class DialogFilters : public ::testing::TestWithParam<FilterCase> {};

TEST_P(DialogFilters, BecomeQtNameFilters) { EXPECT_EQ(qtFilters(QString::fromUtf8(GetParam().filter)), GetParam().qt); }

// The source alternates descriptions and patterns, separated by bars, and Qt wants one
// "description (patterns)" string per pair with spaces between patterns. So
// "Immagini|*.gif;*.ico|Tutti|*.*" gives two entries, the first "Immagini (*.gif *.ico)". Blanks
// around a bar are dropped. A description that already ends in its patterns does not get them
// twice, but "(vecchi)" is ordinary text and stays. An empty filter gives an empty list.
const FilterCase kFilterCases[] = {
    {"File Varnisol U3X|*.u3x", {QStringLiteral("File Varnisol U3X (*.u3x)")}},
    {"file dati | *.xml", {QStringLiteral("file dati (*.xml)")}},
    {"File di configurazione (*.ini)|*.ini", {QStringLiteral("File di configurazione (*.ini)")}},
    {"Immagini|*.gif;*.ico|Tutti|*.*", {QStringLiteral("Immagini (*.gif *.ico)"), QStringLiteral("Tutti (*.*)")}},
    {"File PDF, TIF (*.pdf;*.tif)|*.pdf;*.tif|Firmati (*.P7M;*.TSD)|*.P7M;*.TSD",
     {QStringLiteral("File PDF, TIF (*.pdf *.tif)"), QStringLiteral("Firmati (*.P7M *.TSD)")}},
    {"Testi (vecchi)|*.txt", {QStringLiteral("Testi (vecchi) (*.txt)")}},
    {"", {}},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFilters, ::testing::ValuesIn(kFilterCases));

using testsupport::errorOf;

class CommonDialogs : public uitest::UiTest {
protected:
    CommonDialog cmGestionFiles{nullptr, QStringLiteral("cmGestionFiles")};
};

TEST_F(CommonDialogs, OpenPassesItsPropertiesAndReturnsTheChoice) {
    cmGestionFiles.setDialogTitle(QStringLiteral("Apertura U3X"));
    cmGestionFiles.setFilter(QStringLiteral("File Varnisol U3X|*.u3x"));
    cmGestionFiles.setInitDir(QStringLiteral("/dati"));
    cmGestionFiles.setCancelError(true);
    // The answer must be queued first, because showOpen asks for it and returns within the same
    // call.
    dialogs->answerFile(QStringLiteral("/dati/ABC.U3X"));
    cmGestionFiles.showOpen();
    EXPECT_EQ(cmGestionFiles.fileName().toStdString(), "/dati/ABC.U3X");
    // The title is the file's name without its folder.
    EXPECT_EQ(cmGestionFiles.fileTitle().toStdString(), "ABC.U3X");
    ASSERT_EQ(dialogs->fileRequests().size(), 1);
    const FileDialogRequest& r = dialogs->fileRequests().at(0);
    EXPECT_EQ(r.kind, FileDialogRequest::Open);
    EXPECT_EQ(r.title.toStdString(), "Apertura U3X");
    EXPECT_EQ(r.filter.toStdString(), "File Varnisol U3X|*.u3x");
    EXPECT_EQ(r.initDir.toStdString(), "/dati");
}

TEST_F(CommonDialogs, CancelRaises32755OnlyWhenAsked) {
    cmGestionFiles.setFileName(QStringLiteral("persone.xml"));
    cmGestionFiles.setCancelError(true);
    dialogs->cancelFile();
    // errorOf runs the call and returns the number of the error it raised, or 0 if it raised none.
    EXPECT_EQ(errorOf([&] { cmGestionFiles.showSave(); }), 32755);
    // Set again, so that the empty name checked at the end comes from the second cancel, the one
    // that raises no error.
    cmGestionFiles.setFileName(QStringLiteral("persone.xml"));
    cmGestionFiles.setCancelError(false);
    dialogs->cancelFile();
    EXPECT_EQ(errorOf([&] { cmGestionFiles.showSave(); }), 0);
    EXPECT_TRUE(cmGestionFiles.fileName().isEmpty()) << "a cancelled dialog chose nothing";
}

TEST_F(CommonDialogs, SaveAsksBeforeOverwritingAndAddsTheDefaultExtension) {
    cmGestionFiles.setFlags(cdlOFNOverwritePrompt | cdlOFNHideReadOnly);
    cmGestionFiles.setDefaultExt(QStringLiteral("ini"));
    // The chosen name has no extension, so the default one is added with its dot: "/tmp/profilo"
    // becomes "/tmp/profilo.ini".
    dialogs->answerFile(QStringLiteral("/tmp/profilo"));
    cmGestionFiles.showSave();
    EXPECT_EQ(cmGestionFiles.fileName().toStdString(), "/tmp/profilo.ini");
    EXPECT_TRUE(dialogs->fileRequests().at(0).overwritePrompt);
    EXPECT_EQ(dialogs->fileRequests().at(0).kind, FileDialogRequest::Save);
}

TEST_F(CommonDialogs, FolderChoiceAndPrinterChoice) {
    dialogs->answerFile(QStringLiteral("/media/chiavetta"));
    dialogs->cancelFile();
    EXPECT_EQ(browseForFolder(QStringLiteral("Scegli la cartella")).toStdString(), "/media/chiavetta");
    // A cancelled folder choice is reported as an empty string and not as an error, unlike the
    // control's own dialogs with cancelError set.
    EXPECT_EQ(browseForFolder(QStringLiteral("Scegli la cartella")).toStdString(), "");
    EXPECT_EQ(dialogs->fileRequests().at(0).kind, FileDialogRequest::Folder);
    cmGestionFiles.setCancelError(true);
    // False stands for a cancelled printer dialog, which raises the same 32755 as a cancelled file
    // dialog.
    dialogs->answerPrinter(false);
    EXPECT_EQ(errorOf([&] { cmGestionFiles.showPrinter(); }), 32755);
    dialogs->answerPrinter(true);
    EXPECT_EQ(errorOf([&] { cmGestionFiles.showPrinter(); }), 0);
}

TEST_F(CommonDialogs, AnswersOfAnotherKindAreReported) {
    QStringList failures;
    auto scripted = std::make_shared<ScriptedDialogService>([&](const QString& m) { failures << m; });
    setDialogService(scripted);
    scripted->answerPrinter(true);
    // The head of the queue is a printer answer, so the open dialog reports it and ends as if
    // cancelled. The answer is left in the queue, whereas an unsuitable message box answer is used
    // up.
    cmGestionFiles.showOpen();
    EXPECT_TRUE(cmGestionFiles.fileName().isEmpty());
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.at(0).contains(QStringLiteral("another kind of answer")));
    EXPECT_EQ(scripted->pending(), 1) << "the printer answer stays for the printer dialog";
}

TEST_F(CommonDialogs, TheSilentFaceCancelsWithoutWaiting) {
    QStringList lines;
    setDialogService(std::make_shared<SilentDialogService>([&](const QString& l) { lines << l; }));
    cmGestionFiles.setDialogTitle(QStringLiteral("Esportazione anagrafiche persone"));
    cmGestionFiles.setCancelError(true);
    EXPECT_EQ(errorOf([&] { cmGestionFiles.showSave(); }), 32755);
    Form dlg(QStringLiteral("frm_70_SelezionaOccorenza"));
    bool loadedThere = false;
    // Has to be set before show, which loads the window.
    dlg.onLoad = [&] { loadedThere = true; };
    // A modal show normally waits until the window is closed. With the silent service the window
    // is loaded, its load handler runs, and the call returns with the window neither visible nor
    // modal.
    dlg.show(vbModal);
    EXPECT_TRUE(loadedThere);
    EXPECT_FALSE(dlg.isVisible()) << "returned at once";
    EXPECT_FALSE(dlg.showingModal());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).toStdString(), "save dialog \"Esportazione anagrafiche persone\" -> cancelled");
    EXPECT_EQ(lines.at(1).toStdString(), "modal window frm_70_SelezionaOccorenza -> not waited for");
    dlg.unload();
}

}  // namespace

namespace {

// Qt's file dialogs pick a file and leave the disk alone: the Delete key and
// the dialog's own commands delete or rename nothing.
struct DialogoFile {
    FileDialogRequest::Kind kind;
    bool cartellaNuova;  // the dialog may make a new folder
};

// UiTest already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class DialoghiFile : public uitest::UiTest, public ::testing::WithParamInterface<DialogoFile> {};

TEST_P(DialoghiFile, NothingOnTheDiskIsDeletedOrRenamed) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PRATICA.U3X"));
    {
        // The inner block closes the file before the dialog opens, leaving an empty file on the
        // disk to be selected.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QtDialogService qt;
    // Set once the timer has found the dialog, so the test cannot pass without one having been
    // open.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QFileDialog* d = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<QFileDialog*>(w); f && f->isVisible()) d = f;
        ASSERT_NE(d, nullptr);
        seen = true;
        // Both sides are made canonical because a temporary folder may be reached through a
        // symbolic link and then have two spellings.
        EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        auto* list = d->findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(list, nullptr);
        d->selectFile(file);
        QCoreApplication::processEvents();
        // Delete would remove a file only with the list focused; in the name field it would merely
        // edit text. The file is selected first, so the key has a target.
        list->setFocus();
        // A question the key would raise is answered, and counted against the dialog.
        QTimer::singleShot(50, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) {
                    ADD_FAILURE() << "the dialog asked: " << b->text().toStdString();
                    // Closes the question without agreeing to it, which also lets the blocked key
                    // press return.
                    b->reject();
                }
        });
        // A question raised by this key would hold the call until someone answered it, which is
        // why the timer above is started first.
        QTest::keyClick(list, Qt::Key_Delete);
        QCoreApplication::processEvents();
        // These are the object names Qt gives the dialog's own actions. One that is absent passes;
        // one that exists must be neither enabled nor visible.
        for (const char* nome : {"qt_delete_action", "qt_rename_action"})
            if (auto* a = d->findChild<QAction*>(QLatin1String(nome))) EXPECT_FALSE(a->isEnabled() || a->isVisible()) << nome;
        if (auto* a = d->findChild<QAction*>(QStringLiteral("qt_new_folder_action")))
            EXPECT_EQ(a->isEnabled(), GetParam().cartellaNuova);
        // Closes the dialog without a choice, so chooseFile returns nothing and the test goes on.
        d->reject();
    });
    FileDialogRequest r;
    r.kind = GetParam().kind;
    r.title = QStringLiteral("Apertura U3X");
    r.initDir = dir.path();
    r.filter = QStringLiteral("File U3X|*.u3x");
    EXPECT_FALSE(qt.chooseFile(r));
    EXPECT_TRUE(seen);
    // Looks at the disk itself, whatever the state of the dialog's actions.
    EXPECT_TRUE(QFile::exists(file));
}

INSTANTIATE_TEST_SUITE_P(Tipi, DialoghiFile,
                         ::testing::Values(DialogoFile{FileDialogRequest::Open, false},
                                           DialogoFile{FileDialogRequest::Save, true},
                                           DialogoFile{FileDialogRequest::Folder, true}));

TEST_F(CommonDialogs, ADialogWithoutAFolderStartsInTheDocumentsFolder) {
    QtDialogService qt;
    QString start;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<QFileDialog*>(w); f && f->isVisible()) {
                start = f->directory().absolutePath();
                f->reject();
            }
    });
    FileDialogRequest r;
    r.kind = FileDialogRequest::Save;
    // This folder does not exist, so the dialog must fall back to the documents folder instead of
    // opening there.
    r.initDir = QStringLiteral("/nessuna/cartella/così");
    r.fileName = QStringLiteral("stampa.pdf");
    EXPECT_FALSE(qt.chooseFile(r));
    // Both paths are made absolute, so that they are compared in the same form.
    EXPECT_EQ(start, QDir(documentsFolder()).absolutePath());
    // The printer's output file is also expected in the documents folder, although the dialog
    // above was cancelled.
    EXPECT_EQ(printer().outputFileName(), QDir(documentsFolder()).filePath(QStringLiteral("stampa.pdf")));
}

}  // namespace
