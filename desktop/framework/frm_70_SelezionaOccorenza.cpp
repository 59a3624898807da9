/*
 * Shows a recordset in a grid, waits modally for a row and moves the same recordset to it.
 * OpenForm fills the grid and finds the key column; clicks and keyboard moves store that column's
 * text in chiaveSelezionata_, and after closing the recordset is searched for that text. Both the
 * button and the close box pass through Form_QueryUnload, which refuses to close while the current
 * row is the heading, row 0. The window is reused, so OpenForm sets up the grid, size and key
 * column again at every call. At start-up the file also registers the window with the automation
 * library.
 */
#include "desktop/framework/frm_70_SelezionaOccorenza.h"

#include "automation/services/FinestreCondivise.h"
#include "core/common/commonFlexGrid.h"

#include <QHeaderView>
#include <QLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The design size of the window, in twips.
constexpr long kLarghezza = 9000;
constexpr long kAltezza = 4500;
}  // namespace

frm_70_SelezionaOccorenza::frm_70_SelezionaOccorenza() : ui::Form(QStringLiteral("frm_70_SelezionaOccorenza")) {
    setCaption(QStringLiteral("(70) Selezione di Occorrenze multiple"));
    auto* lay = new QVBoxLayout(body());
    lbl = new ui::Label(body(), QStringLiteral("Label1"));
    lbl->setName(QStringLiteral("lbl"));
    lbl->setWordWrap(true);
    Grid1 = new ui::FlexGrid(body(), 2, 2);
    Grid1->setName(QStringLiteral("Grid1"));
    Grid1->setSelectionMode(ui::flexSelectionByRow);
    CmdConferma = new ui::CommandButton(body(), QStringLiteral("&Ok"));
    CmdConferma->setName(QStringLiteral("CmdConferma"));
    lay->addWidget(lbl);
    lay->addWidget(Grid1, 1);
    lay->addWidget(CmdConferma, 0, Qt::AlignRight);
    moveTwips(leftTwips(), topTwips(), kLarghezza, kAltezza);

    Grid1->onClick = [this] { Grid1_Click(); };
    // Row 0 holds the titles, so the setRow(0) of OpenForm must not count as a choice.
    Grid1->onSelChange = [this] {
        if (Grid1->row() > 0) Grid1_Click();
    };
    Grid1->onDblClick = [this] { CmdConferma_Click(); };
    CmdConferma->onClick = [this] { CmdConferma_Click(); };
    onQueryUnload = [this](bool& cancel, int mode) { Form_QueryUnload(cancel, mode); };
}

void frm_70_SelezionaOccorenza::OpenForm(dao::Recordset& Rs2, const QStringList& intestazione,
                                         const QList<long>& colonne, const QString& Caption,
                                         const QString& nomeCampoChiave) {
    lbl->setCaption(Caption);
    // Going to the last row makes the record count complete, and loading then starts from the
    // first row.
    Rs2.moveLast();
    Rs2.moveFirst();
    commonFlexGrid::FG_CreaIntestazione(*Grid1, intestazione, colonne);
    commonFlexGrid::FG_CaricaDaRecordset(*Grid1, Rs2);
    // Each column shown is wide enough for its title and its longest value
    // (a tax code read whole tells two rows apart); at 120 twips a character.
    for (int c = 1; c < Grid1->cols(); ++c) {
        // Width 0 marks a hidden column; widening it would bring it back into view.
        if (Grid1->colWidth(c) == 0) continue;
        long caratteri = 0;
        for (int r = 0; r < Grid1->rows(); ++r) caratteri = qMax<long>(caratteri, Grid1->textMatrix(r, c).size());
        // Two characters of margin are added: a 16-character tax code needs (16 + 2) * 120 = 2160
        // twips. A column that is already wider keeps its width.
        const long larghezza = (caratteri + 2) * 120;
        if (Grid1->colWidth(c) < larghezza) Grid1->setColWidth(c, larghezza);
    }
    adattaLarghezza();
    // Starts on the title row, so the user has to choose a row before the window can close.
    Grid1->setRow(0);
    colonnaChiave_ = -1;
    for (int i = 0; i < intestazione.size(); ++i)
        if (intestazione[i] == nomeCampoChiave) colonnaChiave_ = i + 1;
    if (colonnaChiave_ < 0) colonnaChiave_ = 1;

    show(ui::vbModal);

    // Loading the grid has moved the recordset, so the search starts again from the first row,
    // with the full count as its limit.
    Rs2.moveLast();
    Rs2.moveFirst();
    const long n = Rs2.recordCount();
    for (long j = 0; j < n; ++j) {
        // Returning here, before moveNext, is what leaves the chosen row current for the caller.
        if (Rs2.value(nomeCampoChiave).toText() == chiaveSelezionata_) return;
        Rs2.moveNext();
    }
}

