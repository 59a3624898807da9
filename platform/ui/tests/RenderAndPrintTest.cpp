// A sample window drawn to a PNG under the build folder, printing of text
// pages, and the document view.

#include "tests/support/UiTest.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace ui;

namespace {

// The pointers and control arrays are how the tests reach single controls once the constructor has
// built them. The constructor also leaves the grid's current cell, marks and colours in the state
// that the pixel checks read.
struct SampleWindow : Form {
    SSTab* SSTab1;
    ControlArray<TextBox> txt{QStringLiteral("txt")};
    ControlArray<Label> lbl{QStringLiteral("lbl")};
    ControlArray<OptionButton> Opt{QStringLiteral("Opt")};
    ComboBox* cmbStato;
    CheckBox* chk;
    FlexGrid* Grid;
    StatusBar* StatusBar1;

    SampleWindow() : Form(QStringLiteral("frm_11_ModuloS1")) {
        setCaption(QStringLiteral("(11) Modulo S1 - Pratica: RM-2024-000123"));
        Menu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("&Pratiche"));
        file->add(QStringLiteral("mnuEsci"), QStringLiteral("Esci"));
        addMenu(QStringLiteral("mnuValidazionePratica"), QStringLiteral("&Validazione Pratica"));
        auto* lay = new QVBoxLayout(body());
        SSTab1 = new SSTab(body(), 3);
        SSTab1->setName(QStringLiteral("SSTab1"));
        SSTab1->setTabCaption(0, QStringLiteral("Riq. 1 - Estremi"));
        SSTab1->setTabCaption(1, QStringLiteral("Riq. 2 - Sede"));
        SSTab1->setTabCaption(2, QStringLiteral("Riq. 5 - Soci"));
        // Tabs count from 0, so index 2 is the third tab, whose caption happens to say "Riq. 5".
        // The number in a caption plays no part in the indexing.
        SSTab1->setTabEnabled(2, false);
        lay->addWidget(SSTab1);

        QWidget* page = SSTab1->page(0);
        auto* pageLay = new QVBoxLayout(page);
        auto* fra = new Frame(page, QStringLiteral("Dati della società"));
        auto* grid = new QGridLayout(fra);
        const char* captions[] = {"Denominazione", "Codice fiscale", "Numero REA", "Stato"};
        // The loop stops one short of the four captions: rows 0 to 2 pair a label with a text box,
        // while row 3 is added further down with a combo box beside its label. The index i serves
        // as control array index, caption index and layout row at once.
        for (int i = 0; i < 3; ++i) {
            grid->addWidget(lbl.add(i, new Label(fra, QString::fromUtf8(captions[i]))), i, 0);
            grid->addWidget(txt.add(i, new TextBox(fra)), i, 1);
        }
        txt(0).setText(QStringLiteral("ALFA COSTRUZIONI S.R.L."));
        txt(1).setBackColor(vbYellow);
        txt(1).setToolTipText(QStringLiteral("Dato obbligatorio"));
        txt(2).setText(QStringLiteral("1234567"));
        txt(2).setLocked(true);
        txt(2).setBackColor(vbButtonFace);
        grid->addWidget(lbl.add(3, new Label(fra, QString::fromUtf8(captions[3]))), 3, 0);
        cmbStato = new ComboBox(fra, vbComboDropDownList);
        cmbStato->addItem(QStringLiteral("ITALIA [I]"));
        cmbStato->addItem(QStringLiteral("FRANCIA [F]"));
        cmbStato->setListIndex(0);
        grid->addWidget(cmbStato, 3, 1);
        pageLay->addWidget(fra);

        auto* fraSede = new Frame(page, QStringLiteral("Sede legale"));
        auto* sedeLay = new QHBoxLayout(fraSede);
        sedeLay->addWidget(Opt.add(0, new OptionButton(fraSede, QStringLiteral("Sì"))));
        sedeLay->addWidget(Opt.add(1, new OptionButton(fraSede, QStringLiteral("No"))));
        chk = new CheckBox(fraSede, QStringLiteral("Presso terzi"));
        chk->setValue(vbChecked);
        sedeLay->addWidget(chk);
        Opt(1).setValue(true);
        Opt(0).setBackColor(vbYellow);
        pageLay->addWidget(fraSede);

