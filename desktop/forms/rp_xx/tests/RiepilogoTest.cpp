// The summary window driven as a user would: opening by state and signature
// mode, attaching, coding, saving, removing and undoing documents, the
// balance sheet with its accounts rows and their page ranges, the codes and
// the file-name rules, and closing.

#include "desktop/forms/rp_xx/RiepilogoComune.h"
#include "desktop/framework/MessaggiTrattenuti.h"
#include "desktop/forms/rp_xx/frm_50_ModuloXX.h"
#include "desktop/forms/rp_xx/frm_60_Riepilogo.h"
#include "desktop/forms/rp_xx/frm_61_AggRiepilogo.h"
#include "desktop/forms/rp_xx/tests/BaseRiepilogo.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "platform/vb/Funzioni.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScrollBar>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// A fragment of the message is enough for the answer queue, as the shorter texts queued further
// down for the same questions show. The accented letter is why it goes through QString::fromUtf8
// where it is used.
const char* const kMancaFirma = "mancano indicazioni circa la modalità di presentazione";

// The fixture starts with summary 5 already holding two rows, 1 (U3T) and 2 (DIS), so the first
// document a test adds normally becomes IDInterno 3 and list row 3. The window is not opened in
// set-up, which lets a test insert rows, change the filing or queue answers before the form loads.
class Riepilogo : public provarp::BaseRiepilogo {
protected:
    // The window goes first, while the database and the services it was opened on still exist. The
    // clock is put back here rather than in the date test, so a failed assertion there cannot
    // leave a fixed date for the tests that follow.
    void TearDown() override {
        w.reset();
        vb::setClock(nullptr);
        BaseRiepilogo::TearDown();
    }
    // The form reads its rows and its signature mode while opening, so whatever a test seeds must
    // be in place before this call; rows written later need CaricaGriglia. A refused opening still
    // returns the form, with loaded() false, and the reference is good until w is reset.
    frm_60_Riepilogo& apri() {
        w = std::make_unique<frm_60_Riepilogo>();
        w->OpenForm();
        return *w;
    }
    // A click on a row of the list, as the user selects it.
    void clicca(int riga) {
        // riga counts the header, as textMatrix does, while the view's model leaves the fixed rows
        // out: with one fixed row, list row 3 is model row 2. Column 2 is clicked because it holds
        // the file name and has a width; column 1 is hidden with width 0 and offers no rectangle
        // to hit.
        ui::FlexGrid& g = w->Grd(0);
        // The fixed row and column are the view's headers.
        const QRect cella = g.visualRect(g.model()->index(riga - g.fixedRows(), 2 - g.fixedCols()));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, cella.center());
        // A row that did not take the click stops the helper here. ASSERT leaves only this
        // function, so the calling test goes on and may report further failures that follow from
        // this one.
        ASSERT_EQ(g.row(), riga);
    }
    // "A&ggiungi", then "S&foglia" choosing a file made on drive C.
    void nuovoDocumento(const QString& file) {
        // The order is that of the user: Cmd(2) adds the row and opens the detail, and Cmd(0) then
        // asks for the file. The file's name is queued before that second click because the dialog
        // is answered inside it.
        w->Cmd(2).setValue(true);
        fileAllegato(file);
        dialogs->answerFile(disco.filePath(file));
        w->Cmd(0).setValue(true);
    }
    void compila(const QString& codice, const QString& prima, const QString& ultima, const QString& data) {
        // The code must be set before the date and before any deed, because a change of code
        // rewrites both: outside a financial statements filing it empties them. A date typed first
        // would be gone by the time of the save.
        w->txtCodDocumento->setText(codice);
        w->txt(6).setText(prima);
        w->txt(7).setText(ultima);
        w->Dtp(0).setText(data);
    }
    // A null column reads as empty text, which is how the tests check that a page, a file name or
    // a deed has not been filled in.
    QString testo(const QString& sql) { return valore(sql).toText(); }
    // Reads one column of one row straight from the table, so a test sees what was stored and not
    // what the form shows. Values come back as display text: dates as 31/12/2023, flags as Vero or
    // Falso. The summary is number 5 unless another is given.
    QString campo(long idInterno, const char* colonna, long modulo = 5) {
        return testo(QStringLiteral("SELECT ") + QLatin1String(colonna) + QStringLiteral(" FROM MODULO_RP WHERE IDMODULO_RP = ") +
                     QString::number(modulo) + QStringLiteral(" AND IDInterno = ") + QString::number(idInterno));
    }
    // The page dialog answered with the two pages and its "&Ok".
    void pagine(const QString& finePC, const QString& inizioNI) {
        // This must be called before the save that opens the dialog, which blocks until it is
        // closed. The two texts are captured by value because the lambda runs after this function
        // has returned. The indexes run against the order of the arguments: txt(1) is the
        // statement's last page, txt(0) the notes' first page.
        dialogs->driveModal(QStringLiteral("frm_61_AggRiepilogo"), [finePC, inizioNI](ui::Form& f) {
            auto& d = dynamic_cast<frm_61_AggRiepilogo&>(f);
            d.txt(1).setText(finePC);
            d.txt(0).setText(inizioNI);
            d.cmd->setValue(true);
        });
    }
    // A balance sheet of the summary on "C:\BILANCIO.PDF" with its two accounts rows.
    void bilancioConParti() {
        // Seeds rows 3 to 6: the balance sheet on pages 1-20, its statement on 1-12, its notes on
        // 12-20 and an unrelated deed. The three related rows share one file name, and page 12
        // belongs to both parts, which is allowed. The apostrophe in the name, doubled inside the
        // SQL text, also tries out queries that search by file name.
        esegui(QStringLiteral(
            "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, paginaIniziale, "
            "paginaFinale, dataDocumento, flagProspetto) VALUES (5, 3, 'B00', 'BILANCIO D''ESERCIZIO', 'C:\\L''IMPRESA.PDF', "
            "1, 20, '2023-12-31', NULL)"));
        esegui(QStringLiteral(
            "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, paginaIniziale, "
            "paginaFinale, dataDocumento, flagProspetto) VALUES (5, 4, 'PC', 'PROSPETTO CONTABILE', 'C:\\L''IMPRESA.PDF', 1, "
            "12, '2023-12-31', 'P')"));
        esegui(QStringLiteral(
            "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, paginaIniziale, "
            "paginaFinale, dataDocumento, flagProspetto) VALUES (5, 5, 'NI', 'NOTA INTEGRATIVA', 'C:\\L''IMPRESA.PDF', 12, "
            "20, '2023-12-31', 'P')"));
        // A control row on another file: changes to the balance sheet, its file or its deed must
        // leave it as it is.
        esegui(QStringLiteral(
            "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, paginaIniziale, "
            "paginaFinale, dataDocumento) VALUES (5, 6, 'A01', 'ATTO COSTITUTIVO', 'C:\\ATTO.PDF', 1, 4, '2023-12-31')"));
    }
    // Owns the window under test and is null until apri() is called. Destroying it ends the
    // validity of the references a test took from it.
    std::unique_ptr<frm_60_Riepilogo> w;
};

// ---- Opening ----------------------------------------------------------------

TEST_F(Riepilogo, OpeningListsTheRowsAndLeavesTheDetailEmpty) {
    frm_60_Riepilogo& f = apri();
    ui::FlexGrid& g = f.Grd(0);
    EXPECT_EQ(f.caption().toStdString(), "(60) Riepilogo - Pratica: PROVA001");
    // The header counts as a row, so two documents give 3.
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.textMatrix(1, 3).toStdString(), "U3T");
    EXPECT_EQ(g.textMatrix(2, 2).toStdString(), "PROVA001.PDF");
    EXPECT_EQ(g.textMatrix(2, 9).toStdString(), "03/06/2024");
    EXPECT_EQ(g.textMatrix(0, 3).toStdString(), "Tipo");
    EXPECT_EQ(g.textMatrix(0, 12).toStdString(), "da firmare");
    // Columns 1 and 11 keep data the user does not see; column 1 carries the row's IDInterno,
    // which the deletion test reads from it.
    EXPECT_EQ(g.colWidth(1), 0);
    EXPECT_EQ(g.colWidth(11), 0);
    EXPECT_GT(g.colWidth(12), 0) << "the signature column in signature mode";
    EXPECT_EQ(g.colWidth(2), 2000);
    EXPECT_EQ(g.textMatrix(2, 12).toStdString(), "SI") << "the cover sheet is to be signed";
    // The colour is read from the current cell, so row and column are both moved to the signature
    // cell first.
    g.setRow(2);
    g.setCol(12);
    EXPECT_EQ(g.cellForeColor(), 255);
    EXPECT_EQ(g.textMatrix(1, 12).toStdString(), "NO");
    // Opening is not a pure read: in signature mode it stores the flag in the table, so a test
    // that compares flags has to take its starting values before apri().
    EXPECT_EQ(campo(2, "firmaDigitale"), QStringLiteral("Vero")) << "loading flags the cover sheet";

    EXPECT_TRUE(f.chk->visible());
    EXPECT_FALSE(f.Fra->enabled());
    EXPECT_FALSE(f.txt(0).enabled());
    EXPECT_FALSE(f.CmdSalva->enabled());
    EXPECT_TRUE(f.Cmd(2).enabled());
    EXPECT_EQ(f.txt(0).text(), QString()) << "no row is shown";
    EXPECT_EQ(f.modoModifica, 0);
    EXPECT_EQ(f.FileHelp().toStdString(), "MODULO-RP.htm");
    EXPECT_TRUE(principale->control(QStringLiteral("mnuValidazioneContestuale"), -1)->visible());
    EXPECT_FALSE(principale->control(QStringLiteral("mnuColonne"), -1)->visible());
    // The index is checked with ASSERT because a negative one, cast to size_t, would become a huge
    // subscript in the next line.
    ASSERT_GE(f.indiceRiquadroDocumenti, 0);
    EXPECT_TRUE(riquadriModulo()[static_cast<size_t>(f.indiceRiquadroDocumenti)].datiGriglia);
}

// One pair of answers about signing, with the expected outcome. The answers are variants because
// an answer that was never given differs from False: False with False is refused, while False with
// an empty second answer opens without signature mode.
struct ModoFirma {
    const char* nome;
    vb::Variant si, no;
    bool rifiutata;
    bool firma;
};
// GoogleTest finds this by argument-dependent lookup when it reports a parameter. Without it a
// struct that has no stream operator is printed as raw bytes.
void PrintTo(const ModoFirma& m, std::ostream* os) { *os << m.nome; }

class AperturaPerFirma : public Riepilogo, public ::testing::WithParamInterface<ModoFirma> {};

