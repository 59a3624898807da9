// The window utilities, the small shared windows (occurrence picker, panel
// legend), the tab-mark pictures, the grid panels' edge cases, the index
// query with the network reconfiguration, and the shipped legal-form table.

#include "core/common/commonFlexGrid.h"
#include "desktop/framework/Frm_57_Legenda_Riquadri.h"
#include "desktop/framework/ImmaginiSegni.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/frm_70_SelezionaOccorenza.h"
#include "desktop/framework/funzioniGUIEsiti.h"
#include "desktop/framework/funzioniGUIGriglie.h"
#include "desktop/framework/funzioniGUIIndice.h"
#include "desktop/framework/tests/ModuloDiProva.h"
#include "automation/services/FinestreCondivise.h"
#include "platform/ui/Look.h"
#include "platform/win/Profili.h"
#include "tests/support/ErrorOf.h"

#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>

namespace {

// Calls the framework's window utilities directly and judges them by the widgets, recordsets and
// shared state they leave behind. The tests on prova::BaseModulo work on its database, and Griglie
// adds a bare window with a grid, a detail frame and four buttons. Answers to message boxes are
// queued with boxes->answer, and modal windows are driven by a callback given to
// dialogs->driveModal; both have to be in place before the call that opens the box or window. The
// open forms, the panel list, the globals and the entry-point hooks outlive a single call, so a
// test sets what it needs and several put it back at their end.
class Finestre : public prova::BaseModulo {};

// Two lookups with different rules: EsisteModuloAperto accepts the upper-case name as a form
// window, while CercaFormAperto compares names exactly, so the same window is missed when asked
// for in mixed case.
TEST_F(Finestre, FormWindowsAreKnownByNameWithoutRegardToCase) {
    EXPECT_FALSE(funzioniGUI::EsisteModuloAperto()) << "only the main window";
    ui::Form ints(QStringLiteral("FRM_14_MODULOINTS"));
    ints.load();
    EXPECT_TRUE(funzioniGUI::EsisteModuloAperto());
    // Starts at a value that is neither a failure nor a likely index, so the -1 below proves that
    // a failed search overwrites it.
    long indice = 5;
    EXPECT_FALSE(funzioniGUI::CercaFormAperto(QStringLiteral("frm_14_ModuloINTS"), indice)) << "with case";
    EXPECT_EQ(indice, -1);
    // A second window with the same name makes the search ambiguous on purpose: the index expected
    // is that of the window loaded last.
    ui::Form altra(QStringLiteral("FRM_14_MODULOINTS"));
    altra.load();
    EXPECT_TRUE(funzioniGUI::CercaFormAperto(QStringLiteral("FRM_14_MODULOINTS"), indice));
    EXPECT_EQ(indice, ui::forms().indexOf(&altra)) << "the later one";
    ints.unload();
    altra.unload();
}

// Three kinds of control show the three outcomes: a label takes the font only, a button takes bold
// as well, and a check box keeps what it had.
TEST_F(Finestre, TheFontGoesToFieldsAndLabelsButtonsAlsoBecomeBold) {
    ui::Form w(QStringLiteral("frm_Prova"));
    auto* l = new ui::Label(w.body(), QStringLiteral("x"));
    auto* b = new ui::CommandButton(w.body(), QStringLiteral("y"));
    auto* c = new ui::CheckBox(w.body(), QStringLiteral("z"));
    // Given a font of its own first, so that an untouched check box can be told from one that
    // merely had the same default.
    c->setFontName(QStringLiteral("Serif"));
    funzioniGUI::ImpostaCarattereForm(w, QStringLiteral("Tahoma"));
    EXPECT_EQ(l->fontName().toStdString(), "Tahoma");
    EXPECT_FALSE(l->fontBold());
    EXPECT_TRUE(b->fontBold());
    EXPECT_EQ(c->fontName().toStdString(), "Serif") << "other kinds are left alone";
}

// Centring is called once while maximised and once in the normal state; only the second call has a
// position to compare.
TEST_F(Finestre, AMaximisedWindowIsNotCentred) {
    ui::Form w(QStringLiteral("frm_Prova"));
    w.moveTwips(30, 45, 3000, 2000);
    w.setWindowStateCode(ui::vbMaximized);
    funzioniGUI::CentraForm(w);
    // Back to the normal state and to the starting position, so that the centred left edge can
    // come only from the second call. The expected value is half of the screen width left over, in
    // twips.
    w.setWindowStateCode(ui::vbNormal);
    w.moveTwips(30, 45, 3000, 2000);
    funzioniGUI::CentraForm(w);
    EXPECT_EQ(w.leftTwips(), (ui::screenWidthTwips() - w.widthTwips()) / 2);
}

// The same field is forbidden for SR and allowed for SP, so the answer depends on the legal form's
// own column.
TEST_F(Finestre, AFieldForbiddenForTheLegalForm) {
    EXPECT_TRUE(funzioniGUI::CampoVietatoPerFormaGiuridica(QStringLiteral("S"), 86, 140, QStringLiteral("SR")));
    EXPECT_FALSE(funzioniGUI::CampoVietatoPerFormaGiuridica(QStringLiteral("S"), 86, 140, QStringLiteral("SP")));
    EXPECT_EQ(testsupport::errorOf([] {
                  // Pasted as it stands between brackets, this text would read as two valid
                  // conditions and raise nothing. Error 3061, DAO's code for a name it cannot
                  // resolve, shows that it is taken as one column name which the table does not
                  // have.
                  funzioniGUI::CampoVietatoPerFormaGiuridica(QStringLiteral("S"), 86, 140, QStringLiteral("SP]='V' OR [SR"));
              }),
              3061);
}

// Compares the sets both ways: a code without a column fails, and so does a column without a code.
// A legal form added to either code table therefore needs its column here too. Names are
// upper-cased on both sides, so case does not count, and columns beginning with Coord_ are left
// out because they are not codes.
TEST_F(Finestre, TheLegalFormColumnsAreTheCodesOfTheTwoTables) {
    QSet<QString> codici;
    auto rs = db->openRecordset(QStringLiteral("SELECT CODICE FROM TABELLA_FGO UNION SELECT CODICE FROM TABELLA_FGS"));
    for (; !rs->eof(); rs->moveNext()) codici.insert(rs->fields(0).value().toText().toUpper());
    QSet<QString> colonne;
    // Held in a variable so that the table definition stays alive while campi refers to its
    // fields.
    dao::TableDefPtr tabella = db->tableDefs()[QStringLiteral("Ctr_Forma_Giuridica_Registro_Imprese")];
    dao::Fields& campi = tabella->fields();
    for (int i = 0; i < campi.count(); ++i)
        if (!campi[i].name().startsWith(QLatin1String("Coord_"))) colonne.insert(campi[i].name().toUpper());
    EXPECT_EQ(colonne, codici);
}

// Asking twice for one number gives equal pictures and different numbers give different ones,
// without which the equality would prove nothing. The number 10 is out of range and raises error
// 9, Visual Basic's subscript out of range.
TEST_F(Finestre, ThePicturesOfTheTabMarksAreDrawnOnce) {
    EXPECT_TRUE(ImmaginiSegni::immagineScheda(5) == ImmaginiSegni::immagineScheda(5));
    EXPECT_FALSE(ImmaginiSegni::immagineScheda(1) == ImmaginiSegni::immagineScheda(7));
    EXPECT_EQ(testsupport::errorOf([] { ImmaginiSegni::immagineScheda(10); }), 9);
}

// One step of the tab's picture: the number shown now, the outcome code of the next panel, and the
// number expected after it.
struct Passaggio {
    int attuale;
    const char* valido;
    int nuova;
};
class ImmaginiEsito : public ::testing::TestWithParam<Passaggio> {};

TEST_P(ImmaginiEsito, ATabShowsTheWorstOutcomeOfItsPanels) {
    EXPECT_EQ(funzioniGUI::immagineEsito(GetParam().attuale, QString::fromLatin1(GetParam().valido)), GetParam().nuova);
}

// The numbers form two separate groups, one reached from 2 (6, 8, 7) and one from 0 (4, 9, 5), and
// no step crosses between them. In both, outcome "1" is the mildest, "2" is worse and "0" is the
// worst: 6 becomes 8 on "2" and 7 on "0", while 7 stays 7 on "1". A code that is none of these,
// such as "x", leaves the picture as it was.
INSTANTIATE_TEST_SUITE_P(Tabella, ImmaginiEsito,
                         ::testing::Values(Passaggio{2, "1", 6}, Passaggio{2, "2", 8}, Passaggio{2, "0", 7}, Passaggio{6, "2", 8},
                                           Passaggio{6, "0", 7}, Passaggio{7, "1", 7}, Passaggio{8, "1", 8}, Passaggio{8, "0", 7},
                                           Passaggio{0, "1", 4}, Passaggio{0, "2", 9}, Passaggio{0, "0", 5}, Passaggio{4, "2", 9},
                                           Passaggio{9, "1", 9}, Passaggio{9, "0", 5}, Passaggio{5, "1", 5}, Passaggio{4, "x", 4}));

// A tab's picture is built by feeding each result into the next call, so the order of the panels
// must not matter. From 2, "1" gives 6 and then "0" gives 7; the other way round, "0" gives 7 at
// once and "1" cannot lower it.
TEST(ImmaginiEsitoOrdine, AMandatoryValidPanelAndAnInvalidOneGiveSevenInEitherOrder) {
    using funzioniGUI::immagineEsito;
    EXPECT_EQ(immagineEsito(immagineEsito(2, QStringLiteral("1")), QStringLiteral("0")), 7);
    EXPECT_EQ(immagineEsito(immagineEsito(2, QStringLiteral("0")), QStringLiteral("1")), 7);
    // The group starting from 0 behaves alike: 5 is kept when "2" follows, and 9 gives way to 5
    // when "0" follows.
    EXPECT_EQ(immagineEsito(immagineEsito(0, QStringLiteral("0")), QStringLiteral("2")), 5);
    EXPECT_EQ(immagineEsito(immagineEsito(0, QStringLiteral("2")), QStringLiteral("0")), 5);
}

// The picker hands its result back through the recordset itself: the caller finds it on the record
// chosen. Neither confirming nor closing is possible while no row is chosen.
TEST_F(Finestre, TheOccurrencePickerInsistsOnARowAndPositionsTheRecordset) {
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, cognome, nome) VALUES (12, 'ROSSI', 'ANNA');"
                          "INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, cognome, nome) VALUES (15, 'ROSSI', 'BRUNO');"
                          "INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, cognome, nome) VALUES (17, 'ROSSI', 'CARLA')"));
    auto rs = db->openRecordset(
        QStringLiteral("SELECT IDPersona, cognome, nome FROM ANAGRAFICA_PERSONE_FISICHE ORDER BY nome"), dao::dbOpenSnapshot);
    // Registered before the picker opens, because the opening call further down returns only when
    // the window has closed. The callback runs while the window is up and has to end by closing
    // it.
    dialogs->driveModal(QStringLiteral("frm_70_SelezionaOccorenza"), [this](ui::Form& f) {
        auto& w = dynamic_cast<frm_70_SelezionaOccorenza&>(f);
        // One header row and three records; row 0 is the header, so being on it means that nothing
        // is chosen.
        EXPECT_EQ(w.Grid1->rows(), 4);
        EXPECT_EQ(w.Grid1->row(), 0) << "no row chosen at first";
        // The hidden column was given as field 0 and is found at grid column 1: grid columns are
        // one ahead of the recordset's fields.
        EXPECT_EQ(w.Grid1->colWidth(1), 0) << "the key column is hidden";
        EXPECT_EQ(w.lbl->caption().toStdString(), "Sono state riscontrate 3 occorrenze");
        boxes->answer(ui::vbOK, QStringLiteral("Attenzione, deve essere selezionata almeno una occorrenza"));
        w.CmdConferma->setValue(true);
        EXPECT_TRUE(w.loaded());
        // Queued a second time because closing the window runs the same check again and shows its
        // own box.
        boxes->answer(ui::vbOK, QStringLiteral("Attenzione, deve essere selezionata almeno una occorrenza"));
        EXPECT_FALSE(w.unload()) << "nor closed without one";
        // Model rows start below the header, so row 1 is the second record by name: BRUNO, key 15.
        // A real mouse click is sent to test the whole path from the viewport to the stored key.
        const QRect cella = w.Grid1->visualRect(w.Grid1->model()->index(1, 1));
        QTest::mouseClick(w.Grid1->viewport(), Qt::LeftButton, Qt::NoModifier, cella.center());
        EXPECT_EQ(w.chiaveSelezionata().toStdString(), "15");
        w.CmdConferma->setValue(true);
    });
    QStringList titoli = {QStringLiteral("IDPersona"), QStringLiteral("Cognome"), QStringLiteral("Nome")};
    QList<long> nascoste = {0};
    // The request carries plain pointers to the recordset, the titles and the hidden columns, all
    // owned by this test, so they must live until the call returns.
    newZelvoDll3::ApriSelezioneOccorrenze a;
    a.rs = rs.get();
    a.intestazione = &titoli;
    a.colonne = &nascoste;
    a.didascalia = QStringLiteral("Sono state riscontrate 3 occorrenze");
    a.nomeCampoChiave = QStringLiteral("IDPersona");
    newZelvoDll3::apriSelezioneOccorrenze(a);
    ASSERT_FALSE(rs->eof());
    // The key 15 picked in the window has become the recordset's current record.
    EXPECT_EQ(rs->value(QStringLiteral("nome")).toText().toStdString(), "BRUNO");
}

