// List grids: header, rows appended and removed, markers, counts, filling
// from result sets and copying a row into its detail controls.

#include "core/common/commonFlexGrid.h"
#include "core/common/tests/Ambiente.h"
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

#include <QStyle>

using namespace commonFlexGrid;

namespace {

// Each test starts from a header of three headings behind marker column 0, so heading or value i
// of a list lands in grid column i + 1. ID is therefore column 1, and the {0} in SetUp hides it.
class Griglie : public prova::Ambiente {
protected:
    void SetUp() override {
        prova::Ambiente::SetUp();
        // The size is fixed before any row is appended because the widest a column may grow is
        // derived from it: 300 pixels at 15 twips each.
        grid.resize(300, 200);  // 4500 twips wide: half is 2250
        FG_CreaIntestazione(grid, {"ID", "Tipo", "Numero"}, {0});
    }
    // Joins column 0 of every row, header included, so the text before the first bar belongs to
    // row 0. "||!>||X" reads as rows 0 and 1 blank, row 2 "!>", row 3 blank, row 4 "X".
    QString marcatori() {
        QStringList m;
        for (int r = 0; r < grid.rows(); ++r) m << grid.textMatrix(r, 0);
        return m.join(QLatin1Char('|'));
    }
    // The colour can only be read from the current cell, so this moves it and leaves it at (r, 0).
    // Code that runs afterwards must not count on the earlier position.
    long coloreMarcatore(int r) {
        grid.setRow(r);
        grid.setCol(0);
        return grid.cellBackColor();
    }
    // Numbering restarts at 1 on each call, so an ID equals its row number only when the grid held
    // nothing but the header before.
    void righe(int n) {
        for (int i = 1; i <= n; ++i) FG_AggiungiRiga(grid, {QString::number(i), "T" + QString::number(i), "N"});
    }
    ui::FlexGrid grid;
};

TEST_F(Griglie, TheHeaderHasTheMarkerColumnAndHidesTheListedColumns) {
    // Old rows and text are left in place first, to show that building a header takes the grid
    // back to a single row.
    grid.setRows(5);
    grid.setTextMatrix(3, 2, "vecchio");
    // Positions 0 and 2 of the headings are grid columns 1 and 3; Tipo, in column 2, stays
    // visible.
    FG_CreaIntestazione(grid, {"ID", "Tipo", "Numero"}, {0, 2});
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.cols(), 4);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedCols(), 1);
    EXPECT_EQ(grid.textMatrix(0, 0).toStdString(), "");
    EXPECT_EQ(grid.textMatrix(0, 2).toStdString(), "Tipo");
    EXPECT_EQ(grid.colWidth(1), 0);
    EXPECT_EQ(grid.colWidth(3), 0);
    EXPECT_GT(grid.colWidth(2), 0);
    EXPECT_EQ(grid.selectionMode(), ui::flexSelectionByRow);
}

TEST_F(Griglie, HidingColumnsBeyondTheGridShowsItsBox) {
    // No answer is queued yet, because an empty list is expected to raise no box.
    FG_NascondiColonne(grid, {});
    boxes->answer(ui::vbOK, QStringLiteral("Errore 381: "));
    // Position 7 lies outside a grid of four columns. The error does not reach the caller: it ends
    // in a box titled with the procedure's name.
    FG_NascondiColonne(grid, {7});
    EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "FG_NascondiColonne");
    // The mask 0x70 keeps just the icon part of the buttons value, so the comparison ignores which
    // buttons were asked for.
    EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, ui::vbCritical);
}