TEST_P(AperturaPerFirma, OpensOrIsRefused) {
    const ModoFirma& m = GetParam();
    firmaPratica(m.si, m.no);
    // Row 3 names a signed file but starts with its flag at False, so a value of Vero after
    // opening can only come from the form's own loading.
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile, paginaIniziale, "
                          "paginaFinale, dataDocumento, firmaDigitale) VALUES (5, 3, 'A01', 'C:\\ATTO.PDF.P7M', 1, 2, "
                          "'2024-01-10', False)"));
    // The box appears during the opening itself, so its answer is queued before apri().
    if (m.rifiutata) boxes->answer(ui::vbOK, QString::fromUtf8(kMancaFirma));
    frm_60_Riepilogo& f = apri();
    EXPECT_EQ(f.loaded(), !m.rifiutata) << "a refused opening closes at the first activation";
    EXPECT_EQ(f.firmaDigitalePratica, m.firma);
    if (m.rifiutata) {
        // Exactly one box, the refusal; nothing past this point applies to a window that has
        // closed, hence the return.
        ASSERT_EQ(boxes->shown().size(), 1);
        EXPECT_EQ(boxes->shown().at(0).request.buttons, ui::vbCritical);
        return;
    }
    EXPECT_TRUE(boxes->shown().isEmpty());
    EXPECT_EQ(f.chk->visible(), m.firma);
    EXPECT_EQ(f.Grd(0).colWidth(12) > 0, m.firma);
    EXPECT_EQ(campo(3, "firmaDigitale"), m.firma ? QStringLiteral("Vero") : QStringLiteral("Falso"))
        << "only signature mode flags the signed files";
    if (m.firma) {
        // Flag and column say different things: the stored flag is Vero for this row, while the
        // column tells whether a signature is still to be put, and a P7M file already has one.
        EXPECT_EQ(f.Grd(0).textMatrix(3, 12).toStdString(), "NO") << "a signed file is not to be signed";
    }
}

// The four cases cover the ways the two answers combine here: True/False opens with signature,
// False/True and False/empty open without, False/False is refused. The lambda turns the name into
// the test's suffix, which GoogleTest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Modi, AperturaPerFirma,
    ::testing::Values(ModoFirma{"ConFirma", vb::Variant(true), vb::Variant(false), false, true},
                      ModoFirma{"SenzaFirma", vb::Variant(false), vb::Variant(true), false, false},
                      ModoFirma{"NessunaScelta", vb::Variant(false), vb::Variant(false), true, false},
                      ModoFirma{"SenzaIndicazioneNo", vb::Variant(false), vb::Variant(), false, false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Riepilogo, AFilingThatMayNotChangeIsOnlyReadAndKeepsItsFlags) {
    // Set before the opening, which is when the form shows its notice, hides the editing buttons
    // and skips writing the flags.
    globali().praticaNonModificabile = true;
    // Together with the cover sheet in row 2 this gives two rows that an ordinary opening in
    // signature mode would flag, so both staying at Falso shows that the write was skipped.
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile, paginaIniziale, "
                          "paginaFinale, dataDocumento, firmaDigitale) VALUES (5, 3, 'A01', 'C:\\ATTO.PDF.P7M', 1, 2, "
                          "'2024-01-10', False)"));
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!\rEventuali modifiche nel modulo saranno ignorate."));
    frm_60_Riepilogo& f = apri();
    EXPECT_EQ(campo(2, "firmaDigitale"), QStringLiteral("Falso")) << "nothing is written for a filing that may not change";
    EXPECT_EQ(campo(3, "firmaDigitale"), QStringLiteral("Falso"));
    for (ui::CommandButton* b : {&f.Cmd(1), &f.Cmd(2), f.CmdSalva, f.cmdAnnulla}) EXPECT_FALSE(b->visible());
    EXPECT_FALSE(principale->control(QStringLiteral("mnuValidazionePratica"), -1)->visible());

    clicca(3);
    EXPECT_TRUE(f.Fra->enabled()) << "a row can still be looked at";
    EXPECT_EQ(f.txt(0).text(), disco.filePath(QStringLiteral("ATTO.PDF.P7M")));
    // The detail is really changed before closing, since an untouched one would raise no question
    // anyway. No answer is queued for the question about pending changes.
    f.Dtp(0).setText(QStringLiteral("11/01/2024"));
    f.cmdChiudi_Click();
    EXPECT_FALSE(f.loaded()) << "no question for a filing that may not change";
    // The documents panel is still marked as examined after the window closes, although the filing
    // itself may not change.
    EXPECT_EQ(valore(QStringLiteral("SELECT Count(*) FROM RIQUADRI_X_MODULO WHERE IDModulo = 5 AND CodiceModulo = 'O' AND "
                                    "Esaminato = True"))
                  .toLong(),
              1);
}

// ---- A document from start to end -------------------------------------------------

TEST_F(Riepilogo, ADocumentIsAttachedCodedSavedAndRemoved) {
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("atto costitutivo.pdf"));
    // The mode tells the save what it is dealing with: 0 when no row is being handled, 1 for a row
    // just added, 2 for an existing row picked from the list.
    EXPECT_EQ(f.modoModifica, 1);
    // Adding writes a row with just its keys at once, before a document is chosen. A null
    // tipoDocumento is what tells this placeholder from a real document, and giving up the edit
    // has to delete it again.
    EXPECT_EQ(conta(QStringLiteral("IDMODULO_RP = 5 AND IDInterno = 3 AND tipoDocumento IS NULL")), 1)
        << "the new row's placeholder";
    EXPECT_FALSE(f.Grd(0).enabled());
    EXPECT_FALSE(f.Cmd(2).enabled());
    EXPECT_EQ(f.txt(0).text(), disco.filePath(QStringLiteral("atto costitutivo.pdf"))) << "this machine's path";
    // Typed through the keyboard rather than set, so the conversion to capitals and the lookup
    // after the last character both run as they do for the user.
    uitest::type(f.txtCodDocumento->editor(), QStringLiteral("a01"));
    EXPECT_EQ(f.txtCodDocumento->text().toStdString(), "A01");
    EXPECT_EQ(f.txt(2).text().toStdString(), "ATTO COSTITUTIVO");
    EXPECT_FALSE(f.txt(2).enabled()) << "a listed document keeps its description";
    f.txtCodAtto->setText(QStringLiteral("A01"));
    EXPECT_EQ(f.txt(4).text().toStdString(), "COSTITUZIONE DI SOCIETA'");
    f.txt(6).setText(QStringLiteral("1"));
    f.txt(7).setText(QStringLiteral("12"));
    f.Dtp(0).setText(QStringLiteral("15052024"));
    // Separators are added when the box loses focus, so the eight digits 15052024 stay as typed
    // until this call.
    f.Dtp(0).onLostFocus();
    EXPECT_EQ(f.Dtp(0).text().toStdString(), "15/05/2024");
    EXPECT_TRUE(f.CmdSalva->enabled());

    f.CmdSalva->setValue(true);
    // The row stores a drive C path in capitals, while the box showed the path as it is on this
    // machine. The two forms have to be kept apart when rows are compared by file name.
    EXPECT_EQ(campo(3, "nomeFile").toStdString(), "C:\\ATTO COSTITUTIVO.PDF");
    EXPECT_EQ(campo(3, "tipoDocumento").toStdString(), "A01");
    EXPECT_EQ(campo(3, "descrizioneDocumento").toStdString(), "ATTO COSTITUTIVO");
    EXPECT_EQ(campo(3, "codiceAtto").toStdString(), "A01");
    EXPECT_EQ(campo(3, "paginaFinale").toStdString(), "12");
    EXPECT_EQ(campo(3, "dataDocumento").toStdString(), "15/05/2024");
    EXPECT_EQ(f.Grd(0).rows(), 4);
    EXPECT_FALSE(f.CmdSalva->enabled());
    EXPECT_FALSE(f.Fra->enabled());
    EXPECT_TRUE(f.Grd(0).enabled());
    EXPECT_EQ(f.txt(0).text(), QString()) << "the detail is emptied";

    clicca(3);
    // Row 3 now exists as a document, so the same detail opens in mode 2 and deletion is offered.
    EXPECT_EQ(f.modoModifica, 2);
    EXPECT_EQ(f.txtCodDocumento->text().toStdString(), "A01");
    EXPECT_TRUE(f.Cmd(1).enabled());
    boxes->answer(ui::vbYes, QStringLiteral("Attenzione stai per eliminare il riferimento ad un documento allegato"));
    f.Cmd(1).setValue(true);
    // The two rows of the fixture remain, and the list goes back from 4 to 3 lines with its
    // header.
    EXPECT_EQ(conta(QStringLiteral("IDMODULO_RP = 5")), 2);
    EXPECT_EQ(f.Grd(0).rows(), 3);
    EXPECT_TRUE(QFile::exists(disco.filePath(QStringLiteral("atto costitutivo.pdf")))) << "the user's file stays";
}