// Companies of one name told apart by their chamber: the last column is in
// view without scrolling sideways.
TEST_F(Finestre, TheOccurrencePickerShowsItsLastColumnWithoutScrolling) {
    // The two companies share name and tax code and differ only in REA number and chamber, so the
    // user needs the last column to choose.
    esegui(QStringLiteral(
        "INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, Denominazione1, Denominazione2, CodiceFiscale, numeroREA, CCIAAdi) "
        "VALUES (1, 'COSTRUZIONI EDILI ROSSI', 'SRL', '01234567897', 1234567, 'RM');"
        "INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, Denominazione1, Denominazione2, CodiceFiscale, numeroREA, CCIAAdi) "
        "VALUES (2, 'COSTRUZIONI EDILI ROSSI', 'SRL', '01234567897', 7654321, 'MI')"));
    auto rs = db->openRecordset(QStringLiteral("SELECT IDImpresa, Denominazione1, Denominazione2, CodiceFiscale, "
                                               "numeroREA, CCIAAdi FROM ANAGRAFICA_IMPRESE ORDER BY IDImpresa"),
                                dao::dbOpenSnapshot);
    dialogs->driveModal(QStringLiteral("frm_70_SelezionaOccorenza"), [](ui::Form& f) {
        auto& w = dynamic_cast<frm_70_SelezionaOccorenza&>(f);
        // Lets pending layout and resize events run, otherwise the widths below would be measured
        // before the window has settled.
        QCoreApplication::processEvents();
        const int ultima = w.Grid1->cols() - 1;
        EXPECT_EQ(w.Grid1->textMatrix(0, ultima).toStdString(), "CCIAA");
        // The right edge of the last column has to fall inside the viewport. The checks after it
        // make sure that this is not obtained by scrolling, nor by a window wider than the screen.
        EXPECT_LE(w.Grid1->columnViewportPosition(ultima) + w.Grid1->columnWidth(ultima), w.Grid1->viewport()->width());
        EXPECT_EQ(w.Grid1->horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(w.frameGeometry().width(), w.screen()->availableGeometry().width());
        // The handlers are called by hand, in the order a user would trigger them: the click
        // stores the key of the current row, then the double click confirms it. Row 2 is the
        // second company, the one in MI.
        w.Grid1->setRow(2);
        w.Grid1->onClick();
        w.Grid1->onDblClick();
    });
    frm70SelezionaOccorenza().OpenForm(*rs,
                                       {QStringLiteral("IDImpresa"), QStringLiteral("Denominazione 1"),
                                        QStringLiteral("Denominazione 2"), QStringLiteral("Codice Fiscale"),
                                        QStringLiteral("Num. REA"), QStringLiteral("CCIAA")},
                                       {0}, QStringLiteral("Sono state riscontrate 2 occorrenze"),
                                       QStringLiteral("IDImpresa"));
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->value(QStringLiteral("CCIAAdi")).toText().toStdString(), "MI");
}