TEST_F(Griglie, AppendedRowsBecomeCurrentAndWidenVisibleColumnsUpToHalfTheGrid) {
    grid.setColWidth(2, 1000);
    grid.setColWidth(3, 1000);
    FG_AggiungiRiga(grid, {"1", QString(30, 'x'), "abc"});
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.textMatrix(1, 0).toStdString(), "");
    EXPECT_EQ(grid.textMatrix(1, 2), QString(30, 'x'));
    EXPECT_EQ(grid.colWidth(2), 2250) << "half of the grid, not 3000 for 30 characters";
    EXPECT_EQ(grid.colWidth(3), 1000) << "wide enough already";
    EXPECT_EQ(grid.colWidth(1), 0) << "hidden columns stay hidden";

    // Twelve characters at 100 twips each ask for 1200, which is above the 1000 set earlier and
    // below the cap of 2250, so column 3 takes exactly that width.
    FG_AggiungiRiga(grid, {"2", QString(45, 'y'), QString(12, 'z')});
    EXPECT_EQ(grid.colWidth(2), 2250) << "capped at half the grid";
    EXPECT_EQ(grid.colWidth(3), 1200);
    FG_AggiungiRiga(grid, {"3", "a", "b"});
    EXPECT_EQ(grid.colWidth(3), 1200) << "never narrowed";
    EXPECT_EQ(grid.row(), 3);
}

// A value whose characters are wider than 100 twips each in the grid's font
// still shows whole, its cell's margins included.
TEST_F(Griglie, AnAppendedValueShowsWholeInItsColumn) {
    // 300 twips are 20 pixels, too narrow for either value. The second value has fewer characters
    // than the first but wider letters, so counting characters is not enough to size the column.
    grid.setColWidth(3, 300);
    for (const QString& v : {QStringLiteral("18/12/2024"), QStringLiteral("MMMMWWWW")}) {
        FG_AggiungiRiga(grid, {"1", "a", v});
        // Qt's item views keep the focus frame margin plus one pixel free on both sides of a
        // cell's text. Asking the grid's own style keeps the check valid under whichever style is
        // active.
        const int margini = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
        // columnWidth is the Qt view's width in pixels and does not count the marker column, so
        // its index 2 is grid column 3, where the third value goes.
        EXPECT_GE(grid.columnWidth(2), grid.fontMetrics().horizontalAdvance(v) + margini) << v.toStdString();
    }
}

TEST_F(Griglie, RemovingTheOnlyDataRowLeavesTheHeader) {
    righe(1);
    FG_EliminaRiga(grid, 1);
    EXPECT_EQ(grid.rows(), 1);
    righe(1);
    // Row 7 does not exist, yet the call succeeds: with a single data row left the index does not
    // decide what goes.
    FG_EliminaRiga(grid, 7);
    EXPECT_EQ(grid.rows(), 1) << "whichever row was asked for";
    righe(3);
    // With several data rows the index counts. Row 2 goes and the row with ID 3 moves up from row
    // 3 into its place.
    FG_EliminaRiga(grid, 2);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(2, 1).toStdString(), "3");
}