// The free description that a code proposes ("ALTRO DOCUMENTO" for 99,
// "ALTRI ATTI" for A99) is selected when the user tabs into it from the
// code, so what is typed replaces it.
TEST_F(Riepilogo, TypingOverAProposedDescriptionReplacesIt) {
    frm_60_Riepilogo& f = apri();
    // Keyboard focus moves only in a shown, active window, and this test depends on where Tab
    // leads.
    uitest::showActive(&f);
    nuovoDocumento(QStringLiteral("verbale.pdf"));
    // Presses Tab until the wanted box has the focus, at most four times, so a broken tab order
    // gives false instead of an endless loop. Events are processed after every key to let the
    // focus handlers run, among them the one that selects the proposed text.
    auto tabFinoA = [](ui::TextBox& meta) {
        for (int i = 0; i < 4 && QApplication::focusWidget() != meta.editor(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        return QApplication::focusWidget() == meta.editor();
    };
    uitest::focus(f.txtCodDocumento->editor());
    uitest::type(f.txtCodDocumento->editor(), QStringLiteral("99"));
    ASSERT_EQ(f.txt(2).text(), QStringLiteral("ALTRO DOCUMENTO"));
    ASSERT_TRUE(tabFinoA(f.txt(2))) << "Tab reaches the description";
    uitest::type(f.txt(2).editor(), QStringLiteral("VERBALE"));
    // The exact text matters: if the proposal were not selected, the typed word would be added to
    // ALTRO DOCUMENTO instead of replacing it.
    EXPECT_EQ(f.txt(2).text().toStdString(), "VERBALE");

    uitest::focus(f.txtCodAtto->editor());
    uitest::type(f.txtCodAtto->editor(), QStringLiteral("A99"));
    ASSERT_EQ(f.txt(4).text(), QStringLiteral("ALTRI ATTI"));
    ASSERT_TRUE(tabFinoA(f.txt(4)));
    uitest::type(f.txt(4).editor(), QStringLiteral("PATTI"));
    EXPECT_EQ(f.txt(4).text().toStdString(), "PATTI");
    // A description the user typed stays where the cursor puts it.
    uitest::focus(f.txtCodDocumento->editor());
    ASSERT_TRUE(tabFinoA(f.txt(2)));
    uitest::type(f.txt(2).editor(), QStringLiteral(" 2"));
    // Tested with contains because the cursor's place decides whether the addition lands before,
    // inside or after the word; what counts is that VERBALE was not selected and overwritten.
    EXPECT_TRUE(f.txt(2).text().contains(QStringLiteral("VERBALE"))) << f.txt(2).text().toStdString();
}

// Every path, name and description shows whole (no "…"); the list scrolls
// sideways to its last column; the whole path is in the detail.
TEST_F(Riepilogo, TheListShowsItsTextsWholeAndScrollsSideways) {
    frm_60_Riepilogo& f = apri();
    // The name has 71 characters, 50 plus 21. That is long enough to widen the column well past
    // its starting width and still under the limit of 80 that the name check applies.
    const QString nome = QString(50, QLatin1Char('a')) + QStringLiteral(" atto costitutivo.pdf");
    nuovoDocumento(nome);
    compila(QStringLiteral("A01"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("15/05/2024"));
    f.CmdSalva->setValue(true);
    ui::FlexGrid& g = f.Grd(0);
    ASSERT_EQ(g.rows(), 4);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.textElideMode(), Qt::ElideNone);
    // Positions and widths are asked of the view, whose columns leave out the fixed ones, while
    // textMatrix and colWidth count them; hence the subtraction here and in the loop.
    EXPECT_EQ(g.columnViewportPosition(2 - g.fixedCols()), 0) << "the file column from its start, not scrolled sideways";
    const QFontMetrics misura(g.font());
    int ultima = -1;
    for (int c = g.fixedCols(); c < g.cols(); ++c) {
        // Hidden columns have width 0 and would fail the comparison below. Skipping them also
        // leaves ultima at the last column the user can see.
        if (g.colWidth(c) == 0) continue;
        ultima = c - g.fixedCols();
        // Row 0 is included, so the headings must fit as well as the data.
        for (int r = 0; r < g.rows(); ++r)
            EXPECT_GE(g.columnWidth(ultima), misura.horizontalAdvance(g.textMatrix(r, c)))
                << "column " << c << ": " << g.textMatrix(r, c).toStdString();
    }
    ASSERT_GE(ultima, 0);
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    // The right edge of the last visible column must fall inside the viewport once the bar is at
    // its end; otherwise part of it could not be reached by scrolling.
    EXPECT_LE(g.columnViewportPosition(ultima) + g.columnWidth(ultima), g.viewport()->width()) << "\"da firmare\" reached";
    clicca(3);
    // Either case is accepted: the point is that the whole long name reaches the detail.
    EXPECT_TRUE(f.txt(0).text().endsWith(nome.toUpper()) || f.txt(0).text().endsWith(nome)) << f.txt(0).text().toStdString();
}

TEST_F(Riepilogo, ANewRowOnASignedFileIsSavedAsSigned) {
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("procura.pdf.tsd"));
    compila(QStringLiteral("C07"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("10/01/2024"));
    // The box is left unticked on purpose: the Vero read from the table after the save is set by
    // the form and not by the user.
    EXPECT_EQ(f.chk->value(), ui::vbUnchecked);
    f.CmdSalva_Click();
    EXPECT_EQ(campo(3, "firmaDigitale"), QStringLiteral("Vero"));
    EXPECT_EQ(f.Grd(0).textMatrix(3, 12).toStdString(), "SI") << "a time stamp is not taken as signed here";
}

TEST_F(Riepilogo, AnnullaGivesUpANewRowAndRestoresAnEditedOne) {
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("atto.pdf"));
    f.txtCodDocumento->setText(QStringLiteral("A02"));
    f.cmdAnnulla->setValue(true);
    // Giving up a new row deletes its placeholder, so number 3 is free again and the insert
    // further down can use it.
    EXPECT_EQ(conta(QStringLiteral("IDMODULO_RP = 5")), 2) << "the placeholder is gone";
    EXPECT_EQ(f.Grd(0).rows(), 3);
    EXPECT_TRUE(f.Grd(0).enabled());
    EXPECT_FALSE(f.Fra->enabled());
    EXPECT_FALSE(f.datiModificati);

    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, "
                          "paginaIniziale, paginaFinale, dataDocumento) VALUES (5, 3, 'A01', 'ATTO COSTITUTIVO', "
                          "'C:\\ATTO.PDF', 1, 4, '2024-01-10')"));
    // The row was inserted behind the window's back, so the list must be read again before it can
    // be clicked.
    f.CaricaGriglia();
    clicca(3);
    f.txt(7).setText(QStringLiteral("9"));
    // The list is locked from the first change until the edit is saved or given up, which keeps a
    // click on another row from replacing unsaved values.
    EXPECT_FALSE(f.Grd(0).enabled()) << "an edit holds the list";
    f.cmdAnnulla->setValue(true);
    // The box goes back to the stored 4, and the table never received the 9.
    EXPECT_EQ(f.txt(7).text().toStdString(), "4");
    EXPECT_EQ(campo(3, "paginaFinale").toStdString(), "4");
    EXPECT_TRUE(f.Grd(0).enabled());
}

TEST_F(Riepilogo, ApplicaChecksTheFieldsAndThePages) {
    frm_60_Riepilogo& f = apri();
    f.Cmd(2).setValue(true);
    f.CmdSalva_Click();
    // The row has been added but nothing has been entered, so the save returns without a message
    // and without completing the placeholder.
    EXPECT_TRUE(boxes->shown().isEmpty()) << "an empty detail does nothing";

    f.txtCodDocumento->setText(QStringLiteral("A01"));
    f.txt(6).setText(QStringLiteral("1"));
    f.Dtp(0).setText(QStringLiteral("10/01/2024"));
    // Code, first page and date are filled in, so the list names the two fields that are left, one
    // per line. The edit stays open after this message.
    boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:\rNome file Allegato\rPagina Finale"));
    f.CmdSalva_Click();
    EXPECT_EQ(f.modoModifica, 1) << "the detail stays as typed";
    EXPECT_EQ(f.txt(6).text().toStdString(), "1");

    fileAllegato(QStringLiteral("atto.pdf"));
    dialogs->answerFile(disco.filePath(QStringLiteral("atto.pdf")));
    f.Cmd(0).setValue(true);
    // A zero counts as filled in, so it passes the check for missing fields and is stopped by the
    // page rule that comes after it.
    f.txt(6).setText(QStringLiteral("0"));
    f.txt(7).setText(QStringLiteral("3"));
    boxes->answer(ui::vbOK, QStringLiteral("ATTENZIONE!\rLa pagina iniziale e la pagina finale non possono essere uguali a zero."));
    f.CmdSalva_Click();
    // The two refusals end differently: missing fields keep the detail for completion, while a
    // broken page rule cancels the edit and deletes the placeholder, leaving the fixture's two
    // rows.
    EXPECT_EQ(conta(QStringLiteral("IDMODULO_RP = 5")), 2) << "a failed page rule gives the new row up";
    EXPECT_FALSE(f.CmdSalva->enabled());
}

// ---- The balance sheet and its accounts rows -------------------------------------------

TEST_F(Riepilogo, ABalanceSheetInOneFileGetsItsAccountsRowsAndTheirPages) {
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("bilancio 2023.pdf"));
    compila(QStringLiteral("B00"), QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("31/12/2023"));
    EXPECT_FALSE(f.chkProspetto->enabled());
    // Set after compila, because entering the code B00 has just emptied the deed. The value is
    // expected on the accounts rows as well.
    f.txtCodAtto->setText(QStringLiteral("712"));
    // The question shows this machine's path and not the stored one. Both the answer and the page
    // dialog's driver are queued before the save, which goes through the two of them in a single
    // call.
    boxes->answer(ui::vbYes, QStringLiteral("Il file di Bilancio: \r\r") + disco.filePath(QStringLiteral("bilancio 2023.pdf")) +
                                 QStringLiteral("\r\rinclude anche la Nota"));
    pagine(QStringLiteral("12"), QStringLiteral("12"));
    f.CmdSalva_Click();

    EXPECT_EQ(campo(3, "tipoDocumento").toStdString(), "B00");
    EXPECT_EQ(campo(4, "tipoDocumento").toStdString(), "PC");
    EXPECT_EQ(campo(4, "descrizioneDocumento").toStdString(), "PROSPETTO CONTABILE");
    EXPECT_EQ(campo(4, "nomeFile").toStdString(), "C:\\BILANCIO 2023.PDF");
    EXPECT_EQ(campo(4, "flagProspetto").toStdString(), "P");
    // The range 1-20 is split by the dialog's two answers: the statement runs from the sheet's
    // first page to 12, the notes from 12 to the sheet's last page. Deed, date and file are copied
    // from the balance sheet.
    EXPECT_EQ(campo(4, "paginaIniziale").toStdString(), "1");
    EXPECT_EQ(campo(4, "paginaFinale").toStdString(), "12");
    EXPECT_EQ(campo(4, "codiceAtto").toStdString(), "712");
    EXPECT_EQ(campo(4, "descrizioneAtto").toStdString(), "BILANCIO ABBREVIATO D'ESERCIZIO");
    EXPECT_EQ(campo(5, "tipoDocumento").toStdString(), "NI");
    EXPECT_EQ(campo(5, "paginaIniziale").toStdString(), "12");
    EXPECT_EQ(campo(5, "paginaFinale").toStdString(), "20");
    EXPECT_EQ(campo(5, "dataDocumento").toStdString(), "31/12/2023");
    EXPECT_EQ(f.Grd(0).rows(), 6);
}

// seconda is the reply to the second question, whether the notes come in a separate file; righe is
// the number of rows the summary must then hold, the two of the fixture included.
struct PartiSeparate {
    const char* nome;
    int seconda;
    long righe;
};
void PrintTo(const PartiSeparate& p, std::ostream* os) { *os << p.nome; }

class BilancioSenzaNotaNelFile : public Riepilogo, public ::testing::WithParamInterface<PartiSeparate> {};

TEST_P(BilancioSenzaNotaNelFile, TheStatementCoversTheFile) {
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("bilancio.pdf"));
    compila(QStringLiteral("B00"), QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("31/12/2023"));
    boxes->answer(ui::vbNo, QStringLiteral("include anche la Nota Integrativa?"));
    boxes->answer(GetParam().seconda, QStringLiteral("Si vuole allegare la Nota Integrativa in un file separato?"));
    f.CmdSalva_Click();
    EXPECT_EQ(conta(QStringLiteral("IDMODULO_RP = 5")), GetParam().righe);
    EXPECT_EQ(campo(4, "tipoDocumento").toStdString(), "PC");
    // With no notes in the file there is nothing to split, so the page dialog is not opened and
    // the statement takes the sheet's whole range, 1 to 20.
    EXPECT_EQ(campo(4, "paginaFinale").toStdString(), "20");
    if (GetParam().seconda == ui::vbYes) {
        EXPECT_EQ(campo(5, "tipoDocumento").toStdString(), "NI");
        // The notes' row is created as a reminder without file or pages, which the user fills in
        // later.
        EXPECT_EQ(campo(5, "nomeFile"), QString());
        EXPECT_EQ(campo(5, "paginaIniziale"), QString());
    }
}