// The key column is found by comparing the titles with the key's name exactly. "idPersona" is not
// "IDPersona", so the first field serves as key and the chosen text is the surname VERDI. The
// recordset is then searched for an IDPersona equal to VERDI, finds none and is left at its end.
TEST_F(Finestre, AKeyTitleThatDiffersInCaseDoesNotCount) {
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, cognome) VALUES (3, 'VERDI')"));
    auto rs = db->openRecordset(QStringLiteral("SELECT cognome, IDPersona FROM ANAGRAFICA_PERSONE_FISICHE"), dao::dbOpenSnapshot);
    dialogs->driveModal(QStringLiteral("frm_70_SelezionaOccorenza"), [](ui::Form& f) {
        auto& w = dynamic_cast<frm_70_SelezionaOccorenza&>(f);
        w.Grid1->setRow(1);
        w.Grid1->onClick();
        EXPECT_EQ(w.chiaveSelezionata().toStdString(), "VERDI") << "the key column is the first field";
        w.Grid1->onDblClick();
    });
    frm70SelezionaOccorenza().OpenForm(*rs, {QStringLiteral("Cognome"), QStringLiteral("idPersona")}, {},
                                       QStringLiteral("Scegli"), QStringLiteral("IDPersona"));
    EXPECT_TRUE(rs->eof()) << "no key equals the chosen text";
}