// The marker cell combines states: ">" for the highlighted row, "!" for an error, "!>" for both
// and "X" for a deletion. Moving the highlight must touch the ">" alone.
TEST_F(Griglie, HighlightingMarksTheCurrentRowAndKeepsErrorsAndDeletions) {
    righe(4);
    grid.setTextMatrix(2, 0, FG_SimboloErrore());
    FG_MarcaRigaEliminata(grid, 4);

    EXPECT_TRUE(FG_EvidenziaRiga(grid, 2));
    EXPECT_EQ(marcatori().toStdString(), "||!>||X");
    EXPECT_EQ(coloreMarcatore(2), ui::vbRed);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 0);

    EXPECT_TRUE(FG_EvidenziaRiga(grid, 2));
    EXPECT_EQ(marcatori().toStdString(), "||!>||X") << "twice keeps !>";

    // Row 2 loses its ">" but keeps "!" and turns from red to yellow. Red belongs to the
    // highlighted row whether or not it has an error, and rows with neither state go back to the
    // button face colour.
    EXPECT_TRUE(FG_EvidenziaRiga(grid, 1));
    EXPECT_EQ(marcatori().toStdString(), "|>|!||X");
    EXPECT_EQ(coloreMarcatore(1), ui::vbRed);
    EXPECT_EQ(coloreMarcatore(2), ui::vbYellow);
    EXPECT_EQ(coloreMarcatore(3), ui::vbButtonFace);
    EXPECT_EQ(coloreMarcatore(4), ui::vbButtonFace);

    // The old highlight is taken off before the deleted row is refused, so after a false result no
    // row is highlighted.
    EXPECT_FALSE(FG_EvidenziaRiga(grid, 4));
    EXPECT_EQ(marcatori().toStdString(), "||!||X") << "a deleted row is not highlighted and no > is left";

    // Row 0 is accepted too, but the header gets "?" instead of ">".
    EXPECT_TRUE(FG_EvidenziaRiga(grid, 0));
    EXPECT_EQ(marcatori().toStdString(), "?||!||X");

    // Row 9 is past the last row, 4. The "?" has already been wiped when error 30009 reaches the
    // caller, so a failed call still changes the grid.
    EXPECT_EQ(errore([&] { FG_EvidenziaRiga(grid, 9); }), 30009);
    EXPECT_EQ(marcatori().toStdString(), "||!||X") << "the marks are rewritten before the failure";
}

TEST_F(Griglie, ADeletedRowIsMarkedAndGreyed) {
    righe(2);
    grid.setColWidth(0, 100);
    FG_MarcaRigaEliminata(grid, 1);
    EXPECT_TRUE(FG_RigaEliminata(grid, 1));
    EXPECT_FALSE(FG_RigaEliminata(grid, 2));
    EXPECT_EQ(grid.colWidth(0), 200);
    EXPECT_EQ(coloreMarcatore(1), ui::vbButtonFace);
    // The colour check just above left row 1 current, so setting the column is enough to read the
    // marker cell's font.
    grid.setCol(0);
    EXPECT_TRUE(grid.cellFontBold());
    // Starts at 1 because the marker cell keeps its own colour; the hidden ID column is greyed
    // like the others.
    for (int c = 1; c < grid.cols(); ++c) {
        grid.setRow(1);
        grid.setCol(c);
        EXPECT_EQ(grid.cellForeColor(), ui::vbGrayText);
        EXPECT_EQ(grid.cellBackColor(), ui::rgb(238, 238, 238));
        EXPECT_TRUE(grid.cellFontItalic());
    }
    grid.setColWidth(0, 500);
    FG_MarcaRigaEliminata(grid, 2);
    EXPECT_EQ(grid.colWidth(0), 500) << "a wider marker column stays";
}

TEST_F(Griglie, ActiveRowsAreThoseNotDeleted) {
    EXPECT_EQ(FG_ContaRigheAttive(grid), 0);
    EXPECT_FALSE(FG_EsisteRigaAttiva(grid));
    righe(3);
    // Error and highlight marks do not make a row inactive, so of three rows only the one marked
    // as deleted drops out and the count is 2.
    grid.setTextMatrix(1, 0, "!");
    grid.setTextMatrix(2, 0, ">");
    FG_MarcaRigaEliminata(grid, 3);
    EXPECT_EQ(FG_ContaRigheAttive(grid), 2);
    EXPECT_TRUE(FG_EsisteRigaAttiva(grid));
    FG_MarcaRigaEliminata(grid, 1);
    FG_MarcaRigaEliminata(grid, 2);
    EXPECT_FALSE(FG_EsisteRigaAttiva(grid));
}

// Adds a table with one full row and one row of NULLs, so that both the formatting of values and
// the treatment of missing ones can be seen in the cells.
class GriglieDaDati : public Griglie {
protected:
    void SetUp() override {
        Griglie::SetUp();
        database().run(
            "CREATE TABLE ATTI (ID LONG, Tipo TEXT(10), Data DATETIME, Firmato BIT);"
            "INSERT INTO ATTI VALUES (1, 'A', '2024-03-05', -1);"
            "INSERT INTO ATTI VALUES (2, NULL, NULL, 0)");
    }
};