// Five rows are the two of the fixture plus B00, PC and NI. Declining the separate file leaves out
// NI and gives four.
INSTANTIATE_TEST_SUITE_P(Risposte, BilancioSenzaNotaNelFile,
                         ::testing::Values(PartiSeparate{"NotaSeparata", ui::vbYes, 5},
                                           PartiSeparate{"SoloProspetto", ui::vbNo, 4}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Riepilogo, TheAccountsRowsOfAnExistingBalanceSheetTakeFreeNumbers) {
    // A balance sheet without accounts rows, followed by documents that already use the next two
    // numbers. Taking 3 + 1 and 3 + 2 for the parts would collide with them.
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, "
                          "paginaIniziale, paginaFinale, dataDocumento) VALUES (5, 3, 'B00', 'BILANCIO D''ESERCIZIO', "
                          "'C:\\BILANCIO.PDF', 1, 20, '2023-12-31')"));
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile, paginaIniziale, "
                          "paginaFinale, dataDocumento) VALUES (5, 4, 'A01', 'C:\\ATTO.PDF', 1, 2, '2023-12-31')"));
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile, paginaIniziale, "
                          "paginaFinale, dataDocumento) VALUES (5, 5, 'C01', 'C:\\CARICA.PDF', 1, 1, '2023-12-31')"));
    frm_60_Riepilogo& f = apri();
    clicca(3);
    // Any change will do: it turns the selection into an edit, and the save then finds that the
    // parts are missing and asks about the notes.
    f.Dtp(0).setText(QStringLiteral("30/12/2023"));
    boxes->answer(ui::vbYes, QStringLiteral("include anche la Nota Integrativa?"));
    pagine(QStringLiteral("10"), QStringLiteral("11"));
    f.CmdSalva_Click();
    // The largest number in use is 5, so the parts become 6 and 7.
    EXPECT_EQ(campo(6, "tipoDocumento").toStdString(), "PC") << "after the largest number: 4 and 5 are taken";
    EXPECT_EQ(campo(7, "tipoDocumento").toStdString(), "NI");
    EXPECT_EQ(campo(4, "tipoDocumento").toStdString(), "A01");
    EXPECT_EQ(campo(5, "tipoDocumento").toStdString(), "C01");
    // Pages 10 and 11 meet without sharing a page, the other permitted arrangement beside the
    // shared page used elsewhere.
    EXPECT_EQ(campo(6, "paginaFinale").toStdString(), "10");
    EXPECT_EQ(campo(7, "paginaIniziale").toStdString(), "11");
}

TEST_F(Riepilogo, AStrayRowZeroDoesNotStopApplica) {
    // This row has neither type nor file and sorts before the data file. The new document must
    // still be number 3, one more than the largest, and the save must go through.
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno) VALUES (5, 0)"));
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("statuto.pdf"));
    compila(QStringLiteral("A02"), QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("10/01/2024"));
    f.CmdSalva_Click();
    EXPECT_EQ(campo(3, "tipoDocumento").toStdString(), "A02");
    EXPECT_FALSE(f.CmdSalva->enabled());
}

TEST_F(Riepilogo, AFailingAccountsRowLeavesNoBalanceSheetBehind) {
    // A summary table whose descriptions are too short for "PROSPETTO CONTABILE".
    esegui(QStringLiteral("DROP TABLE MODULO_RP"));
    // PROSPETTO CONTABILE has 19 characters and the column takes 18, so the insert of the
    // statement fails in the database in the middle of the save, after the balance sheet has been
    // handled.
    esegui(QStringLiteral("CREATE TABLE MODULO_RP (IDMODULO_RP LONG NOT NULL, IDInterno LONG NOT NULL, tipoDocumento TEXT(3), "
                          "descrizioneDocumento TEXT(18), nomeFile TEXT(255), codiceAtto TEXT(3), descrizioneAtto TEXT(77), "
                          "paginaIniziale SHORT, paginaFinale SHORT, dataDocumento DATETIME, flagProspetto TEXT(1), "
                          "modoBollo TEXT(10), firmaDigitale BIT, CONSTRAINT PrimaryKey PRIMARY KEY (IDMODULO_RP, IDInterno))"));
    // Dropping the table also removed the fixture's two rows, so they are put back before the form
    // opens.
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile) VALUES (5, 1, 'U3T', "
                          "'PROVA001.U3T')"));
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile) VALUES (5, 2, 'DIS', "
                          "'PROVA001.PDF')"));
    // BILANCIO D'ESERCIZIO has 20 characters and would not fit either. The shorter text lets the
    // balance sheet itself be written, so the failure comes from the accounts row.
    esegui(QStringLiteral("UPDATE TABELLA_DOC SET DESCRIZIONE = 'BILANCIO' WHERE CODICE = 'B00'"));
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("bilancio.pdf"));
    compila(QStringLiteral("B00"), QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("31/12/2023"));
    boxes->answer(ui::vbYes, QStringLiteral("include anche la Nota Integrativa?"));
    // The number identifies the database error for a value too long for its field. No driver is
    // queued for the page dialog, as the save fails before reaching it.
    boxes->answer(ui::vbOK, QStringLiteral("cmdSalva_Click: 3163 - "));
    f.CmdSalva_Click();
    EXPECT_EQ(conta(QStringLiteral("IDMODULO_RP = 5 AND tipoDocumento IS NOT NULL")), 2)
        << "neither the balance sheet nor an accounts row stays";
    // The placeholder was written when the row was added, outside the save, so undoing the save
    // leaves it there and the user can try again on the same number.
    EXPECT_EQ(conta(QStringLiteral("IDMODULO_RP = 5 AND IDInterno = 3")), 1) << "the new row is still being added";
    EXPECT_TRUE(f.CmdSalva->enabled()) << "the edit stays for a new try";
    EXPECT_EQ(f.txtCodDocumento->text().toStdString(), "B00");
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbOKOnly);
}

TEST_F(Riepilogo, ThePageDialogWritesOnlyTheRowsOfThatBalanceSheet) {
    // An accounts statement of an earlier import, not tied to a balance sheet.
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, "
                          "paginaIniziale, paginaFinale, dataDocumento, flagProspetto) VALUES (5, 3, 'PC', 'PROSPETTO "
                          "CONTABILE', 'C:\\VECCHIO.PDF', 1, 5, '2022-12-31', 'P')"));
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("bilancio.pdf"));
    compila(QStringLiteral("B00"), QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("31/12/2023"));
    boxes->answer(ui::vbYes, QStringLiteral("include anche la Nota Integrativa?"));
    pagine(QStringLiteral("12"), QStringLiteral("13"));
    f.CmdSalva_Click();
    EXPECT_EQ(campo(3, "paginaFinale").toStdString(), "5") << "the other statement keeps its pages";
    EXPECT_EQ(campo(5, "paginaFinale").toStdString(), "12");
    EXPECT_EQ(campo(6, "paginaIniziale").toStdString(), "13");
}

TEST_F(Riepilogo, AccountsRowsWithoutTheirPagesYetAreNotCompared) {
    // Separate notes, no file and no pages yet.
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("bilancio.pdf"));
    compila(QStringLiteral("B00"), QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("31/12/2023"));
    boxes->answer(ui::vbNo, QStringLiteral("include anche la Nota Integrativa?"));
    boxes->answer(ui::vbYes, QStringLiteral("in un file separato?"));
    f.CmdSalva_Click();
    clicca(4);
    ASSERT_EQ(f.txtCodDocumento->text().toStdString(), "PC");
    // The notes have no first page, so there is no limit to compare 15 with; no answer is queued,
    // since no box is expected.
    f.txt(7).setText(QStringLiteral("15"));
    f.CmdSalva_Click();
    EXPECT_EQ(campo(4, "paginaFinale").toStdString(), "15") << "saved without comparing with the empty notes";

    // Notes in the balance sheet's file, the page dialog closed without its Ok.
    esegui(QStringLiteral("DELETE FROM MODULO_RP WHERE IDInterno > 2"));
    f.CaricaGriglia();
    nuovoDocumento(QStringLiteral("bilancio2.pdf"));
    compila(QStringLiteral("B00"), QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("31/12/2023"));
    boxes->answer(ui::vbYes, QStringLiteral("include anche la Nota Integrativa?"));
    // Leaving the dialog without its button does not undo the save: the rows exist, but the
    // statement's last page and the notes' first page stay empty.
    dialogs->driveModal(QStringLiteral("frm_61_AggRiepilogo"), [](ui::Form& d) { d.unload(); });
    f.CmdSalva_Click();
    EXPECT_EQ(campo(4, "paginaFinale"), QString());
    clicca(5);
    ASSERT_EQ(f.txtCodDocumento->text().toStdString(), "NI");
    f.txt(6).setText(QStringLiteral("14"));
    // The opposite side of the first half: here the notes' page is entered while the statement's
    // is missing, and it is saved as it stands.
    f.CmdSalva_Click();
    EXPECT_EQ(campo(5, "paginaIniziale").toStdString(), "14");
}

TEST_F(Riepilogo, TheNotesMayNotStartBeforeTheStatementEnds) {
    bilancioConParti();
    frm_60_Riepilogo& f = apri();
    clicca(5);
    // The statement ends on 12, so 11 is one page too early, while 12 itself would be accepted as
    // the shared page.
    f.txt(6).setText(QStringLiteral("11"));
    boxes->answer(ui::vbOK, QStringLiteral("La pagina iniziale della Nota Integrativa non può essere minore della pagina "
                                           "finale del Prospetto Contabile \rSi deve prima variare"));
    f.CmdSalva_Click();
    EXPECT_EQ(campo(5, "paginaIniziale").toStdString(), "12");
    // The refusal reloads the stored values, which also unlocks the list for the click that
    // follows.
    EXPECT_EQ(f.txt(6).text().toStdString(), "12") << "the edit is given up";
    clicca(4);
    // The same rule from the other side: 13 would pass the notes' first page, 12.
    f.txt(7).setText(QStringLiteral("13"));
    boxes->answer(ui::vbOK, QStringLiteral("La pagina finale del Prospetto Contabile non può essere maggiore"));
    f.CmdSalva_Click();
    EXPECT_EQ(campo(4, "paginaFinale").toStdString(), "12");
}

TEST_F(Riepilogo, ANewFileForTheBalanceSheetMovesItsAccountsRows) {
    bilancioConParti();
    frm_60_Riepilogo& f = apri();
    clicca(3);
    fileAllegato(QStringLiteral("bilancio nuovo.pdf"));
    dialogs->answerFile(disco.filePath(QStringLiteral("bilancio nuovo.pdf")));
    f.Cmd(0).setValue(true);
    // The box keeps the previous name in its stored form, capitals and drive C. The accounts rows
    // carry that very text, while the path shown in the file box would not match them.
    EXPECT_EQ(f.TxtOldNomeFile->text().toStdString(), "C:\\L'IMPRESA.PDF");
    f.CmdSalva_Click();
    EXPECT_EQ(campo(3, "nomeFile").toStdString(), "C:\\BILANCIO NUOVO.PDF");
    EXPECT_EQ(campo(4, "nomeFile").toStdString(), "C:\\BILANCIO NUOVO.PDF");
    EXPECT_EQ(campo(5, "nomeFile").toStdString(), "C:\\BILANCIO NUOVO.PDF");
    // The deed has its own file and must not follow the balance sheet.
    EXPECT_EQ(campo(6, "nomeFile").toStdString(), "C:\\ATTO.PDF");
}