        Grid = new FlexGrid(page);
        Grid->setName(QStringLiteral("Grid"));
        // One row is kept for the headings, so the three items added below become rows 1, 2 and 3,
        // the numbers mark() is given.
        Grid->setRows(1);
        // The empty text before the first bar is column 0, which holds the row markers. The items
        // start with a tab for the same reason: "ROSSI" lands in column 1, not 0.
        Grid->setFormatString(QStringLiteral("|Cognome o denominazione   |Nome           |Codice fiscale      "));
        Grid->addItem(QStringLiteral("\tROSSI\tMARIO\tRSSMRA80A01H501U"));
        Grid->addItem(QStringLiteral("\tBIANCHI\tANNA\tBNCNNA75B41F205X"));
        Grid->addItem(QStringLiteral("\tVERDI\tLUCA\t"));
        Grid->setColWidth(0, 200);
        // What follows the semicolon are row headings: blank for row 0, then ">", "!" and "X" for
        // rows 1 to 3.
        Grid->setFormatString(QStringLiteral(";|>|!|X"));
        mark(1, vbRed);
        mark(2, vbYellow);
        mark(3, vbButtonFace);
        // mark(3, ...) was the last call to move the current row, so this loop greys row 3 and
        // nothing else. It starts at column 1 to leave the marker's own colour alone. Calling
        // mark() for another row in between would grey that row instead.
        for (int c = 1; c < Grid->cols(); ++c) {
            Grid->setCol(c);
            Grid->setCellForeColor(vbGrayText);
            Grid->setCellBackColor(rgb(238, 238, 238));
        }
        // The colouring above left the current cell on row 3. Row 1, the one with the red marker,
        // is made current again for the picture.
        Grid->setRow(1);
        Grid->setCol(1);
        Grid->setSelectionMode(flexSelectionByRow);
        // The stretch of 1 hands the grid the spare height of the page, so the two frames above
        // keep to their natural size.
        pageLay->addWidget(Grid, 1);

        auto* buttons = new QHBoxLayout;
        for (const char* c : {"&Applica", "A&nnulla", "&Chiudi"}) buttons->addWidget(new CommandButton(body(), QString::fromUtf8(c)));
        lay->addLayout(buttons);
        StatusBar1 = new StatusBar(this, 2);
        StatusBar1->setPanelText(1, QStringLiteral("Configurazione: base"));
        setStatusBar(StatusBar1);
    }

    // Cell colours apply to the current cell, so the grid is first moved to column 0 of the row.
    // The position is not put back: a caller that needs another current cell must set it
    // afterwards.
    void mark(int row, long color) {
        Grid->setRow(row);
        Grid->setCol(0);
        Grid->setCellBackColor(color);
    }
};

class SampleWindowRender : public uitest::UiTest {};

// The window is grabbed once, and the same image is both saved and sampled, so the PNG shows
// exactly what the pixel checks saw.
TEST_F(SampleWindowRender, DrawsTabsFramesGridAndMarksToAPng) {
    SampleWindow w;
    w.resize(900, 620);
    w.show();
    // Pending layout and paint events are handled before the grab; the widget positions used below
    // depend on the finished layout.
    QCoreApplication::processEvents();
    const QImage shot = w.grab().toImage();
    const QString path = QStringLiteral(UI_SAMPLE_PNG);
    ASSERT_TRUE(shot.save(path, "PNG")) << path.toStdString();
    ASSERT_TRUE(QFile::exists(path));
    // Points are given in a widget's own coordinates and mapped to the window's, because the image
    // covers the whole window. The widget must therefore be a descendant of w.
    auto colourAt = [&](QWidget* widget, QPoint inside) { return shot.pixelColor(widget->mapTo(&w, inside)); };
    // The point is 6 pixels in from the right edge at mid-height. This field has no text, so the
    // background is what gets read.
    EXPECT_EQ(colourAt(w.txt(1).editor(), QPoint(w.txt(1).editor()->width() - 6, w.txt(1).editor()->height() / 2)),
              QColor(255, 255, 0))
        << "the mandatory field is yellow";
    // Model row 2 is grid row 3, the greyed one: the model does not count the heading row. In the
    // same way, section 0 of the vertical header below is grid row 1.
    const QRect deleted = w.Grid->visualRect(w.Grid->model()->index(2, 1));
    EXPECT_EQ(colourAt(w.Grid->viewport(), deleted.topLeft() + QPoint(deleted.width() - 3, 3)), QColor(238, 238, 238))
        << "a deleted row is light grey";
    QHeaderView* markers = w.Grid->verticalHeader();
    EXPECT_TRUE(markers->isVisible());
    EXPECT_EQ(markers->width(), pixels(200));
    // This is the vertical middle of the first data row, in the coordinates of the header's
    // viewport.
    const int redRow = markers->sectionViewportPosition(0) + markers->sectionSize(0) / 2;
    const QColor red = colourAt(markers->viewport(), QPoint(markers->width() / 2, redRow));
    // Bounds are used rather than pure red (255, 0, 0), since the middle of the marker is also
    // where its ">" may be drawn.
    EXPECT_GT(red.red(), 150);
    EXPECT_LT(red.green(), 120) << "the current row's marker is red";
}