TEST_F(GriglieDaDati, EveryFieldOrTheNamedOnesAsText) {
    auto rs = database().db().openRecordset("SELECT * FROM ATTI ORDER BY ID", dao::dbOpenSnapshot);
    // This loader builds its own header from the result set: four fields plus the marker column
    // make five columns, replacing the three headings of SetUp. It reads to the end and leaves the
    // last row current.
    FG_CaricaDaRecordset(grid, *rs);
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(grid.cols(), 5);
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(1, 3).toStdString(), "05/03/2024");
    EXPECT_EQ(grid.textMatrix(1, 4).toStdString(), "Vero");
    EXPECT_EQ(grid.textMatrix(2, 2).toStdString(), "");
    EXPECT_EQ(grid.row(), 2);

    rs = database().db().openRecordset("SELECT * FROM ATTI ORDER BY ID DESC", dao::dbOpenSnapshot);
    // The loader by field names fills a header that already stands, so one is built first. Columns
    // follow the order of the names, not that of the table, and row 1 is ID 2, whose Tipo is NULL.
    FG_CreaIntestazione(grid, {"Tipo", "ID"}, {});
    FG_CaricaDaCampi(grid, *rs, {"Tipo", "ID"});
    EXPECT_EQ(grid.cols(), 3);
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(1, 1).toStdString(), "");
    EXPECT_EQ(grid.textMatrix(1, 2).toStdString(), "2");
    EXPECT_EQ(grid.textMatrix(2, 1).toStdString(), "A");

    rs = database().db().openRecordset("SELECT * FROM ATTI WHERE ID = 0", dao::dbOpenSnapshot);
    // With no records this loader does not rebuild the header either: the grid keeps three columns
    // instead of going to five.
    FG_CaricaDaRecordset(grid, *rs);
    FG_CaricaDaCampi(grid, *rs, {"Tipo"});
    EXPECT_EQ(grid.rows(), 3) << "an empty result set leaves the rows";
    EXPECT_EQ(grid.cols(), 3);

    rs = database().db().openRecordset("SELECT * FROM ATTI", dao::dbOpenSnapshot);
    // A name that is not among the fields raises DAO's 3265, and the error goes out to the caller.
    EXPECT_EQ(errore([&] { FG_CaricaDaCampi(grid, *rs, {"Manca"}); }), 3265);
}

// Gives each column a control of a different kind. Row 1 holds a usable value for each of them,
// row 2 holds blanks and false values. The number in ColonnaGriglia is the heading's position
// without the marker column, so 0 is Testo.
class LetturaRiga : public Griglie {
protected:
    void SetUp() override {
        Griglie::SetUp();
        FG_CreaIntestazione(grid, {"Testo", "Lista", "Combo", "Legato", "Data", "Spunta", "Opzione", "Etichetta"}, {});
        FG_AggiungiRiga(grid, {"ciao", "B", "libero", "MI", "05/03/2024", "Vero", "True", "x"});
        FG_AggiungiRiga(grid, {"", " ", "", "", "", "Falso", "0", ""});
        lista.addItem("A");
        lista.addItem("B");
        legato.setListField("DESCRIZIONE");
        legato.setBoundColumn("CODICE");
        // The first list names the columns and the second holds the rows. The grid cell carries
        // the code "MI", and the combo turns it into the description "MILANO".
        legato.setRows({{"CODICE", "DESCRIZIONE"}, {{"RM", "ROMA"}, {"MI", "MILANO"}}});
        etichetta.setCaption("resta");
        for (auto [c, ctl] : std::initializer_list<std::pair<int, ui::Control*>>{
                 {0, &testo}, {1, &lista}, {2, &combo}, {3, &legato}, {4, &data}, {5, &spunta}, {6, &opzione},
                 {7, &etichetta}})
            colonne << ColonnaGriglia{c, ctl};
    }
    ui::TextBox testo;
    ui::ComboBox lista{nullptr, ui::vbComboDropDownList};
    ui::ComboBox combo{nullptr, ui::vbComboDropDown};
    ui::DBCombo legato;
    // Created with a check box, this picker can hold no date at all, which is what a blank cell
    // turns into.
    ui::DTPicker data{nullptr, true};
    ui::CheckBox spunta;
    ui::OptionButton opzione;
    ui::Label etichetta;
    QList<ColonnaGriglia> colonne;
};