TEST_F(Riepilogo, ADateAloneStaysOnTheBalanceSheetItsDeedReachesItsParts) {
    bilancioConParti();
    frm_60_Riepilogo& f = apri();
    clicca(3);
    f.Dtp(0).setText(QStringLiteral("30/12/2023"));
    // Entered after the date, and both changes go in with one save. The date stays on row 3, while
    // the deed's code and description are copied to rows 4 and 5.
    f.txtCodAtto->setText(QStringLiteral("711"));
    f.CmdSalva_Click();
    EXPECT_EQ(campo(3, "dataDocumento").toStdString(), "30/12/2023");
    EXPECT_EQ(campo(4, "dataDocumento").toStdString(), "31/12/2023") << "no new file: the parts keep their date";
    EXPECT_EQ(campo(4, "codiceAtto").toStdString(), "711");
    EXPECT_EQ(campo(5, "descrizioneAtto").toStdString(), "BILANCIO ORDINARIO D'ESERCIZIO");
    EXPECT_EQ(campo(6, "codiceAtto"), QString());
}

TEST_F(Riepilogo, TheBindingsNoticesWaitForTheEndOfTheTransaction) {
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("a.pdf"));
    compila(QStringLiteral("A01"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10/01/2024"));
    // A path longer than its column: the binding's save fails with its notice.
    f.txt(0).setText(disco.path() + QLatin1Char('/') + QString(250, QLatin1Char('x')) + QStringLiteral("/a.pdf"));
    boxes->answer(ui::vbOK, QStringLiteral("MODULO_RP.nomeFile"));
    f.CmdSalva_Click();
    // One box, shown once the transaction has ended: a box inside it would keep the transaction
    // open while waiting for the user.
    EXPECT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(conta(QStringLiteral("IDMODULO_RP = 5 AND tipoDocumento IS NOT NULL")), 2);
    EXPECT_TRUE(f.CmdSalva->enabled()) << "the edit stays";
}

TEST_F(Riepilogo, HeldBackBoxesAreAnsweredAtOnceAndShownAfterwards) {
    {
        MessaggiTrattenuti trattenuti;
        // Nobody can answer a box that is held back, so the call returns the default button at
        // once. Here the second of Yes and No is the default, hence vbNo.
        EXPECT_EQ(ui::msgBox(QStringLiteral("Trattenuto"), ui::vbYesNo | ui::vbDefaultButton2), ui::vbNo);
        EXPECT_TRUE(boxes->shown().isEmpty());
        // Queued inside the block because the held box is shown when trattenuti is destroyed at
        // its end. The vbYes given then no longer changes what the caller received.
        boxes->answer(ui::vbYes, QStringLiteral("Trattenuto"));
    }
    ASSERT_EQ(boxes->shown().size(), 1);
    boxes->answer(ui::vbOK, QStringLiteral("Dopo"));
    // Outside the block a box goes straight to the test's service again, which is why it needs its
    // own queued answer.
    ui::msgBox(QStringLiteral("Dopo"));
    EXPECT_EQ(boxes->shown().size(), 2) << "the service is back";
}

// ---- The page dialog ----------------------------------------------------------

struct CasoPagine {
    const char* nome;
    const char* finePC;
    const char* inizioNI;
    const char* messaggio;  // "" when written
};
void PrintTo(const CasoPagine& c, std::ostream* os) { *os << c.nome; }

class DialogoPagine : public Riepilogo, public ::testing::WithParamInterface<CasoPagine> {};

TEST_P(DialogoPagine, ChecksTheRangeOfTheBalanceSheet) {
    // The dialog updates existing rows, so both parts are prepared with their outer page filled in
    // and the inner one left empty for it to write.
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, paginaIniziale) VALUES (5, 4, 'PC', 1)"));
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, paginaFinale) VALUES (5, 5, 'NI', 20)"));
    const CasoPagine& c = GetParam();
    const bool scritto = QString::fromUtf8(c.messaggio).isEmpty();
    bool ancoraAperto = false;
    dialogs->driveModal(QStringLiteral("frm_61_AggRiepilogo"), [&](ui::Form& f) {
        auto& d = dynamic_cast<frm_61_AggRiepilogo&>(f);
        EXPECT_EQ(d.caption().toStdString(), "(61) Dati aggiuntivi");
        d.txt(1).setText(QString::fromUtf8(c.finePC));
        d.txt(0).setText(QString::fromUtf8(c.inizioNI));
        if (!scritto) boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
        d.cmd->setValue(true);
        // Read straight after the click: a refused dialog is still open with what was typed, while
        // a successful one has closed itself.
        ancoraAperto = d.loaded();
        // A refused dialog has to be closed here, or the modal OpenForm below would not return.
        d.unload();
    });
    frm_61_AggRiepilogo dialogo;
    // The arguments are the summary, the balance sheet's first and last page, and the row numbers
    // of the statement and the notes. Capturing the locals by reference is sound because the
    // driver runs inside this call.
    dialogo.OpenForm(5, 1, 20, 4, 5);
    EXPECT_EQ(ancoraAperto, !scritto);
    EXPECT_EQ(campo(4, "paginaFinale").toStdString(), scritto ? c.finePC : "");
    EXPECT_EQ(campo(5, "paginaIniziale").toStdString(), scritto ? c.inizioNI : "");
}

// Pages 1 and 20 are accepted, so the limits belong to the range. With 10 and 0 the notes break
// both rules and the range message appears, so the range is checked before the order. A blank
// counts as empty, and 1x, set as text, skips the key filter and must be caught by the button.
INSTANTIATE_TEST_SUITE_P(
    Casi, DialogoPagine,
    ::testing::Values(CasoPagine{"PaginaCondivisa", "12", "12", ""}, CasoPagine{"AgliEstremi", "1", "20", ""},
                      CasoPagine{"NotaPrimaDelProspetto", "12", "11", "non può essere inferiore alla pagina finale"},
                      CasoPagine{"ProspettoFuori", "21", "21", "Prospetto Contabile deve essere compresa tra 1 e 20"},
                      CasoPagine{"NotaFuori", "10", "0", "Nota Integrativa deve essere compresa tra 1 e 20"},
                      CasoPagine{"Vuote", "", "", "Pagina finale non compilata!"},
                      CasoPagine{"NotaVuota", "5", " ", "Pagina iniziale non compilata!"},
                      CasoPagine{"TestoIncollato", "1x", "12", "numero intero"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The two pages are written together: when the second write fails the
// first is undone, and the dialog stays open with what was typed.
TEST_F(Riepilogo, ThePagesOfTheStatementAndTheNotesAreWrittenTogetherOrNotAtAll) {
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, paginaIniziale) VALUES (5, 4, 'PC', 1)"));
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, paginaFinale) VALUES (5, 5, 'NI', 20)"));
    // The statement's last page can no longer be written.
    baseDati().tableDefs()[QStringLiteral("MODULO_RP")]->fields()[QStringLiteral("paginaFinale")].setName(
        QStringLiteral("paginaFinaleAltrove"));
    bool ancoraAperto = false;
    dialogs->driveModal(QStringLiteral("frm_61_AggRiepilogo"), [&](ui::Form& f) {
        auto& d = dynamic_cast<frm_61_AggRiepilogo&>(f);
        d.txt(1).setText(QStringLiteral("12"));
        d.txt(0).setText(QStringLiteral("13"));
        boxes->answer(ui::vbOK);  // the error
        d.cmd->setValue(true);
        ancoraAperto = d.loaded();
        // The typed page survives the failure, so the user could press the button again.
        EXPECT_EQ(d.txt(0).text().toStdString(), "13");
        d.unload();
    });
    frm_61_AggRiepilogo dialogo;
    dialogo.OpenForm(5, 1, 20, 4, 5);
    EXPECT_TRUE(ancoraAperto);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_TRUE(boxes->shown().back().request.prompt.startsWith(QStringLiteral("Cmd_Click: "))) << "the error reported";
    // Only this page can be checked with campo, as the statement's column no longer goes by its
    // old name. Empty means that the write which had succeeded was rolled back.
    EXPECT_EQ(campo(5, "paginaIniziale").toStdString(), "") << "the notes' first page was undone";
}

TEST_F(Riepilogo, ThePageBoxesTakeDigitsOnly) {
    frm_61_AggRiepilogo d;
    d.load();
    // Of the seven keys the letter and the minus are dropped, leaving 1, 2, 3, 4 and 5; the box
    // holds four characters, so the 5 is refused as well.
    uitest::type(d.txt(1).editor(), QStringLiteral("1a-2345"));
    EXPECT_EQ(d.txt(1).text().toStdString(), "1234");
}

// ---- Deleting ----------------------------------------------------------------

struct Eliminazione {
    const char* nome;
    int riga;
    const char* domanda;
    int risposta;
    const char* restano;  // IDInterno left above 2, in order
};
void PrintTo(const Eliminazione& e, std::ostream* os) { *os << e.nome; }

class EliminazioneRighe : public Riepilogo, public ::testing::WithParamInterface<Eliminazione> {};

TEST_P(EliminazioneRighe, RemovesTheRowsThatBelongTogether) {
    bilancioConParti();
    // A statement of another file.
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile, paginaIniziale, "
                          "paginaFinale, dataDocumento, flagProspetto) VALUES (5, 7, 'PC', 'C:\\ALTRO.PDF', 1, 3, "
                          "'2023-12-31', 'P')"));
    const Eliminazione& e = GetParam();
    frm_60_Riepilogo& f = apri();
    clicca(e.riga);
    boxes->answer(e.risposta, QString::fromUtf8(e.domanda));
    f.Cmd(1).setValue(true);
    QStringList restano;
    auto rs = db->openRecordset(QStringLiteral("SELECT IDInterno FROM MODULO_RP WHERE IDMODULO_RP = 5 AND IDInterno > 2 "
                                               "ORDER BY IDInterno"),
                                dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) restano << rs->fields(0).value().toText();
    EXPECT_EQ(restano.join(QLatin1Char(' ')).toStdString(), e.restano);
    // The other summary has rows 1 and 2 of its own; a delete without the summary's number in its
    // condition would reach it.
    EXPECT_EQ(conta(QStringLiteral("IDMODULO_RP = 6")), 2) << "another summary is not touched";
}