// A scroll bar as a desktop draws it: the thumb, where the content stands,
// darker than the rest of the track (with content at the top, the thumb is
// at the top and moves down as it scrolls).
TEST_F(SampleWindowRender, AScrollBarsThumbIsDarkerThanItsTrackWhereTheContentStands) {
    Form w(QStringLiteral("frmScorre"));
    auto* area = new QScrollArea(w.body());
    (new QVBoxLayout(w.body()))->addWidget(area);
    // No parent is needed here, because setWidget() below makes the scroll area the owner.
    auto* alto = new QWidget;
    alto->setMinimumSize(100, 1200);
    area->setWidget(alto);
    w.resize(300, 300);
    uitest::showActive(&w);
    QScrollBar* barra = area->verticalScrollBar();
    // Content 1200 high in a window of 300 has to scroll. Without a range there would be no thumb
    // to compare with the track.
    ASSERT_GT(barra->maximum(), 0);
    // Gives the grey level, lower being darker, at a fraction of the track. A square as high as
    // the bar is wide is skipped at each end, where arrow buttons may sit. With a bar 16 wide and
    // 280 high the track is 248, so 0.05 reads y = 16 + 12 = 28 and 0.9 reads y = 239. Each call
    // grabs the bar anew, so it sees the value set just before.
    auto luce = [barra](double dove) {
        const QImage im = barra->grab().toImage();
        const int y = barra->width() + static_cast<int>(dove * (barra->height() - 2 * barra->width()));
        return qGray(im.pixel(barra->width() / 2, y));
    };
    EXPECT_LT(luce(0.05), luce(0.9)) << "content at the top: the thumb at the top";
    barra->setValue(barra->maximum());
    EXPECT_LT(luce(0.95), luce(0.1)) << "content at the bottom: the thumb at the bottom";
}

class Printing : public uitest::UiTest {
protected:
    // The printer is reached through a shared accessor, so the file name is cleared here for the
    // tests that follow. This also runs when a failed ASSERT has cut a test short.
    void TearDown() override {
        printer().setOutputFileName(QString());
        UiTest::TearDown();
    }
    // Counts the page dictionaries in the raw bytes of the PDF, which works while they are written
    // uncompressed. The [^s] leaves out the "/Type /Pages" tree node. Latin-1 turns each byte into
    // one character, so binary streams cannot upset the reading. A file that cannot be opened
    // gives -1, distinct from a PDF with no pages.
    static int pages(const QString& pdf) {
        QFile f(pdf);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QString text = QString::fromLatin1(f.readAll());
        return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    }
};

TEST_F(Printing, TextPagesGoToThePdfWhenNoPrinterIsChosen) {
    const QString pdf = QDir(QStringLiteral(UI_TEST_OUTPUT)).filePath(QStringLiteral("distinta.pdf"));
    QFile::remove(pdf);
    printer().setOutputFileName(pdf);
    EXPECT_EQ(printer().outputFileName().toStdString(), pdf.toStdString());
    const QStringList lines = {QStringLiteral("DISTINTA ZELVO"), QStringLiteral("Pratica RM-2024-000123"),
                               QStringLiteral("\f"), QStringLiteral("Pagina due")};
    for (const QString& line : lines) {
        // The form feed entry is a marker in the list and is never printed: it becomes newPage(),
        // which makes "Pagina due" the text of page 2.
        if (line == QLatin1String("\f")) {
            printer().newPage();
            continue;
        }
        printer().setFontName(QStringLiteral("Courier New"));
        printer().setFontSize(8);
        printer().print(line);
    }
    // The job is open from the first print() and stays so until endDoc(), which also completes the
    // file that pages() reads.
    EXPECT_TRUE(printer().printing());
    EXPECT_EQ(printer().page(), 2);
    printer().endDoc();
    EXPECT_FALSE(printer().printing());
    EXPECT_EQ(pages(pdf), 2);
    EXPECT_EQ(printer().lastFile().toStdString(), pdf.toStdString()) << "the caller can show the file";
}

