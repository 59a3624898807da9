#pragma once
// The rows of a form window's tables as the windows write them, turned into
// the skeleton's records.
//
// - legame: the binding of a control to a column of the form's table, on
//   its panel, written on every save (also while hidden or disabled); the
//   thousands grouping and the IMF text when asked, a fixed length when the
//   form, not the column, sets one.
// - VoceCodice / campoCodice: one code field in a line (code box, combo,
//   code table, empty first item, the lengths looked up quietly and with
//   "VALORE NON CORRETTO!", the key filter (none: the skeleton's), the
//   leaving check's message and title, which wrong codes it reports, the
//   grid whose row the box edits, the code listed first, the leaving
//   check's icon).
// - cittadinanza: a citizenship's code field: TABELLA_STA with Italy ("I")
//   first, one or two letters looked up quietly and a third refused at
//   once, letters only, "Codice Stato inserito non Corretto!" titled titolo,
//   an empty code with a country chosen reported too.
// - pannello: a grid panel declared by the window's tables placed: its
//   panel, grid, detail frame, buttons and row limit, its rows carrying the
//   form row's key from the box chiave into the column campoChiave.

#include "desktop/framework/FormModulo.h"
#include "desktop/framework/funzioniGUI.h"

#include <QString>

namespace tabelleModulo {

InfoControl legame(ui::Control* controllo, const QString& tabella, int riquadro, const QString& campo,
                   bool migliaia = false, bool imf = false, int lunghezza = 0);

struct VoceCodice {
    ui::TextBox* codice;
    ui::ComboBox* combo;
    const char* tabella;
    bool rigaVuota;
    int quietoDa, quietoA, strettoDa, strettoA;
    void (*filtro)(int&);
    const char* messaggio;
    QString titolo;
    bool segnalaCorto, segnalaVuotoScelto;
    int griglia;
    const char* inTesta = "";
    int icona = ui::vbInformation;
};
CampoCodice campoCodice(const VoceCodice& v);

CampoCodice cittadinanza(ui::TextBox& codice, ui::ComboBox& combo, const QString& titolo, int griglia);

PannelloGriglia pannello(PannelloGriglia p, int riquadro, ui::FlexGrid& griglia, ui::Frame& dettaglio,
                         const PulsantiGriglia& pulsanti, ui::TextBox& chiave, const QString& campoChiave, int limite);

}  // namespace tabelleModulo