// Picking any member of the group 3, 4, 5 removes all three after a Yes, and a No keeps them. The
// statement on the other file goes alone, as does the deed, and the first two rows are refused
// with a plain notice.
INSTANTIATE_TEST_SUITE_P(
    Casi, EliminazioneRighe,
    ::testing::Values(
        Eliminazione{"IlFileDati", 1, "il record selezionato non puo ne essere eliminato", ui::vbOK, "3 4 5 6 7"},
        Eliminazione{"LaDistinta", 2, "il record selezionato non puo ne essere eliminato", ui::vbOK, "3 4 5 6 7"},
        Eliminazione{"IlBilancio", 3, "saranno cancellati anche PC ed NI", ui::vbYes, "6 7"},
        Eliminazione{"IlBilancioNo", 3, "saranno cancellati anche PC ed NI", ui::vbNo, "3 4 5 6 7"},
        Eliminazione{"IlProspettoDelBilancio", 4, "tutti gli allegati collegati al B00", ui::vbYes, "6 7"},
        Eliminazione{"LaNotaDelBilancio", 5, "tutti gli allegati collegati al B00", ui::vbYes, "6 7"},
        Eliminazione{"UnProspettoAltrui", 7, "stai per eliminare il riferimento", ui::vbYes, "3 4 5 6"},
        Eliminazione{"UnDocumento", 6, "stai per eliminare il riferimento", ui::vbYes, "3 4 5 7"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Riepilogo, TheFirstRowCannotBeDeletedWhereverItIs) {
    // Two stray rows numbered before it push the data file down the list.
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile) VALUES (5, -1, 'A01', "
                          "'C:\\A.PDF')"));
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile) VALUES (5, 0, 'A02', "
                          "'C:\\B.PDF')"));
    frm_60_Riepilogo& f = apri();
    clicca(3);
    // The numbers -1 and 0 sort first, so the data file stands on list row 3. The refusal must
    // therefore follow the number in the hidden column and not the position in the list.
    ASSERT_EQ(f.Grd(0).textMatrix(3, 1).toStdString(), "1");
    boxes->answer(ui::vbOK, QStringLiteral("Non puoi eliminare il dato ma solo modificarlo"));
    f.Cmd(1).setValue(true);
    EXPECT_EQ(conta(QStringLiteral("IDMODULO_RP = 5")), 4);
}

// ---- File names ------------------------------------------------------------------

struct CaratteriNome {
    const char* nome;
    const char* file;
    bool ammesso;
    const char* carattere;
};
void PrintTo(const CaratteriNome& c, std::ostream* os) { *os << c.nome; }

class CaratteriNomeFile : public Riepilogo, public ::testing::WithParamInterface<CaratteriNome> {};

TEST_P(CaratteriNomeFile, AdmitsTheRegistersCharacters) {
    frm_60_Riepilogo& f = apri();
    const CaratteriNome& c = GetParam();
    if (!c.ammesso)
        boxes->answer(ui::vbOK, QStringLiteral("il suo nome presenta dei caratteri non ammissibili:") +
                                    QString::fromUtf8(c.carattere));
    EXPECT_EQ(f.ControllaCaratteriNomeFile(QString::fromUtf8(c.file)), c.ammesso);
}

// The accented letter is typed small but reported as a capital, so the name is put in capitals
// before the check. That is also why small letters pass.
INSTANTIATE_TEST_SUITE_P(Casi, CaratteriNomeFile,
                         ::testing::Values(CaratteriNome{"Sottolineato", "bilancio_2023.pdf", false, "_"},
                                           CaratteriNome{"Accentato", "relazione società.pdf", false, "À"},
                                           CaratteriNome{"Graffa", "atto{1}.pdf", false, "{"},
                                           CaratteriNome{"SpazioEMaiuscole", "Bilancio 2023.PDF", true, ""},
                                           CaratteriNome{"Apostrofo", "l'atto (copia) #2.pdf", true, ""}),
                         [](const auto& info) { return std::string(info.param.nome); });

struct NomeAllegato {
    const char* nome;
    QString percorso;
    const char* flag;
    const char* messaggio;  // "" when admitted
};
void PrintTo(const NomeAllegato& n, std::ostream* os) { *os << n.nome; }

class NomiAllegati : public Riepilogo, public ::testing::WithParamInterface<NomeAllegato> {};

TEST_P(NomiAllegati, AreCheckedBeforeTheSave) {
    // The stored path has a folder of its own. The cases offer the same file name from another
    // folder, so a match shows that names are compared without their folder.
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile) VALUES (5, 3, 'A01', "
                          "'C:\\DOCUMENTI\\STATUTO.PDF')"));
    frm_60_Riepilogo& f = apri();
    const NomeAllegato& n = GetParam();
    const QString messaggio = QString::fromUtf8(n.messaggio);
    if (!messaggio.isEmpty()) boxes->answer(ui::vbOK, messaggio);
    EXPECT_EQ(f.ControllaNomeAllegato(n.percorso, QString::fromUtf8(n.flag)), messaggio.isEmpty());
}

// The count covers the file name with its extension and not the folder: for 80 it builds 76
// letters plus .pdf. The folder is there to show that it does not count towards the limit.
QString percorsoLungo(int caratteri) { return QStringLiteral("C:\\una cartella\\") + QString(caratteri - 4, QLatin1Char('a')) + QStringLiteral(".pdf"); }