// The window opens at its design size, widened when the columns shown need
// more, so that the last one is in view without scrolling sideways; a window
// wider than the screen is narrowed to it when shown.
void frm_70_SelezionaOccorenza::adattaLarghezza() {
    // Back to the design size first, or the width needed by an earlier, wider list would remain.
    moveTwips(leftTwips(), topTwips(), kLarghezza, kAltezza);
    // Measured in pixels, unlike the twips of the column widths: the columns, both frame edges and
    // room for a vertical scroll bar, whether or not it is showing.
    int griglia = Grid1->horizontalHeader()->length() + 2 * Grid1->frameWidth() +
                  Grid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Grid1);
    if (!Grid1->verticalHeader()->isHidden()) griglia += Grid1->verticalHeader()->sizeHint().width();
    const QMargins margini = body()->layout()->contentsMargins();
    const int necessaria = griglia + margini.left() + margini.right();
    if (necessaria > width()) resize(necessaria, height());
}

void frm_70_SelezionaOccorenza::Grid1_Click() {
    commonFlexGrid::FG_EvidenziaRiga(*Grid1, Grid1->row());
    if (colonnaChiave_ < Grid1->cols()) Grid1->setCol(colonnaChiave_);
    // The key is copied as text at each choice, so OpenForm does not need the grid's current row
    // after the window has closed.
    chiaveSelezionata_ = Grid1->textMatrix(Grid1->row(), colonnaChiave_);
}

void frm_70_SelezionaOccorenza::erroreSelezione() {
    ui::msgBox(QStringLiteral("Attenzione, deve essere selezionata almeno una occorrenza"), ui::vbCritical,
               QStringLiteral("Errore"));
}

void frm_70_SelezionaOccorenza::CmdConferma_Click() {
    // The test is made here too, so that without a choice the message comes from this branch and
    // unload is never started.
    if (Grid1->row() > 0)
        unload();
    else
        erroreSelezione();
}

void frm_70_SelezionaOccorenza::Form_QueryUnload(bool& cancel, int) {
    // Setting cancel keeps the window open, and with it the modal wait in OpenForm.
    if (Grid1->row() < 1) {
        erroreSelezione();
        cancel = true;
    }
}

frm_70_SelezionaOccorenza& frm70SelezionaOccorenza() {
    // Created on first use and never deleted, so no window destructor runs during static
    // destruction at exit.
    static frm_70_SelezionaOccorenza* finestra = new frm_70_SelezionaOccorenza;
    return *finestra;
}

namespace {
// The library's occurrence selection opens this window.
[[maybe_unused]] const bool selezioneOccorrenzeInstallata = [] {
    newZelvoDll3::installaFinestraSelezioneOccorrenze([](newZelvoDll3::ApriSelezioneOccorrenze& a) {
        if (!a.rs) throw vb::Errore(vb::err::OggettoNonImpostato);
        // Missing lists become empty ones: without titles no key title can match, so grid column 1
        // serves as the key.
        frm70SelezionaOccorenza().OpenForm(*a.rs, a.intestazione ? *a.intestazione : QStringList(),
                                           a.colonne ? *a.colonne : QList<long>(), a.didascalia, a.nomeCampoChiave);
    });
    return true;
}();
}  // namespace