namespace {
// Where the code puts it, as far as its whole frame stays on the screen.
void AtOrOnTheScreen(const ui::Form& l, long top, long left) {
    const QRect libero = l.screen()->availableGeometry();
    const QRect cornice = l.frameGeometry();
    EXPECT_TRUE(libero.contains(cornice));
    // With room for the title bar and borders a window manager adds.
    constexpr int kBordi = 40;
    // Twips round to whole pixels; a window moved back onto the screen may
    // come back within its frame's margins (3 pixels).
    const bool mossa = ui::pixels(left) + cornice.width() + kBordi > libero.right();
    // At 15 twips to the pixel, 45 is three pixels and 15 is one. There a left of 11200 is about
    // pixel 747: with a frame 300 wide and the 40 of margin it reaches 1087, so on a screen 1024
    // wide the window counts as moved and its top gets the wider tolerance.
    const double tolleranza = mossa ? 45 : 15;
    if (ui::pixels(top) + cornice.height() + kBordi <= libero.bottom()) EXPECT_NEAR(l.topTwips(), top, tolleranza);
    if (!mossa) EXPECT_NEAR(l.leftTwips(), left, 15);
}
}  // namespace

// Opening positions the legend only when it is not loaded yet. The same object is used throughout,
// and it can be opened again after an unload.
TEST_F(Finestre, TheLegendOpensOnceWhereItBelongs) {
    Frm_57_Legenda_Riquadri& l = frm57LegendaRiquadri();
    l.OpenForm();
    EXPECT_TRUE(l.loaded());
    EXPECT_EQ(l.caption().toStdString(), "(57) Stati di un Riquadro");
    AtOrOnTheScreen(l, 6500, 11200);
    EXPECT_TRUE(l.Image2->picture() == ImmaginiSegni::immagineStatoRiquadro(3));
    EXPECT_EQ(l.Label3->caption().toStdString(), "Riquadro da controllare");
    // Moved away from its opening place, so that a second OpenForm that positioned it again would
    // be noticed.
    l.moveTwips(100, 100);
    l.OpenForm();
    EXPECT_NEAR(l.topTwips(), 100, 15) << "brought to the front where it is";
    // Unloading forgets the position the window was moved to: the next opening uses the original
    // one.
    l.unload();
    l.OpenForm();
    AtOrOnTheScreen(l, 6500, 11200);
    l.unload();
}