// The limit lies between 80 and 81 characters. The filing here is PROVA001, so its own names are
// reserved in whatever case, while prova002.pdf is free. The flag P lets an accounts row reuse an
// attached file, as the parts of a balance sheet must.
INSTANTIATE_TEST_SUITE_P(
    Casi, NomiAllegati,
    ::testing::Values(
        NomeAllegato{"OttantaCaratteri", percorsoLungo(80), "", ""},
        NomeAllegato{"OttantunoCaratteri", percorsoLungo(81), "", "Il nome del File Allegato è troppo esteso!"},
        NomeAllegato{"LaDistintaDellaPratica", QStringLiteral("C:\\Prova001.PDF"), "", "Il nome 'prova001.pdf' non è utilizzabile"},
        NomeAllegato{"IlFileDatiXml", QStringLiteral("C:\\PROVA001.U3T.XML"), "", "Il nome 'prova001.u3t.xml' non è utilizzabile"},
        NomeAllegato{"LaVisuraAQuadri", QStringLiteral("D:\\VISQUAD.TXT"), "", "Il nome 'visquad.txt' non è utilizzabile"},
        NomeAllegato{"UnAltroPdf", QStringLiteral("C:\\prova002.pdf"), "", ""},
        NomeAllegato{"GiaAllegato", QStringLiteral("C:\\altrove\\Statuto.pdf"), "", "Un file di nome 'statuto.pdf' è già stato allegato."},
        NomeAllegato{"GiaAllegatoDaUnProspetto", QStringLiteral("C:\\altrove\\statuto.pdf"), "P", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Riepilogo, ABalanceSheetsFileIsTakenThreeTimes) {
    bilancioConParti();
    frm_60_Riepilogo& f = apri();
    // Three rows carry this file name, the balance sheet and its two parts, and the check reports
    // each of them, so three answers are needed before it returns false.
    for (int i = 0; i < 3; ++i) boxes->answer(ui::vbOK, QStringLiteral("Un file di nome 'l'impresa.pdf' è già stato allegato."));
    EXPECT_FALSE(f.ControllaNomeAllegato(QStringLiteral("C:\\ALTRA\\L'IMPRESA.PDF"), QString()));
}

// A file to choose, the ending of a second file placed beside it, and what the box must then
// contain. accanto is appended to the whole name, so a.pdf with .P7M gives a.pdf.P7M.
struct Scelta {
    const char* nome;
    const char* file;
    const char* accanto;  // "" none
    const char* atteso;   // the file in the box, on drive C; "" none
    const char* avviso;   // "" none
};
void PrintTo(const Scelta& s, std::ostream* os) { *os << s.nome; }

class SceltaFile : public Riepilogo, public ::testing::WithParamInterface<Scelta> {};

TEST_P(SceltaFile, TakesTheSignedCopyAndRefusesTheReservedName) {
    const Scelta& s = GetParam();
    frm_60_Riepilogo& f = apri();
    f.Cmd(2).setValue(true);
    fileAllegato(QString::fromUtf8(s.file));
    if (*s.accanto) fileAllegato(QString::fromUtf8(s.file) + QString::fromUtf8(s.accanto));
    if (*s.avviso) boxes->answer(ui::vbOK, QString::fromUtf8(s.avviso));
    dialogs->answerFile(disco.filePath(QString::fromUtf8(s.file)));
    f.Cmd(0).setValue(true);
    // For a reserved name the box must stay empty even though the dialog returned a file that
    // exists.
    EXPECT_EQ(f.txt(0).text(), *s.atteso ? disco.filePath(QString::fromUtf8(s.atteso)) : QString());
    ASSERT_EQ(dialogs->fileRequests().size(), 1);
    EXPECT_EQ(dialogs->fileRequests().at(0).filter.toStdString(),
              "File PDF, TIF, TXT, XBRL (*.pdf;*.tif;*.txt;*.xbrl)|*.pdf;*.tif;*.txt;*.xbrl|File con firma digitale "
              "(*.P7M;*.M7M;*.TSD)|*.P7M;*.M7M;*.TSD");
}

// A copy ending in P7M or TSD beside the chosen file takes its place, with a notice. One ending in
// M7M is left alone, although the dialog's filter lists that type.
INSTANTIATE_TEST_SUITE_P(
    Casi, SceltaFile,
    ::testing::Values(Scelta{"Semplice", "a.pdf", "", "a.pdf", ""},
                      Scelta{"CopiaP7M", "a.pdf", ".P7M", "a.pdf.P7M", "esiste gia lo stesso file firmato"},
                      Scelta{"CopiaTSD", "a.pdf", ".TSD", "a.pdf.TSD", "esiste gia lo stesso file firmato"},
                      Scelta{"CopiaM7M", "a.pdf", ".M7M", "a.pdf", ""},
                      Scelta{"Riservato", "PAGEOUT.PDF", "", "", "Nome file riservato a Zelvo Zodu"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A name the register does not take: the box says so and which characters
// a name may hold, and offers a copy beside the file under an admitted name.
TEST_F(Riepilogo, AFileWhoseNameIsNotAdmittedCanGoInAsACopy) {
    frm_60_Riepilogo& f = apri();
    f.Cmd(2).setValue(true);
    fileAllegato(QStringLiteral("bilancio_2023 città.pdf"));
    const QString copia = disco.filePath(QStringLiteral("bilancio-2023 citta.pdf"));

    // Two boxes come one after the other: the first names the characters at fault, the second
    // offers the copy. This round answers No, so neither the box nor the disk may change.
    boxes->answer(ui::vbOK, QStringLiteral("caratteri non ammissibili:_"));
    boxes->answer(ui::vbNo, QStringLiteral("lettere senza accento, cifre, spazi"));
    dialogs->answerFile(disco.filePath(QStringLiteral("bilancio_2023 città.pdf")));
    f.Cmd(0).setValue(true);
    EXPECT_EQ(f.txt(0).text(), QString());
    EXPECT_FALSE(QFileInfo::exists(copia));

    boxes->answer(ui::vbOK, QStringLiteral("caratteri non ammissibili:_"));
    // The proposed name replaces the underscore with a hyphen and the accented letter with its
    // plain form. After a Yes the copy is what gets attached.
    boxes->answer(ui::vbYes, QStringLiteral("con il nome \"bilancio-2023 citta.pdf\""));
    dialogs->answerFile(disco.filePath(QStringLiteral("bilancio_2023 città.pdf")));
    f.Cmd(0).setValue(true);
    EXPECT_EQ(f.txt(0).text(), copia);
    ASSERT_TRUE(QFileInfo::exists(copia));
    EXPECT_TRUE(QFileInfo::exists(disco.filePath(QStringLiteral("bilancio_2023 città.pdf")))) << "the original stays";
    // Both rounds used up their answers, so no expected box failed to appear.
    EXPECT_EQ(boxes->pending(), 0);
}

TEST_F(Riepilogo, ACancelledChoiceEmptiesTheFileAndASignedFileIsLocked) {
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("a.pdf"));
    // Cancelling is not the same as leaving things alone: the file chosen a moment before is taken
    // out of the box.
    dialogs->cancelFile();
    f.Cmd(0).setValue(true);
    EXPECT_EQ(f.txt(0).text(), QString());
    // The ending is written in mixed case to show that it is recognised regardless of case. The
    // box is then ticked and locked, since the file already carries its signature.
    f.txt(0).setText(QStringLiteral("C:\\firmato.pdf.p7M"));
    EXPECT_FALSE(f.chk->enabled());
    EXPECT_EQ(f.chk->value(), ui::vbChecked);
    EXPECT_EQ(f.chk->caption().toStdString(), "Allegato già firmato");
    // The tick set for the signed file is not withdrawn when the path changes, so the test clears
    // it first and then checks that another file merely unlocks the box.
    f.chk->setValue(ui::vbUnchecked);
    f.txt(0).setText(QStringLiteral("C:\\altro.pdf"));
    EXPECT_TRUE(f.chk->enabled());
    EXPECT_EQ(f.chk->value(), ui::vbUnchecked) << "the tick stays as it was";
}

// ---- Codes ------------------------------------------------------------------------

TEST_F(Riepilogo, DocumentCodesAreLookedUpAndTheFixedOnesRefused) {
    // With a B00 row already in the summary, entering that code for the new document must be
    // refused as a second balance sheet.
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile) VALUES (5, 3, 'B00', "
                          "'C:\\BILANCIO.PDF')"));
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("a.pdf"));
    // The lookup runs at every change of the text. A code has up to three characters, so shorter
    // ones may still be unfinished and are judged only when the box loses focus; a third wrong
    // character is refused at once.
    f.txtCodDocumento->setText(QStringLiteral("Z"));
    f.txtCodDocumento->setText(QStringLiteral("ZZ"));
    EXPECT_TRUE(boxes->shown().isEmpty()) << "one or two characters say nothing";
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    f.txtCodDocumento->setText(QStringLiteral("ZZZ"));
    EXPECT_EQ(f.txtCodDocumento->text(), QString());
    f.txtCodDocumento->setText(QStringLiteral("A"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice Documento inserito non Corretto!"));
    f.txtCodDocumento->onLostFocus();
    EXPECT_EQ(f.txtCodDocumento->text(), QString());
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Ripilogo");

    boxes->answer(ui::vbOK, QStringLiteral("Bilancio già allegato!"));
    f.txtCodDocumento->setText(QStringLiteral("B00"));
    EXPECT_EQ(f.CmbCodDocumento->listIndex(), -1);
    EXPECT_EQ(f.txtCodDocumento->text(), QString());
    boxes->answer(ui::vbOK, QStringLiteral("Documento già allegato!"));
    // The cover sheet is row 2 of the fixture, so its code is always taken.
    f.txtCodDocumento->setText(QStringLiteral("DIS"));
    EXPECT_EQ(f.txtCodDocumento->text(), QString());

    // The list and the code box follow each other: choosing an item writes its code, just as
    // typing a code selects the item.
    f.CmbCodDocumento->setListIndex(f.CmbCodDocumento->findText(QStringLiteral("ALTRO DOCUMENTO [99]")));
    EXPECT_EQ(f.txtCodDocumento->text().toStdString(), "99");
    EXPECT_TRUE(f.txt(2).enabled());
    EXPECT_EQ(f.txt(2).text().toStdString(), "ALTRO DOCUMENTO");
    f.txt(2).setText(QString());
    boxes->answer(ui::vbOK, QStringLiteral("E' obbligatoria una descrizione di ALTRO DOCUMENTO!"));
    // An emptied description cannot stay empty for this code, so after the message the proposal is
    // put back.
    f.txt_LostFocus(2);
    EXPECT_EQ(f.txt(2).text().toStdString(), "ALTRO DOCUMENTO");
    f.txt(2).setText(QStringLiteral("perizia  città"));
    f.txt_LostFocus(2);
    // Capitals are applied on leaving the box, and a final accented letter becomes the plain
    // letter with an apostrophe. The two spaces in the middle are kept.
    EXPECT_EQ(f.txt(2).text().toStdString(), "PERIZIA  CITTA'");

    f.txtCodAtto->setText(QStringLiteral("A99"));
    EXPECT_TRUE(f.txt(4).enabled());
    f.txt(4).setText(QString());
    boxes->answer(ui::vbOK, QStringLiteral("E' obbligatoria una descrizione degli Altri Atti!"));
    f.txt_LostFocus(4);
    EXPECT_EQ(f.txt(4).text().toStdString(), "ALTRI ATTI");
    // The first item of the deed list stands for no deed: it empties the code and the description
    // and locks the latter.
    f.CmbCodAtto->setListIndex(0);
    EXPECT_EQ(f.txtCodAtto->text(), QString()) << "the blank deed item";
    EXPECT_EQ(f.txt(4).text(), QString());
    EXPECT_FALSE(f.txt(4).enabled());
}

TEST_F(Riepilogo, AnAccountsCodeIsRefusedASecondTime) {
    // The summary already has a statement and notes, so both codes are refused for a new document
    // and the code box is emptied each time.
    bilancioConParti();
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("a.pdf"));
    boxes->answer(ui::vbOK, QStringLiteral("Prospetto contabile già allegato!"));
    f.txtCodDocumento->setText(QStringLiteral("PC"));
    EXPECT_EQ(f.txtCodDocumento->text(), QString());
    boxes->answer(ui::vbOK, QStringLiteral("Nota Integrativa già allegata!"));
    f.txtCodDocumento->setText(QStringLiteral("NI"));
    EXPECT_EQ(f.txtCodDocumento->text(), QString());
}

// A document code with the deed and date it must bring along in a financial statements filing; an
// empty text means that the field is emptied.
struct DaModuloB {
    const char* codice;
    const char* atto;
    const char* data;
};
void PrintTo(const DaModuloB& d, std::ostream* os) { *os << d.codice; }

class AttoDaModuloB : public Riepilogo, public ::testing::WithParamInterface<DaModuloB> {};

TEST_P(AttoDaModuloB, ComesWithTheDocumentCode) {
    praticaBilancio();
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("b.pdf"));
    // Deed and date are filled in with other values first, so the checks can tell a field the code
    // emptied from one it never touched.
    f.txtCodAtto->setText(QStringLiteral("A01"));
    f.Dtp(0).setText(QStringLiteral("01/01/2024"));
    f.txtCodDocumento->setText(QString::fromUtf8(GetParam().codice));
    EXPECT_EQ(f.txtCodAtto->text().toStdString(), GetParam().atto);
    EXPECT_EQ(f.Dtp(0).text().toStdString(), GetParam().data);
    if (*GetParam().atto) {
        EXPECT_EQ(f.txt(4).text().toStdString(), "BILANCIO ABBREVIATO D'ESERCIZIO");
    }
}

// PC and B05 bring both deed and date, V01 a different date and no deed, while B03 and A01 leave
// both empty.
INSTANTIATE_TEST_SUITE_P(Codici, AttoDaModuloB,
                         ::testing::Values(DaModuloB{"PC", "712", "30/05/2024"}, DaModuloB{"B05", "712", "30/05/2024"},
                                           DaModuloB{"V01", "", "28/04/2024"}, DaModuloB{"B03", "", ""},
                                           DaModuloB{"A01", "", ""}),
                         [](const auto& info) { return std::string(info.param.codice); });

TEST_F(Riepilogo, OutsideAFinancialStatementsFilingTheCodeEmptiesDeedAndDate) {
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("b.pdf"));
    // Ticked beforehand because the code change resets several fields around it, and this one must
    // not be among them.
    f.chk->setValue(ui::vbChecked);
    f.txtCodAtto->setText(QStringLiteral("A01"));
    f.Dtp(0).setText(QStringLiteral("01/01/2024"));
    f.txtCodDocumento->setText(QStringLiteral("B00"));
    EXPECT_EQ(f.txtCodAtto->text(), QString());
    EXPECT_EQ(f.Dtp(0).text(), QString());
    EXPECT_EQ(f.chkProspetto->value(), ui::vbUnchecked);
    EXPECT_FALSE(f.chkProspetto->enabled());
    EXPECT_EQ(f.chk->value(), ui::vbChecked) << "the signature box is left as it was";
}

TEST_F(Riepilogo, AnXbrlFileOfAnXbrlFilingBecomesB06) {
    praticaBilancio();
    frm_60_Riepilogo& f = apri();
    EXPECT_TRUE(f.bilancioXbrl);
    f.Cmd(2).setValue(true);
    fileAllegato(QStringLiteral("bilancio.xbrl"));
    dialogs->answerFile(disco.filePath(QStringLiteral("bilancio.xbrl")));
    // The reminder about checking the file appears while it is being chosen, so its answer is
    // queued before the click. Code, pages 1 to 3 and deed are then filled in without further
    // input.
    boxes->answer(ui::vbOK, QStringLiteral("e' obbligatorio verificare la validita' del file XBRL"));
    f.Cmd(0).setValue(true);
    EXPECT_EQ(f.txtCodDocumento->text().toStdString(), "B06");
    EXPECT_EQ(f.txt(6).text().toStdString(), "1");
    EXPECT_EQ(f.txt(7).text().toStdString(), "3");
    EXPECT_FALSE(f.chkProspetto->enabled());
    EXPECT_EQ(f.txtCodAtto->text().toStdString(), "712");

    f.txt(0).setText(QStringLiteral("C:\\BILANCIO.PDF"));
    boxes->answer(ui::vbOK, QStringLiteral("Il file scelto deve avere estensione XBRL"));
    // Emptied first so that entering B06 again is a real change of code and runs its checks.
    f.txtCodDocumento->setText(QString());
    f.txtCodDocumento->setText(QStringLiteral("B06"));
    // The mismatch is settled in favour of the code: the file without the xbrl ending is removed
    // and B06 stays.
    EXPECT_EQ(f.txt(0).text(), QString());
    EXPECT_EQ(f.txtCodDocumento->text().toStdString(), "B06");
}

// ---- Selecting rows -----------------------------------------------------------------

