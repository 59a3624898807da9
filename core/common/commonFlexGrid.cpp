/*
 * Builds list grids, fills them from recordsets, marks their rows and copies a row back into
 * detail controls. The state of a row lives in the grid itself, as the text of column 0, so
 * deleting, highlighting and counting all go by that text. Both recordset loaders append through
 * FG_AggiungiRiga, which also widens the columns. Cell formatting acts on the current cell, so the
 * functions that colour cells move the current row and column as they go.
 */
#include "core/common/commonFlexGrid.h"
#include "core/common/Errori.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataBound.h"
#include "platform/ui/Lists.h"
#include "platform/ui/Look.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextBox.h"
#include "platform/vb/Funzioni.h"

namespace commonFlexGrid {

namespace {

const QString kEliminata = QStringLiteral("X");
const QString kCorrente = QStringLiteral(">");
constexpr long kGrigioChiaro = ui::rgb(238, 238, 238);
constexpr long kLarghezzaMarcatore = 200;
constexpr long kTwipsPerCarattere = 100;

// A cell as a tick: "SI" / "NO", empty, or a Boolean word.
bool cellaVera(const QString& testo) {
    // The grid's own two words are tested first because they are no Boolean words: toBool would
    // raise 13 on them.
    if (testo.isEmpty() || testo == FG_TestoSiNo(false)) return false;
    if (testo == FG_TestoSiNo(true)) return true;
    return vb::Variant(testo).toBool();
}

// Reads from the current record and leaves the recordset at its end. valori takes no record: it
// must read from this same rs, once per pass.
void aggiungiRighe(ui::FlexGrid& grid, dao::Recordset& rs, const std::function<QStringList()>& valori) {
    for (; !rs.eof(); rs.moveNext()) FG_AggiungiRiga(grid, valori());
}

}  // namespace

QString FG_SimboloErrore() { return QStringLiteral("!"); }

QString FG_TestoSiNo(bool vero) { return vero ? QStringLiteral("SI") : QStringLiteral("NO"); }

void FG_CreaIntestazione(ui::FlexGrid& grid, const QStringList& titoli, const QList<long>& colonneNascoste) {
    grid.clear();
    grid.setSelectionMode(ui::flexSelectionByRow);
    grid.setRows(1);
    grid.setFixedRows(1);
    // The leading "|" leaves the marker column untitled: titles A and B give "|A|B", so A heads
    // grid column 1.
    grid.setFormatString(QLatin1Char('|') + titoli.join(QLatin1Char('|')));
    if (grid.cols() > 1) grid.setFixedCols(1);
    FG_NascondiColonne(grid, colonneNascoste);
}

void FG_NascondiColonne(ui::FlexGrid& grid, const QList<long>& colonneNascoste) {
    try {
        // The first column that fails ends the loop, so those listed after it keep their width;
        // the error is shown and goes no further.
        for (long k : colonneNascoste) grid.setColWidth(static_cast<int>(k) + 1, 0);
    } catch (const vb::Errore& e) {
        segnalaErroreComando(QStringLiteral("FG_NascondiColonne"), e, ui::vbCritical);
    }
}

void FG_AdattaColonne(ui::FlexGrid& grid) {
    for (int c = grid.fixedCols(); c < grid.cols(); ++c) grid.fitColWidth(c);
}

void FG_AggiungiRiga(ui::FlexGrid& grid, const QStringList& valori) {
    QString riga;
    // Each value is preceded by a tab, so the text for column 0 is empty and the row starts
    // without a marker.
    for (const QString& v : valori) riga += QLatin1Char('\t') + v;
    const long metaGriglia = grid.widthTwips() / 2;
    for (qsizetype i = 0; i < valori.size(); ++i) {
        const int colonna = static_cast<int>(i) + 1;
        if (colonna >= grid.cols()) break;
        // 100 twips a character, and never less than the value needs whole
        // in the grid's font, its cell margins included.
        const long voluta = qMax(kTwipsPerCarattere * valori.at(i).size(), grid.textTwips(valori.at(i)));
        const long larghezza = grid.colWidth(colonna);
        // Width 0 means a hidden column, which must stay hidden. In a grid 5000 twips wide, a
        // 30-character value wants at least 3000, so a column of 1000 grows to 2500, half the
        // grid.
        if (larghezza > 0 && larghezza < voluta) grid.setColWidth(colonna, qMin(voluta, metaGriglia));
    }
    grid.addItem(riga);
    grid.setRow(grid.rows() - 1);
}

void FG_EliminaRiga(ui::FlexGrid& grid, int riga) {
    // A flex grid does not let its last non-fixed row be removed, so the row count is cut instead;
    // riga is not looked at in that case.
    if (grid.rows() < 3)
        grid.setRows(1);
    else
        grid.removeItem(riga);
}

void FG_CaricaDaRecordset(ui::FlexGrid& grid, dao::Recordset& rs) {
    if (rs.eof()) return;
    const int campi = rs.fields().count();
    grid.setCols(campi + 1);
    grid.setRows(1);
    aggiungiRighe(grid, rs, [&] {
        QStringList valori;
        for (int i = 0; i < campi; ++i) valori << rs.fields(i).value().toText();
        return valori;
    });
}

void FG_CaricaDaCampi(ui::FlexGrid& grid, dao::Recordset& rs, const QStringList& campi) {
    if (rs.eof()) return;
    grid.setRows(1);
    // Values are fetched by field name, so the order of the query's columns does not matter, only
    // that of campi.
    aggiungiRighe(grid, rs, [&] {
        QStringList valori;
        for (const QString& campo : campi) valori << rs.value(campo).toText();
        return valori;
    });
}

bool FG_RigaEliminata(ui::FlexGrid& grid, int riga) { return grid.textMatrix(riga, 0) == kEliminata; }

void FG_MarcaRigaEliminata(ui::FlexGrid& grid, int riga) {
    // Row and column are set before any formatting, since the text, colour and font calls below
    // apply to the current cell. The last data column is left current.
    grid.setRow(riga);
    grid.setCol(0);
    grid.setCellBackColor(ui::vbButtonFace);
    grid.setText(kEliminata);
    grid.setCellFontBold(true);
    if (grid.colWidth(0) < kLarghezzaMarcatore) grid.setColWidth(0, kLarghezzaMarcatore);
    for (int c = 1; c < grid.cols(); ++c) {
        grid.setCol(c);
        grid.setCellForeColor(ui::vbGrayText);
        grid.setCellBackColor(kGrigioChiaro);
        grid.setCellFontItalic(true);
    }
}

bool FG_EvidenziaRiga(ui::FlexGrid& grid, int riga) {
    bool trovata = false;
    QStringList marcatori;
    grid.setCol(0);
    // Colours are applied during the pass, while the marker texts are only collected, one for each
    // row, and written together afterwards. The deleted test comes first, so a target row marked
    // "X" keeps its look and the result stays false.
    for (int r = 0; r < grid.rows(); ++r) {
        const QString attuale = grid.textMatrix(r, 0);
        grid.setRow(r);
        grid.setCol(0);
        if (attuale == kEliminata) {
            marcatori << kEliminata;
            grid.setCellBackColor(ui::vbButtonFace);
        } else if (r == riga) {
            QString senza = attuale;
            senza.remove(kCorrente);
            // Taking ">" out first keeps the marker from growing: "!>" becomes "!" and is written
            // as "!>" again, while ">" becomes empty and is written as ">".
            marcatori << (r == 0 ? QStringLiteral("?") : senza == FG_SimboloErrore() ? QStringLiteral("!>") : kCorrente);
            grid.setCellBackColor(ui::vbRed);
            trovata = true;
        } else if (r == 0) {
            marcatori << QString();
        } else {
            QString senza = attuale;
            senza.remove(kCorrente);
            marcatori << senza;
            grid.setCellBackColor(senza == FG_SimboloErrore() ? ui::vbYellow : ui::vbButtonFace);
        }
    }
    // After ";" a format string lists the row headings from row 0 down. With four rows, row 2
    // current and row 3 invalid, the text is ";||>|!". The list needs an entry for every row, or
    // later markers would shift.
    grid.setFormatString(QLatin1Char(';') + marcatori.join(QLatin1Char('|')));
    grid.setRow(riga);
    grid.setCol(0);
    return trovata;
}

bool FG_EsisteRigaAttiva(ui::FlexGrid& grid) { return FG_ContaRigheAttive(grid) > 0; }

int FG_ContaRigheAttive(ui::FlexGrid& grid) {
    int attive = 0;
    for (int r = 1; r < grid.rows(); ++r)
        if (grid.textMatrix(r, 0) != kEliminata) ++attive;
    return attive;
}

void FG_LeggiRiga(ui::FlexGrid& grid, int riga, const QList<ColonnaGriglia>& colonne) {
    // A row past the end falls back to the header, which stands for "clear the controls". With
    // only a header, asking for row 1 therefore empties them.
    if (riga >= grid.rows()) riga = 0;
    const bool svuota = riga == 0;
    grid.setRow(riga);
    for (const ColonnaGriglia& legame : colonne) {
        grid.setCol(legame.colonna + 1);
        const QString testo = grid.text();
        ui::Control* c = legame.controllo;
        if (!c) continue;
        const QString tipo = c->typeName();
        // The type name decides the cast, so a control must report the name of the class it really
        // is.
        if (tipo == QLatin1String("ComboBox")) {
            auto* combo = static_cast<ui::ComboBox*>(c);
            // A drop-down list takes only texts among its entries, so a blank cell becomes no
            // selection; other combo styles receive the blank as text.
            if (svuota || (vb::trim(testo).isEmpty() && combo->style() == ui::vbComboDropDownList))
                combo->setListIndex(-1);
            else
                combo->setText(testo);
        } else if (tipo == QLatin1String("DBCombo")) {
            static_cast<ui::DBCombo*>(c)->setBoundText(svuota ? QString() : testo);
        } else if (tipo == QLatin1String("TextBox")) {
            static_cast<ui::TextBox*>(c)->setText(svuota ? QString() : testo);
        } else if (tipo == QLatin1String("DTPicker")) {
            auto* picker = static_cast<ui::DTPicker*>(c);
            if (svuota) {
                // Only a picker with a check box can show that there is no date. One without it
                // keeps its previous value, both here and for an empty cell.
                if (picker->checkBox()) picker->setValue(vb::Variant::null());
            } else if (!testo.isEmpty() || picker->checkBox()) {
                picker->setValue(vb::Variant(testo));
            }
        } else if (tipo == QLatin1String("CheckBox")) {
            // svuota is tested before the cell is read as a Boolean, because the text at hand is
            // then a column title, which could raise 13.
            static_cast<ui::CheckBox*>(c)->setValue(!svuota && cellaVera(testo) ? ui::vbChecked : ui::vbUnchecked);
        } else if (tipo == QLatin1String("OptionButton")) {
            static_cast<ui::OptionButton*>(c)->setValue(!svuota && cellaVera(testo));
        }
    }
}

}  // namespace commonFlexGrid