// A grid panel reduced to its parts, to call the grid functions without a module window. The grid
// starts with its header row alone, and a test adds the rows it needs. The controls are children
// of w or of the detail frame, and Qt deletes them with their parent, so the raw pointers here own
// nothing.
class Griglie : public prova::BaseModulo {
protected:
    void SetUp() override {
        BaseModulo::SetUp();
        griglia = new ui::FlexGrid(w.body(), 1, 3);
        dettaglio = new ui::Frame(w.body());
        descrizione = new ui::TextBox(dettaglio);
        for (int i = 0; i < 4; ++i) pulsanti_[i] = new ui::CommandButton(w.body());
        // Filled by position: the order of the struct's members decides which part each button
        // plays.
        pulsanti = {pulsanti_[0], pulsanti_[1], pulsanti_[2], pulsanti_[3]};
    }
    ui::Form w{QStringLiteral("frm_Prova")};
    ui::FlexGrid* griglia;
    ui::Frame* dettaglio;
    ui::TextBox* descrizione;
    ui::CommandButton* pulsanti_[4];
    PulsantiGriglia pulsanti;
    bool caricamento = false;
};

// Loading no rows turns the delete button off, and setting up the panel afterwards turns it on
// again. An enabled button is thus no proof that there is a row, and CancellaOccorrenza has to
// find that out for itself.
TEST_F(Griglie, AnEmptyQueryLeavesTheHeaderAndItsDeleteButtonForThePanel) {
    // Replaces the shared panel list with a single entry; its idRiquadro of 3 is what ties it to
    // the 3 passed to the calls below.
    riquadriModulo().assign(1, InfoRiquadro());
    riquadriModulo()[0].idRiquadro = 3;
    riquadriModulo()[0].daCompilare = true;
    funzioniGUI::CaricaGrigliaOccorrenze(QStringLiteral("SELECT * FROM FIGLIO_PROVA WHERE IDMODULO_PROVA = 99"), *griglia, 1,
                                         99, 3, pulsanti.Cancella, false, 0);
    EXPECT_EQ(griglia->rows(), 1);
    EXPECT_FALSE(pulsanti.Cancella->enabled());
    funzioniGUI::ImpostaGrigliaRiquadro(3, riquadriModulo(), w, *griglia, pulsanti, *dettaglio, nullptr);
    EXPECT_TRUE(pulsanti.Cancella->enabled());
    EXPECT_FALSE(riquadriModulo()[0].datiGriglia);
    EXPECT_FALSE(dettaglio->enabled());
    // Returns false with only the header present, before asking for confirmation: no answer is
    // queued for a question.
    EXPECT_FALSE(funzioniGUI::CancellaOccorrenza(QStringLiteral("DELETE FROM FIGLIO_PROVA"), 1, 1, QStringLiteral("9"), 3,
                                                 riquadriModulo(), w, nullptr, *griglia, pulsanti, false, dettaglio, nullptr,
                                                 caricamento))
        << "nothing to delete";
    EXPECT_TRUE(funzioniGUI::ElencaRigheEliminate(*griglia).isEmpty());
}