TEST_F(Riepilogo, TheRowsOfABalanceSheetOpenOnlyWhatTheyMayChange) {
    bilancioConParti();
    // Number 8 with no type and no file. The list holds rows 1 to 6 before it, so it stands on
    // list row 7, the row clicked at the end of the test.
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno) VALUES (5, 8)"));
    frm_60_Riepilogo& f = apri();
    clicca(2);
    EXPECT_FALSE(f.txtCodDocumento->enabled());
    EXPECT_FALSE(f.txt(0).enabled());
    EXPECT_FALSE(f.Dtp(0).enabled());
    EXPECT_FALSE(f.Cmd(1).enabled()) << "the cover sheet stays";

    clicca(3);
    EXPECT_FALSE(f.txtCodDocumento->enabled());
    EXPECT_TRUE(f.txt(0).enabled());
    EXPECT_TRUE(f.txtCodAtto->enabled());
    EXPECT_FALSE(f.chkProspetto->enabled());

    clicca(4);
    // The statement shares the sheet's file and deed, which are changed on the sheet and passed on
    // from there. Its pages and date remain its own.
    EXPECT_FALSE(f.txt(0).enabled()) << "the statement's file is the balance sheet's";
    EXPECT_FALSE(f.chk->enabled());
    EXPECT_FALSE(f.txtCodAtto->enabled());
    EXPECT_TRUE(f.txt(6).enabled());
    EXPECT_TRUE(f.txt(7).enabled());
    EXPECT_TRUE(f.Dtp(0).enabled());
    EXPECT_TRUE(f.Cmd(1).enabled());

    clicca(5);
    EXPECT_TRUE(f.txt(0).enabled()) << "the notes may have a file of their own";
    EXPECT_TRUE(f.chk->enabled());
    EXPECT_FALSE(f.txtCodDocumento->enabled());
    EXPECT_TRUE(f.chkProspetto->enabled());

    clicca(7);
    // The incomplete row opens as an edit straight away, with saving offered and adding blocked
    // until it is dealt with.
    EXPECT_TRUE(f.CmdSalva->enabled()) << "a row without a file is completed first";
    EXPECT_FALSE(f.Cmd(2).enabled());
}

TEST_F(Riepilogo, ADoubleClickZoomsTheRow) {
    QString mostrato;
    // The display of the zoom is replaced by a function that keeps the text, so the test can
    // compare it whole without a second window.
    puntiDiIngressoModuli().mostraZoom = [&](const QString& t) { mostrato = t; };
    frm_60_Riepilogo& f = apri();
    clicca(2);
    f.Grd_DblClick(0);
    EXPECT_EQ(mostrato.toStdString(),
              "FILE ALLEGATO:\r\nPROVA001.PDF\r\n\r\nTIPO:\r\nDIS - DISTINTA ZELVO\r\n\r\nATTO:\r\n - ");
}

// The rows store "C:\\L'IMPRESA.PDF"; the user reads the file on this machine
// (the name's case on disk), and the rows keep their stored form through a
// save and find each other by it when deleted.
TEST_F(Riepilogo, TheListTheBoxAndTheZoomShowThisMachinesPath) {
    bilancioConParti();
    const QString locale = disco.filePath(QStringLiteral("l'impresa.pdf"));
    // Created in small letters while the rows hold capitals, so the list can show the name's real
    // case only by looking at the disk.
    fileAllegato(QStringLiteral("l'impresa.pdf"));
    QString zoom;
    puntiDiIngressoModuli().mostraZoom = [&](const QString& t) { zoom = t; };
    frm_60_Riepilogo& f = apri();
    for (int riga : {3, 4, 5}) EXPECT_EQ(f.Grd(0).textMatrix(riga, 2), locale) << riga;
    EXPECT_EQ(f.Grd(0).textMatrix(6, 2), disco.filePath(QStringLiteral("ATTO.PDF"))) << "a file not on disk keeps its name";
    EXPECT_EQ(f.Grd(0).textMatrix(2, 2).toStdString(), "PROVA001.PDF") << "a name without a folder stays";
    clicca(3);
    EXPECT_EQ(f.txt(0).text(), locale);
    f.Grd_DblClick(0);
    EXPECT_TRUE(zoom.startsWith(QStringLiteral("FILE ALLEGATO:\r\n") + locale + QStringLiteral("\r\n"))) << zoom.toStdString();

    f.Dtp(0).setText(QStringLiteral("30/12/2023"));
    f.CmdSalva_Click();
    EXPECT_EQ(campo(3, "dataDocumento").toStdString(), "30/12/2023");
    // The local path was on screen during the save; had it been written back, the sheet would no
    // longer match its parts by file name.
    for (long id : {3, 4, 5}) EXPECT_EQ(campo(id, "nomeFile").toStdString(), "C:\\L'IMPRESA.PDF") << id;

    clicca(4);
    // Deletion starts from the statement and still finds the sheet through the stored name. The
    // deed, row 6, is the one that remains.
    boxes->answer(ui::vbYes, QStringLiteral("tutti gli allegati collegati al B00"));
    f.Cmd(1).setValue(true);
    EXPECT_EQ(conta(QStringLiteral("IDMODULO_RP = 5 AND IDInterno > 2")), 1) << "the balance sheet went with its parts";
    EXPECT_TRUE(QFile::exists(locale));
}

TEST_F(Riepilogo, ApplicaValidatesTheFormWhenTheBoxIsTicked) {
    QStringList chiamate;
    // The recorder stands in for the validation and notes the arguments it is called with.
    puntiDiIngressoModuli().validazioneImmediataModulo = [&](const dao::DatabasePtr&, long pratica, long modulo,
                                                             const QString& codice, const ListaRiquadri&) {
        chiamate << QString::number(pratica) + QLatin1Char('/') + QString::number(modulo) + QLatin1Char('/') + codice;
    };
    frm_60_Riepilogo& f = apri();
    f.ChkValidazione->setValue(ui::vbChecked);
    nuovoDocumento(QStringLiteral("a.pdf"));
    compila(QStringLiteral("A01"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10/01/2024"));
    f.CmdSalva_Click();
    // Comparing the whole list also proves that a single save validates once: filing 1, summary 5,
    // form code O.
    EXPECT_EQ(chiamate, QStringList{QStringLiteral("1/5/O")});
}

// ---- The date box ----------------------------------------------------------------

TEST_F(Riepilogo, TheDateIsCompletedAndMayNotBeInTheFuture) {
    // The clock is fixed before the form opens, so the limits do not depend on the day the tests
    // run. With today at 10 June 2024, the 10th passes and the 11th is refused.
    vb::setClock([] { return QDateTime(QDate(2024, 6, 10), QTime(9, 0)); });
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("a.pdf"));
    f.Dtp(0).setText(QStringLiteral("10062024"));
    f.Dtp(0).onLostFocus();
    EXPECT_EQ(f.Dtp(0).text().toStdString(), "10/06/2024") << "today is accepted";
    f.Dtp(0).setText(QStringLiteral("11/06/2024"));
    boxes->answer(ui::vbOK, QStringLiteral("La data documento non può essere posteriore alla data odierna"));
    f.Dtp(0).onLostFocus();
    EXPECT_EQ(f.Dtp(0).text(), QString());
    // Day 32 does not exist, so this is refused as a wrong value and not as a future date. In both
    // cases the box is emptied.
    f.Dtp(0).setText(QStringLiteral("32012024"));
    boxes->answer(ui::vbOK, QStringLiteral("Valore data errato!"));
    f.Dtp(0).onLostFocus();
    EXPECT_EQ(f.Dtp(0).text(), QString());
}

// ---- Closing ----------------------------------------------------------------------

struct Chiusura {
    const char* nome;
    int risposta;
    bool chiusa;
    long righe;
};
void PrintTo(const Chiusura& c, std::ostream* os) { *os << c.nome; }

class ChiusuraConRigaNuova : public Riepilogo, public ::testing::WithParamInterface<Chiusura> {};

TEST_P(ChiusuraConRigaNuova, AsksAndLeavesNoPlaceholder) {
    frm_60_Riepilogo& f = apri();
    nuovoDocumento(QStringLiteral("a.pdf"));
    compila(QStringLiteral("A01"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10/01/2024"));
    boxes->answer(GetParam().risposta, QStringLiteral("Modifiche in corso!\rSalvarle?"));
    f.cmdChiudi_Click();
    EXPECT_EQ(f.loaded(), !GetParam().chiusa);
    EXPECT_EQ(conta(QStringLiteral("IDMODULO_RP = 5")), GetParam().righe);
    if (GetParam().risposta == ui::vbYes) {
        EXPECT_EQ(campo(3, "tipoDocumento").toStdString(), "A01");
    }
}

// Yes saves the document, which makes three rows; No deletes the placeholder and leaves two.
// Cancel also counts three, because the window stays open and the placeholder is still being
// edited.
INSTANTIATE_TEST_SUITE_P(Risposte, ChiusuraConRigaNuova,
                         ::testing::Values(Chiusura{"Yes", ui::vbYes, true, 3}, Chiusura{"No", ui::vbNo, true, 2},
                                           Chiusura{"Cancel", ui::vbCancel, false, 3}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Riepilogo, ANewRowOpensApplicaAndAnnullaAndClosingWithoutSavingRemovesIt) {
    frm_60_Riepilogo& f = apri();
    f.Cmd(2).setValue(true);
    // Writing the number into the detail counts as a change, so a row that was just added already
    // asks before closing, even though the user has typed nothing.
    EXPECT_TRUE(f.CmdSalva->enabled()) << "the new row's number is written into the detail";
    EXPECT_EQ(f.txt(9).text().toStdString(), "3");
    boxes->answer(ui::vbNo, QStringLiteral("Modifiche in corso!\rSalvarle?"));
    f.cmdChiudi_Click();
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(conta(QStringLiteral("IDMODULO_RP = 5")), 2);
    // The number of the current form is reset on closing.
    EXPECT_EQ(globali().idModuloCorrente, 0);
}

TEST_F(Riepilogo, AddingStopsAtFortyRows) {
    // With the fixture's two rows, numbers 3 to 40 bring the summary to exactly 40, the most it
    // may hold.
    for (int i = 3; i <= 40; ++i)
        esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile) VALUES (5, ?, 'A01', ?)"),
               dao::Params{vb::Variant(i), vb::Variant(QStringLiteral("C:\\F%1.PDF").arg(i))});
    frm_60_Riepilogo& f = apri();
    boxes->answer(ui::vbOK, QStringLiteral("Raggiunto numero massimo di allegati!"));
    f.Cmd(2).setValue(true);
    EXPECT_EQ(conta(QStringLiteral("IDMODULO_RP = 5")), 40);
    esegui(QStringLiteral("DELETE FROM MODULO_RP WHERE IDMODULO_RP = 5 AND IDInterno = 40"));
    // The form's list still shows 40 rows after the direct delete, so it is read again before
    // adding is tried. The largest number is then 39, and the new row takes 40.
    f.CaricaGriglia();
    f.Cmd(2).setValue(true);
    EXPECT_EQ(conta(QStringLiteral("IDMODULO_RP = 5 AND IDInterno = 40")), 1) << "the 40th row takes the largest number plus 1";
}

}  // namespace