TEST_F(LetturaRiga, CellsGoIntoTheirControlsByKind) {
    FG_LeggiRiga(grid, 1, colonne);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(testo.text().toStdString(), "ciao");
    EXPECT_EQ(lista.listIndex(), 1);
    EXPECT_EQ(combo.text().toStdString(), "libero");
    EXPECT_EQ(legato.text().toStdString(), "MILANO");
    EXPECT_EQ(data.value().toQDate(), QDate(2024, 3, 5));
    // Truth is accepted in more than one spelling: "Vero" here and "True" for the option button.
    // In row 2 "Falso" and "0" both count as false.
    EXPECT_EQ(spunta.value(), ui::vbChecked);
    EXPECT_TRUE(opzione.value());
    // The cell holds "x", but a label is skipped and keeps its caption.
    EXPECT_EQ(etichetta.caption().toStdString(), "resta");

    FG_LeggiRiga(grid, 2, colonne);
    EXPECT_EQ(testo.text().toStdString(), "");
    EXPECT_EQ(lista.listIndex(), -1) << "a blank cell empties a drop-down list";
    EXPECT_TRUE(data.value().isNull());
    EXPECT_EQ(spunta.value(), ui::vbUnchecked);
    EXPECT_FALSE(opzione.value());
}

TEST_F(LetturaRiga, RowZeroOrBeyondClearsTheControls) {
    FG_LeggiRiga(grid, 1, colonne);
    // The grid ends at row 2, so 3 is beyond it. Row 1 is read first so that there is something to
    // clear, and the current row falls back to the header.
    FG_LeggiRiga(grid, 3, colonne);
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(testo.text().toStdString(), "");
    EXPECT_EQ(lista.listIndex(), -1);
    EXPECT_EQ(legato.boundText().toStdString(), "");
    EXPECT_TRUE(data.value().isNull());
    EXPECT_EQ(spunta.value(), ui::vbUnchecked);
    EXPECT_FALSE(opzione.value());
}

TEST_F(LetturaRiga, APickerWithoutCheckBoxIgnoresEmptyCellsAndACellThatIsNoBooleanFails) {
    // Without a check box the picker cannot be empty, so a blank cell and the clearing done for
    // row 0 both leave the earlier date. The later read of row 1 shows that a real date still gets
    // in.
    ui::DTPicker senzaSpunta;
    senzaSpunta.setValue(vb::Variant("01/01/2020"));
    FG_LeggiRiga(grid, 2, {ColonnaGriglia{4, &senzaSpunta}});
    EXPECT_EQ(senzaSpunta.value().toQDate(), QDate(2020, 1, 1));
    FG_LeggiRiga(grid, 0, {ColonnaGriglia{4, &senzaSpunta}});
    EXPECT_EQ(senzaSpunta.value().toQDate(), QDate(2020, 1, 1));
    FG_LeggiRiga(grid, 1, {ColonnaGriglia{4, &senzaSpunta}});
    EXPECT_EQ(senzaSpunta.value().toQDate(), QDate(2024, 3, 5));
    // The cell holds "ciao", which is no truth value, so the check box raises error 13 instead of
    // being left unchecked.
    EXPECT_EQ(errore([&] { FG_LeggiRiga(grid, 1, {ColonnaGriglia{0, &spunta}}); }), 13);
}

}  // namespace
