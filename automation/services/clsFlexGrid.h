#pragma once
// clsFlexGrid: list grids bound to detail controls, for other programs. A
// grid argument must be a flex grid ("MSFlexGrid"); anything else shows
// "grid deve essere un MSFlexGrid!" titled "clsFlexGrid" and the member does
// nothing (CercaRiga gives 0).
//
// - TipoOperazione: a number from 0 to 3 kept for the caller; another value
//   shows "Valore non valido!" titled "tipoOperazione" and keeps the old one.
// - CollegaColonnaDettaglio(column, control) binds a data column (from 0,
//   after the marker column) to a detail control: the first binding fills
//   the free slot a new object starts with, later ones are appended; a
//   control argument that is no control shows "controllo deve essere un
//   Control!" titled "clsFlexGrid".
// - LeggiRiga, EvidenziaRiga, EliminaRiga, CreaIntestazione, AggiungiRiga are
//   the list-grid procedures of commonFlexGrid over this object's bindings.
// - ModificaRiga(grid, row) writes the bound text boxes' Text, data combos'
//   BoundText and date pickers' Value into the row's cells (other kinds are
//   skipped; row 0 changes nothing), widening a visible column narrower than
//   100 twips per character of its new value.
// - CercaRiga(grid, column, value): the first data row whose cell in that
//   grid column equals the value without regard to case, 0 when none.

#include "automation/binding/Riferimento.h"
#include "core/common/commonFlexGrid.h"

#include <QList>
#include <QStringList>

namespace newZelvoDll3 {

class clsFlexGrid {
public:
    clsFlexGrid();

    long TipoOperazione() const { return tipoOperazione_; }
    void setTipoOperazione(long valore);
    void CollegaColonnaDettaglio(int colonna, RiferimentoOggetto controllo);
    void LeggiRiga(RiferimentoOggetto grid, int riga);
    void EvidenziaRiga(RiferimentoOggetto grid, int riga);
    void EliminaRiga(RiferimentoOggetto grid, int riga);
    void CreaIntestazione(RiferimentoOggetto grid, QStringList& titoli, QList<long>& colonneNascoste);
    void AggiungiRiga(RiferimentoOggetto grid, QStringList& valori);
    void ModificaRiga(RiferimentoOggetto grid, int riga);
    int CercaRiga(RiferimentoOggetto grid, int colonna, const QString& valore);

    const QList<commonFlexGrid::ColonnaGriglia>& colonne() const { return colonne_; }

private:
    long tipoOperazione_ = 0;
    QList<commonFlexGrid::ColonnaGriglia> colonne_;
};

}  // namespace newZelvoDll3