// Three deletions in a row on two rows: one without a key, one repeated with no new row chosen,
// and one with a key.
TEST_F(Griglie, ARowWithoutAKeyIsMarkedButNothingIsDeleted) {
    // The first value is the key. Empty, it stands for a row that was added but is not in the
    // table yet.
    commonFlexGrid::FG_AggiungiRiga(*griglia, {QString(), QStringLiteral("nuova")});
    commonFlexGrid::FG_AggiungiRiga(*griglia, {QStringLiteral("2"), QStringLiteral("SECONDA")});
    griglia->setRow(1);
    QStringList inSospeso;
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    // The statement passed names a record that does exist, so running or queuing it would show. As
    // the row has no key, the row is marked, the statement is dropped and the queue stays empty.
    EXPECT_TRUE(funzioniGUI::CancellaOccorrenza(QStringLiteral("DELETE FROM FIGLIO_PROVA WHERE IDFiglio = 1"), 1, 1,
                                                QStringLiteral("9"), 3, riquadriModulo(), w, nullptr, *griglia, pulsanti,
                                                false, dettaglio, &inSospeso, caricamento));
    EXPECT_TRUE(inSospeso.isEmpty());
    EXPECT_EQ(funzioniGUI::ElencaRigheEliminate(*griglia), QList<int>{1});
    EXPECT_TRUE(pulsanti.Cancella->enabled()) << "a live row remains";
    boxes->answer(ui::vbOK, QStringLiteral("Selezionare l'occorrenza che si vuole cancellare"));
    // The row just marked cannot be deleted again: the user is told to choose one, and the result
    // is false.
    EXPECT_FALSE(funzioniGUI::CancellaOccorrenza(QString(), 1, 1, QStringLiteral("9"), 3, riquadriModulo(), w, nullptr,
                                                 *griglia, pulsanti, false, dettaglio, &inSospeso, caricamento));
    griglia->setRow(2);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    // With a null queue the statement is run immediately instead of being kept for the window's
    // save. The table goes from two records to one, which also confirms that the statement of the
    // first call never ran. No live row is left, so the delete button goes off.
    funzioniGUI::CancellaOccorrenza(QStringLiteral("DELETE FROM FIGLIO_PROVA WHERE IDFiglio = 2"), 1, 1, QStringLiteral("9"), 3,
                                    riquadriModulo(), w, nullptr, *griglia, pulsanti, false, dettaglio, nullptr, caricamento);
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 1) << "without a queue it runs at once";
    EXPECT_FALSE(pulsanti.Cancella->enabled());
}

