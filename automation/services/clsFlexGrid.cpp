#include "automation/services/clsFlexGrid.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/DataBound.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextBox.h"
#include "platform/vb/Funzioni.h"

namespace newZelvoDll3 {

namespace {
const QString kTitolo = QStringLiteral("clsFlexGrid");

ui::FlexGrid* griglia(RiferimentoOggetto o) {
    ui::Control* c = o.controllo();
    if (c && c->typeName() == QLatin1String("MSFlexGrid")) return dynamic_cast<ui::FlexGrid*>(c);
    ui::msgBox(QStringLiteral("grid deve essere un MSFlexGrid!"), ui::vbCritical, kTitolo);
    return nullptr;
}
}  // namespace

clsFlexGrid::clsFlexGrid() { colonne_.append(commonFlexGrid::ColonnaGriglia{-1, nullptr}); }

void clsFlexGrid::setTipoOperazione(long valore) {
    if (valore < 0 || valore > 3) {
        ui::msgBox(QStringLiteral("Valore non valido!"), ui::vbCritical, QStringLiteral("tipoOperazione"));
        return;
    }
    tipoOperazione_ = valore;
}

void clsFlexGrid::CollegaColonnaDettaglio(int colonna, RiferimentoOggetto controllo) {
    ui::Control* c = controllo.controllo();
    if (!c) {
        ui::msgBox(QStringLiteral("controllo deve essere un Control!"), ui::vbCritical, kTitolo);
        return;
    }
    if (colonne_.first().colonna < 0)
        colonne_.first() = commonFlexGrid::ColonnaGriglia{colonna, c};
    else
        colonne_.append(commonFlexGrid::ColonnaGriglia{colonna, c});
}

void clsFlexGrid::LeggiRiga(RiferimentoOggetto grid, int riga) {
    ui::FlexGrid* g = griglia(grid);
    if (!g) return;
    // The free slot of an object without bindings has no control to fill.
    QList<commonFlexGrid::ColonnaGriglia> legate;
    for (const auto& c : colonne_)
        if (c.controllo) legate.append(c);
    commonFlexGrid::FG_LeggiRiga(*g, riga, legate);
}

void clsFlexGrid::EvidenziaRiga(RiferimentoOggetto grid, int riga) {
    if (ui::FlexGrid* g = griglia(grid)) commonFlexGrid::FG_EvidenziaRiga(*g, riga);
}

void clsFlexGrid::EliminaRiga(RiferimentoOggetto grid, int riga) {
    if (ui::FlexGrid* g = griglia(grid)) commonFlexGrid::FG_EliminaRiga(*g, riga);
}

void clsFlexGrid::CreaIntestazione(RiferimentoOggetto grid, QStringList& titoli, QList<long>& colonneNascoste) {
    if (ui::FlexGrid* g = griglia(grid)) commonFlexGrid::FG_CreaIntestazione(*g, titoli, colonneNascoste);
}

void clsFlexGrid::AggiungiRiga(RiferimentoOggetto grid, QStringList& valori) {
    if (ui::FlexGrid* g = griglia(grid)) commonFlexGrid::FG_AggiungiRiga(*g, valori);
}

void clsFlexGrid::ModificaRiga(RiferimentoOggetto grid, int riga) {
    ui::FlexGrid* g = griglia(grid);
    if (!g || riga == 0) return;
    g->setRow(riga);
    for (const auto& legame : colonne_) {
        g->setCol(legame.colonna + 1);
        ui::Control* c = legame.controllo;
        const QString tipo = c ? c->typeName() : QString();
        vb::Variant valore;
        if (tipo == QLatin1String("DBCombo"))
            valore = dynamic_cast<ui::DBCombo*>(c)->boundText();
        else if (tipo == QLatin1String("TextBox"))
            valore = dynamic_cast<ui::TextBox*>(c)->text();
        else if (tipo == QLatin1String("DTPicker"))
            valore = dynamic_cast<ui::DTPicker*>(c)->value();
        else
            continue;
        const QString testo = valore.toText();
        const long larghezza = g->colWidth(g->col());
        const long necessaria = 100L * testo.size();
        if (larghezza > 0 && larghezza < necessaria) g->setColWidth(g->col(), necessaria);
        g->setText(testo);
    }
}

int clsFlexGrid::CercaRiga(RiferimentoOggetto grid, int colonna, const QString& valore) {
    ui::FlexGrid* g = griglia(grid);
    if (!g || g->rows() <= 1) return 0;
    const QString cercato = vb::uCase(valore);
    for (int r = 1; r < g->rows(); ++r)
        if (vb::uCase(g->textMatrix(r, colonna)) == cercato) return r;
    return 0;
}

}  // namespace newZelvoDll3