TEST_F(Printing, ALongTextBreaksIntoPagesByItself) {
    const QString pdf = QDir(QStringLiteral(UI_TEST_OUTPUT)).filePath(QStringLiteral("lunga.pdf"));
    QFile::remove(pdf);
    printer().setOutputFileName(pdf);
    printer().setFontSize(10);
    // At 10 points, 200 lines need at least 2000 points of height, over twice the 842 of an A4
    // sheet. Nothing here calls newPage(), so the breaks come from print() itself.
    for (int i = 0; i < 200; ++i) printer().print(QStringLiteral("riga %1").arg(i));
    EXPECT_GT(printer().page(), 1);
    printer().endDoc();
    EXPECT_GT(pages(pdf), 1);
}

TEST_F(Printing, WithTheOutputFileClearedPagesGoToThePrinterOrTheDefaultFile) {
    // A first job goes to a named file, so that clearing the name afterwards has a setting to
    // undo.
    printer().setOutputFileName(QDir(QStringLiteral(UI_TEST_OUTPUT)).filePath(QStringLiteral("prima.pdf")));
    printer().print(QStringLiteral("prima"));
    printer().endDoc();
    printer().setOutputFileName(QString());
    // The outcome depends on the machine. With a default printer only the device's format is
    // checked, and the test returns before any paper is used; without one, the rest follows the
    // default file.
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        EXPECT_EQ(printer().device().outputFormat(), QPrinter::NativeFormat);
        return;
    }
    const QString pdf = printer().outputFileName();
    EXPECT_EQ(printer().device().outputFileName().toStdString(), pdf.toStdString());
    // Removed first, so that finding the file later proves this job wrote it.
    QFile::remove(pdf);
    printer().print(QStringLiteral("seconda"));
    printer().endDoc();
    EXPECT_TRUE(QFile::exists(pdf)) << "no printer: the default file, not error 482";
    QFile::remove(pdf);
}

class Documents : public uitest::UiTest {};

TEST_F(Documents, NavigateShowsThePageAndPrintsAfterTheDialog) {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("GuidaC.htm"));
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><h1>Guida alla compilazione</h1><a name=\"RIQ5\"></a><p>Riquadro 5</p></body></html>");
    // Closing flushes the text to disk before the view opens the file by its path.
    f.close();
    WebBrowser web;
    QStringList completed;
    web.onDocumentComplete = [&](const QString& a) { completed << a; };
    web.navigate(page + QStringLiteral("#RIQ5"));
    EXPECT_TRUE(web.toPlainText().contains(QStringLiteral("Riquadro 5")));
    EXPECT_EQ(web.source().fragment().toStdString(), "RIQ5");
    // A missing file shows a message page and still reports completion, which is why two
    // completions are expected after one good and one failed load.
    web.navigate(dir.filePath(QStringLiteral("manca.htm")));
    EXPECT_TRUE(web.toPlainText().contains(QStringLiteral("Impossibile visualizzare")));
    EXPECT_EQ(completed.size(), 2);
    // The same page again is read again from its file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<html><body><h1>Guida alla compilazione</h1><a name=\"RIQ5\"></a><p>Riquadro 5, nuova edizione</p></body></html>");
    f.close();
    web.navigate(page + QStringLiteral("#RIQ5"));
    EXPECT_TRUE(web.toPlainText().contains(QStringLiteral("nuova edizione")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<html><body><a name=\"RIQ5\"></a><p>terza edizione</p></body></html>");
    f.close();
    // This address is identical to the one just shown, fragment included, so the new text appears
    // only if the view reads the file again instead of merely scrolling to the anchor.
    web.navigate(page + QStringLiteral("#RIQ5"));
    EXPECT_TRUE(web.toPlainText().contains(QStringLiteral("terza edizione")));
    EXPECT_EQ(web.source().fragment().toStdString(), "RIQ5");
    // Two loads earlier and two rereads make four: repeating an address also reports completion.
    EXPECT_EQ(completed.size(), 4);
    EXPECT_TRUE(web.canPrint());
    const QString pdf = QDir(QStringLiteral(UI_TEST_OUTPUT)).filePath(QStringLiteral("guida.pdf"));
    printer().setOutputFileName(pdf);
    // The reply is set before the call that opens the dialog. A refusal makes print() return
    // false, an acceptance lets it print.
    dialogs->answerPrinter(false);
    EXPECT_FALSE(web.print(true));
    dialogs->answerPrinter(true);
    // Deleted between the two attempts, so the file checked below can only come from the accepted
    // one.
    QFile::remove(pdf);
    EXPECT_TRUE(web.print(true));
    EXPECT_TRUE(QFile::exists(pdf));
    // This fixture has no TearDown of its own to clear the file name.
    printer().setOutputFileName(QString());
}

}  // namespace