// The return value of AggiungiOccorrenza is the new mode: 0 when refused, 1 when a row is being
// added.
TEST_F(Griglie, AddingHonoursItsLimitAndSavingNeedsAValue) {
    for (int i = 0; i < 7; ++i) commonFlexGrid::FG_AggiungiRiga(*griglia, {QString::number(i + 1), QStringLiteral("x")});
    boxes->answer(ui::vbOK, QStringLiteral("Non è possibile aggiungere più di 7 occorrenze!"));
    EXPECT_EQ(funzioniGUI::AggiungiOccorrenza(w, *griglia, {}, *dettaglio, pulsanti, nullptr, caricamento, 7), 0);
    // Rows marked as deleted do not count towards the limit: seven rows less one leave six, so an
    // addition is allowed again although the grid still holds seven.
    commonFlexGrid::FG_MarcaRigaEliminata(*griglia, 3);
    EXPECT_EQ(funzioniGUI::AggiungiOccorrenza(w, *griglia, {{1, descrizione}}, *dettaglio, pulsanti, nullptr, caricamento, 7), 1);
    // While a row is being typed the grid is locked and the bound field is open, so the selection
    // cannot change under the detail.
    EXPECT_FALSE(griglia->enabled());
    EXPECT_TRUE(descrizione->enabled());
    EXPECT_EQ(funzioniGUI::AggiungiOccorrenza(w, *griglia, {}, *dettaglio, pulsanti, nullptr, caricamento, 0), 1) << "no limit";
    long modo = 1;
    // With no bound field there is no value to store: the save returns false and leaves the mode
    // at 1, so the addition is still in progress.
    EXPECT_FALSE(funzioniGUI::SalvaOccorrenza(w, *griglia, *dettaglio, {}, QStringLiteral("IDFiglio"), 1, nullptr, nullptr, modo));
    EXPECT_EQ(modo, 1);
}

// Filing 1 comes from the fixture, and 2 and 3 are added here. Filing 3 is left out for its module
// description, "Concordato fallimentare", and the rest come with the highest number first, hence
// 2, 1. Filing 2 has the legal form ZZ, which has no description, and must still be listed.
TEST_F(Finestre, TheIndexQueryListsFilingsWithoutConcordatoNewestFirst) {
    esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, ImpresaSoggetto, FormaGiuridica) VALUES (2, 'B', 'BETA', 'ZZ');"
                          "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, "
                          "DescrizioneModulo) VALUES (2, 1, 2, '9', True, 'Altro');"
                          "INSERT INTO PRATICHE (IDPratica, CodiceZelvo) VALUES (3, 'C');"
                          "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, "
                          "DescrizioneModulo) VALUES (3, 1, 3, '9', True, 'Concordato fallimentare')"));
    dao::RecordsetPtr rs;
    funzioniGUI::ApriIndicePratiche(rs);
    QList<long> id;
    for (; !rs->eof(); rs->moveNext()) id << rs->value(QStringLiteral("IDPratica")).toLong();
    EXPECT_EQ(id, (QList<long>{2, 1}));
    // The loop above ran to the end; the recordset goes back to filing 2 before its description is
    // read.
    rs->moveFirst();
    EXPECT_TRUE(rs->value(QStringLiteral("DESCRIZIONE")).toText().isEmpty()) << "a legal form in neither table";
    EXPECT_EQ(rs->fields().count(), 14);
}

// An automation object that only counts how often its configuration is opened. It changes no
// setting, so what the program reads afterwards is what the test wrote in the ini file.
class Componente : public com::DispatchObject {
public:
    Componente() {
        addMethod(QStringLiteral("ApriConfigurazione"), [this](com::Args&) {
            ++aperture;
            return vb::Variant();
        });
    }
    int aperture = 0;
};

// Four runs, each with a different path in the ini file: the same path, one that differs in case,
// a new one with the index window open, and one whose connection fails. The workstation's name is
// read again even when the path has not changed.
TEST_F(Finestre, TheNetworkConfigurationMovesTheProgramOnlyForANewPath) {
    Globali& v = globali();
    v.fileINI = programma->path(QStringLiteral("LIB/rete.ini"));
    v.percorsoDB = QStringLiteral("/condivisa/zelvo.mdb");
    win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("ID_POSTAZIONE"), QStringLiteral("PC7"), v.fileINI);
    win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("PATH_DB_ZELVO"), QStringLiteral("/condivisa/zelvo.mdb"),
                                   v.fileINI);
    int collegamenti = 0, ricariche = 0, fine = 0;
    // Succeeds on the first two calls and fails on the third, which is the last run below, as the
    // first run does not reconnect at all.
    puntiDiIngressoModuli().collegaNuovaBaseDati = [&] { return ++collegamenti < 3; };
    // Counts a reload only when it is given a recordset, and leaves the grid alone.
    puntiDiIngressoModuli().caricaGrigliaIndice = [&](ui::Form&, const dao::RecordsetPtr& rs) { ricariche += rs ? 1 : 0; };
    puntiDiIngressoModuli().terminaProgramma = [&] { ++fine; };
    auto componente = std::make_shared<Componente>();
    funzioniGUI::ApplicaConfigurazioneRete(componente);
    EXPECT_EQ(componente->aperture, 1);
    EXPECT_EQ(v.idPostazione.toStdString(), "PC7");
    EXPECT_EQ(collegamenti, 0) << "the same path";

    win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("PATH_DB_ZELVO"), QStringLiteral("/CONDIVISA/zelvo.mdb"),
                                   v.fileINI);
    funzioniGUI::ApplicaConfigurazioneRete(componente);
    EXPECT_EQ(collegamenti, 1) << "a path that differs only in case";
    EXPECT_EQ(ricariche, 0) << "no index window";
    // The index window and its grid are found by these names, and only once the window is loaded.
    // Until then a reconnection succeeds without reloading anything.
    ui::Form indice(QStringLiteral("frm_1_Indice"));
    auto* grid = new ui::FlexGrid(indice.body(), 3, 2);
    grid->setName(QStringLiteral("Grid"));
    grid->setTextMatrix(0, 1, QStringLiteral("PRAT."));
    indice.load();
    win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("PATH_DB_ZELVO"), QStringLiteral("/altra/zelvo.mdb"),
                                   v.fileINI);
    funzioniGUI::ApplicaConfigurazioneRete(componente);
    EXPECT_EQ(ricariche, 1);
    // The hook above does not touch the grid, so the drop from three rows to one is the work of
    // ApplicaConfigurazioneRete itself, which empties the grid down to its header before the
    // reload.
    EXPECT_EQ(grid->rows(), 1);
    EXPECT_EQ(grid->textMatrix(0, 1).toStdString(), "PRAT.") << "the header is kept";
    win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("PATH_DB_ZELVO"), QStringLiteral("/persa/zelvo.mdb"),
                                   v.fileINI);
    funzioniGUI::ApplicaConfigurazioneRete(componente);
    EXPECT_EQ(fine, 1) << "a failed reconnection ends the program";
    EXPECT_EQ(ricariche, 1);
    indice.unload();
    // The hooks are shared by the whole program and hold references to this test's local counters,
    // so they have to be cleared before it returns. The checks above are all EXPECT, which lets a
    // failing run reach this line too.
    puntiDiIngressoModuli() = PuntiDiIngressoModuli();
}

}  // namespace
